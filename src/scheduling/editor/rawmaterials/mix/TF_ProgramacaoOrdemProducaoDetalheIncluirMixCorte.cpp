/*
 * Edits a lot, origin and date header and a grid of quantities in memory, then hands both to
 * OrderMixes::program. The first showEvent runs FormShow, which fills the header and grid datasets
 * from the same query with different ordering. Leaving a field or choosing from a search resolves
 * the code into the id and description kept in the header row. SpeedButton2Click completes pending
 * input, checks lot and origin, collects the grid rows and has them written. A refused input
 * throws db::Abort, which ends the handler before the dialog can close.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "ModuleObjects.h"
#include "OrderMixes.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"
#include "framework/forms/LookupKey.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {
using db::isNullValue;
using db::toNumber;

// The global pointer is cast without a check, so it must hold this very window type. A null
// pointer becomes an exception here instead of a crash in the callers.
TF_PesquisaGlobal5* pesquisa() {
    auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!p) throw std::runtime_error("Pesquisa indisponível");
    return p;
}

// The order's mixes and every active mix of its company it does not use yet (quantity 0,
// nothing else), used ones first.
QString mixesSql() {
    // The first branch takes the order's mixes whether active or not, so one deactivated later
    // still shows its quantity. In the second, a null ativo counts as active and a null company as
    // every company, and "not exists" keeps a used mix from appearing twice. If the order has mix
    // 2 at 50 and mixes 1, 2 and 3 are active, the rows are 1=0, 2=50, 3=0. Its null columns are
    // cast so that both branches agree in type. The text ends without an order by, because each
    // caller appends its own.
    return QStringLiteral(
        "select x.* from (\n"
        "  select 0 as nao_usado, m.id_mix_corte, m.id_procedencia, m.id_parametro_lote, m.data_abate,\n"
        "         m.quantidade_programada, mc.descricao as descricao_mix_corte,\n"
        "         p.descricao as descricao_procedencia, l.numero_lote, l.descricao as descricao_lote\n"
        "    from tavix_pcp.item_tabela_pcp_mix m\n"
        "    join tavix_pcp.mix_corte mc on mc.id_mix_corte = m.id_mix_corte\n"
        "    left join tavix_pcp.procedencia p on p.id_procedencia = m.id_procedencia\n"
        "    left join tavix_pcp.parametro_lote l on l.id_parametro_lote = m.id_parametro_lote\n"
        "   where m.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        "  union all\n"
        "  select 1, mc.id_mix_corte, cast(null as numeric), cast(null as numeric), cast(null as timestamp(0)),\n"
        "         cast(0 as numeric), mc.descricao, cast(null as varchar), cast(null as numeric), cast(null as "
        "varchar)\n"
        "    from tavix_pcp.mix_corte mc\n"
        "   where coalesce(mc.ativo, 1) = 1\n"
        "     and (mc.codigo_empresa is null or mc.codigo_empresa = cast(:CODIGO_EMPRESA as numeric))\n"
        "     and not exists (select 1 from tavix_pcp.item_tabela_pcp_mix u\n"
        "                      where u.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        "                        and u.id_mix_corte = mc.id_mix_corte)) x\n");
}

// The dialog's datasets are never written.
void readOnlyUpdates(db::DataSet& d) {
    // The text is only an SQL comment, so there is no statement that could change a table.
    d.updateSql().insert = QStringLiteral("/* select 1 from dual */");
    d.updateSql().modify = QStringLiteral("/* select 1 from dual */");
    d.updateSql().remove = QStringLiteral("/* select 1 from dual */");
}
}  // namespace

