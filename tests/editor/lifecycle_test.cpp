// Creating, changing and deleting an order through the editor on the suite's database, and
// what the editor keeps (nothing) from one order to the next.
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
#include "ModuleObjects.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"

using namespace editortest;

namespace {

// Drives the order editor as a planner would and compares what it shows with what reaches
// tabela_pcp. A test selects a line, usually inserts its own order by SQL, lists and selects it,
// and then hands whenModal a callback. The click on the screen that opens the editor comes after
// that, because the callback works inside the modal editor and has to close it before the click
// returns. What it sees goes into locals that are checked afterwards, since closing the editor
// also closes its datasets. Screenshots are written only when PLANNING_SCREENSHOT_DIR is set.
void saveScreenshot(QWidget* w, const QString& name) {
    if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
        w->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png")));
}

// Selecting everything first makes the typed keys replace the old text. Taking the focus also
// makes the previously focused field lose it, which runs that field's exit handling.
void type(QLineEdit* e, const QString& text) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

}  // namespace

// Only the family and the description are typed here; the other columns checked at the end have to
// come from the editor's own defaults.
TEST_F(EditorTest, NewHeaderGravaWritesTheOrderWithItsDefaults) {
    selectLine(2);
    // Read before the order exists. Once it is saved, the same query would count the new order too
    // and give a number one too high.
    const std::string prioridade =
        sql("select coalesce(max(prioridade), 0) + 1 from tavix_pcp.tabela_pcp where id_linha_producao = 2");
    QString id;
    QStringList operations;
    whenModal([&](QWidget* w) {
        EXPECT_EQ(w, editor);
        id = editor->DBText4->text();
        for (auto* rb : editor->operacaoButtons) operations << rb->text();
        // value(0) yields a null pointer for an empty list, so a missing button fails the
        // expectation instead of crashing on the index.
        EXPECT_TRUE(editor->operacaoButtons.value(0) && editor->operacaoButtons[0]->isChecked());
        EXPECT_EQ(editor->DBText8->text(), "Desossa Dianteiro - Linha 2");
        type(editor->DBEdit1, "102");
        // Moving on to the description is what takes the focus away from the family, so the
        // family's text can be checked only after this line.
        type(editor->DBEdit4, "OP de teste do editor");
        EXPECT_EQ(editor->DBText1->text(), "Dianteiro Bovino") << "the family's exit filled its description";
        saveScreenshot(editor, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-novo"));
        editor->B_Grava->click();
    });
    screen->B_Novo->click();
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(operations, (QStringList{"Produção", "Reprocesso"}));
    ASSERT_FALSE(id.isEmpty());
    const std::string where = " from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id.toStdString();
    EXPECT_EQ(sql("select count(*)" + where), "1");
    // The columns are joined in order: situacao A, operacao P, origem P, liberado 0 and
    // codigo_empresa 1 give APP01.
    EXPECT_EQ(sql("select situacao || operacao || origem || liberado || codigo_empresa" + where), "APP01");
    EXPECT_EQ(sql("select descricao" + where), "OP de teste do editor");
    // The planner types the family's code while the order stores id_familia, so the check joins
    // back to the code.
    EXPECT_EQ(sql("select f.codigo_familia from tavix_pcp.familia f join tavix_pcp.tabela_pcp t using (id_familia) "
                  "where t.id_tabela_pcp = " +
                  id.toStdString()),
              "102");
    EXPECT_EQ(sql("select prioridade" + where), prioridade);
    EXPECT_EQ(sql("select data_programacao::date = localtimestamp::date" + where), "t");
    EXPECT_FALSE(editor->Q_Linha.isActive()) << "the editor's datasets close with it";
}

TEST_F(EditorTest, ChangeAndDeleteAnOrderThroughTheEditor) {
    selectLine(2);
    // The family's id is looked up by its code 102. Priority 77 is a recognisable value that the
    // edit must leave alone.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, id_familia, liberado) "
        "select 990101, 1, 'A', 'P', 'P', 'Antes', 77, date_trunc('day', localtimestamp), 2, id_familia, 0 "
        "from tavix_pcp.familia where codigo_familia = '102'");
    // The list is read after the insert, so that the new order is there to be selected.
    listProgrammed();
    selectOrder(990101);
    whenModal([&](QWidget*) {
        EXPECT_EQ(editor->DBText4->text(), "990101");
        EXPECT_FALSE(editor->cxDBRadioGroup1->isEnabled()) << "an existing order keeps its operation";
        EXPECT_TRUE(editor->DBEdit1->isReadOnly()) << "its family too, once it has one";
        EXPECT_TRUE(editor->DBEdit6->isReadOnly());
        type(editor->DBEdit4, "Depois");
        editor->B_Grava->click();
    });
    screen->B_Altera->click();
    // Only the description may differ from the inserted row; the priority and the state come back
    // as they were.
    EXPECT_EQ(sql("select descricao || '/' || prioridade || '/' || situacao from tavix_pcp.tabela_pcp "
                  "where id_tabela_pcp = 990101"),
              "Depois/77/A");

    selectOrder(990101);
    // The answer to the delete question has to be queued before the click, which asks it and
    // deletes the row before returning.
    messages->answers = {fw::Answer::Yes};
    screen->B_Exclui->click();
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp = 990101"), "0");
    EXPECT_TRUE(texts(*messages).contains("Deseja excluir registro?"));
}

