#pragma once
// Keeps a grid's current row and its dataset's current record together.
//
// Selecting a row in the view moves the dataset there (posting or cancelling a pending
// edit first, running the scroll events); when the dataset refuses (an event aborts),
// the view goes back to the dataset's record. Moving the dataset in code moves the
// view's current row. The view's model may be the DataSetModel itself or any chain of
// proxies (QAbstractProxyModel, GroupingProxy) over it.

#include <QAbstractItemView>
#include <QObject>
#include <QPointer>

#include "DataSource.h"

namespace fw {

class CursorSync : public QObject {
    Q_OBJECT
public:
    // Owned by the view. The view must already have its model.
    CursorSync(QAbstractItemView* view, DataSource* source);

    // Source-model row of a view index, -1 when it maps to no record (a group row).
    int recordOf(const QModelIndex& viewIndex) const;
    // View index of a record (column 0 of the view), invalid when it is not shown.
    QModelIndex viewIndexOf(int record, int column = 0) const;

private:
    void onViewCurrentChanged(const QModelIndex& current, const QModelIndex& previous);
    void onDataSetMoved();

    QPointer<QAbstractItemView> view_;
    QPointer<DataSource> src_;
    bool syncing_ = false;
};

}  // namespace fw
