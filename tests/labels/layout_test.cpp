// Labels built from export layouts stored on the suite's database: the exact bytes each
// layout gives, and what is refused before anything could reach a printer.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "editor/labels/LabelLayout.h"

namespace {

// Stores an export layout under one fixed id, has LabelLayout::build turn it into labels, and
// compares the text or the refusal message. Two sessions take part: a superuser one writes the
// layout tables, and the fixture's `conn`, under the role TAVIX_USER, does the building.
// storeLayout must run before build, since it replaces the previous layout and points the
// company's parameters at the new one. A build that succeeds gives a label per row of the layout's
// query; a refused one gives an error text and no labels.
constexpr int kLayout = 9100;
// The layout insert and the last refusal write this company as a literal 1, so a change here has
// to be made there too.
constexpr int kCompany = 1;

// The data query every case reads: one row whose columns have the types the formats
// care about; :codigo_produto comes back as `code`.
const char* kDataSql =
    "select cast(:codigo_produto as text) as code, 1234.5::numeric as peso, 7::integer as caixas, "
    "timestamp '2026-03-04 05:06:00' as quando, 'Ab''c'::text as nome, null::text as vazio, true as flag";

// Fields with the same record number are joined into one line of the label, in the order they are
// listed.
struct FieldSpec {
    int record;
    const char* tipo;  // "V" data, "C" constant
    std::string content;
    const char* format;  // nullptr: none
    int width;           // -1: none
};

// Opened on first use and shared by the whole run. Its statements commit on their own, outside any
// transaction open on `conn`.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}

// Doubles single quotes so that text can stand in a statement: it's becomes 'it''s'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

void exec(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    const auto st = PQresultStatus(r.get());
    // Both statuses count as success: one for statements that return rows, the other for those
    // that do not.
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(statement + ": " + PQresultErrorMessage(r.get()));
}

int count(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    return std::stoi(PQgetvalue(r.get(), 0, 0));
}

// Replaces the test layout with `fields` over `sql`, and names it in company 1's parameters.
void storeLayout(const std::vector<FieldSpec>& fields, const std::string& sql = kDataSql, int active = 1) {
    const std::string id = std::to_string(kLayout);
    // The parameters let go of the layout before it is deleted, and its records go before the
    // layout row itself.
    exec("update tavix_pcp.parametros set id_layout_exp = null where id_layout_exp = " + id);
    exec("delete from tavix_ven.layout_exp_registro where id_layout_exp = " + id);
    exec("delete from tavix_ven.layout_exp where id_layout_exp = " + id);
    exec("insert into tavix_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, codigo_empresa, sql) values (" + id +
         ", 'Layout de teste', 'ET', " + std::to_string(active) + ", 1, " + quote(sql) + ")");
    int n = 0;
    for (const FieldSpec& f : fields) {
        // Record 2 gets id 91002. Numbers from 0 to 9 stay within this layout's own block of ids.
        const std::string record = std::to_string(kLayout * 10 + f.record);
        // Several fields may share a record, so the row is inserted for the first of them and
        // skipped for the rest.
        exec("insert into tavix_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem) select " +
             record + ", " + id + ", " + std::to_string(f.record) +
             " where not exists (select 1 from tavix_ven.layout_exp_registro where id_layout_exp_registro = " + record +
             ")");
        // Counts on across records, so a field's place is its position in the whole list: NOME in
        // the first golden case is record 2 but field 4, with id 910004.
        ++n;
        exec(
            "insert into tavix_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, "
            "conteudo, formato, tamanho, tipo) values (" +
            std::to_string(kLayout * 100 + n) + ", " + record + ", " + std::to_string(n) + ", 'campo', " +
            quote(f.content) + ", " + (f.format ? quote(f.format) : "null") + ", " +
            (f.width < 0 ? "null" : std::to_string(f.width)) + ", '" + f.tipo + "')");
    }
    // Comes last, when the layout it names exists. It updates the company's row and does not
    // create one.
    exec("update tavix_pcp.parametros set id_layout_exp = " + id +
         " where codigo_empresa = " + std::to_string(kCompany));
}

class LabelLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        auto& tdb = testsupport::TestDatabase::instance();
        conn = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
        // From here on statements run with this role's rights instead of those of the login.
        conn->exec(QStringLiteral("set role \"TAVIX_USER\""));
    }
    // The long default timeout keeps the limit out of the way of tests that are not about it.
    labels::LabelOutcome build(const QString& product = QStringLiteral("10721"), int timeoutMs = 30000) {
        return labels::LabelLayout::build(*conn, kCompany, product, timeoutMs);
    }
    std::unique_ptr<db::Connection> conn;
};

