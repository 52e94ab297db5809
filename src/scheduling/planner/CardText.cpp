/*
 * Fits a card's text into its box and keeps the result for repainting. fitCardText breaks the text
 * into visual lines and ends with an ellipsis when some are left over; CardTextCache runs it again
 * only when a card's box changes size.
 */
#include "CardText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace planner {

QString fitCardText(const QString& text, const QFont& font, const QSize& size) {
    const QFontMetrics fm(font);
    const int lineSpacing = std::max(1, fm.lineSpacing());
    // The last line needs only its height, not the spacing after it: a box of 40 with height 12
    // and spacing 14 has room for 28 / 14 + 1 = 3 lines.
    const int room = std::max(0, (size.height() - fm.height()) / lineSpacing + 1);
    if (room == 0 || size.width() <= 0) return {};

    // The visual lines: (paragraph, first character, length).
    struct Line {
        qsizetype paragraph, start, length;
    };
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    std::vector<Line> lines;
    // Stops at one line more than fits, which is enough to know that the text is cut.
    for (qsizetype i = 0; i < paragraphs.size() && static_cast<int>(lines.size()) <= room; ++i) {
        // Most lines of a card fit as they are; only those that do not need a layout.
        if (paragraphs[i].isEmpty() || fm.horizontalAdvance(paragraphs[i]) <= size.width()) {
            lines.push_back({i, 0, paragraphs[i].size()});
            continue;
        }
        QTextLayout layout(paragraphs[i], font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(size.width());
            lines.push_back({i, line.textStart(), line.textLength()});
            if (static_cast<int>(lines.size()) > room) break;
        }
        layout.endLayout();
    }

    const bool cut = static_cast<int>(lines.size()) > room;
    const int shown = std::min(room, static_cast<int>(lines.size()));
    QStringList out;
    for (int i = 0; i < shown; ++i) {
        const Line& l = lines[static_cast<size_t>(i)];
        QString s = paragraphs[l.paragraph].mid(l.start, l.length);
        if (cut && i == shown - 1) {
            // The rest of this paragraph, shortened to the box with an ellipsis.
            s = fm.elidedText(paragraphs[l.paragraph].mid(l.start).trimmed() + QChar(0x2026), Qt::ElideRight,
                              size.width());
        } else {
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        }
        out << s;
    }
    return out.join(QLatin1Char('\n'));
}

// Only the box size is compared, not the text or the font, so the owner must reset the entries
// when either changes. A new entry holds an invalid size and is therefore laid out on its first
// draw. The colour comes from the painter's pen, so selecting a card needs no new layout.
void CardTextCache::draw(QPainter& p, size_t card, const QRect& box, const QString& text, const QFont& font) {
    if (card >= laid_.size()) laid_.resize(card + 1);
    Laid& laid = laid_[card];
    if (laid.size != box.size()) {
        laid.size = box.size();
        // A static text breaks lines only at line separators.
        laid.text = QStaticText(fitCardText(text, font, box.size()).replace(QLatin1Char('\n'), QChar::LineSeparator));
        laid.text.setTextFormat(Qt::PlainText);
        laid.text.prepare(QTransform(), font);
    }
    p.setFont(font);
    p.drawStaticText(box.topLeft(), laid.text);
}

}  // namespace planner
