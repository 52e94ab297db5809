#pragma once
// What a close or reopen needs outside the session, as the screens reach it: the inputs
// dialog's reader of the short inputs, the integration console, the webhooks the module
// installed and the ERP's registered procedure.

#include "lifecycle/Closing.h"

namespace scheduling {

class ScreenClosingOutside : public lifecycle::ClosingOutside {
public:
    QList<lifecycle::MissingInput> missingStock(db::Connection& conn, double orderId) override;
    bool webhookEnabled(const QString& resource) override;
    QString postOrder(double orderId, const QString& operation) override;
    QString postReclassification(double orderId, const QString& operation, const QString& kind) override;
    bool erpConfigured() override;
    bool notifyErp(lifecycle::ErpResource resource, double orderId, int operation, const QString& extra) override;
};

// Shows the short inputs in the inputs-without-stock dialog (after the rollback).
void showMissingStock(QWidget* parent, const QList<lifecycle::MissingInput>& rows);

}  // namespace scheduling
