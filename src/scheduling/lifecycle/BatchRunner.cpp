/*
 * Runs a step over a list of orders and turns each way it can end into an entry of the summary.
 * Exceptions are the only channel from the step: a normal return counts as done, and the type
 * caught decides between going on and stopping.
 */
#include "BatchRunner.h"

#include "Refusal.h"
#include "db/Error.h"

namespace lifecycle {

namespace {
// The default format would show 1234567 as 1.23457e+06.
QString number(double id) { return QString::number(id, 'f', 0); }
}  // namespace

BatchSummary runBatch(const QList<double>& orderIds, const std::function<void(double)>& step, BatchProgress* progress) {
    BatchSummary s;
    s.total = static_cast<int>(orderIds.size());
    // The destructor closes the progress on every way out, even an exception none of the handlers
    // below takes.
    struct Finish {
        BatchProgress* p;
        ~Finish() {
            if (p) p->finish();
        }
    } finish{progress};
    for (int i = 0; i < s.total; ++i) {
        const double id = orderIds[i];
        if (progress && !progress->advance(i, s.total, id)) {
            s.cancelled = true;
            break;
        }
        try {
            step(id);
            s.done << id;
        } catch (const Refusal& r) {
            if (!r.stopsBatch()) {
                s.passedOver << BatchOutcome{id, r.text()};
                continue;
            }
            s.stopped = true;
            s.stopper = {id, r.text()};
            break;
        } catch (const db::Abort&) {
            // An abort stops the batch with an empty text.
            s.stopped = true;
            s.stopper = {id, {}};
            break;
        } catch (const std::exception& e) {
            s.stopped = true;
            s.stopper = {id, QString::fromStdString(e.what())};
            break;
        }
    }
    return s;
}

// Orders after a stop or cancel appear only as the gap between done and total.
QString BatchSummary::text() const {
    QStringList lines;
    lines << BatchTexts::tr("%1 de %2 Ordem(ns) de Produção processada(s).").arg(done.size()).arg(total);
    for (const BatchOutcome& o : passedOver)
        lines << BatchTexts::tr("O.P. %1 não processada: %2").arg(number(o.orderId), o.text);
    if (stopped) lines << BatchTexts::tr("Interrompido na O.P. %1: %2").arg(number(stopper.orderId), stopper.text);
    if (cancelled) lines << BatchTexts::tr("Interrompido pelo usuário.");
    return lines.join(QLatin1Char('\n'));
}

}  // namespace lifecycle
