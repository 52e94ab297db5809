// Production to order on the scheduling screen: what is left to plan, the progress of the
// customer orders in production, and attaching items to an open order of their family.
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include "EditorSession.h"
#include "TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "db/Values.h"
#include "framework/data/CellButtonDelegate.h"
#include "framework/data/GridFooter.h"
#include "framework/data/GroupingProxy.h"
#include "lookup/TF_PesquisaGlobal5.h"

using namespace editortest;

namespace {

// Checks the pages for production to order against customer orders whose planned and produced
// quantities are known. SetUp writes four production orders in different states and six customer
// orders, links them with servingItem and opens the page. The tests compare the datasets with
// worked-out values, then compare group rows and footers with sums taken from those same datasets,
// so rows of other customer orders in the lists do no harm. Windows opened by a click are handled
// by callbacks set beforehand, whenDetail for the detail and whenModal for the lookup.
constexpr int kOrder = 990901;     // kOrder .. kOrder + 3 on line 9, tomorrow: open, cancelled, released, ended
constexpr int kCustomer = 990911;  // kCustomer .. kCustomer + 5: customer orders of company 2
constexpr int kLine = 9;

std::string n(long id) { return std::to_string(id); }

// The detail lets pending events run while it is made (before it is modal): the act waits for it.
void whenDetail(std::function<void(TF_ProgramacaoOrdemProducaoDetalheEncomenda*)> act, int tries = 200) {
    // Runs from the event loop, so it must be queued before the call that opens the window. The
    // lambda is mutable because act is moved on into the next attempt.
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        // Null both when no window is modal yet and when the modal one is of another type; either
        // way it tries again.
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncomenda*>(QApplication::activeModalWidget());
        if (!d) {
            // With 200 tries left at the start it looks 201 times, 10 ms apart, so about two
            // seconds pass before the failure is reported.
            if (tries > 0)
                whenDetail(std::move(act), tries - 1);
            else
                ADD_FAILURE() << "no detail window";
            return;
        }
        // act reads the window while it is still open; leaving it afterwards lets the call that
        // opened it return to the test.
        act(d);
        d->B_Sair->click();
    });
}

