/*
 * Keeps the rows of a query, or of plain field definitions, in memory with a cursor, one edit
 * buffer and change tracking. open() runs the SQL and makes one slot per row; a slot reads from
 * the server result until post() gives it its own values in data_. Navigation first settles a
 * pending edit through checkBrowseMode(). post() and deleteRecord() write at once, or with cached
 * updates only log the change: applyUpdates() then sends the log and commitUpdates() or
 * cancelUpdates() must follow to clear it. Observers hear of each step through notify().
 */
#include "DataSet.h"

#include <algorithm>
#include <unordered_map>

#include "Connection.h"
#include "Error.h"
#include "ParamSql.h"
#include "Values.h"

namespace db {
namespace {

Error stateError(const QString& what) { return Error(state::kInvalidState, what.toStdString()); }

bool isRowVersion(const QString& name) {
    return name.compare(QLatin1String(kRowVersionField), Qt::CaseInsensitive) == 0;
}

// True when the statement matched the row's version as it was read: then a statement that
// touched no row met a row someone else changed or deleted in the meantime. A record read
// without a version (a row of another table in a union, say) falls back to the plain
// "not found" refusal.
bool matchedRowVersion(const CompiledSql& sql, const std::vector<QVariant>& values) {
    // Only the first OLD_ parameter that names the version field decides. mid(4) strips the four
    // characters of "OLD_" to get the field name, and a NULL bound there gives false.
    for (size_t i = 0; i < sql.names.size() && i < values.size(); ++i) {
        const QString name = QString::fromStdString(sql.names[i]);
        if (name.startsWith(QLatin1String("OLD_"), Qt::CaseInsensitive) && isRowVersion(name.mid(4)))
            return !isNullValue(values[i]);
    }
    return false;
}

QStringList splitFields(const QString& fields) {
    QStringList out;
    // "id; nome" gives "id" and "nome"; an empty part, as in "id;;nome", is dropped.
    for (const QString& f : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) out << f.trimmed();
    return out;
}

}  // namespace

DataSet::DataSet(Connection* connection, QString name) : name_(std::move(name)), conn_(connection) {}

DataSet::~DataSet() {
    // Lifts any disableControls still in force, since notify() would otherwise swallow the
    // Destroyed message and leave observers holding a dead pointer.
    controlsDisabled_ = 0;
    notify(DataSetChange::Destroyed);
}

void DataSet::setConnection(Connection* c) {
    // The open rows belong to the old connection's result, and later writes would go to the new
    // one, so the change is refused until close().
    if (isActive()) throw stateError(QStringLiteral("Feche o conjunto de dados antes de trocar a conexão"));
    conn_ = c;
}

void DataSet::setSql(const SqlText& sql) {
    close();
    sql_ = sql;
}

// One of three conditions is enough: the flag, no connection, or no SQL. post() and deleteRecord()
// then send nothing, refresh() keeps the rows and applyUpdates() returns at once.
bool DataSet::memoryOnly() const { return memoryOnly_ || conn_ == nullptr || sql_.isEmpty(); }

// Definitions are read by open() only when there is no SQL, so one added to an open dataset shows
// up at the next open.
void DataSet::addFieldDef(const QString& name, FieldType type, int size) {
    ColumnType t;
    t.type = type;
    t.size = size;
    defs_.push_back({name, t});
}

void DataSet::requireActive() const {
    if (!isActive())
        throw stateError(QStringLiteral("Operação não permitida em um conjunto de dados fechado: ") + name_);
}

// --- observers --------------------------------------------------------------------------

void DataSet::addObserver(DataSetObserver* o) {
    if (std::find(observers_.begin(), observers_.end(), o) == observers_.end()) observers_.push_back(o);
}

void DataSet::removeObserver(DataSetObserver* o) { std::erase(observers_, o); }

void DataSet::notify(DataSetChange::Kind kind, int row, int oldRow, int field) {
    // Changes made while controls are disabled are dropped, not queued; enableControls() makes up
    // for them with a single ControlsEnabled.
    if (controlsDisabled_ > 0 || observers_.empty()) return;
    const DataSetChange c{kind, row, oldRow, field};
    // An observer may add or remove observers while it is being called. The loop walks a copy, and
    // the lookup before each call skips one that was removed meanwhile and may no longer exist.
    const auto copy = observers_;
    for (DataSetObserver* o : copy)
        if (std::find(observers_.begin(), observers_.end(), o) != observers_.end()) o->dataSetChanged(c);
}

void DataSet::enableControls() {
    if (controlsDisabled_ == 0) return;
    // Calls nest: after two disables only the second enable brings the count to 0 and notifies.
    if (--controlsDisabled_ == 0) notify(DataSetChange::ControlsEnabled, cur_);
}

void DataSet::setState(DataSetState s) {
    if (state_ == s) return;
    state_ = s;
    notify(DataSetChange::StateChanged, cur_);
}

// --- opening ----------------------------------------------------------------------------

void DataSet::bindFields(const std::vector<std::pair<QString, std::pair<ColumnType, Oid>>>& columns) {
    std::vector<std::unique_ptr<Field>> next;
    next.reserve(columns.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& [name, type] = columns[i];
        // Fields are matched by name so that a Field pointer held by a screen, with its handlers
        // and formats, survives a reopen. The null test matters when two columns share a name: the
        // first has already moved the field out, so the second gets a new one.
        auto it = std::find_if(fields_.begin(), fields_.end(), [&](const std::unique_ptr<Field>& f) {
            return f && f->name().compare(name, Qt::CaseInsensitive) == 0;
        });
        std::unique_ptr<Field> f;
        if (it != fields_.end()) {
            f = std::move(*it);
        } else {
            f = std::make_unique<Field>(*this, name, type.first, type.second);
            // The row's version is bookkeeping, never something to show or filter on.
            if (isRowVersion(name)) f->visible = false;
        }
        // The index must equal the column's position in the result, because srcValue() uses one
        // number for both.
        f->reset(type.first, type.second, static_cast<int>(i));
        next.push_back(std::move(f));
    }
    // Fields whose column is gone are parked rather than destroyed, so pointers to them held
    // elsewhere stay valid.
    for (auto& f : fields_)
        if (f) retired_.push_back(std::move(f));
    fields_ = std::move(next);
}

// Builds slots only and decodes no value; srcValue() does that on demand from result_. Call it
// after result_ is replaced, since src is a row number in that result.
void DataSet::readRows() {
    rows_.clear();
    deleted_.clear();
    data_.clear();
    log_.clear();
    const int n = result_.isValid() ? result_.rowCount() : 0;
    rows_.resize(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Slot& s = rows_[static_cast<size_t>(i)];
        s.src = i;
        // The counter goes on from the last read instead of restarting, so a bookmark taken before
        // a refresh does not land on an unrelated new row.
        s.id = nextId_++;
        // Whole numbers leave room for startInsert() to place a row between two others, and
        // cancelUpdates() sorts by them.
        s.order = i;
    }
}

void DataSet::open() {
    if (isActive()) {
        // Changing the SQL of an open dataset closes it, as the screens expect: opening again
        // after such a change runs the new statement.
        if (sql_ == openedSql_) return;
        close();
    }
    if (beforeOpen) beforeOpen(*this);
    std::vector<std::pair<QString, std::pair<ColumnType, Oid>>> columns;
    Result r;
    if (!sql_.isEmpty()) {
        if (!conn_) throw stateError(QStringLiteral("Conjunto de dados sem conexão: ") + name_);
        // The query runs before any member is replaced, so a failing statement leaves the dataset
        // closed.
        r = runQuery();
        for (int c = 0; c < r.columnCount(); ++c)
            columns.push_back({r.columnName(c), {r.columnType(c), r.columnOid(c)}});
    } else {
        for (const Def& d : defs_) columns.push_back({d.name, {d.type, 0}});
    }
    result_ = std::move(r);
    openedSql_ = sql_;
    bindFields(columns);
    readRows();
    cur_ = rows_.empty() ? -1 : 0;
    bof_ = true;
    eof_ = rows_.empty();
    buf_.clear();
    modified_ = false;
    insertedAt_ = -1;
    // Set directly instead of through setState(), so that observers get Opened, with the rows in
    // place, before StateChanged.
    state_ = DataSetState::Browse;
    notify(DataSetChange::Opened, cur_);
    notify(DataSetChange::StateChanged, cur_);
    if (afterOpen) afterOpen(*this);
    if (afterScroll) afterScroll(*this);
}

Result DataSet::runQuery() { return prepared_ ? conn_->queryPrepared(sql_, params_) : conn_->query(sql_, params_); }

// The field objects stay, ready to be matched by name at the next open. Observers and afterClose
// run when the rows are already gone and must not expect to read them.
void DataSet::close() {
    if (!isActive()) return;
    if (beforeClose) beforeClose(*this);
    buf_.clear();
    modified_ = false;
    insertedAt_ = -1;
    rows_.clear();
    deleted_.clear();
    data_.clear();
    log_.clear();
    result_ = Result();
    cur_ = -1;
    bof_ = eof_ = true;
    state_ = DataSetState::Inactive;
    notify(DataSetChange::Closed);
    notify(DataSetChange::StateChanged);
    if (afterClose) afterClose(*this);
}

void DataSet::refresh() {
    requireActive();
    // Comes before the pending test because it may post the open edit, and with cached updates
    // that post itself adds a pending change.
    checkBrowseMode();
    if (updatesPending())
        throw stateError(QStringLiteral("Há alterações pendentes em ") + name_ +
                         QStringLiteral("; grave-as ou cancele-as antes"));
    // The position is kept by row number, not by record: the new rows have new ids. With the
    // cursor on row 7 and five rows coming back, it ends on row 4.
    const int keep = cur_;
    if (!memoryOnly()) {
        Result r = runQuery();
        std::vector<std::pair<QString, std::pair<ColumnType, Oid>>> columns;
        for (int c = 0; c < r.columnCount(); ++c)
            columns.push_back({r.columnName(c), {r.columnType(c), r.columnOid(c)}});
        result_ = std::move(r);
        openedSql_ = sql_;
        bindFields(columns);
        readRows();
    }
    cur_ = rows_.empty() ? -1 : std::clamp(keep, 0, recordCount() - 1);
    bof_ = cur_ <= 0;
    eof_ = rows_.empty();
    notify(DataSetChange::Opened, cur_);
    if (afterScroll) afterScroll(*this);
}

// --- values -----------------------------------------------------------------------------

QVariant DataSet::srcValue(int src, int field) const {
    // The raw text is decoded with the type of the field at the same index. A negative src means
    // the row did not come from the server, and it reads as NULL.
    if (src < 0 || !result_.isValid() || field >= result_.columnCount()) return {};
    if (result_.isNull(src, field)) return {};
    return fromServerText(fields_[static_cast<size_t>(field)]->type(), result_.rawText(src, field),
                          result_.rawLength(src, field));
}

std::vector<QVariant> DataSet::rowValues(const Slot& s) const {
    // A slot's own values win over the server result, which still holds the row as it was read.
    // The edit buffer is not consulted here, and post() relies on that to compare the two.
    if (s.data >= 0) return data_[static_cast<size_t>(s.data)].cur;
    std::vector<QVariant> v(fields_.size());
    for (size_t i = 0; i < v.size(); ++i) v[i] = srcValue(s.src, static_cast<int>(i));
    return v;
}

std::vector<QVariant> DataSet::oldRowValues(const Slot& s) const {
    // An inserted row has no earlier version, so its OLD_ parameters all bind as NULL.
    if (s.status == RowStatus::Inserted) return std::vector<QVariant>(fields_.size());
    // An empty old list means nothing has changed since the last known server state, so the
    // current values serve as the old ones.
    if (s.data >= 0 && !data_[static_cast<size_t>(s.data)].old.empty()) return data_[static_cast<size_t>(s.data)].old;
    return rowValues(s);
}

QVariant DataSet::valueAt(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount()) return {};
    // Three layers, newest first: the edit buffer for the current row, then the values posted in
    // data_, then the server result.
    if (isEditing() && row == cur_) return buf_[static_cast<size_t>(field)];
    const Slot& s = rows_[static_cast<size_t>(row)];
    if (s.data >= 0) return data_[static_cast<size_t>(s.data)].cur[static_cast<size_t>(field)];
    return srcValue(s.src, field);
}

