/*
 * Holds the raw materials of one production order in a dataset with cached updates and writes
 * posted or deleted rows to the database inside a transaction, with the order's row locked. The
 * dialogs run through add() and change(), which let inserts through. The dataset's events then
 * fill a new row from the order and its line, and after a post they apply it, with the slaughter
 * data of the order's items when that was asked for. An event refuses by throwing db::Abort, which
 * stops the insert or delete. Adding, changing, deleting and recalculating from the sheets end by
 * reloading the list, which keeps the current row by its key.
 */
#include "OrderRawMaterials.h"

#include <QRegularExpression>
#include <QStringList>

#include "RawMaterialSql.h"
#include "TracedReception.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/LineSetting.h"
#include "editor/OrderEditorQueries.h"
#include "framework/core/Messages.h"
#include "framework/forms/Rights.h"

namespace rawmaterials {

namespace {
using db::toNumber;

// A column name cannot be bound as a parameter, so callers splice it into the statement text and
// test it here first. SIF or TURNO1 pass; an empty name, one that starts with a digit, or one with
// a dot or a space does not.
bool plainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}
}  // namespace

// The handlers capture this, so the object has to stay at the address where it was built for as
// long as the dataset can raise events.
OrderRawMaterials::OrderRawMaterials(db::Connection* connection, db::DataSet& order)
    : Q_MateriaPrima(connection, QStringLiteral("Q_MateriaPrima")), conn_(connection), order_(order) {
    Q_MateriaPrima.sql() = sql::list();
    Q_MateriaPrima.updateSql().insert = sql::insert();
    Q_MateriaPrima.updateSql().modify = sql::modify();
    Q_MateriaPrima.updateSql().remove = sql::remove();
    Q_MateriaPrima.beforeInsert = [this](db::DataSet&) { beforeInsert(); };
    Q_MateriaPrima.onNewRecord = [this](db::DataSet&) { onNewRecord(); };
    Q_MateriaPrima.beforePost = [this](db::DataSet&) { beforePost(); };
    Q_MateriaPrima.afterPost = [this](db::DataSet&) { afterPost(); };
    Q_MateriaPrima.beforeDelete = [this](db::DataSet&) { beforeDelete(); };
    // Set on each open and only for display: the stored quantities keep their decimals. A column
    // the statement does not return is passed over.
    Q_MateriaPrima.afterOpen = [](db::DataSet& d) {
        for (const char* name : {"QUANTIDADE", "QTDE_TOTAL"})
            if (db::Field* f = d.findField(QLatin1String(name))) f->displayFormat = QStringLiteral(",0");
    };
    // ValidarSaldoRastreado() calls the reception through this function object, so another source
    // of amounts can be put in its place. The result is filled by position: the received weight
    // first, the produced weight second.
    readTraced = [](bool byWeight, const QString& code, double traced, double rawMaterial) {
        const host::TRastreioOrigem o = byWeight ? host::ReadTracedReceptionByWeight(code, traced, rawMaterial)
                                                 : host::ReadTracedReceptionByPieces(code, traced, rawMaterial);
        return TracedAmounts{o.pesoRecepcionado, o.pesoProduzido};
    };
}

OrderRawMaterials::~OrderRawMaterials() = default;

// The loaded row answers first, so edits not yet stored count, and a null held there is returned
// as null. The table is asked only when the row has no such field; with the order's dataset closed
// there is no id and the result is null without a query.
QVariant OrderRawMaterials::orderValue(const QString& name) const {
    if (order_.isActive() && order_.recordCount() > 0)
        if (db::Field* f = order_.findField(name)) return f->value();
    const QVariant id = order_.isActive() ? order_.findField(QStringLiteral("ID_TABELA_PCP"))->value() : QVariant();
    if (db::isNullValue(id) || !plainName(name)) return {};
    return conn_->scalar(
        QStringLiteral("select %1 from tavix_pcp.tabela_pcp where id_tabela_pcp = :ID").arg(name.toLower()),
        {{QStringLiteral("ID"), id}});
}

QVariant OrderRawMaterials::lineValue(const QString& name) const {
    return editor::lineSetting(*conn_, orderValue(QStringLiteral("ID_LINHA_PRODUCAO")), name);
}

