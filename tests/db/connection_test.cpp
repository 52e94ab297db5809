// Sessions, binding, transactions with statement-level rollback, and error texts.
#include <QDate>
#include <QDateTime>

#include "DbFixture.h"
#include "db/Error.h"
#include "db/Values.h"

namespace {

// Each test gets a new session and an empty conn_t. The drop comes before the create, so a table
// left behind by an interrupted run cannot disturb the next one.
class ConnectionTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbtest::openSuper();
        conn->exec("drop table if exists conn_t");
        conn->exec("create table conn_t (id integer primary key, nome varchar(40), valor numeric(12,3), quando date)");
    }
    std::unique_ptr<db::Connection> conn;
    // Reads through the same session, so within an open transaction it would also count
    // uncommitted rows. The tests call it once the transaction has ended.
    qint64 count() { return conn->scalar("select count(*) from conn_t").toLongLong(); }
};

TEST_F(ConnectionTest, BindsNamedParametersWithTypes) {
    // exec returns the number of affected rows. The keys are lower case while the statement says
    // :ID and :NOME, so parameter names must match without regard to case.
    EXPECT_EQ(
        conn->exec(
            "insert into conn_t values (:ID, :NOME, :VALOR, :QUANDO)",
            {{"id", 1}, {"nome", QStringLiteral("Picanha ção")}, {"valor", 12.5}, {"quando", QDate(2024, 5, 31)}}),
        1);
    db::Result r = conn->query("select id, nome, valor, quando from conn_t where id = :ID and nome = :N",
                               {{"ID", 1}, {"N", QStringLiteral("Picanha ção")}});
    ASSERT_EQ(r.rowCount(), 1);
    // A column can be addressed by name in either case or by zero-based position.
    EXPECT_EQ(r.value(0, "id").toInt(), 1);
    EXPECT_EQ(r.value(0, "NOME").toString(), QStringLiteral("Picanha ção"));
    EXPECT_DOUBLE_EQ(r.value(0, 2).toDouble(), 12.5);
    EXPECT_EQ(r.value(0, 3).toDate(), QDate(2024, 5, 31));
    EXPECT_EQ(r.columnType(2).type, db::FieldType::Decimal);
    EXPECT_EQ(r.columnType(1).size, 40);
}

// Neither an empty string nor a parameter absent from the list is an error. Both reach the server
// as null, so both rows match "nome is null".
TEST_F(ConnectionTest, EmptyTextAndMissingParametersBindAsNull) {
    conn->exec("insert into conn_t (id, nome) values (1, :N)", {{"N", QString("")}});
    conn->exec("insert into conn_t (id, nome) values (2, :N)");
    EXPECT_EQ(conn->scalar("select count(*) from conn_t where nome is null").toInt(), 2);
}

TEST_F(ConnectionTest, RepeatedParameterIsBoundOnce) {
    // One value, one type: the server deduces it once for every place the name appears.
    conn->exec("insert into conn_t (id, valor) values (:X, :x * 2)", {{"X", 7}});
    EXPECT_EQ(conn->scalar("select valor from conn_t where id = 7").toInt(), 14);
}

TEST_F(ConnectionTest, FailingStatementInsideTransactionKeepsTheEarlierOnes) {
    conn->startTransaction();
    conn->exec("insert into conn_t (id) values (1)");
    // PostgreSQL normally refuses all further statements in a transaction after an error. The
    // insert of id 2 works only because the failed statement is undone on its own, which leaves
    // ids 1 and 2 to commit.
    EXPECT_THROW(conn->exec("insert into conn_t (id) values (1)"), db::Error);
    EXPECT_TRUE(conn->inTransaction());
    conn->exec("insert into conn_t (id) values (2)");
    conn->commit();
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(count(), 2);
}

TEST_F(ConnectionTest, RollbackUndoesEverything) {
    conn->startTransaction();
    conn->exec("insert into conn_t (id) values (1)");
    conn->rollback();
    EXPECT_EQ(count(), 0);
}

