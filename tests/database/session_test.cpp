// Logins, the application role, the session's company and rights, and the
// privacy of the session work tables.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "SqlSession.h"
#include "TestDatabase.h"

using dbtest::SqlSession;
using testsupport::TestDatabase;

namespace {

// One work table: how a row is written into it and how its rows are read.
struct WorkTable {
    const char* name;
    const char* insert;
    const char* count;
    const char* deleteAll;
};

const std::vector<WorkTable> kWorkTables = {
    {"tavix.tavix_session", "INSERT INTO tavix.tavix_session (name, c_value, n_value) VALUES ('*BDE*PASSWORD', 'x', 1)",
     "SELECT count(*) FROM tavix.tavix_session", "DELETE FROM tavix.tavix_session"},
    {"tavix.clausula_in", "INSERT INTO tavix.clausula_in (chave, numero) VALUES (11, 42)",
     "SELECT count(*) FROM tavix.clausula_in", "DELETE FROM tavix.clausula_in"},
    {"tavix_pcp.temp_item_consumo_sem_estoque",
     "INSERT INTO tavix_pcp.temp_item_consumo_sem_estoque (codigo_material, descricao, qtde, qtde_estoque) "
     "VALUES (1, 'Filme', 10, 2)",
     "SELECT count(*) FROM tavix_pcp.temp_item_consumo_sem_estoque",
     "DELETE FROM tavix_pcp.temp_item_consumo_sem_estoque"},
    {"tavix_fis.inconsistencia_contabilizacao",
     "INSERT INTO tavix_fis.inconsistencia_contabilizacao (codigo_empresa, chave, descricao_erro) "
     "VALUES (1, 'K', 'Conta sem objeto de custo')",
     "SELECT count(*) FROM tavix_fis.inconsistencia_contabilizacao",
     "DELETE FROM tavix_fis.inconsistencia_contabilizacao"},
};

void PrintTo(const WorkTable& t, std::ostream* os) { *os << t.name; }

class WorkTablePrivacy : public ::testing::TestWithParam<WorkTable> {};

}  // namespace

// Two planners at once: neither reads nor deletes the other's rows.
TEST_P(WorkTablePrivacy, ASessionNeitherSeesNorDeletesAnotherSessionsRows) {
    const auto& t = GetParam();
    auto a = SqlSession::asErpUser("PLANEJADOR");
    auto b = SqlSession::asErpUser("PLANEJADOR");
    // one transaction each: some work tables keep rows only as long as their transaction
    a.run("BEGIN");
    b.run("BEGIN");
    a.run(t.insert);
    a.run(t.insert);
    b.run(t.insert);

    EXPECT_EQ(a.value(t.count), "2");
    EXPECT_EQ(b.value(t.count), "1");
    EXPECT_EQ(b.affected(t.deleteAll), 1);
    EXPECT_EQ(a.value(t.count), "2") << "b's delete reached a's rows";
    EXPECT_EQ(a.affected(t.deleteAll), 2);
    a.run("COMMIT");
    b.run("COMMIT");
}

// A new session on the same login never inherits what an ended one left.
TEST_P(WorkTablePrivacy, ANewSessionSeesNothingLeftByAnEndedOne) {
    const auto& t = GetParam();
    {
        auto old = SqlSession::asErpUser("SUPERVISOR");
        old.run("BEGIN");
        old.run(t.insert);
        ASSERT_EQ(old.value(t.count), "1");
        old.run("COMMIT");
    }
    auto fresh = SqlSession::asErpUser("SUPERVISOR");
    EXPECT_EQ(fresh.value(t.count), "0");
}

INSTANTIATE_TEST_SUITE_P(Session, WorkTablePrivacy, ::testing::ValuesIn(kWorkTables), [](const auto& info) {
    std::string n = info.param.name;
    for (char& ch : n)
        if (ch == '.') ch = '_';
    return n;
});

// The inputs lacking stock are written and read by one closing transaction;
// a later transaction of the same session starts empty.
TEST(Session, InputsWithoutStockLastOneTransaction) {
    auto s = SqlSession::asErpUser("PLANEJADOR");
    const std::string insert = kWorkTables[2].insert;
    const std::string count = kWorkTables[2].count;
    s.run("BEGIN");
    s.run(insert);
    s.run("SAVEPOINT statement");
    s.run(insert);
    s.run("RELEASE SAVEPOINT statement");
    EXPECT_EQ(s.value(count), "2");
    s.run("COMMIT");
    EXPECT_EQ(s.value(count), "0");
    s.run("BEGIN");
    EXPECT_EQ(s.value(count), "0");
    s.run(insert);
    EXPECT_EQ(s.value(count), "1");
    s.run("ROLLBACK");
    EXPECT_EQ(s.value(count), "0");
}

