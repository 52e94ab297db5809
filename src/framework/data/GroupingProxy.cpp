/*
 * Builds a tree of group nodes over the records of a dataset and answers the model calls from it.
 * rebuild makes the nodes in one pass over the records, sorts each list of groups and gathers the
 * summaries from the innermost groups up to the root, whose figures are the footer. Indexes carry
 * node numbers, so a change of structure goes through a full model reset, while a plain value edit
 * regathers only the touched groups and their ancestors. where_ is the way back from a record to
 * its place in the tree.
 */
#include "GroupingProxy.h"

#include <algorithm>
#include <unordered_map>

#include "db/Values.h"

namespace fw {
namespace {

// Ascending with NULL first; numbers by value, the rest by their text.
bool keyLess(const QVariant& a, const QVariant& b) {
    // Two NULLs count as equal, which the sort needs for a consistent order. Values that QVariant
    // cannot order, such as those of unrelated types, fall through to their texts.
    const bool an = db::isNullValue(a), bn = db::isNullValue(b);
    if (an || bn) return an && !bn;
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less) return true;
    if (o == QPartialOrdering::Greater || o == QPartialOrdering::Equivalent) return false;
    return a.toString() < b.toString();
}

// The leading control character keeps the NULL group apart from a field whose text is "null".
// Values with the same text share a group.
QString hashKey(const QVariant& key) { return db::isNullValue(key) ? QStringLiteral("\x01null") : key.toString(); }

}  // namespace

// Even without a model the root must exist, because the footer methods and gatherAll index node 0.
GroupingProxy::GroupingProxy(QObject* parent) : QAbstractProxyModel(parent) { rebuild(); }

void GroupingProxy::setDataSetModel(DataSetModel* model) {
    // Drops every connection from the old model, so its later signals cannot rebuild this proxy.
    if (model_) disconnect(model_, nullptr, this, nullptr);
    beginResetModel();
    model_ = model;
    QAbstractProxyModel::setSourceModel(model);
    if (model_) {
        auto full = [this] { reset(); };
        connect(model_, &QAbstractItemModel::modelReset, this, full);
        connect(model_, &QAbstractItemModel::rowsInserted, this, full);
        connect(model_, &QAbstractItemModel::rowsRemoved, this, full);
        connect(model_, &QAbstractItemModel::layoutChanged, this, full);
        // Value edits take the cheaper path, which falls back to a reset when a record has to
        // change groups.
        connect(model_, &QAbstractItemModel::dataChanged, this, &GroupingProxy::onSourceDataChanged);
    }
    rebuild();
    endResetModel();
    emit footerChanged();
}

void GroupingProxy::setGroupFields(const QStringList& fieldNames) {
    groupFields_ = fieldNames;
    // An empty name means no grouping at that level, so a list of empty names gives a flat grid.
    groupFields_.removeAll(QString());
    reset();
}

void GroupingProxy::setGroupField(const QString& fieldName) {
    setGroupFields(fieldName.isEmpty() ? QStringList() : QStringList{fieldName});
}

void GroupingProxy::addSummary(const QString& fieldName, Summary kind, const QString& format,
                               const QString& columnField) {
    summaries_.push_back({fieldName, kind, format, columnField});
    // The groups stay as they are, so resolving and gathering again is enough and no reset is
    // needed; views keep their expansion and selection.
    resolveSummaries();
    gatherAll();
    emit footerChanged();
}

void GroupingProxy::clearSummaries() {
    summaries_.clear();
    gatherAll();
    emit footerChanged();
}

// The rebuild must sit between the begin and end calls: it renumbers the nodes, and an index from
// before would carry a number that now means another group.
void GroupingProxy::reset() {
    beginResetModel();
    rebuild();
    endResetModel();
    emit footerChanged();
}

void GroupingProxy::resolveSummaries() {
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    // A field the dataset lacks gets -1. gather then reads no values for it, leaving a Sum at 0
    // and a Max without a value, while Count works without the field.
    for (SummaryDef& s : summaries_) s.fieldIndex = ds ? ds->fieldIndex(s.field) : -1;
}

