#pragma once
// Statements of the order's items to produce: the list with its computed columns and
// the update statements of the cached item dataset.
#include <QString>

namespace items::sql {

// The items of one order (:ID_TABELA_PCP) on its line (:ID_LINHA_PRODUCAO); :TIPO_ORDEM 'G'
// (generic order) counts no production.
QString list();
QString insert();
QString modify();
QString remove();

}  // namespace items::sql
