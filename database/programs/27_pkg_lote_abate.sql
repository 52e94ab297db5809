-- Texts of a slaughter lot and of its cattle purchase order for the slaughter
-- scale and the slaughter-lot lookups: pens, their remarks, cattle owner,
-- farm, and the species of a lot that a product family can use.
CREATE SCHEMA pkg_lote_abate;
COMMENT ON SCHEMA pkg_lote_abate IS 'Pacote TAVIX_PEC.PKG_LOTE_ABATE: textos do lote de abate';
CREATE SCHEMA pkg_especie_gado;
COMMENT ON SCHEMA pkg_especie_gado IS 'Pacote TAVIX_PEC.PKG_ESPECIE_GADO: espécies de gado';

-- Pens of a slaughter lot, each once, in pen order ("C-01, C-07"). Null for
-- an unknown lot or one without pens.
CREATE FUNCTION pkg_lote_abate.currais(p_id_lote_abate numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT string_agg(x.curral, ', ' ORDER BY x.curral)
      FROM (SELECT DISTINCT r.curral
              FROM tavix_pec.lote_abate_curral c
              JOIN tavix_pec.item_recebimento_gado r ON r.id_item_recebimento_gado = c.id_item_recebimento_gado
             WHERE c.id_lote_abate = p_id_lote_abate AND r.curral IS NOT NULL) x
$$;

-- Remarks of a slaughter lot: its own, else those its purchase order was
-- received with.
CREATE FUNCTION pkg_lote_abate.observacao_currais(p_id_lote_abate numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT coalesce(nullif(l.observacoes, ''), nullif(o.observacao_recebimento, ''))::text
      FROM tavix_pec.lote_abate l
      LEFT JOIN tavix_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
     WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- Cattle owner of a purchase order: the owner entity's name, or the broker's
-- when the order has no owner.
CREATE FUNCTION pkg_lote_abate.nome_pecuarista(p_id_ordem_compra_gado numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT (CASE WHEN o.id_entidade_proprietario IS NOT NULL THEN p.nome ELSE a.nome END)::text
      FROM tavix_pec.ordem_compra_gado o
      LEFT JOIN tavix_ven.entidade p ON p.id_entidade = o.id_entidade_proprietario
      LEFT JOIN tavix_ven.entidade a ON a.id_entidade = o.id_entidade_acessor
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Cattle owner of a slaughter lot: the owner of the farm its cattle came
-- from; null when the farm or its owner is not known (the caller falls back
-- on the purchase order's owner).
CREATE FUNCTION pkg_lote_abate.nome_pecuarista_lote(p_id_lote_abate numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT e.nome::text
      FROM tavix_pec.lote_abate l
      JOIN tavix_pec.ordem_compra_gado o ON o.id_ordem_compra_gado = l.id_ordem_compra_gado
      JOIN tavix_pec.propriedade_rural f ON f.id_propriedade_rural = o.id_propriedade_rural
      JOIN tavix_pec.pecuarista c ON c.id_pecuarista = f.id_pecuarista
      JOIN tavix_ven.entidade e ON e.id_entidade = c.id_entidade
     WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- Farm of a purchase order: "description - town/UF" (the parts known).
CREATE FUNCTION pkg_lote_abate.propriedade_rural(p_id_ordem_compra_gado numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT f.descricao
           || coalesce(' - ' || nullif(concat_ws('/', nullif(f.municipio, ''), nullif(f.uf, '')), ''), '')
      FROM tavix_pec.ordem_compra_gado o
      JOIN tavix_pec.propriedade_rural f ON f.id_propriedade_rural = o.id_propriedade_rural
     WHERE o.id_ordem_compra_gado = p_id_ordem_compra_gado
$$;

-- Farm of a slaughter lot: the farm of its purchase order.
CREATE FUNCTION pkg_lote_abate.propriedade_rural_lote(p_id_lote_abate numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT pkg_lote_abate.propriedade_rural(l.id_ordem_compra_gado)
      FROM tavix_pec.lote_abate l
     WHERE l.id_lote_abate = p_id_lote_abate
$$;

-- Species of a purchase order that a family can use (the species' product's
-- material is a raw material of the family), each once, by name ("BOI,
-- NOVILHA"). A cattle reception, when given, keeps the species received in
-- it; a slaughter lot, the species in its pens. Without family every species
-- counts. Null when none is left.
CREATE FUNCTION pkg_especie_gado.especie_gado_familia(p_id_ordem_compra_gado numeric,
                                                      p_id_recebimento_gado numeric,
                                                      p_id_lote_abate numeric,
                                                      p_id_familia numeric) RETURNS text
    LANGUAGE sql STABLE
    SET search_path = pg_catalog
AS $$
    SELECT string_agg(x.descricao, ', ' ORDER BY x.descricao)
      FROM (SELECT DISTINCT g.descricao::text AS descricao
              FROM tavix_pec.item_ordem_compra_gado i
              JOIN tavix_pec.especie_gado g ON g.id_especie_gado = i.id_especie_gado
              LEFT JOIN tavix_ven.produto p ON p.sequencial_produto = g.sequencial_produto
             WHERE i.id_ordem_compra_gado = p_id_ordem_compra_gado
               AND (p_id_familia IS NULL
                    OR EXISTS (SELECT 1 FROM tavix_pcp.familia_materia_prima f
                                WHERE f.id_familia = p_id_familia AND f.codigo_material = p.codigo_material))
               AND (p_id_recebimento_gado IS NULL
                    OR EXISTS (SELECT 1 FROM tavix_pec.item_recebimento_gado r
                                WHERE r.id_recebimento_gado = p_id_recebimento_gado
                                  AND r.id_especie_gado = g.id_especie_gado))
               AND (p_id_lote_abate IS NULL
                    OR EXISTS (SELECT 1
                                 FROM tavix_pec.lote_abate_curral c
                                 JOIN tavix_pec.item_recebimento_gado r
                                   ON r.id_item_recebimento_gado = c.id_item_recebimento_gado
                                WHERE c.id_lote_abate = p_id_lote_abate
                                  AND r.id_especie_gado = g.id_especie_gado))) x
$$;
