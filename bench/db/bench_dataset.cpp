// Opening 200,000 rows x 20 mixed columns: our DataSet against raw libpq (PQexec alone and
// with typed conversion of every value), QSqlQuery (QPSQL, forward-only, reading every value)
// and a fully fetched QSqlQueryModel; and reading every cell through DataSetModel::data().
//
// Time: Google Benchmark, with glibc told to keep freed memory (no trimming, no mmap for big
// blocks), so iterations after the first measure the work and not page faults.
// Peak memory: each contender once more in a fresh child process; VmHWM minus the RSS just
// before it ran (connection and Qt already loaded).
// `--interleaved=N` runs the contenders in turns for N rounds instead (after a warm-up round)
// and prints medians of wall and client CPU time beside the peaks, relative to PQexec.
//
// Settings: PLANNING_BENCH_PGHOST (socket folder, default var/pg/run), PLANNING_BENCH_PGPORT
// (55432), PLANNING_BENCH_DB (planning_bench, created and filled on first use). TZ=UTC for all.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "db/Connection.h"
#include "db/DataSet.h"
#include "framework/data/DataSetModel.h"

namespace {

// Each entry of contenders() sends this same text, so the server's sort by id is part of every one
// of their times.
const char* kQuery = "select * from bench_rows order by id";
// Must equal the upper bound of generate_series in prepareDatabase(): the table is kept only while
// its row count equals this number, so with two different values it would be dropped and filled
// again at every start.
constexpr int kRows = 200000;

// A variable that is set but empty counts as unset and gives the default.
std::string env(const char* n, const std::string& d) {
    const char* v = std::getenv(n);
    return v && *v ? v : d;
}

// shared() picks host, port and user out of this list by position (0, 1 and 3), so the order of
// the entries must not change.
db::Connection::Keywords keywords(const std::string& dbname) {
    return {{"host", env("PLANNING_BENCH_PGHOST", std::string(PLANNING_SOURCE_DIR) + "/var/pg/run")},
            {"port", env("PLANNING_BENCH_PGPORT", "55432")},
            {"dbname", dbname},
            {"user", env("PLANNING_BENCH_PGUSER", "postgres")}};
}

std::string benchDb() { return env("PLANNING_BENCH_DB", "planning_bench"); }

// A database can only be created from a connection to another one, hence the first block, which
// connects to postgres. A table with the right number of rows is kept whatever its columns are, so
// after a change to the create statement it has to be dropped by hand for the new definition to
// apply.
void prepareDatabase() {
    {
        auto admin = db::Connection::open(keywords("postgres"));
        if (admin
                ->scalar("select count(*) from pg_database where datname = :N",
                         {{"N", QString::fromStdString(benchDb())}})
                .toInt() == 0)
            admin->exec(QString::fromStdString("create database \"" + benchDb() + "\""));
    }
    auto c = db::Connection::open(keywords(benchDb()));
    // to_regclass gives null for a missing table instead of an error, and && then skips the count,
    // which would fail without the table.
    if (c->scalar("select to_regclass('public.bench_rows') is not null").toBool() &&
        c->scalar("select count(*) from bench_rows").toInt() == kRows)
        return;
    c->exec("drop table if exists bench_rows");
    // Row g = 6, for example, gets codigo 6000018, peso 7.422, valor 21.0, obs 'obs 6', situacao
    // 'C' (array element 2), ativo true and a null validade, because 6 % 3 = 0. The int8 cast is
    // needed because g * 1000003 passes the int4 range from g = 2148 on; % 30000 keeps qtd inside
    // int2.
    c->exec(
        "create table bench_rows as select g as id, (g::int8 * 1000003) as codigo, (g % 30000)::int2 as qtd, "
        "round((g % 9973) * 1.237, 3)::numeric(12,3) as peso, (g % 7919)::numeric * 3.5 as valor, "
        "(g % 101)::float8 / 7 as fator, 'Corte bovino ' || md5(g::text) as descricao, "
        "'L' || lpad((g % 99991)::text, 8, '0') as lote, repeat('obs ', g % 5) || g as obs, "
        "date '2024-01-01' + (g % 700) as data, timestamp '2024-01-01 06:00:00' + (g || ' minutes')::interval as "
        "criado, time '06:00' + (g % 600 || ' minutes')::interval as hora, (g % 2 = 0) as ativo, (g % 2)::numeric(1) "
        "as "
        "flag, (array['A','C','P','W','X'])[g % 5 + 1]::varchar(2) as situacao, (g % 37)::numeric(10) as id_linha, "
        "round(g * 10.01, 2)::numeric(14,2) as total, ('Cliente ' || (g % 1543))::varchar(40) as cliente, "
        "case when g % 3 = 0 then null else date '2025-01-01' + (g % 365) end as validade, g * 2 as seq "
        "from generate_series(1, 200000) g");
    c->exec("analyze bench_rows");
}

// --- contenders: each returns something derived from the data so nothing is optimised away ---

long rawExec(PGconn* c) {
    // PQexec returns only when the whole result is in client memory, so counting the tuples is
    // enough to include the full transfer. A failed query has no tuples and gives 0.
    PGresult* r = PQexec(c, kQuery);
    long n = PQntuples(r);
    PQclear(r);
    return n;
}

// The extended protocol (what every statement with parameters uses), for comparison.
long rawExecParams(PGconn* c) {
    PGresult* r = PQexecParams(c, kQuery, 0, nullptr, nullptr, nullptr, nullptr, 0);
    long n = PQntuples(r);
    PQclear(r);
    return n;
}

// Types are looked up once per column and not per cell. Each branch adds something small taken
// from the converted value, so the conversion cannot be dropped as unused and the sum stays far
// from overflow.
long rawTyped(PGconn* c) {
    PGresult* r = PQexec(c, kQuery);
    const int rows = PQntuples(r), cols = PQnfields(r);
    std::vector<Oid> types(cols);
    for (int j = 0; j < cols; ++j) types[j] = PQftype(r, j);
    long sum = 0;
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j) {
            if (PQgetisnull(r, i, j)) continue;
            const char* v = PQgetvalue(r, i, j);
            const int len = PQgetlength(r, i, j);
            // The labels are PostgreSQL's built-in type Oids. Values arrive as text, so numbers
            // are parsed from their digits: "6000018" becomes 6000018 and adds 6000018 & 1 = 0.
            switch (types[j]) {
                case 20:
                case 21:
                case 23: {
                    long long x = 0;
                    std::from_chars(v, v + len, x);
                    sum += static_cast<long>(x & 1);
                    break;
                }
                case 700:
                case 701:
                case 1700: {
                    double d = 0;
                    std::from_chars(v, v + len, d);
                    sum += d > 1;
                    break;
                }
                case 1082:
                case 1114:
                case 1083: {
                    // atoi stops at the first character that is not a digit, so only the leading
                    // number is converted: "2025-01-07" gives 2025 and adds 1.
                    int y = std::atoi(v);
                    sum += y & 1;
                    break;
                }
                case 16:
                    sum += v[0] == 't';
                    break;
                default: {
                    std::string s(v, static_cast<size_t>(len));
                    sum += static_cast<long>(s.size());
                }
            }
        }
    PQclear(r);
    return sum;
}

