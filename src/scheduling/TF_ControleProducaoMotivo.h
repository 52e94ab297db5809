#pragma once
// "Controle Produção Motivo": why production stops. The planner picks one of the plant's fixed
// stop reasons (no free typing); the caller reads ComboBox1's text and Confirma after exec().

#include "framework/preview/TF_Single_Form5.h"

class QComboBox;
class QLabel;

class TF_ControleProducaoMotivo : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ControleProducaoMotivo(QWidget* parent = nullptr);

    void B_Confirmar2Click();
    void B_SairClick();
    // The chosen reason, empty while none is chosen.
    QString motivo() const;

    QLabel* Label1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* B_Confirmar2 = nullptr;
    bool Confirma = false;
};
