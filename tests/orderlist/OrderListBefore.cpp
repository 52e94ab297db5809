// The order list's statement as it was before its activity state, "processed" flag and
// line/mode conditions were rewritten for the planner: one row per call of the per-order
// package functions. Kept word for word as the reference the new statement must match, but
// for one deliberate change made to both: "Ent" and "Saí" (ativa_entrada, ativa_saida) show the
// order's stored activity history rather than the flags the order was created with.
#include "OrderListBefore.h"

namespace orderlisttest {

// Returns the whole statement as one constant text, with nothing spliced in: every choice is made
// inside the SQL from the named parameters :TIPO, :SITUACAO, :ID_LINHA_PRODUCAO, :DATA_BASE,
// :DATA_INICIO and :DATA_FINAL, which Case::params() binds together. compare() looks columns up by
// name and then checks type, type modifier and text, so renaming an alias or dropping a cast here
// fails the test even when the values look alike. Rows are matched by position, so the final sort
// is part of the contract as well.
QString orderListBefore() {
    // The raw string leaves the backslashes in E'\r\n' untouched, so it is PostgreSQL and not C++
    // that turns them into line breaks in numero_descricao_op. Three selects are joined by union
    // all: orders whose origem is not 'I', orders whose origem is 'I', and rows of tabela_pcp_mae.
    // The first two conditions exclude each other, so no order comes twice, and an order with a
    // null origem meets neither. A union takes its column names from the first select and matches
    // the others by position, so a column added to one branch must be added at the same place in
    // all three.
    return QStringLiteral(R"SQL(select /*PRG# 7173*/ x.*,
       row_number() over (partition by x.data_programacao
                          order by x.data_programacao, x.tabela_mae desc, x.prioridade, x.id_tabela_pcp) - 1 as campo_resource
  from (
select cast(:TIPO as varchar) as tipo, t.operacao, t.justificativa_reprocesso, t.situacao, t.prioridade, t.origem,
       t.descricao, t.finaliza_ordem_automatico, t.data_programacao, t.id_familia, t.quantidade,
       t.id_linha_producao, t.codigo_empresa, t.id_ordem_venda, t.liberado, t.data_liberado,
       t.usuario_liberado, t.id_recepcao_produto, t.id_tabela_pcp_mae, t.producao_conjunta,
       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo, t.id_tabela_pcp,
       case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída' when 'P' then 'Pausa'
                       when 'W' then 'Ag.Aprovação' when 'X' then 'Cancelada' end as descricao_situacao,
       to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS') as data_abertura,
       to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS') as data_encerramento,
       t.data_encerramento as dt_enc_exibicao,
       case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos' when 'T' then 'Tendal'
                     when 'E' then 'Embutidos' end as descricao_origem,
       concat('OP: ', t.id_tabela_pcp, E'\r\n', 'Processo: ', case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end, E'\r\n\r\n', substr(t.descricao, 1, 60)) as numero_descricao_op,
       case when cast(:TIPO as varchar) = 'P' then t.data_programacao end as campo_order1, t.prioridade as campo_order2,
       f.codigo_familia, f.descricao as descricao_familia, f.peso_medio, f.rendimento_total,
       t.quantidade * f.peso_medio as peso_total,
       t.quantidade * f.peso_medio * f.rendimento_total / 100 as peso_liquido,
       coalesce((select max(nb.processado) from tavix_pcp.item_tabela_pcp i
                   join tavix_pcp.necessidade_bruta nb
                     on nb.id_item_tabela_pcp = i.id_item_tabela_pcp
                  where i.id_tabela_pcp = t.id_tabela_pcp), 0) as processado,
       l.descricao as descricao_linha, l.tipo_processo, l.codigo_empresa as codigo_empresa_linha, l.pesagem,
       l.gera_requisicao_automatica, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,
       l.data_producao_igual_program, l.valida_data_encerramento_op, l.dias_limite_data_abate,
       l.obriga_ordem_recebimento_op, case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end as desc_tipo_processo,
       coalesce(t.lote_abate_etiqueta, 0) as lote_abate_etiqueta,
       h.d_situacao_tabela_pcp, h.situacao_historico,
       case when h.d_situacao_tabela_pcp = 'Iniciada' and coalesce(h.situacao_historico, ' ') not in ('A', 'E')
            then 'Programada' else h.d_situacao_tabela_pcp end as situacao_tabela_pcp,
       ' ' as processo, ' ' as desc_possui_insumos, 0 as selecionado,
       t.turno1, t.turno2, t.turno3, t.turno4,
       cast(case when h.situacao_historico in ('A', 'E') then 1 else 0 end as numeric) as ativa_entrada,
       cast(case when h.situacao_historico in ('A', 'S') then 1 else 0 end as numeric) as ativa_saida,
       0 as situacao_encerrado, 0 as situacao_fechamento, 0 as situacao_insumos, 0 as possui_inusmos,
       e.codigo_entidade as codigo_entidade_terc, e.nome_fantasia, t.id_entidade_terceira,
       ef.nome as nome_fornecedor, r.certificado_sanitario, 0 as tabela_mae
  from tavix_pcp.tabela_pcp t
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join tavix_ven.entidade e on e.id_entidade = t.id_entidade_terceira
  left join tavix_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto
  left join tavix_ven.entidade ef on ef.id_entidade = r.id_entidade
 cross join lateral (
       select substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp), 1, 30)
                  as d_situacao_tabela_pcp,
              substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp), 1, 1)
                  as situacao_historico) h
 where (coalesce(t.id_linha_producao, 0) = cast(:ID_LINHA_PRODUCAO as numeric) or cast(:ID_LINHA_PRODUCAO as numeric) = 0)
   and t.origem <> 'I'
   and ((cast(:TIPO as varchar) = 'G' and t.situacao = cast(:SITUACAO as varchar) and t.data_programacao is null)
     or (cast(:TIPO as varchar) = 'P' and t.data_programacao between tavix.add_months(cast(:DATA_BASE as timestamp), -1) and tavix.add_months(cast(:DATA_BASE as timestamp), 1)))
 union all
