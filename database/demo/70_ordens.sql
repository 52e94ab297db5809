-- Demo plant: production orders of the last and the next month (around the
-- reference day of demo.carga) on every line, in every state, with items,
-- raw materials, weighings, production, inputs, endings, releases, history,
-- mother orders and outside processing.
--
-- The plan below decides each order's fate from its day d (programming date
-- minus the reference day):
--   d <= -4       ended ('C'); closed (and consumption finalised) unless recent
--   -3 <= d <= -1 ended but not closed, or still open and paused
--   d = 0         released and running (history 'A', 'E' or 'S'), one paused order
--   1 <= d <= 2   released, not started ("Programada")
--   d >= 3        typed (not released); reprocessing orders wait for approval ('W')
-- A few orders of any day are cancelled ('X'). Generic orders (no programming
-- date) of company 1 cover the states of the "Genéricas" tab.
SET CONSTRAINTS ALL DEFERRED;

-- Order days per line: (line, weekdays, orders per day). Every line has work
-- on the reference day itself, whatever weekday the demo is loaded on.
CREATE TEMP TABLE agenda (linha integer, dow integer[], por_dia integer);
INSERT INTO agenda VALUES
    (1, '{1,2,3,4,5,6}', 2), (2, '{1,2,3,4,5,6}', 1), (3, '{1,2,3,4,5,6}', 1), (4, '{1,3,5}', 1),
    (5, '{1}', 1), (7, '{1,2,3,4,5}', 1), (8, '{1,2,3,4,5}', 1), (9, '{1,2,3,4,5}', 2), (10, '{1,2,3,4,5,6}', 1);

CREATE TEMP TABLE op (
    id integer PRIMARY KEY, empresa integer, linha integer, tipo text, familia integer,
    d integer, dia date, seq integer, mercado text, operacao text, situacao text,
    liberado integer, encerrada boolean, fechada boolean, consumo boolean, cancelada boolean,
    historico text, quantidade numeric, id_ordem_venda integer, id_recepcao integer, mae integer,
    turno1 integer, turno2 integer, turno3 integer, ativa_entrada integer, ativa_saida integer,
    r double precision);

INSERT INTO op (id, empresa, linha, tipo, familia, d, dia, seq, r)
SELECT 1000 + row_number() OVER (ORDER BY x.d, x.linha, x.seq)::integer, l.codigo_empresa, x.linha, l.tipo_processo,
       CASE x.linha WHEN 1 THEN 1 WHEN 2 THEN CASE WHEN extract(isodow FROM x.dia) = 3 THEN 3 ELSE 2 END
                    WHEN 3 THEN 4 WHEN 4 THEN 5 WHEN 5 THEN 10 WHEN 7 THEN 1 + abs(x.d) % 2
                    WHEN 8 THEN 6 + abs(x.d) % 2 WHEN 9 THEN 8 + abs(x.d) % 2 ELSE 8 END,
       x.d, x.dia, x.seq, demo.rnd(demo.semente(), 100 * (x.d + 100) + 10 * x.linha + x.seq, 11)
  FROM (SELECT a.linha, d, (demo.hoje() + d) AS dia, s AS seq
          FROM agenda a, generate_series(-30, 30) d, generate_series(1, 2) s
         WHERE (extract(isodow FROM demo.hoje() + d)::integer = ANY (a.dow) OR d = 0)
           AND s <= CASE WHEN a.linha = 1 AND extract(isodow FROM demo.hoje() + d) = 6 THEN 1 ELSE a.por_dia END) x
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = x.linha;

-- Two old orders of the line that has since been switched off.
INSERT INTO op (id, empresa, linha, tipo, familia, d, dia, seq, r)
VALUES (990, 1, 6, 'D', 1, -29, demo.hoje() - 29, 1, 0.3), (991, 1, 6, 'D', 2, -28, demo.hoje() - 28, 1, 0.3);

-- Generic orders (no programming date) of company 1: ids 901..924.
INSERT INTO op (id, empresa, linha, tipo, familia, d, dia, seq, r)
SELECT 900 + g, 1, l.linha, t.tipo_processo, l.familia, -27 + g, NULL, 1, demo.rnd(demo.semente(), g, 12)
  FROM generate_series(1, 24) g
  CROSS JOIN LATERAL (SELECT CASE WHEN g <= 8 THEN 1 WHEN g <= 13 THEN 2 WHEN g <= 17 THEN 3 WHEN g <= 20 THEN 4 ELSE 5 END AS linha) k
  CROSS JOIN LATERAL (SELECT k.linha, CASE k.linha WHEN 1 THEN 1 WHEN 2 THEN 2 WHEN 3 THEN 4 WHEN 4 THEN 5 ELSE 10 END AS familia) l
  JOIN tavix_pcp.linha_producao t ON t.id_linha_producao = l.linha;

-- Fate of each order.
UPDATE op SET
    mercado   = CASE WHEN tipo = 'D' AND (seq = 1 OR linha = 7) THEN 'ME' ELSE 'MI' END,
    operacao  = CASE WHEN tipo IN ('D', 'M', 'I') AND r < 0.08 THEN 'R'
                     WHEN linha = 1 AND r > 0.95 THEN 'C' ELSE 'P' END,
    cancelada = dia IS NOT NULL AND r BETWEEN 0.50 AND 0.525;

UPDATE op SET
    encerrada = NOT cancelada AND CASE WHEN dia IS NULL THEN (id - 900) % 8 IN (3, 6) ELSE d <= -4 OR (d <= -1 AND r < 0.7) END,
    situacao  = CASE WHEN cancelada THEN 'X'
                     WHEN dia IS NULL THEN (ARRAY['A','A','C','P','W','X','C','A'])[1 + (id - 900) % 8]
                     WHEN d <= -4 OR (d <= -1 AND r < 0.7) THEN 'C'
                     WHEN d = 0 AND linha = 2 THEN 'P'
                     WHEN d >= 3 AND operacao = 'R' THEN 'W'
                     ELSE 'A' END;
UPDATE op SET cancelada = true WHERE situacao = 'X';
UPDATE op SET encerrada = situacao = 'C';

UPDATE op SET
    liberado  = CASE WHEN cancelada OR situacao = 'W' THEN 0
                     WHEN dia IS NULL THEN CASE WHEN situacao IN ('A', 'C', 'P') THEN 1 ELSE 0 END
                     WHEN d <= 2 THEN 1 ELSE 0 END,
    fechada   = encerrada AND ((dia IS NOT NULL AND d <= -6) OR (dia IS NULL AND (id - 900) % 8 = 6)) AND r < 0.93,
    historico = CASE WHEN cancelada THEN NULL
                     WHEN encerrada THEN 'F'
                     WHEN dia IS NULL AND situacao IN ('A', 'P') THEN CASE situacao WHEN 'P' THEN 'P' ELSE 'A' END
                     WHEN dia IS NULL THEN NULL
                     WHEN d < 0 THEN 'P'
                     WHEN d = 0 THEN CASE WHEN situacao = 'P' THEN 'P' WHEN seq = 2 THEN 'E' WHEN linha IN (3, 4) THEN 'S' ELSE 'A' END
                     END;
UPDATE op SET consumo = fechada;

-- Quantities: heads or pieces for the slaughter lines, kilograms otherwise.
UPDATE op SET quantidade = CASE
        WHEN familia IN (1, 2) THEN 120 + round(100 * r)
        WHEN familia = 3 THEN 80 + round(70 * r)
        WHEN tipo = 'M' THEN 220 + round(120 * r)
        WHEN tipo = 'T' THEN 40 + round(40 * r)
        WHEN tipo = 'B' THEN 5000 + 500 * round(14 * r)
        ELSE 800 + 100 * round(22 * r) END;

-- Export orders work for a sales order of their company.
UPDATE op SET id_ordem_venda = (
        SELECT v.id_ordem_venda FROM tavix_ven.ordem_venda v
         WHERE v.codigo_empresa = op.empresa AND v.pais_destino <> 1058 AND v.situacao_conclusao_expedicao = 0
         ORDER BY demo.rnd(demo.semente(), op.id, v.id_ordem_venda::bigint), v.id_ordem_venda LIMIT 1)
 WHERE mercado = 'ME';

-- Orders of reception days process the received goods.
UPDATE op SET id_recepcao = r.id_recepcao_produto
  FROM tavix_ven.recepcao_produto r
 WHERE r.codigo_empresa = op.empresa AND r.data_recepcao::date = op.dia
   AND ((op.empresa = 1 AND op.linha = 2) OR (op.empresa = 2 AND op.linha IN (8, 10)));

-- Shifts of the industrialised and sausage lines; today's running orders
-- have their production input and output switched on.
UPDATE op SET
    turno1 = CASE WHEN linha IN (1, 7, 8, 9, 10) AND seq = 1 THEN 1 ELSE 0 END,
    turno2 = CASE WHEN linha IN (1, 7, 8, 9, 10) AND (seq = 2 OR linha IN (8, 10)) THEN 1 ELSE 0 END,
    turno3 = CASE WHEN linha IN (9, 10) AND seq = 2 AND r > 0.4 THEN 1 ELSE 0 END,
    ativa_entrada = CASE WHEN historico IN ('A', 'E') AND NOT encerrada THEN 1 ELSE 0 END,
    ativa_saida   = CASE WHEN historico IN ('A', 'S') AND NOT encerrada THEN 1 ELSE 0 END;

-- Mother orders: the orders of one line, family and day grouped together.
CREATE TEMP TABLE mae AS
SELECT row_number() OVER (ORDER BY m.linha, m.dia)::integer AS id, m.*
  FROM (SELECT DISTINCT o.linha, o.empresa, o.familia, o.dia
          FROM op o
         WHERE (o.linha = 9 AND o.d IN (-2, 0, 1, 3)) OR (o.linha = 1 AND o.d IN (-1, 0, 2) AND o.seq = 1)
            OR (o.linha = 10 AND o.d = 0)) m;

UPDATE op SET mae = m.id
  FROM mae m
 WHERE m.linha = op.linha AND m.dia = op.dia AND m.familia = op.familia AND NOT op.cancelada;

INSERT INTO tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, id_familia, id_linha_producao, data_criacao, usuario_criacao)
SELECT m.id, m.empresa, 'OP MÃE ' || upper(f.descricao) || ' ' || to_char(m.dia, 'DD/MM'), m.dia, m.familia, m.linha,
       m.dia - 2 + time '15:10', 'PLANEJADOR'
  FROM mae m JOIN tavix_pcp.familia f ON f.id_familia = m.familia
UNION ALL
-- a new mother nobody has filled yet
SELECT 100, 1, 'OP MÃE DIANTEIRO PROGRAMAÇÃO SEMANAL', demo.hoje() + 4, 2, 2, demo.hoje() - 1 + time '10:00', 'PLANEJADOR';

