/*
 * Lists, adds, changes and deletes the manually entered weighings of one order through a data set
 * whose SQL and event handlers are set up in the constructor. An appended row gets its key, user,
 * time and order at once; a post then runs the check, which finds the raw material, counts the
 * pieces, fills in the ids and tests the lot. A refusal shows a message and throws db::Abort,
 * which stops the post. The order's values and the connection come from the raw materials object
 * passed in. The order id is bound when the set is opened, so another order needs a new open().
 */
#include "OrderManualWeighings.h"

#include "ManualWeighings.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/Messages.h"

namespace rawmaterials::manual {

namespace {
using db::isNullValue;
using db::toNumber;

// The left joins keep a weighing that has no lot, while the inner join supplies the id_tabela_pcp
// by which the rows are picked. The window count runs after the where clause, so
// qtde_total_pesadas covers the manual rows of one id_ordem_producao and no other entry forms.
QString listSql() {
    return QStringLiteral(
        "select p.id_pesagem_desossa, p.id_ordem_producao, p.sequencial_produto, p.id_parametro_lote, p.numero,\n"
        "       p.peso, p.data_movimento, p.forma_entrada, p.usuario, o.id_tabela_pcp, o.data, o.id_lote_abate,\n"
        "       pr.codigo_produto, pr.descricao as descricao_produto, l.numero_lote, l.descricao as descricao_lote,\n"
        "       count(*) over (partition by p.id_ordem_producao) as qtde_total_pesadas\n"
        "  from tavix_pec.pesagem_desossa p\n"
        "  join tavix_pcp.ordem_producao o on o.id_ordem_producao = p.id_ordem_producao\n"
        "  left join tavix_ven.produto pr on pr.sequencial_produto = p.sequencial_produto\n"
        "  left join tavix_pcp.parametro_lote l on l.id_parametro_lote = p.id_parametro_lote\n"
        " where o.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric) and p.forma_entrada = 'M'\n"
        " order by pr.codigo_produto, p.numero");
}

// The number is taken here, from the weighings stored when the statement runs: the check
// before the post locked the raw material inside the same transaction.
QString insertSql() {
    // An aggregate without group by yields one row even when nothing matches, so the first piece
    // gets coalesce(null, 0) + 1 = 1; after a highest number of 7 the next gets 8. The maximum
    // spans every entry form, so manual and other weighings share one run of numbers. The number
    // taken comes back through the returning clause.
    return QStringLiteral(
        "insert into tavix_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto,\n"
        "       id_parametro_lote, numero, peso, data_movimento, forma_entrada, usuario)\n"
        "select cast(:ID_PESAGEM_DESOSSA as numeric), cast(:ID_ORDEM_PRODUCAO as numeric),\n"
        "       cast(:SEQUENCIAL_PRODUTO as numeric), cast(:ID_PARAMETRO_LOTE as numeric),\n"
        "       coalesce(max(p.numero), 0) + 1, cast(:PESO as numeric), cast(:DATA_MOVIMENTO as timestamp(0)),\n"
        "       'M', :USUARIO\n"
        "  from tavix_pec.pesagem_desossa p\n"
        " where p.id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric)\n"
        "returning numero");
}
}  // namespace

OrderManualWeighings::OrderManualWeighings(OrderRawMaterials& raw)
    : Q_MateriaPrimaManual(raw.connection(), QStringLiteral("Q_MateriaPrimaManual")), raw_(raw) {
    Q_MateriaPrimaManual.sql() = listSql();
    Q_MateriaPrimaManual.updateSql().insert = insertSql();
    // Only the weight of a stored weighing changes.
    Q_MateriaPrimaManual.updateSql().modify = QStringLiteral(
        "update tavix_pec.pesagem_desossa set peso = cast(:PESO as numeric)\n"
        " where id_pesagem_desossa = cast(:OLD_ID_PESAGEM_DESOSSA as numeric)");
    Q_MateriaPrimaManual.updateSql().remove = QStringLiteral(
        "delete from tavix_pec.pesagem_desossa\n"
        " where id_pesagem_desossa = cast(:OLD_ID_PESAGEM_DESOSSA as numeric)");
    // The handlers capture this, so they hold good just as long as the object stays at its
    // address; the class cannot be copied.
    Q_MateriaPrimaManual.onNewRecord = [this](db::DataSet&) { onNewRecord(); };
    // The public afterInsert is looked at on each call, so a window may set or clear it while the
    // data set lives, and an empty one is skipped.
    Q_MateriaPrimaManual.afterInsert = [this](db::DataSet&) {
        if (afterInsert) afterInsert();
    };
    Q_MateriaPrimaManual.beforePost = [this](db::DataSet&) { beforePost(); };
    // Set after opening because the formats and titles belong to the fields, which are looked up
    // in the opened set; a column that is not found is skipped.
    Q_MateriaPrimaManual.afterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.findField(QStringLiteral("NUMERO"))) f->displayFormat = QStringLiteral("0000");
        if (db::Field* f = d.findField(QStringLiteral("PESO"))) f->displayFormat = QStringLiteral(",0.000");
        const std::pair<const char*, QString> titles[] = {
            {"ID_TABELA_PCP", tr("OP")},       {"NUMERO_LOTE", tr("Lote")},
            {"CODIGO_PRODUTO", tr("Produto")}, {"DESCRICAO_PRODUTO", tr("Descrição")},
            {"NUMERO", tr("Número")},          {"PESO", tr("Peso")}};
        for (const auto& [name, title] : titles)
            if (db::Field* f = d.findField(QLatin1String(name))) f->displayLabel = title;
    };
}

