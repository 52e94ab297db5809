#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "IntegrationFixture.h"
#include "TOrdem_Producao.h"
#include "TReclassificacao.h"

using namespace integration;
using json = nlohmann::ordered_json;
using testsupport::FakeErpServer;

namespace {

std::string fixture(const std::string& name) {
    std::ifstream f(std::string(PLANNING_SOURCE_DIR) + "/tests/integration/fixtures/" + name);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The production-order document of the deboning order 500, worked out by hand:
//   E = 100.5 + 99.5 + 150 + 0 = 350 (weighing 8002's product is in two groups, counted once)
//   standard: RET 10% = 35, OSS 5% = 17.5; T = S = 52.5
//   P = 10 + 11 + 30 (production lots) + 5 (leftover of the day) - 20 (yesterday's leftover
//       consumed by 8002) + 12.5 (Alcatra, moved by hand) = 48.5
//   OSS ("D") = (350 - 48.5 - 52.5) / 1 = 249
const char* const kOrdem500 = R"({"documento":"OP","operacao":"insert","id_integracao":500,"dados":{
"codigo_empresa":1,"id_linha_producao":5,"numero_op":500,"data_programacao":"2024-05-31 00:00:00",
"data_producao":"2024-05-31 14:05:09","origem":"D","operacao":"P",
"materia_prima":[
 {"codigo":1001,"quantidade":2,"peso":200,"almoxarifado":11,"tipo":"M","id_processo":1},
 {"codigo":1002,"quantidade":1,"peso":150,"almoxarifado":10,"tipo":"M","id_processo":1}],
"insumos_gerais":[{"codigo":3003,"quantidade":150,"almoxarifado":30,"tipo":"I","id_processo":null}],
"produtos":[
 {"produto":2001,"quantidade":2,"peso":21,"almoxarifado":20,"id_processo":3,"insumos_produto":[
   {"codigo":3001,"quantidade":6,"almoxarifado":30,"tipo":"I"},
   {"codigo":3002,"quantidade":1.5,"almoxarifado":30,"tipo":"E"}]},
 {"produto":2002,"quantidade":1,"peso":30,"almoxarifado":20,"id_processo":2},
 {"produto":2003,"quantidade":2,"peso":35,"almoxarifado":21,"id_processo":null},
 {"produto":2004,"quantidade":1,"peso":249,"almoxarifado":22,"id_processo":null},
 {"produto":2001,"quantidade":1,"peso":5,"almoxarifado":23,"id_processo":3,"insumos_produto":[
   {"codigo":3001,"quantidade":6,"almoxarifado":30,"tipo":"I"},
   {"codigo":3002,"quantidade":1.5,"almoxarifado":30,"tipo":"E"}]}],
"consumo_consolidado":[
 {"codigo":1001,"quantidade":2,"peso":200,"almoxarifado":11,"tipo":"M","id_processo":1},
 {"codigo":1002,"quantidade":1,"peso":150,"almoxarifado":10,"tipo":"M","id_processo":1},
 {"codigo":3001,"quantidade":6,"peso":null,"almoxarifado":30,"tipo":"I","id_processo":null},
 {"codigo":3003,"quantidade":150,"peso":null,"almoxarifado":30,"tipo":"I","id_processo":null},
 {"codigo":3002,"quantidade":4.5,"peso":null,"almoxarifado":30,"tipo":"E","id_processo":null}]}})";

std::string compact(const char* pretty) { return json::parse(pretty).dump(); }

// Field-by-field comparison, so a failure names the path that differs.
void expectSameDocument(const json& expected, const json& actual, const std::string& path = "") {
    if (expected.is_object() && actual.is_object()) {
        std::vector<std::string> ek, ak;
        for (auto& [k, v] : expected.items()) ek.push_back(k);
        for (auto& [k, v] : actual.items()) ak.push_back(k);
        EXPECT_EQ(ek, ak) << "keys of " << path;
        for (auto& [k, v] : expected.items())
            if (actual.contains(k)) expectSameDocument(v, actual[k], path + "." + k);
    } else if (expected.is_array() && actual.is_array()) {
        EXPECT_EQ(expected.size(), actual.size()) << "size of " << path;
        for (size_t i = 0; i < std::min(expected.size(), actual.size()); ++i)
            expectSameDocument(expected[i], actual[i], path + "[" + std::to_string(i) + "]");
    } else {
        EXPECT_EQ(expected, actual) << "at " << path;
    }
}

}  // namespace

