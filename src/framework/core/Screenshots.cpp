#include "Screenshots.h"

#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QWidget>

namespace fw {

QString screenshotDir() { return qEnvironmentVariable("PLANNING_SCREENSHOT_DIR"); }

QString saveScreenshot(QWidget* window) {
    const QString dir = screenshotDir();
    if (dir.isEmpty() || !window) return {};
    if (!QDir().mkpath(dir)) return {};
    QString name = window->objectName().isEmpty() ? QStringLiteral("window") : window->objectName();
    name.remove(QLatin1Char('/'));
    const QString file = QDir(dir).absoluteFilePath(name + QStringLiteral(".png"));
    return window->grab().save(file) ? file : QString();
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
