// Two planners on the same order: the planner at this screen and another one on a session of
// their own with the screen's own list and statements. The later save or delete is refused
// through the error dialog, and the editor keeps what was typed.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QToolButton>

#include "EditorSession.h"
#include "ErpSession.h"
#include "ModuleObjects.h"
#include "OrderListSql.h"
#include "framework/errors/TF_Erro.h"

using namespace editortest;

namespace {

const QString kStale = QStringLiteral("Registro alterado por outro usuário. Atualize a tela e tente novamente.");

void type(QLineEdit* e, const QString& text) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

// The other planner's order list: the statements of the scheduling screen on its own session.
struct OtherPlanner {
    explicit OtherPlanner(const db::Params& listParams)
        : conn(testsupport::erpSession()), list(conn.get(), QStringLiteral("MainTable")) {
        list.sql() = scheduling::sql::orderList();
        list.params() = listParams;
        list.updateSql().insert = scheduling::sql::orderInsert();
        list.updateSql().modify = scheduling::sql::orderUpdate();
        list.updateSql().remove = scheduling::sql::orderDelete();
        list.open();
    }
    void saveDescription(int order, const QString& text) {
        ASSERT_TRUE(list.locate(QStringLiteral("ID_TABELA_PCP"), order));
        list.edit();
        list.fieldByName(QStringLiteral("DESCRICAO")).setValue(text);
        list.post();
        conn->startTransaction();
        list.applyUpdates();
        conn->commit();
        list.commitUpdates();
    }
    std::unique_ptr<db::Connection> conn;
    db::DataSet list;
};

class LostUpdateTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 990501");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "prioridade, data_programacao, id_linha_producao, id_familia, liberado) "
            "select 990501, 1, 'A', 'P', 'P', 'Antes', 78, date_trunc('day', localtimestamp), 2, id_familia, 0 "
            "from tavix_pcp.familia where codigo_familia = '102'");
        selectLine(2);
        listProgrammed();
    }
    static std::string description() {
        return sql("select descricao from tavix_pcp.tabela_pcp where id_tabela_pcp = 990501");
    }
    static QString lastError() { return qobject_cast<TF_Erro*>(F_Erro)->Memo1->toPlainText(); }
};

TEST_F(LostUpdateTest, TheLaterSaveOfAnOrderIsRefusedAndTheEditorKeepsWhatWasTyped) {
    selectOrder(990501);  // read by this planner ...
    OtherPlanner other(screen->MainTable.params());
    other.saveDescription(990501, QStringLiteral("Do outro"));  // ... and saved by the other one
    ASSERT_EQ(description(), "Do outro");

    struct Seen {
        bool open = false, editing = false;
        QString typed, error;
    } seen;
    qobject_cast<TF_Erro*>(F_Erro)->Memo1->clear();
    whenModal([&](QWidget*) {
        type(editor->DBEdit4, QStringLiteral("Do planejador"));
        editor->B_Grava->click();
        seen.open = editor->isVisible();
        seen.editing = screen->MainTable.state() == db::DataSetState::Edit;
        seen.typed = screen->MainTable.fieldByName(QStringLiteral("DESCRICAO")).asString();
        seen.error = lastError();
        // Leaving without saving: the list is read again when the editor closes.
        messages->answers = {fw::Answer::No};
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    EXPECT_EQ(seen.error, kStale);
    EXPECT_TRUE(seen.open) << "a refused save leaves the editor open";
    EXPECT_TRUE(seen.editing);
    EXPECT_EQ(seen.typed, "Do planejador");
    EXPECT_EQ(description(), "Do outro");
    EXPECT_TRUE(texts(*messages).contains("Dados alterados. Deseja gravar o registro?"));

    // After the refresh the planner's save goes through, and so does the next one.
    for (const char* text : {"Do planejador", "Outra vez"}) {
        selectOrder(990501);
        whenModal([&](QWidget*) {
            type(editor->DBEdit4, QString::fromUtf8(text));
            editor->B_Grava->click();
        });
        screen->B_Altera->click();
        EXPECT_EQ(description(), text);
    }
}

TEST_F(LostUpdateTest, DeletingAnOrderTheOtherPlannerChangedIsRefused) {
    selectOrder(990501);
    OtherPlanner other(screen->MainTable.params());
    other.saveDescription(990501, QStringLiteral("Do outro"));

    qobject_cast<TF_Erro*>(F_Erro)->Memo1->clear();
    messages->answers = {fw::Answer::Yes};
    screen->B_Exclui->click();
    EXPECT_EQ(lastError(), kStale);
    EXPECT_EQ(description(), "Do outro");
    EXPECT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), 990501)) << "the order stays listed";
    EXPECT_FALSE(screen->MainTable.updatesPending());
}

}  // namespace
