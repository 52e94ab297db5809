/*
 * Carries a browse screen from creation to close. The constructor builds the toolbar, the menu and
 * the dataset hooks; each show made by the program reads the rights and opens MainTable; its open,
 * post and delete events then bring the buttons back in line with the rows. Filter criteria live
 * in a memory table that is copied into the filter dialog and copied back only when the dialog
 * reports OK. A title click rewrites the ORDER BY of the query and reopens the dataset, so the
 * database does the sorting. The listing printer and the creation hook are shared by all screens
 * and do nothing until installed.
 */
#include "TF_EntryGrid5.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "EnterNavigation.h"
#include "Rights.h"
#include "TF_FiltroGlobal2.h"
#include "ToolButtons.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"

namespace {

// A static inside a function is built at its first use, so the setter works whenever it is called,
// even during the start-up of other static objects.
TF_EntryGrid5::ListingPrinter& listingPrinter() {
    static TF_EntryGrid5::ListingPrinter p;
    return p;
}
std::function<void()>& creationHook() {
    static std::function<void()> h;
    return h;
}

}  // namespace

void TF_EntryGrid5::setListingPrinter(ListingPrinter printer) { listingPrinter() = std::move(printer); }
void TF_EntryGrid5::setCreationHook(std::function<void()> hook) { creationHook() = std::move(hook); }

// The order of the fields matters: copyCriteria matches them by position, not by name. The dataset
// is closed first because its field definitions are about to be replaced.
void TF_EntryGrid5::defineCriteria(db::DataSet& criteria) {
    criteria.close();
    criteria.clearFieldDefs();
    criteria.addFieldDef(QStringLiteral("conector"), db::FieldType::Text, 2);
    criteria.addFieldDef(QStringLiteral("campo"), db::FieldType::Text, 30);
    criteria.addFieldDef(QStringLiteral("operador"), db::FieldType::Text, 15);
    criteria.addFieldDef(QStringLiteral("valor1"), db::FieldType::Text, 40);
    criteria.addFieldDef(QStringLiteral("valor2"), db::FieldType::Text, 40);
    criteria.setMemoryOnly(true);
}

void TF_EntryGrid5::copyCriteria(db::DataSet& from, db::DataSet& to) {
    // Closing and reopening the memory table empties it. This comes before the test of the source,
    // so an inactive source leaves the target open with no rows.
    to.close();
    to.open();
    if (!from.isActive()) return;
    // Settles a row still being edited, so that the loop reads finished rows.
    from.checkBrowseMode();
    // With 5 fields in one and 7 in the other, 5 are copied and the last 2 are ignored or left
    // unset.
    const int n = std::min(from.fieldCount(), to.fieldCount());
    for (int r = 0; r < from.recordCount(); ++r) {
        to.append();
        for (int f = 0; f < n; ++f) to.field(f).setValue(from.valueAt(r, f));
        to.post();
    }
    // The copied rows are a starting state, not changes waiting to be applied.
    to.commitUpdates();
    // The appends leave the last row current, so the cursor goes back to the top.
    to.first();
}

