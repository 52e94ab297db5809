/*
 * Converts field values between the server's text, QVariant and what users see or type; the rule
 * is picked by FieldType, or by the variant's own type in toParamText() and sameValue(). For
 * display, formatValue() hands numbers to formatNumber() and dates and times to formatDateTime(),
 * while displayFromServerText() rearranges the common layouts directly and otherwise goes through
 * fromServerText(). For input, normalizeValue() passes strings meant for non-text fields to
 * parseUserText() and converts other types itself. The one shared object is the constant set of
 * separators, so the calls need no particular order.
 */
#include "Values.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <charconv>
#include <cmath>

#include "Error.h"

namespace db {
namespace {

// Reads exactly n characters, so the caller must have checked the length. A non-digit gives -1,
// which QDate refuses as a month or day and QTime refuses in any position.
int digits(const char* p, int n) {
    int v = 0;
    for (int i = 0; i < n; ++i) {
        if (p[i] < '0' || p[i] > '9') return -1;
        v = v * 10 + (p[i] - '0');
    }
    return v;
}

// "YYYY-MM-DD"
QDate parseIsoDate(const char* t, int len) {
    // Only the first ten characters are examined, so the same function reads a plain date and the
    // front of a timestamp. The length test must come first because it guards the reads of t[4]
    // and t[7].
    if (len < 10 || t[4] != '-' || t[7] != '-') return {};
    return QDate(digits(t, 4), digits(t + 5, 2), digits(t + 8, 2));
}

// "HH:MM:SS[.ffffff]" -> time; `rest` receives what follows.
QTime parseIsoTime(const char* t, int len, int* consumed = nullptr) {
    // On this early return *consumed is left untouched, so a caller that passes it must set it
    // beforehand.
    if (len < 8 || t[2] != ':' || t[5] != ':') return {};
    int ms = 0, i = 8;
    if (i < len && t[i] == '.') {
        ++i;
        int scale = 100;
        // Fraction digits weigh 100, 10 and 1, then 0: ".5" gives 500 ms and ".123456" gives 123.
        // Digits past the third are cut rather than rounded, so ms cannot reach 1000, but they are
        // still counted in i so that an offset behind them is found.
        while (i < len && t[i] >= '0' && t[i] <= '9') {
            ms += (t[i] - '0') * scale;
            scale /= 10;
            ++i;
        }
    }
    if (consumed) *consumed = i;
    return QTime(digits(t, 2), digits(t + 3, 2), digits(t + 6, 2), ms);
}

// "+HH[:MM]" offset in seconds; 0 when absent.
int parseOffset(const char* t, int len) {
    if (len < 3 || (t[0] != '+' && t[0] != '-')) return 0;
    int s = digits(t + 1, 2) * 3600;
    if (len >= 6 && t[3] == ':') s += digits(t + 4, 2) * 60;
    // The sign applies to hours and minutes together: "-03:30" is -(10800 + 1800) = -12600.
    return t[0] == '-' ? -s : s;
}

QString pad2(int v) { return QString::number(v).rightJustified(2, QLatin1Char('0')); }

}  // namespace

QDateTime wallClock(const QDate& d, const QTime& t) { return QDateTime(d, t, Qt::UTC); }

const NumberFormat& numberFormat() {
    // Built once on first use and constant afterwards. Display and parsing both read it, so a
    // number is typed with the same separators it is shown with.
    static const NumberFormat f;
    return f;
}

// Covers both an empty QVariant and one that has a type but no value, as fromServerText() returns
// for an unreadable date.
bool isNullValue(const QVariant& v) { return !v.isValid() || v.isNull(); }

double toNumber(const QVariant& v) { return isNullValue(v) ? 0.0 : v.toDouble(); }

QVariant fromServerText(FieldType type, const char* text, int length) {
    const char* end = text + length;
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer: {
            int v = 0;
            // A number too large for int makes from_chars fail, and the value then comes back as a
            // double: "3000000000" in an Integer field gives 3000000000.0. Callers can't assume
            // that the variant holds an int.
            if (std::from_chars(text, end, v).ec == std::errc()) return v;
            return QString::fromUtf8(text, length).toDouble();
        }
        case FieldType::LargeInt: {
            qlonglong v = 0;
            if (std::from_chars(text, end, v).ec == std::errc()) return v;
            return QString::fromUtf8(text, length).toDouble();
        }
        case FieldType::Float:
        case FieldType::Decimal: {
            double v = 0;
            // from_chars ignores the locale and expects '.' as the decimal mark. It also
            // understands "NaN" and "Infinity", which therefore come back as the matching special
            // doubles.
            auto r = std::from_chars(text, end, v);
            if (r.ec == std::errc()) return v;
            if (length > 0 && (text[0] == 'N' || text[0] == 'n')) return std::nan("");
            return QString::fromUtf8(text, length).toDouble();
        }
        case FieldType::Currency: {
            // money prints with the server's lc_monetary; keep digits, sign and the last separator.
            std::string clean;
            // Both separators become '.', since which one marks decimals is not known yet: "R$
            // 1.234,56" turns into "1.234.56".
            for (int i = 0; i < length; ++i) {
                char c = text[i];
                if ((c >= '0' && c <= '9') || c == '-') clean += c;
                if (c == '.' || c == ',') clean += '.';
            }
            auto last = clean.rfind('.');
            std::string num;
            // All dots but the last are dropped as thousands separators, so "1.234.56" becomes
            // "1234.56".
            for (size_t i = 0; i < clean.size(); ++i)
                if (clean[i] != '.' || i == last) num += clean[i];
            // Three or more digits after the last dot mean that it separated thousands too: for
            // "1.234" the distance is 5 - 1 = 4, and the result is 1234. With two decimals the
            // distance is 3 and the dot stays.
            if (last != std::string::npos && clean.size() - last > 3) num.erase(num.find('.'), 1);
            double v = 0;
            std::from_chars(num.data(), num.data() + num.size(), v);
            return v;
        }
        case FieldType::Date: {
            QDate d = parseIsoDate(text, length);
            // Text that is not a calendar date, such as "infinity", becomes a null that still
            // carries the QDate type, so isNullValue() reports it as NULL.
            return d.isValid() ? QVariant(d) : QVariant(QMetaType::fromType<QDate>());
        }
        case FieldType::DateTime: {
            QDate d = parseIsoDate(text, length);
            if (!d.isValid()) return QVariant(QMetaType::fromType<QDateTime>());
            QTime t(0, 0);
            // Must start at 0, because parseIsoTime() does not write it when the time is too short
            // or malformed.
            int used = 0;
            if (length > 11) t = parseIsoTime(text + 11, length - 11, &used);
            // Index 10 is the separator and the time starts at 11. In "2024-05-31 17:05:09+00" the
            // time takes 8 characters, so the offset is looked for at 19.
            int offsetAt = 11 + used;
            if (length > offsetAt && (text[offsetAt] == '+' || text[offsetAt] == '-')) {
                QDateTime utc(d, t, Qt::OffsetFromUTC, parseOffset(text + offsetAt, length - offsetAt));
                // A value with an offset is an instant, so it is moved to the workstation's zone
                // first and only then stored as wall-clock time: 17:05:09+00 reads 14:05:09 where
                // local time is three hours behind UTC. Without an offset the digits are kept as
                // they are.
                const QDateTime local = utc.toLocalTime();
                return wallClock(local.date(), local.time());
            }
            return wallClock(d, t);
        }
        case FieldType::Time:
            // Whatever follows the time, such as an offset, is ignored.
            return parseIsoTime(text, length);
        case FieldType::Boolean:
            return length > 0 && (text[0] == 't' || text[0] == '1');
        case FieldType::Blob:
            // Hex form: "\x4869" gives the two bytes 48 and 69. Text without the prefix is taken
            // byte for byte.
            if (length >= 2 && text[0] == '\\' && text[1] == 'x')
                return QByteArray::fromHex(QByteArray(text + 2, length - 2));
            return QByteArray(text, length);
        default:
            return QString::fromUtf8(text, length);
    }
}

