// Planning customer order items made to order into a production order: the ticked items of
// one family, all of them in one transaction.
#include <QString>
#include <string>
#include <vector>

#include "LifecycleFixture.h"
#include "db/Error.h"
#include "lifecycle/CustomerOrders.h"
#include "lifecycle/Refusal.h"

namespace lifecycletest {
namespace {

constexpr int kCustomerOrder = 990801;

class CustomerOrders : public LifecycleTest {
protected:
    // The customer order has a fixed key, so a row left by an earlier run has to go before the
    // insert. The two items inserted are the ones the tests tick: 99080101 is product 4 with
    // quantity 30, and 99080102 is product 2 with quantity 12.
    void SetUp() override {
        LifecycleTest::SetUp();
        exec("delete from tavix_ven.pedido where sequencial_pedido = " + std::to_string(kCustomerOrder));
        exec("insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, situacao, situacao_producao) values (" +
             std::to_string(kCustomerOrder) + ", 1, 'A', 'PL')");
        exec(
            "insert into tavix_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, "
            "quantidade, tipo_unidade_medida, produto_encomenda) values (99080101, " +
            std::to_string(kCustomerOrder) + ", 4, 30, 'K', 1), (99080102, " + std::to_string(kCustomerOrder) +
            ", 2, 12, 'U', 1)");
    }
    // Lists the production order's items as product:quantity, sorted by product, for example
    // "2:12,4:30". Without the coalesce, an order with no items would give null instead of an
    // empty string.
    std::string planned() const {
        return sql(
            "select coalesce(string_agg(sequencial_produto || ':' || quantidade_produzir, ',' order by "
            "sequencial_produto), '') from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
            id());
    }
};

TEST(CustomerItemChoice, OneFamilyAndAtLeastOneItem) {
    using lifecycle::TickedCustomerItem;
    struct Case {
        const char* name;
        QList<TickedCustomerItem> ticked;
        std::string refusal;
        QList<double> items;
    };
    // Each pair is an item and its family. Items 1, 2, 1 of family 7 give {1, 2}: a repeat is
    // dropped.
    const std::vector<Case> cases = {
        {"none", {}, "Selecione pelo menos um item para programar na OP.", {}},
        {"one family, an item twice", {{1, 7}, {2, 7}, {1, 7}}, "", {1, 2}},
        {"two families",
         {{1, 7}, {2, 8}},
         "Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes",
         {}},
    };
    for (const Case& c : cases) {
        try {
            const auto choice = lifecycle::chooseCustomerItems(c.ticked);
            // This line is reached only when nothing was refused, so a case that expects a refusal
            // fails here.
            EXPECT_EQ(c.refusal, "") << c.name;
            EXPECT_EQ(choice.items, c.items) << c.name;
        } catch (const lifecycle::Refusal& r) {
            EXPECT_EQ(r.text().toStdString(), c.refusal) << c.name;
        }
    }
}

TEST_F(CustomerOrders, AFailureOnTheSecondItemPlansNothingAndARetryPlansEachOnce) {
    // The second item is planned already elsewhere: the database refuses it.
    item(99080199, kDomestic, 0, "null", "U", std::to_string(kCustomerOrder));
    exec(
        "update tavix_pcp.item_tabela_pcp set sequencial_produto = 2, quantidade_produzir = 12 "
        "where id_item_tabela_pcp = 99080199");
    // Item 99080101 could be planned alone, but 99080102 fails and takes it back. "2:12" is the
    // row arranged above.
    EXPECT_THROW(lifecycle::attachCustomerItems(*conn, kOrder, {99080101, 99080102}), db::Error);
    EXPECT_EQ(planned(), "2:12") << "the first item was taken back with the second";
    // The retry uses the same connection, so the failed call must not leave its transaction open.
    EXPECT_FALSE(conn->inTransaction());
    lifecycle::attachCustomerItems(*conn, kOrder, {99080101});
    EXPECT_THROW(lifecycle::attachCustomerItems(*conn, kOrder, {99080101}), db::Error) << "nothing left to plan";
    EXPECT_EQ(planned(), "2:12,4:30");
}

}  // namespace
}  // namespace lifecycletest
