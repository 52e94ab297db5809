#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "IntegrationFixture.h"
#include "TConexao.h"

using namespace integration;
using testsupport::Answer;
using testsupport::FakeErpServer;

namespace {

const std::string kDoc = R"({"documento":"OP","operacao":"insert","id_integracao":77,"dados":{"numero_op":77}})";
const std::string kService = "webhook/ordem-producao";

struct LogRow {
    std::string id, identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagem, resolve, idResolve;
};

}  // namespace

class TConexaoTest : public testsupport::IntegrationFixture {
protected:
    std::unique_ptr<TConexao> conexao() { return std::make_unique<TConexao>(*shared, sessionParams(), testHttp()); }

    std::vector<LogRow> logRows() {
        auto r = testsupport::exec(
            super.get(),
            "select id_integracao_log, identificador, chave, situacao, json_envio, coalesce(json_retorno, ''), "
            "coalesce(mensagem_retorno, ''), resolve_integracao, coalesce(id_resolve_integracao::text, '') "
            "from tavix_mat.integracao_log order by id_integracao_log");
        std::vector<LogRow> rows;
        for (int i = 0; i < PQntuples(r.get()); ++i) {
            auto v = [&](int c) { return std::string(PQgetvalue(r.get(), i, c)); };
            rows.push_back({v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8)});
        }
        return rows;
    }

    std::string send(TConexao& c, long& status, const std::string& retorno = "N", const std::string& key = "77") {
        return c.RequestJson("BrevantoWebhooks", "I", kService, key, kDoc, status, "I", retorno);
    }
};

TEST_F(TConexaoTest, DeliversTheDocumentAndLogsTheSuccess) {
    auto c = conexao();
    long status = 0;
    EXPECT_EQ(send(*c, status), "OK");
    EXPECT_EQ(status, 200);

    auto req = server->requests();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].method, "POST");
    EXPECT_EQ(req[0].path, "/webhook/ordem-producao");  // the base URL's trailing "/" is not doubled
    EXPECT_EQ(req[0].body, kDoc);
    EXPECT_EQ(req[0].header("Content-Type"), "application/json; charset=UTF-8");
    EXPECT_EQ(req[0].header("Accept"), "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8");
    EXPECT_EQ(req[0].header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    // user and password are trimmed before they are sent
    EXPECT_EQ(req[0].header("Authorization"), "Basic aW50ZWdyYTpzM2NyM3QtcHc=");

    auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].identificador, "INCLUSÃO");
    EXPECT_EQ(rows[0].chave, "77");
    EXPECT_EQ(rows[0].situacao, "Integração Concluida");
    EXPECT_EQ(rows[0].jsonEnvio, kDoc);
    EXPECT_EQ(rows[0].jsonRetorno, R"({"status":"OK","message":"Integrado"})");
    EXPECT_EQ(rows[0].mensagem, rows[0].jsonRetorno);
    EXPECT_EQ(rows[0].resolve, "0");
    EXPECT_EQ(scalar("select ultima_mensagem from tavix_mat.integracao_recurso where id_integracao_recurso = 10"),
              "Integração OK");
    EXPECT_FALSE(scalar("select ponteiro_integracao from tavix_mat.integracao_recurso "
                        "where id_integracao_recurso = 10")
                     .empty());
}

TEST_F(TConexaoTest, WithoutInterpretationTheRawAnswerComesBack) {
    auto c = conexao();
    long status = 0;
    EXPECT_EQ(send(*c, status, "S"), R"({"status":"OK","message":"Integrado"})");
}

TEST_F(TConexaoTest, OperationLetterChoosesMethodAndLogName) {
    auto c = conexao();
    long status = 0;
    c->RequestJson("BrevantoWebhooks", "U", kService, "5", kDoc, status, "U", "N");
    c->RequestJson("BrevantoWebhooks", "D", kService, "5", kDoc, status, "D", "N");
    auto req = server->requests();
    ASSERT_EQ(req.size(), 2u);
    EXPECT_EQ(req[0].method, "PUT");
    EXPECT_EQ(req[1].method, "DELETE");
    EXPECT_EQ(req[1].body, kDoc);
    auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].identificador, "ALTERAÇÃO");
    EXPECT_EQ(rows[1].identificador, "EXCLUSÃO");
}