// The datasets take the connection from the parameter, not from mixes_: mixes_ is declared after
// them and is not yet bound when they are constructed.
TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(
    rawmaterials::mix::OrderMixes& mixes, QWidget* parent)
    : TFilter5(parent),
      Q_MixCorte(mixes.rawMaterials().connection(), QStringLiteral("Q_MixCorte")),
      Q_MixCorteItens(mixes.rawMaterials().connection(), QStringLiteral("Q_MixCorteItens")),
      mixes_(mixes) {
    using namespace editor::ui;
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheIncluirMixCorte"));
    resize(640, 460);
    // Sorting on nao_usado puts a mix of the order (0) before an unused one (1), so the single row
    // carries the shared lot, origin and date when the order has mixes. Otherwise it is an unused
    // mix, whose lot, origin and date are null.
    Q_MixCorte.sql() = mixesSql() + QStringLiteral(" order by x.nao_usado limit 1");
    // The grid is sorted by mix id, so used and unused mixes are mixed together in one sequence.
    Q_MixCorteItens.sql() = mixesSql() + QStringLiteral(" order by x.id_mix_corte");
    readOnlyUpdates(Q_MixCorte);
    readOnlyUpdates(Q_MixCorteItens);
    // Runs on opening, when the fields exist. All fields are locked first and the quantity is
    // unlocked afterwards; the other way round the loop would lock it again.
    Q_MixCorteItens.afterOpen = [this](db::DataSet& d) {
        for (int i = 0; i < d.fieldCount(); ++i) d.field(i).readOnly = true;
        d.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).readOnly = false;
        d.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).displayFormat = QStringLiteral(",0.000");
        d.fieldByName(QStringLiteral("ID_MIX_CORTE")).displayLabel = tr("Código");
        d.fieldByName(QStringLiteral("DESCRICAO_MIX_CORTE")).displayLabel = tr("Descrição");
        d.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).displayLabel = tr("Programado");
    };
    Ds_MixCorte = new fw::DataSource(&Q_MixCorte, this);
    Ds_MixCorteItens = new fw::DataSource(&Q_MixCorteItens, this);

    auto* grid = new QGridLayout;
    lblLote_ = caption(ClientArea, "lblLote");
    edtLote = edit(ClientArea, "edtLote", 90);
    b_lote = lookupButton(ClientArea, "b_lote");
    DBText1 = dbText(ClientArea, "DBText1", 280);
    lblProcedencia_ = caption(ClientArea, "lblProcedencia");
    DBEdit2 = edit(ClientArea, "DBEdit2", 90);
    b_procedencia = lookupButton(ClientArea, "b_procedencia");
    DBText2 = dbText(ClientArea, "DBText2", 280);
    lblDataAbate_ = caption(ClientArea, "lblDataAbate");
    AdrockDBDateTimeEdit4 = named<QDateEdit>(ClientArea, "AdrockDBDateTimeEdit4");
    AdrockDBDateTimeEdit4->setCalendarPopup(true);
    AdrockDBDateTimeEdit4->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    btnProcesso = named<QToolButton>(ClientArea, "btnProcesso");
    // Without focus on click, the button does not pull the user out of the field or cell being
    // edited.
    btnProcesso->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(lblLote_, 0, 0);
    grid->addLayout(codeRow(edtLote, b_lote, DBText1), 0, 1);
    grid->addWidget(lblProcedencia_, 1, 0);
    grid->addLayout(codeRow(DBEdit2, b_procedencia, DBText2), 1, 1);
    grid->addWidget(lblDataAbate_, 2, 0);
    grid->addWidget(AdrockDBDateTimeEdit4, 2, 1, Qt::AlignLeft);
    auto* box = new QGroupBox(ClientArea);
    box->setObjectName(QStringLiteral("GroupBox1"));
    // Kept as a plain QWidget pointer; retranslateUi casts it back to QGroupBox to set the title,
    // so it must remain one.
    groupMix_ = box;
    auto* boxLayout = new QVBoxLayout(box);
    cxGridMixCorte = named<QTableView>(box, "cxGridMixCorte");
    auto* model = new fw::DataSetModel(Ds_MixCorteItens, cxGridMixCorte);
    model->setColumns({QStringLiteral("ID_MIX_CORTE"), QStringLiteral("DESCRICAO_MIX_CORTE"),
                       QStringLiteral("QUANTIDADE_PROGRAMADA")});
    cxGridMixCorte->setModel(model);
    // Section 1 is the description, by its place in setColumns above.
    cxGridMixCorte->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    cxGridMixCorte->verticalHeader()->hide();
    // All triggers are on because the field flags set in afterOpen, not the view, decide which
    // column accepts typing.
    cxGridMixCorte->setEditTriggers(QAbstractItemView::AllEditTriggers);
    boxLayout->addWidget(cxGridMixCorte);
    boxLayout->addWidget(btnProcesso, 0, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(grid);
    layout->addWidget(box, 1);
    setTabOrder(edtLote, DBEdit2);
    setTabOrder(DBEdit2, AdrockDBDateTimeEdit4);
    setTabOrder(AdrockDBDateTimeEdit4, cxGridMixCorte);
    fw::lookupOnF3(edtLote, b_lote);
    fw::lookupOnF3(DBEdit2, b_procedencia);

    // The field shows the lot number, while the confirmation needs ID_PARAMETRO_LOTE; the exit
    // handler translates one into the other.
    auto* lote = new fw::LineEditBinder(edtLote, Ds_MixCorte, QStringLiteral("NUMERO_LOTE"));
    lote->setOnExit([this](QWidget*) { edtLoteExit(); });
    new fw::LabelBinder(DBText1, Ds_MixCorte, QStringLiteral("DESCRICAO_LOTE"));
    // Here the typed code is itself the stored id, so the exit handler only has to fetch the
    // description.
    auto* origem = new fw::LineEditBinder(DBEdit2, Ds_MixCorte, QStringLiteral("ID_PROCEDENCIA"));
    origem->setOnExit([this](QWidget*) { DBEdit2Exit(); });
    new fw::LabelBinder(DBText2, Ds_MixCorte, QStringLiteral("DESCRICAO_PROCEDENCIA"));
    new fw::DateEditBinder(AdrockDBDateTimeEdit4, Ds_MixCorte, QStringLiteral("DATA_ABATE"));
    // The click handlers can throw, db::Abort included, and Qt does not support exceptions passing
    // through its signal delivery; hence the guarded wrapper.
    connect(b_lote, &QToolButton::clicked, this, fw::guardedSlot([this] { b_loteClick(); }));
    connect(b_procedencia, &QToolButton::clicked, this, fw::guardedSlot([this] { b_procedenciaClick(); }));
    // Comes last because it writes to captions, group box and button created above.
    retranslateUi();
}

TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() = default;

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::retranslateUi() {
    TFilter5::retranslateUi();
    setWindowTitle(tr("Itens da Ordem de Produção - Mix Corte"));
    lblLote_->setText(tr("Lote"));
    lblProcedencia_->setText(tr("Procedência"));
    lblDataAbate_->setText(tr("Data  Abate"));
    static_cast<QGroupBox*>(groupMix_)->setTitle(tr("Mix Corte"));
    btnProcesso->setText(tr("Processo"));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // A window gets a show event each time it is shown again, and a second FormShow would reload
    // the datasets over what was typed. The flag is set before the call, so a failed first load is
    // not repeated either.
    if (shown_) return;
    shown_ = true;
    fw::guarded([this] { FormShow(); });
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::FormShow() {
    // Both datasets use the same two parameters, and both must have them before they are opened:
    // the order id picks the used mixes, the company the unused ones.
    for (db::DataSet* d : {&Q_MixCorte, &Q_MixCorteItens}) {
        d->close();
        d->params().set(QStringLiteral("ID_TABELA_PCP"), mixes_.orderValue(QStringLiteral("ID_TABELA_PCP")));
        d->params().set(QStringLiteral("CODIGO_EMPRESA"), mixes_.orderValue(QStringLiteral("CODIGO_EMPRESA")));
    }
    Q_MixCorte.open();
    Q_MixCorte.edit();  // an order without mixes starts from a new, empty header
    Q_MixCorteItens.open();
    edtLote->setFocus();
}

QVariant TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::header(const char* name) const {
    return Q_MixCorte.fieldByName(QLatin1String(name)).value();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::setHeader(const char* name, const QVariant& v) {
    // SpeedButton2Click posts the header before its checks. When a check then stops it, the dialog
    // stays open and the next change has to put the row back into edit state.
    if (!Q_MixCorte.isEditing()) Q_MixCorte.edit();
    Q_MixCorte.fieldByName(QLatin1String(name)).setValue(v);
}

// Resolves the lot number in the header to its id and description. Several lots may match; the one
// with the lowest id is taken.
void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::edtLoteExit() {
    const QVariant lot = header("NUMERO_LOTE");
    // An empty or zero number clears the id too, so the id of an earlier lot cannot pass the check
    // in SpeedButton2Click.
    if (isNullValue(lot) || toNumber(lot) == 0) {
        setHeader("DESCRICAO_LOTE", {});
        setHeader("ID_PARAMETRO_LOTE", {});
        return;
    }
    // Q_Lote: a production lot (never a leftover lot) of the company and the order's operation.
    const db::Result r = mixes_.rawMaterials().connection()->query(
        QStringLiteral("select id_parametro_lote, descricao from tavix_pcp.parametro_lote\n"
                       " where numero_lote = cast(:NUMERO_LOTE as numeric)\n"
                       "   and codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
                       "   and operacao = :OPERACAO and coalesce(sobra_producao, 0) = cast(:SOBRA as numeric)\n"
                       " order by id_parametro_lote limit 1"),
        {{QStringLiteral("NUMERO_LOTE"), toNumber(lot)},
         {QStringLiteral("CODIGO_EMPRESA"), mixes_.orderValue(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("OPERACAO"), mixes_.lotOperation()},
         {QStringLiteral("SOBRA"), 0}});
    // An unknown number is removed along with id and description, and the focus returns to the
    // field for a new attempt.
    if (r.rowCount() == 0) {
        fw::Messages::warning(tr("Lote não Cadastrado!"), {}, this);
        setHeader("DESCRICAO_LOTE", {});
        setHeader("ID_PARAMETRO_LOTE", {});
        setHeader("NUMERO_LOTE", {});
        edtLote->setFocus();
        throw db::Abort();
    }
    // Column positions follow the select list: 0 is the id, 1 the description.
    setHeader("DESCRICAO_LOTE", r.value(0, 1));
    setHeader("ID_PARAMETRO_LOTE", r.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::DBEdit2Exit() {
    const QVariant origin = header("ID_PROCEDENCIA");
    // An empty origin clears the description without a query. The id itself is left as entered.
    setHeader("DESCRICAO_PROCEDENCIA", isNullValue(origin)
                                           ? QVariant()
                                           : mixes_.rawMaterials().connection()->scalar(
                                                 QStringLiteral("select descricao from tavix_pcp.procedencia\n"
                                                                " where id_procedencia = cast(:ID as numeric)"),
                                                 {{QStringLiteral("ID"), origin}}));
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_loteClick() {
    // Focus goes to the lot field before the search opens, so the user is on it when the search
    // closes.
    edtLote->setFocus();
    const QVariant lot = pesquisa()->Open(
        QStringLiteral("select /*PRG# 7180*/ t.numero_lote \"Número do Lote\", t.descricao \"Descrição\",\n"
                       "       t.origem \"Origem\", t.operacao \"Operação\"\n"
                       "  from tavix_pcp.parametro_lote t\n"
                       " where t.codigo_empresa = cast(:CODIGO_EMPRESA as numeric) and t.operacao = :OPERACAO"),
        {{QStringLiteral("CODIGO_EMPRESA"), mixes_.orderValue(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("OPERACAO"), mixes_.lotOperation()}},
        1, 2, 3, pgWordSearch, QString());
    // An invalid variant means nothing was chosen; the header keeps its values.
    if (!lot.isValid()) return;
    setHeader("NUMERO_LOTE", lot);
    // Setting the header from code is not a field exit, so the handler is called directly. It also
    // puts the chosen lot through the same conditions as a typed one, including the leftover flag,
    // which the search does not filter on.
    edtLoteExit();
}

void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::b_procedenciaClick() {
    const QVariant origin =
        pesquisa()->Open(QStringLiteral("select /*PRG #7179*/ id_procedencia \"Código\", descricao \"Descrição\"\n"
                                        "  from tavix_pcp.procedencia"),
                         1, 1, 1, pgWordSearch, QString());
    // As with the lot, no choice leaves the origin and its description untouched.
    if (!origin.isValid()) return;
    setHeader("ID_PROCEDENCIA", origin);
    // Called directly to bring the description in line with the new id.
    DBEdit2Exit();
}

// The order matters: pending input is completed first, then lot and origin are checked, then the
// grid is read, and the base handler runs only once the write has succeeded.
void TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte::SpeedButton2Click() {
    // Text still in the focused field has to reach the header before the checks below read it.
    fw::FieldBinder::completeFocusedEdit(this);
    if (Q_MixCorte.isEditing()) Q_MixCorte.post();
    // The check is on the resolved id, not on the number shown, since the id is what gets stored
    // with each mix.
    if (isNullValue(header("ID_PARAMETRO_LOTE"))) {
        fw::Messages::warning(tr("Atenção! Informe o campo Lote!"), {}, this);
        edtLote->setFocus();
        // Leaves before anything is written or closed, so the user can fill in the lot and confirm
        // again.
        throw db::Abort();
    }
    if (isNullValue(header("ID_PROCEDENCIA"))) {
        fw::Messages::warning(tr("Atenção! Informe o campo Procedência!"), {}, this);
        DBEdit2->setFocus();
        throw db::Abort();
    }
    // A quantity still being typed in the grid is posted first, so that the loop below works on
    // completed rows.
    if (Q_MixCorteItens.isEditing()) Q_MixCorteItens.post();
    // The values follow the field order of MixHeader: lot, origin, date. The date may be null; it
    // is not checked here.
    rawmaterials::mix::MixHeader h{header("ID_PARAMETRO_LOTE"), header("ID_PROCEDENCIA"), header("DATA_ABATE")};
    std::vector<rawmaterials::mix::MixQuantity> rows;
    const int idField = Q_MixCorteItens.fieldIndex(QStringLiteral("ID_MIX_CORTE"));
    const int qtyField = Q_MixCorteItens.fieldIndex(QStringLiteral("QUANTIDADE_PROGRAMADA"));
    // Rows at 0 are passed along too, because program needs them to delete a mix whose quantity
    // was cleared. Leaving them out would keep such a mix in the order.
    for (int i = 0; i < Q_MixCorteItens.recordCount(); ++i)
        rows.push_back({Q_MixCorteItens.valueAt(i, idField), toNumber(Q_MixCorteItens.valueAt(i, qtyField))});
    try {
        mixes_.program(h, rows);
    } catch (...) {
        // Nothing was written; the error goes on to be shown.
        reject();
        throw;
    }
    // Reached only when program returned without an exception.
    TFilter5::SpeedButton2Click();
}
