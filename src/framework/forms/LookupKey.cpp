/*
 * Attaches an F3 key handler to a field; the button overload wraps a click in a function and goes
 * through the first one, so both take the key in the same way.
 */
#include "LookupKey.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "framework/core/Guard.h"

namespace fw {
namespace {

// Lives as a child of the field, so it goes with it.
class F3Filter : public QObject {
public:
    F3Filter(QWidget* field, std::function<void()> lookup) : QObject(field), lookup_(std::move(lookup)) {
        field->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3 &&
            watched == parent()) {
            guarded(lookup_);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> lookup_;
};

}  // namespace

// With two calls for one field the later wins, since the filter installed last sees the key first
// and consumes it.
void lookupOnF3(QWidget* field, std::function<void()> lookup) {
    if (field) new F3Filter(field, std::move(lookup));
}

void lookupOnF3(QWidget* field, QAbstractButton* button) {
    // The QPointer goes null when the button is deleted, so the lambda may outlive it.
    lookupOnF3(field, [b = QPointer<QAbstractButton>(button)] {
        if (b) b->click();
    });
}

}  // namespace fw
