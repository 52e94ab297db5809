#pragma once
// Releasing an order to the shop floor and taking it back to typing.
//
// Every question and the authoriser's login are answered by the caller before anything
// here runs; release() and undoRelease() then do the whole step in one transaction of their
// own: lock and re-read the order, run the checks in their fixed order (the first refusal
// throws Refusal and nothing is written), write the flags, the release log row, the
// reception's certificate, the customer orders of a line that produces to order and, when
// somebody else authorised it, the audit row naming the authoriser, and commit.

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

#include "LockedOrder.h"

namespace db {
class Connection;
}

namespace lifecycle {

enum class ReleaseRight { Release, Undo };

// Whether `user` may release (permission 'L' or 'A') or undo a release ('D' or 'A').
bool hasReleaseRight(db::Connection& conn, const QString& user, ReleaseRight right);
// The refusal text when he may not.
QString missingRightText(ReleaseRight right);

struct ReleaseRequest {
    double orderId = 0;
    // Who authorised the step in the permission dialog (the logged-in user writes it).
    QString authoriser;
    // The workstation the release log names.
    QString workstation;
    // The form named by the audit row.
    QString form;
};

struct ReleaseResult {
    bool released = false;  // the order's flag after the step
    QDateTime when;         // data_liberado (null after an undo)
    QString user;           // usuario_liberado (empty after an undo)
};

// --- checks of a release, in their order (each throws Refusal) --------------------------
// Items whose sales order's slaughter destination controls lots per order: kilograms only,
// and no more than the destination's largest lot.
void checkDestinations(db::Connection& conn, double orderId);
// The same for one item against the destination of `salesOrder` (the item checks run it).
void checkDestination(db::Connection& conn, double salesOrder, const QString& unitType, double quantity);
// A line that demands it needs a raw material carrying a reception order.
void checkReception(db::Connection& conn, const OrderState& order);
// A destination that requires the slaughter date needs it on every raw material.
void checkSlaughterDate(db::Connection& conn, double orderId);
// An item of an export product line needs a sales order (its own or the order's).
void checkExportLine(db::Connection& conn, double orderId);

// What can be refused before the authoriser is asked for his password (read-only, no lock):
// for a release the order's state, destinations and reception order; for an undo the state
// (an ended or closed order gives a refusal that does not stop a batch).
void checkBeforeRelease(db::Connection& conn, double orderId);
void checkBeforeUndo(db::Connection& conn, double orderId);

ReleaseResult release(db::Connection& conn, const ReleaseRequest& request);
ReleaseResult undoRelease(db::Connection& conn, const ReleaseRequest& request);

class ReleaseTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ReleaseTexts)
public:
    static QString alreadyReleased(double orderId);
    static QString notReleased(double orderId);
};

}  // namespace lifecycle
