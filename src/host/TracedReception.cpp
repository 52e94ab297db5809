/*
 * Totals, for one traced reception item and one product, what was received and what other
 * production orders already take from it. Both public readers go through one query that differs
 * only in its measure, weight or pieces. The balance is not filled here; it stays at zero for the
 * caller to work out.
 */
#include "TracedReception.h"

#include "U_TAVIX.h"
#include "db/Connection.h"

namespace host {
namespace {

// One statement for both readers; `amount` is the lot entries' and the
// weighings' measure: weight (sum) or pieces (quantity / count).
TRastreioOrigem readTraced(bool byWeight, const QString& codigoProduto, double idRastreado, double idOrdemProducao) {
    // Only these fixed fragments are joined into the statement; the ids and the product code are
    // bound.
    const QString received = byWeight ? QStringLiteral("le.peso") : QStringLiteral("le.quantidade");
    const QString weighed = byWeight ? QStringLiteral("sum(pd.peso)") : QStringLiteral("count(pd.id_pesagem_desossa)");
    db::SqlText sql;
    sql.add(QStringLiteral("select r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado,"));
    // The unit is not a grouping column, so max() reduces the joined rows to a single value.
    sql.add(QStringLiteral("       max(pr.codigo_unidade_medida) as unidade_medida,"));
    sql.add(QStringLiteral("       coalesce(sum(") + received + QStringLiteral("), 0) as recepcionado,"));
    // An order whose table has no closing date counts with its planned quantity, a closed one with
    // what was actually weighed. An open order of 500 and a closed one planned at 300 but weighed
    // at 280 give 780.
    sql.add(QStringLiteral("       (select coalesce(sum(case when t.data_fechamento is null then op.quantidade"));
    sql.add(QStringLiteral("                                 else (select ") + weighed);
    sql.add(QStringLiteral("                                         from tavix_pec.pesagem_desossa pd"));
    sql.add(QStringLiteral(
        "                                        where pd.id_ordem_producao = op.id_ordem_producao) end), 0)"));
    sql.add(QStringLiteral("          from tavix_pcp.ordem_producao op"));
    sql.add(QStringLiteral("          join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp"));
    sql.add(QStringLiteral("          join tavix_ven.produto p2 on p2.sequencial_produto = op.sequencial_produto"));
    sql.add(QStringLiteral("         where op.id_recepcao_item_rastreado = i.id_recepcao_item_rastreado"));
    // The order named by the caller is left out, so its own quantity does not reduce what it may
    // still take.
    sql.add(QStringLiteral("           and op.id_ordem_producao <> :id_ordem_producao"));
    sql.add(QStringLiteral("           and p2.codigo_produto = :codigo_produto) as programado"));
    sql.add(QStringLiteral("  from tavix_pcp.recepcao_item_rastreado i"));
    sql.add(QStringLiteral("  join tavix_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto"));
    sql.add(QStringLiteral("  join tavix_ven.item_recepcao_produto ir"));
    sql.add(QStringLiteral("    on ir.id_recepcao_item_rastreado = i.id_recepcao_item_rastreado"));
    sql.add(QStringLiteral("  join tavix_ven.produto pr on pr.sequencial_produto = ir.sequencial_produto"));
    // These are inner joins: an item without a lot entry gives no row at all, not a row with zero
    // received.
    sql.add(QStringLiteral(
        "  join tavix_pcp.lote_entrada le on le.id_item_recepcao_produto = ir.id_item_recepcao_produto"));
    sql.add(QStringLiteral(" where i.id_recepcao_item_rastreado = :id_recepcao_item_rastreado"));
    // A Null flag counts as not ignored.
    sql.add(QStringLiteral("   and coalesce(i.ignorar_recepcao, 0) = 0"));
    sql.add(QStringLiteral("   and pr.codigo_produto = :codigo_produto"));
    sql.add(QStringLiteral(" group by r.id_recepcao_produto, r.data_recepcao, i.id_recepcao_item_rastreado"));
    auto r = dataBase().query(sql, {{QStringLiteral("id_recepcao_item_rastreado"), idRastreado},
                                    {QStringLiteral("codigo_produto"), codigoProduto},
                                    {QStringLiteral("id_ordem_producao"), idOrdemProducao}});
    TRastreioOrigem o;
    // No row leaves the defaults: Null ids and zero amounts.
    if (r.rowCount() == 0) return o;
    // Values are read by position, so these indexes must follow the order of the select list.
    o.idOrdemRecebimento = r.value(0, 0);
    o.dataRecebimento = r.value(0, 1).toDateTime();
    o.idRastreioOrigem = r.value(0, 2);
    o.unidadeMedida = r.value(0, 3).toString();
    o.pesoRecepcionado = r.value(0, 4).toDouble();
    o.pesoProduzido = r.value(0, 5).toDouble();
    return o;
}

}  // namespace

// Sums the weight of the lot entries and, for closed tables, of the weighings.
TRastreioOrigem ReadTracedReceptionByWeight(const QString& codigoProduto, double idRecepcaoItemRastreado,
                                            double idOrdemProducao) {
    return readTraced(true, codigoProduto, idRecepcaoItemRastreado, idOrdemProducao);
}

// Sums the lot entries' quantity and, for closed tables, counts one piece for each weighing row.
TRastreioOrigem ReadTracedReceptionByPieces(const QString& codigoProduto, double idRecepcaoItemRastreado,
                                            double idOrdemProducao) {
    return readTraced(false, codigoProduto, idRecepcaoItemRastreado, idOrdemProducao);
}

}  // namespace host
