// Mother orders as planners use them: the lookup of the orders a mother may take, attaching
// and detaching with the header locked meanwhile, the pages summing the attached orders,
// deleting a mother, and a new mother's line and company.
#include <QDateEdit>
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>

#include "EditorSession.h"
#include "lifecycle/LockedOrder.h"
#include "lifecycle/Refusal.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "mother/MotherOrders.h"
#include "mother/TF_ProgramacaoOrdemProducaoDetalheMae.h"

using namespace editortest;

namespace {

// The mother under test. The second one, kOther, already holds order 990606 and must keep it in
// every test.
constexpr int kMother = 990691;
constexpr int kOther = 990692;
using Editor = TF_ProgramacaoOrdemProducaoDetalheMae;

// The seven orders are built around one match: 990601 and 990602 fit the mother in day, family,
// line and company, and each of the others differs in one point. The tests work through the real
// screen and its editor, and read the result back from the database.
class Mother : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        clean();
        for (int m : {kMother, kOther})
            exec(
                "insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, "
                "id_familia, id_linha_producao) values (" +
                std::to_string(m) + ", 1, 'mae " + std::to_string(m) + "', date_trunc('day', localtimestamp), 1, 2)");
        // id, company, line, family, day offset and time, mother
        order(990601, 1, 2, 1, "interval '10 hours 30 minutes'", "null");  // a time part: same day
        // Same day as the mother, to the minute. Together with 990601 at 10:30 it shows that the
        // day is compared and the time of day is not.
        order(990602, 1, 2, 1, "interval '0 hours'", "null");
        order(990603, 1, 2, 2, "interval '0 hours'", "null");                  // another family
        order(990604, 1, 1, 1, "interval '0 hours'", "null");                  // another line
        order(990605, 1, 2, 1, "interval '1 day'", "null");                    // another day
        order(990606, 1, 2, 1, "interval '0 hours'", std::to_string(kOther));  // already in a mother
        order(990607, 2, 2, 1, "interval '0 hours'", "null");                  // another company
        // Both orders make the same product, so a page that sums them must show one row with 100 +
        // 50 = 150.
        item(990601, 100);
        item(990602, 50);
        selectLine(2);
        listProgrammed();
        editor_ = screen->F_ProgramacaoOrdemProducaoDetalheMae;
        ASSERT_NE(editor_, nullptr);
    }
    void TearDown() override {
        // The base class closes its screen first, so the rows are deleted when no editor is
        // working on them.
        EditorTest::TearDown();
        clean();
    }
    static void clean() {
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp between 990600 and 990699");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp between 990600 and 990699");
        // The mother made through the screen gets an id the test does not choose, so mothers are
        // removed by description. LIKE respects case, so 'mae %' does not cover 'MAE NOVA', which
        // is named separately.
        exec("delete from tavix_pcp.tabela_pcp_mae where descricao like 'mae %' or descricao = 'MAE NOVA'");
    }
    // The arguments at and mother go into the statement as SQL text: an interval added to today's
    // midnight, and either an id or the word null.
    static void order(int id, int company, int line, int family, const char* at, const std::string& mother) {
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao, prioridade, "
            "data_programacao, id_linha_producao, id_familia, id_tabela_pcp_mae) values (" +
            std::to_string(id) + ", " + std::to_string(company) + ", 'A', 'P', 'mae op " + std::to_string(id) +
            "', 90, date_trunc('day', localtimestamp) + " + at + ", " + std::to_string(line) + ", " +
            std::to_string(family) + ", " + mother + ")");
    }
    static void item(int order, int quantity) {
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, quantidade_produzir) values (nextval('tavix_pcp.sq_item_tabela_pcp'), " +
            std::to_string(order) + ", 1, 1, " + std::to_string(quantity) + ")");
    }
    // Gives the mother's id as text, or "-" for an order without one, so the two states compare as
    // plainly as two ids.
    static std::string motherOf(int order) {
        return sql("select coalesce(id_tabela_pcp_mae::text, '-') from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                   std::to_string(order));
    }
    // Opens mother `id` in its editor and runs `act` inside; the editor is left with Sair.
    void inEditor(int id, const std::function<void()>& act) {
        // Registered before alteraMae, which opens the editor and returns only when it closes. The
        // assert inside leaves just these steps and not the test that called them.
        whenModal([&](QWidget* w) {
            ASSERT_EQ(w, editor_);
            act();
            // An action may have closed the editor already. Otherwise it is closed here, as
            // alteraMae would not return.
            if (editor_->isVisible()) editor_->B_Sair->click();
        });
        editor_->alteraMae(id, QStringLiteral("P"));
    }
    // Clicks the add button and, in the lookup, notes the orders offered and chooses `chosen`.
    QStringList addThrough(int chosen) {
        QStringList offered;
        // The lookup opens on top of the editor, so this runs while the editor's own steps are
        // still in progress. The cast relies on the add button opening that lookup and no other
        // window.
        whenModal([&](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(w);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) offered << q.valueAt(r, 0).toString();
            ASSERT_TRUE(q.locate(QStringLiteral("Código"), chosen));
            p->B_OKClick();
        });
        // The click returns when the lookup has closed, so the offered orders are complete on the
        // next line.
        editor_->btnAddOP->click();
        // Sorted so the test does not depend on the lookup's own order. All ids have six digits,
        // so sorting them as text equals sorting them as numbers.
        offered.sort();
        return offered;
    }

    // Taken from the screen in SetUp and not deleted here, so it must not be used once the base
    // class has closed the screen.
    Editor* editor_ = nullptr;
};

