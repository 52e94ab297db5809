/*
 * Finds or builds the benchmark's two databases, opens sessions on them, and picks the lines and
 * base date with the most orders. The ensure functions must come first, because a connection to a
 * missing database throws; they start a build tool as a child process only when complete() says
 * no. Every connection goes through connect() and every parameterised statement through run(), and
 * both turn a failure into std::runtime_error. Results arrive as text and are converted where they
 * are read. Nothing is kept between calls: the caller owns each session and passes it back in.
 */
#include "BenchPlant.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <stdexcept>

namespace orderbench {
namespace {

// A variable set to an empty string counts as unset, so the fallback applies.
std::string env(const char* name, const std::string& fallback) {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string sourceDir() { return PLANNING_SOURCE_DIR; }

struct ResultDeleter {
    void operator()(PGresult* r) const noexcept { PQclear(r); }
};
using ResultPtr = std::unique_ptr<PGresult, ResultDeleter>;

// Parameters go as text and the server infers their types, hence the casts such as $1::numeric in
// some statements. The pointers borrow from params, which outlives the blocking call.
ResultPtr run(PGconn* c, const std::string& sql, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    for (const auto& p : params) values.push_back(p.c_str());
    ResultPtr r(
        PQexecParams(c, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr, nullptr, 0));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK) throw std::runtime_error(PQerrorMessage(c));
    return r;
}

PgPtr connect(const Settings& s, const std::string& db, const std::string& user, const std::string& password) {
    std::vector<std::pair<std::string, std::string>> kw{
        {"host", s.host}, {"port", s.port}, {"dbname", db}, {"user", user}, {"connect_timeout", "10"}};
    // Without a password the keyword is left out altogether, so libpq falls back on its own
    // sources, such as PGPASSWORD or the password file.
    if (!password.empty()) kw.emplace_back("password", password);
    std::vector<const char*> keys, values;
    // Must bind by reference: the arrays keep pointers into kw's strings, and a copied pair would
    // die at the end of each turn. For the same reason kw may not grow after this loop.
    for (const auto& [k, v] : kw) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back(nullptr);
    values.push_back(nullptr);
    PgPtr c(PQconnectdbParams(keys.data(), values.data(), 0));
    // libpq returns null only when it cannot allocate; a refused connection still yields an
    // object, which holds the error text and has to be finished. PgPtr does that when the throw
    // unwinds.
    if (!c || PQstatus(c.get()) != CONNECTION_OK)
        throw std::runtime_error("cannot connect to " + db + " as " + user + ": " +
                                 (c ? PQerrorMessage(c.get()) : "out of memory"));
    PQsetClientEncoding(c.get(), "UTF8");
    // Replaces libpq's default processor, which would print server notices to stderr among the
    // benchmark's messages.
    PQsetNoticeProcessor(
        c.get(), [](void*, const char*) {}, nullptr);
    return c;
}

// A login role's password: the environment, else the deployment settings file (never code).
std::string passwordOf(const std::string& role) {
    std::string var = "PLANNING_PW_";
    for (char ch : role) var += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (const char* v = std::getenv(var.c_str()); v && *v) return v;
    std::ifstream f(sourceDir() + "/config/database.env");
    // Matches the shell's default-value form: for PLANEJADOR, the line :
    // "${PLANNING_PW_PLANEJADOR:=abc}" gives abc. The value ends at the first closing brace, so it
    // cannot contain one.
    const std::regex line(R"(:\s*"\$\{)" + var + R"(:=([^}]*)\}\")");
    std::string l;
    std::smatch m;
    while (std::getline(f, l))
        if (std::regex_search(l, m, line)) return m[1];
    // A missing file ends up here too, since getline fails at once; connect() then sends no
    // password.
    return {};
}

// Runs one of the project's tools with its arguments (no shell in between).
void runTool(const std::vector<std::string>& argv) {
    std::fprintf(stderr, "bench: running");
    for (const auto& a : argv) std::fprintf(stderr, " %s", a.c_str());
    std::fprintf(stderr, " (once; this takes minutes)\n");
    std::vector<char*> args;
    // execv wants non-const pointers but does not change the strings. It does not search PATH
    // either, so argv[0] has to be a path.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const pid_t pid = fork();
    // execv returns only on failure. _exit then ends the child without running the parent's exit
    // handlers or flushing its copied stdio buffers a second time.
    if (pid == 0) {
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    // The pid test comes first because waitpid(-1) would wait for any child. A tool killed by a
    // signal fails WIFEXITED and counts as failed.
    if (pid < 0 || waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error("the tool failed: " + argv[0]);
}

// Asks through the postgres database, since connecting to a missing one would throw instead of
// answering.
bool databaseExists(const Settings& s, const std::string& name) {
    auto admin = connectAdmin(s, "postgres");
    return scalar(admin.get(), "select count(*) from pg_database where datname = $1", {name}) == "1";
}

// Whether a finished load left its mark: the demo's reference day and, for the large plant,
// at least the requested number of orders; and whether it has what today's statements need.
bool complete(const Settings& s, const std::string& name, long minOrders) {
    if (!databaseExists(s, name)) return false;
    auto c = connectAdmin(s, name);
    // to_regclass gives null for an unknown table instead of an error, so a half-built database
    // answers "f" here and the count below never runs on a missing table.
    if (scalar(c.get(), "select to_regclass('demo.carga') is not null") != "t") return false;
    if (scalar(c.get(), "select count(*) from demo.carga") == "0") return false;
    // A plant loaded before the order list's set-based package function existed is stale.
    if (scalar(c.get(),
               "select to_regprocedure('pkg_historico_horas_tabela_pcp.situacao_ordem(numeric, varchar, timestamp, "
               "timestamp)') is not null") != "t")
        return false;
    return std::atol(scalar(c.get(), "select count(*) from tavix_pcp.tabela_pcp").c_str()) >= minOrders;
}

}  // namespace

Settings settings() {
    return {env("PLANNING_BENCH_PGHOST", sourceDir() + "/var/pg/run"), env("PLANNING_BENCH_PGPORT", "55432"),
            env("PLANNING_BENCH_DB", "planning_bench_orders"), env("PLANNING_BENCH_DEMO_DB", "planning_bench_demo")};
}

void ensureBenchPlant(const Settings& s) {
    // The threshold equals the --orders value below; change both together, because a plant built
    // smaller than the threshold would be rebuilt on every run.
    if (complete(s, s.benchDb, 100000)) return;
    runTool({sourceDir() + "/tools/mkbenchdb.sh", s.benchDb, "--orders", "100000", "--weighings", "100000", "--seed",
             "42"});
}

void ensureDemoPlant(const Settings& s) {
    if (complete(s, s.demoDb, 1)) return;
    runTool({sourceDir() + "/tools/mkdb.sh", s.demoDb, "--demo"});
}

std::string plannerPassword() { return passwordOf("PLANEJADOR"); }

PgPtr connectAdmin(const Settings& s, const std::string& db) { return connect(s, db, "postgres", {}); }

PgPtr hostSession(const Settings& s, const std::string& db, int company) {
    const std::string user = "PLANEJADOR";
    const std::string password = passwordOf(user);
    PgPtr c = connect(s, db, user, password);
    // The quotes keep the role name in upper case; PostgreSQL folds unquoted names to lower case.
    run(c.get(), "set role \"TAVIX_USER\"", {});
    run(c.get(), "call tavix.set_nls_parameters()", {});
    run(c.get(), "call pkg_tavix.set_empresa($1::numeric)", {std::to_string(company)});
    // The module reconnects by itself from these rows when it needs a second session.
    const std::string uri = "postgresql:///" + db + "?host=" + s.host + "&port=" + s.port;
    // User, password and company repeat what this session itself was opened with, so a second
    // session built from these rows matches it.
    const std::vector<std::pair<std::string, std::string>> rows{{"*BDE*SERVER NAME", uri},
                                                                {"*BDE*USER NAME", user},
                                                                {"*BDE*PASSWORD", password},
                                                                {"*BDE*DEFAULT COMPANY", std::to_string(company)},
                                                                {"*BDE*LANGUAGE", "1"}};
    // Numbers the rows 1 to 5 in the order listed above.
    int order = 1;
    for (const auto& [name, value] : rows)
        run(c.get(), "insert into tavix.tavix_session (name, c_value, n_value) values ($1, $2, $3)",
            {name, value, std::to_string(order++)});
    return c;
}

std::vector<Line> busiestLines(PGconn* admin, int count) {
    // The order conditions sit in the left join, not in the where clause, so a line without
    // programmed orders stays with a count of 0. The coalesce keeps lines whose tipo_processo is
    // null, which a bare <> 'I' would drop. Equal counts are settled by the lower id, so repeated
    // runs choose the same line.
    auto r = run(admin, R"(select l.id_linha_producao, l.codigo_empresa, l.descricao, count(t.id_tabela_pcp)
  from tavix_pcp.linha_producao l
  join tavix_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao and u.usuario = 'PLANEJADOR'
  left join tavix_pcp.tabela_pcp t
    on t.id_linha_producao = l.id_linha_producao and t.origem <> 'I' and t.data_programacao is not null
 where l.ativa = 1 and coalesce(l.tipo_processo, ' ') <> 'I'
 group by l.id_linha_producao, l.codigo_empresa, l.descricao
 order by 4 desc, 1
 limit $1)",
                 {std::to_string(count)});
    std::vector<Line> lines;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        lines.push_back({std::atoi(PQgetvalue(r.get(), i, 0)), std::atoi(PQgetvalue(r.get(), i, 1)),
                         QString::fromUtf8(PQgetvalue(r.get(), i, 2)), std::atol(PQgetvalue(r.get(), i, 3))});
    return lines;
}

Line busiestLine(PGconn* admin) {
    auto lines = busiestLines(admin, 1);
    if (lines.empty()) throw std::runtime_error("the planner has no active line whose kind is not 'I'");
    return lines.front();
}

QDate busiestBaseDate(PGconn* admin, int line, long* ordersInWindow) {
    // Counts orders per day, then sums the days around each candidate; only days with orders are
    // candidates. With 5 orders on 10 January, 3 on 5 February and 4 on 20 March, the sums are 8,
    // 8 and 4, and the tie goes to 10 January because ISO text sorts by date.
    auto r = run(admin, R"(with d as (
  select cast(t.data_programacao as date) as dia, count(*) as n
    from tavix_pcp.tabela_pcp t
   where t.id_linha_producao = $1::numeric and t.origem <> 'I' and t.data_programacao is not null
   group by 1)
select to_char(a.dia, 'YYYY-MM-DD'), sum(b.n)
  from d a
  join d b on b.dia between tavix.add_months(a.dia, -1) and tavix.add_months(a.dia, 1)
 group by a.dia
 order by 2 desc, 1
 limit 1)",
                 {std::to_string(line)});
    if (PQntuples(r.get()) == 0) throw std::runtime_error("the line has no programmed orders");
    // Callers that do not need the count may pass null.
    if (ordersInWindow) *ordersInWindow = std::atol(PQgetvalue(r.get(), 0, 1));
    return QDate::fromString(QString::fromLatin1(PQgetvalue(r.get(), 0, 0)), Qt::ISODate);
}

