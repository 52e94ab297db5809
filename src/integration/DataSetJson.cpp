/*
 * Turns database rows into JSON along two paths: data set records through their typed values, and
 * query results mostly straight from the server's text. Both write lower-case keys, leave nested
 * fields out and refuse fields of type Other. A Null becomes "", 0 or false for text, integer,
 * float and boolean fields, an empty array for blobs, and null for decimals, currency, dates and
 * times. ResultJson settles its columns once in the constructor and reuses them for each row. The
 * array writers write nothing and return false when there are no rows, so the caller decides what
 * an empty result looks like.
 */
#include "DataSetJson.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <charconv>
#include <cstdlib>
#include <stdexcept>

#include "db/DataSet.h"
#include "db/Field.h"
#include "db/Values.h"

namespace integration {
namespace {

bool sameNameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The cast matters: std::tolower is undefined for negative values, which bytes above 127 can
    // be where char is signed.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::int64_t parseInteger(const char* text, int len) {
    std::int64_t v = 0;
    auto r = std::from_chars(text, text + len, v);
    if (r.ec == std::errc() && r.ptr == text + len) return v;
    // numeric(p,0) may come as "12.000" from a cast; go through a double then.
    return static_cast<std::int64_t>(std::strtod(std::string(text, static_cast<size_t>(len)).c_str(), nullptr));
}

// "-123": what int2/int4/int8 and numeric(p,0) columns send, already valid JSON.
bool isPlainInteger(const char* text, int len) {
    // A 64-bit value has at most 19 digits. The smallest one, -9223372036854775808, takes 20
    // characters with its sign and goes through parseInteger instead, with the same result.
    if (len == 0 || len > 19) return false;
    int i = text[0] == '-' ? 1 : 0;
    // JSON allows no leading zeros: "0" passes, "007" does not. A lone minus sign is refused too.
    if (i == len || (text[i] == '0' && len > i + 1)) return false;
    for (; i < len; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

// from_chars does not depend on the locale, so it goes first and must consume the whole text. The
// fallback copies the text because strtod takes no length and needs a terminating zero.
double parseDouble(const char* text, int len) {
    double v = 0;
    auto r = std::from_chars(text, text + len, v);
    if (r.ec == std::errc() && r.ptr == text + len) return v;
    return std::strtod(std::string(text, static_cast<size_t>(len)).c_str(), nullptr);
}

void writeQString(JsonWriter& w, const QString& s) {
    QByteArray u = s.toUtf8();
    w.string(std::string_view(u.constData(), static_cast<size_t>(u.size())));
}

}  // namespace

// Writes only the value, so the key must already be in the writer; the key passed here serves the
// error text. The type decides the form, and with it what a Null turns into.
void writeValue(JsonWriter& w, db::FieldType type, const QVariant& value, const QString& origin,
                const std::string& key) {
    const bool null = db::isNullValue(value);
    switch (type) {
        case db::FieldType::Text:
        case db::FieldType::Memo:
            writeQString(w, null ? QString() : value.toString());
            return;
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
            w.integer(null ? 0 : value.toLongLong());
            return;
        case db::FieldType::Float:
            w.number(null ? 0.0 : value.toDouble());
            return;
        case db::FieldType::Decimal:
            if (null)
                w.null();
            else
                w.number(value.toDouble());
            return;
        // Currency goes out as a formatted JSON string, not as a number.
        case db::FieldType::Currency:
            if (null)
                w.null();
            else
                writeQString(w, db::formatNumber(value.toDouble(), QStringLiteral("0.00##")));
            return;
        case db::FieldType::Date:
            if (null)
                w.null();
            else
                writeQString(w, value.toDate().toString(QStringLiteral("yyyy-MM-dd")));
            return;
        // The form has neither fractions of a second nor a time zone, so both are lost.
        case db::FieldType::DateTime:
            if (null)
                w.null();
            else
                writeQString(w, value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
            return;
        case db::FieldType::Time:
            if (null)
                w.null();
            else
                writeQString(w, value.toTime().toString(QStringLiteral("HH:mm:ss")));
            return;
        case db::FieldType::Boolean: {
            const bool b = !null && value.toBool();
            // A field whose origin is "Integer" wants 1 or 0 in place of true or false.
            if (origin.compare(QStringLiteral("Integer"), Qt::CaseInsensitive) == 0)
                w.integer(b ? 1 : 0);
            else
                w.boolean(b);
            return;
        }
        case db::FieldType::Blob: {
            w.beginArray();
            if (!null) {
                const QByteArray bytes = value.toByteArray();
                // Without the cast a byte of 0xFF could come out as -1 instead of 255.
                for (char b : bytes) w.integer(static_cast<unsigned char>(b));
            }
            w.endArray();
            return;
        }
        case db::FieldType::Nested:
        case db::FieldType::Other:
            break;
    }
    throw std::runtime_error("Cannot find type for field \"" + key + "\"");
}

namespace {

// Nested datasets have no form here unless their origin asks for one, and the
// data layer's server records never carry one: such fields are left out.
bool leftOut(const db::Field& f) { return f.type() == db::FieldType::Nested; }

}  // namespace

bool writeCurrentObject(JsonWriter& w, const db::DataSet* ds) {
    if (!ds || !ds->isActive() || ds->isEmpty() || ds->recNo() < 0) return false;
    std::vector<std::string> keys;
    // Builds the keys and checks the types before the object is begun, so a field of type Other
    // throws before a half-written object is left in the writer.
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::Field& f = ds->field(i);
        keys.push_back(jsonKeyOf(f.name().toStdString()));
        if (f.type() == db::FieldType::Other)
            throw std::runtime_error("Cannot find type for field \"" + keys.back() + "\"");
    }
    w.beginObject();
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const db::Field& f = ds->field(i);
        if (leftOut(f)) continue;
        w.key(keys[static_cast<size_t>(i)]);
        writeValue(w, f.type(), f.value(), f.origin, keys[static_cast<size_t>(i)]);
    }
    w.endObject();
    return true;
}

// Walks the whole data set with its own cursor, so anything that follows the current record sees
// it move during the call.
bool writeArray(JsonWriter& w, db::DataSet* ds) {
    if (!ds || !ds->isActive() || ds->isEmpty()) return false;
    const int at = ds->recNo();
    // Puts the cursor back whatever happens below.
    struct Restore {
        db::DataSet* ds;
        int at;
        ~Restore() {
            try {
                // A negative position means there was no current record to return to. Errors are
                // swallowed because an exception leaving a destructor ends the program.
                if (at >= 0) ds->moveTo(at);
            } catch (...) {
            }
        }
    } restore{ds, at};
    w.beginArray();
    for (ds->first(); !ds->eof(); ds->next()) writeCurrentObject(w, ds);
    w.endArray();
    return true;
}

std::optional<std::string> rowToObject(const db::DataSet* ds) {
    JsonWriter w;
    if (!writeCurrentObject(w, ds)) return std::nullopt;
    return w.take();
}

std::optional<std::string> rowsToArray(db::DataSet* ds) {
    JsonWriter w;
    if (!writeArray(w, ds)) return std::nullopt;
    return w.take();
}

// Lower-cases by way of QString, so letters beyond ASCII change too: DESCRIÇÃO becomes descrição.
// Working byte by byte on UTF-8 would miss them.
std::string jsonKeyOf(std::string_view fieldName) {
    QByteArray u = QString::fromUtf8(fieldName.data(), static_cast<qsizetype>(fieldName.size())).toLower().toUtf8();
    return std::string(u.constData(), static_cast<size_t>(u.size()));
}

ResultJson::ResultJson(const db::Result& result, std::vector<std::string> omit) : result_(result) {
    for (int c = 0; c < result_.columnCount(); ++c) {
        const char* name = PQfname(result_.handle(), c);
        bool skip = false;
        for (const auto& o : omit) skip = skip || sameNameNoCase(name, o);
        // Omitted columns are skipped before their type is looked at, so a column of type Other
        // does no harm when the caller omits it.
        if (skip) continue;
        const auto type = result_.columnType(c).type;
        // A nested dataset only has a form when its field says object or array;
        // the server's records never do, so they are left out.
        if (type == db::FieldType::Nested) continue;
        const std::string key = jsonKeyOf(name);
        columns_.push_back({c, key, JsonWriter::keyText(key), type, type == db::FieldType::Other});
        // Only noted here; the exception waits until a row is written, so a result without rows
        // never raises it.
        unsupported_ = unsupported_ || type == db::FieldType::Other;
    }
}

// Text and numbers come directly from the server's text without a QVariant in between; the
// remaining types go to the shared writer.
void ResultJson::writeValue(JsonWriter& w, const Column& c, int row) const {
    const char* text = result_.rawText(row, c.index);
    const int len = result_.rawLength(row, c.index);
    // libpq gives a NULL as empty text; a number is never empty, and for text both
    // read "" in the document, so only the other categories ask.
    const bool null = len == 0 && (c.type == db::FieldType::Text || c.type == db::FieldType::Memo ||
                                   db::isNumeric(c.type) || result_.isNull(row, c.index));
    switch (c.type) {
        case db::FieldType::Text:
        case db::FieldType::Memo:
            if (null)
                w.string("");
            else
                w.string(std::string_view(text, static_cast<size_t>(len)));
            return;
        case db::FieldType::SmallInt:
        case db::FieldType::Integer:
        case db::FieldType::LargeInt:
            if (null)
                w.integer(0);
            else if (isPlainInteger(text, len))
                w.rawNumber(std::string_view(text, static_cast<size_t>(len)));  // the server's text is the form
            else
                w.integer(parseInteger(text, len));
            return;
        case db::FieldType::Float:
            w.number(null ? 0.0 : parseDouble(text, len));
            return;
        case db::FieldType::Decimal:
            if (null)
                w.null();
            else
                w.number(parseDouble(text, len));
            return;
        default:
            // The qualified name is needed: inside the class a plain writeValue would find only
            // the member function.
            integration::writeValue(w, c.type, null ? QVariant() : result_.value(row, c.index), QString(), c.key);
            return;
    }
}

void ResultJson::writeObject(JsonWriter& w, int row) const { writeObject(w, row, {}); }

// The check for unsupported columns runs before the object is begun. The extra callback runs after
// the last column while the object is still open, so it must add complete members, each a key with
// its value.
void ResultJson::writeObject(JsonWriter& w, int row, const std::function<void(JsonWriter&)>& extra) const {
    if (unsupported_)
        for (const auto& c : columns_)
            if (c.unsupported) throw std::runtime_error("Cannot find type for field \"" + c.key + "\"");
    w.beginObject();
    for (const auto& c : columns_) {
        // The key text was prepared in the constructor, so it is not built again for each row.
        w.writtenKey(c.keyText);
        writeValue(w, c, row);
    }
    if (extra) extra(w);
    w.endObject();
}

bool ResultJson::writeArray(JsonWriter& w) const {
    const int n = result_.rowCount();
    if (n == 0) return false;
    w.beginArray();
    for (int r = 0; r < n; ++r) writeObject(w, r);
    w.endArray();
    return true;
}

bool ResultJson::writeArrayMember(JsonWriter& w, std::string_view key) const {
    return writeArrayMember(w, key, 0, result_.rowCount());
}

// The range leaves out its end: 2 and 5 write rows 2, 3 and 4. An empty range writes not even the
// key. The limits are not compared with the row count, so the caller must keep them within it.
bool ResultJson::writeArrayMember(JsonWriter& w, std::string_view key, int begin, int end) const {
    if (begin >= end) return false;
    w.key(key);
    w.beginArray();
    for (int r = begin; r < end; ++r) writeObject(w, r);
    w.endArray();
    return true;
}

// Checks the row number itself, which writeObject does not do.
std::optional<std::string> ResultJson::objectText(int row) const {
    if (row < 0 || row >= result_.rowCount()) return std::nullopt;
    JsonWriter w;
    writeObject(w, row);
    return w.take();
}

// A result without rows gives std::nullopt, not the text of an empty array.
std::optional<std::string> ResultJson::arrayText() const {
    JsonWriter w;
    if (!writeArray(w)) return std::nullopt;
    return w.take();
}

}  // namespace integration