QVariant DataSet::oldValueAt(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount()) return {};
    const Slot& s = rows_[static_cast<size_t>(row)];
    if (s.status == RowStatus::Inserted || (state_ == DataSetState::Insert && row == cur_)) return {};
    if (s.data >= 0) {
        const RowData& d = data_[static_cast<size_t>(s.data)];
        return (d.old.empty() ? d.cur : d.old)[static_cast<size_t>(field)];
    }
    return srcValue(s.src, field);
}

bool DataSet::isNullAt(int row, int field) const {
    if (row < 0 || row >= recordCount()) return true;
    const Slot& s = rows_[static_cast<size_t>(row)];
    if ((isEditing() && row == cur_) || s.data >= 0) return isNullValue(valueAt(row, field));
    // For an untouched row the result's NULL flag answers the question without decoding the value.
    return s.src < 0 || result_.isNull(s.src, field);
}

QString DataSet::displayTextAt(int row, int field) const {
    if (row < 0 || row >= recordCount() || field < 0 || field >= fieldCount()) return {};
    const Field& f = *fields_[static_cast<size_t>(field)];
    const Slot& s = rows_[static_cast<size_t>(row)];
    // Edited or posted rows are formatted from their decoded value; untouched ones go straight
    // from the server's text below.
    if ((isEditing() && row == cur_) || s.data >= 0) return formatValue(valueAt(row, field), f.type(), f.displayFormat);
    if (s.src < 0 || result_.isNull(s.src, field)) return {};
    return displayFromServerText(f.type(), result_.rawText(s.src, field), result_.rawLength(s.src, field),
                                 f.displayFormat);
}

