// Field binders: display, auto-edit, writing on exit or post, exit validation once.
#include <QDialog>
#include <QFocusEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "Orders.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/CustomBinder.h"
#include "framework/data/EditableLock.h"
#include "framework/data/FieldBinders.h"

namespace {

using fw::DataSource;

// Delivers the event straight to the widget, which therefore needs neither a visible window nor
// the real focus. sendEvent returns after the event is handled, so the result can be checked on
// the next line.
void focusOut(QWidget* w) {
    QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(w, &e);
}

TEST(FieldBinders, LineEditFollowsRecordAndWritesOnExitRunningValidationOnce) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QLineEdit edit;
    auto* b = new fw::LineEditBinder(&edit, &src, "DESCRICAO", {.upperCase = true});
    int exits = 0;
    b->setOnExit([&](QWidget* sender) {
        EXPECT_EQ(sender, &edit);
        ++exits;
    });
    EXPECT_EQ(edit.text(), "Ordem 1");
    // The limit comes from the size given in the field's definition.
    EXPECT_EQ(edit.maxLength(), 40);
    // Positions count from 0, so 2 is the third record.
    ds->moveTo(2);
    EXPECT_EQ(edit.text(), "Ordem 3");

    // The whole text is put in upper case, not just the new letter: "Ordem 3" plus "x" gives
    // "ORDEM 3X".
    QTest::keyClicks(&edit, "x");  // typing puts the dataset into edit state, in upper case
    EXPECT_EQ(ds->state(), db::DataSetState::Edit);
    EXPECT_EQ(edit.text(), "ORDEM 3X");
    EXPECT_EQ(ds->fieldByName("DESCRICAO").asString(), "Ordem 3");  // not yet written
    focusOut(&edit);
    EXPECT_EQ(ds->fieldByName("DESCRICAO").asString(), "ORDEM 3X");
    EXPECT_EQ(exits, 1);

    // A save: the focused control's text reaches the record and its validation runs once.
    QTest::keyClicks(&edit, "y");
    // Does what leaving the control does, without moving the focus: it writes the text and runs
    // the exit check, so exits goes from 1 to 2.
    b->completeEdit();
    EXPECT_EQ(exits, 2);
    EXPECT_EQ(ds->fieldByName("DESCRICAO").asString(), "ORDEM 3XY");
    // Drops both written texts, as neither was posted, and the control shows the stored value
    // again.
    ds->cancel();
    EXPECT_EQ(edit.text(), "Ordem 3");
}

TEST(FieldBinders, PostWritesPendingTextAndRefusedEditRevertsControl) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QLineEdit edit;
    new fw::LineEditBinder(&edit, &src, "DESCRICAO");
    QTest::keyClicks(&edit, "!");
    ds->post();  // no focus change: the dataset asks its controls first
    EXPECT_EQ(ds->fieldByName("DESCRICAO").asString(), "Ordem 1!");

    // Throwing Abort here refuses the edit. The binder does not let the exception out of the key
    // press; it takes the typed character back and the dataset stays in browse.
    ds->beforeEdit = [](db::DataSet&) { throw db::Abort(); };
    QTest::keyClicks(&edit, "?");
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    EXPECT_EQ(edit.text(), "Ordem 1!");
}

TEST(FieldBinders, AbortInExitValidationStopsTheSave) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QWidget window;
    auto* edit = new QLineEdit(&window);
    // The mask groups thousands with a point and shows three decimals after a comma, so 1000.5
    // reads "1.000,500".
    auto* b = new fw::NumericEditBinder(edit, &src, "PESO", ",0.000");
    EXPECT_EQ(edit->text(), "1.000,500");
    // The check reads the field and not the control, so the binder has to write the text before it
    // calls this. That is why the field holds 0 at the end although the check refused it.
    b->setOnExit([&](QWidget*) {
        if (ds->fieldByName("PESO").asFloat() <= 0) throw db::Abort();
    });
    edit->selectAll();
    QTest::keyClicks(edit, "0");
    window.show();
    edit->setFocus();
    QApplication::setActiveWindow(&window);
    // Whether the control gets the focus can depend on the platform. If it does, the save goes
    // through the window's focused control; if not, the binder is called directly, and Abort has
    // to reach the caller either way.
    if (window.focusWidget() == edit) {
        EXPECT_THROW(fw::FieldBinder::completeFocusedEdit(&window), db::Abort);
    } else {
        EXPECT_THROW(b->completeEdit(), db::Abort);
    }
    EXPECT_EQ(ds->state(), db::DataSetState::Edit);  // nothing posted
    EXPECT_EQ(ds->fieldByName("PESO").asFloat(), 0);
}

