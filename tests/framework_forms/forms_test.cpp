/*
 * Exercises a browse screen and its editor window against the database: rights, sorting, saving,
 * closing, locking and deleting. Each test starts from the four fixture rows and opens a session
 * whose user decides the rights. Work inside the modal editor runs in a callback armed before the
 * click or call that opens it, and what it notes in local flags is checked once the window has
 * closed. Stored data is checked through a separate superuser connection, which sees committed
 * changes alone.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "DemoScreen.h"
#include "FormsSession.h"
#include "framework/core/ScriptedMessages.h"

namespace {

using formstest::whenModal;

// The fixture holds no connection, because each test chooses its user. Tests declare the
// connection before the screen, so that the screen is destroyed first.
class Forms : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        formstest::resetCuts();
    }
    // The screen does not take over the connection: the caller keeps it alive for as long as the
    // screen exists.
    std::unique_ptr<formstest::TF_DemoCortes> screen(db::Connection* c) {
        auto s = std::make_unique<formstest::TF_DemoCortes>(c);
        s->show();
        return s;
    }
    fw::ScopedScriptedMessages messages;
};

// Each right is checked on the button and on its menu item, since both offer the same command.
TEST_F(Forms, RightsDecideTheToolbarAndTheMenu) {
    auto planner = formstest::session("PLANEJADOR");
    auto s = screen(planner.get());
    EXPECT_TRUE(s->B_Novo->isEnabled());
    EXPECT_TRUE(s->Novo1->isEnabled());
    EXPECT_TRUE(s->B_Exclui->isEnabled());
    EXPECT_TRUE(s->Exclui1->isEnabled());
    EXPECT_EQ(s->MainTable.recordCount(), 4);
    if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
        s->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("F_DemoCortes.png"));

    auto reader = formstest::session("CONSULTA");  // no rights row: every get_no_* is 1
    auto r = screen(reader.get());
    // The flags are negative: true means that the right is missing.
    EXPECT_TRUE(r->NO_Insert && r->NO_Update && r->NO_Delete);
    EXPECT_FALSE(r->B_Novo->isEnabled());
    EXPECT_FALSE(r->Novo1->isEnabled());
    EXPECT_FALSE(r->B_Exclui->isEnabled());
    EXPECT_FALSE(r->Exclui1->isEnabled());
    EXPECT_TRUE(r->B_Altera->isEnabled()) << "changing is the editor's business";
}

TEST_F(Forms, AnEmptyListDisablesItsCommandsButLeavesHiddenButtonsAlone) {
    auto planner = formstest::session();
    // The rows go before the screen is built, so it opens on an empty list.
    planner->exec("delete from tavix_pcp.h7_corte");
    formstest::TF_DemoCortes s(planner.get());
    s.B_Print->setVisible(false);
    // Hidden but enabled is the state to preserve: if the empty list disabled hidden buttons too,
    // the last check would see it.
    s.B_Print->setEnabled(true);
    s.show();
    EXPECT_FALSE(s.B_Altera->isEnabled());
    EXPECT_FALSE(s.B_Exclui->isEnabled());
    EXPECT_FALSE(s.Altera1->isEnabled());
    EXPECT_TRUE(s.B_Print->isEnabled()) << "a hidden button is never touched";
}

TEST_F(Forms, EnterInTheLastGridColumnGoesBackToTheFirst) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->setKeyPreview(true);
    // The window must be active for the grid to hold the keyboard focus.
    ASSERT_TRUE(testsupport::showActive(s.get()));
    s->DBGrid1->setFocus();
    const int last = s->model->columnCount() - 1;
    // Starting in the second row tells a return to the first column of the same row from a jump to
    // the top of the grid.
    s->DBGrid1->setCurrentIndex(s->model->index(1, last));
    QTest::keyClick(s->DBGrid1, Qt::Key_Return);
    EXPECT_EQ(s->DBGrid1->currentIndex().column(), 0);
    EXPECT_EQ(s->DBGrid1->currentIndex().row(), 1);
}

// Sorted by descricao, Alcatra comes first, where the order by id would give Picanha.
TEST_F(Forms, ATitleClickSortsThroughTheStatementAndKeepsAFirstLineMarker) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->CliqueTitulo(s->DBGrid1, 1);  // descricao
    EXPECT_EQ(s->MainTable.sql().lines().last(), "ORDER BY \"descricao\"");
    EXPECT_EQ(s->MainTable.fieldByName("descricao").asString(), "Alcatra");
    s->MainTable.close();
    // Here the marker shares the first line with the select itself, so treating that line as the
    // sort section would destroy the statement. The expected text keeps it whole and appends new
    // WHERE and ORDER BY sections below.
    s->MainTable.sql() = "/* Clausula ORDER BY */ select id_corte, descricao from tavix_pcp.h7_corte";
    s->CliqueTitulo(s->DBGrid1, 0);
    EXPECT_EQ(s->MainTable.sql().lines(),
              (QStringList{"/* Clausula ORDER BY */ select id_corte, descricao from tavix_pcp.h7_corte",
                           "/* Clausula WHERE */", "/* Clausula ORDER BY */", "ORDER BY \"id_corte\""}));
}

