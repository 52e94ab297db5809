/*
 * Returns the fixed time while one is set, otherwise the system time.
 */
#include "WorkstationClock.h"

namespace host {
namespace {
// A function-local static is built on first use, so start-up order does not matter.
std::optional<QDateTime>& fixed() {
    static std::optional<QDateTime> t;
    return t;
}
}  // namespace

QDateTime WorkstationClock::now() { return fixed() ? *fixed() : QDateTime::currentDateTime(); }
void WorkstationClock::set(std::optional<QDateTime> t) { fixed() = std::move(t); }

}  // namespace host
