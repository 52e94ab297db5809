// The banded-report engine, checked through the PDF it writes.
#include "framework/report/Report.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include "ReportsApp.h"
#include "db/DataSet.h"
#include "framework/report/ReportEnvironment.h"

namespace {

using fw::report::Element;
using fw::report::ElementKind;
using fw::report::Report;

// Builds n rows with predictable values: weights 10, 20, 30 and so on, a packed flag alternating 0
// and 1, and a long note on the first row alone. The first n / 2 rows are "Desossa" and the rest
// "Abate", so the group field changes once. With n = 80 that is 40 rows each; with n = 3 integer
// division gives one and two.
std::unique_ptr<db::DataSet> cuts(int n) {
    auto ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Cortes"));
    ds->addFieldDef(QStringLiteral("LINHA"), db::FieldType::Text, 20);
    ds->addFieldDef(QStringLiteral("CORTE"), db::FieldType::Text, 40);
    ds->addFieldDef(QStringLiteral("PESO"), db::FieldType::Float);
    ds->addFieldDef(QStringLiteral("EMBALADO"), db::FieldType::SmallInt);
    ds->addFieldDef(QStringLiteral("OBS"), db::FieldType::Memo);
    ds->open();
    for (int i = 0; i < n; ++i) {
        ds->append();
        ds->fieldByName(QStringLiteral("LINHA")).setValue(i < n / 2 ? "Desossa" : "Abate");
        // Numbers are padded to three digits so that no name is the beginning of another: "Corte
        // 1" would also be found inside "Corte 10".
        ds->fieldByName(QStringLiteral("CORTE"))
            .setValue(QStringLiteral("Corte %1").arg(i + 1, 3, 10, QLatin1Char('0')));
        ds->fieldByName(QStringLiteral("PESO")).setValue(10.0 * (i + 1));
        ds->fieldByName(QStringLiteral("EMBALADO")).setValue(i % 2);
        // The note ends in a marker word, so finding that word in the PDF proves that the last
        // line of the text was printed.
        ds->fieldByName(QStringLiteral("OBS"))
            .setValue(i == 0 ? QStringLiteral("Observação longa que não cabe numa linha só e precisa crescer a faixa "
                                              "para que nenhuma palavra seja cortada no papel: FIMDAOBSERVACAO")
                             : QString());
        ds->post();
    }
    ds->commitUpdates();
    return ds;
}

// A label carries its own text, while every other kind names a dataset field. Totals use both: the
// caller sets text afterwards as the prefix printed before the value.
Element el(ElementKind kind, const QString& textOrField, QRectF rect) {
    Element e;
    e.kind = kind;
    if (kind == ElementKind::Label)
        e.text = textOrField;
    else
        e.field = textOrField;
    e.rect = rect;
    return e;
}

TEST(ReportEngine, GroupsTotalsMemosAndPageNumbersReachThePdf) {
    testsupport::qtApp();
    fw::ReportEnvironment env;
    // A fixed server time makes the printed issue date predictable.
    env.serverDateTime = [] { return QDateTime(QDate(2024, 3, 5), QTime(14, 30, 0)); };
    fw::setReportEnvironment(env);

    auto ds = cuts(80);
    Report r;
    r.title = QStringLiteral("Cortes");
    // The report holds a raw pointer, so the dataset has to outlive it.
    r.dataSet = ds.get();
    r.pageHeader.height = 30;
    r.pageHeader.elements.push_back(el(ElementKind::Label, QStringLiteral("Relação de Cortes"), {0, 0, 400, 24}));
    r.columnHeader.height = 18;
    r.columnHeader.elements.push_back(el(ElementKind::Label, QStringLiteral("Corte"), {0, 0, 150, 16}));
    r.columnHeader.elements.push_back(el(ElementKind::Label, QStringLiteral("Peso"), {160, 0, 100, 16}));
    {
        fw::report::Group g;
        g.field = QStringLiteral("LINHA");
        g.header.height = 20;
        g.header.elements.push_back(el(ElementKind::Field, QStringLiteral("LINHA"), {0, 0, 200, 18}));
        g.footer.height = 20;
        // No total kind is set, so the default applies, which the expected values below show to be
        // a sum.
        Element total = el(ElementKind::Total, QStringLiteral("PESO"), {160, 0, 200, 18});
        total.text = QStringLiteral("Total do grupo: ");
        total.format = QStringLiteral(",0.00");
        g.footer.elements.push_back(total);
        r.groups.push_back(g);
    }
    r.detail.height = 16;
    r.detail.elements.push_back(el(ElementKind::Field, QStringLiteral("CORTE"), {0, 0, 150, 16}));
    Element peso = el(ElementKind::Field, QStringLiteral("PESO"), {160, 0, 100, 16});
    peso.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.detail.elements.push_back(peso);
    r.detail.elements.push_back(el(ElementKind::CheckBox, QStringLiteral("EMBALADO"), {270, 0, 16, 16}));
    // The memo starts one line high, like its band, so the long note on the first row fits only if
    // the band grows.
    r.detail.elements.push_back(el(ElementKind::Memo, QStringLiteral("OBS"), {300, 0, 200, 16}));
    r.summary.height = 20;
    Element count = el(ElementKind::Total, QStringLiteral("CORTE"), {0, 0, 300, 18});
    // Counts rows and does not add values, which is why a text field can be used. The summary
    // covers the whole report: 80, not 40 for each group.
    count.total = fw::report::TotalKind::Count;
    count.text = QStringLiteral("Cortes: ");
    count.format = QStringLiteral(",0");
    r.summary.elements.push_back(count);
    r.pageFooter.height = 20;
    Element pages;
    pages.kind = ElementKind::SystemData;
    pages.system = fw::report::SystemData::PageOfPages;
    pages.text = QStringLiteral("Página ");
    pages.rect = {500, 0, 200, 16};
    r.pageFooter.elements.push_back(pages);
    // A copy of the page element that keeps its kind and takes another system value, prefix and
    // position. The page number was already pushed, so these changes do not touch it.
    Element when = pages;
    when.system = fw::report::SystemData::DateTime;
    when.text = QStringLiteral("Emissão: ");
    when.rect = {0, 0, 300, 16};
    r.pageFooter.elements.push_back(when);

    const QString pdf = rpttest::outputDir() + QStringLiteral("/engine.pdf");
    const int pages_ = r.exportPdf(pdf);
    EXPECT_EQ(pages_, r.pageCount());
    // At least two pages are needed, so that the first and last page numbers checked below are
    // different.
    ASSERT_GE(pages_, 2);
    const QString text = rpttest::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Relação de Cortes")));
    EXPECT_TRUE(text.contains(QStringLiteral("Desossa")));
    EXPECT_TRUE(text.contains(QStringLiteral("Abate")));
    // 10 + 20 + ... + 400 = 8200; 410 + ... + 800 = 24200
    EXPECT_TRUE(text.contains(QStringLiteral("Total do grupo: 8.200,00"))) << text.toStdString();
    // The second group must start again from zero. A total carried over would print 8200 + 24200 =
    // 32400.
    EXPECT_TRUE(text.contains(QStringLiteral("Total do grupo: 24.200,00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Cortes: 80")));
    EXPECT_TRUE(text.contains(QStringLiteral("FIMDAOBSERVACAO"))) << "the memo grew its band";
    EXPECT_TRUE(text.contains(QStringLiteral("Página 1 / %1").arg(pages_)));
    // arg() replaces both %1 markers with the same number, giving for example "Página 3 / 3" on
    // the last of three pages.
    EXPECT_TRUE(text.contains(QStringLiteral("Página %1 / %1").arg(pages_)));
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão: 05/03/2024 14:30:00")));
    // Every row is printed once, in order.
    int last = -1;
    for (int i = 1; i <= 80; ++i) {
        // A missing row gives -1 and a misplaced one a position before the previous row. Both fail
        // the comparison with last, which starts at -1.
        const int at = text.indexOf(QStringLiteral("Corte %1").arg(i, 3, 10, QLatin1Char('0')));
        EXPECT_GT(at, last) << i;
        last = at;
    }
    QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"),
                                                   QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                   QStringLiteral("1"), pdf, rpttest::outputDir() + "/engine"});
    // Removes the fixed clock from the global environment before other tests run.
    fw::setReportEnvironment({});
}

