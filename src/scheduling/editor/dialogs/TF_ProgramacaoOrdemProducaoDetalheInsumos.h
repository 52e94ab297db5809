#pragma once
// "Programação Ordem Produção Detalhe Insumos": one typed input of the order — its product
// (none on joint production) and its material — on a new row of the order's inputs. The
// caller presets codigo_produto and opens it with NovoRegistro on the inputs dataset; the
// checks of the row are the inputs' own (they run when the row is posted).

#include <QString>

#include "framework/forms/TF_DetailGrid5.h"

class QLabel;
class QLineEdit;
class QToolButton;
namespace inputs {
class OrderInputs;
}

class TF_ProgramacaoOrdemProducaoDetalheInsumos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `inputs` outlives the dialog (the editor owns both).
    explicit TF_ProgramacaoOrdemProducaoDetalheInsumos(inputs::OrderInputs& inputs, QWidget* parent = nullptr);

    // The product the new input is for, preset by the editor.
    QString codigo_produto;

    void FormShow() override;
    void btnProdutoClick();
    void btnMaterialClick();
    void edtCodigoProdutoExit();
    void edtCodigoMaterialExit();

    QLineEdit* edtCodigoProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* txtProduto = nullptr;
    QLineEdit* edtCodigoMaterial = nullptr;
    QToolButton* btnMaterial = nullptr;
    QLabel* txtMaterial = nullptr;

protected:
    void retranslateUi() override;

private:
    QVariant field(const char* name) const;
    void setField(const char* name, const QVariant& v);

    inputs::OrderInputs& inputs_;
    QLabel* lblProduto_ = nullptr;
    QLabel* lblMaterial_ = nullptr;
};
