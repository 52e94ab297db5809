// The scheduling screen's order list on a plant of 100,000 orders. Goal: refreshing the list of
// one line (query, dataset, grids and planner filled and painted) takes at most 1.3 times the
// same statement through libpq, and switching lines on the demo plant feels instant.
//
// The line is the planner's busiest line whose kind is not 'I', in 'P' mode, with the base date
// whose one-month window holds most of its orders. Contenders:
//   1_raw_libpq      the screen's own statement and values through PQexecParams (text results,
//                    every value read), on the module's session; psql is timed once for reference;
//   1c_raw_libpq_prepared  the statement prepared once on the session (PQexecPrepared), after
//                    the server's first plans, as the screen's list runs it now;
//   1p_plain_select_window_prepared  the window's tabela_pcp rows alone through the index the
//                    statement uses (prepared): the floor; goal 1c <= 5 x 1p;
//   1b_dataset_open  the same statement opened by a plain db::DataSet (query and rows kept);
//   1d_dataset_open_prepared  the same with the dataset's prepared flag;
//   2_screen_refresh B_LocalizaClick() and a full paint of the 1280 x 800 window into an image:
//                    query, dataset, grids, planner cards and painting. Its parts: 2a1 from the
//                    list's opening to the grids and planner told of the new rows, 2a2 the
//                    after-open handler, 2a3 the rest of the handler, 2b the paint;
//   2u_screen_refresh_unprepared  2 with the list planned at every refresh (as it was);
//   2c_...           the same with the grid sizing proposed for the screen (see proposedGridSizing);
//   3_line_switch_demo on the demo plant, choosing the other of its two busiest lines
//                    (DBLookupComboBox1CloseUp) and painting the window; 3c with the proposed sizing.
// Rows ending in _cpu are the main thread's CPU time of the same runs.
// The module starts the way the host starts it: Module::startUp, a planner's session prepared
// like the ERP's executable prepares it, Module::DBSync; the screen runs offscreen.
//
// `--interleaved=N` runs 1, 1b, 2 and 2c in turns for N rounds instead (after a warm-up round),
// so that a machine whose load drifts weighs on all of them alike. Either way the end prints the
// medians and the ratio 2 / 1. `--explain` prints the server's plan of the statement (on the demo
// plant's busiest line with `--explain-demo`), `--probe`
// the CPU time of the after-open handler's pieces, `--no-psql` skips psql. PLANNING_BENCH_ROUNDS
// sets the iterations (default 15). Databases and settings: see BenchPlant.h. TZ is
// America/Sao_Paulo.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QImage>
#include <QProcess>
#include <QTabWidget>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BenchPlant.h"
#include "Module.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/ParamSql.h"
#include "db/Values.h"
#include "framework/data/DataSource.h"

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

int rounds() {
    const char* v = std::getenv("PLANNING_BENCH_ROUNDS");
    return v && std::atoi(v) > 0 ? std::atoi(v) : 15;
}

// Milliseconds of every timed run, by contender (and by part of the screen's refresh).
std::map<std::string, std::vector<double>>& samples() {
    static std::map<std::string, std::vector<double>> s;
    return s;
}

// One plant with the module's session on it and the screen open on the chosen line.
struct Stage {
    orderbench::PgPtr admin;
    orderbench::PgPtr session;  // the host's session the module adopted
    std::unique_ptr<TF_ProgramacaoOrdemProducao> screen;
    std::vector<orderbench::Line> lines;
    QDate base;
    long windowOrders = 0;
    std::string db;
};

// What the summary says about the large plant's line.
struct BenchLine {
    std::string db;
    orderbench::Line line;
    QDate base;
    long windowOrders = 0;
    int rows = 0;
};
BenchLine& benchLine() {
    static BenchLine b;
    return b;
}

std::unique_ptr<Stage>& current() {
    static std::unique_ptr<Stage> s;
    return s;
}

void chooseLine(TF_ProgramacaoOrdemProducao& screen, int line) {
    const int index = screen.DBLookupComboBox1->findData(QVariant(double(line)));
    if (index < 0) throw std::runtime_error("the line is not in the selector: " + std::to_string(line));
    screen.DBLookupComboBox1->setCurrentIndex(index);
    screen.DBLookupComboBox1CloseUp();
}

