/*
 * Lays out a report's bands on pages and draws them, in units of which kUnitsPerInch make an inch.
 * Report holds the layout and the hooks, while Renderer walks the data set and tracks the current
 * height, breaking pages as bands stop fitting. Printing makes two passes over the same code: the
 * first has no painter and only counts pages, the second draws and can print the total. Hooks and
 * data are therefore visited twice per print and should give the same layout both times.
 */
#include "Report.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "ReportEnvironment.h"
#include "db/DataSet.h"
#include "db/Field.h"

namespace fw::report {

// An inch is 25.4 mm, so 12.7 mm gives half of kUnitsPerInch.
double mmToUnits(double mm) { return mm / 25.4 * kUnitsPerInch; }

// Returns the first element of that name, or null. The pointer leads into the band, so changes
// through it show in the next print.
Element* Band::find(const QString& elementName) {
    for (auto& e : elements)
        if (e.name == elementName) return &e;
    return nullptr;
}

// A4 with 10 mm margins leaves 190 by 277 mm for the bands.
Report::Report()
    : pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter) {}

void Report::setPortrait(bool portrait) {
    pageLayout.setOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}
bool Report::isPortrait() const { return pageLayout.orientation() == QPageLayout::Portrait; }
// Measured inside the margins, so it changes as soon as the orientation does.
double Report::pageWidth() const { return pageLayout.paintRect(QPageLayout::Inch).width() * kUnitsPerInch; }
double Report::pageHeight() const { return pageLayout.paintRect(QPageLayout::Inch).height() * kUnitsPerInch; }

// Reads only part of a format mask: the text before the first comma, 0 or # is a prefix, the
// characters after the first dot give the decimals, and a comma asks for thousands separators.
// With an English locale, 1234.5 under "R$ #,##0.00" gives "R$ 1,234.50" and under "0.00" gives
// "1234.50". Without a dot the value is rounded to a whole number; without a mask up to 15
// significant digits are shown.
QString formatNumber(double value, const QString& format) {
    if (format.isEmpty()) return QLocale().toString(value, 'g', 15);
    const int dot = format.indexOf(QLatin1Char('.'));
    const int decimals = dot < 0 ? 0 : static_cast<int>(format.size() - dot - 1);
    QString prefix;
    int start = 0;
    while (start < format.size() && format[start] != QLatin1Char(',') && format[start] != QLatin1Char('0') &&
           format[start] != QLatin1Char('#'))
        prefix += format[start++];
    QLocale loc;
    if (!format.contains(QLatin1Char(','))) loc.setNumberOptions(QLocale::OmitGroupSeparator);
    return prefix + loc.toString(value, 'f', decimals);
}

namespace {

// Converts points to a pixel size in report units, so that text scales with the painter and
// measures the same in both passes whatever the device. A font already sized in pixels reports no
// point size and is converted back first. The result is at least 1, as Qt rejects a pixel size of
// 0.
QFont unitFont(const QFont& f) {
    QFont u(f);
    const double pt = f.pointSizeF() > 0 ? f.pointSizeF() : f.pixelSize() * 72.0 / kUnitsPerInch;
    u.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * kUnitsPerInch / 72.0))));
    return u;
}

int textFlags(const Element& e, bool wrap) { return static_cast<int>(e.alignment) | (wrap ? Qt::TextWordWrap : 0); }

}  // namespace

// Lays the bands out page by page; with no painter it only counts pages.
class Renderer {
public:
    Renderer(Report& r, QPainter* p, QPagedPaintDevice* device, int totalPages)
        : r_(r), p_(p), device_(device), totalPages_(totalPages) {}

