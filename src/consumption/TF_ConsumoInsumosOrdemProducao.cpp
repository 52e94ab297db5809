/*
 * Lists production orders by line, ending period and state, and opens the consumption detail on
 * one of them. B_ExecutarClick is the centre: it checks the filters, binds them to Q_OrdemProducao
 * and reopens it, and the button, F9 and most filter controls lead to it. ExibeConsumoDentroOP
 * serves a caller that already knows the order: it presets the filters, lists, looks for the order
 * and stops with a message when it cannot be shown. Both that path and B_DetalhesClick end in
 * openDetail, which lists again after the detail closes. The line box has no entries until
 * fillLines has run.
 */
#include "TF_ConsumoInsumosOrdemProducao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableView>
#include <QToolButton>

#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "core/ConsumptionOrder.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/forms/ToolButtons.h"
#include "lifecycle/Refusal.h"

TF_ConsumoInsumosOrdemProducao* F_ConsumoInsumosOrdemProducao = nullptr;

// Sets the query texts before buildUi, which hands Q_OrdemProducao to the grid's data source.
// Nothing is opened here: the queries wait for fillLines and B_ExecutarClick.
TF_ConsumoInsumosOrdemProducao::TF_ConsumoInsumosOrdemProducao(db::Connection& conn, QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Linha(&conn, QStringLiteral("Q_Linha")),
      Q_OrdemProducao(&conn, QStringLiteral("Q_OrdemProducao")),
      conn_(conn) {
    setObjectName(QStringLiteral("F_ConsumoInsumosOrdemProducao"));
    Q_Linha.sql() = db::SqlText(consumption::sql::lines());
    Q_OrdemProducao.sql() = db::SqlText(consumption::sql::orders());
    Q_OrdemProducao.setPrepared(true);
    buildUi();
    F_ConsumoInsumosOrdemProducao = this;
}

TF_ConsumoInsumosOrdemProducao::~TF_ConsumoInsumosOrdemProducao() {
    // The global is cleared only while it still points at this form, so that destroying an older
    // form does not wipe the pointer of a newer one.
    if (F_ConsumoInsumosOrdemProducao == this) F_ConsumoInsumosOrdemProducao = nullptr;
}

void TF_ConsumoInsumosOrdemProducao::buildUi() {
    setWindowTitle(tr("Consumo Insumos da Ordem de Produção"));
    B_Executar = fw::toolButton(toolbar(), "B_Executar", QStyle::SP_BrowserReload);
    B_Executar->setText(tr("Executar"));
    B_Executar->setToolTip(tr("Executar [F9]"));
    B_Detalhes = fw::toolButton(toolbar(), "B_Detalhes", QStyle::SP_FileDialogDetailedView);
    B_Detalhes->setText(tr("&Detalhes"));
    // Positions 0 and 1 put the two buttons ahead of whatever the base form already placed in the
    // toolbar.
    toolbarLayout()->insertWidget(0, B_Executar);
    toolbarLayout()->insertWidget(1, B_Detalhes);
    connect(B_Executar, &QToolButton::clicked, this, fw::guardedSlot([this] { B_ExecutarClick(); }));
    connect(B_Detalhes, &QToolButton::clicked, this, fw::guardedSlot([this] { B_DetalhesClick(); }));

    auto* filters = new QGridLayout;
    cmbLinha = new QComboBox(this);
    cmbLinha->setObjectName(QStringLiteral("cmbLinha"));
    edtPeriodoIni = new QDateEdit(this);
    edtPeriodoIni->setObjectName(QStringLiteral("edtPeriodoIni"));
    edtPeriodoFin = new QDateEdit(this);
    edtPeriodoFin->setObjectName(QStringLiteral("edtPeriodoFin"));
    for (QDateEdit* d : {edtPeriodoIni, edtPeriodoFin}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
        d->setDate(QDate::currentDate());
    }
    cbxPendente = new QCheckBox(tr("Pendente"), this);
    cbxPendente->setObjectName(QStringLiteral("cbxPendente"));
    cbxFinalizado = new QCheckBox(tr("Finalizado"), this);
    cbxFinalizado->setObjectName(QStringLiteral("cbxFinalizado"));
    // Both states start checked because B_ExecutarClick refuses to list with neither of them.
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
    filters->addWidget(new QLabel(tr("Linha Produção"), this), 0, 0);
    filters->addWidget(cmbLinha, 0, 1, 1, 3);
    filters->addWidget(new QLabel(tr("Período Encerramento"), this), 1, 0);
    filters->addWidget(edtPeriodoIni, 1, 1);
    filters->addWidget(edtPeriodoFin, 1, 2);
    filters->addWidget(new QLabel(tr("Situação"), this), 2, 0);
    filters->addWidget(cbxPendente, 2, 1);
    filters->addWidget(cbxFinalizado, 2, 2);
    clientLayout()->addLayout(filters);
    // The list follows its filters as the user leaves them.
    connect(cmbLinha, qOverload<int>(&QComboBox::activated), this, fw::guardedSlot([this] { B_ExecutarClick(); }));
    // editingFinished comes when the user leaves the field or presses Enter, so a half-typed date
    // does not start a query.
    connect(edtPeriodoFin, &QDateEdit::editingFinished, this, fw::guardedSlot([this] { B_ExecutarClick(); }));
    for (QCheckBox* c : {cbxPendente, cbxFinalizado})
        connect(c, &QCheckBox::clicked, this, fw::guardedSlot([this] { B_ExecutarClick(); }));

    source_ = new fw::DataSource(&Q_OrdemProducao, this);
    auto* model = new fw::DataSetModel(source_, this);
    model->setReadOnly(true);
    // The same five fields get their titles in B_ExecutarClick; a column added here needs an entry
    // there as well.
    model->setColumns({QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DATA_PROGRAMACAO"),
                       QStringLiteral("DATA_ENCERRAMENTO"), QStringLiteral("PROCESSO"), QStringLiteral("DESCRICAO")});
    grid = new QTableView(this);
    grid->setObjectName(QStringLiteral("grdOrdemProducao"));
    grid->setModel(model);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->setStretchLastSection(true);
    new fw::CursorSync(grid, source_);
    // The slot ignores the clicked index: B_DetalhesClick reads the current record of the dataset,
    // so grid and dataset have to stay on the same row, which is what the CursorSync above is for.
    connect(grid, &QTableView::doubleClicked, this, fw::guardedSlot([this] { B_DetalhesClick(); }));
    clientLayout()->addWidget(grid, 1);
}

// Reloads the line box from a fresh read. The description is the visible text and the line id the
// item data, which findData in ExibeConsumoDentroOP and currentData in B_ExecutarClick both rely
// on. Clearing resets the selection, so the caller chooses the line afterwards.
void TF_ConsumoInsumosOrdemProducao::fillLines() {
    Q_Linha.close();
    Q_Linha.open();
    cmbLinha->clear();
    const int id = Q_Linha.fieldIndex(QStringLiteral("ID_LINHA_PRODUCAO"));
    const int name = Q_Linha.fieldIndex(QStringLiteral("DESCRICAO"));
    for (int row = 0; row < Q_Linha.recordCount(); ++row)
        cmbLinha->addItem(Q_Linha.valueAt(row, name).toString(), Q_Linha.valueAt(row, id));
}

// The checks come before the close, so a refused filter leaves the previous list on screen. The
// result tells ExibeConsumoDentroOP whether there is a new list to search.
bool TF_ConsumoInsumosOrdemProducao::B_ExecutarClick() {
    if (!edtPeriodoIni->date().isValid() || !edtPeriodoFin->date().isValid()) {
        fw::Messages::warning(tr("O período de encerramento deve ser informado corretamente!"), {}, this);
        edtPeriodoIni->setFocus();
        return false;
    }
    // Equal dates pass: a period of a single day is accepted, and only an end before the start is
    // refused.
    if (edtPeriodoFin->date() < edtPeriodoIni->date()) {
        fw::Messages::warning(tr("A data final deve ser maior que a data inicial!"), {}, this);
        edtPeriodoIni->setFocus();
        return false;
    }
    if (!cbxPendente->isChecked() && !cbxFinalizado->isChecked()) {
        fw::Messages::warning(tr("É Necessário Informar uma Situação!"), {}, this);
        return false;
    }
    Q_OrdemProducao.close();
    auto& p = Q_OrdemProducao.params();
    // Without a selected line the parameter becomes 0 instead of an empty value.
    p.set(QStringLiteral("LINHA_PRODUCAO"), cmbLinha->currentIndex() >= 0 ? cmbLinha->currentData().toInt() : 0);
    p.set(QStringLiteral("DATA_INICIAL"), edtPeriodoIni->date().startOfDay());
    p.set(QStringLiteral("DATA_FINAL"), edtPeriodoFin->date().startOfDay());
    // Finalised unchecked gives "P", pending unchecked gives "F", and both checked gives "T". Both
    // unchecked cannot get here, because it was refused above.
    p.set(QStringLiteral("SITUACAO"), !cbxFinalizado->isChecked() ? QStringLiteral("P")
                                      : !cbxPendente->isChecked() ? QStringLiteral("F")
                                                                  : QStringLiteral("T"));
    Q_OrdemProducao.open();
    // Titles are set again after each open, and a field the query does not return is skipped.
    for (const auto& [name, title] :
         {std::pair{"ID_TABELA_PCP", tr("Ordem Produção")}, std::pair{"DATA_PROGRAMACAO", tr("Data Programação")},
          std::pair{"DATA_ENCERRAMENTO", tr("Data Encerramento")}, std::pair{"PROCESSO", tr("Processo")},
          std::pair{"DESCRICAO", tr("Descrição")}})
        if (db::Field* f = Q_OrdemProducao.findField(QLatin1String(name))) f->displayLabel = title;
    return true;
}

// The filter signals used here answer to user action, not to these setters, so presetting period,
// states and line does not run the query several times. The single B_ExecutarClick below does it
// once everything is in place.
void TF_ConsumoInsumosOrdemProducao::ExibeConsumoDentroOP(double vIdTabelaPCP, double vIdLinhaProducao,
                                                          double vIdTabelaPCPEncerramento, const QDateTime& vDataInicio,
                                                          const QDateTime& vDataFinal) {
    edtPeriodoIni->setDate(vDataInicio.date());
    edtPeriodoFin->setDate(vDataFinal.date());
    cbxPendente->setChecked(true);
    cbxFinalizado->setChecked(true);
    fillLines();
    const int line = cmbLinha->findData(QVariant(vIdLinhaProducao));
    // An unknown line falls back to the first entry. The order is then searched among that line's
    // orders.
    cmbLinha->setCurrentIndex(line >= 0 ? line : 0);
    if (!B_ExecutarClick()) return;
    // An ending id of 0 means that no particular ending was asked for, so the order alone is
    // matched. Otherwise both ids must match, since one order may appear with different endings.
    const bool listed = vIdTabelaPCPEncerramento != 0
                            ? Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP;ID_TABELA_PCP_ENCERRAMENTO"),
                                                     {vIdTabelaPCP, vIdTabelaPCPEncerramento})
                            : Q_OrdemProducao.locate(QStringLiteral("ID_TABELA_PCP"), vIdTabelaPCP);
    try {
        // The reason an order is not listed, read from the order itself; an order the
        // period or the line chosen leaves out is refused all the same.
        consumption::readConsumptionOrder(conn_, vIdTabelaPCP, vIdTabelaPCPEncerramento);
        if (!listed)
            throw lifecycle::Refusal(consumption::ConsumptionTexts::notListed(
                vIdTabelaPCP, consumption::ConsumptionTexts::NotListed::OutsideFilters));
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::warning(r.text(), {}, this);
        return;
    }
    openDetail(vIdTabelaPCP, vIdTabelaPCPEncerramento);
}

