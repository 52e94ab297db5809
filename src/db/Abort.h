#pragma once
// The silent abort: an event handler that refuses an operation (after showing its own
// message, if any) throws db::Abort. The operation is cancelled with state and buffer
// as they were, and the GUI's guard drops it without showing anything.

#include <exception>

namespace db {

class Abort : public std::exception {
public:
    const char* what() const noexcept override { return "Operation aborted"; }
};

}  // namespace db
