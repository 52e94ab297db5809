#pragma once
// "Permissão Usuário": who authorises a release. The typed name and password are proved by
// opening a session of their own on the module's server and database, closed at once; the
// caller then reads Conectou and the authoriser's name in Edit1.

#include "framework/forms/TCF_Login.h"

class TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao : public TCF_Login {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao(QWidget* parent = nullptr);

    // The logged-in user (not the authoriser) once the credentials were accepted.
    QString Current_User;
    int Codigo_User = 0;

    void SpeedButton2Click() override;

    // True when `user` and `password` open a session on the module's database.
    static bool proveLogin(const QString& user, const QString& password);

protected:
    void accepted() override;
    QString initialUser() const override;
    void retranslateUi() override;
};
