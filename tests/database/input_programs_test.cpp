// The stored programs behind an order's inputs: the inputs consumed computed from the
// technical sheets (the whole order, or one ending of it) and the account an input is
// consumed under. Run as an ERP user through the application role; each test writes its
// own small plant inside a transaction and rolls it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::Param;
using dbtest::SqlSession;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// The fixture lays down one small plant with fixed ids, and the helpers below add orders, boxes
// and endings to it through the shared session. gtest builds a new fixture object for each test,
// so nothing carries over except what the database itself would keep.
class InputProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_.run("BEGIN");
        s_.run("INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social) VALUES (9501, 'Frigorífico Insumos')");
        // Account 3 is the parent of 3.1, 3.2 and 3.3, and 3.3 is inactive, so 950102 and 950103
        // are the only accounts a program may pick. They are linked to the cost object below with
        // 950103 first, so that insertion order alone does not give the expected 950102.
        s_.run(
            "INSERT INTO tavix_fis.conta_contabil (codigo_conta_contabil, conta, codigo_empresa, codigo_conta_pai, "
            "ativa) VALUES (950101, '3', 9501, NULL, 1), (950102, '3.1', 9501, 950101, 1), "
            "(950103, '3.2', 9501, 950101, 1), (950104, '3.3', 9501, 950101, 0)");
        // The second cost object gets no accounts, which gives the account lookup a case that must
        // return null.
        s_.run(
            "INSERT INTO tavix_ger.objeto_custo (codigo_objeto_custo, descricao, codigo_empresa) VALUES "
            "(950201, 'Desossa', 9501), (950202, 'Sem contas', 9501)");
        // The parent account and the inactive one are allowed too, and never chosen.
        s_.run(
            "INSERT INTO tavix_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES "
            "(950101, 950201), (950103, 950201), (950102, 950201), (950104, 950201)");
        s_.run(
            "INSERT INTO tavix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) VALUES "
            "(950301, 9501, 'Insumos')");
        // FILME is on neither sheet, so a row for it can only come from the typed() helper and
        // never from a computation.
        s_.run(
            "INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES "
            "(950401, 'CAIXA', 'UN'), (950402, 'SAL', 'KG'), (950403, 'FILME', 'KG')");
        // The factor is the output a sheet's quantities refer to. For 100 kg of LINGUICA the sheet
        // is applied 100 / 10 = 10 times: 10 boxes, and 10 x 2 kg of TEMPERO x 0.5 / 1 = 10 kg of
        // salt. Box and salt therefore always come to the same figure, one tenth of the kilos
        // made.
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, fator) VALUES "
            "(950501, 'LINGUICA', 10), (950502, 'TEMPERO', 1)");
        // Per 10 kg made: 1 box, and 2 kg of the seasoning component, whose sheet asks 0.5 kg of salt.
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, "
            "id_ficha_tecnica_componente, tipo, especie, quantidade) VALUES "
            "(950601, 950501, 950401, NULL, NULL, 'E', 1), (950602, 950501, NULL, 950502, 'C', NULL, 2), "
            "(950603, 950502, 950402, NULL, NULL, 'I', 0.5)");
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, "
            "id_ficha_tecnica, peso_liquido) VALUES (950701, '950701', 'LINGUICA', 9501, 950501, 20), "
            "(950702, '950702', 'SEM FICHA', 9501, NULL, 1)");
        // The line has no consumption account of its own (NULL), so the account of a generated row
        // has to be found through cost object 950201.
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
            "controlar_insumo, codigo_almoxarifado_insumo, codigo_objeto_custo, codigo_conta_contabil_consumo) "
            "VALUES (950801, 9501, 'Embutidos', 'E', 1, 950301, 950201, NULL)");
    }
    // gtest calls this even when a failed ASSERT leaves the test body early, so the fixed ids are
    // free again for the next test.
    void TearDown() override { s_.run("ROLLBACK"); }

    // The programmed date is fixed, and no box or ending in these tests falls on an earlier day.
    // Joint production (conjunta = 1) makes the generated rows carry no product.
    void order(int id, const char* situacao = "A", int conjunta = 0) {
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, id_linha_producao, "
            "producao_conjunta, data_programacao) VALUES ($1, 9501, $2, 950801, $3, '2026-12-01')",
            {std::to_string(id), situacao, std::to_string(conjunta)});
    }
    // The item is always product 950701. Unit "P" takes the quantity as kilos, while "U" counts
    // boxes that are converted through the product's net weight of 20 kg.
    void item(int id, int ordem, const char* quantidade, const char* unidade = "P") {
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir, tipo_unidade_medida) VALUES ($1, $2, 950701, $3, $4)",
            {std::to_string(id), std::to_string(ordem), quantidade, unidade});
    }
    // The item comes before the order here, and both are plain ints, so swapped arguments would
    // still compile. The day may include a time, which the tests of endings rely on.
    void box(int item, int ordem, const char* peso, const char* dia, int cancelado = 0) {
        s_.run(
            "INSERT INTO tavix_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, peso, "
            "producao, cancelado, data_producao) VALUES ($1, $2, 950701, $3, 1, $4, $5)",
            {std::to_string(ordem), std::to_string(item), peso, std::to_string(cancelado), dia});
    }
    void ending(int id, int ordem, const char* dia) {
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
            "tipo_encerramento, data_encerramento) VALUES ($1, $2, 'E', $3)",
            {std::to_string(id), std::to_string(ordem), dia});
    }
    // A typed row has origin 'M', a planned 7 and no theoretical consumption. Without an ending it
    // belongs to the order as a whole.
    void typed(int id, int ordem, int material, Param encerramento = std::nullopt) {
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, "
            "codigo_material, origem, consumo_previsto, id_tabela_pcp_encerramento) VALUES ($1, $2, $3, 'M', 7, $4)",
            {std::to_string(id), std::to_string(ordem), std::to_string(material), encerramento});
    }
    // origin:product:material:planned:theoretical:real:ending of the order's inputs.
    Rows inputs(int ordem) {
        // concat_ws skips nulls, so the columns that may be empty are replaced by '-' or 0 to hold
        // their place. The theoretical one is not, which is why a typed row shows one field fewer.
        // The casts fix two decimals so that rows compare as text. Rows of the whole order sort
        // first, then those of each ending, with 'A' before 'M' inside each group.
        return s_.rows(
            "SELECT concat_ws(':', origem, coalesce(sequencial_produto::text, '-'), codigo_material, "
            "consumo_previsto::numeric(12, 2), consumo_teorico::numeric(12, 2), "
            "coalesce(consumo_real, 0)::numeric(12, 2), coalesce(id_tabela_pcp_encerramento::text, '-')) "
            "FROM tavix_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = $1 "
            "ORDER BY id_tabela_pcp_encerramento NULLS FIRST, origem, codigo_material",
            {std::to_string(ordem)});
    }

    // The helpers and the tests must all go through this one session, since rows written inside
    // its open transaction are not visible to another.
    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
};

}  // namespace

