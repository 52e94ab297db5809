#pragma once
// The one QApplication of a GUI test executable (offscreen platform under ctest),
// with the module's Brazilian formats. It is destroyed when the tests end, before
// static destructors run: a QApplication outliving main() crashes at exit.

#include <QApplication>

namespace testsupport {

QApplication& qtApp();

}  // namespace testsupport
