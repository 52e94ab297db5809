-- tavix_pec: livestock and slaughter: cattle purchases and receptions, slaughter lots and pens,
-- slaughter destinations, carcass weighings and the deboning weighings of production orders.
create schema if not exists tavix_pec;

create table tavix_pec.parametros (
    codigo_empresa               numeric constraint pk_parametros_pec primary key,
    hora_inicio_abate            varchar(5),
    limite_horas_inicio_abate    numeric,
    quantidade_cabeca_abate_hora numeric,
    habilitado_ue                numeric(1) default 0
        constraint ck_parametros_pec_habilitado_ue check (habilitado_ue in (0, 1)),
    constraint fk_parametros_pec_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_pec.parametros is 'Parâmetros da pecuária por empresa / livestock settings per company (habilitado_ue: plant enabled for the EU)';

create table tavix_pec.pecuarista (
    id_pecuarista numeric constraint pk_pecuarista primary key,
    id_entidade   numeric not null,
    constraint fk_pecuarista_entidade foreign key (id_entidade)
        references tavix_ven.entidade deferrable
);
comment on table tavix_pec.pecuarista is 'Pecuarista / cattle owner';
create index ix_pecuarista_entidade on tavix_pec.pecuarista (id_entidade);

create table tavix_pec.propriedade_rural (
    id_propriedade_rural numeric      constraint pk_propriedade_rural primary key,
    descricao            varchar(120) not null,
    id_pecuarista        numeric,
    municipio            varchar(100),
    uf                   varchar(2),
    constraint fk_propriedade_rural_pecuarista foreign key (id_pecuarista)
        references tavix_pec.pecuarista deferrable
);
comment on table tavix_pec.propriedade_rural is 'Propriedade rural / farm';

-- codigo_material_recebimento: the material under which the species is received alive.
create table tavix_pec.especie_gado (
    id_especie_gado             numeric      constraint pk_especie_gado primary key,
    descricao                   varchar(60)  not null,
    sequencial_produto          numeric,
    codigo_material_recebimento numeric,
    constraint fk_especie_gado_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_especie_gado_material foreign key (codigo_material_recebimento)
        references tavix_mat.material deferrable
);
comment on table tavix_pec.especie_gado is 'Espécie / categoria de gado (boi, vaca, novilha ...) / cattle species';

-- tipo_destino 'P': offered as a permitted origin of raw materials. prioridade: display order.
create table tavix_pec.destino_abate (
    id_destino_abate            numeric      constraint pk_destino_abate primary key,
    descricao                   varchar(100) not null,
    sigla                       varchar(10),
    tipo_destino                varchar(1),
    prioridade                  numeric,
    ativo                       numeric(1) default 1
        constraint ck_destino_abate_ativo check (ativo in (0, 1)),
    -- 1: the raw materials of an order for this destination need their slaughter date.
    data_abate                  numeric(1) default 0
        constraint ck_destino_abate_data_abate check (data_abate in (0, 1)),
    exige_controle_contra_marca numeric(1) default 0
        constraint ck_destino_abate_exige_controle_contra_marca check (exige_controle_contra_marca in (0, 1)),
    controle_lote_por_op        numeric(1) default 0
        constraint ck_destino_abate_controle_lote_por_op check (controle_lote_por_op in (0, 1)),
    utiliza_coleta_lote         numeric(1) default 0
        constraint ck_destino_abate_utiliza_coleta_lote check (utiliza_coleta_lote in (0, 1)),
    coleta_primeira_caixa_lote  numeric(1) default 0
        constraint ck_destino_abate_coleta_primeira_caixa_lote check (coleta_primeira_caixa_lote in (0, 1)),
    coleta_ultima_caixa_lote    numeric(1) default 0
        constraint ck_destino_abate_coleta_ultima_caixa_lote check (coleta_ultima_caixa_lote in (0, 1)),
    coleta_aleatoria_caixa_lote numeric(1) default 0
        constraint ck_destino_abate_coleta_aleatoria_caixa_lote check (coleta_aleatoria_caixa_lote in (0, 1)),
    qtde_caixa_coleta_lote      numeric,
    qtde_maxima_kg_lote         numeric
);
comment on table tavix_pec.destino_abate is 'Destino de abate (mercado) / slaughter destination (market: EU, China, domestic ...)';

create table tavix_pec.ordem_compra_gado (
    id_ordem_compra_gado     numeric      constraint pk_ordem_compra_gado primary key,
    codigo_empresa           numeric      not null,
    data_abate               timestamp(0),
    id_linha_producao        numeric,
    id_entidade_proprietario numeric,
    id_entidade_acessor      numeric,
    id_propriedade_rural     numeric,
    observacao_recebimento   varchar(500),
    constraint fk_ordem_compra_gado_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_ordem_compra_gado_proprietario foreign key (id_entidade_proprietario)
        references tavix_ven.entidade deferrable,
    constraint fk_ordem_compra_gado_acessor foreign key (id_entidade_acessor)
        references tavix_ven.entidade deferrable,
    constraint fk_ordem_compra_gado_propriedade foreign key (id_propriedade_rural)
        references tavix_pec.propriedade_rural deferrable
);
comment on table tavix_pec.ordem_compra_gado is 'Ordem de compra de gado / cattle purchase order';
create index ix_ordem_compra_gado_empresa_data on tavix_pec.ordem_compra_gado (codigo_empresa, data_abate);

create table tavix_pec.item_ordem_compra_gado (
    id_item_ordem_compra_gado numeric constraint pk_item_ordem_compra_gado primary key,
    id_ordem_compra_gado      numeric not null,
    id_especie_gado           numeric not null,
    quantidade                numeric,
    valor_arroba              numeric,
    constraint fk_item_ordem_compra_gado_ordem foreign key (id_ordem_compra_gado)
        references tavix_pec.ordem_compra_gado on delete cascade deferrable,
    constraint fk_item_ordem_compra_gado_especie foreign key (id_especie_gado)
        references tavix_pec.especie_gado deferrable
);
comment on table tavix_pec.item_ordem_compra_gado is 'Item da ordem de compra de gado / species bought in a cattle purchase';
create index ix_item_ordem_compra_gado_ordem on tavix_pec.item_ordem_compra_gado (id_ordem_compra_gado);

create table tavix_pec.recebimento_gado (
    id_recebimento_gado  numeric      constraint pk_recebimento_gado primary key,
    id_ordem_compra_gado numeric      not null,
    data_recebimento     timestamp(0),
    constraint fk_recebimento_gado_ordem foreign key (id_ordem_compra_gado)
        references tavix_pec.ordem_compra_gado deferrable
);
comment on table tavix_pec.recebimento_gado is 'Recebimento de gado / cattle reception of a purchase';
create index ix_recebimento_gado_ordem on tavix_pec.recebimento_gado (id_ordem_compra_gado);

create table tavix_pec.item_recebimento_gado (
    id_item_recebimento_gado numeric constraint pk_item_recebimento_gado primary key,
    id_recebimento_gado      numeric not null,
    id_especie_gado          numeric,
    curral                   varchar(10),
    quantidade               numeric,
    constraint fk_item_recebimento_gado_recebimento foreign key (id_recebimento_gado)
        references tavix_pec.recebimento_gado on delete cascade deferrable,
    constraint fk_item_recebimento_gado_especie foreign key (id_especie_gado)
        references tavix_pec.especie_gado deferrable
);
comment on table tavix_pec.item_recebimento_gado is 'Item do recebimento de gado (curral) / received cattle per pen';
create index ix_item_recebimento_gado_recebimento on tavix_pec.item_recebimento_gado (id_recebimento_gado);

-- rastreado = 1: traced cattle (SISBOV). data: slaughter day; sequencia: order of the lot in the day.
create table tavix_pec.lote_abate (
    id_lote_abate        numeric      constraint pk_lote_abate primary key,
    numero_lote          numeric      not null,
    data                 timestamp(0) not null,
    data_inicio          timestamp(0),
    data_fim             timestamp(0),
    sequencia            numeric,
    id_ordem_compra_gado numeric,
    id_destino_abate     numeric,
    situacao_lote        varchar(1),
    rastreado            numeric(1) default 0
        constraint ck_lote_abate_rastreado check (rastreado in (0, 1)),
    observacoes          varchar(500),
    data_fechamento      timestamp(0),
    usuario_fechamento   varchar(63),
    constraint fk_lote_abate_ordem_compra foreign key (id_ordem_compra_gado)
        references tavix_pec.ordem_compra_gado deferrable,
    constraint fk_lote_abate_destino foreign key (id_destino_abate)
        references tavix_pec.destino_abate deferrable
);
comment on table tavix_pec.lote_abate is 'Lote de abate / slaughter lot';
create index ix_lote_abate_data on tavix_pec.lote_abate (data, sequencia);
create index ix_lote_abate_ordem_compra on tavix_pec.lote_abate (id_ordem_compra_gado);

create table tavix_pec.lote_abate_curral (
    id_lote_abate_curral     numeric constraint pk_lote_abate_curral primary key,
    id_lote_abate            numeric not null,
    id_item_recebimento_gado numeric not null,
    quantidade               numeric,
    constraint fk_lote_abate_curral_lote foreign key (id_lote_abate)
        references tavix_pec.lote_abate on delete cascade deferrable,
    constraint fk_lote_abate_curral_item_recebimento foreign key (id_item_recebimento_gado)
        references tavix_pec.item_recebimento_gado deferrable
);
comment on table tavix_pec.lote_abate_curral is 'Currais do lote de abate / heads of a slaughter lot per pen';
create index ix_lote_abate_curral_lote on tavix_pec.lote_abate_curral (id_lote_abate);
create index ix_lote_abate_curral_item_recebimento on tavix_pec.lote_abate_curral (id_item_recebimento_gado);

-- Weighing of a carcass on the slaughter floor (two half carcasses: peso1, peso2).
create table tavix_pec.carcaca_pesagem (
    id_carcaca_pesagem  numeric      constraint pk_carcaca_pesagem primary key,
    id_lote_abate       numeric,
    id_especie_gado     numeric,
    sequencia           numeric,
    peso1               numeric,
    peso2               numeric,
    codigo_almoxarifado numeric,
    data_pesagem        timestamp(0),
    constraint fk_carcaca_pesagem_lote foreign key (id_lote_abate)
        references tavix_pec.lote_abate deferrable,
    constraint fk_carcaca_pesagem_especie foreign key (id_especie_gado)
        references tavix_pec.especie_gado deferrable
);
comment on table tavix_pec.carcaca_pesagem is 'Pesagem de carcaça / carcass weighing';
create index ix_carcaca_pesagem_lote on tavix_pec.carcaca_pesagem (id_lote_abate);

create sequence tavix_pec.sq_pesagem_desossa;

-- Deboning weighing of a raw material of a production order. numero: position of the weighing within
-- its raw material; forma_entrada 'M' = typed by hand in the order editor. id_tabela_pcp_encerramento:
-- the ending that consumed the weighing. Keys to the planning tables are added with the forward
-- references once tavix_pcp exists.
create table tavix_pec.pesagem_desossa (
    id_pesagem_desossa         numeric      constraint pk_pesagem_desossa primary key
                                            default nextval('tavix_pec.sq_pesagem_desossa'),
    id_ordem_producao          numeric      not null,
    sequencial_produto         numeric,
    id_parametro_lote          numeric,
    numero                     numeric,
    peso                       numeric,
    data_movimento             timestamp(0),
    forma_entrada              varchar(1),
    usuario                    varchar(63),
    id_tipificacao_gado        numeric,
    id_especie_gado            numeric,
    id_qualidade_carcaca       numeric,
    id_local_producao          numeric,
    id_endereco_almoxarifado   numeric,
    id_lote_entrada            numeric,
    id_registro_abate          numeric,
    etiqueta_rastreabilidade   varchar(60),
    banda                      varchar(1),
    tara_gancheira             numeric,
    tara_carretilha            numeric,
    tara_gancheira_produto     numeric,
    tara_carretilha_produto    numeric,
    id_tabela_pcp_encerramento numeric,
    constraint fk_pesagem_desossa_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_pesagem_desossa_especie foreign key (id_especie_gado)
        references tavix_pec.especie_gado deferrable
);
alter sequence tavix_pec.sq_pesagem_desossa owned by tavix_pec.pesagem_desossa.id_pesagem_desossa;
comment on table tavix_pec.pesagem_desossa is 'Pesagem da desossa / deboning weighing of a raw material of an order';
create index ix_pesagem_desossa_ordem_producao on tavix_pec.pesagem_desossa (id_ordem_producao, numero);
create index ix_pesagem_desossa_encerramento on tavix_pec.pesagem_desossa (id_tabela_pcp_encerramento);
create index ix_pesagem_desossa_lote_entrada on tavix_pec.pesagem_desossa (id_lote_entrada);
