// The scheduling screen against the suite's database: the order list in its modes, the
// defaults and checks of an order row, the tab and button rules, and rescheduling.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "ErpSession.h"
#include "HostFixture.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/core/ScriptedMessages.h"
#include "planner/TPlanner.h"

namespace {

// Fixture plant, far from the demo's keys: two deboning lines of company 1 (one
// without orders), an industrialised line, a hanging line, an inactive line, and a
// deboning line of company 2, all assigned to PLANEJADOR. Dates around a base of
// 15/03/2030, clear of the demo's.
const char* const kPlant = R"SQL(
insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo, pesagem)
values (9701, 1, 'ZZ Desossa Teste', 1, 'D', 1), (9702, 1, 'ZZ Linha Vazia', 1, 'D', 1),
       (9703, 1, 'ZZ Industrializados Teste', 1, 'I', 1), (9704, 1, 'ZZ Tendal Teste', 1, 'T', 1),
       (9705, 1, 'ZZ Linha Inativa', 0, 'D', 1), (9706, 2, 'ZZ Desossa Filial', 1, 'D', 1);
insert into tavix_pcp.usuario_linha_producao (id_linha_producao, usuario)
select l, 'PLANEJADOR' from unnest(array[9701, 9702, 9703, 9704, 9705, 9706]) l;
insert into tavix_pcp.familia (id_familia, codigo_familia, descricao, peso_medio, rendimento_total, tipo_processo, ativo)
values (9701, 'ZZF1', 'ZZ Família Traseiro', 100, 80, 'D', 1);
insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, descricao, prioridade,
                                  data_programacao, id_linha_producao, id_familia, quantidade, lote_abate_etiqueta)
values (97001, 1, 'A', 'P', 'ZZ um mês antes',  1, '2030-02-15 00:00', 9701, 9701, 10, 0),
       (97002, 1, 'A', 'P', 'ZZ um dia antes',  2, '2030-02-14 00:00', 9701, 9701, 10, 0),
       (97003, 1, 'C', 'P', 'ZZ um mês depois', 3, '2030-04-15 00:00', 9701, 9701, 10, 0),
       (97004, 1, 'A', 'P', 'ZZ um dia depois', 4, '2030-04-16 00:00', 9701, 9701, 10, 0),
       (97005, 1, 'A', 'P', 'ZZ mesmo dia A',   5, '2030-03-10 00:00', 9701, 9701, 10, 1),
       (97006, 1, 'P', 'P', 'ZZ mesmo dia B',   6, '2030-03-10 00:00', 9701, null, 10, 0),
       (97007, 1, 'A', 'P', 'ZZ genérica ativa',  7, null, 9701, 9701, 10, 0),
       (97008, 1, 'C', 'P', 'ZZ genérica concluída', 8, null, 9701, 9701, 10, 0),
       (97009, 1, 'A', 'I', 'ZZ industrializada', 1, '2030-03-15 00:00', 9703, 9701, 10, 0),
       (97010, 1, 'A', 'T', 'ZZ tendal', 1, '2030-03-15 00:00', 9704, 9701, 10, 0);
insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, id_familia,
                                      id_linha_producao)
values (97901, 1, 'ZZ mãe no mês', '2030-03-20 00:00', 9701, 9701),
       (97902, 1, 'ZZ mãe fora', '2030-06-20 00:00', 9701, 9701);
-- raw material of order 97005 with a slaughter lot: its lot flag cannot be switched off
insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia)
select 9700501, 97005, min(id_procedencia) from tavix_pcp.procedencia;
insert into tavix_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate)
select 9700501, min(id_lote_abate) from tavix_pec.lote_abate;
)SQL";

// One text with the line, reception, lot flag and family of the ten fixture orders, taken before
// and after a refused change to show that nothing was stored. These are the columns the refused
// changes touch; a change to another column would not show here.
const char* const kOrdersState =
    "select string_agg(concat_ws('|', id_tabela_pcp, id_linha_producao, id_recepcao_produto, lote_abate_etiqueta, "
    "id_familia), ',' order by id_tabela_pcp) from tavix_pcp.tabela_pcp where id_tabela_pcp between 97001 and 97010";

