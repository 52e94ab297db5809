// Copying orders in the database: what a copy takes from its source and what it leaves
// out, the ticked orders of the session's IN clause, and the refusals that leave nothing
// behind. Run as an ERP user; each test writes its own small plant inside a transaction
// and rolls it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::Param;
using dbtest::SqlSession;

namespace {

using Rows = std::vector<std::vector<std::string>>;

// Products: 1 and 2 are cuts of the family's group, 3 is a cut of another family's group,
// 4 a product whose material is not a finished product.
class CopyProgramsTest : public ::testing::Test {
protected:
    // Rows go in parents first, as the foreign keys ask. The BEGIN covers what s_ writes; the
    // yield setting, changed through super_, is outside it and is put back by hand in TearDown.
    void SetUp() override {
        s_.run("BEGIN");
        s_.run("INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social) VALUES (9701, 'Frigorífico Copia')");
        // Two active lines and one that is switched off (ativa 0), which the refusal cases use as
        // a target that exists but may not be copied to.
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa, "
            "possui_etapas_producao) VALUES (970101, 9701, 'Desossa A', 'D', 1, 1), (970102, 9701, 'Desossa B', 'D', "
            "1, 1), (970103, 9701, 'Parada', 'D', 0, 0)");
        s_.run(
            "INSERT INTO tavix_pcp.processo (id_processo, descricao, codigo_empresa) VALUES (970201, 'Corte', 9701), "
            "(970202, 'Embalagem', 9701)");
        s_.run(
            "INSERT INTO tavix_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia) VALUES (970211, 970101, 970201, 1), (970212, 970101, 970202, 2), "
            "(970213, 970102, 970202, 1)");
        s_.run(
            "INSERT INTO tavix_pcp.familia (id_familia, codigo_familia, descricao) VALUES (970301, '970301', "
            "'Dianteiro'), "
            "(970302, '970302', 'Traseiro')");
        s_.run(
            "INSERT INTO tavix_pcp.grupo (id_grupo, codigo_grupo, id_familia) VALUES (970311, 'G1', 970301), "
            "(970312, 'G2', 970302)");
        // The material type is what tells a finished product here: 'P' passes and 'E' does not.
        // Product 970604 hangs on the 'E' material although its group belongs to the right family.
        s_.run(
            "INSERT INTO tavix_mat.material (codigo_material, nome, tipo_material) VALUES (970401, 'CORTE', 'P'), "
            "(970402, 'EMBALAGEM', 'E')");
        s_.run(
            "INSERT INTO tavix_ven.linha (sequencial_linha, codigo_linha, descricao, origem) VALUES (970501, 'L1', "
            "'Cortes', 'P')");
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, "
            "codigo_material, sequencial_linha, id_grupo) VALUES "
            "(970601, '970601', 'ACEM', 9701, 970401, 970501, 970311), "
            "(970602, '970602', 'PALETA', 9701, 970401, 970501, 970311), "
            "(970603, '970603', 'PICANHA', 9701, 970401, 970501, 970312), "
            "(970604, '970604', 'CAIXA', 9701, 970402, 970501, 970311)");
        s_.run("INSERT INTO tavix_pcp.procedencia (id_procedencia, descricao) VALUES (970701, 'Abate próprio')");
        s_.run("INSERT INTO tavix_pec.destino_abate (id_destino_abate, descricao) VALUES (970711, 'Desossa')");
        s_.run("INSERT INTO tavix_pcp.parametro_balanca (id_parametro_balanca, nome_alias) VALUES (970721, 'B1')");
        // The family check depends on this setting, so it is forced on for each test, whatever the
        // plant had before. The first call also remembers the old value.
        yieldRule(1);
        order(970801, "Dianteiro 1");
        order(970802, "Dianteiro 2");
    }
    // The rollback removes the test's plant, then the setting gets its remembered value back.
    // kept_ is no longer negative by then, so this call does not read the setting again.
    void TearDown() override {
        s_.run("ROLLBACK");
        yieldRule(kept_);
    }
    // The plant's configuration belongs to the administrator, outside the test's transaction.
    void yieldRule(int on) {
        // A negative kept_ means the setting has not been read yet. Reading it on the first call
        // only matters: a later call would remember a value the test itself had set. The update
        // commits at once and is seen by other sessions, so tests using this fixture must not run
        // side by side on one database.
        if (kept_ < 0) kept_ = std::stoi(super_.value("SELECT utiliza_rendimento FROM tavix.config_tavix"));
        super_.run("UPDATE tavix.config_tavix SET utiliza_rendimento = $1", {std::to_string(on)});
    }

    // Values such as liberado 1, turno2 1 and quantity 40 are there to be recognised in a copy:
    // the shift and the quantity must come through, the release must not.
    void order(int id, const char* description) {
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao, prioridade, "
            "data_programacao, id_linha_producao, id_familia, quantidade, liberado, turno2) "
            "VALUES ($1, 9701, 'A', 'P', $2, 5, '2026-11-02', 970101, 970301, 40, 1, 1)",
            {std::to_string(id), description});
    }
    void item(int id, int order, int product, Param stage = "970201") {
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_processo, quantidade_produzir, data_producao, data_abate, quantidade_produzida) "
            "VALUES ($1, $2, 9701, $3, $4, 100, '2026-11-02', '2026-11-01', 60)",
            {std::to_string(id), std::to_string(order), std::to_string(product), stage});
    }
    // leftover fills sobra: 0 is raw material to be used, 1 is what remained after production. The
    // plate is set so that a test can see it missing from the copy.
    void rawMaterial(int id, int order, int leftover) {
        s_.run(
            "INSERT INTO tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, data, data_abate, sobra, id_processo, placa) "
            "VALUES ($1, $2, 9701, 970601, 970701, 250, '2026-11-02', '2026-11-01', $3, 970201, 'ABC1234')",
            {std::to_string(id), std::to_string(order), std::to_string(leftover)});
    }
    // The numbers the copy returns, as a list.
    std::vector<std::string> copy(Param source, Param production, Param slaughter, Param programming, Param line,
                                  Param label, const char* raw, const char* quantity) {
        // A null Param reaches the function as NULL, which leaves that date unset. raw is "1" to
        // take the raw material along and "0" to leave it, and quantity is the number of copies of
        // each source order. The returned array is joined with commas so that it fits in one text
        // value.
        const std::string got = s_.value(
            "SELECT array_to_string(pkg_tabela_pcp.copiar_ordem_producao($1, $2, $3, $4, $5, $6, $7, $8), ',')",
            {source, production, slaughter, programming, line, label, raw, quantity});
        std::vector<std::string> out;
        // For "12,13" the first round finds the comma at 2, keeps "12" and moves to 3. The second
        // finds none, takes the end of the text as the limit, keeps "13" and steps past the end,
        // which stops the loop. An empty text gives an empty list.
        for (size_t at = 0; at < got.size();) {
            size_t next = got.find(',', at);
            if (next == std::string::npos) next = got.size();
            out.push_back(got.substr(at, next - at));
            at = next + 1;
        }
        return out;
    }
    // Counts the fixture's own company, so the orders of the demo plant do not disturb the
    // comparison.
    long ordersOfCompany() {
        return std::stol(s_.value("SELECT count(*) FROM tavix_pcp.tabela_pcp WHERE codigo_empresa = 9701"));
    }

    // A second connection without an open transaction: what it writes is committed statement by
    // statement and survives the rollback of s_.
    SqlSession super_ = SqlSession::asSuper();
    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
    int kept_ = -1;
};

