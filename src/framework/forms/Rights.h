#pragma once
// The user's insert/update/delete rights for the program the session is running
// (1 = not allowed; Null counts as allowed). Read on every show or entry: a supervisor
// may change them while a screen stays open.

namespace db {
class Connection;
}

namespace fw {

struct Rights {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

// Throws db::Error when the statement fails.
Rights readRights(db::Connection& connection);

}  // namespace fw
