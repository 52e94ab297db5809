-- Demo plant: the catalogue the other demo files draw from. Staged in
-- temporary tables (they vanish when the load's session ends), then mapped onto
-- the ERP's tables by the files that follow.

-- Cuts and by-products. classe: CT traseiro cut, CD dianteiro cut, MI offal,
-- TE hanging carcass, MP raw material of deboning, ES cattle species,
-- EM sausages, IN industrialised, SP by-product.
-- familia: the yield family whose groups list the product; grupo/rend: its yield
-- group and standard yield (percent of the raw material weighed).
CREATE TEMP TABLE cat_base (
    ordem     integer PRIMARY KEY,
    classe    text    NOT NULL,
    nome      text    NOT NULL,
    rend      numeric,
    apuracao  text,      -- 'R' standard yield, 'D' complementary, 'P' produced
    peso_cx   numeric NOT NULL,
    validade  integer NOT NULL,
    variantes text    NOT NULL  -- R resfriado MI, C congelado exportação, V congelado MI,
                                -- B porcionado, M maturado, H halal, U única
);

INSERT INTO cat_base VALUES
-- traseiro bovino
( 1,'CT','Picanha',               2.10,'R', 18, 60,'RCVBM'),
( 2,'CT','Alcatra (Miolo)',       5.60,'R', 20, 60,'RCVBM'),
( 3,'CT','Maminha',               1.80,'R', 18, 60,'RCVB'),
( 4,'CT','Contra-Filé',           8.90,'R', 22, 60,'RCVBM'),
( 5,'CT','Filé Mignon',           3.10,'R', 18, 60,'RCVBM'),
( 6,'CT','Coxão Mole',           10.80,'R', 25, 60,'RCVBH'),
( 7,'CT','Coxão Duro',            7.90,'R', 25, 60,'RCVH'),
( 8,'CT','Patinho',               7.40,'R', 25, 60,'RCVBH'),
( 9,'CT','Lagarto',               3.50,'R', 22, 60,'RCVH'),
(10,'CT','Fraldinha',             2.30,'R', 18, 60,'RCVB'),
(11,'CT','Músculo Traseiro',      4.20,'R', 25, 60,'RCVH'),
(12,'CT','Capa de Contra-Filé',   1.60,'R', 20, 60,'RC'),
(13,'CT','Aba de Filé',           1.20,'R', 20, 60,'R'),
(14,'CT','Cordão de Filé',        0.80,'R', 18, 60,'R'),
(15,'CT','Retalho Traseiro 80/20',NULL,'D', 25, 90,'RC'),
-- dianteiro bovino
(20,'CD','Acém',                 14.00,'R', 25, 60,'RCVBH'),
(21,'CD','Paleta',               12.00,'R', 25, 60,'RCVH'),
(22,'CD','Peito',                 8.50,'R', 25, 60,'RCVH'),
(23,'CD','Cupim',                 3.00,'R', 20, 60,'RCVB'),
(24,'CD','Músculo Dianteiro',     6.00,'R', 25, 60,'RCVH'),
(25,'CD','Pescoço',               5.00,'R', 25, 60,'RCV'),
(26,'CD','Costela Ponta de Agulha',12.00,'R',28, 60,'RCVBM'),
(27,'CD','Miolo da Paleta',       3.00,'R', 20, 60,'RCV'),
(28,'CD','Raquete',               2.00,'R', 20, 60,'R'),
(29,'CD','Retalho Dianteiro 90/10',NULL,'D',25, 90,'RC'),
-- miúdos
(40,'MI','Fígado',                NULL,'P', 20, 30,'RCVH'),
(41,'MI','Coração',               NULL,'P', 20, 30,'RCVH'),
(42,'MI','Língua',                NULL,'P', 18, 30,'RCVH'),
(43,'MI','Rim',                   NULL,'P', 18, 30,'RCV'),
(44,'MI','Bucho (Dobradinha)',    NULL,'P', 20, 30,'RCV'),
(45,'MI','Rabo',                  NULL,'P', 20, 30,'RCVH'),
(46,'MI','Miolo',                 NULL,'P', 15, 20,'C'),
(47,'MI','Mocotó',                NULL,'P', 20, 30,'RCV'),
(48,'MI','Tripa Grossa Salgada',  NULL,'P', 25, 180,'U'),
(49,'MI','Tripa Fina Salgada',    NULL,'P', 25, 180,'U'),
(50,'MI','Abomaso',               NULL,'P', 20, 30,'C'),
(51,'MI','Pulmão',                NULL,'P', 20, 30,'C'),
(52,'MI','Traqueia',              NULL,'P', 20, 30,'C'),
(53,'MI','Baço',                  NULL,'P', 20, 30,'C'),
(54,'MI','Beiço',                 NULL,'P', 20, 30,'C'),
(55,'MI','Glândula Tireoide',     NULL,'P', 10, 365,'U'),
-- tendal
(60,'TE','Meia Carcaça Casada',   NULL,'P',140, 10,'U'),
(61,'TE','Quarto Traseiro Serrote',NULL,'P',95, 10,'U'),
(62,'TE','Quarto Dianteiro com 5 Costelas',NULL,'P',85,10,'U'),
(63,'TE','Ponta de Agulha em Peça',NULL,'P',30, 10,'U'),
(64,'TE','Traseiro Especial (Pistola)',NULL,'P',90,10,'U'),
(65,'TE','Dianteiro sem Costela', NULL,'P', 70, 10,'U'),
-- matérias-primas da desossa
(70,'MP','Meia Carcaça Bovina Resfriada - Macho',NULL,NULL,140,5,'U'),
(71,'MP','Meia Carcaça Bovina Resfriada - Fêmea',NULL,NULL,115,5,'U'),
(72,'MP','Quarto Traseiro Resfriado',NULL,NULL,95,5,'U'),
(73,'MP','Quarto Dianteiro Resfriado',NULL,NULL,85,5,'U'),
(74,'MP','Carcaça Bovina de Terceiros',NULL,NULL,270,5,'U'),
(75,'MP','Miúdos Bovinos Mistos (Vísceras Brancas e Vermelhas)',NULL,NULL,25,2,'U'),
-- espécies de gado
(80,'ES','Boi Gordo',             NULL,NULL,540, 1,'U'),
(81,'ES','Vaca Gorda',            NULL,NULL,450, 1,'U'),
(82,'ES','Novilha',               NULL,NULL,400, 1,'U'),
(83,'ES','Touro',                 NULL,NULL,620, 1,'U'),
-- embutidos
(90,'EM','Linguiça Toscana Bovina 5 kg',NULL,'P',20,60,'U'),
(91,'EM','Linguiça Calabresa Defumada 2,5 kg',NULL,'P',20,90,'U'),
(92,'EM','Linguiça de Churrasco Bovina 1 kg',NULL,'P',12,60,'U'),
(93,'EM','Salsicha Hot Dog 3 kg',NULL,'P',18,60,'U'),
(94,'EM','Mortadela Bovina 1 kg',NULL,'P',12,90,'U'),
(95,'EM','Salame Tipo Italiano 400 g',NULL,'P',8,120,'U'),
(96,'EM','Kafta Bovina 1 kg',NULL,'P',10,180,'U'),
(97,'EM','Linguiça Mista Apimentada 5 kg',NULL,'P',20,60,'U'),
(98,'EM','Chouriço 1 kg',NULL,'P',10,45,'U'),
(99,'EM','Linguiça Cuiabana 2 kg',NULL,'P',16,60,'U'),
(100,'EM','Apresuntado Bovino 3,5 kg',NULL,'P',14,90,'U'),
(101,'EM','Pastrami Bovino Fatiado 200 g',NULL,'P',6,60,'U'),
(102,'EM','Linguiça Fininha Bovina 500 g',NULL,'P',10,60,'U'),
(103,'EM','Fiambre Bovino 3 kg',NULL,'P',12,90,'U'),
(104,'EM','Rosbife Fatiado 200 g',NULL,'P',6,45,'U'),
(105,'EM','Cupim Assado Fatiado 300 g',NULL,'P',6,45,'U'),
-- industrializados
(110,'IN','Carne Moída Congelada 500 g',NULL,'P',10,365,'U'),
(111,'IN','Carne Moída Congelada 1 kg',NULL,'P',12,365,'U'),
(112,'IN','Hambúrguer Bovino 56 g (Cx 36 un)',NULL,'P',2.016,365,'U'),
(113,'IN','Hambúrguer Bovino 120 g (Cx 24 un)',NULL,'P',2.88,365,'U'),
(114,'IN','Bife Empanado 100 g',NULL,'P',4,365,'U'),
(115,'IN','Almôndega Bovina 1 kg',NULL,'P',10,365,'U'),
(116,'IN','Carne Desfiada Cozida 1 kg',NULL,'P',10,180,'U'),
(117,'IN','Charque Traseiro 1 kg',NULL,'P',20,180,'U'),
(118,'IN','Charque Dianteiro 1 kg',NULL,'P',20,180,'U'),
(119,'IN','Jerked Beef 500 g',NULL,'P',15,240,'U'),
(120,'IN','Carne de Sol 1 kg',NULL,'P',15,60,'U'),
(121,'IN','Corned Beef Lata 320 g',NULL,'P',15.36,1095,'U'),
(122,'IN','Caldo de Carne Concentrado 1 kg',NULL,'P',12,365,'U'),
(123,'IN','Cubos de Carne Congelados IQF',NULL,'P',10,365,'U'),
(124,'IN','Iscas de Carne Temperadas 400 g',NULL,'P',8,180,'U'),
(125,'IN','Quibe Congelado 1 kg',NULL,'P',10,365,'U'),
(126,'IN','Strogonoff de Carne Pronto 500 g',NULL,'P',10,180,'U'),
(127,'IN','Carne Bovina Cozida Congelada (Cooked Beef)',NULL,'P',20,730,'U'),
(128,'IN','Hambúrguer de Costela 150 g (Cx 20 un)',NULL,'P',3,365,'U'),
(129,'IN','Empanado de Carne Tipo Nuggets 300 g',NULL,'P',6,365,'U'),
(130,'IN','Carne Seca Desfiada 400 g',NULL,'P',8,180,'U'),
(131,'IN','Carne Moída Resfriada Bandeja 500 g',NULL,'P',10,7,'U'),
(132,'IN','Picadinho Bovino Congelado 1 kg',NULL,'P',12,365,'U'),
(133,'IN','Caldo de Mocotó 500 g',NULL,'P',10,365,'U'),
(134,'IN','Carne de Panela Pronta 500 g',NULL,'P',10,180,'U'),
(135,'IN','Almôndega ao Sugo 500 g',NULL,'P',10,180,'U'),
-- subprodutos
(140,'SP','Sebo Bovino Industrial',NULL,'P',1000,90,'U'),
(141,'SP','Osso Bovino',NULL,'P',1000,7,'U'),
(142,'SP','Farinha de Carne e Osso',NULL,'P',1000,180,'U'),
(143,'SP','Couro Bovino Salgado',NULL,'P',30,60,'U'),
(144,'SP','Sangue Bovino',NULL,'P',1000,2,'U'),
(145,'SP','Aparas de Gordura',NULL,'P',25,30,'U'),
(146,'SP','Cartilagem Bovina',NULL,'P',20,30,'C'),
(147,'SP','Tendão Bovino',NULL,'P',20,365,'C'),
(148,'SP','Bile Bovina',NULL,'P',50,30,'U'),
(149,'SP','Chifres e Cascos',NULL,'P',500,365,'U');

-- The products: one per base and variant, with a stable number.
CREATE TEMP TABLE cat_produto AS
SELECT row_number() OVER (ORDER BY b.ordem, v.pos)::integer AS n,
       b.ordem, b.classe, b.rend, b.apuracao, b.validade, v.variante, v.pos::integer AS pos,
       -- the code users type: stable as long as a base keeps its place
       (10000 + 10 * b.ordem + v.pos)::text AS codigo,
       CASE v.variante
            WHEN 'R' THEN b.nome || CASE WHEN b.classe IN ('CT','CD','MI') THEN ' Bovin' || g.o || ' Resfriad' || g.o || ' a Vácuo' ELSE ' Resfriad' || g.o END
            WHEN 'C' THEN b.nome || CASE WHEN b.classe IN ('CT','CD','MI','SP') THEN ' Bovin' || g.o ELSE '' END || ' Congelad' || g.o || ' - Exportação'
            WHEN 'V' THEN b.nome || ' Bovin' || g.o || ' Congelad' || g.o || ' - Mercado Interno'
            WHEN 'B' THEN b.nome || ' Bovin' || g.o || ' Porcionad' || g.o || ' Bandeja 500 g'
            WHEN 'M' THEN b.nome || ' Bovin' || g.o || ' Maturad' || g.o || ' 21 Dias'
            WHEN 'H' THEN b.nome || ' Bovin' || g.o || ' Congelad' || g.o || ' - Halal'
            ELSE b.nome END AS descricao,
       CASE WHEN v.variante IN ('C','H') THEN 'ME' ELSE 'MI' END AS mercado,
       v.variante IN ('C','V','H')
           OR (b.classe = 'IN' AND b.nome ~ '(Congelad|Hambúrguer|Empanad|Nuggets|Quibe|IQF|Almôndega Bovina)') AS congelado,
       b.peso_cx,
       -- company 2 makes the sausages and the industrialised goods; company 1's
       -- dried beef (charque, jerked beef, carne de sol) is made by an outside processor
       CASE WHEN b.ordem BETWEEN 117 AND 120 THEN 1 WHEN b.classe IN ('EM','IN') THEN 2 ELSE 1 END AS empresa
  FROM cat_base b
  -- grammatical gender of the cut's name, for "Picanha Bovina" but "Acém Bovino"
  CROSS JOIN LATERAL (SELECT CASE WHEN split_part(b.nome, ' ', 1) IN
                             ('Picanha','Alcatra','Maminha','Fraldinha','Capa','Aba','Costela','Paleta',
                              'Língua','Raquete','Tripa','Glândula','Ponta')
                        THEN 'a' ELSE 'o' END AS o) g
  CROSS JOIN LATERAL (SELECT x AS variante, p AS pos
                        FROM unnest(string_to_array(b.variantes, NULL)) WITH ORDINALITY AS t(x, p)) v;

-- Inputs (packaging and ingredients): stock materials without a product.
CREATE TEMP TABLE cat_insumo (
    n        integer PRIMARY KEY,
    nome     text    NOT NULL,
    unidade  text    NOT NULL,
    especie  text    NOT NULL,   -- E embalagem, I ingrediente, R rótulo/etiqueta
    por_kg   numeric NOT NULL    -- planned consumption per kg produced
);
INSERT INTO cat_insumo VALUES
( 1,'Caixa de Papelão Ondulado 25 kg',          'UN','E',0.040),
( 2,'Caixa de Papelão Exportação 20 kg (Branca)','UN','E',0.050),
( 3,'Saco Termoencolhível a Vácuo 250x400 mm',   'UN','E',0.350),
( 4,'Saco Termoencolhível a Vácuo 350x500 mm',   'UN','E',0.200),
( 5,'Filme Stretch 500 mm',                      'KG','E',0.002),
( 6,'Fita Adesiva Transparente 48 mm',           'RL','E',0.001),
( 7,'Etiqueta Térmica 100x150 mm',               'UN','R',0.045),
( 8,'Etiqueta Interna 60x40 mm',                 'UN','R',0.350),
( 9,'Bandeja de Isopor B-2',                     'UN','E',1.000),
(10,'Saco Plástico Liso 60x90 cm',               'UN','E',0.040),
(11,'Tripa Natural Bovina Calibre 36/38',        'MT','I',1.800),
(12,'Tripa Celulósica Calibre 22',               'MT','I',4.500),
(13,'Tripa Artificial de Colágeno 32 mm',        'MT','I',2.200),
(14,'Sal Refinado',                              'KG','I',0.018),
(15,'Condimento para Linguiça Toscana',          'KG','I',0.012),
(16,'Sal de Cura (Nitrito de Sódio)',            'KG','I',0.003),
(17,'Fumaça Líquida',                            'LT','I',0.002),
(18,'Farinha de Rosca',                          'KG','I',0.080),
(19,'Óleo de Soja Refinado',                     'LT','I',0.030),
(20,'Lata Litografada 320 g com Tampa',          'UN','E',3.125),
(21,'Palete PBR 1,00x1,20 m',                    'UN','E',0.001),
(22,'Cantoneira de Papelão 1.000 mm',            'UN','E',0.004),
(23,'Proteína Texturizada de Soja',              'KG','I',0.050),
(24,'Gelo em Escamas',                           'KG','I',0.100),
(25,'Condimento para Hambúrguer',                'KG','I',0.015);

-- People and companies of the demo: customers, suppliers, cattle owners and
-- the outside processor. tipo: C cliente, F fornecedor, P pecuarista, T terceiro.
CREATE TEMP TABLE cat_entidade (
    n     integer PRIMARY KEY,
    tipo  text NOT NULL,
    nome  text NOT NULL,
    uf    text NOT NULL,
    pais  integer NOT NULL DEFAULT 1058
);
INSERT INTO cat_entidade VALUES
( 1,'C','Supermercados Bom Preço Ltda','GO',1058),
( 2,'C','Rede Atacadão Centro-Oeste S.A.','DF',1058),
( 3,'C','Churrascaria Fogo de Chão Goiânia Ltda','GO',1058),
( 4,'C','Distribuidora de Carnes Araguaia Ltda','TO',1058),
( 5,'C','Casa de Carnes Estrela do Sul ME','MS',1058),
( 6,'C','Hong Kong Meat Trading Co. Ltd.','HK',3514),
( 7,'C','Shanghai Fresh Food Import Co.','SH',1600),
( 8,'C','Al Watania Food Trading LLC','RI',6696),
( 9,'C','Cairo Frozen Meat Company','CA',2402),
(10,'C','Santiago Carnes Importadora SpA','SC',1589),
(11,'C','Moscow Prime Meat JSC','MO',6769),
(12,'C','Rotterdam Meat Distribution B.V.','ZH',5738),
(20,'F','Frigorífico Serra Dourada Ltda','GO',1058),
(21,'F','Embalagens Planalto Indústria e Comércio Ltda','SP',1058),
(22,'F','Condimentos Sabor Brasil Ltda','PR',1058),
(23,'F','Frigorífico Rio Verde Carnes S.A.','MT',1058),
(24,'F','Tripas e Envoltórios Paulista Ltda','SP',1058),
(25,'F','Frigorífico Vale do Cerrado Ltda - Unidade Rio Verde','GO',1058),
(30,'P','José Antônio de Oliveira','GO',1058),
(31,'P','Maria Aparecida Ferreira Campos','GO',1058),
(32,'P','Agropecuária Três Lagoas Ltda','MS',1058),
(33,'P','João Batista Rezende','MT',1058),
(34,'P','Fazendas Reunidas Vale do Araguaia S.A.','MT',1058),
(35,'P','Antônio Carlos Mendes Filho','GO',1058),
(36,'P','Pecuária Santa Luzia Ltda','TO',1058),
(37,'P','Sebastião Rodrigues da Silva','MS',1058),
(38,'P','Luiz Fernando Albuquerque','GO',1058),
(39,'P','Agropastoril Boa Vista Ltda','MS',1058),
(40,'P','Ana Paula Guimarães Prado','MT',1058),
(41,'P','Carlos Eduardo Nogueira','GO',1058),
(50,'T','Charqueada Pantanal Beneficiamento de Carnes Ltda','MS',1058),
(51,'T','Cozinha Industrial Cerrado Alimentos Ltda','GO',1058);

CREATE TEMP TABLE cat_fazenda (n integer PRIMARY KEY, nome text NOT NULL, municipio text NOT NULL);
INSERT INTO cat_fazenda VALUES
( 1,'Fazenda Santa Fé','Rio Verde/GO'), ( 2,'Fazenda Boa Esperança','Jataí/GO'),
( 3,'Fazenda Três Lagoas','Três Lagoas/MS'), ( 4,'Fazenda São João','Barra do Garças/MT'),
( 5,'Fazenda Vale do Araguaia','Água Boa/MT'), ( 6,'Fazenda Bela Vista','Mineiros/GO'),
( 7,'Fazenda Santa Luzia','Gurupi/TO'), ( 8,'Fazenda Piratininga','Aquidauana/MS'),
( 9,'Fazenda Água Limpa','Quirinópolis/GO'), (10,'Fazenda Boa Vista','Coxim/MS'),
(11,'Fazenda Recanto Verde','Nova Xavantina/MT'), (12,'Fazenda Cachoeira','Iporá/GO');
