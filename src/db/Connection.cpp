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

Connection::Connection(PGconn* c, bool owned)
    : conn_(c), owned_(owned), dialect_(std::make_unique<Dialect>()), backendPid_(PQbackendPID(c)) {}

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

struct Connection::Step {
    enum Kind { Command, Prepare, ExecPrepared, ExecParams } kind;
    std::string text;  // Command, Prepare, ExecParams
    std::string name;  // Prepare, ExecPrepared
};

// The steps of one statement go out together in one pipeline: one round trip for the
// savepoint, the preparation, the statement and the release. After a failure the server
// skips the rest (their results read PGRES_PIPELINE_ABORTED). One result per step; an
// invalid one when nothing came back for it. A session that cannot pipeline takes the
// steps one by one, up to the first failure.
std::vector<Result> Connection::pipeline(const std::vector<Step>& steps, const std::vector<QVariant>& values) {
    const BoundTexts p(values);
    const size_t n = steps.size();
    std::vector<Result> results(n);
    if (PQpipelineStatus(conn_) != PQ_PIPELINE_OFF || PQenterPipelineMode(conn_) != 1) {
        for (size_t k = 0; k < n; ++k) {
            const Step& s = steps[k];
            switch (s.kind) {
                case Step::Command:
                    results[k] = Result(PQexec(conn_, s.text.c_str()));
                    break;
                case Step::Prepare:
                    results[k] = Result(PQprepare(conn_, s.name.c_str(), s.text.c_str(), 0, nullptr));
                    break;
                case Step::ExecPrepared:
                    results[k] =
                        Result(PQexecPrepared(conn_, s.name.c_str(), p.count(), p.ptrs.data(), nullptr, nullptr, 0));
                    break;
                case Step::ExecParams:
                    results[k] = Result(
                        PQexecParams(conn_, s.text.c_str(), p.count(), nullptr, p.ptrs.data(), nullptr, nullptr, 0));
                    break;
            }
            if (!results[k].isValid() || !ok(results[k].handle())) break;
        }
        return results;
    }
    bool sent = true;
    for (const Step& s : steps) {
        int rc = 0;
        switch (s.kind) {
            case Step::Command:
                rc = PQsendQueryParams(conn_, s.text.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
                break;
            case Step::Prepare:
                rc = PQsendPrepare(conn_, s.name.c_str(), s.text.c_str(), 0, nullptr);
                break;
            case Step::ExecPrepared:
                rc = PQsendQueryPrepared(conn_, s.name.c_str(), p.count(), p.ptrs.data(), nullptr, nullptr, 0);
                break;
            case Step::ExecParams:
                rc = PQsendQueryParams(conn_, s.text.c_str(), p.count(), nullptr, p.ptrs.data(), nullptr, nullptr, 0);
                break;
        }
        if (rc != 1) {
            sent = false;
            break;
        }
    }
    sent = sent && PQpipelineSync(conn_) == 1;
    bool synced = false;
    for (size_t k = 0; sent && !synced;) {
        PGresult* r = PQgetResult(conn_);
        if (!r) {  // end of one step's results
            if (++k > n) break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            synced = true;
            break;
        }
        if (k < n && !results[k].isValid())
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
    if (!sent) results.assign(n, Result());
    return results;
}

// Undoes a failed statement to its savepoint; the transaction goes on.
void Connection::undoStatement() {
    if (PQtransactionStatus(conn_) != PQTRANS_INERROR) return;
    PGresult* undo = PQexec(conn_, "ROLLBACK TO SAVEPOINT db_statement; RELEASE SAVEPOINT db_statement");
    PQclear(undo);
}

// One statement, by its text or (ps) through a prepared statement, preparing it first when
// `prepare`. Inside a transaction it runs under the statement savepoint. Returns its result
// when it succeeded; otherwise the failure, already undone to the savepoint, and whether it
// was the preparation that failed.
Result Connection::runStatement(const CompiledSql& sql, const std::vector<QVariant>& values,
                                const PreparedStatement* ps, bool prepare, bool& prepareFailed) {
    prepareFailed = false;
    const bool guarded = savepoints_ && PQtransactionStatus(conn_) == PQTRANS_INTRANS;
    if (!guarded && !ps) return runOnce(sql, values);
    std::vector<Step> steps;
    if (guarded) steps.push_back({Step::Command, "SAVEPOINT db_statement", {}});
    if (ps && prepare) steps.push_back({Step::Prepare, sql.text, ps->name});
    const size_t at = steps.size();
    steps.push_back(ps ? Step{Step::ExecPrepared, {}, ps->name} : Step{Step::ExecParams, sql.text, {}});
    if (guarded) steps.push_back({Step::Command, "RELEASE SAVEPOINT db_statement", {}});
    std::vector<Result> results = pipeline(steps, values);
    for (size_t k = 0; k <= at; ++k) {
        const Result& r = results[k];
        if (r.isValid() && ok(r.handle())) continue;
        prepareFailed = steps[k].kind == Step::Prepare;
        if (guarded) undoStatement();
        return r.isValid() ? r : Result(PQmakeEmptyPGresult(conn_, PGRES_FATAL_ERROR));
    }
    // A statement that ended the transaction itself (COMMIT, a procedure's commit) took the
    // savepoint along.
    const bool released =
        guarded && results.back().isValid() && PQresultStatus(results.back().handle()) == PGRES_COMMAND_OK;
    if (guarded && !released && PQtransactionStatus(conn_) == PQTRANS_INTRANS)
        execRaw("RELEASE SAVEPOINT db_statement");
    return results[at];
}

Result Connection::run(const CompiledSql& sql, const std::vector<QVariant>& values) {
    bool prepareFailed = false;
    Result r = runStatement(sql, values, nullptr, false, prepareFailed);
    if (!r.isValid() || !ok(r.handle())) raise(r.handle(), values);
    return r;
}

// --- prepared statements --------------------------------------------------------------

namespace {

// Enough for every statement a session runs again and again; the least recently used
// goes when a session keeps making new texts (filters, sort orders).
constexpr size_t kMaxPrepared = 64;

bool isStalePrepared(const std::string& sqlstate) {
    return sqlstate == "0A000"      // cached plan must not change result type
           || sqlstate == "26000";  // prepared statement does not exist
}

}  // namespace

void Connection::checkSession() {
    const int pid = PQbackendPID(conn_);
    if (pid == backendPid_) return;
    forgetPrepared();
    backendPid_ = pid;
}

void Connection::forgetPrepared() {
    prepared_.clear();
    staleNames_.clear();
    ++generation_;
}

Connection::PreparedStatement& Connection::cachePrepared(const std::string& text) {
    if (prepared_.size() >= kMaxPrepared) {
        auto oldest = prepared_.begin();
        for (auto it = prepared_.begin(); it != prepared_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        staleNames_.push_back(oldest->second.name);
        prepared_.erase(oldest);
    }
    PreparedStatement& ps = prepared_[text];
    ps.name = "db_p" + std::to_string(++nextName_);
    return ps;
}

void Connection::dropPrepared(const std::string& text, bool deallocate) {
    auto it = prepared_.find(text);
    if (it == prepared_.end()) return;
    if (deallocate) staleNames_.push_back(it->second.name);
    prepared_.erase(it);
}

Result Connection::runPrepared(const CompiledSql& sql, const std::vector<QVariant>& values) {
    checkSession();
    // Statements dropped from the cache go once no transaction is open: a DEALLOCATE that
    // fails (the owner of an adopted session dropped them already) must not abort anything.
    if (!staleNames_.empty() && PQtransactionStatus(conn_) == PQTRANS_IDLE) {
        for (const std::string& name : staleNames_) PQclear(PQexec(conn_, ("DEALLOCATE " + name).c_str()));
        staleNames_.clear();
    }
    for (int attempt = 0;; ++attempt) {
        auto it = prepared_.find(sql.text);
        const bool prepare = it == prepared_.end();
        PreparedStatement& ps = prepare ? cachePrepared(sql.text) : it->second;
        ps.lastUse = ++useClock_;
        bool prepareFailed = false;
        Result r = runStatement(sql, values, &ps, prepare, prepareFailed);
        if (r.isValid() && ok(r.handle())) return r;
        const std::string sqlstate = field(r.handle(), PG_DIAG_SQLSTATE);
        // A statement that could not be prepared is not kept; one the server lost or can no
        // longer run as prepared is prepared again, once, unless the failure left the
        // transaction unusable (no statement savepoints).
        const bool stale = !prepareFailed && isStalePrepared(sqlstate);
        if (prepareFailed || stale) dropPrepared(sql.text, sqlstate == "0A000");
        if (!stale || attempt > 0 || PQtransactionStatus(conn_) == PQTRANS_INERROR || PQstatus(conn_) != CONNECTION_OK)
            raise(r.handle(), values);
    }
}

Result Connection::queryPrepared(const SqlText& sql, const Params& params) {
    const CompiledSql c = compileParams(sql.utf8().toStdString());
    return runPrepared(c, bindByName(c, params));
}

void Connection::reset() {
    if (!owned_) throw Error(state::kInvalidState, "an adopted session is reconnected by its owner");
    PQreset(conn_);
    forgetPrepared();
    backendPid_ = PQbackendPID(conn_);
    if (PQstatus(conn_) != CONNECTION_OK) raise(nullptr);
    PQsetClientEncoding(conn_, "UTF8");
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
