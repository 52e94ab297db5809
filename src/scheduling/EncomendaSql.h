#pragma once
// The statements of the production-to-order page of the scheduling screen. Each takes
// :CODIGO_EMPRESA (the selected line's company); the detail takes :SEQUENCIAL_PEDIDO.

#include <QString>

namespace scheduling::sql {

// Items made to order of open customer orders ('PL'/'PR') with a quantity left to plan.
QString customerItemsToPlan();
// Customer orders in production per product, with the progress of each and of the product.
QString customerOrdersInProduction();
// Customer orders in production, one row each, ticked for the release for shipping.
QString customerOrdersToShip();
// The production items serving one customer order.
QString customerOrderProduction();

}  // namespace scheduling::sql
