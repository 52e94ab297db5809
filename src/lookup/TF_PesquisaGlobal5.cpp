/*
 * Builds and runs a modal search dialog over one reusable query. Open() hands the statement to
 * prepare(), which wraps and opens it and fills the controls, then blocks in exec() and reads the
 * result from the query's current row before the query is closed. While the dialog is up, searches
 * and title clicks edit the same wrapped statement and reopen it, and each opening rebuilds the
 * grid columns through the afterOpen callback. Keys, menus and double clicks are routed through
 * the buttons, so a disabled button blocks its shortcuts too.
 */
#include "TF_PesquisaGlobal5.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"

namespace {

// The hourglass for the length of a statement, put back also when it throws.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time when it is destroyed.
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// Compares the whole name without regard to case: "rowid" matches, "ROWID2" does not.
bool isRowId(const QString& name) { return name.compare(QLatin1String("ROWID"), Qt::CaseInsensitive) == 0; }

QToolButton* toolButton(QWidget* parent, const char* name, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    b->setIcon(parent->style()->standardIcon(icon));
    b->setMinimumSize(70, 26);
    // Reached with Tab but not by a mouse click, so clicking a button leaves the focus in the
    // search word or the grid.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

}  // namespace

// The provider is only stored here and first called in prepare(), so building the dialog needs no
// database connection.
TF_PesquisaGlobal5::TF_PesquisaGlobal5(ConnectionProvider connection, QWidget* parent)
    : QDialog(parent), Query(nullptr, QStringLiteral("Query")), connection_(std::move(connection)) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5"));
    resize(540, 438);
    Query.setMemoryOnly(true);  // a lookup never writes

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(6, 6, 6, 6);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QGridLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    Label1 = new QLabel(Panel1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(Panel1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(Panel1);
    Label3->setObjectName(QStringLiteral("Label3"));
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox2 = new QComboBox(Panel1);
    ComboBox2->setObjectName(QStringLiteral("ComboBox2"));
    // The order of this list carries meaning: B_LocalizaClick passes the index plus 1 to Predicado
    // as the operator number, and prepare() maps DefaultOperator the same way back.
    ComboBox2->addItems(lookup::searchOperators());
    Word_Search = new QLineEdit(Panel1);
    Word_Search->setObjectName(QStringLiteral("Word_Search"));
    // The Alt letters in the label texts work only through a buddy: Alt+A on "C&ampo" moves the
    // focus to ComboBox1.
    Label1->setBuddy(ComboBox1);
    Label2->setBuddy(ComboBox2);
    Label3->setBuddy(Word_Search);
    // The three radio buttons exclude each other because they share the parent Panel1; giving one
    // another parent would let two be checked at once.
    RadioMaiuscula = new QRadioButton(Panel1);
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->setChecked(true);
    RadioMinuscula = new QRadioButton(Panel1);
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico = new QRadioButton(Panel1);
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* cases = new QHBoxLayout;
    cases->addWidget(RadioMaiuscula);
    cases->addWidget(RadioMinuscula);
    cases->addWidget(RadioIdentico);
    cases->addStretch();
    panel->addWidget(Label1, 0, 0);
    panel->addWidget(Label2, 0, 1);
    panel->addWidget(ComboBox1, 1, 0);
    panel->addWidget(ComboBox2, 1, 1);
    panel->addWidget(Label3, 2, 0, 1, 2);
    panel->addWidget(Word_Search, 3, 0, 1, 2);
    panel->addLayout(cases, 4, 0, 1, 2);
    panel->setColumnStretch(0, 3);
    panel->setColumnStretch(1, 2);
    root->addWidget(Panel1);

    DBGrid1 = new QTableView(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setAlternatingRowColors(true);
    // Tab leaves the grid for the next control instead of walking through its cells.
    DBGrid1->setTabKeyNavigation(false);
    DBGrid1->verticalHeader()->setVisible(false);
    DBGrid1->verticalHeader()->setDefaultSectionSize(DBGrid1->fontMetrics().height() + 6);
    // sectionClicked, which drives the re-sort, is emitted only for clickable sections.
    DBGrid1->horizontalHeader()->setSectionsClickable(true);
    DBGrid1->horizontalHeader()->setHighlightSections(false);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    root->addWidget(DBGrid1, 1);

    DS_Query = new fw::DataSource(&Query, this);
    DS_Query->setObjectName(QStringLiteral("DS_Query"));
    DS_Query->setAutoEdit(false);
    model_ = new fw::DataSetModel(DS_Query, this);
    model_->setReadOnly(true);
    DBGrid1->setModel(model_);
    // The result is read from the query's own row, not from the grid, so the grid's current row
    // and the query's cursor have to agree. setModel() gives the view a new selection model, hence
    // this comes after it.
    new fw::CursorSync(DBGrid1, DS_Query);

    ToolBar2 = new QWidget(this);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    auto* bar = new QHBoxLayout(ToolBar2);
    bar->setContentsMargins(0, 0, 0, 0);
    B_OK = toolButton(ToolBar2, "B_OK", QStyle::SP_DialogOkButton);
    B_Cancela = toolButton(ToolBar2, "B_Cancela", QStyle::SP_DialogCancelButton);
    B_Localiza = toolButton(ToolBar2, "B_Localiza", QStyle::SP_FileDialogContentsView);
    B_Tabela = toolButton(ToolBar2, "B_Tabela", QStyle::SP_FileDialogDetailedView);
    B_Tabela->setVisible(false);
    B_Localiza->setEnabled(false);
    bar->addWidget(B_Localiza);
    bar->addWidget(B_Tabela);
    bar->addStretch();
    bar->addWidget(B_OK);
    bar->addWidget(B_Cancela);
    root->addWidget(ToolBar2);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Pesquisar1 = PopupMenu1->addAction(QString());
    Pesquisar1->setObjectName(QStringLiteral("Pesquisar1"));
    Pesquisar1->setShortcut(Qt::Key_F3);
    Pesquisar1->setShortcutContext(Qt::WindowShortcut);
    // An action that sits only in a context menu does not fire its shortcut. Adding it to the
    // dialog makes F3 work wherever the focus is in the window.
    addAction(Pesquisar1);
    OK1 = PopupMenu1->addAction(QString());
    OK1->setObjectName(QStringLiteral("OK1"));
    // Qt treats the main Return key and the keypad Enter as different keys, so both are listed.
    OK1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    OK1->setShortcutContext(Qt::WidgetShortcut);  // Enter in the grid; the search word has its own
    DBGrid1->addAction(OK1);
    Cancela1 = PopupMenu1->addAction(QString());
    Cancela1->setObjectName(QStringLiteral("Cancela1"));
    Cancela1->setShortcut(Qt::Key_Escape);
    Cancela1->setShortcutContext(Qt::WindowShortcut);
    addAction(Cancela1);

    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Localizar1 = PopupMenu2->addAction(QString());
    Localizar1->setObjectName(QStringLiteral("Localizar1"));
    Localizar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // Localizar1 and OK1 use the same keys. Limiting each to its own widget keeps them apart; with
    // a window-wide context Enter would be ambiguous and trigger neither.
    Localizar1->setShortcutContext(Qt::WidgetShortcut);
    Word_Search->addAction(Localizar1);

    setContextMenuPolicy(Qt::CustomContextMenu);
    DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    Word_Search->setContextMenuPolicy(Qt::CustomContextMenu);
    // The position in the signal is relative to the widget that sent it, while exec() needs a
    // screen position, so the mouse position is used instead.
    auto popup1 = [this](const QPoint&) { PopupMenu1->exec(QCursor::pos()); };
    connect(this, &QWidget::customContextMenuRequested, this, popup1);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, popup1);
    connect(Word_Search, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { PopupMenu2->exec(QCursor::pos()); });

    // Handlers can throw, as B_LocalizaClick does for an unknown column, and Qt does not support
    // exceptions passing through its signal delivery, so every connection here goes through the
    // guard.
    connect(B_OK, &QToolButton::clicked, this, fw::guardedSlot([this] { B_OKClick(); }));
    connect(B_Cancela, &QToolButton::clicked, this, fw::guardedSlot([this] { B_CancelaClick(); }));
    connect(B_Localiza, &QToolButton::clicked, this, fw::guardedSlot([this] { B_LocalizaClick(); }));
    connect(Pesquisar1, &QAction::triggered, this, fw::guardedSlot([this] { Pesquisar1Click(); }));
    connect(OK1, &QAction::triggered, this, fw::guardedSlot([this] { OK1Click(); }));
    connect(Cancela1, &QAction::triggered, this, fw::guardedSlot([this] { Cancela1Click(); }));
    connect(Localizar1, &QAction::triggered, this, fw::guardedSlot([this] { Localizar1Click(); }));
    connect(Word_Search, &QLineEdit::textChanged, this, fw::guardedSlot([this] { Word_SearchChange(); }));
    connect(DBGrid1, &QTableView::doubleClicked, this, fw::guardedSlot([this] { DBGrid1DblClick(); }));
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int section) { fw::guarded([this, section] { DBGrid1TitleClick(section); }); });