struct GoldenCase {
    const char* name;
    std::vector<FieldSpec> fields;
    const char* bytes;
};

TEST_F(LabelLayoutTest, EachLayoutGivesItsExactBytes) {
    // In the first case "^FD" padded to 4, "10721" padded to 6 and "^FS" join into "^FD 10721
    // ^FS"; NOME finds the column `nome`, and its padding to 8 is trimmed at the line's end. In
    // the second, 1234.5 becomes "1.234,50", eight characters padded to 10, hence the two blanks
    // before the date. The NULL's four blanks survive because "]" follows them.
    const std::vector<GoldenCase> cases{
        {"records of several fields, constants padded, trailing blanks trimmed",
         {{1, "C", "^FD", nullptr, 4},
          {1, "V", "code", nullptr, 6},
          {1, "C", "^FS", nullptr, 3},
          {2, "V", "NOME", nullptr, 8}},
         "^FD 10721 ^FS\nAb'c\n"},
        {"numbers with comma decimals and point thousands, dates by their format",
         {{1, "V", "peso", "9G990D00", 10}, {1, "V", "quando", "DD/MM/YYYY HH24:MI", 16}, {2, "V", "caixas", "000", 3}},
         "1.234,50  04/03/2026 05:06\n007\n"},
        {"a NULL keeps its width, an over-long value is cut, a quote in a constant stays",
         {{1, "C", "[", nullptr, 1},
          {1, "V", "vazio", nullptr, 4},
          {1, "C", "]", nullptr, 1},
          {2, "C", "it's", nullptr, 5},
          {2, "V", "nome", nullptr, 2}},
         "[    ]\nit's Ab\n"},
        {"a type that is neither number nor date is written as text; no format, no width",
         {{1, "V", "flag", nullptr, 5}, {1, "V", "peso", nullptr, 8}, {1, "C", "|", nullptr, -1}},
         "true 1234.5  |\n"},
        {"a layout without fields gives one empty line", {}, "\n"},
    };
    for (const GoldenCase& c : cases) {
        SCOPED_TRACE(c.name);
        storeLayout(c.fields);
        const labels::LabelOutcome out = build();
        ASSERT_TRUE(out.ok()) << out.error.toStdString();
        // Stops here on a wrong count, since front() needs an element.
        ASSERT_EQ(out.labels.size(), 1);
        EXPECT_EQ(out.labels.front().toStdString(), std::string(c.bytes));
    }
}

TEST_F(LabelLayoutTest, EveryRowOfTheQueryIsALabelOfItsOwn) {
    // The query mentions :codigo_produto just to be accepted, as one without the product is
    // refused; the condition holds for both rows.
    storeLayout({{1, "C", "^XA", nullptr, 3}, {2, "V", "x", nullptr, 3}, {3, "C", "^XZ", nullptr, 3}},
                "select x from unnest(array['a', 'bb']) x where cast(:codigo_produto as text) is not null");
    const labels::LabelOutcome out = build();
    ASSERT_TRUE(out.ok()) << out.error.toStdString();
    ASSERT_EQ(out.labels.size(), 2);
    EXPECT_EQ(out.labels[0].toStdString(), "^XA\na\n^XZ\n");
    EXPECT_EQ(out.labels[1].toStdString(), "^XA\nbb\n^XZ\n");
}