TF_EntryGrid5::TF_EntryGrid5(db::Connection* connection, QWidget* parent)
    : QWidget(parent),
      MainTable(connection, QStringLiteral("MainTable")),
      Q_Criterio_Filtro2(nullptr, QStringLiteral("Q_Criterio_Filtro2")) {
    // FormCreate: every browse screen turns the audit log on.
    if (creationHook()) creationHook()();
    setObjectName(QStringLiteral("F_EntryGrid5"));
    // Closing only hides the screen. The object stays usable and can be shown again, which is why
    // FormShow reopens what closeEvent closed.
    setAttribute(Qt::WA_DeleteOnClose, false);
    defineCriteria(Q_Criterio_Filtro2);
    // The main list is read again at every search, filter and line change: the session
    // keeps its statement prepared (one per filter and sort order it meets).
    MainTable.setPrepared(true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    Template_Panel1 = new QWidget(this);
    Template_Panel1->setObjectName(QStringLiteral("Template_Panel1"));
    auto* tp = new QVBoxLayout(Template_Panel1);
    tp->setContentsMargins(0, 0, 0, 0);
    const auto toolBar = fw::toolBarPanel(Template_Panel1);
    Panel_ToolBar = toolBar.panel;
    ToolBar1 = toolBar.toolBar;
    auto* bar = toolBar.bar;
    tp->addWidget(Panel_ToolBar);
    root->addWidget(Template_Panel1);

    B_Novo = fw::toolButton(ToolBar1, "B_Novo", QStyle::SP_FileIcon);
    B_Altera = fw::toolButton(ToolBar1, "B_Altera", QStyle::SP_FileDialogDetailedView);
    B_Exclui = fw::toolButton(ToolBar1, "B_Exclui", QStyle::SP_TrashIcon);
    B_Localiza = fw::toolButton(ToolBar1, "B_Localiza", QStyle::SP_FileDialogContentsView);
    B_Pesquisa_Principal = fw::toolButton(ToolBar1, "B_Pesquisa_Principal", QStyle::SP_FileDialogContentsView);
    // Starts hidden and gets no click connection here; a derived screen that shows it has to
    // connect it.
    B_Pesquisa_Principal->setVisible(false);
    B_Filtro = fw::toolButton(ToolBar1, "B_Filtro", QStyle::SP_FileDialogListView);
    B_Print = fw::toolButton(ToolBar1, "B_Print", QStyle::SP_DialogSaveButton);
    B_Sair = fw::toolButton(ToolBar1, "B_Sair", QStyle::SP_DialogCloseButton);
    for (QToolButton* b : {B_Novo, B_Altera, B_Exclui, B_Localiza, B_Pesquisa_Principal, B_Filtro, B_Print, B_Sair})
        bar->addWidget(b);
    bar->addStretch();

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    root->addWidget(ClientArea, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Each item only clicks its button, so menu, key and toolbar share one guarded handler. Adding
    // the action to the screen as well keeps its key working while the menu is closed.
    auto item = [this](const char* name, const QKeySequence& key, QToolButton* button) {
        QAction* a = PopupMenu1->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
        connect(a, &QAction::triggered, button, [button] { button->click(); });
        return a;
    };
    Novo1 = item("Novo1", QKeySequence(Qt::Key_Insert), B_Novo);
    Altera1 = item("Altera1", QKeySequence(Qt::ALT | Qt::Key_Return), B_Altera);
    Exclui1 = item("Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), B_Exclui);
    Filtro1 = item("Filtro1", QKeySequence(Qt::CTRL | Qt::Key_F), B_Filtro);
    Imprime1 = item("Imprime1", QKeySequence(Qt::CTRL | Qt::Key_P), B_Print);
    Sair1 = item("Sair1", QKeySequence(Qt::ALT | Qt::Key_F4), B_Sair);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { PopupMenu1->exec(QCursor::pos()); });

    // The lambdas call virtual methods, so a click reaches the derived screen's override without a
    // new connection.
    connect(B_Novo, &QToolButton::clicked, this, fw::guardedSlot([this] { B_NovoClick(); }));
    connect(B_Altera, &QToolButton::clicked, this, fw::guardedSlot([this] { B_AlteraClick(); }));
    connect(B_Exclui, &QToolButton::clicked, this, fw::guardedSlot([this] { B_ExcluiClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, fw::guardedSlot([this] { B_LocalizaClick(); }));
    connect(B_Filtro, &QToolButton::clicked, this, fw::guardedSlot([this] { B_FiltroClick(); }));
    connect(B_Print, &QToolButton::clicked, this, fw::guardedSlot([this] { B_PrintClick(); }));
    connect(B_Sair, &QToolButton::clicked, this, fw::guardedSlot([this] { B_SairClick(); }));

    DS_MainTable = new fw::DataSource(&MainTable, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    // A derived screen should override the MainTableAfter... methods instead of assigning these
    // hooks: a new assignment would replace the refresh of the buttons.
    MainTable.afterOpen = [this](db::DataSet&) { MainTableAfterOpen(); };
    MainTable.afterPost = [this](db::DataSet&) { MainTableAfterPost(); };
    MainTable.afterDelete = [this](db::DataSet&) { MainTableAfterDelete(); };
    resize(800, 500);
    retranslateUi();
}

TF_EntryGrid5::~TF_EntryGrid5() {
    // FormDestroy: the handlers must not reach a half-destroyed screen.
    MainTable.afterOpen = nullptr;
    MainTable.afterPost = nullptr;
    MainTable.afterDelete = nullptr;
    MainTable.afterClose = nullptr;
    // Members are destroyed before QWidget deletes its children, so MainTable goes while
    // DS_MainTable and the grids still exist; it is closed here, while they can still follow.
    MainTable.close();
}

void TF_EntryGrid5::retranslateUi() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Cria um novo registro"));
    B_Altera->setText(tr("&Altera"));
    B_Altera->setToolTip(tr("Altera o registro corrente"));
    B_Exclui->setText(tr("&Exclui"));
    B_Exclui->setToolTip(tr("Exclui o registro corrente"));
    B_Localiza->setText(tr("&Localiza"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Pesquisa_Principal->setText(tr("&Pesquisa"));
    B_Pesquisa_Principal->setToolTip(tr("Localiza um registro"));
    B_Filtro->setText(tr("&Filtro"));
    B_Filtro->setToolTip(tr("Filtra os dados"));
    B_Print->setText(tr("&Imprime"));
    B_Print->setToolTip(tr("Imprime relatório de conferência"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Altera1->setText(tr("&Altera"));
    Exclui1->setText(tr("&Exclui"));
    Filtro1->setText(tr("&Filtro"));
    Imprime1->setText(tr("&Imprime"));
    Sair1->setText(tr("&Sair"));
}

void TF_EntryGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

// Keeps at most one navigation object: switching on twice retains the first, and switching off
// when none exists does nothing.
void TF_EntryGrid5::setKeyPreview(bool on) {
    if (on && !enter_) enter_ = new fw::EnterNavigation(this, false);
    if (!on && enter_) {
        delete enter_;
        enter_ = nullptr;
    }
}

void TF_EntryGrid5::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance when a minimized window is
    // restored. They must not read the rights and open the table again.
    if (!event->spontaneous()) fw::guarded([this] { FormShow(); });
}

void TF_EntryGrid5::FormShow() {
    // Criteria still open from an earlier show are kept; only a close discards them.
    if (!Q_Criterio_Filtro2.isActive()) Q_Criterio_Filtro2.open();
    // Without a connection the flags keep the values they had.
    if (MainTable.connection()) {
        const fw::Rights r = fw::readRights(*MainTable.connection());
        NO_Insert = r.NO_Insert;
        NO_Update = r.NO_Update;
        NO_Delete = r.NO_Delete;
    }
    MainTable.open();
    // Does not rely on the afterOpen hook alone: the rights just read must reach the buttons even
    // if the table was already open.
    Ativa_Desativa_Botoes();
}

// Only the criteria are closed; MainTable stays open until the screen is destroyed.
void TF_EntryGrid5::closeEvent(QCloseEvent* event) {
    // The saved criteria live from show to close.
    Q_Criterio_Filtro2.close();
    QWidget::closeEvent(event);
}

void TF_EntryGrid5::Ativa_Desativa_Botoes() {
    B_Novo->setEnabled(!NO_Insert);
    // Needs an open table, a current row and at least one record; otherwise the handlers of
    // change, delete and print would have nothing to work on.
    const bool hasRecord = MainTable.isActive() && MainTable.recNo() >= 0 && !MainTable.isEmpty();
    // Buttons a screen hid stay as they are.
    if (!B_Altera->isHidden()) B_Altera->setEnabled(hasRecord);
    // isHidden() is true only for a button hidden on purpose. isVisible() would also be false
    // while the screen itself is not yet shown, and the button would then miss its update.
    // NO_Update plays no part here: a TF_DetailGrid5 editor locks itself for such a user.
    if (!B_Exclui->isHidden()) B_Exclui->setEnabled(hasRecord && !NO_Delete);
    if (!B_Print->isHidden()) B_Print->setEnabled(hasRecord);
    // The menu items copy the final state of their buttons, including buttons that were skipped
    // above. Filtro1 and Sair1 do not depend on a record and are left alone.
    Novo1->setEnabled(B_Novo->isEnabled());
    Altera1->setEnabled(B_Altera->isEnabled());
    Exclui1->setEnabled(B_Exclui->isEnabled());
    Imprime1->setEnabled(B_Print->isEnabled());
}

void TF_EntryGrid5::MainTableAfterOpen() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterPost() { Ativa_Desativa_Botoes(); }
void TF_EntryGrid5::MainTableAfterDelete() { Ativa_Desativa_Botoes(); }

// Does no searching of its own; an override calls it first, so that pending input is settled
// before the search starts.
void TF_EntryGrid5::B_LocalizaClick() {
    // Leaving the focused control completes its edit and runs its exit check.
    if (QWidget* f = focusWidget()) f->clearFocus();
}

void TF_EntryGrid5::B_FiltroClick() {
    // The unique_ptr destroys the dialog on return or on an exception, although the screen is its
    // parent; the QPointer F_FiltroGlobal2 then becomes null by itself.
    auto dialog = std::make_unique<TF_FiltroGlobal2>(this);
    F_FiltroGlobal2 = dialog.get();
    // Goes before Filtro so that the dialog opens with the criteria last accepted. A dialog left
    // without OK changes only its own copy.
    copyCriteria(Q_Criterio_Filtro2, dialog->Q_Criterio);
    dialog->Filtro(&MainTable);
    if (dialog->OK) copyCriteria(dialog->Q_Criterio, Q_Criterio_Filtro2);
}

QString TF_EntryGrid5::listingTitle() const { return tr("Listagem ") + windowTitle(); }

void TF_EntryGrid5::B_PrintClick() {
    // Takes the first grid that is set, in this order; with none set, or with no printer
    // installed, the click does nothing.
    QAbstractItemView* grid = Grid ? Grid.data() : cxGridTV ? cxGridTV.data() : cxGridBandTV.data();
    if (!grid || !listingPrinter()) return;
    listingPrinter()(this, grid, listingTitle());
}

void TF_EntryGrid5::B_SairClick() { close(); }

namespace {

// Makes a delimited SQL identifier, so names with spaces or reserved words can be used. Quotes
// inside are doubled: a"b becomes "a""b".
QString quoted(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

// The field of a grid column and its dataset, when the grid shows a DataSetModel.
std::pair<db::DataSet*, QString> fieldOf(QTableView* grid, int column) {
    // A null dataset is the one sign of failure, whether the grid is null, shows another kind of
    // model, has no dataset or the column maps to no field. Callers need to test only that
    // pointer.
    auto* model = grid ? qobject_cast<fw::DataSetModel*>(grid->model()) : nullptr;
    if (!model || !model->dataSet()) return {nullptr, {}};
    const int f = model->fieldOfColumn(column);
    if (f < 0) return {nullptr, {}};
    return {model->dataSet(), model->dataSet()->field(f).name()};
}

// Qt keeps override cursors on a stack, so each set needs exactly one restore. The destructor
// gives it on early returns and exceptions too; a copy would restore twice.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace

void TF_EntryGrid5::CliqueTitulo(QTableView* grid, int column) {
    WaitCursor wait;
    auto [ds, name] = fieldOf(grid, column);
    if (!ds) return;
    // Gives no direction, so SQL sorts ascending at every click. The new text takes effect only
    // when the dataset is opened again.
    ds->sql().setOrderBy(QStringLiteral("ORDER BY ") + quoted(name));
    ds->close();
    ds->open();
}

void TF_EntryGrid5::CliqueTituloCxGrid(QTableView* grid, int column) {
    WaitCursor wait;
    auto [ds, name] = fieldOf(grid, column);
    if (!ds) return;
    QHeaderView* h = grid->horizontalHeader();
    // The direction comes from the arrow in the header, not from the SQL. On column 2 with no
    // arrow yet, the first click gives ASC, the second DESC, the third ASC; a click on column 3
    // then starts with ASC again.
    const bool ascendingNow = h->isSortIndicatorShown() && h->sortIndicatorSection() == column &&
                              h->sortIndicatorOrder() == Qt::AscendingOrder;
    const QString direction = ascendingNow ? QStringLiteral("DESC") : QStringLiteral("ASC");
    ds->sql().setOrderBy(QStringLiteral("ORDER BY ") + quoted(name) + QLatin1Char(' ') + direction);
    ds->close();
    ds->open();
    // The arrow moves only after the reopening succeeded. If open() throws, the header keeps its
    // old arrow, and the next click computes its direction from that.
    h->setSortIndicatorShown(true);
    h->setSortIndicator(column, ascendingNow ? Qt::DescendingOrder : Qt::AscendingOrder);
}
