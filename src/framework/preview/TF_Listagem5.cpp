/*
 * Turns the columns of a grid into a printable report. The constructor fills the fixed bands:
 * logo, title and rules above, date and page number below. CriaRelatorio then appends a title and
 * a data element for each column that fits, reading a view through dataSetOf and columnsOf when it
 * is given one, and preview hands the finished report to TF_Preview. Everything lands in report_,
 * and columns are placed after whatever its column header already holds, so a second CriaRelatorio
 * call continues to the right of the first.
 */
#include "TF_Listagem5.h"

#include <QAbstractProxyModel>
#include <QHeaderView>
#include <QTableView>

#include "TF_Preview.h"
#include "db/DataSet.h"
#include "db/Field.h"
#include "framework/data/DataSetModel.h"
#include "framework/report/ReportEnvironment.h"

using fw::report::Element;
using fw::report::ElementKind;

namespace {

// Units the page footer's right-hand items move when the page turns to landscape.
constexpr double kLandscapeShift = 328;
// These must match the names the constructor gives the page footer's elements, since CriaRelatorio
// looks them up by name and silently passes over one it does not find.
const char* const kShiftedOnLandscape[] = {"QRLabel5", "QRSysData1", "QRLabel6", "QRSysData2"};

Element text(const char* name, const QString& caption, QRectF rect, int points = 8,
             Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    Element e;
    e.kind = ElementKind::Label;
    e.name = QLatin1String(name);
    e.text = caption;
    e.rect = rect;
    e.font.setPointSize(points);
    e.alignment = align;
    return e;
}

// Only numeric types count. A field the data set does not have comes in as Other and so goes left.
bool rightAligned(db::FieldType t) {
    switch (t) {
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
        case db::FieldType::Float:
        case db::FieldType::Decimal:
        case db::FieldType::Currency:
            return true;
        default:
            return false;
    }
}

// Unwraps proxy after proxy until a DataSetModel appears. A chain that ends in another kind of
// model, or a null start, gives null, which the callers read as having no data set.
const fw::DataSetModel* dataSetModelOf(const QAbstractItemModel* m) {
    while (m) {
        if (auto* dsm = qobject_cast<const fw::DataSetModel*>(m)) return dsm;
        auto* proxy = qobject_cast<const QAbstractProxyModel*>(m);
        m = proxy ? proxy->sourceModel() : nullptr;
    }
    return nullptr;
}

}  // namespace

