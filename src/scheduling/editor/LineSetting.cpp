/*
 * Reads one named column of a production line, or its company's sif, with a single query whose
 * column is spliced in and whose line id is bound.
 */
#include "LineSetting.h"

#include <QRegularExpression>

#include "db/Connection.h"

namespace editor {

QVariant lineSetting(db::Connection& connection, const QVariant& lineId, const QString& name) {
    // The name becomes a column of the statement: only plain identifiers get that far.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch()) return {};
    // "TURNO" becomes l.turno; "SIF" in any case becomes e.sif.
    const QString column = name.compare(QLatin1String("sif"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("e.sif")
                               : QStringLiteral("l.") + name.toLower();
    // The left join keeps the line's own columns readable when its company has no empresa row.
    return connection.scalar(QStringLiteral("select %1 from tavix_pcp.linha_producao l\n"
                                            "  left join tavix_fis.empresa e on e.codigo_empresa = l.codigo_empresa\n"
                                            " where l.id_linha_producao = :ID")
                                 .arg(column),
                             {{QStringLiteral("ID"), lineId}});
}

}  // namespace editor
