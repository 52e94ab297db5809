// Row versions on real tables: two sessions editing the same rows, each through its own
// dataset; the later save of a row the other changed is refused and keeps what was typed.
#include "DbFixture.h"
#include "db/DataSet.h"
#include "db/Error.h"

namespace {

using db::DataSet;
using db::DataSetState;

const char* const kStale = "Registro alterado por outro usuário. Atualize a tela e tente novamente.";

class RowVersions : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        auto c = dbtest::openSuper();
        c->exec("drop table if exists ds_versao");
        c->exec("create table ds_versao (id numeric(10) primary key, descricao varchar(60), peso numeric(12,3))");
    }
    void SetUp() override {
        a = dbtest::openSuper();
        b = dbtest::openSuper();
        a->exec("truncate ds_versao");
        a->exec("insert into ds_versao values (1, 'Picanha', 1.5), (2, 'Alcatra', 2), (3, 'Fraldinha', 3)");
        ds[0] = dataSet(a.get());
        ds[1] = dataSet(b.get());
    }
    static std::unique_ptr<DataSet> dataSet(db::Connection* c) {
        auto d = std::make_unique<DataSet>(c, QStringLiteral("MainTable"));
        d->sql() =
            // The last row stands for a row of another kind in the same list: it has no version.
            "select id, descricao, peso, xmin::text::bigint as row_version from ds_versao\n"
            "union all select 9, 'Sem versão', 0, null\n"
            "order by 1";
        d->updateSql().insert =
            "insert into ds_versao (id, descricao, peso) values (:ID, :DESCRICAO, :PESO)\n"
            "returning xmin::text::bigint as row_version";
        d->updateSql().modify =
            "update ds_versao set descricao = :DESCRICAO, peso = :PESO\n"
            " where id = :OLD_ID and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)\n"
            "returning xmin::text::bigint as row_version";
        d->updateSql().remove =
            "delete from ds_versao where id = :OLD_ID and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)";
        d->open();
        return d;
    }
    // Edits the row `id` of a session's dataset and saves it the way the screens do: post,
    // then apply inside a transaction and commit, then clear the cache.
    static void save(DataSet& d, int id, const QString& text) {
        ASSERT_TRUE(d.locate("id", id));
        d.edit();
        d.fieldByName("descricao").setValue(text);
        d.post();
        applyAndCommit(d);
    }
    static void applyAndCommit(DataSet& d) {
        db::Connection& c = *d.connection();
        c.startTransaction();
        try {
            d.applyUpdates();
            c.commit();
        } catch (...) {
            c.rollback();
            throw;
        }
        d.commitUpdates();
    }
    QString stored(int id) {
        return a->scalar("select descricao from ds_versao where id = :ID", {{"ID", id}}).toString();
    }

    std::unique_ptr<db::Connection> a, b;
    std::unique_ptr<DataSet> ds[2];
};

TEST_F(RowVersions, TheLaterSaveOfARowTheOtherSessionChangedIsRefusedAndKeepsItsChange) {
    DataSet& first = *ds[0];
    DataSet& second = *ds[1];
    save(first, 2, "Alcatra do A");

    ASSERT_TRUE(second.locate("id", 2));
    second.edit();
    second.fieldByName("descricao").setValue("Alcatra do B");
    second.post();
    try {
        applyAndCommit(second);
        FAIL() << "B overwrote A's save";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kStaleRow);
        EXPECT_STREQ(e.what(), kStale);
    }
    EXPECT_EQ(stored(2), "Alcatra do A");
    EXPECT_FALSE(b->inTransaction());
    // B's change waits in the cache with what B typed.
    EXPECT_TRUE(second.updatesPending());
    EXPECT_EQ(second.fieldByName("descricao").asString(), "Alcatra do B");
    EXPECT_THROW(applyAndCommit(second), db::Error) << "applying again is refused again";

    // After a refresh B saves over A's version.
    second.cancelUpdates();
    second.refresh();
    EXPECT_EQ(second.fieldByName("descricao").asString(), "Alcatra do A");
    save(second, 2, "Alcatra do B");
    EXPECT_EQ(stored(2), "Alcatra do B");
    // Other rows were never in question.
    save(first, 3, "Fraldinha do A");
    EXPECT_EQ(stored(3), "Fraldinha do A");
}

TEST_F(RowVersions, ASessionSavesTheSameRowAgainAndAgain) {
    DataSet& d = *ds[0];
    ASSERT_TRUE(d.locate("id", 1));
    const QVariant read = d.fieldByName("row_version").value();
    for (const char* text : {"Picanha 1", "Picanha 2", "Picanha 3"}) {
        save(d, 1, text);
        EXPECT_EQ(stored(1), text);
    }
    EXPECT_NE(d.fieldByName("row_version").value(), read) << "the record carries the version it wrote";
    EXPECT_EQ(d.fieldByName("row_version").value().toLongLong(),
              a->scalar("select xmin::text::bigint from ds_versao where id = 1").toLongLong());

    // The same without cached updates: every post writes at once.
    d.setCachedUpdates(false);
    for (const char* text : {"Picanha 4", "Picanha 5"}) {
        d.edit();
        d.fieldByName("descricao").setValue(text);
        d.post();
        EXPECT_EQ(stored(1), text);
    }
    d.setCachedUpdates(true);

    // A record inserted here gets its version from the insert and can be saved again at once.
    d.append();
    d.fieldByName("id").setValue(4);
    d.fieldByName("descricao").setValue("Maminha");
    d.post();
    applyAndCommit(d);
    EXPECT_FALSE(d.fieldByName("row_version").isNull());
    save(d, 4, "Maminha do A");
    EXPECT_EQ(stored(4), "Maminha do A");
}

TEST_F(RowVersions, DeletesOfRowsChangedOrDeletedMeanwhileAreRefused) {
    DataSet& first = *ds[0];
    DataSet& second = *ds[1];
    save(first, 1, "Picanha do A");
    a->exec("delete from ds_versao where id = 3");

    struct Case {
        int id;
        const char* why;
    } cases[] = {{1, "changed by A"}, {3, "deleted by A"}};
    for (const Case& k : cases) {
        ASSERT_TRUE(second.locate("id", k.id)) << k.why;
        second.deleteRecord();
        try {
            applyAndCommit(second);
            ADD_FAILURE() << k.why << ": deleted";
        } catch (const db::Error& e) {
            EXPECT_EQ(e.sqlstate(), db::state::kStaleRow) << k.why;
        }
        second.cancelUpdates();
        EXPECT_TRUE(second.locate("id", k.id)) << k.why << ": the row is back in the list";
    }
    EXPECT_EQ(stored(1), "Picanha do A");

    // Unchanged since read: deleted.
    ASSERT_TRUE(second.locate("id", 2));
    second.deleteRecord();
    applyAndCommit(second);
    EXPECT_EQ(a->scalar("select count(*) from ds_versao where id = 2").toInt(), 0);
}

TEST_F(RowVersions, ARecordReadWithoutVersionIsRefusedAsNotFoundAndTheVersionIsHidden) {
    DataSet& d = *ds[0];
    EXPECT_FALSE(d.fieldByName("row_version").visible);
    EXPECT_TRUE(d.fieldByName("descricao").visible);
    ASSERT_TRUE(d.locate("id", 9));
    d.edit();
    d.fieldByName("descricao").setValue("x");
    d.post();
    try {
        applyAndCommit(d);
        FAIL() << "a row that is not there was written";
    } catch (const db::Error& e) {
        EXPECT_EQ(e.sqlstate(), db::state::kNoDataFound);
    }
}

}  // namespace