long dataSetOpen(db::Connection& conn) {
    db::DataSet ds(&conn, "bench");
    ds.sql() = kQuery;
    ds.open();
    long n = ds.recordCount();
    ds.close();
    return n;
}

long dataSetOpenReadAll(db::Connection& conn) {
    db::DataSet ds(&conn, "bench");
    ds.sql() = kQuery;
    ds.open();
    long sum = 0;
    // Both counts are asked for again on each turn of their loops, so those calls are part of the
    // measured time.
    for (int r = 0; r < ds.recordCount(); ++r)
        for (int f = 0; f < ds.fieldCount(); ++f) sum += ds.valueAt(r, f).isValid();
    return sum;
}

long qsqlForwardOnly(QSqlDatabase& qdb) {
    QSqlQuery q(qdb);
    // Has to be set before exec() to take effect; the query then need not keep rows for moving
    // backwards.
    q.setForwardOnly(true);
    if (!q.exec(QString::fromLatin1(kQuery))) std::fprintf(stderr, "%s\n", qPrintable(q.lastError().text()));
    long sum = 0;
    // The number of columns that prepareDatabase() gives bench_rows; it has to follow any change
    // there.
    const int cols = 20;
    while (q.next())
        for (int j = 0; j < cols; ++j) sum += q.value(j).isValid();
    return sum;
}

