/*
 * Checks the printed order sheet at two depths. Some tests open the sheet for a fixture order and
 * read the query columns directly, which pins exact texts and blanks; others print a PDF, turn it
 * back into text and look for lines, which also covers layout, page breaks and the logo. The
 * fixture orders are shared between tests, so a test that changes a row or the company logo
 * through the admin connection puts a plain state back before it ends. A sheet must be opened
 * before its queries are read or its report exported.
 */
#include "report/OrderSheet.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <tuple>

#include "SheetFixture.h"
#include "U_TAVIX.h"
#include "framework/report/Report.h"

namespace {

using sheettest::kOffalOrder;
using sheettest::kProductionOrder;
using sheettest::SheetTest;

// The printed line that holds all `parts` in this order (other text may sit between them).
bool hasLine(const QString& text, const QStringList& parts) {
    // The parts become one pattern joined by ".*", so {"Total", "1.234"} turns into Total.*1\.234.
    // Escaping matters because the parts hold dots and brackets, as in "(CLI-7) FRG-9", that a
    // pattern would otherwise read as operators.
    QString pattern;
    for (const QString& p : parts)
        pattern += (pattern.isEmpty() ? QString() : QStringLiteral(".*")) + QRegularExpression::escape(p);
    // The pattern is not anchored, so a part may also match inside a longer word or number.
    // Callers add neighbouring columns to make a line unmistakable.
    const QRegularExpression re(pattern);
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (re.match(line).hasMatch()) return true;
    return false;
}

// One expected row of the items query. The cases are filled by position, so a field added or moved
// here shifts the texts of each case below.
struct ItemCase {
    double item;
    QString quantity, unit, estimate, destination, destinationGroup, country, salesOrder, layout, shelfLife;
};

// The texts the sheet prints for each item, as the query computes them.
TEST_F(SheetTest, ItemColumnsAreComputedPerItem) {
    // A null QString compares equal to an empty one, so this stands for a blank column whether the
    // query gives null or an empty text.
    const QString none;
    // The dot has two meanings in these texts: in the quantity it is the decimal mark
    // ("1234.400"), in the estimate it groups thousands. The last case shows both, as 1234.4 kg
    // divided by 1 gives 1234 boxes, printed "1.234".
    const std::vector<ItemCase> cases{
        // unlimited: no estimate
        {98000101, QStringLiteral(" Ilimitado"), QStringLiteral("Kg"), QStringLiteral("-"), QStringLiteral("MI"),
         QStringLiteral("MI"), none, none, none, QStringLiteral("30 Dias")},
        // counted in boxes: no estimate; the mask's fixed width with a blank for the sign
        {98000102, QStringLiteral("        40.000"), QStringLiteral("Cx"), QStringLiteral("-"), QStringLiteral("MI"),
         QStringLiteral("MI"), none, none, none, QStringLiteral("60 Dias")},
        // kilograms: 1500 / 20 kg a box; the item's own sales order sends it abroad
        {98000103, QStringLiteral("      1500.000"), QStringLiteral("Kg"), QStringLiteral("75"),
         QStringLiteral("ME - Terra de Teste"), QStringLiteral("ME"), QStringLiteral("Terra de Teste"),
         QStringLiteral("(CLI-7) FRG-9"), none, QStringLiteral("90 Dias")},
        // a product without net weight divides by 1; thousands grouped with a dot
        {98000104, QStringLiteral("      1234.400"), QStringLiteral("Kg"), QStringLiteral("1.234"),
         QStringLiteral("MI"), QStringLiteral("MI"), none, none, QStringLiteral("98001 - Layout de Teste"),
         QStringLiteral("120 Dias")},
    };
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(kProductionOrder);
    // With the count pinned first, finding each case by its id below proves that the query returns
    // these items and no others.
    ASSERT_EQ(sheet.Q_ItemProducao.recordCount(), static_cast<int>(cases.size()));
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.item);
        // The lookup moves the query to the item's row, and the reads that follow take whatever
        // row is current. A miss therefore has to end the test, or the texts of another item would
        // be compared.
        ASSERT_TRUE(sheet.Q_ItemProducao.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), c.item));
        auto text = [&](const char* f) { return sheet.Q_ItemProducao.fieldByName(QLatin1String(f)).asString(); };
        EXPECT_EQ(text("QUANTIDADE_PRODUZIR"), c.quantity);
        EXPECT_EQ(text("TIPO_UNIDADE_MEDIDA"), c.unit);
        EXPECT_EQ(text("ESTIMATIVA"), c.estimate);
        EXPECT_EQ(text("DESTINO"), c.destination);
        EXPECT_EQ(text("DESTINO_ORDEM"), c.destinationGroup);
        EXPECT_EQ(text("DESC_DESTINO_ORDEM"), c.country);
        EXPECT_EQ(text("ORDEM_VENDA"), c.salesOrder);
        EXPECT_EQ(text("LAYOUT"), c.layout);
        EXPECT_EQ(text("DIAS_VALIDADE"), c.shelfLife);
        EXPECT_EQ(text("LOTE"), QStringLiteral("1"));
        // Asked as null and not as text, because a text comparison would not tell null from an
        // empty value.
        EXPECT_TRUE(sheet.Q_ItemProducao.fieldByName(QStringLiteral("CODIGO_EMPRESA")).isNull());
    }
    // Ordered by the padded sales-line code, then product and destination.
    QStringList order;
    // The rows are read by position here, since the lookups above find an item wherever it stands
    // and say nothing about the order.
    for (int row = 0; row < sheet.Q_ItemProducao.recordCount(); ++row)
        order << sheet.Q_ItemProducao.displayTextAt(
            row, sheet.Q_ItemProducao.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP")));
    // Item 98000104 is product 98003 and still leads, because its sales line sorts first. Items
    // 98000103 and 98000101 are both product 98001, so the destination decides between them: "ME"
    // comes before "MI".
    EXPECT_EQ(order, (QStringList{QStringLiteral("98000104"), QStringLiteral("98000103"), QStringLiteral("98000101"),
                                  QStringLiteral("98000102")}));
}

