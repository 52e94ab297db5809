-- Common schema TAVIX: connection data, configuration, audit log, users'
-- companies and rights, and the session-private work tables.
CREATE SCHEMA tavix;
COMMENT ON SCHEMA tavix IS 'Sistema: configuração, auditoria, sessão e tabelas de trabalho';

-------------------------------------------------------------------------------
-- Session identity.
--
-- Oracle keeps the ERP's work tables private to a session (global temporary
-- tables). Here every work table is a base table keyed by the session behind an
-- updatable view that shows the current session's rows only. The key is the
-- backend's pid together with its start time: a pid is reused by later
-- sessions, the pair never is, so a new session cannot see rows an earlier one
-- left behind. The key is computed by the server, never taken from the client,
-- so no session can pose as another.
-------------------------------------------------------------------------------
CREATE FUNCTION tavix.sessao_atual() RETURNS text
    LANGUAGE sql STABLE PARALLEL RESTRICTED SECURITY DEFINER
    SET search_path = pg_catalog
AS $$
    -- pg_stat_get_activity hides backend_start of other users' sessions; as
    -- the definer we always see our own backend's start time.
    SELECT a.pid::text || ':' || (extract(epoch FROM a.backend_start) * 1000000)::bigint::text
      FROM pg_stat_get_activity(pg_backend_pid()) a
$$;
COMMENT ON FUNCTION tavix.sessao_atual() IS 'Chave da sessão corrente (pid e início do processo servidor)';

-- Keys of every session alive on the cluster, for clearing what ended sessions left.
CREATE FUNCTION tavix.sessoes_ativas() RETURNS SETOF text
    LANGUAGE sql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
AS $$
    SELECT a.pid::text || ':' || (extract(epoch FROM a.backend_start) * 1000000)::bigint::text
      FROM pg_stat_get_activity(NULL) a
     WHERE a.backend_start IS NOT NULL
$$;

-------------------------------------------------------------------------------
-- Host session parameters: the host writes one row per connection parameter
-- before it hands its connection to the module, which reads and deletes them in
-- that same session. The rows carry the host's password for a moment, hence
-- the per-session privacy.
-------------------------------------------------------------------------------
CREATE TABLE tavix.sessao_tavix_session (
    sessao  text NOT NULL DEFAULT tavix.sessao_atual(),
    name    varchar(100) NOT NULL,
    c_value varchar(4000),
    n_value numeric
);
CREATE INDEX ix_sessao_tavix_session ON tavix.sessao_tavix_session (sessao, name);

CREATE VIEW tavix.tavix_session WITH (security_barrier) AS
SELECT name, c_value, n_value
  FROM tavix.sessao_tavix_session
 WHERE sessao = (SELECT tavix.sessao_atual())
  WITH CHECK OPTION;
COMMENT ON VIEW tavix.tavix_session IS 'Parâmetros de conexão do hospedeiro (somente da sessão corrente)';

-------------------------------------------------------------------------------
-- Multi-value filter table: a caller clears its key, inserts one row per
-- value and reads them back by sub-select within its own statement.
-------------------------------------------------------------------------------
CREATE TABLE tavix.sessao_clausula_in (
    sessao   text NOT NULL DEFAULT tavix.sessao_atual(),
    chave    integer NOT NULL,
    numero   numeric,
    data     timestamp(0),
    caracter varchar(4000)
);
CREATE INDEX ix_sessao_clausula_in ON tavix.sessao_clausula_in (sessao, chave);

CREATE VIEW tavix.clausula_in WITH (security_barrier) AS
SELECT chave, numero, data, caracter
  FROM tavix.sessao_clausula_in
 WHERE sessao = (SELECT tavix.sessao_atual())
  WITH CHECK OPTION;
COMMENT ON VIEW tavix.clausula_in IS 'Valores de cláusulas IN por chave (somente da sessão corrente)';

-------------------------------------------------------------------------------
-- Inputs whose consumption exceeds the stock, filled by the closing procedure
-- and shown by the order screens under the planning schema's name. The
-- screens read it in the transaction that closes the order, and a later close
-- must never see an earlier one's rows, so the rows are private to the
-- session and to the transaction that wrote them (Oracle's ON COMMIT DELETE
-- ROWS).
-------------------------------------------------------------------------------
CREATE TABLE tavix.sessao_temp_item_consumo_sem_estoque (
    sessao                text NOT NULL DEFAULT tavix.sessao_atual(),
    transacao             xid8 NOT NULL DEFAULT pg_current_xact_id(),
    codigo_material       numeric,
    descricao             varchar(200),
    codigo_unidade_medida varchar(10),
    codigo_almoxarifado   numeric,
    qtde                  numeric,
    qtde_estoque          numeric
);
CREATE INDEX ix_sessao_temp_item_consumo ON tavix.sessao_temp_item_consumo_sem_estoque (sessao, transacao);

