#pragma once
// How a planner card looks, and the colours the scheduling screen gives an order's card.

#include <QColor>

namespace db {
class DataSet;
}

namespace planner {

// A card's look. A card nobody styles is light yellow with black regular text.
struct CardStyle {
    QColor color = QColor(0xFF, 0xFF, 0x80);
    QColor textColor = QColor(Qt::black);
    int fontSize = 7;
    bool bold = false;
};

namespace colors {
inline const QColor kUnprocessed{0xFF, 0xFF, 0x80};  // light yellow: items' gross requirement not processed
inline const QColor kProcessed{0xCF, 0xFB, 0xC8};    // light green
inline const QColor kMotherText{0xFF, 0x8F, 0x20};   // orange
inline const QColor kNotReleasedText{0x80, 0x80, 0x80};
inline const QColor kClosedText{0x00, 0x80, 0x00};
inline const QColor kActiveText{0x00, 0x00, 0xFF};
inline const QColor kEndedText{0x00, 0x00, 0x00};
inline const QColor kPausedText{0xFF, 0x00, 0x00};
inline const QColor kSelected{0x00, 0x00, 0x80};  // navy, with white text
}  // namespace colors

// The order list's rule: a planner reads an order's state from its card. Mother rows have
// orange text; orders not yet released grey text; released orders a yellow card until their
// items' gross requirement is processed and a green one afterwards, with the text green once
// the order is closed, else blue (active), black (ended) or red (paused). `style` comes in
// with the planner's defaults; what no rule decides keeps them.
void orderCardStyle(const db::DataSet& ds, int row, CardStyle& style);

}  // namespace planner
