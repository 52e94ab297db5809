// The checks before an item is stored: each refusal shows its own message, the first
// failing check wins, and nothing reaches the database.
#include <QDateTime>

#include "ItemsFixture.h"
#include "db/Values.h"

namespace itemstest {
namespace {

// A wall-clock time counted from today, at 08:00 unless another hour is given, so the date cases
// hold on whichever day the tests run. day(-1) is yesterday at 08:00 and day(0, 10) is today at
// 10:00.
QDateTime day(int offset, int hour = 8) { return db::wallClock(QDate::currentDate().addDays(offset), QTime(hour, 0)); }

// One refusal. The test starts from the fixture's valid item, so change needs to spoil only what
// the case is about, together with the fields that keep another refusal from coming first. dialog
// has a default, so cases made without the item dialog leave it out.
struct CheckCase {
    // Becomes the last part of the test's name, so it must be unique within the table.
    const char* name;
    std::function<void(ItemsTest*)> arrange;   // database state the case needs
    std::function<void(db::DataSet&)> change;  // fields changed from a storable item
    // The exact text expected. It may hold %1, %2 or %3 where the application shows a description
    // kept in the database. The test fills these in when it runs, because the table itself is
    // built during static initialisation, before any fixture has been set up.
    QString message;
    bool dialog = false;  // made while the item dialog shows
};

// Joins the item fixture with the case parameter: TEST_P needs a fixture class that offers
// GetParam, while the plain TEST_F tests use ItemsTest directly.
class CheckTable : public ItemsTest, public ::testing::WithParamInterface<CheckCase> {};

// Runs once for each row of kCases. The order matters: arrange first, then the dialog flag, then
// the row count, and only then the attempt to add the item.
TEST_P(CheckTable, RefusesWithItsMessageAndWritesNothing) {
    const CheckCase& c = GetParam();
    // Cases that need no special database state pass nullptr, which leaves the function empty.
    // Calling an empty std::function would throw, hence the test before the call.
    if (c.arrange) c.arrange(this);
    items->dialogShowing = c.dialog;
    // Counted after arrange, since some cases insert an item of their own. In duplicate_priority
    // the count is already 1 here and must still be 1 at the end.
    const int before = count("true");
    const auto shown = addItem(
        [&](db::DataSet& d) {
            // The valid values go in first and the case's change comes on top. The other way round
            // validItem could overwrite the very field the case spoils.
            validItem(d);
            c.change(d);
        },
        false);
    // Exactly one message: a second one would mean that checking went on after the first refusal.
    // It is an ASSERT because shown[0] is read below and must exist.
    ASSERT_EQ(shown.size(), 1u);
    QString expected = c.message;
    // Each marker stands for one particular row: %1 for the blocking reason with id 1, %2 for the
    // description of product 1, %3 for that of product 3. A case that uses another row needs a
    // marker and a lookup of its own.
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(QString::fromStdString(
            sql("select descricao from tavix_mat.motivo_bloqueio_endereco where id_motivo_bloqueio_endereco = 1")));
    // replace names its marker outright, whereas arg fills whichever marker has the lowest number
    // in the text. A message with neither %2 nor %3 passes through both steps unchanged.
    if (expected.contains(QLatin1String("%2")))
        expected.replace(
            QLatin1String("%2"),
            QString::fromStdString(sql("select descricao from tavix_ven.produto where sequencial_produto = 1")));
    if (expected.contains(QLatin1String("%3")))
        expected.replace(
            QLatin1String("%3"),
            QString::fromStdString(sql("select descricao from tavix_ven.produto where sequencial_produto = 3")));
    EXPECT_EQ(shown[0].text, expected);
    EXPECT_EQ(count("true"), before);
}

// Shorthand for the cases below. The result of findField is used without a test, so f has to name
// a field the data set really has.
void setf(db::DataSet& d, const char* f, const QVariant& v) { d.findField(QLatin1String(f))->setValue(v); }
// The item made for a sales order's product, in the product's label language.
void onSalesOrder(db::DataSet& d, int salesOrder, int product) {
    setf(d, "ID_ORDEM_VENDA", salesOrder);
    setf(d, "SEQUENCIAL_PRODUTO", product);
    // The language is read from the product's row, so the same helper serves products with
    // different label languages, such as 21 and 82 in the cases below.
    setf(
        d, "ID_IDIOMA",
        QString::fromStdString(ItemsTest::sql(
            "select id_idioma_etiqueta from tavix_ven.produto where sequencial_produto = " + std::to_string(product))));
}

// The rows are independent of each other, and their order here says nothing about the order of the
// checks. Where an earlier check would get in the way, the case fills in or switches off what that
// check looks at. The names and messages are what tell two similar cases apart when one fails.
const CheckCase kCases[] = {
    {"duplicate_priority",
     [](ItemsTest*) {
         // Written straight into the table, past the checks, so the row can do without fields a
         // stored item would need. It holds product 1 with priority 1 in the fixture order, the
         // pair the message then names.
         ItemsTest::exec(
             "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
             "prioridade_producao, id_processo, quantidade_produzir) values (88000101, 880001, 1, 1, 101, 5)");
     },
     [](db::DataSet&) {},
     QStringLiteral("ATENÇÃO! Já existe um produto \"10011\" com a prioridade \"1\" cadastrado para está ordem de "
                    "produção. Por favor verifique.")},
    {"min_pieces", nullptr, [](db::DataSet& d) { setf(d, "QTD_MINIMA_PECAS", 0); },
     QStringLiteral("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais")},
    {"max_pieces", nullptr, [](db::DataSet& d) { setf(d, "QTD_MAXIMA_PECAS", 0); },
     QStringLiteral("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais")},
    {"min_weight", nullptr, [](db::DataSet& d) { setf(d, "LIMITE_MINIMO_PESO", 0); },
     QStringLiteral("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.")},
    {"max_weight", nullptr, [](db::DataSet& d) { setf(d, "LIMITE_MAXIMO_PESO", QVariant()); },
     QStringLiteral("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.")},
    {"label_before_slaughter", nullptr,
     [](db::DataSet& d) {
         // The label date is a whole day earlier than the slaughter date. Equal dates would be
         // accepted according to the message, so the label date must be strictly earlier to be
         // refused.
         setf(d, "DATA_ABATE", day(0));
         setf(d, "DATA_ETIQUETA", day(-1));
     },
     QStringLiteral("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.")},
    {"production_before_slaughter", nullptr,
     [](db::DataSet& d) {
         // Both times fall on the same day, 09:00 against 10:00. The refusal therefore depends on
         // the time of day as well: comparing the dates alone would find them equal and let the
         // item through.
         setf(d, "DATA_ABATE", day(0, 10));
         setf(d, "DATA_PRODUCAO", day(0, 9));
     },
     QStringLiteral("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.")},
    {"pallet_on_slaughter_lot_line", nullptr, [](db::DataSet& d) { setf(d, "IMPRIME_ETIQUETA_PALLET", 1); },
     QStringLiteral("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o "
                    "Controle de Lote Abate ativo!")},
    {"pallet_without_quantity",
     [](ItemsTest*) {
         ItemsTest::exec("update tavix_pcp.linha_producao set lote_abate_etiqueta = 0 where id_linha_producao = 1");
     },
     [](db::DataSet& d) { setf(d, "IMPRIME_ETIQUETA_PALLET", 1); },
     QStringLiteral(
         "Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!")},
    {"automatic_address_missing", nullptr, [](db::DataSet& d) { setf(d, "ENDERECAR_AUTOMATICAMENTE", 1); },
     QStringLiteral("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!")},
    {"address_not_automatic", nullptr, [](db::DataSet& d) { setf(d, "ID_ENDERECO_ALMOXARIFADO", 11111); },
     QStringLiteral("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!")},
    {"zero_quantity", nullptr, [](db::DataSet& d) { setf(d, "QUANTIDADE_PRODUZIR", 0); },
     QStringLiteral("Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!")},
    {"blocked_address",
     [](ItemsTest*) {
         // Blocking takes two writes: the address gets situation 'B', and a history row of type
         // 'B' ties it to reason 1. The description of that reason is what the test puts in place
         // of %1.
         ItemsTest::exec(
             "update tavix_mat.endereco_almoxarifado set situacao = 'B' where id_endereco_almoxarifado = 11211");
         ItemsTest::exec(
             "insert into tavix_mat.historico_bloqueio_endereco (id_historico_bloqueio_endereco, "
             "id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data) values (880001, 11211, 1, "
             "'B', localtimestamp)");
     },
     [](db::DataSet& d) {
         // The address comes together with the automatic flag. Either one without the other has
         // its own refusal, shown by the two address cases above.
         setf(d, "ID_ENDERECO_ALMOXARIFADO", 11211);
         setf(d, "ENDERECAR_AUTOMATICAMENTE", 1);
     },
     QStringLiteral("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\"")},
    {"label_date_too_far", nullptr,
     [](db::DataSet& d) {
         // The production date is set as well, so the distance is fixed: day 3 less day 0 is 3
         // days, one more than the 2 the message allows. The next case leaves the production date
         // as validItem has it.
         setf(d, "DATA_PRODUCAO", day(0));
         setf(d, "DATA_ETIQUETA", day(3));
     },
     QStringLiteral("Data Etiqueta não pode ser maior que ( 2) dias da Data Produção, conforme parametrizado na Linha "
                    "de Produção. Verifique! ")},
    {"label_date_from_programming", nullptr, [](db::DataSet& d) { setf(d, "DATA_ETIQUETA", day(3)); },
     QStringLiteral("Data Etiqueta não pode ser maior que ( 2) dias da Data Produção, conforme parametrizado na Linha "
                    "de Produção. Verifique! ")},
    {"no_language", nullptr, [](db::DataSet& d) { setf(d, "ID_IDIOMA", QVariant()); },
     QStringLiteral("Atenção! Informe o Idioma na aba \"Layout Etiquetas\"")},
    {"product_of_other_company", nullptr, [](db::DataSet& d) { setf(d, "SEQUENCIAL_PRODUTO", 142); },
     QStringLiteral("Produto não cadastrado. Informe um produto para inclusão da ordem de produção.")},
    {"no_process", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCESSO", QVariant()); },
     QStringLiteral("Operação não permitida! É obrigatório informar o Processo. Por favor verifique.")},
    {"process_not_of_line", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCESSO", 106); },
     QStringLiteral(
         "ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.")},
    {"items_of_other_group",
     [](ItemsTest*) {
         // The order already holds an item in process 103, which belongs to group 1, so adding the
         // unchanged valid item, in process 101, is refused.
         ItemsTest::exec(
             "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
             "prioridade_producao, id_processo, quantidade_produzir) values (88000101, 880001, 3, 1, 103, 5)");
     },
     [](db::DataSet&) {},
     QStringLiteral(
         "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"1\", "
         "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
    {"sheet_without_raw_material",
     [](ItemsTest*) {
         // The product's own sheet names its quarter; this case needs a product without one.
         ItemsTest::exec("update tavix_ven.produto set id_ficha_tecnica = null where sequencial_produto = 1");
     },
     [](db::DataSet& d) { setf(d, "ID_PROCESSO", 104); },
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Produto 10011 - %2 não possui nenhum item configurado como "
                    "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")},
    {"destination_line_missing", nullptr, [](db::DataSet& d) { setf(d, "GERA_CONSUMO_AUTO_OP_DESTINO", 1); },
     QStringLiteral("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.")},
    {"destination_process_missing", nullptr,
     [](db::DataSet& d) {
         // The three destination cases build on each other: first the flag alone, then the flag
         // with a line, then the flag, line and process. Each step satisfies the refusal before it
         // and meets the next one.
         setf(d, "GERA_CONSUMO_AUTO_OP_DESTINO", 1);
         setf(d, "ID_LINHA_PRODUCAO_DESTINO", 2);
     },
     QStringLiteral("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.")},
    {"destination_not_automatic_entry", nullptr,
     [](db::DataSet& d) {
         setf(d, "GERA_CONSUMO_AUTO_OP_DESTINO", 1);
         setf(d, "ID_LINHA_PRODUCAO_DESTINO", 2);
         setf(d, "ID_PROCESSO_DESTINO", 104);
     },
     QStringLiteral("Operação não permitida! O Processo Destino informado não está configurado como Entrada "
                    "Automática. Por favor verifique.")},
    {"customer_order_missing", nullptr, [](db::DataSet& d) { setf(d, "SEQUENCIAL_PEDIDO", 987654); },
     QStringLiteral("ATENÇÃO! Pedido não localizado. Por favor verifique.")},
    {"counter_mark_required", nullptr, [](db::DataSet& d) { onSalesOrder(d, 5, 21); },
     QStringLiteral("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.")},
    {"advance_not_bound", nullptr,
     [](db::DataSet& d) {
         // Sales order 12 and product 82 get past the checks on the sales order itself, and the
         // counter mark below keeps the refusal of counter_mark_required from coming first. What
         // is left is the missing advance payment.
         onSalesOrder(d, 12, 82);
         setf(d, "ID_OV_CONTRA_MARCA_ITEM", 1);
     },
     QStringLiteral("Ordem Venda (12) está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma "
                    "ordem de pagamento de adiantamento vinculada!")},
    {"product_not_in_sales_order", nullptr, [](db::DataSet& d) { setf(d, "ID_ORDEM_VENDA", 25); },
     QStringLiteral("Produto inexistente nesta ordem de venda !")},
    {"blocked_material",
     [](ItemsTest*) {
         // The block is only a history row of type 'B' for material 10001. It names no reason, and
         // the expected message has nothing between the colon and the line break.
         ItemsTest::exec(
             "insert into tavix_mat.historico_bloqueio_material (id_historico_bloqueio_material, "
             "codigo_material, tipo, data) values (880001, 10001, 'B', localtimestamp)");
     },
     [](db::DataSet&) {},
     QStringLiteral("Operação não permitida. Este produto esta bloqueado: \nVerifique o cadastro de produtos.")},
    {"secondary_layout_inactive",
     [](ItemsTest*) { ItemsTest::exec("update tavix_ven.layout_exp set ativo = 0 where id_layout_exp = 3"); },
     [](db::DataSet& d) {
         // The standard layout is filled in with a different, active one. Without it the item
         // would be refused for having a secondary layout alone, and with 3 in both fields for
         // having the same layout twice.
         setf(d, "ID_LAYOUT_EXP", 1);
         setf(d, "ID_LAYOUT_EXP_SECUNDARIO", 3);
     },
     QStringLiteral("O Layout (3) encontra-se inativo! Por favor, verifique! ")},
    {"secondary_layout_alone", nullptr, [](db::DataSet& d) { setf(d, "ID_LAYOUT_EXP_SECUNDARIO", 1); },
     QStringLiteral("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por "
                    "favor, verifique! ")},
    {"secondary_layout_same", nullptr,
     [](db::DataSet& d) {
         setf(d, "ID_LAYOUT_EXP", 1);
         setf(d, "ID_LAYOUT_EXP_SECUNDARIO", 1);
     },
     QStringLiteral("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por "
                    "favor, verifique! ")},
    {"raw_material_of_other_group",
     [](ItemsTest*) {
         // The counterpart of items_of_other_group: here the order has no item yet, but a raw
         // material row in process 103 already ties it to group 1.
         ItemsTest::exec(
             "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
             "id_procedencia, id_processo) values (880001, 880001, 1, 1, 103)");
     },
     [](db::DataSet&) {},
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo "
                    "\"1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
    {"sheet_with_two_raw_materials",
     [](ItemsTest*) {
         ItemsTest::exec("insert into tavix_pcp.ficha_tecnica (id_ficha_tecnica, descricao) values (880001, 'itens')");
         // Two rows of kind 'M' on one sheet. One such row would be a clear answer; with two the
         // raw material is ambiguous and the item is refused.
         ItemsTest::exec(
             "insert into tavix_pcp.ficha_tecnica_item (id_ficha_tecnica_item, id_ficha_tecnica, "
             "codigo_material, especie) values (880001, 880001, 20001, 'M'), (880002, 880001, 20002, 'M')");
         ItemsTest::exec("update tavix_ven.produto set id_ficha_tecnica = 880001 where sequencial_produto = 3");
     },
     [](db::DataSet& d) {
         // Process 104 is also the one used by sheet_without_raw_material, so both cases reach the
         // look at the sheet, here with product 3, whose description fills %3.
         setf(d, "SEQUENCIAL_PRODUTO", 3);
         setf(d, "ID_PROCESSO", 104);
     },
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Produto 10013 - %3 possui mais de um item configurado como "
                    "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")},
    {"dialog_priority_missing", nullptr, [](db::DataSet& d) { setf(d, "PRIORIDADE_PRODUCAO", 0); },
     QStringLiteral("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."), true},
    {"dialog_lot_of_reprocessing", nullptr, [](db::DataSet& d) { setf(d, "ID_PARAMETRO_LOTE", 102); },
     QStringLiteral("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."), true},
    {"dialog_logistics_code", nullptr, [](db::DataSet& d) { setf(d, "CODIGO_LOGISTICA", 10); },
     QStringLiteral("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "), true},
    {"dialog_box_end_layout_missing", nullptr,
     [](db::DataSet& d) {
         // This pair of movement values is what makes the box-end layout compulsory in the dialog.
         // The case leaves ID_LAYOUT_EXP untouched so that it is missing.
         setf(d, "FORMA_MOVIMENTACAO", QStringLiteral("C"));
         setf(d, "MOVIMENTACAO_PRODUCAO", QStringLiteral("A"));
     },
     QStringLiteral("Atenção! Layout Etiqueta Testeita Padrão não informado! "), true},
    {"dialog_box_end_layout_inactive",
     [](ItemsTest*) { ItemsTest::exec("update tavix_ven.layout_exp set ativo = 0 where id_layout_exp = 3"); },
     [](db::DataSet& d) { setf(d, "ID_LAYOUT_EXP", 3); },
     QStringLiteral("O Layout (3) encontra-se inativo! Por favor, verifique! "), true},
    {"dialog_export_product_without_sales_order", nullptr,
     [](db::DataSet& d) {
         // A layout is given so that its absence cannot be the reason. The message quotes the
         // product code from the field set here, 10012, while SEQUENCIAL_PRODUTO stays that of the
         // valid item.
         setf(d, "ID_LAYOUT_EXP", 1);
         setf(d, "CODIGO_PRODUTO", QStringLiteral("10012"));
         setf(d, "PRODUTO_EXPORTACAO", 1);
     },
     QStringLiteral("O Produto 10012 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda "
                    "para produção!"),
     true},
    // Two failures at once: the earlier check speaks.
    {"first_failure_wins", nullptr,
     [](db::DataSet& d) {
         // Each of these values is refused on its own in zero_quantity, max_pieces and no_process.
         // Only the text about the maximum pieces may appear, which fixes that check ahead of the
         // other two. Moving the checks around in the application breaks this case even if each
         // still works.
         setf(d, "QUANTIDADE_PRODUZIR", 0);
         setf(d, "QTD_MAXIMA_PECAS", 0);
         setf(d, "ID_PROCESSO", QVariant());
     },
     QStringLiteral("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais")},
};

// Names each test after its case instead of its index, so a failure reads as, for example,
// Items/CheckTable.RefusesWithItsMessageAndWritesNothing/min_pieces.
INSTANTIATE_TEST_SUITE_P(Items, CheckTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace itemstest
