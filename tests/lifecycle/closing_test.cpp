// Closing and reopening an order: the checks, the stock the closing procedure finds
// missing, the webhooks inside the transaction, the ERP's notification with its
// compensating reopen, and two planners closing one order at once.
#include "lifecycle/Closing.h"

#include <QString>
#include <functional>
#include <future>
#include <thread>

#include "LifecycleFixture.h"
#include "db/Connection.h"
#include "lifecycle/ClosingShortfall.h"
#include "lifecycle/Ending.h"
#include "lifecycle/LockedOrder.h"
#include "lifecycle/Refusal.h"

namespace lifecycletest {
namespace {

// The world outside the session as a test arranges it: the webhook answers and the ERP's
// procedure; the short inputs are read from the closing's own work table.
class Outside : public lifecycle::ClosingOutside {
public:
    // Uses the connection the closing passes in. The exists, unlike a join, returns a shortage
    // once even if the order has several input rows of that material, and the coalesce lets a null
    // descartar count as not discarded.
    QList<lifecycle::MissingInput> missingStock(db::Connection& conn, double orderId) override {
        const db::Result r = conn.query(
            QStringLiteral(
                "select s.codigo_material, s.qtde, s.qtde_estoque from tavix_pcp.temp_item_consumo_sem_estoque s\n"
                " where exists (select 1 from tavix_pcp.item_tabela_pcp_insumo i where i.id_tabela_pcp = :ID\n"
                "                 and i.codigo_material = s.codigo_material and coalesce(i.descartar, 0) = 0)"),
            {{QStringLiteral("ID"), orderId}});
        QList<lifecycle::MissingInput> rows;
        for (int i = 0; i < r.rowCount(); ++i) {
            lifecycle::MissingInput m;
            m.material = r.value(i, 0);
            m.requested = r.value(i, 1).toDouble();
            m.inStock = r.value(i, 2).toDouble();
            rows << m;
        }
        return rows;
    }
    // Answers by resource name. SetUp leaves the default list alone, so these tests expect posts
    // of OrdemProducao and none of Reclassificacao.
    bool webhookEnabled(const QString& resource) override { return enabled.contains(resource); }
    // The post is noted before the answer goes back, so a refused one shows up in posts too. "OK"
    // lets the step through; another text refuses it and ends up in the refusal's message.
    QString postOrder(double, const QString& operation) override {
        posts << QStringLiteral("OrdemProducao:") + operation;
        return answer;
    }
    QString postReclassification(double, const QString& operation, const QString& kind) override {
        posts << QStringLiteral("Reclassificacao:%1:%2").arg(operation, kind);
        return answer;
    }
    bool erpConfigured() override { return erp; }
    // Keeps just the operation code, 0 for a close, and returns the scripted answer; false makes
    // withErp undo the close.
    bool notifyErp(lifecycle::ErpResource, double, int operation, const QString&) override {
        notified << operation;
        return erpAnswers;
    }

