-- Copying production orders onto a line and dates the planner chooses. Other
-- routines of the same package live in files of their own, so the schema may
-- already exist.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- Products an order cannot be copied with because it has more than one item
-- of them: the copy could not tell which of the items to take.
CREATE FUNCTION pkg_tabela_pcp.produtos_duplicados(p_id_tabela_pcp numeric)
    RETURNS TABLE (sequencial_produto numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT i.sequencial_produto
      FROM tavix_pcp.item_tabela_pcp i
     WHERE i.id_tabela_pcp = p_id_tabela_pcp
     GROUP BY i.sequencial_produto
    HAVING count(*) > 1
$$;

-- Products of a production order ('P' origin) that are not made for its yield
-- family, and so are left out of its copies: a product counts when its material
-- is a finished product, its sales line produces ('P', 'M', 'E', 'I', 'T'), it
-- is among the order's sales-order items when the order has one, and, when the
-- plant measures yields, it belongs to a group of the order's family (any
-- family for a product of several families or an order without family). Orders
-- of other origins keep every product.
CREATE FUNCTION pkg_tabela_pcp.produtos_fora_da_familia(p_id_tabela_pcp numeric)
    RETURNS TABLE (sequencial_produto numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT DISTINCT i.sequencial_produto
      FROM tavix_pcp.tabela_pcp t
      JOIN tavix_pcp.item_tabela_pcp i ON i.id_tabela_pcp = t.id_tabela_pcp
     WHERE t.id_tabela_pcp = p_id_tabela_pcp
       AND t.origem = 'P'
       AND NOT EXISTS (
           SELECT 1
             FROM tavix_ven.produto p
             JOIN tavix_mat.material m ON m.codigo_material = p.codigo_material AND m.tipo_material = 'P'
             JOIN tavix_ven.linha l ON l.sequencial_linha = p.sequencial_linha
                                   AND l.origem IN ('P', 'M', 'E', 'I', 'T')
            WHERE p.sequencial_produto = i.sequencial_produto
              AND (coalesce(t.id_ordem_venda, 0) = 0
                   OR EXISTS (SELECT 1 FROM tavix_ven.ordem_venda_item ovi
                               WHERE ovi.id_ordem_venda = t.id_ordem_venda
                                 AND ovi.sequencial_produto = p.sequencial_produto))
              AND (coalesce((SELECT c.utiliza_rendimento FROM tavix.config_tavix c LIMIT 1), 0) <> 1
                   OR (p.id_grupo IS NOT NULL
                       AND (t.id_familia IS NULL OR coalesce(p.pertence_varias_familias, 0) = 1
                            OR EXISTS (SELECT 1 FROM tavix_pcp.grupo g
                                        WHERE g.id_grupo = p.id_grupo AND g.id_familia = t.id_familia)))))
$$;

-- The stage a copied row takes on the target line: its own stage when the
-- target line has it, else the target line's first stage; none on a line
-- without stages.
CREATE FUNCTION pkg_tabela_pcp.etapa_na_linha(p_id_linha_producao numeric, p_id_processo numeric)
    RETURNS numeric
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT lp.id_processo
      FROM tavix_pcp.linha_producao_processo lp
     WHERE lp.id_linha_producao = p_id_linha_producao
     ORDER BY (lp.id_processo IS NOT DISTINCT FROM p_id_processo) DESC, lp.sequencia
     LIMIT 1
$$;

-- Copies one order, or every order listed under key 11 of the session's IN
-- clause when p_id_tabela_pcp is 0, p_quantidade times onto the target line.
-- Each copy is a new active, unreleased order of the line's company, with no
-- mother, at the end of the line's priorities, programmed on
-- p_data_programacao (none: a generic order). Its items are the source's,
-- except the products named by produtos_duplicados and produtos_fora_da_familia,
-- produced on p_data_producao (none: the programming date), labelled on
-- p_data_etiqueta and from animals slaughtered on p_data_abate (none: left
-- empty), with nothing produced yet. With p_copiar_materia_prima = 1 the raw
-- materials go along (leftovers, which are results, do not), with their
-- accepted destinations and terminals but without the reception, traced box
-- or slaughter lot that fed the source, which the copy cannot consume again.
-- Returns the new order numbers in the order they were made. All or nothing:
-- an unknown or inactive line, an empty list, an unknown source, a quantity
-- below 1 or a source whose every item is outside its family refuses the
-- whole copy. Never commits.
CREATE FUNCTION pkg_tabela_pcp.copiar_ordem_producao(
        p_id_tabela_pcp numeric, p_data_producao timestamp, p_data_abate timestamp,
        p_data_programacao timestamp, p_id_linha_producao numeric, p_data_etiqueta timestamp,
        p_copiar_materia_prima numeric, p_quantidade numeric)
    RETURNS numeric[]
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_linha      tavix_pcp.linha_producao;
    v_origens    numeric[];
    v_faltando   numeric;
    v_origem     tavix_pcp.tabela_pcp;
    v_nova       numeric;
    v_prioridade numeric;
    v_novas      numeric[] := '{}';
    v_fora       numeric[];
    v_producao   timestamp(0) := coalesce(p_data_producao, p_data_programacao);
    v_vezes      integer := coalesce(p_quantidade, 1)::integer;
BEGIN
    IF v_vezes < 1 THEN
        RAISE EXCEPTION 'A quantidade de cópias deve ser maior que zero.' USING ERRCODE = 'invalid_parameter_value';
    END IF;
    SELECT * INTO v_linha FROM tavix_pcp.linha_producao l WHERE l.id_linha_producao = p_id_linha_producao;
    IF NOT FOUND OR coalesce(v_linha.ativa, 0) <> 1 THEN
        RAISE EXCEPTION 'Linha de Produção não existe ou está desativada.' USING ERRCODE = 'no_data_found';
    END IF;

    IF coalesce(p_id_tabela_pcp, 0) = 0 THEN
        SELECT array_agg(DISTINCT c.numero ORDER BY c.numero) INTO v_origens
          FROM tavix.clausula_in c WHERE c.chave = 11 AND c.numero IS NOT NULL;
    ELSE
        v_origens := ARRAY[p_id_tabela_pcp];
    END IF;
    IF v_origens IS NULL THEN
        RAISE EXCEPTION 'Não foi selecionada nenhuma Ordem de Produção para ser copiada.' USING ERRCODE = 'no_data_found';
    END IF;
    SELECT s.id INTO v_faltando
      FROM unnest(v_origens) s(id)
     WHERE NOT EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = s.id)
     ORDER BY s.id LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'Ordem de Produção % não encontrada.', v_faltando USING ERRCODE = 'no_data_found';
    END IF;

    -- the line's priorities are handed out one after the other: two planners copying onto
    -- the same line wait for each other here
    PERFORM 1 FROM tavix_pcp.linha_producao l WHERE l.id_linha_producao = p_id_linha_producao FOR NO KEY UPDATE;
    SELECT coalesce(max(t.prioridade), 0) INTO v_prioridade
      FROM tavix_pcp.tabela_pcp t WHERE t.id_linha_producao = p_id_linha_producao;

    FOR v_origem IN SELECT t.* FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp = ANY (v_origens)
                     ORDER BY t.id_tabela_pcp LOOP
        SELECT coalesce(array_agg(x.sequencial_produto), '{}') INTO v_fora
          FROM (SELECT d.sequencial_produto FROM pkg_tabela_pcp.produtos_duplicados(v_origem.id_tabela_pcp) d
                UNION
                SELECT f.sequencial_produto FROM pkg_tabela_pcp.produtos_fora_da_familia(v_origem.id_tabela_pcp) f) x;
        IF EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = v_origem.id_tabela_pcp)
           AND NOT EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i
                            WHERE i.id_tabela_pcp = v_origem.id_tabela_pcp
                              AND i.sequencial_produto NOT IN (SELECT f.sequencial_produto
                                                                 FROM pkg_tabela_pcp.produtos_fora_da_familia(v_origem.id_tabela_pcp) f)) THEN
            RAISE EXCEPTION 'A Ordem de Produção % não pode ser copiada: nenhum produto é da família de rendimento.',
                v_origem.id_tabela_pcp USING ERRCODE = 'check_violation';
        END IF;

        FOR k IN 1 .. v_vezes LOOP
            v_nova := nextval('tavix_pcp.sq_tabela_pcp');
            v_prioridade := v_prioridade + 1;
            INSERT INTO tavix_pcp.tabela_pcp
                   (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, justificativa_reprocesso, descricao,
                    prioridade, data_abertura, data_programacao, id_linha_producao, id_familia, quantidade,
                    id_ordem_venda, lote_abate_etiqueta, finaliza_ordem_automatico, turno1, turno2, turno3, turno4,
                    ativa_entrada, ativa_saida, id_entidade_terceira, id_recepcao_produto, producao_conjunta, liberado)
            VALUES (v_nova, v_linha.codigo_empresa, 'A',
                    CASE WHEN v_linha.tipo_processo = 'D' THEN 'P' ELSE v_linha.tipo_processo END,
                    v_origem.operacao, v_origem.justificativa_reprocesso, v_origem.descricao, v_prioridade,
                    date_trunc('second', localtimestamp), p_data_programacao, p_id_linha_producao,
                    v_origem.id_familia, v_origem.quantidade, v_origem.id_ordem_venda, v_origem.lote_abate_etiqueta,
                    v_origem.finaliza_ordem_automatico, v_origem.turno1, v_origem.turno2, v_origem.turno3,
                    v_origem.turno4, 0, 0, v_origem.id_entidade_terceira, v_origem.id_recepcao_produto,
                    v_origem.producao_conjunta, 0);

            INSERT INTO tavix_pcp.item_tabela_pcp
                   (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote,
                    id_processo, situacao, quantidade_produzir, tipo_unidade_medida, prioridade_producao,
                    data_producao, data_etiqueta, data_abate, dias_validade, dias_congelamento,
                    formato_data_etiqueta, imprime_validade, imprime_data_producao, imprime_rastreabilidade,
                    imprimir_data_abate_reprocesso, rastreabilidade, fator_rastreabilidade_desossa, sif,
                    registro_rotulo, codigo_logistica, contra_marca, id_ov_contra_marca_item, sexo,
                    especificacao_produto, observacao, id_ordem_venda, sequencial_pedido, id_contrato,
                    valor_unitario_dolar, percentual_desossa, limite_minimo_peso, limite_maximo_peso,
                    qtd_minima_pecas, qtd_maxima_pecas, tara_embalagem, tara_ordem_producao,
                    percentual_variacao_embalagem, tolerancia, quantidade_caixas_pa, id_idioma, id_layout_exp,
                    id_layout_exp_secundario, id_layout_etq_interna, id_layout_etq_interna_sec,
                    id_layout_exp_reprocesso, id_layout_etiqueta_pallet, imprime_etiqueta_pallet,
                    quantidade_produzida_pallet, unidade_produzida_pallet, pallet_distinto,
                    enderecar_automaticamente, id_endereco_almoxarifado, gera_consumo_auto_op_destino,
                    id_linha_producao_destino, id_processo_destino, turno1, turno2, turno3, turno4)
            SELECT nextval('tavix_pcp.sq_item_tabela_pcp'), v_nova, v_linha.codigo_empresa, i.sequencial_produto,
                   i.id_parametro_lote,
                   CASE WHEN v_origem.id_linha_producao IS NOT DISTINCT FROM p_id_linha_producao THEN i.id_processo
                        ELSE pkg_tabela_pcp.etapa_na_linha(p_id_linha_producao, i.id_processo) END,
                   'A', i.quantidade_produzir, i.tipo_unidade_medida, i.prioridade_producao,
                   v_producao, p_data_etiqueta, p_data_abate, i.dias_validade, i.dias_congelamento,
                   i.formato_data_etiqueta, i.imprime_validade, i.imprime_data_producao, i.imprime_rastreabilidade,
                   i.imprimir_data_abate_reprocesso, i.rastreabilidade, i.fator_rastreabilidade_desossa, i.sif,
                   i.registro_rotulo, i.codigo_logistica, i.contra_marca, i.id_ov_contra_marca_item, i.sexo,
                   i.especificacao_produto, i.observacao, i.id_ordem_venda, i.sequencial_pedido, i.id_contrato,
                   i.valor_unitario_dolar, i.percentual_desossa, i.limite_minimo_peso, i.limite_maximo_peso,
                   i.qtd_minima_pecas, i.qtd_maxima_pecas, i.tara_embalagem, i.tara_ordem_producao,
                   i.percentual_variacao_embalagem, i.tolerancia, i.quantidade_caixas_pa, i.id_idioma,
                   i.id_layout_exp, i.id_layout_exp_secundario, i.id_layout_etq_interna,
                   i.id_layout_etq_interna_sec, i.id_layout_exp_reprocesso, i.id_layout_etiqueta_pallet,
                   i.imprime_etiqueta_pallet, i.quantidade_produzida_pallet, i.unidade_produzida_pallet,
                   i.pallet_distinto, i.enderecar_automaticamente, i.id_endereco_almoxarifado,
                   i.gera_consumo_auto_op_destino, i.id_linha_producao_destino, i.id_processo_destino,
                   i.turno1, i.turno2, i.turno3, i.turno4
              FROM tavix_pcp.item_tabela_pcp i
             WHERE i.id_tabela_pcp = v_origem.id_tabela_pcp
               AND i.sequencial_produto <> ALL (v_fora)
             ORDER BY i.id_item_tabela_pcp;

            IF coalesce(p_copiar_materia_prima, 0) = 1 THEN
                WITH mapa AS MATERIALIZED (
                         SELECT o.id_ordem_producao AS antiga, nextval('tavix_pcp.sq_ordem_producao') AS nova
                           FROM tavix_pcp.ordem_producao o
                          WHERE o.id_tabela_pcp = v_origem.id_tabela_pcp AND coalesce(o.sobra, 0) = 0
                          ORDER BY o.id_ordem_producao),
                     materias AS (
                         INSERT INTO tavix_pcp.ordem_producao
                                (id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia,
                                 quantidade, codigo_unidade_medida, data, data_abate, situacao, usuario, observacao,
                                 sif, id_parametro_lote, id_processo, sobra, ignora_pesagem_conferencia,
                                 ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
                         SELECT m.nova, v_nova, v_linha.codigo_empresa, o.sequencial_produto, o.id_procedencia,
                                o.quantidade, o.codigo_unidade_medida, v_producao, p_data_abate, 'P', session_user,
                                o.observacao, o.sif, o.id_parametro_lote,
                                CASE WHEN v_origem.id_linha_producao IS NOT DISTINCT FROM p_id_linha_producao
                                     THEN o.id_processo
                                     ELSE pkg_tabela_pcp.etapa_na_linha(p_id_linha_producao, o.id_processo) END,
                                0, o.ignora_pesagem_conferencia, o.ignora_leitura_etiqueta,
                                o.turno1, o.turno2, o.turno3, o.turno4
                           FROM mapa m JOIN tavix_pcp.ordem_producao o ON o.id_ordem_producao = m.antiga
                         RETURNING 1),
                     destinos AS (
                         INSERT INTO tavix_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate)
                         SELECT m.nova, d.id_destino_abate
                           FROM mapa m JOIN tavix_pcp.ordem_producao_procedencia d ON d.id_ordem_producao = m.antiga
                         RETURNING 1)
                INSERT INTO tavix_pcp.ordem_producao_terminal (id_ordem_producao, id_parametro_balanca)
                SELECT m.nova, x.id_parametro_balanca
                  FROM mapa m JOIN tavix_pcp.ordem_producao_terminal x ON x.id_ordem_producao = m.antiga;
            END IF;
            v_novas := v_novas || v_nova;
        END LOOP;
    END LOOP;
    RETURN v_novas;
END
$$;
