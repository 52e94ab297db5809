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

constexpr int kA = 990601;  // kA .. kA + 19: orders of kLine, programmed today, released
// A line of the suite's own, so that no order of the demo plant runs on it: processes 215,
// then 218 (weighs its input automatically), then 216 (the last one).
constexpr int kLine = 99;
// Where the products of an order can be consumed automatically: line 98, process 219.
constexpr int kDestLine = 98;
constexpr int kMaking = 215, kWeighedNext = 218, kLast = 216, kDestProcess = 219;

// Turns an id into the decimal text used both in SQL and in the expected messages.
std::string n(int id) { return std::to_string(id); }

// Adds twenty released orders of company 2 on a line of three processes to the base fixture. Tests
// bring orders into a stored state through the superuser helpers, run the code under test on
// `conn`, and read the outcome back over the superuser connection, which sees committed work
// alone.
class ActivationTest : public LifecycleTest {
protected:
    void SetUp() override {
        LifecycleTest::SetUp();
        exec(
            "insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, "
            "possui_etapas_producao) values (99, 2, 'Industrializados de ensaio', 'I', 1), "
            "(98, 2, 'Conservas de ensaio', 'I', 1) on conflict do nothing");
        // Unlike the lines above, these rows are updated on conflict, so sequence and weighing
        // mode are right even if the rows already exist. 215 is followed by 218, whose input is
        // 'A'; 218 is followed by 216, whose input is 'M'; 216 has nothing after it.
        exec(
            "insert into tavix_pcp.linha_producao_processo (id_linha_producao_processo, id_linha_producao, "
            "id_processo, sequencia, pesagem_entrada) values (9901, 99, 215, 1, 'A'), (9902, 99, 218, 2, 'A'), "
            "(9903, 99, 216, 3, 'M'), (9801, 98, 219, 1, 'A') on conflict (id_linha_producao_processo) do update "
            "set pesagem_entrada = excluded.pesagem_entrada, sequencia = excluded.sequencia");
        locateRawMaterials(false);
        for (int i = 0; i < 20; ++i) makeIndustrialised(kA + i);
    }
    void TearDown() override {
        // The setting belongs to the company and outlives the test, so it is put back here as well
        // as in SetUp.
        locateRawMaterials(false);
        LifecycleTest::TearDown();
    }
    static void locateRawMaterials(bool on) {
        exec(std::string("update tavix_pcp.parametros set localiza_materia_prima_desossa = ") + (on ? "1" : "0") +
             " where codigo_empresa = 2");
    }