// The quantity keeps the fixed width of the mask "999999999.000" (a blank for the sign,
// digits right-aligned, no leading zero); the estimate is whole boxes of 20 kg.
TEST_F(SheetTest, QuantityMaskAndEstimateAtTheEdges) {
    // Each estimate is the quantity divided by 20 and rounded to the nearest box: 0.5 gives 0.025
    // and so "0", 2500000 gives "125.000", and 999999998.999 gives 49999999.95, which rounds up to
    // "50.000.000" where cutting off would print 49.999.999. That last quantity also fills the
    // nine digits of the mask and lies just under 999999999, which prints as unlimited.
    const std::vector<std::tuple<double, QString, QString>> cases{
        {98000401, QStringLiteral("          .500"), QStringLiteral("0")},
        {98000402, QStringLiteral("          .000"), QStringLiteral("0")},
        {98000403, QStringLiteral("   2500000.000"), QStringLiteral("125.000")},
        {98000404, QStringLiteral(" 999999998.999"), QStringLiteral("50.000.000")},
        {98000405, QStringLiteral(" Ilimitado"), QStringLiteral("-")},
        {98000406, QStringLiteral(" Ilimitado"), QStringLiteral("-")},
    };
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(sheettest::kQuantityOrder);
    ASSERT_EQ(sheet.Q_ItemProducao.recordCount(), static_cast<int>(cases.size()));
    for (const auto& [item, quantity, estimate] : cases) {
        // Names the item in a failure message, as the same two expectations run for six items.
        SCOPED_TRACE(item);
        ASSERT_TRUE(sheet.Q_ItemProducao.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), item));
        EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).asString(), quantity);
        EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("ESTIMATIVA")).asString(), estimate);
    }
}

