/*
 * Shows an order's raw materials, or its leftovers, in a grid over the dataset shared through
 * raw_, and the day's slaughter lots in a second, flat grid over a query of its own. The
 * constructors only wire dataset, source, model and view together; rows arrive with refresh(),
 * which opens the dataset and then sets titles and columns. Because the two material pages share
 * one dataset, the rows belong to the page refreshed last. A click in the material grid moves the
 * dataset to that record, and the buttons only emit signals, so the receiver works on the
 * dataset's current record.
 */
#include "RawMaterialsTab.h"

#include <QHBoxLayout>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "OrderRawMaterials.h"
#include "RawMaterialSql.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/data/GroupingProxy.h"

namespace rawmaterials {

namespace {
// The stage is never a column of its own: on lines with stages it heads the groups.
const QStringList kColumns = {QStringLiteral("CODIGO_PRODUTO"),
                              QStringLiteral("DESCRICAO_PRODUTO"),
                              QStringLiteral("QUANTIDADE"),
                              QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                              QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"),
                              QStringLiteral("IGNORA_LEITURA_ETIQUETA"),
                              QStringLiteral("DESCRICAO_LOTE"),
                              QStringLiteral("DESCRICAO_PROCEDENCIA"),
                              QStringLiteral("DATA_ABATE"),
                              QStringLiteral("PLACA"),
                              QStringLiteral("OBSERVACAO_REDUZIDA"),
                              QStringLiteral("ID_RECEPCAO_PRODUTO"),
                              QStringLiteral("NOME_FORNECEDOR"),
                              QStringLiteral("PECUARISTA_GRID")};

// The names are the aliases of sql::slaughterScale() in upper case and have to change together
// with them. The query also yields ID_LOTE_ABATE and PROPRIEDADE, which are not listed here.
const QStringList kScaleColumns = {QStringLiteral("SEQUENCIA"),      QStringLiteral("NUMERO_LOTE"),
                                   QStringLiteral("CURRAL"),         QStringLiteral("ID_ORDEM_COMPRA_GADO"),
                                   QStringLiteral("PECUARISTA"),     QStringLiteral("OBSERVACAO"),
                                   QStringLiteral("ESPECIE"),        QStringLiteral("QUANTIDADE"),
                                   QStringLiteral("RASTREADO"),      QStringLiteral("DESTINO"),
                                   QStringLiteral("PREVISAO_INICIO")};

// The page becomes the parent at once, so Qt deletes the button with it and the plain pointers
// kept in the members need no cleanup.
QToolButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}

// Cells cannot be edited in place, which leaves changes to the commands. Uniform row heights let
// the tree measure one row instead of each, which holds only while the rows really are equally
// high. The root decoration serves the group rows; a flat grid turns it off afterwards.
QTreeView* gridView(QWidget* parent, const char* name) {
    auto* g = new QTreeView(parent);
    g->setObjectName(QLatin1String(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setRootIsDecorated(true);
    g->setUniformRowHeights(true);
    g->setAlternatingRowColors(true);
    return g;
}
}  // namespace

// Nothing is read here: the grid has no rows of this page's kind until refresh() runs.
// B_AtualizaMateriaPrima is created only for the raw-material page and stays null on the other,
// which is why its later uses test the pointer.
RawMaterialsTab::RawMaterialsTab(OrderRawMaterials& raw, bool leftovers, QWidget* parent)
    : QWidget(parent), raw_(raw), leftovers_(leftovers) {
    setObjectName(leftovers ? QStringLiteral("LeftoversTab") : QStringLiteral("RawMaterialsTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    if (leftovers) {
        b_add = button(this, "btnAdicionaSobra", tr("Inclui Sobra"));
        b_change = button(this, "btnAlteraSobra", tr("Altera Sobra"));
        b_delete = button(this, "btnExcluiSobra", tr("Exclui Sobra"));
    } else {
        b_add = button(this, "b_addMateria", tr("Inclui Matéria-Prima"));
        b_change = button(this, "b_modificaMateria", tr("Altera Matéria-Prima"));
        b_delete = button(this, "b_excluiMateria", tr("Exclui Matéria-Prima"));
        B_AtualizaMateriaPrima = button(this, "B_AtualizaMateriaPrima", tr("&Atualizar Matéria-Prima"));
    }
    for (QToolButton* b : {b_add, b_change, b_delete, B_AtualizaMateriaPrima})
        if (b) bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);

    // The view sits on the grouping proxy, not on the model. An index from the grid therefore
    // counts group rows too, and has to pass mapToSource() before its row can be used as a record
    // position in the dataset.
    source_ = new fw::DataSource(&raw_.Q_MateriaPrima, this);
    model_ = new fw::DataSetModel(source_, this);
    model_->setColumns(kColumns);
    proxy_ = new fw::GroupingProxy(this);
    proxy_->setDataSetModel(model_);
    grid = gridView(this, leftovers ? "cxGridSobra" : "cxGridMateriaPrima");
    grid->setModel(proxy_);
    layout->addWidget(grid, 1);
    // A model reset makes the tree forget which groups were open, so they are opened again after
    // each one.
    connect(proxy_, &QAbstractItemModel::modelReset, grid, &QTreeView::expandAll);
    fw::fitColumnsWhenShown(grid);

    connect(b_add, &QToolButton::clicked, this, &RawMaterialsTab::addRequested);
    connect(b_change, &QToolButton::clicked, this, &RawMaterialsTab::changeRequested);
    connect(b_delete, &QToolButton::clicked, this, &RawMaterialsTab::deleteRequested);
    if (B_AtualizaMateriaPrima)
        connect(B_AtualizaMateriaPrima, &QToolButton::clicked, this, &RawMaterialsTab::updateFromSheetsRequested);
    // A double click changes the raw material, as the change button does.
    connect(grid, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // A group heading stands for no record. A disabled change button also blocks the double
        // click, so the grid gives no way around that button's state.
        if (proxy_->isGroupRow(index) || !b_change->isEnabled()) return;
        // The dataset moves before the signal goes out, because the signal carries no row and its
        // receiver finds the record through the dataset.
        raw_.Q_MateriaPrima.moveTo(proxy_->mapToSource(index).row());
        emit changeRequested();
    });
    // A single click makes the clicked record current, so that the change and delete buttons
    // concern the row the user sees selected. Clicking a group heading leaves the current record
    // as it was.
    connect(grid, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (!proxy_->isGroupRow(index)) raw_.Q_MateriaPrima.moveTo(proxy_->mapToSource(index).row());
    });
}

