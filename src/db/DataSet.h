#pragma once
// A client dataset on a query: current record, states, events, cached updates.
//
//   db::DataSet q(conn);                       // conn: db::Connection*, may be null (memory only)
//   q.sql() = "select id, nome from t where linha = :LINHA";
//   q.params().set("LINHA", 3);
//   q.updateSql().modify = "update t set nome = :NOME where id = :OLD_ID";
//   q.updateSql().insert = "insert into t (id, nome) values (:ID, :NOME)";
//   q.updateSql().remove = "delete from t where id = :OLD_ID";
//   q.open();
//   q.edit(); q.fieldByName("nome").setValue("x"); q.post();   // kept in the cache
//   conn->startTransaction(); q.applyUpdates(); conn->commit(); q.commitUpdates();
//
// States: Inactive -> open() -> Browse; edit()/insert()/append() -> Edit/Insert;
// post()/cancel() -> Browse. Moving, inserting or closing while editing posts the record
// first when it was modified and cancels it otherwise. edit() on an empty dataset inserts.
//
// Events run in the order of the original's client datasets. A "before" handler (or
// onNewRecord, or a field's change handler) that throws db::Abort, or any other exception,
// cancels the operation: state, position and edit buffer stay as they were, and the
// exception goes on to the caller.
//
// Cached updates: posted and deleted records are kept in a change log, in the order they
// were first changed. applyUpdates() runs the insert/modify/delete statements for them in
// that order; in those statements :FIELD is the record's new value and :OLD_FIELD the
// value read from the database. The log stays until commitUpdates() (after the caller's
// commit) or cancelUpdates() (which restores the records as they were read). A failing
// statement throws: the log stays pending, and inside the caller's transaction only that
// statement is undone. Without an open transaction applyUpdates() opens one of its own so
// that a failure leaves nothing half-applied.
//
// A modify or delete that touches no row throws. Row versions make that the guard against
// lost updates: a dataset whose statement reads the row's version as ROW_VERSION
// (`t.xmin::text::bigint as row_version`) and whose modify/delete statements also match
// :OLD_ROW_VERSION refuses to overwrite or delete a row another session changed since it was
// read, with staleRowError() (the record's change stays in the log). An insert or modify
// statement that returns a row (`returning xmin::text::bigint as row_version`) writes the
// returned columns into the record, so the record carries its new version and the next save
// of the same record matches. The ROW_VERSION field is created hidden (Field::visible).
//
// Memory-only datasets (no connection or no SQL: field definitions from addFieldDef(), or
// update statements that are only comments) edit in memory and apply nothing.

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "Abort.h"
#include "Field.h"
#include "ParamSql.h"
#include "Params.h"
#include "Result.h"
#include "SqlText.h"

namespace db {

class Connection;

// The field that carries the version of the row as it was read (see above).
inline constexpr const char* kRowVersionField = "ROW_VERSION";

enum class DataSetState { Inactive, Browse, Edit, Insert };
enum class RowStatus { Unmodified, Modified, Inserted, Deleted };

struct UpdateSql {
    SqlText modify;  // :FIELD new values, :OLD_FIELD old ones
    SqlText insert;
    SqlText remove;
};

// Identifies a record for as long as it exists in the dataset (across sorting,
// inserting and deleting of other records). 0 never names a record.
struct Bookmark {
    quint32 id = 0;
    bool isValid() const { return id != 0; }
    bool operator==(const Bookmark&) const = default;
};

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // the value is a prefix of the field's text
};

// What observers (the Qt adapter) hear. Rows are positions at the time of the event.
struct DataSetChange {
    enum Kind {
        Opened,  // the whole content is new (open, refresh, cancelUpdates)
        Closed,
        StateChanged,          // state() changed
        CurrentChanged,        // the current record moved: row = new, oldRow = previous
        RowChanged,            // values of `row` changed (post, cancel, commit/cancel of its updates)
        FieldChanged,          // `field` of `row` changed in the edit buffer
        RowAboutToBeInserted,  // a record is about to appear at `row` (nothing changed yet)
        RowInserted,           // ... and now it is there
        RowAboutToBeRemoved,   // the record at `row` is about to go away (still there)
        RowRemoved,            // ... and now it is gone
        ControlsEnabled,       // enableControls() after a batch walk: refresh everything
        Destroyed,             // the dataset is going away: forget it
        UpdateRecord,          // about to post: controls write the text they still hold into the buffer
    };
    Kind kind;
    int row = -1;
    int oldRow = -1;
    int field = -1;
};

