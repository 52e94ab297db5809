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

// Fits a grid on its next show, or at once when it is on screen. New contents are a reset
// or a new layout of the model, new columns or titles (the view has taken them in by
// then: it connected to its model first), or the first rows of a grid that was fitted
// empty, which may come one by one: those are fitted once they are all in. Rows added
// later keep the widths.
class Fitter : public QObject {
public:
    Fitter(QAbstractItemView* grid, ColumnLimits limits) : QObject(grid), grid_(grid), limits_(limits) {
        grid->installEventFilter(this);
        if (QAbstractItemModel* m = grid->model()) {
            connect(m, &QAbstractItemModel::modelReset, this, &Fitter::changed);
            connect(m, &QAbstractItemModel::layoutChanged, this, &Fitter::changed);
            connect(m, &QAbstractItemModel::columnsInserted, this, &Fitter::changed);
            connect(m, &QAbstractItemModel::headerDataChanged, this, &Fitter::changed);
            connect(m, &QAbstractItemModel::rowsInserted, this, &Fitter::rowsCame);
        }
        if (grid->isVisible()) changed();
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o == grid_ && e->type() == QEvent::Show && pending_) fit();
        return false;
    }

private:
    void changed() {
        pending_ = true;
        if (grid_->isVisible()) fit();
    }
    void rowsCame() {
        if (!fittedEmpty_) return;
        pending_ = true;
        if (!grid_->isVisible() || scheduled_) return;
        scheduled_ = true;
        QTimer::singleShot(0, this, [this] {
            scheduled_ = false;
            if (pending_ && grid_->isVisible()) fit();
        });
    }
    void fit() {
        pending_ = false;
        QAbstractItemModel* m = grid_->model();
        fittedEmpty_ = !m || m->rowCount(grid_->rootIndex()) == 0;
        fitColumns(grid_, limits_);
    }

    QAbstractItemView* grid_;
    ColumnLimits limits_;
    bool pending_ = true;
    bool scheduled_ = false;
    bool fittedEmpty_ = false;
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
