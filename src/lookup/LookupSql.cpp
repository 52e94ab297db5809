/*
 * Builds and edits the lookup statement as a list of lines. wrapSelect lays down the WHERE marker
 * followed by the ORDER BY marker, and the two setters later find those lines and replace what
 * follows them. Predicado supplies the condition line and the value to bind; its caller must bind
 * that value under the name searchParam() returns.
 */
#include "LookupSql.h"

#include "db/Values.h"

namespace lookup {

// The order is a contract with sqlOps in Predicado: "=" is the fourth entry, so callers pass 4 and
// sqlOps[3] is used.
const QStringList& searchOperators() {
    static const QStringList ops{QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("Contendo"),
                                 QStringLiteral("="),        QStringLiteral("<"),          QStringLiteral("<="),
                                 QStringLiteral(">"),        QStringLiteral(">="),         QStringLiteral("<>")};
    return ops;
}

QString quoteIdentifier(const QString& name) {
    QString n = name;
    n.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + n + QLatin1Char('"');
}

db::SqlText wrapSelect(const QString& callerSql, const QString& orderField) {
    // A semicolon left at the end would close the statement inside the parentheses.
    QString inner = callerSql.trimmed();
    while (inner.endsWith(QLatin1Char(';'))) inner.chop(1);
    db::SqlText sql;
    sql.add(QStringLiteral("SELECT * FROM ("));
    const db::SqlText callers(inner);
    for (const QString& l : callers.lines()) sql.add(l);
    // PostgreSQL wants a name for a sub-select in FROM.
    sql.add(QStringLiteral(") PESQUISA"));
    sql.add(db::whereMarker());
    sql.add(db::orderByMarker());
    if (!orderField.trimmed().isEmpty()) sql.add(QStringLiteral("ORDER BY ") + quoteIdentifier(orderField.trimmed()));
    return sql;
}

namespace {

bool isTextType(db::FieldType t) { return t == db::FieldType::Text || t == db::FieldType::Memo; }

}  // namespace

// Example: op 3 on text column Nome in Upper mode with the word " abc " gives WHERE Upper("Nome")
// LIKE :PALAVRA_PESQUISA and the value %ABC%. Column and word are folded alike, otherwise they
// would not match. An empty word gives %%, which matches every non-null text.
SearchCondition Predicado(int op, const QString& column, db::FieldType type, CaseMode mode, const QString& word) {
    const bool like = op >= 1 && op <= 3;
    const QString w = word.trimmed();
    const QString param = QLatin1Char(':') + searchParam();
    QString expr = quoteIdentifier(column);
    QVariant value;
    if (isTextType(type) || like) {
        // Numbers and dates are searched by their text; upper() and LIKE need text in PostgreSQL.
        if (!isTextType(type)) expr += QStringLiteral("::text");
        QString v = w;
        if (mode == CaseMode::Upper) {
            expr = QStringLiteral("Upper(%1)").arg(expr);
            v = v.toUpper();
        } else if (mode == CaseMode::Lower) {
            expr = QStringLiteral("Lower(%1)").arg(expr);
            v = v.toLower();
        }
        switch (op) {
            case 1:
                v = v + QLatin1Char('%');
                break;
            case 2:
                v = QLatin1Char('%') + v;
                break;
            case 3:
                v = QLatin1Char('%') + v + QLatin1Char('%');
                break;
            default:
                break;
        }
        value = v;
    } else {
        value = db::parseUserText(type, w, column);
    }
    static const char* const sqlOps[] = {"LIKE", "LIKE", "LIKE", "=", "<", "<=", ">", ">=", "<>"};
    const int i = (op >= 1 && op <= 9) ? op - 1 : 2;
    return {QStringLiteral("WHERE %1 %2 %3").arg(expr, QLatin1String(sqlOps[i]), param), value};
}

void setSearchCondition(db::SqlText& sql, const QString& conditionLine) {
    QStringList& lines = sql.lines();
    // The last match is taken because the caller's own SQL stands before the markers.
    int w = sql.lastLineContaining(db::whereMarker());
    const int o = sql.lastLineContaining(db::orderByMarker());
    if (w < 0) {
        // Not a statement of Open: put the condition before the ORDER BY part.
        w = o >= 0 ? o : static_cast<int>(lines.size());
    } else if (o > w) {
        lines.erase(lines.begin() + w, lines.begin() + o);
    } else {
        lines.erase(lines.begin() + w, lines.end());
    }
    lines.insert(w, db::whereMarker());
    lines.insert(w + 1, conditionLine);
}

void setOrder(db::SqlText& sql, const QString& column) {
    QStringList& lines = sql.lines();
    const int o = sql.lastLineContaining(db::orderByMarker());
    // Cuts from the marker to the end, so the ORDER BY part must stay last in the statement.
    if (o >= 0) lines.erase(lines.begin() + o, lines.end());
    lines.append(db::orderByMarker());
    lines.append(QStringLiteral("ORDER BY ") + quoteIdentifier(column));
}

}  // namespace lookup