select cast(:TIPO as varchar), t.operacao, t.justificativa_reprocesso, t.situacao, t.prioridade, t.origem,
       t.descricao, t.finaliza_ordem_automatico, t.data_programacao, t.id_familia, t.quantidade,
       t.id_linha_producao, t.codigo_empresa, t.id_ordem_venda, t.liberado, t.data_liberado,
       t.usuario_liberado, t.id_recepcao_produto, t.id_tabela_pcp_mae, t.producao_conjunta,
       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo, t.id_tabela_pcp,
       case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída' when 'P' then 'Pausa'
                       when 'W' then 'Ag.Aprovação' when 'X' then 'Cancelada' end as descricao_situacao,
       to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS') as data_abertura,
       to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS') as data_encerramento,
       t.data_encerramento as dt_enc_exibicao,
       case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos' when 'T' then 'Tendal'
                     when 'E' then 'Embutidos' end as descricao_origem,
       concat('OP: ', t.id_tabela_pcp, E'\r\n', 'Processo: ', case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end, E'\r\n\r\n', substr(t.descricao, 1, 60)), case when cast(:TIPO as varchar) = 'P' then t.data_programacao end, t.prioridade,
       f.codigo_familia, f.descricao as descricao_familia, f.peso_medio, f.rendimento_total,
       t.quantidade * f.peso_medio as peso_total,
       t.quantidade * f.peso_medio * f.rendimento_total / 100 as peso_liquido,
       coalesce((select max(nb.processado) from tavix_pcp.item_tabela_pcp i
                   join tavix_pcp.necessidade_bruta nb
                     on nb.id_item_tabela_pcp = i.id_item_tabela_pcp
                  where i.id_tabela_pcp = t.id_tabela_pcp), 0) as processado,
       l.descricao as descricao_linha, l.tipo_processo, l.codigo_empresa as codigo_empresa_linha, l.pesagem,
       l.gera_requisicao_automatica, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,
       l.data_producao_igual_program, l.valida_data_encerramento_op, l.dias_limite_data_abate,
       l.obriga_ordem_recebimento_op, case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end as desc_tipo_processo,
       coalesce(t.lote_abate_etiqueta, 0), h.d_situacao_tabela_pcp, h.situacao_historico,
       case when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'
            when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'
            when h.d_situacao_tabela_pcp = 'Iniciada' and h.situacao_historico in ('A', 'E', 'S') then 'Ativa'
            when h.d_situacao_tabela_pcp = 'Finalizada' and h.situacao_historico = 'P' then 'Desativada'
            else h.d_situacao_tabela_pcp end,
       (select concat(lpp.sequencia, ' - ', p.descricao)
          from tavix_pcp.item_tabela_pcp i
          join tavix_pcp.linha_producao_processo lpp
            on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
          join tavix_pcp.processo p on p.id_processo = i.id_processo
         where i.id_tabela_pcp = t.id_tabela_pcp
         order by i.id_item_tabela_pcp
         limit 1),
       case when inp.possui = 1 then 'Possui' else '-' end, 0,
       t.turno1, t.turno2, t.turno3, t.turno4,
       cast(case when h.situacao_historico in ('A', 'E') then 1 else 0 end as numeric),
       cast(case when h.situacao_historico in ('A', 'S') then 1 else 0 end as numeric),
       case when t.data_encerramento is not null then 1 else 0 end,
       case when t.data_fechamento is not null and t.usuario_fechamento is not null then 1 else 0 end,
       case when t.data_finalizacao_consumo is not null and t.usuario_finalizacao_consumo is not null
            then 1 else 0 end,
       inp.possui, null, null, t.id_entidade_terceira, ef.nome, r.certificado_sanitario, 0
  from tavix_pcp.tabela_pcp t
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join tavix_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto
  left join tavix_ven.entidade ef on ef.id_entidade = r.id_entidade
 cross join lateral (
       select case when exists (select 1 from tavix_pcp.item_tabela_pcp_insumo x
                                 where x.id_tabela_pcp = t.id_tabela_pcp) then 1 else 0 end as possui) inp
 cross join lateral (
       select substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp), 1, 30)
                  as d_situacao_tabela_pcp,
              substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp), 1, 1)
                  as situacao_historico) h
 where (coalesce(t.id_linha_producao, 0) = cast(:ID_LINHA_PRODUCAO as numeric) or cast(:ID_LINHA_PRODUCAO as numeric) = 0)
   and t.origem = 'I'
   and ((cast(:TIPO as varchar) = 'G' and t.situacao = cast(:SITUACAO as varchar) and t.data_programacao is null)
     or (cast(:TIPO as varchar) = 'P' and date_trunc('day', t.data_programacao) between cast(:DATA_INICIO as date) and cast(:DATA_FINAL as date)))
 union all
