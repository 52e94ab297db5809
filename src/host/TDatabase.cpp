#include "TDatabase.h"

#include <cstring>

#include "db/Error.h"

namespace host {

db::Connection::Keywords connectKeywords(const ParamList& params) {
    db::Connection::Keywords k;
    const QString server = params.value(QStringLiteral("SERVER NAME"));
    if (!server.isEmpty()) {
        // A URI or key=value text names the server; only where-to-connect
        // settings are taken from it, never credentials or other options.
        char* err = nullptr;
        PQconninfoOption* opts = PQconninfoParse(server.toUtf8().constData(), &err);
        if (!opts) {
            PQfreemem(err);
            k.emplace_back("dbname", server.toStdString());  // a plain database name
        } else {
            static const char* const where[] = {"host", "hostaddr", "port", "dbname", "sslmode", "service"};
            for (PQconninfoOption* o = opts; o->keyword; ++o)
                for (const char* w : where)
                    if (o->val && *o->val && std::strcmp(o->keyword, w) == 0) k.emplace_back(o->keyword, o->val);
            PQconninfoFree(opts);
        }
    }
    const QString user = params.value(QStringLiteral("USER NAME"));
    if (!user.isEmpty()) k.emplace_back("user", user.toStdString());
    const QString password = params.value(QStringLiteral("PASSWORD"));
    if (!password.isEmpty()) k.emplace_back("password", password.toStdString());
    k.emplace_back("application_name", "planning");
    k.emplace_back("connect_timeout", "15");
    return k;
}

void TDatabase::setParams(ParamList params) {
    params_.clear();
    params_ = std::move(params);
}

db::Connection& TDatabase::connection() {
    if (!conn_) {
        auto c = db::Connection::open(connectKeywords(params_));
        state_ = State::ConnectedOnItsOwn;
        conn_ = std::move(c);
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
