// The release as planners reach it: the editor's button and the scheduling screen's batch,
// with the question, the authoriser's login and the messages answered by the test.
#include <QLineEdit>
#include <QToolButton>

#include "EditorSession.h"
#include "framework/forms/TCF_Login.h"

using namespace editortest;

namespace {

constexpr int kFirst = 990201;  // orders kFirst, kFirst + 1, ... on line 1, programmed today

// Answers the permission dialog that opens next with a name and a password; a login the
// dialog refuses is then cancelled.
void authorise(const std::string& user, const std::string& password) {
    // The handler runs later, once the dialog is up, so name and password are captured by copy;
    // references could dangle by then. Call authorise() before the click that opens the dialog,
    // because that click does not return while the dialog is open.
    whenModal([user, password](QWidget* w) {
        auto* login = qobject_cast<TCF_Login*>(w);
        ASSERT_NE(login, nullptr) << "the permission dialog did not open";
        login->Edit1->setText(QString::fromStdString(user));
        login->Edit2->setText(QString::fromStdString(password));
        login->SpeedButton2->click();
        // A dialog still visible after the confirm button has refused the login. Cancelling it
        // here ends the modal wait; otherwise the click that opened it would not return.
        if (login->isVisible()) login->SpeedButton1->click();
    });
}

// Gives a test four unreleased orders, 990201 to 990204, and reads the outcome from the tables as
// well as from the screen. A test queues its answers first, then clicks, then compares flags(),
// logRows() and the messages shown.
class Release : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Type 'D' lets SUPERVISOR undo a release but not make one. The undo steps and the case
        // authoriser_without_the_right depend on it, so it is set again before each test.
        exec("update tavix_pcp.parametro_usuario_liberacao set tipo_permissao = 'D' where usuario = 'SUPERVISOR'");
        for (int i = 0; i < 4; ++i) {
            const std::string id = std::to_string(kFirst + i);
            // Log rows left by an earlier run must go too, since logRows() counts whatever is
            // stored under these numbers.
            exec("delete from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp = " + id);
            exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = " + id);
            exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id);
            exec(
                "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, "
                "descricao, prioridade, data_programacao, id_linha_producao, id_familia, liberado) values (" +
                id + ", 1, 'A', 'P', 'P', 'liberar " + id + "', " + std::to_string(90 + i) +
                ", date_trunc('day', localtimestamp), 1, 1, 0)");
        }
        selectLine(1);
        listProgrammed();
    }
    // One digit per order, in number order, with null read as 0: "1101" means that 990203 is the
    // one not released.
    static std::string flags() {
        return sql(
            "select string_agg(coalesce(liberado, 0)::text, '' order by id_tabela_pcp) from tavix_pcp.tabela_pcp "
            "where id_tabela_pcp between " +
            std::to_string(kFirst) + " and " + std::to_string(kFirst + 3));
    }
    static int logRows() {
        return std::stoi(sql("select count(*) from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp between " +
                             std::to_string(kFirst) + " and " + std::to_string(kFirst + 3)));
    }
    // Clicks the editor's release button on order `id` with the answers given.
    void clickInEditor(int id, const std::function<void()>& inside) {
        selectOrder(id);
        // The handler is set before the click on B_Altera, which blocks while the editor is open.
        // That is also why capturing by reference works: `inside` is still alive when the handler
        // runs. Closing with B_Sair lets the click return.
        whenModal([&](QWidget*) {
            inside();
            editor->B_Sair->click();
        });
        screen->B_Altera->click();
    }
};

TEST_F(Release, TheEditorReleasesAndUndoesWithTheAuthorisersLogin) {
    QStringList captions;
    clickInEditor(kFirst, [&] {
        captions << editor->B_LiberarProgramacao->text();
        EXPECT_TRUE(editor->B_LiberarProgramacao->isEnabled());
        authorise("PLANEJADOR", testsupport::passwordOf("PLANEJADOR"));
        editor->B_LiberarProgramacao->click();
        captions << editor->B_LiberarProgramacao->text();
        // The undo, authorised by a supervisor who may only undo.
        authorise("SUPERVISOR", testsupport::passwordOf("SUPERVISOR"));
        editor->B_LiberarProgramacao->click();
        captions << editor->B_LiberarProgramacao->text();
    });
    EXPECT_EQ(captions, (QStringList{"&Liberar OP", "&Desfazer Liberação", "&Liberar OP"}));
    // No answers are queued in this test, so both questions count as confirmed. Comparing the
    // whole list also proves that neither step showed a further message.
    EXPECT_EQ(texts(*messages),
              (QStringList{"Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de "
                           "produção?",
                           "Confirma Desabilitar Programação dessa Ordem Produção?"}));
    EXPECT_EQ(flags(), "0000");
    // The undo resets the flag but adds a log row of its own, so the release and its undo leave
    // two.
    EXPECT_EQ(logRows(), 2);
}