    // The defaults are the plain case: the order webhook is on and accepts, and no ERP is set up.
    // A test changes just the part it is about.
    QStringList enabled{QStringLiteral("OrdemProducao")};
    QString answer = QStringLiteral("OK");
    bool erp = false;
    bool erpAnswers = true;
    QStringList posts;
    QList<int> notified;
};

// Gives each test an ended order that can be closed, with one input of 30 against a stock of 100.
// The outside world is scripted through the outside member, and the result is read back with
// trace().
class ClosingTest : public LifecycleTest {
protected:
    void SetUp() override {
        const std::string o = id();
        // The order of the tables matters: production entries carry the ids of labels and lots, so
        // they are emptied before them. Input rows can carry the id of an ending, so the endings
        // go after this loop.
        for (const char* t : {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.tabela_pcp_rendimento",
                              "tavix_pcp.item_tabela_pcp_insumo", "tavix_pcp.producao_automatica",
                              "tavix_pcp.pre_etiqueta", "tavix_pcp.lote_entrada", "tavix_pcp.movimento_fechamento_op"})
            exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
        exec("delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + o);
        // trace() counts audit rows, so those of an earlier run would shift its last figure.
        exec("delete from tavix.log_tavix where observacao like '%Ordem de Produção: " + o + "'");
        exec("delete from tavix_cst.industrial where id_industrial = 990001");
        exec(
            "update tavix_pcp.linha_producao set valida_data_encerramento_op = null, data_producao_igual_program = 0, "
            "permite_fechar_op_elaboracao = 0, reabertura_producao = 0, pre_etiqueta_id_tabela_pcp = 0 "
            "where id_linha_producao = 6");
        exec(
            "insert into tavix_mat.almoxarifado (codigo_almoxarifado, codigo_empresa, nome) values (990301, 1, "
            "'Insumos de teste') on conflict do nothing");
        exec(
            "insert into tavix_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_almoxarifado) "
            "values (990401, 'SAL DE TESTE', 'KG', 990301) on conflict do nothing");
        // Unlike the store and the material, an existing row is overwritten: earlier tests leave
        // other quantities behind, such as 70 or 10, and the expected figures start from 100.
        exec(
            "insert into tavix_mat.saldo_estoque values (990401, 990301, 100) on conflict (codigo_material, "
            "codigo_almoxarifado) do update set qtde = 100");
        exec("update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
        LifecycleTest::SetUp();
        makeOrder(6);
        exec("update tavix_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = " + o);
        // Closing needs an ended order. The line does not end in parts at this point, so this
        // ending leaves no ending record, which the StuckEnding tests build on.
        lifecycle::EndingRequest r;
        r.orderId = kOrder;
        r.date = QDate::currentDate();
        lifecycle::endOrder(*conn, r);
        // This consumption is where the figures in the tests come from: closing takes the stock
        // from 100 to 70, and reopening brings it back to 100.
        exec(
            "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, "
            "codigo_material, origem, consumo_real) values (990501, " +
            o + ", 990401, 'M', 30)");
    }
    lifecycle::ClosingRequest request(bool close = true) const {
        lifecycle::ClosingRequest r;
        r.orderId = kOrder;
        r.close = close;
        return r;
    }
    // closed | stock | movements | closing audit rows
    static std::string trace() {
        const std::string o = id();
        return sql("select (data_fechamento is not null)::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o) +
               "|" + sql("select qtde::int from tavix_mat.saldo_estoque where codigo_material = 990401") + "|" +
               sql("select count(*) from tavix_pcp.movimento_fechamento_op where id_tabela_pcp = " + o) + "|" +
               sql("select count(*) from tavix.log_tavix where observacao like '(Fechamento)%" + o + "'");
    }
    // Returns the refusal's text, or an empty string when the step went through. Another kind of
    // exception is not caught here and fails the test.
    static std::string refusalOf(const std::function<void()>& step) {
        try {
            step();
        } catch (const lifecycle::Refusal& r) {
            return r.text().toStdString();
        }
        return {};
    }
    Outside outside;
};

TEST_F(ClosingTest, CloseAndReopenPostTheWebhooksInsideTheirTransaction) {
    EXPECT_EQ(lifecycle::closingCaption(lifecycle::readClosingState(*conn, kOrder)).toStdString(), "&Fechar");
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(trace(), "true|70|1|1");
    EXPECT_EQ(lifecycle::closingCaption(lifecycle::readClosingState(*conn, kOrder)).toStdString(), "&Reabrir");
    // The reopening is posted as "D", where the close was posted as "I".
    lifecycle::closeOrReopen(*conn, request(false), outside);
    EXPECT_EQ(trace(), "false|100|0|1");
    EXPECT_EQ(outside.posts, (QStringList{QStringLiteral("OrdemProducao:I"), QStringLiteral("OrdemProducao:D")}));
}

TEST_F(ClosingTest, ARefusedWebhookRollsTheCloseBack) {
    outside.answer = QStringLiteral("Produto sem cadastro no ERP");
    const std::string before = trace();
    // The webhook's answer is carried in the refusal, after a fixed first part and a carriage
    // return.
    EXPECT_EQ(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); }),
              "Erro ao comunicar com o WebHooks \rProduto sem cadastro no ERP");
    // An unchanged trace means that the closing date, the stock, the movement and the audit row
    // were all taken back.
    EXPECT_EQ(trace(), before);
}

TEST_F(ClosingTest, MissingStockKeepsTheOrderOpenAndTheNextCloseSeesNoStaleRows) {
    // With 10 in stock and 30 to consume, the close must be refused; the rows it carries are those
    // Outside::missingStock read.
    exec("update tavix_mat.saldo_estoque set qtde = 10 where codigo_material = 990401");
    const std::string before = trace();
    try {
        lifecycle::closeOrReopen(*conn, request(), outside);
        FAIL() << "the close went through";
    } catch (const lifecycle::MissingStock& m) {
        ASSERT_EQ(m.rows().size(), 1);
        EXPECT_EQ(m.rows()[0].material.toInt(), 990401);
        EXPECT_EQ(m.rows()[0].requested, 30);
        EXPECT_EQ(m.rows()[0].inStock, 10);
        // In a batch, an order short of stock is passed over and the next ones still get their
        // turn.
        EXPECT_FALSE(m.stopsBatch());
    }
    EXPECT_EQ(trace(), before);
    EXPECT_TRUE(outside.posts.isEmpty()) << "nothing is posted for a close that is refused";
    // Now 40 covers the 30 and leaves 10. A shortage row surviving from the first attempt would
    // have this close refused again.
    exec("update tavix_mat.saldo_estoque set qtde = 40 where codigo_material = 990401");
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(trace(), "true|10|1|1");
}

TEST_F(ClosingTest, ACostDayClosedRefusesBothWays) {
    // Closes today's cost day, the day on which SetUp ended the order.
    exec(
        "insert into tavix_cst.industrial (id_industrial, id_unidade, data, data_fechamento, usuario_fechamento) "
        "values (990001, 1, current_date, localtimestamp(0), 'CUSTOS')");
    const std::string before = trace();
    const std::string refusal = refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); });
    // rfind with position 0 is a test for the beginning of the text; the rest of the message is
    // left out of the comparison.
    EXPECT_EQ(refusal.rfind("A Ordem de Produção não pode ser finalizada pois o custo do dia ", 0), 0u) << refusal;
    EXPECT_EQ(trace(), before);
}

