#pragma once
// TFilter5 ("Filter5"): the small OK/Cancel dialog base. Both buttons first complete the
// focused field's edit (its exit check runs; an abort there keeps the dialog open), then
// close with OK or Cancel. A derived dialog puts its controls into ClientArea; one that
// validates in its own button handler calls the inherited one last.

#include <QDialog>

class QToolButton;

class TFilter5 : public QDialog {
    Q_OBJECT
public:
    explicit TFilter5(QWidget* parent = nullptr);

    virtual void SpeedButton2Click();  // OK
    virtual void SpeedButton1Click();  // Cancela

    QWidget* ToolBar1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QWidget* ClientArea = nullptr;

protected:
    void changeEvent(QEvent* event) override;
    virtual void retranslateUi();
};