-- The orders.
INSERT INTO tavix_pcp.tabela_pcp (
    id_tabela_pcp, codigo_empresa, situacao, origem, operacao, justificativa_reprocesso, descricao, prioridade,
    data_abertura, data_programacao, id_linha_producao, id_familia, quantidade, id_ordem_venda, lote_abate_etiqueta,
    finaliza_ordem_automatico, turno1, turno2, turno3, turno4, ativa_entrada, ativa_saida, id_entidade_terceira,
    id_recepcao_produto, producao_conjunta, liberado, data_liberado, usuario_liberado, data_encerramento,
    data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo, id_tabela_pcp_mae, data_criacao)
SELECT o.id, o.empresa, o.situacao,
       CASE o.tipo WHEN 'D' THEN 'P' ELSE o.tipo END,
       o.operacao,
       CASE o.operacao WHEN 'R' THEN (ARRAY['Reprocesso de caixas com vácuo violado na expedição',
                                            'Reembalagem de produto com etiqueta ilegível',
                                            'Retrabalho de cortes fora do padrão de toalete do cliente'])[1 + o.id % 3] END,
       upper(CASE o.operacao WHEN 'R' THEN 'Reprocesso ' WHEN 'C' THEN 'Reclassificação ' ELSE '' END
             || f.descricao
             || CASE WHEN o.mercado = 'ME' THEN ' - Exportação ' || coalesce(p.descricao, '') ELSE
                     CASE WHEN o.tipo IN ('D', 'M') THEN ' - Mercado Interno' ELSE '' END END
             || CASE WHEN o.dia IS NULL THEN ' (Genérica)' ELSE ' ' || to_char(o.dia, 'DD/MM') END),
       row_number() OVER (PARTITION BY o.linha ORDER BY o.dia NULLS FIRST, o.seq, o.id),
       coalesce(o.dia, demo.hoje() + o.d) - CASE WHEN o.dia IS NULL THEN 0 ELSE 3 END + time '08:00' + o.id % 50 * interval '7 minutes',
       o.dia, o.linha, o.familia, o.quantidade, o.id_ordem_venda,
       CASE WHEN l.lote_abate_etiqueta_op_default = 1 THEN 1 ELSE 0 END,
       pa.finaliza_ordem_automatico,
       o.turno1, o.turno2, o.turno3, 0, o.ativa_entrada, o.ativa_saida,
       CASE WHEN o.tipo = 'B' THEN 50 END,
       o.id_recepcao,
       CASE WHEN o.linha IN (3, 8) THEN 1 ELSE 0 END,
       o.liberado,
       CASE WHEN o.liberado = 1 THEN coalesce(o.dia, demo.hoje() + o.d) - 1 + time '16:30' + o.seq * interval '4 minutes' END,
       CASE WHEN o.liberado = 1 THEN 'PLANEJADOR' END,
       CASE WHEN o.encerrada THEN coalesce(o.dia, demo.hoje() + o.d) + time '15:00' + (o.id % 9) * interval '23 minutes' END,
       CASE WHEN o.fechada THEN coalesce(o.dia, demo.hoje() + o.d) + 2 + time '09:00' + (o.id % 7) * interval '13 minutes' END,
       CASE WHEN o.fechada THEN 'SUPERVISOR' END,
       CASE WHEN o.consumo THEN (coalesce(o.dia, demo.hoje() + o.d) + 1)::timestamp END,
       CASE WHEN o.consumo THEN 'SUPERVISOR' END,
       o.mae,
       coalesce(o.dia, demo.hoje() + o.d) - CASE WHEN o.dia IS NULL THEN 0 ELSE 3 END + time '08:00' + o.id % 50 * interval '7 minutes'
  FROM op o
  JOIN tavix_pcp.familia f ON f.id_familia = o.familia
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = o.linha
  JOIN tavix_pcp.parametros pa ON pa.codigo_empresa = o.empresa
  LEFT JOIN tavix_ven.ordem_venda v ON v.id_ordem_venda = o.id_ordem_venda
  LEFT JOIN tavix_fis.pais p ON p.id_pais = v.pais_destino;

-------------------------------------------------------------------------------
-- Items to produce
-------------------------------------------------------------------------------

-- Candidate products of each order: the family's cuts in the order's market
-- variant, ranked by the order's own random stream.
CREATE TEMP TABLE op_item AS
SELECT o.id * 100 + row_number() OVER (PARTITION BY o.id ORDER BY c.rank)::integer AS id_item,
       o.id AS id_op, row_number() OVER (PARTITION BY o.id ORDER BY c.rank)::integer AS k,
       c.n AS produto
  FROM op o
  LEFT JOIN tavix_ven.ordem_venda v ON v.id_ordem_venda = o.id_ordem_venda
  CROSS JOIN LATERAL (
      SELECT p.n, row_number() OVER (ORDER BY demo.rnd(demo.semente(), o.id, p.n)) AS rank
        FROM cat_produto p
        JOIN base_familia bf ON bf.ordem = p.ordem
       WHERE CASE WHEN o.familia = 3 THEN bf.id_familia IN (1, 2, 3) ELSE bf.id_familia = o.familia END
         AND CASE WHEN p.classe IN ('CT', 'CD', 'SP') THEN
                       p.variante = CASE WHEN o.mercado = 'MI' THEN 'R' WHEN v.id_destino_abate = 5 THEN 'H' ELSE 'C' END
                       OR (p.variante = 'C' AND o.mercado = 'ME' AND NOT EXISTS (
                               SELECT 1 FROM cat_produto h WHERE h.ordem = p.ordem AND h.variante = 'H'))
                       OR p.variante = 'U'
                  WHEN p.classe = 'MI' THEN p.variante IN ('R', 'C', 'U')
                  ELSE true END
         AND p.ordem <> 55) c
 WHERE c.rank <= CASE WHEN o.operacao IN ('R', 'C') THEN 2
                      WHEN o.tipo = 'D' THEN CASE o.mercado WHEN 'MI' THEN 8 ELSE 6 END
                      WHEN o.tipo = 'M' THEN 8 WHEN o.tipo = 'T' THEN 3 ELSE 4 END;

-- A sales order sells what the orders working for it make: the products its orders
-- produce that it does not list yet join it (export unit and price, the export
-- layouts), each with its counter-marks. Otherwise every item of such an order is
-- refused as soon as a planner opens it ("Produto inexistente nesta ordem de venda !").
CREATE TEMP TABLE ov_item_op AS
SELECT 100 * m.id_ordem_venda + 10 + row_number() OVER (PARTITION BY m.id_ordem_venda ORDER BY m.produto) AS id,
       m.id_ordem_venda, m.produto
  FROM (SELECT DISTINCT o.id_ordem_venda, i.produto
          FROM op o JOIN op_item i ON i.id_op = o.id
         WHERE o.id_ordem_venda IS NOT NULL
           AND NOT EXISTS (SELECT 1 FROM tavix_ven.ordem_venda_item v
                            WHERE v.id_ordem_venda = o.id_ordem_venda AND v.sequencial_produto = i.produto)) m;

INSERT INTO tavix_ven.ordem_venda_item (
    id_ordem_venda_item, id_ordem_venda, sequencial_produto, quantidade, tipo_unidade, valor_unitario,
    layout_testeira, layout_interna)
SELECT n.id, n.id_ordem_venda, n.produto, 1000 * demo.rnd_int(demo.semente(), n.id, 1, 3, 14),
       CASE WHEN p.rend IS NOT NULL AND p.apuracao <> 'D' THEN 'U' ELSE 'P' END,
       round((4.5 * (1 + demo.rnd(demo.semente(), n.id, 2)))::numeric, 2), 3, 4
  FROM ov_item_op n
  JOIN cat_produto p ON p.n = n.produto;

INSERT INTO tavix_ven.ordem_venda_contra_marca_item (id_ov_contra_marca_item, id_ordem_venda_contra_marca, id_ordem_venda_item, quantidade)
SELECT 10 * i.id_ordem_venda_item + cm.id_ordem_venda_contra_marca % 10, cm.id_ordem_venda_contra_marca, i.id_ordem_venda_item,
       round(i.quantidade / count(*) OVER (PARTITION BY i.id_ordem_venda_item))
  FROM tavix_ven.ordem_venda_contra_marca cm
  JOIN tavix_ven.ordem_venda_item i ON i.id_ordem_venda = cm.id_ordem_venda
  JOIN ov_item_op n ON n.id = i.id_ordem_venda_item;

INSERT INTO tavix_ven.item_distribuicao_producao (id_ordem_venda, codigo_empresa, sequencial_produto, quantidade)
SELECT i.id_ordem_venda, e, i.sequencial_produto, CASE e WHEN 1 THEN round(i.quantidade * 0.7) ELSE round(i.quantidade * 0.3) END
  FROM tavix_ven.ordem_venda_item i
  JOIN ov_item_op n ON n.id = i.id_ordem_venda_item
  JOIN tavix_ven.ordem_venda v ON v.id_ordem_venda = i.id_ordem_venda
  CROSS JOIN (VALUES (1), (2)) emp(e)
 WHERE v.codigo_empresa = 1;

-- Stage of the line where each product is made: frozen goods in the tunnel,
-- trimmings at the trimming table, the rest at the first labelling stage.
-- The items and raw materials of one order stay within one group of stages (a planner
-- cannot mix them): the group of the line's first stage, where the raw material enters.
-- A product whose own stage (the tunnel, the trimming table) lies in another group is
-- made at that group's first labelling stage instead.
CREATE TEMP TABLE op_item_etapa AS
SELECT i.id_item, i.id_op, lp.id_processo, lp.agrupar
  FROM op_item i JOIN op o ON o.id = i.id_op JOIN cat_produto p ON p.n = i.produto
  LEFT JOIN LATERAL (
      SELECT lp.id_processo, lp.agrupar
        FROM tavix_pcp.linha_producao_processo lp
       WHERE lp.id_linha_producao = o.linha
       ORDER BY CASE WHEN p.congelado AND o.tipo IN ('M', 'I') AND lp.id_processo % 100 = 8 THEN 0
                     WHEN p.apuracao = 'D' AND lp.id_processo % 100 = 3 THEN 0
                     WHEN lp.imprimir_etiqueta = 1 THEN 1 ELSE 2 END, lp.sequencia
       LIMIT 1) lp ON true;

CREATE TEMP TABLE op_item_processo AS
SELECT e.id_item,
       CASE WHEN e.agrupar IS NOT DISTINCT FROM g.agrupar THEN e.id_processo
            ELSE (SELECT lp.id_processo FROM tavix_pcp.linha_producao_processo lp
                   WHERE lp.id_linha_producao = o.linha AND lp.agrupar = g.agrupar
                   ORDER BY lp.imprimir_etiqueta DESC, lp.sequencia LIMIT 1) END AS id_processo
  FROM op_item_etapa e
  JOIN op o ON o.id = e.id_op
  LEFT JOIN LATERAL (SELECT lp.agrupar FROM tavix_pcp.linha_producao_processo lp
                      WHERE lp.id_linha_producao = o.linha ORDER BY lp.sequencia LIMIT 1) g ON true;

