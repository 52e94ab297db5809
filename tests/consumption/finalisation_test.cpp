// Finalising and reopening the consumption of an order: each check of the finalisation
// alone, the stamps on the order and on its endings, and what a closed or not listed order
// refuses.
#include "core/Finalisation.h"

#include <QString>
#include <vector>

#include "ConsumptionFixture.h"
#include "core/ConsumptionOrder.h"
#include "db/Connection.h"

namespace consumptiontest {
namespace {

using consumption::FinalisationRequest;

// An ending id of 0 addresses the order as a whole. The request names no user: the tests expect
// the stamp to carry the session's user.
FinalisationRequest request(double endingId = 0) {
    FinalisationRequest r;
    r.orderId = kOrder;
    r.endingId = endingId;
    return r;
}

// Returns the statement instead of running it, because the case tables are built before SetUp
// re-makes the row that the statement changes.
std::string inputSet(const std::string& set) {
    return "update tavix_pcp.item_tabela_pcp_insumo set " + set +
           " where id_item_tabela_pcp_insumo = " + std::to_string(kInput);
}
// The fixture's movement type does not post. The cases for a missing account and a missing cost
// object turn posting on first, since an empty account passes on a movement that does not post.
const std::string kPosted =
    "update tavix_mat.tipo_movimentacao set contabilizar = 1 where codigo_tipo_movimentacao = " +
    std::to_string(kMovement);

// One change to the passing arrangement and the outcome expected from it. The statements run in
// order on the superuser connection after SetUp, so the session under test meets them as stored
// data.
struct CheckCase {
    const char* name;
    std::vector<std::string> arrange;
    std::string refusal;  // "" when the finalisation passes
    // Expected value of the refusal's own information flag. It stays false for cases that pass as
    // well, because no refusal is caught to set it.
    bool information = false;
};

class FinaliseChecks : public ConsumptionTest {};

// Runs the table through one loop: fresh arrangement, the case's statements, one finalisation,
// then the message, the flag, the stored stamp and the transaction state. A refused case must
// leave the order unstamped, and a passing one must stamp it with the session's user.
TEST_F(FinaliseChecks, EachCheckAloneRefusesWithItsMessageAndWritesNothing) {
    // Three statements sent as one string: a technical sheet, its item for material 20005, and
    // 20006 as a substitute for that item. With 20006 consumed at 3 in the order, a zero for 20005
    // is accepted; with 20006 at 0 it is refused again.
    const std::string substitute =
        "insert into tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao) values (990, 'ficha de teste');"
        "insert into tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, codigo_material, tipo) "
        "values (990, 990, 20005, 'M');"
        "insert into tavix_pcp.ficha_tecnica_item_sub (id_ficha_tecnica_item_sub, id_ficha_tecnica_item, "
        "codigo_material) values (990, 990, 20006)";
    // Each failing case has neighbours showing where its check stops. A real consumption of 0
    // against the theoretical 10 is refused, and null counts the same, but the zero passes when
    // the row is discarded or the theoretical consumption is 0 too. An account of company 2 passes
    // once company 1 is entered as its branch. A row with requisicao = 0 passes even without a
    // storeroom.
    const std::vector<CheckCase> cases = {
        {"all rows pass", {}, ""},
        {"zero real consumption",
         {inputSet("consumo_real = 0")},
         "ATENÇÃO: O Consumo Real do Material 20005 deve ser maior que zero!"},
        {"no real consumption",
         {inputSet("consumo_real = null")},
         "ATENÇÃO: O Consumo Real do Material 20005 deve ser maior que zero!"},
        {"zero real consumption of a discarded row", {inputSet("consumo_real = 0, descartar = 1")}, ""},
        {"zero real consumption without theoretical consumption",
         {inputSet("consumo_real = 0, consumo_teorico = 0")},
         ""},
        {"zero real consumption carried by a substitute of the order",
         {inputSet("consumo_real = 0"), substitute,
          "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
          "consumo_real, requisicao) values (990202, " +
              id() + ", 20006, 3, 0)"},
         ""},
        {"substitute of the order without consumption",
         {inputSet("consumo_real = 0"), substitute,
          "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
          "consumo_real, requisicao) values (990202, " +
              id() + ", 20006, 0, 0)"},
         "ATENÇÃO: O Consumo Real do Material 20005 deve ser maior que zero!"},
        {"storeroom empty",
         {inputSet("codigo_almoxarifado = null")},
         "ATENÇÃO: É necessário informar o Almoxarifado do Material 20005"},
        {"storeroom zero",
         {inputSet("codigo_almoxarifado = 0")},
         "ATENÇÃO: É necessário informar o Almoxarifado do Material 20005"},
        {"storeroom of another company",
         {inputSet("codigo_almoxarifado = 201")},
         "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção."},
        {"storeroom unknown", {inputSet("codigo_almoxarifado = 999999")}, "Atenção! Almoxarifado não cadastrado."},
        {"posting movement without account",
         {kPosted, inputSet("codigo_conta_contabil = null")},
         "ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material "
         "20005.",
         true},
        {"account without account on an unposted movement", {inputSet("codigo_conta_contabil = null")}, ""},
        {"account needing a cost object",
         {kPosted, inputSet("codigo_objeto_custo = null")},
         "ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material 20005.",
         true},
        {"account of another company",
         {inputSet("codigo_conta_contabil = 990013")},
         "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"},
        {"account of the head office of the company",
         {"update tavix_fis.conta_contabil set codigo_empresa = 2 where codigo_conta_contabil = 990011",
          "insert into tavix_fis.filial (codigo_empresa, codigo_empresa_filial) values (2, 1) on conflict do nothing"},
         ""},
        {"inactive account",
         {"update tavix_fis.conta_contabil set ativa = 0 where codigo_conta_contabil = 990011"},
         "ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !"},
        {"account not visible to finance",
         {"update tavix_fis.conta_contabil set visivel_financeiro = 0 where codigo_conta_contabil = 990011"},
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, "
         "verifique !"},
        {"account not of the last level",
         {inputSet("codigo_conta_contabil = 990010")},
         "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !"},
        {"cost object not linked to an account with two",
         {inputSet("codigo_objeto_custo = 107")},
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"any object of the user on an account with one",
         {"delete from tavix_fis.conta_contabil_objeto_custo where codigo_conta_contabil = 990011 and "
          "codigo_objeto_custo = 102",
          inputSet("codigo_objeto_custo = 107")},
         ""},
        {"inactive cost object",
         {inputSet("codigo_objeto_custo = 109")},
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"cost object of another user",
         {inputSet("codigo_objeto_custo = 990, codigo_conta_contabil = 990012")},
         "Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU \robjeto "
         "custo não está ativo, por favor, verifique !"},
        {"line without movement type",
         {"update tavix_pcp.linha_producao set tipo_movimentacao_requisicao = null where id_linha_producao = " +
          std::to_string(kLine)},
         "Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" - Grupo "
         "\"Insumos\". Por Favor, verifique!"},
        {"row not requisitioned is not checked", {inputSet("requisicao = 0, codigo_almoxarifado = null")}, ""},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework calls SetUp once per test, not per case, so the loop does it by hand.
        // TearDown goes first to drop the old session before its rows are deleted and made again.
        TearDown();
        SetUp();
        for (const std::string& s : c.arrange) exec(s);
        // Both variables keep these values when nothing is thrown, which is what a passing case
        // expects.
        bool information = false;
        std::string text;
        // refusalOf would return the text alone; the flag is needed here too, so the more specific
        // refusal type is caught directly. A different exception leaves the loop and fails the
        // test.
        try {
            consumption::finaliseConsumption(*conn, request());
        } catch (const consumption::FinalisationRefusal& r) {
            text = r.text().toStdString();
            information = r.information();
        }
        EXPECT_EQ(text, c.refusal);
        EXPECT_EQ(information, c.information);
        EXPECT_EQ(sql("select coalesce(usuario_finalizacao_consumo, '-') from tavix_pcp.tabela_pcp where "
                      "id_tabela_pcp = " +
                      id()),
                  c.refusal.empty() ? "PLANEJADOR" : "-");
        // Holds for refusals as well: a check that throws halfway must not leave the session
        // inside an open transaction.
        EXPECT_FALSE(conn->inTransaction());
    }
}

// Two failing rows follow the fixture's passing one: 20006 has no real consumption and 20007 has
// no storeroom. The finalisation has to stop at the first and say nothing of the second.
TEST_F(FinaliseChecks, TheFirstFailingRowInGridOrderIsNamed) {
    input(990203, "codigo_material = 20006, consumo_real = 0");
    input(990204, "codigo_material = 20007, codigo_almoxarifado = null");
    EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request()); }),
              "ATENÇÃO: O Consumo Real do Material 20006 deve ser maior que zero!");
}

