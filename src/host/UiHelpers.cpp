#include "UiHelpers.h"

#include <QWidget>

#include "framework/data/EditableLock.h"

namespace host {
namespace {

QList<QWidget*> childWidgets(QWidget* w) {
    QList<QWidget*> out;
    for (QObject* o : w->children())
        if (o->isWidgetType()) out << static_cast<QWidget*>(o);
    return out;
}

}  // namespace

// One rule for every screen: text fields turn read-only (still selectable, drawn read-only),
// the other controls are enabled or disabled.
void SetControlsEditable(QWidget* container, bool editable) { fw::setControlsEditable(container, editable); }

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
