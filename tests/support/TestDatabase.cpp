/*
 * Gives the test process its own PostgreSQL database, cloned from a template, plus small libpq
 * helpers to connect, run SQL and read a value. The first instance() call names the database after
 * the process and creates it; static destruction drops it. Both steps use a short-lived connection
 * to the postgres database, because a session cannot drop the database it is connected to.
 */
#include "TestDatabase.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace testsupport {
namespace {

std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// The pid keeps concurrent processes apart: `db-test` with pid 4321 gives `t_db_test_4321`.
// Replacing other characters with `_` also keeps quotes out of the SQL that embeds the name.
std::string suiteName() {
    std::ifstream comm("/proc/self/comm");
    std::string n;
    std::getline(comm, n);
    std::string clean;
    for (char ch : n) clean += (std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_');
    return "t_" + clean + "_" + std::to_string(::getpid());
}

}  // namespace

ClusterInfo cluster() {
    return {env("PLANNING_TEST_PGHOST", std::string(PLANNING_SOURCE_DIR) + "/var/pg/run"),
            env("PLANNING_TEST_PGPORT", "55432"), env("PLANNING_DB_TEMPLATE", "erp_template")};
}

std::string passwordOf(const std::string& role) {
    std::string var = "PLANNING_PW_";
    for (char ch : role) var += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (const char* v = std::getenv(var.c_str()); v && *v) return v;
    // Same defaults as config/database.env, read from the file so there is one place.
    std::ifstream f(std::string(PLANNING_SOURCE_DIR) + "/config/database.env");
    // For role `ana`, a line containing `: "${PLANNING_PW_ANA:=abc}"` matches and yields `abc`.
    std::regex line(R"(:\s*"\$\{)" + var + R"(:=([^}]*)\}\")");
    std::string l;
    std::smatch m;
    while (std::getline(f, l))
        if (std::regex_search(l, m, line)) return m[1];
    return {};
}

PgConnPtr connect(const std::vector<std::pair<std::string, std::string>>& params) {
    // These pointers borrow from params, which must stay alive until the connect call returns. A
    // null key ends the list.
    std::vector<const char*> keys, values;
    for (const auto& [k, v] : params) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PgConnPtr c(PQconnectdbParams(keys.data(), values.data(), 0));
    if (!c || PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error(std::string("connection failed: ") + (c ? PQerrorMessage(c.get()) : "out of memory"));
    return c;
}

PgResultPtr exec(PGconn* c, const std::string& sql) {
    // A null result reads as PGRES_FATAL_ERROR, so running out of memory throws too.
    PgResultPtr r(PQexec(c, sql.c_str()));
    auto st = PQresultStatus(r.get());
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
        throw std::runtime_error(std::string(PQerrorMessage(c)) + " in: " + sql);
    return r;
}

PgResultPtr execParams(PGconn* c, const std::string& sql, const std::vector<const char*>& values) {
    // A null entry in values is sent as SQL NULL, and the server infers the parameter types.
    return PgResultPtr(PQexecParams(c, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(),
                                    nullptr, nullptr, 0));
}

std::string scalar(PGconn* c, const std::string& sql) {
    auto r = exec(c, sql);
    if (PQntuples(r.get()) == 0 || PQgetisnull(r.get(), 0, 0)) return {};
    return PQgetvalue(r.get(), 0, 0);
}

TestDatabase& TestDatabase::instance() {
    static TestDatabase db;
    return db;
}

TestDatabase::TestDatabase() : name_(suiteName()) { create(); }
TestDatabase::~TestDatabase() {
    // An exception leaving a destructor would terminate the process, so a failed drop is ignored.
    try {
        drop();
    } catch (...) {
    }
}

std::vector<std::pair<std::string, std::string>> TestDatabase::params(const std::string& user,
                                                                      const std::string& password) const {
    auto cl = cluster();
    std::vector<std::pair<std::string, std::string>> p{
        {"host", cl.host}, {"port", cl.port}, {"dbname", name_}, {"user", user}, {"connect_timeout", "10"}};
    if (!password.empty()) p.emplace_back("password", password);
    return p;
}

PgConnPtr TestDatabase::connectSuper() const { return connect(params("postgres")); }
PgConnPtr TestDatabase::connectAs(const std::string& user, const std::string& password) const {
    return connect(params(user, password));
}

void TestDatabase::create() {
    auto cl = cluster();
    auto admin = connect({{"host", cl.host}, {"port", cl.port}, {"dbname", "postgres"}, {"user", "postgres"}});
    // FORCE ends sessions still open on the database, so connections taken before recreate() stop
    // working. The drop and the create are sent separately because neither may run inside a
    // transaction block, which a joint PQexec would form.
    exec(admin.get(), "DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)");
    exec(admin.get(), "CREATE DATABASE \"" + name_ + "\" TEMPLATE \"" + cl.templ + "\"");
}

void TestDatabase::drop() {
    auto cl = cluster();
    auto admin = connect({{"host", cl.host}, {"port", cl.port}, {"dbname", "postgres"}, {"user", "postgres"}});
    exec(admin.get(), "DROP DATABASE IF EXISTS \"" + name_ + "\" WITH (FORCE)");
}

void TestDatabase::recreate() { create(); }

}  // namespace testsupport