// Stamps: what finalising writes on the order and on its ending, and reopening clears.
struct StampCase {
    const char* name;
    char endingKind;  // 0: the order as a whole
    // Expected stamps after finalising: "none", or the date and user as text. `ending` stays empty
    // for the order as a whole, where no ending is read.
    std::string order, ending;
};

class Stamps : public ConsumptionTest {
protected:
    // In SQL, joining with null gives null, so the result is "none" as soon as either the date or
    // the user is missing. A full stamp therefore needs both.
    std::string orderStamp() {
        return sql(
            "select coalesce(to_char(data_finalizacao_consumo, 'YYYY-MM-DD HH24:MI:SS') || ' ' || "
            "usuario_finalizacao_consumo, 'none') from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
            id());
    }
    // Looks the ending up by order, not by its own id, so it suits tests that give the order a
    // single ending. Without an ending there is no row for coalesce to turn into "none", which is
    // why callers ask only when they have added one.
    std::string endingStamp() {
        return sql(
            "select coalesce(to_char(data_finalizacao_consumo, 'YYYY-MM-DD HH24:MI:SS') || ' ' || "
            "usuario_finalizacao_consumo, 'none') from tavix_pcp.tabela_pcp_encerramento where "
            "id_tabela_pcp = " +
            id());
    }
};

