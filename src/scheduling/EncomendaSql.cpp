/*
 * Builds the PostgreSQL texts that compare what customer orders ask for with what production items
 * plan and have produced. One statement works out the quantity still to plan; two others put the
 * shared `servindo` block in front and differ in how they group its rows; the last lists the
 * single items behind one order. The functions only return text, so the caller binds the values
 * and runs it. Produced quantities follow one rule in the shared block and in the detail, and a
 * change to one needs the same change in the other.
 */
#include "EncomendaSql.h"

namespace scheduling::sql {

namespace {

// The production items serving customer orders in production, with what each produced: its
// own figure when set, else its production entries (one per entry for units, the weight
// otherwise; cancelled entries produce nothing). A percentage over nothing planned is empty.
const char* const kServing = R"(
  with servindo as (
       select pe.sequencial_pedido, pe.codigo_cliente, pe.data_emissao, pe.data_entrega,
              i.id_tabela_pcp, t.data_programacao, i.sequencial_produto, i.tipo_unidade_medida,
              coalesce(i.quantidade_produzir, 0) as quantidade_produzir,
              coalesce(i.quantidade_produzida,
                       (select sum(case when i.tipo_unidade_medida = 'U' then 1 else coalesce(le.peso, 0) end)
                          from tavix_pcp.lote_entrada le
                         where le.id_item_tabela_pcp = i.id_item_tabela_pcp
                           and coalesce(le.cancelado, 0) = 0), 0) as quantidade_produzida
         from tavix_ven.pedido pe
         join tavix_pcp.item_tabela_pcp i on i.sequencial_pedido = pe.sequencial_pedido
         join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
        where pe.situacao_producao = 'PR'
          and pe.codigo_empresa = cast(:CODIGO_EMPRESA as numeric))
)";

}  // namespace

// The planned quantity is known per order and product, not per order item, so it is used up in
// item order through the running total `ate_este`. With items of 10 and 5 and 12 planned, the
// first has 10 - 12, cut off at 0, and drops out; the second has 15 - 12 = 3 left. `least` keeps
// an item from missing more than its own quantity: with nothing planned the second gives least(5,
// 15) = 5, not 15.
QString customerItemsToPlan() {
    return QStringLiteral(R"(with itens as (
       select ip.sequencial_item_pedido, ip.sequencial_pedido, ip.sequencial_produto,
              coalesce(ip.quantidade, 0) as quantidade, ip.tipo_unidade_medida,
              sum(coalesce(ip.quantidade, 0)) over (partition by ip.sequencial_pedido, ip.sequencial_produto
                                                     order by ip.sequencial_item_pedido) as ate_este
         from tavix_ven.item_pedido ip
         join tavix_ven.pedido pe on pe.sequencial_pedido = ip.sequencial_pedido
        where pe.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)
          and pe.situacao = 'A' and pe.situacao_producao in ('PL', 'PR')
          and ip.produto_encomenda = 1),
     planejado as (
       select i.sequencial_pedido, i.sequencial_produto, sum(coalesce(i.quantidade_produzir, 0)) as quantidade
         from tavix_pcp.item_tabela_pcp i
        where i.sequencial_pedido in (select it.sequencial_pedido from itens it)
        group by i.sequencial_pedido, i.sequencial_produto),
     restante as (
       -- what the production items plan covers the customer order's items of the product in item order
       select it.*, least(it.quantidade, greatest(0, it.ate_este - coalesce(pl.quantidade, 0))) as falta
         from itens it
         left join planejado pl on pl.sequencial_pedido = it.sequencial_pedido
                               and pl.sequencial_produto = it.sequencial_produto)
select 0 as selecionado, pe.sequencial_pedido, pe.codigo_cliente, c.razao_social as razao_social_cliente,
       pe.data_emissao, pe.data_entrega, g.id_familia,
       concat(f.codigo_familia, ' - ', f.descricao) as descricao_familia,
       r.sequencial_item_pedido, r.sequencial_produto,
       concat(p.codigo_produto, ' - ', p.descricao) as descricao_produto,
       r.falta as quantidade,
       case when r.tipo_unidade_medida = 'U' then 'UN' else 'KG' end as unidade_medida
  from restante r
  join tavix_ven.pedido pe on pe.sequencial_pedido = r.sequencial_pedido
  left join tavix_fin.cliente c on c.codigo_cliente = pe.codigo_cliente
  join tavix_ven.produto p on p.sequencial_produto = r.sequencial_produto
  left join tavix_pcp.grupo g on g.id_grupo = p.id_grupo
  left join tavix_pcp.familia f on f.id_familia = g.id_familia
 where r.falta > 0
 order by descricao_familia, descricao_produto, pe.data_entrega, pe.sequencial_pedido, r.sequencial_item_pedido)");
}

