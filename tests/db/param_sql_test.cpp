// The :param compiler turns named parameters into $n and leaves everything else alone.
#include <gtest/gtest.h>

#include "db/ParamSql.h"

namespace {

// Checks db::compileParams against a table, one generated test per row of kCases. A row holds the
// SQL, the text expected back and the parameter names expected in number order, so names[0]
// belongs to $1. Text and names are compared separately, because the right text with names in the
// wrong order would bind values to the wrong placeholders. Two plain tests below cover looking a
// name up in the compiled result and telling SQL with nothing to run. Nothing here needs a
// database.
struct Case {
    const char* name;
    const char* sql;
    const char* expected;
    std::vector<std::string> names;
};

class ParamSqlCases : public ::testing::TestWithParam<Case> {};

TEST_P(ParamSqlCases, Compiles) {
    const Case& c = GetParam();
    db::CompiledSql out = db::compileParams(c.sql);
    EXPECT_EQ(out.text, c.expected);
    EXPECT_EQ(out.names, c.names);
}

// Names are expected in upper case and once each: ":X", ":x" and ":Y" give $1, $1, $2 with the
// names X and Y. Rows with an empty name list expect the text back unchanged, unterminated strings
// and comments included.
const Case kCases[] = {
    {"plain", "select * from t where id = :ID", "select * from t where id = $1", {"ID"}},
    {"two", "update t set a = :A where id = :id_x", "update t set a = $1 where id = $2", {"A", "ID_X"}},
    {"repeated name reuses number", "where a = :X or b = :x or c = :Y", "where a = $1 or b = $1 or c = $2", {"X", "Y"}},
    {"cast left alone", "select :D::date, x::text", "select $1::date, x::text", {"D"}},
    {"assignment left alone", "BEGIN v := :A; END;", "BEGIN v := $1; END;", {"A"}},
    {"colon in string", "select 'a:b :NOT' || :P", "select 'a:b :NOT' || $1", {"P"}},
    {"doubled quote in string", "select 'it''s :X', :Y", "select 'it''s :X', $1", {"Y"}},
    {"escape string", "select E'\\' :X', :Y", "select E'\\' :X', $1", {"Y"}},
    {"quoted identifier",
     "select \"a:b\", \":C\" from t where x=:Z",
     "select \"a:b\", \":C\" from t where x=$1",
     {"Z"}},
    {"line comment", "select 1 -- :NO\n, :YES", "select 1 -- :NO\n, $1", {"YES"}},
    {"block comment and program tag",
     "select /*PRG# 7173*/ /* :NO */ :YES",
     "select /*PRG# 7173*/ /* :NO */ $1",
     {"YES"}},
    {"nested block comment", "/* a /* :NO */ :STILL */ :YES", "/* a /* :NO */ :STILL */ $1", {"YES"}},
    {"dollar quoted body",
     "do $$ begin x := :NO; end $$; select :YES",
     "do $$ begin x := :NO; end $$; select $1",
     {"YES"}},
    {"tagged dollar quote", "select $f$ :NO $f$, :YES", "select $f$ :NO $f$, $1", {"YES"}},
    {"positional left alone", "select $1, :A", "select $1, $1", {"A"}},
    {"array slice", "select a[1:2], b[lo:hi] from t", "select a[1:2], b[lo:hi] from t", {}},
    {"lone colon", "select ':' , : , :", "select ':' , : , :", {}},
    {"in list", "where x in (:A,:B,:C)", "where x in ($1,$2,$3)", {"A", "B", "C"}},
    {"oracle name chars", "where a = :COD#1 and b = :V$X", "where a = $1 and b = $2", {"COD#1", "V$X"}},
    {"digits name", "where a = :1", "where a = $1", {"1"}},
    {"unterminated string", "select 'abc :X", "select 'abc :X", {}},
    {"unterminated comment", "select /* :X", "select /* :X", {}},
    {"utf8 around", "select 'ção' as \"descrição\", :QUANTIDADE", "select 'ção' as \"descrição\", $1", {"QUANTIDADE"}},
    {"old value names", "where id = :OLD_ID and n = :ID", "where id = $1 and n = $2", {"OLD_ID", "ID"}},
    {"empty", "", "", {}},
};

INSTANTIATE_TEST_SUITE_P(Table, ParamSqlCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) {
                             // googletest does not accept spaces in a test name, so "in list"
                             // becomes "in_list". Names of new rows must still differ after this
                             // replacement, since duplicates are rejected.
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

TEST(ParamSql, IndexOfIsCaseInsensitive) {
    // The names are stored as ABC and DEF. The index counts from zero, one less than the $n
    // number, and -1 marks an unknown name.
    auto c = db::compileParams("select :Abc, :def");
    EXPECT_EQ(c.indexOf("ABC"), 0);
    EXPECT_EQ(c.indexOf("Def"), 1);
    EXPECT_EQ(c.indexOf("x"), -1);
}

TEST(ParamSql, BlankSqlIsOnlyCommentsAndSpace) {
    EXPECT_TRUE(db::isBlankSql("/* inserido para permitir inserir */"));
    EXPECT_TRUE(db::isBlankSql("  -- nothing\n /* a /* b */ */ ;"));
    EXPECT_TRUE(db::isBlankSql(""));
    EXPECT_FALSE(db::isBlankSql("/* x */ select 1"));
}

}  // namespace
