-- tavix_pcp: production planning and control. Planning configuration (parameters per company,
-- production lines and their stages, processes, lots, families, yield groups, technical sheets),
-- the production order with its items, raw materials, inputs, mixes, endings, releases, yields,
-- history and outside processing, and the production records the plant floor writes.
--
-- Conventions: keys, codes, quantities and weights are numeric; flags are numeric(1) 0/1 and may be
-- null (read as 0); dates are timestamp(0). Columns the screens write from free choices (sales order,
-- lot, layouts ...) that may carry 0 for "none" have no foreign key; parents, products, lines,
-- families and origins have.
create schema if not exists tavix_pcp;

-------------------------------------------------------------------------------------------------
-- Planning configuration
-------------------------------------------------------------------------------------------------

create table tavix_pcp.parametros (
    codigo_empresa                 numeric constraint pk_parametros primary key,
    finaliza_ordem_automatico      numeric(1) default 0
        constraint ck_parametros_finaliza_ordem_automatico check (finaliza_ordem_automatico in (0, 1)),
    usa_ordem_producao_generica    numeric(1) default 0
        constraint ck_parametros_usa_ordem_producao_generica check (usa_ordem_producao_generica in (0, 1)),
    filtrar_ordem_venda_linha      numeric(1) default 0
        constraint ck_parametros_filtrar_ordem_venda_linha check (filtrar_ordem_venda_linha in (0, 1)),
    relaciona_recepcao_com_op      numeric(1) default 0
        constraint ck_parametros_relaciona_recepcao_com_op check (relaciona_recepcao_com_op in (0, 1)),
    exige_produto_materia_prima_op numeric(1) default 0
        constraint ck_parametros_exige_produto_materia_prima_op check (exige_produto_materia_prima_op in (0, 1)),
    imprime_lote_abate_testeira    numeric(1) default 0
        constraint ck_parametros_imprime_lote_abate_testeira check (imprime_lote_abate_testeira in (0, 1)),
    controla_producao_terminal     numeric(1) default 0
        constraint ck_parametros_controla_producao_terminal check (controla_producao_terminal in (0, 1)),
    localiza_materia_prima_desossa numeric(1) default 0
        constraint ck_parametros_localiza_materia_prima_desossa check (localiza_materia_prima_desossa in (0, 1)),
    certificado_recepcao_etiqueta  numeric(1) default 0
        constraint ck_parametros_certificado_recepcao_etiqueta check (certificado_recepcao_etiqueta in (0, 1)),
    utiliza_producao_encomenda     numeric(1) default 0
        constraint ck_parametros_utiliza_producao_encomenda check (utiliza_producao_encomenda in (0, 1)),
    dias_limite_prod_retroativa    numeric,
    informar_layout_reprocesso     numeric(1) default 0
        constraint ck_parametros_informar_layout_reprocesso check (informar_layout_reprocesso in (0, 1)),
    exibir_fator_ficha             numeric(1) default 0
        constraint ck_parametros_exibir_fator_ficha check (exibir_fator_ficha in (0, 1)),
    percentual_variacao_peso       numeric,
    lote_producao                  numeric,
    id_layout_exp                  numeric,
    codigo_material                numeric,
    constraint fk_parametros_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_parametros_layout_exp foreign key (id_layout_exp)
        references tavix_ven.layout_exp deferrable,
    constraint fk_parametros_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_pcp.parametros is 'Parâmetros do PCP por empresa / planning parameters per company';

-- A production line. tipo_processo: 'D' deboning, 'M' offal, 'T' hanging carcasses, 'E' sausages,
-- 'I' industrialised, 'B' outside processing. reabertura_producao: days during which an ending
-- may be reactivated or a closing reopened.
create table tavix_pcp.linha_producao (
    id_linha_producao              numeric      constraint pk_linha_producao primary key,
    codigo_empresa                 numeric      not null,
    descricao                      varchar(100) not null,
    ativa                          numeric(1) default 1
        constraint ck_linha_producao_ativa check (ativa in (0, 1)),
    tipo_processo                  varchar(1)   not null
        constraint ck_linha_producao_tipo_processo check (tipo_processo in ('D', 'M', 'T', 'E', 'I', 'B')),
    lote_abate_etiqueta            numeric(1) default 0
        constraint ck_linha_producao_lote_abate_etiqueta check (lote_abate_etiqueta in (0, 1)),
    lote_abate_etiqueta_op         numeric(1) default 0
        constraint ck_linha_producao_lote_abate_etiqueta_op check (lote_abate_etiqueta_op in (0, 1)),
    lote_abate_etiqueta_op_default numeric(1) default 0
        constraint ck_linha_producao_lote_abate_etiqueta_op_default check (lote_abate_etiqueta_op_default in (0, 1)),
    informar_qtde_pecas            numeric(1) default 0
        constraint ck_linha_producao_informar_qtde_pecas check (informar_qtde_pecas in (0, 1)),
    possui_etapas_producao         numeric(1) default 0
        constraint ck_linha_producao_possui_etapas_producao check (possui_etapas_producao in (0, 1)),
    gera_materia_prima_produto     numeric(1) default 0
        constraint ck_linha_producao_gera_materia_prima_produto check (gera_materia_prima_produto in (0, 1)),
    utiliza_un_medida_insumo_cons  numeric(1) default 0
        constraint ck_linha_producao_utiliza_un_medida_insumo_cons check (utiliza_un_medida_insumo_cons in (0, 1)),
    utiliza_turno_producao         numeric(1) default 0
        constraint ck_linha_producao_utiliza_turno_producao check (utiliza_turno_producao in (0, 1)),
    utiliza_mix_corte              numeric(1) default 0
        constraint ck_linha_producao_utiliza_mix_corte check (utiliza_mix_corte in (0, 1)),
    editar_modificar_tara          numeric(1) default 0
        constraint ck_linha_producao_editar_modificar_tara check (editar_modificar_tara in (0, 1)),
    operacao_producao              numeric(1) default 1
        constraint ck_linha_producao_operacao_producao check (operacao_producao in (0, 1)),
    operacao_reprocesso            numeric(1) default 0
        constraint ck_linha_producao_operacao_reprocesso check (operacao_reprocesso in (0, 1)),
    operacao_reclassificacao       numeric(1) default 0
        constraint ck_linha_producao_operacao_reclassificacao check (operacao_reclassificacao in (0, 1)),
    data_producao_igual_program    numeric(1) default 0
        constraint ck_linha_producao_data_producao_igual_program check (data_producao_igual_program in (0, 1)),
    valida_data_encerramento_op    varchar(1)
        constraint ck_linha_producao_valida_data_encerramento_op check (valida_data_encerramento_op in ('M', 'I')),
    permite_fechar_op_elaboracao   numeric(1) default 0
        constraint ck_linha_producao_permite_fechar_op_elaboracao check (permite_fechar_op_elaboracao in (0, 1)),
    reabertura_producao            numeric,
    pre_etiqueta_id_tabela_pcp     numeric(1) default 0
        constraint ck_linha_producao_pre_etiqueta_id_tabela_pcp check (pre_etiqueta_id_tabela_pcp in (0, 1)),
    dias_limite_data_abate         numeric,
    dias_futuro_data_etiqueta      numeric,
    obriga_ordem_recebimento_op    numeric(1) default 0
        constraint ck_linha_producao_obriga_ordem_recebimento_op check (obriga_ordem_recebimento_op in (0, 1)),
    forma_entrada_padrao           varchar(1),
    controlar_insumo               numeric(1) default 0
        constraint ck_linha_producao_controlar_insumo check (controlar_insumo in (0, 1)),
    tipo_movimentacao_requisicao   numeric,
    pesagem                        numeric(1) default 0
        constraint ck_linha_producao_pesagem check (pesagem in (0, 1)),
    gera_requisicao_automatica     numeric(1) default 0
        constraint ck_linha_producao_gera_requisicao_automatica check (gera_requisicao_automatica in (0, 1)),
    codigo_almoxarifado_insumo     numeric,
    codigo_almoxarifado_producao   numeric,
    codigo_objeto_custo            numeric,
    codigo_conta_contabil_consumo  numeric,
    permite_informar_dias_validade numeric(1) default 0
        constraint ck_linha_producao_permite_informar_dias_validade check (permite_informar_dias_validade in (0, 1)),
    producao_conjunta              numeric(1) default 0
        constraint ck_linha_producao_producao_conjunta check (producao_conjunta in (0, 1)),
    ativar_validacao_procedencia   numeric(1) default 0
        constraint ck_linha_producao_ativar_validacao_procedencia check (ativar_validacao_procedencia in (0, 1)),
    constraint fk_linha_producao_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_linha_producao_tipo_movimentacao foreign key (tipo_movimentacao_requisicao)
        references tavix_mat.tipo_movimentacao deferrable,
    constraint fk_linha_producao_almoxarifado_insumo foreign key (codigo_almoxarifado_insumo)
        references tavix_mat.almoxarifado deferrable,
    constraint fk_linha_producao_almoxarifado_producao foreign key (codigo_almoxarifado_producao)
        references tavix_mat.almoxarifado deferrable,
    constraint fk_linha_producao_objeto_custo foreign key (codigo_objeto_custo)
        references tavix_ger.objeto_custo deferrable,
    constraint fk_linha_producao_conta_contabil foreign key (codigo_conta_contabil_consumo)
        references tavix_fis.conta_contabil deferrable
);
comment on table tavix_pcp.linha_producao is 'Linha de produção / production line and its settings';
create index ix_linha_producao_empresa on tavix_pcp.linha_producao (codigo_empresa, ativa);

create table tavix_pcp.usuario_linha_producao (
    id_linha_producao numeric     not null,
    usuario           varchar(63) not null,
    constraint pk_usuario_linha_producao primary key (id_linha_producao, usuario),
    constraint fk_usuario_linha_producao_linha foreign key (id_linha_producao)
        references tavix_pcp.linha_producao on delete cascade deferrable
);
comment on table tavix_pcp.usuario_linha_producao is 'Linhas de produção do usuário / lines a database user may work on';
create index ix_usuario_linha_producao_usuario on tavix_pcp.usuario_linha_producao (usuario);

-- tipo_permissao: 'L' may release, 'D' may undo a release, 'A' both.
create table tavix_pcp.parametro_usuario_liberacao (
    usuario        varchar(63) constraint pk_parametro_usuario_liberacao primary key,
    tipo_permissao varchar(1)  not null
        constraint ck_parametro_usuario_liberacao_tipo_permissao check (tipo_permissao in ('L', 'D', 'A'))
);
comment on table tavix_pcp.parametro_usuario_liberacao is 'Permissão de liberação de O.P. por usuário / release permission of a user';

-- origem / operacao of a lot as the orders': operacao 'PR' production, 'RP' reprocessing,
-- 'RC' reclassification. sobra_producao = 1: a lot of production leftovers.
create table tavix_pcp.parametro_lote (
    id_parametro_lote numeric      constraint pk_parametro_lote primary key,
    numero_lote       numeric      not null,
    descricao         varchar(100) not null,
    codigo_empresa    numeric      not null,
    origem            varchar(1),
    operacao          varchar(2)
        constraint ck_parametro_lote_operacao check (operacao in ('PR', 'RP', 'RC')),
    rendimento        numeric(1) default 0
        constraint ck_parametro_lote_rendimento check (rendimento in (0, 1)),
    sobra_producao    numeric(1) default 0
        constraint ck_parametro_lote_sobra_producao check (sobra_producao in (0, 1)),
    ativo             numeric(1) default 1
        constraint ck_parametro_lote_ativo check (ativo in (0, 1)),
    constraint fk_parametro_lote_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_pcp.parametro_lote is 'Lote de produção / production lot';
create index ix_parametro_lote_numero on tavix_pcp.parametro_lote (codigo_empresa, numero_lote, operacao);

create table tavix_pcp.parametro_lote_usuario (
    id_parametro_lote numeric     not null,
    usuario           varchar(63) not null,
    constraint pk_parametro_lote_usuario primary key (id_parametro_lote, usuario),
    constraint fk_parametro_lote_usuario_lote foreign key (id_parametro_lote)
        references tavix_pcp.parametro_lote on delete cascade deferrable
);
comment on table tavix_pcp.parametro_lote_usuario is 'Lotes que o usuário pode usar / lots a user may use';

create table tavix_pcp.processo (
    id_processo       numeric      constraint pk_processo primary key,
    descricao         varchar(100) not null,
    codigo_empresa    numeric      not null,
    id_parametro_lote numeric,
    numero_lote       numeric,
    constraint fk_processo_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_processo_parametro_lote foreign key (id_parametro_lote)
        references tavix_pcp.parametro_lote deferrable
);
comment on table tavix_pcp.processo is 'Processo de produção / production process';

-- Stages of a line in their order (sequencia). pesagem_entrada / pesagem_saida: 'A' automatic
-- weighing at entry / exit of the stage, any other value manual.
create table tavix_pcp.linha_producao_processo (
    id_linha_producao_processo numeric constraint pk_linha_producao_processo primary key,
    id_linha_producao          numeric not null,
    id_processo                numeric not null,
    sequencia                  numeric not null,
    codigo_almoxarifado        numeric,
    pesagem_entrada            varchar(1),
    pesagem_saida              varchar(1),
    imprimir_etiqueta          numeric(1) default 0
        constraint ck_linha_producao_processo_imprimir_etiqueta check (imprimir_etiqueta in (0, 1)),
    agrupar                    numeric(1) default 0
        constraint ck_linha_producao_processo_agrupar check (agrupar in (0, 1)),
    constraint uk_linha_producao_processo unique (id_linha_producao, id_processo),
    constraint fk_linha_producao_processo_linha foreign key (id_linha_producao)
        references tavix_pcp.linha_producao on delete cascade deferrable,
    constraint fk_linha_producao_processo_processo foreign key (id_processo)
        references tavix_pcp.processo deferrable,
    constraint fk_linha_producao_processo_almoxarifado foreign key (codigo_almoxarifado)
        references tavix_mat.almoxarifado deferrable
);
comment on table tavix_pcp.linha_producao_processo is 'Etapas (processos) da linha de produção / stages of a line';
create index ix_linha_producao_processo_sequencia on tavix_pcp.linha_producao_processo (id_linha_producao, sequencia);
create index ix_linha_producao_processo_processo on tavix_pcp.linha_producao_processo (id_processo);

-- A product family (kind of carcass or cut). Planned weight of an order = quantidade x peso_medio;
-- net weight = that x rendimento_total / 100.
create table tavix_pcp.familia (
    id_familia       numeric      constraint pk_familia primary key,
    codigo_familia   varchar(20)  not null,
    descricao        varchar(100) not null,
    codigo_empresa   numeric,
    peso_medio       numeric,
    rendimento_total numeric
        constraint ck_familia_rendimento_total check (rendimento_total between 0 and 100),
    rendimento       numeric,
    tipo_processo    varchar(1)
        constraint ck_familia_tipo_processo check (tipo_processo in ('D', 'M', 'T', 'E', 'I', 'B')),
    ativo            numeric(1) default 1
        constraint ck_familia_ativo check (ativo in (0, 1)),
    constraint uk_familia_codigo unique (codigo_familia),
    constraint fk_familia_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_pcp.familia is 'Família de rendimento / product family (kind of carcass or cut)';

create table tavix_pcp.familia_materia_prima (
    id_familia      numeric not null,
    codigo_material numeric not null,
    constraint pk_familia_materia_prima primary key (id_familia, codigo_material),
    constraint fk_familia_materia_prima_familia foreign key (id_familia)
        references tavix_pcp.familia on delete cascade deferrable,
    constraint fk_familia_materia_prima_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_pcp.familia_materia_prima is 'Matérias-primas da família / raw materials of a family';
create index ix_familia_materia_prima_material on tavix_pcp.familia_materia_prima (codigo_material);

create table tavix_pcp.familia_lote (
    id_familia        numeric not null,
    id_parametro_lote numeric not null,
    constraint pk_familia_lote primary key (id_familia, id_parametro_lote),
    constraint fk_familia_lote_familia foreign key (id_familia)
        references tavix_pcp.familia on delete cascade deferrable,
    constraint fk_familia_lote_parametro_lote foreign key (id_parametro_lote)
        references tavix_pcp.parametro_lote deferrable
);
comment on table tavix_pcp.familia_lote is 'Lotes da família / lots of a family';

-- Yield group of a family. tipo_grupo 'P' product, anything else by-product. apuracao_rendimento:
-- 'R' standard yield, 'D' complementary, 'P' measured from production.
create table tavix_pcp.grupo (
    id_grupo            numeric      constraint pk_grupo primary key,
    codigo_grupo        varchar(20)  not null,
    descricao           varchar(100),
    id_familia          numeric      not null,
    sequencial_produto  numeric,
    tipo_grupo          varchar(1),
    apuracao_rendimento varchar(1)
        constraint ck_grupo_apuracao_rendimento check (apuracao_rendimento in ('R', 'D', 'P')),
    rendimento_padrao   numeric
        constraint ck_grupo_rendimento_padrao check (rendimento_padrao between 0 and 100),
    constraint fk_grupo_familia foreign key (id_familia)
        references tavix_pcp.familia deferrable,
    constraint fk_grupo_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.grupo is 'Grupo de rendimento / yield group of a family';
create index ix_grupo_familia on tavix_pcp.grupo (id_familia);

create table tavix_pcp.grupo_materia_prima (
    id_grupo           numeric not null,
    sequencial_produto numeric not null,
    constraint pk_grupo_materia_prima primary key (id_grupo, sequencial_produto),
    constraint fk_grupo_materia_prima_grupo foreign key (id_grupo)
        references tavix_pcp.grupo on delete cascade deferrable,
    constraint fk_grupo_materia_prima_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.grupo_materia_prima is 'Matérias-primas do grupo de rendimento / raw-material products of a yield group';
create index ix_grupo_materia_prima_produto on tavix_pcp.grupo_materia_prima (sequencial_produto);

create table tavix_pcp.mix_corte (
    id_mix_corte   numeric      constraint pk_mix_corte primary key,
    descricao      varchar(100) not null,
    codigo_empresa numeric,
    ativo          numeric(1) default 1
        constraint ck_mix_corte_ativo check (ativo in (0, 1))
);
comment on table tavix_pcp.mix_corte is 'Mix de cortes / mix of cuts';

-- What a mix of cuts is made of, per unit of the quantity an order programs of it: the cuts it
-- yields (tipo 'I', the order's items to produce) and the raw materials it takes (tipo 'M'), each
-- as a share in per cent. An order on a mix-of-cuts line types only its mixes; its items and raw
-- materials are computed from these rows (pkg_tabela_pcp.atualizar_produtos_mix).
create table tavix_pcp.mix_corte_produto (
    id_mix_corte       numeric    not null,
    sequencial_produto numeric    not null,
    tipo               varchar(1) not null
        constraint ck_mix_corte_produto_tipo check (tipo in ('I', 'M')),
    percentual         numeric    not null
        constraint ck_mix_corte_produto_percentual check (percentual > 0),
    constraint pk_mix_corte_produto primary key (id_mix_corte, sequencial_produto, tipo),
    constraint fk_mix_corte_produto_mix_corte foreign key (id_mix_corte)
        references tavix_pcp.mix_corte on delete cascade deferrable,
    constraint fk_mix_corte_produto_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.mix_corte_produto is 'Produtos do mix de cortes / cuts and raw materials of a mix of cuts';
create index ix_mix_corte_produto_produto on tavix_pcp.mix_corte_produto (sequencial_produto);

-- metodo_custo_mp: cost valuation of the raw material: 'NF' purchase invoice, 'AB' slaughter of the
-- selected day, 'ANT' slaughter of the previous day, 'MAN' manual, 'CMP' purchase.
create table tavix_pcp.procedencia (
    id_procedencia                numeric      constraint pk_procedencia primary key,
    descricao                     varchar(100) not null,
    metodo_custo_mp               varchar(3)
        constraint ck_procedencia_metodo_custo_mp check (metodo_custo_mp in ('NF', 'AB', 'ANT', 'MAN', 'CMP')),
    descritivo_valorizacao_custo  varchar(200),
    ativo                         numeric(1) default 1
        constraint ck_procedencia_ativo check (ativo in (0, 1))
);
comment on table tavix_pcp.procedencia is 'Procedência da matéria-prima / origin of raw material';

create table tavix_pcp.idioma (
    id_idioma numeric     constraint pk_idioma primary key,
    descricao varchar(60) not null
);
comment on table tavix_pcp.idioma is 'Idioma de etiqueta / label language';

create table tavix_pcp.cor (
    id_cor    numeric     constraint pk_cor primary key,
    descricao varchar(60) not null
);
comment on table tavix_pcp.cor is 'Cor da ficha técnica / colour of a technical sheet';

-- Shifts; ids 1 to 4 are the columns turno1 ... turno4 of orders, items and raw materials.
create table tavix_pcp.turno_producao (
    id_turno_producao numeric     constraint pk_turno_producao primary key,
    descricao         varchar(60) not null,
    hora_inicio       varchar(5),
    hora_fim          varchar(5)
);
comment on table tavix_pcp.turno_producao is 'Turno de produção / production shift';

create table tavix_pcp.parametro_balanca (
    id_parametro_balanca     numeric     constraint pk_parametro_balanca primary key,
    nome_alias               varchar(60) not null,
    codigo_empresa           numeric,
    utiliza_terminal_desossa numeric(1) default 0
        constraint ck_parametro_balanca_utiliza_terminal_desossa check (utiliza_terminal_desossa in (0, 1))
);
comment on table tavix_pcp.parametro_balanca is 'Terminal de pesagem (balança) / weighing terminal';

-- Traced item of a reception of goods (boxes or pieces identified by the supplier's label).
create table tavix_pcp.recepcao_item_rastreado (
    id_recepcao_item_rastreado numeric      constraint pk_recepcao_item_rastreado primary key,
    id_recepcao_produto        numeric      not null,
    sequencial_produto         numeric,
    sif                        numeric,
    documento                  varchar(60),
    lote                       varchar(40),
    data_producao              timestamp(0),
    data_validade              timestamp(0),
    tipo                       varchar(1),
    ignorar_recepcao           numeric(1) default 0
        constraint ck_recepcao_item_rastreado_ignorar_recepcao check (ignorar_recepcao in (0, 1)),
    constraint fk_recepcao_item_rastreado_recepcao foreign key (id_recepcao_produto)
        references tavix_ven.recepcao_produto on delete cascade deferrable,
    constraint fk_recepcao_item_rastreado_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.recepcao_item_rastreado is 'Item rastreado da recepção / traced item of a reception of goods';
create index ix_recepcao_item_rastreado_recepcao on tavix_pcp.recepcao_item_rastreado (id_recepcao_produto);

-- Technical sheet (bill of materials). tipo 'P' finished product, 'C' component.
create table tavix_pcp.ficha_tecnica (
    id_ficha_tecnica      numeric      constraint pk_ficha_tecnica primary key,
    descricao             varchar(120) not null,
    tipo                  varchar(1)
        constraint ck_ficha_tecnica_tipo check (tipo in ('P', 'C')),
    fator                 numeric,
    codigo_unidade_medida varchar(6),
    id_cor                numeric,
    codigo_empresa        numeric,
    ativo                 numeric(1) default 1
        constraint ck_ficha_tecnica_ativo check (ativo in (0, 1)),
    constraint fk_ficha_tecnica_unidade_medida foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable,
    constraint fk_ficha_tecnica_cor foreign key (id_cor)
        references tavix_pcp.cor deferrable
);
comment on table tavix_pcp.ficha_tecnica is 'Ficha técnica / technical sheet (bill of materials) of a product';

-- Items form a tree (id_ficha_tecnica_item_pai null at the top). tipo 'C' component (another sheet,
-- id_ficha_tecnica_componente), 'M' raw material, otherwise a group.
create table tavix_pcp.ficha_tecnica_item (
    id_ficha_tecnica_item       numeric      constraint pk_ficha_tecnica_item primary key,
    id_ficha_tecnica            numeric      not null,
    id_ficha_tecnica_item_pai   numeric,
    codigo_material             numeric,
    id_ficha_tecnica_componente numeric,
    id_processo                 numeric,
    tipo                        varchar(1),
    especie                     varchar(1),
    descricao                   varchar(120),
    quantidade                  numeric,
    codigo_unidade_medida       varchar(6),
    id_cor                      numeric,
    constraint fk_ficha_tecnica_item_pai foreign key (id_ficha_tecnica_item_pai)
        references tavix_pcp.ficha_tecnica_item on delete cascade deferrable,
    constraint fk_ficha_tecnica_item_cor foreign key (id_cor)
        references tavix_pcp.cor deferrable,
    constraint fk_ficha_tecnica_item_ficha foreign key (id_ficha_tecnica)
        references tavix_pcp.ficha_tecnica on delete cascade deferrable,
    constraint fk_ficha_tecnica_item_material foreign key (codigo_material)
        references tavix_mat.material deferrable,
    constraint fk_ficha_tecnica_item_componente foreign key (id_ficha_tecnica_componente)
        references tavix_pcp.ficha_tecnica deferrable,
    constraint fk_ficha_tecnica_item_processo foreign key (id_processo)
        references tavix_pcp.processo deferrable
);
comment on table tavix_pcp.ficha_tecnica_item is 'Item da ficha técnica / item of a technical sheet';
create index ix_ficha_tecnica_item_ficha on tavix_pcp.ficha_tecnica_item (id_ficha_tecnica);
create index ix_ficha_tecnica_item_pai on tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item_pai);

create table tavix_pcp.ficha_tecnica_item_sub (
    id_ficha_tecnica_item_sub numeric constraint pk_ficha_tecnica_item_sub primary key,
    id_ficha_tecnica_item     numeric not null,
    codigo_material           numeric not null,
    constraint fk_ficha_tecnica_item_sub_item foreign key (id_ficha_tecnica_item)
        references tavix_pcp.ficha_tecnica_item on delete cascade deferrable,
    constraint fk_ficha_tecnica_item_sub_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_pcp.ficha_tecnica_item_sub is 'Substituto de item da ficha técnica / substitute material of a sheet item';
create index ix_ficha_tecnica_item_sub_item on tavix_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item);

create table tavix_pcp.ficha_tecnica_processo (
    id_ficha_tecnica_processo numeric constraint pk_ficha_tecnica_processo primary key,
    id_ficha_tecnica          numeric not null,
    id_processo               numeric not null,
    ordem                     numeric,
    constraint fk_ficha_tecnica_processo_ficha foreign key (id_ficha_tecnica)
        references tavix_pcp.ficha_tecnica on delete cascade deferrable,
    constraint fk_ficha_tecnica_processo_processo foreign key (id_processo)
        references tavix_pcp.processo deferrable
);
comment on table tavix_pcp.ficha_tecnica_processo is 'Processos da ficha técnica / processes of a technical sheet';
create index ix_ficha_tecnica_processo_ficha on tavix_pcp.ficha_tecnica_processo (id_ficha_tecnica);

create table tavix_pcp.ficha_tecnica_unidade (
    id_ficha_tecnica_unidade numeric    constraint pk_ficha_tecnica_unidade primary key,
    id_ficha_tecnica         numeric    not null,
    codigo_unidade_medida    varchar(6) not null,
    fator                    numeric,
    constraint fk_ficha_tecnica_unidade_ficha foreign key (id_ficha_tecnica)
        references tavix_pcp.ficha_tecnica on delete cascade deferrable,
    constraint fk_ficha_tecnica_unidade_unidade foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable
);
comment on table tavix_pcp.ficha_tecnica_unidade is 'Unidades da ficha técnica / units of a technical sheet';
create index ix_ficha_tecnica_unidade_ficha on tavix_pcp.ficha_tecnica_unidade (id_ficha_tecnica);

-------------------------------------------------------------------------------------------------
-- Production orders
-------------------------------------------------------------------------------------------------

create sequence tavix_pcp.sq_tabela_pcp_mae;
create sequence tavix_pcp.sq_tabela_pcp;
create sequence tavix_pcp.sq_item_tabela_pcp;
create sequence tavix_pcp.sq_ordem_producao;
create sequence tavix_pcp.sq_ordem_producao_procedencia;
create sequence tavix_pcp.sq_ordem_producao_lote;
create sequence tavix_pcp.sq_ordem_producao_terminal;
create sequence tavix_pcp.sq_item_tabela_pcp_insumo;
create sequence tavix_pcp.sq_item_tabela_pcp_mix;
create sequence tavix_pcp.sq_tabela_pcp_encerramento;
create sequence tavix_pcp.sq_tabela_pcp_liberacao;
create sequence tavix_pcp.sq_tabela_pcp_rendimento;
create sequence tavix_pcp.sq_tabela_pcp_rem_benef;
create sequence tavix_pcp.sq_tabela_pcp_ret_benef;
create sequence tavix_pcp.sq_historico_horas_tabela_pcp;
create sequence tavix_pcp.sq_entrada_insumos_rastreados;

-- Mother order ("OP Mãe"): groups orders of one line, family and programming date.
create table tavix_pcp.tabela_pcp_mae (
    id_tabela_pcp_mae numeric      constraint pk_tabela_pcp_mae primary key,
    codigo_empresa    numeric      not null,
    descricao         varchar(200),
    data_programacao  timestamp(0),
    id_familia        numeric,
    id_linha_producao numeric,
    data_criacao      timestamp(0) default date_trunc('second', localtimestamp),
    usuario_criacao   varchar(63),
    constraint fk_tabela_pcp_mae_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_tabela_pcp_mae_familia foreign key (id_familia)
        references tavix_pcp.familia deferrable,
    constraint fk_tabela_pcp_mae_linha foreign key (id_linha_producao)
        references tavix_pcp.linha_producao deferrable
);
comment on table tavix_pcp.tabela_pcp_mae is 'OP Mãe / mother order grouping production orders';
create index ix_tabela_pcp_mae_linha_programacao on tavix_pcp.tabela_pcp_mae (id_linha_producao, data_programacao);

-- The production order ("O.P."). situacao: 'A' active, 'C' concluded, 'P' paused, 'W' waiting for
-- approval, 'X' cancelled. origem: kind of production from the line ('P' production, 'M' offal,
-- 'T' hanging, 'E' sausages, 'I' industrialised, 'B' outside processing). operacao: 'P' production,
-- 'R' reprocessing, 'C' reclassification. data_programacao null = a generic order.
create table tavix_pcp.tabela_pcp (
    id_tabela_pcp               numeric      constraint pk_tabela_pcp primary key,
    codigo_empresa              numeric      not null,
    situacao                    varchar(1)   not null default 'A'
        constraint ck_tabela_pcp_situacao check (situacao in ('A', 'C', 'P', 'W', 'X')),
    origem                      varchar(1)   default 'P'
        constraint ck_tabela_pcp_origem check (origem in ('P', 'M', 'T', 'E', 'I', 'B')),
    operacao                    varchar(1)   default 'P'
        constraint ck_tabela_pcp_operacao check (operacao in ('P', 'R', 'C')),
    justificativa_reprocesso    varchar(500),
    descricao                   varchar(200),
    prioridade                  numeric,
    data_abertura               timestamp(0) default date_trunc('second', localtimestamp),
    data_programacao            timestamp(0),
    id_linha_producao           numeric,
    id_familia                  numeric,
    quantidade                  numeric      default 0,
    id_ordem_venda              numeric,
    lote_abate_etiqueta         numeric(1) default 0
        constraint ck_tabela_pcp_lote_abate_etiqueta check (lote_abate_etiqueta in (0, 1)),
    finaliza_ordem_automatico   numeric(1) default 0
        constraint ck_tabela_pcp_finaliza_ordem_automatico check (finaliza_ordem_automatico in (0, 1)),
    turno1                      numeric(1) default 0
        constraint ck_tabela_pcp_turno1 check (turno1 in (0, 1)),
    turno2                      numeric(1) default 0
        constraint ck_tabela_pcp_turno2 check (turno2 in (0, 1)),
    turno3                      numeric(1) default 0
        constraint ck_tabela_pcp_turno3 check (turno3 in (0, 1)),
    turno4                      numeric(1) default 0
        constraint ck_tabela_pcp_turno4 check (turno4 in (0, 1)),
    ativa_entrada               numeric(1) default 0
        constraint ck_tabela_pcp_ativa_entrada check (ativa_entrada in (0, 1)),
    ativa_saida                 numeric(1) default 0
        constraint ck_tabela_pcp_ativa_saida check (ativa_saida in (0, 1)),
    id_entidade_terceira        numeric,
    id_recepcao_produto         numeric,
    producao_conjunta           numeric(1) default 0
        constraint ck_tabela_pcp_producao_conjunta check (producao_conjunta in (0, 1)),
    liberado                    numeric(1) default 0
        constraint ck_tabela_pcp_liberado check (liberado in (0, 1)),
    data_liberado               timestamp(0),
    usuario_liberado            varchar(63),
    data_encerramento           timestamp(0),
    data_fechamento             timestamp(0),
    usuario_fechamento          varchar(63),
    data_finalizacao_consumo    timestamp(0),
    usuario_finalizacao_consumo varchar(63),
    id_tabela_pcp_mae           numeric,
    data_criacao                timestamp(0) default date_trunc('second', localtimestamp),
    -- A closed order has been ended first.
    constraint ck_tabela_pcp_fechamento_encerrada
        check (data_fechamento is null or data_encerramento is not null),
    constraint fk_tabela_pcp_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_tabela_pcp_linha foreign key (id_linha_producao)
        references tavix_pcp.linha_producao deferrable,
    constraint fk_tabela_pcp_familia foreign key (id_familia)
        references tavix_pcp.familia deferrable,
    constraint fk_tabela_pcp_entidade_terceira foreign key (id_entidade_terceira)
        references tavix_ven.entidade deferrable,
    constraint fk_tabela_pcp_recepcao foreign key (id_recepcao_produto)
        references tavix_ven.recepcao_produto deferrable,
    -- Deleting a mother order releases its orders.
    constraint fk_tabela_pcp_mae foreign key (id_tabela_pcp_mae)
        references tavix_pcp.tabela_pcp_mae on delete set null deferrable
);
comment on table tavix_pcp.tabela_pcp is 'Ordem de produção (O.P.) / production order';
-- Order list: per line and programming-date window (programmed), per line and state (generic),
-- next priority of a line, lane counter per programming date.
create index ix_tabela_pcp_linha_programacao
    on tavix_pcp.tabela_pcp (id_linha_producao, data_programacao, prioridade);
-- The list filters "NVL(id_linha_producao, 0) = :line" (0 = every line), ported as coalesce.
create index ix_tabela_pcp_nvl_linha_programacao
    on tavix_pcp.tabela_pcp ((coalesce(id_linha_producao, 0)), data_programacao);
create index ix_tabela_pcp_linha_situacao
    on tavix_pcp.tabela_pcp (id_linha_producao, situacao, prioridade) where data_programacao is null;
-- ... and its generic page, "NVL(id_linha_producao, 0) = :line" too.
create index ix_tabela_pcp_nvl_linha_situacao
    on tavix_pcp.tabela_pcp ((coalesce(id_linha_producao, 0)), situacao) where data_programacao is null;
create index ix_tabela_pcp_empresa_linha_situacao
    on tavix_pcp.tabela_pcp (codigo_empresa, id_linha_producao, situacao, data_programacao);
create index ix_tabela_pcp_linha_prioridade on tavix_pcp.tabela_pcp (id_linha_producao, prioridade);
create index ix_tabela_pcp_programacao on tavix_pcp.tabela_pcp (data_programacao);
create index ix_tabela_pcp_mae on tavix_pcp.tabela_pcp (id_tabela_pcp_mae);
create index ix_tabela_pcp_familia on tavix_pcp.tabela_pcp (id_familia);
create index ix_tabela_pcp_ordem_venda on tavix_pcp.tabela_pcp (id_ordem_venda);
create index ix_tabela_pcp_recepcao on tavix_pcp.tabela_pcp (id_recepcao_produto);

-- An item to produce. situacao 'A' active, 'C' concluded, 'P' paused. tipo_unidade_medida: unit of
-- quantidade_produzir, 'U' boxes, 'P' kilograms (999999999 or more = unlimited).
-- unidade_produzida_pallet: 'C' boxes produced (null reads as 'C'), 'K' kilograms produced.
create table tavix_pcp.item_tabela_pcp (
    id_item_tabela_pcp             numeric      constraint pk_item_tabela_pcp primary key,
    id_tabela_pcp                  numeric      not null,
    codigo_empresa                 numeric,
    sequencial_produto             numeric      not null,
    id_parametro_lote              numeric,
    id_processo                    numeric,
    situacao                       varchar(1)   not null default 'A'
        constraint ck_item_tabela_pcp_situacao check (situacao in ('A', 'C', 'P')),
    quantidade_produzir            numeric,
    tipo_unidade_medida            varchar(1)   default 'P'
        constraint ck_item_tabela_pcp_tipo_unidade_medida check (tipo_unidade_medida in ('U', 'P')),
    prioridade_producao            numeric,
    data_producao                  timestamp(0),
    data_etiqueta                  timestamp(0),
    data_abate                     timestamp(0),
    dias_validade                  numeric,
    dias_congelamento              numeric,
    formato_data_etiqueta          varchar(10)  default 'DD/MM/YYYY'
        constraint ck_item_tabela_pcp_formato_data_etiqueta check (formato_data_etiqueta in
            ('DD/MM/YYYY', 'DD/MM/YY', 'MM/DD/YYYY', 'MM/YYYY', 'YYYY/MM', 'YYYY/MM/DD')),
    imprime_validade               numeric(1) default 1
        constraint ck_item_tabela_pcp_imprime_validade check (imprime_validade in (0, 1)),
    imprime_data_producao          numeric(1) default 1
        constraint ck_item_tabela_pcp_imprime_data_producao check (imprime_data_producao in (0, 1)),
    imprime_rastreabilidade        numeric(1) default 1
        constraint ck_item_tabela_pcp_imprime_rastreabilidade check (imprime_rastreabilidade in (0, 1)),
    imprimir_data_abate_reprocesso numeric(1) default 0
        constraint ck_item_tabela_pcp_imprimir_data_abate_reprocesso check (imprimir_data_abate_reprocesso in (0, 1)),
    rastreabilidade                varchar(60),
    fator_rastreabilidade_desossa  numeric      default 0,
    sif                            numeric,
    registro_rotulo                varchar(60),
    codigo_logistica               numeric,
    contra_marca                   varchar(60),
    id_ov_contra_marca_item        numeric,
    sexo                           varchar(1)
        constraint ck_item_tabela_pcp_sexo check (sexo in ('M', 'F')),
    especificacao_produto          varchar(500),
    observacao                     varchar(500),
    id_ordem_venda                 numeric,
    sequencial_pedido              numeric,
    id_contrato                    numeric,
    valor_unitario_dolar           numeric,
    percentual_desossa             numeric,
    limite_minimo_peso             numeric,
    limite_maximo_peso             numeric,
    qtd_minima_pecas               numeric,
    qtd_maxima_pecas               numeric,
    tara_embalagem                 numeric,
    tara_ordem_producao            numeric,
    percentual_variacao_embalagem  numeric,
    tolerancia                     numeric,
    quantidade_caixas_pa           numeric,
    inicio_producao                numeric,
    id_idioma                      numeric,
    id_layout_exp                  numeric,
    id_layout_exp_secundario       numeric,
    id_layout_etq_interna          numeric,
    id_layout_etq_interna_sec      numeric,
    id_layout_exp_reprocesso       numeric,
    id_layout_etiqueta_pallet      numeric,
    imprime_etiqueta_pallet        numeric(1) default 0
        constraint ck_item_tabela_pcp_imprime_etiqueta_pallet check (imprime_etiqueta_pallet in (0, 1)),
    quantidade_produzida_pallet    numeric,
    unidade_produzida_pallet       varchar(1)   default 'C'
        constraint ck_item_tabela_pcp_unidade_produzida_pallet check (unidade_produzida_pallet in ('C', 'K')),
    pallet_distinto                numeric(1) default 0
        constraint ck_item_tabela_pcp_pallet_distinto check (pallet_distinto in (0, 1)),
    enderecar_automaticamente      numeric(1) default 0
        constraint ck_item_tabela_pcp_enderecar_automaticamente check (enderecar_automaticamente in (0, 1)),
    id_endereco_almoxarifado       numeric,
    gera_consumo_auto_op_destino   numeric(1) default 0
        constraint ck_item_tabela_pcp_gera_consumo_auto_op_destino check (gera_consumo_auto_op_destino in (0, 1)),
    id_linha_producao_destino      numeric,
    id_processo_destino            numeric,
    turno1                         numeric(1) default 0
        constraint ck_item_tabela_pcp_turno1 check (turno1 in (0, 1)),
    turno2                         numeric(1) default 0
        constraint ck_item_tabela_pcp_turno2 check (turno2 in (0, 1)),
    turno3                         numeric(1) default 0
        constraint ck_item_tabela_pcp_turno3 check (turno3 in (0, 1)),
    turno4                         numeric(1) default 0
        constraint ck_item_tabela_pcp_turno4 check (turno4 in (0, 1)),
    quantidade_produzida           numeric,
    pecas_produzidas               numeric,
    id_turno_producao              numeric,
    id_ordem_producao_processo     numeric,
    constraint fk_item_tabela_pcp_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_item_tabela_pcp_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_item_tabela_pcp_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.item_tabela_pcp is 'Item a produzir da O.P. / item to produce';
create index ix_item_tabela_pcp_tabela_pcp on tavix_pcp.item_tabela_pcp (id_tabela_pcp, sequencial_produto);
create index ix_item_tabela_pcp_produto on tavix_pcp.item_tabela_pcp (sequencial_produto);
create index ix_item_tabela_pcp_ordem_venda on tavix_pcp.item_tabela_pcp (id_ordem_venda);
create index ix_item_tabela_pcp_pedido on tavix_pcp.item_tabela_pcp (sequencial_pedido);
create index ix_item_tabela_pcp_ordem_producao_processo on tavix_pcp.item_tabela_pcp (id_ordem_producao_processo);

-- A raw material of the order; sobra = 1 marks a leftover kept apart. situacao 'P' at insert.
create table tavix_pcp.ordem_producao (
    id_ordem_producao          numeric      constraint pk_ordem_producao primary key,
    id_tabela_pcp              numeric      not null,
    codigo_empresa             numeric,
    sequencial_produto         numeric,
    id_procedencia             numeric      not null,
    quantidade                 numeric,
    codigo_unidade_medida      varchar(6),
    data                       timestamp(0),
    data_abate                 timestamp(0),
    situacao                   varchar(1)   default 'P',
    usuario                    varchar(63),
    placa                      varchar(10),
    observacao                 varchar(1000),
    numero_certificado         varchar(60),
    sif                        numeric,
    id_recepcao_produto        numeric,
    id_recepcao_item_rastreado numeric,
    id_lote_abate              numeric,
    id_linha_producao_abate    numeric,
    id_parametro_lote          numeric,
    id_processo                numeric,
    sobra                      numeric(1) default 0
        constraint ck_ordem_producao_sobra check (sobra in (0, 1)),
    ignora_pesagem_conferencia numeric(1) default 0
        constraint ck_ordem_producao_ignora_pesagem_conferencia check (ignora_pesagem_conferencia in (0, 1)),
    ignora_leitura_etiqueta    numeric(1) default 0
        constraint ck_ordem_producao_ignora_leitura_etiqueta check (ignora_leitura_etiqueta in (0, 1)),
    turno1                     numeric(1) default 0
        constraint ck_ordem_producao_turno1 check (turno1 in (0, 1)),
    turno2                     numeric(1) default 0
        constraint ck_ordem_producao_turno2 check (turno2 in (0, 1)),
    turno3                     numeric(1) default 0
        constraint ck_ordem_producao_turno3 check (turno3 in (0, 1)),
    turno4                     numeric(1) default 0
        constraint ck_ordem_producao_turno4 check (turno4 in (0, 1)),
    constraint fk_ordem_producao_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_ordem_producao_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_ordem_producao_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_ordem_producao_procedencia foreign key (id_procedencia)
        references tavix_pcp.procedencia deferrable,
    constraint fk_ordem_producao_unidade_medida foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable
);
comment on table tavix_pcp.ordem_producao is 'Matéria-prima da O.P. / raw material of a production order';
create index ix_ordem_producao_tabela_pcp on tavix_pcp.ordem_producao (id_tabela_pcp, sobra);
create index ix_ordem_producao_produto on tavix_pcp.ordem_producao (sequencial_produto);
create index ix_ordem_producao_rastreado on tavix_pcp.ordem_producao (id_recepcao_item_rastreado);
create index ix_ordem_producao_lote_abate on tavix_pcp.ordem_producao (id_lote_abate);
create index ix_ordem_producao_processo on tavix_pcp.ordem_producao (id_processo);

-- Children of a raw material: keys taken inside their INSERT statements, deleted with it.
create table tavix_pcp.ordem_producao_procedencia (
    id_ordem_producao_procedencia numeric constraint pk_ordem_producao_procedencia primary key
        default nextval('tavix_pcp.sq_ordem_producao_procedencia'),
    id_ordem_producao             numeric not null,
    id_destino_abate              numeric not null,
    constraint uk_ordem_producao_procedencia unique (id_ordem_producao, id_destino_abate),
    constraint fk_ordem_producao_procedencia_ordem foreign key (id_ordem_producao)
        references tavix_pcp.ordem_producao on delete cascade deferrable,
    constraint fk_ordem_producao_procedencia_destino foreign key (id_destino_abate)
        references tavix_pec.destino_abate deferrable
);
comment on table tavix_pcp.ordem_producao_procedencia is 'Destinos de abate aceitos pela matéria-prima / slaughter destinations accepted for a raw material';

create table tavix_pcp.ordem_producao_lote (
    id_ordem_producao_lote  numeric constraint pk_ordem_producao_lote primary key
        default nextval('tavix_pcp.sq_ordem_producao_lote'),
    id_ordem_producao       numeric not null,
    id_linha_producao_abate numeric,
    id_lote_abate           numeric not null,
    constraint fk_ordem_producao_lote_ordem foreign key (id_ordem_producao)
        references tavix_pcp.ordem_producao on delete cascade deferrable,
    constraint fk_ordem_producao_lote_lote_abate foreign key (id_lote_abate)
        references tavix_pec.lote_abate deferrable,
    constraint fk_ordem_producao_lote_linha foreign key (id_linha_producao_abate)
        references tavix_pcp.linha_producao deferrable
);
comment on table tavix_pcp.ordem_producao_lote is 'Lotes de abate aceitos pela matéria-prima / slaughter lots accepted for a raw material';
create index ix_ordem_producao_lote_ordem on tavix_pcp.ordem_producao_lote (id_ordem_producao);
create index ix_ordem_producao_lote_lote_abate on tavix_pcp.ordem_producao_lote (id_lote_abate);

create table tavix_pcp.ordem_producao_terminal (
    id_ordem_producao_terminal numeric constraint pk_ordem_producao_terminal primary key
        default nextval('tavix_pcp.sq_ordem_producao_terminal'),
    id_ordem_producao          numeric not null,
    id_parametro_balanca       numeric not null,
    constraint fk_ordem_producao_terminal_ordem foreign key (id_ordem_producao)
        references tavix_pcp.ordem_producao on delete cascade deferrable,
    constraint fk_ordem_producao_terminal_balanca foreign key (id_parametro_balanca)
        references tavix_pcp.parametro_balanca deferrable
);
comment on table tavix_pcp.ordem_producao_terminal is 'Terminais de pesagem da matéria-prima / weighing terminals allowed to take a raw material';
create index ix_ordem_producao_terminal_ordem on tavix_pcp.ordem_producao_terminal (id_ordem_producao);

-- Endings of production ("Encerramento"). tipo_encerramento: 'F' finished, 'E' work in progress.
create table tavix_pcp.tabela_pcp_encerramento (
    id_tabela_pcp_encerramento  numeric      constraint pk_tabela_pcp_encerramento primary key,
    id_tabela_pcp               numeric      not null,
    tipo_encerramento           varchar(1)   not null
        constraint ck_tabela_pcp_encerramento_tipo check (tipo_encerramento in ('F', 'E')),
    data_encerramento           timestamp(0) not null,
    usuario_encerramento        varchar(63),
    data_fechamento             timestamp(0),
    usuario_fechamento          varchar(63),
    data_finalizacao_consumo    timestamp(0),
    usuario_finalizacao_consumo varchar(63),
    constraint fk_tabela_pcp_encerramento_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable
);
comment on table tavix_pcp.tabela_pcp_encerramento is 'Encerramento (total ou parcial) da produção / ending of production of an order';
create index ix_tabela_pcp_encerramento_tabela_pcp on tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp, data_encerramento);

-- An input of the order. origem: 'A' generated from the technical sheet, 'M' typed. especie: 'M' raw
-- material, 'I' input typed in the editor, other letters further kinds of inputs.
-- The warehouse and cost object may be 0 while not yet chosen, so they carry no foreign key.
create table tavix_pcp.item_tabela_pcp_insumo (
    id_item_tabela_pcp_insumo    numeric      constraint pk_item_tabela_pcp_insumo primary key,
    id_tabela_pcp                numeric      not null,
    codigo_material              numeric      not null,
    codigo_unidade_medida        varchar(6),
    sequencial_produto           numeric,
    consumo_previsto             numeric,
    consumo_teorico              numeric,
    consumo_real                 numeric,
    codigo_almoxarifado          numeric,
    codigo_objeto_custo          numeric,
    codigo_conta_contabil        numeric,
    codigo_almoxarifado_anterior numeric,
    codigo_objeto_custo_anterior numeric,
    origem                       varchar(1)   default 'M'
        constraint ck_item_tabela_pcp_insumo_origem check (origem in ('A', 'M')),
    especie                      varchar(1),
    descartar                    numeric(1) default 0
        constraint ck_item_tabela_pcp_insumo_descartar check (descartar in (0, 1)),
    requisicao                   numeric(1) default 0
        constraint ck_item_tabela_pcp_insumo_requisicao check (requisicao in (0, 1)),
    permite_alteracao            numeric(1) default 1
        constraint ck_item_tabela_pcp_insumo_permite_alteracao check (permite_alteracao in (0, 1)),
    insumo_rastreado             numeric(1) default 0
        constraint ck_item_tabela_pcp_insumo_insumo_rastreado check (insumo_rastreado in (0, 1)),
    id_tabela_pcp_encerramento   numeric,
    usuario                      varchar(63),
    data_criacao                 timestamp(0) default date_trunc('second', localtimestamp),
    constraint fk_item_tabela_pcp_insumo_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_item_tabela_pcp_insumo_material foreign key (codigo_material)
        references tavix_mat.material deferrable,
    constraint fk_item_tabela_pcp_insumo_unidade foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable,
    constraint fk_item_tabela_pcp_insumo_encerramento foreign key (id_tabela_pcp_encerramento)
        references tavix_pcp.tabela_pcp_encerramento deferrable
);
comment on table tavix_pcp.item_tabela_pcp_insumo is 'Insumo da O.P. / input consumed by a production order';
create index ix_item_tabela_pcp_insumo_tabela_pcp on tavix_pcp.item_tabela_pcp_insumo (id_tabela_pcp, sequencial_produto);
create index ix_item_tabela_pcp_insumo_encerramento on tavix_pcp.item_tabela_pcp_insumo (id_tabela_pcp_encerramento);
create index ix_item_tabela_pcp_insumo_material on tavix_pcp.item_tabela_pcp_insumo (codigo_material);

-- Traced entries of a traced input (the column name keeps its historical plural).
create table tavix_pcp.entrada_insumos_rastreados (
    id_entrada_insumos_rastreados numeric      constraint pk_entrada_insumos_rastreados primary key
        default nextval('tavix_pcp.sq_entrada_insumos_rastreados'),
    id_item_tabela_pcp_insumos    numeric      not null,
    quantidade                    numeric,
    lote                          varchar(40),
    data                          timestamp(0) default date_trunc('second', localtimestamp),
    usuario                       varchar(63),
    constraint fk_entrada_insumos_rastreados_insumo foreign key (id_item_tabela_pcp_insumos)
        references tavix_pcp.item_tabela_pcp_insumo on delete cascade deferrable
);
comment on table tavix_pcp.entrada_insumos_rastreados is 'Entradas de insumo rastreado / traced entries of an input';
create index ix_entrada_insumos_rastreados_insumo on tavix_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumos);

create table tavix_pcp.item_tabela_pcp_mix (
    id_item_tabela_pcp_mix numeric      constraint pk_item_tabela_pcp_mix primary key,
    id_tabela_pcp          numeric      not null,
    id_mix_corte           numeric      not null,
    id_procedencia         numeric,
    id_parametro_lote      numeric,
    data_abate             timestamp(0),
    quantidade_programada  numeric,
    constraint fk_item_tabela_pcp_mix_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_item_tabela_pcp_mix_mix_corte foreign key (id_mix_corte)
        references tavix_pcp.mix_corte deferrable
);
comment on table tavix_pcp.item_tabela_pcp_mix is 'Mix de cortes programado na O.P. / mix of cuts programmed in an order';
create index ix_item_tabela_pcp_mix_tabela_pcp on tavix_pcp.item_tabela_pcp_mix (id_tabela_pcp);

-- Release log: one row per release (liberado 1) and per undoing (liberado 0).
create table tavix_pcp.tabela_pcp_liberacao (
    id_tabela_pcp_liberacao numeric      constraint pk_tabela_pcp_liberacao primary key,
    id_tabela_pcp           numeric      not null,
    data                    timestamp(0) not null default date_trunc('second', localtimestamp),
    usuario                 varchar(63),
    estacao_trabalho        varchar(100),
    liberado                numeric(1)   not null
        constraint ck_tabela_pcp_liberacao_liberado check (liberado in (0, 1)),
    constraint fk_tabela_pcp_liberacao_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable
);
comment on table tavix_pcp.tabela_pcp_liberacao is 'Log de liberação da O.P. / release log of an order';
create index ix_tabela_pcp_liberacao_tabela_pcp on tavix_pcp.tabela_pcp_liberacao (id_tabela_pcp);

-- Yields recorded at the end of production; key taken inside the INSERT.
create table tavix_pcp.tabela_pcp_rendimento (
    id_tabela_pcp_rendimento numeric constraint pk_tabela_pcp_rendimento primary key
        default nextval('tavix_pcp.sq_tabela_pcp_rendimento'),
    id_tabela_pcp            numeric not null,
    sequencial_produto       numeric not null,
    quantidade               numeric,
    peso                     numeric,
    constraint fk_tabela_pcp_rendimento_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_tabela_pcp_rendimento_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_pcp.tabela_pcp_rendimento is 'Rendimentos apurados no encerramento / yields recorded at the end of production';
create index ix_tabela_pcp_rendimento_tabela_pcp on tavix_pcp.tabela_pcp_rendimento (id_tabela_pcp);

-- Activity history. situacao: 'A' entry and exit active, 'E' only entry, 'S' only exit, 'P' paused.
-- Maintained by pkg_historico_horas_tabela_pcp.ativa_desativa.
create table tavix_pcp.historico_horas_tabela_pcp (
    id_historico_horas_tabela_pcp numeric      constraint pk_historico_horas_tabela_pcp primary key
        default nextval('tavix_pcp.sq_historico_horas_tabela_pcp'),
    id_tabela_pcp                 numeric      not null,
    situacao                      varchar(1)   not null
        constraint ck_historico_horas_tabela_pcp_situacao check (situacao in ('A', 'E', 'S', 'P')),
    data_inicio                   timestamp(0) not null default date_trunc('second', localtimestamp),
    data_fim                      timestamp(0),
    usuario                       varchar(63),
    usuario_fim                   varchar(63),
    tipo                          varchar(1),
    observacao                    varchar(500),
    data                          timestamp(0),
    codigo_material               numeric,
    id_endereco_almoxarifado      numeric,
    id_motivo_bloqueio_endereco   numeric,
    constraint fk_historico_horas_tabela_pcp_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable
);
comment on table tavix_pcp.historico_horas_tabela_pcp is 'Histórico de atividade (horas) da O.P. / activity history of an order';
-- The newest period of an order (its state now) straight from the index, without reading
-- the table: the order list asks it for every order it shows.
create index ix_historico_horas_tabela_pcp_tabela_pcp
    on tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, data_inicio, id_historico_horas_tabela_pcp)
    include (situacao, data_fim);

-- Outside processing: remittances (outgoing invoices) and returns (incoming invoices).
-- tipo_retorno: 'A' applied, 'I' not applied.
create table tavix_pcp.tabela_pcp_rem_beneficiamento (
    id_tabela_pcp_rem_benefi numeric      constraint pk_tabela_pcp_rem_beneficiamento primary key,
    id_tabela_pcp            numeric      not null,
    sequencial_nota_saida    numeric      not null,
    usuario                  varchar(63),
    data_criacao             timestamp(0) default date_trunc('second', localtimestamp),
    constraint uk_tabela_pcp_rem_beneficiamento unique (id_tabela_pcp, sequencial_nota_saida),
    constraint fk_tabela_pcp_rem_beneficiamento_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_tabela_pcp_rem_beneficiamento_nota_saida foreign key (sequencial_nota_saida)
        references tavix_mat.nota_saida deferrable
);
comment on table tavix_pcp.tabela_pcp_rem_beneficiamento is 'Remessa para beneficiamento externo / remittance for outside processing';

create table tavix_pcp.tabela_pcp_ret_beneficiamento (
    id_tabela_pcp_ret_benefi numeric      constraint pk_tabela_pcp_ret_beneficiamento primary key,
    id_tabela_pcp            numeric      not null,
    sequencial_nota_entrada  numeric      not null,
    tipo_retorno             varchar(1)
        constraint ck_tabela_pcp_ret_beneficiamento_tipo_retorno check (tipo_retorno in ('A', 'I')),
    usuario                  varchar(63),
    data_criacao             timestamp(0) default date_trunc('second', localtimestamp),
    -- An incoming invoice returns the goods of one order only.
    constraint uk_tabela_pcp_ret_beneficiamento unique (sequencial_nota_entrada),
    constraint fk_tabela_pcp_ret_beneficiamento_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_tabela_pcp_ret_beneficiamento_nota_entrada foreign key (sequencial_nota_entrada)
        references tavix_mat.nota_entrada deferrable
);
comment on table tavix_pcp.tabela_pcp_ret_beneficiamento is 'Retorno de beneficiamento externo / return from outside processing';
create index ix_tabela_pcp_ret_beneficiamento_tabela_pcp on tavix_pcp.tabela_pcp_ret_beneficiamento (id_tabela_pcp);

-------------------------------------------------------------------------------------------------
-- Production records written by the plant-floor programs (read by the planning screens)
-------------------------------------------------------------------------------------------------

create sequence tavix_pcp.sq_lote_entrada;
create sequence tavix_pcp.sq_lote_separacao;
create sequence tavix_pcp.sq_pre_etiqueta;
create sequence tavix_pcp.sq_producao_automatica;
create sequence tavix_pcp.sq_quarteio;
create sequence tavix_pcp.sq_impressao_etiqueta_interna;
create sequence tavix_pcp.sq_necessidade_bruta;

-- One produced box or weighed lot. producao = 1: a production entry (especie_movimento 'PRD');
-- id_item_recepcao_produto set: the row records a reception; id_rastreio_origem: traced item consumed.
create table tavix_pcp.lote_entrada (
    id_lote_entrada          numeric      constraint pk_lote_entrada primary key
        default nextval('tavix_pcp.sq_lote_entrada'),
    codigo_empresa           numeric,
    id_tabela_pcp            numeric,
    id_item_tabela_pcp       numeric,
    sequencial_produto       numeric      not null,
    id_parametro_lote        numeric,
    peso                     numeric,
    quantidade               numeric,
    producao                 numeric(1) default 0
        constraint ck_lote_entrada_producao check (producao in (0, 1)),
    cancelado                numeric(1) default 0
        constraint ck_lote_entrada_cancelado check (cancelado in (0, 1)),
    especie_movimento        varchar(3),
    data_producao            timestamp(0),
    sequencial_pedido        numeric,
    codigo_almoxarifado      numeric,
    id_item_recepcao_produto numeric,
    id_item_lote_devolucao   numeric,
    id_rastreio_origem       numeric,
    constraint fk_lote_entrada_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_lote_entrada_item_tabela_pcp foreign key (id_item_tabela_pcp)
        references tavix_pcp.item_tabela_pcp deferrable,
    constraint fk_lote_entrada_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_lote_entrada_parametro_lote foreign key (id_parametro_lote)
        references tavix_pcp.parametro_lote deferrable,
    constraint fk_lote_entrada_item_recepcao foreign key (id_item_recepcao_produto)
        references tavix_ven.item_recepcao_produto deferrable,
    constraint fk_lote_entrada_rastreio_origem foreign key (id_rastreio_origem)
        references tavix_pcp.recepcao_item_rastreado deferrable
);
comment on table tavix_pcp.lote_entrada is 'Lote de entrada (caixa produzida ou lote pesado) / produced box or weighed lot';
create index ix_lote_entrada_tabela_pcp on tavix_pcp.lote_entrada (id_tabela_pcp, sequencial_produto);
create index ix_lote_entrada_item_tabela_pcp on tavix_pcp.lote_entrada (id_item_tabela_pcp, producao);
create index ix_lote_entrada_item_recepcao on tavix_pcp.lote_entrada (id_item_recepcao_produto);
create index ix_lote_entrada_rastreio_origem on tavix_pcp.lote_entrada (id_rastreio_origem);

create table tavix_pcp.lote_entrada_lote_abate (
    id_lote_entrada numeric not null,
    id_lote_abate   numeric not null,
    constraint pk_lote_entrada_lote_abate primary key (id_lote_entrada, id_lote_abate),
    constraint fk_lote_entrada_lote_abate_lote_entrada foreign key (id_lote_entrada)
        references tavix_pcp.lote_entrada on delete cascade deferrable,
    constraint fk_lote_entrada_lote_abate_lote_abate foreign key (id_lote_abate)
        references tavix_pec.lote_abate deferrable
);
comment on table tavix_pcp.lote_entrada_lote_abate is 'Lotes de abate do lote de entrada / slaughter lots of a produced lot';
create index ix_lote_entrada_lote_abate_lote_abate on tavix_pcp.lote_entrada_lote_abate (id_lote_abate);

-- Quartering of a carcass recorded against an order; data_estorno null = not reversed.
create table tavix_pcp.quarteio (
    id_quarteio        numeric      constraint pk_quarteio primary key
        default nextval('tavix_pcp.sq_quarteio'),
    id_carcaca_pesagem numeric      not null,
    id_tabela_pcp      numeric,
    id_lote_entrada    numeric,
    data_estorno       timestamp(0),
    constraint fk_quarteio_carcaca_pesagem foreign key (id_carcaca_pesagem)
        references tavix_pec.carcaca_pesagem deferrable,
    constraint fk_quarteio_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_quarteio_lote_entrada foreign key (id_lote_entrada)
        references tavix_pcp.lote_entrada deferrable
);
comment on table tavix_pcp.quarteio is 'Quarteio de carcaça / quartering of a carcass';
create index ix_quarteio_tabela_pcp on tavix_pcp.quarteio (id_tabela_pcp);
create index ix_quarteio_lote_entrada on tavix_pcp.quarteio (id_lote_entrada);

-- Separation lot of pre-labels. situacao: 'I' sample collection pending, 'A' open, 'F' finished.
create table tavix_pcp.lote_separacao (
    id_lote_separacao numeric      constraint pk_lote_separacao primary key
        default nextval('tavix_pcp.sq_lote_separacao'),
    peso_limite_lote  numeric,
    situacao          varchar(1)   not null default 'A'
        constraint ck_lote_separacao_situacao check (situacao in ('I', 'A', 'F')),
    data_criacao      timestamp(0) default date_trunc('second', localtimestamp)
);
comment on table tavix_pcp.lote_separacao is 'Lote de separação de pré-etiquetas / separation lot of pre-labels';

-- A pre-printed label. amostra 'S': the box is a sample of its separation lot. ultima_etiqueta_lote:
-- the sequence of the lot's last label, set to 1 on that label once its lot is settled.
create table tavix_pcp.pre_etiqueta (
    id_pre_etiqueta        numeric      constraint pk_pre_etiqueta primary key
        default nextval('tavix_pcp.sq_pre_etiqueta'),
    id_tabela_pcp          numeric      not null,
    sequencial_produto     numeric,
    sequencia_etiqueta     numeric,
    peso_liquido           numeric,
    id_lote_separacao      numeric,
    amostra                varchar(1)   default 'N'
        constraint ck_pre_etiqueta_amostra check (amostra in ('S', 'N')),
    amostra_automatica     numeric(1) default 0
        constraint ck_pre_etiqueta_amostra_automatica check (amostra_automatica in (0, 1)),
    amostra_setada_enc_op  numeric(1) default 0
        constraint ck_pre_etiqueta_amostra_setada_enc_op check (amostra_setada_enc_op in (0, 1)),
    data_coleta_amostra    timestamp(0),
    data_separacao_amostra timestamp(0),
    user_separacao_amostra varchar(63),
    ultima_etiqueta_lote   numeric,
    constraint fk_pre_etiqueta_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_pre_etiqueta_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_pre_etiqueta_lote_separacao foreign key (id_lote_separacao)
        references tavix_pcp.lote_separacao deferrable
);
comment on table tavix_pcp.pre_etiqueta is 'Pré-etiqueta / pre-printed label and its sampling';
create index ix_pre_etiqueta_tabela_pcp on tavix_pcp.pre_etiqueta (id_tabela_pcp, sequencial_produto);
create index ix_pre_etiqueta_lote_separacao on tavix_pcp.pre_etiqueta (id_lote_separacao);

-- Automatic production planned from a pre-label; id_lote_entrada null = not yet produced.
create table tavix_pcp.producao_automatica (
    id_producao_automatica numeric constraint pk_producao_automatica primary key
        default nextval('tavix_pcp.sq_producao_automatica'),
    id_tabela_pcp          numeric not null,
    id_lote_entrada        numeric,
    id_pre_etiqueta        numeric,
    constraint fk_producao_automatica_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_producao_automatica_lote_entrada foreign key (id_lote_entrada)
        references tavix_pcp.lote_entrada deferrable,
    constraint fk_producao_automatica_pre_etiqueta foreign key (id_pre_etiqueta)
        references tavix_pcp.pre_etiqueta deferrable
);
comment on table tavix_pcp.producao_automatica is 'Produção automática planejada / automatic production planned from pre-labels';
create index ix_producao_automatica_tabela_pcp on tavix_pcp.producao_automatica (id_tabela_pcp);
create index ix_producao_automatica_pre_etiqueta on tavix_pcp.producao_automatica (id_pre_etiqueta);

create table tavix_pcp.impressao_etiqueta_interna (
    id_impressao_etiqueta_interna numeric      constraint pk_impressao_etiqueta_interna primary key
        default nextval('tavix_pcp.sq_impressao_etiqueta_interna'),
    id_item_tabela_pcp            numeric      not null,
    data                          timestamp(0) default date_trunc('second', localtimestamp),
    usuario                       varchar(63),
    constraint fk_impressao_etiqueta_interna_item foreign key (id_item_tabela_pcp)
        references tavix_pcp.item_tabela_pcp deferrable
);
comment on table tavix_pcp.impressao_etiqueta_interna is 'Etiquetas internas impressas / internal labels printed for an item';
create index ix_impressao_etiqueta_interna_item on tavix_pcp.impressao_etiqueta_interna (id_item_tabela_pcp);

-- Gross requirements per item; an order is "processed" when any of its items has processado <> 0.
create table tavix_pcp.necessidade_bruta (
    id_necessidade_bruta numeric constraint pk_necessidade_bruta primary key
        default nextval('tavix_pcp.sq_necessidade_bruta'),
    id_item_tabela_pcp   numeric not null,
    codigo_material      numeric,
    quantidade           numeric,
    processado           numeric(1) default 0
        constraint ck_necessidade_bruta_processado check (processado in (0, 1)),
    -- derived from the item: goes with it
    constraint fk_necessidade_bruta_item foreign key (id_item_tabela_pcp)
        references tavix_pcp.item_tabela_pcp on delete cascade deferrable
);
comment on table tavix_pcp.necessidade_bruta is 'Necessidade bruta / gross requirement of an item';
create index ix_necessidade_bruta_item on tavix_pcp.necessidade_bruta (id_item_tabela_pcp);

-- Each sequence belongs to the key it feeds, so loaders that write explicit keys can find and
-- advance the sequence of every key (pg_get_serial_sequence) before the screens take new ones.
alter sequence tavix_pcp.sq_tabela_pcp_mae owned by tavix_pcp.tabela_pcp_mae.id_tabela_pcp_mae;
alter sequence tavix_pcp.sq_tabela_pcp owned by tavix_pcp.tabela_pcp.id_tabela_pcp;
alter sequence tavix_pcp.sq_item_tabela_pcp owned by tavix_pcp.item_tabela_pcp.id_item_tabela_pcp;
alter sequence tavix_pcp.sq_ordem_producao owned by tavix_pcp.ordem_producao.id_ordem_producao;
alter sequence tavix_pcp.sq_ordem_producao_procedencia
    owned by tavix_pcp.ordem_producao_procedencia.id_ordem_producao_procedencia;
alter sequence tavix_pcp.sq_ordem_producao_lote owned by tavix_pcp.ordem_producao_lote.id_ordem_producao_lote;
alter sequence tavix_pcp.sq_ordem_producao_terminal
    owned by tavix_pcp.ordem_producao_terminal.id_ordem_producao_terminal;
alter sequence tavix_pcp.sq_item_tabela_pcp_insumo
    owned by tavix_pcp.item_tabela_pcp_insumo.id_item_tabela_pcp_insumo;
alter sequence tavix_pcp.sq_item_tabela_pcp_mix owned by tavix_pcp.item_tabela_pcp_mix.id_item_tabela_pcp_mix;
alter sequence tavix_pcp.sq_tabela_pcp_encerramento
    owned by tavix_pcp.tabela_pcp_encerramento.id_tabela_pcp_encerramento;
alter sequence tavix_pcp.sq_tabela_pcp_liberacao owned by tavix_pcp.tabela_pcp_liberacao.id_tabela_pcp_liberacao;
alter sequence tavix_pcp.sq_tabela_pcp_rendimento
    owned by tavix_pcp.tabela_pcp_rendimento.id_tabela_pcp_rendimento;
alter sequence tavix_pcp.sq_tabela_pcp_rem_benef
    owned by tavix_pcp.tabela_pcp_rem_beneficiamento.id_tabela_pcp_rem_benefi;
alter sequence tavix_pcp.sq_tabela_pcp_ret_benef
    owned by tavix_pcp.tabela_pcp_ret_beneficiamento.id_tabela_pcp_ret_benefi;
alter sequence tavix_pcp.sq_historico_horas_tabela_pcp
    owned by tavix_pcp.historico_horas_tabela_pcp.id_historico_horas_tabela_pcp;
alter sequence tavix_pcp.sq_entrada_insumos_rastreados
    owned by tavix_pcp.entrada_insumos_rastreados.id_entrada_insumos_rastreados;
alter sequence tavix_pcp.sq_lote_entrada owned by tavix_pcp.lote_entrada.id_lote_entrada;
alter sequence tavix_pcp.sq_lote_separacao owned by tavix_pcp.lote_separacao.id_lote_separacao;
alter sequence tavix_pcp.sq_pre_etiqueta owned by tavix_pcp.pre_etiqueta.id_pre_etiqueta;
alter sequence tavix_pcp.sq_producao_automatica owned by tavix_pcp.producao_automatica.id_producao_automatica;
alter sequence tavix_pcp.sq_quarteio owned by tavix_pcp.quarteio.id_quarteio;
alter sequence tavix_pcp.sq_impressao_etiqueta_interna
    owned by tavix_pcp.impressao_etiqueta_interna.id_impressao_etiqueta_interna;
alter sequence tavix_pcp.sq_necessidade_bruta owned by tavix_pcp.necessidade_bruta.id_necessidade_bruta;
