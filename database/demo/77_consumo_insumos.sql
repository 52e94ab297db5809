-------------------------------------------------------------------------------
-- Consumption of inputs still to be typed
-------------------------------------------------------------------------------

-- The latest ended order of the hind-quarter line (1, which controls its inputs and ends
-- orders in parts) waits for its cost controller: two of its inputs have no real
-- consumption yet and one has no storeroom, so "Insumos" on the scheduling screen (or
-- "Consumo Insumos" in the editor) opens the consumption of its final ending with something
-- to type before "&Fechar" finalises it. The line posts its requisitions to accounting
-- (movement type 2): every input carries the line's consumption account and cost object.
DO $$
DECLARE
    v_ordem numeric;
BEGIN
    SELECT t.id_tabela_pcp INTO v_ordem
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_linha_producao = 1
       AND t.data_encerramento IS NOT NULL
       AND t.data_fechamento IS NULL
       AND t.data_finalizacao_consumo IS NULL
       AND EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp_encerramento e
                    WHERE e.id_tabela_pcp = t.id_tabela_pcp AND e.data_fechamento IS NULL)
     ORDER BY t.data_encerramento DESC, t.id_tabela_pcp DESC
     LIMIT 1;
    IF v_ordem IS NULL THEN
        RAISE EXCEPTION 'Planta de demonstração: nenhuma ordem encerrada da linha 1 para o consumo de insumos';
    END IF;
    UPDATE tavix_pcp.item_tabela_pcp_insumo i
       SET consumo_real = NULL
     WHERE i.id_tabela_pcp = v_ordem
       AND i.id_item_tabela_pcp_insumo IN (SELECT x.id_item_tabela_pcp_insumo FROM tavix_pcp.item_tabela_pcp_insumo x
                                            WHERE x.id_tabela_pcp = v_ordem AND coalesce(x.descartar, 0) = 0
                                              AND coalesce(x.insumo_rastreado, 0) = 0
                                            ORDER BY x.id_item_tabela_pcp_insumo LIMIT 2);
    UPDATE tavix_pcp.item_tabela_pcp_insumo i
       SET codigo_almoxarifado = NULL
     WHERE i.id_item_tabela_pcp_insumo = (SELECT max(x.id_item_tabela_pcp_insumo)
                                           FROM tavix_pcp.item_tabela_pcp_insumo x
                                          WHERE x.id_tabela_pcp = v_ordem AND coalesce(x.descartar, 0) = 0);
END
$$;
