-- Demo plant: units, warehouses, cold rooms, stock addresses, suppliers and
-- the stock materials behind products and inputs.
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_mat.unidade_medida (codigo_unidade_medida, descricao) VALUES
    ('KG', 'Quilograma'), ('UN', 'Unidade'), ('CX', 'Caixa'), ('PC', 'Peça'), ('CB', 'Cabeça'),
    ('LT', 'Litro'), ('MT', 'Metro'), ('RL', 'Rolo'), ('PCT', 'Pacote'), ('TN', 'Tonelada');

INSERT INTO tavix_mat.tipo_movimentacao (codigo_tipo_movimentacao, descricao, classificacao, contabilizar) VALUES
    (1,  'Entrada de Produção', 'P', 1),
    (2,  'Requisição de Insumos para Produção', 'Q', 1),
    (3,  'Requisição de Insumos sem Contabilização', 'Q', 0),
    (4,  'Reclassificação de Produtos', 'R', 1),
    (5,  'Transferência entre Almoxarifados', 'T', 0),
    (6,  'Consumo de Matéria-Prima na Desossa', 'C', 1),
    (7,  'Saída para Beneficiamento Externo', 'S', 0),
    (8,  'Retorno de Beneficiamento Externo', 'E', 0);

-- Warehouses: 100 * company + n.
INSERT INTO tavix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome, ativo)
SELECT 100 * e + n, e, nome, ativo
  FROM (VALUES (1, 'Almoxarifado Central de Insumos', 1),
               (2, 'Câmara de Resfriamento de Carcaças', 1),
               (3, 'Estoque de Produtos Resfriados', 1),
               (4, 'Estoque de Produtos Congelados', 1),
               (5, 'Almoxarifado de Embalagens', 1),
               (6, 'Subprodutos e Graxaria', 1),
               (7, 'Produção em Processo', 1),
               (8, 'Material em Poder de Terceiros (Beneficiamento)', 1),
               (9, 'Almoxarifado Antigo (Desativado)', 0)) a(n, nome, ativo)
 CROSS JOIN (VALUES (1), (2)) emp(e);

INSERT INTO tavix_mat.parametro_materiais (codigo_empresa, utiliza_normativa_brc) VALUES (1, 1), (2, 0);

-- Cold rooms: 10 * company + n.
INSERT INTO tavix_mat.camara (id_camara, codigo_camara, descricao, codigo_empresa, ativo)
SELECT 10 * e + n, codigo, descricao, e, ativo
  FROM (VALUES (1, 'C01', 'Câmara 01 - Resfriamento de Carcaças', 1),
               (2, 'C02', 'Câmara 02 - Produtos Resfriados', 1),
               (3, 'T01', 'Túnel de Congelamento 01', 1),
               (4, 'C03', 'Câmara 03 - Estocagem de Congelados', 1),
               (5, 'C04', 'Câmara 04 - Miúdos', 1),
               (9, 'C09', 'Câmara 09 - Em Reforma', 0)) c(n, codigo, descricao, ativo)
 CROSS JOIN (VALUES (1), (2)) emp(e);

-- Stock addresses: every cold room has 4 aisles x 3 levels x 5 positions.
-- Id = 10000 * company + 1000 * room + 100 * aisle + 10 * level + position.
INSERT INTO tavix_mat.endereco_almoxarifado
       (id_endereco_almoxarifado, busca, descricao, id_camara, codigo_almoxarifado, ativo, situacao)
SELECT 10000 * c.codigo_empresa + 1000 * (c.id_camara % 10) + 100 * r + 10 * nv + p,
       c.codigo_camara || '-R' || lpad(r::text, 2, '0') || '-N' || nv || '-P' || lpad(p::text, 2, '0')
           || CASE c.codigo_empresa WHEN 2 THEN '-CG' ELSE '' END,
       c.descricao || ', Rua ' || r || ', Nível ' || nv || ', Posição ' || p,
       c.id_camara,
       100 * c.codigo_empresa + CASE c.id_camara % 10 WHEN 1 THEN 2 WHEN 2 THEN 3 WHEN 5 THEN 3 ELSE 4 END,
       c.ativo,
       CASE WHEN c.ativo = 1 AND (r, nv, p) IN ((2, 3, 4), (4, 1, 1)) THEN 'B' ELSE 'L' END
  FROM tavix_mat.camara c, generate_series(1, 4) r, generate_series(1, 3) nv, generate_series(1, 5) p;

