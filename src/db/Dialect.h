#pragma once
// The Oracle-only constructs the screens were written with, and their PostgreSQL form.
//
// Everything that differs between the two servers' SQL lives here, so that another
// server's dialect is one subclass away:
//   - packages: an Oracle routine "schema.pkg.routine" lives in a PostgreSQL schema named
//     after the package: routineName("tavix.pkg_tavix.get_empresa") == "pkg_tavix.get_empresa";
//     a routine outside a package keeps its schema ("TAVIX.SET_NLS_PARAMETERS" ->
//     "tavix.set_nls_parameters");
//   - anonymous blocks "BEGIN pkg.p(:A, :B); END;" become "CALL pkg.p(:A, :B)", and
//     "BEGIN :R := pkg.f(:A); END;" becomes "SELECT pkg.f(:A) AS result";
//   - DUAL, SYSDATE, NVL and sequence values.

#include <QString>
#include <QStringList>

namespace db {

class Dialect {
public:
    virtual ~Dialect() = default;

    // A stored routine's name as this server knows it (lower case, package as schema).
    virtual QString routineName(const QString& oracleName) const;
    // "CALL pkg.routine(:A, :B)" for a procedure; the arguments are parameter names.
    virtual QString callProcedure(const QString& oracleName, const QStringList& paramNames) const;
    // "SELECT pkg.routine(:A) AS result" for a function; read the value with scalar().
    virtual QString selectFunction(const QString& oracleName, const QStringList& paramNames) const;
    // Appended to a SELECT without a table ("" here; " FROM DUAL" on Oracle).
    virtual QString fromDual() const { return {}; }
    // The server's current date and time cut to the second, as SYSDATE (LOCALTIMESTAMP(0) would
    // round, up to half a second into the future).
    virtual QString sysdate() const { return QStringLiteral("date_trunc('second', LOCALTIMESTAMP)"); }
    // The next value of a sequence ("nextval('tavix_pcp.sq_tabela_pcp')").
    virtual QString nextValue(const QString& sequence) const;
    // Name of the NVL function.
    virtual QString nvl() const { return QStringLiteral("COALESCE"); }
};

}  // namespace db