TEST(FieldBinders, ChoicesWriteAtOnce) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QCheckBox box;
    new fw::CheckBoxBinder(&box, &src, "LIBERADO");
    EXPECT_FALSE(box.isChecked());
    // Unlike a line edit, a choice reaches the field on the click itself, with no exit or post
    // needed.
    box.click();
    EXPECT_EQ(ds->fieldByName("LIBERADO").asInteger(), 1);
    ds->post();
    ds->next();
    EXPECT_TRUE(box.isChecked());

    QGroupBox group;
    auto* a = new QRadioButton("Abate", &group);
    auto* d = new QRadioButton("Desossa", &group);
    // Buttons and values are paired by position: the first button stands for "Abate", the second
    // for "Desossa".
    new fw::RadioGroupBinder({a, d}, {"Abate", "Desossa"}, &src, "LINHA");
    EXPECT_TRUE(d->isChecked());  // record 2 is "Desossa"
    a->click();
    EXPECT_EQ(ds->fieldByName("LINHA").asString(), "Abate");
    ds->cancel();
    EXPECT_TRUE(d->isChecked());

    QComboBox combo;
    combo.addItems({"Abate", "Desossa", "Miúdos"});
    new fw::ComboBinder(&combo, &src, "LINHA");
    EXPECT_EQ(combo.currentIndex(), 1);
    // Setting the index from code does not emit activated, which Qt keeps for a choice by the
    // user, so the test emits it itself.
    combo.setCurrentIndex(2);
    emit combo.activated(2);
    EXPECT_EQ(ds->fieldByName("LINHA").asString(), QStringLiteral("Miúdos"));
}

TEST(FieldBinders, LookupComboShowsListTextAndWritesKey) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    // The list behind the combo. Its keys 0 and 1 match the two values of LIBERADO, so the field
    // holds the key while the user sees the name.
    db::DataSet lines(nullptr, "Q_Empresa");
    lines.addFieldDef("ID_LINHA", db::FieldType::Integer);
    lines.addFieldDef("DESCRICAO", db::FieldType::Text);
    lines.open();
    for (auto [id, name] : {std::pair{0, "Abate"}, std::pair{1, "Desossa"}}) {
        lines.append();
        lines.fieldByName("ID_LINHA").setValue(id);
        lines.fieldByName("DESCRICAO").setValue(name);
        lines.post();
    }
    QComboBox combo;
    new fw::LookupComboBinder(&combo, &src, "LIBERADO", &lines, "ID_LINHA", "DESCRICAO");
    ASSERT_EQ(combo.count(), 2);
    // Key 0 has to be found like another key and not taken for an empty value.
    EXPECT_EQ(combo.currentText(), "Abate");  // LIBERADO 0
    combo.setCurrentIndex(1);
    emit combo.activated(1);
    EXPECT_EQ(ds->fieldByName("LIBERADO").asInteger(), 1);
}

