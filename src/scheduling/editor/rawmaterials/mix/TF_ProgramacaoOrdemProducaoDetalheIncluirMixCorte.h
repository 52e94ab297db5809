#pragma once
// "Itens da Ordem de Produção - Mix Corte": the order's mixes of cuts in one grid, every mix
// of the company with the quantity the order programs of it (0 for those it does not use),
// and above it the production lot, origin and slaughter date all programmed mixes share.
//
// The dialog's own datasets are read only; "&OK" hands the grid to the order's mixes, which
// write it and regenerate the order's items and raw materials in one transaction. A failure
// writes nothing: the dialog closes and the error is shown. "&Cancela" writes nothing.
// A new instance for each use.

#include "db/DataSet.h"
#include "framework/forms/TFilter5.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;
namespace fw {
class DataSource;
}
namespace rawmaterials::mix {
class OrderMixes;
}

class TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte : public TFilter5 {
    Q_OBJECT
public:
    // `mixes` outlives the dialog (the editor owns it).
    explicit TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte(rawmaterials::mix::OrderMixes& mixes,
                                                               QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte() override;

    void FormShow();
    void edtLoteExit();
    void DBEdit2Exit();
    void b_loteClick();
    void b_procedenciaClick();
    void SpeedButton2Click() override;

    // The header (one row) and the grid.
    db::DataSet Q_MixCorte;
    db::DataSet Q_MixCorteItens;
    fw::DataSource* Ds_MixCorte = nullptr;
    fw::DataSource* Ds_MixCorteItens = nullptr;

    QLineEdit* edtLote = nullptr;
    QToolButton* b_lote = nullptr;
    QLabel* DBText1 = nullptr;
    QLineEdit* DBEdit2 = nullptr;
    QToolButton* b_procedencia = nullptr;
    QLabel* DBText2 = nullptr;
    QDateEdit* AdrockDBDateTimeEdit4 = nullptr;
    QTableView* cxGridMixCorte = nullptr;
    QToolButton* btnProcesso = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslateUi() override;

private:
    QVariant header(const char* name) const;
    void setHeader(const char* name, const QVariant& v);

    rawmaterials::mix::OrderMixes& mixes_;
    QLabel* lblLote_ = nullptr;
    QLabel* lblProcedencia_ = nullptr;
    QLabel* lblDataAbate_ = nullptr;
    QWidget* groupMix_ = nullptr;
    bool shown_ = false;
};
