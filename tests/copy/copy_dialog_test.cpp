// Copying orders as planners do it from the scheduling screen: the dialog's quantity and
// dates, the checks that stop a copy before anything is written, the three sources (the
// planner's card, the current order, the ticked orders) and the warnings about products the
// copy leaves out; the messages answered by the test.
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "EditorSession.h"
#include "copy/TF_ProgramacaoOrdemProducaoCopiar.h"
#include "db/Error.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "planner/TPlanner.h"

using namespace editortest;

namespace {

// kFirst and kFirst + 1 on line 2 (company 1, production date typed), programmed today, with
// kFirst + 1 under mother kMother; kIndustrial.. on line 9 (company 2, industrialised).
constexpr int kFirst = 990401;
// The fixed order numbers in tabela_pcp stay between 990400 and 990499, the range that copies()
// and copyCount() leave out, so an order outside it counts as a copy. 990499 itself must stay
// free: a refusal case uses it as the number of an order that does not exist.
constexpr int kMother = 990491;
constexpr int kIndustrial = 990411;

using Dialog = TF_ProgramacaoOrdemProducaoCopiar;

// The server's day, which the program and the checks use.
QDate today() {
    // Read on the first call and kept for the run. The refusal cases call this through dayText()
    // while the tests are being registered, before a SetUp() has run, so it opens its own
    // connection and must not depend on the fixture.
    static const QDate day =
        QDate::fromString(QString::fromStdString(testsupport::scalar(
                              testsupport::TestDatabase::instance().connectSuper().get(), "select current_date::text")),
                          Qt::ISODate);
    return day;
}

// Seeds orders under fixed numbers, lists them on the screen and gives the tests the means to
// drive the dialog and find what it wrote. Sources and copies both carry a description beginning
// with "copiar ", since a copy keeps its source's description; only the number range tells the two
// apart. A new seeded order needs both marks, or it is counted as a copy or survives clean().
class Copy : public EditorTest {
protected:
    // Cleaning comes before seeding because the numbers are fixed and rows left by an interrupted
    // run would mix with the new ones. The listing comes last so that the screen reads the orders
    // just inserted.
    void SetUp() override {
        EditorTest::SetUp();
        clean();
        SetUpOrders();
        selectLine(2);
        listProgrammed();
    }
    // Call clean() first when seeding again within a test, as the same numbers are inserted each
    // time. The mother goes in before the orders because the second order refers to it.
    static void SetUpOrders() {
        exec(
            "insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, "
            "id_familia, id_linha_producao) values (" +
            std::to_string(kMother) + ", 1, 'copiar mae', date_trunc('day', localtimestamp), 1, 2)");
        for (int i = 0; i < 2; ++i) order(kFirst + i, 2, 1, "P", i == 1 ? std::to_string(kMother) : "null");
        item(kFirst, 1);
        item(kFirst, 2);
        item(kFirst + 1, 3);
        // A single raw material row, on kFirst only: with raw material copied, three copies of
        // kFirst must give three rows, and with the box unticked none.
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, sobra) values (990401, " +
            std::to_string(kFirst) + ", 1, 1, 1, 300, 0)");
    }
    // The rows go after the base class has torn down, so exec() has to keep working at that point.
    void TearDown() override {
        EditorTest::TearDown();
        clean();
    }
    // Items and raw material are found through the descriptions of their orders, so they must be
    // deleted while the orders still exist. Mothers go last, once no order refers to them. Copies
    // are removed along with the sources.
    static void clean() {
        const std::string mine = "(select id_tabela_pcp from tavix_pcp.tabela_pcp where descricao like 'copiar %')";
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp in " + mine);
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp in " + mine);
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp in " + mine);
        exec("delete from tavix_pcp.tabela_pcp_mae where descricao like 'copiar %'");
        exec("update tavix_pcp.linha_producao set ativa = 1 where id_linha_producao = 2");
    }
    // The company is taken from the line, so the two cannot disagree. `mother` is pasted into the
    // statement as SQL text: either a number or the word null.
    static void order(int id, int line, int family, const char* origin, const std::string& mother = "null") {
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "prioridade, data_programacao, id_linha_producao, id_familia, id_tabela_pcp_mae) values (" +
            std::to_string(id) + ", (select codigo_empresa from tavix_pcp.linha_producao where id_linha_producao = " +
            std::to_string(line) + "), 'A', '" + origin + "', 'P', 'copiar " + std::to_string(id) + "', 90, " +
            "date_trunc('day', localtimestamp), " + std::to_string(line) + ", " + std::to_string(family) + ", " +
            mother + ")");
    }
    // Each call takes a new item number from the sequence, so the same product can be put on an
    // order twice, which the duplicate cases need. The company is always written as 1, whatever
    // the order's own.
    static void item(int order, int product) {
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, quantidade_produzir) values (nextval('tavix_pcp.sq_item_tabela_pcp'), " +
            std::to_string(order) + ", 1, " + std::to_string(product) + ", 100)");
    }
    // The copies made so far, by number.
    static std::string copies() {
        // Without copies the result is an empty string rather than null. Otherwise it is an
        // ascending comma list that can be placed as it stands inside "in (...)".
        return sql(
            "select coalesce(string_agg(id_tabela_pcp::text, ',' order by id_tabela_pcp), '') from "
            "tavix_pcp.tabela_pcp where descricao like 'copiar %' and id_tabela_pcp not between 990400 and 990499");
    }
    // Must keep the same filter as copies(), or the count and the list would speak of different
    // orders.
    static int copyCount() {
        return std::stoi(
            sql("select count(*) from tavix_pcp.tabela_pcp where descricao like 'copiar %' and "
                "id_tabela_pcp not between 990400 and 990499"));
    }
    // Opens the dialog with the copy button and runs `act` inside it; a dialog left open is
    // cancelled.
    void inDialog(const std::function<void(Dialog*)>& act) {
        // Stays false if no modal window appears or if the window is not the copy dialog. A failed
        // ASSERT inside the handler leaves only the handler, so the check after the click is what
        // reports a dialog that never ran `act`.
        bool opened = false;
        // Installed before the click, because the click does not return until the modal dialog has
        // closed.
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<Dialog*>(w);
            ASSERT_NE(d, nullptr) << "the copy dialog did not open";
            opened = true;
            act(d);
            // Also reached when an ASSERT inside `act` fails, as that returns here. Without the
            // cancel, the click below would wait on an open dialog.
            if (d->isVisible()) d->SpeedButton1->click();
        });
        ASSERT_TRUE(screen->b_copiar->isEnabled());
        screen->b_copiar->click();
        EXPECT_TRUE(opened);
    }
    // Gives an empty string when nothing was shown, so a comparison fails with a readable
    // difference instead of reading past the list.
    QString last() {
        const QStringList t = texts(*messages);
        return t.isEmpty() ? QString() : t.last();
    }
};

