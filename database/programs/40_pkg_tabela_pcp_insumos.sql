-- Inputs of production orders (tavix_pcp.item_tabela_pcp_insumo) computed from
-- the technical sheets of the products they make, and the accounting account
-- an input is consumed under. Other routines of the package live in files of
-- their own, so the schema may already exist. Nothing here commits: the
-- caller's transaction keeps or drops the whole recomputation.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;
COMMENT ON SCHEMA pkg_tabela_pcp IS 'Pacote TAVIX_PCP.PKG_TABELA_PCP: operações sobre ordens de produção';

-- The account an input of a material is consumed under by a cost object of a
-- company: the account the material was last consumed under by that cost
-- object, while the cost object still allows it; otherwise the first account
-- the cost object allows. Only active accounts of the company's chart at the
-- last level (no active sub-account) count. Null when there is none, or when
-- an argument is null.
CREATE FUNCTION pkg_tabela_pcp.conta_contabil_insumo(p_codigo_material numeric, p_codigo_objeto_custo numeric,
                                                     p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    WITH permitidas AS (
        SELECT c.codigo_conta_contabil
          FROM tavix_fis.conta_contabil_objeto_custo co
          JOIN tavix_fis.conta_contabil c ON c.codigo_conta_contabil = co.codigo_conta_contabil
         WHERE co.codigo_objeto_custo = p_codigo_objeto_custo
           AND c.codigo_empresa = p_codigo_empresa
           AND coalesce(c.ativa, 1) = 1
           AND NOT EXISTS (SELECT 1 FROM tavix_fis.conta_contabil f
                            WHERE f.codigo_conta_pai = c.codigo_conta_contabil AND coalesce(f.ativa, 1) = 1)
    ), usada AS (
        SELECT x.codigo_conta_contabil
          FROM tavix_pcp.item_tabela_pcp_insumo x
          JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = x.id_tabela_pcp
         WHERE x.codigo_material = p_codigo_material
           AND x.codigo_objeto_custo = p_codigo_objeto_custo
           AND t.codigo_empresa = p_codigo_empresa
           AND x.codigo_conta_contabil IN (SELECT p.codigo_conta_contabil FROM permitidas p)
         ORDER BY x.data_criacao DESC NULLS LAST, x.id_item_tabela_pcp_insumo DESC
         LIMIT 1
    )
    SELECT coalesce((SELECT u.codigo_conta_contabil FROM usada u),
                    (SELECT min(p.codigo_conta_contabil) FROM permitidas p))
     WHERE p_codigo_material IS NOT NULL AND p_codigo_objeto_custo IS NOT NULL AND p_codigo_empresa IS NOT NULL
$$;
COMMENT ON FUNCTION pkg_tabela_pcp.conta_contabil_insumo(numeric, numeric, numeric)
    IS 'Conta contábil de consumo de um material por um objeto de custo da empresa';

-- What an order's items ask of each input according to their technical
-- sheets (the sales order item's sheet winning over the product's), per
-- product (none for joint production) and material: planned = the quantity
-- to produce in kilograms (boxes at the product's net weight; items without a
-- limit count nothing), made = the weight of the
-- boxes produced (not cancelled) whose production day lies in [p_desde,
-- p_ate); without a window an item that has no boxes counts the quantity it
-- says it produced. Each times the sheet line's quantity per sheet unit.
-- Component sheets are expanded, ten levels at most, which also stops a sheet
-- that contains itself. Every sheet line but components is an input.
CREATE FUNCTION pkg_tabela_pcp.insumos_calculados(p_id_tabela_pcp numeric, p_desde timestamp, p_ate timestamp)
    RETURNS TABLE (sequencial_produto numeric, codigo_material numeric, codigo_unidade_medida varchar,
                   especie varchar, previsto numeric, teorico numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    WITH RECURSIVE itens AS (
        SELECT CASE WHEN coalesce(t.producao_conjunta, 0) = 1 THEN NULL ELSE i.sequencial_produto END AS sequencial_produto,
               coalesce(ovi.id_ficha_tecnica, p.id_ficha_tecnica) AS id_ficha_tecnica,
               CASE WHEN coalesce(i.quantidade_produzir, 0) >= 999999999 THEN 0
                    WHEN i.tipo_unidade_medida = 'U'
                    THEN coalesce(i.quantidade_produzir, 0) * coalesce(nullif(p.peso_liquido, 0), 1)
                    ELSE coalesce(i.quantidade_produzir, 0) END AS planejado,
               CASE WHEN le.peso IS NOT NULL OR p_desde IS NOT NULL OR p_ate IS NOT NULL THEN coalesce(le.peso, 0)
                    ELSE coalesce(i.quantidade_produzida, 0) END AS produzido
          FROM tavix_pcp.tabela_pcp t
          JOIN tavix_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN tavix_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          LEFT JOIN LATERAL (SELECT max(v.id_ficha_tecnica) AS id_ficha_tecnica
                               FROM tavix_ven.ordem_venda_item v
                              WHERE v.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                                AND v.sequencial_produto = i.sequencial_produto) ovi ON true
          LEFT JOIN LATERAL (SELECT sum(l.peso) AS peso
                               FROM tavix_pcp.lote_entrada l
                              WHERE l.id_item_tabela_pcp = i.id_item_tabela_pcp
                                AND l.producao = 1 AND coalesce(l.cancelado, 0) = 0
                                AND (p_desde IS NULL OR l.data_producao >= p_desde)
                                AND (p_ate IS NULL OR l.data_producao < p_ate)) le ON true
         WHERE t.id_tabela_pcp = p_id_tabela_pcp
    ), explosao (sequencial_produto, id_ficha_tecnica, planejado, produzido, nivel) AS (
        SELECT b.sequencial_produto, b.id_ficha_tecnica, b.planejado, b.produzido, 1
          FROM itens b WHERE b.id_ficha_tecnica IS NOT NULL
        UNION ALL
        SELECT e.sequencial_produto, fi.id_ficha_tecnica_componente,
               e.planejado * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1),
               e.produzido * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1), e.nivel + 1
          FROM explosao e
          JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
          JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
         WHERE fi.tipo = 'C' AND fi.id_ficha_tecnica_componente IS NOT NULL AND e.nivel < 10
    )
    SELECT e.sequencial_produto, fi.codigo_material,
           max(coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida))::varchar,
           max(coalesce(fi.especie, 'I'))::varchar,
           round(sum(e.planejado * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1)), 5),
           round(sum(e.produzido * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1)), 5)
      FROM explosao e
      JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
      JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
      JOIN tavix_mat.material m ON m.codigo_material = fi.codigo_material
     WHERE coalesce(fi.tipo, 'M') <> 'C'
     GROUP BY e.sequencial_produto, fi.codigo_material
