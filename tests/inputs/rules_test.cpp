// The rules of an order's inputs: the checks before a typed input is stored (the first
// failure wins), which stored program a recomputation calls, "Atualizar Insumos" and the
// delete rules.
#include <QStringList>

#include "InputsFixture.h"
#include "db/Values.h"

namespace inputstest {
namespace {

// Keeps just the texts, so that a failed comparison prints them and a list of messages can be
// compared in one step.
QStringList texts(const std::vector<fw::Message>& shown) {
    QStringList out;
    for (const auto& m : shown) out << m.text;
    return out;
}

// --- checks before a typed input is stored --------------------------------------------------

struct CheckCase {
    const char* name;
    std::vector<std::string> setup;  // superuser statements before the order is read again
    const char* product;             // typed product code
    int material;
    // The single message also proves that later checks stay silent after the first failure.
    QString expected;  // the one message; empty: stored
};

class InputChecks : public InputsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(InputChecks, FirstFailingCheckSpeaks) {
    const CheckCase& c = GetParam();
    item(880311, 1);
    // This typed input makes material 20002 a duplicate for product 1. It is there in all cases,
    // so the count below leaves it out.
    storedInput(1101, 20002, 1, "M");
    for (const std::string& s : c.setup) exec(s);
    // The checks use line values carried by the order row, so changes made by the setup statements
    // count only after it is read again.
    reopen();
    const bool stored = c.expected.isEmpty();
    const auto shown = addInput(
        [&](db::DataSet& d) {
            setf(d, "CODIGO_PRODUTO", QString::fromUtf8(c.product));
            setf(d, "CODIGO_MATERIAL", c.material);
        },
        stored);
    EXPECT_EQ(texts(shown), stored ? QStringList() : QStringList{c.expected});
    // Looks in the table itself: a refused input must leave no row behind, and an accepted one
    // exactly one.
    EXPECT_EQ(count("id_item_tabela_pcp_insumo <> " + std::to_string(kBase + 1101) + " and origem = 'M'"),
              stored ? 1 : 0);
    // Holds for refused inputs too, because the fixture cancels them.
    EXPECT_FALSE(inputs->Q_Insumos.isEditing());
}

const std::string kLine2 = "update tavix_pcp.linha_producao set ";
const std::string kWhere2 = " where id_linha_producao = 2";

// The cases follow the order of the checks, and each one passes those before its own. The first
// leaves both product and material empty, yet only the product is reported. Code 10721 is a known
// product but not an item of this order, whose one item is 10011. The warehouse case keeps the
// account from SetUp, so it gets past the account check. The last case uses the same product and
// material as the account and warehouse cases, without their setup.
INSTANTIATE_TEST_SUITE_P(
    InOrder, InputChecks,
    ::testing::Values(
        CheckCase{"ProductBeforeMaterial", {}, "", 0, QStringLiteral("ATENÇÃO! É necessário informar um produto.")},
        CheckCase{"Material", {}, "10011", 0, QStringLiteral("ATENÇÃO! É necessário informar um material.")},
        CheckCase{"ProductAmongTheItems",
                  {},
                  "10721",
                  20001,
                  QStringLiteral("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\".")},
        CheckCase{"MaterialAlreadyAnInputOfTheProduct",
                  {},
                  "10011",
                  20002,
                  QStringLiteral("ATENÇÃO! Material já relacionado como insumo para o produto "
                                 "10011-Picanha Bovina Resfriada a Vácuo")},
        // Neither the line nor its cost object (107 allows no account) gives an account.
        CheckCase{"AccountOfConsumption",
                  {kLine2 + "codigo_conta_contabil_consumo = null, codigo_objeto_custo = 107" + kWhere2},
                  "10011",
                  20001,
                  QStringLiteral("Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.")},
        CheckCase{"ProductAlreadyWeighed",
                  {"insert into tavix_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, peso, "
                   "producao, cancelado) values (880301, 880311, 1, 20, 1, 0)"},
                  "10011",
                  10001,
                  QStringLiteral("\"Operação não permitida! Já existe pesagem registrada para este produto nesta "
                                 "Ordem de Produção!")},
        CheckCase{"WarehouseOfTheLine",
                  {kLine2 + "codigo_almoxarifado_insumo = null" + kWhere2},
                  "10011",
                  20001,
                  QStringLiteral("Almoxarifado de Insumos não preenchido na Linha Produção: 2 - Desossa Dianteiro - "
                                 "Linha 2. Por favor Verifique!")},
        CheckCase{"Stored", {}, "10011", 20001, QString()}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(InputsTest, ATypedInputIsStoredWithTheAccountAndTheLatestEnding) {
    // With no account on the line, it has to be found through the line's cost object instead.
    exec("update tavix_pcp.linha_producao set codigo_conta_contabil_consumo = null where id_linha_producao = 2");
    item(880311, 1);
    // The new input must take the later of the two endings.
    ending(9901, "2026-12-01");
    ending(9902, "2026-12-02");
    reopen();
    const auto shown = addInput(
        [](db::DataSet& d) {
            setf(d, "CODIGO_PRODUTO", QStringLiteral("10011"));
            setf(d, "CODIGO_MATERIAL", 20001);
        },
        true);
    EXPECT_TRUE(shown.empty()) << texts(shown).join(QLatin1Char('|')).toStdString();
    // Warehouse 105 and cost object 101 are the line's values from SetUp, copied to the input. The
    // expected account is asked from the database function with the same material, cost object and
    // product, so no account number is fixed here.
    EXPECT_EQ(sql("select concat_ws(',', sequencial_produto, origem, especie, permite_alteracao, codigo_almoxarifado, "
                  "codigo_objeto_custo, codigo_conta_contabil, id_tabela_pcp_encerramento) "
                  "from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880301 and origem = 'M'"),
              "1,M,I,1,105,101," + sql("select pkg_tabela_pcp.conta_contabil_insumo(20001, 101, 1)") + "," +
                  std::to_string(kBase + 9902));
}

TEST_F(InputsTest, JointProductionTakesAnInputWithoutProduct) {
    item(880311, 1);
    moveOrder(3, 1);
    // No product is typed; on a line without joint production this would be refused with the
    // message about the product.
    const auto shown = addInput([](db::DataSet& d) { setf(d, "CODIGO_MATERIAL", 20005); }, true);
    EXPECT_TRUE(shown.empty()) << texts(shown).join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(count("origem = 'M' and sequencial_produto is null and codigo_material = 20005"), 1);
}

// The same append works inside the add command, as addInput shows, so the refusal depends on where
// the insert comes from.
TEST_F(InputsTest, AnInsertOutsideTheAddCommandIsRefused) { EXPECT_THROW(inputs->Q_Insumos.append(), db::Abort); }

TEST_F(InputsTest, ASheetThatForbidsChangesKeepsDiscardAndKind) {
    item(880311, 1);
    storedInput(1111, 20001, 1, "A");
    // The helper stores inputs as changeable, so the flag is cleared afterwards and the row read
    // again.
    exec("update tavix_pcp.item_tabela_pcp_insumo set permite_alteracao = 0 where id_item_tabela_pcp_insumo = " +
         std::to_string(kBase + 1111));
    reopen();
    fw::ScopedScriptedMessages script;
    auto& d = inputs->Q_Insumos;
    d.edit();
    // Setting the field does not throw: the old value is put back and a message is shown.
    // DESCARTAR returns to 0 and ESPECIE to 'E', with one message for each.
    setf(d, "DESCARTAR", 1);
    setf(d, "ESPECIE", QStringLiteral("I"));
    EXPECT_EQ(db::toNumber(d.fieldByName(QStringLiteral("DESCARTAR")).value()), 0);
    EXPECT_EQ(d.fieldByName(QStringLiteral("ESPECIE")).value().toString(), QStringLiteral("E"));
    EXPECT_EQ(script->shown.size(), 2u);
    d.cancel();
}

// --- recomputation --------------------------------------------------------------------------

TEST(RecomputeRoute, FollowsTheOperationTheLineAndTheEndings) {
    using inputs::Recompute;
    // The conditions are tested in order. Operation "C" computes nothing whatever the other flags
    // say. Without a line the whole order is computed, even when endings in parts exist. With a
    // line, endings in parts decide: none yet means nothing to compute, otherwise the latest one
    // is used.
    struct Case {
        const char* operacao;
        bool line, parts, ending;
        Recompute expected;
    } cases[] = {
        {"C", true, false, false, Recompute::None},  // reclassification
        {"C", true, true, true, Recompute::None},
        {"P", false, true, true, Recompute::WholeOrder},  // no line chosen on the screen
        {"P", true, false, true, Recompute::WholeOrder},
        {"R", true, true, false, Recompute::None},  // endings in parts, none yet
        {"P", true, true, true, Recompute::LatestEnding},
    };
    for (const Case& c : cases)
        EXPECT_EQ(inputs::recomputeRoute({QString::fromLatin1(c.operacao), c.line, c.parts, c.ending}), c.expected)
            << c.operacao << c.line << c.parts << c.ending;
}

struct RouteCase {
    const char* name;
    int line;
    // May differ from the order's own line; 0 means that none is chosen on the screen.
    int screenLine;
    const char* operacao;
    bool endings;
    // The endings of the generated rows after the recomputation ("open" for none).
    std::string expected;
};

class InputsRecompute : public InputsTest, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(InputsRecompute, CallsTheProgramOfTheRoute) {
    const RouteCase& c = GetParam();
    item(880311, 1);
    if (c.endings) {
        // The dates differ so that one ending is clearly the latest, and 9902 is the one expected.
        ending(9901, "2000-01-01");
        ending(9902, "2000-01-02");
    }
    // Must come before moveOrder, which reads the order row again and so picks up the operation.
    exec("update tavix_pcp.tabela_pcp set operacao = '" + std::string(c.operacao) + "' where id_tabela_pcp = 880301");
    moveOrder(c.line);
    // Must come after moveOrder, which sets the screen to the order's line.
    screenLine = c.screenLine;
    fw::ScopedScriptedMessages script;
    inputs->atualizaInsumos(0);
    // Gives the distinct endings of the generated rows with kBase taken off, and "open" for rows
    // without one. The outer coalesce turns "no generated rows" into an empty text, which is what
    // a route that computes nothing must leave.
    EXPECT_EQ(
        sql("select coalesce(string_agg(distinct coalesce((id_tabela_pcp_encerramento - " + std::to_string(kBase) +
            ")::text, 'open'), ','), '') "
            "from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880301 and origem = 'A'"),
        c.expected);
    // The one item has no process, so no stored row is listed more than once and the two counts
    // can be compared.
    EXPECT_EQ(inputs->Q_Insumos.recordCount(), count("true")) << "the list is read again";
}

INSTANTIATE_TEST_SUITE_P(Routes, InputsRecompute,
                         ::testing::Values(RouteCase{"WholeOrder", 2, 2, "P", false, "open"},
                                           RouteCase{"Reclassification", 2, 2, "C", false, ""},
                                           RouteCase{"LatestEnding", 1, 1, "P", true, "9902"},
                                           RouteCase{"NoEndingYet", 1, 1, "P", false, ""},
                                           RouteCase{"NoLineOnTheScreen", 1, 0, "P", true, "open"}),
                         [](const ::testing::TestParamInfo<RouteCase>& info) { return std::string(info.param.name); });

TEST_F(InputsTest, UpdateListsTheProductsWithoutTechnicalSheet) {
    item(880311, 1);
    // These two items have no technical sheet; the message names them by product code, 10721 and
    // 10731, and not by these numbers. One of them would be enough to stop the update for the
    // whole order.
    item(880312, 134);
    item(880313, 135);
    reopen();
    fw::ScopedScriptedMessages script;
    QString missing;
    EXPECT_FALSE(inputs->updateFromSheets(&missing));
    EXPECT_EQ(missing, QStringLiteral("Não foi Possível gerar os Insumos pois o(s) Produto(s) \n10721, 10731\n não "
                                      "possuem Ficha Técnica."));
    EXPECT_EQ(count("true"), 0) << "nothing is computed";
    // The order is not read again after this, so the next call has to look at the items as they
    // are stored now.
    exec("delete from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp in (880312, 880313)");
    // One answer is queued and the next call uses it up. The call after that meets no queued
    // answer and goes ahead.
    script->answers = {fw::Answer::No};
    EXPECT_FALSE(inputs->updateFromSheets(&missing));
    EXPECT_EQ(count("true"), 0);
    EXPECT_TRUE(inputs->updateFromSheets(&missing));
    // The text from the first call must not remain after a successful update.
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_GT(count("origem = 'A'"), 0);
}

// --- delete ---------------------------------------------------------------------------------

class InputsDelete : public InputsTest {
protected:
    void SetUp() override {
        // The base SetUp creates the order and the datasets, so it has to run before rows are
        // added.
        InputsTest::SetUp();
        item(880311, 1);
        ending(9901, "2026-12-01");
        // Input 1201 is generated and the next three are typed and open. The last one is typed
        // too, but belongs to an ending and is therefore listed as a summed row under id 0. That
        // makes five listed rows.
        storedInput(1201, 20001, 1, "A", 6);
        storedInput(1202, 20002, 1, "M", 5);
        storedInput(1203, 20003, 1, "M", 4);
        storedInput(1204, 20004, 1, "M", 3);
        storedInput(1205, 20005, 1, "M", 2, 9901);
        reopen();
    }
    // Reads the remaining ids from the table and not from the list, in ascending order and without
    // kBase, so that a row deleted only in the dataset would be noticed.
    std::string left() {
        return sql("select string_agg((id_item_tabela_pcp_insumo - " + std::to_string(kBase) +
                   ")::text, ',' order by id_item_tabela_pcp_insumo) from tavix_pcp.item_tabela_pcp_insumo where "
                   "id_tabela_pcp = 880301");
    }
};

TEST_F(InputsDelete, NothingSelectedAsksForASelection) {
    fw::ScopedScriptedMessages script;
    // An empty selection is answered before the question whether to delete, so one message is
    // shown.
    EXPECT_FALSE(inputs->deleteRows({}));
    EXPECT_EQ(texts(script->shown), QStringList{QStringLiteral("É necessário selecionar o(s) insumo(s) a ser(em) "
                                                               "excluído(s)!")});
    EXPECT_EQ(left(), "1201,1202,1203,1204,1205");
}

TEST_F(InputsDelete, AGeneratedRowIsRefusedAfterTheQuestion) {
    fw::ScopedScriptedMessages script;
    // The deletable row comes first in the selection. It must still be there afterwards, so one
    // generated row is enough to refuse the whole selection.
    const auto rows = rowsOf({1202, 1201});
    EXPECT_FALSE(inputs->deleteRows(QList<int>(rows.begin(), rows.end())));
    EXPECT_EQ(texts(script->shown),
              (QStringList{QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?"),
                           QStringLiteral("Não é permitido excluir um insumo inserido pela Ficha Técnica!")}));
    EXPECT_EQ(left(), "1201,1202,1203,1204,1205") << "nothing of the selection is deleted";
}

TEST_F(InputsDelete, ATypedRowIsDeleted) {
    fw::ScopedScriptedMessages script;
    const auto rows = rowsOf({1203});
    EXPECT_TRUE(inputs->deleteRows(QList<int>(rows.begin(), rows.end())));
    EXPECT_EQ(left(), "1201,1202,1204,1205");
    // Of the five listed rows, three single ones and the summed one are left.
    EXPECT_EQ(inputs->Q_Insumos.recordCount(), 4) << "the list is read again";
}

TEST_F(InputsDelete, SeveralRowsDeleteExactlyTheSelectionWhateverRowIsCurrent) {
    // The current row lies outside the selection. It must survive, which shows that the deletion
    // goes by the row numbers passed in and not by the cursor.
    ASSERT_TRUE(inputs->Q_Insumos.locate(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), kBase + 1204));
    fw::ScopedScriptedMessages script;
    const auto rows = rowsOf({1202, 1203});
    EXPECT_TRUE(inputs->deleteRows(QList<int>(rows.begin(), rows.end())));
    EXPECT_EQ(left(), "1201,1204,1205");
}

TEST_F(InputsDelete, RowsSummedFromEndingsAndAnswerNoDeleteNothing) {
    fw::ScopedScriptedMessages script;
    // Id 0 finds the row that sums input 1205. Although that input was typed by hand, it cannot be
    // deleted through its sum.
    const auto summed = rowsOf({0});
    EXPECT_FALSE(inputs->deleteRows(QList<int>(summed.begin(), summed.end())));
    // The question comes first and the refusal second, as with a generated row.
    ASSERT_EQ(script->shown.size(), 2u);
    script->answers = {fw::Answer::No};
    // Input 1202 may be deleted, so here the answer No is the only thing that keeps it.
    const auto typed = rowsOf({1202});
    EXPECT_FALSE(inputs->deleteRows(QList<int>(typed.begin(), typed.end())));
    // One check covers both attempts, since neither may have removed a row.
    EXPECT_EQ(left(), "1201,1202,1203,1204,1205");
}

}  // namespace
}  // namespace inputstest
