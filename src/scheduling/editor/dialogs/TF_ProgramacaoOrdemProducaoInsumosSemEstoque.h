#pragma once
// "Insumos Sem Estoque": the inputs a close asked for beyond the stock. The closing
// procedure writes them into a work table private to its transaction; the caller reads them
// there (VerificaInsumosSemEstoqueDescartar), rolls the close back, and only then hands the
// rows to this dialog and shows it. The dialog holds rows, never a query or a session.

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "framework/preview/TF_Single_Form5.h"

class QTableView;
class QToolButton;
namespace db {
class Connection;
class DataSet;
}  // namespace db

struct InputWithoutStock {
    QVariant codigoMaterial;
    QString descricao;
    QVariant codigoAlmoxarifado;
    QString codigoUnidadeMedida;
    double qtde = 0;         // requested
    double qtdeEstoque = 0;  // in stock today
};

class TF_ProgramacaoOrdemProducaoInsumosSemEstoque : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoInsumosSemEstoque(QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoInsumosSemEstoque() override;

    // The rows of the work table whose material is a kept (not discarded) input of the order
    // `op`, read on `connection` inside the transaction that filled it.
    static QList<InputWithoutStock> VerificaInsumosSemEstoqueDescartar(db::Connection& connection, const QString& op);

    // What the grid lists (with the difference between requested and stock); true when
    // there is anything to list.
    bool setRows(const QList<InputWithoutStock>& rows);
    int rowCount() const;
    // The list as shown (Q_InsumosSemEstoque, in memory).
    const db::DataSet& list() const;

    void btnExportaExcelClick();

    QTableView* cxGridInsumos = nullptr;
    QToolButton* btnExportaExcel = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    struct Data;
    std::unique_ptr<Data> d_;
};
