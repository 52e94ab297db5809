/*
 * Reads the mixes of one order into a cached dataset and writes changes back together with the
 * regeneration they call for. program and deleteCurrent alter only the cache and then both end in
 * applyAndRegenerate, which takes the order row, writes the cached rows, calls the database
 * procedure and commits. After the commit the cache is accepted, the rows are read again and the
 * regenerated callback runs. The order's id is asked of the raw materials object each time it is
 * needed, so its order row must be the intended one throughout.
 */
#include "OrderMixes.h"

#include "db/Connection.h"
#include "db/Values.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/Guard.h"
#include "lifecycle/OrderTransaction.h"

namespace rawmaterials::mix {

namespace {
using db::isNullValue;
using db::toNumber;
}  // namespace

OrderMixes::OrderMixes(OrderRawMaterials& raw) : Q_MixCorte(raw.connection(), QStringLiteral("Q_MixCorte")), raw_(raw) {
    Q_MixCorte.sql() = QStringLiteral(
        "select m.id_item_tabela_pcp_mix, m.id_tabela_pcp, m.id_mix_corte, m.id_procedencia, m.id_parametro_lote,\n"
        "       m.data_abate, m.quantidade_programada, mc.descricao as descricao_mix_corte,\n"
        "       p.descricao as descricao_procedencia, l.numero_lote, l.descricao as descricao_lote\n"
        "  from tavix_pcp.item_tabela_pcp_mix m\n"
        "  join tavix_pcp.mix_corte mc on mc.id_mix_corte = m.id_mix_corte\n"
        "  left join tavix_pcp.procedencia p on p.id_procedencia = m.id_procedencia\n"
        "  left join tavix_pcp.parametro_lote l on l.id_parametro_lote = m.id_parametro_lote\n"
        " where m.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        " order by m.id_mix_corte");
    // The descriptions and the lot number come from joined tables and appear in no write
    // statement; for a new or changed row they are filled by reading the dataset again.
    Q_MixCorte.updateSql().insert = QStringLiteral(
        "insert into tavix_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte,\n"
        "       id_procedencia, id_parametro_lote, data_abate, quantidade_programada)\n"
        "values (cast(:ID_ITEM_TABELA_PCP_MIX as numeric), cast(:ID_TABELA_PCP as numeric),\n"
        "        cast(:ID_MIX_CORTE as numeric), cast(:ID_PROCEDENCIA as numeric), cast(:ID_PARAMETRO_LOTE as "
        "numeric),\n"
        "        cast(:DATA_ABATE as timestamp(0)), cast(:QUANTIDADE_PROGRAMADA as numeric))");
    // The row is found by the key it was read with, and id_tabela_pcp is not in the set list, so
    // an update cannot move a mix to another order.
    Q_MixCorte.updateSql().modify = QStringLiteral(
        "update tavix_pcp.item_tabela_pcp_mix\n"
        "   set id_mix_corte = cast(:ID_MIX_CORTE as numeric), id_procedencia = cast(:ID_PROCEDENCIA as numeric),\n"
        "       id_parametro_lote = cast(:ID_PARAMETRO_LOTE as numeric), data_abate = cast(:DATA_ABATE as "
        "timestamp(0)),\n"
        "       quantidade_programada = cast(:QUANTIDADE_PROGRAMADA as numeric)\n"
        " where id_item_tabela_pcp_mix = cast(:OLD_ID_ITEM_TABELA_PCP_MIX as numeric)");
    Q_MixCorte.updateSql().remove = QStringLiteral(
        "delete from tavix_pcp.item_tabela_pcp_mix\n"
        " where id_item_tabela_pcp_mix = cast(:OLD_ID_ITEM_TABELA_PCP_MIX as numeric)");
    Q_MixCorte.onNewRecord = [this](db::DataSet&) { onNewRecord(); };
}

QVariant OrderMixes::orderValue(const QString& name) const { return raw_.orderValue(name); }

// An empty or unlisted OPERACAO falls through to 'RC'. The mix dialog filters lots by this value,
// so a change here changes which lots it accepts.
QString OrderMixes::lotOperation() const {
    const QString op = orderValue(QStringLiteral("OPERACAO")).toString();
    if (op == QLatin1String("P")) return QStringLiteral("PR");
    if (op == QLatin1String("R")) return QStringLiteral("RP");
    return QStringLiteral("RC");
}

// Closes first so that the order id is set afresh for each reading, both for a new order and after
// a write.
void OrderMixes::open() {
    Q_MixCorte.close();
    Q_MixCorte.params().set(QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP")));
    Q_MixCorte.open();
}

void OrderMixes::close() { Q_MixCorte.close(); }

void OrderMixes::onNewRecord() {
    // The key is drawn from the sequence when the row is appended, not when it is written, so a
    // cancelled append leaves a gap in the numbers.
    Q_MixCorte.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP_MIX"))
        .setValue(raw_.connection()->scalar(QStringLiteral("select nextval('tavix_pcp.sq_item_tabela_pcp_mix')")));
    Q_MixCorte.fieldByName(QStringLiteral("ID_TABELA_PCP")).setValue(orderValue(QStringLiteral("ID_TABELA_PCP")));
}

// For an order with mix 1 at 100 and mix 2 at 50, the rows 1=120, 2=0, 3=30, 4=0 edit mix 1,
// delete mix 2, append mix 3 and pass over mix 4. A stored mix that is missing from the rows is
// left as it is.
void OrderMixes::program(const MixHeader& header, const std::vector<MixQuantity>& rows) {
    if (!Q_MixCorte.isActive()) open();
    try {
        for (const MixQuantity& row : rows) {
            // A successful locate also puts the cursor on the mix, which the deleteRecord and edit
            // below rely on.
            const bool used = Q_MixCorte.locate(QStringLiteral("ID_MIX_CORTE"), row.idMixCorte);
            if (row.quantidadeProgramada <= 0) {
                if (used) Q_MixCorte.deleteRecord();
                continue;
            }
            if (used)
                Q_MixCorte.edit();
            else
                Q_MixCorte.append();
            auto set = [this](const char* name, const QVariant& v) {
                Q_MixCorte.fieldByName(QLatin1String(name)).setValue(v);
            };
            set("ID_MIX_CORTE", row.idMixCorte);
            set("QUANTIDADE_PROGRAMADA", row.quantidadeProgramada);
            set("ID_PARAMETRO_LOTE", header.idParametroLote);
            set("ID_PROCEDENCIA", header.idProcedencia);
            // Lot and origin are overwritten even when null, the date is not.
            if (!isNullValue(header.dataAbate)) set("DATA_ABATE", header.dataAbate);
            Q_MixCorte.post();
        }
    } catch (...) {
        // Drops the row being edited and then the rows already cached in this loop; otherwise a
        // half-applied grid would stay pending and go out with the next write.
        fw::guarded([this] {
            if (Q_MixCorte.isEditing()) Q_MixCorte.cancel();
            Q_MixCorte.cancelUpdates();
        });
        throw;
    }
    // Stays outside the try block because applyAndRegenerate discards the cache itself when it
    // fails.
    applyAndRegenerate();
}

bool OrderMixes::deleteCurrent() {
    if (!Q_MixCorte.isActive() || Q_MixCorte.recordCount() == 0) return false;
    Q_MixCorte.deleteRecord();
    applyAndRegenerate();
    return true;
}

void OrderMixes::applyAndRegenerate() {
    // With nothing pending there is no transaction, no regeneration and no callback, for example
    // when all rows are 0 on an order without mixes.
    if (!Q_MixCorte.updatesPending()) return;
    db::Connection& c = *raw_.connection();
    const db::Params order{{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}};
    try {
        // Inside a caller's transaction this is a savepoint: the caller commits, or rolls all of it back.
        lifecycle::OrderTransaction tx(c);
        // The order row first, as every change to an order takes it; the regeneration re-reads its state.
        c.exec(QStringLiteral("select pkg_tabela_pcp.ordem_travada(cast(:ID as numeric))"), order);
        // The rows must be written before the procedure is called, since it computes the items and
        // raw materials from the stored mixes.
        Q_MixCorte.applyUpdates();
        c.exec(QStringLiteral("call pkg_tabela_pcp.atualizar_produtos_mix(cast(:ID as numeric))"), order);
        tx.commit();
    } catch (...) {
        fw::guarded([this] { Q_MixCorte.cancelUpdates(); });
        throw;
    }
    // The cache is accepted only after the commit; done earlier, a failing commit would leave
    // nothing for cancelUpdates to undo.
    Q_MixCorte.commitUpdates();
    open();
    if (regenerated) regenerated();
}

}  // namespace rawmaterials::mix
