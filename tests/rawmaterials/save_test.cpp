// What goes with a raw material's save (the items' slaughter data, in the same
// transaction), the traced balance, the delete rules and the slaughter scale's forecast.
#include <QDate>
#include <QDateTime>

#include "RawMaterialsFixture.h"
#include "db/Values.h"
#include "editor/rawmaterials/RawMaterialSql.h"

namespace rawtest {
namespace {

// Midnight of today plus the offset, by the test process's own date. itemText() measures against
// the server's current_date, so both must be on the same day for the expected -1 to hold.
QDateTime day(int offset) { return db::wallClock(QDate::currentDate().addDays(offset), QTime(0, 0)); }

// Adds two items to order 880201 and a compact way of reading back the three columns that a save
// may write to them.
class RawMaterialSave : public RawMaterialsTest {
protected:
    // The two items differ in what has been produced, 0 against 5, which decides whether a save
    // may date them. Both start with SIF 77, so an overwritten SIF shows at once. The rows go in
    // by plain SQL, hence the reopen() at the end.
    void items() {
        // 88020111 is still to be produced; 88020112 has produced boxes already.
        exec(
            "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
            "id_processo, quantidade_produzir, data_abate, quantidade_produzida, sif, rastreabilidade) values "
            "(88020111, 880201, 1, 101, 10, null, 0, 77, null), "
            "(88020112, 880201, 1, 101, 10, current_date - 1, 5, 77, 'IMPRESSO')");
        reopen();
    }
    // The slaughter date is read as days from today, so the expected texts do not depend on the
    // day of the run. concat_ws leaves nulls out with their commas: an item with only SIF 77 reads
    // "77", and one with all three columns null reads as an empty string.
    static std::string itemText(int id) {
        return sql(
            "select concat_ws(',', data_abate::date - current_date, sif, rastreabilidade) from "
            "tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = " +
            std::to_string(id));
    }
};

TEST_F(RawMaterialSave, SlaughterDateReachesTheItemsNotYetProducedWithTheSave) {
    items();
    // The lambda fills the new row before it is saved. The last argument is true for the saves
    // these tests expect to go through and false for the refused ones; the messages shown
    // meanwhile are returned.
    const auto shown = addRawMaterial(
        [](db::DataSet& d) {
            validRawMaterial(d);
            setf(d, "DATA_ABATE", day(-1));
            setf(d, "SIF", 45);
        },
        true);
    EXPECT_TRUE(shown.empty());
    // The label text is the SIF padded to four digits, the slaughter date as ddMMyy and four Ø.
    // SIF 45 slaughtered on 15/03/2030 would give 0045150330ØØØØ.
    const QString ddmmyy = QDate::currentDate().addDays(-1).toString(QStringLiteral("ddMMyy"));
    EXPECT_EQ(itemText(88020111), "-1,45,0045" + ddmmyy.toStdString() + "ØØØØ");
    // This item already had yesterday's date, so the -1 proves nothing here. The kept SIF 77 and
    // label are what show that the save passed it by.
    EXPECT_EQ(itemText(88020112), "-1,77,IMPRESSO") << "boxes were printed with what the item says";
}

TEST_F(RawMaterialSave, ARefusedRawMaterialLeavesTheItemsAsTheyWere) {
    items();
    const auto shown = addRawMaterial(
        [](db::DataSet& d) {
            validRawMaterial(d);
            setf(d, "DATA_ABATE", day(-1));
            setf(d, "ID_PROCESSO", QVariant());  // refused by a check after the date checks
        },
        false);
    ASSERT_EQ(shown.size(), 1u);
    // Only the SIF from items() is left in the text, so neither the date nor the label was
    // written. The count below shows that the raw material itself was not stored either.
    EXPECT_EQ(itemText(88020111), "77");
    EXPECT_EQ(count("true"), 0);
}

// Another planner ended the order after this editor read it: the stored state, read under
// the order's lock, decides, and neither a change nor a delete of its raw materials is written.
TEST_F(RawMaterialSave, AnOrderEndedMeanwhileTakesNoChangeOfItsRawMaterials) {
    storedRawMaterial(88020101, kProduct);
    reopen();
    const std::string before =
        sql("select quantidade from tavix_pcp.ordem_producao where id_ordem_producao = 88020101");
    // Written straight to the table after reopen(), so the rows held by the editor still come from
    // before the order was ended.
    exec("update tavix_pcp.tabela_pcp set data_encerramento = localtimestamp(0) where id_tabela_pcp = 880201");
    fw::ScopedScriptedMessages script;
    auto& d = raw->Q_MateriaPrima;
    ASSERT_TRUE(d.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 88020101));
    d.edit();
    setf(d, "QUANTIDADE", 77);
    EXPECT_THROW(d.post(), std::exception);
    EXPECT_TRUE(d.isEditing()) << "what was typed stays for another try";
    // The refused post leaves the row in edit, so the edit is dropped before the delete is tried
    // on the same record.
    d.cancel();
    EXPECT_THROW(raw->deleteCurrent(), std::exception);
    EXPECT_EQ(sql("select quantidade from tavix_pcp.ordem_producao where id_ordem_producao = 88020101"), before);
    EXPECT_EQ(count("true"), 1);
}

// Each other place a SIF could come from is emptied first, the items and the company, so that 4321
// in the new row can only come from the raw material already stored.
TEST_F(RawMaterialSave, ALeftoverNeverTouchesTheItemsAndTakesTheFirstRawMaterialsSif) {
    items();
    storedRawMaterial(88020101, kProduct2, ", sif", ", 4321");
    exec("update tavix_pcp.item_tabela_pcp set sif = null where id_tabela_pcp = 880201");
    // Kept as SQL text, "null" included, because it is spliced back into the update that restores
    // the company row after the save.
    const std::string plantSif =
        sql("select coalesce(sif::text, 'null') from tavix_fis.empresa where codigo_empresa = 1");
    exec("update tavix_fis.empresa set sif = null where codigo_empresa = 1");
    // Leftover mode is set before reopen(), so the list is read and the new row is made with it
    // on.
    raw->sobra = 1;
    reopen();
    const auto shown = addRawMaterial(
        [](db::DataSet& d) {
            validRawMaterial(d);
            setf(d, "NUMERO_LOTE_PRODUCAO", 4);  // a leftover lot
            setf(d, "DATA_ABATE", day(-1));
        },
        true);
    // Put back before anything is checked, because company 1 is not a row of this test's own.
    exec("update tavix_fis.empresa set sif = " + plantSif + " where codigo_empresa = 1");
    EXPECT_TRUE(shown.empty());
    // A null operand makes the whole || text null, so the process is wrapped in coalesce and shows
    // as "-" when empty. The SIF is left bare: without one the comparison fails.
    EXPECT_EQ(sql("select sif || ',' || sobra || ',' || coalesce(id_processo::text, '-') from "
                  "tavix_pcp.ordem_producao where id_tabela_pcp = 880201 and sobra = 1"),
              "4321,1,-");
    EXPECT_EQ(itemText(88020111), "") << "a leftover does not date the items";
}

// When the measure is the count: 10 pieces received, 8 programmed elsewhere.
TEST_F(RawMaterialSave, TracedBalanceRefusesWhatIsNotLeft) {
    exec("update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 1 where id_linha_producao = 1");
    // Stands in for the database read of the traced amounts and checks its arguments on each call.
    // It returns the same 10 and 8 both times, so the two saves below differ only in their
    // quantity.
    raw->readTraced = [](bool byWeight, const QString& code, double traced, double) {
        EXPECT_FALSE(byWeight);
        EXPECT_EQ(code, QStringLiteral("10721"));
        EXPECT_EQ(traced, 101001);
        return rawmaterials::TracedAmounts{10, 8};
    };
    std::vector<double> shownBalance;
    // Keeps a reference to shownBalance, so it may run only while this test's body does. The first
    // argument is not looked at.
    raw->showTracedBalance = [&](double, double programmed, double balance) { shownBalance = {programmed, balance}; };
    // Builds the row filler for a given quantity. The quantity is captured by value because the
    // returned lambda runs after this call has ended.
    auto traced = [](int quantity) {
        return [quantity](db::DataSet& d) {
            validRawMaterial(d);
            setf(d, "ID_RECEPCAO_PRODUTO", 101);
            setf(d, "ID_RECEPCAO_ITEM_RASTREADO", 101001);
            setf(d, "QUANTIDADE", quantity);
        };
    };
    const auto refused = addRawMaterial(traced(3), false);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused[0].text, QStringLiteral("Atenção! O ID Rastreamento não possui saldo a produzir"));
    // 8 programmed elsewhere plus the 3 asked for make 11, one more than the 10 received, so the
    // balance is -1 and the save is refused.
    EXPECT_EQ(shownBalance, (std::vector<double>{11, -1}));
    EXPECT_TRUE(addRawMaterial(traced(2), true).empty());
    // 8 plus 2 uses up the 10 exactly. A balance of 0 is accepted; only a negative one is refused.
    EXPECT_EQ(shownBalance, (std::vector<double>{10, 0}));
}

