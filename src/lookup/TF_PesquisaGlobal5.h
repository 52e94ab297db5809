#pragma once
// The lookup dialog behind every search button and F3 key of the module.
//
//   QVariant id = F_PesquisaGlobal5->Open(
//       "select /*PRG #7179*/ id_procedencia \"Código\", descricao \"Descrição\" from tavix_pcp.procedencia",
//       1, 2, 3, pgWordSearch, "");
//   if (id.isValid()) { ...write it into the code field and run the field's exit check... }
//
// The caller's SELECT (aliases = titles) is wrapped, listed, narrowed by a bound search
// word on any column and re-sorted by title clicks; Open returns column ResultField of
// the chosen row with its database type, or Null (an invalid QVariant) on cancel. A search
// that finds exactly one row chooses it at once. One instance serves the whole module and
// keeps nothing between calls except the case option and its window position.

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

#include "LookupSql.h"
#include "db/DataSet.h"
#include "db/Params.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;

namespace db {
class Connection;
}
namespace fw {
class DataSource;
class DataSetModel;
}  // namespace fw

enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

class TF_PesquisaGlobal5 : public QDialog {
    Q_OBJECT
public:
    // The dialog reaches the shared connection ("Data_Base") through `connection` each
    // time it opens, so it can exist before the host has handed its session over.
    using ConnectionProvider = std::function<db::Connection*()>;
    explicit TF_PesquisaGlobal5(ConnectionProvider connection, QWidget* parent = nullptr);
    ~TF_PesquisaGlobal5() override;

    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // The same for a statement with ":NAME" parameters: `params` are bound on every opening
    // of the list, the searches and re-sorts included (a search word never replaces them).
    QVariant Open(const QString& SQL, const db::Params& params, int ResultField, int DefaultField, int DefaultOperator,
                  pgStyle Style, const QString& OrderField);

    // Handlers, named as the screens' developers know them.
    void B_OKClick();
    void B_CancelaClick();
    void DBGrid1DblClick();
    void OK1Click();
    void Cancela1Click();
    void Pesquisar1Click();
    void Localizar1Click();
    void Word_SearchChange();
    void B_LocalizaClick();
    void DBGrid1TitleClick(int column);

    db::DataSet& query() { return Query; }
    QTableView* grid() const { return DBGrid1; }

protected:
    // Prepares the statement, the drop-downs and the panel (steps before the modal show).
    void prepare(const QString& SQL, const db::Params& params, int DefaultField, int DefaultOperator, bool wordSearch,
                 const QString& OrderField);
    // The column of the current row (0-based), Null without one.
    QVariant currentValue(int column) const;
    // The query has just been opened: hide a ROWID column.
    virtual void QueryAfterOpen();
    // Runs before a search reopens the query (the multiple selection keeps its marks here).
    virtual void beforeSearch() {}
    // A search found exactly one row: it is chosen at once.
    virtual void searchFoundOne();
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void FormShow();
    void retranslateUi();
    void closeQuery();

    db::DataSet Query;
    fw::DataSource* DS_Query = nullptr;
    fw::DataSetModel* model_ = nullptr;

    QWidget* Panel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLineEdit* Word_Search = nullptr;
    QRadioButton* RadioMaiuscula = nullptr;
    QRadioButton* RadioMinuscula = nullptr;
    QRadioButton* RadioIdentico = nullptr;
    QTableView* DBGrid1 = nullptr;
    QWidget* ToolBar2 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;
    QToolButton* B_Localiza = nullptr;
    QToolButton* B_Tabela = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* Pesquisar1 = nullptr;
    QAction* OK1 = nullptr;
    QAction* Cancela1 = nullptr;
    QMenu* PopupMenu2 = nullptr;
    QAction* Localizar1 = nullptr;

private:
    ConnectionProvider connection_;
    bool wordSearch_ = false;
};

// The three siblings exist as module-wide objects with the same contract; no screen of
// the module opens them.
class TF_PesquisaGlobal : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal(ConnectionProvider connection, QWidget* parent = nullptr);
};

class TF_PesquisaGlobal2 : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(ConnectionProvider connection, QWidget* parent = nullptr);
};

class TF_PesquisaGlobal5Report : public TF_PesquisaGlobal5 {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5Report(ConnectionProvider connection, QWidget* parent = nullptr);
};
