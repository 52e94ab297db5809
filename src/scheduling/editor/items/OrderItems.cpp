/*
 * Keeps the item dataset of a production order and hangs the storing rules on its events, so an
 * insert, edit or post from a grid or a dialog meets the same code. A new record gets its
 * defaults, an edit first remembers the values it started from, and a post is checked, written to
 * the database and followed by the order save, the input recalculation and the label audit.
 * Handlers share the remembered quantity, label registration and insert flag, so the order in
 * which they run matters. Deleting several items and changing tares go straight to SQL instead and
 * then reopen the list.
 */
#include "OrderItems.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <cmath>

#include "ItemSql.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/LineSetting.h"
#include "framework/core/Messages.h"

namespace items {

namespace {
const QString kAtencao = QStringLiteral("Atenção");

using db::toNumber;
}  // namespace

// Formats with six decimals and then strips trailing zeros: 1250.5 becomes "1250.500000", then
// "1250.5", then "1250,5". The loop stops once the point itself is gone, so 100 ends as "100" and
// not "1".
QString numberText(double v) {
    QString s = QString::number(v, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and is stripped to "-0"; the sign
    // is dropped here.
    if (s == QLatin1String("-0")) s = QStringLiteral("0");
    return s.replace(QLatin1Char('.'), QLatin1Char(','));
}

// The handlers capture `this`, so the object must stay at one address while the dataset lives.
// `order` is held by reference and must outlive it.
OrderItems::OrderItems(db::Connection* connection, db::DataSet& order)
    : Q_ItemTabelaPCP(connection, QStringLiteral("Q_ItemTabelaPCP")), conn_(connection), order_(order) {
    Q_ItemTabelaPCP.sql() = sql::list();
    Q_ItemTabelaPCP.updateSql().insert = sql::insert();
    Q_ItemTabelaPCP.updateSql().modify = sql::modify();
    Q_ItemTabelaPCP.updateSql().remove = sql::remove();
    Q_ItemTabelaPCP.onNewRecord = [this](db::DataSet&) { onNewRecord(); };
    Q_ItemTabelaPCP.beforeEdit = [this](db::DataSet&) { beforeEdit(); };
    Q_ItemTabelaPCP.beforePost = [this](db::DataSet&) { beforePost(); };
    Q_ItemTabelaPCP.afterPost = [this](db::DataSet&) { afterPost(); };
    Q_ItemTabelaPCP.afterDelete = [this](db::DataSet&) { afterDelete(); };
    // Formats are set again at every open, and a column the list does not deliver is skipped.
    Q_ItemTabelaPCP.afterOpen = [](db::DataSet& d) {
        const QString three = QStringLiteral(",0.000");
        const QString two = QStringLiteral(",0.00");
        const QString stamp = QStringLiteral("DD/MM/YYYY HH:NN:SS");
        auto fmt = [&d](const QStringList& names, const QString& f) {
            for (const QString& n : names)
                if (db::Field* field = d.findField(n)) field->displayFormat = f;
        };
        fmt({"TARA_PRIMARIA", "TARA_SECUNDARIA", "TARA_TERCIARIA", "TARA_EMBALAGEM", "TARA_ORDEM_PRODUCAO",
             "QUANTIDADE_PRODUZIR", "QUANTIDADE_PRODUZIDA", "QUANTIDADE_PRODUZIDA_P", "QUANTIDADE_PRODUZIDA_U",
             "TOTAL_ALOCADO", "TOTAL_ALOCAR", "SALDO_CONTRATO"},
            three);
        fmt({"PERCENTUAL_DESOSSA", "PERCENTUAL_VARIACAO_EMBALAGEM", "LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO",
             "TOLERANCIA", "VALOR_UNITARIO_DOLAR"},
            two);
        fmt({"DATA_PRODUCAO", "INICIO_PRODUCAO"}, stamp);
    };
}

OrderItems::~OrderItems() = default;

// The order row in memory wins, so values not yet saved are seen. The stored order is asked only
// when the dataset has no such field or no record, and the result is null when there is no order
// id to look up.
QVariant OrderItems::orderValue(const QString& name) const {
    if (order_.isActive() && order_.recordCount() > 0)
        if (db::Field* f = order_.findField(name)) return f->value();
    const QVariant id = order_.isActive() ? order_.findField(QStringLiteral("ID_TABELA_PCP"))->value() : QVariant();
    if (db::isNullValue(id)) return {};
    // Only plain column names reach this statement: the caller names a column of the order.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    // A column name cannot be a bound parameter and is pasted into the statement, so anything but
    // letters, digits and underscores yields null before any SQL is built.
    if (!plain.match(name).hasMatch()) return {};
    return conn_->scalar(
        QStringLiteral("select %1 from tavix_pcp.tabela_pcp where id_tabela_pcp = :ID").arg(name.toLower()),
        {{QStringLiteral("ID"), id}});
}

// The line is taken from the order at each call, so changing the order's line takes effect at the
// next read.
QVariant OrderItems::lineValue(const QString& name) const {
    return editor::lineSetting(*conn_, orderValue(QStringLiteral("ID_LINHA_PRODUCAO")), name);
}

void OrderItems::open() {
    // The id has to be read before the close, which drops the records; the locate at the end uses
    // it to return to the same item.
    const QVariant current = Q_ItemTabelaPCP.isActive() && Q_ItemTabelaPCP.recordCount() > 0
                                 ? Q_ItemTabelaPCP.findField(QStringLiteral("ID_ITEM_TABELA_PCP"))->value()
                                 : QVariant();
    Q_ItemTabelaPCP.close();
    QVariant tipo = orderValue(QStringLiteral("TIPO"));
    // An order without a stored type is classed by its schedule: "G" while DATA_PROGRAMACAO is
    // null, "P" once it has a date.
    if (db::isNullValue(tipo))
        tipo =
            db::isNullValue(orderValue(QStringLiteral("DATA_PROGRAMACAO"))) ? QStringLiteral("G") : QStringLiteral("P");
    Q_ItemTabelaPCP.params().set(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    Q_ItemTabelaPCP.params().set(QStringLiteral("ID_LINHA_PRODUCAO"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_ItemTabelaPCP.params().set(QStringLiteral("TIPO_ORDEM"), tipo);
    Q_ItemTabelaPCP.open();
    inserindo = false;
    if (!db::isNullValue(current)) Q_ItemTabelaPCP.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), current);
}

void OrderItems::close() { Q_ItemTabelaPCP.close(); }

// The flag set here is what lets onNewRecord accept the insert. It is cleared before the reopen on
// both paths, so even a failing open() cannot leave later inserts allowed.
void OrderItems::add(const std::function<void()>& dialog) {
    sender_insert = QStringLiteral("b_addItem");
    try {
        dialog();
    } catch (...) {
        sender_insert.clear();
        open();
        throw;
    }
    sender_insert.clear();
    open();
}

// The field pointer is used untested, so `name` must be a column the list statement delivers.
QVariant OrderItems::item(const QString& name) const { return Q_ItemTabelaPCP.findField(name)->value(); }
double OrderItems::itemNumber(const QString& name) const { return toNumber(item(name)); }
bool OrderItems::editingItem() const { return Q_ItemTabelaPCP.state() == db::DataSetState::Edit; }
bool OrderItems::itemChanged(const QString& name) const {
    const db::Field* f = Q_ItemTabelaPCP.findField(name);
    return !db::sameValue(f->value(), f->oldValue());
}

// Fills the new record in dependency order: the id comes first because the priority query excludes
// it, and the product copied from the newest item must be in place before the priority is asked
// for.
void OrderItems::onNewRecord() {
    if (sender_insert != QLatin1String("b_addItem")) throw db::Abort();
    inserindo = true;
    auto set = [this](const char* name, const QVariant& v) {
        Q_ItemTabelaPCP.findField(QLatin1String(name))->setValue(v);
    };
    const QVariant orderId = orderValue(QStringLiteral("ID_TABELA_PCP"));
    set("ID_ITEM_TABELA_PCP", conn_->scalar(QStringLiteral("select nextval('tavix_pcp.sq_item_tabela_pcp')")));
    set("ID_TABELA_PCP", orderId);
    set("CODIGO_EMPRESA", orderValue(QStringLiteral("CODIGO_EMPRESA")));
    set("SITUACAO", QStringLiteral("A"));
    for (const char* zero : {"LIMITE_MINIMO_PESO", "LIMITE_MAXIMO_PESO", "PERCENTUAL_VARIACAO_EMBALAGEM",
                             "PALLET_DISTINTO", "TOLERANCIA", "PERCENTUAL_DESOSSA", "IMPRIMIR_DATA_ABATE_REPROCESSO",
                             "GERA_CONSUMO_AUTO_OP_DESTINO", "IMPRIME_ETIQUETA_PALLET", "ENDERECAR_AUTOMATICAMENTE"})
        set(zero, 0);
    set("UNIDADE_PRODUZIDA_PALLET", QStringLiteral("C"));
    set("TIPO_UNIDADE_MEDIDA", QStringLiteral("P"));
    set("QUANTIDADE_PRODUZIR", 999999999);
    set("FORMATO_DATA_ETIQUETA", QStringLiteral("DD/MM/YYYY"));
    set("IMPRIME_VALIDADE", 1);
    set("IMPRIME_DATA_PRODUCAO", 1);
    set("IMPRIME_RASTREABILIDADE", 1);
    // When the line asks for piece counts the range starts wide open, 0 to 999999999; otherwise
    // minimum and maximum are both fixed at 1.
    const bool pieces = toNumber(lineValue(QStringLiteral("informar_qtde_pecas"))) != 0;
    set("QTD_MINIMA_PECAS", pieces ? 0 : 1);
    set("QTD_MAXIMA_PECAS", pieces ? 999999999 : 1);

    // The newest item of the order lends what a planner types again for the next one.
    const db::Result newest = conn_->query(
        QStringLiteral(
            "select i.id_parametro_lote, i.id_idioma, i.id_layout_exp, i.sequencial_produto, i.id_processo,\n"
            "       i.id_layout_etq_interna, i.id_layout_exp_secundario, i.id_layout_etiqueta_pallet,\n"
            "       p.codigo_produto, p.descricao as descricao_produto, p.descricao as nome_produto,\n"
            "       p.fator_rastreabilidade_desossa,\n"
            "       pl.numero_lote, pl.descricao as descricao_lote, idi.descricao as descricao_idioma,\n"
            "       pr.descricao as descricao_processo\n"
            "  from tavix_pcp.item_tabela_pcp i\n"
            "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
            "  left join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote\n"
            "  left join tavix_pcp.idioma idi on idi.id_idioma = i.id_idioma\n"
            "  left join tavix_pcp.processo pr on pr.id_processo = i.id_processo\n"
            " where i.id_tabela_pcp = :ID\n"
            " order by i.id_item_tabela_pcp desc\n"
            " limit 1"),
        {{QStringLiteral("ID"), orderId}});
    // The first item of an order finds no row here and starts without product, lot, language or
    // process.
    if (newest.rowCount() > 0) {
        for (const char* name : {"ID_PARAMETRO_LOTE", "ID_IDIOMA", "ID_LAYOUT_EXP", "SEQUENCIAL_PRODUTO", "ID_PROCESSO",
                                 "CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "NOME_PRODUTO", "FATOR_RASTREABILIDADE_DESOSSA",
                                 "NUMERO_LOTE", "DESCRICAO_LOTE", "DESCRICAO_IDIOMA", "DESCRICAO_PROCESSO"})
            set(name, newest.value(0, QLatin1String(name)));
        // Unlike the fields above, these layouts are copied only when positive, so a null or 0 in
        // the newest item leaves the new field untouched.
        for (const char* layout : {"ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_EXP_SECUNDARIO", "ID_LAYOUT_ETIQUETA_PALLET"})
            if (toNumber(newest.value(0, QLatin1String(layout))) > 0)
                set(layout, newest.value(0, QLatin1String(layout)));
    }
    // The label's inspection number is the plant's unless the raw material says otherwise;
    // the raw material comes with its own tab, so the plant's stands here.
    const QVariant fromRawMaterial = rawMaterialSif ? rawMaterialSif() : QVariant();
    const QVariant sif = !db::isNullValue(fromRawMaterial) ? fromRawMaterial : lineValue(QStringLiteral("sif"));
    if (!db::isNullValue(sif)) set("SIF", sif);
    // Priorities are counted per product, so without a copied product none is set here.
    if (!db::isNullValue(item(QStringLiteral("SEQUENCIAL_PRODUTO"))))
        set("PRIORIDADE_PRODUCAO", geraPrioridadeProducao(orderId, item(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                                          item(QStringLiteral("SEQUENCIAL_PRODUTO"))));
    if (toNumber(lineValue(QStringLiteral("data_producao_igual_program"))) == 1)
        set("DATA_PRODUCAO", orderValue(QStringLiteral("DATA_PROGRAMACAO")));
    // Shift flags are normalised while copied: exactly 1 stays 1, anything else becomes 0.
    for (int t = 1; t <= 4; ++t) {
        const QString name = QStringLiteral("TURNO%1").arg(t);
        Q_ItemTabelaPCP.findField(name)->setValue(toNumber(orderValue(name)) == 1 ? 1 : 0);
    }
}

// With other items of the product at priorities 1 and 3 the result is 4; with none, max() is null,
// counts as 0 and gives 1. A null item id is replaced by 0 because "<> null" is never true in SQL
// and would hide every row.
double OrderItems::geraPrioridadeProducao(const QVariant& idTabelaPcp, const QVariant& idItemTabelaPcp,
                                          const QVariant& sequencialProduto) const {
    const QVariant top =
        conn_->scalar(QStringLiteral("select max(prioridade_producao) from tavix_pcp.item_tabela_pcp\n"
                                     " where id_tabela_pcp = :ID and sequencial_produto = :PRODUTO\n"
                                     "   and id_item_tabela_pcp <> :ITEM"),
                      {{QStringLiteral("ID"), idTabelaPcp},
                       {QStringLiteral("PRODUTO"), sequencialProduto},
                       {QStringLiteral("ITEM"), db::isNullValue(idItemTabelaPcp) ? QVariant(0) : idItemTabelaPcp}});
    return toNumber(top) + 1;
}

// Runs at each edit() and records the values before the user changes them. AtualizaValoresItem
// subtracts the quantity, and afterPost compares the registration to decide on the audit.
void OrderItems::beforeEdit() {
    quantidade_anterior = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR"));
    Registro_Rotulo_Anterior = item(QStringLiteral("REGISTRO_ROTULO")).toString();
    inserindo = false;
}

// A sales order on the production order takes precedence over the item's own. Company and
// distribution switch are reset before the early returns, so a cleared or unknown sales order does
// not keep the previous one's values.
void OrderItems::determineSalesOrder() {
    const QVariant orderSales = orderValue(QStringLiteral("ID_ORDEM_VENDA"));
    vIdOrdemVenda = !db::isNullValue(orderSales) ? orderSales : item(QStringLiteral("ID_ORDEM_VENDA"));
    vEmpresaOrdemVenda = QVariant();
    distribuiProducaoOrdemVenda = 0;
    if (db::isNullValue(vIdOrdemVenda)) return;
    const db::Result r = conn_->query(
        QStringLiteral("select o.codigo_empresa, coalesce(pe.distribui_producao_encomendada, 0) as distribui\n"
                       "  from tavix_ven.ordem_venda o\n"
                       "  left join tavix_ven.parametro_exportacao pe on pe.codigo_empresa = o.codigo_empresa\n"
                       " where o.id_ordem_venda = :OV"),
        {{QStringLiteral("OV"), vIdOrdemVenda}});
    if (r.rowCount() == 0) return;
    vEmpresaOrdemVenda = r.value(0, QStringLiteral("codigo_empresa"));
    distribuiProducaoOrdemVenda = static_cast<int>(toNumber(r.value(0, QStringLiteral("distribui"))));
}

// Leaves the item in edit state with the new figures and does not post; storing them is up to the
// caller.
void OrderItems::AtualizaValoresItem() {
    determineSalesOrder();
    db::Field* alocado = Q_ItemTabelaPCP.findField(QStringLiteral("TOTAL_ALOCADO"));
    db::Field* saldo = Q_ItemTabelaPCP.findField(QStringLiteral("SALDO_CONTRATO"));
    db::Field* alocar = Q_ItemTabelaPCP.findField(QStringLiteral("TOTAL_ALOCAR"));
    // edit() fires beforeEdit, which records quantidade_anterior. It must therefore come before
    // the calculation below, or the subtraction would use another item's quantity.
    if (!Q_ItemTabelaPCP.isEditing()) Q_ItemTabelaPCP.edit();
    if (db::isNullValue(vIdOrdemVenda)) {
        alocado->setValue(0);
        saldo->setValue(0);
        return;
    }
    const QVariant product = item(QStringLiteral("SEQUENCIAL_PRODUTO"));
    if (db::isNullValue(product)) return;
    // The line's company when production is distributed per company, else every company.
    const QVariant lineCompany = lineValue(QStringLiteral("codigo_empresa"));
    // A null company among the parameters is avoided for the undistributed case by passing 0,
    // which stands for every company. The amount to allocate comes from the distribution rows of
    // the line's company when the switch is 1, else from the sales order's own items.
    const db::Result r = conn_->query(
        QStringLiteral(
            "select pkg_ordem_venda.total_alocado(:OV, :PRODUTO, :EMPRESA) as total_alocado,\n"
            "       case when cast(:DISTRIBUI as numeric) = 1\n"
            "            then (select sum(d.quantidade) from tavix_ven.item_distribuicao_producao d\n"
            "                   where d.id_ordem_venda = :OV and d.codigo_empresa = :EMPRESA_LINHA\n"
            "                     and d.sequencial_produto = :PRODUTO)\n"
            "            else (select sum(v.quantidade) from tavix_ven.ordem_venda_item v\n"
            "                   where v.id_ordem_venda = :OV and v.sequencial_produto = :PRODUTO) end as total_alocar"),
        {{QStringLiteral("OV"), vIdOrdemVenda},
         {QStringLiteral("PRODUTO"), product},
         {QStringLiteral("EMPRESA"), distribuiProducaoOrdemVenda == 1 ? lineCompany : QVariant(0)},
         {QStringLiteral("EMPRESA_LINHA"), lineCompany},
         {QStringLiteral("DISTRIBUI"), distribuiProducaoOrdemVenda}});
    const double queried = toNumber(r.value(0, QStringLiteral("total_alocado")));
    const double toAllocate = toNumber(r.value(0, QStringLiteral("total_alocar")));
    const double quantity = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR"));
    double allocated;
    const bool isNew = Q_ItemTabelaPCP.state() == db::DataSetState::Insert;
    // For a new item, or one moved to another sales order or product, the queried total does not
    // yet hold its quantity, so it is simply added: 500 queried plus 150 gives 650. Otherwise the
    // quantity it was read with is taken out first: 500 - 100 + 150 = 550. With 800 to allocate,
    // that leaves a balance of 250.
    if (isNew || itemChanged(QStringLiteral("ID_ORDEM_VENDA")) || itemChanged(QStringLiteral("SEQUENCIAL_PRODUTO")))
        allocated = queried + quantity;
    else
        allocated = queried - quantidade_anterior + quantity;
    alocado->setValue(allocated);
    alocar->setValue(toAllocate);
    saldo->setValue(toAllocate - allocated);
}

// Writes the cached change, joining a transaction that is already open or else running its own.
// Errors are passed on after the rollback, so callers can react.
void OrderItems::applyAndCommit() {
    if (conn_->inTransaction()) {
        // Whoever opened the transaction commits it with the rest of its work.
        Q_ItemTabelaPCP.applyUpdates();
        Q_ItemTabelaPCP.commitUpdates();
        return;
    }
    conn_->startTransaction();
    try {
        Q_ItemTabelaPCP.applyUpdates();
        conn_->commit();
    } catch (...) {
        conn_->rollback();
        throw;
    }
    // The cache is cleared only after the commit has succeeded. After a failure the change is
    // still pending, which keepEditing relies on.
    Q_ItemTabelaPCP.commitUpdates();
}

// The write comes first: if it fails, the order is not saved, the inputs are not recomputed and no
// audit is written.
void OrderItems::afterPost() {
    const bool edited = !inserindo;
    const QString previousRegistration = Registro_Rotulo_Anterior;
    try {
        applyAndCommit();
    } catch (...) {
        keepEditing();
        throw;
    }
    // An order row that is itself being edited is left alone, so posting an item does not store a
    // half-typed order.
    if (!order_.isEditing() && saveOrder) saveOrder();
    if (recomputeInputs) recomputeInputs();
    // Only an existing item that already had a registration is audited; filling in an empty one
    // writes no entry.
    if (edited && !previousRegistration.isEmpty() &&
        item(QStringLiteral("REGISTRO_ROTULO")).toString() != previousRegistration)
        writeLabelRegistrationAudit();
    // The stored values become the new starting point. After a change from 100 to 150, the next
    // calculation must subtract 150, not 100.
    Registro_Rotulo_Anterior = item(QStringLiteral("REGISTRO_ROTULO")).toString();
    quantidade_anterior = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR"));
    inserindo = false;
}

// A changed item that could not be written (another planner saved it first, say) goes
// back to edit with what the user typed, its change still waiting in the cache: nothing
// typed is lost, and saving again after a refresh of the list is up to the user. What the
// checks remember of the item as it was read stays as it was.
void OrderItems::keepEditing() {
    const int row = Q_ItemTabelaPCP.recNo();
    // Only a modified row is reopened; a failed insert or a row already in edit is left as it is.
    if (Q_ItemTabelaPCP.isEditing() || Q_ItemTabelaPCP.rowStatus(row) != db::RowStatus::Modified) return;
    const double quantity = quantidade_anterior;
    const QString registration = Registro_Rotulo_Anterior;
    try {
        Q_ItemTabelaPCP.edit();
    } catch (...) {
        // The failure being reported is the write's; the record then stays in browse.
    }
    // edit() fires beforeEdit, which takes the typed values for the original ones. Read as 100 and
    // typed as 150, the item would be remembered as 150 although the database still holds 100, so
    // the saved copies are put back.
    quantidade_anterior = quantity;
    Registro_Rotulo_Anterior = registration;
}

void OrderItems::writeLabelRegistrationAudit() {
    // Same switch as the module's audit log: 0 writes, anything else (or no row) does not.
    const QVariant active = conn_->scalar(QStringLiteral("select ativa_log_auditoria from tavix.config_tavix"));
    if (db::isNullValue(active) || active.toDouble() != 0) return;
    // The remark is cut to 2000 characters before the field and its values are appended, so a long
    // product description cannot push them out of the 4000 stored below.
    const QString remark =
        (QStringLiteral("Ordem de Produção: ") + numberText(toNumber(orderValue(QStringLiteral("ID_TABELA_PCP")))) +
         QStringLiteral("; Produto: ") + item(QStringLiteral("CODIGO_PRODUTO")).toString() + QStringLiteral(" - ") +
         item(QStringLiteral("DESCRICAO_PRODUTO")).toString())
            .left(2000);
    // The log has no columns of its own for the field and its values: they follow the remark.
    const QString text = remark + QStringLiteral("; Campo: REGISTRO_ROTULO; Anterior: ") + Registro_Rotulo_Anterior +
                         QStringLiteral("; Atual: ") + item(QStringLiteral("REGISTRO_ROTULO")).toString();
    // Joins an open transaction. With its own, the item has already been committed, so a rollback
    // here undoes only the log entry.
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        conn_->exec(
            QStringLiteral("insert into tavix.log_tavix (usuario, data, form, action, observacao)\n"
                           "values (session_user, date_trunc('second', localtimestamp), :FORM, 'UPDATE', :OBS)"),
            {{QStringLiteral("FORM"), QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe").left(50)},
             {QStringLiteral("OBS"), text.left(4000)}});
        if (own) conn_->commit();
    } catch (...) {
        if (own) conn_->rollback();
        throw;
    }
}

// Serves deletes made through the dataset. deleteItems works by SQL, does not pass here and
// therefore recomputes the inputs itself.
void OrderItems::afterDelete() {
    applyAndCommit();
    if (recomputeInputs) recomputeInputs();
}

// `shift` must be 1 to 4, as it forms the column name. Posting runs the full checks and afterPost,
// which leave the record in browse, so the last edit() lets the user carry on in the grid.
void OrderItems::gridShiftEdit(int shift, int value) {
    const QString name = QStringLiteral("TURNO%1").arg(shift);
    if (!Q_ItemTabelaPCP.isEditing()) Q_ItemTabelaPCP.edit();
    db::Field* field = Q_ItemTabelaPCP.findField(name);
    // The field is reset to 0 before the message and the abort, so a refused shift does not stay
    // ticked in the record.
    if (toNumber(orderValue(name)) != 1) {
        field->setValue(0);
        fw::Messages::error(tr("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."),
                            kAtencao);
        throw db::Abort();
    }
    field->setValue(value);
    Q_ItemTabelaPCP.post();
    Q_ItemTabelaPCP.edit();
}

void OrderItems::gridSalesOrderEdit(const QVariant& salesOrder) {
    if (!Q_ItemTabelaPCP.isEditing()) Q_ItemTabelaPCP.edit();
    // A cell the user emptied may arrive as blank text; it is stored as null so that the
    // allocation treats it as no sales order.
    const bool empty = db::isNullValue(salesOrder) || salesOrder.toString().trimmed().isEmpty();
    Q_ItemTabelaPCP.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(empty ? QVariant() : salesOrder);
    AtualizaValoresItem();
}

void OrderItems::gridDeboningEdit(double percentage) {
    if (!Q_ItemTabelaPCP.isEditing()) Q_ItemTabelaPCP.edit();
    Q_ItemTabelaPCP.findField(QStringLiteral("PERCENTUAL_DESOSSA"))->setValue(percentage);
    const double yield = itemNumber(QStringLiteral("RENDIMENTO_PRODUTO"));
    // Both rates are percentages of the order's total weight: a yield of 80, a weight of 10000 and
    // a deboning of 50 give 80 / 100 * 10000 * 50 / 100 = 4000. If either rate is 0, the quantity
    // already entered is kept.
    if (percentage != 0 && yield != 0)
        Q_ItemTabelaPCP.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))
            ->setValue(yield / 100 * toNumber(orderValue(QStringLiteral("PESO_TOTAL"))) * percentage / 100);
    // Must follow the quantity change, since the allocation reads it. An item still being inserted
    // is not recalculated here.
    if (Q_ItemTabelaPCP.state() == db::DataSetState::Edit) AtualizaValoresItem();
}

// `rows` are dataset positions and hold only until the list is reopened. Items already produced
// are passed over, while a printed label or a changed item stops the delete for the whole
// selection.
bool OrderItems::deleteItems(const QList<int>& rows) {
    if (rows.isEmpty()) {
        fw::Messages::information(tr("É necessário selecionar o(s) item(s) a ser(em) excluídos!"), kAtencao);
        return false;
    }
    if (!fw::Messages::yesNo(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), kAtencao)) return false;
    const int idCol = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP"));
    const int producedCol = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIDA"));
    const int versionCol = Q_ItemTabelaPCP.fieldIndex(QLatin1String(db::kRowVersionField));
    // Both lists grow together, because the version check pairs them by position.
    QStringList ids, versions;
    int skipped = 0;
    for (int row : rows) {
        if (toNumber(Q_ItemTabelaPCP.valueAt(row, producedCol)) > 0) {
            // A single produced item ends the command at once. Among several it is only counted:
            // with three selected and one produced, two are deleted and the user is told at the
            // end.
            if (rows.size() == 1) {
                fw::Messages::warning(tr(" Exclusão não permitida, item já produzido!"), kAtencao);
                return false;
            }
            ++skipped;
            continue;
        }
        // Written without decimals or exponent; the default format would turn 1234567 into
        // "1.23457e+06".
        ids << QString::number(Q_ItemTabelaPCP.valueAt(row, idCol).toDouble(), 'f', 0);
        versions << QString::number(Q_ItemTabelaPCP.valueAt(row, versionCol).toLongLong());
    }
    // Builds a PostgreSQL array literal such as "{12,15}", so one bound parameter carries the
    // whole selection.
    const QString idArray = QLatin1Char('{') + ids.join(QLatin1Char(',')) + QLatin1Char('}');
    const QString versionArray = QLatin1Char('{') + versions.join(QLatin1Char(',')) + QLatin1Char('}');
    if (!ids.isEmpty()) {
        // Asked before the transaction starts, so a refusal has nothing to roll back.
        const QVariant printed =
            conn_->scalar(QStringLiteral("select count(*) from tavix_pcp.impressao_etiqueta_interna\n"
                                         " where id_item_tabela_pcp = any(cast(:IDS as numeric[]))"),
                          {{QStringLiteral("IDS"), idArray}});
        if (toNumber(printed) > 0) {
            fw::Messages::warning(tr(" Exclusão não permitida, existem etiquetas internas impressas!"), kAtencao);
            return false;
        }
        // The manual inputs of an item's product go with it; one statement, all or nothing.
        const bool own = !conn_->inTransaction();
        if (own) conn_->startTransaction();
        try {
            // Every item still as it was read, locked until the delete: an item another
            // planner changed or deleted meanwhile refuses the whole delete.
            const QVariant unchanged = conn_->scalar(
                QStringLiteral("select count(*) from (\n"
                               "  select 1 from tavix_pcp.item_tabela_pcp i\n"
                               "    join unnest(cast(:IDS as numeric[]), cast(:VERSOES as bigint[])) as v(id, versao)\n"
                               "      on v.id = i.id_item_tabela_pcp and i.xmin::text::bigint = v.versao\n"
                               "   for update of i) x"),
                {{QStringLiteral("IDS"), idArray}, {QStringLiteral("VERSOES"), versionArray}});
            // Each unchanged item counts once, so 2 found for 3 ids means one was changed or
            // deleted. Throwing inside the try lets the rollback release the row locks when the
            // transaction is our own.
            if (toNumber(unchanged) != static_cast<double>(ids.size())) throw db::staleRowError();
            // The first delete returns order and product of the removed items, and the second uses
            // them to find the inputs with origin 'M'.
            conn_->exec(QStringLiteral("with itens as (\n"
                                       "  delete from tavix_pcp.item_tabela_pcp\n"
                                       "   where id_item_tabela_pcp = any(cast(:IDS as numeric[]))\n"
                                       "  returning id_tabela_pcp, sequencial_produto)\n"
                                       "delete from tavix_pcp.item_tabela_pcp_insumo n\n"
                                       " using itens\n"
                                       " where n.id_tabela_pcp = itens.id_tabela_pcp\n"
                                       "   and n.sequencial_produto = itens.sequencial_produto\n"
                                       "   and n.origem = 'M'"),
                        {{QStringLiteral("IDS"), idArray}});
            if (own) conn_->commit();
        } catch (...) {
            if (own) conn_->rollback();
            throw;
        }
    }
    // The SQL went past the dataset, which still shows the deleted rows; it is reread before the
    // inputs are recomputed.
    open();
    if (!ids.isEmpty() && recomputeInputs) recomputeInputs();
    // Any item left behind is told, not only when several were.
    if (skipped > 0)
        fw::Messages::information(tr(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"),
                                  kAtencao);
    return !ids.isEmpty();
}

// The ids are collected before any update or message, so the loop no longer depends on row
// positions.
void OrderItems::changeTare(const QList<int>& rows, std::optional<double> tare) {
    const int idCol = Q_ItemTabelaPCP.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP"));
    QVariantList ids;
    for (int row : rows) ids << Q_ItemTabelaPCP.valueAt(row, idCol);
    for (const QVariant& id : ids) {
        try {
            conn_->exec(QStringLiteral("update tavix_pcp.item_tabela_pcp set tara_ordem_producao = :TARA\n"
                                       " where id_item_tabela_pcp = :ID"),
                        {{QStringLiteral("TARA"), tare ? QVariant(*tare) : QVariant()}, {QStringLiteral("ID"), id}});
        } catch (const db::Error& e) {
            fw::Messages::error(
                tr("Falha ao atualizar a tara dos itens selecionados. Erro: ") + QString::fromStdString(e.message()),
                kAtencao);
        }
    }
    fw::Messages::information(tr("Processo de alteração da Tara Caixa Concluído!"), kAtencao);
    // Besides showing the new tare, the reread fetches the new row versions. Each update changes
    // xmin, and with the old versions a following deleteItems would refuse these items as changed.
    open();
}

// The message comes first because Abort carries no text of its own; the focus moves once the box
// is closed. Throwing from a check ends the post before anything is written.
void OrderItems::refuse(const QString& text, const QString& focus) const {
    fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, kAtencao, text});
    if (!focus.isEmpty() && focusControl) focusControl(focus);
    throw db::Abort();
}

}  // namespace items
