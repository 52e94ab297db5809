/*
 * Writes the audit row with one insert-select whose where clause decides everything, so a
 * suppressed audit simply inserts nothing and the caller gets no sign of it.
 */
#include "Audit.h"

#include "db/Connection.h"

namespace lifecycle {

namespace {

// The coalesce keeps a null EXCETO from making the comparison unknown, which would suppress the
// row.
const QString kAuditoria = QStringLiteral(
    "insert into tavix.log_tavix (usuario, data, form, action, observacao)\n"
    "select session_user, localtimestamp(0), :FORM, :ACTION, :TEXTO\n"
    " where exists (select 1 from tavix.config_tavix where ativa_log_auditoria = 0)\n"
    "   and upper(session_user) <> 'TAVIX'\n"
    "   and upper(session_user) <> upper(coalesce(:EXCETO, ''))");

}  // namespace

void writeAudit(db::Connection& conn, const AuditEntry& entry) {
    conn.exec(kAuditoria, {{QStringLiteral("FORM"), entry.form},
                           {QStringLiteral("ACTION"), entry.action},
                           {QStringLiteral("TEXTO"), entry.text},
                           {QStringLiteral("EXCETO"), entry.exceptUser}});
}

}  // namespace lifecycle
