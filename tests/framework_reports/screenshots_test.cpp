// Pictures of the windows when there is no display: a window that cannot be drawn is named
// where the host looks for it, and a question is answered so that nothing waits or writes.
#include "framework/core/Screenshots.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "ReportsApp.h"
#include "framework/core/Messages.h"

namespace {

class Screenshots : public ::testing::Test {
protected:
    void SetUp() override {
        (void)testsupport::qtApp();
        ASSERT_TRUE(dir.isValid());
        qputenv("PLANNING_SCREENSHOT_DIR", dir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PLANNING_SCREENSHOT_DIR"); }
    QString failed() const {
        QFile f(fw::failedScreensFile());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    QTemporaryDir dir;
};

TEST_F(Screenshots, AWindowThatCannotBeDrawnIsNamedForTheHost) {
    QDialog window;
    window.setObjectName(QStringLiteral("F_Janela"));
    window.resize(200, 100);
    EXPECT_FALSE(fw::saveScreenshot(&window).isEmpty());
    EXPECT_TRUE(failed().isEmpty());
    // A folder where the picture should go: the picture cannot be written.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("F_Janela-pagina.png")));
    EXPECT_TRUE(fw::saveScreenshot(&window, QStringLiteral("F_Janela-pagina")).isEmpty());
    EXPECT_EQ(failed(), QStringLiteral("F_Janela-pagina\n"));
}

TEST_F(Screenshots, QuestionsAreAnsweredNoAndOkCancelCancel) {
    EXPECT_FALSE(fw::Messages::yesNo(QStringLiteral("Deseja continuar?")));
    EXPECT_EQ(fw::Messages::yesNoCancel(QStringLiteral("Dados alterados. Deseja gravar o registro?")), fw::Answer::No);
    EXPECT_FALSE(fw::Messages::okCancel(QStringLiteral("Confirma?")));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("message-*.png")}).size(), 3);
}

TEST_F(Screenshots, WhenOnTopWaitsForTheMessageAboveTheWindow) {
    QDialog window;
    QStringList order;
    fw::whenOnTop(&window, [&] {
        order << QStringLiteral("window");
        window.accept();
    });
    // The window's own show raises a message first; the action waits until it is answered.
    QTimer::singleShot(0, &window, [&] {
        fw::Messages::warning(QStringLiteral("Aviso"));
        order << QStringLiteral("message answered");
    });
    window.exec();
    EXPECT_EQ(order, (QStringList{QStringLiteral("message answered"), QStringLiteral("window")}));
}

}  // namespace
