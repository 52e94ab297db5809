/*
 * Releases an order for production and undoes that release, each as one transaction. Both lock the
 * order, judge its stored state, check the authoriser's right, write the flags, add a log row,
 * move the customer orders along and write the audit before committing. A failed check throws, and
 * the transaction's destructor then undoes whatever was written. The checks that run before a
 * transaction reuse the same functions without the lock, so their answer is provisional and the
 * operation repeats them.
 */
#include "Release.h"

#include "Audit.h"
#include "OrderTransaction.h"
#include "Refusal.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"

namespace lifecycle {

namespace {

// Fixed notation without decimals keeps large ids whole; the default format would show 1234567 as
// 1.23457e+06.
QString orderNumber(double id) { return QString::number(id, 'f', 0); }

// Q_PermissaoUsuario.
const QString kPermissaoUsuario = QStringLiteral(
    "select 1 from tavix_pcp.parametro_usuario_liberacao\n"
    " where usuario = :USUARIO and (tipo_permissao = :TIPO_PERMISSAO or tipo_permissao = 'A')");

// The items of the order whose sales order (the item's own, else the order's) goes to a
// destination that controls lots per order, in the items' order.
const QString kDestinos = QStringLiteral(
    "select i.tipo_unidade_medida, i.quantidade_produzir, d.qtde_maxima_kg_lote\n"
    "  from tavix_pcp.item_tabela_pcp i\n"
    "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "  join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)\n"
    "  join tavix_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate\n"
    " where i.id_tabela_pcp = :ID\n"
    "   and d.controle_lote_por_op = 1\n"
    " order by i.id_item_tabela_pcp");

// The same limits looked up from a sales order alone, so a quantity can be checked without reading
// any item of a production order.
const QString kDestino = QStringLiteral(
    "select d.qtde_maxima_kg_lote, d.id_destino_abate\n"
    "  from tavix_pec.destino_abate d\n"
    "  join tavix_ven.ordem_venda ov on ov.id_destino_abate = d.id_destino_abate\n"
    " where ov.id_ordem_venda = :ID_ORDEM_VENDA\n"
    "   and d.controle_lote_por_op = 1");

// One production entry with a reception is enough, however many others lack one.
const QString kRecepcao = QStringLiteral(
    "select 1 from tavix_pcp.ordem_producao where id_tabela_pcp = :ID and id_recepcao_produto is not null limit 1");

// ExigeDataAbate and ValidaDataAbateMaterial in one question.
const QString kDataAbate = QStringLiteral(
    "select 1\n"
    " where exists (select 1\n"
    "                 from tavix_pcp.item_tabela_pcp i\n"
    "                 join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
    "                 join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(i.id_ordem_venda, "
    "t.id_ordem_venda)\n"
    "                 join tavix_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate\n"
    "                where i.id_tabela_pcp = :ID\n"
    "                  and coalesce(da.data_abate, 0) = 1)\n"
    "   and exists (select 1 from tavix_pcp.ordem_producao o\n"
    "                where o.id_tabela_pcp = :ID\n"
    "                  and o.data_abate is null)");

// Q_ValidaOV_OP.
const QString kValidaOvOp = QStringLiteral(
    "select p.codigo_produto, coalesce(coalesce(i.id_ordem_venda, t.id_ordem_venda), 0) as id_ordem_venda,\n"
    "       l.descricao, l.produto_exportacao\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp\n"
    "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
    " where t.id_tabela_pcp = :ID\n"
    "   and l.produto_exportacao = 1\n"
    " order by i.id_item_tabela_pcp");

// The flags are written only from the state the step requires; the row count tells whether
// it still held.
const QString kLibera = QStringLiteral(
    "update tavix_pcp.tabela_pcp\n"
    "   set liberado = 1, data_liberado = localtimestamp(0), usuario_liberado = session_user\n"
    " where id_tabela_pcp = :ID and coalesce(liberado, 0) = 0\n"
    "   and situacao <> 'X' and data_fechamento is null\n"
    "returning data_liberado, usuario_liberado");

// Repeats the conditions refuseState() tests for an undo, so the update touches no row when one of
// them does not hold.
const QString kDesfaz = QStringLiteral(
    "update tavix_pcp.tabela_pcp\n"
    "   set liberado = 0, data_liberado = null, usuario_liberado = null\n"
    " where id_tabela_pcp = :ID and liberado = 1\n"
    "   and situacao <> 'C' and data_fechamento is null");

// The id comes from a sequence, which a rollback does not wind back, so gaps in the ids are
// normal.
const QString kLog = QStringLiteral(
    "insert into tavix_pcp.tabela_pcp_liberacao\n"
    "       (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)\n"
    "values (nextval('tavix_pcp.sq_tabela_pcp_liberacao'), :ID, localtimestamp(0), session_user, :ESTACAO, "
    ":LIBERADO)");

const QString kCertificado = QStringLiteral("call pkg_tabela_pcp.atualizar_certificado_recepcao(:ID)");

// The coalesce lets an order with no production state through: null not in (...) is null, and the
// row would be skipped. Orders already at 'PR' or 'FI' are left alone.
const QString kPedidosProducao = QStringLiteral(
    "update tavix_ven.pedido\n"
    "   set situacao_producao = 'PR'\n"
    " where sequencial_pedido in (select i.sequencial_pedido from tavix_pcp.item_tabela_pcp i\n"
    "                              where i.id_tabela_pcp = :ID and i.sequencial_pedido > 0)\n"
    "   and coalesce(situacao_producao, '-') not in ('PR', 'FI')");

// A customer order with production entries has started: it stays in production.
const QString kPedidosPlanejados = QStringLiteral(
    "update tavix_ven.pedido pe\n"
    "   set situacao_producao = 'PL'\n"
    " where pe.sequencial_pedido in (select i.sequencial_pedido from tavix_pcp.item_tabela_pcp i\n"
    "                                 where i.id_tabela_pcp = :ID and i.sequencial_pedido > 0)\n"
    "   and not exists (select 1 from tavix_pcp.lote_entrada le where le.sequencial_pedido = pe.sequencial_pedido)\n"
    "   and coalesce(pe.situacao_producao, '-') not in ('PL', 'FI')");

db::Params idParam(double id) { return {{QStringLiteral("ID"), id}}; }

// The closed test comes first and applies both ways, but stops a batch only on release. Ended
// orders are refused on undo only, cancelled ones on release only. An undo batch passes over
// closed and ended orders, yet stops at one that is not released.
void refuseState(const OrderState& s, bool undo) {
    if (!s.closed.isNull())
        throw Refusal(OrderTexts::notAllowedIn(OrderTexts::closedWord()), Refusal::Kind::Warning, !undo);
    if (undo && s.endedState())
        throw Refusal(OrderTexts::notAllowedIn(OrderTexts::endedWord()), Refusal::Kind::Warning, false);
    if (!undo && s.cancelled()) throw Refusal(OrderTexts::notAllowedIn(OrderTexts::cancelledWord()));
    if (!undo && s.released) throw Refusal(ReleaseTexts::alreadyReleased(s.id));
    if (undo && !s.released) throw Refusal(ReleaseTexts::notReleased(s.id));
}

void checkRight(db::Connection& conn, const QString& authoriser, ReleaseRight right) {
    if (!hasReleaseRight(conn, authoriser, right)) throw Refusal(missingRightText(right));
}

// The log gains a row for each release and each undo, with LIBERADO 1 or 0, so it keeps the
// history that the flags on the order overwrite.
void writeLog(db::Connection& conn, const ReleaseRequest& r, bool released) {
    const qint64 n = conn.exec(kLog, {{QStringLiteral("ID"), r.orderId},
                                      {QStringLiteral("ESTACAO"), r.workstation},
                                      {QStringLiteral("LIBERADO"), released ? 1 : 0}});
    if (n != 1) throw db::staleRowError();
}

// The flags and the log row carry session_user, the login of the connection. The person who
// authorised the step may be someone else and is recorded here; a blank name writes nothing.
void writeReleaseAudit(db::Connection& conn, const ReleaseRequest& r, bool released) {
    if (r.authoriser.trimmed().isEmpty()) return;
    const QString action = released ? QStringLiteral("LIBERAR OP") : QStringLiteral("DESFAZER LIBERACAO OP");
    const QString text = (released ? ReleaseTexts::tr("O.P. %1 liberada com autorização de %2")
                                   : ReleaseTexts::tr("Liberação da O.P. %1 desfeita com autorização de %2"))
                             .arg(orderNumber(r.orderId), r.authoriser.toUpper());
    writeAudit(conn, {r.form, action, text, r.authoriser});
}

}  // namespace

