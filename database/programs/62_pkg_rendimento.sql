-- Yields of an order's family: the standard groups ('R', a percentage of the
-- weight that went into the order) and the complementary ones ('D', sharing
-- in equal parts what the input leaves after the output and the standard
-- yields). The editor's closing tab lists them and records them at the
-- ending; the order's webhook document sends them. Both read them here, so
-- both follow one rule.
CREATE SCHEMA pkg_rendimento;
COMMENT ON SCHEMA pkg_rendimento IS 'Rendimentos padrão e complementares da família da O.P.';

-- One row per yield group of the order's family that names a product, with
-- the weight the group yields. p_peso_saida is the output weight the caller
-- counts for the family (products measured by production).
--
-- The input W is the weight of the order's deboning weighings whose product
-- feeds one of the family's yield groups, each weighing counted once however
-- many groups its product feeds; without such a weighing there are no rows.
-- A standard row yields W x its percentage / 100 (4 decimals). S is the sum
-- of those standard quantities over every yield group, taken once; each
-- complementary row yields (W - p_peso_saida - S) / the number of
-- complementary groups.
CREATE FUNCTION pkg_rendimento.rendimentos_familia(p_id_tabela_pcp numeric, p_peso_saida numeric)
    RETURNS TABLE (id_grupo numeric, apuracao_rendimento varchar, sequencial_produto numeric,
                   rendimento_padrao numeric, peso numeric, pesagens bigint)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    with grupos as (
      select g.id_grupo, g.apuracao_rendimento, g.sequencial_produto, coalesce(g.rendimento_padrao, 0) as rendimento_padrao
        from tavix_pcp.tabela_pcp t
        join tavix_pcp.grupo g on g.id_familia = t.id_familia
       where t.id_tabela_pcp = p_id_tabela_pcp
         and g.apuracao_rendimento in ('R', 'D')
         and g.sequencial_produto is not null
    ),
    por_produto as (
      select pd.sequencial_produto, sum(pd.peso) as peso, count(*) as n
        from tavix_pcp.ordem_producao op
        join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
       where op.id_tabela_pcp = p_id_tabela_pcp
       group by pd.sequencial_produto
    ),
    entrada as (
      select sum(pp.peso) as w, sum(pp.n) as n
        from por_produto pp
       where exists (select 1
                       from tavix_pcp.grupo_materia_prima gm
                       join grupos g on g.id_grupo = gm.id_grupo
                      where gm.sequencial_produto = pp.sequencial_produto)
      having count(*) > 0
    ),
    padrao as (
      select g.*, round(coalesce(e.w, 0) * g.rendimento_padrao / 100, 4) as quantidade_padrao
        from grupos g cross join entrada e
    ),
    totais as (
      select sum(quantidade_padrao) as s, count(*) filter (where apuracao_rendimento = 'D') as n_d
        from padrao
    )
    select pa.id_grupo, pa.apuracao_rendimento::varchar, pa.sequencial_produto, pa.rendimento_padrao,
           case pa.apuracao_rendimento
             when 'R' then pa.quantidade_padrao
             else round((coalesce(e.w, 0) - coalesce(p_peso_saida, 0) - tt.s) / nullif(tt.n_d, 0), 4)
           end,
           e.n::bigint
      from padrao pa cross join entrada e cross join totais tt
$$;

-- The output weight the yields leave out: what the order produced of products
-- measured by production (their group's apuracao_rendimento 'P', or no group)
-- under production lots of origin 'P' that count for yield. Each production
-- entry counts once as a box with its pieces and weight; entries of leftover
-- lots made by the order count in, leftover entries its weighings consumed
-- count out (each entry once, however many weighings took from it); the
-- produced quantity typed on manual-movement items counts in.
CREATE FUNCTION pkg_rendimento.saida_familia(p_id_tabela_pcp numeric)
    RETURNS TABLE (peso numeric, pecas numeric, caixas numeric)
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    with proprio as (
      select p.sequencial_produto
        from tavix_ven.produto p
        left join tavix_pcp.grupo g on g.id_grupo = p.id_grupo
       where g.id_grupo is null or g.apuracao_rendimento = 'P'
    ),
    termos as (
      select case when coalesce(pl.sobra_producao, 0) = 0 then 1 else 0 end as caixas,
             coalesce(le.quantidade, 0) as pecas, coalesce(le.peso, 0) as peso
        from tavix_pcp.lote_entrada le
        join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
       where le.id_tabela_pcp = p_id_tabela_pcp
         and pl.origem = 'P' and pl.rendimento = 1
         and le.sequencial_produto in (select sequencial_produto from proprio)
      union all
      select 0, -coalesce(le.quantidade, 0), -coalesce(le.peso, 0)
        from tavix_pcp.lote_entrada le
        join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = le.id_parametro_lote
       where le.id_lote_entrada in (select pd.id_lote_entrada
                                      from tavix_pcp.ordem_producao op
                                      join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao
                                     where op.id_tabela_pcp = p_id_tabela_pcp)
         and pl.origem = 'P' and pl.rendimento = 1 and pl.sobra_producao = 1
         and le.sequencial_produto in (select sequencial_produto from proprio)
      union all
      select 0, coalesce(it.pecas_produzidas, 0), it.quantidade_produzida
        from tavix_pcp.item_tabela_pcp it
        join tavix_ven.produto p on p.sequencial_produto = it.sequencial_produto
        join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = it.id_parametro_lote
       where it.id_tabela_pcp = p_id_tabela_pcp
         and it.quantidade_produzida > 0
         and p.movimentacao_producao = 'M'
         and pl.origem = 'P' and pl.rendimento = 1 and coalesce(pl.sobra_producao, 0) = 0
         and it.sequencial_produto in (select sequencial_produto from proprio)
    )
    select coalesce(sum(peso), 0), coalesce(sum(pecas), 0), coalesce(sum(caixas), 0) from termos
$$;
