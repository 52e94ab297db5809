// Where labels go: the file sink, the spooler command started without a shell, and the
// print job that walks the selected products with its pause, stopping at the first fault.
#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "editor/labels/LabelPrintJob.h"
#include "editor/labels/LabelSink.h"
#include "framework/core/ScriptedMessages.h"

namespace {

// A file that cannot be opened reads as empty, so a missing file and an empty one look alike here;
// the tests compare against non-empty content, which fails in both cases.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A spooler stand-in: records its arguments and the file it was handed, then exits with
// the status the test asks for.
QString spooler(const QTemporaryDir& dir, int exitCode) {
    // The exit code is part of the name, so lp-0 and lp-1 can live side by side in one directory.
    // Both write the same args and job files there, and a later run overwrites what an earlier one
    // recorded.
    const QString path = dir.filePath(QStringLiteral("lp-%1").arg(exitCode));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write the spooler stand-in");
    // The script writes one argument per line, then loops over its arguments with an empty body so
    // that `last` ends up holding the final one, the file to print. QString::arg replaces numbered
    // markers alone, so the %s meant for printf survives. The message on stderr is written for
    // every exit code, success included.
    f.write(QStringLiteral("#!/bin/sh\n"
                           "printf '%s\\n' \"$@\" > '%1/args'\n"
                           "for last; do :; done\n"
                           "cat \"$last\" > '%1/job'\n"
                           "echo 'lp: printer is stopped' >&2\n"
                           "exit %2\n")
                .arg(dir.path())
                .arg(exitCode)
                .toUtf8());
    // Closing flushes the script to disk before anyone runs it; Linux also refuses to execute a
    // file that is still open for writing.
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(LabelSinkTest, FileSinkAppendsEachLabelUnchanged) {
    QTemporaryDir dir;
    labels::FileLabelSink sink(dir.filePath(QStringLiteral("labels.prn")));
    EXPECT_TRUE(sink.send("^XA\nA\n^XZ\n").isEmpty());
    // The two bytes are one UTF-8 letter; finding them unchanged after the first label shows that
    // the sink appends and does not re-encode.
    EXPECT_TRUE(sink.send(QByteArray("\xc3\xa7\n")).isEmpty());
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("labels.prn"))), QByteArray("^XA\nA\n^XZ\n\xc3\xa7\n"));
    // A path that cannot be written says so.
    labels::FileLabelSink bad(dir.path());
    // The path is the directory itself, which cannot be opened as a file for writing. An empty
    // string means success, so any text at all counts as the report.
    EXPECT_FALSE(bad.send("x").isEmpty());
}

TEST(LabelSinkTest, SpoolerGetsTheLabelAsARawJobAndItsRefusalIsReported) {
    QTemporaryDir dir;
    // A queue name that a shell would take as a command stays one argument.
    labels::CupsLabelSink ok(QStringLiteral("zebra; touch pwned"), spooler(dir, 0));
    EXPECT_TRUE(ok.send("^XA\n^XZ\n").isEmpty());
    EXPECT_EQ(readAll(dir.filePath(QStringLiteral("job"))), QByteArray("^XA\n^XZ\n"));
    // Every argument ends in a newline, so seven arguments split into eight pieces, the last one
    // empty. The size assertion must come before args[6] is read.
    const QList<QByteArray> args = readAll(dir.filePath(QStringLiteral("args"))).split('\n');
    ASSERT_GE(args.size(), 7);
    // The "--" ends the options, so whatever follows it is taken as a file name even if it begins
    // with a dash.
    EXPECT_EQ(args.mid(0, 6), (QList<QByteArray>{"-s", "-o", "raw", "-d", "zebra; touch pwned", "--"}));
    // A shell would have cut the queue name at the semicolon and run the second half in the
    // current directory, so that is where the file is looked for.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("pwned"))));
    // The temporary file is gone once the job was handed over.
    EXPECT_FALSE(QFile::exists(QString::fromUtf8(args[6])));

    // Exit status 1 marks the refusal, and the text expected back is what the script wrote to
    // stderr.
    labels::CupsLabelSink refused(QString(), spooler(dir, 1));
    const QString error = refused.send("x");
    EXPECT_TRUE(error.contains(QStringLiteral("printer is stopped"))) << error.toStdString();
    // Here no process can start at all, so there is no exit status and no stderr to quote, yet the
    // sink must still return an error.
    labels::CupsLabelSink missing(QString(), dir.filePath(QStringLiteral("no-such-lp")));
    EXPECT_FALSE(missing.send("x").isEmpty());
}

// A sink that takes `capacity` labels and then fails.
class CountingSink : public labels::LabelSink {
public:
    explicit CountingSink(int capacity) : capacity_(capacity) {}
    QString send(const QByteArray& label) override {
        // The limit is tested before the label is stored: with capacity 1 the first label finds 0
        // stored and is kept, the second finds 1 and gets the error text, and `got` never grows
        // past the capacity.
        if (static_cast<int>(got.size()) >= capacity_) return QStringLiteral("sem papel");
        got << label;
        return {};
    }
    QString destination() const override { return QStringLiteral("teste"); }
    QList<QByteArray> got;

private:
    int capacity_;
};

