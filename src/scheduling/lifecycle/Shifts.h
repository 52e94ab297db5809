#pragma once
// Assigning the ticked orders of an industrialised line to a production shift (1 to 4): the
// order, its items and its raw materials carry the shift. Only the shift columns are
// written, never the rest of a list row that may be hours old, and only on orders that have
// not ended (an ended order is frozen, whoever ended it meanwhile). One transaction for the
// whole propagation: every order gets the shift, or none does.

#include <QList>

namespace db {
class Connection;
}

namespace lifecycle {

struct ShiftResult {
    QList<double> written;  // orders that carry the shift now
    QList<double> skipped;  // ended (or gone): left as they are
};

// Throws std::invalid_argument for a shift outside 1..4.
ShiftResult propagateShift(db::Connection& conn, int shift, bool on, const QList<double>& orders);

}  // namespace lifecycle
