/*
 * Builds the QApplication on the first qtApp() call and lets a GoogleTest environment destroy it
 * after the last test, while main() is still running.
 */
#include "QtTestApp.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTest>
#include <memory>

namespace testsupport {
namespace {

// QApplication keeps references to argc and argv, so they need static storage to outlive it.
int argc = 1;
char name[] = "planning-tests";
char* argv[] = {name, nullptr};
std::unique_ptr<QApplication> instance;

class QtEnvironment : public ::testing::Environment {
public:
    void TearDown() override { instance.reset(); }
};
[[maybe_unused]] ::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace

QApplication& qtApp() {
    if (!instance) {
        instance = std::make_unique<QApplication>(argc, argv);
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    }
    return *instance;
}

bool showActive(QWidget* window) {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    return QTest::qWaitForWindowActive(window);
}

}  // namespace testsupport
