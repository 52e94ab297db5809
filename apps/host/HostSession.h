#pragma once
// What the ERP's executable does with its own session before it hands the
// handle to the module: it writes its connection parameters into
// tavix.tavix_session, where the module reads (and deletes) them.

#include <libpq-fe.h>

#include <string>
#include <utility>
#include <vector>

namespace hoststandin {

struct SessionParams {
    std::string serverName;  // how the module reaches the same server (no credentials)
    std::string userName;
    std::string password;
    std::string defaultCompany;
    std::string language;
};

// The server name the module needs to open a second session on the same
// database: a postgresql:// URI with host, port and database of `conn`,
// never user or password.
std::string serverNameOf(PGconn* conn);

// Writes one "*BDE*<name>" row per parameter, ordered by n_value. Returns an
// empty string on success, otherwise the server's message.
std::string writeSessionParams(PGconn* conn, const SessionParams& params);

// Runs one statement with text parameters; returns the server's message on failure.
std::string execParams(PGconn* conn, const char* sql, const std::vector<const char*>& values);

}  // namespace hoststandin
