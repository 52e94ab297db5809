#pragma once
// Binds one control to one field of a DataSource's current record.
//
// The control shows the field (display format, Brazilian separators) and follows the
// record as the dataset moves. When the user starts changing it, the dataset enters edit
// state (DataSource::autoEdit); a refusal puts the field's value back into the control.
// What the user typed reaches the field when the control loses the focus, when the dataset
// posts, or through completeFocusedEdit(); choices (check boxes, radio groups, combos) are
// written at once.
//
// Exit validation: `onExit` runs after the value was written, when the control loses the
// focus (not for pop-ups or window switches). A save calls completeFocusedEdit(window)
// first, so the focused control's value reaches the record and its validation runs exactly
// once before anything is posted; an exception there (db::Abort after a message) stops the
// save. Once the control or the window it was focused in is being destroyed, the binder
// neither validates nor touches the control: the window's own parts may be gone already.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "DataSource.h"

namespace fw {

class FieldBinder : public QObject {
    Q_OBJECT
public:
    using ExitHandler = std::function<void(QWidget* sender)>;

    // Owned by the control.
    FieldBinder(QWidget* control, DataSource* source, const QString& fieldName);

    QWidget* control() const { return control_; }
    DataSource* source() const { return src_; }
    const QString& fieldName() const { return fieldName_; }
    // The bound field in the dataset's current opening, or nullptr.
    db::Field* field() const;

    void setOnExit(ExitHandler h) { onExit_ = std::move(h); }
    // True while the control holds text the field has not received yet.
    bool isDirty() const { return dirty_; }
    // Writes pending text into the field (nothing when the control holds none).
    void commit();
    // commit() and then the exit handler, once; exceptions propagate.
    void completeEdit();
    // Shows the field's current value.
    void refresh();

    // The binder of a control (or of the nearest bound ancestor), or nullptr.
    static FieldBinder* binderOf(QWidget* w);
    // Completes the edit of the window's focused control (see above). Exceptions propagate.
    static void completeFocusedEdit(QWidget* window);

protected:
    // Puts the field's value into the control (called with updating() true).
    virtual void show(const db::Field* field) = 0;
    // Writes the control's value into the field (only while dirty).
    virtual void write(db::Field& field) = 0;
    // Subclasses call this when the user changed the control; false when the dataset refused
    // to enter edit state (the control has been refreshed then).
    bool userChanged();
    // For choices: userChanged() and write at once.
    void userChose();
    bool updating() const { return updating_; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Visible current-record text of the field ("" without a record).
    static QString displayTextOf(const db::Field* f);

private:
    void onFieldChanged(int row, int field);
    bool goingAway() const;

    QPointer<QWidget> control_;
    const QMetaObject* controlClass_;
    QPointer<QWidget> focusWindow_;
    const QMetaObject* focusWindowClass_ = nullptr;
    QPointer<DataSource> src_;
    QString fieldName_;
    ExitHandler onExit_;
    bool dirty_ = false;
    bool updating_ = false;
    bool enteringEdit_ = false;
};

}  // namespace fw
