/*
 * Shows orders as cards on a scrolling grid of day columns and lanes, where a card can be
 * selected, double-clicked or dragged to another day. Changes in the data source or the settings
 * mark the cards stale, and ensureCards rebuilds them before the next painting or lookup. The
 * selection and the drag are held as dataset rows, so they are adjusted or ended when rows move.
 * Horizontal scrolling counts whole columns and vertical scrolling counts pixels; the geometry
 * helpers turn both into viewport coordinates. A drop changes no data here, it is only announced
 * through itemMoved.
 */
#include "TPlanner.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

#include "CardText.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "framework/data/DataGuard.h"
#include "framework/data/DataSource.h"

namespace planner {
namespace {

const QColor kGrid{0xD4, 0xD8, 0xDE};
const QColor kLaneLine{0xEE, 0xF0, 0xF3};
const QColor kWeekLine{0x9A, 0xA3, 0xAF};
const QColor kWeekend{0xF5, 0xF6, 0xF8};
const QColor kToday{0xE9, 0xF1, 0xFC};
const QColor kBeyond{0xE6, 0xE8, 0xEB};
const QColor kRuler{0xEC, 0xEE, 0xF1};
const QColor kRulerWeekend{0xE0, 0xE3, 0xE8};
const QColor kRulerToday{0xCF, 0xE0, 0xF7};
const QColor kRulerText{0x2B, 0x2F, 0x36};
const QColor kDropTarget{0x00, 0x00, 0x80, 0x22};

constexpr int kCardMarginX = 3;
constexpr int kCardMarginY = 2;
constexpr int kCardLines = 5;  // "OP: n", "Processo: ...", a blank line, two lines of description
constexpr int kTextPadX = 5;
constexpr int kTextPadY = 3;

// Qt numbers the days from Monday = 1, so 6 and 7 are Saturday and Sunday.
bool isWeekend(const QDate& d) { return d.dayOfWeek() >= 6; }

QFont cardFont(const QFont& base, const CardStyle& style) {
    QFont f(base);
    f.setPointSize(std::max(style.fontSize, 1));
    f.setBold(style.bold);
    return f;
}

}  // namespace

// The day captions above the grid; they scroll with the columns only.
class TPlanner::DayHeader : public QWidget {
public:
    // A child of the planner itself, not of its viewport, so it stays in the margin above the
    // grid; the planner paints it because the column geometry lives there.
    explicit DayHeader(TPlanner* planner) : QWidget(planner), planner_(planner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        planner_->paintHeader(p, event->rect());
    }

private:
    TPlanner* planner_;
};

// The lane numbers beside the grid; they scroll with the lanes only.
class TPlanner::LaneGutter : public QWidget {
public:
    explicit LaneGutter(TPlanner* planner) : QWidget(planner), planner_(planner) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        planner_->paintGutter(p, event->rect());
    }

private:
    TPlanner* planner_;
};

TPlanner::TPlanner(QWidget* parent) : QAbstractScrollArea(parent) {
    header_ = new DayHeader(this);
    gutter_ = new LaneGutter(this);
    autoScroll_ = new QTimer(this);
    autoScroll_->setInterval(60);
    connect(autoScroll_, &QTimer::timeout, this, &TPlanner::autoScroll);
    viewport()->setMouseTracking(false);
    // Qt no longer clears the background first, so paintEvent has to fill the whole exposed area
    // itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    const QDate today = QDate::currentDate();
    // The grid starts on a Monday, so the first column may still belong to the previous month.
    firstDay_ = mondayOnOrBefore(QDate(today.year(), today.month(), 1));
    // Has to follow the creation of the two rulers, because it sets their geometry.
    updateMetrics();
}

TPlanner::~TPlanner() = default;

fw::DataSource* TPlanner::dataSource() const { return src_; }

db::DataSet* TPlanner::dataSet() const { return src_ ? src_->dataSet() : nullptr; }