class DataSetObserver {
public:
    virtual ~DataSetObserver() = default;
    virtual void dataSetChanged(const DataSetChange& change) = 0;
};

class DataSet {
public:
    using Event = std::function<void(DataSet&)>;

    explicit DataSet(Connection* connection = nullptr, QString name = {});
    ~DataSet();
    DataSet(const DataSet&) = delete;
    DataSet& operator=(const DataSet&) = delete;

    const QString& name() const { return name_; }
    Connection* connection() const { return conn_; }
    void setConnection(Connection* c);

    // --- statement ---------------------------------------------------------------
    // The statement. Changing it on an open dataset takes effect at the next open(), which
    // then closes and reopens (as if the change had closed the dataset).
    SqlText& sql() { return sql_; }
    const SqlText& sql() const { return sql_; }
    void setSql(const SqlText& sql);  // closes the dataset
    Params& params() { return params_; }
    const Params& params() const { return params_; }
    UpdateSql& updateSql() { return update_; }
    // Runs the statement through the session's prepared statement for its text (see
    // db::Connection::queryPrepared): for lists a screen refreshes again and again, so the
    // server plans them once per session.
    void setPrepared(bool on) { prepared_ = on; }
    bool prepared() const { return prepared_; }
    // Declares a memory-only dataset: apply runs nothing even with a connection.
    void setMemoryOnly(bool on) { memoryOnly_ = on; }
    bool memoryOnly() const;
    // Field definitions of a dataset without SQL (in-memory tables).
    void addFieldDef(const QString& name, FieldType type, int size = 0);
    void clearFieldDefs() { defs_.clear(); }

    // --- life cycle ---------------------------------------------------------------
    void open();
    void close();
    // Reads the rows again with the same SQL and parameters and keeps the position.
    // Throws while updates are pending (they would be lost).
    void refresh();
    bool isActive() const { return state_ != DataSetState::Inactive; }
    DataSetState state() const { return state_; }
    bool isEditing() const { return state_ == DataSetState::Edit || state_ == DataSetState::Insert; }

