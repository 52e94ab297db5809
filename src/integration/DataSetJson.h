#pragma once
// Query results as JSON, in the forms the external ERP reads: each row becomes an
// object whose keys are the lower-cased column names in column order, each value
// takes the form of its field category (a null float is 0, a null exact decimal is
// null, dates are ISO text...). An empty result yields nothing at all, so the
// parent object leaves the key out instead of sending an empty array.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "JsonWriter.h"
#include "db/FieldType.h"
#include "db/Result.h"

class QVariant;
class QString;
namespace db {
class DataSet;
}

namespace integration {

class ResultJson {
public:
    // `omit` lists columns (case-insensitive) that feed the document's logic but
    // are not part of it, such as the line's process type.
    explicit ResultJson(const db::Result& result, std::vector<std::string> omit = {});

    // The object of one row. Throws std::runtime_error
    // "Cannot find type for field \"<key>\"" for a column of no JSON form.
    void writeObject(JsonWriter& w, int row) const;
    // The same, with members that `extra` adds before the object closes.
    void writeObject(JsonWriter& w, int row, const std::function<void(JsonWriter&)>& extra) const;
    // The array of all rows; writes nothing and returns false when there are none.
    bool writeArray(JsonWriter& w) const;
    // key + array, or nothing when there are no rows.
    bool writeArrayMember(JsonWriter& w, std::string_view key) const;
    // key + array of the rows [begin, end), or nothing when the range is empty.
    bool writeArrayMember(JsonWriter& w, std::string_view key, int begin, int end) const;

    std::optional<std::string> objectText(int row) const;
    std::optional<std::string> arrayText() const;

    int rowCount() const { return result_.rowCount(); }

private:
    struct Column {
        int index;
        std::string key;
        std::string keyText;  // written form, escaped once
        db::FieldType type;
        bool unsupported;
    };
    void writeValue(JsonWriter& w, const Column& c, int row) const;

    db::Result result_;
    std::vector<Column> columns_;
    bool unsupported_ = false;
};

// Datasets: the current record as an object, or all records as an array walked
// from the first to the last, the cursor put back where it was afterwards (also
// when a value has no JSON form). Nothing is written for an absent or empty
// dataset. A Boolean field whose origin is "Integer" is written as 0 or 1.
bool writeCurrentObject(JsonWriter& w, const db::DataSet* ds);
bool writeArray(JsonWriter& w, db::DataSet* ds);
std::optional<std::string> rowToObject(const db::DataSet* ds);
std::optional<std::string> rowsToArray(db::DataSet* ds);

// One value in the form of its field category (NULL: an invalid QVariant).
void writeValue(JsonWriter& w, db::FieldType type, const QVariant& value, const QString& origin,
                const std::string& key);

// Field name to JSON key: lower case by the Unicode rules, so "SEQUENCIAL_PRODUTO"
// and "Situação" become "sequencial_produto" and "situação".
std::string jsonKeyOf(std::string_view fieldName);

}  // namespace integration