void GroupingProxy::rebuild() {
    nodes_.assign(1, Node{});
    where_.clear();
    // levels() is the size of this list, so it has to be complete before the first record is
    // placed. A group field the dataset lacks is skipped and takes no level.
    groupFieldIndex_.clear();
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    if (ds)
        for (const QString& f : groupFields_)
            if (const int i = ds->fieldIndex(f); i >= 0) groupFieldIndex_.push_back(i);
    resolveSummaries();
    const int n = model_ && ds ? model_->rowCount() : 0;
    where_.assign(static_cast<size_t>(n), {0, 0});
    // One lookup per record and level: the groups under a node by the text of their key.
    std::vector<std::unordered_map<QString, int>> byKey(1);
    // For one level with keys B, A, B, node 1 becomes B with records 0 and 2, and node 2 becomes A
    // with record 1. where_ then holds (1,0), (2,0), (1,1). Without levels the inner loop does not
    // run and all records land in the root.
    for (int r = 0; r < n; ++r) {
        int node = 0;
        for (int level = 0; level < levels(); ++level) {
            const QVariant key = ds->valueAt(r, groupFieldIndex_[static_cast<size_t>(level)]);
            auto [it, added] = byKey[static_cast<size_t>(node)].try_emplace(hashKey(key), 0);
            if (added) {
                const int child = static_cast<int>(nodes_.size());
                it->second = child;
                Node g;
                g.parent = node;
                g.depth = level + 1;
                g.key = key;
                nodes_.push_back(std::move(g));
                // Looked up again by number, because the push above may have moved the nodes in
                // memory.
                nodes_[static_cast<size_t>(node)].children.push_back(child);
                // Keeps byKey in step with nodes_: entry i holds the groups under node i.
                byKey.emplace_back();
            }
            node = it->second;
        }
        Node& leaf = nodes_[static_cast<size_t>(node)];
        where_[static_cast<size_t>(r)] = {node, static_cast<int>(leaf.records.size())};
        leaf.records.push_back(r);
    }
    for (Node& node : nodes_) {
        // Only the lists of children are reordered; node numbers stay, so parents and where_
        // remain valid. In the example the root's children become 2, 1, giving A row 0 and B row
        // 1.
        std::stable_sort(node.children.begin(), node.children.end(),
                         [this](int a, int b) { return keyLess(nodes_[size_t(a)].key, nodes_[size_t(b)].key); });
        for (size_t i = 0; i < node.children.size(); ++i) nodes_[size_t(node.children[i])].row = static_cast<int>(i);
    }
    gatherAll();
}

// A node's summaries from its records, or from its groups' summaries.
void GroupingProxy::gather(int id) {
    // Reads only the node's own records or its direct children's results, so the children must
    // have been gathered first.
    Node& node = nodes_[static_cast<size_t>(id)];
    node.acc.assign(summaries_.size(), Acc{});
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    for (size_t s = 0; s < summaries_.size(); ++s) {
        const SummaryDef& def = summaries_[s];
        Acc& a = node.acc[s];
        auto take = [&](double v) {
            if (def.kind == Summary::Max)
                a.value = a.any ? std::max(a.value, v) : v;
            else
                a.value += v;
            a.any = true;
        };
        if (!isLeaf(node)) {
            for (int c : node.children) {
                const Acc& sub = nodes_[static_cast<size_t>(c)].acc[s];
                // An empty group's stored 0 would beat a negative maximum: with one group empty
                // and another at -5, the result must be -5. For sums and counts adding 0 does no
                // harm.
                if (sub.any || def.kind != Summary::Max) take(sub.value);
            }
        } else if (def.kind == Summary::Count) {
            // Counts records, including those whose field is NULL; Sum and Max skip NULLs.
            a.value = static_cast<double>(node.records.size());
            a.any = true;
        } else if (ds && def.fieldIndex >= 0) {
            for (int r : node.records)
                if (!ds->isNullAt(r, def.fieldIndex)) take(ds->valueAt(r, def.fieldIndex).toDouble());
        }
    }
}

void GroupingProxy::gatherAll() {
    // Children come after their parents in nodes_: gather from the back.
    for (int id = static_cast<int>(nodes_.size()) - 1; id >= 0; --id) gather(id);
}

int GroupingProxy::groupCount() const { return levels() > 0 ? static_cast<int>(nodes_[0].children.size()) : 0; }

// The internal id names the parent, and the row picks the child from it. In the example, top row 0
// has id 0, whose first child is node 2, group A. Under an innermost group the row is a record,
// hence -1.
int GroupingProxy::nodeOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return -1;
    const Node& parent = nodes_[static_cast<size_t>(index.internalId())];
    if (isLeaf(parent)) return -1;
    return parent.children[static_cast<size_t>(index.row())];
}

bool GroupingProxy::isGroupRow(const QModelIndex& index) const { return nodeOf(index) >= 0; }

int GroupingProxy::groupLevel(const QModelIndex& index) const {
    const int node = nodeOf(index);
    // Depth 0 is the root, so the outermost groups have depth 1 and level 0.
    return node < 0 ? -1 : nodes_[static_cast<size_t>(node)].depth - 1;
}

QModelIndex GroupingProxy::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount()) return {};
    int node = 0;
    if (parent.isValid()) {
        node = nodeOf(parent);
        // Records have no children.
        if (node < 0) return {};
    }
    if (row >= rowCount(parent)) return {};
    return createIndex(row, column, quintptr(node));
}

