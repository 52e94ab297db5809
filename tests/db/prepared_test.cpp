// Prepared statements of a session: reused by text, re-prepared after a reconnect, a
// dropped statement or a schema change, inside and outside transactions.
#include "DbFixture.h"
#include "db/DataSet.h"
#include "db/Error.h"

namespace {

// Exercises the cache of prepared statements that a connection keeps by SQL text. The tests
// compare two views of it: preparedCount() on the client and pg_prepared_statements on the server.
// Most of them run a text once, disturb the session, table or function behind it, and run the same
// text again, expecting correct rows or a specific SQLSTATE. Those that use a transaction also
// check what became of the work already done in it.
const char* const kSelect = "select id, nome from prep_t where id >= :ID order by id";

// Each test starts with a session of its own, so both counts begin at zero, and with a freshly
// built two-row table.
class PreparedTest : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbtest::openSuper();
        conn->exec("drop table if exists prep_t");
        // The function outlives the session that made it, and one test creates it in every pass of
        // its loop, so a leftover would make that create fail.
        conn->exec("drop function if exists prep_f()");
        conn->exec("create table prep_t (id integer primary key, nome text)");
        conn->exec("insert into prep_t values (1, 'um'), (2, 'dois')");
    }
    // pg_prepared_statements lists the statements of the asking session only, so this has to run
    // on conn itself. The exact counts expected below also rely on scalar() not leaving a named
    // statement of its own.
    int serverStatements() { return conn->scalar("select count(*) from pg_prepared_statements").toInt(); }
    std::unique_ptr<db::Connection> conn;
};

TEST_F(PreparedTest, SameTextRunsTheSamePreparedStatement) {
    db::Result a = conn->queryPrepared(kSelect, {{"ID", 1}});
    db::Result b = conn->queryPrepared(kSelect, {{"ID", 2}});
    ASSERT_EQ(a.rowCount(), 2);
    ASSERT_EQ(b.rowCount(), 1);
    EXPECT_EQ(b.text(0, 1), QStringLiteral("dois"));
    EXPECT_EQ(conn->preparedCount(), 1u);
    EXPECT_EQ(serverStatements(), 1);
    // The statement's name on the server is part of the check: the first one prepared in a session
    // is db_p1.
    EXPECT_EQ(conn->scalar("select name from pg_prepared_statements").toString(), QStringLiteral("db_p1"));
    conn->queryPrepared("select 1");
    EXPECT_EQ(conn->preparedCount(), 2u);
}

TEST_F(PreparedTest, DataSetOptsIn) {
    db::DataSet ds(conn.get(), QStringLiteral("ds"));
    ds.setPrepared(true);
    ds.sql() = kSelect;
    ds.params().set(QStringLiteral("ID"), 1);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 2);
    conn->exec("insert into prep_t values (3, 'três')");
    // The refresh must see the row inserted since open() while running the same statement, so the
    // record count grows and both statement counts stay at one.
    ds.refresh();
    EXPECT_EQ(ds.recordCount(), 3);
    EXPECT_EQ(conn->preparedCount(), 1u);
    EXPECT_EQ(serverStatements(), 1);
}

TEST_F(PreparedTest, OwnSessionReconnected) {
    conn->queryPrepared(kSelect, {{"ID", 1}});
    const auto generation = conn->generation();
    // A new server session has none of the old statements. The cache must be emptied with it, or
    // the next run would name a statement the server does not know.
    conn->reset();
    EXPECT_NE(conn->generation(), generation);
    EXPECT_EQ(conn->preparedCount(), 0u);
    EXPECT_EQ(conn->queryPrepared(kSelect, {{"ID", 1}}).rowCount(), 2);
    EXPECT_EQ(conn->queryPrepared("select :T::text", {{"T", QStringLiteral("ção")}}).text(0, 0), QStringLiteral("ção"));
}

TEST_F(PreparedTest, AdoptedSessionReconnectedByItsOwner) {
    auto raw = testsupport::TestDatabase::instance().connectSuper();
    auto adopted = db::Connection::adopt(raw.get());
    EXPECT_EQ(adopted->queryPrepared(kSelect, {{"ID", 1}}).rowCount(), 2);
    // The owner reconnects through libpq directly, without a call on the adopted connection. The
    // server's statement is gone, yet the next query with the same text has to succeed.
    PQreset(raw.get());
    ASSERT_EQ(PQstatus(raw.get()), CONNECTION_OK);
    EXPECT_EQ(adopted->queryPrepared(kSelect, {{"ID", 2}}).rowCount(), 1);
    // An adopted connection refuses to reset itself; reconnecting is left to the owner of the raw
    // handle.
    EXPECT_THROW(adopted->reset(), db::Error);
}

// Ways the server's prepared statement stops matching the cache, each inside and outside
// a transaction: the statement must come back prepared again, with the new shape.
struct StaleCase {
    const char* name;
    const char* sql;
    const char* change;  // run on the same session between the two executions, before the transaction
    int columns;         // of the second result
};

