/*
 * Starts the planning host as a separate process with the built library and judges it from
 * outside, by its exit, its error output and the pictures it leaves in a temporary folder.
 * hostEnvironment points the child at the test database and at that folder; the parameterised runs
 * then replace the login and add a time limit before starting it. These tests need ModuleTest for
 * the database, while the last one only reads the library's symbol table with nm.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "HostFixture.h"

using namespace hosttest;

namespace {

// Starts from the environment of the test process, so that things such as PATH stay in place, and
// overrides what must differ. The PG variables are the ones libpq reads, and they name the same
// cluster and database as the test uses.
QProcessEnvironment hostEnvironment(const QString& screens) {
    auto env = QProcessEnvironment::systemEnvironment();
    const auto cl = testsupport::cluster();
    // An inherited display or Qt platform could let the child draw on a real desktop, so all three
    // go.
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("PGHOST"), QString::fromStdString(cl.host));
    env.insert(QStringLiteral("PGPORT"), QString::fromStdString(cl.port));
    env.insert(QStringLiteral("PGDATABASE"), QString::fromStdString(testsupport::TestDatabase::instance().name()));
    env.insert(QStringLiteral("PGUSER"), QStringLiteral("PLANEJADOR"));
    env.insert(QStringLiteral("PGPASSWORD"), QString::fromStdString(testsupport::passwordOf("PLANEJADOR")));
    env.insert(QStringLiteral("PLANNING_SCREENSHOT_DIR"), screens);
    return env;
}

}  // namespace

// The host stand-in loads the built library, hands over its session, opens the
// scheduling window (drawn to a file without a display) and unloads the module.
TEST_F(ModuleTest, HostStandInDrivesTheLibraryEndToEnd) {
    for (const char* mode : {"--modal", "--modeless"}) {
        // A new folder for each mode, so that a picture from --modal cannot satisfy the check for
        // --modeless.
        QTemporaryDir screens;
        QProcess host;
        host.setProcessEnvironment(hostEnvironment(screens.path()));
        host.start(QStringLiteral(PLANNING_HOST_BIN),
                   {QString::fromLatin1(mode), QStringLiteral("--language"), QStringLiteral("3"),
                    QStringLiteral("--library"), QStringLiteral(PLANNING_MODULE_LIB)});
        // False on a time-out and also when the program could not be started. The ASSERT then
        // leaves the test, and QProcess kills a child that is still running.
        ASSERT_TRUE(host.waitForFinished(60000)) << mode;
        const QString err = QString::fromUtf8(host.readAllStandardError());
        // Checked besides the exit code, which means nothing after a crash.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("planning:"))) << err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(screens.filePath(QStringLiteral("F_ProgramacaoOrdemProducao.png")))) << mode;
    }
    // Nothing of the host's session rows is left behind.
    EXPECT_EQ(testsupport::scalar(admin(), "select count(*) from tavix.sessao_tavix_session where name like '*BDE*%'"),
              "0");
}

// Headless, the host draws every screen and always ends: for each company and language, and
// for a login without write rights, the scheduling screen, the first programmed order in its
// editor and that order's first item in the item dialog are drawn, and nothing stays open.
struct HeadlessRun {
    const char* company;
    const char* language;
    const char* user;
};

class Headless : public ModuleTest, public ::testing::WithParamInterface<HeadlessRun> {};

TEST_P(Headless, DrawsEveryScreenAndEnds) {
    const HeadlessRun run = GetParam();
    QTemporaryDir screens;
    auto env = hostEnvironment(screens.path());
    env.insert(QStringLiteral("PGUSER"), QString::fromLatin1(run.user));
    env.insert(QStringLiteral("PGPASSWORD"), QString::fromStdString(testsupport::passwordOf(run.user)));
    // A window that stays open is closed and reported well before the test gives up.
    env.insert(QStringLiteral("PLANNING_HEADLESS_TIMEOUT"), QStringLiteral("60"));
    QProcess host;
    host.setProcessEnvironment(env);
    host.start(QStringLiteral(PLANNING_HOST_BIN),
               {QStringLiteral("--company"), QString::fromLatin1(run.company), QStringLiteral("--language"),
                QString::fromLatin1(run.language), QStringLiteral("--library"), QStringLiteral(PLANNING_MODULE_LIB)});
    // This wait, 120000 ms, has to stay longer than the limit given to the host above, or the test
    // would stop before the host could report the open window.
    ASSERT_TRUE(host.waitForFinished(120000));
    const QString err = QString::fromUtf8(host.readAllStandardError());
    EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << err.toStdString();
    EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(screens.filePath(QStringLiteral("failed-screens.txt")))) << err.toStdString();
    for (const char* png : {"F_ProgramacaoOrdemProducao.png", "F_ProgramacaoOrdemProducaoDetalhe.png",
                            "F_ProgramacaoOrdemProducaoDetalheItem-tabGeral.png"})
        EXPECT_TRUE(QFileInfo::exists(screens.filePath(QString::fromLatin1(png)))) << png << "\n" << err.toStdString();
}

// Two companies times three languages for PLANEJADOR make six runs, and SUPERVISOR and CONSULTA
// add one each. With no name generator they are numbered from 0, so run 6 is SUPERVISOR and run 7
// is CONSULTA.
INSTANTIATE_TEST_SUITE_P(CompaniesLanguagesAndLogins, Headless,
                         ::testing::Values(HeadlessRun{"1", "1", "PLANEJADOR"}, HeadlessRun{"1", "2", "PLANEJADOR"},
                                           HeadlessRun{"1", "3", "PLANEJADOR"}, HeadlessRun{"2", "1", "PLANEJADOR"},
                                           HeadlessRun{"2", "2", "PLANEJADOR"}, HeadlessRun{"2", "3", "PLANEJADOR"},
                                           HeadlessRun{"1", "1", "SUPERVISOR"}, HeadlessRun{"1", "1", "CONSULTA"}));

TEST(Library, ExportsExactlyTheThreeEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(PLANNING_MODULE_LIB)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList exported;
    for (const QString& line :
         QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // nm prints address, type and name, so a defined symbol splits into three parts. T marks a
        // global function in the code section; other types, such as W for weak symbols, are not
        // compared.
        if (parts.size() == 3 && parts[1] == QLatin1String("T")) exported << parts[2];
    }
    // Makes the result independent of nm's order; the wanted list has to be written in the same
    // sorted order.
    exported.sort();
    EXPECT_EQ(exported, (QStringList{QStringLiteral("DBSync"), QStringLiteral("Ex_F_ProgramacaoOrdemProducao"),
                                     QStringLiteral("LibExit")}));
}
