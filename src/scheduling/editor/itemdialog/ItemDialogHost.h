#pragma once
// What the item dialog needs of the order editor that opens it. The editor implements
// this and includes the dialog; the dialog never includes the editor or its screen.

namespace db {
class DataSet;
}
namespace items {
class OrderItems;
}

class ItemDialogHost {
public:
    virtual ~ItemDialogHost() = default;
    // The items of the order being edited (the dataset the dialog edits).
    virtual items::OrderItems* itemsOfOrder() const = 0;
    // The order's production line (one row).
    virtual const db::DataSet& productionLine() const = 0;
    // The lines the scheduling screen offers, one row each.
    virtual const db::DataSet& linesOfScreen() const = 0;
    // Whether the order's labels follow the European Union's rules.
    virtual bool labelsForEuropeanUnion() const = 0;

protected:
    ItemDialogHost() = default;
    ItemDialogHost(const ItemDialogHost&) = default;
    ItemDialogHost& operator=(const ItemDialogHost&) = default;
};
