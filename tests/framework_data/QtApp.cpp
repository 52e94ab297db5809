/*
 * Forwards to testsupport, so fwtest callers share its application object.
 */
#include "QtApp.h"

#include "QtTestApp.h"

namespace fwtest {

QApplication& app() { return testsupport::qtApp(); }

}  // namespace fwtest
