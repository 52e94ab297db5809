-- The orders that keep an order's output from being switched on, and the production items
-- that plan a customer order item made to order. Neither commits: both run inside the
-- caller's transaction.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- The orders of the line that are not finished while the given order's output is about to
-- be switched on: the output of a line follows the days in order, so an order of an earlier
-- programming day must stop running before a later one starts producing.
--
-- Rule: an order other than p_id_tabela_pcp counts when it belongs to line
-- p_id_linha_producao, is released (liberado = 1), is neither cancelled ('X') nor awaiting
-- approval ('W'), has no ending (data_encerramento null and situacao <> 'C'), was
-- programmed on a day before the given order's programming day, and something of it still
-- runs (its newest activity period is open in state 'A', 'E' or 'S': the list shows it as
-- "Ativa"). The answer names them as "OP 12, OP 15" in number order, at most 20 of them
-- followed by ", ..."; it is empty when there is none. An order without a programming day
-- is held up by nothing.
CREATE FUNCTION pkg_tabela_pcp.op_abertas(p_id_tabela_pcp numeric, p_id_linha_producao numeric) RETURNS text
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_dia   timestamp;
    v_lista text;
    v_total bigint;
BEGIN
    IF p_id_tabela_pcp IS NULL THEN
        RAISE EXCEPTION 'Ordem de Produção não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT date_trunc('day', t.data_programacao) INTO v_dia
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_tabela_pcp = p_id_tabela_pcp;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', p_id_tabela_pcp USING ERRCODE = 'no_data_found';
    END IF;
    IF v_dia IS NULL THEN
        RETURN '';
    END IF;
    SELECT string_agg('OP ' || a.id_tabela_pcp::text, ', ' ORDER BY a.id_tabela_pcp) FILTER (WHERE a.n <= 20),
           count(*)
      INTO v_lista, v_total
      FROM (SELECT t.id_tabela_pcp, row_number() OVER (ORDER BY t.id_tabela_pcp) AS n
              FROM tavix_pcp.tabela_pcp t
             CROSS JOIN LATERAL pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao,
                                                                              t.data_encerramento,
                                                                              t.data_fechamento) s
             WHERE t.id_linha_producao = p_id_linha_producao
               AND t.id_tabela_pcp <> p_id_tabela_pcp
               AND coalesce(t.liberado, 0) = 1
               AND t.situacao NOT IN ('X', 'W', 'C')
               AND t.data_encerramento IS NULL
               AND t.data_programacao < v_dia
               AND s.situacao_historico IN ('A', 'E', 'S')) a;
    IF v_total > 20 THEN
        v_lista := v_lista || ', ...';
    END IF;
    RETURN coalesce(v_lista, '');
END
$$;