// The rows behind the views are out of the application's reach, and the
// session key cannot be forged through them.
TEST(Session, TheKeyedBaseTablesAreNotReachable) {
    auto s = SqlSession::asErpUser("PLANEJADOR");
    for (const char* base :
         {"tavix.sessao_tavix_session", "tavix.sessao_clausula_in", "tavix.sessao_temp_item_consumo_sem_estoque",
          "tavix.sessao_inconsistencia_contabilizacao", "tavix.papel_senha"}) {
        auto e = s.error(std::string("SELECT count(*) FROM ") + base);
        ASSERT_TRUE(e) << base;
        EXPECT_EQ(e->state, "42501") << base;
    }
}

// Rows of ended sessions are cleared when a session sets itself up.
TEST(Session, SettingUpASessionClearsRowsOfEndedSessions) {
    auto super = SqlSession::asSuper();
    std::string oldPid;
    {
        auto old = SqlSession::asErpUser("PLANEJADOR");
        old.run("INSERT INTO tavix.clausula_in (chave, caracter) VALUES (990, 'sobra')");
        oldPid = old.value("SELECT pg_backend_pid()");
    }
    // the server ends the backend a moment after the client hangs up
    for (int i = 0; i < 100 && super.value("SELECT count(*) FROM pg_stat_activity WHERE pid = $1", {oldPid}) != "0";
         ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto alive = SqlSession::asErpUser("PLANEJADOR");
    alive.run("INSERT INTO tavix.clausula_in (chave, caracter) VALUES (990, 'viva')");
    auto next = SqlSession::asErpUser("SUPERVISOR");
    next.run("CALL tavix.set_nls_parameters()");
    EXPECT_EQ(super.value("SELECT string_agg(caracter, ',') FROM tavix.sessao_clausula_in WHERE chave = 990"), "viva");
    EXPECT_EQ(alive.value("SELECT count(*) FROM tavix.clausula_in WHERE chave = 990"), "1");
}

// The host's hand-over: "*BDE*" is literal text, only % is a wildcard, and the
// module reads the rows in n_value order and deletes them in the same session.
TEST(Session, HostParametersAreReadInOrderAndDeletedBySessionAndPattern) {
    auto host = SqlSession::asErpUser("PLANEJADOR");
    host.run(
        "INSERT INTO tavix.tavix_session (name, c_value, n_value) VALUES "
        "('*BDE*USER NAME', 'x', 2), ('*BDE*LANGUAGE', '2', 1), ('XBDEX OTHER', 'keep', 3)");
    auto rows = host.rows(
        "select replace(name, '*BDE*', '') || '=' || c_value from tavix.tavix_session "
        "where name like '*BDE*%' order by n_value");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0][0], "LANGUAGE=2");
    EXPECT_EQ(rows[1][0], "USER NAME=x");
    EXPECT_EQ(host.affected("delete from tavix.tavix_session where name like '*BDE*%'"), 2);
    EXPECT_EQ(host.value("select c_value from tavix.tavix_session"), "keep");
}

TEST(Login, AWrongOrUnknownPasswordIsRefused) {
    auto& db = TestDatabase::instance();
    for (const char* user : {"PLANEJADOR", "SUPERVISOR", "CONSULTA"}) {
        EXPECT_THROW(db.connectAs(user, "wrong-" + testsupport::passwordOf(user)), std::runtime_error) << user;
        EXPECT_NO_THROW(db.connectAs(user)) << user;
    }
    EXPECT_THROW(db.connectAs("PLANEJADOR", ""), std::runtime_error);
    EXPECT_THROW(db.connectAs("NINGUEM", "x"), std::runtime_error);
}

// The logins hold no privilege of their own: everything comes with the role.
TEST(Login, NothingIsAllowedBeforeSetRole) {
    auto s = SqlSession(TestDatabase::instance().connectAs("PLANEJADOR"));
    for (const char* sql : {"SELECT count(*) FROM tavix.clausula_in", "SELECT count(*) FROM tavix_pcp.tabela_pcp",
                            "SELECT pkg_tavix.get_no_insert()", "SELECT * FROM tavix.config_tavix"}) {
        auto e = s.error(sql);
        ASSERT_TRUE(e) << sql;
        EXPECT_EQ(e->state, "42501") << sql;
    }
    s.run("SET ROLE \"TAVIX_USER\"");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix.clausula_in"), "0");
    // the ERP user stays the login, whatever role is active
    EXPECT_EQ(s.value("SELECT session_user"), "PLANEJADOR");
}