void paint(QWidget& window, QImage& image) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    window.render(&image);
}

// Marks inside the refresh: the order list about to open, the grids and planner told of the new
// rows (after the query and the models' resets), the after-open handler begun and ended.
struct RefreshMarks {
    Clock::time_point beforeOpen, reset, afterOpenStart, afterOpenEnd;
    bool opening = false;
};

RefreshMarks& marks() {
    static RefreshMarks m;
    return m;
}

void installMarks(TF_ProgramacaoOrdemProducao& screen) {
    auto before = screen.MainTable.beforeOpen;
    screen.MainTable.beforeOpen = [before](db::DataSet& ds) {
        if (before) before(ds);
        marks().opening = true;
        marks().beforeOpen = Clock::now();
    };
    auto after = screen.MainTable.afterOpen;
    screen.MainTable.afterOpen = [after](db::DataSet& ds) {
        marks().afterOpenStart = Clock::now();
        if (after) after(ds);
        marks().afterOpenEnd = Clock::now();
    };
    QObject::connect(screen.DS_MainTable, &fw::DataSource::reset, &screen, [] {
        if (!marks().opening) return;
        marks().opening = false;
        marks().reset = Clock::now();
    });
}

Stage& enter(bool demo) {
    auto& s = current();
    const orderbench::Settings set = orderbench::settings();
    const std::string db = demo ? set.demoDb : set.benchDb;
    if (s && s->db == db) return *s;
    if (s) {
        s->screen.reset();
        QCoreApplication::processEvents();
    }
    auto next = std::make_unique<Stage>();
    next->db = db;
    next->admin = orderbench::connectAdmin(set, db);
    if (demo) {
        next->lines = orderbench::busiestLines(next->admin.get(), 2);
        if (next->lines.size() < 2) throw std::runtime_error("the demo plant has fewer than two planned lines");
        next->base = orderbench::demoToday(next->admin.get());
    } else {
        next->lines = {orderbench::busiestLine(next->admin.get())};
        next->base = orderbench::busiestBaseDate(next->admin.get(), next->lines[0].id, &next->windowOrders);
        benchLine() = {db, next->lines[0], next->base, next->windowOrders, 0};
    }
    next->session = orderbench::hostSession(set, db, next->lines[0].company);
    host::Module::DBSync(next->session.get());
    // The previous plant's session goes only now: the module held it until DBSync.
    s = std::move(next);
    Stage& st = *s;
    st.screen = std::make_unique<TF_ProgramacaoOrdemProducao>();
    st.screen->resize(1280, 800);
    st.screen->show();  // FormShow
    QCoreApplication::processEvents();
    chooseLine(*st.screen, st.lines[0].id);
    st.screen->PageControl1->setCurrentWidget(st.screen->TabProgramada);
    st.screen->cxDatePeriodo->setDate(st.base);
    st.screen->B_LocalizaClick();
    QCoreApplication::processEvents();
    installMarks(*st.screen);
    if (!demo) benchLine().rows = st.screen->MainTable.recordCount();
    return st;
}

// --- 1: the statement through libpq ------------------------------------------------------

struct RawStatement {
    std::string text;
    std::vector<std::string> values;
    std::vector<bool> null;
};

// The screen's statement with the values the screen binds, compiled the way the data layer does.
RawStatement rawStatement(Stage& st) {
    const db::CompiledSql c = db::compileParams(st.screen->MainTable.sql().utf8().toStdString());
    const std::vector<QVariant> bound = db::bindByName(c, st.screen->MainTable.params());
    RawStatement r{c.text, {}, {}};
    for (const QVariant& v : bound) {
        std::string t;
        r.null.push_back(!db::toParamText(v, t));
        r.values.push_back(t);
    }
    return r;
}

// Reads every value of a statement's result, as a screen does, and frees it; -1 on failure.
long readAll(PGconn* c, PGresult* r, const char* what) {
    if (PQresultStatus(r) != PGRES_TUPLES_OK) {
        std::fprintf(stderr, "%s: %s\n", what, PQerrorMessage(c));
        PQclear(r);
        return -1;
    }
    long sum = 0;
    const int rows = PQntuples(r), cols = PQnfields(r);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            if (!PQgetisnull(r, i, j)) sum += PQgetlength(r, i, j) + (PQgetvalue(r, i, j)[0] & 1);
    PQclear(r);
    return sum;
}

