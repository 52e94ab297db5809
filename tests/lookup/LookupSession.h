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
#include "WhenModal.h"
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

using testsupport::whenModal;

}  // namespace lookuptest
