#pragma once
// Exceptions never cross the Qt event loop: every slot and event handler of
// the module runs inside guarded(). The silent abort after a refusal is
// dropped; any other error goes to the module's error handler (the error
// dialog once the host has synchronised, a plain error box before that).

#include <QString>
#include <exception>
#include <functional>

namespace fw {

using ErrorHandler = std::function<void(const std::exception_ptr&)>;

// Installs the module-wide handler; an empty function restores the default.
void setErrorHandler(ErrorHandler handler);
// Shows one error the way the installed handler does. Never throws.
void handleError(const std::exception_ptr& error) noexcept;
// The text an error carries (its what(), or a generic text).
QString errorText(const std::exception_ptr& error);

// Runs `work`; returns false when it failed or was aborted.
bool guarded(const std::function<void()>& work) noexcept;

// A slot that runs `work` guarded: connect(button, &QToolButton::clicked, this, guardedSlot([this] {...})).
template <typename F>
auto guardedSlot(F work) {
    return [work] { guarded(work); };
}

}  // namespace fw