TEST_F(ClosingTest, ReopeningOnlyWithinTheLinesDays) {
    lifecycle::closeOrReopen(*conn, request(), outside);
    // The closing date is moved back by hand, so that the order was closed one day ago while the
    // line allows 0 days. The same reopening on the closing day goes through in
    // CloseAndReopenPostTheWebhooksInsideTheirTransaction.
    exec(
        "update tavix_pcp.tabela_pcp set data_fechamento = localtimestamp(0) - interval '1 day' where id_tabela_pcp "
        "= " +
        id());
    EXPECT_EQ(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(false), outside); }),
              "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de 0 "
              "dias! Verifique no cadastro de Linha de Produção!");
    EXPECT_EQ(trace(), "true|70|1|1");
}

TEST_F(ClosingTest, ClosingTwiceOrReopeningAnOpenOrderIsRefusedAlone) {
    // SetUp leaves the order ended but open, so there is nothing to reopen yet.
    EXPECT_EQ(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(false), outside); }),
              "Operação não permitida! A Ordem de Produção >> 990001 << não está fechada.");
    lifecycle::closeOrReopen(*conn, request(), outside);
    try {
        lifecycle::closeOrReopen(*conn, request(), outside);
        FAIL();
    } catch (const lifecycle::Refusal& r) {
        // An order that is already closed does not hold up the others of a batch.
        EXPECT_FALSE(r.stopsBatch());
    }
    // The second attempt posted nothing: one movement, one audit row, and the stock taken down
    // once.
    EXPECT_EQ(trace(), "true|70|1|1");
}

TEST_F(ClosingTest, AnEndingAlreadyClosedIsNotClosedAgain) {
    // From here on the line ends in parts, so the closing works on the ending records; the 'E'
    // inserted below is a partial one.
    exec("update tavix_pcp.linha_producao set permite_fechar_op_elaboracao = 1 where id_linha_producao = 6");
    exec(
        "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
        "tipo_encerramento, data_encerramento) values (nextval('tavix_pcp.sq_tabela_pcp_encerramento'), " +
        id() + ", 'E', current_date)");
    // Ties the input to the partial ending just inserted, whose id is the highest of this order
    // since it comes from the sequence. The partial close then posts these 30.
    exec(
        "update tavix_pcp.item_tabela_pcp_insumo set id_tabela_pcp_encerramento = (select max("
        "id_tabela_pcp_encerramento) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " +
        id() + ") where id_tabela_pcp = " + id());
    // The caption follows the ending's state: with an open 'E' record it offers a partial close,
    // and once that is closed, a partial reopening.
    EXPECT_EQ(lifecycle::closingCaption(lifecycle::readClosingState(*conn, kOrder)).toStdString(), "&Fechar Parcial");
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(lifecycle::closingCaption(lifecycle::readClosingState(*conn, kOrder)).toStdString(), "&Reabrir Parcial");
    // Checks that there is a refusal, whatever its text.
    EXPECT_NE(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); }), "");
    // 100 - 30 = 70; posting the input a second time would leave 40.
    EXPECT_EQ(sql("select qtde::int from tavix_mat.saldo_estoque where codigo_material = 990401"), "70")
        << "stock is posted once";
}

