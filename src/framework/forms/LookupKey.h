#pragma once
// F3 in a field opens the field's lookup, as the search button beside it does. The key is
// taken by the field either way, so it never reaches the form's own shortcuts.

#include <functional>

class QAbstractButton;
class QWidget;

namespace fw {

// Runs `lookup` guarded: an error is shown, never thrown into the event loop.
void lookupOnF3(QWidget* field, std::function<void()> lookup);
// Clicks `button` (a disabled or deleted button does nothing).
void lookupOnF3(QWidget* field, QAbstractButton* button);

}  // namespace fw