    // --- navigation ------------------------------------------------------------------
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // Current record (0-based), -1 when there is none.
    int recNo() const { return cur_; }
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }
    void first();
    void last();
    void next();
    void prior();
    void moveTo(int row);
    Bookmark bookmark() const;
    bool bookmarkValid(Bookmark b) const { return rowOf(b) >= 0; }
    void gotoBookmark(Bookmark b);  // throws when the record is gone
    // Finds the first record whose fields ("A;B") hold the values and makes it current.
    bool locate(const QString& fields, const QVariantList& values, LocateOptions options = {});
    bool locate(const QString& field, const QVariant& value, LocateOptions options = {}) {
        return locate(field, QVariantList{value}, options);
    }
    // Row of the first record matching, without moving; -1 when none.
    int find(const QString& fields, const QVariantList& values, LocateOptions options = {}) const;

    // --- fields -------------------------------------------------------------------------
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int i) const { return *fields_[static_cast<size_t>(i)]; }
    Field* findField(const QString& name) const;    // case-insensitive
    Field& fieldByName(const QString& name) const;  // throws db::Error 42703 when absent
    int fieldIndex(const QString& name) const;

    // Random access for grids: any row, without moving the cursor.
    QVariant valueAt(int row, int field) const;
    QVariant oldValueAt(int row, int field) const;
    bool isNullAt(int row, int field) const;
    QString displayTextAt(int row, int field) const;
    RowStatus rowStatus(int row) const;
    Bookmark bookmarkAt(int row) const;
    int rowOf(Bookmark b) const;

    // --- editing --------------------------------------------------------------------------
    void edit();
    void insert();  // a new record before the current one
    void append();  // a new record at the end
    void post();
    void cancel();
    void deleteRecord();
    // True when a field was written since edit()/insert().
    bool modified() const { return modified_; }
    // True when the edit buffer differs from the record's old values (insert: any non-null).
    bool recordHasChanges() const;
    // Posts a modified record, cancels an unmodified one (what moving away does).
    void checkBrowseMode();

    // --- cached updates ---------------------------------------------------------------------
    bool cachedUpdates() const { return cached_; }
    void setCachedUpdates(bool on);
    bool updatesPending() const { return !log_.empty(); }
    void applyUpdates();
    void commitUpdates();
    void cancelUpdates();

    // --- events -----------------------------------------------------------------------------
    Event beforeOpen, afterOpen, beforeClose, afterClose;
    Event beforeInsert, afterInsert, onNewRecord;
    Event beforeEdit, afterEdit, beforePost, afterPost, beforeCancel, afterCancel;
    Event beforeDelete, afterDelete, beforeScroll, afterScroll;
    // After any field's value changed in the edit buffer (after the field's own onChange).
    std::function<void(Field&)> onFieldChange;

    // --- observers ----------------------------------------------------------------------------
    void addObserver(DataSetObserver* o);
    void removeObserver(DataSetObserver* o);
    // While disabled, moving the cursor tells no observer (walks over every row stay fast);
    // enableControls() then tells them once. Calls nest.
    void disableControls() { ++controlsDisabled_; }
    void enableControls();
    bool controlsDisabled() const { return controlsDisabled_ > 0; }

    // Used by Field.
    void setFieldValue(Field& f, const QVariant& v);
    QVariant currentValue(int field) const;
    QVariant currentOldValue(int field) const;

private:
    struct RowData {
        std::vector<QVariant> cur;
        std::vector<QVariant> old;  // empty: no old values (inserted record)
    };
    struct Slot {
        int src = -1;   // row of result_, or -1
        int data = -1;  // index into data_, or -1 (values still those of result_)
        quint32 id = 0;
        RowStatus status = RowStatus::Unmodified;
        double order = 0;  // sort key that keeps records in place when deletions are undone
    };

    QVariant srcValue(int src, int field) const;
    std::vector<QVariant> rowValues(const Slot& s) const;
    std::vector<QVariant> oldRowValues(const Slot& s) const;
    void notify(DataSetChange::Kind kind, int row = -1, int oldRow = -1, int field = -1);
    void setState(DataSetState s);
    void scrollTo(int row);
    void setCurrent(int row);
    void startInsert(int at);
    void markChanged(Slot& s, RowStatus newStatus);
    void forget(quint32 id);
    void readRows();
    Result runQuery();
    void bindFields(const std::vector<std::pair<QString, std::pair<ColumnType, Oid>>>& columns);
    void applyOne(const Slot& s, const CompiledSql& sql, const QString& kind, bool checkCount);
    void storeReturned(const Slot& s, const Result& r);
    std::vector<QVariant> paramsFor(const CompiledSql& sql, const Slot& s) const;
    void requireActive() const;

    QString name_;
    Connection* conn_ = nullptr;
    SqlText sql_;
    SqlText openedSql_;  // the statement of the current opening
    Params params_;
    UpdateSql update_;
    bool memoryOnly_ = false;
    bool prepared_ = false;
    bool cached_ = true;
    struct Def {
        QString name;
        ColumnType type;
    };
    std::vector<Def> defs_;

    DataSetState state_ = DataSetState::Inactive;
    Result result_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<std::unique_ptr<Field>> retired_;  // fields of earlier openings, kept for dangling pointers
    std::vector<Slot> rows_;
    std::vector<Slot> deleted_;
    std::vector<RowData> data_;
    std::vector<quint32> log_;
    quint32 nextId_ = 1;
    int cur_ = -1;
    bool bof_ = true, eof_ = true;

    // Edit buffer.
    std::vector<QVariant> buf_;
    bool modified_ = false;
    int insertedAt_ = -1;

    std::vector<DataSetObserver*> observers_;
    int controlsDisabled_ = 0;
};

}  // namespace db
