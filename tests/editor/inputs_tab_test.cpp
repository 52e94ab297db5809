// The inputs page of the editor: on a line that ends orders in parts it offers the order's
// endings, lists the inputs for the chosen one, deletes exactly the selected typed rows and
// names the products that lack a technical sheet instead of computing.
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/inputs/InputsTab.h"
#include "editor/inputs/OrderInputs.h"

using namespace editortest;

namespace {

// Works on one order of its own, 880302, rebuilt before each test so that row counts and positions
// are known. The tests act through the real page and then compare the grid with the stored rows.
class InputsPage : public EditorTest {
protected:
    // Rows left by an earlier run are deleted from the dependent tables first and from the order
    // last, then inserted the other way round. The screen is opened only after that, so the list
    // already finds the order.
    void SetUp() override {
        exec("delete from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880302");
        exec("delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = 880302");
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880302");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880302");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, origem, descricao, "
            "data_programacao, data_abertura, id_linha_producao, id_familia, turno1, liberado, prioridade) values "
            "(880302, 1, 'A', 'P', 'P', 'insumos na aba', date_trunc('day', localtimestamp), "
            "date_trunc('day', localtimestamp), 1, 1, 1, 0, 1)");
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir) values (88030201, 880302, 1, 100), (88030202, 880302, 134, 10)");
        // The single ending of the order. With the entry for all endings it makes the two choices
        // expected in the combo box, and its date appears there as 01/12/2026.
        exec(
            "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
            "tipo_encerramento, data_encerramento) values (88030291, 880302, 'E', '2026-12-01')");
        // Two computed rows (A) and two typed ones (M). Only 88030214 belongs to the ending; the
        // other three have none.
        exec(
            "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
            "sequencial_produto, origem, especie, consumo_real, codigo_almoxarifado, id_tabela_pcp_encerramento) "
            "values (88030211, 880302, 20001, 1, 'A', 'E', 9, 105, null), "
            "(88030212, 880302, 20005, 1, 'M', 'I', 8, 105, null), "
            "(88030213, 880302, 20006, 1, 'M', 'I', 7, 105, null), "
            "(88030214, 880302, 20007, 1, 'A', 'E', 6, 105, 88030291)");
        EditorTest::SetUp();
        selectLine(1);
        listProgrammed();
    }
    // Opens the order for editing, runs act in the modal editor and leaves. The answers are
    // replaced before leaving and cleared afterwards, so an unused No cannot answer a later
    // question.
    void inEditor(const std::function<void()>& act) {
        selectOrder(880302);
        whenModal([&](QWidget*) {
            act();
            messages->answers = {fw::Answer::No};
            editor->B_Sair->click();
            messages->answers.clear();
        });
        screen->B_Altera->click();
    }
    // The condition is appended after "and", so it must be complete in itself; "true" counts all
    // inputs of the order.
    static int stored(const std::string& where) {
        return std::stoi(
            sql("select count(*) from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880302 and " + where));
    }
};

TEST_F(InputsPage, ListsPerEndingDeletesTheSelectionAndNamesProductsWithoutSheet) {
    inEditor([&] {
        inputs::InputsTab* tab = editor->inputsPage(false);
        ASSERT_NE(tab, nullptr);
        editor->PageControl1->setCurrentWidget(editor->tbInsumos);
        // setCurrentWidget does not switch to a page that is not among the tabs, so this
        // comparison proves that the inputs page is offered.
        ASSERT_EQ(editor->PageControl1->currentWidget(), editor->tbInsumos) << "line 1 controls its inputs";
        EXPECT_TRUE(tab->pnlEncerramento->isVisibleTo(editor)) << "line 1 ends its orders in parts";
        ASSERT_EQ(tab->cmbEncerramento->count(), 2);
        EXPECT_EQ(tab->cmbEncerramento->itemText(0), QStringLiteral("<Todos>"));
        EXPECT_EQ(tab->cmbEncerramento->itemText(1), QStringLiteral("01/12/2026 - Produção em Elaboração"));
        EXPECT_EQ(tab->grid->model()->rowCount(), 4);

        // Two typed rows selected while another row is current: exactly those two go.
        auto& rows = editor->inputsOfOrder()->Q_Insumos;
        // The current row is the computed 88030211, outside the selection. A delete that went by
        // the current row would remove it and show up in the counts.
        ASSERT_TRUE(rows.locate(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), 88030211));
        // Rows 1 and 2 are the typed inputs, counted from 0. Deleting them takes the grid from 4
        // rows to 2 and leaves both computed ones stored.
        tab->selectRows({1, 2});
        ASSERT_EQ(tab->selectedRows(), (QList<int>{1, 2}));
        tab->b_exclui->click();
        EXPECT_EQ(stored("origem = 'M'"), 0);
        EXPECT_EQ(stored("origem = 'A'"), 2);
        EXPECT_EQ(tab->grid->model()->rowCount(), 2);

        // With a product that lacks a sheet the page swaps the grid and its commands for a message
        // naming code 10721, and the two stored rows must stay as they are.
        tab->b_atualiza->click();
        EXPECT_FALSE(tab->grid->isVisibleTo(editor));
        EXPECT_FALSE(tab->pnlComandos->isVisibleTo(editor));
        EXPECT_TRUE(tab->lblMensagem->text().contains(QStringLiteral("10721")));
        EXPECT_EQ(stored("true"), 2) << "nothing computed";
    });
}

}  // namespace
