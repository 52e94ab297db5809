#pragma once
// Prints the identification labels of several products one after the other. The
// printer needs a pause between labels; the pause runs on a timer with a progress
// dialog and Cancel, so the window stays alive. The first label that cannot be built or
// sent stops the job with its message: no partial label ever reaches the printer.
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "LabelSink.h"

class QProgressDialog;
class QTimer;
class QWidget;
namespace db {
class Connection;
}

namespace labels {

class LabelPrintJob : public QObject {
    Q_OBJECT
public:
    LabelPrintJob(db::Connection& conn, QVariant company, QStringList productCodes, std::unique_ptr<LabelSink> sink,
                  int pauseMs, QWidget* window);
    ~LabelPrintJob() override;

    // Starts printing; the job deletes itself when it ends.
    void start();
    void cancel();

    int sent() const { return sent_; }

signals:
    // `ok` false after an error or a cancel.
    void finished(int sent, bool ok);

private:
    void step();
    void finish(bool ok);

    db::Connection& conn_;
    QVariant company_;
    QStringList products_;
    std::unique_ptr<LabelSink> sink_;
    int pauseMs_;
    QPointer<QWidget> window_;
    QPointer<QProgressDialog> progress_;
    QTimer* timer_ = nullptr;
    QList<QByteArray> pending_;  // the built labels of the current product not sent yet
    int next_ = 0;               // the next product to build
    int sent_ = 0;
    bool done_ = false;
};

}  // namespace labels
