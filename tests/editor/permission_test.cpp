// "Permissão Usuário": the authoriser's name and password are proved by a real login on the
// suite's database, taken as typed, and never kept by the form.
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao;

// One login attempt and its expected outcome. The name becomes part of the test's name, so it must
// be unique and hold only letters, digits and underscores.
struct LoginCase {
    const char* name;
    std::string user;      // typed into Usuário (empty: the logged-in user the form proposes)
    std::string password;  // typed into Senha
    bool accepted;
};

class Permission : public hosttest::ModuleTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(Permission, OnlyANameAndItsOwnPasswordAreAccepted) {
    const LoginCase& c = GetParam();
    fw::ScopedScriptedMessages messages;
    Dialog d;
    bool openedWithPlanner = false;
    testsupport::whenModal([&](QWidget*) {
        // Read first, because the next two lines overwrite both fields.
        openedWithPlanner = d.Edit1->text() == QLatin1String("PLANEJADOR") && d.Edit2->text().isEmpty();
        if (!c.user.empty()) d.Edit1->setText(QString::fromStdString(c.user));
        d.Edit2->setText(QString::fromStdString(c.password));
        d.SpeedButton2->click();
        // A refused login leaves the dialog open. Without this second click exec would not return;
        // it is also what gives the Rejected result expected below.
        if (d.isVisible()) d.SpeedButton1->click();
    });
    const int result = d.exec();
    EXPECT_TRUE(openedWithPlanner) << "the form proposes the logged-in user and no password";
    EXPECT_EQ(d.Conectou, c.accepted);
    EXPECT_EQ(result, c.accepted ? QDialog::Accepted : QDialog::Rejected);
    // Checked after success and after refusal alike.
    EXPECT_TRUE(d.Edit2->text().isEmpty()) << "the password does not stay in the form";
    if (c.accepted) {
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_EQ(d.Current_User, QStringLiteral("PLANEJADOR")) << "the logged-in user, not the authoriser";
        EXPECT_GT(d.Codigo_User, 0);
    } else {
        // An assertion that stops the test here, so that shown[0] is not read from an empty list.
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, QStringLiteral("Senha e usuário não combinam !"));
        EXPECT_TRUE(d.Current_User.isEmpty());
    }
}

// Makes a password that differs only in the case of its first letter: "abc" becomes "Abc". The
// cast is needed because std::toupper is undefined for negative char values, and an empty string
// comes back unchanged.
std::string upperFirst(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The second case joins a real user to another user's password, so a login that checked the two
// separately would fail here. The third types the name in lower case and is accepted, while a
// change of case in the password is refused. The values are built when the tests are registered,
// before a fixture's SetUp runs.
INSTANTIATE_TEST_SUITE_P(Logins, Permission,
                         ::testing::Values(LoginCase{"own", "", testsupport::passwordOf("PLANEJADOR"), true},
                                           LoginCase{"another_user_with_own_password", "SUPERVISOR",
                                                     testsupport::passwordOf("PLANEJADOR"), false},
                                           LoginCase{"another_user_with_its_password", "supervisor",
                                                     testsupport::passwordOf("SUPERVISOR"), true},
                                           LoginCase{"password_in_other_case", "",
                                                     upperFirst(testsupport::passwordOf("PLANEJADOR")), false},
                                           LoginCase{"wrong_password", "", "nao-e-esta", false}),
                         [](const ::testing::TestParamInfo<LoginCase>& i) { return std::string(i.param.name); });

// The password typed is the right one, so the refusal can only come from the cancel button.
TEST_F(Permission, CancelAcceptsNobodyEvenWithAPasswordTyped) {
    fw::ScopedScriptedMessages messages;
    Dialog d;
    testsupport::whenModal([&](QWidget*) {
        d.Edit2->setText(QString::fromStdString(testsupport::passwordOf("PLANEJADOR")));
        d.SpeedButton1->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_FALSE(d.Conectou);
    EXPECT_TRUE(messages->shown.empty());
}

}  // namespace