// Moves the connections from the old source to the new one. The old ones must go first, or both
// lists would keep shifting the same selection.
void TPlanner::setDataSource(fw::DataSource* src) {
    if (src == src_) return;
    if (src_) disconnect(src_, nullptr, this, nullptr);
    src_ = src;
    if (src_) {
        // A drag in progress names its card by row: rows that move or vanish end it.
        connect(src_, &fw::DataSource::reset, this, [this] {
            endDrag();
            selected_ = -1;
            invalidate();
        });
        connect(src_, &fw::DataSource::rowChanged, this, &TPlanner::invalidate);
        // Rows are positions, so the selection has to move with its order: with row 5 selected, an
        // insertion at 3 makes it 6 and a removal at 3 makes it 4.
        connect(src_, &fw::DataSource::rowInserted, this, [this](int row) {
            endDrag();
            if (selected_ >= row) ++selected_;
            invalidate();
        });
        connect(src_, &fw::DataSource::rowRemoved, this, [this](int row) {
            endDrag();
            if (selected_ == row)
                selected_ = -1;
            else if (selected_ > row)
                --selected_;
            invalidate();
        });
        connect(src_, &fw::DataSource::currentChanged, this, [this](int row, int) { followDataSet(row); });
        connect(src_, &QObject::destroyed, this, [this] {
            selected_ = -1;
            invalidate();
        });
    }
    selected_ = -1;
    invalidate();
}

// The names are looked up in the dataset at the next build, so they can be set before the dataset
// is open.
void TPlanner::setFields(QString key, QString start, QString lane, QString text) {
    key_ = std::move(key);
    start_ = std::move(start);
    lane_ = std::move(lane);
    text_ = std::move(text);
    invalidate();
}

// An inactive planner shows no cards: the drag and the selection end here, and ensureCards then
// clears the cache instead of reading the dataset.
void TPlanner::setActive(bool on) {
    if (on == active_) return;
    active_ = on;
    if (!on) {
        endDrag();
        setSelected(-1);
    }
    invalidate();
}

void TPlanner::setWeeks(int n) {
    // At least one week, and the scroll range is recomputed because it depends on the number of
    // columns.
    weeks_ = std::max(n, 1);
    updateScrollBars();
    invalidate();
}

void TPlanner::setLanes(int n) {
    lanes_ = std::max(n, 1);
    updateScrollBars();
    invalidate();
}

void TPlanner::setMonthYear(int month, int year) {
    const QDate first(year, month, 1);
    // Months are compared by their first Monday. May 2024 begins on a Wednesday, so its grid
    // starts on 29 April. An impossible month or year leaves the grid as it is.
    if (!first.isValid() || mondayOnOrBefore(first) == firstDay_) return;
    firstDay_ = mondayOnOrBefore(first);
    invalidate();
}

void TPlanner::setGridLeftCol(int col) { horizontalScrollBar()->setValue(col); }

int TPlanner::gridLeftCol() const { return horizontalScrollBar()->value(); }

// The inverse of columnOfDate; outside the grid they answer with an invalid date and with -1.
QDate TPlanner::dateOfColumn(int col) const {
    return col >= 0 && col < columnCount() ? firstDay_.addDays(col) : QDate();
}

int TPlanner::columnOfDate(QDate date) const {
    if (!date.isValid()) return -1;
    const qint64 col = firstDay_.daysTo(date);
    return col >= 0 && col < columnCount() ? static_cast<int>(col) : -1;
}

// Rebuilds at once, while invalidate leaves the work to the next painting or lookup, so that a
// series of changes costs one build.
void TPlanner::refresh() {
    dirty_ = true;
    ensureCards();
    repaintAll();
}

// Scrolls just far enough to bring the card into view, and not at all when it is already there.
// With four whole columns visible from column 10, a card in column 15 moves the left edge to 15 -
// 4 + 1 = 12.
void TPlanner::showCard(int row) {
    const Card* card = cardOfRow(row);
    if (!card) return;
    const int visibleColumns = std::max(1, viewport()->width() / columnWidth_);
    if (card->column < gridLeftCol())
        setGridLeftCol(card->column);
    else if (card->column >= gridLeftCol() + visibleColumns)
        setGridLeftCol(card->column - visibleColumns + 1);
    QScrollBar* v = verticalScrollBar();
    const int top = card->lane * laneHeight_;
    if (top < v->value())
        v->setValue(top);
    else if (top + laneHeight_ > v->value() + viewport()->height())
        v->setValue(top + laneHeight_ - viewport()->height());
}

