-- Demo plant: planning configuration. Parameters per company, production
-- lines of every process kind with their stages, processes, lots, families
-- with yield groups, origins, shifts, terminals and technical sheets.
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_pcp.idioma (id_idioma, descricao) VALUES
    (1, 'Português'), (2, 'Inglês'), (3, 'Espanhol'), (4, 'Chinês (Mandarim)'), (5, 'Árabe'), (6, 'Russo');

INSERT INTO tavix_pcp.cor (id_cor, descricao) VALUES
    (1, 'Vermelho'), (2, 'Azul'), (3, 'Verde'), (4, 'Amarelo'), (5, 'Branco');

-- The plant runs three shifts; there is no fourth, so its column stays hidden.
INSERT INTO tavix_pcp.turno_producao (id_turno_producao, descricao, hora_inicio, hora_fim) VALUES
    (1, '1º Turno', '05:00', '13:20'),
    (2, '2º Turno', '13:20', '21:40'),
    (3, '3º Turno (Noturno)', '21:40', '05:00');

INSERT INTO tavix_pcp.parametro_balanca (id_parametro_balanca, nome_alias, codigo_empresa, utiliza_terminal_desossa) VALUES
    (1, 'BAL-DES-01 Desossa Linha 1 - Entrada de Quartos', 1, 1),
    (2, 'BAL-DES-02 Desossa Linha 1 - Mesa de Refile', 1, 1),
    (3, 'BAL-DES-03 Desossa Linha 2 - Entrada', 1, 1),
    (4, 'BAL-MIU-01 Miúdos', 1, 0),
    (5, 'BAL-TEN-01 Trilhagem do Tendal', 1, 0),
    (6, 'BAL-CG-01 Desossa Campo Grande', 2, 1),
    (7, 'BAL-IND-01 Industrializados - Saída do Túnel', 2, 0);

INSERT INTO tavix_pcp.procedencia (id_procedencia, descricao, metodo_custo_mp, descritivo_valorizacao_custo, ativo) VALUES
    (1, 'Abate Próprio do Dia', 'AB', 'Valorizado pelo custo do abate do dia selecionado', 1),
    (2, 'Abate Próprio do Dia Anterior', 'ANT', 'Valorizado pelo custo do abate do dia anterior', 1),
    (3, 'Compra de Terceiros', 'NF', 'Valorizado pela nota fiscal de compra', 1),
    (4, 'Transferência entre Unidades', 'CMP', 'Valorizado pelo custo médio de compra', 1),
    (5, 'Valorização Manual', 'MAN', 'Valor informado pela controladoria', 1),
    (6, 'Abate Terceirizado (Desativado)', 'AB', NULL, 0);

-- Lots per company: 100 * company + n.
INSERT INTO tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, origem, operacao, rendimento, sobra_producao, ativo)
SELECT 100 * e + n, n, descricao, e, origem, operacao, rendimento, sobra, ativo
  FROM (VALUES ( 1, 'Produção Desossa',              'P', 'PR', 1, 0, 1),
               ( 2, 'Reprocesso Desossa',            'P', 'RP', 0, 0, 1),
               ( 3, 'Reclassificação de Produtos',   'P', 'RC', 0, 0, 1),
               ( 4, 'Sobra de Produção',             'P', 'PR', 1, 1, 1),
               ( 5, 'Produção Miúdos',               'M', 'PR', 1, 0, 1),
               ( 6, 'Expedição Tendal',              'T', 'PR', 0, 0, 1),
               ( 7, 'Produção Embutidos',            'E', 'PR', 1, 0, 1),
               ( 8, 'Produção Industrializados',     'I', 'PR', 1, 0, 1),
               ( 9, 'Beneficiamento Externo',        'B', 'PR', 0, 0, 1),
               (10, 'Reprocesso Industrializados',   'I', 'RP', 0, 0, 1),
               (11, 'Lote Antigo (Desativado)',      'P', 'PR', 0, 0, 0)) l(n, descricao, origem, operacao, rendimento, sobra, ativo)
 CROSS JOIN (VALUES (1), (2)) emp(e);

