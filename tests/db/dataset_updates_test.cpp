// Datasets on real tables: reading, typed fields, cached updates applied by statements.
#include <QDate>
#include <QDateTime>
#include <ctime>

#include "DbFixture.h"
#include "db/DataSet.h"
#include "db/Error.h"
#include "db/Values.h"

namespace {

using db::DataSet;

// Gives each test a table with three rows and a closed dataset on it, with one statement each for
// insert, modify and delete. Tests may still change the statements before opening.
class DataSetUpdates : public ::testing::Test {
protected:
    void SetUp() override {
        conn = dbtest::openSuper();
        conn->exec("drop table if exists ds_item");
        conn->exec(
            "create table ds_item (id numeric(10) primary key, descricao varchar(60) not null, "
            "peso numeric(12,3), data_programacao timestamp(0), ativo numeric(1) default 1)");
        // The weight of row 3 is rounded to the column's three decimals, so 1234.5678 is stored as
        // 1234.568. Row 2 supplies the null weight and date.
        conn->exec(
            "insert into ds_item values (1, 'Picanha', 1.5, '2024-05-31 14:05:09', 1), (2, 'Alcatra', null, null, 0), "
            "(3, 'Fraldinha', 1234.5678, '2024-06-01 00:00:00', 1)");
        ds = std::make_unique<DataSet>(conn.get(), "MainTable");
        ds->sql() =
            "select /*PRG# 7173*/ id, descricao, peso, data_programacao, ativo from ds_item where id >= :MINIMO order "
            "by id";
        // With a minimum of 1 the query returns all three rows.
        ds->params().set("MINIMO", 1);
        // Leaves out ativo, so inserted rows take the column default 1.
        ds->updateSql().insert =
            "insert into ds_item (id, descricao, peso, data_programacao) values (:ID, :DESCRICAO, :PESO, "
            ":DATA_PROGRAMACAO)";
        // In these statements a field's name binds its current value, and the OLD_ prefix binds
        // the value from before the edit. The where clause needs the old one, or a changed key
        // would match no row.
        ds->updateSql().modify =
            "update ds_item set id = :ID, descricao = :DESCRICAO, peso = :PESO, data_programacao = :DATA_PROGRAMACAO "
            "where id = :OLD_ID";
        ds->updateSql().remove = "delete from ds_item where id = :OLD_ID";
    }
    // Shares its name with the namespace. Both work side by side because a name followed by :: is
    // looked up only among namespaces and types, so db::Error still finds the namespace.
    QString db(const char* sql) { return conn->scalar(sql).toString(); }

