/*
 * Builds and drives a screen that plans production orders, with MainTable feeding both grids and
 * the calendar. The current row of Q_Empresa is the chosen line and decides which pages and
 * buttons apply. Choosing a line, a state, a base date or a page of another kind ends in
 * B_LocalizaClick, which fills the parameters, reopens the list, moves the calendar and applies
 * the tab rules. The flags vAbrindoQuery and pageSwitching_ keep page changes made by code from
 * starting a second load. Scrolling sets the buttons again for the current row and applies the
 * write rights last.
 */
#include "TF_ProgramacaoOrdemProducao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "OrderListSql.h"
#include "ShiftGridModel.h"
#include "U_TAVIX.h"
#include "UiHelpers.h"
#include "db/Connection.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/data/GroupedTree.h"
#include "framework/data/GroupingProxy.h"
#include "framework/forms/ToolButtons.h"
#include "planner/TPlanner.h"
#include "report/OrderSheet.h"

namespace {

QDateEdit* dateEdit(QWidget* parent, const char* name) {
    auto* e = new QDateEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setMinimumWidth(110);
    return e;
}

QTableView* gridView(QWidget* parent, const char* name) {
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->setDefaultSectionSize(22);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setHighlightSections(false);
    return g;
}

}  // namespace

QPointer<TF_ProgramacaoOrdemProducao> F_ProgramacaoOrdemProducao;

// Delegates to the constructor below with the host's database, so both ways share one set-up.
TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent)
    : TF_ProgramacaoOrdemProducao(&host::dataBase(), parent) {}

// The order of the steps matters: buildUi makes the widgets that the later steps wire, and
// retranslateUi gives them their texts at the end. Those texts include the title of the order
// editor, so the editor is created before it.
TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(db::Connection* connection, QWidget* parent)
    : TF_EntryGrid5(connection, parent),
      Q_Empresa(connection, QStringLiteral("Q_Empresa")),
      Q_Parametros(connection, QStringLiteral("Q_Parametros")),
      Q_Funcionario(connection, QStringLiteral("Q_Funcionario")),
      Q_PEAProgramar(connection, QStringLiteral("Q_PEAProgramar")),
      Q_PEEmProducao(connection, QStringLiteral("Q_PEEmProducao")),
      Q_PELiberarExpedicao(connection, QStringLiteral("Q_PELiberarExpedicao")) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    Q_Empresa.sql() = scheduling::sql::lines();
    Q_Parametros.sql() = scheduling::sql::parameters();
    Q_Funcionario.sql() = scheduling::sql::employee();

    MainTable.sql() = scheduling::sql::orderList();
    MainTable.updateSql().insert = scheduling::sql::orderInsert();
    MainTable.updateSql().modify = scheduling::sql::orderUpdate();
    MainTable.updateSql().remove = scheduling::sql::orderDelete();
    // Until the screen is shown the list matches nothing (the base opens it once).
    auto& p = MainTable.params();
    p.set(QStringLiteral("TIPO"), QStringLiteral("P"));
    p.set(QStringLiteral("SITUACAO"), QStringLiteral("A"));
    p.set(QStringLiteral("ID_LINHA_PRODUCAO"), QVariant());
    // The local date is just a start value; FormShow fills the date editors from the server's
    // date, and the list is loaded with those.
    const QDate today = QDate::currentDate();
    p.set(QStringLiteral("DATA_BASE"), today);
    p.set(QStringLiteral("DATA_INICIO"), today);
    p.set(QStringLiteral("DATA_FINAL"), today);

    buildUi();
    installEvents();
    setUpRelease();
    setUpClosing();
    setUpCopy();
    setUpConsumption();
    setUpShifts();
    setUpEncomenda();
    // FormCreate: the order editor lives as long as the screen.
    F_ProgramacaoOrdemProducaoDetalhe = new TF_ProgramacaoOrdemProducaoDetalhe(this, this);
    setUpMother();
    host::ArrangeToolbarButtons(ToolBar1);
    resize(1280, 800);
    retranslateUi();
}

// The body runs before the members and the base class are destroyed, so the callbacks that
// captured this are gone before MainTable is torn down.
TF_ProgramacaoOrdemProducao::~TF_ProgramacaoOrdemProducao() {
    // No handler may reach a half-destroyed screen.
    MainTable.afterInsert = nullptr;
    MainTable.beforePost = nullptr;
    MainTable.afterScroll = nullptr;
}

