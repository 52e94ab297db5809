-- Inconsistencies of the on-line accounting posting.
--
-- A posting that finds inconsistencies records each one
-- (registra_inconsistencia) and then fails with an error whose text holds
-- "CTB_ONLINE" (falha_contabilizacao). The failure rolls back the caller's
-- work, so the records must outlive a rollback, as Oracle's package state
-- does. PostgreSQL has no autonomous transactions; what does outlive a
-- rollback, and is private to the session and gone with it, is a prepared
-- statement. Each pending inconsistency is therefore kept as a prepared
-- statement named tavix_ctb_pendente_<n> whose text holds the record (as hex
-- of its JSON, so nothing in it is ever parsed as SQL).
--
-- The error dialog then runs grava_inconsistencia (pending records into the
-- session's tavix_fis.inconsistencia_contabilizacao), shows that table, and
-- runs zera_inconsistencia and empties the table.
CREATE SCHEMA pkg_inconsistencia_contabil;
COMMENT ON SCHEMA pkg_inconsistencia_contabil IS 'Pacote TAVIX_FIS.PKG_INCONSISTENCIA_CONTABIL: inconsistências da contabilização on-line';

CREATE PROCEDURE pkg_inconsistencia_contabil.registra_inconsistencia(p_codigo_empresa numeric,
                                                                     p_data timestamp,
                                                                     p_chave text,
                                                                     p_especie text,
                                                                     p_documento text,
                                                                     p_descricao_erro text)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_seq     integer;
    v_registro text;
BEGIN
    IF coalesce(btrim(p_descricao_erro), '') = '' THEN
        RAISE EXCEPTION 'Descrição da inconsistência não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT coalesce(max(substr(s.name, 20)::integer), 0) + 1 INTO v_seq
      FROM pg_prepared_statements s
     WHERE s.name ~ '^tavix_ctb_pendente_[0-9]+$';
    v_registro := encode(convert_to(json_build_object(
        'codigo_empresa', p_codigo_empresa,
        'data', to_char(coalesce(p_data, date_trunc('second', localtimestamp)), 'YYYY-MM-DD HH24:MI:SS'),
        'chave', p_chave,
        'especie', p_especie,
        'documento', p_documento,
        'descricao_erro', p_descricao_erro)::text, 'UTF8'), 'hex');
    EXECUTE format('PREPARE %I AS SELECT %L::text', 'tavix_ctb_pendente_' || v_seq, v_registro);
END
$$;

-- The pending inconsistencies of this session, oldest first.
CREATE FUNCTION pkg_inconsistencia_contabil.pendentes()
    RETURNS TABLE (codigo_empresa numeric, data timestamp(0), chave varchar, especie varchar,
                   documento varchar, descricao_erro varchar)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT (j ->> 'codigo_empresa')::numeric, (j ->> 'data')::timestamp(0), j ->> 'chave', j ->> 'especie',
           j ->> 'documento', j ->> 'descricao_erro'
      FROM (SELECT substr(s.name, 20)::integer AS seq,
                   convert_from(decode(substring(s.statement FROM '''([0-9a-f]*)''::text'), 'hex'), 'UTF8')::json AS j
              FROM pg_prepared_statements s
             WHERE s.name ~ '^tavix_ctb_pendente_[0-9]+$') p
     ORDER BY p.seq
$$;

-- Fails the posting: the text carries the marker the error dialog looks for.
CREATE PROCEDURE pkg_inconsistencia_contabil.falha_contabilizacao(p_mensagem text)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    RAISE EXCEPTION 'CTB_ONLINE: %', coalesce(nullif(btrim(p_mensagem), ''), 'Inconsistências na contabilização on-line.')
          USING ERRCODE = 'P0001';
END
$$;

-- Writes the pending inconsistencies into the session's work table (replacing
-- what an earlier call wrote there, so calling it twice lists each once).
CREATE PROCEDURE pkg_inconsistencia_contabil.grava_inconsistencia()
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    DELETE FROM tavix_fis.inconsistencia_contabilizacao;
    INSERT INTO tavix_fis.inconsistencia_contabilizacao
           (codigo_empresa, data, chave, especie, documento, descricao_erro)
    SELECT p.codigo_empresa, p.data, p.chave, p.especie, p.documento, p.descricao_erro
      FROM pkg_inconsistencia_contabil.pendentes() p;
END
$$;

-- Forgets the pending inconsistencies of this session.
CREATE PROCEDURE pkg_inconsistencia_contabil.zera_inconsistencia()
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
DECLARE
    v_nome text;
BEGIN
    FOR v_nome IN SELECT s.name FROM pg_prepared_statements s WHERE s.name ~ '^tavix_ctb_pendente_[0-9]+$' LOOP
        EXECUTE format('DEALLOCATE %I', v_nome);
    END LOOP;
END
$$;
