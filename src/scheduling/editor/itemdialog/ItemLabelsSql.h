#pragma once
// The statements of the item's label settings. Every value is a bound parameter.
#include <QString>
#include <QVariant>

#include "db/Params.h"

namespace db {
class Connection;
}

namespace itemdialog::labelsql {

// Languages a product's labels may be printed in: its further languages and its own.
QString idiomas();  // :SEQUENCIAL_PRODUTO
// The same list with the lookup's titles.
QString lookupIdioma();  // :SEQUENCIAL_PRODUTO
// Label layouts offered by the lookups; `activeOnly` leaves out the inactive ones.
QString lookupLayout(bool activeOnly);
// The box-end layout a sales order asks for the product.
QString layoutOrdemVenda();  // :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO
// One row per slaughter date of the order's raw materials, with how many dates differ.
QString datasAbate();  // :ID_TABELA_PCP
// The two-digit slaughter lot of the order's raw materials ("05"); no row without one.
QString loteAbate();  // :ID_TABELA_PCP
// The traceability code printed on the labels.
QString rastreabilidade();  // :CODIGO_EMPRESA, :SIF, :DATA_ABATE, :NUMERO_LOTE
// The parameters of rastreabilidade() for an item: its company, SIF and slaughter date, and
// the slaughter lot of its order's raw materials (read here; empty without one).
db::Params rastreabilidadeParams(db::Connection& connection, const QVariant& codigoEmpresa, const QVariant& sif,
                                 const QVariant& dataAbate, const QVariant& idTabelaPcp);
// The traceability code of an item, as the dialog computes it (for the item's own checks).
QVariant codigoRastreabilidade(db::Connection& connection, const QVariant& codigoEmpresa, const QVariant& sif,
                               const QVariant& dataAbate, const QVariant& idTabelaPcp);
// SIF of the order's first raw material.
QString sifMateriaPrima();  // :ID_TABELA_PCP

}  // namespace itemdialog::labelsql
