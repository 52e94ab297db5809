-- Demo plant: product lines, packaging, label layouts and the ~200 products.
SET CONSTRAINTS ALL DEFERRED;

INSERT INTO tavix_ven.linha (sequencial_linha, codigo_linha, descricao, origem, tipo_processo, id_linha_producao, dias_limite_data_abate, produto_exportacao) VALUES
    ( 1, 'CT',  'Cortes Bovinos do Traseiro',             'P', 'D', 1,    10, 0),
    ( 2, 'CD',  'Cortes Bovinos do Dianteiro',            'P', 'D', 2,    10, 0),
    ( 3, 'EXP', 'Cortes Bovinos para Exportação',         'P', 'D', 1,     7, 1),
    ( 4, 'MIU', 'Miúdos Bovinos',                         'M', 'M', 3,     3, 0),
    ( 5, 'TEN', 'Carcaças e Quartos (Tendal)',            'T', 'T', 4,     5, 0),
    ( 6, 'MPD', 'Matéria-Prima de Desossa',               'P', 'D', NULL,  5, 0),
    ( 7, 'GAD', 'Gado em Pé',                             NULL, NULL, NULL, NULL, 0),
    ( 8, 'EMB', 'Embutidos',                              'E', 'E', 8,  NULL, 0),
    ( 9, 'IND', 'Industrializados',                       'I', 'I', 9,  NULL, 0),
    (10, 'SUB', 'Subprodutos e Graxaria',                 'P', 'D', NULL, NULL, 0),
    (11, 'BEN', 'Charque e Salgados (Beneficiamento)',    'B', 'B', 5,  NULL, 0);

INSERT INTO tavix_ven.embalagem (id_embalagem, descricao, peso) VALUES
    (1, 'Caixa de Papelão 25 kg', 0.950),
    (2, 'Caixa de Papelão Exportação 20 kg', 0.850),
    (3, 'Caixa de Papelão 10 kg', 0.450),
    (4, 'Saco de Ráfia 50 kg', 0.150),
    (5, 'Caixa Térmica de Miúdos', 0.700),
    (6, 'Caixa Display Industrializados', 0.380);