long runRaw(PGconn* c, const RawStatement& s) {
    std::vector<const char*> p;
    for (size_t i = 0; i < s.values.size(); ++i) p.push_back(s.null[i] ? nullptr : s.values[i].c_str());
    return readAll(c,
                   PQexecParams(c, s.text.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0),
                   "raw query");
}

int rowsOf(PGconn* c, const RawStatement& s) {
    std::vector<const char*> p;
    for (size_t i = 0; i < s.values.size(); ++i) p.push_back(s.null[i] ? nullptr : s.values[i].c_str());
    PGresult* r = PQexecParams(c, s.text.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr, nullptr, 0);
    const int n = PQntuples(r);
    PQclear(r);
    return n;
}

double threadCpuMs();

double timeRaw(Stage& st, const RawStatement& s, const char* cpuName = "1_raw_libpq_client_cpu") {
    const double c0 = threadCpuMs();
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(runRaw(st.session.get(), s));
    const double ms = msSince(t0);
    samples()[cpuName].push_back(threadCpuMs() - c0);
    return ms;
}

void BM_Raw(benchmark::State& state) {
    Stage& st = enter(false);
    const RawStatement s = rawStatement(st);
    runRaw(st.session.get(), s);  // plans and compiles the stored functions once, like the screen's first refresh
    for (auto _ : state) {
        const double ms = timeRaw(st, s);
        samples()["1_raw_libpq"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["rows"] = rowsOf(st.session.get(), s);
}

// --- 1c/1p: the statement prepared, against a plain select of the same window ----------------

// Runs a statement prepared once on the session under `name`, every value read as in runRaw.
long runPreparedRaw(PGconn* c, const char* name, const RawStatement& s) {
    std::vector<const char*> p;
    for (size_t i = 0; i < s.values.size(); ++i) p.push_back(s.null[i] ? nullptr : s.values[i].c_str());
    return readAll(c, PQexecPrepared(c, name, static_cast<int>(p.size()), p.data(), nullptr, nullptr, 0),
                   "prepared query");
}

void prepareOnce(PGconn* c, const char* name, const std::string& text) {
    PQclear(PQexec(c, (std::string("DEALLOCATE ") + name).c_str()));  // a previous plant's, if any
    PGresult* r = PQprepare(c, name, text.c_str(), 0, nullptr);
    if (PQresultStatus(r) != PGRES_COMMAND_OK)
        throw std::runtime_error(std::string("prepare ") + name + ": " + PQerrorMessage(c));
    PQclear(r);
}

// The rows of tabela_pcp in the list's window, read through the index the list's statement
// uses: what the statement would cost if it only had to fetch its orders.
RawStatement plainWindow(Stage& st) {
    const db::Params& p = st.screen->MainTable.params();
    std::string line, base;
    db::toParamText(p.value(QStringLiteral("ID_LINHA_PRODUCAO")), line);
    db::toParamText(p.value(QStringLiteral("DATA_BASE")), base);
    return {
        "select t.* from tavix_pcp.tabela_pcp t where coalesce(t.id_linha_producao, 0) = $1::numeric "
        "and t.data_programacao between tavix.add_months($2::timestamp, -1) "
        "and tavix.add_months($2::timestamp, 1) and t.origem <> 'I'",
        {line, base},
        {false, false}};
}

// Both prepared on the module's session; the list's statement warmed up past the server's
// first (custom) plans, as after a few refreshes of the screen.
void preparePair(Stage& st, RawStatement& list, RawStatement& plain) {
    list = rawStatement(st);
    plain = plainWindow(st);
    prepareOnce(st.session.get(), "bench_list", list.text);
    prepareOnce(st.session.get(), "bench_plain", plain.text);
    for (int i = 0; i < 7; ++i) {
        runPreparedRaw(st.session.get(), "bench_list", list);
        runPreparedRaw(st.session.get(), "bench_plain", plain);
    }
}

double timePrepared(Stage& st, const char* name, const RawStatement& s) {
    const auto t0 = Clock::now();
    benchmark::DoNotOptimize(runPreparedRaw(st.session.get(), name, s));
    return msSince(t0);
}

void BM_RawPrepared(benchmark::State& state) {
    Stage& st = enter(false);
    RawStatement list, plain;
    preparePair(st, list, plain);
    for (auto _ : state) {
        const double ms = timePrepared(st, "bench_list", list);
        samples()["1c_raw_libpq_prepared"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
}

void BM_PlainWindow(benchmark::State& state) {
    Stage& st = enter(false);
    RawStatement list, plain;
    preparePair(st, list, plain);
    for (auto _ : state) {
        const double ms = timePrepared(st, "bench_plain", plain);
        samples()["1p_plain_select_window_prepared"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    state.counters["rows"] = rowsOf(st.session.get(), plain);
}

// --- 1b: the statement into a plain dataset ------------------------------------------------

double timeDataSet(Stage& st, bool prepared = false) {
    db::DataSet ds(st.screen->MainTable.connection(), QStringLiteral("bench"));
    ds.setPrepared(prepared);
    ds.sql() = st.screen->MainTable.sql();
    ds.params() = st.screen->MainTable.params();
    const auto t0 = Clock::now();
    ds.open();
    benchmark::DoNotOptimize(ds.recordCount());
    return msSince(t0);
}

void BM_DataSet(benchmark::State& state) {
    Stage& st = enter(false);
    timeDataSet(st);
    for (auto _ : state) {
        const double ms = timeDataSet(st);
        samples()["1b_dataset_open"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
}

// The same through the session's prepared statement (what the screen's list does).
void BM_DataSetPrepared(benchmark::State& state) {
    Stage& st = enter(false);
    for (int i = 0; i < 7; ++i) timeDataSet(st, true);
    for (auto _ : state) {
        const double ms = timeDataSet(st, true);
        samples()["1d_dataset_open_prepared"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
}

// --- 2: the screen's refresh ------------------------------------------------------------------

double span(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

struct ScreenTimes {
    double total = 0, handler = 0, queryResets = 0, afterOpen = 0, paint = 0, cpu = 0;
};

ScreenTimes measureScreen(Stage& st, QImage& image) {
    const double c0 = threadCpuMs();
    const auto t0 = Clock::now();
    st.screen->B_LocalizaClick();
    const auto t1 = Clock::now();
    paint(*st.screen, image);
    const auto t2 = Clock::now();
    const double c1 = threadCpuMs();
    const RefreshMarks& m = marks();
    ScreenTimes t{span(t0, t2), span(t0, t1), span(m.beforeOpen, m.reset), span(m.afterOpenStart, m.afterOpenEnd),
                  span(t1, t2), c1 - c0};
    QCoreApplication::processEvents();  // what the event loop does next, outside the measure
    return t;
}

void record(const ScreenTimes& t) {
    samples()["2_screen_refresh"].push_back(t.total);
    samples()["2_screen_refresh_client_cpu"].push_back(t.cpu);
    samples()["2a_refresh_handler"].push_back(t.handler);
    samples()["2a1_query_dataset_resets"].push_back(t.queryResets);
    samples()["2a2_after_open_handler"].push_back(t.afterOpen);
    samples()["2a3_rest_of_handler"].push_back(t.handler - t.queryResets - t.afterOpen);
    samples()["2b_paint"].push_back(t.paint);
}

// The change proposed for the screen, applied from outside: a grid in view sizes its columns
// on the rows in view (precision 0), a hidden grid on its first row only (precision 1; Qt reads
// every row of a hidden grid otherwise, up to the default of a thousand). The real change would
// leave hidden grids alone until their page is shown.
void proposedGridSizing(TF_ProgramacaoOrdemProducao& screen, bool on) {
    for (QAbstractItemView* g : std::initializer_list<QAbstractItemView*>{screen.cxGrid1, screen.cxGrid2}) {
        QHeaderView* h = g == screen.cxGrid2 ? screen.cxGrid2->header() : screen.cxGrid1->horizontalHeader();
        h->setResizeContentsPrecision(on ? (g->isVisible() ? 0 : 1) : 1000);
    }
}

void recordVariant(const ScreenTimes& t) {
    samples()["2c_refresh_hidden_grids_unsized"].push_back(t.total);
    samples()["2c_refresh_hidden_grids_unsized_cpu"].push_back(t.cpu);
    samples()["2c2_after_open_handler"].push_back(t.afterOpen);
}

void BM_Screen(benchmark::State& state) {
    Stage& st = enter(false);
    QImage image(st.screen->size(), QImage::Format_ARGB32_Premultiplied);
    measureScreen(st, image);
    for (auto _ : state) {
        const ScreenTimes t = measureScreen(st, image);
        record(t);
        state.SetIterationTime(t.total / 1e3);
    }
    state.counters["rows"] = st.screen->MainTable.recordCount();
}

void BM_ScreenUnprepared(benchmark::State& state) {
    Stage& st = enter(false);
    QImage image(st.screen->size(), QImage::Format_ARGB32_Premultiplied);
    st.screen->MainTable.setPrepared(false);
    measureScreen(st, image);
    for (auto _ : state) {
        const ScreenTimes t = measureScreen(st, image);
        samples()["2u_screen_refresh_unprepared"].push_back(t.total);
        state.SetIterationTime(t.total / 1e3);
    }
    st.screen->MainTable.setPrepared(true);
}

void BM_ScreenSizedInView(benchmark::State& state) {
    Stage& st = enter(false);
    QImage image(st.screen->size(), QImage::Format_ARGB32_Premultiplied);
    proposedGridSizing(*st.screen, true);
    measureScreen(st, image);
    for (auto _ : state) {
        const ScreenTimes t = measureScreen(st, image);
        recordVariant(t);
        state.SetIterationTime(t.total / 1e3);
    }
    proposedGridSizing(*st.screen, false);
}

// --- 3: switching lines on the demo plant ---------------------------------------------------

void lineSwitch(benchmark::State& state, bool hiddenGridsUnsized, const char* name) {
    Stage& st = enter(true);
    QImage image(st.screen->size(), QImage::Format_ARGB32_Premultiplied);
    proposedGridSizing(*st.screen, hiddenGridsUnsized);
    int next = 1;
    auto switchOnce = [&] {
        const int index = st.screen->DBLookupComboBox1->findData(QVariant(double(st.lines[next].id)));
        st.screen->DBLookupComboBox1->setCurrentIndex(index);
        const double c0 = threadCpuMs();
        const auto t0 = Clock::now();
        st.screen->DBLookupComboBox1CloseUp();
        paint(*st.screen, image);
        const double ms = msSince(t0);
        samples()[std::string(name) + "_cpu"].push_back(threadCpuMs() - c0);
        QCoreApplication::processEvents();
        next = 1 - next;
        return ms;
    };
    switchOnce();
    switchOnce();
    samples()[std::string(name) + "_cpu"].clear();
    for (auto _ : state) {
        const double ms = switchOnce();
        samples()[name].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
    proposedGridSizing(*st.screen, false);
    state.counters["rows"] = st.screen->MainTable.recordCount();
}

// The statements of both demo lines through libpq, in turns: the server's share of a switch.
void BM_LineSwitchRaw(benchmark::State& state) {
    Stage& st = enter(true);
    std::vector<RawStatement> statements;
    for (const auto& line : st.lines) {
        chooseLine(*st.screen, line.id);
        statements.push_back(rawStatement(st));
    }
    for (const auto& s : statements) runRaw(st.session.get(), s);
    size_t k = 0;
    for (auto _ : state) {
        const double ms = timeRaw(st, statements[k++ % statements.size()], "3r_raw_libpq_demo_lines_cpu");
        samples()["3r_raw_libpq_demo_lines"].push_back(ms);
        state.SetIterationTime(ms / 1e3);
    }
}

void BM_LineSwitch(benchmark::State& state) { lineSwitch(state, false, "3_line_switch_demo"); }
void BM_LineSwitchUnsized(benchmark::State& state) {
    lineSwitch(state, true, "3c_line_switch_demo_hidden_grids_unsized");
}

// --- psql, once, for reference --------------------------------------------------------------

// The same statement in psql as the same planner: prepared, then executed with the screen's
// values as literals (escaped by libpq). Prints psql's own timing of EXECUTE (server and
// transfer, without printing the rows) and the wall time of the whole psql run.
void psqlOnce() {
    Stage& st = enter(false);
    const RawStatement s = rawStatement(st);
    std::string args;
    for (size_t i = 0; i < s.values.size(); ++i) {
        if (i) args += ", ";
        if (s.null[i]) {
            args += "NULL";
            continue;
        }
        char* lit = PQescapeLiteral(st.admin.get(), s.values[i].c_str(), s.values[i].size());
        args += lit;
        PQfreemem(lit);
    }
    const orderbench::Settings set = orderbench::settings();
    QProcess psql;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The planner's password reaches psql through its environment, never its command line.
    env.insert(QStringLiteral("PGPASSWORD"), QString::fromStdString(orderbench::plannerPassword()));
    psql.setProcessEnvironment(env);
    const QStringList argv{QStringLiteral("-X"),
                           QStringLiteral("-q"),
                           QStringLiteral("--no-psqlrc"),
                           QStringLiteral("-h"),
                           QString::fromStdString(set.host),
                           QStringLiteral("-p"),
                           QString::fromStdString(set.port),
                           QStringLiteral("-d"),
                           QString::fromStdString(st.db),
                           QStringLiteral("-U"),
                           QStringLiteral("PLANEJADOR"),
                           QStringLiteral("-o"),
                           QStringLiteral("/dev/null"),
                           QStringLiteral("-c"),
                           QStringLiteral("set role \"TAVIX_USER\""),
                           QStringLiteral("-c"),
                           QStringLiteral("call tavix.set_nls_parameters()"),
                           QStringLiteral("-c"),
                           QStringLiteral("PREPARE q AS ") + QString::fromStdString(s.text),
                           QStringLiteral("-c"),
                           QStringLiteral("EXECUTE q(") + QString::fromStdString(args) + QStringLiteral(")"),
                           QStringLiteral("-c"),
                           QStringLiteral("\\timing on"),
                           QStringLiteral("-c"),
                           QStringLiteral("EXECUTE q(") + QString::fromStdString(args) + QStringLiteral(")")};
    const auto t0 = Clock::now();
    psql.start(QStringLiteral("psql"), argv);
    psql.waitForFinished(600000);
    const double wall = msSince(t0);
    const QString out = QString::fromUtf8(psql.readAllStandardOutput());
    const QString err = QString::fromUtf8(psql.readAllStandardError()).trimmed();
    if (!err.isEmpty()) std::fprintf(stderr, "psql: %s\n", qPrintable(err));
    std::printf(
        "psql -c, once: EXECUTE %s; whole psql run (connect, prepare, execute twice, print to /dev/null) "
        "%.1f ms\n",
        qPrintable(out.trimmed()), wall);
}

// The server's plan of the statement with the screen's values, with its real times.
void explain(bool demo) {
    Stage& st = enter(demo);
    RawStatement s = rawStatement(st);
    s.text = "EXPLAIN (ANALYZE, BUFFERS) " + s.text;
    std::vector<const char*> p;
    for (size_t i = 0; i < s.values.size(); ++i) p.push_back(s.null[i] ? nullptr : s.values[i].c_str());
    PGresult* r = PQexecParams(st.session.get(), s.text.c_str(), static_cast<int>(p.size()), nullptr, p.data(), nullptr,
                               nullptr, 0);
    for (int i = 0; i < PQntuples(r); ++i) std::printf("%s\n", PQgetvalue(r, i, 0));
    if (PQresultStatus(r) != PGRES_TUPLES_OK) std::fprintf(stderr, "explain: %s\n", PQerrorMessage(st.session.get()));
    PQclear(r);
}

// The after-open handler's pieces, each on its own, on the open list (median of 15).
void probeAfterOpen() {
    Stage& st = enter(false);
    auto time = [&](const char* label, const std::function<void()>& f) {
        std::vector<double> v;
        for (int i = 0; i < 15; ++i) {
            const double c0 = threadCpuMs();
            f();
            v.push_back(threadCpuMs() - c0);
        }
        std::sort(v.begin(), v.end());
        std::printf("%-50s %8.1f ms CPU\n", label, v[v.size() / 2]);
    };
    TF_ProgramacaoOrdemProducao& s = *st.screen;
    time("MainTableAfterOpen()", [&] { s.MainTableAfterOpen(); });
    time("cxGrid1->resizeColumnsToContents()", [&] { s.cxGrid1->resizeColumnsToContents(); });
    // The industrialised grid is a tree: every column in turn.
    auto fitTree = [&] {
        for (int c = 0; c < s.cxGrid2->header()->count(); ++c) s.cxGrid2->resizeColumnToContents(c);
    };
    time("cxGrid2 resizeColumnToContents(every column)", fitTree);
    proposedGridSizing(s, true);
    time("cxGrid1 resize, rows in view", [&] { s.cxGrid1->resizeColumnsToContents(); });
    time("cxGrid2 resize, rows in view", fitTree);
    time("MainTableAfterOpen(), rows in view", [&] { s.MainTableAfterOpen(); });
    proposedGridSizing(s, false);
    time("MainTable.close(); MainTable.open()", [&] {
        s.MainTable.close();
        s.MainTable.open();
    });
}

// --- interleaved rounds and the summary -------------------------------------------------------

void interleaved(int n) {
    Stage& st = enter(false);
    const RawStatement s = rawStatement(st);
    RawStatement list, plain;
    preparePair(st, list, plain);
    QImage image(st.screen->size(), QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round <= n; ++round) {
        const double raw = timeRaw(st, s);
        const double rawPrepared = timePrepared(st, "bench_list", list);
        const double plainWindow = timePrepared(st, "bench_plain", plain);
        const double ds = timeDataSet(st);
        const double dsPrepared = timeDataSet(st, true);
        const ScreenTimes screen = measureScreen(st, image);
        proposedGridSizing(*st.screen, true);
        const ScreenTimes variant = measureScreen(st, image);
        proposedGridSizing(*st.screen, false);
        if (round == 0) {
            samples()["1_raw_libpq_client_cpu"].clear();
            continue;
        }
        samples()["1_raw_libpq"].push_back(raw);
        samples()["1c_raw_libpq_prepared"].push_back(rawPrepared);
        samples()["1p_plain_select_window_prepared"].push_back(plainWindow);
        samples()["1b_dataset_open"].push_back(ds);
        samples()["1d_dataset_open_prepared"].push_back(dsPrepared);
        record(screen);
        recordVariant(variant);
    }
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void summary() {
    std::printf("\n%-46s %6s %10s %10s %10s\n", "contender", "runs", "median ms", "min ms", "max ms");
    for (const auto& [name, v] : samples()) {
        if (v.empty()) continue;
        std::printf("%-46s %6zu %10.1f %10.1f %10.1f\n", name.c_str(), v.size(), median(v),
                    *std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end()));
    }
    if (const BenchLine& b = benchLine(); !b.db.empty())
        std::printf(
            "plant %s, line %d \"%s\" (%ld programmed orders), base date %s (%ld orders in its window, "
            "%d rows in the list)\n",
            b.db.c_str(), b.line.id, qPrintable(b.line.name), b.line.orders, qPrintable(b.base.toString(Qt::ISODate)),
            b.windowOrders, b.rows);
    const double raw = median(samples()["1_raw_libpq"]);
    const double rawCpu = median(samples()["1_raw_libpq_client_cpu"]);
    auto ratio = [&](const char* label, const char* wall, const char* cpu) {
        const double screen = median(samples()[wall]);
        if (raw <= 0 || screen <= 0) return;
        std::printf("ratio %s / raw libpq (medians): %.2f (goal: at most 1.30) -> %s\n", label, screen / raw,
                    screen / raw <= 1.3 ? "met" : "NOT met");
        // On a busy machine the client's own work waits for a processor longer than the server's
        // does; the statement's time plus each side's client CPU shows the ratio of a quiet one.
        const double server = raw - rawCpu;
        const double screenCpu = median(samples()[cpu]);
        std::printf("  with client CPU instead of wall time: (%.1f + %.1f) / (%.1f + %.1f) = %.2f\n", server, screenCpu,
                    server, rawCpu, (server + screenCpu) / raw);
    };
    const double listPrepared = median(samples()["1c_raw_libpq_prepared"]);
    const double plain = median(samples()["1p_plain_select_window_prepared"]);
    if (listPrepared > 0 && plain > 0)
        std::printf(
            "ratio list statement / plain select of its window (prepared, medians): %.1f (goal: at most 5) -> %s\n",
            listPrepared / plain, listPrepared / plain <= 5 ? "met" : "NOT met");
    const double unprepared = median(samples()["2u_screen_refresh_unprepared"]);
    if (const double refresh = median(samples()["2_screen_refresh"]); unprepared > 0 && refresh > 0)
        std::printf("screen refresh: %.1f ms with the list prepared, %.1f ms planned at every refresh\n", refresh,
                    unprepared);
    ratio("screen refresh", "2_screen_refresh", "2_screen_refresh_client_cpu");
    ratio("screen refresh, hidden grids not sized", "2c_refresh_hidden_grids_unsized",
          "2c_refresh_hidden_grids_unsized_cpu");
    for (const char* name : {"3_line_switch_demo", "3c_line_switch_demo_hidden_grids_unsized"})
        if (const auto& sw = samples()[name]; !sw.empty())
            std::printf("%s: median %.1f ms, worst %.1f ms per switch\n", name, median(sw),
                        *std::max_element(sw.begin(), sw.end()));
}

void runBenchmarks(int argc, char** argv) {
    const int n = rounds();
    using Fn = void (*)(benchmark::State&);
    const std::pair<const char*, Fn> timed[] = {{"1_raw_libpq", BM_Raw},
                                                {"1c_raw_libpq_prepared", BM_RawPrepared},
                                                {"1p_plain_select_window_prepared", BM_PlainWindow},
                                                {"1b_dataset_open", BM_DataSet},
                                                {"1d_dataset_open_prepared", BM_DataSetPrepared},
                                                {"2_screen_refresh", BM_Screen},
                                                {"2u_screen_refresh_unprepared", BM_ScreenUnprepared},
                                                {"2c_refresh_hidden_grids_unsized", BM_ScreenSizedInView}};
    for (const auto& [name, fn] : timed)
        benchmark::RegisterBenchmark(name, fn)->Iterations(n)->UseManualTime()->Unit(benchmark::kMillisecond);
    const std::pair<const char*, Fn> switches[] = {{"3_line_switch_demo", BM_LineSwitch},
                                                   {"3r_raw_libpq_demo_lines", BM_LineSwitchRaw},
                                                   {"3c_line_switch_demo_hidden_grids_unsized", BM_LineSwitchUnsized}};
    for (const auto& [name, fn] : switches)
        benchmark::RegisterBenchmark(name, fn)
            ->Iterations(std::max(n, 20))
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("TZ", "America/Sao_Paulo", 1);
    tzset();
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int interleavedRounds = 0;
    bool withPsql = true;
    bool explainOnly = false;
    bool explainDemo = false;
    bool probe = false;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--interleaved=", 14) == 0)
            interleavedRounds = std::atoi(argv[i] + 14);
        else if (std::strcmp(argv[i], "--no-psql") == 0)
            withPsql = false;
        else if (std::strcmp(argv[i], "--explain") == 0)
            explainOnly = true;
        else if (std::strcmp(argv[i], "--explain-demo") == 0)
            explainOnly = explainDemo = true;
        else if (std::strcmp(argv[i], "--probe") == 0)
            probe = true;
        else
            rest.push_back(argv[i]);
    }
    int restCount = static_cast<int>(rest.size());
    int status = 0;
    try {
        const orderbench::Settings set = orderbench::settings();
        orderbench::ensureBenchPlant(set);
        orderbench::ensureDemoPlant(set);
        if (!host::Module::startUp()) {
            std::fprintf(stderr, "module start-up failed: %s\n", qPrintable(host::Module::startUpError()));
            return 1;
        }
        if (explainOnly) {
            explain(explainDemo);
        } else if (probe) {
            probeAfterOpen();
        } else {
            if (withPsql) psqlOnce();
            if (interleavedRounds > 0)
                interleaved(interleavedRounds);
            else
                runBenchmarks(restCount, rest.data());
            summary();
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench: %s\n", e.what());
        status = 1;
    }
    if (auto& st = current()) st->screen.reset();
    host::Module::LibExit();
    current().reset();
    return status;
}
