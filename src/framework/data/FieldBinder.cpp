/*
 * Carries a value both ways between a control and a dataset field, with dirty_ marking input the
 * field has not received. User input goes through userChanged(), which gets the dataset into edit
 * state before setting the flag, and commit() later hands it to the subclass's write(). Dataset
 * signals go the other way, through refresh() to show(). updating_ is set during both transfers so
 * that neither is mistaken for a new change.
 */
#include "FieldBinder.h"

#include <QApplication>
#include <QFocusEvent>

#include "DataGuard.h"

namespace fw {
namespace {
const char* const kBinderProperty = "fw_field_binder";
}

// Does not call refresh(): show() is still pure virtual here, so the subclass constructors have to
// do it.
FieldBinder::FieldBinder(QWidget* control, DataSource* source, const QString& fieldName)
    : QObject(control), control_(control), controlClass_(control->metaObject()), src_(source), fieldName_(fieldName) {
    control->setProperty(kBinderProperty, QVariant::fromValue(static_cast<QObject*>(this)));
    control->installEventFilter(this);
    connect(source, &DataSource::reset, this, [this] {
        dirty_ = false;
        refresh();
    });
    connect(source, &DataSource::currentChanged, this, [this] {
        dirty_ = false;
        refresh();
    });
    connect(source, &DataSource::stateChanged, this, [this] {
        db::DataSet* ds = src_ ? src_->dataSet() : nullptr;
        // ensureEditing() can raise this signal while dirty_ is still false; refreshing then would
        // overwrite the character just typed.
        if (enteringEdit_) return;
        if (!ds || !ds->isEditing()) dirty_ = false;
        if (!dirty_) refresh();
    });
    connect(source, &DataSource::rowChanged, this, [this](int row) {
        db::DataSet* ds = src_ ? src_->dataSet() : nullptr;
        if (ds && row == ds->recNo() && !dirty_) refresh();
    });
    connect(source, &DataSource::fieldChanged, this, &FieldBinder::onFieldChanged);
    // Posting writes pending text but does not run the exit handler.
    connect(source, &DataSource::updateRecord, this, [this] { runGuarded([this] { commit(); }); });
}

db::Field* FieldBinder::field() const {
    db::DataSet* ds = src_ ? src_->dataSet() : nullptr;
    return ds ? ds->findField(fieldName_) : nullptr;
}

QString FieldBinder::displayTextOf(const db::Field* f) {
    if (!f) return {};
    const db::DataSet& ds = f->dataSet();
    // A negative recNo() still counts as a record while the dataset is editing.
    if (!ds.isActive() || (ds.recNo() < 0 && !ds.isEditing())) return {};
    return f->displayText();
}

// C++ destroys an object from its most derived class down and metaObject() answers for the
// part still alive: a widget whose destructor has begun no longer reports its own class.
// QWidget's destructor, which takes the focus away and deletes the children, runs last.
bool FieldBinder::goingAway() const {
    if (!control_ || control_->metaObject() != controlClass_) return true;
    return focusWindow_ && focusWindow_->metaObject() != focusWindowClass_;
}

void FieldBinder::refresh() {
    if (goingAway()) return;
    updating_ = true;
    try {
        show(field());
    } catch (...) {
        // Left set, the flag would make userChanged() ignore all later input.
        updating_ = false;
        throw;
    }
    updating_ = false;
}

void FieldBinder::onFieldChanged(int, int fieldIndex) {
    db::Field* f = field();
    // write() changes the field too; updating_ keeps that echo from refreshing the control in the
    // middle of commit().
    if (!f || f->index() != fieldIndex || updating_) return;
    dirty_ = false;
    refresh();
}

bool FieldBinder::userChanged() {
    if (updating_ || !src_) return false;
    if (dirty_) return true;
    bool editing = false;
    enteringEdit_ = true;
    const bool ok = runGuarded([&] { editing = src_->ensureEditing(); });
    enteringEdit_ = false;
    db::Field* f = field();
    if (!ok || !editing || !f || f->readOnly) {
        refresh();
        return false;
    }
    dirty_ = true;
    return true;
}

void FieldBinder::userChose() {
    if (!userChanged()) return;
    runGuarded([this] { commit(); });
    if (dirty_) {  // refused by the field's own rules: show what the record holds
        dirty_ = false;
        refresh();
    }
}

void FieldBinder::commit() {
    if (!dirty_) return;
    db::Field* f = field();
    if (!f || !f->dataSet().isEditing() || goingAway()) {
        dirty_ = false;
        return;
    }
    updating_ = true;
    try {
        // If this throws, dirty_ stays true: the text is still pending, and userChose() recognises
        // a refusal by it.
        write(*f);
    } catch (...) {
        updating_ = false;
        throw;
    }
    updating_ = false;
    dirty_ = false;
}

void FieldBinder::completeEdit() {
    if (goingAway()) return;
    commit();
    // Runs even when nothing was pending, and after the write so that the handler finds the new
    // value in the field; a commit() that throws skips it.
    if (onExit_) onExit_(control_);
}

FieldBinder* FieldBinder::binderOf(QWidget* w) {
    // Climbs, because the focus may sit in an inner widget such as a combo's line edit.
    for (; w; w = w->parentWidget())
        if (auto* b = qobject_cast<FieldBinder*>(w->property(kBinderProperty).value<QObject*>())) return b;
    return nullptr;
}

void FieldBinder::completeFocusedEdit(QWidget* window) {
    QWidget* focused = window ? window->focusWidget() : QApplication::focusWidget();
    if (!focused) return;
    if (FieldBinder* b = binderOf(focused)) b->completeEdit();
}

bool FieldBinder::eventFilter(QObject* watched, QEvent* event) {
    if (watched == control_ && event->type() == QEvent::FocusIn && !goingAway()) {
        // Remembered while the window is whole; goingAway() later compares against this class.
        focusWindow_ = control_->window();
        focusWindowClass_ = focusWindow_->metaObject();
    } else if (watched == control_ && event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            runGuarded([this] { completeEdit(); });
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace fw
