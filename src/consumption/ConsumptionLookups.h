#pragma once
// The storeroom and cost-object lookups of the consumption detail and the keyed reads that
// check a typed code.

#include <QVariant>

namespace db {
class Connection;
}

namespace consumption {

// The company of an active storeroom; null when there is no such storeroom.
QVariant storeroomCompany(db::Connection& conn, double code);
// The active flag of a cost object; null when there is no such cost object.
QVariant costObjectActive(db::Connection& conn, double code);

// The storerooms of the company of the line; the chosen code, or an invalid QVariant.
QVariant lookUpStoreroom(double line);
// The user's active cost objects; with an account that has more than one linked object,
// only those. The chosen code, or an invalid QVariant.
QVariant lookUpCostObject(db::Connection& conn, const QVariant& account, double company);

}  // namespace consumption
