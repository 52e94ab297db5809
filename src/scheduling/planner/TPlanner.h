#pragma once
// The week planner of the scheduling screen: programmed orders as cards on a calendar.
//
// One column per day for a number of weeks from the Monday on or before the first day of a
// chosen month; each day stacks its cards in lanes (the order list numbers them per day).
// The planner follows a data source: every row with a day in view becomes a card, clicking a
// card moves the dataset to its row and the dataset moving selects its card. Dragging a card
// to another day only reports the move (itemMoved): storing it is the screen's business,
// with its own checks. Cards are built once per change of the list and only the cards in
// view are painted, so thousands of orders scroll smoothly.

#include <QAbstractScrollArea>
#include <QDate>
#include <QDateTime>
#include <QPointer>
#include <functional>

#include "Calendar.h"
#include "CardCache.h"
#include "CardStyle.h"
#include "CardText.h"

class QTimer;

namespace db {
class DataSet;
}
namespace fw {
class DataSource;
}

namespace planner {

class TPlanner : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TPlanner(QWidget* parent = nullptr);
    ~TPlanner() override;

    // The cards follow this data source's dataset (not owned).
    void setDataSource(fw::DataSource* src);
    fw::DataSource* dataSource() const;
    // Fields of the key, the card's day, its lane (0-based) and its text.
    void setFields(QString key, QString start, QString lane, QString text);
    const QString& keyField() const { return key_; }
    // Inactive: no cards, and the dataset is not read. Active when created.
    void setActive(bool on);
    bool isActive() const { return active_; }

    void setWeeks(int n);
    int weeks() const { return weeks_; }
    int columnCount() const { return weeks_ * 7; }
    void setLanes(int n);
    int lanes() const { return lanes_; }
    // Column 0 is the Monday on or before the first day of that month.
    void setMonthYear(int month, int year);
    QDate firstDay() const { return firstDay_; }

    // The first visible day column: scrolls horizontally (as far as the last columns allow).
    void setGridLeftCol(int col);
    int gridLeftCol() const;
    // Invalid date / -1 outside the planner's columns.
    QDate dateOfColumn(int col) const;
    int columnOfDate(QDate date) const;

    // Styles each card from its row; set it before the data is read, or call refresh().
    std::function<void(const db::DataSet&, int row, CardStyle&)> FieldsToItem;

    // Whether a row's card may be dragged at all (unset: every card). The screen still checks
    // the move it is told about; this only spares the user a drag that would be refused.
    std::function<bool(const db::DataSet&, int row)> canMove;

    // Dataset row of the selected card, -1 when none is selected.
    int selectedRow() const { return selected_; }
    // Scrolls as little as needed to show a row's card whole (nothing when it has none).
    void showCard(int row);
    // Builds the cards again from the dataset (the data source's changes do it by themselves).
    void refresh();

    // Cards built, and where things are on the viewport (viewport coordinates).
    int cardCount();
    const Card* cardOfRow(int row);
    QRect cellRect(int column, int lane) const;
    QRect cardRect(int row);               // empty when the row has no card
    int rowAt(const QPoint& viewportPos);  // -1 off the cards

signals:
    void itemSelected(int row);
    void itemDblClick(int row);
    // A card dropped on another day; `target` is that day at 00:00 (wall clock).
    void itemMoved(int row, const QDateTime& target);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    class DayHeader;
    class LaneGutter;

    db::DataSet* dataSet() const;
    void invalidate();
    void ensureCards();
    void setSelected(int row);
    // Selects the card under `pos` and moves the dataset to its row; the row, or -1.
    int selectAt(const QPoint& pos);
    void followDataSet(int row);
    void updateMetrics();
    void updateScrollBars();
    void layoutRulers();
    void repaintAll();
    int columnAtX(int x) const;
    int laneAtY(int y) const;
    QRect cardRect(const Card& card) const;
    void paintCard(QPainter& p, const Card& card, const QRect& r, bool selected);
    void paintHeader(QPainter& p, const QRect& area) const;
    void paintGutter(QPainter& p, const QRect& area) const;
    bool isVisibleColumn(int col) const;
    void endDrag();
    void autoScroll();

    QPointer<fw::DataSource> src_;
    QString key_, start_, lane_, text_;
    bool active_ = true;
    int weeks_ = 12;
    int lanes_ = 100;
    QDate firstDay_;

    CardCache cards_;
    CardTextCache texts_;
    bool dirty_ = true;
    int selected_ = -1;

    // Geometry in pixels.
    int columnWidth_ = 172;
    int laneHeight_ = 72;
    int headerHeight_ = 36;
    int gutterWidth_ = 30;

    // Dragging: the card pressed, where, and whether it has started to move.
    int pressRow_ = -1;
    QPoint pressPos_;
    QPoint dragPos_;
    bool dragging_ = false;
    QTimer* autoScroll_ = nullptr;

    DayHeader* header_ = nullptr;
    LaneGutter* gutter_ = nullptr;
};

// Binds a planner to the scheduling screen's order list: the order's number, programming
// date, lane and card text, twelve weeks of up to 100 lanes, and the order card colours.
void bindOrderList(TPlanner& planner, fw::DataSource* orders);

}  // namespace planner
