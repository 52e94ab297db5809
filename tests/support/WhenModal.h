#pragma once
// Driving a modal window from a test: the window's exec() runs its own event loop, so the
// test hands over what to do inside it before it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace testsupport {

// Runs `act` on the active modal window as soon as the event loop of its exec() runs and
// the window is active (shortcuts need it). A window that `act` leaves open is closed
// after a while so that a failing test cannot hang the suite.
inline void whenModal(std::function<void(QWidget*)> act) {
    QTimer::singleShot(0, [act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            ADD_FAILURE() << "no modal window";
            return;
        }
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        QPointer<QWidget> guard(w);
        act(w);
        QTimer::singleShot(5000, w, [guard] {
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the modal window was left open";
                // Past the window's own closing question: the test has already failed.
                if (auto* d = qobject_cast<QDialog*>(guard.data())) d->QDialog::done(QDialog::Rejected);
            }
        });
    });
}

}  // namespace testsupport
