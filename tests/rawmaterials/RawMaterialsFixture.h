#pragma once
// An order of its own on the demo plant's line 1 (deboning with stages, company 1, family
// "Traseiro Bovino"), the planner's connection, the order row the raw materials follow and
// a storable raw material.
#include <gtest/gtest.h>

#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/ScriptedMessages.h"

namespace rawtest {

constexpr int kOrder = 880201;
constexpr int kProduct = 134;   // 10721, unit PC
constexpr int kProduct2 = 135;  // 10731

class RawMaterialsTest : public ::testing::Test {
public:
    static std::string sql(const std::string& statement);
    static void exec(const std::string& statement) { sql(statement); }
    // Raw materials of the fixture order matching `where`.
    static int count(const std::string& where);
    // A stored raw material of the fixture order (leftover or not) with its product and id.
    static void storedRawMaterial(int id, int product, const std::string& extraColumns = {},
                                  const std::string& extraValues = {});

protected:
    void SetUp() override;
    void TearDown() override;
    // Reads the order row and the raw materials again (after a case changed the order).
    void reopen();

    // Adds a raw material through the add command: `fill` sets its fields, then it is
    // posted. Returns the messages shown.
    std::vector<fw::Message> addRawMaterial(const std::function<void(db::DataSet&)>& fill, bool expectStored);
    // Changes the listed raw material `id` the same way.
    std::vector<fw::Message> changeRawMaterial(int id, const std::function<void(db::DataSet&)>& fill,
                                               bool expectStored);
    // Fields of a storable raw material: manual origin, product 10721, lot 1, stage 101.
    static void validRawMaterial(db::DataSet& d);

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<rawmaterials::OrderRawMaterials> raw;
};

void setf(db::DataSet& d, const char* field, const QVariant& v);

}  // namespace rawtest
