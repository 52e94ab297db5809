/*
 * Walks a widget tree and sorts each widget into one of three kinds, which decides whether it is
 * made read-only, disabled or merely descended into. The plain setter uses that walk to force one
 * state and remembers nothing. The lock makes the same walk but first records the state of what it
 * is about to change, widgets and actions in separate lists, and restoring plays both lists
 * backwards.
 */
#include "EditableLock.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace fw {
namespace {

enum class Kind { Other, ReadOnly, Enable };

Kind kindOf(QWidget* w) {
    // A group of radio buttons bound as one value is switched as one control.
    if (w->property("radioGroup").toBool()) return Kind::Enable;
    if (qobject_cast<QLineEdit*>(w)) {
        // The line edit inside a spin box or combo belongs to that control.
        QWidget* p = w->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(p) || qobject_cast<QComboBox*>(p)) return Kind::Other;
        return Kind::ReadOnly;
    }
    if (qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w)) return Kind::ReadOnly;
    if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QComboBox*>(w) ||
        qobject_cast<QAbstractItemView*>(w))
        return Kind::Enable;
    return Kind::Other;
}

// Needs a widget of Kind::ReadOnly: whatever is neither a line edit nor a plain text edit is cast
// to QTextEdit unchecked.
bool isReadOnly(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->isReadOnly();
    if (auto* m = qobject_cast<QPlainTextEdit*>(w)) return m->isReadOnly();
    return static_cast<QTextEdit*>(w)->isReadOnly();
}

void setReadOnly(QWidget* w, bool on) {
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(on);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        m->setReadOnly(on);
    else
        static_cast<QTextEdit*>(w)->setReadOnly(on);
}

bool isContainer(QWidget* w) {
    // Composite controls are handled as one; their inner widgets are not walked.
    return kindOf(w) == Kind::Other;
}

void apply(QWidget* container, bool editable) {
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // Child windows, such as dialogs parented to the container, keep their state, and so does
        // everything in them.
        if (!w || w->isWindow()) continue;
        if (isContainer(w)) apply(w, editable);
        switch (kindOf(w)) {
            case Kind::ReadOnly:
                setReadOnly(w, !editable);
                break;
            case Kind::Enable:
                w->setEnabled(editable);
                break;
            case Kind::Other:
                break;
        }
    }
}

}  // namespace

void setControlsEditable(QWidget* container, bool editable) {
    if (container) apply(container, editable);
}

void EditableLock::visit(QWidget* container, const QStringList& except) {
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        if (isContainer(w)) visit(w, except);
        // Tested after the descent, so excepting the name of a panel does not spare the controls
        // inside it.
        if (except.contains(w->objectName())) continue;
        switch (kindOf(w)) {
            case Kind::ReadOnly:
                saved_.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled), isReadOnly(w), true});
                setReadOnly(w, true);
                break;
            case Kind::Enable:
                // The control's own flag, not isEnabled(): a disabled parent must not be copied into it.
                saved_.push_back({w, !w->testAttribute(Qt::WA_ForceDisabled), false, false});
                w->setEnabled(false);
                break;
            case Kind::Other:
                break;
        }
    }
}

void EditableLock::lock(QWidget* container, const QStringList& except) {
    if (!container) return;
    visit(container, except);
    // findChildren() searches all levels, so actions owned by nested widgets are disabled too.
    for (QAction* a : container->findChildren<QAction*>()) {
        if (except.contains(a->objectName())) continue;
        actions_.push_back({a, a->isEnabled()});
        a->setEnabled(false);
    }
}

void EditableLock::restore() {
    // Newest first, so that after two lock() calls the oldest state is applied last: a button
    // saved as enabled and then as disabled gets false, then true.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
        if (!it->widget) continue;
        if (it->isReadOnlyKind)
            setReadOnly(it->widget, it->readOnly);
        else
            it->widget->setEnabled(it->enabled);
    }
    for (auto it = actions_.rbegin(); it != actions_.rend(); ++it)
        if (it->action) it->action->setEnabled(it->enabled);
    // Emptied so that a second restore(), or the destructor after one, changes nothing.
    saved_.clear();
    actions_.clear();
}

}  // namespace fw