class Encomenda : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        product =
            sql("select p.sequencial_produto from tavix_ven.produto p join tavix_pcp.grupo g on g.id_grupo = "
                "p.id_grupo where p.codigo_empresa = 2 order by p.sequencial_produto limit 1");
        // The production orders below get the family of this product, since items are attached to
        // orders of their own family.
        family =
            sql("select g.id_familia from tavix_ven.produto p join tavix_pcp.grupo g on g.id_grupo = p.id_grupo "
                "where p.sequencial_produto = " +
                product);
        // Cleared by customer order as well as by production order further down, so an item is
        // found whichever of the two it hangs on.
        exec("delete from tavix_pcp.item_tabela_pcp where sequencial_pedido between " + n(kCustomer) + " and " +
             n(kCustomer + 5));
        exec("delete from tavix_ven.pedido where sequencial_pedido between " + n(kCustomer) + " and " +
             n(kCustomer + 5));
        for (int i = 0; i < 4; ++i) {
            const std::string id = n(kOrder + i);
            exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + id);
            exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id);
            // i = 0 stays open and unreleased, 1 is cancelled by its situation, 2 is released, and
            // 3 keeps situation 'A' and counts as ended by data_encerramento alone.
            exec(
                "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, "
                "descricao, data_programacao, id_linha_producao, id_familia, liberado, data_encerramento) values (" +
                id + ", 2, '" + (i == 1 ? "X" : "A") + "', 'P', 'P', 'encomenda " + id +
                "', date_trunc('day', localtimestamp) + interval '1 day', " + n(kLine) + ", " + family + ", " +
                (i == 2 ? "1" : "0") + ", " + (i == 3 ? "localtimestamp(0)" : "null") + ")");
        }
        // To plan: 100 each, planned 0 / half / all / more than all.
        const char* plannedBefore[] = {nullptr, "50", "100", "120"};
        for (int i = 0; i < 4; ++i) {
            const std::string c = n(kCustomer + i);
            exec(
                "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, "
                "situacao_producao, data_entrega) values (" +
                c + ", 2, null, 'A', 'PL', localtimestamp(0))");
            // The item's id is the customer order's with a 1 appended, 990911 giving 9909111, so
            // the ids cannot collide.
            exec(
                "insert into tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
                "quantidade, tipo_unidade_medida, produto_encomenda) values (" +
                c + "1, " + c + ", " + product + ", 100, 'K', 1)");
            // The null entry writes no item at all, so the first customer order has nothing
            // planned; the others leave 50, 0 and -20 of their 100.
            if (plannedBefore[i]) servingItem(kOrder + 2, kCustomer + i, plannedBefore[i], "null");
        }
        // In production: served by two orders (10 + 10 planned, 5 produced); nothing planned.
        for (int i = 4; i < 6; ++i)
            exec(
                "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, situacao, situacao_producao) "
                "values (" +
                n(kCustomer + i) + ", 2, 'A', 'PR')");
        // Customer order kCustomer + 4 has 5 produced of 10 + 10 planned, 25%, while the detail
        // shows 50% and 0% for its two orders. The last one has an item with zero planned, to
        // reach the division by zero.
        servingItem(kOrder + 2, kCustomer + 4, "10", "5");
        servingItem(kOrder, kCustomer + 4, "10", "0");
        servingItem(kOrder + 2, kCustomer + 5, "0", "0");
        selectLine(kLine);
        screen->PageControl1->setCurrentWidget(screen->TabProducaoEncomenda);
    }
    void servingItem(int order, int customer, const std::string& planned, const std::string& produced) {
        // planned and produced go into the statement as written, so the text "null" becomes an SQL
        // null. product must already be set.
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "sequencial_pedido, quantidade_produzir, quantidade_produzida, tipo_unidade_medida) values "
            "(nextval('tavix_pcp.sq_item_tabela_pcp'), " +
            n(order) + ", " + product + ", " + n(customer) + ", " + planned + ", " + produced + ", 'P')");
    }
    // Customer order -> text of a field, for the rows of this test.
    static QMap<int, QString> column(const db::DataSet& ds, const char* field) {
        QMap<int, QString> out;
        const int key = ds.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
        const int f = ds.fieldIndex(QLatin1String(field));
        for (int r = 0; r < ds.recordCount(); ++r) {
            const int c = ds.valueAt(r, key).toInt();
            // Other customer orders in the list are skipped. Should one of the test's appear on
            // several rows, the last row wins.
            if (c >= kCustomer && c <= kCustomer + 5) out[c] = ds.displayTextAt(r, f);
        }
        return out;
    }

    static fw::GroupingProxy* groupsOf(QTreeView* grid) { return qobject_cast<fw::GroupingProxy*>(grid->model()); }
    // The grid's cell of a row of its dataset.
    static QModelIndex cellOf(QTreeView* grid, int row, const char* field) {
        // The dataset row and column are mapped through the proxy to the place in the tree; on a
        // grid grouped by family and product the result's parent is the product row and the next
        // parent the family row.
        fw::GroupingProxy* groups = groupsOf(grid);
        fw::DataSetModel* model = groups->dataSetModel();
        return groups->mapFromSource(model->index(row, model->columnOfField(QLatin1String(field))));
    }
    // Gives a row of the dataset, not a position in the grid; cellOf makes the step between them.
    static int rowOf(const db::DataSet& ds, int customerOrder) {
        return ds.find(QStringLiteral("SEQUENCIAL_PEDIDO"), {customerOrder});
    }
    // The sum of a field over the rows (of one product, when given) as the grids show it.
    static QString total(const db::DataSet& ds, const char* field, const QVariant& product = {}) {
        // Without a product the invalid QVariant lets every row count. The sum is formatted like
        // the grid's cells because the comparisons are made on text.
        double sum = 0;
        for (int r = 0; r < ds.recordCount(); ++r)
            if (!product.isValid() || ds.valueAt(r, ds.fieldIndex(QStringLiteral("SEQUENCIAL_PRODUTO"))) == product)
                sum += ds.valueAt(r, ds.fieldIndex(QLatin1String(field))).toDouble();
        return db::formatNumber(sum, QStringLiteral(",0.00"));
    }
    QString footerOf(QTreeView* grid, const char* field) const {
        // The footer is found by the grid's object name plus "Footer". ASSERT_NE cannot be used in
        // a function that returns a value, so a missing footer is recorded as a failure and gives
        // an empty text.
        auto* footer = screen->findChild<fw::GridFooter*>(grid->objectName() + QStringLiteral("Footer"));
        EXPECT_NE(footer, nullptr);
        return footer ? footer->textOf(groupsOf(grid)->dataSetModel()->columnOfField(QLatin1String(field))) : QString();
    }

    // Kept as text because they are pasted into SQL; SetUp reads them before the first insert that
    // needs them.
    std::string product, family;
};