// Every answer the external ERP may give and what becomes of it.
struct AnswerCase {
    const char* name;
    Answer answer;
    bool refused;  // nobody listens
    bool throws;
    std::string result;       // returned text, or the exception's text
    long status;              // AStatusCode afterwards
    std::string situacao;     // log row
    std::string jsonRetorno;  // log row ("" = not checked)
    std::string mensagem;     // log row ("" = not checked)
};

void PrintTo(const AnswerCase& c, std::ostream* os) { *os << c.name; }

class AnswerTable : public TConexaoTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(AnswerTable, IsInterpretedAndLogged) {
    const AnswerCase& tc = GetParam();
    if (tc.refused) {
        sql("update tavix_mat.integracao_api set url = 'http://127.0.0.1:" +
            std::to_string(FakeErpServer::closedPort()) + "'");
    }
    server->answer(tc.answer);
    auto c = conexao();
    long status = 0;
    std::string result;
    bool threw = false;
    try {
        result = send(*c, status);
    } catch (const IntegrationError& e) {
        threw = true;
        result = e.what();
    }
    EXPECT_EQ(threw, tc.throws);
    if (tc.refused || tc.answer.hang) {
        EXPECT_NE(result.find(tc.result), std::string::npos) << result;
    } else {
        EXPECT_EQ(result, tc.result);
    }
    EXPECT_EQ(status, tc.status);

    auto rows = logRows();
    ASSERT_EQ(rows.size(), 1u) << "one row per exchange";
    EXPECT_EQ(rows[0].situacao, tc.situacao);
    EXPECT_EQ(rows[0].resolve, "1");
    if (!tc.jsonRetorno.empty()) {
        EXPECT_EQ(rows[0].jsonRetorno, tc.jsonRetorno);
    }
    if (!tc.mensagem.empty()) {
        EXPECT_EQ(rows[0].mensagem, tc.mensagem);
    }
    // Credentials never reach the log or a message.
    EXPECT_EQ(result.find("s3cr3t"), std::string::npos);
    EXPECT_EQ(scalar("select count(*) from tavix_mat.integracao_log where concat(json_envio, json_retorno, "
                     "mensagem_retorno) like '%s3cr3t%'"),
              "0");
}

const std::string kForaDoPadrao =
    "Atenção Json fora do padrão esperado pelo Brevanto ERP! Campos esperados: status e message, por favor "
    "verifique!";

