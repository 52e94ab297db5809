#pragma once
// Conversions between the server's text form, Qt values and what users see.
//
// Values travel as QVariant: an invalid (or null) QVariant is SQL NULL. The module shows
// numbers and dates the Brazilian way whatever the workstation's locale is: "1.234,5",
// "31/05/2024", "31/05/2024 14:05:09". Display formats use the original's pattern
// language: ",0" (thousands, no decimals), ",0.000", "0.00##" (two to four decimals),
// "dd/mm/yyyy", "dd/mm/yyyy hh:nn:ss", "hh:nn".

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <string>

#include "FieldType.h"

namespace db {

// Separators used for display and for parsing what users type.
struct NumberFormat {
    QChar decimal = QLatin1Char(',');
    QChar thousands = QLatin1Char('.');
};
const NumberFormat& numberFormat();

bool isNullValue(const QVariant& v);
// A value read as a number, NULL as 0 (the NVL(x, 0) the screens compare with).
double toNumber(const QVariant& v);

// Date-times are wall-clock values (timestamp without time zone, as Oracle's DATE): they
// carry the Qt::UTC time zone so that no time zone rule (a daylight-saving gap at midnight)
// can shift or invalidate them. Compare them with values made the same way, or by date()
// and time(); a widget's local QDateTime written into a field is re-stamped the same way.
QDateTime wallClock(const QDate& d, const QTime& t);

// Server text (text result format) to a value of the category. `text` is not null.
QVariant fromServerText(FieldType type, const char* text, int length);

// A value as a text parameter. Returns false for NULL (an empty string is NULL too).
// Booleans go as "1"/"0", which both boolean and numeric parameters accept.
bool toParamText(const QVariant& v, std::string& out);

// Display text of a value under a display format (empty format: the category's default).
QString formatValue(const QVariant& v, FieldType type, const QString& format = {});
// Number under a numeric pattern (",0.000"); an empty pattern prints the shortest exact form.
QString formatNumber(double v, const QString& pattern);
// Date/time under a date pattern ("dd/mm/yyyy hh:nn:ss").
QString formatDateTime(const QDate& d, const QTime& t, const QString& pattern);

// Display text straight from the server's text, skipping the QVariant: the grid's hot path.
QString displayFromServerText(FieldType type, const char* text, int length, const QString& format);

// What a user typed, as a value of the category ("" is NULL). Throws db::Error (22000)
// naming the field, never echoing the text, when it cannot be read.
QVariant parseUserText(FieldType type, const QString& text, const QString& fieldName);

// Default display pattern of a category ("dd/mm/yyyy" for dates, empty for the rest).
QString defaultDisplayFormat(FieldType type);

// A value written into a field of the category, in the category's own type (int, qlonglong,
// double, QDate, ...). Empty text is NULL, as Oracle stores it. Text is read the way users type it.
// Throws db::Error (22000) naming the field when the value does not fit.
QVariant normalizeValue(FieldType type, const QVariant& v, const QString& fieldName);

// Equality as the dataset sees it (NULL equals NULL; numbers compare by value).
bool sameValue(const QVariant& a, const QVariant& b);

}  // namespace db
