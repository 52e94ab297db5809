// Remittances and returns of an outside-processing order on the demo plant's line 5 (the
// salting plant, entity 50), with the free invoices the demo keeps for such orders:
// outgoing 990001-990003 authorised and 990004 still generated; incoming 990005 (two
// classified items), 990006 (no items) and 990007 (one item not classified).
#include <gtest/gtest.h>

#include <QTableView>
#include <QToolButton>
#include <memory>
#include <stdexcept>
#include <string>

#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "editor/outside/OrderOutsideProcessing.h"
#include "editor/outside/OutsideProcessingTab.h"
#include "framework/core/ScriptedMessages.h"

namespace {

// Two orders that belong to these tests alone. SetUp deletes and inserts both, so a test may leave
// any links behind on them.
constexpr int kOrder = 880301;
constexpr int kOther = 880302;

// Opened at first use and shared by the whole run. It works beside the connection under test, so
// tests can change rows behind the back of the rules and read what was really stored.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}

// Runs one statement and returns the first column of the first row. A command, a result without
// rows and a null value all come back as an empty string; a failed statement throws with its text,
// so a broken preparation does not pass unnoticed.
std::string sql(const std::string& statement) {
    testsupport::PgResultPtr r(PQexec(admin().get(), statement.c_str()));
    const auto st = PQresultStatus(r.get());
    if (st != PGRES_TUPLES_OK && st != PGRES_COMMAND_OK)
        throw std::runtime_error(statement + ": " + PQresultErrorMessage(r.get()));
    return st == PGRES_TUPLES_OK && PQntuples(r.get()) > 0 ? PQgetvalue(r.get(), 0, 0) : std::string();
}

// Counts the link rows of an order straight from the table, independent of the queries the rules
// keep open.
int links(const char* table, int order = kOrder) {
    return std::stoi(sql(std::string("select count(*) from tavix_pcp.") + table +
                         " where id_tabela_pcp = " + std::to_string(order)));
}

class OutsideTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The page test creates widgets, which need the Qt application to exist first.
        testsupport::qtApp();
        for (int id : {kOrder, kOther}) {
            const std::string o = std::to_string(id);
            sql("delete from tavix_pcp.tabela_pcp_ret_beneficiamento where id_tabela_pcp = " + o);
            sql("delete from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = " + o);
            sql("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + o);
            sql("insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, "
                "descricao, "
                "data_programacao, id_linha_producao, id_familia, id_entidade_terceira, liberado) values (" +
                o + ", 1, 'A', 'P', 'P', 'beneficiamento', date_trunc('day', localtimestamp), 5, 10, 50, 0)");
        }
        // Storing a return writes a cost type into the items of invoice 990007. That invoice is
        // demo data and not rebuilt here, so its item is made unclassified again for the next
        // test.
        sql("update tavix_nfe.item_nota set tipo_retorno_producao_externa = null where id_nota_fiscal = 990007");
        conn = open();
        // The rules get a plain pointer to the connection and do not own it, so the connection has
        // to live longer. The order of the two members at the end of the class sees to that, as
        // members are destroyed in reverse.
        rules = std::make_unique<outside::OrderOutsideProcessing>(conn.get());
        rules->open(kOrder, 1);
    }
    static std::unique_ptr<db::Connection> open() {
        auto& tdb = testsupport::TestDatabase::instance();
        auto c = db::Connection::open(tdb.params("PLANEJADOR", testsupport::passwordOf("PLANEJADOR")));
        // The login stays PLANEJADOR, but statements run with the rights of TAVIX_USER, so missing
        // grants would show here.
        c->exec(QStringLiteral("set role \"TAVIX_USER\""));
        return c;
    }
    // Runs `step`, expecting a refusal with `message` (or any stale-row error when empty).
    template <typename F>
    void refused(F step, const QString& message) {
        // Messages are caught by the script instead of being shown, so a refusal does not wait for
        // someone to press a button.
        fw::ScopedScriptedMessages script;
        if (message.isEmpty()) {
            EXPECT_THROW(step(), db::Error);
        } else {
            // A refusal has two halves: the planner sees exactly one message, and the step ends
            // with Abort. The count is asserted before the message is read, as the list could be
            // empty.
            EXPECT_THROW(step(), db::Abort);
            ASSERT_EQ(script->shown.size(), 1u);
            EXPECT_EQ(script->shown[0].text, message);
        }
    }
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<outside::OrderOutsideProcessing> rules;
};