bool toParamText(const QVariant& v, std::string& out) {
    // Wherever this function returns false, `out` keeps its former content, so the caller must
    // test the result before using it.
    if (isNullValue(v)) return false;
    switch (v.metaType().id()) {
        case QMetaType::QString: {
            const QString s = v.toString();
            if (s.isEmpty()) return false;
            out = s.toStdString();
            return true;
        }
        case QMetaType::Bool:
            out = v.toBool() ? "1" : "0";
            return true;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::LongLong:
        case QMetaType::Long:
            out = std::to_string(v.toLongLong());
            return true;
        // Unsigned 64-bit values need their own branch: above 2^63 - 1 they would not fit the long
        // long used for the other integers.
        case QMetaType::ULongLong:
        case QMetaType::ULong:
            out = std::to_string(v.toULongLong());
            return true;
        case QMetaType::Double:
        case QMetaType::Float: {
            double d = v.toDouble();
            // NaN and the infinities are spelled out here because to_chars would write "nan" and
            // "inf".
            if (std::isnan(d)) {
                out = "NaN";
                return true;
            }
            if (std::isinf(d)) {
                out = d > 0 ? "Infinity" : "-Infinity";
                return true;
            }
            char buf[64];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, so 0.1 goes as "0.1". That takes at most 24 characters, well within the
            // buffer. A float is widened first and shows its binary value: 0.1f goes as
            // 0.10000000149011612.
            auto r = std::to_chars(buf, buf + sizeof buf, d);
            out.assign(buf, r.ptr);
            return true;
        }
        case QMetaType::QDate: {
            QDate d = v.toDate();
            if (!d.isValid()) return false;
            out = d.toString(Qt::ISODate).toStdString();
            return true;
        }
        case QMetaType::QDateTime: {
            QDateTime dt = v.toDateTime();
            if (!dt.isValid()) return false;
            // Wall-clock time as the value holds it: the columns are timestamps without zone.
            out = dt.date().toString(Qt::ISODate).toStdString() + ' ' +
                  dt.time().toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
            return true;
        }
        case QMetaType::QTime: {
            QTime t = v.toTime();
            if (!t.isValid()) return false;
            out = t.toString(QStringLiteral("HH:mm:ss.zzz")).toStdString();
            return true;
        }
        case QMetaType::QByteArray: {
            const QByteArray b = v.toByteArray();
            // An empty array is sent as "\x", an empty value, whereas an empty string is sent as
            // NULL.
            out = "\\x" + b.toHex().toStdString();
            return true;
        }
        default: {
            // Types without a branch of their own go by their string form; one that Qt can't turn
            // into a string yields empty text and so counts as NULL.
            const QString s = v.toString();
            if (s.isEmpty()) return false;
            out = s.toStdString();
            return true;
        }
    }
}

