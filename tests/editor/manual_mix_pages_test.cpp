// The mix-of-cuts page and the manual weighings group inside the editor, as a planner uses
// them on a deboning line that programs mixes and weighs by hand: the mixes generate the
// order's raw material, which then takes manual weighings.
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/rawmaterials/manual/ManualWeighingsGroup.h"
#include "editor/rawmaterials/manual/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "editor/rawmaterials/mix/MixesTab.h"
#include "editor/rawmaterials/mix/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "framework/data/FieldBinder.h"

using namespace editortest;

namespace {

class MixAndManualPages : public EditorTest {
protected:
    // The rows go in before the base SetUp. The line is selected and listed only after it, when
    // the order already exists.
    void SetUp() override {
        // A null entry form is kept as an empty string, which TearDown turns back into null with
        // nullif.
        entry_ =
            sql("select coalesce(forma_entrada_padrao, '') from tavix_pcp.linha_producao "
                "where id_linha_producao = 1");
        exec("update tavix_pcp.linha_producao set forma_entrada_padrao = 'M' where id_linha_producao = 1");
        // The ids are fixed, so rows left by an interrupted run would collide with the inserts
        // below.
        clear();
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, origem, descricao, "
            "data_programacao, data_abertura, id_linha_producao, id_familia, turno1, liberado, prioridade) values "
            "(880731, 1, 'A', 'P', 'P', 'mix e pesagens', date_trunc('day', localtimestamp), "
            "date_trunc('day', localtimestamp), 1, 1, 1, 0, 1)");
        // 880731 is also the lot number typed in both windows. The next two inserts link the lot
        // to the user and to family 1, the order's family.
        exec(
            "insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, "
            "operacao, ativo, sobra_producao) values (88073101, 880731, 'lote da desossa', 1, 'PR', 1, 0)");
        exec(
            "insert into tavix_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values (88073101, "
            "'PLANEJADOR')");
        exec("insert into tavix_pcp.familia_lote (id_familia, id_parametro_lote) values (1, 88073101)");
        EditorTest::SetUp();
        selectLine(1);
        listProgrammed();
    }
    // The base class finishes first, and only then are the order's rows removed and the line's
    // entry form restored.
    void TearDown() override {
        EditorTest::TearDown();
        clear();
        exec("update tavix_pcp.linha_producao set forma_entrada_padrao = nullif('" + entry_ +
             "', '') where id_linha_producao = 1");
    }
    // The order of the statements matters: weighings are found through ordem_producao and have to
    // go before it, and the order itself goes after the rows that point to it.
    static void clear() {
        exec(
            "delete from tavix_pec.pesagem_desossa where id_ordem_producao in "
            "(select id_ordem_producao from tavix_pcp.ordem_producao where id_tabela_pcp = 880731)");
        exec("delete from tavix_pcp.item_tabela_pcp_mix where id_tabela_pcp = 880731");
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880731");
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880731");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880731");
        exec("delete from tavix_pcp.familia_lote where id_parametro_lote = 88073101");
        exec("delete from tavix_pcp.parametro_lote where id_parametro_lote = 88073101");
    }
    // Backspace on the selection empties the field even when the new text is empty. The edit is
    // then completed explicitly, since no other field takes the focus.
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        fw::FieldBinder::completeFocusedEdit(edit->window());
    }
    std::string entry_;
};

TEST_F(MixAndManualPages, AMixGeneratesTheRawMaterialThatIsThenWeighedByHand) {
    int mixRows = -1, weighingRows = -1;
    bool groupShown = false;
    selectOrder(880731);
    whenModal([&](QWidget*) {
        auto* mixPage = editor->findChild<rawmaterials::mix::MixesTab*>(QStringLiteral("MixesTab"));
        auto* group =
            editor->findChild<rawmaterials::manual::ManualWeighingsGroup*>(QStringLiteral("gbMateriaPrimaManual"));
        // A failed assertion in a callback leaves only that callback; the test itself goes on to
        // its final checks.
        ASSERT_NE(mixPage, nullptr);
        ASSERT_NE(group, nullptr);
        editor->PageControl1->setCurrentWidget(editor->TabMixCorte);
        ASSERT_TRUE(mixPage->SpeedButton4->isEnabled());
        // Registered inside the outer callback, because the mix dialog opens on top of the running
        // editor.
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte*>(w);
            ASSERT_NE(d, nullptr);
            type(d->edtLote, QStringLiteral("880731"));
            type(d->DBEdit2, QStringLiteral("1"));
            fw::FieldBinder::completeFocusedEdit(d);
            // The quantity is set through the dataset, not typed into the grid, and is posted
            // before the dialog is confirmed.
            ASSERT_TRUE(d->Q_MixCorteItens.locate(QStringLiteral("ID_MIX_CORTE"), 1));
            d->Q_MixCorteItens.edit();
            d->Q_MixCorteItens.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).setValue(40);
            d->Q_MixCorteItens.post();
            d->SpeedButton2->click();
        });
        mixPage->SpeedButton4->click();
        mixRows = mixPage->cxGridMixCorte->model()->rowCount();

        editor->PageControl1->setCurrentWidget(editor->TabMateriaPrima);
        groupShown = group->isVisible();
        ASSERT_TRUE(group->btnAdicionaMateriaPrimaManual->isEnabled());
        auto* window = editor->findChild<TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual*>();
        ASSERT_NE(window, nullptr);
        whenModal([&](QWidget*) {
            type(window->edtLote, QStringLiteral("880731"));
            type(window->edtProduto, QStringLiteral("10721"));
            window->edtPeso->setFocus();
            // Typed with a decimal comma and confirmed with Return, as at the scale; the database
            // check below expects 101.5.
            QTest::keyClicks(window->edtPeso, QStringLiteral("101,5"));
            QTest::keyClick(window->edtPeso, Qt::Key_Return);
            // Return has started another weighing, so leaving asks whether to save it. The answers
            // are cleared afterwards so that none is left over for a later question.
            messages->answers = {fw::Answer::No};
            window->B_Sair->click();
            messages->answers.clear();
        });
        group->btnAdicionaMateriaPrimaManual->click();
        weighingRows = group->cxGridMateriaPrimaManual->model()->rowCount();
        messages->answers = {fw::Answer::No};
        editor->B_Sair->click();
        messages->answers.clear();
    });
    screen->B_Altera->click();

    // Only the closing questions (the next, untouched weighing; the editor).
    for (const QString& text : texts(*messages))
        EXPECT_EQ(text, QStringLiteral("Dados alterados. Deseja gravar o registro?"));
    EXPECT_EQ(mixRows, 1);
    EXPECT_TRUE(groupShown);
    EXPECT_EQ(weighingRows, 1);
    // string_agg would join several rows with commas, so this text also proves that the mix of 40
    // produced a single raw material row.
    EXPECT_EQ(sql("select string_agg(p.descricao || '=' || o.quantidade::float8, ',') from tavix_pcp.ordem_producao o "
                  "join tavix_ven.produto p using (sequencial_produto) where o.id_tabela_pcp = 880731"),
              "Quarto Traseiro Resfriado=40");
    // Weighing number 1, weight 101.5 and entry form M, the value SetUp gave the line.
    EXPECT_EQ(sql("select string_agg(w.numero || ':' || w.peso::float8 || ':' || w.forma_entrada, ',') "
                  "from tavix_pec.pesagem_desossa w join tavix_pcp.ordem_producao o using (id_ordem_producao) "
                  "where o.id_tabela_pcp = 880731"),
              "1:101.5:M");
}

}  // namespace
