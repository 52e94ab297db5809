#pragma once
// "Detalhes Programação de Produção - Tara": the box tare given to every selected item
// of an order at once. The caller shows it modally and, on Accepted, reads the tare or
// whether the tare is to be cleared.
#include <QDialog>
#include <optional>

class QCheckBox;
class QToolButton;
class TNumEdit;

class TF_ProgramacaoOrdemProducaoDetalheTara : public QDialog {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheTara(QWidget* parent = nullptr);

    // The tare to write, or nullopt when "Limpar Conteúdo" is ticked.
    std::optional<double> tare() const;

    void B_ConfirmarClick();
    void ckbLimparConteudoClick();

    TNumEdit* edtTara = nullptr;
    QCheckBox* ckbLimparConteudo = nullptr;
    QToolButton* B_Sair = nullptr;
    QToolButton* B_Confirmar = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};
