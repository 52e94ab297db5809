-- Demo plant: the demo writes its keys itself, so every sequence now moves
-- past the highest key it feeds; the screens' next inserts continue from there.
-- A sequence feeds the column whose default takes it, or else the key
-- id_<name> of the table named like the sequence (sq_<name>); the two
-- outside-processing sequences carry shortened names.
DO $$
DECLARE
    s record;
    v_tabela text;
    v_coluna text;
    v_max numeric;
BEGIN
    FOR s IN
        SELECT n.nspname AS esquema, c.relname AS sequencia
          FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace
         WHERE c.relkind = 'S' AND n.nspname LIKE 'tavix%'
         ORDER BY 1, 2
    LOOP
        v_tabela := NULL;
        v_coluna := NULL;
        SELECT a.table_name, a.column_name INTO v_tabela, v_coluna
          FROM information_schema.columns a
         WHERE a.table_schema = s.esquema
           AND a.column_default LIKE 'nextval(''' || s.esquema || '.' || s.sequencia || '''%'
         LIMIT 1;
        IF v_tabela IS NULL THEN
            v_tabela := CASE s.sequencia WHEN 'sq_tabela_pcp_rem_benef' THEN 'tabela_pcp_rem_beneficiamento'
                                         WHEN 'sq_tabela_pcp_ret_benef' THEN 'tabela_pcp_ret_beneficiamento'
                                         ELSE substr(s.sequencia, 4) END;
            v_coluna := CASE s.sequencia WHEN 'sq_tabela_pcp_rem_benef' THEN 'id_tabela_pcp_rem_benefi'
                                         WHEN 'sq_tabela_pcp_ret_benef' THEN 'id_tabela_pcp_ret_benefi'
                                         ELSE 'id_' || substr(s.sequencia, 4) END;
        END IF;
        IF EXISTS (SELECT 1 FROM information_schema.columns a
                    WHERE a.table_schema = s.esquema AND a.table_name = v_tabela AND a.column_name = v_coluna) THEN
            EXECUTE format('SELECT max(%I) FROM %I.%I', v_coluna, s.esquema, v_tabela) INTO v_max;
            IF v_max IS NOT NULL THEN
                PERFORM setval(format('%I.%I', s.esquema, s.sequencia), v_max::bigint);
            END IF;
        END IF;
    END LOOP;
END
$$;
