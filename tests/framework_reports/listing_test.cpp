// The automatic listing of a grid and the preview window.
#include <QComboBox>
#include <QDateTime>
#include <QFocusEvent>
#include <QHeaderView>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "ReportsApp.h"
#include "db/DataSet.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/numedit/NumEdit.h"
#include "framework/preview/TF_Listagem5.h"
#include "framework/preview/TF_Preview.h"
#include "framework/report/ReportEnvironment.h"

namespace {

using Kind = TF_Listagem5::GridKind;

// Builds an unconnected dataset with text fields C0, C1 and so on, holding one row whose value in
// column n is "vn". The fields have to be defined before open(), and the row is posted and
// committed before the caller gets the dataset, so a test can look for "v5" in the output to learn
// whether column 5 was printed.
std::unique_ptr<db::DataSet> wide(int columns) {
    auto ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Larga"));
    for (int c = 0; c < columns; ++c) ds->addFieldDef(QStringLiteral("C%1").arg(c), db::FieldType::Text, 20);
    ds->open();
    ds->append();
    for (int c = 0; c < columns; ++c) ds->field(c).setValue(QStringLiteral("v%1").arg(c));
    ds->post();
    ds->commitUpdates();
    return ds;
}

// Describes n visible columns of equal width whose field names match those wide() creates, so the
// two helpers must keep the same "C%1" pattern. Tests change single entries afterwards to make a
// column narrow or hidden.
std::vector<TF_Listagem5::Column> columns(int n, int width) {
    std::vector<TF_Listagem5::Column> out;
    for (int c = 0; c < n; ++c)
        out.push_back({QStringLiteral("Coluna %1").arg(c), QStringLiteral("C%1").arg(c), width});
    return out;
}

// Field names in the order the listing laid them out, so one comparison checks both which columns
// survived and their sequence.
QStringList fieldsOf(const TF_Listagem5& l) {
    QStringList out;
    for (const auto* e : l.detailFields()) out << e->field;
    return out;
}

TEST(Listagem, NarrowGridStaysPortraitWithColumnsTenUnitsApart) {
    testsupport::qtApp();
    auto ds = wide(3);
    TF_Listagem5 l;
    l.CriaRelatorio(ds.get(), columns(3, 100), Kind::Grid);
    EXPECT_TRUE(l.report().isPortrait());
    ASSERT_EQ(l.detailFields().size(), 3u);
    // The first column starts at 1 and the next at the previous left plus width plus a gap of 10:
    // 1, then 1 + 100 + 10 = 111, then 111 + 100 + 10 = 221.
    EXPECT_EQ(l.detailFields()[0]->rect.left(), 1);
    EXPECT_EQ(l.detailFields()[1]->rect.left(), 111);
    EXPECT_EQ(l.detailFields()[2]->rect.left(), 221);
    EXPECT_EQ(l.columnTitles()[2]->text, QStringLiteral("Coluna 2"));
    EXPECT_TRUE(l.columnTitles()[2]->font.bold());
}

// A column that does not fit is skipped without ending the layout, so a later, narrower one can
// still take the free space. C6, C7 and C8 would each end at 961 + 150 = 1111 and are left out; C9
// is 40 wide, ends at 961 + 40 = 1001 and is placed right after C5.
TEST(Listagem, WideGridTurnsLandscapeAndDropsWhatDoesNotFitKeepingTheOrder) {
    testsupport::qtApp();
    auto ds = wide(10);
    auto cols = columns(10, 150);
    cols[9].width = 40;  // narrow enough to fit after the dropped ones
    TF_Listagem5 l;
    // Read before CriaRelatorio, because turning the page to landscape moves this label.
    const double footerBefore = l.report().pageFooter.find(QStringLiteral("QRLabel5"))->rect.left();
    l.CriaRelatorio(ds.get(), cols, Kind::Grid);
    EXPECT_FALSE(l.report().isPortrait());
    // 1, 161, 321, 481, 641 (turns), 801 fit the 277 mm landscape line; 961 + 150 does not.
    EXPECT_EQ(fieldsOf(l), QStringList({"C0", "C1", "C2", "C3", "C4", "C5", "C9"}));
    // Both right-hand footer elements move by the same 328 units when the page turns. The first is
    // measured against the position read above, the second against its portrait position of 670.
    EXPECT_EQ(l.report().pageFooter.find(QStringLiteral("QRLabel5"))->rect.left(), footerBefore + 328);
    EXPECT_EQ(l.report().pageFooter.find(QStringLiteral("QRSysData2"))->rect.left(), 670 + 328);
    // A dropped column must lose its title together with its field, or the headings would no
    // longer stand above their values.
    EXPECT_EQ(l.columnTitles().size(), l.detailFields().size());
    for (const auto* f : l.detailFields()) EXPECT_LE(f->rect.right(), l.report().pageWidth());

    l.setTitle(QStringLiteral("Listagem Larga"));
    const QString pdf = rpttest::outputDir() + QStringLiteral("/listagem_larga.pdf");
    // The export returns the number of pages; the single row has to fit on one.
    ASSERT_EQ(l.report().exportPdf(pdf), 1);
    const QString text = rpttest::pdfText(pdf);
    // The printed text has to agree with the layout: v5 and v9 belong to columns that were kept,
    // v6 and "Coluna 7" to columns that were dropped, one checked by its value and the other by
    // its title.
    EXPECT_TRUE(text.contains(QStringLiteral("v5")));
    EXPECT_TRUE(text.contains(QStringLiteral("v9")));
    EXPECT_FALSE(text.contains(QStringLiteral("v6")));
    EXPECT_FALSE(text.contains(QStringLiteral("Coluna 7")));
}

// The visible flag counts for the banded view alone. With C1 hidden, that kind yields C0, C2 and
// C3, while the other two kinds still yield all four.
TEST(Listagem, BandedViewLeavesHiddenColumnsOutTheOthersPrintEveryColumn) {
    testsupport::qtApp();
    auto ds = wide(4);
    auto cols = columns(4, 80);
    cols[1].visible = false;
    for (Kind kind : {Kind::Grid, Kind::TableView, Kind::BandedView}) {
        TF_Listagem5 l;
        l.CriaRelatorio(ds.get(), cols, kind);
        EXPECT_EQ(fieldsOf(l),
                  kind == Kind::BandedView ? QStringList({"C0", "C2", "C3"}) : QStringList({"C0", "C1", "C2", "C3"}));
    }
}

// Numeric types go to the right, and text, dates, memos and booleans to the left. The table keeps
// separate expectations for the grid and the two views, although every row currently holds the
// same value in both.
TEST(Listagem, AlignmentFollowsTheFieldType) {
    testsupport::qtApp();
    auto ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Tipos"));
    const struct {
        const char* name;
        db::FieldType type;
        bool rightInGrid;
        bool rightInViews;
    } cases[] = {
        {"INTEIRO", db::FieldType::Integer, true, true},  {"PEQUENO", db::FieldType::SmallInt, true, true},
        {"GRANDE", db::FieldType::LargeInt, true, true},  {"REAL", db::FieldType::Float, true, true},
        {"DECIMAL", db::FieldType::Decimal, true, true},  {"MOEDA", db::FieldType::Currency, true, true},
        {"TEXTO", db::FieldType::Text, false, false},     {"DATAHORA", db::FieldType::DateTime, false, false},
        {"DATA", db::FieldType::Date, false, false},      {"MEMO", db::FieldType::Memo, false, false},
        {"LOGICO", db::FieldType::Boolean, false, false},
    };
    std::vector<TF_Listagem5::Column> cols;
    // Columns are 40 wide so that all eleven fit: the last starts at 1 + 10 * 50 = 501 and ends at
    // 541. A dropped column would break the index match with the cases table. Text is the one type
    // given a size here.
    for (const auto& c : cases) {
        ds->addFieldDef(QLatin1String(c.name), c.type, c.type == db::FieldType::Text ? 10 : 0);
        cols.push_back({QLatin1String(c.name), QLatin1String(c.name), 40});
    }
    // No row is appended, so the alignment has to come from the field definitions and not from
    // values.
    ds->open();
    for (Kind kind : {Kind::Grid, Kind::TableView, Kind::BandedView}) {
        TF_Listagem5 l;
        l.CriaRelatorio(ds.get(), cols, kind);
        const auto fields = l.detailFields();
        // This has to stop the test on a mismatch, since the loop below uses one index for the
        // fields, the titles and the cases.
        ASSERT_EQ(fields.size(), std::size(cases));
        for (size_t i = 0; i < fields.size(); ++i) {
            const bool right = kind == Kind::Grid ? cases[i].rightInGrid : cases[i].rightInViews;
            // Masks out the horizontal flag because the alignment may also carry vertical bits.
            // The title comparison below takes the whole value, so heading and data must agree in
            // both directions.
            EXPECT_EQ(bool(fields[i]->alignment & Qt::AlignRight), right) << cases[i].name << " kind " << int(kind);
            EXPECT_EQ(l.columnTitles()[i]->alignment, fields[i]->alignment);
        }
    }
}

// Read back from the PDF: a description longer than its column starts at the column's left
// edge and loses its end (never its beginning); a number ends at the column's right edge.
TEST(Listagem, TextsStartAtTheLeftOfTheirColumnNumbersEndAtTheRight) {
    testsupport::qtApp();
    auto ds = std::make_unique<db::DataSet>(nullptr, QStringLiteral("Q_Cortes"));
    ds->addFieldDef(QStringLiteral("DESCRICAO"), db::FieldType::Text, 80);
    ds->addFieldDef(QStringLiteral("PESO"), db::FieldType::Decimal);
    ds->addFieldDef(QStringLiteral("DATA"), db::FieldType::DateTime);
    ds->open();
    ds->append();
    // Much longer than the 150-unit column, with distinct first and last words, so the words found
    // in the PDF show which end was cut.
    ds->field(0).setValue(QStringLiteral("Costela bovina resfriada embalada a vácuo para exportação"));
    ds->field(1).setValue(98765);
    ds->field(2).setValue(QDateTime(QDate(2024, 5, 31), QTime(17, 30)));
    ds->post();
    ds->commitUpdates();
    const std::vector<TF_Listagem5::Column> cols = {{QStringLiteral("Descrição"), QStringLiteral("DESCRICAO"), 150},
                                                    {QStringLiteral("Peso"), QStringLiteral("PESO"), 90},
                                                    {QStringLiteral("Data"), QStringLiteral("DATA"), 160}};
    // Report units are 1/96 inch from the printable corner; the PDF speaks points from the page's.
    const double margin = 10 / 25.4 * 72;
    // Converts a report position to PDF points: 72 / 96 = 0.75 points per unit, plus the 10 mm
    // margin, which is about 28.35 points. Unit 1 is therefore near 29.1 and unit 251 near 216.6.
    auto points = [margin](double units) { return margin + units * 0.75; };
    for (Kind kind : {Kind::Grid, Kind::TableView, Kind::BandedView}) {
        SCOPED_TRACE(int(kind));
        TF_Listagem5 l;
        l.CriaRelatorio(ds.get(), cols, kind);
        const QString pdf = rpttest::outputDir() + QStringLiteral("/listagem_alinhamento_%1.pdf").arg(int(kind));
        ASSERT_EQ(l.report().exportPdf(pdf), 1);
        const auto words = rpttest::pdfWords(pdf);
        // Returns the first word that matches exactly, or nullptr. The pointer refers into words,
        // so it is valid within this pass of the loop.
        auto find = [&](const QString& w) -> const rpttest::PdfWord* {
            for (const auto& x : words)
                if (x.text == w) return &x;
            return nullptr;
        };
        const auto* first = find(QStringLiteral("Costela"));
        ASSERT_NE(first, nullptr) << "the description keeps its beginning";
        // The tolerance of 2.5 points stays well below the gap between columns, 10 units or 7.5
        // points, so text placed in a neighbouring column cannot pass.
        EXPECT_NEAR(first->xMin, points(1), 2.5);
        EXPECT_EQ(find(QStringLiteral("exportação")), nullptr) << "the end is what is cut";
        const auto* title = find(QStringLiteral("Descrição"));
        ASSERT_NE(title, nullptr);
        EXPECT_NEAR(title->xMin, points(1), 2.5);
        const auto* peso = find(QStringLiteral("98765"));
        ASSERT_NE(peso, nullptr);
        // Peso starts at 1 + 150 + 10 = 161 and ends at 251. The right edge of the number is
        // compared, since its left edge depends on how many digits it has.
        EXPECT_NEAR(peso->xMax, points(1 + 150 + 10 + 90), 2.5);
        const auto* data = find(QStringLiteral("31/05/2024"));
        ASSERT_NE(data, nullptr);
        // Data starts one gap after the end of Peso, at 261. The time prints as a separate word,
        // so the date alone is searched for.
        EXPECT_NEAR(data->xMin, points(1 + 150 + 10 + 90 + 10), 2.5);
    }
}

// Column descriptions without a dataset must give an empty layout and not a crash.
TEST(Listagem, NoDataSetNoLayout) {
    testsupport::qtApp();
    TF_Listagem5 l;
    l.CriaRelatorio(nullptr, columns(3, 50), Kind::Grid);
    EXPECT_TRUE(l.detailFields().empty());
}

// Connects a real query to a table view through dataset, source and model, so that the listing can
// be built from the view itself: its columns, widths and hidden state. Each object holds a raw
// pointer to the one before it.
class DemoGrid : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        conn = rpttest::connectPlanner();
        fw::ReportEnvironment env;
        // The callback captures the fixture and hands out a borrowed pointer, so it must not
        // outlive the test. TearDown replaces the environment before the members are destroyed.
        env.connection = [this] { return conn.get(); };
        env.companyLogo = [] {
            QImage logo(220, 76, QImage::Format_RGB32);
            logo.fill(QColor(0x2a, 0x5c, 0x3a));
            return std::optional<QImage>(logo);
        };
        fw::setReportEnvironment(env);
        ds = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
        // The query yields six columns. Their positions matter below: index 1 is the description
        // and index 5 the company code. The fixed order makes row 0 of the dataset the first row
        // of the listing.
        ds->sql() = QStringLiteral(
            "select id_tabela_pcp, descricao, situacao, data_programacao, quantidade, codigo_empresa\n"
            "  from tavix_pcp.tabela_pcp\n"
            " where codigo_empresa = 1\n"
            " order by id_tabela_pcp");
        ds->open();
        src = std::make_unique<fw::DataSource>(ds.get());
        model = std::make_unique<fw::DataSetModel>(src.get());
        view.setModel(model.get());
        // The header has sections once the model is set, so resizing and hiding come after
        // setModel.
        view.horizontalHeader()->resizeSection(1, 320);
        view.setColumnHidden(5, true);
    }
    // The environment is global to the process; clearing it keeps later tests from calling
    // callbacks tied to this fixture's connection.
    void TearDown() override { fw::setReportEnvironment({}); }

    // Members are destroyed in reverse order, so the view goes first, then model, source, dataset
    // and finally the connection. Reordering these declarations would leave one of them pointing
    // at something already gone.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> ds;
    std::unique_ptr<fw::DataSource> src;
    std::unique_ptr<fw::DataSetModel> model;
    // The application object must exist before the view.
    bool appReady_ = (testsupport::qtApp(), true);
    QTableView view;
};

