/*
 * Delivers a finished label either by appending it to a file or by running the spooler command on
 * a temporary copy. Both sinks answer with a text, empty when the label was taken, and block the
 * caller until they know. The free functions at the end choose the sink and the pause from
 * environment variables.
 */
#include "LabelSink.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryFile>

namespace labels {

QString FileLabelSink::send(const QByteArray& label) {
    QFile f(path_);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append))
        return tr("Não foi possível abrir o arquivo de etiquetas %1: %2").arg(path_, f.errorString());
    // A short write counts as a failure, and the flush brings out errors that buffering would hold
    // back until the file closes.
    if (f.write(label) != label.size() || !f.flush())
        return tr("Não foi possível gravar no arquivo de etiquetas %1: %2").arg(path_, f.errorString());
    return {};
}

QString FileLabelSink::destination() const { return tr("arquivo %1").arg(path_); }

QStringList CupsLabelSink::arguments(const QString& file) const {
    QStringList args{QStringLiteral("-s"), QStringLiteral("-o"), QStringLiteral("raw")};
    if (!queue_.isEmpty()) args << QStringLiteral("-d") << queue_;
    // "--" keeps a file name from ever reading as an option.
    args << QStringLiteral("--") << file;
    return args;
}

QString CupsLabelSink::send(const QByteArray& label) {
    QTemporaryFile file;  // private to this user, removed when the job is handed over
    file.setFileTemplate(QDir::tempPath() + QStringLiteral("/planning-label-XXXXXX.prn"));
    // The flush matters because another process reads the file by its name: bytes still in the
    // buffer would be missing from the print.
    if (!file.open() || file.write(label) != label.size() || !file.flush())
        return tr("Não foi possível preparar a etiqueta para a impressora: %1").arg(file.errorString());
    QProcess lp;
    lp.setProgram(program_);
    lp.setArguments(arguments(file.fileName()));
    lp.setStandardInputFile(QProcess::nullDevice());
    lp.start();
    // The limit applies to the start and to the run separately: with 15000 ms a call can wait up
    // to 30 seconds, plus one more after a kill.
    if (!lp.waitForStarted(timeoutMs_))
        return tr("Não foi possível enviar a etiqueta para a impressora (%1): %2").arg(program_, lp.errorString());
    if (!lp.waitForFinished(timeoutMs_)) {
        lp.kill();
        lp.waitForFinished(1000);
        return tr("A impressora não respondeu em %1 segundos; a etiqueta pode não ter sido impressa.")
            .arg(timeoutMs_ / 1000);
    }
    if (lp.exitStatus() != QProcess::NormalExit || lp.exitCode() != 0) {
        const QString why = QString::fromLocal8Bit(lp.readAllStandardError()).trimmed();
        return tr("A impressora recusou a etiqueta (%1, código %2): %3").arg(destination()).arg(lp.exitCode()).arg(why);
    }
    return {};
}

QString CupsLabelSink::destination() const {
    return queue_.isEmpty() ? tr("impressora padrão") : tr("impressora %1").arg(queue_);
}

std::unique_ptr<LabelSink> makeLabelSink() {
    const QString file = qEnvironmentVariable("PLANNING_LABEL_FILE");
    if (!file.isEmpty()) return std::make_unique<FileLabelSink>(file);
    return std::make_unique<CupsLabelSink>(qEnvironmentVariable("PLANNING_LABEL_PRINTER"));
}

int labelPauseMs() {
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("PLANNING_LABEL_PAUSE_MS", &ok);
    // Unset, non-numeric and negative values give 4000; 0 is accepted and means no pause.
    return ok && ms >= 0 ? ms : 4000;
}

}  // namespace labels
