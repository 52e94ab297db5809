-- tavix_cst: cost periods. A day is closed for costing when a row of industrial or abate for
-- the company (id_unidade) and that day carries both data_fechamento and usuario_fechamento;
-- an order's ending may then no longer be removed, closed or reopened.
create schema if not exists tavix_cst;

-- criterio_data_op: 'P' = orders are costed by their programming date; anything else by
-- their ending date. data_final null = the period is still open-ended.
create table tavix_cst.base_custo (
    id_base_custo      numeric      constraint pk_base_custo primary key,
    id_unidade         numeric,
    id_unidade_abate   numeric,
    data_inicial       timestamp(0) not null,
    data_final         timestamp(0),
    criterio_data_op   varchar(1),
    data_fechamento    timestamp(0),
    usuario_fechamento varchar(63),
    constraint fk_base_custo_empresa foreign key (id_unidade)
        references tavix_fis.empresa deferrable,
    constraint fk_base_custo_empresa_abate foreign key (id_unidade_abate)
        references tavix_fis.empresa deferrable,
    constraint ck_base_custo_periodo check (data_final is null or data_final >= data_inicial)
);
comment on table tavix_cst.base_custo is 'Base de custo / cost base and its costing criterion';
create index ix_base_custo_unidade on tavix_cst.base_custo (id_unidade, data_inicial);
create index ix_base_custo_unidade_abate on tavix_cst.base_custo (id_unidade_abate, data_inicial);

create table tavix_cst.industrial (
    id_industrial      numeric      constraint pk_industrial primary key,
    id_unidade         numeric      not null,
    data               timestamp(0) not null,
    data_inicial       timestamp(0),
    data_final         timestamp(0),
    data_fechamento    timestamp(0),
    usuario_fechamento varchar(63),
    constraint fk_industrial_empresa foreign key (id_unidade)
        references tavix_fis.empresa deferrable
);
comment on table tavix_cst.industrial is 'Custo industrial do dia / industrial cost of a day';
create index ix_industrial_unidade_data on tavix_cst.industrial (id_unidade, data);

create table tavix_cst.abate (
    id_abate           numeric      constraint pk_abate primary key,
    id_unidade         numeric      not null,
    data               timestamp(0) not null,
    data_inicial       timestamp(0),
    data_final         timestamp(0),
    data_fechamento    timestamp(0),
    usuario_fechamento varchar(63),
    constraint fk_abate_empresa foreign key (id_unidade)
        references tavix_fis.empresa deferrable
);
comment on table tavix_cst.abate is 'Custo do abate do dia / slaughter cost of a day';
create index ix_abate_unidade_data on tavix_cst.abate (id_unidade, data);