    // Calling this on an existing order is also the way to reset it: history, items and raw
    // materials are deleted before the order, which then comes back released and without any of
    // them. A dayOffset of -1 programs it for yesterday, 1 for tomorrow.
    static void makeIndustrialised(int id, int dayOffset = 0, int line = kLine) {
        const std::string o = n(id);
        for (const char* t :
             {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.item_tabela_pcp", "tavix_pcp.ordem_producao"})
            exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, liberado) values (" +
            o + ", 2, 'A', 'P', 'P', 'industrializado " + o + "', date_trunc('day', localtimestamp) + interval '" +
            std::to_string(dayOffset) + " day', " + std::to_string(line) + ", 1)");
    }
    // Item k of the order (id order * 10 + k); `destination`: consumed automatically at the
    // destination line and process.
    static void item(int order, int k, int product, int process, bool destination = false) {
        // Fills the last three columns together, so an item has either the flag with both
        // destination ids or neither.
        const std::string d =
            destination ? "1, " + std::to_string(kDestLine) + ", " + std::to_string(kDestProcess) : "0, null, null";
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "id_processo, quantidade_produzir, gera_consumo_auto_op_destino, id_linha_producao_destino, "
            "id_processo_destino) values (" +
            n(order * 10 + k) + ", " + n(order) + ", " + std::to_string(product) + ", " + std::to_string(process) +
            ", 10, " + d + ")");
    }
    // Raw material k of the order (id order * 10 + k), dated on the order's day plus `dayOffset`.
    static void rawMaterial(int order, int k, int product, int process, int dayOffset = 0) {
        // The date counts from today, which is also the order's day when makeIndustrialised gets
        // no offset. The destination and next-process checks find a raw material by the product
        // and process given here.
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, data, id_processo) values (" +
            n(order * 10 + k) + ", " + n(order) + ", 2, " + std::to_string(product) +
            ", 5, 10, date_trunc('day', localtimestamp) + interval '" + std::to_string(dayOffset) + " day', " +
            std::to_string(process) + ")");
    }
    // Items of the orders kA .. kA + 19 pointed at a raw material.
    static int linkedItems() {
        return count("select count(*) from tavix_pcp.item_tabela_pcp where id_tabela_pcp between " + n(kA) + " and " +
                     n(kA + 19) + " and id_ordem_producao_processo is not null");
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
    // An order that never ran has no state in the package, and it reads as "-" here, while
    // history() takes an empty string for the same thing.
    static std::string stored(int id) {
        return sql("select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(" + n(id) + "), '-')");
    }
    // Counting the history rows before and after a call shows whether the call added any.
    static int periods(int id) {
        return count("select count(*) from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + n(id));
    }
    // `clicked` stays kA unless given, and the checks refuse a clicked order that is not ticked,
    // so a list without kA needs its own clicked order.
    lifecycle::ActivationRequest request(Half half, bool on, QList<double> ticked, double clicked = kA) const {
        lifecycle::ActivationRequest r;
        r.half = half;
        r.on = on;
        r.ticked = std::move(ticked);
        r.clickedOrder = clicked;
        r.line = kLine;
        return r;
    }
    // Returns an empty string when the checks pass. A database error is not caught, so it fails
    // the test instead of passing for a refusal.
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
    // `calls` holds the expected letters in the order they must be made: "ES" is input first, then
    // output.
    struct Case {
        const char* current;
        Half half;
        bool on;
        bool tendal;
        const char* calls;
    };
    // The same letter switches a half on or off, so it may appear only when the half differs from
    // the target: "S" with input on needs "E", while "E" with input on needs nothing. A tendal
    // order moves both halves, the requested one first: "A" with output off gives "SE", but "E"
    // with input on lacks the output alone and gives "S".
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
    // The input is switched on in each case. An active order gains the input and keeps its output,
    // so "S" becomes "A"; one awaiting approval keeps its history; a tendal order ends with both
    // halves running whatever it had; an ended one is refused.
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
        // Every case starts from a fresh order, because history() toggles and would otherwise
        // build on the state the previous case left.
        makeIndustrialised(kA);
        // The history is laid down while the order is still an ordinary active one; situation,
        // origin or end date change afterwards, so each kind starts from the same history.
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
            // Called without checkActivation first, so the refusal of an ended order must come
            // from the switch itself.
            lifecycle::activate(*conn, request(Half::Input, true, {kA}), {});
            outcome = stored(kA);
        } catch (const lifecycle::Refusal& r) {
            outcome = "refused";
            EXPECT_EQ(r.text().toStdString(), "ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção " + n(kA) +
                                                  " pois ela já foi encerrada. Por favor verifique.");
            EXPECT_EQ(stored(kA), before);
        }
        EXPECT_EQ(outcome, c.after) << "history '" << c.history << "', order " << c.kind;
        // For example "E" on an active order or "S" on a waiting one: the state is the target
        // already, so no history row may be added. A refused case never gets in here, since
        // "refused" is not a stored state.
        if (outcome == before) {
            EXPECT_EQ(periods(kA), rows) << "nothing to switch writes nothing: " << c.history;
        }
    }
}

TEST_F(ActivationTest, SwitchingOffKeepsTheReasonAndTendalStopsBothHalves) {
    history(kA, "A");
    exec("update tavix_pcp.tabela_pcp set origem = 'T' where id_tabela_pcp = " + n(kA + 1));
    history(kA + 1, "A");
    // Output off takes the ordinary order from "A" to "E", as its input goes on running; the
    // tendal order loses both halves and ends as "P".
    const auto result = lifecycle::activate(*conn, request(Half::Output, false, {kA, kA + 1}), "Parada de Controle");
    EXPECT_EQ(stored(kA), "E");
    EXPECT_EQ(stored(kA + 1), "P");
    EXPECT_EQ(result.switched.size(), 2);
    // The highest id is the newest history row, the one that should carry the reason.
    EXPECT_EQ(sql("select observacao from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + n(kA + 1) +
                  " order by id_historico_horas_tabela_pcp desc limit 1"),
              "Parada de Controle");
}