// The extra work fails after the update was sent, so both must be undone in the database while the
// editor keeps the typed change for another try.
TEST_F(Forms, AFailedSaveRollsBackKeepsThePendingUpdateStaysInEditAndOpen) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->MainTable.locate("id_corte", 2);
    bool stillOpen = false, editing = false, pending = false;
    whenModal([&](QWidget* w) {
        auto* e = s->editor;
        e->failOnCommit = true;
        e->DBEdit1->setFocus();
        e->DBEdit1->selectAll();
        QTest::keyClicks(e->DBEdit1, "Alcatra nova");
        e->B_Grava->click();
        // Noted right after the failed save, because the rest of the callback discards the change
        // and closes the window.
        stillOpen = w->isVisible();
        editing = s->MainTable.state() == db::DataSetState::Edit;
        pending = s->MainTable.updatesPending();
        // The failure is switched off and the answer scripted before the close button asks its
        // question. No then drops the change, which lets the modal window end.
        e->failOnCommit = false;
        messages->answers = {fw::Answer::No};
        e->B_Sair->click();
    });
    s->B_Altera->click();
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(editing);
    EXPECT_TRUE(pending);
    // Read on another connection, so the old name proves that nothing was committed.
    EXPECT_EQ(formstest::superScalar("select descricao from tavix_pcp.h7_corte where id_corte = 2"), "Alcatra")
        << "the update was rolled back with the failing extra work";
    // The error of the failed save comes first, the question of the close button second.
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].icon, fw::Icon::Error);
    EXPECT_EQ(messages->shown[1].text, "Dados alterados. Deseja gravar o registro?");
    EXPECT_FALSE(s->MainTable.updatesPending()) << "No cancels the pending update";
}

TEST_F(Forms, ASaveWritesTheRecordAndTheExtraWorkInOneTransaction) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->MainTable.locate("id_corte", 1);
    whenModal([&](QWidget*) {
        auto* e = s->editor;
        e->DBEdit1->setFocus();
        e->DBEdit1->selectAll();
        QTest::keyClicks(e->DBEdit1, "Picanha fatiada");
        // Sent while the field still has the focus, so the save itself has to run the exit check.
        // The callback has no closing step: it counts on a successful save to end the modal
        // window.
        QTest::keyClick(e->DBEdit1, Qt::Key_S, Qt::ControlModifier);  // Grava1
    });
    s->B_Altera->click();
    EXPECT_EQ(formstest::superScalar("select descricao from tavix_pcp.h7_corte where id_corte = 1"), "Picanha fatiada");
    EXPECT_EQ(s->editor->commits, 1);
    EXPECT_EQ(s->editor->exits, 1) << "the focused field's exit check ran exactly once";
    EXPECT_FALSE(s->MainTable.updatesPending());
    EXPECT_FALSE(planner->inTransaction());
}

// The answer is scripted even where no question is expected. staysOpen and textAfter describe the
// window right after the first click on B_Sair, before any cleaning up.
struct CloseCase {
    const char* name;
    QString typed;  // "" = nothing typed
    fw::Answer answer;
    bool asked;
    bool staysOpen;
    QString textAfter;
};

class FormsClose : public Forms, public ::testing::WithParamInterface<CloseCase> {};

