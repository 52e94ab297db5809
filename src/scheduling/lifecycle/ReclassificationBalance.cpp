/*
 * Compares what a reclassification order consumed with what it produced and refuses the order when
 * the two differ. One query brings both sums, so they come from the same snapshot of the data; the
 * comparison rounds them, and the refusal prints them.
 */
#include "ReclassificationBalance.h"

#include <QRegularExpression>
#include <cmath>

#include "Refusal.h"
#include "db/Connection.h"

namespace lifecycle {

namespace {

// Units are compared in upper case: the registry holds 'kg' and 'KG' alike.
const QString kBalanco = QStringLiteral(
    "select coalesce((select sum(pd.peso)\n"
    "                   from tavix_pcp.ordem_producao op\n"
    "                   join tavix_pec.pesagem_desossa pd on pd.id_ordem_producao = op.id_ordem_producao\n"
    "                   join tavix_pcp.lote_entrada le on le.id_lote_entrada = pd.id_lote_entrada\n"
    "                   join tavix_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "                  where op.id_tabela_pcp = :ID and upper(p.codigo_unidade_medida) = 'KG'), 0),\n"
    "       coalesce((select sum(le.peso)\n"
    "                   from tavix_pcp.lote_entrada le\n"
    "                   join tavix_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
    "                  where le.id_tabela_pcp = :ID and coalesce(le.cancelado, 0) = 0\n"
    "                    and upper(p.codigo_unidade_medida) = 'KG'), 0)\n"
    "     + coalesce((select sum(i.quantidade_produzida)\n"
    "                   from tavix_pcp.item_tabela_pcp i\n"
    "                   join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
    "                  where i.id_tabela_pcp = :ID and p.movimentacao_producao = 'M'\n"
    "                    and upper(p.codigo_unidade_medida) = 'KG'), 0)");

QString kilos(double v) { return QString::number(v, 'f', 3).remove(QRegularExpression(QStringLiteral("\\.?0+$"))); }

}  // namespace

// Weights are kept to the gram.
bool ReclassificationBalance::balanced() const {
    // Rounding to whole grams absorbs the noise of binary sums: 0.1 + 0.2 and 0.3 both give 300. A
    // difference of one gram, 10.001 against 10, still fails.
    return std::llround(consumed * 1000) == std::llround(produced * 1000);
}

ReclassificationBalance readReclassificationBalance(db::Connection& conn, double orderId) {
    // The outer select has no from clause, so exactly one row comes back. An order without
    // weighings or entries reads as 0 and 0, which balances.
    const db::Result r = conn.query(kBalanco, {{QStringLiteral("ID"), orderId}});
    return {r.value(0, 0).toDouble(), r.value(0, 1).toDouble()};
}

void checkReclassificationBalance(db::Connection& conn, double orderId) {
    const ReclassificationBalance b = readReclassificationBalance(conn, orderId);
    if (!b.balanced()) throw Refusal(ReclassificationTexts::unbalanced(b.consumed, b.produced));
}

QString ReclassificationTexts::unbalanced(double consumed, double produced) {
    return tr("Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos "
              "produtos destino! Verifique")
        .arg(kilos(consumed), kilos(produced));
}

}  // namespace lifecycle
