#pragma once
// The module as the host leaves it after DBSync: started in this process (with
// its own application object, as under a host that has none), holding a
// planner's session on the suite's database.

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "TestDatabase.h"

namespace hosttest {

// Connects as `user`, prepares the session the way the ERP's executable does
// and writes the given "*BDE*..." rows (name, value, n_value).
struct SessionRow {
    QString name;
    QString value;
    int order;
};
testsupport::PgConnPtr hostSession(const std::string& user, const std::vector<SessionRow>& rows,
                                   const char* company = "1");

// The rows the stand-in writes for the suite's database.
std::vector<SessionRow> standardRows(const std::string& user, const QString& language = QStringLiteral("1"),
                                     const QString& company = QStringLiteral("1"));

// A planner's session adopted by the module; the connection stays open for the suite.
class ModuleTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    // Superuser connection for set-up and checks.
    static PGconn* admin();
    // The host's session the module adopted.
    static PGconn* hostConn();
};

}  // namespace hosttest
