/*
 * Checks host pieces that need neither database nor module, so these are plain tests without a
 * fixture: reading session parameters from text, comparing two clocks and picking grid texts from
 * an ini file. Inputs are literals or files in a temporary folder, and no state is shared between
 * the tests.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GridLocalizer.h"
#include "ShowSchedulingForm.h"
#include "db/SessionParams.h"

using db::SessionParams;

// Each value falls back by itself: LANGUAGE=9 alone gives language 9 and company 1. A missing
// name, an empty value and a text that is no number are treated alike.
TEST(SessionParams, LanguageAndCompanyFallBackToOne) {
    struct Case {
        const char* text;
        int language;
        double company;
    } cases[] = {
        {"", 1, 1},
        {"LANGUAGE=\r\nDEFAULT COMPANY=", 1, 1},
        {"LANGUAGE=abc\r\nDEFAULT COMPANY=xyz", 1, 1},
        {"LANGUAGE=3\r\nDEFAULT COMPANY=2", 3, 2},
        {"language=2\r\ndefault company=7", 2, 7},  // names compare without case
        {"LANGUAGE=9", 9, 1},                       // passed on as it is
    };
    for (const auto& c : cases) {
        auto p = SessionParams::fromText(c.text);
        EXPECT_EQ(p.language(), c.language) << c.text;
        EXPECT_EQ(p.defaultCompany(), c.company) << c.text;
    }
}

TEST(SessionParams, KeepsLinesAndTakesOnlyWhereToConnectFromTheServerName) {
    auto p = SessionParams::fromText(
        "SERVER NAME=postgresql://intruso:x@/erp?host=/a&port=1\r\nUSER NAME=PLANEJADOR\r\nPASSWORD=a=b");
    // Split at the first equals sign, so the password keeps its own: a=b.
    EXPECT_EQ(p.value("PASSWORD"), "a=b");
    EXPECT_EQ(p.lines().size(), 3u);
    EXPECT_EQ(p.text(),
              "SERVER NAME=postgresql://intruso:x@/erp?host=/a&port=1\r\nUSER NAME=PLANEJADOR\r\nPASSWORD=a=b");
    const auto k = p.keywords("planning");
    // Collects each value given for a keyword, so the comparisons with one-element lists also fail
    // on a duplicate, such as the user intruso from the server name next to PLANEJADOR.
    auto find = [&](const char* key) {
        std::vector<std::string> v;
        for (const auto& [n, val] : k)
            if (n == key) v.push_back(val);
        return v;
    };
    EXPECT_EQ(find("user"), std::vector<std::string>{"PLANEJADOR"});
    EXPECT_EQ(find("password"), std::vector<std::string>{"a=b"});
    // From the server name the host in the query, /a, and the database in the path, erp, are
    // taken.
    EXPECT_EQ(find("host"), std::vector<std::string>{"/a"});
    EXPECT_EQ(find("dbname"), std::vector<std::string>{"erp"});
    // A plain database name is a server name too.
    EXPECT_EQ(SessionParams::fromText("SERVER NAME=erp_demo").keywords("x").front(),
              (std::pair<std::string, std::string>{"dbname", "erp_demo"}));
}

TEST(Clock, ThreeHoursExactlyAgreeOneSecondMoreDoesNot) {
    const QDateTime server(QDate(2026, 12, 15), QTime(12, 0, 0));
    // The limit is inclusive and the same both ways: 10800 seconds agree, 10801 do not, whichever
    // clock is ahead.
    struct Case {
        qint64 localMinusServerSecs;
        bool agree;
    } cases[] = {{0, true},         {3 * 3600, true}, {-3 * 3600, true}, {3 * 3600 + 1, false}, {-3 * 3600 - 1, false},
                 {10 * 3600, false}};
    for (const auto& c : cases)
        EXPECT_EQ(host::clocksAgree(server, server.addSecs(c.localMinusServerSecs)), c.agree) << c.localMinusServerSecs;
}

TEST(GridLocalizer, MissingFileIsFineSecondLanguageIsUsedUnreadableFileFails) {
    QTemporaryDir dir;
    host::GridLocalizer missing;
    EXPECT_NO_THROW(missing.loadIfPresent(dir.filePath(QStringLiteral("traducaodevexpress.ini"))));
    EXPECT_FALSE(missing.active());
    EXPECT_EQ(missing.text(QStringLiteral("k"), QStringLiteral("fallback")), QStringLiteral("fallback"));

    const QString path = dir.filePath(QStringLiteral("traducaodevexpress.ini"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three sections, and the second in file order is the one used, here Portugues.
    f.write(
        "[English]\nGroupByBox=Drag a column header here\n[Portugues]\nGroupByBox=Arraste aqui\n"
        "[Espanol]\nGroupByBox=Arrastre aqui\n");
    f.close();
    host::GridLocalizer two;
    two.loadIfPresent(path);
    EXPECT_EQ(two.activeLanguage(), QStringLiteral("Portugues"));
    EXPECT_EQ(two.text(QStringLiteral("GroupByBox"), {}), QStringLiteral("Arraste aqui"));

    QFile one(dir.filePath(QStringLiteral("one.ini")));
    ASSERT_TRUE(one.open(QIODevice::WriteOnly));
    one.write("[English]\nGroupByBox=Drag\n");
    one.close();
    host::GridLocalizer clamped;
    // With one section there is no second, so the first is taken.
    clamped.loadIfPresent(one.fileName());
    EXPECT_EQ(clamped.text(QStringLiteral("GroupByBox"), {}), QStringLiteral("Drag"));

    // A folder under the file's name exists but cannot be read as a file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("unreadable.ini")));
    host::GridLocalizer broken;
    EXPECT_THROW(broken.loadIfPresent(dir.filePath(QStringLiteral("unreadable.ini"))), std::runtime_error);
}
