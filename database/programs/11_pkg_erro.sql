-- User texts of database errors. The error dialog hands the raw message of an
-- unhandled error to pkg_erro.mensagem_erro and shows what it returns; the raw
-- text stays available as the technical message.
--
-- Unique, foreign-key, not-null and check violations become Portuguese texts
-- naming what the violated rule means; any other message is returned as it
-- came. Both the server's own wording and the Oracle wording (ORA-00001,
-- ORA-02290/02291/02292, ORA-01400/01407) are understood, since both reach the
-- dialog.
--
-- The text of a violated rule is, in this order: a lead saying what kind of
-- rule failed followed by the rule's meaning from tavix.erro_restricao
-- (constraint name, or table.column for a required column); the comment on
-- the constraint or index, which the schema writes as the complete user text;
-- the lead followed by a description built from the catalogue (columns and
-- table), so that no constraint ever reaches the user by its name only.
CREATE SCHEMA pkg_erro;
COMMENT ON SCHEMA pkg_erro IS 'Pacote TAVIX.PKG_ERRO: mensagens de erro ao usuário';

-- Columns of a constraint as a readable list ("a, b").
CREATE FUNCTION pkg_erro.colunas(p_tabela oid, p_colunas smallint[]) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT string_agg(coalesce(nullif(split_part(col_description(a.attrelid, a.attnum), ' / ', 1), ''), a.attname::text),
                      ', ' ORDER BY k.ord)
      FROM unnest(p_colunas) WITH ORDINALITY AS k(attnum, ord)
      JOIN pg_attribute a ON a.attrelid = p_tabela AND a.attnum = k.attnum
$$;

-- One sentence: ends with a full stop unless it already ends a sentence.
CREATE FUNCTION pkg_erro.frase(p_texto text) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path = pg_catalog
AS $$
    SELECT CASE WHEN p_texto ~ '[.!?]\s*$' THEN rtrim(p_texto) ELSE rtrim(p_texto) || '.' END
$$;

-- The user text of a violated constraint (or unique index); p_tabela, when
-- known, tells apart constraints of equal names on different tables.
CREATE FUNCTION pkg_erro.texto_restricao(p_nome text, p_tabela text, p_lead text) RETURNS text
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_texto text;
    v_con   record;
    v_idx   record;
BEGIN
    SELECT e.significado INTO v_texto FROM tavix.erro_restricao e WHERE lower(e.nome) = lower(p_nome);
    IF v_texto IS NOT NULL THEN
        RETURN pkg_erro.frase(p_lead || v_texto);
    END IF;

    SELECT c.oid, c.contype, c.conrelid, c.conkey, c.confrelid INTO v_con
      FROM pg_constraint c
      LEFT JOIN pg_class t ON t.oid = c.conrelid
     WHERE lower(c.conname) = lower(p_nome)
       AND (p_tabela IS NULL OR lower(t.relname) = lower(p_tabela))
     ORDER BY c.oid
     LIMIT 1;
    IF FOUND THEN
        v_texto := obj_description(v_con.oid, 'pg_constraint');
        IF v_texto IS NOT NULL THEN
            RETURN pkg_erro.frase(v_texto);
        END IF;
        RETURN pkg_erro.frase(p_lead || CASE v_con.contype
            WHEN 'f' THEN format('%s de %s, que deve existir em %s',
                                 pkg_erro.colunas(v_con.conrelid, v_con.conkey),
                                 pkg_erro.nome_tabela(v_con.conrelid),
                                 pkg_erro.nome_tabela(v_con.confrelid))
            ELSE format('%s de %s', coalesce(pkg_erro.colunas(v_con.conrelid, v_con.conkey), p_nome),
                        pkg_erro.nome_tabela(v_con.conrelid))
        END);
    END IF;

    -- a unique index that is not a constraint
    SELECT i.indexrelid, i.indrelid, i.indkey INTO v_idx
      FROM pg_class x
      JOIN pg_index i ON i.indexrelid = x.oid
     WHERE lower(x.relname) = lower(p_nome)
     ORDER BY x.oid
     LIMIT 1;
    IF FOUND THEN
        v_texto := obj_description(v_idx.indexrelid, 'pg_class');
        IF v_texto IS NOT NULL THEN
            RETURN pkg_erro.frase(v_texto);
        END IF;
        RETURN pkg_erro.frase(p_lead || format('%s de %s',
                              pkg_erro.colunas(v_idx.indrelid, v_idx.indkey::smallint[]),
                              pkg_erro.nome_tabela(v_idx.indrelid)));
    END IF;
    RETURN pkg_erro.frase(p_lead || p_nome);
END
$$;

-- A table as the user knows it: its comment (the Portuguese part before a
-- " / " English gloss), else its name.
CREATE FUNCTION pkg_erro.nome_tabela(p_tabela oid) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT coalesce(nullif(split_part(obj_description(c.oid, 'pg_class'), ' / ', 1), ''), c.relname::text)
      FROM pg_class c
     WHERE c.oid = p_tabela
