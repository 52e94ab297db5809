/*
 * Builds the SQL text for mother orders; nothing here runs it. The mother form loads the first
 * four statements into its main data set and the page queries into its grids, while
 * MotherOrders.cpp runs the attach and detach updates. An order belongs to a mother through its
 * own id_tabela_pcp_mae column, so the pages start from tabela_pcp filtered by that column and sum
 * over the orders found. Values are passed as named parameters, cast to the type the column needs.
 */
#include "MotherSql.h"

namespace mother::sql {

// The line is joined inner, so a mother is returned only with an existing line. Its process kind
// and stages flag come along because the form chooses its tabs and columns by them.
QString mother() {
    // The family is joined outer: a mother just created has none yet.
    return QStringLiteral(
        R"(select /*PRG# 7173*/ m.id_tabela_pcp_mae, m.codigo_empresa, m.descricao, m.id_linha_producao,
       m.data_programacao, m.id_familia, m.data_criacao, m.usuario_criacao,
       l.descricao as descricao_linha, l.tipo_processo, l.possui_etapas_producao,
       f.descricao as descricao_familia, f.codigo_familia
  from tavix_pcp.tabela_pcp_mae m
  join tavix_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao
  left join tavix_pcp.familia f on f.id_familia = m.id_familia
 where m.id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric))");
}

// Stores the mother's own columns only; the line and family descriptions that mother() selects
// belong to other tables.
QString insert() {
    return QStringLiteral(R"(insert into tavix_pcp.tabela_pcp_mae
       (id_tabela_pcp_mae, codigo_empresa, descricao, id_linha_producao, data_programacao, id_familia, data_criacao,
        usuario_criacao)
values (cast(:ID_TABELA_PCP_MAE as numeric), cast(:CODIGO_EMPRESA as numeric), cast(:DESCRICAO as varchar),
        cast(:ID_LINHA_PRODUCAO as numeric), cast(:DATA_PROGRAMACAO as timestamp), cast(:ID_FAMILIA as numeric),
        cast(:DATA_CRIACAO as timestamp), cast(:USUARIO_CRIACAO as varchar)))");
}

// The row is found by a key bound apart from the one being set, so the statement still finds it if
// the two differ.
QString modify() {
    return QStringLiteral(R"(update tavix_pcp.tabela_pcp_mae
   set id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric), codigo_empresa = cast(:CODIGO_EMPRESA as numeric),
       descricao = cast(:DESCRICAO as varchar), id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric),
       data_programacao = cast(:DATA_PROGRAMACAO as timestamp), id_familia = cast(:ID_FAMILIA as numeric),
       data_criacao = cast(:DATA_CRIACAO as timestamp), usuario_criacao = cast(:USUARIO_CRIACAO as varchar)
 where id_tabela_pcp_mae = cast(:OLD_ID_TABELA_PCP_MAE as numeric))");
}

// PostgreSQL runs the update in the WITH part to completion although the delete never reads from
// it. The row count reported is that of the delete, so a mother with five orders still counts as
// one row.
QString remove() {
    return QStringLiteral(R"(with soltas as (
       update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = null
        where id_tabela_pcp_mae = cast(:OLD_ID_TABELA_PCP_MAE as numeric))
delete from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = cast(:OLD_ID_TABELA_PCP_MAE as numeric))");
}

// The family is joined inner here, unlike in mother(): an order without a family would not be
// listed. Orders picked through attachableOrders() have one, since that lookup compares it.
QString relatedOrders() {
    return QStringLiteral(R"(select /*PRG# 7173*/ t.id_tabela_pcp, t.descricao, t.data_programacao, f.codigo_familia,
       f.descricao as descricao_familia, t.id_tabela_pcp_mae
  from tavix_pcp.tabela_pcp t
  join tavix_pcp.familia f on f.id_familia = t.id_familia
 where t.id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric)
 order by t.id_tabela_pcp)");
}

