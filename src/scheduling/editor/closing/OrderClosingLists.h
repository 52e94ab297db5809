#pragma once
// What the closing tab lists for one order: the items whose production is typed by hand,
// followed by the yield rows of the order's family; the items weighed automatically; the raw
// material weighed into the order; and the family's output weight the yields leave out.
//
// The produced quantity, pieces and shift of a manual item are typed in the list and
// written at once by a statement guarded by the order's state: an ended or closed order
// keeps what it had, whatever an old window shows.
#include <QCoreApplication>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/DataSet.h"
#include "lifecycle/Ending.h"

namespace db {
class Connection;
}

namespace closing {

class OrderClosingLists {
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    explicit OrderClosingLists(db::Connection* connection);
    OrderClosingLists(const OrderClosingLists&) = delete;
    OrderClosingLists& operator=(const OrderClosingLists&) = delete;

    db::DataSet Q_FechamentoManual;
    db::DataSet Q_FechamentoAutomatico;
    db::DataSet Q_MPConsumida;
    db::DataSet Q_PesadaSaidaDesossa;
    db::DataSet Q_TurnoProducao;
    // The order's ending records, newest first (the current row is the latest ending), and
    // its activity periods, newest first.
    db::DataSet Q_Encerramento;
    db::DataSet Q_UltimoHistorico;

    struct Order {
        QVariant id;
        bool usesShifts = false;  // the line's utiliza_turno_producao
        bool locked = false;      // ended or closed: the typed production stays as it is
    };
    // Reads the four lists again for `order` (a pending manual row is posted first).
    void open(const Order& order);
    void close();
    // Reads the endings and the activity history again.
    void openEndings();
    bool isOpen() const { return Q_FechamentoManual.isActive(); }
    const Order& order() const { return order_; }
    // The state may change while the order is shown (ended, reactivated).
    void setLocked(bool locked) { order_.locked = locked; }

    // Whether row `row` of the manual list may be typed in.
    bool manualRowEditable(int row) const;
    // Posts a pending manual row (before the ending reads the yields).
    void postPending();
    // The yield rows ('R' and 'D') as the ending records them.
    QList<lifecycle::Yield> yields() const;
    double outputWeight() const;

    // The shift descriptions offered by the manual list, in order.
    QStringList shiftNames() const;

    // Where a refused row sends the focus.
    std::function<void()> focusGrid;

private:
    void beforePost();
    [[noreturn]] void refuse(const QString& text);
    void shiftChanged();

    db::Connection* conn_;
    Order order_;
    QMap<QString, QVariant> shiftIds_;
    bool settingShift_ = false;
};

}  // namespace closing
