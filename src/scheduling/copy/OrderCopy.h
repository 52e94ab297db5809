#pragma once
// Copying orders, once the planner has answered every question: the ticked orders are
// handed to the copying program under key 11 of the session's IN clause, a share at a time
// so that a long selection shows its progress, all inside one transaction. Cancelling or
// any refusal of the program undoes every copy; the new order numbers come back.

#include <QDate>
#include <QList>
#include <QVariant>

namespace db {
class Connection;
}
namespace lifecycle {
class BatchProgress;
}

namespace copy {

struct CopyRequest {
    double sourceId = 0;   // one order; 0 copies `ticked`
    QList<double> ticked;  // the ticked orders (only with sourceId 0)
    QDate production;      // invalid: not given
    QDate slaughter;
    QDate programming;
    QDate label;
    double line = 0;
    bool rawMaterial = true;
    int quantity = 1;
};

// Ticked orders are sent in shares of this size; smaller selections go in one call.
inline constexpr int kShare = 50;

// Writes `ids` under key 11, replacing what was there, in one statement.
void putTicked(db::Connection& conn, const QList<double>& ids);

// The new order numbers, in the order they were made. Throws lifecycle::Refusal when the
// user cancels (nothing is kept) and db::Error when the program refuses.
QList<double> copyOrders(db::Connection& conn, const CopyRequest& request, lifecycle::BatchProgress* progress);

// "12, 15, 20-24": the numbers with runs of consecutive ones shortened.
QString numberRanges(const QList<double>& ids);

}  // namespace copy
