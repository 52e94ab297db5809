/*
 * Reads row counts, column names and typed values out of a libpq result, converting a cell only
 * when it is asked for.
 */
#include "Result.h"

#include <cstdlib>

#include "Error.h"
#include "Values.h"

namespace db {

Result::Result(PGresult* r) : res_(r, PQclear) {}

qint64 Result::rowsAffected() const {
    if (!res_) return -1;
    const char* n = PQcmdTuples(res_.get());
    // libpq gives an empty string for commands without a count, such as CREATE TABLE.
    if (!n || !*n) return -1;
    return std::strtoll(n, nullptr, 10);
}

QString Result::columnName(int c) const { return QString::fromUtf8(PQfname(res_.get(), c)); }

int Result::columnIndex(const QString& name) const {
    for (int c = 0; c < columnCount(); ++c)
        if (columnName(c).compare(name, Qt::CaseInsensitive) == 0) return c;
    return -1;
}

QVariant Result::value(int r, int c) const {
    // Must come first: libpq returns an empty string for NULL, which could not be told from a real
    // empty text.
    if (isNull(r, c)) return {};
    return fromServerText(columnType(c).type, rawText(r, c), rawLength(r, c));
}

QVariant Result::value(int r, const QString& column) const {
    int c = columnIndex(column);
    if (c < 0) throw Error(state::kUndefinedColumn, ("Campo não encontrado: " + column).toStdString());
    return value(r, c);
}

}  // namespace db
