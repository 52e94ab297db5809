/*
 * Builds the statements the item dialog runs for rooms and addresses, for the destination line and
 * process, and for the technical sheet. Nothing is executed here: the functions return text, and
 * the caller binds the named parameters and opens the query. The two room statements share one
 * from/where fragment, and the two item statements come from one builder, so a change to either
 * shared text reaches both users. The column aliases matter outside as well, because
 * ItemStorage::bind() attaches labels, combos and grids to them by name.
 */
#include "ItemStorageSql.h"

namespace itemdialog::sql {

namespace {

// Rooms that hold at least one active address of an allowed company's warehouse.
const char* const kCamaraComEndereco =
    "  from tavix_mat.camara c\n"
    "  join tavix_mat.endereco_almoxarifado ea on ea.id_camara = c.id_camara\n"
    "  join tavix_mat.almoxarifado a on a.codigo_almoxarifado = ea.codigo_almoxarifado\n"
    " where a.codigo_empresa in (select p.codigo_empresa from tavix.empresas_permitidas p)\n"
    "   and ea.ativo = 1\n"
    "   and c.ativo = 1\n";

// A row belongs to the hierarchy when following its parents reaches a row without a
// parent; its level is the number of rows on that path. Parents are followed across
// sheets, so a row hung under another sheet's row still gets its place (and is then
// left out of the tree, which has no such parent). A parent chain that loops never
// reaches a top row and leaves its rows out.
QString itens(bool component) {
    // The component form adds the level of the row the component hangs under, so its rows continue
    // the outer tree: with :PARAMETRO_LEVEL = 2, rows at levels 1 and 2 come back as 3 and 4. The
    // alias needs its double quotes because # is not allowed in a plain identifier. The plain form
    // has no :PARAMETRO_LEVEL at all.
    const QString level = component ? QStringLiteral("h.nivel + cast(:PARAMETRO_LEVEL as integer) as \"level#2\"")
                                    : QStringLiteral("h.nivel as level");
    // The recursion starts at every row of the sheet and climbs. For row 30 under 20 under 10 it
    // yields (30, parent 20, level 1), (30, parent 10, level 2) and (30, no parent, level 3);
    // hierarquia keeps the last, so row 30 has level 3. visitados holds the ids already passed and
    // ends a looping chain. A top row's null parent is returned as 0. The final order by level
    // puts a parent ahead of its children. %1 takes the level column chosen above.
    return QStringLiteral(R"(with recursive caminho (id_ficha_tecnica_item, id_acima, nivel, visitados) as (
    select fi.id_ficha_tecnica_item, fi.id_ficha_tecnica_item_pai, 1, array[fi.id_ficha_tecnica_item]
      from tavix_pcp.ficha_tecnica_item fi
     where fi.id_ficha_tecnica = cast(:ID_FICHA_TECNICA as numeric)
    union all
    select c.id_ficha_tecnica_item, p.id_ficha_tecnica_item_pai, c.nivel + 1, c.visitados || p.id_ficha_tecnica_item
      from caminho c
      join tavix_pcp.ficha_tecnica_item p on p.id_ficha_tecnica_item = c.id_acima
     where p.id_ficha_tecnica_item <> all (c.visitados)
), hierarquia as (
    select c.id_ficha_tecnica_item, c.nivel from caminho c where c.id_acima is null
)
select /*PRG#7180*/ %1,
       fi.id_ficha_tecnica_item, fi.id_ficha_tecnica, coalesce(fi.id_ficha_tecnica_item_pai, 0) as id_ficha_tecnica_item_pai,
       fi.id_ficha_tecnica_componente, fi.codigo_material, fi.tipo, fi.especie,
       case fi.tipo when 'C' then fc.descricao when 'M' then m.nome else fi.descricao end as descricao_item,
       case fi.tipo when 'C' then 'Componente' when 'M' then 'Matéria-Prima' else 'Grupo' end as descricao_tipo,
       fi.quantidade as consumo_previsto, cast(null as numeric) as consumo_real,
       coalesce(nullif(trim(fi.codigo_unidade_medida), ''), '?') as codigo_unidade_medida,
       fi.id_cor, cor.descricao as descricao_cor,
       fi.id_processo, pr.descricao as descricao_processo,
       f.fator
  from hierarquia h
  join tavix_pcp.ficha_tecnica_item fi on fi.id_ficha_tecnica_item = h.id_ficha_tecnica_item
  join tavix_pcp.ficha_tecnica f on f.id_ficha_tecnica = fi.id_ficha_tecnica
  left join tavix_pcp.ficha_tecnica fc on fc.id_ficha_tecnica = fi.id_ficha_tecnica_componente
  left join tavix_mat.material m on m.codigo_material = fi.codigo_material
  left join tavix_pcp.cor cor on cor.id_cor = fi.id_cor
  left join tavix_pcp.processo pr on pr.id_processo = fi.id_processo
)")
               .arg(level) +
           QStringLiteral(" order by h.nivel, fi.tipo, fi.id_ficha_tecnica_item");
}

}  // namespace

