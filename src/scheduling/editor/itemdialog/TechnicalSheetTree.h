#pragma once
// The tree of a technical sheet as the item dialog shows it: the sheet's own rows, and
// under each component row without rows of its own the rows of the component's sheet,
// level after level.
//
// Sheets may refer to each other in circles (a component whose sheet, directly or through
// its own components, is one of the sheets above it). Such a component is shown but not
// opened again, and every component node is opened at most once, so the tree is always
// finite.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <vector>

namespace itemdialog {

// One row of a sheet, the data each node of the tree carries.
struct SheetItemRow {
    double id = 0;        // id_ficha_tecnica_item
    double parentId = 0;  // id_ficha_tecnica_item_pai; 0 on the top level
    int level = 0;
    QString description;
    double componentSheet = 0;  // id_ficha_tecnica_componente
    QString tipo;               // 'C' component, 'G' group, 'M' raw material
    double sheet = 0;           // the sheet the row belongs to
    QVariant planned;           // planned consumption
    QVariant real;              // real consumption
    QString colour;
    QString unit;
};

struct SheetNode {
    SheetItemRow row;
    std::vector<SheetNode> children;
};

// The rows of a component's sheet, their level shifted by `parentLevel`.
using ComponentRows = std::function<std::vector<SheetItemRow>(double sheet, int parentLevel)>;

// Builds the tree of `rows` (a sheet's rows, parents before children) and expands its
// components through `component`. `rootSheet` is the sheet shown (0 when unknown), so a
// component naming it is not opened inside itself. A row whose parent is not in the tree
// is left out; a component row whose parent is not among the rows of the same opening
// goes right under the component node.
std::vector<SheetNode> buildSheetTree(const std::vector<SheetItemRow>& rows, const ComponentRows& component,
                                      double rootSheet = 0);

// The five columns of a node: description, planned and real consumption (a zero or
// missing quantity is blank), unit, colour.
QStringList sheetNodeColumns(const SheetItemRow& row);
// The icon of a node: 0 component, 1 group, 2 raw material.
int sheetNodeImage(const SheetItemRow& row);

}  // namespace itemdialog
