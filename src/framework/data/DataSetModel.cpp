/*
 * Presents a dataset as a flat table and forwards its change signals as model notifications.
 * columns_ maps each column to a field index and rows_ is the row count views have been told; both
 * change inside the matching begin and end calls once the model is in use. Reads go straight to
 * the dataset by row, while setData() moves the dataset's cursor and edits through the guard.
 */
#include "DataSetModel.h"

#include "DataGuard.h"
#include "db/Values.h"

namespace fw {

DataSetModel::DataSetModel(DataSource* source, QObject* parent) : QAbstractTableModel(parent), src_(source) {
    if (src_) {
        connect(src_, &DataSource::reset, this, &DataSetModel::onReset);
        // Qt wants the begin call before the count changes and the end call after it, so each of
        // these pairs with onRowInserted() or onRowRemoved().
        connect(src_, &DataSource::rowAboutToBeInserted, this, [this](int row) { beginInsertRows({}, row, row); });
        connect(src_, &DataSource::rowInserted, this, &DataSetModel::onRowInserted);
        connect(src_, &DataSource::rowAboutToBeRemoved, this, [this](int row) { beginRemoveRows({}, row, row); });
        connect(src_, &DataSource::rowRemoved, this, &DataSetModel::onRowRemoved);
        connect(src_, &DataSource::rowChanged, this, &DataSetModel::onRowChanged);
        connect(src_, &DataSource::fieldChanged, this, &DataSetModel::onFieldChanged);
        // Edit, post and cancel can alter what the current row shows, so the whole row is
        // announced.
        connect(src_, &DataSource::stateChanged, this, [this] {
            if (auto* ds = dataSet(); ds && ds->recNo() >= 0) onRowChanged(ds->recNo());
        });
    }
    rebuildColumns();
    rows_ = dataSet() && dataSet()->isActive() ? dataSet()->recordCount() : 0;
}

void DataSetModel::setColumns(const QStringList& fieldNames) {
    beginResetModel();
    wanted_ = fieldNames;
    rebuildColumns();
    endResetModel();
}

void DataSetModel::setCheckColumn(const QString& fieldName, const QString& checked, const QString& unchecked) {
    checkField_ = fieldName;
    checkedText_ = checked;
    uncheckedText_ = unchecked;
}

// Announces nothing itself: callers on a live model must wrap it in a reset, because the column
// count may change.
void DataSetModel::rebuildColumns() {
    columns_.clear();
    db::DataSet* ds = dataSet();
    if (!ds) return;
    if (wanted_.isEmpty()) {
        for (int i = 0; i < ds->fieldCount(); ++i)
            if (ds->field(i).visible) columns_.push_back(i);
    } else {
        // A name with a negative index keeps its place: indexes 2, -1, 5 give three columns, the
        // middle one empty, and the third name stays at column 2.
        for (const QString& n : wanted_) columns_.push_back(ds->fieldIndex(n));
    }
}

int DataSetModel::fieldOfColumn(int column) const {
    if (column < 0 || column >= static_cast<int>(columns_.size())) return -1;
    return columns_[static_cast<size_t>(column)];
}

int DataSetModel::columnOfField(const QString& name) const {
    db::DataSet* ds = dataSet();
    if (!ds) return -1;
    const int f = ds->fieldIndex(name);
    // Without the test on f, an unknown name would match a column that itself holds -1.
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c] == f && f >= 0) return static_cast<int>(c);
    return -1;
}

int DataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int DataSetModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant DataSetModel::data(const QModelIndex& index, int role) const {
    db::DataSet* ds = dataSet();
    // Compared with the dataset's own count, since rows_ follows only when the signal arrives.
    if (!ds || !index.isValid() || index.row() >= ds->recordCount()) return {};
    const int f = fieldOfColumn(index.column());
    if (f < 0) return {};
    const db::Field& field = ds->field(f);
    // The provider is not asked for text or edit values, so it cannot change what a cell says or
    // what an editor starts with.
    if (roles_ && role != Qt::DisplayRole && role != Qt::EditRole) {
        QVariant v = roles_(*ds, index.row(), field, role);
        if (v.isValid()) return v;
    }
    const bool isCheck = !checkField_.isEmpty() && field.name().compare(checkField_, Qt::CaseInsensitive) == 0;
    switch (role) {
        case Qt::DisplayRole:
            // No text, so that the box stands alone in its cell.
            if (isCheck) return {};
            return ds->displayTextAt(index.row(), f);
        case Qt::EditRole:
            return ds->valueAt(index.row(), f);
        case Qt::CheckStateRole:
            if (!isCheck) return {};
            // The comparison is on text: a value that formats to exactly checkedText_ is ticked,
            // and any other text is not.
            return db::formatValue(ds->valueAt(index.row(), f), field.type(), {}) == checkedText_ ? Qt::Checked
                                                                                                  : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            if (db::isNumeric(field.type())) return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant DataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        db::DataSet* ds = dataSet();
        const int f = fieldOfColumn(section);
        if (ds && f >= 0) return ds->field(f).title();
        return {};
    }
    // The base class numbers the rows from 1 in the vertical header.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags DataSetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = QAbstractTableModel::flags(index);
    db::DataSet* ds = dataSet();
    const int f = fieldOfColumn(index.column());
    if (!ds || f < 0 || readOnly_ || ds->field(f).readOnly) return fl;
    // The check field is made checkable but not editable, so a click toggles it and no text editor
    // opens over it.
    if (!checkField_.isEmpty() && ds->field(f).name().compare(checkField_, Qt::CaseInsensitive) == 0)
        return fl | Qt::ItemIsUserCheckable;
    return fl | Qt::ItemIsEditable;
}

bool DataSetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    db::DataSet* ds = dataSet();
    const int f = fieldOfColumn(index.column());
    if (!ds || f < 0 || !index.isValid() || (role != Qt::EditRole && role != Qt::CheckStateRole)) return false;
    return runGuarded([&] {
        // Editing applies to the current record, so the cursor moves first. If the move throws,
        // the guard ends the work before anything is written.
        if (ds->recNo() != index.row()) ds->moveTo(index.row());
        if (!src_->ensureEditing()) return;
        db::Field& field = ds->field(f);
        // The view sends a check state as a number, which is turned into the field's own text.
        // Strings go through setAsString() so that the field interprets them; other types are set
        // as they are.
        if (role == Qt::CheckStateRole)
            field.setAsString(value.toInt() == Qt::Checked ? checkedText_ : uncheckedText_);
        else if (value.metaType().id() == QMetaType::QString)
            field.setAsString(value.toString());
        else
            field.setValue(value);
        // Posted inside the guard, so a post that throws makes setData() return false as well.
        if (immediatePost_) ds->post();
    });
}

void DataSetModel::onReset() {
    beginResetModel();
    rebuildColumns();
    // Columns and count are both read again, because opening a dataset may bring other fields; a
    // closed one has 0 rows.
    db::DataSet* ds = dataSet();
    rows_ = ds && ds->isActive() ? ds->recordCount() : 0;
    endResetModel();
}

void DataSetModel::onRowInserted(int) {
    // Changed before the end call, since views ask rowCount() while handling it.
    ++rows_;
    endInsertRows();
}

void DataSetModel::onRowRemoved(int) {
    --rows_;
    endRemoveRows();
}

void DataSetModel::onRowChanged(int row) {
    // With no columns, the last index would be column -1 and invalid.
    if (row < 0 || row >= rows_ || columns_.empty()) return;
    emit dataChanged(index(row, 0), index(row, columnCount() - 1));
}

void DataSetModel::onFieldChanged(int row, int field) {
    if (row < 0 || row >= rows_) return;
    // Goes through all columns, because the same field may have been asked for twice.
    for (size_t c = 0; c < columns_.size(); ++c)
        if (columns_[c] == field) emit dataChanged(index(row, static_cast<int>(c)), index(row, static_cast<int>(c)));
}

}  // namespace fw