class SchedulingTest : public hosttest::ModuleTest {
protected:
    // The base class prepares its part before the plant goes in. The flag covers a suite run again
    // in the same process, as with --gtest_repeat, where inserting the same fixed keys twice would
    // fail.
    static void SetUpTestSuite() {
        hosttest::ModuleTest::SetUpTestSuite();
        static bool loaded = false;
        if (!loaded) {
            testsupport::exec(admin(), kPlant);
            loaded = true;
        }
    }
    // FormShow() comes first because it fills the line list that chooseLine() searches. Line and
    // date are set before the search, which reads with both. A failed assertion inside
    // chooseLine() leaves only that helper, so the steps after it still run.
    void SetUp() override {
        // The module made the application object when it started, as under a host without one.
        screen = std::make_unique<TF_ProgramacaoOrdemProducao>();
        screen->FormShow();
        chooseLine(9701);
        screen->cxDatePeriodo->setDate(QDate(2030, 3, 15));
        screen->B_LocalizaClick();
    }
    // A test that stopped at an assertion may leave a row in edit or insert; it is cancelled
    // before the screen goes. The isActive() check is there because a closed table is not in
    // Browse either and has nothing to cancel.
    void TearDown() override {
        if (screen->MainTable.state() != db::DataSetState::Browse && screen->MainTable.isActive())
            screen->MainTable.cancel();
        screen.reset();
    }

    // Chooses a line as a user would. The list's keys are doubles, so the id is converted before
    // the search, and the close-up handler is called by hand because setting the index does not
    // open or close the list. An id that is not listed fails the test here.
    void chooseLine(int id) {
        const int index = screen->DBLookupComboBox1->findData(QVariant(double(id)));
        ASSERT_GE(index, 0) << id;
        screen->DBLookupComboBox1->setCurrentIndex(index);
        screen->DBLookupComboBox1CloseUp();
    }
    // The ids in the order of the list, read by row number so that the current record is not
    // moved. Mother orders stand in the same column under their own number, which is why 97901
    // turns up among the orders.
    QList<int> listedOrders() {
        QList<int> ids;
        auto& t = screen->MainTable;
        for (int r = 0; r < t.recordCount(); ++r)
            ids << t.valueAt(r, t.fieldIndex(QStringLiteral("id_tabela_pcp"))).toInt();
        return ids;
    }
    bool locate(int id) { return screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), double(id)); }
    // First column of the first row, read over the administrator's connection and not through the
    // screen. No row and a null value both come back as an empty string.
    static QString scalar(const std::string& sql) {
        auto r = testsupport::execParams(admin(), sql.c_str(), {});
        return PQntuples(r.get()) ? QString::fromUtf8(PQgetvalue(r.get(), 0, 0)) : QString();
    }

    std::unique_ptr<TF_ProgramacaoOrdemProducao> screen;
};

TEST_F(SchedulingTest, ProgrammedModeListsTheMonthWindowWithBothBoundsAndTheMothersOfTheWindow) {
    // Company 1 allows generic orders: the screen opens on "Genéricas"; the planner page
    // lists programmed orders.
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    // SetUp() searched while "Genéricas" was the page, so the search is repeated on this one.
    screen->B_LocalizaClick();
    EXPECT_EQ(screen->MainTable.params().value(QStringLiteral("TIPO")).toString(), QStringLiteral("P"));
    const QList<int> ids = listedOrders();
    // Around 15/03 the window runs from 15/02 to 15/04, both included: 97001 and 97003 lie on its
    // edges, while 97002 and 97004 miss it by one day. 97007 and 97008 have no date, 97009 and
    // 97010 belong to other lines, and mother 97902 is in June.
    for (int in : {97001, 97003, 97005, 97006, 97901}) EXPECT_TRUE(ids.contains(in)) << in;
    for (int out : {97002, 97004, 97007, 97008, 97009, 97010, 97902}) EXPECT_FALSE(ids.contains(out)) << out;
    // Mother first on its date; orders by date, then priority.
    EXPECT_EQ(ids, (QList<int>{97001, 97005, 97006, 97901, 97003}));
}