// The order's sales order wins over the item's own.
TEST_F(SheetTest, TheOrdersSalesOrderWinsOverTheItems) {
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(kOffalOrder);
    // The order has a single item, so the columns are read straight after opening, without a
    // lookup.
    ASSERT_EQ(sheet.Q_ItemProducao.recordCount(), 1);
    // Destination, sales order number and contract description are checked together because they
    // have to come from the same sales order. A mix of the order's and the item's would show in
    // one of them.
    EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("DESTINO")).asString(),
              QStringLiteral("ME - Outra Terra"));
    EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("ORDEM_VENDA")).asString(),
              QStringLiteral("(CLI-8) FRG-10"));
    EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("DESCRICAO_CONTRATO")).asString(),
              QStringLiteral("OV Teste Ordem"));
    // 12.5 kg of an 18 kg box rounds to one box.
    EXPECT_EQ(sheet.Q_ItemProducao.fieldByName(QStringLiteral("ESTIMATIVA")).asString(), QStringLiteral("1"));
}

TEST_F(SheetTest, ProductionOrderSheetPrintsHeaderRawMaterialItemsAndFooter) {
    const QString pdf = sheettest::printSheet(kProductionOrder, QStringLiteral("folha_producao"));
    // The picture is for a person to look at; no expectation below depends on it.
    sheettest::savePagePicture(pdf);
    const QString text = sheettest::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    // Adds the whole text of the sheet to a failure message, so that a missing line can be
    // compared with what was printed.
    SCOPED_TRACE(text.toStdString());
    EXPECT_TRUE(text.contains(QStringLiteral("Programação Produção")));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("Linha Produção:"), QStringLiteral("Desossa Traseiro - Linha 1"),
                               QStringLiteral("Ordem Produção:"), QStringLiteral("980001")}));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("Família:"), QStringLiteral("Traseiro Bovino"),
                               QStringLiteral("Data Programação:"), QStringLiteral("15/01/2026")}));
    // The raw material with its total.
    EXPECT_TRUE(text.contains(QStringLiteral("Matéria-Prima")));
    // Product 98001 is printed both as raw material and as an item to produce. The load, the plate
    // and the slaughter figures in this line make sure the raw-material row is the one found.
    EXPECT_TRUE(
        hasLine(text, {QStringLiteral("1.200"), QStringLiteral("Abate Próprio do Dia"), QStringLiteral("ABC1D23"),
                       QStringLiteral("Carga da manhã"), QStringLiteral("98001 - Picanha de Teste"),
                       QStringLiteral("14/01/2026"), QStringLiteral("2543")}));
    // The word "Total" has to stand in the same line, because "1.234" is printed a second time as
    // the estimate of product 98003.
    EXPECT_TRUE(hasLine(text, {QStringLiteral("Total"), QStringLiteral("1.234")}));
    // The items under their sales lines.
    EXPECT_TRUE(text.contains(QStringLiteral("Produtos a Produzir")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linha: AAT - Outra Linha")));
    EXPECT_TRUE(text.contains(QStringLiteral("Linha: ZZT - Linha de Teste")));
    EXPECT_TRUE(
        hasLine(text, {QStringLiteral("98001"), QStringLiteral("Ilimitado"), QStringLiteral("Kg"), QStringLiteral("-"),
                       QStringLiteral("MI"), QStringLiteral("15/01/2026"), QStringLiteral("30 Dias")}));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("98002"), QStringLiteral("40.000"), QStringLiteral("Cx"),
                               QStringLiteral("-"), QStringLiteral("MI")}));
    // Long cells go on in a further printed line, and hasLine looks at one line at a time. Only
    // the beginning is searched for, "ME - Terra de" out of "ME - Terra de Teste".
    EXPECT_TRUE(
        hasLine(text, {QStringLiteral("98001"), QStringLiteral("1500.000"), QStringLiteral("Kg"), QStringLiteral("75"),
                       QStringLiteral("ME - Terra de"), QStringLiteral("(CLI-7) FRG-9")}));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("98003"), QStringLiteral("1234.400"), QStringLiteral("Kg"),
                               QStringLiteral("1.234"), QStringLiteral("MI"), QStringLiteral("Embalar com"),
                               QStringLiteral("98001 - Layout de"), QStringLiteral("120 Dias")}));
    // The footer.
    EXPECT_TRUE(hasLine(text, {QStringLiteral("TAVIX - Planejamento e Controle da Produção"),
                               QStringLiteral("Emissão:"), host::GetCurrentUser(), QStringLiteral("Pag.: 1")}));
    // Pins the user that the footer line was searched with. An empty name would match anywhere and
    // let the footer check pass without proving that a user is printed.
    EXPECT_EQ(host::GetCurrentUser(), QStringLiteral("PLANEJADOR"));
}