QVariant OrderRawMaterials::companyParameter(const QString& name) const {
    if (!plainName(name)) return {};
    return conn_->scalar(
        QStringLiteral("select %1 from tavix_pcp.parametros where codigo_empresa = :EMPRESA").arg(name.toLower()),
        {{QStringLiteral("EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}});
}

int OrderRawMaterials::stockControlVersion() const {
    return static_cast<int>(
        toNumber(conn_->scalar(QStringLiteral("select versao_controle_estoque from tavix.config_tavix limit 1"))));
}

QVariant OrderRawMaterials::value(const QString& name) const { return Q_MateriaPrima.fieldByName(name).value(); }
void OrderRawMaterials::setValue(const QString& name, const QVariant& v) {
    Q_MateriaPrima.fieldByName(name).setValue(v);
}
bool OrderRawMaterials::changed(const QString& name) const {
    const db::Field& f = Q_MateriaPrima.fieldByName(name);
    return !db::sameValue(f.value(), f.oldValue());
}
bool OrderRawMaterials::inserting() const { return Q_MateriaPrima.state() == db::DataSetState::Insert; }
bool OrderRawMaterials::editing() const { return Q_MateriaPrima.state() == db::DataSetState::Edit; }
bool OrderRawMaterials::leftover() const { return toNumber(value(QStringLiteral("SOBRA"))) == 1; }

// An order is active while its hours history has a row in situation A that has started and not
// ended. The query returns a row or nothing, so the null test is the existence test.
bool OrderRawMaterials::activeInProduction() const {
    return !db::isNullValue(conn_->scalar(
        QStringLiteral(
            "select 1 from tavix_pcp.historico_horas_tabela_pcp\n"
            " where id_tabela_pcp = :ID and situacao = 'A' and data_inicio is not null and data_fim is null\n"
            " limit 1"),
        {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}}));
}

void OrderRawMaterials::open() {
    // The key has to be read before close(), which drops the rows and the position; locate() uses
    // it after the reload.
    const QVariant current = Q_MateriaPrima.isActive() && Q_MateriaPrima.recordCount() > 0
                                 ? Q_MateriaPrima.findField(QStringLiteral("ID_ORDEM_PRODUCAO"))->value()
                                 : QVariant();
    Q_MateriaPrima.close();
    // The parameters are set afresh each time because the order may have been moved to another
    // line, and sobra may have switched between raw materials and leftovers, since the last open.
    Q_MateriaPrima.params().set(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    Q_MateriaPrima.params().set(QStringLiteral("ID_LINHA_PRODUCAO"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_MateriaPrima.params().set(QStringLiteral("SOBRA"), sobra);
    Q_MateriaPrima.open();
    if (!db::isNullValue(current)) Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), current);
}

void OrderRawMaterials::close() { Q_MateriaPrima.close(); }

// Opens the gate that beforeInsert() checks, for the duration of the dialog. The list is reloaded
// whether the dialog returns or throws, and an exception still reaches the caller.
void OrderRawMaterials::add(const std::function<void()>& dialog) {
    adding_ = true;
    try {
        dialog();
    } catch (...) {
        // The gate closes before the reload, so nothing that follows a failed dialog can insert a
        // row.
        adding_ = false;
        open();
        throw;
    }
    adding_ = false;
    open();
}

// Shares add() for the reload at the end; inserts are therefore let through during a change as
// well.
void OrderRawMaterials::change(const std::function<void()>& dialog) { add(dialog); }

void OrderRawMaterials::beforeInsert() {
    // An insert started outside add() or change(), for example by a key in a grid, ends here
    // without a message.
    if (!adding_) throw db::Abort();
    // A reclassification turns one product into others: it takes one raw material only.
    if (orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("C") &&
        !db::isNullValue(conn_->scalar(QStringLiteral("select 1 from tavix_pcp.ordem_producao\n"
                                                      " where id_tabela_pcp = :ID limit 1"),
                                       {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}}))) {
        fw::Messages::warning(
            tr("Atenção! Para reclassificação de Produtos só é permitido um produto de origem para "
               "cada Ordem de Produção!"));
        throw db::Abort();
    }
}

// Fills the defaults of a new row before the user types. The values are copied from the order at
// this moment; a later change to the order does not reach them from here.
void OrderRawMaterials::onNewRecord() {
    const QVariant orderId = orderValue(QStringLiteral("ID_TABELA_PCP"));
    // The key is drawn before the row is stored, so code that needs the raw material's id can use
    // it while the row is still being typed. A cancelled insert leaves a gap in the sequence.
    setValue(QStringLiteral("ID_ORDEM_PRODUCAO"),
             conn_->scalar(QStringLiteral("select nextval('tavix_pcp.sq_ordem_producao')")));
    setValue(QStringLiteral("CODIGO_EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA")));
    setValue(QStringLiteral("ID_TABELA_PCP"), orderId);
    setValue(QStringLiteral("DATA"), orderValue(QStringLiteral("DATA_PROGRAMACAO")));
    setValue(QStringLiteral("SITUACAO"), QStringLiteral("P"));
    setValue(QStringLiteral("USUARIO"), conn_->scalar(QStringLiteral("select session_user::text")));
    setValue(QStringLiteral("SOBRA"), sobra == 1 ? 1 : 0);
    setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 0);
    const bool hangingReprocess = orderValue(QStringLiteral("ORIGEM")).toString() == QLatin1String("T") &&
                                  orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("R");
    setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), hangingReprocess ? 1 : 0);

    // The inspection number the order's items carry when they all agree on one, else the
    // plant's; a leftover without one takes the first raw material's.
    QVariant sif = conn_->scalar(QStringLiteral("select case when count(distinct sif) = 1 then min(sif) end\n"
                                                "  from tavix_pcp.item_tabela_pcp\n"
                                                " where id_tabela_pcp = :ID and sif is not null"),
                                 {{QStringLiteral("ID"), orderId}});
    // Items with 12, 12 and none give 12. Items with 12 and 34, or an order without numbered
    // items, give null, and the line's setting is taken.
    if (db::isNullValue(sif)) sif = lineValue(QStringLiteral("sif"));
    if (sobra == 1 && toNumber(sif) == 0) {
        const QVariant first = conn_->scalar(QStringLiteral("select sif from tavix_pcp.ordem_producao\n"
                                                            " where id_tabela_pcp = :ID and coalesce(sobra, 0) = 0\n"
                                                            " order by id_ordem_producao limit 1"),
                                             {{QStringLiteral("ID"), orderId}});
        if (!db::isNullValue(first)) sif = first;
    }
    setValue(QStringLiteral("SIF"), sif);
    // The shift flags are stored as 1 or 0 whatever the order holds, so a null there becomes 0.
    for (int t = 1; t <= 4; ++t) {
        const QString name = QStringLiteral("TURNO%1").arg(t);
        setValue(name, toNumber(orderValue(name)) == 1 ? 1 : 0);
    }
    const QVariant reception = orderValue(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    setValue(QStringLiteral("ID_RECEPCAO_PRODUTO"), reception);
    if (!db::isNullValue(reception))
        setValue(QStringLiteral("NUMERO_CERTIFICADO"),
                 conn_->scalar(QStringLiteral("select certificado_sanitario from tavix_ven.recepcao_produto\n"
                                              " where id_recepcao_produto = :ID"),
                               {{QStringLiteral("ID"), reception}}));
}