TEST_F(ActivationTest, AnOrderAnotherPlannerSwitchedOnStaysOn) {
    // Both planners saw the input off; the other one switched it on first.
    auto other = testsupport::erpSession("SUPERVISOR");
    // This switch is committed when the call returns, as the superuser connection sees it in the
    // next line, before the second planner's request begins.
    lifecycle::activate(*other, request(Half::Input, true, {kA}), {});
    ASSERT_EQ(stored(kA), "E");
    const auto result = lifecycle::activate(*conn, request(Half::Input, true, {kA, kA + 1}), {});
    EXPECT_EQ(stored(kA), "E") << "a toggle would have switched it off";
    EXPECT_EQ(stored(kA + 1), "E");
    // The order already on is reported apart from the one really switched, so the caller can tell
    // them from each other.
    EXPECT_EQ(result.unchanged, QList<double>{kA});
    EXPECT_EQ(result.switched, QList<double>{kA + 1});
}

TEST_F(ActivationTest, AnOrderEndedMeanwhileRefusesTheWholeSwitch) {
    const auto r = request(Half::Input, true, {kA, kA + 1, kA + 2});
    // The checks pass here, so what follows proves that activate looks at the stored orders again
    // instead of relying on them.
    ASSERT_EQ(refusalOfCheck(r), "");
    exec("update tavix_pcp.tabela_pcp set data_encerramento = localtimestamp(0) where id_tabela_pcp = " + n(kA + 2));
    EXPECT_THROW(lifecycle::activate(*conn, r, {}), lifecycle::Refusal);
    for (int id : {kA, kA + 1}) EXPECT_EQ(stored(id), "-") << "one transaction: order " << id << " untouched";
    // A refusal must also close the transaction, or the session's next work would land inside it.
    EXPECT_FALSE(conn->inTransaction());
}

TEST_F(ActivationTest, ADatabaseErrorStopsTheSwitchAndKeepsNothing) {
    // The package refuses a cancelled order; the orders before it are taken back.
    exec("update tavix_pcp.tabela_pcp set situacao = 'X' where id_tabela_pcp = " + n(kA + 1));
    // This failure comes from the database, so it arrives as db::Error and not as a Refusal; the
    // good order ticked before it must still read as never run.
    EXPECT_THROW(lifecycle::activate(*conn, request(Half::Input, true, {kA, kA + 1}), {}), db::Error);
    EXPECT_EQ(stored(kA), "-");
}

// --- checks before anything is written ------------------------------------------------------------

TEST_F(ActivationTest, ChecksRefuseBeforeAnyHistoryIsWritten) {
    // `arrange` changes freshly made orders, and `refusal` is the exact text expected, including
    // the order number where the message has one.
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
             // With "E" the output of kA is off and could be started; with "A" the output of kA +
             // 1 runs already, and that is what the refusal is about.
             history(kA, "E");
             history(kA + 1, "A");
         },
         Half::Output,
         true,
         {kA, kA + 1},
         "Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!"},
        {"output on, yesterday's order still running",
         [] {
             // kA + 5 is not ticked. It is on the same line, programmed a day earlier and has its
             // output running, which is enough to hold up today's orders.
             makeIndustrialised(kA + 5, -1);
             history(kA + 5, "S");
         },
         Half::Output,
         true,
         {kA, kA + 1},
         "Não é possível ativar a OP pois existem OPs não finalizadas: OP " + n(kA + 5) + "."},
        {"output on, today's running order holds up tomorrow's, not today's",
         [] {
             // kA + 2 moves to tomorrow, so kA + 1, whose output runs today, is an earlier
             // unfinished order for it. For kA, programmed the same day, it is no obstacle.
             makeIndustrialised(kA + 2, 1);
             history(kA + 1, "S");
         },
         Half::Output,
         true,
         {kA, kA + 2},
         "Não é possível ativar a OP pois existem OPs não finalizadas: OP " + n(kA + 1) + "."},
    };
    for (const Case& c : cases) {
        // Six orders cover each id the cases touch, from kA to kA + 5, and re-making them undoes a
        // cleared release, a moved day or a history.
        for (int i = 0; i < 6; ++i) makeIndustrialised(kA + i);
        c.arrange();
        std::vector<int> before;
        // Counted after `arrange`, so the rows it wrote itself are not mistaken for rows written
        // by the checks.
        for (int i = 0; i < 6; ++i) before.push_back(periods(kA + i));
        const auto r = request(c.half, c.on, c.ticked);
        EXPECT_EQ(refusalOfCheck(r), c.refusal) << c.name;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(periods(kA + i), before[i]) << c.name << ": order " << kA + i;
    }
}