    // Set once the model and the grid exist, because QueryAfterOpen uses both. It runs for
    // searches and re-sorts as well as for the first opening.
    Query.afterOpen = [this](db::DataSet&) { QueryAfterOpen(); };
    setTabOrder(ComboBox1, ComboBox2);
    setTabOrder(ComboBox2, Word_Search);
    setTabOrder(Word_Search, RadioMaiuscula);
    setTabOrder(RadioMaiuscula, DBGrid1);
    retranslateUi();
}

// The callback holds this dialog's pointer, so it is dropped before the members are torn down.
TF_PesquisaGlobal5::~TF_PesquisaGlobal5() { Query.afterOpen = nullptr; }

// Called by the constructor and again on a language change, so it may only set texts. Two visible
// controls sharing an Alt letter would make that key merely move between them.
void TF_PesquisaGlobal5::retranslateUi() {
    setWindowTitle(tr("Pesquisa "));
    Label1->setText(tr("C&ampo"));  // Alt+C is Cancela
    Label2->setText(tr("O&perador"));
    Label3->setText(tr("T&exto a localizar"));  // Alt+T is "Selecionar &Tudo"
    RadioMaiuscula->setText(tr("&Maiúsculas"));
    RadioMinuscula->setText(tr("Mi&núsculas"));
    RadioIdentico->setText(tr("&Idêntico"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    B_Localiza->setText(tr("&Localizar"));
    B_Localiza->setToolTip(tr("Localiza um registro"));
    B_Tabela->setText(tr("&Tabela"));
    Pesquisar1->setText(tr("&Localizar"));
    OK1->setText(tr("OK"));
    Cancela1->setText(tr("Cancela"));
    Localizar1->setText(tr("Localizar"));
}

void TF_PesquisaGlobal5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

bool TF_PesquisaGlobal5::eventFilter(QObject* watched, QEvent* event) { return QDialog::eventFilter(watched, event); }

// Everything that can fail for want of a connection, for a reserved name or in the statement comes
// before the controls are changed. The caller must close the query afterwards, also when this
// throws; both Open() methods do so with a local Closer.
void TF_PesquisaGlobal5::prepare(const QString& SQL, const db::Params& params, int DefaultField, int DefaultOperator,
                                 bool wordSearch, const QString& OrderField) {
    Query.close();
    // The provider may be empty or return null; the module's own returns null until its data
    // module exists.
    db::Connection* conn = connection_ ? connection_() : nullptr;
    if (!conn) throw std::runtime_error("Pesquisa sem conexão com o banco de dados");
    // The search word has a name of its own; a caller's parameter of that name would be overwritten.
    if (params.contains(lookup::searchParam()))
        throw std::invalid_argument("Parâmetro reservado à palavra de pesquisa: " +
                                    lookup::searchParam().toStdString());
    Query.setConnection(conn);
    // Replaces the whole set, so nothing bound for an earlier call remains; a search later adds
    // its word to this set.
    Query.params() = params;
    // The wrapped text is what setSearchCondition and setOrder edit later, so they must work on
    // this form and not on the caller's bare SELECT.
    Query.setSql(lookup::wrapSelect(SQL, OrderField));
    Query.open();

    wordSearch_ = wordSearch;
    B_Localiza->setVisible(wordSearch);
    Panel1->setVisible(wordSearch);
    Pesquisar1->setEnabled(wordSearch);
    Word_Search->clear();
    // Called directly because clear() on an already empty field emits no textChanged, and the
    // button state must be right either way.
    Word_SearchChange();
    if (wordSearch) {
        ComboBox1->clear();
        for (int i = 0; i < Query.fieldCount(); ++i) ComboBox1->addItem(Query.field(i).name());
        // DefaultField counts from 1 over all fields, ROWID included, so it is applied before
        // ROWID is removed. With ROWID, id, descricao and DefaultField 3, index 2 is descricao;
        // removing ROWID moves it to index 1, still selected.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        for (int i = 0; i < ComboBox1->count(); ++i) {
            if (isRowId(ComboBox1->itemText(i))) {
                ComboBox1->removeItem(i);
                break;
            }
        }
        // A DefaultField outside the list leaves nothing selected, and a search needs a column, so
        // the first one is taken.
        if (ComboBox1->currentIndex() < 0 && ComboBox1->count() > 0) ComboBox1->setCurrentIndex(0);
        // The operator also counts from 1: 3 selects index 2, while 0 or a number past the end
        // falls back to the first operator.
        ComboBox2->setCurrentIndex(DefaultOperator >= 1 && DefaultOperator <= ComboBox2->count() ? DefaultOperator - 1
                                                                                                 : 0);
    }
    // Starting on the first row lets OK return it without any further move; an empty list has no
    // current row and OK then yields an invalid QVariant.
    if (Query.recordCount() > 0) DBGrid1->setCurrentIndex(model_->index(0, 0));
}

// A column out of range gives the same invalid QVariant as a missing row: a ResultField of 0
// arrives here as -1.
QVariant TF_PesquisaGlobal5::currentValue(int column) const {
    if (!Query.isActive() || Query.recNo() < 0 || column < 0 || column >= Query.fieldCount()) return {};
    return Query.field(column).value();
}

void TF_PesquisaGlobal5::closeQuery() {
    Query.close();
    Query.params().clear();
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator,
                                  pgStyle Style, const QString& OrderField) {
    return Open(SQL, db::Params(), ResultField, DefaultField, DefaultOperator, Style, OrderField);
}

QVariant TF_PesquisaGlobal5::Open(const QString& SQL, const db::Params& params, int ResultField, int DefaultField,
                                  int DefaultOperator, pgStyle Style, const QString& OrderField) {
    // Runs on every way out, cancel and exceptions included. On OK the return value is computed
    // first, while the query is still open.
    struct Closer {
        TF_PesquisaGlobal5* d;
        ~Closer() { d->closeQuery(); }
    } closer{this};
    prepare(SQL, params, DefaultField, DefaultOperator, Style == pgWordSearch, OrderField);
    if (exec() != QDialog::Accepted) return {};
    return currentValue(ResultField - 1);
}

// ROWID is left out of the grid but stays a field of the query, so grid columns and field numbers
// can differ. With ROWID, id, descricao, grid column 1 is field 2.
void TF_PesquisaGlobal5::QueryAfterOpen() {
    QStringList shown;
    for (int i = 0; i < Query.fieldCount(); ++i) {
        db::Field& f = Query.field(i);
        if (isRowId(f.name())) {
            f.visible = false;
            continue;
        }
        shown << f.name();
    }
    model_->setColumns(shown);
    DBGrid1->resizeColumnsToContents();
    // Caps wide columns at 260 pixels: 400 becomes 260, 120 stays. The last column still stretches
    // to fill the grid.
    for (int c = 0; c < model_->columnCount(); ++c) DBGrid1->setColumnWidth(c, std::min(DBGrid1->columnWidth(c), 260));
}

void TF_PesquisaGlobal5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// With a search panel the user starts typing the word; without one the grid gets the focus, so
// Enter chooses the row at once.
void TF_PesquisaGlobal5::FormShow() {
    if (wordSearch_) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        Word_Search->selectAll();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
}

void TF_PesquisaGlobal5::B_OKClick() { accept(); }
void TF_PesquisaGlobal5::B_CancelaClick() { reject(); }
// Double click, Enter in the grid and a search with one hit all end in B_OK, so accepting has a
// single path.
void TF_PesquisaGlobal5::DBGrid1DblClick() { B_OK->click(); }
void TF_PesquisaGlobal5::OK1Click() { B_OK->click(); }
void TF_PesquisaGlobal5::Cancela1Click() { B_Cancela->click(); }
// click() does nothing on a disabled button, so F3 with an empty word starts no search.
void TF_PesquisaGlobal5::Pesquisar1Click() { B_Localiza->click(); }

void TF_PesquisaGlobal5::Localizar1Click() {
    B_Localiza->click();
    // A search with one hit has already accepted and hidden the dialog, so the focus is moved only
    // while it is still open. From the grid, a second Enter then chooses the row.
    if (isVisible()) DBGrid1->setFocus(Qt::OtherFocusReason);
}

// Only a truly empty text disables the search; a single space enables it.
void TF_PesquisaGlobal5::Word_SearchChange() { B_Localiza->setEnabled(!Word_Search->text().isEmpty()); }

void TF_PesquisaGlobal5::B_LocalizaClick() {
    int found = 0;
    {
        // The block ends the hourglass before the result is acted on, since a single hit closes
        // the dialog.
        WaitCursor wait;
        const QString column = ComboBox1->currentText();
        const db::Field* field = Query.findField(column);
        if (!field) throw std::runtime_error("Coluna de pesquisa desconhecida");
        const lookup::CaseMode mode = RadioMaiuscula->isChecked()   ? lookup::CaseMode::Upper
                                      : RadioMinuscula->isChecked() ? lookup::CaseMode::Lower
                                                                    : lookup::CaseMode::AsTyped;
        const lookup::SearchCondition cond =
            lookup::Predicado(ComboBox2->currentIndex() + 1, field->name(), field->type(), mode, Word_Search->text());
        // Called after the column check and before the statement changes, so an unknown column
        // leaves the subclass's state and the current list as they were.
        beforeSearch();
        // The statement receives only the condition line; the word itself travels as a bound
        // parameter under the reserved name.
        lookup::setSearchCondition(Query.sql(), cond.line);
        Query.params().set(lookup::searchParam(), cond.value);
        // Same text with another word: a plain open() would keep the old rows.
        Query.close();
        Query.open();
        found = Query.recordCount();
    }
    // With no hit neither branch runs: the dialog stays open on an empty list and the user can try
    // another word.
    if (found == 1) {
        searchFoundOne();
    } else if (found > 1) {
        Query.first();
        DBGrid1->setCurrentIndex(model_->index(0, 0));
    }
}

// Virtual so that a subclass can note that the search made the choice before the dialog closes.
void TF_PesquisaGlobal5::searchFoundOne() { B_OK->click(); }

void TF_PesquisaGlobal5::DBGrid1TitleClick(int column) {
    // Translates the clicked grid column to its field number, which differs when a ROWID field is
    // hidden; a negative result means there is no field to sort by.
    const int f = model_->fieldOfColumn(column);
    if (f < 0) return;
    WaitCursor wait;
    lookup::setOrder(Query.sql(), Query.field(f).name());
    // The parameters are not touched, so the caller's values and any search word are bound again
    // on reopening. The cursor goes to the first row of the new order instead of following the
    // earlier record.
    Query.close();
    Query.open();
    if (Query.recordCount() > 0) DBGrid1->setCurrentIndex(model_->index(0, 0));
}

TF_PesquisaGlobal::TF_PesquisaGlobal(ConnectionProvider connection, QWidget* parent)
    : TF_PesquisaGlobal5(std::move(connection), parent) {
    // The base constructor has already set its own object name, so this later call is the one that
    // holds; nothing else differs from the base dialog.
    setObjectName(QStringLiteral("F_PesquisaGlobal"));
}

TF_PesquisaGlobal2::TF_PesquisaGlobal2(ConnectionProvider connection, QWidget* parent)
    : TF_PesquisaGlobal5(std::move(connection), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal2"));
}

TF_PesquisaGlobal5Report::TF_PesquisaGlobal5Report(ConnectionProvider connection, QWidget* parent)
    : TF_PesquisaGlobal5(std::move(connection), parent) {
    setObjectName(QStringLiteral("F_PesquisaGlobal5Report"));
}
