/*
 * Builds the PostgreSQL text that the raw-material dialog sends to the database; nothing is
 * executed here. The statements work in groups that have to agree with each other: a list to
 * choose from, a check that reads one row for a typed key, and the insert and delete of a link
 * row. Callers supply values under the :NAME placeholders, most of them wrapped in a cast so that
 * a text or a double can be bound to a numeric column. The Clausula markers are ordinary SQL
 * comments, so a statement still runs when nothing is put in their place.
 */
#include "RawMaterialDialogSql.h"

namespace rawmaterials::dialogsql {

// The two variants need different parameters: :ID_FAMILIA occurs only when hangingLine is false,
// and :CODIGO_PRODUTO only when byCode is true. A caller has to bind exactly what its combination
// of flags produces.
QString products(bool hangingLine, bool yields, bool byCode) {
    // The fragment starts with its own comma because it is appended straight after the last
    // column. It reads from the alias um, so it must be switched on and off together with
    // unitJoin; one without the other gives either an unknown alias or a useless join.
    const QString unit =
        byCode ? QStringLiteral(", p.codigo_unidade_medida, um.descricao as descricao_unidade_medida") : QString();
    const QString unitJoin = byCode ? QStringLiteral(
                                          "\n  left join tavix_mat.unidade_medida um on um.codigo_unidade_medida = "
                                          "p.codigo_unidade_medida")
                                    : QString();
    // It starts with "and", which is why the hanging variant carries the otherwise idle "where
    // true": the text stays valid both with and without the code condition.
    const QString code = byCode ? QStringLiteral("\n   and p.codigo_produto = :CODIGO_PRODUTO") : QString();
    // The inner join to material drops products whose codigo_material is null or unknown. Family
    // and yields play no part here, so this return comes before the yield rule is built. The
    // three-argument arg replaces %1 to %3 in a single pass, so inserted text is not searched for
    // further markers.
    if (hangingLine)
        return QStringLiteral(
                   "select * from (\n"
                   "select p.codigo_produto as \"Código\", p.descricao as \"Descrição\"%1\n"
                   "  from tavix_ven.produto p\n"
                   "  join tavix_mat.material m on m.codigo_material = p.codigo_material%2\n"
                   " where true%3\n"
                   ") q\n"
                   "/* Clausula WHERE */\n"
                   " order by 1\n"
                   "/* Clausula ORDER BY */")
            .arg(unit, unitJoin, code);
    // The yield group ties a production product to the family when the plant computes yields.
    const QString yieldRule =
        yields ? QStringLiteral(
                     "\n   and p.id_grupo is not null\n"
                     "   and exists (select 1 from tavix_pcp.grupo g join tavix_pcp.familia f on f.id_familia = "
                     "g.id_familia\n"
                     "                where g.id_grupo = p.id_grupo\n"
                     "                  and (cast(:ID_FAMILIA as numeric) is null\n"
                     "                       or coalesce(p.pertence_varias_familias, 0) = 1\n"
                     "                       or f.id_familia = cast(:ID_FAMILIA as numeric)))")
               : QString();
    // A product passes by either of two routes: its material is listed in familia_materia_prima,
    // or it is a production product by material type and line origin. The yield rule %3 sits
    // inside the second route only, while the code condition %4 stands outside the outer
    // parentheses and binds both. With family 7 and yields on, a product whose material is listed
    // for family 7 passes even without an id_grupo; moving a parenthesis would change that. A null
    // :ID_FAMILIA accepts every family, and the cast gives PostgreSQL a type for the "is null"
    // test.
    return QStringLiteral(
               "select * from (\n"
               "select p.codigo_produto as \"Código\", p.descricao as \"Descrição\"%1\n"
               "  from tavix_ven.produto p%2\n"
               " where (exists (select 1 from tavix_pcp.familia_materia_prima fmp\n"
               "                 where fmp.codigo_material = p.codigo_material\n"
               "                   and (cast(:ID_FAMILIA as numeric) is null or fmp.id_familia = cast(:ID_FAMILIA "
               "as numeric)))\n"
               "        or (exists (select 1 from tavix_mat.material m join tavix_ven.linha l on l.sequencial_linha "
               "= p.sequencial_linha\n"
               "                     where m.codigo_material = p.codigo_material and m.tipo_material = 'P'\n"
               "                       and l.origem in ('P', 'M', 'E', 'I'))%3))%4\n"
               ") q\n"
               "/* Clausula WHERE */\n"
               " order by 1\n"
               "/* Clausula ORDER BY */")
        .arg(unit, unitJoin, yieldRule, code);
}

// A null ativo counts as active and a null sobra_producao as no leftover, through the coalesce
// defaults. With leftover true the list is narrowed to lots flagged 1; with false the flag is not
// examined. The WHERE marker follows an existing where here, unlike in the statements that wrap
// their query in q.
QString productionLots(bool leftover) {
    return QStringLiteral(
               "select numero_lote as \"Lote\", descricao as \"Descrição\"\n"
               "  from tavix_pcp.parametro_lote\n"
               " where codigo_empresa = :CODIGO_EMPRESA and operacao = :OPERACAO and coalesce(ativo, 1) = 1%1\n"
               "/* Clausula WHERE */\n"
               " order by numero_lote\n"
               "/* Clausula ORDER BY */")
        .arg(leftover ? QStringLiteral(" and coalesce(sobra_producao, 0) = 1") : QString());
}

// Several rows may share a number, so the order by together with limit 1 makes the choice stable:
// the smallest id_parametro_lote wins. For ids 12 and 40 with the same number, 12 is returned. A
// null sobra_producao matches a :SOBRA of 0.
QString productionLotByNumber() {
    return QStringLiteral(
        "select id_parametro_lote, descricao\n"
        "  from tavix_pcp.parametro_lote\n"
        " where codigo_empresa = :CODIGO_EMPRESA and numero_lote = cast(:NUMERO_LOTE as numeric)\n"
        "   and operacao = :OPERACAO and coalesce(sobra_producao, 0) = cast(:SOBRA as numeric)\n"
        " order by id_parametro_lote limit 1");
}

QString origins() {
    return QStringLiteral(
        "select id_procedencia as \"Código\", descricao as \"Descrição\" from tavix_pcp.procedencia\n"
        "/* Clausula WHERE */\n"
        " order by id_procedencia\n"
        "/* Clausula ORDER BY */");
}

// One read returns both the text to show and the costing method code of the same origin. An
// unknown id gives no row.
QString originDescription() {
    return QStringLiteral(
        "select descricao, metodo_custo_mp from tavix_pcp.procedencia where id_procedencia = cast(:ID as numeric)");
}

// Codes outside the list fall through to the else and are shown as stored, so a new method still
// displays something. A null method yields null, because the else returns the column itself.
QString valuationText() {
    return QStringLiteral(
        "select case p.metodo_custo_mp when 'NF' then 'NOTA FISCAL DE COMPRA'\n"
        "                              when 'AB' then 'ABATE DO DIA SELECIONADO'\n"
        "                              when 'ANT' then 'ABATE DO DIA ANTERIOR'\n"
        "                              when 'MAN' then 'VALORIZAÇÃO MANUAL'\n"
        "                              when 'CMP' then 'CUSTO MÉDIO PONDERADO'\n"
        "                              else p.metodo_custo_mp end as descritivo_valorizacao_custo\n"
        "  from tavix_pcp.procedencia p where p.id_procedencia = cast(:ID_PROCEDENCIA as numeric)");
}

// The day is a half-open range: a :DATA at 14:30 covers 00:00 of that day up to, but not
// including, 00:00 of the next, so lots stored with a time are found as well. The line is taken
// from the purchase order, hence the inner join. Owner and destination are left joins, and a lot
// lacking either is listed with that column null. Entity code 4521 is shown as 0000004521 before
// the name. The lower-case columns data_lote and id_lote_abate must remain in q because the outer
// order by uses them.
QString slaughterLotsOfDay() {
    return QStringLiteral(
        "select * from (\n"
        "select l.numero_lote as \"Nr Lote\",\n"
        "       lpad(e.codigo_entidade::text, 10, '0') || '-' || e.nome as \"Fornecedor\",\n"
        "       d.sigla || '-' || d.descricao as \"Procedência\", l.data as data_lote, l.id_lote_abate\n"
        "  from tavix_pec.lote_abate l\n"
        "  join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
        "  left join tavix_pec.destino_abate d on d.id_destino_abate = l.id_destino_abate\n"
        "  left join tavix_ven.entidade e on e.id_entidade = oc.id_entidade_proprietario\n"
        " where oc.id_linha_producao = cast(:LINHA as numeric)\n"
        "   and l.data >= date_trunc('day', cast(:DATA as timestamp))\n"
        "   and l.data < date_trunc('day', cast(:DATA as timestamp)) + interval '1 day'\n"
        ") q\n"
        "/* Clausula WHERE */\n"
        " order by data_lote desc, id_lote_abate desc\n"
        "/* Clausula ORDER BY */");
}

QString slaughterLotDescription() {
    return QStringLiteral(
        "select ' Fornecedor: ' || coalesce(e.codigo_entidade::text, '') || '-' || coalesce(e.nome, '')\n"
        "       || coalesce('Procedência: ' || d.sigla, '')\n"
        "  from tavix_pec.lote_abate l\n"
        "  join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = l.id_ordem_compra_gado\n"
        "  left join tavix_pec.destino_abate d on d.id_destino_abate = l.id_destino_abate\n"
        "  left join tavix_ven.entidade e on e.id_entidade = oc.id_entidade_proprietario\n"
        " where oc.id_linha_producao = cast(:LINHA as numeric)\n"
        "   and l.data >= date_trunc('day', cast(:DATA as timestamp))\n"
        "   and l.data < date_trunc('day', cast(:DATA as timestamp)) + interval '1 day'\n"
        "   and l.numero_lote = cast(:NUMERO as numeric)\n"
        " order by l.data desc, l.id_lote_abate desc limit 1");
}

QString slaughterLines() {
    return QStringLiteral(
        "select id_linha_producao as \"Código\", descricao as \"Descrição\"\n"
        "  from tavix_pcp.linha_producao where tipo_processo = 'M'\n"
        "/* Clausula WHERE */\n"
        " order by id_linha_producao\n"
        "/* Clausula ORDER BY */");
}

// The tipo_processo condition repeats the one of slaughterLines, so a typed id of another kind of
// line gives no row and is treated like an unknown one.
QString slaughterLineDescription() {
    return QStringLiteral(
        "select descricao from tavix_pcp.linha_producao\n"
        " where id_linha_producao = cast(:ID as numeric) and tipo_processo = 'M'");
}

// Processes come in the sequence configured for the line rather than by code; lpp.sequencia is
// used for sorting without being selected, which works because there is no wrapping q here.
QString processesOfLine() {
    return QStringLiteral(
        "select p.id_processo as \"Código\", p.descricao as \"Descrição\"\n"
        "  from tavix_pcp.linha_producao_processo lpp\n"
        "  join tavix_pcp.processo p on p.id_processo = lpp.id_processo\n"
        " where lpp.id_linha_producao = cast(:LINHA as numeric)\n"
        "/* Clausula WHERE */\n"
        " order by lpp.sequencia\n"
        "/* Clausula ORDER BY */");
}

// It reads through the link table, so a process that exists but does not belong to the line
// returns no row.
QString processDescription() {
    return QStringLiteral(
        "select p.descricao from tavix_pcp.linha_producao_processo lpp\n"
        "  join tavix_pcp.processo p on p.id_processo = lpp.id_processo\n"
        " where lpp.id_linha_producao = cast(:LINHA as numeric) and lpp.id_processo = cast(:ID as numeric)");
}

namespace {
// Shared by receptions and reception so that both see the same supplier data. The table entidade
// is joined twice: e is the entity of the reception itself, ep the entity behind its pecuarista.
// All joins are left joins, which keeps a reception without pecuarista or supplier record. The
// text ends in a line break because the where follows directly after %2.
const char* const receptionJoins =
    "  from tavix_ven.recepcao_produto p\n"
    "  left join tavix_ven.entidade e on e.id_entidade = p.id_entidade\n"
    "  left join tavix_pec.pecuarista pec on pec.id_pecuarista = p.id_pecuarista\n"
    "  left join tavix_ven.entidade ep on ep.id_entidade = pec.id_entidade\n"
    "  left join tavix_mat.fornecedor f on f.id_entidade = p.id_entidade\n";
// Yields null only when both orgao_sanitario and sif are null. A supplier with sif 1234 and no
// body gives SIF, which receptions extends to "SIF - 1234". The expression needs the alias f from
// receptionJoins.
const char* const sanitaryBody =
    "case when f.sif is not null and f.orgao_sanitario is null then 'SIF' else f.orgao_sanitario end";
}  // namespace

// Concatenating with null gives null in SQL, so the number after the sanitary body is wrapped in a
// coalesce: a body without sif is shown alone. The certificate column stays null without a type.
// Ordering by the first column descending puts the highest reception id on top.
QString receptions() {
    return QStringLiteral(
               "select * from (\n"
               "select p.id_recepcao_produto as \"Recepção Produto\", p.id_entidade as \"Fornecedor\",\n"
               "       e.nome as \"Razão Social\", p.data_recepcao as \"Data Recepção\",\n"
               "       p.numero_nota_entrada as \"Nota Entrada\", ep.codigo_entidade as \"Código Pecuarista\",\n"
               "       ep.nome as \"Pecuarista\",\n"
               "       %1 || coalesce(' - ' || f.sif::text, '') as \"Orgão Sanitário\",\n"
               "       case when p.tipo_certificado is not null then p.tipo_certificado || ' - ' || "
               "coalesce(p.certificado_sanitario, '') end as \"Certificado\"\n"
               "%2"
               " where p.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
               ") q\n"
               "/* Clausula WHERE */\n"
               " order by 1 desc\n"
               "/* Clausula ORDER BY */")
        .arg(QLatin1String(sanitaryBody), QLatin1String(receptionJoins));
}

// The company condition makes a reception of another company look like a missing one, and
// DBEdit6Exit reports both in the same way. The alias teste carries the pecuarista's entity code;
// the dialog only tests it for null, to show or hide the pecuarista text. The result column names
// are read by name there, so renaming one here breaks that method.
QString reception() {
    return QStringLiteral(
               "select e.nome as nome_fornecedor, ep.codigo_entidade as teste,\n"
               "       ep.codigo_entidade || ' - ' || ep.nome as pecuarista, ep.nome as pecuarista_grid,\n"
               "       p.tipo_certificado, %1 as orgao_sanitario, f.sif, p.certificado_sanitario,\n"
               "       p.tipo_rastreabilidade,\n"
               "       case when exists (select 1 from tavix_pcp.recepcao_item_rastreado r\n"
               "                          where r.id_recepcao_produto = p.id_recepcao_produto) then 1 else 0 end\n"
               "         as possui_rastreabilidade\n"
               "%2"
               " where p.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
               "   and p.id_recepcao_produto = cast(:ID as numeric)")
        .arg(QLatin1String(sanitaryBody), QLatin1String(receptionJoins));
}

// A lot entry with id_item_recepcao_produto adds its weight; one without it subtracts when it has
// id_tabela_pcp and is no return item. Entries of 500 received and of 120 and 80 consumed leave
// 300, shown as 300.00. The aggregate in the lateral join has no group by, so it gives one row
// even for an item without entries; that balance is 0 and s.saldo > 0 then drops the item. Type
// and document of the item take precedence over those of the reception.
QString tracedItems() {
    // The balance: what the reception brought in on the traced item, less what production
    // orders consumed of it.
    return QStringLiteral(
        "select * from (\n"
        "select i.id_recepcao_item_rastreado as \"ID Rastreamento\", pr.codigo_produto as \"Produto\",\n"
        "       substr(pr.descricao, 1, 40) as \"Descrição\", i.sif as \"SIF\",\n"
        "       coalesce(i.tipo, r.tipo_certificado) as \"Tipo Doc\",\n"
        "       coalesce(i.documento, r.certificado_sanitario) as \"Documento\",\n"
        "       i.data_producao as \"Data Produção\", i.data_validade as \"Data Validade\", i.lote as \"Lote\",\n"
        "       to_char(s.saldo, 'FM999999999999.00') as \"Saldo\"\n"
        "  from tavix_pcp.recepcao_item_rastreado i\n"
        "  join tavix_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto\n"
        "  join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        "  cross join lateral (\n"
        "        select coalesce(sum(case when l.id_item_recepcao_produto is not null then l.peso end), 0)\n"
        "             - coalesce(sum(case when l.id_item_recepcao_produto is null and l.id_tabela_pcp is not null\n"
        "                                  and l.id_item_lote_devolucao is null then l.peso end), 0) as saldo\n"
        "          from tavix_pcp.lote_entrada l where l.id_rastreio_origem = i.id_recepcao_item_rastreado) s\n"
        " where i.id_recepcao_produto = cast(:ID_RECEPCAO_PRODUTO as numeric)\n"
        "   and pr.codigo_produto = :CODIGO_PRODUTO\n"
        "   and coalesce(i.ignorar_recepcao, 0) = 0\n"
        "   and s.saldo > 0\n"
        ") q\n"
        "/* Clausula WHERE */\n"
        " order by 1\n"
        "/* Clausula ORDER BY */");
}

// There is no balance condition, unlike in the list, so an item already stored in a raw material
// can still be read after its balance is used up. Item, product and reception must all match; an
// existing id belonging to another reception gives no row.
QString tracedItem() {
    return QStringLiteral(
        "select i.id_recepcao_item_rastreado, pr.codigo_produto, pr.descricao, i.sif,\n"
        "       coalesce(i.documento, r.certificado_sanitario) as documento,\n"
        "       i.data_producao, i.data_validade, i.lote, r.tipo_rastreabilidade\n"
        "  from tavix_pcp.recepcao_item_rastreado i\n"
        "  join tavix_ven.recepcao_produto r on r.id_recepcao_produto = i.id_recepcao_produto\n"
        "  join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        " where i.id_recepcao_item_rastreado = cast(:ID as numeric)\n"
        "   and pr.codigo_produto = :CODIGO_PRODUTO\n"
        "   and i.id_recepcao_produto = cast(:ID_RECEPCAO_PRODUTO as numeric)");
}

// An existence probe: a row means yes, no row means no, and limit 1 stops at the first hit. A null
// cancelado counts as not cancelled.
QString producedBoxes() {
    return QStringLiteral(
        "select 1 from tavix_pcp.lote_entrada l\n"
        " where l.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        "   and l.id_item_tabela_pcp is not null and l.producao = 1 and coalesce(l.cancelado, 0) = 0\n"
        " limit 1");
}

// Another existence probe; :ID is the id of the production order, not of a weighing.
QString deboningWeighing() {
    return QStringLiteral(
        "select 1 from tavix_pec.pesagem_desossa where id_ordem_producao = cast(:ID as numeric) limit 1");
}

// The first half gives the destinations linked to the order, the second the remaining ones with
// selecionado 0 and link id 0; the not exists keeps a destination from appearing in both. Both
// halves must keep the same columns in the same order, as the union matches them by position and
// the final order by uses positions 7 and 4, priority and then destination id. A link to a
// destination that is inactive or not of type 'P' appears in neither half.
QString permittedOrigins() {
    return QStringLiteral(
        "select 1 as selecionado, d.sigla, d.descricao, d.id_destino_abate,\n"
        "       opp.id_ordem_producao_procedencia, opp.id_ordem_producao, d.prioridade\n"
        "  from tavix_pec.destino_abate d\n"
        "  join tavix_pcp.ordem_producao_procedencia opp on opp.id_destino_abate = d.id_destino_abate\n"
        " where d.tipo_destino = 'P' and d.ativo = 1 and opp.id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric)\n"
        "union all\n"
        "select 0, d.sigla, d.descricao, d.id_destino_abate, 0, cast(:ID_ORDEM_PRODUCAO as numeric), d.prioridade\n"
        "  from tavix_pec.destino_abate d\n"
        " where d.tipo_destino = 'P' and d.ativo = 1\n"
        "   and not exists (select 1 from tavix_pcp.ordem_producao_procedencia opp\n"
        "                    where opp.id_destino_abate = d.id_destino_abate\n"
        "                      and opp.id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric))\n"
        " order by 7, 4");
}

// The conflict clause makes linking the same pair twice harmless, and it requires a unique index
// or constraint on exactly these two columns. A skipped insert still uses up a sequence value.
QString linkOrigin() {
    return QStringLiteral(
        "insert into tavix_pcp.ordem_producao_procedencia\n"
        "       (id_ordem_producao_procedencia, id_ordem_producao, id_destino_abate)\n"
        "values (nextval('tavix_pcp.sq_ordem_producao_procedencia'), cast(:ID_ORDEM_PRODUCAO as numeric),\n"
        "        cast(:ID_DESTINO_ABATE as numeric))\n"
        "on conflict (id_ordem_producao, id_destino_abate) do nothing");
}

// :ID is the id of the link row, not of the destination.
QString unlinkOrigin() {
    return QStringLiteral(
        "delete from tavix_pcp.ordem_producao_procedencia where id_ordem_producao_procedencia = cast(:ID as numeric)");
}

// The alias nome_fantasia is filled from e.nome. Only the lot itself is an inner join, so a link
// without line, purchase order or owner remains visible and can still be removed.
QString linkedSlaughterLots() {
    return QStringLiteral(
        "select e.nome as nome_fantasia, lp.descricao as descricao_linha, lo.numero_lote, lo.id_lote_abate,\n"
        "       lo.sequencia, opl.id_ordem_producao_lote\n"
        "  from tavix_pcp.ordem_producao_lote opl\n"
        "  join tavix_pec.lote_abate lo on lo.id_lote_abate = opl.id_lote_abate\n"
        "  left join tavix_pcp.linha_producao lp on lp.id_linha_producao = opl.id_linha_producao_abate\n"
        "  left join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = lo.id_ordem_compra_gado\n"
        "  left join tavix_ven.entidade e on e.id_entidade = oc.id_entidade_proprietario\n"
        " where opl.id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric)\n"
        " order by opl.id_ordem_producao_lote");
}

// The first column is the lot's id, not its number, because the chosen strings are later bound as
// :LOTE of linkSlaughterLot. In the order by, 1 refers to that column and breaks ties within the
// same data_lote.
QString slaughterLotsToLink() {
    return QStringLiteral(
        "select * from (\n"
        "select lo.id_lote_abate as \"Código\", lo.numero_lote as \"Número Lote\", lo.sequencia as \"Sequência\",\n"
        "       lo.data as data_lote\n"
        "  from tavix_pec.lote_abate lo\n"
        "  join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = lo.id_ordem_compra_gado\n"
        " where oc.id_linha_producao = cast(:LINHA as numeric)\n"
        "   and lo.data >= date_trunc('day', cast(:DATA as timestamp))\n"
        "   and lo.data < date_trunc('day', cast(:DATA as timestamp)) + interval '1 day'\n"
        ") q\n"
        "/* Clausula WHERE */\n"
        " order by data_lote desc, 1 desc\n"
        "/* Clausula ORDER BY */");
}

// The slaughter line is stored next to the lot, so linkedSlaughterLots can name it without going
// through the purchase order.
QString linkSlaughterLot() {
    return QStringLiteral(
        "insert into tavix_pcp.ordem_producao_lote\n"
        "       (id_ordem_producao_lote, id_ordem_producao, id_linha_producao_abate, id_lote_abate)\n"
        "values (nextval('tavix_pcp.sq_ordem_producao_lote'), cast(:ID_ORDEM_PRODUCAO as numeric),\n"
        "        cast(:LINHA as numeric), cast(:LOTE as numeric))");
}

QString unlinkSlaughterLot() {
    return QStringLiteral(
        "delete from tavix_pcp.ordem_producao_lote where id_ordem_producao_lote = cast(:ID as numeric)");
}

// The link table ties lot entries to slaughter lots; a row means that at least one entry of this
// :ID_TABELA_PCP came from the lot. The dialog then refuses to remove the link.
QString lotUsedForBoxes() {
    return QStringLiteral(
        "select 1 from tavix_pcp.lote_entrada_lote_abate lla\n"
        "  join tavix_pcp.lote_entrada le on le.id_lote_entrada = lla.id_lote_entrada\n"
        " where lla.id_lote_abate = cast(:LOTE as numeric) and le.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        " limit 1");
}

// The inner join hides a link whose terminal record no longer exists.
QString linkedTerminals() {
    return QStringLiteral(
        "select pl.nome_alias as nome_terminal, opt.id_ordem_producao_terminal\n"
        "  from tavix_pcp.ordem_producao_terminal opt\n"
        "  join tavix_pcp.parametro_balanca pl on pl.id_parametro_balanca = opt.id_parametro_balanca\n"
        " where opt.id_ordem_producao = cast(:ID_ORDEM_PRODUCAO as numeric)\n"
        " order by opt.id_ordem_producao_terminal");
}

// Only scales flagged for deboning terminals are offered. The first column is the id that
// linkTerminal takes as :TERMINAL.
QString terminalsToLink() {
    return QStringLiteral(
        "select pl.id_parametro_balanca as \"Código\", pl.nome_alias as \"Terminal\"\n"
        "  from tavix_pcp.parametro_balanca pl where pl.utiliza_terminal_desossa = 1\n"
        "/* Clausula WHERE */\n"
        " order by 1\n"
        "/* Clausula ORDER BY */");
}

QString linkTerminal() {
    return QStringLiteral(
        "insert into tavix_pcp.ordem_producao_terminal\n"
        "       (id_ordem_producao_terminal, id_ordem_producao, id_parametro_balanca)\n"
        "values (nextval('tavix_pcp.sq_ordem_producao_terminal'), cast(:ID_ORDEM_PRODUCAO as numeric),\n"
        "        cast(:TERMINAL as numeric))");
}

// As with the other deletes, :ID is the link row, so the terminal's own record is untouched.
QString unlinkTerminal() {
    return QStringLiteral(
        "delete from tavix_pcp.ordem_producao_terminal where id_ordem_producao_terminal = cast(:ID as numeric)");
}

}  // namespace rawmaterials::dialogsql
