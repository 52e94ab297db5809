// Switching production input and output of the ticked orders of an industrialised line, and
// assigning them to shifts: checks first on the stored state, then one transaction that
// leaves every order where the planner asked.
#include "lifecycle/Activation.h"

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "LifecycleFixture.h"
#include "db/Error.h"
#include "lifecycle/Shifts.h"

namespace lifecycletest {
namespace {

using lifecycle::Half;

constexpr int kA = 990601;  // kA .. kA + 4: orders of line 9, programmed today, released
constexpr int kLine = 9;

std::string n(int id) { return std::to_string(id); }

class ActivationTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        for (int i = 0; i < 6; ++i) makeIndustrialised(kA + i);
    }

    static void makeIndustrialised(int id, int dayOffset = 0) {
        const std::string o = n(id);
        for (const char* t :
             {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.item_tabela_pcp", "tavix_pcp.ordem_producao"})
            exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, liberado) values (" +
            o + ", 2, 'A', 'P', 'P', 'industrializado " + o + "', date_trunc('day', localtimestamp) + interval '" +
            std::to_string(dayOffset) + " day', " + std::to_string(kLine) + ", 1)");
    }
    // Brings the order's stored activity to `state` ('' never ran, 'P', 'E', 'S', 'A').
    static void history(int id, const std::string& state) {
        const std::string o = n(id);
        auto call = [&](const char* half) {
            exec("call pkg_historico_horas_tabela_pcp.ativa_desativa(" + o + ", null, '" + half + "')");
        };
        if (state == "P") {
            call("E");
            call("E");
        }
        if (state == "E" || state == "A") call("E");
        if (state == "S" || state == "A") call("S");
    }
    static std::string stored(int id) {
        return sql("select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(" + n(id) + "), '-')");
    }
    static int periods(int id) {
        return count("select count(*) from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + n(id));
    }
    lifecycle::ActivationRequest request(Half half, bool on, QList<double> ticked, double clicked = kA) const {
        lifecycle::ActivationRequest r;
        r.half = half;
        r.on = on;
        r.ticked = std::move(ticked);
        r.clickedOrder = clicked;
        r.line = kLine;
        return r;
    }
    std::string refusalOfCheck(const lifecycle::ActivationRequest& r) {
        try {
            lifecycle::checkActivation(*conn, r);
        } catch (const lifecycle::Refusal& e) {
            return e.text().toStdString();
        }
        return {};
    }
};

// --- which calls of the package a target needs -------------------------------------------------

TEST(ActivationSwitches, OnlyTheHalvesThatDifferFromTheTargetAreSwitched) {
    struct Case {
        const char* current;
        Half half;
        bool on;
        bool tendal;
        const char* calls;
    };
    const std::vector<Case> cases = {
        {"", Half::Input, true, false, "E"},    {"P", Half::Input, true, false, "E"},
        {"E", Half::Input, true, false, ""},    {"S", Half::Input, true, false, "E"},
        {"A", Half::Input, true, false, ""},    {"A", Half::Input, false, false, "E"},
        {"S", Half::Input, false, false, ""},   {"", Half::Output, true, false, "S"},
        {"E", Half::Output, true, false, "S"},  {"A", Half::Output, true, false, ""},
        {"S", Half::Output, false, false, "S"}, {"E", Half::Output, false, false, ""},
        {"", Half::Input, true, true, "ES"},    {"E", Half::Input, true, true, "S"},
        {"A", Half::Output, false, true, "SE"}, {"S", Half::Input, false, true, "S"},
        {"A", Half::Input, true, true, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(lifecycle::switchesFor(QString::fromLatin1(c.current), c.half, c.on, c.tendal).toStdString(), c.calls)
            << "history '" << c.current << "' " << (c.half == Half::Input ? "input " : "output ")
            << (c.on ? "on" : "off") << (c.tendal ? " tendal" : "");
}

// --- the switch itself: history none / P / E / S / A x order active / awaiting / tendal / ended ---

TEST_F(ActivationTest, TheStoredActivityEndsWhereThePlannerAsked) {
    struct Case {
        const char* history;
        const char* kind;   // "A" active, "W" awaiting approval, "T" tendal, "ended"
        const char* after;  // history after switching the input on; "refused" when refused
    };
    const std::vector<Case> cases = {
        {"", "A", "E"},
        {"P", "A", "E"},
        {"E", "A", "E"},
        {"S", "A", "A"},
        {"A", "A", "A"},
        {"", "W", "-"},
        {"P", "W", "P"},
        {"E", "W", "E"},
        {"S", "W", "S"},
        {"A", "W", "A"},
        {"", "T", "A"},
        {"P", "T", "A"},
        {"E", "T", "A"},
        {"S", "T", "A"},
        {"A", "T", "A"},
        {"", "ended", "refused"},
        {"P", "ended", "refused"},
        {"E", "ended", "refused"},
        {"S", "ended", "refused"},
        {"A", "ended", "refused"},
    };
    for (const Case& c : cases) {
        makeIndustrialised(kA);
        history(kA, c.history);
        const std::string kind = c.kind;
        if (kind == "W") exec("update tavix_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = " + n(kA));
        if (kind == "T") exec("update tavix_pcp.tabela_pcp set origem = 'T' where id_tabela_pcp = " + n(kA));
        if (kind == "ended")
            exec(
                "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = localtimestamp(0) "
                "where id_tabela_pcp = " +
                n(kA));
        const std::string before = stored(kA);
        const int rows = periods(kA);
        std::string outcome;
        try {
            lifecycle::activate(*conn, request(Half::Input, true, {kA}), {});
            outcome = stored(kA);
        } catch (const lifecycle::Refusal& r) {
            outcome = "refused";
            EXPECT_EQ(r.text().toStdString(), "ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção " + n(kA) +
                                                  " pois ela já foi encerrada. Por favor verifique.");
            EXPECT_EQ(stored(kA), before);
        }
        EXPECT_EQ(outcome, c.after) << "history '" << c.history << "', order " << c.kind;
        if (outcome == before) {
            EXPECT_EQ(periods(kA), rows) << "nothing to switch writes nothing: " << c.history;
        }
    }
}

TEST_F(ActivationTest, SwitchingOffKeepsTheReasonAndTendalStopsBothHalves) {
    history(kA, "A");
    exec("update tavix_pcp.tabela_pcp set origem = 'T' where id_tabela_pcp = " + n(kA + 1));
    history(kA + 1, "A");
    const auto result = lifecycle::activate(*conn, request(Half::Output, false, {kA, kA + 1}), "Parada de Controle");
    EXPECT_EQ(stored(kA), "E");
    EXPECT_EQ(stored(kA + 1), "P");
    EXPECT_EQ(result.switched.size(), 2);
    EXPECT_EQ(sql("select observacao from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + n(kA + 1) +
                  " order by id_historico_horas_tabela_pcp desc limit 1"),
              "Parada de Controle");
}

TEST_F(ActivationTest, AnOrderAnotherPlannerSwitchedOnStaysOn) {
    // Both planners saw the input off; the other one switched it on first.
    auto other = testsupport::erpSession("SUPERVISOR");
    lifecycle::activate(*other, request(Half::Input, true, {kA}), {});
    ASSERT_EQ(stored(kA), "E");
    const auto result = lifecycle::activate(*conn, request(Half::Input, true, {kA, kA + 1}), {});
    EXPECT_EQ(stored(kA), "E") << "a toggle would have switched it off";
    EXPECT_EQ(stored(kA + 1), "E");
    EXPECT_EQ(result.unchanged, QList<double>{kA});
    EXPECT_EQ(result.switched, QList<double>{kA + 1});
}

TEST_F(ActivationTest, AnOrderEndedMeanwhileRefusesTheWholeSwitch) {
    const auto r = request(Half::Input, true, {kA, kA + 1, kA + 2});
    ASSERT_EQ(refusalOfCheck(r), "");
    exec("update tavix_pcp.tabela_pcp set data_encerramento = localtimestamp(0) where id_tabela_pcp = " + n(kA + 2));
    EXPECT_THROW(lifecycle::activate(*conn, r, {}), lifecycle::Refusal);
    for (int id : {kA, kA + 1}) EXPECT_EQ(stored(id), "-") << "one transaction: order " << id << " untouched";
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(ActivationTest, ADatabaseErrorStopsTheSwitchAndKeepsNothing) {
    // The package refuses a cancelled order; the orders before it are taken back.
    exec("update tavix_pcp.tabela_pcp set situacao = 'X' where id_tabela_pcp = " + n(kA + 1));
    EXPECT_THROW(lifecycle::activate(*conn, request(Half::Input, true, {kA, kA + 1}), {}), db::Error);
    EXPECT_EQ(stored(kA), "-");
}

// --- checks before anything is written ------------------------------------------------------------

TEST_F(ActivationTest, ChecksRefuseBeforeAnyHistoryIsWritten) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Half half;
        bool on;
        QList<double> ticked;
        std::string refusal;
    };
    const std::vector<Case> cases = {
        {"clicked order not released",
         [] { exec("update tavix_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = " + n(kA)); },
         Half::Input,
         true,
         {kA, kA + 1},
         "Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!"},
        {"clicked order not ticked",
         [] {},
         Half::Input,
         true,
         {kA + 1},
         "Atenção! Está OP não esta selecionada. Por favor, verifique!"},
        {"another ticked order not released",
         [] { exec("update tavix_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = " + n(kA + 2)); },
         Half::Input,
         true,
         {kA, kA + 1, kA + 2},
         "Atenção! Não foi possível ativar, a Ordem de Produção " + n(kA + 2) + " ainda não foi liberada!"},
        {"input on, one order running",
         [] { history(kA + 1, "E"); },
         Half::Input,
         true,
         {kA, kA + 1},
         "Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!"},
        {"input off, one order stopped",
         [] { history(kA, "A"); },
         Half::Input,
         false,
         {kA, kA + 1},
         "Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!"},
        {"output on, one order's output running",
         [] {
             history(kA, "E");
             history(kA + 1, "A");
         },
         Half::Output,
         true,
         {kA, kA + 1},
         "Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!"},
        {"output on, yesterday's order still running",
         [] {
             makeIndustrialised(kA + 5, -1);
             history(kA + 5, "S");
         },
         Half::Output,
         true,
         {kA, kA + 1},
         "Não é possível ativar a OP pois existem OPs não finalizadas: OP " + n(kA + 5) + "."},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) makeIndustrialised(kA + i);
        c.arrange();
        std::vector<int> before;
        for (int i = 0; i < 6; ++i) before.push_back(periods(kA + i));
        const auto r = request(c.half, c.on, c.ticked);
        EXPECT_EQ(refusalOfCheck(r), c.refusal) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(periods(kA + i), before[i]) << c.name << ": order " << kA + i;
    }
}

TEST_F(ActivationTest, AReasonIsAskedOnlyWhenTheOtherHalfDoesNotRun) {
    history(kA, "A");
    history(kA + 1, "A");
    EXPECT_FALSE(lifecycle::checkActivation(*conn, request(Half::Input, false, {kA, kA + 1})).needsReason)
        << "the output still runs";
    makeIndustrialised(kA);
    makeIndustrialised(kA + 1);
    history(kA, "E");
    history(kA + 1, "E");
    EXPECT_TRUE(lifecycle::checkActivation(*conn, request(Half::Input, false, {kA, kA + 1})).needsReason)
        << "switching the input off stops the order";
    EXPECT_FALSE(lifecycle::checkActivation(*conn, request(Half::Input, true, {kA + 2}, kA + 2)).needsReason);
}

// --- shifts ------------------------------------------------------------------------------------------

TEST_F(ActivationTest, AShiftReachesTheOpenOrdersWithTheirItemsAndRawMaterialsOnly) {
    for (int i = 0; i < 3; ++i) {
        const std::string o = n(kA + i);
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "quantidade_produzir) values (" +
            o + ", " + o + ", 4, 10)");
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade) values (" +
            o + ", " + o + ", 2, 4, 5, 10)");
    }
    exec(
        "update tavix_pcp.tabela_pcp set data_encerramento = localtimestamp(0), situacao = 'C' "
        "where id_tabela_pcp = " +
        n(kA + 1));
    auto shift2 = [](int id) {
        const std::string o = n(id);
        return sql(
            "select t.turno2 || '/' || coalesce((select string_agg(turno2::text, '') from "
            "tavix_pcp.item_tabela_pcp where id_tabela_pcp = " +
            o +
            "), '') || '/' || coalesce((select "
            "string_agg(turno2::text, '') from tavix_pcp.ordem_producao where id_tabela_pcp = " +
            o + "), '') from tavix_pcp.tabela_pcp t where t.id_tabela_pcp = " + o);
    };
    const auto result = lifecycle::propagateShift(*conn, 2, true, {kA, kA + 1});
    EXPECT_EQ(result.written, QList<double>{kA});
    EXPECT_EQ(result.skipped, QList<double>{kA + 1});
    EXPECT_EQ(shift2(kA), "1/1/1");
    EXPECT_EQ(shift2(kA + 1), "0/0/0") << "an ended order is frozen";
    EXPECT_EQ(shift2(kA + 2), "0/0/0") << "an order not ticked is not touched";
    lifecycle::propagateShift(*conn, 2, false, {kA});
    EXPECT_EQ(shift2(kA), "0/0/0");
    EXPECT_THROW(lifecycle::propagateShift(*conn, 5, true, {kA}), std::invalid_argument);
}

}  // namespace
}  // namespace lifecycletest
