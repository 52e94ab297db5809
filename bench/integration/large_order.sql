-- A large closed deboning order (600): 5,000 items of 5,000 products, 10,000 lot
-- entries, 10,000 inputs, 50 raw materials with 50,000 weighings, yield groups.
-- Loaded by the superuser with foreign-key triggers off.
set session_replication_role = replica;
set client_min_messages = warning;

-- The suite's own copy of the database starts from an empty plant, so the
-- documents depend only on the rows below (the demo plant lives in the template).
truncate tavix_pcp.tabela_pcp, tavix_pcp.linha_producao, tavix_pcp.linha_producao_processo, tavix_pcp.processo,
         tavix_pcp.familia, tavix_pcp.grupo, tavix_pcp.grupo_materia_prima, tavix_pcp.parametro_lote,
         tavix_pcp.ordem_producao, tavix_pcp.item_tabela_pcp, tavix_pcp.item_tabela_pcp_insumo,
         tavix_pcp.lote_entrada, tavix_pcp.quarteio, tavix_pcp.tabela_pcp_rem_beneficiamento,
         tavix_pcp.familia_materia_prima, tavix_ven.produto, tavix_ven.composicao, tavix_ven.recepcao_produto,
         tavix_ven.item_recepcao_produto, tavix_ven.pedido, tavix_ven.item_pedido, tavix_ven.item_pedido_lote,
         tavix_ven.conta_corrente_produto, tavix_mat.material, tavix_mat.tipo_movimentacao, tavix_mat.nota_entrada,
         tavix_mat.item_entrada, tavix_mat.fornecedor, tavix_mat.requisicao, tavix_mat.item_requisicao,
         tavix_mat.nota_saida, tavix_fis.tipo_item_efd, tavix_nfe.nota_fiscal, tavix_nfe.item_nota,
         tavix_pec.lote_abate, tavix_pec.lote_abate_curral, tavix_pec.ordem_compra_gado,
         tavix_pec.item_ordem_compra_gado, tavix_pec.recebimento_gado, tavix_pec.item_recebimento_gado,
         tavix_pec.especie_gado, tavix_pec.carcaca_pesagem, tavix_pec.pesagem_desossa
         cascade;


insert into tavix_fis.empresa (codigo_empresa, razao_social) values (1, 'Frigorífico') on conflict do nothing;
insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
values (5, 1, 'Desossa', 'D');
insert into tavix_pcp.processo (id_processo, descricao, codigo_empresa)
values (51, 'Recepção', 1), (52, 'Desossa', 1), (53, 'Embalagem', 1);
insert into tavix_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, id_processo, sequencia)
values (1, 5, 51, 1), (2, 5, 52, 2), (3, 5, 53, 3);
insert into tavix_pcp.familia (id_familia, codigo_familia, descricao) values (7, '7', 'Bovinos');
insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, rendimento,
                                      sobra_producao)
values (61, 1, 'Produção', 1, 'P', 1, 0), (62, 2, 'Sobra', 1, 'P', 1, 1);

insert into tavix_mat.material (codigo_material, nome, codigo_almoxarifado)
select g, 'Material ' || g, 20 + g % 5 from generate_series(10001, 15000) g
union all select g, 'Matéria-prima ' || g, 10 from generate_series(20001, 20050) g
union all select g, 'Insumo ' || g, 30 from generate_series(30001, 30020) g
union all select g, 'Rendimento ' || g, 40 from generate_series(40001, 40003) g;

insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_almoxarifado,
                               movimentacao_producao)
select g, g::text, 'Produto ' || g, g, 20 + g % 5, case when g % 10 = 0 then 'M' else 'A' end
  from generate_series(10001, 15000) g
union all select g, g::text, 'Matéria-prima ' || g, g, 10, 'A' from generate_series(20001, 20050) g;
insert into tavix_pcp.grupo (id_grupo, codigo_grupo, descricao, id_familia, sequencial_produto, apuracao_rendimento,
                             rendimento_padrao)
values (900, 'R1', 'Retalho', 7, 40001, 'R', 8), (901, 'R2', 'Aparas', 7, 40002, 'R', 4),
       (902, 'D1', 'Osso', 7, 40003, 'D', 12);
insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_material, codigo_almoxarifado,
                               id_grupo)
values (40001, '40001', 'Retalho', 40001, 40, 900), (40002, '40002', 'Aparas', 40002, 40, 901),
       (40003, '40003', 'Osso', 40003, 40, 902);
insert into tavix_pcp.grupo_materia_prima (id_grupo, sequencial_produto)
select 900 + g % 3, g from generate_series(20001, 20050) g;

insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao,
                                  data_programacao, id_linha_producao, id_familia, data_encerramento, data_criacao)
values (600, 1, 'C', 'P', 'P', 'Desossa grande', '2024-05-31', 5, 7, '2024-05-31 22:00:00', '2024-05-30 07:00:00');

insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                      id_procedencia, id_processo)
select 70000 + g, 600, 1, 20000 + g, 1, 51 from generate_series(1, 50) g;
insert into tavix_pec.pesagem_desossa (id_pesagem_desossa, id_ordem_producao, sequencial_produto, peso)
select g, 70001 + g % 50, 20001 + g % 50, 80 + (g % 97) / 4.0 from generate_series(1, 50000) g;

insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto,
                                       id_parametro_lote, id_processo, situacao, quantidade_produzida)
select 100000 + g, 600, 1, 10000 + g, 61, 51 + g % 3, 'C', case when g % 10 = 0 then 3.5 end
  from generate_series(1, 5000) g;
insert into tavix_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp,
                                    sequencial_produto, id_parametro_lote, peso, quantidade, codigo_almoxarifado)
select 200000 + g, 1, 600, 100001 + g % 5000, 10001 + g % 5000, 61 + (g % 17 = 0)::int, 10 + (g % 13) * 1.25, 1,
       20 + g % 5
  from generate_series(1, 10000) g;
insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material,
                                              sequencial_produto, consumo_real, codigo_almoxarifado, especie,
                                              descartar)
select 300000 + g, 600, 30001 + g % 20, 10001 + g % 5000, 0.5 + g % 7, 30, case when g % 3 = 0 then 'E' else 'I' end,
       0
  from generate_series(1, 10000) g;
insert into tavix_mat.requisicao (ano_requisicao, numero_requisicao, codigo_empresa, tipo_requisicao, id_tabela_pcp)
values (2024, 600, 1, 'M', 600);
insert into tavix_mat.item_requisicao (id_item_requisicao, ano_requisicao, numero_requisicao, codigo_material,
                                       codigo_almoxarifado, quantidade_retirada)
select g, 2024, 600, 30001 + g % 20, 30, g from generate_series(1, 100) g;

set session_replication_role = origin;
analyze;
