/*
 * Gives each test a freshly inserted order in the PostgreSQL test database and opens the raw
 * materials on it. Two connections are at work: a superuser one prepares and inspects rows with
 * plain SQL, while the code under test uses a planner login. SetUp clears what an earlier test
 * left before inserting the order again, so tests can run in any order. Adding and changing go
 * through the commands of the raw materials object with scripted messages, and each helper checks
 * whether the record was stored.
 */
#include "RawMaterialsFixture.h"

#include <stdexcept>

#include "PostOrCancel.h"

namespace rawtest {

namespace {
// Opened on first use and then shared by all callers in the process, so statements do not each pay
// for a new connection.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
}  // namespace

// The field must exist in the dataset, because the result of the lookup is used directly.
void setf(db::DataSet& d, const char* field, const QVariant& v) { d.findField(QLatin1String(field))->setValue(v); }

// Returns the first column of the first row as text. Commands, queries without rows and a NULL
// value all give an empty string, so a caller cannot tell these apart. A failed statement throws
// with its own text and the server's message.
std::string RawMaterialsTest::sql(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(statement + ": " + PQresultErrorMessage(r.get()));
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : std::string();
}

// The condition is put in parentheses so that an "or" inside it cannot reach rows of other orders.
int RawMaterialsTest::count(const std::string& where) {
    return std::stoi(sql("select count(*) from tavix_pcp.ordem_producao where id_tabela_pcp = " +
                         std::to_string(kOrder) + " and (" + where + ")"));
}

// Both extra strings are appended straight after the last fixed column and value, so each must
// begin with a comma and they must list the same number of entries.
void RawMaterialsTest::storedRawMaterial(int id, int product, const std::string& extraColumns,
                                         const std::string& extraValues) {
    exec(
        "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, id_procedencia, quantidade, id_parametro_lote, id_processo, situacao, sobra" +
        extraColumns + ") values (" + std::to_string(id) + ", " + std::to_string(kOrder) + ", 1, " +
        std::to_string(product) + ", 5, 10, 101, 101, 'P', 0" + extraValues + ")");
}

void RawMaterialsTest::SetUp() {
    // What a case changed of the plant is put back first.
    exec(
        "update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 0, dias_limite_data_abate = 7 "
        "where id_linha_producao = 1");
    exec("update tavix.config_tavix set versao_controle_estoque = 2, utiliza_rendimento = 1");
    exec("update tavix_ven.produto set id_ficha_tecnica = 5002 where sequencial_produto = 2");
    exec("update tavix_pec.destino_abate set data_abate = 0 where id_destino_abate = 4");
    exec(
        "update tavix_pec.parametros set hora_inicio_abate = '05:30', quantidade_cabeca_abate_hora = 110 "
        "where codigo_empresa = 1");
    const std::string id = std::to_string(kOrder);
    // Must run before the ordem_producao rows are deleted: the weighings are found through them,
    // and afterwards the subquery would return nothing.
    exec(
        "delete from tavix_pec.pesagem_desossa where id_ordem_producao in "
        "(select id_ordem_producao from tavix_pcp.ordem_producao where id_tabela_pcp = " +
        id + ")");
    exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = " + id);
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = " + id);
    exec("delete from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + id);
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + id);
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id);
    // The order is programmed for midnight of the server's current day, so cases that depend on
    // dates must reckon from today.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "data_programacao, id_linha_producao, id_familia, turno1, turno2) values (" +
        id + ", 1, 'A', 'P', 'P', 'matérias-primas', date_trunc('day', localtimestamp), 1, 1, 1, 0)");
    auto& tdb = testsupport::TestDatabase::instance();
    conn = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
    // From here on the session works with this role's rights, unlike the superuser connection that
    // prepares the data.
    conn->exec(QStringLiteral("set role \"TAVIX_USER\""));
    order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
    order->sql() = QStringLiteral("select t.* from tavix_pcp.tabela_pcp t where id_tabela_pcp = :ID");
    order->params().set(QStringLiteral("ID"), kOrder);
    order->open();
    // Built on the open order row and holding on to the same connection, so both have to exist
    // first.
    raw = std::make_unique<rawmaterials::OrderRawMaterials>(conn.get(), *order);
    // The traced-reception readers run on the module's session, which these tests do not
    // start: a traced item here has plenty left unless a test says otherwise.
    raw->readTraced = [](bool, const QString&, double, double) { return rawmaterials::TracedAmounts{1000, 0}; };
    raw->open();
}

// Released in the reverse order of creation, the raw materials before the order and connection
// they were built on. The rows stay in the database until the next SetUp deletes them.
void RawMaterialsTest::TearDown() {
    raw.reset();
    order.reset();
    conn.reset();
}

// Closing first makes the query run again, so changes made through sql() become visible before the
// raw materials are reopened.
void RawMaterialsTest::reopen() {
    order->close();
    order->open();
    raw->open();
}

// Only fills the fields; the caller must have put the dataset in insert or edit state and posts it
// afterwards.
void RawMaterialsTest::validRawMaterial(db::DataSet& d) {
    setf(d, "ID_PROCEDENCIA", 5);
    setf(d, "CODIGO_PRODUTO", QStringLiteral("10721"));
    setf(d, "NUMERO_LOTE_PRODUCAO", 1);
    setf(d, "ID_PROCESSO", 101);
    setf(d, "QUANTIDADE", 10);
}

std::vector<fw::Message> RawMaterialsTest::addRawMaterial(const std::function<void(db::DataSet&)>& fill,
                                                          bool expectStored) {
    fw::ScopedScriptedMessages script;
    // Set only inside the callback, so it also stays false when the command refuses and never
    // calls it. A test can therefore expect a refusal with expectStored = false.
    bool stored = false;
    raw->add([&] {
        auto& d = raw->Q_MateriaPrima;
        d.append();
        fill(d);
        stored = testsupport::postOrCancel(d);
    });
    EXPECT_EQ(stored, expectStored);
    return script->shown;
}

std::vector<fw::Message> RawMaterialsTest::changeRawMaterial(int id, const std::function<void(db::DataSet&)>& fill,
                                                             bool expectStored) {
    fw::ScopedScriptedMessages script;
    bool stored = false;
    // The change command works on the current row, so the cursor has to be moved to the wanted
    // record beforehand.
    EXPECT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), id)) << id << " not listed";
    raw->change([&] {
        auto& d = raw->Q_MateriaPrima;
        d.edit();
        fill(d);
        stored = testsupport::postOrCancel(d);
    });
    EXPECT_EQ(stored, expectStored);
    return script->shown;
}

}  // namespace rawtest
