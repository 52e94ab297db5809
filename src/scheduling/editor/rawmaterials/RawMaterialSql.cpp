/*
 * Builds the SQL text that reads and writes rows of tavix_pcp.ordem_producao, and the text of the
 * slaughter scale query; it runs no statement and keeps no state. The insert and the update are
 * generated from one column array, so a stored column and its parameter stay paired: quantidade is
 * bound as :QUANTIDADE. Reading adds row_version, taken from PostgreSQL's xmin, and the update and
 * delete compare it with :OLD_ROW_VERSION. Insert and update return the new version, so the same
 * row can be written again without being read anew.
 */
#include "RawMaterialSql.h"

namespace rawmaterials::sql {

namespace {
// Every stored column but the key; the list shows them under their own names.
const char* const storedColumns[] = {"id_tabela_pcp",
                                     "codigo_empresa",
                                     "sequencial_produto",
                                     "id_procedencia",
                                     "quantidade",
                                     "codigo_unidade_medida",
                                     "data",
                                     "data_abate",
                                     "situacao",
                                     "usuario",
                                     "placa",
                                     "observacao",
                                     "numero_certificado",
                                     "sif",
                                     "id_recepcao_produto",
                                     "id_recepcao_item_rastreado",
                                     "id_lote_abate",
                                     "id_linha_producao_abate",
                                     "id_parametro_lote",
                                     "id_processo",
                                     "sobra",
                                     "ignora_pesagem_conferencia",
                                     "ignora_leitura_etiqueta",
                                     "turno1",
                                     "turno2",
                                     "turno3",
                                     "turno4"};
}  // namespace

// The outer joins keep a row in the list even when its origin, lot or product has no match. A null
// sobra counts as 0, so such rows belong to the :SOBRA 0 list. The window sum has no partition and
// puts the total of the whole result on each row: quantities 10, 20 and 30 give qtde_total 60
// three times. A row whose process is not on the line has no lpp.sequencia and sorts as 0. In
// descricao_lote_abate a missing sigla also drops its label, because joining text to null gives
// null.
QString list() {
    return QStringLiteral(R"(select o.*, o.xmin::text::bigint as row_version,
       pr.descricao as descricao_procedencia, pr.metodo_custo_mp,
       pr.descritivo_valorizacao_custo,
       substr(o.observacao, 1, 250) as observacao_reduzida,
       fo.nome as nome_fornecedor,
       la.numero_lote,
       lab.descricao as descricao_linha_producao_abate,
       case when la.id_lote_abate is null then null
            else ' Fornecedor: ' || coalesce(pla.codigo_entidade::text, '') || '-' || coalesce(pla.nome, '')
                 || coalesce('Procedência: ' || da.sigla, '') end as descricao_lote_abate,
       p.codigo_produto, p.descricao as descricao_produto,
       pl.descricao as descricao_lote, pl.numero_lote as numero_lote_producao,
       pe.codigo_entidade || ' - ' || pe.nome as pecuarista,
       pe.nome as pecuarista_grid,
       prc.descricao as descricao_processo, lpp.sequencia as sequencia_processo,
       um.descricao as descricao_unidade_medida,
       sum(o.quantidade) over () as qtde_total,
       prr.codigo_produto as codigo_produto_rastreado, prr.descricao as descricao_produto_rastreado,
       rir.sif as sif_rastreado, coalesce(rir.documento, rr.certificado_sanitario) as documento_rastreado,
       rir.data_producao as data_producao_rastreado, rir.data_validade as data_validade_rastreado,
       rir.lote as lote_rastreado
  from tavix_pcp.ordem_producao o
  left join tavix_pcp.procedencia pr on pr.id_procedencia = o.id_procedencia
  left join tavix_ven.recepcao_produto rp on rp.id_recepcao_produto = o.id_recepcao_produto
  left join tavix_ven.entidade fo on fo.id_entidade = rp.id_entidade
  left join tavix_pec.pecuarista pc on pc.id_pecuarista = rp.id_pecuarista
  left join tavix_ven.entidade pe on pe.id_entidade = pc.id_entidade
  left join tavix_pec.lote_abate la on la.id_lote_abate = o.id_lote_abate
  left join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado
  left join tavix_ven.entidade pla on pla.id_entidade = oc.id_entidade_proprietario
  left join tavix_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate
  left join tavix_pcp.linha_producao lab on lab.id_linha_producao = o.id_linha_producao_abate
  left join tavix_ven.produto p on p.sequencial_produto = o.sequencial_produto
  left join tavix_pcp.parametro_lote pl on pl.id_parametro_lote = o.id_parametro_lote
  left join tavix_pcp.processo prc on prc.id_processo = o.id_processo
  left join tavix_pcp.linha_producao_processo lpp
    on lpp.id_linha_producao = :ID_LINHA_PRODUCAO and lpp.id_processo = o.id_processo
  left join tavix_mat.unidade_medida um on um.codigo_unidade_medida = o.codigo_unidade_medida
  left join tavix_pcp.recepcao_item_rastreado rir on rir.id_recepcao_item_rastreado = o.id_recepcao_item_rastreado
  left join tavix_ven.recepcao_produto rr on rr.id_recepcao_produto = rir.id_recepcao_produto
  left join tavix_ven.produto prr on prr.sequencial_produto = rir.sequencial_produto
 where o.id_tabela_pcp = :ID_TABELA_PCP
   and coalesce(o.sobra, 0) = cast(:SOBRA as numeric)
/* Clausula WHERE */
 order by coalesce(lpp.sequencia, 0), o.id_ordem_producao
/* Clausula ORDER BY */)");
}

// Names and placeholders grow in the same loop, which keeps the nth column over the nth parameter;
// after the first turn they read "id_ordem_producao, id_tabela_pcp" and ":ID_ORDEM_PRODUCAO,
// :ID_TABELA_PCP". The key is not in storedColumns and so is put in front by hand. The statement
// does not generate the key: its value has to be bound like the others.
QString insert() {
    QString names = QStringLiteral("id_ordem_producao");
    QString values = QStringLiteral(":ID_ORDEM_PRODUCAO");
    for (const char* c : storedColumns) {
        names += QStringLiteral(", ") + QLatin1String(c);
        values += QStringLiteral(", :") + QString::fromLatin1(c).toUpper();
    }
    // One arg() call with both lists replaces %1 and %2 in a single pass, so the text of the first
    // list is not searched for markers again.
    return QStringLiteral(
               "insert into tavix_pcp.ordem_producao (%1)\nvalues (%2)\n"
               "returning xmin::text::bigint as row_version")
        .arg(names, values);
}

// Sets every stored column, changed or not, so each parameter needs its value even for a small
// change. The key is absent from the set list and serves only to find the row. When the row was
// changed or deleted meanwhile, the where clause matches nothing: PostgreSQL reports no error, and
// the missing row_version in the result is the only sign of the conflict.
QString modify() {
    QString sets;
    for (const char* c : storedColumns) {
        // The separator goes in front of each assignment but the first, which leaves no comma
        // before the where clause.
        if (!sets.isEmpty()) sets += QStringLiteral(",\n       ");
        sets += QStringLiteral("%1 = :%2").arg(QLatin1String(c), QString::fromLatin1(c).toUpper());
    }
    // The row version refuses to overwrite what another planner saved since the list was read.
    return QStringLiteral("update tavix_pcp.ordem_producao\n   set ") + sets +
           QStringLiteral(
               "\n where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO\n"
               "   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)\n"
               "returning xmin::text::bigint as row_version");
}

// Applies the same version test as modify(), so a row changed since it was read stays. Nothing is
// returned here; the count of deleted rows, 1 or 0, tells whether the delete took place.
QString remove() {
    return QStringLiteral(
        "delete from tavix_pcp.ordem_producao where id_ordem_producao = :OLD_ID_ORDEM_PRODUCAO\n"
        "   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)");
}

// The species test is an exists, not a join: a lot with two matching items stays one row and its
// heads count once. The day runs from midnight to before the next midnight, whatever time :DATA
// carries. The window stops one row before the current, so the first lot has no sum and gets 0.
// With 50 heads an hour, a start at 06:00 and lots of 100, 50 and 80 heads, hours before are 0, 2
// and 3 and forecasts 06:00, 08:00 and 09:00. Window and final order must stay alike, or forecasts
// stop rising down the list.
QString slaughterScale() {
    // The forecast start adds, for every lot before this one, its heads over the company's
    // hourly rate; a rate that is not set (or 0) counts one head an hour.
    return QStringLiteral(R"(with lotes as (
  select la.id_lote_abate, la.sequencia, la.numero_lote, la.id_ordem_compra_gado, la.data, la.rastreado,
         la.observacoes, da.sigla as destino,
         coalesce((select sum(c.quantidade) from tavix_pec.lote_abate_curral c
                    where c.id_lote_abate = la.id_lote_abate), 0) as quantidade
    from tavix_pec.lote_abate la
    join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado
    left join tavix_pec.destino_abate da on da.id_destino_abate = la.id_destino_abate
   where la.data >= date_trunc('day', cast(:DATA as timestamp))
     and la.data < date_trunc('day', cast(:DATA as timestamp)) + interval '1 day'
     and oc.codigo_empresa = :CODIGO_EMPRESA
     and exists (select 1
                   from tavix_pec.item_ordem_compra_gado i
                   join tavix_pec.especie_gado g on g.id_especie_gado = i.id_especie_gado
                   join tavix_ven.produto p on p.sequencial_produto = g.sequencial_produto
                   join tavix_pcp.familia_materia_prima f on f.codigo_material = p.codigo_material
                  where i.id_ordem_compra_gado = la.id_ordem_compra_gado
                    and f.id_familia = :ID_FAMILIA)
), ordenados as (
  select l.*,
         coalesce(sum(l.quantidade / coalesce(nullif(pp.quantidade_cabeca_abate_hora, 0), 1))
                    over (order by l.sequencia nulls last, l.numero_lote, l.id_lote_abate
                          rows between unbounded preceding and 1 preceding), 0) as horas_antes,
         pp.hora_inicio_abate
    from lotes l
    left join tavix_pec.parametros pp on pp.codigo_empresa = :CODIGO_EMPRESA
)
select o.sequencia, o.numero_lote, o.id_lote_abate, o.id_ordem_compra_gado,
       pkg_lote_abate.currais(o.id_lote_abate) as curral,
       coalesce(pkg_lote_abate.nome_pecuarista_lote(o.id_lote_abate),
                pkg_lote_abate.nome_pecuarista(o.id_ordem_compra_gado)) as pecuarista,
       pkg_lote_abate.propriedade_rural_lote(o.id_lote_abate) as propriedade,
       pkg_lote_abate.observacao_currais(o.id_lote_abate) as observacao,
       pkg_especie_gado.especie_gado_familia(o.id_ordem_compra_gado, null, o.id_lote_abate, :ID_FAMILIA) as especie,
       o.quantidade,
       case when coalesce(o.rastreado, 0) = 1 then 'Sim' else 'Não' end as rastreado,
       o.destino,
       case when nullif(o.hora_inicio_abate, '') is null then null
            else date_trunc('second', date_trunc('day', o.data) + cast(o.hora_inicio_abate || ':00' as interval)
                                      + o.horas_antes * interval '1 hour') end as previsao_inicio
  from ordenados o
 order by o.sequencia nulls last, o.numero_lote, o.id_lote_abate)");
}

}  // namespace rawmaterials::sql
