#pragma once
// A statement kept as lines, the way the screens edit their queries.
//
// Filterable queries carry two marker lines; the filter dialog replaces what follows
// "/* Clausula WHERE */" and a title click replaces what follows "/* Clausula ORDER BY */".
// The helpers below do those rewrites so every screen cuts the text the same way.

#include <QString>
#include <QStringList>

namespace db {

inline QString whereMarker() { return QStringLiteral("/* Clausula WHERE */"); }
inline QString orderByMarker() { return QStringLiteral("/* Clausula ORDER BY */"); }

class SqlText {
public:
    SqlText() = default;
    SqlText(const QString& text) { setText(text); }                  // NOLINT: a statement is naturally written as text
    SqlText(const char* text) { setText(QString::fromUtf8(text)); }  // NOLINT

    // Lines are split on '\n' (a trailing '\r' is dropped) and joined with '\n'.
    void setText(const QString& text);
    QString text() const { return lines_.join(QLatin1Char('\n')); }
    QByteArray utf8() const { return text().toUtf8(); }

    QStringList& lines() { return lines_; }
    const QStringList& lines() const { return lines_; }
    void add(const QString& line) { lines_.append(line); }
    void clear() { lines_.clear(); }
    bool isEmpty() const { return lines_.isEmpty(); }
    int lineCount() const { return static_cast<int>(lines_.size()); }

    // Index of the last line containing the text (case-sensitive), or -1.
    int lastLineContaining(const QString& needle) const;
    // True when the whole text contains the needle.
    bool contains(const QString& needle) const { return text().contains(needle); }
    // Removes the lines from index to the end and returns them.
    QStringList takeFrom(int index);

    // Which marker decides whether a missing WHERE marker line is added by setOrderBy.
    enum class WhereMarkerRule {
        AddWhenTextLacksIt,      // browse screens: when the text has no WHERE marker
        AddWhenNoOrderByMarker,  // record editors: when no ORDER BY marker line was found
    };
    // Title click: drops the last ORDER BY marker line and everything after it (unless it is
    // the first line, which is never cut), adds the WHERE marker by the rule, then the ORDER BY
    // marker line and `orderByLine` ("ORDER BY \"campo\" ASC"). Quote Field::name(), the name as
    // the server reports it: PostgreSQL folds unquoted names to lower case, Oracle to upper.
    void setOrderBy(const QString& orderByLine, WhereMarkerRule rule = WhereMarkerRule::AddWhenTextLacksIt);

    // Filter: keeps the ORDER BY part (from the last ORDER BY marker line, when that line is not
    // the first), drops the last WHERE marker line and everything after it (unless it is the
    // first line), appends `conditionLines` (which begin with the WHERE marker when there are
    // conditions) and puts the ORDER BY part back after them.
    void replaceWhere(const QStringList& conditionLines);

    bool operator==(const SqlText& o) const { return lines_ == o.lines_; }

private:
    QStringList lines_;
};

}  // namespace db
