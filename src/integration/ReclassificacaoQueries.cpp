#include "ReclassificacaoQueries.h"

namespace integration::sql {

// The header: the first row by date, then document.
const char* const kReclassificacao = R"SQL(
select h.codigo_empresa::bigint as codigo_empresa, h.data, h.documento::varchar as documento
  from (
        -- a reclassification order with an EFD-typed raw material and an item with lot entries
        select t.codigo_empresa, t.data_criacao as data, 'OP' || t.id_tabela_pcp as documento
          from tavix_pcp.tabela_pcp t
         where :tipo = 'OP'
           and t.id_tabela_pcp = :id_reclassificacao
           and t.operacao = 'C'
           and exists (select 1
                         from tavix_pcp.ordem_producao op
                         join tavix_ven.produto p on p.sequencial_produto = op.sequencial_produto
                         join tavix_mat.material m on m.codigo_material = p.codigo_material
                         join tavix_fis.tipo_item_efd efd on efd.id_tipo_item_efd = m.id_tipo_item_efd
                        where op.id_tabela_pcp = t.id_tabela_pcp)
           and exists (select 1
                         from tavix_pcp.item_tabela_pcp it
                         join tavix_pcp.lote_entrada le on le.id_tabela_pcp = it.id_tabela_pcp
                                                       and le.sequencial_produto = it.sequencial_produto
                        where it.id_tabela_pcp = t.id_tabela_pcp)
        union all
        -- an incoming invoice whose reception holds a product of a composition
        -- whose parent's material the invoice brought
        select ne.codigo_empresa, ne.data_entrada, 'NE' || ne.sequencial_nota_entrada
          from tavix_mat.nota_entrada ne
          join tavix_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor
         where :tipo = 'NF'
           and ne.sequencial_nota_entrada = :id_reclassificacao
           and exists (select 1
                         from tavix_ven.recepcao_produto rp
                         join tavix_ven.item_recepcao_produto irp on irp.id_recepcao_produto = rp.id_recepcao_produto
                         join tavix_ven.composicao c on irp.sequencial_produto in (c.sequencial_produto,
                                                                                   c.sequencial_produto_filho)
                         join tavix_ven.produto pai on pai.sequencial_produto = c.sequencial_produto
                        where rp.numero_nota_entrada = ne.nota_entrada
                          and rp.serie = ne.serie
                          and rp.id_entidade = f.id_entidade
                          and pai.codigo_material in (select ie.codigo_material
                                                        from tavix_mat.item_entrada ie
                                                       where ie.sequencial_nota_entrada = ne.sequencial_nota_entrada))
        union all
        -- a shipping list whose customer orders carry EFD-typed stock entries and lots
        select pe.codigo_empresa, pe.data_emissao, 'ROM' || pe.sequencial_romaneio
          from tavix_ven.pedido pe
         where :tipo = 'FAT'
           and pe.sequencial_romaneio = :id_reclassificacao
           and exists (select 1
                         from tavix_ven.item_pedido ip
                         join tavix_ven.conta_corrente_produto cc
                           on cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
                         join tavix_ven.produto p on p.sequencial_produto = cc.sequencial_produto
                         join tavix_mat.material m on m.codigo_material = p.codigo_material
                         join tavix_fis.tipo_item_efd efd on efd.id_tipo_item_efd = m.id_tipo_item_efd
                        where ip.sequencial_pedido = pe.sequencial_pedido
                          and exists (select 1 from tavix_ven.item_pedido_lote ipl
                                       where ipl.sequencial_item_pedido = ip.sequencial_item_pedido))
        union all
        -- an order whose weighed raw material is the parent of a composition
        select t.codigo_empresa, t.data_criacao, 'EP' || t.id_tabela_pcp
          from tavix_pcp.tabela_pcp t
         where :tipo = 'EP'
           and t.id_tabela_pcp = :id_reclassificacao
           and exists (select 1
                         from tavix_pcp.ordem_producao op
                         join tavix_ven.composicao c on c.sequencial_produto = op.sequencial_produto
                        where op.id_tabela_pcp = t.id_tabela_pcp
                          and exists (select 1 from tavix_pec.pesagem_desossa pd
                                       where pd.id_ordem_producao = op.id_ordem_producao))
       ) h
 order by h.data, h.documento
 limit 1
)SQL";

