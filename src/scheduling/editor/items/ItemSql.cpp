/*
 * Builds, as text only, the PostgreSQL statements that read, add, change and delete rows of
 * item_tabela_pcp. One column array feeds the select list, the insert and the update, so a name
 * added there enters all three, and its parameter is the column name in upper case. The select
 * hands out the row's xmin as row_version; update and delete expect it back as :OLD_ROW_VERSION
 * and match no row once another transaction has rewritten the item. Insert and update return the
 * new xmin, which the next save of the same row has to present.
 */
#include "ItemSql.h"

namespace items::sql {

namespace {
// The stored columns written by the update statements. QUANTIDADE_PRODUZIDA and
// ID_ORDEM_VENDA are left out: the list shows computed values under those names.
const char* const storedColumns[] = {"id_tabela_pcp",
                                     "codigo_empresa",
                                     "sequencial_produto",
                                     "id_parametro_lote",
                                     "id_processo",
                                     "situacao",
                                     "quantidade_produzir",
                                     "tipo_unidade_medida",
                                     "prioridade_producao",
                                     "data_producao",
                                     "data_etiqueta",
                                     "data_abate",
                                     "dias_validade",
                                     "dias_congelamento",
                                     "formato_data_etiqueta",
                                     "imprime_validade",
                                     "imprime_data_producao",
                                     "imprime_rastreabilidade",
                                     "imprimir_data_abate_reprocesso",
                                     "rastreabilidade",
                                     "fator_rastreabilidade_desossa",
                                     "sif",
                                     "registro_rotulo",
                                     "codigo_logistica",
                                     "contra_marca",
                                     "id_ov_contra_marca_item",
                                     "sexo",
                                     "especificacao_produto",
                                     "observacao",
                                     "sequencial_pedido",
                                     "id_contrato",
                                     "valor_unitario_dolar",
                                     "percentual_desossa",
                                     "limite_minimo_peso",
                                     "limite_maximo_peso",
                                     "qtd_minima_pecas",
                                     "qtd_maxima_pecas",
                                     "tara_embalagem",
                                     "tara_ordem_producao",
                                     "percentual_variacao_embalagem",
                                     "tolerancia",
                                     "quantidade_caixas_pa",
                                     "inicio_producao",
                                     "id_idioma",
                                     "id_layout_exp",
                                     "id_layout_exp_secundario",
                                     "id_layout_etq_interna",
                                     "id_layout_etq_interna_sec",
                                     "id_layout_exp_reprocesso",
                                     "id_layout_etiqueta_pallet",
                                     "imprime_etiqueta_pallet",
                                     "quantidade_produzida_pallet",
                                     "unidade_produzida_pallet",
                                     "pallet_distinto",
                                     "enderecar_automaticamente",
                                     "id_endereco_almoxarifado",
                                     "gera_consumo_auto_op_destino",
                                     "id_linha_producao_destino",
                                     "id_processo_destino",
                                     "turno1",
                                     "turno2",
                                     "turno3",
                                     "turno4",
                                     "pecas_produzidas",
                                     "id_turno_producao",
                                     "id_ordem_producao_processo"};
}  // namespace

// Produced quantity depends on the item's unit type: 'U' counts the lote_entrada rows with
// producao = 1, 'P' sums their weight, and the two results are added. An item of type 'U' with 12
// such rows gives 12 + 0 = 12; one of type 'P' with weights 20.5 and 19.5 gives 0 + 40 = 40. The
// contract balance is what is to be allocated less what is allocated, so 1000 and 400 leave 600.
// Without a sales order on item or order both totals are 0, and so is the balance.
QString list() {
    // The lateral subselects have no FROM of their own and so yield exactly one row, which lets
    // them compute values without dropping or doubling items. Their order matters: x settles the
    // sales order that al and later joins read, and al also needs pe and l joined before it. The
    // lookups are left joins, so an item without layout, address or customer still appears with
    // nulls, while order, line and product are inner joins and must exist. A missing pe row counts
    // as distribui_producao_encomendada = 0, which takes the totals from the whole sales order
    // instead of the company's share.
    QString cols;
    // Each name becomes a line such as "i.sif," with its trailing comma, so the text appended
    // after the loop has to go on with another select column. The i. prefix is needed because
    // joined tables carry columns of the same name, for instance id_processo.
    for (const char* c : storedColumns) cols += QStringLiteral("       i.%1,\n").arg(QLatin1String(c));
    // The sales order in force for the allocation columns: the item's, else the order's.
    return QStringLiteral("select /*PRG# 7173*/ i.id_item_tabela_pcp, i.xmin::text::bigint as row_version,\n") + cols +
           QStringLiteral(R"(       x.id_ordem_venda,
       al.total_alocado, al.total_alocar, al.total_alocar - al.total_alocado as saldo_contrato,
       coalesce(lpp.sequencia, 0) as sequencia_processo,
       pu.quantidade as quantidade_produzida_u,
       pp.peso as quantidade_produzida_p,
       pu.quantidade + pp.peso as quantidade_produzida,
       (select count(*) from tavix_pcp.impressao_etiqueta_interna ei
         where ei.id_item_tabela_pcp = i.id_item_tabela_pcp) as qtde_etiqueta_interna,
       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0) + coalesce(p.embalagem_coletiva, 0)
         as tara_primaria,
       emb.peso as tara_secundaria,
       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) as tara_terciaria,
       coalesce(p.rendimento_padrao, 0) as rendimento_produto,
       case i.tipo_unidade_medida when 'U' then 'CX' else 'KG' end as unidade_medida,
       case i.situacao when 'A' then 'Ativo' when 'C' then 'Concluído' when 'P' then 'Pausa' end as descricao_situacao,
       date_trunc('day', coalesce(i.data_producao, i.data_etiqueta)) as data_producao_etiqueta,
       p.codigo_produto, p.descricao as descricao_produto, p.descricao as nome_produto, p.codigo_material,
       p.calcula_validade_sobre, p.forma_movimentacao, p.movimentacao_producao,
       p.permite_producao_encomenda, p.id_idioma_etiqueta,
       vl.produto_exportacao,
       da.exige_controle_contra_marca,
       pr.descricao as descricao_processo,
       pl.numero_lote, pl.descricao as descricao_lote,
       idi.descricao as descricao_idioma,
       ea.busca as busca_endereco, cam.descricao as descricao_camara,
       cam.codigo_camara, ea.busca as codigo_endereco, ea.descricao as descricao_endereco,
       ov.descricao as descricao_ordem_venda,
       lp.descricao as descricao_layout, ls.descricao as descricao_layout_secundario,
       li.descricao as descricao_layout_interna, lis.descricao as desc_layout_etq_interna_sec,
       lr.descricao as descricao_layout_reprocesso, lpl.descricao as desc_layout_etq_pallet,
       ld.descricao as descricao_linha_destino, prd.descricao as descricao_processo_destino,
       cli.razao_social as razao_social_cliente,
       t.id_linha_producao, t.id_ordem_venda as id_ordem_venda_ordem
  from tavix_pcp.item_tabela_pcp i
  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp
  join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto
  cross join lateral (select coalesce(i.id_ordem_venda, t.id_ordem_venda) as id_ordem_venda) x
  cross join lateral (
       select case when cast(:TIPO_ORDEM as varchar) = 'G' or i.tipo_unidade_medida <> 'U' then 0
                   else (select count(*) from tavix_pcp.lote_entrada le
                          where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1) end as quantidade) pu
  cross join lateral (
       select case when cast(:TIPO_ORDEM as varchar) = 'G' or i.tipo_unidade_medida <> 'P' then 0
                   else coalesce((select sum(le.peso) from tavix_pcp.lote_entrada le
                                   where le.id_item_tabela_pcp = i.id_item_tabela_pcp and le.producao = 1), 0) end
                as peso) pp
  left join tavix_ven.parametro_exportacao pe on pe.codigo_empresa = l.codigo_empresa
  cross join lateral (
       select case when x.id_ordem_venda is null then 0
            when coalesce(pe.distribui_producao_encomendada, 0) = 1
              then coalesce(pkg_ordem_venda.total_alocado(x.id_ordem_venda, i.sequencial_produto, l.codigo_empresa), 0)
            else coalesce(pkg_ordem_venda.total_alocado(x.id_ordem_venda, i.sequencial_produto, 0), 0) end as total_alocado,
       case when x.id_ordem_venda is null then 0
            when coalesce(pe.distribui_producao_encomendada, 0) = 1
              then coalesce((select sum(d.quantidade) from tavix_ven.item_distribuicao_producao d
                              where d.id_ordem_venda = x.id_ordem_venda and d.codigo_empresa = l.codigo_empresa
                                and d.sequencial_produto = i.sequencial_produto), 0)
            else coalesce((select sum(v.quantidade) from tavix_ven.ordem_venda_item v
                            where v.id_ordem_venda = x.id_ordem_venda
                              and v.sequencial_produto = i.sequencial_produto), 0) end as total_alocar) al
  left join tavix_pcp.linha_producao_processo lpp
         on lpp.id_linha_producao = t.id_linha_producao and lpp.id_processo = i.id_processo
  left join tavix_ven.linha vl on vl.sequencial_linha = p.sequencial_linha
  left join tavix_ven.embalagem emb on emb.id_embalagem = p.id_embalagem
  left join tavix_ven.ordem_venda ov on ov.id_ordem_venda = x.id_ordem_venda
  left join tavix_pec.destino_abate da on da.id_destino_abate = ov.id_destino_abate
  left join tavix_pcp.processo pr on pr.id_processo = i.id_processo
  left join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = i.id_parametro_lote
  left join tavix_pcp.idioma idi on idi.id_idioma = i.id_idioma
  left join tavix_ven.layout_exp lp on lp.id_layout_exp = i.id_layout_exp
  left join tavix_ven.layout_exp ls on ls.id_layout_exp = i.id_layout_exp_secundario
  left join tavix_ven.layout_exp li on li.id_layout_exp = i.id_layout_etq_interna
  left join tavix_ven.layout_exp lis on lis.id_layout_exp = i.id_layout_etq_interna_sec
  left join tavix_ven.layout_exp lr on lr.id_layout_exp = i.id_layout_exp_reprocesso
  left join tavix_ven.layout_exp lpl on lpl.id_layout_exp = i.id_layout_etiqueta_pallet
  left join tavix_mat.endereco_almoxarifado ea on ea.id_endereco_almoxarifado = i.id_endereco_almoxarifado
  left join tavix_mat.camara cam on cam.id_camara = ea.id_camara
  left join tavix_pcp.linha_producao ld on ld.id_linha_producao = i.id_linha_producao_destino
  left join tavix_pcp.processo prd on prd.id_processo = i.id_processo_destino
  left join tavix_ven.pedido ped on ped.sequencial_pedido = i.sequencial_pedido
  left join tavix_fin.cliente cli on cli.codigo_cliente = ped.codigo_cliente
 where i.id_tabela_pcp = :ID_TABELA_PCP
   and t.id_linha_producao = :ID_LINHA_PRODUCAO
/* Clausula WHERE */
 order by coalesce(lpp.sequencia, 0), i.id_item_tabela_pcp
/* Clausula ORDER BY */)");
}

