// The stored programs the screens call, run as an ERP user through the
// application role. Each test writes its own small plant inside a transaction
// and rolls it back, so the suite's database is left as it was.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "SqlSession.h"

using dbtest::Param;
using dbtest::SqlSession;

namespace {

// Shared base for the tests of this file that can live in one uncommitted transaction. The helpers
// write and read through s_, because rows planted after BEGIN are invisible to other sessions.
// Tests that need a commit, a rollback half way or a second session working on the same rows are
// plain TESTs further down and clean up after themselves.
class ProgramsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The transaction has to be open before the first insert; otherwise the companies would be
        // committed on their own and ROLLBACK in TearDown would leave them behind.
        s_.run("BEGIN");
        // SIF 123 is what the traceability code falls back on when no SIF is passed (it shows up
        // there as 0123). Company 9202 has none, which is how the same program is driven into its
        // missing SIF error.
        s_.run(
            "INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social, sif) VALUES "
            "(9201, 'Frigorífico Programas', 123), (9202, 'Frigorífico Sem SIF', NULL)");
    }
    // gtest runs this after a failed ASSERT as well, so a test that stops early still gives its
    // rows back.
    void TearDown() override { s_.run("ROLLBACK"); }

    // An order of company 9201 (or another), with its state columns.
    void order(int id, const char* situacao = "A", const char* encerramento = nullptr, const char* fechamento = nullptr,
               int empresa = 9201, Param ordemVenda = std::nullopt, Param programacao = std::nullopt) {
        // The two dates arrive as C strings where nullptr means SQL NULL. They are tested before
        // the conversion because building a string from a null pointer is undefined. situacao has
        // no such test and must point to a real text.
        s_.run(
            "INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, data_encerramento, "
            "data_fechamento, id_ordem_venda, data_programacao) VALUES ($1, $2, $3, $4, $5, $6, $7)",
            {std::to_string(id), std::to_string(empresa), situacao, encerramento ? Param(encerramento) : std::nullopt,
             fechamento ? Param(fechamento) : std::nullopt, ordemVenda, programacao});
    }
    void toggle(int id, const char* half, Param motivo = std::nullopt) {
        // The procedure takes the reason before the half, the reverse of this helper's parameters,
        // so $2 is motivo and $3 is half. Swapping them in the list would send the reason as the
        // switch letter.
        s_.run("CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, $2, $3)", {std::to_string(id), motivo, half});
    }
    std::string call(const std::string& function, int id) {
        // A function name cannot be a bound parameter, so it is joined into the statement, while
        // the id stays a parameter. The answer comes back as text, and SQL NULL reads as "<null>"
        // in the comparisons of this file.
        return s_.value("SELECT pkg_historico_horas_tabela_pcp." + function + "($1)", {std::to_string(id)});
    }

    // gtest builds a new fixture object per test, so a test starts on its own session. The user
    // name matters: the history rows are expected to carry PLANEJADOR as the user who opened and
    // closed them.
    SqlSession s_ = SqlSession::asErpUser("PLANEJADOR");
};

}  // namespace

// ---------------------------------------------------------------- history

TEST_F(ProgramsTest, HistoryStateFollowsTheSwitchesOfInputAndOutput) {
    // A switch flips one half of the order: E the input, S the output. The history state names
    // what is on afterwards: E or S for one half, A for both, P for neither. An order that was
    // never switched has no state at all, yet its text is still "Iniciada".
    struct Case {
        std::vector<const char*> switches;
        const char* historico;
        const char* situacao;
    };
    // Traced for E, S, E: the input goes on (E), the output joins it (A), the input goes off
    // again, which leaves S. For E, E, S the second E stops the order (P) and S restarts it with
    // the output alone. The lower-case e checks that the letter is accepted in both cases.
    const std::vector<Case> cases = {
        {{}, "<null>", "Iniciada"},
        {{"E"}, "E", "Iniciada"},
        {{"S"}, "S", "Iniciada"},
        {{"E", "S"}, "A", "Iniciada"},
        {{"E", "S", "E"}, "S", "Iniciada"},
        {{"e", "E"}, "P", "Finalizada"},
        {{"E", "S", "S", "E"}, "P", "Finalizada"},
        {{"E", "E", "S"}, "S", "Iniciada"},
    };
    int id = 930000;
    for (const auto& c : cases) {
        // A fresh order per case keeps the switches of one case out of the state of the next,
        // since the cases share one transaction. The first id used is 930001.
        order(++id);
        for (const char* half : c.switches) toggle(id, half);
        std::string seq;
        for (const char* half : c.switches) seq += half;
        EXPECT_EQ(call("situacao_historico", id), c.historico) << seq;
        EXPECT_EQ(call("situacao_tabela_pcp", id), c.situacao) << seq;
        // A stopped order also has an open row, the one with state P, so the count stays 1 after
        // E, E. It is 0 just for the order without switches. Two open rows would mean that a
        // switch forgot to close the period before it.
        EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = $1 "
                           "AND data_fim IS NULL",
                           {std::to_string(id)}),
                  c.switches.empty() ? "0" : "1")
            << seq << ": exactly one open period";
    }
}

