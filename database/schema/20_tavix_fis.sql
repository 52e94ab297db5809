-- tavix_fis: companies, branches, accounting accounts, fiscal document models, countries.
create schema if not exists tavix_fis;

create table tavix_fis.pais (
    id_pais   numeric      constraint pk_pais primary key,
    descricao varchar(100) not null
);
comment on table tavix_fis.pais is 'País / country';

create table tavix_fis.empresa (
    codigo_empresa numeric      constraint pk_empresa primary key,
    razao_social   varchar(120) not null,
    nome_fantasia  varchar(120),
    cnpj           varchar(20),
    sif            numeric,
    uf             varchar(2),
    cidade         varchar(100),
    logotipo       bytea
);
comment on table tavix_fis.empresa is 'Empresa / company (plant) that owns the records';

create table tavix_fis.filial (
    codigo_empresa        numeric not null,
    codigo_empresa_filial numeric not null,
    descricao             varchar(120),
    codigo_empenho        numeric,
    constraint pk_filial primary key (codigo_empresa, codigo_empresa_filial),
    constraint fk_filial_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_fis.filial is 'Filial / branch of a company';

create table tavix_fis.conta_contabil (
    codigo_conta_contabil numeric      constraint pk_conta_contabil primary key,
    conta                 varchar(40)  not null,
    descricao             varchar(120),
    codigo_empresa        numeric,
    codigo_conta_pai      numeric,
    ativa                 numeric(1) default 1
        constraint ck_conta_contabil_ativa check (ativa in (0, 1)),
    visivel_financeiro    numeric(1) default 1
        constraint ck_conta_contabil_visivel_financeiro check (visivel_financeiro in (0, 1)),
    possui_centro_custo   numeric(1) default 0
        constraint ck_conta_contabil_possui_centro_custo check (possui_centro_custo in (0, 1)),
    constraint fk_conta_contabil_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_conta_contabil_pai foreign key (codigo_conta_pai)
        references tavix_fis.conta_contabil deferrable
);
comment on table tavix_fis.conta_contabil is 'Conta contábil / accounting account; an account without sub-accounts is of the last level';
create index ix_conta_contabil_pai on tavix_fis.conta_contabil (codigo_conta_pai);

-- The cost-object foreign key is added with the other forward references (tavix_ger loads later).
create table tavix_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil numeric not null,
    codigo_objeto_custo   numeric not null,
    constraint pk_conta_contabil_objeto_custo primary key (codigo_conta_contabil, codigo_objeto_custo),
    constraint fk_conta_contabil_objeto_custo_conta foreign key (codigo_conta_contabil)
        references tavix_fis.conta_contabil deferrable
);
comment on table tavix_fis.conta_contabil_objeto_custo is 'Contas permitidas por objeto de custo / accounts allowed per cost object';
create index ix_conta_contabil_objeto_custo_objeto on tavix_fis.conta_contabil_objeto_custo (codigo_objeto_custo);

create table tavix_fis.modelo_documento_efd (
    id_modelo_documento_efd numeric     constraint pk_modelo_documento_efd primary key,
    codigo                  varchar(4)  not null,
    descricao               varchar(100)
);
comment on table tavix_fis.modelo_documento_efd is 'Modelo de documento fiscal (EFD) / fiscal document model';

create table tavix_fis.tipo_item_efd (
    id_tipo_item_efd numeric     constraint pk_tipo_item_efd primary key,
    codigo           varchar(4)  not null,
    descricao        varchar(100)
);
comment on table tavix_fis.tipo_item_efd is 'Tipo de item (EFD) / fiscal item type of a material';
