#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(TF_ProgramacaoOrdemProducao* mainScreen,
                                                                       QWidget* parent)
    : TF_DetailGrid5(parent), mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    cxDBRadioGroup1 = new QGroupBox(ClientArea);
    cxDBRadioGroup1->setObjectName(QStringLiteral("cxDBRadioGroup1"));
    DBEdit6 = new QLineEdit(ClientArea);
    DBEdit6->setObjectName(QStringLiteral("DBEdit6"));
    b_linha = new QToolButton(ClientArea);
    b_linha->setObjectName(QStringLiteral("b_linha"));
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;
