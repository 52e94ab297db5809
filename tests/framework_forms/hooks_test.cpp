/*
 * Checks the extension points of the browse screen and the exit check of the OK/Cancel dialog. The
 * creation hook and the listing printer are set on the class, not on one screen, so each test
 * clears what it installs before its captured locals disappear. The dialog test binds one field to
 * an in-memory dataset and confirms it twice, first with a refused text and then with a valid one.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "DemoScreen.h"
#include "FormsSession.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/FieldBinders.h"
#include "framework/forms/TFilter5.h"

namespace {

// A null connection is enough, as the screen is built and destroyed without being shown.
TEST(FormHooks, CreatingABrowseScreenRunsTheCreationHook) {
    testsupport::qtApp();
    int created = 0;
    TF_EntryGrid5::setCreationHook([&] { ++created; });
    { formstest::TF_DemoCortes s(nullptr); }
    TF_EntryGrid5::setCreationHook({});
    EXPECT_EQ(created, 1);
}

TEST(FormHooks, PrintHandsTheGridAndTheTranslatedTitleToTheListing) {
    testsupport::qtApp();
    formstest::resetCuts();
    auto conn = formstest::session();
    formstest::TF_DemoCortes s(conn.get());
    s.show();
    QAbstractItemView* printed = nullptr;
    QString title;
    TF_EntryGrid5::setListingPrinter([&](QWidget*, QAbstractItemView* grid, const QString& t) {
        printed = grid;
        title = t;
    });
    s.Imprime1->trigger();
    TF_EntryGrid5::setListingPrinter({});
    EXPECT_EQ(printed, s.DBGrid1);
    EXPECT_EQ(title, "Listagem Cortes");
    // Without any grid nothing is printed.
    s.Grid = nullptr;
    printed = nullptr;
    TF_EntryGrid5::setListingPrinter([&](QWidget*, QAbstractItemView* grid, const QString&) { printed = grid; });
    s.B_Print->click();
    TF_EntryGrid5::setListingPrinter({});
    EXPECT_EQ(printed, nullptr);
}

// A small OK/Cancel dialog with one bound field whose exit check refuses "X".
struct Filter5Dialog : TFilter5 {
    Filter5Dialog(db::DataSet* ds) {
        auto* layout = new QVBoxLayout(ClientArea);
        edit = new QLineEdit(ClientArea);
        layout->addWidget(edit);
        src = new fw::DataSource(ds, this);
        auto* b = new fw::LineEditBinder(edit, src, "descricao");
        b->setOnExit([this](QWidget*) {
            // Counted before the throw, so a refused attempt counts too: X and Fraldinha make 2.
            ++exits;
            if (edit->text() == "X") throw db::Abort();
        });
    }
    QLineEdit* edit;
    fw::DataSource* src;
    int exits = 0;
};

TEST(FormHooks, Filter5ButtonsRunThePendingExitCheckFirst) {
    testsupport::qtApp();
    fw::ScopedScriptedMessages messages;
    db::DataSet ds;
    ds.addFieldDef("descricao", db::FieldType::Text, 40);
    ds.open();
    ds.append();
    Filter5Dialog d(&ds);
    EXPECT_EQ(d.windowTitle(), "Filter5");
    bool openAfterX = false;
    formstest::whenModal([&](QWidget* w) {
        d.edit->setFocus();
        QTest::keyClicks(d.edit, "X");
        // The abort must stop OK before it closes the dialog; the same click after the correction
        // goes through.
        d.SpeedButton2->click();
        openAfterX = w->isVisible();
        d.edit->setFocus();
        d.edit->selectAll();
        QTest::keyClicks(d.edit, "Fraldinha");
        d.SpeedButton2->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(openAfterX);
    EXPECT_EQ(d.exits, 2);
    EXPECT_EQ(ds.fieldByName("descricao").asString(), "Fraldinha");
}

}  // namespace
