#pragma once
// "Consumo Insumos da Ordem de Produção": the ended orders of the user's lines that control
// inputs, by line, ending period and finalisation state. The module does not show it: it
// makes it for one call of ExibeConsumoDentroOP, which opens the detail on the order handed
// over, and frees it.

#include <QDateTime>
#include <functional>

#include "db/DataSet.h"
#include "framework/preview/TF_Single_Form5.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QTableView;
class QToolButton;
class TF_ConsumoInsumosOrdemProducaoDetalhe;
namespace db {
class Connection;
}
namespace fw {
class DataSource;
}

class TF_ConsumoInsumosOrdemProducao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ConsumoInsumosOrdemProducao(db::Connection& conn, QWidget* parent = nullptr);
    ~TF_ConsumoInsumosOrdemProducao() override;

    // Lists the period, opens the detail on the order (and ending) handed over and lists
    // again when it closes. An order the list does not show is refused with the reason;
    // the detail never opens on another row.
    void ExibeConsumoDentroOP(double vIdTabelaPCP, double vIdLinhaProducao, double vIdTabelaPCPEncerramento,
                              const QDateTime& vDataInicio, const QDateTime& vDataFinal);
    // The refresh ("Executar"): false when a filter was refused.
    bool B_ExecutarClick();
    // The detail on the current row.
    void B_DetalhesClick();

    // How the detail is shown once loaded (modally by default; tests drive it here).
    std::function<void(TF_ConsumoInsumosOrdemProducaoDetalhe&)> showDetail;

    db::DataSet Q_Linha;
    db::DataSet Q_OrdemProducao;

    QComboBox* cmbLinha = nullptr;
    QDateEdit* edtPeriodoIni = nullptr;
    QDateEdit* edtPeriodoFin = nullptr;
    QCheckBox* cbxPendente = nullptr;
    QCheckBox* cbxFinalizado = nullptr;
    QToolButton* B_Executar = nullptr;
    QToolButton* B_Detalhes = nullptr;
    QTableView* grid = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildUi();
    void fillLines();
    void openDetail(double orderId, double endingId);

    db::Connection& conn_;
    fw::DataSource* source_ = nullptr;
};

// The list of the call that runs (none otherwise).
extern TF_ConsumoInsumosOrdemProducao* F_ConsumoInsumosOrdemProducao;
