#pragma once
// Grouped and banded grids: group rows over a DataSetModel, with sums per group and
// in the footer.
//
// Without a group field the proxy is flat (one row per record) and only adds footer
// summaries. With one, the top level holds one row per distinct value of that field
// (ascending, NULL first) whose first column reads "Title: value" and whose summary
// columns show the group's sums; the records of the group are its children, in the
// dataset's order. Footer values cover every record. Group rows map to no record, so
// CursorSync leaves the dataset alone when one is selected.

#include <QAbstractProxyModel>
#include <QPointer>
#include <vector>

#include "DataSetModel.h"

namespace fw {

class GroupingProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    enum class Summary { Sum, Count };

    explicit GroupingProxy(QObject* parent = nullptr);

    // The proxy works on a DataSetModel (it reads values, not display texts).
    void setDataSetModel(DataSetModel* model);
    DataSetModel* dataSetModel() const { return model_; }

    // Groups by a field (empty: flat).
    void setGroupField(const QString& fieldName);
    QString groupField() const { return groupField_; }
    // A summary of a field, shown in group rows and in the footer. `format` is a display
    // pattern (",0.000"); empty: the field's own display format.
    void addSummary(const QString& fieldName, Summary kind = Summary::Sum, const QString& format = {});
    void clearSummaries();

    int groupCount() const { return static_cast<int>(groups_.size()); }
    bool isGroupRow(const QModelIndex& index) const;
    // Footer of a column (of the source model): value and formatted text; invalid/empty
    // when the column has no summary.
    QVariant footerValue(int column) const;
    QString footerText(int column) const;
    // A group's summary for a column.
    QVariant groupValue(int group, int column) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void footerChanged();

private:
    struct SummaryDef {
        QString field;
        Summary kind;
        QString format;
    };
    struct Group {
        QVariant key;
        std::vector<int> rows;
    };

    void rebuild();
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    const SummaryDef* summaryOf(int column) const;
    QVariant summarize(const SummaryDef& s, const std::vector<int>* rows) const;
    QString formatSummary(const SummaryDef& s, const QVariant& v) const;
    bool grouped() const { return !groupField_.isEmpty() && groupFieldIndex_ >= 0; }

    QPointer<DataSetModel> model_;
    QString groupField_;
    int groupFieldIndex_ = -1;
    std::vector<SummaryDef> summaries_;
    std::vector<Group> groups_;
    std::vector<std::pair<int, int>> where_;  // record -> (group, position)
};

}  // namespace fw
