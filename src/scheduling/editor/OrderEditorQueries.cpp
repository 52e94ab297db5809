/*
 * Builds the SQL texts behind the order header and runs none of them; callers bind the named
 * parameters and execute. The queries work largely in pairs: a lookup lists the choices with
 * quoted column titles, and its partner reads the one code typed in the field. Only
 * atualizaTurnoItens writes; the others are selects. Text is assembled from fixed fragments, and
 * the one name taken from a caller is checked against a list first.
 */
#include "OrderEditorQueries.h"

#include <QStringList>

namespace editor::sql {
namespace {

// The lines a database user may plan: a permitted company, assigned to the user, and of
// the current company unless planning is centralised.
const char* const kLinhaDoUsuario =
    "   and l.codigo_empresa in (select p.codigo_empresa from tavix.empresas_permitidas p) "
    "   and exists (select 1 from tavix_pcp.usuario_linha_producao u "
    "                where u.id_linha_producao = l.id_linha_producao and u.usuario = session_user) "
    "   and (l.codigo_empresa = pkg_tavix.get_empresa() "
    "        or coalesce((select c.pcp_centralizado from tavix.config_tavix c), 0) = 1) ";

}  // namespace

QString linha() {
    return QStringLiteral(
        "select /*PRG# 7173*/ l.codigo_empresa, l.tipo_processo, l.lote_abate_etiqueta, l.lote_abate_etiqueta_op, "
        "       l.lote_abate_etiqueta_op_default, l.informar_qtde_pecas, l.possui_etapas_producao, "
        "       l.gera_materia_prima_produto, l.utiliza_un_medida_insumo_cons, l.utiliza_turno_producao, "
        "       l.utiliza_mix_corte, l.editar_modificar_tara, l.controlar_insumo, l.producao_conjunta "
        "  from tavix_pcp.linha_producao l "
        " where l.id_linha_producao = :ID_LINHA_PRODUCAO");
}

QString parametros() {
    return QStringLiteral(
        "select /*PRG# 7173*/ finaliza_ordem_automatico, usa_ordem_producao_generica, filtrar_ordem_venda_linha, "
        "       relaciona_recepcao_com_op, exige_produto_materia_prima_op, imprime_lote_abate_testeira, "
        "       controla_producao_terminal, localiza_materia_prima_desossa, certificado_recepcao_etiqueta "
        "  from tavix_pcp.parametros "
        " where codigo_empresa = :CODIGO_EMPRESA");
}

// The coalesce covers a null column only. A company without a parameter row gives no row at all,
// not 0.
QString parametroMateriais() {
    return QStringLiteral(
        "select /*PRG# 7173*/ coalesce(utiliza_normativa_brc, 0) utiliza_normativa_brc "
        "  from tavix_mat.parametro_materiais "
        " where codigo_empresa = :CODIGO_EMPRESA");
}

QString habilitadoUe() {
    return QStringLiteral(
        "select /*PRG# 7173*/ habilitado_ue from tavix_pec.parametros where codigo_empresa = :CODIGO_EMPRESA");
}

QString status() {
    return QStringLiteral(
        "select /*PRG# 7173*/ usuario_fechamento, data_fechamento, data_encerramento "
        "  from tavix_pcp.tabela_pcp "
        " where id_tabela_pcp = :ID_TABELA_PCP");
}

// In PostgreSQL || yields null when either side is null, so a shift without a descricao gets a
// null label rather than "(3) - ".
QString turnoProducao() {
    return QStringLiteral(
        "select /*PRG# 7173*/ id_turno_producao, '(' || id_turno_producao || ') - ' || descricao descricao "
        "  from tavix_pcp.turno_producao "
        " order by id_turno_producao");
}

// kLinhaDoUsuario starts with "and" and refers to alias l, so it can only follow a where clause on
// linha_producao l. With no config_tavix row, or a null flag, pcp_centralizado counts as 0 and
// only lines of the current company remain. A null tipo_processo fails the <> 'T' test too, so
// such a line is not listed.
QString lookupLinha() {
    return QStringLiteral(
               "select /*PRG# 7173*/ l.id_linha_producao \"Código\", l.descricao \"Descrição\" "
               "  from tavix_pcp.linha_producao l "
               " where l.ativa = 1 and l.tipo_processo <> 'T' ") +
           QLatin1String(kLinhaDoUsuario);
}

// Returns ativa and tipo_processo instead of filtering on them, so the caller can tell an inactive
// line from one the user may not plan, which gives no row.
QString linhaDoUsuario() {
    return QStringLiteral(
               "select /*PRG# 7173*/ l.descricao, l.tipo_processo, l.codigo_empresa, l.ativa, l.pesagem, "
               "       l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao, "
               "       l.data_producao_igual_program, l.valida_data_encerramento_op, l.producao_conjunta, "
               "       l.obriga_ordem_recebimento_op "
               "  from tavix_pcp.linha_producao l "
               " where l.id_linha_producao = :ID_LINHA_PRODUCAO ") +
           QLatin1String(kLinhaDoUsuario);
}

// On a line without orders max is null, so the result is 1; with priorities 2 and 7 it is 8, as
// gaps are not filled.
QString proximaPrioridade() {
    return QStringLiteral(
        "select /*PRG# 7173*/ coalesce(max(prioridade), 0) + 1 prioridade "
        "  from tavix_pcp.tabela_pcp where id_linha_producao = :ID_LINHA_PRODUCAO");
}

// The base text holds accented titles and must go through fromUtf8; the appended conditions are
// plain ASCII, so Latin-1 is enough. The base ends inside its where clause, which is why each
// addition begins with " and".
QString lookupFamilia(const QString& tipoProcesso) {
    // One fixed text per kind of line: deboning and offal lines see their own families only.
    const char* const base =
        "select /*PRG# 7173*/ f.codigo_familia \"Código\", f.descricao \"Descrição\", "
        "       f.rendimento_total \"Rendimento %\", f.ativo \"Ativo\" "
        "  from tavix_pcp.familia f "
        " where f.ativo = 1";
    if (tipoProcesso == QLatin1String("D"))
        return QString::fromUtf8(base) + QLatin1String(" and f.tipo_processo = 'D'");
    if (tipoProcesso == QLatin1String("M"))
        return QString::fromUtf8(base) + QLatin1String(" and f.tipo_processo = 'M'");
    // Other kinds of line are offered the active families of every kind, 'D' and 'M' included.
    return QString::fromUtf8(base);
}

// The casts give the server a type for the parameter even when it is null. With 'D' bound, a
// family of kind 'M' gives no row; with null, either is found. ativo is returned, not filtered, so
// an inactive family still comes back.
QString familia() {
    return QStringLiteral(
        "select /*PRG# 7173*/ f.descricao, f.peso_medio, f.rendimento_total, f.id_familia, f.ativo "
        "  from tavix_pcp.familia f "
        " where f.codigo_familia = :CODIGO_FAMILIA "
        "   and (cast(:TIPO_PROCESSO as varchar) is null or f.tipo_processo = cast(:TIPO_PROCESSO as varchar))");
}

QString possuiItens() {
    return QStringLiteral(
        "select /*PRG# 7173*/ count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp = :ID_TABELA_PCP");
}

// A null ativa counts as active. Using exists instead of joins keeps an entity that is both
// customer and supplier from appearing twice.
QString lookupEntidadeTerceira() {
    return QStringLiteral(
        "select distinct /*PRG# 7173*/ e.codigo_entidade \"Código\", e.nome \"Nome\" "
        "  from tavix_ven.entidade e "
        " where coalesce(e.ativa, 1) = 1 "
        "   and (exists (select 1 from tavix_fin.cliente c where c.id_entidade = e.id_entidade) "
        "        or exists (select 1 from tavix_mat.fornecedor f where f.id_entidade = e.id_entidade)) "
        " order by \"Nome\"");
}

// Unlike the lookup this ignores ativa, so the code of an inactive entity still resolves to its
// name.
QString entidadeTerceira() {
    return QStringLiteral(
        "select /*PRG# 7173*/ e.nome "
        "  from tavix_ven.entidade e "
        " where e.codigo_entidade = :CODIGO_ENTIDADE "
        "   and (exists (select 1 from tavix_fin.cliente c where c.id_entidade = e.id_entidade) "
        "        or exists (select 1 from tavix_mat.fornecedor f where f.id_entidade = e.id_entidade))");
}

// The left join keeps receptions without an entity, with supplier code and name null. Receptions
// of the same date are ordered by the higher id first.
QString lookupRecepcao() {
    return QStringLiteral(
        "select /*PRG #7179*/ r.id_recepcao_produto \"Ordem Recebimento\", e.codigo_entidade \"Fornecedor\", "
        "       e.nome \"Razão Social\", r.certificado_sanitario \"Certificado Sanitário\" "
        "  from tavix_ven.recepcao_produto r "
        "  left join tavix_ven.entidade e on e.id_entidade = r.id_entidade "
        " where r.codigo_empresa = cast(:CODIGO_EMPRESA as numeric) "
        " order by r.data_recepcao desc, r.id_recepcao_produto desc");
}

// A row with a null name means a reception without a supplier entity; no row means the id does not
// belong to that company.
QString recepcao() {
    return QStringLiteral(
        "select /*PRG #7179*/ e.nome nome_fornecedor, r.certificado_sanitario "
        "  from tavix_ven.recepcao_produto r "
        "  left join tavix_ven.entidade e on e.id_entidade = r.id_entidade "
        " where r.codigo_empresa = :CODIGO_EMPRESA "
        "   and r.id_recepcao_produto = :ID_RECEPCAO_PRODUTO");
}

QString possuiLoteEntrada() {
    return QStringLiteral(
        "select /*PRG# 7173*/ count(*) from tavix_pcp.lote_entrada where id_tabela_pcp = :ID_TABELA_PCP");
}

QString atualizaTurnoItens(const QString& column) {
    static const QStringList shifts{QStringLiteral("TURNO1"), QStringLiteral("TURNO2"), QStringLiteral("TURNO3"),
                                    QStringLiteral("TURNO4")};
    // Case and outer blanks are ignored: " turno2 " is matched as TURNO2 and written into the
    // statement as turno2.
    const QString c = column.trimmed().toUpper();
    // A column name cannot be a bound parameter, so only these four names reach the text. The
    // caller must test for an empty result before executing it. PostgreSQL runs the update inside
    // the with clause although nothing reads itens, and the row count it reports is that of
    // ordem_producao alone.
    if (!shifts.contains(c)) return {};
    // Items and raw materials change together or not at all.
    return QStringLiteral(
               "with itens as (update tavix_pcp.item_tabela_pcp set %1 = :VALOR where id_tabela_pcp = :ID_TABELA_PCP) "
               "update tavix_pcp.ordem_producao set %1 = :VALOR where id_tabela_pcp = :ID_TABELA_PCP")
        .arg(c.toLower());
}

// An item's own sales order wins over the header's: with 120 on the item and 100 on the order,
// only 120 is searched for a sheet. When both are null the inner query finds nothing, and the
// product's own sheet alone decides. A product used by several items is listed once, and one
// uncovered item is enough to list it.
QString productsWithoutSheet() {
    // The sales order item's sheet first, else the product's.
    return QStringLiteral(
        "select distinct p.codigo_produto\n"
        "  from tavix_pcp.item_tabela_pcp i\n"
        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
        "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
        " where i.id_tabela_pcp = :ID\n"
        "   and p.id_ficha_tecnica is null\n"
        "   and not exists (select 1 from tavix_ven.ordem_venda_item v\n"
        "                    where v.id_ordem_venda = coalesce(i.id_ordem_venda, t.id_ordem_venda)\n"
        "                      and v.sequencial_produto = i.sequencial_produto\n"
        "                      and v.id_ficha_tecnica is not null)\n"
        " order by p.codigo_produto");
}

}  // namespace editor::sql