// None of these orders has history rows, so the text comes from the order's own columns. A closing
// date beats the ending date: C with both dates is "Fechada", C with the ending date alone is
// "Encerrada", and C without dates gives "Encerrada" too.
TEST_F(ProgramsTest, OrderStateTextComesBeforeTheHistory) {
    struct Case {
        const char* situacao;
        const char* encerramento;
        const char* fechamento;
        const char* texto;
    };
    const std::vector<Case> cases = {
        {"C", "2026-12-01 10:00", "2026-12-02 10:00", "Fechada"},
        {"C", "2026-12-01 10:00", nullptr, "Encerrada"},
        {"C", nullptr, nullptr, "Encerrada"},
        {"X", nullptr, nullptr, "Cancelada"},
        {"W", nullptr, nullptr, "Ag.Aprovação"},
        {"P", nullptr, nullptr, "Pausa"},
        {"A", nullptr, nullptr, "Iniciada"},
    };
    int id = 931000;
    for (const auto& c : cases) {
        order(++id, c.situacao, c.encerramento, c.fechamento);
        EXPECT_EQ(call("situacao_tabela_pcp", id), c.texto) << c.situacao;
    }
    // A NULL id gives NULL back, unlike an unknown id, which raises P0002 in
    // HistoryProgramsRefuseBadArguments. A screen with no order selected can therefore call both
    // functions without an error.
    EXPECT_EQ(s_.value("SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(NULL)"), "<null>");
    EXPECT_EQ(s_.value("SELECT pkg_historico_horas_tabela_pcp.situacao_historico(NULL)"), "<null>");
}

TEST_F(ProgramsTest, StopReasonAndTimesOfTheActivityPeriods) {
    order(932001);
    // From here the order runs with its input on. It has a start but its single period is still
    // open, so there is no production end to report.
    toggle(932001, "E");
    EXPECT_EQ(call("termino_producao", 932001), "<null>") << "running: no end yet";
    EXPECT_NE(call("inicio_producao", 932001), "<null>");
    // The second E turns off the half that was on, so this is a stop. It closes the running period
    // and opens one with state P, and the reason is stored on that new row, not on the period that
    // has just ended.
    toggle(932001, "E", "Parada para Manutenção");
    EXPECT_EQ(s_.value("SELECT situacao || ':' || observacao FROM tavix_pcp.historico_horas_tabela_pcp "
                       "WHERE id_tabela_pcp = 932001 AND data_fim IS NULL"),
              "P:Parada para Manutenção");
    // The end of production is the latest data_fim among the order's periods. The open stop row
    // has a NULL there, and max ignores it.
    EXPECT_EQ(call("termino_producao", 932001),
              s_.value("SELECT max(data_fim) FROM tavix_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 932001"));
    // One period is closed at this point, so the query yields a single row. It was opened by the
    // first switch and ended by the second, and both user columns must be filled.
    EXPECT_EQ(s_.value("SELECT usuario || ',' || usuario_fim FROM tavix_pcp.historico_horas_tabela_pcp "
                       "WHERE id_tabela_pcp = 932001 AND data_fim IS NOT NULL"),
              "PLANEJADOR,PLANEJADOR")
        << "the ERP user is the login, not the application role";
    // With no history the end is NULL but the total of hours is 0, so a caller can add up the
    // hours without handling NULL.
    order(932002);
    EXPECT_EQ(call("termino_producao", 932002), "<null>") << "never ran";
    EXPECT_EQ(call("total_horas", 932002), "0");
}

// Ending closes the open period by a plain UPDATE; reactivating switches the
// input on again through the package.
TEST_F(ProgramsTest, EndingAndReactivatingAnOrder) {
    order(933001);
    toggle(933001, "E");
    toggle(933001, "S");
    // After E and S the open period has state A. This statement closes that row in place and sets
    // it to P without opening a new one, so the order has no open period afterwards. session_user
    // gives the login role, which SET ROLE does not change, and that matches the user the package
    // records.
    s_.run(
        "update tavix_pcp.historico_horas_tabela_pcp h set data_fim = date_trunc('second', localtimestamp), "
        "usuario_fim = session_user, situacao = 'P' where data_fim is null and usuario_fim is null "
        "and id_tabela_pcp = 933001");
    EXPECT_EQ(call("situacao_historico", 933001), "P");
    EXPECT_NE(call("termino_producao", 933001), "<null>");
    // Coming from P, the input goes on alone and the state is E. Had the program still counted
    // both halves as on, the same switch would have turned the input off and left S.
    toggle(933001, "E");
    EXPECT_EQ(call("situacao_historico", 933001), "E");
}

