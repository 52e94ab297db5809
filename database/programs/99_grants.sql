-- Privileges on the stored programs (loaded after every schema file, so the
-- schema grants of schema/99_grants.sql cannot reach them). Each package
-- schema and the common schema's routines belong to the application role
-- "TAVIX_USER" alone.
DO $$
DECLARE
    s text;
BEGIN
    FOR s IN
        SELECT n.nspname FROM pg_namespace n
         WHERE n.nspname LIKE 'pkg\_%' OR n.nspname LIKE 'tavix%'
         ORDER BY n.nspname
    LOOP
        EXECUTE format('GRANT USAGE ON SCHEMA %I TO "TAVIX_USER"', s);
        EXECUTE format('REVOKE EXECUTE ON ALL FUNCTIONS IN SCHEMA %I FROM PUBLIC', s);
        EXECUTE format('REVOKE EXECUTE ON ALL PROCEDURES IN SCHEMA %I FROM PUBLIC', s);
        EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO "TAVIX_USER"', s);
        EXECUTE format('GRANT EXECUTE ON ALL PROCEDURES IN SCHEMA %I TO "TAVIX_USER"', s);
    END LOOP;
END
$$;

-- Before SET ROLE a login reaches exactly one routine: the role password check.
GRANT EXECUTE ON FUNCTION tavix.autoriza_papel(text, text) TO PUBLIC;