$$;

-- What a required column means.
CREATE FUNCTION pkg_erro.significado_coluna(p_esquema text, p_tabela text, p_coluna text) RETURNS text
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_texto text;
BEGIN
    SELECT e.significado INTO v_texto
      FROM tavix.erro_restricao e
     WHERE lower(e.nome) IN (lower(p_tabela || '.' || p_coluna), lower(p_esquema || '.' || p_tabela || '.' || p_coluna))
     ORDER BY length(e.nome) DESC
     LIMIT 1;
    IF v_texto IS NOT NULL THEN
        RETURN v_texto;
    END IF;
    SELECT coalesce(split_part(col_description(a.attrelid, a.attnum), ' / ', 1),
                    format('%s de %s', a.attname, pkg_erro.nome_tabela(c.oid)))
      INTO v_texto
      FROM pg_attribute a
      JOIN pg_class c ON c.oid = a.attrelid
      JOIN pg_namespace n ON n.oid = c.relnamespace
     WHERE lower(c.relname) = lower(p_tabela)
       AND (p_esquema IS NULL OR lower(n.nspname) = lower(p_esquema))
       AND lower(a.attname) = lower(p_coluna)
       AND c.relkind IN ('r', 'p')
     ORDER BY n.nspname
     LIMIT 1;
    RETURN coalesce(v_texto, format('%s de %s', lower(p_coluna), lower(p_tabela)));
END
$$;

CREATE FUNCTION pkg_erro.mensagem_erro(p_mensagem text) RETURNS text
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    m text[];
BEGIN
    IF p_mensagem IS NULL THEN
        RETURN NULL;
    END IF;

    -- unique
    m := regexp_match(p_mensagem, 'duplicate key value violates unique constraint "([^"]+)"');
    IF m IS NULL THEN
        m := regexp_match(p_mensagem, 'ORA-00001:[^(]*\((?:[^.)]+\.)?([^)]+)\)');
    END IF;
    IF m IS NOT NULL THEN
        RETURN pkg_erro.texto_restricao(m[1], NULL, 'Registro já cadastrado: ');
    END IF;

    -- foreign key, referenced row missing
    m := regexp_match(p_mensagem, 'insert or update on table "([^"]+)" violates foreign key constraint "([^"]+)"');
    IF m IS NULL THEN
        m := regexp_match(p_mensagem, 'ORA-02291:[^(]*\((?:[^.)]+\.)?([^)]+)\)');
        IF m IS NOT NULL THEN
            m := ARRAY[NULL, m[1]];
        END IF;
    END IF;
    IF m IS NOT NULL THEN
        RETURN pkg_erro.texto_restricao(m[2], m[1], 'Registro relacionado não encontrado: ');
    END IF;

    -- foreign key, dependent rows exist
    m := regexp_match(p_mensagem, 'update or delete on table "([^"]+)" violates foreign key constraint "([^"]+)" on table "([^"]+)"');
    IF m IS NOT NULL THEN
        RETURN pkg_erro.texto_restricao(m[2], m[3], 'O registro não pode ser excluído ou alterado, pois há registros que dependem dele: ');
    END IF;
    m := regexp_match(p_mensagem, 'ORA-02292:[^(]*\((?:[^.)]+\.)?([^)]+)\)');
    IF m IS NOT NULL THEN
        RETURN pkg_erro.texto_restricao(m[1], NULL, 'O registro não pode ser excluído ou alterado, pois há registros que dependem dele: ');
    END IF;

    -- not null
    m := regexp_match(p_mensagem, 'null value in column "([^"]+)" of relation "([^"]+)" violates not-null constraint');
    IF m IS NOT NULL THEN
        RETURN pkg_erro.frase('Campo obrigatório não informado: ' || pkg_erro.significado_coluna(NULL, m[2], m[1]));
    END IF;
    m := regexp_match(p_mensagem, 'ORA-014(?:00|07):[^(]*\("([^"]+)"\."([^"]+)"\."([^"]+)"\)');
    IF m IS NOT NULL THEN
        RETURN pkg_erro.frase('Campo obrigatório não informado: ' || pkg_erro.significado_coluna(m[1], m[2], m[3]));
    END IF;

    -- check
    m := regexp_match(p_mensagem, 'new row for relation "([^"]+)" violates check constraint "([^"]+)"');
    IF m IS NULL THEN
        m := regexp_match(p_mensagem, 'ORA-02290:[^(]*\((?:[^.)]+\.)?([^)]+)\)');
        IF m IS NOT NULL THEN
            m := ARRAY[NULL, m[1]];
        END IF;
    END IF;
    IF m IS NOT NULL THEN
        RETURN pkg_erro.texto_restricao(m[2], m[1], 'Valor não permitido: ');
    END IF;

    RETURN p_mensagem;
END
$$;
COMMENT ON FUNCTION pkg_erro.mensagem_erro(text) IS 'Texto ao usuário de uma mensagem de erro do banco';
