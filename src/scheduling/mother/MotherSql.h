#pragma once
// The statements of mother orders: the mother record and its update statements, the orders
// attached to it, the lookup of the orders that may join it, and the pages that sum its
// orders' raw materials, leftovers, items and inputs.

#include <QString>

namespace mother::sql {

QString mother();  // :ID_TABELA_PCP_MAE
QString insert();
QString modify();
// Detaches the mother's orders and deletes it, by the deleted row's own key, in one statement.
QString remove();

QString relatedOrders();  // :ID_TABELA_PCP_MAE
// The orders that may join the mother: its day (:DATA_PROGRAMACAO, compared by day), family,
// company and line, and no mother yet. Every value bound.
QString attachableOrders();
// Attaches one order (:ID_TABELA_PCP) to :ID_TABELA_PCP_MAE only while it has no mother.
QString attach();
// Detaches one order (:ID_TABELA_PCP) from :ID_TABELA_PCP_MAE.
QString detach();

QString rawMaterials();  // :ID_TABELA_PCP_MAE, :SOBRA
QString items();         // :ID_TABELA_PCP_MAE, :TIPO_ORDEM
QString inputs();        // :ID_TABELA_PCP_MAE

QString familyLookup();  // :TIPO_PROCESSO
QString family();        // :CODIGO_FAMILIA, :TIPO_PROCESSO

}  // namespace mother::sql
