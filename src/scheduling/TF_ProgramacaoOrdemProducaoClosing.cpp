// The scheduling screen's ending and closing commands over the ticked orders. The
// questions and the ending date come first, once for the batch; then every order goes
// through the lifecycle cores in a transaction of its own, with a progress window that
// can be cancelled between orders, and a summary at the end. The closing button's caption
// follows the current order's stored state.
#include <QDateEdit>
#include <QToolButton>

#include "BatchProgressWindow.h"
#include "ScreenClosingOutside.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Closing.h"
#include "lifecycle/ClosingShortfall.h"
#include "lifecycle/Ending.h"
#include "lifecycle/Refusal.h"

namespace {

// Every ticked order lands once in ended or notEnded and once in closed or open. An order that has
// ended but is not closed, say 120, therefore sits in ended and in open.
struct Ticked {
    QList<double> orders;
    QStringList all, ended, notEnded, closed, open;
};

QString joined(const QStringList& numbers) { return numbers.join(QStringLiteral(", ")); }

}  // namespace

// Both buttons must already exist when this runs, since the connections take their pointers.
void TF_ProgramacaoOrdemProducao::setUpClosing() {
    connect(B_Encerrar, &QToolButton::clicked, this, fw::guardedSlot([this] { B_EncerrarClick(); }));
    connect(b_fechar, &QToolButton::clicked, this, fw::guardedSlot([this] { b_fecharClick(); }));
}

namespace {

// The ticked orders in list order, with the states their rows show (hints: the cores decide
// again on the stored state). Mother rows never reach an order.
Ticked tickedOrders(db::DataSet& list, const QList<int>& ids) {
    Ticked t;
    const int idField = list.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    const int endedField = list.fieldIndex(QStringLiteral("DATA_ENCERRAMENTO"));
    const int closedField = list.fieldIndex(QStringLiteral("DATA_FECHAMENTO"));
    const int motherField = list.fieldIndex(QStringLiteral("TABELA_MAE"));
    // Walking the list rather than the ids gives list order and drops a ticked id that no longer
    // has a row. An inactive list yields an empty result, which callers see as nothing ticked.
    for (int row = 0; list.isActive() && row < list.recordCount(); ++row) {
        const int id = list.valueAt(row, idField).toInt();
        if (!ids.contains(id)) continue;
        // A null TABELA_MAE converts to 0 and counts as an ordinary order, as does every row when
        // the list lacks the column.
        if (motherField >= 0 && list.valueAt(row, motherField).toInt() != 0) continue;
        const QString n = QString::number(id);
        t.orders << id;
        t.all << n;
        // A missing date column reads as not ended or not closed, so the row still falls into
        // exactly one list of each pair.
        const bool ended = endedField >= 0 && !db::isNullValue(list.valueAt(row, endedField));
        const bool closed = closedField >= 0 && !db::isNullValue(list.valueAt(row, closedField));
        (ended ? t.ended : t.notEnded) << n;
        (closed ? t.closed : t.open) << n;
    }
    return t;
}

}  // namespace

// Shared tail of both batches. The ticks go first, whether or not the list can be re-read, and the
// message comes last, so the planner reads it over the refreshed list.
void TF_ProgramacaoOrdemProducao::finishBatch(const lifecycle::BatchSummary& summary) {
    EsvaziaSelecao();
    const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    // While a row is being edited or updates are pending, the list is left as it stands and keeps
    // showing the states from before the batch.
    if (MainTable.isActive() && !MainTable.isEditing() && !MainTable.updatesPending()) {
        // The current order is remembered by its id, because after the refresh the same record
        // number may belong to another order.
        const QVariant current = MainTable.recNo() >= 0 ? MainTable.valueAt(MainTable.recNo(), idField) : QVariant();
        MainTable.refresh();
        if (current.isValid()) MainTable.locate(QStringLiteral("ID_TABELA_PCP"), current);
        // Called explicitly so that whatever follows the current row is brought up to date even
        // when locate was skipped or found nothing.
        MainTableAfterScroll();
    }
    if (summary.total == 0) return;
    if (summary.stopped || !summary.passedOver.isEmpty())
        fw::Messages::warning(summary.text(), {}, this);
    else
        fw::Messages::information(summary.text(), {}, this);
}

