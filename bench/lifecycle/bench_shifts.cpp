// Shifts and activation over 1,000 ticked orders of the industrialised lines of the large
// plant:
//   ShiftPropagation/core   lifecycle::propagateShift (one transaction, three statements);
//   ShiftPropagation/libpq  the same statements by bare libpq;
//   Activation/core         checkActivation and activate (input on: the orders' activity and
//                           the raw materials other running orders work read at once, then
//                           every order locked, its history read, the package called, all in
//                           one transaction);
//   Activation/libpq        the same statements, in the same order, by bare libpq;
//   ActivationOutput/core   the same with the output switched on: the next process, the
//                           unfinished orders of earlier days and the destinations read at
//                           once, then the switch (and the destination's link for orders
//                           consumed there);
//   ActivationOutput/libpq  the same statements by bare libpq.
// Before every iteration (untimed) the orders are put back: released, not ended, no shift,
// no history (the orders stay released afterwards). Goal: core <= 1.5 x libpq. Run with TZ set (TZ=UTC) like every
// benchmark here.
#include <benchmark/benchmark.h>

#include <QString>
#include <stdexcept>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "db/Connection.h"
#include "lifecycle/Activation.h"
#include "lifecycle/ActivationChecks.h"
#include "lifecycle/Shifts.h"

namespace {

using orderbench::PgPtr;

// Must equal the "limit 1000" in the Plant query; a different count makes the constructor throw.
constexpr int kOrders = 1000;

// One production line, 1,000 of its open orders and the admin session that resets them. All six
// benchmarks share it, so core and libpq are compared on the same rows.
struct Plant {
    orderbench::Settings settings = orderbench::settings();
    PgPtr admin;
    std::vector<std::string> orders;
    std::string idList;
    // The line the orders belong to; the activation request, the open orders query and
    // ManualWeighing all use it.
    int line = 0;

    Plant() {
        orderbench::ensureBenchPlant(settings);
        admin = orderbench::connectAdmin(settings, settings.benchDb);
        // The industrialised line with most open orders, and 1,000 of them.
        const std::string busiest = orderbench::scalar(admin.get(), R"(
            select t.id_linha_producao from tavix_pcp.tabela_pcp t
              join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
             where l.tipo_processo = 'I' and t.situacao = 'A' and t.data_encerramento is null
             group by t.id_linha_producao order by count(*) desc limit 1)");
        // Tested before stoi, which would otherwise throw on the empty text with a message that
        // says nothing about the plant.
        if (busiest.empty()) throw std::runtime_error("the large plant has no industrialised line with open orders");
        line = std::stoi(busiest);
        // Released orders come first, then the higher ids. The line number has been through stoi,
        // so what is joined into the SQL is a plain integer.
        orders = orderbench::column(admin.get(), R"(
            select t.id_tabela_pcp from tavix_pcp.tabela_pcp t
             where t.id_linha_producao = )" + std::to_string(line) +
                                                     R"(
               and t.situacao = 'A' and t.data_encerramento is null and t.data_fechamento is null
             order by coalesce(t.liberado, 0) desc, t.id_tabela_pcp desc limit 1000)");
        // The benchmarks compare their results with kOrders, so a shorter list would fail each of
        // them later with a less clear message.
        if (orders.size() != kOrders) throw std::runtime_error("the large plant has too few industrialised orders");
        idList = orderbench::joined(orders);
    }

    // For SQL without parameters on the admin session. Each call commits by itself, so the
    // measured session sees the change at once.
    void run(const std::string& sql) {
        PGresult* r = PQexec(admin.get(), sql.c_str());
        const auto st = PQresultStatus(r);
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(admin.get()));
    }
    // Puts back what the benchmarks change. Shift 2 is cleared in all three tables the propagation
    // writes, and the hours history is deleted so that the next activation finds the orders
    // switched off. Ended orders need no handling, as the Plant query picked none.
    void reset() {
        const std::string in = " where id_tabela_pcp in (" + idList + ")";
        run("update tavix_pcp.tabela_pcp set liberado = 1, turno2 = 0" + in);
        run("update tavix_pcp.item_tabela_pcp set turno2 = 0" + in);
        run("update tavix_pcp.ordem_producao set turno2 = 0" + in);
        run("delete from tavix_pcp.historico_horas_tabela_pcp" + in);
    }
};

// The first benchmark to run pays for the preparation, outside its timed loop; the others find the
// plant ready.
Plant& plant() {
    static Plant p;
    return p;
}