// Takes each kind of order through the full cycle: finalise, check stamps and log, read the order
// back, finalise again in vain, reopen, check that the stamps are gone, reopen again in vain.
TEST_F(Stamps, FinaliseStampsTheOrderTheEndingOrBothAndReopenClearsThem) {
    // The expected stamp is midnight of the database's own date followed by the session's user, so
    // the clock of the machine running the test plays no part.
    const std::string today = sql("select to_char(current_date, 'YYYY-MM-DD') || ' 00:00:00 PLANEJADOR'");
    // An ending of kind 'E' stamps only itself, because production goes on; kind 'F' stamps the
    // order along with the ending; without an ending only the order is stamped.
    const std::vector<StampCase> cases = {
        {"order ended at once", 0, today, ""},
        {"ending in progress", 'E', "none", today},
        {"final ending", 'F', today, today},
    };
    for (const StampCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        double endingId = 0;
        if (c.endingKind) {
            // The fixture's line does not allow closing in parts, so cases with an ending switch
            // that on first.
            exec("update tavix_pcp.linha_producao set permite_fechar_op_elaboracao = 1 where id_linha_producao = " +
                 std::to_string(kLine));
            // Takes back the order's own end, so that the ending added next is the only thing that
            // makes the order eligible. The 'F' case still expects the order to be stamped.
            exec("update tavix_pcp.tabela_pcp set data_encerramento = null, situacao = 'A' where id_tabela_pcp = " +
                 id());
            endingId = ending(c.endingKind);
        }
        consumption::finaliseConsumption(*conn, request(endingId));
        EXPECT_EQ(orderStamp(), c.order);
        if (c.endingKind) {
            EXPECT_EQ(endingStamp(), c.ending);
        }
        // Compares the whole text, so exactly one entry for this order must exist. It is expected
        // even though the fixture has switched ativa_log_auditoria off.
        EXPECT_EQ(sql("select count(*) from tavix.log_tavix where observacao = '(Finalização Consumo Insumos) - "
                      "Ordem de Produção: " +
                      id() + "'"),
                  "1");
        // The detail reads the state from the stamps, and names the ending's kind as the Part does.
        const consumption::ConsumptionOrder read = consumption::readConsumptionOrder(*conn, kOrder, endingId);
        EXPECT_TRUE(read.isFinalised());
        // The texts are compared letter by letter, including "Produçao" without its tilde. Without
        // an ending the description is empty.
        EXPECT_EQ(read.elaboration, c.endingKind == 'E'   ? QStringLiteral("Produção em Elaboração")
                                    : c.endingKind == 'F' ? QStringLiteral("Produçao Finalizada")
                                                          : QString());
        // A second finalisation (another planner's screen) is refused.
        EXPECT_NE(refusalOf([&] { consumption::finaliseConsumption(*conn, request(endingId)); }), "");

        // The same request undoes what it stamped: for kind 'F' that is both the ending and the
        // order.
        consumption::reopenConsumption(*conn, request(endingId));
        EXPECT_EQ(orderStamp(), "none");
        if (c.endingKind) {
            EXPECT_EQ(endingStamp(), "none");
        }
        EXPECT_FALSE(consumption::readConsumptionOrder(*conn, kOrder, endingId).isFinalised());
        // With the stamps gone there is nothing left to undo, so a second reopening must be
        // refused, not silently accepted.
        EXPECT_NE(refusalOf([&] { consumption::reopenConsumption(*conn, request(endingId)); }), "");
    }
}