TEST_F(ProgramsTest, HistoryProgramsRefuseBadArguments) {
    // Order 934001 is cancelled and serves the case where the state forbids a switch (23514).
    // Order 934002 is active, so the refusals on it come from the other arguments.
    order(934001, "X");
    order(934002);
    struct Case {
        std::string sql;
        std::vector<Param> params;
        const char* state;
    };
    // A missing order id is 22004, but a missing half is 22023, the same as an unknown letter. An
    // unknown order is P0002 in the procedure and in the functions alike. A reason of 501
    // characters is refused with 22001 instead of being cut.
    const std::vector<Case> cases = {
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, NULL, $2)", {std::nullopt, "E"}, "22004"},
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, NULL, $2)", {"934002", "X"}, "22023"},
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, NULL, $2)", {"934002", std::nullopt}, "22023"},
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, NULL, $2)", {"934999", "E"}, "P0002"},
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, NULL, $2)", {"934001", "E"}, "23514"},
        {"CALL pkg_historico_horas_tabela_pcp.ativa_desativa($1, $2, 'S')", {"934002", std::string(501, 'x')}, "22001"},
        {"SELECT pkg_historico_horas_tabela_pcp.situacao_tabela_pcp($1)", {"934999"}, "P0002"},
        {"SELECT pkg_historico_horas_tabela_pcp.situacao_historico($1)", {"934999"}, "P0002"},
        {"SELECT pkg_historico_horas_tabela_pcp.termino_producao($1)", {"934999"}, "P0002"},
    };
    for (const auto& c : cases) {
        // PostgreSQL aborts a transaction at a failed statement. Going on to the next case, and to
        // the count below, therefore relies on error() undoing just the statement that failed.
        auto e = s_.error(c.sql, c.params);
        ASSERT_TRUE(e) << c.sql;
        EXPECT_EQ(e->state, c.state) << c.sql << ": " << e->message;
    }
    // A refused switch must not leave a period behind, neither for the cancelled order nor for the
    // active one.
    EXPECT_EQ(s_.value("SELECT count(*) FROM tavix_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp "
                       "IN (934001, 934002)"),
              "0");
}

// ---------------------------------------------------------------- traceability

TEST_F(ProgramsTest, TraceabilityCode) {
    struct Case {
        // The fields stand in the order of the function's parameters $1 to $4. They are optional
        // so that a case can leave out one argument and pass it as NULL.
        Param empresa, sif, abate, lote;
        const char* expected;  // code, or SQLSTATE prefixed by '!'
    };
    // The code is the SIF in four digits, the slaughter day as ddmmyy and the lot in four digits:
    // 45, 2026-12-01 and 07 give 0045, 011226 and 0007. A time of day is dropped. Without a lot
    // the last four places are filled with Ø. A SIF of 10000 or a lot of 12345 does not fit its
    // four places and is refused, as is a lot with a letter.
    const std::vector<Case> cases = {
        {"9201", "45", "2026-12-01", "07",
         "0045011226"
         "0007"},
        {"9201", std::nullopt, "2026-12-01 15:30", "7",
         "0123011226"
         "0007"},
        {"9201", "2345", "2027-01-31", "1234",
         "2345310127"
         "1234"},
        {"9201", "45", "2026-12-01", "", "0045011226ØØØØ"},
        {"9201", "45", "2026-12-01", std::nullopt, "0045011226ØØØØ"},
        {std::nullopt, "45", "2026-12-01", "07", "!22004"},
        {"9299", "45", "2026-12-01", "07", "!P0002"},
        {"9202", std::nullopt, "2026-12-01", "07", "!22004"},
        {"9201", "10000", "2026-12-01", "07", "!22023"},
        {"9201", "45", std::nullopt, "07", "!22004"},
        {"9201", "45", "2026-12-01", "7A", "!22023"},
        {"9201", "45", "2026-12-01", "12345", "!22023"},
    };
    const std::string sql = "SELECT pkg_parametros.formata_cod_rastreabilidade($1, $2, $3, $4)";
    for (const auto& c : cases) {
        std::string label = c.empresa.value_or("-") + "/" + c.sif.value_or("-") + "/" + c.lote.value_or("-");
        // A leading '!' marks a case that must fail, and the + 1 below skips it before the
        // SQLSTATE is compared. It cannot be mistaken for a code, because the expected codes begin
        // with the digits of the SIF.
        if (c.expected[0] == '!') {
            auto e = s_.error(sql, {c.empresa, c.sif, c.abate, c.lote});
            ASSERT_TRUE(e) << label;
            EXPECT_EQ(e->state, c.expected + 1) << label << ": " << e->message;
        } else {
            EXPECT_EQ(s_.value(sql, {c.empresa, c.sif, c.abate, c.lote}), c.expected) << label;
        }
    }
}

// ---------------------------------------------------------------- sales orders

namespace {

// Adds payment forms, sales orders and products to the companies of the base. TearDown is
// inherited, so the base's rollback removes these rows too.
class SalesOrderTest : public ProgramsTest {
protected:
    void SetUp() override {
        // Must come first: it opens the transaction and creates company 9201, which the sales
        // orders below refer to.
        ProgramsTest::SetUp();
        s_.run(
            "INSERT INTO tavix_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, descricao, "
            "percentual_adiantamento) VALUES (9201, '30% antecipado', 30), (9202, 'Sem adiantamento', 0)");
        // The four sales orders vary two things, the pre-payment flag and the advance of the
        // payment form. 9201 has both, 9202 lacks the flag, 9203 has a form with 0 percent and
        // 9204 has no form.
        s_.run(
            "INSERT INTO tavix_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa, pre_pagamento, "
            "id_forma_pagamento_exportacao) VALUES "
            "(9201, 'OV com pré-pagamento', 9201, 1, 9201), (9202, 'OV sem pré-pagamento', 9201, 0, 9201), "
            "(9203, 'Pré-pagamento sem adiantamento', 9201, 1, 9202), "
            "(9204, 'Pré-pagamento sem forma', 9201, 1, NULL)");
        s_.run(
            "INSERT INTO tavix_ven.produto (sequencial_produto, codigo_produto, descricao) VALUES "
            "(92011, 'T-PICANHA', 'Picanha teste'), (92012, 'T-ALCATRA', 'Alcatra teste')");
    }
    // Item ids far above the demo plant's.
    void item(int id, int order, int produto, const char* quantidade, Param ordemVenda = std::nullopt) {
        // The shift happens here, so tests pass small numbers, but SQL written by hand needs the
        // full id: item 11 is row 920000011.
        id += 920000000;
        s_.run(
            "INSERT INTO tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir, id_ordem_venda) VALUES ($1, $2, $3, $4, $5)",
            {std::to_string(id), std::to_string(order), std::to_string(produto), quantidade, ordemVenda});
    }
};

}  // namespace

