/*
 * Calls the host routines of U_TAVIX against the test database. A test typically prepares rows
 * through admin(), calls the routine, and reads the outcome back with SQL or from the captured
 * messages. The audit flag, the rows under key 11 and the ClientName variable outlast a call, so
 * the tests that use them put them back. The RoutinesOffline tests touch no database and need no
 * fixture.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QSysInfo>

#include "HostFixture.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "framework/core/ScriptedMessages.h"

using namespace hosttest;
using namespace host;

class Routines : public ModuleTest {};

// The names are read from the table first, so the test does not depend on the seeded texts. A
// missing row and a null key both give a null value, not an exception. The condition excludes
// company 2 while the key asks for it, so null proves that both are applied; the key alone would
// find name2.
TEST_F(Routines, LookupsFindOrReturnNull) {
    const QString name2 = QString::fromStdString(
        testsupport::scalar(admin(), "select razao_social from tavix_fis.empresa where codigo_empresa = 2"));
    const QString name1 = QString::fromStdString(
        testsupport::scalar(admin(), "select razao_social from tavix_fis.empresa where codigo_empresa = 1"));
    EXPECT_EQ(LookupValue("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, 2).toString(), name2);
    EXPECT_TRUE(LookupValue("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, 999).isNull());
    EXPECT_TRUE(LookupValue("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, QVariant()).isNull());
    // The condition's numbers are bound too.
    EXPECT_TRUE(LookupValue("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA",
                            SqlCondition("CODIGO_EMPRESA <> :OUTRA", {{QStringLiteral("OUTRA"), 2}}), 2)
                    .isNull());
    // A typed key cannot change the statement.
    EXPECT_TRUE(
        LookupValue("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "RAZAO_SOCIAL", {}, QStringLiteral("x' or '1'='1")).isNull());
    // Takes a list of columns and a double as key. The columns are asked for in upper case and
    // read back in lower case, and the company comes back as 1, not 1.0.
    auto row = LookupRow("TAVIX_FIS.EMPRESA", "CODIGO_EMPRESA, RAZAO_SOCIAL, LOGOTIPO", "CODIGO_EMPRESA", {}, 1.0);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(paramValue(*row, QStringLiteral("razao_social")), name1);
    EXPECT_EQ(paramValue(*row, QStringLiteral("codigo_empresa")), QStringLiteral("1"));
    EXPECT_FALSE(LookupRow("TAVIX_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", {}, 999.0).has_value());
    EXPECT_THROW(SqlCondition("X = :S", {{QStringLiteral("S"), QStringLiteral("text")}}), std::invalid_argument);
}

TEST_F(Routines, SessionAndCompany) {
    EXPECT_EQ(GetCurrentUser(), QStringLiteral("PLANEJADOR"));
    EXPECT_GT(GetCurrentUserId(), 0);
    EXPECT_EQ(GetCurrentCompany(), QVariant(1));
    // Zero and negative codes stand for all companies; a positive code without a row gives an
    // empty name, and a found name comes in upper case.
    EXPECT_EQ(GetCompanyName(0), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetCompanyName(-3), QStringLiteral("<Todas>"));
    EXPECT_EQ(GetCompanyName(2),
              QString::fromStdString(testsupport::scalar(
                  admin(), "select upper(razao_social) from tavix_fis.empresa where codigo_empresa = 2")));
    EXPECT_EQ(GetCompanyName(999), QString());
    const QDateTime server = GetServerDateTime();
    EXPECT_EQ(server.time().msec(), 0);
    const QDateTime local = QDateTime::currentDateTime();
    // Both wall-clock times are relabelled as UTC, so secsTo compares what the clocks show without
    // a zone shift. Less than 5 seconds may lie between them.
    EXPECT_LT(
        std::llabs(
            QDateTime(server.date(), server.time(), Qt::UTC).secsTo(QDateTime(local.date(), local.time(), Qt::UTC))),
        5);
    EXPECT_TRUE(GetConfigValue("ativa_log_auditoria").isValid());
}

TEST_F(Routines, CompanyLogoIsAPictureOrNothing) {
    QImage red(4, 3, QImage::Format_RGB32);
    red.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    red.save(&buffer, "PNG");
    // PostgreSQL reads a bytea literal as hex when it starts with a backslash and x; the doubled
    // backslash is C++ escaping.
    const std::string hex = "\\x" + png.toHex().toStdString();
    testsupport::exec(admin(), "update tavix_fis.empresa set logotipo = '" + hex + "'::bytea where codigo_empresa = 1");
    auto logo = GetCompanyLogo();
    ASSERT_TRUE(logo.has_value());
    EXPECT_EQ(logo->size(), QSize(4, 3));
    // Bytes that cannot be decoded and a null column give the same empty result, without an
    // exception.
    testsupport::exec(admin(),
                      "update tavix_fis.empresa set logotipo = 'not a picture'::bytea where codigo_empresa = 1");
    EXPECT_FALSE(GetCompanyLogo().has_value());
    testsupport::exec(admin(), "update tavix_fis.empresa set logotipo = null where codigo_empresa = 1");
    EXPECT_FALSE(GetCompanyLogo().has_value());
}

TEST_F(Routines, SequencesAndTheirMessage) {
    const double a = NextSequenceValue("tavix_pcp.sq_tabela_pcp");
    // Spaces and case do not matter: both spellings reach one sequence, so the second value is one
    // higher. This holds only while nothing else draws from it in between.
    EXPECT_EQ(NextSequenceValue(" TAVIX_PCP.SQ_TABELA_PCP "), a + 1);
    try {
        NextSequenceValue("tavix_pcp.sq_nao_existe");
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Sequence tavix_pcp.sq_nao_existe não existe!");
    }
}

TEST_F(Routines, InClauseTakesNumbersDatesAndTextsOnly) {
    ClearInClause(11);
    // int, short, double and float go to numero, which makes the 4 counted below; the date goes to
    // data and the text to caracter.
    const QVariant good[] = {QVariant(5),    QVariant(short(2)),           QVariant(2.5),
                             QVariant(1.5f), QVariant(QDate(2026, 12, 1)), QVariant(QStringLiteral("abc"))};
    for (const auto& v : good) EXPECT_NO_THROW(AddInClauseValue(11, v)) << v.typeName();
    // The stored type decides, not the value: 5 as an int is taken above, 5 as a qlonglong is
    // refused.
    const QVariant bad[] = {QVariant(), QVariant(true), QVariant(qlonglong(5)), QVariant::fromValue<ushort>(3)};
    for (const auto& v : bad) {
        try {
            AddInClauseValue(11, v);
            ADD_FAILURE() << v.typeName();
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Tipo de dado inválido!");
        }
    }
    auto& c = dataBase();
    EXPECT_EQ(c.scalar(QStringLiteral("select count(numero) from tavix.clausula_in where chave = 11")).toInt(), 4);
    EXPECT_EQ(c.scalar(QStringLiteral("select count(data) from tavix.clausula_in where chave = 11")).toInt(), 1);
    EXPECT_EQ(c.scalar(QStringLiteral("select max(caracter) from tavix.clausula_in where chave = 11")).toString(),
              QStringLiteral("abc"));
    ClearInClause(11);
    EXPECT_EQ(c.scalar(QStringLiteral("select count(*) from tavix.clausula_in where chave = 11")).toInt(), 0);
}

TEST_F(Routines, AuditLogWritesOnlyWhenSwitchedOnForAuditedUsers) {
    auto count = [] {
        return dataBase().scalar(QStringLiteral("select count(*) from tavix.log_tavix where form = 'F_Teste'")).toInt();
    };
    // Zero in ativa_log_auditoria turns the log on and one turns it off, as the counts below show.
    // SetAuditFlag is a second condition, and a row is written only when both allow it.
    testsupport::exec(admin(), "update tavix.config_tavix set ativa_log_auditoria = 0");
    SetAuditFlag(false);
    WriteAuditLog(QStringLiteral("antes"), QStringLiteral("UPDATE"), QStringLiteral("F_Teste"));
    EXPECT_EQ(count(), 0);  // no browse form yet
    SetAuditFlag(true);
    WriteAuditLog(QStringLiteral("alterou"), QStringLiteral("UPDATE"), QStringLiteral("F_Teste"));
    EXPECT_EQ(count(), 1);
    testsupport::exec(admin(), "update tavix.config_tavix set ativa_log_auditoria = 1");
    WriteAuditLog(QStringLiteral("desligado"), QStringLiteral("UPDATE"), QStringLiteral("F_Teste"));
    EXPECT_EQ(count(), 1);
    testsupport::exec(admin(), "update tavix.config_tavix set ativa_log_auditoria = 0");
    EXPECT_EQ(testsupport::scalar(admin(), "select usuario from tavix.log_tavix where form = 'F_Teste'"), "PLANEJADOR");

    // Inside a transaction the log commits what is pending and the work goes on.
    auto& c = dataBase();
    c.startTransaction();
    // Left pending so that the commit shows: WriteAuditLog commits this row and leaves a
    // transaction open, so the rollback below no longer reaches it and the count is 1.
    c.exec(QStringLiteral("insert into tavix.log_tavix (form, action) values ('F_Pendente', 'X')"));
    WriteAuditLog(QStringLiteral("junto"), QStringLiteral("UPDATE"), QStringLiteral("F_Teste"));
    EXPECT_TRUE(c.inTransaction());
    c.rollback();
    EXPECT_EQ(testsupport::scalar(admin(), "select count(*) from tavix.log_tavix where form = 'F_Pendente'"), "1");
    SetAuditFlag(false);
}

TEST_F(Routines, IntegrationConsole) {
    fw::ScopedScriptedMessages messages;
    testsupport::exec(admin(), "delete from tavix_mat.integracao_recurso; delete from tavix_mat.integracao_api");
    EXPECT_FALSE(IsErpIntegrationConfigured());
    EXPECT_FALSE(NotifyErpIntegration(TRecursoIntegracaoProtheus::riABATE, QStringLiteral("10"), 0, {}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text,
              QStringLiteral("Recurso (ABATE) não lozalizado no Console de Integração. Por favor verifique."));

    testsupport::exec(
        admin(),
        "insert into tavix_mat.integracao_api (id_integracao_api, nome, url) values "
        "(1, 'Protheus Matriz', 'https://erp.example/api'), (2, 'BrevantoWebhooks', 'http://127.0.0.1:1')");
    // Row 1 has package and procedure, row 2 a schema in front in upper case, row 3 a second
    // statement behind the name, and row 4 belongs to the other API and has no procedure.
    testsupport::exec(
        admin(),
        "insert into tavix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure) values (1, 1, 'ABATE', 'pkg_integracao_protheus.abate'), "
        "(2, 1, 'RECLASSIFICACAO', 'TAVIX.PKG_INTEGRACAO_PROTHEUS.RECLASSIFICACAO'), "
        "(3, 1, 'DESOSSA', 'pkg_integracao_protheus.desossa; drop table tavix.log_tavix'), "
        "(4, 2, 'OrdemProducao', null)");
    EXPECT_TRUE(IsErpIntegrationConfigured());
    EXPECT_TRUE(IsIntegrationResourceEnabled(QStringLiteral("brevantowebhooks"), QStringLiteral("ORDEMPRODUCAO")));
    // RECLASSIFICACAO is registered, but under API 1, so resource and API have to match together;
    // case is ignored in both.
    EXPECT_FALSE(IsIntegrationResourceEnabled(QStringLiteral("brevantowebhooks"), QStringLiteral("Reclassificacao")));

    messages->shown.clear();
    // Operation 1 is recorded as U and 2 as D. An empty extra arrives as null, which the query
    // below turns into a dash.
    EXPECT_TRUE(NotifyErpIntegration(TRecursoIntegracaoProtheus::riABATE, QStringLiteral("10"), 1, {}));
    EXPECT_TRUE(NotifyErpIntegration(TRecursoIntegracaoProtheus::riRECLASSIFICACAO, QStringLiteral("11"), 2,
                                     QStringLiteral("extra")));
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(testsupport::scalar(admin(),
                                  "select string_agg(recurso || ':' || id_registro || ':' || operacao || ':' || "
                                  "coalesce(extra, '-'), ',' order by id_registro) from tavix.integracao_chamada"),
              "ABATE:10:U:-,RECLASSIFICACAO:11:D:extra");

    // A name that is not an identifier is never run.
    EXPECT_FALSE(NotifyErpIntegration(TRecursoIntegracaoProtheus::riDESOSSA, QStringLiteral("12"), 0, {}));
    ASSERT_EQ(messages->shown.size(), 1u);
    // to_regclass gives null for a table that does not exist, so t means the drop table in row 3
    // was not run.
    EXPECT_EQ(testsupport::scalar(admin(), "select to_regclass('tavix.log_tavix') is not null"), "t");

    // The procedure's own failure becomes a message and false.
    messages->shown.clear();
    // A row here makes the called procedure fail with mensagem, and that text has to reach the
    // message shown to the user.
    testsupport::exec(admin(),
                      "insert into tavix.integracao_falha (procedimento, mensagem) values "
                      "('pkg_integracao_protheus.abate', 'ERP fora do ar')");
    EXPECT_FALSE(NotifyErpIntegration(TRecursoIntegracaoProtheus::riABATE, QStringLiteral("13"), 0, {}));
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_TRUE(messages->shown[0].text.contains(QStringLiteral("ERP fora do ar")));
}

TEST(RoutinesOffline, ProcedureNamesAreCheckedAndQuoted) {
    // A name is accepted with two or three plain parts, put in lower case and quoted; of three
    // parts the first is dropped, so TAVIX.PKG_X.PRC_Y becomes pkg_x and prc_y. An empty result
    // means refused.
    struct Case {
        const char* registered;
        const char* safe;
    } cases[] = {
        {"pkg_integracao_protheus.abate", "\"pkg_integracao_protheus\".\"abate\""},
        {"TAVIX.PKG_X.PRC_Y", "\"pkg_x\".\"prc_y\""},
        {"abate", ""},  // must be schema-qualified
        {"a.b; drop table x", ""},
        {"a.\"b\"", ""},
        {"a.b(1)", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(safeProcedureName(QString::fromUtf8(c.registered)), QString::fromUtf8(c.safe));
}

TEST(RoutinesOffline, ClientMachineName) {
    // The fallback is the machine name cut to 15 characters, in upper case.
    const QString computer = QSysInfo::machineHostName().left(15).toUpper();
    struct Case {
        const char* value;
        const char* expected;  // nullptr: the computer's name
    } cases[] = {{"ABC", nullptr}, {"Console", nullptr},    {"MS Sans Serif", nullptr},
                 {"  ", nullptr},  {"estacao?01", nullptr}, {" caixa-07 ", "CAIXA-07"}};
    for (const auto& c : cases) {
        qputenv("ClientName", c.value);
        EXPECT_EQ(GetClientMachineName(), c.expected ? QString::fromUtf8(c.expected) : computer) << c.value;
    }
    qunsetenv("ClientName");
    EXPECT_EQ(GetClientMachineName(), computer);
    EXPECT_EQ(ChooseVariant(true, QStringLiteral("DESC"), QStringLiteral("ASC")), QVariant(QStringLiteral("DESC")));
    // The condition may be a number: 0 counts as false and picks the last argument.
    EXPECT_EQ(ChooseVariant(0, QStringLiteral("DESC"), QStringLiteral("ASC")), QVariant(QStringLiteral("ASC")));
}