TEST_F(Encomenda, WhatIsLeftToPlanAndTheProgressOfTheOrdersInProduction) {
    // The checks below rely on this page being the one shown first.
    ASSERT_EQ(screen->PageControl2->currentWidget(), screen->TabPEAProgramar);
    // What is left is 100 - 0 and 100 - 50; the customer orders with 100 - 100 = 0 and 100 - 120 =
    // -20 must not be listed.
    EXPECT_EQ(column(screen->Q_PEAProgramar, "QUANTIDADE"),
              (QMap<int, QString>{{kCustomer, "100,00"}, {kCustomer + 1, "50,00"}}))
        << "planned 0 / half / all / more than all";

    // Grouped by family, then product, each group and the footer with its quantity.
    {
        QTreeView* grid = screen->cxGridPEAProgramar;
        db::DataSet& ds = screen->Q_PEAProgramar;
        EXPECT_EQ(groupsOf(grid)->groupFields(), (QStringList{"DESCRICAO_FAMILIA", "DESCRICAO_PRODUTO"}));
        const int row = rowOf(ds, kCustomer);
        const QModelIndex quantity = cellOf(grid, row, "QUANTIDADE"), productGroup = quantity.parent();
        EXPECT_EQ(productGroup.data().toString(),
                  "Produto: " + ds.displayTextAt(row, ds.fieldIndex(QStringLiteral("DESCRICAO_PRODUTO"))));
        EXPECT_EQ(productGroup.parent().data().toString(),
                  "Família: " + ds.displayTextAt(row, ds.fieldIndex(QStringLiteral("DESCRICAO_FAMILIA"))));
        // The group's own row shows its sum in the same column as the quantities under it.
        EXPECT_EQ(productGroup.siblingAtColumn(quantity.column()).data().toString(),
                  total(ds, "QUANTIDADE", ds.valueAt(row, ds.fieldIndex(QStringLiteral("SEQUENCIAL_PRODUTO")))));
        EXPECT_EQ(footerOf(grid, "QUANTIDADE"), total(ds, "QUANTIDADE"));
        EXPECT_TRUE(grid->isExpanded(productGroup) && grid->isExpanded(productGroup.parent()));
    }

    screen->PageControl2->setCurrentWidget(screen->TabPEEmProducao);
    {
        // Under "%", the product's share produced over all its customer orders.
        QTreeView* grid = screen->cxGridPEEmProducao;
        db::DataSet& ds = screen->Q_PEEmProducao;
        const int row = rowOf(ds, kCustomer + 4);
        const QModelIndex percent = cellOf(grid, row, "PERCENTUAL_PRODUZIDO"), productGroup = percent.parent();
        // A percentage cannot be added up like the quantities, so the group row must show the
        // product's share that the dataset carries on its rows.
        EXPECT_EQ(productGroup.siblingAtColumn(percent.column()).data().toString(),
                  ds.displayTextAt(row, ds.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO_PRODUTO"))));
        EXPECT_EQ(
            productGroup.siblingAtColumn(cellOf(grid, row, "QUANTIDADE_PRODUZIR").column()).data().toString(),
            total(ds, "QUANTIDADE_PRODUZIR", ds.valueAt(row, ds.fieldIndex(QStringLiteral("SEQUENCIAL_PRODUTO")))));
        EXPECT_EQ(footerOf(grid, "QUANTIDADE_PRODUZIDA"), total(ds, "QUANTIDADE_PRODUZIDA"));

        // The button of the order column opens the production behind the row's customer order.
        double opened = 0;
        // Waits for the detail before the click below opens it; opened stays 0 and fails the check
        // if the window never comes.
        whenDetail([&](TF_ProgramacaoOrdemProducaoDetalheEncomenda* d) { opened = d->FSequencialPedido; });
        const QModelIndex order = cellOf(grid, row, "ID_TABELA_PCP");
        // The cell has to be in view first, as its rectangle is then where the mouse can hit it.
        grid->scrollTo(order);
        // visualRect works in viewport coordinates, so the click goes to the viewport and not to
        // the grid. It lands on the button's centre, not just anywhere in the cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          fw::CellButtonDelegate::buttonRect(grid->visualRect(order)).center());
        EXPECT_EQ(opened, kCustomer + 4);
    }
    // Served by two orders, kCustomer + 4 shows the lower number and a mark, "990901(+)";
    // kCustomer + 5 has one order and shows plain "990903".
    EXPECT_EQ(column(screen->Q_PEEmProducao, "ID_TABELA_PCP"),
              (QMap<int, QString>{{kCustomer + 4, QString::number(kOrder) + "(+)"},
                                  {kCustomer + 5, QString::number(kOrder + 2)}}));
    // 5 produced of 20 planned is 25,00.
    EXPECT_EQ(column(screen->Q_PEEmProducao, "PERCENTUAL_PRODUZIDO"),
              (QMap<int, QString>{{kCustomer + 4, "25,00"}, {kCustomer + 5, ""}}))
        << "nothing planned: no percentage rather than a division by zero";

    // The production behind a customer order: nothing planned gives no percentage.
    QStringList detail;
    whenDetail([&](TF_ProgramacaoOrdemProducaoDetalheEncomenda* d) {
        db::DataSet& q = d->Q_ProducaoEncomenda;
        for (int r = 0; r < q.recordCount(); ++r)
            detail << q.displayTextAt(r, q.fieldIndex(QStringLiteral("ID_TABELA_PCP"))) + "/" +
                          q.displayTextAt(r, q.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO")));
    });
    // Returns once the window has been left, so detail is filled by the next line.
    screen->DetalheEncomenda(kCustomer + 4);
    // 0 of 10 on kOrder and 5 of 10 on kOrder + 2; the rows are expected in order of their number.
    EXPECT_EQ(detail, (QStringList{QString::number(kOrder) + "/0,00", QString::number(kOrder + 2) + "/50,00"}));
    detail.clear();
    whenDetail([&](TF_ProgramacaoOrdemProducaoDetalheEncomenda* d) {
        db::DataSet& q = d->Q_ProducaoEncomenda;
        detail << q.displayTextAt(0, q.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO")));
    });
    screen->DetalheEncomenda(kCustomer + 5);
    // One empty text, not an empty list: the handler must have run and found a blank percentage.
    EXPECT_EQ(detail, QStringList{QString()});

    screen->PageControl2->setCurrentWidget(screen->TabPELiberarExpedicao);
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "ID_TABELA_PCP").value(kCustomer + 4),
              QString::number(kOrder) + "(+)");
    {
        // Not grouped; under "%" the share produced over every customer order listed.
        QTreeView* grid = screen->cxGridPELiberarExpedicao;
        db::DataSet& ds = screen->Q_PELiberarExpedicao;
        EXPECT_EQ(groupsOf(grid)->groupCount(), 0);
        EXPECT_EQ(footerOf(grid, "QUANTIDADE_PRODUZIR"), total(ds, "QUANTIDADE_PRODUZIR"));
        // As with the product groups, the footer takes a ready share from the row instead of
        // adding percentages.
        EXPECT_EQ(
            footerOf(grid, "PERCENTUAL_PRODUZIDO"),
            ds.displayTextAt(rowOf(ds, kCustomer + 4), ds.fieldIndex(QStringLiteral("PERCENTUAL_PRODUZIDO_GERAL"))));
    }
    // Ticking all and inverting leaves 0, and inverting again brings the 1 back; the two results
    // are read on different customer orders.
    screen->btnPELiberarExpedicaoMarcarTodos->click();
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "SELECIONADO").value(kCustomer + 4), "0");
    screen->btnPELiberarExpedicaoInverterMarcacao->click();
    EXPECT_EQ(column(screen->Q_PELiberarExpedicao, "SELECIONADO").value(kCustomer + 5), "1");
}

