-- Session set-up of the common schema: the current company, the date and
-- number conventions and the user's rights.
--
-- Oracle packages become schemas named after the package; Oracle procedures
-- become procedures (CALL), Oracle functions become functions (SELECT). Package
-- variables that live as long as the session become custom settings
-- (tavix.empresa, tavix.programa). Unlike an Oracle package variable, a
-- setting made inside a transaction that is rolled back returns to its former
-- value; the module sets them at connect time, outside any transaction.
CREATE SCHEMA pkg_tavix;
COMMENT ON SCHEMA pkg_tavix IS 'Pacote TAVIX.PKG_TAVIX: empresa corrente e direitos do usuário';

-- Makes a company the session's current company. The company must exist and be
-- one the session user may work in (tavix.empresa_usuario); a superuser, who
-- only ever sets up the database, may take any existing company.
CREATE PROCEDURE pkg_tavix.set_empresa(p_codigo_empresa numeric)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_codigo_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF p_codigo_empresa <= 0 OR p_codigo_empresa <> trunc(p_codigo_empresa) THEN
        RAISE EXCEPTION 'Código de empresa inválido: %.', p_codigo_empresa
              USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tavix_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa) THEN
        RAISE EXCEPTION 'Empresa % não cadastrada.', p_codigo_empresa
              USING ERRCODE = 'no_data_found';
    END IF;
    IF NOT EXISTS (SELECT 1 FROM tavix.empresas_permitidas p WHERE p.codigo_empresa = p_codigo_empresa)
       AND NOT (SELECT r.rolsuper FROM pg_roles r WHERE r.rolname = session_user) THEN
        RAISE EXCEPTION 'Usuário % sem permissão para a empresa %.', session_user, p_codigo_empresa
              USING ERRCODE = 'insufficient_privilege';
    END IF;
    PERFORM set_config('tavix.empresa', trunc(p_codigo_empresa)::text, false);
END
$$;

-- The session's current company; before any set_empresa, the lowest company
-- the user may work in (null when none).
CREATE FUNCTION pkg_tavix.get_empresa() RETURNS numeric
    LANGUAGE sql STABLE PARALLEL RESTRICTED
AS $$
    SELECT coalesce(nullif(current_setting('tavix.empresa', true), '')::numeric,
                    (SELECT min(p.codigo_empresa) FROM tavix.empresas_permitidas p))
$$;

-- The program whose rights get_NO_* answer for ('*' when none was named).
CREATE PROCEDURE pkg_tavix.set_programa(p_programa text)
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    IF p_programa IS NOT NULL AND length(p_programa) > 100 THEN
        RAISE EXCEPTION 'Nome de programa longo demais: %.', p_programa USING ERRCODE = 'string_data_right_truncation';
    END IF;
    PERFORM set_config('tavix.programa', coalesce(nullif(btrim(p_programa), ''), '*'), false);
END
$$;

-- One right of the session user for the current program: the program's own
-- row, else the user's '*' row, else 1 (not allowed).
CREATE FUNCTION pkg_tavix.direito(p_direito text) RETURNS numeric
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_programa text := coalesce(nullif(current_setting('tavix.programa', true), ''), '*');
    v_linha    tavix.direito_usuario%ROWTYPE;
BEGIN
    SELECT d.* INTO v_linha
      FROM tavix.direito_usuario d
     WHERE d.usuario = session_user AND d.programa IN (v_programa, '*')
     ORDER BY (d.programa = '*')
     LIMIT 1;
    IF NOT FOUND THEN
        RETURN 1;
    END IF;
    RETURN CASE lower(p_direito)
        WHEN 'insert' THEN v_linha.no_insert
        WHEN 'update' THEN v_linha.no_update
        WHEN 'delete' THEN v_linha.no_delete
    END;
END
$$;

CREATE FUNCTION pkg_tavix.get_no_insert() RETURNS numeric
    LANGUAGE sql STABLE AS $$ SELECT pkg_tavix.direito('insert') $$;
CREATE FUNCTION pkg_tavix.get_no_update() RETURNS numeric
    LANGUAGE sql STABLE AS $$ SELECT pkg_tavix.direito('update') $$;
CREATE FUNCTION pkg_tavix.get_no_delete() RETURNS numeric
    LANGUAGE sql STABLE AS $$ SELECT pkg_tavix.direito('delete') $$;
COMMENT ON FUNCTION pkg_tavix.get_no_insert() IS '1 = o usuário não pode incluir';
COMMENT ON FUNCTION pkg_tavix.get_no_update() IS '1 = o usuário não pode alterar';
COMMENT ON FUNCTION pkg_tavix.get_no_delete() IS '1 = o usuário não pode excluir';

-- The session conventions the ERP's statements rely on: dates typed as text
-- are day first ('DD/MM/YYYY HH24:MI:SS'); results stay ISO so that clients
-- parse them unambiguously. Also clears the work rows of ended sessions.
CREATE PROCEDURE tavix.set_nls_parameters()
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    PERFORM set_config('datestyle', 'ISO, DMY', false);
    PERFORM set_config('intervalstyle', 'postgres', false);
    PERFORM tavix.limpa_sessoes_encerradas();
END
$$;
