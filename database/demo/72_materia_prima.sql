-- Raw materials worth opening in the raw-material dialog.
--
-- The forequarter line (2) takes its raw material from a reception of goods: every raw
-- material of its orders names one. Today's reception 110 of company 1 comes from a
-- supplier inspected by SIF, through a cattle owner, with traced boxes received in bulk, so
-- the typed orders of the coming days can program them and still leave a balance.
UPDATE tavix_pcp.linha_producao SET obriga_ordem_recebimento_op = 1 WHERE id_linha_producao = 2;

INSERT INTO tavix_ven.recepcao_produto (
    id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade, id_pecuarista, numero_nota_entrada, serie,
    certificado_sanitario, tipo_certificado, tipo_rastreabilidade, utiliza_rastreabilidade_abate, observacao)
VALUES (110, 1, demo.hoje() + time '07:10', 23, 3, 52077, '1',
        'CSN ' || lpad('183130', 7, '0') || '/' || to_char(demo.hoje(), 'YYYY'), 'CSN', 'P', 1,
        'Dianteiros em caixas rastreadas - recebidos do pecuarista parceiro');

-- Three traced batches: two of the forequarter cut the line programs (10731), one of 10721.
INSERT INTO tavix_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, sif, documento, lote, data_producao,
    data_validade, tipo, ignorar_recepcao)
SELECT 110000 + k, 110, CASE WHEN k = 3 THEN 134 ELSE 135 END, 3077, 'NF 52077',
       'L' || to_char(demo.hoje() - 1, 'YYMMDD') || '-' || lpad(k::text, 2, '0'),
       demo.hoje() - 1, demo.hoje() + 4, 'P', 0
  FROM generate_series(1, 3) k;

INSERT INTO tavix_ven.item_recepcao_produto (
    id_item_recepcao_produto, id_recepcao_produto, id_recepcao_item_rastreado, sequencial_produto, peso, quantidade,
    codigo_almoxarifado)
SELECT i.id_recepcao_item_rastreado, 110, i.id_recepcao_item_rastreado, i.sequencial_produto, 9000, 400, 102
  FROM tavix_pcp.recepcao_item_rastreado i
 WHERE i.id_recepcao_produto = 110;

INSERT INTO tavix_pcp.lote_entrada (
    id_lote_entrada, codigo_empresa, sequencial_produto, peso, quantidade, producao, cancelado, especie_movimento,
    data_producao, codigo_almoxarifado, id_item_recepcao_produto, id_rastreio_origem)
SELECT (SELECT max(id_lote_entrada) FROM tavix_pcp.lote_entrada) + row_number() OVER (ORDER BY i.id_item_recepcao_produto),
       1, i.sequencial_produto, i.peso, i.quantidade, 0, 0, 'REC', demo.hoje() + time '07:10', i.codigo_almoxarifado,
       i.id_item_recepcao_produto, i.id_recepcao_item_rastreado
  FROM tavix_ven.item_recepcao_produto i
 WHERE i.id_recepcao_produto = 110;

-- The line's typed orders of the coming days work that reception; their raw material
-- programs the first batch (166 + 173 of its 400 pieces).
UPDATE tavix_pcp.tabela_pcp t
   SET id_recepcao_produto = 110
 WHERE t.id_linha_producao = 2 AND t.situacao = 'A' AND coalesce(t.liberado, 0) = 0
   AND t.data_encerramento IS NULL AND t.data_programacao >= demo.hoje()
   AND t.data_programacao < demo.hoje() + 8;

UPDATE tavix_pcp.ordem_producao o
   SET id_recepcao_produto = 110, id_recepcao_item_rastreado = 110001, id_procedencia = 3, sif = 3077,
       numero_certificado = 'NF 52077'
  FROM tavix_pcp.tabela_pcp t
 WHERE t.id_tabela_pcp = o.id_tabela_pcp AND t.id_recepcao_produto = 110 AND o.sequencial_produto = 135;

-- Offal comes from the carcasses slaughtered on the day: the offal family takes the
-- species' carcasses as raw material, so the slaughter scale of an offal order lists the
-- day's lots.
INSERT INTO tavix_pcp.familia_materia_prima (id_familia, codigo_material)
SELECT 4, p.codigo_material
  FROM tavix_pec.especie_gado g
  JOIN tavix_ven.produto p ON p.sequencial_produto = g.sequencial_produto
 WHERE p.codigo_material IS NOT NULL
ON CONFLICT DO NOTHING;