// A room joins once per matching address, so distinct brings it back to one row. The shared
// fragment already ends inside a where clause, which is why the text added after it starts with
// "and". With select distinct the sort column must also be selected, as c.descricao is.
QString lookupCamara() {
    return QStringLiteral(
               "select distinct /*PRG# 6886*/ c.codigo_camara \"Código\", c.descricao \"Descrição\",\n"
               "       c.numero_camara \"Número Câmara\", a.codigo_empresa \"Empresa\"\n") +
           QLatin1String(kCamaraComEndereco) +
           QStringLiteral(
               "   and ea.codigo_almoxarifado = cast(:CODIGO_ALMOXARIFADO as numeric)\n"
               " order by c.descricao");
}

// No warehouse is asked for, so a code is found wherever an allowed company has an active address.
// If several rooms share the code, each gives a row and the lowest id_camara comes first.
QString camara() {
    return QStringLiteral("select distinct /*PRG# 6886*/ c.id_camara, c.descricao\n") +
           QLatin1String(kCamaraComEndereco) +
           QStringLiteral(
               "   and c.codigo_camara = cast(:CODIGO_CAMARA as varchar)\n"
               " order by c.id_camara");
}

// Address rows refer to their room by id_camara while the dialog holds the room's code, so the
// join to camara is what translates one into the other.
QString lookupEndereco() {
    return QStringLiteral(
        "select /*PRG# 6886*/ e.busca \"Código\", e.descricao \"Descrição\"\n"
        "  from tavix_mat.endereco_almoxarifado e\n"
        "  join tavix_mat.camara c on c.id_camara = e.id_camara\n"
        " where e.ativo = 1\n"
        "   and e.codigo_almoxarifado = cast(:CODIGO_ALMOXARIFADO as numeric)\n"
        "   and c.codigo_camara = cast(:CODIGO_CAMARA as varchar)");
}

// Uses the same warehouse, room and active conditions as lookupEndereco(), so a code picked there
// is found again here. Change the conditions in both places together.
QString endereco() {
    return QStringLiteral(
        "select /*PRG# 6886*/ e.descricao, e.id_endereco_almoxarifado\n"
        "  from tavix_mat.endereco_almoxarifado e\n"
        "  join tavix_mat.camara c on c.id_camara = e.id_camara\n"
        " where e.busca = cast(:BUSCA as varchar)\n"
        "   and e.codigo_almoxarifado = cast(:CODIGO_ALMOXARIFADO as numeric)\n"
        "   and e.ativo = 1\n"
        "   and c.codigo_camara = cast(:CODIGO_CAMARA as varchar)\n"
        " order by e.id_endereco_almoxarifado");
}

