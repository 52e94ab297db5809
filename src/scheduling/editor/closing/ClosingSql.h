#pragma once
// The statements of the editor's closing tab: what the order produced (typed by hand or
// weighed automatically), the raw material weighed into it, the family's output weight and
// yields, and the typed production of one manual item.
#include <QString>

namespace closing::sql {

QString manual();        // Q_FechamentoManual: manual items, then the family's yield rows
QString automatic();     // Q_FechamentoAutomatico
QString consumed();      // Q_MPConsumida
QString outputWeight();  // Q_PesadaSaidaDesossa
// The typed production of a manual item, written only while the order is neither ended nor closed.
QString modifyManual();
QString shifts();
QString endings();  // Q_Encerramento
QString history();  // Q_UltimoHistorico
// Check 1 before a typed production is kept: the order already weighed this product.
QString productWeighed();

}  // namespace closing::sql
