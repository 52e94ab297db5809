#pragma once
// A card's text inside its box: its own line breaks kept, long lines wrapped at word
// boundaries, and what does not fit ended with "…" on the last whole line, never a line cut
// in half.

#include <QFont>
#include <QSize>
#include <QStaticText>
#include <QString>

class QPainter;

namespace planner {

// The lines that fit in a box of `size`, joined by '\n'.
QString fitCardText(const QString& text, const QFont& font, const QSize& size);

// A card's text laid out once for its box and drawn as often as the planner repaints.
class CardTextCache {
public:
    void clear() { laid_.clear(); }
    void resize(size_t cards) { laid_.assign(cards, {}); }
    void draw(QPainter& p, size_t card, const QRect& box, const QString& text, const QFont& font);

private:
    struct Laid {
        QSize size;
        QStaticText text;
    };
    std::vector<Laid> laid_;
};

}  // namespace planner
