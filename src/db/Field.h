#pragma once
// One column of a DataSet, seen at the dataset's current record.
//
// A Field reads the current record (the edit buffer while the dataset is in edit or
// insert state) and writes the edit buffer. Field objects live as long as their dataset
// and survive close/open when the column keeps its name, so screens and binders may
// keep pointers and settings (display format, label, read-only) across reopenings.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

#include "FieldType.h"

namespace db {

class DataSet;

class Field {
public:
    Field(DataSet& owner, QString name, ColumnType type, Oid serverType = 0);

    DataSet& dataSet() const { return *owner_; }
    const QString& name() const { return name_; }
    FieldType type() const { return type_.type; }
    const ColumnType& columnType() const { return type_; }
    Oid serverType() const { return serverType_; }
    int size() const { return type_.size; }
    // Position among the dataset's fields (the result column for queried datasets).
    int index() const { return index_; }

    // Presentation and editing settings, kept across reopenings.
    QString displayLabel;   // grid title; the name when empty
    QString displayFormat;  // ",0.000", "dd/mm/yyyy"; the category's default when empty
    QString origin;         // free text the JSON form reads ("Integer", "JSONObject", ...)
    bool visible = true;
    bool readOnly = false;
    // Runs after the value of this field changed in the edit buffer (see DataSet::onFieldChange).
    std::function<void(Field&)> onChange;

    QString title() const { return displayLabel.isEmpty() ? name_ : displayLabel; }

    // The current record's value (NULL: invalid QVariant) and the value it had when the
    // record was read or last committed (NULL for an inserted record).
    QVariant value() const;
    QVariant oldValue() const;
    QVariant newValue() const { return value(); }
    bool isNull() const;

    // Conversions of value(); NULL gives "", 0, an invalid date, false.
    QString asString() const;
    qlonglong asInteger() const;
    double asFloat() const;
    QDate asDate() const;
    QDateTime asDateTime() const;
    bool asBoolean() const;
    // Text as shown in grids and labels (display format, Brazilian separators).
    QString displayText() const;

    // Writes the edit buffer; the dataset must be in edit or insert state.
    void setValue(const QVariant& v);
    // Reads what a user typed ("1.234,5", "31/05/2024"); "" is NULL.
    void setAsString(const QString& text);
    void clear() { setValue(QVariant()); }

    // Used by DataSet while (re)opening.
    void reset(ColumnType type, Oid serverType, int index) {
        type_ = type;
        serverType_ = serverType;
        index_ = index;
    }

private:
    DataSet* owner_;
    QString name_;
    ColumnType type_;
    Oid serverType_ = 0;
    int index_ = -1;
};

}  // namespace db