INSERT INTO tavix_pcp.item_tabela_pcp (
    id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo, situacao,
    quantidade_produzir, tipo_unidade_medida, prioridade_producao, data_producao, data_etiqueta, data_abate,
    dias_validade, dias_congelamento, formato_data_etiqueta, imprime_validade, imprime_data_producao,
    imprime_rastreabilidade, imprimir_data_abate_reprocesso, rastreabilidade, fator_rastreabilidade_desossa, sif,
    registro_rotulo, codigo_logistica, contra_marca, id_ov_contra_marca_item, sexo, especificacao_produto, observacao,
    id_ordem_venda, sequencial_pedido, id_contrato, valor_unitario_dolar, percentual_desossa, limite_minimo_peso,
    limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas, tara_embalagem, tara_ordem_producao,
    percentual_variacao_embalagem, tolerancia, quantidade_caixas_pa, inicio_producao, id_idioma, id_layout_exp,
    id_layout_exp_secundario, id_layout_etq_interna, id_layout_etq_interna_sec, id_layout_exp_reprocesso,
    id_layout_etiqueta_pallet, imprime_etiqueta_pallet, quantidade_produzida_pallet, unidade_produzida_pallet,
    pallet_distinto, enderecar_automaticamente, id_endereco_almoxarifado, gera_consumo_auto_op_destino,
    id_linha_producao_destino, id_processo_destino, turno1, turno2, turno3, turno4, quantidade_produzida,
    pecas_produzidas, id_turno_producao, id_ordem_producao_processo)
SELECT i.id_item, o.id, o.empresa, p.n,
       100 * o.empresa + CASE o.tipo WHEN 'D' THEN CASE o.operacao WHEN 'R' THEN 2 WHEN 'C' THEN 3 ELSE 1 END
                                     WHEN 'M' THEN 5 WHEN 'T' THEN 6 WHEN 'E' THEN 7
                                     WHEN 'I' THEN CASE o.operacao WHEN 'R' THEN 10 ELSE 8 END ELSE 9 END,
       ip.id_processo,
       CASE WHEN o.encerrada THEN 'C' WHEN o.historico = 'P' AND i.k = 1 THEN 'P' ELSE 'A' END,
       q.quantidade, q.tipo, i.k,
       coalesce(o.dia, demo.hoje() + o.d), coalesce(o.dia, demo.hoje() + o.d),
       CASE WHEN o.tipo IN ('D', 'T') THEN coalesce(o.dia, demo.hoje() + o.d) - 1
            WHEN o.tipo = 'M' THEN coalesce(o.dia, demo.hoje() + o.d) END,
       p.validade, CASE WHEN p.congelado THEN 2 END,
       CASE WHEN pr.formato_padrao_data IN ('DD/MM/YYYY', 'DD/MM/YY', 'MM/DD/YYYY', 'MM/YYYY', 'YYYY/MM', 'YYYY/MM/DD')
            THEN pr.formato_padrao_data ELSE 'DD/MM/YYYY' END,
       1, CASE WHEN p.classe = 'IN' THEN 0 ELSE 1 END,
       CASE WHEN o.tipo IN ('D', 'M') AND o.mercado = 'ME' THEN 1 ELSE 0 END,
       CASE WHEN o.operacao = 'R' THEN 1 ELSE 0 END,
       CASE WHEN o.tipo IN ('D', 'M', 'T') AND o.empresa = 1
            THEN pkg_parametros.formata_cod_rastreabilidade(o.empresa, NULL,
                     (coalesce(o.dia, demo.hoje() + o.d) - CASE WHEN o.tipo = 'M' THEN 0 ELSE 1 END)::timestamp, '1') END,
       coalesce(pr.fator_rastreabilidade_desossa, 0),
       e.sif, pr.registro_rotulo,
       CASE WHEN o.mercado = 'ME' THEN 1000 + o.id % 100 END,
       cm.contra_marca, cmi.id_ov_contra_marca_item,
       CASE WHEN o.tipo = 'D' THEN CASE WHEN o.r > 0.7 THEN 'F' ELSE 'M' END END,
       CASE WHEN o.mercado = 'ME' THEN 'Embalado a vácuo, congelado a -18 °C; caixa padrão exportação com etiqueta bilíngue' END,
       CASE WHEN i.k = 1 AND o.r < 0.2 THEN 'Prioridade de embarque: container fecha em ' || to_char(coalesce(o.dia, demo.hoje()) + 3, 'DD/MM') END,
       CASE WHEN o.linha = 2 AND i.k = 1 AND o.mercado = 'MI' THEN 6 + o.id % 5 END,
       NULL, NULL,
       ovi.valor_unitario,
       CASE WHEN o.tipo = 'D' THEN p.rend END,
       -- Every item carries its weight and piece limits (a planner cannot store one
       -- without them); products without their own take wide ones.
       coalesce(pr.limite_peso_minimo, 0.001), coalesce(pr.limite_peso_maximo, 999999),
       CASE WHEN l.informar_qtde_pecas = 1 THEN coalesce(pr.quantidade_minima_pecas, 1) ELSE 1 END,
       CASE WHEN l.informar_qtde_pecas = 1 THEN coalesce(pr.quantidade_maxima_pecas, 999999999) ELSE 1 END,
       pr.embalagem_individual, emb.peso, CASE WHEN o.tipo IN ('D', 'M') THEN 2 END,
       CASE WHEN o.tipo IN ('D', 'M') THEN 0.5 END, NULL, NULL,
       pr.id_idioma, pr.id_layout_test_padrao, pr.id_layout_test_secundario, pr.id_layout_etq_interna,
       pr.id_layout_etq_interna_sec, CASE WHEN o.operacao = 'R' THEN 6 END, pr.id_layout_etq_pallet,
       -- Pallet labels only where the line does not label slaughter lots.
       CASE WHEN o.mercado = 'ME' AND coalesce(l.lote_abate_etiqueta, 0) = 0 THEN 1 ELSE 0 END,
       CASE WHEN o.mercado = 'ME' THEN 60 WHEN o.tipo = 'I' THEN 1200 END,
       CASE WHEN o.mercado = 'ME' THEN 'C' WHEN o.tipo = 'I' THEN 'K' END,
       CASE WHEN o.mercado = 'ME' AND i.k = 1 THEN 1 ELSE 0 END,
       pr.enderecar_automaticamente, pr.id_endereco_almoxarifado,
       CASE WHEN o.linha = 7 AND p.apuracao = 'D' THEN 1 ELSE 0 END,
       CASE WHEN o.linha = 7 AND p.apuracao = 'D' THEN 10 END,
       CASE WHEN o.linha = 7 AND p.apuracao = 'D' THEN 211 END,
       o.turno1, o.turno2, o.turno3, 0,
       CASE WHEN o.tipo = 'B' AND o.encerrada THEN round(q.quantidade * (0.92 + 0.1 * o.r::numeric), 3) END,
       CASE WHEN o.tipo = 'B' AND o.encerrada THEN round(q.quantidade / p.peso_cx) END,
       CASE WHEN o.tipo = 'B' AND o.encerrada THEN 1 END,
       NULL
  FROM op_item i
  JOIN op o ON o.id = i.id_op
  JOIN op_item_processo ip ON ip.id_item = i.id_item
  JOIN cat_produto p ON p.n = i.produto
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = p.n
  JOIN tavix_fis.empresa e ON e.codigo_empresa = o.empresa
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = o.linha
  JOIN tavix_pcp.familia f ON f.id_familia = o.familia
  LEFT JOIN tavix_ven.embalagem emb ON emb.id_embalagem = pr.id_embalagem
  LEFT JOIN tavix_ven.ordem_venda_item ovi ON ovi.id_ordem_venda = o.id_ordem_venda AND ovi.sequencial_produto = p.n
  LEFT JOIN LATERAL (SELECT c.id_ov_contra_marca_item, c.id_ordem_venda_contra_marca
                       FROM tavix_ven.ordem_venda_contra_marca_item c
                      WHERE c.id_ordem_venda_item = ovi.id_ordem_venda_item
                      ORDER BY c.id_ov_contra_marca_item LIMIT 1) cmi ON true
  LEFT JOIN LATERAL (SELECT c.contra_marca FROM tavix_ven.ordem_venda_contra_marca c
                      WHERE c.id_ordem_venda = o.id_ordem_venda
                      ORDER BY c.id_ordem_venda_contra_marca = cmi.id_ordem_venda_contra_marca DESC, c.id_ordem_venda_contra_marca
                      LIMIT 1) cm ON true
  CROSS JOIN LATERAL (
      -- trimmings are made as they come, unless a sales order caps them
      SELECT CASE WHEN o.tipo IN ('D') AND p.apuracao = 'D' AND o.id_ordem_venda IS NULL THEN 999999999
                  WHEN o.tipo IN ('D') AND p.apuracao = 'D' THEN 1000
                  WHEN o.tipo = 'D' AND p.rend IS NOT NULL AND o.mercado = 'ME'
                      THEN ceil(o.quantidade * f.peso_medio * p.rend / 100 / p.peso_cx)
                  WHEN o.tipo = 'D' AND p.rend IS NOT NULL THEN round(o.quantidade * f.peso_medio * p.rend / 1000) * 10
                  WHEN o.tipo = 'D' THEN round(o.quantidade * f.peso_medio * 0.02)
                  WHEN o.tipo = 'M' THEN round(o.quantidade * f.peso_medio * f.rendimento_total / 100 / 8)
                  WHEN o.tipo = 'T' THEN round(o.quantidade * 2 / 3)
                  WHEN o.tipo = 'I' THEN ceil(o.quantidade / 4 / p.peso_cx)
                  ELSE round(o.quantidade / 4) END AS quantidade,
             CASE WHEN (o.tipo = 'D' AND p.rend IS NOT NULL AND o.mercado = 'ME' AND p.apuracao <> 'D') OR o.tipo IN ('T', 'I')
                  THEN 'U' ELSE 'P' END AS tipo) q;

-- Production to order: the customer orders in production or finished have
-- their items in company 2's orders around their issue date.
CREATE TEMP TABLE encomenda AS
SELECT ip.sequencial_item_pedido, ip.sequencial_pedido, ip.sequencial_produto, ip.quantidade_produzir,
       (SELECT o.id FROM op o
         WHERE o.empresa = 2 AND o.linha IN (8, 9, 10) AND NOT o.cancelada AND o.dia IS NOT NULL
           AND o.dia >= pe.data_emissao::date + 1
           AND o.linha = CASE WHEN c.classe = 'EM' THEN 8 WHEN c.ordem IN (110, 111, 112, 113, 115, 125, 128, 131, 132) THEN 10 ELSE 9 END
         ORDER BY o.dia, o.seq LIMIT 1) AS id_op,
       row_number() OVER (ORDER BY ip.sequencial_item_pedido)::integer AS nr
  FROM tavix_ven.item_pedido ip
  JOIN tavix_ven.pedido pe ON pe.sequencial_pedido = ip.sequencial_pedido
  JOIN cat_produto c ON c.n = ip.sequencial_produto
 WHERE pe.situacao_producao IN ('PR', 'FI');

