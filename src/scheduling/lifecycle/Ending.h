#pragma once
// Ending an order's production and reactivating it, from the main screen's batch and from
// the editor, and the partial endings of lines that end in parts.
//
// The caller answers every dialog first (the date, the confirmation), then calls one
// function here that does the whole step in one transaction: lock and re-read the order,
// run the checks (the first refusal throws Refusal and nothing is written), write the
// order, its items, the activity period, the inputs, the yields and the audit row, commit.
// The sample collection is the one exception: what it decides about labels and lots is
// kept even when the ending is refused afterwards, so settleSamples() commits on its own
// before the ending's transaction opens.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>

#include "EndingRules.h"
#include "LockedOrder.h"

namespace db {
class Connection;
}

namespace lifecycle {

// What the ending dialog and the checks before it need of one order and its line.
struct EndingInfo {
    OrderState state;
    QDate programming;
    QDate lastProduction;  // greatest day of production entries and deboning weighings
    EndingDateRule line;
    bool endsInParts = false;  // permite_fechar_op_elaboracao
    QString operacao;
    int reopenDays = 0;  // reabertura_producao (null counts as 0)
    // The line closes orders in parts and the latest ending record, if any.
    double latestEnding = 0;
    QDate latestEndingDate;
    bool latestEndingClosed = false;
    QString latestEndingKind;

    QDate proposedDate(const QDate& today) const {
        return proposedEndingDate(line, programming, lastProduction, today);
    }
    // The day the line's rule compares the ending date with.
    QDate referenceDay() const { return line.productionIsProgramming ? programming : lastProduction; }
};
EndingInfo readEndingInfo(db::Connection& conn, double orderId);

// Whether the logged-in user may end and reactivate orders (his employee record).
bool hasEndingRight(db::Connection& conn);

struct Yield {
    double product = 0;
    double pieces = 0;
    double weight = 0;
};

struct EndingRequest {
    double orderId = 0;
    QDate date;
    QString form = QStringLiteral("F_ProgramacaoOrdemProducao");
    // Recorded with the ending (the editor's closing lists).
    QList<Yield> yields;
    // A reclassification order must have classified all it consumed (the editor asks it).
    bool reclassificationBalance = false;
};

// Everything that can be refused before a dialog is shown, read-only: the right, the
// order's state (awaiting approval, consumption finalised, closed, already ended, not
// released). Refusals of one order's state do not stop a batch.
void checkBeforeEnding(db::Connection& conn, double orderId);
void checkBeforeReactivation(db::Connection& conn, double orderId);

// Marks the samples the destination asks for, in its own committed transaction; throws
// Refusal ("Coleta de Amostras pendentes…") when any sample is still to be collected.
void settleSamples(db::Connection& conn, double orderId);

// On a line that ends in parts the ending appends the final ending record ('F') with its
// date, whichever screen asked: closing, consumption and the partial close work on that
// record, and an order ended without one could never be closed.
void endOrder(db::Connection& conn, const EndingRequest& request);

// On a line that ends in parts the reactivation takes back the open final ending record
// with the ending, so that the order can be ended again.
struct ReactivationRequest {
    double orderId = 0;
    QString form = QStringLiteral("F_ProgramacaoOrdemProducao");
};
void reactivateOrder(db::Connection& conn, const ReactivationRequest& request);

// A work-in-progress ending ('E') at a month end, in its own transaction.
void appendPartialEnding(db::Connection& conn, double orderId, const QDate& date);
// Deletes the latest ending record: a final one reactivates the order with it; the
// inputs generated for it go, typed inputs and weighings are let go. One transaction.
void deleteEnding(db::Connection& conn, double orderId, double endingId, const QString& form);

class EndingOpTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::EndingOpTexts)
public:
    static QString noRight();
    static QString awaitingApproval(double orderId);
    static QString consumptionFinalised();
    static QString alreadyEnded(double orderId);
    static QString closed(double orderId);
    static QString notReleased(double orderId);
    static QString notEnded(double orderId);
    static QString reactivationWindow(int days);
    static QString pendingSamples();
};

// The server's day: endings, reactivations and their questions go by it, not by the workstation's clock.
QDate serverToday(db::Connection& conn);

}  // namespace lifecycle
