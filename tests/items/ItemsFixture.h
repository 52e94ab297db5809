#pragma once
// An order of the demo plant's line 1 (deboning, with process stages) of its own, the
// planner's connection and the order row the items follow.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <ostream>
#include <string>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "editor/items/OrderItems.h"
#include "framework/core/ScriptedMessages.h"

namespace itemstest {

constexpr int kOrder = 880001;
constexpr int kProduct = 1;   // 10011, label language 1, no technical sheet
constexpr int kProduct2 = 3;  // 10013, label language 1

class ItemsTest : public ::testing::Test {
public:
    static std::string sql(const std::string& statement);
    static void exec(const std::string& statement);
    static int count(const std::string& where);  // items of the fixture order matching `where`
    // A planner's own session on the suite's database, in the application's role.
    static std::unique_ptr<db::Connection> plannerSession();

protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Adds an item through the add command: `fill` sets its fields, then it is posted.
    // Returns the messages shown.
    std::vector<fw::Message> addItem(const std::function<void(db::DataSet&)>& fill, bool expectStored);
    // Fields of a storable item on stage 101 of line 1.
    static void validItem(db::DataSet& d);
    void set(const char* field, const QVariant& v) {
        items->Q_ItemTabelaPCP.findField(QLatin1String(field))->setValue(v);
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<items::OrderItems> items;
};

}  // namespace itemstest
