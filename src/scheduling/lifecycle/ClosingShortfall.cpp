/*
 * Finds the materials for which a close would post less than half of the theoretical consumption,
 * and words them as a question to the user. closingShortfall reads one order and changes nothing;
 * shortfallQuestion joins the results of several orders into one text.
 */
#include "ClosingShortfall.h"

#include <QLocale>
#include <QStringList>

#include "Closing.h"
#include "db/Connection.h"

namespace lifecycle {

namespace {

// The inputs the closing procedure posts (see pkg_tabela_pcp.consumo_fechamento), summed per
// material.
const QString kFalta = QStringLiteral(
    "select i.codigo_material::text, max(m.nome), max(coalesce(i.codigo_unidade_medida, m.codigo_unidade_medida)),\n"
    "       sum(coalesce(i.consumo_real, i.consumo_teorico, 0)), sum(coalesce(i.consumo_teorico, 0))\n"
    "  from tavix_pcp.item_tabela_pcp_insumo i\n"
    "  join tavix_mat.material m on m.codigo_material = i.codigo_material\n"
    " where i.id_tabela_pcp = :ID\n"
    "   and i.id_tabela_pcp_encerramento is not distinct from nullif(cast(:ENCERRAMENTO as numeric), 0)\n"
    "   and coalesce(i.descartar, 0) = 0\n"
    " group by i.codigo_material\n"
    "having sum(coalesce(i.consumo_teorico, 0)) > 0\n"
    "   and sum(coalesce(i.consumo_real, i.consumo_teorico, 0)) < sum(coalesce(i.consumo_teorico, 0)) / 2\n"
    " order by i.codigo_material");

QString quantity(double v) { return QLocale().toString(v, 'f', 3); }

}  // namespace

// With a theoretical 100, a real consumption of 40 is listed and one of 50 is not. A missing real
// consumption counts as the theoretical one, so it adds no shortfall. On lines that do not end in
// parts the 0 becomes null in the query and matches the inputs tied to no ending.
QList<Shortfall> closingShortfall(db::Connection& conn, double orderId) {
    const ClosingState state = readClosingState(conn, orderId);
    const db::Result r =
        conn.query(kFalta, {{QStringLiteral("ID"), orderId},
                            {QStringLiteral("ENCERRAMENTO"), state.endsInParts ? state.latestEnding : 0.0}});
    QList<Shortfall> out;
    for (int i = 0; i < r.rowCount(); ++i)
        out << Shortfall{r.value(i, 0).toString(), r.value(i, 1).toString(), r.value(i, 2).toString(),
                         r.value(i, 3).toDouble(), r.value(i, 4).toDouble()};
    return out;
}

QString shortfallQuestion(const QList<std::pair<QString, QList<Shortfall>>>& orders) {
    QStringList lines;
    for (const auto& [order, shortfalls] : orders)
        for (const Shortfall& s : shortfalls)
            lines << ShortfallTexts::tr("O.P. %1: %2 - %3 (%4 de %5 %6)")
                         .arg(order, s.material, s.name, quantity(s.posted), quantity(s.theoretical), s.unit);
    // An empty result means there is nothing to ask; orders without shortfalls add no line.
    if (lines.isEmpty()) return {};
    return ShortfallTexts::tr("Atenção! O fechamento vai baixar menos da metade do consumo teórico destes materiais:") +
           QLatin1Char('\n') + lines.join(QLatin1Char('\n')) + QLatin1Char('\n') +
           ShortfallTexts::tr("Deseja fechar assim mesmo?");
}

}  // namespace lifecycle
