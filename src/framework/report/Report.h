#pragma once
// A small banded report drawn with QPainter: page header and footer, column
// headers, detail rows of a dataset, groups with headers and footers,
// sub-reports printed under each detail row, a closing summary, and elements
// that are fixed texts, field values, memos that grow, check boxes, pictures,
// lines and system data (date, time, page number).
//
// Coordinates are report units of 1/96 inch measured from the printable
// area's top-left corner, so layouts written for the screen keep their
// proportions on paper and PDF alike.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace db {
class DataSet;
}

namespace fw::report {

inline constexpr double kUnitsPerInch = 96.0;
double mmToUnits(double mm);

enum class ElementKind { Label, Field, Memo, CheckBox, Image, SystemData, Line, Total };
enum class SystemData { Date, Time, DateTime, PageNumber, PageCount, PageOfPages };
enum class TotalKind { Sum, Count };

struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;   // the element's component name, so callers can find it
    QRectF rect;    // inside its band
    QString text;   // Label: caption; SystemData/Total: text put before the value
    QString field;  // Field, Memo, CheckBox, Total
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font = QFont(QStringLiteral("DejaVu Sans"), 8);
    QColor color = Qt::black;
    QColor background = Qt::transparent;
    QImage image;
    bool stretch = true;  // Image: fill the rectangle (else keep proportions)
    // One-line texts wider than the box: cut at the end with "…" (else clipped by the box).
    bool elide = false;
    SystemData system = SystemData::Date;
    TotalKind total = TotalKind::Sum;
    QString format;  // Total: ",0.00" style display format; empty = plain
    QString checkedValue = QStringLiteral("1");
};

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    GroupHeader,
    Detail,
    SubReport,
    GroupFooter,
    Summary,
    PageFooter
};

class Report;

struct Band {
    Band() = default;
    explicit Band(BandKind k, QString n = {}, double h = 0) : kind(k), name(std::move(n)), height(h) {}
    BandKind kind = BandKind::Detail;
    QString name;
    double height = 20;
    QColor background = Qt::transparent;
    std::vector<Element> elements;
    // Element by name (nullptr when absent).
    Element* find(const QString& elementName);
};

struct Group {
    QString field;  // a new group starts when this field's text changes
    Band header{BandKind::GroupHeader};
    Band footer{BandKind::GroupFooter};
};

// Printed under each row of the master; `prepare` positions the child's
// dataset on the rows that belong to the master row (or returns false to skip).
struct SubReport {
    std::shared_ptr<Report> report;
    std::function<bool(int masterRow)> prepare;
};

class Report {
public:
    Report();

    QString title;
    QPageLayout pageLayout;
    db::DataSet* dataSet = nullptr;  // rows of the detail band; null prints the detail once

    Band titleBand{BandKind::Title, QStringLiteral("Title"), 0};
    Band pageHeader{BandKind::PageHeader, QStringLiteral("PageHeader"), 0};
    Band columnHeader{BandKind::ColumnHeader, QStringLiteral("ColumnHeader"), 0};
    Band detail{BandKind::Detail, QStringLiteral("Detail"), 18};
    Band summary{BandKind::Summary, QStringLiteral("Summary"), 0};
    Band pageFooter{BandKind::PageFooter, QStringLiteral("PageFooter"), 0};
    std::vector<Group> groups;
    std::vector<SubReport> subReports;

    // Run before the pages are laid out (captions that depend on the moment).
    std::function<void(Report&)> beforePrint;
    // Run before each page header is drawn.
    std::function<void(Report&, int page)> beforePageHeader;

    void setPortrait(bool portrait);
    bool isPortrait() const;
    // Printable width and height in report units.
    double pageWidth() const;
    double pageHeight() const;

    // Draws every page onto `device` (a QPrinter or a QPdfWriter) and returns
    // the number of pages. The device's page layout is set from the report's.
    int print(QPagedPaintDevice& device);
    // Counts the pages without drawing.
    int pageCount();
    // Writes a PDF file; returns the number of pages.
    int exportPdf(const QString& fileName);

private:
    friend class Renderer;
};

// The display text of `value` for a ",0.00" style format (thousands separator,
// fixed decimals) in the module's locale.
QString formatNumber(double value, const QString& format);

}  // namespace fw::report
