-- tavix_nfe: electronic invoices (NF-e) and their items.
create schema if not exists tavix_nfe;

-- forma_emissao: the NF-e emission form code (1 normal, 2 contingency FS, ... 9 offline NFC-e),
-- described by tavix_nfe.descricao_forma_emissao.
create table tavix_nfe.nota_fiscal (
    id_nota_fiscal          numeric      constraint pk_nota_fiscal primary key,
    codigo_empresa          numeric,
    numero                  numeric,
    serie                   varchar(5),
    chave_acesso            varchar(44),
    forma_emissao           numeric,
    situacao                varchar(1),
    id_modelo_documento_efd numeric,
    data_emissao            timestamp(0),
    cnpj_emitente           varchar(20),
    nome_emitente           varchar(120),
    cnpj_destinatario       varchar(20),
    nome_destinatario       varchar(120),
    constraint fk_nota_fiscal_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_nota_fiscal_modelo_documento foreign key (id_modelo_documento_efd)
        references tavix_fis.modelo_documento_efd deferrable
);
comment on table tavix_nfe.nota_fiscal is 'Nota fiscal eletrônica / electronic invoice';

-- tipo_retorno_producao_externa: cost type of an item returned from outside processing:
-- 'MP' raw material, 'SV' service, 'IS' inputs, 'EB' packaging.
create table tavix_nfe.item_nota (
    id_item_nota                  numeric     constraint pk_item_nota primary key,
    id_nota_fiscal                numeric     not null,
    numero_item                   numeric,
    codigo_material               numeric,
    codigo_produto                varchar(20),
    descricao                     varchar(120),
    quantidade                    numeric,
    unidade_medida                varchar(6),
    valor_unitario                numeric,
    cfop                          varchar(5),
    tipo_retorno_producao_externa varchar(2)
        constraint ck_item_nota_tipo_retorno_producao_externa
            check (tipo_retorno_producao_externa in ('MP', 'SV', 'IS', 'EB')),
    constraint fk_item_nota_nota_fiscal foreign key (id_nota_fiscal)
        references tavix_nfe.nota_fiscal on delete cascade deferrable,
    constraint fk_item_nota_material foreign key (codigo_material)
        references tavix_mat.material deferrable
);
comment on table tavix_nfe.item_nota is 'Item da nota fiscal eletrônica / electronic-invoice item';
create index ix_item_nota_nota_fiscal on tavix_nfe.item_nota (id_nota_fiscal, numero_item);
