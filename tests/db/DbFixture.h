#pragma once
// Connections to the suite's own database for the data-layer tests.
#include <gtest/gtest.h>

#include "TestDatabase.h"
#include "db/Connection.h"

namespace dbtest {

inline db::Connection::Keywords superKeywords() {
    auto p = testsupport::TestDatabase::instance().params("postgres");
    return {p.begin(), p.end()};
}

inline std::unique_ptr<db::Connection> openSuper() { return db::Connection::open(superKeywords()); }

}  // namespace dbtest
