-- Closing and reopening production orders: the whole order, or one ending of an
-- order of a line that ends in parts. Other routines of the package live in
-- files of their own, so the schema may already exist.
--
-- What a close posts in this stand-in (see schema/45_estoque_fechamento.sql):
-- one movement per material and warehouse of the kept inputs (not discarded)
-- of the target, summing their real consumption, else their theoretical one,
-- debiting the balance where the warehouse keeps the material; and one movement per product and
-- warehouse of the target's production entries (not cancelled). The reopen
-- credits back what the close debited and deletes its movements, so a
-- close/reopen pair leaves stock as it found it. Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- The order, locked, and the ending the call concerns (null for the whole
-- order), refused when unknown or cancelled, or when the ending belongs to
-- another order.
CREATE FUNCTION pkg_tabela_pcp.alvo_fechamento(p_id_tabela_pcp numeric, p_id_encerramento numeric,
                                               OUT o_ordem tavix_pcp.tabela_pcp,
                                               OUT o_enc tavix_pcp.tabela_pcp_encerramento)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RAISE EXCEPTION 'Ordem de Produção não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT * INTO o_ordem FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
    IF o_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'A Ordem de Produção % está cancelada.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF coalesce(p_id_encerramento, 0) <> 0 THEN
        SELECT * INTO o_enc FROM tavix_pcp.tabela_pcp_encerramento e
         WHERE e.id_tabela_pcp_encerramento = p_id_encerramento FOR NO KEY UPDATE;
        IF NOT FOUND OR o_enc.id_tabela_pcp <> p_id_tabela_pcp THEN
            RAISE EXCEPTION 'Encerramento % não encontrado na Ordem de Produção %.', p_id_encerramento,
                p_id_tabela_pcp USING ERRCODE = 'no_data_found';
        END IF;
    END IF;
END
$$;

-- Production window of an ending: from the day after the order's previous
-- ending to the end of the ending's own day; the whole time for the order.
CREATE FUNCTION pkg_tabela_pcp.janela_encerramento(p_enc tavix_pcp.tabela_pcp_encerramento,
                                                   OUT o_desde timestamp, OUT o_ate timestamp)
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    o_desde := '-infinity';
    o_ate := 'infinity';
    IF p_enc.id_tabela_pcp_encerramento IS NULL THEN
        RETURN;
    END IF;
    SELECT coalesce(date_trunc('day', max(e.data_encerramento)) + interval '1 day', '-infinity') INTO o_desde
      FROM tavix_pcp.tabela_pcp_encerramento e
     WHERE e.id_tabela_pcp = p_enc.id_tabela_pcp
       AND e.id_tabela_pcp_encerramento < p_enc.id_tabela_pcp_encerramento;
    o_ate := date_trunc('day', p_enc.data_encerramento) + interval '1 day';
END
$$;

-- What closing a target consumes: each kept input (not discarded) of the order
-- that belongs to the ending (null: to no ending) with its real consumption,
-- else its theoretical one, in the input's warehouse (else the material's),
-- and whether that warehouse keeps stock of the material.
CREATE FUNCTION pkg_tabela_pcp.consumo_fechamento(p_id_tabela_pcp numeric, p_id_encerramento numeric)
    RETURNS TABLE (codigo_material numeric, codigo_unidade_medida varchar, codigo_almoxarifado numeric,
                   qtde numeric, mantem_estoque boolean)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT i.codigo_material, coalesce(i.codigo_unidade_medida, m.codigo_unidade_medida)::varchar,
           coalesce(nullif(i.codigo_almoxarifado, 0), m.codigo_almoxarifado),
           coalesce(i.consumo_real, i.consumo_teorico, 0),
           s.codigo_material IS NOT NULL
      FROM tavix_pcp.item_tabela_pcp_insumo i
      JOIN tavix_mat.material m ON m.codigo_material = i.codigo_material
      LEFT JOIN tavix_mat.saldo_estoque s
        ON s.codigo_material = i.codigo_material
       AND s.codigo_almoxarifado = coalesce(nullif(i.codigo_almoxarifado, 0), m.codigo_almoxarifado)
     WHERE i.id_tabela_pcp = p_id_tabela_pcp
       AND i.id_tabela_pcp_encerramento IS NOT DISTINCT FROM p_id_encerramento
       AND coalesce(i.descartar, 0) = 0
       AND coalesce(i.consumo_real, i.consumo_teorico, 0) > 0
$$;

