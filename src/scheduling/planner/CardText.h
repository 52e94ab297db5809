#pragma once
// A card's text inside its box: its own line breaks kept, long lines wrapped at word
// boundaries, and what does not fit ended with "…" on the last whole line, never a line cut
// in half.

#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace planner {

void drawCardText(QPainter& p, const QRect& box, const QString& text, const QFont& font);

}  // namespace planner
