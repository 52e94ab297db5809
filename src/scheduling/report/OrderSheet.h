#pragma once
// "Programação Produção": the sheet the production floor gets for one order. Its header,
// the raw material (for production orders only) and the products to produce with their
// label data, on A4 landscape pages, previewed before it goes to the printer.

#include <memory>

#include "db/DataSet.h"

class QWidget;

namespace db {
class Connection;
}
namespace fw::report {
class Report;
struct Band;
}  // namespace fw::report

namespace scheduling {

class OrderSheet {
public:
    explicit OrderSheet(db::Connection& connection);
    ~OrderSheet();
    OrderSheet(const OrderSheet&) = delete;
    OrderSheet& operator=(const OrderSheet&) = delete;

    // Opens the three queries for the order (closing whatever they held before).
    void open(double idTabelaPcp);
    void close();
    // The banded report; valid for as long as the sheet lives.
    fw::report::Report& report();

    db::DataSet Q_Relatorio;
    db::DataSet Q_Desossa;
    db::DataSet Q_ItemProducao;
    // The items block's rows: Q_ItemProducao's rows with a caption row opening each sales line.
    db::DataSet RelItemProducao;

private:
    void beforePrint();
    void beforePageHeader(int page);
    bool prepareRawMaterial(int orderRow);
    bool prepareItems();

    std::shared_ptr<fw::report::Report> sheet_;
    std::shared_ptr<fw::report::Report> rawMaterial_;
    std::shared_ptr<fw::report::Report> items_;
    // The company logo is read once per opening of the sheet, however many times it prints.
    bool logoLoaded_ = false;
    // The page header as laid out, and the block whose rows are printing: a page that
    // starts inside a block repeats that block's titles under the header.
    std::unique_ptr<fw::report::Band> header_;
    const fw::report::Report* printingBlock_ = nullptr;
};

// Previews the order's sheet in TF_Preview (modal). The queries are closed before and
// after, also when the preview fails.
void PreviewOrderSheet(QWidget* parent, db::Connection& connection, double idTabelaPcp);

}  // namespace scheduling
