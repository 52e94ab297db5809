-- tavix_ger: cost objects and commitments.
create schema if not exists tavix_ger;

create table tavix_ger.objeto_custo (
    codigo_objeto_custo numeric      constraint pk_objeto_custo primary key,
    descricao           varchar(120) not null,
    codigo_empresa      numeric,
    ativo               numeric(1) default 1
        constraint ck_objeto_custo_ativo check (ativo in (0, 1)),
    constraint fk_objeto_custo_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_ger.objeto_custo is 'Objeto de custo / cost object (cost centre)';

create table tavix_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric not null,
    codigo_funcionario  numeric not null,
    constraint pk_objeto_custo_funcionario primary key (codigo_objeto_custo, codigo_funcionario),
    constraint fk_objeto_custo_funcionario_objeto foreign key (codigo_objeto_custo)
        references tavix_ger.objeto_custo deferrable,
    constraint fk_objeto_custo_funcionario_funcionario foreign key (codigo_funcionario)
        references tavix_rh.funcionario deferrable
);
comment on table tavix_ger.objeto_custo_funcionario is 'Objetos de custo por funcionário / cost objects an employee may use';
create index ix_objeto_custo_funcionario_funcionario on tavix_ger.objeto_custo_funcionario (codigo_funcionario);

create table tavix_ger.empenho (
    codigo_empenho numeric      constraint pk_empenho primary key,
    descricao      varchar(120),
    codigo_empresa numeric,
    ativo          numeric(1) default 1
        constraint ck_empenho_ativo check (ativo in (0, 1)),
    constraint fk_empenho_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_ger.empenho is 'Empenho / commitment number referred to by branches';
