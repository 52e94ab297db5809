-- Demo plant: who may do what. PLANEJADOR and SUPERVISOR work in both
-- companies with full rights; CONSULTA sees company 1 only and may change
-- nothing (no rights row: every get_NO_* answers 1).
INSERT INTO tavix.empresa_usuario (usuario, codigo_empresa) VALUES
    ('PLANEJADOR', 1), ('PLANEJADOR', 2),
    ('SUPERVISOR', 1), ('SUPERVISOR', 2),
    ('CONSULTA', 1);

INSERT INTO tavix.direito_usuario (usuario, programa, no_insert, no_update, no_delete) VALUES
    ('PLANEJADOR', '*', 0, 0, 0),
    ('SUPERVISOR', '*', 0, 0, 1),
    -- the supervisor may delete on the scheduling screen and the order editor
    ('SUPERVISOR', '7173', 0, 0, 0),
    ('SUPERVISOR', '7174', 0, 0, 0);

-- The plant's configuration: planning centralised across companies, stock
-- control version 2 with on-line stock, yields checked against the family,
-- slaughter date allowed on labels, theoretical consumption on demand.
UPDATE tavix.config_tavix
   SET pcp_centralizado = 1,
       versao_controle_estoque = 2,
       utiliza_wf_producao = 1,
       utiliza_rendimento = 1,
       permite_data_abate_impres_etq = 1,
       ativa_cad_produto_suprimento = 0,
       estoque_on_line = 1,
       gerar_consumo_teorico = 1
 WHERE id_config_tavix = 1;
