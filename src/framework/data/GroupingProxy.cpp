#include "GroupingProxy.h"

#include <algorithm>
#include <unordered_map>

#include "db/Values.h"

namespace fw {
namespace {

// Ascending with NULL first; numbers by value, the rest by their text.
bool keyLess(const QVariant& a, const QVariant& b) {
    const bool an = db::isNullValue(a), bn = db::isNullValue(b);
    if (an || bn) return an && !bn;
    const QPartialOrdering o = QVariant::compare(a, b);
    if (o == QPartialOrdering::Less) return true;
    if (o == QPartialOrdering::Greater || o == QPartialOrdering::Equivalent) return false;
    return a.toString() < b.toString();
}

}  // namespace

GroupingProxy::GroupingProxy(QObject* parent) : QAbstractProxyModel(parent) {}

void GroupingProxy::setDataSetModel(DataSetModel* model) {
    if (model_) disconnect(model_, nullptr, this, nullptr);
    beginResetModel();
    model_ = model;
    QAbstractProxyModel::setSourceModel(model);
    if (model_) {
        auto full = [this] {
            beginResetModel();
            rebuild();
            endResetModel();
            emit footerChanged();
        };
        connect(model_, &QAbstractItemModel::modelReset, this, full);
        connect(model_, &QAbstractItemModel::rowsInserted, this, full);
        connect(model_, &QAbstractItemModel::rowsRemoved, this, full);
        connect(model_, &QAbstractItemModel::layoutChanged, this, full);
        connect(model_, &QAbstractItemModel::dataChanged, this, &GroupingProxy::onSourceDataChanged);
    }
    rebuild();
    endResetModel();
}

void GroupingProxy::setGroupField(const QString& fieldName) {
    beginResetModel();
    groupField_ = fieldName;
    rebuild();
    endResetModel();
    emit footerChanged();
}

void GroupingProxy::addSummary(const QString& fieldName, Summary kind, const QString& format) {
    summaries_.push_back({fieldName, kind, format});
    emit footerChanged();
}

void GroupingProxy::clearSummaries() {
    summaries_.clear();
    emit footerChanged();
}

void GroupingProxy::rebuild() {
    groups_.clear();
    where_.clear();
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    groupFieldIndex_ = ds && !groupField_.isEmpty() ? ds->fieldIndex(groupField_) : -1;
    if (!grouped() || !model_) return;
    const int n = model_->rowCount();
    std::unordered_map<QString, int> byKey;
    for (int r = 0; r < n; ++r) {
        const QVariant key = ds->valueAt(r, groupFieldIndex_);
        const QString k = db::isNullValue(key) ? QStringLiteral("\x01null") : key.toString();
        auto [it, added] = byKey.try_emplace(k, static_cast<int>(groups_.size()));
        if (added) groups_.push_back({key, {}});
        groups_[static_cast<size_t>(it->second)].rows.push_back(r);
    }
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const Group& a, const Group& b) { return keyLess(a.key, b.key); });
    where_.assign(static_cast<size_t>(n), {-1, -1});
    for (size_t g = 0; g < groups_.size(); ++g)
        for (size_t p = 0; p < groups_[g].rows.size(); ++p)
            where_[static_cast<size_t>(groups_[g].rows[p])] = {static_cast<int>(g), static_cast<int>(p)};
}

bool GroupingProxy::isGroupRow(const QModelIndex& index) const {
    return grouped() && index.isValid() && index.internalId() == 0;
}

QModelIndex GroupingProxy::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= columnCount()) return {};
    if (!grouped()) {
        if (parent.isValid() || row >= rowCount()) return {};
        return createIndex(row, column, quintptr(0));
    }
    if (!parent.isValid()) return row < groupCount() ? createIndex(row, column, quintptr(0)) : QModelIndex();
    if (parent.internalId() != 0) return {};
    const int g = parent.row();
    if (g >= groupCount() || row >= static_cast<int>(groups_[static_cast<size_t>(g)].rows.size())) return {};
    return createIndex(row, column, quintptr(g + 1));
}

QModelIndex GroupingProxy::parent(const QModelIndex& child) const {
    if (!grouped() || !child.isValid() || child.internalId() == 0) return {};
    return createIndex(static_cast<int>(child.internalId() - 1), 0, quintptr(0));
}

int GroupingProxy::rowCount(const QModelIndex& parent) const {
    if (!model_) return 0;
    if (!grouped()) return parent.isValid() ? 0 : model_->rowCount();
    if (!parent.isValid()) return groupCount();
    if (parent.internalId() != 0 || parent.column() != 0) return 0;
    return static_cast<int>(groups_[static_cast<size_t>(parent.row())].rows.size());
}

int GroupingProxy::columnCount(const QModelIndex&) const { return model_ ? model_->columnCount() : 0; }

bool GroupingProxy::hasChildren(const QModelIndex& parent) const { return rowCount(parent) > 0; }

QModelIndex GroupingProxy::mapToSource(const QModelIndex& proxyIndex) const {
    if (!model_ || !proxyIndex.isValid()) return {};
    if (!grouped()) return model_->index(proxyIndex.row(), proxyIndex.column());
    if (proxyIndex.internalId() == 0) return {};
    const auto& g = groups_[static_cast<size_t>(proxyIndex.internalId() - 1)];
    return model_->index(g.rows[static_cast<size_t>(proxyIndex.row())], proxyIndex.column());
}