// Runs real print jobs against a layout stored in the test database. The layout is written once
// for the suite by a superuser, while each test opens its own planner connection.
class LabelJobTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        testsupport::qtApp();
        auto admin = testsupport::TestDatabase::instance().connectSuper();
        // The company's reference to layout 9200 is cleared before the layout is deleted, then set
        // again at the end, so the setup can be repeated on a used database. The layout's query
        // returns the product code as its one field, and no row for the product "vazio", which is
        // how a test gets a product without data.
        const char* setup =
            "update tavix_pcp.parametros set id_layout_exp = null where id_layout_exp = 9200;"
            "delete from tavix_ven.layout_exp_registro where id_layout_exp = 9200;"
            "delete from tavix_ven.layout_exp where id_layout_exp = 9200;"
            "insert into tavix_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, codigo_empresa, sql) values "
            "(9200, 'Job', 'ET', 1, 1, 'select cast(:codigo_produto as text) as code "
            "where cast(:codigo_produto as text) <> ''vazio''');"
            "insert into tavix_ven.layout_exp_registro values (92001, 9200, 1);"
            "insert into tavix_ven.layout_exp_campo (id_layout_exp_campo, id_layout_exp_registro, ordem, conteudo, "
            "tipo) "
            "values (920011, 92001, 1, 'code', 'V');"
            "update tavix_pcp.parametros set id_layout_exp = 9200 where codigo_empresa = 1;";
        // PQexec runs the whole string as one transaction, so a failing statement leaves none of
        // the setup behind, and the result checked below then carries that error.
        testsupport::PgResultPtr r(PQexec(admin.get(), setup));
        if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) throw std::runtime_error(PQresultErrorMessage(r.get()));
    }
    void SetUp() override {
        auto& tdb = testsupport::TestDatabase::instance();
        conn = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
        // The statements of the job run with the rights of this role, not with those of the
        // superuser who wrote the layout.
        conn->exec(QStringLiteral("set role \"TAVIX_USER\""));
    }
    // Runs a job to its end; returns (sent, ok).
    std::pair<int, bool> run(const QStringList& products, std::unique_ptr<labels::LabelSink> sink,
                             const std::function<void(labels::LabelPrintJob*)>& meanwhile = {}) {
        auto* job = new labels::LabelPrintJob(*conn, 1, products, std::move(sink), 20, &window);
        // The pair (-1, false) remains if `finished` never arrives, which no expected result
        // equals.
        std::pair<int, bool> result{-1, false};
        QEventLoop loop;
        // Connected before start(), so the result is captured however early the job ends.
        QObject::connect(job, &labels::LabelPrintJob::finished, &loop, [&](int sent, bool ok) {
            result = {sent, ok};
            loop.quit();
        });
        job->start();
        if (meanwhile) meanwhile(job);
        // A job that hangs is given up after 10 seconds, so the test fails on its result instead
        // of blocking the suite.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
        return result;
    }
    QWidget window;
    std::unique_ptr<db::Connection> conn;
};

TEST_F(LabelJobTest, PrintsEveryProductInOrderThenStopsAtTheFirstFault) {
    fw::ScopedScriptedMessages script;
    QTemporaryDir dir;
    const QString all = dir.filePath(QStringLiteral("all.prn"));
    EXPECT_EQ(run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                  std::make_unique<labels::FileLabelSink>(all)),
              std::make_pair(3, true));
    // Each label is the product code and a newline, so the file shows both the order and the
    // number of labels.
    EXPECT_EQ(readAll(all), QByteArray("A\nB\nC\n"));
    EXPECT_TRUE(script->shown.empty());

    // The second product has no data: the first label went out, nothing after it.
    const QString path = dir.filePath(QStringLiteral("out.prn"));
    EXPECT_EQ(run({QStringLiteral("A"), QStringLiteral("vazio"), QStringLiteral("C")},
                  std::make_unique<labels::FileLabelSink>(path)),
              std::make_pair(1, false));
    EXPECT_EQ(readAll(path), QByteArray("A\n"));
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_TRUE(script->shown[0].text.contains(QStringLiteral("vazio")));

    // The printer fails on the second label: the third is never built nor sent.
    script->shown.clear();
    // With capacity 1 the sink keeps A and refuses B, so one label counts as sent, and the sink's
    // own text must reach the user unaltered.
    EXPECT_EQ(run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, std::make_unique<CountingSink>(1)),
              std::make_pair(1, false));
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].text, QStringLiteral("sem papel"));
}

TEST_F(LabelJobTest, CancelStopsBetweenLabels) {
    fw::ScopedScriptedMessages script;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.prn"));
    const auto result = run({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")},
                            std::make_unique<labels::FileLabelSink>(path), [](labels::LabelPrintJob* job) {
                                // Cancel once the first label is out, during the pause.
                                QTimer::singleShot(5, job, [job] { job->cancel(); });
                            });
    EXPECT_FALSE(result.second);
    EXPECT_LT(result.first, 3);
    // How many labels get out before the cancel depends on timing, so the count is compared with
    // the lines in the file rather than with a fixed number.
    EXPECT_EQ(readAll(path).count('\n'), result.first);
    EXPECT_TRUE(script->shown.empty());
}

}  // namespace