// Runs on row 4, Maminha. Typing "s" gives Maminhas: Cancel keeps that text in the open window,
// while No closes it and puts Maminha back.
TEST_P(FormsClose, TheCloseQuestionOnlyWhenSomethingChanged) {
    const CloseCase& c = GetParam();
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->MainTable.locate("id_corte", 4);
    bool open = false;
    QString text;
    whenModal([&](QWidget* w) {
        auto* e = s->editor;
        e->DBEdit1->setFocus();
        // Moves the cursor to the end without selecting, so that the typed letter is appended and
        // does not replace the name.
        e->DBEdit1->end(false);
        if (!c.typed.isEmpty()) QTest::keyClicks(e->DBEdit1, c.typed);
        messages->answers = {c.answer};
        e->B_Sair->click();
        open = w->isVisible();
        text = e->DBEdit1->text();
        // After Cancel the window is still modal and B_Altera's click has not returned; a second
        // close answered with No ends it.
        if (open) {
            messages->answers = {fw::Answer::No};
            e->B_Sair->click();
        }
    });
    s->B_Altera->click();
    EXPECT_EQ(!messages->shown.empty(), c.asked) << c.name;
    EXPECT_EQ(open, c.staysOpen) << c.name;
    EXPECT_EQ(text, c.textAfter) << c.name;
    EXPECT_FALSE(s->MainTable.isEditing()) << c.name;
}

// Tests are named by index because the case names hold spaces and commas, which GoogleTest does
// not accept in a test name.
INSTANTIATE_TEST_SUITE_P(Cases, FormsClose,
                         ::testing::Values(CloseCase{"nothing changed", "", fw::Answer::Yes, false, false, "Maminha"},
                                           CloseCase{"one character, Cancel", "s", fw::Answer::Cancel, true, true,
                                                     "Maminhas"},
                                           CloseCase{"one character, No", "s", fw::Answer::No, true, false, "Maminha"}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(Forms, AnAbortInTheExitCheckStopsTheSaveBeforeThePost) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->MainTable.locate("id_corte", 3);
    // The flags start with the opposite of what is expected, so a callback that did not run would
    // fail the test.
    bool open = false, posted = true;
    whenModal([&](QWidget* w) {
        auto* e = s->editor;
        e->DBEdit1->setFocus();
        e->DBEdit1->selectAll();
        QTest::keyClicks(e->DBEdit1, "X");
        e->B_Grava->click();
        open = w->isVisible();
        // Counts as posted if an update is waiting or if the record has left the edit state; the
        // refused save may cause neither.
        posted = s->MainTable.updatesPending() || !s->MainTable.isEditing();
        // The check refuses leaving the field until it holds a valid text.
        e->DBEdit1->selectAll();
        QTest::keyClicks(e->DBEdit1, "Y");
        messages->answers = {fw::Answer::No};
        e->B_Sair->click();
    });
    s->B_Altera->click();
    EXPECT_TRUE(open);
    EXPECT_FALSE(posted);
    ASSERT_FALSE(messages->shown.empty());
    EXPECT_EQ(messages->shown[0].text, "Descrição inválida");
    EXPECT_EQ(s->editor->commits, 0);
}

// The action and the grid are added to the editor by the test, so the lock has to find them among
// the window's children. B_Sair and Sair1 must stay enabled, or the user could not leave.
TEST_F(Forms, AUserWithoutTheRightToChangeGetsALockedWindowThatALaterNewGivesBack) {
    auto reader = formstest::session("CONSULTA");
    auto s = screen(reader.get());
    auto* e = s->editor;
    QAction* extra = new QAction(e);
    extra->setObjectName("Imprime1");
    bool grava = true, novo1 = true, sair = false, sair1 = false, gridReadOnly = false;
    auto* grid = new QTableView(e->ClientArea);
    // Differs from Qt's default triggers, so getting exactly this value back shows that the old
    // state was remembered and not merely reset.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked);
    whenModal([&](QWidget*) {
        grava = e->B_Grava->isEnabled();
        // True if either action is still enabled, so a single false covers both.
        novo1 = e->Novo1->isEnabled() || extra->isEnabled();
        sair = e->B_Sair->isEnabled();
        sair1 = e->Sair1->isEnabled();
        gridReadOnly = grid->editTriggers() == QAbstractItemView::NoEditTriggers;
        e->B_Sair->click();
    });
    // Called directly on the editor; it returns after the callback has closed the window.
    e->AlteraRegistro(&s->MainTable);
    EXPECT_FALSE(grava);
    EXPECT_FALSE(novo1);
    EXPECT_TRUE(sair);
    EXPECT_TRUE(sair1);
    EXPECT_TRUE(gridReadOnly);
    EXPECT_TRUE(messages->shown.empty()) << "a locked window asks nothing on closing";
    EXPECT_TRUE(e->isLocked());

    // CONSULTA may not insert either: NovoRegistro shows nothing but gives every state back.
    e->NovoRegistro(&s->MainTable);
    EXPECT_FALSE(e->isLocked());
    EXPECT_TRUE(e->B_Grava->isEnabled());
    EXPECT_TRUE(extra->isEnabled());
    EXPECT_EQ(grid->editTriggers(), QAbstractItemView::DoubleClicked);
    EXPECT_FALSE(s->MainTable.isEditing());
}

// The planner has the right to change, so the read-only state comes from this call and not from
// missing rights. Typing into the field must not start an edit, and the buttons must work again
// afterwards.
TEST_F(Forms, ConsultaRegistroNeverEditsAndGivesTheButtonsBack) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    auto* e = s->editor;
    bool grava = true, editing = true;
    whenModal([&](QWidget*) {
        grava = e->B_Grava->isEnabled() || e->Grava1->isEnabled();
        e->DBEdit1->setFocus();
        QTest::keyClicks(e->DBEdit1, "abc");
        editing = s->MainTable.isEditing();
        e->B_Sair->click();
    });
    e->ConsultaRegistro(&s->MainTable);
    EXPECT_FALSE(grava);
    EXPECT_FALSE(editing);
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_TRUE(e->B_Grava->isEnabled());
    EXPECT_TRUE(e->Novo1->isEnabled());
}