INSERT INTO tavix_pcp.parametro_lote_usuario (id_parametro_lote, usuario)
SELECT l.id_parametro_lote, u.usuario
  FROM tavix_pcp.parametro_lote l, (VALUES ('PLANEJADOR'), ('SUPERVISOR')) u(usuario)
 WHERE l.ativo = 1;

-- Processes: 100 * company + n; each names the lot its output goes to.
CREATE TEMP TABLE cat_processo (n integer PRIMARY KEY, descricao text NOT NULL, lote integer NOT NULL, empresas integer[] NOT NULL);
INSERT INTO cat_processo VALUES
    ( 1, 'Recepção de Quartos e Carcaças',    1, '{1,2}'),
    ( 2, 'Desossa',                           1, '{1,2}'),
    ( 3, 'Refile e Toalete',                  1, '{1,2}'),
    ( 4, 'Embalagem Primária a Vácuo',        1, '{1,2}'),
    ( 5, 'Embalagem Secundária e Paletização',1, '{1,2}'),
    ( 6, 'Lavagem e Seleção de Miúdos',       5, '{1}'),
    ( 7, 'Embalagem de Miúdos',               5, '{1}'),
    ( 8, 'Congelamento em Túnel',             8, '{1,2}'),
    ( 9, 'Pesagem e Expedição de Carcaças',   6, '{1}'),
    (10, 'Salga e Secagem (Terceiros)',       9, '{1}'),
    (11, 'Moagem',                            7, '{2}'),
    (12, 'Mistura e Condimentação',           7, '{2}'),
    (13, 'Embutimento',                       7, '{2}'),
    (14, 'Cozimento e Defumação',             7, '{2}'),
    (15, 'Preparo da Massa',                  8, '{2}'),
    (16, 'Empanamento e Pré-Fritura',         8, '{2}'),
    (17, 'Formatação de Hambúrguer',          8, '{2}'),
    (18, 'Cozimento e Desfiamento',           8, '{2}'),
    (19, 'Enlatamento e Esterilização',       8, '{2}');

INSERT INTO tavix_pcp.processo (id_processo, descricao, codigo_empresa, id_parametro_lote, numero_lote)
SELECT 100 * e + p.n, p.descricao, e, 100 * e + p.lote, p.lote
  FROM cat_processo p CROSS JOIN LATERAL unnest(p.empresas) e;

-- Production lines. The settings differ per line so that every editor
-- behaviour has a line to show it on.
INSERT INTO tavix_pcp.linha_producao (
    id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo,
    lote_abate_etiqueta, lote_abate_etiqueta_op, lote_abate_etiqueta_op_default, informar_qtde_pecas,
    possui_etapas_producao, gera_materia_prima_produto, utiliza_un_medida_insumo_cons, utiliza_turno_producao,
    utiliza_mix_corte, editar_modificar_tara, operacao_producao, operacao_reprocesso, operacao_reclassificacao,
    data_producao_igual_program, valida_data_encerramento_op, permite_fechar_op_elaboracao, reabertura_producao,
    pre_etiqueta_id_tabela_pcp, dias_limite_data_abate, dias_futuro_data_etiqueta, obriga_ordem_recebimento_op,
    forma_entrada_padrao, controlar_insumo, tipo_movimentacao_requisicao, pesagem, gera_requisicao_automatica,
    codigo_almoxarifado_insumo, codigo_almoxarifado_producao, codigo_objeto_custo, codigo_conta_contabil_consumo,
    permite_informar_dias_validade, producao_conjunta, ativar_validacao_procedencia)
