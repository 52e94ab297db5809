-- Privileges. Everything the screens do is granted to the application role
-- "TAVIX_USER" only; the login roles are NOINHERIT members and hold nothing
-- until the session proves the role password and runs SET ROLE "TAVIX_USER"
-- (tavix.autoriza_papel). The base tables behind the session-private views,
-- the role password and the cluster-wide helper functions stay with the owner.

-- Functions are executable by PUBLIC unless told otherwise.
REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA tavix FROM PUBLIC;
REVOKE EXECUTE ON ALL PROCEDURES IN SCHEMA tavix FROM PUBLIC;

-- Before SET ROLE a login can reach exactly one thing: the password check.
GRANT USAGE ON SCHEMA tavix TO PUBLIC;
GRANT EXECUTE ON FUNCTION tavix.autoriza_papel(text, text) TO PUBLIC;

-- The default of every work table's session column runs as the inserting role.
GRANT EXECUTE ON FUNCTION tavix.sessao_atual() TO "TAVIX_USER";

-- Every ERP schema's tables and sequences are the application's. The stored
-- programs come later in the build and are granted by programs/99_grants.sql.
DO $$
DECLARE
    s text;
BEGIN
    FOR s IN
        SELECT nspname FROM pg_namespace
         WHERE nspname LIKE 'tavix%'
         ORDER BY nspname
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO "TAVIX_USER"', s);
        IF s <> 'tavix' THEN
            EXECUTE format('GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA %I TO "TAVIX_USER"', s);
        END IF;
        EXECUTE format('GRANT USAGE, SELECT ON ALL SEQUENCES IN SCHEMA %I TO "TAVIX_USER"', s);
    END LOOP;
END
$$;

-- The common schema: the public views and tables, not the session-keyed base
-- tables nor the role password.
GRANT SELECT, INSERT, UPDATE, DELETE ON
    tavix.tavix_session, tavix.clausula_in
    TO "TAVIX_USER";
GRANT SELECT ON tavix.empresas_permitidas, tavix.config_tavix, tavix.erro_restricao TO "TAVIX_USER";
GRANT SELECT, INSERT ON tavix.log_tavix TO "TAVIX_USER";
GRANT SELECT ON tavix.direito_usuario, tavix.empresa_usuario TO "TAVIX_USER";