// The first two changes alter the result's columns or type, which PostgreSQL refuses for an
// existing prepared statement with 0A000. The last two remove the statement from the server while
// the client still remembers it.
const StaleCase kStale[] = {
    {"table altered", "select * from prep_t order by id", "alter table prep_t add column extra integer default 7", 3},
    {"function recreated with another type", "select prep_f()",
     "do $d$ begin drop function prep_f(); "
     "create function prep_f() returns text language sql as $f$ select 'x' $f$; end $d$",
     1},
    {"statements deallocated", "select * from prep_t order by id", "deallocate all", 2},
    {"session discarded", "select * from prep_t order by id", "discard all", 2},
};

TEST_F(PreparedTest, StaleStatementIsPreparedAgainAndRunOnce) {
    for (const StaleCase& c : kStale)
        for (bool inTransaction : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (inTransaction ? ", in a transaction" : ""));
            // googletest runs SetUp once per test, but each of the eight passes needs a new
            // session and the original table, so it is called again here.
            SetUp();
            conn->exec("create function prep_f() returns integer language sql as $$ select 1 $$");
            conn->queryPrepared(c.sql);
            conn->exec(c.change);
            if (inTransaction) conn->startTransaction();
            // This row is written before the stale statement runs. Inside a transaction it shows
            // whether recovering from the failure also undid earlier work.
            conn->exec("insert into prep_t values (10, 'dez')");
            db::Result r;
            ASSERT_NO_THROW(r = conn->queryPrepared(c.sql));
            EXPECT_EQ(r.columnCount(), c.columns);
            if (inTransaction) {
                EXPECT_TRUE(conn->inTransaction());
                conn->exec("insert into prep_t values (11, 'onze')");  // the transaction is still usable
                conn->commit();
            }
            // Row 10 is inserted in every pass and row 11 only in a transaction, hence 2 or 1. A
            // lower count would mean the recovery lost a write.
            EXPECT_EQ(conn->scalar("select count(*) from prep_t where id in (10, 11)").toInt(), inTransaction ? 2 : 1);
            EXPECT_EQ(conn->queryPrepared(c.sql).columnCount(), c.columns);
        }
}

TEST_F(PreparedTest, WithoutStatementSavepointsAnAbortedTransactionSurfacesTheError) {
    conn->queryPrepared("select * from prep_t");
    // Without a savepoint around each statement, the first failure aborts the whole transaction
    // and nothing can be prepared again inside it, so the caller gets the server's 0A000.
    conn->setStatementSavepoints(false);
    conn->startTransaction();
    conn->exec("alter table prep_t add column extra integer");
    try {
        conn->queryPrepared("select * from prep_t");
        FAIL() << "no error";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), "0A000");
    }
    // The rollback also undoes the added column, so the query below finds two columns again.
    conn->rollback();
    conn->setStatementSavepoints(true);
    EXPECT_EQ(conn->queryPrepared("select * from prep_t").columnCount(), 2);
}

TEST_F(PreparedTest, StatementThatCannotBePreparedLeavesNothingBehind) {
    conn->startTransaction();
    conn->exec("insert into prep_t values (10, 'dez')");
    try {
        conn->queryPrepared("select nada from prep_t where id = :ID", {{"ID", 1}});
        FAIL() << "no error";
    } catch (const db::Error& e) {
        // 42703 is PostgreSQL's code for an undefined column. The failed prepare must neither
        // enter the cache nor abort the transaction: the final count of 3 is the two rows from
        // SetUp plus the one inserted here.
        EXPECT_EQ(e.sqlstate(), "42703");
    }
    EXPECT_TRUE(conn->inTransaction());
    conn->commit();
    EXPECT_EQ(conn->preparedCount(), 0u);
    EXPECT_EQ(conn->scalar("select count(*) from prep_t").toInt(), 3);
}

TEST_F(PreparedTest, RuntimeFailureKeepsTheStatementAndTheTransaction) {
    const char* const sql = "select 10 / (id - :K) from prep_t where id = 1";
    conn->startTransaction();
    conn->exec("insert into prep_t values (10, 'dez')");
    // With K = 1 the row with id 1 divides by 1 - 1 and fails while running, after a successful
    // prepare. The statement therefore stays cached, and K = 0 gives 10 / 1 = 10 in the same
    // transaction.
    EXPECT_THROW(conn->queryPrepared(sql, {{"K", 1}}), db::Error);
    EXPECT_EQ(conn->queryPrepared(sql, {{"K", 0}}).text(0, 0), QStringLiteral("10"));
    conn->commit();
    EXPECT_EQ(conn->preparedCount(), 1u);
    EXPECT_EQ(conn->scalar("select count(*) from prep_t").toInt(), 3);
}

TEST_F(PreparedTest, ManyTextsKeepTheCacheBounded) {
    // A hundred different texts, "select 0" to "select 99", exceed the limit of 64, so older
    // entries have to give way.
    for (int i = 0; i < 100; ++i) conn->queryPrepared(QStringLiteral("select %1").arg(i));
    EXPECT_LE(conn->preparedCount(), 64u);
    conn->queryPrepared("select 'once more'");
    // The server is allowed one statement more than the cache, and is counted only after a further
    // prepared query has run.
    EXPECT_LE(serverStatements(), 65);
}

}  // namespace