int TPlanner::cardCount() {
    ensureCards();
    return static_cast<int>(cards_.cards().size());
}

// The pointer leads into the cache and lasts only until the next rebuild; code that may change the
// dataset has to keep the row and ask again.
const Card* TPlanner::cardOfRow(int row) {
    ensureCards();
    return cards_.cardOfRow(row);
}

void TPlanner::invalidate() {
    dirty_ = true;
    repaintAll();
}

// Every reader of cards_ that must see current data goes through here first. The text layouts are
// stored by card position, so they are dropped together with the old cards. A selected row that no
// longer has a card is deselected without a signal.
void TPlanner::ensureCards() {
    if (!dirty_) return;
    dirty_ = false;
    db::DataSet* ds = dataSet();
    if (!active_ || !ds || !ds->isActive()) {
        cards_.clear();
    } else {
        cards_.build(*ds, CardSource{start_, lane_, text_, FieldsToItem}, firstDay_, columnCount(), lanes_);
    }
    texts_.resize(cards_.cards().size());
    if (selected_ >= 0 && !cards_.cardOfRow(selected_)) selected_ = -1;
}

// The early return keeps one selection from being announced twice when the dataset's move has
// already set it before selectAt does. Clearing the selection emits nothing.
void TPlanner::setSelected(int row) {
    if (row == selected_) return;
    selected_ = row;
    viewport()->update();
    if (row >= 0) emit itemSelected(row);
}

void TPlanner::followDataSet(int row) {
    if (!active_) return;
    // The rebuild comes first because the new row may have arrived with a change that the cards do
    // not show yet.
    ensureCards();
    setSelected(cards_.cardOfRow(row) ? row : -1);
}

// --- geometry -------------------------------------------------------------------------------

