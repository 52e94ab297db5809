-- Orders ended on a line that ends in parts without their final ending record.
--
-- Until the scheduling screen's batch "Encerrar" wrote that record, it ended such
-- orders as on any other line: state 'C' and the ending date, but no row in
-- tabela_pcp_encerramento. Consumption, closing and the partial close all work
-- on the latest ending record, so those orders could never be consumed nor
-- closed, and their reactivation did not help either (the next ending came
-- through the same batch).
--
-- repara_encerramento_final() gives each of them the record the ending would
-- have written: a final ending ('F') on the order's ending day (not before an
-- earlier ending of the order), by the user who ended it (the audit row of the
-- ending, else the one who repairs), with the open deboning weighings attached
-- and the ending's inputs computed as at an ending (unless the order's
-- consumption was finalised meanwhile: then the record carries that stamp and
-- the inputs stay as they are). It returns the orders it repaired with their new
-- records, and is idempotent: an order it repaired has an open final ending and
-- is not picked again.
--
-- An order whose latest ending is a work-in-progress ending still open is left
-- alone (two open endings would break the rule that a new ending needs the
-- previous one closed): once that partial ending is closed, the next call
-- repairs it. tools/repair-endings.sh installs this function in a database
-- built before it and calls it. Nothing here commits.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

CREATE OR REPLACE FUNCTION pkg_tabela_pcp.repara_encerramento_final()
    RETURNS TABLE (id_tabela_pcp numeric, id_tabela_pcp_encerramento numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    o       record;
    v_ordem tavix_pcp.tabela_pcp;
    v_id    numeric;
    v_quem  varchar;
BEGIN
    FOR o IN
        SELECT t.id_tabela_pcp AS ordem
          FROM tavix_pcp.tabela_pcp t
          JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
         WHERE coalesce(l.permite_fechar_op_elaboracao, 0) = 1
           AND t.situacao = 'C'
           AND t.data_encerramento IS NOT NULL
           AND t.data_fechamento IS NULL
         ORDER BY t.id_tabela_pcp
    LOOP
        -- Locked and read again: a planner may be ending or closing it right now.
        v_ordem := pkg_tabela_pcp.ordem_travada(o.ordem);
        CONTINUE WHEN v_ordem.situacao IS DISTINCT FROM 'C' OR v_ordem.data_encerramento IS NULL
                   OR v_ordem.data_fechamento IS NOT NULL;
        -- Only orders whose latest ending is missing or closed and not final.
        CONTINUE WHEN EXISTS (
            SELECT 1
              FROM (SELECT e.tipo_encerramento, e.data_fechamento
                      FROM tavix_pcp.tabela_pcp_encerramento e
                     WHERE e.id_tabela_pcp = v_ordem.id_tabela_pcp
                     ORDER BY e.id_tabela_pcp_encerramento DESC
                     LIMIT 1) u
             WHERE u.tipo_encerramento = 'F' OR u.data_fechamento IS NULL);

        SELECT g.usuario INTO v_quem
          FROM tavix.log_tavix g
         WHERE g.observacao = '(Encerramento) - Ordem de Produção: ' || v_ordem.id_tabela_pcp
         ORDER BY g.id_log_tavix DESC
         LIMIT 1;

        v_id := nextval('tavix_pcp.sq_tabela_pcp_encerramento');
        INSERT INTO tavix_pcp.tabela_pcp_encerramento
               (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento,
                usuario_encerramento)
        SELECT v_id, v_ordem.id_tabela_pcp, 'F',
               greatest(date_trunc('day', v_ordem.data_encerramento),
                        (SELECT max(date_trunc('day', e.data_encerramento))
                           FROM tavix_pcp.tabela_pcp_encerramento e
                          WHERE e.id_tabela_pcp = v_ordem.id_tabela_pcp)),
               coalesce(v_quem, session_user);

        UPDATE tavix_pec.pesagem_desossa pd
           SET id_tabela_pcp_encerramento = v_id
          FROM tavix_pcp.ordem_producao op
         WHERE op.id_ordem_producao = pd.id_ordem_producao
           AND op.id_tabela_pcp = v_ordem.id_tabela_pcp
           AND pd.id_tabela_pcp_encerramento IS NULL;

        IF v_ordem.data_finalizacao_consumo IS NOT NULL THEN
            UPDATE tavix_pcp.tabela_pcp_encerramento e
               SET data_finalizacao_consumo = v_ordem.data_finalizacao_consumo,
                   usuario_finalizacao_consumo = v_ordem.usuario_finalizacao_consumo
             WHERE e.id_tabela_pcp_encerramento = v_id;
        ELSIF coalesce(v_ordem.operacao, '') <> 'C' THEN
            -- A reclassification order computed its inputs as a whole when it was ended.
            CALL pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(v_ordem.id_tabela_pcp, 1, v_id);
        END IF;

        INSERT INTO tavix.log_tavix (form, action, observacao)
        VALUES ('pkg_tabela_pcp.repara_encerramento_final', 'UPDATE',
                '(Encerramento final registrado) - Ordem de Produção: ' || v_ordem.id_tabela_pcp);

        id_tabela_pcp := v_ordem.id_tabela_pcp;
        id_tabela_pcp_encerramento := v_id;
        RETURN NEXT;
    END LOOP;
END
$$;
