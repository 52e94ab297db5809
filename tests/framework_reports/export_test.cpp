// Grids to spreadsheets: both formats read back by an independent reader
// (python3-xlrd), the save dialog's questions and the refused extensions.
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QTableView>

#include "ReportsApp.h"
#include "db/DataSet.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/export/GridExport.h"
#include "framework/export/XlsWriter.h"

namespace {

// Every cell of the first sheet as JSON: [[value, ...], ...]; dates as "date:Y-M-D h:m:s".
QJsonArray readBack(const QString& file) {
    const char* script = R"PY(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1])
sh = book.sheet_by_index(0)
rows = []
for r in range(sh.nrows):
    row = []
    for c in range(sh.ncols):
        cell = sh.cell(r, c)
        if cell.ctype == xlrd.XL_CELL_DATE:
            t = xlrd.xldate_as_tuple(cell.value, book.datemode)
            row.append("date:%04d-%02d-%02d %02d:%02d:%02d" % t)
        elif cell.ctype == xlrd.XL_CELL_EMPTY:
            row.append(None)
        else:
            row.append(cell.value)
    rows.append(row)
print(json.dumps([sh.name, rows]))
)PY";
    QProcess p;
    // Debian's interpreter, where python3-xlrd is installed (another python may come first on PATH).
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                             : QStringLiteral("python3");
    p.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), file});
    if (!p.waitForFinished(60000)) return {};
    const QByteArray out = p.readAllStandardOutput();
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonArray doc = QJsonDocument::fromJson(out).array();
    return doc.size() == 2 ? doc[1].toArray() : QJsonArray();
}

class GridExport : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Export"));
        ds->addFieldDef(QStringLiteral("ID"), db::FieldType::Integer);
        ds->addFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::Text, 300);
        ds->addFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
        ds->addFieldDef(QStringLiteral("OCULTA"), db::FieldType::Text, 10);
        ds->addFieldDef(QStringLiteral("DATA"), db::FieldType::Date);
        ds->open();
        const QString longText = QString(300, QLatin1Char('x'));
        const struct {
            int id;
            QString descricao;
            double peso;
            QDate data;
        } rows[] = {{1, QStringLiteral("Traseiro bovino — exportação"), 1234.5, QDate(2024, 3, 5)},
                    {2, longText, -0.25, QDate(1999, 12, 31)},
                    {3, QString(), 0, QDate()}};
        for (const auto& r : rows) {
            ds->append();
            ds->fieldByName(QStringLiteral("ID")).setValue(r.id);
            if (!r.descricao.isEmpty()) ds->fieldByName(QStringLiteral("DESCRICAO")).setValue(r.descricao);
            ds->fieldByName(QStringLiteral("PESO")).setValue(r.peso);
            ds->fieldByName(QStringLiteral("OCULTA")).setValue(QStringLiteral("segredo"));
            if (r.data.isValid()) ds->fieldByName(QStringLiteral("DATA")).setValue(r.data);
            ds->post();
        }
        ds->commitUpdates();
        src = std::make_unique<fw::DataSource>(ds.get());
        model = std::make_unique<fw::DataSetModel>(src.get());
        view.setModel(model.get());
        view.setColumnHidden(3, true);
        dir = rpttest::outputDir();
    }
    void TearDown() override { fw::setSaveFileDialog({}); }

    void answerSaveDialog(const QString& name) {
        fw::setSaveFileDialog(
            [this, name](QWidget*, const QString& title, const QString& filter, const QString& suffix) {
                asked = {title, filter, suffix};
                return name;
            });
    }

    std::unique_ptr<db::DataSet> ds;
    std::unique_ptr<fw::DataSource> src;
    std::unique_ptr<fw::DataSetModel> model;
    // The application object must exist before the view.
    bool appReady_ = (testsupport::qtApp(), true);
    QTableView view;
    QString dir;
    QStringList asked;
};

TEST_F(GridExport, BothFormatsReadBackWithTheVisibleColumnsTypedValuesAndTitles) {
    for (const QString& ext : {QStringLiteral("xlsx"), QStringLiteral("xls"), QStringLiteral("XLS")}) {
        const QString file = dir + QStringLiteral("/grid.") + ext;
        QFile::remove(file);
        fw::ScopedScriptedMessages messages;
        answerSaveDialog(file);
        fw::ExportGridToExcel(&view);
        ASSERT_EQ(messages->shown.size(), 1u) << ext.toStdString();
        EXPECT_EQ(messages->shown[0].text, QStringLiteral("Exportação do grid concluída."));
        EXPECT_EQ(messages->shown[0].icon, fw::Icon::Information);
        EXPECT_EQ(asked, QStringList({QStringLiteral("Exportar dados do grid"),
                                      QStringLiteral("Excel XLSX (*.xlsx *.XLSX);;Excel XLS (*.xls *.XLS)"),
                                      QStringLiteral("Null")}));

        const QJsonArray rows = readBack(file);
        ASSERT_EQ(rows.size(), 4) << ext.toStdString();
        const QJsonArray titles = rows[0].toArray();
        ASSERT_EQ(titles.size(), 4);
        EXPECT_EQ(titles[0].toString(), QStringLiteral("ID"));
        EXPECT_EQ(titles[1].toString(), QStringLiteral("DESCRICAO"));
        EXPECT_EQ(titles[3].toString(), QStringLiteral("DATA"));  // the hidden column is not exported
        const QJsonArray r1 = rows[1].toArray();
        EXPECT_EQ(r1[0].toDouble(), 1);
        EXPECT_EQ(r1[1].toString(), QStringLiteral("Traseiro bovino — exportação"));
        EXPECT_DOUBLE_EQ(r1[2].toDouble(), 1234.5);
        EXPECT_EQ(r1[3].toString(), QStringLiteral("date:2024-03-05 00:00:00"));
        const QJsonArray r2 = rows[2].toArray();
        EXPECT_EQ(r2[1].toString(), QString(300, QLatin1Char('x')));
        EXPECT_DOUBLE_EQ(r2[2].toDouble(), -0.25);
        EXPECT_EQ(r2[3].toString(), QStringLiteral("date:1999-12-31 00:00:00"));
        const QJsonArray r3 = rows[3].toArray();
        EXPECT_TRUE(r3[1].isNull() || r3[1].toString().isEmpty());
        EXPECT_TRUE(r3[3].isNull() || r3[3].toString().isEmpty());
    }
}

