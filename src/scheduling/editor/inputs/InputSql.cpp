/*
 * Builds the SQL text for an order's inputs and endings; nothing is executed here, and values
 * enter only as named parameters. The list query classifies the rows, attaches a process, sums and
 * then adds descriptions, so one result mixes stored rows with computed ones. The id tells them
 * apart: a stored row keeps its own, a summed one carries 0, and modify() depends on that
 * difference. Parameters of the insert and update are column names in upper case, so renaming a
 * column here changes the parameter that has to be supplied.
 */
#include "InputSql.h"

namespace inputs::sql {

namespace {
// Every stored column but the key.
const char* const storedColumns[] = {"id_tabela_pcp",
                                     "codigo_material",
                                     "codigo_unidade_medida",
                                     "sequencial_produto",
                                     "consumo_previsto",
                                     "consumo_teorico",
                                     "consumo_real",
                                     "codigo_almoxarifado",
                                     "codigo_objeto_custo",
                                     "codigo_conta_contabil",
                                     "origem",
                                     "especie",
                                     "descartar",
                                     "requisicao",
                                     "permite_alteracao",
                                     "insumo_rastreado",
                                     "id_tabela_pcp_encerramento",
                                     "usuario",
                                     "data_criacao"};
}  // namespace

// The rows fall into five groups. Orders without joint production list their open rows
// one by one, once per process their product is made in when the items name processes
// (group 2), once otherwise (group 1); the rows of their endings are summed per kind of
// input and process (group 3). Joint production names no product: open rows one by one
// (group 4), rows of endings summed (group 5). A joint-production order goes to groups 4
// and 5 only, so that no row is listed twice.
QString list() {
    // The lateral join yields rows only for groups 2 and 3; the others keep a null process. Group
    // 2 repeats an open row per distinct process: a product made in two processes shows one stored
    // row twice, under the same id. Group 3 takes just the lowest process, because a second match
    // would double its sums. The 14 grouping columns include the id, so open rows stay apart,
    // while ending rows share id 0 and merge: consumptions of 10 and 5 for the same material,
    // product, unit, flags and process become one row of 15. Columns outside the grouping show
    // their highest value.
    return QStringLiteral(R"(with ordem as (
  select t.id_tabela_pcp, t.id_linha_producao,
         coalesce(t.producao_conjunta, 0) = 1 as conjunta,
         exists (select 1 from tavix_pcp.item_tabela_pcp i
                  where i.id_tabela_pcp = t.id_tabela_pcp and i.id_processo is not null) as com_processo
    from tavix_pcp.tabela_pcp t
   where t.id_tabela_pcp = :ID_TABELA_PCP
), linhas as (
  select case when o.conjunta then case when x.id_tabela_pcp_encerramento is null then 4 else 5 end
              when x.id_tabela_pcp_encerramento is not null then 3
              when o.com_processo then 2 else 1 end as grupo,
         x.*, o.id_linha_producao, o.conjunta
    from tavix_pcp.item_tabela_pcp_insumo x
    join ordem o on o.id_tabela_pcp = x.id_tabela_pcp
   where x.id_tabela_pcp_encerramento is null
      or cast(:ID_TABELA_PCP_ENCERRAMENTO as numeric) = 0
      or x.id_tabela_pcp_encerramento = cast(:ID_TABELA_PCP_ENCERRAMENTO as numeric)
), com_processo as (
  select l.*, pr.id_processo
    from linhas l
    left join lateral (select i.id_processo
                         from tavix_pcp.item_tabela_pcp i
                        where l.grupo in (2, 3)
                          and i.id_tabela_pcp = l.id_tabela_pcp
                          and i.sequencial_produto = l.sequencial_produto
                          and (l.grupo = 2
                               or i.id_processo is not distinct from
                                  (select min(k.id_processo) from tavix_pcp.item_tabela_pcp k
                                    where k.id_tabela_pcp = l.id_tabela_pcp
                                      and k.sequencial_produto = l.sequencial_produto))
                        group by i.id_processo) pr on true
), somadas as (
  select c.grupo,
         case when c.grupo in (3, 5) then 0 else c.id_item_tabela_pcp_insumo end as id_item_tabela_pcp_insumo,
         c.id_tabela_pcp,
         case when c.conjunta then null else c.sequencial_produto end as sequencial_produto,
         c.codigo_material, c.codigo_unidade_medida, c.origem, c.especie, c.descartar, c.requisicao,
         c.permite_alteracao, coalesce(c.insumo_rastreado, 0) as insumo_rastreado, c.id_processo,
         c.id_linha_producao,
         sum(c.consumo_previsto) as consumo_previsto,
         sum(c.consumo_teorico) as consumo_teorico,
         sum(c.consumo_real) as consumo_real,
         max(c.id_tabela_pcp_encerramento) as id_tabela_pcp_encerramento,
         max(c.codigo_almoxarifado) as codigo_almoxarifado,
         max(c.codigo_objeto_custo) as codigo_objeto_custo,
         max(c.codigo_conta_contabil) as codigo_conta_contabil,
         max(c.codigo_almoxarifado_anterior) as codigo_almoxarifado_anterior,
         max(c.codigo_objeto_custo_anterior) as codigo_objeto_custo_anterior,
         max(c.usuario) as usuario,
         max(c.data_criacao) as data_criacao
    from com_processo c
   group by 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14
)
select s.id_item_tabela_pcp_insumo, s.id_tabela_pcp, s.codigo_material, s.codigo_unidade_medida,
       s.sequencial_produto, s.consumo_previsto, s.consumo_teorico, s.consumo_real, s.codigo_almoxarifado,
       s.codigo_objeto_custo, s.codigo_conta_contabil, s.codigo_almoxarifado_anterior,
       s.codigo_objeto_custo_anterior, s.origem, s.especie, s.descartar, s.requisicao, s.permite_alteracao,
       s.insumo_rastreado, s.id_tabela_pcp_encerramento, s.usuario, s.data_criacao, s.grupo,
       substr(p.codigo_produto || ' - ' || p.descricao, 1, 255) as descricao_produto,
       m.codigo_material || ' - ' || m.nome as descricao_material,
       p.codigo_produto, p.descricao as produto, m.nome as material,
       s.id_processo, s.id_linha_producao, pc.descricao as descricao_processo,
       lpp.sequencia || ' - ' || pc.descricao as processo
  from somadas s
  join tavix_mat.material m on m.codigo_material = s.codigo_material
  left join tavix_ven.produto p on p.sequencial_produto = s.sequencial_produto
  left join tavix_pcp.processo pc on pc.id_processo = s.id_processo
  left join tavix_pcp.linha_producao_processo lpp
    on lpp.id_linha_producao = s.id_linha_producao and lpp.id_processo = s.id_processo
/* Clausula WHERE */
 order by s.consumo_real desc nulls last, m.nome, p.codigo_produto, s.id_item_tabela_pcp_insumo
/* Clausula ORDER BY */)");
}

