#pragma once
// The automatic listing: a report that lays itself out from a grid's columns,
// what a browse screen prints with its print button. Columns go left to
// right as in the grid; a listing wider than a portrait page turns to
// landscape, and columns that do not fit even then are left out.

#include <QCoreApplication>
#include <QString>
#include <vector>

#include "framework/report/Report.h"

class QTableView;
class QWidget;

namespace db {
class DataSet;
}

class TF_Listagem5 {
    Q_DECLARE_TR_FUNCTIONS(TF_Listagem5)

public:
    // The three kinds of grid a screen prints: a plain data grid, a grid table
    // view and a banded table view (which prints only its visible columns).
    enum class GridKind { Grid, TableView, BandedView };

    struct Column {
        QString title;
        QString field;
        int width = 64;  // as in the grid (screen pixels = report units)
        bool visible = true;
    };

    TF_Listagem5();

    // Lays the listing out. Does nothing when there is no dataset.
    void CriaRelatorio(db::DataSet* dataSet, const std::vector<Column>& columns, GridKind kind);
    // From a view on a fw::DataSetModel (directly or through proxies that keep its columns).
    void CriaRelatorio(QTableView* grid, GridKind kind = GridKind::Grid);

    // The columns of a view, as CriaRelatorio reads them.
    static std::vector<Column> columnsOf(QTableView* grid);
    static db::DataSet* dataSetOf(QTableView* grid);

    fw::report::Report& report() { return report_; }
    // The listing's title, right-aligned in the page header.
    void setTitle(const QString& caption);
    // Fields of the detail band in order (for checks and callers that adjust them).
    std::vector<const fw::report::Element*> detailFields() const;
    std::vector<const fw::report::Element*> columnTitles() const;

    // Shows the listing in the preview window.
    int preview(QWidget* parent = nullptr);

private:
    fw::report::Report report_;
    bool logoLoaded_ = false;
};
