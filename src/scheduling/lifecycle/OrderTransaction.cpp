/*
 * Wraps an operation in a transaction, or in a savepoint when one is already open, and undoes it
 * on destruction unless commit() succeeded.
 */
#include "OrderTransaction.h"

namespace lifecycle {

namespace {
const QString kSavepoint = QStringLiteral("savepoint lifecycle_order");
}

OrderTransaction::OrderTransaction(db::Connection& conn)
    : conn_(conn), savepoints_(conn.statementSavepoints()), nested_(conn.inTransaction()) {
    conn_.setStatementSavepoints(false);
    try {
        if (nested_)
            conn_.exec(kSavepoint);
        else
            conn_.startTransaction();
    } catch (...) {
        // A constructor that throws never gets its destructor run, so the caller's setting is
        // restored here.
        conn_.setStatementSavepoints(savepoints_);
        throw;
    }
}

OrderTransaction::~OrderTransaction() {
    if (open_) {
        try {
            if (nested_)
                conn_.exec(QStringLiteral("rollback to savepoint lifecycle_order"));
            else
                conn_.rollback();
        } catch (...) {
            // The session is gone: nothing of the operation was kept either.
        }
    }
    conn_.setStatementSavepoints(savepoints_);
}

void OrderTransaction::commit() {
    if (nested_)
        conn_.exec(QStringLiteral("release savepoint lifecycle_order"));
    else
        conn_.commit();
    // Cleared only after success, so a commit that throws still leads to the rollback.
    open_ = false;
}

}  // namespace lifecycle
