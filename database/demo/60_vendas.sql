-- Demo plant: sales orders (export and domestic) with counter-marks, payment
-- terms and advance payments; customer orders for production to order;
-- receptions of goods with their traced items.
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_ven.forma_pagamento_exportacao (id_forma_pagamento_exportacao, descricao, percentual_adiantamento) VALUES
    (1, 'Carta de Crédito à Vista', 0),
    (2, 'Pagamento Antecipado de 30%', 30),
    (3, 'Pagamento Antecipado Integral', 100),
    (4, 'Cobrança Documentária (CAD)', 0);

INSERT INTO tavix_ven.parametro_exportacao (codigo_empresa, distribui_producao_encomendada) VALUES (1, 1), (2, 0);

-- Sales orders: 1..24 of company 1, 25..30 of company 2 (two of them export
-- orders for its deboning). Customer, country, slaughter destination and
-- payment follow the customer.
CREATE TEMP TABLE ov AS
SELECT o AS id,
       CASE WHEN o <= 24 THEN 1 ELSE 2 END AS empresa,
       c.cliente, c.pais, c.destino, c.forma, c.mercado,
       (demo.hoje() - 42 + (o * 53) % 50)::date AS emissao
  FROM generate_series(1, 30) o
  CROSS JOIN LATERAL (
      SELECT x.cliente, x.pais, x.destino, x.forma, x.mercado
        FROM (VALUES (0, 7, 1600, 3, 2, 'ME'), (1, 6, 3514, 4, 1, 'ME'), (2, 8, 6696, 5, 3, 'ME'),
                     (3, 9, 2402, 5, 2, 'ME'), (4, 10, 1589, 6, 1, 'ME'), (5, 12, 5738, 2, 4, 'ME'),
                     (6, 1, 1058, 1, NULL, 'MI'), (7, 2, 1058, 1, NULL, 'MI'), (8, 3, 1058, 1, NULL, 'MI'),
                     (9, 4, 1058, 1, NULL, 'MI'), (10, 5, 1058, 1, NULL, 'MI'), (11, 11, 6769, 8, 4, 'ME'))
             x(k, cliente, pais, destino, forma, mercado)
       WHERE x.k = CASE WHEN o <= 24 THEN o % 12 WHEN o = 29 THEN 0 WHEN o = 30 THEN 1 ELSE 6 + o % 5 END) c;

INSERT INTO tavix_ven.ordem_venda (
    id_ordem_venda, descricao, codigo_empresa, codigo_cliente, data_emissao, numero_referencia_cliente,
    numero_referencia_frigorifico, pais_destino, id_destino_abate, id_forma_pagamento_exportacao, pre_pagamento,
    situacao_conclusao_expedicao)
SELECT v.id,
       'OV ' || lpad(v.id::text, 4, '0') || ' - ' || CASE WHEN v.mercado = 'MI' THEN 'Mercado Interno' ELSE p.descricao END || ' - '
           || regexp_replace(e.nome, ' (Ltda|S\.A\.|ME|LLC|Ltd\.|Co\.|SpA|JSC|B\.V\.|Company)$', ''),
       v.empresa, v.cliente, v.emissao,
       CASE WHEN v.mercado = 'ME' THEN 'PO-' || (2026 - v.id % 2) || '-' || lpad((v.id * 37)::text, 4, '0') ELSE 'PED ' || (4100 + v.id) END,
       'VC-' || CASE v.empresa WHEN 1 THEN 'RV' ELSE 'CG' END || '-' || lpad(v.id::text, 4, '0'),
       v.pais, v.destino, v.forma, CASE WHEN v.forma IN (2, 3) THEN 1 ELSE 0 END,
       CASE WHEN v.emissao < demo.hoje() - 30 THEN 1 ELSE 0 END
  FROM ov v
  JOIN tavix_fis.pais p ON p.id_pais = v.pais
  JOIN cat_entidade e ON e.n = v.cliente;

-- Items: export orders take frozen export (or halal) cuts, domestic orders
-- chilled cuts; company 2's domestic orders its own industrialised goods.
CREATE TEMP TABLE ov_item AS
SELECT 100 * v.id + k AS id, v.id AS id_ordem_venda, v.empresa, v.mercado, k,
       (SELECT p.n FROM cat_produto p
         WHERE (p.empresa = v.empresa OR v.mercado = 'ME')
           AND CASE WHEN v.mercado = 'ME' AND v.destino = 5 THEN p.variante = 'H'
                    WHEN v.mercado = 'ME' THEN p.variante = 'C'
                    WHEN v.empresa = 2 THEN p.classe IN ('IN', 'EM')
                    ELSE p.variante IN ('R', 'V') AND p.classe IN ('CT', 'CD', 'MI') END
         ORDER BY demo.rnd(demo.semente(), 100 * v.id + k, p.n), p.n LIMIT 1) AS produto
  FROM ov v, generate_series(1, 5) k
 WHERE k <= 2 + v.id % 4;

