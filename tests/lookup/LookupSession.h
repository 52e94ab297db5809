#pragma once
// A planner's session on the suite's database, as the module's shared connection is
// after the host handed it over, and a helper that acts on a modal dialog once it shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"

namespace lookuptest {

inline QApplication& app() { return testsupport::qtApp(); }

inline std::unique_ptr<db::Connection> plannerSession(const std::string& user = "PLANEJADOR") {
    auto& tdb = testsupport::TestDatabase::instance();
    auto c = db::Connection::open(tdb.params(user, testsupport::passwordOf(user)));
    c->exec("set role \"TAVIX_USER\"");
    c->exec("call tavix.set_nls_parameters()");
    c->exec("call pkg_tavix.set_empresa(1)");
    return c;
}

// Runs `act` on the active modal window as soon as the event loop of its exec() runs
// and the window is active (shortcuts need it). A window that `act` leaves open is
// closed after a while so that a failing test cannot hang the suite.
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
                if (auto* d = qobject_cast<QDialog*>(guard.data())) d->done(QDialog::Rejected);
            }
        });
    });
}

}  // namespace lookuptest
