#pragma once
// "Detalhes do Consumo dos Insumos da Ordem de Produção": the requisitioned inputs of one
// ended order (or of one of its endings), where the real consumption, the storeroom and the
// cost object are typed, and the consumption is finalised or reopened.
//
// Everything is read from the ids handed over (vIdTabelaPCP, vIdTabelaPCPEncerramento),
// never from a row of the list. Each stored row is written at once by one keyed statement;
// finalising and reopening go through the core, which reads the rows again as stored.

#include <QDateTime>

#include "core/ConsumptionOrder.h"
#include "db/DataSet.h"
#include "framework/preview/TF_Single_Form5.h"

class QLabel;
class QToolButton;
class QTreeView;
namespace db {
class Connection;
}
namespace fw {
class DataSource;
class GroupingProxy;
}  // namespace fw

namespace consumption {
class InputsModel;
}

class TF_ConsumoInsumosOrdemProducaoDetalhe : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsumoInsumosOrdemProducaoDetalhe(db::Connection& conn, QWidget* parent = nullptr);
    ~TF_ConsumoInsumosOrdemProducaoDetalhe() override;

    // The order and the ending handed over (0: none).
    double vIdTabelaPCP = 0;
    double vIdTabelaPCPEncerramento = 0;

    // The show step: reads the order from the ids, opens the inputs, lays the grid out.
    // Throws lifecycle::Refusal when the order cannot be worked on here.
    void load();
    // "&Fechar" finalises, "&Reabrir" reopens.
    void b_finalizarClick();
    // The lookups of the current row (the cell buttons and F3).
    void ChooseStoreroom();
    void ChooseCostObject();
    // Typed values: the refusal's text, or empty when the value is accepted.
    QString validateStoreroom(const QVariant& value) const;
    QString validateCostObject(const QVariant& value) const;

    bool finalised() const { return order_.isFinalised(); }
    const consumption::ConsumptionOrder& order() const { return order_; }
    // Sums over every listed row, as the footer shows them.
    double totalTheoretical() const;
    double totalReal() const;

    db::DataSet Q_Insumos;

    QToolButton* b_finalizar = nullptr;
    QLabel* lblLinhaProducao = nullptr;
    QLabel* lblOrdemProducao = nullptr;
    QLabel* lblDataProgramacao = nullptr;
    QLabel* lblDataEncerramento = nullptr;
    QLabel* lblDescricaoElaboracao = nullptr;
    QLabel* lblProcesso = nullptr;
    QLabel* lblDescricao = nullptr;
    QTreeView* grdInsumos = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void setTitles();
    void showState();
    void Q_InsumosBeforePost();
    void Q_InsumosAfterPost();
    // The current record of the grid (a group row: none).
    bool onRecord() const;
    void storePending();

    db::Connection& conn_;
    consumption::ConsumptionOrder order_;
    fw::DataSource* source_ = nullptr;
    consumption::InputsModel* model_ = nullptr;
    fw::GroupingProxy* proxy_ = nullptr;
};

// The window the module shows while one runs (none otherwise).
extern TF_ConsumoInsumosOrdemProducaoDetalhe* F_ConsumoInsumosOrdemProducaoDetalhe;
