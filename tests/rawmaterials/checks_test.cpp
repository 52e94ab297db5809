// The checks before a raw material is stored: each refusal shows its own message, the
// first failing check wins, and nothing reaches the database — the order's items included.
#include <QDate>
#include <QDateTime>

#include "RawMaterialsFixture.h"
#include "db/Values.h"

namespace rawtest {
namespace {

// Midnight of the day `offset` days from today, so day(-1) is yesterday at 00:00. Counting from
// today keeps rules such as the seven-day limit on hanging orders valid on whichever day the tests
// run.
QDateTime day(int offset) { return db::wallClock(QDate::currentDate().addDays(offset), QTime(0, 0)); }
// The form in which the expected messages quote a date. They are compared as whole texts, so
// another format here would fail the cases that use it.
QString dayText(int offset) { return QDate::currentDate().addDays(offset).toString(QStringLiteral("dd/MM/yyyy")); }
// The same day as an SQL expression, to be pasted unquoted into a statement: sqlDay(-1) gives
// "(current_date + -1)::timestamp". The parentheses make the cast apply to the sum. Rows stored
// with it match day(-1) only while the database and the test process agree on today's date.
std::string sqlDay(int offset) { return "(current_date + " + std::to_string(offset) + ")::timestamp"; }

// One refusal: the state it needs, the single change that provokes it and the message expected. A
// row should break only the check it names, because an earlier failing check would show its own
// message instead.
struct CheckCase {
    const char* name;
    // May be null when the fixture's own data is enough; the test looks before calling it.
    std::function<void()> arrange;             // database state the case needs
    // Called without a null check, so a case that changes nothing still needs an empty lambda:
    // calling an empty std::function throws.
    std::function<void(db::DataSet&)> change;  // fields changed from a storable raw material
    QString message;
    fw::Icon icon = fw::Icon::Warning;
    // With 0 the test adds a raw material. Any other value has to be the id of a row that
    // `arrange` stores.
    int edit = 0;  // the stored raw material to change instead of adding one
};

class CheckTable : public RawMaterialsTest, public ::testing::WithParamInterface<CheckCase> {};

// Runs one row of kCases: arrange, reopen, snapshot the order, try to save, then compare the
// messages and the snapshot.
TEST_P(CheckTable, RefusesWithItsMessageAndWritesNothing) {
    const CheckCase& c = GetParam();
    if (c.arrange) c.arrange();
    // `arrange` writes by SQL, behind the editor's data sets, so reopening has to come after it.
    reopen();
    // Each row is turned into text as a whole, so a change in any column shows, not only a
    // different number of rows. Ordering by id keeps the string stable, and coalesce gives an
    // empty string where string_agg over no rows would give null.
    const std::string rawBefore =
        sql("select coalesce(string_agg(o::text, '|' order by id_ordem_producao), '') from tavix_pcp.ordem_producao o "
            "where id_tabela_pcp = 880201");
    const std::string itemsBefore = sql(
        "select coalesce(string_agg(i::text, '|' order by id_item_tabela_pcp), '') from tavix_pcp.item_tabela_pcp i "
        "where id_tabela_pcp = 880201");
    // An added row first gets storable values and then the change, since the other order would
    // overwrite the change. An edited row keeps what `arrange` stored, so only the changed field
    // differs.
    auto fill = [&](db::DataSet& d) {
        if (!c.edit) validRawMaterial(d);
        c.change(d);
    };
    // The last argument says that the save is expected to be refused.
    const auto shown = c.edit ? changeRawMaterial(c.edit, fill, false) : addRawMaterial(fill, false);
    // Exactly one message proves that the checks stop at the first failure. It has to be an ASSERT
    // because the lines below read element 0.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.message);
    EXPECT_EQ(shown[0].icon, c.icon);
    // Compared with the snapshot rather than with an empty result, because some cases store a raw
    // material beforehand and that row must survive unchanged.
    EXPECT_EQ(sql("select coalesce(string_agg(o::text, '|' order by id_ordem_producao), '') from "
                  "tavix_pcp.ordem_producao o where id_tabela_pcp = 880201"),
              rawBefore);
    EXPECT_EQ(sql("select coalesce(string_agg(i::text, '|' order by id_item_tabela_pcp), '') from "
                  "tavix_pcp.item_tabela_pcp i where id_tabela_pcp = 880201"),
              itemsBefore)
        << "a refused raw material leaves the items alone";
}

// Adds an item to produce to the order, with 10 planned. `abate` is pasted as SQL, so it takes
// sqlDay(-1) or the word null, not a quoted date. Process 101 is the default; 103 serves the case
// of another process group.
void item(int id, const std::string& abate, int produced, int process = 101) {
    RawMaterialsTest::exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
        "id_processo, quantidade_produzir, data_abate, quantidade_produzida, sif) values (" +
        std::to_string(id) + ", 880201, 1, " + std::to_string(process) + ", 10, " + abate + ", " +
        std::to_string(produced) + ", 77)");
}
void obligeReception() {
    RawMaterialsTest::exec(
        "update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 1 "
        "where id_linha_producao = 1");
}

// The table is filled before the tests start, so its lambdas capture nothing and reach the
// database through static members of the fixture. The messages, dayText included, are built at
// that moment, while day() and sqlDay() inside the lambdas run with the test.
const CheckCase kCases[] = {
    {"date_change_with_weighings",
     [] {
         // The extra columns and their values are two fragments appended to the insert, so each
         // begins with a comma. The stored date is yesterday and the change makes it two days ago,
         // which is a real change of date.
         RawMaterialsTest::storedRawMaterial(88020101, kProduct, ", data_abate", ", " + sqlDay(-1));
         RawMaterialsTest::exec(
             "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, "
             "numero, peso, forma_entrada) values (88020101, 134, 1, 20, 'M')");
     },
     [](db::DataSet& d) { setf(d, "DATA_ABATE", day(-2)); },
     QStringLiteral("Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da "
                    "Desossa!"),
     fw::Icon::Warning, 88020101},
    {"date_change_with_slaughter_lots",
     [] {
         // The same change of date as in the case above, but the row is tied to a slaughter lot
         // instead of a weighing, which leads to the other message. Taking the lowest existing lot
         // avoids depending on a particular id.
         RawMaterialsTest::storedRawMaterial(88020101, kProduct, ", data_abate", ", " + sqlDay(-1));
         RawMaterialsTest::exec(
             "insert into tavix_pcp.ordem_producao_lote (id_ordem_producao, id_lote_abate) "
             "select 88020101, min(id_lote_abate) from tavix_pec.lote_abate");
     },
     [](db::DataSet& d) { setf(d, "DATA_ABATE", day(-2)); },
     QStringLiteral("Não é permitido alterar a Data de Abate, existem lotes de abate informados!"), fw::Icon::Warning,
     88020101},
    {"items_with_several_dates",
     [] {
         // The typed date equals that of the first item, so the refusal comes from the items
         // disagreeing with each other.
         item(88020111, sqlDay(-1), 5);
         item(88020112, sqlDay(-2), 0);
     },
     [](db::DataSet& d) { setf(d, "DATA_ABATE", day(-1)); },
     QStringLiteral("Existem itens à produzir com \"data de abate\" diferentes.\nAcerte os itens para deixar com uma "
                    "data de abate única!")},
    {"items_of_another_date",
     [] {
         // Both items agree on yesterday and the typed date is two days ago. The message therefore
         // quotes dayText(-1), the date of the items, not the typed one.
         item(88020111, sqlDay(-1), 0);
         item(88020112, sqlDay(-1), 5);  // not the first item: every item counts
     },
     [](db::DataSet& d) { setf(d, "DATA_ABATE", day(-2)); },
     QStringLiteral("A \"data de abate\" informada é diferente da cadastrada nos itens à serem produzidos.\nTodos os "
                    "itens possuem data de abate \"") +
         dayText(-1) + QStringLiteral("\"!"),
     fw::Icon::Error},
    {"no_slaughter_date_for_a_dated_destination",
     [] {
         RawMaterialsTest::exec(
             "update tavix_pec.destino_abate set data_abate = 1 "
             "where id_destino_abate = 4");
         // Written out instead of calling item(), which has no parameter for the sales order. The
         // item has no slaughter date, and the raw material is left as validRawMaterial fills it.
         RawMaterialsTest::exec(
             "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, "
             "sequencial_produto, id_processo, quantidade_produzir, id_ordem_venda) values "
             "(88020111, 880201, 1, 101, 10, 1)");
     },
     [](db::DataSet&) {}, QStringLiteral("Operação não realizada! Data Abate não foi informada. Por favor Verifique!"),
     fw::Icon::Information},
    {"no_origin", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCEDENCIA", QVariant()); },
     QStringLiteral("Operação não realizada! Procedência não foi informada."), fw::Icon::Information},
    {"invoice_origin_without_reception", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCEDENCIA", 3); },
     QStringLiteral("Operação não realizada! Ordem de Recebimento deve ser informada.")},
    {"slaughter_origin_without_date", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCEDENCIA", 1); },
     QStringLiteral("Operação não realizada! Data do Abate deve ser informada.")},
    {"reception_of_another_company", nullptr, [](db::DataSet& d) { setf(d, "ID_RECEPCAO_PRODUTO", 201); },
     QStringLiteral("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!")},
    {"traced_item_of_another_product", nullptr,
     [](db::DataSet& d) {
         // Traced item 101001 does belong to reception 101; only the product is changed, so the
         // product alone makes the search fail.
         setf(d, "ID_RECEPCAO_PRODUTO", 101);
         setf(d, "ID_RECEPCAO_ITEM_RASTREADO", 101001);
         setf(d, "CODIGO_PRODUTO", QStringLiteral("10731"));
     },
     QStringLiteral("ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique."),
     fw::Icon::Error},
    {"unknown_slaughter_line", nullptr, [](db::DataSet& d) { setf(d, "ID_LINHA_PRODUCAO_ABATE", 1); },
     QStringLiteral("Linha de Produção Abate não cadastrada!")},
    {"slaughter_lot_without_date", nullptr, [](db::DataSet& d) { setf(d, "NUMERO_LOTE", 1); },
     QStringLiteral("Atenção, informe a data do Abate!")},
    {"slaughter_lot_not_found", nullptr,
     [](db::DataSet& d) {
         // Date and slaughter line are both filled, so neither the missing date nor an unknown
         // line refuses first and the search for lot 9999 is reached.
         setf(d, "NUMERO_LOTE", 9999);
         setf(d, "DATA_ABATE", day(0));
         setf(d, "ID_LINHA_PRODUCAO_ABATE", 3);
     },
     QStringLiteral("Lote Abate não encontrado para a Data de Abate e a Linha de Produção Abate informadas!")},
    {"no_product", nullptr, [](db::DataSet& d) { setf(d, "CODIGO_PRODUTO", QVariant()); },
     QStringLiteral("É Necessário Informar o Produto!")},
    {"same_product_twice", [] { RawMaterialsTest::storedRawMaterial(88020101, kProduct); }, [](db::DataSet&) {},
     QStringLiteral("Produto Informado já Cadastrado para Esta O.P.")},
    {"lot_of_another_family", nullptr, [](db::DataSet& d) { setf(d, "NUMERO_LOTE_PRODUCAO", 5); },
     QStringLiteral("Este Lote não pertence à Família Traseiro Bovino!"), fw::Icon::Error},
    {"reprocessing_lot_on_production", nullptr, [](db::DataSet& d) { setf(d, "NUMERO_LOTE_PRODUCAO", 2); },
     QStringLiteral("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\".")},
    {"no_lot", nullptr, [](db::DataSet& d) { setf(d, "NUMERO_LOTE_PRODUCAO", QVariant()); },
     QStringLiteral("É Necessário Informar o Lote!")},
    {"both_ignore_flags", nullptr,
     [](db::DataSet& d) {
         setf(d, "IGNORA_PESAGEM_CONFERENCIA", 1);
         setf(d, "IGNORA_LEITURA_ETIQUETA", 1);
     },
     QStringLiteral("Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar Pesagem "
                    "Conferência\" ou \"Ignorar Leitura Etiqueta\"!")},
    {"active_in_production",
     [] {
         RawMaterialsTest::exec(
             "insert into tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) "
             "values (880201, 'A')");
     },
     [](db::DataSet&) {}, QStringLiteral("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."),
     fw::Icon::Error},
    {"no_process", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCESSO", QVariant()); },
     QStringLiteral("Operação não permitida! É obrigatório informar o Processo. Por favor verifique.")},
    {"process_not_on_line", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCESSO", 999); },
     QStringLiteral(
         "ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.")},
    {"items_in_another_group", [] { item(88020111, "null", 0, 103); }, [](db::DataSet&) {},
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo "
                    "\"1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
    {"raw_materials_in_another_group",
     [] {
         // Stored with the second product, because the first would be refused as a duplicate
         // before the process groups are compared. The row is then moved to process 103.
         RawMaterialsTest::storedRawMaterial(88020101, kProduct2);
         RawMaterialsTest::exec(
             "update tavix_pcp.ordem_producao set id_processo = 103 where id_ordem_producao = "
             "88020101");
     },
     [](db::DataSet&) {},
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo "
                    "\"1\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
    {"hanging_order_old_slaughter_date",
     [] { RawMaterialsTest::exec("update tavix_pcp.tabela_pcp set origem = 'T' where id_tabela_pcp = 880201"); },
     [](db::DataSet& d) { setf(d, "DATA_ABATE", day(-8)); },
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") + dayText(-7),
     fw::Icon::Error},
    {"reception_required", obligeReception, [](db::DataSet&) {},
     QStringLiteral("Necessário informar o campo Ordem Recebimento!"), fw::Icon::Error},
    {"another_reception",
     [] {
         // The stored row has reception 102 and the new one 101. Each is filled, so the rule that
         // a reception is required passes and the comparison between rows decides.
         obligeReception();
         RawMaterialsTest::storedRawMaterial(88020101, kProduct2, ", id_recepcao_produto", ", 102");
     },
     [](db::DataSet& d) { setf(d, "ID_RECEPCAO_PRODUTO", 101); },
     QStringLiteral("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( 102 ), "
                    "divergente da que esta inserindo!")},
    {"traced_reception_without_traced_item", obligeReception,
     [](db::DataSet& d) { setf(d, "ID_RECEPCAO_PRODUTO", 103); },
     QStringLiteral("Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade "
                    "Produto Acabado! Verifique."),
     fw::Icon::Error},
    {"traced_item_with_no_quantity", nullptr,
     [](db::DataSet& d) {
         // Reception and traced item belong together here, which leaves the zero quantity as the
         // only reason to refuse.
         setf(d, "ID_RECEPCAO_PRODUTO", 101);
         setf(d, "ID_RECEPCAO_ITEM_RASTREADO", 101001);
         setf(d, "QUANTIDADE", 0);
     },
     QStringLiteral("Atenção! Informe uma quantidade maior que zero para a Matéria-Prima com ID Rastreamento."),
     fw::Icon::Error},
    {"another_traced_item",
     [] {
         // Both rows share reception 101, so the check for another reception passes and the traced
         // items are compared: 101002 stored, 101001 typed.
         obligeReception();
         RawMaterialsTest::storedRawMaterial(88020101, kProduct2, ", id_recepcao_produto, id_recepcao_item_rastreado",
                                             ", 101, 101002");
     },
     [](db::DataSet& d) {
         setf(d, "ID_RECEPCAO_PRODUTO", 101);
         setf(d, "ID_RECEPCAO_ITEM_RASTREADO", 101001);
     },
     QStringLiteral("ID Rastreamento não pode ser diferente do Inserido Inicialmente ( 101002 ) ! Verifique."),
     fw::Icon::Error},
    {"traced_item_of_another_product_with_reception_required", obligeReception,
     [](db::DataSet& d) {
         // The same three values as in "traced_item_of_another_product". The only difference is
         // that the line now requires a reception, and that changes which message appears.
         setf(d, "ID_RECEPCAO_PRODUTO", 101);
         setf(d, "ID_RECEPCAO_ITEM_RASTREADO", 101001);
         setf(d, "CODIGO_PRODUTO", QStringLiteral("10731"));
     },
     QStringLiteral("Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique."),
     fw::Icon::Error},
};

// The case name becomes part of the test's name, so names must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(RawMaterialChecks, CheckTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace rawtest