CREATE SCHEMA IF NOT EXISTS tavix_pcp;
CREATE VIEW tavix_pcp.temp_item_consumo_sem_estoque WITH (security_barrier) AS
SELECT codigo_material, descricao, codigo_unidade_medida, codigo_almoxarifado, qtde, qtde_estoque
  FROM tavix.sessao_temp_item_consumo_sem_estoque
 WHERE sessao = (SELECT tavix.sessao_atual())
   AND transacao = (SELECT pg_current_xact_id_if_assigned())
  WITH CHECK OPTION;
COMMENT ON VIEW tavix_pcp.temp_item_consumo_sem_estoque IS 'Insumos sem estoque do fechamento (somente da sessão e da transação correntes)';

-------------------------------------------------------------------------------
-- Inconsistencies of a failed on-line accounting posting, shown by the error
-- dialog under the fiscal schema's name (see pkg_inconsistencia_contabil).
-------------------------------------------------------------------------------
CREATE TABLE tavix.sessao_inconsistencia_contabilizacao (
    sessao         text NOT NULL DEFAULT tavix.sessao_atual(),
    codigo_empresa numeric,
    data           timestamp(0),
    chave          varchar(100),
    especie        varchar(20),
    documento      varchar(60),
    descricao_erro varchar(4000)
);
CREATE INDEX ix_sessao_inconsistencia ON tavix.sessao_inconsistencia_contabilizacao (sessao);

CREATE SCHEMA IF NOT EXISTS tavix_fis;
CREATE VIEW tavix_fis.inconsistencia_contabilizacao WITH (security_barrier) AS
SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
  FROM tavix.sessao_inconsistencia_contabilizacao
 WHERE sessao = (SELECT tavix.sessao_atual())
  WITH CHECK OPTION;
COMMENT ON VIEW tavix_fis.inconsistencia_contabilizacao IS 'Inconsistências da contabilização on-line (somente da sessão corrente)';

-- Removes the work rows of sessions that have ended (their keys can never
-- come back). Run when a session sets itself up.
CREATE FUNCTION tavix.limpa_sessoes_encerradas() RETURNS void
    LANGUAGE plpgsql VOLATILE SECURITY DEFINER
    SET search_path = pg_catalog
AS $$
BEGIN
    DELETE FROM tavix.sessao_tavix_session t
     WHERE NOT EXISTS (SELECT 1 FROM tavix.sessoes_ativas() s WHERE s = t.sessao);
    DELETE FROM tavix.sessao_clausula_in t
     WHERE NOT EXISTS (SELECT 1 FROM tavix.sessoes_ativas() s WHERE s = t.sessao);
    -- transaction-scoped rows: gone with their transaction, whoever wrote them
    DELETE FROM tavix.sessao_temp_item_consumo_sem_estoque t
     WHERE t.transacao < pg_snapshot_xmin(pg_current_snapshot())
        OR NOT EXISTS (SELECT 1 FROM tavix.sessoes_ativas() s WHERE s = t.sessao);
    DELETE FROM tavix.sessao_inconsistencia_contabilizacao t
     WHERE NOT EXISTS (SELECT 1 FROM tavix.sessoes_ativas() s WHERE s = t.sessao);
END
$$;