TEST_F(Encomenda, TickedItemsGoToAnOpenUnreleasedOrderOfTheirFamily) {
    db::DataSet& list = screen->Q_PEAProgramar;
    // Ticked on the grouped grid, whose group rows take no tick.
    QTreeView* grid = screen->cxGridPEAProgramar;
    for (int c : {kCustomer, kCustomer + 1}) {
        const QModelIndex tick = cellOf(grid, rowOf(list, c), "SELECIONADO");
        // Ticks through the grid's model, as a user would, so the proxy has to pass the value on
        // to the dataset.
        ASSERT_TRUE(grid->model()->setData(tick, Qt::Checked, Qt::CheckStateRole));
        EXPECT_FALSE(grid->model()->setData(tick.parent(), Qt::Checked, Qt::CheckStateRole));
    }
    EXPECT_EQ(column(list, "SELECIONADO"), (QMap<int, QString>{{kCustomer, "1"}, {kCustomer + 1, "1"}}));
    QStringList offered;
    // The choice is made inside the handler: the offered numbers are copied while the lookup is
    // open, then kOrder is made current and accepted.
    whenModal([&](QWidget* w) {
        auto* lookup = static_cast<TF_PesquisaGlobal5*>(w);
        db::DataSet& q = lookup->query();
        // The first column holds the order's number, the one located as OP below.
        for (int r = 0; r < q.recordCount(); ++r) offered << q.valueAt(r, 0).toString();
        q.locate(QStringLiteral("OP"), kOrder);
        lookup->B_OKClick();
    });
    screen->btnProgramarEncomenda->click();
    EXPECT_TRUE(offered.contains(QString::number(kOrder)));
    // The three orders share line, date and family with kOrder, so their state alone keeps them
    // out.
    for (int i = 1; i < 4; ++i)
        EXPECT_FALSE(offered.contains(QString::number(kOrder + i))) << "cancelled, released and ended: " << kOrder + i;
    // The attached quantity is what was left, 100 and 50, not the 100 ordered. The upper bound
    // leaves out the item SetUp gave this order for kCustomer + 4.
    EXPECT_EQ(sql("select string_agg(sequencial_pedido || ':' || quantidade_produzir, ',' order by sequencial_pedido) "
                  "from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
                  n(kOrder) + " and sequencial_pedido < " + n(kCustomer + 4)),
              n(kCustomer) + ":100," + n(kCustomer + 1) + ":50");
    // Both customer orders now have their full 100 planned, the second as 50 + 50, so neither is
    // listed any more.
    EXPECT_TRUE(column(list, "QUANTIDADE").isEmpty()) << "the page was read again: nothing left to plan, no tick";
    EXPECT_TRUE(texts(*messages).isEmpty()) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