// "is distinct from" keeps the list filled when :ID_LINHA_PRODUCAO is null; a plain <> would
// compare with null and drop every row. The user's permission is tested with exists rather than a
// join, so several permission rows for one line do not repeat it. campo_ordem is 1 for the current
// company and 2 for the others, which sorts its lines first.
QString linhaProducaoDestino() {
    return QStringLiteral(R"(select /*PRG# 7173*/ l.id_linha_producao, l.codigo_empresa, l.descricao,
       l.codigo_almoxarifado_producao, e.uf, e.sif,
       case when l.codigo_empresa = pkg_tavix.get_empresa() then 1 else 2 end as campo_ordem
  from tavix_pcp.linha_producao l
  join tavix_fis.empresa e on e.codigo_empresa = l.codigo_empresa
 where l.ativa = 1
   and l.codigo_empresa in (select ep.codigo_empresa from tavix.empresas_permitidas ep)
   and exists (select 1 from tavix_pcp.usuario_linha_producao u
                where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user))
   and l.id_linha_producao is distinct from cast(:ID_LINHA_PRODUCAO as numeric)
 order by campo_ordem, l.descricao)");
}

// Only 'A' reads as automatic weighing; a null or any other code falls to 'Manual'. With a null
// line the comparison matches nothing and the list is empty.
QString processoDestino() {
    return QStringLiteral(R"(select /*PRG# 7173*/ lp.id_linha_producao_processo, lp.id_linha_producao, p.id_processo,
       p.descricao as descricao_processo, lp.sequencia,
       lp.pesagem_entrada,
       case lp.pesagem_entrada when 'A' then 'Automática' else 'Manual' end as descricao_pesagem_entrada,
       lp.pesagem_saida,
       case lp.pesagem_saida when 'A' then 'Automática' else 'Manual' end as descricao_pesagem_saida,
       lp.agrupar, lp.imprimir_etiqueta
  from tavix_pcp.linha_producao_processo lp
  join tavix_pcp.processo p on p.id_processo = lp.id_processo
 where lp.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)
 order by lp.sequencia)");
}

// A kind other than 'P' or 'C' gives a null descricao_tipo, as the case has no else. The left join
// keeps a sheet that has no colour.
QString fichaTecnica() {
    return QStringLiteral(R"(select /*PRG#7180*/ f.id_ficha_tecnica, f.descricao, f.tipo,
       case f.tipo when 'P' then 'Produto Acabado' when 'C' then 'Componente' end as descricao_tipo,
       f.fator, f.codigo_unidade_medida, f.id_cor, c.descricao as descricao_cor, f.codigo_empresa, f.ativo
  from tavix_pcp.ficha_tecnica f
  left join tavix_pcp.cor c on c.id_cor = f.id_cor
 where f.id_ficha_tecnica = cast(:ID_FICHA_TECNICA as numeric))");
}

// Takes :ID_FICHA_TECNICA alone and names the level column "level".
QString itensFicha() { return itens(false); }
// Needs :PARAMETRO_LEVEL bound as well; a null there would make every level null.
QString itensComponente() { return itens(true); }

// The second sort key keeps the order stable when two processes of the sheet share the same ordem.
QString processosFicha() {
    return QStringLiteral(R"(select /*PRG#7180*/ fp.id_ficha_tecnica_processo, fp.id_ficha_tecnica, fp.id_processo,
       p.descricao as descricao_processo, fp.ordem
  from tavix_pcp.ficha_tecnica_processo fp
  join tavix_pcp.processo p on p.id_processo = fp.id_processo
 where fp.id_ficha_tecnica = cast(:ID_FICHA_TECNICA as numeric)
 order by fp.ordem, fp.id_processo)");
}

// The left join keeps a conversion whose unit code has no row in unidade_medida; its description
// is then null.
QString unidadesFicha() {
    return QStringLiteral(
        R"(select /*PRG#7180*/ fu.id_ficha_tecnica_unidade, fu.id_ficha_tecnica, fu.codigo_unidade_medida,
       u.descricao as descricao_unidade, fu.fator
  from tavix_pcp.ficha_tecnica_unidade fu
  left join tavix_mat.unidade_medida u on u.codigo_unidade_medida = fu.codigo_unidade_medida
 where fu.id_ficha_tecnica = cast(:ID_FICHA_TECNICA as numeric)
 order by fu.codigo_unidade_medida)");
}

}  // namespace itemdialog::sql
