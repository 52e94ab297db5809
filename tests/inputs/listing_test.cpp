// How an order's inputs are listed: open rows one by one (once per process of their product
// where the items name processes), rows of endings summed under id 0, joint production
// without products; and the endings the chooser offers.
#include <QDate>
#include <QStringList>

#include "InputsFixture.h"
#include "db/Values.h"

namespace inputstest {
namespace {

// A process of 0 stores none.
struct Item {
    int id, product, processo;
};
// A row whose ending is 0 is open. Ids and endings are written without kBase, as the fixture's
// helpers expect.
struct Input {
    int id, material, product;
    const char* origem;
    double real;
    int encerramento;
};
struct ListingCase {
    const char* name;
    int line;
    int joint;
    std::vector<Item> items;
    std::vector<Input> rows;
    // The ending to list, without kBase; 0 lists the rows of all endings.
    double filter;
    // id:product:process:real per listed row, in list order ("-" for none).
    QStringList expected;
};

class InputsListing : public InputsTest, public ::testing::WithParamInterface<ListingCase> {
protected:
    QStringList listed() const {
        QStringList out;
        const auto& d = inputs->Q_Insumos;
        // A null is written as "-" so that it can be told from a real 0.
        auto text = [&](int r, const char* f) {
            const QVariant v = d.valueAt(r, d.fieldIndex(QLatin1String(f)));
            return db::isNullValue(v) ? QStringLiteral("-") : QString::number(db::toNumber(v));
        };
        auto id = [&](int r) {
            // A summed row has id 0 and must keep it; taking kBase off would turn it into
            // -88030000.
            const double v = db::toNumber(d.valueAt(r, d.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"))));
            return QString::number(v ? v - kBase : 0);
        };
        for (int r = 0; r < d.recordCount(); ++r)
            out << QStringList{id(r), text(r, "SEQUENCIAL_PRODUTO"), text(r, "ID_PROCESSO"), text(r, "CONSUMO_REAL")}
                       .join(QLatin1Char(':'));
        return out;
    }
};

TEST_P(InputsListing, ListsTheGroupsOfTheOrder) {
    const ListingCase& c = GetParam();
    // Both endings exist in each case, used or not, and must be stored before the inputs that name
    // them.
    ending(9901, "2026-12-01");
    ending(9902, "2026-12-02");
    for (const Item& i : c.items) item(i.id, i.product, i.processo);
    for (const Input& x : c.rows) storedInput(x.id, x.material, x.product, x.origem, x.real, x.encerramento);
    // Reads the stored rows again and also puts the screen on the case's line.
    moveOrder(c.line, c.joint);
    // The chosen ending takes effect at the next open, so the inputs are opened once more after it
    // is set.
    inputs->encerramento = c.filter ? kBase + c.filter : 0;
    inputs->open();
    EXPECT_EQ(listed(), c.expected);
}

// In the second case product 1 has processes 101 and 102, so input 1011 is listed twice, each time
// with its full 5. Endings 9901 and 9902 hold 2 and 3, which give one row of 5; with 9902 chosen,
// the 2 drops out and 3 is left. In joint production the product no longer separates the ended
// rows, so 2 of product 1 and 1 of product 2 give 3, while the open rows stay single.
INSTANTIATE_TEST_SUITE_P(
    Groups, InputsListing,
    ::testing::Values(
        ListingCase{"OpenRowsOfAnOrderWithoutProcesses",
                    2,
                    0,
                    {{880311, 1, 0}},
                    {{1001, 20001, 1, "A", 5, 0}, {1002, 20005, 0, "M", 3, 0}},
                    0,
                    {"1001:1:-:5", "1002:-:-:3"}},
        ListingCase{"OpenRowsOncePerProcessOfTheirProduct",
                    2,
                    0,
                    {{880311, 1, 101}, {880312, 1, 102}, {880313, 2, 101}},
                    {{1011, 20001, 1, "A", 5, 0}, {1012, 20001, 2, "A", 4, 0}},
                    0,
                    {"1011:1:101:5", "1011:1:102:5", "1012:2:101:4"}},
        ListingCase{"RowsOfEveryEndingSummedUnderIdZero",
                    2,
                    0,
                    {{880311, 1, 0}},
                    {{1021, 20001, 1, "A", 2, 9901}, {1022, 20001, 1, "A", 3, 9902}, {1023, 20001, 1, "A", 1, 0}},
                    0,
                    {"0:1:-:5", "1023:1:-:1"}},
        ListingCase{"OneEndingChosenListsItsRowsWithTheOpenOnes",
                    2,
                    0,
                    {{880311, 1, 0}},
                    {{1021, 20001, 1, "A", 2, 9901}, {1022, 20001, 1, "A", 3, 9902}, {1023, 20001, 1, "A", 1, 0}},
                    9902,
                    {"0:1:-:3", "1023:1:-:1"}},
        ListingCase{"RowsOfAnEndingTakeTheProcessOfTheirItem",
                    2,
                    0,
                    {{880311, 1, 101}},
                    {{1031, 20001, 1, "A", 2, 9901}},
                    0,
                    {"0:1:101:2"}},
        ListingCase{"JointProductionListsNoProducts",
                    3,
                    1,
                    {{880311, 1, 0}, {880312, 2, 0}},
                    {{1041, 20001, 1, "A", 4, 0},
                     {1042, 20001, 2, "A", 3.5, 0},
                     {1043, 20001, 1, "A", 2, 9901},
                     {1044, 20001, 2, "A", 1, 9902}},
                    0,
                    {"1041:-:-:4", "1042:-:-:3.5", "0:-:-:3"}}),
    [](const ::testing::TestParamInfo<ListingCase>& info) { return std::string(info.param.name); });

TEST_F(InputsTest, TheChooserOffersEveryEndingAfterAll) {
    // Stored in reverse, so the order expected below comes from the dates and not from the order
    // of insertion.
    ending(9902, "2026-12-02");
    ending(9901, "2026-12-01");
    // The helper stores type 'E'; changing one ending to 'F' gives each of the two texts a row to
    // appear on.
    exec("update tavix_pcp.tabela_pcp_encerramento set tipo_encerramento = 'F' where id_tabela_pcp_encerramento = " +
         std::to_string(kBase + 9902));
    const QList<inputs::EndingChoice> e = inputs->endings();
    // Stops here on a wrong size, because the lines below index the list.
    ASSERT_EQ(e.size(), 3);
    // The entry for all endings has id 0, the same value that leaves the listing unfiltered.
    EXPECT_EQ(e[0].id, 0);
    EXPECT_EQ(e[0].text, QStringLiteral("<Todos>"));
    EXPECT_EQ(e[1].text, QStringLiteral("01/12/2026 - Produção em Elaboração"));
    EXPECT_EQ(e[2].id, kBase + 9902);
    EXPECT_EQ(e[2].text, QStringLiteral("02/12/2026 - Produção Finalizada"));
}

TEST_F(InputsTest, RowsSummedFromEndingsTakeNoEdit) {
    item(880311, 1);
    ending(9901, "2026-12-01");
    // One input belongs to an ending and one is open, so the list holds a summed row and an
    // editable one.
    storedInput(1061, 20001, 1, "M", 2, 9901);
    storedInput(1062, 20002, 1, "M", 1, 0);
    reopen();
    auto& d = inputs->Q_Insumos;
    // The summed row stands for several possible stored rows and has no id of its own, so it is
    // found under 0.
    ASSERT_TRUE(d.locate(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), 0));
    EXPECT_TRUE(inputs->isSummedRow(d.recNo()));
    // The edit must be stopped before the dataset changes state, which the next line checks.
    EXPECT_THROW(d.edit(), db::Abort);
    EXPECT_FALSE(d.isEditing());
    ASSERT_TRUE(d.locate(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), kBase + 1062));
    EXPECT_NO_THROW(d.edit());
    // Leaves no edit pending when the fixture closes the dataset.
    d.cancel();
}

}  // namespace
}  // namespace inputstest
