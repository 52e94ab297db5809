/*
 * Edits one record of the caller's dataset in a modal window. An entry method binds the dataset,
 * puts the record in insert or edit state and blocks in exec() until the window closes. Every
 * save, whether from a button or from the closing question, goes through Grava and its single
 * transaction. Closing passes through done(), where FormCloseQuery can refuse and keep the window
 * open. For a user without the change right, AlteraRegistro only sets SaveObjectsNow; the lock
 * itself is taken when the window is shown or activated, and SavedObjects holds what unlockWindow
 * needs to undo it.
 */
#include "TF_DetailGrid5.h"

#include <QAbstractItemView>
#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

#include "EnterNavigation.h"
#include "Rights.h"
#include "ToolButtons.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinder.h"

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : QDialog(parent) {
    // FormCreate
    setObjectName(QStringLiteral("F_DetailGrid5"));
    // Starts as a no-op. Grava and ExcluiRegistro still test it, because calling a std::function
    // that was assigned empty throws.
    OnCommit = [](bool) {};
    OnCancel = [] {};
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    const auto toolBar = fw::toolBarPanel(this);
    Panel_ToolBar = toolBar.panel;
    ToolBar1 = toolBar.toolBar;
    auto* bar = toolBar.bar;
    B_Novo = fw::toolButton(ToolBar1, "B_Novo", QStyle::SP_FileIcon);
    B_Grava = fw::toolButton(ToolBar1, "B_Grava", QStyle::SP_DialogSaveButton);
    B_Sair = fw::toolButton(ToolBar1, "B_Sair", QStyle::SP_DialogCloseButton);
    bar->addWidget(B_Novo);
    bar->addWidget(B_Grava);
    bar->addWidget(B_Sair);
    bar->addStretch();
    root->addWidget(Panel_ToolBar);
    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    root->addWidget(ClientArea, 1);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Items with a button are also added to the window, so their keys work while the menu is
    // closed. They go through click(), which does nothing on a disabled button, so a key cannot
    // bypass the button's state.
    auto item = [this](QMenu* menu, const char* name, const QKeySequence& key, QToolButton* button) {
        QAction* a = menu->addAction(QString());
        a->setObjectName(QLatin1String(name));
        a->setShortcut(key);
        if (button) {
            a->setShortcutContext(Qt::WindowShortcut);
            addAction(a);
            connect(a, &QAction::triggered, button, [button] { button->click(); });
        } else {
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);  // active once an editor adds it to a grid
        }
        return a;
    };
    Novo1 = item(PopupMenu1, "Novo1", QKeySequence(Qt::Key_Insert), B_Novo);
    Grava1 = item(PopupMenu1, "Grava1", QKeySequence(Qt::CTRL | Qt::Key_S), B_Grava);
    Sair1 = item(PopupMenu1, "Sair1", QKeySequence(Qt::Key_Escape), B_Sair);
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    Adiciona1 = item(PopupMenu2, "Adiciona1", QKeySequence(Qt::Key_Insert), nullptr);
    Modifica1 = item(PopupMenu2, "Modifica1", QKeySequence(Qt::Key_Return), nullptr);
    Exclui1 = item(PopupMenu2, "Exclui1", QKeySequence(Qt::CTRL | Qt::Key_Delete), nullptr);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint&) { PopupMenu1->exec(QCursor::pos()); });

    // The handlers may throw, as Grava does when a save fails; the guard keeps the exception from
    // travelling through Qt's event loop.
    connect(B_Novo, &QToolButton::clicked, this, [this] { fw::guarded([this] { B_NovoClick(); }); });
    connect(B_Grava, &QToolButton::clicked, this, [this] { fw::guarded([this] { B_GravaClick(); }); });
    connect(B_Sair, &QToolButton::clicked, this, [this] { fw::guarded([this] { B_SairClick(); }); });

    DS_MainTable = new fw::DataSource(nullptr, this);
    DS_MainTable->setObjectName(QStringLiteral("DS_MainTable"));
    new fw::EnterNavigation(this, true);
    // During construction a virtual call stops at this class, so a derived editor has to set its
    // own texts in its own constructor.
    retranslateUi();
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