// The sales order of an item is its own when it names one, otherwise that of its production order.
// Items 1, 5 and 7 count for product 92011, which gives 100 + 25 + 3 = 128. Item 2 is left out as
// unlimited, item 4 belongs to 9202 and item 6 sits on a cancelled order. Order 935004 is
// concluded (C) and still counts.
TEST_F(SalesOrderTest, TotalAllocatedCountsItemsOfTheSalesOrderThatAreNotCancelled) {
    order(935001, "A", nullptr, nullptr, 9201, "9201");  // the order names the sales order
    order(935002, "A", nullptr, nullptr, 9201);          // only its items do
    order(935003, "X", nullptr, nullptr, 9201, "9201");  // cancelled
    order(935004, "C", nullptr, nullptr, 9202, "9201");  // another company
    item(1, 935001, 92011, "100");                       // inherits 9201
    item(2, 935001, 92011, "999999999");                 // unlimited
    item(3, 935001, 92012, "40");                        // another product
    item(4, 935001, 92011, "7", "9202");                 // names another sales order
    item(5, 935002, 92011, "25", "9201");
    item(6, 935003, 92011, "1000");
    item(7, 935004, 92011, "3");
    struct Case {
        const char* produto;
        const char* empresa;
        const char* expected;
    };
    // Company 0 stands for no filter by company: 128 splits into 125 for company 9201 and 3 for
    // 9202. When nothing matches, the answer is 0 and not NULL, as the last case shows.
    for (const auto& c : std::vector<Case>{{"92011", "0", "128"},
                                           {"92011", "9201", "125"},
                                           {"92011", "9202", "3"},
                                           {"92012", "0", "40"},
                                           {"92012", "9202", "0"}}) {
        EXPECT_EQ(s_.value("SELECT pkg_ordem_venda.total_alocado($1, $2, $3)", {"9201", c.produto, c.empresa}),
                  c.expected)
            << c.produto << "/" << c.empresa;
    }
    // A missing sales order or product is 22004, but a missing company is 22023, the same as a
    // negative one, because "no filter" has to be asked for with 0.
    for (const auto& [ov, produto, empresa, state] :
         std::vector<std::tuple<Param, Param, Param, const char*>>{{std::nullopt, "92011", "0", "22004"},
                                                                   {"9299", "92011", "0", "P0002"},
                                                                   {"9201", std::nullopt, "0", "22004"},
                                                                   {"9201", "92011", "-1", "22023"},
                                                                   {"9201", "92011", std::nullopt, "22023"}}) {
        auto e = s_.error("SELECT pkg_ordem_venda.total_alocado($1, $2, $3)", {ov, produto, empresa});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->state, state) << e->message;
    }
}

// The answer is 1 when the order is flagged for pre-payment and its payment form asks for more
// than 0 percent in advance. Without a payment form there is no percentage to ask for, so 9204
// gives 0 instead of an error.
TEST_F(SalesOrderTest, PrePaymentIsValidatedOnlyWhenAnAdvanceIsDue) {
    for (const auto& [ov, expected] :
         std::vector<std::pair<const char*, const char*>>{{"9201", "1"}, {"9202", "0"}, {"9203", "0"}, {"9204", "0"}}) {
        EXPECT_EQ(s_.value("SELECT pkg_ordem_venda.valida_pre_pagto_faturamento($1)", {ov}), expected) << ov;
    }
    EXPECT_EQ(s_.error("SELECT pkg_ordem_venda.valida_pre_pagto_faturamento($1)", {"9299"})->state, "P0002");
    EXPECT_EQ(s_.error("SELECT pkg_ordem_venda.valida_pre_pagto_faturamento($1)", {std::nullopt})->state, "22004");
}

// ---------------------------------------------------------------- theoretical consumption