// With an ERP that says no, withErp closes, notifies, then reopens. Both webhook posts go out, "I"
// and then "D", and the stock is back at 100, but the ERP hears of the close alone.
TEST_F(ClosingTest, TheErpRefusingTheCloseUndoesItByAReopen) {
    outside.erp = true;
    outside.erpAnswers = false;
    EXPECT_EQ(lifecycle::withErp(*conn, request(), outside), lifecycle::ErpOutcome::Undone);
    EXPECT_EQ(outside.notified, (QList<int>{0}));
    EXPECT_EQ(sql("select (data_fechamento is null)::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()),
              "true");
    EXPECT_EQ(sql("select qtde::int from tavix_mat.saldo_estoque where codigo_material = 990401"), "100");
    EXPECT_EQ(outside.posts, (QStringList{QStringLiteral("OrdemProducao:I"), QStringLiteral("OrdemProducao:D")}));

    // The undone order can be closed again, this time with the ERP agreeing. The reopening after
    // it runs with no ERP set up, which has an outcome of its own and is not reported as Notified.
    outside.erpAnswers = true;
    EXPECT_EQ(lifecycle::withErp(*conn, request(), outside), lifecycle::ErpOutcome::Notified);
    outside.erp = false;
    EXPECT_EQ(lifecycle::withErp(*conn, request(false), outside), lifecycle::ErpOutcome::NotConfigured);
}

TEST_F(ClosingTest, TwoPlannersClosingOneOrderOneSucceeds) {
    // The second planner needs a session of its own, as a session does not wait for its own locks.
    auto other = testsupport::erpSession("SUPERVISOR");
    // The first planner's close is done but not yet committed when the second one starts.
    conn->startTransaction();
    // The close joins the transaction already open and leaves the commit to the caller, so the
    // order stays locked until conn->commit() below.
    lifecycle::closeOrReopen(*conn, request(), outside);
    // A separate Outside keeps the two threads from writing to the same lists and shows whether
    // the second close posted anything.
    Outside second;
    auto late = std::async(std::launch::async,
                           [&] { return refusalOf([&] { lifecycle::closeOrReopen(*other, request(), second); }); });
    // The 300 ms must stay shorter than the time after which a waiting step gives up on a held
    // order, or the refusal would come before the commit.
    EXPECT_EQ(late.wait_for(std::chrono::milliseconds(300)), std::future_status::timeout) << "the second one waits";
    conn->commit();
    // Once the commit frees the order, the second close goes by its new state and is refused as
    // already closed, not as held by someone else.
    EXPECT_EQ(late.get(),
              "Operação não permitida! A Ordem de Produção >> 990001 << ja está fechada. Por favor, "
              "verifique!");
    EXPECT_EQ(trace(), "true|70|1|1");
    EXPECT_TRUE(second.posts.isEmpty());
}

// On a line that prints labels before production, a close removes the labels that were never
// produced (printed or not) and keeps the produced one; a refused close removes none.
TEST_F(ClosingTest, TheCloseRemovesThePreLabelsNeverProduced) {
    const std::string o = id();
    exec("update tavix_pcp.linha_producao set pre_etiqueta_id_tabela_pcp = 1 where id_linha_producao = 6");
    // The other suites' fixtures delete this order's production entries: the labels go first.
    struct Cleanup {
        std::string o;
        ~Cleanup() {
            exec("delete from tavix_pcp.producao_automatica where id_tabela_pcp = " + o);
            exec("delete from tavix_pcp.pre_etiqueta where id_tabela_pcp = " + o);
        }
    } cleanup{o};
    exec(
        "insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao, codigo_empresa) values "
        "(990701, '990701', 'PRODUTO DE TESTE', 1) on conflict do nothing");
    // A lot that is not cancelled is what makes the first label a produced one; its id goes into
    // the production entry below.
    const std::string lot =
        sql("insert into tavix_pcp.lote_entrada (id_tabela_pcp, sequencial_produto, peso, quantidade, cancelado, "
            "especie_movimento, data_producao) values (" +
            o + ", 990701, 10, 1, 0, 'PRD', localtimestamp) returning id_lote_entrada");
    std::string labels[3];
    for (int i = 0; i < 3; ++i)
        labels[i] = sql("insert into tavix_pcp.pre_etiqueta (id_tabela_pcp, sequencia_etiqueta) values (" + o + ", " +
                        std::to_string(i + 1) + ") returning id_pre_etiqueta");
    // The first was produced, the second printed and weighed by nobody, the third never printed.
    exec("insert into tavix_pcp.producao_automatica (id_tabela_pcp, id_lote_entrada, id_pre_etiqueta) values (" + o +
         ", " + lot + ", " + labels[0] + "), (" + o + ", null, " + labels[1] + ")");
    // Gives the sequence numbers of the labels left and the number of production entries. The
    // three labels with two entries read "1,2,3|2" before a close.
    const auto left = [&] {
        return sql("select string_agg(sequencia_etiqueta::text, ',' order by sequencia_etiqueta) from "
                   "tavix_pcp.pre_etiqueta where id_tabela_pcp = " +
                   o) +
               "|" + sql("select count(*) from tavix_pcp.producao_automatica where id_tabela_pcp = " + o);
    };

    // The webhook turns the close down, so labels and entries must all still be there.
    outside.answer = QStringLiteral("Recusado");
    EXPECT_FALSE(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); }).empty());
    EXPECT_EQ(left(), "1,2,3|2");
    outside.answer = QStringLiteral("OK");
    lifecycle::closeOrReopen(*conn, request(), outside);
    // Label 1 stays with the entry that has a lot. Label 2 goes together with its entry, which has
    // none, and label 3 had no entry to lose.
    EXPECT_EQ(left(), "1|1");
}