TF_Listagem5::TF_Listagem5() {
    auto& r = report_;
    r.title = tr("Visualização");
    const double width = r.pageWidth();

    // QRBand2: title, logo and a rule under them.
    r.pageHeader.name = QStringLiteral("QRBand2");
    r.pageHeader.height = 46;
    Element logo;
    logo.kind = ElementKind::Image;
    logo.name = QStringLiteral("QRImage1");
    logo.rect = QRectF(0, 0, 110, 38);
    logo.stretch = true;
    r.pageHeader.elements.push_back(logo);
    // The box starts 10 units after the 110-unit logo and takes the rest of the page.
    // CriaRelatorio recomputes the same width, page width less 120, when the page turns.
    Element title = text("QRLabel1", QString(), QRectF(120, 4, width - 120, 30), 14, Qt::AlignRight | Qt::AlignVCenter);
    title.font.setBold(true);
    r.pageHeader.elements.push_back(title);
    Element rule;
    rule.kind = ElementKind::Line;
    rule.name = QStringLiteral("QRShape1");
    rule.rect = QRectF(0, 41, width, 2);
    r.pageHeader.elements.push_back(rule);

    r.columnHeader.name = QStringLiteral("ColumnHeaderBand1");
    r.columnHeader.height = 18;
    r.columnHeader.background = QColor(0xc0, 0xc0, 0xc0);
    r.detail.name = QStringLiteral("DetailBand1");
    r.detail.height = 16;
    r.detail.background = Qt::white;

    r.pageFooter.name = QStringLiteral("QRBand4");
    r.pageFooter.height = 22;
    // The copy keeps the Line kind, and it is by that kind that CriaRelatorio finds the rules to
    // stretch on a landscape page.
    Element footRule = rule;
    footRule.name = QStringLiteral("QRShape2");
    footRule.rect = QRectF(0, 0, width, 2);
    r.pageFooter.elements.push_back(footRule);
    r.pageFooter.elements.push_back(text("QRLabel4", tr("Tavix ERP - Programação de Produção"), QRectF(0, 4, 300, 16)));
    // Captions end a little before their values, whatever their length in the language.
    const Qt::Alignment captionAlign = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.elements.push_back(text("QRLabel5", tr("Emissão:"), QRectF(406, 4, 60, 16), 8, captionAlign));
    Element when;
    when.kind = ElementKind::SystemData;
    when.name = QStringLiteral("QRSysData1");
    when.system = fw::report::SystemData::DateTime;
    when.rect = QRectF(470, 4, 120, 16);
    when.font.setPointSize(8);
    r.pageFooter.elements.push_back(when);
    r.pageFooter.elements.push_back(text("QRLabel6", tr("Página:"), QRectF(606, 4, 60, 16), 8, captionAlign));
    Element page = when;
    page.name = QStringLiteral("QRSysData2");
    page.system = fw::report::SystemData::PageNumber;
    page.rect = QRectF(670, 4, 48, 16);
    page.alignment = Qt::AlignRight | Qt::AlignVCenter;
    r.pageFooter.elements.push_back(page);

    // The company logo is read once per print, before the first page header.
    r.beforePrint = [this](fw::report::Report&) { logoLoaded_ = false; };
    // Each Renderer run calls beforePrint, and Report::print makes two runs, one counting and one
    // drawing, so the flag is reset for both. Within a run only the first page reads the logo. The
    // hooks hold this, so the report can be printed only while this object lives.
    r.beforePageHeader = [this](fw::report::Report& rep, int) {
        if (logoLoaded_) return;
        logoLoaded_ = true;
        // With no logo a null image is stored, which the renderer leaves undrawn.
        if (auto* img = rep.pageHeader.find(QStringLiteral("QRImage1")))
            img->image = fw::environmentLogo().value_or(QImage());
    };
}

// Changes only the text on the page. The report's own title, which the preview uses as the print
// job's name, stays as the constructor set it.
void TF_Listagem5::setTitle(const QString& caption) {
    if (auto* e = report_.pageHeader.find(QStringLiteral("QRLabel1"))) e->text = caption;
}

