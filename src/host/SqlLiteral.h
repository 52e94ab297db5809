#pragma once
// Pieces of SQL that may only come from the module's own code: table lists,
// column expressions, sequence names. The constructor is consteval, so only a
// string literal compiles; text typed by a user can never become one.

#include <QString>
#include <cstddef>

#include "db/Params.h"

namespace host {

class SqlLiteral {
public:
    template <std::size_t N>
    consteval SqlLiteral(const char (&text)[N]) : text_(text) {}  // NOLINT: literals convert implicitly
    QString toString() const { return QString::fromUtf8(text_); }
    const char* c_str() const { return text_; }
    bool isEmpty() const { return text_[0] == '\0'; }

private:
    const char* text_;
};

// An extra condition: a literal whose values (numbers of the caller's own
// records) are bound as parameters: SqlCondition("ID_LINHA_PRODUCAO = :LINHA", {{"LINHA", id}}).
class SqlCondition {
public:
    SqlCondition() : SqlCondition(SqlLiteral("")) {}
    SqlCondition(SqlLiteral text, db::Params values = {});  // NOLINT
    const SqlLiteral& text() const { return text_; }
    const db::Params& values() const { return values_; }

private:
    SqlLiteral text_;
    db::Params values_;
};

}  // namespace host
