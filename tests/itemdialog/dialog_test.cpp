// The item dialog's own fields and rules: what a product brings into a new item, the
// sales-order, lot, process and customer-order checks, the show rules, and saving.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QToolButton>

#include "ItemDialogFixture.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace itemdialogtest {
namespace {

QString field(TF_ProgramacaoOrdemProducaoDetalheItem& d, const char* name) { return d.itemText(QLatin1String(name)); }

// The product is typed by its code, 10011, and stored by its sequence number, 1. The limits and
// piece counts are checked before anything is saved, so they come from leaving the product field
// and not from the save.
TEST_F(ItemDialogTest, ProductBringsItsDefaultsIntoANewItemAndGravaStoresIt) {
    // A product without weight limits gets the company's variation around its gross weight,
    // and a line that does not ask for pieces one piece each way.
    exec(
        "update tavix_ven.produto set limite_peso_minimo = null, limite_peso_maximo = null, peso_bruto = 20 "
        "where sequencial_produto = 1");
    // Ten percent of the gross weight of 20 is 2, which gives the limits 20 - 2 = 18 and 20 + 2 =
    // 22 expected below.
    exec("update tavix_pcp.parametros set percentual_variacao_peso = 10 where codigo_empresa = 1");
    exec("update tavix_pcp.linha_producao set informar_qtde_pecas = 0 where id_linha_producao = 1");
    // Reopened so that the editor reads the line's new setting.
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        EXPECT_TRUE(d.inserting());
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        EXPECT_EQ(d.DBText4->text(), "Picanha Bovina Resfriada a Vácuo");
        EXPECT_EQ(field(d, "SEQUENCIAL_PRODUTO"), "1");
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("LIMITE_MINIMO_PESO")), 18);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("LIMITE_MAXIMO_PESO")), 22);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QTD_MINIMA_PECAS")), 1);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QTD_MAXIMA_PECAS")), 1);
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("PRIORIDADE_PRODUCAO")), 1);
        // Lot, process and quantity are typed by the case, each one left so that its exit check
        // has run before the save.
        typeAndLeave(d, d.DBEdit1, QStringLiteral("1"));
        EXPECT_FALSE(d.DBText1->text().isEmpty()) << "the lot's exit filled its description";
        typeAndLeave(d, d.edtProcesso, QStringLiteral("101"));
        typeAndLeave(d, d.DBEdit12, QStringLiteral("250"));
        d.B_Grava->click();
        // A successful save closes the dialog. If it stays open, the failure text carries the
        // messages that explain the refusal.
        EXPECT_FALSE(d.isVisible()) << texts(*messages).join(" | ").toStdString();
    });
    // One string checks the number of rows and their values together. With a single row min() is
    // just that row's value, so "1/250/18" means one item, the typed quantity 250 and the computed
    // lower limit 18.
    EXPECT_EQ(sql("select count(*) || '/' || min(quantidade_produzir) || '/' || min(limite_minimo_peso) from "
                  "tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101"),
              "1/250/18");
}

// Product 10012 has sequence number 2. Each button gets a freshly opened editor and dialog, so the
// second round does not depend on what the first refusal left in the fields.
TEST_F(ItemDialogTest, NovoAndGravaBothRefuseAnExportProductWithoutSalesOrder) {
    // No open sales order carries the product, so none is filled in for it.
    exec("delete from tavix_ven.ordem_venda_item where sequencial_produto = 2");
    for (const char* button : {"B_Novo", "B_Grava"}) {
        messages->shown.clear();
        newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            typeAndLeave(d, d.DBEdit4, QStringLiteral("10012"));
            typeAndLeave(d, d.DBEdit1, QStringLiteral("1"));
            typeAndLeave(d, d.edtProcesso, QStringLiteral("101"));
            // The button is looked up by its object name, so the same steps serve both. The other
            // fields are filled first to leave the missing sales order as the reason for the
            // refusal.
            d.findChild<QToolButton*>(QLatin1String(button))->click();
            EXPECT_TRUE(d.isVisible()) << button;
            // focusWidget() gives the child that last took the focus inside the dialog, which also
            // works when the window is not active and hasFocus() would be false.
            EXPECT_EQ(d.focusWidget(), d.DBEdit17) << button;
        });
        // value(0) yields an empty string when nothing was said, so a missing message fails the
        // comparison instead of reading past the end of the list.
        EXPECT_EQ(texts(*messages).value(0),
                  "O Produto 10012 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda "
                  "para produção!")
            << button;
        // The fixture left the dialog without saving, so a row here could only come from the
        // button that should have refused.
        EXPECT_EQ(sql("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101"), "0") << button;
    }
}

