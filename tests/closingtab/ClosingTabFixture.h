#pragma once
// An order of its own on a family of its own (re-made before every test): its yield groups,
// the raw material weighed into it and what it produced, on the scheduling screen of the
// suite's database with the editor behind it.
#include <string>

#include "EditorSession.h"

namespace closingtabtest {

constexpr int kOrder = 991001;
constexpr int kFamily = 9910;
// Products: the weighed raw material (in the family's groups), the yield products, a product
// measured by production (no group), and a weighed product no group takes.
constexpr int kRaw = 99101, kYieldR = 99102, kYieldR2 = 99103, kYieldD = 99104, kYieldD2 = 99105, kOutput = 99106,
              kStray = 99107;
constexpr int kLot = 9911;  // production lot of origin 'P' counting for yield

class ClosingTabTest : public editortest::EditorTest {
protected:
    void SetUp() override;
    // Removes the order, its family and products, and makes the family and products again.
    static void resetData();
    static std::string id() { return std::to_string(kOrder); }
    // Re-makes the order on `line`, released, neither ended nor closed.
    static void makeOrder(int line, const std::string& operacao = "P");
    // A yield group of the family: 'R' or 'D', with its product and its percentage.
    static void group(int group, const std::string& kind, int product, double percent);
    // Deboning weighings of `product` into the order.
    static void weigh(int product, double kilos, int count = 1, const std::string& lotEntry = "null");
    // A production entry of the order.
    static void produce(int entry, int product, double kilos, int leftoverLot = 0, int order = kOrder);
    // A manual-movement item of the order (its produced quantity typed by hand).
    static void manualItem(int item, int product, const std::string& produced = "null");
    static std::string yields() {
        return sql(
            "select coalesce(string_agg(sequencial_produto || ':' || round(peso, 3), ' ' order by "
            "sequencial_produto), '') from tavix_pcp.tabela_pcp_rendimento where id_tabela_pcp = " +
            id());
    }
    static std::string state() {
        return sql(
            "select situacao || case when data_encerramento is null then '' else 'E' end || "
            "case when data_fechamento is null then '' else 'F' end from tavix_pcp.tabela_pcp "
            "where id_tabela_pcp = " +
            id());
    }
    // Opens the order in the editor and runs `act` inside it, then leaves without saving.
    void inEditor(int line, const std::function<void()>& act);
};

}  // namespace closingtabtest