// The quantity counts only while the box is ticked: {false, 3, 1} types 3, unticks the box and
// must still make a single copy.
TEST_F(Copy, OneCopyUnlessMoreThanOneIsAskedFor) {
    struct Case {
        bool moreThanOne;
        int quantity;
        int made;
    } cases[] = {{false, 3, 1}, {true, 3, 3}, {true, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quantity);
        // Each round starts from fresh rows and an empty message list; otherwise copies of the
        // previous round would be counted and value(0) below would be an older question.
        clean();
        SetUpOrders();
        listProgrammed();
        messages->shown.clear();
        selectOrder(kFirst);
        inDialog([&](Dialog* d) {
            EXPECT_EQ(d->EdOrdemOrigem->text(), QString::number(kFirst));
            EXPECT_TRUE(d->cbxCopiarMateriaPrima->isChecked());
            EXPECT_FALSE(d->edtQuantidade->isVisible());
            // Raised, then hidden again when the copy is to be single.
            d->chkCopiarMaisDeUmaOP->click();
            EXPECT_TRUE(d->edtQuantidade->isVisible());
            d->edtQuantidade->setValue(c.quantity);
            // The second click unticks the box and leaves the 3 in the hidden field, which proves
            // that the box decides and not the field.
            if (!c.moreThanOne) d->chkCopiarMaisDeUmaOP->click();
            d->SpeedButton2->click();
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(copyCount(), c.made);
        const QStringList shown = texts(*messages);
        // For a single source the question names the order's description, here "copiar 990401";
        // for ticked orders it lists bare numbers.
        EXPECT_EQ(shown.value(0), QStringLiteral("Deseja copiar a(s) ordem(ns) de produção copiar %1 ?").arg(kFirst));
        const QString numbers = QString::fromStdString(copies());
        // Several copies are reported as first and last number: a list "a,b,c" must appear as
        // "a-c", built from sections 0 and 2. A single copy shows just its number.
        EXPECT_EQ(last(),
                  "Ordem(ns) de Produção criada(s): " + (c.made == 3 ? numbers.section(QLatin1Char(','), 0, 0) + "-" +
                                                                           numbers.section(QLatin1Char(','), 2, 2)
                                                                     : numbers));
        // The copy brings the raw material along.
        EXPECT_EQ(
            sql("select count(*) from tavix_pcp.ordem_producao where id_tabela_pcp in (" + numbers.toStdString() + ")"),
            std::to_string(c.made));
    }
}

TEST_F(Copy, TheDialogsDatesGoToTheCopies) {
    const QDate d0 = today();
    selectOrder(kFirst);
    // Edit3 holds the programming date, Edit2 the slaughter date and Edit1 the production date.
    // Edit1 is not touched here, yet the copy is expected to be produced on day 1, the new
    // programming date.
    inDialog([&](Dialog* d) {
        EXPECT_TRUE(d->AdrockDateTimeEdit1->isEnabled()) << "line 2 takes a production date of its own";
        Dialog::setDate(d->AdrockDateTimeEdit3, d0.addDays(1));
        Dialog::setDate(d->dedtDataEtiqueta, d0.addDays(2));
        Dialog::setDate(d->AdrockDateTimeEdit2, d0);
        d->cbxCopiarMateriaPrima->setChecked(false);
        d->SpeedButton2->click();
    });
    const std::string made = copies();
    ASSERT_FALSE(made.empty());
    // The first part is a full date, the other three are days counted from today: production 1,
    // label 2, slaughter 0. concat_ws skips nulls, so a date that was not written shortens the
    // text and fails the comparison. One row is enough, although the source has two items.
    EXPECT_EQ(
        sql("select concat_ws('|', t.data_programacao::date, i.data_producao::date - current_date, "
            "i.data_etiqueta::date - current_date, i.data_abate::date - current_date) from tavix_pcp.tabela_pcp t "
            "join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp where t.id_tabela_pcp = " +
            made + " limit 1"),
        d0.addDays(1).toString(Qt::ISODate).toStdString() + "|1|2|0");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.ordem_producao where id_tabela_pcp = " + made), "0");

    // On a line that produces on the programming date the production date cannot be typed
    // and follows the programming date.
    clean();
    SetUpOrders();
    listProgrammed();
    selectOrder(kFirst);
    inDialog([&](Dialog* d) {
        d->EdLinhaProducao->setText(QStringLiteral("1"));
        // Setting the text does not move the focus, so the handler for leaving the field is called
        // by hand; the production date is expected to be locked after it.
        d->EdLinhaProducaoExit();
        EXPECT_FALSE(d->AdrockDateTimeEdit1->isEnabled());
        // Set in code although the field is disabled, and before the programming date: the later
        // +3 must replace this +5, which gives the "1|3" expected below.
        Dialog::setDate(d->AdrockDateTimeEdit1, d0.addDays(5));
        Dialog::setDate(d->AdrockDateTimeEdit3, d0.addDays(3));
        d->SpeedButton2->click();
    });
    EXPECT_EQ(sql("select concat_ws('|', t.id_linha_producao, min(i.data_producao::date - current_date)) from "
                  "tavix_pcp.tabela_pcp t join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp "
                  "where t.id_tabela_pcp = " +
                  copies() + " group by t.id_linha_producao"),
              "1|3");
}

// One way of filling in the dialog that must be refused. `name` becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct Refused {
    const char* name;
    std::function<void(Dialog*)> fill;
    QString message;  // the last message shown
};

class CopyRefused : public Copy, public ::testing::WithParamInterface<Refused> {};

TEST_P(CopyRefused, NothingIsWrittenAndTheDialogStaysOpen) {
    const Refused& c = GetParam();
    selectOrder(kFirst);
    inDialog([&](Dialog* d) {
        c.fill(d);
        d->SpeedButton2->click();
        // Checked inside the handler, because inDialog() cancels a dialog still open as soon as
        // this returns.
        EXPECT_TRUE(d->isVisible());
    });
    // The question whether to copy is shown before the checks, so the refusal is the last message,
    // not the first. On failure the whole list is printed.
    EXPECT_EQ(last(), c.message) << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(copyCount(), 0);
}

QString dayText(int days) { return today().addDays(days).toString(QStringLiteral("dd/MM/yyyy")); }

INSTANTIATE_TEST_SUITE_P(
    Checks, CopyRefused,
    ::testing::Values(
        Refused{"slaughter_after_production",
                [](Dialog* d) {
                    Dialog::setDate(d->AdrockDateTimeEdit1, today());
                    // One day after production, the smallest step that breaks the rule; equal
                    // dates are allowed.
                    Dialog::setDate(d->AdrockDateTimeEdit2, today().addDays(1));
                },
                "Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."},
        Refused{"production_before_the_retroactive_limit",
                [](Dialog* d) {
                    // The programming date goes first because changing it can move the production
                    // date, which would undo the -4 below. With a limit of three days, -3 is the
                    // earliest day allowed and -4 the first one refused.
                    Dialog::setDate(d->AdrockDateTimeEdit3, today());
                    Dialog::setDate(d->AdrockDateTimeEdit1, today().addDays(-4));
                },
                "Operação não permitida!\nInforme uma data de produção maior ou igual a " + dayText(-3) +
                    " (data de programação menos 3 dias)"},
        Refused{"slaughter_too_old_for_the_hanging_line",
                [](Dialog* d) {
                    d->EdLinhaProducao->setText(QStringLiteral("4"));
                    Dialog::setDate(d->AdrockDateTimeEdit2, today().addDays(-6));
                },
                "OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a " + dayText(-5)},
        Refused{"source_missing", [](Dialog* d) { d->EdOrdemOrigem->setText(QStringLiteral("990499")); },
                "Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"},
        Refused{"line_not_the_users", [](Dialog* d) { d->EdLinhaProducao->setText(QStringLiteral("6")); },
                "Linha de Produção não  existe  ou está  desativada"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Copy, TheRetroactiveLimitAndTheSlaughterWarningShowAsTheyShould) {
    selectOrder(kFirst);
    inDialog([&](Dialog* d) {
        Dialog::setDate(d->AdrockDateTimeEdit1, today());
        Dialog::setDate(d->AdrockDateTimeEdit2, today().addDays(1));
        d->SpeedButton2->click();
    });
    ASSERT_FALSE(messages->shown.empty());
    // Refers into the message list, so title and icon must be checked before the list is cleared.
    const fw::Message& m = messages->shown.back();
    EXPECT_EQ(m.title, "Atenção");
    EXPECT_EQ(m.icon, fw::Icon::Warning);
    // "No" to the question stops before any check.
    messages->shown.clear();
    // The single answer goes to the question itself. Exactly one message afterwards shows that no
    // check ran and nothing else was reported.
    messages->answers = {fw::Answer::No};
    inDialog([&](Dialog* d) {
        d->SpeedButton2->click();
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_EQ(texts(*messages).size(), 1);
    EXPECT_EQ(copyCount(), 0);
}

TEST_F(Copy, ThePlannersCardIsTheSourceAndAMotherCardIsRefused) {
    ASSERT_EQ(screen->PageControl1->currentWidget(), screen->TabProgramada);
    selectOrder(kFirst + 1);
    ASSERT_EQ(screen->DBPlanner2->selectedRow(), screen->MainTable.recNo());
    // This order belongs to a mother, and the dialog must show its own number, 990402, not the
    // mother's 990491. Nothing is confirmed, so inDialog() cancels it.
    inDialog([&](Dialog* d) { EXPECT_EQ(d->EdOrdemOrigem->text(), QString::number(kFirst + 1)); });

    // The mother's card carries the mother's number: it is no order to copy.
    const int mother = screen->MainTable.find(QStringLiteral("TABELA_MAE"), {1});
    ASSERT_GE(mother, 0);
    screen->MainTable.moveTo(mother);
    ASSERT_EQ(screen->DBPlanner2->selectedRow(), mother);
    EXPECT_FALSE(screen->b_copiar->isEnabled());
    messages->shown.clear();
    // Calling the handler directly shows that it refuses a mother by itself and does not rely on
    // the button being disabled.
    screen->b_copiarClick();  // past the disabled button
    EXPECT_EQ(last(), "Atenção! \r\rUma OP Mãe não pode ser copiada: selecione uma Ordem de Produção.");
    EXPECT_EQ(copyCount(), 0);
}

TEST_F(Copy, TheLookupChoosesAnotherSource) {
    selectOrder(kFirst);
    QString source, description, line;
    QStringList lines;
    bool productionFollows = false;
    inDialog([&](Dialog* d) {
        // The lookup opens on top of the copy dialog, so its handler is set from inside the
        // dialog's own. The cast is unchecked: the next modal window has to be the lookup.
        whenModal([&](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(w);
            ASSERT_TRUE(p->query().locate(QStringLiteral("Código"), kFirst + 1));
            p->B_OKClick();
        });
        d->b_ordem->click();
        source = d->EdOrdemOrigem->text();
        description = d->lbDescricaoOrdem->text();
        // F3 in the line field searches the user's active lines of the company.
        whenModal([&](QWidget* w) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(w);
            // The codes are gathered while the lookup is open and compared after everything has
            // closed.
            for (int r = 0; r < p->query().recordCount(); ++r) lines << p->query().valueAt(r, 0).toString();
            ASSERT_TRUE(p->query().locate(QStringLiteral("Código"), 1));
            p->B_OKClick();
        });
        d->EdLinhaProducao->setFocus();
        QTest::keyClick(d->EdLinhaProducao, Qt::Key_F3);
        line = d->EdLinhaProducao->text();
        productionFollows = !d->AdrockDateTimeEdit1->isEnabled();
        d->SpeedButton2->click();
    });
    EXPECT_EQ(source, QString::number(kFirst + 1));
    EXPECT_EQ(description, QStringLiteral("copiar %1").arg(kFirst + 1));
    // Planning is centralised on the demo plant: every company's active lines, never the inactive one.
    EXPECT_TRUE(lines.contains(QStringLiteral("1")) && lines.contains(QStringLiteral("9")));
    EXPECT_FALSE(lines.contains(QStringLiteral("6")));
    EXPECT_EQ(line, "1");
    EXPECT_TRUE(productionFollows);
    // The card on the screen was kFirst, so a copy described "copiar 990402" proves that the
    // lookup's choice won. A second copy would lengthen the aggregated text and fail as well.
    EXPECT_EQ(sql("select string_agg(descricao, ',') from tavix_pcp.tabela_pcp where descricao like 'copiar %' and "
                  "id_tabela_pcp not between 990400 and 990499"),
              "copiar " + std::to_string(kFirst + 1));
}

TEST_F(Copy, TheTickedOrdersAreCopiedButNeverAMothersNumber) {
    for (int i = 0; i < 2; ++i) order(kIndustrial + i, 9, 8, "I");
    exec(
        "insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, "
        "id_familia, id_linha_producao) values (990492, 2, 'copiar mae 2', date_trunc('day', localtimestamp), 8, 9)");
    selectLine(9);
    ASSERT_EQ(screen->PageControl1->currentWidget(), screen->TabIndustrializados);
    // The mother's number 990492 is ticked along with the two orders, and ordensMarcadas() must
    // drop it.
    for (int id : {kIndustrial, kIndustrial + 1, 990492}) screen->marcaSelecao(id, true);
    EXPECT_EQ(screen->ordensMarcadas(), (QList<double>{kIndustrial, kIndustrial + 1}));
    selectOrder(kIndustrial);
    inDialog([&](Dialog* d) {
        // With ticked orders the source is the whole list, so the field for a single source number
        // is hidden.
        EXPECT_FALSE(d->EdOrdemOrigem->isVisible());
        Dialog::setDate(d->AdrockDateTimeEdit3, today().addDays(1));
        d->SpeedButton2->click();
    });
    EXPECT_EQ(texts(*messages).value(0), "Deseja copiar a(s) ordem(ns) de produção 990411,990412 ?");
    EXPECT_EQ(copyCount(), 2);
    // Looks in the orders' table, not the mothers': an order with this description would mean the
    // mother had been copied as one.
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where descricao = 'copiar mae 2'"), "0");
}

TEST_F(Copy, WithoutTheInsertRightNothingIsCopied) {
    screen->NO_Insert = true;
    selectOrder(kFirst);
    EXPECT_FALSE(screen->b_copiar->isEnabled());
    // Unlike the refusal of a mother, this one is silent: no question and no message.
    screen->b_copiarClick();  // a shortcut past the disabled button
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_EQ(copyCount(), 0);
}

// Items put on the source, the answer to the warning about them, and what the copy must then
// contain.
struct Family {
    const char* name;
    int family;
    std::vector<int> products;
    fw::Answer answer;
    QString message;     // the warning or refusal shown after the first question
    std::string copied;  // products of the copy ("" : nothing copied)
};

class CopyFamily : public Copy, public ::testing::WithParamInterface<Family> {};

TEST_P(CopyFamily, ProductsTheCopyLeavesOutAreNamedFirst) {
    const Family& c = GetParam();
    // Replaces the seeded items and family with those of the case; the screen is listed again
    // afterwards so that it does not work from the old ones.
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + std::to_string(kFirst));
    exec("update tavix_pcp.tabela_pcp set id_familia = " + std::to_string(c.family) +
         " where id_tabela_pcp = " + std::to_string(kFirst));
    for (int p : c.products) item(kFirst, p);
    listProgrammed();
    selectOrder(kFirst);
    // Answers are used in order: Yes to the question whether to copy, then the case's answer to
    // the warning, which is why the warning is looked up at position 1.
    messages->answers = {fw::Answer::Yes, c.answer};
    inDialog([&](Dialog* d) { d->SpeedButton2->click(); });
    EXPECT_EQ(texts(*messages).value(1), c.message);
    // Lists the products over all copies, empty when there is none. For items 1, 1, 2 accepted,
    // the result is "2": both rows of the repeated product are left out, not just the second.
    EXPECT_EQ(sql("select coalesce(string_agg(i.sequencial_produto::text, ',' order by i.sequencial_produto), '') "
                  "from tavix_pcp.item_tabela_pcp i join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp "
                  "where t.descricao like 'copiar %' and t.id_tabela_pcp not between 990400 and 990499"),
              c.copied);
}

const QString kDuplicates =
    "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais "
    "de um item do mesmo.\rAbaixo segue relação dos produtos: \r   10011 - Picanha Bovina Resfriada a Vácuo\r"
    "Deseja Continuar ?";
// Messages name products by their code, not by the sequence number used in the cases: product 92
// appears as 10401.
const QString kOutside =
    "ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não "
    "cadastrado(s) para a familia de rendimento!\rAbaixo segue relação dos produtos: \r   10401 - Fígado Bovino "
    "Resfriado a Vácuo\rDeseja Continuar ?";
// Ends without a question, as nothing would be left to copy. The case answers Yes all the same,
// and still expects no copy.
const QString kNoneOfTheFamily =
    "ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!\r"
    "Abaixo segue relação dos produtos: \r   10401 - Fígado Bovino Resfriado a Vácuo\r   10402 - Fígado Bovino "
    "Congelado - Exportação\r";

INSTANTIATE_TEST_SUITE_P(
    Warnings, CopyFamily,
    ::testing::Values(Family{"duplicate_declined", 1, {1, 1, 2}, fw::Answer::No, kDuplicates, ""},
                      Family{"duplicate_accepted", 1, {1, 1, 2}, fw::Answer::Yes, kDuplicates, "2"},
                      // Beef cuts (1) belong to several families; liver (92, 93) to offal only.
                      Family{"outside_declined", 2, {1, 92}, fw::Answer::No, kOutside, ""},
                      Family{"outside_accepted", 2, {1, 92}, fw::Answer::Yes, kOutside, "1"},
                      Family{"none_of_the_family", 2, {92, 93}, fw::Answer::Yes, kNoneOfTheFamily, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// All or nothing: an error in the second share must also undo the copies made by the first.
TEST_F(Copy, AProgramErrorLeavesNothingEvenAfterEarlierShares) {
    // 60 ticked orders go in two shares; the 55th cannot be copied, so neither share is kept.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, id_familia) select 990420 + g, 2, 'A', 'I', 'P', "
        "'copiar lote', 90, date_trunc('day', localtimestamp), 9, 8 from generate_series(0, 59) g");
    // The batch runs from 990420 to 990479, so 990474 is 990420 + 54, the 55th order. It is given
    // family 2, to which the liver added below does not belong, so none of its items can be
    // copied.
    exec("update tavix_pcp.tabela_pcp set origem = 'P', id_familia = 2 where id_tabela_pcp = 990474");
    item(990474, 92);  // liver: no product of its family
    selectLine(9);
    for (int i = 0; i < 60; ++i) screen->marcaSelecao(990420 + i, true);
    // Guards the premise: with fewer ticked orders the failing one might not come after a
    // completed share.
    ASSERT_EQ(screen->ordensMarcadas().size(), 60);
    selectOrder(990420);
    inDialog([&](Dialog* d) {
        Dialog::setDate(d->AdrockDateTimeEdit3, today().addDays(1));
        // The handler is called directly, not through click(), so that the exception reaches
        // EXPECT_THROW without passing through Qt's signal delivery, which does not support
        // exceptions.
        EXPECT_THROW(d->SpeedButton2Click(), db::Error);
        EXPECT_TRUE(d->isVisible());
    });
    EXPECT_EQ(copyCount(), 0);
}

}  // namespace
