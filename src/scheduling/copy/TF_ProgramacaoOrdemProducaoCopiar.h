#pragma once
// "Copiar Ordem Produção...": copies one order, or the ticked orders of the shift grid, once
// or several times onto a line and dates the planner chooses. Every question is asked and
// every check made before anything is written; then the copying program runs in one
// transaction and the new order numbers are announced. The screen that opens the dialog
// hands it what it needs of the current row and the selection (CopyContext).

#include <QList>
#include <QPointer>
#include <QVariant>

#include "framework/forms/TFilter5.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;

namespace db {
class Connection;
}

namespace copy {

struct CopyContext {
    db::Connection* connection = nullptr;
    // Ticked orders (already written under key 11), or one source order.
    bool multiSource = false;
    double sourceId = 0;
    QList<double> ticked;
    // Of the main list's current row.
    QString description;
    QVariant line;
    bool productionIsProgramming = false;  // DATA_PRODUCAO_IGUAL_PROGRAM = 1
    // Of the selected line and its company's planning parameters.
    QVariant company;
    bool onlineStock = false;
    int retroactiveDays = 0;
    bool genericOrders = false;
    // The user may create orders.
    bool canInsert = true;
};

}  // namespace copy

class TF_ProgramacaoOrdemProducaoCopiar : public TFilter5 {
    Q_OBJECT
public:
    TF_ProgramacaoOrdemProducaoCopiar(copy::CopyContext context, QWidget* parent);

    void FormShow();
    void SpeedButton2Click() override;
    void EdOrdemOrigemExit();
    void EdLinhaProducaoExit();
    void AdrockDateTimeEdit3Exit();
    void b_ordemClick();
    void b_linhaClick();
    void chkCopiarMaisDeUmaOPClick();

    // The orders the last copy made.
    QList<double> novasOrdens;
    bool vDataProducaoIgualDataProgram = false;

    QLabel* lblOrdemOrigem = nullptr;
    QLineEdit* EdOrdemOrigem = nullptr;
    QToolButton* b_ordem = nullptr;
    QLabel* lbDescricaoOrdem = nullptr;
    QLineEdit* EdLinhaProducao = nullptr;
    QToolButton* b_linha = nullptr;
    QLabel* lbDescricaoLinha = nullptr;
    QDateEdit* AdrockDateTimeEdit3 = nullptr;  // programming
    QDateEdit* AdrockDateTimeEdit1 = nullptr;  // production
    QDateEdit* dedtDataEtiqueta = nullptr;
    QDateEdit* AdrockDateTimeEdit2 = nullptr;  // slaughter
    QCheckBox* cbxCopiarMateriaPrima = nullptr;
    QCheckBox* chkCopiarMaisDeUmaOP = nullptr;
    QLabel* lblQuantidade = nullptr;
    QSpinBox* edtQuantidade = nullptr;

    // A date field's value; invalid while it is empty.
    static QDate dateOf(const QDateEdit* edit);
    static void setDate(QDateEdit* edit, const QDate& date);

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;
    // F3 in the source or line field opens its search.

private:
    void buildUi();
    // Shows a refusal and stops the copy; the dialog stays open.
    [[noreturn]] void refuse(const QString& text, QWidget* focus = nullptr, bool error = true);
    QString productLines(const QString& statement, int* count = nullptr);

    copy::CopyContext ctx_;
    QString validatedLine_;
    bool shown_ = false;
    QLabel* labels_[7] = {};
};

// The copy dialog while it is open (it lives only as long as one copy).
extern QPointer<TF_ProgramacaoOrdemProducaoCopiar> F_ProgramacaoOrdemProducaoCopiar;
