#pragma once
// One production order of its own (re-made before every test) on the suite's database, the
// planner's ERP session that works on it, and superuser statements to arrange and inspect.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ErpSession.h"
#include "lifecycle/Release.h"

namespace lifecycletest {

constexpr int kOrder = 990001;
// Products: 4 of a domestic line, 2 of an export line (code 10012).
constexpr int kDomestic = 4;
constexpr int kExport = 2;
// Sales orders: 5 goes to a destination that controls lots per order (largest lot 24000 kg),
// 6 to one that does not.
constexpr int kLotControlled = 5;
constexpr int kFree = 6;

class LifecycleTest : public ::testing::Test {
public:
    static std::string sql(const std::string& statement);
    static void exec(const std::string& statement) { sql(statement); }
    static int count(const std::string& query) { return std::stoi(sql(query)); }

    // Re-makes the order on `line` (company of the line), typed, without items.
    static void makeOrder(int line = 1, int company = 1);
    static void item(int id, int product, double quantity, const std::string& salesOrder = "null",
                     const std::string& unit = "P", const std::string& customerOrder = "null");
    static void rawMaterial(int id, const std::string& reception = "null", const std::string& slaughter = "null");
    // The authoriser's release right: "L", "D", "A" or "" (none).
    static void grant(const std::string& user, const std::string& right);
    static std::string id() { return std::to_string(kOrder); }

protected:
    void SetUp() override;
    void TearDown() override { conn.reset(); }

    lifecycle::ReleaseRequest request(const std::string& authoriser = "SUPERVISOR") const;
    std::string liberado() const {
        return sql("select liberado from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id());
    }
    int logRows() const {
        return count("select count(*) from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp = " + id());
    }

    std::unique_ptr<db::Connection> conn;
};

}  // namespace lifecycletest
