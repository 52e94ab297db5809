// Ending and reactivating an order, partial endings and the rules of the ending date and of
// the samples: each step in one transaction, and a refusal leaves nothing behind.
#include "lifecycle/Ending.h"

#include <QString>
#include <functional>

#include "LifecycleFixture.h"
#include "db/Error.h"
#include "lifecycle/Closing.h"
#include "lifecycle/Refusal.h"

namespace lifecycletest {
namespace {

// Runs the step and gives the text of its refusal, or an empty string when it finishes. Only
// Refusal is caught: a db::Error passes through and fails the test, so an empty result cannot hide
// a database failure.
std::string refusalOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const lifecycle::Refusal& r) {
        return r.text().toStdString();
    }
    return {};
}

// The demo line 6 (company 1), set as each case needs it.
constexpr int kLine = 6;

class EndingTest : public LifecycleTest {
public:
    void SetUp() override {
        // Runs before the order is made, so that history, yields, ending records and audit rows of
        // an earlier run under the same order id do not enter the counts of trace().
        clean();
        // Tests change these columns through line(). Each one therefore starts with no date rule,
        // no partial endings and zero days for reactivation, and has to switch on what it needs.
        exec(
            "update tavix_pcp.linha_producao set valida_data_encerramento_op = null, data_producao_igual_program = 0, "
            "permite_fechar_op_elaboracao = 0, reabertura_producao = 0 where id_linha_producao = 6");
        // The no_right case takes this permission away; without putting it back, later endings
        // would be refused too.
        exec("update tavix_rh.funcionario set encerrar_ordem_producao = 1 where username = 'PLANEJADOR'");
        LifecycleTest::SetUp();
        makeOrder(kLine);
        exec("update tavix_pcp.tabela_pcp set liberado = 1, data_programacao = '2026-03-10' where id_tabela_pcp = " +
             id());
        item(990101, kDomestic, 100);
        // The entry ran alone for an hour, then entry and exit for two hours until now.
        exec(
            "insert into tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio, data_fim, "
            "usuario, tipo) values (" +
            id() +
            ", 'E', localtimestamp(0) - interval '3 hours', localtimestamp(0) - "
            "interval '2 hours', 'PLANEJADOR', 'E'), (" +
            id() +
            ", 'A', localtimestamp(0) - interval '2 hours', "
            "null, 'PLANEJADOR', 'S')");
    }
    static void clean() {
        const std::string o = id();
        for (const char* t :
             {"tavix_pcp.historico_horas_tabela_pcp", "tavix_pcp.tabela_pcp_rendimento",
              "tavix_pcp.item_tabela_pcp_insumo", "tavix_pcp.lote_entrada", "tavix_pcp.movimento_fechamento_op",
              "tavix_pcp.pre_etiqueta", "tavix_pcp.producao_automatica"})
            exec(std::string("delete from ") + t + " where id_tabela_pcp = " + o);
        exec("delete from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + o);
        // The audit rows are found by the end of their text, with the same pattern that trace()
        // counts. If they stayed, the expected counts of 1, 2 and 3 would grow with each run.
        exec("delete from tavix.log_tavix where observacao like '%Ordem de Produção: " + o + "'");
    }
    // The text is pasted in as the whole assignment list, so one call can set several columns,
    // separated by commas. SetUp resets the columns used here before the next test.
    static void line(const std::string& set) {
        exec("update tavix_pcp.linha_producao set " + set + " where id_linha_producao = 6");
    }
    // Records one uncancelled lot of production at 15:00 on the given day. It refers to item
    // 990101, which SetUp has to create first.
    static void produced(const std::string& day) {
        exec(
            "insert into tavix_pcp.lote_entrada (id_tabela_pcp, id_item_tabela_pcp, sequencial_produto, peso, "
            "quantidade, cancelado, especie_movimento, data_producao) values (" +
            id() + ", 990101, " + std::to_string(kDomestic) + ", 10, 1, 0, 'PRD', '" + day + " 15:00')");
    }
    // Takes the day as YYYY-MM-DD. No yields are set, so a test that wants them adds them to the
    // request.
    lifecycle::EndingRequest ending(const std::string& day) const {
        lifecycle::EndingRequest r;
        r.orderId = kOrder;
        r.date = QDate::fromString(QString::fromStdString(day), Qt::ISODate);
        return r;
    }
    // state | ending day | items not concluded | open periods | yields | audit rows
    static std::string trace() {
        const std::string o = id();
        // An order without an ending day shows "-". A null there would turn the whole concatenated
        // text into null.
        return sql("select situacao || '|' || coalesce(to_char(data_encerramento, 'YYYY-MM-DD'), '-') from "
                   "tavix_pcp.tabela_pcp where id_tabela_pcp = " +
                   o) +
               "|" +
               sql("select count(*) from tavix_pcp.item_tabela_pcp where situacao <> 'C' and id_tabela_pcp = " + o) +
               "|" +
               sql("select count(*) from tavix_pcp.historico_horas_tabela_pcp where data_fim is null and "
                   "id_tabela_pcp = " +
                   o) +
               "|" + sql("select count(*) from tavix_pcp.tabela_pcp_rendimento where id_tabela_pcp = " + o) + "|" +
               sql("select count(*) from tavix.log_tavix where observacao like '%Ordem de Produção: " + o + "'");
    }
};

TEST_F(EndingTest, EndingWritesEverythingInOneStepAndReactivationTakesItBack) {
    // The ending day below is fixed in the calendar, so the number of days allowed for
    // reactivation must be large enough whenever the test runs.
    line("reabertura_producao = 100000");
    produced("2026-03-11");
    lifecycle::EndingRequest r = ending("2026-03-12");
    r.yields = {{double(kDomestic), 3, 30.5}};
    lifecycle::endOrder(*conn, r);
    // Reads as: state C, ended on 12 March, no item left unconcluded, no period left open, one
    // yield row and one audit row.
    EXPECT_EQ(trace(), "C|2026-03-12|0|0|1|1");
    EXPECT_EQ(sql("select situacao || tipo from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + id() +
                  " order by data_inicio desc limit 1"),
              "PF")
        << "the running period is closed with state 'P'";
    // SetUp gives one hour of entry alone and two hours of both, three in all. The margin of 0.01
    // hour is 36 seconds, room for the time that passes between SetUp and the ending.
    EXPECT_EQ(sql("select pkg_historico_horas_tabela_pcp.total_horas(" + id() + ") between 2.99 and 3.01"), "t")
        << "the hours still count the period the ending closed";
    // Entry and exit must both be off. The empty text between the two columns makes the result a
    // string, "00", instead of a sum or a type error.
    EXPECT_EQ(sql("select ativa_entrada || '' || ativa_saida from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()),
              "00");

    // The call takes a list of orders, here just one. It has to undo the state, the ending day and
    // the yields together, while the audit trail grows to two rows: one for the ending, one for
    // the reactivation.
    lifecycle::reactivateOrder(*conn, {kOrder});
    // Items the ending concluded stay concluded; the entry runs again as its newest switch left it.
    EXPECT_EQ(trace(), "A|-|0|1|0|2") << "the yields go";
    EXPECT_EQ(sql("select situacao from tavix_pcp.historico_horas_tabela_pcp where data_fim is null and "
                  "id_tabela_pcp = " +
                  id()),
              "E");
}

// One refusal case: arrange breaks a single condition of the order that SetUp made ready, and text
// is the exact message expected, including its line breaks.
struct Refused {
    const char* name;
    std::function<void()> arrange;
    std::string text;
};

// SetUp of EndingTest runs again for each case, so what one case changes in the order, the line or
// the employee does not reach the next.
class EndingRefusals : public EndingTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(EndingRefusals, ARefusedEndingLeavesNothingBehind) {
    const Refused& c = GetParam();
    c.arrange();
    // Taken after arrange, because arrange can itself change what trace() reads: the approval case
    // sets the state to 'W'. The comparison then shows only what endOrder did.
    const std::string before = trace();
    lifecycle::EndingRequest r = ending("2026-03-12");
    // With a yield in the request, a refusal that came after the yields were written would show as
    // a changed yield count.
    r.yields = {{double(kDomestic), 1, 1}};
    EXPECT_EQ(refusalOf([&] { lifecycle::endOrder(*conn, r); }), c.text);
    EXPECT_EQ(trace(), before);
}

// The lambda at the end turns each case's name into part of the test's name, so names must be
// unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndingRefusals,
    ::testing::Values(
        Refused{"no_right",
                [] {
                    EndingTest::exec(
                        "update tavix_rh.funcionario set encerrar_ordem_producao = 0 where username = 'PLANEJADOR'");
                },
                "Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o "
                "Cadastro do Funcionário."},
        Refused{"awaiting_approval",
                [] {
                    EndingTest::exec("update tavix_pcp.tabela_pcp set situacao = 'W' where id_tabela_pcp = " +
                                     LifecycleTest::id());
                },
                "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rO.P 990001 aguardando aprovação!"},
        Refused{"consumption_finalised",
                [] {
                    EndingTest::exec(
                        "update tavix_pcp.tabela_pcp set data_finalizacao_consumo = localtimestamp(0) "
                        "where id_tabela_pcp = " +
                        LifecycleTest::id());
                },
                "Não é possivel Encerrar/Reativar esta Ordem de Produção!\rÉ Necessário Reabrir a Digitação dos "
                "Consumos!"},
        Refused{"not_released",
                [] {
                    // The number 990001 in the expected text is the fixture's order id; changing
                    // that id means changing this text and the one for the approval case.
                    EndingTest::exec("update tavix_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = " +
                                     LifecycleTest::id());
                },
                "Operação não permitida! A Ordem de Produção >> 990001 não está Liberada."},
        Refused{"before_last_production",
                [] {
                    // Under rule 'M' the ending may not come before the last production. The
                    // request ends on 12 March and the production is dated 13 March, so it is
                    // refused, with the day shown as 13/03/2026.
                    EndingTest::line("valida_data_encerramento_op = 'M'");
                    EndingTest::produced("2026-03-13");
                },
                "A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --> "
                "13/03/2026"}),
    [](const ::testing::TestParamInfo<Refused>& i) { return std::string(i.param.name); });

TEST_F(EndingTest, AYieldThatCannotBeRecordedFailsTheEnding) {
    lifecycle::EndingRequest r = ending("2026-03-12");
    // A valid yield accompanies the impossible one, so the unchanged trace also proves that no
    // part of the list was kept. The failure comes from the database, hence db::Error and not a
    // Refusal.
    r.yields = {{double(kDomestic), 1, 1}, {-1, 1, 1}};  // no such product
    const std::string before = trace();
    EXPECT_THROW(lifecycle::endOrder(*conn, r), db::Error);
    EXPECT_EQ(trace(), before);
}

TEST_F(EndingTest, ReactivationOnlyWithinTheLinesDays) {
    lifecycle::endOrder(*conn, ending("2026-03-12"));
    // The stored day is moved directly so that its age is known on whatever day the test runs.
    // SetUp left the line at 0 days, so an ending one day old is already too old.
    exec("update tavix_pcp.tabela_pcp set data_encerramento = current_date - 1 where id_tabela_pcp = " + id());
    const std::string before = trace();
    EXPECT_EQ(refusalOf([&] { lifecycle::reactivateOrder(*conn, {kOrder}); }),
              "Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de 0 "
              "dias! Verifique no cadastro de Linha de Produção!");
    EXPECT_EQ(trace(), before);
    // An age of zero days is within the limit of zero, so the limit itself is included.
    exec("update tavix_pcp.tabela_pcp set data_encerramento = current_date where id_tabela_pcp = " + id());
    EXPECT_EQ(refusalOf([&] { lifecycle::reactivateOrder(*conn, {kOrder}); }), "") << "the same day passes with 0 days";
}

// --- the date rules ----------------------------------------------------------------------

struct DateCase {
    // 'M' refuses a day before the last production, 'I' refuses a day after it, and an empty rule
    // refuses nothing. The same day passes under both.
    const char* rule;
    const char* date;
    const char* reference;  // "" none
    bool passes;
};

TEST(EndingDateRules, TheLinesRuleAgainstTheLastProduction) {
    // The cases cover each side of the limit and the limit itself. The leap day and the turn of
    // the year show that whole dates are compared: 31 December 2025 comes before 1 January 2026
    // although its day and month are higher.
    const DateCase cases[] = {
        {"M", "2026-03-12", "2026-03-12", true}, {"M", "2026-03-11", "2026-03-12", false},
        {"M", "2026-03-13", "2026-03-12", true}, {"I", "2026-03-13", "2026-03-12", false},
        {"I", "2026-03-12", "2026-03-12", true}, {"I", "2020-01-01", "", true},
        {"", "2020-01-01", "2026-03-12", true},  {"M", "2024-02-28", "2024-02-29", false},
        {"M", "2024-02-29", "2024-02-29", true}, {"M", "2025-12-31", "2026-01-01", false},
    };
    for (const DateCase& c : cases) {
        // An empty reference parses to a null QDate, which stands for an order that has produced
        // nothing; the 'I' rule then has nothing to compare with and passes.
        const auto refusal =
            lifecycle::endingDateRefusal(QString::fromLatin1(c.rule), QDate::fromString(c.date, Qt::ISODate),
                                         QDate::fromString(c.reference, Qt::ISODate));
        EXPECT_EQ(!refusal.has_value(), c.passes) << c.rule << " " << c.date << " vs " << c.reference;
    }
}

TEST(EndingDateRules, TheProposedDateIsEachOrdersOwn) {
    const QDate today(2026, 3, 20), programmed(2026, 3, 10), produced(2026, 3, 12);
    // With the flag set, the programmed day wins even though a production day is known. Without it
    // the last production day is proposed, and today when there is none.
    EXPECT_EQ(lifecycle::proposedEndingDate({QStringLiteral("M"), true}, programmed, produced, today), programmed);
    EXPECT_EQ(lifecycle::proposedEndingDate({QStringLiteral("M"), false}, programmed, produced, today), produced);
    EXPECT_EQ(lifecycle::proposedEndingDate({QStringLiteral("M"), false}, programmed, QDate(), today), today);
    // Of these combinations, only rule 'M' without the flag leaves the day open to editing. Either
    // the flag or rule 'I' fixes it.
    EXPECT_TRUE(lifecycle::endingDateEditable({QStringLiteral("M"), false}));
    EXPECT_FALSE(lifecycle::endingDateEditable({QStringLiteral("M"), true}));
    EXPECT_FALSE(lifecycle::endingDateEditable({QStringLiteral("I"), false}));
}

TEST(EndingDateRules, OnlyDaysAfterTodayAreAskedFor) {
    const QDate today(2026, 12, 18);
    // Today itself raises no question, and neither does an order without a day. An empty string
    // means there is nothing to ask.
    EXPECT_EQ(
        lifecycle::futureEndingQuestion({{QStringLiteral("1240"), today}, {QStringLiteral("1241"), QDate()}}, today),
        QString());
    // Order 1240, three days back, is left out. The other two are listed in the order given, each
    // with its own day: 18 December plus 1 is the 19th, plus 7 the 25th.
    EXPECT_EQ(lifecycle::futureEndingQuestion({{QStringLiteral("1240"), today.addDays(-3)},
                                               {QStringLiteral("1241"), today.addDays(1)},
                                               {QStringLiteral("1242"), today.addDays(7)}},
                                              today),
              QStringLiteral("Atenção! A Data de Encerramento é posterior à data de hoje (18/12/2026): Ordem(ns) de "
                             "Produção 1241 em 19/12/2026, 1242 em 25/12/2026. Deseja encerrar assim mesmo?"));
}

// 28 February ends the month in 2026 but not in 2024, so the answer has to depend on the year.
TEST(EndingDateRules, MonthEnds) {
    EXPECT_TRUE(lifecycle::isMonthEnd(QDate(2026, 4, 30)));
    EXPECT_FALSE(lifecycle::isMonthEnd(QDate(2026, 4, 29)));
    EXPECT_TRUE(lifecycle::isMonthEnd(QDate(2024, 2, 29)));
    EXPECT_FALSE(lifecycle::isMonthEnd(QDate(2024, 2, 28)));
    EXPECT_TRUE(lifecycle::isMonthEnd(QDate(2026, 2, 28)));
}

// --- partial endings ---------------------------------------------------------------------

TEST_F(EndingTest, PartialEndingsAtMonthEndsAndTheFinalOne) {
    // The first switch allows partial endings. Five days are enough for the reactivation at the
    // end of this test, since the final ending is dated the day after this month's end, which is
    // never in the past.
    line("permite_fechar_op_elaboracao = 1, reabertura_producao = 5");
    const QDate monthEnd(QDate::currentDate().year(), QDate::currentDate().month(), QDate::currentDate().daysInMonth());
    EXPECT_EQ(refusalOf([&] { lifecycle::appendPartialEnding(*conn, kOrder, monthEnd.addDays(-1)); }),
              "Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!");
    // Leaves one partial record without a closing date. Until that date is filled, both a further
    // partial ending and the final one are refused.
    lifecycle::appendPartialEnding(*conn, kOrder, monthEnd);
    EXPECT_EQ(refusalOf([&] { lifecycle::appendPartialEnding(*conn, kOrder, monthEnd.addMonths(1)); }),
              "Operação não permitida! O encerramento anterior não esta fechado.");
    lifecycle::EndingRequest final = ending(monthEnd.addDays(1).toString(Qt::ISODate).toStdString());
    EXPECT_EQ(refusalOf([&] { lifecycle::endOrder(*conn, final); }),
              "Operação não permitida! O encerramento anterior não esta fechado.");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id()), "1")
        << "the refused final ending left no record";
    EXPECT_EQ(sql("select situacao from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()), "A");

    // Setting the closing date by hand stands in for closing the partial ending. It is the only
    // thing changed before the same final request is repeated, so it is what lets that request
    // through.
    exec("update tavix_pcp.tabela_pcp_encerramento set data_fechamento = localtimestamp(0) where id_tabela_pcp = " +
         id());
    lifecycle::endOrder(*conn, final);
    // Sorted by record id, the partial ending 'E' comes first and the final 'F' second.
    EXPECT_EQ(sql("select string_agg(tipo_encerramento, '' order by id_tabela_pcp_encerramento) from "
                  "tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " +
                  id()),
              "EF");
    // The highest id belongs to the record written last, here the final ending. It is read as text
    // and converted to a number for deleteEnding.
    const std::string latest =
        sql("select max(id_tabela_pcp_encerramento) from tavix_pcp.tabela_pcp_encerramento "
            "where id_tabela_pcp = " +
            id());
    // Deleting the final record also sets the order back to 'A'. The partial record before it
    // stays, so one remains.
    lifecycle::deleteEnding(*conn, kOrder, std::stod(latest), QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    EXPECT_EQ(sql("select situacao from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()), "A")
        << "deleting the final ending reactivates the order";
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id()), "1");
}

// Every ending of an order of a line that ends in parts, whichever screen asks it, writes the
// final ending record the consumption and the closing work on; the reactivation takes it back
// so that the order can be ended again.
TEST_F(EndingTest, OnALineThatEndsInPartsEachEndingWritesItsFinalRecordAndReactivationTakesItBack) {
    line("permite_fechar_op_elaboracao = 1, reabertura_producao = 100000");
    // Gives each ending record as its type and day, for example "F2026-03-12", or an empty string
    // when there are none.
    auto endings = [] {
        return sql(
            "select coalesce(string_agg(tipo_encerramento || to_char(data_encerramento, 'YYYY-MM-DD'), ',' "
            "order by id_tabela_pcp_encerramento), '') from tavix_pcp.tabela_pcp_encerramento "
            "where id_tabela_pcp = " +
            id());
    };
    lifecycle::endOrder(*conn, ending("2026-03-12"));
    EXPECT_EQ(endings(), "F2026-03-12");
    // Read again from the database after the ending. The ampersand in the expected caption is Qt's
    // mark for the shortcut letter.
    lifecycle::ClosingState s = lifecycle::readClosingState(*conn, kOrder);
    EXPECT_TRUE(s.ended());
    EXPECT_EQ(lifecycle::closingCaption(s).toStdString(), "&Fechar");

    // The final record must go together with the ended state. If it stayed, the second ending
    // would leave two records where the test expects just the new day.
    lifecycle::reactivateOrder(*conn, {kOrder});
    EXPECT_EQ(endings(), "");
    EXPECT_FALSE(lifecycle::readClosingState(*conn, kOrder).ended()) << "nothing to consume or close";
    lifecycle::endOrder(*conn, ending("2026-03-13"));
    EXPECT_EQ(endings(), "F2026-03-13");
    // Three audit rows: ending, reactivation, ending. The yield count is 0 because ending() passes
    // none.
    EXPECT_EQ(trace(), "C|2026-03-13|0|0|0|3");
}

TEST_F(EndingTest, DeletingAFinalEndingWhoseReactivationIsRefusedKeepsIt) {
    // Zero days for reactivation, so the ending moved three days back below can no longer be
    // undone.
    line("permite_fechar_op_elaboracao = 1, reabertura_producao = 0");
    lifecycle::EndingRequest final = ending("2026-03-12");
    lifecycle::endOrder(*conn, final);
    exec("update tavix_pcp.tabela_pcp set data_encerramento = current_date - 3 where id_tabela_pcp = " + id());
    const std::string latest =
        sql("select max(id_tabela_pcp_encerramento) from tavix_pcp.tabela_pcp_encerramento "
            "where id_tabela_pcp = " +
            id());
    // Deleting a final ending has to reactivate the order, and that is refused here. The record
    // and state 'C' must both survive: losing only the record would leave an ended order without
    // its final ending.
    EXPECT_NE(refusalOf([&] { lifecycle::deleteEnding(*conn, kOrder, std::stod(latest), {}); }), "");
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id()), "1");
    EXPECT_EQ(sql("select situacao from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()), "C");
}

// --- samples -----------------------------------------------------------------------------

lifecycle::SampleLabel label(double lot, int seq, int last, double weight, bool first, bool lastBox, bool random,
                             double boxes, double limit) {
    // The marks for sample and collected are not arguments; a test that needs them sets them on
    // the label afterwards.
    lifecycle::SampleLabel l;
    l.lot = lot;
    l.destination = QStringLiteral("EXPORTAÇÃO UE");
    l.sequence = seq;
    l.lastOfLot = last;
    l.netWeight = weight;
    l.collectFirst = first;
    l.collectLast = lastBox;
    l.collectRandom = random;
    l.randomBoxes = boxes;
    l.lotLimit = limit;
    return l;
}

TEST(Samples, FirstLastAndRandomBoxesOfEachLot) {
    // Lot limit 90 kg, first + last + 2 random boxes: one sample every 30 kg (90 / 3).
    QList<lifecycle::SampleLabel> labels;
    for (int i = 1; i <= 6; ++i) labels << label(1, i, 6, 20.5, true, true, true, 2, 90);
    // The result gives positions in the list, counted from 0, so labels 1, 2, 3, 5 and 6 appear as
    // 0, 1, 2, 4 and 5.
    const lifecycle::SampleSettlement s = lifecycle::settleSampleLabels(labels);
    // 20.5 kg counts 20 (half to even): the lot reaches 20, 40, 60, 80, 100, 120 kg. The first
    // box is a sample; then every 30 kg: labels 2 (40 ≥ 30), 3 (60 ≥ 60), 5 (100 ≥ 90); the last box.
    EXPECT_EQ(s.newSamples, (QList<int>{0, 1, 2, 4, 5}));
    // Only the box whose sequence equals lastOfLot, 6 of 6 at position 5, is marked as the last.
    EXPECT_EQ(s.markLast, (QList<int>{5}));
    EXPECT_FALSE(s.complete()) << "new samples are not collected yet";
    // The lot is listed once, however many of its samples are still to be collected.
    EXPECT_EQ(s.pendingLots, (QList<double>{1}));
}

TEST(Samples, CollectedSamplesCompleteTheLots) {
    QList<lifecycle::SampleLabel> labels;
    // Lot 7 asks only for its first box, so the second label needs no sample. Random sampling is
    // off, and the zero box count and limit do no harm.
    labels << label(7, 1, 2, 10, true, false, false, 0, 0) << label(7, 2, 2, 10, true, false, false, 0, 0);
    // The first box is already a sample and already collected, so nothing new is chosen and the
    // lot is complete.
    labels[0].sample = true;
    labels[0].collected = true;
    const lifecycle::SampleSettlement s = lifecycle::settleSampleLabels(labels);
    EXPECT_TRUE(s.newSamples.isEmpty());
    EXPECT_TRUE(s.complete());
    EXPECT_EQ(s.lots, (QList<double>{7}));
}

TEST(Samples, RandomSamplingWithOneBoxAndNoFirstOrLastIsRefused) {
    // Four boxes in the first test leave three intervals. One random box without a first or last
    // leaves none, so the 90 kg cannot be divided.
    const QList<lifecycle::SampleLabel> labels{label(1, 1, 3, 10, false, false, true, 1, 90)};
    try {
        lifecycle::settleSampleLabels(labels);
        // Reached only if nothing was thrown, so a missing refusal fails the test.
        FAIL() << "no interval";
    } catch (const lifecycle::Refusal& r) {
        // Only the destination is checked, so the rest of the message may change.
        EXPECT_TRUE(r.text().contains(QStringLiteral("EXPORTAÇÃO UE"))) << r.text().toStdString();
    }
}

}  // namespace
}  // namespace lifecycletest