void TF_DetailGrid5::retranslateUi() {
    B_Novo->setText(tr("&Novo"));
    B_Novo->setToolTip(tr("Gravar e inserir um registro"));
    B_Grava->setText(tr("&Grava"));
    B_Grava->setToolTip(tr("Gravar e fechar a tela"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a janela"));
    Novo1->setText(tr("&Novo"));
    Grava1->setText(tr("&Grava"));
    Sair1->setText(tr("&Sair"));
    Adiciona1->setText(tr("&Adiciona"));
    Modifica1->setText(tr("&Modifica"));
    Exclui1->setText(tr("&Exclui"));
}

void TF_DetailGrid5::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QDialog::changeEvent(event);
}

// Without a dataset or a connection the flags take the values of a default Rights.
void TF_DetailGrid5::readRights() {
    const fw::Rights r = MainTable && MainTable->connection() ? fw::readRights(*MainTable->connection()) : fw::Rights{};
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
}

void TF_DetailGrid5::showModalAndCancelLeftovers() {
    // A destructor does the cleanup so that it also runs when exec() ends by an exception. The
    // cancel inside is guarded because a throw from a destructor would end the program.
    struct Leftovers {
        TF_DetailGrid5* d;
        ~Leftovers() {
            // A record is in insert or edit state only while its editor is open.
            if (d->MainTable && d->MainTable->isEditing()) fw::guarded([this] { d->MainTable->cancel(); });
        }
    } leftovers{this};
    exec();
}

void TF_DetailGrid5::NovoRegistro(db::DataSet* MTable) {
    MainTable = MTable;
    DS_MainTable->setDataSet(MTable);
    readRights();
    // A lock left by an earlier AlteraRegistro would make the new record uneditable, so it is
    // lifted before anything else is decided.
    if (SavedObjectsCount > 0) unlockWindow();
    SavedObjectsCount = 0;
    SaveObjectsNow = false;
    // Without the insert right no window opens and no record is appended, though the dataset is
    // already bound by now.
    if (NO_Insert) return;
    Novo();
    showModalAndCancelLeftovers();
}

void TF_DetailGrid5::AlteraRegistro(db::DataSet* MTable) {
    MainTable = MTable;
    DS_MainTable->setDataSet(MTable);
    readRights();
    showHandlerRemoved_ = false;
    // A window that is already locked keeps the states it saved the first time; one
    // opened again for a user who may change is given back.
    if (isLocked() && !NO_Update) unlockWindow();
    // True only for a window that must be locked and is not yet. Locking twice would save the
    // already disabled states as the originals, and unlockWindow could then never enable anything
    // again.
    SaveObjectsNow = NO_Update && !isLocked();
    if (!isLocked()) {
        // Follows the unlock above, which may just have brought back the button state of an
        // earlier opening.
        B_Novo->setEnabled(!NO_Insert);
        Novo1->setEnabled(!NO_Insert);
    }
    // Runs for a user without the change right too. FormCloseQuery then closes without asking, and
    // the leftover edit is cancelled after exec().
    Altera();
    showModalAndCancelLeftovers();
}

void TF_DetailGrid5::ConsultaRegistro(db::DataSet* MTable) {
    MainTable = MTable;
    DS_MainTable->setDataSet(MTable);
    // Puts the window back even if the modal run throws. The menu item's state stands for its
    // button as well, so a window that was locked before the viewing keeps both disabled
    // afterwards.
    struct Restore {
        TF_DetailGrid5* d;
        bool grava, novo;
        ~Restore() {
            d->B_Grava->setEnabled(grava);
            d->Grava1->setEnabled(grava);
            d->B_Novo->setEnabled(novo);
            d->Novo1->setEnabled(novo);
            d->DS_MainTable->setAutoEdit(true);
            d->consulting_ = false;
        }
    } restore{this, Grava1->isEnabled(), Novo1->isEnabled()};
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    // Typing in a viewed record must not start an edit that closing could save.
    DS_MainTable->setAutoEdit(false);
    consulting_ = true;
    showModalAndCancelLeftovers();
}

bool TF_DetailGrid5::ExcluiRegistro(db::DataSet* MTable, bool Pergunta, int Retorno) {
    // Reads the rights from the argument instead of calling readRights(), because MainTable is not
    // switched until the deletion has been confirmed.
    const fw::Rights r = MTable && MTable->connection() ? fw::readRights(*MTable->connection()) : fw::Rights{};
    NO_Insert = r.NO_Insert;
    NO_Update = r.NO_Update;
    NO_Delete = r.NO_Delete;
    if (NO_Delete) return false;
    // Asking replaces whatever Retorno held: Yes gives 6, No gives 7, and only 6 goes on. A call
    // with (false, 6) deletes without a question; (false, 7) returns false.
    if (Pergunta) Retorno = fw::Messages::yesNo(tr("Deseja excluir registro?"), {}, this) ? 6 : 7;
    if (Retorno != 6) return false;
    MainTable = MTable;
    DS_MainTable->setDataSet(MTable);
    db::Connection* conn = MTable->connection();
    // A transaction the caller already opened is joined, not nested, and the commit or rollback
    // below ends that one too.
    if (conn && !conn->inTransaction()) conn->startTransaction();
    try {
        MTable->deleteRecord();
        MTable->applyUpdates();
        // Runs inside the transaction, so an exception thrown here undoes the deletion as well.
        if (OnCommit) OnCommit(true);
        if (conn && conn->inTransaction()) conn->commit();
    } catch (...) {
        // Rollback and Cancela are guarded separately: a failing rollback neither skips the cancel
        // nor hides the original exception, which is rethrown last.
        if (conn && conn->inTransaction()) fw::guarded([conn] { conn->rollback(); });
        fw::guarded([this] { Cancela(); });
        throw;
    }
    MTable->commitUpdates();
    return true;
}

void TF_DetailGrid5::Novo() { MainTable->append(); }
void TF_DetailGrid5::Altera() { MainTable->edit(); }

void TF_DetailGrid5::Cancela() {
    if (MainTable->isEditing()) MainTable->cancel();
    MainTable->cancelUpdates();
}

void TF_DetailGrid5::Grava() {
    db::Connection* conn = MainTable->connection();
    if (conn && !conn->inTransaction()) conn->startTransaction();
    try {
        // A record already posted, with its updates still pending, skips this and is saved by
        // applyUpdates alone.
        if (MainTable->isEditing()) MainTable->post();
        MainTable->applyUpdates();
        if (OnCommit) OnCommit(false);
        if (conn && conn->inTransaction()) conn->commit();
    } catch (...) {
        if (conn && conn->inTransaction()) fw::guarded([conn] { conn->rollback(); });
        // The post has already ended the edit state, so the record is reopened for the user to
        // correct and save again.
        fw::guarded([this] { Altera(); });
        throw;
    }
    // Comes after the database commit, so that a failed commit still finds the updates pending.
    MainTable->commitUpdates();
}

// A shortcut such as Ctrl+S leaves the focus in the field being typed in, so its edit has to be
// completed before the record is saved.
void TF_DetailGrid5::ExecutaOnExit() { fw::FieldBinder::completeFocusedEdit(this); }

void TF_DetailGrid5::B_NovoClick() {
    ExecutaOnExit();
    Grava();
    Novo();
    // Called by hand because the window is already visible and no show event will come to put the
    // focus on the first field. A failed Grava throws before this, leaving the window on the
    // record that failed.
    FormShow();
}

void TF_DetailGrid5::B_GravaClick() {
    ExecutaOnExit();
    Grava();
    accept();
}

void TF_DetailGrid5::B_SairClick() { close(); }

void TF_DetailGrid5::done(int result) {
    // Returning without the inherited call leaves exec() running and the window open.
    if (!FormCloseQuery()) return;
    QDialog::done(result);
}

bool TF_DetailGrid5::FormCloseQuery() {
    if (!MainTable || NO_Update || consulting_ || isLocked()) return true;
    bool keepOpen = false;
    const bool ran = fw::guarded([this, &keepOpen] {
        // Completes the last field first, so that a change still being typed counts in the tests
        // below.
        if (MainTable->isEditing()) ExecutaOnExit();
        // Without cached updates nothing is asked; the window closes and
        // showModalAndCancelLeftovers cancels an open edit.
        if (!MainTable->cachedUpdates()) return;
        if (!MainTable->updatesPending() && !MainTable->recordHasChanges()) return;
        switch (fw::Messages::yesNoCancel(tr("Dados alterados. Deseja gravar o registro?"), {}, this)) {
            case fw::Answer::Yes:
                Grava();
                break;
            case fw::Answer::No:
                Cancela();
                break;
            default:
                keepOpen = true;
                break;
        }
    });
    // A Yes whose Grava throws gives ran == false, and Cancel gives keepOpen == true; both keep
    // the window open.
    return ran && !keepOpen;
}

void TF_DetailGrid5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!showHandlerRemoved_) fw::guarded([this] { FormShow(); });
    // Whichever comes first, this or the WindowActivate event, takes the lock and clears
    // SaveObjectsNow, so the other does nothing.
    if (SaveObjectsNow) FormActivate();
}

