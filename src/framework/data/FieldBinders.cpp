/*
 * Implements the show and write halves for several kinds of control on top of FieldBinder.
 * Controls edited by typing call userChanged() and leave the write to a later commit(), while
 * clicks and list choices call userChose() and are written at once. Where a Qt signal also fires
 * for changes made by the program, a test of updating() or a signal blocker filters those out. The
 * constructors finish by filling the control, since the base constructor cannot reach the
 * overridden show().
 */
#include "FieldBinders.h"

#include <QKeyEvent>

#include "DataGuard.h"
#include "db/Values.h"

namespace fw {

// --- line edit ---------------------------------------------------------------------------

LineEditBinder::LineEditBinder(QLineEdit* edit, DataSource* source, const QString& fieldName, LineEditOptions options)
    : FieldBinder(edit, source, fieldName), edit_(edit), options_(std::move(options)) {
    if (!options_.inputMask.isEmpty()) edit_->setInputMask(options_.inputMask);
    connect(edit_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!userChanged()) return;
        if (options_.upperCase && text != text.toUpper()) {
            const int pos = edit_->cursorPosition();
            // setText() moves the cursor to the end, so its position is put back. It does not emit
            // textEdited, so this handler is not entered again.
            edit_->setText(text.toUpper());
            edit_->setCursorPosition(pos);
        }
    });
    refresh();
}

void LineEditBinder::show(const db::Field* field) {
    if (field && field->size() > 0 && options_.inputMask.isEmpty()) edit_->setMaxLength(field->size());
    edit_->setText(textOf(field));
}

void LineEditBinder::write(db::Field& field) {
    QString text = edit_->text();
    if (options_.upperCase) text = text.toUpper();
    field.setAsString(text);
}

NumericEditBinder::NumericEditBinder(QLineEdit* edit, DataSource* source, const QString& fieldName, QString format)
    : LineEditBinder(edit, source, fieldName), format_(std::move(format)) {
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The base constructor's refresh() ran while textOf() was still LineEditBinder's and format_
    // was not set, so the text is built again here.
    refresh();
}

QString NumericEditBinder::textOf(const db::Field* field) const {
    if (!field || displayTextOf(field).isEmpty()) return {};
    return db::formatNumber(field->asFloat(), format_);
}

// --- label and memo --------------------------------------------------------------------

LabelBinder::LabelBinder(QLabel* label, DataSource* source, const QString& fieldName)
    : FieldBinder(label, source, fieldName) {
    refresh();
}

// Display only: nothing in this binder calls userChanged(), so dirty_ stays false and commit()
// does not get as far as write().
void LabelBinder::show(const db::Field* field) { static_cast<QLabel*>(control())->setText(displayTextOf(field)); }

MemoBinder::MemoBinder(QPlainTextEdit* memo, DataSource* source, const QString& fieldName)
    : FieldBinder(memo, source, fieldName), memo_(memo) {
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (!updating()) userChanged();
    });
    refresh();
}

void MemoBinder::show(const db::Field* field) {
    // The display text only decides whether there is anything to show; it is empty for a null
    // field, which keeps asString() from being reached.
    const QString text = displayTextOf(field).isEmpty() ? QString() : field->asString();
    // setPlainText() resets the cursor and the undo history, so equal text is left alone.
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
}

void MemoBinder::write(db::Field& field) { field.setValue(memo_->toPlainText()); }

// --- check box and radio group ----------------------------------------------------------

CheckBoxBinder::CheckBoxBinder(QCheckBox* box, DataSource* source, const QString& fieldName, QString checked,
                               QString unchecked)
    : FieldBinder(box, source, fieldName), box_(box), checked_(std::move(checked)), unchecked_(std::move(unchecked)) {
    connect(box_, &QCheckBox::clicked, this, [this] { userChose(); });
    refresh();
}

void CheckBoxBinder::show(const db::Field* field) {
    // A value other than checked_ shows as unchecked: with "1" and "0", a field holding "2" does
    // too.
    box_->setChecked(!displayTextOf(field).isEmpty() && field->asString() == checked_);
}

void CheckBoxBinder::write(db::Field& field) { field.setAsString(box_->isChecked() ? checked_ : unchecked_); }

RadioGroupBinder::RadioGroupBinder(const QList<QAbstractButton*>& buttons, const QStringList& values,
                                   DataSource* source, const QString& fieldName)
    : FieldBinder(buttons.value(0), source, fieldName), values_(values) {
    for (int i = 0; i < buttons.size(); ++i) {
        buttons_ << buttons[i];
        buttons[i]->setCheckable(true);
        connect(buttons[i], &QAbstractButton::clicked, this, [this, i] {
            // Set before userChose(), because write() takes the value from chosen_ and not from
            // the buttons.
            chosen_ = i;
            userChose();
        });
    }
    refresh();
}

void RadioGroupBinder::show(const db::Field* field) {
    const QString value = displayTextOf(field).isEmpty() ? QString() : field->asString();
    for (int i = 0; i < buttons_.size(); ++i) {
        if (!buttons_[i]) continue;
        // A button without a value of its own is not checked from the record, and clicking it
        // writes nothing.
        const bool on = i < values_.size() && values_[i] == value;
        if (!on && buttons_[i]->isChecked()) {
            // Exclusive groups refuse to uncheck their last button; nothing checked is a valid state here.
            const bool exclusive = buttons_[i]->autoExclusive();
            buttons_[i]->setAutoExclusive(false);
            buttons_[i]->setChecked(false);
            buttons_[i]->setAutoExclusive(exclusive);
        } else if (on) {
            buttons_[i]->setChecked(true);
        }
    }
}

void RadioGroupBinder::write(db::Field& field) {
    if (chosen_ >= 0 && chosen_ < values_.size()) field.setAsString(values_[chosen_]);
}

