/*
 * Reads three session flags from the database in one query and turns them into Rights; only the
 * value 1 sets a restriction.
 */
#include "Rights.h"

#include "db/Connection.h"

namespace fw {

Rights readRights(db::Connection& connection) {
    const db::Result r = connection.query(
        "SELECT coalesce(pkg_tavix.get_no_insert(), 0) no_insert, coalesce(pkg_tavix.get_no_update(), 0) no_update, "
        "coalesce(pkg_tavix.get_no_delete(), 0) no_delete");
    Rights rights;
    // Without a row the defaults stand, which restrict nothing.
    if (r.rowCount() > 0) {
        rights.NO_Insert = r.value(0, 0).toInt() == 1;
        rights.NO_Update = r.value(0, 1).toInt() == 1;
        rights.NO_Delete = r.value(0, 2).toInt() == 1;
    }
    return rights;
}

}  // namespace fw
