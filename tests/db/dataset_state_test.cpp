// The dataset's state machine and events, on an in-memory dataset and on a query.
#include <QDate>

#include "DbFixture.h"
#include "db/DataSet.h"
#include "db/Error.h"

namespace {

using db::DataSet;
using db::DataSetState;
using db::FieldType;

// Without a connection the columns come from addFieldDef instead of a statement. Their order
// matters to the tests that read by position: campo is column 1 and valor is column 2.
std::unique_ptr<DataSet> memoryTable() {
    auto ds = std::make_unique<DataSet>(nullptr, "Q_Criterio");
    ds->addFieldDef("conector", FieldType::Text, 2);
    ds->addFieldDef("campo", FieldType::Text, 30);
    ds->addFieldDef("valor", FieldType::Float);
    ds->open();
    return ds;
}

// Leaves the new row current and in browse state. The row counts as a pending insert until
// commitUpdates, so tests about old values call that first.
void addRow(DataSet& ds, const QString& campo, double valor) {
    ds.append();
    ds.fieldByName("CAMPO").setValue(campo);
    ds.fieldByName("valor").setValue(valor);
    ds.post();
}

TEST(DataSetState, EditOnEmptyDatasetInserts) {
    auto ds = memoryTable();
    EXPECT_TRUE(ds->isEmpty());
    // There is no record to edit, so edit() starts a new one and the state becomes Insert, not
    // Edit.
    ds->edit();
    EXPECT_EQ(ds->state(), DataSetState::Insert);
    ds->fieldByName("campo").setValue("A");
    ds->post();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->fieldByName("campo").asString(), "A");
}

TEST(DataSetState, OldValuesAfterEditUntilCommitUpdates) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    // Makes the stored row the baseline for oldValue(). Without this the row would still be a
    // fresh insert, whose old values are null.
    ds->commitUpdates();
    ds->edit();
    ds->fieldByName("valor").setValue(2.5);
    EXPECT_EQ(ds->fieldByName("valor").oldValue().toDouble(), 1);
    EXPECT_EQ(ds->fieldByName("valor").value().toDouble(), 2.5);
    ds->post();
    EXPECT_TRUE(ds->updatesPending());
    // Posting does not move the baseline: old stays 1 and new is 2.5. Only commitUpdates below
    // makes 2.5 the old value.
    EXPECT_EQ(ds->fieldByName("valor").oldValue().toDouble(), 1);
    EXPECT_EQ(ds->fieldByName("valor").newValue().toDouble(), 2.5);
    ds->commitUpdates();
    EXPECT_EQ(ds->fieldByName("valor").oldValue().toDouble(), 2.5);
    EXPECT_FALSE(ds->updatesPending());
}

TEST(DataSetState, InsertedRecordHasNullOldValues) {
    auto ds = memoryTable();
    ds->append();
    ds->fieldByName("campo").setValue("X");
    EXPECT_TRUE(ds->fieldByName("campo").oldValue().isNull());
    ds->post();
    // Posting an insert gives it no old values either. The result is an invalid QVariant, not
    // merely a null of the field's type.
    EXPECT_FALSE(ds->fieldByName("campo").oldValue().isValid());
}

TEST(DataSetState, CancelRestoresBufferAndRemovesUnpostedInsert) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    ds->edit();
    ds->fieldByName("campo").setValue("B");
    ds->cancel();
    EXPECT_EQ(ds->fieldByName("campo").asString(), "A");
    ds->append();
    // An appended record counts at once, before it is posted. cancel() must therefore remove it
    // again and return to the record that was current, row 0.
    EXPECT_EQ(ds->recordCount(), 2);
    ds->cancel();
    EXPECT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->recNo(), 0);
}

TEST(DataSetState, MovingAwayPostsModifiedAndCancelsUntouchedRecords) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    addRow(*ds, "B", 2);
    ds->first();
    ds->edit();
    ds->fieldByName("campo").setValue("A2");
    // The edit changed something, so moving on posts it instead of losing it.
    ds->next();
    EXPECT_EQ(ds->state(), DataSetState::Browse);
    // Reads by row and column because the cursor is now on row 1.
    EXPECT_EQ(ds->valueAt(0, 1).toString(), "A2");
    ds->append();  // only defaults: moving away drops it
    ds->first();
    EXPECT_EQ(ds->recordCount(), 2);
}

TEST(DataSetState, EmptyTextIsNull) {
    auto ds = memoryTable();
    ds->append();
    ds->fieldByName("campo").setValue(QString(""));
    EXPECT_TRUE(ds->fieldByName("campo").isNull());
    // Text is parsed with a dot for thousands and a comma for decimals, so "1.234,5" becomes
    // 1234.5. Empty text clears the number to null, not to zero.
    ds->fieldByName("valor").setAsString("1.234,5");
    EXPECT_DOUBLE_EQ(ds->fieldByName("valor").asFloat(), 1234.5);
    ds->fieldByName("valor").setAsString("");
    EXPECT_TRUE(ds->fieldByName("valor").isNull());
}

