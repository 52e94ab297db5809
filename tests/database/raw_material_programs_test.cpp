// The stored programs behind an order's raw materials: raw materials from the
// technical sheets, and the texts of slaughter lots (pens, remarks, cattle
// owner, farm, species of a family). Run as an ERP user through the
// application role; each test writes its own small plant inside a transaction
// and rolls it back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::Param;
using dbtest::SqlSession;

namespace {

// Holds the company, sheets, products and origins that the raw material tests share. The tests on
// slaughter lots reuse its company and products. Everything goes through s_, since the open
// transaction hides these rows from other sessions.
class RawMaterialProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        s_.run("BEGIN");
        // The SIF 321 is not just filler: a raw material created by the program is expected to
        // carry it.
        s_.run(
            "INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social, sif) VALUES (9401, 'Frigorífico MP', 321)");
        // Material 940103 gets no product. It stays off the sheets here and is added to one by the
        // test that needs a sheet that cannot be resolved.
        s_.run(
            "INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES "
            "(940101, 'DIANTEIRO', 'KG'), (940102, 'GORDURA', 'KG'), (940103, 'SEM PRODUTO', 'KG'), "
            "(940104, 'PRODUTO FINAL', 'KG')");
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, fator) VALUES "
            "(940201, 'ACEM', 10), (940202, 'COMPONENTE', 1)");
        // ACEM: 2 of DIANTEIRO per 10 made, plus 5 of the component per 10 made,
        // whose sheet asks 0.5 of GORDURA per unit.
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, "
            "id_ficha_tecnica_componente, tipo, quantidade) VALUES "
            "(940301, 940201, 940101, NULL, 'M', 2), (940302, 940201, NULL, 940202, 'C', 5), "
            "(940303, 940202, 940102, NULL, 'M', 0.5), (940304, 940201, 940102, NULL, 'E', 99)");
        // Two products are made of material 940101: 940402 without a company and 940403 of company
        // 9401. The program has to pick the company's own, so 940403 appears in the expected rows
        // and 940402 does not.
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, "
            "codigo_material, id_ficha_tecnica) VALUES "
            "(940401, '940401', 'ACEM', 9401, 940104, 940201), "
            "(940402, '940402', 'DIANTEIRO OUTRA EMPRESA', NULL, 940101, NULL), "
            "(940403, '940403', 'DIANTEIRO', 9401, 940101, NULL), "
            "(940404, '940404', 'GORDURA', 9401, 940102, NULL), "
            "(940405, '940405', 'OUTRO', 9401, 940104, NULL)");
        // Two origins with different costing methods: 940501 is valued by slaughter (AB) and
        // 940502 by hand (MAN). A new order without raw materials may take the second kind but not
        // the first.
        s_.run(
            "INSERT INTO tavix_pcp.procedencia (id_procedencia, descricao, metodo_custo_mp) VALUES "
            "(940501, 'ABATE', 'AB'), (940502, 'MANUAL', 'MAN')");
    }
    void TearDown() override { s_.run("ROLLBACK"); }

    void order(int id, const char* situacao = "A", Param encerramento = std::nullopt) {
        // Date and shifts are fixed because a new raw material copies them. turno2 is left out on
        // purpose; it comes out as 0 between the two ones in the expected text.
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, data_encerramento, "
            "data_programacao, turno1, turno3, origem, operacao) "
            "VALUES ($1, 9401, $2, $3, '2026-12-20', 1, 1, 'P', 'P')",
            {std::to_string(id), situacao, encerramento});
    }
    void item(int id, int ordem, int produto, const char* quantidade) {
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir) VALUES ($1, $2, $3, $4)",
            {std::to_string(id), std::to_string(ordem), std::to_string(produto), quantidade});
    }
    void rawMaterial(int id, int ordem, int produto, const char* quantidade, int procedencia, int sobra = 0) {
        // The origin comes before the quantity in the SQL but after it in the helper's parameters,
        // so the value list swaps the two. Both are numbers, and a mix-up would not fail by
        // itself.
        s_.run(
            "INSERT INTO tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, sequencial_produto, "
            "id_procedencia, quantidade, sobra) VALUES ($1, $2, $3, $4, $5, $6)",
            {std::to_string(id), std::to_string(ordem), std::to_string(produto), std::to_string(procedencia),
             quantidade, std::to_string(sobra)});
    }
    void calc(int ordem) { s_.run("CALL pkg_tabela_pcp.calc_ficha_tecnica_mat_prima($1)", {std::to_string(ordem)}); }
    // product:quantity:origin of the order's rows (leftovers marked), in product order.
    std::vector<std::vector<std::string>> rows(int ordem) {
        // Casting to three decimals and then to text makes the quantities comparable as strings,
        // such as "20.000". Sorting by sobra first puts leftovers after the regular rows, even
        // where both are of the same product.
        return s_.rows(
            "SELECT sequencial_produto, quantidade::numeric(12, 3)::text, id_procedencia, sobra "
            "FROM tavix_pcp.ordem_producao WHERE id_tabela_pcp = $1 ORDER BY sobra, sequencial_produto",
            {std::to_string(ordem)});
    }

    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
};

}  // namespace

