/*
 * Seeds the database for tests that open one order in the editor, and drives the editor for them.
 * SetUp removes what an earlier test left and inserts a family, two lot parameters and seven
 * products. A test then adds its order, groups, weighings and produced entries through the
 * helpers, and inEditor opens the order and runs the test's checks. The helpers meet through the
 * order number, the family and the raw-material product, so makeOrder has to come before inEditor.
 */
#include "ClosingTabFixture.h"

#include <QToolButton>

namespace closingtabtest {

namespace {
// Six decimals are written, so 12.5 becomes 12.500000, which SQL reads as the same number.
std::string n(double v) { return std::to_string(v); }
std::string s(int v) { return std::to_string(v); }
}  // namespace

// The rows are in place before the base fixture starts, so exec and id must already work at that
// point.
void ClosingTabTest::SetUp() {
    resetData();
    EditorTest::SetUp();
}

// In PostgreSQL the replica role keeps ordinary triggers and foreign-key checks from firing, so
// rows can go in any order and the seeds may be incomplete. Lot entries are also removed by
// number, because those produced without an order have a null there and would not match it. Groups
// and lot entries made by tests should therefore be numbered 99100 to 99199.
void ClosingTabTest::resetData() {
    const std::string o = id();
    exec(
        "set session_replication_role = replica;"
        "delete from tavix_pcp.tabela_pcp_rendimento where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.movimento_fechamento_op where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.lote_entrada where id_tabela_pcp = " +
        o +
        " or id_lote_entrada between 99100 and 99199;"
        "delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pec.pesagem_desossa where id_ordem_producao = " +
        o +
        ";"
        "delete from tavix_pcp.ordem_producao where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
        o +
        ";"
        "delete from tavix_pcp.grupo_materia_prima where id_grupo between 99100 and 99199;"
        "delete from tavix_pcp.grupo where id_familia = " +
        s(kFamily) +
        ";"
        "delete from tavix_ven.produto where sequencial_produto between 99101 and 99107;"
        "delete from tavix_pcp.familia where id_familia = " +
        s(kFamily) +
        ";"
        "delete from tavix_pcp.parametro_lote where id_parametro_lote in (9911, 9912);"
        "insert into tavix_pcp.familia (id_familia, codigo_familia, descricao, tipo_processo) values (" +
        s(kFamily) +
        ", '9910', 'Família do fechamento', 'D');"
        "insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, "
        "operacao, rendimento, sobra_producao) values (9911, 9911, 'Produção', 1, 'P', 'PR', 1, 0), "
        "(9912, 9912, 'Sobra', 1, 'P', 'PR', 1, 1);"
        "insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
        "codigo_unidade_medida, movimentacao_producao) values "
        "(99101, '99101', 'Dianteiro', 99101, 'KG', 'A'), (99102, '99102', 'Aparas', 99102, 'KG', 'A'),"
        "(99103, '99103', 'Sebo', 99103, 'KG', 'A'), (99104, '99104', 'Osso', 99104, 'KG', 'A'),"
        "(99105, '99105', 'Perdas', 99105, 'KG', 'A'), (99106, '99106', 'Acém', 99106, 'KG', 'M'),"
        "(99107, '99107', 'Carcaça', 99107, 'KG', 'A');"
        "set session_replication_role = origin");
    // Runs with triggers active again and changes an existing employee row instead of a seeded
    // one. If the user name is absent, nothing is updated and no error is raised.
    exec("update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
}

// Creates the order for today with triggers active, so the family from resetData has to be there.
void ClosingTabTest::makeOrder(int line, const std::string& operacao) {
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, id_familia, liberado) values (" +
        id() + ", 1, 'A', 'P', '" + operacao + "', 'fechamento', 99, date_trunc('day', localtimestamp), " + s(line) +
        ", " + s(kFamily) + ", 1)");
    // The raw-material row reuses the order's number as its own key. It goes in under the replica
    // role, so its references are not checked.
    exec(
        "set session_replication_role = replica;"
        "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, "
        "id_procedencia, quantidade) values (" +
        id() + ", " + id() + ", 1, " + s(kRaw) + ", 1, 1); set session_replication_role = origin");
}

// Adds a group to the test family and ties it to the raw material. Group 99101 gets the code
// G99101.
void ClosingTabTest::group(int group, const std::string& kind, int product, double percent) {
    exec(
        "set session_replication_role = replica;"
        "insert into tavix_pcp.grupo (id_grupo, codigo_grupo, descricao, id_familia, sequencial_produto, "
        "apuracao_rendimento, rendimento_padrao) values (" +
        s(group) + ", 'G" + s(group) + "', 'grupo', " + s(kFamily) + ", " + s(product) + ", '" + kind + "', " +
        n(percent) +
        ");"
        "insert into tavix_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (" +
        s(group) + ", " + s(kRaw) + "); set session_replication_role = origin");
}

// Inserts count identical rows: 12.5 kilos with a count of 3 gives three weighings, 37.5 in all,
// and a count of 0 gives none. lotEntry is pasted in as SQL, so it can be a number or null.
void ClosingTabTest::weigh(int product, double kilos, int count, const std::string& lotEntry) {
    exec(
        "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, peso, data_movimento, "
        "id_lote_entrada) select " +
        id() + ", " + s(product) + ", " + n(kilos) + ", date_trunc('day', localtimestamp), " + lotEntry +
        " from generate_series(1, " + s(count) + ")");
}

// An order of 0 stores null. leftoverLot is only a switch: any value but 0 selects lot parameter
// 9912, the one seeded with sobra_producao 1.
void ClosingTabTest::produce(int entry, int product, double kilos, int leftoverLot, int order) {
    exec(
        "insert into tavix_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto, "
        "id_parametro_lote, peso, quantidade, producao, cancelado, especie_movimento, data_producao) values (" +
        s(entry) + ", 1, " + (order ? s(order) : std::string("null")) + ", " + s(product) + ", " +
        (leftoverLot ? "9912" : "9911") + ", " + n(kilos) + ", 1, 1, 0, 'PRD', date_trunc('day', localtimestamp))");
}

// The quantity to produce is always 100. The produced quantity is SQL text, which lets a test
// leave it null.
void ClosingTabTest::manualItem(int item, int product, const std::string& produced) {
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, id_parametro_lote, quantidade_produzir, tipo_unidade_medida, quantidade_produzida) "
        "values (" +
        s(item) + ", " + id() + ", 1, " + s(product) + ", 9911, 100, 'P', " + produced + ")");
}

// The line should be the one the order was made with, since the order is picked from that line's
// list.
void ClosingTabTest::inEditor(int line, const std::function<void()>& act) {
    selectLine(line);
    listProgrammed();
    selectOrder(kOrder);
    bool ran = false;
    // Registered before the click, because a modal editor holds the click until it closes. For the
    // same reason the references captured here remain valid.
    editortest::whenModal([&](QWidget*) {
        ran = true;
        act();
        // Drops answers the test did not use up, so that they cannot reply to a question asked on
        // leaving.
        messages->answers.clear();
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    // Without this check, an editor that never opened would skip everything in act and the test
    // would still pass.
    EXPECT_TRUE(ran);
}

}  // namespace closingtabtest
