#include <gtest/gtest.h>

#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "HostFixture.h"

using namespace hosttest;

namespace {

QProcessEnvironment hostEnvironment(const QString& screens) {
    auto env = QProcessEnvironment::systemEnvironment();
    const auto cl = testsupport::cluster();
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
        QTemporaryDir screens;
        QProcess host;
        host.setProcessEnvironment(hostEnvironment(screens.path()));
        host.start(QStringLiteral(PLANNING_HOST_BIN),
                   {QString::fromLatin1(mode), QStringLiteral("--language"), QStringLiteral("3"),
                    QStringLiteral("--library"), QStringLiteral(PLANNING_MODULE_LIB)});
        ASSERT_TRUE(host.waitForFinished(60000)) << mode;
        const QString err = QString::fromUtf8(host.readAllStandardError());
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit) << err.toStdString();
        EXPECT_EQ(host.exitCode(), 0) << err.toStdString();
        EXPECT_FALSE(err.contains(QStringLiteral("planning:"))) << err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(screens.filePath(QStringLiteral("F_ProgramacaoOrdemProducao.png")))) << mode;
    }
    // Nothing of the host's session rows is left behind.
    EXPECT_EQ(testsupport::scalar(admin(), "select count(*) from tavix.sessao_tavix_session where name like '*BDE*%'"),
              "0");
}

TEST(Library, ExportsExactlyTheThreeEntryPoints) {
    QProcess nm;
    nm.start(QStringLiteral("nm"),
             {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral(PLANNING_MODULE_LIB)});
    ASSERT_TRUE(nm.waitForFinished(30000));
    QStringList exported;
    for (const QString& line :
         QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.size() == 3 && parts[1] == QLatin1String("T")) exported << parts[2];
    }
    exported.sort();
    EXPECT_EQ(exported, (QStringList{QStringLiteral("DBSync"), QStringLiteral("Ex_F_ProgramacaoOrdemProducao"),
                                     QStringLiteral("LibExit")}));
}
