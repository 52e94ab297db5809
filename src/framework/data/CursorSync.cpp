/*
 * Links the view's current index and the dataset's record in both directions. A move in the view
 * goes through recordOf() to the dataset under the guard; a move of the dataset goes through
 * viewIndexOf() back to the selection model. syncing_ is set while the view is being moved, so
 * that this change is not sent back to the dataset.
 */
#include "CursorSync.h"

#include <QAbstractProxyModel>
#include <QItemSelectionModel>
#include <QTimer>

#include "DataGuard.h"

namespace fw {

CursorSync::CursorSync(QAbstractItemView* view, DataSource* source) : QObject(view), view_(view), src_(source) {
    // A view gets a new selection model with each setModel(), and this connection is made once,
    // which is why the model must be in place first.
    if (view->selectionModel())
        connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, &CursorSync::onViewCurrentChanged);
    connect(source, &DataSource::currentChanged, this, &CursorSync::onDataSetMoved);
    // After a reset the model emits before the view has rebuilt its rows: select afterwards.
    connect(source, &DataSource::reset, this, [this] { QTimer::singleShot(0, this, &CursorSync::onDataSetMoved); });
    connect(source, &DataSource::rowRemoved, this,
            [this] { QTimer::singleShot(0, this, &CursorSync::onDataSetMoved); });
    // Takes over the position the dataset already has.
    onDataSetMoved();
}

int CursorSync::recordOf(const QModelIndex& viewIndex) const {
    QModelIndex idx = viewIndex;
    while (idx.isValid()) {
        auto* proxy = qobject_cast<const QAbstractProxyModel*>(idx.model());
        if (!proxy) return idx.row();
        idx = proxy->mapToSource(idx);
    }
    return -1;
}

QModelIndex CursorSync::viewIndexOf(int record, int column) const {
    if (!view_ || !view_->model() || record < 0) return {};
    // Walk down to the base model, then map back up.
    std::vector<const QAbstractProxyModel*> chain;
    const QAbstractItemModel* m = view_->model();
    while (auto* proxy = qobject_cast<const QAbstractProxyModel*>(m)) {
        chain.push_back(proxy);
        m = proxy->sourceModel();
    }
    // The view may ask for a record the base model does not have yet, or no longer has.
    if (!m || record >= m->rowCount()) return {};
    QModelIndex idx = m->index(record, 0);
    // The chain was collected from the view downwards, so it is mapped in reverse. A proxy that
    // hides the record returns an invalid index, which ends the loop.
    for (auto it = chain.rbegin(); it != chain.rend() && idx.isValid(); ++it) idx = (*it)->mapFromSource(idx);
    if (idx.isValid() && column != idx.column()) idx = idx.sibling(idx.row(), column);
    return idx;
}

void CursorSync::onViewCurrentChanged(const QModelIndex& current, const QModelIndex&) {
    if (syncing_ || !src_ || !src_->dataSet()) return;
    db::DataSet* ds = src_->dataSet();
    const int record = recordOf(current);
    // A group row leaves the dataset where it is. A change of column within the same record also
    // stops here, so it does not call moveTo() on a pending edit.
    if (record < 0 || !ds->isActive() || record == ds->recNo()) return;
    const bool moved = runGuarded([&] { ds->moveTo(record); });
    if (!moved) QTimer::singleShot(0, this, &CursorSync::onDataSetMoved);  // refused: back to the dataset's record
}

void CursorSync::onDataSetMoved() {
    if (!view_ || !src_ || !src_->dataSet() || !view_->selectionModel()) return;
    db::DataSet* ds = src_->dataSet();
    const QModelIndex currentView = view_->selectionModel()->currentIndex();
    // Two values of -1 do not count as agreement: with no current record the view's current index
    // must be cleared below, even if it stands on a group row.
    if (recordOf(currentView) == ds->recNo() && ds->recNo() >= 0) return;
    const QModelIndex target = viewIndexOf(ds->recNo(), currentView.isValid() ? currentView.column() : 0);
    syncing_ = true;
    if (target.isValid())
        view_->selectionModel()->setCurrentIndex(target,
                                                 QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        view_->selectionModel()->clearCurrentIndex();
    syncing_ = false;
}

}  // namespace fw
