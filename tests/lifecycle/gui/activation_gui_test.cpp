// "Saí" of the industrialised orders' grid when the next process of the line weighs what the
// orders produce: a refusal reaches the planner as an error and the grid shows the stored
// state again; once the next process takes the product, the same click switches every
// ticked order.
#include <QTreeView>

#include "EditorSession.h"
#include "IndustrialisedOrders.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/GroupingProxy.h"

using namespace editortest;

namespace {

// kG, kG + 1: orders of line 9 programmed today, released, their input running, an item of
// product 4 in the line's first process; kG + 2: an order of the line whose input runs, taking
// raw materials at the second process (which weighs its input automatically).
constexpr int kG = 990801;
constexpr int kLine = 9;
constexpr int kFirst = 215, kSecond = 218;

std::string n(int id) { return std::to_string(id); }

class OutputGrid : public IndustrialisedOrdersTest {
protected:
    void SetUp() override {
        IndustrialisedOrdersTest::SetUp();
        exec(
            "update tavix_pcp.linha_producao_processo set pesagem_entrada = 'A' where id_linha_producao = 9 "
            "and id_processo = " +
            n(kSecond));
        for (int i = 0; i < 3; ++i) {
            const std::string id = n(kG + i);
            freshIndustrialisedOrder(kG + i, kLine, "saída " + id, 80 + i);
            exec("call pkg_historico_horas_tabela_pcp.ativa_desativa(" + id + ", null, 'E')");
        }
        for (int i = 0; i < 2; ++i)
            exec(
                "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
                "id_processo, quantidade_produzir) values (" +
                n(kG + i) + ", " + n(kG + i) + ", 4, " + n(kFirst) + ", 10)");
        rawMaterialAtSecond(1, 2);
        selectLine(kLine);
        ASSERT_EQ(screen->PageControl1->currentWidget(), screen->TabIndustrializados);
    }

    static void rawMaterialAtSecond(int k, int product) {
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, data, id_processo) values (" +
            n((kG + 2) * 10 + k) + ", " + n(kG + 2) + ", 2, " + n(product) +
            ", 5, 10, date_trunc('day', localtimestamp), " + n(kSecond) + ")");
    }
    int rowOf(int id) const { return screen->MainTable.find(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {id, 0}); }
    // Clicks a tick box of the grid (grouped by mother order and process) as the planner does.
    bool click(int row, const char* field, bool on) {
        auto* groups = qobject_cast<fw::GroupingProxy*>(screen->cxGrid2->model());
        fw::DataSetModel* model = groups->dataSetModel();
        const int column = model->columnOfField(QLatin1String(field));
        EXPECT_GE(column, 0) << "no column " << field;
        return groups->setData(groups->mapFromSource(model->index(row, column)), on ? Qt::Checked : Qt::Unchecked,
                               Qt::CheckStateRole);
    }
    int shownOutput(int id) const {
        return screen->MainTable.valueAt(rowOf(id), screen->MainTable.fieldIndex(QStringLiteral("ATIVA_SAIDA")))
            .toInt();
    }
    static std::string history(int id) {
        return sql("select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(" + n(id) + "), '-')");
    }
};

TEST_F(OutputGrid, TheNextProcessMustTakeTheProductBeforeTheOutputGoesOn) {
    click(rowOf(kG), "SELECIONADO", true);
    click(rowOf(kG + 1), "SELECIONADO", true);
    click(rowOf(kG + 1), "ATIVA_SAIDA", true);
    const std::string product =
        sql("select codigo_produto || ' - ' || descricao from tavix_ven.produto "
            "where sequencial_produto = 4");
    const std::string process = sql("select descricao from tavix_pcp.processo where id_processo = " + n(kSecond));
    ASSERT_EQ(messages->shown.size(), 1);
    EXPECT_EQ(messages->shown[0].icon, fw::Icon::Error);
    EXPECT_EQ(messages->shown[0].text.toStdString(),
              "Atenção! A Produção de " + product + " gera consumo automático no processo de " + process +
                  ", não foi localizado este produto cadastrado como Matéria-Prima!");
    for (int id : {kG, kG + 1}) {
        EXPECT_EQ(history(id), "E") << id;
        EXPECT_EQ(shownOutput(id), 0) << "the grid shows the stored state of " << id;
    }

    // The next process takes the product now: the same click switches both ticked orders.
    rawMaterialAtSecond(2, 4);
    click(rowOf(kG + 1), "ATIVA_SAIDA", true);
    EXPECT_EQ(messages->shown.size(), 1) << texts(*messages).join(QLatin1Char('|')).toStdString();
    for (int id : {kG, kG + 1}) {
        EXPECT_EQ(history(id), "A") << id;
        EXPECT_EQ(shownOutput(id), 1) << id;
    }
}

}  // namespace
