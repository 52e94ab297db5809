/*
 * Pairs a list screen with a record editor that works on the list's own dataset. The list defines
 * the SQL, shows the records read-only and keeps the dataset on the selected row; its buttons then
 * pass the address of MainTable to the editor, whose fields are bound through DS_MainTable. The
 * editor counts field exits and commits and can be told to fail, so that a test can follow or
 * break a save.
 */
#pragma once
// A small browse screen and its record editor, built from the bases the way the module's
// screens are: a list of cuts with a filterable, sortable statement, and an editor whose
// description is checked on exit and whose save also writes an audit row (OnCommit).
#include <QFormLayout>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "db/Abort.h"
#include "db/Connection.h"
#include "framework/core/Messages.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/FieldBinders.h"
#include "framework/forms/TF_DetailGrid5.h"
#include "framework/forms/TF_EntryGrid5.h"
#include "framework/numedit/NumEdit.h"

namespace formstest {

class TF_DemoCorteDetalhe : public TF_DetailGrid5 {
public:
    explicit TF_DemoCorteDetalhe(QWidget* parent = nullptr) : TF_DetailGrid5(parent) {
        setObjectName("F_DemoCorteDetalhe");
        setWindowTitle("Corte");
        auto* form = new QFormLayout(ClientArea);
        DBEdit1 = new QLineEdit(ClientArea);
        DBEdit1->setObjectName("DBEdit1");
        DBEdit2 = new QLineEdit(ClientArea);
        DBEdit2->setObjectName("DBEdit2");
        form->addRow("Descrição", DBEdit1);
        form->addRow("Peso", DBEdit2);
        auto* b = new fw::LineEditBinder(DBEdit1, DS_MainTable, "descricao", {.upperCase = false});
        // The exit check is attached to the binder, not to the line edit, so it runs as part of
        // the binder's handling of the field.
        b->setOnExit([this](QWidget*) { DBEdit1Exit(); });
        new fw::NumericEditBinder(DBEdit2, DS_MainTable, "peso", ",0.000");
        FirstTabField = DBEdit1;
        OnCommit = [this](bool afterDelete) {
            // Counted before the possible failure, so a commit that fails is included.
            ++commits;
            // The division by zero runs on the dataset's own connection, to make the database
            // raise an error during the commit.
            if (failOnCommit) MainTable->connection()->exec("select 1/0");
            (void)afterDelete;
        };
    }
    // Tests the field rather than the text on screen, after trimming: " X " is refused, while "x",
    // "XX" and an empty value pass. The exit is counted even when refused. The user is told before
    // Abort is thrown, and the exception stops whatever was leaving the field.
    void DBEdit1Exit() {
        ++exits;
        if (MainTable->fieldByName("descricao").asString().trimmed() == "X") {
            fw::Messages::warning("Descrição inválida");
            throw db::Abort();
        }
    }
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    int exits = 0;
    int commits = 0;
    bool failOnCommit = false;
};

class TF_DemoCortes : public TF_EntryGrid5 {
public:
    explicit TF_DemoCortes(db::Connection* conn) : TF_EntryGrid5(conn) {
        setObjectName("F_DemoCortes");
        setWindowTitle("Cortes");
        auto* layout = new QVBoxLayout(ClientArea);
        layout->setContentsMargins(0, 0, 0, 0);
        DBGrid1 = new QTableView(ClientArea);
        DBGrid1->setObjectName("DBGrid1");
        model = new fw::DataSetModel(DS_MainTable, this);
        model->setReadOnly(true);
        DBGrid1->setModel(model);
        DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Keeps the dataset on the row selected in the grid, which is how the change and delete
        // buttons know their record.
        new fw::CursorSync(DBGrid1, DS_MainTable);
        layout->addWidget(DBGrid1);
        Grid = DBGrid1;
        // The two markers are plain SQL comments, so the statement also runs as it stands, ordered
        // by id_corte.
        MainTable.sql() =
            "select id_corte, descricao, peso, data_corte from tavix_pcp.h7_corte\n"
            "/* Clausula WHERE */\n"
            "/* Clausula ORDER BY */\n"
            "order by id_corte";
        MainTable.updateSql().insert =
            "insert into tavix_pcp.h7_corte (id_corte, descricao, peso, data_corte) "
            "values (:ID_CORTE, :DESCRICAO, :PESO, :DATA_CORTE)";
        MainTable.updateSql().modify =
            "update tavix_pcp.h7_corte set descricao = :DESCRICAO, peso = :PESO where id_corte = :OLD_ID_CORTE";
        MainTable.updateSql().remove = "delete from tavix_pcp.h7_corte where id_corte = :OLD_ID_CORTE";
        // Fills the key as soon as a record is created: a highest id of 7 gives 8, and an empty
        // table gives 1 because coalesce turns the null maximum into 0.
        MainTable.onNewRecord = [](db::DataSet& ds) {
            ds.fieldByName("id_corte")
                .setValue(ds.connection()->scalar("select coalesce(max(id_corte), 0) + 1 from "
                                                  "tavix_pcp.h7_corte"));
        };
        editor = new TF_DemoCorteDetalhe(this);
    }
    void B_NovoClick() override { editor->NovoRegistro(&MainTable); }
    void B_AlteraClick() override {
        // The base handler goes first; if it throws, the editor is not opened. Deleting below
        // follows the same order.
        TF_EntryGrid5::B_AlteraClick();
        editor->AlteraRegistro(&MainTable);
    }
    void B_ExcluiClick() override {
        TF_EntryGrid5::B_ExcluiClick();
        editor->ExcluiRegistro(&MainTable, true, 0);
    }
    QTableView* DBGrid1;
    fw::DataSetModel* model;
    TF_DemoCorteDetalhe* editor;
};

}  // namespace formstest