QString formatNumber(double v, const QString& pattern) {
    const NumberFormat& nf = numberFormat();
    // NaN and infinity leave before the pattern is applied, because the digit handling below works
    // on plain decimal text.
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // Only the first section of "pos;neg;zero" patterns is used; literals are not supported.
    QString p = pattern.section(QLatin1Char(';'), 0, 0);
    bool thousands = false;
    int minInt = 0, minDec = 0, maxDec = 0;
    bool general = p.isEmpty();
    if (!general) {
        int dot = static_cast<int>(p.indexOf(QLatin1Char('.')));
        QString intPart = dot < 0 ? p : p.left(dot);
        QString decPart = dot < 0 ? QString() : p.mid(dot + 1);
        // Only the presence of ',' counts, not its place. Each '0' is a digit that must be shown
        // and each '#' after the dot one that may be: ",0.00" gives minInt 1, minDec 2, maxDec 2,
        // and "0.00##" gives minDec 2, maxDec 4.
        thousands = intPart.contains(QLatin1Char(','));
        minInt = static_cast<int>(intPart.count(QLatin1Char('0')));
        minDec = static_cast<int>(decPart.count(QLatin1Char('0')));
        maxDec = minDec + static_cast<int>(decPart.count(QLatin1Char('#')));
    }
    char buf[128];
    std::to_chars_result r;
    if (general) {
        // Fixed notation comes first so that ordinary values show no exponent. A value such as
        // 1e300 needs more than 128 characters, fails here and is written again in the shorter
        // form, "1e+300".
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        if (r.ec != std::errc()) r = std::to_chars(buf, buf + sizeof buf, v);
    } else {
        // Half away from zero, as the original rounds; the nudge absorbs binary noise (2.675).
        double scale = std::pow(10.0, maxDec);
        double scaled = v * scale;
        // For 1.005 with two decimals, scaled is 100.49999999999999; the nudge lifts it just over
        // 100.5, so it rounds to 101 and prints as 1,01 instead of 1,00. Larger magnitudes skip
        // this step and are rounded by to_chars alone.
        if (std::fabs(scaled) < 1e15) v = std::round(scaled * (1 + 4 * std::numeric_limits<double>::epsilon())) / scale;
        r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, maxDec);
    }
    std::string s(buf, r.ptr);
    // The sign is taken off so that padding and grouping see only digits; it is put back at the
    // end.
    bool negative = !s.empty() && s[0] == '-';
    if (negative) s.erase(0, 1);
    std::string ip = s, dp;
    if (auto d = s.find('.'); d != std::string::npos) {
        ip = s.substr(0, d);
        dp = s.substr(d + 1);
    }
    // Drops the optional zeros: 1.5 under "0.00##" arrives as "1.5000" and is trimmed to "1.50",
    // where minDec stops the loop.
    if (!general)
        while (static_cast<int>(dp.size()) > minDec && !dp.empty() && dp.back() == '0') dp.pop_back();
    // A pattern without '0' before the dot shows no leading zero: 0.5 under "#.00" prints ",50".
    if (ip == "0" && minInt == 0 && !general) ip.clear();
    while (static_cast<int>(ip.size()) < minInt) ip.insert(0, 1, '0');
    QString out;
    out.reserve(static_cast<int>(ip.size() + dp.size() + 8));
    for (size_t i = 0; i < ip.size(); ++i) {
        // A separator goes in wherever the digits still to come are a multiple of three: "1234567"
        // gets one before index 1 (six left) and index 4 (three left). The i > 0 test keeps "123"
        // from starting with one.
        if (thousands && i > 0 && (ip.size() - i) % 3 == 0) out += nf.thousands;
        out += QLatin1Char(ip[i]);
    }
    if (!dp.empty()) {
        out += nf.decimal;
        out += QLatin1String(dp.data(), static_cast<qsizetype>(dp.size()));
    }
    // Zero under "#" has lost both its parts by now, and an empty result would look like NULL.
    if (out.isEmpty()) out = QStringLiteral("0");
    // A negative number that rounds to nothing loses its sign: -0.001 under ",0.00" prints "0,00",
    // not "-0,00".
    bool allZero = true;
    for (QChar c : out)
        if (c.isDigit() && c != QLatin1Char('0')) allZero = false;
    if (negative && !allZero) out.prepend(QLatin1Char('-'));
    return out;
}

