/*
 * Decides whether a click that switches the input or output half of the ticked orders may go
 * ahead, then carries it out through database calls. checkActivation() loads the stored states
 * once through readActivity(), judges them in memory, asks the activationchecks queries about
 * neighbouring orders, and either throws a Refusal or returns a plan. activate() works from its
 * own locked reads, not from that plan, and uses switchesFor() to turn the history letter into
 * package calls. It does not repeat the checks on release, equal states, shared raw materials,
 * next process or open orders, so checkActivation() has to come first. ActivationTexts supplies
 * the wording for both and for the queries' refusals.
 */
#include "Activation.h"

#include <QStringList>

#include "ActivationChecks.h"
#include "LockedOrder.h"
#include "OrderTransaction.h"
#include "db/Connection.h"

namespace lifecycle {

namespace {

// Format 'f' with no decimals keeps a large id in plain digits; the default format would turn
// 1234567 into 1.23457e+06, useless in a message or an id list.
QString number(double id) { return QString::number(id, 'f', 0); }

// Ids 12 and 7 become "12,7", the form that string_to_array(..., ',')::numeric[] in kActivity
// splits again.
QString idList(const QList<double>& ids) {
    QStringList s;
    for (double id : ids) s << number(id);
    return s.join(QLatin1Char(','));
}

// The state text is the one the industrialised orders' list shows, so that "same state" means
// what the planner sees.
const QString kActivity = QStringLiteral(
    "select t.id_tabela_pcp, t.situacao, t.origem, coalesce(t.liberado, 0) as liberado,\n"
    "       case when t.data_encerramento is not null or t.situacao = 'C' then 1 else 0 end as encerrada,\n"
    "       coalesce(s.situacao_historico, '') as historico,\n"
    "       case when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'\n"
    "            when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'\n"
    "            when s.situacao_tabela_pcp = 'Iniciada' and s.situacao_historico in ('A', 'E', 'S') then 'Ativa'\n"
    "            when s.situacao_tabela_pcp = 'Finalizada' and s.situacao_historico = 'P' then 'Desativada'\n"
    "            else s.situacao_tabela_pcp end as estado\n"
    "  from tavix_pcp.tabela_pcp t\n"
    " cross join lateral pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,\n"
    "                                                                  t.data_encerramento, t.data_fechamento) s\n"
    " where t.id_tabela_pcp = any(string_to_array(cast(:IDS as text), ',')::numeric[])");

// With the lock, whether the order's products are consumed automatically at a destination.
const QString kLock = QStringLiteral(
    "select t.situacao, case when t.data_encerramento is not null or t.situacao = 'C' then 1 else 0 end,\n"
    "       t.origem,\n"
    "       exists (select 1 from tavix_pcp.item_tabela_pcp i\n"
    "                where i.id_tabela_pcp = t.id_tabela_pcp and i.gera_consumo_auto_op_destino = 1\n"
    "                  and i.id_linha_producao_destino is not null and i.id_processo_destino is not null)\n"
    "  from tavix_pcp.tabela_pcp t where t.id_tabela_pcp = :ID for no key update");

// Kept apart from kLock so that it can run once the lock is held. A null history becomes an empty
// string, which switchesFor() reads as both halves off.
const QString kHistory =
    QStringLiteral("select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(cast(:ID as numeric)), '')");

// The parameters name a half ('E' or 'S') and a reason, but not whether it goes on or off. The
// caller must therefore compare with the stored history first and call only for a half that
// differs.
const QString kSwitch =
    QStringLiteral("call pkg_historico_horas_tabela_pcp.ativa_desativa(cast(:ID as numeric), :MOTIVO, :SITUACAO)");

// Columns are read by position, so a change to the select list of kActivity must be matched here.
ActivityState fromRow(const db::Result& r, int row) {
    ActivityState s;
    s.id = r.value(row, 0).toDouble();
    s.situacao = r.value(row, 1).toString();
    s.origem = r.value(row, 2).toString();
    s.released = r.value(row, 3).toInt() == 1;
    s.ended = r.value(row, 4).toInt() == 1;
    s.history = r.value(row, 5).toString();
    s.stateText = r.value(row, 6).toString();
    return s;
}

Refusal error(const QString& text) { return Refusal(text, Refusal::Kind::Error); }

// The output goes on: the items consumed at the destination are pointed at its raw materials.
// The destination is found again under the order's lock; one no longer fit refuses it all.
void linkToDestination(db::Connection& conn, double id) {
    // An order without items consumed automatically at a destination yields no row from
    // destinations(), so the loop does nothing for it.
    for (const activationchecks::Destination& d : activationchecks::destinations(conn, {id})) {
        // Must come before the link: destinations() fills in d.destination only when it leaves the
        // refusal empty.
        if (!d.refusal.isEmpty()) throw error(d.refusal);
        activationchecks::linkToDestination(conn, id, d.destination);
    }
}

}  // namespace

// Takes no lock, so the answer can be out of date by the time it is used. An id without a row is
// simply absent from the result, and callers have to look for it.
QList<ActivityState> readActivity(db::Connection& conn, const QList<double>& orderIds) {
    QList<ActivityState> out;
    if (orderIds.isEmpty()) return out;
    const db::Result r = conn.query(kActivity, {{QStringLiteral("IDS"), idList(orderIds)}});
    for (int row = 0; row < r.rowCount(); ++row) out << fromRow(r, row);
    return out;
}

// Compares each half concerned with the wanted position and returns a letter only for those that
// differ. With an empty history and origin 'T', switching the input on gives "ES" and switching
// the output on gives "SE"; with history 'E', switching the output on gives just "S".
QString switchesFor(const QString& current, Half half, bool on, bool tendal) {
    // 'A' means both halves run, 'E' the input alone, 'S' the output alone. Other values, such as
    // 'P' or empty, count as both off.
    const bool input = current == QLatin1String("A") || current == QLatin1String("E");
    const bool output = current == QLatin1String("A") || current == QLatin1String("S");
    QString calls;
    // The clicked half is always considered; the other one joins it only for an order of origin
    // 'T'.
    const bool inputToo = half == Half::Input || tendal;
    const bool outputToo = half == Half::Output || tendal;
    // The clicked half first, as the planner asked for it.
    if (half == Half::Input) {
        if (inputToo && input != on) calls += QLatin1Char('E');
        if (outputToo && output != on) calls += QLatin1Char('S');
    } else {
        if (outputToo && output != on) calls += QLatin1Char('S');
        if (inputToo && input != on) calls += QLatin1Char('E');
    }
    return calls;
}

// The order of the checks decides which message the planner sees, since the first failure throws.
// Cheap checks on the loaded states come before the queries on other orders.
ActivationPlan checkActivation(db::Connection& conn, const ActivationRequest& request) {
    QList<double> wanted = request.ticked;
    // The clicked order is loaded even when it is not ticked, so that a missing or unreleased one
    // is reported as such before the unticked message.
    if (!wanted.contains(request.clickedOrder)) wanted << request.clickedOrder;
    const QList<ActivityState> states = readActivity(conn, wanted);
    // The pointers refer into states, which stays unchanged until the function returns. A null
    // pointer means that the order has no row.
    auto stateOf = [&](double id) -> const ActivityState* {
        for (const ActivityState& s : states)
            if (s.id == id) return &s;
        return nullptr;
    };
    const ActivityState* clicked = stateOf(request.clickedOrder);
    if (!clicked) throw Refusal(OrderTexts::gone(request.clickedOrder), Refusal::Kind::Error);
    if (!clicked->released) throw error(ActivationTexts::notReleased());
    if (!request.ticked.contains(request.clickedOrder)) throw error(ActivationTexts::notTicked());
    if (request.ticked.isEmpty()) throw error(ActivationTexts::noneTicked());
    const bool stored = clicked->on(request.half);
    for (double id : request.ticked) {
        const ActivityState* s = stateOf(id);
        if (!s) throw Refusal(OrderTexts::gone(id), Refusal::Kind::Error);
        // The shown text alone is not enough: orders with history 'E' and 'A' can both read
        // "Ativa", yet their outputs are off and on, so an output click on the pair is refused.
        if (s->stateText != clicked->stateText || s->on(request.half) != stored)
            throw error(ActivationTexts::mixedStates(request.half, request.on));
    }
    // Every ticked order, not only the clicked one: an unreleased order never runs.
    for (double id : request.ticked)
        if (!stateOf(id)->released) throw error(ActivationTexts::notReleasedOrder(id));

    ActivationPlan plan;
    // The orders this click really switches, in the list's order: the checks below look at
    // them only, an order already where asked, ended or awaiting approval is left alone.
    QList<double> switching;
    for (double id : request.ticked) {
        // Dereferenced without a test because the first loop over the ticked orders has already
        // refused a missing one.
        const ActivityState& s = *stateOf(id);
        if (s.ended || s.awaitingApproval() || s.on(request.half) == request.on) continue;
        switching << id;
        // Switching the input off with history 'A' leaves the output running and needs no reason;
        // with history 'E' nothing would run any more, so one is needed. One such order sets the
        // flag for the whole click.
        const bool otherRuns = request.half == Half::Input ? s.outputOn() : s.inputOn();
        if (!request.on && !otherRuns && !s.tendal()) plan.needsReason = true;
        // Origin 'T' has both halves switched off together, so the order stops even if the other
        // half was running.
        if (!request.on && s.tendal()) plan.needsReason = true;
    }
    if (request.on && request.half == Half::Input) {
        const QString shared = activationchecks::sharedRawMaterial(conn, switching);
        // Raised as a Warning, unlike the other refusals here, but it still throws and ends the
        // check.
        if (!shared.isEmpty()) throw Refusal(shared, Refusal::Kind::Warning);
    }
    if (request.on && request.half == Half::Output) {
        // The next process is looked at for every order first; then, order by order, what
        // holds it up on its own line and what takes its products at the destination.
        const QString next = activationchecks::nextProcess(conn, switching);
        if (!next.isEmpty()) throw error(next);
        // openOrders() gives one text per order in the order passed, so it is matched by position.
        // destinations() has rows only for orders with automatic consumption, so those are matched
        // by id.
        const QList<QString> open = activationchecks::openOrders(conn, switching, request.line);
        const QList<activationchecks::Destination> destinations = activationchecks::destinations(conn, switching);
        // Both reasons for one order are reported before those of the next. If the first order has
        // a bad destination and the second has open orders, the planner sees the destination
        // message.
        for (qsizetype i = 0; i < switching.size(); ++i) {
            if (i < open.size() && !open[i].isEmpty()) throw error(ActivationTexts::openOrders(open[i]));
            for (const activationchecks::Destination& d : destinations)
                if (d.order == switching[i] && !d.refusal.isEmpty()) throw error(d.refusal);
        }
    }
    return plan;
}

// Sorts each ticked order into switched, unchanged or skipped. A throw at any order leaves before
// the commit, so the orders already handled in the loop are not kept either.
ActivationResult activate(db::Connection& conn, const ActivationRequest& request, const QString& reason) {
    ActivationResult result;
    OrderTransaction tx(conn);
    for (double id : request.ticked) {
        // The lock first, the activity after it: a switch another planner committed while this
        // one waited is read, not the activity as it was before the wait.
        const db::Result order = conn.query(kLock, {{QStringLiteral("ID"), id}});
        if (order.rowCount() == 0) throw Refusal(OrderTexts::gone(id), Refusal::Kind::Error);
        // An ended order refuses the whole click, whereas one awaiting approval ('W') is only
        // noted as skipped and the loop goes on.
        if (order.value(0, 1).toInt() == 1) throw error(ActivationTexts::ended(id));
        if (order.value(0, 0).toString() == QLatin1String("W")) {
            result.skipped << id;
            continue;
        }
        const QString origin = order.value(0, 2).toString();
        const QString current = conn.scalar(kHistory, {{QStringLiteral("ID"), id}}).toString();
        // Uses the history just read under the lock, so a half that another planner has already
        // moved to the wanted position produces no letter.
        const QString calls = switchesFor(current, request.half, request.on, origin == QLatin1String("T"));
        if (calls.isEmpty()) {
            result.unchanged << id;
            continue;
        }
        // Column 3 is the exists() of kLock. Linking comes before the history calls, so an unfit
        // destination throws before this order's activity is touched.
        if (request.half == Half::Output && request.on && calls.contains(QLatin1Char('S')) &&
            order.value(0, 3).toBool())
            linkToDestination(conn, id);
        // One call per letter, in sequence: "SE" switches the output and then the input. The
        // reason goes only with a switch-off; when switching on, or with an empty reason, a null
        // is sent.
        for (QChar c : calls)
            conn.exec(kSwitch, {{QStringLiteral("ID"), id},
                                {QStringLiteral("MOTIVO"), request.on || reason.isEmpty() ? QVariant() : reason},
                                {QStringLiteral("SITUACAO"), QString(c)}});
        result.switched << id;
    }
    // A single commit after the loop also releases the row locks, which are held until then.
    tx.commit();
    return result;
}

QString ActivationTexts::notReleased() {
    return tr("Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!");
}

QString ActivationTexts::notReleasedOrder(double orderId) {
    return tr("Atenção! Não foi possível ativar, a Ordem de Produção %1 ainda não foi liberada!").arg(number(orderId));
}

QString ActivationTexts::notTicked() { return tr("Atenção! Está OP não esta selecionada. Por favor, verifique!"); }

QString ActivationTexts::noneTicked() {
    return tr("Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!");
}

// `on` is the position asked for, not the stored one.
QString ActivationTexts::mixedStates(Half half, bool on) {
    if (half == Half::Input)
        return on ? tr("Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou "
                       "Desativadas!")
                  : tr("Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!");
    return on ? tr("Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou "
                   "Desativadas!")
              : tr("Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!");
}

QString ActivationTexts::openOrders(const QString& list) {
    return tr("Não é possível ativar a OP pois existem OPs não finalizadas: ") + list + QLatin1Char('.');
}

QString ActivationTexts::ended(double orderId) {
    return tr("ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção ") + number(orderId) +
           tr(" pois ela já foi encerrada. Por favor verifique.");
}

// `running` arrives as runningOrder() texts joined by commas.
QString ActivationTexts::sharedRawMaterial(const QString& running) {
    return tr("Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima ") + QLatin1Char('\n') +
           running + QLatin1Char('\n');
}

// The three values are filled in by one arg() call, so a "%2" inside a description is not taken
// for a placeholder. Chained arg() calls would lose that.
QString ActivationTexts::runningOrder(double orderId, const QString& description, const QString& product) {
    return tr("O.P: %1 - %2, Matéria-Prima: %3").arg(number(orderId), description, product);
}

// `day` arrives already formatted and is empty for an order without a programming date.
QString ActivationTexts::nothingRunningNext(const QString& process, const QString& day) {
    return tr("Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de "
              "Programação maior ou igual: %2!")
        .arg(process, day);
}

// Chosen when the product is found more than once among the raw materials running at the next
// process; the query cuts `orders` to 100 characters.
QString ActivationTexts::manyRunningNext(const QString& product, const QString& process, const QString& orders) {
    return tr("Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma "
              "O.P ativa (%3)!")
        .arg(product, process, orders);
}

// The counterpart of manyRunningNext(): orders do run at the next process, but none has this
// product as a raw material.
QString ActivationTexts::notARawMaterialNext(const QString& product, const QString& process) {
    return tr("Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto "
              "cadastrado como Matéria-Prima!")
        .arg(product, process);
}

// Covers two cases: candidates exist on the day but none has its input running, or no candidate is
// on that day and the search finds none at all or one whose input is off.
QString ActivationTexts::noRunningDestination(const QString& line, const QString& process, const QString& day) {
    return tr("Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data "
              "de Programação: %3!")
        .arg(line, process, day);
}

QString ActivationTexts::manyRunningDestinations(const QString& line, const QString& process, const QString& day) {
    return tr("Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data "
              "de Programação: %3!")
        .arg(line, process, day);
}

// Also used when the order itself has no programming date, in which case `day` is empty.
QString ActivationTexts::destinationOnAnotherDay(double destination, const QString& line, const QString& process,
                                                 const QString& day) {
    return tr("Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4")
        .arg(number(destination), line, process, day);
}

// Names only the first missing product, by item id, even if several are absent from the
// destination.
QString ActivationTexts::notARawMaterialOfDestination(const QString& product, double destination, const QString& line,
                                                      const QString& process) {
    return tr("Atenção! O Produto %1 não está cadastrado como Matéria-Prima na OP %2 da Linha de Produção %3 e "
              "Processo %4")
        .arg(product, number(destination), line, process);
}

// Translated on each call, so the texts follow the current language. activate() passes on whatever
// reason it is given and does not compare it with this list.
QStringList ActivationTexts::reasons() {
    return {tr("Produção Finalizada"), tr("Parada para Intervalo (Almoço)"), tr("Parada para Manutenção"),
            tr("Parada de Controle")};
}

}  // namespace lifecycle
