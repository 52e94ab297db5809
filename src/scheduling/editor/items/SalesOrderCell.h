#pragma once
// The "Ordem Venda" cell of the items grid: typed in place, or picked with its "..."
// button from the sales orders that sell the item's product. The button only offers a
// list while the order itself has no sales order (the order's then stands for its items).
#include <QStyledItemDelegate>

namespace items {

class OrderItems;

class SalesOrderCell : public QStyledItemDelegate {
    Q_OBJECT
public:
    SalesOrderCell(OrderItems& items, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const override;

    // The sales orders offered for the current item.
    static QString lookupSql();

private:
    OrderItems& items_;
};

}  // namespace items
