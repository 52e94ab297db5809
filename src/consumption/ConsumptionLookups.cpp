/*
 * Runs the queries behind the storeroom and cost-object columns of the consumption detail. Two
 * keyed reads answer for a code the user typed, and two lookups let the user pick one in the
 * shared search dialog. The lookups reach that dialog through a global pointer and give back an
 * invalid QVariant when it is not there, so callers test the result before writing it to a row.
 */
#include "ConsumptionLookups.h"

#include "ModuleObjects.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace consumption {

namespace {

// The cast gives null when the global is null or holds another type, so both lookups test the
// result before they use it.
TF_PesquisaGlobal5* lookup() { return qobject_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5); }

// The shared tail of the cost-object queries: callers put their select list in front and may
// append further "and" conditions, so it has to end inside the where clause. Rows are tied to the
// database login through session_user, and a null ativo counts as inactive.
const QString kUserObjects = QStringLiteral(
    "  from tavix_ger.objeto_custo o\n"
    "  join tavix_ger.objeto_custo_funcionario ofu on ofu.codigo_objeto_custo = o.codigo_objeto_custo\n"
    "  join tavix_rh.funcionario f on f.codigo_funcionario = ofu.codigo_funcionario\n"
    " where f.username = session_user and coalesce(f.ativo, 0) = 1 and coalesce(o.ativo, 0) = 1\n");

}  // namespace

QVariant storeroomCompany(db::Connection& conn, double code) {
    return conn.scalar(
        QStringLiteral("select codigo_empresa from tavix_mat.v_almoxarifado where codigo_almoxarifado = :CODIGO"),
        {{QStringLiteral("CODIGO"), code}});
}

// The coalesce turns a null flag into 0, so a null result can only mean that the row is missing.
// validateCostObject depends on that to tell "not found" from "not active".
QVariant costObjectActive(db::Connection& conn, double code) {
    return conn.scalar(QStringLiteral("select coalesce(ativo, 0) from tavix_ger.objeto_custo "
                                      "where codigo_objeto_custo = :CODIGO"),
                       {{QStringLiteral("CODIGO"), code}});
}

QVariant lookUpStoreroom(double line) {
    TF_PesquisaGlobal5* dialog = lookup();
    if (!dialog) return {};
    return dialog->Open(QStringLiteral("select codigo_almoxarifado \"Código\", nome \"Almoxarifado\"\n"
                                       "  from tavix_mat.v_almoxarifado\n"
                                       " where codigo_empresa = (select l.codigo_empresa from "
                                       "tavix_pcp.linha_producao l where l.id_linha_producao = :LINHA)"),
                        {{QStringLiteral("LINHA"), line}}, 1, 1, 1, pgWordSearch, QString());
}

// Chooses between two lists. With no account, or account 0, the user's objects are offered without
// counting links. Otherwise the links are counted first: 0 or 1 leaves the list unrestricted,
// while 3, for example, narrows it to those three, less the ones the user may not use.
QVariant lookUpCostObject(db::Connection& conn, const QVariant& account, double company) {
    TF_PesquisaGlobal5* dialog = lookup();
    if (!dialog) return {};
    if (db::isNullValue(account) || db::toNumber(account) == 0)
        return dialog->Open(QStringLiteral("select /*PRG# 9092*/ o.descricao \"Descrição\", "
                                           "o.codigo_objeto_custo \"Código\"\n") +
                                kUserObjects,
                            db::Params{}, 2, 1, 1, pgWordSearch, QString());
    // Q_ContaContabil: how many objects the account (of the company or of the company it
    // is a branch of) links.
    const int linked = conn.scalar(QStringLiteral("select /*PRG# 9092*/ count(k.codigo_objeto_custo)\n"
                                                  "  from tavix_fis.conta_contabil c\n"
                                                  "  join tavix_fis.conta_contabil_objeto_custo k\n"
                                                  "    on k.codigo_conta_contabil = c.codigo_conta_contabil\n"
                                                  " where c.codigo_conta_contabil = :CONTA\n"
                                                  "   and (c.codigo_empresa = :EMPRESA\n"
                                                  "        or exists (select 1 from tavix_fis.filial fi\n"
                                                  "                    where fi.codigo_empresa = c.codigo_empresa\n"
                                                  "                      and fi.codigo_empresa_filial = :EMPRESA))"),
                                   {{QStringLiteral("CONTA"), account}, {QStringLiteral("EMPRESA"), company}})
                           .toInt();
    QString sql = QStringLiteral(
                      "select /*PRG# 9092*/ o.descricao \"Descrição\", o.codigo_objeto_custo \"Objeto de "
                      "Custo\"\n") +
                  kUserObjects;
    // The company was already tested by the count, so this condition needs the account alone.
    if (linked > 1)
        sql += QStringLiteral(
            "   and o.codigo_objeto_custo in (select k.codigo_objeto_custo from "
            "tavix_fis.conta_contabil_objeto_custo k where k.codigo_conta_contabil = :CONTA)");
    // CONTA is bound only when the text above contains it, so the test here must stay the same as
    // the one that appends the condition.
    return dialog->Open(sql, linked > 1 ? db::Params{{QStringLiteral("CONTA"), account}} : db::Params{}, 2, 1, 1,
                        pgWordSearch, QString());
}

}  // namespace consumption