RowStatus DataSet::rowStatus(int row) const {
    if (row < 0 || row >= recordCount()) return RowStatus::Unmodified;
    return rows_[static_cast<size_t>(row)].status;
}

Bookmark DataSet::bookmarkAt(int row) const {
    if (row < 0 || row >= recordCount()) return {};
    return Bookmark{rows_[static_cast<size_t>(row)].id};
}

// Row numbers shift with inserts and deletes but ids do not, hence the linear search. A deleted
// record is no longer in rows_ and gives -1.
int DataSet::rowOf(Bookmark b) const {
    if (!b.isValid()) return -1;
    for (int i = 0; i < recordCount(); ++i)
        if (rows_[static_cast<size_t>(i)].id == b.id) return i;
    return -1;
}

QVariant DataSet::currentValue(int field) const {
    if (field < 0 || field >= fieldCount()) return {};
    if (isEditing()) return buf_[static_cast<size_t>(field)];
    return valueAt(cur_, field);
}

QVariant DataSet::currentOldValue(int field) const { return oldValueAt(cur_, field); }

// --- fields -----------------------------------------------------------------------------

int DataSet::fieldIndex(const QString& name) const {
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i]->name().compare(name, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return -1;
}

Field* DataSet::findField(const QString& name) const {
    int i = fieldIndex(name);
    return i < 0 ? nullptr : fields_[static_cast<size_t>(i)].get();
}

