-------------------------------------------------------------------------------
-- What the closing of a production order posts, in this stand-in for the ERP's
-- stock and costing: the balance of each material a warehouse keeps, and the
-- movements one close wrote (the inputs it consumed, the products it made), so
-- that the reopen can take back exactly what that close posted.
-------------------------------------------------------------------------------

-- A row means the warehouse keeps stock of the material: the closing checks
-- and debits it. A material without a row in a warehouse is not kept there
-- (consumed straight from the shop floor) and is neither checked nor debited.
create table tavix_mat.saldo_estoque (
    codigo_material     numeric not null,
    codigo_almoxarifado numeric not null,
    qtde                numeric not null default 0,
    constraint pk_saldo_estoque primary key (codigo_material, codigo_almoxarifado),
    constraint fk_saldo_estoque_material foreign key (codigo_material)
        references tavix_mat.material deferrable,
    constraint fk_saldo_estoque_almoxarifado foreign key (codigo_almoxarifado)
        references tavix_mat.almoxarifado deferrable
);
comment on table tavix_mat.saldo_estoque is 'Saldo de estoque do material no almoxarifado / stock balance of a material in a warehouse';

-- tipo: 'C' an input consumed (codigo_material, qtde), 'P' a product made
-- (sequencial_produto, qtde pieces and peso kilograms). id_tabela_pcp_encerramento:
-- the ending the close concerned; null when the whole order was closed.
create table tavix_pcp.movimento_fechamento_op (
    id_movimento_fechamento_op bigint generated always as identity
        constraint pk_movimento_fechamento_op primary key,
    id_tabela_pcp              numeric      not null,
    id_tabela_pcp_encerramento numeric,
    tipo                       varchar(1)   not null
        constraint ck_movimento_fechamento_op_tipo check (tipo in ('C', 'P')),
    codigo_material            numeric,
    sequencial_produto         numeric,
    codigo_almoxarifado        numeric,
    qtde                       numeric,
    peso                       numeric,
    baixa_estoque              numeric(1)   not null default 0
        constraint ck_movimento_fechamento_op_baixa check (baixa_estoque in (0, 1)),
    data                       timestamp(0) not null default date_trunc('second', localtimestamp),
    usuario                    varchar(63)  default session_user,
    constraint fk_movimento_fechamento_op_tabela_pcp foreign key (id_tabela_pcp)
        references tavix_pcp.tabela_pcp deferrable,
    constraint fk_movimento_fechamento_op_encerramento foreign key (id_tabela_pcp_encerramento)
        references tavix_pcp.tabela_pcp_encerramento deferrable
);
comment on table tavix_pcp.movimento_fechamento_op is 'Movimentos lançados pelo fechamento da O.P. / what closing an order posted';
create index ix_movimento_fechamento_op_tabela_pcp on tavix_pcp.movimento_fechamento_op (id_tabela_pcp, id_tabela_pcp_encerramento);
