// The checks before an item is stored: each refusal shows its own message, the first
// failing check wins, and nothing reaches the database.
#include <QDateTime>

#include "ItemsFixture.h"
#include "db/Values.h"

namespace itemstest {
namespace {

QDateTime day(int offset, int hour = 8) { return db::wallClock(QDate::currentDate().addDays(offset), QTime(hour, 0)); }

struct CheckCase {
    const char* name;
    std::function<void(ItemsTest*)> arrange;   // database state the case needs
    std::function<void(db::DataSet&)> change;  // fields changed from a storable item
    QString message;
};

class CheckTable : public ItemsTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckTable, RefusesWithItsMessageAndWritesNothing) {
    const CheckCase& c = GetParam();
    if (c.arrange) c.arrange(this);
    const int before = count("true");
    const auto shown = addItem(
        [&](db::DataSet& d) {
            validItem(d);
            c.change(d);
        },
        false);
    ASSERT_EQ(shown.size(), 1u);
    QString expected = c.message;
    if (expected.contains(QLatin1String("%1")))
        expected = expected.arg(QString::fromStdString(
            sql("select descricao from tavix_mat.motivo_bloqueio_endereco where id_motivo_bloqueio_endereco = 1")));
    if (expected.contains(QLatin1String("%2")))
        expected.replace(
            QLatin1String("%2"),
            QString::fromStdString(sql("select descricao from tavix_ven.produto where sequencial_produto = 1")));
    EXPECT_EQ(shown[0].text, expected);
    EXPECT_EQ(count("true"), before);
}

void setf(db::DataSet& d, const char* f, const QVariant& v) { d.findField(QLatin1String(f))->setValue(v); }

const CheckCase kCases[] = {
    {"duplicate_priority",
     [](ItemsTest*) {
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
         setf(d, "DATA_ABATE", day(0));
         setf(d, "DATA_ETIQUETA", day(-1));
     },
     QStringLiteral("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.")},
    {"production_before_slaughter", nullptr,
     [](db::DataSet& d) {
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
         ItemsTest::exec(
             "update tavix_mat.endereco_almoxarifado set situacao = 'B' where id_endereco_almoxarifado = 11211");
         ItemsTest::exec(
             "insert into tavix_mat.historico_bloqueio_endereco (id_historico_bloqueio_endereco, "
             "id_endereco_almoxarifado, id_motivo_bloqueio_endereco, tipo, data) values (880001, 11211, 1, "
             "'B', localtimestamp)");
     },
     [](db::DataSet& d) {
         setf(d, "ID_ENDERECO_ALMOXARIFADO", 11211);
         setf(d, "ENDERECAR_AUTOMATICAMENTE", 1);
     },
     QStringLiteral("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: \"%1\"")},
    {"label_date_too_far", nullptr,
     [](db::DataSet& d) {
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
         ItemsTest::exec(
             "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
             "prioridade_producao, id_processo, quantidade_produzir) values (88000101, 880001, 3, 1, 103, 5)");
     },
     [](db::DataSet&) {},
     QStringLiteral(
         "OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"1\", "
         "somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.")},
    {"sheet_without_raw_material", nullptr, [](db::DataSet& d) { setf(d, "ID_PROCESSO", 104); },
     QStringLiteral("OPERAÇÃO NÃO PERMITIDA! O Produto 10011 - %2 não possui nenhum item configurado como "
                    "\"Matéria-Prima\" dentro da Ficha Técnica. Por favor verifique.")},
    {"destination_line_missing", nullptr, [](db::DataSet& d) { setf(d, "GERA_CONSUMO_AUTO_OP_DESTINO", 1); },
     QStringLiteral("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.")},
    {"destination_process_missing", nullptr,
     [](db::DataSet& d) {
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
    // Two failures at once: the earlier check speaks.
    {"first_failure_wins", nullptr,
     [](db::DataSet& d) {
         setf(d, "QUANTIDADE_PRODUZIR", 0);
         setf(d, "QTD_MAXIMA_PECAS", 0);
         setf(d, "ID_PROCESSO", QVariant());
     },
     QStringLiteral("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais")},
};

INSTANTIATE_TEST_SUITE_P(Items, CheckTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<CheckCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace itemstest
