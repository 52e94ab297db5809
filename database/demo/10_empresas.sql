-- Demo plant: the two companies, their branches, accounts, cost objects,
-- employees and cost periods.
--   1 Frigorífico Vale do Cerrado (Rio Verde/GO): slaughter, deboning, offal,
--     hanging carcasses and outside processing.
--   2 Vale do Cerrado Alimentos (Campo Grande/MS): deboning, sausages and
--     industrialised goods in shifts.
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_fis.pais (id_pais, descricao) VALUES
    (1058, 'Brasil'), (1600, 'China'), (3514, 'Hong Kong'), (6696, 'Arábia Saudita'),
    (2402, 'Egito'), (1589, 'Chile'), (6769, 'Rússia'), (5738, 'Países Baixos (Holanda)'),
    (2496, 'Estados Unidos'), (3999, 'Irã'), (4936, 'Israel'), (2321, 'Emirados Árabes Unidos');

INSERT INTO tavix_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, sif, uf, cidade) VALUES
    (1, 'Frigorífico Vale do Cerrado Ltda', 'Vale do Cerrado - Rio Verde', '12.345.678/0001-90', 2543, 'GO', 'Rio Verde'),
    (2, 'Vale do Cerrado Alimentos S.A.',   'Vale do Cerrado - Campo Grande', '12.345.678/0002-71', 4267, 'MS', 'Campo Grande');

INSERT INTO tavix_ger.empenho (codigo_empenho, descricao, codigo_empresa, ativo) VALUES
    (101, 'Empenho Produção Rio Verde', 1, 1),
    (201, 'Empenho Produção Campo Grande', 2, 1);

INSERT INTO tavix_fis.filial (codigo_empresa, codigo_empresa_filial, descricao, codigo_empenho) VALUES
    (1, 1, 'Matriz - Rio Verde/GO', 101),
    (1, 2, 'Filial - Campo Grande/MS', 201),
    (2, 2, 'Unidade Industrial - Campo Grande/MS', 201),
    (2, 1, 'Matriz - Rio Verde/GO', 101);

INSERT INTO tavix_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES
    (1, '01', 'Nota Fiscal Modelo 1/1A'),
    (2, '55', 'Nota Fiscal Eletrônica'),
    (3, '04', 'Nota Fiscal de Produtor');

INSERT INTO tavix_fis.tipo_item_efd (id_tipo_item_efd, codigo, descricao) VALUES
    (1, '00', 'Mercadoria para Revenda'), (2, '01', 'Matéria-Prima'), (3, '02', 'Embalagem'),
    (4, '03', 'Produto em Processo'), (5, '04', 'Produto Acabado'), (6, '05', 'Subproduto'),
    (7, '07', 'Material de Uso e Consumo');

-- Chart of accounts per company: codes 1000*company + n, parents first.
INSERT INTO tavix_fis.conta_contabil
       (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_conta_pai, ativa, visivel_financeiro, possui_centro_custo)
SELECT 1000 * e + n, conta, descricao, e, CASE WHEN pai IS NULL THEN NULL ELSE 1000 * e + pai END, ativa, 1, cc
  FROM (VALUES (1, '1',         'Ativo',                                    NULL, 1, 0),
               (2, '1.1',       'Ativo Circulante',                         1,    1, 0),
               (3, '1.1.04',    'Estoques',                                 2,    1, 0),
               (4, '1.1.04.01', 'Estoque de Produtos Acabados',             3,    1, 0),
               (5, '1.1.04.02', 'Estoque de Matérias-Primas',               3,    1, 0),
               (6, '1.1.04.03', 'Estoque de Embalagens e Insumos',          3,    1, 0),
               (10, '3',        'Custos',                                   NULL, 1, 0),
               (11, '3.1',      'Custo de Produção',                        10,   1, 1),
               (12, '3.1.01',   'Consumo de Embalagens',                    11,   1, 1),
               (13, '3.1.02',   'Consumo de Ingredientes e Condimentos',    11,   1, 1),
               (14, '3.1.03',   'Consumo de Etiquetas e Materiais Secundários', 11, 1, 1),
               (15, '3.1.04',   'Consumo de Tripas e Envoltórios',          11,   1, 1),
               (16, '3.1.09',   'Consumo de Insumos (Conta Desativada)',    11,   0, 1)) c(n, conta, descricao, pai, ativa, cc)
 CROSS JOIN (VALUES (1), (2)) emp(e);

-- Cost objects: 100*company + n.
INSERT INTO tavix_ger.objeto_custo (codigo_objeto_custo, descricao, codigo_empresa, ativo)
SELECT 100 * e + n, descricao, e, ativo
  FROM (VALUES (1, 'Desossa', 1), (2, 'Miúdos', 1), (3, 'Tendal e Expedição', 1), (4, 'Embutidos', 1),
               (5, 'Industrializados', 1), (6, 'Beneficiamento Externo', 1), (7, 'Manutenção Industrial', 1),
               (9, 'Abate (Desativado)', 0)) o(n, descricao, ativo)
 CROSS JOIN (VALUES (1), (2)) emp(e);

INSERT INTO tavix_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo)
SELECT 1000 * e + c, 100 * e + o
  FROM (VALUES (1), (2)) emp(e)
 CROSS JOIN (VALUES (1), (2), (3), (4), (5), (6)) ob(o)
 CROSS JOIN (VALUES (12), (13), (14), (15)) ct(c)
 WHERE c <> 15 OR o IN (4, 5);