-- Plans what remains of a customer order item made to order in the production order
-- p_id_tabela_pcp_origem: one production item of the item's product carrying the customer
-- order, for the part of the item the production items of that customer order and product do
-- not plan yet (they cover the customer order's items of the product in item order). The customer item is locked first, so two planners attaching it at once plan it
-- once; the target order is locked through ordem_travada. Refused: an unknown item or order,
-- an item of a customer order no longer open ('A') or not planned or in production ('PL',
-- 'PR'), nothing left to plan, a target order closed, ended, cancelled or released.
CREATE PROCEDURE pkg_tabela_pcp.gera_item_encomenda(p_id_tabela_pcp_origem numeric,
                                                    p_sequencial_item_pedido numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_item     record;
    v_ordem    tavix_pcp.tabela_pcp;
    v_restante numeric;
    v_processo numeric;
    v_modelo   tavix_pcp.item_tabela_pcp;
    v_produto  tavix_ven.produto;
BEGIN
    IF p_sequencial_item_pedido IS NULL THEN
        RAISE EXCEPTION 'Item do pedido não informado.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT ip.sequencial_item_pedido, ip.sequencial_pedido, ip.sequencial_produto, ip.quantidade,
           ip.tipo_unidade_medida, pe.situacao, pe.situacao_producao
      INTO v_item
      FROM tavix_ven.item_pedido ip
      JOIN tavix_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
     WHERE ip.sequencial_item_pedido = p_sequencial_item_pedido
       FOR NO KEY UPDATE OF ip;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Item % do pedido não encontrado.', p_sequencial_item_pedido USING ERRCODE = 'no_data_found';
    END IF;
    IF coalesce(v_item.situacao, ' ') <> 'A' OR coalesce(v_item.situacao_producao, ' ') NOT IN ('PL', 'PR') THEN
        RAISE EXCEPTION 'O Pedido % não está aberto para a produção.', v_item.sequencial_pedido
              USING ERRCODE = 'check_violation';
    END IF;

    v_ordem := pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp_origem);
    IF v_ordem.data_fechamento IS NOT NULL THEN
        RAISE EXCEPTION 'A Ordem de Produção % está fechada.', p_id_tabela_pcp_origem USING ERRCODE = 'check_violation';
    ELSIF v_ordem.data_encerramento IS NOT NULL OR v_ordem.situacao = 'C' THEN
        RAISE EXCEPTION 'A Ordem de Produção % está encerrada.', p_id_tabela_pcp_origem USING ERRCODE = 'check_violation';
    ELSIF v_ordem.situacao = 'X' THEN
        RAISE EXCEPTION 'A Ordem de Produção % está cancelada.', p_id_tabela_pcp_origem USING ERRCODE = 'check_violation';
    ELSIF coalesce(v_ordem.liberado, 0) = 1 THEN
        RAISE EXCEPTION 'A Ordem de Produção % já está liberada.', p_id_tabela_pcp_origem USING ERRCODE = 'check_violation';
    END IF;

    -- what the production items plan for the customer order's product covers its items in
    -- their order: this item keeps what the planned quantity leaves of it after the items
    -- before it (two items of one product are each planned once, never twice)
    SELECT least(coalesce(v_item.quantidade, 0),
                 greatest(0, a.ate_este - coalesce((
                     SELECT sum(i.quantidade_produzir)
                       FROM tavix_pcp.item_tabela_pcp i
                      WHERE i.sequencial_pedido = v_item.sequencial_pedido
                        AND i.sequencial_produto = v_item.sequencial_produto), 0)))
      INTO v_restante
      FROM (SELECT sum(coalesce(ip.quantidade, 0)) AS ate_este
              FROM tavix_ven.item_pedido ip
             WHERE ip.sequencial_pedido = v_item.sequencial_pedido
               AND ip.sequencial_produto = v_item.sequencial_produto
               AND ip.sequencial_item_pedido <= v_item.sequencial_item_pedido) a;
    IF v_restante <= 0 THEN
        RAISE EXCEPTION 'O item % do Pedido % já está todo programado.', p_sequencial_item_pedido,
              v_item.sequencial_pedido USING ERRCODE = 'check_violation';
    END IF;

    -- the process the order already makes this product in, else the one its other items are
    -- made in (an order's items keep to one group of processes), else the first process of the
    -- line that prints labels, else the line's first process
    SELECT i.id_processo INTO v_processo
      FROM tavix_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = p_id_tabela_pcp_origem
       AND i.id_processo IS NOT NULL
     ORDER BY (i.sequencial_produto = v_item.sequencial_produto) DESC, i.id_item_tabela_pcp
     LIMIT 1;
    IF v_processo IS NULL THEN
        SELECT lpp.id_processo INTO v_processo
          FROM tavix_pcp.linha_producao_processo lpp
         WHERE lpp.id_linha_producao = v_ordem.id_linha_producao
         ORDER BY coalesce(lpp.imprimir_etiqueta, 0) DESC, lpp.sequencia, lpp.id_processo
         LIMIT 1;
    END IF;

    -- The item's parameters (lot, labels, shelf life, pieces and weight limits, tares) are
    -- those of the product's newest item that has them, as the planner would have typed them
    -- again; a product never planned before takes its own label layouts and open limits.
    SELECT i.* INTO v_modelo
      FROM tavix_pcp.item_tabela_pcp i
     WHERE i.sequencial_produto = v_item.sequencial_produto
       AND i.qtd_minima_pecas > 0 AND i.qtd_maxima_pecas > 0
       AND i.limite_minimo_peso > 0 AND i.limite_maximo_peso > 0
     ORDER BY i.id_item_tabela_pcp DESC
     LIMIT 1;
    SELECT p.* INTO v_produto FROM tavix_ven.produto p WHERE p.sequencial_produto = v_item.sequencial_produto;

    INSERT INTO tavix_pcp.item_tabela_pcp
           (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo,
            situacao, quantidade_produzir, tipo_unidade_medida, prioridade_producao, data_producao, data_etiqueta,
            dias_validade, dias_congelamento, formato_data_etiqueta, imprime_validade, imprime_data_producao,
            imprime_rastreabilidade, sif, registro_rotulo, limite_minimo_peso, limite_maximo_peso, qtd_minima_pecas,
            qtd_maxima_pecas, tara_embalagem, id_idioma, id_layout_exp, id_layout_exp_secundario,
            id_layout_etq_interna, id_layout_etq_interna_sec, id_layout_etiqueta_pallet, sequencial_pedido,
            turno1, turno2, turno3, turno4, observacao)
    VALUES (nextval('tavix_pcp.sq_item_tabela_pcp'), p_id_tabela_pcp_origem, v_ordem.codigo_empresa,
            v_item.sequencial_produto, v_modelo.id_parametro_lote, v_processo, 'A', v_restante,
            CASE WHEN v_item.tipo_unidade_medida = 'U' THEN 'U' ELSE 'P' END,
            (SELECT coalesce(max(i.prioridade_producao), 0) + 1 FROM tavix_pcp.item_tabela_pcp i
              WHERE i.id_tabela_pcp = p_id_tabela_pcp_origem),
            v_ordem.data_programacao, v_ordem.data_programacao,
            coalesce(v_modelo.dias_validade, v_produto.dias_validade), v_modelo.dias_congelamento,
            coalesce(v_modelo.formato_data_etiqueta, 'DD/MM/YYYY'), coalesce(v_modelo.imprime_validade, 1),
            coalesce(v_modelo.imprime_data_producao, 1), coalesce(v_modelo.imprime_rastreabilidade, 1),
            v_modelo.sif, coalesce(v_modelo.registro_rotulo, v_produto.registro_rotulo),
            coalesce(v_modelo.limite_minimo_peso, 0.001), coalesce(v_modelo.limite_maximo_peso, 99999),
            coalesce(v_modelo.qtd_minima_pecas, 1), coalesce(v_modelo.qtd_maxima_pecas, 99999),
            v_modelo.tara_embalagem, v_modelo.id_idioma,
            coalesce(v_modelo.id_layout_exp, v_produto.id_layout_test_padrao),
            coalesce(v_modelo.id_layout_exp_secundario, v_produto.id_layout_test_secundario),
            coalesce(v_modelo.id_layout_etq_interna, v_produto.id_layout_etq_interna),
            coalesce(v_modelo.id_layout_etq_interna_sec, v_produto.id_layout_etq_interna_sec),
            coalesce(v_modelo.id_layout_etiqueta_pallet, v_produto.id_layout_etq_pallet),
            v_item.sequencial_pedido, coalesce(v_ordem.turno1, 0), coalesce(v_ordem.turno2, 0),
            coalesce(v_ordem.turno3, 0), coalesce(v_ordem.turno4, 0),
            'Encomenda do pedido ' || v_item.sequencial_pedido);
END
$$;
