#pragma once
// Named parameter values for a statement. Names are case-insensitive (":id" and ":ID"
// are the same parameter); setting a name twice replaces the value.

#include <QString>
#include <QVariant>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace db {

class Params {
public:
    Params() = default;
    Params(std::initializer_list<std::pair<QString, QVariant>> values) {
        for (const auto& [n, v] : values) set(n, v);
    }

    Params& set(const QString& name, const QVariant& value);
    // The value of a parameter; an invalid QVariant (NULL) when it was never set.
    QVariant value(const QString& name) const;
    bool contains(const QString& name) const { return find(name.toStdString()) >= 0; }
    void clear() { items_.clear(); }
    bool isEmpty() const { return items_.empty(); }

    // Upper-cased name and value, in the order they were first set.
    const std::vector<std::pair<std::string, QVariant>>& items() const { return items_; }
    // Lookup by an already upper-cased name (the compiled statement's names).
    int find(const std::string& upperName) const;
    const QVariant& at(int i) const { return items_[static_cast<size_t>(i)].second; }

private:
    std::vector<std::pair<std::string, QVariant>> items_;
};

}  // namespace db
