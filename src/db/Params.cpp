/*
 * Keeps parameter values in a list searched linearly by upper-cased name; set, value and contains
 * all go through find, so they agree on what counts as the same name.
 */
#include "Params.h"

#include "ParamSql.h"

namespace db {

int Params::find(const std::string& name) const {
    const std::string u = upperAscii(name);
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i].first == u) return static_cast<int>(i);
    return -1;
}

Params& Params::set(const QString& name, const QVariant& value) {
    std::string u = upperAscii(name.toStdString());
    // One leading colon is dropped, so ":id" and "ID" set the same entry.
    if (u.starts_with(':')) u.erase(0, 1);
    int i = find(u);
    if (i >= 0)
        items_[static_cast<size_t>(i)].second = value;
    else
        items_.emplace_back(std::move(u), value);
    return *this;
}

QVariant Params::value(const QString& name) const {
    int i = find(name.toStdString());
    return i < 0 ? QVariant() : items_[static_cast<size_t>(i)].second;
}

}  // namespace db
