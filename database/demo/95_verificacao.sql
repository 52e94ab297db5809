-- Demo plant: every foreign key of the ERP schemas is checked here over the
-- whole plant at once (the rows were written without per-row checks, see
-- 00_apoio.sql). A child row whose key is complete and has no parent stops
-- the load. The large-plant generator checks its rows the same way.
CREATE FUNCTION demo.verifica_chaves_estrangeiras() RETURNS void
    LANGUAGE plpgsql
AS $$
DECLARE
    fk record;
    v_orfaos bigint;
BEGIN
    FOR fk IN
        SELECT c.conname, format('%I.%I', n.nspname, t.relname) AS filha, format('%I.%I', pn.nspname, p.relname) AS mae,
               (SELECT string_agg(format('f.%I', a.attname), ',' ORDER BY k.i)
                  FROM unnest(c.conkey) WITH ORDINALITY k(att, i)
                  JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.att) AS colunas,
               (SELECT string_agg(format('f.%I IS NOT NULL', a.attname), ' AND ' ORDER BY k.i)
                  FROM unnest(c.conkey) WITH ORDINALITY k(att, i)
                  JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.att) AS completa,
               (SELECT string_agg(format('m.%I', a.attname), ',' ORDER BY k.i)
                  FROM unnest(c.confkey) WITH ORDINALITY k(att, i)
                  JOIN pg_attribute a ON a.attrelid = c.confrelid AND a.attnum = k.att) AS chave
          FROM pg_constraint c
          JOIN pg_class t ON t.oid = c.conrelid JOIN pg_namespace n ON n.oid = t.relnamespace
          JOIN pg_class p ON p.oid = c.confrelid JOIN pg_namespace pn ON pn.oid = p.relnamespace
         WHERE c.contype = 'f' AND n.nspname LIKE 'tavix%'
         ORDER BY 1
    LOOP
        EXECUTE format('SELECT count(*) FROM %s f WHERE %s AND NOT EXISTS (SELECT 1 FROM %s m WHERE (%s) = (%s))',
                       fk.filha, fk.completa, fk.mae, fk.chave, fk.colunas) INTO v_orfaos;
        IF v_orfaos > 0 THEN
            RAISE EXCEPTION 'Planta de demonstração: % linhas de % violam a chave estrangeira %', v_orfaos, fk.filha, fk.conname
                  USING ERRCODE = 'foreign_key_violation';
        END IF;
    END LOOP;
END
$$;
COMMENT ON FUNCTION demo.verifica_chaves_estrangeiras() IS
    'Confere, de uma vez, todas as chaves estrangeiras dos esquemas do ERP (falha na primeira violada)';

DO $$ BEGIN PERFORM demo.verifica_chaves_estrangeiras(); END $$;

SET session_replication_role = origin;
