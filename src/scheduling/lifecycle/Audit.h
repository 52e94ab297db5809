#pragma once
// The audit row of an operation on an order, written inside the operation's transaction:
// it stands or falls with the operation and never commits anything itself (the host's
// WriteAuditLog commits the session's pending work, which an operation cannot allow).

#include <QString>

namespace db {
class Connection;
}

namespace lifecycle {

struct AuditEntry {
    QString form;
    QString action;
    QString text;
    // No row when the logged-in user is this one (a step he authorised himself).
    QString exceptUser;
};

// Written when the plant keeps the audit log (config_tavix.ativa_log_auditoria = 0) and the
// session is not the system user's.
void writeAudit(db::Connection& conn, const AuditEntry& entry);

}  // namespace lifecycle