Field& DataSet::fieldByName(const QString& name) const {
    if (Field* f = findField(name)) return *f;
    throw Error(state::kUndefinedColumn,
                (name_ + QStringLiteral(": campo '") + name + QStringLiteral("' não encontrado")).toStdString());
}

void DataSet::setFieldValue(Field& f, const QVariant& v) {
    if (!isEditing())
        throw stateError(QStringLiteral("O conjunto de dados ") + name_ +
                         QStringLiteral(" não está em edição ou inserção"));
    if (f.readOnly) throw stateError(QStringLiteral("O campo ") + f.name() + QStringLiteral(" não pode ser alterado"));
    const size_t i = static_cast<size_t>(f.index());
    QVariant previous = buf_[i];
    // normalizeValue() runs before the assignment, so a value it rejects with an exception leaves
    // the buffer as it was.
    buf_[i] = normalizeValue(f.type(), v, f.name());
    const bool wasModified = modified_;
    modified_ = true;
    notify(DataSetChange::FieldChanged, cur_, -1, f.index());
    try {
        if (f.onChange) f.onChange(f);
        if (onFieldChange) onFieldChange(f);
    } catch (...) {
        // A handler that throws vetoes the change: the old value and flag come back and observers
        // are told again, so the screen shows the restored value. Other fields the handler had
        // already set keep their new values.
        buf_[i] = previous;
        modified_ = wasModified;
        notify(DataSetChange::FieldChanged, cur_, -1, f.index());
        throw;
    }
}

// --- navigation -------------------------------------------------------------------------

void DataSet::setCurrent(int row) {
    const int old = cur_;
    cur_ = row;
    if (old != row) notify(DataSetChange::CurrentChanged, row, old);
}

void DataSet::scrollTo(int row) {
    // Staying on the same row runs no scroll handler. A beforeScroll that throws stops the move
    // with the cursor still in place.
    if (row == cur_) return;
    if (beforeScroll) beforeScroll(*this);
    setCurrent(row);
    if (afterScroll) afterScroll(*this);
}

void DataSet::first() {
    requireActive();
    checkBrowseMode();
    if (!rows_.empty()) scrollTo(0);
    bof_ = true;
    eof_ = rows_.empty();
}

void DataSet::last() {
    requireActive();
    checkBrowseMode();
    if (!rows_.empty()) scrollTo(recordCount() - 1);
    eof_ = true;
    bof_ = rows_.empty();
}

void DataSet::next() {
    requireActive();
    checkBrowseMode();
    // Standing on the last row is not yet the end; only a further next() sets eof_. With three
    // rows a loop from row 0 visits 1 and 2, and the third call ends it, so the last row is
    // processed too.
    if (rows_.empty() || cur_ >= recordCount() - 1) {
        eof_ = true;
        return;
    }
    scrollTo(cur_ + 1);
    bof_ = eof_ = false;
}

void DataSet::prior() {
    requireActive();
    checkBrowseMode();
    if (rows_.empty() || cur_ <= 0) {
        bof_ = true;
        return;
    }
    scrollTo(cur_ - 1);
    bof_ = eof_ = false;
}

void DataSet::moveTo(int row) {
    requireActive();
    checkBrowseMode();
    if (rows_.empty()) return;
    // Out-of-range targets are pulled in: 99 in a set of 10 rows goes to row 9, and -3 to row 0.
    scrollTo(std::clamp(row, 0, recordCount() - 1));
    bof_ = eof_ = false;
}

Bookmark DataSet::bookmark() const { return bookmarkAt(cur_); }

void DataSet::gotoBookmark(Bookmark b) {
    requireActive();
    checkBrowseMode();
    // Looked up after checkBrowseMode(), because cancelling an untouched insert removes a row and
    // shifts the numbers behind it.
    const int row = rowOf(b);
    if (row < 0) throw Error(state::kNoDataFound, "Registro não encontrado");
    scrollTo(row);
    bof_ = eof_ = false;
}