void TPlanner::updateMetrics() {
    // Measured as drawn: accents and descenders of the last line must not be cut.
    const QFontMetrics card(cardFont(font(), CardStyle{.fontSize = 7, .bold = true}));
    QStringList sample(kCardLines, QStringLiteral("ÇÃçjgy"));
    const int textHeight = card.boundingRect(QRect(0, 0, 1000, 1000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                                             sample.join(QLatin1Char('\n')))
                               .height();
    // Room for the sample text, the padding and the margins on both sides, and four spare pixels:
    // a text 60 high gives a lane of 60 + 2 * (3 + 2) + 4 = 74.
    laneHeight_ = textHeight + 2 * (kTextPadY + kCardMarginY) + 4;
    columnWidth_ = std::max(150, card.horizontalAdvance(QLatin1Char('n')) * 30);
    const QFontMetrics ruler(font());
    headerHeight_ = 2 * ruler.lineSpacing() + 10;
    gutterWidth_ = ruler.horizontalAdvance(QStringLiteral("000")) + 12;
    // The margins move the viewport, and layoutRulers places the rulers by the viewport's
    // geometry, so this order matters.
    setViewportMargins(gutterWidth_, headerHeight_, 0, 0);
    layoutRulers();
    updateScrollBars();
}

void TPlanner::updateScrollBars() {
    // Only whole columns count as visible, so the last day can be scrolled fully into view: 84
    // columns with 5 visible give a range of 0 to 79.
    const int visibleColumns = std::max(1, viewport()->width() / columnWidth_);
    horizontalScrollBar()->setRange(0, std::max(0, columnCount() - visibleColumns));
    horizontalScrollBar()->setPageStep(visibleColumns);
    horizontalScrollBar()->setSingleStep(1);
    verticalScrollBar()->setRange(0, std::max(0, lanes_ * laneHeight_ - viewport()->height()));
    verticalScrollBar()->setPageStep(viewport()->height());
    verticalScrollBar()->setSingleStep(std::max(1, laneHeight_ / 3));
}

void TPlanner::layoutRulers() {
    const QRect vp = viewport()->geometry();
    header_->setGeometry(vp.left(), vp.top() - headerHeight_, vp.width(), headerHeight_);
    // The gutter begins beside the header, not below it, so it also covers the corner; paintGutter
    // shifts its lanes down by the header's height.
    gutter_->setGeometry(vp.left() - gutterWidth_, vp.top() - headerHeight_, gutterWidth_, vp.height() + headerHeight_);
}

void TPlanner::repaintAll() {
    viewport()->update();
    header_->update();
    gutter_->update();
}

int TPlanner::columnAtX(int x) const {
    // Tested before dividing, because integer division would round a small negative x to 0 and
    // report the leftmost column. With column 10 at the left and a width of 150, x = 320 gives 10
    // + 2 = 12.
    if (x < 0) return -1;
    const int col = gridLeftCol() + x / columnWidth_;
    return col < columnCount() ? col : -1;
}

int TPlanner::laneAtY(int y) const {
    const int content = y + verticalScrollBar()->value();
    if (content < 0) return -1;
    const int lane = content / laneHeight_;
    return lane < lanes_ ? lane : -1;
}

bool TPlanner::isVisibleColumn(int col) const {
    // A column cut off at the right edge still counts as visible.
    return col >= gridLeftCol() && (col - gridLeftCol()) * columnWidth_ < viewport()->width();
}

QRect TPlanner::cellRect(int column, int lane) const {
    // In viewport coordinates, so a cell scrolled out of view gets a rectangle outside the
    // viewport.
    return QRect((column - gridLeftCol()) * columnWidth_, lane * laneHeight_ - verticalScrollBar()->value(),
                 columnWidth_, laneHeight_);
}

QRect TPlanner::cardRect(const Card& card) const {
    const QRect cell =
        cellRect(card.column, card.lane).adjusted(kCardMarginX, kCardMarginY, -kCardMarginX - 1, -kCardMarginY - 1);
    if (card.cellCount <= 1) return cell;
    const int gap = 2;
    // The gaps are taken off before the width is shared: a cell 143 wide with two cards gives (143
    // - 2) / 2 = 70 for each, and the second starts 72 to the right of the first.
    const int width = (cell.width() - gap * (card.cellCount - 1)) / card.cellCount;
    return QRect(cell.left() + card.cellIndex * (width + gap), cell.top(), width, cell.height());
}

QRect TPlanner::cardRect(int row) {
    const Card* card = cardOfRow(row);
    return card ? cardRect(*card) : QRect();
}

int TPlanner::rowAt(const QPoint& pos) {
    ensureCards();
    const int col = columnAtX(pos.x());
    const int lane = laneAtY(pos.y());
    if (col < 0 || lane < 0 || pos.x() >= viewport()->width()) return -1;
    const QRect cell = cellRect(col, lane);
    // May fall slightly below 0 or above 1 over the margins; cardAt clamps it, and the test
    // against the card's rectangle below then rejects margins and gaps.
    const double fraction =
        static_cast<double>(pos.x() - cell.left() - kCardMarginX) / std::max(1, cell.width() - 2 * kCardMarginX);
    const Card* card = cards_.cardAt(col, lane, fraction);
    return card && cardRect(*card).contains(pos) ? card->row : -1;
}

// --- painting -------------------------------------------------------------------------------

void TPlanner::paintEvent(QPaintEvent* event) {
    // The cards must be current before anything is drawn. The layers then follow from back to
    // front: day backgrounds, lines, the area beyond the grid, the drop target, the cards, and the
    // dragged card on top.
    ensureCards();
    QPainter p(viewport());
    p.fillRect(event->rect(), Qt::white);
    const int width = viewport()->width();
    const int height = viewport()->height();
    const int top = verticalScrollBar()->value();
    const int left = gridLeftCol();
    // Includes the column that is only partly visible at the right edge.
    const int lastColumn = std::min(columnCount() - 1, left + width / columnWidth_);
    const int firstLane = top / laneHeight_;
    const int lastLane = std::min(lanes_ - 1, (top + height) / laneHeight_);
    const QDate today = QDate::currentDate();

    // Day backgrounds, lane lines, day lines.
    for (int col = left; col <= lastColumn; ++col) {
        const QDate day = firstDay_.addDays(col);
        const QRect r((col - left) * columnWidth_, 0, columnWidth_, height);
        if (day == today)
            p.fillRect(r, kToday);
        else if (isWeekend(day))
            p.fillRect(r, kWeekend);
    }
    const int gridRight = std::min(width, (lastColumn - left + 1) * columnWidth_);
    p.setPen(kLaneLine);
    for (int lane = firstLane; lane <= lastLane; ++lane) {
        const int y = (lane + 1) * laneHeight_ - top - 1;
        p.drawLine(0, y, gridRight, y);
    }
    for (int col = left; col <= lastColumn; ++col) {
        const int x = (col - left + 1) * columnWidth_ - 1;
        p.setPen(firstDay_.addDays(col).dayOfWeek() == 7 ? kWeekLine : kGrid);
        p.drawLine(x, 0, x, height);
    }
    const int gridBottom = lanes_ * laneHeight_ - top;
    if (gridRight < width) p.fillRect(QRect(gridRight, 0, width - gridRight, height), kBeyond);
    if (gridBottom < height) p.fillRect(QRect(0, gridBottom, width, height - gridBottom), kBeyond);

    // Drop target.
    const Card* dragged = dragging_ ? cards_.cardOfRow(pressRow_) : nullptr;
    const int target = dragged ? columnAtX(dragPos_.x()) : -1;
    if (dragged && target >= 0 && target != dragged->column)
        p.fillRect(QRect((target - left) * columnWidth_, 0, columnWidth_ - 1, std::min(height, gridBottom)),
                   kDropTarget);

    // The cards in view, column by column, lane by lane.
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int col = left; col <= lastColumn; ++col) {
        for (int index : cards_.column(col)) {
            const Card& card = cards_.cards()[static_cast<size_t>(index)];
            // A column's cards are ordered by lane, so those above the view are skipped and the
            // first one below it ends the column.
            if (card.lane < firstLane) continue;
            if (card.lane > lastLane) break;
            paintCard(p, card, cardRect(card), card.row == selected_);
        }
    }

    // The card being dragged, where it would land.
    if (dragged && target >= 0 && target != dragged->column) {
        // Moved by whole columns only: the lane and the size stay the same, so the text layout
        // cached for the card in its own place serves here too.
        QRect r = cardRect(*dragged);
        r.moveLeft(r.left() + (target - dragged->column) * columnWidth_);
        p.setOpacity(0.75);
        paintCard(p, *dragged, r, true);
        p.setOpacity(1.0);
    }
}

