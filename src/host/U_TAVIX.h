#pragma once
// The toolbox of database routines every screen calls. Each routine runs its
// statements on the shared connection (alias "Data_Base") and keeps nothing
// between calls; database errors reach the caller unless a routine says so.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>
#include <optional>
#include <vector>

#include "SqlLiteral.h"
#include "db/FieldType.h"

class QTableView;

namespace db {
class Connection;
class DataSet;
}  // namespace db

namespace host {

// The connection queries name as "Data_Base".
db::Connection& dataBase();

// --- lookups ---------------------------------------------------------------
// First row's `expression` from `table` where `keyColumn` = key (bound as text);
// an invalid QVariant (Null) when there is no row.
QVariant LookupValue(SqlLiteral table, SqlLiteral expression, SqlLiteral keyColumn, const SqlCondition& condition,
                     const QVariant& key);

struct RowParam {
    QString name;
    db::FieldType type;
    QString value;  // "" for Null
};
using RowParams = std::vector<RowParam>;
// The first row as name/type/text triples, std::nullopt when there is none.
std::optional<RowParams> LookupRow(SqlLiteral table, SqlLiteral columns, SqlLiteral keyColumn,
                                   const SqlCondition& condition, const QVariant& key);
// Value of a named parameter of a LookupRow result ("" when absent).
QString paramValue(const RowParams& row, const QString& name);

// A column of the configuration row; Null when the table has no row.
QVariant GetConfigValue(SqlLiteral column);

// --- session and environment -----------------------------------------------
QDateTime GetServerDateTime();
QString GetCurrentUser();
int GetCurrentUserId();
QVariant GetCurrentCompany();
QString GetCompanyName(double codigoEmpresa);
std::optional<QImage> GetCompanyLogo() noexcept;
QString GetClientMachineName();
// Throws std::runtime_error "Sequence <name> não existe!" on any failure.
double NextSequenceValue(SqlLiteral sequence);

// --- writing ---------------------------------------------------------------
// Set by the creation of any browse form; the audit log stays silent before.
void SetAuditFlag(bool on);
bool AuditFlag();
// One row in the audit log, committed with everything pending in the session.
// Never throws.
void WriteAuditLog(const QString& text, const QString& action, const QString& form) noexcept;
void ClearInClause(int key);
// Throws std::runtime_error "Tipo de dado inválido!" for values of any other kind
// than small/32-bit integers, byte, float, double, dates and texts.
void AddInClauseValue(int key, const QVariant& value);

// --- integration console ---------------------------------------------------
enum class TRecursoIntegracaoProtheus {
    riGRUPO,
    riFAMILIA,
    riPRODUTO,
    riRECEBIMENTOANIMAIS,
    riACERTOPECUARISTA,
    riABATE,
    riQUARTEIO,
    riDESOSSA,
    riRECLASSIFICACAO,
    riREPROCESSO,
    riINVENTARIO,
    riROMANEIOEXPEDICAO,
    riDEVOLUCAOFISICA,
    riRECEPCAOPRODUTO,
};
// "ABATE" for riABATE.
QString resourceName(TRecursoIntegracaoProtheus resource);
bool IsErpIntegrationConfigured();
bool IsIntegrationResourceEnabled(const QString& apiName, const QString& resourceName);
// Calls the registered procedure; shows why and returns false when it cannot.
bool NotifyErpIntegration(TRecursoIntegracaoProtheus resource, const QString& id, int operation, const QString& extra);
// The procedure name as the server knows it, each part quoted; empty when the
// registered name is not a schema-qualified identifier.
QString safeProcedureName(const QString& registered);
double GetExportLayoutActive(double idLayoutExp);

// --- grid export -----------------------------------------------------------
// The save dialog "Exportar dados do grid" (.xlsx or .xls); "" when cancelled or when the
// user would not replace an existing file.
QString AskExportFileName();
// Asks for a file and writes the grid to it; throws "Extensão de arquivo não suportada!"
// for any other extension, shows "Exportação do grid concluída." when done.
void ExportGridToExcel(QTableView* grid);

// --- small helpers ---------------------------------------------------------
QVariant ChooseVariant(const QVariant& condition, const QVariant& a, const QVariant& b);
// Whether the current record holds changes: in edit state a field whose new
// value differs from its old one as text, in insert state a field that is not
// Null. False for no dataset, a closed one or one without a current record.
bool RecordHasChanges(const db::DataSet* dataSet);
// The host's connection parameters as CR LF separated lines; the rows are deleted.
QString ReadHostSessionParams();

}  // namespace host
