-- Month arithmetic with the ERP's rule: the last day of a month maps to the last
-- day of the target month (29/02 + 1 month = 31/03), any other day keeps its day
-- number, clamped to the target month's length (31/01 + 1 month = 29/02). The
-- time of day is kept. The planning windows of the order list depend on it.
CREATE FUNCTION tavix.add_months(p_data timestamp, p_meses integer) RETURNS timestamp
    LANGUAGE sql IMMUTABLE PARALLEL SAFE
    SET search_path = pg_catalog
RETURN CASE
    WHEN p_data IS NULL OR p_meses IS NULL THEN NULL
    WHEN date_trunc('day', p_data) = date_trunc('month', p_data) + interval '1 month' - interval '1 day'
        THEN date_trunc('month', p_data + make_interval(months => p_meses)) + interval '1 month' - interval '1 day'
             + (p_data - date_trunc('day', p_data))
    ELSE p_data + make_interval(months => p_meses)
END;
COMMENT ON FUNCTION tavix.add_months(timestamp, integer) IS 'Soma meses a uma data (último dia do mês vai ao último dia)';