TEST_F(ItemDialogTest, SalesOrderChecks) {
    // Sales order 1 (shipped) sells product 48; sales order 4 (open) product 79.
    exec("update tavix_pcp.parametros set filtrar_ordem_venda_linha = 0 where codigo_empresa = 1");
    // The dialog takes product codes while the sales orders refer to sequence numbers, so the
    // codes are read from the database.
    const std::string code48 = sql("select codigo_produto from tavix_ven.produto where sequencial_produto = 48");
    const std::string code79 = sql("select codigo_produto from tavix_ven.produto where sequencial_produto = 79");
    // The pairs separate the two refusals. Product 79 is not on order 1, so membership fails;
    // product 48 is on it, so only the shipped state is left to refuse; product 79 on open order 4
    // passes both.
    struct Case {
        std::string product;
        QString salesOrder;
        QString message;  // empty: accepted
    } cases[] = {
        {code79, QStringLiteral("1"), QStringLiteral("Produto inexistente nesta ordem de venda !")},
        {code48, QStringLiteral("1"), QStringLiteral("Operação não Permitida!\r\nOrdem de Venda Expedida.")},
        {code79, QStringLiteral("4"), QString()},
    };
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        // All cases share one dialog. The product is retyped before the sales order each time, so
        // the order's exit check sees the new pair, and the messages are cleared so that the first
        // one belongs to this case.
        for (const Case& c : cases) {
            messages->shown.clear();
            typeAndLeave(d, d.DBEdit4, QString::fromStdString(c.product));
            typeAndLeave(d, d.DBEdit17, c.salesOrder);
            if (c.message.isEmpty()) {
                EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
                EXPECT_FALSE(d.DBText6->text().isEmpty()) << "the sales order's description";
                EXPECT_FALSE(d.AdrockDBRadioGroup2->isEnabled()) << "the unit follows the sales order";
            } else {
                EXPECT_EQ(texts(*messages).value(0), c.message) << c.product;
                // A refusal brings the focus back to the sales order field, although typeAndLeave
                // had moved it on.
                EXPECT_EQ(d.focusWidget(), d.DBEdit17);
            }
        }
    });
}

// The same product and shipped order are refused for a new item in SalesOrderChecks. Here the
// order is already stored on the item, and typing it again must pass.
TEST_F(ItemDialogTest, AShippedSalesOrderStaysOnTheItemThatHadIt) {
    exec("update tavix_pcp.parametros set filtrar_ordem_venda_linha = 0 where codigo_empresa = 1");
    storedItem(88010101, ", id_ordem_venda", ", 1");
    // storedItem writes product 1, which the case replaces with 48, the product that sales order 1
    // sells. Otherwise the membership check could speak before the shipped one.
    exec("update tavix_pcp.item_tabela_pcp set sequencial_produto = 48 where id_item_tabela_pcp = 88010101");
    changeItem(88010101, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        typeAndLeave(d, d.DBEdit17, QStringLiteral("1"));
        EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
    });
}

TEST_F(ItemDialogTest, ProcessOfAnotherLineIsReportedAndKept) {
    const std::string other =
        sql("select min(p.id_processo) from tavix_pcp.processo p where not exists (select 1 from "
            "tavix_pcp.linha_producao_processo lp where lp.id_processo = p.id_processo and lp.id_linha_producao = 1)");
    // Without such a process there is nothing to test, and an empty text typed below would not be
    // a foreign process.
    ASSERT_FALSE(other.empty());
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        ASSERT_TRUE(d.pnlProcesso->isVisible()) << "line 1 has process stages";
        // A process of the line goes first to fill the description. The empty description further
        // down then shows that the second exit cleared it.
        typeAndLeave(d, d.edtProcesso, QStringLiteral("101"));
        EXPECT_FALSE(d.txtProcesso->text().isEmpty());
        typeAndLeave(d, d.edtProcesso, QString::fromStdString(other));
        // The whole list is compared, so this also proves that process 101 raised no message
        // before.
        EXPECT_EQ(texts(*messages), QStringList{"ATENÇÃO! Processo não localizado. Por favor verifique."});
        EXPECT_TRUE(d.txtProcesso->text().isEmpty());
        EXPECT_EQ(field(d, "ID_PROCESSO"), QString::fromStdString(other)) << "the typed id stays";
    });
}