int DataSet::find(const QString& fields, const QVariantList& values, LocateOptions options) const {
    const QStringList names = splitFields(fields);
    std::vector<int> idx;
    // An unknown field name throws here, before any row is compared.
    for (const QString& n : names) idx.push_back(fieldByName(n).index());
    const Qt::CaseSensitivity cs = options.caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int r = 0; r < recordCount(); ++r) {
        bool match = true;
        for (size_t k = 0; k < idx.size() && match; ++k) {
            // A field without a matching value is searched as NULL, and NULL matches only NULL.
            // With an empty field list nothing is compared and the first row matches.
            const QVariant want =
                k < static_cast<size_t>(values.size()) ? values[static_cast<qsizetype>(k)] : QVariant();
            const QVariant have = valueAt(r, idx[k]);
            if (isNullValue(want) || isNullValue(have)) {
                match = isNullValue(want) && isNullValue(have);
            } else if (options.caseInsensitive || options.partialKey) {
                // Either option switches to comparing as text; partialKey alone is still
                // case-sensitive. Without options sameValue() compares the values themselves.
                const QString a = have.toString(), b = want.toString();
                match = options.partialKey ? a.startsWith(b, cs) : a.compare(b, cs) == 0;
            } else {
                match = sameValue(have, want);
            }
        }
        if (match) return r;
    }
    return -1;
}

bool DataSet::locate(const QString& fields, const QVariantList& values, LocateOptions options) {
    requireActive();
    checkBrowseMode();
    const int row = find(fields, values, options);
    if (row < 0) return false;
    scrollTo(row);
    bof_ = eof_ = false;
    return true;
}

// --- editing ----------------------------------------------------------------------------

void DataSet::checkBrowseMode() {
    if (!isEditing()) return;
    if (modified_)
        post();
    else
        cancel();
}

void DataSet::edit() {
    requireActive();
    if (isEditing()) return;
    // There is no row to edit in an empty set, so editing starts a new record instead.
    if (rows_.empty()) {
        insert();
        return;
    }
    if (beforeEdit) beforeEdit(*this);
    buf_ = rowValues(rows_[static_cast<size_t>(cur_)]);
    modified_ = false;
    setState(DataSetState::Edit);
    if (afterEdit) afterEdit(*this);
}

void DataSet::insert() {
    requireActive();
    checkBrowseMode();
    startInsert(cur_ < 0 ? 0 : cur_);
}

void DataSet::append() {
    requireActive();
    checkBrowseMode();
    startInsert(recordCount());
}

void DataSet::startInsert(int at) {
    if (beforeInsert) beforeInsert(*this);
    if (beforeScroll) beforeScroll(*this);
    const int previous = cur_;
    Slot s;
    s.id = nextId_++;
    s.status = RowStatus::Inserted;
    // The new row gets the middle of its neighbours' order: between 3 and 4 it is 3.5. Before a
    // first row of 0 the bounds are -2 and 0, giving -1; after a last row of 9 they are 9 and 11,
    // giving 10; in an empty set the result is 1.
    const double before = at > 0 ? rows_[static_cast<size_t>(at - 1)].order : (rows_.empty() ? 0 : rows_[0].order - 2);
    const double after = at < recordCount() ? rows_[static_cast<size_t>(at)].order : before + 2;
    s.order = (before + after) / 2;
    notify(DataSetChange::RowAboutToBeInserted, at);
    rows_.insert(rows_.begin() + at, s);
    insertedAt_ = at;
    // Buffer, cursor and state are all set before RowInserted goes out, so an observer that reads
    // the new row at once gets the buffer.
    buf_.assign(fields_.size(), QVariant());
    modified_ = false;
    cur_ = at;
    bof_ = eof_ = false;
    state_ = DataSetState::Insert;
    notify(DataSetChange::RowInserted, at);
    // The old row is given in the new numbering: inserting at 2 with the cursor on 2 pushes that
    // record to 3.
    notify(DataSetChange::CurrentChanged, at, previous >= at ? previous + 1 : previous);
    try {
        if (onNewRecord) onNewRecord(*this);
    } catch (...) {
        // A failing new-record handler undoes the insertion completely. No StateChanged is needed,
        // because the Insert state had not been announced yet.
        notify(DataSetChange::RowAboutToBeRemoved, at);
        rows_.erase(rows_.begin() + at);
        insertedAt_ = -1;
        buf_.clear();
        state_ = DataSetState::Browse;
        cur_ = previous;
        notify(DataSetChange::RowRemoved, at);
        notify(DataSetChange::CurrentChanged, cur_, -1);
        throw;
    }
    // Defaults set by the new-record handler do not count as the user's changes.
    modified_ = false;
    notify(DataSetChange::StateChanged, cur_);
    if (afterInsert) afterInsert(*this);
    if (afterScroll) afterScroll(*this);
}

void DataSet::markChanged(Slot& s, RowStatus newStatus) {
    // Each id is logged once, at its first change, and applyUpdates() replays in that order. A row
    // edited and later deleted keeps its original place and goes out as one delete.
    if (std::find(log_.begin(), log_.end(), s.id) == log_.end()) log_.push_back(s.id);
    s.status = newStatus;
}

void DataSet::forget(quint32 id) { std::erase(log_, id); }