class WebhooksTest : public testsupport::IntegrationFixture {
protected:
    void SetUp() override {
        IntegrationFixture::SetUp();
        static bool loaded = false;
        if (!loaded) {
            loaded = true;  // a fixture that fails fails the first test only
            sql(fixture("ordem_desossa.sql"));
            sql(fixture("outras_ordens.sql"));
        }
    }
    TOrdem_Producao ordem() { return TOrdem_Producao(*shared, sessionParams(), testHttp()); }
    TReclassificacao reclassificacao() { return TReclassificacao(*shared, sessionParams(), testHttp()); }
    std::string documento(const std::string& id, const std::string& op = "I") {
        auto w = ordem();
        auto c = w.novaConexao();
        return TOrdem_Producao::MontaDocumento(*c, id, op);
    }
};

TEST_F(WebhooksTest, ProductionOrderDocumentOfADeboningOrder) {
    const std::string doc = documento("500");
    expectSameDocument(json::parse(kOrdem500), json::parse(doc));
    EXPECT_EQ(doc, compact(kOrdem500));
}

TEST_F(WebhooksTest, TwoStandardGroupsSubtractTheStandardTotalOnce) {
    // A second standard group (Aparas 8%) fed by the Dianteiro: T = 35 + 17.5 + 28 = 80.5,
    // OSS = (350 - 48.5 - 80.5) / 1 = 221.
    sql("set session_replication_role = replica;"
        "insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
        "codigo_almoxarifado, id_grupo) values (205, '2005', 'Aparas', 2005, 21, 903);"
        "insert into tavix_pcp.grupo (id_grupo, codigo_grupo, descricao, id_familia, sequencial_produto, "
        "apuracao_rendimento, rendimento_padrao) values (903, 'APA', 'Aparas', 7, 205, 'R', 8);"
        "insert into tavix_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (903, 102);"
        "set session_replication_role = origin");
    auto produtos = json::parse(documento("500"))["dados"]["produtos"];
    sql("set session_replication_role = replica; delete from tavix_pcp.grupo_materia_prima where id_grupo = 903;"
        "delete from tavix_ven.produto where sequencial_produto = 205; delete from tavix_pcp.grupo where id_grupo = "
        "903");
    ASSERT_EQ(produtos.size(), 6u);
    EXPECT_EQ(produtos[2].dump(), R"({"produto":2003,"quantidade":2,"peso":35,"almoxarifado":21,"id_processo":null})");
    EXPECT_EQ(produtos[3].dump(), R"({"produto":2005,"quantidade":1,"peso":28,"almoxarifado":21,"id_processo":null})");
    EXPECT_EQ(produtos[4].dump(), R"({"produto":2004,"quantidade":1,"peso":221,"almoxarifado":22,"id_processo":null})");
}

TEST_F(WebhooksTest, TwoComplementaryGroupsShareWhatIsLeft) {
    // A second complementary group (Costela 3%) fed by the Dianteiro: T = S = 35 + 17.5 + 10.5 = 63,
    // each "D" row = (350 - 48.5 - 63) / 2 = 119.25.
    sql("set session_replication_role = replica;"
        "insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, "
        "codigo_almoxarifado, id_grupo) values (209, '2009', 'Costela', 2009, 22, 904);"
        "insert into tavix_pcp.grupo (id_grupo, codigo_grupo, descricao, id_familia, sequencial_produto, "
        "apuracao_rendimento, rendimento_padrao) values (904, 'COS', 'Costela', 7, 209, 'D', 3);"
        "insert into tavix_pcp.grupo_materia_prima (id_grupo, sequencial_produto) values (904, 102);"
        "set session_replication_role = origin");
    auto produtos = json::parse(documento("500"))["dados"]["produtos"];
    sql("set session_replication_role = replica; delete from tavix_pcp.grupo_materia_prima where id_grupo = 904;"
        "delete from tavix_ven.produto where sequencial_produto = 209; delete from tavix_pcp.grupo where id_grupo = "
        "904;"
        "set session_replication_role = origin");
    ASSERT_EQ(produtos.size(), 6u);
    EXPECT_EQ(produtos[2].dump(), R"({"produto":2003,"quantidade":2,"peso":35,"almoxarifado":21,"id_processo":null})");
    EXPECT_EQ(produtos[3].dump(),
              R"({"produto":2004,"quantidade":1,"peso":119.25,"almoxarifado":22,"id_processo":null})");
    EXPECT_EQ(produtos[4].dump(),
              R"({"produto":2009,"quantidade":1,"peso":119.25,"almoxarifado":22,"id_processo":null})");
}

