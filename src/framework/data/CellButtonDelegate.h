#pragma once
// A small push button at the right of a column's cells, on the rows that show a record
// (group rows have none), beside the cell's text. A click on the button reports the record;
// a click elsewhere in the cell selects as usual.

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace fw {

class CellButtonDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    // Set on `column` of `view` (the view owns it).
    CellButtonDelegate(QAbstractItemView* view, int column);

    // Where the button of a cell is drawn.
    static QRect buttonRect(const QRect& cell);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    // The record (row of the model under the view's proxies) whose button was clicked.
    void clicked(int record);

private:
    QAbstractItemView* view_;
    QPersistentModelIndex pressed_;
};

}  // namespace fw
