#pragma once
// The databases of the order-list benchmark and the sessions it works on.
//
// Settings: PLANNING_BENCH_PGHOST (socket folder, default var/pg/run), PLANNING_BENCH_PGPORT
// (55432), PLANNING_BENCH_DB (the large plant, default planning_bench_orders, made on first use
// by tools/mkbenchdb.sh with 100,000 orders, 100,000 weighings and seed 42) and
// PLANNING_BENCH_DEMO_DB (a copy of the demo plant, default planning_bench_demo, made on first
// use by tools/mkdb.sh --demo). Both tools build on the private cluster of tools/pg.sh.

#include <libpq-fe.h>

#include <QDate>
#include <QString>
#include <memory>
#include <string>
#include <vector>

namespace orderbench {

struct PgDeleter {
    void operator()(PGconn* c) const noexcept { PQfinish(c); }
};
using PgPtr = std::unique_ptr<PGconn, PgDeleter>;

struct Settings {
    std::string host;
    std::string port;
    std::string benchDb;
    std::string demoDb;
};
Settings settings();

// Creates the large plant or the demo copy when the database is missing or incomplete.
void ensureBenchPlant(const Settings& s);
void ensureDemoPlant(const Settings& s);

// PLANEJADOR's password: PLANNING_PW_PLANEJADOR, else config/database.env.
std::string plannerPassword();

// The superuser (trusted on the socket).
PgPtr connectAdmin(const Settings& s, const std::string& db);

// A planner's session prepared the way the ERP's executable prepares it before it hands the
// session to the module: the application role, the session's formats, the company and the
// "*BDE*" rows DBSync reads.
PgPtr hostSession(const Settings& s, const std::string& db, int company);

struct Line {
    int id = 0;
    int company = 0;
    QString name;
    long orders = 0;  // programmed orders of the line in the whole plant
};

// The planner's busiest line whose process kind is not 'I' (most programmed orders).
Line busiestLine(PGconn* admin);
// The base date whose one-month window (a month either side) holds most of the line's orders,
// and how many that is.
QDate busiestBaseDate(PGconn* admin, int line, long* ordersInWindow);
// The planner's `count` busiest lines whose process kind is not 'I'.
std::vector<Line> busiestLines(PGconn* admin, int count);
// The demo plant's reference day ("today" when the demo was loaded).
QDate demoToday(PGconn* admin);

// First column of the first row of a statement with text parameters ("" when none); throws
// std::runtime_error with the server's message on failure.
std::string scalar(PGconn* c, const std::string& sql, const std::vector<std::string>& params = {});
// First column of every row, as the server writes it; throws like scalar().
std::vector<std::string> column(PGconn* c, const std::string& sql);
// The values joined by `separator` ("12,13,14" for an IN list).
std::string joined(const std::vector<std::string>& values, const std::string& separator = ",");

}  // namespace orderbench
