// The login of an authoriser from the keyboard: Enter moves from the user to the password,
// and Enter in the password confirms, as every other Enter of the form moves on.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "QtTestApp.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/forms/TCF_Login.h"

namespace {

// The callback given to the form stands in for the real login check: it records each user and
// password pair and accepts one password, so the test sees when a check is made and with what.
TEST(Login, EnterInThePasswordConfirmsAndARefusalKeepsTheFormOpenOnThePassword) {
    testsupport::qtApp();
    fw::ScopedScriptedMessages messages;
    QStringList proved;
    TCF_Login login([&](const QString& user, const QString& password) {
        proved << user + QLatin1Char('/') + password;
        return password == QLatin1String("certa");
    });
    ASSERT_TRUE(testsupport::showActive(&login));

    login.Edit1->setFocus();
    QTest::keyClicks(login.Edit1, QStringLiteral("supervisor"));
    QTest::keyClick(login.Edit1, Qt::Key_Return);
    EXPECT_TRUE(login.Edit2->hasFocus()) << "Enter in the user moves on to the password";
    // Typed in small letters but held in capitals, which is also how the name reaches the check.
    EXPECT_EQ(login.Edit1->text(), QStringLiteral("SUPERVISOR"));

    QTest::keyClicks(login.Edit2, QStringLiteral("errada"));
    QTest::keyClick(login.Edit2, Qt::Key_Return);
    // A single entry shows that Enter in the user field moved the focus without trying a login.
    EXPECT_EQ(proved, QStringList{QStringLiteral("SUPERVISOR/errada")});
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("Senha e usuário não combinam !"));
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.Edit2->hasFocus());
    EXPECT_FALSE(login.Conectou);

    login.Edit2->clear();
    QTest::keyClicks(login.Edit2, QStringLiteral("certa"));
    // Enter on the keypad has its own key code, apart from Return, and must confirm just the same.
    QTest::keyClick(login.Edit2, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(proved.size(), 2);
    EXPECT_TRUE(login.Conectou);
    EXPECT_FALSE(login.isVisible());
    EXPECT_TRUE(login.Edit2->text().isEmpty()) << "the password is not kept";
}

}  // namespace