DELETE FROM encomenda WHERE id_op IS NULL;

INSERT INTO tavix_pcp.item_tabela_pcp (
    id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, sequencial_produto, id_parametro_lote, id_processo, situacao,
    quantidade_produzir, tipo_unidade_medida, prioridade_producao, data_producao, data_etiqueta, dias_validade,
    formato_data_etiqueta, sif, registro_rotulo, sequencial_pedido, id_idioma, id_layout_exp, id_layout_etq_interna,
    id_layout_etiqueta_pallet, limite_minimo_peso, limite_maximo_peso, qtd_minima_pecas, qtd_maxima_pecas,
    turno1, turno2, turno3, turno4, observacao)
SELECT en.id_op * 100 + 50 + en.nr % 50, o.id, 2, en.sequencial_produto, 208,
       -- made where the order's other items are made: an order's items keep to one group of
       -- stages, and the labelling stage of these lines lies in another group than their first
       coalesce((SELECT ip.id_processo FROM op_item oi JOIN op_item_processo ip ON ip.id_item = oi.id_item
                  WHERE oi.id_op = o.id ORDER BY oi.k LIMIT 1),
                (SELECT lp.id_processo FROM tavix_pcp.linha_producao_processo lp
                  WHERE lp.id_linha_producao = o.linha AND lp.imprimir_etiqueta = 1 ORDER BY lp.sequencia LIMIT 1)),
       CASE WHEN o.encerrada THEN 'C' ELSE 'A' END,
       en.quantidade_produzir, 'U', 10 + en.nr % 50, o.dia, o.dia, pr.dias_validade, 'DD/MM/YYYY', 4267, pr.registro_rotulo,
       en.sequencial_pedido, 1, pr.id_layout_test_padrao, pr.id_layout_etq_interna, pr.id_layout_etq_pallet,
       -- the weight and piece limits every item carries, as the order's own items get them
       coalesce(pr.limite_peso_minimo, 0.001), coalesce(pr.limite_peso_maximo, 999999),
       CASE WHEN l.informar_qtde_pecas = 1 THEN coalesce(pr.quantidade_minima_pecas, 1) ELSE 1 END,
       CASE WHEN l.informar_qtde_pecas = 1 THEN coalesce(pr.quantidade_maxima_pecas, 999999999) ELSE 1 END,
       o.turno1, o.turno2, o.turno3, 0,
       'Encomenda do pedido ' || en.sequencial_pedido
  FROM encomenda en
  JOIN op o ON o.id = en.id_op
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = o.linha
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = en.sequencial_produto;

UPDATE tavix_ven.item_pedido ip
   SET id_item_tabela_pcp = en.id_op * 100 + 50 + en.nr % 50
  FROM encomenda en
 WHERE en.sequencial_item_pedido = ip.sequencial_item_pedido;

INSERT INTO op_item (id_item, id_op, k, produto)
SELECT en.id_op * 100 + 50 + en.nr % 50, en.id_op, 50 + en.nr % 50, en.sequencial_produto FROM encomenda en;

-- What the orders plan for a sales order fits what it sells: each counter-mark, each
-- sales-order item and each company's share of it covers the items planned against it
-- (a planner cannot store an item that goes beyond them).
UPDATE tavix_ven.ordem_venda_contra_marca_item c
   SET quantidade = greatest(c.quantidade, x.planejado)
  FROM (SELECT it.id_ov_contra_marca_item, sum(it.quantidade_produzir) AS planejado
          FROM tavix_pcp.item_tabela_pcp it
         WHERE it.id_ov_contra_marca_item IS NOT NULL AND it.quantidade_produzir < 999999999
         GROUP BY 1) x
 WHERE x.id_ov_contra_marca_item = c.id_ov_contra_marca_item;

UPDATE tavix_ven.ordem_venda_item ovi
   SET quantidade = greatest(ovi.quantidade, x.planejado,
                             (SELECT sum(c.quantidade) FROM tavix_ven.ordem_venda_contra_marca_item c
                               WHERE c.id_ordem_venda_item = ovi.id_ordem_venda_item))
  FROM (SELECT t.id_ordem_venda, it.sequencial_produto, sum(it.quantidade_produzir) AS planejado
          FROM tavix_pcp.item_tabela_pcp it
          JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
         WHERE t.id_ordem_venda IS NOT NULL AND it.quantidade_produzir < 999999999
         GROUP BY 1, 2) x
 WHERE x.id_ordem_venda = ovi.id_ordem_venda AND x.sequencial_produto = ovi.sequencial_produto;

UPDATE tavix_ven.item_distribuicao_producao d
   SET quantidade = greatest(d.quantidade, x.planejado)
  FROM (SELECT t.id_ordem_venda, t.codigo_empresa, it.sequencial_produto, sum(it.quantidade_produzir) AS planejado
          FROM tavix_pcp.item_tabela_pcp it
          JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = it.id_tabela_pcp
         WHERE t.id_ordem_venda IS NOT NULL AND it.quantidade_produzir < 999999999
         GROUP BY 1, 2, 3) x
 WHERE x.id_ordem_venda = d.id_ordem_venda AND x.codigo_empresa = d.codigo_empresa
   AND x.sequencial_produto = d.sequencial_produto;

-- Sales-order items now know the order producing them.
UPDATE tavix_ven.ordem_venda_item ovi
   SET id_tabela_pcp = (SELECT max(o.id) FROM op o JOIN op_item i ON i.id_op = o.id
                         WHERE o.id_ordem_venda = ovi.id_ordem_venda AND i.produto = ovi.sequencial_produto AND NOT o.cancelada);

-------------------------------------------------------------------------------
-- Raw materials
-------------------------------------------------------------------------------

-- The slaughter day a raw material comes from: the same day for offal, the
-- last slaughter day before it otherwise (company 1 slaughters Monday to Saturday).
CREATE TEMP TABLE op_mp AS
SELECT o.id * 10 + k AS id, o.id AS id_op, k, o.empresa, o.linha, o.tipo,
       coalesce(o.dia, demo.hoje() + o.d) AS dia,
       CASE WHEN o.tipo = 'M' THEN coalesce(o.dia, demo.hoje() + o.d)
            ELSE coalesce(o.dia, demo.hoje() + o.d) - CASE WHEN extract(isodow FROM coalesce(o.dia, demo.hoje() + o.d)) = 1 THEN 2 ELSE 1 END
       END AS dia_abate,
       p.n AS produto, p.peso_cx,
       CASE WHEN k = 2 THEN 150 + round(200 * o.r::numeric)
            WHEN o.tipo = 'T' THEN 2 * o.quantidade
            WHEN o.tipo IN ('E', 'I') THEN round(o.quantidade * 1.02)
            WHEN o.tipo = 'B' THEN round(o.quantidade * 1.7)
            ELSE o.quantidade END AS quantidade,
       CASE WHEN k = 2 OR o.tipo IN ('E', 'I', 'B') THEN 'KG' WHEN o.tipo = 'M' THEN 'CB' ELSE 'PC' END AS unidade,
       CASE WHEN k = 2 THEN 2 WHEN o.id_recepcao IS NOT NULL AND o.empresa = 1 THEN 3 WHEN o.empresa = 2 THEN 4 ELSE 1 END AS procedencia,
       CASE WHEN k = 1 THEN o.id_recepcao END AS id_recepcao
  FROM op o
  CROSS JOIN generate_series(1, 2) k
  JOIN cat_produto p ON p.pos = 1 AND p.ordem = CASE
        WHEN k = 2 THEN 15
        WHEN o.tipo = 'D' AND o.id_recepcao IS NOT NULL THEN 74
        WHEN o.familia = 1 THEN 72 WHEN o.familia = 2 THEN 73 WHEN o.familia = 3 THEN 70 + (o.id % 2)
        WHEN o.tipo = 'M' THEN 75 WHEN o.tipo = 'T' THEN 70
        WHEN o.tipo = 'B' THEN 7 WHEN o.familia IN (6, 8) THEN 15 ELSE 29 END
 WHERE k = 1 OR (o.linha = 1 AND o.seq = 2 AND o.dia IS NOT NULL AND o.d <= 0 AND NOT o.cancelada);

-- A reclassification order turns boxes of one variant of a cut into another:
-- its raw material is the other variant of its first item's cut, in boxes.
UPDATE op_mp m
   SET produto = x.n, peso_cx = x.peso_cx, unidade = 'CX', quantidade = 40 + round(80 * o.r::numeric)
  FROM op o,
       LATERAL (SELECT c2.n, c2.peso_cx
                  FROM op_item i
                  JOIN cat_produto c1 ON c1.n = i.produto
                  JOIN cat_produto c2 ON c2.ordem = c1.ordem AND c2.variante <> c1.variante AND c2.variante IN ('R', 'C', 'V')
                 WHERE i.id_op = o.id AND i.k = 1
                 ORDER BY c2.pos LIMIT 1) x
 WHERE o.id = m.id_op AND o.operacao = 'C' AND m.k = 1;

CREATE TEMP TABLE op_mp_lote AS
SELECT m.id AS id_mp, la.id_lote_abate, la.numero_lote,
       row_number() OVER (PARTITION BY m.id ORDER BY la.sequencia)::integer AS nr
  FROM op_mp m
  JOIN op o ON o.id = m.id_op
  LEFT JOIN tavix_ven.ordem_venda v ON v.id_ordem_venda = o.id_ordem_venda
  JOIN tavix_pec.lote_abate la ON la.data = m.dia_abate
 WHERE m.k = 1 AND m.empresa = 1 AND m.tipo IN ('D', 'M', 'T') AND m.id_recepcao IS NULL
   AND (m.tipo IN ('M', 'T')
        OR (o.mercado = 'ME' AND la.id_destino_abate = v.id_destino_abate)
        OR (o.mercado = 'MI' AND la.sequencia >= 3));

INSERT INTO tavix_pcp.ordem_producao (
    id_ordem_producao, id_tabela_pcp, codigo_empresa, sequencial_produto, id_procedencia, quantidade,
    codigo_unidade_medida, data, data_abate, situacao, usuario, placa, observacao, numero_certificado, sif,
    id_recepcao_produto, id_recepcao_item_rastreado, id_lote_abate, id_linha_producao_abate, id_parametro_lote,
    id_processo, sobra, ignora_pesagem_conferencia, ignora_leitura_etiqueta, turno1, turno2, turno3, turno4)