namespace {

// Builds a sheet with a nested component and two orders on neighbouring days, on top of the
// products of SalesOrderTest. The same product and quantity stand on both days, so a run that
// picked the wrong day would show up in inputs().
class ConsumptionTest : public SalesOrderTest {
protected:
    void SetUp() override {
        SalesOrderTest::SetUp();
        s_.run(
            "INSERT INTO tavix_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES ('TKG', 'Quilo teste'), "
            "('TUN', 'Unidade teste')");
        s_.run(
            "INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida) VALUES "
            "(92101, 'Caixa de papelão', 'TUN'), (92102, 'Filme plástico', 'TKG'), (92103, 'Etiqueta', 'TUN'), "
            "(92104, 'Fita', 'TUN')");
        // sheet 9211: per 10 kg of product, 2 boxes, 0.5 kg of film and one kit (sheet 9212)
        // sheet 9212 (component, per 1 kit): 4 labels
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, fator) VALUES "
            "(9211, 'Picanha embalada', 'P', 10), (9212, 'Kit etiquetas', 'C', 1)");
        s_.run(
            "INSERT INTO tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, "
            "id_ficha_tecnica_componente, tipo, quantidade) VALUES "
            "(92111, 9211, 92101, NULL, 'M', 2), (92112, 9211, 92102, NULL, 'M', 0.5), "
            "(92113, 9211, NULL, 9212, 'C', 1), (92121, 9212, 92103, NULL, 'M', 4)");
        // Product 92011 gets a sheet and 92012 stays without one. Items of 92012 must add nothing
        // to the consumption and must not make the run fail.
        s_.run("UPDATE tavix_ven.produto SET id_ficha_tecnica = 9211 WHERE sequencial_produto = 92011");
        order(936001, "A", nullptr, nullptr, 9201, std::nullopt, "2026-12-10 00:00");
        item(11, 936001, 92011, "100");
        item(12, 936001, 92012, "50");                                                 // no sheet
        order(936002, "A", nullptr, nullptr, 9201, std::nullopt, "2026-12-11 00:00");  // another day
        item(13, 936002, 92011, "100");
    }
    std::string inputs(int order) {
        // Folds the order's inputs into one string, sorted by material, so a missing, extra or
        // doubled row shows in a single comparison. An order without inputs gives "<null>",
        // because string_agg over no rows is NULL. A row with a NULL consumption would drop out of
        // the string, since || with NULL is NULL and string_agg skips it.
        return s_.value(
            "SELECT string_agg(codigo_material || ':' || round(consumo_teorico, 3) || ':' || origem, ' ' "
            "ORDER BY codigo_material) FROM tavix_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = $1",
            {std::to_string(order)});
    }
};

}  // namespace

TEST_F(ConsumptionTest, TheoreticalConsumptionFollowsTheTechnicalSheets) {
    // The order is planned for midnight and the call passes 14:00, so the match is by day. The
    // item asks for 100 kg and the sheet is per 10 kg, a factor of 10: 2 boxes become 20, 0.5 kg
    // of film becomes 5, and one kit with 4 labels becomes 40.
    s_.run("CALL pkg_ficha_tecnica.consumo_teorico($1, $2)", {"9201", "2026-12-10 14:00"});
    EXPECT_EQ(inputs(936001), "92101:20.000:A 92102:5.000:A 92103:40.000:A");
    EXPECT_EQ(inputs(936002), "<null>") << "another day's order";

    // once produced, the produced quantity counts; a typed real consumption is kept,
    // and no duplicate rows appear
    s_.run("UPDATE tavix_pcp.item_tabela_pcp SET quantidade_produzida = 80 WHERE id_item_tabela_pcp = 920000011");
    // A consumption typed by a user sits on the same row that the next run recalculates, so the
    // run has to update that row and not delete and insert it again.
    s_.run(
        "UPDATE tavix_pcp.item_tabela_pcp_insumo SET consumo_real = 17 WHERE id_tabela_pcp = 936001 "
        "AND codigo_material = 92101");
    // With this line gone the sheet no longer asks for film. The row is expected to stay with
    // 0.000, so an input that has dropped off the sheet is set to zero and not removed.
    s_.run("DELETE FROM tavix_pcp.ficha_tecnica_item WHERE id_ficha_tecnica_item = 92112");
    s_.run("CALL pkg_ficha_tecnica.consumo_teorico($1, $2)", {"9201", "2026-12-10"});
    // The factor is now 80 / 10 = 8: 16 boxes and 8 x 4 = 32 labels. One entry per material also
    // shows that the second run reused the rows of the first.
    EXPECT_EQ(inputs(936001), "92101:16.000:A 92102:0.000:A 92103:32.000:A");
    EXPECT_EQ(s_.value("SELECT consumo_real FROM tavix_pcp.item_tabela_pcp_insumo WHERE id_tabela_pcp = 936001 "
                       "AND codigo_material = 92101"),
              "17");
}

