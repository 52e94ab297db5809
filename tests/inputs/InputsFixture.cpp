/*
 * Builds the order that the input tests work on and the helpers that fill and read its rows. Two
 * connections are involved: test rows are written by a superuser, while the order and its inputs
 * are read on the planner's connection under the role TAVIX_USER. Rows written by the helpers
 * therefore reach the datasets only after reopen() or another open. Nothing is rolled back; SetUp
 * deletes what the previous test left for this order and creates it anew.
 */
#include "InputsFixture.h"

#include <stdexcept>

#include "PostOrCancel.h"
#include "db/Values.h"
#include "editor/LineSetting.h"

namespace inputstest {

namespace {
// Opened at first use and kept for the rest of the process, so the tests share one superuser
// connection.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
const std::string kId = std::to_string(kOrder);
}  // namespace

void setf(db::DataSet& d, const char* field, const QVariant& v) { d.findField(QLatin1String(field))->setValue(v); }

// Returns the first column of the first row as text. A command, a result without rows and a null
// all give an empty string; a failed statement throws with the server's message.
std::string InputsTest::sql(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(statement + ": " + PQresultErrorMessage(r.get()));
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : std::string();
}

// The parentheses keep an "or" in the condition from reaching other orders' rows; "true" counts
// all inputs of this one.
int InputsTest::count(const std::string& where) {
    return std::stoi(sql("select count(*) from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " + kId +
                         " and (" + where + ")"));
}

// Id 1001 is stored as 88031001, and an ending is shifted the same way. A product or ending of 0
// is written as null.
void InputsTest::storedInput(int id, int material, int product, const char* origem, double real, int encerramento) {
    exec(
        "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "codigo_unidade_medida, sequencial_produto, consumo_previsto, consumo_teorico, consumo_real, "
        "codigo_almoxarifado, origem, especie, descartar, requisicao, permite_alteracao, "
        "id_tabela_pcp_encerramento) values (" +
        std::to_string(kBase + id) + ", " + kId + ", " + std::to_string(material) + ", 'UN', " +
        (product ? std::to_string(product) : "null") + ", 1, 1, " + std::to_string(real) + ", 105, '" + origem +
        "', 'E', 0, 0, 1, " + (encerramento ? std::to_string(kBase + encerramento) : "null") + ")");
}

// Unlike inputs and endings, items keep the id they are given, without kBase. A process of 0
// becomes null.
void InputsTest::item(int id, int product, int processo) {
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "id_processo, quantidade_produzir, tipo_unidade_medida) values (" +
        std::to_string(id) + ", " + kId + ", " + std::to_string(product) + ", " +
        (processo ? std::to_string(processo) : "null") + ", 100, 'P')");
}

// Must run before a stored input names this ending. The type is 'E'; a test that needs another one
// updates the row.
void InputsTest::ending(int id, const char* day) {
    exec(
        "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
        "tipo_encerramento, data_encerramento) values (" +
        std::to_string(kBase + id) + ", " + kId + ", 'E', '" + day + "')");
}

void InputsTest::SetUp() {
    // Tests set some of these columns to null, so they are given their values again each time.
    exec(
        "update tavix_pcp.linha_producao set codigo_conta_contabil_consumo = 1012, codigo_almoxarifado_insumo = 105, "
        "codigo_objeto_custo = 101 "
        "where id_linha_producao in (1, 2)");
    exec("update tavix_pcp.linha_producao set codigo_almoxarifado_insumo = 105 where id_linha_producao = 3");
    // Rows that refer to others go first: inputs name endings, and all four tables name the order.
    exec("delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " + kId);
    exec("delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + kId);
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = " + kId);
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + kId);
    exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + kId);
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "data_programacao, id_linha_producao, id_familia) values (" +
        kId + ", 1, 'A', 'P', 'P', 'insumos', date_trunc('day', localtimestamp), " + std::to_string(kLine) + ", 1)");
    auto& tdb = testsupport::TestDatabase::instance();
    conn = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
    // From here on the datasets work with the role's rights and not with those of the superuser
    // who wrote the rows.
    conn->exec(QStringLiteral("set role \"TAVIX_USER\""));
    order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
    // The screen's list carries the line's warehouse and cost object of inputs.
    order->sql() = QStringLiteral(
        "select t.*, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo from tavix_pcp.tabela_pcp t\n"
        "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
        " where id_tabela_pcp = :ID");
    order->params().set(QStringLiteral("ID"), kOrder);
    order->open();
    inputs = std::make_unique<inputs::OrderInputs>(conn.get(), *order);
    // The callback reads screenLine when it is called, so a test can change the line later without
    // setting the callback again. An empty value stands for no line chosen.
    inputs->screenLineValue = [this](const QString& field) -> QVariant {
        if (screenLine == 0) return {};
        return editor::lineSetting(*conn, screenLine, field);
    };
    inputs->open();
}

void InputsTest::TearDown() {
    // Released in reverse order of creation: the inputs were built on the order and the
    // connection, and the order on the connection.
    inputs.reset();
    order.reset();
    conn.reset();
}

void InputsTest::moveOrder(int line, int joint) {
    exec("update tavix_pcp.tabela_pcp set id_linha_producao = " + std::to_string(line) +
         ", producao_conjunta = " + std::to_string(joint) + " where id_tabela_pcp = " + kId);
    // The screen follows the order's line; a test that wants them to differ must set screenLine
    // after this call.
    screenLine = line;
    reopen();
}

void InputsTest::reopen() {
    // The order is read before the inputs, because they take their order and line values from its
    // row.
    order->close();
    order->open();
    inputs->open();
}

std::vector<fw::Message> InputsTest::addInput(const std::function<void(db::DataSet&)>& fill, bool expectStored) {
    fw::ScopedScriptedMessages script;
    bool stored = false;
    // The append has to happen inside the add command, as an insert from outside is refused. A
    // post that fails is cancelled, so the dataset is not left in insert state.
    inputs->add([&] {
        auto& d = inputs->Q_Insumos;
        d.append();
        fill(d);
        stored = testsupport::postOrCancel(d);
    });
    EXPECT_EQ(stored, expectStored);
    return script->shown;
}

// The rows come back in the order of the ids, with the first match for each. An id that is not
// listed is skipped silently, so the result can be shorter. Id 0 stands for a summed row and is
// compared without kBase.
std::vector<int> InputsTest::rowsOf(const std::vector<int>& ids) const {
    std::vector<int> rows;
    const auto& d = inputs->Q_Insumos;
    const int f = d.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"));
    for (int id : ids)
        for (int r = 0; r < d.recordCount(); ++r)
            if (db::toNumber(d.valueAt(r, f)) == (id ? kBase + id : 0)) {
                rows.push_back(r);
                break;
            }
    return rows;
}

}  // namespace inputstest
