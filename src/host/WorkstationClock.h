#pragma once
// The workstation's clock, which tests can set.

#include <QDateTime>
#include <optional>

namespace host {

class WorkstationClock {
public:
    static QDateTime now();
    // Fixes the clock at `t` (local time); std::nullopt returns to the real clock.
    static void set(std::optional<QDateTime> t);
};

}  // namespace host
