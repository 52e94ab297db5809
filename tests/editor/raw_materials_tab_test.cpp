// The raw-material, leftover and slaughter-scale pages of the editor: each page shows its
// own rows of the one raw-material dataset, grouped by stage, and deletes the row under
// the cursor.
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>

#include "EditorSession.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/RawMaterialsTab.h"

using namespace editortest;

namespace {

class RawMaterialsPage : public EditorTest {
protected:
    void SetUp() override {
        // Raw materials are typed here, not generated from a mix of cuts.
        mix_ = sql("select coalesce(utiliza_mix_corte, 0) from tavix_pcp.linha_producao where id_linha_producao = 1");
        // The old value has to be read before this update. The coalesce turns null into 0, so the
        // statement in TearDown gets a number in either case.
        exec("update tavix_pcp.linha_producao set utiliza_mix_corte = 0 where id_linha_producao = 1");
        // The raw materials go before the order whose id they carry.
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880301");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880301");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, origem, descricao, "
            "data_programacao, data_abertura, id_linha_producao, id_familia, turno1, liberado, prioridade) values "
            "(880301, 1, 'A', 'P', 'P', 'matérias-primas na aba', date_trunc('day', localtimestamp), "
            "date_trunc('day', localtimestamp), 1, 1, 1, 0, 1)");
        // The last column, sobra, decides the page: 88030101 has 0 and belongs to the raw
        // materials, 88030102 has 1 and belongs to the leftovers.
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, id_parametro_lote, id_processo, situacao, sobra) values "
            "(88030101, 880301, 1, 134, 5, 12, 101, 101, 'P', 0), "
            "(88030102, 880301, 1, 135, 5, 3, 104, null, 'P', 1)");
        // The rows and the line's switch are in place before the screen is set up and reads them.
        EditorTest::SetUp();
        selectLine(1);
        listProgrammed();
    }
    void TearDown() override {
        // The base class closes down first, so the line's setting is put back only after its
        // teardown.
        EditorTest::TearDown();
        exec("update tavix_pcp.linha_producao set utiliza_mix_corte = " + mix_ + " where id_linha_producao = 1");
    }
    // Opens the order in the editor, runs the given checks there and leaves. The callback is
    // registered before the click, which returns only when the editor has closed; a test can
    // therefore read messages and tables right after this call.
    void inEditor(const std::function<void()>& act) {
        selectOrder(880301);
        whenModal([&](QWidget*) {
            act();
            // Answers a question that leaving may raise; the list is emptied afterwards so that no
            // answer is left over for a later one.
            messages->answers = {fw::Answer::No};
            editor->B_Sair->click();
            messages->answers.clear();
        });
        screen->B_Altera->click();
    }
    // Gives null when the editor has no such page under that name, which the test asserts against
    // before using the pointer.
    rawmaterials::RawMaterialsTab* page(const char* name) {
        return editor->findChild<rawmaterials::RawMaterialsTab*>(QLatin1String(name));
    }
    // Reads the dataset's current record, so the result depends on the page shown at that moment.
    QVariant current(const char* field) {
        return editor->rawMaterialsOfOrder()->Q_MateriaPrima.fieldByName(QLatin1String(field)).value();
    }
    std::string mix_;
};

TEST_F(RawMaterialsPage, EachPageShowsItsOwnRowsAndDeletesTheOneUnderTheCursor) {
    inEditor([&] {
        auto* raw = page("RawMaterialsTab");
        auto* leftovers = page("LeftoversTab");
        ASSERT_NE(raw, nullptr);
        ASSERT_NE(leftovers, nullptr);
        editor->PageControl1->setCurrentWidget(editor->TabMateriaPrima);
        // The same dataset serves the pages. The order has two rows, but the count is 1 because
        // the page in front decides which rows it holds.
        auto& data = editor->rawMaterialsOfOrder()->Q_MateriaPrima;
        ASSERT_EQ(data.recordCount(), 1);
        EXPECT_EQ(current("ID_ORDEM_PRODUCAO").toDouble(), 88030101);
        EXPECT_EQ(current("DESCRICAO_PROCEDENCIA").toString(), QStringLiteral("Valorização Manual"));
        EXPECT_TRUE(raw->isColumnShown(QStringLiteral("DESCRICAO_PROCEDENCIA")));
        EXPECT_FALSE(raw->isColumnShown(QStringLiteral("CODIGO_UNIDADE_MEDIDA"))) << "line 1 counts no units";
        // Called without a parent, rowCount counts only the top level of the tree: the groups, not
        // the raw materials inside them.
        EXPECT_EQ(raw->grid->model()->rowCount(), 1) << "one stage group";
        EXPECT_TRUE(raw->b_delete->isEnabled());
        EXPECT_TRUE(raw->b_add->isEnabled()) << "a typed order takes new raw materials";
        EXPECT_TRUE(raw->b_change->isEnabled());

        editor->PageControl1->setCurrentWidget(editor->TabSobra);
        ASSERT_EQ(data.recordCount(), 1);
        EXPECT_EQ(current("ID_ORDEM_PRODUCAO").toDouble(), 88030102);
        ASSERT_TRUE(leftovers->b_delete->isEnabled());
        leftovers->b_delete->click();
        EXPECT_EQ(data.recordCount(), 0);

        // Coming back makes the dataset show the raw materials again, so a count of 1 means the
        // deletion took only the leftover.
        editor->PageControl1->setCurrentWidget(editor->TabMateriaPrima);
        EXPECT_EQ(data.recordCount(), 1) << "the raw material stays";
    });
    // The deletion's question is the first message of the session. With no message at all,
    // value(0) gives an empty string and the comparison fails.
    EXPECT_EQ(texts(*messages).value(0), QStringLiteral("Deseja excluir registro?"));
    // One string shows both results: 88030102 is gone from the table and 88030101 is still there.
    EXPECT_EQ(sql("select string_agg(id_ordem_producao::text, ',') from tavix_pcp.ordem_producao "
                  "where id_tabela_pcp = 880301"),
              "88030101");
}

}  // namespace
