/*
 * Takes an order from ended to closed and back, with the checks, stored procedures and external
 * posts that go with it. readContext gathers the order, its line's settings and its latest ending
 * into a Context, refuse either throws on that snapshot or lets it pass, and closeOrReopen runs
 * both under the order's lock before it changes anything. Refusals travel as exceptions, so a step
 * that throws never reaches its commit. withErp may run closeOrReopen twice, because the ERP is
 * told only after the first commit and its refusal can then be answered only by a second
 * transaction.
 */
#include "Closing.h"

#include "Audit.h"
#include "OrderTransaction.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"

namespace lifecycle {

namespace {

QString number(double id) { return QString::number(id, 'f', 0); }
db::Params idParam(double id) { return {{QStringLiteral("ID"), id}}; }

// The lateral join picks the ending with the highest id, and the left joins keep the order's row
// when it has no line or no ending. readContext reads the columns by position, so a change to this
// list must be matched there.
const QString kEstado = QStringLiteral(
    "select coalesce(l.permite_fechar_op_elaboracao, 0), coalesce(l.reabertura_producao, 0),\n"
    "       coalesce(l.pre_etiqueta_id_tabela_pcp, 0), l.tipo_processo, t.operacao, t.data_programacao,\n"
    "       e.id_tabela_pcp_encerramento, e.tipo_encerramento, e.data_encerramento, e.data_fechamento,\n"
    "       current_date\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
    "  left join lateral (select * from tavix_pcp.tabela_pcp_encerramento e\n"
    "                      where e.id_tabela_pcp = t.id_tabela_pcp\n"
    "                      order by e.id_tabela_pcp_encerramento desc limit 1) e on true\n"
    " where t.id_tabela_pcp = :ID");

// Among the cost periods that cover today, the one that began last wins; a null data_final leaves
// a period open-ended.
const QString kCriterio = QStringLiteral(
    "select criterio_data_op from tavix_cst.base_custo\n"
    " where (id_unidade = :EMPRESA or id_unidade_abate = :EMPRESA)\n"
    "   and data_inicial <= current_date and current_date <= coalesce(data_final, current_date)\n"
    " order by data_inicial desc limit 1");

// A day counts as closed when either table has a row for it with both the closing date and the
// closing user filled. DIA must be midnight, because it is compared with a truncated date.
const QString kCustoFechado = QStringLiteral(
    "select 1 where exists (select 1 from tavix_cst.industrial\n"
    "                        where id_unidade = :EMPRESA and date_trunc('day', data) = :DIA\n"
    "                          and data_fechamento is not null and usuario_fechamento is not null)\n"
    "            or exists (select 1 from tavix_cst.abate\n"
    "                        where id_unidade = :EMPRESA and date_trunc('day', data) = :DIA\n"
    "                          and data_fechamento is not null and usuario_fechamento is not null)");

const QString kFechar = QStringLiteral(
    "call /*PRG# 7994*/ pkg_tabela_pcp.fechar_ordem_producao(cast(:ID as numeric), cast(:ENCERRAMENTO as numeric))");
const QString kReabrir = QStringLiteral(
    "call /*PRG# 7994*/ pkg_tabela_pcp.reabrir_ordem_producao(cast(:ID as numeric), cast(:ENCERRAMENTO as numeric))");

// The closing stamp of what the close concerned: the ending, or the order.
const QString kCarimbo = QStringLiteral(
    "select coalesce((select e.data_fechamento from tavix_pcp.tabela_pcp_encerramento e\n"
    "                  where e.id_tabela_pcp_encerramento = :ENCERRAMENTO),\n"
    "                (select t.data_fechamento from tavix_pcp.tabela_pcp t\n"
    "                  where t.id_tabela_pcp = :ID and cast(:ENCERRAMENTO as numeric) = 0))");

const QString kPesagens = QStringLiteral(
    "select count(*) from tavix_pec.pesagem_desossa pd\n"
    "  join tavix_pcp.ordem_producao o on o.id_ordem_producao = pd.id_ordem_producao\n"
    "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = o.id_tabela_pcp\n"
    "  join tavix_ven.produto p on p.sequencial_produto = pd.sequencial_produto\n"
    " where o.id_tabela_pcp = :ID");

// Must run before kPreEtiquetas, whose not exists would keep a pre-label that one of these rows
// still refers to.
const QString kProducaoAutomatica =
    QStringLiteral("delete from tavix_pcp.producao_automatica where id_lote_entrada is null and id_tabela_pcp = :ID");
const QString kPreEtiquetas = QStringLiteral(
    "delete from tavix_pcp.pre_etiqueta pre\n"
    " where pre.id_tabela_pcp = :ID\n"
    "   and not exists (select 1 from tavix_pcp.producao_automatica pro where pro.id_pre_etiqueta = "
    "pre.id_pre_etiqueta)");

struct Context {
    ClosingState state;
    int reopenDays = 0;
    bool preLabels = false;
    QString processKind;
    QString operacao;
    QDate programming;
    QDate today;
};

// Null becomes an invalid QDate, for which refuse() skips the cost day check.
QDate dateOf(const QVariant& v) { return db::isNullValue(v) ? QDate() : v.toDateTime().date(); }

// With lock set, the order is locked before kEstado runs, so the ending and the line's settings
// are read while the transaction already holds the order.
Context readContext(db::Connection& conn, double orderId, bool lock) {
    Context c;
    c.state.order = lock ? lockOrder(conn, orderId) : readOrder(conn, orderId);
    const db::Result r = conn.query(kEstado, idParam(orderId));
    if (r.rowCount() == 0) throw Refusal(OrderTexts::gone(orderId));
    c.state.endsInParts = r.value(0, 0).toInt() == 1;
    c.reopenDays = r.value(0, 1).toInt();
    c.preLabels = r.value(0, 2).toInt() == 1;
    c.processKind = r.value(0, 3).toString();
    c.operacao = r.value(0, 4).toString();
    c.programming = dateOf(r.value(0, 5));
    // Without an ending the defaults stay, so latestEnding is 0 and hasEnding() is false.
    if (!db::isNullValue(r.value(0, 6))) {
        c.state.latestEnding = r.value(0, 6).toDouble();
        c.state.latestEndingKind = r.value(0, 7).toString();
        c.state.latestEndingDate = dateOf(r.value(0, 8));
        c.state.latestEndingClosed = !db::isNullValue(r.value(0, 9));
        c.state.latestEndingClosedAt = r.value(0, 9).toDateTime();
    }
    c.today = r.value(0, 10).toDate();
    return c;
}

// Throws the first objection it finds, so the order of the checks decides which text the user
// sees. Returning normally means the step may go on.
void refuse(db::Connection& conn, const Context& c, bool close) {
    const ClosingState& s = c.state;
    // Reopening window: days since the closing of what the step concerns.
    const QDateTime closedAt = s.endsInParts ? s.latestEndingClosedAt : s.order.closed;
    // The window is tested in both directions, ahead of the already-closed check. With reopenDays
    // 3, a closing on the 10th passes on the 13th (3 > 3 is false) and is refused on the 14th;
    // with 0 only the same day passes.
    if (s.closed() && closedAt.isValid() && closedAt.date().daysTo(c.today) > c.reopenDays)
        throw Refusal(ClosingTexts::reopenWindow(c.reopenDays), Refusal::Kind::Error);
    // The final false, here and in the two refusals below, lets a batch pass over this order and
    // go on with the next.
    if (close && s.closed()) throw Refusal(ClosingTexts::alreadyClosed(s.order.id), Refusal::Kind::Warning, false);
    if (!s.ended()) throw Refusal(ClosingTexts::mustEnd(), Refusal::Kind::Warning, false);
    if (!close && !s.closed()) throw Refusal(ClosingTexts::notClosed(s.order.id), Refusal::Kind::Warning, false);

    // Criterion 'P' judges the cost by the day the order was scheduled for; any other value judges
    // it by the day of the ending, taken from the latest ending on a line that ends in parts.
    const QVariant criterion = conn.scalar(kCriterio, {{QStringLiteral("EMPRESA"), s.order.company}});
    QDate day;
    if (criterion.toString() == QLatin1String("P"))
        day = c.programming;
    else
        day = s.endsInParts ? s.latestEndingDate : s.order.ended.date();
    if (day.isValid() && !db::isNullValue(conn.scalar(kCustoFechado, {{QStringLiteral("EMPRESA"), s.order.company},
                                                                      {QStringLiteral("DIA"), day.startOfDay()}})))
        throw Refusal(ClosingTexts::costDayClosed(close, day), Refusal::Kind::Error);
}

// Any answer but "OK" becomes an exception, which keeps closeOrReopen from reaching its commit.
void post(const QString& result) {
    if (result != QLatin1String("OK")) throw Refusal(ClosingTexts::webhookFailed(result), Refusal::Kind::Error);
}

// With operacao 'C' a single reclassification post of kind "OP" goes out, governed by the
// "OrdemProducao" switch. Other orders can send two posts: a reclassification of kind "EP", only
// if the order has deboning weighings, and then the order itself. The operation is "I" for a close
// and "D" for a reopening.
void notifyWebhooks(db::Connection& conn, const Context& c, const QString& operation, ClosingOutside& outside) {
    const double id = c.state.order.id;
    try {
        if (c.operacao != QLatin1String("C")) {
            if (outside.webhookEnabled(QStringLiteral("Reclassificacao")) &&
                conn.scalar(kPesagens, idParam(id)).toInt() > 0)
                post(outside.postReclassification(id, operation, QStringLiteral("EP")));
            if (outside.webhookEnabled(QStringLiteral("OrdemProducao"))) post(outside.postOrder(id, operation));
        } else if (outside.webhookEnabled(QStringLiteral("OrdemProducao"))) {
            post(outside.postReclassification(id, operation, QStringLiteral("OP")));
        }
    } catch (const Refusal&) {
        // A refusal from post() already carries the webhook text, so it goes on unwrapped; other
        // exceptions get that text below.
        throw;
    } catch (const std::exception& e) {
        throw Refusal(ClosingTexts::webhookFailed(QString::fromUtf8(e.what())), Refusal::Kind::Error);
    }
}

// operacao is tested before the line's process kind, so an 'R' order on a 'D' line gives
// Reprocesso. Abate is the fallback, also for an order without a line.
ErpResource resourceOf(const Context& c) {
    if (c.operacao == QLatin1String("C")) return ErpResource::Reclassificacao;
    if (c.operacao == QLatin1String("R")) return ErpResource::Reprocesso;
    if (c.processKind == QLatin1String("D")) return ErpResource::Desossa;
    if (c.processKind == QLatin1String("T")) return ErpResource::Quarteio;
    return ErpResource::Abate;
}

}  // namespace

MissingStock::MissingStock(QList<MissingInput> rows)
    : Refusal(ClosingTexts::missingStock(), Kind::Error, false), rows_(std::move(rows)) {}

ClosingState readClosingState(db::Connection& conn, double orderId) { return readContext(conn, orderId, false).state; }

// On a line that ends in parts the latest ending decides: an open 'E' gives "&Fechar Parcial", a
// closed 'E' "&Reabrir Parcial", an open 'F' "&Fechar" and a closed 'F' "&Reabrir". With no ending
// yet the caption is "&Fechar Parcial", although refuse() would still ask for an ending.
QString closingCaption(const ClosingState& s) {
    if (s.endsInParts) {
        if (!s.hasEnding()) return ClosingTexts::tr("&Fechar Parcial");
        if (s.latestEndingKind == QLatin1String("E"))
            return s.latestEndingClosed ? ClosingTexts::tr("&Reabrir Parcial") : ClosingTexts::tr("&Fechar Parcial");
        if (s.latestEndingKind == QLatin1String("F") && !s.latestEndingClosed) return ClosingTexts::tr("&Fechar");
        return ClosingTexts::tr("&Reabrir");
    }
    return s.order.closed.isNull() ? ClosingTexts::tr("&Fechar") : ClosingTexts::tr("&Reabrir");
}

// Takes no lock, so the order may change before the step runs; closeOrReopen repeats the same
// checks under the lock.
void checkBeforeClosing(db::Connection& conn, const ClosingRequest& request) {
    refuse(conn, readContext(conn, request.orderId, false), request.close);
}

void closeOrReopen(db::Connection& conn, const ClosingRequest& request, ClosingOutside& outside) {
    OrderTransaction tx(conn);
    const Context c = readContext(conn, request.orderId, true);
    refuse(conn, c, request.close);
    const double id = c.state.order.id;
    // One parameter set serves both procedures and kCarimbo. ENCERRAMENTO carries the ending's id
    // on a line that ends in parts and 0 otherwise; only with 0 does kCarimbo fall back to the
    // order's own stamp, so an unstamped ending is not hidden by it.
    const db::Params target{{QStringLiteral("ID"), id},
                            {QStringLiteral("ENCERRAMENTO"), c.state.endsInParts ? c.state.latestEnding : 0.0}};
    writeAudit(conn, {request.form,
                      QStringLiteral("UPDATE"),
                      QStringLiteral("(%1) - Ordem de Produção: %2")
                          .arg(request.close ? QStringLiteral("Fechamento") : QStringLiteral("Reabertura"), number(id)),
                      {}});
    if (request.close) {
        conn.exec(kFechar, target);
        QList<MissingInput> missing = outside.missingStock(conn, id);
        // The procedure stamps nothing when inputs lack stock, whatever the list shows of them.
        if (!missing.isEmpty() || db::isNullValue(conn.scalar(kCarimbo, target)))
            throw MissingStock(std::move(missing));
        notifyWebhooks(conn, c, QStringLiteral("I"), outside);
        // Comes after the webhooks, so nothing is deleted for a close they refused. A reopening
        // does not bring these rows back.
        if (c.preLabels) {
            conn.exec(kProducaoAutomatica, idParam(id));
            conn.exec(kPreEtiquetas, idParam(id));
        }
    } else {
        conn.exec(kReabrir, target);
        notifyWebhooks(conn, c, QStringLiteral("D"), outside);
    }
    tx.commit();
}

// The context is read before the step, but only operacao and the process kind are used from it, to
// choose the resource and the extra argument. A refusal from closeOrReopen leaves here as an
// exception, before the ERP is contacted.
ErpOutcome withErp(db::Connection& conn, const ClosingRequest& request, ClosingOutside& outside) {
    const Context c = readContext(conn, request.orderId, false);
    closeOrReopen(conn, request, outside);
    if (!outside.erpConfigured()) return ErpOutcome::NotConfigured;
    const QString extra = c.operacao == QLatin1String("C") ? QStringLiteral("OP") : QString();
    if (outside.notifyErp(resourceOf(c), request.orderId, request.close ? 0 : 2, extra)) return ErpOutcome::Notified;
    // The first step is already committed, so the undo is a full step with its own lock, checks
    // and audit row. If it is refused in turn, the caller gets that exception and not Undone.
    ClosingRequest undo = request;
    undo.close = !request.close;
    closeOrReopen(conn, undo, outside);
    return ErpOutcome::Undone;
}

QString ClosingTexts::alreadyClosed(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << ja está fechada. Por favor, verifique!")
        .arg(number(orderId));
}

QString ClosingTexts::notClosed(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << não está fechada.").arg(number(orderId));
}

QString ClosingTexts::mustEnd() { return tr("É Necessário Encerrar a Ordem de Produção!"); }

QString ClosingTexts::missingStock() {
    return tr("Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!");
}

QString ClosingTexts::reopenWindow(int days) {
    return tr("Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de "
              "%1 dias! Verifique no cadastro de Linha de Produção!")
        .arg(days);
}

QString ClosingTexts::costDayClosed(bool close, const QDate& day) {
    const QString d = day.toString(QStringLiteral("dd/MM/yyyy"));
    return close ? tr("A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em "
                      "contato com a área de custos!")
                       .arg(d)
                 : tr("A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em "
                      "contato com a área de custos!")
                       .arg(d);
}

// The message is either the answer that was not "OK" or the text of an exception thrown while
// posting.
QString ClosingTexts::webhookFailed(const QString& message) {
    return tr("Erro ao comunicar com o WebHooks ") + QLatin1Char('\r') + message;
}

}  // namespace lifecycle