DELETE FROM ov_item a USING ov_item b
 WHERE a.id_ordem_venda = b.id_ordem_venda AND a.produto = b.produto AND a.k > b.k;

INSERT INTO tavix_ven.ordem_venda_item (
    id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade, tipo_unidade, valor_unitario,
    id_ficha_tecnica, layout_testeira, layout_interna, id_tabela_pcp)
SELECT i.id, i.id_ordem_venda, i.produto,
       CASE WHEN i.empresa = 2 AND i.mercado = 'MI' THEN 50 * demo.rnd_int(demo.semente(), i.id, 1, 4, 30)
            ELSE 1000 * demo.rnd_int(demo.semente(), i.id, 1, 3, 14) END,
       -- sold in the unit the plant makes it in: export cuts in boxes, trimmings and what has
       -- no yield by weight (an item planned for the sales order takes the sales order's unit)
       CASE WHEN i.empresa = 2 AND i.mercado = 'MI' THEN 'U'
            WHEN i.mercado = 'ME' AND p.rend IS NOT NULL AND p.apuracao <> 'D' THEN 'U' ELSE 'P' END,
       round((CASE WHEN i.mercado = 'ME' THEN 4.5 ELSE 24 END * (1 + demo.rnd(demo.semente(), i.id, 2)))::numeric, 2),
       CASE WHEN i.empresa = 2 AND i.mercado = 'MI' THEN i.produto END,
       CASE WHEN i.mercado = 'ME' THEN 3 ELSE 2 END, 4, NULL
  FROM ov_item i
  JOIN cat_produto p ON p.n = i.produto;

-- Counter-marks of the export orders to China, the EU, Chile and the halal markets
-- (their destinations ask for one on every item).
INSERT INTO tavix_ven.ordem_venda_contra_marca (id_ordem_venda_contra_marca, id_ordem_venda, contra_marca)
SELECT 10 * v.id + k, v.id,
       CASE v.destino WHEN 3 THEN 'SHFF' WHEN 2 THEN 'RMD' WHEN 5 THEN 'HLL' ELSE 'SCI' END || '-' || to_char(v.emissao, 'YYMM') || '-' || lpad(k::text, 2, '0')
  FROM ov v, generate_series(1, 2) k
 WHERE v.destino IN (2, 3, 5, 6) AND (k = 1 OR v.destino = 3);

INSERT INTO tavix_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade)
SELECT 10 * i.id_ordem_venda_item + cm.id_ordem_venda_contra_marca % 10, cm.id_ordem_venda_contra_marca, i.id_ordem_venda_item,
       round(i.quantidade / count(*) OVER (PARTITION BY i.id_ordem_venda_item))
  FROM tavix_ven.ordem_venda_contra_marca cm
  JOIN tavix_ven.ordem_venda_item i ON i.id_ordem_venda = cm.id_ordem_venda;

-- Company 1 shares the export orders it distributes with company 2's deboning.
INSERT INTO tavix_ven.item_distribuicao_producao (id_ordem_venda, codigo_empresa, sequencial_produto, quantidade)
SELECT i.id_ordem_venda, e, i.sequencial_produto, CASE e WHEN 1 THEN round(i.quantidade * 0.7) ELSE round(i.quantidade * 0.3) END
  FROM tavix_ven.ordem_venda_item i
  JOIN ov v ON v.id = i.id_ordem_venda
  CROSS JOIN (VALUES (1), (2)) emp(e)
 WHERE v.empresa = 1 AND v.mercado = 'ME';

INSERT INTO tavix_ven.invoice (id_invoice, id_ordem_venda, numero, data_emissao)
SELECT v.id, v.id, 'INV-' || to_char(v.emissao, 'YY') || '/' || lpad(v.id::text, 4, '0'), v.emissao + 25
  FROM ov v WHERE v.mercado = 'ME' AND v.emissao < demo.hoje() - 25;

-- Advance payments: fully paid, partly paid and not yet paid orders.
INSERT INTO tavix_fin.ordem_pagamento (id_ordem_pagamento, codigo_empresa, data_emissao, descricao)
SELECT v.id, v.empresa, v.emissao + 3, 'Adiantamento de exportação - OV ' || v.id
  FROM ov v WHERE v.forma IN (2, 3) AND v.id % 3 <> 0;

