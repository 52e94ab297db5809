-- Customer orders made to order that are still to be planned ("Produção por encomenda", page
-- "a Programar"), on company 2's industrialised goods of the family its lines plan most:
--   9001  one item, nothing planned yet;
--   9002  one item, half of it planned in the first open unreleased order of the family;
--   9003  two items of one product (each is planned on its own);
--   9004  two products.
-- The open unreleased orders of lines 9 and 10 from tomorrow on are the targets offered.
CREATE TEMP TABLE enc_produto ON COMMIT DROP AS
SELECT p.sequencial_produto AS produto, g.id_familia AS familia,
       row_number() OVER (ORDER BY p.sequencial_produto)::integer AS n
  FROM tavix_ven.produto p
  JOIN tavix_pcp.grupo g ON g.id_grupo = p.id_grupo
 WHERE p.codigo_empresa = 2
   AND g.id_familia = (SELECT t.id_familia FROM tavix_pcp.tabela_pcp t
                        WHERE t.id_linha_producao IN (9, 10) AND t.id_familia IS NOT NULL
                        GROUP BY t.id_familia ORDER BY count(*) DESC, t.id_familia LIMIT 1);

INSERT INTO tavix_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, data_emissao, data_entrega, situacao,
                              situacao_producao, sequencial_categoria_pedido, id_idioma, id_idioma_etiqueta, observacao)
SELECT 9000 + k, 2, k, demo.hoje() + time '10:00', demo.hoje() + 7, 'A', 'PL', 1, 1, 1,
       'Encomenda a programar'
  FROM generate_series(1, 4) k;

INSERT INTO tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,
                                   quantidade_produzir, tipo_unidade_medida, valor_unitario, produto_encomenda)
SELECT 90000 + 10 * x.pedido + x.k, 9000 + x.pedido, p.produto, x.quantidade, x.quantidade, 'K', 42.50, 1
  FROM (VALUES (1, 1, 1, 500), (2, 1, 2, 400), (3, 1, 3, 120), (3, 2, 3, 80), (4, 1, 4, 300), (4, 2, 5, 200))
       AS x(pedido, k, produto_n, quantidade)
  JOIN enc_produto p ON p.n = x.produto_n;

-- Half of 9002 planned in the first open unreleased order of the family on lines 9 and 10:
-- the package plans it all, then the planner halved it.
DO $$
DECLARE
    v_op numeric;
BEGIN
    SELECT t.id_tabela_pcp INTO v_op
      FROM tavix_pcp.tabela_pcp t
     WHERE t.id_linha_producao IN (9, 10)
       AND t.id_familia = (SELECT p.familia FROM enc_produto p WHERE p.n = 2)
       AND t.data_programacao >= demo.hoje() + 1 AND coalesce(t.liberado, 0) = 0
       AND t.situacao = 'A' AND t.data_encerramento IS NULL
     ORDER BY t.data_programacao, t.id_tabela_pcp
     LIMIT 1;
    -- the plant's sequences are set at the end of the load: this item's number comes after every item's
    PERFORM setval('tavix_pcp.sq_item_tabela_pcp', (SELECT max(i.id_item_tabela_pcp) FROM tavix_pcp.item_tabela_pcp i)::bigint);
    CALL pkg_tabela_pcp.gera_item_encomenda(v_op, 90021);
    UPDATE tavix_pcp.item_tabela_pcp SET quantidade_produzir = round(quantidade_produzir / 2, 3)
     WHERE sequencial_pedido = 9002;
END
$$;
