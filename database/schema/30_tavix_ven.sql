-- tavix_ven: sales and products: products, product lines, label layouts, entities, sales orders,
-- customer orders (pedido) and receptions of goods.
create schema if not exists tavix_ven;

create table tavix_ven.entidade (
    id_entidade     numeric      constraint pk_entidade primary key,
    codigo_entidade numeric      not null,
    nome            varchar(120) not null,
    nome_fantasia   varchar(120),
    cnpj_cpf        varchar(20),
    ativa           numeric(1) default 1
        constraint ck_entidade_ativa check (ativa in (0, 1)),
    constraint uk_entidade_codigo unique (codigo_entidade)
);
comment on table tavix_ven.entidade is 'Entidade (pessoa ou empresa) / person or company: suppliers, processors, cattle owners';

create table tavix_ven.layout_exp (
    id_layout_exp  numeric      constraint pk_layout_exp primary key,
    descricao      varchar(100) not null,
    tipo           varchar(2),
    ativo          numeric(1) default 1
        constraint ck_layout_exp_ativo check (ativo in (0, 1)),
    prefixo        varchar(30),
    extensao       varchar(10),
    sql            text,
    codigo_empresa numeric,
    constraint fk_layout_exp_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_ven.layout_exp is 'Layout de etiqueta / label layout; sql is its data query, taking :codigo_produto';

create table tavix_ven.layout_exp_registro (
    id_layout_exp_registro numeric constraint pk_layout_exp_registro primary key,
    id_layout_exp          numeric not null,
    ordem                  numeric not null,
    constraint fk_layout_exp_registro_layout foreign key (id_layout_exp)
        references tavix_ven.layout_exp on delete cascade deferrable
);
comment on table tavix_ven.layout_exp_registro is 'Registro (linha) de um layout de etiqueta / record of a label layout';
create index ix_layout_exp_registro_layout on tavix_ven.layout_exp_registro (id_layout_exp, ordem);

-- tipo 'V': conteudo names a column of the label's data query; any other tipo: conteudo is a constant.
create table tavix_ven.layout_exp_campo (
    id_layout_exp_campo    numeric      constraint pk_layout_exp_campo primary key,
    id_layout_exp_registro numeric      not null,
    ordem                  numeric      not null,
    nome                   varchar(60),
    conteudo               varchar(500),
    formato                varchar(40),
    tamanho                numeric,
    tipo                   varchar(1),
    constraint fk_layout_exp_campo_registro foreign key (id_layout_exp_registro)
        references tavix_ven.layout_exp_registro on delete cascade deferrable
);
comment on table tavix_ven.layout_exp_campo is 'Campo de um registro do layout de etiqueta / field of a label record';
create index ix_layout_exp_campo_registro on tavix_ven.layout_exp_campo (id_layout_exp_registro, ordem);

-- origem: kind of production the line's products come from, as the orders' origins.
create table tavix_ven.linha (
    sequencial_linha       numeric      constraint pk_linha primary key,
    codigo_linha           varchar(20)  not null,
    descricao              varchar(100) not null,
    origem                 varchar(1)
        constraint ck_linha_origem check (origem in ('P', 'M', 'T', 'E', 'I', 'B')),
    tipo_processo          varchar(1)
        constraint ck_linha_tipo_processo check (tipo_processo in ('D', 'M', 'T', 'E', 'I', 'B')),
    id_linha_producao      numeric,
    dias_limite_data_abate numeric,
    produto_exportacao     numeric(1) default 0
        constraint ck_linha_produto_exportacao check (produto_exportacao in (0, 1))
);
comment on table tavix_ven.linha is 'Linha de produtos / product line';

create table tavix_ven.embalagem (
    id_embalagem numeric      constraint pk_embalagem primary key,
    descricao    varchar(100) not null,
    peso         numeric
);
comment on table tavix_ven.embalagem is 'Embalagem (caixa) / packaging box; peso is its tare';

-- The product. codigo_produto is the code users type (digits, sent to the external ERP as a
-- number); sequencial_produto is the key everything else refers to.
create table tavix_ven.produto (
    sequencial_produto            numeric      constraint pk_produto primary key,
    codigo_produto                varchar(20)  not null,
    descricao                     varchar(120) not null,
    codigo_empresa                numeric,
    codigo_material               numeric,
    codigo_unidade_medida         varchar(6),
    codigo_almoxarifado           numeric,
    sequencial_linha              numeric,
    id_grupo                      numeric,
    id_ficha_tecnica              numeric,
    ativo                         numeric(1) default 1
        constraint ck_produto_ativo check (ativo in (0, 1)),
    -- shelf life
    dias_validade                 numeric,
    calcula_validade_sobre        varchar(1)
        constraint ck_produto_calcula_validade_sobre check (calcula_validade_sobre in ('E', 'A')),
    formato_padrao_data           varchar(10),
    -- weights and pieces per box
    peso_liquido                  numeric,
    peso_bruto                    numeric,
    limite_peso_minimo            numeric,
    limite_peso_maximo            numeric,
    quantidade_minima_pecas       numeric,
    quantidade_maxima_pecas       numeric,
    -- tares
    tara_gancheira                numeric,
    tara_carretilha               numeric,
    tara_vara                     numeric,
    embalagem_individual          numeric,
    quantidade_embalagem          numeric,
    embalagem_coletiva            numeric,
    id_embalagem                  numeric,
    -- label defaults
    id_idioma                     numeric,
    id_idioma_etiqueta            numeric,
    id_layout_test_padrao         numeric,
    id_layout_test_secundario     numeric,
    id_layout_etq_interna         numeric,
    id_layout_etq_interna_sec     numeric,
    id_layout_etq_pallet          numeric,
    registro_rotulo               varchar(60),
    fator_rastreabilidade_desossa numeric,
    -- stock
    id_camara                     numeric,
    id_endereco_almoxarifado      numeric,
    enderecar_automaticamente     numeric(1) default 0
        constraint ck_produto_enderecar_automaticamente check (enderecar_automaticamente in (0, 1)),
    quantidade_caixa_pallet       numeric,
    -- production
    movimentacao_producao         varchar(1)
        constraint ck_produto_movimentacao_producao check (movimentacao_producao in ('A', 'M')),
    forma_movimentacao            varchar(1)
        constraint ck_produto_forma_movimentacao check (forma_movimentacao in ('C', 'L')),
    permite_producao_encomenda    numeric(1) default 0
        constraint ck_produto_permite_producao_encomenda check (permite_producao_encomenda in (0, 1)),
    utiliza_pre_pesagem           numeric(1) default 0
        constraint ck_produto_utiliza_pre_pesagem check (utiliza_pre_pesagem in (0, 1)),
    pertence_varias_familias      numeric(1) default 0
        constraint ck_produto_pertence_varias_familias check (pertence_varias_familias in (0, 1)),
    apuracao_quantidade_expedida  numeric(1) default 0
        constraint ck_produto_apuracao_quantidade_expedida check (apuracao_quantidade_expedida in (0, 1)),
    romaneio_composicao           numeric(1) default 0
        constraint ck_produto_romaneio_composicao check (romaneio_composicao in (0, 1)),
    rendimento_padrao             numeric,
    constraint uk_produto_codigo unique (codigo_produto),
    constraint fk_produto_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_produto_linha foreign key (sequencial_linha)
        references tavix_ven.linha deferrable,
    constraint fk_produto_embalagem foreign key (id_embalagem)
        references tavix_ven.embalagem deferrable,
    constraint fk_produto_layout_test_padrao foreign key (id_layout_test_padrao)
        references tavix_ven.layout_exp deferrable,
    constraint fk_produto_layout_test_secundario foreign key (id_layout_test_secundario)
        references tavix_ven.layout_exp deferrable,
    constraint fk_produto_layout_etq_interna foreign key (id_layout_etq_interna)
        references tavix_ven.layout_exp deferrable,
    constraint fk_produto_layout_etq_interna_sec foreign key (id_layout_etq_interna_sec)
        references tavix_ven.layout_exp deferrable,
    constraint fk_produto_layout_etq_pallet foreign key (id_layout_etq_pallet)
        references tavix_ven.layout_exp deferrable
);
comment on table tavix_ven.produto is 'Produto / product';
create index ix_produto_material on tavix_ven.produto (codigo_material);
create index ix_produto_linha on tavix_ven.produto (sequencial_linha);
create index ix_produto_grupo on tavix_ven.produto (id_grupo);

create table tavix_ven.produto_registro_rotulo (
    codigo_empresa     numeric     not null,
    sequencial_produto numeric     not null,
    registro_rotulo    varchar(60) not null,
    constraint pk_produto_registro_rotulo primary key (codigo_empresa, sequencial_produto),
    constraint fk_produto_registro_rotulo_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_produto_registro_rotulo_produto foreign key (sequencial_produto)
        references tavix_ven.produto on delete cascade deferrable
);
comment on table tavix_ven.produto_registro_rotulo is 'Registro do rótulo do produto por empresa / label registration per company';

create table tavix_ven.produto_pcp (
    sequencial_produto numeric not null,
    id_idioma          numeric not null,
    constraint pk_produto_pcp primary key (sequencial_produto, id_idioma),
    constraint fk_produto_pcp_produto foreign key (sequencial_produto)
        references tavix_ven.produto on delete cascade deferrable
);
comment on table tavix_ven.produto_pcp is 'Idiomas de etiqueta permitidos para o produto / further label languages of a product';

create table tavix_ven.composicao (
    sequencial_produto       numeric not null,
    sequencial_produto_filho numeric not null,
    quantidade               numeric,
    codigo_almoxarifado      numeric,
    constraint pk_composicao primary key (sequencial_produto, sequencial_produto_filho),
    constraint fk_composicao_produto foreign key (sequencial_produto)
        references tavix_ven.produto on delete cascade deferrable,
    constraint fk_composicao_produto_filho foreign key (sequencial_produto_filho)
        references tavix_ven.produto deferrable,
    constraint ck_composicao_filho check (sequencial_produto_filho <> sequencial_produto)
);
comment on table tavix_ven.composicao is 'Composição do produto / product made of other products';
create index ix_composicao_filho on tavix_ven.composicao (sequencial_produto_filho);

create table tavix_ven.forma_pagamento_exportacao (
    id_forma_pagamento_exportacao numeric      constraint pk_forma_pagamento_exportacao primary key,
    descricao                     varchar(100) not null,
    percentual_adiantamento       numeric
        constraint ck_forma_pagamento_exportacao_percentual
            check (percentual_adiantamento between 0 and 100)
);
comment on table tavix_ven.forma_pagamento_exportacao is 'Forma de pagamento de exportação / export payment term';

create table tavix_ven.parametro_exportacao (
    codigo_empresa                  numeric constraint pk_parametro_exportacao primary key,
    distribui_producao_encomendada  numeric(1) default 0
        constraint ck_parametro_exportacao_distribui check (distribui_producao_encomendada in (0, 1)),
    constraint fk_parametro_exportacao_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable
);
comment on table tavix_ven.parametro_exportacao is 'Parâmetros de exportação por empresa / export settings per company';

-- The slaughter destination (tavix_pec) and the country (tavix_fis) of a sales order.
create table tavix_ven.ordem_venda (
    id_ordem_venda                numeric      constraint pk_ordem_venda primary key,
    descricao                     varchar(200) not null,
    codigo_empresa                numeric      not null,
    codigo_cliente                numeric,
    data_emissao                  timestamp(0),
    numero_referencia_cliente     varchar(40),
    numero_referencia_frigorifico varchar(40),
    pais_destino                  numeric,
    id_destino_abate              numeric,
    id_forma_pagamento_exportacao numeric,
    pre_pagamento                 numeric(1) default 0
        constraint ck_ordem_venda_pre_pagamento check (pre_pagamento in (0, 1)),
    situacao_conclusao_expedicao  numeric(1) default 0
        constraint ck_ordem_venda_situacao_conclusao_expedicao check (situacao_conclusao_expedicao in (0, 1)),
    constraint fk_ordem_venda_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_ordem_venda_cliente foreign key (codigo_cliente)
        references tavix_fin.cliente deferrable,
    constraint fk_ordem_venda_pais foreign key (pais_destino)
        references tavix_fis.pais deferrable,
    constraint fk_ordem_venda_forma_pagamento foreign key (id_forma_pagamento_exportacao)
        references tavix_ven.forma_pagamento_exportacao deferrable
);
comment on table tavix_ven.ordem_venda is 'Ordem de venda / sales order (mostly export)';
create index ix_ordem_venda_empresa on tavix_ven.ordem_venda (codigo_empresa, situacao_conclusao_expedicao);

-- tipo_unidade: 'U' boxes, 'P' kilograms, as the items to produce.
create table tavix_ven.ordem_venda_item (
    id_ordem_venda_item numeric constraint pk_ordem_venda_item primary key,
    id_ordem_venda      numeric not null,
    sequencial_produto  numeric not null,
    quantidade          numeric,
    tipo_unidade        varchar(1)
        constraint ck_ordem_venda_item_tipo_unidade check (tipo_unidade in ('U', 'P')),
    valor_unitario      numeric,
    id_ficha_tecnica    numeric,
    layout_testeira     numeric,
    layout_interna      numeric,
    id_tabela_pcp       numeric,
    constraint fk_ordem_venda_item_ordem_venda foreign key (id_ordem_venda)
        references tavix_ven.ordem_venda on delete cascade deferrable,
    constraint fk_ordem_venda_item_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_ordem_venda_item_layout_testeira foreign key (layout_testeira)
        references tavix_ven.layout_exp deferrable,
    constraint fk_ordem_venda_item_layout_interna foreign key (layout_interna)
        references tavix_ven.layout_exp deferrable
);
comment on table tavix_ven.ordem_venda_item is 'Item da ordem de venda / sales-order item';
create index ix_ordem_venda_item_ordem_produto on tavix_ven.ordem_venda_item (id_ordem_venda, sequencial_produto);
create index ix_ordem_venda_item_produto on tavix_ven.ordem_venda_item (sequencial_produto);

create table tavix_ven.ordem_venda_contra_marca (
    id_ordem_venda_contra_marca numeric     constraint pk_ordem_venda_contra_marca primary key,
    id_ordem_venda              numeric     not null,
    contra_marca                varchar(60) not null,
    constraint fk_ordem_venda_contra_marca_ordem_venda foreign key (id_ordem_venda)
        references tavix_ven.ordem_venda on delete cascade deferrable
);
comment on table tavix_ven.ordem_venda_contra_marca is 'Contra marca da ordem de venda / counter-mark (customer''s mark) of a sales order';
create index ix_ordem_venda_contra_marca_ordem_venda on tavix_ven.ordem_venda_contra_marca (id_ordem_venda);

create table tavix_ven.ordem_venda_contra_marca_item (
    id_ov_contra_marca_item     numeric constraint pk_ordem_venda_contra_marca_item primary key,
    id_ordem_venda_contra_marca numeric not null,
    id_ordem_venda_item         numeric not null,
    quantidade                  numeric,
    constraint fk_ov_contra_marca_item_contra_marca foreign key (id_ordem_venda_contra_marca)
        references tavix_ven.ordem_venda_contra_marca on delete cascade deferrable,
    constraint fk_ov_contra_marca_item_ordem_venda_item foreign key (id_ordem_venda_item)
        references tavix_ven.ordem_venda_item on delete cascade deferrable
);
comment on table tavix_ven.ordem_venda_contra_marca_item is 'Quantidade da contra marca por item da ordem de venda / counter-mark quantity per sales-order item';
create index ix_ov_contra_marca_item_contra_marca on tavix_ven.ordem_venda_contra_marca_item (id_ordem_venda_contra_marca);
create index ix_ov_contra_marca_item_ordem_venda_item on tavix_ven.ordem_venda_contra_marca_item (id_ordem_venda_item);

create table tavix_ven.item_distribuicao_producao (
    id_ordem_venda     numeric not null,
    codigo_empresa     numeric not null,
    sequencial_produto numeric not null,
    quantidade         numeric,
    constraint pk_item_distribuicao_producao primary key (id_ordem_venda, codigo_empresa, sequencial_produto),
    constraint fk_item_distribuicao_producao_ordem_venda foreign key (id_ordem_venda)
        references tavix_ven.ordem_venda on delete cascade deferrable,
    constraint fk_item_distribuicao_producao_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_item_distribuicao_producao_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_ven.item_distribuicao_producao is 'Distribuição da ordem de venda entre as empresas / quantity of a sales order assigned to a company';

create table tavix_ven.invoice (
    id_invoice     numeric     constraint pk_invoice primary key,
    id_ordem_venda numeric     not null,
    numero         varchar(30),
    data_emissao   timestamp(0),
    constraint fk_invoice_ordem_venda foreign key (id_ordem_venda)
        references tavix_ven.ordem_venda deferrable
);
comment on table tavix_ven.invoice is 'Invoice de exportação / export invoice of a sales order';
create index ix_invoice_ordem_venda on tavix_ven.invoice (id_ordem_venda);

create table tavix_ven.categoria_pedido (
    sequencial_categoria_pedido numeric      constraint pk_categoria_pedido primary key,
    descricao                   varchar(100) not null,
    id_modelo_documento_efd     numeric,
    beneficiamento_externo      numeric(1) default 0
        constraint ck_categoria_pedido_beneficiamento_externo check (beneficiamento_externo in (0, 1)),
    constraint fk_categoria_pedido_modelo_documento foreign key (id_modelo_documento_efd)
        references tavix_fis.modelo_documento_efd deferrable
);
comment on table tavix_ven.categoria_pedido is 'Categoria de pedido / customer-order category';

-- situacao: 'A' open. situacao_producao of orders made to order: 'PL' planned, 'PR' in
-- production, 'FI' finished and released for shipping.
create table tavix_ven.pedido (
    sequencial_pedido           numeric      constraint pk_pedido primary key,
    codigo_empresa              numeric      not null,
    codigo_cliente              numeric,
    data_emissao                timestamp(0),
    data_entrega                timestamp(0),
    situacao                    varchar(1) default 'A',
    situacao_producao           varchar(2)
        constraint ck_pedido_situacao_producao check (situacao_producao in ('PL', 'PR', 'FI')),
    sequencial_categoria_pedido numeric,
    sequencial_romaneio         numeric,
    id_idioma                   numeric,
    id_idioma_etiqueta          numeric,
    id_processo                 numeric,
    observacao                  varchar(500),
    constraint fk_pedido_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_pedido_cliente foreign key (codigo_cliente)
        references tavix_fin.cliente deferrable,
    constraint fk_pedido_categoria foreign key (sequencial_categoria_pedido)
        references tavix_ven.categoria_pedido deferrable
);
comment on table tavix_ven.pedido is 'Pedido de cliente / customer order (production to order)';
create index ix_pedido_empresa_situacao on tavix_ven.pedido (codigo_empresa, situacao, situacao_producao);
create index ix_pedido_romaneio on tavix_ven.pedido (sequencial_romaneio);
create index ix_pedido_cliente on tavix_ven.pedido (codigo_cliente);

-- conta_corrente_produto: stock account entries of products. operacao 'E' entry, 'S' output.
create table tavix_ven.conta_corrente_produto (
    sequencial_conta_corrente numeric      constraint pk_conta_corrente_produto primary key,
    codigo_empresa            numeric,
    sequencial_produto        numeric      not null,
    codigo_tipo_movimentacao  numeric,
    codigo_almoxarifado       numeric,
    data_movimento            timestamp(0),
    documento                 varchar(30),
    operacao                  varchar(1)
        constraint ck_conta_corrente_produto_operacao check (operacao in ('E', 'S')),
    quantidade                numeric,
    quantidade2               numeric,
    id_pesagem_desossa        numeric,
    constraint fk_conta_corrente_produto_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_ven.conta_corrente_produto is 'Conta corrente (movimento de estoque) do produto / stock account entry of a product';
create index ix_conta_corrente_produto_produto on tavix_ven.conta_corrente_produto (sequencial_produto, documento);
create index ix_conta_corrente_produto_pesagem on tavix_ven.conta_corrente_produto (id_pesagem_desossa);

-- produto_encomenda = 1: the item is made to order. tipo_unidade_medida 'U' units, other kilograms.
create table tavix_ven.item_pedido (
    sequencial_item_pedido     numeric constraint pk_item_pedido primary key,
    sequencial_pedido          numeric not null,
    sequencial_produto         numeric not null,
    quantidade                 numeric,
    quantidade_produzir        numeric,
    tipo_unidade_medida        varchar(1),
    valor_unitario             numeric,
    id_item_tabela_pcp         numeric,
    id_ordem_venda             numeric,
    id_ov_contra_marca_item    numeric,
    produto_encomenda          numeric(1) default 0
        constraint ck_item_pedido_produto_encomenda check (produto_encomenda in (0, 1)),
    seq_conta_corrente_entrada numeric,
    constraint fk_item_pedido_pedido foreign key (sequencial_pedido)
        references tavix_ven.pedido on delete cascade deferrable,
    constraint fk_item_pedido_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable,
    constraint fk_item_pedido_conta_corrente foreign key (seq_conta_corrente_entrada)
        references tavix_ven.conta_corrente_produto deferrable
);
comment on table tavix_ven.item_pedido is 'Item do pedido de cliente / customer-order item';
create index ix_item_pedido_pedido on tavix_ven.item_pedido (sequencial_pedido);
create index ix_item_pedido_produto on tavix_ven.item_pedido (sequencial_produto);
create index ix_item_pedido_item_tabela_pcp on tavix_ven.item_pedido (id_item_tabela_pcp);

create table tavix_ven.item_pedido_lote (
    id_item_pedido_lote    numeric constraint pk_item_pedido_lote primary key,
    sequencial_item_pedido numeric not null,
    sequencial_produto     numeric not null,
    peso                   numeric,
    quantidade             numeric,
    codigo_almoxarifado    numeric,
    constraint fk_item_pedido_lote_item foreign key (sequencial_item_pedido)
        references tavix_ven.item_pedido on delete cascade deferrable,
    constraint fk_item_pedido_lote_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_ven.item_pedido_lote is 'Lote expedido do item do pedido / shipped lot of a customer-order item';
create index ix_item_pedido_lote_item on tavix_ven.item_pedido_lote (sequencial_item_pedido);

-- tipo_rastreabilidade: how the reception is traced ('P' per piece, 'L' per lot, 'C' per box).
create table tavix_ven.recepcao_produto (
    id_recepcao_produto            numeric      constraint pk_recepcao_produto primary key,
    codigo_empresa                 numeric      not null,
    data_recepcao                  timestamp(0) not null,
    id_entidade                    numeric,
    id_pecuarista                  numeric,
    numero_nota_entrada            numeric,
    serie                          varchar(5),
    certificado_sanitario          varchar(60),
    tipo_certificado               varchar(10),
    tipo_rastreabilidade           varchar(1),
    utiliza_rastreabilidade_abate  numeric(1) default 0
        constraint ck_recepcao_produto_utiliza_rastreabilidade_abate
            check (utiliza_rastreabilidade_abate in (0, 1)),
    observacao                     varchar(500),
    constraint fk_recepcao_produto_empresa foreign key (codigo_empresa)
        references tavix_fis.empresa deferrable,
    constraint fk_recepcao_produto_entidade foreign key (id_entidade)
        references tavix_ven.entidade deferrable
);
comment on table tavix_ven.recepcao_produto is 'Recepção de produtos / reception of goods';
create index ix_recepcao_produto_empresa_data on tavix_ven.recepcao_produto (codigo_empresa, data_recepcao);
create index ix_recepcao_produto_nota on tavix_ven.recepcao_produto (numero_nota_entrada, serie, id_entidade);

create table tavix_ven.item_recepcao_produto (
    id_item_recepcao_produto   numeric constraint pk_item_recepcao_produto primary key,
    id_recepcao_produto        numeric not null,
    id_recepcao_item_rastreado numeric,
    sequencial_produto         numeric not null,
    peso                       numeric,
    quantidade                 numeric,
    codigo_almoxarifado        numeric,
    constraint fk_item_recepcao_produto_recepcao foreign key (id_recepcao_produto)
        references tavix_ven.recepcao_produto on delete cascade deferrable,
    constraint fk_item_recepcao_produto_produto foreign key (sequencial_produto)
        references tavix_ven.produto deferrable
);
comment on table tavix_ven.item_recepcao_produto is 'Item da recepção de produtos / received item';
create index ix_item_recepcao_produto_recepcao on tavix_ven.item_recepcao_produto (id_recepcao_produto);
create index ix_item_recepcao_produto_rastreado on tavix_ven.item_recepcao_produto (id_recepcao_item_rastreado);
create index ix_item_recepcao_produto_produto on tavix_ven.item_recepcao_produto (sequencial_produto);
