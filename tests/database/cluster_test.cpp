#include <gtest/gtest.h>

#include "TestDatabase.h"

using namespace testsupport;

// The suite's copy of the template is reachable as the superuser through the
// private socket, and the server speaks UTF-8 (the demo plant's texts are Portuguese).
TEST(Cluster, SuiteDatabaseIsACopyOfTheTemplate) {
    auto& db = TestDatabase::instance();
    auto c = db.connectSuper();
    EXPECT_EQ(scalar(c.get(), "select current_database()"), db.name());
    EXPECT_EQ(scalar(c.get(), "show server_encoding"), "UTF8");
    EXPECT_EQ(scalar(c.get(), "show listen_addresses"), "");
}