// A row of type 'A' satisfies either right, 'L' only the release and 'D' only the undo.
bool hasReleaseRight(db::Connection& conn, const QString& user, ReleaseRight right) {
    // Logins are upper case in the ERP, whatever the authoriser typed.
    const db::Result r =
        conn.query(kPermissaoUsuario, {{QStringLiteral("USUARIO"), user.trimmed().toUpper()},
                                       {QStringLiteral("TIPO_PERMISSAO"),
                                        right == ReleaseRight::Release ? QStringLiteral("L") : QStringLiteral("D")}});
    return r.rowCount() > 0;
}

QString missingRightText(ReleaseRight right) {
    return right == ReleaseRight::Release
               ? ReleaseTexts::tr("Usuário sem permissão para realizar a Liberação da Programação!")
               : ReleaseTexts::tr("Usuário sem permissão para Desabilitar a Programação!");
}

namespace {

// The unit is tested before the limit, so a destination without a maximum still demands type 'P'.
// With a maximum of 500, a quantity of 500 passes and 500.5 is refused.
void checkItemAgainst(const QString& unitType, const QVariant& quantity, const QVariant& maximum) {
    if (unitType != QLatin1String("P"))
        throw Refusal(ReleaseTexts::tr("Para esse Destino da Ordem de Venda, é necessário informar a quantidade a "
                                       "produzir por KG"),
                      Refusal::Kind::Error);
    // A destination without a largest lot sets no limit.
    if (!db::isNullValue(maximum) && quantity.toDouble() > maximum.toDouble())
        throw Refusal(ReleaseTexts::tr("Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do "
                                       "Destino da Ordem de Venda!"),
                      Refusal::Kind::Error);
}

}  // namespace