// The child rows are built on demand for each master row. The expected text interleaves them: one
// item after the first cut, two after the second and three after the third.
TEST(ReportEngine, SubReportPrintsTheRowsOfEachMasterRow) {
    testsupport::qtApp();
    auto master = cuts(3);
    auto child = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Filho"));
    child->addFieldDef(QStringLiteral("ITEM"), db::FieldType::Text, 40);
    child->open();

    Report r;
    r.dataSet = master.get();
    r.detail.elements.push_back(el(ElementKind::Field, QStringLiteral("CORTE"), {0, 0, 200, 16}));
    // Shared ownership lets the master report hold the sub-report along with the callback that
    // fills its dataset.
    auto sub = std::make_shared<Report>();
    sub->dataSet = child.get();
    sub->detail.elements.push_back(el(ElementKind::Field, QStringLiteral("ITEM"), {40, 0, 300, 16}));
    // masterRow counts from zero, so row 1 yields item-2-1 and item-2-2. The child is closed and
    // reopened before rows are added, so each master row builds its own set. The lambda captures
    // child by reference, so it must still exist during exportPdf.
    r.subReports.push_back({sub, [&](int masterRow) {
                                child->close();
                                child->open();
                                for (int k = 1; k <= masterRow + 1; ++k) {
                                    child->append();
                                    child->fieldByName(QStringLiteral("ITEM"))
                                        .setValue(QStringLiteral("item-%1-%2").arg(masterRow + 1).arg(k));
                                    child->post();
                                }
                                return true;
                            }});
    const QString pdf = rpttest::outputDir() + QStringLiteral("/subreport.pdf");
    ASSERT_EQ(r.exportPdf(pdf), 1);
    const QString text = rpttest::pdfText(pdf);
    const QStringList expected = {"Corte 001", "item-1-1", "Corte 002", "item-2-1", "item-2-2",
                                  "Corte 003", "item-3-1", "item-3-2",  "item-3-3"};
    int last = -1;
    for (const auto& s : expected) {
        // Each text must be found after the one before it, which checks both that it was printed
        // and that it stands under its own master row.
        const int at = text.indexOf(s);
        EXPECT_GT(at, last) << s.toStdString();
        last = at;
    }
}

}  // namespace
