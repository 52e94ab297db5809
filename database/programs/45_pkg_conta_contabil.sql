-- Accounting accounts (tavix_fis.conta_contabil). An account may be posted to only when it is
-- of the last level of its chart: no account names it as its parent. The consumption screen
-- and its finalisation ask this of every account an input is consumed under.
CREATE SCHEMA pkg_conta_contabil;
COMMENT ON SCHEMA pkg_conta_contabil IS 'Pacote TAVIX_FIS.PKG_CONTA_CONTABIL: plano de contas';

-- 1 when some account has this one as its parent (whatever that child's state: an
-- inactive sub-account still makes its parent a grouping account), 0 otherwise, also for
-- an account that does not exist or a null argument.
CREATE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) RETURNS numeric
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM tavix_fis.conta_contabil f
                              WHERE f.codigo_conta_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END::numeric
$$;
COMMENT ON FUNCTION pkg_conta_contabil.possui_filhos(numeric) IS
    'Não zero quando a conta contábil possui contas filhas (não é do último nível)';