TEST_F(SheetTest, OtherOriginsPrintWithoutTheRawMaterialBlock) {
    const QString pdf = sheettest::printSheet(kOffalOrder, QStringLiteral("folha_miudos"));
    const QString text = sheettest::pdfText(pdf);
    ASSERT_FALSE(text.isEmpty());
    SCOPED_TRACE(text.toStdString());
    // The raw-material query does return a row for this order, as OpenAndCloseTheThreeQueries
    // shows. The block is thus missing because of the order's origin and not for want of data.
    EXPECT_FALSE(text.contains(QStringLiteral("Matéria-Prima")));
    EXPECT_FALSE(text.contains(QStringLiteral("Total")));
    EXPECT_FALSE(text.contains(QStringLiteral("MIU0A01")));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("Linha Produção:"), QStringLiteral("Miúdos")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Produtos a Produzir")));
    EXPECT_TRUE(hasLine(text, {QStringLiteral("98002"), QStringLiteral("12.500"), QStringLiteral("Kg"),
                               QStringLiteral("ME - Outra"), QStringLiteral("(CLI-8) FRG-10")}));
    EXPECT_TRUE(text.contains(QStringLiteral("Pag.: 1")));
}

// A long order goes on over as many pages as it needs, each with the header and footer.
TEST_F(SheetTest, LongOrderRunsOverPagesEachWithHeaderAndFooter) {
    const QString pdf = sheettest::printSheet(sheettest::kLongOrder, QStringLiteral("folha_longa"));
    // pdftotext closes a page with a form feed, so the split leaves an empty piece after the last
    // page. It is dropped below, or the page count and the checks on the last page would be wrong.
    QStringList pages = sheettest::pdfText(pdf).split(QLatin1Char('\f'));
    while (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    // At least two pages are needed for the checks below to mean something: on a single page the
    // repeated titles would be just the first ones.
    ASSERT_GE(pages.size(), 2);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(pages[i].toStdString());
        EXPECT_TRUE(pages[i].contains(QStringLiteral("Programação Produção")));
        EXPECT_TRUE(hasLine(pages[i], {QStringLiteral("Emissão:"), QStringLiteral("PLANEJADOR"),
                                       QStringLiteral("Pag.: %1").arg(i + 1)}));
    }
    // A page that starts inside the items repeats their titles.
    EXPECT_TRUE(hasLine(pages.last(), {QStringLiteral("Lote"), QStringLiteral("Produto"), QStringLiteral("Quantidade"),
                                       QStringLiteral("Und."), QStringLiteral("Rastreabilidade")}));
    // Every item is there once, the last one on the last page.
    const QString all = pages.join(QString());
    // Counted over the joined pages, so an item lost at a page break and one printed on both sides
    // of it would each change the number.
    EXPECT_EQ(all.count(QStringLiteral("Costela de Teste em Caixa")), 70);
    EXPECT_TRUE(hasLine(pages.last(), {QStringLiteral("98002"), QStringLiteral("70.000"), QStringLiteral("Cx")}));
}

