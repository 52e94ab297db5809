/*
 * Runs a modal dialog that edits a list of filter rows held in Q_Criterio and turns them into
 * conditions on a caller's query. The input widgets are bound to the fields of the current row,
 * and a change of row or operator decides which value edits accept typing. Filtro() loads the
 * caller's columns and parameters, runs the dialog and, on acceptance, hands over to
 * aplicaCriterios(), which builds the new statement and tries it on QryTeste before it touches the
 * caller's dataset. OK turns true as the last step of that path, so a filter cancelled or refused
 * within Filtro() leaves it false.
 */
#include "TF_FiltroGlobal2.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "EnterNavigation.h"
#include "FilterSql.h"
#include "TF_EntryGrid5.h"
#include "ToolButtons.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"
#include "framework/data/GridFit.h"

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : QDialog(parent),
      Q_Criterio(nullptr, QStringLiteral("Q_Criterio")),
      QryTeste(nullptr, QStringLiteral("QryTeste")) {
    setObjectName(QStringLiteral("F_FiltroGlobal2"));
    resize(602, 309);
    // The fields must be defined and the dataset opened before the binders and the "operador"
    // handler below look them up by name.
    TF_EntryGrid5::defineCriteria(Q_Criterio);
    Q_Criterio.open();
    DS_Criterio = new fw::DataSource(&Q_Criterio, this);

    auto* root = new QVBoxLayout(this);
    auto* bar = new QHBoxLayout;
    B_OK = fw::toolButton(this, "B_OK", QStyle::SP_DialogOkButton);
    B_Cancela = fw::toolButton(this, "B_Cancela", QStyle::SP_DialogCancelButton);
    B_OK->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    B_Cancela->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Label5 = new QLabel(this);
    Label5->setObjectName(QStringLiteral("Label5"));
    QFont f = Label5->font();
    f.setBold(true);
    Label5->setFont(f);
    bar->addWidget(Label5);
    bar->addStretch();
    bar->addWidget(B_OK);
    bar->addWidget(B_Cancela);
    root->addLayout(bar);

    DBCtrlGrid1 = new QTableView(this);
    DBCtrlGrid1->setObjectName(QStringLiteral("DBCtrlGrid1"));
    model_ = new fw::DataSetModel(DS_Criterio, this);
    model_->setReadOnly(true);
    DBCtrlGrid1->setModel(model_);
    DBCtrlGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBCtrlGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBCtrlGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBCtrlGrid1->verticalHeader()->setVisible(false);
    DBCtrlGrid1->horizontalHeader()->setStretchLastSection(true);
    // Tab moves on to the next control instead of walking through the cells.
    DBCtrlGrid1->setTabKeyNavigation(false);
    fw::fitColumnsWhenShown(DBCtrlGrid1);
    // Eight rows stay visible: with a font height of 16 a row is 22 high, so the minimum is 8 * 22
    // = 176 plus the header's height and 4 spare pixels.
    const int rowHeight = DBCtrlGrid1->fontMetrics().height() + 6;
    DBCtrlGrid1->verticalHeader()->setDefaultSectionSize(rowHeight);
    DBCtrlGrid1->setMinimumHeight(rowHeight * 8 + DBCtrlGrid1->horizontalHeader()->sizeHint().height() + 4);
    new fw::CursorSync(DBCtrlGrid1, DS_Criterio);
    root->addWidget(DBCtrlGrid1, 1);

    // The editing row of the current criterion.
    auto* edit = new QGridLayout;
    Label4 = new QLabel(this);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    DBComboBox3 = new QComboBox(this);
    DBComboBox3->setObjectName(QStringLiteral("DBComboBox3"));
    // Data values, not captions, hence no tr(): Q_CriterioAfterInsert() writes the same literal
    // "E" into "conector".
    DBComboBox3->addItems({QStringLiteral("E"), QStringLiteral("OU")});
    DBComboBox1 = new QComboBox(this);
    DBComboBox1->setObjectName(QStringLiteral("DBComboBox1"));
    DBComboBox2 = new QComboBox(this);
    DBComboBox2->setObjectName(QStringLiteral("DBComboBox2"));
    DBComboBox2->addItems(fw::filterOperators());
    DBEdit1 = new QLineEdit(this);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    DBEdit1->setMaxLength(40);
    DBEdit2 = new QLineEdit(this);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    DBEdit2->setMaxLength(40);
    Label4->setBuddy(DBComboBox3);
    Label1->setBuddy(DBComboBox1);
    Label2->setBuddy(DBComboBox2);
    Label3->setBuddy(DBEdit1);
    DBNavigator1 = new QWidget(this);
    DBNavigator1->setObjectName(QStringLiteral("DBNavigator1"));
    auto* nav = new QHBoxLayout(DBNavigator1);
    nav->setContentsMargins(0, 0, 0, 0);
    DBNavigator1Insert = new QToolButton(DBNavigator1);
    DBNavigator1Insert->setObjectName(QStringLiteral("DBNavigator1Insert"));
    DBNavigator1Insert->setText(QStringLiteral("+"));
    DBNavigator1Delete = new QToolButton(DBNavigator1);
    DBNavigator1Delete->setObjectName(QStringLiteral("DBNavigator1Delete"));
    DBNavigator1Delete->setText(QStringLiteral("\u2212"));
    nav->addWidget(DBNavigator1Insert);
    nav->addWidget(DBNavigator1Delete);
    edit->addWidget(Label4, 0, 0);
    edit->addWidget(Label1, 0, 1);
    edit->addWidget(Label2, 0, 2);
    // One caption spans both value edits, since "valor1" and "valor2" are the two ends of a single
    // condition.
    edit->addWidget(Label3, 0, 3, 1, 2);
    edit->addWidget(DBComboBox3, 1, 0);
    edit->addWidget(DBComboBox1, 1, 1);
    edit->addWidget(DBComboBox2, 1, 2);
    edit->addWidget(DBEdit1, 1, 3);
    edit->addWidget(DBEdit2, 1, 4);
    edit->addWidget(DBNavigator1, 1, 5);
    // Spare width is shared 3:2:2:2 among column, operator and the two values, so 90 extra pixels
    // go out as 30, 20, 20 and 20. The connector and the navigator get no share.
    edit->setColumnStretch(1, 3);
    edit->setColumnStretch(2, 2);
    edit->setColumnStretch(3, 2);
    edit->setColumnStretch(4, 2);
    root->addLayout(edit);

    new fw::ComboBinder(DBComboBox3, DS_Criterio, QStringLiteral("conector"));
    new fw::ComboBinder(DBComboBox1, DS_Criterio, QStringLiteral("campo"));
    new fw::ComboBinder(DBComboBox2, DS_Criterio, QStringLiteral("operador"));
    new fw::LineEditBinder(DBEdit1, DS_Criterio, QStringLiteral("valor1"));
    new fw::LineEditBinder(DBEdit2, DS_Criterio, QStringLiteral("valor2"));
    new fw::EnterNavigation(this, false);

    // These handlers capture this and use the widgets, so they are set once the widgets exist and
    // are taken off again in the destructor.
    Q_Criterio.afterInsert = [this](db::DataSet&) { Q_CriterioAfterInsert(); };
    Q_Criterio.afterScroll = [this](db::DataSet&) { updateValueEdits(); };
    Q_Criterio.fieldByName(QStringLiteral("operador")).onChange = [this](db::Field&) { DBComboBox2Change(); };

    connect(B_OK, &QToolButton::clicked, this, fw::guardedSlot([this] { B_OK1Click(); }));
    connect(B_Cancela, &QToolButton::clicked, this, fw::guardedSlot([this] { B_Cancela1Click(); }));
    InsereCriterio = new QAction(this);
    InsereCriterio->setObjectName(QStringLiteral("InsereCriterio"));
    InsereCriterio->setShortcut(Qt::Key_Insert);
    InsereCriterio->setShortcutContext(Qt::WindowShortcut);
    addAction(InsereCriterio);
    ExcluiCriterio = new QAction(this);
    ExcluiCriterio->setObjectName(QStringLiteral("ExcluiCriterio"));
    ExcluiCriterio->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    ExcluiCriterio->setShortcutContext(Qt::WindowShortcut);
    addAction(ExcluiCriterio);
    connect(DBNavigator1Insert, &QToolButton::clicked, this, fw::guardedSlot([this] { insertCriterion(); }));
    connect(InsereCriterio, &QAction::triggered, this, fw::guardedSlot([this] { insertCriterion(); }));
    connect(DBNavigator1Delete, &QToolButton::clicked, this, fw::guardedSlot([this] { deleteCriterion(); }));
    connect(ExcluiCriterio, &QAction::triggered, this, fw::guardedSlot([this] { deleteCriterion(); }));
    // Refreshes the edits on the data source's own signal too, next to the dataset's afterScroll
    // handler; updateValueEdits() only derives widget state from the row, so running it twice does
    // no harm.
    connect(DS_Criterio, &fw::DataSource::recordChanged, this, [this] { updateValueEdits(); });
    // Comes last because it sets texts on the labels, buttons, actions and fields created above.
    retranslateUi();
}