// Opens two orders one after the other in the same editor object. The first fills the closing user
// and disables saving, so anything carried over would show up in the second.
TEST_F(EditorTest, NothingOfOneOrderIsLeftInTheNext) {
    selectLine(1);
    // A: ended and closed; B: typing.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, liberado, data_encerramento, data_fechamento, "
        "usuario_fechamento) values "
        "(990201, 1, 'C', 'P', 'P', 'Ordem A', 1, date_trunc('day', localtimestamp), 1, 1, "
        " timestamp '2026-01-02 10:00', timestamp '2026-01-03 11:00', 'FULANO'),"
        "(990202, 1, 'A', 'P', 'P', 'Ordem B', 2, date_trunc('day', localtimestamp), 1, 0, null, null, null)");
    listProgrammed();
    QString a, b, userA, userB, stateA;
    QColor colourA;
    // Each flag starts as the opposite of what is expected, so a callback that never ran would
    // fail the test.
    bool gravaA = true, gravaB = false;
    selectOrder(990201);
    whenModal([&](QWidget*) {
        a = editor->DBText4->text();
        userA = editor->dbtUserFechamento->text();
        stateA = editor->DBText7->text();
        // The colour is taken from the label's palette while order A is shown, to be compared with
        // the colour of its state later.
        colourA = editor->lblCor->palette().color(QPalette::Window);
        gravaA = editor->B_Grava->isEnabled();
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    // Checked between the two orders: each of these datasets must be closed before the next order
    // opens it again.
    EXPECT_FALSE(editor->Q_Status.isActive());
    EXPECT_FALSE(editor->Q_Linha.isActive());
    EXPECT_FALSE(editor->Q_Parametros.isActive());
    EXPECT_FALSE(editor->Q_ParametroMateriais.isActive());
    EXPECT_FALSE(editor->Q_TurnoProducao.isActive());

    selectOrder(990202);
    whenModal([&](QWidget*) {
        b = editor->DBText4->text();
        userB = editor->dbtUserFechamento->text();
        gravaB = editor->B_Grava->isEnabled();
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    EXPECT_EQ(a, "990201");
    EXPECT_EQ(userA, "FULANO");
    EXPECT_EQ(stateA, "Fechada");
    EXPECT_EQ(colourA, QColor(0, 128, 0)) << "closed orders show green";
    EXPECT_FALSE(gravaA) << "an ended order is read-only";
    EXPECT_EQ(b, "990202");
    EXPECT_EQ(userB, "") << "the closing user of the previous order is gone";
    EXPECT_TRUE(gravaB);
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
}

// Shows a reprocessing order first and a production order second, so that the second proves the
// memo is both hidden and emptied.
TEST_F(EditorTest, AReprocessingOrderShowsItsJustificationAndTheNextOrderDoesNot) {
    selectLine(2);
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "justificativa_reprocesso, prioridade, data_programacao, id_linha_producao, liberado) values "
        "(990501, 1, 'A', 'P', 'R', 'Reprocesso', 'Caixas com etiqueta errada', 1, "
        " date_trunc('day', localtimestamp), 2, 0),"
        "(990502, 1, 'A', 'P', 'P', 'Produção', null, 2, date_trunc('day', localtimestamp), 2, 0)");
    listProgrammed();
    // Holds what the editor showed for one order, copied out because the widgets change as soon as
    // the next one opens.
    struct Seen {
        bool justification = false, locked = false;
        QString text, checked;
    };
    // Opens one order, records its state and leaves without changes. The click returns only after
    // the callback has pressed B_Sair, so the result is complete when it is returned. An empty
    // picture name skips the screenshot.
    auto open = [&](int id, const QString& picture) {
        Seen s;
        selectOrder(id);
        whenModal([&](QWidget*) {
            // Visibility has to be read while the editor is up, since a widget in a closed window
            // always reports that it is not visible.
            s.justification = editor->DBMemo1->isVisible();
            s.locked = editor->DBMemo1->isReadOnly();
            s.text = editor->DBMemo1->toPlainText();
            for (auto* rb : editor->operacaoButtons)
                if (rb->isChecked()) s.checked = rb->text();
            if (!picture.isEmpty()) saveScreenshot(editor, picture);
            editor->B_Sair->click();
        });
        screen->B_Altera->click();
        return s;
    };
    const Seen a = open(990501, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-reprocesso-existente"));
    const Seen b = open(990502, {});
    EXPECT_TRUE(a.justification);
    EXPECT_TRUE(a.locked) << "the approval workflow owns an active reprocessing order's justification";
    EXPECT_EQ(a.text, "Caixas com etiqueta errada");
    EXPECT_EQ(a.checked, "Reprocesso");
    EXPECT_FALSE(b.justification);
    EXPECT_EQ(b.text, "");
    EXPECT_EQ(b.checked, "Produção");
    EXPECT_EQ(sql("select situacao from tavix_pcp.tabela_pcp where id_tabela_pcp = 990501"), "A")
        << "opening and leaving changes nothing";
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
}

// Family 999 must still show its description on an order that already has it, and passing through
// the field must raise no message.
TEST_F(EditorTest, AnOrderKeepsAFamilySwitchedOffSinceItWasPlanned) {
    selectLine(1);
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, id_familia, liberado) "
        "select 990601, 1, 'A', 'P', 'P', 'Família antiga', 1, date_trunc('day', localtimestamp), 1, id_familia, 0 "
        "from tavix_pcp.familia where codigo_familia = '999'");
    listProgrammed();
    selectOrder(990601);
    QString family;
    whenModal([&](QWidget*) {
        // The focus enters the family field and leaves it again with nothing typed, which would
        // run a check on exit if there were one for an unchanged value.
        editor->DBEdit1->setFocus(Qt::OtherFocusReason);
        editor->DBEdit4->setFocus(Qt::OtherFocusReason);  // passing through the family checks nothing
        family = editor->DBText1->text();
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    EXPECT_EQ(family, "Traseiro Bovino (Cadastro Antigo)");
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
}

// Pressing B_Novo inside the editor must save the first order and present a second one without
// closing the window.
TEST_F(EditorTest, NovoSavesTheOrderAndStartsAnother) {
    selectLine(2);
    QString first, second, secondDescription, secondFamily;
    whenModal([&](QWidget*) {
        first = editor->DBText4->text();
        type(editor->DBEdit1, "101");
        type(editor->DBEdit4, "Primeira");
        editor->B_Novo->click();
        // The second order already has its number here, before any save. That makes it possible to
        // check later that no row carries it.
        second = editor->DBText4->text();
        secondDescription = editor->DBEdit4->text();
        secondFamily = editor->DBText1->text();
        // Answers the question about unsaved data asked on leaving, so that the second order is
        // dropped.
        messages->answers.push_back(fw::Answer::No);
        editor->B_Sair->click();
    });
    screen->B_Novo->click();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_NE(second, first);
    EXPECT_EQ(secondDescription, "") << "the new order starts empty";
    EXPECT_EQ(secondFamily, "");
    EXPECT_EQ(sql("select descricao from tavix_pcp.tabela_pcp where id_tabela_pcp = " + first.toStdString()),
              "Primeira");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp = " + second.toStdString()), "0")
        << "the second order was left unsaved";
}

// Two scheduling screens exist at once, on lines with different operations. The editor opened from
// the first must use the first one's line even though the global pointer names the second.
TEST_F(EditorTest, TheEditorReadsTheLineOfItsOwnScreen) {
    selectLine(1);  // production, reprocessing and reclassification
    TF_ProgramacaoOrdemProducao other;
    other.show();
    const int row = other.Q_Empresa.find(QStringLiteral("id_linha_producao"), {4});  // production only
    ASSERT_GE(row, 0);
    other.DBLookupComboBox1->setCurrentIndex(row);
    // Called by hand because setting the index in code opens no drop-down list that could then
    // close.
    other.DBLookupComboBox1CloseUp();
    const QPointer<TF_ProgramacaoOrdemProducao> before = F_ProgramacaoOrdemProducao;
    // Only the global changes; the click further down still goes to the fixture's own screen.
    F_ProgramacaoOrdemProducao = &other;  // the module's latest screen is another one now
    int operations = 0;
    QString line;
    whenModal([&](QWidget*) {
        operations = static_cast<int>(editor->operacaoButtons.size());
        line = editor->DBEdit6->text();
        messages->answers.push_back(fw::Answer::No);
        editor->B_Sair->click();
    });
    screen->B_Novo->click();
    // Put back before the local screen is destroyed at the end of the test, so that the global
    // does not go on naming it.
    F_ProgramacaoOrdemProducao = before;
    EXPECT_EQ(operations, 3);
    EXPECT_EQ(line, "1");
}

// The same kind of active order that can be edited through B_Altera must be fully locked when it
// is opened for viewing.
TEST_F(EditorTest, AnOrderOnlyViewedCannotBeChangedOrSaved) {
    selectLine(2);
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, liberado) values (990701, 1, 'A', 'P', 'P', 'Só leitura', "
        "1, date_trunc('day', localtimestamp), 2, 0)");
    listProgrammed();
    selectOrder(990701);
    // All four start as true, the value that fails, so they pass only if the callback really read
    // the locked controls.
    bool grava = true, novo = true, descricao = true, operation = true;
    whenModal([&](QWidget*) {
        grava = editor->B_Grava->isEnabled();
        novo = editor->B_Novo->isEnabled();
        descricao = !editor->DBEdit4->isReadOnly();
        operation = editor->cxDBRadioGroup1->isEnabled();
        editor->B_Sair->click();
    });
    // Called directly with the screen's table in place of a button click. It returns after the
    // callback has left the editor.
    editor->ConsultaRegistro(&screen->MainTable);
    EXPECT_FALSE(grava);
    EXPECT_FALSE(novo);
    EXPECT_FALSE(descricao);
    EXPECT_FALSE(operation);
    // Checked after closing: the lock belongs to the viewing and must not stay on the shared
    // editor.
    EXPECT_TRUE(editor->B_Grava->isEnabled()) << "the next order may be saved again";
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
}

// Follows the three signals through one open, change and save. Each must arrive exactly once.
TEST_F(EditorTest, TheTabsHearWhenAnOrderIsShownClosedAndItsShiftsChange) {
    selectLine(1);  // a line that works in shifts
    // turno1 starts at 0, so a single click on its check box turns it to 1.
    exec(
        "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
        "prioridade, data_programacao, id_linha_producao, liberado, turno1) values (990801, 1, 'A', 'P', 'P', "
        "'Turnos', 1, date_trunc('day', localtimestamp), 1, 0, 0)");
    listProgrammed();
    selectOrder(990801);
    int shown = 0, closed = 0, shiftEvents = 0;
    bool openWhenShown = false;
    QObject::connect(editor, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, [&] {
        ++shown;
        // Sampled inside the signal, because listeners need the line and status data to be open at
        // that moment; after closing it would be too late.
        openWhenShown = editor->Q_Linha.isActive() && editor->Q_Status.isActive();
    });
    QObject::connect(editor, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, [&] { ++closed; });
    // Counts only events for shift 1 with value 1. Another shift or value adds nothing, so the
    // final count of 1 also proves the arguments.
    QObject::connect(editor, &TF_ProgramacaoOrdemProducaoDetalhe::shiftsChanged,
                     [&](int turno, int valor) { shiftEvents += turno == 1 && valor == 1; });
    bool visible = false;
    whenModal([&](QWidget*) {
        visible = editor->chkTurno1->isVisible();
        editor->chkTurno1->click();
        editor->B_Grava->click();
    });
    screen->B_Altera->click();
    EXPECT_TRUE(visible);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(openWhenShown);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(shiftEvents, 1);
    EXPECT_EQ(sql("select turno1 from tavix_pcp.tabela_pcp where id_tabela_pcp = 990801"), "1");
}

namespace {

// The items tab lists the items of the order being edited and lets them go on close.
TEST_F(EditorTest, TheItemsTabListsTheItemsOfTheOrderShown) {
    selectLine(1);
    listProgrammed();
    const int id =
        std::stoi(sql("select min(t.id_tabela_pcp) from tavix_pcp.tabela_pcp t where t.id_linha_producao = 1 and "
                      "t.data_programacao between tavix.add_months(date_trunc('day', localtimestamp), -1) and "
                      "tavix.add_months(date_trunc('day', localtimestamp), 1) and exists (select 1 from "
                      "tavix_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp)"));
    // The expected number comes from the database, so the test does not depend on how many items
    // that order happens to have.
    const int expected =
        std::stoi(sql("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + std::to_string(id)));
    selectOrder(id);
    auto* tab = editor->findChild<items::ItemsTab*>();
    ASSERT_NE(tab, nullptr);
    // A closed order keeps its items as they are.
    exec(
        "update tavix_pcp.tabela_pcp set data_encerramento = coalesce(data_encerramento, localtimestamp), "
        "data_fechamento = coalesce(data_fechamento, localtimestamp), usuario_fechamento = 'FULANO', "
        "situacao = 'C' where id_tabela_pcp = " +
        std::to_string(id));
    // -1 can never be a record count, so it shows that the callback did not run.
    int listed = -1;
    bool deletable = true, tareChangeable = true;
    whenModal([&](QWidget*) {
        // Counted while the order is shown, because the items dataset has to be closed once the
        // editor is.
        listed = editor->itemsOfOrder()->Q_ItemTabelaPCP.recordCount();
        deletable = tab->b_excluiItem->isEnabled();
        tareChangeable = tab->btnAlterarTara->isEnabled();
        editor->PageControl1->setCurrentWidget(editor->tabPage(editor::Tab::ItensProduzir));
        saveScreenshot(editor, QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe-itens"));
        editor->B_Sair->click();
    });
    screen->B_Altera->click();
    EXPECT_EQ(listed, expected);
    EXPECT_FALSE(deletable);
    EXPECT_FALSE(tareChangeable);
    EXPECT_FALSE(editor->itemsOfOrder()->Q_ItemTabelaPCP.isActive());
}

}  // namespace