// The titles are put on the fields of the shared dataset, not on the grid, so both pages get them.
// DESCRICAO_PROCESSO is among them although it is not in kColumns, as it is the field the groups
// are made from. A name the dataset lacks is passed over.
void RawMaterialsTab::setTitles() {
    const QList<std::pair<const char*, QString>> titles = {{"DESCRICAO_PROCESSO", tr("Processo")},
                                                           {"CODIGO_PRODUTO", tr("Código")},
                                                           {"DESCRICAO_PRODUTO", tr("Descrição Produto")},
                                                           {"QUANTIDADE", tr("Quantidade")},
                                                           {"CODIGO_UNIDADE_MEDIDA", tr("Und.")},
                                                           {"IGNORA_PESAGEM_CONFERENCIA", tr("Ignorar Pesagem")},
                                                           {"IGNORA_LEITURA_ETIQUETA", tr("Ignorar Leitura")},
                                                           {"DESCRICAO_LOTE", tr("Descrição Lote")},
                                                           {"DESCRICAO_PROCEDENCIA", tr("Procedência")},
                                                           {"DATA_ABATE", tr("Data Abate")},
                                                           {"PLACA", tr("Placa")},
                                                           {"OBSERVACAO_REDUZIDA", tr("Observação")},
                                                           {"ID_RECEPCAO_PRODUTO", tr("Código Recepção")},
                                                           {"NOME_FORNECEDOR", tr("Fornecedor")},
                                                           {"PECUARISTA_GRID", tr("Pecuarista")}};
    for (const auto& [name, title] : titles)
        if (db::Field* f = raw_.Q_MateriaPrima.findField(QLatin1String(name))) f->displayLabel = title;
}

// Can run again for another order or line: grouping, unit column and update button are set both
// ways on each call, so nothing is left over from the line shown before.
void RawMaterialsTab::refresh() {
    // Has to be set before open(), since it selects which kind of row the shared dataset reads.
    raw_.sobra = leftovers_ ? 1 : 0;
    raw_.open();
    setTitles();
    // Repeated after the read and the titles; the constructor's call came before either.
    model_->setColumns(kColumns);
    // An empty group field turns the grouping off, which undoes what an earlier line with stages
    // may have set.
    const bool stages = db::toNumber(raw_.lineValue(QStringLiteral("possui_etapas_producao"))) == 1;
    proxy_->setGroupField(stages ? QStringLiteral("DESCRICAO_PROCESSO") : QString());
    // The unit only where the line counts its inputs in their own units.
    grid->setColumnHidden(columnOf(QStringLiteral("CODIGO_UNIDADE_MEDIDA")),
                          db::toNumber(raw_.lineValue(QStringLiteral("utiliza_un_medida_insumo_cons"))) != 1);
    if (B_AtualizaMateriaPrima)
        B_AtualizaMateriaPrima->setVisible(db::toNumber(raw_.lineValue(QStringLiteral("gera_materia_prima_produto"))) ==
                                           1);
    // Changing the group field can rebuild the groups, so they are opened once more when the
    // layout is settled.
    grid->expandAll();
}

