#pragma once
// Release for shipping of a customer order made to order: the customer order leaves
// production ('PR' -> 'FI') and every item of every production order serving it is
// concluded, both in one transaction.

#include <QCoreApplication>
#include <QString>

namespace db {
class Connection;
}

namespace lifecycle {

// Throws Refusal when the customer order is no longer in production (another planner
// released it meanwhile).
void releaseForShipping(db::Connection& conn, double customerOrder);

class ShippingTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ShippingTexts)
public:
    static QString notInProduction(double customerOrder);
};

}  // namespace lifecycle
