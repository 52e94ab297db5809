/*
 * Draws windows into PNG files when a folder is configured, and lets dialogs run where no one can
 * answer them. execOrCapture() shows, draws and hides a dialog instead of waiting for it;
 * saveScreenshot() does the drawing and reports a failure through noteFailedScreen(). whenOnTop()
 * does not depend on the folder: it polls until a window may be acted on.
 */
#include "Screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace fw {

QString screenshotDir() { return qEnvironmentVariable("PLANNING_SCREENSHOT_DIR"); }

QString failedScreensFile() {
    const QString dir = screenshotDir();
    return dir.isEmpty() ? QString() : QDir(dir).absoluteFilePath(QStringLiteral("failed-screens.txt"));
}

void noteFailedScreen(const QString& what) {
    const QString file = failedScreensFile();
    std::fprintf(stderr, "planning: screen not drawn: %s\n", qUtf8Printable(what));
    // The stderr line above is written even when no folder is set; the file needs one.
    if (file.isEmpty()) return;
    QDir().mkpath(screenshotDir());
    QFile f(file);
    if (f.open(QIODevice::Append | QIODevice::Text)) f.write(what.toUtf8() + '\n');
}

QString saveScreenshot(QWidget* window, const QString& name) {
    const QString dir = screenshotDir();
    if (dir.isEmpty() || !window) return {};
    QString base = !name.isEmpty()                  ? name
                   : window->objectName().isEmpty() ? QStringLiteral("window")
                                                    : window->objectName();
    // A slash would point into a subfolder, so "a/b" is saved as ab.png.
    base.remove(QLatin1Char('/'));
    const QString file = QDir(dir).absoluteFilePath(base + QStringLiteral(".png"));
    if (QDir().mkpath(dir) && window->grab().save(file)) return file;
    noteFailedScreen(base);
    return {};
}

QObject* whenOnTop(QWidget* window, std::function<void()> act) {
    // Polled rather than tied to the show event: the window's own show may open a message
    // box whose loop would otherwise run `act` underneath it.
    auto* poll = new QTimer(window);
    poll->setInterval(10);
    // The window is both the timer's parent and the connection's context, so destroying it ends
    // the wait.
    QObject::connect(poll, &QTimer::timeout, window, [poll, w = QPointer<QWidget>(window), act = std::move(act)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (modal && modal != w) return;
        // Stopped before the call, because act may run its own event loop, where a live timer
        // would start it again.
        poll->stop();
        poll->deleteLater();
        act();
    });
    poll->start();
    return poll;
}

int execOrCapture(QDialog& dialog) {
    if (!screenshotDir().isEmpty() || QGuiApplication::platformName() == QLatin1String("offscreen")) {
        dialog.show();
        saveScreenshot(&dialog);
        dialog.hide();
        return static_cast<int>(QDialog::Accepted);
    }
    return dialog.exec();
}

}  // namespace fw
