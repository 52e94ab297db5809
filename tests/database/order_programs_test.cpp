// The orders that hold up an order's output, and the planning of a customer order item made
// to order into a production order. Run as an ERP user through the application role; each
// test writes its own small plant inside a transaction and rolls it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::SqlSession;

namespace {

// Kept as text because it is passed as a statement parameter. It must match the first production
// line inserted in SetUp.
constexpr const char* kLine = "961801";

// The fixture holds two production lines and one customer order with three items. Tests add
// production orders to it, switch them on and off, and read results back as compact text through
// openOrders(), attach() and planned().
class OrderProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_.run("BEGIN");
        s_.run("INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social) VALUES (9618, 'Frigorífico Turno')");
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa) "
            "VALUES (961701, '961701', 'COSTELA', 9618), (961702, '961702', 'CUPIM', 9618)");
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) "
            "VALUES (961801, 9618, 'Industrializados', 'I'), (961802, 9618, 'Outra', 'I')");
        s_.run(
            "INSERT INTO tavix_pcp.processo (id_processo, descricao, codigo_empresa) VALUES (961901, 'Corte', 9618)");
        // This is the only process of the first line, and so the one a planned item falls back to
        // when the order offers none.
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia) VALUES (961901, 961801, 961901, 1)");
        s_.run(
            "INSERT INTO tavix_ven.pedido (sequencial_pedido, codigo_empresa, situacao, situacao_producao) "
            "VALUES (962001, 9618, 'A', 'PL')");
        // Two items share product 961701, with 100 and 40, so that a quantity tracked by product
        // instead of by item would show up. The third is counted in units, not kilos.
        s_.run(
            "INSERT INTO tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, tipo_unidade_medida, produto_encomenda) VALUES (962101, 962001, 961701, 100, 'K', 1), "
            "(962102, 962001, 961701, 40, 'K', 1), (962103, 962001, 961702, 12, 'U', 1)");
    }
    void TearDown() override { s_.run("ROLLBACK"); }

    // An order of the line programmed `day` days from today; `state` is the order's situacao.
    void order(int id, int day, const std::string& state = "A", int released = 1, const char* line = kLine) {
        // In PostgreSQL localtimestamp is fixed at the start of the transaction, so all orders of
        // a test share the same "today" even if it runs past midnight. A negative day is an
        // earlier one.
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, id_linha_producao, "
            "data_programacao, liberado) VALUES ($1, 9618, $2, 'P', $3, date_trunc('day', localtimestamp) + "
            "make_interval(days => $4::int), $5)",
            {std::to_string(id), state, line, std::to_string(day), std::to_string(released)});
    }
    // Switches the input ('E') or output ('S') of an order, as the package does.
    void toggle(int id, const char* half) {
        // Each call flips the half: the first switches it on, the second off. What a test sets up
        // therefore depends on how many times it calls this.
        s_.run("CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, null, $2)", {std::to_string(id), half});
    }
    std::string openOrders(int id, const char* line = kLine) {
        return s_.value("SELECT pkg_tabela_pcp.op_abertas($1, $2)", {std::to_string(id), line});
    }
    // Returns the refusal message, or an empty string when the item was planned. The session must
    // stay usable after a refusal, since tests go on querying in the same transaction.
    std::string attach(int order, int item) {
        auto e =
            s_.error("CALL pkg_tabela_pcp.gera_item_encomenda($1, $2)", {std::to_string(order), std::to_string(item)});
        return e ? e->message : "";
    }
    // Gives product:quantity:unit:customer order:process for each item, in id order, or an empty
    // string when the order has none. In SQL a null makes the whole concatenation null and
    // string_agg skips it, so an item without a customer order would not be listed; only a missing
    // process is shown, as '-'.
    std::string planned(int order) {
        return s_.value(
            "SELECT coalesce(string_agg(sequencial_produto || ':' || quantidade_produzir::numeric(12,2) || ':' || "
            "tipo_unidade_medida || ':' || sequencial_pedido || ':' || coalesce(id_processo::text, '-'), ',' "
            "ORDER BY id_item_tabela_pcp), '') FROM tavix_pcp.item_tabela_pcp WHERE id_tabela_pcp = $1",
            {std::to_string(order)});
    }

    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
};