SELECT m.id, m.id_op, m.empresa, m.produto, m.procedencia, m.quantidade, m.unidade, m.dia,
       CASE WHEN m.tipo IN ('D', 'M', 'T') OR m.k = 2 THEN m.dia_abate END,
       'P', 'PLANEJADOR',
       CASE WHEN m.id_recepcao IS NOT NULL THEN (ARRAY['QWE4F21', 'RVD2B87', 'OMS7C30'])[1 + m.id % 3] END,
       CASE WHEN m.k = 2 THEN 'Sobra de produção do dia anterior'
            WHEN m.id_recepcao IS NOT NULL THEN 'Matéria-prima recebida de terceiros - conferir lacre do caminhão' END,
       r.certificado_sanitario,
       CASE WHEN m.id_recepcao IS NOT NULL THEN (SELECT ri.sif FROM tavix_pcp.recepcao_item_rastreado ri
                                                  WHERE ri.id_recepcao_produto = m.id_recepcao ORDER BY 1 LIMIT 1)
            ELSE e.sif END,
       m.id_recepcao,
       CASE WHEN m.id_recepcao IS NOT NULL THEN (SELECT min(ri.id_recepcao_item_rastreado) FROM tavix_pcp.recepcao_item_rastreado ri
                                                  WHERE ri.id_recepcao_produto = m.id_recepcao) END,
       (SELECT ml.id_lote_abate FROM op_mp_lote ml WHERE ml.id_mp = m.id AND ml.nr = 1),
       NULL,
       100 * m.empresa + CASE WHEN m.k = 2 THEN 4 WHEN m.tipo = 'M' THEN 5 WHEN m.tipo = 'T' THEN 6 WHEN m.tipo = 'E' THEN 7
                              WHEN m.tipo = 'I' THEN 8 WHEN m.tipo = 'B' THEN 9 ELSE 1 END,
       (SELECT lp.id_processo FROM tavix_pcp.linha_producao_processo lp WHERE lp.id_linha_producao = m.linha ORDER BY lp.sequencia LIMIT 1),
       CASE WHEN m.k = 2 THEN 1 ELSE 0 END,
       CASE WHEN m.k = 2 THEN 1 ELSE 0 END,
       CASE WHEN m.id % 13 = 0 THEN 1 ELSE 0 END,
       o.turno1, o.turno2, o.turno3, 0
  FROM op_mp m
  JOIN op o ON o.id = m.id_op
  JOIN tavix_fis.empresa e ON e.codigo_empresa = m.empresa
  LEFT JOIN tavix_ven.recepcao_produto r ON r.id_recepcao_produto = m.id_recepcao;

INSERT INTO tavix_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate, id_lote_abate)
SELECT row_number() OVER (ORDER BY ml.id_mp, ml.nr), ml.id_mp, NULL, ml.id_lote_abate FROM op_mp_lote ml;

INSERT INTO tavix_pcp.ordem_producao_procedencia (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)
SELECT row_number() OVER (ORDER BY m.id, d.destino), m.id, d.destino
  FROM op_mp m
  JOIN op o ON o.id = m.id_op
  LEFT JOIN tavix_ven.ordem_venda v ON v.id_ordem_venda = o.id_ordem_venda
  CROSS JOIN LATERAL (SELECT v.id_destino_abate AS destino WHERE o.mercado = 'ME' AND v.id_destino_abate IS NOT NULL
                      UNION SELECT x FROM unnest(ARRAY[1, 4]) x WHERE o.mercado = 'MI') d
 WHERE m.k = 1 AND m.tipo IN ('D', 'M');

INSERT INTO tavix_pcp.ordem_producao_terminal (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)
SELECT row_number() OVER (ORDER BY m.id, t.balanca), m.id, t.balanca
  FROM op_mp m
  JOIN (VALUES (1, 1), (1, 2), (2, 3), (3, 4), (7, 6)) t(linha, balanca) ON t.linha = m.linha
 WHERE m.k = 1;

-------------------------------------------------------------------------------
-- What the plant floor recorded: deboning weighings and produced boxes
-------------------------------------------------------------------------------

-- How much of its plan an order has run: all of it when ended, about half
-- for today's orders, most of it for the earlier ones left open.
CREATE TEMP TABLE op_andamento AS
SELECT o.id, round(CASE WHEN o.encerrada THEN 0.97 + 0.06 * o.r::numeric WHEN o.dia IS NULL THEN 0.4
                        WHEN o.d = 0 THEN 0.45 + 0.2 * o.r::numeric ELSE 0.8 END, 4) AS fracao
  FROM op o WHERE o.historico IS NOT NULL;

INSERT INTO tavix_pec.pesagem_desossa (
    id_pesagem_desossa, id_ordem_producao, sequencial_produto, id_parametro_lote, numero, peso, data_movimento,
    forma_entrada, usuario, id_especie_gado, id_endereco_almoxarifado, id_lote_entrada, etiqueta_rastreabilidade,
    banda, tara_gancheira, tara_carretilha, tara_gancheira_produto, tara_carretilha_produto, id_tabela_pcp_encerramento)
SELECT row_number() OVER (ORDER BY m.id, n), m.id, m.produto, 100 * m.empresa + 1, n,
       round((m.peso_cx * (0.88 + 0.24 * demo.rnd(demo.semente(), m.id * 1000 + n, 13)))::numeric, 1),
       m.dia + time '05:15' + n * interval '47 seconds',
       CASE WHEN n % 97 = 0 THEN 'M' ELSE 'A' END,
       CASE WHEN n % 97 = 0 THEN 'PLANEJADOR' ELSE 'SUPERVISOR' END,
       CASE WHEN m.id_recepcao IS NULL THEN 1 + (n % 3 = 0)::integer END,
       NULL, NULL,
       CASE WHEN ml.numero_lote IS NOT NULL
            THEN to_char(m.dia_abate, 'DDMMYY') || lpad(ml.numero_lote::text, 4, '0') || lpad(n::text, 4, '0') END,
       CASE n % 2 WHEN 0 THEN 'D' ELSE 'E' END,
       1.8, 3.2, 1.8, 3.2,
       CASE WHEN o.encerrada THEN o.id * 10 + 1 END
  FROM op_mp m
  JOIN op o ON o.id = m.id_op
  JOIN op_andamento a ON a.id = o.id
  LEFT JOIN op_mp_lote ml ON ml.id_mp = m.id AND ml.nr = 1
  CROSS JOIN generate_series(1, ceil(m.quantidade * a.fracao)::integer) n
 WHERE m.k = 1 AND m.tipo = 'D';

-- Produced boxes per item: the planned weight (the weighed raw material's
-- share for deboning yields) times the run fraction, in boxes of the
-- product's weight; at most 80 boxes per item keep the demo small.
CREATE TEMP TABLE op_item_caixas AS
SELECT i.id_item, i.id_op, i.produto, it.id_parametro_lote, it.sequencial_pedido, p.peso_cx,
       least(80, greatest(1, ceil(kg.planejado * a.fracao / p.peso_cx)))::integer AS caixas
  FROM op_item i
  JOIN op_andamento a ON a.id = i.id_op
  JOIN op o ON o.id = i.id_op
  JOIN cat_produto p ON p.n = i.produto
  JOIN tavix_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = i.id_item
  JOIN tavix_pcp.familia f ON f.id_familia = o.familia
  CROSS JOIN LATERAL (SELECT CASE WHEN it.quantidade_produzir >= 999999999 THEN o.quantidade * f.peso_medio * 0.04
                                  WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade_produzir * p.peso_cx
                                  ELSE it.quantidade_produzir END AS planejado) kg;

-- Boxes of orders that work a reception consume its traced items in turn.
CREATE TEMP TABLE rastreado_numerado AS
SELECT ri.id_recepcao_produto, ri.id_recepcao_item_rastreado,
       (row_number() OVER (PARTITION BY ri.id_recepcao_produto ORDER BY ri.id_recepcao_item_rastreado) - 1)::integer AS nr
  FROM tavix_pcp.recepcao_item_rastreado ri;

INSERT INTO tavix_pcp.lote_entrada (
    id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, id_parametro_lote, peso,
    quantidade, producao, cancelado, especie_movimento, data_producao, sequencial_pedido, codigo_almoxarifado,
    id_item_recepcao_produto, id_item_lote_devolucao, id_rastreio_origem)
SELECT row_number() OVER (ORDER BY c.id_item, b), o.empresa, o.id, c.id_item, c.produto, c.id_parametro_lote,
       round((c.peso_cx * (0.95 + 0.1 * demo.rnd(demo.semente(), c.id_item * 100 + b, 14)))::numeric, 3),
       CASE WHEN pr.quantidade_minima_pecas IS NOT NULL
            THEN demo.rnd_int(demo.semente(), c.id_item * 100 + b, 15, pr.quantidade_minima_pecas::integer, pr.quantidade_maxima_pecas::integer)
            ELSE 1 END,
       1, CASE WHEN b % 53 = 0 THEN 1 ELSE 0 END, 'PRD',
       coalesce(o.dia, demo.hoje() + o.d) + time '06:30' + b * interval '3 minutes' + (c.id_item % 100) * interval '20 seconds',
       c.sequencial_pedido, pr.codigo_almoxarifado, NULL, NULL,
       rr.id_recepcao_item_rastreado
  FROM op_item_caixas c
  JOIN op o ON o.id = c.id_op
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = c.produto
  CROSS JOIN generate_series(1, c.caixas) b
  LEFT JOIN rastreado_numerado rr ON rr.id_recepcao_produto = o.id_recepcao AND rr.nr = b % 20;

-- Receptions leave one entry per traced item in stock.
INSERT INTO tavix_pcp.lote_entrada (
    id_lote_entrada, codigo_empresa, sequencial_produto, peso, quantidade, producao, cancelado, especie_movimento,
    data_producao, codigo_almoxarifado, id_item_recepcao_produto, id_rastreio_origem)
SELECT (SELECT max(id_lote_entrada) FROM tavix_pcp.lote_entrada) + row_number() OVER (ORDER BY i.id_item_recepcao_produto),
       r.codigo_empresa, i.sequencial_produto, i.peso, i.quantidade, 0, 0, 'REC', r.data_recepcao, i.codigo_almoxarifado,
       i.id_item_recepcao_produto, i.id_recepcao_item_rastreado
  FROM tavix_ven.item_recepcao_produto i
  JOIN tavix_ven.recepcao_produto r ON r.id_recepcao_produto = i.id_recepcao_produto;

INSERT INTO tavix_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate)
SELECT le.id_lote_entrada, ml.id_lote_abate
  FROM tavix_pcp.lote_entrada le
  JOIN op_mp m ON m.id_op = le.id_tabela_pcp AND m.k = 1
  JOIN op_mp_lote ml ON ml.id_mp = m.id AND ml.nr = 1
 WHERE le.producao = 1;

