#pragma once
// Without a display (the offscreen platform), the module's windows are drawn
// into PNG files so that a person can look at them; PLANNING_SCREENSHOT_DIR
// names the folder. Outside that mode these do nothing.

#include <QString>

class QWidget;

namespace fw {

// The folder, or empty when windows are shown normally.
QString screenshotDir();
// Draws `window` into <dir>/<objectName>.png and returns the file name ("" when off or on failure).
QString saveScreenshot(QWidget* window);

}  // namespace fw
