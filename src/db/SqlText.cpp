/*
 * Splits a statement into lines and rewrites its tail at the marker lines, with takeFrom doing the
 * cutting for both setOrderBy and replaceWhere.
 */
#include "SqlText.h"

namespace db {

void SqlText::setText(const QString& text) {
    lines_ = text.split(QLatin1Char('\n'));
    for (QString& l : lines_)
        if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
    // A text that ends with a line break has no extra empty line, as with a memo's lines.
    if (lines_.size() > 1 && lines_.last().isEmpty()) lines_.removeLast();
    // Splitting an empty text yields one empty line; removing it makes isEmpty true.
    if (lines_.size() == 1 && lines_.first().isEmpty()) lines_.clear();
}

int SqlText::lastLineContaining(const QString& needle) const {
    for (int i = lineCount() - 1; i >= 0; --i)
        if (lines_[i].contains(needle)) return i;
    return -1;
}

QStringList SqlText::takeFrom(int index) {
    if (index < 0 || index >= lineCount()) return {};
    QStringList tail = lines_.mid(index);
    lines_.erase(lines_.begin() + index, lines_.end());
    return tail;
}

void SqlText::setOrderBy(const QString& orderByLine, WhereMarkerRule rule) {
    // Checked before the cut, so a WHERE marker inside the removed part still counts as present.
    const bool hasWhere = contains(whereMarker());
    const int o = lastLineContaining(orderByMarker());
    if (o > 0) takeFrom(o);
    const bool addWhere = rule == WhereMarkerRule::AddWhenTextLacksIt ? !hasWhere : o < 0;
    if (addWhere) add(whereMarker());
    add(orderByMarker());
    add(orderByLine);
}

void SqlText::replaceWhere(const QStringList& conditionLines) {
    // Both positions are taken before cutting. If WHERE came after ORDER BY, w is then past the
    // end and takeFrom removes nothing.
    const int w = lastLineContaining(whereMarker());
    const int o = lastLineContaining(orderByMarker());
    QStringList orderPart;
    if (o > 0) orderPart = takeFrom(o);
    if (w > 0) takeFrom(w);
    lines_.append(conditionLines);
    lines_.append(orderPart);
}

}  // namespace db
