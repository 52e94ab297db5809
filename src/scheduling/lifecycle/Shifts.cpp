/*
 * Writes one shift flag on a batch of orders and reports which of them took it. The order update
 * decides: it skips ended orders and returns the ids it wrote, and just those ids go on to the
 * items and raw materials. After the commit the ids are sorted into written and skipped.
 */
#include "Shifts.h"

#include <QSet>
#include <QStringList>
#include <stdexcept>

#include "OrderTransaction.h"
#include "db/Connection.h"

namespace lifecycle {

namespace {

// The column names come from the shift number, never from the caller's text.
QString ordersStatement(int shift) {
    // arg() fills the column name, so shift 2 gives turno2; the value and the ids stay bound.
    return QStringLiteral(
               "update tavix_pcp.tabela_pcp set turno%1 = cast(:V as numeric)\n"
               " where id_tabela_pcp = any(string_to_array(cast(:IDS as text), ',')::numeric[])\n"
               "   and data_encerramento is null\n"
               "returning id_tabela_pcp")
        .arg(shift);
}

QString childrenStatement(const char* table, int shift) {
    return QStringLiteral(
               "update tavix_pcp.%1 set turno%2 = cast(:V as numeric)\n"
               " where id_tabela_pcp = any(string_to_array(cast(:IDS as text), ',')::numeric[])")
        .arg(QLatin1String(table))
        .arg(shift);
}

// The 'f' format with no decimals keeps long ids whole: 1234567 would otherwise become
// 1.23457e+06.
QString idList(const QList<double>& ids) {
    QStringList s;
    for (double id : ids) s << QString::number(id, 'f', 0);
    return s.join(QLatin1Char(','));
}

}  // namespace

ShiftResult propagateShift(db::Connection& conn, int shift, bool on, const QList<double>& orders) {
    if (shift < 1 || shift > 4) throw std::invalid_argument("shift outside 1..4");
    ShiftResult result;
    if (orders.isEmpty()) return result;
    OrderTransaction tx(conn);
    const QVariant value = on ? 1 : 0;
    const db::Result written =
        conn.query(ordersStatement(shift), {{QStringLiteral("V"), value}, {QStringLiteral("IDS"), idList(orders)}});
    // Held here in the database's order for now; rebuilt after the commit.
    for (int r = 0; r < written.rowCount(); ++r) result.written << written.value(r, 0).toDouble();
    if (!result.written.isEmpty()) {
        const db::Params p{{QStringLiteral("V"), value}, {QStringLiteral("IDS"), idList(result.written)}};
        conn.exec(childrenStatement("item_tabela_pcp", shift), p);
        conn.exec(childrenStatement("ordem_producao", shift), p);
    }
    tx.commit();
    // In the caller's order.
    const QSet<double> stored(result.written.begin(), result.written.end());
    result.written.clear();
    // Repeated ids are reported once: 7, 5, 7, 9 with 9 ended gives written 7, 5 and skipped 9.
    QSet<double> seen;
    for (double id : orders) {
        if (seen.contains(id)) continue;
        seen.insert(id);
        (stored.contains(id) ? result.written : result.skipped) << id;
    }
    return result;
}

}  // namespace lifecycle