TEST_F(ConnectionTest, CommitAndChainKeepsWorkBeforeItAndStaysInTransaction) {
    conn->startTransaction();
    conn->exec("insert into conn_t (id) values (1)");
    // Makes id 1 permanent and opens the next transaction at once. The later rollback therefore
    // drops only id 2, and one row remains.
    conn->commitAndChain();
    EXPECT_TRUE(conn->inTransaction());
    conn->exec("insert into conn_t (id) values (2)");
    conn->rollback();
    EXPECT_EQ(count(), 1);
    // The rollback closed the chained transaction, so there is nothing left to commit and the call
    // throws.
    EXPECT_THROW(conn->commitAndChain(), db::Error);
}

TEST_F(ConnectionTest, StatementThatEndsTheTransactionItselfIsFine) {
    conn->startTransaction();
    conn->exec("insert into conn_t (id) values (1)");
    // The commit goes in as ordinary SQL, past commit(). The wrapper must notice that the
    // transaction is gone and must not trip over its statement-level savepoint, which ended with
    // it.
    conn->exec("commit");
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(count(), 1);
}

TEST_F(ConnectionTest, ManyStatementsAndFailuresInOneTransaction) {
    conn->startTransaction();
    // Each round mixes a good insert, a duplicate that fails and a read. The read shows that the
    // failure took nothing with it and that results still belong to the statement that asked for
    // them.
    for (int i = 0; i < 50; ++i) {
        conn->exec("insert into conn_t (id, nome) values (:ID, :N)", {{"ID", i}, {"N", QString::number(i)}});
        EXPECT_THROW(conn->exec("insert into conn_t (id) values (:ID)", {{"ID", i}}), db::Error);
        EXPECT_EQ(conn->query("select nome from conn_t where id = :ID", {{"ID", i}}).text(0, 0), QString::number(i));
    }
    conn->commit();
    EXPECT_EQ(count(), 50);
    // libpq refuses synchronous calls such as PQexec while a connection is in pipeline mode, so
    // the handle must be back in normal mode after all this.
    EXPECT_EQ(PQpipelineStatus(conn->handle()), PQ_PIPELINE_OFF);
}

TEST_F(ConnectionTest, ErrorCarriesSqlstateConstraintAndServerMessage) {
    conn->exec("insert into conn_t (id) values (1)");
    try {
        conn->exec("insert into conn_t (id, nome) values (:ID, :N)", {{"ID", 1}, {"N", "x"}});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // 23505 is the standard SQLSTATE for a unique violation, and conn_t_pkey is the name
        // PostgreSQL gives the unnamed primary key of conn_t.
        EXPECT_EQ(e.sqlstate(), "23505");
        EXPECT_EQ(e.constraint(), "conn_t_pkey");
        EXPECT_NE(e.message().find("conn_t_pkey"), std::string::npos);
        EXPECT_STREQ(e.what(), e.message().c_str());
    }
}

// Whatever a user typed must not reach logs or dialogs through an error text.
struct LeakCase {
    const char* sql;
    QVariant value;
    // The fragment to search for, which need not equal the bound value. For the duplicate key 1 it
    // is "(1)", the form PostgreSQL uses in its detail line for a key.
    std::string secret;
};

TEST_F(ConnectionTest, BoundValuesNeverAppearInErrorText) {
    // Occupies id 1 so that the third case below runs into a duplicate key.
    conn->exec("insert into conn_t (id, nome) values (1, 'a')");
    // The cases fail for different reasons, because the server words each error differently: text
    // that is no integer, an impossible date, a duplicate key, 50 characters for a varchar(40), a
    // division by 4 - 4 = 0, and a bad cast.
    const LeakCase cases[] = {
        {"insert into conn_t (id) values (:V)", QStringLiteral("segredo-123"), "segredo-123"},
        {"insert into conn_t (id, quando) values (5, :V)", QStringLiteral("31/02/x-segredo"), "31/02/x-segredo"},
        {"insert into conn_t (id, nome) values (:V, 'b')", 1, "(1)"},
        {"insert into conn_t (id, nome) values (2, :V)", QString(50, QLatin1Char('s')), std::string(50, 's')},
        {"select 1/(:V - 4)", 4, "4"},
        {"select :V::integer", QStringLiteral("Zebra9"), "Zebra9"},
    };
    for (const auto& c : cases) {
        try {
            conn->exec(c.sql, {{"V", c.value}});
            // ADD_FAILURE records the problem without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error for " << c.sql;
        } catch (const db::Error& e) {
            EXPECT_EQ(std::string(e.what()).find(c.secret), std::string::npos) << e.what();
            EXPECT_FALSE(e.sqlstate().empty());
        }
    }
}

