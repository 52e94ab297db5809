#pragma once
// A database session: its own (opened with keyword arrays) or the host's (adopted).
//
//   auto conn = db::Connection::open({{"host", h}, {"dbname", d}, {"user", u}, {"password", p}});
//   auto conn = db::Connection::adopt(hostPgConn);        // never closed by us
//   db::Result r = conn->query("select nome from t where id = :ID", {{"ID", 5}});
//   conn->exec("update t set nome = :N where id = :ID", {{"N", "x"}, {"ID", 5}});
//   QVariant v = conn->scalar("select count(*) from t");
//
// Inside a transaction every statement runs under its own savepoint, so a statement
// that fails is undone alone and the transaction stays usable, the way the Oracle
// client behaved (the screens rely on it: a refused row does not lose the others).
// Failures throw db::Error with the server's SQLSTATE and primary message; a value
// bound to the statement is masked if the server quoted it back.
//
// Statements a screen runs again and again can go through queryPrepared(): the session
// keeps them prepared under names of their own ("db_p1", "db_p2", ...), keyed by the final
// text, so the server parses and plans them once instead of at every refresh. The cache
// belongs to one server session: a reset (ours, or the owner's of an adopted handle, seen
// as a new backend) starts it afresh. A statement the server no longer has, or whose plan
// would now return other columns (a table altered, a function recreated), is prepared
// again and run once more, after undoing it to its savepoint inside a transaction.

#include <libpq-fe.h>

#include <QVariant>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Dialect.h"
#include "ParamSql.h"
#include "Params.h"
#include "Result.h"
#include "SqlText.h"

namespace db {

class Connection {
public:
    using Keywords = std::vector<std::pair<std::string, std::string>>;

    // Opens a session with PQconnectdbParams. Throws db::Error (08006) when it fails; the
    // message is libpq's, which names host and user but never the password.
    static std::unique_ptr<Connection> open(const Keywords& keywords);
    // Works on a session someone else owns; the destructor leaves it open. Texts travel as
    // UTF-8: the owner's session must use client_encoding UTF8 (the host stand-in's does).
    static std::unique_ptr<Connection> adopt(PGconn* handle);

    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    PGconn* handle() const { return conn_; }
    bool ownsHandle() const { return owned_; }
    const Dialect& dialect() const { return *dialect_; }

    // Statements with :named parameters; values missing from `params` bind as NULL.
    Result query(const SqlText& sql, const Params& params = {});
    // Runs a command; returns the rows it touched (-1 when the command reports none).
    qint64 exec(const SqlText& sql, const Params& params = {});
    // First column of the first row (NULL when there is no row).
    QVariant scalar(const SqlText& sql, const Params& params = {});
    // The lowest level: an already compiled statement and one value per $n.
    Result run(const CompiledSql& sql, const std::vector<QVariant>& values);

    // The same as query()/run(), through the session's prepared statement for the text.
    Result queryPrepared(const SqlText& sql, const Params& params = {});
    Result runPrepared(const CompiledSql& sql, const std::vector<QVariant>& values);
    // Statements prepared in this session, and a number that changes whenever they were
    // all dropped (a reset, a new server session behind an adopted handle).
    size_t preparedCount() const { return prepared_.size(); }
    std::uint64_t generation() const { return generation_; }

    // Re-opens a session of our own after the server or the network dropped it. The new
    // session starts with no prepared statement and no transaction. Throws db::Error
    // (08006) when the server cannot be reached, and for an adopted handle (its owner
    // decides when to reconnect it).
    void reset();

    // Transactions. The state is the server's (PQtransactionStatus), so a transaction the
    // host opened on an adopted session counts as open.
    bool inTransaction() const;
    void startTransaction();
    void commit();
    void rollback();
    // Commits and at once opens a new transaction with the same characteristics: where a
    // stored block used to commit by itself in the middle of the caller's work.
    void commitAndChain();

    // Statement-level rollback inside transactions (on by default).
    void setStatementSavepoints(bool on) { savepoints_ = on; }
    bool statementSavepoints() const { return savepoints_; }

    // Converts a failed PGresult (or the connection's state when r is null) into db::Error,
    // masking any of `values` the server quoted back.
    [[noreturn]] void raise(const PGresult* r, const std::vector<QVariant>& values = {}) const;

private:
    struct Step;
    struct PreparedStatement {
        std::string name;
        std::uint64_t lastUse = 0;
    };

    Connection(PGconn* c, bool owned);
    Result execRaw(const char* sql);
    Result runOnce(const CompiledSql& sql, const std::vector<QVariant>& values);
    std::vector<Result> pipeline(const std::vector<Step>& steps, const std::vector<QVariant>& values);
    Result runStatement(const CompiledSql& sql, const std::vector<QVariant>& values, const PreparedStatement* ps,
                        bool prepare, bool& prepareFailed);
    void undoStatement();
    // Forgets the prepared statements when the server session behind the handle changed.
    void checkSession();
    void forgetPrepared();
    PreparedStatement& cachePrepared(const std::string& text);
    void dropPrepared(const std::string& text, bool deallocate);

    PGconn* conn_ = nullptr;
    bool owned_ = false;
    bool savepoints_ = true;
    std::unique_ptr<Dialect> dialect_;
    std::unordered_map<std::string, PreparedStatement> prepared_;
    std::vector<std::string> staleNames_;  // to DEALLOCATE once no transaction is open
    std::uint64_t generation_ = 0;
    std::uint64_t useClock_ = 0;
    unsigned nextName_ = 0;
    int backendPid_ = 0;
};

// Binds `params` to the names of a compiled statement, in $n order.
std::vector<QVariant> bindByName(const CompiledSql& sql, const Params& params);

}  // namespace db
