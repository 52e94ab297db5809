// Releasing an order and undoing it: each step in one transaction, refused as a whole.
#include <QString>
#include <functional>
#include <future>
#include <thread>

#include "LifecycleFixture.h"
#include "db/Error.h"
#include "lifecycle/Refusal.h"

namespace lifecycletest {
namespace {

// The refusal's text, or "" when the step went through.
std::string refusalOf(const std::function<void()>& step) {
    // Only a Refusal becomes text. Other exceptions, such as db::Error, pass through and fail the
    // test, so a database fault cannot be mistaken for a refused step.
    try {
        step();
    } catch (const lifecycle::Refusal& r) {
        return r.text().toStdString();
    }
    return {};
}

const std::string kNoReleaseRight = "Usuário sem permissão para realizar a Liberação da Programação!";
const std::string kNoUndoRight = "Usuário sem permissão para Desabilitar a Programação!";

// --- who may release and undo -------------------------------------------------------------

struct RightCase {
    const char* name;
    const char* right;  // the authoriser's permission ("" none)
    bool undo;
    bool allowed;
};

class Rights : public LifecycleTest, public ::testing::WithParamInterface<RightCase> {};

// Covers both directions with one body. An undo needs a released order, so PLANEJADOR releases it
// first; SUPERVISOR's right is set after that and touches only the step under test. request()
// without a name is authorised by SUPERVISOR.
TEST_P(Rights, ReleaseNeedsLOrAAndUndoNeedsDOrA) {
    const RightCase& c = GetParam();
    if (c.undo) {
        lifecycle::release(*conn, request("PLANEJADOR"));
        ASSERT_EQ(liberado(), "1");
    }
    grant("SUPERVISOR", c.right);
    // Counted after the preparing release, which has already written a row in the undo cases. In
    // undo_L the order stays at 1 and the count does not move; in undo_D it drops to 0 and the log
    // gains one row.
    const int rowsBefore = logRows();
    const std::string refusal =
        refusalOf([&] { c.undo ? lifecycle::undoRelease(*conn, request()) : lifecycle::release(*conn, request()); });
    if (c.allowed) {
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(liberado(), c.undo ? "0" : "1");
        EXPECT_EQ(logRows(), rowsBefore + 1);
    } else {
        EXPECT_EQ(refusal, c.undo ? kNoUndoRight : kNoReleaseRight);
        EXPECT_EQ(liberado(), c.undo ? "1" : "0") << "a refusal writes nothing";
        EXPECT_EQ(logRows(), rowsBefore);
    }
}

// The four permissions are crossed with the two steps: L allows the release alone, D the undo
// alone, A both, and an empty one neither.
INSTANTIATE_TEST_SUITE_P(
    PermissionTypes, Rights,
    ::testing::Values(RightCase{"release_L", "L", false, true}, RightCase{"release_D", "D", false, false},
                      RightCase{"release_A", "A", false, true}, RightCase{"release_none", "", false, false},
                      RightCase{"undo_L", "L", true, false}, RightCase{"undo_D", "D", true, true},
                      RightCase{"undo_A", "A", true, true}, RightCase{"undo_none", "", true, false}),
    [](const ::testing::TestParamInfo<RightCase>& i) { return std::string(i.param.name); });

// Blanks around the name are ignored as well as its case. This is a plain test on the
// parameterised fixture: it runs once and must not call GetParam().
TEST_F(Rights, TheAuthorisersNameIsTakenInAnyCase) {
    grant("SUPERVISOR", "L");
    EXPECT_TRUE(lifecycle::hasReleaseRight(*conn, QStringLiteral(" supervisor "), lifecycle::ReleaseRight::Release));
    EXPECT_FALSE(lifecycle::hasReleaseRight(*conn, QStringLiteral("supervisor"), lifecycle::ReleaseRight::Undo));
}

// --- the checks of a release --------------------------------------------------------------

struct CheckCase {
    const char* name;
    std::function<void()> arrange;
    std::string refusal;  // "" passes
};

class ReleaseChecks : public LifecycleTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ReleaseChecks, RefuseWithTheirMessageAndWriteNothing) {
    const CheckCase& c = GetParam();
    c.arrange();
    const std::string refusal = refusalOf([&] { lifecycle::release(*conn, request()); });
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(liberado(), c.refusal.empty() ? "1" : "0");
    EXPECT_EQ(logRows(), c.refusal.empty() ? 1 : 0);
    if (!c.refusal.empty()) {
        // What can be refused before the authoriser's login is refused alike there.
        const std::string early = refusalOf([&] { lifecycle::checkBeforeRelease(*conn, kOrder); });
        // The early check may let through what the full release refuses, but if it does refuse,
        // the text must be the same. Otherwise the user would read two different reasons for one
        // fault.
        EXPECT_TRUE(early.empty() || early == c.refusal) << early;
    }
}

const std::string kKilograms =
    "Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG";
const std::string kAboveLot =
    "Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!";
const std::string kExportWithout =
    "O Produto 10012 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!";
const std::string kReception =
    "Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!";
const std::string kSlaughter =
    "Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!";

INSTANTIATE_TEST_SUITE_P(
    Rules, ReleaseChecks,
    ::testing::Values(
        CheckCase{"boxes_for_a_lot_controlled_destination",
                  [] { LifecycleTest::item(99000101, kDomestic, 100, std::to_string(kLotControlled), "U"); },
                  kKilograms},
        CheckCase{"quantity_at_the_largest_lot",
                  [] { LifecycleTest::item(99000101, kDomestic, 24000, std::to_string(kLotControlled)); }, ""},
        CheckCase{"quantity_above_the_largest_lot",
                  [] {
                      LifecycleTest::item(99000101, kDomestic, 100, std::to_string(kLotControlled));
                      // The first item is within the limit, so the check has to go on to the
                      // second. That one exceeds 24000 by half a unit, while exactly 24000 passes
                      // in the case before: the limit itself is allowed.
                      LifecycleTest::item(99000102, kDomestic, 24000.5, std::to_string(kLotControlled));
                  },
                  kAboveLot},
        CheckCase{"destination_without_lot_control",
                  [] { LifecycleTest::item(99000101, kDomestic, 90000, std::to_string(kFree), "U"); }, ""},
        CheckCase{"destination_without_largest_lot",
                  [] {
                      // Without a largest lot there is no upper limit, so 90000 passes. A null
                      // must not be read as zero, which would refuse every quantity.
                      LifecycleTest::exec(
                          "update tavix_pec.destino_abate set qtde_maxima_kg_lote = null "
                          "where id_destino_abate = 2");
                      LifecycleTest::item(99000101, kDomestic, 90000, std::to_string(kLotControlled));
                  },
                  ""},
        CheckCase{"export_product_with_the_items_sales_order",
                  [] { LifecycleTest::item(99000101, kExport, 10, std::to_string(kFree)); }, ""},
        CheckCase{"export_product_with_the_orders_sales_order",
                  [] {
                      // The item names no sales order here; the one on the production order itself
                      // is enough for an export product.
                      LifecycleTest::exec("update tavix_pcp.tabela_pcp set id_ordem_venda = 6 where id_tabela_pcp = " +
                                          LifecycleTest::id());
                      LifecycleTest::item(99000101, kExport, 10);
                  },
                  ""},
        CheckCase{"export_product_without_sales_order",
                  [] {
                      // The domestic item needs no sales order and passes, so the refusal has to
                      // come from the second item.
                      LifecycleTest::item(99000101, kDomestic, 10);
                      LifecycleTest::item(99000102, kExport, 10);
                  },
                  kExportWithout},
        CheckCase{"reception_required_and_missing",
                  [] {
                      LifecycleTest::exec(
                          "update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 1 "
                          "where id_linha_producao = 1");
                      LifecycleTest::rawMaterial(99000201);
                  },
                  kReception},
        CheckCase{"reception_required_and_given",
                  [] {
                      LifecycleTest::exec(
                          "update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 1 "
                          "where id_linha_producao = 1");
                      // The second argument is the raw material's own reception. The case before
                      // leaves it out on the same line setting and is refused.
                      LifecycleTest::rawMaterial(99000201, "101");
                  },
                  ""},
        CheckCase{"slaughter_date_required_and_missing",
                  [] {
                      LifecycleTest::exec(
                          "update tavix_pec.destino_abate set data_abate = 1 where id_destino_abate = 2");
                      // The need for a slaughter date comes from the destination of the item's
                      // sales order, but the date is looked for in the raw material. Both rows are
                      // therefore needed to reach this refusal.
                      LifecycleTest::item(99000101, kDomestic, 10, std::to_string(kLotControlled));
                      LifecycleTest::rawMaterial(99000201);
                  },
                  kSlaughter},
        CheckCase{"slaughter_date_required_and_given",
                  [] {
                      LifecycleTest::exec(
                          "update tavix_pec.destino_abate set data_abate = 1 where id_destino_abate = 2");
                      LifecycleTest::item(99000101, kDomestic, 10, std::to_string(kLotControlled));
                      // The arguments are pieces of SQL: "null" leaves the reception empty and the
                      // third one is evaluated by the database as today's date.
                      LifecycleTest::rawMaterial(99000201, "null", "date_trunc('day', localtimestamp)");
                  },
                  ""},
        // The checks run in their order: the destination before the export line.
        CheckCase{"destination_before_export_line",
                  [] {
                      // Item 1 breaks the export rule and item 2 the destination rule. The answer
                      // is the kilogram text, so the order of the rules decides, not the order of
                      // the items.
                      LifecycleTest::item(99000101, kExport, 10);
                      LifecycleTest::item(99000102, kDomestic, 10, std::to_string(kLotControlled), "U");
                  },
                  kKilograms}),
    [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

// --- what a release writes ----------------------------------------------------------------

TEST_F(LifecycleTest, ReleaseAndUndoWriteFlagsOneLogRowEachAndTheAuthoriserOnRecord) {
    // The audit table may hold rows from elsewhere, so its growth is compared instead of its size.
    const int auditBefore = count("select count(*) from tavix.log_tavix");
    // The authoriser is given in small letters on purpose; the audit rows checked below must end
    // in the name in capitals.
    const lifecycle::ReleaseResult r = lifecycle::release(*conn, request("supervisor"));
    EXPECT_TRUE(r.released);
    EXPECT_EQ(r.user, QStringLiteral("PLANEJADOR"));
    EXPECT_EQ(sql("select liberado || ' ' || usuario_liberado || ' ' || (data_liberado is not null) "
                  "from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                  id()),
              "1 PLANEJADOR true")
        << "the logged-in user releases, not the authoriser";
    lifecycle::undoRelease(*conn, request("SUPERVISOR"));
    // In SQL a null joined with || makes the whole text null, so the cleared user is replaced by
    // '-' to keep the comparison readable.
    EXPECT_EQ(sql("select liberado || ' ' || coalesce(usuario_liberado, '-') || ' ' || (data_liberado is null) "
                  "from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                  id()),
              "0 - true");
    EXPECT_EQ(sql("select string_agg(liberado || ' ' || usuario || ' ' || estacao_trabalho, '; ' "
                  "order by id_tabela_pcp_liberacao) from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp = " +
                  id()),
              "1 PLANEJADOR ESTACAO-07; 0 PLANEJADOR ESTACAO-07");
    EXPECT_EQ(count("select count(*) from tavix.log_tavix where usuario = 'PLANEJADOR' and observacao like '%" + id() +
                    "%SUPERVISOR'"),
              2)
        << "both the user and the authoriser are on record";
    EXPECT_EQ(count("select count(*) from tavix.log_tavix"), auditBefore + 2);

    // Authorised by himself: the release log says everything.
    lifecycle::release(*conn, request("PLANEJADOR"));
    // When user and authoriser are the same person no audit row is added, so the total stays at
    // the two rows from the earlier release and undo.
    EXPECT_EQ(count("select count(*) from tavix.log_tavix"), auditBefore + 2);
}

TEST_F(LifecycleTest, TheReceptionsCertificateGoesToTheRawMaterials) {
    exec("update tavix_pcp.tabela_pcp set id_recepcao_produto = 102 where id_tabela_pcp = " + id());
    // This raw material has its own reception, 101, and must get that certificate. The next one
    // has none and falls back to the order's 102, so the two results differ and show which source
    // was used.
    rawMaterial(99000201, "101");
    rawMaterial(99000202);  // the order's reception
    lifecycle::release(*conn, request());
    EXPECT_EQ(sql("select string_agg(numero_certificado, '; ' order by id_ordem_producao) "
                  "from tavix_pcp.ordem_producao where id_tabela_pcp = " +
                  id()),
              "CSN 0183013/2026; CSN 0183026/2026");
}

TEST_F(LifecycleTest, AFailingCertificateStepLeavesTheOrderUnreleased) {
    rawMaterial(99000201, "101");
    // Moving the reception to another company makes the certificate step fail with a database
    // error, not a Refusal. The flag and the log row must disappear with it, and the connection
    // must not be left inside a transaction.
    exec("update tavix_ven.recepcao_produto set codigo_empresa = 2 where id_recepcao_produto = 101");
    EXPECT_THROW(lifecycle::release(*conn, request()), db::Error);
    EXPECT_EQ(liberado(), "0");
    EXPECT_EQ(logRows(), 0);
    EXPECT_FALSE(conn->inTransaction());
    // The session goes on working.
    exec("update tavix_ven.recepcao_produto set codigo_empresa = 1 where id_recepcao_produto = 101");
    lifecycle::release(*conn, request());
    EXPECT_EQ(liberado(), "1");
}

// The second release goes through the same call as the first and is stopped by what is stored, not
// by anything the caller passes. The order then stays released for the cases below.
TEST_F(LifecycleTest, TheStoredStateDecidesNotTheRowTheScreenShows) {
    lifecycle::release(*conn, request());
    EXPECT_EQ(refusalOf([&] { lifecycle::release(*conn, request()); }),
              "A Ordem de Produção 990001 já está liberada (liberada por outra estação ou usuário). Atualize a tela.");

    struct StateCase {
        const char* change;
        std::string warning;
    };
    for (const StateCase& c :
         {StateCase{"situacao = 'C', data_encerramento = localtimestamp(0)", "Encerrada"},
          StateCase{"situacao = 'C', data_encerramento = localtimestamp(0), data_fechamento = localtimestamp(0)",
                    "Fechada"}}) {
        exec(std::string("update tavix_pcp.tabela_pcp set ") + c.change + " where id_tabela_pcp = " + id());
        // Caught by hand instead of with refusalOf(), because stopsBatch() is needed besides the
        // text. The second case adds a closing date to the same ended order, and the warning
        // changes from "Encerrada" to "Fechada".
        try {
            lifecycle::undoRelease(*conn, request());
            ADD_FAILURE() << "the undo of an order " << c.warning << " went through";
        } catch (const lifecycle::Refusal& r) {
            EXPECT_EQ(r.text().toStdString(), "Atenção! Operação não permitida a Ordem de Produção está " + c.warning);
            EXPECT_FALSE(r.stopsBatch()) << "a batch goes on with its next order";
        }
        EXPECT_EQ(liberado(), "1");
        // The single row is that of the first release; neither refused undo may add one.
        EXPECT_EQ(logRows(), 1);
    }
}

TEST_F(LifecycleTest, CustomerOrdersFollowOnALineThatProducesToOrder) {
    makeOrder(7, 2);
    exec("update tavix_ven.pedido set situacao_producao = 'PL' where sequencial_pedido in (3, 5)");
    exec("update tavix_ven.pedido set situacao_producao = 'FI' where sequencial_pedido = 4");
    // Entries left for customer orders 3 and 5 would count as started production and keep them
    // from going back to 'PL' on the undo.
    exec("delete from tavix_pcp.lote_entrada where sequencial_pedido in (3, 5)");
    item(99000101, kDomestic, 10, "null", "P", "3");
    item(99000102, kDomestic, 10, "null", "P", "4");
    item(99000103, kDomestic, 10, "null", "P", "5");
    const auto states = [] {
        return sql(
            "select string_agg(sequencial_pedido || situacao_producao, ' ' order by sequencial_pedido) "
            "from tavix_ven.pedido where sequencial_pedido in (3, 4, 5)");
    };
    // The release moves 3 and 5 from 'PL' to 'PR' and leaves 4 at 'FI'. The undo takes back only
    // customer order 3: 4 was not moved, and 5 has an entry by then.
    lifecycle::release(*conn, request());
    EXPECT_EQ(states(), "3PR 4FI 5PR");
    // Customer order 5 has started production: it stays in production.
    exec(
        "insert into tavix_pcp.lote_entrada (codigo_empresa, id_tabela_pcp, id_item_tabela_pcp, sequencial_pedido, "
        "sequencial_produto) "
        "values (2, " +
        id() + ", 99000103, 5, 4)");
    lifecycle::undoRelease(*conn, request());
    EXPECT_EQ(states(), "3PL 4FI 5PR");
    exec("delete from tavix_pcp.lote_entrada where id_tabela_pcp = " + id());
}

TEST_F(LifecycleTest, TwoSessionsReleasingOneOrderOneSucceeds) {
    // A third session holds the order while both releases start, so they truly meet.
    auto holder = testsupport::TestDatabase::instance().connectSuper();
    // The transaction stays open and keeps the row lock until the commit below, so neither release
    // can finish before the other has started.
    testsupport::exec(holder.get(), "begin");
    testsupport::exec(holder.get(), "select 1 from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id() + " for update");
    auto releaseIn = [this](std::unique_ptr<db::Connection> session) {
        // Each task owns its session, since two transactions cannot share one connection. A
        // Refusal is turned into text inside the task; another exception would come out of get()
        // and fail the test.
        return std::async(std::launch::async, [this, s = std::move(session)] {
            try {
                lifecycle::release(*s, request());
                return std::string("released");
            } catch (const lifecycle::Refusal& r) {
                return r.text().toStdString();
            }
        });
    };
    auto first = releaseIn(testsupport::erpSession("PLANEJADOR"));
    auto second = releaseIn(testsupport::erpSession("SUPERVISOR"));
    // Both wait on the lock.
    for (int i = 0; i < 200 && count("select count(*) from pg_locks where not granted") < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    // Committing frees the lock and lets the two sessions compete. The wait before it ends when
    // two locks are pending, or after 200 rounds of 25 ms, about five seconds.
    testsupport::exec(holder.get(), "commit");
    const std::string a = first.get(), b = second.get();
    // Each comparison counts as 0 or 1, so the sum is 1 when exactly one session released. Which
    // one wins is left open; the other must find the order already released, and the log holds a
    // single row.
    EXPECT_EQ((a == "released") + (b == "released"), 1) << a << " / " << b;
    EXPECT_NE((a == "released" ? b : a).find("já está liberada"), std::string::npos);
    EXPECT_EQ(logRows(), 1);
}

}  // namespace
}  // namespace lifecycletest
