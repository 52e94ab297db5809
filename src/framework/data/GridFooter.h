#pragma once
// The footer strip of a grid: under each column, the total its GroupingProxy keeps for it
// (footerText), aligned with the column as the user resizes, moves or hides columns and
// scrolls sideways. Put it in the layout right below the grid, the same width.

#include <QPointer>
#include <QWidget>

class QAbstractItemView;
class QHeaderView;

namespace fw {

class GroupingProxy;

class GridFooter : public QWidget {
    Q_OBJECT
public:
    // The grid shows `proxy` (or a model over it with the same columns).
    GridFooter(QAbstractItemView* grid, GroupingProxy* proxy, QWidget* parent = nullptr);

    // The text under a column and where it is drawn (the footer's coordinates; empty when
    // the column is hidden or scrolled out of sight).
    QString textOf(int column) const;
    QRect cellRect(int column) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QHeaderView* header() const;

    QPointer<QAbstractItemView> grid_;
    QPointer<GroupingProxy> proxy_;
};

}  // namespace fw
