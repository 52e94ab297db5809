#pragma once
// One operation on one order, one transaction: opened here, committed by commit(), rolled
// back by the destructor when anything threw before. When the caller already holds a
// transaction the operation becomes a savepoint of it, so that its caller's work is never
// committed or undone from here. Statement savepoints are switched off meanwhile: a failed
// step refuses the whole operation, so undoing that statement alone buys nothing and costs
// two round trips a statement.

#include "db/Connection.h"

namespace lifecycle {

class OrderTransaction {
public:
    explicit OrderTransaction(db::Connection& conn);
    ~OrderTransaction();
    OrderTransaction(const OrderTransaction&) = delete;
    OrderTransaction& operator=(const OrderTransaction&) = delete;

    void commit();

private:
    db::Connection& conn_;
    bool savepoints_;
    bool nested_;
    bool open_ = true;
};

}  // namespace lifecycle
