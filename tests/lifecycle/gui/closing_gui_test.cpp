// Closing from the scheduling screen's batch: the ticked orders, the question answered by
// the test, the summary at the end.
#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"

using namespace editortest;

namespace {

// Ends and closes production orders through the scheduling screen, then checks what reached the
// database and what the user was told. SetUp writes three fresh orders and lists them; a test then
// prepares rows by SQL, ticks orders, queues its answers in messages and clicks the button. The
// outcome is read back through states(), which covers the three orders in one string, so an order
// that must stay untouched is checked along with the changed ones. Answers and modal handlers have
// to be in place before the click, because the click runs the whole dialogue.
constexpr int kFirst = 990301;  // orders kFirst, kFirst + 1, kFirst + 2 on line 2, released today

class ClosingBatch : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            const std::string id = std::to_string(kFirst + i);
            // The ids are fixed, so leftovers of an earlier run go first, and rows that name the
            // order go before the order itself.
            for (const char* t :
                 {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.movimento_fechamento_op",
                  "tavix_pcp.item_tabela_pcp_insumo", "tavix_pcp.item_tabela_pcp", "tavix_pcp.tabela_pcp_encerramento"})
                exec(std::string("delete from ") + t + " where id_tabela_pcp = " + id);
            exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id);
            exec(
                "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, "
                "descricao, prioridade, data_programacao, id_linha_producao, id_familia, liberado) values (" +
                id + ", 1, 'A', 'P', 'P', 'encerrar " + id + "', " + std::to_string(90 + i) +
                ", date_trunc('day', localtimestamp), 2, 1, 1)");
        }
        exec("update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
        // Matches the id_linha_producao 2 of the inserts; the list is read after them so that it
        // holds the three orders.
        selectLine(2);
        listProgrammed();
    }
    // 'C' ended / 'A' active, and 'F' closed, per order.
    static std::string states() {
        // With kFirst ended and closed, kFirst + 1 active and kFirst + 2 just ended this gives
        // "CF,A,C"; ordering by id fixes each order's place.
        return sql(
            "select string_agg(situacao || case when data_fechamento is null then '' else 'F' end, ',' "
            "order by id_tabela_pcp) from tavix_pcp.tabela_pcp where id_tabela_pcp between " +
            std::to_string(kFirst) + " and " + std::to_string(kFirst + 2));
    }
};

TEST_F(ClosingBatch, CloseTheTickedEndedOrdersAndRefuseAMixedSelection) {
    for (int id : {kFirst, kFirst + 2})
        exec(
            "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = date_trunc('day', localtimestamp) "
            "where id_tabela_pcp = " +
            std::to_string(id));
    // The situation was changed behind the screen's back, so the list is read again.
    listProgrammed();
    // One of them is not ended: nothing is closed.
    for (int id : {kFirst, kFirst + 1}) screen->marcaSelecao(id, true);
    // AtualizaCaptionFechar rewrites this caption for the current row; setting it here keeps the
    // test independent of which row that is.
    screen->b_fechar->setText(QStringLiteral("&Fechar"));
    screen->b_fechar->click();
    EXPECT_EQ(texts(*messages).value(0),
              "Atenção! A(s) Ordem(ns) de Produção 990302 não esta(ão) encerrada(s). Por favor, verifique!");
    EXPECT_EQ(states(), "C,A,C");

    // Old messages go so that the indexes below count from the next click: 0 is the question, 1
    // the summary.
    messages->shown.clear();
    // Otherwise kFirst + 1, ticked for the refused attempt, could still be in the batch.
    screen->EsvaziaSelecao();
    for (int id : {kFirst, kFirst + 2}) screen->marcaSelecao(id, true);
    messages->answers = {fw::Answer::Yes};
    screen->b_fechar->click();
    EXPECT_EQ(states(), "CF,A,CF") << texts(*messages).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(texts(*messages).value(1), "2 de 2 Ordem(ns) de Produção processada(s).");
    EXPECT_TRUE(screen->selecaoIds.isEmpty());
    // The caption depends on the current row, so a closed order is made current before it is
    // refreshed.
    ASSERT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), kFirst));
    screen->AtualizaCaptionFechar();
    EXPECT_EQ(screen->b_fechar->text(), "&Reabrir");
}

TEST_F(ClosingBatch, EndTheTickedOrdersOnTheDateOfTheEndingDialog) {
    for (int id : {kFirst, kFirst + 2}) screen->marcaSelecao(id, true);
    QDate proposed;
    // Set before the click, which returns after the dialog is gone; that is also why the handler
    // may write to a local by reference.
    whenModal([&](QWidget* w) {
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
        ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
        proposed = d->edtDataEncerramento->date();
        d->B_Sair->click();
    });
    screen->B_Encerrar->click();
    // If the handler never ran, proposed would still be an invalid date and fail here.
    EXPECT_EQ(proposed, QDate::currentDate()) << "orders without production propose today";
    EXPECT_EQ(states(), "C,A,C") << texts(*messages).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(texts(*messages).value(0), "Deseja Encerrar a(s) Ordem(ns) de Produção? ");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp where data_encerramento::date = current_date and "
                  "id_tabela_pcp in (" +
                  std::to_string(kFirst) + ", " + std::to_string(kFirst + 2) + ")"),
              "2");
}

// A close that would post nothing against the theoretical consumption of an input is asked
// for first, naming the order and the material; a No closes nothing.
TEST_F(ClosingBatch, AClosePostingLessThanHalfTheTheoreticalConsumptionIsAskedFirst) {
    const std::string id = std::to_string(kFirst);
    exec(
        "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = date_trunc('day', localtimestamp) "
        "where id_tabela_pcp = " +
        id);
    // The real consumption of 0 is under half of the theoretical 100, which is 50, so the close
    // has to ask.
    exec(
        "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "codigo_unidade_medida, origem, consumo_teorico, consumo_real) values (990601, " +
        id + ", 20005, 'KG', 'M', 100, 0)");
    listProgrammed();
    // No comes first: it must leave the order ended but open, so that the same order can be closed
    // by the Yes.
    for (const fw::Answer answer : {fw::Answer::No, fw::Answer::Yes}) {
        screen->EsvaziaSelecao();
        screen->marcaSelecao(kFirst, true);
        screen->b_fechar->setText(QStringLiteral("&Fechar"));
        messages->shown.clear();
        // The first answer confirms the close, the second goes to the consumption question, hence
        // message 1 below.
        messages->answers = {fw::Answer::Yes, answer};
        screen->b_fechar->click();
        EXPECT_EQ(texts(*messages).value(1),
                  "Atenção! O fechamento vai baixar menos da metade do consumo teórico destes materiais:\n"
                  "O.P. 990301: 20005 - FILME STRETCH 500 MM (0,000 de 100,000 KG)\nDeseja fechar assim mesmo?");
        EXPECT_EQ(states(), answer == fw::Answer::Yes ? "CF,A,A" : "C,A,A")
            << texts(*messages).join(QStringLiteral(" | ")).toStdString();
    }
}

}  // namespace