TEST_F(OutsideTest, RemittanceRefusalsWriteNothing) {
    // A missing entity and the number 0 are refused alike.
    refused([&] { rules->checkProcessor(QVariant()); },
            QStringLiteral("É Necessário informar a entidade de terceiro!"));
    refused([&] { rules->checkProcessor(0); }, QStringLiteral("É Necessário informar a entidade de terceiro!"));
    // The empty first argument asks for a new link; the key of an existing link would change that
    // one instead.
    refused([&] { rules->storeRemittance({}, QVariant()); }, QStringLiteral("É necessario informar a Nota de Saída."));
    refused([&] { rules->storeRemittance({}, 990004); },
            QStringLiteral("A Nota de Saída informada não é uma remessa autorizada para o beneficiador desta O.P."));
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 0);

    // One link is stored first, so the next call with the same invoice meets a duplicate. The
    // count of 1 afterwards shows that the refused call added nothing.
    rules->storeRemittance({}, 990001);
    refused([&] { rules->storeRemittance({}, 990001); },
            QStringLiteral("Atenção! Esta nota já esta lançada para esta O.P!"));
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 1);
    // Changing a link to the invoice it already names is no duplicate; to another one, it moves.
    const QVariant link = rules->Q_Remessa.fieldByName(QStringLiteral("ID_TABELA_PCP_REM_BENEFI")).value();
    EXPECT_NO_THROW(rules->storeRemittance(link, 990001));
    rules->storeRemittance(link, 990002);
    EXPECT_EQ(sql("select sequencial_nota_saida from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = " +
                  std::to_string(kOrder)),
              "990002");
    // The link names the person who logged in, although the connection has switched its role
    // since.
    EXPECT_EQ(sql("select usuario from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = " +
                  std::to_string(kOrder)),
              "PLANEJADOR");
    // The items of the invoice are listed with it.
    EXPECT_EQ(rules->Q_RemessaItens.recordCount(), 1);
}

TEST_F(OutsideTest, ProcessorLockFollowsTheRemittances) {
    // The answer is asked before the first link, with one link and after its deletion, so it has
    // to follow the stored links in both directions.
    EXPECT_FALSE(rules->hasRemittances());
    rules->storeRemittance({}, 990001);
    EXPECT_TRUE(rules->hasRemittances());
    rules->deleteRemittance(rules->Q_Remessa.fieldByName(QStringLiteral("ID_TABELA_PCP_REM_BENEFI")).value());
    EXPECT_FALSE(rules->hasRemittances());
}

TEST_F(OutsideTest, ReturnsNeedARemittanceAnInvoiceAndAType) {
    // Invoice and type are fine here, so the missing remittance is the one reason to refuse. The
    // next two calls each leave out one other value in the same way.
    refused([&] { rules->storeReturn({}, 990005, QStringLiteral("A")); },
            QStringLiteral("É Necessário Informar as Notas de Remessa!"));
    rules->storeRemittance({}, 990001);
    refused([&] { rules->storeReturn({}, QVariant(), QStringLiteral("A")); },
            QStringLiteral("É necessario informar a Nota de Entrada."));
    refused([&] { rules->storeReturn({}, 990005, QString()); },
            QStringLiteral("É necessario informar o Tipo de Retorno"));
    EXPECT_EQ(links("tabela_pcp_ret_beneficiamento"), 0);

    // An item nobody classified comes back as raw material; an invoice without items leaves
    // nothing to classify.
    rules->storeReturn({}, 990007, QStringLiteral("I"));
    rules->storeReturn({}, 990006, QStringLiteral("A"));
    // The item had no cost type before the return was stored, and storing it filled in "MP".
    EXPECT_EQ(sql("select tipo_retorno_producao_externa from tavix_nfe.item_nota where id_nota_fiscal = 990007"), "MP");
    EXPECT_EQ(rules->Q_Retorno.recordCount(), 2);
    {
        // Success has to be silent: the check returns true and shows nothing.
        fw::ScopedScriptedMessages script;
        EXPECT_TRUE(rules->returnsClassified());
        EXPECT_TRUE(script->shown.empty());
    }

    // The ending's check sees an item whose cost type was taken away, and a classification mends it.
    sql("update tavix_nfe.item_nota set tipo_retorno_producao_externa = null where id_nota_fiscal = 990007");
    {
        fw::ScopedScriptedMessages script;
        EXPECT_FALSE(rules->returnsClassified());
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].text,
                  QStringLiteral("Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) "
                                 "preenchido(s) o Tipo Consumo. Por favor verifique!"));
    }
    // The classification is given for a single item of invoice 990007, which is one of this
    // order's returns. With it the ending's check passes again.
    rules->setCostType(9900071, QStringLiteral("SV"));
    EXPECT_EQ(sql("select tipo_retorno_producao_externa from tavix_nfe.item_nota where id_item_nota = 9900071"), "SV");
    fw::ScopedScriptedMessages script;
    EXPECT_TRUE(rules->returnsClassified());
    // An item of an invoice that is not this order's return is not this order's to classify.
    refused([&] { rules->setCostType(9900011, QStringLiteral("SV")); }, QString());
}