bool TF_DetailGrid5::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && SaveObjectsNow) FormActivate();
    return QDialog::event(event);
}

void TF_DetailGrid5::FormShow() {
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisibleTo(this))
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_DetailGrid5::FormActivate() {
    if (!SaveObjectsNow) return;
    lockWindow();
    SaveObjectsNow = false;
}

void TF_DetailGrid5::lockWindow() {
    // Since entry 0 is always stored, isLocked() holds even for a window with nothing to disable.
    // Counting only the controls created in this class: 1 + 2 buttons + 5 menu items = 8 entries.
    SavedObjects.clear();
    // Entry 0 keeps the window's show handler while it is locked.
    SavedObjects.push_back({this, QStringLiteral("TForm")});
    showHandlerRemoved_ = true;
    for (QToolButton* b : findChildren<QToolButton*>()) {
        if (b->objectName() == QLatin1String("B_Sair")) continue;
        SavedObjects.push_back({b, QStringLiteral("TSpeedButton"), b->isEnabled()});
        b->setEnabled(false);
    }
    for (QAction* a : findChildren<QAction*>()) {
        // Actions without an object name, such as the one Qt creates for each menu, are left
        // alone.
        if (a->objectName().isEmpty() || a->objectName() == QLatin1String("Sair1")) continue;
        SavedObjects.push_back({a, QStringLiteral("TMenuItem"), a->isEnabled()});
        a->setEnabled(false);
    }
    for (QAbstractItemView* g : findChildren<QAbstractItemView*>()) {
        TSavedObject s{g, QStringLiteral("TDBGrid")};
        s.EditTriggers = static_cast<int>(g->editTriggers());
        s.ReadOnly = g->editTriggers() == QAbstractItemView::NoEditTriggers;
        SavedObjects.push_back(s);
        // The grid stays enabled, so its rows can still be selected and scrolled; only editing is
        // turned off.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    SavedObjectsCount = static_cast<int>(SavedObjects.size());
}

void TF_DetailGrid5::unlockWindow() {
    showHandlerRemoved_ = false;
    // Starts at 1 because entry 0 is the window itself, restored by the flag above.
    for (size_t i = 1; i < SavedObjects.size(); ++i) {
        const TSavedObject& s = SavedObjects[i];
        // The QPointer is null when the control was deleted while the window was locked.
        if (!s.SavedObject) continue;
        if (auto* b = qobject_cast<QToolButton*>(s.SavedObject.data()))
            b->setEnabled(s.Enabled);
        else if (auto* a = qobject_cast<QAction*>(s.SavedObject.data()))
            a->setEnabled(s.Enabled);
        else if (auto* g = qobject_cast<QAbstractItemView*>(s.SavedObject.data()))
            g->setEditTriggers(QAbstractItemView::EditTriggers(s.EditTriggers));
    }
    SavedObjects.clear();
    SavedObjectsCount = 0;
}
