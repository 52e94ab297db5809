/*
 * Supplies the SQL text of the copy dialog; the functions only return statements with named
 * parameters and run nothing. Where a statement takes its orders from kSources, an id of 0
 * switches it from one order to the numbers stored in tavix.clausula_in, so those must be written
 * before it runs. clearTicked and addTicked do that as a pair. The two line statements share one
 * permission filter, so the search and the check of a typed line agree on who may use it.
 */
#include "CopySql.h"

namespace copy::sql {

namespace {

// The orders a statement speaks of: the one given, or those under key 11 for 0.
const char* const kSources =
    "(select cast(:ID_TABELA_PCP as numeric) as id where cast(:ID_TABELA_PCP as numeric) <> 0\n"
    "  union\n"
    " select c.numero from tavix.clausula_in c where c.chave = 11 and cast(:ID_TABELA_PCP as numeric) = 0) s";

}  // namespace

QString sourceOrder() {
    return QStringLiteral(
        "select /*PRG #7182*/ t.*, f.codigo_familia,\n"
        "       (select count(*) from tavix_pcp.item_tabela_pcp i where i.id_tabela_pcp = t.id_tabela_pcp) as total\n"
        "  from tavix_pcp.tabela_pcp t\n"
        "  left join tavix_pcp.familia f on f.id_familia = t.id_familia\n"
        " where t.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)");
}

QString sourceDescription() {
    return QStringLiteral(
        "select /*PRG #7182*/ descricao from tavix_pcp.tabela_pcp where id_tabela_pcp = cast(:ID_TABELA_PCP as "
        "numeric)");
}

// One existing source is enough for a row: with three numbers stored and two of them unknown, the
// check still passes.
QString sourcesExist() {
    return QStringLiteral("select /*PRG #7182*/ 1 from tavix_pcp.tabela_pcp t join ") + QLatin1String(kSources) +
           QStringLiteral(" on s.id = t.id_tabela_pcp limit 1");
}

QString tickedNumbers() {
    return QStringLiteral(
        "select /*PRG #7182*/ distinct c.numero from tavix.clausula_in c where c.chave = 11 and c.numero is not null "
        "order by c.numero");
}

// The lateral join calls the function once per source order. Because its result is used inside
// "in", a product reported for several orders is listed once.
QString duplicateProducts() {
    return QStringLiteral(
               "select /*PRG #7182*/ p.codigo_produto, p.descricao\n"
               "  from tavix_ven.produto p\n"
               " where p.sequencial_produto in (select d.sequencial_produto from ") +
           QLatin1String(kSources) +
           QStringLiteral(
               "\n      cross join lateral pkg_tabela_pcp.produtos_duplicados(s.id) d)\n"
               " order by p.codigo_produto");
}

// Takes a single order and does not read the stored numbers, so an id of 0 does not stand for the
// ticked orders here.
QString productsOutsideFamily() {
    return QStringLiteral(
        "select /*PRG #7182*/ p.codigo_produto, p.descricao\n"
        "  from tavix_ven.produto p\n"
        " where p.sequencial_produto in (select f.sequencial_produto\n"
        "                                  from pkg_tabela_pcp.produtos_fora_da_familia(cast(:ID_TABELA_PCP as "
        "numeric)) f)\n"
        " order by p.codigo_produto");
}

namespace {
// Starts with "and" and uses the alias l, so it can only follow an existing where clause over
// linha_producao. The line's company must be permitted and the line assigned to the database
// session's user.
const char* const kLinesOfUser =
    "   and l.codigo_empresa in (select ep.codigo_empresa from tavix.empresas_permitidas ep)\n"
    "   and exists (select 1 from tavix_pcp.usuario_linha_producao u\n"
    "                where u.id_linha_producao = l.id_linha_producao and u.usuario = session_user)";
}

// Offers the lines of the given company, or of all permitted companies when pcp_centralizado is 1;
// a null or absent setting counts as 0.
QString linesLookup() {
    return QStringLiteral(
               "select /*PRG #7182*/ l.id_linha_producao \"Código\", l.descricao \"Descrição\"\n"
               "  from tavix_pcp.linha_producao l\n"
               " where l.ativa = 1\n"
               "   and (l.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
               "        or coalesce((select c.pcp_centralizado from tavix.config_tavix c), 0) = 1)\n") +
           QLatin1String(kLinesOfUser);
}

// No row means unknown, inactive or not open to this user; the dialog treats the three alike.
QString lineOfUser() {
    return QStringLiteral(
               "select /*PRG #7182*/ l.descricao, l.data_producao_igual_program, l.tipo_processo, "
               "l.dias_limite_data_abate\n"
               "  from tavix_pcp.linha_producao l\n"
               " where l.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)\n"
               "   and l.ativa = 1\n") +
           QLatin1String(kLinesOfUser);
}

QString clearTicked() { return QStringLiteral("delete from tavix.clausula_in where chave = 11"); }

// Adds to what is stored, so clearTicked must run first. One array parameter brings all numbers in
// a single statement.
QString addTicked() {
    return QStringLiteral(
        "insert into tavix.clausula_in (chave, numero) select 11, x from unnest(cast(:IDS as numeric[])) x");
}

// The program returns an array, which unnest turns into rows. The casts give a type to parameters
// that may be null, such as dates not filled in.
QString copyOrders() {
    return QStringLiteral(
        "select /*PRG #7182*/ unnest(pkg_tabela_pcp.copiar_ordem_producao(cast(:id_ordem_producao as numeric), "
        "cast(:data_producao as timestamp), cast(:data_abate as timestamp), cast(:data_programacao as timestamp), "
        "cast(:id_linha_producao as numeric), cast(:data_etiqueta as timestamp), cast(:copiar_materia_prima as "
        "numeric), cast(:p_quantidade as numeric))) as id_tabela_pcp");
}

}  // namespace copy::sql
