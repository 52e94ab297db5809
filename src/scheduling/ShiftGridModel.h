#pragma once
// The industrialised orders' grid over the order list: flags read as tick boxes, the tick of
// an order is screen state the screen keeps (never a value of the list), and a click on a tick
// box is a command handed to the screen, which writes what it must and re-reads the list. So
// nothing the grid shows is ever posted through the list's update statement.
//
// Mother rows (they carry the mother's number where orders carry theirs) can never be ticked
// nor clicked; an ended order's activation and shift boxes are frozen.

#include <QStringList>
#include <functional>

#include "framework/data/DataSetModel.h"

namespace scheduling {

class ShiftGridModel : public fw::DataSetModel {
    Q_OBJECT
public:
    // Whether the order of a row is ticked.
    using Ticked = std::function<bool(int row)>;
    // A box clicked: the row, the field (upper case) and the value asked for.
    using Clicked = std::function<void(int row, const QString& field, bool on)>;

    ShiftGridModel(fw::DataSource* source, QObject* parent);

    void setTicked(Ticked t) { ticked_ = std::move(t); }
    void setClicked(Clicked c) { clicked_ = std::move(c); }
    // Whether the row is a mother row, and whether it is an ended order.
    bool motherRow(int row) const;
    bool endedRow(int row) const;
    // The boxes the planner may click (besides the tick).
    static const QStringList& commandFields();

    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    // Tells the views that the ticks changed (they are not values of the list).
    void ticksChanged();

private:
    QString fieldName(int column) const;
    bool isFlag(const QString& field) const;

    Ticked ticked_;
    Clicked clicked_;
};

}  // namespace scheduling
