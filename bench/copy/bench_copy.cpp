// Copying 500 ticked orders of the large plant, with their raw material, onto one line:
//   CopyTicked/core      what the copy dialog does once the planner has answered: the ticks
//                        written under key 11, then the copy core (one transaction, the
//                        selection in shares with progress asked between them), on the data layer;
//   CopyTicked/program   the ticks written and the copying program called once, by bare libpq.
// After every iteration (untimed) the copies are deleted. Goal: core <= 1.2 x program.
// Run with TZ set (TZ=UTC) like every benchmark here.
#include <benchmark/benchmark.h>

#include <QList>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "copy/OrderCopy.h"
#include "db/Connection.h"
#include "lifecycle/BatchRunner.h"

namespace {

using orderbench::PgPtr;

// Must agree with the "limit 500" of the query in Plant, which is checked against it.
constexpr int kOrders = 500;

// What both benchmarks share: the same orders, target line and database, so that their times can
// be compared. The admin session also removes the copies between iterations.
struct Plant {
    orderbench::Settings settings = orderbench::settings();
    PgPtr admin;
    std::vector<std::string> orders;
    std::string idArray;
    std::string line;

    Plant() {
        orderbench::ensureBenchPlant(settings);
        admin = orderbench::connectAdmin(settings, settings.benchDb);
        // Orders with raw material that the program copies (not every item outside the family).
        orders = orderbench::column(admin.get(), R"(
            select t.id_tabela_pcp from tavix_pcp.tabela_pcp t
             where t.codigo_empresa = 1
               and exists (select 1 from tavix_pcp.ordem_producao o
                            where o.id_tabela_pcp = t.id_tabela_pcp and coalesce(o.sobra, 0) = 0)
               and (not exists (select 1 from tavix_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp)
                    or exists (select 1 from tavix_pcp.item_tabela_pcp i
                                where i.id_tabela_pcp = t.id_tabela_pcp
                                  and i.sequencial_produto not in
                                      (select f.sequencial_produto
                                         from pkg_tabela_pcp.produtos_fora_da_familia(t.id_tabela_pcp) f)))
             order by t.id_tabela_pcp
             limit 500)");
        if (orders.size() != kOrders) throw std::runtime_error("the large plant has too few orders with raw material");
        // The text form of a PostgreSQL array: all ids travel as one parameter, which the program
        // benchmark casts to numeric[].
        idArray = "{" + orderbench::joined(orders) + "}";
        line = orderbench::scalar(admin.get(),
                                  "select id_linha_producao from tavix_pcp.linha_producao where codigo_empresa = 1 and "
                                  "ativa = 1 and tipo_processo = 'D' order by id_linha_producao limit 1");
        if (line.empty()) throw std::runtime_error("no deboning line on the large plant");
        // Copies are told apart by the mark they get here.
        run("create table if not exists public.bench_copy_mark (ultima numeric)");
        mark();
    }
    // The result is cleared before the throw so that it does not leak; the message belongs to the
    // connection and outlives it.
    void run(const std::string& sql) {
        PGresult* r = PQexec(admin.get(), sql.c_str());
        const auto st = PQresultStatus(r);
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(admin.get()));
    }
    // Remembers the highest order id, or 0 for an empty table. The old mark is deleted first
    // because reset() compares with a subquery that may yield one row only.
    void mark() {
        run("delete from public.bench_copy_mark");
        run("insert into public.bench_copy_mark select coalesce(max(id_tabela_pcp), 0) from tavix_pcp.tabela_pcp");
    }
    // The copies made since the mark go again.
    void reset() {
        // With a mark of 7000, orders 7001 and up are taken as copies, whoever made them. Deleting
        // them brings the table back to the mark, so it need not be set again.
        const std::string copies =
            "(select id_tabela_pcp from tavix_pcp.tabela_pcp where id_tabela_pcp > (select ultima from "
            "public.bench_copy_mark))";
        // The orders go last: the subquery finds the copies through tabela_pcp, so deleting there
        // first would leave their dependent rows behind.
        run("delete from tavix_pcp.ordem_producao where id_tabela_pcp in " + copies);
        run("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp in " + copies);
        run("delete from tavix_pcp.tabela_pcp where id_tabela_pcp in " + copies);
    }
};

