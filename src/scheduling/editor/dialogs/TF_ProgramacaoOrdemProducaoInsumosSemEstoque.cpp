/*
 * Shows a fixed list of materials with requested quantity, stock and the gap between them, in a
 * read-only grid that can be exported. Rows travel in two separate steps: a static query turns the
 * work table into plain structs, and setRows copies those structs into an in-memory dataset, from
 * which a data source and a model feed the grid. Nothing ties the two steps together, so the
 * dialog works without a connection. Titles and number formats live on the dataset fields, which
 * is why they are applied at construction, after every refill and on a language change.
 */
#include "TF_ProgramacaoOrdemProducaoInsumosSemEstoque.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

#include "U_TAVIX.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"

namespace {
// The order here is the order of the grid's columns. The names must match the field definitions in
// the constructor and the title table in retranslateUi.
const QStringList kColumns = {QStringLiteral("CODIGO_MATERIAL"),
                              QStringLiteral("DESCRICAO"),
                              QStringLiteral("CODIGO_ALMOXARIFADO"),
                              QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                              QStringLiteral("QTDE"),
                              QStringLiteral("QTDE_ESTOQUE"),
                              QStringLiteral("DIFERENCA")};
}  // namespace

// The dataset is held by value and has no connection. The source and model pointers are not
// deleted here: both objects have the dialog as their Qt parent.
struct TF_ProgramacaoOrdemProducaoInsumosSemEstoque::Data {
    db::DataSet Q_InsumosSemEstoque{nullptr, QStringLiteral("Q_InsumosSemEstoque")};
    fw::DataSource* source = nullptr;
    fw::DataSetModel* model = nullptr;
};

TF_ProgramacaoOrdemProducaoInsumosSemEstoque::TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent)
    : TF_Single_Form5(parent), d_(std::make_unique<Data>()) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoInsumosSemEstoque"));
    auto& q = d_->Q_InsumosSemEstoque;
    // With no query behind the dataset, the field definitions below are what gives it its columns,
    // so they come before open().
    q.setMemoryOnly(true);
    // Material and warehouse codes are numeric fields; retranslateUi gives them the format "0" so
    // that they show without decimals.
    q.addFieldDef(QStringLiteral("CODIGO_MATERIAL"), db::FieldType::Float);
    q.addFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::Text, 200);
    q.addFieldDef(QStringLiteral("CODIGO_ALMOXARIFADO"), db::FieldType::Float);
    q.addFieldDef(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), db::FieldType::Text, 10);
    q.addFieldDef(QStringLiteral("QTDE"), db::FieldType::Float);
    q.addFieldDef(QStringLiteral("QTDE_ESTOQUE"), db::FieldType::Float);
    q.addFieldDef(QStringLiteral("DIFERENCA"), db::FieldType::Float);
    q.open();

    auto* bar = new QHBoxLayout;
    btnExportaExcel = new QToolButton(this);
    btnExportaExcel->setObjectName(QStringLiteral("btnExportaExcel"));
    btnExportaExcel->setText(QStringLiteral("Excel"));
    bar->addWidget(btnExportaExcel);
    bar->addStretch();
    clientLayout()->addLayout(bar);
    d_->source = new fw::DataSource(&q, this);
    d_->model = new fw::DataSetModel(d_->source, this);
    d_->model->setReadOnly(true);
    d_->model->setColumns(kColumns);
    cxGridInsumos = new QTableView(this);
    cxGridInsumos->setObjectName(QStringLiteral("cxGridInsumos"));
    cxGridInsumos->setModel(d_->model);
    cxGridInsumos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    cxGridInsumos->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGridInsumos->verticalHeader()->setVisible(false);
    cxGridInsumos->horizontalHeader()->setStretchLastSection(true);
    clientLayout()->addWidget(cxGridInsumos, 1);
    fw::fitColumnsWhenShown(cxGridInsumos);
    resize(820, 420);
    connect(btnExportaExcel, &QToolButton::clicked, this, fw::guardedSlot([this] { btnExportaExcelClick(); }));
    // Has to come after the button, the dataset and the model exist, because it dereferences all
    // three.
    retranslateUi();
}