// Two items of one order keep the causes apart: the first has a production entry and no label, the
// second a label and no production. Both open in read-only mode, and the first also has its
// product and lot fields disabled.
TEST_F(ItemDialogTest, ProducedItemLocksProductAndLotAndALabelledOneIsReadOnly) {
    storedItem(88010101);
    storedItem(88010102);
    // Something produced of the first; internal labels printed of the second.
    exec(
        "insert into tavix_pcp.lote_entrada (id_lote_entrada, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, "
        "producao, peso) "
        "values (88010101, 880101, 88010101, 1, 1, 25)");
    exec(
        "insert into tavix_pcp.impressao_etiqueta_interna (id_impressao_etiqueta_interna, id_item_tabela_pcp) "
        "values (88010102, 88010102)");
    changeItem(88010101, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        EXPECT_FALSE(d.DBEdit4->isEnabled());
        EXPECT_FALSE(d.DBEdit1->isEnabled());
        EXPECT_FALSE(d.b_produto->isEnabled());
        // Novo is disabled as well, so the dialog opened on a produced item is no way to start
        // another one.
        EXPECT_FALSE(d.B_Novo->isEnabled());
        EXPECT_TRUE(d.readOnlyMode());
    });
    changeItem(88010102, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        EXPECT_TRUE(d.readOnlyMode());
        EXPECT_TRUE(d.DBEdit12->isReadOnly());
        // Leaving has to stay possible in read-only mode, and the fixture itself closes the dialog
        // with this button.
        EXPECT_TRUE(d.B_Sair->isEnabled());
    });
}

TEST_F(ItemDialogTest, UnitChoiceShowsTheToleranceOnlyForKilos) {
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        const auto buttons = d.AdrockDBRadioGroup2->findChildren<QAbstractButton*>();
        // The buttons are addressed by position below, 0 for units and 1 for kilos, so their
        // number is checked before they are indexed.
        ASSERT_EQ(buttons.size(), 2);
        buttons[1]->click();  // "Quilos"
        EXPECT_TRUE(d.DBEdit5->isVisible());
        // A tolerance other than zero is entered while the field is visible. The final 0 then
        // proves that going back to units resets the stored value and does not merely hide the
        // field.
        typeAndLeave(d, d.DBEdit5, QStringLiteral("3"));
        buttons[0]->click();  // "Unidade"
        EXPECT_FALSE(d.DBEdit5->isVisible());
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("TOLERANCIA")), 0);
    });
}

}  // namespace
}  // namespace itemdialogtest

namespace itemdialogtest {
namespace {

// The layout field tells whether the defaults were applied: 3 is the item's own value and 2 the
// product's, so each step has a different result.
TEST_F(ItemDialogTest, PickingTheSameProductAgainReappliesItsDefaultsTypingItDoesNot) {
    // The item carries box-end layout 3; the product's registry says 2.
    storedItem(88010101, ", id_layout_exp", ", 3");
    changeItem(88010101, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        // storedItem already gave the item product 1, whose code is 10011, so this types the code
        // it has.
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10011"));
        EXPECT_EQ(d.itemText(QStringLiteral("ID_LAYOUT_EXP")), "3") << "the same code typed again changes nothing";
        // The lookup is modal, so its handler is registered before the click that opens it. The
        // handler moves the lookup to the product's row and confirms, as a planner picking it
        // would.
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            ASSERT_TRUE(p->query().locate(QStringLiteral("Código"), QStringLiteral("10011")));
            p->B_OKClick();
        });
        d.b_produto->click();
        EXPECT_EQ(d.itemText(QStringLiteral("ID_LAYOUT_EXP")), "2") << "a pick is a change of product";
    });
}

