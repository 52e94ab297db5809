/*
 * Parses "NAME=value" lines into an ordered list and derives from it the connection keywords, the
 * language and the default company. Every lookup runs through the same case-blind comparison, and
 * set replaces an existing entry, so a name occurs once. The derived values are computed afresh on
 * each call, so they follow later changes to the list.
 */
#include "SessionParams.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <memory>
#include <stdexcept>

namespace db {
namespace {

// The casts matter: std::toupper is undefined for negative char values, which accented bytes can
// be.
bool equalNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

}  // namespace

SessionParams SessionParams::fromText(std::string_view text) {
    SessionParams p;
    size_t start = 0;
    // The last line needs no line break: end becomes the text size, and start then moves one past
    // it, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // Splits at the first '=' only, so "SERVER NAME=host=a dbname=b" keeps "host=a dbname=b"
        // as its value. Lines without '=' are ignored, and a repeated name takes the last value
        // but keeps its first position.
        if (auto eq = line.find('='); eq != std::string_view::npos)
            p.set(std::string(line.substr(0, eq)), std::string(line.substr(eq + 1)));
        start = end + 1;
    }
    return p;
}

void SessionParams::set(const std::string& name, const std::string& value) {
    for (auto& [n, v] : items_)
        if (equalNoCase(n, name)) {
            v = value;
            return;
        }
    items_.emplace_back(name, value);
}

// An entry with an empty value looks the same as a missing one here; contains tells them apart.
std::string SessionParams::value(std::string_view name) const {
    for (const auto& [n, v] : items_)
        if (equalNoCase(n, name)) return v;
    return {};
}

// With an empty SERVER NAME no server keyword is produced, and empty logins are left out as well.
// The application name is appended in every case.
std::vector<std::pair<std::string, std::string>> SessionParams::keywords(std::string_view applicationName) const {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string server = trim(value("SERVER NAME"));
    if (!server.empty()) {
        char* err = nullptr;
        // A bare name such as "erp" bypasses PQconninfoParse, which would reject it for having no
        // '='.
        const bool plainName = server.find('=') == std::string::npos && server.find("://") == std::string::npos;
        PQconninfoOption* opts = plainName ? nullptr : PQconninfoParse(server.c_str(), &err);
        if (plainName) {
            out.emplace_back("dbname", server);
        } else if (!opts) {
            // libpq allocated the message, so it is released before the throw; the guard below
            // does not exist yet.
            if (err) PQfreemem(err);
            throw std::runtime_error("SERVER NAME da conexão não é uma conexão válida");
        }
        // Frees the option array on every way out, including an exception while the list grows.
        std::unique_ptr<PQconninfoOption, decltype(&PQconninfoFree)> guard(opts, &PQconninfoFree);
        for (auto* o = opts; o && o->keyword; ++o) {
            // libpq returns all the options it knows; those the string did not set have a null
            // value.
            if (!o->val) continue;
            const std::string_view k = o->keyword;
            // The login is the shared connection's, never one smuggled into the server name.
            if (k == "user" || k == "password" || k == "passfile") continue;
            out.emplace_back(o->keyword, o->val);
        }
    }
    if (auto u = value("USER NAME"); !u.empty()) out.emplace_back("user", u);
    if (auto pw = value("PASSWORD"); !pw.empty()) out.emplace_back("password", pw);
    out.emplace_back("application_name", std::string(applicationName));
    return out;
}

bool SessionParams::contains(std::string_view name) const {
    for (const auto& [n, v] : items_)
        if (equalNoCase(n, name)) return true;
    return false;
}

std::vector<std::string> SessionParams::lines() const {
    std::vector<std::string> out;
    out.reserve(items_.size());
    for (const auto& [n, v] : items_) out.push_back(n + "=" + v);
    return out;
}

std::string SessionParams::text() const {
    std::string out;
    for (const auto& l : lines()) {
        if (!out.empty()) out += "\r\n";
        out += l;
    }
    return out;
}

void SessionParams::clear() {
    for (auto& [n, v] : items_) std::fill(v.begin(), v.end(), '\0');
    items_.clear();
}

// The whole value must be digits with an optional minus sign: "2" gives 2, while "2x" and " 2"
// give 1, because from_chars skips no blanks and must reach the end.
int SessionParams::language() const {
    const std::string v = value("LANGUAGE");
    int n = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), n);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) return 1;
    return n;
}

// Surrounding blanks are trimmed here, unlike in language. The decimal separator is a point
// whatever the locale, so "1,5" stops at the comma and gives 1.
double SessionParams::defaultCompany() const {
    const std::string v = trim(value("DEFAULT COMPANY"));
    double d = 0;
    auto r = std::from_chars(v.data(), v.data() + v.size(), d);
    if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size()) return 1;
    return d;
}

}  // namespace db