TEST_F(SchedulingTest, OrdersOfOneDateTakeConsecutiveLanes) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    // Uses EXPECT_TRUE because gtest's ASSERT macros return without a value and so cannot be used
    // in a lambda that returns one.
    auto lane = [this](int id) {
        EXPECT_TRUE(locate(id));
        return screen->MainTable.fieldByName(QStringLiteral("CAMPO_RESOURCE")).asInteger();
    };
    // 97005 and 97006 share 10/03 and take lanes 0 and 1 in order of priority. 97001 is alone on
    // its date, so the count starts again at 0.
    EXPECT_EQ(lane(97005), 0);
    EXPECT_EQ(lane(97006), 1);
    EXPECT_EQ(lane(97001), 0);
    // The decoded texts arrive as the server's UTF-8.
    EXPECT_EQ(screen->MainTable.fieldByName(QStringLiteral("DESCRICAO_ORIGEM")).asString(), QStringLiteral("Produção"));
    ASSERT_TRUE(locate(97003));
    EXPECT_EQ(screen->MainTable.fieldByName(QStringLiteral("DESCRICAO_SITUACAO")).asString(),
              QStringLiteral("Concluída"));
    // The card text is built in the row: number, process, an empty line and the description,
    // separated by CR LF. A mother row starts with its own prefix, checked below.
    ASSERT_TRUE(locate(97005));
    EXPECT_EQ(screen->MainTable.fieldByName(QStringLiteral("NUMERO_DESCRICAO_OP")).asString(),
              QStringLiteral("OP: 97005\r\nProcesso: Desossa\r\n\r\nZZ mesmo dia A"));
    ASSERT_TRUE(locate(97901));
    EXPECT_TRUE(screen->MainTable.fieldByName(QStringLiteral("NUMERO_DESCRICAO_OP"))
                    .asString()
                    .startsWith(QStringLiteral("OP Mãe: 97901\r\n")));
}

// Changing the state by radio button searches again and must not move the user to another page.
// The undated orders change with the state, 97007 for active and 97008 for concluded, while the
// mother of the window is listed in both.
TEST_F(SchedulingTest, GenericModeListsUndatedOrdersOfTheChosenStateAndStaysOnItsPage) {
    ASSERT_TRUE(screen->PageControl1->isTabVisible(0));
    screen->PageControl1->setCurrentWidget(screen->TabGenerica);
    screen->RadioButton1->click();
    EXPECT_EQ(screen->PageControl1->currentWidget(), screen->TabGenerica);
    EXPECT_EQ(screen->MainTable.params().value(QStringLiteral("TIPO")).toString(), QStringLiteral("G"));
    EXPECT_EQ(listedOrders(), (QList<int>{97901, 97007}));
    screen->RadioButton2->click();
    EXPECT_EQ(listedOrders(), (QList<int>{97901, 97008}));
}

// A line chosen while one page shows leaves the other kind of page stale until that page
// becomes active: then it lists its own orders, without "Localiza".
TEST_F(SchedulingTest, APageOfTheOtherKindListsItsOwnOrdersWhenItBecomesActive) {
    screen->PageControl1->setCurrentWidget(screen->TabGenerica);
    // Going to the empty line and back ends on the same line, but each change makes the page that
    // is not showing out of date.
    chooseLine(9702);
    chooseLine(9701);
    ASSERT_EQ(screen->PageControl1->currentWidget(), screen->TabGenerica);
    EXPECT_EQ(listedOrders(), (QList<int>{97901, 97007}));
    // Changing the page is the only step here; the list must be read again by that alone, with the
    // parameter for programmed orders.
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    EXPECT_EQ(screen->MainTable.params().value(QStringLiteral("TIPO")).toString(), QStringLiteral("P"));
    EXPECT_EQ(listedOrders(), (QList<int>{97001, 97005, 97006, 97901, 97003}));
    screen->PageControl1->setCurrentWidget(screen->TabGenerica);
    EXPECT_EQ(listedOrders(), (QList<int>{97901, 97007}));
}