void OrderRawMaterials::afterPost() {
    // The request is taken and cleared before the write, so a write that fails cannot pass it on
    // to the next post.
    const bool rewrite = rewriteItems_;
    rewriteItems_ = false;
    try {
        applyAndCommit(rewrite);
    } catch (...) {
        // What the user typed stays in the cache, in edit, for another try.
        if (!Q_MateriaPrima.isEditing() && Q_MateriaPrima.rowStatus(Q_MateriaPrima.recNo()) == db::RowStatus::Modified)
            try {
                // If edit() fails too, its error is swallowed and the throw below still reports
                // the failed write, which is the one the user needs to see.
                Q_MateriaPrima.edit();
            } catch (...) {
            }
        throw;
    }
    if (rewrite && reopenItems) reopenItems();
}

// The raw material and, with a slaughter date, its slaughter data on the order's items go
// in one transaction: a write that fails leaves the items as they were.
void OrderRawMaterials::applyAndCommit(bool rewriteItems) {
    // When the caller already has a transaction open, the work joins it, and commit and rollback
    // are left to the caller.
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        // The lock comes before the writes and lasts until the transaction ends, so the order
        // cannot be closed between the check and the commit.
        lockOrder();
        Q_MateriaPrima.applyUpdates();
        if (rewriteItems) rewriteItemsSlaughterData();
        if (own) conn_->commit();
    } catch (...) {
        if (own) conn_->rollback();
        throw;
    }
    // The cache is settled only after the database has taken the rows; on a failure it still holds
    // the row that afterPost() puts back in edit.
    Q_MateriaPrima.commitUpdates();
}