// --- checks that look at other orders: the raw material, the next process, the destination ---

TEST_F(ActivationTest, ChecksOnOtherOrdersRefuseOrPassAndWriteNothing) {
    // Two different products: p is the one made or consumed in the cases, q stands for one that
    // does not match.
    const int p = kDomestic, q = kExport;
    // Day and names are read from the database, so the expected messages follow the data in use
    // and not a copy of it.
    const std::string today = sql("select to_char(localtimestamp, 'DD/MM/YYYY')");
    const std::string pName = sql("select descricao from tavix_ven.produto where sequencial_produto = " + n(p));
    const std::string pCode =
        sql("select codigo_produto || ' - ' || descricao from tavix_ven.produto where sequencial_produto = " + n(p));
    auto process = [](int id) { return sql("select descricao from tavix_pcp.processo where id_processo = " + n(id)); };
    const std::string next = process(kWeighedNext), destProcess = process(kDestProcess);
    const std::string destLine =
        sql("select descricao from tavix_pcp.linha_producao where id_linha_producao = " + n(kDestLine));
    // Ends in a line break, and each clashing order adds a line with its own, so the exact text
    // includes the final break.
    const std::string shared = "Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima \n";
    const std::string noDestination =
        "Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: " + destLine +
        " e Processo: " + destProcess + " na Data de Programação: " + today + "!";
    // A destination order on the destination line with an item in its process.
    auto destination = [](int id, const std::string& state, int dayOffset = 0) {
        // Making the order comes first because it deletes the items and history the next two lines
        // add. An empty state leaves the destination in place but never started.
        makeIndustrialised(id, dayOffset, kDestLine);
        item(id, 1, kExport, kDestProcess);
        history(id, state);
    };
    // All cases switch on, so there is no field for it. `warning` tells whether the refusal is of
    // the milder kind, which here goes with the shared raw material.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        Half half;
        QList<double> ticked;
        std::string refusal;  // empty: the checks pass and the switch is made
        bool warning = false;
    };
    const std::vector<Case> cases = {
        {"input on, another order already works the raw material",
         [&] {
             // The setting is needed for this check to look at all. Product, process and day are
             // the same in both orders, and kA + 10 has its input running, so kA must not start.
             locateRawMaterials(true);
             rawMaterial(kA, 1, p, kMaking);
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, p, kMaking);
         },
         Half::Input,
         {kA},
         shared + "O.P: " + n(kA + 10) + " - industrializado " + n(kA + 10) + ", Matéria-Prima: " + pName + "\n",
         true},
        {"input on, two ticked orders on one raw material: the later one is refused",
         [&] {
             // No order runs yet, so the clash is between the ticked ones: kA comes first and
             // takes p, then kA + 1 is refused with kA named as the holder. Its second material q
             // is shared with no one and adds no line.
             locateRawMaterials(true);
             rawMaterial(kA, 1, p, kMaking);
             rawMaterial(kA + 1, 1, p, kMaking);
             rawMaterial(kA + 1, 2, q, kMaking);
         },
         Half::Input,
         {kA, kA + 1},
         shared + "O.P: " + n(kA) + " - industrializado " + n(kA) + ", Matéria-Prima: " + pName + "\n",
         true},
        {"input on, the company does not locate raw materials",
         [&] {
             // The arrangement is the one that is refused in the first case, but with the setting
             // left off it passes.
             rawMaterial(kA, 1, p, kMaking);
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, p, kMaking);
         },
         Half::Input,
         {kA},
         ""},
        {"input on, the others are tendal, stopped, or work it on another day",
         [&] {
             // Each of the other three misses one condition: kA + 10 runs but is tendal, kA + 11
             // is stopped, and kA + 12 runs but has its material dated tomorrow.
             locateRawMaterials(true);
             rawMaterial(kA, 1, p, kMaking);
             exec("update tavix_pcp.tabela_pcp set origem = 'T' where id_tabela_pcp = " + n(kA + 10));
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, p, kMaking);
             history(kA + 11, "P");
             rawMaterial(kA + 11, 1, p, kMaking);
             history(kA + 12, "A");
             rawMaterial(kA + 12, 1, p, kMaking, 1);
         },
         Half::Input,
         {kA},
         ""},
        {"output on, nothing runs in the next process",
         [&] { item(kA, 1, p, kMaking); },
         Half::Output,
         {kA},
         "Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: " + next +
             " com a data de Programação maior ou igual: " + today + "!"},
        {"output on, two orders take the product in the next process",
         [&] {
             // "E" and "A" both mean a running input, so both orders count, and there is no single
             // one to take the consumption.
             item(kA, 1, p, kMaking);
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, p, kWeighedNext);
             history(kA + 11, "A");
             rawMaterial(kA + 11, 1, p, kWeighedNext);
         },
         Half::Output,
         {kA},
         "Atenção! A Produção de " + pCode + " gera consumo automático no processo de " + next +
             ", e foram localizados mais de uma O.P ativa (OP " + n(kA + 10) + ", OP " + n(kA + 11) + ")!"},
        {"output on, the product is not taken in the next process",
         [&] {
             // An order does run in the next process, but its raw material is q, so this is a
             // different refusal from finding no order at all.
             item(kA, 1, p, kMaking);
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, q, kWeighedNext);
         },
         Half::Output,
         {kA},
         "Atenção! A Produção de " + pCode + " gera consumo automático no processo de " + next +
             ", não foi localizado este produto cadastrado como Matéria-Prima!"},
        {"output on, one running order takes the product; a stopped one does not count",
         [&] {
             // Of the two orders that take p, the one in state "P" is stopped, which leaves
             // exactly one and lets the switch pass.
             item(kA, 1, p, kMaking);
             history(kA + 10, "E");
             rawMaterial(kA + 10, 1, p, kWeighedNext);
             history(kA + 11, "P");
             rawMaterial(kA + 11, 1, p, kWeighedNext);
         },
         Half::Output,
         {kA},
         ""},
        {"output on, last process, a next process weighed by hand, no items",
         [&] {
             // Three ways of having nothing to look for: kA makes its item in the last process, kA
             // + 1 in 218, whose following process is weighed by hand, and kA + 2 has no items.
             item(kA, 1, p, kLast);
             item(kA + 1, 1, p, kWeighedNext);
         },
         Half::Output,
         {kA, kA + 1, kA + 2},
         ""},
        {"output on, no order runs at the destination",
         [&] {
             // The destination order exists with a fitting item but never ran, so it does not
             // count. The item is made in the last process, which keeps the next-process check out
             // of the case.
             item(kA, 1, p, kLast, true);
             destination(kA + 10, "");
         },
         Half::Output,
         {kA},
         noDestination},
        {"output on, two orders run at the destination",
         [&] {
             // Both states include a running input, so the destination is ambiguous.
             item(kA, 1, p, kLast, true);
             destination(kA + 10, "E");
             destination(kA + 11, "A");
         },
         Half::Output,
         {kA},
         "Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: " + destLine +
             " e Processo: " + destProcess + " na Data de Programação: " + today + "!"},
        {"output on, the destination runs for another day",
         [&] {
             // The order is running at the right line and process, one day late, and gets its own
             // message with its number instead of the one for no destination.
             item(kA, 1, p, kLast, true);
             destination(kA + 10, "E", 1);
         },
         Half::Output,
         {kA},
         "Atenção! A OP " + n(kA + 10) + " da Linha de Produção " + destLine + " e Processo " + destProcess +
             " não está com Data Programação igual a " + today},
        {"output on, the destination does not take the product",
         [&] {
             // The destination is unique and on the right day, so the search goes as far as its
             // raw materials, where it finds q and not p.
             item(kA, 1, p, kLast, true);
             destination(kA + 10, "E");
             rawMaterial(kA + 10, 1, q, kDestProcess);
         },
         Half::Output,
         {kA},
         "Atenção! O Produto " + pCode + " não está cadastrado como Matéria-Prima na OP " + n(kA + 10) +
             " da Linha de Produção " + destLine + " e Processo " + destProcess},
        {"output on, one destination takes the product",
         [&] {
             // The stopped kA + 11 is left out, so kA + 10 is the single destination, and it takes
             // p.
             item(kA, 1, p, kLast, true);
             destination(kA + 10, "E");
             destination(kA + 11, "P");
             rawMaterial(kA + 10, 1, p, kDestProcess);
         },
         Half::Output,
         {kA},
         ""},
    };
    for (const Case& c : cases) {
        // All twenty orders are re-made because the cases also use those from kA + 10 on. The
        // setting has to be turned off separately, as it is stored with the company and not with
        // an order.
        for (int i = 0; i < 20; ++i) makeIndustrialised(kA + i);
        locateRawMaterials(false);
        c.arrange();
        std::vector<int> before;
        for (int i = 0; i < 20; ++i) before.push_back(periods(kA + i));
        const auto r = request(c.half, true, c.ticked);
        std::string refusal;
        bool warning = false;
        // Written out here because the kind of the refusal is checked too, and refusalOfCheck
        // returns the text alone.
        try {
            lifecycle::checkActivation(*conn, r);
        } catch (const lifecycle::Refusal& e) {
            refusal = e.text().toStdString();
            warning = e.kind() == lifecycle::Refusal::Kind::Warning;
        }
        EXPECT_EQ(refusal, c.refusal) << c.name;
        EXPECT_EQ(warning, c.warning) << c.name;
        for (int i = 0; i < 20; ++i) EXPECT_EQ(periods(kA + i), before[i]) << c.name << ": order " << kA + i;
        // Finding a destination during the checks must not point any item at it yet.
        EXPECT_EQ(linkedItems(), 0) << c.name;
        // A case without a refusal goes on to the switch, where all ticked orders have to be
        // reported as switched, in the ticked order.
        if (!c.refusal.empty()) continue;
        const auto result = lifecycle::activate(*conn, r, {});
        EXPECT_EQ(result.switched, c.ticked) << c.name;
    }
}