-- Yields recorded at the end of deboning orders: the family's standard and complementary
-- groups over what each order weighed, by the rule the editor's closing tab records them with.
INSERT INTO tavix_pcp.tabela_pcp_rendimento (id_tabela_pcp_rendimento, id_tabela_pcp, sequencial_produto, quantidade, peso)
SELECT row_number() OVER (ORDER BY o.id, r.apuracao_rendimento DESC, r.sequencial_produto), o.id, r.sequencial_produto,
       0, r.peso
  FROM op o
  CROSS JOIN LATERAL pkg_rendimento.saida_familia(o.id) s
  CROSS JOIN LATERAL pkg_rendimento.rendimentos_familia(o.id, s.peso) r
 WHERE o.encerrada AND o.tipo = 'D';

-- Hanging-carcass orders quartered the carcasses of their slaughter day.
INSERT INTO tavix_pcp.quarteio (id_quarteio, id_carcaca_pesagem, id_tabela_pcp, id_lote_entrada, data_estorno)
SELECT row_number() OVER (ORDER BY o.id, cp.id_carcaca_pesagem), cp.id_carcaca_pesagem, o.id, NULL,
       CASE WHEN cp.sequencia = 7 THEN o.dia + time '10:12' END
  FROM op o
  JOIN op_mp m ON m.id_op = o.id AND m.k = 1
  JOIN tavix_pec.lote_abate la ON la.data = m.dia_abate AND la.sequencia = 4
  JOIN tavix_pec.carcaca_pesagem cp ON cp.id_lote_abate = la.id_lote_abate AND cp.sequencia <= o.quantidade
 WHERE o.tipo = 'T' AND o.historico IS NOT NULL;

-------------------------------------------------------------------------------
-- Endings, closings, releases and the activity history
-------------------------------------------------------------------------------

-- One final ending per ended order (id = order * 10 + 1); long outside-
-- processing and cooked-goods orders were also ended "in progress" earlier
-- (id = order * 10).
INSERT INTO tavix_pcp.tabela_pcp_encerramento (
    id_tabela_pcp_encerramento, id_tabela_pcp, tipo_encerramento, data_encerramento, usuario_encerramento,
    data_fechamento, usuario_fechamento, data_finalizacao_consumo, usuario_finalizacao_consumo)
SELECT t.id_tabela_pcp * 10 + 1, t.id_tabela_pcp, 'F', t.data_encerramento, 'SUPERVISOR',
       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo, t.usuario_finalizacao_consumo
  FROM tavix_pcp.tabela_pcp t WHERE t.data_encerramento IS NOT NULL
UNION ALL
SELECT t.id_tabela_pcp * 10, t.id_tabela_pcp, 'E', t.data_encerramento::date + time '00:30' - interval '1 day', 'SUPERVISOR',
       CASE WHEN t.data_fechamento IS NOT NULL THEN t.data_encerramento::date + time '07:40' END,
       CASE WHEN t.data_fechamento IS NOT NULL THEN 'SUPERVISOR' END,
       CASE WHEN t.data_finalizacao_consumo IS NOT NULL THEN t.data_encerramento::date - 1 END,
       CASE WHEN t.data_finalizacao_consumo IS NOT NULL THEN 'SUPERVISOR' END
  FROM tavix_pcp.tabela_pcp t
  JOIN op o ON o.id = t.id_tabela_pcp
 WHERE t.data_encerramento IS NOT NULL AND (o.linha = 5 OR (o.linha = 9 AND o.r < 0.35));

-- Release log: every released order was released by the planner the day
-- before; some were released, undone by the supervisor and released again;
-- a few typed orders carry an undone release.
INSERT INTO tavix_pcp.tabela_pcp_liberacao (id_tabela_pcp_liberacao, id_tabela_pcp, data, usuario, estacao_trabalho, liberado)
SELECT row_number() OVER (ORDER BY x.id, x.data, x.liberado DESC), x.id, x.data, x.usuario, x.estacao, x.liberado
  FROM (SELECT t.id_tabela_pcp AS id, t.data_liberado AS data, 'PLANEJADOR' AS usuario,
               CASE t.codigo_empresa WHEN 1 THEN 'PCP-RV-01' ELSE 'PCP-CG-01' END AS estacao, 1 AS liberado
          FROM tavix_pcp.tabela_pcp t WHERE t.liberado = 1
        UNION ALL
        SELECT t.id_tabela_pcp, t.data_liberado - interval '2 hours', 'PLANEJADOR',
               CASE t.codigo_empresa WHEN 1 THEN 'PCP-RV-01' ELSE 'PCP-CG-01' END, 1
          FROM tavix_pcp.tabela_pcp t JOIN op o ON o.id = t.id_tabela_pcp WHERE t.liberado = 1 AND o.r < 0.1
        UNION ALL
        SELECT t.id_tabela_pcp, t.data_liberado - interval '1 hour', 'SUPERVISOR', 'SUP-PRODUCAO', 0
          FROM tavix_pcp.tabela_pcp t JOIN op o ON o.id = t.id_tabela_pcp WHERE t.liberado = 1 AND o.r < 0.1
        UNION ALL
        SELECT t.id_tabela_pcp, t.data_abertura + interval '1 day', 'PLANEJADOR', 'PCP-RV-01', 1
          FROM tavix_pcp.tabela_pcp t JOIN op o ON o.id = t.id_tabela_pcp WHERE t.liberado = 0 AND o.r > 0.9 AND NOT o.cancelada
        UNION ALL
        SELECT t.id_tabela_pcp, t.data_abertura + interval '1 day 2 hours', 'SUPERVISOR', 'SUP-PRODUCAO', 0
          FROM tavix_pcp.tabela_pcp t JOIN op o ON o.id = t.id_tabela_pcp WHERE t.liberado = 0 AND o.r > 0.9 AND NOT o.cancelada) x;

-- Activity periods. Ended orders ran in the morning, stopped for the meal
-- and ran until they were ended; earlier open orders stopped for want of raw
-- material; today's orders run (input and output, input only, output only)
-- or stand still.
INSERT INTO tavix_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp, id_tabela_pcp, situacao, data_inicio, data_fim, usuario, usuario_fim, tipo, observacao, data)
SELECT row_number() OVER (ORDER BY h.id, h.inicio, h.ordem), h.id, h.situacao, h.inicio, h.fim, 'SUPERVISOR',
       CASE WHEN h.fim IS NOT NULL THEN 'SUPERVISOR' END, NULL, h.observacao, h.inicio::date
  FROM (SELECT o.id, 1 AS ordem, 'A' AS situacao, b.dia + time '05:10' AS inicio,
               CASE WHEN o.historico IN ('F', 'P') OR (o.historico = 'E') THEN b.dia + time '10:50' END AS fim, NULL AS observacao
          FROM op o CROSS JOIN LATERAL (SELECT coalesce(o.dia, demo.hoje() + o.d) AS dia) b
         WHERE o.historico IN ('F', 'P', 'A', 'E')
        UNION ALL
        SELECT o.id, 2, CASE WHEN o.historico = 'E' THEN 'E' ELSE 'P' END, b.dia + time '10:50',
               CASE WHEN o.historico = 'F' THEN b.dia + time '11:40' END,
               CASE WHEN o.historico = 'F' THEN 'Parada para refeição'
                    WHEN o.historico = 'P' AND o.d = 0 THEN 'Quebra da serra de fita - aguardando manutenção'
                    WHEN o.historico = 'P' THEN 'Falta de matéria-prima' END
          FROM op o CROSS JOIN LATERAL (SELECT coalesce(o.dia, demo.hoje() + o.d) AS dia) b
         WHERE o.historico IN ('F', 'P', 'E')
        UNION ALL
        SELECT o.id, 3, 'A', b.dia + time '11:40', t.data_encerramento, NULL
          FROM op o CROSS JOIN LATERAL (SELECT coalesce(o.dia, demo.hoje() + o.d) AS dia) b
          JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = o.id
         WHERE o.historico = 'F'
        UNION ALL
        SELECT o.id, 1, 'S', coalesce(o.dia, demo.hoje()) + time '05:20', NULL, NULL
          FROM op o WHERE o.historico = 'S') h;

-------------------------------------------------------------------------------
-- Inputs of the orders
-------------------------------------------------------------------------------

-- Per item: the technical sheet's lines when the product has one, otherwise
-- the usual packaging of a cut (box, vacuum bag, label). Quantities per kg.
CREATE TEMP TABLE op_insumo_base AS
SELECT i.id_op, i.produto, f.codigo_material AS material, f.especie, f.quantidade AS por_kg, f.codigo_unidade_medida AS unidade
  FROM op_item i
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = i.produto
  JOIN tavix_pcp.ficha_tecnica_item f ON f.id_ficha_tecnica = pr.id_ficha_tecnica
 WHERE f.codigo_material IS NOT NULL
UNION ALL
SELECT i.id_op, i.produto, x.material, x.especie, ci.por_kg, ci.unidade
  FROM op_item i
  JOIN op o ON o.id = i.id_op
  JOIN tavix_ven.produto pr ON pr.sequencial_produto = i.produto
  CROSS JOIN LATERAL (VALUES (CASE WHEN o.mercado = 'ME' THEN 20002 ELSE 20001 END, 'E'), (20007, 'R'),
                             (CASE WHEN o.tipo IN ('D') THEN 20003 WHEN o.tipo = 'M' THEN 20010 END, 'E')) x(material, especie)
  JOIN cat_insumo ci ON ci.n = x.material - 20000
 WHERE pr.id_ficha_tecnica IS NULL AND x.material IS NOT NULL;

CREATE TEMP TABLE op_insumo AS
SELECT o.id * 1000 + row_number() OVER (PARTITION BY o.id ORDER BY b.produto NULLS LAST, b.material)::integer AS id,
       o.id AS id_op, o.linha, b.produto, b.material, b.especie, b.unidade,
       b.planejado, b.produzido, o.encerrada, o.id * 10 + 1 AS encerramento, 'A' AS origem
  FROM (SELECT ib.id_op, ib.produto, ib.material, min(ib.especie) AS especie, min(ib.unidade) AS unidade,
               sum(ib.por_kg * kg.planejado) AS planejado,
               sum(ib.por_kg * kg.planejado * coalesce(a.fracao, 0)) AS produzido
          FROM op_insumo_base ib
          JOIN op_item i ON i.id_op = ib.id_op AND i.produto = ib.produto
          JOIN op o2 ON o2.id = i.id_op
          JOIN tavix_pcp.item_tabela_pcp it ON it.id_item_tabela_pcp = i.id_item
          JOIN cat_produto p ON p.n = i.produto
          JOIN tavix_pcp.familia f ON f.id_familia = o2.familia
          LEFT JOIN op_andamento a ON a.id = ib.id_op
          CROSS JOIN LATERAL (SELECT CASE WHEN it.quantidade_produzir >= 999999999 THEN o2.quantidade * f.peso_medio * 0.04
                                          WHEN it.tipo_unidade_medida = 'U' THEN it.quantidade_produzir * p.peso_cx
                                          ELSE it.quantidade_produzir END AS planejado) kg
         GROUP BY ib.id_op, ib.produto, ib.material) b
  JOIN op o ON o.id = b.id_op
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = o.linha
 WHERE l.controlar_insumo = 1;