TEST_F(Mother, TheLookupOffersTheMothersDayFamilyLineAndCompanyAndTheHeaderLocks) {
    QStringList first, second;
    int rows = -1;
    QVariant summed;
    bool lockedAfter = false, freeBefore = false;
    inEditor(kMother, [&] {
        freeBefore = editor_->edtFamilia->isEnabled() && editor_->edtProgramacao->isEnabled();
        first = addThrough(990601);
        // Checked after the first attached order. From then on family and date must stay as they
        // are, because the orders were offered on the strength of them.
        lockedAfter = !editor_->edtFamilia->isEnabled() && !editor_->b_familia->isEnabled() &&
                      !editor_->edtProgramacao->isEnabled();
        // The first order now has a mother, so the lookup leaves it out and offers 990602 alone.
        second = addThrough(990602);
        // Two orders of one product: one row with both quantities.
        rows = editor_->Q_ItensOP.recordCount();
        // Read only when there is exactly one row. Otherwise the value stays invalid, counts as 0
        // and fails the comparison with 150.
        if (rows == 1) summed = editor_->Q_ItensOP.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIR")).value();
    });
    EXPECT_EQ(first, (QStringList{"990601", "990602"}));
    EXPECT_EQ(second, (QStringList{"990602"}));
    EXPECT_TRUE(freeBefore);
    EXPECT_TRUE(lockedAfter);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(summed.toDouble(), 150);
    EXPECT_EQ(motherOf(990601), std::to_string(kMother));
    EXPECT_EQ(motherOf(990602), std::to_string(kMother));
}

TEST_F(Mother, AnOrderAnotherPlannerAttachedMeanwhileIsRefused) {
    // Calls attach directly, as happens when the lookup was read before another planner took the
    // order. The condition is checked again on attaching, and the other mother keeps her order.
    EXPECT_THROW(mother::attach(*screen->MainTable.connection(), kMother, 990606), lifecycle::Refusal);
    EXPECT_EQ(motherOf(990606), std::to_string(kOther));
    mother::attach(*screen->MainTable.connection(), kMother, 990602);
    EXPECT_EQ(motherOf(990602), std::to_string(kMother));
    // An order deleted meanwhile is refused as gone, not as attached elsewhere.
    try {
        // This id lies in the range cleaned before the test and is not among the orders inserted.
        mother::attach(*screen->MainTable.connection(), kMother, 990699);
        // Reached only if attach did not throw, so a silent success counts as a failure too.
        ADD_FAILURE() << "a missing order was attached";
    } catch (const lifecycle::Refusal& r) {
        EXPECT_EQ(r.text(), lifecycle::OrderTexts::gone(990699));
    }
}

