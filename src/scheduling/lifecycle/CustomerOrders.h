#pragma once
// Production to order: customer order items made to order are planned into a production
// order. The planner ticks items of one yield family and chooses an open, unreleased order of
// that family; every ticked item is then planned by the database in one transaction, so a
// failure on one item plans none of them and a retry never plans an item twice.

#include <QCoreApplication>
#include <QList>
#include <QVariant>

namespace db {
class Connection;
}

namespace lifecycle {

struct TickedCustomerItem {
    double item = 0;  // sequencial_item_pedido
    QVariant family;  // id_familia of the item's product
};

struct CustomerItemChoice {
    QList<double> items;  // each once, in the order ticked
    QVariant family;
};

// Throws Refusal (Kind::Error) when the items belong to different families or none is ticked.
CustomerItemChoice chooseCustomerItems(const QList<TickedCustomerItem>& ticked);

// The orders the items may go to: open (situacao 'A'), not released, not ended nor closed, of
// the line and family, programmed today or later. Columns "OP", "Data Programação",
// "Descrição"; parameters :ID_LINHA_PRODUCAO and :ID_FAMILIA.
QString targetOrdersSql();

// One transaction: pkg_tabela_pcp.gera_item_encomenda for every item, in order. A refusal of
// the database (db::Error) leaves nothing planned.
void attachCustomerItems(db::Connection& conn, double order, const QList<double>& items);

class CustomerOrderTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::CustomerOrderTexts)
public:
    static QString mixedFamilies();
    static QString noneTicked();
};

}  // namespace lifecycle
