/*
 * Makes Enter move the focus, or the current cell of a grid, in one window. The filter sits on the
 * application and lets an event through unless it is a plain Enter for the focused widget of the
 * active window; handleEnter() then decides what the key does. Its result is the filter's, so true
 * means that the control never sees the key.
 */
#include "EnterNavigation.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace fw {

namespace {
const char* const kOwnEnter = "fw_ownEnter";
}

// The mark is a property of the widget itself, so it holds for each EnterNavigation and is not
// inherited by children.
void EnterNavigation::leaveEnterTo(QWidget* control) { control->setProperty(kOwnEnter, true); }

EnterNavigation::EnterNavigation(QWidget* window, bool leaveMemos)
    : QObject(window), window_(window), leaveMemos_(leaveMemos) {
    qApp->installEventFilter(this);
}

bool EnterNavigation::handleEnter(QWidget* focused) {
    if (!focused || !window_) return false;
    if (focused->property(kOwnEnter).toBool()) return false;
    // Walks up from the focus, because an open cell editor is a child of the grid it belongs to.
    for (QWidget* w = focused; w && w != window_; w = w->parentWidget()) {
        if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            QAbstractItemModel* m = view->model();
            if (!m || m->columnCount() == 0) return true;
            QModelIndex cur = view->currentIndex();
            const int row = cur.isValid() ? cur.row() : 0;
            int col = cur.isValid() ? cur.column() + 1 : 0;
            // Hidden columns are skipped, as the user cannot see them.
            for (int tries = 0; tries < m->columnCount(); ++tries, ++col) {
                // Wraps within the same row: with 4 columns, column 3 is followed by 0.
                if (col >= m->columnCount()) col = 0;
                if (auto* tv = qobject_cast<QTableView*>(view); !tv || !tv->isColumnHidden(col)) break;
            }
            if (row < m->rowCount()) view->setCurrentIndex(m->index(row, col));
            return true;
        }
        if (leaveMemos_ && (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w))) return false;
    }
    // The next control in tab order that can take the focus.
    for (QWidget* next = focused->nextInFocusChain(); next && next != focused; next = next->nextInFocusChain()) {
        if (next->window() == window_ && (next->focusPolicy() & Qt::TabFocus) && next->isEnabled() &&
            next->isVisible() && !next->focusProxy()) {
            next->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    return true;
}

bool EnterNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_ || !window_->isActiveWindow()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) ||
        (key->modifiers() & ~(Qt::KeypadModifier)) != Qt::NoModifier)
        return false;
    auto* w = qobject_cast<QWidget*>(watched);
    // An ignored key is passed on to the parents and comes through here again; the focus test
    // keeps them from handling it.
    if (!w || w->window() != window_ || w != QApplication::focusWidget()) return false;
    return handleEnter(w);
}

}  // namespace fw
