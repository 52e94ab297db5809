-- Activity history of production orders (tavix_pcp.historico_horas_tabela_pcp).
--
-- An order's production has two halves switched on and off independently:
-- the input (raw material entering) and the output (products leaving). Each
-- switch closes the open period of the order and opens a new one whose state
-- says what runs from then on: 'A' input and output, 'E' input only, 'S'
-- output only, 'P' nothing (a pause, carrying the stop reason). The newest
-- period is the order's current state; a closed newest period (ending an
-- order closes it) means nothing runs.
--
-- Times follow the ERP's SYSDATE: the statement's transaction time truncated
-- to the second, so all switches of one transaction share one instant and are
-- ordered by their keys.
CREATE SCHEMA pkg_historico_horas_tabela_pcp;
COMMENT ON SCHEMA pkg_historico_horas_tabela_pcp IS 'Pacote TAVIX_PCP.PKG_HISTORICO_HORAS_TABELA_PCP: períodos de atividade das O.P.';

-- The order must exist; the history functions answer null for a null order
-- (rows of the order list that are not orders).
CREATE FUNCTION pkg_historico_horas_tabela_pcp.confere_ordem(p_id_tabela_pcp numeric) RETURNS void
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp) THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
END
$$;

-- State now: the newest period's state while it is open, 'P' once it is
-- closed, null for an order that never ran.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_atual(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT CASE WHEN h.data_fim IS NULL THEN h.situacao ELSE 'P' END
      FROM tavix_pcp.historico_horas_tabela_pcp h
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
     ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
     LIMIT 1
$$;

-- One-letter state of the order's activity: 'A', 'E', 'S' or 'P'; null when
-- the order never ran.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_historico(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM pkg_historico_horas_tabela_pcp.confere_ordem(p_id_tabela_pcp);
    RETURN pkg_historico_horas_tabela_pcp.situacao_atual(p_id_tabela_pcp);
END
$$;

-- Text of the order's activity state: "Fechada" (closed), "Encerrada"
-- (ended), "Cancelada", "Ag.Aprovação", "Pausa" (order paused), "Iniciada"
-- (open and running, or not run yet) or "Finalizada" (it ran and nothing
-- runs now). The order list combines it with situacao_historico.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(p_id_tabela_pcp numeric) RETURNS varchar
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem record;
    v_hist  varchar;
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RETURN NULL;
    END IF;
    SELECT t.situacao, t.data_encerramento, t.data_fechamento INTO v_ordem
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
    IF v_ordem.data_fechamento IS NOT NULL THEN
        RETURN 'Fechada';
    ELSIF v_ordem.data_encerramento IS NOT NULL OR v_ordem.situacao = 'C' THEN
        RETURN 'Encerrada';
    ELSIF v_ordem.situacao = 'X' THEN
        RETURN 'Cancelada';
    ELSIF v_ordem.situacao = 'W' THEN
        RETURN 'Ag.Aprovação';
    ELSIF v_ordem.situacao = 'P' THEN
        RETURN 'Pausa';
    END IF;
    v_hist := pkg_historico_horas_tabela_pcp.situacao_atual(p_id_tabela_pcp);
    IF v_hist IS NULL OR v_hist IN ('A', 'E', 'S') THEN
        RETURN 'Iniciada';
    END IF;
    RETURN 'Finalizada';
END
$$;

-- The two states above for many orders at once, the way a list reads them:
--   CROSS JOIN LATERAL pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp,
--       t.situacao, t.data_encerramento, t.data_fechamento) s
-- gives s.situacao_tabela_pcp and s.situacao_historico, the values of situacao_tabela_pcp
-- and situacao_historico for that order (both null for a null order). The caller passes
-- the order's own columns, already in hand. A plain SQL body without a SET clause, so the
-- server inlines it into the caller's statement: one probe of the history's index per order
-- instead of several function calls per row. Every name is schema-qualified.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.situacao_ordem(p_id_tabela_pcp numeric,
                                                               p_situacao varchar,
                                                               p_data_encerramento timestamp,
                                                               p_data_fechamento timestamp)
    RETURNS TABLE (situacao_tabela_pcp varchar, situacao_historico varchar)
    LANGUAGE sql STABLE
AS $$
    SELECT CAST(CASE
                    WHEN p_id_tabela_pcp IS NULL THEN NULL
                    WHEN p_data_fechamento IS NOT NULL THEN 'Fechada'
                    WHEN p_data_encerramento IS NOT NULL OR p_situacao = 'C' THEN 'Encerrada'
                    WHEN p_situacao = 'X' THEN 'Cancelada'
                    WHEN p_situacao = 'W' THEN 'Ag.Aprovação'
                    WHEN p_situacao = 'P' THEN 'Pausa'
                    WHEN a.atual IS NULL OR a.atual IN ('A', 'E', 'S') THEN 'Iniciada'
                    ELSE 'Finalizada'
                END AS varchar),
           CAST(CASE WHEN p_id_tabela_pcp IS NOT NULL THEN a.atual END AS varchar)
      FROM (VALUES (1)) AS uma (linha)
      LEFT JOIN LATERAL (
           -- situacao_atual: the newest period's state while open, 'P' once closed
           SELECT CASE WHEN h.data_fim IS NULL THEN h.situacao ELSE 'P' END AS atual
             FROM tavix_pcp.historico_horas_tabela_pcp h
            WHERE h.id_tabela_pcp = p_id_tabela_pcp
            ORDER BY h.data_inicio DESC, h.id_historico_horas_tabela_pcp DESC
            LIMIT 1) a ON true
$$;

-- Start of production: the beginning of the order's first period in which
-- something ran; null when it never ran.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.inicio_producao(p_id_tabela_pcp numeric) RETURNS timestamp(0)
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM pkg_historico_horas_tabela_pcp.confere_ordem(p_id_tabela_pcp);
    -- the first switch of an order always turns something on
    RETURN (SELECT min(h.data_inicio)
              FROM tavix_pcp.historico_horas_tabela_pcp h
             WHERE h.id_tabela_pcp = p_id_tabela_pcp);
END
$$;

-- End of production: when the order's activity last stopped; null while
-- something runs, and for an order that never ran.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.termino_producao(p_id_tabela_pcp numeric) RETURNS timestamp(0)
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_atual varchar;
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM pkg_historico_horas_tabela_pcp.confere_ordem(p_id_tabela_pcp);
    v_atual := pkg_historico_horas_tabela_pcp.situacao_atual(p_id_tabela_pcp);
    IF v_atual IS NULL OR v_atual IN ('A', 'E', 'S') THEN
        RETURN NULL;
    END IF;
    -- an open pause began when the last running period was closed
    RETURN (SELECT max(h.data_fim)
              FROM tavix_pcp.historico_horas_tabela_pcp h
             WHERE h.id_tabela_pcp = p_id_tabela_pcp);
END
$$;

-- Hours during which something ran (open periods count up to now), the
-- period the ending of production closed included.
CREATE FUNCTION pkg_historico_horas_tabela_pcp.total_horas(p_id_tabela_pcp numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RETURN NULL;
    END IF;
    PERFORM pkg_historico_horas_tabela_pcp.confere_ordem(p_id_tabela_pcp);
    RETURN coalesce((
        SELECT round(sum(extract(epoch FROM coalesce(h.data_fim, date_trunc('second', localtimestamp)) - h.data_inicio))
                     / 3600, 2)
          FROM tavix_pcp.historico_horas_tabela_pcp h
         WHERE h.id_tabela_pcp = p_id_tabela_pcp
           AND (h.situacao IN ('A', 'E', 'S')
                -- the period the ending of production closed (state 'P', tipo 'F') ran until then
                OR (h.situacao = 'P' AND h.tipo = 'F'))), 0);
END
$$;

-- Switches the input ('E') or the output ('S') of an order on when it is
-- off and off when it is on, closing the open period and opening the next.
-- p_motivo_parada is the stop reason, kept on the new period.
CREATE PROCEDURE pkg_historico_horas_tabela_pcp.ativa_desativa(p_id_tabela_pcp numeric,
                                                                p_motivo_parada text,
                                                                p_situacao text)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem    record;
    v_atual    varchar;
    v_entrada  boolean;
    v_saida    boolean;
    v_nova     varchar;
    v_agora    timestamp(0) := date_trunc('second', localtimestamp);
    v_situacao text := upper(btrim(p_situacao));
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RAISE EXCEPTION 'Ordem de Produção não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF v_situacao IS NULL OR v_situacao NOT IN ('E', 'S') THEN
        RAISE EXCEPTION 'Situação inválida: "%". Informe E (entrada) ou S (saída).', p_situacao
              USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF length(p_motivo_parada) > 500 THEN
        RAISE EXCEPTION 'Motivo de parada longo demais (máximo 500 caracteres).'
              USING ERRCODE = 'string_data_right_truncation';
    END IF;

    -- one switch of an order at a time: the second waits and sees the first's result
    SELECT t.situacao INTO v_ordem
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp
       FOR UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
    IF v_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'Ordem de Produção % cancelada: a produção não pode ser ativada ou desativada.', p_id_tabela_pcp
              USING ERRCODE = 'check_violation';
    END IF;

    v_atual := coalesce(pkg_historico_horas_tabela_pcp.situacao_atual(p_id_tabela_pcp), 'P');
    v_entrada := v_atual IN ('A', 'E');
    v_saida := v_atual IN ('A', 'S');
    IF v_situacao = 'E' THEN
        v_entrada := NOT v_entrada;
    ELSE
        v_saida := NOT v_saida;
    END IF;
    v_nova := CASE
        WHEN v_entrada AND v_saida THEN 'A'
        WHEN v_entrada THEN 'E'
        WHEN v_saida THEN 'S'
        ELSE 'P'
    END;

    -- never start a period before the newest one (rows typed with a later time)
    v_agora := greatest(v_agora, (SELECT max(h.data_inicio) FROM tavix_pcp.historico_horas_tabela_pcp h
                                   WHERE h.id_tabela_pcp = p_id_tabela_pcp));

    UPDATE tavix_pcp.historico_horas_tabela_pcp h
       SET data_fim = greatest(v_agora, h.data_inicio), usuario_fim = session_user
     WHERE h.id_tabela_pcp = p_id_tabela_pcp
       AND h.data_fim IS NULL;

    INSERT INTO tavix_pcp.historico_horas_tabela_pcp
           (id_tabela_pcp, situacao, data_inicio, usuario, tipo, observacao, data)
    VALUES (p_id_tabela_pcp, v_nova, v_agora, session_user, v_situacao, nullif(p_motivo_parada, ''), v_agora);
END
$$;
