/*
 * Places captions, values and rules by fixed coordinates in the bands of three landscape reports:
 * the order sheet and its two tables. The small builders at the top each return a finished
 * element, and addColumns turns a list of columns into titles in the column header and values in
 * the detail band, moving a running x along the page. Elements are appended to the bands and
 * nothing is cleared first, so each layout function expects a fresh report. Elements with fixed
 * names are left blank here, to be filled while printing.
 */
#include "OrderSheetLayout.h"

#include <QCoreApplication>
#include <vector>

#include "framework/report/Report.h"

namespace scheduling::ordersheet {

using fw::report::Band;
using fw::report::Element;
using fw::report::ElementKind;
using fw::report::Report;

namespace {

// addColumns adds this after each column's width, and the items table takes it off again to find
// where a column ends.
constexpr double kGap = 3;         // between two columns
constexpr double kRowHeight = 14;  // one printed line of a table

// Captions go through the module's translations (context "OrderSheet").
QString caption(const char* text) { return QCoreApplication::translate("OrderSheet", text); }

// The rectangles in this file have fixed sizes, so another family or point size changes how much
// text fits into them without moving anything.
QFont font(double points, bool bold = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// Returns the element by value, so a caller can still give it a name or a background before
// appending it to a band. The rectangle counts from the top left of that band.
Element label(const QString& text, QRectF rect, QFont f, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    Element e;
    e.kind = ElementKind::Label;
    e.text = text;
    e.rect = rect;
    e.font = std::move(f);
    e.alignment = align;
    return e;
}

// Same shape as label, but it carries the name of a data field instead of a text. addColumns
// relies on changing the kind afterwards to turn it into a memo or a check box.
Element field(const QString& name, QRectF rect, QFont f, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    Element e;
    e.kind = ElementKind::Field;
    e.field = name;
    e.rect = rect;
    e.font = std::move(f);
    e.alignment = align;
    return e;
}

// The rule is a box 4 high centred on top: line(54, 0, w) occupies 52 to 56. Leave two units free
// on both sides of the given position, or the box reaches into its neighbours or out of the band.
Element line(double top, double left, double width) {
    Element e;
    e.kind = ElementKind::Line;
    e.rect = QRectF(left, top - 2, width, 4);
    return e;
}

// One column of a table: its title over the column and the element that prints the row's value.
struct Column {
    QString title;
    QString field;
    // The full width of the column without the gap that follows it.
    double width;
    // Decides both the alignment and the element printed. Columns listed with three values only
    // get Text: left-aligned, on a single line.
    enum Kind { Text, Number, Centered, Wrapped, Check } kind = Text;
};

// Lays the columns left to right: titles at the bottom of the header band (a title may
// take two lines), values at the top of the detail band so that wrapped columns and
// single-line ones start on the same line. Returns the x of each column.
std::vector<double> addColumns(Report& r, const std::vector<Column>& columns, double titleTop, double titleHeight) {
    // Gets one entry more than there are columns: after the loop the right edge of the table is
    // added, without the gap that would follow the last column.
    std::vector<double> xs;
    double x = 0;
    const QFont titleFont = font(7, true);
    const QFont valueFont = font(7);
    for (const Column& c : columns) {
        xs.push_back(x);
        Qt::Alignment h = Qt::AlignLeft;
        if (c.kind == Column::Number) h = Qt::AlignRight;
        if (c.kind == Column::Centered || c.kind == Column::Check) h = Qt::AlignHCenter;
        // A number ends a little before the column does, so that it never touches the text beside it.
        const double width = c.kind == Column::Number ? c.width - 4 : c.width;
        // Bottom alignment puts a one-line title level with the second line of a two-line
        // neighbour.
        r.columnHeader.elements.push_back(
            label(c.title, QRectF(x, titleTop, width, titleHeight), titleFont, h | Qt::AlignBottom));
        // The value starts 1 below the top of the band and is 12 high, which leaves a unit free
        // above and below within the 14 of a row.
        Element v = field(c.field, QRectF(x, 1, width, kRowHeight - 2), valueFont, h | Qt::AlignTop);
        v.name = QStringLiteral("F_") + c.field;
        // Only the kind changes here; the rectangle stays one line high for wrapped columns too.
        if (c.kind == Column::Wrapped) v.kind = ElementKind::Memo;
        if (c.kind == Column::Check) v.kind = ElementKind::CheckBox;
        r.detail.elements.push_back(v);
        // Advances by the full column width, also for numbers, whose rectangle is 4 narrower. A
        // number column of 66 at x 0 prints up to 62, and the next column starts at 69.
        x += c.width + kGap;
    }
    xs.push_back(x - kGap);
    return xs;
}

}  // namespace

// QT_TRANSLATE_NOOP only marks the literal for Qt's translation tools; the lookup happens in
// caption at run time, so a translator must be installed before the layout is built.
QString systemCaption() {
    return caption(QT_TRANSLATE_NOOP("OrderSheet", "TAVIX - Planejamento e Controle da Produção"));
}

void layOutSheet(Report& sheet) {
    sheet.title = caption(QT_TRANSLATE_NOOP("OrderSheet", "Programação Produção"));
    sheet.setPortrait(false);
    // Read after the page is turned, because the centred title, the full-width rules and the page
    // number are all derived from it.
    const double w = sheet.pageWidth();

    Band& header = sheet.pageHeader;
    header.height = 64;
    Element logo;
    logo.kind = ElementKind::Image;
    logo.name = QLatin1String(kLogo);
    logo.rect = QRectF(0, 0, 150, 48);
    logo.stretch = false;
    header.elements.push_back(logo);
    // Leaves 160 free on either side, so the title is centred on the page and not on the space
    // beside the logo. The logo ends at 150 and stays clear of it.
    header.elements.push_back(label(caption(QT_TRANSLATE_NOOP("OrderSheet", "Programação Produção")),
                                    QRectF(160, 6, w - 320, 36), font(16, true), Qt::AlignCenter));
    header.elements.push_back(line(54, 0, w));

    // The order's block opens each group of the order's origin.
    fw::report::Group byOrigin;
    // The query for the order must return this column, even though its value is not printed.
    byOrigin.field = QStringLiteral("ORIGEM");
    Band& gh = byOrigin.header;
    gh.name = QStringLiteral("GroupHeaderOrigem");
    gh.height = 46;
    const QFont captionFont = font(9, true);
    const QFont valueFont = font(9);
    // Appends a caption 140 wide and its value 4 units further right. In the left half values run
    // from 144 to 554, short of the second captions at 580. The lines start at 6 and 24 and are 16
    // high, so the last ends at 40 inside the band's 46.
    auto pair = [&](const char* text, const char* fieldName, double left, double top, double valueWidth) {
        gh.elements.push_back(label(caption(text), QRectF(left, top, 140, 16), captionFont));
        Element v = field(QLatin1String(fieldName), QRectF(left + 144, top, valueWidth, 16), valueFont);
        v.name = QStringLiteral("F_") + QLatin1String(fieldName);
        gh.elements.push_back(v);
    };
    pair(QT_TRANSLATE_NOOP("OrderSheet", "Linha Produção:"), "DESCRICAO", 0, 6, 410);
    pair(QT_TRANSLATE_NOOP("OrderSheet", "Família:"), "DESCRICAO_FAMILIA", 0, 24, 410);
    pair(QT_TRANSLATE_NOOP("OrderSheet", "Ordem Produção:"), "ID_TABELA_PCP", 580, 6, 200);
    pair(QT_TRANSLATE_NOOP("OrderSheet", "Data Programação:"), "DATA_PROGRAMACAO", 580, 24, 200);
    // The group is moved away here, and gh and pair refer into it, so further lines of the block
    // must be added before this.
    sheet.groups.push_back(std::move(byOrigin));
    // The order row itself prints nothing more: its blocks follow it.
    sheet.detail.height = 0;

    // The texts share one line, from 8 to 22. The user's name ends at 840 and the page number
    // starts at w - 120, so they stay apart only on a page at least 960 wide.
    Band& footer = sheet.pageFooter;
    footer.height = 26;
    footer.elements.push_back(line(3, 0, w));
    const QFont small = font(7);
    footer.elements.push_back(label(systemCaption(), QRectF(0, 8, 330, 14), small));
    Element emission;
    emission.kind = ElementKind::SystemData;
    emission.system = fw::report::SystemData::DateTime;
    emission.text = caption(QT_TRANSLATE_NOOP("OrderSheet", "Emissão: "));
    emission.rect = QRectF(360, 8, 200, 14);
    emission.font = small;
    footer.elements.push_back(emission);
    Element user = label(QString(), QRectF(580, 8, 260, 14), small);
    // The name is how the printing code finds this label; its text is empty until then.
    user.name = QLatin1String(kUser);
    footer.elements.push_back(user);
    Element page;
    page.kind = ElementKind::SystemData;
    page.system = fw::report::SystemData::PageNumber;
    page.text = caption(QT_TRANSLATE_NOOP("OrderSheet", "Pag.: "));
    page.rect = QRectF(w - 120, 8, 120, 14);
    page.font = small;
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    footer.elements.push_back(page);
}

void layOutRawMaterial(Report& r) {
    r.title = caption(QT_TRANSLATE_NOOP("OrderSheet", "Matéria-Prima"));
    r.setPortrait(false);
    const double w = r.pageWidth();
    // From top to bottom: the block's title from 4 to 22, the column titles from 24 to 50, tall
    // enough for two lines, and the rule from 50 to 54.
    r.columnHeader.height = 54;
    r.columnHeader.elements.push_back(
        label(caption(QT_TRANSLATE_NOOP("OrderSheet", "Matéria-Prima")), QRectF(0, 4, 300, 18), font(10, true)));
    // The widths add up to 998 and the 13 gaps to 39, so the table takes 1037 units of the page.
    // Widening one column pushes all those after it to the right.
    const std::vector<Column> columns{
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Quantidade")), QStringLiteral("QUANTIDADE"), 66, Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Procedência")), QStringLiteral("DESCRICAO_PROCEDENCIA"), 104,
         Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Placa")), QStringLiteral("PLACA"), 54},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Observação")), QStringLiteral("OBSERVACAO"), 130, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Produto")), QStringLiteral("PRODUTO"), 160, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Data\nAbate")), QStringLiteral("DATA_ABATE"), 56, Column::Centered},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Lote\nAbate")), QStringLiteral("NUMERO_LOTE"), 40, Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "SIF")), caption(QT_TRANSLATE_NOOP("OrderSheet", "SIF")), 38,
         Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Certificado")), QStringLiteral("NUMERO_CERTIFICADO"), 70,
         Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Recepção")), QStringLiteral("ID_RECEPCAO_PRODUTO"), 56,
         Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Linha\nAbate")), QStringLiteral("DESCRICAO_LINHA_ABATE"), 100,
         Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Sobra")), QStringLiteral("SOBRA"), 34, Column::Check},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Ignorar\nPesagem")), QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 46,
         Column::Check},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Ignorar\nLeitura")), QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 44,
         Column::Check},
    };
    addColumns(r, columns, 24, 26);
    r.columnHeader.elements.push_back(line(52, 0, w));
    r.detail.height = kRowHeight;

    r.summary.height = 26;
    // The rule and the total are 62 wide to match the quantity column, which is 66 less the 4 kept
    // free after numbers. Quantity must stay the first column for the total to stand under its
    // figures.
    r.summary.elements.push_back(line(2, 0, 62));
    r.summary.elements.push_back(
        label(caption(QT_TRANSLATE_NOOP("OrderSheet", "Total")), QRectF(0, 5, 30, 13), font(7, true)));
    // Shares its box with the word "Total", which takes the left 30 units. The figure is
    // right-aligned and grows towards that word.
    Element total = label(QString(), QRectF(0, 5, 62, 13), font(7, true), Qt::AlignRight | Qt::AlignVCenter);
    total.name = QLatin1String(kRawMaterialTotal);
    r.summary.elements.push_back(total);
}

