#pragma once
// TCF_Login: a user name and a password proved by logging in with them. The proof is the
// caller's (it opens a session of its own and closes it at once); the form keeps neither the
// password nor the session: the password field is emptied whenever the form closes.

#include <QString>
#include <functional>

#include "TFilter5.h"

class QLabel;
class QLineEdit;

class TCF_Login : public TFilter5 {
    Q_OBJECT
public:
    // True when `user` and `password` open a session together.
    using Prover = std::function<bool(const QString& user, const QString& password)>;

    TCF_Login(Prover prove, QWidget* parent = nullptr);

    void SpeedButton2Click() override;
    void SpeedButton1Click() override;

    // True once the typed name and password were accepted.
    bool Conectou = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLineEdit* Edit1 = nullptr;  // user name
    QLineEdit* Edit2 = nullptr;  // password, masked

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;
    void retranslateUi() override;
    // Called after the credentials were accepted, before the form closes.
    virtual void accepted() {}
    // The name shown when the form opens.
    virtual QString initialUser() const { return {}; }

private:
    Prover prove_;
};
