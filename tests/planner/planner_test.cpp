// The planner on an order list: cards by day and lane, selection both ways, dragging to
// another day, an inactive source, and how it looks.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>

#include "OrderList.h"
#include "QtTestApp.h"
#include "framework/data/DataSource.h"
#include "planner/TPlanner.h"

namespace {

using plannertest::Order;

// May 2024 on the planner: column 0 is Monday 29 April.
class PlannerTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::qtApp(); }

    void bind(const std::vector<Order>& orders) {
        ds = plannertest::orderList(orders);
        src = std::make_unique<fw::DataSource>(ds.get());
        planner = std::make_unique<planner::TPlanner>();
        planner->setObjectName("DBPlanner2");
        planner->setMonthYear(5, 2024);
        planner::bindOrderList(*planner, src.get());
        planner->resize(1100, 520);
        planner->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(planner.get()));
    }

    QWidget* viewport() const { return planner->viewport(); }
    QPoint centreOf(int row) const { return planner->cardRect(row).center(); }

    std::unique_ptr<db::DataSet> ds;
    std::unique_ptr<fw::DataSource> src;
    std::unique_ptr<planner::TPlanner> planner;
};

TEST_F(PlannerTest, CardsLieOnTheirDayInTheirLane) {
    bind({{.id = 10, .day = {2024, 5, 2}, .lane = 0},
          {.id = 11, .day = {2024, 5, 2}, .lane = 1},
          {.id = 12, .day = {2024, 5, 10}, .lane = 0},
          {.id = 13, .day = {2024, 4, 29}, .lane = 99},
          {.id = 14, .day = {2024, 7, 21}, .lane = 0},    // the last day shown (column 83)
          {.id = 15, .day = {2024, 7, 22}, .lane = 0},    // after it
          {.id = 16, .day = {2024, 4, 28}, .lane = 0},    // before the first day
          {.id = 17, .day = {}, .lane = 0},               // not programmed
          {.id = 18, .day = {2024, 5, 3}, .lane = 100},   // beyond the lanes
          {.id = 19, .day = {2024, 5, 10}, .lane = 0}});  // shares a cell with 12
    EXPECT_EQ(planner->dateOfColumn(0), QDate(2024, 4, 29));
    EXPECT_EQ(planner->dateOfColumn(83), QDate(2024, 7, 21));
    EXPECT_FALSE(planner->dateOfColumn(84).isValid());
    EXPECT_EQ(planner->columnOfDate(QDate(2024, 5, 2)), 3);
    EXPECT_EQ(planner->columnOfDate(QDate(2024, 7, 22)), -1);

    EXPECT_EQ(planner->cardCount(), 6);
    struct Where {
        int row, column, lane;
    };
    for (const Where& w :
         {Where{0, 3, 0}, Where{1, 3, 1}, Where{2, 11, 0}, Where{3, 0, 99}, Where{4, 83, 0}, Where{9, 11, 0}}) {
        const planner::Card* card = planner->cardOfRow(w.row);
        ASSERT_NE(card, nullptr) << w.row;
        EXPECT_EQ(card->column, w.column) << w.row;
        EXPECT_EQ(card->lane, w.lane) << w.row;
    }
    for (int row : {5, 6, 7, 8}) EXPECT_EQ(planner->cardOfRow(row), nullptr) << row;
    EXPECT_EQ(planner->cardOfRow(0)->text, "OP: 10\nProcesso: Desossa\n\nDesossa traseiro");

    // Two cards in one cell sit side by side and each is found where it is drawn.
    planner->setGridLeftCol(8);
    const QRect a = planner->cardRect(2), b = planner->cardRect(9);
    EXPECT_FALSE(a.intersects(b));
    EXPECT_EQ(a.top(), b.top());
    EXPECT_EQ(planner->rowAt(a.center()), 2);
    EXPECT_EQ(planner->rowAt(b.center()), 9);

    // A card appears on the day its row is given.
    ds->moveTo(7);
    ds->edit();
    ds->fieldByName("DATA_PROGRAMACAO").setValue(db::wallClock(QDate(2024, 5, 6), QTime(0, 0)));
    ds->post();
    ASSERT_NE(planner->cardOfRow(7), nullptr);
    EXPECT_EQ(planner->cardOfRow(7)->column, 7);
}