TEST_F(ConsumptionTest, TypedInputsAndClosedOrdersAreLeftAlone) {
    // Origin M marks an input typed by hand, while rows written by the program carry A. Material
    // 92104 is on neither sheet, so a run that zeroed what the sheets do not ask for, without
    // looking at the origin, would lose the 3.
    s_.run(
        "INSERT INTO tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "sequencial_produto, consumo_teorico, origem) VALUES (921000001, 936001, 92104, 92011, 3, 'M')");
    // This order is ended and closed before the run of its own day, so the empty result further
    // down is due to its state and not to its date.
    s_.run(
        "UPDATE tavix_pcp.tabela_pcp SET data_encerramento = data_programacao, data_fechamento = data_programacao, "
        "situacao = 'C' WHERE id_tabela_pcp = 936002");
    s_.run("CALL pkg_ficha_tecnica.consumo_teorico($1, $2)", {"9201", "2026-12-10"});
    s_.run("CALL pkg_ficha_tecnica.consumo_teorico($1, $2)", {"9201", "2026-12-11"});
    EXPECT_EQ(inputs(936001), "92101:20.000:A 92102:5.000:A 92103:40.000:A 92104:3.000:M");
    EXPECT_EQ(inputs(936002), "<null>");
    for (const auto& [empresa, data, state] : std::vector<std::tuple<Param, Param, const char*>>{
             {std::nullopt, "2026-12-10", "22004"}, {"9299", "2026-12-10", "P0002"}, {"9201", std::nullopt, "22004"}}) {
        auto e = s_.error("CALL pkg_ficha_tecnica.consumo_teorico($1, $2)", {empresa, data});
        ASSERT_TRUE(e);
        EXPECT_EQ(e->state, state) << e->message;
    }
}

// ---------------------------------------------------------------- error texts

TEST_F(ProgramsTest, ErrorTextsOfRealViolations) {
    // This order is the one the first case duplicates, the third case finds still pointing to the
    // company, and the last case tries to give an unknown state.
    s_.run("INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (937001, 9201)");
    struct Case {
        const char* violation;
        const char* state;
        const char* meaning;  // part of the text that tells what the rule means
    };
    // These are real violations, so the texts come from the actual constraints of the schema. An
    // empty meaning is found in whatever text comes back; for those cases the checks on wording,
    // prefixes and the full stop do the work.
    const std::vector<Case> cases = {
        {"INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (937001, 9201)", "23505", ""},
        {"INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (937002, 9299)", "23503", ""},
        {"DELETE FROM tavix_fis.empresa WHERE codigo_empresa = 9201", "23503", ""},
        {"INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (937003, NULL)", "23502",
         "Campo obrigatório não informado: "},
        {"UPDATE tavix_pcp.tabela_pcp SET situacao = 'Z' WHERE id_tabela_pcp = 937001", "23514",
         "Situação da Ordem de Produção"},
    };
    for (const auto& c : cases) {
        auto e = s_.error(c.violation);
        ASSERT_TRUE(e) << c.violation;
        EXPECT_EQ(e->state, c.state) << e->message;
        // The severity is put back in front of the message, so the translator receives the error
        // with its ERROR prefix. The DETAIL part is not included here; the next test covers a text
        // that has one.
        const std::string raw = "ERROR:  " + e->message;
        std::string text = s_.value("SELECT pkg_erro.mensagem_erro($1)", {raw});
        EXPECT_NE(text, raw);
        EXPECT_NE(text.find(c.meaning), std::string::npos) << text;
        // "violates" belongs to the server's English wording. Finding it would mean that the
        // original message was passed through or merely wrapped.
        EXPECT_EQ(text.find("violates"), std::string::npos) << text;
        for (const char* prefix : {"pk_", "fk_", "ck_", "uk_"})
            EXPECT_EQ(text.find(prefix), std::string::npos) << "a constraint name reached the user: " << text;
        EXPECT_EQ(text.back(), '.') << text;
    }
}