// An order is listed when it is on the same line, programmed for an earlier day, not ended, and
// has its input or output switched on. Each order below breaks one of these conditions, except
// 961002 and 961003.
TEST_F(OrderProgramsTest, EarlierOrdersOfTheLineThatStillRunHoldUpTheOutput) {
    order(961001, 0);  // the order whose output is switched on
    order(961002, -1);
    toggle(961002, "E");  // yesterday's order still takes raw material in
    order(961003, -2);
    toggle(961003, "S");  // the day before: output running
    order(961004, -1);
    toggle(961004, "E");
    toggle(961004, "E");        // it ran and stopped: finished
    order(961005, -1, "A", 0);  // not released
    order(961006, -1, "W");     // awaiting approval
    order(961007, 1);
    toggle(961007, "E");  // a later day does not hold anything up
    order(961008, 0);
    toggle(961008, "S");  // nor does the same day
    order(961009, -1, "A", 1, "961802");
    toggle(961009, "S");  // another line
    order(961010, -1);
    toggle(961010, "S");
    // Its output is still switched on, so only the ending date keeps this order off the list.
    s_.run("UPDATE tavix_pcp.tabela_pcp SET data_encerramento = localtimestamp WHERE id_tabela_pcp = 961010");

    EXPECT_EQ(openOrders(961001), "OP 961002, OP 961003");
    // Seen from tomorrow, 961008 has become an earlier order and joins the list.
    EXPECT_EQ(openOrders(961007), "OP 961002, OP 961003, OP 961008")
        << "today's running order holds up tomorrow's; 961001 has not run and holds up nothing";
    // A second toggle stops both blocking orders, and the list becomes empty without either being
    // ended.
    toggle(961002, "E");
    toggle(961003, "S");
    EXPECT_EQ(openOrders(961001), "");
    // An unknown order raises "no data found" instead of giving an empty list, which would read as
    // nothing holding it up.
    EXPECT_EQ(s_.error("SELECT pkg_tabela_pcp.op_abertas(999999961, 961801)")->state, "P0002");
}

TEST_F(OrderProgramsTest, ManyOrdersAreCutAfterTwenty) {
    order(961100, 0);
    // Twenty-two running orders, 961101 to 961122, so two of them exceed the limit.
    for (int i = 1; i <= 22; ++i) {
        order(961100 + i, -1);
        toggle(961100 + i, "E");
    }
    const std::string text = openOrders(961100);
    // rfind with position 0 only matches at the start of the text, so this checks the prefix and
    // that the list begins with the lowest ids.
    EXPECT_EQ(text.rfind("OP 961101, OP 961102", 0), 0u) << text;
    // The twentieth order is still named, and the ellipsis follows it directly.
    EXPECT_NE(text.find("OP 961120, ..."), std::string::npos) << text;
    EXPECT_EQ(text.find("961121"), std::string::npos) << text;
}

TEST_F(OrderProgramsTest, AnItemIsPlannedForWhatRemainsAndThenRefused) {
    // Both targets are created not released, because a released order is refused.
    order(962201, 1, "A", 0);
    order(962202, 1, "A", 0);
    // Two items of one product: each is planned for its own quantity, once.
    EXPECT_EQ(attach(962201, 962101), "");
    // The customer item's unit 'K' is written as 'P' on the production order, while 'U' further
    // down stays 'U'.
    EXPECT_EQ(planned(962201), "961701:100.00:P:962001:961901") << "the line's first process";
    EXPECT_EQ(attach(962202, 962102), "");
    // If the 100 already planned for the same product counted against this item, nothing would
    // remain of its 40.
    EXPECT_EQ(planned(962202), "961701:40.00:P:962001:961901");
    EXPECT_EQ(attach(962201, 962101), "O item 962101 do Pedido 962001 já está todo programado.");
    // This item was planned on order 962202, yet 962201 refuses it too: what is planned is counted
    // across production orders.
    EXPECT_EQ(attach(962201, 962102), "O item 962102 do Pedido 962001 já está todo programado.");
    // Partly planned: the rest, in the process the order already makes the product in.
    EXPECT_EQ(attach(962202, 962103), "");
    // Of the 12 units now only 5 are planned, so the next attach() has 12 - 5 = 7 left to plan.
    s_.run(
        "UPDATE tavix_pcp.item_tabela_pcp SET quantidade_produzir = 5 WHERE id_tabela_pcp = 962202 "
        "AND sequencial_produto = 961702");
    // With no process on the order's existing item there is none to take over, so the new item
    // must get the line's first one, 961901, while the existing item keeps its null.
    s_.run("UPDATE tavix_pcp.item_tabela_pcp SET id_processo = null WHERE id_tabela_pcp = 962201");
    EXPECT_EQ(attach(962201, 962103), "");
    EXPECT_EQ(planned(962201), "961701:100.00:P:962001:-,961702:7.00:U:962001:961901");
}