-- Closes an order (p_id_tabela_pcp_encerramento 0 or null) or one of its
-- endings. The inputs whose consumption exceeds the balance of a warehouse
-- that keeps them are listed in tavix_pcp.temp_item_consumo_sem_estoque
-- (private to this session and transaction); then nothing is posted nor
-- stamped, and the caller, who reads the list, rolls back. Otherwise the
-- movements are posted and the closing is stamped: on the order, or on the
-- ending (a final ending 'F' closes the order with it).
-- Refuses an order that is not ended or already closed, and an ending already
-- closed or whose order is closed.
CREATE PROCEDURE pkg_tabela_pcp.fechar_ordem_producao(p_id_tabela_pcp numeric,
                                                      p_id_tabela_pcp_encerramento numeric DEFAULT 0)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem  tavix_pcp.tabela_pcp;
    v_enc    tavix_pcp.tabela_pcp_encerramento;
    v_id_enc numeric := nullif(p_id_tabela_pcp_encerramento, 0);
    v_alvo   record;
    v_desde  timestamp;
    v_ate    timestamp;
    -- what the close consumes, per material and warehouse
    v_mat    numeric[];
    v_alm    numeric[];
    v_un     varchar[];
    v_qtde   numeric[];
    v_mantem boolean[];
BEGIN
    SELECT * INTO v_alvo FROM pkg_tabela_pcp.alvo_fechamento(p_id_tabela_pcp, v_id_enc);
    v_ordem := v_alvo.o_ordem;
    v_enc := v_alvo.o_enc;
    IF v_ordem.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'A Ordem de Produção % já está fechada.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF v_id_enc IS NULL OR v_enc.tipo_encerramento = 'F' THEN
        IF v_ordem.data_encerramento IS NULL THEN
            RAISE EXCEPTION 'A Ordem de Produção % não está encerrada: encerre-a antes de fechá-la.', p_id_tabela_pcp
                USING ERRCODE = 'object_not_in_prerequisite_state';
        END IF;
    END IF;
    IF v_id_enc IS NOT NULL AND v_enc.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'O encerramento % da Ordem de Produção % já está fechado.', v_id_enc, p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    SELECT j.o_desde, j.o_ate INTO v_desde, v_ate FROM pkg_tabela_pcp.janela_encerramento(v_enc) j;

    -- The consumption is read once (an order may carry tens of thousands of inputs) and
    -- summed per material and warehouse: the list, the movements and the balances all
    -- work on those sums.
    SELECT array_agg(c.codigo_material), array_agg(c.codigo_almoxarifado), array_agg(c.unidade),
           array_agg(c.qtde), array_agg(c.mantem)
      INTO v_mat, v_alm, v_un, v_qtde, v_mantem
      FROM (SELECT codigo_material, codigo_almoxarifado, max(codigo_unidade_medida) AS unidade,
                   sum(qtde) AS qtde, bool_or(mantem_estoque) AS mantem
              FROM pkg_tabela_pcp.consumo_fechamento(p_id_tabela_pcp, v_id_enc)
             GROUP BY codigo_material, codigo_almoxarifado) c;

    -- The list describes this close only.
    DELETE FROM tavix_pcp.temp_item_consumo_sem_estoque;
    INSERT INTO tavix_pcp.temp_item_consumo_sem_estoque
           (codigo_material, descricao, codigo_unidade_medida, codigo_almoxarifado, qtde, qtde_estoque)
    SELECT c.codigo_material, m.nome, c.unidade, c.codigo_almoxarifado, c.qtde, s.qtde
      FROM unnest(v_mat, v_alm, v_un, v_qtde, v_mantem) AS c (codigo_material, codigo_almoxarifado, unidade, qtde, mantem)
      JOIN tavix_mat.material m ON m.codigo_material = c.codigo_material
      JOIN tavix_mat.saldo_estoque s
        ON s.codigo_material = c.codigo_material AND s.codigo_almoxarifado = c.codigo_almoxarifado
     WHERE c.mantem
       AND c.qtde > s.qtde;
    IF FOUND THEN
        RETURN;
    END IF;

    INSERT INTO tavix_pcp.movimento_fechamento_op
           (id_tabela_pcp, id_tabela_pcp_encerramento, tipo, codigo_material, codigo_almoxarifado, qtde, baixa_estoque)
    SELECT p_id_tabela_pcp, v_id_enc, 'C', c.codigo_material, c.codigo_almoxarifado, c.qtde,
           CASE WHEN c.mantem THEN 1 ELSE 0 END
      FROM unnest(v_mat, v_alm, v_qtde, v_mantem) AS c (codigo_material, codigo_almoxarifado, qtde, mantem);
    UPDATE tavix_mat.saldo_estoque s
       SET qtde = s.qtde - c.qtde
      FROM unnest(v_mat, v_alm, v_qtde, v_mantem) AS c (codigo_material, codigo_almoxarifado, qtde, mantem)
     WHERE c.mantem
       AND s.codigo_material = c.codigo_material AND s.codigo_almoxarifado = c.codigo_almoxarifado;

    INSERT INTO tavix_pcp.movimento_fechamento_op
           (id_tabela_pcp, id_tabela_pcp_encerramento, tipo, sequencial_produto, codigo_almoxarifado, qtde, peso)
    SELECT p_id_tabela_pcp, v_id_enc, 'P', l.sequencial_produto, l.codigo_almoxarifado,
           sum(coalesce(l.quantidade, 0)), sum(coalesce(l.peso, 0))
      FROM tavix_pcp.lote_entrada l
     WHERE l.id_tabela_pcp = p_id_tabela_pcp
       AND coalesce(l.cancelado, 0) = 0
       AND l.especie_movimento = 'PRD'
       AND coalesce(l.data_producao, v_desde) >= v_desde
       AND coalesce(l.data_producao, v_desde) < v_ate
     GROUP BY l.sequencial_produto, l.codigo_almoxarifado;

    IF v_id_enc IS NOT NULL THEN
        UPDATE tavix_pcp.tabela_pcp_encerramento
           SET data_fechamento = localtimestamp(0), usuario_fechamento = session_user
         WHERE id_tabela_pcp_encerramento = v_id_enc;
    END IF;
    IF v_id_enc IS NULL OR v_enc.tipo_encerramento = 'F' THEN
        UPDATE tavix_pcp.tabela_pcp
           SET data_fechamento = localtimestamp(0), usuario_fechamento = session_user
         WHERE id_tabela_pcp = p_id_tabela_pcp;
    END IF;
