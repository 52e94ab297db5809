// Display formats and what users type, the Brazilian way.
#include "db/Values.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>

#include "db/Error.h"

namespace {

// Covers the conversions between typed values and text in both directions: numbers and dates
// formatted for display, user input parsed back, values written as parameter text, and server
// column types mapped to field types. Display and input use the Brazilian forms, with a dot for
// thousands, a comma for decimals and the day first. Parameter text uses the server's forms, with
// a decimal dot and ISO dates. No database is needed.
struct NumberCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(Values, FormatsNumbersWithPatterns) {
    // In a pattern the comma asks for grouping and the dot marks the decimals; the output swaps
    // the two signs. "0.00##" means at least two and at most four decimals. 2.675 is stored
    // slightly below its written value, so rounding the raw binary number would give 2,67. -0.0001
    // rounds to zero and must lose its sign.
    const NumberCase cases[] = {
        {1234567.891, ",0", "1.234.568"},
        {1234.5, ",0.000", "1.234,500"},
        {-1234.5, ",0.00", "-1.234,50"},
        {0.125, "0.00", "0,13"},  // half away from zero
        {2.675, "0.00", "2,68"},
        {12.5, "0.00##", "12,50"},
        {12.123456, "0.00##", "12,1235"},
        {0.5, "#,##0.00", "0,50"},
        {999.9999, ",0.000", "1.000,000"},
        {-0.0001, ",0.00", "0,00"},
        {1.5, "", "1,5"},
        {100, "", "100"},
        {0.1, "", "0,1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(db::formatNumber(c.value, c.pattern), c.expected) << c.pattern << " " << c.value;
}

TEST(Values, FormatsDatesAndTimes) {
    const QDate d(2024, 5, 31);
    const QTime t(14, 5, 9);
    EXPECT_EQ(db::formatValue(d, db::FieldType::Date), "31/05/2024");
    EXPECT_EQ(db::formatValue(QDateTime(d, t), db::FieldType::DateTime), "31/05/2024 14:05:09");
    // "nn" stands for minutes because "mm" is already the month.
    EXPECT_EQ(db::formatValue(QDateTime(d, t), db::FieldType::DateTime, "dd/mm/yyyy hh:nn"), "31/05/2024 14:05");
    EXPECT_EQ(db::formatValue(t, db::FieldType::Time), "14:05:09");
    EXPECT_EQ(db::formatValue(QVariant(), db::FieldType::Date), "");
    // The grid's fast path gives the same text as the typed path.
    EXPECT_EQ(db::displayFromServerText(db::FieldType::DateTime, "2024-05-31 14:05:09", 19, {}), "31/05/2024 14:05:09");
    // The number after the text is its length: 10 characters here, 19 for the timestamp above and
    // 6 for "1234.5".
    EXPECT_EQ(db::displayFromServerText(db::FieldType::Date, "2024-05-31", 10, {}), "31/05/2024");
    EXPECT_EQ(db::displayFromServerText(db::FieldType::Float, "1234.5", 6, ",0.00"), "1.234,50");
}

TEST(Values, ParsesWhatUsersType) {
    using db::FieldType;
    EXPECT_EQ(db::parseUserText(FieldType::Float, "1.234,56", "f").toDouble(), 1234.56);
    EXPECT_EQ(db::parseUserText(FieldType::Float, "12,5", "f").toDouble(), 12.5);
    // The dot is a thousands separator in integers as well, so "1.234" is 1234 and not a fraction.
    EXPECT_EQ(db::parseUserText(FieldType::Integer, "1.234", "f").toInt(), 1234);
    EXPECT_EQ(db::parseUserText(FieldType::Date, "01/05/2024", "f").toDate(), QDate(2024, 5, 1));
    EXPECT_EQ(db::parseUserText(FieldType::DateTime, "01/05/2024 08:30", "f").toDateTime(),
              db::wallClock(QDate(2024, 5, 1), QTime(8, 30)));
    // Blank input is no error: it gives an invalid QVariant, the empty value.
    EXPECT_FALSE(db::parseUserText(FieldType::Date, "  ", "f").isValid());
    EXPECT_THROW(db::parseUserText(FieldType::Date, "31/02/2024", "DATA"), db::Error);
    try {
        db::parseUserText(FieldType::Integer, "abc-secret", "QTD");
    } catch (const db::Error& e) {
        // The message names the field but must not repeat what was typed.
        EXPECT_EQ(std::string(e.what()).find("abc-secret"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("QTD"), std::string::npos);
    }
}

TEST(Values, ParameterTextOfValues) {
    std::string out;
    // False means there is no text to send. An empty string is treated like a null value, as
    // Oracle does.
    EXPECT_FALSE(db::toParamText(QString(""), out));
    EXPECT_FALSE(db::toParamText(QVariant(), out));
    EXPECT_TRUE(db::toParamText(true, out));
    EXPECT_EQ(out, "1");
    EXPECT_TRUE(db::toParamText(0.1, out));
    // The shortest text that reads back as the same double, not its long binary expansion.
    EXPECT_EQ(out, "0.1");
    EXPECT_TRUE(db::toParamText(QDate(2024, 5, 31), out));
    EXPECT_EQ(out, "2024-05-31");
}

TEST(Values, ColumnTypesFromServerTypes) {
    // Builds PostgreSQL's type modifier for numeric: precision in the high 16 bits, scale in the
    // low ones, plus 4. For (12, 3) that is 786432 + 3 + 4 = 786439.
    auto num = [](int p, int s) { return ((p << 16) | s) + 4; };
    // A modifier of -1 means none was declared, so the scale is unknown and the type is Float.
    // With scale 0 the precision picks the integer size: 4, 9 and 18 digits give SmallInt, Integer
    // and LargeInt.
    EXPECT_EQ(db::columnTypeOf(db::oid::kNumeric, -1).type, db::FieldType::Float);
    EXPECT_EQ(db::columnTypeOf(db::oid::kNumeric, num(12, 3)).type, db::FieldType::Decimal);
    EXPECT_EQ(db::columnTypeOf(db::oid::kNumeric, num(4, 0)).type, db::FieldType::SmallInt);
    EXPECT_EQ(db::columnTypeOf(db::oid::kNumeric, num(9, 0)).type, db::FieldType::Integer);
    EXPECT_EQ(db::columnTypeOf(db::oid::kNumeric, num(18, 0)).type, db::FieldType::LargeInt);
    // The varchar modifier carries the same extra 4, so 44 means 40 characters.
    EXPECT_EQ(db::columnTypeOf(db::oid::kVarchar, 44).size, 40);
    EXPECT_EQ(db::columnTypeOf(db::oid::kTimestamp, -1).type, db::FieldType::DateTime);
    EXPECT_EQ(db::columnTypeOf(2950 /* uuid */, -1).type, db::FieldType::Other);
}

}  // namespace
