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

#include "ErpSession.h"
#include "QtTestApp.h"
#include "TestDatabase.h"
#include "WhenModal.h"
#include "db/Connection.h"

namespace lookuptest {

inline std::unique_ptr<db::Connection> plannerSession(const std::string& user = "PLANEJADOR") {
    return testsupport::erpSession(user);
}

using testsupport::whenModal;

}  // namespace lookuptest