// The destination's raw material goes onto the order's items only when its output is really
// switched on, with the destination found again under the lock.
TEST_F(ActivationTest, ItemsAreLinkedToTheDestinationOnlyWhenTheOutputGoesOn) {
    const int p = kDomestic;
    // Reads the raw material an item points at, with "-" for none.
    auto link = [](int item) {
        return sql(
            "select coalesce(id_ordem_producao_processo::text, '-') from tavix_pcp.item_tabela_pcp "
            "where id_item_tabela_pcp = " +
            n(item));
    };
    // The destination takes p twice, as raw materials 9906111 and 9906112, so the test can tell
    // which of the two is chosen.
    makeIndustrialised(kA + 10, 0, kDestLine);
    item(kA + 10, 1, kExport, kDestProcess);
    history(kA + 10, "E");
    rawMaterial(kA + 10, 1, p, kDestProcess);
    rawMaterial(kA + 10, 2, p, kDestProcess);  // two of one product: the newest is taken
    for (int id : {kA, kA + 1}) {
        item(id, 1, p, kLast, true);
        item(id, 2, kExport, kLast);  // not consumed there, and no raw material of it there
    }
    // kA gets the same items as kA + 1 but has its output running already, which makes it the
    // order that must be left alone.
    history(kA, "S");

    // Already running: nothing is switched, nothing is linked.
    auto running = request(Half::Output, true, {kA});
    lifecycle::checkActivation(*conn, running);
    EXPECT_EQ(lifecycle::activate(*conn, running, {}).unchanged, QList<double>{kA});
    EXPECT_EQ(link(kA * 10 + 1), "-");

    // The destination stopped after the checks: the switch is refused as a whole.
    auto both = request(Half::Output, true, {kA + 1, kA + 2}, kA + 1);
    ASSERT_EQ(refusalOfCheck(both), "");
    // One statement serves both ways because the call toggles: the first run takes the destination
    // from "E" to "P", the second back to "E".
    const std::string switchInput = "call pkg_historico_horas_tabela_pcp.ativa_desativa(" + n(kA + 10) + ", null, 'E')";
    exec(switchInput);  // off
    // kA + 2 has no items and needs no destination, yet it stays off too, because the refusal
    // takes back the whole request.
    EXPECT_THROW(lifecycle::activate(*conn, both, {}), lifecycle::Refusal);
    EXPECT_EQ(stored(kA + 1), "-");
    EXPECT_EQ(stored(kA + 2), "-");
    EXPECT_EQ(linkedItems(), 0);

    // Running again: switched on and linked.
    exec(switchInput);  // on again
    ASSERT_EQ(refusalOfCheck(both), "");
    EXPECT_EQ(lifecycle::activate(*conn, both, {}).switched, (QList<double>{kA + 1, kA + 2}));
    EXPECT_EQ(stored(kA + 1), "S");
    // Item 9906021 points at 9906112, the higher id of the two raw materials of that product.
    EXPECT_EQ(link((kA + 1) * 10 + 1), n((kA + 10) * 10 + 2));
    EXPECT_EQ(link((kA + 1) * 10 + 2), "-");
    // The count covers all twenty orders, so neither kA, which ran already, nor another item was
    // linked along the way.
    EXPECT_EQ(linkedItems(), 1);
}

