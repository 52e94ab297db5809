-- Items and raw materials of an order on a mix-of-cuts line, computed from the
-- mixes the order programs (item_tabela_pcp_mix) and what each mix is made of
-- (mix_corte_produto). Other routines of the same package live in files of
-- their own, so the schema may already exist.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- Regenerates the order's items to produce and raw materials (leftovers apart)
-- from its mixes: per product, the sum over the order's mixes of the programmed
-- quantity times the product's share in the mix. An item or raw material of the
-- same product takes the new quantity and the mixes' lot and slaughter date
-- (and, for a raw material, the origin); a missing one is created with the
-- order's date, shifts and the company's SIF (a raw material with its
-- product's unit on lines that keep one), on the line's first stage for a
-- raw material and on the first labelling stage of that stage's group for an
-- item when the line has stages. One the mixes no longer ask for drops to 0
-- (never deleted: it may carry weighings, labels or inputs).
-- The mixes of one order share their lot, origin and slaughter date; where
-- they differ the newest mix row wins.
-- Refuses an unknown, cancelled, ended or closed order and a programmed mix
-- that lists no product. Never commits: the caller's transaction holds the
-- mixes and what they generate together.
CREATE PROCEDURE pkg_tabela_pcp.atualizar_produtos_mix(p_id_tabela_pcp numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem       tavix_pcp.tabela_pcp;
    v_sif         numeric;
    v_etapa_mp    numeric;
    v_etapa_item  numeric;
    v_lote        numeric;
    v_procedencia numeric;
    v_abate       timestamp(0);
    v_unidade     numeric;
    v_mix         record;
    c             record;
    v_alvo        numeric;
    v_itens       numeric[] := '{}';
    v_materias    numeric[] := '{}';
BEGIN
    v_ordem := pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp);
    IF v_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'Ordem de Produção % cancelada: o mix de corte não pode ser alterado.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF v_ordem.data_encerramento IS NOT NULL OR v_ordem.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'Ordem de Produção % encerrada: o mix de corte não pode ser alterado.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;

    SELECT m.id_mix_corte, mc.descricao INTO v_mix
      FROM tavix_pcp.item_tabela_pcp_mix m
      JOIN tavix_pcp.mix_corte mc ON mc.id_mix_corte = m.id_mix_corte
     WHERE m.id_tabela_pcp = p_id_tabela_pcp AND coalesce(m.quantidade_programada, 0) > 0
       AND NOT EXISTS (SELECT 1 FROM tavix_pcp.mix_corte_produto p WHERE p.id_mix_corte = m.id_mix_corte)
     ORDER BY m.id_mix_corte LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'O Mix de Corte % - % não possui produtos cadastrados.', v_mix.id_mix_corte, v_mix.descricao
            USING ERRCODE = 'no_data_found';
    END IF;

    SELECT m.id_parametro_lote, m.id_procedencia, m.data_abate INTO v_lote, v_procedencia, v_abate
      FROM tavix_pcp.item_tabela_pcp_mix m
     WHERE m.id_tabela_pcp = p_id_tabela_pcp AND coalesce(m.quantidade_programada, 0) > 0
     ORDER BY m.id_item_tabela_pcp_mix DESC LIMIT 1;
    SELECT e.sif INTO v_sif FROM tavix_fis.empresa e WHERE e.codigo_empresa = v_ordem.codigo_empresa;
    SELECT coalesce(l.utiliza_un_medida_insumo_cons, 0) INTO v_unidade
      FROM tavix_pcp.linha_producao l WHERE l.id_linha_producao = v_ordem.id_linha_producao;
    -- the raw material enters at the line's first stage; the cuts are labelled at the first
    -- labelling stage of the same group (items and raw materials never mix groups)
    SELECT lp.id_processo INTO v_etapa_mp
      FROM tavix_pcp.linha_producao l
      JOIN tavix_pcp.linha_producao_processo lp ON lp.id_linha_producao = l.id_linha_producao
     WHERE l.id_linha_producao = v_ordem.id_linha_producao AND coalesce(l.possui_etapas_producao, 0) = 1
     ORDER BY lp.sequencia LIMIT 1;
    IF v_etapa_mp IS NOT NULL THEN
        SELECT lp.id_processo INTO v_etapa_item
          FROM tavix_pcp.linha_producao_processo lp
         WHERE lp.id_linha_producao = v_ordem.id_linha_producao
           AND coalesce(lp.agrupar, 0) = (SELECT coalesce(f.agrupar, 0) FROM tavix_pcp.linha_producao_processo f
                                           WHERE f.id_linha_producao = v_ordem.id_linha_producao
                                             AND f.id_processo = v_etapa_mp LIMIT 1)
         ORDER BY coalesce(lp.imprimir_etiqueta, 0) DESC, lp.sequencia LIMIT 1;
    END IF;

    FOR c IN SELECT p.tipo, p.sequencial_produto, round(sum(m.quantidade_programada * p.percentual / 100), 3) AS quantidade
               FROM tavix_pcp.item_tabela_pcp_mix m
               JOIN tavix_pcp.mix_corte_produto p ON p.id_mix_corte = m.id_mix_corte
              WHERE m.id_tabela_pcp = p_id_tabela_pcp AND coalesce(m.quantidade_programada, 0) > 0
              GROUP BY p.tipo, p.sequencial_produto
              ORDER BY p.tipo, p.sequencial_produto LOOP
        IF c.tipo = 'I' THEN
            SELECT i.id_item_tabela_pcp INTO v_alvo
              FROM tavix_pcp.item_tabela_pcp i
             WHERE i.id_tabela_pcp = p_id_tabela_pcp AND i.sequencial_produto = c.sequencial_produto
             ORDER BY i.id_item_tabela_pcp LIMIT 1;
            IF FOUND THEN
                UPDATE tavix_pcp.item_tabela_pcp i
                   SET quantidade_produzir = c.quantidade, id_parametro_lote = v_lote,
                       data_abate = coalesce(v_abate, i.data_abate)
                 WHERE i.id_item_tabela_pcp = v_alvo;
            ELSE
                v_alvo := nextval('tavix_pcp.sq_item_tabela_pcp');
                INSERT INTO tavix_pcp.item_tabela_pcp
                       (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
                        id_processo, situacao, quantidade_produzir, tipo_unidade_medida, data_producao, data_abate,
                        sif, turno1, turno2, turno3, turno4)
                VALUES (v_alvo, p_id_tabela_pcp, v_ordem.codigo_empresa, c.sequencial_produto, v_lote,
                        v_etapa_item, 'A', c.quantidade, 'P', v_ordem.data_programacao, v_abate, v_sif,
                        coalesce(v_ordem.turno1, 0), coalesce(v_ordem.turno2, 0), coalesce(v_ordem.turno3, 0),
                        coalesce(v_ordem.turno4, 0));
            END IF;
            v_itens := v_itens || v_alvo;
        ELSE
            SELECT o.id_ordem_producao INTO v_alvo
              FROM tavix_pcp.ordem_producao o
             WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
               AND o.sequencial_produto = c.sequencial_produto
             ORDER BY o.id_ordem_producao LIMIT 1;
            IF FOUND THEN
                UPDATE tavix_pcp.ordem_producao o
                   SET quantidade = c.quantidade, id_parametro_lote = v_lote,
                       id_procedencia = coalesce(v_procedencia, o.id_procedencia),
                       data_abate = coalesce(v_abate, o.data_abate)
                 WHERE o.id_ordem_producao = v_alvo;
            ELSE
                IF v_procedencia IS NULL THEN
                    RAISE EXCEPTION 'Informe a Procedência do Mix de Corte da Ordem de Produção %.', p_id_tabela_pcp
                        USING ERRCODE = 'null_value_not_allowed';
                END IF;
                v_alvo := nextval('tavix_pcp.sq_ordem_producao');
                INSERT INTO tavix_pcp.ordem_producao
                       (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia,
                        quantidade, codigo_unidade_medida, data, data_abate, situacao, usuario, sif,
                        id_recepcao_produto, id_parametro_lote, id_processo, sobra, ignora_pesagem_conferencia,
                        ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
                SELECT v_alvo, p_id_tabela_pcp, v_ordem.codigo_empresa, c.sequencial_produto, v_procedencia,
                       c.quantidade, CASE WHEN v_unidade = 1 THEN p.codigo_unidade_medida END, v_ordem.data_programacao, v_abate, 'P', session_user,
                       v_sif, v_ordem.id_recepcao_produto, v_lote, v_etapa_mp, 0, 0,
                       CASE WHEN v_ordem.origem = 'T' AND v_ordem.operacao = 'R' THEN 1 ELSE 0 END,
                       coalesce(v_ordem.turno1, 0), coalesce(v_ordem.turno2, 0), coalesce(v_ordem.turno3, 0),
                       coalesce(v_ordem.turno4, 0)
                  FROM tavix_ven.produto p
                 WHERE p.sequencial_produto = c.sequencial_produto;
            END IF;
            v_materias := v_materias || v_alvo;
        END IF;
    END LOOP;

    UPDATE tavix_pcp.item_tabela_pcp i
       SET quantidade_produzir = 0
     WHERE i.id_tabela_pcp = p_id_tabela_pcp AND i.id_item_tabela_pcp <> ALL (v_itens)
       AND coalesce(i.quantidade_produzir, 0) <> 0;
    UPDATE tavix_pcp.ordem_producao o
       SET quantidade = 0
     WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
       AND o.id_ordem_producao <> ALL (v_materias)
       AND coalesce(o.quantidade, 0) <> 0;
END
$$;