QModelIndex GroupingProxy::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == 0) return {};
    const Node& p = nodes_[static_cast<size_t>(child.internalId())];
    // The id is the parent's own node, which knows its row and its parent in turn. Record 2 of the
    // example has id 1, so its parent is row 1 at the top level. Parents are given in column 0,
    // the only column that has children.
    return createIndex(p.row, 0, quintptr(p.parent));
}

int GroupingProxy::rowCount(const QModelIndex& parent) const {
    if (!model_) return 0;
    int id = 0;
    if (parent.isValid()) {
        if (parent.column() != 0) return 0;
        id = nodeOf(parent);
        if (id < 0) return 0;
    }
    const Node& node = nodes_[static_cast<size_t>(id)];
    return static_cast<int>(isLeaf(node) ? node.records.size() : node.children.size());
}

int GroupingProxy::columnCount(const QModelIndex&) const { return model_ ? model_->columnCount() : 0; }

// The base class would ask the source about the mapped index. A group row maps to an invalid one,
// which stands for the source's root, so the answer would not be about the group.
bool GroupingProxy::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QModelIndex GroupingProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!model_ || !proxyIndex.isValid()) return {};
    const Node& parent = nodes_[static_cast<size_t>(proxyIndex.internalId())];
    if (!isLeaf(parent)) return {};
    // Node records hold source row numbers, so the position in the group leads straight to the
    // source row.
    return model_->index(parent.records[static_cast<size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex GroupingProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    // A source row that where_ does not cover, as can happen between an insertion and the rebuild
    // that follows it, maps to nothing.
    if (!model_ || !sourceIndex.isValid() || sourceIndex.row() >= static_cast<int>(where_.size())) return {};
    const auto [node, position] = where_[static_cast<size_t>(sourceIndex.row())];
    return createIndex(position, sourceIndex.column(), quintptr(node));
}

// The first summary placed on a column wins; a later one on the same column is gathered but not
// shown.
int GroupingProxy::summaryOf(int column) const {
    if (!model_) return -1;
    for (size_t s = 0; s < summaries_.size(); ++s) {
        const SummaryDef& def = summaries_[s];
        if (model_->columnOfField(def.columnField.isEmpty() ? def.field : def.columnField) == column)
            return static_cast<int>(s);
    }
    return -1;
}

QVariant GroupingProxy::valueOf(int summary, const Acc& a) const {
    switch (summaries_[static_cast<size_t>(summary)].kind) {
        case Summary::Count:
            return static_cast<int>(a.value);
        case Summary::Max:
            return a.any ? QVariant(a.value) : QVariant();
        case Summary::Sum:
            break;
    }
    // A Sum over no values is 0 rather than invalid, unlike Max.
    return a.value;
}

QString GroupingProxy::formatSummary(int summary, const Acc& a) const {
    const QVariant v = valueOf(summary, a);
    if (!v.isValid()) return {};
    const SummaryDef& s = summaries_[static_cast<size_t>(summary)];
    if (s.kind == Summary::Count) return QString::number(v.toInt());
    QString format = s.format;
    // The fallback format comes from the summarised field, even when the summary is shown under
    // another column.
    if (format.isEmpty() && model_ && model_->dataSet())
        if (db::Field* f = model_->dataSet()->findField(s.field)) format = f->displayFormat;
    return db::formatNumber(v.toDouble(), format);
}

QVariant GroupingProxy::footerValue(int column) const {
    const int s = summaryOf(column);
    // The root's figures cover all records, whether grouped or flat.
    return s < 0 ? QVariant() : valueOf(s, nodes_[0].acc[static_cast<size_t>(s)]);
}

QString GroupingProxy::footerText(int column) const {
    const int s = summaryOf(column);
    return s < 0 ? QString() : formatSummary(s, nodes_[0].acc[static_cast<size_t>(s)]);
}

QVariant GroupingProxy::groupValue(int group, int column) const {
    // Numbers follow the sorted order of the groups, not the order in which their keys first
    // appear; a number out of range gives an invalid value.
    if (group < 0 || group >= groupCount()) return {};
    return groupValue(index(group, 0), column);
}

QVariant GroupingProxy::groupValue(const QModelIndex& groupRow, int column) const {
    const int node = nodeOf(groupRow);
    const int s = summaryOf(column);
    if (node < 0 || s < 0) return {};
    return valueOf(s, nodes_[static_cast<size_t>(node)].acc[static_cast<size_t>(s)]);
}

QVariant GroupingProxy::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !model_) return {};
    const int id = nodeOf(index);
    // Record rows pass each role through, so check states and colours come from the source.
    if (id < 0) return model_->data(mapToSource(index), role);
    const Node& node = nodes_[static_cast<size_t>(id)];
    if (role == Qt::DisplayRole) {
        db::DataSet* ds = model_->dataSet();
        // Column 0 of a group row is taken by the caption, so a summary placed there shows only in
        // the footer.
        if (index.column() == 0 && ds) {
            const db::Field& f = ds->field(groupFieldIndex_[static_cast<size_t>(node.depth - 1)]);
            return f.title() + QStringLiteral(": ") + db::formatValue(node.key, f.type(), f.displayFormat);
        }
        if (const int s = summaryOf(index.column()); s >= 0) return formatSummary(s, node.acc[static_cast<size_t>(s)]);
        return {};
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant GroupingProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!model_) return {};
    if (orientation == Qt::Horizontal) return model_->headerData(section, orientation, role);
    // Rows are numbered from 1 within the proxy, since a section here does not match a source row
    // once records are grouped.
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags GroupingProxy::flags(const QModelIndex& index) const {
    // Group rows can be selected but not edited or checked, as they have no record to write to.
    if (isGroupRow(index)) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return model_ ? model_->flags(mapToSource(index)) : Qt::NoItemFlags;
}

