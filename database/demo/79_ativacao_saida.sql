-- Switching production output on ("Saí" on the industrialised page) waits for the processes
-- that take the products:
--   * line 9's second stage (Cozimento e Desfiamento) weighs its input automatically, so the
--     products of the first stage must each be a raw material there of exactly one order
--     whose input runs from the order's day on;
--   * the first item of today's line-9 order that runs its input only is consumed
--     automatically at line 10's Moagem, where today's running order takes it.
-- Today, on line 9: the order whose input only runs (output off) passes both checks and gets
-- its item linked to line 10's raw material when its output is switched on; tomorrow's
-- released orders are refused (nothing runs at the cooking stage from tomorrow on). Stopping
-- line 10's running order first shows the destination's refusal.
UPDATE tavix_pcp.linha_producao_processo
   SET pesagem_entrada = 'A'
 WHERE id_linha_producao = 9 AND id_processo = 218;

DO $$
DECLARE
    v_origem  numeric;  -- today's line-9 order whose input runs, output off
    v_cozinha numeric;  -- another of today's running line-9 orders: it takes the products at the next stage
    v_destino numeric;  -- today's running line-10 order with items in Moagem
    v_item    record;
BEGIN
    SELECT t.id_tabela_pcp INTO v_origem
      FROM tavix_pcp.tabela_pcp t
     CROSS JOIN LATERAL pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,
                                                                      t.data_encerramento, t.data_fechamento) s
     WHERE t.id_linha_producao = 9 AND t.data_programacao = demo.hoje() AND t.situacao = 'A'
       AND t.data_encerramento IS NULL AND s.situacao_historico = 'E'
       AND EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.id_processo = 215)
     ORDER BY t.id_tabela_pcp LIMIT 1;
    SELECT t.id_tabela_pcp INTO v_cozinha
      FROM tavix_pcp.tabela_pcp t
     CROSS JOIN LATERAL pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,
                                                                      t.data_encerramento, t.data_fechamento) s
     WHERE t.id_linha_producao = 9 AND t.data_programacao = demo.hoje() AND t.situacao = 'A'
       AND t.data_encerramento IS NULL AND s.situacao_historico IN ('A', 'E')
       AND t.id_tabela_pcp IS DISTINCT FROM v_origem
       AND EXISTS (SELECT 1 FROM tavix_pcp.ordem_producao m WHERE m.id_tabela_pcp = t.id_tabela_pcp)
     ORDER BY t.id_tabela_pcp LIMIT 1;
    SELECT t.id_tabela_pcp INTO v_destino
      FROM tavix_pcp.tabela_pcp t
     CROSS JOIN LATERAL pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,
                                                                      t.data_encerramento, t.data_fechamento) s
     WHERE t.id_linha_producao = 10 AND t.data_programacao = demo.hoje() AND t.situacao = 'A'
       AND t.data_encerramento IS NULL AND s.situacao_historico IN ('A', 'E')
       AND EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = t.id_tabela_pcp AND i.id_processo = 211)
       AND EXISTS (SELECT 1 FROM tavix_pcp.ordem_producao m WHERE m.id_tabela_pcp = t.id_tabela_pcp)
     ORDER BY t.id_tabela_pcp LIMIT 1;
    IF v_origem IS NULL OR v_cozinha IS NULL THEN
        RETURN;
    END IF;

    -- The cooking stage of the other running order takes each product of the first stage once.
    INSERT INTO tavix_pcp.ordem_producao (
        id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia, quantidade,
        codigo_unidade_medida, data, situacao, usuario, id_parametro_lote, id_processo)
    SELECT (SELECT max(x.id_ordem_producao) FROM tavix_pcp.ordem_producao x) + row_number() OVER (ORDER BY p.produto),
           m.id_tabela_pcp, m.codigo_empresa, p.produto, m.id_procedencia, m.quantidade, m.codigo_unidade_medida,
           m.data, m.situacao, m.usuario, m.id_parametro_lote, 218
      FROM (SELECT DISTINCT i.sequencial_produto AS produto
              FROM tavix_pcp.item_tabela_pcp i
             WHERE i.id_tabela_pcp = v_origem AND i.id_processo = 215) p
     CROSS JOIN LATERAL (SELECT * FROM tavix_pcp.ordem_producao m
                          WHERE m.id_tabela_pcp = v_cozinha ORDER BY m.id_ordem_producao LIMIT 1) m;

    IF v_destino IS NULL THEN
        RETURN;
    END IF;
    -- The first item of the order is consumed automatically at line 10's Moagem, where the
    -- running order takes its product.
    SELECT i.id_item_tabela_pcp, i.sequencial_produto INTO v_item
      FROM tavix_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = v_origem AND i.id_processo = 215
     ORDER BY i.id_item_tabela_pcp LIMIT 1;
    UPDATE tavix_pcp.item_tabela_pcp
       SET gera_consumo_auto_op_destino = 1, id_linha_producao_destino = 10, id_processo_destino = 211
     WHERE id_item_tabela_pcp = v_item.id_item_tabela_pcp;
    INSERT INTO tavix_pcp.ordem_producao (
        id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia, quantidade,
        codigo_unidade_medida, data, situacao, usuario, id_parametro_lote, id_processo)
    SELECT (SELECT max(x.id_ordem_producao) FROM tavix_pcp.ordem_producao x) + 1,
           m.id_tabela_pcp, m.codigo_empresa, v_item.sequencial_produto, m.id_procedencia, m.quantidade,
           m.codigo_unidade_medida, m.data, m.situacao, m.usuario, m.id_parametro_lote, 211
      FROM tavix_pcp.ordem_producao m
     WHERE m.id_tabela_pcp = v_destino
     ORDER BY m.id_ordem_producao LIMIT 1;
END
$$;