// Needs an open transaction, or the lock would end with the statement. "For no key update" makes
// other writers of the order's row wait but lets foreign key checks against it pass. Situation X,
// or either date being set, refuses the write.
void OrderRawMaterials::lockOrder() const {
    // The order may have been ended, closed or cancelled by another planner since the
    // editor read it: its stored state decides, under the row lock.
    const db::Result r =
        conn_->query(QStringLiteral("select situacao, data_encerramento, data_fechamento from tavix_pcp.tabela_pcp\n"
                                    " where id_tabela_pcp = :ID for no key update"),
                     {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
    if (r.rowCount() == 0) return;  // an order not stored yet is written with its first raw material
    if (r.value(0, 0).toString() == QLatin1String("X") || !db::isNullValue(r.value(0, 1)) ||
        !db::isNullValue(r.value(0, 2)))
        throw db::staleRowError();
}

// The tracing text is the SIF in four digits, the date as day, month and two-digit year, and a
// fixed ending: SIF 123 begins it with 0123, no SIF with 0000. A SIF above 9999 does not fit the
// format and comes out as ####. A null date would make the whole text null, since || yields null
// when one side is null.
void OrderRawMaterials::rewriteItemsSlaughterData() {
    // An item that has produced boxes keeps the data printed on them.
    conn_->exec(
        QStringLiteral("update tavix_pcp.item_tabela_pcp i\n"
                       "   set data_abate = cast(:DATA_ABATE as timestamp),\n"
                       "       sif = cast(:SIF as numeric),\n"
                       "       rastreabilidade = to_char(coalesce(cast(:SIF as numeric), 0), 'FM0000')\n"
                       "                         || to_char(cast(:DATA_ABATE as timestamp), 'DDMMYY') || 'ØØØØ'\n"
                       " where i.id_tabela_pcp = :ID\n"
                       "   and coalesce(i.quantidade_produzida, 0) = 0\n"
                       "   and not exists (select 1 from tavix_pcp.lote_entrada le\n"
                       "                    where le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
                       "                      and le.producao = 1 and coalesce(le.cancelado, 0) = 0)"),
        {{QStringLiteral("DATA_ABATE"), value(QStringLiteral("DATA_ABATE"))},
         {QStringLiteral("SIF"), value(QStringLiteral("SIF"))},
         {QStringLiteral("ID"), value(QStringLiteral("ID_TABELA_PCP"))}});
}

// Returns true once the row is gone from the database and the list is reloaded, false when a check
// or the user stops it; a database error is thrown on. Linked lots are tested before linked
// terminals, so with both the user is first told of the lots.
bool OrderRawMaterials::deleteCurrent() {
    if (!Q_MateriaPrima.isActive() || Q_MateriaPrima.recordCount() == 0) return false;
    const QVariant orderId = orderValue(QStringLiteral("ID_TABELA_PCP"));
    const bool euPlant = toNumber(conn_->scalar(
                             QStringLiteral("select habilitado_ue from tavix_pec.parametros where codigo_empresa = :E"),
                             {{QStringLiteral("E"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}})) == 1;
    if (euPlant && !db::isNullValue(conn_->scalar(
                       QStringLiteral("select 1 from tavix_pcp.item_tabela_pcp where id_tabela_pcp = :ID limit 1"),
                       {{QStringLiteral("ID"), orderId}})))
        fw::Messages::warning(tr("Necessário excluir os Itens"), tr("Excluir!"));

    // The links of the raw material being deleted, whatever the dialog showed last.
    const db::Result links = conn_->query(
        QStringLiteral("select (select count(*) from tavix_pcp.ordem_producao_lote where id_ordem_producao = :ID) "
                       "as lotes,\n"
                       "       (select count(*) from tavix_pcp.ordem_producao_terminal where id_ordem_producao = :ID) "
                       "as terminais"),
        {{QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))}});
    if (toNumber(links.value(0, QStringLiteral("lotes"))) > 0) {
        fw::Messages::warning(tr("É Necessário excluir os Lotes Vinculados a Matéria-Prima"));
        return false;
    }
    if (toNumber(links.value(0, QStringLiteral("terminais"))) > 0) {
        fw::Messages::warning(tr("É Necessário excluir os Terminais Vinculados a Matéria-Prima"));
        return false;
    }

    if (fw::readRights(*conn_).NO_Delete) return false;
    if (!fw::Messages::yesNo(tr("Deseja excluir registro?"))) return false;
    // The delete's own checks may still refuse with a message: they run before the
    // transaction opens, so no window waits while the order is locked.
    try {
        // Runs beforeDelete() and takes the row out of the cache only; applyUpdates() below
        // deletes it in the database. An Abort comes after its own message, so it just becomes
        // false.
        Q_MateriaPrima.deleteRecord();
    } catch (const db::Abort&) {
        return false;
    }
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        lockOrder();
        Q_MateriaPrima.applyUpdates();
        if (own) conn_->commit();
    } catch (...) {
        if (own) conn_->rollback();
        // Undoes the cached delete before the reload, so the row that is still stored shows again.
        Q_MateriaPrima.cancelUpdates();
        open();
        throw;
    }
    Q_MateriaPrima.commitUpdates();
    open();
    return true;
}