    // Prints the whole report and returns the number of pages. The time is taken once, so each
    // page shows the same moment.
    int run() {
        if (r_.beforePrint) r_.beforePrint(r_);
        now_ = environmentNow();
        bottom_ = r_.pageHeight() - r_.pageFooter.height;
        startPage(true);
        place(r_.titleBand, r_.dataSet, -1);
        // Without a data set the detail prints once, which suits a fixed form; a closed data set
        // gives no rows at all.
        const int rows = r_.dataSet && r_.dataSet->isActive() ? r_.dataSet->recordCount() : (r_.dataSet ? 0 : 1);
        std::vector<int> groupStart(r_.groups.size(), 0);
        for (int row = 0; row < rows; ++row) {
            // Headers of every group that starts at this row (an outer change restarts the inner ones).
            bool changed = row == 0;
            for (size_t g = 0; g < r_.groups.size(); ++g) {
                // The test on changed comes first and keeps row 0 from being compared with row -1.
                // Once an outer group changes, the inner ones restart even if their own value is
                // the same, such as an equal city name under a new state.
                if (!changed && groupKey(g, row) != groupKey(g, row - 1)) changed = true;
                if (changed) {
                    groupStart[g] = row;
                    place(r_.groups[g].header, r_.dataSet, row);
                }
            }
            place(r_.detail, r_.dataSet, row);
            for (auto& sub : r_.subReports) printSub(sub, row);
            // Footers of the groups that end here, innermost first.
            bool ends = row == rows - 1;
            // Collected from outer to inner and then walked backwards, so inner footers print
            // before those enclosing them. The last row ends all groups without looking at the row
            // after it.
            std::vector<size_t> ending;
            for (size_t g = 0; g < r_.groups.size(); ++g) {
                if (!ends && groupKey(g, row) != groupKey(g, row + 1)) ends = true;
                if (ends) ending.push_back(g);
            }
            for (auto it = ending.rbegin(); it != ending.rend(); ++it) {
                // Totals in this footer add up exactly the group's rows: a group begun at row 3
                // and ending at row 5 covers 3 to 5.
                rangeFirst_ = groupStart[*it];
                rangeLast_ = row;
                place(r_.groups[*it].footer, r_.dataSet, row);
            }
        }
        // The summary totals cover all rows. With none the range is 0 to -1, which total treats as
        // empty.
        rangeFirst_ = 0;
        rangeLast_ = rows - 1;
        place(r_.summary, r_.dataSet, rows - 1);
        // Other pages are closed by place when a band does not fit; the last one has to be closed
        // here.
        endPage();
        return page_;
    }

private:
    // A group whose field is missing has an empty key on each row, so it never breaks and spans
    // the whole report.
    QString groupKey(size_t g, int row) const {
        if (!r_.dataSet) return {};
        const int f = r_.dataSet->fieldIndex(r_.groups[g].field);
        return f < 0 ? QString() : r_.dataSet->displayTextAt(row, f);
    }

    // Prints another report's column header, detail and summary inside the current page flow; its
    // page bands and groups are not used.
    void printSub(SubReport& sub, int masterRow) {
        if (!sub.report) return;
        if (sub.prepare && !sub.prepare(masterRow)) return;
        Report& c = *sub.report;
        // Counted after prepare has run, because that hook may change what the data set holds for
        // this master row.
        const int rows = c.dataSet && c.dataSet->isActive() ? c.dataSet->recordCount() : 0;
        if (rows == 0) return;
        place(c.columnHeader, c.dataSet, 0);
        for (int row = 0; row < rows; ++row) place(c.detail, c.dataSet, row);
        place(c.summary, c.dataSet, rows - 1);
    }

    void startPage(bool first) {
        // A painter starts with its first page already open, so only later pages are requested.
        if (!first && device_ && p_) device_->newPage();
        ++page_;
        y_ = 0;
        // The page number is already raised here, and the hook runs before the header is drawn so
        // that it can still change it.
        if (r_.beforePageHeader) r_.beforePageHeader(r_, page_);
        drawAt(r_.pageHeader, nullptr, -1, r_.pageHeader.height);
        drawAt(r_.columnHeader, r_.dataSet, -1, r_.columnHeader.height);
    }

    void endPage() {
        const double saved = y_;
        // The footer sits at the foot of the page however little was printed above it.
        y_ = r_.pageHeight() - r_.pageFooter.height;
        drawAt(r_.pageFooter, nullptr, -1, r_.pageFooter.height);
        y_ = saved;
    }