TEST_F(RawMaterialProgramsTest, RawMaterialsFollowTheSheetsOfTheItems) {
    order(940601);
    item(940701, 940601, 940401, "100");
    item(940702, 940601, 940401, "999999999");  // no limit: asks for nothing
    // This row already exists with quantity 1 and has to be updated to 20, not doubled. As the
    // order's first raw material, it also lends its origin 940501 to the row created for 940404.
    rawMaterial(940801, 940601, 940403, "1", 940501);
    rawMaterial(940802, 940601, 940405, "7", 940502);     // the sheets no longer ask for it
    rawMaterial(940803, 940601, 940404, "4", 940502, 1);  // a leftover is not the sheets' business
    calc(940601);
    // The sheet line of type E, 99 of GORDURA, must not count: it would add 990 to the 25. The
    // leftover of 940404 keeps its 4 and its own origin next to the new row of the same product.
    const std::vector<std::vector<std::string>> expected = {
        {"940403", "20.000", "940501", "0"},  // 100 x 2 / 10
        {"940404", "25.000", "940501", "0"},  // 100 x 5 / 10 x 0.5, origin of the first raw material
        {"940405", "0.000", "940502", "0"},   // kept with its weighings and links, quantity 0
        {"940404", "4.000", "940502", "1"},
    };
    EXPECT_EQ(rows(940601), expected);
    // The filter on sobra picks the created row and not the leftover of the same product.
    // concat_ws skips NULLs, so a column left unfilled would shorten the text and fail the
    // comparison.
    EXPECT_EQ(s_.value("SELECT concat_ws(',', codigo_empresa, data::date, situacao, sif, turno1, turno2, turno3, "
                       "codigo_unidade_medida) FROM tavix_pcp.ordem_producao WHERE id_tabela_pcp = 940601 "
                       "AND sequencial_produto = 940404 AND sobra = 0"),
              "9401,2026-12-20,P,321,1,0,1,KG")
        << "a new raw material takes the order's date and shifts and the company's SIF";

    calc(940601);
    EXPECT_EQ(rows(940601), expected) << "running it again changes nothing";
}

// With no raw material to copy from, the origin is the lowest active id whose method is MAN, CMP
// or ANT, where a missing method counts as MAN. The expected value is queried because the database
// may hold origins besides the two planted here. DISTINCT makes a second origin on the order show
// up.
TEST_F(RawMaterialProgramsTest, NewOrderTakesTheFirstOriginValuedWithoutReceptionOrSlaughterDay) {
    order(940611);
    item(940711, 940611, 940401, "10");
    calc(940611);
    EXPECT_EQ(s_.value("SELECT string_agg(DISTINCT id_procedencia::text, ',') FROM tavix_pcp.ordem_producao "
                       "WHERE id_tabela_pcp = 940611"),
              s_.value("SELECT min(id_procedencia) FROM tavix_pcp.procedencia WHERE coalesce(ativo, 1) = 1 "
                       "AND coalesce(metodo_custo_mp, 'MAN') IN ('MAN', 'CMP', 'ANT')"));
}