    // Declared before ds so that it is destroyed after it: the dataset holds a plain pointer to
    // this connection.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<DataSet> ds;
};

TEST_F(DataSetUpdates, ReadsTypedFieldsWithDisplayFormats) {
    ds->open();
    ASSERT_EQ(ds->recordCount(), 3);
    // A numeric without decimals is read as an integer type wide enough for its precision. Ten
    // digits go up to 9999999999, beyond 32 bits, while numeric(1) below fits a SmallInt and
    // numeric(12,3) stays Decimal.
    EXPECT_EQ(ds->fieldByName("ID").type(), db::FieldType::LargeInt);  // numeric(10)
    EXPECT_EQ(ds->fieldByName("peso").type(), db::FieldType::Decimal);
    EXPECT_EQ(ds->fieldByName("ativo").type(), db::FieldType::SmallInt);
    EXPECT_EQ(ds->fieldByName("DATA_PROGRAMACAO").type(), db::FieldType::DateTime);
    EXPECT_EQ(ds->fieldByName("descricao").size(), 60);
    EXPECT_EQ(ds->fieldByName("data_programacao").asDateTime(), db::wallClock(QDate(2024, 5, 31), QTime(14, 5, 9)));
    EXPECT_EQ(ds->displayTextAt(0, 3), "31/05/2024 14:05:09");
    ds->fieldByName("peso").displayFormat = ",0.000";
    // The format is written with a comma for grouping and a dot for decimals, but the output uses
    // the local signs: 1234.568 shows as 1.234,568. A null weight shows as empty text, not as
    // zero.
    EXPECT_EQ(ds->displayTextAt(2, 2), "1.234,568");
    EXPECT_EQ(ds->displayTextAt(1, 2), "");
    ds->fieldByName("data_programacao").displayFormat = "dd/mm/yyyy";
    EXPECT_EQ(ds->displayTextAt(2, 3), "01/06/2024");
    ds->close();
    ds->open();  // settings survive a reopening
    EXPECT_EQ(ds->fieldByName("peso").displayFormat, ",0.000");
}

TEST_F(DataSetUpdates, AppliesInsertModifyByOldKeyAndDeleteInOrder) {
    ds->open();
    ds->locate("id", 2);
    ds->edit();
    ds->fieldByName("id").setValue(20);  // key change: the statement must find the row by its old key
    ds->fieldByName("descricao").setValue("Alcatra completa");
    ds->post();
    ds->locate("id", 3);
    // Removes the row from the dataset only. The table keeps it until applyUpdates.
    ds->deleteRecord();
    ds->append();
    ds->fieldByName("id").setValue(3);  // reuses the deleted key: the delete must run first
    ds->fieldByName("descricao").setValue("Contra-filé");
    ds->fieldByName("data_programacao").setValue(QDate(2024, 7, 1));
    ds->post();
    EXPECT_TRUE(ds->updatesPending());
    EXPECT_EQ(db("select count(*) from ds_item where id = 20"), "0");  // nothing written yet

    // The caller owns the transaction here: applyUpdates sends the statements but does not commit.
    // commitUpdates follows the database commit, so the changes stay pending until they are really
    // stored.
    conn->startTransaction();
    ds->applyUpdates();
    conn->commit();
    ds->commitUpdates();
    EXPECT_FALSE(ds->updatesPending());
    EXPECT_EQ(db("select descricao from ds_item where id = 20"), "Alcatra completa");
    EXPECT_EQ(db("select descricao from ds_item where id = 3"), QStringLiteral("Contra-filé"));
    // A plain date set on a timestamp field is stored as midnight of that day.
    EXPECT_EQ(db("select to_char(data_programacao, 'YYYY-MM-DD HH24:MI') from ds_item where id = 3"),
              "2024-07-01 00:00");
    // Keys 1, 20 and 3 remain: one row rekeyed, one deleted and one inserted.
    EXPECT_EQ(db("select count(*) from ds_item"), "3");
}

TEST_F(DataSetUpdates, FailingStatementLeavesUpdatesPendingAndTransactionUsable) {
    ds->open();
    ds->append();
    ds->fieldByName("id").setValue(10);
    ds->fieldByName("descricao").setValue("Cupim");
    ds->post();
    ds->append();
    ds->fieldByName("id").setValue(11);  // descricao is NOT NULL: this one fails
    ds->post();

    conn->startTransaction();
    // Stands for other work in the same transaction, to show that a failing applyUpdates does not
    // undo it.
    conn->exec("insert into ds_item (id, descricao) values (99, 'antes')");
    // The insert of id 10 can succeed before id 11 fails. Neither may be marked as applied,
    // because the caller can still roll back.
    EXPECT_THROW(ds->applyUpdates(), db::Error);
    EXPECT_TRUE(conn->inTransaction());
    EXPECT_TRUE(ds->updatesPending());
    EXPECT_EQ(conn->scalar("select count(*) from ds_item where id = 99").toInt(), 1);  // earlier work survives
    // Drops row 99 and whatever applyUpdates had sent. The dataset still holds both new records.
    conn->rollback();

    // The user fixes the record and saves again: everything is applied once.
    ds->locate("id", 11);
    ds->edit();
    ds->fieldByName("descricao").setValue("Maminha");
    ds->post();
    conn->startTransaction();
    ds->applyUpdates();
    conn->commit();
    ds->commitUpdates();
    // Asks for 99 as well, to show that it went with the rollback. Cupim appears once, so the
    // second attempt sent id 10 again.
    EXPECT_EQ(db("select string_agg(descricao, ',' order by id) from ds_item where id in (10, 11, 99)"),
              "Cupim,Maminha");
}

TEST_F(DataSetUpdates, ApplyWithoutTransactionIsAllOrNothing) {
    ds->open();
    ds->append();
    ds->fieldByName("id").setValue(10);
    ds->fieldByName("descricao").setValue("Cupim");
    ds->post();
    ds->append();
    ds->fieldByName("id").setValue(1);  // duplicate key
    ds->fieldByName("descricao").setValue("dup");
    ds->post();
    // Without an outer transaction, applyUpdates has to provide its own. Id 10 is valid but must
    // vanish when the duplicate id 1 fails, and no transaction may be left open.
    EXPECT_THROW(ds->applyUpdates(), db::Error);
    EXPECT_FALSE(conn->inTransaction());
    EXPECT_EQ(db("select count(*) from ds_item where id = 10"), "0");
    EXPECT_TRUE(ds->updatesPending());
}

TEST_F(DataSetUpdates, ModifyOfAVanishedRecordFails) {
    ds->open();
    ds->edit();
    ds->fieldByName("descricao").setValue("x");
    ds->post();
    conn->exec("delete from ds_item where id = 1");  // someone else removed it
    try {
        // An update that matches no row is no error to the server. The dataset has to check the
        // affected rows itself and report kNoDataFound, or the user's change would be lost
        // silently.
        ds->applyUpdates();
        FAIL();
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kNoDataFound);
    }
    EXPECT_TRUE(ds->updatesPending());
}

