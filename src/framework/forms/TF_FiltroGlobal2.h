#pragma once
// TF_FiltroGlobal2 ("Filtro"): the user narrows a browse screen's rows with a list of
// criteria (connector, column, operator, values). On OK the criteria replace what follows
// the "/* Clausula WHERE */" marker of the main query (its ORDER BY part stays), after a
// test run that the database must accept; every value is bound, typed by its column.

#include <QDialog>

class QAction;

#include "db/DataSet.h"
#include "db/Params.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace fw {
class DataSource;
class DataSetModel;
class EnterNavigation;
}  // namespace fw

class TF_FiltroGlobal2 : public QDialog {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal2(QWidget* parent = nullptr);
    ~TF_FiltroGlobal2() override;

    // Shows the criteria for `MTable` and, on OK, applies them; OK tells whether the new
    // statement was applied and MTable reopened.
    void Filtro(db::DataSet* MTable);
    // The work after OK (also for screens that fill Q_Criterio themselves).
    void aplicaCriterios(db::DataSet* MTable);

    void Q_CriterioAfterInsert();
    void DBComboBox2Change();
    void B_OK1Click();
    void B_Cancela1Click();

    db::DataSet Q_Criterio;
    db::DataSet QryTeste;
    db::Params ParametersValues;
    QString CampoDefault;
    bool OK = false;

    QTableView* DBCtrlGrid1 = nullptr;
    QComboBox* DBComboBox3 = nullptr;
    QComboBox* DBComboBox1 = nullptr;
    QComboBox* DBComboBox2 = nullptr;
    QLineEdit* DBEdit1 = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QWidget* DBNavigator1 = nullptr;
    QToolButton* DBNavigator1Insert = nullptr;
    QToolButton* DBNavigator1Delete = nullptr;
    // The navigator's keys, as in the module's grids: Insert adds a criterion, Ctrl+Delete
    // removes the current one (inside a value edit Ctrl+Delete keeps deleting a word).
    QAction* InsereCriterio = nullptr;
    QAction* ExcluiCriterio = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QToolButton* B_OK = nullptr;
    QToolButton* B_Cancela = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    void retranslateUi();

private:
    void insertCriterion();
    void deleteCriterion();
    void updateValueEdits();
    fw::DataSource* DS_Criterio = nullptr;
    fw::DataSetModel* model_ = nullptr;
};