// Built on the first call, which both benchmarks make before their timed loop.
Plant& plant() {
    static Plant p;
    return p;
}

// Keeps the progress calls in the measured work without drawing a window; advance() returns true
// each time.
class CountingProgress : public lifecycle::BatchProgress {
public:
    bool advance(int index, int, double) override {
        last = index;
        return true;
    }
    void finish() override {}
    int last = -1;
};

void CopyTickedCore(benchmark::State& state) {
    Plant& p = plant();
    auto conn = db::Connection::open({{"host", p.settings.host},
                                      {"port", p.settings.port},
                                      {"dbname", p.settings.benchDb},
                                      {"user", "PLANEJADOR"},
                                      {"password", orderbench::plannerPassword()}});
    // The role, the settings and company 1, the company whose orders Plant selected, are set once,
    // outside the timed loop.
    conn->exec("set role \"TAVIX_USER\"");
    conn->exec("call tavix.set_nls_parameters()");
    conn->exec("call pkg_tavix.set_empresa(1)");
    copy::CopyRequest request;
    for (const auto& o : p.orders) request.ticked << std::stod(o);
    request.programming = QDate(2027, 3, 1);
    request.line = std::stod(p.line);
    request.rawMaterial = true;
    for (auto _ : state) {
        // Written in each iteration and timed, as the other benchmark does with its own ticks.
        copy::putTicked(*conn, request.ticked);
        CountingProgress progress;
        const QList<double> made = copy::copyOrders(*conn, request, &progress);
        // A copy that made fewer orders would look fast, so it is reported as an error.
        if (made.size() != kOrders) state.SkipWithError("not every order was copied");
        // The clean-up runs on the admin session with the clock stopped; without it each iteration
        // would work on a larger table.
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    // Five iterations of 500 orders count as 2500 items, from which the library derives orders per
    // second.
    state.SetItemsProcessed(state.iterations() * kOrders);
}

void CopyTickedProgram(benchmark::State& state) {
    Plant& p = plant();
    PgPtr c = orderbench::hostSession(p.settings, p.settings.benchDb, 1);
    // Returns the number of result rows, which is 0 for statements that yield none; both status
    // and count are read before the result is cleared.
    auto exec = [&](const char* sql, std::vector<const char*> values) {
        PGresult* r =
            PQexecParams(c.get(), sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        const int rows = PQntuples(r);
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(c.get()));
        return rows;
    };
    for (auto _ : state) {
        // The insert only adds rows, so the ticks of the previous iteration have to go first.
        exec("delete from tavix.clausula_in where chave = 11", {});
        exec("insert into tavix.clausula_in (chave, numero) select 11, x from unnest($1::numeric[]) x",
             {p.idArray.c_str()});
        exec("begin", {});
        // unnest turns the returned array into one row per element, so the row count is the number
        // of copies. Date and line match the request in CopyTickedCore.
        const int made = exec(
            "select unnest(pkg_tabela_pcp.copiar_ordem_producao(0, null, null, $1::timestamp, $2::numeric, null, 1, "
            "1))",
            {"2027-03-01", p.line.c_str()});
        // Must come before reset(), which works through another session and would not see
        // uncommitted copies.
        exec("commit", {});
        if (made != kOrders) state.SkipWithError("not every order was copied");
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

}  // namespace

// A fixed count keeps the library from choosing its own number of iterations, so both benchmarks
// make equally many copies.
BENCHMARK(CopyTickedCore)->Name("CopyTicked/core")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(CopyTickedProgram)->Name("CopyTicked/program")->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