TEST_F(ProgramsTest, ErrorTextsUseTheMeaningTableAndUnderstandOracleWording) {
    // the meaning table is the owner's
    auto owner = SqlSession::asSuper();
    // This session has no open transaction, so the rows are committed at once. That is what makes
    // them visible to s_, and also why the ROLLBACK of the fixture cannot remove them.
    owner.run(
        "INSERT INTO tavix.erro_restricao (nome, significado) VALUES "
        "('pk_tabela_pcp', 'número da Ordem de Produção'), ('tabela_pcp.codigo_empresa', 'empresa da O.P.')");
    struct Case {
        Param raw;
        const char* expected;
    };
    // Meanings are looked up by constraint name or by table.column, without the schema and
    // regardless of case, so PostgreSQL and Oracle wording lead to the same row. A name without a
    // meaning is shown as it is (NAO_EXISTE). A text that is not a known violation comes back
    // unchanged, line breaks included. A meaning that already ends in a full stop, as "O.P." does,
    // gets no second one.
    const std::vector<Case> cases = {
        {"ERROR:  duplicate key value violates unique constraint \"pk_tabela_pcp\"\nDETAIL:  Key (id_tabela_pcp)=(1) "
         "already exists.",
         "Registro já cadastrado: número da Ordem de Produção."},
        {"ORA-00001: unique constraint (TAVIX_PCP.PK_TABELA_PCP) violated",
         "Registro já cadastrado: número da Ordem de Produção."},
        {"null value in column \"codigo_empresa\" of relation \"tabela_pcp\" violates not-null constraint",
         "Campo obrigatório não informado: empresa da O.P."},
        {"ORA-01400: cannot insert NULL into (\"TAVIX_PCP\".\"TABELA_PCP\".\"CODIGO_EMPRESA\")",
         "Campo obrigatório não informado: empresa da O.P."},
        // the schema's comment on a constraint is its complete user text
        {"ORA-02290: check constraint (TAVIX_PCP.CK_TABELA_PCP_SITUACAO) violated",
         "Situação da Ordem de Produção inválida (A - Ativa, C - Concluída, P - Pausa, W - Ag.Aprovação, X - "
         "Cancelada)."},
        {"ORA-02291: integrity constraint (X.NAO_EXISTE) violated - parent key not found",
         "Registro relacionado não encontrado: NAO_EXISTE."},
        {"Sequence tavix_pcp.sq_x não existe!", "Sequence tavix_pcp.sq_x não existe!"},
        {"linha 1\nlinha 2", "linha 1\nlinha 2"},
        {"", ""},
        {std::nullopt, "<null>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(s_.value("SELECT pkg_erro.mensagem_erro($1)", {c.raw}), c.expected) << c.raw.value_or("<null>");
    // Needed because the insert was committed; left in place, the two meanings would change the
    // error texts seen by later tests. EXPECT_EQ goes on after a mismatch, so a wrong text above
    // does not skip this step.
    owner.run("DELETE FROM tavix.erro_restricao WHERE nome IN ('pk_tabela_pcp', 'tabela_pcp.codigo_empresa')");
}

// ---------------------------------------------------------------- accounting inconsistencies

// A failed posting's inconsistencies outlive the rollback of the failure and
// reach the error dialog's list through grava_inconsistencia.
TEST(AccountingInconsistencies, RecordedBeforeAFailureAndListedAfterIt) {
    // Two sessions of the same ERP user, so the counts of 0 in the second one show that the
    // inconsistencies belong to a session and not to a user.
    auto s = SqlSession::asErpUser("PLANEJADOR");
    auto other = SqlSession::asErpUser("PLANEJADOR");
    s.run("BEGIN");
    // REQ-1 is registered first but has the later date. The list sorted by date must therefore
    // start with REQ-2, which insertion order alone would not give.
    s.run("CALL pkg_inconsistencia_contabil.registra_inconsistencia($1, $2, $3, $4, $5, $6)",
          {"1", "2026-12-14 08:00", "REQ-1", "REQ", "Req. 1", "Conta contábil não informada"});
    s.run("CALL pkg_inconsistencia_contabil.registra_inconsistencia($1, $2, $3, $4, $5, $6)",
          {"1", "2026-12-13 08:00", "REQ-2", "REQ", "Req. 2", "Objeto de custo 'X' inativo"});
    auto failure = s.error("CALL pkg_inconsistencia_contabil.falha_contabilizacao($1)", {"Requisição 1"});
    ASSERT_TRUE(failure);
    EXPECT_NE(failure->message.find("CTB_ONLINE"), std::string::npos);
    // Undoes the failed posting as the application would. The two registered inconsistencies have
    // to survive this, or there would be nothing left to write in the next step.
    s.run("ROLLBACK");

    // Runs outside a transaction block and so commits by itself. It copies what the session has
    // pending into the table that the error list reads.
    s.run("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    auto rows = s.rows(
        "SELECT chave, descricao_erro, substr(descricao_erro, 1, 250) descricao "
        "FROM tavix_fis.inconsistencia_contabilizacao i ORDER BY data, especie");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "REQ-2");
    EXPECT_EQ(rows[0][1], "Objeto de custo 'X' inativo");
    EXPECT_EQ(rows[1][0], "REQ-1");
    // The rows are already committed in the first session, and still the second one sees neither
    // the pending entries nor the table rows.
    EXPECT_EQ(other.value("SELECT count(*) FROM pkg_inconsistencia_contabil.pendentes()"), "0");
    EXPECT_EQ(other.value("SELECT count(*) FROM tavix_fis.inconsistencia_contabilizacao"), "0");

    s.run("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_fis.inconsistencia_contabilizacao"), "2") << "listed once";
    // The pending entries and the table rows are separate and both have to go. The
    // grava_inconsistencia call after the commit checks that nothing pending finds its way back
    // into the emptied table.
    s.run("BEGIN");
    s.run("CALL pkg_inconsistencia_contabil.zera_inconsistencia()");
    s.run("DELETE FROM TAVIX_FIS.INCONSISTENCIA_CONTABILIZACAO");
    s.run("COMMIT");
    EXPECT_EQ(s.value("SELECT count(*) FROM pkg_inconsistencia_contabil.pendentes()"), "0");
    s.run("CALL pkg_inconsistencia_contabil.grava_inconsistencia()");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_fis.inconsistencia_contabilizacao"), "0");

    // The NULL date comes with an error text made of spaces alone. Such an entry would tell the
    // user nothing, and it is refused as a missing value.
    auto e = s.error("CALL pkg_inconsistencia_contabil.registra_inconsistencia(1, NULL, 'K', 'E', 'D', '  ')");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->state, "22004");
}

// ---------------------------------------------------------------- integration procedures

