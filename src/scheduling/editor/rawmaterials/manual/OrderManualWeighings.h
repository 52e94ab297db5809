#pragma once
// The manual weighings of an order's raw materials (the "Matéria-Prima" group of the
// raw-material page): tavix_pec.pesagem_desossa rows with forma_entrada 'M' whose raw
// material belongs to the order, and the rules of storing one.
//
// A new weighing gets its keys and defaults when it is appended; the check before it is
// stored finds the order's raw material of the typed product, refuses a product that is
// none, a lot the user may not weigh into and a weighing past the raw material's pieces.
// The piece number the window shows is a preview: the insert statement takes the raw
// material's highest number plus one while the raw material is locked (the check locks it
// inside the save's transaction), so a floor terminal weighing at the same time never gets
// the same number. A stored weighing only lets its weight change.

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/DataSet.h"

namespace rawmaterials {
class OrderRawMaterials;
}

namespace rawmaterials::manual {

// The order's raw material of a product (leftovers apart).
struct RawMaterialOfProduct {
    bool found = false;
    QVariant idOrdemProducao;
    QVariant sequencialProduto;
    QVariant data;
    double quantidade = 0;
};

class OrderManualWeighings {
    // The planners read these texts in the order editor; translators find them there too.
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    // `raw` (the order's raw materials, with the order row) outlives this object.
    explicit OrderManualWeighings(OrderRawMaterials& raw);
    OrderManualWeighings(const OrderManualWeighings&) = delete;
    OrderManualWeighings& operator=(const OrderManualWeighings&) = delete;

    db::DataSet Q_MateriaPrimaManual;

    void open();
    void close();

    OrderRawMaterials& rawMaterials() const { return raw_; }
    QVariant orderValue(const QString& name) const;

    RawMaterialOfProduct rawMaterialOf(const QString& productCode) const;
    // Q_NumeroPesagem: the highest piece number among every weighing of a raw material,
    // whatever its entry form (0 when none).
    int highestPieceNumber(const QVariant& idOrdemProducao) const;
    // The login the weighings are stored for.
    QString currentUser() const;
    // The configuration switch: lots must belong to the order's family.
    bool lotsByFamily() const;

    // Told after a new weighing got its defaults (the window fills what it carries over).
    std::function<void()> afterInsert;

private:
    void onNewRecord();
    void beforePost();
    [[noreturn]] void refuseError(const QString& text) const;

    OrderRawMaterials& raw_;
};

}  // namespace rawmaterials::manual
