#pragma once
// A reclassification order turns one product into others: before it ends, every kilogram
// taken from the source product must have come out as a destination product.

#include <QCoreApplication>

namespace db {
class Connection;
}

namespace lifecycle {

struct ReclassificationBalance {
    double consumed = 0;  // kg of the deboning weighings whose production entry is of a 'KG' product
    double produced = 0;  // kg of the order's 'KG' production entries and typed 'KG' manual items
    bool balanced() const;
};

ReclassificationBalance readReclassificationBalance(db::Connection& conn, double orderId);
// Throws Refusal (warning) naming both weights when they differ.
void checkReclassificationBalance(db::Connection& conn, double orderId);

class ReclassificationTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ReclassificationTexts)
public:
    static QString unbalanced(double consumed, double produced);
};

}  // namespace lifecycle