// With ask false, retorno stands in for the answer: 6 deletes and 7 does not. With ask true the
// scripted answer decides, as the case with retorno 0 and Yes still deletes.
struct DeleteCase {
    const char* name;
    std::string user;
    bool ask;
    int retorno;
    fw::Answer answer;
    bool deleted;
};

class FormsDelete : public Forms, public ::testing::WithParamInterface<DeleteCase> {};

// The returned flag is compared with the stored rows on another connection, so a deletion that was
// not committed would show up as a difference.
TEST_P(FormsDelete, DeletesOnlyWithTheRightAndAYes) {
    const DeleteCase& c = GetParam();
    auto conn = formstest::session(c.user);
    auto s = screen(conn.get());
    s->MainTable.locate("id_corte", 2);
    messages->answers = {c.answer};
    const bool deleted = s->editor->ExcluiRegistro(&s->MainTable, c.ask, c.retorno);
    EXPECT_EQ(deleted, c.deleted) << c.name;
    EXPECT_EQ(formstest::superScalar("select count(*) from tavix_pcp.h7_corte where id_corte = 2"),
              c.deleted ? "0" : "1")
        << c.name;
    // The question appears just when asking was requested and the user may delete; the other cases
    // must stay silent.
    if (c.ask && c.user == "PLANEJADOR") {
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, "Deseja excluir registro?");
    } else {
        EXPECT_TRUE(messages->shown.empty()) << c.name;
    }
}

// The last case repeats the arguments of the first with another user, so the missing right alone
// prevents the deletion.
INSTANTIATE_TEST_SUITE_P(Cases, FormsDelete,
                         ::testing::Values(DeleteCase{"no question, 6", "PLANEJADOR", false, 6, fw::Answer::Yes, true},
                                           DeleteCase{"no question, 7", "PLANEJADOR", false, 7, fw::Answer::Yes, false},
                                           DeleteCase{"asked, yes", "PLANEJADOR", true, 0, fw::Answer::Yes, true},
                                           DeleteCase{"asked, no", "PLANEJADOR", true, 6, fw::Answer::No, false},
                                           DeleteCase{"no right to delete", "CONSULTA", false, 6, fw::Answer::Yes,
                                                      false}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

// The extra work fails after the delete, and the exception reaches the caller. The row must be
// back in the database and in the list, with no update or transaction left pending.
TEST_F(Forms, AFailedDeleteRollsBackAndShowsTheRecordAgain) {
    auto planner = formstest::session();
    auto s = screen(planner.get());
    s->MainTable.locate("id_corte", 2);
    s->editor->failOnCommit = true;
    EXPECT_ANY_THROW(s->editor->ExcluiRegistro(&s->MainTable, false, 6));
    EXPECT_EQ(formstest::superScalar("select count(*) from tavix_pcp.h7_corte"), "4");
    EXPECT_EQ(s->MainTable.recordCount(), 4);
    EXPECT_FALSE(s->MainTable.updatesPending());
    EXPECT_FALSE(planner->inTransaction());
}

TEST_F(Forms, NovoRegistroForAUserWithoutInsertRightShowsNothing) {
    auto reader = formstest::session("CONSULTA");
    auto s = screen(reader.get());
    s->editor->NovoRegistro(&s->MainTable);  // would hang on a modal window otherwise
    EXPECT_EQ(s->MainTable.recordCount(), 4);
    EXPECT_FALSE(s->MainTable.isEditing());
}

}  // namespace
