/*
 * Presents order rows with check boxes whose clicks become callbacks instead of edits. data, flags
 * and setData rest on the same row tests: motherRow leaves a row without boxes, and endedRow
 * freezes the command ones. The tick's state comes from ticked_, and the other boxes take theirs
 * from the list's values. An accepted click runs clicked_ and then announces the row as changed.
 * When ticks change by another route, ticksChanged has to be called, because the list doesn't know
 * about them.
 */
#include "ShiftGridModel.h"

#include <QBrush>
#include <QColor>

#include "framework/core/Guard.h"

namespace scheduling {

namespace {
// Names are in upper case because fieldName returns upper case and contains compares
// case-sensitively. The three SITUACAO_ fields are missing from kCommands, so flags adds no
// clicking for them.
const QStringList kFlags = {QStringLiteral("SELECIONADO"),      QStringLiteral("ATIVA_ENTRADA"),
                            QStringLiteral("ATIVA_SAIDA"),      QStringLiteral("TURNO1"),
                            QStringLiteral("TURNO2"),           QStringLiteral("TURNO3"),
                            QStringLiteral("TURNO4"),           QStringLiteral("SITUACAO_ENCERRADO"),
                            QStringLiteral("SITUACAO_INSUMOS"), QStringLiteral("SITUACAO_FECHAMENTO")};
const QStringList kCommands = {QStringLiteral("ATIVA_ENTRADA"), QStringLiteral("ATIVA_SAIDA"),
                               QStringLiteral("TURNO1"),        QStringLiteral("TURNO2"),
                               QStringLiteral("TURNO3"),        QStringLiteral("TURNO4")};
const QString kTick = QStringLiteral("SELECIONADO");
}  // namespace

ShiftGridModel::ShiftGridModel(fw::DataSource* source, QObject* parent) : fw::DataSetModel(source, parent) {
    setReadOnly(true);
}

const QStringList& ShiftGridModel::commandFields() { return kCommands; }

// An unmapped column or a missing data set gives an empty name, which matches no flag and no
// command.
QString ShiftGridModel::fieldName(int column) const {
    const int f = fieldOfColumn(column);
    return f >= 0 && dataSet() ? dataSet()->field(f).name().toUpper() : QString();
}

bool ShiftGridModel::isFlag(const QString& field) const { return kFlags.contains(field); }

bool ShiftGridModel::motherRow(int row) const {
    const db::DataSet* ds = dataSet();
    const int f = ds ? ds->fieldIndex(QStringLiteral("TABELA_MAE")) : -1;
    return f >= 0 && row >= 0 && row < ds->recordCount() && ds->valueAt(row, f).toInt() != 0;
}

// A null date and an empty text both count as not ended, and so does a row outside the list.
bool ShiftGridModel::endedRow(int row) const {
    const db::DataSet* ds = dataSet();
    const int f = ds ? ds->fieldIndex(QStringLiteral("DATA_ENCERRAMENTO")) : -1;
    return f >= 0 && row >= 0 && row < ds->recordCount() && !ds->isNullAt(row, f) &&
           !ds->valueAt(row, f).toString().isEmpty();
}

QVariant ShiftGridModel::data(const QModelIndex& index, int role) const {
    const QString field = fieldName(index.column());
    if (role == Qt::ForegroundRole && dataSet()) {
        // Mother rows orange, orders not released yet grey.
        if (motherRow(index.row())) return QBrush(QColor(255, 143, 32));
        const int released = dataSet()->fieldIndex(QStringLiteral("LIBERADO"));
        if (released >= 0 && dataSet()->valueAt(index.row(), released).toInt() == 0) return QBrush(Qt::gray);
    }
    if ((role == Qt::DisplayRole || role == Qt::CheckStateRole) && isFlag(field)) {
        // Blanks the text so that a raw 0 or 1 isn't drawn beside the box.
        if (role == Qt::DisplayRole) return {};
        if (field == kTick) {
            if (motherRow(index.row())) return {};
            return ticked_ && ticked_(index.row()) ? Qt::Checked : Qt::Unchecked;
        }
        if (motherRow(index.row())) return {};
        const QVariant v = fw::DataSetModel::data(index, Qt::EditRole);
        return v.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    }
    return fw::DataSetModel::data(index, role);
}

Qt::ItemFlags ShiftGridModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags fl = fw::DataSetModel::flags(index);
    const QString field = fieldName(index.column());
    if (!index.isValid() || motherRow(index.row())) return fl;
    // On an ended order TURNO1 can't be clicked while SELECIONADO still can, so the order can be
    // ticked all the same.
    if (field == kTick || (kCommands.contains(field) && !endedRow(index.row()))) fl |= Qt::ItemIsUserCheckable;
    return fl;
}

bool ShiftGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable) || !clicked_) return false;
    const QString field = fieldName(index.column());
    const bool on = value.toInt() == Qt::Checked;
    // The row is copied before the callback, which may reload the list and leave index outdated.
    const int row = index.row();
    // The screen re-reads what it wrote; the list itself is never edited from here.
    fw::guarded([&] { clicked_(row, field, on); });
    // The list may have been read again meanwhile (and be shorter).
    if (row < rowCount()) emit dataChanged(this->index(row, 0), this->index(row, columnCount() - 1));
    return true;
}

void ShiftGridModel::ticksChanged() {
    const int column = columnOfField(kTick);
    if (column < 0 || rowCount() == 0) return;
    // Announces just the check role of the tick column, so the views needn't refresh the rest.
    emit dataChanged(index(0, column), index(rowCount() - 1, column), {Qt::CheckStateRole});
}

}  // namespace scheduling