TEST_F(GridExport, ManyTextsSpanContinueRecordsInTheXlsFile) {
    fw::xls::Sheet sheet;
    sheet.titles = {QStringLiteral("A"), QStringLiteral("B")};
    for (int i = 0; i < 3000; ++i)
        sheet.rows.push_back({QVariant(QStringLiteral("texto número %1 ").arg(i).repeated(3)), QVariant(i)});
    const QString file = dir + QStringLiteral("/grande.xls");
    fw::xls::writeXls(sheet, file);
    const QJsonArray rows = readBack(file);
    ASSERT_EQ(rows.size(), 3001);
    for (int i : {0, 1, 777, 2999}) {
        EXPECT_EQ(rows[i + 1].toArray()[0].toString(), QStringLiteral("texto número %1 ").arg(i).repeated(3)) << i;
        EXPECT_EQ(rows[i + 1].toArray()[1].toDouble(), i);
    }
}

TEST_F(GridExport, UnknownExtensionsAreRefused) {
    for (const char* name : {"grid.Null", "grid.csv", "grid", "grid.xlsx.txt"}) {
        fw::ScopedScriptedMessages messages;
        answerSaveDialog(dir + QLatin1Char('/') + QLatin1String(name));
        try {
            fw::ExportGridToExcel(&view);
            ADD_FAILURE() << name;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "Extensão de arquivo não suportada!");
        }
        EXPECT_TRUE(messages->shown.empty());
        EXPECT_FALSE(QFile::exists(dir + QLatin1Char('/') + QLatin1String(name)));
    }
}

TEST_F(GridExport, CancelAndTheReplaceQuestion) {
    fw::ScopedScriptedMessages messages;
    answerSaveDialog(QString());
    EXPECT_EQ(fw::AskExportFileName(), QString());
    fw::ExportGridToExcel(&view);  // ends silently
    EXPECT_TRUE(messages->shown.empty());

    const QString file = dir + QStringLiteral("/existente.xlsx");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("antigo");
    f.close();
    answerSaveDialog(file);
    messages->answers = {fw::Answer::No, fw::Answer::Yes};
    EXPECT_EQ(fw::AskExportFileName(), QString());
    EXPECT_EQ(fw::AskExportFileName(), file);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("Arquivo já existe. Deseja substituí-lo?"));
    EXPECT_EQ(messages->shown[0].buttons, fw::Buttons::YesNo);
    EXPECT_EQ(messages->shown[0].icon, fw::Icon::Question);
}

TEST(GridExportDemo, ARealGridOfTheDemoPlantExportsToBothFormats) {
    testsupport::qtApp();
    auto conn = rpttest::connectPlanner();
    db::DataSet ds(conn.get(), QStringLiteral("MainTable"));
    ds.sql() = QStringLiteral(
        "select id_tabela_pcp, descricao, situacao, data_programacao, quantidade\n"
        "  from tavix_pcp.tabela_pcp where codigo_empresa = 1 order by id_tabela_pcp");
    ds.open();
    ASSERT_GT(ds.recordCount(), 20);
    fw::DataSource src(&ds);
    fw::DataSetModel model(&src);
    QTableView view;
    view.setModel(&model);
    for (const QString& ext : {QStringLiteral("xlsx"), QStringLiteral("xls")}) {
        const QString file = rpttest::outputDir() + QStringLiteral("/ordens.") + ext;
        fw::exportGridToFile(&view, file);
        const QJsonArray rows = readBack(file);
        ASSERT_EQ(rows.size(), ds.recordCount() + 1) << ext.toStdString();
        const int last = ds.recordCount() - 1;
        EXPECT_EQ(rows[last + 1].toArray()[0].toDouble(), ds.valueAt(last, 0).toDouble());
        EXPECT_EQ(rows[last + 1].toArray()[1].toString(), ds.valueAt(last, 1).toString());
        const QDateTime when = ds.valueAt(last, 3).toDateTime();
        if (when.isValid()) {
            EXPECT_EQ(rows[last + 1].toArray()[3].toString(),
                      when.toString(QStringLiteral("'date:'yyyy-MM-dd HH:mm:ss")));
        }
    }
}

}  // namespace