// canFetchMore() stays true while a driver delivers the rows in batches, and rowCount() covers
// only what has been fetched, so the loop must finish before the count is read.
long qsqlModelFetched(QSqlDatabase& qdb) {
    QSqlQueryModel m;
    m.setQuery(QString::fromLatin1(kQuery), qdb);
    while (m.canFetchMore()) m.fetchMore();
    return m.rowCount();
}

// Sums text lengths exactly as modelReadAll() does, so the two models are compared on the same
// work per cell. Here the query and the fetching are timed as well.
long qsqlModelReadAll(QSqlDatabase& qdb) {
    QSqlQueryModel m;
    m.setQuery(QString::fromLatin1(kQuery), qdb);
    while (m.canFetchMore()) m.fetchMore();
    long sum = 0;
    for (int r = 0; r < m.rowCount(); ++r)
        for (int c = 0; c < m.columnCount(); ++c) sum += m.data(m.index(r, c)).toString().size();
    return sum;
}

long modelReadAll(db::DataSet& ds, fw::DataSetModel& model) {
    (void)ds;
    long sum = 0;
    const int rows = model.rowCount(), cols = model.columnCount();
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) sum += model.data(model.index(r, c)).toString().size();
    return sum;
}

// --- shared state ----------------------------------------------------------------------

struct Env {
    std::unique_ptr<db::Connection> conn;
    QSqlDatabase qdb;
};

// Opens both connections on the first call in a process and keeps them until it ends. The parent
// must not call this before its last peakMb(): a forked child would then inherit the open sockets
// instead of making its own.
Env& shared() {
    static Env e = [] {
        Env x;
        x.conn = db::Connection::open(keywords(benchDb()));
        x.qdb = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("bench"));
        const auto kw = keywords(benchDb());
        // libpq takes a host that starts with a slash as a socket folder, so the default path
        // works here too.
        x.qdb.setHostName(QString::fromStdString(kw[0].second));
        x.qdb.setPort(std::stoi(kw[1].second));
        x.qdb.setDatabaseName(QString::fromStdString(benchDb()));
        x.qdb.setUserName(QString::fromStdString(kw[3].second));
        if (!x.qdb.open()) std::fprintf(stderr, "QPSQL: %s\n", qPrintable(x.qdb.lastError().text()));
        return x;
    }();
    return e;
}

using Contender = std::function<long()>;

// The map sorts by name, so the number prefixes set the order of runs and output. The names are
// also keys: peaks() uses them, and interleaved() looks up "1_libpq_PQexec" as its base. The
// lambdas call shared() only when run, so building the map opens no connection.
std::map<std::string, Contender>& contenders() {
    static std::map<std::string, Contender> m;
    if (m.empty()) {
        m["1_libpq_PQexec"] = [] { return rawExec(shared().conn->handle()); };
        m["1b_libpq_PQexecParams"] = [] { return rawExecParams(shared().conn->handle()); };
        m["2_libpq_PQexec_typed"] = [] { return rawTyped(shared().conn->handle()); };
        m["3_DataSet_open"] = [] { return dataSetOpen(*shared().conn); };
        m["4_DataSet_open_read_every_value"] = [] { return dataSetOpenReadAll(*shared().conn); };
        m["5_QSqlQuery_forward_only_every_value"] = [] { return qsqlForwardOnly(shared().qdb); };
        m["6_QSqlQueryModel_fully_fetched"] = [] { return qsqlModelFetched(shared().qdb); };
        m["7_QSqlQueryModel_data_every_cell"] = [] { return qsqlModelReadAll(shared().qdb); };
    }
    return m;
}

