#include "GridFit.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTimer>
#include <QTreeView>
#include <algorithm>

namespace fw {
namespace {

QHeaderView* headerOf(QAbstractItemView* grid) {
    if (auto* t = qobject_cast<QTableView*>(grid)) return t->horizontalHeader();
    if (auto* t = qobject_cast<QTreeView*>(grid)) return t->header();
    return nullptr;
}

// Fits a grid on its next show, or soon when it is on screen (after the view laid out the
// new rows).
class Fitter : public QObject {
public:
    Fitter(QAbstractItemView* grid, ColumnLimits limits) : QObject(grid), grid_(grid), limits_(limits) {
        grid->installEventFilter(this);
        if (QAbstractItemModel* m = grid->model()) connect(m, &QAbstractItemModel::modelReset, this, &Fitter::reset);
        if (grid->isVisible()) reset();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == grid_ && e->type() == QEvent::Show && pending_) {
            pending_ = false;
            fitColumns(grid_, limits_);
        }
        return false;
    }

private:
    void reset() {
        pending_ = true;
        if (!grid_->isVisible()) return;
        QTimer::singleShot(0, this, [this] {
            if (!pending_ || !grid_->isVisible()) return;
            pending_ = false;
            fitColumns(grid_, limits_);
        });
    }

    QAbstractItemView* grid_;
    ColumnLimits limits_;
    bool pending_ = true;
};

}  // namespace

void fitColumns(QAbstractItemView* grid, ColumnLimits limits) {
    QHeaderView* header = grid ? headerOf(grid) : nullptr;
    if (!header || !grid->model()) return;
    header->setResizeContentsPrecision(0);  // the rows in view
    const int columns = grid->model()->columnCount(grid->rootIndex());
    for (int c = 0; c < columns; ++c) {
        if (header->isSectionHidden(c)) continue;
        if (auto* t = qobject_cast<QTableView*>(grid))
            t->resizeColumnToContents(c);
        else if (auto* t = qobject_cast<QTreeView*>(grid))
            t->resizeColumnToContents(c);
        header->resizeSection(
            c, std::clamp(header->sectionSize(c), limits.minWidth, std::max(limits.minWidth, limits.maxWidth)));
    }
}

void fitColumnsWhenShown(QAbstractItemView* grid, ColumnLimits limits) {
    if (grid) new Fitter(grid, limits);
}

}  // namespace fw