VALUES
    ( 1, 1, 'Desossa Traseiro - Linha 1', 1, 'D',  1,1,1,1,  1,0,0,1,  1,1,1,1,1,  1,'M',1,3,   1,7,2,0,  'A',1,2,1,1,  105,103,101,1012,  0,0,1),
    ( 2, 1, 'Desossa Dianteiro - Linha 2', 1, 'D', 1,1,0,1,  1,0,0,0,  0,0,1,1,0,  0,'I',0,3,   0,7,2,0,  'A',1,3,1,0,  105,103,101,1012,  0,0,0),
    ( 3, 1, 'Miúdos', 1, 'M',                      1,0,0,0,  1,0,0,0,  0,0,1,1,0,  1,'M',0,2,   0,3,1,0,  'M',1,2,1,0,  105,103,102,1012,  1,1,0),
    ( 4, 1, 'Tendal - Expedição de Carcaças', 1, 'T', 1,0,0,0, 0,1,0,0, 0,0,1,0,0,  1,NULL,0,1, 0,5,0,0,  'A',0,NULL,1,0, NULL,102,103,NULL, 0,0,0),
    ( 5, 1, 'Beneficiamento Externo - Charqueada', 1, 'B', 0,0,0,0, 0,0,1,0, 0,0,1,0,0, 0,NULL,1,10, 0,NULL,5,1, 'M',1,3,0,0, 101,108,106,1013, 1,0,0),
    ( 6, 1, 'Desossa Linha 3 (Desativada)', 0, 'D', 0,0,0,0, 0,0,0,0,  0,0,1,0,0,  0,NULL,0,0,   0,NULL,NULL,0, 'A',0,NULL,0,0, NULL,103,101,NULL, 0,0,0),
    ( 7, 2, 'Desossa Campo Grande', 1, 'D',        1,1,1,1,  1,0,0,1,  0,1,1,1,0,  1,'M',1,3,   0,7,2,0,  'A',1,2,1,1,  205,203,201,2012,  0,0,1),
    ( 8, 2, 'Embutidos', 1, 'E',                   0,0,0,0,  1,0,1,1,  0,0,1,1,0,  0,'M',1,3,   0,NULL,3,0,'M',1,2,1,1,  201,203,204,2013,  1,1,0),
    ( 9, 2, 'Industrializados - Cozidos e Empanados', 1, 'I', 0,0,0,0, 1,0,1,1, 0,0,1,1,0, 0,'M',1,5, 0,NULL,3,0, 'A',1,2,1,1, 201,204,205,2013, 1,0,0),
    (10, 2, 'Industrializados - Moídos e Hambúrgueres', 1, 'I', 0,0,0,0, 1,0,1,1, 0,0,1,0,0, 1,'I',0,5, 0,NULL,3,0, 'A',1,3,1,0, 201,204,205,2012, 0,0,0);

-- Stages: 100 * line + position.
INSERT INTO tavix_pcp.linha_producao_processo
       (id_linha_producao_processo, id_linha_producao, id_processo, sequencia, codigo_almoxarifado, pesagem_entrada, pesagem_saida, imprimir_etiqueta, agrupar)
