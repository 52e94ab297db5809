#pragma once
// The products an order is to produce (tavix_pcp.item_tabela_pcp) and every rule of
// storing one: the defaults of a new item, the checks before it is stored (first
// failure wins, nothing is written), the work after it is stored, the allocation of its
// sales order, deleting and changing the box tare of several items.
//
// The rules belong to the item dataset, not to a window: whichever screen posts an item
// (the item dialog, an in-grid edit) goes through them. The class needs no widgets; it
// reads the order from the editor's order row and talks to the user through
// fw::Messages.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/DataSet.h"

namespace db {
class Connection;
}

namespace items {

class OrderItems {
    // The planners read these texts in the order editor; translators find them there too.
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    // `order` is the order row being edited (the scheduling screen's MainTable); the
    // items follow its current record.
    OrderItems(db::Connection* connection, db::DataSet& order);
    ~OrderItems();
    OrderItems(const OrderItems&) = delete;
    OrderItems& operator=(const OrderItems&) = delete;

    db::Connection* connection() const { return conn_; }
    db::DataSet& order() const { return order_; }

    // The item dataset: cached updates, list statement and update statements.
    db::DataSet Q_ItemTabelaPCP;

    // Reads the order's items again; the current item stays current when it still exists.
    void open();
    void close();

    // --- the add command ---------------------------------------------------------------
    // An insert only gets its defaults while an item is added from the add button; any
    // other insert is cancelled silently. `add` runs `dialog` (which inserts and posts the
    // item) between the two, then reopens the list on the same record.
    void add(const std::function<void()>& dialog);

    // --- editor state the checks read ------------------------------------------------------
    bool inserindo = false;
    double quantidade_anterior = 0;
    QString Registro_Rotulo_Anterior;
    QVariant vIdOrdemVenda;
    QVariant vEmpresaOrdemVenda;
    int distribuiProducaoOrdemVenda = 0;
    QString sender_insert;
    // True while the item dialog is on screen: its own checks run then.
    bool dialogShowing = false;
    // The scheduling screen's on-line stock switch.
    bool estoqueOnLine = false;

    // The production priority of an item of a product: after the order's other items of the
    // same product (the highest priority plus one), or 1.
    double geraPrioridadeProducao(const QVariant& idTabelaPcp, const QVariant& idItemTabelaPcp,
                                  const QVariant& sequencialProduto) const;

    // Recomputes "Programado" and "A Programar" of the current item.
    void AtualizaValoresItem();

    // --- edits in the grid, on the current item ------------------------------------------------
    // A shift column (1 to 4): only shifts the order has may change; the item is then stored
    // and stays in edit state.
    void gridShiftEdit(int shift, int value);
    // The sales order column (null clears it); the allocation follows.
    void gridSalesOrderEdit(const QVariant& salesOrder);
    // The deboning percentage: with the product's yield it sets the quantity to produce.
    void gridDeboningEdit(double percentage);

    // --- commands on the selected items (dataset rows) -------------------------------------
    // Asks, checks and deletes; returns true when something was deleted.
    bool deleteItems(const QList<int>& rows);
    // Sets the box tare of the items (nullopt clears it), each in its own statement; a
    // failure on one item is shown and the others go on.
    void changeTare(const QList<int>& rows, std::optional<double> tare);

    // --- what the editor supplies --------------------------------------------------------------
    // Recomputes the order's inputs after an item was stored or deleted.
    std::function<void()> recomputeInputs;
    // The SIF a new item takes from the order's raw material (null: none, or the order's
    // labels do not follow the European Union's rules); the line's plant SIF otherwise.
    std::function<QVariant()> rawMaterialSif;
    // Saves the order row (the editor's base save) after an item was stored.
    std::function<void()> saveOrder;
    // Sends the focus to a control of the item dialog after a refused check.
    std::function<void(const QString& controlName)> focusControl;

    // Value of the order row (or, for a column it does not carry, of the stored order).
    QVariant orderValue(const QString& name) const;
    // A setting of the order's production line.
    QVariant lineValue(const QString& name) const;

private:
    void onNewRecord();
    void beforeEdit();
    void beforePost();
    void afterPost();
    void afterDelete();
    void applyAndCommit();
    void keepEditing();
    void writeLabelRegistrationAudit();

    // Checks (ItemChecks.cpp).
    void checkSalesOrderRules();
    void checkPiecesWeightsAndDates();
    void checkLabels();
    void checkProductAndSalesOrder();
    void checkProcesses();
    void checkDestination();
    void checkActivity();
    void checkCustomerOrder();
    void applyDeboningAndTraceability();
    // Shows the message and aborts the post.
    [[noreturn]] void refuse(const QString& text, const QString& focus = {}) const;

    QVariant item(const QString& name) const;
    double itemNumber(const QString& name) const;
    bool itemChanged(const QString& name) const;
    bool editingItem() const;
    void determineSalesOrder();

    db::Connection* conn_;
    db::DataSet& order_;
};

// Number as the messages show it: shortest form, decimal comma.
QString numberText(double v);

}  // namespace items
