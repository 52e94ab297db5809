#pragma once
// "Programação Ordem Produção - Encerramento": the endings of an order, and a new one by date
// and kind ("Finalizado" 'F' or "Em Elaboração" 'E'). The dialog only asks: the caller hands
// it the order's endings and the server's date, and is told when the user ends or deletes;
// it acts (in its own transaction) and hands the endings in again. The dialog stays open
// after each action; B_Sair closes it.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

#include "framework/preview/TF_Single_Form5.h"

class QDateEdit;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTableView;
class QToolButton;

struct OrderEnding {
    double id = 0;  // ID_TABELA_PCP_ENCERRAMENTO
    QDateTime data;
    QString usuario;
    QString tipo;  // 'F' or 'E'
    QDateTime dataFechamento;
    QString usuarioFechamento;
};

class TF_ProgramacaoOrdemProducaoDetalheEncerrar : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoDetalheEncerrar(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheEncerrar() override;

    // What the list shows; called again by the caller after each action.
    void setEndings(const QList<OrderEnding>& endings);
    // The date the dialog opens with (the server's, without time).
    QDate serverDate;

    // The ending asked for: the date and 'F' or 'E'.
    std::function<void(const QDate& date, const QString& tipo)> onEncerrar;
    // The ending chosen in the list, to be deleted.
    std::function<void(const OrderEnding& ending)> onExcluir;

    void FormShow() override;
    void btnEncerrarClick();
    void btnExcluirClick();
    // The kind chosen: 'F' or 'E'.
    QString tipoEncerramento() const;
    // The ending under the list's cursor (none: id 0).
    OrderEnding currentEnding() const;

    QDateEdit* edtDataEncerramento = nullptr;
    QGroupBox* rdgTipoEncerramento = nullptr;
    QRadioButton* rbFinalizado = nullptr;
    QRadioButton* rbElaboracao = nullptr;
    QPushButton* btnEncerrar = nullptr;
    QGroupBox* gbEncerramentos = nullptr;
    QTableView* grdEncerramento = nullptr;
    QToolButton* btnExcluir = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    struct Data;
    std::unique_ptr<Data> d_;
    QLabel* lblData_ = nullptr;
    QLabel* lblProducao_ = nullptr;
};
