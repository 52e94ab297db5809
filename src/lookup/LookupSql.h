#pragma once
// The statement work of the lookup dialogs, apart from their widgets.
//
// The caller's SELECT is wrapped as a sub-select so that searching and ordering can name
// its display aliases; a search adds one condition after the WHERE marker and a title
// click one ORDER BY line after the ORDER BY marker. Column names reach the text only
// quoted (embedded quotes doubled), and only names the query itself reported; the search
// word is always a bound parameter.

#include <QString>
#include <QStringList>
#include <QVariant>

#include "db/FieldType.h"
#include "db/SqlText.h"

namespace lookup {

// The operators of the drop-down, numbered from 1 as callers pass DefaultOperator.
const QStringList& searchOperators();  // "Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"

enum class CaseMode { Upper, Lower, AsTyped };

// Name of the bound search word in the condition.
inline QString searchParam() { return QStringLiteral("PALAVRA_PESQUISA"); }

// "\"name\"" with embedded quotes doubled.
QString quoteIdentifier(const QString& name);

// The wrapped statement of Open: SELECT * FROM ( sql ) with the two marker lines and,
// when orderField is not empty, its ORDER BY line.
db::SqlText wrapSelect(const QString& callerSql, const QString& orderField);

struct SearchCondition {
    QString line;    // "WHERE Upper(\"Descrição\") LIKE :PALAVRA_PESQUISA"
    QVariant value;  // what :PALAVRA_PESQUISA is bound to
};

// The condition of operator `op` (1-based) on `column` of category `type` for `word`.
// Text columns compare in the case mode; other columns compare as their text for the
// LIKE operators and as their own type for the comparisons (the word then read as a
// number or a dd/mm/yyyy date; a word that cannot be read throws db::Error).
SearchCondition Predicado(int op, const QString& column, db::FieldType type, CaseMode mode, const QString& word);

// Replaces the previous search condition (if any) by `conditionLine` after the WHERE marker.
void setSearchCondition(db::SqlText& sql, const QString& conditionLine);
// Replaces the ORDER BY part by an ascending order on `column`.
void setOrder(db::SqlText& sql, const QString& column);

}  // namespace lookup
