/*
 * A login dialog that asks for a user and a password and lets the function given as prove_ decide.
 * Each show resets the fields and Conectou; OK, or Enter in the password, runs the proof, and only
 * a success closes the dialog as accepted. A failure keeps it open for another try. Closing
 * through done() wipes the password.
 */
#include "TCF_Login.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QShowEvent>
#include <QStyle>

#include "EnterNavigation.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

TCF_Login::TCF_Login(Prover prove, QWidget* parent) : TFilter5(parent), prove_(std::move(prove)) {
    setObjectName(QStringLiteral("CF_Login"));
    auto* grid = new QGridLayout(ClientArea);
    auto* picture = new QLabel(ClientArea);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(32, 32));
    Label1 = new QLabel(ClientArea);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2 = new QLabel(ClientArea);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label3 = new QLabel(ClientArea);
    Label3->setObjectName(QStringLiteral("Label3"));
    Edit1 = new QLineEdit(ClientArea);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(ClientArea);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    grid->addWidget(picture, 0, 0, 3, 1);
    grid->addWidget(Label1, 0, 1, 1, 2);
    grid->addWidget(Label2, 1, 1);
    grid->addWidget(Edit1, 1, 2);
    grid->addWidget(Label3, 2, 1);
    grid->addWidget(Edit2, 2, 2);
    Label2->setBuddy(Edit1);
    Label3->setBuddy(Edit2);
    // User names are upper case in the ERP.
    connect(Edit1, &QLineEdit::editingFinished, this, [this] { Edit1->setText(Edit1->text().toUpper()); });
    // Enter in the password field with something typed is "OK" (the form's Enter moves on
    // everywhere else). Leaving the field by clicking "Cancela" is not: cancelling must
    // never log anybody in.
    fw::EnterNavigation::leaveEnterTo(Edit2);
    // Works only because leaveEnterTo() lets the key through to the field; with an empty password
    // it does nothing.
    connect(Edit2, &QLineEdit::returnPressed, this, fw::guardedSlot([this] {
                if (!Edit2->text().isEmpty()) SpeedButton2Click();
            }));
    retranslateUi();
}

void TCF_Login::retranslateUi() {
    TFilter5::retranslateUi();
    // The labels can get their texts only once they exist, so the constructor calls this at its
    // end.
    if (!Label1) return;
    setWindowTitle(tr("Login"));
    Label1->setText(tr("Digite o nome e a Senha do Usuário"));
    Label2->setText(tr("Usuário"));
    Label3->setText(tr("Senha"));
}

void TCF_Login::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // Spontaneous show events come from the window system, as when a minimised window is restored;
    // a reset then would lose what was typed.
    if (event->spontaneous()) return;
    Conectou = false;
    Edit1->setText(initialUser());
    Edit2->clear();
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TCF_Login::SpeedButton2Click() {
    // Repeated here, as this can run without the name field having finished its editing.
    Edit1->setText(Edit1->text().toUpper());
    // The password is taken as typed: passwords are case-sensitive.
    Conectou = prove_ && prove_(Edit1->text(), Edit2->text());
    // Also taken when prove_ is empty, which counts as a refusal.
    if (!Conectou) {
        fw::Messages::error(tr("Senha e usuário não combinam !"), {}, this);
        Edit2->setFocus(Qt::OtherFocusReason);
        return;
    }
    accepted();
    accept();
}

void TCF_Login::SpeedButton1Click() {
    Conectou = false;
    reject();
}

void TCF_Login::done(int result) {
    // accept() and reject() both end here, so the password does not stay in the hidden dialog.
    Edit2->clear();
    TFilter5::done(result);
}
