// Two planners on the items of the same order, each on its own session: the later save or
// delete of an item the other changed is refused, and what was typed stays in edit.
#include "ItemsFixture.h"
#include "db/Error.h"

namespace itemstest {
namespace {

const QString kStale = QStringLiteral("Registro alterado por outro usuário. Atualize a tela e tente novamente.");

// The second planner: a session, the order row and its items of their own.
struct Planner {
    Planner() {
        conn = ItemsTest::plannerSession();
        order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
        order->sql() = QStringLiteral(
            "select 'P' as tipo, cast(0 as numeric) as peso_total, t.* from tavix_pcp.tabela_pcp t "
            "where id_tabela_pcp = :ID");
        order->params().set(QStringLiteral("ID"), kOrder);
        order->open();
        items = std::make_unique<items::OrderItems>(conn.get(), *order);
        items->open();
    }
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<items::OrderItems> items;
};

void insertItem(int id) {
    ItemsTest::exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, prioridade_producao, id_processo, quantidade_produzir, tipo_unidade_medida, "
        "id_idioma, registro_rotulo, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso) "
        "values (" +
        std::to_string(id) + ", 880001, 1, 1, " + std::to_string(id % 100) +
        ", 101, 100, 'P', 1, 'REG-1', 1, 2, 1, 2)");
}

std::string stored(int id) {
    return ItemsTest::sql("select quantidade_produzir from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = " +
                          std::to_string(id));
}

void change(items::OrderItems& items, double quantity) {
    auto& d = items.Q_ItemTabelaPCP;
    d.edit();
    d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->setValue(quantity);
}

TEST_F(ItemsTest, TheLaterSaveOfAnItemIsRefusedAndStaysInEditWithWhatWasTyped) {
    insertItem(88000201);
    items->open();
    Planner b;
    fw::ScopedScriptedMessages script;

    change(*items, 150);
    items->Q_ItemTabelaPCP.post();
    EXPECT_EQ(stored(88000201), "150");

    auto& d = b.items->Q_ItemTabelaPCP;
    change(*b.items, 175);
    try {
        d.post();
        FAIL() << "the second planner overwrote the first one's save";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kStaleRow);
        EXPECT_EQ(QString::fromStdString(e.message()), kStale);
    }
    EXPECT_EQ(stored(88000201), "150");
    EXPECT_EQ(d.state(), db::DataSetState::Edit);
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->asFloat(), 175);
    EXPECT_FALSE(b.conn->inTransaction());
    EXPECT_THROW(d.post(), db::Error) << "saving again without a refresh is refused again";
    EXPECT_EQ(d.state(), db::DataSetState::Edit);

    // After a refresh the second planner reads the first one's value and saves over it.
    d.cancel();
    b.items->open();
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->asFloat(), 150);
    change(*b.items, 175);
    d.post();
    EXPECT_EQ(stored(88000201), "175");
    // ... and again, on the version its own save left.
    change(*b.items, 180);
    d.post();
    EXPECT_EQ(stored(88000201), "180");
    EXPECT_TRUE(script->shown.empty());
}

TEST_F(ItemsTest, DeletingAnItemTheOtherPlannerChangedIsRefusedAndDeletesNothing) {
    insertItem(88000201);
    insertItem(88000202);
    items->open();
    Planner b;
    fw::ScopedScriptedMessages script;
    change(*b.items, 120);  // the first item
    b.items->Q_ItemTabelaPCP.post();
    EXPECT_TRUE(script->shown.empty()) << script->shown.front().text.toStdString();

    script->answers = {fw::Answer::Yes};
    try {
        items->deleteItems({0, 1});
        FAIL() << "an item changed meanwhile was deleted";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kStaleRow);
    }
    EXPECT_EQ(count("true"), 2);
    EXPECT_FALSE(conn->inTransaction());

    items->open();
    script->answers = {fw::Answer::Yes};
    EXPECT_TRUE(items->deleteItems({0, 1}));
    EXPECT_EQ(count("true"), 0);
}

}  // namespace
}  // namespace itemstest
