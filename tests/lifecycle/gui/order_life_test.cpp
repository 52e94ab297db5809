// One order's whole life as a planner lives it in the module the host started: created in
// the editor, released with the authoriser's login, ended, closed with its document posted to
// the external ERP on loopback, reopened and closed again, while the ERP refuses and stalls.
// Each step is checked in the database and in what the ERP received.
#include <QDateEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "EditorSession.h"
#include "FakeErpServer.h"
#include "core/Finalisation.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "framework/forms/TCF_Login.h"
#include "lifecycle/Activation.h"

using namespace editortest;

namespace {

// Ids the copied rows take: far from the demo's.
constexpr int kShift = 97000000;

void type(QLineEdit* e, const QString& text) {
    e->setFocus(Qt::OtherFocusReason);
    e->selectAll();
    QTest::keyClicks(e, text);
}

QJsonObject json(const std::string& body) { return QJsonDocument::fromJson(QByteArray::fromStdString(body)).object(); }

class OrderLife : public EditorTest {
protected:
    void SetUp() override {
        // The loopback ERP speaks plain HTTP; a stalled answer gives up quickly.
        qputenv("PLANNING_HTTP_ALLOW_PLAIN", "1");
        qputenv("PLANNING_HTTP_TIMEOUT_MS", "1500");
        erp = std::make_unique<testsupport::FakeErpServer>();
        exec(
            "delete from tavix_mat.integracao_log; delete from tavix_mat.integracao_recurso; "
            "delete from tavix_mat.integracao_api");
        exec(
            "insert into tavix_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) values (1, "
            "'BrevantoWebhooks', '" +
            erp->baseUrl() +
            "/', 'integra', 'segredo'); "
            "insert into tavix_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
            "stored_procedure) values (10, 1, 'OrdemProducao', 'webhook/ordem-producao'), "
            "(11, 1, 'Reclassificacao', 'webhook/reclassificacao')");
        exec("update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
        // Salt is kept in the inputs' warehouse; the other input is not kept in stock.
        exec("delete from tavix_mat.saldo_estoque where codigo_material = 10135 and codigo_almoxarifado = 105");
        exec(
            "insert into tavix_mat.saldo_estoque (codigo_material, codigo_almoxarifado, qtde) values (10135, 105, "
            "10000)");
        EditorTest::SetUp();
        selectLine(2);
    }
    void TearDown() override {
        EditorTest::TearDown();
        exec(
            "delete from tavix_mat.integracao_log; delete from tavix_mat.integracao_recurso; "
            "delete from tavix_mat.integracao_api");
        erp.reset();
        qunsetenv("PLANNING_HTTP_TIMEOUT_MS");
        qunsetenv("PLANNING_HTTP_ALLOW_PLAIN");
    }

    // A new order of family 102, written by the editor's header.
    std::string create() {
        QString id;
        whenModal([&](QWidget*) {
            id = editor->DBText4->text();
            type(editor->DBEdit1, QStringLiteral("102"));
            type(editor->DBEdit4, QStringLiteral("Uma vida de OP"));
            editor->B_Grava->click();
        });
        screen->B_Novo->click();
        return id.toStdString();
    }
    // Items, raw material and inputs like the demo's order 909 of the same line.
    static void fill(const std::string& id) {
        const std::string shift = std::to_string(kShift);
        for (const auto& [table, key] :
             {std::pair{"item_tabela_pcp", "id_item_tabela_pcp"}, std::pair{"ordem_producao", "id_ordem_producao"},
              std::pair{"item_tabela_pcp_insumo", "id_item_tabela_pcp_insumo"}})
            exec(std::string("insert into tavix_pcp.") + table + " select (jsonb_populate_record(null::tavix_pcp." +
                 table + ", to_jsonb(x) || jsonb_build_object('" + key + "', x." + key + " + " + shift +
                 ", 'id_tabela_pcp', " + id + "))).* from tavix_pcp." + table + " x where x.id_tabela_pcp = 909");
        // Typed inputs: the ending recomputes only those the technical sheets generate.
        exec("update tavix_pcp.item_tabela_pcp_insumo set origem = 'M' where id_tabela_pcp = " + id);
        // The line wants the raw material's reception; export products would want a sales order.
        exec(
            "delete from tavix_pcp.item_tabela_pcp i using tavix_ven.produto p, tavix_ven.linha l "
            "where i.id_tabela_pcp = " +
            id +
            " and p.sequencial_produto = i.sequencial_produto "
            "and l.sequencial_linha = p.sequencial_linha and l.produto_exportacao = 1");
        exec("update tavix_pcp.ordem_producao set id_recepcao_produto = 101 where id_tabela_pcp = " + id);
    }
    void tick(const std::string& id) {
        listProgrammed();
        screen->EsvaziaSelecao();
        selectOrder(std::stoi(id));
        // The closing button's caption follows the current row.
        screen->AtualizaCaptionFechar();
        screen->marcaSelecao(std::stoi(id), true);
    }
    // 'A' open, 'C' ended; 'L' released; 'F' closed.
    static std::string state(const std::string& id) {
        return sql(
            "select situacao || case when liberado = 1 then 'L' else '' end || case when data_fechamento is "
            "null then '' else 'F' end from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
            id);
    }
    static std::string salt() {
        return sql(
            "select qtde::numeric(12, 2) from tavix_mat.saldo_estoque where codigo_material = 10135 and "
            "codigo_almoxarifado = 105");
    }
    static std::string movements(const std::string& id) {
        return sql(
            "select count(*) || ':' || coalesce(sum(qtde) filter (where tipo = 'C'), 0)::numeric(12, 2) from "
            "tavix_pcp.movimento_fechamento_op where id_tabela_pcp = " +
            id);
    }
    // situacao of each log row of the order, oldest first.
    static std::string log(const std::string& id) {
        return sql(
            "select string_agg(coalesce(situacao, '-'), ',' order by id_integracao_log) from "
            "tavix_mat.integracao_log where chave = '" +
            id + "'");
    }
    void closeTicked(const std::string& id) {
        tick(id);
        messages->shown.clear();
        messages->answers = {fw::Answer::Yes};
        screen->b_fechar->click();
    }

    std::unique_ptr<testsupport::FakeErpServer> erp;
};

TEST_F(OrderLife, FromCreationToClosingAndBackWithTheErpOnLoopback) {
    const std::string id = create();
    ASSERT_FALSE(id.empty());
    ASSERT_EQ(state(id), "A");
    fill(id);
    ASSERT_EQ(sql("select count(*) from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = " + id), "7");

    // Released with the planner's own login as authoriser.
    tick(id);
    whenModal([](QWidget* w) {
        auto* login = qobject_cast<TCF_Login*>(w);
        ASSERT_NE(login, nullptr) << "the permission dialog did not open";
        login->Edit1->setText(QStringLiteral("PLANEJADOR"));
        login->Edit2->setText(QString::fromStdString(testsupport::passwordOf("PLANEJADOR")));
        login->SpeedButton2->click();
    });
    screen->btnLiberarOP->click();
    ASSERT_EQ(state(id), "AL") << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_liberacao where id_tabela_pcp = " + id), "1");

    // Production switched on: the input runs.
    {
        lifecycle::ActivationRequest on;
        on.half = lifecycle::Half::Input;
        on.clickedOrder = std::stod(id);
        on.ticked = {std::stod(id)};
        on.line = 2;
        db::Connection& conn = *screen->MainTable.connection();
        lifecycle::checkActivation(conn, on);
        lifecycle::activate(conn, on, QString());
        ASSERT_TRUE(lifecycle::readActivity(conn, {std::stod(id)}).value(0).inputOn());
    }

    // Ended on the day the dialog proposes (the programming date: nothing was produced).
    tick(id);
    messages->shown.clear();
    messages->answers = {fw::Answer::Yes};
    QString proposed;
    whenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
        ASSERT_NE(dialog, nullptr) << "the ending-date dialog did not open";
        proposed = dialog->edtDataEncerramento->date().toString(Qt::ISODate);
        dialog->B_OkClick();
    });
    screen->B_Encerrar->click();
    ASSERT_EQ(state(id), "CL") << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(sql("select data_encerramento::date::text || '=' || data_programacao::date from tavix_pcp.tabela_pcp "
                  "where id_tabela_pcp = " +
                  id),
              proposed.toStdString() + "=" + proposed.toStdString());