void layOutItems(Report& r) {
    r.title = caption(QT_TRANSLATE_NOOP("OrderSheet", "Produtos a Produzir"));
    r.setPortrait(false);
    const double w = r.pageWidth();
    // Two units more than the raw-material header: the box over the label columns takes 24 to 37,
    // one-line titles 38 to 52, and the rule 52 to 56.
    r.columnHeader.height = 56;
    r.columnHeader.elements.push_back(
        label(caption(QT_TRANSLATE_NOOP("OrderSheet", "Produtos a Produzir")), QRectF(0, 4, 300, 18), font(10, true)));
    // With its 13 gaps the table is 1041 units wide. The order matters beyond the look, since the
    // box above the label columns is placed by column number.
    const std::vector<Column> columns{
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Lote")), QStringLiteral("LOTE"), 28, Column::Centered},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Produto")), QStringLiteral("CODIGO_PRODUTO"), 46},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Descrição")), QStringLiteral("DESCRICAO_PRODUTO"), 140,
         Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Quantidade")), QStringLiteral("QUANTIDADE_PRODUZIR"), 64,
         Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Und.")), QStringLiteral("TIPO_UNIDADE_MEDIDA"), 26, Column::Centered},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Estimat. Cx")), QStringLiteral("ESTIMATIVA"), 64, Column::Number},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Destino")), QStringLiteral("DESTINO"), 76, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Ordem Venda")), QStringLiteral("ORDEM_VENDA"), 108, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Observações")), QStringLiteral("OBSERVACAO"), 96, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Layout")), QStringLiteral("LAYOUT"), 108, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Data")), QStringLiteral("DATA_ETIQUETA"), 58, Column::Centered},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Validade")), QStringLiteral("DIAS_VALIDADE"), 48, Column::Centered},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Rotulo")), QStringLiteral("REGISTRO_ROTULO"), 60, Column::Wrapped},
        {caption(QT_TRANSLATE_NOOP("OrderSheet", "Rastreabilidade")), QStringLiteral("RASTREABILIDADE"), 80,
         Column::Wrapped},
    };
    // Entry 9 is where Layout starts and entry 12 where the column after Validade starts. Here
    // they are 675 and 898, so the box runs from 675 to 895. A column added or removed before them
    // means changing both numbers.
    const std::vector<double> xs = addColumns(r, columns, 38, 14);
    // "Etiqueta" boxed over the three label columns (Layout, Data, Validade).
    const double left = xs[9], right = xs[12] - kGap;
    Element box = label(caption(QT_TRANSLATE_NOOP("OrderSheet", "Etiqueta")), QRectF(left, 24, right - left, 13),
                        font(7, true), Qt::AlignCenter);
    box.background = QColor(225, 225, 225);
    r.columnHeader.elements.push_back(box);
    r.columnHeader.elements.push_back(line(24, left, right - left));
    r.columnHeader.elements.push_back(line(37, left, right - left));
    r.columnHeader.elements.push_back(line(54, 0, w));

    // On the rows that open a sales line, only this caption has a value.
    Element caption = field(QLatin1String(kLineCaptionField), QRectF(0, 1, w, kRowHeight - 2), font(8, true),
                            Qt::AlignLeft | Qt::AlignTop);
    // From its declaration on, this element hides the caption function, so translated texts have
    // to be fetched above it.
    caption.name = QStringLiteral("F_") + QLatin1String(kLineCaptionField);
    // Lies across the page at the same height as the column values. They do not print over each
    // other because fillItemRows puts the caption and an item's values in separate rows.
    r.detail.elements.push_back(caption);
    r.detail.height = kRowHeight;
}

}  // namespace scheduling::ordersheet
