-- Outside processing seen from both ends: the salting plant (entity 50) is also a
-- customer, its remittances come from remittance orders, and a few invoices of each
-- kind are still free for the open orders of the outside-processing line to link.
INSERT INTO tavix_fin.cliente (codigo_cliente, razao_social, nome_fantasia, id_entidade)
SELECT e.id_entidade, e.nome, coalesce(e.nome_fantasia, split_part(e.nome, ' ', 1)), e.id_entidade
  FROM tavix_ven.entidade e
 WHERE e.id_entidade = 50;

INSERT INTO tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, sequencial_categoria_pedido)
SELECT 900000 + row_number() OVER (ORDER BY ns.sequencial_nota_saida), 1, 50, ns.data_emissao, 'F', 3
  FROM tavix_mat.nota_saida ns WHERE ns.sequencial_categoria_pedido = 3;
UPDATE tavix_mat.nota_saida ns
   SET codigo_cliente = 50,
       sequencial_pedido = p.sequencial_pedido
  FROM (SELECT sequencial_nota_saida, 900000 + row_number() OVER (ORDER BY sequencial_nota_saida) AS sequencial_pedido
          FROM tavix_mat.nota_saida WHERE sequencial_categoria_pedido = 3) p
 WHERE p.sequencial_nota_saida = ns.sequencial_nota_saida;

-- Free invoices: k 1-4 outgoing (authorised, one of them by contingency), 5-7 incoming
-- (closed); 4 is still being generated and is not offered.
INSERT INTO tavix_nfe.nota_fiscal (
    id_nota_fiscal, codigo_empresa, numero, serie, forma_emissao, situacao, id_modelo_documento_efd, data_emissao,
    cnpj_emitente, nome_emitente, cnpj_destinatario, nome_destinatario)
SELECT 990000 + k, 1, CASE WHEN k <= 4 THEN 32000 ELSE 7800 END + k, '1', CASE k WHEN 3 THEN 4 ELSE 1 END, 'A', 2,
       demo.hoje() - 8 + k,
       CASE WHEN k <= 4 THEN '12.345.678/0001-90' ELSE e.cnpj_cpf END,
       CASE WHEN k <= 4 THEN 'Frigorífico Vale do Cerrado Ltda' ELSE e.nome END,
       CASE WHEN k <= 4 THEN e.cnpj_cpf ELSE '12.345.678/0001-90' END,
       CASE WHEN k <= 4 THEN e.nome ELSE 'Frigorífico Vale do Cerrado Ltda' END
  FROM generate_series(1, 7) k
  JOIN tavix_ven.entidade e ON e.id_entidade = 50;

INSERT INTO tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, situacao, sequencial_categoria_pedido)
SELECT 990000 + k, 1, 50, demo.hoje() - 8 + k, 'F', 3 FROM generate_series(1, 4) k;

INSERT INTO tavix_mat.nota_saida (
    sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, situacao, sequencial_categoria_pedido,
    sequencial_pedido, codigo_cliente, data_emissao, data_saida, id_nota_fiscal)
SELECT nf.id_nota_fiscal, 1, 'NFE', '1', nf.numero, CASE WHEN nf.id_nota_fiscal = 990004 THEN 'G' ELSE 'I' END, 3,
       nf.id_nota_fiscal, 50, nf.data_emissao, nf.data_emissao + time '14:00', nf.id_nota_fiscal
  FROM tavix_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal BETWEEN 990001 AND 990004;

INSERT INTO tavix_mat.nota_entrada (
    sequencial_nota_entrada, codigo_empresa, especie, serie, nota_entrada, situacao, sequencial_categoria_entrada,
    codigo_fornecedor, data_emissao, data_entrada, id_modelo_documento_efd, id_nota_fiscal)
SELECT nf.id_nota_fiscal, 1, 'NFE', '1', nf.numero, 'F', 3, 50, nf.data_emissao, nf.data_emissao + interval '1 day', 2,
       nf.id_nota_fiscal
  FROM tavix_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal BETWEEN 990005 AND 990007;

-- The meat goes out, dried beef and the service come back; the last return has an item
-- nobody classified yet, and the one before it has no items at all.
INSERT INTO tavix_nfe.item_nota (
    id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto, descricao, quantidade, unidade_medida,
    valor_unitario, cfop, tipo_retorno_producao_externa)
SELECT nf.id_nota_fiscal * 10 + x.n, nf.id_nota_fiscal, x.n, NULL, NULL, x.descricao, x.qtde, 'KG', x.valor, x.cfop, x.tipo
  FROM tavix_nfe.nota_fiscal nf
  CROSS JOIN LATERAL (
      SELECT * FROM (VALUES
          (1, 'Traseiro bovino para salga', 1800 + 100 * (nf.id_nota_fiscal % 10), 19.80, '5901', NULL),
          (1, 'Charque Traseiro 1 kg', 1050, 33.66, '5902', 'MP'),
          (2, 'Serviço de salga e secagem', 1050, 3.10, '5124', 'SV'),
          (1, 'Charque Traseiro 1 kg', 980, 33.66, '5902', NULL)
      ) v(n, descricao, qtde, valor, cfop, tipo)
       WHERE (nf.id_nota_fiscal <= 990004 AND v.cfop = '5901')
          OR (nf.id_nota_fiscal = 990005 AND v.cfop IN ('5902', '5124') AND v.tipo IS NOT NULL)
          OR (nf.id_nota_fiscal = 990007 AND v.cfop = '5902' AND v.tipo IS NULL)) x
 WHERE nf.id_nota_fiscal > 990000;
