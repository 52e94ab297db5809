#pragma once
// Outside processing of one production order: the remittances (outgoing invoices that carry
// the material to the processor) and returns (incoming invoices that bring it back) linked
// to the order, and the cost type of each returned item.
//
// Each change is one short transaction that locks the order row and re-reads its state: a
// link is written only while the stored order is open (not released, ended or cancelled),
// whatever an hours-old window shows. Refusals are shown through fw::Messages and end the
// command with db::Abort; nothing is written then.
#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include "db/DataSet.h"

namespace db {
class Connection;
}

namespace outside {

class OrderOutsideProcessing {
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    explicit OrderOutsideProcessing(db::Connection* connection);
    OrderOutsideProcessing(const OrderOutsideProcessing&) = delete;
    OrderOutsideProcessing& operator=(const OrderOutsideProcessing&) = delete;

    db::DataSet Q_Remessa;
    db::DataSet Q_RemessaItens;
    db::DataSet Q_Retorno;
    db::DataSet Q_RetornoItens;

    // Reads the links of `order` (of `company`) again; the current rows stay current.
    void open(const QVariant& order, const QVariant& company);
    void close();
    bool isOpen() const { return Q_Remessa.isActive(); }

    // While a remittance exists the processor of the order cannot change.
    bool hasRemittances() const;

    // --- remittances -------------------------------------------------------------------------
    // Refuses adding a remittance to an order without an outside processor.
    void checkProcessor(const QVariant& processorCode) const;
    // Links an outgoing invoice (null: refused) as a new remittance, or as the invoice of the
    // remittance `linkId`.
    void storeRemittance(const QVariant& linkId, const QVariant& invoice);
    // Refuses deleting the last remittance while returns exist.
    void checkDeleteRemittance(const QVariant& linkId) const;
    void deleteRemittance(const QVariant& linkId);

    // --- returns -------------------------------------------------------------------------------
    // The entity that received the current remittance and sends the goods back; refuses an
    // order without remittances.
    QVariant returnSender() const;
    // Links an incoming invoice as a new return (linkId null) or as the invoice of `linkId`,
    // with its return type ('A' applied, 'I' not applied). Returned items without a cost
    // type get "Matéria-Prima" with it.
    void storeReturn(const QVariant& linkId, const QVariant& invoice, const QString& returnType);
    void setReturnType(const QVariant& linkId, const QString& returnType);
    void deleteReturn(const QVariant& linkId);

    // --- returned items ----------------------------------------------------------------------
    // Classifies a returned item ('MP', 'SV', 'IS', 'EB'); refused once the order is closed.
    void setCostType(const QVariant& itemId, const QString& costType);
    // The check before ending: every returned item has a cost type. Shows the message and
    // returns false otherwise.
    bool returnsClassified() const;

private:
    enum class Need { Open, NotClosed };
    // Locks the order row; throws the stale-row error when its stored state does not allow
    // the change any more.
    void lockOrder(Need need) const;
    // Runs `work` in one transaction (joined when one is already open), then reads again.
    template <typename F>
    void write(Need need, F work);
    [[noreturn]] void refuse(const QString& text, bool error) const;
    static QString lastRemittanceText();

    db::Connection* conn_;
    QVariant order_;
    QVariant company_;
};

}  // namespace outside
