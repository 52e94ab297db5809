-- Sales orders: allocation of production and the pre-payment rule.
CREATE SCHEMA pkg_ordem_venda;
COMMENT ON SCHEMA pkg_ordem_venda IS 'Pacote TAVIX_VEN.PKG_ORDEM_VENDA: ordens de venda';

CREATE FUNCTION pkg_ordem_venda.confere_ordem_venda(p_id_ordem_venda numeric) RETURNS tavix_ven.ordem_venda
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v tavix_ven.ordem_venda;
BEGIN
    IF p_id_ordem_venda IS NULL THEN
        RAISE EXCEPTION 'Ordem de venda não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT * INTO v FROM tavix_ven.ordem_venda o WHERE o.id_ordem_venda = p_id_ordem_venda;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Ordem de venda % não cadastrada.', p_id_ordem_venda USING ERRCODE = 'no_data_found';
    END IF;
    RETURN v;
END
$$;

-- Quantity of a product already programmed for a sales order: the quantities
-- to produce of the items of every order that is not cancelled, where the
-- item names the sales order or, naming none, its order does. Items without
-- a limit (999999999 or more) program nothing definite and are left out.
-- p_codigo_empresa 0 counts every company's orders.
CREATE FUNCTION pkg_ordem_venda.total_alocado(p_id_ordem_venda numeric,
                                              p_sequencial_produto numeric,
                                              p_codigo_empresa numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    PERFORM pkg_ordem_venda.confere_ordem_venda(p_id_ordem_venda);
    IF p_sequencial_produto IS NULL THEN
        RAISE EXCEPTION 'Produto não informado.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF p_codigo_empresa IS NULL OR p_codigo_empresa < 0 THEN
        RAISE EXCEPTION 'Empresa inválida: % (0 = todas).', coalesce(p_codigo_empresa::text, 'nula')
              USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN coalesce((
        SELECT sum(i.quantidade_produzir)
          FROM tavix_pcp.item_tabela_pcp i
          JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
         WHERE i.sequencial_produto = p_sequencial_produto
           AND (i.id_ordem_venda = p_id_ordem_venda
                OR (i.id_ordem_venda IS NULL AND t.id_ordem_venda = p_id_ordem_venda))
           AND t.situacao <> 'X'
           AND coalesce(i.quantidade_produzir, 0) < 999999999
           AND (p_codigo_empresa = 0 OR t.codigo_empresa = p_codigo_empresa)), 0);
END
$$;

-- 1 when the sales order's pre-payment must be proven before its production
-- is invoiced: the order is sold with pre-payment under a payment term that
-- asks for an advance; 0 otherwise.
CREATE FUNCTION pkg_ordem_venda.valida_pre_pagto_faturamento(p_id_ordem_venda numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v            tavix_ven.ordem_venda;
    v_percentual numeric;
BEGIN
    v := pkg_ordem_venda.confere_ordem_venda(p_id_ordem_venda);
    IF coalesce(v.pre_pagamento, 0) <> 1 THEN
        RETURN 0;
    END IF;
    SELECT f.percentual_adiantamento INTO v_percentual
      FROM tavix_ven.forma_pagamento_exportacao f
     WHERE f.id_forma_pagamento_exportacao = v.id_forma_pagamento_exportacao;
    RETURN CASE WHEN coalesce(v_percentual, 0) > 0 THEN 1 ELSE 0 END;
END
$$;
