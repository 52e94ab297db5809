// A plant day under load: planners at once on the large plant, each running the operations
// on orders (release and its undo, ending and reactivation, closing and reopening with the
// production-order webhook) in random order, with deliberate collisions on a few hot orders
// and plain saves of the order row, while the loopback ERP misbehaves at the rates the run
// sets and a controller now and then kills a session's backend in the middle of a close.
// It stops by itself (time or operation count) and ends with the invariants, each a count
// that must be 0; the exit status is 0 only then.
//
//   planning_soak [--minutes 10] [--max-ops 1000000] [--sessions 10] [--orders 200] [--hot 6]
//                 [--collide 0.25] [--kill-every 20] [--http-timeout-ms 2000] [--seed 7]
//                 [--refuse 0.05] [--error500 0.03] [--malformed 0.03] [--stall 0.02] [--drop 0.02]
//
// The large plant is the benchmarks' (PLANNING_BENCH_* settings, made on first use).
#include <libpq-fe.h>

#include <QDate>
#include <QList>
#include <QRegularExpression>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "BenchPlant.h"
#include "LoopbackErp.h"
#include "TOrdem_Producao.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SessionParams.h"
#include "lifecycle/Closing.h"
#include "lifecycle/Ending.h"
#include "lifecycle/Refusal.h"
#include "lifecycle/Release.h"

namespace {

using Clock = std::chrono::steady_clock;

// The hot orders are the first ones of the pool, drawn by index from 0 to hot - 1, so hot must lie
// between 1 and orders. killEvery is a mean in seconds and must be above 0, because the controller
// divides by it.
struct Options {
    double minutes = 10;
    long maxOps = 1000000;
    int sessions = 10;
    int orders = 200;
    int hot = 6;
    double collide = 0.25;
    double killEvery = 20;
    int httpTimeoutMs = 2000;
    unsigned seed = 7;
    soak::ErpRates rates;
};

// Reads the arguments as pairs of name and value. A value that is not a number becomes 0, as atoi
// and atof give it, and an unknown name ends the program with status 2 before the database is
// touched.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i];
        const char* v = argv[i + 1];
        if (k == "--minutes")
            o.minutes = std::atof(v);
        else if (k == "--max-ops")
            o.maxOps = std::atol(v);
        else if (k == "--sessions")
            o.sessions = std::atoi(v);
        else if (k == "--orders")
            o.orders = std::atoi(v);
        else if (k == "--hot")
            o.hot = std::atoi(v);
        else if (k == "--collide")
            o.collide = std::atof(v);
        else if (k == "--kill-every")
            o.killEvery = std::atof(v);
        else if (k == "--http-timeout-ms")
            o.httpTimeoutMs = std::atoi(v);
        else if (k == "--seed")
            o.seed = static_cast<unsigned>(std::atol(v));
        else if (k == "--refuse")
            o.rates.refuse = std::atof(v);
        else if (k == "--error500")
            o.rates.error500 = std::atof(v);
        else if (k == "--malformed")
            o.rates.malformed = std::atof(v);
        else if (k == "--stall")
            o.rates.stall = std::atof(v);
        else if (k == "--drop")
            o.rates.drop = std::atof(v);
        else {
            std::fprintf(stderr, "unknown option %s\n", k.c_str());
            std::exit(2);
        }
    }
    return o;
}

std::string sql1(PGconn* c, const std::string& s) { return orderbench::scalar(c, s); }

// For statements whose rows do not matter. The status is taken before PQclear frees the result,
// while the error text belongs to the connection and can still be read afterwards.
void run(PGconn* c, const std::string& s) {
    PGresult* r = PQexec(c, s.c_str());
    const auto st = PQresultStatus(r);
    PQclear(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) throw std::runtime_error(PQerrorMessage(c));
}

// Filled by all planner threads under m, and read without it only after they are joined. Each
// counted operation ends in exactly one of done, refused, failed, lostSessions or savesStale, so
// these add up to ops. A stale save or a lost session is an expected result of the load and is
// kept apart from the failures.
struct Stats {
    std::mutex m;
    std::map<std::string, long> done, refused, failed;
    long ops = 0, onHot = 0, lostSessions = 0, slow = 0, savesStale = 0;
    double longestMs = 0;
    std::string longestOp;
    std::map<double, long> saves;  // successful saves per order
    std::map<std::string, long> reasons;
};

