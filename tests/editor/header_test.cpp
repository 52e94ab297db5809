// The header of a new order: the checks of its fields with their messages, the operations
// a line offers, the tabs each kind of line shows, and what an order's state leaves editable.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include "EditorSession.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "lookup/TF_PesquisaGlobal5.h"

using namespace editortest;
using editor::Tab;

namespace {

// Text goes in through key events after the field takes focus, so a later focus change counts as
// leaving it and runs its check. selectAll makes the keys replace the old content instead of
// adding to it.
void type(QLineEdit* e, const QString& text) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

// Reads the order's dataset, not what a widget shows. Tests copy the value into a local inside the
// modal callback, while the order is still the current row.
QString field(TF_ProgramacaoOrdemProducaoDetalhe* e, const char* name) {
    return e->MainTable->fieldByName(QLatin1String(name)).asString();
}

// Writes straight to the dataset without focus or keystrokes, so tests that use it call the
// field's exit handler themselves to run the check.
void setField(TF_ProgramacaoOrdemProducaoDetalhe* e, const char* name, const QVariant& v) {
    e->MainTable->fieldByName(QLatin1String(name)).setValue(v);
}

QString tabNames(const QList<Tab>& tabs) {
    QStringList out;
    for (Tab t : tabs) out << editor::tabName(t);
    return out.join(QLatin1Char(','));
}

// Does nothing unless PLANNING_SCREENSHOT_DIR is set. The result of save is ignored, so a picture
// that cannot be written does not fail a test.
void saveScreenshot(QWidget* w, const QString& name) {
    if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
        w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

}  // namespace

// The editor is modal: the click that opens it returns only after it closes. Tests therefore read
// its state inside a callback registered beforehand, carry the values out in locals captured by
// reference, and do most of their checks once the editor is gone.
class HeaderTest : public EditorTest {
protected:
    // Opens a new order on `line`, runs `act` in the editor and leaves without saving.
    void onNewOrder(int line, const std::function<void()>& act) {
        selectLine(line);
        // Has to be registered before B_Novo is clicked, because that click blocks until this
        // callback has closed the editor.
        whenModal([&](QWidget*) {
            act();
            // Queued only after act has run, so that a question raised by act itself cannot use up
            // the No meant for leaving.
            messages->answers.push_back(fw::Answer::No);
            editor->B_Sair->click();
        });
        screen->B_Novo->click();
    }
    // The screen reads the lines again (after a fixture changed one).
    void reopenScreen() {
        // The old screen is destroyed before the new one is built; assigning the new one directly
        // would keep both alive for a moment.
        screen.reset();
        screen = std::make_unique<TF_ProgramacaoOrdemProducao>();
        screen->show();
        // The previous pointer belonged to the destroyed screen, so it must be fetched again
        // before any test uses editor.
        editor = screen->F_ProgramacaoOrdemProducaoDetalhe;
    }
};

TEST_F(HeaderTest, FamilyNotFoundOfAnotherKindOrInactiveIsRefusedWithItsMessage) {
    struct Case {
        const char* typed;
        const char* message;
    } cases[] = {
        {"XYZ",
         "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da "
         "linha de produção!"},
        {"201",
         "Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da "
         "linha de produção!"},  // offal family on a deboning line
        {"999", "Atenção! Família Rendimento Inativa no sistema!"},
    };
    // Each case opens its own new order, so no family or focus is carried over from the case
    // before.
    for (const auto& k : cases) {
        // The message script lives as long as the fixture. Without clearing it, front() would
        // return the first case's text in every later round.
        messages->shown.clear();
        QString code, description, id, focused;
        onNewOrder(2, [&] {
            type(editor->DBEdit1, QString::fromLatin1(k.typed));
            editor->DBEdit4->setFocus(Qt::OtherFocusReason);  // leaving the family runs its check
            code = field(editor, "CODIGO_FAMILIA");
            description = field(editor, "DESCRICAO_FAMILIA");
            id = field(editor, "ID_FAMILIA");
            // focusWidget() is null when no widget has the focus; the empty name then fails the
            // comparison below instead of crashing inside the callback.
            focused = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
        });
        ASSERT_FALSE(messages->shown.empty()) << k.typed;
        EXPECT_EQ(messages->shown.front().text, QString::fromUtf8(k.message)) << k.typed;
        EXPECT_EQ(code, "") << k.typed;
        EXPECT_EQ(description, "") << k.typed;
        EXPECT_EQ(focused, "DBEdit1") << k.typed << ": the focus goes back to the family";
        // For the inactive family 999 only the code and the description must be empty; its id is
        // deliberately left out of the check.
        if (QByteArray(k.typed) != "999") {
            EXPECT_EQ(id, "") << k.typed;
        }
    }
    // A family of the line's kind fills the order and its weights.
    QString description, pesoMedio;
    // The accepted family runs in a separate order and takes the same route, typing and then
    // leaving the field, so only the code differs from the refused cases.
    onNewOrder(2, [&] {
        type(editor->DBEdit1, "101");
        editor->DBEdit4->setFocus(Qt::OtherFocusReason);
        description = editor->DBText1->text();
        pesoMedio = field(editor, "PESO_MEDIO");
    });
    EXPECT_EQ(description, "Traseiro Bovino");
    // Compared as a number, so 95 and 95.00 both pass whatever text form the field gives.
    EXPECT_EQ(pesoMedio.toDouble(), 95.0);
}

TEST_F(HeaderTest, LineInactiveOrNotAssignedToTheUserIsRefusedWithTwoMessages) {
    // The line is active and belongs to company 1, so being inactive cannot be the reason for its
    // refusal. The conflict clause lets the test run again on a database that already holds it.
    exec(
        "insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) "
        "values (9901, 1, 'Linha de outro usuário', 1, 'D') on conflict do nothing");
    struct Case {
        int line;
        const char* message;
    } cases[] = {{6, "Linha desativada!"}, {9901, "Linha não Cadastrada no  Sistema!"}};
    for (const auto& k : cases) {
        messages->shown.clear();
        bool refused = false;
        QString line, description;
        onNewOrder(1, [&] {
            setField(editor, "ID_LINHA_PRODUCAO", k.line);
            // A refused check ends in db::Abort. It is caught here so that it does not travel out
            // through Qt's event handling and the fields can still be read afterwards.
            try {
                editor->DBEdit6Exit();
            } catch (const db::Abort&) {
                refused = true;
            }
            line = field(editor, "ID_LINHA_PRODUCAO");
            description = field(editor, "DESCRICAO_LINHA");
            // The refusal has emptied the line, so a valid one is put back before onNewOrder
            // leaves the editor.
            setField(editor, "ID_LINHA_PRODUCAO", 1);
        });
        EXPECT_TRUE(refused) << k.line;
        ASSERT_FALSE(messages->shown.empty()) << k.line;
        EXPECT_EQ(messages->shown.front().text, QString::fromUtf8(k.message)) << k.line;
        EXPECT_EQ(messages->shown.front().title, "Atenção") << k.line;
        EXPECT_EQ(line, "") << k.line;
        EXPECT_EQ(description, "") << k.line;
    }
}

TEST_F(HeaderTest, ThePriorityIsRecomputedOnlyWhenTheLineChanges) {
    QString before, same, changed;
    onNewOrder(1, [&] {
        before = field(editor, "PRIORIDADE");
        editor->DBEdit6Exit();
        same = field(editor, "PRIORIDADE");
        setField(editor, "ID_LINHA_PRODUCAO", 2);
        editor->DBEdit6Exit();
        changed = field(editor, "PRIORIDADE");
    });
    EXPECT_EQ(same, before);
    EXPECT_EQ(changed.toInt(),
              std::stoi(sql("select max(prioridade) + 1 from tavix_pcp.tabela_pcp where id_linha_producao = 2")));
}

TEST_F(HeaderTest, AReceptionOfAnotherCompanyIsToldButNotRefused) {
    QString name, otherName;
    bool refused = false;
    onNewOrder(1, [&] {
        EXPECT_TRUE(editor->pnlRecepcaoProdutos->isVisible()) << "company 1 certifies receptions on labels";
        // Reception 101 is accepted first and fills the supplier's name, so the empty name after
        // 201 shows that the check cleared it rather than that it was never set.
        setField(editor, "ID_RECEPCAO_PRODUTO", 101);
        editor->DBEditRecepcaoProdiutoExit();
        name = editor->DBTextRecepcaoProdutos->text();
        setField(editor, "ID_RECEPCAO_PRODUTO", 201);  // company 2's
        // No exception is expected here; the catch only turns an unwanted refusal into a flag that
        // can be checked after the editor has closed.
        try {
            editor->DBEditRecepcaoProdiutoExit();
        } catch (const db::Abort&) {
            refused = true;
        }
        otherName = field(editor, "NOME_FORNECEDOR");
    });
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(refused);
    EXPECT_EQ(otherName, "");
    // The company text must already be the first of the two messages, which also shows that the
    // valid reception 101 raised none.
    ASSERT_EQ(messages->shown.size(), 2u) << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(messages->shown[0].text,
              "Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!");
    EXPECT_EQ(messages->shown[0].title, "Atenção");
}

TEST_F(HeaderTest, AnOutsideProcessorMustBeACustomerOrSupplier) {
    // Takes the code of an existing customer, so the test does not depend on a fixed number. The
    // join keeps out entities that have no customer row.
    const std::string customer =
        sql("select e.codigo_entidade from tavix_ven.entidade e join tavix_fin.cliente c using (id_entidade) limit 1");
    // An entity that exists but is given no customer or supplier row, so the refusal is about its
    // role and not about an unknown code.
    exec(
        "insert into tavix_ven.entidade (id_entidade, codigo_entidade, nome) values (990001, 990001, 'Ninguém') "
        "on conflict do nothing");
    QString name;
    bool refused = false;
    onNewOrder(5, [&] {
        EXPECT_TRUE(editor->pnlEntidadeTerceira->isVisible()) << "outside processing lines name the processor";
        setField(editor, "CODIGO_ENTIDADE_TERC", std::stoi(customer));
        editor->edtEntidadeTerceiraExit();
        name = editor->DBTextEntidadeTerceira->text();
        setField(editor, "CODIGO_ENTIDADE_TERC", 990001);
        // Unlike the reception of another company, a wrong processor stops the exit with
        // db::Abort, so the flag must end up true here.
        try {
            editor->edtEntidadeTerceiraExit();
        } catch (const db::Abort&) {
            refused = true;
        }
        setField(editor, "CODIGO_ENTIDADE_TERC", QVariant());  // the processor can be named later
    });
    EXPECT_FALSE(name.isEmpty());
    EXPECT_TRUE(refused);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].text, "Entidade não cadastrada como Fornecedor ou Cliente!");
}

