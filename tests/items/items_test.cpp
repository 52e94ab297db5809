// Storing, allocating, deleting and re-taring the items of an order.
#include <QDate>

#include "ItemsFixture.h"

namespace itemstest {
namespace {

// Joins the messages shown into one line for the failure output of the tests below. No messages
// give an empty string.
QString text(const std::vector<fw::Message>& shown) {
    QStringList all;
    for (const auto& m : shown) all << m.text;
    return all.join(QLatin1String(" | "));
}

// An item of the fixture order written straight into the table.
void insertItem(int id, int product, double quantity) {
    // Goes past the checks, yet fills the fields they ask for, so a later edit can be posted. The
    // priority is the id modulo 100: 88000101 gets 1 and 88000102 gets 2. Ids used together must
    // differ in their last two digits to get different priorities. The language is fixed at 1, so
    // tests with a product labelled in another language update it afterwards.
    ItemsTest::exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, prioridade_producao, id_processo, quantidade_produzir, tipo_unidade_medida, "
        "id_idioma, registro_rotulo, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso) "
        "values (" +
        std::to_string(id) + ", 880001, 1, " + std::to_string(product) + ", " + std::to_string(id % 100) + ", 101, " +
        std::to_string(quantity) + ", 'P', 1, 'REG-1', 1, 2, 1, 2)");
}
// Records production as an entry lot tied to the item by its id. The product is written as 1
// whatever the item holds, and the delete test still finds item 88000102, of another product, to
// be produced.
void produce(int item, double kg) {
    ItemsTest::exec(
        "insert into tavix_pcp.lote_entrada (codigo_empresa, id_tabela_pcp, id_item_tabela_pcp, "
        "sequencial_produto, peso, producao) values (1, 880001, " +
        std::to_string(item) + ", 1, " + std::to_string(kg) + ", 1)");
}

// The plain path through add, defaults, checks and post. The other tests that store an item
// through addItem rely on validItem being accepted as it stands.
TEST_F(ItemsTest, NewItemGetsItsDefaultsAndIsStored) {
    const auto shown = addItem(validItem, true);
    EXPECT_TRUE(shown.empty()) << text(shown).toStdString();
    // Stops here if nothing was stored, since the comparisons below need a row to read.
    ASSERT_EQ(count("true"), 1);
    // The fields are joined into one string so that one query checks them all: situation A, unit
    // P, the date format, then the two shifts run together, where 10 means shift 1 is on and shift
    // 2 is off, and finally company 1.
    EXPECT_EQ(sql("select situacao || ' ' || tipo_unidade_medida || ' ' || formato_data_etiqueta || ' ' || turno1 || "
                  "turno2 || ' ' || codigo_empresa from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
              "A P DD/MM/YYYY 10 1");
    // The list shows it with its computed columns.
    ASSERT_EQ(items->Q_ItemTabelaPCP.recordCount(), 1);
    EXPECT_EQ(items->Q_ItemTabelaPCP.findField(QStringLiteral("DESCRICAO_SITUACAO"))->asString(),
              QStringLiteral("Ativo"));
    EXPECT_EQ(items->Q_ItemTabelaPCP.findField(QStringLiteral("CODIGO_PRODUTO"))->asString(), QStringLiteral("10011"));
}

// A new item's SIF: the raw material's when the editor hands one over (labels for the
// European Union), the line's plant otherwise.
TEST_F(ItemsTest, ANewItemTakesTheRawMaterialsSifOrElseThePlants) {
    // The expected value is looked up through the line's company rather than written here, so the
    // test holds for whatever SIF the demo plant has.
    const std::string plant =
        sql("select e.sif from tavix_pcp.linha_producao l join tavix_fis.empresa e "
            "on e.codigo_empresa = l.codigo_empresa where l.id_linha_producao = 1");
    // An empty plant SIF would leave nothing to tell the fallback apart from a value that was not
    // filled in.
    ASSERT_FALSE(plant.empty());
    // The editor's part is played by a callback that is asked while an item is being added. An
    // invalid QVariant means it has nothing to hand over, and the item falls back to the plant's
    // SIF.
    items->rawMaterialSif = [] { return QVariant(); };
    addItem(validItem, true);
    items->rawMaterialSif = [] { return QVariant(4321); };
    addItem(
        [](db::DataSet& d) {
            validItem(d);
            // The first item already has this product with priority 1, and a second one with the
            // same pair would be refused as a duplicate.
            d.findField(QStringLiteral("PRIORIDADE_PRODUCAO"))->setValue(2);
        },
        true);
    // Ordered by priority, so the plant's SIF from the first item comes before 4321 from the
    // second.
    EXPECT_EQ(sql("select string_agg(sif::text, ',' order by prioridade_producao) from tavix_pcp.item_tabela_pcp "
                  "where id_tabela_pcp = 880001"),
              plant + ",4321");
}

// Two runs on the same order: one with a slaughter date and no code, one with a typed code and no
// slaughter date. The code follows the date in both directions.
TEST_F(ItemsTest, ASlaughterDateWithoutCodeGetsItsTraceabilityCodeAndNoDateClearsIt) {
    // Slaughtered some days before the order's day (today): never after the production date.
    const std::string slaughter = sql("select to_char(current_date - 17, 'YYYY-MM-DD')");
    const auto withDate = addItem(
        [&](db::DataSet& d) {
            validItem(d);
            d.findField(QStringLiteral("DATA_ABATE"))
                ->setValue(QDate::fromString(QString::fromStdString(slaughter), Qt::ISODate).startOfDay());
        },
        true);
    EXPECT_TRUE(withDate.empty()) << text(withDate).toStdString();
    // The expected code comes from the database's own formatting function, called with company 1,
    // its SIF and the same date. The test therefore checks that the item uses that function with
    // these arguments, not how the code is built up.
    EXPECT_EQ(sql("select rastreabilidade from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
              sql("select pkg_parametros.formata_cod_rastreabilidade(1, sif, timestamp '" + slaughter +
                  "', null) from tavix_fis.empresa where codigo_empresa = 1"));
    // The first item is removed behind the data set's back, so the list has to be opened again.
    // Otherwise it would still hold the deleted row when the next item is added.
    exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001");
    items->open();
    addItem(
        [](db::DataSet& d) {
            validItem(d);
            // The typed code must not survive, as there is no slaughter date to back it. The query
            // below turns null into a visible text, so a code that was only emptied would not
            // pass.
            d.findField(QStringLiteral("RASTREABILIDADE"))->setValue(QStringLiteral("typed"));
        },
        true);
    EXPECT_EQ(
        sql("select coalesce(rastreabilidade, '<null>') from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
        "<null>");
}

// Looks at the defaults of a second item without storing it.
TEST_F(ItemsTest, NextItemCopiesTheNewestItemAndTakesTheNextPriority) {
    addItem(validItem, true);
    QVariant product, process, language, priority;
    fw::ScopedScriptedMessages script;
    // The values are read inside the callback because the new row exists only there: it is
    // cancelled before the callback returns, and append is refused outside add. They are kept in
    // variables so the comparisons can follow once the command has ended.
    items->add([&] {
        auto& d = items->Q_ItemTabelaPCP;
        d.append();
        product = d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->value();
        process = d.findField(QStringLiteral("ID_PROCESSO"))->value();
        language = d.findField(QStringLiteral("ID_IDIOMA"))->value();
        priority = d.findField(QStringLiteral("PRIORIDADE_PRODUCAO"))->value();
        d.cancel();
    });
    EXPECT_EQ(product.toInt(), kProduct);
    EXPECT_EQ(process.toInt(), 101);
    EXPECT_EQ(language.toInt(), 1);
    // The stored item has priority 1, so the next one is offered 2, while product, process and
    // language are copied as they are.
    EXPECT_EQ(priority.toInt(), 2);
}

// A direct append is stopped with Abort and must leave the data set browsing, not with a
// half-begun row that the next command would stumble over.
TEST_F(ItemsTest, AnInsertThatDoesNotComeFromTheAddCommandIsDropped) {
    EXPECT_THROW(items->Q_ItemTabelaPCP.append(), db::Abort);
    EXPECT_FALSE(items->Q_ItemTabelaPCP.isEditing());
}

// The sales order's allocation: a new item, the same sales order, a changed product and a
// changed sales order (company 1 distributes its production per company).
TEST_F(ItemsTest, AllocationOfTheSalesOrder) {
    // The demo's allocation for this sales order and product is read first, since it may already
    // hold quantities of other items. The amounts below are compared with this starting point.
    const double before = std::stod(sql("select pkg_ordem_venda.total_alocado(4, 79, 1)"));
    auto onSalesOrder4 = [](db::DataSet& d) {
        // The valid item brings a quantity of 100. Product 79 is labelled in language 2, so the
        // language is changed along with it.
        validItem(d);
        d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->setValue(79);
        d.findField(QStringLiteral("ID_IDIOMA"))->setValue(2);
        d.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(4);
    };
    const auto shown = addItem(onSalesOrder4, true);
    ASSERT_TRUE(shown.empty()) << text(shown).toStdString();
    auto& d = items->Q_ItemTabelaPCP;
    auto num = [&d](const char* f) { return d.findField(QLatin1String(f))->asFloat(); };
    // The item's 100 counts as allocated, and the contract balance is the 8400 contracted less
    // that total. With 500 allocated before, the two would show 600 and 7800.
    EXPECT_DOUBLE_EQ(num("TOTAL_ALOCADO"), before + 100);
    EXPECT_DOUBLE_EQ(num("SALDO_CONTRATO"), 8400 - (before + 100));

    // Starts an edit that is never posted. The three changes below pile up in the same row, and
    // the allocation is recomputed after each by calling AtualizaValoresItem.
    d.edit();
    d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->setValue(150);
    items->AtualizaValoresItem();
    EXPECT_DOUBLE_EQ(num("TOTAL_ALOCADO"), before + 150);  // minus the previous 100, plus 150
    EXPECT_DOUBLE_EQ(num("SALDO_CONTRATO"), 8400 - (before + 150));

    // With another product the stored 100 is not part of the total for product 120, so nothing is
    // taken off and the whole 150 is added. The contracted quantity changes too, to 2100.
    d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->setValue(120);
    items->AtualizaValoresItem();
    EXPECT_DOUBLE_EQ(num("TOTAL_ALOCADO"), std::stod(sql("select pkg_ordem_venda.total_alocado(4, 120, 1)")) + 150);
    EXPECT_DOUBLE_EQ(num("SALDO_CONTRATO"), 2100 - num("TOTAL_ALOCADO"));

    // Back to product 79 but under sales order 5. The stored 100 belongs to sales order 4, so
    // again the full 150 is added to what the other order has.
    d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->setValue(79);
    d.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(5);
    items->AtualizaValoresItem();
    EXPECT_DOUBLE_EQ(num("TOTAL_ALOCADO"), std::stod(sql("select pkg_ordem_venda.total_alocado(5, 79, 1)")) + 150);
    d.cancel();
}

// Three refusals that hang on quantities in the demo, so the limits are read from the database and
// the item quantities worked out from them.
TEST_F(ItemsTest, SalesOrderChecks) {
    // What the demo plans for the sales order depends on the day it was loaded: an item of the
    // test's own makes sure something is planned, so the third case passes the first check.
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, prioridade_producao, id_processo, quantidade_produzir, tipo_unidade_medida, "
        "id_idioma, registro_rotulo, qtd_minima_pecas, qtd_maxima_pecas, limite_minimo_peso, limite_maximo_peso, "
        "id_ordem_venda) values (88000150, 880001, 1, 79, 50, 101, 1000, 'P', 1, 'REG-1', 1, 2, 1, 2, 4)");
    // Read after the insert above, so its 1000 is included. The ASSERT below makes sure of that.
    const double allocated = std::stod(sql("select pkg_ordem_venda.total_alocado(4, 79, 1)"));
    const double distributed = std::stod(
        sql("select quantidade from tavix_ven.item_distribuicao_producao "
            "where id_ordem_venda = 4 and codigo_empresa = 1 and sequencial_produto = 79"));
    ASSERT_GE(allocated, 1000);
    // The cases are listed in the order of the checks: no distribution at all, more than the
    // distributed quantity in one item, and a quantity that fits alone but not together with what
    // is already allocated.
    struct Case {
        int salesOrder;
        int product;
        double quantity;
        QString message;
    } cases[] = {
        {6, 68, 100,
         QStringLiteral("Não existe Distribuição de Produção cadastrada para a empresa (1)\nAcesse os cadastros de "
                        "\"Ordem de Venda\" e \"Distribuição de Produção de Venda\" para poder continuar.")},
        {4, 79, distributed + 600,
         QStringLiteral("A quantidade distribuida na Ordem de Venda (%1) é menor do que a quantidade a produzir "
                        "informada(%2)")
             .arg(items::numberText(distributed), items::numberText(distributed + 600))},
        {4, 79, distributed - allocated + 1,
         QStringLiteral("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!\n"
                        "Programado: %1 A Programar: %2")
             .arg(items::numberText(distributed + 1), items::numberText(distributed - allocated))},
    };
    // The third case is worked out to go over by exactly 1. With 8000 distributed and 1000
    // allocated, the item asks for 7001, which is below 8000 and passes the second check. Together
    // they make 8001, shown as programmed, with 7000 still to programme.
    for (const auto& c : cases) {
        const int stored = count("true");
        const auto shown = addItem(
            [&](db::DataSet& d) {
                validItem(d);
                d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->setValue(c.product);
                // The language follows the product, which differs between the cases.
                d.findField(QStringLiteral("ID_IDIOMA"))
                    ->setValue(sql("select id_idioma_etiqueta from tavix_ven.produto "
                                   "where sequencial_produto = " +
                                   std::to_string(c.product))
                                   .c_str());
                d.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(c.salesOrder);
                d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->setValue(c.quantity);
            },
            false);
        ASSERT_EQ(shown.size(), 1u) << c.salesOrder;
        EXPECT_EQ(shown[0].text, c.message);
        // Compared with a count taken in the loop, as the order already holds the item inserted at
        // the start.
        EXPECT_EQ(count("true"), stored);
    }
}

// An open history row with situation 'A' is what makes the order active in production control. The
// item is otherwise sound, so only the change of process can be the reason for the refusal.
TEST_F(ItemsTest, EditOfAnActiveOrderCannotChangeTheProcess) {
    insertItem(88000101, kProduct, 100);
    exec(
        "insert into tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao, data_inicio) "
        "values (880001, 'A', localtimestamp)");
    // Rows written by SQL are not in the list until it is opened again. The tests below that
    // prepare items this way all open it afterwards.
    items->open();
    fw::ScopedScriptedMessages script;
    auto& d = items->Q_ItemTabelaPCP;
    d.edit();
    d.findField(QStringLiteral("ID_PROCESSO"))->setValue(102);
    EXPECT_THROW(d.post(), db::Abort);
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].text,
              QStringLiteral("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
    // The refused post leaves the data set editing. The edit is dropped before the stored process
    // is checked.
    d.cancel();
    EXPECT_EQ(count("id_processo = 101"), 1);
}

// The stored produced quantity is forgotten with a product change only when the change is
// stored: a refused edit keeps it.
TEST_F(ItemsTest, ProductChangeResetsTheProducedQuantityInItsOwnSave) {
    // Product 1 becomes product 3 in one edit that is first refused and then put right.
    insertItem(88000101, kProduct, 100);
    exec("update tavix_pcp.item_tabela_pcp set quantidade_produzida = 50 where id_item_tabela_pcp = 88000101");
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    {
        fw::ScopedScriptedMessages script;
        d.edit();
        d.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->setValue(kProduct2);
        // A minimum of 0 pieces is refused by a check that has nothing to do with the product, so
        // the first post fails after the product has already been changed in the row.
        d.findField(QStringLiteral("QTD_MINIMA_PECAS"))->setValue(0);
        EXPECT_THROW(d.post(), db::Abort);
        ASSERT_EQ(script->shown.size(), 1u);
        // Read from the table, not from the data set: resetting the produced quantity before the
        // checks have passed would show up here.
        EXPECT_EQ(sql("select quantidade_produzida from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 88000101"),
                  "50");
        // No new edit is needed, because the refused one is still open with the new product in it.
        // Only the faulty field is corrected before posting again.
        d.findField(QStringLiteral("QTD_MINIMA_PECAS"))->setValue(1);
        d.post();
        // Still 1: this is the message of the first post, and the second adds none.
        EXPECT_EQ(script->shown.size(), 1u) << text(script->shown).toStdString();
    }
    EXPECT_EQ(sql("select coalesce(quantidade_produzida::text, 'null') || ' ' || sequencial_produto from "
                  "tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 88000101"),
              "null 3");
}

// Changes the registration twice, once before and once after a setting is altered, and counts the
// audit rows each time.
TEST_F(ItemsTest, LabelRegistrationChangeWritesAnAuditRowWhenTheLogIsOn) {
    insertItem(88000101, kProduct, 100);
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    // Each change has its own message script, so the test for silence covers that change alone.
    auto change = [&d](const char* to) {
        fw::ScopedScriptedMessages script;
        d.edit();
        d.findField(QStringLiteral("REGISTRO_ROTULO"))->setValue(QString::fromLatin1(to));
        d.post();
        EXPECT_TRUE(script->shown.empty()) << text(script->shown).toStdString();
    };
    // Finds the rows by the order number at the start of their text. The semicolon ends the
    // number, so an order whose number merely begins with these digits is not counted.
    const auto audits = [] {
        return sql("select count(*) from tavix.log_tavix where observacao like 'Ordem de Produção: 880001;%'");
    };
    change("REG-2");
    EXPECT_EQ(audits(), "1");
    // The whole text is compared: order, product code and description, field, old value and new
    // value.
    EXPECT_EQ(sql("select observacao from tavix.log_tavix where observacao like 'Ordem de Produção: 880001;%'"),
              "Ordem de Produção: 880001; Produto: 10011 - " +
                  sql("select descricao from tavix_ven.produto where sequencial_produto = 1") +
                  "; Campo: REGISTRO_ROTULO; Anterior: REG-1; Atual: REG-2");
    // With this setting at 1 the second change writes no row, so the count stays at 1.
    exec("update tavix.config_tavix set ativa_log_auditoria = 1");
    change("REG-3");
    EXPECT_EQ(audits(), "1");
    exec("delete from tavix.log_tavix where observacao like 'Ordem de Produção: 880001;%'");
}

// A mixed selection: items 1 and 3 can go, item 2 has an entry lot. The call still reports
// success, because something was deleted.
TEST_F(ItemsTest, DeleteSkipsProducedItemsAndSaysSo) {
    insertItem(88000101, kProduct, 100);
    insertItem(88000102, kProduct2, 100);
    insertItem(88000103, kProduct, 100);
    produce(88000102, 12.5);
    // The manual inputs of a deleted item's product go with it; others stay.
    exec(
        "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "sequencial_produto, origem) values (88000101, 880001, 20001, 1, 'M'), (88000102, 880001, 20002, 1, 'A'), "
        "(88000103, 880001, 20003, 3, 'M')");
    items->open();
    fw::ScopedScriptedMessages script;
    // The answer given to the confirmation question. Without confirmation nothing is deleted, as
    // the next test shows.
    script->answers = {fw::Answer::Yes};
    EXPECT_TRUE(items->deleteItems({0, 1, 2}));
    EXPECT_EQ(count("true"), 1);
    EXPECT_EQ(count("id_item_tabela_pcp = 88000102"), 1);
    // Of the three inputs only 88000101 goes: it is manual ('M') and belongs to the deleted
    // product 1. 88000102 has the same product but origin 'A', and 88000103 is manual but belongs
    // to product 3, whose item stays.
    EXPECT_EQ(sql("select string_agg(id_item_tabela_pcp_insumo::text, ',' order by 1) from "
                  "tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 880001"),
              "88000102,88000103");
    // The question counts as a message too, so the notice about the skipped item is the second.
    ASSERT_EQ(script->shown.size(), 2u);
    EXPECT_EQ(script->shown[0].text, QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?"));
    EXPECT_EQ(script->shown[1].text,
              QStringLiteral(" Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!"));
    EXPECT_EQ(items->Q_ItemTabelaPCP.recordCount(), 1);
}

// Row 0 has been produced and row 1 has printed internal labels. Unlike the mixed selection above,
// here nothing in the selection can be deleted, so the call returns false.
TEST_F(ItemsTest, DeleteRefusals) {
    insertItem(88000101, kProduct, 100);
    insertItem(88000102, kProduct2, 100);
    produce(88000101, 3);
    exec("insert into tavix_pcp.impressao_etiqueta_interna (id_item_tabela_pcp) values (88000102)");
    items->open();
    // The rows selected, the answers given, and the full list of messages expected. With nothing
    // selected the question is not asked at all, so that case has no answer.
    struct Case {
        QList<int> rows;
        QList<fw::Answer> answers;
        QStringList shown;
    } cases[] = {
        {{}, {}, {QStringLiteral("É necessário selecionar o(s) item(s) a ser(em) excluídos!")}},
        {{0}, {fw::Answer::No}, {QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?")}},
        {{0},
         {fw::Answer::Yes},
         {QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?"),
          QStringLiteral(" Exclusão não permitida, item já produzido!")}},
        {{1},
         {fw::Answer::Yes},
         {QStringLiteral("Deseja excluir o(s) registro(s) selecionado(s)?"),
          QStringLiteral(" Exclusão não permitida, existem etiquetas internas impressas!")}},
    };
    // The cases can share the same two items because none of them deletes anything, which the
    // count at the end of each round confirms.
    for (const auto& c : cases) {
        fw::ScopedScriptedMessages script;
        for (auto a : c.answers) script->answers.push_back(a);
        EXPECT_FALSE(items->deleteItems(c.rows));
        QStringList shown;
        for (const auto& m : script->shown) shown << m.text;
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(count("true"), 2);
    }
}

// The tare is set by row position in the list. Rows 0 and 2 get it, and row 1 between them must
// stay as it was.
TEST_F(ItemsTest, TareOfTheSelectedItemsIsSetAndCleared) {
    insertItem(88000101, kProduct, 100);
    insertItem(88000102, kProduct2, 100);
    insertItem(88000103, kProduct, 100);
    items->open();
    fw::ScopedScriptedMessages script;
    items->changeTare({0, 2}, 1.25);
    // string_agg leaves out nulls, so an item without a tare is turned into '-' to keep its place
    // in the text.
    EXPECT_EQ(sql("select string_agg(coalesce(tara_ordem_producao::text, '-'), ',' order by id_item_tabela_pcp) from "
                  "tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
              "1.25,-,1.25");
    // A missing value clears the tare to null, which is different from setting it to 0. Only row 0
    // is selected, so the third item keeps its 1.25.
    items->changeTare({0}, std::nullopt);
    EXPECT_EQ(sql("select string_agg(coalesce(tara_ordem_producao::text, '-'), ',' order by id_item_tabela_pcp) from "
                  "tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880001"),
              "-,-,1.25");
    // One message from each of the two calls.
    ASSERT_EQ(script->shown.size(), 2u);
    EXPECT_EQ(script->shown[1].text, QStringLiteral("Processo de alteração da Tara Caixa Concluído!"));
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

// gridShiftEdit takes the shift and its new value. A shift the order does not work is refused with
// a message and Abort, and the field keeps its old value.
TEST_F(ItemsTest, GridShiftEditsOnlyTheOrdersShifts) {
    insertItem(88000101, kProduct, 100);
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    fw::ScopedScriptedMessages script;
    // The order works shift 1 only.
    EXPECT_THROW(items->gridShiftEdit(2, 1), db::Abort);
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].text,
              QStringLiteral("Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção."));
    EXPECT_EQ(d.findField(QStringLiteral("TURNO2"))->asInteger(), 0);
    d.cancel();
    // Setting shift 1 is accepted and leaves the row in edit for the user to post. The message
    // count stays at the one from the refusal, and cancelling keeps the table as it was.
    items->gridShiftEdit(1, 1);
    EXPECT_EQ(script->shown.size(), 1u) << text(script->shown).toStdString();
    EXPECT_TRUE(d.isEditing());
    d.cancel();
    EXPECT_EQ(sql("select turno1 from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp = 88000101"), "1");
}

// Quantity is the order's total weight times the product's yield times the deboning share. With a
// yield of 40 %, 1000 kg and 50 %, it comes to 400 and then 200.
TEST_F(ItemsTest, GridDeboningPercentageSetsTheQuantityFromTheYield) {
    insertItem(88000101, kProduct, 100);
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    const double yield = d.findField(QStringLiteral("RENDIMENTO_PRODUTO"))->asFloat();
    // A yield of zero would make the expected quantity zero too, and the test would say little
    // about the formula.
    ASSERT_NE(yield, 0) << "product 1 has a standard yield in the demo";
    // The order's total weight as the order row shows it.
    order->edit();
    // The weight is set only in the open order row, without posting, as the calculation reads it
    // from there.
    order->findField(QStringLiteral("PESO_TOTAL"))->setValue(1000);
    items->gridDeboningEdit(50);
    EXPECT_NEAR(d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->asFloat(), yield / 100 * 1000 * 50 / 100, 1e-9);
    d.cancel();
    // A percentage of 0 does not set the quantity to 0: the item keeps its stored 100.
    items->gridDeboningEdit(0);
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->asFloat(), 100);
    d.cancel();
}

// The item starts without a sales order, so its allocation shows 0. Setting and clearing the order
// from the grid must recompute it at once, without a post.
TEST_F(ItemsTest, GridSalesOrderRecomputesTheAllocation) {
    insertItem(88000101, 79, 100);
    exec("update tavix_pcp.item_tabela_pcp set id_idioma = 2 where id_item_tabela_pcp = 88000101");
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("TOTAL_ALOCADO"))->asFloat(), 0);
    items->gridSalesOrderEdit(4);
    // The stored item was not part of sales order 4, so its full 100 is added to what the database
    // already counts.
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("TOTAL_ALOCADO"))->asFloat(),
                     std::stod(sql("select pkg_ordem_venda.total_alocado(4, 79, 1)")) + 100);
    // Clearing the cell stores null in the field, not an empty text, and the allocation falls back
    // to 0.
    items->gridSalesOrderEdit(QString());
    EXPECT_TRUE(d.findField(QStringLiteral("ID_ORDEM_VENDA"))->isNull());
    EXPECT_DOUBLE_EQ(d.findField(QStringLiteral("TOTAL_ALOCADO"))->asFloat(), 0);
    d.cancel();
}

