// "Programação Ordem Produção Detalhe Insumos": a typed input of an order on a new row of the
// order's inputs. The product must be one of the order's items and the material not yet an
// input of it; joint production names no product and still takes a material.
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "EditorSession.h"
#include "ErpSession.h"
#include "db/Values.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "editor/inputs/OrderInputs.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalheInsumos;

// Tests the dialog without the editor around it. open() builds what the dialog works on,
// OrderInputs.add supplies the new row, and NovoRegistro shows the dialog on that row while a
// modal callback plays the user.
class InputDialog : public hosttest::ModuleTest {
protected:
    // Must run first in each test. The steps depend on each other: the order needs the connection,
    // and OrderInputs needs the opened order.
    void open(int orderId) {
        conn = testsupport::erpSession();
        order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
        order->sql() = QStringLiteral(
            "select t.*, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo from tavix_pcp.tabela_pcp t\n"
            "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
            " where id_tabela_pcp = :ID");
        order->params().set(QStringLiteral("ID"), orderId);
        order->open();
        inputs = std::make_unique<inputs::OrderInputs>(conn.get(), *order);
        inputs->open();
        // The highest input id before the test adds anything. TearDown treats typed rows above it
        // as the test's own.
        maxId =
            testsupport::scalar(admin(), "select max(id_item_tabela_pcp_insumo) from tavix_pcp.item_tabela_pcp_insumo");
    }
    void TearDown() override {
        // An empty maxId means that there is no mark to delete from, for example because open()
        // did not get that far, so the table is left alone.
        if (!maxId.empty())
            testsupport::exec(
                admin(), "delete from tavix_pcp.item_tabela_pcp_insumo where id_item_tabela_pcp_insumo > " + maxId +
                             " and origem = 'M'");
    }
    // Runs an exit handler that is expected to refuse. The db::Abort is swallowed so that the
    // modal callback can go on to its next step.
    static void exit(QLineEdit* edit, const std::function<void()>& handler) {
        try {
            handler();
        } catch (const db::Abort&) {
        }
        (void)edit;
    }

    // Members are destroyed in reverse order: the inputs go before the order they refer to, and
    // both before the connection they use.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<inputs::OrderInputs> inputs;
    std::string maxId;
};

TEST_F(InputDialog, JointProductionTakesAMaterialWithoutProduct) {
    open(916);  // line 3, joint production
    fw::ScopedScriptedMessages messages;
    Dialog d(*inputs);
    // A product is preset even though joint production takes none; the stored row must still end
    // up without it.
    d.codigo_produto = QStringLiteral("10011");
    bool productLocked = false;
    // The callback is registered before NovoRegistro, which stays in the dialog until B_Sair is
    // clicked.
    inputs->add([&] {
        testsupport::whenModal([&](QWidget*) {
            productLocked = !d.edtCodigoProduto->isEnabled() && !d.btnProduto->isEnabled();
            d.MainTable->fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(20006);
            d.edtCodigoMaterialExit();
            d.B_Grava->click();
            d.B_Sair->click();
        });
        d.NovoRegistro(&inputs->Q_Insumos);
    });
    EXPECT_TRUE(productLocked);
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text.toStdString();
    // concat_ws skips nulls, so a missing product is turned into "none" to stay visible. The
    // expected "none,M" means no product and a typed origin.
    EXPECT_EQ(testsupport::scalar(admin(),
                                  "select concat_ws(',', coalesce(sequencial_produto::text, 'none'), origem) "
                                  "from tavix_pcp.item_tabela_pcp_insumo where id_tabela_pcp = 916 "
                                  "and codigo_material = 20006"),
              "none,M");
}

TEST_F(InputDialog, ProductAndMaterialAreCheckedWhenLeft) {
    open(901);  // line 1; items of products 2, 12, 16, 21, 35, 44; material 10134 an input of each
    fw::ScopedScriptedMessages messages;
    Dialog d(*inputs);
    // This preset code causes the first expected message. The callback then replaces it with
    // 10012, which is one of the items.
    d.codigo_produto = QStringLiteral("10721");  // not one of the items
    QString productShown, materialName, unit;
    inputs->add([&] {
        testsupport::whenModal([&](QWidget*) {
            auto& row = *d.MainTable;
            row.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("10012"));
            d.edtCodigoProdutoExit();
            productShown = d.txtProduto->text();
            row.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(10134);
            // Material 10134 is already an input of product 10012, so this exit refuses and goes
            // through the helper. The exit for 20007 below is called bare, as it must succeed.
            exit(d.edtCodigoMaterial, [&] { d.edtCodigoMaterialExit(); });
            row.fieldByName(QStringLiteral("CODIGO_MATERIAL")).setValue(20007);
            d.edtCodigoMaterialExit();
            materialName = d.txtMaterial->text();
            unit = row.fieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).value().toString();
            d.B_Sair->click();
        });
        d.NovoRegistro(&inputs->Q_Insumos);
    });
    QStringList shown;
    for (const auto& m : messages->shown) shown << m.text;
    // Checked before indexing. Further messages are allowed, since the row is left unsaved and
    // only the first two matter.
    ASSERT_GE(shown.size(), 2);
    EXPECT_EQ(shown[0],
              QStringLiteral("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
    EXPECT_EQ(shown[1], QStringLiteral("ATENÇÃO! Material já relacionado como insumo para o produto "
                                       "10012-Picanha Bovina Congelada - Exportação"));
    EXPECT_EQ(productShown, QStringLiteral("Picanha Bovina Congelada - Exportação"));
    EXPECT_EQ(materialName, QStringLiteral("ETIQUETA TÉRMICA 100X150 MM"));
    EXPECT_EQ(unit, QStringLiteral("UN"));
}

}  // namespace
