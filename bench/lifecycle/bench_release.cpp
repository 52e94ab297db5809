// Releasing 500 ticked orders of the large plant, one transaction per order:
//   ReleaseBatch/core  the release core driven by the batch runner (progress asked between
//                      orders, as the screen's Cancel is), on the data layer;
//   ReleaseBatch/libpq the same statements, in the same order, by a bare libpq loop.
// Before every iteration (untimed) the orders are put back to typing and their log rows go.
// Goal: core <= 1.5 x libpq. Run with TZ set (TZ=UTC) like every benchmark here.
#include <benchmark/benchmark.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "db/Connection.h"
#include "lifecycle/BatchRunner.h"
#include "lifecycle/Release.h"

namespace {

using orderbench::PgPtr;

// Must equal the "limit 500" written in the Plant query; the constructor throws when the two
// counts differ.
constexpr int kOrders = 500;

// The orders both benchmarks release, chosen once, and the admin session that puts them back.
// Sharing one list means core and libpq work on the same rows.
struct Plant {
    orderbench::Settings settings = orderbench::settings();
    PgPtr admin;
    std::vector<std::string> orders;
    std::string idList;

    Plant() {
        orderbench::ensureBenchPlant(settings);
        admin = orderbench::connectAdmin(settings, settings.benchDb);
        // Typed orders the release accepts as they are: no export item without a sales
        // order, no lot-controlled destination, on lines that demand no reception order.
        run("update tavix_pcp.parametro_usuario_liberacao set tipo_permissao = 'A' where usuario = 'PLANEJADOR'");
        // One unsuitable item rules out the whole order, because the conditions sit inside "not
        // exists". An item's own sales order goes before the order's, and the left joins keep
        // items that have neither, so that the export test can see the null. liberado is not
        // tested here, since reset clears it before each iteration. Sorting by id makes the choice
        // repeatable on the same data.
        orders = orderbench::column(admin.get(), R"(
            select t.id_tabela_pcp from tavix_pcp.tabela_pcp t
              join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
             where t.situacao = 'A' and t.data_fechamento is null and coalesce(l.obriga_ordem_recebimento_op, 0) = 0
               and not exists (select 1 from tavix_pcp.item_tabela_pcp i
                                 join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
                                 join tavix_ven.linha vl on vl.sequencial_linha = p.sequencial_linha
                                 left join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                                 left join tavix_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate
                                where i.id_tabela_pcp = t.id_tabela_pcp
                                  and ((vl.produto_exportacao = 1 and ov.id_ordem_venda is null)
                                       or d.controle_lote_por_op = 1 or d.data_abate = 1))
               and not exists (select 1 from tavix_pcp.ordem_producao o
                                 join tavix_ven.recepcao_produto rp on rp.id_recepcao_produto = coalesce(o.id_recepcao_produto, t.id_recepcao_produto)
                                where o.id_tabela_pcp = t.id_tabela_pcp and rp.codigo_empresa <> t.codigo_empresa)
             order by t.id_tabela_pcp
             limit 500)");
        // The item counts and the success test both use kOrders, so a shorter list would falsify
        // the rate.
        if (orders.size() != kOrders) throw std::runtime_error("the large plant has too few typed orders");
        idList = orderbench::joined(orders);
    }

    // Runs SQL on the admin session and throws on failure. The status is read before PQclear frees
    // the result; the error text belongs to the connection and is still there afterwards. Outside
    // an explicit transaction each call commits by itself, so the measured session sees the
    // change.
    void run(const std::string& sql) {
        PGresult* r = PQexec(admin.get(), sql.c_str());
        const auto st = PQresultStatus(r);
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(admin.get()));
    }
    // Every order typed again, as before the first release.
    void reset() {
        // The release's update only takes rows whose liberado is 0 or null. Without this step a
        // second iteration would find nothing to release.
        run("update tavix_pcp.tabela_pcp set liberado = 0, data_liberado = null, usuario_liberado = null "
            "where id_tabela_pcp in (" +
            idList + ")");
        // Each iteration logs one row per order; removing them keeps the table from growing by 500
        // rows a round.
        run("delete from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp in (" + idList + ")");
    }
};

// Built on the first call, then shared by both benchmarks, so the plant is prepared and the orders
// are picked once.
Plant& plant() {
    static Plant p;
    return p;
}

// The progress the screen shows, without its window: asked before every order.
class CountingProgress : public lifecycle::BatchProgress {
public:
    // Remembers the order index it was asked about. Nothing in this benchmark sets cancelled, so
    // the answer stays true and the batch runs to its end.
    bool advance(int index, int, double) override {
        last = index;
        return !cancelled;
    }
    void finish() override {}
    // -1 means no order has been asked about yet, as indexes start at 0 or above.
    int last = -1;
    bool cancelled = false;
};

