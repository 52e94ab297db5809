-- Foreign keys that point from a schema to one loaded after it (the schemas refer to each other
-- in both directions, so these wait until every table exists).

alter table tavix_fis.conta_contabil_objeto_custo
    add constraint fk_conta_contabil_objeto_custo_objeto foreign key (codigo_objeto_custo)
        references tavix_ger.objeto_custo deferrable;
alter table tavix_fis.filial
    add constraint fk_filial_empenho foreign key (codigo_empenho)
        references tavix_ger.empenho deferrable;

alter table tavix_fin.cliente
    add constraint fk_cliente_entidade foreign key (id_entidade)
        references tavix_ven.entidade deferrable;
alter table tavix_fin.ordem_pagamento_item
    add constraint fk_ordem_pagamento_item_ordem_venda foreign key (id_ordem_venda)
        references tavix_ven.ordem_venda deferrable,
    add constraint fk_ordem_pagamento_item_invoice foreign key (id_invoice)
        references tavix_ven.invoice deferrable;

alter table tavix_ven.produto
    add constraint fk_produto_material foreign key (codigo_material)
        references tavix_mat.material deferrable,
    add constraint fk_produto_unidade_medida foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable,
    add constraint fk_produto_almoxarifado foreign key (codigo_almoxarifado)
        references tavix_mat.almoxarifado deferrable,
    add constraint fk_produto_camara foreign key (id_camara)
        references tavix_mat.camara deferrable,
    add constraint fk_produto_endereco foreign key (id_endereco_almoxarifado)
        references tavix_mat.endereco_almoxarifado deferrable,
    add constraint fk_produto_grupo foreign key (id_grupo)
        references tavix_pcp.grupo deferrable,
    add constraint fk_produto_ficha_tecnica foreign key (id_ficha_tecnica)
        references tavix_pcp.ficha_tecnica deferrable,
    add constraint fk_produto_idioma foreign key (id_idioma)
        references tavix_pcp.idioma deferrable,
    add constraint fk_produto_idioma_etiqueta foreign key (id_idioma_etiqueta)
        references tavix_pcp.idioma deferrable;
alter table tavix_ven.produto_pcp
    add constraint fk_produto_pcp_idioma foreign key (id_idioma)
        references tavix_pcp.idioma deferrable;
alter table tavix_ven.linha
    add constraint fk_linha_linha_producao foreign key (id_linha_producao)
        references tavix_pcp.linha_producao deferrable;
alter table tavix_ven.ordem_venda
    add constraint fk_ordem_venda_destino_abate foreign key (id_destino_abate)
        references tavix_pec.destino_abate deferrable;
alter table tavix_ven.ordem_venda_item
    add constraint fk_ordem_venda_item_ficha_tecnica foreign key (id_ficha_tecnica)
        references tavix_pcp.ficha_tecnica deferrable;
alter table tavix_ven.pedido
    add constraint fk_pedido_processo foreign key (id_processo)
        references tavix_pcp.processo deferrable;
alter table tavix_ven.recepcao_produto
    add constraint fk_recepcao_produto_pecuarista foreign key (id_pecuarista)
        references tavix_pec.pecuarista deferrable;
alter table tavix_ven.item_recepcao_produto
    add constraint fk_item_recepcao_produto_rastreado foreign key (id_recepcao_item_rastreado)
        references tavix_pcp.recepcao_item_rastreado deferrable;
alter table tavix_ven.conta_corrente_produto
    add constraint fk_conta_corrente_produto_tipo_movimentacao foreign key (codigo_tipo_movimentacao)
        references tavix_mat.tipo_movimentacao deferrable;

alter table tavix_mat.nota_saida
    add constraint fk_nota_saida_nota_fiscal foreign key (id_nota_fiscal)
        references tavix_nfe.nota_fiscal deferrable;
alter table tavix_mat.nota_entrada
    add constraint fk_nota_entrada_nota_fiscal foreign key (id_nota_fiscal)
        references tavix_nfe.nota_fiscal deferrable;
alter table tavix_mat.requisicao
    add constraint fk_requisicao_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable;

alter table tavix_pec.ordem_compra_gado
    add constraint fk_ordem_compra_gado_linha foreign key (id_linha_producao)
        references tavix_pcp.linha_producao deferrable;
-- A raw material with deboning weighings cannot be removed; an ending that consumed weighings is
-- detached from them before it is removed.
alter table tavix_pec.pesagem_desossa
    add constraint fk_pesagem_desossa_ordem_producao foreign key (id_ordem_producao)
        references tavix_pcp.ordem_producao deferrable,
    add constraint fk_pesagem_desossa_parametro_lote foreign key (id_parametro_lote)
        references tavix_pcp.parametro_lote deferrable,
    add constraint fk_pesagem_desossa_lote_entrada foreign key (id_lote_entrada)
        references tavix_pcp.lote_entrada deferrable,
    add constraint fk_pesagem_desossa_encerramento foreign key (id_tabela_pcp_encerramento)
        references tavix_pcp.tabela_pcp_encerramento deferrable,
    add constraint fk_pesagem_desossa_endereco foreign key (id_endereco_almoxarifado)
        references tavix_mat.endereco_almoxarifado deferrable;

-- The companies a user may work in (common schema, loaded before the companies exist).
alter table tavix.empresa_usuario
    add constraint fk_empresa_usuario_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable;
comment on constraint fk_empresa_usuario_empresa on tavix.empresa_usuario is
    'Empresas permitidas ao usuário: empresa não cadastrada ou com usuários vinculados (codigo_empresa)';
