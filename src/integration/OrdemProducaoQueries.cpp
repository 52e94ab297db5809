/*
 * Reads one production order from the database as SQL text: its header, raw material, general
 * inputs, products, product inputs and a consolidated consumption. The header query returns the
 * raw tipo_processo beside the translated origem, and the raw letter is what belongs in
 * :tipo_processo, because the later branches test for 'M', 'B' and 'D'. Raw material is worked out
 * in one shared chain of CTEs, which two of the statements complete with their own final select.
 * Source rows are added up before the casts, so rounding to four decimals happens once, on the
 * total.
 */
#include "OrdemProducaoQueries.h"

namespace integration::sql {

// The order with its line; reclassification orders and sausage lines have no
// production-order document.
const char* const kDadosOrdemProducao = R"SQL(
select t.codigo_empresa::bigint as codigo_empresa,
       t.id_linha_producao::bigint as id_linha_producao,
       t.id_tabela_pcp::bigint as "numero_op",
       t.data_programacao,
       t.data_encerramento as "data_producao",
       case l.tipo_processo when 'M' then 'A' when 'T' then 'Q' else l.tipo_processo end::varchar(1) as "origem",
       t.operacao,
       l.tipo_processo
  from tavix_pcp.tabela_pcp t
  join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
 where t.id_tabela_pcp = :id_tabela_pcp
   and coalesce(t.operacao, ' ') <> 'C'
   and coalesce(l.tipo_processo, ' ') <> 'E'
)SQL";

