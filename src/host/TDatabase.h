#pragma once
// Database1, the one connection the whole module shares (alias "Data_Base").
//
// Three states: not connected; connected on its own (the after-connect
// statements ran); holding the host's handle (adopted: role, settings and
// company are whatever the host's session has). Queries find it by its alias,
// which compares without regard to case.

#include <QString>
#include <functional>
#include <memory>

#include "db/Connection.h"
#include "db/SessionParams.h"

namespace host {

class TDatabase {
public:
    enum class State { NotConnected, ConnectedOnItsOwn, HoldingHostHandle };

    QString databaseName() const { return QStringLiteral("Data_Base"); }
    bool matchesAlias(const QString& alias) const { return alias.compare(databaseName(), Qt::CaseInsensitive) == 0; }

    State state() const { return state_; }
    bool connected() const { return conn_ != nullptr; }

    db::SessionParams& params() { return params_; }
    const db::SessionParams& params() const { return params_; }
    void setParams(db::SessionParams params);

    // The session; opens one of its own from the parameter list when none is held.
    db::Connection& connection();
    // Takes the host's handle; never closes it.
    void adopt(PGconn* handle);
    // Lets go of the session: an own session is closed, an adopted handle is only forgotten.
    void close();

    // Runs after the module opened a session of its own.
    std::function<void(db::Connection&)> afterConnect;

private:
    std::unique_ptr<db::Connection> conn_;
    db::SessionParams params_;
    State state_ = State::NotConnected;
};

}  // namespace host
