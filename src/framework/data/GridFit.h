#pragma once
// Column widths that fit what a grid shows.
//
// A grid's columns start at one default width: a description is cut while a unit or a
// flag column stays far too wide. Fitting gives each shown column the width of its title
// or of the widest cell among the rows in view (measuring every row of a long list would
// cost a noticeable pause), within the limits given.

class QAbstractItemView;

namespace fw {

struct ColumnLimits {
    int minWidth = 0;
    int maxWidth = 360;
};

// Fits every shown column of a table or tree view now.
void fitColumns(QAbstractItemView* grid, ColumnLimits limits = {});

// Fits the grid's columns when it is first shown, and again when it is next shown (or at
// once, when it is on screen) after new contents: a reset of the model, new columns or
// titles, the first rows of a grid that was empty. Follows the model the grid has when
// this is called.
void fitColumnsWhenShown(QAbstractItemView* grid, ColumnLimits limits = {});

}  // namespace fw