-------------------------------------------------------------------------------
-- System configuration: exactly one row.
-------------------------------------------------------------------------------
CREATE TABLE tavix.config_tavix (
    id_config_tavix               integer NOT NULL DEFAULT 1,
    ativa_log_auditoria           numeric(1) NOT NULL DEFAULT 0,
    pcp_centralizado              numeric(1) NOT NULL DEFAULT 0,
    versao_controle_estoque       numeric(1) NOT NULL DEFAULT 2,
    utiliza_wf_producao           numeric(1) NOT NULL DEFAULT 0,
    utiliza_rendimento            numeric(1) NOT NULL DEFAULT 0,
    permite_data_abate_impres_etq numeric(1) NOT NULL DEFAULT 0,
    ativa_cad_produto_suprimento  numeric(1) NOT NULL DEFAULT 0,
    estoque_on_line               numeric(1) NOT NULL DEFAULT 0,
    gerar_consumo_teorico         numeric(1) NOT NULL DEFAULT 0,
    CONSTRAINT pk_config_tavix PRIMARY KEY (id_config_tavix),
    CONSTRAINT ck_config_tavix_linha_unica CHECK (id_config_tavix = 1),
    CONSTRAINT ck_config_tavix_ativa_log_auditoria CHECK (ativa_log_auditoria IN (0, 1)),
    CONSTRAINT ck_config_tavix_pcp_centralizado CHECK (pcp_centralizado IN (0, 1)),
    CONSTRAINT ck_config_tavix_versao_controle_estoque CHECK (versao_controle_estoque IN (1, 2)),
    CONSTRAINT ck_config_tavix_utiliza_wf_producao CHECK (utiliza_wf_producao IN (0, 1)),
    CONSTRAINT ck_config_tavix_utiliza_rendimento CHECK (utiliza_rendimento IN (0, 1)),
    CONSTRAINT ck_config_tavix_permite_data_abate_impres_etq CHECK (permite_data_abate_impres_etq IN (0, 1)),
    CONSTRAINT ck_config_tavix_ativa_cad_produto_suprimento CHECK (ativa_cad_produto_suprimento IN (0, 1)),
    CONSTRAINT ck_config_tavix_estoque_on_line CHECK (estoque_on_line IN (0, 1)),
    CONSTRAINT ck_config_tavix_gerar_consumo_teorico CHECK (gerar_consumo_teorico IN (0, 1))
);
COMMENT ON TABLE tavix.config_tavix IS 'Configuração do sistema (uma linha)';
COMMENT ON COLUMN tavix.config_tavix.ativa_log_auditoria IS '0 = grava o log de auditoria; 1 = não grava';
COMMENT ON COLUMN tavix.config_tavix.pcp_centralizado IS 'Linhas de todas as empresas permitidas podem ser escolhidas';
COMMENT ON COLUMN tavix.config_tavix.versao_controle_estoque IS 'Versão do controle de estoque (1 ou 2)';
COMMENT ON COLUMN tavix.config_tavix.utiliza_wf_producao IS 'Aprovação de ordens de reprocesso';
COMMENT ON COLUMN tavix.config_tavix.utiliza_rendimento IS 'Lotes e matérias-primas devem pertencer à família da ordem';
COMMENT ON COLUMN tavix.config_tavix.estoque_on_line IS 'Estoque on-line';
COMMENT ON COLUMN tavix.config_tavix.gerar_consumo_teorico IS 'Geração do consumo teórico na programação';
INSERT INTO tavix.config_tavix (id_config_tavix) VALUES (1);

-------------------------------------------------------------------------------
-- Audit log.
-------------------------------------------------------------------------------
CREATE TABLE tavix.log_tavix (
    id_log_tavix bigint GENERATED BY DEFAULT AS IDENTITY,
    usuario      varchar(30) NOT NULL DEFAULT session_user,
    data         timestamp(0) NOT NULL DEFAULT localtimestamp(0),
    form         varchar(100),
    action       varchar(30),
    observacao   varchar(4000),
    CONSTRAINT pk_log_tavix PRIMARY KEY (id_log_tavix)
);
CREATE INDEX ix_log_tavix_data ON tavix.log_tavix (data);
COMMENT ON TABLE tavix.log_tavix IS 'Log de auditoria';

-- An audit row names the user who logged in, whatever the statement wrote
-- (with the application role active, USER/current_user is TAVIX_USER), and
-- cannot be changed or removed by the application.
CREATE FUNCTION tavix.log_tavix_usuario() RETURNS trigger
    LANGUAGE plpgsql
    SET search_path = pg_catalog
AS $$
BEGIN
    NEW.usuario := session_user;
    NEW.data := coalesce(NEW.data, date_trunc('second', localtimestamp));
    RETURN NEW;
END
$$;
CREATE TRIGGER tg_log_tavix_usuario BEFORE INSERT ON tavix.log_tavix
    FOR EACH ROW EXECUTE FUNCTION tavix.log_tavix_usuario();

-------------------------------------------------------------------------------
-- Companies each database user may work in. EMPRESAS_PERMITIDAS shows the
-- connected user's companies only (the ERP user is the session user: the
-- application role taken by SET ROLE does not change who is working).
-------------------------------------------------------------------------------
CREATE TABLE tavix.empresa_usuario (
    usuario        varchar(30) NOT NULL,
    codigo_empresa numeric NOT NULL,
    CONSTRAINT pk_empresa_usuario PRIMARY KEY (usuario, codigo_empresa)
);
COMMENT ON TABLE tavix.empresa_usuario IS 'Empresas em que cada usuário pode trabalhar';

CREATE VIEW tavix.empresas_permitidas WITH (security_barrier) AS
SELECT codigo_empresa
  FROM tavix.empresa_usuario
 WHERE usuario = session_user;
COMMENT ON VIEW tavix.empresas_permitidas IS 'Empresas permitidas ao usuário conectado';

