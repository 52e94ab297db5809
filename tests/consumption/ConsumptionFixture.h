#pragma once
// An ended order of its own on a line of its own that controls inputs (re-made before every
// test), with its master data: a movement type, a chart of two accounts under a grouping
// one, and one input row that passes every check of the finalisation. Cases change one
// thing of it and look at what the finalisation says.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "ErpSession.h"

namespace consumptiontest {

constexpr int kOrder = 990101;
constexpr int kLine = 990;
constexpr int kMovement = 990;
constexpr int kInput = 990201;
// Accounts: kGroup groups kAccount (cost objects 101 and 102 linked) and kOther.
constexpr int kGroup = 990010;
constexpr int kAccount = 990011;
constexpr int kOther = 990012;
// A company without planning parameters.
constexpr int kBareCompany = 990;

class ConsumptionTest : public ::testing::Test {
public:
    static std::string sql(const std::string& statement);
    static void exec(const std::string& statement) { sql(statement); }
    static std::string id() { return std::to_string(kOrder); }
    // Adds an input row of the order; `set` overrides columns of the passing row.
    static void input(int inputId, const std::string& set = {});
    // Adds an ending of the order and hands its id back.
    static int ending(char kind, int endingId = kOrder * 10 + 1);
    // Re-makes the order, its line and master data (what SetUp does before the session).
    static void arrange();
    // The text of the refusal `step` throws, "" when it passes.
    static std::string refusalOf(const std::function<void()>& step);

protected:
    void SetUp() override;
    void TearDown() override { conn.reset(); }

    std::unique_ptr<db::Connection> conn;
};

}  // namespace consumptiontest
