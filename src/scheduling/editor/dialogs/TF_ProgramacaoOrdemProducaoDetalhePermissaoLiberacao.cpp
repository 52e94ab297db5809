#include "TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"

#include <QLineEdit>

#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "db/SessionParams.h"

TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(
    QWidget* parent)
    : TCF_Login(&proveLogin, parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao"));
    retranslateUi();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::retranslateUi() {
    TCF_Login::retranslateUi();
    setWindowTitle(tr("Permissão Usuário"));
}

bool TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::proveLogin(const QString& user, const QString& password) {
    if (!DataModule_Library || user.isEmpty()) return false;
    // The module's own connection parameters under the typed login. The copy holding the
    // password is wiped before it goes, and nothing of it is written anywhere.
    db::SessionParams login = DataModule_Library->Database1.params();
    login.set("USER NAME", user.toStdString());
    login.set("PASSWORD", password.toStdString());
    bool proved = false;
    try {
        proved = db::Connection::open(login.keywords("planning-release-permission")) != nullptr;
    } catch (const std::exception&) {
        proved = false;  // a refused login is the answer, not a fault
    }
    login.clear();
    return proved;
}

QString TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::initialUser() const { return host::GetCurrentUser(); }

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::SpeedButton2Click() {
    Current_User.clear();
    Codigo_User = 0;
    TCF_Login::SpeedButton2Click();
}

void TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao::accepted() {
    Current_User = host::GetCurrentUser();
    Codigo_User = host::GetCurrentUserId();
}
