-- Cluster-wide roles of the stand-in ERP database. Idempotent: tools/mkdb.sh
-- runs it before every database build, with the passwords as psql variables
-- (:pw_planejador, :pw_supervisor, :pw_consulta, :pw_tavix_user) taken from
-- config/database.env or the environment.
--
-- "TAVIX_USER" is the application role: every privilege of the ERP's schemas
-- is granted to it and to nobody else. The login roles are NOINHERIT members,
-- so a login holds no right of its own until the session runs
--   SET ROLE "TAVIX_USER";
-- which stands in for Oracle's "SET ROLE TAVIX_USER IDENTIFIED BY ...".
-- PostgreSQL has no password-protected roles: membership alone allows SET
-- ROLE, and what proves who is working is the login's own SCRAM password.
-- For a client that wants the old password gate anyway,
-- tavix.autoriza_papel('TAVIX_USER', <role password>) checks the role
-- password against a bcrypt hash kept in each database (tavix.papel_senha,
-- written by schema/10_tavix.sql) and raises invalid_password when it is wrong.
--
-- The ERP's user names are upper case, so the roles carry quoted upper-case names.
\set ON_ERROR_STOP on
SET client_min_messages = warning;
-- Several checkouts may build databases on one cluster at once: role changes
-- are serialised, or concurrent ALTER ROLE fails with "tuple concurrently updated".
SELECT pg_advisory_lock(hashtext('tavix roles.sql')) \gset

SELECT 'CREATE ROLE "TAVIX_USER" NOLOGIN'
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'TAVIX_USER') \gexec
ALTER ROLE "TAVIX_USER" NOLOGIN NOSUPERUSER NOCREATEDB NOCREATEROLE;

SELECT format('CREATE ROLE %I LOGIN', r)
  FROM unnest(ARRAY['PLANEJADOR', 'SUPERVISOR', 'CONSULTA']) AS r
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = r) \gexec

-- SCRAM verifiers: password_encryption is scram-sha-256 on the cluster, and
-- pg_hba.conf asks every role but the set-up superuser for its password.
SET password_encryption = 'scram-sha-256';
ALTER ROLE "PLANEJADOR" LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD :'pw_planejador';
ALTER ROLE "SUPERVISOR" LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD :'pw_supervisor';
ALTER ROLE "CONSULTA" LOGIN NOINHERIT NOSUPERUSER NOCREATEDB NOCREATEROLE PASSWORD :'pw_consulta';

GRANT "TAVIX_USER" TO "PLANEJADOR", "SUPERVISOR", "CONSULTA";
