#pragma once
// How the scheduling screen and the order editor reach the consumption screens: the checks
// before the screens open (on the order as stored) and the call the module wires to the
// screens, so that neither of them needs to know the consumption forms.

#include <QCoreApplication>
#include <QDateTime>
#include <functional>

class QWidget;
namespace db {
class Connection;
}

namespace consumption {

// What ExibeConsumoDentroOP is handed.
struct ConsumptionCall {
    double orderId = 0;
    double line = 0;
    double endingId = 0;
    QDateTime from;
    QDateTime to;
};

// The order must be ended (its latest ending, on a line that ends in parts) and not closed.
// Throws lifecycle::Refusal: an error for an order not ended, information (a
// FinalisationRefusal) for a closed one or a line that ends in parts without an ending.
ConsumptionCall consumptionEntry(db::Connection& conn, double orderId);

// The module installs the screens; without them the call does nothing.
using ConsumptionScreens = std::function<void(QWidget* parent, const ConsumptionCall& call)>;
void installConsumptionScreens(ConsumptionScreens screens);
void openConsumptionScreens(QWidget* parent, const ConsumptionCall& call);

class EntryTexts {
    Q_DECLARE_TR_FUNCTIONS(consumption::EntryTexts)
public:
    static QString oneAtATime();
    static QString notEnded(double orderId);
    static QString closed(double orderId);
    static QString noEnding(double orderId);
};

}  // namespace consumption
