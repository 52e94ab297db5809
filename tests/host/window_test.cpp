/*
 * Checks how the scheduling screen is opened through the module, how it follows the language, and
 * two helpers that work on plain Qt widgets. The Window tests go through
 * Ex_F_ProgramacaoOrdemProducao or build the form directly, and use the global
 * F_ProgramacaoOrdemProducao pointer to see whether an opened form is alive. The workstation clock
 * they set is shared by the process, so it is cleared after each test. The UiHelpers tests need
 * neither the database nor the module.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <QTimer>

#include "HostFixture.h"
#include "Module.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "U_TAVIX.h"
#include "UiHelpers.h"
#include "WorkstationClock.h"
#include "db/Connection.h"
#include "framework/core/ScriptedMessages.h"

using namespace hosttest;

namespace {

// Waits for the start of a second on the server, so that reading the server's
// clock twice within a test sees the same whole second.
QDateTime serverSecondStart() {
    // A reading below 300 ms leaves about 700 ms of the same second for the test. Otherwise it
    // sleeps to about 10 ms past the next second and asks again: at 640 it waits 370 ms.
    for (;;) {
        // PostgreSQL counts the whole seconds into "milliseconds", so 12.345 s reads as 12345 and
        // the remainder by 1000 is needed. clock_timestamp() moves on even inside a transaction,
        // which now() does not.
        const QString ms =
            host::dataBase()
                .scalar(QStringLiteral("select extract(milliseconds from clock_timestamp())::int % 1000"))
                .toString();
        if (ms.toInt() < 300) return host::GetServerDateTime();
        QThread::msleep(static_cast<unsigned long>(1010 - ms.toInt()));
    }
}

// Closes the modal screen as soon as it shows, and counts how many did.
int openAndCloseModal() {
    int shown = 0;
    QTimer closer;
    // A modal call does not return until its form closes, so the form has to be closed by a timer
    // running in the modal event loop. The visibility check keeps it from closing a form that is
    // built but not yet shown.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (F_ProgramacaoOrdemProducao && F_ProgramacaoOrdemProducao->isVisible()) {
            ++shown;
            F_ProgramacaoOrdemProducao->close();
        }
    });
    // Must start before the call below, which blocks. If the module refuses to open, the call
    // returns by itself and the count stays 0.
    closer.start(10);
    host::Module::Ex_F_ProgramacaoOrdemProducao(true);
    return shown;
}

// A line edit of the module's own kind (like the numeric edit).
class DerivedEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
};

}  // namespace

class Window : public ModuleTest {
protected:
    void TearDown() override { host::WorkstationClock::set(std::nullopt); }
};

TEST_F(Window, ModalCallChecksTheClockAndFreesTheForm) {
    // The limit is three hours in either direction and is itself allowed: 10800 seconds open the
    // form, 10801 do not.
    const int secs = 3 * 3600;
    struct Case {
        qint64 localOffset;
        bool opens;
    } cases[] = {{secs, true}, {-secs, true}, {secs + 1, false}, {-secs - 1, false}};
    for (const auto& c : cases) {
        fw::ScopedScriptedMessages messages;
        // The server's clock is read here and again by the module. If a second passed between the
        // two, an offset of -10800 would be seen as 10801 and the form refused.
        host::WorkstationClock::set(serverSecondStart().addSecs(c.localOffset));
        EXPECT_EQ(openAndCloseModal(), c.opens ? 1 : 0) << c.localOffset;
        if (c.opens) {
            EXPECT_TRUE(messages->shown.empty());
        } else {
            // Stops the test if the count is wrong, as the lines below index the first message.
            ASSERT_EQ(messages->shown.size(), 1u);
            EXPECT_EQ(messages->shown[0].icon, fw::Icon::Warning);
            EXPECT_EQ(messages->shown[0].text,
                      QStringLiteral("Data/hora do servidor é muito diferente do computador local."));
        }
        EXPECT_TRUE(F_ProgramacaoOrdemProducao.isNull()) << "the modal form is freed";
    }
}

TEST_F(Window, TwoModalCallsEachMakeTheirOwnForm) {
    host::WorkstationClock::set(std::nullopt);
    EXPECT_EQ(openAndCloseModal(), 1);
    // The second call can only show a form if the pointer left by the first one does not get in
    // its way.
    EXPECT_EQ(openAndCloseModal(), 1);
    EXPECT_TRUE(F_ProgramacaoOrdemProducao.isNull());
}

TEST_F(Window, ModelessCallIgnoresTheClock) {
    fw::ScopedScriptedMessages messages;
    // Ten hours is far past the limit at which a modal call is refused.
    host::WorkstationClock::set(QDateTime::currentDateTime().addSecs(10 * 3600));
    host::Module::Ex_F_ProgramacaoOrdemProducao(false);
    ASSERT_FALSE(F_ProgramacaoOrdemProducao.isNull());
    EXPECT_TRUE(F_ProgramacaoOrdemProducao->isVisible());
    EXPECT_TRUE(messages->shown.empty());
    F_ProgramacaoOrdemProducao->close();  // deletes itself
    // The deletion is only posted, and no event loop runs in the test to deliver it, so it is
    // delivered by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(F_ProgramacaoOrdemProducao.isNull());
}

TEST_F(Window, LanguageSwitchesOpenForms) {
    TF_ProgramacaoOrdemProducao form;
    auto& lang = DataModule_Library->siLangDispatcher_Main;
    lang.setActiveLanguage(3);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Production Scheduling"));
    lang.setActiveLanguage(2);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Programación de Producción"));
    // Ending on 1 also leaves the shared dispatcher in Portuguese for later tests.
    lang.setActiveLanguage(1);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Programação de Produção"));
}

TEST(UiHelpers, SetControlsEditableLocksEditorsAndKeepsOthers) {
    QWidget form;
    auto* panel = new QGroupBox(&form);
    auto* edit = new QLineEdit(panel);
    auto* derived = new DerivedEdit(panel);
    auto* check = new QCheckBox(panel);
    auto* date = new QDateEdit(&form);
    auto* combo = new QComboBox(&form);
    // An editable combo box holds a line edit of its own; the combo must still be disabled as a
    // whole.
    combo->setEditable(true);
    auto* grid = new QTableView(&form);
    auto* button = new QPushButton(&form);
    auto* radios = new QGroupBox(&form);
    // This property makes the group box count as an input; without it the box is treated like the
    // plain panel above and stays enabled.
    radios->setProperty("radioGroup", true);

    host::SetControlsEditable(&form, false);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->isEnabled());  // text can still be copied
    // Every text field alike, the numeric ones too: read-only, its text still selectable.
    EXPECT_TRUE(derived->isReadOnly());
    EXPECT_TRUE(derived->isEnabled());
    EXPECT_FALSE(check->isEnabled());
    EXPECT_FALSE(date->isEnabled());
    EXPECT_FALSE(combo->isEnabled());
    EXPECT_FALSE(grid->isEnabled());
    EXPECT_FALSE(button->isEnabled());
    EXPECT_FALSE(radios->isEnabled());
    EXPECT_TRUE(panel->isEnabled());  // a plain panel keeps its state

    host::SetControlsEditable(&form, true);
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_FALSE(derived->isReadOnly());
    for (QWidget* w : {static_cast<QWidget*>(derived), static_cast<QWidget*>(check), static_cast<QWidget*>(date),
                       static_cast<QWidget*>(combo), static_cast<QWidget*>(grid), static_cast<QWidget*>(button)})
        EXPECT_TRUE(w->isEnabled());
}

TEST(UiHelpers, ToolbarFollowsTagsAndHiddenButtonsTakeNoRoom) {
    QWidget bar;
    // The buttons are made in the order 2, 0, 1, so their places can only come from the tags.
    auto make = [&](int tag, int width) {
        auto* b = new QPushButton(&bar);
        b->setProperty("Tag", tag);
        b->setFixedWidth(width);
        return b;
    };
    auto* two = make(2, 30);
    auto* zero = make(0, 50);
    auto* one = make(1, 40);
    // With four buttons the valid tags are 0 to 3, so 9 has no place in the row.
    auto* stray = make(9, 10);
    stray->move(500, 0);
    host::ArrangeToolbarButtons(&bar);
    EXPECT_EQ(zero->x(), 0);
    EXPECT_EQ(one->x(), 50);
    // Each button starts where the previous one ends: 50 for the first, then 50 + 40 = 90.
    EXPECT_EQ(two->x(), 90);
    EXPECT_EQ(stray->x(), 500);  // outside 0..n-1: left where it was

    // The bar is never shown, so isVisible() is false for all its buttons; only the explicit
    // hide() sets this one apart. Its 40 pixels are given up and the last button moves from 90 to
    // 50.
    one->hide();
    host::ArrangeToolbarButtons(&bar);
    EXPECT_EQ(zero->x(), 0);
    EXPECT_EQ(two->x(), 50);
}

#include "window_test.moc"