TEST_F(RawMaterialProgramsTest, RawMaterialsFromSheetsRefuseOrdersTheyMayNotTouch) {
    // One cancelled order, one already ended and one open. The first two are refused for their
    // state (55000); the open one gets as far as the sheets.
    order(940621, "X");
    order(940622, "A", "2026-12-21 10:00");
    order(940623);
    // The material is put on the component's sheet, not on the item's own, so the error is met one
    // level down, while resolving the nested sheet.
    s_.run(
        "INSERT INTO tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, "
        "tipo, quantidade) VALUES (940305, 940202, 940103, 'M', 1)");
    item(940721, 940623, 940401, "10");
    struct Case {
        Param ordem;
        const char* state;
    };
    // P0002 stands for two things here: an order that does not exist and a sheet material for
    // which no product is found.
    const std::vector<Case> cases = {
        {std::nullopt, "22004"}, {"940699", "P0002"}, {"940621", "55000"},
        {"940622", "55000"},     {"940623", "P0002"},  // a material of the sheet without product
    };
    for (const auto& c : cases) {
        auto e = s_.error("CALL pkg_tabela_pcp.calc_ficha_tecnica_mat_prima($1)", {c.ordem});
        ASSERT_TRUE(e) << c.ordem.value_or("null");
        EXPECT_EQ(e->state, c.state) << c.ordem.value_or("null") << ": " << e->message;
    }
    EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.ordem_producao WHERE id_tabela_pcp = 940623"), "0")
        << "a refusal half way writes nothing";
}

TEST_F(RawMaterialProgramsTest, TextsOfASlaughterLot) {
    // Three different people, so that the expected names tell which link was followed: the owner
    // on the purchase, the broker on the purchase or the owner of the farm.
    s_.run(
        "INSERT INTO tavix_ven.entidade (id_entidade, codigo_entidade, nome) VALUES "
        "(941001, 941001, 'Dono da Compra'), (941002, 941002, 'Corretor'), (941003, 941003, 'Dono da Fazenda')");
    s_.run("INSERT INTO tavix_pec.pecuarista (id_pecuarista, id_entidade) VALUES (941101, 941003)");
    s_.run(
        "INSERT INTO tavix_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, municipio, uf) "
        "VALUES (941201, 'Fazenda Alta', 941101, 'Jataí', 'GO'), (941202, 'Sítio Baixo', NULL, NULL, NULL)");
    // The first purchase order has both an owner and a broker, and a remark from the reception.
    // The second has a broker alone and no remark.
    s_.run(
        "INSERT INTO tavix_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate, "
        "id_entidade_proprietario, id_entidade_acessor, id_propriedade_rural, observacao_recebimento) VALUES "
        "(941301, 9401, '2026-12-20', 941001, 941002, 941201, 'Chegou de madrugada'), "
        "(941302, 9401, '2026-12-20', NULL, 941002, 941202, NULL)");
    s_.run(
        "INSERT INTO tavix_pec.lote_abate (id_lote_abate, numero_lote, data, id_ordem_compra_gado, observacoes) "
        "VALUES (941401, 1, '2026-12-20', 941301, NULL), (941402, 2, '2026-12-20', 941302, 'Lote calmo')");
    // The first lot has no remark of its own and shows the one of its purchase order. The
    // purchase's owner comes before the broker, who is used when there is no owner. The lot's
    // cattle owner is reached through the farm, so the farm without one gives NULL. Town and state
    // are added when the farm has them, without stray separators otherwise.
    const std::vector<std::vector<std::string>> expected = {
        {"Chegou de madrugada", "Dono da Compra", "Dono da Fazenda", "Fazenda Alta - Jataí/GO"},
        {"Lote calmo", "Corretor", "<null>", "Sítio Baixo"},
    };
    // ORDER BY 1 sorts by the remark, which puts "Chegou" before "Lote" and so fixes the order of
    // the two expected rows.
    EXPECT_EQ(s_.rows("SELECT pkg_lote_abate.observacao_currais(l.id_lote_abate), "
                      "pkg_lote_abate.nome_pecuarista(l.id_ordem_compra_gado), "
                      "pkg_lote_abate.nome_pecuarista_lote(l.id_lote_abate), "
                      "pkg_lote_abate.propriedade_rural_lote(l.id_lote_abate) "
                      "FROM tavix_pec.lote_abate l WHERE l.id_lote_abate IN (941401, 941402) ORDER BY 1"),
              expected);
    // This variant takes the id of the purchase order, while propriedade_rural_lote takes the
    // lot's. Both must build the same text for the same farm.
    EXPECT_EQ(s_.value("SELECT pkg_lote_abate.propriedade_rural(941301)"), "Fazenda Alta - Jataí/GO");
    EXPECT_EQ(s_.value("SELECT pkg_lote_abate.nome_pecuarista(941399)"), "<null>") << "unknown purchase order";
}

