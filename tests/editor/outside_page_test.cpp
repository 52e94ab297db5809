// The outside-processing page of an order of the salting line (line 5): shown in place of
// the raw materials, its links read with the order, and the processor locked while the
// order has a remittance.
#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "EditorSession.h"
#include "editor/outside/OutsideProcessingTab.h"

using namespace editortest;

namespace {

// The SQL strings in this file repeat this id as a literal, so a new value has to be put in them
// as well.
constexpr int kOrder = 880401;

class OutsidePage : public EditorTest {
protected:
    void SetUp() override {
        // The remittances go before the order whose id they carry, and both go before the insert,
        // so rows left by an earlier run cannot collide with it.
        exec("delete from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 880401");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880401");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, operacao, origem, descricao, "
            "data_programacao, data_abertura, id_linha_producao, id_familia, turno1, liberado, prioridade, "
            "id_entidade_terceira) values (880401, 1, 'A', 'P', 'P', 'charque', date_trunc('day', localtimestamp), "
            "date_trunc('day', localtimestamp), 5, 10, 1, 0, 1, 50)");
        EditorTest::SetUp();
        selectLine(5);
        listProgrammed();
    }
};

TEST_F(OutsidePage, TheProcessorIsLockedWhileARemittanceExists) {
    selectOrder(kOrder);
    // The callback runs while the editor is modal, inside the click on B_Altera. This flag shows
    // that it ran at all; otherwise its checks would be skipped unnoticed.
    bool ran = false;
    whenModal([&](QWidget*) {
        ran = true;
        outside::OutsideProcessingTab* tab = editor->outsideTab();
        ASSERT_NE(tab, nullptr);
        EXPECT_GE(editor->PageControl1->indexOf(editor->tb_BeneficiamentoEx), 0);
        EXPECT_EQ(editor->PageControl1->indexOf(editor->TabMateriaPrima), -1);
        EXPECT_FALSE(editor->edtEntidadeTerceira->isReadOnly());
        // Stands in for the invoice search: the click takes 990001 without opening a dialog, and
        // the grid goes from 0 rows to 1.
        tab->chooseInvoice = [](const QString&, const db::Params&) { return QVariant(990001); };
        tab->SpeedButton1->click();
        EXPECT_EQ(tab->cxGridDBTableView2->model()->rowCount(), 1);
        EXPECT_TRUE(editor->edtEntidadeTerceira->isReadOnly());
        EXPECT_FALSE(editor->b_entidadeTerceira->isEnabled());
        editor->PageControl1->setCurrentWidget(editor->tb_BeneficiamentoEx);
        if (const char* dir = std::getenv("PLANNING_SCREENSHOT_DIR"))
            editor->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("outside-page.png")));
        // The answer has to be queued before the click that asks. Yes lets the deletion through,
        // which empties the grid and unlocks the processor.
        messages->answers = {fw::Answer::Yes};
        tab->SpeedButton3->click();
        EXPECT_EQ(tab->cxGridDBTableView2->model()->rowCount(), 0);
        EXPECT_FALSE(editor->edtEntidadeTerceira->isReadOnly());
        EXPECT_TRUE(editor->b_entidadeTerceira->isEnabled());
        messages->answers = {fw::Answer::No};
        editor->B_Sair->click();
        messages->answers.clear();
    });
    screen->B_Altera->click();
    EXPECT_TRUE(ran);
    // The grid was already seen empty; this proves that the deletion also reached the table.
    EXPECT_EQ(sql("select count(*) from tavix_pcp.tabela_pcp_rem_beneficiamento where id_tabela_pcp = 880401"), "0");
}

}  // namespace