// Recalculates the raw materials in the database from the products' technical sheets. One product
// without a sheet stops the whole run, and the message lists the codes of all such products.
bool OrderRawMaterials::updateFromSheets() {
    if (!fw::Messages::yesNo(tr("Deseja Atualizar as Matérias-Primas?"))) return false;
    if (activeInProduction()) {
        fw::Messages::warning(tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
        return false;
    }
    const db::Params order{{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}};
    const db::Result without = conn_->query(editor::sql::productsWithoutSheet(), order);
    if (without.rowCount() > 0) {
        QStringList codes;
        for (int i = 0; i < without.rowCount(); ++i) codes << without.value(i, 0).toString();
        fw::Messages::warning(tr("Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) ") +
                              QLatin1Char('\n') + codes.join(QStringLiteral(", ")) + QLatin1Char('\n') +
                              tr(" não possuem Ficha Técnica."));
        return false;
    }
    // A row still in edit is posted first, so the procedure works on what the user typed and the
    // reload does not discard it. If the post fails, the procedure is not called.
    if (Q_MateriaPrima.isEditing()) Q_MateriaPrima.post();
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        conn_->exec(QStringLiteral("call pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(cast(:ID as numeric))"), order);
        if (own) conn_->commit();
    } catch (...) {
        if (own) conn_->rollback();
        throw;
    }
    // The procedure changes the table behind the dataset's back, so the rows have to be read
    // again.
    open();
    return true;
}

// A boning weighing blocks the delete for any order. An order active in production blocks it only
// when the company locates raw material at boning and the order's origin is P; the history is not
// queried otherwise.
void OrderRawMaterials::beforeDelete() {
    const QVariant id = value(QStringLiteral("ID_ORDEM_PRODUCAO"));
    if (!db::isNullValue(conn_->scalar(
            QStringLiteral("select 1 from tavix_pec.pesagem_desossa where id_ordem_producao = :ID limit 1"),
            {{QStringLiteral("ID"), id}}))) {
        fw::Messages::warning(tr("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!"));
        throw db::Abort();
    }
    if (toNumber(companyParameter(QStringLiteral("localiza_materia_prima_desossa"))) == 1 &&
        orderValue(QStringLiteral("ORIGEM")).toString() == QLatin1String("P") && activeInProduction()) {
        fw::Messages::warning(tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
        throw db::Abort();
    }
}

// Returns what is left of the traced reception after this row's quantity. With 1000 received, 700
// programmed and 250 in the row, 950 is programmed and 50 remains; with 400 in the row the result
// is -100. A negative balance is returned, not refused, so the caller has to act on it. With no
// open list, product or traced reception it returns 1, a positive value that reads as enough
// balance, and showTracedBalance is not called.
double OrderRawMaterials::ValidarSaldoRastreado() {
    if (!Q_MateriaPrima.isActive()) return 1;
    const QString code = value(QStringLiteral("CODIGO_PRODUTO")).toString();
    const double traced = toNumber(value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")));
    if (code.isEmpty() || traced <= 0) return 1;
    const bool byWeight = toNumber(lineValue(QStringLiteral("utiliza_un_medida_insumo_cons"))) == 1;
    const TracedAmounts a = readTraced(byWeight, code, traced, toNumber(value(QStringLiteral("ID_ORDEM_PRODUCAO"))));
    const double programmed = a.programmed + toNumber(value(QStringLiteral("QUANTIDADE")));
    const double balance = a.received - programmed;
    if (showTracedBalance) showTracedBalance(a.received, programmed, balance);
    return balance;
}

// Does not return: after the message and the optional move of the focus it throws db::Abort, so
// code after a call to it is not reached.
void OrderRawMaterials::refuse(const QString& text, const QString& focus, const QString& title) const {
    fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, title, text});
    if (!focus.isEmpty() && focusControl) focusControl(focus);
    throw db::Abort();
}

// Like refuse(), but with the error icon and without moving the focus.
void OrderRawMaterials::refuseError(const QString& text, const QString& title) const {
    fw::Messages::show({fw::Icon::Error, fw::Buttons::Ok, title, text});
    throw db::Abort();
}

}  // namespace rawmaterials