struct Refused {
    const char* name;
    fw::Answer answer;  // to the question
    std::string user;   // typed in the permission dialog ("" : no dialog expected)
    std::string password;
    QString message;  // the last message shown ("" : only the question)
};

class ReleaseRefused : public Release, public ::testing::WithParamInterface<Refused> {};

TEST_P(ReleaseRefused, WritesNothing) {
    const Refused& c = GetParam();
    clickInEditor(kFirst, [&] {
        messages->answers = {c.answer};
        // After a No to the question no login follows, so no handler may be left waiting for a
        // dialog that does not open.
        if (!c.user.empty()) authorise(c.user, c.password);
        editor->B_LiberarProgramacao->click();
        EXPECT_EQ(editor->B_LiberarProgramacao->text(), "&Liberar OP");
    });
    const QStringList shown = texts(*messages);
    // A case without a message expects the question alone. The others compare the last text,
    // because the question comes before it; value() yields an empty string instead of failing if
    // nothing was shown.
    if (c.message.isEmpty())
        EXPECT_EQ(shown.size(), 1) << shown.join(" | ").toStdString();
    else
        EXPECT_EQ(shown.value(shown.size() - 1), c.message) << shown.join(" | ").toStdString();
    EXPECT_EQ(flags(), "0000");
    EXPECT_EQ(logRows(), 0);
}

// The last two cases differ only in the password: SUPERVISOR with PLANEJADOR's fails the login,
// while SUPERVISOR with the right one passes it and is then stopped by the 'D' permission.
INSTANTIATE_TEST_SUITE_P(Refusals, ReleaseRefused,
                         ::testing::Values(Refused{"no_to_the_question", fw::Answer::No, "", "", ""},
                                           Refused{"wrong_password", fw::Answer::Yes, "PLANEJADOR", "nao-e-esta",
                                                   "ATENÇÃO! Informe usuário e senha corretamente!"},
                                           Refused{"another_users_name", fw::Answer::Yes, "SUPERVISOR",
                                                   testsupport::passwordOf("PLANEJADOR"),
                                                   "ATENÇÃO! Informe usuário e senha corretamente!"},
                                           Refused{"authoriser_without_the_right", fw::Answer::Yes, "SUPERVISOR",
                                                   testsupport::passwordOf("SUPERVISOR"),
                                                   "Usuário sem permissão para realizar a Liberação da Programação!"}),
                         [](const ::testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

TEST_F(Release, TheBatchWorksOnTheTicksOfTheFirstTicksStateAndClearsThemAll) {
    // Order 990204 is marked as released directly in the table, without a log row, so the later
    // count of 2 comes from the batch alone.
    exec(
        "update tavix_pcp.tabela_pcp set liberado = 1, data_liberado = localtimestamp(0), usuario_liberado = "
        "'PLANEJADOR' where id_tabela_pcp = " +
        std::to_string(kFirst + 3));
    // An export product without a sales order: the third order is refused.
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, id_processo, "
        "quantidade_produzir) values (99020301, " +
        std::to_string(kFirst + 2) + ", 2, 101, 10)");
    listProgrammed();
    // The first tick, 990202, is unreleased and makes this a release batch. 990204 is already
    // released and drops out, which leaves three orders to process: two go through and 990203 is
    // refused, hence "2 de 3".
    for (int id : {kFirst + 1, kFirst + 3, kFirst, kFirst + 2}) screen->marcaSelecao(id, true);
    EXPECT_EQ(screen->btnLiberarOP->text(), "&Liberar OP") << "the caption of the first tick";
    // One login is queued for the whole batch, so the authoriser must not be asked again for the
    // second order.
    authorise("PLANEJADOR", testsupport::passwordOf("PLANEJADOR"));
    screen->btnLiberarOP->click();
    EXPECT_EQ(flags(), "1101") << "list order; the released order skipped; stopped at the refusal";
    EXPECT_EQ(logRows(), 2);
    EXPECT_TRUE(screen->selecaoIds.isEmpty());
    EXPECT_EQ(texts(*messages).value(1),
              "2 de 3 Ordem(ns) de Produção processada(s).\nInterrompido na O.P. 990203: O Produto 10012 pertence a "
              "uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!");
    ASSERT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), kFirst + 1));
    EXPECT_EQ(screen->MainTable.fieldByName(QStringLiteral("LIBERADO")).asInteger(), 1) << "the list shows it";

    // The undo batch needs the undo right ('D'), which the supervisor holds.
    messages->shown.clear();
    // Now the first tick, 990201, is released, so the batch undoes. 990203 was never released and
    // is left out of the total, hence "2 de 2". 990204 is not ticked and keeps its flag, which
    // gives "0001".
    for (int id : {kFirst, kFirst + 2, kFirst + 1}) screen->marcaSelecao(id, true);
    EXPECT_EQ(screen->btnLiberarOP->text(), "&Desfazer Liberação");
    authorise("SUPERVISOR", testsupport::passwordOf("SUPERVISOR"));
    screen->btnLiberarOP->click();
    EXPECT_EQ(flags(), "0001");
    EXPECT_EQ(logRows(), 4);
    EXPECT_EQ(texts(*messages).value(1), "2 de 2 Ordem(ns) de Produção processada(s).");
}

