-- Raw materials of production orders computed from the technical sheets of
-- the products they make. Other routines of the same package live in files of
-- their own, so the schema may already exist.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- The order a routine works on, its row locked for the rest of the caller's transaction;
-- a missing id or an unknown order is refused. Every routine that changes an order
-- starts here, so two sessions on one order meet on the same lock.
CREATE FUNCTION pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp numeric) RETURNS tavix_pcp.tabela_pcp
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem tavix_pcp.tabela_pcp;
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RAISE EXCEPTION 'Ordem de Produção não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT * INTO v_ordem FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = p_id_tabela_pcp FOR NO KEY UPDATE;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
    RETURN v_ordem;
END;
$$;
COMMENT ON SCHEMA pkg_tabela_pcp IS 'Pacote TAVIX_PCP.PKG_TABELA_PCP: operações sobre ordens de produção';

-- Raw-material need of an order per material and stage: the planned quantity
-- of each item (items without a limit count nothing) times the quantity per
-- sheet unit of every raw-material line (tipo 'M') of the item's sheet, the
-- sales order item's own sheet winning over the product's. Component sheets
-- are expanded, ten levels at most, which also stops a sheet that contains
-- itself.
CREATE FUNCTION pkg_tabela_pcp.materia_prima_calculada(p_id_tabela_pcp numeric)
    RETURNS TABLE (codigo_material numeric, id_processo numeric, codigo_unidade_medida varchar, quantidade numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    WITH RECURSIVE base AS (
        SELECT coalesce(ovi.id_ficha_tecnica, p.id_ficha_tecnica) AS id_ficha_tecnica,
               CASE WHEN coalesce(i.quantidade_produzir, 0) < 999999999 THEN coalesce(i.quantidade_produzir, 0)
                    ELSE 0 END AS quantidade
          FROM tavix_pcp.tabela_pcp t
          JOIN tavix_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN tavix_ven.produto p ON p.sequencial_produto = i.sequencial_produto
          LEFT JOIN LATERAL (SELECT max(v.id_ficha_tecnica) AS id_ficha_tecnica
                               FROM tavix_ven.ordem_venda_item v
                              WHERE v.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)
                                AND v.sequencial_produto = i.sequencial_produto) ovi ON true
         WHERE t.id_tabela_pcp = p_id_tabela_pcp
    ), explosao (id_ficha_tecnica, quantidade, nivel) AS (
        SELECT b.id_ficha_tecnica, b.quantidade, 1 FROM base b WHERE b.id_ficha_tecnica IS NOT NULL
        UNION ALL
        SELECT fi.id_ficha_tecnica_componente,
               e.quantidade * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1), e.nivel + 1
          FROM explosao e
          JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
          JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
         WHERE fi.tipo = 'C' AND fi.id_ficha_tecnica_componente IS NOT NULL AND e.nivel < 10
    )
    SELECT fi.codigo_material, fi.id_processo,
           max(coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida))::varchar,
           sum(e.quantidade * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1))
      FROM explosao e
      JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
      JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
      JOIN tavix_mat.material m ON m.codigo_material = fi.codigo_material
     WHERE fi.tipo = 'M'
     GROUP BY fi.codigo_material, fi.id_processo
$$;