void DataSet::post() {
    if (!isEditing()) return;
    notify(DataSetChange::UpdateRecord, cur_);
    // Observers may still write to the buffer during UpdateRecord, or even end the edit, so the
    // state is checked again.
    if (!isEditing()) return;
    if (beforePost) beforePost(*this);
    Slot& s = rows_[static_cast<size_t>(cur_)];
    // Copy of the slot as it was, to put back if the server refuses the row.
    const Slot savedSlot = s;
    const bool inserting = state_ == DataSetState::Insert;
    // A new record always counts as changed, even when every field is NULL; an edit that ends with
    // equal values writes nothing.
    const bool changed = inserting || buf_ != rowValues(s);
    if (changed) {
        const size_t dataBefore = data_.size();
        std::vector<QVariant> previousCur, previousOld;
        if (s.data < 0) {
            RowData d;
            // The old values are captured only on the first change since the last known server
            // state. With cached updates, A edited to B and then to C keeps old = A and cur = C,
            // so the OLD_ parameters still match the row in the database.
            if (!inserting && s.status == RowStatus::Unmodified) d.old = rowValues(s);
            d.cur = buf_;
            data_.push_back(std::move(d));
            s.data = static_cast<int>(data_.size()) - 1;
        } else {
            RowData& d = data_[static_cast<size_t>(s.data)];
            previousCur = d.cur;
            previousOld = d.old;
            if (!inserting && s.status == RowStatus::Unmodified) d.old = d.cur;
            d.cur = buf_;
        }
        const bool immediate = !cached_ && !memoryOnly();
        if (immediate) {
            try {
                // The status must be set before applyOne(): oldRowValues() uses it to pick the
                // OLD_ values, and storeReturned() ignores a row that is neither Inserted nor
                // Modified.
                s.status = inserting ? RowStatus::Inserted : RowStatus::Modified;
                const CompiledSql c = compileParams((inserting ? update_.insert : update_.modify).utf8().toStdString());
                applyOne(s, c, inserting ? QStringLiteral("inclusão") : QStringLiteral("alteração"), !inserting);
            } catch (...) {
                // Undoes the row's stored values, dropping the entry if it was added just now. The
                // buffer and the editing state are left alone, so the user can correct the record
                // and post again.
                if (savedSlot.data < 0) {
                    data_.resize(dataBefore);
                } else {
                    data_[static_cast<size_t>(s.data)].cur = previousCur;
                    data_[static_cast<size_t>(s.data)].old = previousOld;
                }
                s = savedSlot;
                throw;
            }
            s.status = RowStatus::Unmodified;
            // The posted values become the baseline; cur must stay, since the server result still
            // holds the row as first read.
            data_[static_cast<size_t>(s.data)].old.clear();
        } else if (inserting) {
            markChanged(s, RowStatus::Inserted);
        } else if (s.status == RowStatus::Unmodified) {
            // A row already Inserted or Modified keeps its status: a new record edited twice must
            // still go out as an insert.
            markChanged(s, RowStatus::Modified);
        }
    }
    insertedAt_ = -1;
    buf_.clear();
    modified_ = false;
    // Browsing before anyone hears of the row: a listener reading the record reads the row,
    // not the edit buffer just emptied.
    state_ = DataSetState::Browse;
    notify(DataSetChange::RowChanged, cur_);
    notify(DataSetChange::StateChanged, cur_);
    if (afterPost) afterPost(*this);
}

void DataSet::cancel() {
    if (!isEditing()) return;
    if (beforeCancel) beforeCancel(*this);
    const bool inserting = state_ == DataSetState::Insert;
    buf_.clear();
    modified_ = false;
    state_ = DataSetState::Browse;
    // A new record not yet posted is in neither log_ nor data_, so removing its slot is enough.
    if (inserting && insertedAt_ >= 0) {
        const int at = insertedAt_;
        notify(DataSetChange::RowAboutToBeRemoved, at);
        rows_.erase(rows_.begin() + at);
        insertedAt_ = -1;
        notify(DataSetChange::RowRemoved, at);
        // The cursor takes the record that moved into the gap, or the last one: cancelling an
        // append at row 5 leaves it on row 4.
        cur_ = rows_.empty() ? -1 : std::min(at, recordCount() - 1);
        notify(DataSetChange::CurrentChanged, cur_, -1);
    } else {
        notify(DataSetChange::RowChanged, cur_);
    }
    notify(DataSetChange::StateChanged, cur_);
    if (afterCancel) afterCancel(*this);
}