// Copying and a new mother order insert orders, the theoretical consumption updates them:
// a user without those rights finds the buttons off, and their handlers refuse as well.
TEST_F(SchedulingTest, WriteCommandsFollowTheUsersRights) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    ASSERT_TRUE(locate(97001));
    EXPECT_TRUE(screen->b_copiar->isEnabled());
    EXPECT_TRUE(screen->btnOPMae->isEnabled());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());

    // CONSULTA is given the same line, so that the buttons are off for want of rights and not
    // because there is no line or order to act on.
    testsupport::exec(admin(),
                      "insert into tavix_pcp.usuario_linha_producao (id_linha_producao, usuario) values (9701, "
                      "'CONSULTA') on conflict do nothing");
    auto consulta = testsupport::erpSession("CONSULTA");
    // The screen works on the session it is handed and is declared after it, so it is destroyed
    // first, while the session still exists.
    TF_ProgramacaoOrdemProducao own(consulta.get(), nullptr);
    own.FormShow();
    const int index = own.DBLookupComboBox1->findData(QVariant(9701.0));
    ASSERT_GE(index, 0);
    own.DBLookupComboBox1->setCurrentIndex(index);
    own.DBLookupComboBox1CloseUp();
    own.cxDatePeriodo->setDate(QDate(2030, 3, 15));
    own.PageControl1->setCurrentWidget(own.TabProgramada);
    own.B_LocalizaClick();
    // Stands on an ordinary order on purpose: on a mother row the copy button would be off for any
    // user.
    ASSERT_TRUE(own.MainTable.locate(QStringLiteral("ID_TABELA_PCP"), 97001.0));
    EXPECT_FALSE(own.b_copiar->isEnabled());
    EXPECT_FALSE(own.btnOPMae->isEnabled());
    EXPECT_FALSE(own.SpeedButton1->isEnabled());

    // Reached some other way (a shortcut, a stale button), the handlers do nothing.
    fw::ScopedScriptedMessages messages;
    // Qt ignores click() on a disabled button, so each one is switched on first to make sure that
    // its handler really runs.
    for (QToolButton* b : {own.b_copiar, own.btnOPMae, own.SpeedButton1}) {
        b->setEnabled(true);
        b->click();
    }
    // The text after << is built only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text.toStdString();
    // Takes the line away again, so that CONSULTA is back without it for the tests that follow.
    testsupport::exec(
        admin(),
        "delete from tavix_pcp.usuario_linha_producao where usuario = 'CONSULTA' and id_linha_producao = 9701");
}

// The defaults are there as soon as the row is appended, before anything is typed or saved; both
// rows are cancelled, so nothing is stored.
TEST_F(SchedulingTest, NewOrderDefaults) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    auto& t = screen->MainTable;
    t.append();
    // Priority 8 belongs to 97008, an undated order that this page does not list, so the next
    // number comes from the whole line and not from the rows shown.
    EXPECT_EQ(t.fieldByName(QStringLiteral("PRIORIDADE")).asInteger(), 9);  // 8 is the line's highest
    EXPECT_EQ(t.fieldByName(QStringLiteral("SITUACAO")).asString(), QStringLiteral("A"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("OPERACAO")).asString(), QStringLiteral("P"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).asInteger(), 9701);
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asInteger(), 1);
    // The date is the server's, so a workstation with a wrong clock does not shift the order.
    EXPECT_EQ(t.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).asDate(), host::GetServerDateTime().date());
    EXPECT_GT(t.fieldByName(QStringLiteral("ID_TABELA_PCP")).asInteger(), 0);
    t.cancel();

    // A line without orders has no highest priority to add to, and the first order gets 1.
    chooseLine(9702);
    t.append();
    EXPECT_EQ(t.fieldByName(QStringLiteral("PRIORIDADE")).asInteger(), 1);
    t.cancel();
}

// Only the family code and the description are typed; what else the stored row holds must come
// from the defaults and from the completions that follow the code.
TEST_F(SchedulingTest, ANewOrderIsWrittenWithItsDefaultsAndCompletions) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    fw::ScopedScriptedMessages messages;
    auto& t = screen->MainTable;
    t.append();
    // The number is already given at append, so it can be kept here to find the row after the save
    // and to delete it.
    const int id = t.fieldByName(QStringLiteral("ID_TABELA_PCP")).asInteger();
    t.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("ZZF1"));
    t.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("ZZ nova"));
    t.post();
    EXPECT_TRUE(messages->shown.empty());
    // No transaction was open around this post, so the row goes to the database at once and
    // nothing stays pending.
    EXPECT_FALSE(t.updatesPending());
    EXPECT_EQ(t.fieldByName(QStringLiteral("SITUACAO_TABELA_PCP")).asString(), QStringLiteral("Programada"));
    // In order: company, state, origin, operation, priority, line, family id found from the code,
    // released flag, quantity, and whether the date is today. concat_ws drops nulls, so a missing
    // default shortens the text and fails the comparison.
    EXPECT_EQ(scalar("select concat_ws('|', codigo_empresa, situacao, origem, operacao, prioridade, id_linha_producao, "
                     "id_familia, liberado, quantidade, data_programacao::date = current_date) from "
                     "tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                     std::to_string(id)),
              QStringLiteral("1|A|P|P|9|9701|9701|0|0|t"));
    // Left in place, the order would raise the line's highest priority to 9, and the test of the
    // defaults would then get 10.
    testsupport::exec(admin(), "delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + std::to_string(id));
}

// A save that owns the transaction (the record editor's) writes the row once, and a
// rollback keeps the row pending instead of losing it.
TEST_F(SchedulingTest, APostInsideAnOwnedTransactionIsWrittenOnceByItsOwner) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    auto& t = screen->MainTable;
    db::Connection& c = *t.connection();
    t.append();
    const int id = t.fieldByName(QStringLiteral("ID_TABELA_PCP")).asInteger();
    t.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("ZZF1"));
    const std::string count = "select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp = " + std::to_string(id);
    // With a transaction already open, post() must not commit on its own; the rollback below would
    // otherwise have no effect on the row.
    c.startTransaction();
    t.post();
    c.rollback();
    // The rollback took the row out of the database, but the table still holds it as unsaved,
    // which is what lets the next attempt write it.
    EXPECT_TRUE(t.updatesPending());
    EXPECT_EQ(scalar(count), QStringLiteral("0"));
    c.startTransaction();
    t.applyUpdates();
    c.commit();
    // Called only after the commit has gone through: until then the pending state is what makes
    // another try possible.
    t.commitUpdates();
    EXPECT_EQ(scalar(count), QStringLiteral("1"));
    testsupport::exec(admin(), "delete from tavix_pcp.tabela_pcp where id_tabela_pcp = " + std::to_string(id));
}