// An edited item: its sales order cannot change once something was produced, and the
// quantity cannot fall below what was produced.
TEST_F(ItemsTest, EditedItemKeepsWhatWasProduced) {
    insertItem(88000101, kProduct, 100);
    produce(88000101, 60);
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    // The quantity is compared after rounding to three decimals. 59.9994 becomes 59.999, which is
    // below the 60 produced, and is refused.
    struct Case {
        std::function<void()> change;
        QString message;
    } cases[] = {
        {[&] { d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->setValue(59.9994); },
         QStringLiteral(" Atenção: Quantidade à produzir menor que Quantidade produzida! ")},
        {[&] { d.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(25); },
         QStringLiteral("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!")},
    };
    for (const auto& c : cases) {
        fw::ScopedScriptedMessages script;
        d.edit();
        c.change();
        EXPECT_THROW(d.post(), db::Abort);
        ASSERT_EQ(script->shown.size(), 1u);
        EXPECT_EQ(script->shown[0].text, c.message);
        // Puts the stored values back, so the next case does not carry over the change just
        // refused.
        d.cancel();
    }
    // 59.9996 rounds to the produced 60.000: accepted.
    fw::ScopedScriptedMessages script;
    d.edit();
    d.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))->setValue(59.9996);
    d.post();
    EXPECT_TRUE(script->shown.empty()) << text(script->shown).toStdString();
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

