-- tavix_fin: customers and payment orders bound to sales orders.
create schema if not exists tavix_fin;

create table tavix_fin.cliente (
    codigo_cliente numeric      constraint pk_cliente primary key,
    razao_social   varchar(120) not null,
    nome_fantasia  varchar(120),
    id_entidade    numeric
);
comment on table tavix_fin.cliente is 'Cliente / customer';
create index ix_cliente_entidade on tavix_fin.cliente (id_entidade);

create table tavix_fin.ordem_pagamento (
    id_ordem_pagamento numeric      constraint pk_ordem_pagamento primary key,
    codigo_empresa     numeric,
    data_emissao       timestamp(0),
    descricao          varchar(200),
    constraint fk_ordem_pagamento_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_fin.ordem_pagamento is 'Ordem de pagamento / payment order';

-- tipo: kind of binding (advance payment, invoice payment...); valor_vinculado: amount bound
-- to the sales order, read by the advance-payment check before invoicing.
create table tavix_fin.ordem_pagamento_item (
    id_ordem_pagamento_item numeric     constraint pk_ordem_pagamento_item primary key,
    id_ordem_pagamento      numeric     not null,
    id_ordem_venda          numeric,
    id_invoice              numeric,
    tipo                    varchar(2),
    valor_vinculado         numeric,
    constraint fk_ordem_pagamento_item_ordem foreign key (id_ordem_pagamento)
        references tavix_fin.ordem_pagamento deferrable
);
comment on table tavix_fin.ordem_pagamento_item is 'Pagamento vinculado a ordem de venda / payment bound to a sales order';
create index ix_ordem_pagamento_item_ordem on tavix_fin.ordem_pagamento_item (id_ordem_pagamento);
create index ix_ordem_pagamento_item_ordem_venda on tavix_fin.ordem_pagamento_item (id_ordem_venda);
