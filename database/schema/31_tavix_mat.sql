-- tavix_mat: materials and stock (units, warehouses, cold rooms, stock addresses), suppliers,
-- incoming and outgoing invoices, requisitions, and the integration console of the external ERP.
create schema if not exists tavix_mat;

create table tavix_mat.unidade_medida (
    codigo_unidade_medida varchar(6)  constraint pk_unidade_medida primary key,
    descricao             varchar(60) not null
);
comment on table tavix_mat.unidade_medida is 'Unidade de medida / unit of measure (KG, CX, UN ...)';

-- tipo_material 'P' = a product (finished goods); other kinds are inputs, packaging, cattle...
create table tavix_mat.material (
    codigo_material         numeric      constraint pk_material primary key,
    nome                    varchar(120) not null,
    codigo_unidade_medida   varchar(6),
    codigo_almoxarifado     numeric,
    situacao                varchar(1) default 'A',
    tipo_material           varchar(1),
    id_layout_exp           numeric,
    id_tipo_item_efd        numeric,
    constraint fk_material_unidade_medida foreign key (codigo_unidade_medida)
        references tavix_mat.unidade_medida deferrable,
    constraint fk_material_layout_exp foreign key (id_layout_exp)
        references tavix_ven.layout_exp deferrable,
    constraint fk_material_tipo_item_efd foreign key (id_tipo_item_efd)
        references tavix_fis.tipo_item_efd deferrable
);
comment on table tavix_mat.material is 'Material de estoque / stock material';
create index ix_material_tipo on tavix_mat.material (tipo_material);