void TPlanner::paintCard(QPainter& p, const Card& card, const QRect& r, bool selected) {
    const QColor fill = selected ? colors::kSelected : card.style.color;
    const QColor text = selected ? QColor(Qt::white) : card.style.textColor;
    // A factor of 100 leaves the colour unchanged, so a selected card has no visible border while
    // the others get a darker one.
    p.setPen(QPen(fill.darker(selected ? 100 : 135), 1));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    p.setPen(text);
    // The card's position in the cache is found by pointer subtraction, so `card` must be an
    // element of cards_ and never a copy.
    texts_.draw(p, static_cast<size_t>(&card - cards_.cards().data()),
                r.adjusted(kTextPadX, kTextPadY, -kTextPadX + 1, -kTextPadY + 1), card.text,
                cardFont(font(), card.style));
}

void TPlanner::paintHeader(QPainter& p, const QRect& area) const {
    p.fillRect(area, kRuler);
    const int left = gridLeftCol();
    const int width = header_->width();
    // The header is as wide as the viewport and starts at the same x, so the same formulas keep
    // the captions over their columns.
    const int lastColumn = std::min(columnCount() - 1, left + width / columnWidth_);
    const QDate today = QDate::currentDate();
    QFont bold(font());
    bold.setBold(true);
    const QFontMetrics fm(font());
    const int lineHeight = fm.lineSpacing();
    for (int col = left; col <= lastColumn; ++col) {
        const QDate day = firstDay_.addDays(col);
        const QRect r((col - left) * columnWidth_, 0, columnWidth_, headerHeight_);
        if (day == today)
            p.fillRect(r, kRulerToday);
        else if (isWeekend(day))
            p.fillRect(r, kRulerWeekend);
        p.setPen(kRulerText);
        p.setFont(bold);
        p.drawText(QRect(r.left(), 4, r.width(), lineHeight), Qt::AlignCenter, dayName(day));
        p.setFont(font());
        p.drawText(QRect(r.left(), 4 + lineHeight, r.width(), lineHeight), Qt::AlignCenter,
                   day.toString(QStringLiteral("dd/MM/yyyy")));
        p.setPen(day.dayOfWeek() == 7 ? kWeekLine : kGrid);
        p.drawLine(r.right(), 0, r.right(), headerHeight_);
    }
    p.setPen(kWeekLine);
    p.drawLine(0, headerHeight_ - 1, width, headerHeight_ - 1);
}