-- Label layouts. The data query takes :codigo_produto; the fields lay a
-- Zebra (ZPL) label out record by record.
INSERT INTO tavix_ven.layout_exp (id_layout_exp, descricao, tipo, ativo, prefixo, extensao, codigo_empresa, sql) VALUES
    (1, 'Etiqueta de Identificação de Produto - Zebra 100x150', 'ET', 1, 'ID', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao, p.peso_liquido, p.dias_validade, u.descricao AS unidade, '
     || 'e.razao_social, e.sif, localtimestamp(0) AS data_impressao '
     || 'FROM tavix_ven.produto p JOIN tavix_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida '
     || 'JOIN tavix_fis.empresa e ON e.codigo_empresa = p.codigo_empresa WHERE p.codigo_produto = :codigo_produto'),
    (2, 'Testeira Mercado Interno 100x150', 'TE', 1, 'TMI', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao, p.peso_liquido, p.registro_rotulo FROM tavix_ven.produto p '
     || 'WHERE p.codigo_produto = :codigo_produto'),
    (3, 'Testeira Exportação Bilíngue 100x150', 'TE', 1, 'TME', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao, p.peso_liquido, p.registro_rotulo FROM tavix_ven.produto p '
     || 'WHERE p.codigo_produto = :codigo_produto'),
    (4, 'Etiqueta Interna 60x40', 'EI', 1, 'INT', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao FROM tavix_ven.produto p WHERE p.codigo_produto = :codigo_produto'),
    (5, 'Etiqueta de Pallet 150x100', 'PL', 1, 'PAL', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao, p.quantidade_caixa_pallet FROM tavix_ven.produto p '
     || 'WHERE p.codigo_produto = :codigo_produto'),
    (6, 'Testeira de Reprocesso', 'TE', 1, 'REP', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao FROM tavix_ven.produto p WHERE p.codigo_produto = :codigo_produto'),
    (7, 'Etiqueta de Identificação - Campo Grande', 'ET', 1, 'IDCG', 'txt', 2,
     'SELECT p.codigo_produto, p.descricao, p.peso_liquido, p.dias_validade, u.descricao AS unidade, '
     || 'e.razao_social, e.sif, localtimestamp(0) AS data_impressao '
     || 'FROM tavix_ven.produto p JOIN tavix_mat.unidade_medida u ON u.codigo_unidade_medida = p.codigo_unidade_medida '
     || 'CROSS JOIN tavix_fis.empresa e WHERE e.codigo_empresa = 2 AND p.codigo_produto = :codigo_produto'),
    (8, 'Etiqueta Modelo Antigo (Desativada)', 'ET', 0, 'OLD', 'txt', 1,
     'SELECT p.codigo_produto, p.descricao FROM tavix_ven.produto p WHERE p.codigo_produto = :codigo_produto');

-- Records: 10 * layout + line.
INSERT INTO tavix_ven.layout_exp_registro (id_layout_exp_registro, id_layout_exp, ordem)
SELECT 10 * l + r, l, r
  FROM generate_series(1, 8) l, generate_series(1, 6) r
 WHERE r <= CASE WHEN l IN (1, 7) THEN 6 WHEN l IN (2, 3) THEN 4 ELSE 3 END;

-- Fields: 100 * record + position. tipo 'V' = a column of the data query, 'C' = constant.
INSERT INTO tavix_ven.layout_exp_campo
       (id_layout_exp_campo, id_layout_exp_registro, ordem, nome, conteudo, formato, tamanho, tipo)
SELECT 100 * (10 * l + c.r) + c.ordem, 10 * l + c.r, c.ordem, c.nome, c.conteudo, c.formato, c.tamanho, c.tipo
  FROM (VALUES (1), (7)) lay(l),
       (VALUES (1, 1, 'Início',       '^XA^CI28',                 NULL,               8, 'C'),
               (2, 1, 'Rótulo',       '^FO40,30^A0N,34,34^FD',    NULL,              21, 'C'),
               (2, 2, 'Empresa',      'razao_social',             NULL,              45, 'V'),
               (2, 3, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (3, 1, 'Rótulo',       '^FO40,90^A0N,48,48^FD',    NULL,              21, 'C'),
               (3, 2, 'Código',       'codigo_produto',           NULL,              10, 'V'),
               (3, 3, 'Descrição',    'descricao',                NULL,              60, 'V'),
               (3, 4, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (4, 1, 'Rótulo',       '^FO40,170^A0N,40,40^FDPeso Líquido: ', NULL,  36, 'C'),
               (4, 2, 'Peso',         'peso_liquido',             '999G990D000',     12, 'V'),
               (4, 3, 'Unidade',      'unidade',                  NULL,              12, 'V'),
               (4, 4, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (5, 1, 'Rótulo',       '^FO40,230^A0N,30,30^FDImpresso em: ', NULL,   35, 'C'),
               (5, 2, 'Data',         'data_impressao',           'DD/MM/YYYY HH24:MI', 16, 'V'),
               (5, 3, 'SIF',          '  SIF ',                   NULL,               6, 'C'),
               (5, 4, 'Número SIF',   'sif',                      '9999',             6, 'V'),
               (5, 5, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (6, 1, 'Fim',          '^PQ1^XZ',                  NULL,               7, 'C')) c(r, ordem, nome, conteudo, formato, tamanho, tipo)
UNION ALL
SELECT 100 * (10 * l + c.r) + c.ordem, 10 * l + c.r, c.ordem, c.nome, c.conteudo, c.formato, c.tamanho, c.tipo
  FROM (VALUES (2), (3)) lay(l),
       (VALUES (1, 1, 'Início',       '^XA^CI28',                 NULL,               8, 'C'),
               (2, 1, 'Rótulo',       '^FO30,40^A0N,50,50^FD',    NULL,              21, 'C'),
               (2, 2, 'Descrição',    'descricao',                NULL,              60, 'V'),
               (2, 3, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (3, 1, 'Rótulo',       '^FO30,120^A0N,36,36^FDNet Weight / Peso Líquido: ', NULL, 50, 'C'),
               (3, 2, 'Peso',         'peso_liquido',             '990D00',           8, 'V'),
               (3, 3, 'Registro',     '^FS^FO30,180^A0N,28,28^FDReg. ', NULL,        32, 'C'),
               (3, 4, 'Rótulo',       'registro_rotulo',          NULL,              20, 'V'),
               (3, 5, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (4, 1, 'Fim',          '^PQ1^XZ',                  NULL,               7, 'C')) c(r, ordem, nome, conteudo, formato, tamanho, tipo)
UNION ALL
SELECT 100 * (10 * l + c.r) + c.ordem, 10 * l + c.r, c.ordem, c.nome, c.conteudo, c.formato, c.tamanho, c.tipo
  FROM (VALUES (4), (5), (6), (8)) lay(l),
       (VALUES (1, 1, 'Início',       '^XA^CI28',                 NULL,               8, 'C'),
               (2, 1, 'Rótulo',       '^FO20,20^A0N,28,28^FD',    NULL,              21, 'C'),
               (2, 2, 'Código',       'codigo_produto',           NULL,               8, 'V'),
               (2, 3, 'Descrição',    'descricao',                NULL,              60, 'V'),
               (2, 4, 'Fim',          '^FS',                      NULL,               3, 'C'),
               (3, 1, 'Fim',          '^PQ1^XZ',                  NULL,               7, 'C')) c(r, ordem, nome, conteudo, formato, tamanho, tipo);

-- Products: sequencial_produto = the catalogue number.
INSERT INTO tavix_ven.produto (
    sequencial_produto, codigo_produto, descricao, codigo_empresa, codigo_material, codigo_unidade_medida,
    codigo_almoxarifado, sequencial_linha, id_grupo, id_ficha_tecnica, ativo,
    dias_validade, calcula_validade_sobre, formato_padrao_data,
    peso_liquido, peso_bruto, limite_peso_minimo, limite_peso_maximo, quantidade_minima_pecas, quantidade_maxima_pecas,
    tara_gancheira, tara_carretilha, tara_vara, embalagem_individual, quantidade_embalagem, embalagem_coletiva, id_embalagem,
    id_idioma, id_idioma_etiqueta, id_layout_test_padrao, id_layout_test_secundario, id_layout_etq_interna,
    id_layout_etq_interna_sec, id_layout_etq_pallet, registro_rotulo, fator_rastreabilidade_desossa,
    id_camara, id_endereco_almoxarifado, enderecar_automaticamente, quantidade_caixa_pallet,
    movimentacao_producao, forma_movimentacao, permite_producao_encomenda, utiliza_pre_pesagem,
    pertence_varias_familias, apuracao_quantidade_expedida, romaneio_composicao, rendimento_padrao)
SELECT p.n, p.codigo, p.descricao, p.empresa, 10000 + p.n,
       CASE WHEN p.classe = 'ES' THEN 'CB' WHEN p.classe IN ('TE', 'MP') THEN 'PC' ELSE 'KG' END,
       m.codigo_almoxarifado,
       CASE WHEN p.ordem BETWEEN 117 AND 120 THEN 11
            WHEN p.mercado = 'ME' AND p.classe IN ('CT', 'CD') THEN 3
            ELSE CASE p.classe WHEN 'CT' THEN 1 WHEN 'CD' THEN 2 WHEN 'MI' THEN 4 WHEN 'TE' THEN 5 WHEN 'MP' THEN 6
                               WHEN 'ES' THEN 7 WHEN 'EM' THEN 8 WHEN 'IN' THEN 9 ELSE 10 END END,
       CASE WHEN p.classe IN ('CT', 'CD', 'MI', 'SP', 'TE', 'EM', 'IN') THEN p.ordem END,
       CASE WHEN p.classe IN ('EM', 'IN') OR p.variante = 'B' THEN p.n END,
       CASE WHEN p.ordem = 55 THEN 0 ELSE 1 END,
       p.validade,
       CASE WHEN p.classe = 'MI' THEN 'A' WHEN p.classe IN ('CT', 'CD') THEN NULL ELSE 'E' END,
       CASE WHEN p.variante = 'C' THEN 'YYYY/MM/DD' WHEN p.classe = 'IN' THEN 'MM/YYYY' ELSE 'DD/MM/YYYY' END,
       p.peso_cx,
       p.peso_cx + CASE WHEN p.mercado = 'ME' THEN 0.85 WHEN p.classe = 'MI' THEN 0.70 WHEN p.classe IN ('EM', 'IN') THEN 0.38
                        WHEN p.classe IN ('TE', 'MP', 'ES', 'SP') THEN 0 ELSE 0.95 END,
       CASE WHEN p.classe IN ('CT', 'CD', 'MI') THEN round(p.peso_cx * 0.85, 3) END,
       CASE WHEN p.classe IN ('CT', 'CD', 'MI') THEN round(p.peso_cx * 1.15, 3) END,
       CASE WHEN p.classe IN ('CT', 'CD') THEN greatest(1, floor(p.peso_cx / 3)) END,
       CASE WHEN p.classe IN ('CT', 'CD') THEN ceil(p.peso_cx / 0.8) END,
       CASE WHEN p.classe IN ('TE', 'MP') THEN 1.8 END,
       CASE WHEN p.classe IN ('TE', 'MP') THEN 3.2 END,
       CASE WHEN p.classe = 'TE' THEN 0.6 END,
       CASE WHEN p.variante IN ('R', 'C', 'V', 'H', 'M') AND p.classe IN ('CT', 'CD') THEN 0.012
            WHEN p.variante = 'B' THEN 0.020 WHEN p.classe = 'IN' THEN 0.005 END,
       CASE WHEN p.variante = 'B' THEN 36 WHEN p.classe = 'IN' AND p.ordem IN (112, 113) THEN 1 END,
       CASE WHEN p.mercado = 'ME' THEN 0.85 WHEN p.classe IN ('CT', 'CD') THEN 0.95 WHEN p.classe = 'MI' THEN 0.70
            WHEN p.classe IN ('EM', 'IN') THEN 0.38 END,
       CASE WHEN p.mercado = 'ME' THEN 2 WHEN p.classe IN ('CT', 'CD') THEN 1 WHEN p.classe = 'MI' THEN 5
            WHEN p.classe IN ('EM', 'IN') THEN 6 WHEN p.classe = 'SP' THEN 4 END,
       CASE WHEN p.mercado = 'ME' THEN 2 ELSE 1 END,
       CASE WHEN p.mercado = 'ME' THEN 2 ELSE 1 END,
       CASE WHEN p.classe IN ('MP', 'ES') THEN NULL WHEN p.mercado = 'ME' THEN 3 ELSE 2 END,
       CASE WHEN p.variante IN ('C', 'H') THEN 2 END,
       CASE WHEN p.variante IN ('R', 'C', 'V', 'H', 'M', 'B') THEN 4 END,
       CASE WHEN p.variante = 'B' THEN 4 END,
       CASE WHEN p.classe NOT IN ('MP', 'ES') THEN 5 END,
       CASE WHEN p.classe NOT IN ('MP', 'ES') THEN lpad((100 * (p.n % 89) + 17)::text, 4, '0') || '/' || (2026 - p.n % 9) END,
       CASE WHEN p.classe IN ('CT', 'CD') THEN 1 END,
       10 * p.empresa + CASE WHEN p.classe IN ('MP', 'ES', 'TE') THEN 1 WHEN p.classe = 'MI' THEN 5
                             WHEN p.congelado THEN 4 ELSE 2 END,
       CASE WHEN p.classe IN ('CT', 'CD') AND p.variante = 'C'
            -- a position free of the two blocked ones of each chamber
            THEN 10000 * p.empresa + 4000 + 100 * (1 + p.n % 4) + 10 * (1 + p.n % 3)
                 + CASE WHEN (1 + p.n % 4, 1 + p.n % 3, 1 + p.n % 5) IN ((2, 3, 4), (4, 1, 1)) THEN 5 ELSE 1 + p.n % 5 END END,
       CASE WHEN p.classe IN ('CT', 'CD') AND p.variante = 'C' THEN 1 ELSE 0 END,
       CASE WHEN p.peso_cx <= 30 THEN CASE WHEN p.mercado = 'ME' THEN 60 ELSE 48 END END,
       CASE WHEN p.classe IN ('SP', 'TE', 'MP', 'ES') THEN 'M' ELSE 'A' END,
       CASE WHEN p.classe IN ('SP', 'TE', 'MP', 'ES') THEN 'L' ELSE 'C' END,
       CASE WHEN p.classe IN ('EM', 'IN') OR p.variante = 'B' THEN 1 ELSE 0 END,
       CASE WHEN p.classe = 'IN' AND p.ordem IN (112, 113, 114, 121) THEN 1 ELSE 0 END,
       -- trimmings and by-products come from every family; so do the quarters' cuts, which the
       -- whole half-carcass deboning makes as well
       CASE WHEN p.apuracao = 'D' OR p.classe IN ('SP', 'CT', 'CD') THEN 1 ELSE 0 END,
       CASE WHEN p.classe = 'TE' THEN 1 ELSE 0 END,
       CASE WHEN p.ordem = 60 THEN 1 ELSE 0 END,
       p.rend
  FROM cat_produto p
  JOIN tavix_mat.material m ON m.codigo_material = 10000 + p.n;

-- A whole half carcass ships as its two quarters; a half carcass taken into
-- deboning is made of a hindquarter and a forequarter.
INSERT INTO tavix_ven.composicao (sequencial_produto, sequencial_produto_filho, quantidade, codigo_almoxarifado)
SELECT mae.n, filho.n, 1, 102
  FROM cat_produto mae
  JOIN cat_produto filho ON filho.pos = 1 AND filho.ordem IN (CASE WHEN mae.ordem = 60 THEN 61 ELSE 72 END,
                                                               CASE WHEN mae.ordem = 60 THEN 62 ELSE 73 END)
 WHERE mae.ordem IN (60, 70, 71);

-- Label registration per company for the products company 2 also packs.
INSERT INTO tavix_ven.produto_registro_rotulo (codigo_empresa, sequencial_produto, registro_rotulo)
SELECT e, p.n, lpad((100 * (p.n % 89) + 17 + 5000 * (e - 1))::text, 4, '0') || '/' || CASE e WHEN 1 THEN '2543' ELSE '4267' END
  FROM cat_produto p, (VALUES (1), (2)) emp(e)
 WHERE p.classe IN ('CT', 'CD', 'MI') AND p.variante IN ('R', 'C');

-- Further label languages of the export products.
INSERT INTO tavix_ven.produto_pcp (sequencial_produto, id_idioma)
SELECT p.n, i
  FROM cat_produto p, (VALUES (2), (3), (4), (5), (6)) l(i)
 WHERE (p.variante = 'C' AND i IN (2, 3, 4, 6)) OR (p.variante = 'H' AND i IN (2, 5));
