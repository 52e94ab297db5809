#pragma once
// The first step of every operation on an order: lock its row and read the state the
// operation depends on as stored, never as a grid row hours old shows it. Two planners
// acting on one order meet here; the second waits for the first to commit and then reads
// what the first one wrote.

#include <QCoreApplication>
#include <QDateTime>
#include <QString>

namespace db {
class Connection;
}

namespace lifecycle {

struct OrderState {
    double id = 0;
    double company = 0;
    double line = 0;
    QString situacao;  // 'A' active, 'C' ended, 'X' cancelled, ...
    bool released = false;
    QDateTime ended;   // data_encerramento
    QDateTime closed;  // data_fechamento
    QDateTime consumptionFinalised;
    // The line demands a reception order on a raw material before the release.
    bool receptionRequired = false;
    // The line's company produces to customer order: customer orders follow the release.
    bool producesToOrder = false;

    bool cancelled() const { return situacao == QLatin1String("X"); }
    bool endedState() const { return situacao == QLatin1String("C"); }
};

// Locks the order row (FOR NO KEY UPDATE) inside the caller's transaction and reads it.
// Throws Refusal when the order no longer exists.
OrderState lockOrder(db::Connection& conn, double orderId);
// The same, without the lock: for checks a dialog answers before the transaction opens.
OrderState readOrder(db::Connection& conn, double orderId);

// Texts shared by the operations on orders.
class OrderTexts {
    Q_DECLARE_TR_FUNCTIONS(lifecycle::OrderTexts)
public:
    // "Atenção! Operação não permitida a Ordem de Produção está " + "Fechada" / "Encerrada" / "Cancelada".
    static QString notAllowedIn(const QString& stateWord);
    static QString closedWord() { return tr("Fechada"); }
    static QString endedWord() { return tr("Encerrada"); }
    static QString cancelledWord() { return tr("Cancelada"); }
    static QString gone(double orderId);
    static QString busy(double orderId);
};

}  // namespace lifecycle