// Q_Criterio is destroyed after this body has run, when the dialog is already partly gone.
// Clearing the handlers first keeps a late event from calling back into it. findField() is used
// with a null check, so a missing field is simply passed over here.
TF_FiltroGlobal2::~TF_FiltroGlobal2() {
    Q_Criterio.afterInsert = nullptr;
    Q_Criterio.afterScroll = nullptr;
    if (db::Field* f = Q_Criterio.findField(QStringLiteral("operador"))) f->onChange = nullptr;
}

void TF_FiltroGlobal2::insertCriterion() {
    // Settles a row still being edited before another is appended.
    Q_Criterio.checkBrowseMode();
    Q_Criterio.append();
    // Connector and operator already have defaults from Q_CriterioAfterInsert(), so input starts
    // at the column.
    DBComboBox1->setFocus();
}

// Deleting a criterion asks nothing.
void TF_FiltroGlobal2::deleteCriterion() {
    // A row still in Insert state is dropped by cancelling it; an existing row is deleted, and an
    // empty list is left alone.
    if (Q_Criterio.isEditing() && Q_Criterio.state() == db::DataSetState::Insert)
        Q_Criterio.cancel();
    else if (!Q_Criterio.isEmpty())
        Q_Criterio.deleteRecord();
    // The current row may now be another one, or none, so the edits are set again from what is
    // left.
    updateValueEdits();
}