SELECT 100 * s.linha + s.seq, s.linha, 100 * l.codigo_empresa + s.processo, s.seq, 100 * l.codigo_empresa + s.almox,
       s.entrada, s.saida, s.etiqueta, s.agrupar
  FROM (VALUES (1, 1, 1, 2, 'A', 'M', 0, 0), (1, 2, 2, 7, 'A', 'A', 0, 0), (1, 3, 3, 7, 'M', 'A', 0, 1),
               (1, 4, 4, 7, 'M', 'A', 1, 0), (1, 5, 5, 3, 'M', 'A', 1, 1),
               (2, 1, 1, 2, 'A', 'M', 0, 0), (2, 2, 2, 7, 'A', 'A', 0, 0), (2, 3, 4, 7, 'M', 'A', 1, 0),
               (2, 4, 5, 3, 'M', 'A', 1, 1),
               (3, 1, 6, 7, 'M', 'M', 0, 0), (3, 2, 7, 3, 'M', 'A', 1, 0), (3, 3, 8, 4, 'A', 'A', 0, 1),
               (7, 1, 2, 7, 'A', 'A', 0, 0), (7, 2, 4, 7, 'M', 'A', 1, 0), (7, 3, 5, 3, 'M', 'A', 1, 1),
               (8, 1, 11, 7, 'A', 'M', 0, 0), (8, 2, 12, 7, 'M', 'M', 0, 0), (8, 3, 13, 7, 'M', 'M', 0, 0),
               (8, 4, 14, 7, 'M', 'A', 0, 0), (8, 5, 5, 3, 'M', 'A', 1, 1),
               (9, 1, 15, 7, 'A', 'M', 0, 0), (9, 2, 18, 7, 'M', 'M', 0, 0), (9, 3, 16, 7, 'M', 'M', 0, 0),
               (9, 4, 19, 7, 'M', 'A', 0, 0), (9, 5, 8, 4, 'M', 'A', 1, 1),
               (10, 1, 11, 7, 'A', 'M', 0, 0), (10, 2, 17, 7, 'M', 'M', 0, 0), (10, 3, 8, 4, 'M', 'A', 0, 0),
               (10, 4, 5, 4, 'M', 'A', 1, 1)) s(linha, seq, processo, almox, entrada, saida, etiqueta, agrupar)
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = s.linha;

-- PLANEJADOR plans every line; SUPERVISOR the active ones; CONSULTA looks at company 1's.
INSERT INTO tavix_pcp.usuario_linha_producao (id_linha_producao, usuario)
SELECT l.id_linha_producao, u.usuario
  FROM tavix_pcp.linha_producao l, (VALUES ('PLANEJADOR'), ('SUPERVISOR'), ('CONSULTA')) u(usuario)
 WHERE u.usuario = 'PLANEJADOR'
    OR (u.usuario = 'SUPERVISOR' AND l.ativa = 1)
    OR (u.usuario = 'CONSULTA' AND l.codigo_empresa = 1 AND l.ativa = 1);

INSERT INTO tavix_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) VALUES
    ('PLANEJADOR', 'A'),
    ('SUPERVISOR', 'D');

-- Families. The deboning families serve both companies' deboning lines.
INSERT INTO tavix_pcp.familia (id_familia, codigo_familia, descricao, codigo_empresa, peso_medio, rendimento_total, rendimento, tipo_processo, ativo) VALUES
    ( 1, '101', 'Traseiro Bovino',                          NULL,  95.000, 78.50, 78.50, 'D', 1),
    ( 2, '102', 'Dianteiro Bovino',                         NULL,  85.000, 82.00, 82.00, 'D', 1),
    ( 3, '103', 'Meia Carcaça Bovina (Desossa Completa)',   NULL, 130.000, 76.00, 76.00, 'D', 1),
    ( 4, '201', 'Miúdos Bovinos',                           1,     24.500, 93.00, 93.00, 'M', 1),
    ( 5, '301', 'Carcaça Bovina (Tendal)',                  1,    262.000, 100.00, 100.00, 'T', 1),
    ( 6, '401', 'Embutidos Frescais',                       2,      1.000, 96.00, 96.00, 'E', 1),
    ( 7, '402', 'Embutidos Cozidos e Defumados',            2,      1.000, 88.00, 88.00, 'E', 1),
    ( 8, '501', 'Industrializados Congelados',              2,      1.000, 97.00, 97.00, 'I', 1),
    ( 9, '502', 'Industrializados Cozidos e Enlatados',     2,      1.000, 72.00, 72.00, 'I', 1),
    (10, '601', 'Charque e Salgados',                       1,      1.000, 58.00, 58.00, 'B', 1),
    (11, '999', 'Traseiro Bovino (Cadastro Antigo)',        1,     92.000, 75.00, 75.00, 'D', 0);

