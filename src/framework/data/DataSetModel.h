#pragma once
// A grid's view of a dataset: one row per record, one column per shown field.
//
// Cells are read straight from the dataset without moving its cursor (display text in
// the field's display format, the value for editing), so a grid on 100,000 rows only
// converts what it paints. Colours, fonts and tooltips come from a role provider the
// screen installs. Edits go through the dataset's own rules: the record becomes current,
// edit(), the field's setter; with immediate post each cell edit is posted at once.

#include <QAbstractTableModel>
#include <QPointer>
#include <functional>

#include "DataSource.h"

namespace fw {

class DataSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Screen-supplied roles: BackgroundRole, ForegroundRole, FontRole, ToolTipRole,
    // DecorationRole ... An invalid QVariant falls back to the default.
    using RoleProvider = std::function<QVariant(const db::DataSet& ds, int row, const db::Field& field, int role)>;

    explicit DataSetModel(DataSource* source, QObject* parent = nullptr);

    DataSource* source() const { return src_; }
    db::DataSet* dataSet() const { return src_ ? src_->dataSet() : nullptr; }

    // The fields shown, in order (names, case-insensitive). Empty: every visible field.
    void setColumns(const QStringList& fieldNames);
    // Field index (in the dataset) of a column, -1 when the column shows no field.
    int fieldOfColumn(int column) const;
    int columnOfField(const QString& name) const;

    void setRoleProvider(RoleProvider p) { roles_ = std::move(p); }
    void setReadOnly(bool on) { readOnly_ = on; }
    bool isReadOnly() const { return readOnly_; }
    // Posts after each cell edit (grids without a save button).
    void setImmediatePost(bool on) { immediatePost_ = on; }
    // Shows a field as a check box: checked when its text equals `checked`; ticking writes
    // `checked` or `unchecked` ("1"/"0").
    void setCheckColumn(const QString& fieldName, const QString& checked = QStringLiteral("1"),
                        const QString& unchecked = QStringLiteral("0"));

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void rebuildColumns();
    void onReset();
    void onRowInserted(int row);
    void onRowRemoved(int row);
    void onRowChanged(int row);
    void onFieldChanged(int row, int field);

    QPointer<DataSource> src_;
    QStringList wanted_;
    std::vector<int> columns_;  // field index per column
    int rows_ = 0;              // row count as the view last heard it
    RoleProvider roles_;
    bool readOnly_ = false;
    bool immediatePost_ = false;
    QString checkField_, checkedText_, uncheckedText_;
};

}  // namespace fw
