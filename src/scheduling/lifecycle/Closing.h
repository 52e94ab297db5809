#pragma once
// Closing an ended order (or its latest ending, on lines that end in parts) and reopening
// it, from the main screen's batch and from the editor.
//
// closeOrReopen() does the whole step in one transaction: lock and re-read the order, run
// the checks (reopening window, state, cost day), write the audit row, run the database's
// closing or reopening procedure, refuse a close that leaves inputs short of stock (the
// list is read inside the transaction, then everything is rolled back), post the webhooks
// to the external ERP (a refused post rolls the step back), remove the pre-labels that were
// never produced, and commit. withErp() adds the ERP's own notification after the commit,
// and undoes the step by the opposite one when the ERP refuses it.
//
// What lies outside the database session (the webhooks, the ERP's procedure, the dialog's
// reader of the short inputs) is reached through ClosingOutside, which the screens supply.

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

#include "LockedOrder.h"
#include "Refusal.h"

namespace db {
class Connection;
}

namespace lifecycle {

enum class ErpResource { Abate, Quarteio, Desossa, Reclassificacao, Reprocesso };

struct MissingInput {
    QVariant material;
    QString description;
    QVariant warehouse;
    QString unit;
    double requested = 0;
    double inStock = 0;
};

class ClosingOutside {
public:
    virtual ~ClosingOutside() = default;
    // The kept inputs of the order the closing procedure listed as short of stock, read on
    // `conn` inside the closing transaction.
    virtual QList<MissingInput> missingStock(db::Connection& conn, double orderId) = 0;
    // Whether the webhook resource ("OrdemProducao", "Reclassificacao") is switched on.
    virtual bool webhookEnabled(const QString& resource) = 0;
    // "OK", or the text of the failure.
    virtual QString postOrder(double orderId, const QString& operation) = 0;
    virtual QString postReclassification(double orderId, const QString& operation, const QString& kind) = 0;
    virtual bool erpConfigured() = 0;
    // The ERP's registered procedure (operation 0 close, 2 reopen); false when it failed.
    virtual bool notifyErp(ErpResource resource, double orderId, int operation, const QString& extra) = 0;
};

// A close refused for inputs short of stock: the order stays open; the rows were read
// before the rollback. The batch goes on with the next order.
class MissingStock : public Refusal {
public:
    explicit MissingStock(QList<MissingInput> rows);
    const QList<MissingInput>& rows() const noexcept { return rows_; }

private:
    QList<MissingInput> rows_;
};

// What the caption and the batch need: the order's closing state, or its latest ending's
// on a line that ends in parts.
struct ClosingState {
    OrderState order;
    bool endsInParts = false;
    double latestEnding = 0;
    QString latestEndingKind;  // 'E' work in progress, 'F' final
    bool latestEndingClosed = false;
    QDate latestEndingDate;
    QDateTime latestEndingClosedAt;

    bool hasEnding() const { return latestEnding != 0; }
    // Closed as the closing button sees it (the latest ending on a line that ends in parts).
    bool closed() const { return endsInParts ? latestEndingClosed : !order.closed.isNull(); }
    bool ended() const { return endsInParts ? hasEnding() : order.endedState(); }
};
ClosingState readClosingState(db::Connection& conn, double orderId);
// "&Fechar", "&Reabrir", "&Fechar Parcial" or "&Reabrir Parcial".
QString closingCaption(const ClosingState& state);

struct ClosingRequest {
    double orderId = 0;
    bool close = true;  // false: reopen
    QString form = QStringLiteral("F_ProgramacaoOrdemProducao");
};

// The checks a batch runs before it asks (read-only): reopening window, state, cost day.
void checkBeforeClosing(db::Connection& conn, const ClosingRequest& request);

void closeOrReopen(db::Connection& conn, const ClosingRequest& request, ClosingOutside& outside);

enum class ErpOutcome { NotConfigured, Notified, Undone };
// closeOrReopen() and then the ERP's notification; when the ERP refuses it the opposite
// step runs (with all its checks and webhooks) and the outcome is Undone.
ErpOutcome withErp(db::Connection& conn, const ClosingRequest& request, ClosingOutside& outside);

class ClosingTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::ClosingTexts)
public:
    static QString alreadyClosed(double orderId);
    static QString notClosed(double orderId);
    static QString mustEnd();
    static QString missingStock();
    static QString reopenWindow(int days);
    static QString costDayClosed(bool close, const QDate& day);
    static QString webhookFailed(const QString& message);
};

}  // namespace lifecycle