// The key comes in as :ID_ITEM_TABELA_PCP; the statement generates none, so the caller must have a
// value before saving. The quantity produced is not among the columns, which leaves a new row with
// the table's default for it.
QString insert() {
    QString names = QStringLiteral("id_item_tabela_pcp, id_ordem_venda");
    QString values = QStringLiteral(":ID_ITEM_TABELA_PCP, :ID_ORDEM_VENDA");
    // Names and values grow in the same pass, which keeps the two lists in the same order and of
    // the same length. For "sif" the first gains ", sif" and the second ", :SIF"; filling them
    // separately could bind a value to the wrong column without an SQL error when the types agree.
    for (const char* c : storedColumns) {
        names += QStringLiteral(", ") + QLatin1String(c);
        values += QStringLiteral(", :") + QString::fromLatin1(c).toUpper();
    }
    // Returning xmin gives the caller the version of the row just written. Without it the first
    // change to a newly added item would have no :OLD_ROW_VERSION to match. The cast goes through
    // text because PostgreSQL has no direct cast from xid to bigint.
    return QStringLiteral(
               "insert into tavix_pcp.item_tabela_pcp (%1)\nvalues (%2)\n"
               "returning xmin::text::bigint as row_version")
        .arg(names, values);
}

// The where clause asks for both the key and the version that was read. If the item was read at
// version 8120 and another save has made it 8135, no row matches, nothing is written and no
// row_version comes back, so an empty result is the sign of a refused save. In the product
// comparison, "is distinct from" treats null as an ordinary value: 501 to 502 or null to 502
// clears the produced quantity, while 501 to 501 or null to null keeps it.
QString modify() {
    QString sets = QStringLiteral("id_ordem_venda = :ID_ORDEM_VENDA");
    for (const char* c : storedColumns) {
        // The product is already assigned at the head of the set clause, and PostgreSQL rejects an
        // update that assigns the same column twice. The casts there make the old and new product
        // compare as numbers, so 501 and 501.0 count as the same product.
        if (QLatin1String(c) == QLatin1String("sequencial_produto")) continue;
        sets += QStringLiteral(",\n       %1 = :%2").arg(QLatin1String(c), QString::fromLatin1(c).toUpper());
    }
    // A product change forgets what was produced of the former product; it is part of the
    // item's own save, so a refused edit keeps the stored quantity. The row version refuses
    // to overwrite what another planner saved since the items were read.
    return QStringLiteral(
               "update tavix_pcp.item_tabela_pcp\n"
               "   set sequencial_produto = cast(:SEQUENCIAL_PRODUTO as numeric),\n"
               "       quantidade_produzida = case when cast(:SEQUENCIAL_PRODUTO as numeric) is distinct from "
               "cast(:OLD_SEQUENCIAL_PRODUTO as numeric) then null else quantidade_produzida end,\n"
               "       ") +
           sets +
           QStringLiteral(
               "\n where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP\n"
               "   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)\n"
               "returning xmin::text::bigint as row_version");
}

// Deletes only the version that was read: an item saved by somebody else in the meantime stays in
// place. Unlike insert and update it returns no row, so the number of affected rows is the only
// thing that tells a refused delete from a completed one.
QString remove() {
    return QStringLiteral(
        "delete from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = :OLD_ID_ITEM_TABELA_PCP\n"
        "   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)");
}

}  // namespace items::sql