TEST_F(OutsideTest, TheLastRemittanceStaysWhileReturnsExist) {
    rules->storeRemittance({}, 990001);
    rules->storeReturn({}, 990005, QStringLiteral("A"));
    // The key is taken once and used for both refusals and for the deletion that works in the end,
    // so the same link is tested throughout.
    const QVariant remittance = rules->Q_Remessa.fieldByName(QStringLiteral("ID_TABELA_PCP_REM_BENEFI")).value();
    const QString message = QStringLiteral(
        "Não é possível excluir a última Nota de Remessa: existem Notas de Retorno lançadas para esta O.P. Exclua "
        "primeiro os retornos.");
    // The check made ahead of a deletion and the deletion itself both refuse with the same text,
    // so calling the deletion directly does not get around the rule.
    refused([&] { rules->checkDeleteRemittance(remittance); }, message);
    refused([&] { rules->deleteRemittance(remittance); }, message);
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 1);
    // Once the return is gone, the same remittance may be deleted. Returns have to be removed
    // before the last remittance.
    rules->deleteReturn(rules->Q_Retorno.fieldByName(QStringLiteral("ID_TABELA_PCP_RET_BENEFI")).value());
    rules->deleteRemittance(remittance);
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 0);
}

TEST_F(OutsideTest, AnIncomingInvoiceReturnsTheGoodsOfOneOrderOnly) {
    // Two planners saw the same free invoice; the second one to store it is told why.
    auto otherConn = open();
    // The second planner has a connection and rules of their own, so the two share nothing but the
    // database.
    outside::OrderOutsideProcessing other(otherConn.get());
    other.open(kOther, 1);
    // Both orders need a remittance before they can take a return; without it the refusal below
    // would come from that rule and not from the taken invoice.
    rules->storeRemittance({}, 990001);
    other.storeRemittance({}, 990002);
    other.storeReturn({}, 990006, QStringLiteral("A"));
    refused([&] { rules->storeReturn({}, 990006, QStringLiteral("A")); },
            QStringLiteral("Atenção! Esta Nota de Entrada já está lançada em outra O.P!"));
    EXPECT_EQ(links("tabela_pcp_ret_beneficiamento"), 0);
    EXPECT_EQ(links("tabela_pcp_ret_beneficiamento", kOther), 1);
}

TEST_F(OutsideTest, AnOrderReleasedMeanwhileTakesNoLinks) {
    // The order was opened in SetUp while still unreleased, and the release comes through another
    // connection. The refusal must therefore rest on the row as it is when the link is stored, not
    // as it was when opened.
    sql("update tavix_pcp.tabela_pcp set liberado = 1 where id_tabela_pcp = " + std::to_string(kOrder));
    refused([&] { rules->storeRemittance({}, 990001); }, QString());
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 0);
}

TEST_F(OutsideTest, ThePageAddsAndDeletesWithConfirmation) {
    outside::OutsideProcessingTab tab(*rules);
    QVariant offered = 990003;
    QString asked;
    // Stands in for the invoice picker: it notes the statement, checks the entity it was asked for
    // and answers with the offered invoice.
    tab.chooseInvoice = [&](const QString& statement, const db::Params& params) {
        asked = statement;
        EXPECT_EQ(params.value(QStringLiteral("ID_ENTIDADE")).toInt(), 50);
        return offered;
    };
    // Code 58 and entity 50 differ on purpose of the check above: handing the code to the picker
    // in place of the entity would fail it.
    tab.processorCode = [] { return QVariant(58); };
    tab.processorEntity = [] { return QVariant(50); };
    tab.company = [] { return QVariant(1); };
    tab.setEditable(true, true);
    tab.refresh();
    fw::ScopedScriptedMessages script;
    tab.SpeedButton1->click();
    // The add button for remittances has to offer outgoing invoices.
    EXPECT_TRUE(asked.contains(QStringLiteral("nota_saida")));
    EXPECT_EQ(tab.cxGridDBTableView2->model()->rowCount(), 1);
    EXPECT_EQ(tab.cxGridRemessaItens->model()->rowCount(), 1);
    // "No" keeps the remittance, "Yes" deletes it.
    script->answers = {fw::Answer::No};
    // The answer has to be in the script before the click, because the question is asked and
    // answered while the click runs.
    tab.SpeedButton3->click();
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 1);
    script->answers = {fw::Answer::Yes};
    tab.SpeedButton3->click();
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 0);
    EXPECT_EQ(tab.cxGridDBTableView2->model()->rowCount(), 0);
    // A page the situation rules lock does nothing.
    tab.setEditable(false, false);
    // The picker would still offer 990003, so the count of 0 shows that the locked page stored
    // nothing.
    tab.SpeedButton1->click();
    EXPECT_EQ(links("tabela_pcp_rem_beneficiamento"), 0);
}

}  // namespace
