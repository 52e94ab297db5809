-- Demo plant: cattle owners, farms, species, slaughter destinations, cattle
-- purchases and receptions with their pens, slaughter lots and carcass
-- weighings. Company 1 slaughters from Monday to Saturday; the lots of the
-- last five weeks and of the reference day exist (today's are still open).
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_pec.parametros (codigo_empresa, hora_inicio_abate, limite_horas_inicio_abate, quantidade_cabeca_abate_hora, habilitado_ue) VALUES
    (1, '05:30', 2, 110, 1),
    (2, '06:00', 2, 0, 0);

INSERT INTO tavix_pec.pecuarista (id_pecuarista, id_entidade)
SELECT n - 29, n FROM cat_entidade WHERE tipo = 'P';

INSERT INTO tavix_pec.propriedade_rural (id_propriedade_rural, descricao, id_pecuarista, municipio, uf)
SELECT f.n, f.nome, f.n, split_part(f.municipio, '/', 1), split_part(f.municipio, '/', 2) FROM cat_fazenda f;

INSERT INTO tavix_pec.especie_gado (id_especie_gado, descricao, sequencial_produto, codigo_material_recebimento)
SELECT p.ordem - 79, split_part(p.descricao, ' ', 1), p.n, 30000 + p.ordem
  FROM cat_produto p WHERE p.classe = 'ES';

INSERT INTO tavix_pec.destino_abate
       (id_destino_abate, descricao, sigla, tipo_destino, prioridade, ativo, exige_controle_contra_marca, controle_lote_por_op,
        utiliza_coleta_lote, coleta_primeira_caixa_lote, coleta_ultima_caixa_lote, coleta_aleatoria_caixa_lote,
        qtde_caixa_coleta_lote, qtde_maxima_kg_lote) VALUES
    (1, 'Mercado Interno', 'MI', 'P', 1, 1, 0, 0, 0, 0, 0, 0, NULL, NULL),
    (2, 'União Europeia - Cota Hilton', 'UE', 'P', 2, 1, 1, 1, 1, 1, 1, 1, 3, 24000),
    (3, 'China', 'CHN', 'P', 3, 1, 1, 1, 1, 1, 0, 1, 2, 26000),
    (4, 'Lista Geral', 'LG', 'P', 4, 1, 0, 0, 0, 0, 0, 0, NULL, NULL),
    (5, 'Halal - Países Islâmicos', 'HAL', 'P', 5, 1, 1, 0, 0, 0, 0, 0, NULL, NULL),
    (6, 'Chile', 'CHL', 'P', 6, 1, 0, 1, 1, 1, 1, 0, 2, 20000),
    (7, 'Abate Sanitário (Graxaria)', 'SAN', 'S', 9, 1, 0, 0, 0, 0, 0, 0, NULL, NULL),
    (8, 'Rússia (Suspenso)', 'RUS', 'P', 8, 0, 0, 0, 0, 0, 0, 0, NULL, NULL);

-- Slaughter days: day 0 is the reference day, day 35 five weeks before.
CREATE TEMP TABLE dia_abate AS
SELECT d, (demo.hoje() - d)::date AS dia, row_number() OVER (ORDER BY d DESC)::integer AS nr
  FROM generate_series(0, 35) d
 WHERE extract(isodow FROM demo.hoje() - d) <> 7;

-- Four cattle purchases per slaughter day, each slaughtered as one lot.
-- Id of purchase, reception and lot: 10 * day number + sequence.
CREATE TEMP TABLE compra_gado AS
SELECT 10 * a.nr + s AS id, a.d, a.dia, s AS sequencia,
       1 + (a.nr * 4 + s) % 12 AS pecuarista,
       demo.rnd_int(demo.semente(), 10 * a.nr + s, 1, 38, 96) AS cabecas,
       CASE WHEN s = 1 THEN 2 WHEN s = 2 THEN 3 WHEN (a.nr + s) % 5 = 0 THEN 5 ELSE 1 END AS destino,
       1 + (a.nr + s) % 4 AS especie
  FROM dia_abate a, generate_series(1, 4) s;

INSERT INTO tavix_pec.ordem_compra_gado
       (id_ordem_compra_gado, codigo_empresa, data_abate, id_linha_producao, id_entidade_proprietario, id_entidade_acessor,
        id_propriedade_rural, observacao_recebimento)
SELECT c.id, 1, c.dia, NULL, 29 + c.pecuarista, CASE WHEN c.sequencia = 3 THEN 41 END, c.pecuarista,
       CASE WHEN c.sequencia = 4 THEN 'Lote chegou com 2 animais a menos; desconto na nota do produtor' END
  FROM compra_gado c;

-- Steers and heifers mostly; a second species in every other purchase.
INSERT INTO tavix_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, id_especie_gado, quantidade, valor_arroba)
SELECT 10 * c.id + k, c.id,
       CASE k WHEN 1 THEN c.especie ELSE 1 + c.especie % 4 END,
       CASE WHEN c.id % 2 = 0 THEN CASE k WHEN 1 THEN c.cabecas - c.cabecas / 3 ELSE c.cabecas / 3 END ELSE c.cabecas END,
       round((285 + 20 * demo.rnd(demo.semente(), c.id, 2))::numeric, 2)
  FROM compra_gado c, generate_series(1, 2) k
 WHERE k = 1 OR c.id % 2 = 0;