TEST_F(Release, ReleaseForShippingAsksAboutIncompleteProductionOnly) {
    selectLine(7);
    const std::string order = std::to_string(kFirst);
    exec("update tavix_pcp.tabela_pcp set id_linha_producao = 7, codigo_empresa = 2 where id_tabela_pcp = " + order);
    exec("delete from tavix_ven.pedido where sequencial_pedido in (990201, 990202, 990203)");
    exec(
        "insert into tavix_ven.pedido (sequencial_pedido, codigo_empresa, situacao_producao) values "
        "(990201, 2, 'PR'), (990202, 2, 'PR'), (990203, 2, 'PR')");
    // The counter is raised before use, so the items are 99020101 to 99020103. The texts hold
    // customer order, quantity to produce and quantity produced: 990202 has 4 of 10 and is the
    // incomplete one.
    int item = 99020100;
    for (const char* p : {"990201, 10, 10", "990202, 10, 4", "990203, 10, 10"})
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "id_processo, sequencial_pedido, quantidade_produzir, quantidade_produzida) values (" +
            std::to_string(++item) + ", " + order + ", 4, 101, " + p + ")");
    // The rows are inserted before the page is opened, as its query is expected to be active, with
    // these customer orders in it, right after the change of page.
    screen->PageControl1->setCurrentWidget(screen->TabProducaoEncomenda);
    db::DataSet& list = screen->Q_PELiberarExpedicao;
    ASSERT_TRUE(list.isActive());
    for (int pedido : {990201, 990202, 990203}) {
        ASSERT_TRUE(list.locate(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido));
        list.edit();
        list.fieldByName(QStringLiteral("SELECIONADO")).setValue(1);
        list.post();
    }
    messages->answers = {fw::Answer::No};  // the incomplete one stays in production
    screen->btnLiberarExpedicao->click();
    EXPECT_EQ(texts(*messages),
              (QStringList{"Atenção! Pedido 990202 está com produção incompleta. Confirma a Liberação para Expedição ?",
                           "Pedido(s) 990201, 990203 liberado(s) para expedição com sucesso!"}));
    EXPECT_EQ(sql("select string_agg(situacao_producao, ' ' order by sequencial_pedido) from tavix_ven.pedido "
                  "where sequencial_pedido in (990201, 990202, 990203)"),
              "FI PR FI");
    // The refusal holds per customer order, not for the whole production order: the items of
    // 990201 and 990203 move to 'C' while that of 990202 stays 'A'.
    EXPECT_EQ(sql("select string_agg(situacao, '' order by id_item_tabela_pcp) from tavix_pcp.item_tabela_pcp "
                  "where id_tabela_pcp = " +
                  order),
              "CAC");
    EXPECT_EQ(list.find(QStringLiteral("SEQUENCIAL_PEDIDO"), {990201}), -1) << "the page was read again";
}

}  // namespace