// Makes the widgets without texts and leaves those to retranslateUi, so a language switch can
// repeat that part alone. The object names of the labels have to stay as they are, because
// retranslateUi finds the labels by them.
void TF_ProgramacaoOrdemProducao::buildUi() {
    auto* bar = qobject_cast<QHBoxLayout*>(ToolBar1->layout());
    const int at = bar->indexOf(B_Sair);
    int k = 0;
    // Each new button goes in front of B_Sair and behind the one added before it, as k grows with
    // every call. With B_Sair at 8, b_copiar lands at 8, btnOPMae at 9 and so on, and after the
    // seven buttons B_Sair stands at 15.
    auto add = [&](const char* name, QStyle::StandardPixmap icon) {
        QToolButton* b = fw::toolButton(ToolBar1, name, icon);
        bar->insertWidget(at + k++, b);
        return b;
    };
    b_copiar = add("b_copiar", QStyle::SP_FileDialogNewFolder);
    btnOPMae = add("btnOPMae", QStyle::SP_DirIcon);
    B_Encerrar = add("B_Encerrar", QStyle::SP_MediaStop);
    B_Insumos = add("B_Insumos", QStyle::SP_FileDialogInfoView);
    b_fechar = add("b_fechar", QStyle::SP_DialogApplyButton);
    SpeedButton1 = add("SpeedButton1", QStyle::SP_BrowserReload);
    // Stays off until FormShow has read the GERAR_CONSUMO_TEORICO setting and checked the update
    // right.
    SpeedButton1->setEnabled(false);
    btnLiberarOP = add("btnLiberarOP", QStyle::SP_ArrowForward);
    btnLiberarOP->hide();
    // The toolbar's actions are wired beside their operations: setUpRelease, setUpClosing,
    // setUpCopy, setUpMother and setUpConsumption.
    connect(SpeedButton1, &QToolButton::clicked, this, fw::guardedSlot([this] { SpeedButton1Click(); }));
    // Numbers the toolbar's widgets from 0 in child order. The layout is a child as well but no
    // widget, so it takes no number.
    int tag = 0;
    for (QObject* o : ToolBar1->children())
        if (o->isWidgetType()) o->setProperty("Tag", tag++);

    Localiza1 = new QAction(this);
    Localiza1->setObjectName(QStringLiteral("Localiza1"));
    PopupMenu1->insertAction(Filtro1, Localiza1);
    // Goes through the button's own click, so the menu entry runs the same handlers and does
    // nothing while the button is disabled.
    connect(Localiza1, &QAction::triggered, this, [this] {
        if (B_Localiza->isEnabled()) B_Localiza->click();
    });

    auto* client = new QVBoxLayout(ClientArea);
    client->setContentsMargins(6, 6, 6, 6);
    client->setSpacing(6);

    auto* lineRow = new QHBoxLayout;
    auto* lineLabel = new QLabel(ClientArea);
    lineLabel->setObjectName(QStringLiteral("Label1"));
    DBLookupComboBox1 = new QComboBox(ClientArea);
    DBLookupComboBox1->setObjectName(QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->setMinimumWidth(360);
    lineLabel->setBuddy(DBLookupComboBox1);
    lineRow->addWidget(lineLabel);
    lineRow->addWidget(DBLookupComboBox1);
    lineRow->addStretch();
    client->addLayout(lineRow);
    // activated fires on the user's choice and not on setCurrentIndex, so filling the box in
    // FormShow starts no load.
    connect(DBLookupComboBox1, qOverload<int>(&QComboBox::activated), this,
            fw::guardedSlot([this] { DBLookupComboBox1CloseUp(); }));

    PageControl1 = new QTabWidget(ClientArea);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    client->addWidget(PageControl1, 1);

    // "Genéricas": orders without a programming date, by state.
    TabGenerica = new QWidget(PageControl1);
    TabGenerica->setObjectName(QStringLiteral("TabGenerica"));
    auto* gl = new QVBoxLayout(TabGenerica);
    auto* radios = new QHBoxLayout;
    RadioButton1 = new QRadioButton(TabGenerica);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton1->setChecked(true);
    RadioButton2 = new QRadioButton(TabGenerica);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton3 = new QRadioButton(TabGenerica);
    RadioButton3->setObjectName(QStringLiteral("RadioButton3"));
    // clicked isn't emitted by setChecked, so checking RadioButton1 above loads nothing. The three
    // exclude each other because they share one parent.
    for (QRadioButton* r : {RadioButton1, RadioButton2, RadioButton3}) {
        radios->addWidget(r);
        connect(r, &QRadioButton::clicked, this, fw::guardedSlot([this] { B_LocalizaClick(); }));
    }
    radios->addStretch();
    gl->addLayout(radios);
    cxGrid1 = gridView(TabGenerica, "cxGrid1");
    genericModel_ = new fw::DataSetModel(DS_MainTable, this);
    genericModel_->setReadOnly(true);
    genericModel_->setColumns(
        {QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DATA_ABERTURA"), QStringLiteral("DESCRICAO"),
         QStringLiteral("DESCRICAO_FAMILIA"), QStringLiteral("QUANTIDADE"), QStringLiteral("PRIORIDADE"),
         QStringLiteral("DESCRICAO_ORIGEM"), QStringLiteral("DATA_ENCERRAMENTO"), QStringLiteral("SITUACAO")});
    // The state decides the font colour of every cell: blue active, red concluded.
    genericModel_->setRoleProvider([](const db::DataSet& ds, int row, const db::Field&, int role) -> QVariant {
        if (role != Qt::ForegroundRole) return {};
        // A result without the field gives an empty state and so black, the same colour as a
        // paused order with "P".
        const int f = ds.fieldIndex(QStringLiteral("SITUACAO"));
        const QString s = f < 0 ? QString() : ds.valueAt(row, f).toString();
        if (s == QLatin1String("A")) return QColor(Qt::blue);
        if (s == QLatin1String("C")) return QColor(Qt::red);
        return QColor(Qt::black);
    });
    cxGrid1->setModel(genericModel_);
    // Without edit triggers a double click can't start a cell editor and is left for opening the
    // order.
    cxGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    new fw::CursorSync(cxGrid1, DS_MainTable);
    // The double click counts only while B_Altera is enabled, so both routes to the editor follow
    // one rule.
    connect(cxGrid1, &QTableView::doubleClicked, this, fw::guardedSlot([this] {
                if (B_Altera->isEnabled()) B_AlteraClick();
            }));
    gl->addWidget(cxGrid1, 1);

    // "Programadas": the calendar of the one-month window around the base date.
    TabProgramada = new QWidget(PageControl1);
    TabProgramada->setObjectName(QStringLiteral("TabProgramada"));
    auto* pl = new QVBoxLayout(TabProgramada);
    auto* baseRow = new QHBoxLayout;
    auto* baseLabel = new QLabel(TabProgramada);
    baseLabel->setObjectName(QStringLiteral("Label2"));
    cxDatePeriodo = dateEdit(TabProgramada, "cxDatePeriodo");
    baseLabel->setBuddy(cxDatePeriodo);
    baseRow->addWidget(baseLabel);
    baseRow->addWidget(cxDatePeriodo);
    baseRow->addStretch();
    pl->addLayout(baseRow);
    // editingFinished also fires when the field merely loses focus. Comparing with the date last
    // used for the list avoids a reload when nothing was changed.
    connect(cxDatePeriodo, &QDateEdit::editingFinished, this, fw::guardedSlot([this] {
                if (MainTable.params().value(QStringLiteral("DATA_BASE")).toDate() != cxDatePeriodo->date())
                    B_LocalizaClick();
            }));
    DBPlanner2 = new planner::TPlanner(TabProgramada);
    DBPlanner2->setObjectName(QStringLiteral("DBPlanner2"));
    // A mother card shows the mother's number, not an order that could be rescheduled.
    DBPlanner2->canMove = [](const db::DataSet& ds, int row) {
        // Without the TABELA_MAE field no card can be moved, since the row can't be told from a
        // mother's. With it, 0 allows the move and any other value forbids it.
        const int f = ds.fieldIndex(QStringLiteral("TABELA_MAE"));
        return f >= 0 && ds.valueAt(row, f).toInt() == 0;
    };
    planner::bindOrderList(*DBPlanner2, DS_MainTable);
    connect(DBPlanner2, &planner::TPlanner::itemDblClick, this, fw::guardedSlot([this] {
                if (B_Altera->isEnabled()) B_AlteraClick();
            }));
    connect(DBPlanner2, &planner::TPlanner::itemSelected, this, fw::guardedSlot([this] {
                // A selection made while B_LocalizaClick is loading is ignored; that method
                // updates the caption itself once the list is open.
                if (!vAbrindoQuery) AtualizaCaptionFechar();
            }));
    connect(DBPlanner2, &planner::TPlanner::itemMoved, this,
            [this](int row, const QDateTime& target) { fw::guarded([&] { DBPlanner2ItemMove(row, target); }); });
    pl->addWidget(DBPlanner2, 1);

    // "Industrializados": the orders of an industrialised line in a period.
    TabIndustrializados = new QWidget(PageControl1);
    TabIndustrializados->setObjectName(QStringLiteral("TabIndustrializados"));
    auto* il = new QVBoxLayout(TabIndustrializados);
    auto* periodRow = new QHBoxLayout;
    auto* periodLabel = new QLabel(TabIndustrializados);
    periodLabel->setObjectName(QStringLiteral("Label3"));
    edtDataInicio = dateEdit(TabIndustrializados, "edtDataInicio");
    edtDataFinal = dateEdit(TabIndustrializados, "edtDataFinal");
    periodLabel->setBuddy(edtDataInicio);
    periodRow->addWidget(periodLabel);
    periodRow->addWidget(edtDataInicio);
    periodRow->addWidget(edtDataFinal);
    b_SelecionarTodos = new QToolButton(TabIndustrializados);
    b_SelecionarTodos->setObjectName(QStringLiteral("b_SelecionarTodos"));
    b_DesmarcarTodos = new QToolButton(TabIndustrializados);
    b_DesmarcarTodos->setObjectName(QStringLiteral("b_DesmarcarTodos"));
    b_InverterSelecao = new QToolButton(TabIndustrializados);
    b_InverterSelecao->setObjectName(QStringLiteral("b_InverterSelecao"));
    b_InverterSelecao->hide();
    periodRow->addStretch();
    for (QToolButton* b : {b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao}) periodRow->addWidget(b);
    il->addLayout(periodRow);
    cxGrid2 = fw::gridTree(TabIndustrializados, QStringLiteral("cxGrid2"));
    // Ticks, activation and shifts are commands of the grid (TF_ProgramacaoOrdemProducaoShifts.cpp).
    shiftGrid_ = new scheduling::ShiftGridModel(DS_MainTable, this);
    // Both pointers name one object, so the columns set through industrialModel_ are also those of
    // shiftGrid_.
    industrialModel_ = shiftGrid_;
    industrialModel_->setColumns({QStringLiteral("SELECIONADO"), QStringLiteral("ID_TABELA_PCP"),
                                  QStringLiteral("DATA_PROGRAMACAO"), QStringLiteral("DESCRICAO"),
                                  QStringLiteral("ATIVA_ENTRADA"), QStringLiteral("ATIVA_SAIDA"),
                                  QStringLiteral("SITUACAO_TABELA_PCP"), QStringLiteral("TURNO1"),
                                  QStringLiteral("TURNO2"), QStringLiteral("TURNO3"), QStringLiteral("TURNO4"),
                                  QStringLiteral("DESC_POSSUI_INSUMOS"), QStringLiteral("SITUACAO_ENCERRADO"),
                                  QStringLiteral("SITUACAO_INSUMOS"), QStringLiteral("SITUACAO_FECHAMENTO")});
    // Grouped by mother order, then by process. A mother row carries its own number as its
    // mother and its first order's process, so it sits in its own group beside its orders;
    // orders without a mother come first, under an empty "OP Mãe".
    shiftGroups_ = new fw::GroupingProxy(this);
    shiftGroups_->setDataSetModel(industrialModel_);
    shiftGroups_->setGroupFields({QStringLiteral("ID_TABELA_PCP_MAE"), QStringLiteral("PROCESSO")});
    fw::showGrouped(cxGrid2, shiftGroups_);
    cxGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The focused row: white on dark blue, over the row's own colours.
    QPalette focused = cxGrid2->palette();
    focused.setColor(QPalette::Highlight, QColor(10, 36, 106));
    focused.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid2->setPalette(focused);
    new fw::CursorSync(cxGrid2, DS_MainTable);
    // The index comes from the grouped view, where a heading row stands for no order, so a double
    // click on one is ignored.
    connect(cxGrid2, &QTreeView::doubleClicked, this, [this](const QModelIndex& index) {
        fw::guarded([&] {
            if (!shiftGroups_->isGroupRow(index) && B_Altera->isEnabled()) B_AlteraClick();
        });
    });
    il->addWidget(cxGrid2, 1);

    // "Produção por encomenda": its own lists come with production to order.
    TabProducaoEncomenda = new QWidget(PageControl1);
    TabProducaoEncomenda->setObjectName(QStringLiteral("TabProducaoEncomenda"));
    auto* el = new QVBoxLayout(TabProducaoEncomenda);
    auto* encomenda = new QLabel(TabProducaoEncomenda);
    encomenda->setObjectName(QStringLiteral("LB_Encomenda"));
    encomenda->setAlignment(Qt::AlignCenter);
    el->addWidget(encomenda);

    // The order of the pages fixes the tab numbers 0 to 3 that retranslateUi uses for the titles.
    // The signal is connected after the pages are added, because adding the first one already
    // makes it current and would fire it.
    for (QWidget* page : {TabGenerica, TabProgramada, TabIndustrializados, TabProducaoEncomenda})
        PageControl1->addTab(page, QString());
    connect(PageControl1, &QTabWidget::currentChanged, this, fw::guardedSlot([this] {
                // Sizing can't be left to a reload: a page of the same kind loads nothing, yet its
                // grid may still be waiting for its column widths.
                sizeVisibleGrids();
                PageControl1Change();
            }));
    Grid = cxGrid1;
    cxGridBandTV = cxGrid2;
}

// The three callbacks capture this and are plain members of MainTable rather than Qt connections,
// so the destructor has to clear them by hand. A handler added here needs a matching line there.
void TF_ProgramacaoOrdemProducao::installEvents() {
    MainTable.afterInsert = [this](db::DataSet&) { MainTableAfterInsert(); };
    MainTable.beforePost = [this](db::DataSet&) { MainTableBeforePost(); };
    MainTable.afterScroll = [this](db::DataSet&) { MainTableAfterScroll(); };
    connect(DS_MainTable, &fw::DataSource::stateChanged, this, fw::guardedSlot([this] { DS_MainTableStateChange(); }));
}

void TF_ProgramacaoOrdemProducao::retranslateUi() {
    TF_EntryGrid5::retranslateUi();
    // Leaves while the pages don't exist yet, since the widgets used below come from buildUi.
    if (!PageControl1) return;
    setWindowTitle(tr("Programação de Produção"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label1"))) l->setText(tr("Linha Produção"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label2"))) l->setText(tr("Data Base"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("Label3"))) l->setText(tr("Período"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("LB_Encomenda"))) l->setText(tr("Produção por encomenda"));
    b_copiar->setText(tr("C&opiar"));
    b_copiar->setToolTip(tr("Copiar uma O.P."));
    btnOPMae->setText(tr("N&ova OP Mãe"));
    btnOPMae->setToolTip(tr("Liberar a OP para a Produção"));
    B_Encerrar->setText(tr("Encerrar"));
    B_Encerrar->setToolTip(tr("Encerrar/Reativar Produção"));
    B_Insumos->setText(tr("Insumos"));
    B_Insumos->setToolTip(tr("Finalizar o Consumo de Insumos"));
    b_fechar->setToolTip(tr("Fechar Ordem de Produção"));
    AtualizaCaptionFechar();
    SpeedButton1->setText(tr("&Gerar Consumo"));
    btnLiberarOP->setToolTip(tr("Liberar a OP para a Produção"));
    // Gives the button its first caption. A caption already there is kept, because
    // MainTableAfterScroll chooses between releasing and undoing according to the order.
    if (btnLiberarOP->text().isEmpty()) btnLiberarOP->setText(tr("&Liberar OP"));
    Localiza1->setText(tr("&Localiza"));
    PageControl1->setTabText(0, tr("Genéricas"));
    PageControl1->setTabText(1, tr("Programadas"));
    PageControl1->setTabText(2, tr("Industrializados"));
    PageControl1->setTabText(3, tr("Produção por encomenda"));
    RadioButton1->setText(tr("Ativa"));
    RadioButton2->setText(tr("Concluída"));
    RadioButton3->setText(tr("Pausa"));
    b_SelecionarTodos->setText(tr("Selecionar Todos"));
    b_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    b_InverterSelecao->setText(tr("Inverter Seleção"));
    applyEncomendaTitles();
    if (F_ProgramacaoOrdemProducaoDetalhe)
        F_ProgramacaoOrdemProducaoDetalhe->setWindowTitle(tr("Detalhes Programação de Produção"));
    // A language switch relabels the columns; the list and its ticks stay as they are.
    if (MainTable.isActive()) applyColumnTitles();
}

