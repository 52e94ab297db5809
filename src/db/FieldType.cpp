/*
 * Turns the type OID and type modifier PostgreSQL reports for a column into the category, length,
 * precision and scale the datasets work with. Only columnTypeOf reads server values; isNumeric and
 * fieldTypeName take the category it produced. Nothing here keeps state, so calls may come in any
 * order. A category added to the enum needs a case in fieldTypeName, and one in isNumeric when it
 * counts as a number.
 */
#include "FieldType.h"

namespace db {

// Starts from a default ColumnType, so size, precision and scale stay 0 unless a branch sets them.
ColumnType columnTypeOf(Oid type, int typmod) {
    ColumnType c;
    switch (type) {
        case oid::kVarchar:
        case oid::kBpchar:
            c.type = FieldType::Text;
            // The server adds 4 to the declared length: varchar(30) arrives as 34 and gives 30.
            // Without a length typmod is -1, and size is 0.
            c.size = typmod > 4 ? typmod - 4 : 0;
            break;
        case oid::kChar:
        case oid::kName:
        case oid::kText:
        case oid::kUnknown:
            c.type = FieldType::Text;
            break;
        case oid::kJson:
        case oid::kJsonb:
        case oid::kXml:
            c.type = FieldType::Memo;
            break;
        case oid::kInt2:
            c.type = FieldType::SmallInt;
            break;
        case oid::kInt4:
        case oid::kOid:
            c.type = FieldType::Integer;
            break;
        case oid::kInt8:
            c.type = FieldType::LargeInt;
            break;
        case oid::kFloat4:
        case oid::kFloat8:
            c.type = FieldType::Float;
            break;
        case oid::kNumeric:
            // Bare numeric arrives with typmod -1. It has to be caught before the arithmetic
            // below, which would turn -1 into precision 65535 and scale 65531.
            if (typmod < 4) {
                c.type = FieldType::Float;
            } else {
                // Precision sits in the high 16 bits and scale in the low ones, again offset by 4:
                // numeric(10,2) arrives as 655366, and 655362 splits into 10 and 2.
                c.precision = ((typmod - 4) >> 16) & 0xffff;
                c.scale = (typmod - 4) & 0xffff;
                // The limits are the digit counts that always fit the integer: 9999 fits 16 bits
                // but 99999 does not, nine digits fit 32 bits and eighteen fit 64.
                if (c.scale > 0)
                    c.type = FieldType::Decimal;
                else if (c.precision <= 4)
                    c.type = FieldType::SmallInt;
                else if (c.precision <= 9)
                    c.type = FieldType::Integer;
                else if (c.precision <= 18)
                    c.type = FieldType::LargeInt;
                else
                    c.type = FieldType::Float;
            }
            break;
        case oid::kMoney:
            c.type = FieldType::Currency;
            break;
        case oid::kDate:
            c.type = FieldType::Date;
            break;
        case oid::kTimestamp:
        case oid::kTimestamptz:
            c.type = FieldType::DateTime;
            break;
        case oid::kTime:
        case oid::kTimetz:
            c.type = FieldType::Time;
            break;
        case oid::kBool:
            c.type = FieldType::Boolean;
            break;
        case oid::kBytea:
            c.type = FieldType::Blob;
            break;
        case oid::kRecord:
            c.type = FieldType::Nested;
            break;
        default:
            c.type = FieldType::Other;
    }
    return c;
}

bool isNumeric(FieldType t) {
    switch (t) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency:
            return true;
        default:
            return false;
    }
}

QString fieldTypeName(FieldType t) {
    switch (t) {
        case FieldType::Other:
            return QStringLiteral("Other");
        case FieldType::Text:
            return QStringLiteral("Text");
        case FieldType::Memo:
            return QStringLiteral("Memo");
        case FieldType::SmallInt:
            return QStringLiteral("SmallInt");
        case FieldType::Integer:
            return QStringLiteral("Integer");
        case FieldType::LargeInt:
            return QStringLiteral("LargeInt");
        case FieldType::Float:
            return QStringLiteral("Float");
        case FieldType::Decimal:
            return QStringLiteral("Decimal");
        case FieldType::Currency:
            return QStringLiteral("Currency");
        case FieldType::Date:
            return QStringLiteral("Date");
        case FieldType::DateTime:
            return QStringLiteral("DateTime");
        case FieldType::Time:
            return QStringLiteral("Time");
        case FieldType::Boolean:
            return QStringLiteral("Boolean");
        case FieldType::Blob:
            return QStringLiteral("Blob");
        case FieldType::Nested:
            return QStringLiteral("Nested");
    }
    // Reached only by a value outside the enumerators. With no default label, a compiler can warn
    // when a new category lacks a name.
    return {};
}

}  // namespace db