int RawMaterialsTab::columnOf(const QString& field) const { return model_->columnOfField(field); }

// The test for -1 comes first, so a field without a column is answered with false and the view is
// not asked about an index it does not have.
bool RawMaterialsTab::isColumnShown(const QString& field) const {
    const int c = columnOf(field);
    return c >= 0 && !grid->isColumnHidden(c);
}

// Kept out of the header so that it needs no dataset class. The struct owns only the dataset;
// source and model are children of the page, and the pointers here merely refer to them.
struct SlaughterScaleTab::Data {
    explicit Data(db::Connection* c) : Q_EscalaAbate(c, QStringLiteral("Q_EscalaAbate")) {}
    db::DataSet Q_EscalaAbate;
    fw::DataSource* source = nullptr;
    fw::DataSetModel* model = nullptr;
};

// The model goes straight to the view without a grouping proxy, so grid rows and records
// correspond one to one. The query text is set once here; its parameters change with each
// refresh().
SlaughterScaleTab::SlaughterScaleTab(OrderRawMaterials& raw, QWidget* parent)
    : QWidget(parent), raw_(raw), d_(std::make_unique<Data>(raw.connection())) {
    setObjectName(QStringLiteral("SlaughterScaleTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    d_->Q_EscalaAbate.sql() = sql::slaughterScale();
    d_->source = new fw::DataSource(&d_->Q_EscalaAbate, this);
    d_->model = new fw::DataSetModel(d_->source, this);
    d_->model->setColumns(kScaleColumns);
    cxGridEscalaAbate = gridView(this, "cxGridEscalaAbate");
    cxGridEscalaAbate->setRootIsDecorated(false);
    cxGridEscalaAbate->setModel(d_->model);
    layout->addWidget(cxGridEscalaAbate, 1);
    fw::fitColumnsWhenShown(cxGridEscalaAbate);
}

// Defaulted here and not in the header because unique_ptr can delete Data only where its
// definition is known.
SlaughterScaleTab::~SlaughterScaleTab() = default;

// Closes first, so that open() runs the query afresh with the parameters of the current order. The
// day and the family come from the order, the company from its production line. Labels are given
// after the open, and the columns are set last so that they follow the titled fields.
void SlaughterScaleTab::refresh() {
    auto& q = d_->Q_EscalaAbate;
    q.close();
    q.params().set(QStringLiteral("DATA"), raw_.orderValue(QStringLiteral("DATA_PROGRAMACAO")));
    q.params().set(QStringLiteral("CODIGO_EMPRESA"), raw_.lineValue(QStringLiteral("codigo_empresa")));
    q.params().set(QStringLiteral("ID_FAMILIA"), raw_.orderValue(QStringLiteral("ID_FAMILIA")));
    q.open();
    const QList<std::pair<const char*, QString>> titles = {{"SEQUENCIA", tr("Sequência")},
                                                           {"NUMERO_LOTE", tr("Lote")},
                                                           {"CURRAL", tr("Curral")},
                                                           {"ID_ORDEM_COMPRA_GADO", tr("O.C.")},
                                                           {"PECUARISTA", tr("Pecuarista")},
                                                           {"OBSERVACAO", tr("Observação")},
                                                           {"ESPECIE", tr("Espécie")},
                                                           {"QUANTIDADE", tr("Quantidade")},
                                                           {"RASTREADO", tr("Rastreado")},
                                                           {"DESTINO", tr("Destino")},
                                                           {"PREVISAO_INICIO", tr("Previsão Início")}};
    for (const auto& [name, title] : titles)
        if (db::Field* f = q.findField(QLatin1String(name))) f->displayLabel = title;
    // The forecast gets a display format of its own because it carries a time besides the day; it
    // is null for a company without a start hour.
    if (db::Field* f = q.findField(QStringLiteral("PREVISAO_INICIO")))
        f->displayFormat = QStringLiteral("DD/MM/YYYY HH:NN");
    d_->model->setColumns(kScaleColumns);
}

void SlaughterScaleTab::close() { d_->Q_EscalaAbate.close(); }

// A closed dataset counts as no rows, so the count may be asked before the first refresh() and
// after close().
int SlaughterScaleTab::rowCount() const { return d_->Q_EscalaAbate.isActive() ? d_->Q_EscalaAbate.recordCount() : 0; }

}  // namespace rawmaterials
