/*
 * Scans SQL text from left to right to replace named parameters with numbered ones, and to tell
 * whether a text holds any statement at all. Both entry points let Scanner jump over comments, and
 * compileParams also jumps over literals, quoted identifiers and dollar-quoted bodies, so a colon
 * inside them is never seen as a parameter. The scanner holds only a view, so the caller's text
 * must outlive the call. CompiledSql owns its strings and can be kept.
 */
#include "ParamSql.h"

namespace db {
namespace {

// Bytes from 0x80 up count as letters, which keeps UTF-8 names whole without decoding them. The
// argument must be unsigned, since a signed char could never reach that range.
bool isIdentStart(unsigned char c) { return c == '_' || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }
bool isIdentChar(unsigned char c) { return isIdentStart(c) || (c >= '0' && c <= '9') || c == '$'; }
// Digits are accepted in first place too, so ":1" is a parameter named "1".
bool isParamChar(unsigned char c) { return isIdentChar(c) || c == '#'; }

// Scanner over the statement. Each skip* starts at the opening character and returns
// the index just after the construct (or the end of the text when it is unterminated).
struct Scanner {
    std::string_view s;

    size_t skipQuoted(size_t i, char q, bool backslashEscapes) const {
        ++i;
        while (i < s.size()) {
            char c = s[i];
            if (backslashEscapes && c == '\\') {
                // Steps over the escaped character, so \' does not close the literal. This may
                // pass the end of the text; the loop then stops and the size is returned.
                i += 2;
                continue;
            }
            if (c == q) {
                // A doubled quote is a quote inside the literal: 'it''s' is one construct.
                if (i + 1 < s.size() && s[i + 1] == q) {
                    i += 2;
                    continue;
                }
                return i + 1;
            }
            ++i;
        }
        return s.size();
    }

    size_t skipLineComment(size_t i) const {
        size_t nl = s.find('\n', i);
        return nl == std::string_view::npos ? s.size() : nl + 1;
    }

    size_t skipBlockComment(size_t i) const {
        int depth = 0;
        while (i < s.size()) {
            if (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*') {
                ++depth;
                i += 2;
            } else if (s[i] == '*' && i + 1 < s.size() && s[i + 1] == '/') {
                i += 2;
                if (--depth == 0) return i;
            } else {
                ++i;
            }
        }
        return s.size();
    }

    // At a '$': the length of a dollar-quote tag ("$$" or "$tag$") starting here, or 0.
    size_t dollarTag(size_t i) const {
        size_t j = i + 1;
        if (j < s.size() && s[j] == '$') return 2;
        // A tag cannot start with a digit, so an existing "$1" is no quote and gives 0.
        if (j >= s.size() || !isIdentStart(static_cast<unsigned char>(s[j]))) return 0;
        while (j < s.size() && isIdentChar(static_cast<unsigned char>(s[j])) && s[j] != '$') ++j;
        // The length includes both dollar signs: "$fn$" gives 4.
        if (j < s.size() && s[j] == '$') return j - i + 1;
        return 0;
    }

    // Only the same tag closes the body, so "$$" inside "$fn$ ... $fn$" is ordinary text.
    size_t skipDollarQuoted(size_t i, size_t tagLen) const {
        std::string_view tag = s.substr(i, tagLen);
        size_t end = s.find(tag, i + tagLen);
        return end == std::string_view::npos ? s.size() : end + tagLen;
    }

    bool prevIsIdent(size_t i) const {
        if (i == 0) return false;
        unsigned char p = static_cast<unsigned char>(s[i - 1]);
        return isIdentChar(p) || p == ']' || p == '"';
    }

    // E'...' (backslash escapes) when an E/e stands alone right before the quote.
    bool isEscapeString(size_t i) const {
        if (i == 0 || (s[i - 1] != 'E' && s[i - 1] != 'e')) return false;
        // In LIKE'a\' the E belongs to a word, so the backslash is plain and the next quote closes
        // the literal.
        return i < 2 || !isIdentChar(static_cast<unsigned char>(s[i - 2]));
    }
};

}  // namespace

// Accented letters keep their case, so names that differ only in the case of such a letter stay
// distinct.
std::string upperAscii(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

int CompiledSql::indexOf(std::string_view name) const {
    std::string u = upperAscii(name);
    for (size_t k = 0; k < names.size(); ++k)
        if (names[k] == u) return static_cast<int>(k);
    return -1;
}

// Copies the text in stretches, breaking only at parameters: "A=:id AND B=:ID" becomes "A=$1 AND
// B=$1" with the single name "ID".
CompiledSql compileParams(std::string_view sql) {
    Scanner sc{sql};
    CompiledSql out;
    out.text.reserve(sql.size() + 8);
    size_t i = 0;
    size_t copied = 0;  // text before this index is already in out.text
    auto flush = [&](size_t upto) {
        out.text.append(sql.substr(copied, upto - copied));
        copied = upto;
    };
    while (i < sql.size()) {
        char c = sql[i];
        if (c == '\'') {
            i = sc.skipQuoted(i, '\'', sc.isEscapeString(i));
        } else if (c == '"') {
            i = sc.skipQuoted(i, '"', false);
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            i = sc.skipLineComment(i);
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            i = sc.skipBlockComment(i);
        } else if (c == '$') {
            // A dollar sign right after a name character is part of that name, as in tab$x$, and
            // opens no quote.
            size_t tag = sc.prevIsIdent(i) ? 0 : sc.dollarTag(i);
            i = tag ? sc.skipDollarQuoted(i, tag) : i + 1;
        } else if (c == ':') {
            // Both characters are consumed together; otherwise the second colon of "::text" would
            // start a parameter named TEXT.
            if (i + 1 < sql.size() && (sql[i + 1] == ':' || sql[i + 1] == '=')) {
                i += 2;
                continue;
            }
            if (sc.prevIsIdent(i) || i + 1 >= sql.size() || !isParamChar(static_cast<unsigned char>(sql[i + 1]))) {
                ++i;
                continue;
            }
            size_t j = i + 1;
            while (j < sql.size() && isParamChar(static_cast<unsigned char>(sql[j]))) ++j;
            std::string name = upperAscii(sql.substr(i + 1, j - i - 1));
            int n = out.indexOf(name);
            if (n < 0) {
                out.names.push_back(name);
                n = static_cast<int>(out.names.size()) - 1;
            }
            // Text up to the colon goes out before the number is written. Moving copied to j
            // afterwards drops the original name from the output.
            flush(i);
            out.text += '$';
            out.text += std::to_string(n + 1);
            copied = j;
            i = j;
        } else {
            ++i;
        }
    }
    // Copies the tail after the last parameter, or the whole text when there was none.
    flush(sql.size());
    return out;
}

bool isBlankSql(std::string_view sql) {
    Scanner sc{sql};
    size_t i = 0;
    while (i < sql.size()) {
        char c = sql[i];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ';') {
            ++i;
        } else if (c == '-' && i + 1 < sql.size() && sql[i + 1] == '-') {
            i = sc.skipLineComment(i);
        } else if (c == '/' && i + 1 < sql.size() && sql[i + 1] == '*') {
            i = sc.skipBlockComment(i);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace db
