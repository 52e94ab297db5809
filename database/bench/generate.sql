-- Large-plant generator for benchmarks. Loaded only by tools/mkbenchdb.sh into
-- a database that already holds the demo plant (its companies, lines,
-- families, products and lots); never part of the demo or of the test template.
--
--   CALL bench.gerar_planta(p_ordens => 100000, p_pesagens => 1000000, p_semente => 42);
--
-- adds p_ordens production orders on the demo's active lines, spread over
-- days around the demo's reference day (two thirds in the past), with their
-- items, raw materials, inputs, endings, history and produced boxes, and
-- p_pesagens deboning weighings shared among the deboning orders that ran.
-- Everything follows from the seed: the same arguments give the same rows.
CREATE SCHEMA IF NOT EXISTS bench;

CREATE OR REPLACE PROCEDURE bench.gerar_planta(p_ordens integer, p_pesagens bigint, p_semente integer DEFAULT 42,
                                               p_caixas_por_item integer DEFAULT 2)
    LANGUAGE plpgsql
AS $$
DECLARE
    v_base_op   bigint;
    v_dias      integer;
    v_passado   integer;
    v_base_item bigint;
    v_base_mp   bigint;
    v_base_ins  bigint;
    v_base_le   bigint;
    v_base_pes  bigint;
    v_base_hist bigint;
    v_rodadas   bigint;