// Lot 1 is entered first so that description and id are both filled. Only then does the unknown
// lot show that leaving the field clears the old values instead of keeping them next to the new
// number.
TEST_F(ItemDialogTest, AnUnknownLotLeavesNoDescriptionAndNoId) {
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        typeAndLeave(d, d.DBEdit1, QStringLiteral("1"));
        EXPECT_FALSE(d.DBText1->text().isEmpty());
        EXPECT_GT(d.itemNumber(QStringLiteral("ID_PARAMETRO_LOTE")), 0);
        // Lot 2 exists for reprocessing only, not for this production order.
        typeAndLeave(d, d.DBEdit1, QStringLiteral("2"));
        EXPECT_TRUE(d.DBText1->text().isEmpty());
        EXPECT_EQ(d.itemNumber(QStringLiteral("ID_PARAMETRO_LOTE")), 0);
        EXPECT_TRUE(texts(*messages).isEmpty()) << "the posting check speaks for it";
    });
}

// Production to order: the company programs customer orders of products made to order.
class CustomerOrderTest : public ItemDialogTest {
protected:
    // Runs before the screen starts, so the setting is in force when it reads the plant. The old
    // order is removed with its line first, since the database is shared between tests. The new
    // one asks for 100 units of product 4, whose code is 10014.
    void plant() override {
        exec("update tavix_pcp.parametros set utiliza_producao_encomenda = 1 where codigo_empresa = 1");
        exec("delete from tavix_ven.item_pedido where sequencial_pedido = 880101");
        exec("delete from tavix_ven.pedido where sequencial_pedido = 880101");
        exec(
            "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao) "
            "values (880101, 1, 1, 'A')");
        exec(
            "insert into tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, tipo_unidade_medida, produto_encomenda) values (880101, 880101, 4, 100, 'U', 1)");
    }
};

// The open quantity is what was ordered less what other items program: 100 - 60 = 40 in the first
// dialog, and 100 - 100 = 0 in the second, where the order is reported instead of copied.
TEST_F(CustomerOrderTest, TheOpenQuantityIsCopiedOnceAndAFullyProgrammedOrderIsReported) {
    // Another item already programs 60 of the 100 ordered.
    storedItem(88010102, ", sequencial_pedido", ", 880101");
    // storedItem writes product 1 with quantity 100. Both are changed so that the item counts 60
    // against the order's line for product 4.
    exec(
        "update tavix_pcp.item_tabela_pcp set sequencial_produto = 4, quantidade_produzir = 60 "
        "where id_item_tabela_pcp = 88010102");
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10014"));
        ASSERT_TRUE(d.pnlPedido->isVisible()) << "a product made to order on a plant that programs orders";
        typeAndLeave(d, d.edtPedido, QStringLiteral("880101"));
        EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(" | ").toStdString();
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR")), 40);
        EXPECT_EQ(d.itemText(QStringLiteral("TIPO_UNIDADE_MEDIDA")), "U");
        EXPECT_FALSE(d.txtPedido->text().isEmpty());
        // An accepted order also fixes the unit, here U from the order's line, so the planner
        // can't choose another.
        EXPECT_FALSE(d.AdrockDBRadioGroup2->isEnabled());
        // The planner lowers the quantity; leaving the order's field again keeps it.
        typeAndLeave(d, d.DBEdit12, QStringLiteral("25"));
        typeAndLeave(d, d.edtPedido, QStringLiteral("880101"));
        // Copying the open quantity again on the second exit would put 40 back and lose the
        // planner's 25.
        EXPECT_DOUBLE_EQ(d.itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR")), 25);
    });
    // Once the other items program all of it, the order has nothing left for a new item.
    exec("update tavix_pcp.item_tabela_pcp set quantidade_produzir = 100 where id_item_tabela_pcp = 88010102");
    messages->shown.clear();
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        typeAndLeave(d, d.DBEdit4, QStringLiteral("10014"));
        typeAndLeave(d, d.edtPedido, QStringLiteral("880101"));
        EXPECT_EQ(texts(*messages).value(0),
                  QStringLiteral("ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por "
                                 "favor verifique."));
        EXPECT_TRUE(d.txtPedido->text().isEmpty());
        // The refused order does not bind the unit: the choice stays open, unlike after the
        // accepted order above.
        EXPECT_TRUE(d.AdrockDBRadioGroup2->isEnabled());
        EXPECT_EQ(d.itemText(QStringLiteral("SEQUENCIAL_PEDIDO")), "880101") << "the number stays to be corrected";
    });
}

}  // namespace
}  // namespace itemdialogtest