// The day is a half-open range: a bound value of 14:30 on the 5th matches from 00:00 on the 5th up
// to, but not including, 00:00 on the 6th. A null day, family, company or line matches no order,
// because a comparison with null is never true.
QString attachableOrders() {
    return QStringLiteral(R"(select /*PRG# 7173*/ t.id_tabela_pcp "Código", t.descricao "Descrição"
  from tavix_pcp.tabela_pcp t
 where t.data_programacao >= date_trunc('day', cast(:DATA_PROGRAMACAO as timestamp))
   and t.data_programacao < date_trunc('day', cast(:DATA_PROGRAMACAO as timestamp)) + interval '1 day'
   and t.id_familia = cast(:ID_FAMILIA as numeric)
   and t.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)
   and t.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)
   and t.id_tabela_pcp_mae is null)");
}

// The null test sits in the update itself, so of two planners attaching the same order the later
// one changes 0 rows. mother::attach turns any count other than 1 into a refusal, which also
// covers an order already in this same mother.
QString attach() {
    return QStringLiteral(R"(update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric)
 where id_tabela_pcp = cast(:ID_TABELA_PCP as numeric) and id_tabela_pcp_mae is null)");
}

// Both keys must match, so an order that has meanwhile moved to another mother keeps that one and
// 0 rows change.
QString detach() {
    return QStringLiteral(R"(update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = null
 where id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)
   and id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric))");
}

// Serves two pages: :SOBRA 0 gives the raw materials and 1 the leftovers, with a null flag counted
// as 0. Two orders with 10 and 15 of the same material and 4 and 6 weighings give one row of 25
// with 10 consumed. Remarks are cut to 250 characters in the grouping too, so rows that differ
// only beyond that are merged. Process, lot and origin are joined outer to keep rows without them;
// concat() skips nulls, so a row without a process shows just the dash.
QString rawMaterials() {
    // One row per kind of raw material over the mother's orders; the consumed column counts
    // the deboning weighings of the rows summed.
    return QStringLiteral(R"(select /*PRG# 7173*/ concat(lpp.sequencia, ' - ', pr.descricao) as processo,
       p.codigo_produto, p.descricao as descricao_produto, o.codigo_unidade_medida,
       coalesce(o.ignora_pesagem_conferencia, 0) as ignora_pesagem_conferencia,
       coalesce(o.ignora_leitura_etiqueta, 0) as ignora_leitura_etiqueta,
       pl.descricao as descricao_lote, pc.descricao as descricao_procedencia, o.data_abate, o.placa,
       substr(o.observacao, 1, 250) as observacao, o.id_recepcao_produto,
       sum(o.quantidade) as quantidade,
       sum((select count(*) from tavix_pec.pesagem_desossa pd
             where pd.id_ordem_producao = o.id_ordem_producao)) as quantidade_consumida,
       lpp.sequencia
  from tavix_pcp.tabela_pcp t
  join tavix_pcp.ordem_producao o on o.id_tabela_pcp = t.id_tabela_pcp
  left join tavix_ven.produto p on p.sequencial_produto = o.sequencial_produto
  left join tavix_pcp.processo pr on pr.id_processo = o.id_processo
  left join tavix_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = o.id_processo
  left join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = o.id_parametro_lote
  left join tavix_pcp.procedencia pc on pc.id_procedencia = o.id_procedencia
 where t.id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric)
   and coalesce(o.sobra, 0) = cast(:SOBRA as numeric)
 group by concat(lpp.sequencia, ' - ', pr.descricao), p.codigo_produto, p.descricao, o.codigo_unidade_medida,
          coalesce(o.ignora_pesagem_conferencia, 0), coalesce(o.ignora_leitura_etiqueta, 0), pl.descricao,
          pc.descricao, o.data_abate, o.placa, substr(o.observacao, 1, 250), o.id_recepcao_produto, lpp.sequencia
 order by lpp.sequencia nulls last, p.codigo_produto)");
}

