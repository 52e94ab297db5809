/*
 * Turns a QTreeView into a grouped grid. showGrouped installs the proxy and the delegate, then
 * runs a pass that spans and expands the groups, and repeats it after each reset of the model
 * because the view forgets both then. Painting a spanned row goes through the delegate, which
 * takes the other columns' texts from the model and their places from the header. gridTree only
 * creates and sets up a view, and neither function calls the other.
 */
#include "GroupedTree.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "GroupingProxy.h"

namespace fw {
namespace {

// Group rows span the first column (Qt then asks only that cell to paint): the delegate
// draws the whole strip, placing each summary under its column.
class GroupRowDelegate : public QStyledItemDelegate {
public:
    GroupRowDelegate(QTreeView* view, GroupingProxy* proxy) : QStyledItemDelegate(view), view_(view), proxy_(proxy) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (!proxy_ || !view_ || !proxy_->isGroupRow(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem o(option);
        initStyleOption(&o, index);
        const QString caption = o.text;
        // With the text removed, the style paints just the background and selection; the caption
        // is drawn later, in bold and cut to the room left.
        o.text.clear();
        QStyle* style = view_->style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view_);

        const QHeaderView* header = view_->header();
        const int margin = 4;
        int captionRight = o.rect.right() - margin;
        QList<std::pair<QRect, QString>> summaries;
        for (int c = 0; c < proxy_->columnCount(); ++c) {
            if (c == index.column() || header->isSectionHidden(c)) continue;
            const QString text = index.siblingAtColumn(c).data().toString();
            if (text.isEmpty()) continue;
            const QRect cell(header->sectionViewportPosition(c) + margin, o.rect.top(),
                             header->sectionSize(c) - 2 * margin, o.rect.height());
            summaries.push_back({cell, text});
            // The caption stops short of the nearest summary to its right. A column at 200 gives a
            // cell starting at 204, so the caption ends at 196. A summary column moved to the left
            // of the strip's start does not shorten it.
            if (cell.left() > o.rect.left()) captionRight = std::min(captionRight, cell.left() - 2 * margin);
        }
        painter->save();
        const bool selected = o.state & QStyle::State_Selected;
        painter->setPen(o.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        QFont bold = o.font;
        bold.setBold(true);
        painter->setFont(bold);
        const QRect captionRect(o.rect.left() + margin, o.rect.top(), captionRight - o.rect.left() - margin,
                                o.rect.height());
        painter->drawText(captionRect, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(caption, Qt::ElideRight, captionRect.width()));
        for (const auto& [cell, text] : summaries)
            painter->drawText(cell, Qt::AlignRight | Qt::AlignVCenter,
                              painter->fontMetrics().elidedText(text, Qt::ElideLeft, cell.width()));
        painter->restore();
    }

private:
    QPointer<QTreeView> view_;
    QPointer<GroupingProxy> proxy_;
};

// Goes down level by level, since a span is set per row and parent. The first record row ends the
// pass over its siblings, so long record lists are not walked.
void spanGroups(QTreeView* view, GroupingProxy* proxy, const QModelIndex& parent) {
    for (int r = 0; r < proxy->rowCount(parent); ++r) {
        const QModelIndex i = proxy->index(r, 0, parent);
        if (!proxy->isGroupRow(i)) return;  // a group holds groups or records, never both
        view->setFirstColumnSpanned(r, parent, true);
        spanGroups(view, proxy, i);
    }
}

}  // namespace

void showGrouped(QTreeView* view, GroupingProxy* proxy) {
    view->setModel(proxy);
    // A view does not own its delegate; passing the view as parent is what frees it.
    view->setItemDelegate(new GroupRowDelegate(view, proxy));
    view->setUniformRowHeights(true);
    // After the view's own handling of the reset (it connected first).
    auto lay = [view, proxy] {
        spanGroups(view, proxy, {});
        view->expandAll();
    };
    // With the view as context, the connection ends when the view is destroyed, so the captured
    // pointer is not used after that.
    QObject::connect(proxy, &QAbstractItemModel::modelReset, view, lay);
    lay();
}

QTreeView* gridTree(QWidget* parent, const QString& objectName) {
    auto* tree = new QTreeView(parent);
    tree->setObjectName(objectName);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setAlternatingRowColors(true);
    tree->setUniformRowHeights(true);
    tree->setIndentation(14);
    tree->setAllColumnsShowFocus(true);
    tree->header()->setHighlightSections(false);
    tree->header()->setStretchLastSection(false);
    return tree;
}

}  // namespace fw
