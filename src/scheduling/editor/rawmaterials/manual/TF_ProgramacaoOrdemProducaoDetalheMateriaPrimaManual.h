#pragma once
// "Matéria-Prima": one manual weighing of a raw material that enters deboning, edited in
// place on the current row of the order's manual weighings. Made for fast repeated entry:
// the lot and product of the last accepted weighing come back on the next one, the piece
// number counts up by itself, and Enter in the weight field stores the weighing and starts
// the next. A stored weighing lets only its weight change.
//
// One window per editor, kept for the editor's lifetime; the editor forgets what it carries
// over (ForgetCarryOver) whenever it is shown for an order.

#include <QVariant>

#include "framework/forms/TF_DetailGrid5.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace rawmaterials::manual {
class OrderManualWeighings;
}

class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `weighings` outlives the window (the editor owns both); the window fills what it
    // carries over into each weighing the dataset appends.
    explicit TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(rawmaterials::manual::OrderManualWeighings& weighings,
                                                                  QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() override;

    void FormShow() override;
    void desabilitaEdicao();
    void edtProdutoExit();
    void edtLoteExit();
    void btnProdutoClick();
    void btnLoteClick();
    // Enter in the weight field: with a lot, a product and a weight above 0 it runs the base
    // "&Novo" (store, append the next weighing) and answers true; otherwise false, and the
    // key moves on.
    bool FormKeyPress();
    void ForgetCarryOver();

    int utiliza_rendimento = 0;
    int numero_carcaca = 0;
    QVariant vLoteAnterior;
    QVariant vProdutoAnterior;

    QLineEdit* edtLote = nullptr;
    QToolButton* btnLote = nullptr;
    QLabel* txtLote = nullptr;
    QLineEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* txtProduto = nullptr;
    QLineEdit* edtNumero = nullptr;
    QLineEdit* edtPeso = nullptr;
    QLabel* txtOrdemProducao = nullptr;

protected:
    void retranslateUi() override;

private:
    class EnterKey;
    QVariant field(const char* name) const;
    void setField(const char* name, const QVariant& v);
    bool inserting() const;
    // The raw-material product filter: products the order takes as raw material on the
    // date of its raw materials, by material.
    QString productFilter() const;
    void carryOver();

    rawmaterials::manual::OrderManualWeighings& weighings_;
    bool inExit_ = false;
    QLabel* lblLote_ = nullptr;
    QLabel* lblProduto_ = nullptr;
    QLabel* lblNumero_ = nullptr;
    QLabel* lblPeso_ = nullptr;
    QLabel* lblOrdemProducao_ = nullptr;
};
