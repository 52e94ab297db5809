// The yields of the closing tab: the family's standard and complementary groups over what the
// order weighed, less the output weight; and that output weight counted once per term.
#include "ClosingTabFixture.h"
#include "db/Connection.h"
#include "editor/closing/OrderClosingLists.h"

using namespace closingtabtest;

namespace {

// "product:kilos" of the yield rows, in the list's order ('R' before 'D').
std::string yieldRows(const closing::OrderClosingLists& lists) {
    std::string out;
    const db::DataSet& d = lists.Q_FechamentoManual;
    for (int r = 0; r < d.recordCount(); ++r) {
        const QString kind = d.valueAt(r, d.fieldIndex(QStringLiteral("TIPO"))).toString();
        if (kind == QLatin1String("M")) continue;
        if (!out.empty()) out += ' ';
        out += kind.toStdString() +
               std::to_string(d.valueAt(r, d.fieldIndex(QStringLiteral("SEQUENCIAL_PRODUTO"))).toInt()) + ':' +
               QString::number(d.valueAt(r, d.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIDA"))).toDouble())
                   .toStdString();
    }
    return out;
}

class Yields : public ClosingTabTest {};

TEST_F(Yields, StandardAndComplementaryGroupsOverTheWeighedInput) {
    struct Group {
        int id;
        const char* kind;
        int product;
        double percent;
    };
    struct Case {
        const char* name;
        std::vector<Group> groups;
        int weighed;  // the product weighed into the order
        std::string expected;
    };
    // 1000 kg weighed, 500 kg of output weight (a production entry of a product without group).
    const std::vector<Case> cases{
        {"one R at 20% and one D",
         {{99101, "R", kYieldR, 20}, {99102, "D", kYieldD, 0}},
         kRaw,
         "R99102:200 D99104:300"},
        {"two R groups take their standard once each",
         {{99101, "R", kYieldR, 20}, {99102, "R", kYieldR2, 10}, {99103, "D", kYieldD, 0}},
         kRaw,
         "R99102:200 R99103:100 D99104:200"},
        {"two D groups split what is left",
         {{99101, "R", kYieldR, 20}, {99102, "D", kYieldD, 0}, {99103, "D", kYieldD2, 0}},
         kRaw,
         "R99102:200 D99104:150 D99105:150"},
        {"no weighed product of the family", {{99101, "R", kYieldR, 20}, {99102, "D", kYieldD, 0}}, kStray, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetData();
        makeOrder(2);
        for (const Group& g : c.groups) group(g.id, g.kind, g.product, g.percent);
        weigh(c.weighed, 250, 4);
        produce(99110, kOutput, 500);
        closing::OrderClosingLists lists(screen->MainTable.connection());
        lists.open({kOrder, false, false});
        EXPECT_DOUBLE_EQ(lists.outputWeight(), 500);
        EXPECT_EQ(yieldRows(lists), c.expected);
        EXPECT_EQ(lists.yields().size(), static_cast<qsizetype>(c.groups.size() * (c.expected.empty() ? 0 : 1)));
        lists.close();
    }
}

TEST_F(Yields, TheOutputWeightIsTheSameWithTheWorkTableEmptyAndFilled) {
    makeOrder(2);
    group(99101, "R", kYieldR, 20);
    group(99102, "D", kYieldD, 0);
    // 1000 kg in; out: a box of 400 kg, a leftover of the order of 60 kg, and a leftover of
    // another order of 30 kg that two of this order's weighings took (counted out once), and
    // 70 kg typed on a manual item: 400 + 60 - 30 + 70 = 500.
    produce(99110, kOutput, 400);
    produce(99111, kOutput, 60, 1);
    produce(99112, kOutput, 30, 1, 0);
    weigh(kRaw, 250, 4);
    weigh(kStray, 0, 2, "99112");
    manualItem(99120, kOutput, "70");
    db::Connection& conn = *screen->MainTable.connection();
    closing::OrderClosingLists lists(&conn);
    lists.open({kOrder, false, false});
    const double empty = lists.outputWeight();
    const std::string emptyYields = yieldRows(lists);
    conn.exec(QStringLiteral("insert into tavix.clausula_in (chave, numero) select 7, g from generate_series(1, 5) g"));
    lists.open({kOrder, false, false});
    EXPECT_DOUBLE_EQ(empty, 500);
    EXPECT_DOUBLE_EQ(lists.outputWeight(), empty);
    EXPECT_EQ(yieldRows(lists), emptyYields);
    EXPECT_EQ(emptyYields, "R99102:200 D99104:300");
    conn.exec(QStringLiteral("delete from tavix.clausula_in where chave = 7"));
}

}  // namespace