// Each refusal shows its own message, aborts silently and leaves the record as it was.
TEST_F(SchedulingTest, BeforePostRefusesWithTheMessageAndKeepsTheRecordInEdit) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    auto& t = screen->MainTable;
    // One refusal: the record to start from, the change that provokes it, whether the detail form
    // is showing and the message expected.
    struct Case {
        const char* name;
        int order;  // 0 = a new order
        std::function<void(db::DataSet&)> change;
        bool editorShowing;
        QString message;
    };
    const QString family = QStringLiteral("ATENÇÃO: É necessário informar a família !");
    // Each change breaks one rule by fixture data: 9705 is the inactive line, -1 matches no
    // reception, and 97005 has a raw material with a slaughter lot linked to it. The two family
    // cases run with the detail form showing, the others without it.
    const std::vector<Case> cases = {
        {"new order without family", 0, [](db::DataSet&) {}, true, family},
        {"family removed", 97001, [](db::DataSet& d) { d.fieldByName(QStringLiteral("CODIGO_FAMILIA")).clear(); }, true,
         family},
        {"inactive line", 97001,
         [](db::DataSet& d) { d.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(9705); }, false,
         QStringLiteral("ATENÇÃO: A linha de produção informada está desativada !")},
        {"reception of another company", 97001,
         [](db::DataSet& d) { d.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(-1); }, false,
         QStringLiteral("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!")},
        {"slaughter lots informed", 97005,
         [](db::DataSet& d) { d.fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).setValue(0); }, false,
         QStringLiteral("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas Etiquetas produzidas\", "
                        "existem Lotes de Abate informados na aba \"Pesagem Matéria-Prima\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fw::ScopedScriptedMessages messages;
        // Read again in each round, so a case is compared with the state just before it.
        const QString before = scalar(kOrdersState);
        if (c.order) {
            ASSERT_TRUE(locate(c.order));
            t.edit();
        } else {
            t.append();
        }
        c.change(t);
        if (c.editorShowing) screen->F_ProgramacaoOrdemProducaoDetalhe->show();
        // The user has already seen the message when this is thrown; db::Abort only stops the post
        // and carries no second message to show.
        EXPECT_THROW(t.post(), db::Abort);
        // Hidden before the checks, so that an assertion that ends the test does not leave the
        // form showing.
        screen->F_ProgramacaoOrdemProducaoDetalhe->hide();
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text, c.message);
        // The refused row stays open in the state it came from, Edit for a stored order and Insert
        // for a new one, so that the user can correct it.
        EXPECT_EQ(t.state(), c.order ? db::DataSetState::Edit : db::DataSetState::Insert);
        // In this case the refusal also puts the flag back to 1 in the open row, instead of
        // leaving the 0 that was set.
        if (c.order == 97005) {
            EXPECT_EQ(t.fieldByName(QStringLiteral("LOTE_ABATE_ETIQUETA")).asInteger(), 1);
        }
        // The reception refusal has a title and a warning icon of its own, which are checked only
        // for that case.
        if (c.message.startsWith(QStringLiteral("Recepção"))) {
            EXPECT_EQ(messages->shown[0].title, QStringLiteral("Atenção"));
            EXPECT_EQ(messages->shown[0].icon, fw::Icon::Warning);
        }
        t.cancel();
        EXPECT_EQ(scalar(kOrdersState), before);
    }
}