// One demo order of each origin: the raw-material block is there exactly for 'P'.
TEST_F(SheetTest, DemoOrdersOfEachOrigin) {
    for (const char* origin : {"P", "M", "T", "E", "I", "B"}) {
        SCOPED_TRACE(origin);
        // Ids from 980000 on belong to the fixture and are left out. The order must have a
        // production order and at least one item, so the sheet has something to print under its
        // titles.
        const std::string id = testsupport::scalar(
            admin(), std::string("select min(t.id_tabela_pcp) from tavix_pcp.tabela_pcp t where t.origem = '") +
                         origin +
                         "' and t.id_tabela_pcp < 980000 and exists (select 1 from tavix_pcp.ordem_producao o "
                         "where o.id_tabela_pcp = t.id_tabela_pcp) and exists (select 1 from "
                         "tavix_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp)");
        // The minimum over no rows is null, not an id. Stopping here gives a clear failure, where
        // std::stod would throw on an empty text.
        ASSERT_FALSE(id.empty());
        const QString pdf = sheettest::printSheet(std::stod(id), QStringLiteral("demo_") + QLatin1String(origin));
        sheettest::savePagePicture(pdf);
        const QString text = sheettest::pdfText(pdf);
        EXPECT_TRUE(hasLine(text, {QStringLiteral("Ordem Produção:"), QString::fromStdString(id)}));
        EXPECT_TRUE(text.contains(QStringLiteral("Produtos a Produzir")));
        // Comparing the two answers checks both directions at once: the block must be there for
        // 'P' and must be missing for the other five origins.
        EXPECT_EQ(text.contains(QStringLiteral("Matéria-Prima")), QLatin1String(origin) == QLatin1String("P"));
    }
}

