#pragma once
// Statements of an order's raw materials: the list with its descriptive columns, the
// update statements of the cached raw-material dataset and the slaughter scale.
#include <QString>

namespace rawmaterials::sql {

// The raw materials (:SOBRA 0) or leftovers (:SOBRA 1) of one order (:ID_TABELA_PCP) on its
// line (:ID_LINHA_PRODUCAO), in stage order.
QString list();
QString insert();
QString modify();
QString remove();

// The slaughter lots of a day (:DATA) bought by the company (:CODIGO_EMPRESA) with a species
// the family (:ID_FAMILIA) takes as raw material, with their forecast start.
QString slaughterScale();

}  // namespace rawmaterials::sql
