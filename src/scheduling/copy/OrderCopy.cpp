/*
 * Runs the copying program for one order or for a ticked selection and collects the numbers of the
 * new orders. copyOrders opens the transaction, and for a selection alternates putTicked and
 * callProgram share by share, since the program reads the stored numbers when its source is 0. The
 * commit comes after the last share, so leaving early by an exception keeps nothing.
 */
#include "OrderCopy.h"

#include <QCoreApplication>
#include <QStringList>

#include "CopySql.h"
#include "db/Connection.h"
#include "lifecycle/BatchRunner.h"
#include "lifecycle/OrderTransaction.h"
#include "lifecycle/Refusal.h"

namespace copy {

namespace {

class CopyTexts {
    Q_DECLARE_TR_FUNCTIONS(copy::CopyTexts)
};

QVariant dateOrNull(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }

// Builds the array text, such as {12,15}. The 'f' format with no decimals matters: the default
// would write 1234567 as 1.23457e+06.
QString numberArray(const QList<double>& ids) {
    QStringList parts;
    parts.reserve(ids.size());
    for (double id : ids) parts << QString::number(id, 'f', 0);
    return QLatin1Char('{') + parts.join(QLatin1Char(',')) + QLatin1Char('}');
}

QList<double> callProgram(db::Connection& conn, const CopyRequest& r, double source) {
    const db::Result rows =
        conn.query(sql::copyOrders(), {{QStringLiteral("id_ordem_producao"), source},
                                       {QStringLiteral("data_producao"), dateOrNull(r.production)},
                                       {QStringLiteral("data_abate"), dateOrNull(r.slaughter)},
                                       {QStringLiteral("data_programacao"), dateOrNull(r.programming)},
                                       {QStringLiteral("id_linha_producao"), r.line},
                                       {QStringLiteral("data_etiqueta"), dateOrNull(r.label)},
                                       {QStringLiteral("copiar_materia_prima"), r.rawMaterial ? 1 : 0},
                                       {QStringLiteral("p_quantidade"), r.quantity}});
    QList<double> out;
    out.reserve(rows.rowCount());
    for (int i = 0; i < rows.rowCount(); ++i) out << rows.value(i, 0).toDouble();
    return out;
}

}  // namespace

void putTicked(db::Connection& conn, const QList<double>& ids) {
    conn.exec(sql::clearTicked());
    if (!ids.isEmpty()) conn.exec(sql::addTicked(), {{QStringLiteral("IDS"), numberArray(ids)}});
}

QList<double> copyOrders(db::Connection& conn, const CopyRequest& request, lifecycle::BatchProgress* progress) {
    lifecycle::OrderTransaction tx(conn);
    QList<double> made;
    if (request.sourceId != 0) {
        made = callProgram(conn, request, request.sourceId);
    } else {
        // An empty selection reaches the program too, which refuses it.
        const auto total = static_cast<int>(request.ticked.size());
        int at = 0;
        // Goes through the selection in steps of kShare: 120 orders start at 0, 50 and 100 and
        // send 50, 50 and 20. Testing at the end gives an empty selection its one call.
        do {
            // Asked before each share, so a cancel never interrupts a running call. value(at)
            // gives 0 instead of failing when the selection is empty.
            if (progress && !progress->advance(at, total, request.ticked.value(at))) {
                progress->finish();
                throw lifecycle::Refusal(CopyTexts::tr("Cópia cancelada: nenhuma ordem foi copiada."));
            }
            putTicked(conn, request.ticked.mid(at, kShare));
            made += callProgram(conn, request, 0);
            at += kShare;
        } while (at < total);
        if (progress) progress->finish();
    }
    tx.commit();
    return made;
}

// Only neighbours in the list are compared, so unsorted numbers are not joined.
QString numberRanges(const QList<double>& ids) {
    QStringList parts;
    for (qsizetype i = 0; i < ids.size();) {
        qsizetype j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1) ++j;
        const QString first = QString::number(ids[i], 'f', 0);
        // A dash needs at least three numbers in a row; a pair is written out. 12, 13, 20, 21, 22
        // becomes "12, 13, 20-22".
        parts << (j - i >= 2 ? first + QLatin1Char('-') + QString::number(ids[j], 'f', 0) : first);
        if (j - i == 1) parts << QString::number(ids[j], 'f', 0);
        i = j + 1;
    }
    return parts.join(QStringLiteral(", "));
}

}  // namespace copy
