// planning-host: a stand-in for the ERP's executable. It opens its own
// database session, prepares it as the ERP does, writes its connection
// parameters into tavix.tavix_session, loads the planning module and calls
// its three exports in order.
//
// Connection settings are libpq's own: --host/--port/--dbname/--user/--service
// or the PG* environment variables; the password comes from PGPASSWORD, the
// password file (PGPASSFILE, ~/.pgpass) or a service file, never from the
// command line.

#include <dlfcn.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConnectionArgs.h"
#include "HostSession.h"

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using ShowFn = void (*)(void*, bool);
using LibExitFn = void (*)();

struct Options {
    appargs::Keywords conn;
    std::string company = "1";
    std::string language = "1";
    bool modal = true;
    std::string library;
};

void usage() {
    std::fprintf(stderr,
                 "usage: planning-host %s\n"
                 "                     [--company N] [--language 1|2|3] [--modeless] [--library PATH]\n"
                 "  The password comes from PGPASSWORD, PGPASSFILE/~/.pgpass or the service file.\n"
                 "  Without a display the module renders its windows to PNG files\n"
                 "  (PLANNING_SCREENSHOT_DIR, default ./screens) and closes them.\n",
                 appargs::kConnectionUsage);
}

bool parse(int argc, char** argv, Options& o) {
    appargs::ConnectionArgs conn;
    for (int i = 1; i < argc; ++i) {
        switch (conn.take(argc, argv, i)) {
            case appargs::ConnectionArgs::Result::Taken:
                continue;
            case appargs::ConnectionArgs::Result::Bad:
                std::fprintf(stderr, "planning-host: %s\n", conn.error().c_str());
                return false;
            case appargs::ConnectionArgs::Result::NotMine:
                break;
        }
        std::string a = argv[i];
        auto next = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--company") {
            if (!next(o.company)) return false;
        } else if (a == "--language") {
            if (!next(o.language)) return false;
        } else if (a == "--library") {
            if (!next(o.library)) return false;
        } else if (a == "--modeless") {
            o.modal = false;
        } else if (a == "--modal") {
            o.modal = true;
        } else {
            return false;
        }
    }
    o.conn = conn.keywords();
    return true;
}

