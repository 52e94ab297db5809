/*
 * Converts the value of the dataset's current record to and from the types callers ask for. A
 * field holds no value itself: reads go to the owning DataSet by index_, and both setters end in
 * its setFieldValue(). The numeric, date and boolean getters test for null first, then convert by
 * the type the QVariant actually holds rather than the declared type_.
 */
#include "Field.h"

#include "DataSet.h"
#include "Values.h"

namespace db {

Field::Field(DataSet& owner, QString name, ColumnType type, Oid serverType)
    : owner_(&owner), name_(std::move(name)), type_(type), serverType_(serverType) {}

QVariant Field::value() const { return owner_->currentValue(index_); }
QVariant Field::oldValue() const { return owner_->currentOldValue(index_); }
bool Field::isNull() const { return isNullValue(value()); }

QString Field::asString() const {
    const QVariant v = value();
    if (isNullValue(v)) return {};
    switch (type_.type) {
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency:
            return formatNumber(v.toDouble(), {});
        case FieldType::Date:
        case FieldType::DateTime:
        case FieldType::Time:
            return formatValue(v, type_.type, {});
        case FieldType::Boolean:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        default:
            return v.toString();
    }
}

// Null reads as 0, so only isNull() tells it from a stored zero. A double is rounded half away
// from zero: 2.5 gives 3 and -2.5 gives -3.
qlonglong Field::asInteger() const {
    const QVariant v = value();
    if (isNullValue(v)) return 0;
    if (v.metaType().id() == QMetaType::Double) return static_cast<qlonglong>(std::llround(v.toDouble()));
    if (v.metaType().id() == QMetaType::QString)
        return parseUserText(FieldType::LargeInt, v.toString(), name_).toLongLong();
    return v.toLongLong();
}

double Field::asFloat() const {
    const QVariant v = value();
    if (isNullValue(v)) return 0;
    if (v.metaType().id() == QMetaType::QString) return parseUserText(FieldType::Float, v.toString(), name_).toDouble();
    return v.toDouble();
}

QDate Field::asDate() const {
    const QVariant v = value();
    if (isNullValue(v)) return {};
    if (v.metaType().id() == QMetaType::QDateTime) return v.toDateTime().date();
    return v.toDate();
}

QDateTime Field::asDateTime() const {
    const QVariant v = value();
    if (isNullValue(v)) return {};
    // A plain date becomes midnight of that day.
    if (v.metaType().id() == QMetaType::QDate) return wallClock(v.toDate(), QTime(0, 0));
    return v.toDateTime();
}

bool Field::asBoolean() const {
    const QVariant v = value();
    if (isNullValue(v)) return false;
    if (v.metaType().id() == QMetaType::QString) return parseUserText(FieldType::Boolean, v.toString(), name_).toBool();
    return v.toBool();
}

QString Field::displayText() const {
    const int row = owner_->recNo();
    // During an edit the value is shown even when recNo() is -1.
    if (row < 0 && !owner_->isEditing()) return {};
    return formatValue(value(), type_.type, displayFormat);
}

void Field::setValue(const QVariant& v) { owner_->setFieldValue(*this, v); }

// Parsing comes first, so text that makes the parser throw never reaches the edit buffer.
void Field::setAsString(const QString& text) { setValue(parseUserText(type_.type, text, name_)); }

}  // namespace db
