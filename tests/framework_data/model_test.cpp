// Grids on datasets: the table model, the cursor sync and the grouping proxy.
#include <QAbstractItemModelTester>
#include <QColor>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeView>
#include <algorithm>
#include <functional>

#include "Orders.h"
#include "framework/data/CursorSync.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/GroupingProxy.h"

namespace {

using fw::DataSetModel;
using fw::DataSource;

// Drives the three layers between a dataset and a view: DataSetModel turns fields and records into
// cells, CursorSync ties the view's current row to the dataset's record, and GroupingProxy
// arranges the model's rows under group rows with totals. The tests change the dataset directly or
// through the model and then read the other side, so they depend on change notices passing through
// DataSource. Expected numbers come from PESO being 1000.5 times the ID, with six records by
// default. The model testers are fatal, so a structural error in a model stops the run where it
// happens.
TEST(DataSetModel, ShowsFieldsWithFormatsTitlesAndRoles) {
    auto ds = fwtest::orders();
    ds->fieldByName("PESO").displayFormat = ",0.000";
    ds->fieldByName("DESCRICAO").displayLabel = QStringLiteral("Descrição");
    ds->fieldByName("LINHA").visible = false;
    DataSource src(ds.get());
    DataSetModel model(&src);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(model.rowCount(), 6);
    EXPECT_EQ(model.columnCount(), 5);
    EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    // The field is found whatever the case of its name. Row 1 holds ID 2, so the format turns 2 *
    // 1000.5 into 2.001,000.
    EXPECT_EQ(model.data(model.index(1, model.columnOfField("peso"))).toString(), "2.001,000");
    EXPECT_EQ(model.data(model.index(0, model.columnOfField("DATA"))).toString(), "01/05/2024");
    EXPECT_EQ(model.data(model.index(0, model.columnOfField("PESO")), Qt::TextAlignmentRole).value<Qt::Alignment>(),
              Qt::AlignRight | Qt::AlignVCenter);
    model.setRoleProvider([](const db::DataSet& d, int row, const db::Field&, int role) -> QVariant {
        if (role == Qt::BackgroundRole && d.valueAt(row, d.fieldIndex("LIBERADO")).toInt() == 1)
            return QColor(Qt::green);
        // An invalid value means the provider has no opinion: the background stays unset here, and
        // the display text read further down still comes from the model.
        return {};
    });
    EXPECT_EQ(model.data(model.index(1, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::green));
    EXPECT_FALSE(model.data(model.index(0, 0), Qt::BackgroundRole).isValid());
    model.setColumns({"descricao", "ID"});
    EXPECT_EQ(model.columnCount(), 2);
    // Columns now follow the given list, so column 1 is ID; the rows are untouched and row 2 is
    // still ID 3.
    EXPECT_EQ(model.data(model.index(2, 1)).toString(), "3");
}

// Each change to the dataset must reach the model at once, with row signals the tester accepts. No
// event processing is needed between a change and its check.
TEST(DataSetModel, FollowsInsertsDeletesEditsAndReopening) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    DataSetModel model(&src);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ds->append();
    // The new record counts as a row while it is still being inserted, before any post.
    EXPECT_EQ(model.rowCount(), 7);
    ds->fieldByName("DESCRICAO").setValue("Nova");
    // The value is readable from the buffer of the unposted record; cancel then takes the whole
    // row away.
    EXPECT_EQ(model.data(model.index(6, 1)).toString(), "Nova");
    ds->cancel();
    EXPECT_EQ(model.rowCount(), 6);
    ds->moveTo(2);
    ds->deleteRecord();
    EXPECT_EQ(model.rowCount(), 5);
    // Row 2 held ID 3; with it gone, ID 4 moves up into its place.
    EXPECT_EQ(model.data(model.index(2, 0)).toString(), "4");
    ds->close();
    EXPECT_EQ(model.rowCount(), 0);
    ds->open();
    EXPECT_EQ(model.rowCount(), 0);  // in-memory rows do not survive closing
}

// With immediate post on, one setData call moves the dataset to the cell's row, edits the field
// and posts. The dataset's own events can therefore refuse a cell edit just as they would refuse
// any other.
TEST(DataSetModel, CellEditsGoThroughTheDatasetRules) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    DataSetModel model(&src);
    model.setImmediatePost(true);
    // The refusal is an exception inside the post, yet the caller of setData sees only a false
    // result.
    ds->beforePost = [](db::DataSet& d) {
        if (d.fieldByName("PESO").asFloat() < 0) throw db::Abort();
    };
    const int peso = model.columnOfField("PESO");
    EXPECT_TRUE(model.setData(model.index(3, peso), QStringLiteral("1.234,5")));
    EXPECT_EQ(ds->recNo(), 3);
    EXPECT_EQ(ds->state(), db::DataSetState::Browse);
    // The text is read with a dot for thousands and a comma for decimals, so 1.234,5 is stored as
    // 1234.5.
    EXPECT_DOUBLE_EQ(ds->valueAt(3, ds->fieldIndex("PESO")).toDouble(), 1234.5);
    // Posting ends the edit of the record but leaves the change pending in the dataset.
    EXPECT_TRUE(ds->updatesPending());
    EXPECT_FALSE(model.setData(model.index(3, peso), -1.0));  // refused: the edit stays open
    EXPECT_EQ(ds->state(), db::DataSetState::Edit);
    // Drops the refused -1, so the next cell edit, on another row, starts from a dataset that is
    // browsing.
    ds->cancel();
    model.setCheckColumn("LIBERADO");
    const int lib = model.columnOfField("LIBERADO");
    EXPECT_TRUE(model.flags(model.index(0, lib)) & Qt::ItemIsUserCheckable);
    EXPECT_EQ(model.data(model.index(1, lib), Qt::CheckStateRole).toInt(), Qt::Checked);
    EXPECT_TRUE(model.setData(model.index(0, lib), Qt::Checked, Qt::CheckStateRole));
    // What is stored is the field's own value 1, not the number behind Qt::Checked, which is 2.
    EXPECT_EQ(ds->valueAt(0, ds->fieldIndex("LIBERADO")).toInt(), 1);
}