-------------------------------------------------------------------------------
-- Rights of each user: one row per user and program ('*' = every program
-- without a row of its own). A user without a row may do nothing.
-------------------------------------------------------------------------------
CREATE TABLE tavix.direito_usuario (
    usuario   varchar(30) NOT NULL,
    programa  varchar(100) NOT NULL DEFAULT '*',
    no_insert numeric(1) NOT NULL DEFAULT 1,
    no_update numeric(1) NOT NULL DEFAULT 1,
    no_delete numeric(1) NOT NULL DEFAULT 1,
    CONSTRAINT pk_direito_usuario PRIMARY KEY (usuario, programa),
    CONSTRAINT ck_direito_usuario_no_insert CHECK (no_insert IN (0, 1)),
    CONSTRAINT ck_direito_usuario_no_update CHECK (no_update IN (0, 1)),
    CONSTRAINT ck_direito_usuario_no_delete CHECK (no_delete IN (0, 1))
);
COMMENT ON TABLE tavix.direito_usuario IS 'Direitos de inclusão, alteração e exclusão por usuário e programa (1 = não permitido)';

-------------------------------------------------------------------------------
-- Password of the application role. Only SECURITY DEFINER code reads it.
-------------------------------------------------------------------------------
CREATE TABLE tavix.papel_senha (
    papel varchar(63) NOT NULL,
    hash  text NOT NULL,
    CONSTRAINT pk_papel_senha PRIMARY KEY (papel)
);
INSERT INTO tavix.papel_senha (papel, hash)
VALUES ('TAVIX_USER', ext.crypt(:'pw_tavix_user', ext.gen_salt('bf', 8)));

-- Stands in for "SET ROLE <papel> IDENTIFIED BY <senha>": the client calls it
-- with the role password bound as a parameter, then issues SET ROLE. A wrong
-- password, or a role the session user is not a member of, raises
-- invalid_password (28P01) / insufficient_privilege (42501).
CREATE FUNCTION tavix.autoriza_papel(p_papel text, p_senha text) RETURNS void
    LANGUAGE plpgsql STABLE SECURITY DEFINER
    SET search_path = pg_catalog
AS $$
DECLARE
    v_hash text;
BEGIN
    SELECT hash INTO v_hash FROM tavix.papel_senha WHERE papel = p_papel;
    IF v_hash IS NULL OR p_senha IS NULL OR ext.crypt(p_senha, v_hash) <> v_hash THEN
        -- one answer for unknown role and wrong password: nothing to probe
        RAISE EXCEPTION 'Senha inválida para o papel %.', coalesce(p_papel, '')
              USING ERRCODE = 'invalid_password';
    END IF;
    IF NOT pg_has_role(session_user, p_papel, 'MEMBER') THEN
        RAISE EXCEPTION 'O usuário % não pode assumir o papel %.', session_user, p_papel
              USING ERRCODE = 'insufficient_privilege';
    END IF;
END
$$;
COMMENT ON FUNCTION tavix.autoriza_papel(text, text) IS 'Confere a senha do papel da aplicação antes de SET ROLE';

-------------------------------------------------------------------------------
-- Meanings of constraints, for the user texts of pkg_erro.mensagem_erro. The
-- key is a constraint name, or "table.column" for a not-null column.
-------------------------------------------------------------------------------
CREATE TABLE tavix.erro_restricao (
    nome      varchar(130) NOT NULL,
    significado varchar(400) NOT NULL,
    CONSTRAINT pk_erro_restricao PRIMARY KEY (nome)
);
COMMENT ON TABLE tavix.erro_restricao IS 'Significado de cada restrição para as mensagens de erro ao usuário';

-------------------------------------------------------------------------------
-- Calls of the external ERP's integration procedures, and the failures a test
-- asks them to raise (procedure name in lower case → error text).
-------------------------------------------------------------------------------
CREATE TABLE tavix.integracao_chamada (
    id_integracao_chamada bigint GENERATED ALWAYS AS IDENTITY,
    data          timestamp(3) NOT NULL DEFAULT clock_timestamp(),
    procedimento  varchar(130) NOT NULL,
    recurso       varchar(60) NOT NULL,
    id_registro   varchar(100),
    operacao      varchar(1),
    extra         varchar(4000),
    usuario       varchar(30) NOT NULL DEFAULT session_user,
    CONSTRAINT pk_integracao_chamada PRIMARY KEY (id_integracao_chamada)
);
COMMENT ON TABLE tavix.integracao_chamada IS 'Chamadas recebidas pelos procedimentos de integração com o ERP externo';

CREATE TABLE tavix.integracao_falha (
    procedimento varchar(130) NOT NULL,
    mensagem     varchar(4000) NOT NULL,
    CONSTRAINT pk_integracao_falha PRIMARY KEY (procedimento)
);
COMMENT ON TABLE tavix.integracao_falha IS 'Falhas simuladas dos procedimentos de integração (nome do procedimento → mensagem)';
