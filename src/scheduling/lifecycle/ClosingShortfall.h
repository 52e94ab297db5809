#pragma once
// What a close would post short of the theoretical consumption: the kept inputs of the
// closing target (the order, or its latest ending on a line that ends in parts) whose posted
// consumption (the real one, else the theoretical one) is less than half of the theoretical
// one. The closing itself takes any consumption; a close that posts nothing against tonnes
// of theoretical consumption is most often a consumption not typed yet, so the screens ask
// the planner first, naming the materials.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <utility>

namespace db {
class Connection;
}

namespace lifecycle {

struct Shortfall {
    QString material;
    QString name;
    QString unit;
    double posted = 0;
    double theoretical = 0;
};

// Read-only, before the close's transaction opens.
QList<Shortfall> closingShortfall(db::Connection& conn, double orderId);

// The question naming each order's short materials; empty when no order has any.
QString shortfallQuestion(const QList<std::pair<QString, QList<Shortfall>>>& orders);

class ShortfallTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ShortfallTexts)
};

}  // namespace lifecycle
