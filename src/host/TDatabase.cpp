/*
 * Holds one session, opened from the stored parameters on first use or adopted as a ready handle;
 * new parameters matter only at the next open.
 */
#include "TDatabase.h"

#include "db/Error.h"

namespace host {

void TDatabase::setParams(db::SessionParams params) {
    params_.clear();
    params_ = std::move(params);
}

db::Connection& TDatabase::connection() {
    if (!conn_) {
        auto c = db::Connection::open(params_.keywords("planning"));
        state_ = State::ConnectedOnItsOwn;
        conn_ = std::move(c);
        // The session is stored before the hook runs, so a hook that calls connection() gets this
        // one.
        if (afterConnect) afterConnect(*conn_);
    }
    return *conn_;
}

void TDatabase::adopt(PGconn* handle) {
    if (!handle) throw db::Error(db::state::kConnection, "no database handle to adopt");
    close();
    conn_ = db::Connection::adopt(handle);
    state_ = State::HoldingHostHandle;
}

void TDatabase::close() {
    conn_.reset();
    state_ = State::NotConnected;
}

}  // namespace host