// Raw material of the order by its kind of line; shared with the consolidated
// consumption below.
static const char* const kMateriaPrimaCte = R"SQL(
ordem as (
  select t.id_tabela_pcp, t.id_linha_producao, t.codigo_empresa, t.data_programacao, t.operacao, t.origem,
         cast(:tipo_processo as varchar) as tipo_processo
    from tavix_pcp.tabela_pcp t
   where t.id_tabela_pcp = :id_tabela_pcp
),
posicao as (
  select lpp.id_processo, min(lpp.sequencia) as sequencia
    from ordem o
    join tavix_pcp.linha_producao_processo lpp on lpp.id_linha_producao = o.id_linha_producao
   group by lpp.id_processo
),
desossa as (
  -- deboning raw material (and slaughter reprocessing): the weighings of positive weight
  select p.codigo_material as codigo,
         count(*) as quantidade,
         sum(pd.peso) as peso,
         coalesce(max(le.codigo_almoxarifado), p.codigo_almoxarifado) as almoxarifado,
         ps.sequencia as id_processo
    from ordem o
    join tavix_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
    join tavix_ven.produto p on p.sequencial_produto = op.sequencial_produto
    join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao and pd.peso > 0
    left join tavix_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada
    left join posicao ps on ps.id_processo = op.id_processo
   where o.tipo_processo <> 'M' or o.operacao = 'R'
   group by p.codigo_material, p.codigo_almoxarifado, op.id_processo, ps.sequencia
),
abate_lote as (
  -- slaughter: the head of each purchase placed in the pens of the day's lots,
  -- taken once per lot, purchase, material and warehouse
  select distinct la.id_lote_abate, ocg.id_ordem_compra_gado,
         eg.codigo_material_recebimento as codigo,
         pe.codigo_almoxarifado as almoxarifado,
         (select sum(lac.quantidade)
            from tavix_pec.lote_abate_curral lac
            join tavix_pec.item_recebimento_gado irg on irg.id_item_recebimento_gado = lac.id_item_recebimento_gado
            join tavix_pec.recebimento_gado rg on rg.id_recebimento_gado = irg.id_recebimento_gado
           where lac.id_lote_abate = la.id_lote_abate
             and rg.id_ordem_compra_gado = ocg.id_ordem_compra_gado) as quantidade
    from ordem o
    join tavix_pec.lote_abate la on la.data::date = o.data_programacao::date
    join tavix_pec.ordem_compra_gado ocg on ocg.id_ordem_compra_gado = la.id_ordem_compra_gado
                                         and ocg.codigo_empresa = o.codigo_empresa
    join tavix_pec.item_ordem_compra_gado iocg on iocg.id_ordem_compra_gado = ocg.id_ordem_compra_gado
    join tavix_pec.especie_gado eg on eg.id_especie_gado = iocg.id_especie_gado
    join tavix_ven.produto pe on pe.sequencial_produto = eg.sequencial_produto
   where o.tipo_processo = 'M' and o.operacao = 'P' and o.origem = 'M'
     and exists (select 1 from tavix_pcp.familia_materia_prima fmp where fmp.codigo_material = pe.codigo_material)
),
abate as (
  -- slaughter lines: the day's slaughter and the reprocessed weighings, summed
  -- per material, warehouse and process
  select codigo, sum(quantidade) as quantidade, sum(peso) as peso, almoxarifado, id_processo
    from (select codigo, quantidade, null::numeric as peso, almoxarifado, null::numeric as id_processo
            from abate_lote
          union all
          select codigo, quantidade, peso, almoxarifado, id_processo
            from desossa, ordem
           where ordem.tipo_processo = 'M') x
   group by codigo, almoxarifado, id_processo
),
quarteio as (
  -- quartering: the carcass weighings of the order's quartering records
  select p.codigo_produto::numeric as codigo,
         count(*) as quantidade,
         sum(coalesce(cp.peso1, 0) + coalesce(cp.peso2, 0)) as peso,
         cp.codigo_almoxarifado as almoxarifado
    from tavix_pec.carcaca_pesagem cp
    join tavix_pec.especie_gado eg on eg.id_especie_gado = cp.id_especie_gado
    join tavix_ven.produto p on p.sequencial_produto = eg.sequencial_produto
   where cp.id_carcaca_pesagem in (
           select q.id_carcaca_pesagem
             from tavix_pcp.quarteio q
            where q.id_tabela_pcp = :id_tabela_pcp and q.data_estorno is null
           union
           select q.id_carcaca_pesagem
             from tavix_pcp.quarteio q
             join tavix_pcp.lote_entrada le on le.id_lote_entrada = q.id_lote_entrada
            where le.id_tabela_pcp = :id_tabela_pcp and q.id_tabela_pcp is null and q.data_estorno is null)
   group by p.codigo_produto, cp.codigo_almoxarifado
),
beneficiamento as (
  -- outside processing: the items of the invoices that sent the material out
  select inf.codigo_material as codigo,
         count(*) as quantidade,
         sum(inf.quantidade) as peso,
         m.codigo_almoxarifado as almoxarifado
    from ordem o
    join tavix_pcp.tabela_pcp_rem_beneficiamento r on r.id_tabela_pcp = o.id_tabela_pcp
    join tavix_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida
    join tavix_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal
    join tavix_nfe.item_nota inf on inf.id_nota_fiscal = nf.id_nota_fiscal
    left join tavix_mat.material m on m.codigo_material = inf.codigo_material
   where o.tipo_processo = 'B'
   group by inf.codigo_material, m.codigo_almoxarifado
),
materia_prima as (
  select codigo, quantidade, peso, almoxarifado, id_processo from desossa, ordem where ordem.tipo_processo <> 'M'
  union all
  select codigo, quantidade, peso, almoxarifado, id_processo from abate
  union all
  select codigo, quantidade, peso, almoxarifado, null from quarteio
  union all
  select codigo, quantidade, peso, almoxarifado, null from beneficiamento
),
insumos_gerais as (
  select ir.codigo_material as codigo,
         sum(ir.quantidade_retirada) as quantidade,
         ir.codigo_almoxarifado as almoxarifado
    from tavix_mat.requisicao r
    join tavix_mat.item_requisicao ir on ir.ano_requisicao = r.ano_requisicao
                                     and ir.numero_requisicao = r.numero_requisicao
   where r.id_tabela_pcp = :id_tabela_pcp and r.tipo_requisicao = 'M'
   group by ir.codigo_material, ir.codigo_almoxarifado
))SQL";

// The shared text opens with a newline, which parts "with" from the first CTE name, and ends
// without a comma, so a select can follow. Slaughtered head carry a null weight: 40 head and 3
// reprocessed weighings totalling 250, same material and warehouse, become 43 and 250 if the
// weighings have no process position, but stay two rows if they have position 2. A null
// :tipo_processo makes the line-type tests fail, leaving quarteio as the sole source. The string
// is built at start-up, so another unit's static initializer must not read it.
const std::string kMateriaPrima = std::string("with") + kMateriaPrimaCte + R"SQL(
select codigo::bigint as codigo,
       quantidade::numeric(20,4) as quantidade,
       peso::numeric(20,4) as peso,
       almoxarifado::bigint as almoxarifado,
       'M'::varchar(1) as tipo,
       id_processo::numeric(20,4) as id_processo
  from materia_prima
 order by materia_prima.codigo, materia_prima.almoxarifado, materia_prima.id_processo
)SQL";

