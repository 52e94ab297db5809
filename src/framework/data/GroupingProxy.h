#pragma once
// Grouped and banded grids: group rows over a DataSetModel, with summaries per group and
// in the footer.
//
// Without group fields the proxy is flat (one row per record) and only adds footer
// summaries. With group fields, each level holds one row per distinct value of its field
// inside the group above it (ascending, NULL first), whose first column reads
// "Caption: value" and whose summary columns show the group's summaries; the records of
// the innermost group are its children, in the dataset's order. Footer values cover every
// record. Group rows map to no record, so CursorSync leaves the dataset alone when one is
// selected.
//
// Summaries are kept per group and updated when records change: an edited value costs the
// records of its innermost group, not the whole list; a record whose group value changes
// regroups the whole list.

#include <QAbstractProxyModel>
#include <QPointer>
#include <QStringList>
#include <vector>

#include "DataSetModel.h"

namespace fw {

class GroupingProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    enum class Summary { Sum, Count, Max };

    explicit GroupingProxy(QObject* parent = nullptr);

    // The proxy works on a DataSetModel (it reads values, not display texts).
    void setDataSetModel(DataSetModel* model);
    DataSetModel* dataSetModel() const { return model_; }

    // Groups by these fields, outermost first (empty: flat). The fields need not be columns.
    void setGroupFields(const QStringList& fieldNames);
    QStringList groupFields() const { return groupFields_; }
    // One level of grouping (empty: flat).
    void setGroupField(const QString& fieldName);
    QString groupField() const { return groupFields_.value(0); }

    // A summary of a field, shown in group rows and in the footer under the column of
    // `columnField` (empty: under the field's own column). `format` is a display pattern
    // (",0.000"); empty: the field's own display format.
    void addSummary(const QString& fieldName, Summary kind = Summary::Sum, const QString& format = {},
                    const QString& columnField = {});
    void clearSummaries();

    // Groups of the outermost level.
    int groupCount() const;
    bool isGroupRow(const QModelIndex& index) const;
    // Level of a group row (0 the outermost), -1 for a record row.
    int groupLevel(const QModelIndex& index) const;
    // Footer of a column (of the source model): value and formatted text; invalid/empty
    // when the column has no summary (a Max over no value is invalid too).
    QVariant footerValue(int column) const;
    QString footerText(int column) const;
    // A group's summary for a column: of an outermost group by number, or of any group row.
    QVariant groupValue(int group, int column) const;
    QVariant groupValue(const QModelIndex& groupRow, int column) const;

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
        QString columnField;
        int fieldIndex = -1;  // in the dataset, resolved at each rebuild
    };
    // What a summary has gathered: a sum, a count or the greatest value seen.
    struct Acc {
        double value = 0;
        bool any = false;
    };
    // The root (node 0), a group, or (at the innermost depth) a group holding records.
    // An index's internal id is the node of its parent: 0 for the top level.
    struct Node {
        int parent = -1;
        int row = 0;    // position under the parent
        int depth = 0;  // 0 the root, 1 .. levels the groups
        QVariant key;
        std::vector<int> children;  // group nodes, above the innermost depth
        std::vector<int> records;   // at the innermost depth
        std::vector<Acc> acc;       // one per summary
    };

    void reset();
    void rebuild();
    void resolveSummaries();
    void gather(int node);
    void gatherAll();
    void onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QList<int>& roles);
    int levels() const { return static_cast<int>(groupFieldIndex_.size()); }
    bool isLeaf(const Node& n) const { return n.depth == levels(); }
    // The node a group row stands for; -1 for a record row.
    int nodeOf(const QModelIndex& index) const;
    int summaryOf(int column) const;
    QVariant valueOf(int summary, const Acc& a) const;
    QString formatSummary(int summary, const Acc& a) const;

    QPointer<DataSetModel> model_;
    QStringList groupFields_;
    std::vector<int> groupFieldIndex_;  // resolved fields only
    std::vector<SummaryDef> summaries_;
    std::vector<Node> nodes_;
    std::vector<std::pair<int, int>> where_;  // record -> (innermost node, position)
};

}  // namespace fw
