// The module's three entry points, the only symbols the library exports.
// Nothing may leave them as a C++ exception: the host is not C++.

#include <cstdio>
#include <exception>

#include "Module.h"
#include "framework/core/Guard.h"

#define PLANNING_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Library start-up runs when the host loads the library.
__attribute__((constructor)) void libraryStartUp() { host::Module::startUp(); }

// The host has no way to receive an exception through a C call: the failure
// is shown through the module's error handler and written to stderr.
template <typename F>
void atBoundary(const char* entry, F&& work) noexcept {
    if (!host::Module::started()) {
        std::fprintf(stderr, "planning: %s ignored: the module did not start: %s\n", entry,
                     host::Module::startUpError().toUtf8().constData());
        return;
    }
    try {
        work();
    } catch (...) {
        std::fprintf(stderr, "planning: %s failed: %s\n", entry,
                     fw::errorText(std::current_exception()).toUtf8().constData());
        fw::handleError(std::current_exception());
    }
}

}  // namespace

PLANNING_EXPORT void DBSync(void* /*first*/, void* handle, void* /*third*/) {
    atBoundary("DBSync", [&] { host::Module::DBSync(static_cast<PGconn*>(handle)); });
}

PLANNING_EXPORT void Ex_F_ProgramacaoOrdemProducao(void* /*first*/, bool modal) {
    atBoundary("Ex_F_ProgramacaoOrdemProducao", [&] { host::Module::Ex_F_ProgramacaoOrdemProducao(modal); });
}

PLANNING_EXPORT void LibExit() {
    try {
        host::Module::LibExit();
    } catch (...) {
        std::fputs("planning: LibExit failed\n", stderr);
    }
}