// Runs at the end of the constructor and again on each language change, so it may set nothing but
// captions. Stored values such as "E" or "IGUAL" are compared literally elsewhere and stay out of
// translation.
void TF_FiltroGlobal2::retranslateUi() {
    setWindowTitle(tr("Filtro"));
    Label5->setText(tr("Critério de Seleção"));
    // Mnemonics that do not collide with OK (Alt+O) and Cancela (Alt+C).
    Label4->setText(tr("&E/OU"));
    Label1->setText(tr("C&ampo"));
    Label2->setText(tr("O&perador"));
    Label3->setText(tr("&Valor"));
    B_OK->setText(tr("&OK"));
    B_Cancela->setText(tr("&Cancela"));
    DBNavigator1Insert->setToolTip(tr("Inserir critério (Insert)"));
    DBNavigator1Delete->setToolTip(tr("Excluir critério (Ctrl+Delete)"));
    InsereCriterio->setText(tr("Inserir critério"));
    ExcluiCriterio->setText(tr("Excluir critério"));
    Q_Criterio.fieldByName(QStringLiteral("conector")).displayLabel = tr("E/OU");
    Q_Criterio.fieldByName(QStringLiteral("campo")).displayLabel = tr("Campo");
    Q_Criterio.fieldByName(QStringLiteral("operador")).displayLabel = tr("Operador");
    Q_Criterio.fieldByName(QStringLiteral("valor1")).displayLabel = tr("Valor");
    Q_Criterio.fieldByName(QStringLiteral("valor2")).displayLabel = tr("Até");
}

void TF_FiltroGlobal2::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

void TF_FiltroGlobal2::Q_CriterioAfterInsert() {
    Q_Criterio.fieldByName(QStringLiteral("conector")).setValue(QStringLiteral("E"));
    Q_Criterio.fieldByName(QStringLiteral("operador")).setValue(QStringLiteral("IGUAL"));
    // The combo may still show the column of the row before, so the field itself is tested as
    // well. CampoDefault is the first column of the dataset given to Filtro(), or empty when that
    // has no columns.
    if (DBComboBox1->currentIndex() < 0 || Q_Criterio.fieldByName(QStringLiteral("campo")).isNull())
        Q_Criterio.fieldByName(QStringLiteral("campo")).setValue(CampoDefault);
}

// Clears the values the chosen operator does not use, so that no hidden leftover reaches the
// conditions. Going from ENTRE to IGUAL keeps "valor1" and clears "valor2"; NULO clears both, as
// it also differs from ENTRE.
void TF_FiltroGlobal2::DBComboBox2Change() {
    // Outside an edit the change is not the user's input and the row must not be written to.
    if (!Q_Criterio.isEditing()) return;
    const QString op = Q_Criterio.fieldByName(QStringLiteral("operador")).asString();
    if (op == QLatin1String("NULO")) Q_Criterio.fieldByName(QStringLiteral("valor1")).clear();
    if (op != QLatin1String("ENTRE")) Q_Criterio.fieldByName(QStringLiteral("valor2")).clear();
    updateValueEdits();
}

