-- Items to produce of production orders (tavix_pcp.item_tabela_pcp): what the
-- checks before an item is stored ask of the sales order's pre-payment.
--
-- A sales order sold with pre-payment "Produção" (pre_pagamento = 1 under a
-- payment term with an advance percentage) may only be produced for once an
-- advance-payment order item (tipo 'A', written 'AD' by some entries) is bound to it or to one of its
-- invoices, and the advance paid must cover what the item's quantity is worth.
CREATE SCHEMA pkg_item_tabela_pcp;
COMMENT ON SCHEMA pkg_item_tabela_pcp IS 'Pacote TAVIX_PCP.PKG_ITEM_TABELA_PCP: itens a produzir das O.P.';

-- 1 when production may be programmed for the sales order as far as its
-- pre-payment goes: no pre-payment to prove, or an advance bound to it or to
-- one of its invoices; 0 otherwise. Null for a null sales order.
CREATE FUNCTION pkg_item_tabela_pcp.adiantamento_vinculado(p_id_ordem_venda numeric) RETURNS numeric
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_id_ordem_venda IS NULL THEN
        RETURN NULL;
    END IF;
    IF pkg_ordem_venda.valida_pre_pagto_faturamento(p_id_ordem_venda) = 0 THEN
        RETURN 1;
    END IF;
    RETURN CASE WHEN EXISTS (
        SELECT 1
          FROM tavix_fin.ordem_pagamento_item i
         WHERE i.tipo IN ('A', 'AD')
           AND (i.id_ordem_venda = p_id_ordem_venda
                OR i.id_invoice IN (SELECT v.id_invoice FROM tavix_ven.invoice v
                                     WHERE v.id_ordem_venda = p_id_ordem_venda)))
        THEN 1 ELSE 0 END;
END
$$;

-- The advance a quantity of a product of the sales order is worth (quantity
-- x the sales order item's unit price x the term's percentage / 100, rounded
-- to cents) and the advances paid for the sales order (valor_vinculado of its
-- 'A' payment items). No row when the sales order asks for no pre-payment or
-- does not sell the product.
CREATE FUNCTION pkg_item_tabela_pcp.adiantamento_item(p_id_ordem_venda numeric,
                                                      p_sequencial_produto numeric,
                                                      p_quantidade numeric)
    RETURNS TABLE (percentual numeric, calculado numeric, pago numeric)
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem      tavix_ven.ordem_venda;
    v_percentual numeric;
    v_preco      numeric;
BEGIN
    IF p_id_ordem_venda IS NULL OR pkg_ordem_venda.valida_pre_pagto_faturamento(p_id_ordem_venda) = 0 THEN
        RETURN;
    END IF;
    v_ordem := pkg_ordem_venda.confere_ordem_venda(p_id_ordem_venda);
    SELECT f.percentual_adiantamento INTO v_percentual
      FROM tavix_ven.forma_pagamento_exportacao f
     WHERE f.id_forma_pagamento_exportacao = v_ordem.id_forma_pagamento_exportacao;
    SELECT max(i.valor_unitario) INTO v_preco
      FROM tavix_ven.ordem_venda_item i
     WHERE i.id_ordem_venda = p_id_ordem_venda
       AND i.sequencial_produto = p_sequencial_produto;
    IF v_preco IS NULL THEN
        RETURN;
    END IF;
    percentual := v_percentual;
    calculado := round(coalesce(p_quantidade, 0) * v_preco * v_percentual / 100, 2);
    SELECT coalesce(sum(i.valor_vinculado), 0) INTO pago
      FROM tavix_fin.ordem_pagamento_item i
     WHERE i.tipo IN ('A', 'AD')
       AND (i.id_ordem_venda = p_id_ordem_venda
            OR i.id_invoice IN (SELECT v.id_invoice FROM tavix_ven.invoice v
                                 WHERE v.id_ordem_venda = p_id_ordem_venda));
    RETURN NEXT;
END
$$;