TEST(FieldBinders, DateEditAllowsEmptyAndLabelsShowText) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QDateEdit date;
    auto* b = new fw::DateEditBinder(&date, &src, "DATA");
    QLabel label;
    new fw::LabelBinder(&label, &src, "DATA");
    EXPECT_EQ(date.date(), QDate(2024, 5, 1));
    EXPECT_EQ(label.text(), "01/05/2024");
    date.setDate(QDate(2024, 5, 31));
    // Writes the date without a focus change; the label, bound to the same field, follows at once.
    b->commit();
    EXPECT_EQ(ds->fieldByName("DATA").asDate(), QDate(2024, 5, 31));
    EXPECT_EQ(label.text(), "31/05/2024");
    // Ctrl+Delete empties the control, and the commit then stores null instead of keeping the
    // earlier date.
    QTest::keyClick(&date, Qt::Key_Delete, Qt::ControlModifier);
    b->commit();
    EXPECT_TRUE(ds->fieldByName("DATA").isNull());
    EXPECT_EQ(date.text().trimmed(), "");
}

TEST(FieldBinders, MemoWritesText) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    QPlainTextEdit memo;
    auto* b = new fw::MemoBinder(&memo, &src, "DESCRICAO");
    EXPECT_EQ(memo.toPlainText(), "Ordem 1");
    // Set from code, not typed, so commit has to bring the dataset into edit state itself; the
    // line break is kept in the field.
    memo.setPlainText("linha 1\nlinha 2");
    b->commit();
    EXPECT_EQ(ds->fieldByName("DESCRICAO").asString(), "linha 1\nlinha 2");
}

// Two of the controls start out locked, readOnlyEdit and disabledBox. They show that the lock puts
// back the earlier state and does not simply enable everything.
TEST(EditableLock, LocksAndRestoresEveryControlAsItWas) {
    testsupport::qtApp();
    QWidget w;
    auto* layout = new QVBoxLayout(&w);
    auto* edit = new QLineEdit;
    auto* readOnlyEdit = new QLineEdit;
    readOnlyEdit->setReadOnly(true);
    auto* save = new QPushButton("Grava");
    save->setObjectName("B_Grava");
    auto* exit = new QPushButton("Sair");
    exit->setObjectName("B_Sair");
    auto* disabledBox = new QCheckBox;
    disabledBox->setEnabled(false);
    auto* group = new QGroupBox;
    // Sits inside the group box and not directly in the window, to show that nested controls are
    // reached.
    auto* inner = new QComboBox(group);
    for (QWidget* c : std::initializer_list<QWidget*>{edit, readOnlyEdit, save, exit, disabledBox, group})
        layout->addWidget(c);
    auto* action = new QAction("Grava1", &w);
    action->setObjectName("Grava1");
    w.addAction(action);

    {
        // The lock is released by its destructor, so this scope sets how long it holds.
        fw::EditableLock lock;
        // The names are those left usable. "Sair1" matches nothing in this window, which is
        // allowed.
        lock.lock(&w, {"B_Sair", "Sair1"});
        // Line edits are made read-only, while buttons, the combo and the action are disabled.
        EXPECT_TRUE(edit->isReadOnly());
        EXPECT_TRUE(edit->isEnabled());  // text stays selectable
        EXPECT_FALSE(save->isEnabled());
        EXPECT_TRUE(exit->isEnabled());
        EXPECT_FALSE(inner->isEnabled());
        EXPECT_FALSE(action->isEnabled());
    }  // restored on destruction
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(readOnlyEdit->isReadOnly());
    EXPECT_TRUE(save->isEnabled());
    EXPECT_FALSE(disabledBox->isEnabled());
    EXPECT_TRUE(inner->isEnabled());
    EXPECT_TRUE(action->isEnabled());

    fw::setControlsEditable(&w, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_FALSE(save->isEnabled());
    EXPECT_FALSE(inner->isEnabled());
    fw::setControlsEditable(&w, true);
    EXPECT_FALSE(readOnlyEdit->isReadOnly());  // the plain routine does not remember
    EXPECT_TRUE(disabledBox->isEnabled());
}

}  // namespace

