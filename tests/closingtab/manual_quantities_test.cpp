// Typing the production of manual items on the closing tab: the checks before a row is kept,
// the boxes the lists leave on the page, and the lock of an ended order.
#include <QGroupBox>
#include <QTableView>

#include "ClosingTabFixture.h"
#include "editor/closing/ClosingTab.h"
#include "editor/closing/OrderClosingLists.h"
#include "framework/data/DataSetModel.h"

using namespace closingtabtest;
using editortest::texts;

namespace {

class ManualQuantities : public ClosingTabTest {
protected:
    // Types `value` into column `field` of the first manual row, as the grid does.
    bool type(const char* field, const QVariant& value) {
        QTableView* grid = editor->closingTab()->cxTableViewFechamentoManual;
        const auto* model = static_cast<const fw::DataSetModel*>(grid->model());
        const QModelIndex index = grid->model()->index(0, model->columnOfField(QLatin1String(field)));
        // Writing to the model directly skips the view's own check for locked cells, so the flag
        // is tested here. False means the cell was locked; true means the value was offered, not
        // that it was kept, which typed() tells.
        if (!(grid->model()->flags(index) & Qt::ItemIsEditable)) return false;
        grid->model()->setData(index, value, Qt::EditRole);
        return true;
    }
    // Quantity, then pieces, with '-' for null: "12.5/-" is a quantity without pieces. It reads
    // item 99120, so the tests must use that number.
    static std::string typed() {
        return sql(
            "select coalesce(quantidade_produzida::text, '-') || '/' || coalesce(pecas_produzidas::text, '-') "
            "from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 99120");
    }
};

TEST_F(ManualQuantities, PiecesNeedAQuantityAndAWeighedProductIsNotTyped) {
    makeOrder(2);
    manualItem(99120, kOutput);
    std::string afterPieces, afterQuantity, afterBoth;
    // Both start at the opposite of what is expected, so the checks fail if the callback never
    // runs.
    bool manualShown = false, automaticShown = true;
    inEditor(2, [&] {
        editor->PageControl1->setCurrentWidget(editor->tbFechamento);
        // isVisibleTo asks about the box relative to the tab, whatever the state of the windows
        // around it.
        manualShown = editor->closingTab()->gbManual->isVisibleTo(editor->closingTab());
        automaticShown = editor->closingTab()->gbAutomatico->isVisibleTo(editor->closingTab());
        EXPECT_TRUE(type("PECAS_PRODUZIDAS", 3));
        // Read with the editor still open: an accepted value is in the table at once, without a
        // save of the order.
        afterPieces = typed();
        EXPECT_TRUE(type("QUANTIDADE_PRODUZIDA", 12.5));
        afterQuantity = typed();
        // The same 3 pieces refused above are taken now that 12.5 is stored.
        EXPECT_TRUE(type("PECAS_PRODUZIDAS", 3));
        afterBoth = typed();
    });
    EXPECT_TRUE(manualShown);
    EXPECT_FALSE(automaticShown) << "without automatic items the manual box fills the page";
    EXPECT_EQ(afterPieces, "-/-");
    EXPECT_EQ(afterQuantity, "12.5/-");
    EXPECT_EQ(afterBoth, "12.5/3");
    EXPECT_EQ(texts(*messages).value(0).toStdString(),
              "Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade "
              "Produzida!");

    // Once the order weighed this very product, its production is not typed by hand.
    produce(99110, kOutput, 40);
    messages->shown.clear();
    std::string afterWeighed;
    // Opened anew after the weighing of 40 kg. The cell can still be edited, but the 99 is refused
    // and 12.5 stays.
    inEditor(2, [&] {
        EXPECT_TRUE(type("QUANTIDADE_PRODUZIDA", 99));
        afterWeighed = typed();
    });
    EXPECT_EQ(afterWeighed, "12.5/3");
    EXPECT_EQ(texts(*messages).value(0).toStdString(),
              "\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!");
}

TEST_F(ManualQuantities, AnEndedOrderKeepsWhatWasTyped) {
    makeOrder(2);
    manualItem(99120, kOutput, "5");
    // The ending alone, without a closing date, is enough to lock the row.
    exec(
        "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = date_trunc('day', localtimestamp) "
        "where id_tabela_pcp = " +
        id());
    // Starts true so that the expectation below also shows that the callback ran.
    bool editable = true;
    inEditor(2, [&] { editable = type("QUANTIDADE_PRODUZIDA", 7); });
    EXPECT_FALSE(editable);
    // The stored 5 stays; the 7 never reached the model.
    EXPECT_EQ(typed(), "5/-");
}

}  // namespace
