// Closing and reopening an order, or one ending of it, in the database: what the close
// posts (stock consumed, production made), the inputs it finds short of stock, and the
// targets it refuses. Run as an ERP user through the application role; each test writes
// its own small plant inside a transaction and rolls it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::Param;
using dbtest::SqlSession;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Held as text because it is bound as a query parameter. The refusal cases further down spell the
// same number out in their SQL and messages, so a change here has to be made there as well.
constexpr const char* kOrder = "960901";

// Each test does its work on one connection, s_, between the BEGIN of SetUp and the ROLLBACK of
// TearDown. Nothing is committed, which is why the tests can reuse the same fixed ids one after
// another.
class ClosingProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_.run("BEGIN");
        s_.run("INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social) VALUES (9601, 'Frigorífico Fecha')");
        s_.run(
            "INSERT INTO tavix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES "
            "(960301, 9601, 'Insumos'), (960302, 9601, 'Chão de fábrica')");
        // Salt is kept in stock; film is consumed from the floor; boxes are discarded.
        s_.run(
            "INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
            "VALUES (960401, 'SAL', 'KG', 960301), (960402, 'FILME', 'KG', 960302), (960403, 'CAIXA', 'UN', 960301)");
        // The film gets no balance row at all, so a close that looked for its stock would find
        // none. There is one box against the 50 the first test discards, so a discarded input that
        // was checked or debited would show up at once.
        s_.run("INSERT INTO tavix_mat.saldo_estoque VALUES (960401, 960301, 100), (960403, 960301, 1)");
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa) "
            "VALUES (960701, '960701', 'LINGUICA', 9601)");
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) "
            "VALUES (960801, 9601, 'Embutidos', 'E')");
        // The order starts ended (situacao 'C' with an ending date) but not closed, the state from
        // which a whole close goes through. Tests that need it running, or cancelled, change it
        // themselves.
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, id_linha_producao, "
            "data_programacao, data_encerramento) VALUES ($1, 9601, 'C', 960801, '2026-12-01', '2026-12-03')",
            {kOrder});
    }
    void TearDown() override { s_.run("ROLLBACK"); }

    // The theoretical consumption is fixed at 1, so an input with a null real consumption adds
    // exactly 1 to its material. A null ending means the input belongs to no ending yet.
    void input(int id, int material, Param real, int discard = 0, Param ending = std::nullopt) {
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, "
            "codigo_material, origem, consumo_teorico, consumo_real, descartar, id_tabela_pcp_encerramento) "
            "VALUES ($1, $2, $3, 'M', 1, $4, $5, $6)",
            {std::to_string(id), kOrder, std::to_string(material), real, std::to_string(discard), ending});
    }
    // Each call is one lot of quantity 1. In the posted production the quantity therefore counts
    // lots while the weight adds up: lots of 20 and 22.5 give 2.00 and 42.50.
    void made(const char* day, const char* weight) {
        s_.run(
            "INSERT INTO tavix_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, peso, quantidade, cancelado, "
            "especie_movimento, data_producao, codigo_almoxarifado) VALUES ($1, 960701, $2, 1, 0, 'PRD', $3, 960302)",
            {kOrder, weight, day});
    }
    // The tests use kind 'E' for a partial ending and 'F' for the final one. The closing date is
    // left unset, so a new ending starts out not closed.
    void ending(int id, const char* kind, const char* day) {
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
            "tipo_encerramento, data_encerramento) VALUES ($1, $2, $3, $4)",
            {std::to_string(id), kOrder, kind, day});
    }
    // The cast fixes two decimals, so balances can be compared as text, such as "69.00".
    std::string salt() {
        return s_.value("SELECT qtde::numeric(12, 2) FROM tavix_mat.saldo_estoque WHERE codigo_material = 960401");
    }
    // Glues two booleans together, the closing date and the closing user. "truetrue" and
    // "falsefalse" are the consistent states; "truefalse" would mean the two were not written or
    // cleared together.
    std::string closed() {
        return s_.value(
            "SELECT (data_fechamento IS NOT NULL)::text || (usuario_fechamento IS NOT NULL)::text "
            "FROM tavix_pcp.tabela_pcp WHERE id_tabela_pcp = $1",
            {kOrder});
    }
    // kind:material-or-product:quantity:weight:ending of what the closes posted.
    Rows movements() {
        // concat_ws skips nulls, so weight and ending fall back to '-' to keep each part in its
        // place. Without that, a consumption with no weight and no ending would read as a shorter
        // string. The sort makes the rows comparable as a list, consumption (C) before production
        // (P).
        return s_.rows(
            "SELECT concat_ws(':', tipo, coalesce(codigo_material, sequencial_produto), qtde::numeric(12, 2), "
            "coalesce(peso::numeric(12, 2)::text, '-'), coalesce(id_tabela_pcp_encerramento::text, '-')) "
            "FROM tavix_pcp.movimento_fechamento_op WHERE id_tabela_pcp = $1 "
            "ORDER BY tipo, coalesce(codigo_material, sequencial_produto), id_tabela_pcp_encerramento, qtde",
            {kOrder});
    }
    // Each row reads material:warehouse:needed:in stock. The query has no filter on the order, so
    // the expected lists hold only if the table contains nothing but what the last close found
    // short.
    Rows shortInputs() {
        return s_.rows(
            "SELECT concat_ws(':', codigo_material, codigo_almoxarifado, qtde::numeric(12, 2), "
            "qtde_estoque::numeric(12, 2)) FROM tavix_pcp.temp_item_consumo_sem_estoque ORDER BY codigo_material");
    }
    // Ending "0" means the whole order; another number is the id of one of its endings. A close
    // stopped by missing stock raises no error, so a test has to look at closed() or shortInputs()
    // to know whether it went through.
    void close(const std::string& ending = "0") {
        s_.run("CALL pkg_tabela_pcp.fechar_ordem_producao($1, $2)", {kOrder, ending});
    }
    void reopen(const std::string& ending = "0") {
        s_.run("CALL pkg_tabela_pcp.reabrir_ordem_producao($1, $2)", {kOrder, ending});
    }

    // The test's rows are uncommitted, so helpers must go through this session; another connection
    // would not see them.
    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
};

}  // namespace

