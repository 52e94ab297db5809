#pragma once
// The inputs of a production order (tavix_pcp.item_tabela_pcp_insumo) and every rule of
// storing one: the listing per ending, the defaults of a typed input, the checks before it
// is stored (first failure wins, nothing is written), the recomputation from the technical
// sheets through the database package, and the delete rules.
//
// Generated rows (origin 'A') belong to the package; typed rows ('M') to the planners.
// Rows of endings are listed summed under id 0: they stand for several stored rows, so
// nothing may be written through them.
//
// The class needs no widgets: the inputs tabs and the input dialog both post through it.
// It reads the order from the editor's order row and talks through fw::Messages.

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

#include "db/DataSet.h"

namespace db {
class Connection;
}

namespace inputs {

// Which stored program a recomputation calls.
enum class Recompute { None, WholeOrder, LatestEnding };

struct RecomputeInputs {
    QString operacao;             // the order's operation ('C' reclassification)
    bool lineKnown = false;       // the screen has a line chosen
    bool partialEndings = false;  // that line's permite_fechar_op_elaboracao = 1
    bool hasEnding = false;       // the order has an ending
};
// Reclassification orders are never recomputed; lines that end orders in parts compute the
// latest ending (none: nothing), other lines the whole order.
Recompute recomputeRoute(const RecomputeInputs& in);

// One entry of the endings combo: id 0 "<Todos>" first, then each ending by id.
struct EndingChoice {
    double id = 0;
    QString text;
};

class OrderInputs {
    // The planners read these texts in the order editor; translators find them there too.
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)

public:
    // `order` is the order row being edited; the inputs follow its current record.
    OrderInputs(db::Connection* connection, db::DataSet& order);
    ~OrderInputs();
    OrderInputs(const OrderInputs&) = delete;
    OrderInputs& operator=(const OrderInputs&) = delete;

    db::Connection* connection() const { return conn_; }

    // The inputs dataset (Q_Insumos): cached updates, list and update statements.
    db::DataSet Q_Insumos;

    // 0: open rows and the rows of every ending; an ending's id: open rows and its rows.
    // Takes effect at the next open().
    double encerramento = 0;
    // Reads the inputs again; the current row stays current when it is still listed.
    void open();
    void close();
    // The order's endings for the combo.
    QList<EndingChoice> endings() const;

    // --- recomputation ----------------------------------------------------------------------
    // atualizaInsumos: posts a pending edit, recomputes through the package (in the caller's
    // transaction when one is open, else in a short one of its own) and reads the inputs again.
    void atualizaInsumos(int encerrando);
    // What the route depends on besides the order: the screen's line (null: none chosen).
    std::function<QVariant(const QString& field)> screenLineValue;
    // "Atualizar Insumos": asks, lists the products without technical sheet (returned
    // through `missingSheets`, empty when all have one) or recomputes with flag 0. False when
    // the user said no or products lack a sheet.
    bool updateFromSheets(QString* missingSheets = nullptr);

    // --- typed inputs -----------------------------------------------------------------------
    // A new row only gets its defaults while it is added from the add command; any other
    // insert is refused silently. `dialog` inserts and posts; the inputs are recomputed
    // (flag 0) afterwards.
    void add(const std::function<void()>& dialog);
    // Checks the product of the current row against the order's items (input check 3).
    // False (after the message) when the product is not one of them.
    bool productIsOrderItem(const QString& productCode, bool showMessage);
    // Whether the order already has the material as an input of the product (check 4);
    // with `showMessage` the message is shown.
    bool materialAlreadyInput(const QVariant& material, const QVariant& product, bool showMessage);

    // --- delete ---------------------------------------------------------------------------------
    // Deletes exactly the listed rows (dataset row numbers): none selected, a generated or a
    // summed row among them refuse with a message; the user confirms first. True when deleted.
    bool deleteRows(const QList<int>& rows);

    // --- grid edits --------------------------------------------------------------------------
    // Whether the row (dataset row number) stands for several stored rows.
    bool isSummedRow(int row) const;
    // A material code typed into the grid for the current row: refused on generated rows,
    // looked up among the materials not blocked and not yet inputs of the order.
    void typeMaterial(const QVariant& code);

    QVariant orderValue(const QString& name) const;
    QVariant lineValue(const QString& name) const;
    bool jointProduction() const;

private:
    void beforeInsert();
    void onNewRecord();
    void beforeEdit();
    void beforePost();
    void afterPost();
    void fieldChanged(db::Field& f);
    void applyAndCommit();
    // Checks (InputChecks.cpp), in the order they run.
    void checkProductAndMaterial();
    void checkAccount();
    void checkWeighings();
    void checkWarehouse();
    [[noreturn]] void refuse(const QString& text) const;
    [[noreturn]] void refuseAndCancel(const QString& text);

    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& v);
    bool inserting() const;
    db::Result latestEnding() const;

    db::Connection* conn_;
    db::DataSet& order_;
    bool adding_ = false;
    bool reverting_ = false;
};

}  // namespace inputs
