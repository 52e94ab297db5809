#pragma once
// The one QApplication of a GUI test executable (offscreen platform under ctest),
// with the module's Brazilian formats. It is destroyed when the tests end, before
// static destructors run: a QApplication outliving main() crashes at exit.

#include <QApplication>
#include <QString>
#include <ostream>

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace testsupport {

QApplication& qtApp();

// Shows a window and makes it the active one. Offscreen, focus changes in a window that
// is not active send no focus events: exit checks, Enter navigation and shortcuts need it.
// False when the window did not become active.
bool showActive(QWidget* window);

}  // namespace testsupport