// One row per order and product. The outer sum of `sum(sum(...)) over` runs after the grouping, so
// the product's percentage covers all its orders and is repeated on each of its rows: 50 of 200
// and 90 of 200 show 25.00 and 45.00, and both show 35.00 for the product. The order number turns
// into text because '(+)' is added when several production orders take part: 120 and 125 read
// "120(+)".
QString customerOrdersInProduction() {
    // The shared block opens with `with`, so it has to stay in front of the select that reads
    // `servindo`.
    return QString::fromUtf8(kServing) + QStringLiteral(R"(
select s.sequencial_pedido, s.codigo_cliente, c.razao_social as razao_social_cliente, s.data_emissao, s.data_entrega,
       g.id_familia, concat(f.codigo_familia, ' - ', f.descricao) as descricao_familia,
       s.sequencial_produto, concat(p.codigo_produto, ' - ', p.descricao) as descricao_produto,
       case when max(s.tipo_unidade_medida) = 'U' then 'UN' else 'KG' end as unidade_medida,
       min(s.id_tabela_pcp)::text || case when count(distinct s.id_tabela_pcp) > 1 then '(+)' else '' end
           as id_tabela_pcp,
       min(s.data_programacao) as data_programacao,
       sum(s.quantidade_produzir) as quantidade_produzir, sum(s.quantidade_produzida) as quantidade_produzida,
       round(sum(s.quantidade_produzida) * 100 / nullif(sum(s.quantidade_produzir), 0), 2) as percentual_produzido,
       round(sum(sum(s.quantidade_produzida)) over (partition by s.sequencial_produto) * 100
             / nullif(sum(sum(s.quantidade_produzir)) over (partition by s.sequencial_produto), 0), 2)
           as percentual_produzido_produto
  from servindo s
  left join tavix_fin.cliente c on c.codigo_cliente = s.codigo_cliente
  join tavix_ven.produto p on p.sequencial_produto = s.sequencial_produto
  left join tavix_pcp.grupo g on g.id_grupo = p.id_grupo
  left join tavix_pcp.familia f on f.id_familia = g.id_familia
 group by s.sequencial_pedido, s.codigo_cliente, c.razao_social, s.data_emissao, s.data_entrega, g.id_familia,
          f.codigo_familia, f.descricao, s.sequencial_produto, p.codigo_produto, p.descricao
 order by descricao_familia, descricao_produto, data_programacao, s.sequencial_pedido)");
}

// Groups by customer order alone, so the quantities of its products are added together, and the
// empty `over ()` makes the last percentage one figure for the whole result. `selecionado` starts
// at 0, so no row comes ticked.
QString customerOrdersToShip() {
    return QString::fromUtf8(kServing) + QStringLiteral(R"(
select 0 as selecionado, s.sequencial_pedido, s.codigo_cliente, c.razao_social as razao_social_cliente,
       s.data_emissao, s.data_entrega,
       case when max(s.tipo_unidade_medida) = 'U' then 'UN' else 'KG' end as unidade_medida,
       min(s.id_tabela_pcp)::text || case when count(distinct s.id_tabela_pcp) > 1 then '(+)' else '' end
           as id_tabela_pcp,
       min(s.data_programacao) as data_programacao,
       sum(s.quantidade_produzir) as quantidade_produzir, sum(s.quantidade_produzida) as quantidade_produzida,
       round(sum(s.quantidade_produzida) * 100 / nullif(sum(s.quantidade_produzir), 0), 2) as percentual_produzido,
       round(sum(sum(s.quantidade_produzida)) over () * 100 / nullif(sum(sum(s.quantidade_produzir)) over (), 0), 2)
           as percentual_produzido_geral
  from servindo s
  left join tavix_fin.cliente c on c.codigo_cliente = s.codigo_cliente
 group by s.sequencial_pedido, s.codigo_cliente, c.razao_social, s.data_emissao, s.data_entrega
 order by min(s.data_programacao), s.sequencial_pedido)");
}

// Filters on the customer order alone, without the production state or company test of the shared
// block. A produced figure of 0 stored on the item counts as set and keeps its entries from being
// added up; only a null one falls back to them.
QString customerOrderProduction() {
    // The inner select names the produced quantity so that the outer one can use it in the
    // percentage without repeating the whole expression.
    return QStringLiteral(R"(select x.*,
       round(x.quantidade_produzida * 100 / nullif(x.quantidade_produzir, 0), 2) as percentual_produzido
  from (
select i.id_tabela_pcp, i.id_item_tabela_pcp, p.codigo_produto, p.descricao as descricao_produto, t.data_programacao,
       coalesce(i.quantidade_produzir, 0) as quantidade_produzir,
       coalesce(i.quantidade_produzida,
                (select sum(case when i.tipo_unidade_medida = 'U' then 1 else coalesce(le.peso, 0) end)
                   from tavix_pcp.lote_entrada le
                  where le.id_item_tabela_pcp = i.id_item_tabela_pcp
                    and coalesce(le.cancelado, 0) = 0), 0) as quantidade_produzida
  from tavix_pcp.item_tabela_pcp i
  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
 where i.sequencial_pedido = cast(:SEQUENCIAL_PEDIDO as numeric)) x
 order by x.id_tabela_pcp, x.id_item_tabela_pcp)");
}

}  // namespace scheduling::sql