// Finds the line that starts with key and reads the number after it: with "VmHWM:", the line
// "VmHWM:   162400 kB" gives 162400. A key that is not found gives 0.
long statusKb(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0) return std::atol(line.c_str() + std::strlen(key));
    return 0;
}

// Peak RSS growth of one run, measured in a child process so earlier runs leave no pages behind.
double peakMb(const std::function<long()>& work) {
    int fd[2];
    if (pipe(fd) != 0) return -1;
    pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        shared();  // connections are not shared across fork: open fresh ones in the child
        const long before = statusKb("VmRSS:");
        { std::ofstream("/proc/self/clear_refs") << "5"; }  // reset VmHWM to the current RSS
        benchmark::DoNotOptimize(work());
        const long peak = statusKb("VmHWM:");
        double mb = (peak - before) / 1024.0;
        if (write(fd[1], &mb, sizeof mb) != sizeof mb) _exit(1);
        // _exit leaves out destructors and exit handlers, which would otherwise run in the child
        // on the QApplication copied from the parent.
        _exit(0);
    }
    // Without closing its own write end the parent would never see the end of the pipe, and read()
    // would hang if the child died before writing.
    close(fd[1]);
    double mb = -1;
    if (read(fd[0], &mb, sizeof mb) != sizeof mb) mb = -1;
    close(fd[0]);
    waitpid(pid, nullptr, 0);
    return mb;
}

// Filled by main() before anything is timed. Reading a name that is not there adds it with 0, so a
// misspelt key shows as a peak of 0.
std::map<std::string, double>& peaks() {
    static std::map<std::string, double> p;
    return p;
}

void runContender(benchmark::State& state, const std::string& name) {
    const Contender& c = contenders().at(name);
    // The lookup is done before this loop, so only the contender itself is timed.
    for (auto _ : state) benchmark::DoNotOptimize(c());
    state.counters["peak_MB"] = peaks()[name];
    state.counters["rows"] = kRows;
}

// The dataset is opened once, outside the timed loop, so the time covers data() alone; the peak
// comes from a run in main() that includes the opening.
void BM_DataSetModelDataEveryCell(benchmark::State& state) {
    db::DataSet ds(shared().conn.get(), "bench");
    ds.sql() = kQuery;
    ds.open();
    fw::DataSource src(&ds);
    fw::DataSetModel model(&src);
    for (auto _ : state) benchmark::DoNotOptimize(modelReadAll(ds, model));
    state.counters["cells"] = static_cast<double>(model.rowCount()) * model.columnCount();
    state.counters["peak_MB"] = peaks()["8_DataSetModel_data_every_cell"];
}

// Statement-level rollback costs a savepoint round trip before and after each statement
// inside a transaction: 1,000 single-row inserts with and without it.
void BM_InsertsInTransaction(benchmark::State& state) {
    db::Connection& c = *shared().conn;
    // The function runs again for each argument on the same session, hence "if not exists". Being
    // created outside the transaction, the table survives the rollbacks.
    c.exec("create temporary table if not exists bench_ins (id int, nome varchar(40))");
    c.setStatementSavepoints(state.range(0) != 0);
    for (auto _ : state) {
        c.startTransaction();
        for (int i = 0; i < 1000; ++i)
            c.exec("insert into bench_ins values (:ID, :NOME)", {{"ID", i}, {"NOME", QStringLiteral("Picanha")}});
        // Empties the table again, so each iteration inserts into the same state.
        c.rollback();
    }
    // The connection is shared with the other benchmarks, so the setting must not stay off.
    c.setStatementSavepoints(true);
    state.SetLabel(state.range(0) ? "with savepoints" : "without savepoints");
}