namespace itemdialogtest {
namespace {

// The add button is tried twice: first with no slaughter lot on the order, which only gives the
// message, then with a lot on one of two raw materials, which also offers to open the other.
// Neither try may open the item dialog or store an item.
TEST_F(ItemDialogTest, AnOrderWhoseLabelsCarryTheSlaughterLotNeedsItFirst) {
    exec("update tavix_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 880101");
    listProgrammed();  // the screen reads the order again
    exec(
        "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, "
        "id_procedencia, quantidade) values (880101, 880101, 1, 1, 1, 10)");
    const QString needed =
        QStringLiteral("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"");
    bool opened = false;
    inEditor([&] {
        // The button is clicked directly because inNewItem would expect the item dialog to open,
        // and here it must not.
        auto* tab = editor->findChild<items::ItemsTab*>();
        ASSERT_NE(tab, nullptr);
        // No lot at all: said and stopped.
        tab->b_addItem->click();
        EXPECT_EQ(texts(*messages), QStringList{needed});
        // A lot for another raw material: the one without is named.
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade) values (880102, 880101, 1, 3, 1, 10)");
        // The lot goes to row 880102 only, so row 880101 for product 1 is the one still missing
        // it. Any existing lot serves, hence min().
        exec(
            "insert into tavix_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate) "
            "select 880102, 880102, min(id_lote_abate) from tavix_pec.lote_abate");
        messages->shown.clear();
        // "Sim" opens that raw material, where its lots are chosen; the planner leaves it.
        bool rawOpened = false;
        // The window that opens must be the raw material dialog, with the order's list standing on
        // 880101, the row without a lot. The handler then leaves it, answering no to saving, so
        // that the click on the add button can return.
        whenModal([&](QWidget* w) {
            auto* raw = editor->rawMaterialDialog();
            rawOpened = raw && w == raw;
            EXPECT_EQ(editor->rawMaterialsOfOrder()
                          ->Q_MateriaPrima.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO"))
                          .value()
                          .toDouble(),
                      880101);
            if (!raw) return;
            messages->answers = {fw::Answer::No};
            raw->B_Sair->click();
            messages->answers.clear();
        });
        tab->b_addItem->click();
        EXPECT_TRUE(rawOpened);
        // The text is read by index next, so an empty list has to stop the case here.
        ASSERT_FALSE(messages->shown.empty());
        // Only the start is compared, up to the product code 10011. What follows the dash is not
        // part of this check.
        EXPECT_TRUE(messages->shown[0].text.startsWith(needed + QStringLiteral("\nDeseja informar Lote Abate para a "
                                                                               "Matéria-Prima 10011-")))
            << messages->shown[0].text.toStdString();
        // Read while the editor is still open, because a dialog hidden by the editor's closing
        // would look as if it had never opened.
        opened = dialog()->isVisible();
    });
    EXPECT_FALSE(opened);
    EXPECT_EQ(sql("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880101"), "0");
}

}  // namespace
}  // namespace itemdialogtest

namespace itemdialogtest {
namespace {

// The order is released after SetUp has already listed it, so the case updates the row and lists
// again before opening the editor.
TEST_F(ItemDialogTest, AReleasedOrdersItemsAreShownReadOnlyWithGravaAsItWas) {
    storedItem(88010101);
    exec("update tavix_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = 880101");
    listProgrammed();  // the screen reads the order again
    inEditor([&] {
        auto* tab = editor->findChild<items::ItemsTab*>();
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->b_addItem->isEnabled()) << "a released order takes no new items";
        // Taken before the dialog opens and compared inside it. The case therefore asks that
        // opening a read-only item leaves the save button's state alone, whether it was enabled or
        // not. changeItem would give no chance to read it between the two windows.
        const bool grava = dialog()->B_Grava->isEnabled();
        inItem(88010101, [&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
            EXPECT_TRUE(d.readOnlyMode());
            // Either form of lock counts for the product field, while the quantity field has to be
            // read-only.
            EXPECT_TRUE(d.DBEdit4->isReadOnly() || !d.DBEdit4->isEnabled());
            EXPECT_TRUE(d.DBEdit12->isReadOnly());
            EXPECT_FALSE(d.DBRadioSituacao->isEnabled());
            EXPECT_EQ(d.B_Grava->isEnabled(), grava);
            EXPECT_TRUE(d.B_Sair->isEnabled());
        });
    });
}

}  // namespace
}  // namespace itemdialogtest
