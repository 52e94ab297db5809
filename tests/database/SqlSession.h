#pragma once
// A test's view of one database session: statements with bound text
// parameters, their first value, and the error (SQLSTATE and primary text)
// of a statement that is expected to fail.

#include <libpq-fe.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TestDatabase.h"

namespace dbtest {

// Parameters are text or null; the server infers their types from the statement.
using Param = std::optional<std::string>;

struct SqlError {
    std::string state;
    std::string message;
};

class SqlSession {
public:
    explicit SqlSession(testsupport::PgConnPtr conn) : conn_(std::move(conn)) {}

    // A login of an ERP user that has taken the application role.
    static SqlSession asErpUser(const std::string& user) {
        SqlSession s(testsupport::TestDatabase::instance().connectAs(user));
        s.run("SET ROLE \"TAVIX_USER\"");
        return s;
    }
    static SqlSession asSuper() { return SqlSession(testsupport::TestDatabase::instance().connectSuper()); }

    PGconn* get() const { return conn_.get(); }

    // Runs a statement that must succeed; returns its rows as text ("<null>" for null).
    std::vector<std::vector<std::string>> rows(const std::string& sql, const std::vector<Param>& params = {}) {
        auto r = execute(sql, params);
        auto st = PQresultStatus(r.get());
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK)
            throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) + " in: " + sql);
        std::vector<std::vector<std::string>> out;
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            std::vector<std::string> row;
            for (int j = 0; j < PQnfields(r.get()); ++j)
                row.emplace_back(PQgetisnull(r.get(), i, j) ? "<null>" : PQgetvalue(r.get(), i, j));
            out.push_back(std::move(row));
        }
        return out;
    }
    void run(const std::string& sql, const std::vector<Param>& params = {}) { rows(sql, params); }
    // First value of the first row; "<none>" without rows.
    std::string value(const std::string& sql, const std::vector<Param>& params = {}) {
        auto r = rows(sql, params);
        return r.empty() || r[0].empty() ? "<none>" : r[0][0];
    }
    // Number of rows a statement touched.
    long affected(const std::string& sql, const std::vector<Param>& params = {}) {
        auto r = execute(sql, params);
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK)
            throw std::runtime_error(std::string(PQresultErrorMessage(r.get())) + " in: " + sql);
        return std::stol(PQcmdTuples(r.get()));
    }
    // Runs a statement that is expected to fail, under a savepoint when a
    // transaction is open so that the transaction goes on. nullopt = it succeeded.
    std::optional<SqlError> error(const std::string& sql, const std::vector<Param>& params = {}) {
        bool inTx = PQtransactionStatus(conn_.get()) == PQTRANS_INTRANS;
        if (inTx) run("SAVEPOINT expected_error");
        auto r = execute(sql, params);
        auto st = PQresultStatus(r.get());
        if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) {
            if (inTx) run("RELEASE SAVEPOINT expected_error");
            return std::nullopt;
        }
        SqlError e{field(r.get(), PG_DIAG_SQLSTATE), field(r.get(), PG_DIAG_MESSAGE_PRIMARY)};
        if (inTx) run("ROLLBACK TO SAVEPOINT expected_error");
        return e;
    }

private:
    static std::string field(const PGresult* r, int code) {
        const char* v = PQresultErrorField(r, code);
        return v ? v : "";
    }
    testsupport::PgResultPtr execute(const std::string& sql, const std::vector<Param>& params) {
        std::vector<const char*> values;
        for (const auto& p : params) values.push_back(p ? p->c_str() : nullptr);
        return testsupport::PgResultPtr(PQexecParams(conn_.get(), sql.c_str(), static_cast<int>(values.size()), nullptr,
                                                     values.data(), nullptr, nullptr, 0));
    }
    testsupport::PgConnPtr conn_;
};

}  // namespace dbtest
