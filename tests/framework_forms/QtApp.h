#pragma once
// One QApplication for the whole test executable (offscreen platform under ctest),
// with the module's Brazilian number and date formats.
#include <QApplication>
#include <QLocale>
#include <QString>
#include <ostream>

#include "QtTestApp.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace formstest {

inline QApplication& app() { return testsupport::qtApp(); }

}  // namespace formstest
