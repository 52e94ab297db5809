/*
 * Paints a horizontal header at double height, with the column titles in the lower half and the
 * band captions in the upper half. The base class draws the sections first, each pushed down by
 * paintSection, and paintEvent then draws the bands over the upper half. Both work from one stored
 * band list, which the setters change before asking for a repaint.
 */
#include "BandedHeader.h"

#include <QPainter>
#include <QStyleOptionHeader>

namespace scheduling {

BandedHeader::BandedHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setSectionsClickable(false);
    setHighlightSections(false);
    setDefaultAlignment(Qt::AlignCenter);
}

void BandedHeader::setBands(QList<Band> bands) {
    bands_ = std::move(bands);
    updateGeometries();
    viewport()->update();
}

QString BandedHeader::bandOf(int column) const {
    // The first band that lists the column wins when two bands share it.
    for (const Band& b : bands_)
        if (b.columns.contains(column)) return b.caption;
    return {};
}

void BandedHeader::setBandCaption(int band, const QString& caption) {
    // An index outside the list is ignored.
    if (band < 0 || band >= bands_.size()) return;
    bands_[band].caption = caption;
    viewport()->update();
}

QSize BandedHeader::sizeHint() const {
    QSize s = QHeaderView::sizeHint();
    s.setHeight(s.height() * 2);
    return s;
}

void BandedHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The column's title takes the lower row; the band row is painted over the whole header.
    QRect lower = rect;
    // This split has to match the half height used in paintEvent, or titles and bands would
    // overlap.
    lower.setTop(rect.top() + rect.height() / 2);
    QHeaderView::paintSection(painter, lower, logicalIndex);
}

void BandedHeader::paintEvent(QPaintEvent* event) {
    QHeaderView::paintEvent(event);
    QPainter painter(viewport());
    const int height = viewport()->height() / 2;
    for (const Band& band : bands_) {
        int left = -1, right = -1;
        for (int column : band.columns) {
            if (isSectionHidden(column) || column >= count()) continue;
            const int x = sectionViewportPosition(column);
            const int w = sectionSize(column);
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x + w);
        }
        if (left < 0) continue;
        QStyleOptionHeader option;
        initStyleOption(&option);
        // Sections at 100 (50 wide) and 150 (80 wide) give a band from 100, 130 wide.
        option.rect = QRect(left, 0, right - left, height);
        option.text = band.caption;
        option.textAlignment = Qt::AlignCenter;
        option.section = 0;
        option.position = QStyleOptionHeader::Middle;
        style()->drawControl(QStyle::CE_Header, &option, &painter, this);
    }
}

}  // namespace scheduling