TEST(Connection, AdoptedSessionSurvivesItsWrapper) {
    auto raw = testsupport::TestDatabase::instance().connectSuper();
    {
        // The wrapper borrows the handle. Leaving this block destroys it, and that must not close
        // the session.
        auto conn = db::Connection::adopt(raw.get());
        EXPECT_FALSE(conn->ownsHandle());
        EXPECT_EQ(conn->scalar("select 41 + :A", {{"A", 1}}).toInt(), 42);
    }
    EXPECT_EQ(PQstatus(raw.get()), CONNECTION_OK);
    // PQstatus reports only what the client last knew, so a real query confirms that the session
    // still answers.
    EXPECT_EQ(testsupport::scalar(raw.get(), "select 1"), "1");
}

TEST(Connection, AdoptedSessionSeesTheHostsTransaction) {
    auto raw = testsupport::TestDatabase::instance().connectSuper();
    // The transaction starts before the wrapper exists, so inTransaction() has to reflect the
    // session itself and not just calls made through the wrapper.
    testsupport::exec(raw.get(), "begin");
    auto conn = db::Connection::adopt(raw.get());
    EXPECT_TRUE(conn->inTransaction());
    EXPECT_THROW(conn->exec("select 1/0"), db::Error);
    EXPECT_EQ(conn->scalar("select 1").toInt(), 1);  // still usable: the statement had its savepoint
    conn->rollback();
}

TEST(Connection, RefusedLoginThrowsWithoutThePassword) {
    auto kw = dbtest::superKeywords();
    for (auto& [k, v] : kw)
        if (k == "dbname") v = "no_such_database_h3";
    // Puts a password among the keywords so that the error text has something it could reveal.
    kw.emplace_back("password", "senha-secreta-xyz");
    try {
        db::Connection::open(kw);
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kConnection);
        EXPECT_EQ(std::string(e.what()).find("senha-secreta-xyz"), std::string::npos);
    }
}

TEST(Connection, ValuesRoundTripThroughTheServer) {
    auto conn = dbtest::openSuper();
    // The casts fix the type of each result column, whatever type the parameter was sent with. The
    // value for :L is above 2147483647, so it would not survive a 32-bit step.
    db::Result r = conn->query(
        "select :I::int4, :L::int8, :F::float8, :D::date, :TS::timestamp(0), :T::time, :B::boolean, :BY::bytea, "
        ":S::text, :N::numeric(10,2)",
        {{"I", 42},
         {"L", Q_INT64_C(9000000000)},
         {"F", 0.1},
         {"D", QDate(2024, 5, 31)},
         {"TS", QDateTime(QDate(2024, 5, 31), QTime(14, 5, 9))},
         {"T", QTime(23, 59, 58)},
         {"B", true},
         {"BY", QByteArray("\x00\x01\xff", 3)},
         {"S", QStringLiteral("a'b\"c")},
         {"N", 1234.5}});
    EXPECT_EQ(r.value(0, 0).toInt(), 42);
    EXPECT_EQ(r.value(0, 1).toLongLong(), Q_INT64_C(9000000000));
    // Compared exactly on purpose: the double must come back as the same double, without digits
    // lost on the way.
    EXPECT_EQ(r.value(0, 2).toDouble(), 0.1);
    EXPECT_EQ(r.value(0, 3).toDate(), QDate(2024, 5, 31));
    EXPECT_EQ(r.value(0, 4).toDateTime(), db::wallClock(QDate(2024, 5, 31), QTime(14, 5, 9)));
    EXPECT_EQ(r.value(0, 5).toTime(), QTime(23, 59, 58));
    EXPECT_EQ(r.value(0, 6).toBool(), true);
    // The explicit length is needed because the first byte is zero; read as a C string, the array
    // would be empty.
    EXPECT_EQ(r.value(0, 7).toByteArray(), QByteArray("\x00\x01\xff", 3));
    EXPECT_EQ(r.value(0, 8).toString(), QStringLiteral("a'b\"c"));
    EXPECT_DOUBLE_EQ(r.value(0, 9).toDouble(), 1234.5);
    EXPECT_EQ(r.columnType(1).type, db::FieldType::LargeInt);
    EXPECT_EQ(r.columnType(5).type, db::FieldType::Time);
}

}  // namespace