TEST_F(PlannerTest, ClickSelectsTheCardAndMovesTheDataSet) {
    bind({{.id = 10, .day = {2024, 5, 2}, .lane = 0},
          {.id = 11, .day = {2024, 5, 2}, .lane = 1},
          {.id = 12, .day = {2024, 5, 3}, .lane = 0},
          {.id = 13, .day = {2024, 9, 3}, .lane = 0},
          {.id = 14, .day = {2024, 7, 10}, .lane = 40}});
    QSignalSpy selected(planner.get(), &planner::TPlanner::itemSelected);
    QSignalSpy doubleClicked(planner.get(), &planner::TPlanner::itemDblClick);
    EXPECT_EQ(planner->selectedRow(), -1);

    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(1));
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(planner->selectedRow(), 1);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.at(0).at(0).toInt(), 1);

    QTest::mouseDClick(viewport(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(ds->recNo(), 2);
    ASSERT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(doubleClicked.at(0).at(0).toInt(), 2);

    // Off the cards nothing changes.
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, planner->cellRect(20, 5).center());
    EXPECT_EQ(planner->selectedRow(), 2);

    // The dataset moving (a grid, a search) selects its card; a row without a card none.
    ds->moveTo(0);
    EXPECT_EQ(planner->selectedRow(), 0);
    ds->moveTo(3);
    EXPECT_EQ(planner->selectedRow(), -1);
    ds->moveTo(4);
    EXPECT_EQ(planner->selectedRow(), 4);

    // The screen may bring a far card into view.
    EXPECT_FALSE(viewport()->rect().contains(planner->cardRect(4)));
    planner->showCard(4);
    EXPECT_TRUE(viewport()->rect().contains(planner->cardRect(4)));
    planner->showCard(0);
    EXPECT_TRUE(viewport()->rect().contains(planner->cardRect(0)));
    EXPECT_EQ(planner->rowAt(centreOf(0)), 0);

    // A move the dataset refuses leaves the selection with its record.
    ds->moveTo(0);
    ds->beforeScroll = [](db::DataSet&) { throw db::Abort(); };
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(ds->recNo(), 0);
    EXPECT_EQ(planner->selectedRow(), 0);
}

TEST_F(PlannerTest, DraggingACardToAnotherDayReportsOneMove) {
    bind({{.id = 10, .day = {2024, 5, 2}, .lane = 0},
          {.id = 11, .day = {2024, 5, 2}, .lane = 1},
          {.id = 12, .day = {2024, 5, 3}, .lane = 0}});
    QSignalSpy moved(planner.get(), &planner::TPlanner::itemMoved);

    // Card of row 1 (2 May) to the column of 4 May.
    const QPoint from = centreOf(1);
    const QPoint to = planner->cellRect(planner->columnOfDate(QDate(2024, 5, 4)), 0).center();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), from + QPoint(10, 4));
    QTest::mouseMove(viewport(), to);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 1);
    EXPECT_EQ(moved.at(0).at(1).toDateTime(), db::wallClock(QDate(2024, 5, 4), QTime(0, 0)));
    EXPECT_EQ(ds->recNo(), 1);
    // The widget leaves storing to the screen.
    EXPECT_EQ(ds->valueAt(1, ds->fieldIndex("DATA_PROGRAMACAO")).toDateTime().date(), QDate(2024, 5, 2));
    EXPECT_FALSE(ds->updatesPending());

    // Dropped on its own day (another lane), or not moved at all: nothing.
    moved.clear();
    const QPoint sameDay = planner->cellRect(planner->columnOfDate(QDate(2024, 5, 2)), 4).center();
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), from + QPoint(0, 30));
    QTest::mouseMove(viewport(), sameDay);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, sameDay);
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, centreOf(2));
    EXPECT_EQ(moved.count(), 0);

    // A card the screen will not move does not leave its day.
    planner->canMove = [](const db::DataSet& d, int row) {
        return d.valueAt(row, d.fieldIndex("ID_TABELA_PCP")) != 11;
    };
    QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
    QTest::mouseMove(viewport(), from + QPoint(10, 4));
    QTest::mouseMove(viewport(), to);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    EXPECT_EQ(moved.count(), 0);
    EXPECT_EQ(planner->selectedRow(), 1);
    const QPoint other = centreOf(2);
    QTest::mousePress(viewport(), Qt::LeftButton, {}, other);
    QTest::mouseMove(viewport(), other + QPoint(10, 4));
    QTest::mouseMove(viewport(), to);
    QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
    ASSERT_EQ(moved.count(), 1);
    EXPECT_EQ(moved.at(0).at(0).toInt(), 2);
}