TEST_F(DataSetUpdates, UnknownParameterInUpdateStatementIsAnError) {
    // No field has this name. Connection::exec binds a missing parameter as null, but here that
    // would overwrite descricao with null, so the dataset has to refuse.
    ds->updateSql().modify = "update ds_item set descricao = :DESCRICAO_ERRADA where id = :OLD_ID";
    ds->open();
    ds->edit();
    ds->fieldByName("descricao").setValue("x");
    ds->post();
    EXPECT_THROW(ds->applyUpdates(), db::Error);
}

TEST_F(DataSetUpdates, CommentOnlyStatementsMakeAnEditableEmptyQuery) {
    DataSet crit(conn.get(), "Q_Criterio_Filtro2");
    // The condition 1 = 0 yields columns but no rows, and the casts give these columns their
    // names, types and lengths without any table.
    crit.sql() =
        "select cast(null as varchar(2)) conector, cast(null as varchar(30)) campo, cast(null as varchar(15)) "
        "operador, "
        "cast(null as varchar(40)) valor1, cast(null as varchar(40)) valor2 where 1 = 0";
    // A statement that is only a comment marks the dataset as editable but leaves nothing to run.
    // applyUpdates must accept this and not take the absence of an affected row for a vanished
    // record.
    crit.updateSql().insert = "/* inserido para permitir inserir */";
    crit.updateSql().modify = "/* alterado para permitir alterar */";
    crit.updateSql().remove = "/* excluido para permitir excluir */";
    crit.open();
    EXPECT_EQ(crit.fieldCount(), 5);
    crit.append();
    crit.fieldByName("CONECTOR").setValue("E");
    crit.post();
    crit.applyUpdates();
    crit.commitUpdates();
    EXPECT_EQ(crit.recordCount(), 1);
}

TEST_F(DataSetUpdates, WithoutCachedUpdatesPostWritesAtOnce) {
    // Set before opening. From here on post() and deleteRecord() write to the table themselves,
    // without applyUpdates.
    ds->setCachedUpdates(false);
    ds->open();
    ds->edit();
    ds->fieldByName("descricao").setValue("Picanha maturada");
    ds->post();
    EXPECT_EQ(db("select descricao from ds_item where id = 1"), "Picanha maturada");
    ds->edit();
    ds->fieldByName("descricao").setValue(QString());  // NOT NULL: refused, the edit stays open
    EXPECT_THROW(ds->post(), db::Error);
    EXPECT_EQ(ds->state(), db::DataSetState::Edit);
    // Goes back to the last values that the server accepted, not to those read when the dataset
    // was opened.
    ds->cancel();
    EXPECT_EQ(ds->fieldByName("descricao").asString(), "Picanha maturada");
    ds->deleteRecord();
    EXPECT_EQ(db("select count(*) from ds_item where id = 1"), "0");
}