// Does nothing while the list is closed or has no current record, for example after a double click
// on an empty list.
void TF_ConsumoInsumosOrdemProducao::B_DetalhesClick() {
    if (!Q_OrdemProducao.isActive() || Q_OrdemProducao.recNo() < 0) return;
    openDetail(Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat(),
               db::toNumber(Q_OrdemProducao.fieldByName(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO")).value()));
}

// The inner block destroys the detail before the list is read again. A refusal while loading
// returns early, so nothing is shown and the list stays as it was.
void TF_ConsumoInsumosOrdemProducao::openDetail(double orderId, double endingId) {
    {
        TF_ConsumoInsumosOrdemProducaoDetalhe detail(conn_, this);
        detail.vIdTabelaPCP = orderId;
        detail.vIdTabelaPCPEncerramento = endingId;
        try {
            detail.load();
        } catch (const lifecycle::Refusal& r) {
            fw::Messages::warning(r.text(), {}, this);
            return;
        }
        if (showDetail)
            showDetail(detail);
        else
            detail.exec();
    }
    // Finalising or reopening in the detail can move the order in or out of the chosen state, so
    // the list is read again with the same filters.
    B_ExecutarClick();
}

// F9 is handled here and not passed on to the base form; other keys are.
void TF_ConsumoInsumosOrdemProducao::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F9) {
        fw::guarded([this] { B_ExecutarClick(); });
        return;
    }
    TF_Single_Form5::keyPressEvent(event);
}