TEST_F(HeaderTest, ALineWithoutProductionButWithReprocessingMakesReprocessingTheDefault) {
    // Changed before the screen is reopened, because the screen reads the lines when it is created
    // and would otherwise still offer production.
    exec(
        "update tavix_pcp.linha_producao set operacao_producao = 0, operacao_reprocesso = 1, "
        "operacao_reclassificacao = 1 where id_linha_producao = 2");
    reopenScreen();
    QStringList captions;
    QString operacao, situacao;
    bool checked = false, justification = false;
    onNewOrder(2, [&] {
        for (auto* rb : editor->operacaoButtons) captions << rb->text();
        // value(0) gives a null pointer for an empty list, so a line without buttons leaves
        // checked false instead of indexing past the end.
        checked = editor->operacaoButtons.value(0) && editor->operacaoButtons[0]->isChecked();
        operacao = field(editor, "OPERACAO");
        situacao = field(editor, "SITUACAO");
        justification = editor->DBMemo1->isVisible() && !editor->DBMemo1->isReadOnly();
        saveScreenshot(editor, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-reprocesso"));
    });
    exec(
        "update tavix_pcp.linha_producao set operacao_producao = 1, operacao_reprocesso = 1, "
        "operacao_reclassificacao = 0 where id_linha_producao = 2");
    // Production is missing rather than disabled, so the first button is now reprocessing, which
    // is the one tested as checked.
    EXPECT_EQ(captions, (QStringList{"Reprocesso", "Reclassificação"}));
    EXPECT_TRUE(checked);
    EXPECT_EQ(operacao, "R");
    EXPECT_EQ(situacao, "W") << "a new reprocessing order waits for approval under the workflow";
    EXPECT_TRUE(justification);
}

TEST_F(HeaderTest, ReclassificationRenamesTheTabsWhenTheOperationIsLeft) {
    QString raw, items, rawBack;
    onNewOrder(1, [&] {
        // A failed ASSERT only returns from this lambda; onNewOrder then still closes the editor,
        // so the test cannot hang in the modal loop.
        ASSERT_EQ(editor->operacaoButtons.size(), 3);
        // The button needs the focus first, otherwise moving to DBEdit4 would not count as leaving
        // the radio group and the tabs would keep their names.
        editor->operacaoButtons[2]->setFocus(Qt::OtherFocusReason);
        editor->operacaoButtons[2]->click();              // "Reclassificação"
        editor->DBEdit4->setFocus(Qt::OtherFocusReason);  // leaving the radio runs the operation's rules
        // Positions are looked up by page, since the set of tabs and their order differ from line
        // to line.
        const int r = editor->PageControl1->indexOf(editor->TabMateriaPrima);
        const int i = editor->PageControl1->indexOf(editor->TabItensProduzir);
        raw = editor->PageControl1->tabText(r);
        items = editor->PageControl1->tabText(i);
        editor->operacaoButtons[0]->click();
        // On the way back the exit handler is called directly instead of moving the focus, to show
        // that the names return with the first operation.
        editor->cxDBRadioGroup1Exit();
        rawBack = editor->PageControl1->tabText(editor->PageControl1->indexOf(editor->TabMateriaPrima));
    });
    EXPECT_EQ(raw, "Origem");
    EXPECT_EQ(items, "Destino");
    EXPECT_EQ(rawBack, "&Matéria-Prima");
}

TEST_F(HeaderTest, TheTabsOfEachKindOfLineOnTheWindow) {
    struct Case {
        int line;
        const char* tabs;
        Tab active;
        bool priority, operation;
    } cases[] = {
        {1, "TabMixCorte,TabMateriaPrima,TabItensProduzir,tbInsumos,tbFechamento", Tab::MixCorte, true, true},
        {3, "TabEscalaAbate,TabSobra,TabItensProduzir,tbOutrosInsumosConjunto,tbFechamento", Tab::EscalaAbate, true,
         true},
        {4, "TabMateriaPrima,TabItensProduzir,tbFechamento", Tab::MateriaPrima, false, true},
        {5, "TabItensProduzir,TabSobra,tb_BeneficiamentoEx,tbInsumos,tbFechamento", Tab::ItensProduzir, true, false},
    };
    for (const auto& k : cases) {
        QString tabs, active;
        bool priority = false, operation = false, pages = false;
        onNewOrder(k.line, [&] {
            tabs = tabNames(editor->visibleTabs());
            // The page in front is compared by object name, so a correct set of tabs that opens on
            // the wrong page still fails.
            active = editor->PageControl1->currentWidget()->objectName();
            priority = editor->DBEdit5->isVisible();
            operation = editor->cxDBRadioGroup1->isEnabled();
            pages = editor->PageControl1->isVisible();
            saveScreenshot(editor, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-linha%1").arg(k.line));
        });
        EXPECT_EQ(tabs, QString::fromLatin1(k.tabs)) << "line " << k.line;
        EXPECT_EQ(active, editor::tabName(k.active)) << "line " << k.line;
        EXPECT_EQ(priority, k.priority) << "line " << k.line;
        EXPECT_EQ(operation, k.operation) << "line " << k.line;
        EXPECT_TRUE(pages) << "line " << k.line;
    }

    // Stock version 1: a hanging-carcass order has no tabs; the toolbar ends its production.
    exec("update tavix.config_tavix set versao_controle_estoque = 1");
    // Both flags start at the opposite of the expected result, so the test also fails if the
    // callback never runs. The screen is not reopened: the editor must notice the new stock
    // version when it opens.
    bool pages = true, tendal = false;
    onNewOrder(4, [&] {
        pages = editor->PageControl1->isVisible();
        tendal = editor->b_encerrarOpTendal->isVisible();
        saveScreenshot(editor, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-tendal-v1"));
    });
    // Set to version 2 before the checks, so a failed expectation cannot leave the plant-wide
    // setting at 1.
    exec("update tavix.config_tavix set versao_controle_estoque = 2");
    EXPECT_FALSE(pages);
    EXPECT_TRUE(tendal);
}

TEST_F(HeaderTest, AReleasedOrderOpensReadOnlyAndATypingOneEditable) {
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, liberado, turno1) values "
        "(990301, 1, 'A', 'P', 'P', 'Liberada', 1, date_trunc('day', localtimestamp), 1, 1, 0),"
        "(990302, 1, 'A', 'P', 'P', 'Digitação', 2, date_trunc('day', localtimestamp), 1, 0, 0)");
    selectLine(1);
    // The list is read after the insert; in the other order selectOrder would not find the new
    // rows.
    listProgrammed();
    struct Seen {
        bool grava, novo, descricao, shifts, family, caption;
        editor::OrderPermissions permissions;
    };
    auto open = [&](int id) {
        // Zeroed, so every flag is false if the callback does not run. Most expectations for the
        // released order are false too, so the caption and manualClosingGrid, which must be true,
        // prove that it was read.
        Seen s{};
        selectOrder(id);
        whenModal([&](QWidget*) {
            s.grava = editor->B_Grava->isEnabled();
            s.novo = editor->B_Novo->isEnabled();
            s.descricao = !editor->DBEdit4->isReadOnly();
            s.shifts = editor->chkTurno1->isEnabled();
            s.family = editor->b_familia->isEnabled();
            s.caption = editor->B_LiberarProgramacao->text() == QStringLiteral("&Desfazer Liberação");
            s.permissions = editor->permissions();
            // No answer is queued, because leaving an order that was not touched must not ask
            // anything. The empty message list at the end of the test confirms it for both orders.
            editor->B_Sair->click();
        });
        screen->B_Altera->click();
        return s;
    };
    const Seen released = open(990301);
    EXPECT_FALSE(released.grava);
    EXPECT_FALSE(released.novo);
    EXPECT_FALSE(released.descricao);
    EXPECT_FALSE(released.shifts);
    EXPECT_FALSE(released.family);
    EXPECT_TRUE(released.caption);
    EXPECT_FALSE(released.permissions.editable);
    EXPECT_TRUE(released.permissions.manualClosingGrid) << "the manual closing stays open on a released order";

    const Seen typing = open(990302);
    EXPECT_TRUE(typing.grava);
    EXPECT_TRUE(typing.novo);
    EXPECT_TRUE(typing.descricao);
    EXPECT_TRUE(typing.shifts);
    EXPECT_TRUE(typing.family) << "an order without family may pick one";
    EXPECT_FALSE(typing.caption);
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
}

TEST_F(HeaderTest, AShiftBoxSetsTheShiftOnEveryItemAndRawMaterialOfTheOrder) {
    // Picks the lowest order that has rows in both tables. With none in one of them, the counts of
    // wrong rows below would be 0 without anything having been updated.
    const std::string order = sql(
        "select t.id_tabela_pcp from tavix_pcp.tabela_pcp t where exists (select 1 from tavix_pcp.item_tabela_pcp i "
        "where i.id_tabela_pcp = t.id_tabela_pcp) and exists (select 1 from tavix_pcp.ordem_producao o "
        "where o.id_tabela_pcp = t.id_tabela_pcp) order by 1 limit 1");
    ASSERT_FALSE(order.empty());
    const std::string where = " where id_tabela_pcp = " + order;
    // Called directly, without opening the editor, as the order id is passed in and no current row
    // is needed.
    editor->AtualizaTurnoItens(QStringLiteral("TURNO2"), 1, std::stod(order));
    // Counts the rows that missed the update, so 0 means that all were changed. coalesce makes a
    // null shift count as 0, and therefore as a miss.
    EXPECT_EQ(sql("select count(*) from tavix_pcp.item_tabela_pcp" + where + " and coalesce(turno2, 0) <> 1"), "0");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.ordem_producao" + where + " and coalesce(turno2, 0) <> 1"), "0");
    // The lower-case name must work as well, and passing 0 has to undo on both tables what the
    // first call set.
    editor->AtualizaTurnoItens(QStringLiteral("turno2"), 0, std::stod(order));
    EXPECT_EQ(sql("select count(*) from tavix_pcp.item_tabela_pcp" + where + " and turno2 = 1"), "0");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.ordem_producao" + where + " and turno2 = 1"), "0");
    // Only a plain shift name is accepted; with further text behind TURNO1 the call must end in
    // invalid_argument.
    EXPECT_THROW(editor->AtualizaTurnoItens(QStringLiteral("TURNO1; drop table x"), 1, std::stod(order)),
                 std::invalid_argument);
}

TEST_F(HeaderTest, TheReceptionLookupListsOnlyTheOrdersCompany) {
    QStringList companies;
    int rows = -1;
    QString chosen, name;
    onNewOrder(1, [&] {
        // A second modal callback inside the first: it must be registered before the button is
        // clicked, because that click blocks until the lookup closes.
        whenModal([&](QWidget* lookup) {
            // The cast is not checked at run time, so this callback may only be used where the
            // button opens this lookup class.
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            rows = q.recordCount();
            for (int r = 0; r < q.recordCount(); ++r) companies << q.valueAt(r, 0).toString();
            q.first();  // the newest reception
            saveScreenshot(lookup, QStringLiteral("F_PesquisaGlobal5-recepcao"));
            p->B_OKClick();
        });
        editor->b_pesquisarecepcao->click();
        chosen = field(editor, "ID_RECEPCAO_PRODUTO");
        name = editor->DBTextRecepcaoProdutos->text();
    });
    // Without this, an empty lookup and an empty query result would agree and the comparison below
    // would prove nothing.
    EXPECT_GT(rows, 0);
    // Newest first, with the id deciding between equal dates. The comparison therefore covers the
    // order of the list as well as its content.
    const std::string ownReceptions =
        sql("select string_agg(id_recepcao_produto::text, ',' order by data_recepcao desc, id_recepcao_produto desc) "
            "from tavix_ven.recepcao_produto where codigo_empresa = 1");
    EXPECT_EQ(companies.join(QLatin1Char(',')).toStdString(), ownReceptions);
    EXPECT_EQ(chosen, companies.value(0));
    EXPECT_FALSE(name.isEmpty()) << "choosing runs the reception's check, which fills the supplier";
}

TEST_F(HeaderTest, TheSlaughterLotOnLabelsFollowsTheLine) {
    struct Case {
        int line;
        bool visible, checked, enabled;
        const char* why;
    } cases[] = {
        {1, true, true, true, "per order, starting as the line's default (1)"},
        {2, true, false, true, "per order, starting as the line's default (0)"},
        {4, true, true, false, "demanded by the line: ticked and locked"},
        {3, false, false, false, "the slaughter scale hides the raw materials, and the box with them"},
    };
    for (const auto& k : cases) {
        bool visible = false, checked = false, enabled = false;
        onNewOrder(k.line, [&] {
            visible = editor->pnlLoteAbateEtiqueta->isVisible();
            checked = field(editor, "LOTE_ABATE_ETIQUETA") == QLatin1String("1");
            enabled = editor->DBCheckBoxObrigatorioLoteAbate->isEnabled();
        });
        EXPECT_EQ(visible, k.visible) << k.why;
        EXPECT_EQ(checked, k.checked) << k.why;
        if (k.visible) {
            EXPECT_EQ(enabled, k.enabled) << k.why;
        }
    }
    // Once boxes were produced, the order keeps its rule.
    const std::string order = "990402";
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, liberado, lote_abate_etiqueta) values (990402, 1, 'A', "
        "'P', 'P', 'Com caixas', 1, date_trunc('day', localtimestamp), 2, 0, 1)");
    // This row makes the order count as having produced boxes. min only supplies some existing
    // product and, being an aggregate, yields exactly one row.
    exec(
        "insert into tavix_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto) "
        "select 990401, 1, 990402, min(sequencial_produto) from tavix_ven.produto");
    selectLine(2);
    listProgrammed();
    selectOrder(std::stoi(order));
    // Starts as true, the opposite of what is expected, so a callback that never ran cannot pass.
    bool enabled = true;
    whenModal([&](QWidget*) {
        enabled = editor->DBCheckBoxObrigatorioLoteAbate->isEnabled();
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    EXPECT_FALSE(enabled);
}

TEST_F(HeaderTest, TheFamilyLookupOfADeboningLineListsItsActiveFamilies) {
    QStringList codes;
    QString chosen;
    onNewOrder(2, [&] {
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) codes << q.valueAt(r, 0).toString();
            // Moves the lookup to the row to be chosen; B_OKClick then takes the current row,
            // whose description must appear in the editor.
            q.locate(QStringLiteral("Código"), QStringLiteral("103"));
            p->B_OKClick();
        });
        editor->b_familia->click();
        chosen = editor->DBText1->text();
    });
    // Sorted because only the set of families matters here, not the order in which the lookup
    // lists them.
    codes.sort();
    EXPECT_EQ(codes, (QStringList{"101", "102", "103"})) << "deboning families only, the inactive one left out";
    EXPECT_EQ(chosen, "Meia Carcaça Bovina (Desossa Completa)");
}

TEST_F(HeaderTest, F3InACodeFieldOpensItsLookup) {
    int lookups = 0;
    QString firstColumn;
    onNewOrder(2, [&] {
        whenModal([&](QWidget* lookup) {
            ++lookups;
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            // The name of the first column tells which lookup F3 opened. It is copied now, as the
            // query belongs to the lookup.
            firstColumn = p->query().field(0).name();
            p->B_CancelaClick();
        });
        editor->DBEdit1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(editor->DBEdit1, Qt::Key_F3);
        // The line cannot be changed in the editor: its F3 does nothing.
        QTest::keyClick(editor->DBEdit6, Qt::Key_F3);
    });
    // Exactly one: the F3 in the family field opened its lookup and the one in the line field
    // added none.
    EXPECT_EQ(lookups, 1);
    EXPECT_EQ(firstColumn, "Código");
}
