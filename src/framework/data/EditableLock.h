#pragma once
// Editable state of a container's controls.
//
// setControlsEditable(container, flag) walks the children (depth first, in child order):
// line edits and memos become read-only (still selectable, so text can be copied, and
// drawn as read-only, see ReadOnlyLook.h); buttons, check and radio boxes, date and spin
// edits, combos and grids are enabled or disabled; every other control keeps its state.
//
// EditableLock remembers the state of each control it touches and gives it back on
// restore() (or destruction), so locking a window for a user without the right to change
// and later unlocking it returns every control to exactly how it was.

#include <QPointer>
#include <QStringList>
#include <QWidget>
#include <vector>

class QAction;

namespace fw {

void setControlsEditable(QWidget* container, bool editable);

class EditableLock {
public:
    EditableLock() = default;
    ~EditableLock() { restore(); }
    EditableLock(const EditableLock&) = delete;
    EditableLock& operator=(const EditableLock&) = delete;

    // Locks the container's controls (as setControlsEditable(false)) and its actions
    // (menu items), except those whose objectName is in `except` ("B_Sair", "Sair1").
    void lock(QWidget* container, const QStringList& except = {});
    // Gives every touched control and action its previous state back.
    void restore();
    bool isLocked() const { return !saved_.empty() || !actions_.empty(); }

private:
    struct Saved {
        QPointer<QWidget> widget;
        bool enabled;
        bool readOnly;
        bool isReadOnlyKind;
    };
    struct SavedAction {
        QPointer<QAction> action;
        bool enabled;
    };
    void visit(QWidget* w, const QStringList& except);
    std::vector<Saved> saved_;
    std::vector<SavedAction> actions_;
};

}  // namespace fw