INSTANTIATE_TEST_SUITE_P(
    Answers, AnswerTable,
    ::testing::Values(AnswerCase{"StatusOtherThanOK",
                                 {.status = 200, .body = R"({"status":"ERRO","message":"Produto 123 não cadastrado"})"},
                                 false,
                                 true,
                                 "Produto 123 não cadastrado",
                                 404,
                                 "Integração Pendente (Cliente)",
                                 R"({"status":"ERRO","message":"Produto 123 não cadastrado"})",
                                 "Produto 123 não cadastrado"},
                      AnswerCase{"MensagemInsteadOfMessage",
                                 {.status = 200, .body = R"({"status":"ERRO","mensagem":"Lote bloqueado"})"},
                                 false,
                                 true,
                                 "Lote bloqueado",
                                 404,
                                 "Integração Pendente (Cliente)",
                                 "",
                                 "Lote bloqueado"},
                      AnswerCase{"MissingKeys",
                                 {.status = 200, .body = R"({"resultado":"gravado"})"},
                                 false,
                                 true,
                                 kForaDoPadrao,
                                 404,
                                 "Integração Pendente (Cliente)",
                                 R"({"resultado":"gravado"})",
                                 kForaDoPadrao},
                      AnswerCase{"NotJsonButWithTheWords",
                                 {.status = 200, .body = "<html>status message</html>", .contentType = "text/html"},
                                 false,
                                 true,
                                 kForaDoPadrao,
                                 404,
                                 "Integração Pendente (Cliente)",
                                 "<html>status message</html>",
                                 kForaDoPadrao},
                      AnswerCase{"Forbidden403WithEmptyBody",
                                 {.status = 403, .body = ""},
                                 false,
                                 false,
                                 R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
                                 403,
                                 "Integração Pendente (Cliente)",
                                 R"({"errorCode":"404","status":"Erro","message":"403 : Permissão negada"})",
                                 ""},
                      AnswerCase{"ServerError500",
                                 {.status = 500, .body = "Falha interna", .contentType = "text/plain"},
                                 false,
                                 false,
                                 "Falha interna",
                                 500,
                                 "Integração Pendente (Servidor)",
                                 "Falha interna",
                                 ""},
                      AnswerCase{"ServerError502SayingOK",
                                 {.status = 502, .body = "OK", .contentType = "text/plain"},
                                 false,
                                 false,
                                 R"({"errorCode":"404","status":"Erro","message":"502 : Bad Gateway"})",
                                 502,
                                 "Integração Pendente (Servidor)",
                                 R"({"errorCode":"404","status":"Erro","message":"502 : Bad Gateway"})",
                                 ""},
                      AnswerCase{"RefusedConnection",
                                 {},
                                 true,
                                 true,
                                 "Socket Error # 10061",
                                 10061,
                                 "Conexão Recusada (Servidor não está online)",
                                 "",
                                 ""},
                      AnswerCase{"ServerThatNeverAnswers",
                                 {.hang = true},
                                 false,
                                 true,
                                 "Tempo esgotado",
                                 404,
                                 "Integração Pendente (Cliente)",
                                 "",
                                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TConexaoTest, ARefusedConnectionMarksTheResourceAsNotIntegrated) {
    sql("update tavix_mat.integracao_api set url = 'http://127.0.0.1:" + std::to_string(FakeErpServer::closedPort()) +
        "'");
    auto c = conexao();
    long status = 0;
    EXPECT_THROW(send(*c, status), IntegrationError);
    EXPECT_EQ(scalar("select ultima_mensagem from tavix_mat.integracao_recurso where id_integracao_recurso = 10"),
              "Não Houve Integração");
}

TEST_F(TConexaoTest, TwoFailuresThenASuccessSupersedeTheOlderRows) {
    auto c = conexao();
    long status = 0;
    server->answer({.status = 500, .body = "fora"});
    send(*c, status);
    send(*c, status);
    send(*c, status, "N", "88");  // another key: not superseded by 77's success
    server->answer({});
    EXPECT_EQ(send(*c, status), "OK");

    auto rows = logRows();
    ASSERT_EQ(rows.size(), 4u);
    const std::string newest = rows[3].id;
    for (int i : {0, 1}) {
        EXPECT_EQ(rows[i].resolve, "0");
        EXPECT_EQ(rows[i].idResolve, newest);
    }
    EXPECT_EQ(rows[2].chave, "88");
    EXPECT_EQ(rows[2].resolve, "1");
    EXPECT_EQ(rows[2].idResolve, "");
    EXPECT_EQ(rows[3].resolve, "0");
    EXPECT_EQ(rows[3].situacao, "Integração Concluida");
    EXPECT_EQ(scalar("select ultima_mensagem from tavix_mat.integracao_recurso where id_integracao_recurso = 10"),
              "Integração OK");
}

TEST_F(TConexaoTest, AFailureLeavesTheOlderFailuresPending) {
    auto c = conexao();
    long status = 0;
    server->answer({.status = 500, .body = "fora"});
    send(*c, status);
    send(*c, status);
    auto rows = logRows();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& r : rows) {
        EXPECT_EQ(r.resolve, "1");
        EXPECT_EQ(r.idResolve, "");
    }
}

TEST_F(TConexaoTest, AServicePathOfNoResourceIsSentButNotLogged) {
    auto c = conexao();
    long status = 0;
    EXPECT_EQ(c->RequestJson("BrevantoWebhooks", "I", "webhook/desconhecido", "1", kDoc, status, "I", "N"), "OK");
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].path, "/webhook/desconhecido");
    EXPECT_EQ(logCount(), 0);
}