// Three arrangements: a closed order, a closed ending, and a closed order that was never
// finalised. Both reopenings expect the same text, while finalising a closed order has a message
// of its own.
TEST_F(Stamps, ClosedOrderOrEndingRefusesReopenAndFinaliseWithTheSameMessage) {
    const std::string cannot =
        "ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi "
        "fechada.";
    // The order as a whole.
    consumption::finaliseConsumption(*conn, request());
    // The order is closed from the other connection after finalising. Closing it earlier would
    // make the finalisation itself refuse and leave no stamp to reopen.
    exec("update tavix_pcp.tabela_pcp set data_fechamento = localtimestamp where id_tabela_pcp = " + id());
    EXPECT_EQ(refusalOf([&] { consumption::reopenConsumption(*conn, request()); }), cannot);
    // The refused reopening must also leave the existing stamp in place.
    EXPECT_NE(orderStamp(), "none");

    // An ending closed.
    TearDown();
    SetUp();
    exec("update tavix_pcp.linha_producao set permite_fechar_op_elaboracao = 1 where id_linha_producao = " +
         std::to_string(kLine));
    const int e = ending('E');
    // The empty text proves the ending really was finalised, so the refusal below can only come
    // from the closing.
    EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request(e)); }), "");
    // Closes the ending alone and leaves the order open; the refusal must come all the same, in
    // the words used for a closed order.
    exec(
        "update tavix_pcp.tabela_pcp_encerramento set data_fechamento = localtimestamp where "
        "id_tabela_pcp_encerramento = " +
        std::to_string(e));
    EXPECT_EQ(refusalOf([&] { consumption::reopenConsumption(*conn, request(e)); }), cannot);
    EXPECT_NE(endingStamp(), "none");

    // Finalising a closed order is refused too: the stored state decides.
    TearDown();
    SetUp();
    exec("update tavix_pcp.tabela_pcp set data_fechamento = localtimestamp where id_tabela_pcp = " + id());
    EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request()); }),
              "Operação não permitida! A Ordem de Produção >> 990101 << está fechada.");
}

TEST_F(Stamps, OrderNoLongerEndedIsRefused) {
    // Clears the date and the situation together, as if production had been taken back after the
    // session was opened. The finalisation has to go by what is stored now.
    exec("update tavix_pcp.tabela_pcp set data_encerramento = null, situacao = 'A' where id_tabela_pcp = " + id());
    EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request()); }),
              "Atenção! A Ordem de Produção >> 990101 << não consta do Consumo de Insumos: a produção ainda não foi "
              "encerrada.");
}

// An order the list does not show is refused with its reason, and nothing is stamped
// (neither it nor another order).
TEST_F(Stamps, OrderNotListedIsRefusedWithItsReason) {
    // Beginning shared by all the refusals in this test; each case adds only its reason.
    const std::string head = "Atenção! A Ordem de Produção >> 990101 << não consta do Consumo de Insumos: ";
    const std::string line = std::to_string(kLine);
    // Each statement breaks one condition for being listed. A line not linked to the user and an
    // inactive line give the same reason, so the user cannot tell them apart. The last case moves
    // the order to the company that has no planning parameters.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"delete from tavix_pcp.usuario_linha_producao where id_linha_producao = " + line,
         "a Linha de Produção não está liberada para o usuário."},
        {"update tavix_pcp.linha_producao set ativa = 0 where id_linha_producao = " + line,
         "a Linha de Produção não está liberada para o usuário."},
        {"update tavix_pcp.linha_producao set controlar_insumo = 0 where id_linha_producao = " + line,
         "a Linha de Produção não controla insumos."},
        {"update tavix_pcp.tabela_pcp set codigo_empresa = " + std::to_string(kBareCompany) +
             " where id_tabela_pcp = " + id(),
         "a empresa da Ordem de Produção não possui parâmetros do PCP."},
    };
    // Inside the loop `arrange` is the case's statement and hides the fixture's method of that
    // name; SetUp still calls the method.
    for (const auto& [arrange, reason] : cases) {
        SCOPED_TRACE(reason);
        TearDown();
        SetUp();
        exec(arrange);
        // Reading and finalising must refuse with the same words, so that both entry points apply
        // the same conditions.
        EXPECT_EQ(refusalOf([&] { consumption::readConsumptionOrder(*conn, kOrder, 0); }), head + reason);
        EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request()); }), head + reason);
        // Counts over all orders, not just this one, so a stamp written to the wrong order is
        // noticed. Any other order finalised today in the same database would therefore raise the
        // count as well.
        EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where usuario_finalizacao_consumo is not null and "
                      "data_finalizacao_consumo = current_date"),
                  "0");
    }
    // An ending of another order.
    TearDown();
    SetUp();
    // The fixture gives the order no ending, so 4242 cannot be one of its own. The order itself is
    // listed here; the ending id alone causes the refusal.
    EXPECT_EQ(refusalOf([&] { consumption::finaliseConsumption(*conn, request(4242)); }),
              head + "o encerramento informado não pertence a ela.");
}

}  // namespace
}  // namespace consumptiontest
