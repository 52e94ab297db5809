#pragma once
// The mixes of cuts an order programs (tavix_pcp.item_tabela_pcp_mix, the "Mix Corte" page)
// and how they are written. On a mix-of-cuts line the mixes are what the planner types: the
// order's items to produce and raw materials are computed from them by the database
// (pkg_tabela_pcp.atualizar_produtos_mix).
//
// A change of the mixes is one transaction: the mix rows are written, the items and raw
// materials regenerated once, and everything committed together; any failure rolls all of
// it back and leaves the mixes as they were read.

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>
#include <vector>

#include "db/DataSet.h"

namespace rawmaterials {
class OrderRawMaterials;
}

namespace rawmaterials::mix {

// What every programmed mix of the order shares after a confirmation.
struct MixHeader {
    QVariant idParametroLote;
    QVariant idProcedencia;
    QVariant dataAbate;  // Null: stored mixes keep their date, new ones get none
};

// One line of the mix dialog's grid.
struct MixQuantity {
    QVariant idMixCorte;
    double quantidadeProgramada = 0;
};

class OrderMixes {
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    // `raw` (the order's raw materials, with the order row) outlives this object.
    explicit OrderMixes(OrderRawMaterials& raw);
    OrderMixes(const OrderMixes&) = delete;
    OrderMixes& operator=(const OrderMixes&) = delete;

    // The editor's mix dataset (cached updates).
    db::DataSet Q_MixCorte;

    void open();
    void close();

    OrderRawMaterials& rawMaterials() const { return raw_; }
    QVariant orderValue(const QString& name) const;
    // The lot operation of the order: 'PR' production, 'RP' reprocessing, 'RC' otherwise.
    QString lotOperation() const;

    // Applies the dialog's grid: a mix at 0 or less leaves the order (when it had it), one
    // above 0 is stored with the header's lot, origin and (when given) slaughter date. Then
    // the items and raw materials are regenerated once; all in one transaction.
    void program(const MixHeader& header, const std::vector<MixQuantity>& rows);
    // "Exclui Mix Corte": the current mix leaves the order, in one transaction with the
    // regeneration. False when there is no current mix.
    bool deleteCurrent();

    // Told after the mixes changed what the order produces and takes (the editor reads its
    // raw materials and items again).
    std::function<void()> regenerated;

private:
    void onNewRecord();
    // Writes the cached changes and regenerates, committing once; rolls back and forgets
    // the changes on failure.
    void applyAndRegenerate();

    OrderRawMaterials& raw_;
};

}  // namespace rawmaterials::mix
