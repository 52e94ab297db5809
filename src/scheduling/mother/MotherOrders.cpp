#include "MotherOrders.h"

#include <QCoreApplication>

#include "MotherSql.h"
#include "db/Connection.h"
#include "lifecycle/LockedOrder.h"
#include "lifecycle/OrderTransaction.h"
#include "lifecycle/Refusal.h"

namespace mother {

namespace {
class MotherTexts {
    Q_DECLARE_TR_FUNCTIONS(mother::MotherTexts)
};
}  // namespace

void attach(db::Connection& conn, double motherId, double orderId) {
    lifecycle::OrderTransaction tx(conn);
    // Locked first like every operation on an order: a bounded wait behind another planner,
    // and an order deleted meanwhile refused as such rather than as one already attached.
    lifecycle::lockOrder(conn, orderId);
    const qint64 rows = conn.exec(
        sql::attach(), {{QStringLiteral("ID_TABELA_PCP_MAE"), motherId}, {QStringLiteral("ID_TABELA_PCP"), orderId}});
    if (rows != 1)
        throw lifecycle::Refusal(
            MotherTexts::tr("A Ordem de Produção %1 já pertence a uma OP Mãe.").arg(QString::number(orderId, 'f', 0)));
    tx.commit();
}

void detach(db::Connection& conn, double motherId, double orderId) {
    lifecycle::OrderTransaction tx(conn);
    lifecycle::lockOrder(conn, orderId);
    conn.exec(sql::detach(),
              {{QStringLiteral("ID_TABELA_PCP_MAE"), motherId}, {QStringLiteral("ID_TABELA_PCP"), orderId}});
    tx.commit();
}

}  // namespace mother
