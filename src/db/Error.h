#pragma once
// Failures of the data layer.
//
// db::Error carries what the server said (SQLSTATE and its primary message) and
// never the values that were bound to the statement: error texts end up in logs
// and on screen, and bound values may be anything a user typed.
//
// db::Abort, the silent abort, lives in Abort.h (included here).

#include <stdexcept>
#include <string>

#include "Abort.h"

namespace db {

class Error : public std::runtime_error {
public:
    Error(std::string sqlstate, std::string message, std::string constraint = {});

    // Five-character SQLSTATE ("23505"), empty for client-side failures.
    const std::string& sqlstate() const noexcept { return sqlstate_; }
    // The server's primary message (what() returns the same text).
    const std::string& message() const noexcept { return message_; }
    // Name of the violated constraint, when the server reported one.
    const std::string& constraint() const noexcept { return constraint_; }

private:
    std::string sqlstate_;
    std::string message_;
    std::string constraint_;
};

// SQLSTATEs the layer raises on its own.
namespace state {
inline constexpr const char* kConnection = "08006";
inline constexpr const char* kUndefinedParameter = "42P02";
inline constexpr const char* kNoDataFound = "02000";
inline constexpr const char* kInvalidState = "25000";
inline constexpr const char* kUndefinedColumn = "42703";
inline constexpr const char* kDataException = "22000";
// A row changed or deleted by another session since it was read (optimistic locking).
inline constexpr const char* kStaleRow = "40001";
}  // namespace state

// The refusal of a write to a row that another session changed or deleted since this one
// read it: SQLSTATE kStaleRow and a text for the user (translated), since it is shown as is.
Error staleRowError();

}  // namespace db
