/*
 * Gives each test a freshly rebuilt production order and an item editor opened on it. Two database
 * sessions are involved: a superuser connection shared by the whole process, which prepares and
 * inspects data through plain SQL, and a planner connection opened per test, which the code under
 * test uses. Setup resets the tables and inserts the order before the planner session reads it,
 * since the item editor is built on that open order row.
 */
#include "ItemsFixture.h"

#include <stdexcept>

#include "PostOrCancel.h"

namespace itemstest {

namespace {
// The function-local static connects on the first call and hands the same connection to every
// later caller.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
}  // namespace

// Any status other than rows or a completed command throws with the statement and the server's
// message, so a broken setup step can't pass silently. Only the first column of the first row
// comes back; no rows, a command and an SQL null all give an empty string.
std::string ItemsTest::sql(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(statement + ": " + PQresultErrorMessage(r.get()));
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : std::string();
}
void ItemsTest::exec(const std::string& statement) { sql(statement); }
int ItemsTest::count(const std::string& where) {
    // The parentheses keep a condition such as "a = 1 or b = 2" confined to the fixture order. A
    // count query yields one row even when nothing matches, so stoi gets "0" and not an empty
    // string.
    return std::stoi(sql("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
                         std::to_string(kOrder) + " and (" + where + ")"));
}

void ItemsTest::SetUpTestSuite() { (void)admin(); }

std::unique_ptr<db::Connection> ItemsTest::plannerSession() {
    auto& tdb = testsupport::TestDatabase::instance();
    auto c = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
    c->exec(QStringLiteral("set role \"TAVIX_USER\""));
    return c;
}

void ItemsTest::SetUp() {
    // What a case changed of the plant is put back first.
    exec("update tavix_pcp.linha_producao set lote_abate_etiqueta = 1 where id_linha_producao = 1");
    exec("update tavix_mat.endereco_almoxarifado set situacao = 'L' where id_endereco_almoxarifado = 11211");
    exec("delete from tavix_mat.historico_bloqueio_endereco where id_historico_bloqueio_endereco = 880001");
    exec("update tavix.config_tavix set ativa_log_auditoria = 0");
    exec("update tavix_ven.layout_exp set ativo = 1 where id_layout_exp = 3");
    exec("delete from tavix_mat.historico_bloqueio_material where id_historico_bloqueio_material = 880001");
    exec("update tavix_ven.produto set id_ficha_tecnica = null where sequencial_produto = 3");
    exec("delete from tavix_pcp.ficha_tecnica_item where id_ficha_tecnica = 880001");
    exec("delete from tavix_pcp.ficha_tecnica where id_ficha_tecnica = 880001");
    // Rows that refer to the order go before the order itself.
    exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880001");
    exec("delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880001");
    // This table is reached through the item ids, so it must be emptied while the items still
    // exist.
    exec(
        "delete from tavix_pcp.impressao_etiqueta_interna where id_item_tabela_pcp in "
        "(select id_item_tabela_pcp from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001)");
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = 880001");
    exec("delete from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = 880001");
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001");
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880001");
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, descricao, "
        "data_programacao, id_linha_producao, turno1, turno2) values (880001, 1, 'A', 'P', 'itens', "
        "date_trunc('day', localtimestamp), 1, 1, 0)");
    conn = plannerSession();
    order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
    // TIPO and PESO_TOTAL are constants added to the stored row, here 'P' and 0.
    order->sql() = QStringLiteral(
        "select 'P' as tipo, cast(0 as numeric) as peso_total, t.* from tavix_pcp.tabela_pcp t where id_tabela_pcp = "
        ":ID");
    order->params().set(QStringLiteral("ID"), kOrder);
    order->open();
    items = std::make_unique<items::OrderItems>(conn.get(), *order);
    items->open();
}

void ItemsTest::TearDown() {
    // Put back the demo product's sheet for whatever runs next on the suite's database.
    exec("update tavix_ven.produto set id_ficha_tecnica = 5001 where sequencial_produto = 1");
    // Released in reverse order of creation: the items were built on the order and the connection,
    // and the order on the connection.
    items.reset();
    order.reset();
    conn.reset();
}

void ItemsTest::validItem(db::DataSet& d) {
    auto set = [&d](const char* f, const QVariant& v) { d.findField(QLatin1String(f))->setValue(v); };
    set("SEQUENCIAL_PRODUTO", kProduct);
    set("CODIGO_PRODUTO", QStringLiteral("10011"));
    set("ID_PROCESSO", 101);
    set("ID_IDIOMA", 1);
    set("QUANTIDADE_PRODUZIR", 100);
    set("PRIORIDADE_PRODUCAO", 1);
    set("QTD_MINIMA_PECAS", 1);
    set("QTD_MAXIMA_PECAS", 10);
    set("LIMITE_MINIMO_PESO", 10);
    set("LIMITE_MAXIMO_PESO", 30);
}

// The result stays false if the add command never runs the callback. A mismatch is a non-fatal
// failure, so the messages are still returned for the test to check.
std::vector<fw::Message> ItemsTest::addItem(const std::function<void(db::DataSet&)>& fill, bool expectStored) {
    fw::ScopedScriptedMessages script;
    bool stored = false;
    items->add([&] {
        auto& d = items->Q_ItemTabelaPCP;
        d.append();
        fill(d);
        stored = testsupport::postOrCancel(d);
    });
    EXPECT_EQ(stored, expectStored);
    return script->shown;
}

}  // namespace itemstest
