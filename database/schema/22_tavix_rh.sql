-- tavix_rh: employees, linked to their database user.
create schema if not exists tavix_rh;

create table tavix_rh.funcionario (
    codigo_funcionario      numeric      constraint pk_funcionario primary key,
    nome                    varchar(120) not null,
    username                varchar(63),
    codigo_empresa          numeric,
    ativo                   numeric(1) default 1
        constraint ck_funcionario_ativo check (ativo in (0, 1)),
    encerrar_ordem_producao numeric(1) default 0
        constraint ck_funcionario_encerrar_ordem_producao check (encerrar_ordem_producao in (0, 1)),
    constraint fk_funcionario_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_rh.funcionario is 'Funcionário / employee; username is the database user (upper case)';
create unique index uk_funcionario_username on tavix_rh.funcionario (username);