QString formatDateTime(const QDate& d, const QTime& t, const QString& pattern) {
    QString out;
    // Codes match in either case, while characters that are not codes are copied from the original
    // pattern and keep theirs.
    const QString p = pattern.toLower();
    for (int i = 0; i < p.size();) {
        auto run = [&](QChar c) {
            int n = 0;
            while (i + n < p.size() && p[i + n] == c) ++n;
            return n;
        };
        QChar c = p[i];
        // The pattern is consumed one run of equal characters at a time, and the run's length
        // selects the form: "d" prints 5 and "dd" prints 05. Minutes are 'n' because 'm' always
        // means the month, even next to hours.
        int n = run(c);
        if (c == QLatin1Char('d') && n <= 2) {
            out += n == 2 ? pad2(d.day()) : QString::number(d.day());
        } else if (c == QLatin1Char('m') && n <= 2) {
            out += n == 2 ? pad2(d.month()) : QString::number(d.month());
        } else if (c == QLatin1Char('y')) {
            // One or two letters give the last two digits of the year (2024 gives 24), three or
            // more the year padded to four.
            out += n <= 2 ? pad2(d.year() % 100) : QString::number(d.year()).rightJustified(4, QLatin1Char('0'));
        } else if (c == QLatin1Char('h')) {
            out += n == 2 ? pad2(t.hour()) : QString::number(t.hour());
        } else if (c == QLatin1Char('n')) {
            out += n == 2 ? pad2(t.minute()) : QString::number(t.minute());
        } else if (c == QLatin1Char('s')) {
            out += n == 2 ? pad2(t.second()) : QString::number(t.second());
        } else if (c == QLatin1Char('z')) {
            out += QString::number(t.msec()).rightJustified(3, QLatin1Char('0'));
        } else {
            // Separators land here, and so do runs of three or more 'd' or 'm', which are copied
            // as they stand rather than turned into names.
            out += QString(n, pattern[i]);
        }
        i += n;
    }
    return out;
}