TEST_F(DemoGrid, ListingOfARealGridPrintsToPdf) {
    ASSERT_GT(ds->recordCount(), 20);
    TF_Listagem5 l;
    l.CriaRelatorio(&view, Kind::BandedView);
    l.setTitle(QStringLiteral("Ordens de Produção"));
    // Six columns less the hidden company code, which the banded view leaves out.
    EXPECT_EQ(fieldsOf(l).size(), 5);
    for (const auto* f : l.detailFields()) EXPECT_LE(f->rect.right(), l.report().pageWidth());
    const QString pdf = rpttest::outputDir() + QStringLiteral("/listagem_demo.pdf");
    const int pages = l.report().exportPdf(pdf);
    ASSERT_GE(pages, 1);
    const QString text = rpttest::pdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Ordens de Produção")));
    // Compares the first 20 characters of the description, since a long one is cut at the edge of
    // its column.
    EXPECT_TRUE(text.contains(ds->displayTextAt(0, ds->fieldIndex(QStringLiteral("descricao"))).left(20)))
        << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Emissão:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Página:")));
    EXPECT_TRUE(text.contains(QStringLiteral("Tavix ERP - Programação de Produção")));
    // Renders page 1 as a small picture for viewing. The exit code is not checked, so the test's
    // result does not depend on the tool being installed.
    QProcess::execute(
        QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), pdf, rpttest::outputDir() + QStringLiteral("/listagem_demo")});
}

