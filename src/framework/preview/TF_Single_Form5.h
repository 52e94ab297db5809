#pragma once
// The plain window of the framework: a white toolbar with an exit button and
// the client area below it. Simple lists (the accounting inconsistencies)
// derive from it.

#include <QDialog>

class QMenu;
class QAction;
class QPushButton;
class QHBoxLayout;
class QVBoxLayout;

class TF_Single_Form5 : public QDialog {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    QWidget* toolbar() const { return toolbar_; }
    // Derived forms add their toolbar buttons here (left of B_Sair) ...
    QHBoxLayout* toolbarLayout() const { return toolbarLayout_; }
    // ... and their controls here.
    QVBoxLayout* clientLayout() const { return clientLayout_; }

    QPushButton* B_Sair = nullptr;
    QMenu* PopupMenu3 = nullptr;
    QAction* Sair1 = nullptr;

    virtual void FormCreate();
    virtual void FormShow();
    virtual void FormDestroy();
    void B_SairClick();
    void Sair1Click();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Enter moves on like Tab; true when it was taken.
    bool FormKeyPress(QObject* target, QKeyEvent* event);

private:
    QWidget* toolbar_ = nullptr;
    QHBoxLayout* toolbarLayout_ = nullptr;
    QVBoxLayout* clientLayout_ = nullptr;
};