    EXPECT_EQ(sql("select string_agg(situacao, '' order by id_historico_horas_tabela_pcp) from "
                  "tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " +
                  id),
              "P")
        << "the ending closes the running period";

    // The real consumption typed for the film, then finalised by the controller.
    exec(
        "update tavix_pcp.item_tabela_pcp_insumo set consumo_real = 130 where codigo_material = 20005 and "
        "id_tabela_pcp = " +
        id);
    {
        consumption::FinalisationRequest finalise;
        finalise.orderId = std::stod(id);
        try {
            consumption::finaliseConsumption(*screen->MainTable.connection(), finalise);
        } catch (const lifecycle::Refusal& r) {
            FAIL() << r.text().toStdString();
        }
    }
    EXPECT_EQ(sql("select (data_finalizacao_consumo is not null)::text from tavix_pcp.tabela_pcp where "
                  "id_tabela_pcp = " +
                  id),
              "true");

    // Closed: the salt leaves the stock once, the ERP receives the order's document.
    closeTicked(id);
    ASSERT_EQ(state(id), "CLF") << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(salt(), "7572.40");
    EXPECT_EQ(movements(id), "2:2557.60") << "one movement per material, kept in stock or not; the typed film";
    auto requests = erp->requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].path, "/webhook/ordem-producao");
    QJsonObject doc = json(requests[0].body);
    EXPECT_EQ(doc.value(QStringLiteral("documento")).toString(), "OP");
    EXPECT_EQ(doc.value(QStringLiteral("id_integracao")).toInteger(), std::stoll(id));
    const QJsonObject dados = doc.value(QStringLiteral("dados")).toObject();
    EXPECT_EQ(dados.value(QStringLiteral("numero_op")).toInteger(), std::stoll(id));
    EXPECT_EQ(dados.value(QStringLiteral("data_producao")).toString().left(10), proposed);
    const QString closeOperation = doc.value(QStringLiteral("operacao")).toString();

    // Reopened: the stock comes back exactly, the ERP is told with the other operation.
    tick(id);
    EXPECT_EQ(screen->b_fechar->text(), "&Reabrir");
    messages->answers = {fw::Answer::Yes};
    screen->b_fechar->click();
    ASSERT_EQ(state(id), "CL") << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(salt(), "10000.00");
    EXPECT_EQ(movements(id), "0:0.00");
    requests = erp->requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(json(requests[1].body).value(QStringLiteral("operacao")).toString(), closeOperation);

    // The ERP refuses the next close, then stalls past the timeout: the order stays open and
    // nothing is posted; each exchange is in the log.
    erp->answer({200, R"({"status":"Erro","message":"Periodo fechado no ERP"})"});
    closeTicked(id);
    EXPECT_EQ(state(id), "CL");
    EXPECT_TRUE(texts(*messages).join(" ").contains(QStringLiteral("Periodo fechado no ERP")))
        << texts(*messages).join(" | ").toStdString();
    testsupport::Answer stall;
    stall.hang = true;
    erp->answer(stall);
    closeTicked(id);
    EXPECT_EQ(state(id), "CL");
    EXPECT_EQ(salt(), "10000.00");
    EXPECT_EQ(movements(id), "0:0.00");

    // Answering again, the ERP takes the close.
    erp->answer({});
    closeTicked(id);
    EXPECT_EQ(state(id), "CLF") << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(salt(), "7572.40");
    EXPECT_EQ(erp->requests().size(), 5u);
    EXPECT_EQ(log(id),
              "Integração Concluida,Integração Concluida,Integração Pendente (Cliente),Integração Pendente (Cliente),"
              "Integração Concluida");
}

}  // namespace