QDate demoToday(PGconn* admin) {
    // to_char fixes the ISO form whatever the session's date style, as fromString expects.
    return QDate::fromString(QString::fromStdString(scalar(admin, "select to_char(demo.hoje(), 'YYYY-MM-DD')")),
                             Qt::ISODate);
}

std::string scalar(PGconn* c, const std::string& sql, const std::vector<std::string>& params) {
    auto r = run(c, sql, params);
    // No row, no column and SQL null all come back as "", so a caller cannot tell them from an
    // empty value.
    if (PQntuples(r.get()) == 0 || PQnfields(r.get()) == 0 || PQgetisnull(r.get(), 0, 0)) return {};
    return PQgetvalue(r.get(), 0, 0);
}

std::vector<std::string> column(PGconn* c, const std::string& sql) {
    auto r = run(c, sql, {});
    std::vector<std::string> values;
    if (PQnfields(r.get()) == 0) return values;
    // A null becomes "", because PQgetvalue returns an empty string for it, so the result keeps
    // one entry per row.
    for (int i = 0; i < PQntuples(r.get()); ++i) values.emplace_back(PQgetvalue(r.get(), i, 0));
    return values;
}

// An empty list gives "", which PostgreSQL rejects inside IN (), so callers must deal with that
// case first.
std::string joined(const std::vector<std::string>& values, const std::string& separator) {
    std::string out;
    for (const auto& v : values) out += (out.empty() ? "" : separator) + v;
    return out;
}

}  // namespace orderbench
