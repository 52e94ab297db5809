#pragma once
// Where finished labels go: a label printer's raw queue, or a file.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <memory>

namespace labels {

class LabelSink {
public:
    virtual ~LabelSink() = default;
    // Sends one complete label unchanged; returns what went wrong, empty on success.
    virtual QString send(const QByteArray& label) = 0;
    // Names the destination for the planner ("impressora X", "arquivo Y").
    virtual QString destination() const = 0;
};

// Appends each label to a file: what tests and a run without a display use.
class FileLabelSink : public LabelSink {
    Q_DECLARE_TR_FUNCTIONS(FileLabelSink)
public:
    explicit FileLabelSink(QString path) : path_(std::move(path)) {}
    QString send(const QByteArray& label) override;
    QString destination() const override;

private:
    QString path_;
};

// Hands each label to the CUPS spooler as a raw job: the label is written to a private
// temporary file and `lp -o raw` is started without a shell; its exit status and error
// output decide whether the label was taken.
class CupsLabelSink : public LabelSink {
    Q_DECLARE_TR_FUNCTIONS(CupsLabelSink)
public:
    // `queue` empty: the CUPS default destination. `program` is the spooler command.
    explicit CupsLabelSink(QString queue, QString program = QStringLiteral("lp"), int timeoutMs = 15000)
        : queue_(std::move(queue)), program_(std::move(program)), timeoutMs_(timeoutMs) {}
    QString send(const QByteArray& label) override;
    QString destination() const override;
    QStringList arguments(const QString& file) const;

private:
    QString queue_;
    QString program_;
    int timeoutMs_;
};

// The sink the settings name: PLANNING_LABEL_FILE (a file to append to) wins over
// PLANNING_LABEL_PRINTER (a CUPS queue; unset or empty: the CUPS default).
std::unique_ptr<LabelSink> makeLabelSink();
// The pause the printer needs between two labels: PLANNING_LABEL_PAUSE_MS, 4000 by default.
int labelPauseMs();

}  // namespace labels