TEST_F(LabelLayoutTest, RefusalsGiveNoLabelAndSayWhy) {
    const QString params = QStringLiteral(
        "O Layout informado não possui os parametros necessários para este processo. Por favor verifique.");
    struct Case {
        const char* name;
        std::string sql;
        std::vector<FieldSpec> fields;
        int active;
        QString message;
    };
    // The delete returns a column `code`, so it looks like a data query and must be refused for
    // writing. The last query still names the product, so it passes the parameter check and fails
    // for having no rows. Messages are compared whole, including the trailing blank of the
    // inactive one.
    const std::vector<Case> cases{
        {"inactive layout",
         kDataSql,
         {},
         0,
         QStringLiteral("O Layout (9100) encontra-se inativo! Por favor, verifique! ")},
        {"query without the product", "select 1 as code", {}, 1, params},
        {"query that fails", "select nada from tavix_ven.nao_existe where 1 = :codigo_produto", {}, 1, params},
        {"query that writes",
         "delete from tavix_ven.layout_exp_campo where cast(:codigo_produto as text) is not null returning 1 as code",
         {},
         1,
         params},
        {"a field naming no column",
         kDataSql,
         {{1, "V", "nao_existe", nullptr, 3}},
         1,
         QStringLiteral("Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : Layout de teste'!'")},
        {"no row for the product",
         "select 1 as code where false and cast(:codigo_produto as text) is null",
         {},
         1,
         QStringLiteral("Nenhuma etiqueta impressa: a consulta do Layout não retornou dados para o produto 10721.")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        storeLayout(c.fields, c.sql, c.active);
        const labels::LabelOutcome out = build();
        EXPECT_TRUE(out.labels.isEmpty());
        EXPECT_EQ(out.error, c.message);
        // The session is left as it was: writable, outside any transaction.
        EXPECT_FALSE(conn->inTransaction());
        // PostgreSQL refuses to create a table in a read-only or aborted transaction, which makes
        // this a probe for both. `if not exists` is needed because the cases share one session.
        EXPECT_NO_THROW(conn->exec(QStringLiteral("create temp table if not exists t_label_probe (x int)")));
    }
    // The delete's condition holds for all rows of the table, so had it taken effect, the fields
    // of other layouts would be gone as well.
    EXPECT_NE(count("select count(*) from tavix_ven.layout_exp_campo"), 0);
    // A company whose parameters name no layout.
    exec("update tavix_pcp.parametros set id_layout_exp = null where codigo_empresa = 1");
    // With no layout id the parentheses stay empty and the message is that of an inactive layout.
    EXPECT_EQ(build().error, QStringLiteral("O Layout () encontra-se inativo! Por favor, verifique! "));
}

TEST_F(LabelLayoutTest, ASlowQueryIsCancelledAtItsTimeout) {
    // The query sleeps 5 seconds against a limit of 200 ms, so it cannot finish in time.
    storeLayout({}, "select 1 as code from pg_sleep(5) where cast(:codigo_produto as text) is not null");
    const labels::LabelOutcome out = build(QStringLiteral("10721"), 200);
    EXPECT_TRUE(out.labels.isEmpty());
    EXPECT_TRUE(out.error.contains(QStringLiteral("tempo limite"))) << out.error.toStdString();
}

TEST_F(LabelLayoutTest, InsideTheCallersTransactionItLeavesThatTransactionUsable) {
    storeLayout({{1, "V", "code", nullptr, -1}});
    conn->startTransaction();
    conn->exec(QStringLiteral("create temp table t_label_tx (x int)"));
    // value(0) gives an empty string when there are no labels, so a refused build shows up as a
    // mismatch.
    EXPECT_EQ(build().labels.value(0).toStdString(), "10721\n");
    // A refused layout inside the transaction does not abort it either.
    storeLayout({}, "select nada from tavix_ven.nao_existe where 1 = :codigo_produto");
    EXPECT_FALSE(build().ok());
    EXPECT_TRUE(conn->inTransaction());
    // After an error PostgreSQL rejects further statements in a transaction until a rollback, so
    // this passes only if the failed query left no trace in the caller's transaction.
    EXPECT_NO_THROW(conn->exec(QStringLiteral("create temp table t_label_tx2 (x int)")));
    EXPECT_NO_THROW(conn->exec(QStringLiteral("set statement_timeout = 0")));
    // Takes both temporary tables with it.
    conn->rollback();
}

}  // namespace
