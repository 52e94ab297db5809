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

namespace {

// Text parameters of a statement, kept alive for the call.
struct BoundTexts {
    explicit BoundTexts(const std::vector<QVariant>& values) : texts(values.size()), ptrs(values.size(), nullptr) {
        for (size_t i = 0; i < values.size(); ++i)
            if (toParamText(values[i], texts[i])) ptrs[i] = texts[i].c_str();
    }
    int count() const { return static_cast<int>(ptrs.size()); }
    std::vector<std::string> texts;
    std::vector<const char*> ptrs;
};

}  // namespace

Result Connection::runOnce(const CompiledSql& sql, const std::vector<QVariant>& values) {
    const BoundTexts p(values);
    return Result(PQexecParams(conn_, sql.text.c_str(), p.count(), nullptr, p.ptrs.data(), nullptr, nullptr, 0));
}

// SAVEPOINT, the statement and RELEASE go out together in one pipeline: one round trip
// instead of three. Returns an invalid Result when the session cannot pipeline (the
// caller then takes the long way).
Result Connection::runPipelined(const CompiledSql& sql, const std::vector<QVariant>& values, bool& released) {
    released = false;
    if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF || PQenterPipelineMode(conn_) != 1) return {};
    const BoundTexts p(values);
    const bool sent =
        PQsendQueryParams(conn_, "SAVEPOINT db_statement", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
        PQsendQueryParams(conn_, sql.text.c_str(), p.count(), nullptr, p.ptrs.data(), nullptr, nullptr, 0) == 1 &&
        PQsendQueryParams(conn_, "RELEASE SAVEPOINT db_statement", 0, nullptr, nullptr, nullptr, nullptr, 0) == 1 &&
        PQpipelineSync(conn_) == 1;
    Result results[3];
    bool synced = false;
    for (int k = 0; sent && !synced;) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {  // end of one query's results
            if (++k > 3) break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            synced = true;
            break;
        }
        if (k < 3 && !results[k].isValid())
            results[k] = Result(r);
        else
            PQclear(r);
    }
    // Drain whatever is left so the session is idle again.
    for (int idle = 0; !synced && idle < 16 && PQpipelineStatus(conn_) != PQ_PIPELINE_OFF;) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {
            if (PQstatus(conn_) != CONNECTION_OK) break;
            ++idle;
            continue;
        }
        synced = PQresultStatus(r) == PGRES_PIPELINE_SYNC;
        PQclear(r);
    }
    PQexitPipelineMode(conn_);
    if (!sent) return Result(PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR));
    if (!results[0].isValid() || !ok(results[0].handle()))
        return results[0].isValid() ? results[0] : Result(PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR));
    released = results[2].isValid() && PQresultStatus(results[2].handle()) == PGRES_COMMAND_OK;
    return results[1].isValid() ? results[1] : Result(PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR));
}

Result Connection::run(const CompiledSql& sql, const std::vector<QVariant>& values) {
    if (!savepoints_ || PQtransactionStatus(conn_) != PQTRANS_INTRANS) {
        Result r = runOnce(sql, values);
        if (!r.isValid() || !ok(r.handle())) raise(r.handle(), values);
        return r;
    }
    bool released = false;
    Result r = runPipelined(sql, values, released);
    const bool pipelined = r.isValid();
    if (!pipelined) {
        execRaw("SAVEPOINT db_statement");
        r = runOnce(sql, values);
    }
    if (!r.isValid() || !ok(r.handle())) {
        // Undo this statement only; the transaction goes on.
        if (PQtransactionStatus(conn_) == PQTRANS_INERROR) {
            PGresult* undo = PQexec(conn_, "ROLLBACK TO SAVEPOINT db_statement; RELEASE SAVEPOINT db_statement");
            PQclear(undo);
        }
        raise(r.handle(), values);
    }
    // A statement that ended the transaction itself (COMMIT, a procedure's commit) took the savepoint along.
    if (!released && PQtransactionStatus(conn_) == PQTRANS_INTRANS) execRaw("RELEASE SAVEPOINT db_statement");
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