TEST_F(ActivationTest, AReasonIsAskedOnlyWhenTheOtherHalfDoesNotRun) {
    history(kA, "A");
    history(kA + 1, "A");
    // From "A", switching the input off leaves the output running, so the order goes on and no
    // reason is needed.
    EXPECT_FALSE(lifecycle::checkActivation(*conn, request(Half::Input, false, {kA, kA + 1})).needsReason)
        << "the output still runs";
    // Both orders must be re-made first: they are in state "A", and history() would toggle the
    // running input off instead of bringing them to "E".
    makeIndustrialised(kA);
    makeIndustrialised(kA + 1);
    history(kA, "E");
    history(kA + 1, "E");
    EXPECT_TRUE(lifecycle::checkActivation(*conn, request(Half::Input, false, {kA, kA + 1})).needsReason)
        << "switching the input off stops the order";
    // Switching on stops nothing, so no reason is asked even though the other half is not running.
    EXPECT_FALSE(lifecycle::checkActivation(*conn, request(Half::Input, true, {kA + 2}, kA + 2)).needsReason);
}

// --- shifts ------------------------------------------------------------------------------------------

TEST_F(ActivationTest, AShiftReachesTheOpenOrdersWithTheirItemsAndRawMaterialsOnly) {
    // Each order gets one item and one raw material with the order's own id, so one digit per
    // table is enough to read the shift later.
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
    // The order is ended after its rows are in place, so it has an item and a raw material that
    // could wrongly be changed.
    exec(
        "update tavix_pcp.tabela_pcp set data_encerramento = localtimestamp(0), situacao = 'C' "
        "where id_tabela_pcp = " +
        n(kA + 1));
    auto shift2 = [](int id) {
        // Gives the second shift's flag as order/items/raw materials. The flags of several rows
        // would be joined, and a table without rows gives an empty part; with one row each,
        // "1/1/1" means that all three were reached.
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
    // The ended order is reported as skipped and does not refuse the request, unlike in activate,
    // where one ended order stops all.
    EXPECT_EQ(result.written, QList<double>{kA});
    EXPECT_EQ(result.skipped, QList<double>{kA + 1});
    EXPECT_EQ(shift2(kA), "1/1/1");
    EXPECT_EQ(shift2(kA + 1), "0/0/0") << "an ended order is frozen";
    EXPECT_EQ(shift2(kA + 2), "0/0/0") << "an order not ticked is not touched";
    // The same call with false clears the flag in all three tables.
    lifecycle::propagateShift(*conn, 2, false, {kA});
    EXPECT_EQ(shift2(kA), "0/0/0");
    // An impossible shift number is an error of the calling code, so it is thrown as
    // invalid_argument and not as a Refusal.
    EXPECT_THROW(lifecycle::propagateShift(*conn, 5, true, {kA}), std::invalid_argument);
}

}  // namespace
}  // namespace lifecycletest