INSERT INTO tavix_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda, id_invoice, tipo, valor_vinculado)
SELECT v.id, v.id, v.id, NULL, 'AD',
       round(t.total * f.percentual_adiantamento / 100 * CASE WHEN v.id % 3 = 1 THEN 1 ELSE 0.5 END, 2)
  FROM ov v
  JOIN tavix_ven.forma_pagamento_exportacao f ON f.id_forma_pagamento_exportacao = v.forma
  JOIN (SELECT id_ordem_venda, sum(quantidade * valor_unitario) AS total FROM tavix_ven.ordem_venda_item GROUP BY 1) t
    ON t.id_ordem_venda = v.id
 WHERE v.forma IN (2, 3) AND v.id % 3 <> 0;

-- Customer orders for production to order (company 2).
INSERT INTO tavix_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_modelo_documento_efd, beneficiamento_externo) VALUES
    (1, 'Venda Mercado Interno', 2, 0),
    (2, 'Venda Exportação', 2, 0),
    (3, 'Remessa para Beneficiamento Externo', 2, 1),
    (4, 'Transferência entre Unidades', 2, 0);

-- Orders issued over the last three weeks and the coming days; those
-- delivered are finished, those due soon in production, the rest planned or new.
CREATE TEMP TABLE ped AS
SELECT s AS id, (demo.hoje() - 21 + (s * 7) % 27)::date AS emissao, 1 + s % 5 AS cliente
  FROM generate_series(1, 24) s;

INSERT INTO tavix_ven.pedido (
    sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, data_entrega, situacao, situacao_producao,
    sequencial_categoria_pedido, sequencial_romaneio, id_idioma, id_idioma_etiqueta, id_processo, observacao)
SELECT p.id, 2, p.cliente, p.emissao + time '09:00' + (p.id * interval '17 minutes'), p.emissao + 6,
       'A',
       CASE WHEN p.emissao + 6 < demo.hoje() THEN 'FI' WHEN p.emissao <= demo.hoje() THEN 'PR'
            WHEN p.id % 2 = 0 THEN 'PL' END,
       1, CASE WHEN p.emissao + 6 < demo.hoje() THEN 5000 + p.id END, 1, 1, NULL,
       CASE WHEN p.id % 4 = 0 THEN 'Entregar no CD do cliente; agendar recebimento com 24 h de antecedência' END
  FROM ped p;

INSERT INTO tavix_ven.item_pedido (
    sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade, quantidade_produzir, tipo_unidade_medida,
    valor_unitario, id_item_tabela_pcp, id_ordem_venda, id_ov_contra_marca_item, produto_encomenda, seq_conta_corrente_entrada)
SELECT 10 * p.id + k, p.id, x.produto,
       q, q, 'U', round((60 + 90 * demo.rnd(demo.semente(), 10 * p.id + k, 5))::numeric, 2), NULL, NULL, NULL, 1, NULL
  FROM ped p, generate_series(1, 3) k
  CROSS JOIN LATERAL (SELECT c.n AS produto FROM cat_produto c
                       WHERE c.empresa = 2 AND c.classe IN ('IN', 'EM')
                       ORDER BY demo.rnd(demo.semente(), 10 * p.id + k, c.n), c.n LIMIT 1) x
  CROSS JOIN LATERAL (SELECT 10 * demo.rnd_int(demo.semente(), 10 * p.id + k, 6, 2, 40) AS q) qq
 WHERE k <= 1 + p.id % 3;

DELETE FROM tavix_ven.item_pedido a USING tavix_ven.item_pedido b
 WHERE a.sequencial_pedido = b.sequencial_pedido AND a.sequencial_produto = b.sequencial_produto
   AND a.sequencial_item_pedido > b.sequencial_item_pedido;

-- Receptions of goods. Company 1 buys carcasses and hindquarters from two
-- other slaughterhouses; company 2 receives trimmings from company 1.
-- Id = 100 * company + n.
CREATE TEMP TABLE rec AS
SELECT 100 * e + n AS id, e AS empresa, n,
       (demo.hoje() - 30 + n * CASE e WHEN 1 THEN 3 ELSE 4 END - CASE WHEN n > 8 THEN 1 ELSE 0 END)::date AS dia,
       CASE WHEN e = 2 THEN 25 WHEN n % 2 = 0 THEN 20 ELSE 23 END AS fornecedor,
       CASE WHEN e = 2 THEN CASE WHEN n % 2 = 0 THEN 15 ELSE 29 END WHEN n % 2 = 0 THEN 74 ELSE 72 END AS base,
       CASE WHEN e = 2 THEN 'C' ELSE 'P' END AS tipo
  FROM (VALUES (1), (2)) emp(e), generate_series(1, 9) n;