// Three runs over the same order: one stopped by a product without a sheet, one answered with No,
// and one that writes the raw material.
TEST_F(RawMaterialSave, RawMaterialsFromTheSheetsOfTheItems) {
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "id_processo, quantidade_produzir) values (88020111, 880201, 1, 101, 100)");
    // Product 2 loses its sheet and then gets an item in the order. That one item is enough to
    // stop the whole run, although product 1 has a sheet.
    exec("update tavix_ven.produto set id_ficha_tecnica = null where sequencial_produto = 2");
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "id_processo, quantidade_produzir) values (88020112, 880201, 2, 101, 5)");
    {
        fw::ScopedScriptedMessages script;
        EXPECT_FALSE(raw->updateFromSheets());
        ASSERT_EQ(script->shown.size(), 2u);
        EXPECT_EQ(script->shown[1].text, QStringLiteral("Não foi Possível gerar as Matérias-Primas pois o(s) "
                                                        "Produto(s) \n10012\n não possuem Ficha Técnica."));
    }
    exec("update tavix_ven.produto set id_ficha_tecnica = 5002 where sequencial_produto = 2");
    // Without this item only the 100 of product 1 are left to compute, which keeps the expected
    // quantity below to one raw material.
    exec("delete from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 88020112");
    {
        fw::ScopedScriptedMessages script;
        script->answers = {fw::Answer::No};
        EXPECT_FALSE(raw->updateFromSheets());
        EXPECT_EQ(count("true"), 0);
    }
    fw::ScopedScriptedMessages script;
    // No answer is scripted this time, and the run goes ahead, unlike the one answered with No.
    EXPECT_TRUE(raw->updateFromSheets());
    // The item's 100 become 102.00 of raw material 10721. The cast to two decimals fixes the text
    // whatever scale the column has.
    EXPECT_EQ(sql("select p.codigo_produto || ':' || o.quantidade::numeric(10, 2) from tavix_pcp.ordem_producao o "
                  "join tavix_ven.produto p using (sequencial_produto) where o.id_tabela_pcp = 880201"),
              "10721:102.00");
    EXPECT_EQ(raw->Q_MateriaPrima.recordCount(), 1) << "the list is read again";
}

