#pragma once
// "Detalhes Programação de Produção": the modal editor of one production order. Its
// header edits the current row of the scheduling screen's order list; the checks of
// that row run in the screen's MainTableBeforePost.

#include <QPointer>
#include <QString>

#include "TF_DetailGrid5.h"

class QLineEdit;
class QToolButton;
class QGroupBox;
class TF_ProgramacaoOrdemProducao;

class TF_ProgramacaoOrdemProducaoDetalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // The editor talks to the screen that created it, never to whichever screen
    // was opened last.
    explicit TF_ProgramacaoOrdemProducaoDetalhe(TF_ProgramacaoOrdemProducao* mainScreen, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    TF_ProgramacaoOrdemProducao* mainScreen() const { return mainScreen_; }

    // The order's state when it was last posted (the screen copies it in).
    QString situacao_atual;

    QGroupBox* cxDBRadioGroup1 = nullptr;  // operation: "Produção", "Reprocesso", "Reclassificação"
    QLineEdit* DBEdit6 = nullptr;          // production line
    QToolButton* b_linha = nullptr;        // line lookup

private:
    TF_ProgramacaoOrdemProducao* mainScreen_;
};