TEST_F(ClosingProgramsTest, CloseDebitsTheKeptStockAndTheReopenCreditsItBack) {
    input(961001, 960401, "30");
    input(961002, 960401, std::nullopt);  // no real consumption: the theoretical one (1) counts
    input(961003, 960402, "5");
    input(961004, 960403, "50", 1);
    made("2026-12-02 10:00", "20");
    made("2026-12-03 10:00", "22.5");
    close();
    EXPECT_EQ(closed(), "truetrue");
    EXPECT_EQ(salt(), "69.00");
    EXPECT_EQ(movements(),
              (Rows{{"C:960401:31.00:-:-"}, {"C:960402:5.00:-:-"}, {"P:960701:2.00:42.50:-"}}))
        << "discarded inputs post nothing; materials and products in one movement per warehouse";
    EXPECT_EQ(s_.value("SELECT qtde FROM tavix_mat.saldo_estoque WHERE codigo_material = 960403"), "1");
    EXPECT_TRUE(shortInputs().empty());

    reopen();
    EXPECT_EQ(closed(), "falsefalse");
    EXPECT_EQ(salt(), "100.00");
    EXPECT_TRUE(movements().empty());
    // A second close shows that the reopen undid the first completely. Had the salt not been
    // credited back it would now stand at 38, and leftover movements would make more than three.
    close();  // and again, once only
    EXPECT_EQ(salt(), "69.00");
    EXPECT_EQ(movements().size(), 3u);
}

// Salt needs 15 + 10 = 25 against 20 in stock. Neither input is short alone, so the check has to
// add them up per material and warehouse before comparing.
TEST_F(ClosingProgramsTest, InputsShortOfStockAreListedAndNothingIsPosted) {
    s_.run("UPDATE tavix_mat.saldo_estoque SET qtde = 20 WHERE codigo_material = 960401");
    input(961001, 960401, "15");
    input(961002, 960401, "10");
    input(961003, 960402, "500");  // not kept: never short
    close();
    EXPECT_EQ(shortInputs(), (Rows{{"960401:960301:25.00:20.00"}}));
    // One short material stops the whole close: the film, which is not short, posts nothing
    // either.
    EXPECT_EQ(closed(), "falsefalse");
    EXPECT_EQ(salt(), "20.00");
    EXPECT_TRUE(movements().empty());
}

