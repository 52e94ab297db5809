/*
 * Drives the filter dialog of a demo browse screen and checks the statement, the rows and the
 * saved criteria it leaves behind. Fixture tests start from four fresh rows and open the dialog
 * through B_Filtro; a callback armed beforehand fills it, by dataset or by keyboard, and ends it
 * with OK or Cancel. The click returns once the dialog has closed, so results are read after it.
 * The parameterised cases bypass the dialog and call fw::buildFilterConditions on the same
 * screen's table.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "DemoScreen.h"
#include "FormsSession.h"
#include "Mnemonics.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/forms/FilterSql.h"
#include "framework/forms/TF_FiltroGlobal2.h"
#include "framework/forms/TFilter5.h"

namespace {

using formstest::whenModal;

// One criterion in the dialog's own terms. Dates, numbers and lists stay text here, so converting
// them is left to the code under test. Conector E becomes AND and OU becomes OR; valor2 is filled
// for ENTRE and left empty for the other operators used here.
struct Crit {
    QString conector, campo, operador, valor1, valor2;
};

// Members are destroyed in reverse order of declaration: the screen goes first, then the
// connection it was built on, then the scripted messages.
class Filter : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        // The table is recreated before the screen is built and shown, so that its list starts
        // with the four fixture rows.
        formstest::resetCuts();
        conn = formstest::session();
        s = std::make_unique<formstest::TF_DemoCortes>(conn.get());
        s->show();
    }
    // Runs the screen's filter with these criteria (replacing the dialog's) and OK or Cancel.
    void filter(const std::vector<Crit>& criteria, bool ok = true, const char* shot = nullptr) {
        // Must be armed before the click below, because the callback runs while that click is
        // still inside the modal dialog. The criteria are captured by value, so the callback works
        // on its own copy.
        whenModal([&, criteria, ok, shot](QWidget* w) {
            auto* d = static_cast<TF_FiltroGlobal2*>(w);
            // Closing and reopening drops the rows the dialog started with, that is the criteria
            // saved earlier. filter({}) depends on this to hand over an empty list.
            d->Q_Criterio.close();
            d->Q_Criterio.open();
            for (const Crit& c : criteria) {
                d->Q_Criterio.append();
                d->Q_Criterio.fieldByName("conector").setValue(c.conector);
                d->Q_Criterio.fieldByName("campo").setValue(c.campo);
                // The operator goes in before the values because changing it can clear them: set
                // last, IGUAL would null valor2 and NULO would null both.
                d->Q_Criterio.fieldByName("operador").setValue(c.operador);
                d->Q_Criterio.fieldByName("valor1").setValue(c.valor1);
                d->Q_Criterio.fieldByName("valor2").setValue(c.valor2);
                d->Q_Criterio.post();
            }
            // A picture is taken when the caller names one and PLANNING_SCREENSHOT_DIR is set. It
            // has to come before the button click, which closes the dialog.
            if (shot)
                if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
                    w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(shot));
            d->findChild<QToolButton*>(ok ? "B_OK" : "B_Cancela")->click();
        });
        s->B_Filtro->click();
    }
    // Reads the ids in the order of the screen's table, so the comparisons check the sorting as
    // well as the selection.
    std::vector<int> ids() {
        std::vector<int> out;
        for (int r = 0; r < s->MainTable.recordCount(); ++r)
            out.push_back(s->MainTable.valueAt(r, s->MainTable.fieldIndex("id_corte")).toInt());
        return out;
    }
    // Counts the screen's own copy of the criteria, which remains after the dialog is gone.
    int savedCriteria() const { return s->Q_Criterio_Filtro2.recordCount(); }

    fw::ScopedScriptedMessages messages;
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<formstest::TF_DemoCortes> s;
};

// In quoted SQL text the apostrophe would end the literal early. Finding row 3 without a message
// shows that the value reached the database whole.
TEST_F(Filter, AnApostropheInATextValueIsBoundAndFound) {
    filter({{"E", "descricao", "IGUAL", "Contra-filé d'ouro", ""}}, true, "F_FiltroGlobal2.png");
    EXPECT_EQ(ids(), (std::vector<int>{3}));
    EXPECT_EQ(savedCriteria(), 1);
    EXPECT_TRUE(messages->shown.empty());
}

// Row 2 is dated 31/05 17:30 and would be lost if the upper bound meant midnight. Its neighbours
// lie just outside: row 4 at 30/04 23:59 and row 3 at 01/06 00:00.
TEST_F(Filter, BetweenTwoDatesKeepsTheWholeMonthAndOrder) {
    filter({{"E", "data_corte", "ENTRE", "01/05/2024", "31/05/2024"}});
    EXPECT_EQ(ids(), (std::vector<int>{1, 2})) << "31/05 17:30 is a day of May";
    EXPECT_EQ(s->MainTable.sql().lines().last(), "order by id_corte");
}

// The first filter gives the screen a statement and a saved criterion that could be lost. The
// second, with 31 February, must leave both as they were.
TEST_F(Filter, AnImpossibleDateStopsWithTheDateMessageAndChangesNothing) {
    filter({{"E", "descricao", "CONTENDO", "a", ""}});
    ASSERT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));  // every name holds an "a"
    const db::SqlText before = s->MainTable.sql();
    filter({{"E", "data_corte", "IGUAL", "31/02/2024", ""}});
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Data Inválida!\nFormato válido : DD/MM/AAAA");
    EXPECT_EQ(messages->shown[0].icon, fw::Icon::Error);
    EXPECT_EQ(s->MainTable.sql(), before);
    EXPECT_EQ(s->Q_Criterio_Filtro2.fieldByName("operador").asString(), "CONTENDO") << "saved criteria kept";
}

// Weights above 15 are 20 and 30, hence rows 2 and 3; the null weight of row 4 does not match. The
// text abc cannot become a number, so the second filter fails and the first one must survive it.
TEST_F(Filter, ACriterionTheDatabaseRejectsLeavesTheListAndTheSavedCriteria) {
    filter({{"E", "peso", "MAIOR", "15", ""}});
    ASSERT_EQ(ids(), (std::vector<int>{2, 3}));
    filter({{"E", "peso", "MAIOR", "abc", ""}});
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, "Erro no Critério de Seleção!");
    EXPECT_EQ(ids(), (std::vector<int>{2, 3}));
    EXPECT_EQ(s->Q_Criterio_Filtro2.fieldByName("valor1").asString(), "15");
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, so none may stay open here.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(Filter, RemovingEveryCriterionListsAllRowsInTheSameOrder) {
    // DENTRO picks rows 1 and 3, and OU adds row 4, the one without a weight.
    filter({{"E", "id_corte", "DENTRO", "1, 3", ""}, {"OU", "peso", "NULO", "", ""}});
    ASSERT_EQ(ids(), (std::vector<int>{1, 3, 4}));
    filter({});
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(savedCriteria(), 0);
}

TEST_F(Filter, CancelLeavesTheListAndTheSavedCriteria) {
    filter({{"E", "descricao", "INICIADO", "Pi", ""}});
    ASSERT_EQ(ids(), (std::vector<int>{1}));
    // Applied, this criterion would list row 2, Alcatra. A list still holding row 1 therefore
    // proves that Cancel discarded it.
    filter({{"E", "descricao", "FINALIZADO", "ra", ""}}, false);
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    EXPECT_EQ(s->Q_Criterio_Filtro2.fieldByName("operador").asString(), "INICIADO");
}

// A planner without a mouse: Insert adds a criterion and puts the focus on its column,
// Tab walks to the operator and the value, Alt+O applies; Ctrl+Delete removes a criterion.
TEST_F(Filter, TheKeyboardAloneAddsAppliesAndRemovesCriteria) {
    // Looks up the focused widget for each key, so the keys follow the focus as Tab moves it. The
    // ASSERT leaves just this lambda, not the test.
    auto key = [](QKeySequence seq) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        QTest::keySequence(f, seq);
    };
    auto type = [](const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); };
    whenModal([&](QWidget* w) {
        auto* d = static_cast<TF_FiltroGlobal2*>(w);
        d->DBCtrlGrid1->setFocus();
        key(Qt::Key_Insert);
        EXPECT_EQ(d->Q_Criterio.state(), db::DataSetState::Insert);
        EXPECT_EQ(QApplication::focusWidget(), d->DBComboBox1);
        // The start of a name is enough to choose an entry: desc ends up saved as descricao, and
        // CONT below as CONTENDO.
        type("desc");
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d->DBComboBox2);
        type("CONT");
        key(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d->DBEdit1);
        type("lcat");
        // The test does not post the new criterion itself; the saved count of 1 shows that OK took
        // it in.
        key(QKeySequence(Qt::ALT | Qt::Key_O));
    });
    s->B_Filtro->click();
    EXPECT_EQ(ids(), (std::vector<int>{2}));
    ASSERT_EQ(savedCriteria(), 1);
    EXPECT_EQ(s->Q_Criterio_Filtro2.fieldByName("campo").asString(), "descricao");
    EXPECT_EQ(s->Q_Criterio_Filtro2.fieldByName("operador").asString(), "CONTENDO");

    // The dialog opens again with the one saved criterion. Deleting it and confirming must empty
    // the saved list and bring back the four rows.
    whenModal([&](QWidget* w) {
        auto* d = static_cast<TF_FiltroGlobal2*>(w);
        d->DBCtrlGrid1->setFocus();
        EXPECT_EQ(d->Q_Criterio.recordCount(), 1);
        key(QKeySequence(Qt::CTRL | Qt::Key_Delete));
        EXPECT_EQ(d->Q_Criterio.recordCount(), 0) << "deleted without a question";
        key(QKeySequence(Qt::ALT | Qt::Key_O));
    });
    s->B_Filtro->click();
    EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(savedCriteria(), 0);
    EXPECT_TRUE(messages->shown.empty());
}

TEST_F(Filter, CancelaIsAltCAndEscape) {
    for (QKeySequence seq : {QKeySequence(Qt::ALT | Qt::Key_C), QKeySequence(Qt::Key_Escape)}) {
        SCOPED_TRACE(seq.toString().toStdString());
        whenModal([seq](QWidget* w) {
            auto* d = static_cast<TF_FiltroGlobal2*>(w);
            d->DBCtrlGrid1->setFocus();
            // A criterion is begun first, so that each key has to cancel with an insertion under
            // way and the focus inside a field.
            QTest::keySequence(d->DBCtrlGrid1, QKeySequence(Qt::Key_Insert));
            QTest::keySequence(QApplication::focusWidget(), seq);
            // A mnemonic animates the click first.
            EXPECT_TRUE(QTest::qWaitFor([d] { return !d->isVisible(); }, 2000));
        });
        s->B_Filtro->click();
        EXPECT_EQ(savedCriteria(), 0);
        EXPECT_EQ(ids(), (std::vector<int>{1, 2, 3, 4}));
    }
}

TEST_F(Filter, EveryAltKeyOfTheDialogsIsUnique) {
    TF_FiltroGlobal2 filtro;
    filtro.show();
    // A failure names each shared key with the object names of its owners. Hidden controls and
    // labels without a buddy are not counted.
    EXPECT_TRUE(formstest::clashingMnemonics(&filtro).isEmpty())
        << formstest::clashingMnemonics(&filtro).join("; ").toStdString();
    TFilter5 okCancel;
    okCancel.show();
    EXPECT_TRUE(formstest::clashingMnemonics(&okCancel).isEmpty());
}

// A criterion with the exact condition line it must produce and the values bound to that line's
// parameters, in the order the builder lists them.
struct OpCase {
    Crit crit;
    QString line;
    QVariantList values;
};

class FilterOperators : public Filter, public ::testing::WithParamInterface<OpCase> {};

TEST_P(FilterOperators, BuildTheirConditionWithBoundTypedValues) {
    const OpCase& c = GetParam();
    const auto cond =
        fw::buildFilterConditions({{"E", "id_corte", "MAIOR", "0", ""},
                                   {c.crit.conector, c.crit.campo, c.crit.operador, c.crit.valor1, c.crit.valor2}},
                                  s->MainTable);
    ASSERT_EQ(cond.lines.size(), 4);
    EXPECT_EQ(cond.lines[0], "/* Clausula WHERE */");
    EXPECT_EQ(cond.lines[1], "WHERE ");
    EXPECT_EQ(cond.lines[3], c.line);
    QVariantList values;
    for (const auto& [name, value] : cond.values.items())
        if (QString::fromStdString(name).startsWith("FILTRO_2_")) values << value;
    EXPECT_EQ(values, c.values) << c.line.toStdString();
}

