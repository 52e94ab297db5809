/*
 * Drives the single-choice lookup through its widgets and checks the value it returns along with
 * the query behind the grid. Open blocks while the dialog is up, so whenModal queues the user's
 * actions first; they copy what they see into locals that are checked after Open returns. A search
 * that finds one row closes the dialog by itself, while with more rows, or none, the test has to
 * close it. The tests share one database session and each gets a new dialog; a test that calls
 * Open several times reuses its own.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "../framework_forms/Mnemonics.h"
#include "LookupSession.h"
#include "db/Error.h"
#include "framework/core/ScriptedMessages.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaMultiplaSelecao5.h"

namespace {

using lookuptest::whenModal;

const char* const kProcedencias =
    "select /*PRG #7179*/ id_procedencia \"Código\", descricao \"Descrição\"\n"
    "  from tavix_pcp.procedencia";

class PesquisaGlobal5 : public ::testing::Test {
protected:
    // The application has to exist before the first widget is built, and the session before the
    // first Open.
    static void SetUpTestSuite() {
        testsupport::qtApp();
        conn() = lookuptest::plannerSession();
    }
    static void TearDownTestSuite() { conn().reset(); }
    // The static lives across the tests of the suite; the reference lets set-up assign it and
    // tear-down release it.
    static std::unique_ptr<db::Connection>& conn() {
        static std::unique_ptr<db::Connection> c;
        return c;
    }
    void SetUp() override {
        // The callback lends the session to the dialog without passing ownership.
        dlg = std::make_unique<TF_PesquisaGlobal5>([] { return conn().get(); });
    }
    template <class T>
    T* child(const char* name) {
        // Looks the widget up by object name and type, so renaming it or changing its class in the
        // form fails here.
        T* w = dlg->findChild<T*>(QLatin1String(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and would not compile in a
        // function that returns a pointer.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Types the word and presses Enter in the search word (Localizar, then the grid).
    void search(const QString& word) {
        auto* edit = child<QLineEdit>("Word_Search");
        edit->setFocus();
        // Selecting the old word makes the new one replace it, so a second search does not append
        // to the first.
        edit->selectAll();
        // QTest types ASCII only; other letters arrive as a paste would.
        bool ascii = true;
        for (QChar ch : word) ascii = ascii && ch.unicode() < 128;
        if (ascii)
            QTest::keyClicks(edit, word);
        else
            edit->insert(word);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Counts the condition lines of the current statement. The trailing space and the match at the
    // start of the line keep the marker comment out of the count, and a lower-case where in the
    // caller's select does not count either.
    int whereLines() const {
        int n = 0;
        for (const QString& l : dlg->query().sql().lines()) n += l.startsWith(QLatin1String("WHERE ")) ? 1 : 0;
        return n;
    }

    // Declared before the dialog so that it is destroyed after it.
    fw::ScopedScriptedMessages messages;
    std::unique_ptr<TF_PesquisaGlobal5> dlg;
};

// Qt does not trigger a button whose Alt key is shared with another widget; it only moves between
// the candidates. Plain show() is enough here, since nothing has to be chosen.
TEST_F(PesquisaGlobal5, EveryAltKeyIsUniqueInBothLookups) {
    dlg->show();
    EXPECT_TRUE(formstest::clashingMnemonics(dlg.get()).isEmpty())
        << formstest::clashingMnemonics(dlg.get()).join("; ").toStdString();
    TF_PesquisaMultiplaSelecao5 multi([] { return conn().get(); });
    multi.show();
    EXPECT_TRUE(formstest::clashingMnemonics(&multi).isEmpty())
        << formstest::clashingMnemonics(&multi).join("; ").toStdString();
}

TEST_F(PesquisaGlobal5, ListsTheRowsUnderTheAliasesAndReturnsTheChosenValue) {
    QStringList titles, columns;
    QString column, op;
    bool wordHasFocus = false;
    whenModal([&](QWidget* w) {
        ASSERT_EQ(w, dlg.get());
        auto* grid = child<QTableView>("DBGrid1");
        // Column titles come from the aliases in the select, and the search column list has to
        // offer the same names in the same order.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            titles << grid->model()->headerData(c, Qt::Horizontal).toString();
        auto* cb1 = child<QComboBox>("ComboBox1");
        for (int i = 0; i < cb1->count(); ++i) columns << cb1->itemText(i);
        column = cb1->currentText();
        op = child<QComboBox>("ComboBox2")->currentText();
        wordHasFocus = child<QLineEdit>("Word_Search")->hasFocus();
        // Saves a picture of the dialog only when the variable is set; an ordinary run writes no
        // file.
        if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
            w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath("F_PesquisaGlobal5.png"));
        grid->setFocus();
        // Row index 2 is the third row, id 3, which is the value expected back.
        grid->setCurrentIndex(grid->model()->index(2, 0));
        QTest::keyClick(grid, Qt::Key_Return);  // OK1
    });
    // The three numbers count from 1: the column whose value is returned, the column preselected
    // for the search, and the operator. Here 1, 2, 3 return "Código" and preselect "Descrição" and
    // "Contendo".
    const QVariant v = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "Código");
    EXPECT_EQ(titles, (QStringList{"Código", "Descrição"}));
    EXPECT_EQ(columns, titles);
    EXPECT_EQ(column, "Descrição");
    EXPECT_EQ(op, "Contendo");
    EXPECT_TRUE(wordHasFocus);
    ASSERT_TRUE(v.isValid());
    EXPECT_EQ(v.toInt(), 3);
    EXPECT_FALSE(dlg->query().isActive()) << "Open closes its query";
}

TEST_F(PesquisaGlobal5, ASearchThatFindsOneRowChoosesItWithoutAClick) {
    // No click on OK is queued: the search itself closes the dialog, and without that Open would
    // not return.
    whenModal([&](QWidget*) { search("compra"); });
    const QVariant v = dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(v.toInt(), 3);
}

// The caller's bound values stay with the list through its searches and re-sorts.
TEST_F(PesquisaGlobal5, BoundParametersHoldForEverySearchAndSort) {
    const QString sql = QStringLiteral(
        "select id_procedencia \"Código\", descricao \"Descrição\" from tavix_pcp.procedencia\n"
        " where ativo = :ATIVO and metodo_custo_mp <> :METODO");
    // Keys go without the colon. The refused call at the end writes its keys in lower case, and
    // the clash with the search word's parameter is still found.
    const db::Params params{{"ATIVO", 1}, {"METODO", "MAN"}};
    QList<int> listed, afterSearch, afterSort;
    // Reads the ids from the dialog's query and not from the grid, in the order the query holds
    // them.
    auto ids = [this] {
        QList<int> out;
        for (int r = 0; r < dlg->query().recordCount(); ++r) out << dlg->query().valueAt(r, 0).toInt();
        return out;
    };
    whenModal([&](QWidget*) {
        listed = ids();
        search("abate");  // "Abate Terceirizado" is not active: two rows stay, the choice is the user's
        afterSearch = ids();
        // Column index 1 is "Descrição". The re-sort has to run with both the caller's values and
        // the search word still bound, so the same two rows remain.
        dlg->DBGrid1TitleClick(1);
        afterSort = ids();
        child<QToolButton>("B_OK")->click();
    });
    const QVariant v = dlg->Open(sql, params, 1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(listed, (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(afterSearch, (QList<int>{1, 2}));
    EXPECT_EQ(afterSort, (QList<int>{1, 2}));
    EXPECT_EQ(v.toInt(), 1);

    // A parameter named as the search word would be overwritten by it: refused.
    EXPECT_THROW(
        dlg->Open(sql, {{"ativo", 1}, {"metodo", "MAN"}, {"palavra_pesquisa", "x"}}, 1, 2, 3, pgWordSearch, ""),
        std::invalid_argument);
}

// An invalid QVariant is how the caller tells that nothing was chosen; the three ways out have to
// agree on it.
TEST_F(PesquisaGlobal5, CancelEscapeAndClosingReturnNull) {
    whenModal([&](QWidget*) { child<QToolButton>("B_Cancela")->click(); });
    EXPECT_FALSE(dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "").isValid());
    whenModal([&](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
    EXPECT_FALSE(dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "").isValid());
    whenModal([&](QWidget* w) { w->close(); });
    EXPECT_FALSE(dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "").isValid());
}

TEST_F(PesquisaGlobal5, RowIdIsNeitherShownNorOffered) {
    int gridColumns = 0;
    QStringList columns;
    QString column;
    whenModal([&](QWidget*) {
        gridColumns = child<QTableView>("DBGrid1")->model()->columnCount();
        auto* cb1 = child<QComboBox>("ComboBox1");
        for (int i = 0; i < cb1->count(); ++i) columns << cb1->itemText(i);
        column = cb1->currentText();
        child<QToolButton>("B_OK")->click();
    });
    // The numbers count the hidden column too: 2 is "Código" and 3 is "Descrição", although the
    // grid shows them as its first and second columns.
    const QVariant v = dlg->Open(
        "select ctid::text \"RowId\", id_procedencia \"Código\", descricao \"Descrição\" from tavix_pcp.procedencia", 2,
        3, 3, pgWordSearch, "Código");
    EXPECT_EQ(gridColumns, 2);
    EXPECT_EQ(columns, (QStringList{"Código", "Descrição"}));
    EXPECT_EQ(column, "Descrição") << "DefaultField counts the ROWID column";
    EXPECT_EQ(v.toInt(), 1);
}

// The third row has neither the apostrophe nor the accent. If the word lost them on its way to the
// server, the wrong row or more than one could match, and the dialog would not close with id 1.
TEST_F(PesquisaGlobal5, AWordWithAnApostropheIsBoundAndFound) {
    whenModal([&](QWidget*) { search("d'água"); });
    const QVariant v =
        dlg->Open("select * from (values (1, 'Dianteiro d''água'), (2, 'Traseiro'), (3, 'Paleta d agua')) v(id, nome)",
                  1, 2, 3, pgWordSearch, "");
    EXPECT_EQ(v.toInt(), 1);
}

TEST_F(PesquisaGlobal5, ASecondSearchReplacesTheFirstAndATitleClickKeepsIt) {
    int afterFirst = 0, afterSecond = 0, afterTitle = 0, wheres = 0;
    QString lastLine;
    QVariant firstRow;
    whenModal([&](QWidget*) {
        // Finds three rows, so the dialog stays open for the second search.
        search("abate");
        afterFirst = dlg->query().recordCount();
        search("dia");
        afterSecond = dlg->query().recordCount();
        wheres = whereLines();
        auto* grid = child<QTableView>("DBGrid1");
        // Emits the header's own signal, which spares the test from working out where the title is
        // on screen.
        emit grid->horizontalHeader()->sectionClicked(1);  // "Descrição"
        afterTitle = dlg->query().recordCount();
        lastLine = dlg->query().sql().lines().last();
        // Sorting by description puts id 1 first, and the query has to stand on that first row.
        firstRow = dlg->query().fieldByName("Código").value();
        child<QToolButton>("B_Cancela")->click();
    });
    dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "Código");
    EXPECT_EQ(afterFirst, 3);
    EXPECT_EQ(afterSecond, 2);
    EXPECT_EQ(wheres, 1);
    EXPECT_EQ(afterTitle, 2);
    EXPECT_EQ(lastLine, "ORDER BY \"Descrição\"");
    EXPECT_EQ(firstRow.toInt(), 1);
}

TEST_F(PesquisaGlobal5, NumbersCompareAsNumbersAndSearchAsText) {
    int lessThanTen = 0, startingWithOne = 0;
    whenModal([&](QWidget*) {
        child<QComboBox>("ComboBox1")->setCurrentIndex(0);  // Código
        // The combo box counts from 0 and the operators from 1, so index 4 is operator 5.
        child<QComboBox>("ComboBox2")->setCurrentIndex(4);  // <
        search("10");
        // All six ids are below 10 when compared as numbers.
        lessThanTen = dlg->query().recordCount();
        child<QComboBox>("ComboBox2")->setCurrentIndex(0);  // Iniciado
        auto* edit = child<QLineEdit>("Word_Search");
        edit->clear();
        search("1");
        // The search has already accepted the dialog, but Open cannot return before this lambda
        // ends, so the query can still be read.
        startingWithOne = dlg->query().recordCount();  // one row: chosen at once
    });
    // Returns column 2, so the result is the description although the search ran on the code.
    const QVariant v = dlg->Open(kProcedencias, 2, 1, 1, pgWordSearch, "");
    EXPECT_EQ(lessThanTen, 6) << "as text, 2..6 would be greater than 10";
    EXPECT_EQ(startingWithOne, 1);
    EXPECT_EQ(v.toString(), "Abate Próprio do Dia");
}

// "abc" is not a number, so building the condition for a number column throws. The dialog has to
// turn that into one error message and stay usable instead of letting the exception out of Open.
TEST_F(PesquisaGlobal5, ARejectedSearchShowsTheErrorAndKeepsTheDialogOpen) {
    bool stillOpen = false;
    whenModal([&](QWidget* w) {
        child<QComboBox>("ComboBox1")->setCurrentIndex(0);
        child<QComboBox>("ComboBox2")->setCurrentIndex(4);
        search("abc");
        stillOpen = w->isVisible();
        child<QToolButton>("B_Cancela")->click();
    });
    EXPECT_FALSE(dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "").isValid());
    EXPECT_TRUE(stillOpen);
    // ASSERT guards the indexing on the next line, which would be out of range on an empty list.
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].icon, fw::Icon::Error);
    // A busy cursor set for the search has to be taken back on the error path as well.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PesquisaGlobal5, SingleStyleShowsTheListOnly) {
    // Each flag starts as the opposite of what is expected, so the test fails if the lambda never
    // runs.
    bool panel = true, locate = true, gridFocus = false;
    whenModal([&](QWidget*) {
        panel = child<QWidget>("Panel1")->isVisible();
        locate = child<QToolButton>("B_Localiza")->isVisible();
        gridFocus = child<QTableView>("DBGrid1")->hasFocus();
        // With the search panel hidden the grid has the focus, and Return chooses its current row,
        // the first one.
        QTest::keyClick(child<QTableView>("DBGrid1"), Qt::Key_Return);
    });
    const QVariant v = dlg->Open(kProcedencias, 1, 1, 1, pgSingle, "");
    EXPECT_FALSE(panel);
    EXPECT_FALSE(locate);
    EXPECT_TRUE(gridFocus);
    EXPECT_EQ(v.toInt(), 1);
}

