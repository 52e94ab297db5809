/*
 * Arranges one production order with its items, raw materials and release rights through SQL on a
 * superuser connection, separate from the planner's session that the tested code uses. SetUp first
 * restores the plant settings, then sets the rights, re-makes the order and opens the session
 * last, so each test starts from the same stored state. Statements are built by joining text, so
 * arguments go into the SQL exactly as the caller wrote them.
 */
#include "LifecycleFixture.h"

#include <stdexcept>

namespace lifecycletest {

namespace {
// Opened at the first call and kept for the whole run; callers get a reference, so the connection
// stays owned here.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
}  // namespace

std::string LifecycleTest::sql(const std::string& statement) { return testsupport::scalar(admin().get(), statement); }

void LifecycleTest::makeOrder(int line, int company) {
    const std::string o = id();
    // What the ending and closing cases leave behind, children first.
    for (const char* t :
         {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.tabela_pcp_rendimento",
          "tavix_pcp.movimento_fechamento_op", "tavix_pcp.item_tabela_pcp_insumo", "tavix_pcp.lote_entrada",
          "tavix_pcp.producao_automatica", "tavix_pcp.pre_etiqueta", "tavix_pcp.tabela_pcp_encerramento"})
        exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = " + o);
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + o);
    // The order row goes last, after the rows that carry its id.
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
    // The new order is not released (liberado 0) and is programmed for today at midnight by the
    // database's clock.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "data_programacao, id_linha_producao, id_familia, liberado) values (" +
        o + ", " + std::to_string(company) + ", 'A', 'P', 'P', 'liberação', date_trunc('day', localtimestamp), " +
        std::to_string(line) + ", 1, 0)");
}

void LifecycleTest::item(int itemId, int product, double quantity, const std::string& salesOrder,
                         const std::string& unit, const std::string& customerOrder) {
    // The sales and customer orders go in unquoted, so the default "null" becomes an SQL NULL and
    // "5" a number; the unit is put in quotes here.
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_processo, "
        "quantidade_produzir, id_ordem_venda, tipo_unidade_medida, sequencial_pedido) values (" +
        std::to_string(itemId) + ", " + id() + ", " + std::to_string(product) + ", 101, " + std::to_string(quantity) +
        ", " + salesOrder + ", '" + unit + "', " + customerOrder + ")");
}

void LifecycleTest::rawMaterial(int rawId, const std::string& reception, const std::string& slaughter) {
    // A slaughter date is also inserted as written, so the caller must bring the quotes or pass an
    // SQL expression. Company 1 and the domestic product are fixed.
    exec(
        "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, "
        "id_procedencia, quantidade, id_parametro_lote, id_processo, situacao, sobra, id_recepcao_produto, data_abate) "
        "values (" +
        std::to_string(rawId) + ", " + id() + ", 1, " + std::to_string(kDomestic) + ", 5, 10, 101, 101, 'P', 0, " +
        reception + ", " + slaughter + ")");
}

void LifecycleTest::grant(const std::string& user, const std::string& right) {
    // Deleting first leaves a user with one right at most: a second call replaces the first, and
    // an empty right simply takes it away.
    exec("delete from tavix_pcp.parametro_usuario_liberacao where usuario = '" + user + "'");
    if (!right.empty())
        exec("insert into tavix_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) values ('" + user + "', '" +
             right + "')");
}

void LifecycleTest::SetUp() {
    // What a case changed of the plant is put back first.
    exec("update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 0 where id_linha_producao = 1");
    exec("update tavix_pec.destino_abate set data_abate = 0, qtde_maxima_kg_lote = 24000 where id_destino_abate = 2");
    exec("update tavix_ven.recepcao_produto set codigo_empresa = 1 where id_recepcao_produto = 101");
    exec("update tavix.config_tavix set ativa_log_auditoria = 0");
    // Both users start with right "A"; a test that needs another right calls grant again.
    grant("SUPERVISOR", "A");
    grant("PLANEJADOR", "A");
    makeOrder();
    conn = testsupport::erpSession("PLANEJADOR");
}

lifecycle::ReleaseRequest LifecycleTest::request(const std::string& authoriser) const {
    lifecycle::ReleaseRequest r;
    r.orderId = kOrder;
    r.authoriser = QString::fromStdString(authoriser);
    r.workstation = QStringLiteral("ESTACAO-07");
    r.form = QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe");
    return r;
}

}  // namespace lifecycletest