-- The stretch film wrapped around the pallets is typed by hand for the whole order.
INSERT INTO op_insumo
SELECT o.id * 1000 + 999, o.id, o.linha, NULL, 20005, 'I', 'KG', sum(i.planejado) * 0.05, sum(i.produzido) * 0.05,
       o.encerrada, o.id * 10 + 1, 'M'
  FROM op o JOIN op_insumo i ON i.id_op = o.id
 GROUP BY o.id, o.linha, o.encerrada;

INSERT INTO tavix_pcp.item_tabela_pcp_insumo (
    id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, codigo_unidade_medida, sequencial_produto,
    consumo_previsto, consumo_teorico, consumo_real, codigo_almoxarifado, codigo_objeto_custo, codigo_conta_contabil,
    codigo_almoxarifado_anterior, codigo_objeto_custo_anterior, origem, especie, descartar, requisicao,
    permite_alteracao, insumo_rastreado, id_tabela_pcp_encerramento, usuario, data_criacao)
SELECT row_number() OVER (ORDER BY x.id), x.id_op, x.material, x.unidade, x.produto,
       round(x.planejado, 3),
       CASE WHEN x.produzido > 0 THEN round(x.produzido, 3) END,
       CASE WHEN x.encerrada THEN
            CASE WHEN x.unidade = 'UN' THEN ceil(x.produzido * (0.98 + 0.06 * demo.rnd(demo.semente(), x.id, 16)))
                 ELSE round((x.produzido * (0.98 + 0.06 * demo.rnd(demo.semente(), x.id, 16)))::numeric, 3) END END,
       l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.codigo_conta_contabil_consumo, NULL, NULL,
       x.origem, x.especie,
       CASE WHEN x.id % 17 = 0 AND x.origem = 'A' AND x.especie <> 'M' THEN 1 ELSE 0 END,
       l.gera_requisicao_automatica,
       CASE x.origem WHEN 'M' THEN 1 ELSE 0 END,
       CASE WHEN x.material BETWEEN 20011 AND 20013 THEN 1 ELSE 0 END,
       CASE WHEN x.encerrada THEN x.encerramento END,
       'PLANEJADOR', t.data_abertura + interval '30 minutes'
  FROM op_insumo x
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = x.linha
  JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = x.id_op;

-- Traced casings: the lots of casing consumed by the ended sausage orders.
INSERT INTO tavix_pcp.entrada_insumos_rastreados (id_entrada_insumos_rastreados, id_item_tabela_pcp_insumos, quantidade, lote, data, usuario)
SELECT row_number() OVER (ORDER BY i.id_item_tabela_pcp_insumo, k), i.id_item_tabela_pcp_insumo,
       round(i.consumo_real / 2, 3), 'TRP-' || to_char(i.data_criacao, 'YYMM') || '-' || lpad((i.id_item_tabela_pcp_insumo % 1000 + k)::text, 3, '0'),
       i.data_criacao + interval '1 day', 'SUPERVISOR'
  FROM tavix_pcp.item_tabela_pcp_insumo i, generate_series(1, 2) k
 WHERE i.insumo_rastreado = 1 AND i.consumo_real IS NOT NULL;

-- Requisitions of the ended orders of lines that request their inputs automatically.
INSERT INTO tavix_mat.requisicao (ano_requisicao, numero_requisicao, codigo_empresa, tipo_requisicao, id_tabela_pcp, data_requisicao, usuario)
SELECT extract(year FROM t.data_encerramento), row_number() OVER (PARTITION BY extract(year FROM t.data_encerramento) ORDER BY t.id_tabela_pcp),
       t.codigo_empresa, 'M', t.id_tabela_pcp, t.data_encerramento - interval '2 hours', 'SUPERVISOR'
  FROM tavix_pcp.tabela_pcp t
  JOIN tavix_pcp.linha_producao l ON l.id_linha_producao = t.id_linha_producao
 WHERE t.data_encerramento IS NOT NULL AND l.gera_requisicao_automatica = 1;

INSERT INTO tavix_mat.item_requisicao (id_item_requisicao, ano_requisicao, numero_requisicao, codigo_material, codigo_almoxarifado, quantidade, quantidade_retirada)
SELECT row_number() OVER (ORDER BY r.id_tabela_pcp, m.material), r.ano_requisicao, r.numero_requisicao, m.material,
       100 * r.codigo_empresa + 5, m.qtde, m.qtde
  FROM tavix_mat.requisicao r
  CROSS JOIN LATERAL (VALUES (20021, 4 + r.id_tabela_pcp % 5), (20022, 16 + 4 * (r.id_tabela_pcp % 5))) m(material, qtde);

-------------------------------------------------------------------------------
-- Mixes of cuts, outside processing, pre-labels and requirements
-------------------------------------------------------------------------------

INSERT INTO tavix_pcp.item_tabela_pcp_mix (
    id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte, id_procedencia, id_parametro_lote, data_abate, quantidade_programada)
SELECT o.id * 10 + k, o.id, CASE WHEN k = 1 THEN CASE WHEN o.mercado = 'ME' THEN 2 ELSE 1 END ELSE 4 END, 1, 101,
       coalesce(o.dia, demo.hoje()) - 1, 1000 * (2 + round(4 * o.r))
  FROM op o, generate_series(1, 2) k
 WHERE o.linha = 1 AND NOT o.cancelada AND o.r < 0.4 AND (k = 1 OR o.mercado = 'ME');

-- Outside processing: the meat sent to the salting plant (remittance) and,
-- once the order ended, the dried beef that came back (return).
INSERT INTO tavix_nfe.nota_fiscal (
    id_nota_fiscal, codigo_empresa, numero, serie, chave_acesso, forma_emissao, situacao, id_modelo_documento_efd,
    data_emissao, cnpj_emitente, nome_emitente, cnpj_destinatario, nome_destinatario)
SELECT o.id * 10 + k, 1, CASE k WHEN 1 THEN 31000 ELSE 7700 END + o.id % 1000, '1',
       '52' || to_char(coalesce(o.dia, demo.hoje()), 'YYMM') || CASE k WHEN 1 THEN '12345678000190' ELSE '33445566000107' END
           || '55001' || lpad((CASE k WHEN 1 THEN 31000 ELSE 7700 END + o.id % 1000)::text, 9, '0') || '1' || lpad((o.id * 7919 % 100000000)::text, 8, '0') || (o.id % 10),
       1, 'A', 2, coalesce(o.dia, demo.hoje() + o.d) + CASE k WHEN 1 THEN 0 ELSE 5 END,
       CASE k WHEN 1 THEN '12.345.678/0001-90' ELSE e.cnpj_cpf END,
       CASE k WHEN 1 THEN 'Frigorífico Vale do Cerrado Ltda' ELSE e.nome END,
       CASE k WHEN 1 THEN e.cnpj_cpf ELSE '12.345.678/0001-90' END,
       CASE k WHEN 1 THEN e.nome ELSE 'Frigorífico Vale do Cerrado Ltda' END
  FROM op o
  JOIN tavix_ven.entidade e ON e.id_entidade = 50
  CROSS JOIN generate_series(1, 2) k
 WHERE o.tipo = 'B' AND o.liberado = 1 AND (k = 1 OR o.encerrada);

INSERT INTO tavix_nfe.item_nota (
    id_item_nota, id_nota_fiscal, numero_item, codigo_material, codigo_produto, descricao, quantidade, unidade_medida,
    valor_unitario, cfop, tipo_retorno_producao_externa)
SELECT nf.id_nota_fiscal * 10 + x.k, nf.id_nota_fiscal, x.k, x.material, x.codigo, x.descricao, x.qtde, 'KG', x.valor, x.cfop, x.tipo
  FROM tavix_nfe.nota_fiscal nf
  JOIN op o ON o.id = div(nf.id_nota_fiscal, 10)
  JOIN op_mp m ON m.id_op = o.id AND m.k = 1
  JOIN cat_produto p ON p.n = m.produto
  CROSS JOIN LATERAL (
      SELECT * FROM (VALUES
          (1, 1, 10000 + p.n, p.codigo, p.descricao, m.quantidade, 19.80::numeric, '5901', NULL),
          (2, 1, (SELECT 10000 + c.n FROM cat_produto c WHERE c.ordem = 117 AND c.pos = 1),
                 (SELECT c.codigo FROM cat_produto c WHERE c.ordem = 117 AND c.pos = 1),
                 'Charque Traseiro 1 kg', round(m.quantidade * 0.58), 19.80 * 1.7, '5902', 'MP'),
          (2, 2, NULL, NULL, 'Serviço de salga e secagem', round(m.quantidade * 0.58), 3.10, '5124', 'SV')
      ) v(nota, k, material, codigo, descricao, qtde, valor, cfop, tipo)
       WHERE v.nota = mod(nf.id_nota_fiscal, 10)) x;

INSERT INTO tavix_mat.nota_saida (
    sequencial_nota_saida, codigo_empresa, especie, serie, nota_saida, situacao, sequencial_categoria_pedido,
    sequencial_pedido, codigo_cliente, data_emissao, data_saida, id_nota_fiscal)
SELECT nf.id_nota_fiscal, 1, 'NFE', '1', nf.numero, 'I', 3, NULL, NULL, nf.data_emissao, nf.data_emissao + time '14:00', nf.id_nota_fiscal
  FROM tavix_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal % 10 = 1;

INSERT INTO tavix_mat.nota_entrada (
    sequencial_nota_entrada, codigo_empresa, especie, serie, nota_entrada, situacao, sequencial_categoria_entrada,
    codigo_fornecedor, data_emissao, data_entrada, id_modelo_documento_efd, id_nota_fiscal)
SELECT nf.id_nota_fiscal, 1, 'NFE', '1', nf.numero, 'F', 3, 50, nf.data_emissao, nf.data_emissao + interval '1 day', 2, nf.id_nota_fiscal
  FROM tavix_nfe.nota_fiscal nf WHERE nf.id_nota_fiscal % 10 = 2;

INSERT INTO tavix_pcp.tabela_pcp_rem_beneficiamento (id_tabela_pcp_rem_benefi, id_tabela_pcp, sequencial_nota_saida, usuario, data_criacao)
SELECT row_number() OVER (ORDER BY ns.sequencial_nota_saida), div(ns.sequencial_nota_saida, 10), ns.sequencial_nota_saida, 'PLANEJADOR', ns.data_saida
  FROM tavix_mat.nota_saida ns WHERE ns.sequencial_categoria_pedido = 3;

