/*
 * Builds a printable order sheet from three queries and shows it in a preview. The constructor
 * wires the datasets, the main report and its two sub-reports together; open() then loads one
 * order, and the report calls back into this class while it prints. Those callbacks share
 * printingBlock_, which names the block whose column titles later pages repeat. Item rows take one
 * more step: they are copied from their query into RelItemProducao, the dataset the items block
 * prints from.
 */
#include "OrderSheet.h"

#include "OrderSheetItems.h"
#include "OrderSheetLayout.h"
#include "OrderSheetQueries.h"
#include "U_TAVIX.h"
#include "db/Values.h"
#include "framework/preview/TF_Preview.h"
#include "framework/report/Report.h"
#include "framework/report/ReportEnvironment.h"

namespace scheduling {

namespace {

const QString kQuantityFormat = QStringLiteral("#,0;-#,0");
const QString kDateFormat = QStringLiteral("dd/mm/yyyy");

// A field missing from the result is skipped, so a changed query loses its format rather than
// failing here.
void setFormat(db::DataSet& ds, const char* field, const QString& format) {
    if (db::Field* f = ds.findField(QLatin1String(field))) f->displayFormat = format;
}

}  // namespace

OrderSheet::OrderSheet(db::Connection& connection)
    : Q_Relatorio(&connection, QStringLiteral("Q_Relatorio")),
      Q_Desossa(&connection, QStringLiteral("Q_Desossa")),
      Q_ItemProducao(&connection, QStringLiteral("Q_ItemProducao")),
      RelItemProducao(nullptr, QStringLiteral("RelItemProducao")),
      sheet_(std::make_shared<fw::report::Report>()),
      rawMaterial_(std::make_shared<fw::report::Report>()),
      items_(std::make_shared<fw::report::Report>()) {
    Q_Relatorio.sql() = ordersheet::relatorioSql();
    Q_Desossa.sql() = ordersheet::desossaSql();
    Q_ItemProducao.sql() = ordersheet::itemProducaoSql();
    // The handlers are attached before any open() and run again when prepareItems() reopens its
    // query.
    Q_Relatorio.afterOpen = [](db::DataSet& d) { setFormat(d, "DATA_PROGRAMACAO", kDateFormat); };
    Q_Desossa.afterOpen = [](db::DataSet& d) {
        setFormat(d, "QUANTIDADE", kQuantityFormat);
        setFormat(d, "DATA_ABATE", kDateFormat);
    };
    Q_ItemProducao.afterOpen = [](db::DataSet& d) { setFormat(d, "DATA_ETIQUETA", kDateFormat); };

    ordersheet::layOutSheet(*sheet_);
    ordersheet::layOutRawMaterial(*rawMaterial_);
    ordersheet::layOutItems(*items_);
    sheet_->dataSet = &Q_Relatorio;
    rawMaterial_->dataSet = &Q_Desossa;
    items_->dataSet = &RelItemProducao;
    // The callbacks capture this, so the report may only be run while this object is alive and at
    // the same address.
    sheet_->subReports.push_back({rawMaterial_, [this](int row) { return prepareRawMaterial(row); }});
    sheet_->subReports.push_back({items_, [this](int) { return prepareItems(); }});
    sheet_->beforePrint = [this](fw::report::Report&) { beforePrint(); };
    sheet_->beforePageHeader = [this](fw::report::Report&, int page) { beforePageHeader(page); };
    // Copied once the layout is complete: beforePageHeader() rebuilds each page's header from this
    // untouched band.
    header_ = std::make_unique<fw::report::Band>(sheet_->pageHeader);
}

OrderSheet::~OrderSheet() = default;

void OrderSheet::open(double idTabelaPcp) {
    close();
    // All three queries take the order id under the same parameter name, and it must be set before
    // they open.
    for (db::DataSet* ds : {&Q_Relatorio, &Q_Desossa, &Q_ItemProducao})
        ds->params().set(QLatin1String(ordersheet::kOrderParam), idTabelaPcp);
    Q_Relatorio.open();
    Q_Desossa.open();
    Q_ItemProducao.open();
    ordersheet::fillItemRows(Q_ItemProducao, RelItemProducao);
    // Lets the next print read the logo again, once per open().
    logoLoaded_ = false;
}

void OrderSheet::close() {
    RelItemProducao.close();
    Q_ItemProducao.close();
    Q_Desossa.close();
    Q_Relatorio.close();
}

fw::report::Report& OrderSheet::report() { return *sheet_; }

void OrderSheet::beforePrint() {
    printingBlock_ = nullptr;
    // The logo goes into the saved header, not the live band, which is overwritten from it on each
    // page. The flag is set before reading, so a failed read is not repeated on the next print.
    if (fw::report::Element* logo = header_->find(QLatin1String(ordersheet::kLogo)); logo && !logoLoaded_) {
        logoLoaded_ = true;
        // A logo that cannot be read leaves the corner empty; the sheet still prints.
        if (auto image = fw::environmentLogo()) logo->image = *image;
    }
    if (fw::report::Element* user = sheet_->pageFooter.find(QLatin1String(ordersheet::kUser)))
        user->text = host::GetCurrentUser();
}

void OrderSheet::beforePageHeader(int page) {
    fw::report::Band& band = sheet_->pageHeader;
    // Starting from the saved copy keeps titles from piling up page after page. With a header 30
    // high and titles 6 high, a title at y=2 lands at y=32 and the band becomes 36, on page 5 as
    // on page 2.
    band = *header_;
    if (page == 1 || !printingBlock_) return;
    const double top = band.height;
    // Elements are taken by value, so shifting them leaves the block's own column header in place.
    for (fw::report::Element e : printingBlock_->columnHeader.elements) {
        e.rect.translate(0, top);
        band.elements.push_back(e);
    }
    band.height += printingBlock_->columnHeader.height;
}

// The raw material belongs on the sheet of production orders only.
bool OrderSheet::prepareRawMaterial(int orderRow) {
    const int origin = Q_Relatorio.fieldIndex(QStringLiteral("ORIGEM"));
    if (!Q_Relatorio.isActive() || orderRow < 0 || orderRow >= Q_Relatorio.recordCount() || origin < 0) return false;
    if (Q_Relatorio.valueAt(orderRow, origin).toString() != QLatin1String("P")) return false;
    if (!Q_Desossa.isActive()) return false;
    double total = 0;
    const int quantity = Q_Desossa.fieldIndex(QStringLiteral("QUANTIDADE"));
    // A missing quantity field gives index -1, which skips the loop and leaves the total at 0.
    for (int row = 0; row < Q_Desossa.recordCount() && quantity >= 0; ++row)
        total += Q_Desossa.valueAt(row, quantity).toDouble();
    if (fw::report::Element* e = rawMaterial_->summary.find(QLatin1String(ordersheet::kRawMaterialTotal)))
        e->text = db::formatNumber(total, kQuantityFormat);
    // Without rows the block still returns true, but printingBlock_ keeps its earlier value.
    if (!Q_Desossa.isEmpty()) printingBlock_ = rawMaterial_.get();
    return true;
}

// The items are read again right before they print, so the sheet shows them as they are now.
bool OrderSheet::prepareItems() {
    if (!Q_Relatorio.isActive()) return false;
    Q_ItemProducao.close();
    Q_ItemProducao.open();
    ordersheet::fillItemRows(Q_ItemProducao, RelItemProducao);
    // Replaces the raw material block, so pages started from here on repeat the item titles, or
    // none when there are no items.
    printingBlock_ = RelItemProducao.isEmpty() ? nullptr : items_.get();
    return true;
}

void PreviewOrderSheet(QWidget* parent, db::Connection& connection, double idTabelaPcp) {
    OrderSheet sheet(connection);
    // The queries are closed however the preview ends.
    struct Closer {
        OrderSheet& sheet;
        ~Closer() {
            try {
                sheet.close();
            } catch (...) {
            }
        }
    } closer{sheet};
    // Opened after the closer exists, so if a later query fails the ones already open are still
    // closed.
    sheet.open(idTabelaPcp);
    TF_Preview preview(parent);
    preview.Execute(sheet.report());
}

}  // namespace scheduling