TEST_F(CopyProgramsTest, CopiesAnOrderWithItsItemsAndRawMaterialOntoTheTargetLineAndDates) {
    item(970901, 970801, 970601);
    item(970902, 970801, 970602, "970202");
    rawMaterial(970951, 970801, 0);
    rawMaterial(970952, 970801, 1);  // a leftover: a result, not copied
    // The raw material has one origin and one scale linked to it. The copy must get links of its
    // own, which the check below counts as 1 and 1.
    s_.run(
        "INSERT INTO tavix_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) VALUES (970951, "
        "970711)");
    s_.run(
        "INSERT INTO tavix_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca) VALUES (970951, "
        "970721)");

    // Production is left unset while slaughter, programming and label dates are given, in that
    // order. The items must then be produced on the programming date, 3 December. The last two
    // arguments ask for the raw material and for two copies.
    const auto made = copy("970801", std::nullopt, "2026-12-01", "2026-12-03", "970102", "2026-12-04", "1", "2");
    ASSERT_EQ(made.size(), 2u);
    EXPECT_LT(std::stol(made[0]), std::stol(made[1]));
    for (const std::string& id : made) {
        SCOPED_TRACE(id);
        // Compared with the source, the line and the programming date are the requested ones and
        // liberado falls from 1 to 0, so a copy has to be released again. Priority is not compared
        // here; the test of the ticked orders looks at it.
        EXPECT_EQ(s_.value("SELECT concat_ws('|', codigo_empresa, id_linha_producao, situacao, origem, liberado, "
                           "data_programacao::date, descricao, id_familia, quantidade, turno2, "
                           "coalesce(id_tabela_pcp_mae::text, '-')) "
                           "FROM tavix_pcp.tabela_pcp WHERE id_tabela_pcp = $1",
                           {id}),
                  "9701|970102|A|P|0|2026-12-03|Dianteiro 1|970301|40|1|-");
        // Dates from the dialog (production follows programming), nothing produced, the
        // stage the target line has, else its first.
        EXPECT_EQ(
            s_.rows("SELECT concat_ws('|', sequencial_produto, id_processo, quantidade_produzir, data_producao::date, "
                    "data_etiqueta::date, data_abate::date, coalesce(quantidade_produzida::text, '-')) "
                    "FROM tavix_pcp.item_tabela_pcp WHERE id_tabela_pcp = $1 ORDER BY sequencial_produto",
                    {id}),
            (Rows{{"970601|970202|100|2026-12-03|2026-12-04|2026-12-01|-"},
                  {"970602|970202|100|2026-12-03|2026-12-04|2026-12-01|-"}}));
        // A single row shows that the leftover stayed behind. The quantity of 250 is kept, the
        // dates come from the arguments, the plate is dropped and the stage follows the target
        // line just as it does for the items.
        EXPECT_EQ(s_.rows("SELECT concat_ws('|', quantidade, data::date, data_abate::date, sobra, "
                          "coalesce(placa, '-'), id_processo, "
                          "(SELECT count(*) FROM tavix_pcp.ordem_producao_procedencia d "
                          "  WHERE d.id_ordem_producao = o.id_ordem_producao), "
                          "(SELECT count(*) FROM tavix_pcp.ordem_producao_terminal x "
                          "  WHERE x.id_ordem_producao = o.id_ordem_producao)) "
                          "FROM tavix_pcp.ordem_producao o WHERE id_tabela_pcp = $1",
                          {id}),
                  (Rows{{"250|2026-12-03|2026-12-01|0|-|970202|1|1"}}));
    }
    // The source is untouched.
    EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.item_tabela_pcp WHERE id_tabela_pcp = 970801"), "2");
}

