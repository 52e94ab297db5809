/*
 * Decides whether a hand-typed weighing is complete, which lots a user may choose, and stores the
 * weighing under the next number. The lookup SQL lists the permitted lots, and LotCheck::accept()
 * applies the same conditions to one typed number and turns it into the lot's id. That id, not the
 * typed number, is what storeWeighing() writes. storeWeighing() repeats none of these checks, so
 * they have to come before it.
 */
#include "ManualWeighings.h"

#include <QLocale>

#include "db/Connection.h"
#include "db/Values.h"

namespace rawmaterials::manual {

bool enterStoresWeighing(const QString& lotText, const QString& productText, const QString& weightText) {
    if (lotText.trimmed().isEmpty() || productText.trimmed().isEmpty()) return false;
    const QString w = weightText.trimmed();
    bool ok = false;
    // The Brazilian reading comes first and decides when both would succeed: "2,5" is 2.5, and
    // "1.234" is 1234 because the point groups thousands. "2.5" is no valid grouping, so it falls
    // through to the C locale.
    double weight = QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(w, &ok);
    if (!ok) weight = QLocale::c().toDouble(w, &ok);
    return ok && weight > 0;
}

QString lotLookupSql(bool byFamily) {
    QString sql = QStringLiteral(
        "select l.numero_lote \"Número Lote\", l.descricao \"Descrição\", l.codigo_empresa \"Empresa\",\n"
        "       l.origem \"Origem\", l.operacao \"Operação\"\n"
        "  from tavix_pcp.parametro_lote l\n"
        " where l.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
        "   and coalesce(l.ativo, 1) = 1\n"
        "   and exists (select 1 from tavix_pcp.parametro_lote_usuario u\n"
        "                where u.id_parametro_lote = l.id_parametro_lote and u.usuario = :USUARIO)");
    // :ID_FAMILIA exists in the text only with this clause, so the caller's parameters depend on
    // the same flag.
    if (byFamily)
        sql += QStringLiteral(
            "\n   and exists (select 1 from tavix_pcp.familia_lote f\n"
            "                where f.id_parametro_lote = l.id_parametro_lote\n"
            "                  and f.id_familia = cast(:ID_FAMILIA as numeric))");
    return sql;
}

QVariant LotCheck::accept(db::Connection& connection, const QVariant& company, const QVariant& lotNumber,
                          const QString& user, bool byFamily, const QVariant& family, QString* message) {
    // Filters only by company and number and returns the other conditions as columns, so that a
    // refusal can name its reason. If the number occurs twice, an active lot wins over an inactive
    // one, then the lowest id.
    const db::Result r = connection.query(
        QStringLiteral(
            "select l.id_parametro_lote, coalesce(l.ativo, 1) as ativo,\n"
            "       exists (select 1 from tavix_pcp.parametro_lote_usuario u\n"
            "                where u.id_parametro_lote = l.id_parametro_lote and u.usuario = :USUARIO) as do_usuario,\n"
            "       exists (select 1 from tavix_pcp.familia_lote f\n"
            "                where f.id_parametro_lote = l.id_parametro_lote\n"
            "                  and f.id_familia = cast(:ID_FAMILIA as numeric)) as da_familia\n"
            "  from tavix_pcp.parametro_lote l\n"
            " where l.codigo_empresa = cast(:CODIGO_EMPRESA as numeric)\n"
            "   and l.numero_lote = cast(:NUMERO_LOTE as numeric)\n"
            " order by coalesce(l.ativo, 1) desc, l.id_parametro_lote\n"
            " limit 1"),
        {{QStringLiteral("USUARIO"), user},
         {QStringLiteral("ID_FAMILIA"), family},
         {QStringLiteral("CODIGO_EMPRESA"), company},
         {QStringLiteral("NUMERO_LOTE"), db::toNumber(lotNumber)}});
    // The first failed condition gives the message. The empty result is tested first because the
    // other tests read row 0.
    QString why;
    if (r.rowCount() == 0)
        why = tr("Lote não Cadastrado!");
    else if (db::toNumber(r.value(0, 1)) != 1)
        why = tr("Lote inativo!");
    else if (!r.value(0, 2).toBool())
        why = tr("Este Lote não está liberado para o usuário %1!").arg(user);
    else if (byFamily && !r.value(0, 3).toBool())
        why = tr("Este Lote não pertence à Família da Ordem de Produção!");
    // Also clears the caller's text on success; a null pointer is allowed.
    if (message) *message = why;
    return why.isEmpty() ? r.value(0, 0) : QVariant();
}

int storeWeighing(db::Connection& connection, const Weighing& w) {
    // Inside a caller's transaction nothing is committed or rolled back here, and the row lock
    // lasts until the caller ends it.
    const bool own = !connection.inTransaction();
    if (own) connection.startTransaction();
    try {
        // Terminals and planners weighing the same raw material take their numbers one
        // after the other.
        connection.exec(QStringLiteral("select 1 from tavix_pcp.ordem_producao\n"
                                       " where id_ordem_producao = cast(:ID as numeric) for update"),
                        {{QStringLiteral("ID"), w.idOrdemProducao}});
        // An aggregate without grouping yields one row even when nothing matches, so the first
        // weighing is still inserted, with number 0 + 1 = 1; after a highest number of 7 comes 8.
        const QVariant numero = connection.scalar(
            QStringLiteral(
                "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, id_parametro_lote,\n"
                "       numero, peso, data_movimento, forma_entrada, usuario)\n"
                "select cast(:ID as numeric), cast(:PRODUTO as numeric), cast(:LOTE as numeric),\n"
                "       coalesce(max(p.numero), 0) + 1, cast(:PESO as numeric), localtimestamp(0), 'M', :USUARIO\n"
                "  from tavix_pec.pesagem_desossa p\n"
                " where p.id_ordem_producao = cast(:ID as numeric)\n"
                "returning numero"),
            {{QStringLiteral("ID"), w.idOrdemProducao},
             {QStringLiteral("PRODUTO"), w.sequencialProduto},
             {QStringLiteral("LOTE"), w.idParametroLote},
             {QStringLiteral("PESO"), w.peso},
             {QStringLiteral("USUARIO"), w.usuario}});
        if (own) connection.commit();
        return static_cast<int>(db::toNumber(numero));
    } catch (...) {
        // Undoes only a transaction begun here; the rethrow leaves a caller's own transaction for
        // the caller to end.
        if (own) connection.rollback();
        throw;
    }
}

}  // namespace rawmaterials::manual