// Opens a session set up as the planner for company 1. Each core benchmark calls it before its
// loop, so connecting is not timed, and owns the session it gets.
std::unique_ptr<db::Connection> coreSession(const Plant& p) {
    auto conn = db::Connection::open({{"host", p.settings.host},
                                      {"port", p.settings.port},
                                      {"dbname", p.settings.benchDb},
                                      {"user", "PLANEJADOR"},
                                      {"password", orderbench::plannerPassword()}});
    conn->exec("set role \"TAVIX_USER\"");
    conn->exec("call tavix.set_nls_parameters()");
    conn->exec("call pkg_tavix.set_empresa(1)");
    return conn;
}

// Keeps the order of the plant's list, so the first id here is also the first id sent by the libpq
// side.
QList<double> ids(const Plant& p) {
    QList<double> out;
    for (const auto& o : p.orders) out << std::stod(o);
    return out;
}

// A bare session with two helpers: exec when a count is enough, value when one text is needed.
struct Libpq {
    PgPtr c;
    // Returns the rows of a query, or the rows affected by a command that returns none. A null
    // pointer among the values is sent as SQL null, which the ativa_desativa call relies on.
    int exec(const char* sql, const std::vector<const char*>& values) {
        PGresult* r =
            PQexecParams(c.get(), sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        const auto st = PQresultStatus(r);
        const int n = st == PGRES_TUPLES_OK ? PQntuples(r) : std::atoi(PQcmdTuples(r));
        PQclear(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(c.get()));
        return n;
    }
    // First column of the first row, copied before PQclear frees it. No row gives an empty string,
    // and so does a null.
    std::string value(const char* sql, const std::vector<const char*>& values) {
        PGresult* r =
            PQexecParams(c.get(), sql, static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0);
        std::string v = PQresultStatus(r) == PGRES_TUPLES_OK && PQntuples(r) > 0 ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return v;
    }
};

void ShiftPropagationCore(benchmark::State& state) {
    Plant& p = plant();
    auto conn = coreSession(p);
    const QList<double> orders = ids(p);
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
        // Switches shift 2 on, the same shift that reset clears.
        const auto r = lifecycle::propagateShift(*conn, 2, true, orders);
        if (r.written.size() != kOrders) state.SkipWithError("not every order took the shift");
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// Three updates in one transaction. The first decides which orders take the shift, and the other
// two follow its answer.
void ShiftPropagationLibpq(benchmark::State& state) {
    Plant& p = plant();
    Libpq l{orderbench::hostSession(p.settings, p.settings.benchDb, 1)};
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
        l.exec("begin", {});
        // Called directly because the returned ids themselves are needed, while exec gives only
        // their number. All orders travel as one comma-separated text that the server splits, so
        // 1,000 orders cost one statement. The temporary vector lives until the call has returned.
        PGresult* r =
            PQexecParams(l.c.get(),
                         "update tavix_pcp.tabela_pcp set turno2 = cast($1 as numeric)\n"
                         " where id_tabela_pcp = any(string_to_array(cast($2 as text), ',')::numeric[])\n"
                         "   and data_encerramento is null\n"
                         "returning id_tabela_pcp",
                         2, nullptr, std::vector<const char*>{"1", p.idList.c_str()}.data(), nullptr, nullptr, 0);
        std::string written;
        // Builds the same kind of list for the next two statements: rows 7001 and 7002 become
        // "7001,7002".
        for (int i = 0; i < PQntuples(r); ++i)
            written += (written.empty() ? "" : ",") + std::string(PQgetvalue(r, i, 0));
        PQclear(r);
        // Uses the orders that took the shift, not the ticked ones, so the items of an ended order
        // keep theirs. An empty list splits into an empty array and changes nothing.
        l.exec(
            "update tavix_pcp.item_tabela_pcp set turno2 = cast($1 as numeric)\n"
            " where id_tabela_pcp = any(string_to_array(cast($2 as text), ',')::numeric[])",
            {"1", written.c_str()});
        l.exec(
            "update tavix_pcp.ordem_producao set turno2 = cast($1 as numeric)\n"
            " where id_tabela_pcp = any(string_to_array(cast($2 as text), ',')::numeric[])",
            {"1", written.c_str()});
        l.exec("commit", {});
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// Measures the checks and the switch together, for the input or the output half. The request is
// the same in each iteration, so it is filled once before the loop.
void activationCore(benchmark::State& state, lifecycle::Half half) {
    Plant& p = plant();
    auto conn = coreSession(p);
    lifecycle::ActivationRequest request;
    request.half = half;
    request.on = true;
    request.ticked = ids(p);
    // first() needs a list that is not empty, which the count test in Plant guarantees.
    request.clickedOrder = request.ticked.first();
    request.line = p.line;
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
        lifecycle::checkActivation(*conn, request);
        const auto r = lifecycle::activate(*conn, request, {});
        // Orders that were already on would be skipped and make the run look faster, so all 1,000
        // must have been switched.
        if (r.switched.size() != kOrders) state.SkipWithError("not every order was switched");
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

// A statement of the core with its :NAMES bound by position.
std::string positional(const QString& sql) {
    QString s = sql;
    // Plain text replacement of each occurrence. Both pairs of names map to $1 and $2, so a
    // statement may use :IDS with :LINHA or :ORIGEM with :DESTINO, but not mix the pairs. The
    // values must then be passed in that order.
    s.replace(QStringLiteral(":IDS"), QStringLiteral("$1"))
        .replace(QStringLiteral(":LINHA"), QStringLiteral("$2"))
        .replace(QStringLiteral(":ORIGEM"), QStringLiteral("$1"))
        .replace(QStringLiteral(":DESTINO"), QStringLiteral("$2"));
    return s.toStdString();
}

// Replays the activation with bare libpq: the reads over all orders first, then one transaction
// that goes through the orders one by one.
void activationLibpq(benchmark::State& state, bool output) {
    Plant& p = plant();
    Libpq l{orderbench::hostSession(p.settings, p.settings.benchDb, 1)};
    const std::string line = std::to_string(p.line);
    // These texts come from the core itself, so a change to a check there reaches this side too.
    // They are converted once, outside the timed loop.
    const std::string shared = positional(lifecycle::activationchecks::sharedRawMaterialSql());
    const std::string next = positional(lifecycle::activationchecks::nextProcessSql());
    const std::string open = positional(lifecycle::activationchecks::openOrdersSql());
    const std::string destinations = positional(lifecycle::activationchecks::destinationsSql());
    const std::string link = positional(lifecycle::activationchecks::linkSql());
    // The half as the package call expects it: "S" for the output, "E" for the input.
    const char* half = output ? "S" : "E";
    for (auto _ : state) {
        state.PauseTiming();
        p.reset();
        state.ResumeTiming();
        // Reads the activity of all orders in one statement. The result is not looked at here; it
        // is sent because the core pays for it too.
        l.exec(
            "select t.id_tabela_pcp, t.situacao, t.origem, coalesce(t.liberado, 0) as liberado,\n"
            "       case when t.data_encerramento is not null or t.situacao = 'C' then 1 else 0 end as encerrada,\n"
            "       coalesce(s.situacao_historico, '') as historico,\n"
            "       case when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'\n"
            "            when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'\n"
            "            when s.situacao_tabela_pcp = 'Iniciada' and s.situacao_historico in ('A', 'E', 'S') then "
            "'Ativa'\n"
            "            when s.situacao_tabela_pcp = 'Finalizada' and s.situacao_historico = 'P' then 'Desativada'\n"
            "            else s.situacao_tabela_pcp end as estado\n"
            "  from tavix_pcp.tabela_pcp t\n"
            " cross join lateral pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,\n"
            "                                                                  t.data_encerramento, "
            "t.data_fechamento) s\n"
            " where t.id_tabela_pcp = any(string_to_array(cast($1 as text), ',')::numeric[])",
            {p.idList.c_str()});
        // After the reset no order runs: every one is switched, so every one is checked.
        if (output) {
            // A returned row means an order the next process refuses. ManualWeighing is there to
            // keep this at zero.
            if (l.exec(next.c_str(), {p.idList.c_str()}) != 0) state.SkipWithError("next process refused");
            l.exec(open.c_str(), {p.idList.c_str(), line.c_str()});
            l.exec(destinations.c_str(), {p.idList.c_str()});
        } else {
            l.exec(shared.c_str(), {p.idList.c_str()});
        }
        // One transaction for the whole list, unlike the release benchmark: the row locks pile up
        // and are held until the commit.
        l.exec("begin", {});
        for (const std::string& id : p.orders) {
            const char* v = id.c_str();
            PGresult* lock = PQexecParams(
                l.c.get(),
                "select t.situacao, case when t.data_encerramento is not null or t.situacao = 'C' then 1 else 0 "
                "end,\n       t.origem,\n"
                "       exists (select 1 from tavix_pcp.item_tabela_pcp i\n"
                "                where i.id_tabela_pcp = t.id_tabela_pcp and i.gera_consumo_auto_op_destino = 1\n"
                "                  and i.id_linha_producao_destino is not null and i.id_processo_destino is not "
                "null)\n"
                "  from tavix_pcp.tabela_pcp t where t.id_tabela_pcp = $1 for no key update",
                1, nullptr, &v, nullptr, nullptr, 0);
            // The fourth column is the "exists" test, and libpq delivers a boolean as the text "t"
            // or "f". It is read before PQclear frees the row.
            const bool consumedAtDestination = PQntuples(lock) > 0 && std::string(PQgetvalue(lock, 0, 3)) == "t";
            PQclear(lock);
            // Read after the row is locked, so another session that takes the same lock cannot
            // switch the order between this read and the call below. No history gives an empty
            // string.
            const std::string current = l.value(
                "select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(cast($1 as numeric)), '')", {v});
            // "A" counts as on for both halves, "S" only for the output and "E" only for the
            // input. With "E" as the current state, the input is skipped and the output is still
            // switched.
            const bool on = output ? current == "A" || current == "S" : current == "A" || current == "E";
            if (on) continue;
            // Only orders consumed at their destination need the link, so the others are spared
            // two statements.
            if (output && consumedAtDestination) {
                // Column 7 is the destination order; a refusal would have stopped the checks.
                PGresult* d = PQexecParams(l.c.get(), destinations.c_str(), 1, nullptr, &v, nullptr, nullptr, 0);
                const std::string to = PQntuples(d) > 0 ? PQgetvalue(d, 0, 6) : "";
                PQclear(d);
                // The order is $1 and its destination $2, matching :ORIGEM and :DESTINO in
                // positional.
                l.exec(link.c_str(), {v, to.c_str()});
            }
            // The second argument is a null pointer and so reaches the procedure as SQL null.
            l.exec("call pkg_historico_horas_tabela_pcp.ativa_desativa(cast($1 as numeric), $2, $3)",
                   {v, nullptr, half});
        }
        l.exec("commit", {});
    }
    state.SetItemsProcessed(state.iterations() * kOrders);
}

void ActivationCore(benchmark::State& state) { activationCore(state, lifecycle::Half::Input); }
void ActivationLibpq(benchmark::State& state) { activationLibpq(state, false); }
// The plant's orders have no raw materials waiting at the next stage of their line: while the
// output is measured, the line's later stages weigh their input by hand, so that the checks
// run through and pass (the next process is still looked up for every order).
struct ManualWeighing {
    Plant& p;
    explicit ManualWeighing(Plant& plant) : p(plant) {
        // The old values must be saved before the update below overwrites them. The table is
        // temporary, so it lives in the admin session, which the destructor uses as well. If it
        // already exists it is left alone, and an 'M' set here is not taken for an original value.
        p.run(
            "create temp table if not exists pesagem_antes as select id_linha_producao_processo, pesagem_entrada "
            "from tavix_pcp.linha_producao_processo where id_linha_producao = " +
            std::to_string(p.line));
        p.run("update tavix_pcp.linha_producao_processo set pesagem_entrada = 'M' where id_linha_producao = " +
              std::to_string(p.line));
    }
    // Restores row by row from the saved copy, then drops it so that the next guard saves afresh.
    // If the restore fails, the drop is not reached and the saved values remain. Exceptions are
    // swallowed because one leaving a destructor would end the program.
    ~ManualWeighing() {
        try {
            p.run(
                "update tavix_pcp.linha_producao_processo l set pesagem_entrada = a.pesagem_entrada "
                "from pesagem_antes a where a.id_linha_producao_processo = l.id_linha_producao_processo");
            p.run("drop table pesagem_antes");
        } catch (...) {
        }
    }
};

void ActivationOutputCore(benchmark::State& state) {
    // Built before the loop and destroyed after it, so neither the change nor the restore is
    // timed. The guard also restores the line when the benchmark ends by an exception.
    ManualWeighing manual(plant());
    activationCore(state, lifecycle::Half::Output);
}
void ActivationOutputLibpq(benchmark::State& state) {
    ManualWeighing manual(plant());
    activationLibpq(state, true);
}

// With no fixed iteration count the library may call a function several times with growing counts;
// each call opens a new session, while the plant is kept. Real time is used because much of the
// work happens in the database server, which this process's CPU time does not show.
BENCHMARK(ShiftPropagationCore)->Name("ShiftPropagation/core")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ShiftPropagationLibpq)->Name("ShiftPropagation/libpq")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ActivationCore)->Name("Activation/core")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ActivationLibpq)->Name("Activation/libpq")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ActivationOutputCore)->Name("ActivationOutput/core")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(ActivationOutputLibpq)->Name("ActivationOutput/libpq")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
