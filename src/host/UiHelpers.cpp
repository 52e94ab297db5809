#include "UiHelpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace host {
namespace {

QList<QWidget*> childWidgets(QWidget* w) {
    QList<QWidget*> out;
    for (QObject* o : w->children())
        if (o->isWidgetType()) out << static_cast<QWidget*>(o);
    return out;
}

}  // namespace

void SetControlsEditable(QWidget* container, bool editable) {
    if (!container) return;
    for (QWidget* child : childWidgets(container)) {
        // Grids keep their own inner widgets (viewport, headers): they are one control.
        const bool isGrid = qobject_cast<QAbstractItemView*>(child) != nullptr;
        if (!isGrid && !childWidgets(child).isEmpty()) SetControlsEditable(child, editable);

        if (auto* edit = qobject_cast<QLineEdit*>(child); edit && edit->metaObject() == &QLineEdit::staticMetaObject) {
            edit->setReadOnly(!editable);
        } else if (qobject_cast<QLineEdit*>(child) || qobject_cast<QTextEdit*>(child) ||
                   qobject_cast<QPlainTextEdit*>(child) || qobject_cast<QAbstractButton*>(child) ||
                   qobject_cast<QAbstractSpinBox*>(child) || qobject_cast<QComboBox*>(child) || isGrid ||
                   child->property("radioGroup").toBool()) {
            // Line edits inside combo and spin boxes belong to their owner.
            if (qobject_cast<QLineEdit*>(child) &&
                (qobject_cast<QComboBox*>(container) || qobject_cast<QAbstractSpinBox*>(container)))
                continue;
            child->setEnabled(editable);
        }
    }
}

void ArrangeToolbarButtons(QWidget* toolbar) {
    if (!toolbar) return;
    const QList<QWidget*> controls = childWidgets(toolbar);
    const int n = static_cast<int>(controls.size());
    int x = 0;
    for (int tag = 0; tag < n; ++tag) {
        for (QWidget* c : controls) {
            bool ok = false;
            if (c->property("Tag").toInt(&ok) != tag || !ok) continue;
            if (!c->isHidden()) {
                c->move(x, c->y());
                x += c->width();
            }
            break;  // the first control with this tag decides
        }
    }
}

}  // namespace host
