// The items grid's sales-order cell: its "..." button lists the sales orders that sell the
// item's product and the pick is written into the item like a typed value.
#include <QAbstractItemView>
#include <QToolButton>
#include <QTreeView>

#include "ItemDialogFixture.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace itemdialogtest {
namespace {

TEST_F(ItemDialogTest, TheGridsSalesOrderButtonOffersTheOrdersOfTheProduct) {
    // Product 79 is sold by sales order 4 (open); the order itself has no sales order.
    storedItem(88010101);
    exec("update tavix_pcp.item_tabela_pcp set sequencial_produto = 79 where id_item_tabela_pcp = 88010101");
    const std::string expected = sql(
        "select string_agg(id_ordem_venda::text, ',' order by id_ordem_venda::text) from tavix_ven.ordem_venda_item "
        "where sequencial_produto = 79");
    QStringList offered;
    QString stored;
    inEditor([&] {
        auto* tab = editor->findChild<items::ItemsTab*>();
        ASSERT_NE(tab, nullptr);
        QTreeView* grid = tab->cxGrid1DBBandedTableView1;
        QAbstractItemModel* m = grid->model();
        // On a line with process stages the items sit under their process.
        const QModelIndex group = m->index(0, 0);
        const QModelIndex parent = m->rowCount(group) > 0 ? group : QModelIndex();
        QModelIndex cell;
        for (int c = 0; c < m->columnCount(parent); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == QLatin1String("Ordem Venda"))
                cell = m->index(0, c, parent);
        ASSERT_TRUE(cell.isValid());
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* button = grid->findChild<QToolButton*>(QStringLiteral("btnOrdemVendaGrid"));
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        whenModal([&](QWidget* lookup) {
            auto* p = static_cast<TF_PesquisaGlobal5*>(lookup);
            db::DataSet& q = p->query();
            for (int r = 0; r < q.recordCount(); ++r) offered << q.valueAt(r, 0).toString();
            q.locate(QStringLiteral("Código"), 4);
            p->B_OKClick();
        });
        button->click();
        stored = editor->itemsOfOrder()->Q_ItemTabelaPCP.findField(QStringLiteral("ID_ORDEM_VENDA"))->asString();
    });
    offered.sort();
    EXPECT_EQ(offered.join(QLatin1Char(',')).toStdString(), expected);
    EXPECT_EQ(stored, "4");
}

}  // namespace
}  // namespace itemdialogtest
