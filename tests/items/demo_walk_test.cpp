// The demo plant passes its own rules: every item a planner can still change is stored
// again, unchanged, through every check before an item is stored, without a refusal.
#include <QSet>
#include <map>

#include "ItemsFixture.h"

namespace itemstest {
namespace {

// Items refused on purpose: the demo's export sales orders that pay in advance before
// production and whose advance is not paid yet; their items show why (item id → message).
std::map<long long, QString> refusedOnPurpose(db::Connection& c) {
    const db::Result r = c.query(QStringLiteral(
        "select i.id_item_tabela_pcp, v.id_ordem_venda from tavix_pcp.item_tabela_pcp i\n"
        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
        "  join tavix_ven.ordem_venda v on v.id_ordem_venda = coalesce(t.id_ordem_venda, i.id_ordem_venda)\n"
        " where v.pre_pagamento = 1\n"
        "   and not exists (select 1 from tavix_fin.ordem_pagamento_item p where p.id_ordem_venda = "
        "v.id_ordem_venda)"));
    std::map<long long, QString> out;
    for (int k = 0; k < r.rowCount(); ++k)
        out[static_cast<long long>(r.value(k, 0).toDouble())] =
            QStringLiteral(
                "Ordem Venda (%1) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui "
                "uma ordem de pagamento de adiantamento vinculada!")
                .arg(r.value(k, 1).toString());
    return out;
}

TEST(DemoPlantItems, EveryChangeableItemIsStoredAgainWithoutARefusal) {
    auto conn = ItemsTest::plannerSession();
    db::DataSet orders(conn.get(), QStringLiteral("MainTable"));
    // The orders whose items the dialog lets a planner change: not closed, not released.
    orders.sql() = QStringLiteral(
        "select 'P' as tipo, cast(0 as numeric) as peso_total, t.* from tavix_pcp.tabela_pcp t\n"
        " where t.situacao <> 'C' and coalesce(t.liberado, 0) = 0 and t.data_encerramento is null\n"
        " order by t.id_tabela_pcp");
    orders.open();
    ASSERT_GT(orders.recordCount(), 50);
    items::OrderItems items(conn.get(), orders);
    fw::ScopedScriptedMessages script;
    std::map<long long, QStringList> said;
    QSet<long long> walked;
    int stored = 0;
    for (int o = 0; o < orders.recordCount(); ++o) {
        orders.moveTo(o);
        items.open();
        auto& list = items.Q_ItemTabelaPCP;
        if (list.isEmpty()) continue;
        for (int r = 0; r < list.recordCount(); ++r) {
            list.moveTo(r);
            const auto id = static_cast<long long>(list.fieldByName(QStringLiteral("ID_ITEM_TABELA_PCP")).asFloat());
            if (list.fieldByName(QStringLiteral("QUANTIDADE_PRODUZIDA")).asFloat() > 0) continue;
            walked.insert(id);
            script->shown.clear();
            // Stored inside a transaction of the walk's own, rolled back: the plant stays as it was.
            conn->startTransaction();
            try {
                list.edit();
                list.post();
                ++stored;
            } catch (const db::Abort&) {
                list.cancel();
            } catch (const std::exception& e) {
                list.cancel();
                said[id] << QString::fromUtf8(e.what());
            }
            if (conn->inTransaction()) conn->rollback();
            for (const auto& m : script->shown) said[id] << m.text;
        }
    }
    EXPECT_GT(stored, 300);
    const auto onPurpose = refusedOnPurpose(*conn);
    EXPECT_FALSE(onPurpose.empty());
    QStringList unexpected;
    for (const auto& [id, texts] : said) {
        const auto purpose = onPurpose.find(id);
        if (purpose != onPurpose.end() && texts == QStringList{purpose->second}) continue;
        unexpected << QStringLiteral("item %1: %2").arg(id).arg(texts.join(QStringLiteral(" | ")));
    }
    for (const auto& [id, text] : onPurpose)
        if (walked.contains(id) && !said.count(id))
            unexpected << QStringLiteral("item %1 was stored; expected: %2").arg(id).arg(text);
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " items:\n"
                                      << unexpected.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
}  // namespace itemstest