// Planned consumption comes from the items' quantities and theoretical consumption from the boxes
// made. The program is then run again on a changed sheet, to show which rows and which values
// survive a recomputation.
TEST_F(InputProgramsTest, TheOrderConsumesWhatTheSheetsOfItsItemsAsk) {
    order(950901);
    item(951001, 950901, "100");
    item(951002, 950901, "5", "U");     // 5 boxes of 20 kg
    item(951003, 950901, "999999999");  // no limit: plans nothing
    box(951001, 950901, "30", "2026-12-01");
    box(951001, 950901, "99", "2026-12-01", 1);  // cancelled
    typed(951101, 950901, 950403);
    // The last argument says whether the order is being ended. With 0 the real consumption stays
    // empty, shown as 0.00. The cancelled box must not count: with it the theoretical figure would
    // be (30 + 99) / 10 = 12.90.
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consumido($1, 0)", {"950901"});
    const Rows expected = {
        {"A:950701:950401:20.00:3.00:0.00:-"},  // (100 + 100) kg planned / 10; 30 kg made / 10
        {"A:950701:950402:20.00:3.00:0.00:-"},  // x 2 of seasoning x 0.5 salt
        {"M:-:950403:7.00:0.00:-"},             // typed rows are the planner's (no theoretical)
    };
    Rows got = inputs(950901);
    EXPECT_EQ(got, expected);
    EXPECT_EQ(s_.value("SELECT concat_ws(',', codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil, "
                       "especie, permite_alteracao) FROM tavix_pcp.item_tabela_pcp_insumo "
                       "WHERE id_tabela_pcp = 950901 AND codigo_material = 950401"),
              "950301,950201,950102,E,1")
        << "the line's warehouse and cost object; the cost object's first account of the last level";

    // What the planner chose of a generated row stays; a row the sheets no longer ask for goes.
    s_.run("UPDATE tavix_pcp.item_tabela_pcp_insumo SET descartar = 1 WHERE codigo_material = 950401");
    // This cuts the seasoning from the LINGUICA sheet, and with it the only path to the salt. The
    // salt sheet itself is untouched.
    s_.run("DELETE FROM tavix_pcp.ficha_tecnica_item WHERE id_ficha_tecnica_item = 950602");
    // Called without the second argument, the program must behave as with 0: the box row keeps a
    // real consumption of 0.00.
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consumido($1)", {"950901"});
    got = inputs(950901);
    // The box row and the typed row remain. This has to be an ASSERT because the next line indexes
    // into the result.
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0][0], "A:950701:950401:20.00:3.00:0.00:-");
    EXPECT_EQ(s_.value("SELECT descartar FROM tavix_pcp.item_tabela_pcp_insumo WHERE codigo_material = 950401"), "1");
}

