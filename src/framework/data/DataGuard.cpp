/*
 * Runs work under one process-wide guard, or under defaultGuard() when none is installed, and
 * turns exceptions into a false result.
 */
#include "DataGuard.h"

#include <cstdio>
#include <exception>

#include "db/Abort.h"

namespace fw {
namespace {

DataGuard& installed() {
    static DataGuard g;
    return g;
}

bool defaultGuard(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const db::Abort&) {
        return false;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "planning: %s\n", e.what());
        return false;
    } catch (...) {
        std::fputs("planning: unknown error\n", stderr);
        return false;
    }
}

}  // namespace

void setDataGuard(DataGuard guard) { installed() = std::move(guard); }

bool runGuarded(const std::function<void()>& work) noexcept {
    // Also catches what an installed guard throws itself; leaving a noexcept function by exception
    // would end the program.
    try {
        if (installed()) return installed()(work);
        return defaultGuard(work);
    } catch (...) {
        return false;
    }
}

}  // namespace fw