TEST_F(CopyProgramsTest, DatesLeftUnsetGiveAGenericOrderWithoutItemDates) {
    item(970901, 970801, 970601);
    // With neither a production nor a programming date there is nothing for the production date to
    // follow. The copy must not fall back on the source's November dates: they come out null. The
    // target is the source's own line, so the stage stays 970201.
    const auto made = copy("970801", std::nullopt, std::nullopt, std::nullopt, "970101", std::nullopt, "0", "1");
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(s_.value("SELECT coalesce(data_programacao::text, 'generic') FROM tavix_pcp.tabela_pcp "
                       "WHERE id_tabela_pcp = $1",
                       {made[0]}),
              "generic");
    EXPECT_EQ(s_.value("SELECT concat_ws('|', id_processo, coalesce(data_producao::text, '-'), "
                       "coalesce(data_abate::text, '-'), coalesce(data_etiqueta::text, '-')) "
                       "FROM tavix_pcp.item_tabela_pcp WHERE id_tabela_pcp = $1",
                       {made[0]}),
              "970201|-|-|-");
    EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.ordem_producao WHERE id_tabela_pcp = $1", {made[0]}), "0");
}

// Five items lead to one copied product. 970602 appears twice and loses both lines, not just the
// second; 970603 fails on its group and 970604 on its material.
TEST_F(CopyProgramsTest, LeavesOutDuplicateProductsAndProductsOutsideTheFamily) {
    item(970901, 970801, 970601);
    item(970902, 970801, 970602);
    item(970903, 970801, 970602);  // twice: left out
    item(970904, 970801, 970603);  // another family's group
    item(970905, 970801, 970604);  // not a finished product
    // The duplicated product is reported once, not once per line.
    EXPECT_EQ(s_.value("SELECT string_agg(sequencial_produto::text, ',') FROM "
                       "pkg_tabela_pcp.produtos_duplicados(970801)"),
              "970602");
    EXPECT_EQ(s_.value("SELECT string_agg(sequencial_produto::text, ',' ORDER BY sequencial_produto) FROM "
                       "pkg_tabela_pcp.produtos_fora_da_familia(970801)"),
              "970603,970604");
    // The copy applies the same two lists without raising an error, as long as something is left
    // to copy; here that is 970601.
    const auto made = copy("970801", std::nullopt, std::nullopt, "2026-12-03", "970101", std::nullopt, "0", "1");
    EXPECT_EQ(s_.value("SELECT string_agg(sequencial_produto::text, ',') FROM tavix_pcp.item_tabela_pcp "
                       "WHERE id_tabela_pcp = $1",
                       {made.at(0)}),
              "970601");

    // Without yield measuring the family is not asked; a product of several families is
    // anyone's; an order of another origin keeps everything.
    yieldRule(0);
    // Switching the setting off drops the family check alone. 970604 is still listed, because the
    // finished product check does not depend on it.
    EXPECT_EQ(s_.value("SELECT string_agg(sequencial_produto::text, ',') FROM "
                       "pkg_tabela_pcp.produtos_fora_da_familia(970801)"),
              "970604");
    yieldRule(1);
    // The setting is on again, so it is the product's own flag that takes 970603 off the list.
    s_.run("UPDATE tavix_ven.produto SET pertence_varias_familias = 1 WHERE sequencial_produto = 970603");
    EXPECT_EQ(s_.value("SELECT string_agg(sequencial_produto::text, ',') FROM "
                       "pkg_tabela_pcp.produtos_fora_da_familia(970801)"),
              "970604");
    // The source has origin 'P' until here. With 'M' neither check applies, so even 970604 is no
    // longer listed.
    s_.run("UPDATE tavix_pcp.tabela_pcp SET origem = 'M' WHERE id_tabela_pcp = 970801");
    EXPECT_EQ(s_.value("SELECT count(*) FROM pkg_tabela_pcp.produtos_fora_da_familia(970801)"), "0");
}

