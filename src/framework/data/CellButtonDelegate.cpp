/*
 * Paints a button inside the cells of one column and turns mouse events on it into clicked().
 * Painting, size hints and hit testing share buttonRect(), so the drawn area and the clickable
 * area agree, and recordOf() decides which rows get a button. pressed_ carries the state from
 * press to release and drives the sunken look.
 */
#include "CellButtonDelegate.h"

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace fw {
namespace {

// The record a view's index shows, through any proxies; -1 for a group row.
int recordOf(const QModelIndex& viewIndex) {
    QModelIndex idx = viewIndex;
    while (idx.isValid()) {
        // Each proxy hands back its source index; an index without a source ends the loop and
        // gives -1.
        auto* proxy = qobject_cast<const QAbstractProxyModel*>(idx.model());
        if (!proxy) return idx.row();
        idx = proxy->mapToSource(idx);
    }
    return -1;
}

}  // namespace

CellButtonDelegate::CellButtonDelegate(QAbstractItemView* view, int column) : QStyledItemDelegate(view), view_(view) {
    view->setItemDelegateForColumn(column, this);
}

QRect CellButtonDelegate::buttonRect(const QRect& cell) {
    // The side is the cell height less 2, held between 12 and 20: a height of 24 gives 20, a
    // height of 10 gives 12. In a cell 100 wide at x 0, right() is 99 and a button of 20 covers 79
    // to 98.
    const int side = std::max(12, std::min(cell.height() - 2, 20));
    return {cell.right() - side, cell.top() + (cell.height() - side) / 2, side, side};
}

void CellButtonDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (recordOf(index) < 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text keeps clear of the button.
    QStyleOptionViewItem text(option);
    text.rect.setRight(buttonRect(option.rect).left() - 2);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton button;
    button.rect = buttonRect(option.rect);
    button.text = QStringLiteral("…");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    if (pressed_.isValid() && pressed_ == index) button.state = QStyle::State_Enabled | QStyle::State_Sunken;
    QStyle* style = view_ ? view_->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, view_);
}

QSize CellButtonDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (recordOf(index) >= 0) size.rwidth() += buttonRect(QRect(QPoint(0, 0), size)).width() + 4;
    return size;
}

bool CellButtonDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                     const QModelIndex& index) {
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const int record = recordOf(index);
    auto* mouse = static_cast<QMouseEvent*>(event);
    const bool onButton = record >= 0 && mouse->button() == Qt::LeftButton &&
                          buttonRect(option.rect).contains(mouse->position().toPoint());
    if (type == QEvent::MouseButtonPress) {
        // A persistent index still names the same cell if rows shift before the release.
        pressed_ = onButton ? QPersistentModelIndex(index) : QPersistentModelIndex();
        if (view_) view_->viewport()->update(option.rect);
        return false;  // the row is selected as by any click
    }
    if (type == QEvent::MouseButtonDblClick) return onButton;  // a double click on the button is two clicks
    // Press and release must both hit the button of the same cell, so dragging off it cancels the
    // click.
    const bool click = onButton && pressed_ == index;
    pressed_ = QPersistentModelIndex();
    if (view_) view_->viewport()->update(option.rect);
    // Emitted last and with the number read beforehand, since a slot may change the model and
    // leave index stale.
    if (click) emit clicked(record);
    return click;
}

}  // namespace fw