-- Which family a catalogue base belongs to.
CREATE TEMP TABLE base_familia AS
SELECT b.ordem,
       CASE WHEN b.classe = 'CT' THEN 1 WHEN b.classe = 'CD' THEN 2 WHEN b.classe = 'SP' THEN 3
            WHEN b.classe = 'MI' THEN 4 WHEN b.classe = 'TE' THEN 5
            WHEN b.classe = 'EM' THEN CASE WHEN b.ordem IN (90, 92, 96, 97, 99, 102) THEN 6 ELSE 7 END
            WHEN b.ordem BETWEEN 117 AND 120 THEN 10
            WHEN b.classe = 'IN' THEN CASE WHEN b.ordem IN (116, 121, 122, 126, 127, 130, 133, 134, 135) THEN 9 ELSE 8 END
       END AS id_familia
  FROM cat_base b
 WHERE b.classe NOT IN ('MP', 'ES');

-- Yield groups: one per catalogue base (id_grupo = base number), headed by its first product.
INSERT INTO tavix_pcp.grupo (id_grupo, codigo_grupo, descricao, id_familia, sequencial_produto, tipo_grupo, apuracao_rendimento, rendimento_padrao)
SELECT b.ordem, 'G' || lpad(b.ordem::text, 3, '0'), b.nome, f.id_familia, p.n,
       CASE WHEN b.classe = 'SP' OR b.apuracao = 'D' THEN 'S' ELSE 'P' END,
       coalesce(b.apuracao, 'P'), b.rend
  FROM cat_base b
  JOIN base_familia f ON f.ordem = b.ordem
  JOIN cat_produto p ON p.ordem = b.ordem AND p.pos = 1;

-- Raw materials of each yield group, and of each family.
CREATE TEMP TABLE familia_mp (id_familia integer, base_mp integer);
INSERT INTO familia_mp VALUES (1, 70), (1, 71), (1, 72), (1, 74), (2, 70), (2, 71), (2, 73), (2, 74),
                              (3, 70), (3, 71), (3, 74), (4, 75), (5, 80), (5, 81), (5, 82), (5, 83),
                              (6, 15), (6, 29), (7, 15), (7, 29), (8, 15), (8, 29), (9, 29), (10, 7), (10, 15);

INSERT INTO tavix_pcp.grupo_materia_prima (id_grupo, sequencial_produto)
SELECT g.id_grupo, p.n
  FROM tavix_pcp.grupo g
  JOIN familia_mp fm ON fm.id_familia = g.id_familia
  JOIN cat_produto p ON p.ordem = fm.base_mp AND p.pos = 1
 WHERE g.id_familia IN (1, 2, 3, 4);

INSERT INTO tavix_pcp.familia_materia_prima (id_familia, codigo_material)
SELECT fm.id_familia, 10000 + p.n
  FROM familia_mp fm JOIN cat_produto p ON p.ordem = fm.base_mp AND p.pos = 1;

INSERT INTO tavix_pcp.familia_lote (id_familia, id_parametro_lote)
SELECT f.id_familia, l.id_parametro_lote
  FROM tavix_pcp.familia f
  JOIN tavix_pcp.parametro_lote l
    ON l.origem = CASE f.tipo_processo WHEN 'D' THEN 'P' ELSE f.tipo_processo END
   AND (f.codigo_empresa IS NULL OR f.codigo_empresa = l.codigo_empresa)
 WHERE l.ativo = 1;

INSERT INTO tavix_pcp.mix_corte (id_mix_corte, descricao, codigo_empresa, ativo) VALUES
    (1, 'Mix Churrasco Premium (Picanha, Fraldinha, Maminha)', 1, 1),
    (2, 'Mix Traseiro Exportação China', 1, 1),
    (3, 'Mix Dianteiro Mercado Interno', 1, 1),
    (4, 'Mix Traseiro Completo Hilton', 1, 1),
    (5, 'Mix Antigo (Desativado)', 1, 0);