TEST_F(CopyProgramsTest, TheTickedOrdersOfTheSessionAreCopiedWhenTheSourceIsZero) {
    item(970901, 970801, 970601);
    item(970902, 970802, 970602);
    // Another planner's ticks are not this session's.
    SqlSession other = SqlSession::asErpUser("SUPERVISOR");
    // This session has no open transaction, so its row is committed. It stays out of the copy
    // because ticks are kept apart by session, not because it is still invisible to others.
    other.run("INSERT INTO tavix.clausula_in (chave, numero) VALUES (11, 970801)");
    // If the copy went through, value_or supplies an empty error and the message comparison fails,
    // rather than an empty optional being read.
    EXPECT_EQ(s_.error("SELECT pkg_tabela_pcp.copiar_ordem_producao(0, NULL, NULL, '2026-12-03', 970101, NULL, 0, 1)")
                  .value_or(dbtest::SqlError{})
                  .message,
              "Não foi selecionada nenhuma Ordem de Produção para ser copiada.");
    // Key 11 marks the orders to copy. The row under key 12 is a decoy: were it read too, 970801
    // would be copied more than twice.
    s_.run("INSERT INTO tavix.clausula_in (chave, numero) VALUES (11, 970801), (11, 970802), (12, 970801)");
    const auto made = copy("0", std::nullopt, std::nullopt, "2026-12-03", "970101", std::nullopt, "0", "2");
    ASSERT_EQ(made.size(), 4u);
    // The four numbers travel as one comma separated text and become an array in the query.
    // Grouping by description shows that each source got its two copies, rather than one source
    // getting all four.
    EXPECT_EQ(s_.rows("SELECT descricao || ':' || count(*) FROM tavix_pcp.tabela_pcp WHERE id_tabela_pcp = ANY "
                      "(string_to_array($1, ',')::numeric[]) GROUP BY descricao ORDER BY descricao",
                      {made[0] + "," + made[1] + "," + made[2] + "," + made[3]}),
              (Rows{{"Dianteiro 1:2"}, {"Dianteiro 2:2"}}));
    // The copies follow each other on the line's priorities.
    EXPECT_EQ(s_.value("SELECT count(DISTINCT prioridade) FROM tavix_pcp.tabela_pcp WHERE id_linha_producao = 970101 "
                       "AND prioridade > 5"),
              "4");
}

