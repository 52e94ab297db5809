/*
 * Runs parameterised statements on a libpq session and uses them to leave the connection
 * parameters in a table. writeSessionParams() sends its rows through execParams(), where an empty
 * string means success. serverNameOf() builds the URI from what the open connection reports.
 */
#include "HostSession.h"

#include <memory>

namespace hoststandin {
namespace {

// Percent-encodes a URI component so that any socket path or database name survives.
std::string uriEncode(const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // Unsigned, so that bytes above 127 give table indexes from 0 to 15; '/' (0x2F) becomes "%2F".
    for (unsigned char ch : s) {
        if (std::isalnum(ch) || ch == '-' || ch == '_' || ch == '.' || ch == '~') {
            out += static_cast<char>(ch);
        } else {
            out += '%';
            out += hex[ch >> 4];
            out += hex[ch & 15];
        }
    }
    return out;
}

}  // namespace

std::string execParams(PGconn* conn, const char* sql, const std::vector<const char*>& values) {
    std::unique_ptr<PGresult, decltype(&PQclear)> r(
        PQexecParams(conn, sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0),
        &PQclear);
    auto st = PQresultStatus(r.get());
    if (st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK) return {};
    // Without an error field from the server, as when the connection is lost, the connection's own
    // message is used.
    const char* msg = PQresultErrorField(r.get(), PG_DIAG_MESSAGE_PRIMARY);
    return msg ? msg : PQerrorMessage(conn);
}

std::string serverNameOf(PGconn* conn) {
    // The host goes into the query part, where an encoded socket directory fits as well as a host
    // name.
    std::string uri = "postgresql:///" + uriEncode(PQdb(conn));
    const char* host = PQhost(conn);
    const char* port = PQport(conn);
    char sep = '?';
    if (host && *host) {
        uri += sep + std::string("host=") + uriEncode(host);
        sep = '&';
    }
    if (port && *port) uri += sep + std::string("port=") + uriEncode(port);
    return uri;
}

std::string writeSessionParams(PGconn* conn, const SessionParams& p) {
    const std::pair<const char*, const std::string*> rows[] = {
        {"*BDE*SERVER NAME", &p.serverName},         {"*BDE*USER NAME", &p.userName}, {"*BDE*PASSWORD", &p.password},
        {"*BDE*DEFAULT COMPANY", &p.defaultCompany}, {"*BDE*LANGUAGE", &p.language},
    };
    int order = 1;
    for (const auto& [name, value] : rows) {
        // A named string, because execParams() receives only a pointer into it.
        std::string n = std::to_string(order++);
        auto err = execParams(conn, "insert into tavix.tavix_session (name, c_value, n_value) values ($1, $2, $3)",
                              {name, value->c_str(), n.c_str()});
        // Stops at the first failure; rows already inserted are not taken back here.
        if (!err.empty()) return err;
    }
    return {};
}

}  // namespace hoststandin
