/*
 * Supplies the SQL texts behind the outside-processing page as plain strings with named
 * parameters; nothing is run here. The listing statements start from the link tables of one order
 * and reach the invoices through them, while the two lookups start from the invoices and offer
 * candidates for a new link. The item statements repeat the invoice key of their header statement,
 * which lets the page match items to the current invoice without another query. The page finds
 * columns by name, so renaming a column or alias here means changing the page too.
 */
#include "OutsideProcessingSql.h"

namespace outside::sql {

// The invoice is an inner join, so a link whose invoice belongs to another company is not listed;
// the remaining left joins keep the link when category, electronic invoice or customer is absent.
// The document model comes from the electronic invoice first and from the invoice's category
// second: with no model on the former and 01 on the latter, codigo is 01. Any status outside G, I,
// C and R, null included, reads as Divergente.
QString remessa() {
    return QStringLiteral(
        "select r.id_tabela_pcp_rem_benefi, r.id_tabela_pcp, r.sequencial_nota_saida, r.usuario, r.data_criacao,\n"
        "       coalesce(mn.codigo, mc.codigo) as codigo, ns.especie, ns.serie, ns.nota_saida, ns.situacao,\n"
        "       case ns.situacao when 'G' then 'Gerada' when 'I' then 'Autorizada' when 'C' then 'Cancelada'\n"
        "                        when 'R' then 'Denegada' else 'Divergente' end as descricao_situacao,\n"
        "       substr(tavix_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) as modo,\n"
        "       ns.sequencial_categoria_pedido, ns.codigo_cliente, c.razao_social, ns.data_emissao, ns.data_saida,\n"
        "       c.id_entidade as id_entidade_cliente, ns.id_nota_fiscal\n"
        "  from tavix_pcp.tabela_pcp_rem_beneficiamento r\n"
        "  join tavix_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida\n"
        "  left join tavix_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = ns.sequencial_categoria_pedido\n"
        "  left join tavix_nfe.nota_fiscal nf on nf.id_nota_fiscal = ns.id_nota_fiscal\n"
        "  left join tavix_fis.modelo_documento_efd mn on mn.id_modelo_documento_efd = nf.id_modelo_documento_efd\n"
        "  left join tavix_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = cp.id_modelo_documento_efd\n"
        "  left join tavix_fin.cliente c on c.codigo_cliente = ns.codigo_cliente\n"
        " where r.id_tabela_pcp = :ID_TABELA_PCP\n"
        "   and ns.codigo_empresa = :CODIGO_EMPRESA\n"
        " order by r.sequencial_nota_saida");
}

// Items are reached through id_nota_fiscal, so an invoice without one still appears in remessa()
// but brings no rows here. The registered material name wins; the text on the invoice item is used
// only when no material matches.
QString remessaItens() {
    return QStringLiteral(
        "select r.sequencial_nota_saida, i.id_item_nota, i.numero_item, i.codigo_material,\n"
        "       coalesce(m.nome, i.descricao) as descricao, i.quantidade, i.unidade_medida, i.cfop\n"
        "  from tavix_pcp.tabela_pcp_rem_beneficiamento r\n"
        "  join tavix_mat.nota_saida ns on ns.sequencial_nota_saida = r.sequencial_nota_saida\n"
        "  join tavix_nfe.item_nota i on i.id_nota_fiscal = ns.id_nota_fiscal\n"
        "  left join tavix_mat.material m on m.codigo_material = i.codigo_material\n"
        " where r.id_tabela_pcp = :ID_TABELA_PCP\n"
        "   and ns.codigo_empresa = :CODIGO_EMPRESA\n"
        " order by r.sequencial_nota_saida, i.numero_item");
}

// The document model has three sources in order: electronic invoice, incoming invoice, category.
// Here the status fallback is Fechada, which therefore covers 'F', the status notasEntrada() asks
// for, and also null. A link without a return type keeps a null description, because that case has
// no else branch.
QString retorno() {
    return QStringLiteral(
        "select r.id_tabela_pcp_ret_benefi, r.id_tabela_pcp, r.sequencial_nota_entrada, r.tipo_retorno, r.usuario,\n"
        "       r.data_criacao, coalesce(mn.codigo, mc.codigo) as codigo, ne.especie, ne.serie, ne.nota_entrada,\n"
        "       ne.situacao,\n"
        "       case ne.situacao when 'A' then 'Aberta' when 'C' then 'Cancelada' when 'R' then 'Denegada'\n"
        "                        when 'D' then 'Divergente' when 'V' then 'Advertencia' else 'Fechada' end\n"
        "         as descricao_situacao,\n"
        "       substr(tavix_nfe.descricao_forma_emissao(nf.forma_emissao), 1, 100) as modo,\n"
        "       ne.sequencial_categoria_entrada, ne.codigo_fornecedor, f.razao_social, ne.data_emissao,\n"
        "       ne.data_entrada, ne.id_nota_fiscal,\n"
        "       case r.tipo_retorno when 'A' then 'Aplicado' when 'I' then 'Não Aplicado' end as "
        "descricao_tipo_retorno\n"
        "  from tavix_pcp.tabela_pcp_ret_beneficiamento r\n"
        "  join tavix_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
        "  left join tavix_mat.categoria_nota_entrada ce\n"
        "    on ce.sequencial_categoria_entrada = ne.sequencial_categoria_entrada\n"
        "  left join tavix_nfe.nota_fiscal nf on nf.id_nota_fiscal = ne.id_nota_fiscal\n"
        "  left join tavix_fis.modelo_documento_efd mn\n"
        "    on mn.id_modelo_documento_efd = coalesce(nf.id_modelo_documento_efd, ne.id_modelo_documento_efd)\n"
        "  left join tavix_fis.modelo_documento_efd mc on mc.id_modelo_documento_efd = ce.id_modelo_documento_efd\n"
        "  left join tavix_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor\n"
        " where r.id_tabela_pcp = :ID_TABELA_PCP\n"
        "   and ne.codigo_empresa = :CODIGO_EMPRESA\n"
        " order by r.sequencial_nota_entrada");
}

// The cost type is stored on the invoice item, not on the link row. It is selected twice: as the
// raw code, which the page looks up in its combo box, and as text for the grid. An item not
// classified yet has a null description.
QString retornoItens() {
    return QStringLiteral(
        "select r.sequencial_nota_entrada, i.id_item_nota, i.numero_item, i.codigo_material,\n"
        "       coalesce(m.nome, i.descricao) as descricao, i.quantidade, i.unidade_medida, i.cfop,\n"
        "       i.tipo_retorno_producao_externa,\n"
        "       case i.tipo_retorno_producao_externa when 'MP' then 'Matéria-Prima' when 'SV' then 'Serviço'\n"
        "            when 'IS' then 'Insumos' when 'EB' then 'Embalagem' end as descricao_tipo_custo\n"
        "  from tavix_pcp.tabela_pcp_ret_beneficiamento r\n"
        "  join tavix_mat.nota_entrada ne on ne.sequencial_nota_entrada = r.sequencial_nota_entrada\n"
        "  join tavix_nfe.item_nota i on i.id_nota_fiscal = ne.id_nota_fiscal\n"
        "  left join tavix_mat.material m on m.codigo_material = i.codigo_material\n"
        " where r.id_tabela_pcp = :ID_TABELA_PCP\n"
        "   and ne.codigo_empresa = :CODIGO_EMPRESA\n"
        " order by r.sequencial_nota_entrada, i.numero_item");
}

// Offers invoices in status 'I' (Autorizada in remessa()) whose customer is the given entity. The
// category flag is read through the sales order, so an invoice without one is not offered. A null
// :ID_ENTIDADE matches no row, because an SQL comparison with null is not true. The "Código"
// column holds the key that the link table stores.
QString notasSaida() {
    return QStringLiteral(
        "select ns.nota_saida \"Nota Saída\", ns.data_emissao \"Data Emissão\", c.razao_social \"Razão Social\",\n"
        "       ns.sequencial_nota_saida \"Código\"\n"
        "  from tavix_mat.nota_saida ns\n"
        "  join tavix_ven.pedido p on p.sequencial_pedido = ns.sequencial_pedido\n"
        "  join tavix_ven.categoria_pedido cp on cp.sequencial_categoria_pedido = p.sequencial_categoria_pedido\n"
        "  join tavix_fin.cliente c on c.codigo_cliente = ns.codigo_cliente\n"
        " where ns.situacao = 'I'\n"
        "   and cp.beneficiamento_externo = 1\n"
        "   and c.id_entidade = :ID_ENTIDADE\n"
        "   and ns.codigo_empresa = :CODIGO_EMPRESA");
}

// The not exists test looks at the links of all orders, not just the current one: an incoming
// invoice can be picked while no order holds it. When the invoice of an existing return is being
// replaced, the one linked now is therefore missing from the list as well.
QString notasEntrada() {
    return QStringLiteral(
        "select ne.nota_entrada \"Nota Entrada\", ne.data_emissao \"Data Emissão\", f.razao_social \"Razão Social\",\n"
        "       ne.sequencial_nota_entrada \"Código\"\n"
        "  from tavix_mat.nota_entrada ne\n"
        "  join tavix_mat.fornecedor f on f.codigo_fornecedor = ne.codigo_fornecedor\n"
        " where ne.situacao = 'F'\n"
        "   and f.id_entidade = :ID_ENTIDADE\n"
        "   and ne.codigo_empresa = :CODIGO_EMPRESA\n"
        "   and not exists (select 1 from tavix_pcp.tabela_pcp_ret_beneficiamento r\n"
        "                    where r.sequencial_nota_entrada = ne.sequencial_nota_entrada)");
}

}  // namespace outside::sql