$$;

-- Locks an order for an input recomputation and refuses one that cannot take
-- it: unknown, cancelled, closed, or with its consumption finalised.
CREATE FUNCTION pkg_tabela_pcp.ordem_para_insumos(p_id_tabela_pcp numeric) RETURNS tavix_pcp.tabela_pcp
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem tavix_pcp.tabela_pcp;
BEGIN
    v_ordem := pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp);
    IF v_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'Ordem de Produção % cancelada: os insumos não podem ser atualizados.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF v_ordem.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'Ordem de Produção % fechada: os insumos não podem ser atualizados.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF v_ordem.data_finalizacao_consumo IS NOT NULL THEN
        RAISE EXCEPTION 'Ordem de Produção % com consumo finalizado: os insumos não podem ser atualizados.',
            p_id_tabela_pcp USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    RETURN v_ordem;
END
$$;

-- Writes what the sheets ask into the generated rows (origem 'A') of an order
-- that belong to p_id_encerramento (null: the open rows). A generated row of
-- the same product and material takes the new consumptions and keeps what the
-- planner chose of it (discard, requisition, kind, warehouse); a missing one
-- is created with the line's warehouse and cost object and the account of
-- consumption (the line's, else the cost object's for the material). A row
-- the sheets no longer ask for is deleted, unless it already carries a real
-- consumption or traced entries: then its planned and theoretical
-- consumptions drop to 0. With p_encerrando = 1 a row without real
-- consumption takes the theoretical one. Typed rows (origem 'M') are never
-- touched.
CREATE PROCEDURE pkg_tabela_pcp.grava_insumos_calculados(p_ordem tavix_pcp.tabela_pcp, p_id_encerramento numeric,
                                                         p_desde timestamp, p_ate timestamp, p_encerrando numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_linha   tavix_pcp.linha_producao;
    v_agora   timestamp(0) := date_trunc('second', localtimestamp);
    v_vistos  numeric[] := '{}';
    v_alvo    numeric;
    v_previsto numeric;
    c         record;
BEGIN
    SELECT * INTO v_linha FROM tavix_pcp.linha_producao l WHERE l.id_linha_producao = p_ordem.id_linha_producao;

    FOR c IN SELECT * FROM pkg_tabela_pcp.insumos_calculados(p_ordem.id_tabela_pcp, p_desde, p_ate)
              ORDER BY sequencial_produto NULLS FIRST, codigo_material LOOP
        -- an ending consumes what it made; the open rows carry the whole plan
        v_previsto := CASE WHEN p_id_encerramento IS NULL THEN c.previsto ELSE c.teorico END;
        SELECT x.id_item_tabela_pcp_insumo INTO v_alvo
          FROM tavix_pcp.item_tabela_pcp_insumo x
         WHERE x.id_tabela_pcp = p_ordem.id_tabela_pcp
           AND x.origem = 'A'
           AND x.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
           AND x.sequencial_produto IS NOT DISTINCT FROM c.sequencial_produto
           AND x.codigo_material = c.codigo_material
         ORDER BY x.id_item_tabela_pcp_insumo
         LIMIT 1;
        IF v_alvo IS NOT NULL THEN
            UPDATE tavix_pcp.item_tabela_pcp_insumo x
               SET consumo_previsto = v_previsto,
                   consumo_teorico = c.teorico,
                   consumo_real = CASE WHEN p_encerrando = 1 AND coalesce(x.consumo_real, 0) = 0 THEN c.teorico
                                       ELSE x.consumo_real END,
                   codigo_unidade_medida = c.codigo_unidade_medida
             WHERE x.id_item_tabela_pcp_insumo = v_alvo;
        ELSE
            v_alvo := nextval('tavix_pcp.sq_item_tabela_pcp_insumo');
            INSERT INTO tavix_pcp.item_tabela_pcp_insumo
                   (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, codigo_unidade_medida,
                    sequencial_produto, consumo_previsto, consumo_teorico, consumo_real,
                    codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil,
                    origem, especie, descartar, requisicao, permite_alteracao, insumo_rastreado,
                    id_tabela_pcp_encerramento, usuario, data_criacao)
            VALUES (v_alvo, p_ordem.id_tabela_pcp, c.codigo_material, c.codigo_unidade_medida,
                    c.sequencial_produto, v_previsto, c.teorico,
                    CASE WHEN p_encerrando = 1 THEN c.teorico ELSE 0 END,
                    v_linha.codigo_almoxarifado_insumo, v_linha.codigo_objeto_custo,
                    coalesce(nullif(v_linha.codigo_conta_contabil_consumo, 0),
                             pkg_tabela_pcp.conta_contabil_insumo(c.codigo_material, v_linha.codigo_objeto_custo,
                                                                  p_ordem.codigo_empresa)),
                    'A', c.especie, 0, coalesce(v_linha.gera_requisicao_automatica, 0), 1, 0,
                    p_id_encerramento, session_user, v_agora);
        END IF;
        v_vistos := v_vistos || v_alvo;
    END LOOP;

    DELETE FROM tavix_pcp.item_tabela_pcp_insumo x
     WHERE x.id_tabela_pcp = p_ordem.id_tabela_pcp
       AND x.origem = 'A'
       AND x.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
       AND x.id_item_tabela_pcp_insumo <> ALL (v_vistos)
       AND coalesce(x.consumo_real, 0) = 0
       AND NOT EXISTS (SELECT 1 FROM tavix_pcp.entrada_insumos_rastreados r
                        WHERE r.id_item_tabela_pcp_insumos = x.id_item_tabela_pcp_insumo);
    UPDATE tavix_pcp.item_tabela_pcp_insumo x
       SET consumo_previsto = 0, consumo_teorico = 0
     WHERE x.id_tabela_pcp = p_ordem.id_tabela_pcp
       AND x.origem = 'A'
       AND x.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
       AND x.id_item_tabela_pcp_insumo <> ALL (v_vistos);
END
$$;

-- The inputs of an order computed from its items' technical sheets into its
-- open generated rows (see grava_insumos_calculados). p_encerrando 1 when the
-- order is being ended (rows without real consumption take the theoretical
-- one), 0 otherwise; without it the order's stored state tells (ended or not).
-- Refuses an unknown, cancelled or closed order and one whose consumption is
-- finalised. The caller commits.
CREATE PROCEDURE pkg_tabela_pcp.calc_ficha_tecnica_consumido(p_id_tabela_pcp numeric,
                                                             p_encerrando numeric DEFAULT NULL)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem tavix_pcp.tabela_pcp;
BEGIN
    IF p_encerrando IS NOT NULL AND p_encerrando NOT IN (0, 1) THEN
        RAISE EXCEPTION 'Indicador de encerramento inválido: % (0 ou 1).', p_encerrando
            USING ERRCODE = 'invalid_parameter_value';
    END IF;
    v_ordem := pkg_tabela_pcp.ordem_para_insumos(p_id_tabela_pcp);
    CALL pkg_tabela_pcp.grava_insumos_calculados(
        v_ordem, NULL, NULL, NULL,
        coalesce(p_encerrando, CASE WHEN v_ordem.data_encerramento IS NOT NULL THEN 1 ELSE 0 END));
END
$$;

-- The inputs one ending of an order consumed: what the boxes produced from
-- the day after the order's previous ending up to the ending's own day ask of
-- the sheets, written into the ending's generated rows (see
-- grava_insumos_calculados; an ending's planned consumption is what it made).
-- Refuses, besides what calc_ficha_tecnica_consumido refuses, an ending that
-- is unknown or of another order, closed, or whose consumption is finalised.
-- The caller commits.
CREATE PROCEDURE pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(p_id_tabela_pcp numeric, p_encerrando numeric,
                                                               p_id_encerramento numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem tavix_pcp.tabela_pcp;
    v_enc   tavix_pcp.tabela_pcp_encerramento;
    v_desde timestamp;
BEGIN
    IF coalesce(p_encerrando, -1) NOT IN (0, 1) THEN
        RAISE EXCEPTION 'Indicador de encerramento inválido: % (0 ou 1).', p_encerrando
            USING ERRCODE = 'invalid_parameter_value';
    END IF;
    v_ordem := pkg_tabela_pcp.ordem_para_insumos(p_id_tabela_pcp);
    IF p_id_encerramento IS NULL THEN
        RAISE EXCEPTION 'Encerramento não informado.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT * INTO v_enc FROM tavix_pcp.tabela_pcp_encerramento e
     WHERE e.id_tabela_pcp_encerramento = p_id_encerramento;
    IF NOT FOUND OR v_enc.id_tabela_pcp <> p_id_tabela_pcp THEN
        RAISE EXCEPTION 'Encerramento % não encontrado na Ordem de Produção %.', p_id_encerramento, p_id_tabela_pcp
            USING ERRCODE = 'no_data_found';
    END IF;
    IF v_enc.data_fechamento IS NOT NULL OR v_enc.data_finalizacao_consumo IS NOT NULL THEN
        RAISE EXCEPTION 'Encerramento % fechado: os insumos não podem ser atualizados.', p_id_encerramento
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    SELECT date_trunc('day', max(e.data_encerramento)) + interval '1 day' INTO v_desde
      FROM tavix_pcp.tabela_pcp_encerramento e
     WHERE e.id_tabela_pcp = p_id_tabela_pcp
       AND e.id_tabela_pcp_encerramento < p_id_encerramento;
    CALL pkg_tabela_pcp.grava_insumos_calculados(
        v_ordem, p_id_encerramento, coalesce(v_desde, '-infinity'::timestamp),
        date_trunc('day', v_enc.data_encerramento) + interval '1 day', p_encerrando);
END
$$;