TEST_F(PesquisaGlobal5, LocateIsEnabledOnlyWithAWordAndTheCaseOptionSurvives) {
    bool before = true, after = false;
    whenModal([&](QWidget*) {
        before = child<QToolButton>("B_Localiza")->isEnabled();
        QTest::keyClicks(child<QLineEdit>("Word_Search"), "x");
        after = child<QToolButton>("B_Localiza")->isEnabled();
        // The second Open below uses the same dialog object, which is how the option can carry
        // over.
        child<QRadioButton>("RadioIdentico")->setChecked(true);
        child<QToolButton>("B_Cancela")->click();
    });
    dlg->Open(kProcedencias, 1, 2, 3, pgWordSearch, "");
    EXPECT_FALSE(before);
    EXPECT_TRUE(after);
    // A new call starts with an empty word but keeps "Idêntico".
    QString word = "?";
    whenModal([&](QWidget*) {
        word = child<QLineEdit>("Word_Search")->text();
        search("abate");  // as typed: no row starts with lower-case "abate"
        child<QToolButton>("B_Cancela")->click();
    });
    // Operator 1 is "starts with". As typed, "abate" does not match "Abate", and since no row is
    // found the dialog stays open until it is cancelled.
    dlg->Open(kProcedencias, 1, 2, 1, pgWordSearch, "");
    EXPECT_TRUE(word.isEmpty());
    EXPECT_TRUE(child<QRadioButton>("RadioIdentico")->isChecked());
    EXPECT_EQ(dlg->query().recordCount(), 0);
}

// The statement fails when the query is opened, before the dialog shows, so no whenModal is
// queued. The error goes to the caller as an exception and not into a message box.
TEST_F(PesquisaGlobal5, AnErrorInTheCallersStatementReachesTheCaller) {
    EXPECT_THROW(dlg->Open("select nada from tabela_que_nao_existe", 1, 1, 1, pgWordSearch, ""), db::Error);
}

}  // namespace
