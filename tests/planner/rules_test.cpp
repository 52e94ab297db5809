// The colours of an order's card and the planner's first column for a base date.
#include <gtest/gtest.h>

#include "OrderList.h"
#include "QtTestApp.h"
#include "framework/data/DataSource.h"
#include "planner/TPlanner.h"

namespace {

using planner::CardStyle;
using plannertest::Order;
namespace colors = planner::colors;

// One order with the style expected for it; what labels the failure message, since a row number
// alone says little.
struct ColourCase {
    const char* what;
    Order order;
    QColor card;
    QColor text;
    bool bold;
};

// The cases also fix which rule wins when several apply: a mother row keeps its own text colour
// even when not released, not released beats the paused state, and a closing date beats paused.
// Only a processed flag of exactly 1 turns the card green.
TEST(CardColours, FollowTheOrdersState) {
    const QColor yellow(0xFF, 0xFF, 0x80), green(0xCF, 0xFB, 0xC8), black(Qt::black);
    const QDate day(2024, 5, 2), closedOn(2024, 5, 3);
    const std::vector<ColourCase> cases{
        {"mother row",
         {.id = 1, .day = day, .mother = 1, .released = "0", .state = ""},
         yellow,
         {0xFF, 0x8F, 0x20},
         true},
        {"mother row of processed orders",
         {.id = 2, .day = day, .mother = 1, .released = "1", .processed = 1},
         yellow,
         {0xFF, 0x8F, 0x20},
         true},
        {"not released",
         {.id = 3, .day = day, .released = "0", .processed = 1, .state = "P"},
         yellow,
         {0x80, 0x80, 0x80},
         true},
        {"released, unprocessed, active", {.id = 4, .day = day}, yellow, {0x00, 0x00, 0xFF}, true},
        {"released, unprocessed, paused", {.id = 5, .day = day, .state = "P"}, yellow, {0xFF, 0x00, 0x00}, true},
        {"released, processed, ended", {.id = 6, .day = day, .processed = 1, .state = "C"}, green, black, false},
        {"released, processed, closed",
         {.id = 7, .day = day, .processed = 1, .closed = closedOn, .state = "C"},
         green,
         {0x00, 0x80, 0x00},
         false},
        {"released, unprocessed, closed and paused",
         {.id = 8, .day = day, .closed = closedOn, .state = "P"},
         yellow,
         {0x00, 0x80, 0x00},
         true},
        {"released, processed, other state keeps the default text",
         {.id = 9, .day = day, .processed = 1, .state = "W"},
         green,
         QColor(0x11, 0x22, 0x33),
         false},
        {"processed flag other than 1",
         {.id = 10, .day = day, .processed = 2, .state = "A"},
         yellow,
         {0x00, 0x00, 0xFF},
         true},
    };
    std::vector<Order> orders;
    // The dataset is built in the order of the cases, so row i of it belongs to cases[i].
    for (const ColourCase& c : cases) orders.push_back(c.order);
    const auto ds = plannertest::orderList(orders);
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        CardStyle style;
        // A colour no rule produces shows whether the text colour was left alone, as the case with
        // state W expects. The font size likewise starts at 10, so reading 7 afterwards proves the
        // rule set it.
        style.textColor = QColor(0x11, 0x22, 0x33);  // the planner's default text colour, whatever it is
        style.fontSize = 10;
        planner::orderCardStyle(*ds, static_cast<int>(i), style);
        EXPECT_EQ(style.color, cases[i].card);
        EXPECT_EQ(style.textColor, cases[i].text);
        EXPECT_EQ(style.bold, cases[i].bold);
        EXPECT_EQ(style.fontSize, 7);
    }

    // Installed on the planner, the rule styles its cards.
    testsupport::qtApp();
    // Declared before the planner, so it is destroyed after it and the planner never outlives its
    // source.
    fw::DataSource src(ds.get());
    planner::TPlanner p;
    p.setFields("ID_TABELA_PCP", "DATA_PROGRAMACAO", "CAMPO_RESOURCE", "NUMERO_DESCRICAO_OP");
    p.setMonthYear(5, 2024);
    p.FieldsToItem = planner::orderCardStyle;
    p.setDataSource(&src);
    // Row 4 is the paused order with id 5, hence red text; row 6 is the processed and closed order
    // with id 7, hence a green card.
    ASSERT_NE(p.cardOfRow(4), nullptr);
    EXPECT_EQ(p.cardOfRow(4)->style.textColor, QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(p.cardOfRow(6)->style.color, green);
}

// These are the values a card has before any rule has touched it.
TEST(CardColours, DefaultCardIsLightYellowWithBlackText) {
    const CardStyle style;
    EXPECT_EQ(style.color, QColor(0xFF, 0xFF, 0x80));
    EXPECT_EQ(style.textColor, QColor(Qt::black));
    EXPECT_EQ(style.fontSize, 7);
    EXPECT_FALSE(style.bold);
}

// Every base date of four years: the column reached from the database's three numbers is the
// base date's own column on a planner set to the month before it.
TEST(FirstVisibleColumn, IsTheBaseDatesColumnForEveryDay) {
    testsupport::qtApp();
    planner::TPlanner p;
    p.resize(900, 600);
    int checked = 0;
    for (QDate d(2024, 1, 1); d <= QDate(2027, 12, 31); d = d.addDays(1)) {
        // For a day the shorter month lacks, addMonths falls back to that month's last day (31
        // March 2024 gives 29 February). Only the month and year are used, so this does no harm.
        const QDate previous = d.addMonths(-1);
        const QDate first(previous.year(), previous.month(), 1);
        const int L = first.daysInMonth();
        const int T = d.day();
        // Qt counts Monday as 1 and Sunday as 7. The remainder turns Sunday into 0, so Sunday
        // becomes 1, Monday 2 and Saturday 7.
        const int W = first.dayOfWeek() % 7 + 1;  // 1 = Sunday, as the database counts
        // For 1 May 2024 the month before is April, with L = 30, T = 1 and W = 2 as 1 April is a
        // Monday. Column 0 is then 1 April itself, and the expected column is 30.
        const int col = planner::firstVisibleColumn(L, T, W);
        ASSERT_EQ(col, planner::mondayOnOrBefore(first).daysTo(d)) << d.toString(Qt::ISODate).toStdString();
        p.setMonthYear(previous.month(), previous.year());
        p.setGridLeftCol(col);
        // Reads the left column back instead of reusing col, so a planner that could not scroll
        // that far would fail here too.
        ASSERT_EQ(p.dateOfColumn(p.gridLeftCol()), d) << d.toString(Qt::ISODate).toStdString();
        ++checked;
    }
    // One leap year and three common ones, 366 + 3 * 365, which shows that the loop covered the
    // whole range.
    EXPECT_EQ(checked, 1461);

    // 1 March 2026 (February begins on a Sunday) and 1 March 2027 (on a Monday).
    p.setMonthYear(2, 2026);
    // 1 February 2026 is a Sunday, so the planner starts six days earlier, on 26 January, and the
    // column is 6 + 28 = 34.
    EXPECT_EQ(p.dateOfColumn(planner::firstVisibleColumn(28, 1, 1)), QDate(2026, 3, 1));
    p.setMonthYear(2, 2027);
    // 1 February 2027 is itself column 0, so the column is just the 28 days of February.
    EXPECT_EQ(p.dateOfColumn(planner::firstVisibleColumn(28, 1, 2)), QDate(2027, 3, 1));
}

}  // namespace