QString defaultDisplayFormat(FieldType type) {
    // The shortcuts in displayFromServerText() write the Date and DateTime layouts by hand. Change
    // these patterns and those arrays together, or the same value will look different depending on
    // its path.
    switch (type) {
        case FieldType::Date:
            return QStringLiteral("dd/mm/yyyy");
        case FieldType::DateTime:
            return QStringLiteral("dd/mm/yyyy hh:nn:ss");
        case FieldType::Time:
            return QStringLiteral("hh:nn:ss");
        case FieldType::Currency:
            return QStringLiteral(",0.00");
        default:
            return {};
    }
}

QString formatValue(const QVariant& v, FieldType type, const QString& format) {
    if (isNullValue(v)) return {};
    // The conditional yields a temporary QString, and binding it to this const reference keeps it
    // alive until the function returns.
    const QString& f = format.isEmpty() ? defaultDisplayFormat(type) : format;
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
            // Without a pattern the integer is printed directly and keeps all its digits. Under a
            // pattern it passes through double, which is exact only up to 2^53.
            if (f.isEmpty()) return QString::number(v.toLongLong());
            return formatNumber(v.toDouble(), f);
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency:
            return formatNumber(v.toDouble(), f);
        case FieldType::Date:
            return formatDateTime(v.toDate(), QTime(0, 0), f);
        case FieldType::DateTime: {
            QDateTime dt = v.toDateTime();
            return formatDateTime(dt.date(), dt.time(), f);
        }
        case FieldType::Time:
            // A time has no date, so day, month and year codes in its pattern print zeros.
            return formatDateTime(QDate(), v.toTime(), f);
        case FieldType::Boolean:
            return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case FieldType::Blob:
            return QStringLiteral("(BLOB)");
        default:
            return v.toString();
    }
}

QString displayFromServerText(FieldType type, const char* text, int length, const QString& format) {
    switch (type) {
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Other:
            return QString::fromUtf8(text, length);
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
            // The server's integer text is already what formatValue() would print without a
            // pattern, so no number is built.
            if (format.isEmpty()) return QString::fromLatin1(text, length);
            break;
        case FieldType::Date:
            // Other shapes, such as "infinity" or a year of five digits, fail this test and take
            // the general path below. The length is tested before text[4] is read.
            if (format.isEmpty() && length == 10 && text[4] == '-') {
                // YYYY-MM-DD -> DD/MM/YYYY without building a QDate.
                const char b[10] = {text[8], text[9], '/', text[5], text[6], '/', text[0], text[1], text[2], text[3]};
                return QString::fromLatin1(b, 10);
            }
            break;
        case FieldType::DateTime:
            // Nineteen characters leave no room for a fraction or an offset, so no zone conversion
            // is due and the characters can simply be moved: "2024-05-31 14:05:09" becomes
            // "31/05/2024 14:05:09".
            if (format.isEmpty() && length == 19 && text[4] == '-') {
                const char b[19] = {text[8],  text[9],  '/',     text[5],  text[6],  '/',      text[0],
                                    text[1],  text[2],  text[3], ' ',      text[11], text[12], ':',
                                    text[14], text[15], ':',     text[17], text[18]};
                return QString::fromLatin1(b, 19);
            }
            break;
        default:
            break;
    }
    return formatValue(fromServerText(type, text, length), type, format);
}

