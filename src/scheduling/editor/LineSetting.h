#pragma once
// A setting of a production line as the order's rules read it: a column of
// tavix_pcp.linha_producao, or "sif", the inspection number of the line's company (its plant).

#include <QString>
#include <QVariant>

namespace db {
class Connection;
}

namespace editor {

// Null for a name that is not a plain column name, and for a line that does not exist.
QVariant lineSetting(db::Connection& connection, const QVariant& lineId, const QString& name);

}  // namespace editor