END
$$;

-- Reopens a closed order (p_id_tabela_pcp_encerramento 0 or null) or one
-- closed ending: credits back the balances the close debited, deletes the
-- movements it posted and clears the closing (of the order too when the
-- ending is the final one). Refuses an order that is not closed, an ending
-- that is not closed, and an ending followed by a later one (endings reopen
-- from the newest back).
CREATE PROCEDURE pkg_tabela_pcp.reabrir_ordem_producao(p_id_tabela_pcp numeric,
                                                       p_id_tabela_pcp_encerramento numeric DEFAULT 0)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem  tavix_pcp.tabela_pcp;
    v_enc    tavix_pcp.tabela_pcp_encerramento;
    v_id_enc numeric := nullif(p_id_tabela_pcp_encerramento, 0);
    v_alvo   record;
BEGIN
    SELECT * INTO v_alvo FROM pkg_tabela_pcp.alvo_fechamento(p_id_tabela_pcp, v_id_enc);
    v_ordem := v_alvo.o_ordem;
    v_enc := v_alvo.o_enc;
    IF v_id_enc IS NULL THEN
        IF v_ordem.data_fechamento IS NULL THEN
            RAISE EXCEPTION 'A Ordem de Produção % não está fechada.', p_id_tabela_pcp
                USING ERRCODE = 'object_not_in_prerequisite_state';
        END IF;
    ELSE
        IF v_enc.data_fechamento IS NULL THEN
            RAISE EXCEPTION 'O encerramento % da Ordem de Produção % não está fechado.', v_id_enc, p_id_tabela_pcp
                USING ERRCODE = 'object_not_in_prerequisite_state';
        END IF;
        IF EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp_encerramento e
                    WHERE e.id_tabela_pcp = p_id_tabela_pcp AND e.id_tabela_pcp_encerramento > v_id_enc) THEN
            RAISE EXCEPTION 'O encerramento % da Ordem de Produção % tem um encerramento posterior.', v_id_enc,
                p_id_tabela_pcp USING ERRCODE = 'object_not_in_prerequisite_state';
        END IF;
    END IF;

    UPDATE tavix_mat.saldo_estoque s
       SET qtde = s.qtde + m.qtde
      FROM (SELECT codigo_material, codigo_almoxarifado, sum(qtde) AS qtde
              FROM tavix_pcp.movimento_fechamento_op
             WHERE id_tabela_pcp = p_id_tabela_pcp
               AND id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_id_enc
               AND tipo = 'C' AND baixa_estoque = 1
             GROUP BY codigo_material, codigo_almoxarifado) m
     WHERE s.codigo_material = m.codigo_material AND s.codigo_almoxarifado = m.codigo_almoxarifado;
    DELETE FROM tavix_pcp.movimento_fechamento_op
     WHERE id_tabela_pcp = p_id_tabela_pcp
       AND id_tabela_pcp_encerramento IS NOT DISTINCT FROM v_id_enc;

    IF v_id_enc IS NOT NULL THEN
        UPDATE tavix_pcp.tabela_pcp_encerramento
           SET data_fechamento = NULL, usuario_fechamento = NULL
         WHERE id_tabela_pcp_encerramento = v_id_enc;
    END IF;
    IF v_id_enc IS NULL OR v_enc.tipo_encerramento = 'F' THEN
        UPDATE tavix_pcp.tabela_pcp
           SET data_fechamento = NULL, usuario_fechamento = NULL
         WHERE id_tabela_pcp = p_id_tabela_pcp;
    END IF;
END
$$;
