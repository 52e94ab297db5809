#pragma once
// Driving a modal window from a test: the window's exec() runs its own event loop, so the
// test hands over what to do inside it before it opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>

namespace testsupport {

// Notes whether a window was hidden since the watch began.
class HideWatch : public QObject {
public:
    explicit HideWatch(QWidget* window) : QObject(window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) seen = true;
        return false;
    }
    bool seen = false;
};

// Runs `act` on the active modal window as soon as the event loop of its exec() runs and
// the window is active (shortcuts need it). A window that `act` leaves open is closed
// after a while so that a failing test cannot hang the suite.
//
// A window whose constructor lets pending events run (to finish drawing what is already on
// screen) runs the hand-over before it is shown: the hand-over then waits for it a while.
inline void whenModal(std::function<void(QWidget*)> act, int triesLeft = 500) {
    QTimer::singleShot(triesLeft == 500 ? 0 : 10, [act = std::move(act), triesLeft]() mutable {
        QWidget* w = QApplication::activeModalWidget();
        if (!w) {
            if (triesLeft > 0)
                whenModal(std::move(act), triesLeft - 1);
            else
                ADD_FAILURE() << "no modal window";
            return;
        }
        w->activateWindow();
        (void)QTest::qWaitForWindowActive(w);
        QPointer<QWidget> guard(w);
        // The window may be shown again later for another case (lookups are reused): only
        // this showing counts, so the check looks for a hide since it began.
        auto* hidden = new HideWatch(w);
        act(w);
        QTimer::singleShot(5000, w, [guard, watch = QPointer<HideWatch>(hidden)] {
            const bool left = watch && !watch->seen;
            if (watch) watch->deleteLater();
            if (guard && guard->isVisible() && left) {
                ADD_FAILURE() << "the modal window was left open";
                // Past the window's own closing question: the test has already failed.
                if (auto* d = qobject_cast<QDialog*>(guard.data())) d->QDialog::done(QDialog::Rejected);
            }
        });
    });
}

}  // namespace testsupport
