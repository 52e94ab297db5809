/*
 * Supplies the fixed SQL text for an order's closing lists, with named parameters bound by the
 * caller; the functions keep no state. The statements depend on each other through their results:
 * the peso_saida column of outputWeight() becomes the :PESO_SAIDA parameter of manual(), and
 * modifyManual() writes back the rows of manual() that carry an item id. Column aliases and column
 * order are part of the contract, because the callers look up fields by name and, for the shifts,
 * by position.
 */
#include "ClosingSql.h"

namespace closing::sql {

// The union matches columns by position and takes its names from the first half, so both halves
// must change together. A yield row therefore carries r.peso under quantidade_produzida, 0 pieces,
// and no item id, process or shift. The ordem column sorts typed items (0) before 'R' yields (1)
// and the remaining yields (2). An item counts as typed when its product is marked 'M' or the
// whole order has origem 'B'.
QString manual() {
    return QStringLiteral(
        "select x.* from (\n"
        "  select i.id_item_tabela_pcp, cast('M' as varchar(1)) as tipo, i.sequencial_produto, p.codigo_produto,\n"
        "         p.descricao, cast(case i.tipo_unidade_medida when 'U' then 'CX' else 'KG' end as varchar(6)) as "
        "und,\n"
        "         i.quantidade_produzida, i.pecas_produzidas, pr.descricao as processo, i.id_turno_producao,\n"
        "         tp.descricao as turno, 0 as ordem\n"
        "    from tavix_pcp.item_tabela_pcp i\n"
        "    join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
        "    join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
        "    left join tavix_pcp.processo pr on pr.id_processo = i.id_processo\n"
        "    left join tavix_pcp.turno_producao tp on tp.id_turno_producao = i.id_turno_producao\n"
        "   where i.id_tabela_pcp = :ID_TABELA_PCP and (p.movimentacao_producao = 'M' or t.origem = 'B')\n"
        "  union all\n"
        "  select null, r.apuracao_rendimento, r.sequencial_produto, p.codigo_produto, p.descricao,\n"
        "         p.codigo_unidade_medida, r.peso, 0, null, null, null,\n"
        "         case r.apuracao_rendimento when 'R' then 1 else 2 end\n"
        "    from pkg_rendimento.rendimentos_familia(cast(:ID_TABELA_PCP as numeric), cast(:PESO_SAIDA as numeric)) r\n"
        "    join tavix_ven.produto p on p.sequencial_produto = r.sequencial_produto\n"
        ") x\n"
        " order by x.ordem, x.codigo_produto, x.id_item_tabela_pcp");
}

// The lateral subquery aggregates without a group by, so an item with no lots still gets one row
// with 0 and stays in the list. Unit 'U' counts lots, other units add up their weight: 10 planned
// and 7 lots leave a_produzir 3, while 12 lots give -2. Orders of origem 'B' are left out here
// because manual() lists all their items. A product marked 'M' appears only for unit 'P' with
// something weighed, and then manual() shows it as well.
QString automatic() {
    return QStringLiteral(
        "select /*PRG# 7666*/ i.id_item_tabela_pcp, p.codigo_produto, p.descricao,\n"
        "       cast(case i.tipo_unidade_medida when 'U' then 'CX' else 'KG' end as varchar(6)) as und,\n"
        "       date_trunc('day', coalesce(i.data_producao, i.data_etiqueta)) as data_producao,\n"
        "       i.quantidade_produzir as programado, x.produzido,\n"
        "       coalesce(i.quantidade_produzir, 0) - x.produzido as a_produzir, pr.descricao as processo\n"
        "  from tavix_pcp.item_tabela_pcp i\n"
        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
        "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
        "  left join tavix_pcp.processo pr on pr.id_processo = i.id_processo\n"
        "  cross join lateral (\n"
        "       select case when i.tipo_unidade_medida = 'U' then count(le.id_lote_entrada)\n"
        "                   else coalesce(sum(le.peso), 0) end as produzido\n"
        "         from tavix_pcp.lote_entrada le\n"
        "        where le.id_tabela_pcp = i.id_tabela_pcp and le.producao = 1\n"
        "          and le.sequencial_produto = i.sequencial_produto and le.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
        "          and coalesce(le.cancelado, 0) = 0) x\n"
        " where i.id_tabela_pcp = :ID_TABELA_PCP and coalesce(t.origem, 'P') <> 'B'\n"
        "   and (coalesce(p.movimentacao_producao, 'A') = 'A'\n"
        "        or (p.movimentacao_producao = 'M' and i.tipo_unidade_medida = 'P' and x.produzido > 0))\n"
        " order by p.codigo_produto, i.id_item_tabela_pcp");
}

// Sums the weighings per product and process, so a product used in two processes gives two rows.
// The label joins sequence and description, as in '2 - ' plus the name; without a sequence it
// starts with ' - ', and without a process it is empty. Rows lacking a sequence come first.
QString consumed() {
    return QStringLiteral(
        "select p.codigo_produto, p.descricao, p.codigo_unidade_medida as und, sum(pd.peso) as consumido,\n"
        "       case when pr.id_processo is null then '' else coalesce(lpp.sequencia::text, '') || ' - ' || "
        "pr.descricao end\n"
        "         as processo\n"
        "  from tavix_pcp.ordem_producao op\n"
        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp\n"
        "  join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"
        "  join tavix_ven.produto p on p.sequencial_produto = pd.sequencial_produto\n"
        "  left join tavix_pcp.processo pr on pr.id_processo = op.id_processo\n"
        "  left join tavix_pcp.linha_producao_processo lpp on lpp.id_linha_producao = t.id_linha_producao\n"
        "                                                and lpp.id_processo = op.id_processo\n"
        " where op.id_tabela_pcp = :ID_TABELA_PCP\n"
        " group by p.codigo_produto, p.descricao, p.codigo_unidade_medida, pr.id_processo, pr.descricao, "
        "lpp.sequencia\n"
        " order by lpp.sequencia nulls first, p.codigo_produto");
}

// OrderClosingLists needs this result before it can open manual(), which takes the weight as a
// parameter.
QString outputWeight() {
    return QStringLiteral(
        "select s.peso as peso_saida, s.pecas as pecas_saida, s.caixas as caixas_saida\n"
        "  from pkg_rendimento.saida_familia(cast(:ID_TABELA_PCP as numeric)) s");
}

// The exists clause tests the order in the database at the moment of writing, so an order ended in
// the meantime matches no row instead of raising an SQL error. A null situacao counts as 'A',
// which is allowed. Yield rows have a null id and can never match the key.
QString modifyManual() {
    return QStringLiteral(
        "update tavix_pcp.item_tabela_pcp i\n"
        "   set quantidade_produzida = :QUANTIDADE_PRODUZIDA, pecas_produzidas = :PECAS_PRODUZIDAS,\n"
        "       id_turno_producao = :ID_TURNO_PRODUCAO\n"
        " where i.id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP\n"
        "   and exists (select 1 from tavix_pcp.tabela_pcp t\n"
        "                where t.id_tabela_pcp = i.id_tabela_pcp and t.data_encerramento is null\n"
        "                  and t.data_fechamento is null and coalesce(t.situacao, 'A') <> 'C')");
}

// OrderClosingLists reads this result by position, id first and description second, so the two
// columns must keep their order.
QString shifts() {
    return QStringLiteral(
        "select id_turno_producao, descricao from tavix_pcp.turno_producao order by id_turno_producao");
}

// The highest id comes first. Only type 'E' reads as in preparation; other values, null included,
// read as finished.
QString endings() {
    return QStringLiteral(
        "select e.*, cast(case e.tipo_encerramento when 'E' then 'Em Elaboração' else 'Finalizada' end as "
        "varchar(20))\n"
        "         as situacao\n"
        "  from tavix_pcp.tabela_pcp_encerramento e\n"
        " where e.id_tabela_pcp = :ID_TABELA_PCP\n"
        " order by e.id_tabela_pcp_encerramento desc");
}

// Sorted by start, latest first, with the id deciding between equal starts.
QString history() {
    return QStringLiteral(
        "select h.* from tavix_pcp.historico_horas_tabela_pcp h\n"
        " where h.id_tabela_pcp = :ID_TABELA_PCP\n"
        " order by h.data_inicio desc, h.id_historico_horas_tabela_pcp desc");
}

// One row is enough to answer the question, hence the limit. The test covers the whole order,
// whichever item the lot belongs to, and unlike automatic() it does not ask for producao = 1;
// cancelled lots do not count.
QString productWeighed() {
    return QStringLiteral(
        "select 1 from tavix_pcp.lote_entrada le\n"
        " where le.id_tabela_pcp = :ID_TABELA_PCP and le.sequencial_produto = :SEQUENCIAL_PRODUTO\n"
        "   and coalesce(le.cancelado, 0) = 0 limit 1");
}

}  // namespace closing::sql