TEST_F(WebhooksTest, WithoutAWeighedProductInAYieldGroupNoYieldProductIsSent) {
    sql("set session_replication_role = replica;"
        "update tavix_pcp.grupo_materia_prima set id_grupo = id_grupo + 100 where id_grupo in (900, 901);"
        "set session_replication_role = origin");
    auto produtos = json::parse(documento("500"))["dados"]["produtos"];
    sql("update tavix_pcp.grupo_materia_prima set id_grupo = id_grupo - 100 where id_grupo in (1000, 1001)");
    ASSERT_EQ(produtos.size(), 3u);
    for (const auto& p : produtos) EXPECT_NE(p["produto"], 2003);
}

TEST_F(WebhooksTest, ArraysWithoutRowsLeaveTheirKeysOut) {
    auto doc = json::parse(documento("520", "D"));
    EXPECT_EQ(doc.dump(),
              R"({"documento":"OP","operacao":"delete","id_integracao":520,"dados":{"codigo_empresa":1,)"
              R"("id_linha_producao":6,"numero_op":520,"data_programacao":null,"data_producao":null,"origem":"I",)"
              R"("operacao":"P","produtos":[{"produto":2002,"quantidade":1,"peso":12.25,"almoxarifado":20,)"
              R"("id_processo":null}]}})");
}

TEST_F(WebhooksTest, OrdersThatHaveNoDocument) {
    struct Case {
        std::string id;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{{"abc", "Não foi localizado a Ordem de Produção abc"},
                                           {"510", "Não foi localizado a Ordem de Produção 510"},
                                           {"99999", "Não foi localizado a Ordem de Produção 99999"}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(ordem().Post_Ordem_Producao(c.id, "I", "N"), c.expected);
    }
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(logCount(), 0);
}

TEST_F(WebhooksTest, PostsTheOrderAndLogsIt) {
    EXPECT_EQ(ordem().Post_Ordem_Producao("500", "D", "N"), "OK");
    auto req = server->requests();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].method, "POST");  // reopening too: the letter only names the operation
    EXPECT_EQ(req[0].path, "/webhook/ordem-producao");
    auto sent = json::parse(req[0].body);
    EXPECT_EQ(sent["operacao"], "delete");
    EXPECT_EQ(req[0].body, documento("500", "D"));
    EXPECT_EQ(scalar("select identificador || '|' || chave || '|' || situacao from tavix_mat.integracao_log"),
              "EXCLUSÃO|500|Integração Concluida");
}

TEST_F(WebhooksTest, ADisabledWebhookAnswersOKWithoutLookingAtTheOrder) {
    sql("delete from tavix_mat.integracao_recurso");
    EXPECT_EQ(ordem().Post_Ordem_Producao("99999", "I", "N"), "OK");
    EXPECT_EQ(reclassificacao().Post_Reclassificacao("99999", "I", "OP", "N"), "OK");
    EXPECT_TRUE(server->requests().empty());
    EXPECT_EQ(logCount(), 0);
}

TEST_F(WebhooksTest, FailuresBecomeTheResultText) {
    server->answer({.status = 200, .body = R"({"status":"ERRO","message":"Almoxarifado 23 inexistente"})"});
    EXPECT_EQ(ordem().Post_Ordem_Producao("500", "I", "N"), "Almoxarifado 23 inexistente");

    server->answer({.hang = true});
    const std::string timeout = ordem().Post_Ordem_Producao("500", "I", "N");
    EXPECT_NE(timeout.find("Tempo esgotado"), std::string::npos) << timeout;

    sql("update tavix_mat.integracao_api set url = 'http://127.0.0.1:" + std::to_string(FakeErpServer::closedPort()) +
        "'");
    EXPECT_NE(ordem().Post_Ordem_Producao("500", "I", "N").find("10061"), std::string::npos);

    EXPECT_EQ(scalar("select string_agg(situacao || '/' || resolve_integracao, ', ' order by id_integracao_log) "
                     "from tavix_mat.integracao_log"),
              "Integração Pendente (Cliente)/1, Integração Pendente (Cliente)/1, "
              "Conexão Recusada (Servidor não está online)/1");
}