// Adds up what requisitions of type 'M' withdrew for the order, by material and warehouse:
// withdrawals of 2.5 and 1.25 from one warehouse give 3.7500, while the same material from a
// second warehouse is a separate row. The filter and grouping repeat the insumos_gerais CTE that
// kConsumoConsolidado reads, so a change to one belongs in the other too, or the two results stop
// agreeing on the 'I' amounts. An order without requisitions gives no row at all, and a total of
// zero is still returned.
const char* const kInsumosGerais = R"SQL(
select ir.codigo_material::bigint as codigo,
       sum(ir.quantidade_retirada)::numeric(20,4) as quantidade,
       ir.codigo_almoxarifado::bigint as almoxarifado,
       'I'::varchar(1) as tipo,
       null::numeric(20,4) as id_processo
  from tavix_mat.requisicao r
  join tavix_mat.item_requisicao ir on ir.ano_requisicao = r.ano_requisicao
                                   and ir.numero_requisicao = r.numero_requisicao
 where r.id_tabela_pcp = :id_tabela_pcp
   and r.tipo_requisicao = 'M'
 group by ir.codigo_material, ir.codigo_almoxarifado
 order by ir.codigo_material, ir.codigo_almoxarifado
)SQL";

// Products of the order: its lot entries (or, for outside processing, the
// quantities typed on its items) and, on deboning lines, the products whose
// weight follows from the family's yield groups.
const char* const kProdutos = R"SQL(
with ordem as (
  select t.id_tabela_pcp, t.id_linha_producao, t.id_familia, cast(:tipo_processo as varchar) as tipo_processo
    from tavix_pcp.tabela_pcp t
   where t.id_tabela_pcp = :id_tabela_pcp
),
posicao as (
  select lpp.id_processo, min(lpp.sequencia) as sequencia
    from ordem o
    join tavix_pcp.linha_producao_processo lpp on lpp.id_linha_producao = o.id_linha_producao
   group by lpp.id_processo
),
lotes as (
  -- every lot entry of a product paired with every item of that product
  select p.sequencial_produto, p.codigo_produto, le.codigo_almoxarifado as almoxarifado,
         count(*) as quantidade, sum(le.peso) as peso, max(ps.sequencia) as id_processo
    from ordem o
    join tavix_pcp.lote_entrada le on le.id_tabela_pcp = o.id_tabela_pcp
    join tavix_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
                                     and it.sequencial_produto = le.sequencial_produto
    join tavix_ven.produto p on p.sequencial_produto = le.sequencial_produto
    left join posicao ps on ps.id_processo = it.id_processo
   where o.tipo_processo <> 'B'
   group by p.sequencial_produto, p.codigo_produto, le.codigo_almoxarifado
),
itens_beneficiamento as (
  select p.sequencial_produto, p.codigo_produto, p.codigo_almoxarifado as almoxarifado,
         count(it.quantidade_produzida) as quantidade, it.quantidade_produzida as peso, ps.sequencia as id_processo
    from ordem o
    join tavix_pcp.item_tabela_pcp it on it.id_tabela_pcp = o.id_tabela_pcp
    join tavix_ven.produto p on p.sequencial_produto = it.sequencial_produto
    left join posicao ps on ps.id_processo = it.id_processo
   where o.tipo_processo = 'B'
   group by p.sequencial_produto, p.codigo_produto, p.codigo_almoxarifado, it.quantidade_produzida,
            it.id_processo, ps.sequencia
),
-- yield-driven products (deboning lines only)
pesagens as (
  -- the order's weighings by product (a large order has tens of thousands)
  select pd.sequencial_produto, count(*) as n, sum(pd.peso) as peso
    from ordem o
    join tavix_pcp.ordem_producao op on op.id_tabela_pcp = o.id_tabela_pcp
    join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
   where o.tipo_processo = 'D'
   group by pd.sequencial_produto
),
produzido as (
  -- P: the output weight of the family's products measured by production
  select s.peso as p
    from ordem o cross join lateral pkg_rendimento.saida_familia(o.id_tabela_pcp) s
),
rendimentos as (
  -- the family's yield groups, by the rule the closing tab records them with
  select p.sequencial_produto, p.codigo_produto, p.codigo_almoxarifado as almoxarifado,
         (select greatest(count(distinct pe.sequencial_produto), 1)
            from tavix_pcp.grupo_materia_prima gm
            join pesagens pe on pe.sequencial_produto = gm.sequencial_produto
           where gm.id_grupo = r.id_grupo) as quantidade,
         r.peso,
         null::numeric as id_processo,
         case r.apuracao_rendimento when 'R' then 0 else 1 end as ordem_rendimento
    from ordem o
    cross join produzido pr
    cross join lateral pkg_rendimento.rendimentos_familia(o.id_tabela_pcp, pr.p) r
    join tavix_ven.produto p on p.sequencial_produto = r.sequencial_produto
   where o.tipo_processo = 'D'
),
produtos as (
  select sequencial_produto, codigo_produto, almoxarifado, quantidade, peso, id_processo, 0 as ordem_rendimento
    from lotes
  union
  select sequencial_produto, codigo_produto, almoxarifado, quantidade, peso, id_processo, 0
    from itens_beneficiamento
  union
  select sequencial_produto, codigo_produto, almoxarifado, quantidade, peso, id_processo, ordem_rendimento
    from rendimentos
   where peso > 0
)
select sequencial_produto::bigint as sequencial_produto,
       codigo_produto::numeric::bigint as produto,
       quantidade::numeric(20,4) as quantidade,
       peso::numeric(20,4) as peso,
       almoxarifado::bigint as almoxarifado,
       id_processo::numeric(20,4) as id_processo
  from produtos
 where quantidade + peso > 0
 order by produtos.almoxarifado, produtos.codigo_produto::numeric, produtos.id_processo, produtos.ordem_rendimento
)SQL";