// The pointer is stored before the null test, so a null data set also detaches the earlier one
// while the bands keep their elements. The report reads the data set again at each print, so it
// must live that long.
void TF_Listagem5::CriaRelatorio(db::DataSet* dataSet, const std::vector<Column>& columns, GridKind kind) {
    auto& r = report_;
    r.dataSet = dataSet;
    if (!dataSet) return;
    auto bandRight = [](const fw::report::Band& b) {
        double right = 0;
        for (const auto& e : b.elements) right = std::max(right, e.rect.right());
        return right;
    };
    for (const auto& col : columns) {
        // Hidden columns are dropped for the banded view alone; the other kinds print them at the
        // width columnsOf gives them.
        if (kind == GridKind::BandedView && !col.visible) continue;
        // The first column starts at 1 and each later one 10 units after the rightmost edge so
        // far: a 64-wide first column ends at 65, so the next starts at 75.
        const double left = r.columnHeader.elements.empty() ? 1 : bandRight(r.columnHeader) + 10;

        Element title;
        title.kind = ElementKind::Label;
        title.name = QStringLiteral("Titulo_") + col.field;
        title.text = col.title;
        title.rect = QRectF(left, 1, col.width, 16);
        title.font.setBold(true);
        title.elide = true;
        Element data;
        data.kind = ElementKind::Field;
        data.name = QStringLiteral("Campo_") + col.field;
        data.field = col.field;
        data.rect = QRectF(left, 0, col.width, 16);
        data.elide = true;  // a long description shows its beginning and where it was cut

        const int f = dataSet->fieldIndex(col.field);
        const db::FieldType type = f >= 0 ? dataSet->field(f).type() : db::FieldType::Other;
        // Numbers right, everything else (texts, dates) left, whatever kind of grid: a
        // right-aligned description too long for its column would lose its beginning.
        const Qt::Alignment align = (rightAligned(type) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
        title.alignment = align;
        data.alignment = align;

        // Happens at most once, as the page is no longer portrait afterwards; otherwise the footer
        // items would shift again. Columns already placed keep their positions.
        if (data.rect.right() > r.pageWidth() && r.isPortrait()) {
            r.setPortrait(false);
            for (const char* name : kShiftedOnLandscape)
                if (auto* e = r.pageFooter.find(QLatin1String(name))) e->rect.translate(kLandscapeShift, 0);
            // The rules and the title follow the wider page.
            for (auto* band : {&r.pageHeader, &r.pageFooter})
                for (auto& e : band->elements)
                    if (e.kind == ElementKind::Line) e.rect.setWidth(r.pageWidth());
            if (auto* t = r.pageHeader.find(QStringLiteral("QRLabel1"))) t->rect.setWidth(r.pageWidth() - 120);
        }
        // A skipped column leaves the right edge where it was, so a later, narrower column can
        // still take the free space.
        if (data.rect.right() > r.pageWidth()) continue;  // does not fit even in landscape
        r.columnHeader.elements.push_back(title);
        r.detail.elements.push_back(data);
    }
}

db::DataSet* TF_Listagem5::dataSetOf(QTableView* grid) {
    const auto* m = grid ? dataSetModelOf(grid->model()) : nullptr;
    return m ? m->dataSet() : nullptr;
}

// Returns columns in the order seen on screen. Hidden ones are included with visible off, and the
// choice is left to CriaRelatorio.
std::vector<TF_Listagem5::Column> TF_Listagem5::columnsOf(QTableView* grid) {
    std::vector<Column> out;
    if (!grid || !grid->model()) return out;
    const auto* dsm = dataSetModelOf(grid->model());
    db::DataSet* ds = dsm ? dsm->dataSet() : nullptr;
    QHeaderView* header = grid->horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        // The user may have dragged columns, so the screen position is turned into the model's
        // column number before anything is read.
        const int column = header->logicalIndex(visual);
        Column c;
        c.title = grid->model()->headerData(column, Qt::Horizontal).toString();
        // A column with no field behind it gets -1, hence an empty name, and is left out below.
        const int f = dsm ? dsm->fieldOfColumn(column) : -1;
        c.field = ds && f >= 0 ? ds->field(f).name() : QString();
        // A hidden section has size 0, so the header's default width stands in for it.
        c.width = grid->isColumnHidden(column) ? header->defaultSectionSize() : header->sectionSize(column);
        c.visible = !grid->isColumnHidden(column);
        if (!c.field.isEmpty()) out.push_back(c);
    }
    return out;
}

void TF_Listagem5::CriaRelatorio(QTableView* grid, GridKind kind) {
    CriaRelatorio(dataSetOf(grid), columnsOf(grid), kind);
}

// The pointers lead into the band itself, not to copies, and adding elements afterwards can
// invalidate them.
std::vector<const Element*> TF_Listagem5::detailFields() const {
    std::vector<const Element*> out;
    for (const auto& e : report_.detail.elements) out.push_back(&e);
    return out;
}

std::vector<const Element*> TF_Listagem5::columnTitles() const {
    std::vector<const Element*> out;
    for (const auto& e : report_.columnHeader.elements) out.push_back(&e);
    return out;
}

// The window borrows report_ and is gone before this returns, so the report outlives it.
int TF_Listagem5::preview(QWidget* parent) {
    TF_Preview window(parent);
    return window.Execute(report_);
}