-- The latest row per material tells whether it is blocked (tipo 'B'); any other tipo releases it.
create table tavix_mat.historico_bloqueio_material (
    id_historico_bloqueio_material numeric      constraint pk_historico_bloqueio_material primary key,
    codigo_material                numeric      not null,
    tipo                           varchar(1)   not null,
    data                           timestamp(0) not null default date_trunc('second', localtimestamp),
    usuario                        varchar(63),
    observacao                     varchar(500),
    constraint fk_historico_bloqueio_material_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_mat.historico_bloqueio_material is 'Histórico de bloqueio do material / blocking history of a material';
create index ix_historico_bloqueio_material_material
    on tavix_mat.historico_bloqueio_material (codigo_material, id_historico_bloqueio_material);

create table tavix_mat.almoxarifado (
    codigo_almoxarifado numeric      constraint pk_almoxarifado primary key,
    codigo_empresa      numeric      not null,
    nome                varchar(100) not null,
    ativo               numeric(1) default 1
        constraint ck_almoxarifado_ativo check (ativo in (0, 1)),
    constraint fk_almoxarifado_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_mat.almoxarifado is 'Almoxarifado / warehouse (storeroom) of a company';
create index ix_almoxarifado_empresa on tavix_mat.almoxarifado (codigo_empresa);

-- The warehouses offered in lookups: the active ones.
create view tavix_mat.v_almoxarifado as
    select codigo_almoxarifado, codigo_empresa, nome
      from tavix_mat.almoxarifado
     where coalesce(ativo, 1) = 1;
comment on view tavix_mat.v_almoxarifado is 'Almoxarifados ativos / active warehouses';

create table tavix_mat.camara (
    id_camara     numeric      constraint pk_camara primary key,
    codigo_camara varchar(20)  not null,
    descricao     varchar(100) not null,
    numero_camara numeric,
    codigo_empresa numeric,
    ativo         numeric(1) default 1
        constraint ck_camara_ativo check (ativo in (0, 1)),
    constraint fk_camara_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_mat.camara is 'Câmara fria / cold room';

-- busca is the address code users type (e.g. "C01-R02-N3").
create table tavix_mat.endereco_almoxarifado (
    id_endereco_almoxarifado numeric      constraint pk_endereco_almoxarifado primary key,
    busca                    varchar(30)  not null,
    descricao                varchar(100),
    id_camara                numeric,
    codigo_almoxarifado      numeric,
    ativo                    numeric(1) default 1
        constraint ck_endereco_almoxarifado_ativo check (ativo in (0, 1)),
    situacao                 varchar(1),   -- 'B' blocked
    constraint fk_endereco_almoxarifado_camara foreign key (id_camara)
        references tavix_mat.camara deferrable,
    constraint fk_endereco_almoxarifado_almoxarifado foreign key (codigo_almoxarifado)
        references tavix_mat.almoxarifado deferrable
);
comment on table tavix_mat.endereco_almoxarifado is 'Endereço de estoque / stock address';
create index ix_endereco_almoxarifado_busca on tavix_mat.endereco_almoxarifado (busca);
create index ix_endereco_almoxarifado_camara on tavix_mat.endereco_almoxarifado (id_camara);

create table tavix_mat.motivo_bloqueio_endereco (
    id_motivo_bloqueio_endereco numeric      constraint pk_motivo_bloqueio_endereco primary key,
    descricao                   varchar(100) not null
);
comment on table tavix_mat.motivo_bloqueio_endereco is 'Motivo de bloqueio de endereço / reason for blocking a stock address';

create table tavix_mat.historico_bloqueio_endereco (
    id_historico_bloqueio_endereco numeric      constraint pk_historico_bloqueio_endereco primary key,
    id_endereco_almoxarifado       numeric      not null,
    id_motivo_bloqueio_endereco    numeric,
    tipo                           varchar(1)   not null,
    data                           timestamp(0) not null default date_trunc('second', localtimestamp),
    usuario                        varchar(63),
    observacao                     varchar(500),
    constraint fk_historico_bloqueio_endereco_endereco foreign key (id_endereco_almoxarifado)
        references tavix_mat.endereco_almoxarifado deferrable,
    constraint fk_historico_bloqueio_endereco_motivo foreign key (id_motivo_bloqueio_endereco)
        references tavix_mat.motivo_bloqueio_endereco deferrable
);
comment on table tavix_mat.historico_bloqueio_endereco is 'Histórico de bloqueio de endereço / blocking history of a stock address';
create index ix_historico_bloqueio_endereco_endereco
    on tavix_mat.historico_bloqueio_endereco (id_endereco_almoxarifado, data);

create table tavix_mat.fornecedor (
    codigo_fornecedor numeric      constraint pk_fornecedor primary key,
    razao_social      varchar(120) not null,
    id_entidade       numeric,
    sif               numeric,
    orgao_sanitario   varchar(20),
    constraint fk_fornecedor_entidade foreign key (id_entidade)
        references tavix_ven.entidade deferrable
);
comment on table tavix_mat.fornecedor is 'Fornecedor / supplier';
create index ix_fornecedor_entidade on tavix_mat.fornecedor (id_entidade);

-- classificacao 'R' = reclassification movements. contabilizar = 1: posted to accounting.
create table tavix_mat.tipo_movimentacao (
    codigo_tipo_movimentacao numeric      constraint pk_tipo_movimentacao primary key,
    descricao                varchar(100) not null,
    classificacao            varchar(1),
    contabilizar             numeric(1) default 0
        constraint ck_tipo_movimentacao_contabilizar check (contabilizar in (0, 1))
);
comment on table tavix_mat.tipo_movimentacao is 'Tipo de movimentação de estoque / stock movement type';

create table tavix_mat.parametro_materiais (
    codigo_empresa        numeric constraint pk_parametro_materiais primary key,
    utiliza_normativa_brc numeric(1) default 0
        constraint ck_parametro_materiais_utiliza_normativa_brc check (utiliza_normativa_brc in (0, 1)),
    constraint fk_parametro_materiais_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_mat.parametro_materiais is 'Parâmetros de materiais por empresa / materials settings per company';

-- Outgoing invoice. situacao 'G' generated, 'I' authorised, 'C' cancelled, 'R' denied, other = divergent.
create table tavix_mat.nota_saida (
    sequencial_nota_saida       numeric      constraint pk_nota_saida primary key,
    codigo_empresa              numeric      not null,
    especie                     varchar(5),
    serie                       varchar(5),
    nota_saida                  numeric,
    situacao                    varchar(1),
    sequencial_categoria_pedido numeric,
    sequencial_pedido           numeric,
    codigo_cliente              numeric,
    data_emissao                timestamp(0),
    data_saida                  timestamp(0),
    id_nota_fiscal              numeric,
    constraint fk_nota_saida_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_nota_saida_categoria foreign key (sequencial_categoria_pedido)
        references tavix_ven.categoria_pedido deferrable,
    constraint fk_nota_saida_pedido foreign key (sequencial_pedido)
        references tavix_ven.pedido deferrable,
    constraint fk_nota_saida_cliente foreign key (codigo_cliente)
        references tavix_fin.cliente deferrable
);
comment on table tavix_mat.nota_saida is 'Nota fiscal de saída / outgoing invoice';
create index ix_nota_saida_cliente on tavix_mat.nota_saida (codigo_cliente, situacao);
create index ix_nota_saida_nota_fiscal on tavix_mat.nota_saida (id_nota_fiscal);

create table tavix_mat.categoria_nota_entrada (
    sequencial_categoria_entrada numeric      constraint pk_categoria_nota_entrada primary key,
    descricao                    varchar(100) not null,
    id_modelo_documento_efd      numeric,
    beneficiamento_externo       numeric(1) default 0
        constraint ck_categoria_nota_entrada_beneficiamento_externo check (beneficiamento_externo in (0, 1)),
    constraint fk_categoria_nota_entrada_modelo_documento foreign key (id_modelo_documento_efd)
        references tavix_fis.modelo_documento_efd deferrable
);
comment on table tavix_mat.categoria_nota_entrada is 'Categoria de nota de entrada / incoming-invoice category';

-- Incoming invoice. situacao 'A' open, 'C' cancelled, 'R' denied, 'D' divergent, 'V' warning, other = closed.
create table tavix_mat.nota_entrada (
    sequencial_nota_entrada      numeric      constraint pk_nota_entrada primary key,
    codigo_empresa               numeric      not null,
    especie                      varchar(5),
    serie                        varchar(5),
    nota_entrada                 numeric,
    situacao                     varchar(1),
    sequencial_categoria_entrada numeric,
    codigo_fornecedor            numeric,
    data_emissao                 timestamp(0),
    data_entrada                 timestamp(0),
    id_modelo_documento_efd      numeric,
    id_nota_fiscal               numeric,
    constraint fk_nota_entrada_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_nota_entrada_categoria foreign key (sequencial_categoria_entrada)
        references tavix_mat.categoria_nota_entrada deferrable,
    constraint fk_nota_entrada_fornecedor foreign key (codigo_fornecedor)
        references tavix_mat.fornecedor deferrable,
    constraint fk_nota_entrada_modelo_documento foreign key (id_modelo_documento_efd)
        references tavix_fis.modelo_documento_efd deferrable
);
comment on table tavix_mat.nota_entrada is 'Nota fiscal de entrada / incoming invoice';
create index ix_nota_entrada_fornecedor on tavix_mat.nota_entrada (codigo_fornecedor, situacao);
create index ix_nota_entrada_nota on tavix_mat.nota_entrada (nota_entrada, serie);

create table tavix_mat.item_entrada (
    id_item_entrada         numeric constraint pk_item_entrada primary key,
    sequencial_nota_entrada numeric not null,
    codigo_material         numeric not null,
    quantidade              numeric,
    valor_unitario          numeric,
    codigo_almoxarifado     numeric,
    constraint fk_item_entrada_nota_entrada foreign key (sequencial_nota_entrada)
        references tavix_mat.nota_entrada on delete cascade deferrable,
    constraint fk_item_entrada_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_mat.item_entrada is 'Item da nota de entrada / incoming-invoice item';
create index ix_item_entrada_nota on tavix_mat.item_entrada (sequencial_nota_entrada);

-- Material requisitions; tipo_requisicao 'M' = inputs requested for a production order.
create table tavix_mat.requisicao (
    ano_requisicao    numeric      not null,
    numero_requisicao numeric      not null,
    codigo_empresa    numeric,
    tipo_requisicao   varchar(1),
    id_tabela_pcp     numeric,
    data_requisicao   timestamp(0),
    usuario           varchar(63),
    constraint pk_requisicao primary key (ano_requisicao, numero_requisicao),
    constraint fk_requisicao_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_mat.requisicao is 'Requisição de materiais / material requisition';
create index ix_requisicao_tabela_pcp on tavix_mat.requisicao (id_tabela_pcp, tipo_requisicao);

create table tavix_mat.item_requisicao (
    id_item_requisicao  numeric constraint pk_item_requisicao primary key,
    ano_requisicao      numeric not null,
    numero_requisicao   numeric not null,
    codigo_material     numeric not null,
    codigo_almoxarifado numeric,
    quantidade          numeric,
    quantidade_retirada numeric,
    constraint fk_item_requisicao_requisicao foreign key (ano_requisicao, numero_requisicao)
        references tavix_mat.requisicao on delete cascade deferrable,
    constraint fk_item_requisicao_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_mat.item_requisicao is 'Item da requisição de materiais / requisition item';
create index ix_item_requisicao_requisicao on tavix_mat.item_requisicao (ano_requisicao, numero_requisicao);

-- Integration console. An API (base URL and Basic-authentication credentials of the external
-- ERP) and its resources; for webhooks stored_procedure holds the service path, for the ERP's
-- own integration it names the procedure to call.
create table tavix_mat.integracao_api (
    id_integracao_api numeric      constraint pk_integracao_api primary key,
    nome              varchar(100) not null,
    url               varchar(500),
    usuario           varchar(100),
    senha             varchar(200),
    constraint uk_integracao_api_nome unique (nome)
);
comment on table tavix_mat.integracao_api is 'API de integração / external ERP endpoint';

create table tavix_mat.integracao_recurso (
    id_integracao_recurso numeric      constraint pk_integracao_recurso primary key,
    id_integracao_api     numeric      not null,
    nome_recurso          varchar(100) not null,
    stored_procedure      varchar(200),
    frequencia            numeric,
    id_job                numeric,
    ponteiro_integracao   varchar(40),
    ultima_mensagem       varchar(200),
    resolve_automatico    numeric(1) default 0
        constraint ck_integracao_recurso_resolve_automatico check (resolve_automatico in (0, 1)),
    constraint fk_integracao_recurso_api foreign key (id_integracao_api)
        references tavix_mat.integracao_api on delete cascade deferrable
);
comment on table tavix_mat.integracao_recurso is 'Recurso de integração / resource (webhook or procedure) of an integration API';
create index ix_integracao_recurso_api on tavix_mat.integracao_recurso (id_integracao_api);

create sequence tavix_mat.sq_integracao_log;

-- One row per exchange. resolve_integracao 1 = failed and awaiting resolution; an older failure is
-- resolved by pointing id_resolve_integracao to the row that superseded it.
create table tavix_mat.integracao_log (
    id_integracao_log     numeric      constraint pk_integracao_log primary key,
    id_integracao_recurso numeric      not null,
    timestamp_log         varchar(40),
    identificador         varchar(30),
    chave                 varchar(100),
    situacao              varchar(100),
    json_envio            text,
    json_retorno          text,
    mensagem_retorno      text,
    resolve_integracao    numeric(1) default 0
        constraint ck_integracao_log_resolve_integracao check (resolve_integracao in (0, 1)),
    id_resolve_integracao numeric,
    -- id_resolve_integracao has no foreign key: the older failures are pointed at the new id
    -- before the new row is inserted, each statement committed on its own.
    constraint fk_integracao_log_recurso foreign key (id_integracao_recurso)
        references tavix_mat.integracao_recurso deferrable
);
alter sequence tavix_mat.sq_integracao_log owned by tavix_mat.integracao_log.id_integracao_log;
comment on table tavix_mat.integracao_log is 'Log de integração / request and answer log of the integration';
create index ix_integracao_log_pendente
    on tavix_mat.integracao_log (id_integracao_recurso, identificador, chave, resolve_integracao);