void DataSet::deleteRecord() {
    requireActive();
    if (state_ == DataSetState::Insert) {
        cancel();
        return;
    }
    if (rows_.empty())
        throw stateError(QStringLiteral("Não é possível excluir: ") + name_ + QStringLiteral(" está vazio"));
    if (beforeDelete) beforeDelete(*this);
    if (beforeScroll) beforeScroll(*this);
    const int row = cur_;
    // Taken by copy because the slot is erased from rows_ below, while deleted_ has to keep it.
    Slot s = rows_[static_cast<size_t>(row)];
    if (!cached_ && !memoryOnly()) {
        const CompiledSql c = compileParams(update_.remove.utf8().toStdString());
        // The server goes first: if it refuses the delete, the exception leaves rows_ untouched.
        applyOne(s, c, QStringLiteral("exclusão"), true);
    } else if (s.status == RowStatus::Inserted) {
        // The server never had this row, so its log entry is dropped and no delete is sent.
        forget(s.id);
    } else if (cached_) {
        markChanged(s, RowStatus::Deleted);
        // The slot keeps its links to the data, so paramsFor() can still bind its values and
        // cancelUpdates() can bring it back.
        deleted_.push_back(s);
    }
    buf_.clear();
    modified_ = false;
    notify(DataSetChange::RowAboutToBeRemoved, row);
    rows_.erase(rows_.begin() + row);
    state_ = DataSetState::Browse;
    notify(DataSetChange::RowRemoved, row);
    cur_ = rows_.empty() ? -1 : std::min(row, recordCount() - 1);
    eof_ = rows_.empty();
    notify(DataSetChange::CurrentChanged, cur_, -1);
    notify(DataSetChange::StateChanged, cur_);
    if (afterDelete) afterDelete(*this);
    if (afterScroll) afterScroll(*this);
}

bool DataSet::recordHasChanges() const {
    if (!isEditing()) return false;
    if (state_ == DataSetState::Insert)
        return std::any_of(buf_.begin(), buf_.end(), [](const QVariant& v) { return !isNullValue(v); });
    const std::vector<QVariant> current = rowValues(rows_[static_cast<size_t>(cur_)]);
    // Compares values instead of trusting modified_, so a field changed and then typed back is no
    // change.
    for (size_t i = 0; i < buf_.size(); ++i)
        if (!sameValue(buf_[i], current[i])) return true;
    return false;
}

// --- cached updates ---------------------------------------------------------------------

void DataSet::setCachedUpdates(bool on) {
    if (on == cached_) return;
    // Without the cache nothing would send the logged changes later, so they must be applied or
    // cancelled first.
    if (!on && updatesPending()) throw stateError(QStringLiteral("Há alterações pendentes em ") + name_);
    cached_ = on;
}

std::vector<QVariant> DataSet::paramsFor(const CompiledSql& sql, const Slot& s) const {
    std::vector<QVariant> out(sql.names.size());
    std::vector<QVariant> cur, old;
    bool haveCur = false, haveOld = false;
    for (size_t i = 0; i < sql.names.size(); ++i) {
        const QString name = QString::fromStdString(sql.names[i]);
        int f = -1;
        // Names are resolved in order: OLD_ plus a field gives the old value, a field gives the
        // current one, then the dataset's own parameters, and otherwise an error. In "set nome =
        // :NOME where id = :OLD_ID", NOME is the edited value and OLD_ID the key as it was read.
        if (name.startsWith(QLatin1String("OLD_")) && (f = fieldIndex(name.mid(4))) >= 0) {
            // Each set of values is built on first use and only once per statement, since
            // untouched rows have to be decoded.
            if (!haveOld) old = oldRowValues(s), haveOld = true;
            out[i] = old[static_cast<size_t>(f)];
        } else if ((f = fieldIndex(name)) >= 0) {
            if (!haveCur) cur = rowValues(s), haveCur = true;
            out[i] = cur[static_cast<size_t>(f)];
        } else if (int p = params_.find(sql.names[i]); p >= 0) {
            out[i] = params_.at(p);
        } else {
            throw Error(state::kUndefinedParameter, (name_ + QStringLiteral(": o parâmetro ") + name +
                                                     QStringLiteral(" não corresponde a nenhum campo"))
                                                        .toStdString());
        }
    }
    return out;
}

void DataSet::applyOne(const Slot& s, const CompiledSql& sql, const QString& kind, bool checkCount) {
    if (isBlankSql(sql.text)) {
        if (!sql.text.empty()) return;  // a comment-only statement: nothing to write, by design
        throw stateError(name_ + QStringLiteral(": não há comando de ") + kind);
    }
    const std::vector<QVariant> values = paramsFor(sql, s);
    Result r = conn_->run(sql, values);
    // An update or delete that hits no row is an error. The inserts pass checkCount as false.
    if (checkCount && r.rowsAffected() == 0) {
        if (matchedRowVersion(sql, values)) throw staleRowError();
        throw Error(state::kNoDataFound,
                    (name_ + QStringLiteral(": a ") + kind +
                     QStringLiteral(" não encontrou o registro (alterado ou excluído por outro usuário)"))
                        .toStdString());
    }
    storeReturned(s, r);
}