INSERT INTO tavix_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, data_recebimento)
SELECT c.id, c.id, c.dia - 1 + time '16:00' + (c.sequencia * interval '47 minutes') FROM compra_gado c;

-- Each species of a purchase rests in its own pen.
INSERT INTO tavix_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, curral, quantidade)
SELECT i.id_item_ordem_compra_gado, i.id_ordem_compra_gado, i.id_especie_gado,
       'C-' || lpad((1 + (i.id_item_ordem_compra_gado % 40))::text, 2, '0'), i.quantidade
  FROM tavix_pec.item_ordem_compra_gado i;

INSERT INTO tavix_pec.lote_abate
       (id_lote_abate, numero_lote, data, data_inicio, data_fim, sequencia, id_ordem_compra_gado, id_destino_abate,
        situacao_lote, rastreado, observacoes, data_fechamento, usuario_fechamento)
SELECT c.id, c.sequencia, c.dia,
       c.dia + time '05:30' + (c.sequencia - 1) * interval '55 minutes',
       CASE WHEN c.d > 0 THEN c.dia + time '05:30' + c.sequencia * interval '55 minutes' END,
       c.sequencia, c.id, c.destino,
       CASE WHEN c.d > 0 THEN 'F' ELSE 'A' END,
       CASE WHEN c.destino IN (2, 3) THEN 1 ELSE 0 END,
       CASE WHEN c.destino = 2 THEN 'Animais rastreados SISBOV - lista Trace' END,
       CASE WHEN c.d > 0 THEN c.dia + time '18:00' END,
       CASE WHEN c.d > 0 THEN 'SUPERVISOR' END
  FROM compra_gado c;

INSERT INTO tavix_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, quantidade)
SELECT i.id_item_recebimento_gado, i.id_recebimento_gado, i.id_item_recebimento_gado, i.quantidade
  FROM tavix_pec.item_recebimento_gado i;

-- Carcass weighings (two half carcasses) of the closed lots.
INSERT INTO tavix_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, id_especie_gado, sequencia, peso1, peso2, codigo_almoxarifado, data_pesagem)
SELECT 1000 * c.id + h, c.id, CASE WHEN h <= c.cabecas - c.cabecas / 3 OR c.id % 2 = 1 THEN c.especie ELSE 1 + c.especie % 4 END,
       h,
       round((118 + 30 * demo.rnd(demo.semente(), 1000 * c.id + h, 3))::numeric, 1),
       round((117 + 30 * demo.rnd(demo.semente(), 1000 * c.id + h, 4))::numeric, 1),
       102, c.dia + time '05:40' + (c.sequencia - 1) * interval '55 minutes' + h * interval '33 seconds'
  FROM compra_gado c, generate_series(1, c.cabecas) h
 WHERE c.d > 0;
