/*
 * Moves a production order between running and ended and keeps its dated ending records, using the
 * SQL constants below. Apart from settleSamples, the writing functions open a transaction, read
 * the order under its lock into an EndingInfo, pass that to the refusal helpers and write once
 * these return. endOrder and reactivateOrder are opposites, and deleteEnding shares the reactivate
 * helper when the record is the final one of an ended order. The two checkBefore functions run the
 * same state refusals without the lock, so their answer can go stale and is worked out again
 * inside the transaction.
 */
#include "Ending.h"

#include "Audit.h"
#include "OrderTransaction.h"
#include "ReclassificationBalance.h"
#include "Refusal.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"

namespace lifecycle {

namespace {

// Ids travel as doubles. The 'f' format with no decimals keeps 1234567 readable in messages, where
// the default format of QString::number would give 1.23457e+06.
QString number(double id) { return QString::number(id, 'f', 0); }
db::Params idParam(double id) { return {{QStringLiteral("ID"), id}}; }

// The aggregate returns one row even when the session user has no employee record, and coalesce
// turns that into 0, meaning no right. With several records for one user, a single 1 is enough.
const QString kDireito = QStringLiteral(
    "select coalesce(max(encerrar_ordem_producao), 0) from tavix_rh.funcionario where username = session_user");

// The greatest day of the order's production: its production entries and the deboning
// weighings of its raw materials.
const QString kInfo = QStringLiteral(
    "select t.data_programacao, l.valida_data_encerramento_op, coalesce(l.data_producao_igual_program, 0),\n"
    "       coalesce(l.permite_fechar_op_elaboracao, 0), t.operacao, coalesce(l.reabertura_producao, 0),\n"
    "       (select max(x.dia) from (\n"
    "            select date_trunc('day', le.data_producao) as dia from tavix_pcp.lote_entrada le\n"
    "             where le.id_tabela_pcp = t.id_tabela_pcp and coalesce(le.cancelado, 0) = 0\n"
    "               and le.especie_movimento = 'PRD'\n"
    "            union all\n"
    "            select date_trunc('day', pd.data_movimento) from tavix_pec.pesagem_desossa pd\n"
    "              join tavix_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao\n"
    "             where o.id_tabela_pcp = t.id_tabela_pcp) x) as ultima_producao,\n"
    "       e.id_tabela_pcp_encerramento, e.data_encerramento, e.data_fechamento, e.tipo_encerramento\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join lateral (select * from tavix_pcp.tabela_pcp_encerramento e\n"
    "                      where e.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by e.id_tabela_pcp_encerramento desc limit 1) e on true\n"
    " where t.id_tabela_pcp = :ID");

// The conditions repeat in SQL what the checks have already refused, so the update touches one row
// or none. endOrder counts the rows and treats none as a stale order.
const QString kEncerra = QStringLiteral(
    "update tavix_pcp.tabela_pcp\n"
    "   set data_encerramento = :DATA, situacao = 'C', ativa_entrada = 0, ativa_saida = 0\n"
    " where id_tabela_pcp = :ID and situacao not in ('C', 'W', 'X')\n"
    "   and data_fechamento is null and data_finalizacao_consumo is null");

// Matches only an order still in 'C' that is neither closed nor finalised in consumption.
// reactivate relies on the row count to notice that the order is no longer in that state.
const QString kReativa = QStringLiteral(
    "update tavix_pcp.tabela_pcp\n"
    "   set data_encerramento = null, situacao = 'A'\n"
    " where id_tabela_pcp = :ID and situacao = 'C'\n"
    "   and data_fechamento is null and data_finalizacao_consumo is null");

// Concluded items stay concluded on reactivation.
const QString kItens = QStringLiteral(
    "update /*PRG# 7173*/ tavix_pcp.item_tabela_pcp set situacao = :SITUACAO\n"
    " where id_tabela_pcp = :ID and situacao <> 'C'");

// The ending closes the running period with state 'P' (the order reads "Desativada" from
// it); tipo 'F' remembers that production ran until then, so the hours still count it.
const QString kFechaPeriodo = QStringLiteral(
    "update /*PRG# 7173*/ tavix_pcp.historico_horas_tabela_pcp h\n"
    "   set data_fim = greatest(date_trunc('second', localtimestamp), h.data_inicio), usuario_fim = session_user,\n"
    "       tipo = case when h.situacao in ('A', 'E', 'S') then 'F' else h.tipo end, situacao = 'P'\n"
    " where h.id_tabela_pcp = :ID and h.data_fim is null and h.usuario_fim is null");

// Finds the state of the most recent period in 'E' or 'S', with the higher id deciding between
// equal start times. Periods in other states, including the 'P' written by an ending, are passed
// over.
const QString kUltimoHistorico = QStringLiteral(
    "select situacao from tavix_pcp.historico_horas_tabela_pcp\n"
    " where id_tabela_pcp = :ID and situacao in ('E', 'S')\n"
    " order by data_inicio desc, id_historico_horas_tabela_pcp desc limit 1");

const QString kAtivaDesativa =
    QStringLiteral("call /*PRG# 7994*/ pkg_historico_horas_tabela_pcp.ativa_desativa(:ID, null, :SITUACAO)");

const QString kConsumido =
    QStringLiteral("call /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consumido(cast(:ID as numeric), 1)");
// Takes the ending record's id as well, so the record has to be inserted before this is called.
const QString kConsumidoParcial = QStringLiteral(
    "call /*PRG# 7994*/ pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(cast(:ID as numeric), 1, "
    "cast(:ENCERRAMENTO as numeric))");

const QString kRendimento = QStringLiteral(
    "insert into tavix_pcp.tabela_pcp_rendimento (id_tabela_pcp_rendimento, sequencial_produto, id_tabela_pcp,\n"
    "                                             quantidade, peso)\n"
    "values (nextval('tavix_pcp.sq_tabela_pcp_rendimento'), :PRODUTO, :ID, :QUANTIDADE, :PESO)");
// Removes the yields of the whole order, not those of one ending, because the rows carry no ending
// id.
const QString kApagaRendimentos =
    QStringLiteral("delete from tavix_pcp.tabela_pcp_rendimento where id_tabela_pcp = :ID");

// The id comes back through the returning clause, which is why insertEnding runs this as a query
// and not with exec.
const QString kNovoEncerramento = QStringLiteral(
    "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, data_encerramento,\n"
    "                                               usuario_encerramento, tipo_encerramento)\n"
    "values (nextval('tavix_pcp.sq_tabela_pcp_encerramento'), :ID, :DATA, session_user, :TIPO)\n"
    "returning id_tabela_pcp_encerramento");
// Takes every weighing of the order that no ending holds yet, whatever its day. Weighings held by
// an earlier ending stay with it, so each one belongs to at most one record.
const QString kPrendePesagens = QStringLiteral(
    "update tavix_pec.pesagem_desossa pd set id_tabela_pcp_encerramento = :ENCERRAMENTO\n"
    "  from tavix_pcp.ordem_producao o\n"
    " where o.id_ordem_producao = pd.id_ordem_producao and o.id_tabela_pcp = :ID\n"
    "   and pd.id_tabela_pcp_encerramento is null");

// Q_ValidaEncerramento: an ending between the first day of this month and the last day of
// the new date's month.
const QString kEncerramentoNoMes = QStringLiteral(
    "select 1 from tavix_pcp.tabela_pcp_encerramento\n"
    " where id_tabela_pcp = :ID\n"
    "   and data_encerramento >= date_trunc('month', localtimestamp)\n"
    "   and data_encerramento < date_trunc('month', cast(:DATA as timestamp)) + interval '1 month'\n"
    " limit 1");
// One row of any kind is enough here. Cancelled entries and other movement kinds count too, unlike
// in the last production day read by kInfo.
const QString kTemProducao = QStringLiteral("select 1 from tavix_pcp.lote_entrada where id_tabela_pcp = :ID limit 1");
// Weighings are cut to their day before comparing. With an ending on 31 March, one made on 31
// March at 22:00 passes and one made on 1 April is found.
const QString kPesagemPosterior = QStringLiteral(
    "select 1 from tavix_pec.pesagem_desossa pd\n"
    "  join tavix_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao\n"
    " where o.id_tabela_pcp = :ID and date_trunc('day', pd.data_movimento) > cast(:DATA as timestamp)\n"
    " limit 1");

// Both ids are in the condition, so an ending id that belongs to another order finds nothing.
// deleteEnding reads these columns by position.
const QString kEncerramento = QStringLiteral(
    "select id_tabela_pcp_encerramento, tipo_encerramento, data_encerramento, data_fechamento,\n"
    "       data_finalizacao_consumo\n"
    "  from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = :ID and id_tabela_pcp_encerramento = :ENC");
// For a date of 31 March, a cost closing on 31 March or later is found, while one of 28 February
// is not.
const QString kCustoFechadoPeriodo = QStringLiteral(
    "select 1 from tavix_cst.industrial\n"
    " where id_unidade = :EMPRESA and data_fechamento >= :DATA limit 1");
// Only inputs with origem 'A' are deleted. Those with origem 'M' are kept by the next statement,
// which merely clears their link.
const QString kApagaInsumosEncerramento = QStringLiteral(
    "delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp_encerramento = :ENC and origem = 'A'");
const QString kSoltaInsumosEncerramento = QStringLiteral(
    "update tavix_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = null\n"
    " where id_tabela_pcp_encerramento = :ENC and origem = 'M'");
const QString kSoltaPesagens = QStringLiteral(
    "update tavix_pec.pesagem_desossa set id_tabela_pcp_encerramento = null where id_tabela_pcp_encerramento = :ENC");
const QString kApagaEncerramento = QStringLiteral(
    "delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp_encerramento = :ENC and id_tabela_pcp = :ID");

// The inner joins decide which labels take part: the product must use pre-weighing, the
// destination must use lot collection, and the label must have a separation lot. The sales order
// comes from the order's first item with the same product that has one, otherwise from the order
// itself. settleSamples reads the columns by position, so a new column belongs at the end.
const QString kAmostras = QStringLiteral(
    "select p.id_pre_etiqueta, l.id_lote_separacao, d.descricao, coalesce(p.sequencia_etiqueta, 0),\n"
    "       coalesce(p.ultima_etiqueta_lote, 0), coalesce(p.peso_liquido, 0), p.amostra,\n"
    "       p.data_coleta_amostra is not null, coalesce(d.coleta_primeira_caixa_lote, 0),\n"
    "       coalesce(d.coleta_ultima_caixa_lote, 0), coalesce(d.coleta_aleatoria_caixa_lote, 0),\n"
    "       coalesce(d.qtde_caixa_coleta_lote, 0), coalesce(l.peso_limite_lote, 0)\n"
    "  from tavix_pcp.pre_etiqueta p\n"
    "  join tavix_ven.produto pr on pr.sequencial_produto = p.sequencial_produto and pr.utiliza_pre_pesagem = 1\n"
    "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = p.id_tabela_pcp\n"
    "  join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(\n"
    "           (select i.id_ordem_venda from tavix_pcp.item_tabela_pcp i\n"
    "             where i.id_tabela_pcp = t.id_tabela_pcp and i.sequencial_produto = p.sequencial_produto\n"
    "               and i.id_ordem_venda is not null\n"
    "             order by i.id_item_tabela_pcp limit 1), t.id_ordem_venda)\n"
    "  join tavix_pec.destino_abate d on d.id_destino_abate = ov.id_destino_abate and d.utiliza_coleta_lote = 1\n"
    "  join tavix_pcp.lote_separacao l on l.id_lote_separacao = p.id_lote_separacao\n"
    " where p.id_tabela_pcp = :ID\n"
    " order by l.id_lote_separacao, p.sequencia_etiqueta");
const QString kNovaAmostra = QStringLiteral(
    "update tavix_pcp.pre_etiqueta\n"
    "   set amostra = 'S', amostra_automatica = 1, data_separacao_amostra = localtimestamp(0),\n"
    "       user_separacao_amostra = session_user, amostra_setada_enc_op = 1\n"
    " where id_pre_etiqueta = :ETIQUETA");
const QString kUltimaEtiqueta =
    QStringLiteral("update tavix_pcp.pre_etiqueta set ultima_etiqueta_lote = 1 where id_pre_etiqueta = :ETIQUETA");
// The last condition stops 'A' from overwriting a lot already in 'I'. Such a lot leaves 'I'
// through this statement only when 'F' is written, while 'I' and 'F' are written over any state.
const QString kLote = QStringLiteral(
    "update tavix_pcp.lote_separacao set situacao = :SITUACAO\n"
    " where id_lote_separacao = :LOTE and (:SITUACAO <> 'A' or situacao <> 'I')");

// The time of day is dropped, and null becomes an invalid QDate that callers can test with
// isValid().
QDate dateOf(const QVariant& v) { return db::isNullValue(v) ? QDate() : v.toDateTime().date(); }

// Gathers all that the checks need in one place. Writers pass lock as true inside their
// transaction, so the lock is taken before the second query runs and both reads describe the order
// while it is held. The value positions follow the select list of kInfo and must change together
// with it.
EndingInfo readInfo(db::Connection& conn, double orderId, bool lock) {
    EndingInfo info;
    info.state = lock ? lockOrder(conn, orderId) : readOrder(conn, orderId);
    const db::Result r = conn.query(kInfo, idParam(orderId));
    if (r.rowCount() == 0) throw Refusal(OrderTexts::gone(orderId));
    info.programming = dateOf(r.value(0, 0));
    info.line.rule = r.value(0, 1).toString();
    info.line.productionIsProgramming = r.value(0, 2).toInt() == 1;
    info.endsInParts = r.value(0, 3).toInt() == 1;
    info.operacao = r.value(0, 4).toString();
    info.reopenDays = r.value(0, 5).toInt();
    info.lastProduction = dateOf(r.value(0, 6));
    // The lateral join yields nulls when the order has no ending record. latestEnding then stays
    // 0, which the rest of the code reads as "none".
    if (!db::isNullValue(r.value(0, 7))) {
        info.latestEnding = r.value(0, 7).toDouble();
        info.latestEndingDate = dateOf(r.value(0, 8));
        info.latestEndingClosed = !db::isNullValue(r.value(0, 9));
        info.latestEndingKind = r.value(0, 10).toString();
    }
    return info;
}

// Refusals shared by ending and reactivation. Their order decides which message the planner sees:
// the user's right comes first, so someone without it learns nothing about the order's state, and
// an order both finalised and closed is reported as finalised.
void refuseCommon(db::Connection& conn, const OrderState& s) {
    if (!hasEndingRight(conn)) throw Refusal(EndingOpTexts::noRight());
    if (s.situacao == QLatin1String("W")) throw Refusal(EndingOpTexts::awaitingApproval(s.id));
    if (!s.consumptionFinalised.isNull()) throw Refusal(EndingOpTexts::consumptionFinalised());
    if (!s.closed.isNull()) throw Refusal(EndingOpTexts::closed(s.id), Refusal::Kind::Warning, false);
    if (s.cancelled()) throw Refusal(OrderTexts::notAllowedIn(OrderTexts::cancelledWord()));
}

void refuseEnding(db::Connection& conn, const OrderState& s) {
    refuseCommon(conn, s);
    // Tested before the release, so an order that has ended is reported as ended whatever its
    // released flag says.
    if (s.endedState()) throw Refusal(EndingOpTexts::alreadyEnded(s.id), Refusal::Kind::Warning, false);
    if (!s.released) throw Refusal(EndingOpTexts::notReleased(s.id), Refusal::Kind::Warning, false);
}

void refuseReactivation(db::Connection& conn, const EndingInfo& info, const QDate& today) {
    refuseCommon(conn, info.state);
    if (!info.state.endedState()) throw Refusal(EndingOpTexts::notEnded(info.state.id), Refusal::Kind::Warning, false);
    const QDate ended = info.state.ended.date();
    // The last permitted day is included. With reopenDays at 3, an order ended on the 10th can be
    // reactivated up to the 13th and is refused on the 14th. With 0 only the day of the ending
    // itself passes, and an order without an ending date skips the window.
    if (ended.isValid() && ended.daysTo(today) > info.reopenDays)
        throw Refusal(EndingOpTexts::reactivationWindow(info.reopenDays), Refusal::Kind::Error);
}


// The checks of appending an ending record, in their order.
void refuseNewEnding(db::Connection& conn, const EndingInfo& info, const QDate& date, bool workInProgress) {
    // An ending on the same day as the latest one is accepted; only an earlier date is refused.
    if (info.latestEnding != 0 && info.latestEndingDate > date)
        throw Refusal(
            EndingOpTexts::tr("Atenção! A Data do encerramento não pode ser menor que a último "
                              "encerramento parcial!"));
    if (!info.state.closed.isNull()) throw Refusal(EndingOpTexts::closed(info.state.id));
    // Endings form a chain in which each record must be closed before the next is added, so at
    // most the latest one is open. dropEnding and reactivate depend on this when they deal with
    // the latest record alone.
    if (info.latestEnding != 0 && !info.latestEndingClosed)
        throw Refusal(EndingOpTexts::tr("Operação não permitida! O encerramento anterior não esta fechado."));
    // The final ending made by endOrder stops here. The month-end, release and production checks
    // below concern partial endings.
    if (!workInProgress) return;
    if (!isMonthEnd(date))
        throw Refusal(
            EndingOpTexts::tr("Atenção! Somente é permitido informar o último dia do mês, para "
                              "encerramento em Elaboração!"));
    if (!info.state.released) throw Refusal(EndingOpTexts::notReleased(info.state.id));
    // The same parameters serve both queries. For a date of 31 March entered on 15 March,
    // kEncerramentoNoMes looks for endings from 1 March up to, but not including, 1 April.
    const db::Params p{{QStringLiteral("ID"), info.state.id}, {QStringLiteral("DATA"), date.startOfDay()}};
    if (conn.query(kEncerramentoNoMes, p).rowCount() > 0)
        throw Refusal(EndingOpTexts::tr("Atenção! Encerramento já informado para esse mês!"));
    if (conn.query(kTemProducao, idParam(info.state.id)).rowCount() > 0)
        throw Refusal(EndingOpTexts::tr("Atenção! Esta O.P. já possui produção!"));
    if (conn.query(kPesagemPosterior, p).rowCount() > 0)
        throw Refusal(
            EndingOpTexts::tr("Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação "
                              "superior à Data de Encerramento!"));
}

// Writes the record and ties the free weighings to it, returning the new id for the consumption
// calculation. The insert comes first because the weighings need that id.
double insertEnding(db::Connection& conn, double orderId, const QDate& date, const QString& kind) {
    const db::Result r = conn.query(
        kNovoEncerramento,
        {{QStringLiteral("ID"), orderId}, {QStringLiteral("DATA"), date.startOfDay()}, {QStringLiteral("TIPO"), kind}});
    const double id = r.value(0, 0).toDouble();
    conn.exec(kPrendePesagens, {{QStringLiteral("ID"), orderId}, {QStringLiteral("ENCERRAMENTO"), id}});
    return id;
}

void audit(db::Connection& conn, const QString& form, const QString& what, double orderId) {
    writeAudit(conn, {form,
                      QStringLiteral("UPDATE"),
                      QStringLiteral("(%1) - Ordem de Produção: %2").arg(what, number(orderId)),
                      {}});
}

// An ending record goes: the inputs generated for it with it, typed inputs and weighings are
// let go for the next one.
void dropEnding(db::Connection& conn, double orderId, double endingId) {
    // Inputs and weighings are dealt with while the record still exists, so none of these rows is
    // left pointing at a deleted ending. A row with origem 'A' has to go before the next ending,
    // or the inputs generated for the old one would remain beside the new ones.
    conn.exec(kApagaInsumosEncerramento, {{QStringLiteral("ENC"), endingId}});
    conn.exec(kSoltaInsumosEncerramento, {{QStringLiteral("ENC"), endingId}});
    conn.exec(kSoltaPesagens, {{QStringLiteral("ENC"), endingId}});
    // Exactly one record must go. If it has already disappeared or belongs to another order, the
    // exception undoes the three statements above with the transaction.
    if (conn.exec(kApagaEncerramento, {{QStringLiteral("ENC"), endingId}, {QStringLiteral("ID"), orderId}}) != 1)
        throw db::staleRowError();
}

// The writes of a reactivation, inside the caller's transaction. The open final ending record
// was written by the ending and goes with it: left behind, it
// would offer the reactivated order to consumption and closing, and refuse its next ending.
void reactivate(db::Connection& conn, const EndingInfo& info, const QString& form) {
    const double id = info.state.id;
    const QVariant last = conn.scalar(kUltimoHistorico, idParam(id));
    // An order that never had a period in 'E' or 'S' has no state to resume, so the procedure is
    // not called and its history stays as it is.
    if (!db::isNullValue(last))
        conn.exec(kAtivaDesativa, {{QStringLiteral("ID"), id}, {QStringLiteral("SITUACAO"), last.toString()}});
    // The yields were recorded by the ending, and the next ending inserts its own. Left in place,
    // they would be there twice.
    conn.exec(kApagaRendimentos, idParam(id));
    if (conn.exec(kReativa, idParam(id)) != 1) throw db::staleRowError();
    conn.exec(kItens, {{QStringLiteral("ID"), id}, {QStringLiteral("SITUACAO"), QStringLiteral("A")}});
    // A closed record, or one of kind 'E', stays: it stands for a part of the production that
    // remains ended although the order runs again.
    if (info.latestEnding != 0 && info.latestEndingKind == QLatin1String("F") && !info.latestEndingClosed)
        dropEnding(conn, id, info.latestEnding);
    audit(conn, form, QStringLiteral("Reativação"), id);
}

}  // namespace

QDate serverToday(db::Connection& conn) { return conn.scalar(QStringLiteral("select current_date")).toDate(); }

EndingInfo readEndingInfo(db::Connection& conn, double orderId) { return readInfo(conn, orderId, false); }

// A user whose record holds any value other than 1 is treated as having no right.
bool hasEndingRight(db::Connection& conn) { return conn.scalar(kDireito).toInt() == 1; }

// The ending date, the reclassification balance and the chain of partial endings are not looked at
// here, since they depend on the request. endOrder tests them.
void checkBeforeEnding(db::Connection& conn, double orderId) { refuseEnding(conn, readOrder(conn, orderId)); }

void checkBeforeReactivation(db::Connection& conn, double orderId) {
    refuseReactivation(conn, readInfo(conn, orderId, false), serverToday(conn));
}

// Reads the order's labels, lets settleSampleLabels decide, then stores the decision. Since the
// query returns labels by lot and then by sequence, the rule sees the boxes of one lot together
// and in order.
void settleSamples(db::Connection& conn, double orderId) {
    OrderTransaction tx(conn);
    const db::Result r = conn.query(kAmostras, idParam(orderId));
    QList<SampleLabel> labels;
    QList<double> ids;
    for (int i = 0; i < r.rowCount(); ++i) {
        SampleLabel l;
        // ids runs parallel to labels: position i in both is the same label. No row may be skipped
        // in this loop, or the indexes returned by the settlement would mark the wrong labels.
        ids << r.value(i, 0).toDouble();
        l.lot = r.value(i, 1).toDouble();
        l.destination = r.value(i, 2).toString();
        l.sequence = r.value(i, 3).toInt();
        l.lastOfLot = r.value(i, 4).toInt();
        l.netWeight = r.value(i, 5).toDouble();
        l.sample = r.value(i, 6).toString() == QLatin1String("S");
        l.collected = r.value(i, 7).toBool();
        l.collectFirst = r.value(i, 8).toInt() == 1;
        l.collectLast = r.value(i, 9).toInt() == 1;
        l.collectRandom = r.value(i, 10).toInt() == 1;
        l.randomBoxes = r.value(i, 11).toDouble();
        l.lotLimit = r.value(i, 12).toDouble();
        labels << l;
    }
    const SampleSettlement s = settleSampleLabels(labels);
    for (int i : s.newSamples) conn.exec(kNovaAmostra, {{QStringLiteral("ETIQUETA"), ids[i]}});
    for (int i : s.markLast) conn.exec(kUltimaEtiqueta, {{QStringLiteral("ETIQUETA"), ids[i]}});
    for (double lot : s.lots) {
        // A lot with samples outstanding gets 'I'. The others get 'F' only if the whole settlement
        // is complete, otherwise 'A'. If lots 10 and 11 are settled and only 10 is pending, 10
        // becomes 'I' and 11 becomes 'A', unless kLote finds 11 already in 'I'.
        const QString state = s.pendingLots.contains(lot) ? QStringLiteral("I")
                              : s.complete()              ? QStringLiteral("F")
                                                          : QStringLiteral("A");
        conn.exec(kLote, {{QStringLiteral("LOTE"), lot}, {QStringLiteral("SITUACAO"), state}});
    }
    tx.commit();
    // Thrown after the commit on purpose of order: the samples just marked must stay marked, so
    // that they can be collected before the planner tries again.
    if (!s.complete()) throw Refusal(EndingOpTexts::pendingSamples(), Refusal::Kind::Error);
}

// Ends the order in one transaction. Everything that can be refused by a rule comes before the
// first write, and the consumption is calculated after the order, items and period have been
// updated.
void endOrder(db::Connection& conn, const EndingRequest& request) {
    OrderTransaction tx(conn);
    const EndingInfo info = readInfo(conn, request.orderId, true);
    refuseEnding(conn, info.state);
    // The date is judged against figures read under the lock, so production entered while the
    // dialog was open can make a proposed date fail here.
    if (const auto refusal = endingDateRefusal(info.line.rule, request.date, info.referenceDay()))
        throw Refusal(*refusal, Refusal::Kind::Error);
    if (request.reclassificationBalance && info.operacao == QLatin1String("C"))
        checkReclassificationBalance(conn, request.orderId);
    const double id = info.state.id;
    double ending = 0;
    if (info.endsInParts) {
        // Passing false limits the check to the chain of endings: no later one, and none still
        // open.
        refuseNewEnding(conn, info, request.date, false);
        ending = insertEnding(conn, id, request.date, QStringLiteral("F"));
    }
    // Any count other than 1 means the order no longer satisfies kEncerra, and the ending record
    // inserted above is undone as well.
    if (conn.exec(kEncerra, {{QStringLiteral("ID"), id}, {QStringLiteral("DATA"), request.date.startOfDay()}}) != 1)
        throw db::staleRowError();
    conn.exec(kItens, {{QStringLiteral("ID"), id}, {QStringLiteral("SITUACAO"), QStringLiteral("C")}});
    // The end time is never earlier than the period's start, even if that lies ahead of the
    // server's clock. The tipo is chosen from the state before this update, as SQL evaluates the
    // right-hand sides on the old row. An order without a running period updates nothing, which is
    // accepted.
    conn.exec(kFechaPeriodo, idParam(id));
    // An order with operacao 'C' gets the whole-order calculation even on a line that ends in
    // parts, though its final ending record has been inserted all the same.
    if (info.endsInParts && info.operacao != QLatin1String("C")) {
        conn.exec(kConsumidoParcial, {{QStringLiteral("ID"), id}, {QStringLiteral("ENCERRAMENTO"), ending}});
    } else {
        conn.exec(kConsumido, idParam(id));
    }
    // An empty list, the default of the request, records no yields.
    for (const Yield& y : request.yields)
        conn.exec(kRendimento, {{QStringLiteral("ID"), id},
                                {QStringLiteral("PRODUTO"), y.product},
                                {QStringLiteral("QUANTIDADE"), y.pieces},
                                {QStringLiteral("PESO"), y.weight}});
    audit(conn, request.form, QStringLiteral("Encerramento"), id);
    tx.commit();
}

void reactivateOrder(db::Connection& conn, const ReactivationRequest& request) {
    OrderTransaction tx(conn);
    const EndingInfo info = readInfo(conn, request.orderId, true);
    // The window is measured again with the server's day, so a question left open past midnight
    // can end in a refusal.
    refuseReactivation(conn, info, serverToday(conn));
    reactivate(conn, info, request.form);
    tx.commit();
}

void appendPartialEnding(db::Connection& conn, double orderId, const QDate& date) {
    OrderTransaction tx(conn);
    const EndingInfo info = readInfo(conn, orderId, true);
    // Passing true adds the month-end, release and production checks to those on the chain of
    // endings.
    refuseNewEnding(conn, info, date, true);
    // Only the record and the links of its weighings are written. The order keeps its state, its
    // items and its running period, so production goes on.
    insertEnding(conn, orderId, date, QStringLiteral("E"));
    tx.commit();
}

void deleteEnding(db::Connection& conn, double orderId, double endingId, const QString& form) {
    OrderTransaction tx(conn);
    const EndingInfo info = readInfo(conn, orderId, true);
    const db::Result e =
        conn.query(kEncerramento, {{QStringLiteral("ID"), orderId}, {QStringLiteral("ENC"), endingId}});
    if (e.rowCount() == 0) throw Refusal(OrderTexts::gone(orderId));
    // The latest ending is the one with the greatest id. Once this passes, endingId is that
    // record, and the latestEnding fields of info describe it.
    if (endingId < info.latestEnding) throw Refusal(EndingOpTexts::tr("Atenção! Já possui um encerramento posterior!"));
    if (info.latestEndingClosed)
        throw Refusal(EndingOpTexts::tr("Atenção! Esta O.P. já possui um fechamento parcial!"));
    if (!db::isNullValue(e.value(0, 4)))
        throw Refusal(EndingOpTexts::tr("Atenção! Já foi finalizado os Consumos de Insumos!"));
    // The cost check starts from the record's closing date if it has one, otherwise from its
    // ending date.
    const QVariant since = db::isNullValue(e.value(0, 3)) ? e.value(0, 2) : e.value(0, 3);
    if (conn.query(kCustoFechadoPeriodo,
                   {{QStringLiteral("EMPRESA"), info.state.company}, {QStringLiteral("DATA"), since}})
            .rowCount() > 0)
        throw Refusal(EndingOpTexts::tr("Atenção! O custo já foi fechado para este período!"));
    if (!info.state.consumptionFinalised.isNull())
        throw Refusal(EndingOpTexts::tr("Atenção! Já foi fechado os Consumos de Insumos!"));
    const QString kind = e.value(0, 1).toString();
    // Applies to partial endings only. A final ending normally has production behind it, and its
    // removal is governed by the reactivation rules below.
    if (kind == QLatin1String("E") && conn.query(kTemProducao, idParam(orderId)).rowCount() > 0)
        throw Refusal(EndingOpTexts::tr("Atenção! Esta O.P. já possui produção!"));
    // A final ending goes only with the order's reactivation, which takes the record with it;
    // a refused one keeps the record.
    if (kind == QLatin1String("F") && info.state.endedState()) {
        refuseReactivation(conn, info, serverToday(conn));
        // The record goes too, because the conditions inside reactivate hold here: it is the
        // latest, its kind is 'F' and it is not closed.
        reactivate(conn, info, form);
    } else {
        // Partial endings come here, and so does a final record whose order is not in an ended
        // state. The order itself is left unchanged and no audit row is written.
        dropEnding(conn, orderId, endingId);
    }
    tx.commit();
}

QString EndingOpTexts::noRight() {
    return tr(
        "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o "
        "Cadastro do Funcionário.");
}

QString EndingOpTexts::awaitingApproval(double orderId) {
    // The two sentences are translated separately and joined by a carriage return. The first is
    // the same source text as in consumptionFinalised.
    return tr("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + QLatin1Char('\r') +
           tr("O.P %1 aguardando aprovação!").arg(number(orderId));
}

QString EndingOpTexts::consumptionFinalised() {
    return tr("Não é possivel Encerrar/Reativar esta Ordem de Produção!") + QLatin1Char('\r') +
           tr("É Necessário Reabrir a Digitação dos Consumos!");
}

QString EndingOpTexts::alreadyEnded(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << ja está encerrada. Por favor, verifique!")
        .arg(number(orderId));
}

QString EndingOpTexts::closed(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(number(orderId));
}

QString EndingOpTexts::notReleased(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 não está Liberada.").arg(number(orderId));
}

QString EndingOpTexts::notEnded(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << não está encerrada.").arg(number(orderId));
}

// The number shown is the line's own setting, the same value that refuseReactivation compares
// with.
QString EndingOpTexts::reactivationWindow(int days) {
    return tr("Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de "
              "%1 dias! Verifique no cadastro de Linha de Produção!")
        .arg(days);
}

QString EndingOpTexts::pendingSamples() {
    return tr(
        "ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de "
        "Separação");
}

}  // namespace lifecycle
