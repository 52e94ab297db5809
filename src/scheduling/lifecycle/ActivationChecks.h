#pragma once
// The checks of an activation that look beyond the ticked orders themselves: the raw material
// another running order already works (input switched on), the next process of the line that
// must be ready to weigh what the order produces, and the destination order that consumes it
// (output switched on). Each reads the stored state of all the orders it is given in one
// statement and writes nothing; the orders are those the click really switches, in the list's
// order, so the first refusal is the one of the first order in the list.

#include <QList>
#include <QString>

namespace db {
class Connection;
}

namespace lifecycle::activationchecks {

// Input switched on, where the company locates the deboning raw material: an order of origin
// 'P' of the same line whose input runs and that has a raw material of that day with a product
// the order also takes. An order switched on earlier in the same click counts as running.
// The refusal's text, or empty.
QString sharedRawMaterial(db::Connection& conn, const QList<double>& orders);

// Output switched on: when the next process of the line weighs its input automatically, the
// order's products must each be a raw material of exactly one order running there from the
// order's day on. The refusal's text, or empty.
QString nextProcess(db::Connection& conn, const QList<double>& orders);

// Output switched on: the unfinished orders of earlier days that hold each order up
// (pkg_tabela_pcp.op_abertas), one text per order, in the given order.
QList<QString> openOrders(db::Connection& conn, const QList<double>& orders, double line);

// Output switched on for an order whose items are consumed automatically at a destination
// line and process: the one order whose input runs there on the same day takes them.
struct Destination {
    double order = 0;
    double destination = 0;  // 0 when refused
    QString refusal;
};
// One entry per order that generates automatic consumption, in the given order; orders that
// do not generate it are left out.
QList<Destination> destinations(db::Connection& conn, const QList<double>& orders);

// Points the order's items at the destination's raw materials of the same product, so the
// consumption they generate lands there. Returns the number of items linked.
qint64 linkToDestination(db::Connection& conn, double order, double destination);

// The texts of the statements above (orders bound as :IDS, a comma-separated list; the line
// as :LINHA), for a benchmark that sends them through bare libpq.
QString sharedRawMaterialSql();
QString nextProcessSql();
QString openOrdersSql();
QString destinationsSql();
QString linkSql();  // :ORIGEM, :DESTINO

}  // namespace lifecycle::activationchecks