TEST_F(TConexaoTest, AnApiWithoutUrlAnswersWithTheErrorDocumentAndSendsNothing) {
    sql("update tavix_mat.integracao_api set url = null");
    auto c = conexao();
    long status = 0;
    EXPECT_EQ(send(*c, status), R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(logCount(), 0);
}

TEST_F(TConexaoTest, PlainHttpNeedsTheDeploymentSetting) {
    auto http = testHttp();
    http.allowPlainHttp = false;
    TConexao c(*shared, sessionParams(), http);
    long status = 0;
    EXPECT_THROW(send(c, status), IntegrationError);
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(scalar("select situacao from tavix_mat.integracao_log"), "Integração Pendente (Cliente)");
}

TEST_F(TConexaoTest, TheLogSurvivesTheCallersRollback) {
    shared->startTransaction();
    {
        auto c = conexao();
        long status = 0;
        send(*c, status);
    }
    shared->rollback();
    EXPECT_EQ(logCount(), 1);
}

TEST_F(TConexaoTest, ConsoleLookups) {
    auto c = conexao();
    EXPECT_TRUE(c->RecursoHabilitado("BrevantoWebhooks", "OrdemProducao"));
    EXPECT_TRUE(c->RecursoHabilitado("brevanto", "ordemproducao"));
    EXPECT_FALSE(c->RecursoHabilitado("BrevantoWebhooks", "Abate"));
    EXPECT_FALSE(c->RecursoHabilitado("Protheus", "OrdemProducao"));
    EXPECT_EQ(c->RetornaNomeServico("BrevantoWebhooks", "reclassificacao"), "webhook/reclassificacao");
    EXPECT_EQ(c->RetornaNomeServico("BrevantoWebhooks", "Abate"), "Abate");
    sql("update tavix_mat.integracao_api set url = null");
    EXPECT_FALSE(c->RecursoHabilitado("BrevantoWebhooks", "OrdemProducao"));
    EXPECT_EQ(TConexao::RetornaOperacao("D"), "delete");
}

TEST_F(TConexaoTest, TheSecondSessionLogsInAsTheSharedUserWithTheApplicationRole) {
    auto c = conexao();
    auto r = c->Conexao().query("select session_user::text, current_user::text, pg_backend_pid()");
    EXPECT_EQ(r.text(0, 0), "PLANEJADOR");
    EXPECT_EQ(r.text(0, 1), "TAVIX_USER");
    auto s = shared->query("select pg_backend_pid()");
    EXPECT_NE(r.text(0, 2), s.text(0, 0));
}

TEST(SessionParams, ReadsTheHostListAndBuildsKeywords) {
    auto p = SessionParams::fromText(
        "SERVER NAME=postgresql:///erp?host=/tmp/sock&port=5999\r\nUSER NAME=PLANEJADOR\r\nPASSWORD=pw\r\n"
        "DEFAULT COMPANY=abc\r\nLANGUAGE=2");
    EXPECT_EQ(p.value("user name"), "PLANEJADOR");
    EXPECT_EQ(p.defaultCompany(), 1);
    auto kw = p.keywords("x");
    auto get = [&](const std::string& k) {
        for (auto& [n, v] : kw)
            if (n == k) return v;
        return std::string("<none>");
    };
    EXPECT_EQ(get("dbname"), "erp");
    EXPECT_EQ(get("host"), "/tmp/sock");
    EXPECT_EQ(get("port"), "5999");
    EXPECT_EQ(get("user"), "PLANEJADOR");
    EXPECT_EQ(get("password"), "pw");
    p.set("DEFAULT COMPANY", " 3 ");
    EXPECT_EQ(p.defaultCompany(), 3);
}
