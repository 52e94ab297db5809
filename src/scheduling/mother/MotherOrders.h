#pragma once
// Attaching an order to a mother and taking it out again: narrow writes of the order's
// mother column, each guarded by the state it requires and checked by its row count, so
// that two planners attaching the same order cannot both succeed.

namespace db {
class Connection;
}

namespace mother {

// Throws lifecycle::Refusal when the order already belongs to a mother (or is gone).
void attach(db::Connection& conn, double motherId, double orderId);
// Takes the order out of this mother; an order already out is left as it is.
void detach(db::Connection& conn, double motherId, double orderId);

}  // namespace mother