QVariant parseUserText(FieldType type, const QString& input, const QString& fieldName) {
    const QString text = input.trimmed();
    // Blanks alone count as empty and give NULL for all types, text included.
    if (text.isEmpty()) return {};
    auto invalid = [&]() {
        return Error(state::kDataException, ("Valor inválido para o campo " + fieldName).toStdString());
    };
    switch (type) {
        case FieldType::SmallInt:
        case FieldType::Integer:
        case FieldType::LargeInt:
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency: {
            QString t = text;
            const NumberFormat& nf = numberFormat();
            if (t.contains(nf.decimal)) {
                t.remove(nf.thousands);
                t.replace(nf.decimal, QLatin1Char('.'));
            } else if (t.count(nf.thousands) > 1 ||
                       (t.contains(nf.thousands) && t.size() - t.lastIndexOf(nf.thousands) == 4 &&
                        type != FieldType::Float && type != FieldType::Decimal)) {
                t.remove(nf.thousands);  // "1.234" typed into an integer field
            }
            bool ok = false;
            if (type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::LargeInt) {
                // Integer parsing goes first because a double would lose digits above 2^53. The
                // double attempt below accepts whole numbers written otherwise, such as "12,0" or
                // "1e3", and refuses "12,5".
                qlonglong v = t.toLongLong(&ok);
                if (ok) return type == FieldType::LargeInt ? QVariant(v) : QVariant(static_cast<int>(v));
                double d = t.toDouble(&ok);
                if (ok && d == std::floor(d))
                    return type == FieldType::LargeInt ? QVariant(static_cast<qlonglong>(d))
                                                       : QVariant(static_cast<int>(d));
                throw invalid();
            }
            double d = t.toDouble(&ok);
            if (!ok) throw invalid();
            return d;
        }
        case FieldType::Date:
        case FieldType::DateTime: {
            // Splits at the first space: "31/05/2024 14:05" gives the date and "14:05". For a Date
            // field the function returns before the second part is looked at.
            QString datePart = text.section(QLatin1Char(' '), 0, 0);
            QString timePart = text.section(QLatin1Char(' '), 1).trimmed();
            // Day-first layouts are tried before ISO, so "1/5/2024" is 1 May.
            QDate d = QDate::fromString(datePart, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid()) d = QDate::fromString(datePart, QStringLiteral("d/M/yyyy"));
            if (!d.isValid()) d = QDate::fromString(datePart, Qt::ISODate);
            if (!d.isValid()) throw invalid();
            if (type == FieldType::Date) return d;
            // A date typed without a time means midnight.
            QTime t(0, 0);
            if (!timePart.isEmpty()) {
                t = QTime::fromString(timePart, QStringLiteral("HH:mm:ss"));
                if (!t.isValid()) t = QTime::fromString(timePart, QStringLiteral("HH:mm"));
                if (!t.isValid()) throw invalid();
            }
            return wallClock(d, t);
        }
        case FieldType::Time: {
            QTime t = QTime::fromString(text, QStringLiteral("HH:mm:ss"));
            if (!t.isValid()) t = QTime::fromString(text, QStringLiteral("HH:mm"));
            if (!t.isValid()) throw invalid();
            return t;
        }
        case FieldType::Boolean: {
            const QString l = text.toLower();
            if (l == QLatin1String("1") || l == QLatin1String("true") || l == QLatin1String("t") ||
                l == QLatin1String("s") || l == QLatin1String("sim"))
                return true;
            if (l == QLatin1String("0") || l == QLatin1String("false") || l == QLatin1String("f") ||
                l == QLatin1String("n") || l == QLatin1String("nao") || l == QLatin1String("não"))
                return false;
            throw invalid();
        }
        case FieldType::Blob:
            // Blobs and text return the untrimmed input, so blanks around the content are kept.
            return input.toUtf8();
        default:
            return input;
    }
}

