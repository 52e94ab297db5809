#pragma once
// A session of an ERP user on the suite's database, prepared the way the module's shared
// connection is after the host handed it over. Test executables that include it link
// planning_db.
#include <memory>
#include <string>

#include "TestDatabase.h"
#include "db/Connection.h"

namespace testsupport {

inline std::unique_ptr<db::Connection> erpSession(const std::string& user = "PLANEJADOR") {
    auto& tdb = TestDatabase::instance();
    auto c = db::Connection::open(tdb.params(user, passwordOf(user)));
    c->exec("set role \"TAVIX_USER\"");
    c->exec("call tavix.set_nls_parameters()");
    c->exec("call pkg_tavix.set_empresa(1)");
    return c;
}

}  // namespace testsupport
