/*
 * Asks for a stop reason in a small form with a fixed list and a confirm button. Confirming is
 * refused while nothing is chosen; otherwise Confirma is set and the form is accepted, and leaving
 * through B_Sair sets it back to false. The caller therefore has to check Confirma before it uses
 * the text.
 */
#include "TF_ControleProducaoMotivo.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Activation.h"

TF_ControleProducaoMotivo::TF_ControleProducaoMotivo(QWidget* parent) : TF_Single_Form5(parent) {
    setObjectName(QStringLiteral("F_ControleProducaoMotivo"));
    setWindowTitle(tr("Controle Produção Motivo"));
    B_Confirmar2 = new QPushButton(tr("&Confirmar"), toolbar());
    B_Confirmar2->setObjectName(QStringLiteral("B_Confirmar2"));
    B_Confirmar2->setToolTip(tr("Fechar a tela"));
    // Keeps Enter pressed elsewhere in the form from triggering this button.
    B_Confirmar2->setAutoDefault(false);
    toolbarLayout()->insertWidget(toolbarLayout()->indexOf(B_Sair), B_Confirmar2);

    auto* row = new QHBoxLayout;
    Label1 = new QLabel(tr("Motivo"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(false);
    ComboBox1->addItems(lifecycle::ActivationTexts::reasons());
    // Clears the choice, since addItems makes the first reason current and motivo would return it
    // unasked.
    ComboBox1->setCurrentIndex(-1);
    ComboBox1->setMinimumWidth(280);
    Label1->setBuddy(ComboBox1);
    row->addWidget(Label1);
    row->addWidget(ComboBox1, 1);
    clientLayout()->addLayout(row);
    clientLayout()->addStretch();

    connect(B_Confirmar2, &QPushButton::clicked, this, fw::guardedSlot([this] { B_Confirmar2Click(); }));
    // The base closes on B_Sair; the flag says the planner gave no reason.
    connect(B_Sair, &QPushButton::clicked, this, [this] { Confirma = false; });
}

QString TF_ControleProducaoMotivo::motivo() const {
    return ComboBox1->currentIndex() < 0 ? QString() : ComboBox1->currentText();
}

void TF_ControleProducaoMotivo::B_Confirmar2Click() {
    if (motivo().isEmpty()) {
        fw::Messages::information(tr("O Motivo precisa ser informado!"), {}, this);
        // Returning without accept leaves the form open for another choice.
        return;
    }
    Confirma = true;
    accept();
}

void TF_ControleProducaoMotivo::B_SairClick() {
    TF_Single_Form5::B_SairClick();
    Confirma = false;
}