// Inputs of the order's products: the consumed, not discarded rows other than raw
// material, each paired with every item of its product. One query for all
// products (a large order has thousands); rows come grouped by product.
const char* const kItemProdutoInsumo = R"SQL(
select i.sequencial_produto::bigint as sequencial_produto,
       i.codigo_material::bigint as codigo,
       sum(coalesce(i.consumo_real, 0))::numeric(20,4) as quantidade,
       i.codigo_almoxarifado::bigint as almoxarifado,
       i.especie as tipo
  from tavix_pcp.item_tabela_pcp_insumo i
  join tavix_pcp.item_tabela_pcp it on it.id_tabela_pcp = i.id_tabela_pcp
                                   and it.sequencial_produto = i.sequencial_produto
 where i.id_tabela_pcp = :id_tabela_pcp
   and coalesce(i.especie, ' ') <> 'M'
   and coalesce(i.descartar, 0) = 0
 group by i.sequencial_produto, i.codigo_material, i.codigo_almoxarifado, i.especie, it.id_processo
having sum(coalesce(i.consumo_real, 0)) > 0
 order by i.sequencial_produto, i.codigo_material, i.codigo_almoxarifado, i.especie
)SQL";

// The text after the shared CTEs starts with a comma because it adds one more CTE to the same
// list. Product inputs join every item of their product, so a consumo_real of 4 counts as 8 when
// the product is on two items. General inputs get kind 'I' and a null position, so 6 of them merge
// with 4 product inputs of especie 'I' for the same material and warehouse into one row of 10.
// Weight stays null, not zero, where no source has one. Descending kind puts 'M' ahead of 'I'.
const std::string kConsumoConsolidado = std::string("with") + kMateriaPrimaCte + R"SQL(,
consumo as (
  select codigo, quantidade, peso, almoxarifado, 'M'::varchar as tipo, id_processo from materia_prima
  union all
  select i.codigo_material, i.consumo_real, null, i.codigo_almoxarifado, i.especie, null
    from tavix_pcp.item_tabela_pcp_insumo i
    join tavix_pcp.item_tabela_pcp it on it.id_tabela_pcp = i.id_tabela_pcp
                                     and it.sequencial_produto = i.sequencial_produto
   where i.id_tabela_pcp = :id_tabela_pcp
     and coalesce(i.especie, ' ') <> 'M'
     and i.consumo_real > 0
  union all
  select codigo, quantidade, null, almoxarifado, 'I', null from insumos_gerais
)
select codigo::bigint as codigo,
       sum(quantidade)::numeric(20,4) as quantidade,
       sum(peso)::numeric(20,4) as peso,
       almoxarifado::bigint as almoxarifado,
       tipo::varchar(1) as tipo,
       id_processo::numeric(20,4) as id_processo
  from consumo
 group by consumo.codigo, consumo.almoxarifado, consumo.id_processo, consumo.tipo
 order by consumo.tipo desc, consumo.codigo, consumo.almoxarifado, consumo.id_processo
)SQL";

}  // namespace integration::sql
