#pragma once
// Walks the orders of a batch one by one (each its own transaction, done by `step`):
// reports progress between orders and stops when the user cancels, stops at the first
// refusal that concerns the batch (the orders done before stay done), notes and passes over
// a refusal that concerns one order only, and sums up what happened. The screen supplies
// the progress window; nothing here shows anything.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

namespace lifecycle {

class BatchProgress {
public:
    virtual ~BatchProgress() = default;
    // Before order `index` (0-based) of `total`; false when the user cancelled.
    virtual bool advance(int index, int total, double orderId) = 0;
    virtual void finish() = 0;
};

struct BatchOutcome {
    double orderId = 0;
    QString text;
};

struct BatchSummary {
    int total = 0;
    QList<double> done;
    QList<BatchOutcome> passedOver;  // refused alone, the batch went on
    bool stopped = false;            // a refusal ended the batch
    BatchOutcome stopper;
    bool cancelled = false;

    // "3 de 5 Ordens de Produção processadas." and the lines about the others.
    QString text() const;
};

// `step` throws lifecycle::Refusal to refuse one order; any other failure also ends the
// batch with its text.
BatchSummary runBatch(const QList<double>& orderIds, const std::function<void(double)>& step,
                      BatchProgress* progress = nullptr);

class BatchTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::BatchTexts)
};

}  // namespace lifecycle
