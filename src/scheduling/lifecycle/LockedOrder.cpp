/*
 * Reads one order's state through a single query, with or without a row lock, and words the
 * refusals that operations on orders share. Both entry points go through the same reader, so a
 * check made before the transaction and the one repeated under the lock judge the same columns.
 * The locking path needs an open transaction, because the lock and its wait limit last only as
 * long as that transaction.
 */
#include "LockedOrder.h"

#include "Refusal.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"

namespace lifecycle {

namespace {

// read() takes these columns by position, so a change of order here must be repeated there. The
// left joins keep an order whose line or parameters are absent, with both settings read as 0.
const QString kOrderState = QStringLiteral(
    "select t.situacao, coalesce(t.liberado, 0) as liberado, t.data_encerramento, t.data_fechamento,\n"
    "       t.data_finalizacao_consumo, t.codigo_empresa, t.id_linha_producao,\n"
    "       coalesce(l.obriga_ordem_recebimento_op, 0) as obriga_ordem_recebimento_op,\n"
    "       coalesce(p.utiliza_producao_encomenda, 0) as utiliza_producao_encomenda\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join tavix_pcp.parametros p on p.codigo_empresa = l.codigo_empresa\n"
    " where t.id_tabela_pcp = :ID");

// How long an operation waits for another planner's operation on the same order (which may
// itself be waiting on the external ERP, bounded by the HTTP timeouts) before it gives up
// with a message instead of freezing the window. Local to the operation's transaction.
const QString kLockWait = QStringLiteral("select set_config('lock_timeout', '4s', true)");
constexpr const char* kLockNotAvailable = "55P03";

// The lock names t alone because PostgreSQL rejects a row lock on the nullable side of an outer
// join. The wait limit is set first and stays in force for later statements of the transaction.
db::Result query(db::Connection& conn, double orderId, bool lock) {
    if (!lock) return conn.query(kOrderState, {{QStringLiteral("ID"), orderId}});
    conn.exec(kLockWait);
    try {
        return conn.query(kOrderState + QStringLiteral("\n   for no key update of t"),
                          {{QStringLiteral("ID"), orderId}});
    } catch (const db::Error& e) {
        // Only the expired wait becomes a refusal, and one that lets a batch go on with the next
        // order; other database errors pass through unchanged.
        if (e.sqlstate() == kLockNotAvailable) throw Refusal(OrderTexts::busy(orderId), Refusal::Kind::Warning, false);
        throw;
    }
}

OrderState read(db::Connection& conn, double orderId, bool lock) {
    const db::Result r = query(conn, orderId, lock);
    if (r.rowCount() == 0) throw Refusal(OrderTexts::gone(orderId));
    OrderState s;
    s.id = orderId;
    s.situacao = r.value(0, 0).toString();
    s.released = r.value(0, 1).toInt() == 1;
    s.ended = r.value(0, 2).toDateTime();
    s.closed = r.value(0, 3).toDateTime();
    s.consumptionFinalised = r.value(0, 4).toDateTime();
    s.company = r.value(0, 5).toDouble();
    s.line = r.value(0, 6).toDouble();
    s.receptionRequired = r.value(0, 7).toInt() == 1;
    s.producesToOrder = r.value(0, 8).toInt() == 1;
    return s;
}

}  // namespace

OrderState lockOrder(db::Connection& conn, double orderId) { return read(conn, orderId, true); }
OrderState readOrder(db::Connection& conn, double orderId) { return read(conn, orderId, false); }

QString OrderTexts::notAllowedIn(const QString& stateWord) {
    return tr("Atenção! Operação não permitida a Ordem de Produção está ") + stateWord;
}

QString OrderTexts::gone(double orderId) {
    return tr("A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.")
        .arg(QString::number(orderId, 'f', 0));
}

QString OrderTexts::busy(double orderId) {
    return tr("A Ordem de Produção %1 está sendo alterada por outro usuário neste momento. Tente novamente.")
        .arg(QString::number(orderId, 'f', 0));
}

}  // namespace lifecycle
