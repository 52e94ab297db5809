/*
 * Turns dataset rows into cards and indexes them for painting and hit testing. build reads the
 * rows once, drops those without a place in the grid, sorts indexes by column and lane, and then
 * numbers the cards that share a cell. The lookups only read these tables, so what they return
 * refers to the last build and is gone after the next build or clear.
 */
#include "CardCache.h"

#include <algorithm>

#include "db/DataSet.h"

namespace planner {
namespace {

// Date-times lose their time of day; a null value gives an invalid date, which makes build skip
// the row.
QDate dayOf(const QVariant& v) {
    if (!v.isValid() || v.isNull()) return {};
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

}  // namespace

void CardCache::clear() {
    cards_.clear();
    byColumn_.clear();
    columnStart_.clear();
    cardOfRow_.clear();
}

void CardCache::build(const db::DataSet& ds, const CardSource& source, const QDate& firstDay, int columns, int lanes) {
    clear();
    const int rows = ds.isActive() ? ds.recordCount() : 0;
    // Both tables get their full size before the early return, so column() and cardOfRow() answer
    // "nothing" for an empty list instead of reading past the end.
    cardOfRow_.assign(static_cast<size_t>(rows), -1);
    columnStart_.assign(static_cast<size_t>(std::max(columns, 0)) + 1, 0);
    const int startField = ds.fieldIndex(source.start);
    if (rows == 0 || startField < 0 || !firstDay.isValid()) return;
    const int laneField = ds.fieldIndex(source.lane);
    const int textField = ds.fieldIndex(source.text);
    const qint64 base = firstDay.toJulianDay();

    cards_.reserve(static_cast<size_t>(rows));
    for (int row = 0; row < rows; ++row) {
        const QDate day = dayOf(ds.valueAt(row, startField));
        if (!day.isValid()) continue;
        const qint64 column = day.toJulianDay() - base;
        if (column < 0 || column >= columns) continue;
        const int lane = laneField < 0 ? 0 : ds.valueAt(row, laneField).toInt();
        if (lane < 0 || lane >= lanes) continue;
        Card card;
        card.row = row;
        card.column = static_cast<int>(column);
        card.lane = lane;
        if (textField >= 0) {
            card.text = ds.valueAt(row, textField).toString();
            card.text.remove(QLatin1Char('\r'));
        }
        if (source.styler) source.styler(ds, row, card.style);
        // Taken before the push, the current size is the index the card is about to get.
        cardOfRow_[static_cast<size_t>(row)] = static_cast<int>(cards_.size());
        cards_.push_back(std::move(card));
    }

    byColumn_.resize(cards_.size());
    for (size_t i = 0; i < cards_.size(); ++i) byColumn_[i] = static_cast<int>(i);
    std::sort(byColumn_.begin(), byColumn_.end(), [this](int a, int b) {
        const Card& x = cards_[static_cast<size_t>(a)];
        const Card& y = cards_[static_cast<size_t>(b)];
        if (x.column != y.column) return x.column < y.column;
        if (x.lane != y.lane) return x.lane < y.lane;
        return x.row < y.row;
    });
    // Counts each column's cards one slot ahead, then sums them into start positions. With three
    // columns and cards in columns 0, 0 and 2, the counts 0, 2, 0, 1 become 0, 2, 2, 3, so column
    // 1 is the empty range from 2 to 2.
    for (const Card& c : cards_) ++columnStart_[static_cast<size_t>(c.column) + 1];
    for (size_t c = 1; c < columnStart_.size(); ++c) columnStart_[c] += columnStart_[c - 1];

    // Cards sharing a cell: number them across it.
    for (size_t i = 0; i < byColumn_.size();) {
        size_t j = i + 1;
        const Card& first = cards_[static_cast<size_t>(byColumn_[i])];
        while (j < byColumn_.size() && cards_[static_cast<size_t>(byColumn_[j])].column == first.column &&
               cards_[static_cast<size_t>(byColumn_[j])].lane == first.lane)
            ++j;
        for (size_t k = i; k < j; ++k) {
            Card& c = cards_[static_cast<size_t>(byColumn_[k])];
            c.cellIndex = static_cast<int>(k - i);
            c.cellCount = static_cast<int>(j - i);
        }
        i = j;
    }
}

const Card* CardCache::cardOfRow(int row) const {
    if (row < 0 || row >= static_cast<int>(cardOfRow_.size())) return nullptr;
    const int i = cardOfRow_[static_cast<size_t>(row)];
    return i < 0 ? nullptr : &cards_[static_cast<size_t>(i)];
}

std::span<const int> CardCache::column(int column) const {
    if (column < 0 || column + 1 >= static_cast<int>(columnStart_.size())) return {};
    const auto begin = static_cast<size_t>(columnStart_[static_cast<size_t>(column)]);
    const auto end = static_cast<size_t>(columnStart_[static_cast<size_t>(column) + 1]);
    return std::span<const int>(byColumn_).subspan(begin, end - begin);
}

const Card* CardCache::cardAt(int columnIndex, int lane, double fraction) const {
    const auto cards = column(columnIndex);
    const auto it = std::lower_bound(cards.begin(), cards.end(), lane,
                                     [this](int i, int l) { return cards_[static_cast<size_t>(i)].lane < l; });
    if (it == cards.end()) return nullptr;
    const Card& first = cards_[static_cast<size_t>(*it)];
    if (first.lane != lane) return nullptr;
    // Picks the card by its share of the cell: with three cards, 0.5 gives 1.5 and so index 1. The
    // clamp keeps 1.0, which gives 3, on the last card.
    const int cellIndex = std::clamp(static_cast<int>(fraction * first.cellCount), 0, first.cellCount - 1);
    return &cards_[static_cast<size_t>(*(it + cellIndex))];
}

}  // namespace planner