// The item has no sales order at first, so the refusal is about the order it would move to, not
// the one it leaves.
TEST_F(ItemsTest, AnEditedItemCannotMoveToAShippedSalesOrder) {
    insertItem(88000101, 120, 100);
    // insertItem writes language 1, so it is brought into line with product 120 before the list is
    // opened.
    exec("update tavix_pcp.item_tabela_pcp set id_idioma = 2 where id_item_tabela_pcp = 88000101");
    items->open();
    auto& d = items->Q_ItemTabelaPCP;
    fw::ScopedScriptedMessages script;
    d.edit();
    d.findField(QStringLiteral("ID_ORDEM_VENDA"))->setValue(1);
    EXPECT_THROW(d.post(), db::Abort);
    ASSERT_EQ(script->shown.size(), 1u);
    EXPECT_EQ(script->shown[0].text, QStringLiteral("Operação não Permitida!\nOrdem de Venda Expedida."));
    d.cancel();
    EXPECT_EQ(sql("select coalesce(id_ordem_venda::text, '-') from tavix_pcp.item_tabela_pcp where id_item_tabela_pcp "
                  "= 88000101"),
              "-");
}

}  // namespace
}  // namespace itemstest

namespace itemstest {
namespace {

// The pre-payment programs the checks call: an advance bound to the sales order (or to one
// of its invoices) lets production be programmed, and its amount is what the item's
// quantity is measured against.
TEST_F(ItemsTest, PrePaymentPrograms) {
    // These calls go straight to the database functions, so a wrong answer here can be told apart
    // from a fault in the item checks that use them. The answer is 1 when production may be
    // programmed and 0 when it may not.
    EXPECT_EQ(sql("select pkg_item_tabela_pcp.adiantamento_vinculado(4)"), "1");  // no pre-payment
    EXPECT_EQ(sql("select pkg_item_tabela_pcp.adiantamento_vinculado(3)"), "0");  // pre-payment, nothing bound
    EXPECT_EQ(sql("select pkg_item_tabela_pcp.adiantamento_vinculado(2)"), "1");  // advance bound
    // A null sales order gives null, neither yes nor no. It is turned into text to make it visible
    // in the comparison.
    EXPECT_EQ(sql("select coalesce(pkg_item_tabela_pcp.adiantamento_vinculado(null)::text, 'null')"), "null");
    // The percentage, the amount due for the quantity, and the amount paid. At 100 % a quantity of
    // 1000 comes to 5130.00, or 5.13 a unit, well within the 102250.00 paid.
    EXPECT_EQ(sql("select percentual || ' ' || calculado || ' ' || pago from "
                  "pkg_item_tabela_pcp.adiantamento_item(14, 33, 1000)"),
              "100 5130.00 102250.00");
    // An advance bound to an invoice of the sales order counts too.
    exec("insert into tavix_ven.invoice (id_invoice, id_ordem_venda, numero) values (880001, 3, 'T-1')");
    exec("insert into tavix_fin.ordem_pagamento (id_ordem_pagamento, codigo_empresa) values (880001, 1)");
    // The payment line names only the invoice and not the sales order, so sales order 3 can be
    // reached through the invoice alone.
    exec(
        "insert into tavix_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_invoice, tipo, "
        "valor_vinculado) values (880001, 880001, 880001, 'A', 10)");
    EXPECT_EQ(sql("select pkg_item_tabela_pcp.adiantamento_vinculado(3)"), "1");
    // Takes the lowest product number of the sales order, as it needs some product the order
    // sells. The amount paid is the 10 bound above.
    EXPECT_EQ(sql("select pago from pkg_item_tabela_pcp.adiantamento_item(3, (select min(sequencial_produto) from "
                  "tavix_ven.ordem_venda_item where id_ordem_venda = 3), 1)"),
              "10");
    // The payment line refers to the other two rows, so it is deleted before them.
    exec("delete from tavix_fin.ordem_pagamento_item where id_ordem_pagamento_item = 880001");
    exec("delete from tavix_fin.ordem_pagamento where id_ordem_pagamento = 880001");
    exec("delete from tavix_ven.invoice where id_invoice = 880001");
    // No row for a sales order without pre-payment or a product it does not sell.
    EXPECT_EQ(sql("select count(*) from pkg_item_tabela_pcp.adiantamento_item(4, 79, 10)"), "0");
    EXPECT_EQ(sql("select count(*) from pkg_item_tabela_pcp.adiantamento_item(14, 1, 10)"), "0");
}

}  // namespace
}  // namespace itemstest