-- What each mix yields and takes, in per cent of the quantity an order programs of it: the cuts
-- (in the variant of the mix's market) and the quarter they come from.
INSERT INTO tavix_pcp.mix_corte_produto (id_mix_corte, sequencial_produto, tipo, percentual)
SELECT m.mix, p.n, m.tipo, m.percentual
  FROM (VALUES (1, 1, 'R', 'I', 40), (1, 10, 'R', 'I', 35), (1, 3, 'R', 'I', 25), (1, 72, 'U', 'M', 100),
               (2, 2, 'C', 'I', 45), (2, 4, 'C', 'I', 30), (2, 8, 'C', 'I', 25), (2, 72, 'U', 'M', 100),
               (3, 20, 'R', 'I', 70), (3, 24, 'R', 'I', 30), (3, 73, 'U', 'M', 100),
               (4, 1, 'C', 'I', 20), (4, 2, 'C', 'I', 40), (4, 4, 'C', 'I', 40), (4, 72, 'U', 'M', 100))
       m(mix, ordem, variante, tipo, percentual)
  JOIN cat_produto p ON p.ordem = m.ordem AND p.variante = m.variante;

-- Planning parameters. Company 1 works with generic orders, receptions and
-- terminals; company 2 with production to order and automatic finishing.
INSERT INTO tavix_pcp.parametros (
    codigo_empresa, finaliza_ordem_automatico, usa_ordem_producao_generica, filtrar_ordem_venda_linha,
    relaciona_recepcao_com_op, exige_produto_materia_prima_op, imprime_lote_abate_testeira, controla_producao_terminal,
    localiza_materia_prima_desossa, certificado_recepcao_etiqueta, utiliza_producao_encomenda, dias_limite_prod_retroativa,
    informar_layout_reprocesso, exibir_fator_ficha, percentual_variacao_peso, lote_producao, id_layout_exp, codigo_material)
SELECT 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3, 1, 0, 5, 101, 1, 10000 + p.n
  FROM cat_produto p WHERE p.ordem = 72
UNION ALL
SELECT 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 1, 3, 208, 7, NULL;

-- Technical sheets of the sausages, the industrialised goods and the portioned
-- cuts (id = product number), plus two component sheets (mass bases).
INSERT INTO tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, fator, codigo_unidade_medida, id_cor, codigo_empresa, ativo)
SELECT p.n, 'Ficha Técnica - ' || p.descricao, 'P', 1, 'KG',
       CASE p.classe WHEN 'EM' THEN 1 WHEN 'IN' THEN 2 ELSE 3 END, p.empresa, 1
  FROM cat_produto p
 WHERE p.classe IN ('EM', 'IN') OR p.variante = 'B'
UNION ALL
SELECT 1001, 'Massa Base de Linguiça Bovina', 'C', 1, 'KG', 4, 2, 1
UNION ALL
SELECT 1002, 'Massa Base de Hambúrguer Bovino', 'C', 1, 'KG', 4, 2, 1;

