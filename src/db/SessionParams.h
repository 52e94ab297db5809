#pragma once
// The shared connection's parameter list ("NAME=value" lines as the host hands
// them over) and the libpq keywords of a second session under the same login.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace db {

class SessionParams {
public:
    SessionParams() = default;
    // Lines separated by CR LF or LF; names compare without regard to case.
    static SessionParams fromText(std::string_view text);
    void set(const std::string& name, const std::string& value);
    // Empty when absent.
    std::string value(std::string_view name) const;
    bool contains(std::string_view name) const;
    bool isEmpty() const { return items_.empty(); }
    // "NAME=value" lines in the order they came, joined with CR LF by text().
    std::vector<std::string> lines() const;
    std::string text() const;
    // Forgets everything, overwriting the values first (the list carries a password).
    void clear();

    // libpq keywords for a new session: "SERVER NAME" is a connection URI, a
    // key=value string without credentials or a plain database name; "USER NAME"
    // and "PASSWORD" log in.
    // Throws std::runtime_error when SERVER NAME cannot be read (the message
    // does not repeat it: it could hold a password someone put there).
    std::vector<std::pair<std::string, std::string>> keywords(std::string_view applicationName) const;

    // DEFAULT COMPANY as a number; 1 when missing or not a number.
    double defaultCompany() const;
    // LANGUAGE as an integer; 1 when missing or not a number.
    int language() const;

private:
    std::vector<std::pair<std::string, std::string>> items_;
};

}  // namespace db
