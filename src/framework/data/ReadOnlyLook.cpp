#include "ReadOnlyLook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QBrush>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>
#include <optional>

namespace fw {
namespace {

// Set while the watcher's colours are on the field; holds the backgrounds it had before.
const char* const kSavedActive = "fw_readOnlyLook_active";
const char* const kSavedInactive = "fw_readOnlyLook_inactive";

// The field's read-only state, or nothing for a widget that is no text field of its own
// (the line edit inside a spin box or combo belongs to that control).
std::optional<bool> readOnlyState(const QWidget* w) {
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        const QWidget* p = w->parentWidget();
        if (qobject_cast<const QAbstractSpinBox*>(p) || qobject_cast<const QComboBox*>(p)) return std::nullopt;
        return e->isReadOnly();
    }
    if (auto* m = qobject_cast<const QPlainTextEdit*>(w)) return m->isReadOnly();
    if (auto* m = qobject_cast<const QTextEdit*>(w)) return m->isReadOnly();
    return std::nullopt;
}

bool wearsLook(const QWidget* w) { return w->property(kSavedActive).isValid(); }

void putOn(QWidget* w) {
    QPalette pal = w->palette();
    w->setProperty(kSavedActive, QVariant::fromValue(pal.brush(QPalette::Active, QPalette::Base)));
    w->setProperty(kSavedInactive, QVariant::fromValue(pal.brush(QPalette::Inactive, QPalette::Base)));
    const QColor colour = readOnlyBackground(w);
    pal.setColor(QPalette::Active, QPalette::Base, colour);
    pal.setColor(QPalette::Inactive, QPalette::Base, colour);
    w->setPalette(pal);
}

void takeOff(QWidget* w) {
    QPalette pal = w->palette();
    pal.setBrush(QPalette::Active, QPalette::Base, w->property(kSavedActive).value<QBrush>());
    pal.setBrush(QPalette::Inactive, QPalette::Base, w->property(kSavedInactive).value<QBrush>());
    w->setProperty(kSavedActive, QVariant());
    w->setProperty(kSavedInactive, QVariant());
    w->setPalette(pal);
}

class Watcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::ReadOnlyChange) {
            applyReadOnlyLook(w);
        } else if (e->type() == QEvent::Polish && !wearsLook(w) && !w->testAttribute(Qt::WA_SetPalette)) {
            // Made read-only before the watcher came: the look, unless the screen chose colours.
            applyReadOnlyLook(w);
        }
        return false;
    }
};

}  // namespace

QColor readOnlyBackground(const QWidget* field) {
    return QApplication::palette(field).color(QPalette::Active, QPalette::Window);
}

void applyReadOnlyLook(QWidget* field) {
    if (!field) return;
    const std::optional<bool> readOnly = readOnlyState(field);
    if (!readOnly || *readOnly == wearsLook(field)) return;
    if (*readOnly)
        putOn(field);
    else
        takeOff(field);
}

void installReadOnlyLook() {
    static QPointer<Watcher> watcher;
    auto* app = QCoreApplication::instance();
    if (!app || (watcher && watcher->parent() == app)) return;
    watcher = new Watcher(app);
    app->installEventFilter(watcher);
}

}  // namespace fw
