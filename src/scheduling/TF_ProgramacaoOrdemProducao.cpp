#include "TF_ProgramacaoOrdemProducao.h"

#include <QEvent>
#include <QLabel>

TF_ProgramacaoOrdemProducao::TF_ProgramacaoOrdemProducao(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducao"));
    resize(1280, 800);
    auto* placeholder = new QLabel(this);
    placeholder->setObjectName(QStringLiteral("LB_Placeholder"));
    placeholder->setAlignment(Qt::AlignCenter);
    setCentralWidget(placeholder);
    retranslateUi();
}

void TF_ProgramacaoOrdemProducao::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QMainWindow::changeEvent(event);
}

void TF_ProgramacaoOrdemProducao::retranslateUi() {
    setWindowTitle(tr("Programação de Produção"));
    if (auto* l = findChild<QLabel*>(QStringLiteral("LB_Placeholder"))) l->setText(tr("Programação de Produção"));
}
