// Closing one large ended order (5,000 items, 10,000 lot entries, 10,000 inputs, 50,000
// weighings) with its production-order document posted to an ERP on loopback:
//   Closing/document  building that document and posting it, alone (what the webhook costs);
//   Closing/close     the whole close through the closing core: lock, checks, audit row, the
//                     closing procedure (stock and production posted), the inputs short of
//                     stock, the same webhook inside the transaction, commit.
// Between iterations (untimed) the order is reopened by the same core. Goal: close <= 1.25 x
// document. Closing/procedure times the closing procedure alone, to say where the time goes.
// Run with TZ set (TZ=UTC) like every benchmark here.
#include <benchmark/benchmark.h>

#include <QList>
#include <fstream>
#include <sstream>

#include "FakeErpServer.h"
#include "TOrdem_Producao.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "lifecycle/Closing.h"

namespace {

constexpr double kOrder = 600;

integration::HttpSettings loopbackHttp() {
    integration::HttpSettings s;
    s.allowPlainHttp = true;
    return s;
}

db::SessionParams sessionParams() {
    auto cl = testsupport::cluster();
    db::SessionParams p;
    p.set("SERVER NAME",
          "postgresql:///" + testsupport::TestDatabase::instance().name() + "?host=" + cl.host + "&port=" + cl.port);
    p.set("USER NAME", "PLANEJADOR");
    p.set("PASSWORD", testsupport::passwordOf("PLANEJADOR"));
    p.set("DEFAULT COMPANY", "1");
    return p;
}

struct Setup {
    testsupport::FakeErpServer erp;
    testsupport::PgConnPtr super;
    std::unique_ptr<db::Connection> conn;

    Setup() {
        auto& db = testsupport::TestDatabase::instance();
        super = db.connectSuper();
        std::ifstream f(std::string(PLANNING_SOURCE_DIR) + "/bench/integration/large_order.sql");
        std::stringstream sql;
        sql << f.rdbuf();
        testsupport::exec(super.get(), sql.str());
        // Released, with half the inputs kept in stock (enough of it for every close).
        testsupport::exec(super.get(),
                          "update tavix_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 600;"
                          "insert into tavix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) "
                          "select distinct codigo_almoxarifado, 1, 'Almoxarifado ' || codigo_almoxarifado "
                          "from tavix_mat.material where codigo_almoxarifado is not null on conflict do nothing;"
                          "insert into tavix_mat.saldo_estoque (codigo_material, codigo_almoxarifado, qtde) "
                          "select distinct i.codigo_material, coalesce(nullif(i.codigo_almoxarifado, 0), "
                          "m.codigo_almoxarifado), 1e12 from tavix_pcp.item_tabela_pcp_insumo i "
                          "join tavix_mat.material m using (codigo_material) where i.id_tabela_pcp = 600 "
                          "and i.codigo_material % 2 = 0 on conflict do nothing;"
                          "insert into tavix.empresa_usuario (usuario, codigo_empresa) values ('PLANEJADOR', 1) "
                          "on conflict do nothing;"
                          "delete from tavix_mat.integracao_log; delete from tavix_mat.integracao_recurso; "
                          "delete from tavix_mat.integracao_api;");
        const std::string url = erp.baseUrl() + "/";
        auto r = testsupport::execParams(super.get(),
                                         "insert into tavix_mat.integracao_api (id_integracao_api, nome, url) "
                                         "values (1, 'BrevantoWebhooks', $1)",
                                         {url.c_str()});
        testsupport::exec(super.get(),
                          "insert into tavix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
                          "nome_recurso, stored_procedure) values (10, 1, 'OrdemProducao', 'webhook/ordem-producao')");
        conn = db::Connection::open(db.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
        conn->exec("set role \"TAVIX_USER\"");
        conn->exec("call tavix.set_nls_parameters()");
        conn->exec("call pkg_tavix.set_empresa(1)");
    }

    std::string post() {
        integration::TOrdem_Producao wh(*conn, sessionParams(), loopbackHttp());
        return wh.Post_Ordem_Producao("600", "I", "N");
    }
};

Setup& setup() {
    static Setup s;
    return s;
}

// The webhook as the module wires it; the short inputs read from the procedure's work table.
class Outside : public lifecycle::ClosingOutside {
public:
    QList<lifecycle::MissingInput> missingStock(db::Connection& conn, double orderId) override {
        const db::Result r = conn.query(
            QStringLiteral("select s.codigo_material from tavix_pcp.temp_item_consumo_sem_estoque s\n"
                           " where exists (select 1 from tavix_pcp.item_tabela_pcp_insumo i\n"
                           "                where i.id_tabela_pcp = :ID and i.codigo_material = s.codigo_material\n"
                           "                  and coalesce(i.descartar, 0) = 0)"),
            {{QStringLiteral("ID"), orderId}});
        QList<lifecycle::MissingInput> rows;
        for (int i = 0; i < r.rowCount(); ++i) rows << lifecycle::MissingInput{r.value(i, 0), {}, {}, {}, 0, 0};
        return rows;
    }
    bool webhookEnabled(const QString& resource) override { return resource == QLatin1String("OrdemProducao"); }
    QString postOrder(double, const QString&) override { return QString::fromStdString(setup().post()); }
    QString postReclassification(double, const QString&, const QString&) override { return QStringLiteral("OK"); }
    bool erpConfigured() override { return false; }
    bool notifyErp(lifecycle::ErpResource, double, int, const QString&) override { return true; }
};

void Closing_document(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state)
        if (s.post() != "OK") state.SkipWithError("the ERP did not take the document");
}

void Closing_close(benchmark::State& state) {
    Setup& s = setup();
    Outside outside;
    lifecycle::ClosingRequest close{kOrder, true};
    lifecycle::ClosingRequest reopen{kOrder, false};
    for (auto _ : state) {
        lifecycle::closeOrReopen(*s.conn, close, outside);
        state.PauseTiming();
        lifecycle::closeOrReopen(*s.conn, reopen, outside);
        state.ResumeTiming();
    }
}

void Closing_procedure(benchmark::State& state) {
    Setup& s = setup();
    for (auto _ : state) {
        s.conn->exec("begin");
        s.conn->exec("call pkg_tabela_pcp.fechar_ordem_producao(600, 0)");
        state.PauseTiming();
        s.conn->exec("rollback");
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(Closing_document)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(Closing_close)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK(Closing_procedure)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();
BENCHMARK_MAIN();