    // Draws a band at the current height, turning the page first if needed. With the body ending
    // at 1000, a band of 60 still fits at 940 but not at 950.
    void place(Band& band, db::DataSet* ds, int row) {
        if (band.height <= 0 && band.elements.empty()) return;
        const double h = heightOf(band, ds, row);
        // The second condition stops a band taller than a page from turning pages for ever: at the
        // top of the body it is drawn even though it runs over.
        if (y_ + h > bottom_ && y_ > firstBodyY()) {
            endPage();
            startPage(false);
        }
        drawAt(band, ds, row, h);
    }

    double firstBodyY() const { return r_.pageHeader.height + r_.columnHeader.height; }

    // Memos grow their band so that no line is cut.
    double heightOf(const Band& band, db::DataSet* ds, int row) const {
        double h = band.height;
        for (const auto& e : band.elements) {
            if (e.kind != ElementKind::Memo) continue;
            const QString t = text(e, ds, row);
            // Measured with the same font and wrapping as in drawElement, or the band's height
            // would not match its text.
            QFontMetricsF fm(unitFont(e.font));
            const QRectF need = fm.boundingRect(QRectF(0, 0, e.rect.width(), 1e6), textFlags(e, true), t);
            // Keeps the space below the memo as designed. In a band of 20 with a memo from 2 to
            // 18, text 48 high needs 2 + 48 + 2 = 52.
            h = std::max(h, e.rect.top() + need.height() + (band.height - e.rect.bottom()));
        }
        return h;
    }

    // Title and column header bands may be drawn with row -1, for which fields stay empty.
    QString fieldText(const QString& field, db::DataSet* ds, int row) const {
        if (!ds || row < 0 || row >= ds->recordCount()) return {};
        const int f = ds->fieldIndex(field);
        return f < 0 ? QString() : ds->displayTextAt(row, f);
    }

    // Count adds 1 for each value that is not null, other kinds add the values themselves and skip
    // nulls. An empty range or an unknown field gives 0, still formatted.
    QString total(const Element& e, db::DataSet* ds) const {
        if (!ds || rangeLast_ < rangeFirst_) return e.text + formatNumber(0, e.format);
        const int f = ds->fieldIndex(e.field);
        double acc = 0;
        for (int row = rangeFirst_; row <= rangeLast_ && f >= 0; ++row) {
            const QVariant v = ds->valueAt(row, f);
            if (e.total == TotalKind::Count)
                acc += v.isNull() ? 0 : 1;
            else if (!v.isNull())
                acc += v.toDouble();
        }
        return e.text + formatNumber(acc, e.format);
    }

    QString text(const Element& e, db::DataSet* ds, int row) const {
        switch (e.kind) {
            case ElementKind::Label:
                return e.text;
            case ElementKind::Field:
            case ElementKind::Memo:
                return fieldText(e.field, ds, row);
            case ElementKind::Total:
                return total(e, ds);
            case ElementKind::SystemData: {
                const QString dateText = now_.date().toString(QStringLiteral("dd/MM/yyyy"));
                const QString timeText = now_.time().toString(QStringLiteral("HH:mm:ss"));
                switch (e.system) {
                    case SystemData::Date:
                        return e.text + dateText;
                    case SystemData::Time:
                        return e.text + timeText;
                    case SystemData::DateTime:
                        return e.text + dateText + QLatin1Char(' ') + timeText;
                    case SystemData::PageNumber:
                        return e.text + QString::number(page_);
                    case SystemData::PageCount:
                        return e.text + QString::number(totalPages_);
                    case SystemData::PageOfPages:
                        return e.text + QStringLiteral("%1 / %2").arg(page_).arg(totalPages_);
                }
                return {};
            }
            default:
                return {};
        }
    }

    // The height advances even without a painter, and that is how the counting pass finds its page
    // breaks.
    void drawAt(Band& band, db::DataSet* ds, int row, double height) {
        if (height <= 0) return;
        if (p_) {
            p_->save();
            p_->translate(0, y_);
            if (band.background.alpha() > 0) p_->fillRect(QRectF(0, 0, r_.pageWidth(), height), band.background);
            // The last argument is how much the band grew beyond its design height, which memos
            // need for their own boxes.
            for (const auto& e : band.elements) drawElement(e, ds, row, height - band.height);
            p_->restore();
        }
        y_ += height;
    }