// The stand-in for "SET ROLE TAVIX_USER IDENTIFIED BY <password>".
TEST(Login, TheRolePasswordIsChecked) {
    auto s = SqlSession(TestDatabase::instance().connectAs("CONSULTA"));
    const std::string pw = testsupport::passwordOf("TAVIX_USER");
    struct Case {
        dbtest::Param role, password;
        const char* state;  // "" = accepted
    };
    for (const auto& c : std::vector<Case>{{"TAVIX_USER", pw, ""},
                                           {"TAVIX_USER", pw + "x", "28P01"},
                                           {"TAVIX_USER", std::string(), "28P01"},
                                           {"TAVIX_USER", std::nullopt, "28P01"},
                                           {"postgres", pw, "28P01"}}) {
        auto e = s.error("SELECT tavix.autoriza_papel($1, $2)", {c.role, c.password});
        if (*c.state == '\0') {
            EXPECT_FALSE(e) << e->message;
        } else {
            ASSERT_TRUE(e) << c.password.value_or("<null>");
            EXPECT_EQ(e->state, c.state);
            EXPECT_EQ(e->message.find(pw), std::string::npos) << "the error repeats the password";
        }
    }
}

namespace {

// Companies and a user's permissions written (and committed) for one test.
class CompanyTest : public ::testing::Test {
protected:
    void SetUp() override {
        super_.run(
            "INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social, sif) VALUES "
            "(9101, 'Frigorífico Teste Um', 101), (9102, 'Frigorífico Teste Dois', 102), "
            "(9103, 'Frigorífico Teste Três', 103)");
        super_.run(
            "INSERT INTO tavix.empresa_usuario (usuario, codigo_empresa) VALUES "
            "('SUPERVISOR', 9101), ('SUPERVISOR', 9102)");
    }
    void TearDown() override {
        super_.run("DELETE FROM tavix.empresa_usuario WHERE codigo_empresa BETWEEN 9101 AND 9103");
        super_.run("DELETE FROM tavix_fis.empresa WHERE codigo_empresa BETWEEN 9101 AND 9103");
    }
    SqlSession super_ = SqlSession::asSuper();
};

}  // namespace

TEST_F(CompanyTest, EachSessionKeepsItsOwnCurrentCompany) {
    auto a = SqlSession::asErpUser("SUPERVISOR");
    auto b = SqlSession::asErpUser("SUPERVISOR");
    a.run("CALL pkg_tavix.set_empresa($1)", {"9102"});
    b.run("CALL pkg_tavix.set_empresa($1)", {"9101"});
    EXPECT_EQ(a.value("SELECT pkg_tavix.get_empresa()"), "9102");
    EXPECT_EQ(b.value("SELECT pkg_tavix.get_empresa()"), "9101");
    // a fresh session starts on the lowest company the user may work in
    auto c = SqlSession::asErpUser("SUPERVISOR");
    EXPECT_EQ(c.value("SELECT pkg_tavix.get_empresa()"),
              c.value("SELECT min(codigo_empresa) FROM tavix.empresas_permitidas"));
    EXPECT_EQ(c.value("SELECT string_agg(codigo_empresa::text, ',' ORDER BY 1) FROM tavix.empresas_permitidas "
                      "WHERE codigo_empresa > 9100"),
              "9101,9102");
}

TEST_F(CompanyTest, ACompanyTheUserMayNotUseOrThatDoesNotExistIsRefused) {
    auto s = SqlSession::asErpUser("SUPERVISOR");
    s.run("CALL pkg_tavix.set_empresa($1)", {"9102"});
    struct Case {
        dbtest::Param empresa;
        const char* state;
    };
    for (const auto& c : std::vector<Case>{
             {"9103", "42501"}, {"9999", "P0002"}, {std::nullopt, "22004"}, {"0", "22023"}, {"9101.5", "22023"}}) {
        auto e = s.error("CALL pkg_tavix.set_empresa($1)", {c.empresa});
        ASSERT_TRUE(e) << c.empresa.value_or("<null>");
        EXPECT_EQ(e->state, c.state) << c.empresa.value_or("<null>") << ": " << e->message;
    }
    EXPECT_EQ(s.value("SELECT pkg_tavix.get_empresa()"), "9102") << "a refused change kept the company";
}

