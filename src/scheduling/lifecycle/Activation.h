#pragma once
// Switching the production input ("Entrada") or output ("Saída") of the ticked orders of an
// industrialised line on or off.
//
// checkActivation() runs every check before anything is written, read-only and on the
// stored state of every ticked order (a grid row may be hours old): the clicked order must be
// released and ticked, every ticked order must be in the same state and have the half in the
// same position as the clicked one, every one must be released. For the orders the click
// really switches, an input switched on must not take a raw material another running order
// of the line works that day (where the company locates deboning raw materials); an output
// switched on must not be held up by unfinished orders of the line, must find its products
// waiting at the next process when that one weighs them automatically, and, when its items
// are consumed automatically at a destination, must find exactly one order running there
// that day taking them. The click is refused as a whole: nothing is switched for any order
// when one of them fails. It also says whether a stop reason is to be asked (a half switched
// off while the other one does not run).
//
// activate() then switches every order in one transaction: it locks the order, re-reads its
// stored activity, and switches the half only when it is not already where the planner asked
// (two planners, or a stale grid, never switch an order the wrong way); an order of origin
// 'T' has both halves set. An order whose output goes on and whose items are consumed at a
// destination has its items pointed at the destination's raw materials, the destination found
// again under the lock. Orders awaiting approval are left alone; an order ended meanwhile, a
// destination no longer fit, or any database error, refuses the whole switch and nothing is
// written.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include "Refusal.h"

namespace db {
class Connection;
}

namespace lifecycle {

enum class Half { Input, Output };

// The order's activity as stored.
struct ActivityState {
    double id = 0;
    QString situacao;
    QString origem;
    bool released = false;
    bool ended = false;  // data_encerramento, or situacao 'C'
    QString history;     // newest period: 'A', 'E', 'S', 'P', or empty (never ran)
    QString stateText;   // as the list shows it: "Programada", "Ativa", "Desativada", ...
    bool inputOn() const { return history == QLatin1String("A") || history == QLatin1String("E"); }
    bool outputOn() const { return history == QLatin1String("A") || history == QLatin1String("S"); }
    bool on(Half h) const { return h == Half::Input ? inputOn() : outputOn(); }
    bool awaitingApproval() const { return situacao == QLatin1String("W"); }
    bool tendal() const { return origem == QLatin1String("T"); }
};

// The stored activity of the given orders, in no particular order.
QList<ActivityState> readActivity(db::Connection& conn, const QList<double>& orderIds);

// The calls of the activity package that bring `current` (a one-letter history state) to the
// half asked for: 'E' and/or 'S', in the order they are made; empty when nothing differs.
QString switchesFor(const QString& current, Half half, bool on, bool tendal);

struct ActivationRequest {
    Half half = Half::Input;
    bool on = true;
    double clickedOrder = 0;
    // The ticked orders in the list's order (never a mother row).
    QList<double> ticked;
    double line = 0;
};

struct ActivationPlan {
    // Some order's other half does not run: switching this one off stops it, ask why.
    bool needsReason = false;
};

// Throws Refusal (Kind::Error) with the first check that fails; writes nothing.
ActivationPlan checkActivation(db::Connection& conn, const ActivationRequest& request);

struct ActivationResult {
    QList<double> switched;   // orders whose stored activity changed
    QList<double> unchanged;  // already where asked
    QList<double> skipped;    // awaiting approval
};

// One transaction for every ticked order; `reason` is kept with the periods a switch-off opens.
ActivationResult activate(db::Connection& conn, const ActivationRequest& request, const QString& reason);

class ActivationTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ActivationTexts)
public:
    static QString notReleased();
    static QString notReleasedOrder(double orderId);
    static QString notTicked();
    static QString noneTicked();
    static QString mixedStates(Half half, bool on);
    static QString openOrders(const QString& list);
    static QString ended(double orderId);
    // Input switched on: `running` lists the orders that already work the raw material.
    static QString sharedRawMaterial(const QString& running);
    static QString runningOrder(double orderId, const QString& description, const QString& product);
    // Output switched on, the next process of the line weighing its input automatically.
    static QString nothingRunningNext(const QString& process, const QString& day);
    static QString manyRunningNext(const QString& product, const QString& process, const QString& orders);
    static QString notARawMaterialNext(const QString& product, const QString& process);
    // Output switched on, the items consumed automatically at a destination.
    static QString noRunningDestination(const QString& line, const QString& process, const QString& day);
    static QString manyRunningDestinations(const QString& line, const QString& process, const QString& day);
    static QString destinationOnAnotherDay(double destination, const QString& line, const QString& process,
                                           const QString& day);
    static QString notARawMaterialOfDestination(const QString& product, double destination, const QString& line,
                                                const QString& process);
    // The fixed stop reasons offered to the planner.
    static QStringList reasons();
};

}  // namespace lifecycle
