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

const char* const kProcedencias =
    "select id_procedencia \"Código\", descricao \"Descrição\" from tavix_pcp.procedencia order by 1";

class MultiplaSelecao : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        lookuptest::app();
        conn() = lookuptest::plannerSession();
    }
    static void TearDownTestSuite() { conn().reset(); }
    static std::unique_ptr<db::Connection>& conn() {
        static std::unique_ptr<db::Connection> c;
        return c;
    }
    void SetUp() override {
        dlg = std::make_unique<TF_PesquisaMultiplaSelecao5>([] { return conn().get(); });
    }
    QTableView* grid() { return dlg->findChild<QTableView*>("DBGrid1"); }
    void mark(int row) {
        grid()->selectionModel()->select(grid()->model()->index(row, 0),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    void click(const char* name) { dlg->findChild<QToolButton*>(name)->click(); }
    void search(const QString& word) {
        auto* edit = dlg->findChild<QLineEdit*>("Word_Search");
        edit->setFocus();
        QTest::keyClicks(edit, word);
        QTest::keyClick(edit, Qt::Key_Return);
    }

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

TEST_F(MultiplaSelecao, ASearchFindingOneRowClosesWithTheMarksTheUserHad) {
    whenModal([&](QWidget*) { search("compra"); });
    auto none = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isEmpty());

    whenModal([&](QWidget*) {
        mark(0);
        search("compra");
    });
    auto one = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearchMultiplaSelecao, "");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(*one, (QStringList{"3"})) << "the row under the cursor";
}

}  // namespace