// Releases the orders through the core over one session of its own. Connecting, setting the role
// and filling the request happen before the loop, so none of that is timed.
void ReleaseBatchCore(benchmark::State& state) {
    Plant& p = plant();
    auto conn = db::Connection::open({{"host", p.settings.host},
                                      {"port", p.settings.port},
                                      {"dbname", p.settings.benchDb},
                                      {"user", "PLANEJADOR"},
                                      {"password", orderbench::plannerPassword()}});
    // Session state set once: it lasts for all the transactions that follow on this connection.
    conn->exec("set role \"TAVIX_USER\"");
    conn->exec("call tavix.set_nls_parameters()");
    conn->exec("call pkg_tavix.set_empresa(1)");
    QList<double> ids;
    // The core takes ids as double, which holds whole numbers exactly up to 2^53.
    for (const auto& o : p.orders) ids << std::stod(o);
    lifecycle::ReleaseRequest request;
    request.authoriser = QStringLiteral("PLANEJADOR");
    request.workstation = QStringLiteral("BENCH");
    request.form = QStringLiteral("F_ProgramacaoOrdemProducao");
    for (auto _ : state) {
        state.PauseTiming();
        // Runs while the clock is stopped, and before the release rather than after it, so the
        // first iteration also starts from typed orders.
        p.reset();
        state.ResumeTiming();
        CountingProgress progress;
        const lifecycle::BatchSummary s = lifecycle::runBatch(
            ids,
            [&](double id) {
                // The request is captured by reference and reused; only the order id changes from
                // one call to the next.
                request.orderId = id;
                lifecycle::release(*conn, request);
            },
            &progress);
        // A batch with refused orders does less work and would look faster, so anything short of
        // 500 done marks the run as failed, with the summary as its message.
        if (s.done.size() != kOrders) state.SkipWithError(s.text().toStdString().c_str());
    }
    // Counts orders, not batches: 5 iterations give 2,500 items.
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// The same statements, with the same parameters, one transaction per order.
const char* const kLock =
    "select t.situacao, coalesce(t.liberado, 0) as liberado, t.data_encerramento, t.data_fechamento,\n"
    "       t.data_finalizacao_consumo, t.codigo_empresa, t.id_linha_producao,\n"
    "       coalesce(l.obriga_ordem_recebimento_op, 0) as obriga_ordem_recebimento_op,\n"
    "       coalesce(p.utiliza_producao_encomenda, 0) as utiliza_producao_encomenda\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join tavix_pcp.parametros p on p.codigo_empresa = l.codigo_empresa\n"
    " where t.id_tabela_pcp = $1\n"
    "   for no key update of t";

// The baseline: what the core's statements cost with nothing but libpq around them. Statements go
// one at a time, each waiting for its answer, and each order has its own transaction.
void ReleaseBatchLibpq(benchmark::State& state) {
    Plant& p = plant();
    PgPtr c = orderbench::hostSession(p.settings, p.settings.benchDb, 1);
    // What is kept of a result once it has been cleared.
    struct Rows {
        int n = 0;
        std::vector<std::string> first;  // the first row's values
    };
    // Sends one statement with text parameters whose types the server infers. With rows set, n is
    // the number of rows returned, otherwise the number affected; "begin" and "commit" report an
    // empty count, which atoi turns into 0. Use rows = true for an update with "returning" whose
    // rows are wanted.
    auto exec = [&](const char* sql, std::vector<const char*> values, bool rows) {
        PGresult* r =
            PQexecParams(c.get(), sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        Rows out;
        out.n = rows ? PQntuples(r) : std::atoi(PQcmdTuples(r));
        // Values are copied into strings because PQgetvalue points into the result, which PQclear
        // frees. A null column arrives as an empty string.
        for (int f = 0; rows && out.n > 0 && f < PQnfields(r); ++f) out.first.emplace_back(PQgetvalue(r, 0, f));
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(c.get()));
        return out;
    };
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
        for (const std::string& id : p.orders) {
            // Points into the string held by p.orders, which does not change during the loop, so
            // the pointer stays valid for all statements of this order.
            const char* v = id.c_str();
            exec("begin", {}, false);
            // Locks the order's row until the commit below and brings the columns read later by
            // position.
            const auto lock = exec(kLock, {v}, true);
            if (lock.n != 1) throw std::runtime_error("order gone");
            // Comes back empty for these orders: the Plant query left out destinations with
            // controle_lote_por_op = 1. It is sent for its cost, and the result is dropped.
            exec(
                "select i.tipo_unidade_medida, i.quantidade_produzir, d.qtde_maxima_kg_lote\n"
                "  from tavix_pcp.item_tabela_pcp i\n"
                "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
                "  join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)\n"
                "  join tavix_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
                " where i.id_tabela_pcp = $1\n"
                "   and d.controle_lote_por_op = 1\n"
                " order by i.id_item_tabela_pcp",
                {v}, true);
            // The Plant constructor gave PLANEJADOR permission 'A', so the second half of the
            // condition matches although "L" is asked for.
            exec(
                "select 1 from tavix_pcp.parametro_usuario_liberacao\n"
                " where usuario = $1 and (tipo_permissao = $2 or tipo_permissao = 'A')",
                {"PLANEJADOR", "L"}, true);
            // $1 is used twice but bound once. Orders with a data_abate destination were left out
            // of the list, so the first "exists" is false.
            exec(
                "select 1\n"
                " where exists (select 1\n"
                "                 from tavix_pcp.item_tabela_pcp i\n"
                "                 join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
                "                 join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, "
                "t.id_ordem_venda)\n"
                "                 join tavix_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate\n"
                "                where i.id_tabela_pcp = $1\n"
                "                  and coalesce(da.data_abate, 0) = 1)\n"
                "   and exists (select 1 from tavix_pcp.ordem_producao o\n"
                "                where o.id_tabela_pcp = $1\n"
                "                  and o.data_abate is null)",
                {v}, true);
            // May return rows, since export items are allowed in the list as long as they have a
            // sales order.
            exec(
                "select p.codigo_produto, coalesce(coalesce(i.id_ordem_venda, t.id_ordem_venda), 0) as "
                "id_ordem_venda,\n"
                "       l.descricao, l.produto_exportacao\n"
                "  from tavix_pcp.tabela_pcp t\n"
                "  join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp\n"
                "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                "  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
                " where t.id_tabela_pcp = $1\n"
                "   and l.produto_exportacao = 1\n"
                " order by i.id_item_tabela_pcp",
                {v}, true);
            // The state is tested again in the update itself, and "returning" makes n the number
            // of orders changed. Anything but 1 means the order was already released, cancelled or
            // closed, and the run stops.
            if (exec("update tavix_pcp.tabela_pcp\n"
                     "   set liberado = 1, data_liberado = localtimestamp(0), usuario_liberado = session_user\n"
                     " where id_tabela_pcp = $1 and coalesce(liberado, 0) = 0\n"
                     "   and situacao <> 'X' and data_fechamento is null\n"
                     "returning data_liberado, usuario_liberado",
                     {v}, true)
                    .n != 1)
                throw std::runtime_error("not released");
            // The row that reset deletes again before the next iteration.
            exec(
                "insert into tavix_pcp.tabela_pcp_liberacao\n"
                "       (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)\n"
                "values (nextval('tavix_pcp.sq_tabela_pcp_liberacao'), $1, localtimestamp(0), session_user, $2, $3)",
                {v, "BENCH", "1"}, false);
            exec("call pkg_tabela_pcp.atualizar_certificado_recepcao($1)", {v}, false);
            // Index 8 is the ninth column of kLock, utiliza_producao_encomenda. Its coalesce gives
            // "0" when the line or its parameters are absent. Adding or moving a column in kLock
            // shifts this index.
            if (lock.first[8] == "1")
                exec(
                    "update tavix_ven.pedido\n"
                    "   set situacao_producao = 'PR'\n"
                    " where sequencial_pedido in (select i.sequencial_pedido from tavix_pcp.item_tabela_pcp i\n"
                    "                              where i.id_tabela_pcp = $1 and i.sequencial_pedido > 0)\n"
                    "   and coalesce(situacao_producao, '-') not in ('PR', 'FI')",
                    {v}, false);
            // An insert from a select: when auditing is not configured with 0, or the session user
            // equals $4 ignoring case, it writes no row and still succeeds.
            exec(
                "insert into tavix.log_tavix (usuario, data, form, action, observacao)\n"
                "select session_user, localtimestamp(0), $1, $2, $3\n"
                " where exists (select 1 from tavix.config_tavix where ativa_log_auditoria = 0)\n"
                "   and upper(session_user) <> upper($4)",
                {"F_ProgramacaoOrdemProducao", "LIBERAR OP", "", "PLANEJADOR"}, false);
            // Ends the order's transaction and frees its row lock, which makes 500 commits in each
            // iteration.
            exec("commit", {}, false);
        }
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

}  // namespace

// A fixed count gives both sides the same number of rounds and spares the library's search for an
// iteration count, which would repeat the resets.
BENCHMARK(ReleaseBatchCore)->Name("ReleaseBatch/core")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(ReleaseBatchLibpq)->Name("ReleaseBatch/libpq")->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