-- Sheet items: the meat (raw material, species 'M'), packaging ('E'),
-- ingredients ('I') and labels ('R'). Quantities per kg of product.
CREATE TEMP TABLE ficha_item_modelo AS
SELECT f.id_ficha_tecnica, x.k, x.tipo, x.especie, x.material, x.qtde, x.unidade, x.comp, x.processo
  FROM tavix_pcp.ficha_tecnica f
  JOIN cat_produto p ON p.n = f.id_ficha_tecnica
  CROSS JOIN LATERAL (
      VALUES (1, CASE WHEN p.classe = 'EM' AND p.ordem IN (90, 92, 97, 99, 102) THEN 'C' ELSE 'M' END, 'M',
                 CASE WHEN p.classe = 'EM' AND p.ordem IN (90, 92, 97, 99, 102) THEN NULL
                      WHEN p.variante = 'B' THEN 10000 + (SELECT q.n FROM cat_produto q WHERE q.ordem = p.ordem AND q.pos = 1)
                      ELSE 10000 + (SELECT q.n FROM cat_produto q WHERE q.ordem = CASE WHEN p.ordem BETWEEN 117 AND 120 THEN 7 ELSE 15 END AND q.pos = 1) END,
                 CASE WHEN p.classe = 'IN' AND p.ordem IN (116, 127, 121) THEN 1.35 WHEN p.ordem BETWEEN 117 AND 120 THEN 1.70 ELSE 1.02 END,
                 'KG', CASE WHEN p.classe = 'EM' AND p.ordem IN (90, 92, 97, 99, 102) THEN 1001 END, 1),
             (2, 'G', 'E', CASE WHEN p.ordem = 121 THEN 20020 WHEN p.variante = 'B' THEN 20009 ELSE 20001 END,
                 CASE WHEN p.ordem = 121 THEN 3.125 WHEN p.variante = 'B' THEN 2 ELSE 0.04 END, 'UN', NULL, 5),
             (3, 'G', 'R', 20007, 0.045, 'UN', NULL, 5),
             (4, 'G', 'I', CASE WHEN p.classe = 'EM' THEN 20014 WHEN p.ordem IN (114, 125, 129) THEN 20018 ELSE 20014 END,
                 CASE WHEN p.ordem IN (114, 125, 129) THEN 0.08 ELSE 0.018 END, 'KG', NULL, 2),
             (5, 'G', 'I', CASE WHEN p.classe = 'EM' THEN 20012 ELSE 20025 END,
                 CASE WHEN p.classe = 'EM' THEN 4.5 ELSE 0.015 END, CASE WHEN p.classe = 'EM' THEN 'MT' ELSE 'KG' END, NULL, 3)
  ) x(k, tipo, especie, material, qtde, unidade, comp, processo)
 WHERE x.k <= CASE WHEN p.variante = 'B' THEN 3 WHEN p.ordem BETWEEN 117 AND 120 THEN 4 ELSE 5 END
UNION ALL
SELECT 1001, k, 'M', 'M', material, qtde, 'KG', NULL, 1
  FROM (VALUES (1, 10000 + 29, 0.80), (2, 20014, 0.02), (3, 20015, 0.012), (4, 20024, 0.10)) m(k, material, qtde)
UNION ALL
SELECT 1002, k, 'M', 'M', material, qtde, 'KG', NULL, 1
  FROM (VALUES (1, 10000 + 15, 0.90), (2, 20025, 0.015), (3, 20023, 0.05)) m(k, material, qtde);

-- The component sheets' meat lines name the retalho products' materials by
-- catalogue base; translate base numbers to materials here.
UPDATE ficha_item_modelo f SET material = 10000 + p.n
  FROM cat_produto p
 WHERE f.id_ficha_tecnica IN (1001, 1002) AND f.k = 1 AND p.ordem = f.material - 10000 AND p.pos = 1;

INSERT INTO tavix_pcp.ficha_tecnica_item
       (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, id_ficha_tecnica_componente, id_processo, tipo, especie,
        descricao, quantidade, codigo_unidade_medida)
SELECT 10 * f.id_ficha_tecnica + f.k, f.id_ficha_tecnica, f.material, f.comp,
       CASE WHEN f.id_ficha_tecnica IN (1001, 1002) THEN NULL
            ELSE (SELECT lp.id_processo FROM tavix_pcp.linha_producao_processo lp
                   WHERE lp.id_linha_producao = CASE WHEN p.classe = 'EM' THEN 8 WHEN p.ordem IN (110, 111, 112, 113, 115, 125, 128, 131, 132) THEN 10
                                                     WHEN p.classe = 'IN' AND p.empresa = 2 THEN 9 ELSE 1 END
                   ORDER BY abs(lp.sequencia - f.processo), lp.sequencia LIMIT 1) END,
       f.tipo, f.especie,
       CASE WHEN f.comp IS NOT NULL THEN 'Massa Base de Linguiça Bovina' ELSE m.nome END,
       f.qtde, f.unidade
  FROM ficha_item_modelo f
  LEFT JOIN cat_produto p ON p.n = f.id_ficha_tecnica
  LEFT JOIN tavix_mat.material m ON m.codigo_material = f.material;