// Shifts and sales order are part of the grouping: 100 and 50 of one product add up to 150 only
// when these and the other grouped columns agree. A null shift counts as 0. For :TIPO_ORDEM 'G'
// the produced column is 0 whatever the items hold; other values, null included, sum the real
// figure.
QString items() {
    // In the generic list nothing has been produced yet.
    return QStringLiteral(R"(select /*PRG# 7173*/ concat(lpp.sequencia, ' - ', pr.descricao) as processo,
       p.codigo_produto, p.descricao as nome_produto, i.tipo_unidade_medida, i.id_ordem_venda, i.sif,
       coalesce(i.turno1, 0) as turno1, coalesce(i.turno2, 0) as turno2, coalesce(i.turno3, 0) as turno3,
       coalesce(i.turno4, 0) as turno4,
       sum(coalesce(i.quantidade_produzir, 0)) as quantidade_produzir,
       sum(case when cast(:TIPO_ORDEM as varchar) = 'G' then 0 else coalesce(i.quantidade_produzida, 0) end)
           as quantidade_produzida
  from tavix_pcp.tabela_pcp t
  join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp
  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
  left join tavix_pcp.processo pr on pr.id_processo = i.id_processo
  left join tavix_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
 where t.id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric)
 group by concat(lpp.sequencia, ' - ', pr.descricao), p.codigo_produto, p.descricao, i.tipo_unidade_medida,
          i.id_ordem_venda, i.sif, coalesce(i.turno1, 0), coalesce(i.turno2, 0), coalesce(i.turno3, 0),
          coalesce(i.turno4, 0), lpp.sequencia
 order by lpp.sequencia nulls last, p.codigo_produto)");
}

// An input row is tied to a product, so its process is taken from the order's item for that
// product. The lateral join takes the first such item only: with two items of the product, a plain
// join would count a consumption of 5 as 10. Inputs with no matching item stay in the list with no
// process. The final sort keys 3 and 4 are the positions of product and material name, so adding a
// column before them changes the order.
QString inputs() {
    return QStringLiteral(R"(select /*PRG# 7173*/ lpp.sequencia, concat(lpp.sequencia, ' - ', pr.descricao) as processo,
       p.codigo_produto || ' - ' || p.descricao as produto, m.nome as descricao_material, x.codigo_unidade_medida,
       x.especie, coalesce(x.descartar, 0) as descartar, coalesce(x.requisicao, 0) as requisicao,
       coalesce(x.permite_alteracao, 0) as permite_alteracao, x.origem,
       sum(coalesce(x.consumo_previsto, 0)) as consumo_previsto,
       sum(coalesce(x.consumo_teorico, 0)) as consumo_teorico,
       sum(coalesce(x.consumo_real, 0)) as consumo_real
  from tavix_pcp.tabela_pcp t
  join tavix_pcp.item_tabela_pcp_insumo x on x.id_tabela_pcp = t.id_tabela_pcp
  join tavix_mat.material m on m.codigo_material = x.codigo_material
  left join tavix_ven.produto p on p.sequencial_produto = x.sequencial_produto
  left join lateral (select i.id_processo from tavix_pcp.item_tabela_pcp i
                      where i.id_tabela_pcp = t.id_tabela_pcp and i.sequencial_produto = x.sequencial_produto
                      order by i.id_item_tabela_pcp limit 1) i on true
  left join tavix_pcp.processo pr on pr.id_processo = i.id_processo
  left join tavix_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
 where t.id_tabela_pcp_mae = cast(:ID_TABELA_PCP_MAE as numeric)
 group by lpp.sequencia, concat(lpp.sequencia, ' - ', pr.descricao), p.codigo_produto || ' - ' || p.descricao,
          m.nome, x.codigo_unidade_medida, x.especie, coalesce(x.descartar, 0), coalesce(x.requisicao, 0),
          coalesce(x.permite_alteracao, 0), x.origem
 order by lpp.sequencia nulls last, 3, 4)");
}

// The process kind narrows the list only when it is 'D' or 'M'; another kind lists every family. A
// null kind lists none, since neither side of the OR can then be true.
QString familyLookup() {
    return QStringLiteral(R"(select /*PRG# 7174*/ codigo_familia "Código", descricao "Descrição",
       rendimento_total "Rendimento %"
  from tavix_pcp.familia
 where (cast(:TIPO_PROCESSO as varchar) not in ('D', 'M') or tipo_processo = cast(:TIPO_PROCESSO as varchar)))");
}

// Keeps the same process kind condition as familyLookup(), so a typed code is accepted exactly
// when the lookup would offer it. Change both together.
QString family() {
    return QStringLiteral(R"(select /*PRG# 7174*/ id_familia, descricao from tavix_pcp.familia
 where codigo_familia = cast(:CODIGO_FAMILIA as varchar)
   and (cast(:TIPO_PROCESSO as varchar) not in ('D', 'M') or tipo_processo = cast(:TIPO_PROCESSO as varchar)))");
}

}  // namespace mother::sql