-- Writes the raw-material need of an order into its raw materials (leftovers
-- apart): a raw material of the same product (of the same stage when both
-- name one) takes the new quantity, a missing one is created with the order's date, shifts,
-- reception and the company's SIF (and the line's first stage when the
-- sheet names none on a line with stages), and one the sheets no longer ask for drops
-- to 0 (never deleted: it may carry weighings, lots and a typed origin).
-- A new raw material takes the origin of the order's first raw material, or
-- else the first active origin valued without reception or slaughter day.
-- The product of a material is the company's own (else any) active product
-- of that material. Refuses an unknown, cancelled, ended or closed order, a
-- material without product and an order without any usable origin. The
-- caller commits.
CREATE PROCEDURE pkg_tabela_pcp.calc_ficha_tecnica_mat_prima(p_id_tabela_pcp numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem       tavix_pcp.tabela_pcp;
    v_procedencia numeric;
    v_sif         numeric;
    v_etapa       numeric;
    v_produto     numeric;
    v_alvo        numeric;
    c             record;
    v_vistos      numeric[] := '{}';
BEGIN
    v_ordem := pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp);
    IF v_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'Ordem de Produção % cancelada: as matérias-primas não podem ser atualizadas.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;
    IF v_ordem.data_encerramento IS NOT NULL OR v_ordem.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'Ordem de Produção % encerrada: as matérias-primas não podem ser atualizadas.', p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;

    SELECT o.id_procedencia INTO v_procedencia
      FROM tavix_pcp.ordem_producao o
     WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
     ORDER BY o.id_ordem_producao LIMIT 1;
    IF v_procedencia IS NULL THEN
        SELECT p.id_procedencia INTO v_procedencia
          FROM tavix_pcp.procedencia p
         WHERE coalesce(p.ativo, 1) = 1 AND coalesce(p.metodo_custo_mp, 'MAN') IN ('MAN', 'CMP', 'ANT')
         ORDER BY p.id_procedencia LIMIT 1;
    END IF;
    -- a line with stages wants a stage on every raw material: its first one
    SELECT lp.id_processo INTO v_etapa
      FROM tavix_pcp.linha_producao l
      JOIN tavix_pcp.linha_producao_processo lp ON lp.id_linha_producao = l.id_linha_producao
     WHERE l.id_linha_producao = v_ordem.id_linha_producao AND coalesce(l.possui_etapas_producao, 0) = 1
     ORDER BY lp.sequencia LIMIT 1;
    SELECT e.sif INTO v_sif FROM tavix_fis.empresa e WHERE e.codigo_empresa = v_ordem.codigo_empresa;

    FOR c IN SELECT * FROM pkg_tabela_pcp.materia_prima_calculada(p_id_tabela_pcp)
              ORDER BY codigo_material, id_processo LOOP
        SELECT p.sequencial_produto INTO v_produto
          FROM tavix_ven.produto p
         WHERE p.codigo_material = c.codigo_material AND coalesce(p.ativo, 1) = 1
         ORDER BY (p.codigo_empresa IS NOT DISTINCT FROM v_ordem.codigo_empresa) DESC, p.sequencial_produto
         LIMIT 1;
        IF v_produto IS NULL THEN
            RAISE EXCEPTION 'O material % da ficha técnica não possui produto cadastrado.', c.codigo_material
                USING ERRCODE = 'no_data_found';
        END IF;

        SELECT o.id_ordem_producao INTO v_alvo
          FROM tavix_pcp.ordem_producao o
         WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
           AND o.sequencial_produto = v_produto
           AND (c.id_processo IS NULL OR o.id_processo IS NULL OR o.id_processo = c.id_processo)
           AND o.id_ordem_producao <> ALL (v_vistos)
         ORDER BY (o.id_processo IS NOT DISTINCT FROM c.id_processo) DESC, o.id_ordem_producao LIMIT 1;
        IF v_alvo IS NOT NULL THEN
            UPDATE tavix_pcp.ordem_producao o
               SET quantidade = c.quantidade, id_processo = coalesce(c.id_processo, o.id_processo)
             WHERE o.id_ordem_producao = v_alvo;
        ELSE
            IF v_procedencia IS NULL THEN
                RAISE EXCEPTION 'Nenhuma Procedência ativa para as matérias-primas da Ordem de Produção %.',
                    p_id_tabela_pcp USING ERRCODE = 'no_data_found';
            END IF;
            v_alvo := nextval('tavix_pcp.sq_ordem_producao');
            INSERT INTO tavix_pcp.ordem_producao
                   (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia, quantidade,
                    codigo_unidade_medida, data, situacao, usuario, sif, id_recepcao_produto, id_processo, sobra,
                    ignora_pesagem_conferencia, ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
            VALUES (v_alvo, p_id_tabela_pcp, v_ordem.codigo_empresa, v_produto, v_procedencia, c.quantidade,
                    c.codigo_unidade_medida, v_ordem.data_programacao, 'P', session_user, v_sif,
                    v_ordem.id_recepcao_produto, coalesce(c.id_processo, v_etapa), 0, 0,
                    CASE WHEN v_ordem.origem = 'T' AND v_ordem.operacao = 'R' THEN 1 ELSE 0 END,
                    coalesce(v_ordem.turno1, 0), coalesce(v_ordem.turno2, 0), coalesce(v_ordem.turno3, 0),
                    coalesce(v_ordem.turno4, 0));
        END IF;
        v_vistos := v_vistos || v_alvo;
    END LOOP;

    UPDATE tavix_pcp.ordem_producao o
       SET quantidade = 0
     WHERE o.id_tabela_pcp = p_id_tabela_pcp AND coalesce(o.sobra, 0) = 0
       AND o.id_ordem_producao <> ALL (v_vistos)
       AND coalesce(o.quantidade, 0) <> 0;
END
$$;