// An empty setup is skipped. source "0" selects the ticked orders, so the cases using it do their
// ticking in setup.
struct Refusal {
    const char* name;
    const char* source;
    const char* line;
    const char* quantity;
    const char* setup;  // run first ("" for none)
    const char* message;
};

class CopyRefusals : public CopyProgramsTest, public ::testing::WithParamInterface<Refusal> {};

// Order 970801 can be copied, while 970802 holds nothing but a product of another family. Which
// source a case names, or ticks, decides whether it meets the second one.
TEST_P(CopyRefusals, RefuseTheWholeCopyAndLeaveNothing) {
    const Refusal& c = GetParam();
    item(970901, 970801, 970601);
    item(970902, 970802, 970603);
    rawMaterial(970951, 970801, 0);
    if (*c.setup) s_.run(c.setup);
    const long before = ordersOfCompany();
    // Counted over the whole table, demo rows included, since it is the difference that matters:
    // an item written without its order, or for another company, would show too.
    const long items = std::stol(s_.value("SELECT count(*) FROM tavix_pcp.item_tabela_pcp"));
    auto e = s_.error("SELECT pkg_tabela_pcp.copiar_ordem_producao($1, NULL, NULL, '2026-12-03', $2, NULL, 1, $3)",
                      {c.source, c.line, c.quantity});
    // Has to be an ASSERT: the next line reads the error and must not run without one.
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->message, c.message);
    EXPECT_EQ(ordersOfCompany(), before);
    EXPECT_EQ(std::stol(s_.value("SELECT count(*) FROM tavix_pcp.item_tabela_pcp")), items);
}

// An unknown line and a switched off line get the same message. Lines and orders meant to be
// missing, such as 970199, 970899 and 970898, have numbers the fixture never writes. In the last
// case the existing order is ticked along with the missing one and must not be copied either.
INSTANTIATE_TEST_SUITE_P(
    Cases, CopyRefusals,
    ::testing::Values(
        Refusal{"unknown_line", "970801", "970199", "1", "", "Linha de Produção não existe ou está desativada."},
        Refusal{"inactive_line", "970801", "970103", "1", "", "Linha de Produção não existe ou está desativada."},
        Refusal{"unknown_source", "970899", "970101", "1", "", "Ordem de Produção 970899 não encontrada."},
        Refusal{"no_copies", "970801", "970101", "0", "", "A quantidade de cópias deve ser maior que zero."},
        // The first ticked order would be copied; the second has nothing of its family,
        // so neither is.
        Refusal{"one_ticked_order_outside_its_family", "0", "970101", "1",
                "INSERT INTO tavix.clausula_in (chave, numero) VALUES (11, 970801), (11, 970802)",
                "A Ordem de Produção 970802 não pode ser copiada: nenhum produto é da família de rendimento."},
        Refusal{"a_ticked_order_gone", "0", "970101", "1",
                "INSERT INTO tavix.clausula_in (chave, numero) VALUES (11, 970801), (11, 970898)",
                "Ordem de Produção 970898 não encontrada."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