QModelIndex GroupingProxy::mapFromSource(const QModelIndex& sourceIndex) const {
    if (!model_ || !sourceIndex.isValid()) return {};
    if (!grouped()) return createIndex(sourceIndex.row(), sourceIndex.column(), quintptr(0));
    if (sourceIndex.row() >= static_cast<int>(where_.size())) return {};
    const auto [g, p] = where_[static_cast<size_t>(sourceIndex.row())];
    if (g < 0) return {};
    return createIndex(p, sourceIndex.column(), quintptr(g + 1));
}

const GroupingProxy::SummaryDef* GroupingProxy::summaryOf(int column) const {
    if (!model_) return nullptr;
    for (const SummaryDef& s : summaries_)
        if (model_->columnOfField(s.field) == column) return &s;
    return nullptr;
}

QVariant GroupingProxy::summarize(const SummaryDef& s, const std::vector<int>* rows) const {
    db::DataSet* ds = model_ ? model_->dataSet() : nullptr;
    if (!ds) return {};
    const int f = ds->fieldIndex(s.field);
    if (f < 0) return {};
    const int n = rows ? static_cast<int>(rows->size()) : ds->recordCount();
    if (s.kind == Summary::Count) return n;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const int r = rows ? (*rows)[static_cast<size_t>(i)] : i;
        if (!ds->isNullAt(r, f)) sum += ds->valueAt(r, f).toDouble();
    }
    return sum;
}

QString GroupingProxy::formatSummary(const SummaryDef& s, const QVariant& v) const {
    if (!v.isValid()) return {};
    if (s.kind == Summary::Count) return QString::number(v.toInt());
    QString format = s.format;
    if (format.isEmpty() && model_ && model_->dataSet())
        if (db::Field* f = model_->dataSet()->findField(s.field)) format = f->displayFormat;
    return db::formatNumber(v.toDouble(), format);
}

QVariant GroupingProxy::footerValue(int column) const {
    const SummaryDef* s = summaryOf(column);
    return s ? summarize(*s, nullptr) : QVariant();
}

QString GroupingProxy::footerText(int column) const {
    const SummaryDef* s = summaryOf(column);
    return s ? formatSummary(*s, summarize(*s, nullptr)) : QString();
}

QVariant GroupingProxy::groupValue(int group, int column) const {
    const SummaryDef* s = summaryOf(column);
    if (!s || group < 0 || group >= groupCount()) return {};
    return summarize(*s, &groups_[static_cast<size_t>(group)].rows);
}

QVariant GroupingProxy::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !model_) return {};
    if (!isGroupRow(index)) return model_->data(mapToSource(index), role);
    const Group& g = groups_[static_cast<size_t>(index.row())];
    db::DataSet* ds = model_->dataSet();
    if (role == Qt::DisplayRole) {
        if (index.column() == 0 && ds) {
            const db::Field& f = ds->field(groupFieldIndex_);
            return f.title() + QStringLiteral(": ") + db::formatValue(g.key, f.type(), f.displayFormat);
        }
        if (const SummaryDef* s = summaryOf(index.column())) return formatSummary(*s, summarize(*s, &g.rows));
        return {};
    }
    if (role == Qt::TextAlignmentRole && index.column() > 0)
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant GroupingProxy::headerData(int section, Qt::Orientation orientation, int role) const {
    if (!model_) return {};
    if (orientation == Qt::Horizontal) return model_->headerData(section, orientation, role);
    return role == Qt::DisplayRole ? QVariant(section + 1) : QVariant();
}

Qt::ItemFlags GroupingProxy::flags(const QModelIndex& index) const {
    if (isGroupRow(index)) return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return model_ ? model_->flags(mapToSource(index)) : Qt::NoItemFlags;
}

void GroupingProxy::onSourceDataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight) {
    if (!model_) return;
    if (grouped()) {
        db::DataSet* ds = model_->dataSet();
        // A changed group value moves the record to another group: regroup.
        bool moved = false;
        for (int r = topLeft.row(); r <= bottomRight.row() && !moved && ds; ++r) {
            if (r >= static_cast<int>(where_.size())) break;
            const int g = where_[static_cast<size_t>(r)].first;
            moved = g < 0 || !db::sameValue(ds->valueAt(r, groupFieldIndex_), groups_[static_cast<size_t>(g)].key);
        }
        if (moved) {
            beginResetModel();
            rebuild();
            endResetModel();
            emit footerChanged();
            return;
        }
    }
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const QModelIndex a = mapFromSource(model_->index(r, topLeft.column()));
        const QModelIndex b = mapFromSource(model_->index(r, bottomRight.column()));
        if (a.isValid() && b.isValid()) emit dataChanged(a, b);
        if (grouped() && a.isValid()) {
            const QModelIndex groupRow = a.parent();
            emit dataChanged(groupRow, groupRow.sibling(groupRow.row(), columnCount() - 1));
        }
    }
    emit footerChanged();
}

}  // namespace fw
