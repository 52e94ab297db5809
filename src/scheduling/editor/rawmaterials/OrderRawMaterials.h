#pragma once
// The raw materials of a production order (tavix_pcp.ordem_producao) and every rule of
// storing one: the defaults of a new raw material, the checks before it is stored (first
// failure wins, nothing is written — the order's items included), the work that goes with
// the save, the traced balance and the delete rules.
//
// The rules belong to the raw-material dataset, not to a window: the raw-material tab and
// the raw-material dialog both post through them. The class needs no widgets; it reads
// the order from the editor's order row and talks to the user through fw::Messages.

#include <QCoreApplication>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/DataSet.h"

namespace db {
class Connection;
}

namespace rawmaterials {

// What the traced-reception readers tell of a traced item: received and already
// programmed on other raw materials (the raw material being stored left out).
struct TracedAmounts {
    double received = 0;
    double programmed = 0;
};

class OrderRawMaterials {
    // The planners read these texts in the order editor; translators find them there too.
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    // `order` is the order row being edited; the raw materials follow its current record.
    OrderRawMaterials(db::Connection* connection, db::DataSet& order);
    ~OrderRawMaterials();
    OrderRawMaterials(const OrderRawMaterials&) = delete;
    OrderRawMaterials& operator=(const OrderRawMaterials&) = delete;

    db::Connection* connection() const { return conn_; }

    // The raw-material dataset: cached updates, list statement and update statements.
    db::DataSet Q_MateriaPrima;

    // 0: raw materials proper; 1: leftovers ("Sobras"). Takes effect at the next open().
    int sobra = 0;
    // Reads the raw materials again; the current one stays current when it still exists.
    void open();
    void close();

    // --- the add and change commands ---------------------------------------------------------
    // A new raw material only gets its defaults while it is added from the add or change
    // command (the dialog's "Novo" adds the next one); any other insert is cancelled silently. `dialog` inserts (or
    // edits) and posts; the list is then read again on the same record. A reclassification order that already has a raw
    // material refuses before `dialog` runs.
    void add(const std::function<void()>& dialog);
    void change(const std::function<void()>& dialog);

    // --- delete ---------------------------------------------------------------------------------
    // The delete command on the current raw material: warns about items on EU plants, refuses
    // while the raw material still has slaughter lots or terminals linked, confirms, and
    // refuses raw materials with deboning weighings or in active production. True when deleted.
    bool deleteCurrent();

    // --- raw materials from the technical sheets -----------------------------------------------
    // Asks, refuses an order active in production or items without technical sheet, then
    // computes the raw materials from the sheets in one transaction and reads them again.
    // True when they were computed.
    bool updateFromSheets();

    // --- traced balance -----------------------------------------------------------------------
    // Balance of the current raw material's traced item: received minus programmed elsewhere
    // minus this raw material's quantity; 1 (no limit) without product or traced item.
    double ValidarSaldoRastreado();
    // Told the three amounts whenever the balance is computed (the dialog's labels).
    std::function<void(double received, double programmed, double balance)> showTracedBalance;
    // The traced-reception readers (by weight or by pieces); the module's by default.
    std::function<TracedAmounts(bool byWeight, const QString& productCode, double tracedItem, double rawMaterial)>
        readTraced;

    // --- what the editor supplies ---------------------------------------------------------------
    // Sends the focus to a control of the raw-material dialog after a refused check.
    std::function<void(const QString& controlName)> focusControl;
    // Reads the order's items again after the save rewrote their slaughter data.
    std::function<void()> reopenItems;

    // Value of the order row (or, for a column it does not carry, of the stored order).
    QVariant orderValue(const QString& name) const;
    // A setting of the order's production line.
    QVariant lineValue(const QString& name) const;
    // A company parameter (tavix_pcp.parametros) of the order's company.
    QVariant companyParameter(const QString& name) const;

private:
    void beforeInsert();
    void onNewRecord();
    void beforePost();
    void afterPost();
    void beforeDelete();
    void applyAndCommit(bool rewriteItems);
    // Locks the order row; refuses when it was ended, closed or cancelled meanwhile.
    void lockOrder() const;
    void rewriteItemsSlaughterData();

    // Checks (RawMaterialChecks.cpp), in the order they run.
    void checkSlaughterDate();
    void checkOriginAndValuation();
    void resolveSlaughterLot();
    void checkSources();
    void checkProduct();
    void checkProductionLot();
    void checkFlagsAndActivity();
    void checkProcess();
    void checkSlaughterDateLimit();
    void checkReception();
    [[noreturn]] void refuse(const QString& text, const QString& focus = {}, const QString& title = {}) const;
    [[noreturn]] void refuseError(const QString& text, const QString& title = {}) const;

    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& v);
    bool changed(const QString& name) const;
    bool inserting() const;
    bool editing() const;
    bool leftover() const;
    bool activeInProduction() const;
    int stockControlVersion() const;

    db::Connection* conn_;
    db::DataSet& order_;
    bool adding_ = false;
    // Set by the checks when the save is to carry the slaughter data to the items.
    bool rewriteItems_ = false;
};

}  // namespace rawmaterials
