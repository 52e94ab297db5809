#pragma once
// The group "Matéria-Prima" of the raw-material page: the order's manual weighings (OP, lot,
// product, piece number, weight) with the add and delete commands. What the commands do is
// the editor's; the group only shows the weighings and asks.
#include <QGroupBox>

class QTableView;
class QToolButton;
class QAction;

namespace rawmaterials::manual {

class OrderManualWeighings;

class ManualWeighingsGroup : public QGroupBox {
    Q_OBJECT
public:
    // `weighings` outlives the group (the editor owns both).
    ManualWeighingsGroup(OrderManualWeighings& weighings, QWidget* parent = nullptr);

    QTableView* cxGridMateriaPrimaManual = nullptr;
    QToolButton* btnAdicionaMateriaPrimaManual = nullptr;
    QToolButton* btnExcluiMateriaPrimaManual = nullptr;
    QAction* Adiciona = nullptr;
    QAction* Exclui = nullptr;

signals:
    void addRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

}  // namespace rawmaterials::manual
