-- Routines of the release of production orders. Other routines of the same package live
-- in files of their own, so the schema may already exist.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_pcp;

-- Carries the sanitary certificate of the reception of goods to the raw materials of a
-- released order: each raw material takes the certificate of its own reception, else of
-- the order's reception; one whose reception has no certificate keeps what it has. Run
-- right after the release, in the release's transaction; the caller commits.
-- Refuses an unknown order, an order not released, and a reception of another company
-- than the order's (its certificate does not cover this plant's production).
CREATE PROCEDURE pkg_tabela_pcp.atualizar_certificado_recepcao(p_id_tabela_pcp numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_ordem     tavix_pcp.tabela_pcp;
    v_recepcao  numeric;
BEGIN
    v_ordem := pkg_tabela_pcp.ordem_travada(p_id_tabela_pcp);
    IF coalesce(v_ordem.liberado, 0) <> 1 THEN
        RAISE EXCEPTION 'Ordem de Produção % não liberada: o certificado da recepção não pode ser atualizado.',
            p_id_tabela_pcp USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;

    SELECT r.id_recepcao_produto INTO v_recepcao
      FROM tavix_pcp.ordem_producao o
      JOIN tavix_ven.recepcao_produto r
        ON r.id_recepcao_produto = coalesce(o.id_recepcao_produto, v_ordem.id_recepcao_produto)
     WHERE o.id_tabela_pcp = p_id_tabela_pcp
       AND r.codigo_empresa <> v_ordem.codigo_empresa
     ORDER BY o.id_ordem_producao
     LIMIT 1;
    IF FOUND THEN
        RAISE EXCEPTION 'A recepção % não pertence à empresa da Ordem de Produção %.', v_recepcao, p_id_tabela_pcp
            USING ERRCODE = 'object_not_in_prerequisite_state';
    END IF;

    UPDATE tavix_pcp.ordem_producao o
       SET numero_certificado = r.certificado_sanitario
      FROM tavix_ven.recepcao_produto r
     WHERE o.id_tabela_pcp = p_id_tabela_pcp
       AND r.id_recepcao_produto = coalesce(o.id_recepcao_produto, v_ordem.id_recepcao_produto)
       AND r.certificado_sanitario IS NOT NULL
       AND o.numero_certificado IS DISTINCT FROM r.certificado_sanitario;
END
$$;
