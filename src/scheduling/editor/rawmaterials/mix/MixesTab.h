#pragma once
// The page "Mix Corte " of the order editor on mix-of-cuts lines: the mixes the order
// programs, with the commands to program them (the mix dialog) and to take the current one
// out. What the commands do is the editor's; the page shows the mixes and asks.
#include <QWidget>

class QTableView;
class QToolButton;

namespace rawmaterials::mix {

class OrderMixes;

class MixesTab : public QWidget {
    Q_OBJECT
public:
    // `mixes` outlives the page (the editor owns both).
    MixesTab(OrderMixes& mixes, QWidget* parent = nullptr);

    QTableView* cxGridMixCorte = nullptr;
    QToolButton* SpeedButton4 = nullptr;  // "Inclui Mix Corte"
    QToolButton* SpeedButton6 = nullptr;  // "Exclui Mix Corte"

signals:
    void addRequested();
    void deleteRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

}  // namespace rawmaterials::mix
