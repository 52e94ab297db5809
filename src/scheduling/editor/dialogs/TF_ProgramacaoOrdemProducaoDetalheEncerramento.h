#pragma once
// "Ordem Produção Data Encerramento": the date an order's production ended. The caller presets
// the date (and whether it may be changed), shows the dialog and reads vConfirma and the date.

#include "framework/preview/TF_Single_Form5.h"

class QDateEdit;
class QLabel;

class TF_ProgramacaoOrdemProducaoDetalheEncerramento : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerramento(QWidget* parent = nullptr);

    void FormShow() override;
    void B_OkClick();
    void b_cancelarClick();

    // True when the user confirmed a date.
    bool vConfirma = false;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QDateEdit* edtDataEncerramento = nullptr;
    QPushButton* b_cancelar = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};