bool hasDisplay() {
    auto set = [](const char* n) {
        const char* v = std::getenv(n);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// Without a display nobody can close a window the module forgot to close: past the time
// limit (PLANNING_HEADLESS_TIMEOUT seconds, 120 by default) every window still open is noted
// as not drawn and closed, so the command always ends and says which screen stuck.
void startHeadlessWatchdog(QApplication& app, const QString& failedFile) {
    bool ok = false;
    int limit = qEnvironmentVariableIntValue("PLANNING_HEADLESS_TIMEOUT", &ok);
    if (!ok || limit <= 0) limit = 120;
    auto* watchdog = new QTimer(&app);
    QElapsedTimer clock;
    clock.start();
    QObject::connect(watchdog, &QTimer::timeout, &app, [clock, limit, failedFile] {
        if (clock.elapsed() < limit * 1000LL) return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            const QString name =
                w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
            std::fprintf(stderr, "planning-host: %s was still open after %d s; closed\n", qUtf8Printable(name), limit);
            QFile f(failedFile);
            if (f.open(QIODevice::Append | QIODevice::Text))
                f.write((name + QStringLiteral(" (left open)\n")).toUtf8());
            if (auto* d = qobject_cast<QDialog*>(w))
                d->QDialog::done(QDialog::Rejected);
            else
                w->close();
        }
    });
    watchdog->start(500);
}

// The screens the module could not draw (one per line), printed; true when there were any.
bool reportFailedScreens(const QString& failedFile) {
    QFile f(failedFile);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return false;
    bool any = false;
    for (const QByteArray& line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty()) continue;
        std::fprintf(stderr, "planning-host: screen not drawn: %s\n", line.constData());
        any = true;
    }
    return any;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
#ifdef PLANNING_MODULE_PATH
    if (opt.library.empty()) opt.library = PLANNING_MODULE_PATH;
#endif
    if (opt.library.empty()) {
        std::fprintf(stderr, "planning-host: no module library given (--library)\n");
        return 2;
    }
    const bool headless = !hasDisplay();
    if (headless) {
        // No screen to show windows on: the module draws them into PNG files.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!std::getenv("PLANNING_SCREENSHOT_DIR")) setenv("PLANNING_SCREENSHOT_DIR", "screens", 1);
    }

    // The ERP's executable is a GUI application: the module finds this
    // application object and shows its windows in it.
    QApplication app(argc, argv);
    QString failedFile;
    if (headless) {
        const QString dir = qEnvironmentVariable("PLANNING_SCREENSHOT_DIR");
        QDir().mkpath(dir);
        failedFile = QDir(dir).absoluteFilePath(QStringLiteral("failed-screens.txt"));
        QFile::remove(failedFile);  // what an earlier run could not draw is not this run's fault
        startHeadlessWatchdog(app, failedFile);
    }

    std::vector<const char*> keys, values;
    for (const auto& [k, v] : opt.conn) {
        keys.push_back(k.c_str());
        values.push_back(v.c_str());
    }
    keys.push_back("application_name");
    values.push_back("planning-host");
    keys.push_back(nullptr);
    values.push_back(nullptr);
    std::unique_ptr<PGconn, decltype(&PQfinish)> conn(PQconnectdbParams(keys.data(), values.data(), 0), &PQfinish);
    if (PQstatus(conn.get()) != CONNECTION_OK) {
        std::fprintf(stderr, "planning-host: cannot connect: %s", PQerrorMessage(conn.get()));
        return 1;
    }

    // The ERP's executable prepares its session before it hands it over:
    // application role, session settings and the user's company.
    const char* company = opt.company.c_str();
    for (auto [sql, args] : std::initializer_list<std::pair<const char*, std::vector<const char*>>>{
             {"set role \"TAVIX_USER\"", {}},
             {"call tavix.set_nls_parameters()", {}},
             {"call pkg_tavix.set_empresa($1::numeric)", {company}}}) {
        auto err = hoststandin::execParams(conn.get(), sql, args);
        if (!err.empty()) {
            std::fprintf(stderr, "planning-host: preparing the session failed: %s\n", err.c_str());
            return 1;
        }
    }

    hoststandin::SessionParams params{hoststandin::serverNameOf(conn.get()), PQuser(conn.get()),
                                      PQpass(conn.get()) ? PQpass(conn.get()) : "", opt.company, opt.language};
    if (auto err = hoststandin::writeSessionParams(conn.get(), params); !err.empty()) {
        std::fprintf(stderr, "planning-host: cannot write the session parameters: %s\n", err.c_str());
        return 1;
    }
    // The password now lives only in the module's parameter list.
    std::fill(params.password.begin(), params.password.end(), '\0');

    void* lib = dlopen(opt.library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
        std::fprintf(stderr, "planning-host: cannot load %s: %s\n", opt.library.c_str(), dlerror());
        return 1;
    }
    auto dbsync = reinterpret_cast<DBSyncFn>(dlsym(lib, "DBSync"));
    auto show = reinterpret_cast<ShowFn>(dlsym(lib, "Ex_F_ProgramacaoOrdemProducao"));
    auto libexit = reinterpret_cast<LibExitFn>(dlsym(lib, "LibExit"));
    if (!dbsync || !show || !libexit) {
        std::fprintf(stderr, "planning-host: %s lacks the module's exports\n", opt.library.c_str());
        dlclose(lib);
        return 1;
    }

    dbsync(nullptr, conn.get(), nullptr);
    show(nullptr, opt.modal);
    if (!opt.modal) {
        // A modeless screen lives in the host's event loop until it is closed.
        bool anyVisible = false;
        for (QWidget* w : QApplication::topLevelWidgets()) anyVisible = anyVisible || w->isVisible();
        if (anyVisible) app.exec();
    }
    libexit();
    dlclose(lib);
    if (!headless) return 0;
    std::printf("screens rendered to %s/\n",
                qUtf8Printable(QDir(qEnvironmentVariable("PLANNING_SCREENSHOT_DIR")).absolutePath()));
    return reportFailedScreens(failedFile) ? 1 : 0;
}
