/*
 * Checks the reading of a traced reception item, by weight and by pieces, and the test for unsaved
 * changes in a dataset record. The Traced test measures differences: it reads the totals, adds
 * orders and weighings as admin, and reads again, so the amounts already in the demo data do not
 * matter. The RecordChanges test walks one in-memory record through insert, post and edit, and
 * needs no database.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "TracedReception.h"
#include "U_TAVIX.h"
#include "db/DataSet.h"

using namespace hosttest;
using namespace host;

class Traced : public ModuleTest {
protected:
    // A traced item of the demo plant, and one open and one closed order to take from it.
    static constexpr const char* kItem = "101001";
    static constexpr const char* kProduct = "10721";
    // The second argument is placed after "is", so "null" picks a sheet without a closing date and
    // "not null" a closed one. All arguments go into the SQL as they stand, so id and quantity
    // must be plain numbers.
    static void addRawMaterial(const char* id, const char* closedOrOpen, const char* quantity) {
        testsupport::exec(
            admin(),
            std::string("insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia, "
                        "sequencial_produto, quantidade, id_recepcao_item_rastreado) "
                        "select ") +
                id + ", (select min(id_tabela_pcp) from tavix_pcp.tabela_pcp where data_fechamento is " + closedOrOpen +
                "), (select min(id_procedencia) from tavix_pcp.procedencia), "
                "(select sequencial_produto from tavix_ven.produto where codigo_produto = '" +
                kProduct + "'), " + quantity + ", " + kItem);
    }
};

TEST_F(Traced, ProgrammedAmountCountsOpenOrdersQuantityAndClosedOrdersWeighings) {
    // The last argument names the raw material to leave out of the sum; -1 matches none, so
    // everything counts.
    const auto before = ReadTracedReceptionByWeight(kProduct, 101001, -1);
    ASSERT_TRUE(before.idOrdemRecebimento.isValid());
    EXPECT_EQ(before.idRastreioOrigem.toDouble(), 101001);
    EXPECT_GT(before.pesoRecepcionado, 0);
    EXPECT_FALSE(before.unidadeMedida.isEmpty());
    // Counted by pieces, the item is received as 1, whatever its weight.
    const auto beforePieces = ReadTracedReceptionByPieces(kProduct, 101001, -1);
    EXPECT_EQ(beforePieces.pesoRecepcionado, 1);

    addRawMaterial("990001", "null", "10");
    addRawMaterial("990002", "not null", "999");  // closed: its weighings count, not its plan
    // Two weighings of 5 and 6.5 add 11.5 by weight, but 2 when pieces are counted.
    testsupport::exec(admin(),
                      "insert into tavix_pec.pesagem_desossa (id_ordem_producao, peso) values "
                      "(990002, 5), (990002, 6.5)");
    const auto weight = ReadTracedReceptionByWeight(kProduct, 101001, -1);
    // The open order adds its planned 10 and the closed one its weighed 11.5; the planned 999 must
    // not show up.
    EXPECT_DOUBLE_EQ(weight.pesoProduzido, before.pesoProduzido + 10 + 11.5);
    EXPECT_DOUBLE_EQ(weight.pesoRecepcionado, before.pesoRecepcionado);
    const auto pieces = ReadTracedReceptionByPieces(kProduct, 101001, -1);
    // The open order's quantity is added unchanged here too, so the sum grows by 10 + 2 = 12.
    EXPECT_DOUBLE_EQ(pieces.pesoProduzido, beforePieces.pesoProduzido + 10 + 2);
    // The raw material being edited is left out.
    EXPECT_DOUBLE_EQ(ReadTracedReceptionByWeight(kProduct, 101001, 990001).pesoProduzido, before.pesoProduzido + 11.5);
    // Another product's code or an ignored item finds nothing.
    EXPECT_FALSE(ReadTracedReceptionByWeight(QStringLiteral("no-such"), 101001, -1).idOrdemRecebimento.isValid());
    // The same call found the item before this flag was set, so the empty result below comes from
    // the flag alone.
    testsupport::exec(admin(),
                      "update tavix_pcp.recepcao_item_rastreado set ignorar_recepcao = 1 "
                      "where id_recepcao_item_rastreado = 101001");
    EXPECT_FALSE(ReadTracedReceptionByWeight(kProduct, 101001, -1).idOrdemRecebimento.isValid());
}

TEST(RecordChanges, EditComparesOldAndNewInsertLooksForValues) {
    // A null dataset is accepted and counts as unchanged.
    EXPECT_FALSE(RecordHasChanges(nullptr));
    db::DataSet ds;
    ds.addFieldDef(QStringLiteral("CODIGO"), db::FieldType::Integer);
    ds.addFieldDef(QStringLiteral("NOME"), db::FieldType::Text, 40);
    EXPECT_FALSE(RecordHasChanges(&ds));  // closed
    ds.open();
    // A new record has no old values to compare with, so a field holding a value is what makes it
    // changed.
    ds.insert();
    EXPECT_FALSE(RecordHasChanges(&ds));  // nothing typed yet
    ds.field(1).setValue(QStringLiteral("Picanha"));
    EXPECT_TRUE(RecordHasChanges(&ds));
    ds.post();
    EXPECT_FALSE(RecordHasChanges(&ds));  // browsing
    ds.applyUpdates();
    ds.commitUpdates();  // the row now reads as stored
    ds.edit();
    EXPECT_FALSE(RecordHasChanges(&ds));
    // The comparison is by value and not by a "was touched" flag: Picanha to Alcatra is a change,
    // and typing Picanha again takes it back.
    ds.field(1).setValue(QStringLiteral("Alcatra"));
    EXPECT_TRUE(RecordHasChanges(&ds));
    ds.field(1).setValue(QStringLiteral("Picanha"));
    EXPECT_FALSE(RecordHasChanges(&ds));  // back to what it was
}