// The parameters and the process come from different places: limits and validity from the
// product's newest item on another order, the process from what the target order already makes.
TEST_F(OrderProgramsTest, TheNewItemTakesTheParametersOfTheProductsNewestItemAndTheOrdersProcess) {
    order(962501, -5, "C", 1);
    order(962502, 1, "A", 0);
    // This process is not linked to the line, so if the new item has it, it can only have come
    // from the target's existing item.
    s_.run("INSERT INTO tavix_pcp.processo (id_processo, descricao, codigo_empresa) VALUES (961902, 'Embala', 9618)");
    // An earlier item of the product, with what the planner typed for it.
    s_.run(
        "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "quantidade_produzir, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, "
        "dias_validade, id_processo) VALUES (962511, 962501, 961701, 5, 4, 8, 0.5, 1.5, 90, 961901)");
    // The target already makes another product in the second process, at priority 3.
    s_.run(
        "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "quantidade_produzir, id_processo, prioridade_producao) VALUES (962512, 962502, 961702, 1, 961902, 3)");
    EXPECT_EQ(attach(962502, 962101), "");
    // The process is 961902 and not the 961901 of the earlier item, and the priority is one above
    // the order's highest, 3 + 1 = 4. concat_ws drops nulls, so a parameter that was not copied
    // would shorten the text and fail the comparison.
    EXPECT_EQ(s_.value("SELECT concat_ws('/', qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, "
                       "limite_maximo_peso, dias_validade, id_processo, prioridade_producao) "
                       "FROM tavix_pcp.item_tabela_pcp WHERE id_tabela_pcp = 962502 AND sequencial_produto = 961701"),
              "4/8/0.5/1.5/90/961902/4");
}

// Each case spoils one thing in an otherwise acceptable pair of order and item, and expects the
// exact message along with an unchanged order.
TEST_F(OrderProgramsTest, TargetsAndCustomerOrdersInTheWrongStateAreRefused) {
    struct Case {
        const char* name;
        const char* arrange;
        std::string refusal;
    };
    // The closed case sets the ending date as well and still expects "fechada", so closing has to
    // take precedence over ending in the message.
    const std::vector<Case> cases = {
        {"released", "UPDATE tavix_pcp.tabela_pcp SET liberado = 1 WHERE id_tabela_pcp = 962301",
         "A Ordem de Produção 962301 já está liberada."},
        {"cancelled", "UPDATE tavix_pcp.tabela_pcp SET situacao = 'X' WHERE id_tabela_pcp = 962301",
         "A Ordem de Produção 962301 está cancelada."},
        {"ended", "UPDATE tavix_pcp.tabela_pcp SET data_encerramento = localtimestamp WHERE id_tabela_pcp = 962301",
         "A Ordem de Produção 962301 está encerrada."},
        {"closed",
         "UPDATE tavix_pcp.tabela_pcp SET data_encerramento = localtimestamp, data_fechamento = localtimestamp "
         "WHERE id_tabela_pcp = 962301",
         "A Ordem de Produção 962301 está fechada."},
        {"customer order shipped",
         "UPDATE tavix_ven.pedido SET situacao_producao = 'FI' WHERE sequencial_pedido = 962001",
         "O Pedido 962001 não está aberto para a produção."},
        {"customer order closed", "UPDATE tavix_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 962001",
         "O Pedido 962001 não está aberto para a produção."},
    };
    // Created before the first savepoint, so rolling back a case does not remove it.
    order(962301, 1, "A", 0);
    for (const Case& c : cases) {
        // The savepoint undoes the case's change. Without it the states would pile up, and a later
        // case could be refused for an earlier one's reason.
        s_.run("SAVEPOINT each_case");
        s_.run(c.arrange);
        EXPECT_EQ(attach(962301, 962101), c.refusal) << c.name;
        // This must be read before the rollback, which would also erase an item planned by
        // mistake.
        EXPECT_EQ(planned(962301), "") << c.name;
        s_.run("ROLLBACK TO SAVEPOINT each_case");
    }
    // All cases have been undone by now, so the order and the customer item are acceptable again
    // and only the unknown id can cause each refusal.
    EXPECT_EQ(attach(962301, 999999), "Item 999999 do pedido não encontrado.");
    EXPECT_EQ(attach(999999962, 962101), "Ordem de Produção 999999962 não encontrada.");
}

}  // namespace
