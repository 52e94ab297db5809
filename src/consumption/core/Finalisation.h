#pragma once
// Finalising the consumption of an ended order (or of one of its endings) and undoing it.
//
// Each runs in one transaction: the order row is locked first, then the order is read again
// from the ids handed over (a screen row may be hours old) and the stored state decides —
// still ended, not closed, not finalised yet (or still finalised, to reopen). Finalising then
// checks every input row as stored, in the grid's order, and stops at the first that fails;
// nothing is written unless all pass. The stamps go on the order, on the ending, or on both
// (an ending of type 'F' ends the order too); the audit row joins the transaction.

#include <QCoreApplication>
#include <QString>

#include "lifecycle/Refusal.h"

namespace db {
class Connection;
}

namespace consumption {

struct FinalisationRequest {
    double orderId = 0;
    double endingId = 0;  // 0: the order as a whole
    QString form = QStringLiteral("F_ConsumoInsumosOrdemProducaoDetalhe");
};

// A refused check. Most are warnings; the account checks of a posted movement are shown as
// information, as the plant's users know them.
class FinalisationRefusal : public lifecycle::Refusal {
public:
    FinalisationRefusal(QString text, bool information = false)
        : lifecycle::Refusal(std::move(text)), information_(information) {}
    bool information() const noexcept { return information_; }

private:
    bool information_;
};

// Throws lifecycle::Refusal (or FinalisationRefusal) with the text to show; commits otherwise.
void finaliseConsumption(db::Connection& conn, const FinalisationRequest& request);
void reopenConsumption(db::Connection& conn, const FinalisationRequest& request);

class FinalisationTexts {
    Q_DECLARE_TR_FUNCTIONS(consumption::FinalisationTexts)
public:
    static QString notEnded();
    static QString closed(double orderId);
    static QString alreadyFinalised(double orderId);
    static QString notFinalised(double orderId);
    static QString noMovementType();
    static QString zeroConsumption(const QString& material);
    static QString noStoreroom(const QString& material);
    static QString storeroomUnknown();
    static QString storeroomOfOtherCompany();
    static QString accountRequired(const QString& material);
    static QString costObjectRequired(const QString& material);
    static QString accountNotOnLine();
    static QString accountNotVisible();
    static QString accountNotLastLevel();
    static QString costObjectNotAllowed();
    static QString cannotReopen();
};

}  // namespace consumption
