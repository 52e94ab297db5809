#pragma once
// Exceptions never cross the Qt event loop. The adapter's slots (grid edits, binder
// focus-outs, cursor moves) run their work through runGuarded(); the module installs its
// own guard once (the one that shows the error dialog), tests may install a recorder.
// Without one, db::Abort is dropped and anything else goes to stderr.

#include <functional>

namespace fw {

using DataGuard = std::function<bool(const std::function<void()>&)>;

// Installs the guard (an empty function restores the default).
void setDataGuard(DataGuard guard);
// Runs work under the guard; false when it threw (aborted or failed).
bool runGuarded(const std::function<void()>& work) noexcept;

}  // namespace fw
