// Rewrites around the WHERE and ORDER BY marker lines.
#include <gtest/gtest.h>

#include "db/Dialect.h"
#include "db/SqlText.h"

namespace {

using db::SqlText;

// Checks how SqlText rewrites a query in place, using the WHERE and ORDER BY marker comments as
// borders between its parts. Sorting replaces what follows the ORDER BY marker, and filtering
// replaces the part from the WHERE marker up to it, so each leaves the other's part alone. The
// last test covers Dialect, which turns dotted Oracle-style names into PostgreSQL calls. All
// comparisons are on text; no query is run.
TEST(SqlText, TitleClickReplacesOrderByPart) {
    SqlText s("select a, b from t\n/* Clausula WHERE */\nwhere a = 1\n/* Clausula ORDER BY */\nORDER BY \"A\"");
    s.setOrderBy("ORDER BY \"B\" DESC");
    EXPECT_EQ(s.text(),
              "select a, b from t\n/* Clausula WHERE */\nwhere a = 1\n/* Clausula ORDER BY */\nORDER BY \"B\" DESC");
}

TEST(SqlText, TitleClickAddsWhereMarkerWhenMissing) {
    SqlText s("select a from t");
    s.setOrderBy("ORDER BY \"A\"");
    EXPECT_EQ(s.lines(),
              QStringList({"select a from t", "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"A\""}));
}

TEST(SqlText, OrderByMarkerOnFirstLineIsNeverCut) {
    // Here the marker shares its line with the select, so cutting from the marker would delete the
    // query itself. The line stays and three more follow it, which makes four.
    SqlText s("/* Clausula ORDER BY */ select a from t");
    s.setOrderBy("ORDER BY \"A\"");
    EXPECT_EQ(s.lineCount(), 4);
    EXPECT_EQ(s.lines().first(), "/* Clausula ORDER BY */ select a from t");
}

TEST(SqlText, EditorRuleAddsWhereMarkerOnlyWithoutOrderByMarker) {
    SqlText s("select a from t\n/* Clausula WHERE */\n/* Clausula ORDER BY */\nORDER BY 1");
    s.setOrderBy("ORDER BY \"A\"", SqlText::WhereMarkerRule::AddWhenNoOrderByMarker);
    EXPECT_EQ(s.lines().count("/* Clausula WHERE */"), 1);
    SqlText t("select a from t");
    t.setOrderBy("ORDER BY \"A\"", SqlText::WhereMarkerRule::AddWhenNoOrderByMarker);
    EXPECT_EQ(t.lines().count("/* Clausula WHERE */"), 1);
}

TEST(SqlText, FilterReplacesConditionsAndKeepsOrder) {
    SqlText s("select a from t\n/* Clausula WHERE */\nWHERE\n  \"A\" = :P1\n/* Clausula ORDER BY */\nORDER BY a");
    // The caller passes the WHERE marker as the first line, because the old marker is replaced
    // together with the old conditions. With an empty list the marker disappears too.
    s.replaceWhere({"/* Clausula WHERE */", "WHERE ", "  \"B\" LIKE :F1", "AND  \"C\" IS NULL"});
    EXPECT_EQ(s.text(),
              "select a from t\n/* Clausula WHERE */\nWHERE \n  \"B\" LIKE :F1\nAND  \"C\" IS NULL\n/* Clausula ORDER "
              "BY */\nORDER BY a");
    s.replaceWhere({});  // no criteria: every row again, same order
    EXPECT_EQ(s.text(), "select a from t\n/* Clausula ORDER BY */\nORDER BY a");
}

TEST(Dialect, PackagesBecomeSchemas) {
    db::Dialect d;
    // A three-part name loses its first part, and the package becomes the schema. A two-part name
    // keeps both, and everything is lower-cased.
    EXPECT_EQ(d.routineName("tavix.pkg_tavix.get_NO_INSERT"), "pkg_tavix.get_no_insert");
    EXPECT_EQ(d.routineName("TAVIX.SET_NLS_PARAMETERS"), "tavix.set_nls_parameters");
    // Arguments may come with or without the colon: "ID" and ":TIPO" both end up with exactly one.
    EXPECT_EQ(d.callProcedure("TAVIX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP.ATIVA_DESATIVA", {"ID", ":TIPO"}),
              "CALL pkg_historico_horas_tabela_pcp.ativa_desativa(:ID, :TIPO)");
    EXPECT_EQ(d.selectFunction("tavix.pkg_erro.mensagem_erro", {"MSG"}),
              "SELECT pkg_erro.mensagem_erro(:MSG) AS result");
    EXPECT_EQ(d.nextValue("TAVIX_PCP.SQ_TABELA_PCP"), "nextval('tavix_pcp.sq_tabela_pcp')");
}

}  // namespace