// The species of a purchase order that a family can use, narrowed to those in
// a reception or in the pens of a lot.
TEST_F(RawMaterialProgramsTest, SpeciesOfALotForAFamily) {
    // The family is tied to material 940101. A species belongs to it through its product, so BOI
    // (940403) and VACA (940402) qualify, while BEZERRO (940404) is of material 940102 and does
    // not.
    s_.run("INSERT INTO tavix_pcp.familia (id_familia, codigo_familia, descricao) VALUES (941501, 'F941501', 'DIANT')");
    s_.run("INSERT INTO tavix_pcp.familia_materia_prima (id_familia, codigo_material) VALUES (941501, 940101)");
    s_.run(
        "INSERT INTO tavix_pec.especie_gado (id_especie_gado, descricao, sequencial_produto) VALUES "
        "(941601, 'BOI', 940403), (941602, 'VACA', 940402), (941603, 'BEZERRO', 940404)");
    s_.run("INSERT INTO tavix_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) VALUES (941701, 9401)");
    s_.run(
        "INSERT INTO tavix_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
        "id_especie_gado, quantidade) VALUES (941801, 941701, 941601, 10), (941802, 941701, 941602, 5), "
        "(941803, 941701, 941603, 3)");
    s_.run(
        "INSERT INTO tavix_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (941901, 941701)");
    // No BOI is received although ten were bought, which separates the reception's species from
    // those of the purchase. BEZERRO stands in two pens and must still be named once.
    s_.run(
        "INSERT INTO tavix_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
        "id_especie_gado, curral, quantidade) VALUES (942001, 941901, 941602, 'C-09', 5), "
        "(942002, 941901, 941603, 'C-02', 3), (942003, 941901, 941603, 'C-09', 1)");
    s_.run(
        "INSERT INTO tavix_pec.lote_abate (id_lote_abate, numero_lote, data, id_ordem_compra_gado) "
        "VALUES (942101, 5, '2026-12-20', 941701)");
    s_.run(
        "INSERT INTO tavix_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, "
        "quantidade) VALUES (942201, 942101, 942001, 5), (942202, 942101, 942002, 3), (942203, 942101, 942003, 1)");
    struct Case {
        Param recebimento, lote, familia;
        const char* expected;
    };
    // The filters combine: the purchase has three species, the lot's pens reduce them to BEZERRO
    // and VACA, and the family then leaves VACA. An unknown lot gives NULL, not the unfiltered
    // list.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, std::nullopt, "BEZERRO, BOI, VACA"},
        {std::nullopt, std::nullopt, "941501", "BOI, VACA"},      // both products are of DIANTEIRO
        {"941901", std::nullopt, "941501", "VACA"},               // no ox was received
        {std::nullopt, "942101", std::nullopt, "BEZERRO, VACA"},  // the pens of the lot
        {std::nullopt, "942101", "941501", "VACA"},
        {std::nullopt, "942199", std::nullopt, "<null>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s_.value("SELECT pkg_especie_gado.especie_gado_familia(941701, $1, $2, $3)",
                           {c.recebimento, c.lote, c.familia}),
                  c.expected)
            << c.recebimento.value_or("-") << "/" << c.lote.value_or("-") << "/" << c.familia.value_or("-");
    // Pen C-09 is linked to the lot twice, through the cows and through a calf, and the names come
    // out sorted.
    EXPECT_EQ(s_.value("SELECT pkg_lote_abate.currais(942101)"), "C-02, C-09") << "each pen once";
}