// --- combos -------------------------------------------------------------------------------

ComboBinder::ComboBinder(QComboBox* combo, DataSource* source, const QString& fieldName, QStringList values)
    : FieldBinder(combo, source, fieldName), combo_(combo), values_(std::move(values)) {
    connect(combo_, &QComboBox::activated, this, [this] { userChose(); });
    // Looked at once, so the combo must be made editable before it is bound. Typed text then waits
    // for commit().
    if (combo_->isEditable())
        connect(combo_, &QComboBox::editTextChanged, this, [this] {
            if (!updating()) userChanged();
        });
    refresh();
}

void ComboBinder::show(const db::Field* field) {
    const QString value = displayTextOf(field).isEmpty() ? QString() : field->asString();
    // values_[i] belongs to item i, so both lists must be in the same order: with values A and B,
    // a field holding B selects index 1.
    const int i = values_.isEmpty() ? combo_->findText(value) : static_cast<int>(values_.indexOf(value));
    combo_->setCurrentIndex(i);
    if (i < 0 && combo_->isEditable()) combo_->setEditText(value);
}

void ComboBinder::write(db::Field& field) {
    const int i = combo_->currentIndex();
    // Typed text wins over the selected item once the two differ: with item "Azul" current and
    // "Azul claro" typed, the field gets "Azul claro".
    if (combo_->isEditable() && (i < 0 || combo_->currentText() != combo_->itemText(i))) {
        field.setAsString(combo_->currentText());
        return;
    }
    if (i < 0) {
        field.clear();
        return;
    }
    field.setAsString(values_.isEmpty() ? combo_->itemText(i) : values_.value(i));
}

LookupComboBinder::LookupComboBinder(QComboBox* combo, DataSource* source, const QString& fieldName, db::DataSet* list,
                                     QString keyField, QString listField)
    : FieldBinder(combo, source, fieldName),
      combo_(combo),
      list_(new DataSource(list, this)),
      keyField_(std::move(keyField)),
      listField_(std::move(listField)) {
    connect(list_, &DataSource::reset, this, &LookupComboBinder::reload);
    connect(combo_, &QComboBox::activated, this, [this] { userChose(); });
    reload();
}

void LookupComboBinder::reload() {
    db::DataSet* ds = list_->dataSet();
    // During a refresh already under way no second one is started, as it would clear updating_ too
    // early.
    const bool was = updating();
    // Clearing and filling move the current index; with signals blocked this is not reported as a
    // change.
    QSignalBlocker block(combo_);
    combo_->clear();
    if (ds && ds->isActive()) {
        const int k = ds->fieldIndex(keyField_), l = ds->fieldIndex(listField_);
        for (int r = 0; k >= 0 && l >= 0 && r < ds->recordCount(); ++r)
            combo_->addItem(ds->displayTextAt(r, l), ds->valueAt(r, k));
    }
    if (!was) refresh();
}

void LookupComboBinder::show(const db::Field* field) {
    const QVariant key = displayTextOf(field).isEmpty() && (!field || field->isNull()) ? QVariant() : field->value();
    int found = -1;
    // A null key skips the search and selects nothing; among equal keys the first item wins. With
    // keys 10 and 20, a field holding 20 gives index 1.
    for (int i = 0; i < combo_->count() && found < 0 && !db::isNullValue(key); ++i)
        if (db::sameValue(combo_->itemData(i), key)) found = i;
    combo_->setCurrentIndex(found);
}

void LookupComboBinder::write(db::Field& field) {
    const int i = combo_->currentIndex();
    field.setValue(i < 0 ? QVariant() : combo_->itemData(i));
}

// --- date -------------------------------------------------------------------------------

DateEditBinder::DateEditBinder(QDateEdit* edit, DataSource* source, const QString& fieldName, bool allowEmpty)
    : FieldBinder(edit, source, fieldName), edit_(edit), allowEmpty_(allowEmpty) {
    edit_->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    if (allowEmpty_) {
        edit_->setMinimumDate(QDate(1900, 1, 1));
        // A space, since Qt shows no special text when the string is empty.
        edit_->setSpecialValueText(QStringLiteral(" "));
    }
    connect(edit_, &QDateEdit::dateChanged, this, [this] {
        if (!updating()) userChanged();
    });
    refresh();
}

void DateEditBinder::show(const db::Field* field) {
    const QDate d = displayTextOf(field).isEmpty() ? QDate() : field->asDate();
    edit_->setDate(d.isValid() ? d : edit_->minimumDate());
}

void DateEditBinder::write(db::Field& field) {
    const QDate d = edit_->date();
    if (allowEmpty_ && d == edit_->minimumDate()) {
        field.clear();
        return;
    }
    if (field.type() == db::FieldType::DateTime) {
        // Only the date is edited here, so the stored time is kept: 10/03 14:30 moved to the 12th
        // becomes 12/03 14:30. Midnight is used when there was no valid value.
        const QDateTime old = field.asDateTime();
        field.setValue(db::wallClock(d, old.isValid() ? old.time() : QTime(0, 0)));
        return;
    }
    field.setValue(d);
}

bool DateEditBinder::eventFilter(QObject* watched, QEvent* event) {
    if (allowEmpty_ && watched == edit_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Delete && (key->modifiers() & Qt::ControlModifier)) {
            // userChanged() comes first so that a refusal leaves the restored date alone. Once
            // dirty_ is set, the dateChanged raised by setDate() has nothing more to do. The key
            // is consumed either way.
            if (userChanged()) edit_->setDate(edit_->minimumDate());
            return true;
        }
    }
    // The base filter must see the remaining events, as it completes the edit on FocusOut.
    return FieldBinder::eventFilter(watched, event);
}

}  // namespace fw