// Stops at the first item that fails, in item order. An order with no item bound for such a
// destination returns no rows and passes.
void checkDestinations(db::Connection& conn, double orderId) {
    const db::Result r = conn.query(kDestinos, idParam(orderId));
    for (int i = 0; i < r.rowCount(); ++i) checkItemAgainst(r.value(i, 0).toString(), r.value(i, 1), r.value(i, 2));
}

// Sales order 0 stands for none, so there is no destination to check. No row means that the
// destination does not control lots per order, and any quantity passes.
void checkDestination(db::Connection& conn, double salesOrder, const QString& unitType, double quantity) {
    if (salesOrder == 0) return;
    const db::Result r = conn.query(kDestino, {{QStringLiteral("ID_ORDEM_VENDA"), salesOrder}});
    if (r.rowCount() > 0) checkItemAgainst(unitType, quantity, r.value(0, 0));
}

void checkReception(db::Connection& conn, const OrderState& order) {
    if (!order.receptionRequired) return;
    // Here a missing row is the failure, the reverse of the slaughter date check below.
    if (db::isNullValue(conn.scalar(kRecepcao, idParam(order.id))))
        throw Refusal(
            ReleaseTexts::tr("Operação não Permitida! É Necessário informar o campo Ordem de Recebimento "
                             "para a Matéria-Prima!"));
}

// The query yields a row only when both halves hold: some item's destination asks for the
// slaughter date, and at least one production entry of the order has none. A row found is
// therefore the refusal.
void checkSlaughterDate(db::Connection& conn, double orderId) {
    if (!db::isNullValue(conn.scalar(kDataAbate, idParam(orderId))))
        throw Refusal(
            ReleaseTexts::tr("Operação não realizada! Data Abate não foi informada na Matéria Prima. Por "
                             "favor Verifique!"));
}

