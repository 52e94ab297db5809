#pragma once
// The rows a statement returned, kept as the server sent them (text format).
//
// Values are converted only when read, so opening a large result costs what libpq
// costs. Result is a cheap shared handle: copies share the same PGresult.

#include <libpq-fe.h>

#include <QString>
#include <QVariant>
#include <memory>

#include "FieldType.h"

namespace db {

class Result {
public:
    Result() = default;
    explicit Result(PGresult* r);  // takes ownership

    bool isValid() const { return res_ != nullptr; }
    int rowCount() const { return res_ ? PQntuples(res_.get()) : 0; }
    int columnCount() const { return res_ ? PQnfields(res_.get()) : 0; }
    // Rows touched by INSERT/UPDATE/DELETE (and rows of SELECT); -1 when the command reports none.
    qint64 rowsAffected() const;

    QString columnName(int c) const;
    // Column by name, case-insensitive; -1 when absent.
    int columnIndex(const QString& name) const;
    Oid columnOid(int c) const { return PQftype(res_.get(), c); }
    ColumnType columnType(int c) const { return columnTypeOf(PQftype(res_.get(), c), PQfmod(res_.get(), c)); }

    bool isNull(int r, int c) const { return PQgetisnull(res_.get(), r, c) != 0; }
    const char* rawText(int r, int c) const { return PQgetvalue(res_.get(), r, c); }
    int rawLength(int r, int c) const { return PQgetlength(res_.get(), r, c); }
    // Typed value (NULL: invalid QVariant).
    QVariant value(int r, int c) const;
    QVariant value(int r, const QString& column) const;
    QString text(int r, int c) const { return QString::fromUtf8(rawText(r, c), rawLength(r, c)); }

    PGresult* handle() const { return res_.get(); }
    const std::shared_ptr<PGresult>& shared() const { return res_; }

private:
    std::shared_ptr<PGresult> res_;
};

}  // namespace db
