/*
 * guarded() turns exceptions into a false result: db::Abort ends quietly, and the rest pass
 * through handleError() to the installed handler or, while that is empty, to an error box.
 */
#include "Guard.h"

#include <QCoreApplication>
#include <cstdio>

#include "Messages.h"
#include "db/Abort.h"

namespace fw {
namespace {

// Created on first use, so it can be set before other globals are ready.
ErrorHandler& handler() {
    static ErrorHandler h;
    return h;
}

}  // namespace

QString errorText(const std::exception_ptr& error) {
    try {
        // Rethrowing gives access to the stored exception; `error` must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QCoreApplication::translate("fw::Guard", "Erro desconhecido.");
    }
}

void setErrorHandler(ErrorHandler h) { handler() = std::move(h); }

void handleError(const std::exception_ptr& error) noexcept {
    try {
        if (handler()) {
            handler()(error);
        } else {
            Messages::error(errorText(error));
        }
    } catch (...) {
        // The error dialog itself failed: never let that escape either.
        std::fputs("planning: an error could not be shown\n", stderr);
    }
}

bool guarded(const std::function<void()>& work) noexcept {
    try {
        work();
        return true;
    } catch (const db::Abort&) {
        return false;
    } catch (...) {
        handleError(std::current_exception());
        return false;
    }
}

}  // namespace fw