// Covers both directions, then a dataset that refuses to scroll. In that case the dataset wins and
// the view has to return to its row.
TEST(CursorSync, ViewAndDatasetMoveTogetherAndRefusalsGoBack) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    DataSetModel model(&src);
    QTableView view;
    view.setModel(&model);
    new fw::CursorSync(&view, &src);
    view.setCurrentIndex(model.index(4, 1));
    EXPECT_EQ(ds->recNo(), 4);
    ds->moveTo(2);
    EXPECT_EQ(view.currentIndex().row(), 2);
    ds->beforeScroll = [](db::DataSet&) { throw db::Abort(); };
    view.setCurrentIndex(model.index(5, 1));
    EXPECT_EQ(ds->recNo(), 2);
    // The view is checked only after events have run, which leaves room for a return that is
    // queued rather than done inside the selection change.
    QCoreApplication::processEvents();
    EXPECT_EQ(view.currentIndex().row(), 2);
}

// Starts flat, groups by one field, then moves a record between groups and checks that a view on
// the tree still finds the right record.
TEST(GroupingProxy, GroupsWithSumsAndFooter) {
    auto ds = fwtest::orders();
    DataSource src(ds.get());
    DataSetModel model(&src);
    fw::GroupingProxy proxy;
    proxy.setDataSetModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    proxy.addSummary("PESO", fw::GroupingProxy::Summary::Sum, ",0.00");
    const int peso = model.columnOfField("PESO");
    // The six IDs add up to 21, and 21 * 1000.5 = 21010.5.
    EXPECT_EQ(proxy.footerText(peso), "21.010,50");  // flat: footer only
    EXPECT_EQ(proxy.rowCount(), 6);
    proxy.setGroupField("LINHA");
    ASSERT_EQ(proxy.rowCount(), 2);
    EXPECT_EQ(proxy.data(proxy.index(0, 0)).toString(), "LINHA: Abate");
    EXPECT_EQ(proxy.rowCount(proxy.index(0, 0)), 3);
    EXPECT_EQ(proxy.data(proxy.index(0, peso)).toString(), "9.004,50");  // 1000,5 + 3001,5 + 5002,5
    // Groups come in order of their value, so group 1 is Desossa with IDs 2, 4 and 6; its second
    // record is 4.
    EXPECT_EQ(proxy.data(proxy.index(1, 0, proxy.index(1, 0))).toString(), "4");
    // Changing a record's group moves it.
    ds->moveTo(0);
    ds->edit();
    ds->fieldByName("LINHA").setValue("Desossa");
    ds->post();
    // ID 1 left Abate with 3 and 5, and Desossa now holds 1, 2, 4 and 6. No weight changed, so the
    // footer total stays.
    EXPECT_EQ(proxy.rowCount(proxy.index(0, 0)), 2);
    EXPECT_EQ(proxy.rowCount(proxy.index(1, 0)), 4);
    EXPECT_EQ(proxy.footerText(peso), "21.010,50");

    QTreeView view;
    view.setModel(&proxy);
    new fw::CursorSync(&view, &src);
    view.setCurrentIndex(proxy.index(2, 0, proxy.index(1, 0)));  // 3rd record of "Desossa": ID 4
    EXPECT_EQ(ds->fieldByName("ID").asInteger(), 4);
    view.setCurrentIndex(proxy.index(0, 0));  // a group row moves nothing
    EXPECT_EQ(ds->fieldByName("ID").asInteger(), 4);
}