namespace {

TEST(FieldBinders, CustomBinderForAnyControl) {
    auto ds = fwtest::orders();
    fw::DataSource src(ds.get());
    QSpinBox spin;
    spin.setRange(-100000, 100000);
    // The first function shows the field and gets null when there is no record to show; the second
    // writes the control's value to the field.
    auto* b = new fw::CustomBinder(
        &spin, &src, "ID", [&spin](const db::Field* f) { spin.setValue(f ? static_cast<int>(f->asInteger()) : 0); },
        [&spin](db::Field& f) { f.setValue(spin.value()); });
    // The binder knows nothing of the spin box's signals, so the edit has to be reported to it.
    // valueChanged also fires when the display function sets a new value, as on a change of
    // record.
    QObject::connect(&spin, &QSpinBox::valueChanged, b, [b] { b->userEdited(); });
    EXPECT_EQ(spin.value(), 1);
    // Position 3 is the fourth record, whose ID is 4.
    ds->moveTo(3);
    EXPECT_EQ(spin.value(), 4);
    spin.setValue(40);
    EXPECT_EQ(ds->state(), db::DataSetState::Edit);
    ds->post();  // pending value written before posting
    EXPECT_EQ(ds->fieldByName("ID").asInteger(), 40);
    // A closed dataset gives the display function a null field, hence the 0.
    ds->close();
    EXPECT_EQ(spin.value(), 0);
}

}  // namespace

namespace {

// A window (or a panel of one) with a part of its own that the exit check reads: the part
// goes in the window's destructor, before QWidget's destructor takes the focus from the
// controls and deletes them.
template <class Base>
struct WindowWithPart : Base {
    std::unique_ptr<int> part = std::make_unique<int>(42);
};

// Destroys a window while a bound field in it has the focus and expects no further exit check.
// With embedded the window becomes a panel inside outer; without it, it is a window of its own.
template <class Window>
void focusedFieldOfAWindowThatGoes(bool embedded) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    fw::ScopedScriptedMessages messages;
    // Declared before window and so destroyed after it. A panel is therefore deleted by its
    // unique_ptr first and leaves its parent, which will not delete it again, even when an
    // assertion ends the test early.
    QWidget outer;  // the window a panel lives in
    new QVBoxLayout(&outer);
    auto window = std::make_unique<Window>();
    if (embedded) outer.layout()->addWidget(window.get());
    auto* other = new QLineEdit(window.get());
    auto* edit = new QLineEdit(window.get());
    new QVBoxLayout(window.get());
    window->layout()->addWidget(other);
    window->layout()->addWidget(edit);
    auto* b = new fw::LineEditBinder(edit, &src, "DESCRICAO");
    int checks = 0;
    // The check keeps this plain pointer because window is emptied by reset() while the destructor
    // runs.
    Window* w = window.get();
    b->setOnExit([&checks, w](QWidget*) {
        ++checks;
        if (!w->part) fw::Messages::error(QStringLiteral("a check read a part that is gone"));
    });
    // The outermost window is the one to show and activate; without an active window the hasFocus
    // checks below would fail.
    ASSERT_TRUE(testsupport::showActive(embedded ? &outer : static_cast<QWidget*>(window.get())));
    edit->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(edit, "x");  // pending text, as a planner leaves it when closing
    ASSERT_TRUE(edit->hasFocus());
    other->setFocus(Qt::TabFocusReason);  // a real exit still checks
    EXPECT_EQ(checks, 1);
    // The focus returns to the bound field, so that it is the focused control when the window
    // goes. The count stays at 1 from here to the end.
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(edit->hasFocus());

    window.reset();
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(messages->shown.empty());
    // Drops the typed text, which was not posted.
    ds->cancel();
}

// Runs the same steps for the three kinds of window. An assertion that fails inside the helper
// ends only that call, so the remaining kinds still run, and the trace tells which one failed.
TEST(FieldBinders, NoExitCheckOnceTheWindowIsBeingDestroyed) {
    {
        SCOPED_TRACE("a panel of a window");
        focusedFieldOfAWindowThatGoes<WindowWithPart<QWidget>>(true);
    }
    {
        SCOPED_TRACE("a window");
        focusedFieldOfAWindowThatGoes<WindowWithPart<QWidget>>(false);
    }
    {
        SCOPED_TRACE("a dialog");
        focusedFieldOfAWindowThatGoes<WindowWithPart<QDialog>>(false);
    }
}

}  // namespace
