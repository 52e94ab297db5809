/*
 * Drives the multiple-choice lookup as a user would and checks the list of ids it returns. Open is
 * modal and blocks, so each test first queues its actions with whenModal, then calls Open and
 * inspects the optional result: no value means cancelled, an empty list means OK with nothing
 * marked. The tests share one database session, while each gets a new dialog. The expected ids
 * depend on the six procedencia rows in the suite's database.
 */
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "LookupSession.h"
#include "framework/core/ScriptedMessages.h"
#include "lookup/TF_PesquisaMultiplaSelecao5.h"

namespace {

using lookuptest::whenModal;

// Sorted by id, so in the unfiltered list grid row n holds id n + 1; the tests rely on this when
// they mark rows by index.
const char* const kProcedencias =
    "select id_procedencia \"Código\", descricao \"Descrição\" from tavix_pcp.procedencia order by 1";

class MultiplaSelecao : public ::testing::Test {
protected:
    // The application comes first because Qt widgets cannot be created without one.
    static void SetUpTestSuite() {
        testsupport::qtApp();
        conn() = lookuptest::plannerSession();
    }
    static void TearDownTestSuite() { conn().reset(); }
    // Returns a reference to the static pointer so that the suite's set-up can fill it and its
    // tear-down can empty it.
    static std::unique_ptr<db::Connection>& conn() {
        static std::unique_ptr<db::Connection> c;
        return c;
    }
    void SetUp() override {
        // The dialog gets a raw pointer through the callback and the fixture keeps ownership, so
        // the session has to outlive each dialog. It does: the dialog goes with its test, the
        // session at the end of the suite.
        dlg = std::make_unique<TF_PesquisaMultiplaSelecao5>([] { return conn().get(); });
    }
    QTableView* grid() { return dlg->findChild<QTableView*>("DBGrid1"); }
    // Adds the row to the selection without moving the cursor, so marks from several calls add up.
    void mark(int row) {
        grid()->selectionModel()->select(grid()->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void click(const char* name) { dlg->findChild<QToolButton*>(name)->click(); }
    // Return in the word field runs the search. The key clicks carry ASCII only, which is enough
    // for the words used here.
    void search(const QString& word) {
        auto* edit = dlg->findChild<QLineEdit*>("Word_Search");
        edit->setFocus();
        QTest::keyClicks(edit, word);
        QTest::keyClick(edit, Qt::Key_Return);
    }

    // Declared before the dialog so that it is destroyed after it.
    fw::ScopedScriptedMessages messages;
    std::unique_ptr<TF_PesquisaMultiplaSelecao5> dlg;
};

TEST_F(MultiplaSelecao, OkWithoutMarksIsAnEmptyListAndCancelIsNothing) {
    whenModal([&](QWidget*) { click("B_OK"); });
    auto ok = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(ok.has_value());
    EXPECT_TRUE(ok->isEmpty());
    whenModal([&](QWidget*) { click("B_Cancela"); });
    EXPECT_FALSE(dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "").has_value());
}

TEST_F(MultiplaSelecao, SelectAllReturnsEveryRowsValueAsText) {
    whenModal([&](QWidget*) {
        click("B_SelecionarTudo");
        click("B_OK");
    });
    auto ok = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, (QStringList{"1", "2", "3", "4", "5", "6"}));
}

// Marked as 5 then 2, returned as 2 then 5: the order of the list counts, not the order of
// marking.
TEST_F(MultiplaSelecao, MarkedRowsComeBackInListOrder) {
    whenModal([&](QWidget*) {
        mark(4);
        mark(1);
        click("B_OK");
    });
    auto ok = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(ok.has_value());
    EXPECT_EQ(*ok, (QStringList{"2", "5"}));
}

// The one row a search finds is the answer, whether or not rows of the earlier list were
// marked (those rows are gone from the list the search replaced).
TEST_F(MultiplaSelecao, ASearchFindingOneRowClosesWithThatRow) {
    struct Case {
        const char* name;
        QList<int> marksBefore;
    };
    // The search finds id 3, while rows 0 and 4 hold ids 1 and 5, so a mark that outlived the old
    // list would show up in the answer. One dialog serves the three cases in turn.
    for (const Case& c : {Case{"nothing marked", {}}, Case{"one row marked", {0}}, Case{"two rows marked", {0, 4}}}) {
        SCOPED_TRACE(c.name);
        whenModal([&](QWidget*) {
            for (int row : c.marksBefore) mark(row);
            search("compra");
        });
        auto one = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
        ASSERT_TRUE(one.has_value());
        EXPECT_EQ(*one, (QStringList{"3"}));
    }
}

// The first row has the cursor but no mark. Down reaches the second row, id 2, and only that one
// is returned.
TEST_F(MultiplaSelecao, ASearchWithSeveralRowsLeavesTheChoiceToTheUser) {
    whenModal([&](QWidget*) {
        search("abate");  // three rows; the first is under the cursor
        EXPECT_EQ(grid()->model()->rowCount(), 3);
        QTest::keyClick(grid(), Qt::Key_Down);  // moving marks the row it reaches
        click("B_OK");
    });
    auto one = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, (QStringList{"2"}));
}

TEST_F(MultiplaSelecao, OneMarkedRowIsReturnedEvenWhenTheCursorIsElsewhere) {
    whenModal([&](QWidget*) {
        auto* view = grid();
        auto clickRow = [view](int row, Qt::KeyboardModifiers mods) {
            // visualRect is in viewport coordinates, so the click has to go to the viewport and
            // not to the view.
            const QRect r = view->visualRect(view->model()->index(row, 0));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, r.center());
        };
        // A plain click marks id 2 alone; the two Ctrl clicks then mark and unmark id 4. Returning
        // the row under the cursor would give 4 instead of 2.
        clickRow(1, Qt::NoModifier);
        clickRow(3, Qt::ControlModifier);
        clickRow(3, Qt::ControlModifier);  // unmarks row 3, which stays under the cursor
        EXPECT_EQ(dlg->markedCount(), 1);
        click("B_OK");
    });
    auto one = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, (QStringList{"2"}));
}

// Without a mouse: arrows mark the row they reach, Ctrl+arrows only move, Ctrl+Space marks
// or unmarks the row under the cursor, Enter is OK.
TEST_F(MultiplaSelecao, TheKeyboardAloneMarksRowsAndConfirms) {
    // The cursor starts on the first row, id 1, which is not marked. Two Ctrl+Down steps go from
    // id 2 to id 4 and keep the mark on 2, where plain arrows would have replaced it.
    whenModal([&](QWidget*) {
        auto* view = grid();
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Down);  // row 2 marked
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Down, Qt::ControlModifier);
        QTest::keyClick(view, Qt::Key_Space, Qt::ControlModifier);  // row 4 marked too
        EXPECT_EQ(dlg->markedCount(), 2);
        QTest::keyClick(view, Qt::Key_Return);
    });
    auto ids = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, (QStringList{"2", "4"}));
}

// The parameter key has no colon: METODO fills :METODO. Selecting everything then returns just the
// two rows that pass the filter.
TEST_F(MultiplaSelecao, BoundParametersSelectTheRows) {
    whenModal([&](QWidget*) {
        click("B_SelecionarTudo");
        click("B_OK");
    });
    auto ids = dlg->Open("select id_procedencia, descricao from tavix_pcp.procedencia where metodo_custo_mp = :METODO",
                         {{"METODO", "AB"}}, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(ids.has_value());
    EXPECT_EQ(*ids, (QStringList{"1", "6"}));
}

}  // namespace
