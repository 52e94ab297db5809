#pragma once
// The planner's cards, built once from the whole order list and kept until the list changes.
//
// Each card knows its dataset row, day column, lane, text and look. Cards are indexed by
// column and, within a column, ordered by lane, so painting a screenful and finding the card
// under the mouse look at that screenful only, however many orders the list holds. Cards that
// share a day and a lane (the lanes are numbered by the query; an order just moved keeps its
// old lane until the list is read again) split that cell side by side.

#include <QDate>
#include <QString>
#include <functional>
#include <span>
#include <vector>

#include "CardStyle.h"

namespace db {
class DataSet;
}

namespace planner {

struct Card {
    int row = -1;
    int column = -1;
    int lane = 0;
    int cellIndex = 0;  // position among the cards of the same cell
    int cellCount = 1;  // cards in the cell
    QString text;       // lines separated by '\n'
    CardStyle style;
};

struct CardSource {
    QString start;  // the day of the card (date or date-time)
    QString lane;   // 0-based lane
    QString text;
    std::function<void(const db::DataSet&, int row, CardStyle&)> styler;
};

class CardCache {
public:
    void clear();
    // Cards for every row of `ds` whose day lies in the `columns` days from `firstDay` and whose
    // lane is below `lanes`.
    void build(const db::DataSet& ds, const CardSource& source, const QDate& firstDay, int columns, int lanes);

    const std::vector<Card>& cards() const { return cards_; }
    // The card of a dataset row, nullptr when the row has none.
    const Card* cardOfRow(int row) const;
    // Indexes into cards() of one column's cards, by lane.
    std::span<const int> column(int column) const;
    // The card of column `column` and lane `lane`, `fraction` (0..1) across the cell.
    const Card* cardAt(int column, int lane, double fraction) const;

private:
    std::vector<Card> cards_;
    std::vector<int> byColumn_;     // card indexes sorted by (column, lane, row)
    std::vector<int> columnStart_;  // column c's cards are byColumn_[columnStart_[c] .. columnStart_[c + 1])
    std::vector<int> cardOfRow_;    // -1: no card
};

}  // namespace planner
