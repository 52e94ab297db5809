#pragma once
// Field categories of the module's datasets and how PostgreSQL types map onto them.
//
// The categories are the ones the screens and the JSON form reason about (a null
// float is 0 in JSON, a null exact decimal is null), so the mapping from the server's
// type is decided here, once:
//   varchar, char, name, text, unknown, citext ............ Text   (json, xml: Memo)
//   int2 / int4 / int8 / oid ............................... SmallInt / Integer / LargeInt
//   float4, float8 ......................................... Float
//   numeric(p,s) with s > 0 ................................ Decimal
//   numeric(p,0): p <= 4 SmallInt, p <= 9 Integer, p <= 18 LargeInt, else Float
//   numeric without precision (Oracle's bare NUMBER) ...... Float
//   money ................................................... Currency
//   date / timestamp(tz) / time(tz) ........................ Date / DateTime / Time
//   bool ..................................................... Boolean
//   bytea ................................................... Blob
//   record and composite types ............................. Nested
//   anything else (uuid, arrays, intervals, ...) ........... Other (shown as the server's text)

#include <libpq-fe.h>

#include <QString>

namespace db {

enum class FieldType {
    Other,
    Text,
    Memo,
    SmallInt,
    Integer,
    LargeInt,
    Float,
    Decimal,
    Currency,
    Date,
    DateTime,
    Time,
    Boolean,
    Blob,
    Nested,
};

struct ColumnType {
    FieldType type = FieldType::Other;
    int size = 0;       // characters for varchar(n)/char(n), else 0
    int precision = 0;  // numeric(p,s)
    int scale = 0;
};

// Well-known type OIDs (pg_type.h is a server header, so the few we need live here).
namespace oid {
inline constexpr Oid kBool = 16, kBytea = 17, kChar = 18, kName = 19, kInt8 = 20, kInt2 = 21, kInt4 = 23, kText = 25,
                     kOid = 26, kJson = 114, kXml = 142, kFloat4 = 700, kFloat8 = 701, kUnknown = 705, kMoney = 790,
                     kBpchar = 1042, kVarchar = 1043, kDate = 1082, kTime = 1083, kTimestamp = 1114,
                     kTimestamptz = 1184, kTimetz = 1266, kNumeric = 1700, kRecord = 2249, kJsonb = 3802;
}

ColumnType columnTypeOf(Oid type, int typmod);

// True for the numeric categories (right-aligned, summed in footers).
bool isNumeric(FieldType t);
// Name of the category, for messages and debugging ("Integer", "DateTime", ...).
QString fieldTypeName(FieldType t);

}  // namespace db
