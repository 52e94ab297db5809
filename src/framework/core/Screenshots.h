#pragma once
// Without a display (the offscreen platform), the module's windows are drawn
// into PNG files so that a person can look at them; PLANNING_SCREENSHOT_DIR
// names the folder. Outside that mode these do nothing.

#include <QString>

class QDialog;
class QWidget;

namespace fw {

// The folder, or empty when windows are shown normally.
QString screenshotDir();
// Draws `window` into <dir>/<objectName>.png and returns the file name ("" when off or on failure).
QString saveScreenshot(QWidget* window);

// Runs `dialog` modally. Without a display no one could answer it, so it is shown, drawn
// (when pictures are wanted) and hidden instead, and reads as accepted.
int execOrCapture(QDialog& dialog);

}  // namespace fw