TEST_F(WebhooksTest, ReclassificationOrderDocument) {
    auto doc = TReclassificacao::MontaDocumento(*shared, "510", "I", "OP");
    ASSERT_TRUE(doc);
    // Traseiro into Picanha per lot-entry warehouse; the Traseiro item (same product) is left out.
    EXPECT_EQ(*doc, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":510,"dados":{)"
                    R"("codigo_empresa":1,"data":"2024-06-01 08:00:00","documento":"OP510","itens":[)"
                    R"({"codigo_produto_origem":1001,"codigo_almoxarifado_origem":20,"id_endereco_origem":" ",)"
                    R"("codigo_produto_destino":2001,"codigo_almoxarifado_destino":20,"id_endereco_destino":" ",)"
                    R"("quantidade":2,"peso":15},)"
                    R"({"codigo_produto_origem":1001,"codigo_almoxarifado_origem":24,"id_endereco_origem":" ",)"
                    R"("codigo_produto_destino":2001,"codigo_almoxarifado_destino":24,"id_endereco_destino":" ",)"
                    R"("quantidade":1,"peso":2}]}})");
}

TEST_F(WebhooksTest, DeboningOfACompositionParentDocument) {
    auto doc = TReclassificacao::MontaDocumento(*shared, "500", "I", "EP");
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":500,"dados":{)"
                    R"("codigo_empresa":1,"data":"2024-05-30 07:00:00","documento":"EP500","itens":[)"
                    R"({"codigo_produto_origem":2006,"codigo_almoxarifado_origem":10,"id_endereco_origem":" ",)"
                    R"("codigo_produto_destino":1001,"codigo_almoxarifado_destino":10,"id_endereco_destino":" ",)"
                    R"("quantidade":2,"peso":200}]}})");
}

TEST_F(WebhooksTest, PostsTheReclassification) {
    EXPECT_EQ(reclassificacao().Post_Reclassificacao("510", "I", "OP", "N"), "OK");
    auto req = server->requests();
    ASSERT_EQ(req.size(), 1u);
    EXPECT_EQ(req[0].path, "/webhook/reclassificacao");
    EXPECT_EQ(req[0].body, *TReclassificacao::MontaDocumento(*shared, "510", "I", "OP"));
    EXPECT_EQ(scalar("select situacao from tavix_mat.integracao_log"), "Integração Concluida");
}

TEST_F(WebhooksTest, ReclassificationWithoutHeaderOrItems) {
    // Not a reclassification order: nothing to send.
    EXPECT_EQ(reclassificacao().Post_Reclassificacao("500", "I", "OP", "N"), "OK");
    EXPECT_EQ(reclassificacao().Post_Reclassificacao("xyz", "I", "OP", "N"), "OK");
    EXPECT_TRUE(server->requests().empty());
    // A header whose only item turns a product into itself has no item to send.
    sql("update tavix_pcp.item_tabela_pcp set sequencial_produto = 101 where id_item_tabela_pcp = 611;"
        "update tavix_pcp.lote_entrada set sequencial_produto = 101 where id_item_tabela_pcp = 611");
    const std::string r = reclassificacao().Post_Reclassificacao("510", "I", "OP", "N");
    sql("update tavix_pcp.item_tabela_pcp set sequencial_produto = 201 where id_item_tabela_pcp = 611;"
        "update tavix_pcp.lote_entrada set sequencial_produto = 201 where id_item_tabela_pcp = 611");
    EXPECT_EQ(r, "Não foi encontrado o item para a Reclassificacao informada: 510");
    EXPECT_TRUE(server->requests().empty());
}

namespace {

std::string item(int origem, int almox, int destino, const std::string& quantidade, const std::string& peso) {
    return R"({"codigo_produto_origem":)" + std::to_string(origem) + R"(,"codigo_almoxarifado_origem":)" +
           std::to_string(almox) + R"(,"id_endereco_origem":" ","codigo_produto_destino":)" + std::to_string(destino) +
           R"(,"codigo_almoxarifado_destino":)" + std::to_string(almox) +
           R"(,"id_endereco_destino":" ","quantidade":)" + quantidade + R"(,"peso":)" + peso + "}";
}

}  // namespace

TEST_F(WebhooksTest, IncomingInvoiceReclassification) {
    // Children of the Traseiro received under the invoice that brought Traseiro: 2006 (quantity 1 per
    // line), 2007 (the received quantity, 1 for 0) and the kit 2008 (its composition's 2 + 3).
    auto doc = TReclassificacao::MontaDocumento(*shared, "7001", "I", "NF");
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, R"({"documento":"Reclassificacao","operacao":"insert","id_integracao":7001,"dados":{)"
                    R"("codigo_empresa":1,"data":"2024-06-03 10:00:00","documento":"NE7001","itens":[)" +
                        item(1001, 10, 2006, "2", "80") + "," + item(1001, 12, 2007, "6", "30") + "," +
                        item(1001, 10, 2008, "5", "40") + "]}}");
}

