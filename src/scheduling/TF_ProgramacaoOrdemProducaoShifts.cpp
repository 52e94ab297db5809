// The industrialised orders' grid of the scheduling screen: ticks (screen state, a set of
// order ids, never stored), select all / none / invert by record, and the shift columns,
// whose click assigns the ticked orders that have not ended to the shift in one transaction.
// Every write re-reads the list; the ticks and the current order survive it.
#include <QSet>
#include <QToolButton>
#include <QTreeView>

#include "BandedHeader.h"
#include "ShiftGridModel.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "lifecycle/Shifts.h"

void TF_ProgramacaoOrdemProducao::setUpShifts() {
    auto* header = new scheduling::BandedHeader(cxGrid2);
    cxGrid2->setHeader(header);
    shiftGrid_->setTicked([this](int row) { return marcada(row); });
    shiftGrid_->setClicked([this](int row, const QString& field, bool on) {
        if (field == QLatin1String("SELECIONADO")) {
            marcaSelecao(MainTable.valueAt(row, MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"))).toInt(), on);
            shiftGrid_->ticksChanged();
        } else if (field.startsWith(QLatin1String("TURNO"))) {
            TurnoEditValueChanged(field.mid(5).toInt(), row, on);
        } else if (field == QLatin1String("ATIVA_ENTRADA")) {
            cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(row, on);
        } else if (field == QLatin1String("ATIVA_SAIDA")) {
            cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(row, on);
        }
    });
    connect(b_SelecionarTodos, &QToolButton::clicked, this, fw::guardedSlot([this] { SelecionarOP(1); }));
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, fw::guardedSlot([this] { SelecionarOP(0); }));
    connect(b_InverterSelecao, &QToolButton::clicked, this, fw::guardedSlot([this] { InverterSelecaoOP(); }));
}

// The bands follow the columns of the list as loaded (and the language).
void TF_ProgramacaoOrdemProducao::applyShiftBands() {
    auto* header = qobject_cast<scheduling::BandedHeader*>(cxGrid2->header());
    if (!header) return;
    auto columns = [this](std::initializer_list<const char*> fields) {
        QList<int> out;
        for (const char* f : fields) out << shiftGrid_->columnOfField(QLatin1String(f));
        return out;
    };
    header->setBands(
        {{{}, columns({"SELECIONADO", "ID_TABELA_PCP", "DATA_PROGRAMACAO", "DESCRICAO"})},
         {tr("Ativação"), columns({"ATIVA_ENTRADA", "ATIVA_SAIDA"})},
         {{}, columns({"SITUACAO_TABELA_PCP"})},
         {tr("Turno"), columns({"TURNO1", "TURNO2", "TURNO3", "TURNO4"})},
         {{}, columns({"DESC_POSSUI_INSUMOS"})},
         {tr("Controle Produção"), columns({"SITUACAO_ENCERRADO", "SITUACAO_INSUMOS", "SITUACAO_FECHAMENTO"})}});
}

bool TF_ProgramacaoOrdemProducao::marcada(int row) const {
    if (!MainTable.isActive() || row < 0 || row >= MainTable.recordCount() || shiftGrid_->motherRow(row)) return false;
    return selecaoIds.contains(MainTable.valueAt(row, MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"))).toInt());
}

QList<double> TF_ProgramacaoOrdemProducao::ordensMarcadas() const {
    QList<double> out;
    if (!MainTable.isActive() || selecaoIds.isEmpty()) return out;
    QSet<int> ticked(selecaoIds.begin(), selecaoIds.end());
    const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    // A mother row carries the mother's number, which may equal an order's: never an order.
    const int motherField = MainTable.fieldIndex(QStringLiteral("TABELA_MAE"));
    for (int row = 0; row < MainTable.recordCount(); ++row) {
        if (motherField >= 0 && MainTable.valueAt(row, motherField).toInt() != 0) continue;
        const int id = MainTable.valueAt(row, idField).toInt();
        // Each order once, in the list's order.
        if (ticked.remove(id)) out << id;
    }
    return out;
}

void TF_ProgramacaoOrdemProducao::SelecionarOP(int valor) {
    // Every order is ticked, also in collapsed groups: show them all.
    cxGrid2->expandAll();
    EsvaziaSelecao();
    if (valor == 1 && MainTable.isActive()) {
        // By record, in the list's order: a mother row carries a number that may be an order's.
        const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
        for (int row = 0; row < MainTable.recordCount(); ++row)
            if (!shiftGrid_->motherRow(row)) marcaSelecao(MainTable.valueAt(row, idField).toInt(), true);
    }
    shiftGrid_->ticksChanged();
}

void TF_ProgramacaoOrdemProducao::InverterSelecaoOP() {
    if (!MainTable.isActive()) return;
    const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    for (int row = 0; row < MainTable.recordCount(); ++row)
        if (!shiftGrid_->motherRow(row)) marcaSelecao(MainTable.valueAt(row, idField).toInt(), !marcada(row));
    shiftGrid_->ticksChanged();
}

void TF_ProgramacaoOrdemProducao::TurnoEditValueChanged(int turno, int row, bool valor) {
    Q_UNUSED(row);  // the clicked row only carries the command to the ticked ones
    if (NO_Update) return;
    const QList<double> orders = ordensMarcadas();
    if (orders.isEmpty()) return;
    struct Reload {
        TF_ProgramacaoOrdemProducao* screen;
        ~Reload() {
            fw::guarded([this] { screen->recarregaLista(); });
        }
    } reload{this};
    lifecycle::propagateShift(*MainTable.connection(), turno, valor, orders);
}

void TF_ProgramacaoOrdemProducao::recarregaLista() {
    if (!MainTable.isActive() || MainTable.isEditing() || MainTable.updatesPending()) return;
    const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    const int row = MainTable.recNo();
    const QVariant current = row >= 0 ? MainTable.valueAt(row, idField) : QVariant();
    const bool mother = row >= 0 && shiftGrid_->motherRow(row);
    // The ticks are screen state: the same orders stay ticked, as long as they are listed.
    const QList<int> ticks = selecaoIds;
    MainTable.refresh();
    EsvaziaSelecao();
    for (int id : ticks)
        if (MainTable.find(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {id, 0}) >= 0) marcaSelecao(id, true);
    if (current.isValid()) MainTable.locate(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {current, mother ? 1 : 0});
    MainTableAfterScroll();
    shiftGrid_->ticksChanged();
}