// Draws a small real picture in memory, so the logo test needs no image file beside it.
QByteArray pngLogo() {
    QImage logo(120, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkRed);
    QPainter p(&logo);
    p.fillRect(10, 10, 100, 20, Qt::white);
    // Drawing is finished before the image is encoded, so the PNG holds the white bar as well as
    // the red ground.
    p.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

// Stores the logo of company 1, or null when the bytes are empty. ASSERT_EQ needs a function that
// returns nothing, and a failure leaves this helper but not the calling test.
void setLogo(PGconn* admin, const QByteArray& bytes) {
    // The bytes go in as PostgreSQL's hex text for bytea: "AB" becomes \x4142. The string is kept
    // in a variable because the parameter list holds just a pointer into it.
    const std::string hex = bytes.isEmpty() ? std::string() : "\\x" + bytes.toHex().toStdString();
    auto r =
        testsupport::execParams(admin, "update tavix_fis.empresa set logotipo = $1::bytea where codigo_empresa = 1",
                                {bytes.isEmpty() ? nullptr : hex.c_str()});
    ASSERT_EQ(PQresultStatus(r.get()), PGRES_COMMAND_OK) << PQerrorMessage(admin);
}

// The company logo is read once per opening of the sheet; one that cannot be read leaves
// the corner empty and the sheet prints all the same.
TEST_F(SheetTest, LogoIsReadOncePerOpeningAndAnUnreadableOneIsIgnored) {
    // The logo has to be stored before the sheet is opened and first exported. The test does not
    // settle which of those two steps reads it, only that the second export does not read it
    // again.
    setLogo(admin(), pngLogo());
    const QString dir = sheettest::outputDir();
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(kOffalOrder);
    sheet.report().exportPdf(dir + QStringLiteral("/logo_1.pdf"));
    EXPECT_EQ(sheettest::pdfImageCount(dir + QStringLiteral("/logo_1.pdf")), 1);
    // Gone from the database, still on this opening's sheet.
    setLogo(admin(), {});
    sheet.report().exportPdf(dir + QStringLiteral("/logo_2.pdf"));
    EXPECT_EQ(sheettest::pdfImageCount(dir + QStringLiteral("/logo_2.pdf")), 1);
    // Garbage instead of a picture: no picture, the sheet prints.
    setLogo(admin(), QByteArray("not a picture"));
    // A second sheet is opened because the first one still holds the good logo and would not see
    // the garbage.
    scheduling::OrderSheet other(host::dataBase());
    other.open(kOffalOrder);
    EXPECT_GE(other.report().exportPdf(dir + QStringLiteral("/logo_3.pdf")), 1);
    EXPECT_EQ(sheettest::pdfImageCount(dir + QStringLiteral("/logo_3.pdf")), 0);
    EXPECT_TRUE(
        sheettest::pdfText(dir + QStringLiteral("/logo_3.pdf")).contains(QStringLiteral("Programação Produção")));
    // The company row is shared with the other tests, so it is left without a logo.
    setLogo(admin(), {});
}

TEST_F(SheetTest, OpenAndCloseTheThreeQueries) {
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(kProductionOrder);
    // The header query gives one row for the order, while the raw-material and item queries give a
    // row for each entry to print.
    EXPECT_EQ(sheet.Q_Relatorio.recordCount(), 1);
    EXPECT_EQ(sheet.Q_Desossa.recordCount(), 2);
    EXPECT_EQ(sheet.Q_ItemProducao.recordCount(), 4);
    // Opening another order replaces the rows of the first.
    sheet.open(kOffalOrder);
    EXPECT_EQ(sheet.Q_Relatorio.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("M"));
    // The raw material is loaded for this origin too, although the printed sheet leaves its block
    // out.
    EXPECT_EQ(sheet.Q_Desossa.recordCount(), 1);
    EXPECT_EQ(sheet.Q_ItemProducao.recordCount(), 1);
    sheet.close();
    EXPECT_FALSE(sheet.Q_Relatorio.isActive());
    EXPECT_FALSE(sheet.Q_Desossa.isActive());
    EXPECT_FALSE(sheet.Q_ItemProducao.isActive());
}

// The items are read again when their block prints: a change made after opening shows.
TEST_F(SheetTest, ItemsAreReadAgainWhenTheyPrint) {
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(kOffalOrder);
    // 999999999 is the quantity that prints as "Ilimitado", which makes the change easy to tell
    // from the 12.500 that was there at opening.
    testsupport::exec(admin(),
                      "update tavix_pcp.item_tabela_pcp set quantidade_produzir = 999999999 "
                      "where id_item_tabela_pcp = 98000201");
    const QString pdf = sheettest::outputDir() + QStringLiteral("/relida.pdf");
    sheet.report().exportPdf(pdf);
    // The old quantity goes back before the check, since other tests expect 12.500 and an estimate
    // of 1 for this item. The PDF is already written, so the check still sees the changed value.
    testsupport::exec(admin(),
                      "update tavix_pcp.item_tabela_pcp set quantidade_produzir = 12.5 "
                      "where id_item_tabela_pcp = 98000201");
    EXPECT_TRUE(hasLine(sheettest::pdfText(pdf), {QStringLiteral("98002"), QStringLiteral("Ilimitado"),
                                                  QStringLiteral("Kg"), QStringLiteral("-")}));
}

// Under the offscreen platform the preview is shown, drawn into the screenshot folder and
// hidden, so the call returns.
TEST_F(SheetTest, PreviewShowsTheSheetAndReturns) {
    QTemporaryDir shots;
    ASSERT_TRUE(shots.isValid());
    // The folder is set just for this one call and taken away again, so previews shown later do
    // not write into a directory that is removed with the test.
    qputenv("PLANNING_SCREENSHOT_DIR", shots.path().toUtf8());
    scheduling::PreviewOrderSheet(nullptr, host::dataBase(), kProductionOrder);
    qunsetenv("PLANNING_SCREENSHOT_DIR");
    const QString shot = shots.path() + QStringLiteral("/F_Preview.png");
    ASSERT_TRUE(QFile::exists(shot));
    // QFile::copy does not overwrite, so the picture of an earlier run has to go first or it would
    // stay in place.
    QFile::remove(sheettest::outputDir() + QStringLiteral("/F_Preview.png"));
    QFile::copy(shot, sheettest::outputDir() + QStringLiteral("/F_Preview.png"));
    // An order that does not exist previews an empty sheet without failing.
    EXPECT_NO_THROW(scheduling::PreviewOrderSheet(nullptr, host::dataBase(), 999999999));
}

}  // namespace
