/*
 * Asks for one box tare, or for its removal, and leaves the writing to the caller. Each showing
 * starts with the clear box unticked; ticking it empties and locks the number field. Confirming
 * asks once more before the dialog is accepted, while the cancel button rejects at once. After
 * exec() the widgets still hold their values, so the caller can read tare() then.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheTara.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "editor/FormWidgets.h"
#include "framework/core/Messages.h"
#include "framework/forms/ToolButtons.h"
#include "framework/numedit/NumEdit.h"

TF_ProgramacaoOrdemProducaoDetalheTara::TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheTara"));
    setWindowTitle(tr("Detalhes Programação de Produção - Tara"));
    auto* layout = new QVBoxLayout(this);
    auto toolbar = fw::toolBarPanel(this);
    B_Confirmar = fw::toolButton(toolbar.toolBar, "B_Confirmar", QStyle::SP_DialogApplyButton);
    B_Confirmar->setText(tr("C&onfirmar"));
    B_Confirmar->setToolTip(tr("Confirmar Alteração Tara"));
    B_Sair = fw::toolButton(toolbar.toolBar, "B_Sair", QStyle::SP_DialogCancelButton);
    B_Sair->setText(tr("&Cancelar"));
    B_Sair->setToolTip(tr("Cancelar Alteração Tara"));
    toolbar.bar->addWidget(B_Confirmar);
    toolbar.bar->addWidget(B_Sair);
    toolbar.bar->addStretch();
    layout->addWidget(toolbar.panel);

    auto* form = new QFormLayout;
    edtTara = new TNumEdit(this);
    edtTara->setObjectName(QStringLiteral("edtTara"));
    edtTara->setDecimals(3);
    edtTara->setShowSeparator(true);
    edtTara->setAlignmentMode(Qt::AlignRight);
    form->addRow(tr("Tara da Caixa"), edtTara);
    ckbLimparConteudo = new QCheckBox(tr("Limpar Conteúdo"), this);
    ckbLimparConteudo->setObjectName(QStringLiteral("ckbLimparConteudo"));
    form->addRow(QString(), ckbLimparConteudo);
    layout->addLayout(form);

    connect(B_Confirmar, &QToolButton::clicked, this, [this] { B_ConfirmarClick(); });
    connect(B_Sair, &QToolButton::clicked, this, &QDialog::reject);
    connect(ckbLimparConteudo, &QCheckBox::clicked, this, [this] { ckbLimparConteudoClick(); });
}

std::optional<double> TF_ProgramacaoOrdemProducaoDetalheTara::tare() const {
    // The tick wins over the number field: 1.250 typed with the box unticked gives 1.25, while a
    // ticked box gives nullopt, which is not the same as a tare of 0.
    if (ckbLimparConteudo->isChecked()) return std::nullopt;
    return edtTara->Value();
}

void TF_ProgramacaoOrdemProducaoDetalheTara::showEvent(QShowEvent* event) {
    ckbLimparConteudo->setChecked(false);
    // setChecked does not emit clicked, so the handler is called by hand; otherwise a field locked
    // at the last showing would stay read-only.
    ckbLimparConteudoClick();
    QDialog::showEvent(event);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::ckbLimparConteudoClick() {
    const bool clear = ckbLimparConteudo->isChecked();
    if (clear) edtTara->clear();
    edtTara->setReadOnly(clear);
    editor::ui::paint(edtTara, clear ? editor::ui::FieldColour::BtnFace : editor::ui::FieldColour::Window);
}

void TF_ProgramacaoOrdemProducaoDetalheTara::B_ConfirmarClick() {
    // Declining the question leaves the dialog open with the input kept.
    if (fw::Messages::okCancel(tr("Atenção! Esta operação irá alterar a tara da caixa de todos os registros "
                                  "selecionados! Deseja continuar?"),
                               tr("Atenção"), this))
        accept();
}