INSERT INTO tavix_ven.recepcao_produto (
    id_recepcao_produto, codigo_empresa, data_recepcao, id_entidade, id_pecuarista, numero_nota_entrada, serie,
    certificado_sanitario, tipo_certificado, tipo_rastreabilidade, utiliza_rastreabilidade_abate, observacao)
SELECT r.id, r.empresa, r.dia + time '06:30' + r.n * interval '11 minutes', r.fornecedor, NULL,
       CASE r.fornecedor WHEN 20 THEN 18000 WHEN 23 THEN 52000 ELSE 9100 END + 7 * r.n, '1',
       CASE WHEN r.empresa = 1 THEN 'CSN ' || lpad((183000 + 13 * r.n)::text, 7, '0') || '/' || to_char(r.dia, 'YYYY')
            ELSE 'CSI ' || lpad((4400 + r.n)::text, 6, '0') END,
       CASE WHEN r.empresa = 1 THEN 'CSN' ELSE 'CSI' END,
       r.tipo, CASE WHEN r.empresa = 1 AND r.n % 3 = 0 THEN 1 ELSE 0 END,
       CASE WHEN r.n = 4 THEN 'Temperatura de recebimento 6,8 °C - aceito com ressalva pela qualidade' END
  FROM rec r;

-- Traced items: one per piece (company 1) or box (company 2).
CREATE TEMP TABLE rec_item AS
SELECT 1000 * r.id + k AS id, r.id AS rec, r.empresa, r.dia, r.fornecedor, r.tipo, p.n AS produto, k,
       round((CASE WHEN r.empresa = 1 THEN p.peso_cx * (0.9 + 0.2 * demo.rnd(demo.semente(), 1000 * r.id + k, 7))
                   ELSE 25 END)::numeric, 2) AS peso
  FROM rec r
  JOIN cat_produto p ON p.ordem = r.base AND p.pos = 1
  CROSS JOIN generate_series(1, 24 + (r.n * 5) % 17) k;

INSERT INTO tavix_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado, id_recepcao_produto, sequencial_produto, sif, documento, lote, data_producao,
    data_validade, tipo, ignorar_recepcao)
SELECT i.id, i.rec, i.produto,
       CASE i.fornecedor WHEN 20 THEN 1811 WHEN 23 THEN 3077 ELSE 2543 END,
       'NF ' || (CASE i.fornecedor WHEN 20 THEN 18000 WHEN 23 THEN 52000 ELSE 9100 END + 7 * (i.rec % 100)),
       'L' || to_char(i.dia - 1, 'YYMMDD') || '-' || lpad((1 + i.k % 4)::text, 2, '0'),
       i.dia - 1, i.dia - 1 + CASE WHEN i.empresa = 1 THEN 5 ELSE 90 END,
       i.tipo, CASE WHEN i.k = 3 AND i.rec % 2 = 0 THEN 1 ELSE 0 END
  FROM rec_item i;

INSERT INTO tavix_ven.item_recepcao_produto (
    id_item_recepcao_produto, id_recepcao_produto, id_recepcao_item_rastreado, sequencial_produto, peso, quantidade, codigo_almoxarifado)
SELECT i.id, i.rec, i.id, i.produto, i.peso, 1, 100 * i.empresa + 2
  FROM rec_item i;

-- The purchase invoices of those receptions.
INSERT INTO tavix_mat.nota_entrada (
    sequencial_nota_entrada, codigo_empresa, especie, serie, nota_entrada, situacao, sequencial_categoria_entrada,
    codigo_fornecedor, data_emissao, data_entrada, id_modelo_documento_efd, id_nota_fiscal)
SELECT r.id, r.empresa, 'NFE', '1', CASE r.fornecedor WHEN 20 THEN 18000 WHEN 23 THEN 52000 ELSE 9100 END + 7 * r.n,
       CASE WHEN r.n = 9 THEN 'A' ELSE 'F' END, CASE r.empresa WHEN 1 THEN 2 ELSE 4 END,
       r.fornecedor, r.dia - 1, r.dia, 2, NULL
  FROM rec r;

INSERT INTO tavix_mat.item_entrada (id_item_entrada, sequencial_nota_entrada, codigo_material, quantidade, valor_unitario, codigo_almoxarifado)
SELECT i.rec * 10 + 1, i.rec, 10000 + min(i.produto), sum(i.peso), CASE WHEN min(i.empresa) = 1 THEN 19.80 ELSE 14.50 END,
       100 * min(i.empresa) + 2
  FROM rec_item i GROUP BY i.rec;
