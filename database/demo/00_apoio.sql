-- Demo plant: support pieces shared by the demo files and by the large-plant
-- generator (database/bench). Everything here is deterministic: the same load
-- day gives the same rows, byte for byte.
--
-- The demo's dates are relative to the day it was loaded (demo.carga), so that
-- the scheduling screen always opens on a plant with last month's production
-- and next month's plan. Tests must read demo.carga.data_referencia instead of
-- assuming today's date: a template database may be a few days old.

-- The estimates of generated row sets are far off, and the server would spend
-- longer compiling the demo's statements (JIT) than running them.
SET jit = off;

-- Foreign keys are checked once, set-based, when the whole plant is written
-- (95_verificacao.sql): checking tens of thousands of rows one by one at commit
-- would take most of the load's time.
SET session_replication_role = replica;

CREATE SCHEMA demo;
COMMENT ON SCHEMA demo IS 'Apoio da planta de demonstração: data de referência da carga e gerador pseudoaleatório determinístico';

CREATE TABLE demo.carga (
    data_referencia date    NOT NULL,
    semente         integer NOT NULL,
    carregada_em    timestamp(0) NOT NULL
);
COMMENT ON TABLE demo.carga IS 'Dia em torno do qual a planta de demonstração foi gerada (uma linha)';

-- The load day unless the loader names another (tools/mkdb.sh --day): developers load the
-- plant around a chosen day to see what it makes of month ends, leap days and weekdays.
INSERT INTO demo.carga
VALUES (coalesce(nullif(current_setting('planning.demo_day', true), '')::date, current_date), 2026, localtimestamp(0));

-- Pseudo-random number in [0, 1) from a seed and two indexes. The server's
-- own 64-bit integer hash (the one hash partitioning relies on, so it is the
-- same on every platform) keeps it one inlinable expression: the demo and the
-- large-plant generator call it millions of times.
CREATE FUNCTION demo.rnd(semente bigint, i bigint, k bigint DEFAULT 0) RETURNS double precision
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    RETURN (hashint8extended(i * 1000003 + k, semente) & 4294967295) / 4294967296.0::double precision;

-- Integer in [lo, hi] from the same stream.
CREATE FUNCTION demo.rnd_int(semente bigint, i bigint, k bigint, lo integer, hi integer) RETURNS integer
    LANGUAGE sql IMMUTABLE STRICT PARALLEL SAFE
    RETURN lo + floor(demo.rnd(semente, i, k) * (hi - lo + 1))::integer;

-- Tests and tools running as ERP users may ask for the reference day too.
GRANT USAGE ON SCHEMA demo TO "TAVIX_USER";
GRANT SELECT ON demo.carga TO "TAVIX_USER";

-- The reference day of this load, and the seed of the demo.
CREATE FUNCTION demo.hoje() RETURNS date LANGUAGE sql STABLE RETURN (SELECT data_referencia FROM demo.carga);
CREATE FUNCTION demo.semente() RETURNS integer LANGUAGE sql STABLE RETURN (SELECT semente FROM demo.carga);
