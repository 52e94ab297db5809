/*
 * Decides whether an order's consumption can be opened and passes the request on to the installed
 * screens. The check reads the order as stored in one query, throws at the first condition that
 * fails, and otherwise fills the call from that same row. The call then goes to a function held in
 * one process-wide slot, so installing has to come before opening.
 */
#include "ConsumptionEntry.h"

#include "Finalisation.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "lifecycle/Refusal.h"

namespace consumption {

namespace {

// Ids travel as doubles; the default format would print 1234567 as 1.23457e+06 in the messages.
QString number(double id) { return QString::number(id, 'f', 0); }

// Columns are read by position, so their order matters. The lateral join keeps the row of an order
// without endings, with columns 4 and 5 null.
const QString kEstado = QStringLiteral(
    "select t.data_encerramento, t.data_fechamento, t.id_linha_producao,\n"
    "       coalesce(l.permite_fechar_op_elaboracao, 0),\n"
    "       e.id_tabela_pcp_encerramento, e.data_encerramento\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join lateral (select x.id_tabela_pcp_encerramento, x.data_encerramento\n"
    "                       from tavix_pcp.tabela_pcp_encerramento x\n"
    "                      where x.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by x.id_tabela_pcp_encerramento desc limit 1) e on true\n"
    " where t.id_tabela_pcp = :ID");

ConsumptionScreens& screens() {
    static ConsumptionScreens s;
    return s;
}

}  // namespace

ConsumptionCall consumptionEntry(db::Connection& conn, double orderId) {
    const db::Result r = conn.query(kEstado, {{QStringLiteral("ID"), orderId}});
    if (r.rowCount() == 0) throw lifecycle::Refusal(EntryTexts::notEnded(orderId), lifecycle::Refusal::Kind::Error);
    const bool inParts = db::toNumber(r.value(0, 3)) == 1;
    // A line that ends in parts passes with a null order date, because its evidence is the ending
    // in column 4.
    if (!inParts && db::isNullValue(r.value(0, 0)))
        throw lifecycle::Refusal(EntryTexts::notEnded(orderId), lifecycle::Refusal::Kind::Error);
    if (!db::isNullValue(r.value(0, 1))) throw FinalisationRefusal(EntryTexts::closed(orderId), true);
    ConsumptionCall call;
    call.orderId = orderId;
    call.line = db::toNumber(r.value(0, 2));
    if (inParts) {
        if (db::isNullValue(r.value(0, 4))) throw FinalisationRefusal(EntryTexts::noEnding(orderId), true);
        call.endingId = db::toNumber(r.value(0, 4));
        call.to = r.value(0, 5).toDateTime();
    } else {
        call.to = r.value(0, 0).toDateTime();
    }
    // Both ends of the period are the same ending instant.
    call.from = call.to;
    return call;
}

void installConsumptionScreens(ConsumptionScreens s) { screens() = std::move(s); }

void openConsumptionScreens(QWidget* parent, const ConsumptionCall& call) {
    if (screens()) screens()(parent, call);
}

QString EntryTexts::oneAtATime() {
    return tr("Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!");
}

QString EntryTexts::notEnded(double orderId) {
    return tr("Atenção! A Ordem de Produção >> %1 << ainda não foi Encerrada!").arg(number(orderId));
}

QString EntryTexts::closed(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(number(orderId));
}

QString EntryTexts::noEnding(double orderId) {
    return tr("Atenção! A Ordem de Produção >> %1 << ainda nao foi encerrada.").arg(number(orderId));
}

}  // namespace consumption
