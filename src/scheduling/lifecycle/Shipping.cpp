/*
 * Moves a customer order out of production and concludes its items in one transaction. The order
 * row is locked while its state is read, so a second caller waits and then finds the state already
 * changed.
 */
#include "Shipping.h"

#include "OrderTransaction.h"
#include "Refusal.h"
#include "db/Connection.h"
#include "db/Error.h"

namespace lifecycle {

void releaseForShipping(db::Connection& conn, double customerOrder) {
    const db::Params p{{QStringLiteral("P"), customerOrder}};
    OrderTransaction tx(conn);
    const QVariant state = conn.scalar(
        QStringLiteral("select situacao_producao from tavix_ven.pedido where sequencial_pedido = :P for no key update"),
        p);
    if (state.toString() != QLatin1String("PR")) throw Refusal(ShippingTexts::notInProduction(customerOrder));
    // The state is tested again in the update, and a count other than one row stops the step
    // before the items are touched.
    if (conn.exec(QStringLiteral("UPDATE tavix_ven.pedido SET situacao_producao = 'FI'\n"
                                 " WHERE sequencial_pedido = :P and situacao_producao = 'PR'"),
                  p) != 1)
        throw db::staleRowError();
    conn.exec(QStringLiteral("UPDATE tavix_pcp.item_tabela_pcp SET situacao = 'C' WHERE sequencial_pedido = :P"), p);
    tx.commit();
}

QString ShippingTexts::notInProduction(double customerOrder) {
    return tr("O Pedido %1 não está mais em produção (liberado ou alterado por outro usuário). Atualize a tela.")
        .arg(QString::number(customerOrder, 'f', 0));
}

}  // namespace lifecycle