// Some cases show a conversion: " fil " is trimmed and wrapped into %fil%, "1, 2,3" splits into
// three parameters, CONTENDO on a number casts the column to text, ENTRE on a timestamp compares
// whole days, and NULO binds nothing. Tests are named by index.
INSTANTIATE_TEST_SUITE_P(
    Cases, FilterOperators,
    ::testing::Values(
        OpCase{{"E", "descricao", "CONTENDO", " fil ", ""}, "AND  \"descricao\" LIKE :FILTRO_2_1", {"%fil%"}},
        OpCase{{"OU", "descricao", "INICIADO", "Pi", ""}, "OR  \"descricao\" LIKE :FILTRO_2_1", {"Pi%"}},
        OpCase{{"E", "descricao", "FINALIZADO", "ra", ""}, "AND  \"descricao\" LIKE :FILTRO_2_1", {"%ra"}},
        OpCase{{"E", "peso", "CONTENDO", "0", ""}, "AND  \"peso\"::text LIKE :FILTRO_2_1", {"%0%"}},
        OpCase{{"E", "id_corte", "DENTRO", "1, 2,3", ""},
               "AND  \"id_corte\" IN (:FILTRO_2_1, :FILTRO_2_2, :FILTRO_2_3)",
               {"1", "2", "3"}},
        OpCase{{"E", "peso", "DIFERENTE", "10", ""}, "AND  \"peso\" <> :FILTRO_2_1", {"10"}},
        OpCase{{"E", "data_corte", "ENTRE", "01/05/2024", "31/05/2024"},
               "AND  date_trunc('day', \"data_corte\") BETWEEN :FILTRO_2_1 AND :FILTRO_2_2",
               {QDate(2024, 5, 1), QDate(2024, 5, 31)}},
        OpCase{{"E", "peso", "MAIOR IGUAL", "20", ""}, "AND  \"peso\" >= :FILTRO_2_1", {"20"}},
        OpCase{{"E", "peso", "MENOR", "20", ""}, "AND  \"peso\" < :FILTRO_2_1", {"20"}},
        OpCase{{"E", "peso", "MENOR IGUAL", "20", ""}, "AND  \"peso\" <= :FILTRO_2_1", {"20"}},
        OpCase{{"E", "peso", "NULO", "", ""}, "AND  \"peso\" IS NULL", {}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

// A column name cannot be bound like a value: it is written into the statement between double
// quotes, and the quote in this one would end the identifier. The builder must throw instead of
// producing a condition.
TEST_F(Filter, AColumnTheQueryDoesNotHaveIsRefused) {
    EXPECT_ANY_THROW(fw::buildFilterConditions({{"E", "descricao\" or 1=1 --", "IGUAL", "x", ""}}, s->MainTable));
}

// The dialog is not shown here: changing the operator field alone must clear the values and lock
// the edits. Going from ENTRE to IGUAL nulls valor2 and keeps "a" in valor1; NULO then nulls that
// too.
TEST_F(Filter, ChoosingNuloClearsBothValuesAndAnythingButEntreTheSecond) {
    TF_FiltroGlobal2 d;
    d.Q_Criterio.append();
    d.Q_Criterio.fieldByName("valor1").setValue("a");
    d.Q_Criterio.fieldByName("valor2").setValue("b");
    d.Q_Criterio.fieldByName("operador").setValue("ENTRE");
    EXPECT_EQ(d.Q_Criterio.fieldByName("valor2").asString(), "b");
    EXPECT_FALSE(d.DBEdit2->isReadOnly());
    d.Q_Criterio.fieldByName("operador").setValue("IGUAL");
    EXPECT_TRUE(d.Q_Criterio.fieldByName("valor2").isNull());
    EXPECT_EQ(d.Q_Criterio.fieldByName("valor1").asString(), "a");
    EXPECT_TRUE(d.DBEdit2->isReadOnly());
    d.Q_Criterio.fieldByName("operador").setValue("NULO");
    EXPECT_TRUE(d.Q_Criterio.fieldByName("valor1").isNull());
    EXPECT_TRUE(d.DBEdit1->isReadOnly());
}

}  // namespace