TEST(Session, SetNlsParametersReadsDatesDayFirstAndAnswersIso) {
    auto s = SqlSession::asErpUser("PLANEJADOR");
    s.run("CALL tavix.set_nls_parameters()");
    EXPECT_EQ(s.value("SELECT '05/12/2026 13:45:10'::timestamp(0)"), "2026-12-05 13:45:10");
    EXPECT_EQ(s.value("SELECT to_char('03/04/2026'::date, 'YYYY-MM-DD')"), "2026-04-03");
}

// Rights are per user and program; a user without a row may do nothing.
TEST(Rights, GetNoAnswersFromTheRightsTable) {
    auto s = SqlSession::asSuper();
    s.run("BEGIN");
    s.run("DELETE FROM tavix.direito_usuario WHERE usuario IN ('PLANEJADOR', 'CONSULTA')");
    s.run(
        "INSERT INTO tavix.direito_usuario (usuario, programa, no_insert, no_update, no_delete) VALUES "
        "('PLANEJADOR', '*', 0, 0, 1), ('PLANEJADOR', 'F_ProgramacaoOrdemProducao', 1, 0, 0)");
    struct Case {
        const char* user;
        dbtest::Param programa;
        const char* expected;  // insert,update,delete
    };
    for (const auto& c : std::vector<Case>{{"PLANEJADOR", std::nullopt, "0,0,1"},
                                           {"PLANEJADOR", "F_ProgramacaoOrdemProducao", "1,0,0"},
                                           {"PLANEJADOR", "F_Outro", "0,0,1"},
                                           {"CONSULTA", std::nullopt, "1,1,1"},
                                           {"CONSULTA", "F_ProgramacaoOrdemProducao", "1,1,1"}}) {
        s.run(std::string("SET LOCAL SESSION AUTHORIZATION \"") + c.user + "\"");
        s.run("SET LOCAL ROLE \"TAVIX_USER\"");
        s.run("CALL pkg_tavix.set_programa($1)", {c.programa});
        EXPECT_EQ(s.value("SELECT pkg_tavix.get_no_insert() || ',' || pkg_tavix.get_no_update() || ',' || "
                          "pkg_tavix.get_no_delete()"),
                  c.expected)
            << c.user << " " << c.programa.value_or("*");
        s.run("RESET ROLE");
        s.run("RESET SESSION AUTHORIZATION");
    }
    s.run("ROLLBACK");
}

// The demo's user without rights, through its own login.
TEST(Rights, TheUserWithoutRightsGetsOneFromEveryGetNo) {
    auto s = SqlSession::asErpUser("CONSULTA");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix.direito_usuario WHERE usuario = 'CONSULTA'"), "0");
    EXPECT_EQ(s.value("SELECT NULLIF(pkg_tavix.get_no_insert(), 0) || ',' || pkg_tavix.get_no_update() || ',' || "
                      "pkg_tavix.get_no_delete()"),
              "1,1,1");
}

// WriteAuditLog's block writes USER, which is the application role here; the
// row names the login anyway, and the application cannot rewrite the log.
TEST(AuditLog, RowsNameTheLoginAndCannotBeRewritten) {
    auto s = SqlSession::asErpUser("SUPERVISOR");
    s.run("BEGIN");
    s.run(
        "insert into TAVIX.LOG_TAVIX (USUARIO, DATA, FORM, ACTION, OBSERVACAO) "
        "values (USER, date_trunc('second', localtimestamp), $1, $2, $3)",
        {"F_ProgramacaoOrdemProducao", "UPDATE", "(Encerramento) - Ordem de Produção: 1"});
    EXPECT_EQ(s.value("SELECT usuario || '|' || form || '|' || action FROM tavix.log_tavix "
                      "WHERE observacao = '(Encerramento) - Ordem de Produção: 1'"),
              "SUPERVISOR|F_ProgramacaoOrdemProducao|UPDATE");
    for (const char* sql : {"UPDATE tavix.log_tavix SET usuario = 'X'", "DELETE FROM tavix.log_tavix"}) {
        auto e = s.error(sql);
        ASSERT_TRUE(e) << sql;
        EXPECT_EQ(e->state, "42501") << sql;
    }
    s.run("ROLLBACK");
}