QVariant OrderManualWeighings::orderValue(const QString& name) const { return raw_.orderValue(name); }

// Closing first makes a repeated call run the statement again with the order's current id.
void OrderManualWeighings::open() {
    Q_MateriaPrimaManual.close();
    Q_MateriaPrimaManual.params().set(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    Q_MateriaPrimaManual.open();
}

void OrderManualWeighings::close() { Q_MateriaPrimaManual.close(); }

// An empty code and a product without a matching row both return found = false, the first without
// a query. A null sobra counts as 0, so such rows qualify. If several rows match, the lowest
// id_ordem_producao wins, which makes repeated calls agree: of 12 and 15 it is 12.
RawMaterialOfProduct OrderManualWeighings::rawMaterialOf(const QString& productCode) const {
    RawMaterialOfProduct m;
    if (productCode.trimmed().isEmpty()) return m;
    const db::Result r = raw_.connection()->query(
        QStringLiteral("select o.id_ordem_producao, o.sequencial_produto, o.data, coalesce(o.quantidade, 0)\n"
                       "  from tavix_pcp.ordem_producao o\n"
                       "  join tavix_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
                       " where o.id_tabela_pcp = cast(:ID as numeric) and coalesce(o.sobra, 0) = 0\n"
                       "   and p.codigo_produto = :CODIGO\n"
                       " order by o.id_ordem_producao limit 1"),
        {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))},
         {QStringLiteral("CODIGO"), productCode.trimmed()}});
    if (r.rowCount() == 0) return m;
    m.found = true;
    m.idOrdemProducao = r.value(0, 0);
    m.sequencialProduto = r.value(0, 1);
    m.data = r.value(0, 2);
    m.quantidade = toNumber(r.value(0, 3));
    return m;
}

// Reads without a lock, so another weighing may take the next number right afterwards. That is
// good enough for display; insertSql works out its own number.
int OrderManualWeighings::highestPieceNumber(const QVariant& idOrdemProducao) const {
    return static_cast<int>(toNumber(raw_.connection()->scalar(
        QStringLiteral("select /*PRG #0000*/ max(numero) as numero from tavix_pec.pesagem_desossa\n"
                       " where id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric)"),
        {{QStringLiteral("ID_ORDEM_PRODUCAO"), idOrdemProducao}})));
}

// session_user is the login that opened the database session, and a later "set role" does not
// change it.
QString OrderManualWeighings::currentUser() const {
    return raw_.connection()->scalar(QStringLiteral("select session_user::text")).toString();
}

// Just the value 1 turns the family rule on; a null setting is read as 0.
bool OrderManualWeighings::lotsByFamily() const {
    return toNumber(raw_.connection()->scalar(
               QStringLiteral("select coalesce(utiliza_rendimento, 0) from tavix.config_tavix limit 1"))) == 1;
}