// What an insert or modify statement returned (its RETURNING list, the new row version
// above all) becomes the record's current value, field by field.
void DataSet::storeReturned(const Slot& s, const Result& r) {
    // Only a slot with its own values can take them; what a delete returns is ignored.
    if (s.data < 0 || (s.status != RowStatus::Inserted && s.status != RowStatus::Modified)) return;
    if (r.rowCount() == 0 || r.columnCount() == 0) return;
    std::vector<QVariant>& cur = data_[static_cast<size_t>(s.data)].cur;
    for (int c = 0; c < r.columnCount(); ++c) {
        // Only the first returned row is read, and columns matching no field are skipped. Without
        // this step the next update would send the row version from before this write and be
        // refused as stale.
        const int f = fieldIndex(r.columnName(c));
        if (f < 0 || static_cast<size_t>(f) >= cur.size()) continue;
        cur[static_cast<size_t>(f)] = r.isNull(0, c) ? QVariant()
                                                     : fromServerText(fields_[static_cast<size_t>(f)]->type(),
                                                                      r.rawText(0, c), r.rawLength(0, c));
    }
}

void DataSet::applyUpdates() {
    requireActive();
    checkBrowseMode();
    // Statuses and log are left as they are, even on success: the caller calls commitUpdates()
    // once the work is final. After a failure everything is therefore still pending and can be
    // sent again.
    if (log_.empty() || memoryOnly()) return;
    const CompiledSql ins = compileParams(update_.insert.utf8().toStdString());
    const CompiledSql mod = compileParams(update_.modify.utf8().toStdString());
    const CompiledSql del = compileParams(update_.remove.utf8().toStdString());
    // The pointers stay valid because neither rows_ nor deleted_ changes during the loop.
    std::unordered_map<quint32, const Slot*> byId;
    for (const Slot& s : rows_)
        if (s.status != RowStatus::Unmodified) byId[s.id] = &s;
    for (const Slot& s : deleted_) byId[s.id] = &s;

    // A transaction already open belongs to the caller, who also ends it; only one started here is
    // committed or rolled back here.
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        for (quint32 id : log_) {
            auto it = byId.find(id);
            // Skips a logged id that has no changed slot behind it.
            if (it == byId.end()) continue;
            const Slot& s = *it->second;
            switch (s.status) {
                case RowStatus::Inserted:
                    applyOne(s, ins, QStringLiteral("inclusão"), false);
                    break;
                case RowStatus::Modified:
                    applyOne(s, mod, QStringLiteral("alteração"), true);
                    break;
                case RowStatus::Deleted:
                    applyOne(s, del, QStringLiteral("exclusão"), true);
                    break;
                case RowStatus::Unmodified:
                    break;
            }
        }
        if (own) conn_->commit();
    } catch (...) {
        if (own && conn_->inTransaction()) {
            // A failure of the rollback itself is swallowed so that the caller gets the error that
            // caused it.
            try {
                conn_->rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

// Touches only the local state and sends nothing to the server; call it after the applied changes
// are committed.
void DataSet::commitUpdates() {
    requireActive();
    for (size_t i = 0; i < rows_.size(); ++i) {
        Slot& s = rows_[i];
        if (s.status == RowStatus::Unmodified) continue;
        s.status = RowStatus::Unmodified;
        // cur is now what the server holds, so it becomes the baseline for the next edit.
        if (s.data >= 0) data_[static_cast<size_t>(s.data)].old.clear();
        notify(DataSetChange::RowChanged, static_cast<int>(i));
    }
    deleted_.clear();
    log_.clear();
}

void DataSet::cancelUpdates() {
    requireActive();
    // Drops the open edit first; an unposted new row is thus gone before the slots are walked.
    cancel();
    std::vector<Slot> kept;
    kept.reserve(rows_.size() + deleted_.size());
    for (Slot& s : rows_) {
        if (s.status == RowStatus::Inserted) continue;
        if (s.status == RowStatus::Modified && s.data >= 0) {
            RowData& d = data_[static_cast<size_t>(s.data)];
            // Goes back to the values from before the first cached change, however many posts
            // followed it.
            if (!d.old.empty()) d.cur = d.old;
            d.old.clear();
        }
        s.status = RowStatus::Unmodified;
        kept.push_back(s);
    }
    for (Slot s : deleted_) {
        // A row may have been edited before it was deleted, so its old values are restored as
        // well. An empty old list means cur is already right.
        if (s.data >= 0) {
            RowData& d = data_[static_cast<size_t>(s.data)];
            if (!d.old.empty()) d.cur = d.old;
            d.old.clear();
        }
        s.status = RowStatus::Unmodified;
        kept.push_back(s);
    }
    // Deleted rows were appended at the end; their order number puts them back where they stood.
    // Rows inserted and committed earlier also keep their place, thanks to their fractional order.
    std::stable_sort(kept.begin(), kept.end(), [](const Slot& a, const Slot& b) { return a.order < b.order; });
    // Must be taken before rows_ is replaced, as it reads the id under the cursor. If that record
    // was a dropped insert, the cursor stays near its old number.
    const Bookmark current = bookmark();
    rows_ = std::move(kept);
    deleted_.clear();
    log_.clear();
    int row = rowOf(current);
    cur_ = rows_.empty() ? -1 : (row >= 0 ? row : std::clamp(cur_, 0, recordCount() - 1));
    notify(DataSetChange::Opened, cur_);
}

}  // namespace db
