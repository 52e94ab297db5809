/*
 * Puts a fixed set of orders into the test database and gives the tests helpers to print an
 * order's sheet and inspect the result. The suite setup inserts the rows once, printSheet() then
 * writes a PDF for one of those orders, and the path it returns is what the reading helpers take.
 * Text, picture count and page image come from the command-line programs pdftotext, pdfimages and
 * pdftoppm, so these must be installed where the tests run.
 */
#include "SheetFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include "U_TAVIX.h"
#include "framework/report/Report.h"
#include "report/OrderSheet.h"

namespace sheettest {

namespace {

// Every printed rule of the items block appears once: an unlimited quantity, an item
// counted in boxes, kilograms with an estimate (net weight 20, and a zero weight that
// divides by 1), an item with its own sales order, a layout and shelf life from the
// product. The offal order names a sales order on the order itself, which wins over the
// item's own.
const char* const kFixture = R"(
insert into tavix_fis.pais (id_pais, descricao) values (98001, 'Terra de Teste'), (98002, 'Outra Terra');
insert into tavix_ven.linha (sequencial_linha, codigo_linha, descricao) values
    (98001, 'ZZT', 'Linha de Teste'), (98002, 'AAT', 'Outra Linha');
insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa, sequencial_linha,
                               peso_liquido, dias_validade) values
    (980001, '98001', 'Picanha de Teste', 1, 98001, 20, 90),
    (980002, '98002', 'Costela de Teste em Caixa', 1, 98001, 18, 60),
    (980003, '98003', 'Fraldinha Sem Peso', 1, 98002, 0, 120);
insert into tavix_ven.layout_exp (id_layout_exp, descricao) values (98001, 'Layout de Teste');
insert into tavix_ven.ordem_venda (id_ordem_venda, descricao, codigo_empresa, numero_referencia_cliente,
                                   numero_referencia_frigorifico, pais_destino) values
    (98001, 'OV Teste Item', 1, 'CLI-7', 'FRG-9', 98001),
    (98002, 'OV Teste Ordem', 1, 'CLI-8', 'FRG-10', 98002);
insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, operacao, descricao, id_linha_producao,
                                  id_familia, data_programacao, id_ordem_venda) values
    (980001, 1, 'P', 'P', 'Ordem de teste da folha', 1, 1, '2026-01-15', null),
    (980002, 1, 'M', 'P', 'Ordem de miúdos da folha', 3, 4, '2026-01-16', 98002);
insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                       id_parametro_lote, quantidade_produzir, tipo_unidade_medida, id_ordem_venda,
                                       id_layout_exp, dias_validade, data_etiqueta, observacao) values
    (98000101, 980001, 1, 980001, 101, 999999999, 'P', null, null, 30, '2026-01-15', null),
    (98000102, 980001, 1, 980002, 101, 40, 'U', null, null, null, '2026-01-15', null),
    (98000103, 980001, 1, 980001, 101, 1500, 'P', 98001, null, null, '2026-01-15', null),
    (98000104, 980001, 1, 980003, 101, 1234.4, 'P', null, 98001, null, '2026-01-15', 'Embalar com cuidado'),
    (98000201, 980002, 1, 980002, 101, 12.5, 'P', 98001, null, null, '2026-01-16', null);
insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                      id_procedencia, quantidade, data, data_abate, placa, observacao, sif,
                                      sobra, ignora_pesagem_conferencia, ignora_leitura_etiqueta) values
    (9800011, 980001, 1, 980001, 1, 1200, '2026-01-15', '2026-01-14', 'ABC1D23', 'Carga da manhã', 2543, 0, 1, 0),
    (9800012, 980001, 1, 980002, 3, 34, '2026-01-15', '2026-01-13', 'XYZ9K87', null, 2543, 1, 0, 1),
    (9800021, 980002, 1, 980002, 1, 77, '2026-01-16', '2026-01-15', 'MIU0A01', null, 2543, 0, 0, 0);
insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, operacao, descricao, id_linha_producao,
                                  id_familia, data_programacao) values
    (980003, 1, 'T', 'P', 'Ordem longa da folha', 4, 5, '2026-01-17');
insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                       id_parametro_lote, quantidade_produzir, tipo_unidade_medida, data_etiqueta)
    select 98000300 + n, 980003, 1, 980002, 101, n, 'U', '2026-01-17' from generate_series(1, 70) n;
insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, origem, operacao, descricao, id_linha_producao,
                                  id_familia, data_programacao) values
    (980004, 1, 'E', 'P', 'Ordem das quantidades da folha', 8, 6, '2026-01-18');
insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                       id_parametro_lote, quantidade_produzir, tipo_unidade_medida) values
    (98000401, 980004, 1, 980001, 101, 0.5, 'P'),
    (98000402, 980004, 1, 980001, 101, 0, 'P'),
    (98000403, 980004, 1, 980001, 101, 2500000, 'P'),
    (98000404, 980004, 1, 980001, 101, 999999998.999, 'P'),
    (98000405, 980004, 1, 980001, 101, 1000000000, 'P'),
    (98000406, 980004, 1, 980001, 101, 999999999, 'U');
)";

// Lasts for the whole test process, not for one suite, because the inserted rows use fixed ids and
// must go in only once.
bool loaded = false;

}  // namespace

// GoogleTest calls this for each suite built on the class, so the base setup runs each time while
// the early return skips only the inserts.
void SheetTest::SetUpTestSuite() {
    ModuleTest::SetUpTestSuite();
    if (loaded) return;
    testsupport::exec(admin(), kFixture);
    // Set after the inserts, so an exception thrown by them leaves the flag false and a later
    // suite tries again.
    loaded = true;
}

// The folder is taken from the working directory of the test run, so the files land beside
// wherever the tests were started. mkpath also succeeds when the folder already exists, which lets
// every call go through here.
QString outputDir() {
    const QString dir = QDir::current().absoluteFilePath(QStringLiteral("ordersheet_output"));
    QDir().mkpath(dir);
    return dir;
}

// The name is given without an extension: "long" becomes ordersheet_output/long.pdf. Tests that
// want to keep separate files must pass different names.
QString printSheet(double idTabelaPcp, const QString& name) {
    const QString file = outputDir() + QLatin1Char('/') + name + QStringLiteral(".pdf");
    scheduling::OrderSheet sheet(host::dataBase());
    sheet.open(idTabelaPcp);
    // The export has to sit between open() and close(), since open() is what ties the sheet to the
    // order being printed.
    sheet.report().exportPdf(file);
    sheet.close();
    return file;
}

// Returns an empty string when the program cannot be started or takes over 60 seconds, which a
// caller can't tell from a PDF without text.
QString pdfText(const QString& pdfFile) {
    QProcess p;
    // -layout keeps the printed columns side by side, so the cells of one item stay on one line,
    // and the final "-" sends the text to standard output instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdfFile, QStringLiteral("-")});
    if (!p.waitForFinished(60000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// A result of -1 means the program did not start or finish in time, while 0 means that it listed
// no pictures.
int pdfImageCount(const QString& pdfFile) {
    QProcess p;
    p.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdfFile});
    if (!p.waitForFinished(60000)) return -1;
    // Two heading lines, then one line per picture.
    const QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Five non-empty lines give 3 pictures. With no output at all the subtraction gives -2, which
    // the lower bound turns into 0 so that it isn't mistaken for the -1 above.
    return std::max(0, static_cast<int>(lines.size()) - 2);
}

// Saves the first page only, as a PNG next to the PDF, and waits until the program has ended.
void savePagePicture(const QString& pdfFile) {
    QString prefix = pdfFile;
    // Removes ".pdf", so the path must end in a four-character extension, as those from
    // printSheet() do. pdftoppm adds the page number and its own extension: long.pdf with a single
    // page gives long-1.png.
    prefix.chop(4);
    QProcess::execute(QStringLiteral("pdftoppm"),
                      {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("110"), QStringLiteral("-f"),
                       QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdfFile, prefix});
}

}  // namespace sheettest