// The query brings only items of export lines and turns a missing sales order into 0. The item's
// own sales order counts first, then the order's, so one set on the order covers its items that
// have none.
void checkExportLine(db::Connection& conn, double orderId) {
    const db::Result r = conn.query(kValidaOvOp, idParam(orderId));
    for (int i = 0; i < r.rowCount(); ++i)
        if (r.value(i, 1).toDouble() == 0)
            throw Refusal(ReleaseTexts::tr("O Produto %1 pertence a uma linha de exportação, sendo obrigatório "
                                           "informar a Ordem de Venda para produção!")
                              .arg(r.value(i, 0).toString()));
}

// Leaves out the authoriser's right, the slaughter date and the export line, so an order that
// passes here can still be refused by release().
void checkBeforeRelease(db::Connection& conn, double orderId) {
    const OrderState s = readOrder(conn, orderId);
    refuseState(s, false);
    checkDestinations(conn, orderId);
    checkReception(conn, s);
}

void checkBeforeUndo(db::Connection& conn, double orderId) { refuseState(readOrder(conn, orderId), true); }

// The order is locked before any check, so its state cannot change between the tests and the
// update. Nothing is written until all the checks have passed.
ReleaseResult release(db::Connection& conn, const ReleaseRequest& request) {
    OrderTransaction tx(conn);
    const OrderState s = lockOrder(conn, request.orderId);
    refuseState(s, false);
    checkDestinations(conn, s.id);
    checkReception(conn, s);
    checkRight(conn, request.authoriser, ReleaseRight::Release);
    checkSlaughterDate(conn, s.id);
    checkExportLine(conn, s.id);

    // The update returns the time and user the database stored, so the caller can show them
    // without reading the order again.
    const db::Result flags = conn.query(kLibera, idParam(s.id));
    if (flags.rowCount() != 1) throw db::staleRowError();
    writeLog(conn, request, true);
    // Runs inside the transaction, so an error here takes back the flags and the log row too.
    conn.exec(kCertificado, idParam(s.id));
    // Customer orders follow only where the line's company produces to order; elsewhere their
    // state stays untouched.
    if (s.producesToOrder) conn.exec(kPedidosProducao, idParam(s.id));
    writeReleaseAudit(conn, request, true);
    // Everything above becomes final together. When the caller already held a transaction, it
    // still depends on that caller's commit.
    tx.commit();
    return {true, flags.value(0, 0).toDateTime(), flags.value(0, 1).toString()};
}

// Takes the same path as release() with fewer checks: destinations, reception and dates do not
// matter when a release is withdrawn.
ReleaseResult undoRelease(db::Connection& conn, const ReleaseRequest& request) {
    OrderTransaction tx(conn);
    const OrderState s = lockOrder(conn, request.orderId);
    refuseState(s, true);
    checkRight(conn, request.authoriser, ReleaseRight::Undo);

    // A count other than 1 means the order no longer matched the state just read, and the throw
    // leaves no log row behind.
    if (conn.exec(kDesfaz, idParam(s.id)) != 1) throw db::staleRowError();
    writeLog(conn, request, false);
    // Customer orders return to 'PL' unless production entries exist for them or they are already
    // at 'PL' or 'FI'.
    if (s.producesToOrder) conn.exec(kPedidosPlanejados, idParam(s.id));
    writeReleaseAudit(conn, request, false);
    tx.commit();
    return {};
}

QString ReleaseTexts::alreadyReleased(double orderId) {
    return tr("A Ordem de Produção %1 já está liberada (liberada por outra estação ou usuário). Atualize a tela.")
        .arg(orderNumber(orderId));
}

QString ReleaseTexts::notReleased(double orderId) {
    return tr("A Ordem de Produção %1 não está mais liberada (alterada por outra estação ou usuário). Atualize a "
              "tela.")
        .arg(orderNumber(orderId));
}

}  // namespace lifecycle
