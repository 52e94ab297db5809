-- Integration procedures of the external ERP (PROTHEUS), one per resource of
-- the integration console. The console (tavix_mat.integracao_recurso) names
-- them in stored_procedure, e.g. 'pkg_integracao_protheus.abate', and the
-- module calls the named procedure with the record id and the operation code
-- ('I', 'U', 'D'), plus an extra text for reclassifications.
--
-- The stand-in records each call in tavix.integracao_chamada, in the caller's
-- transaction (a rolled-back close leaves no call behind, as a staging table
-- of the external ERP would). A row in tavix.integracao_falha for a procedure
-- makes it fail with that row's text, which is how tests reproduce an
-- external ERP that refuses a record.
CREATE SCHEMA pkg_integracao_protheus;
COMMENT ON SCHEMA pkg_integracao_protheus IS 'Procedimentos de integração com o ERP externo (PROTHEUS)';

CREATE PROCEDURE pkg_integracao_protheus.registra(p_procedimento text, p_recurso text, p_id text,
                                                  p_operacao text, p_extra text)
    LANGUAGE plpgsql SECURITY DEFINER
    SET search_path = pg_catalog
AS $$
DECLARE
    v_falha text;
BEGIN
    IF coalesce(btrim(p_id), '') = '' THEN
        RAISE EXCEPTION 'Integração %: identificador do registro não informado.', p_recurso
              USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF p_operacao IS NULL OR p_operacao NOT IN ('I', 'U', 'D') THEN
        RAISE EXCEPTION 'Integração %: operação inválida "%" (I, U ou D).', p_recurso, coalesce(p_operacao, '')
              USING ERRCODE = 'invalid_parameter_value';
    END IF;
    SELECT f.mensagem INTO v_falha FROM tavix.integracao_falha f WHERE lower(f.procedimento) = lower(p_procedimento);
    IF v_falha IS NOT NULL THEN
        RAISE EXCEPTION '%', v_falha USING ERRCODE = 'P0001';
    END IF;
    INSERT INTO tavix.integracao_chamada (procedimento, recurso, id_registro, operacao, extra)
    VALUES (p_procedimento, p_recurso, p_id, p_operacao, p_extra);
END
$$;
REVOKE EXECUTE ON PROCEDURE pkg_integracao_protheus.registra(text, text, text, text, text) FROM PUBLIC;

-- One procedure per resource; the reclassification takes the extra text.
DO $$
DECLARE
    r text;
BEGIN
    FOREACH r IN ARRAY ARRAY['grupo', 'familia', 'produto', 'recebimentoanimais', 'acertopecuarista', 'abate',
                             'quarteio', 'desossa', 'reprocesso', 'inventario', 'romaneioexpedicao',
                             'devolucaofisica', 'recepcaoproduto'] LOOP
        EXECUTE format($f$
            CREATE PROCEDURE pkg_integracao_protheus.%1$I(p_id text, p_operacao text)
                LANGUAGE sql
            AS %2$L$f$, r,
            format('CALL pkg_integracao_protheus.registra(%L, %L, p_id, p_operacao, NULL)',
                   'pkg_integracao_protheus.' || r, upper(r)));
    END LOOP;
END
$$;

CREATE PROCEDURE pkg_integracao_protheus.reclassificacao(p_id text, p_operacao text, p_extra text)
    LANGUAGE sql
AS $$
    CALL pkg_integracao_protheus.registra('pkg_integracao_protheus.reclassificacao', 'RECLASSIFICACAO',
                                          p_id, p_operacao, p_extra)
$$;
