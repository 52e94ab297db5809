// The item dialog speaks the session's language: its captions follow a switch made while the
// order editor (and the dialog it owns) is already built, and its messages are said in it.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMap>
#include <QTabWidget>

#include "ItemDialogFixture.h"
#include "ModuleObjects.h"
#include "TDataModule_Library.h"

namespace itemdialogtest {
namespace {

// Checks the item dialog's texts once per language, each run fed by one row of expected captions
// and messages. The test switches the shared dispatcher to the row's language, opens a new item
// through the fixture and compares title, tabs and labels. It then leaves two fields with values
// that must be refused and compares what was said. The switch outlives the dialog, so TearDown has
// to set language 1 back before the next test builds its editor.
struct Expected {
    int language;
    QString title;
    QStringList tabs;
    QString produto, quantidade, camara, idioma;
    QString processNotFound, shippedSalesOrder;
};

// A label that is missing gives a text such as "<no lblCamara>", so the comparison fails and names
// the label instead of reading through a null pointer.
QString label(QWidget& d, const char* name) {
    auto* l = d.findChild<QLabel*>(QLatin1String(name));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// The Alt keys of the tabs and of the visible buttons: a key given twice only moves between
// its owners instead of acting.
QStringList sharedAltKeys(TF_ProgramacaoOrdemProducaoDetalheItem& d) {
    QMap<QString, QStringList> owners;
    auto note = [&](const QString& owner, const QString& text) {
        // QKeySequence::mnemonic turns "&Detalhes" into Alt+D. A text without an ampersand gives
        // an empty sequence and is skipped, otherwise all such texts would count as sharing one
        // key.
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty()) owners[key.toString()] << owner;
    };
    for (int i = 0; i < d.PgControlDetalhes->count(); ++i)
        note(d.PgControlDetalhes->tabText(i), d.PgControlDetalhes->tabText(i));
    // isVisibleTo asks about visibility relative to the dialog, so buttons on tab pages that are
    // not in front are left out.
    for (auto* b : d.findChildren<QAbstractButton*>())
        if (b->isVisibleTo(&d)) note(b->objectName(), b->text());
    QStringList shared;
    // Only keys with two or more owners are reported, as "Alt+D: first, second", so a failing
    // comparison shows who clashes. An empty list means every key has a single owner.
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1) shared << it.key() + ": " + it.value().join(", ");
    return shared;
}

class ItemDialogLanguage : public ItemDialogTest, public ::testing::WithParamInterface<Expected> {
protected:
    // Runs after a failed assertion too, so a failure in one language does not leave it active for
    // the tests that follow.
    void TearDown() override {
        DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1);
        ItemDialogTest::TearDown();
    }
};

TEST_P(ItemDialogLanguage, CaptionsAndMessages) {
    const Expected& x = GetParam();
    // Sales order 1 is shipped and sells product 48; a process of another line is unknown here.
    exec("update tavix_pcp.parametros set filtrar_ordem_venda_linha = 0 where codigo_empresa = 1");
    // The fields take the codes a planner types, so the product's code is looked up from its
    // sequence number.
    const std::string code48 = sql("select codigo_produto from tavix_ven.produto where sequencial_produto = 48");
    const std::string otherProcess =
        sql("select min(p.id_processo) from tavix_pcp.processo p where not exists (select 1 from "
            "tavix_pcp.linha_producao_processo lp where lp.id_processo = p.id_processo and lp.id_linha_producao = 1)");
    ASSERT_FALSE(otherProcess.empty());

    // The editor and its dialog were built in Portuguese.
    DataModule_Library->siLangDispatcher_Main.setActiveLanguage(x.language);
    newItem([&](TF_ProgramacaoOrdemProducaoDetalheItem& d) {
        EXPECT_EQ(d.windowTitle(), x.title);
        QStringList tabs;
        for (int i = 0; i < d.PgControlDetalhes->count(); ++i) tabs << d.PgControlDetalhes->tabText(i);
        EXPECT_EQ(tabs, x.tabs);
        EXPECT_EQ(label(d, "lblProduto"), x.produto);
        EXPECT_EQ(label(d, "lblQuantidade"), x.quantidade);
        EXPECT_EQ(label(d, "lblCamara"), x.camara);
        EXPECT_EQ(label(d, "lblIdioma"), x.idioma);
        EXPECT_EQ(sharedAltKeys(d), QStringList());

        // Messages add up in one list. It is emptied before each provoked refusal, so that the
        // comparison sees that refusal only.
        messages->shown.clear();
        typeAndLeave(d, d.edtProcesso, QString::fromStdString(otherProcess));
        EXPECT_EQ(texts(*messages), QStringList{x.processNotFound});
        messages->shown.clear();
        typeAndLeave(d, d.DBEdit4, QString::fromStdString(code48));
        // The order check needs the product typed just before: sales order 1 is tried for product
        // 48.
        typeAndLeave(d, d.DBEdit17, QStringLiteral("1"));
        // Only the first message is compared. value(0) gives an empty string for an empty list, so
        // a silent dialog fails the comparison instead of reading out of range.
        EXPECT_EQ(texts(*messages).value(0), x.shippedSalesOrder);
        // Left empty, so that leaving the dialog does not refuse the shipped order again.
        typeAndLeave(d, d.DBEdit17, QString());
    });
}

// The rows are filled by position, in the field order of Expected. The last argument names each
// run by its language number, which must stay unique. In Spanish the third tab takes its key from
// "Etiquetas", because D already belongs to "&Detalles".
INSTANTIATE_TEST_SUITE_P(
    Languages, ItemDialogLanguage,
    ::testing::Values(Expected{1,
                               "Itens Ordem de Produção",
                               {"&Detalhes", "&Parâmetros Adicionais", "&Layout Etiquetas", "&Ficha Técnica"},
                               "Produto",
                               "Quantidade a Produzir",
                               "Câmara",
                               "Idioma",
                               "ATENÇÃO! Processo não localizado. Por favor verifique.",
                               "Operação não Permitida!\r\nOrdem de Venda Expedida."},
                      Expected{2,
                               "Ítems de la Orden de Producción",
                               {"&Detalles", "&Parámetros Adicionales", "Diseño &Etiquetas", "&Ficha Técnica"},
                               "Producto",
                               "Cantidad a Producir",
                               "Cámara",
                               "Idioma",
                               "¡ATENCIÓN! Proceso no encontrado. Por favor verifique.",
                               "¡Operación no Permitida!\r\nOrden de Venta Despachada."},
                      Expected{3,
                               "Production Order Items",
                               {"&Details", "&Additional Parameters", "&Label Layouts", "&Technical Sheet"},
                               "Product",
                               "Quantity to Produce",
                               "Cold Room",
                               "Language",
                               "ATTENTION! Process not found. Please check.",
                               "Operation not allowed!\r\nSales order already shipped."}),
    [](const auto& info) { return std::to_string(info.param.language); });

}  // namespace
}  // namespace itemdialogtest