void GroupingProxy::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                                        const QList<int>& roles) {
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    if (!ds || !topLeft.isValid() || !bottomRight.isValid()) return;
    // Clamped to the records known at the last rebuild, so where_ is not read past its end.
    const int first = topLeft.row(), last = std::min(bottomRight.row(), static_cast<int>(where_.size()) - 1);
    // A record whose group value changed belongs elsewhere: regroup.
    for (int r = first; r <= last; ++r) {
        // Climbs from the innermost group to the root, comparing the record's value at each level
        // with the group's key. All rows are checked before anything is gathered, so a regroup
        // replaces the finer update entirely.
        int node = where_[static_cast<size_t>(r)].first;
        for (int level = levels() - 1; level >= 0; --level) {
            const Node& g = nodes_[static_cast<size_t>(node)];
            if (!db::sameValue(ds->valueAt(r, groupFieldIndex_[static_cast<size_t>(level)]), g.key)) {
                reset();
                return;
            }
            node = g.parent;
        }
    }
    // The innermost groups touched, each with the span of its rows that changed.
    std::unordered_map<int, std::pair<int, int>> touched;
    // If rows 3 to 5 sit at (4,1), (4,2) and (7,0), this yields node 4 with span 1 to 2 and node 7
    // with span 0 to 0. Records keep source order within a group, so each span has no gaps.
    for (int r = first; r <= last; ++r) {
        const auto [node, position] = where_[static_cast<size_t>(r)];
        auto [it, added] = touched.try_emplace(node, position, position);
        if (!added) {
            it->second.first = std::min(it->second.first, position);
            it->second.second = std::max(it->second.second, position);
        }
    }
    // Their summaries, then their ancestors' once each, innermost first.
    std::vector<int> ancestors;
    for (const auto& [node, span] : touched) {
        gather(node);
        // The root's parent is -1, which ends the climb after the root itself is added. In a flat
        // grid the root is the touched node and has no ancestors.
        for (int a = nodes_[static_cast<size_t>(node)].parent; a >= 0; a = nodes_[static_cast<size_t>(a)].parent)
            ancestors.push_back(a);
    }
    // Sorting by number puts duplicates side by side for unique; the second sort puts deeper
    // groups first, because a parent is summed from its children's new figures.
    std::sort(ancestors.begin(), ancestors.end());
    ancestors.erase(std::unique(ancestors.begin(), ancestors.end()), ancestors.end());
    std::stable_sort(ancestors.begin(), ancestors.end(), [this](int a, int b) {
        return nodes_[static_cast<size_t>(a)].depth > nodes_[static_cast<size_t>(b)].depth;
    });
    for (int a : ancestors) gather(a);

    // Signals go out only after all gathering is done, so a view that reads at once gets figures
    // that agree at every level.
    for (const auto& [node, span] : touched)
        emit dataChanged(createIndex(span.first, topLeft.column(), quintptr(node)),
                         createIndex(span.second, bottomRight.column(), quintptr(node)), roles);
    // Captions cannot have changed here, as the keys were just compared, so without summaries the
    // group rows need no repaint.
    if (!summaries_.empty()) {
        const int lastColumn = columnCount() - 1;
        auto groupRowChanged = [&](int id) {
            const Node& g = nodes_[static_cast<size_t>(id)];
            emit dataChanged(createIndex(g.row, 0, quintptr(g.parent)),
                             createIndex(g.row, lastColumn, quintptr(g.parent)));
        };
        for (int a : ancestors)
            if (a != 0) groupRowChanged(a);
        for (const auto& [node, span] : touched)
            if (node != 0) groupRowChanged(node);
        emit footerChanged();
    }
}

}  // namespace fw
