#include "ReportsApp.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include "TestDatabase.h"

namespace rpttest {

std::unique_ptr<db::Connection> connectPlanner() {
    auto& tdb = testsupport::TestDatabase::instance();
    auto conn = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
    conn->exec(QStringLiteral("set role \"TAVIX_USER\""));
    return conn;
}

QString outputDir() {
    // The build folder's, wherever the suite is started from: never the source tree.
    const QString dir = QStringLiteral(PLANNING_REPORTS_OUTPUT_DIR);
    QDir().mkpath(dir);
    return dir;
}

QString pdfText(const QString& pdfFile) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

std::vector<PdfWord> pdfWords(const QString& pdfFile) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                          QStringLiteral("-l"), QStringLiteral("1"), pdfFile, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> out;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText(), m.captured(1).toDouble(),
                       m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()});
    }
    return out;
}

}  // namespace rpttest
