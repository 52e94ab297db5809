// The items page offscreen: grouping by process, selection commands, delete of the
// selected items and the box-tare dialog.
#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include "ItemsFixture.h"
#include "QtTestApp.h"
#include "WhenModal.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "editor/items/ItemsTab.h"
#include "framework/data/GroupingProxy.h"
#include "framework/numedit/NumEdit.h"

namespace itemstest {
namespace {

// Runs the items page on rows in the test database and checks the outcome in the grid, in the
// dataset or by SQL. The set-up inserts three items, then builds, shows and refreshes the tab over
// the base fixture's `items`. Tests pick items by dataset row, which does not count group headers,
// and call the click handlers directly. Rows changed by SQL need a refresh before the tab is used,
// and answers to questions must be scripted before the command that asks them.
class ItemsTabTest : public ItemsTest {
protected:
    void SetUp() override {
        // Qt needs its application object before a widget is constructed, so this precedes the
        // tab.
        testsupport::qtApp();
        ItemsTest::SetUp();
        // Two stages (101 "group" of the first two items, 104 the third).
        for (auto [id, product, process] : {std::tuple{88000101, 1, 101}, {88000102, 3, 101}, {88000103, 1, 104}})
            exec(
                "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
                "sequencial_produto, prioridade_producao, id_processo, quantidade_produzir, situacao) values (" +
                std::to_string(id) + ", 880001, 1, " + std::to_string(product) + ", " + std::to_string(id % 100) +
                ", " + std::to_string(process) + ", 10, 'A')");
        tab = std::make_unique<items::ItemsTab>(*items);
        tab->resize(900, 400);
        tab->show();
        // The rows came in through direct SQL, so the page has to load them before a test looks at
        // it.
        tab->refresh();
    }
    void TearDown() override {
        // The tab was built on the base fixture's `items`, so it is destroyed before the base
        // tears down.
        tab.reset();
        ItemsTest::TearDown();
    }
    std::unique_ptr<items::ItemsTab> tab;
};

TEST_F(ItemsTabTest, GroupsByProcessOnALineWithStages) {
    // Processes 101, 101 and 104 make two groups.
    EXPECT_EQ(tab->proxy()->groupCount(), 2);
    EXPECT_FALSE(tab->isColumnShown(QStringLiteral("DESCRICAO_PROCESSO")));
    EXPECT_TRUE(tab->isColumnShown(QStringLiteral("SALDO_CONTRATO")));
    // Line 1 works in shifts; the plant's shifts are shown, the others not.
    const std::string shifts =
        sql("select string_agg(id_turno_producao::text, ',' order by 1) from "
            "tavix_pcp.turno_producao where id_turno_producao between 1 and 4");
    // Shifts "1,2" would mean TURNO1 and TURNO2 shown, TURNO3 and TURNO4 hidden. A plain substring
    // search is enough because the query keeps ids between 1 and 4, all single digits.
    for (int t = 1; t <= 4; ++t)
        EXPECT_EQ(tab->isColumnShown(QStringLiteral("TURNO%1").arg(t)),
                  shifts.find(std::to_string(t)) != std::string::npos)
            << t;
    // The button names what it prints; the editor's situation rules enable it.
    EXPECT_EQ(tab->b_imprime_etiqueta->toolTip(), QStringLiteral("Imprime Etiqueta de Identificação"));
}

TEST_F(ItemsTabTest, SelectAllNoneAndInvert) {
    tab->b_SelecionarTodosClick();
    EXPECT_EQ(tab->selectedRows(), (QList<int>{0, 1, 2}));
    tab->b_DesmarcarTodosClick();
    EXPECT_TRUE(tab->selectedRows().isEmpty());
    tab->selectRow(1);
    tab->b_InverterSelecaoClick();
    EXPECT_EQ(tab->selectedRows(), (QList<int>{0, 2}));
}

TEST_F(ItemsTabTest, DeletesTheSelectedItems) {
    // Rows 0 and 2 come from different groups, so the delete has to work across them; 88000102
    // must remain.
    tab->selectRow(0);
    tab->selectRow(2);
    fw::ScopedScriptedMessages script;
    script->answers = {fw::Answer::Yes};
    tab->b_excluiItemClick();
    EXPECT_EQ(count("true"), 1);
    EXPECT_EQ(count("id_item_tabela_pcp = 88000102"), 1);
    // Process 104 lost its one item and its group with it; 101 keeps 88000102.
    EXPECT_EQ(tab->proxy()->groupCount(), 1);
}

TEST_F(ItemsTabTest, TareDialogClearsTheSelectedItemsTare) {
    // The same tare on all three items lets the final check tell the cleared one from those left
    // alone.
    exec("update tavix_pcp.item_tabela_pcp set tara_ordem_producao = 2 where id_tabela_pcp = 880001");
    tab->refresh();
    tab->selectRow(1);
    fw::ScopedScriptedMessages script;
    script->answers = {fw::Answer::Ok, fw::Answer::Ok};
    bool seen = false;
    // Registered before the click, because the click handler does not return until the modal
    // dialog closes.
    testsupport::whenModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheTara*>(w);
        // A failed ASSERT leaves just this lambda, so `seen` stays false and the check after the
        // click fails too.
        ASSERT_NE(d, nullptr);
        seen = true;
        // A value is typed first to show that ticking the box both empties the field and locks it.
        d->edtTara->setValue(3);
        d->ckbLimparConteudo->click();
        EXPECT_TRUE(d->edtTara->isReadOnly());
        EXPECT_TRUE(d->edtTara->text().isEmpty());
        d->B_Confirmar->click();
    });
    tab->btnAlterarTaraClick();
    EXPECT_TRUE(seen);
    // string_agg skips nulls, so without the coalesce the result would be "2,2" and not show which
    // item was cleared. The dash in the middle is 88000102, dataset row 1.
    EXPECT_EQ(sql("select string_agg(coalesce(tara_ordem_producao::text, '-'), ',' order by id_item_tabela_pcp) from "
                  "tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
              "2,-,2");
    ASSERT_EQ(script->shown.size(), 2u);
    EXPECT_EQ(script->shown[0].text, QStringLiteral("Atenção! Esta operação irá alterar a tara da caixa de todos os "
                                                    "registros selecionados! Deseja continuar?"));
}

TEST_F(ItemsTabTest, TareDialogStaysOpenWhenTheQuestionIsCancelled) {
    TF_ProgramacaoOrdemProducaoDetalheTara dialog;
    dialog.show();
    EXPECT_FALSE(dialog.ckbLimparConteudo->isChecked());
    EXPECT_FALSE(dialog.edtTara->isReadOnly());
    // Ticking and unticking must give back a writable field.
    dialog.ckbLimparConteudo->click();
    dialog.ckbLimparConteudo->click();
    EXPECT_FALSE(dialog.edtTara->isReadOnly());
    dialog.edtTara->setValue(1.5);
    fw::ScopedScriptedMessages script;
    script->answers = {fw::Answer::Cancel};
    dialog.B_ConfirmarClick();
    EXPECT_TRUE(dialog.isVisible());
    // Rejected is also the result of a dialog that was never closed, so this rules out an accept,
    // while the visibility check rules out a close.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(dialog.tare(), std::optional<double>(1.5));
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

class ItemsGridEditTest : public ItemsTabTest {
protected:
    // Finds the grid index of a dataset row by selecting it and reading the view's selection back,
    // so the test's own selection is replaced. Gives an invalid index unless exactly one row ends
    // up selected.
    QModelIndex cell(int datasetRow, const char* field) {
        QAbstractItemModel* m = tab->cxGrid1DBBandedTableView1->model();
        // selectRow adds to the selection, so an earlier row would make two and fail the size
        // check.
        tab->b_DesmarcarTodosClick();
        tab->selectRow(datasetRow);
        const QModelIndexList rows = tab->cxGrid1DBBandedTableView1->selectionModel()->selectedRows();
        if (rows.size() != 1) return {};
        // Row numbers count within the parent, so the group's index must be passed along to reach
        // an item nested under it.
        return m->index(rows[0].row(), tab->columnOf(QLatin1String(field)), rows[0].parent());
    }
};

TEST_F(ItemsGridEditTest, OnlyShiftsSalesOrderAndDeboningAreTypedInTheGrid) {
    QAbstractItemModel* m = tab->cxGrid1DBBandedTableView1->model();
    for (const char* f : {"ID_ORDEM_VENDA", "PERCENTUAL_DESOSSA", "TURNO1"})
        EXPECT_TRUE(m->flags(cell(0, f)) & Qt::ItemIsEditable) << f;
    for (const char* f : {"CODIGO_PRODUTO", "SALDO_CONTRATO", "QUANTIDADE_PRODUZIR"})
        EXPECT_FALSE(m->flags(cell(0, f)) & Qt::ItemIsEditable) << f;
}

TEST_F(ItemsGridEditTest, ShiftTypedInTheGridFollowsTheOrdersShifts) {
    QAbstractItemModel* m = tab->cxGrid1DBBandedTableView1->model();
    fw::ScopedScriptedMessages script;
    EXPECT_FALSE(m->setData(cell(0, "TURNO2"), QStringLiteral("1")));
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].text,
              QStringLiteral("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
    // A refused value must not leave the dataset in edit.
    EXPECT_FALSE(items->Q_ItemTabelaPCP.isEditing());
}

TEST_F(ItemsGridEditTest, SalesOrderTypedInTheGridRecomputesTheAllocation) {
    exec("update tavix_pcp.item_tabela_pcp set sequencial_produto = 79 where id_item_tabela_pcp = 88000102");
    tab->refresh();
    QAbstractItemModel* m = tab->cxGrid1DBBandedTableView1->model();
    fw::ScopedScriptedMessages script;
    ASSERT_TRUE(m->setData(cell(1, "ID_ORDEM_VENDA"), QStringLiteral("4")));
    auto& d = items->Q_ItemTabelaPCP;
    EXPECT_EQ(d.findField(QStringLiteral("ID_ITEM_TABELA_PCP"))->asInteger(), 88000102);
    // The function gives what order 4 already has allocated for product 79; the 10 added is this
    // item's own quantity from the set-up.
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("TOTAL_ALOCADO"))->asFloat(),
                     std::stod(sql("select pkg_ordem_venda.total_alocado(4, 79, 1)")) + 10);
    EXPECT_TRUE(script->shown.empty());
    // The typed value was never posted, so the edit is dropped before teardown.
    d.cancel();
}

}  // namespace
}  // namespace itemstest
