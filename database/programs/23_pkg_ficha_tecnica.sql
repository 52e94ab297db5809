-- Technical sheets (bills of materials): theoretical consumption of inputs.
CREATE SCHEMA pkg_ficha_tecnica;
COMMENT ON SCHEMA pkg_ficha_tecnica IS 'Pacote TAVIX_PCP.PKG_FICHA_TECNICA: fichas técnicas e consumo teórico';

-- Inputs a day's orders should consume according to the technical sheets of
-- the products they make: per order, product (none for joint production) and
-- material, the quantity made (or, before any production, planned; items
-- without a limit count nothing) times the sheet item's quantity per sheet
-- unit (fator). Component sheets are expanded, ten levels at most, which also
-- stops a sheet that contains itself.
CREATE FUNCTION pkg_ficha_tecnica.consumo_calculado(p_codigo_empresa numeric, p_data_base timestamp)
    RETURNS TABLE (id_tabela_pcp numeric, sequencial_produto numeric, codigo_material numeric,
                   codigo_unidade_medida varchar, especie varchar, consumo numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    WITH RECURSIVE base AS (
        SELECT t.id_tabela_pcp,
               CASE WHEN coalesce(t.producao_conjunta, 0) = 1 THEN NULL ELSE i.sequencial_produto END AS sequencial_produto,
               p.id_ficha_tecnica,
               CASE WHEN coalesce(i.quantidade_produzida, 0) > 0 THEN i.quantidade_produzida
                    WHEN coalesce(i.quantidade_produzir, 0) < 999999999 THEN coalesce(i.quantidade_produzir, 0)
                    ELSE 0 END AS quantidade
          FROM tavix_pcp.tabela_pcp t
          JOIN tavix_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
          JOIN tavix_ven.produto p ON p.sequencial_produto = i.sequencial_produto
         WHERE t.codigo_empresa = p_codigo_empresa
           AND t.data_programacao >= date_trunc('day', p_data_base)
           AND t.data_programacao < date_trunc('day', p_data_base) + interval '1 day'
           AND t.situacao <> 'X'
           AND t.data_fechamento IS NULL
           AND t.data_finalizacao_consumo IS NULL
           AND p.id_ficha_tecnica IS NOT NULL
    ), explosao (id_tabela_pcp, sequencial_produto, id_ficha_tecnica, quantidade, nivel) AS (
        SELECT b.id_tabela_pcp, b.sequencial_produto, b.id_ficha_tecnica, b.quantidade, 1 FROM base b
        UNION ALL
        SELECT e.id_tabela_pcp, e.sequencial_produto, fi.id_ficha_tecnica_componente,
               e.quantidade * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1), e.nivel + 1
          FROM explosao e
          JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
          JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
         WHERE fi.tipo = 'C' AND fi.id_ficha_tecnica_componente IS NOT NULL AND e.nivel < 10
    )
    SELECT e.id_tabela_pcp, e.sequencial_produto, fi.codigo_material,
           max(coalesce(fi.codigo_unidade_medida, m.codigo_unidade_medida))::varchar,
           max(coalesce(fi.especie, 'I'))::varchar,
           sum(e.quantidade * coalesce(fi.quantidade, 0) / coalesce(nullif(f.fator, 0), 1))
      FROM explosao e
      JOIN tavix_pcp.ficha_tecnica f ON f.id_ficha_tecnica = e.id_ficha_tecnica
      JOIN tavix_pcp.ficha_tecnica_item fi ON fi.id_ficha_tecnica = f.id_ficha_tecnica
      JOIN tavix_mat.material m ON m.codigo_material = fi.codigo_material
     WHERE coalesce(fi.tipo, 'M') <> 'C'
     GROUP BY e.id_tabela_pcp, e.sequencial_produto, fi.codigo_material
$$;

-- Writes the theoretical consumption of a company's orders programmed on a
-- day into their inputs: open generated rows (origem 'A') take the new value,
-- missing ones are created, and generated rows the sheets no longer ask for
-- drop to 0 (their typed real consumption is kept). Rows of an ending and
-- typed rows are not touched. The caller commits.
CREATE PROCEDURE pkg_ficha_tecnica.consumo_teorico(p_codigo_empresa numeric, p_data_base timestamp)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    c       record;
    v_agora timestamp(0) := date_trunc('second', localtimestamp);
BEGIN
    IF p_codigo_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tavix_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa) THEN
        RAISE EXCEPTION 'Empresa % não cadastrada.', p_codigo_empresa USING ERRCODE = 'no_data_found';
    END IF;
    IF p_data_base IS NULL THEN
        RAISE EXCEPTION 'Data base não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;

    -- generated rows no sheet asks for any more
    UPDATE tavix_pcp.item_tabela_pcp_insumo x
       SET consumo_teorico = 0
     WHERE x.origem = 'A'
       AND x.id_tabela_pcp_encerramento IS NULL
       AND x.id_tabela_pcp IN (SELECT t.id_tabela_pcp FROM tavix_pcp.tabela_pcp t
                                WHERE t.codigo_empresa = p_codigo_empresa
                                  AND t.data_programacao >= date_trunc('day', p_data_base)
                                  AND t.data_programacao < date_trunc('day', p_data_base) + interval '1 day'
                                  AND t.situacao <> 'X'
                                  AND t.data_fechamento IS NULL
                                  AND t.data_finalizacao_consumo IS NULL)
       AND NOT EXISTS (SELECT 1 FROM pkg_ficha_tecnica.consumo_calculado(p_codigo_empresa, p_data_base) k
                        WHERE k.id_tabela_pcp = x.id_tabela_pcp
                          AND k.sequencial_produto IS NOT DISTINCT FROM x.sequencial_produto
                          AND k.codigo_material = x.codigo_material);

    FOR c IN SELECT * FROM pkg_ficha_tecnica.consumo_calculado(p_codigo_empresa, p_data_base) LOOP
        UPDATE tavix_pcp.item_tabela_pcp_insumo x
           SET consumo_teorico = c.consumo
         WHERE x.id_tabela_pcp = c.id_tabela_pcp
           AND x.sequencial_produto IS NOT DISTINCT FROM c.sequencial_produto
           AND x.codigo_material = c.codigo_material
           AND x.origem = 'A'
           AND x.id_tabela_pcp_encerramento IS NULL;
        IF NOT FOUND THEN
            INSERT INTO tavix_pcp.item_tabela_pcp_insumo
                   (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, codigo_unidade_medida,
                    sequencial_produto, consumo_previsto, consumo_teorico, consumo_real,
                    codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil,
                    origem, especie, descartar, requisicao, permite_alteracao, insumo_rastreado,
                    usuario, data_criacao)
            SELECT nextval('tavix_pcp.sq_item_tabela_pcp_insumo'), c.id_tabela_pcp, c.codigo_material,
                   c.codigo_unidade_medida, c.sequencial_produto, c.consumo, c.consumo, 0,
                   l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.codigo_conta_contabil_consumo,
                   'A', c.especie, 0, 0, 1, 0, session_user, v_agora
              FROM tavix_pcp.tabela_pcp t
              LEFT JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
             WHERE t.id_tabela_pcp = c.id_tabela_pcp;
        END IF;
    END LOOP;
END
$$;