TEST_F(DataSetUpdates, OpenAfterChangingTheSqlRunsTheNewStatement) {
    ds->sql() =
        "select id, descricao from ds_item\n/* Clausula WHERE */\nwhere id >= :MINIMO\n/* Clausula ORDER BY */\norder "
        "by id";
    // The MINIMO value from the setup still applies, although the statement text was replaced
    // after it was set.
    ds->open();
    EXPECT_EQ(ds->fieldByName("ID").asInteger(), 1);
    int opens = 0;
    // Installed after the first open, so it counts only later ones.
    ds->afterOpen = [&](DataSet&) { ++opens; };
    ds->open();  // same statement: nothing happens
    EXPECT_EQ(opens, 0);
    // The quoted name is the field's name as the server reports it ("id"), not a typed "ID".
    ds->sql().setOrderBy("ORDER BY \"" + ds->fieldByName("ID").name() + "\" DESC");
    // The changed order clause is enough for open() to run again on a dataset that is already
    // open. With descending order the first record is id 3.
    ds->open();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(ds->fieldByName("ID").asInteger(), 3);
}

TEST_F(DataSetUpdates, RefreshKeepsPositionAndRefusesPendingUpdates) {
    ds->open();
    ds->moveTo(1);
    conn->exec("update ds_item set descricao = 'Alcatra nova' where id = 2");
    // Reads the rows again, picks up the change made directly in the table and stays on row 1.
    ds->refresh();
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(ds->fieldByName("descricao").asString(), "Alcatra nova");
    ds->edit();
    ds->fieldByName("descricao").setValue("x");
    ds->post();
    // Reading again would discard the posted but unapplied change, so refresh() throws instead.
    EXPECT_THROW(ds->refresh(), db::Error);
}

// Midnight of 2018-11-04 did not exist in Brasília (daylight saving began): dates kept as
// timestamps at 00:00 must still read, show and write back unchanged.
TEST_F(DataSetUpdates, WallClockTimestampsIgnoreDaylightSavingGaps) {
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "America/Sao_Paulo");
    // Setting the variable alone is not enough: tzset makes the C library take over the new zone.
    tzset();
    conn->exec("update ds_item set data_programacao = '2018-11-04 00:00:00' where id = 1");
    ds->open();
    EXPECT_EQ(ds->fieldByName("data_programacao").asDateTime().time(), QTime(0, 0));
    EXPECT_EQ(ds->displayTextAt(0, 3), "04/11/2018 00:00:00");
    ds->edit();
    ds->fieldByName("descricao").setValue("Picanha");
    // Writes the field's own value back, so the timestamp passes through reading, setting and
    // binding. A conversion to local time in any of these steps could shift 00:00, which does not
    // exist on that day.
    ds->fieldByName("data_programacao").setValue(ds->fieldByName("data_programacao").value());
    EXPECT_EQ(ds->fieldByName("data_programacao").displayText(), "04/11/2018 00:00:00");
    ds->post();
    ds->applyUpdates();
    ds->commitUpdates();
    EXPECT_EQ(db("select to_char(data_programacao, 'YYYY-MM-DD HH24:MI:SS') from ds_item where id = 1"),
              "2018-11-04 00:00:00");
    // qgetenv returns an empty array for an unset variable, so in that case TZ is removed again
    // rather than set to an empty value.
    if (oldTz.isEmpty())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
}

TEST(DataSetAdopted, ClosingDatasetsLeavesTheHostSessionOpen) {
    auto raw = testsupport::TestDatabase::instance().connectSuper();
    {
        auto conn = db::Connection::adopt(raw.get());
        // Declared after conn, so the dataset goes first when the block ends, then the wrapper.
        // Neither may close the session that raw still owns.
        DataSet q(conn.get(), "Q");
        q.sql() = "select 1 as a";
        q.open();
        EXPECT_EQ(q.fieldByName("A").asInteger(), 1);
        q.close();
    }
    EXPECT_EQ(PQstatus(raw.get()), CONNECTION_OK);
    EXPECT_EQ(testsupport::scalar(raw.get(), "select 2"), "2");
}

}  // namespace
