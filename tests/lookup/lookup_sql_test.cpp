/*
 * Checks the SQL text and bound values the lookups build, without a connection or a window. A
 * caller's select becomes a subquery followed by two marker comments; the search condition sits
 * under the first marker and the ORDER BY under the second. The parameterised cases check one
 * condition line and its value at a time, and the last test checks that changing one clause leaves
 * the other as it was.
 */
#include <gtest/gtest.h>

#include <QDate>

#include "db/Error.h"
#include "lookup/LookupSql.h"

namespace {

using lookup::CaseMode;

// The closing semicolon is dropped because it would end the statement inside the parentheses. The
// order name is trimmed before it is quoted, since quoted spaces would name a different column.
TEST(LookupSql, WrapsTheCallersStatementWithMarkersAndOrder) {
    const db::SqlText s = lookup::wrapSelect("select id \"Código\"\nfrom t;", " Descrição ");
    EXPECT_EQ(s.lines(), (QStringList{"SELECT * FROM (", "select id \"Código\"", "from t", ") PESQUISA",
                                      "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"Descrição\""}));
    // An empty order name adds no ORDER BY line: two wrapper lines, one select line and two
    // markers make 5.
    EXPECT_EQ(lookup::wrapSelect("select 1", "").lineCount(), 5);
}

struct PredCase {
    // 1 starts with, 2 ends with, 3 contains, 4 =, 5 <, 6 <=, 7 >, 8 >=, 9 <>.
    int op;
    db::FieldType type;
    CaseMode mode;
    QString word;
    QString line;
    QVariant value;
};

class Predicado : public ::testing::TestWithParam<PredCase> {};

TEST_P(Predicado, BuildsTheConditionAndTheBoundWord) {
    const PredCase& c = GetParam();
    const auto cond = lookup::Predicado(c.op, "Descr\"ição", c.type, c.mode, c.word);
    EXPECT_EQ(cond.line, c.line);
    EXPECT_EQ(cond.value, c.value);
}

// A double quote inside an identifier is doubled, otherwise it would end the quoted name early.
const QString kCol = "\"Descr\"\"ição\"";
// Comparisons on number and date columns bind a typed value and skip Upper: "1.234,5" is read with
// dot for thousands and comma for decimals, giving 1234.5. LIKE needs text, so the last case casts
// the number column and binds "%12%".
INSTANTIATE_TEST_SUITE_P(
    Operators, Predicado,
    ::testing::Values(
        PredCase{1, db::FieldType::Text, CaseMode::Upper, " boi ", "WHERE Upper(" + kCol + ") LIKE :PALAVRA_PESQUISA",
                 "BOI%"},
        PredCase{2, db::FieldType::Text, CaseMode::Lower, "BOI", "WHERE Lower(" + kCol + ") LIKE :PALAVRA_PESQUISA",
                 "%boi"},
        PredCase{3, db::FieldType::Text, CaseMode::AsTyped, "d'água", "WHERE " + kCol + " LIKE :PALAVRA_PESQUISA",
                 "%d'água%"},
        PredCase{4, db::FieldType::Text, CaseMode::Upper, "x", "WHERE Upper(" + kCol + ") = :PALAVRA_PESQUISA", "X"},
        PredCase{5, db::FieldType::Float, CaseMode::Upper, "10", "WHERE " + kCol + " < :PALAVRA_PESQUISA", 10.0},
        PredCase{6, db::FieldType::Float, CaseMode::Upper, "1.234,5", "WHERE " + kCol + " <= :PALAVRA_PESQUISA",
                 1234.5},
        PredCase{7, db::FieldType::Date, CaseMode::Upper, "31/05/2024", "WHERE " + kCol + " > :PALAVRA_PESQUISA",
                 QDate(2024, 5, 31)},
        PredCase{8, db::FieldType::Text, CaseMode::AsTyped, "b", "WHERE " + kCol + " >= :PALAVRA_PESQUISA", "b"},
        PredCase{9, db::FieldType::Text, CaseMode::AsTyped, "b", "WHERE " + kCol + " <> :PALAVRA_PESQUISA", "b"},
        PredCase{3, db::FieldType::Float, CaseMode::Upper, "12",
                 "WHERE Upper(" + kCol + "::text) LIKE :PALAVRA_PESQUISA", "%12%"}));

TEST(LookupSql, AWordThatIsNotANumberIsRefusedForANumberColumn) {
    EXPECT_THROW(lookup::Predicado(5, "id", db::FieldType::Float, CaseMode::Upper, "abc"), db::Error);
}

// Two WHERE lines would be invalid SQL, so the second condition has to take the place of the
// first.
TEST(LookupSql, ASearchReplacesThePreviousConditionAndKeepsTheOrder) {
    db::SqlText s = lookup::wrapSelect("select 1 a", "a");
    lookup::setSearchCondition(s, "WHERE x = :P");
    lookup::setSearchCondition(s, "WHERE y = :P");
    EXPECT_EQ(s.lines(), (QStringList{"SELECT * FROM (", "select 1 a", ") PESQUISA", "/* Clausula WHERE */",
                                      "WHERE y = :P", "/* Clausula ORDER BY */", "ORDER BY \"a\""}));
    lookup::setOrder(s, "b");
    EXPECT_EQ(s.lines().mid(3),
              (QStringList{"/* Clausula WHERE */", "WHERE y = :P", "/* Clausula ORDER BY */", "ORDER BY \"b\""}));
}

}  // namespace
