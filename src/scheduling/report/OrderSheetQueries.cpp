#include "OrderSheetQueries.h"

namespace scheduling::ordersheet {

// Outer joins throughout: an order whose line, family or company row is missing still
// prints, with the missing parts left blank.
QString relatorioSql() {
    return QStringLiteral(R"(select /*PRG# 7173*/
       t.id_tabela_pcp,
       e.razao_social,
       e.codigo_empresa,
       t.origem,
       t.id_linha_producao,
       l.descricao,
       f.descricao as descricao_familia,
       t.data_programacao
  from tavix_pcp.tabela_pcp t
  left join tavix_fis.empresa e on e.codigo_empresa = t.codigo_empresa
  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
 where t.id_tabela_pcp = :ID_TABELA_PCP)");
}

// The flags are read as 0 when null, so that rows differing only by a null flag fall
// into one line of the sheet. The remark is cut where the editor's grid cuts it.
QString desossaSql() {
    return QStringLiteral(R"(select /*PRG# 7173*/
       f.codigo_familia,
       f.descricao as descricao_familia,
       pr.descricao as descricao_procedencia,
       op.placa,
       substr(op.observacao, 1, 250) as observacao,
       op.data,
       p.codigo_produto,
       case when p.sequencial_produto is null then null
            else concat(p.codigo_produto, ' - ', p.descricao) end as produto,
       la.numero_lote,
       op.data_abate,
       op.numero_certificado,
       op.sif,
       op.id_recepcao_produto,
       lpa.descricao as descricao_linha_abate,
       coalesce(op.ignora_pesagem_conferencia, 0) as ignora_pesagem_conferencia,
       coalesce(op.ignora_leitura_etiqueta, 0) as ignora_leitura_etiqueta,
       coalesce(op.sobra, 0) as sobra,
       sum(op.quantidade) as quantidade
  from tavix_pcp.ordem_producao op
  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = op.id_tabela_pcp
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
  left join tavix_pcp.procedencia pr on pr.id_procedencia = op.id_procedencia
  left join tavix_ven.produto p on p.sequencial_produto = op.sequencial_produto
  left join tavix_pec.lote_abate la on la.id_lote_abate = op.id_lote_abate
  left join tavix_pcp.linha_producao lpa on lpa.id_linha_producao = op.id_linha_producao_abate
 where op.id_tabela_pcp = :ID_TABELA_PCP
 group by f.codigo_familia, f.descricao, pr.descricao, op.placa, substr(op.observacao, 1, 250), op.data,
          p.sequencial_produto, p.codigo_produto, p.descricao, la.numero_lote, op.data_abate,
          op.numero_certificado, op.sif, op.id_recepcao_produto, lpa.descricao,
          coalesce(op.ignora_pesagem_conferencia, 0), coalesce(op.ignora_leitura_etiqueta, 0),
          coalesce(op.sobra, 0)
 order by f.descricao, pr.descricao)");
}

// The sales order of the whole order wins over the item's own. A quantity of 999999999
// or more is unlimited and has no box estimate; neither have items counted in boxes.
// The quantity keeps the fixed-width text of the mask "999999999.000" (a blank for the
// sign, then right-aligned digits) so that the column lines up on paper. The estimate
// divides by the product's net weight, taken as 1 when it is zero or unknown, and groups
// thousands with dots as the plant reads numbers. Texts made of missing parts stay empty
// rather than printing a lone " - " or " Dias".
QString itemProducaoSql() {
    return QStringLiteral(R"(select /*PRG# 7173*/
       i.id_item_tabela_pcp,
       pl.numero_lote as lote,
       case when li.sequencial_linha is null then null
            else concat(trim(li.codigo_linha), ' - ', li.descricao) end as descricao_linha,
       trim(li.codigo_linha) as codigo_linha,
       p.codigo_produto,
       p.descricao as descricao_produto,
       case when i.quantidade_produzir >= 999999999 then ' Ilimitado'
            else to_char(i.quantidade_produzir, '999999999.000') end as quantidade_produzir,
       case when i.tipo_unidade_medida = 'U' then 'Cx' else 'Kg' end as tipo_unidade_medida,
       case when coalesce(t.id_ordem_venda, i.id_ordem_venda) is null then 'MI'
            else concat('ME - ', pa.descricao) end as destino,
       case when coalesce(t.id_ordem_venda, i.id_ordem_venda) is null then 'MI' else 'ME' end as destino_ordem,
       case when coalesce(t.id_ordem_venda, i.id_ordem_venda) is null then null
            else pa.descricao end as desc_destino_ordem,
       case when ov.id_ordem_venda is null then ''
            else concat('(', ov.numero_referencia_cliente, ') ', ov.numero_referencia_frigorifico) end as ordem_venda,
       case when le.id_layout_exp is null then null
            else concat(le.id_layout_exp, ' - ', le.descricao) end as layout,
       case when coalesce(i.dias_validade, p.dias_validade) is null then null
            else concat(trim_scale(coalesce(i.dias_validade, p.dias_validade)), ' Dias') end as dias_validade,
       case when i.tipo_unidade_medida = 'U' or i.quantidade_produzir is null
                 or i.quantidade_produzir >= 999999999 then '-'
            else translate(to_char(round(i.quantidade_produzir / coalesce(nullif(p.peso_liquido, 0), 1)),
                                   'FM999,999,999,999,999,990'), ',', '.') end as estimativa,
       i.data_etiqueta,
       i.observacao,
       coalesce(t.id_ordem_venda, i.id_ordem_venda) as id_ordem_venda,
       i.id_layout_exp,
       i.registro_rotulo,
       i.rastreabilidade,
       ov.descricao as descricao_contrato,
       cast(null as numeric) as codigo_empresa
  from tavix_pcp.item_tabela_pcp i
  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  left join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
  left join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote
  left join tavix_ven.linha li on li.sequencial_linha = p.sequencial_linha
  left join tavix_ven.ordem_venda ov on ov.id_ordem_venda = coalesce(t.id_ordem_venda, i.id_ordem_venda)
  left join tavix_fis.pais pa on pa.id_pais = ov.pais_destino
  left join tavix_ven.layout_exp le on le.id_layout_exp = i.id_layout_exp
 where i.id_tabela_pcp = :ID_TABELA_PCP
 order by lpad(trim(li.codigo_linha), 20, '0'), p.codigo_produto, destino_ordem, desc_destino_ordem,
          i.id_item_tabela_pcp)");
}

}  // namespace scheduling::ordersheet