TEST(IntegrationProcedures, EachCallIsRecordedAndATestCanMakeOneFail) {
    // The ERP user makes the calls, and a superuser session reads the call log and plants the
    // failure. Both commit their work, so this test has to delete its rows itself.
    auto s = SqlSession::asErpUser("PLANEJADOR");
    auto super = SqlSession::asSuper();
    s.run("BEGIN");
    s.run("CALL pkg_integracao_protheus.abate($1, $2)", {"936001", "I"});
    s.run("CALL pkg_integracao_protheus.reclassificacao($1, $2, $3)", {"936002", "U", "OP"});
    // The log is read from the other session, which sees the recorded calls only once they are
    // committed.
    s.run("COMMIT");
    // abate passes no extra value. Without coalesce that NULL would turn its whole line into NULL,
    // and string_agg would leave the call out.
    EXPECT_EQ(super.value("SELECT string_agg(procedimento || '|' || recurso || '|' || id_registro || '|' || operacao "
                          "|| '|' || coalesce(extra, '-') || '|' || usuario, ' ' ORDER BY id_integracao_chamada) "
                          "FROM tavix.integracao_chamada WHERE id_registro IN ('936001', '936002')"),
              "pkg_integracao_protheus.abate|ABATE|936001|I|-|PLANEJADOR "
              "pkg_integracao_protheus.reclassificacao|RECLASSIFICACAO|936002|U|OP|PLANEJADOR");

    // A row here makes the named procedure fail with the given message, and the caller receives
    // that text unchanged. The row is committed at once, so the other session finds it.
    super.run(
        "INSERT INTO tavix.integracao_falha (procedimento, mensagem) VALUES "
        "('pkg_integracao_protheus.desossa', 'Produto sem cadastro no Protheus')");
    auto e = s.error("CALL pkg_integracao_protheus.desossa($1, $2)", {"936003", "I"});
    ASSERT_TRUE(e);
    EXPECT_EQ(e->message, "Produto sem cadastro no Protheus");
    // quarteio has no planted failure, so these errors come from its own argument checks. A
    // missing operation is 22023, like an unknown one.
    for (const auto& [id, op, state] : std::vector<std::tuple<Param, Param, const char*>>{
             {"936004", "X", "22023"}, {"936004", std::nullopt, "22023"}, {"", "I", "22004"}}) {
        auto bad = s.error("CALL pkg_integracao_protheus.quarteio($1, $2)", {id, op});
        ASSERT_TRUE(bad);
        EXPECT_EQ(bad->state, state) << bad->message;
    }
    // Neither the planted failure nor the refused arguments may leave an entry in the log.
    EXPECT_EQ(super.value("SELECT count(*) FROM tavix.integracao_chamada WHERE id_registro IN ('936003', '936004')"),
              "0");
    super.run("DELETE FROM tavix.integracao_falha");
    super.run("DELETE FROM tavix.integracao_chamada WHERE id_registro IN ('936001', '936002')");
}

// Two users switching the same order at once: the second switch waits for the
// first and works on its result, so the order never has two open periods.
TEST(HistoryConcurrency, SimultaneousSwitchesOfOneOrderAreSerialised) {
    auto owner = SqlSession::asSuper();
    // Company and order are committed straight away, because both user sessions have to see them.
    // An uncommitted plant, as in the fixtures, would be invisible to them.
    owner.run("INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social) VALUES (9301, 'Frigorífico Concorrência')");
    owner.run("INSERT INTO tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) VALUES (938001, 9301)");
    auto a = SqlSession::asErpUser("PLANEJADOR");
    auto b = SqlSession::asErpUser("SUPERVISOR");
    a.run("BEGIN");
    a.run("CALL pkg_historico_horas_tabela_pcp.ativa_desativa(938001, NULL, 'E')");

    // b's switch blocks on a's open transaction
    ASSERT_EQ(PQsendQuery(b.get(), "CALL pkg_historico_horas_tabela_pcp.ativa_desativa(938001, NULL, 'S')"), 1);
    // Gives the command time to reach the server and get blocked. Were there no lock to wait for,
    // its result would normally have arrived by now and the check below would catch it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // PQisBusy judges by the input already read from the socket, so the input has to be consumed
    // first. Without this call it could report busy although the answer had arrived.
    ASSERT_EQ(PQconsumeInput(b.get()), 1);
    EXPECT_EQ(PQisBusy(b.get()), 1) << "the second switch did not wait";
    // Ends the first switch and lets the second go on. It must come before the loop below, since
    // PQgetResult waits for an answer that b cannot give while a holds the order.
    a.run("COMMIT");
    bool ok = true;
    // libpq wants the results read until a null pointer comes back before the connection takes
    // another command. Each result belongs to the caller and is freed here.
    while (PGresult* r = PQgetResult(b.get())) {
        ok = ok && PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
    }
    EXPECT_TRUE(ok) << PQerrorMessage(b.get());

    // a switched the input on and b the output, so the state is A if b worked on a's committed
    // period. Had b started from the empty history it saw when it was sent, the order would have
    // ended with S or with two open periods.
    EXPECT_EQ(a.value("SELECT pkg_historico_horas_tabela_pcp.situacao_historico(938001)"), "A");
    EXPECT_EQ(a.value("SELECT count(*) FROM tavix_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 938001 "
                      "AND data_fim IS NULL"),
              "1");
    // Dependent rows go first: the periods, then the order, then the company, which cannot be
    // deleted while an order points to it.
    owner.run("DELETE FROM tavix_pcp.historico_horas_tabela_pcp WHERE id_tabela_pcp = 938001");
    owner.run("DELETE FROM tavix_pcp.tabela_pcp WHERE id_tabela_pcp = 938001");
    owner.run("DELETE FROM tavix_fis.empresa WHERE codigo_empresa = 9301");
}
