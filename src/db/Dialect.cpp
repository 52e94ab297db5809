/*
 * Builds PostgreSQL call and sequence text from Oracle-style names; callProcedure and
 * selectFunction both pass the name through routineName and the parameters through argList.
 */
#include "Dialect.h"

namespace db {
namespace {

// Accepts names with or without the colon: "A" and ":B" give ":A, :B", and an empty list leaves
// the caller's parentheses empty.
QString argList(const QStringList& names) {
    QStringList a;
    for (const QString& n : names) a << (n.startsWith(QLatin1Char(':')) ? n : QLatin1Char(':') + n);
    return a.join(QStringLiteral(", "));
}

}  // namespace

QString Dialect::routineName(const QString& oracleName) const {
    const QStringList parts = oracleName.trimmed().toLower().split(QLatin1Char('.'));
    if (parts.size() >= 3) return parts[parts.size() - 2] + QLatin1Char('.') + parts.last();
    return parts.join(QLatin1Char('.'));
}

QString Dialect::callProcedure(const QString& oracleName, const QStringList& paramNames) const {
    return QStringLiteral("CALL ") + routineName(oracleName) + QLatin1Char('(') + argList(paramNames) +
           QLatin1Char(')');
}

QString Dialect::selectFunction(const QString& oracleName, const QStringList& paramNames) const {
    return QStringLiteral("SELECT ") + routineName(oracleName) + QLatin1Char('(') + argList(paramNames) +
           QStringLiteral(") AS result");
}

QString Dialect::nextValue(const QString& sequence) const {
    QString s = sequence.trimmed().toLower();
    // The name sits inside a quoted SQL literal, so an embedded quote must be doubled or it would
    // end the literal early.
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QStringLiteral("nextval('") + s + QStringLiteral("')");
}

}  // namespace db
