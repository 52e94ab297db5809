#pragma once
// A tree view showing a GroupingProxy as a grouped grid.
//
// Each group row is one strip across the grid: its caption ("Caption: value", bold) from
// the left, and its summaries under their own columns. Record rows are drawn as usual, so
// check boxes, colours and per-column delegates keep working. Every group is expanded
// after each load of the proxy, as the planners expect to see every row at once.

class QString;
class QTreeView;
class QWidget;

namespace fw {

class GroupingProxy;

// Sets the proxy as the view's model and keeps its groups drawn and expanded. The view
// keeps the pieces it needs (they are its children). Group rows are drawn in the model's
// first column, spanning the row: keep that column shown.
void showGrouped(QTreeView* view, GroupingProxy* proxy);

// A tree view that looks like the application's grids: whole rows selected one at a time,
// alternating colours, rows of one height, a narrow indentation per group level.
QTreeView* gridTree(QWidget* parent, const QString& objectName);

}  // namespace fw