// The first run creates the rows so that a real consumption can be typed on one of them, and the
// second ends the order. The box row takes its theoretical 40 / 10 = 4.00 as real, while the salt
// keeps the typed 9.00.
TEST_F(InputProgramsTest, EndingTakesTheTheoreticalAsRealWhereNoneWasTyped) {
    order(950911, "A", 1);  // joint production: the rows name no product
    item(951011, 950911, "50");
    box(951011, 950911, "40", "2026-12-01");
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consumido($1, 0)", {"950911"});
    s_.run("UPDATE tavix_pcp.item_tabela_pcp_insumo SET consumo_real = 9 WHERE codigo_material = 950402");
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consumido($1, 1)", {"950911"});
    const Rows expected = {{"A:-:950401:5.00:4.00:4.00:-"}, {"A:-:950402:5.00:4.00:9.00:-"}};
    EXPECT_EQ(inputs(950911), expected);
}

// An ending covers the days after the previous ending up to and including its own day. Endings are
// stored at midnight, yet the box of 23:00 on the 2nd belongs to the ending of the 2nd, so whole
// days are compared. The box of the 3rd falls in neither ending.
TEST_F(InputProgramsTest, AnEndingConsumesWhatWasMadeSinceThePreviousOne) {
    order(950921);
    item(951021, 950921, "100");
    box(951021, 950921, "10", "2026-12-01 08:00");
    box(951021, 950921, "20", "2026-12-02 23:00");
    box(951021, 950921, "40", "2026-12-03 01:00");
    ending(951201, 950921, "2026-12-01 00:00");
    ending(951202, 950921, "2026-12-02 00:00");
    typed(951121, 950921, 950403, "951202");
    // The later ending is computed first, on purpose: its share depends on the earlier ending
    // existing, not on that one having been computed. Were the first day included, it would show
    // 30 / 10 = 3.00 instead of 2.00.
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consum_parc($1, 0, $2)", {"950921", "951202"});
    s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_consum_parc($1, 1, $2)", {"950921", "951201"});
    // The planned figure of an ending follows what was made in it, not the 100 kg of the item,
    // which would give 10.00.
    const Rows expected = {
        {"A:950701:950401:1.00:1.00:1.00:951201"},  // the first day's 10 kg, ended
        {"A:950701:950402:1.00:1.00:1.00:951201"},
        {"A:950701:950401:2.00:2.00:0.00:951202"},  // the second day's 20 kg, not yet ended
        {"A:950701:950402:2.00:2.00:0.00:951202"},
    };
    Rows got = inputs(950921);
    // Four computed rows plus the typed one. The iterator ranges and got[4] below are only valid
    // with this size.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(Rows(got.begin(), got.begin() + 2), Rows(expected.begin(), expected.begin() + 2));
    EXPECT_EQ(Rows(got.begin() + 2, got.begin() + 4), Rows(expected.begin() + 2, expected.end()));
    EXPECT_EQ(got[4][0], "M:-:950403:7.00:0.00:951202") << "the ending's typed row is left alone";
    // The whole-order program was not run here and the typed row belongs to an ending, so a count
    // of zero shows that the computation of an ending writes no row without one.
    EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = 950921 "
                       "AND id_tabela_pcp_encerramento IS NULL"),
              "0")
        << "an ending's computation leaves the open rows alone";
}