// Needs no helpers of its own; the name keeps the delete rules apart from the save rules in the
// test list.
class RawMaterialDelete : public RawMaterialsTest {};

TEST_F(RawMaterialDelete, CountsTheLinksOfTheRowBeingDeleted) {
    storedRawMaterial(88020101, kProduct);
    storedRawMaterial(88020102, kProduct2);
    // Links a lot to the first raw material only. An aggregate without group by returns one row
    // even from an empty table, so lote_abate must hold at least one lot for the link to be a real
    // one.
    exec(
        "insert into tavix_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) "
        "select 88020101, min(id_lote_abate) from tavix_pec.lote_abate");
    raw->open();
    {
        fw::ScopedScriptedMessages script;
        ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 88020101));
        EXPECT_FALSE(raw->deleteCurrent());
        // One message means that the refusal came before the delete question, which the second
        // block sees as its only message.
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].text, QStringLiteral("É Necessário excluir os Lotes Vinculados a Matéria-Prima"));
    }
    {
        // Lots linked to another raw material do not hold this one back.
        fw::ScopedScriptedMessages script;
        ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 88020102));
        EXPECT_TRUE(raw->deleteCurrent());
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].text, QStringLiteral("Deseja excluir registro?"));
    }
    EXPECT_EQ(count("true"), 1);
    EXPECT_EQ(count("id_ordem_producao = 88020101"), 1);
}

// Both raw materials belong to an order with an item, but only 88020101 has been weighed, so the
// difference between the two deletes comes from the weighing.
TEST_F(RawMaterialDelete, WarnsAboutItemsOnEuPlantsAndRefusesWeighedRawMaterials) {
    storedRawMaterial(88020101, kProduct);
    storedRawMaterial(88020102, kProduct2);
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "quantidade_produzir) values (88020111, 880201, 1, 10)");
    exec(
        "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, numero, peso, "
        "forma_entrada) values (88020101, 134, 1, 20, 'M')");
    raw->open();
    {
        fw::ScopedScriptedMessages script;
        ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 88020101));
        EXPECT_FALSE(raw->deleteCurrent());
        // The warning about the items comes first and does not end the attempt; the refusal for
        // the weighing comes last.
        ASSERT_EQ(script->shown.size(), 3u);
        EXPECT_EQ(script->shown[0].text, QStringLiteral("Necessário excluir os Itens"));
        EXPECT_EQ(script->shown[0].title, QStringLiteral("Excluir!"));
        EXPECT_EQ(script->shown[2].text,
                  QStringLiteral("Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!"));
    }
    {
        fw::ScopedScriptedMessages script;
        ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), 88020102));
        EXPECT_TRUE(raw->deleteCurrent()) << "the warning about items does not stop the delete";
    }
    EXPECT_EQ(count("true"), 1);
}

