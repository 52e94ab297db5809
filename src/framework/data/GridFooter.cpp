/*
 * Paints a strip of totals whose cells follow the grid's columns by asking the grid's header for
 * each section's place at paint time, so no column geometry is stored here. Signals from the
 * proxy, the header and the horizontal scroll bar, and events filtered from the grid, do no more
 * than ask for a repaint. paintEvent then walks the sections and pairs textOf with cellRect. Grid
 * and proxy are held by QPointer, so the strip can outlive either and then draws no cells.
 */
#include "GridFooter.h"

#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOption>
#include <QTableView>
#include <QTreeView>

#include "GroupingProxy.h"

namespace fw {

GridFooter::GridFooter(QAbstractItemView* grid, GroupingProxy* proxy, QWidget* parent)
    : QWidget(parent), grid_(grid), proxy_(proxy) {
    setObjectName(grid->objectName() + QStringLiteral("Footer"));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // update() only queues a paint, so a burst of header signals ends in one repaint.
    auto repaint = [this] { update(); };
    connect(proxy, &GroupingProxy::footerChanged, this, repaint);
    connect(proxy, &QAbstractItemModel::modelReset, this, repaint);
    if (QHeaderView* h = header()) {
        connect(h, &QHeaderView::sectionResized, this, repaint);
        connect(h, &QHeaderView::sectionMoved, this, repaint);
        connect(h, &QHeaderView::sectionCountChanged, this, repaint);
        connect(h, &QHeaderView::geometriesChanged, this, repaint);
    }
    connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, this, repaint);
    // Hiding a column and the vertical scroll bar coming or going move the columns too.
    grid->viewport()->installEventFilter(this);
    grid->installEventFilter(this);
}

// Null for any other kind of view and for a destroyed grid, since qobject_cast passes null
// through; callers must test the result.
QHeaderView* GridFooter::header() const {
    if (auto* t = qobject_cast<QTableView*>(grid_.data())) return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(grid_.data())) return t->header();
    return nullptr;
}

QString GridFooter::textOf(int column) const { return proxy_ ? proxy_->footerText(column) : QString(); }

QRect GridFooter::cellRect(int column) const {
    QHeaderView* h = header();
    if (!h || !grid_ || column < 0 || column >= h->count() || h->isSectionHidden(column)) return {};
    // The grid's viewport in the footer's coordinates: the columns scroll inside it.
    QWidget* viewport = grid_->viewport();
    // Section positions count from the viewport's left edge, not the footer's. With the viewport
    // at x 20, a section at -30 and 100 wide covers -10 to 89 here, and the clipping below leaves
    // 20 to 89.
    const int left = mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0))).x();
    const QRect cell(left + h->sectionViewportPosition(column), 0, h->sectionSize(column), height());
    return cell.intersected(QRect(left, 0, viewport->width(), height()));
}

QSize GridFooter::sizeHint() const { return {100, fontMetrics().height() + 8}; }

void GridFooter::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    painter.fillRect(rect(), option.palette.window().color().darker(106));
    painter.setPen(option.palette.mid().color());
    painter.drawLine(rect().topLeft(), rect().topRight());
    QHeaderView* h = header();
    if (!h || !proxy_) return;
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    for (int c = 0; c < h->count(); ++c) {
        const QString text = textOf(c);
        const QRect cell = cellRect(c);
        if (text.isEmpty() || cell.isEmpty()) continue;
        painter.setPen(option.palette.mid().color());
        painter.drawRect(cell.adjusted(1, 2, -2, -2));
        painter.setPen(option.palette.windowText().color());
        const QRect inner = cell.adjusted(4, 0, -5, 0);
        // Cutting on the left keeps the last digits lined up, and the ellipsis shows that the
        // number is incomplete.
        painter.drawText(inner, Qt::AlignRight | Qt::AlignVCenter,
                         painter.fontMetrics().elidedText(text, Qt::ElideLeft, inner.width()));
    }
}

bool GridFooter::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::LayoutRequest)
        update();
    // False lets the event go on to the grid, which still has to handle its own resize.
    return false;
}

}  // namespace fw
