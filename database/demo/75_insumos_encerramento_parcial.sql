-------------------------------------------------------------------------------
-- Inputs of an order ended in part
-------------------------------------------------------------------------------

-- Line 1 ends its orders in parts. Its first order programmed for the last day
-- it worked before the load (the day before, or Saturday when the load falls on a
-- Monday: the line rests on Sundays) that still runs was ended "em elaboração" at
-- the end of that day: the ending consumed what the boxes of the day ask of the technical
-- sheets (computed by the package, as the editor does), plus a roll of tape
-- typed for it. The editor's inputs page then offers "<Todos>" and that ending,
-- and lists the ending's rows summed beside the order's open ones.
DO $$
DECLARE
    v_ordem   numeric;
    v_produto numeric;
    v_enc     numeric;
BEGIN
    SELECT t.id_tabela_pcp INTO v_ordem
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_linha_producao = 1
       AND t.situacao = 'A'
       AND t.data_encerramento IS NULL
       AND t.data_programacao >= demo.hoje() - 7
       AND t.data_programacao < demo.hoje()
       AND EXISTS (SELECT 1 FROM tavix_pcp.lote_entrada l
                    WHERE l.id_tabela_pcp = t.id_tabela_pcp AND l.producao = 1)
     ORDER BY t.data_programacao DESC, t.id_tabela_pcp
     LIMIT 1;
    IF v_ordem IS NULL THEN
        RAISE EXCEPTION 'Planta de demonstração: nenhuma ordem da linha 1 em produção na última semana';
    END IF;
    v_enc := v_ordem * 10;
    INSERT INTO tavix_pcp.tabela_pcp_encerramento
           (id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento, usuario_encerramento)
    SELECT v_enc, t.id_tabela_pcp, 'E', date_trunc('day', t.data_programacao) + time '18:00', 'SUPERVISOR'
      FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = v_ordem;

    -- the package takes its keys from the sequence, which the demo moves past its
    -- own keys only at the end of the load
    PERFORM setval('tavix_pcp.sq_item_tabela_pcp_insumo',
                   (SELECT max(id_item_tabela_pcp_insumo) FROM tavix_pcp.item_tabela_pcp_insumo)::bigint);
    CALL pkg_tabela_pcp.calc_ficha_tecnica_consum_parc(v_ordem, 0, v_enc);

    SELECT min(i.sequencial_produto) INTO v_produto FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = v_ordem;
    INSERT INTO tavix_pcp.item_tabela_pcp_insumo
           (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, codigo_unidade_medida, sequencial_produto,
            consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_objeto_custo,
            codigo_conta_contabil, origem, especie, descartar, requisicao, permite_alteracao, insumo_rastreado,
            id_tabela_pcp_encerramento, usuario, data_criacao)
    SELECT nextval('tavix_pcp.sq_item_tabela_pcp_insumo'), v_ordem, 20006, 'RL', v_produto, 0, 0, 2,
           l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.codigo_conta_contabil_consumo,
           'M', 'I', 0, 0, 1, 0, v_enc, 'SUPERVISOR', date_trunc('day', t.data_programacao) + time '17:40'
      FROM tavix_pcp.tabela_pcp t
      JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
     WHERE t.id_tabela_pcp = v_ordem;

    UPDATE tavix_pcp.item_tabela_pcp_insumo x
       SET usuario = 'SUPERVISOR', data_criacao = date_trunc('day', t.data_programacao) + time '18:00'
      FROM tavix_pcp.tabela_pcp t
     WHERE x.id_tabela_pcp = v_ordem AND t.id_tabela_pcp = v_ordem
       AND x.id_tabela_pcp_encerramento = v_enc AND x.origem = 'A';
END
$$;
