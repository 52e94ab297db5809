#include "IntegrationFixture.h"

namespace testsupport {

integration::HttpSettings IntegrationFixture::testHttp() {
    integration::HttpSettings s;
    s.allowPlainHttp = true;  // the loopback server speaks plain HTTP
    s.connectTimeout = std::chrono::milliseconds(2000);
    s.totalTimeout = std::chrono::milliseconds(1000);
    return s;
}

void IntegrationFixture::SetUp() {
    auto& db = TestDatabase::instance();
    super = db.connectSuper();
    // Each test starts from an empty console and log.
    exec(super.get(),
         "delete from tavix_mat.integracao_log; delete from tavix_mat.integracao_recurso; "
         "delete from tavix_mat.integracao_api");
    exec(super.get(),
         "insert into tavix_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico Teste') "
         "on conflict do nothing; "
         "insert into tavix.empresa_usuario (usuario, codigo_empresa) values ('PLANEJADOR', 1) on conflict do nothing");
    server = std::make_unique<FakeErpServer>();
    registerConsole(server->baseUrl() + "/");

    std::vector<std::pair<std::string, std::string>> kw;
    for (auto& [k, v] : db.params("PLANEJADOR", passwordOf("PLANEJADOR"))) kw.emplace_back(k, v);
    shared = db::Connection::open(kw);
    shared->exec("SET ROLE \"TAVIX_USER\"");
}

void IntegrationFixture::TearDown() {
    shared.reset();
    server.reset();
}

db::SessionParams IntegrationFixture::sessionParams() const {
    auto cl = cluster();
    db::SessionParams p;
    p.set("SERVER NAME", "postgresql:///" + TestDatabase::instance().name() + "?host=" + cl.host + "&port=" + cl.port);
    p.set("USER NAME", "PLANEJADOR");
    p.set("PASSWORD", passwordOf("PLANEJADOR"));
    p.set("DEFAULT COMPANY", "1");
    p.set("LANGUAGE", "1");
    return p;
}

void IntegrationFixture::registerConsole(const std::string& baseUrl) {
    auto r = execParams(super.get(),
                        "insert into tavix_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) "
                        "values (1, 'BrevantoWebhooks', $1, ' integra ', ' s3cr3t-pw ')",
                        {baseUrl.c_str()});
    if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(super.get()));
    sql("insert into tavix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure) values (10, 1, 'OrdemProducao', 'webhook/ordem-producao'), "
        "(11, 1, 'Reclassificacao', 'webhook/reclassificacao')");
}

void IntegrationFixture::sql(const std::string& statement) { exec(super.get(), statement); }

std::string IntegrationFixture::scalar(const std::string& statement) {
    return testsupport::scalar(super.get(), statement);
}

int IntegrationFixture::logCount() { return std::stoi(scalar("select count(*) from tavix_mat.integracao_log")); }

}  // namespace testsupport