// Defined here and not in the header because unique_ptr needs the complete Data type to destroy
// it.
TF_ProgramacaoOrdemProducaoInsumosSemEstoque::~TF_ProgramacaoOrdemProducaoInsumosSemEstoque() = default;

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::retranslateUi() {
    setWindowTitle(tr("Insumos Sem Estoque"));
    btnExportaExcel->setToolTip(tr("Exportar Dados para o Excel"));
    const QList<std::pair<const char*, QString>> titles = {{"CODIGO_MATERIAL", tr("Código")},
                                                           {"DESCRICAO", tr("Material")},
                                                           {"CODIGO_ALMOXARIFADO", tr("Almoxarifado")},
                                                           {"CODIGO_UNIDADE_MEDIDA", tr("UND")},
                                                           {"QTDE", tr("Requisitado")},
                                                           {"QTDE_ESTOQUE", tr("Estoque (Hoje)")},
                                                           {"DIFERENCA", tr("Diferença")}};
    // A name without a field is skipped instead of failing.
    for (const auto& [name, title] : titles)
        if (db::Field* f = d_->Q_InsumosSemEstoque.findField(QLatin1String(name))) {
            f->displayLabel = title;
            // Quantities and the difference get five decimals, so 12.5 shows as 12.50000 in a
            // locale with a decimal point. The unit of measure also begins with CODIGO_ but is
            // text, so it is kept out of the numeric code format.
            if (QByteArray(name).startsWith("QTDE") || QByteArray(name) == "DIFERENCA")
                f->displayFormat = QStringLiteral(",0.00000");
            else if (QByteArray(name).startsWith("CODIGO_") && QByteArray(name) != "CODIGO_UNIDADE_MEDIDA")
                f->displayFormat = QStringLiteral("0");
        }
    d_->model->setColumns(kColumns);
}

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TF_Single_Form5::changeEvent(event);
}

// The subquery only filters, so a material that is a kept input on several rows of the order still
// yields each work-table row once. A null descartar counts as kept. An order without such
// materials gives an empty list.
QList<InputWithoutStock> TF_ProgramacaoOrdemProducaoInsumosSemEstoque::VerificaInsumosSemEstoqueDescartar(
    db::Connection& connection, const QString& op) {
    const db::Result r = connection.query(
        QStringLiteral("select t.codigo_material, t.descricao, t.codigo_almoxarifado, t.codigo_unidade_medida,\n"
                       "       t.qtde, t.qtde_estoque\n"
                       "  from tavix_pcp.temp_item_consumo_sem_estoque t\n"
                       " where t.codigo_material in (select x.codigo_material\n"
                       "                               from tavix_pcp.item_tabela_pcp_insumo x\n"
                       "                              where x.id_tabela_pcp = cast(:OP as numeric)\n"
                       "                                and coalesce(x.descartar, 0) = 0)\n"
                       " order by t.codigo_material"),
        {{QStringLiteral("OP"), op.trimmed()}});
    QList<InputWithoutStock> out;
    // Values are read by position, so this must stay in step with the column order of the select.
    for (int i = 0; i < r.rowCount(); ++i)
        out.append({r.value(i, 0), r.value(i, 1).toString(), r.value(i, 2), r.value(i, 3).toString(),
                    db::toNumber(r.value(i, 4)), db::toNumber(r.value(i, 5))});
    return out;
}

bool TF_ProgramacaoOrdemProducaoInsumosSemEstoque::setRows(const QList<InputWithoutStock>& rows) {
    auto& q = d_->Q_InsumosSemEstoque;
    // The list is restarted before the append loop, so that a second call replaces the rows
    // instead of adding to them.
    q.close();
    q.open();
    for (const InputWithoutStock& row : rows) {
        q.append();
        q.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(row.codigoMaterial);
        q.fieldByName(QStringLiteral("DESCRICAO")).setValue(row.descricao);
        q.fieldByName(QStringLiteral("CODIGO_ALMOXARIFADO")).setValue(row.codigoAlmoxarifado);
        q.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).setValue(row.codigoUnidadeMedida);
        q.fieldByName(QStringLiteral("QTDE")).setValue(row.qtde);
        q.fieldByName(QStringLiteral("QTDE_ESTOQUE")).setValue(row.qtdeEstoque);
        // Stored without sign: 12.5 requested against 4 in stock gives 8.5.
        q.fieldByName(QStringLiteral("DIFERENCA")).setValue(std::abs(row.qtde - row.qtdeEstoque));
        q.post();
    }
    // Appending leaves the cursor on the last row; this brings it back to the top.
    q.first();
    retranslateUi();
    return !rows.isEmpty();
}

int TF_ProgramacaoOrdemProducaoInsumosSemEstoque::rowCount() const { return d_->Q_InsumosSemEstoque.recordCount(); }

const db::DataSet& TF_ProgramacaoOrdemProducaoInsumosSemEstoque::list() const { return d_->Q_InsumosSemEstoque; }

void TF_ProgramacaoOrdemProducaoInsumosSemEstoque::btnExportaExcelClick() {
    // An empty list exports nothing.
    if (rowCount() == 0) return;
    // The widget itself is handed over, not the dataset.
    host::ExportGridToExcel(cxGridInsumos);
}