// Hides the tab but keeps the page in the control, so the tab numbers used in retranslateUi stay
// valid.
void TF_ProgramacaoOrdemProducao::setPageVisible(QWidget* page, bool visible) {
    PageControl1->setTabVisible(PageControl1->indexOf(page), visible);
}

bool TF_ProgramacaoOrdemProducao::pageVisible(QWidget* page) const {
    return PageControl1->isTabVisible(PageControl1->indexOf(page));
}

// Gives 0 when no line is selected, as an invalid value converts to 0.
double TF_ProgramacaoOrdemProducao::selectedLine() const {
    return selectedLineValue(QStringLiteral("id_linha_producao")).toDouble();
}

// Reads from the current row of Q_Empresa, which is the selected line. A closed or empty query
// gives an invalid value that converts to 0 or an empty text, so the tests on line settings then
// come out as not set.
QVariant TF_ProgramacaoOrdemProducao::selectedLineValue(const QString& field) const {
    if (!Q_Empresa.isActive() || Q_Empresa.isEmpty() || Q_Empresa.recNo() < 0) return {};
    return Q_Empresa.fieldByName(field).value();
}

// The list has to be open, filled and on a row before the field can be read. False therefore also
// covers an empty list, so a caller that needs a real order has to test for that as well, as
// MainTableAfterScroll and B_PrintClick do.
bool TF_ProgramacaoOrdemProducao::isMotherRow() const {
    return MainTable.isActive() && !MainTable.isEmpty() && MainTable.recNo() >= 0 &&
           MainTable.fieldByName(QStringLiteral("TABELA_MAE")).asInteger() != 0;
}

