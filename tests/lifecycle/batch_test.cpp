// The batch runner and the release for shipping.
#include <QStringList>

#include "LifecycleFixture.h"
#include "lifecycle/BatchRunner.h"
#include "lifecycle/Refusal.h"
#include "lifecycle/Shipping.h"

namespace lifecycletest {
namespace {

// Plays the user from a script and keeps what the runner asked, so a test can tell how far the run
// went and whether it was finished.
class ScriptedProgress : public lifecycle::BatchProgress {
public:
    // Indexes count from 0, so -1 matches none and the run goes on uncancelled.
    int cancelBefore = -1;  // index at which the user presses Cancel
    QList<int> seen;
    bool finished = false;
    bool advance(int index, int, double) override {
        // Noted before answering, so the index at which Cancel is pressed is in the list although
        // its order is not stepped.
        seen << index;
        return index != cancelBefore;
    }
    void finish() override { finished = true; }
};

struct BatchCase {
    const char* name;
    QList<double> orders;
    int cancelBefore;
    QList<double> done;
    QString summary;
};

class Batch : public ::testing::TestWithParam<BatchCase> {};

// Order 3 is refused for the whole batch, 2 for itself only; 9 fails in the database.
TEST_P(Batch, StopsAtTheFirstRefusalAndSumsUp) {
    const BatchCase& c = GetParam();
    ScriptedProgress progress;
    progress.cancelBefore = c.cancelBefore;
    QList<double> stepped;
    const lifecycle::BatchSummary s = lifecycle::runBatch(
        c.orders,
        [&](double id) {
            stepped << id;
            // The last argument, false, keeps the refusal to this order: with {2, 4} the run goes
            // on and does 4. Order 3's refusal leaves it out and ends the run, so with {1, 3, 4}
            // order 4 is not reached.
            if (id == 2)
                throw lifecycle::Refusal(QStringLiteral("encerrada"), lifecycle::Refusal::Kind::Warning, false);
            if (id == 3) throw lifecycle::Refusal(QStringLiteral("sem ordem de venda"));
            if (id == 9) throw std::runtime_error("falha");
        },
        &progress);
    EXPECT_EQ(s.done, c.done);
    EXPECT_EQ(s.text(), c.summary);
    EXPECT_TRUE(progress.finished);
    // Cancelling at index 1 of {1, 4, 5} asks twice and steps once, 2 - 1 = 1. With {1, 3, 4} both
    // counts are 2, since an order is noted before it throws.
    EXPECT_EQ(stepped.size(), progress.seen.size() - (c.cancelBefore >= 0 ? 1 : 0)) << "asked before every order";
}

// The summary counts the orders done out of all those handed in, reached or not. The case names
// become test names, so they must be unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Runs, Batch,
    ::testing::Values(
        BatchCase{"all_done", {1, 4}, -1, {1, 4}, QStringLiteral("2 de 2 Ordem(ns) de Produção processada(s).")},
        BatchCase{"refused_part_way",
                  {1, 3, 4},
                  -1,
                  {1},
                  QStringLiteral("1 de 3 Ordem(ns) de Produção processada(s).\nInterrompido na O.P. 3: sem ordem de "
                                 "venda")},
        BatchCase{"one_order_passed_over",
                  {2, 4},
                  -1,
                  {4},
                  QStringLiteral("1 de 2 Ordem(ns) de Produção processada(s).\nO.P. 2 não processada: encerrada")},
        BatchCase{"database_failure",
                  {1, 9, 4},
                  -1,
                  {1},
                  QStringLiteral("1 de 3 Ordem(ns) de Produção processada(s).\nInterrompido na O.P. 9: falha")},
        BatchCase{"cancelled_between_orders",
                  {1, 4, 5},
                  1,
                  {1},
                  QStringLiteral("1 de 3 Ordem(ns) de Produção processada(s).\nInterrompido pelo usuário.")},
        BatchCase{"nothing_ticked", {}, -1, {}, QStringLiteral("0 de 0 Ordem(ns) de Produção processada(s).")}),
    [](const ::testing::TestParamInfo<BatchCase>& i) { return std::string(i.param.name); });

// The second release is refused because the first has already moved the order from 'PR' to 'FI'.
TEST_F(LifecycleTest, ReleaseForShippingConcludesTheItemsOnce) {
    exec("update tavix_ven.pedido set situacao_producao = 'PR' where sequencial_pedido = 10");
    lifecycle::releaseForShipping(*conn, 10);
    EXPECT_EQ(sql("select situacao_producao from tavix_ven.pedido where sequencial_pedido = 10"), "FI");
    EXPECT_EQ(count("select count(*) from tavix_pcp.item_tabela_pcp where sequencial_pedido = 10 and situacao <> 'C'"),
              0);
    try {
        lifecycle::releaseForShipping(*conn, 10);
        ADD_FAILURE() << "released twice";
    } catch (const lifecycle::Refusal& r) {
        EXPECT_TRUE(r.text().startsWith(QStringLiteral("O Pedido 10 não está mais em produção")));
    }
    // The refusal must not leave a transaction open on the connection.
    EXPECT_FALSE(conn->inTransaction());
}

}  // namespace
}  // namespace lifecycletest