// Nothing is written until the batch runs: leaving at any check, question or the date dialog keeps
// the ticks as they were.
void TF_ProgramacaoOrdemProducao::B_EncerrarClick() {
    if (!B_Encerrar->isEnabled() || NO_Update) return;
    const Ticked t = tickedOrders(MainTable, selecaoIds);
    // One unsuitable order refuses the whole selection. Closed is tested before ended, so an order
    // that is both gets the message about being closed.
    if (!t.closed.isEmpty()) {
        fw::Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + joined(t.closed) +
                                tr(" já esta(ão) fechada(s). Por favor, verifique!"),
                            {}, this);
        return;
    }
    if (!t.ended.isEmpty()) {
        fw::Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + joined(t.ended) +
                                tr(" já esta(ão) encerrada(s). Por favor, verifique!"),
                            {}, this);
        return;
    }
    // An empty selection passes the two tests above with empty lists and is caught here, before
    // orders.first() is used below.
    if (t.orders.isEmpty()) {
        fw::Messages::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!"), {}, this);
        return;
    }
    if (!fw::Messages::yesNo(tr("Deseja Encerrar a(s) Ordem(ns) de Produção? "), {}, this)) return;

    db::Connection& conn = *MainTable.connection();
    // The dialog proposes the first ticked order's date; where the line takes the
    // programming date, every order then ends on its own programming date.
    const lifecycle::EndingInfo first = lifecycle::readEndingInfo(conn, t.orders.first());
    // One reading of the server's day serves both the proposed date and the question about future
    // dates, so a wrong workstation clock affects neither.
    const QDate today = lifecycle::serverToday(conn);
    QDate date;
    {
        TF_ProgramacaoOrdemProducaoDetalheEncerramento dialog(this);
        dialog.edtDataEncerramento->setDate(first.proposedDate(today));
        dialog.edtDataEncerramento->setEnabled(lifecycle::endingDateEditable(first.line));
        dialog.exec();
        if (!dialog.vConfirma) return;
        date = dialog.edtDataEncerramento->date();
    }

    // Each order's ending day: its own programming date where the line produces on it.
    auto dayOf = [&](const lifecycle::EndingInfo& info) {
        // With the 10th chosen in the dialog, an order programmed for the 7th ends on the 7th if
        // its line produces on the programming date, and on the 10th otherwise or when it has no
        // valid programming date.
        return info.line.productionIsProgramming && info.programming.isValid() ? info.programming : date;
    };
    QList<std::pair<QString, QDate>> days;
    for (double id : t.orders) {
        try {
            // Format 'f' with no decimals keeps the id readable; the default format would turn
            // 1234567 into 1.23457e+06.
            days.append({QString::number(id, 'f', 0), dayOf(lifecycle::readEndingInfo(conn, id))});
        } catch (const lifecycle::Refusal&) {
            // Gone meanwhile: the batch tells so when it reaches the order.
        }
    }
    // The days of all orders are gathered first so that a single question covers the batch; an
    // empty text means there is nothing to ask.
    const QString future = lifecycle::futureEndingQuestion(days, today);
    if (!future.isEmpty() && !fw::Messages::yesNo(future, {}, this)) return;

    lifecycle::BatchSummary summary;
    {
        // The inner block destroys the progress window before finishBatch shows its message.
        scheduling::BatchProgressWindow progress(this, tr("Encerrando Ordens de Produção..."), tr("Cancelar"));
        summary = lifecycle::runBatch(
            t.orders,
            [&](double id) {
                // An exception from any of these steps skips the remaining ones for this order, so
                // endOrder is reached only after the check and the samples have gone through.
                lifecycle::checkBeforeEnding(conn, id);
                // Read again instead of reusing the earlier result, because the order may have
                // changed while the questions were open. The ending day follows this later
                // reading.
                const lifecycle::EndingInfo info = lifecycle::readEndingInfo(conn, id);
                lifecycle::EndingRequest request;
                request.orderId = id;
                request.form = objectName();
                request.date = dayOf(info);
                lifecycle::settleSamples(conn, id);
                lifecycle::endOrder(conn, request);
            },
            &progress);
    }
    finishBatch(summary);
}