// Derives the state of both edits from the current operator: NULO locks both, ENTRE opens both,
// and others open only the first. The edits become read-only instead of disabled, so they can
// still take the focus; the cursor shape shows the lock.
void TF_FiltroGlobal2::updateValueEdits() {
    // With no open dataset or no current row the operator counts as empty, which leaves the first
    // edit open and the second locked.
    const QString op = Q_Criterio.isActive() && Q_Criterio.recNo() >= 0
                           ? Q_Criterio.fieldByName(QStringLiteral("operador")).asString()
                           : QString();
    const bool nulo = op == QLatin1String("NULO");
    const bool entre = op == QLatin1String("ENTRE");
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(!entre ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::B_OK1Click() {
    // The toolbar buttons take no focus, so a click on OK does not make the edit lose it. Without
    // this call the text just typed might not be in the row yet when the criteria are read.
    fw::FieldBinder::completeFocusedEdit(this);
    accept();
}

void TF_FiltroGlobal2::B_Cancela1Click() { reject(); }

// MTable must not be null and must already have its fields, since they fill the column list. The
// rows in Q_Criterio are not emptied here, so criteria of an earlier call on the same dialog are
// offered again.
void TF_FiltroGlobal2::Filtro(db::DataSet* MTable) {
    DBComboBox1->clear();
    for (int i = 0; i < MTable->fieldCount(); ++i) DBComboBox1->addItem(MTable->field(i).name());
    CampoDefault = MTable->fieldCount() > 0 ? MTable->field(0).name() : QString();
    // Taken before the dialog runs, because aplicaCriterios() rebuilds the parameter list from
    // this member and not from MTable.
    ParametersValues = MTable->params();
    if (!Q_Criterio.isActive()) Q_Criterio.open();
    Q_Criterio.first();
    // Reset on each call, so that cancelling or a refused filter cannot report the success of an
    // earlier one.
    OK = false;
    updateValueEdits();
    const int result = exec();
    if (result == QDialog::Accepted) aplicaCriterios(MTable);
    ParametersValues.clear();
}

// Works on local statements and parameters until the test run has passed; both error exits return
// before MTable is changed. A caller that comes here without Filtro() must fill ParametersValues
// itself if the query has parameters of its own, as only those are carried over.
void TF_FiltroGlobal2::aplicaCriterios(db::DataSet* MTable) {
    // The last row may still be in edit; it has to be settled before criteriaOf() reads the rows.
    Q_Criterio.checkBrowseMode();
    fw::FilterConditions cond;
    try {
        // Only an invalid date is reported here as such; other exceptions pass on to the caller.
        cond = fw::buildFilterConditions(fw::criteriaOf(Q_Criterio), *MTable);
    } catch (const fw::InvalidFilterDate&) {
        fw::Messages::error(tr("Data Inválida!") + QLatin1Char('\n') + tr("Formato válido : DD/MM/AAAA"), {}, this);
        return;
    }
    db::SqlText lines = MTable->sql();
    lines.replaceWhere(cond.lines);
    // The criteria's values next to the query's own parameters (earlier criteria's go).
    db::Params params;
    // A query with the parameters COD and FILTRO_1 keeps COD and drops FILTRO_1, so filtering
    // twice does not pile up old values. The query's own parameters must therefore not begin with
    // FILTRO_.
    for (const auto& [name, value] : ParametersValues.items())
        if (!QString::fromStdString(name).startsWith(QLatin1String("FILTRO_")))
            params.set(QString::fromStdString(name), value);
    for (const auto& [name, value] : cond.values.items()) params.set(QString::fromStdString(name), value);

    // The test run: the statement without its ORDER BY part, as a sub-select returning nothing.
    bool accepted = true;
    // WHERE 1 = 0 makes the database check the statement and its bound values without fetching
    // rows. The run uses MTable's own connection, so it is judged by the same database.
    try {
        db::SqlText test = lines;
        const int o = test.lastLineContaining(db::orderByMarker());
        // Cuts only when the marker stands below the first line; without a marker the statement is
        // tested whole.
        if (o > 0) test.takeFrom(o);
        test.lines().prepend(QStringLiteral("SELECT * FROM ("));
        test.add(QStringLiteral(") QRY_TESTE WHERE 1 = 0"));
        QryTeste.close();
        QryTeste.setConnection(MTable->connection());
        QryTeste.setSql(test);
        QryTeste.params() = params;
        QryTeste.open();
    } catch (const std::exception&) {
        accepted = false;
    }
    // Closed after success and failure alike, before the outcome is looked at.
    QryTeste.close();
    if (!accepted) {
        fw::Messages::error(tr("Erro no Critério de Seleção!"), {}, this);
        return;
    }
    // The dataset is closed while statement and parameters are exchanged, then reopened with both.
    // OK is set after open() returns, so an exception there leaves it unset.
    MTable->close();
    MTable->setSql(lines);
    MTable->params() = params;
    MTable->open();
    OK = true;
}