// Names and placeholders grow in the same loop, so the two lists cannot get out of step. For
// codigo_material it adds ", codigo_material" to one and ", :CODIGO_MATERIAL" to the other. A
// column added to storedColumns therefore needs a parameter of the same name in upper case. The
// key is written first and by hand, since the array leaves it out.
QString insert() {
    QString names = QStringLiteral("id_item_tabela_pcp_insumo");
    QString values = QStringLiteral(":ID_ITEM_TABELA_PCP_INSUMO");
    for (const char* c : storedColumns) {
        names += QStringLiteral(", ") + QLatin1String(c);
        values += QStringLiteral(", :") + QString::fromLatin1(c).toUpper();
    }
    // Both texts go into a single arg() call, which fills %1 and %2 in one pass; chained calls
    // would also scan the inserted text for place markers.
    return QStringLiteral("insert into tavix_pcp.item_tabela_pcp_insumo (%1)\nvalues (%2)").arg(names, values);
}

// Unlike the insert, this list of columns is written out by hand, so a new editable column has to
// be added here as well. The order, the origin, permite_alteracao, the ending, the user and the
// creation date are left as they were inserted. The row is found by
// :OLD_ID_ITEM_TABELA_PCP_INSUMO, a parameter separate from the insert's
// :ID_ITEM_TABELA_PCP_INSUMO.
QString modify() {
    // What the editor changes of a row; the consumptions belong to the package and to the
    // consumption screen. A summed row (id 0) matches nothing.
    return QStringLiteral(
        "update tavix_pcp.item_tabela_pcp_insumo\n"
        "   set codigo_material = :CODIGO_MATERIAL,\n"
        "       codigo_unidade_medida = :CODIGO_UNIDADE_MEDIDA,\n"
        "       sequencial_produto = :SEQUENCIAL_PRODUTO,\n"
        "       codigo_almoxarifado = :CODIGO_ALMOXARIFADO,\n"
        "       codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,\n"
        "       codigo_conta_contabil = :CODIGO_CONTA_CONTABIL,\n"
        "       especie = :ESPECIE,\n"
        "       descartar = :DESCARTAR,\n"
        "       requisicao = :REQUISICAO,\n"
        "       insumo_rastreado = :INSUMO_RASTREADO\n"
        " where id_item_tabela_pcp_insumo = :OLD_ID_ITEM_TABELA_PCP_INSUMO");
}

// Age is judged by the id, not by data_encerramento, so the order holds even when two endings
// share a date or have none. An order without endings gives no rows.
QString endings() {
    return QStringLiteral(
        "select id_tabela_pcp_encerramento, data_encerramento, tipo_encerramento\n"
        "  from tavix_pcp.tabela_pcp_encerramento\n"
        " where id_tabela_pcp = :ID\n"
        " order by id_tabela_pcp_encerramento");
}

// Uses the same id order as endings(), reversed and cut to one row, so it returns the ending that
// comes last there. It also reads the closing and consumption dates, which endings() leaves out.
// With no ending the result is empty, not a row of nulls.
QString latestEnding() {
    return QStringLiteral(
        "select id_tabela_pcp_encerramento, data_encerramento, data_fechamento, data_finalizacao_consumo,\n"
        "       tipo_encerramento\n"
        "  from tavix_pcp.tabela_pcp_encerramento\n"
        " where id_tabela_pcp = :ID\n"
        " order by id_tabela_pcp_encerramento desc\n"
        " limit 1");
}

}  // namespace inputs::sql
