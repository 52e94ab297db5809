#pragma once
// An order of its own on one of the demo plant's lines that control their inputs, the
// planner's connection, the order row the inputs follow and the screen's line the
// recomputation reads.
#include <gtest/gtest.h>

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "editor/inputs/OrderInputs.h"
#include "framework/core/ScriptedMessages.h"

namespace inputstest {

constexpr int kOrder = 880301;
// Inputs and endings are stored under kBase + the id a test names, clear of the demo's.
constexpr int kBase = 88030000;
// Line 2: deboning, no endings in parts, no joint production. Line 1: endings in parts.
// Line 3: joint production.
constexpr int kLine = 2;

class InputsTest : public ::testing::Test {
public:
    static std::string sql(const std::string& statement);
    static void exec(const std::string& statement) { sql(statement); }
    // Inputs of the fixture order matching `where`.
    static int count(const std::string& where);
    // A stored input of the fixture order: its id, material, product (0: none), origin,
    // real consumption and ending (0: open).
    static void storedInput(int id, int material, int product, const char* origem, double real = 0,
                            int encerramento = 0);
    static void item(int id, int product, int processo = 0);
    static void ending(int id, const char* day);

protected:
    void SetUp() override;
    void TearDown() override;
    // Puts the order on another line (and joint production or not) and reads it again.
    void moveOrder(int line, int joint = 0);
    // Reads the order row and the inputs again.
    void reopen();

    // Adds an input through the add command: `fill` sets its fields, then it is posted.
    // Returns the messages shown.
    std::vector<fw::Message> addInput(const std::function<void(db::DataSet&)>& fill, bool expectStored);
    // Dataset rows of the listed inputs with these ids.
    std::vector<int> rowsOf(const std::vector<int>& ids) const;

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<inputs::OrderInputs> inputs;
    // The line chosen on the screen (0: none).
    int screenLine = kLine;
};

void setf(db::DataSet& d, const char* field, const QVariant& v);

}  // namespace inputstest