// Uses null keys on both levels and three summaries to pin down the order, captions and totals of
// the whole tree. It then separates two kinds of edit: one that only changes totals and one that
// moves a record.
TEST(GroupingProxy, TwoLevelsWithSummariesThatFollowEdits) {
    // (LIBERADO, LINHA) per ID; PESO is 1000.5 * ID.
    auto ds = fwtest::orders();
    const QVariant null;
    const QList<std::pair<QVariant, QVariant>> keys = {{0, "Abate"},      {1, "Desossa"}, {1, "Abate"},
                                                       {null, "Desossa"}, {0, null},      {1, "Desossa"}};
    for (int r = 0; r < keys.size(); ++r) {
        ds->moveTo(r);
        ds->edit();
        ds->fieldByName("LIBERADO").setValue(keys[r].first);
        ds->fieldByName("LINHA").setValue(keys[r].second);
        ds->post();
    }
    // The source and model are created only after the keys are written, so they first see the
    // records in their final groups.
    DataSource src(ds.get());
    DataSetModel model(&src);
    model.setColumns({"ID", "DESCRICAO", "PESO", "DATA"});  // the group fields need not be columns
    fw::GroupingProxy proxy;
    proxy.setDataSetModel(&model);
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    using S = fw::GroupingProxy::Summary;
    proxy.addSummary("PESO", S::Sum, ",0.00");
    // The last argument names the column that shows the result. PESO can thus have its sum under
    // itself and its maximum under DESCRICAO, while the count of IDs appears under DATA.
    proxy.addSummary("PESO", S::Max, ",0.00", "DESCRICAO");
    proxy.addSummary("ID", S::Count, {}, "DATA");
    proxy.setGroupFields({"LIBERADO", "LINHA"});
    // These positions must match the order given to setColumns above.
    const int descricao = 1, peso = 2, data = 3;

    // Each row of the tree, depth first: a group as "caption | sum | max | count", a record by ID.
    auto tree = [&] {
        QStringList out;
        // A std::function because the walk calls itself for every group row; records end the
        // recursion.
        std::function<void(const QModelIndex&, int)> walk = [&](const QModelIndex& parent, int depth) {
            for (int r = 0; r < proxy.rowCount(parent); ++r) {
                const QModelIndex i = proxy.index(r, 0, parent);
                const QString text = proxy.data(i).toString();
                if (!proxy.isGroupRow(i)) {
                    out << QString(depth, QLatin1Char(' ')) + text;
                    continue;
                }
                EXPECT_EQ(proxy.groupLevel(i), depth);
                out << QString(depth, QLatin1Char(' ')) + text + " | " +
                           proxy.data(i.siblingAtColumn(peso)).toString() + " | " +
                           proxy.data(i.siblingAtColumn(descricao)).toString() + " | " +
                           proxy.data(i.siblingAtColumn(data)).toString();
                walk(i, depth + 1);
            }
        };
        walk({}, 0);
        return out;
    };
    // Null sorts before 0 and forms a group of its own with an empty caption. For LIBERADO 1 the
    // IDs are 2, 3 and 6: the sum is 11 * 1000.5 = 11005.5, the maximum 6003 and the count 3.
    EXPECT_EQ(tree(), (QStringList{"LIBERADO:  | 4.002,00 | 4.002,00 | 1",       //
                                   " LINHA: Desossa | 4.002,00 | 4.002,00 | 1",  //
                                   "  4",                                        //
                                   "LIBERADO: 0 | 6.003,00 | 5.002,50 | 2",      //
                                   " LINHA:  | 5.002,50 | 5.002,50 | 1",         //
                                   "  5",                                        //
                                   " LINHA: Abate | 1.000,50 | 1.000,50 | 1",    //
                                   "  1",                                        //
                                   "LIBERADO: 1 | 11.005,50 | 6.003,00 | 3",     //
                                   " LINHA: Abate | 3.001,50 | 3.001,50 | 1",    //
                                   "  3",                                        //
                                   " LINHA: Desossa | 8.004,00 | 6.003,00 | 2",  //
                                   "  2",                                        //
                                   "  6"}));
    EXPECT_EQ(proxy.footerText(peso), "21.010,50");
    EXPECT_EQ(proxy.footerText(descricao), "6.003,00");
    EXPECT_EQ(proxy.footerText(data), "6");
    // Counts top-level groups only; the five subgroups are left out.
    EXPECT_EQ(proxy.groupCount(), 3);

    // A value edited moves the sums of its groups and the footer, without regrouping.
    QSignalSpy resets(&proxy, &QAbstractItemModel::modelReset);
    QSignalSpy changes(&proxy, &QAbstractItemModel::dataChanged);
    ds->moveTo(2);
    ds->edit();
    // ID 3 goes from 3001.5 to 10000, a gain of 6998.5. Its group rises from 11005.5 to 18004 and
    // the footer from 21010.5 to 28009; the maximum passes from 6003 to 10000.
    ds->fieldByName("PESO").setValue(10000);
    ds->post();
    EXPECT_EQ(resets.count(), 0);
    const QModelIndex released = proxy.index(2, 0), abate = proxy.index(0, 0, released);
    EXPECT_EQ(proxy.data(abate.siblingAtColumn(peso)).toString(), "10.000,00");
    EXPECT_EQ(proxy.data(released.siblingAtColumn(peso)).toString(), "18.004,00");
    EXPECT_EQ(proxy.data(released.siblingAtColumn(descricao)).toString(), "10.000,00");
    EXPECT_EQ(proxy.footerText(peso), "28.009,00");
    EXPECT_EQ(proxy.footerText(descricao), "10.000,00");
    const auto told = [&](const QModelIndex& i) {
        return std::any_of(changes.begin(), changes.end(), [&](const QList<QVariant>& args) {
            const auto a = args[0].toModelIndex(), b = args[1].toModelIndex();
            // A row counts as announced when some signal has the same parent and a row range that
            // includes it; columns are not compared.
            return a.parent() == i.parent() && a.row() <= i.row() && i.row() <= b.row();
        });
    };
    EXPECT_TRUE(told(released) && told(abate)) << "the views repaint the group rows";

    // A group value edited moves the record to its new group.
    ds->moveTo(4);
    ds->edit();
    ds->fieldByName("LINHA").setValue("Abate");
    ds->post();
    // Fetched again because the edit changed the tree. ID 5 was alone under the empty LINHA, so
    // that subgroup is gone and Abate holds IDs 1 and 5: 6 * 1000.5 = 6003.
    const QModelIndex open = proxy.index(1, 0);
    ASSERT_EQ(proxy.rowCount(open), 1);
    EXPECT_EQ(proxy.data(proxy.index(0, 0, open)).toString(), "LINHA: Abate");
    EXPECT_EQ(proxy.data(proxy.index(0, peso, open)).toString(), "6.003,00");
    EXPECT_EQ(proxy.data(proxy.index(1, 0, proxy.index(0, 0, open))).toString(), "5");
    EXPECT_EQ(proxy.mapToSource(proxy.index(1, 0, proxy.index(0, 0, open))).row(), 4);
    // The mapping must work both ways: source row 4 is the second record of this subgroup, and the
    // column is kept.
    EXPECT_EQ(proxy.mapFromSource(model.index(4, peso)), proxy.index(1, peso, proxy.index(0, 0, open)));
}

}  // namespace
