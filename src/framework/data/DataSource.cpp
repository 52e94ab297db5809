/*
 * Observes one dataset and translates its change records into Qt signals for models, binders and
 * cursor links. Most changes emit a specific signal first and then recordChanged(), so that
 * controls showing the current record can listen to that alone. Insert and remove notices are
 * passed on without it.
 */
#include "DataSource.h"

namespace fw {

DataSource::DataSource(db::DataSet* dataSet, QObject* parent) : QObject(parent) { setDataSet(dataSet); }

DataSource::~DataSource() {
    // The dataset may outlive this object and must not keep notifying it.
    if (ds_) ds_->removeObserver(this);
}

void DataSource::setDataSet(db::DataSet* ds) {
    if (ds == ds_) return;
    if (ds_) ds_->removeObserver(this);
    ds_ = ds;
    if (ds_) ds_->addObserver(this);
    // Emitted once the new pointer is in place, so slots that call dataSet() read the new dataset.
    emit reset();
    emit recordChanged();
}

bool DataSource::ensureEditing() {
    if (!ds_ || !ds_->isActive()) return false;
    if (ds_->isEditing()) return true;
    if (!autoEdit_) return false;
    ds_->edit();
    // The state is read again rather than assumed, since edit() may return without entering edit
    // mode.
    return ds_->isEditing();
}

void DataSource::dataSetChanged(const db::DataSetChange& c) {
    using K = db::DataSetChange;
    switch (c.kind) {
        case K::Opened:
        case K::Closed:
        case K::ControlsEnabled:
            emit reset();
            emit recordChanged();
            break;
        case K::Destroyed:
            // Cleared before the signals, so slots find no dataset and the destructor does not
            // call into one that is gone.
            ds_ = nullptr;
            emit reset();
            emit recordChanged();
            break;
        case K::StateChanged:
            emit stateChanged();
            emit recordChanged();
            break;
        case K::CurrentChanged:
            emit currentChanged(c.row, c.oldRow);
            emit recordChanged();
            break;
        case K::RowChanged:
            emit rowChanged(c.row);
            // A change to another row does not affect controls that show the current record.
            if (ds_ && c.row == ds_->recNo()) emit recordChanged();
            break;
        case K::FieldChanged:
            emit fieldChanged(c.row, c.field);
            emit recordChanged();
            break;
        case K::RowAboutToBeInserted:
            emit rowAboutToBeInserted(c.row);
            break;
        case K::RowAboutToBeRemoved:
            emit rowAboutToBeRemoved(c.row);
            break;
        case K::RowInserted:
            emit rowInserted(c.row);
            break;
        case K::RowRemoved:
            emit rowRemoved(c.row);
            break;
        case K::UpdateRecord:
            emit updateRecord();
            break;
    }
}

}  // namespace fw