// Order 950932 stays open and valid, so each refusal that names it must come from the other
// arguments. The remaining orders are each blocked by their own state.
TEST_F(InputProgramsTest, RecomputationsRefuseOrdersAndEndingsTheyMayNotTouch) {
    order(950931, "X");
    order(950932);
    order(950933);
    order(950934);
    s_.run(
        "UPDATE tavix_pcp.tabela_pcp SET data_encerramento = '2026-12-02', data_fechamento = '2026-12-03' "
        "WHERE id_tabela_pcp = 950933");
    // The finalised consumption is enough to block this order, which is neither ended nor closed.
    s_.run("UPDATE tavix_pcp.tabela_pcp SET data_finalizacao_consumo = '2026-12-03' WHERE id_tabela_pcp = 950934");
    ending(951231, 950932, "2026-12-02");
    // This ending belongs to another order. Asked for together with 950932 it must count as not
    // found, even though its id exists.
    ending(951232, 950931, "2026-12-02");
    ending(951233, 950932, "2026-12-03");
    s_.run(
        "UPDATE tavix_pcp.tabela_pcp_encerramento SET data_fechamento = '2026-12-04' "
        "WHERE id_tabela_pcp_encerramento = 951233");
    // A nullopt argument is sent as SQL NULL, and state is the SQLSTATE the call must raise.
    struct Case {
        const char* call;
        std::vector<Param> args;
        const char* state;
    };
    const char* whole = "CALL pkg_tabela_pcp.calc_ficha_tecnica_consumido($1, $2)";
    const char* part = "CALL pkg_tabela_pcp.calc_ficha_tecnica_consum_parc($1, $2, $3)";
    // 22004 is for a missing order or ending, P0002 for one that is not found, 55000 for one whose
    // state forbids the change, and 22023 for a flag that is null or other than 0 and 1.
    const std::vector<Case> cases = {
        {whole, {std::nullopt, "0"}, "22004"},
        {whole, {"950999", "0"}, "P0002"},
        {whole, {"950931", "0"}, "55000"},
        {whole, {"950933", "0"}, "55000"},
        {whole, {"950934", "0"}, "55000"},
        {whole, {"950932", "2"}, "22023"},
        {part, {"950932", "0", std::nullopt}, "22004"},
        {part, {"950932", "0", "951232"}, "P0002"},
        {part, {"950932", "0", "951233"}, "55000"},
        {part, {"950932", std::nullopt, "951231"}, "22023"},
    };
    for (const auto& c : cases) {
        // In PostgreSQL a failed statement aborts its transaction, so error() has to leave the
        // transaction usable; otherwise the later cases would all report the aborted transaction
        // instead of their own state.
        auto e = s_.error(c.call, c.args);
        // If the call unexpectedly succeeds, e is empty and must not be dereferenced below.
        ASSERT_TRUE(e) << c.call << " " << c.args[0].value_or("null");
        EXPECT_EQ(e->state, c.state) << c.args[0].value_or("null") << ": " << e->message;
    }
}

TEST_F(InputProgramsTest, AccountOfAnInputPrefersTheOneTheMaterialWasLastConsumedUnder) {
    // A null account is turned into the text 'null', so that finding no account can be compared
    // like any other result.
    const char* q = "SELECT coalesce(pkg_tabela_pcp.conta_contabil_insumo($1, $2, $3)::text, 'null')";
    EXPECT_EQ(s_.value(q, {"950402", "950201", "9501"}), "950102") << "the first allowed account of the last level";
    EXPECT_EQ(s_.value(q, {"950402", "950202", "9501"}), "null") << "a cost object without accounts";
    EXPECT_EQ(s_.value(q, {"950402", "950201", "1"}), "null") << "another company's chart";
    EXPECT_EQ(s_.value(q, {std::nullopt, "950201", "9501"}), "null");
    order(950941);
    // The newest row names the inactive 950104, so the lookup must go back to the row of the day
    // before, with 950103. That differs from the first allowed account, 950102, which proves the
    // answer comes from the history.
    s_.run(
        "INSERT INTO tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "codigo_objeto_custo, codigo_conta_contabil, data_criacao) VALUES "
        "(951141, 950941, 950402, 950201, 950103, '2026-12-01'), "
        "(951142, 950941, 950402, 950201, 950104, '2026-12-02')");  // inactive since: not taken
    EXPECT_EQ(s_.value(q, {"950402", "950201", "9501"}), "950103");
}
