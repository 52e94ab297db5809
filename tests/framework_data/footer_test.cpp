// Grouped grids on real widgets offscreen: group rows drawn as strips and expanded after
// every load, and the footer's totals under their columns whatever the user does.
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>
#include <QVBoxLayout>

#include "Orders.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/GridFooter.h"
#include "framework/data/GroupedTree.h"
#include "framework/data/GroupingProxy.h"

namespace {

// Puts a tree and a footer over one grouping proxy in a real window, then changes the header and
// the data and compares what the footer shows. Data runs from the dataset through DataSource,
// DataSetModel and GroupingProxy to both widgets. The header cases run in order on the same tree,
// so each starts from the layout the one before it left. The window is declared after the proxy,
// so tree and footer are destroyed while their model still exists.
TEST(GroupedGrid, GroupsStayExpandedAndTheFooterFollowsItsColumns) {
    auto ds = fwtest::orders(40);
    fw::DataSource src(ds.get());
    fw::DataSetModel model(&src);
    fw::GroupingProxy proxy;
    proxy.setDataSetModel(&model);
    proxy.addSummary(QStringLiteral("PESO"), fw::GroupingProxy::Summary::Sum, QStringLiteral(",0.00"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* tree = new QTreeView;
    fw::showGrouped(tree, &proxy);
    auto* footer = new fw::GridFooter(tree, &proxy);
    layout->addWidget(tree);
    layout->addWidget(footer);
    window.resize(560, 300);
    ASSERT_TRUE(testsupport::showActive(&window));

    // Every load shows every group open, its row one strip.
    for (const QStringList& levels : {QStringList{"LINHA"}, QStringList{"LINHA", "LIBERADO"}}) {
        proxy.setGroupFields(levels);
        const QModelIndex group = proxy.index(0, 0);
        EXPECT_TRUE(tree->isExpanded(group) && tree->isFirstColumnSpanned(0, {})) << levels.join('/').toStdString();
        // With one level the first child of a group is a record, which has nothing to expand; with
        // two it is a subgroup that must be open too.
        EXPECT_EQ(tree->isExpanded(proxy.index(0, 0, group)), levels.size() == 2);
    }
    EXPECT_FALSE(tree->grab().isNull());  // group strips and records paint

    const int peso = model.columnOfField(QStringLiteral("PESO"));
    // PESO is 1000.5 times the ID, so 40 records give 1000.5 * 820 = 820410.
    EXPECT_EQ(footer->textOf(peso), "820.410,00");
    EXPECT_EQ(footer->textOf(model.columnOfField(QStringLiteral("DESCRICAO"))), "");
    // Where the column is on screen, clipped to the grid's viewport.
    auto expected = [&] {
        QHeaderView* h = tree->header();
        QWidget* viewport = tree->viewport();
        // Tree and footer are siblings, so the viewport's origin passes through global coordinates
        // to become a footer position.
        const QPoint origin = footer->mapFromGlobal(viewport->mapToGlobal(QPoint(0, 0)));
        if (h->isSectionHidden(peso)) return QRect();
        return QRect(origin.x() + h->sectionViewportPosition(peso), 0, h->sectionSize(peso), footer->height())
            .intersected(QRect(origin.x(), 0, viewport->width(), footer->height()));
    };
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"as laid out", [] {}},
        {"a column before it widened", [&] { tree->header()->resizeSection(0, 180); }},
        {"moved to the front", [&] { tree->header()->moveSection(tree->header()->visualIndex(peso), 0); }},
        {"scrolled sideways",
         [&] {
             // The case before left PESO first; sending it last and scrolling fully right gives it
             // a new place.
             tree->header()->moveSection(0, tree->header()->count() - 1);
             tree->horizontalScrollBar()->setValue(tree->horizontalScrollBar()->maximum());
         }},
        {"hidden", [&] { tree->setColumnHidden(peso, true); }},
    };
    // Starts as a null rectangle, so the first case also proves that the cell has a place.
    QRect before;
    for (const Case& c : cases) {
        c.act();
        QCoreApplication::processEvents();
        EXPECT_EQ(footer->cellRect(peso), expected()) << c.what;
        EXPECT_NE(footer->cellRect(peso), before) << c.what << ": the cell moved with its column";
        before = footer->cellRect(peso);
    }
    EXPECT_TRUE(before.isEmpty());

    // An edit moves the total without a reload.
    ds->moveTo(0);
    ds->edit();
    ds->fieldByName(QStringLiteral("PESO")).setValue(0);
    ds->post();
    // The first record held 1000.5, and 820410 - 1000.5 = 819409.5.
    EXPECT_EQ(footer->textOf(peso), "819.409,50");
}

}  // namespace