// Origin -> destination with quantity and weight, per warehouse.
const char* const kItemReclassificacao = R"SQL(
with itens as (
        select po.codigo_produto::numeric as origem, pd.codigo_produto::numeric as destino,
               le.codigo_almoxarifado as almoxarifado, count(*) as quantidade, sum(le.peso) as peso
          from tavix_pcp.ordem_producao op
          join tavix_ven.produto po on po.sequencial_produto = op.sequencial_produto
          join tavix_mat.material m on m.codigo_material = po.codigo_material
          join tavix_fis.tipo_item_efd efd on efd.id_tipo_item_efd = m.id_tipo_item_efd
          join tavix_pcp.item_tabela_pcp it on it.id_tabela_pcp = op.id_tabela_pcp
          join tavix_ven.produto pd on pd.sequencial_produto = it.sequencial_produto
          join tavix_pcp.lote_entrada le on le.id_tabela_pcp = it.id_tabela_pcp
                                        and le.sequencial_produto = it.sequencial_produto
         where :tipo = 'OP'
           and op.id_tabela_pcp = :id_reclassificacao
         group by po.codigo_produto, pd.codigo_produto, le.codigo_almoxarifado
        union all
        select x.origem, x.destino, x.almoxarifado, sum(x.quantidade), sum(x.peso)
          from (select (select max(pai.codigo_material)
                          from tavix_ven.composicao c
                          join tavix_ven.produto pai on pai.sequencial_produto = c.sequencial_produto
                         where irp.sequencial_produto in (c.sequencial_produto, c.sequencial_produto_filho)
                           and pai.codigo_material in (select ie.codigo_material
                                                         from tavix_mat.item_entrada ie
                                                        where ie.sequencial_nota_entrada = ne.sequencial_nota_entrada))
                         as origem,
                       p.codigo_material as destino,
                       irp.codigo_almoxarifado as almoxarifado,
                       case
                         when p.romaneio_composicao = 1 then
                           (select sum(c.quantidade) from tavix_ven.composicao c
                             where c.sequencial_produto = p.sequencial_produto)
                         when coalesce(p.apuracao_quantidade_expedida, 0) = 0 then 1
                         else coalesce(nullif(irp.quantidade, 0), 1)
                       end as quantidade,
                       irp.peso
                  from tavix_mat.nota_entrada ne
                  join tavix_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor
                  join tavix_ven.recepcao_produto rp on rp.numero_nota_entrada = ne.nota_entrada
                                                    and rp.serie = ne.serie
                                                    and rp.id_entidade = f.id_entidade
                  join tavix_ven.item_recepcao_produto irp on irp.id_recepcao_produto = rp.id_recepcao_produto
                  join tavix_ven.produto p on p.sequencial_produto = irp.sequencial_produto
                 where :tipo = 'NF'
                   and ne.sequencial_nota_entrada = :id_reclassificacao) x
         group by x.origem, x.destino, x.almoxarifado
        union all
        select pl.codigo_produto::numeric, pc.codigo_produto::numeric, ipl.codigo_almoxarifado,
               count(*), sum(ipl.peso)
          from tavix_ven.pedido pe
          join tavix_ven.item_pedido ip on ip.sequencial_pedido = pe.sequencial_pedido
          join tavix_ven.conta_corrente_produto cc on cc.sequencial_conta_corrente = ip.seq_conta_corrente_entrada
          join tavix_ven.produto pc on pc.sequencial_produto = cc.sequencial_produto
          join tavix_ven.item_pedido_lote ipl on ipl.sequencial_item_pedido = ip.sequencial_item_pedido
          join tavix_ven.produto pl on pl.sequencial_produto = ipl.sequencial_produto
         where :tipo = 'FAT'
           and pe.sequencial_romaneio = :id_reclassificacao
         group by pl.codigo_produto, pc.codigo_produto, ipl.codigo_almoxarifado
        union all
        select pf.codigo_material, pp.codigo_produto::numeric, pp.codigo_almoxarifado, count(*), sum(pd.peso)
          from tavix_pcp.ordem_producao op
          join tavix_ven.produto pp on pp.sequencial_produto = op.sequencial_produto
          join tavix_ven.composicao c on c.sequencial_produto = pp.sequencial_produto
          join tavix_ven.produto pf on pf.sequencial_produto = c.sequencial_produto_filho
          join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
          join tavix_ven.conta_corrente_produto cc on cc.id_pesagem_desossa = pd.id_pesagem_desossa
                                                  and cc.sequencial_produto = pf.sequencial_produto
          join tavix_mat.tipo_movimentacao tm on tm.codigo_tipo_movimentacao = cc.codigo_tipo_movimentacao
         where :tipo = 'EP'
           and op.id_tabela_pcp = :id_reclassificacao
           and tm.classificacao = 'R'
           and cc.operacao = 'S'
           and cc.quantidade > 0
           and cc.quantidade2 > 0
           and cc.documento = :documento
         group by pf.codigo_material, pp.codigo_produto, pp.codigo_almoxarifado, c.codigo_almoxarifado
)
select origem::bigint as codigo_produto_origem,
       almoxarifado::bigint as codigo_almoxarifado_origem,
       ' '::varchar as id_endereco_origem,
       destino::bigint as codigo_produto_destino,
       almoxarifado::bigint as codigo_almoxarifado_destino,
       ' '::varchar as id_endereco_destino,
       quantidade::numeric(20,4) as quantidade,
       peso::numeric(20,4) as peso
  from itens
 where origem is not null
   and origem <> destino
 order by itens.origem, itens.destino, itens.almoxarifado
)SQL";

}  // namespace integration::sql