TEST_F(ClosingProgramsTest, EndingsCloseOneByOneWithTheirOwnInputsAndProduction) {
    // The order goes back to running, because a partial ending belongs to an order that is still
    // producing.
    s_.run("UPDATE tavix_pcp.tabela_pcp SET data_encerramento = NULL, situacao = 'A' WHERE id_tabela_pcp = $1",
           {kOrder});
    ending(962001, "E", "2026-11-30");
    input(961001, 960401, "10", 0, "962001");
    input(961002, 960401, "7");  // not yet in an ending
    // The lot of 23:00 on the ending's own day counts and the one of the next morning does not.
    // The ending date carries no time, so the day has to be taken whole; comparing timestamps
    // directly would lose the 5 kg.
    made("2026-11-30 23:00", "5");
    made("2026-12-01 08:00", "6");
    close("962001");
    EXPECT_EQ(closed(), "falsefalse") << "a partial ending leaves the order open";
    EXPECT_EQ(s_.value("SELECT (data_fechamento IS NOT NULL)::text FROM tavix_pcp.tabela_pcp_encerramento "
                       "WHERE id_tabela_pcp_encerramento = 962001"),
              "true");
    EXPECT_EQ(movements(), (Rows{{"C:960401:10.00:-:962001"}, {"P:960701:1.00:5.00:962001"}}));
    EXPECT_EQ(salt(), "90.00");

    ending(962002, "F", "2026-12-05");
    s_.run("UPDATE tavix_pcp.tabela_pcp SET data_encerramento = '2026-12-05', situacao = 'C' WHERE id_tabela_pcp = $1",
           {kOrder});
    // The 7 kg input has to be put in the final ending to be consumed by it: 90 - 7 = 83. The lot
    // of 1 December, left over by the first ending, is posted by this one too, which makes four
    // movements.
    s_.run(
        "UPDATE tavix_pcp.item_tabela_pcp_insumo SET id_tabela_pcp_encerramento = 962002 "
        "WHERE id_item_tabela_pcp_insumo = 961002");
    // The test goes on in the same transaction after a refusal. PostgreSQL rejects further
    // statements after an error unless the failed one is rolled back to a savepoint, so s_.error
    // has to leave the transaction usable.
    auto refused = s_.error("CALL pkg_tabela_pcp.reabrir_ordem_producao($1, 962002)", {kOrder});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "O encerramento 962002 da Ordem de Produção 960901 não está fechado.");
    close("962002");
    EXPECT_EQ(closed(), "truetrue") << "the final ending closes the order";
    EXPECT_EQ(salt(), "83.00");
    EXPECT_EQ(movements().size(), 4u);

    // Endings are reopened from the last backwards: 962001 is closed, but 962002 comes after it
    // and stands in its way.
    refused = s_.error("CALL pkg_tabela_pcp.reabrir_ordem_producao($1, 962001)", {kOrder});
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->message, "O encerramento 962001 da Ordem de Produção 960901 tem um encerramento posterior.");
    reopen("962002");
    EXPECT_EQ(closed(), "falsefalse");
    EXPECT_EQ(salt(), "90.00") << "only what the final ending posted comes back";
    EXPECT_EQ(movements(), (Rows{{"C:960401:10.00:-:962001"}, {"P:960701:1.00:5.00:962001"}}));
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct RefusalCase {
    const char* name;
    const char* arrange;  // run first ("" none)
    const char* call;
    const char* message;
};

class ClosingRefusals : public ClosingProgramsTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ClosingRefusals, AWrongTargetIsRefusedAndNothingIsWritten) {
    const RefusalCase& c = GetParam();
    input(961001, 960401, "30");
    ending(962001, "E", "2026-11-30");
    if (*c.arrange) s_.run(c.arrange);
    // One string such as "100.00falsefalse0" holds balance, closing state and number of movements.
    // It is taken after the arranging statement, so in "closed_twice" whatever the first close
    // posted is already part of the state to be kept.
    const std::string before = salt() + closed() + std::to_string(movements().size());
    const auto error = s_.error(c.call);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, c.message);
    // PostgreSQL's code for an object not in the required state; callers can recognise these
    // refusals without reading the message.
    EXPECT_EQ(error->state, "55000");
    EXPECT_EQ(salt() + closed() + std::to_string(movements().size()), before);
}

// "reopened_open" arranges nothing, since the order of SetUp is ended but not closed. "cancelled"
// changes situacao alone and leaves the ending date set, so the refusal must come from the state
// and not from a missing date.
INSTANTIATE_TEST_SUITE_P(
    Targets, ClosingRefusals,
    ::testing::Values(RefusalCase{"not_ended",
                                  "UPDATE tavix_pcp.tabela_pcp SET data_encerramento = NULL, situacao = 'A' "
                                  "WHERE id_tabela_pcp = 960901",
                                  "CALL pkg_tabela_pcp.fechar_ordem_producao(960901, 0)",
                                  "A Ordem de Produção 960901 não está encerrada: encerre-a antes de fechá-la."},
                      RefusalCase{"closed_twice", "CALL pkg_tabela_pcp.fechar_ordem_producao(960901, 0)",
                                  "CALL pkg_tabela_pcp.fechar_ordem_producao(960901, 0)",
                                  "A Ordem de Produção 960901 já está fechada."},
                      RefusalCase{"reopened_open", "", "CALL pkg_tabela_pcp.reabrir_ordem_producao(960901, 0)",
                                  "A Ordem de Produção 960901 não está fechada."},
                      RefusalCase{"ending_closed_twice",
                                  "UPDATE tavix_pcp.tabela_pcp_encerramento SET data_fechamento = localtimestamp(0) "
                                  "WHERE id_tabela_pcp_encerramento = 962001",
                                  "CALL pkg_tabela_pcp.fechar_ordem_producao(960901, 962001)",
                                  "O encerramento 962001 da Ordem de Produção 960901 já está fechado."},
                      RefusalCase{"cancelled",
                                  "UPDATE tavix_pcp.tabela_pcp SET situacao = 'X' WHERE id_tabela_pcp = 960901",
                                  "CALL pkg_tabela_pcp.fechar_ordem_producao(960901, 0)",
                                  "A Ordem de Produção 960901 está cancelada."}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// The test writes no ending for the order, so id 1 cannot be one of its own, whether or not
// another order has it.
TEST_F(ClosingProgramsTest, AnEndingOfAnotherOrderIsNotFound) {
    const auto error = s_.error("CALL pkg_tabela_pcp.fechar_ordem_producao($1, 1)", {kOrder});
    ASSERT_TRUE(error);
    EXPECT_EQ(error->message, "Encerramento 1 não encontrado na Ordem de Produção 960901.");
}