// The sessions as the module opens them, named so that the controller can find them.
std::unique_ptr<db::Connection> planner(const orderbench::Settings& s, int n) {
    auto c = db::Connection::open({{"host", s.host},
                                   {"port", s.port},
                                   {"dbname", s.benchDb},
                                   {"user", "PLANEJADOR"},
                                   {"password", orderbench::plannerPassword()},
                                   {"application_name", "planning-soak-" + std::to_string(n)}});
    c->exec("set role \"TAVIX_USER\"");
    c->exec("call tavix.set_nls_parameters()");
    c->exec("call pkg_tavix.set_empresa(1)");
    return c;
}

// The webhook of a close or reopen as the module posts it, to the loopback ERP.
class Outside : public lifecycle::ClosingOutside {
public:
    // Keeps a reference to the planner's connection, so it must not outlive it. The main loop
    // builds one for a single close or reopen and drops it right after.
    Outside(db::Connection& shared, db::SessionParams params, integration::HttpSettings http)
        : shared_(shared), params_(std::move(params)), http_(std::move(http)) {}
    // Lists the order's inputs that also stand in the out-of-stock work table, leaving out those
    // marked as discarded. Only the first field, the material code, is filled; the others stay
    // empty or 0.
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
    // The id is written with format 'f' and no decimals, because the default of QString::number
    // would turn 1234567 into 1.23457e+06. The text that the webhook call returns goes back to the
    // caller unchanged.
    QString postOrder(double id, const QString& operation) override {
        integration::TOrdem_Producao wh(shared_, params_, http_);
        return QString::fromStdString(
            wh.Post_Ordem_Producao(QString::number(id, 'f', 0).toStdString(), operation.toStdString(), "N"));
    }
    // Only the production-order webhook goes over the network in this run. Reclassification is
    // answered OK on the spot, and the direct ERP notice is reported as not configured.
    QString postReclassification(double, const QString&, const QString&) override { return QStringLiteral("OK"); }
    bool erpConfigured() override { return false; }
    bool notifyErp(lifecycle::ErpResource, double, int, const QString&) override { return true; }

private:
    db::Connection& shared_;
    db::SessionParams params_;
    integration::HttpSettings http_;
};

