#include "Connection.h"

#include <QByteArray>

#include "Error.h"
#include "Values.h"

namespace db {
namespace {

bool ok(const PGresult* r) {
    const auto st = PQresultStatus(r);
    return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK || st == PGRES_EMPTY_QUERY;
}

std::string field(const PGresult* r, int code) {
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? std::string(v) : std::string();
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    for (size_t p = s.find(from); p != std::string::npos; p = s.find(from, p + to.size()))
        s.replace(p, from.size(), to);
}

// Servers quote offending input back ("invalid input syntax for type integer: \"abc\"").
// Bound values may be anything a user typed, so they never reach the message.
std::string mask(std::string msg, const std::vector<QVariant>& values) {
    for (const QVariant& v : values) {
        std::string t;
        if (!toParamText(v, t) || t.empty()) continue;
        for (const char* q : {"\"", "'"}) replaceAll(msg, q + t + q, std::string(q) + "..." + q);
        replaceAll(msg, "(" + t + ")", "(...)");
        if (t.size() >= 4) replaceAll(msg, t, "...");
    }
    return msg;
}

}  // namespace

Connection::Connection(PGconn* c, bool owned) : conn_(c), owned_(owned), dialect_(std::make_unique<Dialect>()) {}

Connection::~Connection() {
    if (owned_ && conn_) PQfinish(conn_);
}

std::unique_ptr<Connection> Connection::open(const Keywords& keywords) {
    std::vector<const char*> keys, values;
    for (const auto& [k, v] : keywords) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PGconn* c = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!c) throw Error(state::kConnection, "out of memory opening a database session");
    if (PQstatus(c) != CONNECTION_OK) {
        std::string msg = PQerrorMessage(c);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        PQfinish(c);
        throw Error(state::kConnection, msg);
    }
    PQsetClientEncoding(c, "UTF8");
    // Server notices (DROP ... IF EXISTS, RAISE NOTICE) are not errors; keep them off stderr.
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    return std::unique_ptr<Connection>(new Connection(c, true));
}

std::unique_ptr<Connection> Connection::adopt(PGconn* handle) {
    if (!handle || PQstatus(handle) != CONNECTION_OK)
        throw Error(state::kConnection, "the session to adopt is not open");
    return std::unique_ptr<Connection>(new Connection(handle, false));
}

void Connection::raise(const PGresult* r, const std::vector<QVariant>& values) const {
    std::string sqlstate = field(r, PG_DIAG_SQLSTATE);
    std::string msg = field(r, PG_DIAG_MESSAGE_PRIMARY);
    if (msg.empty()) {
        msg = PQerrorMessage(conn_);
        while (!msg.empty() && (msg.back() == '\n' || msg.back() == ' ')) msg.pop_back();
        if (sqlstate.empty() && PQstatus(conn_) != CONNECTION_OK) sqlstate = state::kConnection;
    }
    throw Error(sqlstate, mask(msg, values), field(r, PG_DIAG_CONSTRAINT_NAME));
}

Result Connection::execRaw(const char* sql) {
    Result r(PQexec(conn_, sql));
    if (!r.isValid() || !ok(r.handle())) raise(r.handle());
    return r;
}

bool Connection::inTransaction() const { return PQtransactionStatus(conn_) != PQTRANS_IDLE; }

void Connection::startTransaction() {
    if (inTransaction()) throw Error(state::kInvalidState, "a transaction is already open");
    execRaw("BEGIN");
}

void Connection::commit() { execRaw("COMMIT"); }
void Connection::rollback() { execRaw("ROLLBACK"); }
void Connection::commitAndChain() {
    if (!inTransaction()) throw Error(state::kInvalidState, "no transaction is open");
    execRaw("COMMIT AND CHAIN");
}

std::vector<QVariant> bindByName(const CompiledSql& sql, const Params& params) {
    std::vector<QVariant> values(sql.names.size());
    for (size_t i = 0; i < sql.names.size(); ++i) {
        int k = params.find(sql.names[i]);
        if (k >= 0) values[i] = params.at(k);
    }
    return values;
}

Result Connection::runOnce(const CompiledSql& sql, const std::vector<QVariant>& values) {
    const int n = static_cast<int>(values.size());
    std::vector<std::string> texts(values.size());
    std::vector<const char*> ptrs(values.size(), nullptr);
    for (int i = 0; i < n; ++i)
        if (toParamText(values[static_cast<size_t>(i)], texts[static_cast<size_t>(i)]))
            ptrs[static_cast<size_t>(i)] = texts[static_cast<size_t>(i)].c_str();
    Result r(PQexecParams(conn_, sql.text.c_str(), n, nullptr, ptrs.data(), nullptr, nullptr, 0));
    return r;
}

Result Connection::run(const CompiledSql& sql, const std::vector<QVariant>& values) {
    const bool guarded = savepoints_ && PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (guarded) execRaw("SAVEPOINT db_statement");
    Result r = runOnce(sql, values);
    if (!r.isValid() || !ok(r.handle())) {
        if (guarded && PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            PGresult* undo = PQexec(conn_, "ROLLBACK TO SAVEPOINT db_statement; RELEASE SAVEPOINT db_statement");
            PQclear(undo);
        }
        raise(r.handle(), values);
    }
    // A statement that ended the transaction itself (COMMIT, a procedure's commit) took the savepoint along.
    if (guarded && PQtransactionStatus(conn_) == PQTRANS_INTRANS) execRaw("RELEASE SAVEPOINT db_statement");
    return r;
}

Result Connection::query(const SqlText& sql, const Params& params) {
    const CompiledSql c = compileParams(sql.utf8().toStdString());
    return run(c, bindByName(c, params));
}

qint64 Connection::exec(const SqlText& sql, const Params& params) { return query(sql, params).rowsAffected(); }

QVariant Connection::scalar(const SqlText& sql, const Params& params) {
    Result r = query(sql, params);
    if (r.rowCount() == 0 || r.columnCount() == 0) return {};
    return r.value(0, 0);
}

}  // namespace db