-- Substitutes: the export box may replace the common box.
INSERT INTO tavix_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, codigo_material)
SELECT i.id_ficha_tecnica_item, i.id_ficha_tecnica_item, 20002
  FROM tavix_pcp.ficha_tecnica_item i WHERE i.codigo_material = 20001;

INSERT INTO tavix_pcp.ficha_tecnica_processo (id_ficha_tecnica_processo, id_ficha_tecnica, id_processo, ordem)
SELECT row_number() OVER (ORDER BY i.id_ficha_tecnica, min(i.id_processo)), i.id_ficha_tecnica, i.id_processo,
       row_number() OVER (PARTITION BY i.id_ficha_tecnica ORDER BY i.id_processo)
  FROM tavix_pcp.ficha_tecnica_item i
 WHERE i.id_processo IS NOT NULL
 GROUP BY i.id_ficha_tecnica, i.id_processo;

INSERT INTO tavix_pcp.ficha_tecnica_unidade (id_ficha_tecnica_unidade, id_ficha_tecnica, codigo_unidade_medida, fator)
SELECT 2 * f.id_ficha_tecnica + u.k, f.id_ficha_tecnica, u.un, CASE u.k WHEN 0 THEN 1 ELSE p.peso_cx END
  FROM tavix_pcp.ficha_tecnica f
  JOIN cat_produto p ON p.n = f.id_ficha_tecnica
  CROSS JOIN (VALUES (0, 'KG'), (1, 'CX')) u(k, un);

-- Cuts, offal and trimmings come out of a quarter or a half carcass. On the deboning
-- lines an item labelled after an automatically weighed stage is costed from its sheet's
-- one raw material, so each of them names it: hindquarter cuts the hindquarter (134),
-- forequarter cuts the forequarter (135), the rest the half carcass (132).
INSERT INTO tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao, tipo, fator, codigo_unidade_medida, id_cor, codigo_empresa, ativo)
SELECT 5000 + p.n, 'Ficha Técnica - ' || p.descricao, 'P', 1, 'KG', 3, p.empresa, 1
  FROM cat_produto p
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = p.n
 WHERE pr.id_ficha_tecnica IS NULL AND p.classe IN ('CT', 'CD', 'SP', 'MI');

INSERT INTO tavix_pcp.ficha_tecnica_item
       (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, tipo, especie, quantidade, codigo_unidade_medida)
SELECT 10 * f.id_ficha_tecnica + 1, f.id_ficha_tecnica,
       10000 + CASE p.classe WHEN 'CT' THEN 134 WHEN 'CD' THEN 135 ELSE 132 END, 'M', 'M', 1.02, 'KG'
  FROM tavix_pcp.ficha_tecnica f
  JOIN cat_produto p ON p.n = f.id_ficha_tecnica - 5000
 WHERE f.id_ficha_tecnica > 5000;

INSERT INTO tavix_pcp.ficha_tecnica_unidade (id_ficha_tecnica_unidade, id_ficha_tecnica, codigo_unidade_medida, fator)
SELECT 2 * f.id_ficha_tecnica + u.k, f.id_ficha_tecnica, u.un, CASE u.k WHEN 0 THEN 1 ELSE p.peso_cx END
  FROM tavix_pcp.ficha_tecnica f
  JOIN cat_produto p ON p.n = f.id_ficha_tecnica - 5000
  CROSS JOIN (VALUES (0, 'KG'), (1, 'CX')) u(k, un)
 WHERE f.id_ficha_tecnica > 5000;

UPDATE tavix_ven.produto pr SET id_ficha_tecnica = 5000 + pr.sequencial_produto
 WHERE pr.id_ficha_tecnica IS NULL
   AND EXISTS (SELECT 1 FROM tavix_pcp.ficha_tecnica f WHERE f.id_ficha_tecnica = 5000 + pr.sequencial_produto);