BEGIN
    IF p_ordens IS NULL OR p_ordens < 1 THEN
        RAISE EXCEPTION 'Número de ordens inválido: %', p_ordens USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF p_pesagens IS NULL OR p_pesagens < 0 THEN
        RAISE EXCEPTION 'Número de pesagens inválido: %', p_pesagens USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM demo.carga) THEN
        RAISE EXCEPTION 'A planta de demonstração não está carregada' USING ERRCODE = 'no_data_found';
    END IF;
    -- The rows are built consistent by construction; checking millions of
    -- foreign keys one by one would take longer than writing them.
    PERFORM set_config('session_replication_role', 'replica', true);
    -- Row estimates of generated sets are far off; compiling them costs more than running them.
    PERFORM set_config('jit', 'off', true);

    -- About 150 orders a day, at least two months; two thirds lie in the past.
    v_dias := greatest(60, ceil(p_ordens / 150.0)::integer);
    v_passado := (v_dias * 2) / 3;

    SELECT coalesce(max(id_tabela_pcp), 0) INTO v_base_op FROM tavix_pcp.tabela_pcp;

    -- What the demo plans on each line: its families, their products and raw materials.
    CREATE TEMP TABLE b_linha ON COMMIT DROP AS
    SELECT l.id_linha_producao AS linha, l.codigo_empresa AS empresa, l.tipo_processo AS tipo,
           row_number() OVER (ORDER BY l.id_linha_producao)::integer - 1 AS nr,
           array_agg(DISTINCT t.id_familia ORDER BY t.id_familia) AS familias
      FROM tavix_pcp.linha_producao l
      JOIN tavix_pcp.tabela_pcp t ON t.id_linha_producao = l.id_linha_producao AND t.id_familia IS NOT NULL
     WHERE l.ativa = 1
     GROUP BY l.id_linha_producao, l.codigo_empresa, l.tipo_processo;

    CREATE TEMP TABLE b_familia ON COMMIT DROP AS
    SELECT t.id_familia AS familia, array_agg(DISTINCT i.sequencial_produto ORDER BY i.sequencial_produto) AS produtos,
           (SELECT min(o.sequencial_produto) FROM tavix_pcp.ordem_producao o JOIN tavix_pcp.tabela_pcp t2
                 ON t2.id_tabela_pcp = o.id_tabela_pcp WHERE t2.id_familia = t.id_familia AND o.sobra = 0) AS materia_prima
      FROM tavix_pcp.tabela_pcp t JOIN tavix_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
     WHERE i.sequencial_pedido IS NULL
     GROUP BY t.id_familia;

    -- The orders.
    CREATE TEMP TABLE b_op ON COMMIT DROP AS
    SELECT v_base_op + g AS id, l.linha, l.empresa, l.tipo,
           l.familias[1 + floor(demo.rnd(p_semente, g, 1) * cardinality(l.familias))::integer] AS familia,
           (floor(demo.rnd(p_semente, g, 2) * v_dias)::integer - v_passado) AS d,
           demo.rnd(p_semente, g, 3) AS r
      FROM generate_series(1, p_ordens) g
      JOIN b_linha l ON l.nr = (g % (SELECT count(*) FROM b_linha))::integer;

    INSERT INTO tavix_pcp.tabela_pcp (
        id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, prioridade, data_abertura, data_programacao,
        id_linha_producao, id_familia, quantidade, lote_abate_etiqueta, finaliza_ordem_automatico, turno1, turno2, turno3,
        turno4, ativa_entrada, ativa_saida, producao_conjunta, liberado, data_liberado, usuario_liberado, data_encerramento,
        data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo, data_criacao)
    SELECT o.id, o.empresa,
           CASE WHEN o.r < 0.02 THEN 'X' WHEN o.d <= -2 THEN 'C' ELSE 'A' END,
           CASE o.tipo WHEN 'D' THEN 'P' ELSE o.tipo END, 'P',
           upper(f.descricao) || ' ' || to_char(demo.hoje() + o.d, 'DD/MM/YYYY') || ' #' || o.id,
           1000 + o.id, demo.hoje() + o.d - 3 + time '08:00', demo.hoje() + o.d, o.linha, o.familia,
           CASE WHEN o.tipo IN ('D', 'M', 'T') THEN 100 + round(150 * o.r::numeric) ELSE 500 + round(3000 * o.r::numeric) END,
           0, 0, CASE WHEN o.tipo = 'I' THEN 1 ELSE 0 END, CASE WHEN o.tipo = 'I' AND o.r > 0.5 THEN 1 ELSE 0 END, 0, 0,
           CASE WHEN o.d = 0 THEN 1 ELSE 0 END, CASE WHEN o.d = 0 THEN 1 ELSE 0 END, 0,
           CASE WHEN o.r < 0.02 THEN 0 WHEN o.d <= 2 THEN 1 ELSE 0 END,
           CASE WHEN o.r >= 0.02 AND o.d <= 2 THEN demo.hoje() + o.d - 1 + time '16:30' END,
           CASE WHEN o.r >= 0.02 AND o.d <= 2 THEN 'PLANEJADOR' END,
           CASE WHEN o.r >= 0.02 AND o.d <= -2 THEN demo.hoje() + o.d + time '17:00' END,
           CASE WHEN o.r >= 0.02 AND o.d <= -5 THEN demo.hoje() + o.d + 2 + time '09:00' END,
           CASE WHEN o.r >= 0.02 AND o.d <= -5 THEN 'SUPERVISOR' END,
           CASE WHEN o.r >= 0.02 AND o.d <= -5 THEN demo.hoje() + o.d + 1 END,
           CASE WHEN o.r >= 0.02 AND o.d <= -5 THEN 'SUPERVISOR' END,
           demo.hoje() + o.d - 3 + time '08:00'
      FROM b_op o JOIN tavix_pcp.familia f ON f.id_familia = o.familia;

    -- Items: four to eight products of the order's family.
    SELECT coalesce(max(id_item_tabela_pcp), 0) INTO v_base_item FROM tavix_pcp.item_tabela_pcp;
    CREATE TEMP TABLE b_item ON COMMIT DROP AS
    SELECT v_base_item + row_number() OVER (ORDER BY o.id, k) AS id, o.id AS id_op, o.empresa, o.d, o.tipo, o.r, k,
           f.produtos[1 + ((floor(demo.rnd(p_semente, o.id, 4) * cardinality(f.produtos))::integer + k) % cardinality(f.produtos))] AS produto
      FROM b_op o
      JOIN b_familia f ON f.familia = o.familia
      CROSS JOIN LATERAL generate_series(1, least(cardinality(f.produtos), 4 + floor(o.r * 5)::integer)) k;

    INSERT INTO tavix_pcp.item_tabela_pcp (
        id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, situacao,
        quantidade_produzir, tipo_unidade_medida, prioridade_producao, data_producao, data_etiqueta, dias_validade,
        formato_data_etiqueta, sif, id_idioma, id_layout_exp, id_layout_etq_interna)
    SELECT i.id, i.id_op, i.empresa, i.produto,
           100 * i.empresa + CASE i.tipo WHEN 'D' THEN 1 WHEN 'M' THEN 5 WHEN 'T' THEN 6 WHEN 'E' THEN 7 WHEN 'I' THEN 8 ELSE 9 END,
           CASE WHEN i.d <= -2 THEN 'C' ELSE 'A' END,
           CASE WHEN i.k = 1 AND i.tipo = 'D' THEN 999999999 ELSE 100 * (1 + floor(demo.rnd(p_semente, i.id, 5) * 30)) END,
           'P', i.k, demo.hoje() + i.d, demo.hoje() + i.d, p.dias_validade, 'DD/MM/YYYY', e.sif, p.id_idioma,
           p.id_layout_test_padrao, p.id_layout_etq_interna
      FROM b_item i
      JOIN tavix_ven.produto p ON p.sequencial_produto = i.produto
      JOIN tavix_fis.empresa e ON e.codigo_empresa = i.empresa;

    -- One raw material per order.
    SELECT coalesce(max(id_ordem_producao), 0) INTO v_base_mp FROM tavix_pcp.ordem_producao;
    INSERT INTO tavix_pcp.ordem_producao (
        id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia, quantidade,
        codigo_unidade_medida, data, data_abate, situacao, usuario, id_parametro_lote, sobra)
    SELECT v_base_mp + row_number() OVER (ORDER BY o.id), o.id, o.empresa, f.materia_prima,
           CASE o.empresa WHEN 1 THEN 1 ELSE 4 END, t.quantidade,
           CASE WHEN o.tipo IN ('D', 'T') THEN 'PC' WHEN o.tipo = 'M' THEN 'CB' ELSE 'KG' END,
           demo.hoje() + o.d, demo.hoje() + o.d - 1, 'P', 'PLANEJADOR', 100 * o.empresa + 1, 0
      FROM b_op o JOIN b_familia f ON f.familia = o.familia JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id;

    -- Deboning weighings, dealt round-robin over the raw materials of the deboning orders that ran.
    SELECT coalesce(max(id_pesagem_desossa), 0) INTO v_base_pes FROM tavix_pec.pesagem_desossa;
    CREATE TEMP TABLE b_mp_desossa ON COMMIT DROP AS
    SELECT row_number() OVER (ORDER BY m.id_ordem_producao) - 1 AS nr, m.id_ordem_producao AS id, m.sequencial_produto,
           m.codigo_empresa, m.data, o.d
      FROM tavix_pcp.ordem_producao m JOIN b_op o ON o.id = m.id_tabela_pcp
     WHERE o.tipo = 'D' AND o.d <= 0 AND o.r >= 0.02;
    SELECT count(*) INTO v_rodadas FROM b_mp_desossa;
    IF v_rodadas > 0 AND p_pesagens > 0 THEN
        INSERT INTO tavix_pec.pesagem_desossa (
            id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_parametro_lote, numero, peso, data_movimento,
            forma_entrada, usuario, banda, tara_gancheira, tara_carretilha, id_tabela_pcp_encerramento)
        SELECT v_base_pes + 1 + g, m.id, m.sequencial_produto, 100 * m.codigo_empresa + 1, g / v_rodadas + 1,
               round((80 + 30 * demo.rnd(p_semente, g, 6))::numeric, 1),
               m.data + time '05:15' + (g / v_rodadas) * interval '20 seconds', 'A', 'SUPERVISOR',
               CASE g % 2 WHEN 0 THEN 'D' ELSE 'E' END, 1.8, 3.2, NULL
          FROM generate_series(0, p_pesagens - 1) g
          JOIN b_mp_desossa m ON m.nr = g % v_rodadas;
    END IF;

    -- Endings of the ended orders, and the weighings and inputs they consumed.
    INSERT INTO tavix_pcp.tabela_pcp_encerramento (
        id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento, usuario_encerramento,
        data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo)
    SELECT t.id_tabela_pcp * 10 + 1, t.id_tabela_pcp, 'F', t.data_encerramento, 'SUPERVISOR', t.data_fechamento,
           t.usuario_fechamento, t.data_finalizacao_consumo, t.usuario_finalizacao_consumo
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp > v_base_op AND t.data_encerramento IS NOT NULL;

    UPDATE tavix_pec.pesagem_desossa p SET id_tabela_pcp_encerramento = m.id_tabela_pcp * 10 + 1
      FROM tavix_pcp.ordem_producao m JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = m.id_tabela_pcp
     WHERE p.id_pesagem_desossa > v_base_pes AND m.id_ordem_producao = p.id_ordem_producao AND t.data_encerramento IS NOT NULL;

    -- Inputs: box and label per item on the lines that control inputs.
    SELECT coalesce(max(id_item_tabela_pcp_insumo), 0) INTO v_base_ins FROM tavix_pcp.item_tabela_pcp_insumo;
    INSERT INTO tavix_pcp.item_tabela_pcp_insumo (
        id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, codigo_unidade_medida, sequencial_produto,
        consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil,
        origem, especie, descartar, requisicao, permite_alteracao, insumo_rastreado, id_tabela_pcp_encerramento, usuario, data_criacao)
    SELECT v_base_ins + row_number() OVER (ORDER BY i.id, x.material), i.id_op, x.material, 'UN', i.produto,
           x.fator * 1000, CASE WHEN i.d <= 0 THEN x.fator * 950 END, CASE WHEN i.d <= -2 AND i.r >= 0.02 THEN x.fator * 960 END,
           l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.codigo_conta_contabil_consumo, 'A', x.especie, 0, 0, 0, 0,
           CASE WHEN i.d <= -2 AND i.r >= 0.02 THEN i.id_op * 10 + 1 END, 'PLANEJADOR', demo.hoje() + i.d - 1 + time '17:00'
      FROM b_item i
      JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_op
      JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
      CROSS JOIN (VALUES (20001, 'E', 0.04), (20007, 'R', 0.045)) x(material, especie, fator)
     WHERE l.controlar_insumo = 1;

    -- Produced boxes of the items of orders that ran.
    SELECT coalesce(max(id_lote_entrada), 0) INTO v_base_le FROM tavix_pcp.lote_entrada;
    INSERT INTO tavix_pcp.lote_entrada (
        id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, id_parametro_lote, peso,
        quantidade, producao, cancelado, especie_movimento, data_producao, codigo_almoxarifado)
    SELECT v_base_le + row_number() OVER (ORDER BY i.id, b), i.empresa, i.id_op, i.id, i.produto, 100 * i.empresa + 1,
           round((18 + 8 * demo.rnd(p_semente, i.id * 16 + b, 7))::numeric, 3), 1, 1, 0, 'PRD',
           demo.hoje() + i.d + time '06:30' + b * interval '3 minutes', p.codigo_almoxarifado
      FROM b_item i
      JOIN tavix_ven.produto p ON p.sequencial_produto = i.produto
      CROSS JOIN generate_series(1, p_caixas_por_item) b
     WHERE i.d <= 0 AND i.r >= 0.02;

    -- Activity history: the ended orders ran and stopped; today's run.
    SELECT coalesce(max(id_historico_horas_tabela_pcp), 0) INTO v_base_hist FROM tavix_pcp.historico_horas_tabela_pcp;
    INSERT INTO tavix_pcp.historico_horas_tabela_pcp (
        id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario, usuario_fim, data)
    SELECT v_base_hist + row_number() OVER (ORDER BY o.id), o.id, 'A', demo.hoje() + o.d + time '05:10',
           CASE WHEN o.d < 0 THEN demo.hoje() + o.d + time '16:50' END, 'SUPERVISOR',
           CASE WHEN o.d < 0 THEN 'SUPERVISOR' END, demo.hoje() + o.d
      FROM b_op o WHERE o.d <= 0 AND o.r >= 0.02;

    -- Release log of the released orders.
    INSERT INTO tavix_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
    SELECT (SELECT coalesce(max(id_tabela_pcp_liberacao), 0) FROM tavix_pcp.tabela_pcp_liberacao) + row_number() OVER (ORDER BY t.id_tabela_pcp),
           t.id_tabela_pcp, t.data_liberado, 'PLANEJADOR', 'PCP-BENCH', 1
      FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp > v_base_op AND t.liberado = 1;

    -- Sequences continue after the generated keys.
    PERFORM setval('tavix_pcp.sq_tabela_pcp', (SELECT max(id_tabela_pcp) FROM tavix_pcp.tabela_pcp)::bigint);
    PERFORM setval('tavix_pcp.sq_item_tabela_pcp', (SELECT max(id_item_tabela_pcp) FROM tavix_pcp.item_tabela_pcp)::bigint);
    PERFORM setval('tavix_pcp.sq_ordem_producao', (SELECT max(id_ordem_producao) FROM tavix_pcp.ordem_producao)::bigint);
    PERFORM setval('tavix_pcp.sq_item_tabela_pcp_insumo', (SELECT max(id_item_tabela_pcp_insumo) FROM tavix_pcp.item_tabela_pcp_insumo)::bigint);
    PERFORM setval('tavix_pcp.sq_tabela_pcp_encerramento', (SELECT max(id_tabela_pcp_encerramento) FROM tavix_pcp.tabela_pcp_encerramento)::bigint);
    PERFORM setval('tavix_pcp.sq_tabela_pcp_liberacao', (SELECT max(id_tabela_pcp_liberacao) FROM tavix_pcp.tabela_pcp_liberacao)::bigint);
    PERFORM setval('tavix_pcp.sq_lote_entrada', (SELECT max(id_lote_entrada) FROM tavix_pcp.lote_entrada)::bigint);
    PERFORM setval('tavix_pcp.sq_historico_horas_tabela_pcp', (SELECT max(id_historico_horas_tabela_pcp) FROM tavix_pcp.historico_horas_tabela_pcp)::bigint);
    -- The rows skipped the per-row checks; check every foreign key once, set-based.
    PERFORM demo.verifica_chaves_estrangeiras();

    PERFORM setval('tavix_pec.sq_pesagem_desossa', greatest(1, (SELECT coalesce(max(id_pesagem_desossa), 1) FROM tavix_pec.pesagem_desossa))::bigint);
END
$$;
COMMENT ON PROCEDURE bench.gerar_planta(integer, bigint, integer, integer) IS
    'Gera uma planta grande, determinística pela semente, sobre a planta de demonstração (só para benchmarks)';
