/*
 * Keeps the cached list of an order's inputs in step with the database: each way of changing a row
 * ends in a short transaction and, for recomputing and deleting, in a fresh read. Dataset hooks
 * carry the rules, so grid and dialog edits pass the same checks: an insert needs the flag set by
 * add, a post is written out at once by the after-post hook, and a delete through the dataset is
 * refused. Values of the order come from the editor's row first and from the stored table
 * otherwise. Rows with id 0 are sums, and the id test that spots them guards edits, typed
 * materials and deletes alike.
 */
#include "OrderInputs.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

#include "InputSql.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/LineSetting.h"
#include "editor/OrderEditorQueries.h"
#include "framework/core/Messages.h"
#include "lifecycle/OrderTransaction.h"

namespace inputs {

namespace {
using db::isNullValue;
using db::toNumber;

// A column name cannot be bound as a parameter, so orderValue pastes it into the SQL text. Only
// ASCII letters, digits and underscores pass, with no leading digit: "OPERACAO" passes, "A B",
// "1A" and an empty name do not.
bool plainName(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return plain.match(name).hasMatch();
}

const QString kId = QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO");

// Runs `work` as one transaction of its own, or as a savepoint of the caller's.
template <typename F>
void inTransaction(db::Connection& c, F&& work) {
    // When work throws, commit is never reached and the exception goes on to the caller.
    lifecycle::OrderTransaction tx(c);
    work();
    tx.commit();
}
}  // namespace

// The order of the tests matters: "C" wins even when an ending exists, and an unknown line means
// the whole order whatever partialEndings says. So hasEnding counts only for a known line with
// partial endings: true gives LatestEnding, false gives None.
Recompute recomputeRoute(const RecomputeInputs& in) {
    if (in.operacao == QLatin1String("C")) return Recompute::None;
    if (!in.lineKnown || !in.partialEndings) return Recompute::WholeOrder;
    return in.hasEnding ? Recompute::LatestEnding : Recompute::None;
}

// The hooks capture this, so the object must stay at one address while the dataset lives; the
// header deletes copying.
OrderInputs::OrderInputs(db::Connection* connection, db::DataSet& order)
    : Q_Insumos(connection, QStringLiteral("Q_Insumos")), conn_(connection), order_(order) {
    Q_Insumos.sql() = sql::list();
    // With cached updates a post changes only the local row; afterPost is what sends it to the
    // database. No delete statement is set, since deleteRows runs its own.
    Q_Insumos.setCachedUpdates(true);
    Q_Insumos.updateSql().insert = sql::insert();
    Q_Insumos.updateSql().modify = sql::modify();
    Q_Insumos.beforeInsert = [this](db::DataSet&) { beforeInsert(); };
    Q_Insumos.onNewRecord = [this](db::DataSet&) { onNewRecord(); };
    Q_Insumos.beforeEdit = [this](db::DataSet&) { beforeEdit(); };
    Q_Insumos.beforePost = [this](db::DataSet&) { beforePost(); };
    Q_Insumos.afterPost = [this](db::DataSet&) { afterPost(); };
    // Rows go through deleteRows, which names exactly what it deletes.
    Q_Insumos.beforeDelete = [](db::DataSet&) { throw db::Abort(); };
    Q_Insumos.onFieldChange = [this](db::Field& f) { fieldChanged(f); };
    Q_Insumos.afterOpen = [](db::DataSet& d) {
        for (const char* name : {"CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL"})
            if (db::Field* f = d.findField(QLatin1String(name))) f->displayFormat = QStringLiteral(",0.00000");
    };
}

OrderInputs::~OrderInputs() = default;

// The editor's row comes first, so values changed there but not yet stored are seen. A field that
// row lacks is read from the stored table, at the cost of one query per call. Without an order id,
// or with a name plainName rejects, the result is a null QVariant.
QVariant OrderInputs::orderValue(const QString& name) const {
    if (order_.isActive() && order_.recordCount() > 0)
        if (db::Field* f = order_.findField(name)) return f->value();
    const QVariant id = order_.isActive() ? order_.findField(QStringLiteral("ID_TABELA_PCP"))->value() : QVariant();
    if (isNullValue(id) || !plainName(name)) return {};
    return conn_->scalar(
        QStringLiteral("select %1 from tavix_pcp.tabela_pcp where id_tabela_pcp = :ID").arg(name.toLower()),
        {{QStringLiteral("ID"), id}});
}

// Uses the line in the order's row, whereas atualizaInsumos asks screenLineValue for the line
// chosen on the screen.
QVariant OrderInputs::lineValue(const QString& name) const {
    return editor::lineSetting(*conn_, orderValue(QStringLiteral("ID_LINHA_PRODUCAO")), name);
}

bool OrderInputs::jointProduction() const { return toNumber(orderValue(QStringLiteral("PRODUCAO_CONJUNTA"))) == 1; }

QVariant OrderInputs::value(const QString& name) const { return Q_Insumos.fieldByName(name).value(); }
void OrderInputs::setValue(const QString& name, const QVariant& v) { Q_Insumos.fieldByName(name).setValue(v); }
bool OrderInputs::inserting() const { return Q_Insumos.state() == db::DataSetState::Insert; }

// The current key must be taken before the close, which drops the rows. The parameters are set on
// each opening, so a changed order or encerramento takes effect here.
void OrderInputs::open() {
    const QVariant current =
        Q_Insumos.isActive() && Q_Insumos.recordCount() > 0 ? Q_Insumos.fieldByName(kId).value() : QVariant();
    Q_Insumos.close();
    Q_Insumos.params().set(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    Q_Insumos.params().set(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), encerramento);
    Q_Insumos.open();
    // Id 0 is not looked up: summed rows share it, so it would not tell one from another.
    if (!isNullValue(current) && toNumber(current) != 0) Q_Insumos.locate(kId, current);
}

void OrderInputs::close() { Q_Insumos.close(); }

// The first entry carries id 0, the same value that makes encerramento list every ending. Any kind
// other than "F" is shown as still in elaboration.
QList<EndingChoice> OrderInputs::endings() const {
    QList<EndingChoice> out{{0, tr("<Todos>")}};
    const db::Result r =
        conn_->query(sql::endings(), {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
    for (int i = 0; i < r.rowCount(); ++i) {
        const QString day = r.value(i, 1).toDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
        const QString kind =
            r.value(i, 2).toString() == QLatin1String("F") ? tr("Produção Finalizada") : tr("Produção em Elaboração");
        out.append({toNumber(r.value(i, 0)), day + QStringLiteral(" - ") + kind});
    }
    return out;
}

// An order without endings gives an empty result, so callers test rowCount before reading the id
// in the first column.
db::Result OrderInputs::latestEnding() const {
    return conn_->query(sql::latestEnding(), {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
}

void OrderInputs::atualizaInsumos(int encerrando) {
    // The package works on stored rows, so a pending edit has to be written first. If its checks
    // or the write throw, nothing is recomputed.
    if (Q_Insumos.isEditing()) Q_Insumos.post();
    const QVariant orderId = orderValue(QStringLiteral("ID_TABELA_PCP"));
    RecomputeInputs in;
    in.operacao = orderValue(QStringLiteral("OPERACAO")).toString();
    // With no callback set, the line counts as not chosen, which leads to the whole-order route
    // unless the operation is "C".
    const QVariant lineId = screenLineValue ? screenLineValue(QStringLiteral("id_linha_producao")) : QVariant();
    in.lineKnown = !isNullValue(lineId);
    // The callback is called again only when lineKnown is true, which also proves that it is set.
    in.partialEndings = in.lineKnown && toNumber(screenLineValue(QStringLiteral("permite_fechar_op_elaboracao"))) == 1;
    QVariant ending;
    // The ending is queried only where the route can depend on it.
    if (in.partialEndings && in.operacao != QLatin1String("C")) {
        const db::Result latest = latestEnding();
        if (latest.rowCount() > 0) ending = latest.value(0, 0);
    }
    in.hasEnding = !isNullValue(ending);
    switch (recomputeRoute(in)) {
        case Recompute::None:
            break;
        case Recompute::WholeOrder:
            inTransaction(*conn_, [&] {
                conn_->exec(QStringLiteral("/*PRG# 7994*/ call pkg_tabela_pcp.calc_ficha_tecnica_consumido("
                                           "cast(:ID as numeric), cast(:ENCERRANDO as numeric))"),
                            {{QStringLiteral("ID"), orderId}, {QStringLiteral("ENCERRANDO"), encerrando}});
            });
            break;
        case Recompute::LatestEnding:
            inTransaction(*conn_, [&] {
                conn_->exec(QStringLiteral("/*PRG# 7994*/ call pkg_tabela_pcp.calc_ficha_tecnica_consum_parc("
                                           "cast(:ID as numeric), cast(:ENCERRANDO as numeric), "
                                           "cast(:ENCERRAMENTO as numeric))"),
                            {{QStringLiteral("ID"), orderId},
                             {QStringLiteral("ENCERRANDO"), encerrando},
                             {QStringLiteral("ENCERRAMENTO"), ending}});
            });
            break;
    }
    // Runs on the None route too, so a changed encerramento still shows.
    open();
}

// A single product without a sheet stops the whole recomputation. Both refusals return false;
// missingSheets tells them apart, since it is cleared first and filled only when sheets are
// lacking.
bool OrderInputs::updateFromSheets(QString* missingSheets) {
    if (missingSheets) missingSheets->clear();
    if (!fw::Messages::yesNo(tr("Deseja Atualizar os Insumos?"))) return false;
    const db::Result without = conn_->query(editor::sql::productsWithoutSheet(),
                                            {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
    if (without.rowCount() > 0) {
        QStringList codes;
        for (int i = 0; i < without.rowCount(); ++i) codes << without.value(i, 0).toString();
        if (missingSheets)
            *missingSheets = tr("Não foi Possível gerar os Insumos pois o(s) Produto(s) ") + QLatin1Char('\n') +
                             codes.join(QStringLiteral(", ")) + QLatin1Char('\n') + tr(" não possuem Ficha Técnica.");
        return false;
    }
    atualizaInsumos(0);
    return true;
}

// The flag adding_ is what lets beforeInsert accept a row, so it is cleared on both ways out; left
// set, a later insert from the grid would get through. After a failure the list is read again but
// not recomputed, and the error goes on to the caller.
void OrderInputs::add(const std::function<void()>& dialog) {
    adding_ = true;
    try {
        dialog();
    } catch (...) {
        adding_ = false;
        if (Q_Insumos.isEditing()) Q_Insumos.cancel();
        open();
        throw;
    }
    adding_ = false;
    // atualizaInsumos posts any pending edit, so a row the dialog left unfinished must be dropped
    // first or it would be stored.
    if (Q_Insumos.isEditing()) Q_Insumos.cancel();
    atualizaInsumos(0);
}

void OrderInputs::beforeInsert() {
    if (!adding_) throw db::Abort();
}

void OrderInputs::onNewRecord() {
    // The key is drawn before the row is stored, so the new row never has the id 0 that marks a
    // summed row. A cancelled insert leaves a gap in the sequence.
    setValue(kId, conn_->scalar(QStringLiteral("select nextval('tavix_pcp.sq_item_tabela_pcp_insumo')")));
    for (const char* name :
         {"DESCARTAR", "CONSUMO_PREVISTO", "CONSUMO_TEORICO", "CONSUMO_REAL", "REQUISICAO", "INSUMO_RASTREADO"})
        setValue(QLatin1String(name), 0);
    // "M" is what later allows typeMaterial and deleteRows to touch the row; PERMITE_ALTERACAO 1
    // likewise lets DESCARTAR and ESPECIE be changed.
    setValue(QStringLiteral("ORIGEM"), QStringLiteral("M"));
    setValue(QStringLiteral("PERMITE_ALTERACAO"), 1);
    setValue(QStringLiteral("ESPECIE"), QStringLiteral("I"));
    setValue(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    setValue(QStringLiteral("ID_LINHA_PRODUCAO"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    setValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), orderValue(QStringLiteral("CODIGO_OBJETO_CUSTO")));
    setValue(QStringLiteral("CODIGO_ALMOXARIFADO"), orderValue(QStringLiteral("CODIGO_ALMOXARIFADO_INSUMO")));
    // User and time come from the database session, not from the workstation.
    setValue(QStringLiteral("USUARIO"), conn_->scalar(QStringLiteral("select session_user::text")));
    setValue(QStringLiteral("DATA_CRIACAO"), conn_->scalar(QStringLiteral("select localtimestamp(0)")));
    // A typed input of an order that was ended belongs to its latest ending.
    const db::Result latest = latestEnding();
    // An order with no ending leaves the field unset. An ending id of 0 or less stops the insert
    // with a warning.
    if (latest.rowCount() > 0) {
        if (toNumber(latest.value(0, 0)) <= 0) {
            fw::Messages::warning(tr("Operação não permitida! Informe o Encerramento!"));
            throw db::Abort();
        }
        setValue(QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), latest.value(0, 0));
    }
}

// A row number outside the list gives false, so false does not prove that the row exists;
// deleteRows checks the range itself.
bool OrderInputs::isSummedRow(int row) const {
    if (!Q_Insumos.isActive() || row < 0 || row >= Q_Insumos.recordCount()) return false;
    return toNumber(Q_Insumos.valueAt(row, Q_Insumos.fieldIndex(kId))) == 0;
}

void OrderInputs::beforeEdit() {
    // A summed row stands for rows of endings: an edit would reach none of them.
    if (isSummedRow(Q_Insumos.recNo())) throw db::Abort();
}

// The hook runs once the field already holds the new value, so a refused change is undone by
// switching to the opposite one: DESCARTAR set from 0 to 1 arrives as 1 and goes back to 0, and
// ESPECIE "E" goes back to "I". Rows being inserted are exempt, as their defaults are set through
// the same fields.
void OrderInputs::fieldChanged(db::Field& f) {
    if (reverting_ || inserting()) return;
    const QString name = f.name().toUpper();
    if (name != QLatin1String("DESCARTAR") && name != QLatin1String("ESPECIE")) return;
    if (toNumber(value(QStringLiteral("PERMITE_ALTERACAO"))) != 0) return;
    fw::Messages::warning(
        tr("Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu "
           "cadastro da ficha técnica."));
    // Setting the field fires this hook again; without the flag the undo would itself be refused
    // and switched back.
    reverting_ = true;
    if (name == QLatin1String("DESCARTAR"))
        f.setValue(toNumber(f.value()) == 1 ? 0 : 1);
    else
        f.setValue(f.value().toString() == QLatin1String("E") ? QStringLiteral("I") : QStringLiteral("E"));
    reverting_ = false;
}

void OrderInputs::typeMaterial(const QVariant& code) {
    if (!Q_Insumos.isActive() || Q_Insumos.isEmpty() || isSummedRow(Q_Insumos.recNo())) return;
    const QVariant previous = value(QStringLiteral("CODIGO_MATERIAL"));
    if (value(QStringLiteral("ORIGEM")).toString() != QLatin1String("M")) {
        fw::Messages::warning(tr("Não é Permitido alterar um Material inserido pela Ficha Técnica."));
        return;
    }
    // A material counts as blocked when its newest history row has type "B"; one with no history
    // counts as "L" and passes. The last condition does not leave out the current row, so retyping
    // the code that row already has stored finds nothing and ends as an invalid code.
    const db::Result r = conn_->query(
        QStringLiteral("select m.codigo_material, m.nome, m.codigo_unidade_medida\n"
                       "  from tavix_mat.material m\n"
                       " where m.codigo_material = cast(:CODIGO as numeric)\n"
                       "   and coalesce((select h.tipo from tavix_mat.historico_bloqueio_material h\n"
                       "                  where h.codigo_material = m.codigo_material\n"
                       "                  order by h.id_historico_bloqueio_material desc limit 1), 'L') <> 'B'\n"
                       "   and not exists (select 1 from tavix_pcp.item_tabela_pcp_insumo x\n"
                       "                    where x.id_tabela_pcp = :ID and x.codigo_material = m.codigo_material)"),
        {{QStringLiteral("CODIGO"), toNumber(code)},
         {QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
    if (r.rowCount() == 0) {
        fw::Messages::error(tr("Código Inválido"));
        // Only a row in edit can hold the rejected code; otherwise there is nothing to put back.
        if (Q_Insumos.isEditing()) setValue(QStringLiteral("CODIGO_MATERIAL"), previous);
        return;
    }
    if (!Q_Insumos.isEditing()) Q_Insumos.edit();
    setValue(QStringLiteral("CODIGO_MATERIAL"), r.value(0, 0));
    setValue(QStringLiteral("MATERIAL"), r.value(0, 1));
    setValue(QStringLiteral("DESCRICAO_MATERIAL"),
             r.value(0, 0).toString() + QStringLiteral(" - ") + r.value(0, 1).toString());
    setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), r.value(0, 2));
    // Posting runs the checks of beforePost and then stores the row through afterPost.
    Q_Insumos.post();
}

// Only a modified row is put back in edit after a failed write; an inserted one is not. The inner
// catch swallows a failure to reopen, so that the caller gets the original error.
void OrderInputs::afterPost() {
    try {
        applyAndCommit();
    } catch (...) {
        // What the user typed stays in the cache, in edit, for another try.
        if (!Q_Insumos.isEditing() && Q_Insumos.rowStatus(Q_Insumos.recNo()) == db::RowStatus::Modified) try {
                Q_Insumos.edit();
            } catch (...) {
            }
        throw;
    }
}

// The cache drops its pending marks only after the transaction has committed. If the write fails,
// the row keeps its Modified status, which afterPost relies on.
void OrderInputs::applyAndCommit() {
    inTransaction(*conn_, [&] { Q_Insumos.applyUpdates(); });
    Q_Insumos.commitUpdates();
}

// Every row is checked before anything is deleted, so one generated or summed row refuses the
// whole selection. Row numbers outside the list are skipped.
bool OrderInputs::deleteRows(const QList<int>& rows) {
    if (!Q_Insumos.isActive() || rows.isEmpty()) {
        fw::Messages::information(tr("É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!"));
        return false;
    }
    if (!fw::Messages::yesNo(tr("Deseja excluir o(s) registro(s) selecionado(s)?"))) return false;
    const int id = Q_Insumos.fieldIndex(kId);
    const int origin = Q_Insumos.fieldIndex(QStringLiteral("ORIGEM"));
    QVariantList ids;
    for (int row : rows) {
        if (row < 0 || row >= Q_Insumos.recordCount()) continue;
        if (isSummedRow(row)) {
            fw::Messages::warning(
                tr("Não é permitido excluir os insumos de um encerramento: eles são listados somados."));
            return false;
        }
        if (Q_Insumos.valueAt(row, origin).toString() != QLatin1String("M")) {
            fw::Messages::warning(tr("Não é permitido excluir um insumo inserido pela Ficha Técnica!"));
            return false;
        }
        // A typed row listed once per process is still one row.
        if (!ids.contains(Q_Insumos.valueAt(row, id))) ids << Q_Insumos.valueAt(row, id);
    }
    if (Q_Insumos.isEditing()) Q_Insumos.cancel();
    QStringList list;
    // Fixed notation with no decimals keeps ids whole: by default 1234567 would become
    // 1.23457e+06. Ids 12 and 15 end up as the array text {12,15}.
    for (const QVariant& v : ids) list << QString::number(toNumber(v), 'f', 0);
    inTransaction(*conn_, [&] {
        // The origin is tested again in the statement, because the check above saw only the listed
        // copy of the row.
        conn_->exec(QStringLiteral("delete from tavix_pcp.item_tabela_pcp_insumo\n"
                                   " where id_item_tabela_pcp_insumo = any(cast(:IDS as numeric[]))\n"
                                   "   and origem = 'M'"),
                    {{QStringLiteral("IDS"), QStringLiteral("{") + list.join(QLatin1Char(',')) + QLatin1Char('}')}});
    });
    // The delete bypassed the dataset, so the list still holds the removed rows until it is read
    // again.
    open();
    return true;
}

}  // namespace inputs
