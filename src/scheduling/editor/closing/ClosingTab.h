#pragma once
// The tab "Fe&chamento" of the order editor: the ending button, and on the page "Itens
// Produzidos" the items typed by hand with the family's yields (box "Manual") above the
// items weighed automatically (box "Automático"); on the page "Matéria-Prima Consumida" the
// raw material weighed into the order.
#include <QWidget>

class QGroupBox;
class QHBoxLayout;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTableView;

namespace fw {
class DataSetModel;
}

namespace closing {

class OrderClosingLists;

class ClosingTab : public QWidget {
    Q_OBJECT
public:
    explicit ClosingTab(OrderClosingLists& lists, QWidget* parent = nullptr);

    // Shows what the lists hold now and arranges the boxes: a list without rows gives its
    // place to the other one.
    void refresh();

    QPushButton* b_EncerrarFechamento = nullptr;
    // The row of the tab's buttons (the consumption button joins it).
    QHBoxLayout* buttons = nullptr;
    QTabWidget* pgcFechamento = nullptr;
    QWidget* tsItensProduzidos = nullptr;
    QWidget* tsMPConsumida = nullptr;
    QSplitter* Splitter1 = nullptr;
    QGroupBox* gbManual = nullptr;
    QGroupBox* gbAutomatico = nullptr;
    QTableView* cxTableViewFechamentoManual = nullptr;
    QTableView* cxGridFechamentoAutomatico = nullptr;
    QTableView* cxGridMPConsumida = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void setTitles();

    OrderClosingLists& lists_;
    fw::DataSetModel* manual_ = nullptr;
    fw::DataSetModel* automatic_ = nullptr;
    fw::DataSetModel* consumed_ = nullptr;
};

}  // namespace closing
