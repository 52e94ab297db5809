-- The NF-e emission form (the fiscal layout's tpEmis) as the invoice screens show it.
-- Null for a code the layout does not define, so a wrong code shows as nothing rather
-- than as a guess.
CREATE FUNCTION tavix_nfe.descricao_forma_emissao(p_forma_emissao numeric) RETURNS text
    LANGUAGE sql IMMUTABLE
    SET search_path = pg_catalog
AS $$
    SELECT CASE p_forma_emissao
               WHEN 1 THEN 'Normal - Emissão normal'
               WHEN 2 THEN 'Contingência FS-IA - Emissão em contingência com impressão do DANFE em formulário de segurança'
               WHEN 3 THEN 'Contingência SCAN - Emissão em contingência no Sistema de Contingência do Ambiente Nacional'
               WHEN 4 THEN 'Contingência EPEC - Emissão em contingência com envio da Declaração Prévia de Emissão em Contingência'
               WHEN 5 THEN 'Contingência FS-DA - Emissão em contingência com impressão do DANFE em formulário de segurança para impressão de documento auxiliar'
               WHEN 6 THEN 'Contingência SVC-AN - Emissão em contingência na SEFAZ Virtual do Ambiente Nacional'
               WHEN 7 THEN 'Contingência SVC-RS - Emissão em contingência na SEFAZ Virtual do Rio Grande do Sul'
               WHEN 9 THEN 'Contingência off-line da NFC-e'
           END
$$;
COMMENT ON FUNCTION tavix_nfe.descricao_forma_emissao(numeric) IS 'Descrição da forma de emissão da NF-e (tpEmis)';
