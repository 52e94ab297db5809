/*
 * Asks for the one date on which production ended and records whether the user confirmed it. Ok
 * checks the date and accepts the dialog with vConfirma true, while Cancelar rejects it with
 * vConfirma false. The date itself stays in edtDataEncerramento, so the caller looks at the flag
 * first and reads the date only when it is set.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

#include <QDateEdit>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

TF_ProgramacaoOrdemProducaoDetalheEncerramento::TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent)
    : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheEncerramento"));
    b_cancelar = new QPushButton(toolbar());
    b_cancelar->setObjectName(QStringLiteral("b_cancelar"));
    b_cancelar->setAutoDefault(false);
    // With B_Sair at index 0 the cancel button lands at 1, directly after it.
    toolbarLayout()->insertWidget(toolbarLayout()->indexOf(B_Sair) + 1, b_cancelar);
    auto* row = new QHBoxLayout;
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    edtDataEncerramento = new QDateEdit(this);
    edtDataEncerramento->setObjectName(QStringLiteral("edtDataEncerramento"));
    edtDataEncerramento->setCalendarPopup(true);
    edtDataEncerramento->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    Label1->setBuddy(edtDataEncerramento);
    row->addWidget(Label1);
    row->addWidget(edtDataEncerramento, 1);
    clientLayout()->addLayout(row);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    clientLayout()->addWidget(Label2);
    // The base's closing button is this dialog's "Ok": it confirms before it closes.
    disconnect(B_Sair, &QPushButton::clicked, nullptr, nullptr);
    // This connect has to follow the disconnect, which drops every receiver of the button's
    // clicked signal and would take this one with it.
    connect(B_Sair, &QPushButton::clicked, this, fw::guardedSlot([this] { B_OkClick(); }));
    connect(b_cancelar, &QPushButton::clicked, this, fw::guardedSlot([this] { b_cancelarClick(); }));
    retranslateUi();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::retranslateUi() {
    setWindowTitle(tr("Ordem Produção Data Encerramento"));
    B_Sair->setText(tr("&Ok"));
    B_Sair->setToolTip(tr("Ok"));
    b_cancelar->setText(tr("&Cancelar"));
    b_cancelar->setToolTip(tr("Cancelar"));
    Label1->setText(tr("Data Encerramento"));
    Label2->setText(tr("* Data última movimentação de produção desta O.P."));
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    TF_Single_Form5::changeEvent(event);
}

// Clears the answer at each showing, so a reused dialog that is closed without either button can't
// report the confirmation of an earlier run.
void TF_ProgramacaoOrdemProducaoDetalheEncerramento::FormShow() {
    TF_Single_Form5::FormShow();
    vConfirma = false;
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::B_OkClick() {
    // A disabled edit keeps the date its caller preset; that date is confirmed as well.
    if (!edtDataEncerramento->date().isValid() || edtDataEncerramento->text().trimmed().isEmpty()) {
        fw::Messages::warning(tr("É Necessário Informar uma Data de Encerramento para a Ordem de Produção!"), {}, this);
        // Leaves the dialog open with vConfirma unset, so the user can enter a date and press Ok
        // again.
        return;
    }
    // Set before accept(), so that whatever runs on the dialog's closing already sees the
    // confirmation.
    vConfirma = true;
    accept();
}

void TF_ProgramacaoOrdemProducaoDetalheEncerramento::b_cancelarClick() {
    vConfirma = false;
    reject();
}