void TPlanner::paintGutter(QPainter& p, const QRect& area) const {
    p.fillRect(area, kRuler);
    const int top = verticalScrollBar()->value();
    const int height = gutter_->height() - headerHeight_;
    const int firstLane = top / laneHeight_;
    const int lastLane = std::min(lanes_ - 1, (top + height) / laneHeight_);
    // Keeps a lane that is partly scrolled out at the top from being drawn over the corner.
    p.setClipRect(QRect(0, headerHeight_, gutterWidth_, height));
    p.setFont(font());
    for (int lane = firstLane; lane <= lastLane; ++lane) {
        const QRect r(0, headerHeight_ + lane * laneHeight_ - top, gutterWidth_ - 1, laneHeight_);
        p.setPen(kRulerText);
        // Lanes count from 0 in the data and from 1 on screen.
        p.drawText(r, Qt::AlignCenter, QString::number(lane + 1));
        p.setPen(kGrid);
        p.drawLine(0, r.bottom(), gutterWidth_, r.bottom());
    }
    p.setClipping(false);
    p.setPen(kWeekLine);
    p.drawLine(gutterWidth_ - 1, 0, gutterWidth_ - 1, gutter_->height());
    p.drawLine(0, headerHeight_ - 1, gutterWidth_, headerHeight_ - 1);
}

void TPlanner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // The rulers are not part of the scroll area's own layout, so they have to follow each new
    // viewport size by hand.
    layoutRulers();
    updateScrollBars();
}

// The horizontal value counts columns, not pixels, so the contents cannot simply be shifted by the
// given distance; the rulers also have to be drawn at the new position.
void TPlanner::scrollContentsBy(int, int) { repaintAll(); }

void TPlanner::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // Throws away the laid-out texts, since the cache compares box sizes only and would go on
        // using layouts made for the old font.
        texts_.resize(cards_.cards().size());
        updateMetrics();
        repaintAll();
    }
}

// --- mouse ----------------------------------------------------------------------------------

int TPlanner::selectAt(const QPoint& pos) {
    // Returns the row only if the dataset now stands on it and it still has a card. The dataset
    // moves before the selection does, so the two do not drift apart when the move is refused.
    const int row = rowAt(pos);
    if (row < 0) return -1;
    db::DataSet* ds = dataSet();
    if (ds && ds->recNo() != row) {
        // The screen's current order follows the card; a refusal (a pending record that does
        // not pass its checks) leaves the selection with the dataset.
        if (!fw::runGuarded([&] { ds->moveTo(row); }) || ds->recNo() != row) return -1;
    }
    if (!active_ || !cardOfRow(row)) return -1;  // the move read the list again without this card
    setSelected(row);
    return row;
}

