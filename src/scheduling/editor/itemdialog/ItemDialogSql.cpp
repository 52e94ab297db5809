/*
 * Supplies the SQL with which the item dialog reads a product, its line, lot, sales order,
 * customer order and counter-mark. The functions only return text: the caller binds the named
 * parameters, opens the query and reads the columns by name, so renaming a column or an alias here
 * also means changing its readers. The lookups give their columns quoted, readable aliases, while
 * the other statements fetch or check the record behind a value. Only lookupProduto varies its
 * text, by its four flags.
 */
#include "ItemDialogSql.h"

namespace itemdialog::sql {

// The line and the material are inner joins, so a product lacking either gives no row; the other
// joined tables may be missing. desc_layout and ativo describe the layout of the material, not one
// of the product's own layout columns. registro_rotulo prefers the company's entry and falls back
// to the product's. The packaging tare counts nulls as 0: 0.02 each, 10 of them and 0.5 collective
// give 0.02 * 10 + 0.5 = 0.7.
QString produto() {
    // The raw literal ends at the first closing parenthesis followed directly by a double quote,
    // so a quoted alias here needs a space before it.
    return QStringLiteral(R"(select /*PRG# 7180*/ p.sequencial_produto, p.codigo_produto, p.descricao, p.dias_validade,
       coalesce(p.embalagem_individual, 0) * coalesce(p.quantidade_embalagem, 0) + coalesce(p.embalagem_coletiva, 0)
         as tara_embalagem,
       m.id_layout_exp, p.peso_bruto, p.quantidade_caixa_pallet, p.sequencial_linha, l.codigo_linha,
       p.rendimento_padrao, la.descricao as desc_layout, la.ativo,
       coalesce((select r.registro_rotulo from tavix_ven.produto_registro_rotulo r
                  where r.sequencial_produto = p.sequencial_produto and r.codigo_empresa = :CODIGO_EMPRESA),
                p.registro_rotulo) as registro_rotulo,
       p.fator_rastreabilidade_desossa, m.situacao, p.limite_peso_minimo, p.limite_peso_maximo,
       p.quantidade_minima_pecas, p.quantidade_maxima_pecas, p.id_ficha_tecnica, p.forma_movimentacao, p.movimentacao_producao, l.produto_exportacao,
       p.enderecar_automaticamente, p.id_endereco_almoxarifado, p.id_camara, c.codigo_camara,
       c.descricao as descricao_camara, e.busca as codigo_endereco, e.descricao as descricao_endereco,
       p.formato_padrao_data, p.id_layout_etq_interna, eb.peso as tara_caixa,
       coalesce(p.tara_gancheira, 0) + coalesce(p.tara_carretilha, 0) + coalesce(p.tara_vara, 0) as tara_terciaria,
       p.id_idioma_etiqueta, p.id_layout_test_padrao, p.id_layout_test_secundario, p.id_layout_etq_interna_sec,
       p.id_layout_etq_pallet, coalesce(p.calcula_validade_sobre, 'E') as calcula_validade_sobre,
       coalesce(p.permite_producao_encomenda, 0) as permite_producao_encomenda
  from tavix_ven.produto p
  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha
  join tavix_mat.material m on m.codigo_material = p.codigo_material
  left join tavix_ven.layout_exp la on la.id_layout_exp = m.id_layout_exp
  left join tavix_ven.layout_exp li on li.id_layout_exp = p.id_layout_etq_interna
  left join tavix_mat.camara c on c.id_camara = p.id_camara
  left join tavix_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = p.id_endereco_almoxarifado
  left join tavix_ven.embalagem eb on eb.id_embalagem = p.id_embalagem
 where p.codigo_produto = :CODIGO_PRODUTO)");
}

// informar_layout_reprocesso decides in ItemLabels::showReprocessingLayout whether the item keeps
// a reprocessing layout.
QString parametros() {
    return QStringLiteral(
        "select /*PRG# 7180*/ lote_producao, percentual_variacao_peso, informar_layout_reprocesso,\n"
        "       filtrar_ordem_venda_linha, exibir_fator_ficha\n"
        "  from tavix_pcp.parametros\n"
        " where codigo_empresa = :CODIGO_EMPRESA");
}

// ItemLabels::showShelfLife frees the shelf-life days only when permite_informar_dias_validade is
// 1.
QString linha() {
    return QStringLiteral(
        "select /*PRG# 7180*/ codigo_empresa, informar_qtde_pecas, permite_informar_dias_validade\n"
        "  from tavix_pcp.linha_producao\n"
        " where id_linha_producao = :ID_LINHA_PRODUCAO");
}

// No row means that the product or its line was not found, which differs from a row whose
// produto_exportacao is null.
QString validaProduto() {
    return QStringLiteral(
        "select l.produto_exportacao\n"
        "  from tavix_ven.produto p\n"
        "  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
        " where p.codigo_produto = :CODIGO_PRODUTO");
}

// A lot with a null sobra_producao counts as 0. Bind :SOBRA as 0 or another number, since a
// comparison with null matches nothing.
QString lote() {
    return QStringLiteral(
        "SELECT /*PRG# 7180*/ p.*\n"
        "  FROM tavix_pcp.parametro_lote p\n"
        " WHERE p.numero_lote = :NUMERO_LOTE\n"
        "   AND p.codigo_empresa = :CODIGO_EMPRESA\n"
        "   AND p.operacao = :OPERACAO\n"
        "   AND coalesce(p.sobra_producao, 0) = :SOBRA");
}

QString origemLinha() {
    return QStringLiteral(
        "SELECT /*PRG# 7180*/ origem\n"
        "FROM tavix_ven.linha l\n"
        "WHERE l.sequencial_linha = :sequencial_linha");
}

// A row here means the origin is refused. The null test stands apart because null "not in" a list
// is unknown, not true. Keep the letters equal to those in lookupProduto. An unknown code or a
// material of another type gives no row either.
QString origemInvalida() {
    return QStringLiteral(
        "select distinct l.origem, p.codigo_produto, p.descricao\n"
        "  from tavix_ven.produto p\n"
        "  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
        "  join tavix_mat.material m on m.codigo_material = p.codigo_material\n"
        " where p.codigo_produto = :CODIGO_PRODUTO\n"
        "   and m.tipo_material = 'P'\n"
        "   and (l.origem is null or l.origem not in ('P', 'M', 'E', 'I', 'T'))");
}

// The joins and the conditions grow in two strings, because yields adds joins that must come
// before the where clause. The flags also fix the parameters to bind: salesOrder with oneProduct
// needs :ID_ORDEM_VENDA and :CODIGO_PRODUTO and nothing else. family has no effect without yields.
QString lookupProduto(bool salesOrder, bool yields, bool family, bool oneProduct) {
    QString from = QStringLiteral(
        "select /*PRG# 7180*/ distinct p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
        "  from tavix_ven.produto p\n"
        "  join tavix_ven.linha l on l.sequencial_linha = p.sequencial_linha\n"
        "  join tavix_mat.material m on p.codigo_material = m.codigo_material\n");
    // These conditions are unconditional, so each later fragment can start with "and". Every
    // fragment ends in a newline, which keeps the clauses apart.
    QString where = QStringLiteral(
        " where m.tipo_material = 'P'\n"
        "   and l.origem in ('P', 'M', 'E', 'I', 'T')\n");
    // Inner joins drop products without a group or family. For a product of several families the
    // case compares the family code with itself: family 3 passes an order of family 5 when the
    // flag is 1 and fails otherwise.
    if (yields) {
        from += QStringLiteral(
            "  join tavix_pcp.grupo g on g.id_grupo = p.id_grupo\n"
            "  join tavix_pcp.familia f on f.id_familia = g.id_familia\n");
        where += QStringLiteral("   and p.id_grupo is not null\n");
        // A product of several families is offered whatever the order's family.
        if (family)
            where += QStringLiteral(
                "   and f.codigo_familia = case when coalesce(p.pertence_varias_familias, 0) = 1\n"
                "                               then f.codigo_familia else cast(:CODIGO_FAMILIA as varchar) end\n");
    }
    // An exists test needs no further join and adds no rows when the sales order holds the product
    // on two items.
    if (salesOrder)
        where += QStringLiteral(
            "   and exists (select 1 from tavix_ven.ordem_venda_item ovi\n"
            "                where ovi.sequencial_produto = p.sequencial_produto\n"
            "                  and ovi.id_ordem_venda = :ID_ORDEM_VENDA)\n");
    // This narrows the same list to one code, so a single product can be tested under the rules of
    // the list.
    if (oneProduct) where += QStringLiteral("   and p.codigo_produto = :CODIGO_PRODUTO\n");
    return from + where;
}

// With :EMPRESA 0 the company is compared with itself, which lets any company through. Bind 0 for
// that, not null, because null would match no order. Orders whose situacao_conclusao_expedicao is
// neither null nor 0 are left out.
QString lookupOrdemVenda() {
    return QStringLiteral(
        "select /*PRG# 7180*/ c.id_ordem_venda \"Código\", c.descricao \"Descrição\"\n"
        "  from tavix_ven.ordem_venda c\n"
        " where c.codigo_empresa = case when cast(:EMPRESA as numeric) = 0 then c.codigo_empresa else cast(:EMPRESA as "
        "numeric) end\n"
        "   and exists (select 1 from tavix_ven.ordem_venda_item i\n"
        "                where i.id_ordem_venda = c.id_ordem_venda\n"
        "                  and i.sequencial_produto = :SEQUENCIAL_PRODUTO)\n"
        "   and coalesce(c.situacao_conclusao_expedicao, 0) = 0");
}

// The product and completion conditions match lookupOrdemVenda, but here a null :EMPRESA also
// means any company.
QString ordemVendaUnica() {
    return QStringLiteral(
        "select venda.id_ordem_venda\n"
        "  from tavix_ven.ordem_venda venda\n"
        "  join tavix_ven.ordem_venda_item item on item.id_ordem_venda = venda.id_ordem_venda\n"
        " where coalesce(venda.situacao_conclusao_expedicao, 0) = 0\n"
        "   and item.sequencial_produto = :SEQUENCIAL_PRODUTO\n"
        "   and venda.codigo_empresa = case when coalesce(cast(:EMPRESA as numeric), 0) = 0 then venda.codigo_empresa "
        "else cast(:EMPRESA as numeric) "
        "end");
}

// Completed orders are returned too, with their situation, so the caller can tell them apart.
// descricao_layout and ativo belong to layout_testeira and are null when there is none;
// layout_interna comes as an id only.
QString ordemVendaDoItem() {
    return QStringLiteral(
        "select /*PRG# 7180*/ c.descricao, i.layout_testeira, i.layout_interna, l.descricao descricao_layout,"
        "c.situacao_conclusao_expedicao, l.ativo, i.tipo_unidade , da.exige_controle_contra_marca \n"
        "  from tavix_ven.ordem_venda_item i\n"
        "  join tavix_ven.ordem_venda c on c.id_ordem_venda = i.id_ordem_venda\n"
        "  left join tavix_ven.layout_exp l on l.id_layout_exp = i.layout_testeira\n"
        "  left join tavix_pec.destino_abate da on da.id_destino_abate = c.id_destino_abate\n"
        " where i.id_ordem_venda = :ID_ORDEM_VENDA\n"
        "   and i.sequencial_produto = :SEQUENCIAL_PRODUTO\n"
        "   and c.codigo_empresa = case when cast(:EMPRESA as numeric) = 0 then c.codigo_empresa else cast(:EMPRESA as "
        "numeric) end");
}

// Unlike lote(), this does not filter on sobra_producao, so the list holds lots of both kinds.
QString lookupLote() {
    return QStringLiteral(
        "select /*PRG# 7180*/ t.Numero_Lote \"Número do Lote\", T.DESCRICAO \"Descrição\", t.Origem \"Origem\", "
        "t.operacao \"Operação\"   from tavix_pcp.parametro_lote t\n"
        " where T.CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        "   and t.operacao = :OPERACAO");
}

QString lookupProcesso() {
    return QStringLiteral(
        "select P.ID_PROCESSO \"Código\", P.DESCRICAO \"Descrição\", LP.AGRUPAR \"Grupo\"\n"
        "  from tavix_pcp.processo P\n"
        "  join tavix_pcp.linha_producao_processo LP on LP.ID_PROCESSO = P.ID_PROCESSO\n"
        " where LP.ID_LINHA_PRODUCAO = :ID_LINHA_PRODUCAO");
}

// An order is offered while its quantity exceeds what the other items already schedule. The item
// being edited is excluded so that it does not compete with itself: for 100 ordered, 60 elsewhere
// keeps the order in the list, and 100 elsewhere drops it. :ID_ITEM_TABELA_PCP must not be null,
// or the sum finds no rows and counts as 0.
QString lookupPedido() {
    return QStringLiteral(
        "select p.sequencial_pedido \"Pedido\", c.razao_social \"Razão Social Cliente\"\n"
        "  from tavix_ven.pedido p\n"
        "  join tavix_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido\n"
        "  join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        "  join tavix_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
        " where p.situacao = 'A'\n"
        "   and coalesce(i.produto_encomenda, 0) = 1\n"
        "   and pr.sequencial_produto = :SEQUENCIAL_PRODUTO\n"
        "   and i.quantidade > coalesce((select sum(it.quantidade_produzir) from tavix_pcp.item_tabela_pcp it\n"
        "                                 where it.sequencial_produto = pr.sequencial_produto\n"
        "                                   and it.sequencial_pedido = p.sequencial_pedido\n"
        "                                   and it.id_item_tabela_pcp <> :ID_ITEM_TABELA_PCP), 0)");
}

// Applies the open and made-to-order conditions of lookupPedido without the remaining-quantity
// test. The quantity is returned to be weighed against quantidadeEncomenda.
QString pedidoDoItem() {
    return QStringLiteral(
        "select p.sequencial_pedido, c.razao_social as razao_social_cliente, i.quantidade, i.tipo_unidade_medida\n"
        "  from tavix_ven.pedido p\n"
        "  join tavix_ven.item_pedido i on i.sequencial_pedido = p.sequencial_pedido\n"
        "  join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        "  join tavix_fin.cliente c on c.codigo_cliente = p.codigo_cliente\n"
        " where p.situacao = 'A'\n"
        "   and p.sequencial_pedido = :SEQUENCIAL_PEDIDO\n"
        "   and coalesce(i.produto_encomenda, 0) = 1\n"
        "   and pr.sequencial_produto = :SEQUENCIAL_PRODUTO");
}

// The sum has no grouping, so one row comes back even without matching items, and its value is
// then null. It is the sum inside lookupPedido; change both together.
QString quantidadeEncomenda() {
    return QStringLiteral(
        "SELECT SUM(coalesce(it.quantidade_produzir, 0)) AS quantidade_produzir FROM tavix_pcp.item_tabela_pcp it\n"
        " WHERE it.sequencial_produto = :SEQUENCIAL_PRODUTO\n"
        "   AND it.sequencial_pedido = :SEQUENCIAL_PEDIDO\n"
        "   AND it.id_item_tabela_pcp <> :ID_ITEM_TABELA_PCP");
}

// The id returned is that of the counter-mark's item, not of the counter-mark. The product is
// matched by its code, through the sales order item.
QString lookupContraMarca() {
    return QStringLiteral(
        "select cmi.id_ov_contra_marca_item \"Id\", cm.contra_marca \"Contra Marca\", pr.descricao \"Produto\"\n"
        "  from tavix_ven.ordem_venda_contra_marca cm\n"
        "  join tavix_ven.ordem_venda_contra_marca_item cmi\n"
        "    on cmi.id_ordem_venda_contra_marca = cm.id_ordem_venda_contra_marca\n"
        "  join tavix_ven.ordem_venda_item ovi on ovi.id_ordem_venda_item = cmi.id_ordem_venda_item\n"
        "  join tavix_ven.produto pr on pr.sequencial_produto = ovi.sequencial_produto\n"
        " where cm.id_ordem_venda = :ID_ORDEM_VENDA\n"
        "   and pr.codigo_produto = :CODIGO_PRODUTO");
}

// A count gives one row in every case, 0 for an order without items.
QString itensDaOrdem() {
    return QStringLiteral("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = :ID_TABELA_PCP");
}

}  // namespace itemdialog::sql