// A planner's save of the order row through a dataset that guards against lost updates:
// it reads the row's counter, thinks a moment, and writes the counter plus one.
bool save(db::Connection& conn, double id, std::mt19937& rng) {
    db::DataSet q(&conn);
    // PostgreSQL gives a row a new xmin when another transaction updates it, so xmin serves as the
    // row version. The update below asks for the version read here and matches no row if another
    // session has written in between. It returns the new xmin as the next version.
    q.sql() = QStringLiteral(
        "select id_tabela_pcp, justificativa_reprocesso, t.xmin::text::bigint as row_version\n"
        "  from tavix_pcp.tabela_pcp t where id_tabela_pcp = :ID");
    q.params().set(QStringLiteral("ID"), id);
    q.updateSql().modify = QStringLiteral(
        "update tavix_pcp.tabela_pcp set justificativa_reprocesso = :JUSTIFICATIVA_REPROCESSO\n"
        " where id_tabela_pcp = :OLD_ID_TABELA_PCP and xmin::text::bigint = :OLD_ROW_VERSION\n"
        " returning xmin::text::bigint as row_version");
    q.open();
    // The pause of up to 40 ms widens the gap between reading and writing, so that two planners on
    // the same order really do meet.
    std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 40)(rng)));
    const QString was = q.fieldByName(QStringLiteral("justificativa_reprocesso")).asString();
    // The counter is the number after the five characters of the prefix: "soak:12" gives 12 and is
    // written back as "soak:13". Text without the prefix starts again from 0.
    const long count = was.startsWith(QLatin1String("soak:")) ? was.mid(5).toLong() : 0;
    q.edit();
    q.fieldByName(QStringLiteral("justificativa_reprocesso")).setValue(QStringLiteral("soak:%1").arg(count + 1));
    q.post();
    // The dataset is told of success only after the database has committed, and its change is
    // cancelled on any failure. The exception goes on to the caller, so a save is tallied only
    // when its commit went through. The transaction test covers a start that failed, where there
    // is nothing to roll back.
    try {
        conn.startTransaction();
        q.applyUpdates();
        conn.commit();
        q.commitUpdates();
        return true;
    } catch (...) {
        if (conn.inTransaction()) conn.rollback();
        q.cancelUpdates();
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Options opt = parse(argc, argv);
    const orderbench::Settings settings = orderbench::settings();
    orderbench::ensureBenchPlant(settings);
    // This session also holds the temporary tables with the starting values, which no other
    // session can see, so the invariants must be read through it. A libpq connection serves one
    // thread at a time: while the controller uses it for its kills, the main thread only waits in
    // join.
    auto admin = orderbench::connectAdmin(settings, settings.benchDb);

    // The pool: open, unreleased orders of lines that end in one step, that the release
    // accepts as they are.
    run(admin.get(),
        "update tavix_pcp.parametro_usuario_liberacao set tipo_permissao = 'A' where usuario = 'PLANEJADOR'");
    run(admin.get(), "update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
    // Orders whose text already begins with "soak:" were marked by a previous run and are passed
    // over, so each run uses up its share of the plant. Sorting by id makes the choice repeatable
    // for the same data.
    const std::string pool = R"(
        select t.id_tabela_pcp from tavix_pcp.tabela_pcp t
          join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
         where t.situacao = 'A' and coalesce(t.liberado, 0) = 0 and t.data_encerramento is null
           and t.data_fechamento is null and t.id_tabela_pcp_mae is null
           and coalesce(l.obriga_ordem_recebimento_op, 0) = 0 and coalesce(l.permite_fechar_op_elaboracao, 0) = 0
           and coalesce(t.justificativa_reprocesso, '') not like 'soak:%'
           and not exists (select 1 from tavix_pcp.item_tabela_pcp i
                             join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
                             join tavix_ven.linha vl on vl.sequencial_linha = p.sequencial_linha
                             left join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                             left join tavix_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate
                            where i.id_tabela_pcp = t.id_tabela_pcp
                              and ((vl.produto_exportacao = 1 and ov.id_ordem_venda is null)
                                   or d.controle_lote_por_op = 1 or d.data_abate = 1))
         order by t.id_tabela_pcp limit )" +
                             std::to_string(opt.orders);
    const std::vector<std::string> pooled = orderbench::column(admin.get(), pool);
    std::vector<double> orders;
    for (const auto& o : pooled) orders.push_back(std::atof(o.c_str()));
    const std::string idList = orderbench::joined(pooled);
    // The planners index this list up to orders - 1, so a shorter one would be read past its end.
    // The run stops here instead, before it has marked any order.
    if (static_cast<int>(orders.size()) < opt.orders) {
        std::fprintf(stderr, "the large plant has only %zu orders left for a soak\n", orders.size());
        return 2;
    }
    // Every order starts at 0, so at the end its counter must equal the number of saves that
    // succeeded on it.
    run(admin.get(),
        "update tavix_pcp.tabela_pcp set justificativa_reprocesso = 'soak:0' where id_tabela_pcp in (" + idList + ")");
    // Every kept input has stock enough; the balances as they start.
    run(admin.get(),
        "insert into tavix_mat.saldo_estoque (codigo_material, codigo_almoxarifado, qtde) "
        "select distinct i.codigo_material, coalesce(nullif(i.codigo_almoxarifado, 0), m.codigo_almoxarifado), 1e9 "
        "from tavix_pcp.item_tabela_pcp_insumo i join tavix_mat.material m using (codigo_material) "
        "join tavix_mat.almoxarifado a on a.codigo_almoxarifado = coalesce(nullif(i.codigo_almoxarifado, 0), "
        "m.codigo_almoxarifado) where i.id_tabela_pcp in (" +
            idList + ") on conflict do nothing");
    // Taken after the insert above, so that the added balances of 1e9 are part of the starting
    // point. The stock invariant subtracts the postings from this copy.
    run(admin.get(), "create temp table saldo_inicial as select * from tavix_mat.saldo_estoque");
    // The highest ids before the load separate this run's log and audit rows from older ones. An
    // empty table gives 0, so that every later row counts.
    run(admin.get(),
        "create temp table log_inicial as select coalesce(max(id_integracao_log), 0) as id from "
        "tavix_mat.integracao_log");
    run(admin.get(),
        "create temp table audit_inicial as select coalesce(max(id_log_tavix), 0) as id from tavix.log_tavix");

    // A stall lasts 1500 ms longer than the client's timeout, with the defaults 3500 against 2000,
    // so the client gives up first. The server must exist before the address is stored below,
    // because its port is known only now.
    soak::LoopbackErp erp(opt.rates, opt.httpTimeoutMs + 1500, opt.seed);
    // The webhook console points at the loopback ERP (any other API of that name steps aside).
    run(admin.get(),
        "update tavix_mat.integracao_api set nome = 'Webhooks antes do soak' where id_integracao_api <> "
        "990001 and upper(nome) like '%BREVANTOWEBHOOKS%'");
    // The row may be left from an earlier run, whose port was another one, so a conflict replaces
    // the address.
    run(admin.get(),
        "insert into tavix_mat.integracao_api (id_integracao_api, nome, url) values (990001, "
        "'BrevantoWebhooks', 'http://127.0.0.1:" +
            std::to_string(erp.port()) + "/') on conflict (id_integracao_api) do update set url = excluded.url");
    run(admin.get(),
        "insert into tavix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, "
        "nome_recurso, stored_procedure) values (990010, 990001, 'OrdemProducao', 'webhook/ordem') "
        "on conflict (id_integracao_recurso) do nothing");

    integration::HttpSettings http;
    // The address stored above is plain http on loopback.
    http.allowPlainHttp = true;
    http.connectTimeout = std::chrono::milliseconds(opt.httpTimeoutMs);
    http.totalTimeout = std::chrono::milliseconds(opt.httpTimeoutMs);
    db::SessionParams params;
    params.set("SERVER NAME",
               "postgresql:///" + settings.benchDb + "?host=" + settings.host + "&port=" + settings.port);
    params.set("USER NAME", "PLANEJADOR");
    params.set("PASSWORD", orderbench::plannerPassword());
    params.set("DEFAULT COMPANY", "1");

    Stats stats;
    std::atomic<bool> stop{false};
    std::atomic<long> workTableRows{0}, kills{0};
    const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long>(opt.minutes * 60000));
    // With the defaults an operation counts as slow above 2000 + 5000 = 7000 ms. A close that
    // waits out one webhook timeout still has five seconds for its database work.
    const double slowMs = opt.httpTimeoutMs + 5000;

    std::vector<std::thread> planners;
    for (int n = 0; n < opt.sessions; ++n) {
        // The session number is captured by value because the loop goes on changing it. The rest
        // is captured by reference, which holds because main joins the threads before those locals
        // end.
        planners.emplace_back([&, n] {
            // Each session has its own generator, with seed 7 and session 3 starting from 7003.
            // The draws repeat for a given seed, but how the sessions interleave does not.
            std::mt19937 rng(opt.seed * 1000 + static_cast<unsigned>(n));
            std::uniform_real_distribution<double> u(0, 1);
            std::unique_ptr<db::Connection> conn;
            lifecycle::ReleaseRequest rel;
            rel.authoriser = QStringLiteral("PLANEJADOR");
            rel.workstation = QStringLiteral("SOAK");
            rel.form = QStringLiteral("F_ProgramacaoOrdemProducao");
            while (!stop) {
                try {
                    // Opens the session on the first turn and again after a lost one. A failed
                    // attempt waits 200 ms and is not counted as an operation.
                    if (!conn) conn = planner(settings, n);
                } catch (const std::exception&) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    continue;
                }
                // A draw over the whole pool can hit a hot order too. With the defaults the six
                // hot orders get 0.25 + 0.75 * 6 / 200, about 27 percent of the operations, while
                // onHot counts only the draws aimed at them.
                const bool hot = u(rng) < opt.collide;
                const double id = orders[static_cast<size_t>(
                    std::uniform_int_distribution<int>(0, hot ? opt.hot - 1 : opt.orders - 1)(rng))];
                std::string op;
                const auto start = Clock::now();
                try {
                    if (u(rng) < 0.15) {
                        op = "save";
                        save(*conn, id, rng);
                        // This lock ends with its block, before the one below takes the same
                        // mutex, which a thread cannot lock twice.
                        std::lock_guard lock(stats.m);
                        ++stats.saves[id];
                    } else {
                        // The state read here picks the next step: an unreleased order is
                        // released, a released one ended or its release undone, an ended one
                        // closed or reactivated, and a closed one reopened. This loop takes no
                        // lock of its own on the order, so another planner may move it on before
                        // the operation runs. A refusal is then a normal answer and is tallied by
                        // reason.
                        const lifecycle::OrderState s = lifecycle::readOrder(*conn, id);
                        if (!s.released) {
                            op = "release";
                            rel.orderId = id;
                            lifecycle::release(*conn, rel);
                        } else if (s.ended.isNull()) {
                            if (u(rng) < 0.85) {
                                op = "end";
                                lifecycle::checkBeforeEnding(*conn, id);
                                const lifecycle::EndingInfo info = lifecycle::readEndingInfo(*conn, id);
                                lifecycle::EndingRequest e;
                                e.orderId = id;
                                e.date = info.proposedDate(QDate::currentDate());
                                lifecycle::endOrder(*conn, e);
                            } else {
                                op = "undo-release";
                                rel.orderId = id;
                                lifecycle::undoRelease(*conn, rel);
                            }
                        } else if (s.closed.isNull()) {
                            Outside outside(*conn, params, http);
                            if (u(rng) < 0.8) {
                                op = "close";
                                lifecycle::closeOrReopen(*conn, {id, true}, outside);
                            } else {
                                op = "reactivate";
                                lifecycle::reactivateOrder(*conn, {id});
                            }
                        } else {
                            op = "reopen";
                            Outside outside(*conn, params, http);
                            lifecycle::closeOrReopen(*conn, {id, false}, outside);
                        }
                    }
                    std::lock_guard lock(stats.m);
                    ++stats.done[op];
                } catch (const lifecycle::Refusal& r) {
                    // Reasons are cut to 70 characters and each run of digits becomes "n", so
                    // refusals that differ only in an order number or a date share one line of the
                    // report.
                    QString reason = r.text().left(70);
                    reason.replace(QRegularExpression(QStringLiteral("\\d+")), QStringLiteral("n"));
                    std::lock_guard lock(stats.m);
                    ++stats.refused[op];
                    ++stats.reasons[op + ": " + reason.simplified().toStdString()];
                } catch (const std::exception& e) {
                    // The connection's own status tells a killed backend from an ordinary error,
                    // and it is tested first so that a kill is not tallied as a failed operation.
                    // The connection exists here, since the turn cannot get this far without one.
                    const bool lost = PQstatus(conn->handle()) != CONNECTION_OK;
                    std::lock_guard lock(stats.m);
                    if (lost) {
                        ++stats.lostSessions;
                    } else if (std::string(e.what()).find("alterado por outro") != std::string::npos) {
                        // The message text marks a save whose row had changed since it was read,
                        // which the collisions are meant to provoke.
                        ++stats.savesStale;
                    } else {
                        ++stats.failed[op];
                        // Only the first three failures of each operation are printed; later ones
                        // are just counted.
                        if (stats.failed[op] <= 3) std::fprintf(stderr, "%s %.0f: %s\n", op.c_str(), id, e.what());
                    }
                    // A lost session is dropped, and the next turn opens a new one. On a live
                    // session an open transaction is rolled back, so that the next operation does
                    // not run inside it.
                    if (lost)
                        conn.reset();
                    else if (conn->inTransaction())
                        conn->rollback();
                }
                // Done, refused and failed turns all reach this point, so the longest wait covers
                // operations that ended in an error as well.
                const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
                std::lock_guard lock(stats.m);
                ++stats.ops;
                if (hot) ++stats.onHot;
                if (ms > slowMs) ++stats.slow;
                if (ms > stats.longestMs) {
                    stats.longestMs = ms;
                    stats.longestOp = op;
                }
                // The other planners finish the operation they are in before they see the flag, so
                // ten sessions can pass the limit by up to nine operations.
                if (stats.ops >= opt.maxOps || Clock::now() >= deadline) stop = true;
            }
        });
    }

    // The controller: looks at the work tables from a session of its own, and now and then
    // kills a planner whose backend waits inside a transaction (a close waiting on the ERP).
    std::thread controller([&] {
        std::mt19937 rng(opt.seed + 99);
        // The gaps between kills are random with a mean of killEvery seconds: 20 gives a rate of
        // 0.05 per second.
        std::exponential_distribution<double> next(1.0 / opt.killEvery);
        // Number 999 gives this session a name that the kill query excludes, so the controller
        // does not end itself.
        auto own = planner(settings, 999);
        auto killAt = Clock::now() + std::chrono::milliseconds(static_cast<long>(next(rng) * 1000));
        while (!stop) {
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            try {
                // Rows that planners put in their work tables must not be visible here, so each
                // look should add 0. The sum grows at every look, and a row that stayed visible
                // for a second would be counted about four times.
                workTableRows +=
                    own->scalar(QStringLiteral("select (select count(*) from tavix_pcp.temp_item_consumo_sem_estoque) "
                                               "+ (select count(*) from tavix.clausula_in)"))
                        .toLongLong();
            } catch (const std::exception& e) {
                std::fprintf(stderr, "work tables: %s\n", e.what());
            }
            if (Clock::now() < killAt) continue;
            // The next time is drawn before the attempt, so a turn that finds no backend to kill
            // is not repeated until then.
            killAt = Clock::now() + std::chrono::milliseconds(static_cast<long>(next(rng) * 1000));
            try {
                // A backend is "idle in transaction" when it has an open transaction and waits for
                // its client, as during a webhook call. The inner limit picks one at random before
                // the function runs, so at most one is ended, and the count is 0 when none
                // qualifies.
                const std::string killed =
                    sql1(admin.get(),
                         "select count(pg_terminate_backend(pid)) from (select pid from pg_stat_activity "
                         "where application_name like 'planning-soak-%' and application_name <> 'planning-soak-999' "
                         "and state = 'idle in transaction' order by random() limit 1) x");
                kills += std::atol(killed.c_str());
            } catch (const std::exception& e) {
                std::fprintf(stderr, "kill: %s\n", e.what());
            }
        }
    });
    const auto began = Clock::now();
    for (auto& t : planners) t.join();
    // The planners normally set the flag themselves, but with no sessions at all nobody would, and
    // the controller would not end. After both joins the tallies and the admin connection belong
    // to this thread alone.
    stop = true;
    controller.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - began).count();

    // The invariants.
    const std::string in = " in (" + idList + ")";
    std::map<std::string, long> counts;
    // A closed order must have been ended, and an ended one released. An empty release flag counts
    // as not released.
    counts["closed-not-ended or ended-not-released"] =
        std::atol(sql1(admin.get(), "select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp" + in +
                                        " and ((data_fechamento is not null and data_encerramento is null) or "
                                        "(data_encerramento is not null and coalesce(liberado, 0) = 0))")
                      .c_str());
    // Adds two counts. The first takes groups of postings that repeat the same order, type,
    // material, product and warehouse, and any posting left on an order that is not closed. The
    // second takes balances that differ from the start minus the postings that draw on stock: from
    // 1e9 with postings of 40 and 60, exactly 999999900 must remain.
    counts["stock or cost posted more than once"] = std::atol(
        sql1(admin.get(),
             "select (select count(*) from (select id_tabela_pcp from tavix_pcp.movimento_fechamento_op m "
             "join tavix_pcp.tabela_pcp t using (id_tabela_pcp) where id_tabela_pcp" +
                 in +
                 " group by id_tabela_pcp, m.tipo, m.codigo_material, m.sequencial_produto, m.codigo_almoxarifado, "
                 "t.data_fechamento having count(*) > 1 or t.data_fechamento is null) x) + "
                 "(select count(*) from saldo_inicial i join tavix_mat.saldo_estoque s using (codigo_material, "
                 "codigo_almoxarifado) where s.qtde <> i.qtde - coalesce((select sum(m.qtde) from "
                 "tavix_pcp.movimento_fechamento_op m where m.codigo_material = i.codigo_material and "
                 "m.codigo_almoxarifado = i.codigo_almoxarifado and m.baixa_estoque = 1 and m.id_tabela_pcp" +
                 in + "), 0))")
            .c_str());
    // For each closed order the newest log row of its closing in this run decides. An order
    // without such a row gets '-' and so counts as broken too.
    counts["closed although its webhook was refused"] = std::atol(
        sql1(admin.get(),
             "select count(*) from tavix_pcp.tabela_pcp t where t.id_tabela_pcp" + in +
                 " and t.data_fechamento is not null and coalesce((select l.situacao from tavix_mat.integracao_log l "
                 "where l.chave = t.id_tabela_pcp::text and l.identificador = 'INCLUSÃO' and l.id_integracao_log > "
                 "(select "
                 "id from log_inicial) order by l.id_integracao_log desc limit 1), '-') <> 'Integração Concluida'")
            .c_str());
    // Compares, order by order, the audit rows of closes and reopens with the log rows of accepted
    // webhooks. Three closes with two log rows count the order once, while three closes with four
    // log rows pass, since only a missing log row is looked for.
    counts["close or reopen without its integration log row"] = std::atol(
        sql1(admin.get(),
             "select count(*) from (select t.id_tabela_pcp, "
             "(select count(*) from tavix.log_tavix a where a.id_log_tavix > (select id from audit_inicial) and "
             "a.observacao = '(Fechamento) - Ordem de Produção: ' || t.id_tabela_pcp) as closes, "
             "(select count(*) from tavix.log_tavix a where a.id_log_tavix > (select id from audit_inicial) and "
             "a.observacao = '(Reabertura) - Ordem de Produção: ' || t.id_tabela_pcp) as reopens, "
             "(select count(*) from tavix_mat.integracao_log l where l.chave = t.id_tabela_pcp::text and "
             "l.id_integracao_log > (select id from log_inicial) and l.identificador = 'INCLUSÃO' and l.situacao = "
             "'Integração Concluida') as logged_closes, "
             "(select count(*) from tavix_mat.integracao_log l where l.chave = t.id_tabela_pcp::text and "
             "l.id_integracao_log > (select id from log_inicial) and l.identificador = 'EXCLUSÃO' and l.situacao = "
             "'Integração Concluida') as logged_reopens "
             "from tavix_pcp.tabela_pcp t where t.id_tabela_pcp" +
                 in + ") x where closes > logged_closes or reopens > logged_reopens")
            .c_str());
    long lost = 0;
    for (double id : orders) {
        const std::string stored =
            sql1(admin.get(), "select justificativa_reprocesso from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                                  QString::number(id, 'f', 0).toStdString());
        // A text without the prefix gives -1, which no tally can equal, so it counts as lost. An
        // order that was never saved has no entry and reads as 0, matching its "soak:0".
        const long n = stored.rfind("soak:", 0) == 0 ? std::atol(stored.c_str() + 5) : -1;
        if (n != stats.saves[id]) ++lost;
    }
    counts["lost updates"] = lost;
    counts["work-table rows seen by another session"] = workTableRows;
    counts["waits past the HTTP timeout + 5 s"] = stats.slow;

    std::printf("soak: %d planners, %d orders (%d hot), %.0f s, %ld operations (%.1f/s), %ld on hot orders\n",
                opt.sessions, opt.orders, opt.hot, seconds, stats.ops, stats.ops / seconds, stats.onHot);
    for (const auto& [op, n] : stats.done) std::printf("  done     %-13s %ld\n", op.c_str(), n);
    for (const auto& [op, n] : stats.refused) std::printf("  refused  %-13s %ld\n", op.c_str(), n);
    for (const auto& [op, n] : stats.failed) std::printf("  failed   %-13s %ld\n", op.c_str(), n);
    std::vector<std::pair<long, std::string>> why;
    for (const auto& [text, n] : stats.reasons) why.emplace_back(n, text);
    // Sorting through reverse iterators puts the most frequent reasons first, and the report shows
    // eight at most.
    std::sort(why.rbegin(), why.rend());
    for (size_t i = 0; i < why.size() && i < 8; ++i) std::printf("    %5ld  %s\n", why[i].first, why[i].second.c_str());
    std::printf("  saves refused as stale %ld, sessions lost %ld, backends killed %ld, longest wait %.0f ms (%s)\n",
                stats.savesStale, stats.lostSessions, kills.load(), stats.longestMs, stats.longestOp.c_str());
    std::printf("ERP answers:");
    for (const auto& [b, n] : erp.counts()) std::printf(" %s %ld", soak::behaviourName(b), n);
    std::printf("\ninvariants (each must be 0):\n");
    long bad = 0;
    for (const auto& [name, n] : counts) {
        std::printf("  %-45s %ld\n", name.c_str(), n);
        // The counts are never negative, so they cannot cancel out and the sum is 0 only when each
        // one is. Failed operations are printed above but do not change the exit status.
        bad += n;
    }
    return bad == 0 ? 0 : 1;
}