// Order 97006 is stored without a family. With the detail form showing, removing a family is
// refused, but an order that had none must still accept other changes.
TEST_F(SchedulingTest, BeforePostAcceptsAnOrderThatNeverHadAFamilyAndStoresTheEdit) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    auto& t = screen->MainTable;
    fw::ScopedScriptedMessages messages;
    ASSERT_TRUE(locate(97006));
    screen->F_ProgramacaoOrdemProducaoDetalhe->show();
    t.edit();
    // The quote and the SQL after it must be stored as plain text, which shows that the value does
    // not become part of the statement. The description is not read by the other tests, so it is
    // not put back.
    t.fieldByName(QStringLiteral("DESCRICAO")).setValue(QStringLiteral("ZZ mesmo dia B'; drop table x; --"));
    t.post();
    screen->F_ProgramacaoOrdemProducaoDetalhe->hide();
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_FALSE(t.updatesPending());
    EXPECT_EQ(scalar("select descricao from tavix_pcp.tabela_pcp where id_tabela_pcp = 97006"),
              QStringLiteral("ZZ mesmo dia B'; drop table x; --"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("ORIGEM")).asString(), QStringLiteral("P"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("DESC_TIPO_PROCESSO")).asString(), QStringLiteral("Desossa"));
    // The detail form follows the current row: P is the state stored for 97006.
    EXPECT_EQ(screen->F_ProgramacaoOrdemProducaoDetalhe->situacao_atual, QStringLiteral("P"));
}

// Both refusals are gathered in one script, and their texts are compared at the end in the order
// in which they happened.
TEST_F(SchedulingTest, HangingLineOrdersNeedAFamilyAndDatesAreNeededWithoutGenericOrders) {
    fw::ScopedScriptedMessages messages;
    auto& t = screen->MainTable;
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    chooseLine(9704);
    ASSERT_TRUE(locate(97010));
    t.edit();
    t.fieldByName(QStringLiteral("CODIGO_FAMILIA")).clear();
    // Refused although the detail form is not showing: on a hanging line the family is required
    // from the list as well.
    EXPECT_THROW(t.post(), db::Abort);
    t.cancel();
    // Company 2 does not use generic orders.
    chooseLine(9706);
    t.append();
    // The family is filled in so that its check passes and the one for the date is reached. The
    // date has to be cleared because a new order starts with today's.
    t.fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(QStringLiteral("ZZF1"));
    t.fieldByName(QStringLiteral("DATA_PROGRAMACAO")).clear();
    EXPECT_THROW(t.post(), db::Abort);
    ASSERT_EQ(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("ATENÇÃO: É necessário informar a família !"));
    EXPECT_EQ(messages->shown[1].text, QStringLiteral("ATENÇÃO: É necessário informar a data de programação !"));
    t.cancel();
}

// Walks one screen through a deboning line, an industrialised line and a line of company 2. The
// order of the steps matters, because where a refresh ends up depends on the page it started from.
TEST_F(SchedulingTest, TabsAndButtonsFollowTheLineKindAndTheCompanyParameters) {
    auto* pages = screen->PageControl1;
    // Company 1: generic orders on; a deboning line plans on the calendar.
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(screen->TabGenerica)));
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(screen->TabProgramada)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(screen->TabIndustrializados)));
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(screen->TabProducaoEncomenda)));
    // isHidden() tells whether the button itself was hidden. isVisible() would not do, because it
    // is also false for each child of a window that has not been shown.
    EXPECT_TRUE(screen->B_Encerrar->isHidden());
    EXPECT_TRUE(screen->btnLiberarOP->isHidden());

    // A refresh started on "Genéricas" stays there; from the calendar an industrialised
    // line switches to its own page.
    chooseLine(9703);
    EXPECT_EQ(pages->currentWidget(), screen->TabGenerica);
    EXPECT_TRUE(screen->btnLiberarOP->isHidden());
    pages->setCurrentWidget(screen->TabProgramada);
    // The industrialised page has its own from and to dates. One day is enough here, as 97009 is
    // programmed for 15/03.
    screen->edtDataInicio->setDate(QDate(2030, 3, 15));
    screen->edtDataFinal->setDate(QDate(2030, 3, 15));
    // The search starts on the calendar and ends on the page of the line's kind, with the calendar
    // tab hidden and the buttons for industrialised orders shown.
    screen->B_LocalizaClick();
    EXPECT_EQ(pages->currentWidget(), screen->TabIndustrializados);
    EXPECT_FALSE(pages->isTabVisible(pages->indexOf(screen->TabProgramada)));
    EXPECT_FALSE(screen->B_Encerrar->isHidden());
    EXPECT_FALSE(screen->B_Insumos->isHidden());
    EXPECT_FALSE(screen->b_fechar->isHidden());
    EXPECT_FALSE(screen->btnLiberarOP->isHidden());
    EXPECT_TRUE(listedOrders().contains(97009));

    // A line of company 2 brings company 2's parameters (production to order on).
    chooseLine(9706);
    EXPECT_EQ(screen->Q_Parametros.fieldByName(QStringLiteral("finaliza_ordem_automatico")).asInteger(), 1);
    EXPECT_TRUE(pages->isTabVisible(pages->indexOf(screen->TabProducaoEncomenda)));
    EXPECT_EQ(pages->currentWidget(), screen->TabProgramada);
}