// One button serves two directions. The checks, the question and the request all depend on the
// direction taken from its caption at the click.
void TF_ProgramacaoOrdemProducao::b_fecharClick() {
    if (!b_fechar->isEnabled() || NO_Update) return;
    // The prefix is compared through the same translation context that sets the caption, so the
    // test holds in any language. The caption follows the current row, not the ticked ones, which
    // is why the ticked states are checked against it below.
    const bool closing = b_fechar->text().startsWith(lifecycle::ClosingTexts::tr("&Fechar"));
    const Ticked t = tickedOrders(MainTable, selecaoIds);
    // Applies to both directions: an order that has not ended can be neither closed nor reopened
    // here.
    if (!t.notEnded.isEmpty()) {
        fw::Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + joined(t.notEnded) +
                                tr(" não esta(ão) encerrada(s). Por favor, verifique!"),
                            {}, this);
        return;
    }
    if (closing && !t.closed.isEmpty()) {
        fw::Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + joined(t.closed) +
                                tr(" selecionadas já estão fechadas. Por favor, verifique!"),
                            {}, this);
        return;
    }
    // Mirror of the test above: when reopening, a single order still open refuses the whole
    // selection.
    if (!closing && !t.open.isEmpty()) {
        fw::Messages::error(tr("Atenção! A(s) Ordem(ns) de Produção ") + joined(t.open) +
                                tr(" selecionadas já estão abertas. Por favor, verifique!"),
                            {}, this);
        return;
    }
    if (t.orders.isEmpty()) {
        // With no list or an empty one the click ends silently; the message appears only when
        // there are rows that could have been ticked.
        if (MainTable.isActive() && !MainTable.isEmpty())
            fw::Messages::error(tr("Atenção! É necessário selecionar ao menos uma O.P. para Fechar!"), {}, this);
        return;
    }
    if (!fw::Messages::yesNo(closing ? tr("Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?")
                                     : tr("Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?"),
                             {}, this))
        return;

    db::Connection& conn = *MainTable.connection();
    if (closing) {
        // Only closing asks about shortfalls. Orders without one are left out, and the rest are
        // put into one question before any order is touched.
        QList<std::pair<QString, QList<lifecycle::Shortfall>>> shortfalls;
        for (double id : t.orders) {
            try {
                const QList<lifecycle::Shortfall> s = lifecycle::closingShortfall(conn, id);
                if (!s.isEmpty()) shortfalls.append({QString::number(id, 'f', 0), s});
            } catch (const lifecycle::Refusal&) {
                // Gone meanwhile: the batch tells so when it reaches the order.
            }
        }
        const QString question = lifecycle::shortfallQuestion(shortfalls);
        if (!question.isEmpty() && !fw::Messages::yesNo(question, {}, this)) return;
    }
    // Declared outside the batch so that one object serves all its orders.
    scheduling::ScreenClosingOutside outside;
    lifecycle::BatchSummary summary;
    {
        scheduling::BatchProgressWindow progress(
            this, closing ? tr("Fechando Ordens de Produção...") : tr("Reabrindo Ordens de Produção..."),
            tr("Cancelar"));
        summary = lifecycle::runBatch(
            t.orders,
            [&](double id) {
                lifecycle::ClosingRequest request;
                request.orderId = id;
                request.close = closing;
                request.form = objectName();
                try {
                    lifecycle::withErp(conn, request, outside);
                } catch (const lifecycle::MissingStock& missing) {
                    // Rolled back already: the list was read before.
                    fw::Messages::error(missing.text(), {}, this);
                    // The missing items are shown while the batch waits on this order. The
                    // exception is then rethrown so that runBatch learns the order failed instead
                    // of counting it as done.
                    scheduling::showMissingStock(this, missing.rows());
                    throw;
                }
            },
            &progress);
    }
    finishBatch(summary);
    // Runs after finishBatch, so the caption is worked out for the row that is current once the
    // list has been re-read.
    AtualizaCaptionFechar();
}

// The state is read from the database, not from the row, so the caption is right even when the
// list is out of date. b_fecharClick relies on it to choose its direction.
void TF_ProgramacaoOrdemProducao::AtualizaCaptionFechar() {
    if (!b_fechar) return;
    // Without an ordinary order under the cursor, as on an empty list or a mother row, the caption
    // falls back to closing.
    const bool order = MainTable.isActive() && !MainTable.isEmpty() && MainTable.recNo() >= 0 && !isMotherRow();
    if (!order) {
        b_fechar->setText(lifecycle::ClosingTexts::tr("&Fechar"));
        return;
    }
    const double id = MainTable.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat();
    try {
        b_fechar->setText(lifecycle::closingCaption(lifecycle::readClosingState(*MainTable.connection(), id)));
    } catch (const lifecycle::Refusal&) {
        // The order is gone: the list shows it until it is refreshed.
        b_fechar->setText(lifecycle::ClosingTexts::tr("&Fechar"));
    }
}