TEST_F(PlannerTest, InactiveSourceShowsNoCardsAndReadsNothing) {
    bind({{.id = 10, .day = {2024, 5, 2}}, {.id = 11, .day = {2024, 5, 3}}});
    int styled = 0;
    planner->FieldsToItem = [&styled](const db::DataSet& d, int row, planner::CardStyle& s) {
        ++styled;
        planner::orderCardStyle(d, row, s);
    };
    const QPoint card = centreOf(0);
    planner->setActive(false);
    planner->refresh();
    QTest::mouseClick(viewport(), Qt::LeftButton, {}, card);
    viewport()->repaint();
    EXPECT_EQ(planner->cardCount(), 0);
    EXPECT_EQ(planner->rowAt(card), -1);
    EXPECT_EQ(planner->selectedRow(), -1);
    EXPECT_EQ(styled, 0);

    planner->setActive(true);
    EXPECT_EQ(planner->cardCount(), 2);
    EXPECT_EQ(styled, 2);
}

// Rendered offscreen: the header names the days, cards carry their colours, the selected
// card is navy. PLANNING_SCREENSHOT_DIR keeps the picture for a look.
TEST_F(PlannerTest, LooksLikeAPlanner) {
    std::vector<Order> orders;
    const QStringList descriptions{"Desossa de traseiro especial para exportação - lote da manhã",
                                   "Cortes de dianteiro", "Charque", "Miúdos congelados para o mercado interno"};
    int id = 4501;
    for (int day = 0; day < 21; ++day) {
        const int count = (day * 7) % 5;
        for (int lane = 0; lane < count; ++lane, ++id) {
            Order o{.id = id, .day = QDate(2024, 5, 1).addDays(day), .lane = lane};
            o.description = descriptions[id % descriptions.size()];
            o.mother = (id % 11 == 0) ? 1 : 0;
            o.released = (id % 7 == 0) ? "0" : "1";
            o.processed = id % 3 == 0 ? 1 : 0;
            o.closed = id % 5 == 0 ? o.day.addDays(1) : QDate();
            o.state = QStringList{"A", "C", "P", "A"}[id % 4];
            orders.push_back(o);
        }
    }
    bind(orders);
    planner->setGridLeftCol(planner->columnOfDate(QDate(2024, 5, 1)));
    ds->moveTo(3);
    QImage image(planner->size(), QImage::Format_ARGB32);
    planner->render(&image);
    if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
        image.save(QDir(QString::fromLocal8Bit(dir)).filePath("DBPlanner2.png"));

    const QPoint offset = viewport()->mapTo(planner.get(), QPoint(0, 0));
    const auto pixelOfCard = [&](int row) {
        const QRect r = planner->cardRect(row);
        return image.pixelColor(offset + QPoint(r.right() - 3, r.bottom() - 3));
    };
    EXPECT_EQ(pixelOfCard(3), planner::colors::kSelected);
    // Text stays inside its card: the margin right of each card is untouched.
    for (int row = 0; row < 5; ++row) {
        const QRect r = planner->cardRect(row).translated(offset);
        const QColor background = image.pixelColor(r.right() + 2, r.top() - 1);
        for (int y = r.top(); y <= r.bottom(); ++y)
            ASSERT_EQ(image.pixelColor(r.right() + 2, y), background) << "row " << row << " y " << y;
    }
    for (int row : {0, 1, 2, 4}) EXPECT_EQ(pixelOfCard(row), planner->cardOfRow(row)->style.color) << row;
    EXPECT_EQ(planner->gridLeftCol(), 2);
}

}  // namespace
