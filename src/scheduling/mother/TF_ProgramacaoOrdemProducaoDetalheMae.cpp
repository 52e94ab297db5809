/*
 * Shows and edits one mother order, with tabs summing up the orders attached to it. novaMae,
 * alteraMae and excluiMae load the record into Q_TabelaMae and hand it to the base form; FormShow
 * then fills the tabs from its key. Attaching and detaching run through mother::attach and
 * mother::detach, in transactions apart from the form's own record, and afterwards the tabs are
 * read again. Whether any order is attached decides if day and family may still change, so the
 * related orders are read before the fields are enabled.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheMae.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "MotherOrders.h"
#include "MotherSql.h"
#include "U_TAVIX.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "editor/rawmaterials/RawMaterialSql.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"
#include "host/ModuleObjects.h"
#include "lifecycle/Refusal.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {

// Builds a read-only grid over a data set. An empty column list leaves the model's own choice of
// columns. atualizaGrids casts the model back to fw::DataSetModel without a check, so a grid
// handled there must be built here or with the same model type.
QTableView* grid(QWidget* page, const char* name, db::DataSet& data, const QStringList& columns, QObject* owner) {
    auto* g = new QTableView(page);
    g->setObjectName(QLatin1String(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    auto* source = new fw::DataSource(&data, owner);
    auto* model = new fw::DataSetModel(source, owner);
    model->setReadOnly(true);
    if (!columns.isEmpty()) model->setColumns(columns);
    g->setModel(model);
    return g;
}

// The tab starts without a caption; retranslateUi sets it by index. The layout made here is the
// one buildUi later adds the buttons and the grid to.
QWidget* page(QTabWidget* tabs, const char* name) {
    auto* w = new QWidget(tabs);
    w->setObjectName(QLatin1String(name));
    new QVBoxLayout(w);
    tabs->addTab(w, QString());
    return w;
}

}  // namespace

// The statements are assigned first, then the widgets are built, then the texts are set:
// retranslateUi needs the labels and tabs that buildUi creates.
TF_ProgramacaoOrdemProducaoDetalheMae::TF_ProgramacaoOrdemProducaoDetalheMae(db::Connection* connection,
                                                                             QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_TabelaMae(connection, QStringLiteral("Q_TabelaMae")),
      Q_OpRelacionadas(connection, QStringLiteral("Q_OpRelacionadas")),
      Q_MateriaPrima(connection, QStringLiteral("Q_MateriaPrima")),
      Q_Sobras(connection, QStringLiteral("Q_Sobras")),
      Q_ItensOP(connection, QStringLiteral("Q_ItensOP")),
      Q_Insumos(connection, QStringLiteral("Q_Insumos")),
      Q_EscalaAbate(connection, QStringLiteral("Q_EscalaAbate")) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMae"));
    Q_TabelaMae.sql() = mother::sql::mother();
    Q_TabelaMae.updateSql().insert = mother::sql::insert();
    Q_TabelaMae.updateSql().modify = mother::sql::modify();
    Q_TabelaMae.updateSql().remove = mother::sql::remove();
    Q_TabelaMae.setCachedUpdates(true);
    // Fills each new record with its number, line, company and creation data.
    Q_TabelaMae.afterInsert = [this](db::DataSet&) { Q_TabelaMaeAfterInsert(); };
    Q_OpRelacionadas.sql() = mother::sql::relatedOrders();
    // Raw materials and leftovers share one statement; atualizaGrids tells them apart through the
    // SOBRA parameter.
    Q_MateriaPrima.sql() = mother::sql::rawMaterials();
    Q_Sobras.sql() = mother::sql::rawMaterials();
    Q_ItensOP.sql() = mother::sql::items();
    Q_Insumos.sql() = mother::sql::inputs();
    Q_EscalaAbate.sql() = rawmaterials::sql::slaughterScale();
    buildUi();
    retranslateUi();
    resize(1000, 640);
}

// The callback captures this form, so it is dropped before the members are destroyed and cannot
// run on a half-destroyed object.
TF_ProgramacaoOrdemProducaoDetalheMae::~TF_ProgramacaoOrdemProducaoDetalheMae() { Q_TabelaMae.afterInsert = nullptr; }

// Object names matter beyond styling: retranslateUi finds the caption labels by them, so a renamed
// label stays without text.
void TF_ProgramacaoOrdemProducaoDetalheMae::buildUi() {
    auto* root = new QVBoxLayout(ClientArea);
    auto* header = new QGridLayout;
    auto edit = [this](const char* name) {
        auto* e = new QLineEdit(ClientArea);
        e->setObjectName(QLatin1String(name));
        return e;
    };
    auto label = [this](const char* name) {
        auto* l = new QLabel(ClientArea);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    auto button = [this](const char* name) {
        auto* b = new QToolButton(ClientArea);
        b->setObjectName(QLatin1String(name));
        b->setText(QStringLiteral("..."));
        // A click on the button leaves the focus where it was, so opening a lookup does not itself
        // end the editing of a field.
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    edtOPMae = edit("edtOPMae");
    edtOPMae->setReadOnly(true);
    edtLinha = edit("edtLinha");
    // The line is shown but cannot be changed here, by field or by button; a new mother gets it
    // from the defaults.
    edtLinha->setEnabled(false);
    b_linha = button("b_linha");
    b_linha->setEnabled(false);
    lbDescricaoLinha = label("lbDescricaoLinha");
    edtProgramacao = new QDateEdit(ClientArea);
    edtProgramacao->setObjectName(QStringLiteral("edtProgramacao"));
    edtProgramacao->setCalendarPopup(true);
    edtDescricao = edit("edtDescricao");
    edtFamilia = edit("edtFamilia");
    b_familia = button("b_familia");
    lbDescricaoFamilia = label("lbDescricaoFamilia");
    edtDataCriacao = edit("edtDataCriacao");
    edtDataCriacao->setReadOnly(true);
    edtUsuarioCriacao = edit("edtUsuarioCriacao");
    edtUsuarioCriacao->setReadOnly(true);
    // Runs parallel to the fields array below: the same index gives the caption and the field of
    // one row, so both lists and the loop bound of 7 change together.
    const char* captions[] = {"lblOPMae",   "lblLinha",       "lblProgramacao",   "lblDescricao",
                              "lblFamilia", "lblDataCriacao", "lblUsuarioCriacao"};
    QWidget* fields[] = {edtOPMae,   edtLinha,       edtProgramacao,   edtDescricao,
                         edtFamilia, edtDataCriacao, edtUsuarioCriacao};
    for (int r = 0; r < 7; ++r) {
        header->addWidget(label(captions[r]), r, 0);
        header->addWidget(fields[r], r, 1);
    }
    // Rows 1 and 4 are those of edtLinha and edtFamilia in the arrays above; moving a field there
    // means moving its button and description here.
    header->addWidget(b_linha, 1, 2);
    header->addWidget(lbDescricaoLinha, 1, 3);
    header->addWidget(b_familia, 4, 2);
    header->addWidget(lbDescricaoFamilia, 4, 3);
    header->setColumnStretch(3, 1);
    root->addLayout(header);

    new fw::LineEditBinder(edtOPMae, DS_MainTable, QStringLiteral("ID_TABELA_PCP_MAE"));
    new fw::LineEditBinder(edtLinha, DS_MainTable, QStringLiteral("ID_LINHA_PRODUCAO"));
    new fw::LabelBinder(lbDescricaoLinha, DS_MainTable, QStringLiteral("DESCRICAO_LINHA"));
    new fw::DateEditBinder(edtProgramacao, DS_MainTable, QStringLiteral("DATA_PROGRAMACAO"));
    new fw::LineEditBinder(edtDescricao, DS_MainTable, QStringLiteral("DESCRICAO"), {.upperCase = true});
    // The user types the family's code, but the record stores ID_FAMILIA; edtFamiliaExit
    // translates one into the other.
    new fw::LineEditBinder(edtFamilia, DS_MainTable, QStringLiteral("CODIGO_FAMILIA"));
    new fw::LabelBinder(lbDescricaoFamilia, DS_MainTable, QStringLiteral("DESCRICAO_FAMILIA"));
    new fw::LineEditBinder(edtDataCriacao, DS_MainTable, QStringLiteral("DATA_CRIACAO"));
    new fw::LineEditBinder(edtUsuarioCriacao, DS_MainTable, QStringLiteral("USUARIO_CRIACAO"));
    // The handlers stop by throwing db::Abort, and Qt does not support exceptions leaving a slot,
    // so every connection here goes through guardedSlot.
    connect(edtFamilia, &QLineEdit::editingFinished, this, fw::guardedSlot([this] { edtFamiliaExit(); }));
    connect(b_familia, &QToolButton::clicked, this, fw::guardedSlot([this] { b_familiaClick(); }));

    pgItens = new QTabWidget(ClientArea);
    pgItens->setObjectName(QStringLiteral("pgItens"));
    root->addWidget(pgItens, 1);
    // The order of these calls fixes the tab indexes 0 to 5 that retranslateUi uses for the
    // captions.
    tsOpRelacionadas = page(pgItens, "tsOpRelacionadas");
    tsMateriaPrima = page(pgItens, "tsMateriaPrima");
    tsEscalaAbate = page(pgItens, "tsEscalaAbate");
    tsSobras = page(pgItens, "tsSobras");
    tsItensOP = page(pgItens, "tsItensOP");
    tsInsumos = page(pgItens, "tsInsumos");
    auto* buttons = new QHBoxLayout;
    btnAddOP = new QToolButton(tsOpRelacionadas);
    btnAddOP->setObjectName(QStringLiteral("btnAddOP"));
    btnAddOP->setText(QStringLiteral("+"));
    btnExcluiOP = new QToolButton(tsOpRelacionadas);
    btnExcluiOP->setObjectName(QStringLiteral("btnExcluiOP"));
    btnExcluiOP->setText(QStringLiteral("-"));
    buttons->addWidget(btnAddOP);
    buttons->addWidget(btnExcluiOP);
    buttons->addStretch();
    // Added before the grids, which keeps the buttons above the list of related orders.
    tsOpRelacionadas->layout()->addItem(buttons);
    connect(btnAddOP, &QToolButton::clicked, this, fw::guardedSlot([this] { btnAddOPClick(); }));
    connect(btnExcluiOP, &QToolButton::clicked, this, fw::guardedSlot([this] { btnExcluiOPClick(); }));

    grdOpRelacionadas = grid(tsOpRelacionadas, "grdOpRelacionadas", Q_OpRelacionadas,
                             {QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DESCRICAO"),
                              QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("DESCRICAO_FAMILIA")},
                             this);
    grdMateriaPrima = grid(tsMateriaPrima, "grdMateriaPrima", Q_MateriaPrima, {}, this);
    grdEscalaAbate = grid(tsEscalaAbate, "grdEscalaAbate", Q_EscalaAbate, {}, this);
    grdSobras = grid(tsSobras, "grdSobras", Q_Sobras, {}, this);
    grdItensOP = grid(tsItensOP, "grdItensOP", Q_ItensOP, {}, this);
    grdInsumos = grid(tsInsumos, "grdInsumos", Q_Insumos, {}, this);
    // Pairs each page with its grid; a new tab needs an entry here, or its grid is in no layout.
    for (auto [w, g] : {std::pair<QWidget*, QTableView*>{tsOpRelacionadas, grdOpRelacionadas},
                        {tsMateriaPrima, grdMateriaPrima},
                        {tsEscalaAbate, grdEscalaAbate},
                        {tsSobras, grdSobras},
                        {tsItensOP, grdItensOP},
                        {tsInsumos, grdInsumos}})
        w->layout()->addWidget(g);
}

// Can run again on a change of language: it only sets texts on existing widgets, and a caption
// whose label is not found is skipped.
void TF_ProgramacaoOrdemProducaoDetalheMae::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    // The tabs are missing until buildUi has run, and the lines below use them without a check.
    if (!pgItens) return;
    setWindowTitle(tr("Ordem de Produção Mãe"));
    const std::pair<const char*, QString> captions[] = {{"lblOPMae", tr("OP Mãe")},
                                                        {"lblLinha", tr("Linha")},
                                                        {"lblProgramacao", tr("Programação")},
                                                        {"lblDescricao", tr("Descrição")},
                                                        {"lblFamilia", tr("Família")},
                                                        {"lblDataCriacao", tr("Data Criação")},
                                                        {"lblUsuarioCriacao", tr("Usuário Criação")}};
    for (const auto& [name, text] : captions)
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(text);
    // Indexes count hidden tabs too, so they hold whichever tabs habilitaCampos hides.
    pgItens->setTabText(0, tr("OPs Relacionadas"));
    pgItens->setTabText(1, tr("Matéria-Prima"));
    pgItens->setTabText(2, tr("Escala de Abate"));
    pgItens->setTabText(3, tr("Sobras"));
    pgItens->setTabText(4, tr("Itens a Produzir"));
    pgItens->setTabText(5, tr("Outros Insumos"));
    btnAddOP->setToolTip(tr("Inclui Item"));
    btnExcluiOP->setToolTip(tr("Exclui Item"));
}

// Closes the set first so that the new key takes effect when it opens again. The set may come back
// empty, which alteraMae and excluiMae test for.
void TF_ProgramacaoOrdemProducaoDetalheMae::openMother(double id) {
    Q_TabelaMae.close();
    Q_TabelaMae.params().set(QStringLiteral("ID_TABELA_PCP_MAE"), id);
    Q_TabelaMae.open();
}

// Needs a defaults callback giving a line that is neither null nor 0. vTipo is set before
// NovoRegistro because atualizaGrids passes it to the items query.
void TF_ProgramacaoOrdemProducaoDetalheMae::novaMae(const QString& tipo) {
    // Nothing to take the line and company from: refused before the window opens.
    if (!defaults || !defaults().line.isValid() || defaults().line.isNull() || defaults().line.toDouble() == 0) {
        // The message is attached to the parent widget, as this window itself is not open yet.
        fw::Messages::warning(tr("Selecione uma Linha de Produção para criar a OP Mãe."), {}, parentWidget());
        return;
    }
    // Opens the set under key 0, just to have it open for the insert that follows.
    openMother(0);
    vTipo = tipo;
    NovoRegistro(&Q_TabelaMae);
}

// A mother that is no longer stored leaves the set empty, and the call then ends without opening
// anything.
void TF_ProgramacaoOrdemProducaoDetalheMae::alteraMae(double id, const QString& tipo) {
    openMother(id);
    vTipo = tipo;
    if (Q_TabelaMae.isEmpty()) return;
    AlteraRegistro(&Q_TabelaMae);
}

// Returns false when the mother is not found, otherwise the answer of ExcluiRegistro. The delete
// statement of the set also releases the attached orders, which themselves stay.
bool TF_ProgramacaoOrdemProducaoDetalheMae::excluiMae(double id) {
    openMother(id);
    if (Q_TabelaMae.isEmpty()) return false;
    return ExcluiRegistro(&Q_TabelaMae, true, 0);
}

// True for a new record as well as a changed one. The family handlers do nothing otherwise, and
// btnAddOPClick uses it to decide whether to save first.
bool TF_ProgramacaoOrdemProducaoDetalheMae::editing() const {
    return Q_TabelaMae.state() == db::DataSetState::Insert || Q_TabelaMae.state() == db::DataSetState::Edit;
}

// Reads from the current mother record, not from the widgets, so text still being typed may not be
// in it yet.
QVariant TF_ProgramacaoOrdemProducaoDetalheMae::value(const char* field) const {
    return Q_TabelaMae.fieldByName(QLatin1String(field)).value();
}

// Takes the key from the sequence at once, so the number is known before the record is saved; a
// sequence does not take numbers back, so an abandoned insert leaves a gap. Day and family stay
// unset here, which is why btnAddOPClick asks for them. Line description, process kind and stages
// are not stored by the insert statement, but the form needs them while the record is new.
void TF_ProgramacaoOrdemProducaoDetalheMae::Q_TabelaMaeAfterInsert() {
    // Without a callback the defaults are an empty MotherDefaults, so the calls below still have
    // values to copy.
    const mother::MotherDefaults d = defaults ? defaults() : mother::MotherDefaults{};
    auto set = [this](const char* field, const QVariant& v) {
        Q_TabelaMae.fieldByName(QLatin1String(field)).setValue(v);
    };
    db::Connection& c = *Q_TabelaMae.connection();
    set("ID_TABELA_PCP_MAE", c.query(QStringLiteral("select nextval('tavix_pcp.sq_tabela_pcp_mae')")).value(0, 0));
    set("ID_LINHA_PRODUCAO", d.line);
    set("DESCRICAO_LINHA", d.lineDescription);
    set("CODIGO_EMPRESA", d.company);
    set("TIPO_PROCESSO", d.processKind);
    set("POSSUI_ETAPAS_PRODUCAO", d.stages);
    // Time and user come from the database session rather than the workstation. date_trunc cuts
    // the fraction before the cast: 10:15:42.7 stays 10:15:42, where timestamp(0) alone would
    // round it to 10:15:43.
    const db::Result now =
        c.query(QStringLiteral("select date_trunc('second', localtimestamp)::timestamp(0), "
                               "session_user::text"));
    set("DATA_CRIACAO", now.value(0, 0));
    set("USUARIO_CRIACAO", now.value(0, 1));
}

// The order of steps counts: the related orders are read first because habilitaCampos needs to
// know whether there are any, and habilitaCampos sets the tab visibility that atualizaGrids checks
// before reading the slaughter scale.
void TF_ProgramacaoOrdemProducaoDetalheMae::FormShow() {
    TF_DetailGrid5::FormShow();
    reopenRelated();
    pgItens->setCurrentIndex(0);
    habilitaCampos(Q_OpRelacionadas.isEmpty());
    atualizaGrids();
}

void TF_ProgramacaoOrdemProducaoDetalheMae::reopenRelated() {
    Q_OpRelacionadas.close();
    Q_OpRelacionadas.params().set(QStringLiteral("ID_TABELA_PCP_MAE"), value("ID_TABELA_PCP_MAE"));
    Q_OpRelacionadas.open();
}

// Besides locking the fields, it chooses the tabs by process kind.
void TF_ProgramacaoOrdemProducaoDetalheMae::habilitaCampos(bool semOrdens) {
    // A mother with orders keeps its day and family: its orders were chosen by them.
    edtFamilia->setEnabled(semOrdens);
    b_familia->setEnabled(semOrdens);
    edtProgramacao->setEnabled(semOrdens);
    // For kind 'M' the slaughter scale takes the place of the raw materials; for any other kind,
    // null included, it is the reverse. One of the two tabs is always hidden.
    const bool offal = value("TIPO_PROCESSO").toString() == QLatin1String("M");
    pgItens->setTabVisible(pgItens->indexOf(tsEscalaAbate), offal);
    pgItens->setTabVisible(pgItens->indexOf(tsMateriaPrima), !offal);
}

// Reads every tab except the related orders, which reopenRelated handles, and then shows or hides
// the process column.
void TF_ProgramacaoOrdemProducaoDetalheMae::atualizaGrids() {
    const QVariant id = value("ID_TABELA_PCP_MAE");
    // Closes the set, binds the mother's key and the extra parameters, and opens it again, so no
    // set keeps rows of the mother shown before.
    auto reopen = [&id](db::DataSet& ds, std::initializer_list<std::pair<const char*, QVariant>> extra) {
        ds.close();
        ds.params().set(QStringLiteral("ID_TABELA_PCP_MAE"), id);
        for (const auto& [name, v] : extra) ds.params().set(QLatin1String(name), v);
        ds.open();
    };
    reopen(Q_MateriaPrima, {{"SOBRA", 0}});
    reopen(Q_Sobras, {{"SOBRA", 1}});
    reopen(Q_ItensOP, {{"TIPO_ORDEM", vTipo}});
    reopen(Q_Insumos, {});
    // This query goes by the mother's day, company and family instead of its key, and is skipped
    // while its tab is hidden.
    if (pgItens->isTabVisible(pgItens->indexOf(tsEscalaAbate))) {
        Q_EscalaAbate.close();
        Q_EscalaAbate.params().set(QStringLiteral("DATA"), value("DATA_PROGRAMACAO"));
        Q_EscalaAbate.params().set(QStringLiteral("CODIGO_EMPRESA"), value("CODIGO_EMPRESA"));
        Q_EscalaAbate.params().set(QStringLiteral("ID_FAMILIA"), value("ID_FAMILIA"));
        Q_EscalaAbate.open();
    }
    // Without stages the process says nothing.
    const bool stages = value("POSSUI_ETAPAS_PRODUCAO").toInt() == 1;
    // A null stages flag reads as 0 and hides the column. A grid whose set has no PROCESSO field
    // is passed over.
    for (QTableView* g : {grdMateriaPrima, grdSobras, grdItensOP, grdInsumos}) {
        auto* model = static_cast<fw::DataSetModel*>(g->model());
        const int column = model->columnOfField(QStringLiteral("PROCESSO"));
        if (column >= 0) g->setColumnHidden(column, !stages);
    }
}

// The related orders are read first, since their number decides the last call: the first order
// attached locks day and family, and removing the last one unlocks them.
void TF_ProgramacaoOrdemProducaoDetalheMae::afterOrdersChanged() {
    reopenRelated();
    atualizaGrids();
    habilitaCampos(Q_OpRelacionadas.isEmpty());
}

// Checks day and family, saves the mother if it is being edited, lets the user pick an order and
// attaches it. The checks come first because attachableOrders compares both values and would find
// nothing with a null one.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnAddOPClick() {
    // Runs before the record is read, because a tool button does not take the focus on a click and
    // the field being edited has not been left.
    ExecutaOnExit();
    if (value("DATA_PROGRAMACAO").isNull() || !value("DATA_PROGRAMACAO").isValid()) {
        fw::Messages::information(tr("É necessário informar a data de programação!"), {}, this);
        throw db::Abort();
    }
    if (value("ID_FAMILIA").isNull() || !value("ID_FAMILIA").isValid()) {
        fw::Messages::information(tr("É necessário informar a Família!"), {}, this);
        throw db::Abort();
    }
    // The orders join a stored mother.
    if (editing()) {
        // Saving comes before the attach, so the order never points to a mother that exists only
        // in this form. The record then goes back into edit, so the user can carry on changing it.
        Grava();
        Q_TabelaMae.edit();
    }
    auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    // Leaves here with the mother already saved but no order attached.
    if (!lookup) return;
    const QVariant order = lookup->Open(mother::sql::attachableOrders(),
                                        {{QStringLiteral("DATA_PROGRAMACAO"), value("DATA_PROGRAMACAO")},
                                         {QStringLiteral("ID_FAMILIA"), value("ID_FAMILIA")},
                                         {QStringLiteral("CODIGO_EMPRESA"), value("CODIGO_EMPRESA")},
                                         {QStringLiteral("ID_LINHA_PRODUCAO"), value("ID_LINHA_PRODUCAO")}},
                                        1, 2, 3, pgWordSearch, QString());
    // An invalid or null answer means that no order was chosen; the refresh below still runs.
    if (order.isValid() && !order.isNull()) {
        try {
            mother::attach(*Q_TabelaMae.connection(), value("ID_TABELA_PCP_MAE").toDouble(), order.toDouble());
        } catch (const lifecycle::Refusal& r) {
            // The order may have been taken by another mother or deleted while the lookup was
            // open. The refusal is shown and the tabs are refreshed; other errors leave the method
            // before the refresh.
            fw::Messages::warning(r.text(), {}, this);
        }
    }
    afterOrdersChanged();
}

// The local object refreshes the tabs in its destructor, so they are read again however the method
// ends: nothing selected, the question declined, the order detached or an exception thrown.
void TF_ProgramacaoOrdemProducaoDetalheMae::btnExcluiOPClick() {
    struct Refresh {
        TF_ProgramacaoOrdemProducaoDetalheMae* d;
        ~Refresh() {
            // Destructors are noexcept by default, so an exception escaping from the refresh would
            // end the program; fw::guarded is there to keep it inside.
            fw::guarded([this] { d->afterOrdersChanged(); });
        }
    } refresh{this};
    // A negative record number means there is no current row to remove.
    if (!Q_OpRelacionadas.isActive() || Q_OpRelacionadas.isEmpty() || Q_OpRelacionadas.recNo() < 0) return;
    if (!fw::Messages::yesNo(tr("Deseja excluir o registro selecionado?"), {}, this)) return;
    mother::detach(*Q_TabelaMae.connection(), value("ID_TABELA_PCP_MAE").toDouble(),
                   Q_OpRelacionadas.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat());
}

// Puts the chosen code into the record and then runs the same step as leaving the field, so a
// picked code is resolved and checked like a typed one. Ignored while the record is not being
// edited.
void TF_ProgramacaoOrdemProducaoDetalheMae::b_familiaClick() {
    auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!lookup || !editing()) return;
    const QVariant code =
        lookup->Open(mother::sql::familyLookup(), {{QStringLiteral("TIPO_PROCESSO"), value("TIPO_PROCESSO")}}, 1, 2, 3,
                     pgWordSearch, QString());
    if (!code.isValid() || code.isNull()) return;
    Q_TabelaMae.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(code);
    edtFamiliaExit();
}

// Turns the family code into the id and description. Blank or "0" clears both quietly; a typed "
// 12 " is looked up as "12".
void TF_ProgramacaoOrdemProducaoDetalheMae::edtFamiliaExit() {
    if (!editing()) return;
    ExecutaOnExit();
    auto set = [this](const char* field, const QVariant& v) {
        Q_TabelaMae.fieldByName(QLatin1String(field)).setValue(v);
    };
    const QString code = Q_TabelaMae.fieldByName(QStringLiteral("CODIGO_FAMILIA")).asString().trimmed();
    if (code.isEmpty() || code == QLatin1String("0")) {
        set("DESCRICAO_FAMILIA", QVariant());
        set("ID_FAMILIA", QVariant());
        // With ID_FAMILIA cleared, btnAddOPClick refuses to add orders until a family is given.
        return;
    }
    const db::Result r = Q_TabelaMae.connection()->query(
        mother::sql::family(),
        {{QStringLiteral("CODIGO_FAMILIA"), code}, {QStringLiteral("TIPO_PROCESSO"), value("TIPO_PROCESSO")}});
    // Also reached when the code exists but belongs to another process kind than the mother's.
    // Code, id and description are cleared together, so the record never keeps the id of a family
    // whose code was replaced.
    if (r.rowCount() == 0) {
        fw::Messages::warning(tr("Atenção! Família de rendimento não cadastrada no Sistema!"), {}, this);
        set("DESCRICAO_FAMILIA", QVariant());
        set("ID_FAMILIA", QVariant());
        set("CODIGO_FAMILIA", QVariant());
        throw db::Abort();
    }
    set("DESCRICAO_FAMILIA", r.value(0, QStringLiteral("descricao")));
    set("ID_FAMILIA", r.value(0, QStringLiteral("id_familia")));
}
