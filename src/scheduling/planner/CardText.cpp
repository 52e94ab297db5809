#include "CardText.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <vector>

namespace planner {

void drawCardText(QPainter& p, const QRect& box, const QString& text, const QFont& font) {
    const QFontMetrics fm(font);
    const int lineSpacing = std::max(1, fm.lineSpacing());
    const int room = std::max(0, (box.height() - fm.height()) / lineSpacing + 1);
    if (room == 0 || box.width() <= 0) return;

    // The visual lines: (paragraph, first character, length).
    struct Line {
        qsizetype paragraph, start, length;
    };
    const QStringList paragraphs = text.split(QLatin1Char('\n'));
    std::vector<Line> lines;
    for (qsizetype i = 0; i < paragraphs.size() && static_cast<int>(lines.size()) <= room; ++i) {
        if (paragraphs[i].isEmpty()) {
            lines.push_back({i, 0, 0});
            continue;
        }
        QTextLayout layout(paragraphs[i], font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(box.width());
            lines.push_back({i, line.textStart(), line.textLength()});
            if (static_cast<int>(lines.size()) > room) break;
        }
        layout.endLayout();
    }

    p.setFont(font);
    const bool cut = static_cast<int>(lines.size()) > room;
    const int shown = std::min(room, static_cast<int>(lines.size()));
    int baseline = box.top() + fm.ascent();
    for (int i = 0; i < shown; ++i, baseline += lineSpacing) {
        const Line& l = lines[static_cast<size_t>(i)];
        QString s = paragraphs[l.paragraph].mid(l.start, l.length);
        if (cut && i == shown - 1) {
            // The rest of this paragraph, shortened to the box with an ellipsis.
            s = fm.elidedText(paragraphs[l.paragraph].mid(l.start).trimmed() + QChar(0x2026), Qt::ElideRight,
                              box.width());
        } else {
            while (s.endsWith(QLatin1Char(' '))) s.chop(1);
        }
        p.drawText(QPoint(box.left(), baseline), s);
    }
}

}  // namespace planner