    void drawElement(const Element& e, db::DataSet* ds, int row, double grown) {
        QRectF rect = e.rect;
        if (e.kind == ElementKind::Memo) rect.setHeight(rect.height() + grown);
        if (e.background.alpha() > 0) p_->fillRect(rect, e.background);
        p_->setPen(e.color);
        switch (e.kind) {
            case ElementKind::Line:
                p_->drawLine(QLineF(rect.left(), rect.center().y(), rect.right(), rect.center().y()));
                return;
            case ElementKind::Image: {
                if (e.image.isNull()) return;
                if (e.stretch) {
                    p_->drawImage(rect, e.image);
                } else {
                    // The image is fitted whole into the box from its top left corner: 200 by 100
                    // in a box of 50 by 50 becomes 50 by 25.
                    QSizeF s = QSizeF(e.image.size()).scaled(rect.size(), Qt::KeepAspectRatio);
                    p_->drawImage(QRectF(rect.topLeft(), s), e.image);
                }
                return;
            }
            case ElementKind::CheckBox: {
                // The square is at most 12 units and centred; in a 40 by 16 element it lies 14
                // from the left and 2 from the top.
                const double side = std::min({rect.width(), rect.height(), 12.0});
                QRectF box(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2, side,
                           side);
                p_->drawRect(box);
                const QString v = ds && row >= 0 ? fieldText(e.field, ds, row) : QString();
                // Compares the displayed text, not the stored value, so checkedValue must be
                // written as the field shows it.
                if (v == e.checkedValue) {
                    p_->drawLine(QLineF(box.left() + 2, box.center().y(), box.center().x(), box.bottom() - 2));
                    p_->drawLine(QLineF(box.center().x(), box.bottom() - 2, box.right() - 2, box.top() + 2));
                }
                return;
            }
            default:
                break;
        }
        p_->setFont(unitFont(e.font));
        const bool wrap = e.kind == ElementKind::Memo;
        QString t = text(e, ds, row);
        // A one-line text wider than its box keeps its beginning and shows where it was cut.
        if (e.elide && !wrap && !t.contains(QLatin1Char('\n'))) {
            const QFontMetricsF fm(p_->font());
            if (fm.horizontalAdvance(t) > rect.width()) t = fm.elidedText(t, Qt::ElideRight, rect.width());
        }
        p_->drawText(rect, textFlags(e, wrap), t);
    }

    Report& r_;
    QPainter* p_;
    QPagedPaintDevice* device_;
    int totalPages_;
    int page_ = 0;
    // Distance from the top of the printable area to where the next band goes, in report units.
    double y_ = 0;
    double bottom_ = 0;
    int rangeFirst_ = 0;
    // Below rangeFirst_ at the start, so a total placed before the first group ends, as in the
    // title band, finds no rows.
    int rangeLast_ = -1;
    QDateTime now_;
};

// Runs the full layout, hooks included, and walks all the data, so it costs far more than a
// lookup.
int Report::pageCount() {
    Renderer counter(*this, nullptr, nullptr, 0);
    return counter.run();
}

int Report::print(QPagedPaintDevice& device) {
    const int total = pageCount();
    // The layout must be on the device before the painter opens the first page, or that page would
    // keep the old size. Counting comes earlier still, as the total is needed while drawing.
    device.setPageLayout(pageLayout);
    QPainter painter(&device);
    // The device could not be opened, for instance a file that cannot be written, and 0 pages are
    // reported.
    if (!painter.isActive()) return 0;
    // Makes one report unit the same physical size on any device: at 300 dots per inch,
    // kUnitsPerInch units span 300 dots.
    painter.scale(device.logicalDpiX() / kUnitsPerInch, device.logicalDpiY() / kUnitsPerInch);
    Renderer renderer(*this, &painter, &device, total);
    return renderer.run();
}

// Returns the number of pages written, or 0 when the file could not be opened.
int Report::exportPdf(const QString& fileName) {
    QPdfWriter pdf(fileName);
    pdf.setResolution(300);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Programação de Produção"));
    return print(pdf);
}

}  // namespace fw::report