TEST_F(Mother, RemovingOrdersRefreshesAndTheLastOneUnlocksTheHeader) {
    // Written straight to the table before the editor opens, so the editor finds two attached
    // orders from the start.
    exec("update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = " + std::to_string(kMother) +
         " where id_tabela_pcp in (990601, 990602)");
    std::vector<int> related;
    bool unlocked = false;
    inEditor(kMother, [&] {
        related.push_back(editor_->Q_OpRelacionadas.recordCount());
        // The answer must be in place before the click, which asks for confirmation. With No the
        // count has to stay at 2.
        messages->answers = {fw::Answer::No};
        editor_->btnExcluiOP->click();
        related.push_back(editor_->Q_OpRelacionadas.recordCount());
        // Each removal asks again, so each round sets a new Yes. The counts go 2, 2, 1, 0, which
        // also shows that the list is read again after every removal.
        for (int i = 0; i < 2; ++i) {
            messages->answers = {fw::Answer::Yes};
            editor_->btnExcluiOP->click();
            related.push_back(editor_->Q_OpRelacionadas.recordCount());
        }
        unlocked = editor_->edtFamilia->isEnabled() && editor_->edtProgramacao->isEnabled();
    });
    EXPECT_EQ(related, (std::vector<int>{2, 2, 1, 0}));
    EXPECT_TRUE(unlocked);
    EXPECT_EQ(motherOf(990601), "-");
    EXPECT_EQ(motherOf(990602), "-");
    // Removing an order from its mother only clears the link: both orders are still stored.
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp in (990601, 990602)"), "2");
}

TEST_F(Mother, DeletingAMotherLeavesItsOrdersWithoutAMotherAndOthersUntouched) {
    exec("update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = " + std::to_string(kMother) +
         " where id_tabela_pcp in (990601, 990602)");
    // The list made in SetUp dates from before the two orders were attached, so it is read again.
    listProgrammed();
    int row = -1;
    // Mothers and ordinary orders share this list, and TABELA_MAE tells them apart: 1 on a
    // mother's row, 0 on an order's. Both the mark and the id must fit.
    for (int r = 0; r < screen->MainTable.recordCount(); ++r)
        if (screen->MainTable.valueAt(r, screen->MainTable.fieldIndex(QStringLiteral("TABELA_MAE"))).toInt() == 1 &&
            screen->MainTable.valueAt(r, screen->MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP_MAE"))).toInt() ==
                kMother)
            row = r;
    // Without this stop the test would go on and delete whichever row happened to be current.
    ASSERT_GE(row, 0) << "the mother's row is not listed";
    screen->MainTable.moveTo(row);
    messages->answers = {fw::Answer::Yes};
    screen->B_ExcluiClick();
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = " + std::to_string(kMother)),
              "0")
        << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(motherOf(990601), "-");
    EXPECT_EQ(motherOf(990602), "-");
    EXPECT_EQ(motherOf(990606), std::to_string(kOther));
    // Its former orders are listed as ordinary orders.
    EXPECT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), 990601));
    // The mark is 0 on the row just located, so it is the order itself that was found and not a
    // mother.
    EXPECT_EQ(screen->MainTable.fieldByName(QStringLiteral("TABELA_MAE")).asInteger(), 0);
}

TEST_F(Mother, ANewMotherOnAnEmptyListTakesTheScreensLine) {
    // A day far ahead: the list is empty.
    screen->cxDatePeriodo->setDate(QDate::currentDate().addYears(5));
    screen->B_LocalizaClick();
    // The empty list is the point of the test: there is no current row to take a line from, so the
    // 2 read below must come from the line selected on the screen.
    ASSERT_TRUE(screen->MainTable.isEmpty());
    QString line, company;
    whenModal([&](QWidget*) {
        line = editor_->Q_TabelaMae.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asString();
        company = editor_->Q_TabelaMae.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asString();
        editor_->Q_TabelaMae.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("MAE NOVA"));
        // The family is typed by its code, and leaving the field turns it into the id. Code 101
        // ends up as id_familia 1 in the stored row.
        editor_->Q_TabelaMae.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("101"));
        editor_->edtFamiliaExit();
        editor_->B_Grava->click();
    });
    // Blocks until the steps above have saved the mother and closed the editor.
    screen->btnOPMae->click();
    EXPECT_EQ(line, "2");
    EXPECT_EQ(company, "1");
    EXPECT_EQ(sql("select concat_ws('|', id_linha_producao, codigo_empresa, id_familia, usuario_criacao) from "
                  "tavix_pcp.tabela_pcp_mae where descricao = 'MAE NOVA'"),
              "2|1|1|PLANEJADOR");

    // Nothing to take a line from: refused with a message, no window.
    messages->shown.clear();
    // Default values without a line replace those the screen supplies, so the editor has nothing
    // to start a mother from.
    editor_->defaults = [] { return mother::MotherDefaults{}; };
    // No steps are registered for a window this time, because the refusal must come before one
    // opens.
    editor_->novaMae(QStringLiteral("P"));
    EXPECT_EQ(texts(*messages), (QStringList{"Selecione uma Linha de Produção para criar a OP Mãe."}));
}

}  // namespace