TEST_F(SchedulingTest, MotherRowsDisableTheOrderButtons) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    // Some of these are hidden on a deboning line, but isEnabled() does not depend on that, so all
    // six can be checked here.
    QList<QToolButton*> six = {screen->b_copiar,   screen->B_Print,  screen->B_Insumos,
                               screen->B_Encerrar, screen->b_fechar, screen->btnLiberarOP};
    ASSERT_TRUE(locate(97901));
    for (QToolButton* b : six) EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Back on an ordinary order the buttons must come on again, so the rule follows the current
    // row and not the last mother seen.
    ASSERT_TRUE(locate(97001));
    for (QToolButton* b : six) EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();
}

TEST_F(SchedulingTest, DraggingACardReschedulesExactlyThatOrderAndNeverAMother) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    fw::ScopedScriptedMessages messages;
    // The dates of the nine other orders in one text, compared again after the move. Without the
    // coalesce an undated order would give null, and string_agg would leave it out unnoticed.
    const QString others = scalar(
        "select string_agg(id_tabela_pcp || '=' || coalesce(data_programacao::text, '-'), "
        "',' order by id_tabela_pcp) from tavix_pcp.tabela_pcp where id_tabela_pcp "
        "between 97001 and 97010 and id_tabela_pcp <> 97003");
    ASSERT_TRUE(locate(97003));
    const int row = screen->MainTable.recNo();
    // Calls the planner's move handler directly, with the row of the card and the day it was
    // dropped on, so no mouse is needed.
    screen->DBPlanner2ItemMove(row, QDateTime(QDate(2030, 3, 18), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(scalar("select data_programacao::text from tavix_pcp.tabela_pcp where id_tabela_pcp = 97003"),
              QStringLiteral("2030-03-18 00:00:00"));
    EXPECT_EQ(scalar("select string_agg(id_tabela_pcp || '=' || coalesce(data_programacao::text, '-'), ',' order "
                     "by id_tabela_pcp) from tavix_pcp.tabela_pcp where id_tabela_pcp between 97001 and 97010 and "
                     "id_tabela_pcp <> 97003"),
              others);
    EXPECT_TRUE(messages->shown.empty());

    // A mother card carries the mother's number, which may also be an order's number.
    const QString motherBefore =
        scalar("select data_programacao::text from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = 97901");
    ASSERT_TRUE(locate(97901));
    // The mother row is passed in the same way as an order, so the handler has to tell the two
    // apart. It answers with one message and writes neither to the mother nor to an order of that
    // number.
    screen->DBPlanner2ItemMove(screen->MainTable.recNo(), QDateTime(QDate(2030, 3, 25), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(scalar("select data_programacao::text from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = 97901"),
              motherBefore);
    EXPECT_EQ(scalar("select count(*) from tavix_pcp.tabela_pcp where id_tabela_pcp = 97901"), QStringLiteral("0"));
    // Put the order back for the other tests.
    testsupport::exec(admin(),
                      "update tavix_pcp.tabela_pcp set data_programacao = '2030-04-15' where id_tabela_pcp = 97003");
}

// The setting is read when the form is shown, so each change to it is followed by FormShow().
TEST_F(SchedulingTest, TheoreticalConsumptionButtonFollowsTheConfiguration) {
    // The demo configuration generates it.
    EXPECT_FALSE(screen->SpeedButton1->isHidden());
    EXPECT_TRUE(screen->SpeedButton1->isEnabled());
    testsupport::exec(admin(), "update tavix.config_tavix set gerar_consumo_teorico = 0");
    screen->FormShow();
    EXPECT_TRUE(screen->SpeedButton1->isHidden());
    EXPECT_FALSE(screen->SpeedButton1->isEnabled());
    // Put back to 1 both for the second half of this test and for other tests, since the
    // configuration is not part of the fixture plant.
    testsupport::exec(admin(), "update tavix.config_tavix set gerar_consumo_teorico = 1");
    screen->FormShow();

    // Run on a "No" does nothing; on a "Yes" the server computes it and the screen says so.
    fw::ScopedScriptedMessages messages;
    messages->answers = {fw::Answer::No};
    screen->SpeedButton1Click();
    ASSERT_EQ(messages->shown.size(), 1u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("Deseja gerar o Consumo Teórico?"));
    // The one scripted No has been used up, and without an answer left the run goes ahead. The
    // question and the confirmation bring the count from 1 to 3.
    screen->SpeedButton1Click();
    ASSERT_EQ(messages->shown.size(), 3u);
    EXPECT_EQ(messages->shown[2].text, QStringLiteral("Consumo Teórico gerado com sucesso!"));
    EXPECT_EQ(messages->shown[2].icon, fw::Icon::Information);
}

// The print button lists the grid and then previews the order's sheet; without a display
// each preview is drawn to a file and closed, so nothing waits for a person.
TEST_F(SchedulingTest, PrintPreviewsTheListingAndTheOrderSheet) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Directs the previews to files in the temporary folder, which is deleted with its contents
    // when dir goes out of scope.
    qputenv("PLANNING_SCREENSHOT_DIR", dir.path().toUtf8());
    fw::ScopedScriptedMessages messages;
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    ASSERT_TRUE(locate(97001));
    ASSERT_TRUE(screen->B_Print->isEnabled());
    screen->B_Print->click();
    // Removed as soon as the click returns and before the checks, so the setting does not reach
    // the tests that follow.
    qunsetenv("PLANNING_SCREENSHOT_DIR");
    EXPECT_TRUE(messages->shown.empty());
    EXPECT_GE(QDir(dir.path()).entryList({QStringLiteral("*.png")}).size(), 1);
}

// The calendar starts on the Monday on or before the 1st of the month before the base date
// and scrolls so that the base date is the first day in view, whatever its weekday.
TEST_F(SchedulingTest, TheBaseDateIsTheFirstVisibleDayOfThePlanner) {
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    // Covers first and last days of a month, the end of February in a leap and a common year, and
    // months of different lengths. For 01/03/2030 the calendar starts on Monday 28/01/2030, so the
    // view has to move 32 days to the right.
    for (const QDate& base : {QDate(2030, 3, 1), QDate(2024, 3, 1), QDate(2026, 12, 15), QDate(2029, 2, 28),
                              QDate(2030, 9, 1), QDate(2031, 6, 1), QDate(2025, 5, 31), QDate(2030, 3, 31)}) {
        SCOPED_TRACE(base.toString(Qt::ISODate).toStdString());
        screen->cxDatePeriodo->setDate(base);
        screen->B_LocalizaClick();
        // The leftmost column in view is turned back into a date, so the check does not depend on
        // column numbers or widths.
        EXPECT_EQ(screen->DBPlanner2->dateOfColumn(screen->DBPlanner2->gridLeftCol()), base);
    }
}

// The rows are deleted first so that the result does not depend on which tests ran before.
TEST_F(SchedulingTest, AUserWithoutActiveLinesGetsNoLinesAndNoOrders) {
    testsupport::exec(admin(), "delete from tavix_pcp.usuario_linha_producao where usuario = 'CONSULTA'");
    auto consulta = testsupport::erpSession("CONSULTA");
    TF_ProgramacaoOrdemProducao own(consulta.get(), nullptr);
    own.FormShow();
    EXPECT_EQ(own.DBLookupComboBox1->count(), 0);
    EXPECT_EQ(own.selectedLine(), 0.0);
    // The table is open with no rows, not closed, so code that reads the list finds an empty one.
    EXPECT_TRUE(own.MainTable.isActive());
    EXPECT_EQ(own.MainTable.recordCount(), 0);
}

}  // namespace
