/*
 * Takes customer items from the planner's ticks into a production order. chooseCustomerItems
 * reduces the ticks to distinct items of one family, that family filters the orders listed by
 * targetOrdersSql, and attachCustomerItems has the database plan the items into the order picked.
 * The functions share no state, so the caller carries the choice from one step to the next.
 */
#include "CustomerOrders.h"

#include "LockedOrder.h"
#include "OrderTransaction.h"
#include "Refusal.h"
#include "db/Connection.h"

namespace lifecycle {

CustomerItemChoice chooseCustomerItems(const QList<TickedCustomerItem>& ticked) {
    CustomerItemChoice choice;
    bool taken = false;
    for (const TickedCustomerItem& t : ticked) {
        // The flag, not the family's value, tells the first tick apart, since it has nothing to
        // compare with. Families 3, 3, 5 throw at the third tick.
        if (taken && t.family != choice.family)
            throw Refusal(CustomerOrderTexts::mixedFamilies(), Refusal::Kind::Error);
        choice.family = t.family;
        taken = true;
        // Items ticked as 7, 9, 7 come out as 7, 9.
        if (!choice.items.contains(t.item)) choice.items << t.item;
    }
    if (!taken) throw Refusal(CustomerOrderTexts::noneTicked(), Refusal::Kind::Error);
    return choice;
}

QString targetOrdersSql() {
    return QStringLiteral(
        "select tp.id_tabela_pcp as \"OP\", tp.data_programacao as \"Data Programação\",\n"
        "       tp.descricao as \"Descrição\"\n"
        "  from tavix_pcp.tabela_pcp tp\n"
        " where tp.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)\n"
        "   and tp.data_programacao >= date_trunc('day', localtimestamp)\n"
        "   and tp.id_familia = cast(:ID_FAMILIA as numeric)\n"
        "   and tp.situacao = 'A' and coalesce(tp.liberado, 0) = 0\n"
        "   and tp.data_encerramento is null and tp.data_fechamento is null");
}

void attachCustomerItems(db::Connection& conn, double order, const QList<double>& items) {
    OrderTransaction tx(conn);
    // The program re-checks the order under this lock; taking it here first bounds the wait
    // behind another planner's operation on the same order.
    lockOrder(conn, order);
    // An exception from one call leaves before the commit.
    for (double item : items)
        conn.exec(
            QStringLiteral("call pkg_tabela_pcp.gera_item_encomenda(cast(:OP as numeric), cast(:ITEM as numeric))"),
            {{QStringLiteral("OP"), order}, {QStringLiteral("ITEM"), item}});
    tx.commit();
}

QString CustomerOrderTexts::mixedFamilies() {
    return tr("Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes");
}

QString CustomerOrderTexts::noneTicked() { return tr("Selecione pelo menos um item para programar na OP."); }

}  // namespace lifecycle
