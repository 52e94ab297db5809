#pragma once
// Without a display (the offscreen platform), the module's windows are drawn
// into PNG files so that a person can look at them; PLANNING_SCREENSHOT_DIR
// names the folder. Outside that mode these do nothing.

#include <QString>
#include <functional>

class QDialog;
class QObject;
class QWidget;

namespace fw {

// The folder, or empty when windows are shown normally.
QString screenshotDir();
// Draws `window` into <dir>/<name>.png (the window's objectName when `name` is empty) and
// returns the file name ("" when off or on failure). A window that could not be drawn is
// noted in failedScreensFile(), so whoever asked for the pictures learns which one is missing.
QString saveScreenshot(QWidget* window, const QString& name = {});
// <dir>/failed-screens.txt: one line per window that could not be drawn or did not close.
QString failedScreensFile();
// Appends a line to failedScreensFile().
void noteFailedScreen(const QString& what);

// Runs `act` once, as soon as `window` is on screen and no other modal window stands above
// it: a message raised while the window was being shown is answered first. Nothing runs when
// the window goes before that. The returned object is the pending wait: deleting it (a
// window that never opened) takes the wait back.
QObject* whenOnTop(QWidget* window, std::function<void()> act);

// Runs `dialog` modally. Without a display no one could answer it, so it is shown, drawn
// (when pictures are wanted) and hidden instead, and reads as accepted.
int execOrCapture(QDialog& dialog);

}  // namespace fw