// A planner whose colleague holds the order (a close waiting on the ERP) is told so after a
// few seconds instead of waiting with a frozen window; nothing of the refused step is left.
TEST_F(ClosingTest, AnOrderHeldByAnotherPlannerIsRefusedAfterAWhile) {
    // The other session locks the order and keeps its transaction open, which holds the lock until
    // the rollback below.
    auto other = testsupport::erpSession("SUPERVISOR");
    other->startTransaction();
    lifecycle::lockOrder(*other, kOrder);
    const std::string before = trace();
    EXPECT_EQ(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); }),
              "A Ordem de Produção 990001 está sendo alterada por outro usuário neste momento. Tente novamente.");
    other->rollback();
    EXPECT_EQ(trace(), before);
    EXPECT_TRUE(outside.posts.isEmpty());
    // The same connection closes the order once it is free, so the refused step left it usable.
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(trace(), "true|70|1|1") << "the lock wait does not outlive the refused step";
}

// --- a close that posts short of the theoretical consumption ----------------------------

TEST_F(ClosingTest, TheInputsACloseWouldPostShortOfHalfTheirTheoreticalConsumption) {
    struct Case {
        const char* name;
        const char* set;
        std::string expected;  // "material:posted/theoretical unit", "" none
    };
    // Null and zero differ in consumo_real: null posts the theoretical 100 and reports nothing,
    // while a typed 0 counts as real and gives 0/100. A null consumo_teorico leaves nothing to
    // compare with.
    const Case cases[] = {
        {"no theoretical consumption", "consumo_teorico = null", ""},
        {"real less than half", "consumo_teorico = 100", "990401:30/100 KG"},
        {"nothing typed", "consumo_teorico = 100, consumo_real = 0", "990401:0/100 KG"},
        {"half or more", "consumo_teorico = 60", ""},
        {"no real: the theoretical is posted", "consumo_teorico = 100, consumo_real = null", ""},
        {"discarded", "consumo_teorico = 100, descartar = 1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the row back first, since a case sets just the columns it names and would otherwise
        // inherit, say, the null consumo_real of the one before.
        exec(
            "update tavix_pcp.item_tabela_pcp_insumo set consumo_real = 30, consumo_teorico = null, descartar = 0 "
            "where id_item_tabela_pcp_insumo = 990501");
        exec(std::string("update tavix_pcp.item_tabela_pcp_insumo set ") + c.set +
             " where id_item_tabela_pcp_insumo = 990501");
        std::string found;
        // The texts are joined without a separator, which is enough while the order has a single
        // input.
        for (const lifecycle::Shortfall& s : lifecycle::closingShortfall(*conn, kOrder))
            found += QStringLiteral("%1:%2/%3 %4")
                         .arg(s.material)
                         .arg(s.posted)
                         .arg(s.theoretical)
                         .arg(s.unit)
                         .toStdString();
        EXPECT_EQ(found, c.expected);
    }
    // An order with no shortfall in its list raises no question.
    EXPECT_EQ(lifecycle::shortfallQuestion({{QStringLiteral("990001"), {}}}), QString());
}

// --- orders ended in parts without their final ending record ----------------------------

// What the scheduling screen's batch used to leave on a line that ends in parts: the order
// ended, no ending record; the fixture's order is that once its line ends in parts.
class StuckEnding : public ClosingTest {
protected:
    // The flag is set after the base SetUp, which resets it and ends the order. Set earlier, it
    // would be cleared again before the ending.
    void SetUp() override {
        ClosingTest::SetUp();
        exec("update tavix_pcp.linha_producao set permite_fechar_op_elaboracao = 1 where id_linha_producao = 6");
    }
    // The orders of this test the repair gave a record to (the repair runs as the tool runs it).
    static std::string repair() {
        // The function takes no order and may return others, so the result is narrowed to this
        // one; an empty string means it was not picked.
        return sql(
            "select coalesce(string_agg(id_tabela_pcp::text, ','), '') from "
            "pkg_tabela_pcp.repara_encerramento_final() where id_tabela_pcp = " +
            id());
    }
    // kind, day and 'open'/'closed' of each ending record, oldest first.
    static std::string endings() {
        // Two records read like "E2024-05-01 closed,F2024-05-02 open", and no record gives an
        // empty string. 'E' is a partial ending and 'F' the final one.
        return sql(
            "select coalesce(string_agg(tipo_encerramento || to_char(data_encerramento, 'YYYY-MM-DD') || "
            "case when data_fechamento is null then ' open' else ' closed' end, ',' order by "
            "id_tabela_pcp_encerramento), '') from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " +
            id());
    }
    // Asked of the database, whose current_date also dates the records, so a different clock or
    // time zone on the test machine cannot matter.
    static std::string today() { return sql("select to_char(current_date, 'YYYY-MM-DD')"); }
};

TEST_F(StuckEnding, TheRepairGivesTheOrderTheRecordItsEndingWouldHaveWrittenOnce) {
    // Here the order is stuck: the line wants an ending record, and the ending done in SetUp left
    // none.
    EXPECT_EQ(refusalOf([&] { lifecycle::closeOrReopen(*conn, request(), outside); }),
              "É Necessário Encerrar a Ordem de Produção!");
    EXPECT_EQ(repair(), id());
    EXPECT_EQ(endings(), "F" + today() + " open");
    EXPECT_EQ(sql("select usuario_encerramento from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id()),
              "PLANEJADOR")
        << "the user of the ending's audit row";
    EXPECT_EQ(repair(), "") << "a repaired order is not picked again";
    // A final ending offers the plain caption, not the partial one, and closing it closes the
    // order as well.
    EXPECT_EQ(lifecycle::closingCaption(lifecycle::readClosingState(*conn, kOrder)).toStdString(), "&Fechar");
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(sql("select (data_fechamento is not null)::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()),
              "true");
    EXPECT_EQ(endings(), "F" + today() + " closed");
    // Closing the record does not make the order a candidate for the repair again.
    EXPECT_EQ(repair(), "");
}

TEST_F(StuckEnding, AnOpenPartialEndingIsClosedFirstThenTheRepairFollowsIt) {
    // Dated yesterday, so that this partial record and the final one the repair adds today can be
    // told apart.
    exec(
        "insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp, "
        "tipo_encerramento, data_encerramento) values (nextval('tavix_pcp.sq_tabela_pcp_encerramento'), " +
        id() + ", 'E', current_date - 1)");
    // While the partial ending is open, the repair leaves the order alone.
    EXPECT_EQ(repair(), "") << "two open endings would refuse every later one";
    // This closes the partial ending and not the order. With no open ending left, the repair can
    // then add the final record.
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(repair(), id());
    const std::string yesterday = sql("select to_char(current_date - 1, 'YYYY-MM-DD')");
    EXPECT_EQ(endings(), "E" + yesterday + " closed,F" + today() + " open");
    // The second close takes the final record, and with it the order gets its closing date.
    lifecycle::closeOrReopen(*conn, request(), outside);
    EXPECT_EQ(sql("select (data_fechamento is not null)::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()),
              "true");
}

}  // namespace
}  // namespace lifecycletest
