#pragma once
// "Programação de Produção": the scheduling screen the planners open every
// morning. This is its shell; the order list, tabs and planner are built on it.

#include <QMainWindow>

class TF_ProgramacaoOrdemProducao : public QMainWindow {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};
