/*
 * Sends labels one at a time from a single-shot timer: a step builds the next product when no
 * built label is waiting, sends one label and arms the timer again for the pause. Reported errors,
 * a cancel and the normal end go through finish, which takes effect once, emits the number of
 * labels sent and schedules the job's deletion. Building and sending run inside the step, so the
 * event loop waits for them.
 */
#include "LabelPrintJob.h"

#include <QProgressDialog>
#include <QTimer>

#include "LabelLayout.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

namespace labels {

LabelPrintJob::LabelPrintJob(db::Connection& conn, QVariant company, QStringList productCodes,
                             std::unique_ptr<LabelSink> sink, int pauseMs, QWidget* window)
    : QObject(window),
      conn_(conn),
      company_(std::move(company)),
      products_(std::move(productCodes)),
      sink_(std::move(sink)),
      pauseMs_(pauseMs),
      window_(window) {
    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] { fw::guarded([this] { step(); }); });
}

LabelPrintJob::~LabelPrintJob() {
    if (progress_) progress_->deleteLater();
}

void LabelPrintJob::start() {
    progress_ = new QProgressDialog(window_);
    progress_->setObjectName(QStringLiteral("LabelPrintProgress"));
    progress_->setWindowTitle(tr("Imprime Etiqueta"));
    progress_->setLabelText(tr("Enviando etiquetas para %1…").arg(sink_->destination()));
    progress_->setRange(0, static_cast<int>(products_.size()));
    progress_->setMinimumDuration(0);
    // Reaching the maximum would otherwise reset and hide the dialog; finish closes it instead.
    progress_->setAutoClose(false);
    progress_->setAutoReset(false);
    progress_->setWindowModality(Qt::WindowModal);
    connect(progress_, &QProgressDialog::canceled, this, [this] { cancel(); });
    progress_->show();
    timer_->start(0);
}

void LabelPrintJob::cancel() {
    if (done_) return;
    timer_->stop();
    finish(false);
}

void LabelPrintJob::step() {
    if (done_) return;
    if (pending_.isEmpty()) {
        if (next_ >= products_.size()) {
            finish(true);
            return;
        }
        const LabelOutcome built = LabelLayout::build(conn_, company_, products_.at(next_));
        ++next_;
        if (!built.ok()) {
            finish(false);
            fw::Messages::error(built.error, {}, window_);
            return;
        }
        pending_ = built.labels;
        if (progress_) progress_->setValue(next_ - 1);
    }
    const QString error = sink_->send(pending_.takeFirst());
    if (!error.isEmpty()) {
        finish(false);
        fw::Messages::error(error, {}, window_);
        return;
    }
    ++sent_;
    // The bar counts finished products, not labels: with 3 products of 2 labels each it stays at 0
    // after the first label and moves to 1 after the second.
    if (pending_.isEmpty() && progress_) progress_->setValue(next_);
    if (pending_.isEmpty() && next_ >= products_.size()) {
        finish(true);
        return;
    }
    timer_->start(pauseMs_);
}

void LabelPrintJob::finish(bool ok) {
    if (done_) return;
    done_ = true;
    if (progress_) {
        // Closing a QProgressDialog emits canceled, so the connection is cut first to keep the
        // close from coming back as a cancel.
        progress_->disconnect(this);
        progress_->close();
    }
    emit finished(sent_, ok);
    deleteLater();
}

}  // namespace labels