// The query is closed before its parameter changes, so that open runs it again for the new
// company. The company is remembered so DBLookupComboBox1CloseUp can skip the reload for another
// line of the same one.
void TF_ProgramacaoOrdemProducao::reloadParametros(const QVariant& company) {
    Q_Parametros.close();
    Q_Parametros.params().set(QStringLiteral("CODIGO_EMPRESA"), company);
    Q_Parametros.open();
    parametrosCompany_ = company;
}

// Loads what depends on the user and the day: lines, parameters, shifts and dates. The lines come
// first, because the parameters need the company of the selected line and the list needs the
// line's number. The order list is loaded after all of these.
void TF_ProgramacaoOrdemProducao::FormShow() {
    TF_EntryGrid5::FormShow();
    alterou_tabela = false;
    Q_Empresa.close();
    Q_Empresa.open();
    Q_Empresa.first();
    v_estoque_on_line = host::GetConfigValue(host::SqlLiteral("estoque_on_line")).toInt() == 1;
    reloadParametros(selectedLineValue(QStringLiteral("codigo_empresa")));
    DBLookupComboBox1->clear();
    // Items are added in the row order of Q_Empresa, so an item's index is also its row.
    // DBLookupComboBox1CloseUp relies on this, so sorting or filtering the box would select the
    // wrong line.
    for (int r = 0; r < Q_Empresa.recordCount(); ++r)
        DBLookupComboBox1->addItem(Q_Empresa.valueAt(r, Q_Empresa.fieldIndex(QStringLiteral("descricao"))).toString(),
                                   Q_Empresa.valueAt(r, Q_Empresa.fieldIndex(QStringLiteral("id_linha_producao"))));
    DBLookupComboBox1->setCurrentIndex(Q_Empresa.isEmpty() ? -1 : 0);
    Q_Funcionario.close();
    Q_Funcionario.open();
    // Keeps the plant's shift numbers from the first column of the result. applyColumnTitles uses
    // them to hide columns, so they're read before the list is loaded below.
    shiftsOfPlant_.clear();
    const db::Result shiftRows = MainTable.connection()->query(scheduling::sql::plantShifts());
    for (int r = 0; r < shiftRows.rowCount(); ++r) shiftsOfPlant_ << shiftRows.value(r, 0).toInt();
    const bool generic = Q_Parametros.fieldByName(QStringLiteral("usa_ordem_producao_generica")).asInteger() == 1;
    {
        // The list is loaded below, once, for the page chosen here.
        const PageSwitch quiet(pageSwitching_);
        setPageVisible(TabGenerica, generic);
        PageControl1->setCurrentWidget(generic ? TabGenerica : TabProgramada);
    }
    // The server's date keeps a wrong clock on the workstation from moving the period. Setting the
    // editors by code emits no editingFinished, so the load stays with the call below.
    const QDate today = host::GetServerDateTime().date();
    cxDatePeriodo->setDate(today);
    edtDataInicio->setDate(today);
    edtDataFinal->setDate(today);
    B_LocalizaClick();
    AtualizaCaptionFechar();
    // B_LocalizaClick sets the period only for an industrialised line, so for other lines it's
    // filled in here.
    MainTable.params().set(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
    MainTable.params().set(QStringLiteral("DATA_FINAL"), edtDataFinal->date());
    if (selectedLineValue(QStringLiteral("tipo_processo")).toString() != QLatin1String("I")) b_fechar->hide();
    const bool theoretical = host::GetConfigValue(host::SqlLiteral("GERAR_CONSUMO_TEORICO")).toInt() == 1;
    SpeedButton1->setVisible(theoretical);
    SpeedButton1->setEnabled(theoretical && !NO_Update);
    AceitaMotivo = false;
    applyWriteRights();
}

// Takes rights away and never gives them back, so any step that enables one of these buttons has
// to be followed by this call.
void TF_ProgramacaoOrdemProducao::applyWriteRights() {
    // Copying and a new mother order insert orders; the theoretical consumption updates them.
    if (NO_Insert) {
        b_copiar->setEnabled(false);
        btnOPMae->setEnabled(false);
    }
    if (NO_Update) SpeedButton1->setEnabled(false);
}

// Two pages share the kind "P", so moving between them needs no reload. Any other page gives an
// empty kind, which PageControl1Change reads as a page that doesn't use this list.
QString TF_ProgramacaoOrdemProducao::listKindOf(const QWidget* page) const {
    if (page == TabGenerica) return QStringLiteral("G");
    if (page == TabProgramada || page == TabIndustrializados) return QStringLiteral("P");
    return {};
}

void TF_ProgramacaoOrdemProducao::PageControl1Change() {
    // A page shows the list it was loaded for: the generic orders and the programmed ones
    // are different lists, so a page of the other kind is refreshed when it becomes active
    // (a line chosen on one page would otherwise leave the other page's list stale).
    if (vAbrindoQuery || pageSwitching_ || !MainTable.isActive()) return;
    // With "G" loaded, a switch to TabProgramada gives "P" and reloads, while a switch to
    // TabProducaoEncomenda gives an empty kind and leaves the list alone.
    const QString kind = listKindOf(PageControl1->currentWidget());
    if (!kind.isEmpty() && kind != loadedListKind_) B_LocalizaClick();
}

// Q_Empresa is moved to the chosen row before anything else, because selectedLineValue reads the
// company, the process type and the line number from there. An index outside the query, such as -1
// for an empty box, changes nothing.
void TF_ProgramacaoOrdemProducao::DBLookupComboBox1CloseUp() {
    const int index = DBLookupComboBox1->currentIndex();
    if (index < 0 || index >= Q_Empresa.recordCount()) return;
    Q_Empresa.moveTo(index);
    // The parameters follow the company of the line being planned.
    const QVariant company = selectedLineValue(QStringLiteral("codigo_empresa"));
    if (company != parametrosCompany_) {
        reloadParametros(company);
        const bool generic = Q_Parametros.fieldByName(QStringLiteral("usa_ordem_producao_generica")).asInteger() == 1;
        const PageSwitch quiet(pageSwitching_);
        // TabGenerica is left before it's hidden, as Qt would otherwise choose the next page
        // itself. The switch is kept quiet so that the list is loaded once, by the call at the
        // end.
        if (!generic && PageControl1->currentWidget() == TabGenerica) PageControl1->setCurrentWidget(TabProgramada);
        setPageVisible(TabGenerica, generic);
    }
    B_LocalizaClick();
}

// Ids and captions describe the same selected orders, so they're emptied together.
void TF_ProgramacaoOrdemProducao::EsvaziaSelecao() {
    selecaoIds = {};
    selecaoCaptions = {};
}

// Reloads the list from the state of the screen: the radio buttons give the state, the page gives
// the kind, and the selected line gives its number and which dates apply. vAbrindoQuery stays set
// until the end, so the page changes made by applyTabRules don't call this method again through
// PageControl1Change.
void TF_ProgramacaoOrdemProducao::B_LocalizaClick() {
    TF_EntryGrid5::B_LocalizaClick();
    vAbrindoQuery = true;
    // The destructor resets the flag on every way out, also when opening the list throws.
    // Otherwise page changes and calendar selections would stay ignored from then on.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{vAbrindoQuery};
    MainTable.close();
    auto& p = MainTable.params();
    // "P" means the paused state here but the programmed kind in TIPO below. With neither of the
    // two buttons checked the state falls back to "A".
    p.set(QStringLiteral("SITUACAO"), RadioButton2->isChecked()   ? QStringLiteral("C")
                                      : RadioButton3->isChecked() ? QStringLiteral("P")
                                                                  : QStringLiteral("A"));
    // The page has to be visible as well as current, since it's hidden for companies that don't
    // use generic orders.
    const bool genericMode = PageControl1->currentWidget() == TabGenerica && pageVisible(TabGenerica);
    p.set(QStringLiteral("TIPO"), genericMode ? QStringLiteral("G") : QStringLiteral("P"));
    const bool industrial = selectedLineValue(QStringLiteral("tipo_processo")).toString() == QLatin1String("I");
    // A line uses either the base date or the period; the parameters of the other kind keep their
    // former values.
    if (!industrial) {
        p.set(QStringLiteral("DATA_BASE"), cxDatePeriodo->date());
    } else {
        p.set(QStringLiteral("DATA_INICIO"), edtDataInicio->date());
        p.set(QStringLiteral("DATA_FINAL"), edtDataFinal->date());
    }
    // A user without lines gets no orders rather than every line's.
    const QVariant line = selectedLineValue(QStringLiteral("id_linha_producao"));
    p.set(QStringLiteral("ID_LINHA_PRODUCAO"), line);
    MainTable.open();
    // Recorded after open, so a load that fails leaves the former kind in place for
    // PageControl1Change to compare with.
    loadedListKind_ = genericMode ? QStringLiteral("G") : QStringLiteral("P");
    ReposicionarCalendario();
    AtualizaCaptionFechar();
    applyTabRules();
    // Decided after applyTabRules, which may have moved to another page.
    btnLiberarOP->setVisible(PageControl1->currentWidget() == TabIndustrializados);
}

// Without a selected line the process type is empty and never equals "I", so the rules for a line
// that isn't industrialised apply. In both branches the page to be shown becomes visible and
// current before the other is hidden, so Qt doesn't have to pick a page by itself.
void TF_ProgramacaoOrdemProducao::applyTabRules() {
    setPageVisible(TabProducaoEncomenda, selectedLineValue(QStringLiteral("utiliza_producao_encomenda")).toInt() == 1);
    const bool industrial = selectedLineValue(QStringLiteral("tipo_processo")).toString() == QLatin1String("I");
    const bool onGeneric = PageControl1->currentWidget() == TabGenerica && pageVisible(TabGenerica);
    if (!industrial) {
        setPageVisible(TabProgramada, true);
        // A refresh started on "Genéricas" stays there: the planner has nothing to show for
        // orders without a programming date.
        if (!onGeneric) PageControl1->setCurrentWidget(TabProgramada);
        setPageVisible(TabIndustrializados, false);
        B_Encerrar->hide();
        B_Insumos->hide();
        b_fechar->hide();
        DBPlanner2->setActive(true);
    } else {
        setPageVisible(TabIndustrializados, true);
        if (!onGeneric) PageControl1->setCurrentWidget(TabIndustrializados);
        setPageVisible(TabProgramada, false);
        B_Encerrar->show();
        B_Insumos->show();
        b_fechar->show();
        DBPlanner2->setActive(false);
        // A mother row stands for no single order, so closing, consumption and release are off
        // while one is current.
        const bool order = !isMotherRow();
        for (QToolButton* b : {B_Insumos, B_Encerrar, b_fechar, btnLiberarOP}) b->setEnabled(order);
    }
}

// A new list may need other column widths, so both grids are queued again and a visible one is
// sized at once. The selection is dropped because its orders may no longer be in the list.
void TF_ProgramacaoOrdemProducao::MainTableAfterOpen() {
    TF_EntryGrid5::MainTableAfterOpen();
    applyColumnTitles();
    gridsToSize_ = {cxGrid1, cxGrid2};
    sizeVisibleGrids();
    EsvaziaSelecao();
}

// Titles, formats and visible columns of the grids; also after a language switch.
void TF_ProgramacaoOrdemProducao::applyColumnTitles() {
    // A field missing from the result is skipped, and an empty title or format leaves that
    // property as it was. "peso_medio", for example, gets a format and keeps its label.
    auto label = [this](const char* field, const QString& title, const QString& format = {}) {
        if (MainTable.fieldIndex(QLatin1String(field)) < 0) return;
        db::Field& f = MainTable.fieldByName(QLatin1String(field));
        if (!title.isEmpty()) f.displayLabel = title;
        if (!format.isEmpty()) f.displayFormat = format;
    };
    label("quantidade", tr("Quantidade"), QStringLiteral(",0"));
    label("peso_medio", {}, QStringLiteral(",0.000"));
    label("peso_total", {}, QStringLiteral(",0.000"));
    label("peso_liquido", {}, QStringLiteral(",0.000"));
    label("id_tabela_pcp", tr("O.P."));
    label("data_abertura", tr("Data Abertura"));
    label("descricao", tr("Descrição"));
    label("descricao_familia", tr("Família"));
    label("prioridade", tr("Prioridade"));
    label("descricao_origem", tr("Origem"));
    label("data_encerramento", tr("Data Fechamento"));
    // The industrialised orders' grid.
    label("selecionado", QStringLiteral(" "));  // the tick column has no title
    label("data_programacao", tr("Programação"), QStringLiteral("dd/mm/yyyy"));
    label("ativa_entrada", tr("Ent"));
    label("ativa_saida", tr("Saí"));
    label("situacao_tabela_pcp", tr("Situação"));
    label("turno1", tr("1o."));
    label("turno2", tr("2o."));
    label("turno3", tr("3o."));
    label("turno4", tr("4o."));
    label("desc_possui_insumos", tr("Insumos"));
    label("situacao_encerrado", tr("Encerrada"));
    label("situacao_insumos", tr("Insumos"));
    label("situacao_fechamento", tr("Fechada"));
    // Its groups' captions.
    label("id_tabela_pcp_mae", tr("OP Mãe"));
    label("processo", tr("Processo"));
    // The shift columns: only with production shifts on the line, and only the plant's shifts.
    const bool shifts = selectedLineValue(QStringLiteral("utiliza_turno_producao")).toInt() == 1;
    // A plant with shifts 1 and 2 shows TURNO1 and TURNO2 and hides the other two; a line that
    // doesn't use production shifts hides all four.
    for (int n = 1; n <= 4; ++n) {
        const int column = industrialModel_->columnOfField(QStringLiteral("TURNO%1").arg(n));
        cxGrid2->setColumnHidden(column, !shifts || !shiftsOfPlant_.contains(n));
    }
    // The state is already shown by the font colour of the row, so its own column stays out of
    // sight.
    cxGrid1->setColumnHidden(genericModel_->columnOfField(QStringLiteral("SITUACAO")), true);
    applyShiftBands();
}

// The sizing is queued because sizeVisibleGrids skips a grid that isn't visible yet. Qt drops the
// queued call if the screen is destroyed before it runs.
void TF_ProgramacaoOrdemProducao::showEvent(QShowEvent* event) {
    TF_EntryGrid5::showEvent(event);
    // The grids become visible after the window's own show.
    QMetaObject::invokeMethod(
        this, [this] { fw::guarded([this] { sizeVisibleGrids(); }); }, Qt::QueuedConnection);
}

void TF_ProgramacaoOrdemProducao::sizeVisibleGrids() {
    // Fitting columns measures rows; a grid out of sight waits until its page is shown,
    // and a visible one measures only the rows in view (a month of a busy line is a
    // thousand rows, on every refresh).
    for (auto it = gridsToSize_.begin(); it != gridsToSize_.end();) {
        QAbstractItemView* g = *it;
        if (!g->isVisible()) {
            ++it;
            continue;
        }
        fw::fitColumns(g, {.minWidth = 70, .maxWidth = 360});
        // erase returns the next entry, so the iterator is advanced by hand only for a skipped
        // grid. A sized grid leaves the queue until the next open puts it back, which keeps widths
        // set by the user when pages are switched.
        it = gridsToSize_.erase(it);
    }
}

// While orders are selected the release caption is left as it is. Otherwise it follows the current
// order: LIBERADO 0 offers releasing, any other value offers undoing it.
void TF_ProgramacaoOrdemProducao::MainTableAfterScroll() {
    if (selecaoIds.isEmpty() && MainTable.isActive() && MainTable.recNo() >= 0 && !MainTable.isEmpty())
        btnLiberarOP->setText(MainTable.fieldByName(QStringLiteral("LIBERADO")).asInteger() == 0
                                  ? tr("&Liberar OP")
                                  : tr("&Desfazer Liberação"));
    const bool order = MainTable.isActive() && !MainTable.isEmpty() && !isMotherRow();
    // The row alone decides here, so b_copiar comes on even for a user who may not insert; the
    // call to applyWriteRights below switches it off again and has to stay after this loop.
    for (QToolButton* b : {b_copiar, B_Print, B_Insumos, B_Encerrar, b_fechar, btnLiberarOP}) b->setEnabled(order);
    Imprime1->setEnabled(B_Print->isEnabled());
    applyWriteRights();
}

// The database turns the base date into the first month to show and some day numbers, and
// firstVisibleColumn turns those into the column to scroll to. It reads the date editor and not
// the list, so the editor has to hold the wanted date before B_LocalizaClick runs.
void TF_ProgramacaoOrdemProducao::ReposicionarCalendario() {
    const db::Result r = MainTable.connection()->query(scheduling::sql::calendarBase(),
                                                       {{QStringLiteral("data"), cxDatePeriodo->date()}});
    const int month = r.value(0, QStringLiteral("mes_inicial")).toInt();
    const int year = r.value(0, QStringLiteral("ano_inicial")).toInt();
    DBPlanner2->setMonthYear(month, year);
    DBPlanner2->setGridLeftCol(planner::firstVisibleColumn(
        r.value(0, QStringLiteral("ultimo_dia_mes_inicial")).toInt(), r.value(0, QStringLiteral("dia_atual")).toInt(),
        r.value(0, QStringLiteral("dia_semana_mes_inicial")).toInt()));
}

// Tests the button and the update right itself, so a call that doesn't come from the button
// follows the same rule.
void TF_ProgramacaoOrdemProducao::SpeedButton1Click() {
    if (!SpeedButton1->isEnabled() || NO_Update) return;
    if (!fw::Messages::yesNo(tr("Deseja gerar o Consumo Teórico?"), {}, this)) return;
    db::Connection& c = *MainTable.connection();
    // Works with the company of the selected line and the base date, not with the current order.
    c.exec(scheduling::sql::theoreticalConsumption(),
           {{QStringLiteral("P_CODIGO_EMPRESA"), selectedLineValue(QStringLiteral("codigo_empresa"))},
            {QStringLiteral("P_DATA_BASE"), cxDatePeriodo->date()}});
    // Commits before the message box, so that the transaction doesn't stay open until the user
    // closes it.
    if (c.inTransaction()) c.commit();
    fw::Messages::information(tr("Consumo Teórico gerado com sucesso!"), {}, this);
    B_LocalizaClick();
}

void TF_ProgramacaoOrdemProducao::B_PrintClick() {
    TF_EntryGrid5::B_PrintClick();
    // A mother row carries the mother's number in ID_TABELA_PCP, not that of an order, so no sheet
    // is opened for it.
    if (!MainTable.isActive() || MainTable.isEmpty() || isMotherRow()) return;
    scheduling::PreviewOrderSheet(this, *MainTable.connection(),
                                  MainTable.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat());
}

// Returns the same statement that the constructor gives MainTable, so a change to orderList
// reaches both.
QString TF_ProgramacaoOrdemProducao::mainTableSql() { return scheduling::sql::orderList(); }