-- Employees; three of them are the demo's login users.
INSERT INTO tavix_rh.funcionario (codigo_funcionario, nome, username, codigo_empresa, ativo, encerrar_ordem_producao) VALUES
    (1, 'Paulo Henrique Tavares (Planejamento)',  'PLANEJADOR', 1, 1, 1),
    (2, 'Sandra Regina Moraes (Supervisão)',      'SUPERVISOR', 1, 1, 1),
    (3, 'Carlos Alberto Pinheiro (Consulta)',     'CONSULTA',   1, 1, 0),
    (4, 'Rogério Lima Bastos (Encarregado Desossa)', NULL,      1, 1, 0),
    (5, 'Juliana Costa Ribeiro (Qualidade)',      NULL,         1, 1, 0),
    (6, 'Marcos Vinícius Souza (PCP Campo Grande)', NULL,       2, 1, 0),
    (7, 'Eduardo Santos Lopes (Desligado)',       NULL,         2, 0, 0);

INSERT INTO tavix_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
SELECT o.codigo_objeto_custo, f.codigo_funcionario
  FROM tavix_ger.objeto_custo o
  JOIN tavix_rh.funcionario f ON f.codigo_funcionario IN (1, 2) OR (f.codigo_funcionario = 6 AND o.codigo_empresa = 2)
 WHERE o.ativo = 1;

-- People and companies the plant deals with (customers, suppliers, cattle
-- owners, outside processors); one entity is no longer active.
INSERT INTO tavix_ven.entidade (id_entidade, codigo_entidade, nome, nome_fantasia, cnpj_cpf, ativa)
SELECT n, 1000 + n, nome,
       CASE WHEN nome ~ '(Ltda|S\.A\.|ME|LLC|Ltd\.|Co\.|SpA|JSC|B\.V\.|Company)$'
            THEN regexp_replace(nome, ' (Ltda|S\.A\.|ME|LLC|Ltd\.|Co\.|SpA|JSC|B\.V\.|Company)$', '') END,
       CASE WHEN pais <> 1058 THEN NULL
            WHEN nome ~ '(Ltda|S\.A\.|ME)$' THEN lpad((10 + n)::text, 2, '0') || '.' || lpad((100 + 7 * n)::text, 3, '0') || '.'
                 || lpad((300 + 11 * n)::text, 3, '0') || '/0001-' || lpad((n * 37 % 100)::text, 2, '0')
            ELSE lpad((100 + 13 * n)::text, 3, '0') || '.' || lpad((200 + 17 * n)::text, 3, '0') || '.'
                 || lpad((400 + 19 * n)::text, 3, '0') || '-' || lpad((n * 41 % 100)::text, 2, '0') END,
       CASE WHEN n = 12 THEN 0 ELSE 1 END
  FROM cat_entidade;

-- Customers of the sales orders.
INSERT INTO tavix_fin.cliente (codigo_cliente, razao_social, nome_fantasia, id_entidade)
SELECT n, nome, split_part(nome, ' ', 1) || ' ' || split_part(nome, ' ', 2), n
  FROM cat_entidade WHERE tipo = 'C';

-- Cost periods: every day of the month before the reference day has its
-- slaughter and industrial cost; the days up to three weeks ago are closed,
-- so endings of those days can no longer be removed.
INSERT INTO tavix_cst.base_custo (id_base_custo, id_unidade, id_unidade_abate, data_inicial, data_final, criterio_data_op, data_fechamento, usuario_fechamento)
SELECT 10 * e + m, e, e, date_trunc('month', demo.hoje()) + (m - 2) * interval '1 month',
       date_trunc('month', demo.hoje()) + (m - 1) * interval '1 month' - interval '1 day',
       CASE e WHEN 1 THEN 'P' ELSE 'E' END,
       CASE WHEN m = 1 THEN date_trunc('month', demo.hoje()) + interval '5 days' END,
       CASE WHEN m = 1 THEN 'SUPERVISOR' END
  FROM (VALUES (1), (2)) emp(e), generate_series(1, 2) m;

INSERT INTO tavix_cst.industrial (id_industrial, id_unidade, data, data_inicial, data_final, data_fechamento, usuario_fechamento)
SELECT 1000 * e + d, e, demo.hoje() - d, demo.hoje() - d, demo.hoje() - d + interval '23 hours 59 minutes',
       CASE WHEN d >= 21 THEN demo.hoje() - d + 2 + interval '17 hours' END,
       CASE WHEN d >= 21 THEN 'SUPERVISOR' END
  FROM (VALUES (1), (2)) emp(e), generate_series(1, 35) d;

INSERT INTO tavix_cst.abate (id_abate, id_unidade, data, data_inicial, data_final, data_fechamento, usuario_fechamento)
SELECT 1000 * e + d, e, demo.hoje() - d, demo.hoje() - d, demo.hoje() - d + interval '23 hours 59 minutes',
       CASE WHEN d >= 21 THEN demo.hoje() - d + 1 + interval '18 hours' END,
       CASE WHEN d >= 21 THEN 'SUPERVISOR' END
  FROM (VALUES (1)) emp(e), generate_series(1, 35) d;
