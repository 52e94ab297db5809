-- Planning parameters: the traceability code printed on labels.
CREATE SCHEMA pkg_parametros;
COMMENT ON SCHEMA pkg_parametros IS 'Pacote TAVIX_PCP.PKG_PARAMETROS: parâmetros de planejamento';

-- Traceability code of an item: the SIF number in four digits, the slaughter
-- date as DDMMYY and the slaughter lot in four digits, or "ØØØØ" when the lot
-- is not known (the same placeholder the raw-material screen writes). Without
-- a SIF number of its own the item takes its company's.
CREATE FUNCTION pkg_parametros.formata_cod_rastreabilidade(p_codigo_empresa numeric,
                                                           p_sif numeric,
                                                           p_data_abate timestamp,
                                                           p_numero_lote text) RETURNS varchar
    LANGUAGE plpgsql STABLE
    SET search_path = pg_catalog
AS $$
DECLARE
    v_sif_empresa numeric;
    v_sif         numeric;
    v_lote        text := btrim(p_numero_lote);
BEGIN
    IF p_codigo_empresa IS NULL THEN
        RAISE EXCEPTION 'Empresa não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    SELECT e.sif INTO v_sif_empresa FROM tavix_fis.empresa e WHERE e.codigo_empresa = p_codigo_empresa;
    IF NOT FOUND THEN
        RAISE EXCEPTION 'Empresa % não cadastrada.', p_codigo_empresa USING ERRCODE = 'no_data_found';
    END IF;
    v_sif := coalesce(p_sif, v_sif_empresa);
    IF v_sif IS NULL THEN
        RAISE EXCEPTION 'SIF não informado e a empresa % não tem SIF cadastrado.', p_codigo_empresa
              USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF v_sif < 0 OR v_sif > 9999 OR v_sif <> trunc(v_sif) THEN
        RAISE EXCEPTION 'SIF inválido: % (de 0 a 9999).', v_sif USING ERRCODE = 'invalid_parameter_value';
    END IF;
    IF p_data_abate IS NULL THEN
        RAISE EXCEPTION 'Data de abate não informada.' USING ERRCODE = 'null_value_not_allowed';
    END IF;
    IF v_lote <> '' AND v_lote !~ '^[0-9]{1,4}$' THEN
        RAISE EXCEPTION 'Número do lote de abate inválido: "%" (até 4 dígitos).', p_numero_lote
              USING ERRCODE = 'invalid_parameter_value';
    END IF;
    RETURN lpad(v_sif::bigint::text, 4, '0')
        || to_char(p_data_abate, 'DDMMYY')
        || CASE WHEN coalesce(v_lote, '') = '' THEN 'ØØØØ' ELSE lpad(v_lote, 4, '0') END;
END
$$;
