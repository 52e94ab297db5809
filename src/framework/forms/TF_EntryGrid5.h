#pragma once
// TF_EntryGrid5: the base of the browse screens. A window listing the rows of one main
// query (MainTable, cached updates) with the fixed toolbar and its context menu, the
// user's rights read at every show, the saved filter criteria and the listing print.
//
// A screen derives, puts its grid into ClientArea, sets Grid (for the listing), gives
// MainTable its SQL (with the "/* Clausula WHERE */" and "/* Clausula ORDER BY */" marker
// lines when it is filterable) and update statements, and overrides the click handlers,
// calling the inherited one first. FormShow opens MainTable.

#include <QPointer>
#include <QWidget>
#include <functional>

#include "db/DataSet.h"

class QAbstractItemView;
class QAction;
class QMenu;
class QTableView;
class QToolButton;

namespace db {
class Connection;
}
namespace fw {
class DataSource;
class EnterNavigation;
}  // namespace fw
class TF_FiltroGlobal2;

class TF_EntryGrid5 : public QWidget {
    Q_OBJECT
public:
    // Prints the listing of a grid under a title; the report module installs it once.
    using ListingPrinter = std::function<void(QWidget* screen, QAbstractItemView* grid, const QString& title)>;
    static void setListingPrinter(ListingPrinter printer);

    // Runs whenever a browse screen is created (the module turns its audit log on here).
    static void setCreationHook(std::function<void()> hook);

    explicit TF_EntryGrid5(db::Connection* connection, QWidget* parent = nullptr);
    ~TF_EntryGrid5() override;

    // Handlers; derived screens override and call the inherited one first.
    virtual void FormShow();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    virtual void B_LocalizaClick();
    virtual void B_FiltroClick();
    virtual void B_PrintClick();
    virtual void B_SairClick();
    virtual void MainTableAfterOpen();
    virtual void MainTableAfterPost();
    virtual void MainTableAfterDelete();
    void Ativa_Desativa_Botoes();

    // Re-sorts a grid of a DataSetModel by the clicked column through the SQL text. The
    // second form alternates the direction (DESC after an ascending order).
    void CliqueTitulo(QTableView* grid, int column);
    void CliqueTituloCxGrid(QTableView* grid, int column);

    // The key preview of the Enter key (off by default).
    void setKeyPreview(bool on);
    // The title of the listing: "Listagem " and the window's caption.
    QString listingTitle() const;

    db::DataSet MainTable;
    db::DataSet Q_Criterio_Filtro2;
    fw::DataSource* DS_MainTable = nullptr;
    QPointer<TF_FiltroGlobal2> F_FiltroGlobal2;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The grid the listing prints (a plain grid, a table view or a banded view).
    QPointer<QAbstractItemView> Grid, cxGridTV, cxGridBandTV;

    QWidget* Template_Panel1 = nullptr;
    QWidget* Panel_ToolBar = nullptr;
    QWidget* ToolBar1 = nullptr;
    QWidget* ClientArea = nullptr;  // where the derived screen lays out its grid
    QToolButton* B_Novo = nullptr;
    QToolButton* B_Altera = nullptr;
    QToolButton* B_Exclui = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Pesquisa_Principal = nullptr;
    QToolButton* B_Filtro = nullptr;
    QToolButton* B_Print = nullptr;
    QToolButton* B_Sair = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Novo1 = nullptr;
    QAction* Altera1 = nullptr;
    QAction* Exclui1 = nullptr;
    QAction* Filtro1 = nullptr;
    QAction* Imprime1 = nullptr;
    QAction* Sair1 = nullptr;

    // Copies every criteria row of `from` into `to` (emptied first), fields by position.
    static void copyCriteria(db::DataSet& from, db::DataSet& to);
    // An empty criteria table: conector, campo, operador, valor1, valor2.
    static void defineCriteria(db::DataSet& criteria);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();

private:
    fw::EnterNavigation* enter_ = nullptr;
};
