#pragma once
// The link between one db::DataSet and the controls that show it (grids, binders).
//
// It turns the dataset's notifications into Qt signals. Several controls share one
// DataSource; the DataSource does not own its dataset, and forgets it when the dataset
// is destroyed. autoEdit (on by default) lets a control put the dataset into edit state
// when the user starts typing, as data-aware controls do.

#include <QObject>

#include "db/DataSet.h"

namespace fw {

class DataSource : public QObject, public db::DataSetObserver {
    Q_OBJECT
public:
    explicit DataSource(db::DataSet* dataSet = nullptr, QObject* parent = nullptr);
    ~DataSource() override;

    db::DataSet* dataSet() const { return ds_; }
    void setDataSet(db::DataSet* ds);

    bool autoEdit() const { return autoEdit_; }
    void setAutoEdit(bool on) { autoEdit_ = on; }

    // For controls about to write a field: true when the dataset is (now) in edit or insert
    // state. Calls edit() when autoEdit allows it; a refusal (Abort, error) propagates.
    bool ensureEditing();

    void dataSetChanged(const db::DataSetChange& change) override;

signals:
    void reset();  // opened, closed, refreshed, dataset replaced or controls enabled again
    void stateChanged();
    void currentChanged(int row, int oldRow);
    void rowChanged(int row);
    void fieldChanged(int row, int field);
    void rowAboutToBeInserted(int row);
    void rowInserted(int row);
    void rowAboutToBeRemoved(int row);
    void rowRemoved(int row);
    // The current record's values may look different now (binders refresh on it).
    void recordChanged();
    // The dataset is about to post: controls write what they still hold.
    void updateRecord();

private:
    db::DataSet* ds_ = nullptr;
    bool autoEdit_ = true;
};

}  // namespace fw