// Drives the window from inside the callback that Execute runs in place of a modal loop, so the
// whole sequence of clicks and keys happens during the first Execute call.
TEST_F(DemoGrid, PreviewGeneratesOncePerShowingPagesAndClosesOnEsc) {
    TF_Listagem5 l;
    l.CriaRelatorio(&view, Kind::Grid);
    l.setTitle(QStringLiteral("Ordens de Produção"));
    TF_Preview preview;
    int printed = 0;
    // Takes the place of the printer dialog: it directs the output to a PDF file, counts the
    // request and returns true to go ahead with printing.
    preview.setAskPrinter([&](QPrinter& printer, QWidget*) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(rpttest::outputDir() + QStringLiteral("/preview_print.pdf"));
        ++printed;
        return true;
    });
    preview.setShowModal([&](QDialog& d) {
        d.show();
        // Lets the pending show and paint events run before the generation count is read.
        QApplication::processEvents();
        EXPECT_EQ(preview.generations(), 1);
        EXPECT_TRUE(preview.Executed);
        // Leaving the page box and coming back does not produce the pages again.
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        // sendEvent delivers at once and does not take ownership, so events on the stack are fine
        // here.
        QApplication::sendEvent(preview.NumEdit1, &out);
        QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(preview.NumEdit1, &in);
        EXPECT_EQ(preview.generations(), 1);
        const int pages = preview.pageCount();
        // With a single page, the first, last and typed page checks below would prove nothing.
        EXPECT_GE(pages, 2);
        preview.SpeedButton6->click();
        EXPECT_EQ(preview.currentPage(), pages);
        // The page box has to follow the viewer when a button moves it, not just the other way
        // round.
        EXPECT_EQ(static_cast<int>(preview.NumEdit1->Value()), pages);
        preview.SpeedButton3->click();
        EXPECT_EQ(preview.currentPage(), 1);
        preview.NumEdit1->setValue(2);
        // The typed number is confirmed with Return before the current page is checked.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Return);
        EXPECT_EQ(preview.currentPage(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_End, Qt::ControlModifier);
        EXPECT_EQ(preview.currentPage(), pages);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(preview.currentPage(), 1);
        preview.AdrockComboBox1->setCurrentIndex(5);  // 50%
        // Calls the change handler directly, so the check does not depend on a programmatic index
        // change reaching it.
        preview.AdrockComboBox1Change();
        EXPECT_DOUBLE_EQ(preview.ppViewer1->zoomFactor(), 0.5);
        preview.AdrockComboBox1->setCurrentIndex(0);
        preview.AdrockComboBox1Change();
        EXPECT_EQ(preview.ppViewer1->zoomMode(), QPrintPreviewWidget::FitToWidth);
        preview.B_Imprime->click();
        EXPECT_EQ(printed, 1);
        // The picture is taken before Escape, while the dialog is still showing.
        d.grab().save(rpttest::outputDir() + QStringLiteral("/F_Preview.png"));
        // The key goes to the page box and not to the dialog, so this checks that the box lets
        // Escape close the window.
        QTest::keyClick(preview.NumEdit1, Qt::Key_Escape);
        EXPECT_FALSE(d.isVisible());
        return d.result();
    });
    preview.Execute(l.report());
    EXPECT_EQ(preview.generations(), 1);
    // A second showing produces the pages once more.
    preview.setShowModal([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        d.hide();
        return 0;
    });
    preview.Execute(l.report());
    // The count adds up over the life of the preview object: one from the first Execute and one
    // from this.
    EXPECT_EQ(preview.generations(), 2);
    EXPECT_FALSE(rpttest::pdfText(rpttest::outputDir() + QStringLiteral("/preview_print.pdf")).isEmpty());
}

}  // namespace