TEST_F(WebhooksTest, ShippingListReclassification) {
    // Dated by the first order with an EFD-typed entry (801), items over both orders of the list.
    auto doc = TReclassificacao::MontaDocumento(*shared, "33", "D", "FAT");
    ASSERT_TRUE(doc);
    EXPECT_EQ(*doc, R"({"documento":"Reclassificacao","operacao":"delete","id_integracao":33,"dados":{)"
                    R"("codigo_empresa":1,"data":"2024-06-05 09:00:00","documento":"ROM33","itens":[)" +
                        item(2001, 20, 1001, "2", "25") + "," + item(2001, 21, 2002, "1", "7") + "]}}");
}

TEST_F(WebhooksTest, OutsideProcessingOrderDocument) {
    auto doc = documento("530");
    EXPECT_EQ(doc,
              R"({"documento":"OP","operacao":"insert","id_integracao":530,"dados":{"codigo_empresa":1,)"
              R"("id_linha_producao":8,"numero_op":530,"data_programacao":"2024-06-07 00:00:00","data_producao":null,)"
              R"("origem":"B","operacao":"P","materia_prima":[)"
              R"({"codigo":1001,"quantidade":2,"peso":150.5,"almoxarifado":10,"tipo":"M","id_processo":null},)"
              R"({"codigo":1002,"quantidade":1,"peso":70,"almoxarifado":10,"tipo":"M","id_processo":null}],)"
              R"("produtos":[{"produto":2001,"quantidade":1,"peso":80,"almoxarifado":20,"id_processo":null},)"
              R"({"produto":2002,"quantidade":2,"peso":40,"almoxarifado":20,"id_processo":null}],)"
              R"("consumo_consolidado":[)"
              R"({"codigo":1001,"quantidade":2,"peso":150.5,"almoxarifado":10,"tipo":"M","id_processo":null},)"
              R"({"codigo":1002,"quantidade":1,"peso":70,"almoxarifado":10,"tipo":"M","id_processo":null}]}})");
}

TEST_F(WebhooksTest, SlaughterOrderDocumentWithQuartering) {
    // The day's lot of the company's purchase: 10 + 12 head of the species whose material is a family's
    // raw material; quartering: carcasses 95 (order) and 97 (lot entry), 96 was reversed.
    auto dados = json::parse(documento("540"))["dados"];
    EXPECT_EQ(dados["origem"], "A");
    EXPECT_EQ(dados["materia_prima"].dump(),
              R"([{"codigo":1001,"quantidade":2,"peso":348,"almoxarifado":15,"tipo":"M","id_processo":null},)"
              R"({"codigo":5001,"quantidade":22,"peso":null,"almoxarifado":10,"tipo":"M","id_processo":null}])");
    EXPECT_FALSE(dados.contains("produtos"));
    EXPECT_FALSE(dados.contains("insumos_gerais"));
    EXPECT_EQ(dados["consumo_consolidado"], dados["materia_prima"]);
}

#ifdef PLANNING_WEBHOOK_TOOL
namespace {

// Runs the webhook tool against the suite's database; returns its standard output.
std::string runTool(const std::string& args, int& status) {
    auto cl = testsupport::cluster();
    const std::string cmd = "PGHOST='" + cl.host + "' PGPORT='" + cl.port + "' PGPASSWORD='" +
                            testsupport::passwordOf("PLANEJADOR") + "' PLANNING_HTTP_ALLOW_PLAIN=1 '" +
                            PLANNING_WEBHOOK_TOOL + "' --dbname '" + testsupport::TestDatabase::instance().name() +
                            "' --user PLANEJADOR " + args + " 2>/dev/null";
    std::string out;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    status = WEXITSTATUS(pclose(p));
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

TEST_F(WebhooksTest, TheToolPrintsAndResendsTheDocumentsAsTheWebhooksSendThem) {
    int status = -1;
    EXPECT_EQ(runTool("--ordem 500 --operacao D", status), documento("500", "D"));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(runTool("--reclassificacao 510 --tipo OP", status),
              *TReclassificacao::MontaDocumento(*shared, "510", "I", "OP"));
    EXPECT_TRUE(server->requests().empty());

    EXPECT_EQ(runTool("--ordem 500 --enviar", status), "OK");
    EXPECT_EQ(status, 0);
    ASSERT_EQ(server->requests().size(), 1u);
    EXPECT_EQ(server->requests()[0].body, documento("500"));
    EXPECT_EQ(logCount(), 1);

    server->answer({.status = 500, .body = "fora do ar"});
    EXPECT_EQ(runTool("--ordem 500 --enviar", status), "fora do ar");
    EXPECT_EQ(status, 1);
}
#endif
