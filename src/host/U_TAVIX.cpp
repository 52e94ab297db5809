/*
 * Runs the lookups, session queries, audit entries and integration calls that screens need, over
 * the connection that dataBase() hands out. Table, column and sequence names arrive as SqlLiteral,
 * while keys and other values travel as bound parameters. Database errors pass through to the
 * caller, except where a routine catches them: the logo and the audit log give up quietly, the
 * sequence routine throws its own text, and the integration call shows a message. The audit switch
 * is the only variable kept here between calls, and WriteAuditLog depends on it.
 */
#include "U_TAVIX.h"

#include <QApplication>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSysInfo>
#include <cstdlib>
#include <stdexcept>

#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Error.h"
#include "framework/core/Messages.h"
#include "framework/export/GridExport.h"

namespace host {
namespace {

// The routines' texts, filed under the "host" context where translators find them.
class Texts {
    Q_DECLARE_TR_FUNCTIONS(host)
};

// "SELECT <expr> FROM <table> WHERE <key> = :KEY" and the extra condition on its own line.
db::SqlText lookupSql(SqlLiteral table, SqlLiteral expression, SqlLiteral keyColumn, const SqlCondition& condition) {
    db::SqlText sql;
    sql.add(QStringLiteral("SELECT ") + expression.toString() + QStringLiteral(" FROM ") + table.toString() +
            QStringLiteral(" WHERE ") + keyColumn.toString() + QStringLiteral(" = :KEY"));
    // The parentheses keep an OR inside the condition from bypassing the key test: A = 1 OR B = 2
    // becomes AND (A = 1 OR B = 2).
    if (!condition.text().isEmpty()) sql.add(QStringLiteral("AND (") + condition.text().toString() + QLatin1Char(')'));
    return sql;
}

db::Params lookupParams(const SqlCondition& condition, const QVariant& key) {
    // Works on a copy of the condition's values. The name KEY belongs to the key test, so a
    // condition needs other names for its own parameters.
    db::Params p = condition.values();
    p.set(QStringLiteral("KEY"), key);
    return p;
}

// Off at start and shared by the whole process; WriteAuditLog writes nothing while it is off.
bool auditFlag = false;

}  // namespace

// Checks the data module first, so a call made while it does not exist ends in a connection error
// the caller can catch instead of a null dereference.
db::Connection& dataBase() {
    if (!DataModule_Library) throw db::Error(db::state::kConnection, "the module's data module does not exist");
    return DataModule_Library->database(QStringLiteral("Data_Base"));
}

QVariant LookupValue(SqlLiteral table, SqlLiteral expression, SqlLiteral keyColumn, const SqlCondition& condition,
                     const QVariant& key) {
    // The key goes as text, whatever its kind; Null becomes an empty text, which matches nothing.
    const QVariant keyText = key.isNull() ? QVariant(QString()) : QVariant(key.toString());
    auto r = dataBase().query(lookupSql(table, expression, keyColumn, condition), lookupParams(condition, keyText));
    // The statement has no ORDER BY: when several rows match, the server decides which one comes
    // first, so the key and condition should single out one row.
    return r.rowCount() > 0 ? r.value(0, 0) : QVariant();
}

// Shares its statement with LookupValue but passes the key in its own type instead of as text.
// Values come back as text with the column type beside them; a Null becomes "", so the caller
// cannot tell it from an empty text.
std::optional<RowParams> LookupRow(SqlLiteral table, SqlLiteral columns, SqlLiteral keyColumn,
                                   const SqlCondition& condition, const QVariant& key) {
    auto r = dataBase().query(lookupSql(table, columns, keyColumn, condition), lookupParams(condition, key));
    if (r.rowCount() == 0) return std::nullopt;
    RowParams row;
    for (int c = 0; c < r.columnCount(); ++c)
        row.push_back({r.columnName(c), r.columnType(c).type, r.isNull(0, c) ? QString() : r.text(0, c)});
    return row;
}

// The first match wins, without regard to case. The result is "" for a missing name as well as for
// an empty or Null value.
QString paramValue(const RowParams& row, const QString& name) {
    for (const auto& p : row)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    return {};
}

// There is no WHERE, so the table is treated as holding a single row. The column name becomes part
// of the statement and cannot be bound.
QVariant GetConfigValue(SqlLiteral column) {
    auto r =
        dataBase().query(QStringLiteral("SELECT ") + column.toString() + QStringLiteral(" FROM TAVIX.CONFIG_TAVIX"));
    return r.rowCount() > 0 ? r.value(0, 0) : QVariant();
}

QDateTime GetServerDateTime() {
    // SYSDATE: the server's local time, whole seconds.
    auto r = dataBase().query(QStringLiteral("SELECT date_trunc('second', LOCALTIMESTAMP)::timestamp(0) \"Data\""));
    return r.value(0, QStringLiteral("Data")).toDateTime();
}

QString GetCurrentUser() {
    // The ERP user is the login, not the application role the session switched to.
    auto r = dataBase().query(QStringLiteral("select session_user::text \"USER\""));
    return r.value(0, QStringLiteral("USER")).toString();
}

// The id is the oid of the login's role, so a role that is dropped and created again gets a
// different one. 0 means that no role matched.
int GetCurrentUserId() {
    auto r = dataBase().query(
        QStringLiteral("select oid::int4 \"CODIGO_USER\" from pg_catalog.pg_roles where rolname = session_user"));
    return r.rowCount() > 0 ? r.value(0, QStringLiteral("CODIGO_USER")).toInt() : 0;
}

QVariant GetCurrentCompany() {
    auto& c = dataBase();
    auto r =
        c.query(QStringLiteral("select ") + c.dialect().routineName(QStringLiteral("TAVIX.PKG_TAVIX.Get_Empresa")) +
                QStringLiteral("() \"EMPRESA\""));
    const QVariant v = r.value(0, QStringLiteral("EMPRESA"));
    // Null stays Null, so "no company" remains distinct from a company numbered 0. Other values go
    // through a double and lose any fraction.
    return v.isNull() ? QVariant() : QVariant(static_cast<int>(v.toDouble()));
}

// Zero and negative codes stand for all companies and are answered without a query. A positive
// code that is not in the table gives an empty text.
QString GetCompanyName(double codigoEmpresa) {
    if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
    auto r = dataBase().query(
        QStringLiteral("select RAZAO_SOCIAL NOME from TAVIX_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"),
        {{QStringLiteral("empresa"), codigoEmpresa}});
    return r.rowCount() > 0 ? r.value(0, QStringLiteral("NOME")).toString().toUpper() : QString();
}

// A database error, a missing row, a Null logo and bytes that QImage cannot read all end in
// std::nullopt, so a caller needs only one check. The catch-all is required because an exception
// leaving a noexcept function would end the program.
std::optional<QImage> GetCompanyLogo() noexcept {
    try {
        auto& c = dataBase();
        db::SqlText sql(QStringLiteral("SELECT LOGOTIPO FROM TAVIX_FIS.EMPRESA"));
        sql.add(QStringLiteral(" WHERE CODIGO_EMPRESA = ") +
                c.dialect().routineName(QStringLiteral("TAVIX.PKG_TAVIX.GET_EMPRESA")) + QStringLiteral("()"));
        auto r = c.query(sql);
        if (r.rowCount() == 0 || r.isNull(0, 0)) return std::nullopt;
        QImage img;
        if (!img.loadFromData(r.value(0, 0).toByteArray())) return std::nullopt;
        return img;
    } catch (...) {
        return std::nullopt;
    }
}

QString GetClientMachineName() {
    // Set by a terminal-server session; it is outside input, so only printable
    // characters count and the length is bounded.
    const char* raw = std::getenv("ClientName");
    QString untrimmed = raw ? QString::fromLocal8Bit(raw) : QString();
    QString name;
    for (QChar ch : untrimmed)
        if (ch.isPrint()) name += ch;
    name = name.trimmed().left(255);
    // The question mark and 0xFF are looked for in the raw text, so one beyond the 255-character
    // cut still counts. A name also needs at least four characters: "PC7" falls back to the
    // computer's name, while " PC-01 " is trimmed to "PC-01" and accepted.
    const bool useComputerName = name.isEmpty() || name == QLatin1String("Console") ||
                                 name == QLatin1String("MS Sans Serif") || name.size() < 4 ||
                                 untrimmed.contains(QLatin1Char('?')) || untrimmed.contains(QChar(0xFF));
    // The fallback keeps 15 characters: pc-recepcao-desossa ends up as PC-RECEPCAO-DES.
    if (useComputerName) name = QSysInfo::machineHostName().left(15);
    return name.toUpper();
}

// The server does not take back a nextval on rollback, so a number drawn for a record that is
// never saved leaves a gap. The result is a double, which is exact for whole numbers up to
// 9007199254740992.
double NextSequenceValue(SqlLiteral sequence) {
    const QString name = sequence.toString().trimmed();
    try {
        // The name goes as a bound regclass: it can only ever name a relation.
        auto r = dataBase().query(QStringLiteral("SELECT nextval(CAST(:seq AS regclass)) \"SEQUENCIAL\""),
                                  {{QStringLiteral("seq"), name.toLower()}});
        return r.value(0, QStringLiteral("SEQUENCIAL")).toDouble();
    } catch (...) {
        throw std::runtime_error(QStringLiteral("Sequence %1 não existe!").arg(name).toStdString());
    }
}

void SetAuditFlag(bool on) { auditFlag = on; }
bool AuditFlag() { return auditFlag; }

// Passes three gates before it writes: the configuration column, the login and the audit switch.
// Because the entry is committed together with the caller's open transaction, work done before
// this call can no longer be rolled back once the entry is written, so call it where a commit is
// acceptable.
void WriteAuditLog(const QString& text, const QString& action, const QString& form) noexcept {
    try {
        const QVariant active = GetConfigValue("ativa_log_auditoria");
        bool ok = false;
        // Logging goes on only when the column reads as the number 0; Null, 1 and any other number
        // stop here. Text that is not a number also converts to 0, which is why ok is tested after
        // the conversion.
        if (active.isNull() || active.toDouble(&ok) != 0 || !ok) return;
        if (GetCurrentUser() == QLatin1String("TAVIX") || !auditFlag) return;
        auto& c = dataBase();
        try {
            c.exec(QStringLiteral("insert into TAVIX.LOG_TAVIX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)\n"
                                  "    values (session_user, LOCALTIMESTAMP(0), :form, :action, :log)"),
                   {{QStringLiteral("form"), form}, {QStringLiteral("action"), action}, {QStringLiteral("log"), text}});
            // The log commits with everything pending in the session; a transaction
            // the caller had open goes on in a new one.
            if (c.inTransaction()) c.commitAndChain();
        } catch (...) {
            // A failed log must never disturb the caller.
        }
    } catch (...) {
    }
}

// Removes every value stored under the key. AddInClauseValue only inserts, so a caller that reuses
// a key must clear it first or the earlier values stay in the list.
void ClearInClause(int key) {
    dataBase().exec(QStringLiteral("DELETE FROM TAVIX.CLAUSULA_IN WHERE CHAVE = :Chave"),
                    {{QStringLiteral("Chave"), key}});
}

void AddInClauseValue(int key, const QVariant& value) {
    QString column;
    // The value's type picks the column that receives it, and each fragment brings the closing
    // parenthesis of the column list. An int 42 gives ( CHAVE , NUMERO ) with 42 bound as DADOS. A
    // Null is treated as an unknown type and so is refused, as are booleans and 64-bit integers.
    switch (value.isNull() ? QMetaType::UnknownType : value.typeId()) {
        case QMetaType::Short:
        case QMetaType::Int:
        case QMetaType::UChar:
        case QMetaType::Float:
        case QMetaType::Double:
            column = QStringLiteral("NUMERO ) ");
            break;
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            column = QStringLiteral("DATA )");
            break;
        case QMetaType::QString:
            column = QStringLiteral("CARACTER ) ");
            break;
        default:
            throw std::runtime_error(Texts::tr("Tipo de dado inválido!").toStdString());
    }
    db::SqlText sql(QStringLiteral("INSERT INTO TAVIX.CLAUSULA_IN ( CHAVE , ") + column);
    sql.add(QStringLiteral("VALUES ( :CHAVE , :DADOS )"));
    dataBase().exec(sql, {{QStringLiteral("CHAVE"), key}, {QStringLiteral("DADOS"), value}});
}

// The enumerator's number is the index into the table: riABATE is 5 and finds "ABATE". A new
// enumerator needs its name at the same position, or the names after it shift.
QString resourceName(TRecursoIntegracaoProtheus resource) {
    static const char* names[] = {
        "GRUPO",      "FAMILIA",           "PRODUTO",         "RECEBIMENTOANIMAIS", "ACERTOPECUARISTA",
        "ABATE",      "QUARTEIO",          "DESOSSA",         "RECLASSIFICACAO",    "REPROCESSO",
        "INVENTARIO", "ROMANEIOEXPEDICAO", "DEVOLUCAOFISICA", "RECEPCAOPRODUTO"};
    return QString::fromLatin1(names[static_cast<int>(resource)]);
}

// One API with PROTHEUS in its name and a URL is enough; whether any resource is registered for it
// is not looked at.
bool IsErpIntegrationConfigured() {
    auto r =
        dataBase().query(QStringLiteral(" SELECT 1 \n   FROM TAVIX_MAT.INTEGRACAO_API I \n"
                                        "  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  \n    AND I.URL IS NOT NULL "));
    return r.rowCount() > 0;
}

// The resource name must match in full, the API name only in part, both without regard to case:
// "protheus" finds "API PROTHEUS". As the name goes into a LIKE pattern, % and _ in it act as
// wildcards.
bool IsIntegrationResourceEnabled(const QString& apiName, const QString& resource) {
    auto r = dataBase().query(QStringLiteral("select 1\n"
                                             "  from tavix_mat.integracao_api ia, tavix_mat.integracao_recurso ir\n"
                                             " where upper(ir.nome_recurso) = upper(:NomeRecurso)\n"
                                             "   and ir.id_integracao_api   = ia.id_integracao_api\n"
                                             "   and upper(ia.nome)         like ('%'||upper(:nomeApi)||'%')\n"
                                             "   and ia.url                 is not null"),
                              {{QStringLiteral("NomeRecurso"), resource}, {QStringLiteral("nomeApi"), apiName}});
    return r.rowCount() > 0;
}

QString safeProcedureName(const QString& registered) {
    // A procedure name cannot be bound in a CALL, so it is restricted to two or three identifiers
    // joined by dots. TAVIX.ENVIA passes; ENVIA alone, or a name with a semicolon, a quote or an
    // inner space, does not.
    static const QRegularExpression identifier(
        QStringLiteral(R"(^\s*[A-Za-z_][A-Za-z0-9_$#]*(\.[A-Za-z_][A-Za-z0-9_$#]*){1,2}\s*$)"));
    if (!identifier.match(registered).hasMatch()) return {};
    // The server does not fold the case of quoted names, so routineName must already give the
    // exact spelling. A result of tavix.envia becomes "tavix"."envia".
    const QString routine = db::Dialect().routineName(registered);
    QStringList quoted;
    for (const QString& part : routine.split(QLatin1Char('.')))
        quoted << QLatin1Char('"') + QString(part).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
    return quoted.join(QLatin1Char('.'));
}

// Finds the procedure registered for the resource, checks its name, then calls it with bound
// texts. A missing registration, an unacceptable name and a failing call each show a message and
// return false. An error in the registration query itself is outside the try block and reaches the
// caller.
bool NotifyErpIntegration(TRecursoIntegracaoProtheus resource, const QString& id, int operation, const QString& extra) {
    const QString name = resourceName(resource);
    auto& c = dataBase();
    // NOME_RECURSO is compared exactly here, unlike in IsIntegrationResourceEnabled, so the
    // registered name must be in capitals as resourceName gives it.
    auto r = c.query(QStringLiteral(" SELECT IR.STORED_PROCEDURE \n"
                                    "   FROM TAVIX_MAT.INTEGRACAO_RECURSO IR, TAVIX_MAT.INTEGRACAO_API IA\n"
                                    "  WHERE IR.NOME_RECURSO = :NOME_RECURSO \n"
                                    "    AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API \n"
                                    "    AND UPPER(IA.NOME) LIKE '%PROTHEUS%' \n"
                                    "    AND IA.URL IS NOT NULL "),
                     {{QStringLiteral("NOME_RECURSO"), name}});
    if (r.rowCount() == 0) {
        fw::Messages::information(
            QStringLiteral("Recurso (%1) não lozalizado no Console de Integração. Por favor verifique.").arg(name));
        return false;
    }
    const QString registered = r.value(0, 0).toString();
    const QString procedure = safeProcedureName(registered);
    if (procedure.isEmpty()) {
        // A rejected name can be any text, so it is cut to 200 characters. Both values go into one
        // arg() call, which keeps a %2 inside the name from being replaced.
        fw::Messages::information(
            QStringLiteral("Procedimento (%1) do recurso (%2) inválido no Console de Integração. Por favor verifique.")
                .arg(registered.left(200), name));
        return false;
    }
    // 0, 1 and 2 become I, U and D. Any other number gives a null text, and the call still goes
    // ahead.
    const QString op = operation == 0   ? QStringLiteral("I")
                       : operation == 1 ? QStringLiteral("U")
                       : operation == 2 ? QStringLiteral("D")
                                        : QString();
    // Only this resource's procedure takes a third argument; for the others extra is ignored. The
    // placeholders in the call and the parameters set below must agree, so both depend on this
    // flag.
    const bool threeArgs = resource == TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
    // Text arguments, bound; the name was checked and quoted above.
    const QString call = QStringLiteral("CALL ") + procedure +
                         (threeArgs ? QStringLiteral("(CAST(:ID AS text), CAST(:OP AS text), CAST(:EXTRA AS text))")
                                    : QStringLiteral("(CAST(:ID AS text), CAST(:OP AS text))"));
    db::Params params{{QStringLiteral("ID"), id}, {QStringLiteral("OP"), op}};
    if (threeArgs) params.set(QStringLiteral("EXTRA"), extra);
    try {
        c.exec(call, params);
    } catch (const std::exception& e) {
        fw::Messages::information(QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

// 0 is returned both for a stored 0 and for a layout that does not exist.
double GetExportLayoutActive(double idLayoutExp) {
    auto r =
        dataBase().query(QStringLiteral("SELECT ativo FROM tavix_ven.layout_exp WHERE id_layout_exp = :id_layout_exp"),
                         {{QStringLiteral("id_layout_exp"), idLayoutExp}});
    return r.rowCount() > 0 ? r.value(0, 0).toDouble() : 0.0;
}

// Follows QVariant's own idea of truth: Null, 0 and the texts "0" and "false" choose b. Both
// values are worked out before the call, so neither may rely on the condition to be valid.
QVariant ChooseVariant(const QVariant& condition, const QVariant& a, const QVariant& b) {
    return condition.toBool() ? a : b;
}

bool RecordHasChanges(const db::DataSet* ds) {
    if (!ds || !ds->isActive()) return false;
    const auto state = ds->state();
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert) return false;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::Field& f = ds->field(i);
        // Compared as text, a Null and an empty text are equal, so going from one to the other is
        // no change. In insert state a field filled with a default already counts.
        if (state == db::DataSetState::Insert ? !f.isNull() : f.value().toString() != f.oldValue().toString())
            return true;
    }
    return false;
}

// A row named *BDE*SERVER with the value X becomes the line SERVER=X. Reading uses the rows up: a
// second call finds nothing until new ones are written, so the caller has to keep the result.
QString ReadHostSessionParams() {
    auto& c = dataBase();
    // "*" is an ordinary character in the pattern; only "%" is a wildcard.
    auto r = c.query(QStringLiteral("select * from tavix.tavix_session where name like '*BDE*%' order by n_value"));
    QStringList lines;
    // The query selects all columns, so they are found by name and not by position.
    const int nameCol = r.columnIndex(QStringLiteral("name"));
    const int valueCol = r.columnIndex(QStringLiteral("c_value"));
    for (int i = 0; i < r.rowCount(); ++i)
        lines << r.text(i, nameCol).remove(QStringLiteral("*BDE*")) + QLatin1Char('=') + r.text(i, valueCol);
    c.exec(QStringLiteral("delete from tavix.tavix_session where name like '*BDE*%'"));
    return lines.join(QStringLiteral("\r\n"));
}

// The active window becomes the dialog's parent; it is null when no window of the application has
// the focus.
QString AskExportFileName() { return fw::AskExportFileName(QApplication::activeWindow()); }

void ExportGridToExcel(QTableView* grid) { fw::ExportGridToExcel(grid); }

}  // namespace host