select cast(:TIPO as varchar), null, null, null, null, null,
       m.descricao, null, m.data_programacao, m.id_familia, 0,
       m.id_linha_producao, m.codigo_empresa, null, 0, null,
       null, null, m.id_tabela_pcp_mae, 0,
       null, null, null, m.id_tabela_pcp_mae,
       null, null, null, null, null,
       concat('OP Mãe: ', m.id_tabela_pcp_mae, E'\r\n', 'Processo: ', case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end, E'\r\n\r\n', substr(m.descricao, 1, 60)), case when cast(:TIPO as varchar) = 'P' then m.data_programacao end, 0,
       f.codigo_familia, f.descricao as descricao_familia, f.peso_medio, f.rendimento_total,
       0 as peso_total, 0 as peso_liquido, 0 as processado,
       l.descricao as descricao_linha, l.tipo_processo, l.codigo_empresa as codigo_empresa_linha, l.pesagem,
       l.gera_requisicao_automatica, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,
       l.data_producao_igual_program, l.valida_data_encerramento_op, l.dias_limite_data_abate,
       l.obriga_ordem_recebimento_op, case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' when 'E' then 'Embutidos' when 'I' then 'Industrializado' end as desc_tipo_processo,
       null, null, null, null,
       (select concat(lpp.sequencia, ' - ', p.descricao)
          from tavix_pcp.item_tabela_pcp i
          join tavix_pcp.linha_producao_processo lpp
            on lpp.id_linha_producao = m.id_linha_producao and lpp.id_processo = i.id_processo
          join tavix_pcp.processo p on p.id_processo = i.id_processo
         where i.id_tabela_pcp = (select o2.id_tabela_pcp from tavix_pcp.tabela_pcp o2 where o2.id_tabela_pcp_mae = m.id_tabela_pcp_mae order by o2.id_tabela_pcp limit 1)
         order by i.id_item_tabela_pcp
         limit 1),
       ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, null, 1
  from tavix_pcp.tabela_pcp_mae m
  left join tavix_pcp.familia f on f.id_familia = m.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao
 where (coalesce(m.id_linha_producao, 0) = cast(:ID_LINHA_PRODUCAO as numeric) or cast(:ID_LINHA_PRODUCAO as numeric) = 0)
   and case when l.tipo_processo = 'I' then date_trunc('day', m.data_programacao) between cast(:DATA_INICIO as date) and cast(:DATA_FINAL as date)
            else m.data_programacao between tavix.add_months(cast(:DATA_BASE as timestamp), -1) and tavix.add_months(cast(:DATA_BASE as timestamp), 1) end
       ) x
/* Clausula WHERE */
/* Clausula ORDER BY */
 order by case when cast(:TIPO as varchar) = 'P' then x.data_programacao end, x.tabela_mae desc, x.prioridade, x.id_tabela_pcp)SQL");
}

}  // namespace orderlisttest
