#pragma once
// The page "Beneficiamento Externo" of the order editor: the remittances above, the returns
// below, each with the items of its current invoice, the commands that link and unlink
// invoices, the return type of a return and the cost type of a returned item.
#include <QVariant>
#include <QWidget>
#include <functional>

#include "db/Params.h"

class QComboBox;
class QTableView;
class QToolButton;
namespace fw {
class DataSetModel;
}

namespace outside {

class OrderOutsideProcessing;
class RowFilter;

class OutsideProcessingTab : public QWidget {
    Q_OBJECT
public:
    explicit OutsideProcessingTab(OrderOutsideProcessing& links, QWidget* parent = nullptr);

    // What the editor supplies: the invoice lookup (statement and its parameters; null on
    // cancel), the save of a pending order row, the processor of the order.
    std::function<QVariant(const QString& sql, const db::Params& params)> chooseInvoice;
    std::function<void()> saveOrder;
    std::function<QVariant()> processorCode;    // CODIGO_ENTIDADE_TERC
    std::function<QVariant()> processorEntity;  // ID_ENTIDADE_TERCEIRA
    std::function<QVariant()> company;

    // The situation rules: links may change (open orders), cost types may change (not closed).
    void setEditable(bool links, bool costTypes);
    // Shows what the datasets hold now.
    void refresh();

    // Handlers, named as the page's buttons.
    void SpeedButton1Click();  // add a remittance
    void SpeedButton3Click();  // delete the current remittance
    void btnDocumentoRemessaClick();
    void SpeedButton5Click();  // add a return
    void SpeedButton7Click();  // delete the current return
    void btnDocumentoRetornoClick();
    void cbTipoRetornoChange();
    void cbTipoCustoChange();

    QTableView* cxGridDBTableView2 = nullptr;  // remittances
    QTableView* cxGridRemessaItens = nullptr;
    QTableView* cxGrid5DBTableView1 = nullptr;  // returns
    QTableView* cxGridRetornoItens = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton3 = nullptr;
    QToolButton* btnDocumentoRemessa = nullptr;
    QToolButton* SpeedButton5 = nullptr;
    QToolButton* SpeedButton7 = nullptr;
    QToolButton* btnDocumentoRetorno = nullptr;
    QComboBox* cbTipoRetorno = nullptr;
    QComboBox* cbTipoCusto = nullptr;

signals:
    // After anything changed the remittances (the processor lock follows them).
    void remittancesChanged();

private:
    void setTitles();
    void followCurrent();
    void chooseRemittance(const QVariant& linkId);
    void chooseReturn(const QVariant& linkId);

    OrderOutsideProcessing& links_;
    fw::DataSetModel* remessa_ = nullptr;
    fw::DataSetModel* remessaItens_ = nullptr;
    fw::DataSetModel* retorno_ = nullptr;
    fw::DataSetModel* retornoItens_ = nullptr;
    RowFilter* remessaItensFilter_ = nullptr;
    RowFilter* retornoItensFilter_ = nullptr;
    bool linksEditable_ = false;
    bool costTypesEditable_ = false;
    bool following_ = false;
};

}  // namespace outside
