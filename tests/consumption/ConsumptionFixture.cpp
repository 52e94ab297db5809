/*
 * Puts into the database the finished order, production line and master data that the consumption
 * tests start from, and gives them helpers to bend one detail of it. The arranging and checking
 * statements run on one superuser connection, while the code under test gets its own session for
 * PLANEJADOR. That session is opened only after the data is in place. The arrangement deletes
 * before it inserts, so it can be repeated within one test and does not depend on how the previous
 * run ended.
 */
#include "ConsumptionFixture.h"

#include "lifecycle/Refusal.h"

namespace consumptiontest {

namespace {
// The static local opens the connection on the first statement and keeps it for the later ones, so
// it outlives the single test and its session.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
}  // namespace

std::string ConsumptionTest::sql(const std::string& statement) { return testsupport::scalar(admin().get(), statement); }

// The row is selected from material 20005, which supplies the unit of measure; without that
// material the insert would add no row and raise no error. The values pass the checks as they
// stand: theoretical 10, real 9, storeroom 101, cost object 101.
void ConsumptionTest::input(int inputId, const std::string& set) {
    exec(
        "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "codigo_unidade_medida, sequencial_produto, consumo_teorico, consumo_real, codigo_almoxarifado, "
        "codigo_conta_contabil, codigo_objeto_custo, origem, requisicao) "
        "select " +
        std::to_string(inputId) + ", " + id() + ", m.codigo_material, m.codigo_unidade_medida, 4, 10, 9, 101, " +
        std::to_string(kAccount) + ", 101, 'M', 1 from tavix_mat.material m where m.codigo_material = 20005");
    // `set` is pasted in as a list of assignments, such as "codigo_material = 20006, consumo_real
    // = 0". Columns it leaves out keep their passing values, including the unit taken from 20005.
    if (!set.empty())
        exec("update tavix_pcp.item_tabela_pcp_insumo set " + set +
             " where id_item_tabela_pcp_insumo = " + std::to_string(inputId));
}

int ConsumptionTest::ending(char kind, int endingId) {
    exec(
        "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
        "tipo_encerramento, data_encerramento, usuario_encerramento) values (" +
        std::to_string(endingId) + ", " + id() + ", '" + std::string(1, kind) +
        "', date_trunc('day', localtimestamp), 'SUPERVISOR')");
    return endingId;
}

// Only refusals become text. Any other exception passes through, so a database error cannot be
// mistaken for a refusal.
std::string ConsumptionTest::refusalOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const lifecycle::Refusal& r) {
        return r.text().toStdString();
    }
    return {};
}

void ConsumptionTest::SetUp() {
    arrange();
    conn = testsupport::erpSession("PLANEJADOR");
}

// Rows that refer to others are deleted before the rows they refer to, and the inserts below run
// the other way round.
void ConsumptionTest::arrange() {
    const std::string o = id();
    // The pattern ends with the order's number, so log rows of other orders stay. The stamp tests
    // count exactly one log row, which a leftover would spoil.
    exec("delete from tavix.log_tavix where observacao like '%Consumo Insumos) - Ordem de Produção: " + o + "'");
    exec("delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.usuario_linha_producao where id_linha_producao = " + std::to_string(kLine));
    exec("delete from tavix_pcp.linha_producao where id_linha_producao = " + std::to_string(kLine));
    exec("delete from tavix_mat.tipo_movimentacao where codigo_tipo_movimentacao = " + std::to_string(kMovement));
    exec("delete from tavix_fis.conta_contabil_objeto_custo where codigo_conta_contabil between 990010 and 990019");
    // The accounts with a parent go first; the grouping account 990010 has none and falls to the
    // next statement.
    exec(
        "delete from tavix_fis.conta_contabil where codigo_conta_pai is not null and codigo_conta_contabil "
        "between 990010 and 990019");
    exec("delete from tavix_fis.conta_contabil where codigo_conta_contabil between 990010 and 990019");
    exec("delete from tavix_pcp.ficha_tecnica where id_ficha_tecnica = 990");
    exec("delete from tavix_ger.objeto_custo_funcionario where codigo_objeto_custo = 990");
    exec("delete from tavix_ger.objeto_custo where codigo_objeto_custo = 990");
    exec("update tavix.config_tavix set ativa_log_auditoria = 0");

    // The reset does not delete this company, so the row may already exist.
    exec("insert into tavix_fis.empresa (codigo_empresa, razao_social) values (" + std::to_string(kBareCompany) +
         ", 'Sem parâmetros') on conflict do nothing");
    exec("insert into tavix_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, contabilizar) values (" +
         std::to_string(kMovement) + ", 'Requisição de teste', 0)");
    exec(
        "insert into tavix_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, "
        "codigo_conta_pai, ativa, visivel_financeiro, possui_centro_custo) values "
        "(990010, '9.9', 'Grupo de teste', 1, null, 1, 1, 0), "
        "(990011, '9.9.01', 'Consumo de teste', 1, 990010, 1, 1, 1), "
        "(990012, '9.9.02', 'Outra conta de teste', 1, 990010, 1, 1, 0), "
        "(990013, '9.9.03', 'Conta de outra empresa', " +
        std::to_string(kBareCompany) + ", 990010, 1, 1, 0)");
    // A cost object of another employee only.
    exec(
        "insert into tavix_ger.objeto_custo (codigo_objeto_custo, descricao, codigo_empresa, ativo) values "
        "(990, 'Objeto de outro funcionário', 1, 1)");
    exec("insert into tavix_ger.objeto_custo_funcionario values (990, 6)");
    // Two links matter: with both, cost object 107 is refused on this account; with one removed,
    // it is accepted.
    exec("insert into tavix_fis.conta_contabil_objeto_custo values (990011, 101), (990011, 102)");
    exec(
        "insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, "
        "controlar_insumo, tipo_movimentacao_requisicao, permite_fechar_op_elaboracao) values (" +
        std::to_string(kLine) + ", 1, 'Linha de consumo', 1, 'E', 1, " + std::to_string(kMovement) + ", 0)");
    exec("insert into tavix_pcp.usuario_linha_producao (id_linha_producao, usuario) values (" + std::to_string(kLine) +
         ", 'PLANEJADOR')");
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "data_programacao, id_linha_producao, id_familia, liberado, data_encerramento) values (" +
        o + ", 1, 'C', 'P', 'P', 'consumo', date_trunc('day', localtimestamp), " + std::to_string(kLine) +
        ", 1, 1, date_trunc('day', localtimestamp))");
    // The order produced product 4: its inputs are listed.
    exec(
        "insert into tavix_pcp.lote_entrada (codigo_empresa, id_tabela_pcp, sequencial_produto, peso, producao) "
        "values (1, " +
        o + ", 4, 20, 1)");
    input(kInput);
}

}  // namespace consumptiontest
