/*
 * Checks the two ways the module gets its database session. In the Session tests the host leaves
 * rows in tavix_session on its own connection and host::Module::DBSync turns them into the
 * parameters, language and handle of the shared DataModule_Library. In the OwnConnection tests a
 * local TDataModule_Library gets similar parameters by hand and logs in when a database is first
 * asked for. DBSync changes state shared by the whole process, so the Session tests must hand the
 * module back to the suite's connection when they end.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "Module.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "U_TAVIX.h"

using namespace hosttest;

// A test body's local connection is already gone when TearDown runs, so the module must be moved
// back to hostConn() before another test uses it.
class Session : public ModuleTest {
protected:
    // Puts the suite's planner session back under the module.
    void TearDown() override {
        // DBSync deletes the rows it reads, so they have to be inserted again before it is called.
        const auto rows = standardRows("PLANEJADOR");
        for (const auto& r : rows) {
            // The strings need names of their own because execParams below gets bare pointers into
            // them.
            const std::string n = r.name.toStdString(), v = r.value.toStdString(), o = std::to_string(r.order);
            testsupport::execParams(hostConn(),
                                    "insert into tavix.tavix_session (name, c_value, n_value) values ($1,$2,$3)",
                                    {n.c_str(), v.c_str(), o.c_str()});
        }
        host::Module::DBSync(hostConn());
    }
};

TEST_F(Session, HandshakeReadsRowsInOrderStripsEveryPrefixAndDeletesThem) {
    // The rows are given out of order on purpose: LANGUAGE has number 1 but stands second, and
    // must come out first. In the third row the prefix occurs twice, and removing both gives AB.
    auto conn = hostSession("SUPERVISOR", {{QStringLiteral("*BDE*USER NAME"), QStringLiteral("x"), 2},
                                           {QStringLiteral("*BDE*LANGUAGE"), QStringLiteral("2"), 1},
                                           {QStringLiteral("*BDE*A*BDE*B"), QStringLiteral("v"), 3},
                                           {QStringLiteral("OTHER"), QStringLiteral("kept"), 4}});
    host::Module::DBSync(conn.get());
    auto& db = DataModule_Library->Database1;
    EXPECT_EQ(db.params().lines(), (std::vector<std::string>{"LANGUAGE=2", "USER NAME=x", "AB=v"}));
    EXPECT_EQ(db.state(), host::TDatabase::State::HoldingHostHandle);
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 2);
    // Gone from the host's session; the row without the prefix stays.
    EXPECT_EQ(testsupport::scalar(conn.get(), "select string_agg(name, ',') from tavix.tavix_session"), "OTHER");
    // The module works on the host's own session.
    EXPECT_EQ(host::GetCurrentUser(), QStringLiteral("SUPERVISOR"));
}

TEST_F(Session, NoRowsLeaveAnEmptyListAndPortuguese) {
    auto conn = hostSession("SUPERVISOR", {});
    // With no LANGUAGE row the dispatcher must fall back to 1 instead of keeping an earlier
    // choice.
    host::Module::DBSync(conn.get());
    EXPECT_TRUE(DataModule_Library->Database1.params().isEmpty());
    EXPECT_EQ(DataModule_Library->siLangDispatcher_Main.activeLanguage(), 1);
}

TEST_F(Session, HostPasswordDoesNotOutliveTheHandshake) {
    // Another session never sees the host's rows, even before they are read.
    auto writer = hostSession("PLANEJADOR", standardRows("PLANEJADOR"));
    // This is the same login as the writer's, so a count of 0 shows that rows are kept apart by
    // connection and not by user.
    auto other = testsupport::TestDatabase::instance().connectAs("PLANEJADOR");
    testsupport::exec(other.get(), "set role \"TAVIX_USER\"");
    EXPECT_EQ(testsupport::scalar(other.get(), "select count(*) from tavix.tavix_session"), "0");
    host::Module::DBSync(writer.get());
    EXPECT_EQ(testsupport::scalar(writer.get(), "select count(*) from tavix.tavix_session"), "0");
}

TEST(OwnConnection, AfterConnectSetsRoleSettingsAndCompany) {
    // The company arrives as text: "2" is used as 2, while "letters" and the empty text both end
    // up as company 1.
    struct Case {
        const char* company;
        int expected;
    } cases[] = {{"2", 2}, {"letters", 1}, {"", 1}};
    for (const auto& c : cases) {
        db::SessionParams params;
        // Parameter names are stored without the five characters of "*BDE*", so mid(5) cuts them
        // off here as DBSync would.
        for (const auto& r : standardRows("PLANEJADOR", QStringLiteral("1"), QString::fromUtf8(c.company)))
            params.set(r.name.mid(5).toStdString(), r.value.toStdString());
        TDataModule_Library module(nullptr, QStringLiteral("/nonexistent/traducaodevexpress.ini"));
        module.Database1.setParams(params);
        // The odd spelling shows that the alias is matched without regard to case.
        auto& conn = module.database(QStringLiteral("dAtA_bAsE"));
        EXPECT_EQ(module.Database1.state(), host::TDatabase::State::ConnectedOnItsOwn);
        // After "set role" PostgreSQL reports the role as current_user, while session_user stays
        // the login.
        EXPECT_EQ(conn.scalar(QStringLiteral("select current_user::text")).toString(), QStringLiteral("TAVIX_USER"));
        EXPECT_EQ(conn.scalar(QStringLiteral("select session_user::text")).toString(), QStringLiteral("PLANEJADOR"));
        EXPECT_EQ(conn.scalar(QStringLiteral("select pkg_tavix.get_empresa()")).toInt(), c.expected) << c.company;
        // Changes the company on the connection already open; in the first case this goes from 2
        // to 1.
        module.SetEmpresa(1);
        EXPECT_EQ(conn.scalar(QStringLiteral("select pkg_tavix.get_empresa()")).toInt(), 1);
    }
}

TEST(OwnConnection, UnknownAliasIsRefused) {
    TDataModule_Library module(nullptr, QStringLiteral("/nonexistent/traducaodevexpress.ini"));
    EXPECT_THROW(module.database(QStringLiteral("Other_Base")), std::exception);
}