// CPU time of all threads of this process; the server's work is not in it, which separates client
// cost from waiting.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double wallMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Takes a copy because it sorts. An even count gives the upper of the two middle values: {1, 2, 3,
// 4} gives 3. An empty list gives 0.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

// Contenders taking turns, round after round, after one warm-up round: on a shared machine
// whose load drifts, this compares them under the same conditions. Prints medians.
void interleaved(int rounds) {
    // A copy, so that the eighth entry does not end up in contenders(). Unlike the benchmark of
    // the same number, this entry opens the dataset inside the timed part.
    std::map<std::string, Contender> all = contenders();
    all["8_DataSetModel_data_every_cell"] = [] {
        db::DataSet ds(shared().conn.get(), "bench");
        ds.sql() = kQuery;
        ds.open();
        fw::DataSource src(&ds);
        fw::DataSetModel model(&src);
        return modelReadAll(ds, model);
    };
    std::map<std::string, std::vector<double>> wall, cpu;
    for (int round = 0; round <= rounds; ++round)
        for (auto& [name, c] : all) {
            const double w0 = wallMs(), c0 = cpuMs();
            benchmark::DoNotOptimize(c());
            // Round 0 is the warm-up: it runs but is not recorded, so rounds = 7 makes 8 passes
            // and 7 values per contender.
            if (round == 0) continue;
            wall[name].push_back(wallMs() - w0);
            cpu[name].push_back(cpuMs() - c0);
        }
    const double baseWall = median(wall["1_libpq_PQexec"]), baseCpu = median(cpu["1_libpq_PQexec"]);
    const double basePeak = peaks()["1_libpq_PQexec"];
    std::printf("%-40s %10s %8s %10s %8s %9s %7s\n", "contender (medians)", "wall ms", "xPQexec", "client CPU",
                "xPQexec", "peak MB", "xPQexec");
    for (auto& [name, w] : wall) {
        const double mw = median(w), mc = median(cpu[name]);
        // The ratios are relative to PQexec: 300 ms against a base of 200 ms prints 1.50.
        std::printf("%-40s %10.0f %8.2f %10.0f %8.2f %9.1f %7.2f\n", name.c_str(), mw, mw / baseWall, mc, mc / baseCpu,
                    peaks()[name], peaks()[name] / basePeak);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Set before Qt starts and before any connection is opened; the forked children inherit it.
    setenv("TZ", "UTC", 1);
    tzset();
    // Keep freed memory in the process: see the note at the top.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    QApplication app(argc, argv);
    prepareDatabase();

    // Must come after prepareDatabase(), as the children connect to that database, and before the
    // first call of shared() in this process.
    for (auto& [name, c] : contenders()) peaks()[name] = peakMb(c);
    peaks()["8_DataSetModel_data_every_cell"] = peakMb([] {
        db::DataSet ds(shared().conn.get(), "bench");
        ds.sql() = kQuery;
        ds.open();
        fw::DataSource src(&ds);
        fw::DataSetModel model(&src);
        return modelReadAll(ds, model);
    });
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--interleaved=", 14) == 0) {
            // 14 is the length of "--interleaved=", so the number starts right behind it. This
            // mode returns before Google Benchmark sees the arguments.
            interleaved(std::atoi(argv[i] + 14));
            return 0;
        }
    // The name is copied into the lambda, which runs later, in RunSpecifiedBenchmarks(). Five
    // fixed iterations replace the library's own search for a count.
    for (auto& [name, c] : contenders())
        benchmark::RegisterBenchmark(name.c_str(), [n = name](benchmark::State& s) { runContender(s, n); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    benchmark::RegisterBenchmark("8_DataSetModel_data_every_cell (after open)", BM_DataSetModelDataEveryCell)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(5);

    // The argument switches the savepoints: 1 runs with them, 0 without.
    benchmark::RegisterBenchmark("9_1000_inserts_in_a_transaction", BM_InsertsInTransaction)
        ->Arg(1)
        ->Arg(0)
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
