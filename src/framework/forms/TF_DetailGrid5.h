#pragma once
// TF_DetailGrid5: the base of the record editors. A modal window that edits one record
// of a dataset belonging to its caller (NovoRegistro, AlteraRegistro, ConsultaRegistro,
// ExcluiRegistro). Grava turns a save into one transaction: post, apply the cached
// updates, the editor's OnCommit, commit; any failure rolls all of it back, keeps the
// updates pending, leaves the record in edit state and the window open.
//
// Derived editors put their controls into ClientArea and bind them through DS_MainTable
// (which follows MainTable from entry to entry), set FirstTabField, and override the
// handlers calling the inherited one. A user without the right to change gets the window
// locked: every button and menu item but "Sair" disabled, every grid read-only.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractItemView;
class QAction;
class QMenu;
class QToolButton;

namespace db {
class DataSet;
}
namespace fw {
class DataSource;
}

class TF_DetailGrid5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    // Entries (modal; return when the window closes).
    void NovoRegistro(db::DataSet* MTable);
    void AlteraRegistro(db::DataSet* MTable);
    void ConsultaRegistro(db::DataSet* MTable);
    // Deletes the current record; Retorno is the answer used when Pergunta is false
    // (6 = Yes). True when the record was deleted.
    bool ExcluiRegistro(db::DataSet* MTable, bool Pergunta, int Retorno);

    // Methods derived editors call and may override.
    virtual void Novo();
    virtual void Altera();
    virtual void Cancela();
    virtual void Grava();
    virtual void ExecutaOnExit();
    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    virtual void FormShow();
    virtual void FormActivate();

    db::DataSet* MainTable = nullptr;
    fw::DataSource* DS_MainTable = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<QWidget> FirstTabField;
    std::function<void(bool afterDelete)> OnCommit;
    std::function<void()> OnCancel;

    // The lock: what each locked control was like before.
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        QString SavedClass;
        bool Enabled = true;
        bool ReadOnly = false;  // grids: their edit triggers were off
        int EditTriggers = 0;
    };
    std::vector<TSavedObject> SavedObjects;
    int SavedObjectsCount = 0;  // entries in use, entry 0 (the show handler) included
    bool SaveObjectsNow = false;
    bool isLocked() const { return SavedObjectsCount > 0; }

    QWidget* Panel_ToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QWidget* ClientArea = nullptr;
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Grava = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Grava1 = nullptr;
    QAction* Sair1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Adiciona1 = nullptr;
    QAction* Modifica1 = nullptr;
    QAction* Exclui1 = nullptr;

    void done(int result) override;

protected:
    void readRights();
    void lockWindow();
    void unlockWindow();
    // Runs the modal window and cancels a record left in insert or edit state.
    void showModalAndCancelLeftovers();
    // The closing question; false keeps the window open.
    bool FormCloseQuery();
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();

private:
    bool showHandlerRemoved_ = false;
    bool consulting_ = false;
};