QVariant normalizeValue(FieldType type, const QVariant& v, const QString& fieldName) {
    if (isNullValue(v)) return {};
    const int id = v.metaType().id();
    // From here on a string can only belong to a text-like field, so the cases below deal with
    // values that already have another type.
    if (id == QMetaType::QString && type != FieldType::Text && type != FieldType::Memo && type != FieldType::Other)
        return parseUserText(type, v.toString(), fieldName);
    auto invalid = [&]() {
        return Error(state::kDataException, ("Valor inválido para o campo " + fieldName).toStdString());
    };
    switch (type) {
        case FieldType::Text:
        case FieldType::Memo:
        case FieldType::Other: {
            QString s = v.toString();
            if (s.isEmpty()) return {};
            return s;
        }
        case FieldType::SmallInt:
        case FieldType::Integer: {
            bool ok = false;
            double d = v.toDouble(&ok);
            if (!ok) throw invalid();
            // Numbers set by code are rounded half away from zero, so 2.5 is stored as 3, whereas
            // the typed text "2,5" is refused by parseUserText().
            return static_cast<int>(std::llround(d));
        }
        case FieldType::LargeInt: {
            bool ok = false;
            // Only floating-point values are rounded through double. A 64-bit integer sent that
            // way would change above 2^53: 9007199254740993 would become 9007199254740992.
            if (id == QMetaType::Double || id == QMetaType::Float)
                return static_cast<qlonglong>(std::llround(v.toDouble()));
            qlonglong l = v.toLongLong(&ok);
            if (!ok) throw invalid();
            return l;
        }
        case FieldType::Float:
        case FieldType::Decimal:
        case FieldType::Currency: {
            bool ok = false;
            double d = v.toDouble(&ok);
            if (!ok) throw invalid();
            return d;
        }
        case FieldType::Date:
            // A date-time written into a date field loses its time, and one written into a time
            // field loses its date.
            if (id == QMetaType::QDateTime) return v.toDateTime().date();
            if (id != QMetaType::QDate) throw invalid();
            return v;
        case FieldType::DateTime:
            if (id == QMetaType::QDate) return wallClock(v.toDate(), QTime(0, 0));
            if (id != QMetaType::QDateTime) throw invalid();
            // Date and time are copied as displayed and only the zone is replaced: 14:05 local
            // stays 14:05 and is not converted to UTC.
            return wallClock(v.toDateTime().date(), v.toDateTime().time());
        case FieldType::Time:
            if (id == QMetaType::QDateTime) return v.toDateTime().time();
            if (id != QMetaType::QTime) throw invalid();
            return v;
        case FieldType::Boolean:
            return v.toBool();
        case FieldType::Blob:
            return v.toByteArray();
        case FieldType::Nested:
            return v;
    }
    return v;
}

bool sameValue(const QVariant& a, const QVariant& b) {
    const bool an = isNullValue(a), bn = isNullValue(b);
    // NULL equals only NULL, so it differs from 0 and from an empty string.
    if (an || bn) return an == bn;
    const int ta = a.metaType().id(), tb = b.metaType().id();
    auto numeric = [](int t) {
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt ||
               t == QMetaType::ULongLong || t == QMetaType::Float || t == QMetaType::Bool;
    };
    // Numeric types are compared across types, so an int 5 equals a double 5.0 and true equals 1.
    // Comparing by type first would report a change where the number is the same.
    if (numeric(ta) && numeric(tb)) return a.toDouble() == b.toDouble();
    if (ta == tb) return a == b;
    // Mixed types fall back to their text: a QDate equals the string "2024-05-31" when that is its
    // ISO form.
    return a.toString() == b.toString();
}

}  // namespace db