// Fills the row as soon as it is appended, before the user types. The key is drawn from the
// sequence here, so a cancelled weighing leaves a gap in the ids. The time is the database
// server's, not the workstation's. ID_TABELA_PCP is not part of the insert statement; it is set so
// the new row shows its order as the listed rows do.
void OrderManualWeighings::onNewRecord() {
    db::DataSet& d = Q_MateriaPrimaManual;
    db::Connection& c = *raw_.connection();
    d.fieldByName(QStringLiteral("ID_PESAGEM_DESOSSA"))
        .setValue(c.scalar(QStringLiteral("select nextval('tavix_pec.sq_pesagem_desossa')")));
    d.fieldByName(QStringLiteral("USUARIO")).setValue(currentUser());
    d.fieldByName(QStringLiteral("DATA_MOVIMENTO")).setValue(c.scalar(QStringLiteral("select localtimestamp(0)")));
    d.fieldByName(QStringLiteral("FORMA_ENTRADA")).setValue(QStringLiteral("M"));
    d.fieldByName(QStringLiteral("ID_TABELA_PCP")).setValue(orderValue(QStringLiteral("ID_TABELA_PCP")));
}

// Throwing after the message means that nothing behind the call in beforePost runs, so callers
// need no return of their own.
void OrderManualWeighings::refuseError(const QString& text) const {
    fw::Messages::error(text);
    throw db::Abort();
}

// Acts on new rows alone, since an update writes just the weight. The order of steps matters: the
// raw material must be known before it can be locked, and locked before its pieces are counted.
// The lock is taken only inside a transaction, because otherwise it would end with its own
// statement.
void OrderManualWeighings::beforePost() {
    db::DataSet& d = Q_MateriaPrimaManual;
    if (d.state() != db::DataSetState::Insert) return;
    db::Connection& c = *raw_.connection();
    const QString code = d.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value().toString().trimmed();
    const RawMaterialOfProduct m = rawMaterialOf(code);
    if (!m.found)
        refuseError(tr("Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
    // Held until the save commits: the count below and the number the insert takes stay
    // true while terminals weigh the same raw material.
    if (c.inTransaction())
        c.exec(QStringLiteral("select 1 from tavix_pcp.ordem_producao\n"
                              " where id_ordem_producao = cast(:ID as numeric) for update"),
               {{QStringLiteral("ID"), m.idOrdemProducao}});
    // Counts manual rows only, unlike the numbering, which spans all entry forms. A raw material
    // can therefore reach piece number 12 with fewer than 12 manual pieces.
    const double weighed =
        toNumber(c.scalar(QStringLiteral("select count(*) from tavix_pec.pesagem_desossa\n"
                                         " where id_ordem_producao = cast(:ID as numeric) and forma_entrada = 'M'"),
                          {{QStringLiteral("ID"), m.idOrdemProducao}}));
    // The quantity is cut to whole pieces before the comparison. With 10.8 the limit is 10: with 9
    // stored, 10 < 10 is false and the piece passes; with 10 stored, 10 < 11 is true and it is
    // refused.
    if (static_cast<long long>(m.quantidade) < weighed + 1)
        refuseError(tr("ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima ") + code +
                    QStringLiteral("."));
    // The user types a product code, but the insert writes these two ids and the number is
    // computed per ID_ORDEM_PRODUCAO, so both must be set before the statement runs.
    d.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO")).setValue(m.idOrdemProducao);
    d.fieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).setValue(m.sequencialProduto);

    // A typed lot must be one the lookup would list: active, of the company, open to the user.
    const QVariant lot = d.fieldByName(QStringLiteral("NUMERO_LOTE")).value();
    QVariant lotId;
    // A lot is optional. Without one the check is skipped and lotId stays an invalid QVariant.
    if (!isNullValue(lot) && !lot.toString().trimmed().isEmpty()) {
        QString why;
        // The outcome is read from why, not from the returned id: any text there refuses the post.
        lotId = LotCheck::accept(c, orderValue(QStringLiteral("CODIGO_EMPRESA")), lot, currentUser(), lotsByFamily(),
                                 orderValue(QStringLiteral("ID_FAMILIA")), &why);
        if (!why.isEmpty()) refuseError(why);
    }
    // Written in both cases, so an id left from an earlier attempt cannot stay behind after the
    // lot was changed or emptied.
    d.fieldByName(QStringLiteral("ID_PARAMETRO_LOTE")).setValue(lotId);
}

}  // namespace rawmaterials::manual
