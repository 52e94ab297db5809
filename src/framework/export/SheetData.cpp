#include "SheetData.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <functional>

namespace fw::xls {

double dateSerial(const QDateTime& wallClock) {
    static const QDate epoch(1899, 12, 30);
    const qint64 days = epoch.daysTo(wallClock.date());
    return static_cast<double>(days) + wallClock.time().msecsSinceStartOfDay() / 86400000.0;
}

namespace {

QVariant cell(const QAbstractItemModel& m, const QModelIndex& i) {
    const QVariant edit = m.data(i, Qt::EditRole);
    switch (edit.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::QDate:
        case QMetaType::QDateTime:
            return edit;
        default:
            break;
    }
    const QVariant shown = m.data(i, Qt::DisplayRole);
    return shown.isNull() ? QVariant() : QVariant(shown.toString());
}

Sheet fromColumns(const QAbstractItemModel& m, const std::vector<int>& columns) {
    Sheet s;
    for (int c : columns) s.titles << m.headerData(c, Qt::Horizontal).toString();
    // Rows of a tree-shaped (grouped) model come out expanded, parent before children.
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < m.rowCount(parent); ++r) {
            std::vector<QVariant> row;
            for (int c : columns) row.push_back(cell(m, m.index(r, c, parent)));
            s.rows.push_back(std::move(row));
            const QModelIndex first = m.index(r, 0, parent);
            if (m.hasChildren(first)) walk(first);
        }
    };
    walk(QModelIndex());
    return s;
}

}  // namespace

Sheet sheetFromModel(const QAbstractItemModel& model) {
    std::vector<int> columns;
    for (int c = 0; c < model.columnCount(); ++c) columns.push_back(c);
    return fromColumns(model, columns);
}

Sheet sheetFromView(const QTableView& view) {
    if (!view.model()) return {};
    std::vector<int> columns;
    const QHeaderView* h = view.horizontalHeader();
    for (int v = 0; v < h->count(); ++v) {
        const int c = h->logicalIndex(v);
        if (!view.isColumnHidden(c)) columns.push_back(c);
    }
    return fromColumns(*view.model(), columns);
}

}  // namespace fw::xls