INSERT INTO tavix_mat.motivo_bloqueio_endereco (id_motivo_bloqueio_endereco, descricao) VALUES
    (1, 'Manutenção da Estrutura Porta-Palete'),
    (2, 'Inventário em Andamento'),
    (3, 'Produto Retido pela Qualidade (SIF)'),
    (4, 'Avaria na Posição');

INSERT INTO tavix_mat.historico_bloqueio_endereco
       (id_historico_bloqueio_endereco, id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data, usuario, observacao)
SELECT row_number() OVER (ORDER BY e.id_endereco_almoxarifado),
       e.id_endereco_almoxarifado, 1 + (e.id_endereco_almoxarifado % 4)::integer, 'B',
       demo.hoje() - (e.id_endereco_almoxarifado % 9)::integer + interval '7 hours 30 minutes', 'SUPERVISOR',
       'Posição bloqueada até liberação da manutenção'
  FROM tavix_mat.endereco_almoxarifado e
 WHERE e.situacao = 'B';

-- Suppliers: inputs, third-party carcasses, casings, and the outside processors.
INSERT INTO tavix_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade, sif, orgao_sanitario)
SELECT n, nome, n, CASE n WHEN 20 THEN 1811 WHEN 23 THEN 3077 END,
       CASE WHEN n IN (20, 23) THEN 'SIF' WHEN n = 24 THEN 'SIE' ELSE NULL END
  FROM cat_entidade WHERE tipo IN ('F', 'T');

-- Stock materials: 10000 + product number for products, 20000 + n for inputs,
-- 30000 + n for live cattle received (the species' receiving material).
INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, situacao, tipo_material, id_tipo_item_efd)
SELECT 10000 + p.n, upper(p.descricao), 'KG',
       100 * p.empresa + CASE WHEN p.classe IN ('MP', 'ES') THEN 2 WHEN p.classe = 'SP' THEN 6
                              WHEN p.congelado THEN 4 ELSE 3 END,
       'A', CASE WHEN p.classe IN ('MP', 'ES') THEN 'M' ELSE 'P' END,
       CASE WHEN p.classe IN ('MP', 'ES') THEN 2 WHEN p.classe = 'SP' THEN 6 ELSE 5 END
  FROM cat_produto p;

INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, situacao, tipo_material, id_tipo_item_efd)
SELECT 20000 + i.n, upper(i.nome), i.unidade, CASE i.especie WHEN 'I' THEN 101 ELSE 105 END,
       CASE WHEN i.n = 10 THEN 'I' ELSE 'A' END,
       CASE i.especie WHEN 'I' THEN 'I' ELSE 'E' END,
       CASE i.especie WHEN 'I' THEN 2 WHEN 'E' THEN 3 ELSE 7 END
  FROM cat_insumo i;

INSERT INTO tavix_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado, situacao, tipo_material, id_tipo_item_efd)
SELECT 30000 + p.ordem, 'BOVINO EM PÉ - ' || upper(p.descricao), 'CB', 102, 'A', 'G', 2
  FROM cat_produto p WHERE p.classe = 'ES';

-- Blocking history: one input was blocked by quality and released again, one
-- is still blocked (its latest row is a block).
INSERT INTO tavix_mat.historico_bloqueio_material (id_historico_bloqueio_material, codigo_material, tipo, data, usuario, observacao) VALUES
    (1, 20013, 'B', demo.hoje() - 20 + time '09:15', 'SUPERVISOR', 'Lote de tripa de colágeno com laudo pendente'),
    (2, 20013, 'L', demo.hoje() - 17 + time '14:40', 'SUPERVISOR', 'Laudo aprovado pela qualidade'),
    (3, 20017, 'B', demo.hoje() - 3 + time '10:05', 'SUPERVISOR', 'Fumaça líquida fora de especificação - aguardando troca');

-- Incoming invoices of inputs, so that the input materials have a purchase history.
INSERT INTO tavix_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, id_modelo_documento_efd, beneficiamento_externo) VALUES
    (1, 'Compra de Insumos e Embalagens', 2, 0),
    (2, 'Compra de Matéria-Prima (Carcaças)', 2, 0),
    (3, 'Retorno de Beneficiamento Externo', 2, 1),
    (4, 'Transferência entre Unidades', 2, 0);