void TPlanner::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    endDrag();
    const int row = selectAt(event->position().toPoint());
    db::DataSet* ds = dataSet();
    // endDrag has already set pressRow_ to -1, so a card that may not be moved is still selected,
    // but no drag can start from it.
    if (row >= 0 && canMove && ds && !canMove(*ds, row)) return;
    pressRow_ = row;
    pressPos_ = event->position().toPoint();
}

void TPlanner::mouseMoveEvent(QMouseEvent* event) {
    if (pressRow_ < 0 || !(event->buttons() & Qt::LeftButton)) return;
    const QPoint pos = event->position().toPoint();
    if (!dragging_) {
        // Small movements during a click do not count as a drag; the distance is the platform's
        // own setting.
        if ((pos - pressPos_).manhattanLength() < QApplication::startDragDistance()) return;
        dragging_ = true;
        viewport()->setCursor(Qt::ClosedHandCursor);
        autoScroll_->start();
    }
    dragPos_ = pos;
    viewport()->update();
}

void TPlanner::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const bool dropped = dragging_;
    // Everything needed from the drag is read before endDrag clears it.
    const int row = pressRow_;
    const Card* card = dropped ? cardOfRow(row) : nullptr;
    const int from = card ? card->column : -1;
    const QPoint pos = event->position().toPoint();
    const int to = pos.x() < viewport()->width() ? columnAtX(pos.x()) : -1;
    endDrag();
    // Only the column matters: a drop on another lane of the same day, or outside the grid, does
    // nothing.
    if (!card || to < 0 || to == from) return;
    // Sent last, since a receiver may change the list. In a grid starting on 29 April 2024, a drop
    // on column 10 reports 9 May at midnight.
    emit itemMoved(row, db::wallClock(dateOfColumn(to), QTime(0, 0)));
}

void TPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    endDrag();
    // The second press of a double click comes as this event alone: it selects as a press does.
    const int row = selectAt(event->position().toPoint());
    if (row >= 0) emit itemDblClick(row);
}

// Also called when nothing is being dragged, to forget a pressed card. Without the reset of
// pressRow_, later mouse moves could start a drag with an outdated row.
void TPlanner::endDrag() {
    if (dragging_) {
        viewport()->unsetCursor();
        viewport()->update();
    }
    autoScroll_->stop();
    dragging_ = false;
    pressRow_ = -1;
}

// While a card is dragged near an edge the planner scrolls, so any day can be reached.
void TPlanner::autoScroll() {
    if (!dragging_) return;
    const int edge = 24;
    const QRect vp = viewport()->rect();
    // dragPos_ is in viewport coordinates and stays valid while the grid moves beneath a mouse
    // held still, so each tick of the timer scrolls one step further.
    if (dragPos_.x() < edge)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (dragPos_.x() > vp.width() - edge)
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    if (dragPos_.y() < edge)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (dragPos_.y() > vp.height() - edge)
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

bool TPlanner::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        // Off the cards rowAt gives -1, for which there is no card. The tip shows the whole text,
        // including what the card itself had to shorten, and its rectangle makes it vanish once
        // the mouse leaves the card.
        const Card* card = cardOfRow(rowAt(help->pos()));
        if (card && !dragging_) {
            QToolTip::showText(
                help->globalPos(),
                dateOfColumn(card->column).toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('\n') + card->text,
                viewport(), cardRect(*card));
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void bindOrderList(TPlanner& planner, fw::DataSource* orders) {
    planner.setFields(QStringLiteral("ID_TABELA_PCP"), QStringLiteral("DATA_PROGRAMACAO"),
                      QStringLiteral("CAMPO_RESOURCE"), QStringLiteral("NUMERO_DESCRICAO_OP"));
    planner.setWeeks(12);
    // Orders whose lane number is 100 or more get no card.
    planner.setLanes(100);
    planner.FieldsToItem = orderCardStyle;
    planner.setDataSource(orders);
}

}  // namespace planner