INSERT INTO tavix_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp_ret_benefi, id_tabela_pcp, sequencial_nota_entrada, tipo_retorno, usuario, data_criacao)
SELECT row_number() OVER (ORDER BY ne.sequencial_nota_entrada), div(ne.sequencial_nota_entrada, 10), ne.sequencial_nota_entrada, 'A', 'PLANEJADOR',
       ne.data_entrada + time '10:00'
  FROM tavix_mat.nota_entrada ne WHERE ne.sequencial_categoria_entrada = 3;

-- Pre-labels of the export deboning orders released for today and the next
-- two days, in separation lots sampled at the first and last box.
INSERT INTO tavix_pcp.lote_separacao (id_lote_separacao, peso_limite_lote, situacao, data_criacao)
SELECT o.id, 24000, CASE WHEN o.d = 0 THEN 'A' ELSE 'I' END, o.dia - 1 + time '17:00'
  FROM op o WHERE o.linha = 1 AND o.mercado = 'ME' AND o.liberado = 1 AND o.d BETWEEN 0 AND 2 AND NOT o.encerrada;

INSERT INTO tavix_pcp.pre_etiqueta (
    id_pre_etiqueta, id_tabela_pcp, sequencial_produto, sequencia_etiqueta, peso_liquido, id_lote_separacao, amostra,
    amostra_automatica, amostra_setada_enc_op, data_coleta_amostra, data_separacao_amostra, user_separacao_amostra, ultima_etiqueta_lote)
SELECT row_number() OVER (ORDER BY i.id_item, s), ls.id_lote_separacao, i.produto, s, p.peso_cx, ls.id_lote_separacao,
       CASE WHEN s IN (1, 12) THEN 'S' ELSE 'N' END, CASE WHEN s IN (1, 12) THEN 1 ELSE 0 END, 0,
       CASE WHEN s = 1 AND ls.situacao = 'A' THEN demo.hoje() + time '07:05' END, NULL, NULL,
       CASE WHEN s = 12 THEN 12 END
  FROM tavix_pcp.lote_separacao ls
  JOIN op_item i ON i.id_op = ls.id_lote_separacao AND i.k <= 2
  JOIN cat_produto p ON p.n = i.produto
  CROSS JOIN generate_series(1, 12) s;

INSERT INTO tavix_pcp.producao_automatica (id_producao_automatica, id_tabela_pcp, id_lote_entrada, id_pre_etiqueta)
SELECT pe.id_pre_etiqueta, pe.id_tabela_pcp, NULL, pe.id_pre_etiqueta FROM tavix_pcp.pre_etiqueta pe;

-- Internal labels already printed for today's running orders.
INSERT INTO tavix_pcp.impressao_etiqueta_interna (id_impressao_etiqueta_interna, id_item_tabela_pcp, data, usuario)
SELECT row_number() OVER (ORDER BY it.id_item_tabela_pcp, k), it.id_item_tabela_pcp, demo.hoje() + time '05:30' + k * interval '1 minute', 'SUPERVISOR'
  FROM tavix_pcp.item_tabela_pcp it
  JOIN op o ON o.id = it.id_tabela_pcp
  CROSS JOIN generate_series(1, 3) k
 WHERE o.d = 0 AND o.dia IS NOT NULL AND o.historico IN ('A', 'E', 'S') AND it.id_layout_etq_interna IS NOT NULL;

-- Gross requirements of company 2's coming orders; the nearest are processed.
INSERT INTO tavix_pcp.necessidade_bruta (id_necessidade_bruta, id_item_tabela_pcp, codigo_material, quantidade, processado)
SELECT row_number() OVER (ORDER BY it.id_item_tabela_pcp), it.id_item_tabela_pcp, 10000 + it.sequencial_produto,
       it.quantidade_produzir, CASE WHEN o.d <= 5 THEN 1 ELSE 0 END
  FROM tavix_pcp.item_tabela_pcp it
  JOIN op o ON o.id = it.id_tabela_pcp
 WHERE o.empresa = 2 AND o.d BETWEEN 1 AND 10 AND o.dia IS NOT NULL AND NOT o.cancelada;

-- Half carcasses deboned whole: every weighing moved its two quarters out of
-- stock into the half carcass (reclassification entries of the stock account).
INSERT INTO tavix_ven.conta_corrente_produto (
    sequencial_conta_corrente, codigo_empresa, sequencial_produto, codigo_tipo_movimentacao, codigo_almoxarifado,
    data_movimento, documento, operacao, quantidade, quantidade2, id_pesagem_desossa)
SELECT row_number() OVER (ORDER BY pd.id_pesagem_desossa, c.sequencial_produto_filho), m.empresa, c.sequencial_produto_filho, 4,
       c.codigo_almoxarifado, pd.data_movimento, m.id_op::text, 'S', 1,
       round(pd.peso * CASE WHEN q.ordem = 72 THEN 0.52 ELSE 0.48 END, 1), pd.id_pesagem_desossa
  FROM tavix_pec.pesagem_desossa pd
  JOIN op_mp m ON m.id = pd.id_ordem_producao
  JOIN tavix_ven.composicao c ON c.sequencial_produto = m.produto
  JOIN cat_produto q ON q.n = c.sequencial_produto_filho
 WHERE m.k = 1;

-------------------------------------------------------------------------------
-- Company 2's own cuts
-------------------------------------------------------------------------------

-- Company 2 debones for export too, but a product belongs to one company: the
-- cuts its orders make are company 1's kept again in its own registry (product
-- 200 + n, material 10200 + n, code "2" + company 1's code, company 2's
-- storerooms), and its orders, their boxes, yields and sales orders name those.
CREATE TEMP TABLE gemeo AS
SELECT DISTINCT i.sequencial_produto AS origem, 200 + i.sequencial_produto AS gemeo
  FROM tavix_pcp.item_tabela_pcp i
  JOIN tavix_pcp.tabela_pcp t ON t.id_tabela_pcp = i.id_tabela_pcp
  JOIN tavix_ven.produto p ON p.sequencial_produto = i.sequencial_produto
 WHERE t.codigo_empresa = 2 AND p.codigo_empresa = 1;

CREATE TEMP TABLE gemeo_material AS
SELECT m.* FROM tavix_mat.material m JOIN gemeo g ON m.codigo_material = 10000 + g.origem;
UPDATE gemeo_material SET codigo_material = codigo_material + 200,
       codigo_almoxarifado = CASE WHEN codigo_almoxarifado BETWEEN 100 AND 199 THEN codigo_almoxarifado + 100 ELSE codigo_almoxarifado END;
INSERT INTO tavix_mat.material SELECT * FROM gemeo_material;

CREATE TEMP TABLE gemeo_produto AS
SELECT p.* FROM tavix_ven.produto p JOIN gemeo g ON g.origem = p.sequencial_produto;
UPDATE gemeo_produto SET sequencial_produto = sequencial_produto + 200, codigo_produto = '2' || codigo_produto,
       codigo_empresa = 2, codigo_material = codigo_material + 200,
       codigo_almoxarifado = CASE WHEN codigo_almoxarifado BETWEEN 100 AND 199 THEN codigo_almoxarifado + 100 ELSE codigo_almoxarifado END,
       id_camara = CASE WHEN EXISTS (SELECT 1 FROM tavix_mat.camara c WHERE c.id_camara = gemeo_produto.id_camara + 10)
                        THEN id_camara + 10 END,
       id_endereco_almoxarifado = CASE WHEN EXISTS (SELECT 1 FROM tavix_mat.endereco_almoxarifado e
                                                     WHERE e.id_endereco_almoxarifado = gemeo_produto.id_endereco_almoxarifado + 10000
                                                       AND e.situacao = 'L')
                                       THEN id_endereco_almoxarifado + 10000 END;
UPDATE gemeo_produto SET enderecar_automaticamente = 0 WHERE id_endereco_almoxarifado IS NULL;
INSERT INTO tavix_ven.produto SELECT * FROM gemeo_produto;

INSERT INTO tavix_ven.produto_pcp (sequencial_produto, id_idioma)
SELECT g.gemeo, pp.id_idioma FROM tavix_ven.produto_pcp pp JOIN gemeo g ON g.origem = pp.sequencial_produto;
INSERT INTO tavix_ven.produto_registro_rotulo (codigo_empresa, sequencial_produto, registro_rotulo)
SELECT DISTINCT ON (g.gemeo) 2, g.gemeo, r.registro_rotulo
  FROM tavix_ven.produto_registro_rotulo r JOIN gemeo g ON g.origem = r.sequencial_produto
 ORDER BY g.gemeo, r.codigo_empresa DESC;

UPDATE tavix_pcp.item_tabela_pcp i SET sequencial_produto = g.gemeo
  FROM tavix_pcp.tabela_pcp t, gemeo g
 WHERE t.id_tabela_pcp = i.id_tabela_pcp AND t.codigo_empresa = 2 AND i.sequencial_produto = g.origem;
UPDATE tavix_pcp.item_tabela_pcp_insumo i SET sequencial_produto = g.gemeo
  FROM tavix_pcp.tabela_pcp t, gemeo g
 WHERE t.id_tabela_pcp = i.id_tabela_pcp AND t.codigo_empresa = 2 AND i.sequencial_produto = g.origem;
UPDATE tavix_pcp.lote_entrada l SET sequencial_produto = g.gemeo
  FROM tavix_pcp.tabela_pcp t, gemeo g
 WHERE t.id_tabela_pcp = l.id_tabela_pcp AND t.codigo_empresa = 2 AND l.sequencial_produto = g.origem;
UPDATE tavix_pcp.pre_etiqueta l SET sequencial_produto = g.gemeo
  FROM tavix_pcp.tabela_pcp t, gemeo g
 WHERE t.id_tabela_pcp = l.id_tabela_pcp AND t.codigo_empresa = 2 AND l.sequencial_produto = g.origem;
UPDATE tavix_pcp.tabela_pcp_rendimento r SET sequencial_produto = g.gemeo
  FROM tavix_pcp.tabela_pcp t, gemeo g
 WHERE t.id_tabela_pcp = r.id_tabela_pcp AND t.codigo_empresa = 2 AND r.sequencial_produto = g.origem;
UPDATE tavix_ven.conta_corrente_produto c SET sequencial_produto = g.gemeo
  FROM gemeo g
 WHERE c.codigo_empresa = 2 AND c.sequencial_produto = g.origem;
UPDATE tavix_ven.ordem_venda_item v SET sequencial_produto = g.gemeo
  FROM tavix_ven.ordem_venda o, gemeo g
 WHERE o.id_ordem_venda = v.id_ordem_venda AND o.codigo_empresa = 2 AND v.sequencial_produto = g.origem;
UPDATE tavix_pcp.necessidade_bruta n SET codigo_material = 10000 + i.sequencial_produto
  FROM tavix_pcp.item_tabela_pcp i
 WHERE i.id_item_tabela_pcp = n.id_item_tabela_pcp AND n.codigo_material <> 10000 + i.sequencial_produto;