// Forecast start of each lot of the day: the company's start time plus, for the lots
// before it, their heads over the hourly rate; a rate not set or 0 counts one head an hour.
TEST_F(RawMaterialsTest, SlaughterScaleForecastWithTheHourlyRate) {
    exec(
        "insert into tavix_pcp.familia_materia_prima (id_familia, codigo_material) values (1, 10138) "
        "on conflict do nothing");
    // Removes rows left by an earlier run, those that refer to others first. The inserts below go
    // in the opposite order for the same reason.
    exec("delete from tavix_pec.lote_abate_curral where id_lote_abate in (880201, 880202)");
    exec("delete from tavix_pec.lote_abate where id_lote_abate in (880201, 880202)");
    exec("delete from tavix_pec.item_recebimento_gado where id_item_recebimento_gado = 880201");
    exec("delete from tavix_pec.recebimento_gado where id_recebimento_gado = 880201");
    exec("delete from tavix_pec.item_ordem_compra_gado where id_ordem_compra_gado = 880201");
    exec("delete from tavix_pec.ordem_compra_gado where id_ordem_compra_gado = 880201");
    exec(
        "insert into tavix_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate) "
        "values (880201, 1, '2031-01-02')");
    exec(
        "insert into tavix_pec.item_ordem_compra_gado (id_item_ordem_compra_gado, id_ordem_compra_gado, "
        "id_especie_gado, quantidade) values (880201, 880201, 1, 60)");
    exec("insert into tavix_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) values (880201, 880201)");
    exec(
        "insert into tavix_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, "
        "id_especie_gado, curral, quantidade) values (880201, 880201, 1, 'C-01', 60)");
    // Both lots fall on the same day and take 30 heads each from the one pen entry of 60. The
    // sequence decides which of them comes before the other.
    exec(
        "insert into tavix_pec.lote_abate (id_lote_abate, numero_lote, data, sequencia, id_ordem_compra_gado) "
        "values (880201, 1, '2031-01-02', 1, 880201), (880202, 2, '2031-01-02', 2, 880201)");
    exec(
        "insert into tavix_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, "
        "quantidade) values (880201, 880201, 880201, 30), (880202, 880202, 880201, 30)");
    // The rate is SQL text, so that "null" can be spliced into the update as it is. The other text
    // is the expected start of the second lot.
    struct Case {
        const char* rate;
        const char* second;
    };
    // The second lot waits for the 30 heads of the first. At one head an hour that is 30 hours,
    // from 05:00 to 11:00 the next day; at 60 an hour it is half an hour, to 05:30.
    const Case cases[] = {{"null", "2031-01-03 11:00"}, {"0", "2031-01-03 11:00"}, {"60", "2031-01-02 05:30"}};
    for (const Case& c : cases) {
        exec(std::string("update tavix_pec.parametros set hora_inicio_abate = '05:00', "
                         "quantidade_cabeca_abate_hora = ") +
             c.rate + " where codigo_empresa = 1");
        const db::Result r =
            conn->query(rawmaterials::sql::slaughterScale(), {{QStringLiteral("DATA"), QDate(2031, 1, 2)},
                                                              {QStringLiteral("CODIGO_EMPRESA"), 1},
                                                              {QStringLiteral("ID_FAMILIA"), 1}});
        // An assertion and not a mere expectation, because the checks below read row 1. The rate
        // in the message tells which round failed.
        ASSERT_EQ(r.rowCount(), 2) << c.rate;
        // No lot comes before the first one, so it starts at the company's time whatever the rate
        // is.
        EXPECT_EQ(
            r.value(0, QStringLiteral("previsao_inicio")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QStringLiteral("2031-01-02 05:00"))
            << c.rate;
        EXPECT_EQ(
            r.value(1, QStringLiteral("previsao_inicio")).toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
            QString::fromLatin1(c.second))
            << c.rate;
        EXPECT_EQ(r.value(1, QStringLiteral("curral")).toString(), QStringLiteral("C-01"));
        EXPECT_EQ(r.value(1, QStringLiteral("especie")).toString(), QStringLiteral("Boi"));
    }
}

}  // namespace
}  // namespace rawtest
