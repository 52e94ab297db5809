#pragma once
// The progress of a batch over ticked orders in a window with Cancel, answered between
// orders (the release, ending, closing and copying batches of the scheduling screen).

#include <QApplication>
#include <QProgressDialog>

#include "lifecycle/BatchRunner.h"

namespace scheduling {

class BatchProgressWindow : public lifecycle::BatchProgress {
public:
    BatchProgressWindow(QWidget* parent, const QString& label, const QString& cancel,
                        const QString& name = QStringLiteral("ProgressoLiberacao"))
        : dialog_(label, cancel, 0, 1, parent) {
        dialog_.setObjectName(name);
        dialog_.setWindowModality(Qt::WindowModal);
        dialog_.setMinimumDuration(500);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
    }
    bool advance(int index, int total, double) override {
        dialog_.setMaximum(total);
        dialog_.setValue(index);
        QApplication::processEvents();
        return !dialog_.wasCanceled();
    }
    void finish() override { dialog_.close(); }

private:
    QProgressDialog dialog_;
};

}  // namespace scheduling