TEST(DataSetState, SettingAFieldOutsideEditingThrows) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    // A posted record is in browse state, and writing needs edit() or append() first. An unknown
    // field name also throws, so fieldByName never hands back a missing field here.
    EXPECT_THROW(ds->fieldByName("campo").setValue("x"), db::Error);
    EXPECT_THROW(ds->fieldByName("nao_existe"), db::Error);
}

TEST(DataSetState, NavigationBofEofAndBookmarks) {
    auto ds = memoryTable();
    for (int i = 0; i < 5; ++i) addRow(*ds, QString::number(i), i);
    ds->first();
    EXPECT_TRUE(ds->bof());
    int seen = 0;
    // eof() does not become true on reaching the last record but on the next() made from it. That
    // is why the loop sees all 5 rows.
    while (!ds->eof()) {
        ++seen;
        ds->next();
    }
    EXPECT_EQ(seen, 5);
    ds->moveTo(3);
    // A bookmark follows the record, not the row number. Record "3" is at row 3 now and at row 2
    // once row 0 is deleted.
    db::Bookmark b = ds->bookmark();
    ds->first();
    ds->deleteRecord();  // row 0 goes; the bookmarked record moves to row 2
    ds->gotoBookmark(b);
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_EQ(ds->fieldByName("campo").asString(), "3");
}

TEST(DataSetState, LocateByOneOrSeveralFields) {
    auto ds = memoryTable();
    addRow(*ds, "Picanha", 1);
    addRow(*ds, "Alcatra", 2);
    addRow(*ds, "alcatra", 3);
    // The default match is exact and case sensitive, so "Alcatra" in row 1 is passed over for
    // "alcatra" in row 2.
    EXPECT_TRUE(ds->locate("campo", "alcatra"));
    EXPECT_EQ(ds->recNo(), 2);
    // The search covers the dataset from its start, not from the cursor: it finds row 1 although
    // row 2 is current.
    EXPECT_TRUE(ds->locate("campo", "ALCATRA", {.caseInsensitive = true}));
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_TRUE(ds->locate("campo", "Pic", {.partialKey = true}));
    EXPECT_EQ(ds->recNo(), 0);
    // Field names are separated by semicolons, and the values follow in the same order.
    EXPECT_TRUE(ds->locate("campo;valor", {"alcatra", 3}));
    EXPECT_EQ(ds->recNo(), 2);
    EXPECT_FALSE(ds->locate("campo", "Fraldinha"));
    // A search without a match leaves the cursor where it was.
    EXPECT_EQ(ds->recNo(), 2);
}

// Each "before" event and the new-record event may refuse with Abort: the operation does
// not happen, state and buffer stay.
struct AbortCase {
    const char* event;
    // Pointer to the handler member that the case replaces, so one loop can install the refusing
    // handler on any of the events.
    std::function<void(DataSet&)> DataSet::*handler;
    std::function<void(DataSet&)> operation;
    // The state to set up before the operation, and also the state that must remain after the
    // abort.
    DataSetState stateBefore;
};

TEST(DataSetState, AbortFromEveryBeforeEventKeepsStateAndBuffer) {
    auto edit = [](DataSet& d) { d.edit(); };
    auto post = [](DataSet& d) { d.post(); };
    auto cancel = [](DataSet& d) { d.cancel(); };
    auto del = [](DataSet& d) { d.deleteRecord(); };
    auto ins = [](DataSet& d) { d.append(); };
    auto next = [](DataSet& d) { d.next(); };
    auto close = [](DataSet& d) { d.close(); };
    // In the last case next() is called on a changed record, which posts it implicitly. A refusal
    // in beforePost must then stop the move as well.
    const AbortCase cases[] = {
        {"beforeEdit", &DataSet::beforeEdit, edit, DataSetState::Browse},
        {"beforePost", &DataSet::beforePost, post, DataSetState::Edit},
        {"beforeCancel", &DataSet::beforeCancel, cancel, DataSetState::Edit},
        {"beforeDelete", &DataSet::beforeDelete, del, DataSetState::Browse},
        {"beforeInsert", &DataSet::beforeInsert, ins, DataSetState::Browse},
        {"onNewRecord", &DataSet::onNewRecord, ins, DataSetState::Browse},
        {"beforeScroll", &DataSet::beforeScroll, next, DataSetState::Browse},
        {"beforeClose", &DataSet::beforeClose, close, DataSetState::Browse},
        {"beforePost via scroll", &DataSet::beforePost, next, DataSetState::Edit},
    };
    // Every case gets its own dataset, and the refusing handler is installed only after the rows
    // are in place, so the setup itself does not trigger it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        auto ds = memoryTable();
        addRow(*ds, "A", 1);
        addRow(*ds, "B", 2);
        ds->first();
        // The edit cases leave "typed" in the buffer, so the checks below can tell a kept buffer
        // from one reset to "A".
        if (c.stateBefore == DataSetState::Edit) {
            ds->edit();
            ds->fieldByName("campo").setValue("typed");
        }
        (*ds).*(c.handler) = [](DataSet&) { throw db::Abort(); };
        EXPECT_THROW(c.operation(*ds), db::Abort);
        EXPECT_EQ(ds->state(), c.stateBefore);
        // For the insert cases this shows that no half-made record stays behind, even when the
        // refusal comes from onNewRecord.
        EXPECT_EQ(ds->recordCount(), 2);
        EXPECT_EQ(ds->recNo(), 0);
        EXPECT_EQ(ds->fieldByName("campo").asString(), c.stateBefore == DataSetState::Edit ? "typed" : "A");
    }
}