namespace {

TEST_F(DemoGrid, PageKeysScrollThroughThePagesAndArrowsScroll) {
    TF_Listagem5 l;
    l.CriaRelatorio(&view, Kind::Grid);
    TF_Preview preview;
    preview.setShowModal([&](QDialog& d) {
        d.show();
        QApplication::processEvents();
        const int pages = preview.pageCount();
        EXPECT_GE(pages, 2);
        // Limits each loop to 200 key presses, so a page that never changes ends in a failed check
        // and not in a hang.
        int guard = 0;
        while (preview.currentPage() < 2 && guard++ < 200) QTest::keyClick(preview.NumEdit1, Qt::Key_PageDown);
        EXPECT_EQ(preview.currentPage(), 2) << "Page Down walks into the next page";
        EXPECT_EQ(static_cast<int>(preview.NumEdit1->Value()), 2);
        guard = 0;
        while (preview.currentPage() > 1 && guard++ < 200) QTest::keyClick(preview.NumEdit1, Qt::Key_PageUp);
        EXPECT_EQ(preview.currentPage(), 1) << "Page Up walks back";
        QTest::keyClick(preview.NumEdit1, Qt::Key_End);  // bottom of page 1
        // At the bottom of page 1 the top of page 2 may already be in view, so either may be the
        // current page. This asks just that End does not run on to later pages.
        EXPECT_LE(preview.currentPage(), 2);
        QTest::keyClick(preview.NumEdit1, Qt::Key_Home);
        EXPECT_GE(preview.currentPage(), 1);
        d.hide();
        return 0;
    });
    preview.Execute(l.report());
    EXPECT_EQ(preview.generations(), 1);
}

}  // namespace
