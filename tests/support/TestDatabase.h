#pragma once
// Each test executable works on its own copy of the template database that
// ./test builds once per run, so suites never see each other's writes.

#include <libpq-fe.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

struct PgConnDeleter {
    void operator()(PGconn* c) const noexcept { PQfinish(c); }
};
using PgConnPtr = std::unique_ptr<PGconn, PgConnDeleter>;

struct PgResultDeleter {
    void operator()(PGresult* r) const noexcept { PQclear(r); }
};
using PgResultPtr = std::unique_ptr<PGresult, PgResultDeleter>;

// Where the private cluster listens and which template to copy.
struct ClusterInfo {
    std::string host;      // socket folder
    std::string port;
    std::string templ;     // template database name
};
ClusterInfo cluster();

// Password of an ERP login role, from the same settings the cluster was built with.
std::string passwordOf(const std::string& role);

// The suite's own database: created from the template on first use, dropped at exit.
class TestDatabase {
public:
    static TestDatabase& instance();
    const std::string& name() const { return name_; }

    // Keyword/value pairs for PQconnectdbParams (never a concatenated string).
    std::vector<std::pair<std::string, std::string>> params(const std::string& user,
                                                            const std::string& password = {}) const;
    PgConnPtr connectSuper() const;
    PgConnPtr connectAs(const std::string& user, const std::string& password) const;
    PgConnPtr connectAs(const std::string& user) const { return connectAs(user, passwordOf(user)); }

    // Runs a fresh copy of the template (for suites that need a pristine state mid-run).
    void recreate();

    ~TestDatabase();
    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;

private:
    TestDatabase();
    void create();
    void drop();
    std::string name_;
};

PgConnPtr connect(const std::vector<std::pair<std::string, std::string>>& params);

// Runs one statement (no parameters) and throws std::runtime_error with the
// server's message on failure. For test set-up only.
PgResultPtr exec(PGconn* c, const std::string& sql);
// Runs one statement with text parameters; returns the result whatever its status.
PgResultPtr execParams(PGconn* c, const std::string& sql, const std::vector<const char*>& values);
// First column of the first row, or "" when there is none / it is null.
std::string scalar(PGconn* c, const std::string& sql);

}  // namespace testsupport
