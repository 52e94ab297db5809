#pragma once
// What the order editor needs of the screen that opens it. The screen implements this
// and includes the editor; the editor never includes its screen.

#include <QString>
#include <QVariant>

namespace db {
class DataSet;
}

class OrderEditorHost {
public:
    virtual ~OrderEditorHost() = default;
    // The order list; its current row is the order being edited.
    virtual db::DataSet& orderList() = 0;
    // A value of the production line chosen on the screen (null when there is none).
    virtual QVariant selectedLineValue(const QString& field) const = 0;
    // The lines the screen offers, one row each.
    virtual const db::DataSet& linesOfScreen() const = 0;
    // Whether the screen works with on-line stock.
    virtual bool onlineStock() const = 0;

protected:
    OrderEditorHost() = default;
    OrderEditorHost(const OrderEditorHost&) = default;
    OrderEditorHost& operator=(const OrderEditorHost&) = default;
};