TEST(DataSetState, AbortFromFieldChangeRestoresTheValue) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    // The handler sees the new value already in the field, so refusing it means putting the
    // previous one back. Here that is 5 from the edit buffer, not the posted 1.
    ds->fieldByName("valor").onChange = [](db::Field& f) {
        if (f.asFloat() < 0) throw db::Abort();
    };
    ds->edit();
    ds->fieldByName("valor").setValue(5);
    EXPECT_THROW(ds->fieldByName("valor").setValue(-1), db::Abort);
    EXPECT_EQ(ds->fieldByName("valor").asFloat(), 5);
    EXPECT_EQ(ds->state(), DataSetState::Edit);
}

TEST(DataSetState, EventsRunInOrder) {
    auto ds = std::make_unique<DataSet>(nullptr, "T");
    ds->addFieldDef("a", FieldType::Integer);
    std::vector<std::string> log;
    // Builds a handler that logs its own name. Copying the pointer n is enough because the names
    // passed in are string literals, while log is captured by reference and must outlive the
    // dataset's use of it.
    auto rec = [&log](const char* n) { return [&log, n](DataSet&) { log.push_back(n); }; };
    ds->beforeOpen = rec("beforeOpen");
    ds->afterOpen = rec("afterOpen");
    ds->beforeInsert = rec("beforeInsert");
    // A default set here still raises onFieldChange, which is why "change:a" comes between
    // "onNewRecord" and "afterInsert" in the expected list.
    ds->onNewRecord = [&log](DataSet& d) {
        log.push_back("onNewRecord");
        d.fieldByName("a").setValue(7);
    };
    ds->afterInsert = rec("afterInsert");
    ds->beforePost = rec("beforePost");
    ds->afterPost = rec("afterPost");
    ds->beforeEdit = rec("beforeEdit");
    ds->afterEdit = rec("afterEdit");
    ds->beforeCancel = rec("beforeCancel");
    ds->afterCancel = rec("afterCancel");
    ds->beforeDelete = rec("beforeDelete");
    ds->afterDelete = rec("afterDelete");
    ds->onFieldChange = [&log](db::Field& f) { log.push_back("change:" + f.name().toStdString()); };
    ds->open();
    ds->append();
    EXPECT_FALSE(ds->modified());  // defaults are not the user's changes
    // The default 7 differs from the empty new record, so this is true although modified() is
    // false.
    EXPECT_TRUE(ds->recordHasChanges());
    ds->post();
    ds->edit();
    ds->cancel();
    ds->deleteRecord();
    // The whole list is compared, so a missing, repeated or misplaced event fails the test.
    const std::vector<std::string> expected{"beforeOpen",   "afterOpen",   "beforeInsert", "onNewRecord", "change:a",
                                            "afterInsert",  "beforePost",  "afterPost",    "beforeEdit",  "afterEdit",
                                            "beforeCancel", "afterCancel", "beforeDelete", "afterDelete"};
    EXPECT_EQ(log, expected);
}

TEST(DataSetState, RecordHasChangesComparesWithStoredValues) {
    auto ds = memoryTable();
    addRow(*ds, "A", 1);
    ds->edit();
    EXPECT_FALSE(ds->recordHasChanges());
    // Writing the value that is already stored is not a change. Only the content counts, not the
    // fact that setValue was called.
    ds->fieldByName("campo").setValue("A");
    EXPECT_FALSE(ds->recordHasChanges());
    ds->fieldByName("campo").setValue("Ab");
    EXPECT_TRUE(ds->recordHasChanges());
}

TEST(DataSetState, CancelUpdatesRestoresRecordsInTheirPlaces) {
    auto ds = memoryTable();
    for (int i = 0; i < 4; ++i) addRow(*ds, QString::number(i), i);
    // Makes rows 0 to 3 the state that cancelUpdates has to return to.
    ds->commitUpdates();
    ds->moveTo(1);
    ds->deleteRecord();
    ds->moveTo(1);  // was row 2
    ds->edit();
    ds->fieldByName("campo").setValue("x");
    ds->post();
    ds->append();
    ds->fieldByName("campo").setValue("new");
    ds->post();
    // The rows now read 0, x, 3, new. Undoing must put "1" back at position 1 instead of at the
    // end, restore "2" and drop the appended row.
    ds->cancelUpdates();
    ASSERT_EQ(ds->recordCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ds->valueAt(i, 1).toString(), QString::number(i));
    EXPECT_FALSE(ds->updatesPending());
}

}  // namespace
