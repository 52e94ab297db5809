/*
 * Links outgoing and incoming invoices to one production order and keeps the four datasets that
 * show them in step with the database. open sets the order and company that the later calls work
 * on, so it must come first. Changes to the stored data go through write, which locks the order
 * row, checks its state, runs the change and reopens the datasets whether it worked or not. Simple
 * input checks come before the lock and report through refuse; rules that depend on stored rows
 * are checked under the lock and throw a Refusal, which write turns into a message.
 */
#include "OrderOutsideProcessing.h"

#include "OutsideProcessingSql.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "framework/core/Messages.h"

namespace outside {

namespace {
// The SQLSTATE PostgreSQL reports when a unique constraint rejects a row.
const char* kUniqueViolation = "23505";

// A refusal found inside the transaction: shown only after the rollback, so no message
// waits on the planner while the order row is locked.
struct Refusal {
    // The message for the planner; `error` chooses between an error and a warning box when it
    // reaches refuse.
    QString text;
    bool error;
};

// Reads a field of the current row, or gives an invalid QVariant when the dataset is closed or
// empty, so callers can treat "no row" like a null value.
QVariant keep(const db::DataSet& d, const char* key) {
    return d.isActive() && !d.isEmpty() ? d.fieldByName(QLatin1String(key)).value() : QVariant();
}

// Runs the query again and goes back to the row the planner was on, found by its key. The key has
// to be read before the close, since afterwards there is no current row. On a first open there is
// no key and the locate is skipped.
void reopen(db::DataSet& d, const char* key) {
    const QVariant current = keep(d, key);
    d.close();
    d.open();
    if (!db::isNullValue(current)) d.locate(QLatin1String(key), current);
}
}  // namespace

// The connection is kept as a plain pointer and used by the later queries, so it must outlive this
// object. The datasets get their SQL here but stay closed until open supplies the parameters.
OrderOutsideProcessing::OrderOutsideProcessing(db::Connection* connection)
    : Q_Remessa(connection, QStringLiteral("Q_Remessa")),
      Q_RemessaItens(connection, QStringLiteral("Q_RemessaItens")),
      Q_Retorno(connection, QStringLiteral("Q_Retorno")),
      Q_RetornoItens(connection, QStringLiteral("Q_RetornoItens")),
      conn_(connection) {
    Q_Remessa.sql() = sql::remessa();
    Q_RemessaItens.sql() = sql::remessaItens();
    Q_Retorno.sql() = sql::retorno();
    Q_RetornoItens.sql() = sql::retornoItens();
}

// Also serves as the refresh after a write, called then with the stored order and company. Calling
// it again for the same order keeps the current row of each dataset where that row still exists.
void OrderOutsideProcessing::open(const QVariant& order, const QVariant& company) {
    order_ = order;
    company_ = company;
    for (db::DataSet* d : {&Q_Remessa, &Q_RemessaItens, &Q_Retorno, &Q_RetornoItens}) {
        d->params().set(QStringLiteral("ID_TABELA_PCP"), order);
        d->params().set(QStringLiteral("CODIGO_EMPRESA"), company);
    }
    reopen(Q_Remessa, "ID_TABELA_PCP_REM_BENEFI");
    reopen(Q_RemessaItens, "ID_ITEM_NOTA");
    reopen(Q_Retorno, "ID_TABELA_PCP_RET_BENEFI");
    reopen(Q_RetornoItens, "ID_ITEM_NOTA");
}

void OrderOutsideProcessing::close() {
    for (db::DataSet* d : {&Q_Remessa, &Q_RemessaItens, &Q_Retorno, &Q_RetornoItens}) d->close();
}

bool OrderOutsideProcessing::hasRemittances() const { return Q_Remessa.isActive() && !Q_Remessa.isEmpty(); }

QString OrderOutsideProcessing::lastRemittanceText() {
    return tr(
        "Não é possível excluir a última Nota de Remessa: existem Notas de Retorno lançadas para esta O.P. "
        "Exclua primeiro os retornos.");
}

// Shows the message and then throws, so it does not return to the caller. Code after a call can
// rely on the tested condition being false. Work running inside write throws a Refusal instead,
// because a message box there would hold the row lock while it waits for an answer.
void OrderOutsideProcessing::refuse(const QString& text, bool error) const {
    if (error)
        fw::Messages::error(text, tr("Programação da Produção"));
    else
        fw::Messages::warning(text);
    throw db::Abort();
}

// Locks the order row and checks that its stored state still allows the change. Need::Open asks
// for a situacao other than X and C, a liberado other than 1 and both dates null. The other need
// only rules out X and a filled data_fechamento: an order with situacao C and no data_fechamento
// fails the first and passes the second.
void OrderOutsideProcessing::lockOrder(Need need) const {
    // The lock lasts until the transaction ends, so two writes on the same order run one after the
    // other. "No key" still lets other sessions insert rows that refer to the order by foreign
    // key.
    const db::Result r = conn_->query(
        QStringLiteral("select situacao, liberado, data_encerramento, data_fechamento from tavix_pcp.tabela_pcp\n"
                       " where id_tabela_pcp = :ID for no key update"),
        {{QStringLiteral("ID"), order_}});
    if (r.rowCount() == 0) throw db::staleRowError();
    const QString situacao = r.value(0, 0).toString();
    const bool cancelled = situacao == QLatin1String("X");
    const bool closed = !db::isNullValue(r.value(0, 3));
    // A null liberado converts to 0 and so counts as not 1.
    const bool open = !cancelled && situacao != QLatin1String("C") && r.value(0, 1).toInt() != 1 &&
                      db::isNullValue(r.value(0, 2)) && !closed;
    if (need == Need::Open ? !open : (cancelled || closed)) throw db::staleRowError();
}

// Runs `work` under the order lock. A transaction already open belongs to the caller: it is then
// neither committed nor rolled back here, and the changes last only if the caller commits.
// Otherwise one is started, committed after `work`, and rolled back on any exception, a failed
// commit included.
template <typename F>
void OrderOutsideProcessing::write(Need need, F work) {
    const bool own = !conn_->inTransaction();
    if (own) conn_->startTransaction();
    try {
        // The lock comes before the work so that what the work counts cannot be changed meanwhile
        // by another write of this class on the same order.
        lockOrder(need);
        work();
        if (own) conn_->commit();
    } catch (const Refusal& r) {
        if (own) conn_->rollback();
        // Reopened before the message, so the planner sees the stored rows behind it. refuse then
        // leaves by throwing, and the reopening at the end is not reached.
        open(order_, company_);
        refuse(r.text, r.error);
    } catch (...) {
        if (own) conn_->rollback();
        open(order_, company_);
        throw;
    }
    open(order_, company_);
}

void OrderOutsideProcessing::checkProcessor(const QVariant& processorCode) const {
    // Text that is not a number converts to 0 and is refused as well.
    if (db::isNullValue(processorCode) || processorCode.toDouble() == 0)
        refuse(tr("É Necessário informar a entidade de terceiro!"), false);
}

// Adds a remittance when `linkId` is null, otherwise changes the invoice of that link. Both cases
// pass the same two checks under the lock: the invoice is not yet on this order, and it is an
// eligible one for the order's processor.
void OrderOutsideProcessing::storeRemittance(const QVariant& linkId, const QVariant& invoice) {
    if (db::isNullValue(invoice)) refuse(tr("É necessario informar a Nota de Saída."), true);
    write(Need::Open, [&] {
        const double twice =
            conn_
                ->scalar(QStringLiteral("select count(*) from tavix_pcp.tabela_pcp_rem_beneficiamento\n"
                                        " where id_tabela_pcp = :ID and sequencial_nota_saida = :NOTA\n"
                                        "   and id_tabela_pcp_rem_benefi is distinct from cast(:LINK as numeric)"),
                         {{QStringLiteral("ID"), order_},
                          {QStringLiteral("NOTA"), invoice},
                          {QStringLiteral("LINK"), linkId}})
                .toDouble();
        // The link being edited is left out of the count. Saving link 7 again with its own invoice
        // counts 0 and passes; adding that invoice as a new link counts 1 and is refused. With a
        // null link "is distinct from" is true for each stored id, where "<>" would give null and
        // count nothing.
        if (twice > 0) throw Refusal{tr("Atenção! Esta nota já esta lançada para esta O.P!"), false};
        // The lookup offered only these invoices; the stored processor and invoice decide.
        const double eligible =
            conn_
                ->scalar(QStringLiteral("select count(*) from tavix_mat.nota_saida ns\n"
                                        "  join tavix_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido\n"
                                        "  join tavix_ven.categoria_pedido cp\n"
                                        "    on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
                                        "  join tavix_fin.cliente c on c.codigo_cliente = ns.codigo_cliente\n"
                                        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = :ID\n"
                                        " where ns.sequencial_nota_saida = :NOTA and ns.situacao = 'I'\n"
                                        "   and cp.beneficiamento_externo = 1\n"
                                        "   and c.id_entidade = t.id_entidade_terceira\n"
                                        "   and ns.codigo_empresa = t.codigo_empresa"),
                         {{QStringLiteral("ID"), order_}, {QStringLiteral("NOTA"), invoice}})
                .toDouble();
        // The order's id_entidade_terceira has to equal the customer's entity. If either is null
        // the comparison matches nothing, so an order without a processor ends here too.
        if (eligible == 0)
            throw Refusal{tr("A Nota de Saída informada não é uma remessa autorizada para o beneficiador desta O.P."),
                          false};
        // The update names the order as well as the link, so a link of another order is not
        // touched. Any count other than 1 means the row is no longer there as shown, and the
        // exception undoes the transaction.
        if (db::isNullValue(linkId))
            conn_->exec(
                QStringLiteral("insert into tavix_pcp.tabela_pcp_rem_beneficiamento\n"
                               "       (id_tabela_pcp_rem_benefi, id_tabela_pcp, sequencial_nota_saida, usuario)\n"
                               "values (nextval('tavix_pcp.sq_tabela_pcp_rem_benef'), :ID, :NOTA, session_user)"),
                {{QStringLiteral("ID"), order_}, {QStringLiteral("NOTA"), invoice}});
        else if (conn_->exec(QStringLiteral("update tavix_pcp.tabela_pcp_rem_beneficiamento\n"
                                            "   set sequencial_nota_saida = :NOTA\n"
                                            " where id_tabela_pcp_rem_benefi = :LINK and id_tabela_pcp = :ID"),
                             {{QStringLiteral("ID"), order_},
                              {QStringLiteral("NOTA"), invoice},
                              {QStringLiteral("LINK"), linkId}}) != 1)
            throw db::staleRowError();
    });
}

// An early answer from the open datasets, without a lock or a query, so it can be out of date;
// deleteRemittance repeats the rule on the stored rows. A null link stops the action without a
// message.
void OrderOutsideProcessing::checkDeleteRemittance(const QVariant& linkId) const {
    if (db::isNullValue(linkId)) throw db::Abort();
    if (Q_Remessa.recordCount() <= 1 && Q_Retorno.isActive() && !Q_Retorno.isEmpty())
        refuse(lastRemittanceText(), false);
}

void OrderOutsideProcessing::deleteRemittance(const QVariant& linkId) {
    if (db::isNullValue(linkId)) return;
    write(Need::Open, [&] {
        // The stored links decide: another planner may have added a return meanwhile.
        const db::Result r = conn_->query(
            QStringLiteral(
                "select (select count(*) from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = :ID),\n"
                "       (select count(*) from tavix_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = :ID)"),
            {{QStringLiteral("ID"), order_}});
        // With 1 remittance and 2 returns the delete is refused; with 2 remittances it goes
        // through and leaves one behind the returns. Two scalar subqueries give exactly one row,
        // so reading row 0 needs no check.
        if (r.value(0, 0).toDouble() <= 1 && r.value(0, 1).toDouble() > 0) throw Refusal{lastRemittanceText(), false};
        // The affected rows are not counted: a link that is already gone deletes nothing and is no
        // error, unlike in the updates.
        conn_->exec(QStringLiteral("delete from tavix_pcp.tabela_pcp_rem_beneficiamento\n"
                                   " where id_tabela_pcp_rem_benefi = :LINK and id_tabela_pcp = :ID"),
                    {{QStringLiteral("ID"), order_}, {QStringLiteral("LINK"), linkId}});
    });
}

// Gives the customer entity of the current remittance row. A null never comes back, because refuse
// throws when there is no remittance or its entity is empty.
QVariant OrderOutsideProcessing::returnSender() const {
    const QVariant entity = keep(Q_Remessa, "ID_ENTIDADE_CLIENTE");
    if (!hasRemittances() || db::isNullValue(entity)) refuse(tr("É Necessário Informar as Notas de Remessa!"), false);
    return entity;
}

// Adds or changes a return, depending on whether `linkId` is null. The first test reads the open
// dataset only; the query under the lock covers the stored remittances, since with none of them
// its list of entities is empty and no invoice qualifies.
void OrderOutsideProcessing::storeReturn(const QVariant& linkId, const QVariant& invoice, const QString& returnType) {
    if (!hasRemittances()) refuse(tr("É Necessário Informar as Notas de Remessa!"), false);
    if (db::isNullValue(invoice)) refuse(tr("É necessario informar a Nota de Entrada."), true);
    if (returnType != QLatin1String("A") && returnType != QLatin1String("I"))
        refuse(tr("É necessario informar o Tipo de Retorno"), true);
    write(Need::Open, [&] {
        // The processor is a customer on the outgoing invoices and a supplier on the incoming one;
        // the two records are matched by their shared id_entidade.
        const double eligible =
            conn_
                ->scalar(
                    QStringLiteral(
                        "select count(*) from tavix_mat.nota_entrada ne\n"
                        "  join tavix_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor\n"
                        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = :ID\n"
                        " where ne.sequencial_nota_entrada = :NOTA and ne.situacao = 'F'\n"
                        "   and ne.codigo_empresa = t.codigo_empresa\n"
                        "   and f.id_entidade in (select c.id_entidade\n"
                        "                           from tavix_pcp.tabela_pcp_rem_beneficiamento r\n"
                        "                           join tavix_mat.nota_saida ns\n"
                        "                             on ns.sequencial_nota_saida = r.sequencial_nota_saida\n"
                        "                           join tavix_fin.cliente c on c.codigo_cliente = ns.codigo_cliente\n"
                        "                          where r.id_tabela_pcp = :ID)"),
                    {{QStringLiteral("ID"), order_}, {QStringLiteral("NOTA"), invoice}})
                .toDouble();
        if (eligible == 0)
            throw Refusal{tr("A Nota de Entrada informada não é um retorno do beneficiador das remessas desta O.P."),
                          false};
        // The uniqueness is left to the database, because the lock covers this order only and
        // another order could take the invoice at the same moment. After such an error PostgreSQL
        // rejects further statements until a rollback, so the handler only translates it and
        // leaves the undoing to write.
        try {
            if (db::isNullValue(linkId))
                conn_->exec(
                    QStringLiteral(
                        "insert into tavix_pcp.tabela_pcp_ret_beneficiamento\n"
                        "       (id_tabela_pcp_ret_benefi, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno,\n"
                        "        usuario)\n"
                        "values (nextval('tavix_pcp.sq_tabela_pcp_ret_benef'), :ID, :NOTA, :TIPO, session_user)"),
                    {{QStringLiteral("ID"), order_},
                     {QStringLiteral("NOTA"), invoice},
                     {QStringLiteral("TIPO"), returnType}});
            else if (conn_->exec(QStringLiteral("update tavix_pcp.tabela_pcp_ret_beneficiamento\n"
                                                "   set sequencial_nota_entrada = :NOTA, tipo_retorno = :TIPO\n"
                                                " where id_tabela_pcp_ret_benefi = :LINK and id_tabela_pcp = :ID"),
                                 {{QStringLiteral("ID"), order_},
                                  {QStringLiteral("NOTA"), invoice},
                                  {QStringLiteral("TIPO"), returnType},
                                  {QStringLiteral("LINK"), linkId}}) != 1)
                throw db::staleRowError();
        } catch (const db::Error& e) {
            // Another order took this invoice since the lookup listed it.
            if (e.sqlstate() == kUniqueViolation)
                throw Refusal{tr("Atenção! Esta Nota de Entrada já está lançada em outra O.P!"), false};
            throw;
        }
        // What comes back is raw material until someone says otherwise.
        conn_->exec(QStringLiteral("update tavix_nfe.item_nota i\n"
                                   "   set tipo_retorno_producao_externa = 'MP'\n"
                                   "  from tavix_mat.nota_entrada ne\n"
                                   " where ne.sequencial_nota_entrada = :NOTA\n"
                                   "   and i.id_nota_fiscal = ne.id_nota_fiscal\n"
                                   "   and i.tipo_retorno_producao_externa is null"),
                    {{QStringLiteral("NOTA"), invoice}});
    });
}

// Changes only the type of an existing return; the invoice and its items stay as they are, so the
// eligibility check is not repeated.
void OrderOutsideProcessing::setReturnType(const QVariant& linkId, const QString& returnType) {
    if (returnType != QLatin1String("A") && returnType != QLatin1String("I"))
        refuse(tr("É necessario informar o Tipo de Retorno"), true);
    write(Need::Open, [&] {
        if (conn_->exec(QStringLiteral("update tavix_pcp.tabela_pcp_ret_beneficiamento set tipo_retorno = :TIPO\n"
                                       " where id_tabela_pcp_ret_benefi = :LINK and id_tabela_pcp = :ID"),
                        {{QStringLiteral("ID"), order_},
                         {QStringLiteral("TIPO"), returnType},
                         {QStringLiteral("LINK"), linkId}}) != 1)
            throw db::staleRowError();
    });
}

// Removes the link only. The types already set on the invoice's items are not reset, and linking
// the invoice again finds them as they were.
void OrderOutsideProcessing::deleteReturn(const QVariant& linkId) {
    if (db::isNullValue(linkId)) return;
    write(Need::Open, [&] {
        conn_->exec(QStringLiteral("delete from tavix_pcp.tabela_pcp_ret_beneficiamento\n"
                                   " where id_tabela_pcp_ret_benefi = :LINK and id_tabela_pcp = :ID"),
                    {{QStringLiteral("ID"), order_}, {QStringLiteral("LINK"), linkId}});
    });
}

// A code outside the list is ignored without a message. The weaker need lets items still be
// classified on an order with liberado 1 or a filled data_encerramento, where the links themselves
// can no longer change.
void OrderOutsideProcessing::setCostType(const QVariant& itemId, const QString& costType) {
    static const QStringList kTypes{QStringLiteral("MP"), QStringLiteral("SV"), QStringLiteral("IS"),
                                    QStringLiteral("EB")};
    if (!kTypes.contains(costType)) return;
    write(Need::NotClosed, [&] {
        // Only an item that came back on one of this order's returns.
        if (conn_->exec(
                QStringLiteral("update tavix_nfe.item_nota i set tipo_retorno_producao_externa = :TIPO\n"
                               " where i.id_item_nota = :ITEM\n"
                               "   and exists (select 1 from tavix_pcp.tabela_pcp_ret_beneficiamento r\n"
                               "                 join tavix_mat.nota_entrada ne\n"
                               "                   on ne.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
                               "                where r.id_tabela_pcp = :ID and ne.id_nota_fiscal = i.id_nota_fiscal)"),
                {{QStringLiteral("ID"), order_},
                 {QStringLiteral("TIPO"), costType},
                 {QStringLiteral("ITEM"), itemId}}) != 1)
            throw db::staleRowError();
    });
}

// True when no item on the order's returns lacks a type, which includes an order without returns.
// Otherwise it warns and gives false, without throwing, so the caller has to act on the result. It
// reads the stored rows without a lock.
bool OrderOutsideProcessing::returnsClassified() const {
    const double open =
        conn_
            ->scalar(QStringLiteral(
                         "select count(*) from tavix_pcp.tabela_pcp_ret_beneficiamento r\n"
                         "  join tavix_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
                         "  join tavix_nfe.item_nota i on i.id_nota_fiscal = ne.id_nota_fiscal\n"
                         " where r.id_tabela_pcp = :ID and i.tipo_retorno_producao_externa is null"),
                     {{QStringLiteral("ID"), order_}})
            .toDouble();
    if (open == 0) return true;
    fw::Messages::warning(
        tr("Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) "
           "preenchido(s) o Tipo Consumo. Por favor verifique!"));
    return false;
}

}  // namespace outside
