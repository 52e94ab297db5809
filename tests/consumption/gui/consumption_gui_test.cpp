// The consumption of inputs as a controller reaches it: the scheduling screen's "Insumos"
// and the editor's "Consumo Insumos" refuse what they must, and the detail types, finalises
// and reopens the order handed over.
#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeView>

#include "ConsumptionFixture.h"
#include "EditorSession.h"
#include "TF_ConsumoInsumosOrdemProducaoDetalhe.h"
#include "db/Values.h"
#include "framework/data/GroupingProxy.h"

using namespace editortest;

namespace {

using consumptiontest::kInput;
using consumptiontest::kLine;
using consumptiontest::kOrder;

const std::string kOrderId = std::to_string(kOrder);
const std::string kLineId = std::to_string(kLine);

class ConsumptionScreen : public EditorTest {
protected:
    void SetUp() override {
        consumptiontest::ConsumptionTest::arrange();
        // A second order of the line, to tick beside the first.
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 990102");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, id_familia, liberado) values (990102, 1, 'A', 'P', 'P', 'outra', "
            "date_trunc('day', localtimestamp), " +
            kLineId + ", 1, 1)");
        EditorTest::SetUp();
        selectLine(kLine);
        listProgrammed();
        selectOrder(kOrder);
    }
    void TearDown() override {
        EditorTest::TearDown();
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 990102");
    }
    static std::string stored(const std::string& column) {
        return sql("select coalesce(" + column +
                   "::text, '-') from tavix_pcp.item_tabela_pcp_insumo where "
                   "id_item_tabela_pcp_insumo = " +
                   std::to_string(kInput));
    }
    static std::string stamp() {
        return sql(
            "select coalesce(usuario_finalizacao_consumo, '-') from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
            kOrderId);
    }
};

// The detail's cell of the input row (by its id) in a column (by its field).
QModelIndex cell(TF_ConsumoInsumosOrdemProducaoDetalhe& d, int inputId, const char* field) {
    auto* proxy = static_cast<fw::GroupingProxy*>(d.grdInsumos->model());
    const int row = d.Q_Insumos.find(QStringLiteral("ID_ITEM_TABELA_PCP_INSUMO"), {inputId});
    const QModelIndex source =
        proxy->dataSetModel()->index(row, proxy->dataSetModel()->columnOfField(QLatin1String(field)));
    return proxy->mapFromSource(source);
}

// Acts in the detail once it is the active modal window: the list reads the database
// before it opens the detail, and the session may let events through meanwhile.
void whenDetail(std::function<void(TF_ConsumoInsumosOrdemProducaoDetalhe*)> act) {
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        auto* d = qobject_cast<TF_ConsumoInsumosOrdemProducaoDetalhe*>(QApplication::activeModalWidget());
        if (!d) return;
        poll->stop();
        poll->deleteLater();
        act(d);
    });
    poll->start();
}

struct EntryCase {
    const char* name;
    std::vector<std::string> arrange;
    bool twoTicks;
    fw::Icon icon;
    std::string text;
};

TEST_F(ConsumptionScreen, InsumosRefusesWhatItMustBeforeAnyWindowOpens) {
    const std::string order = "update tavix_pcp.tabela_pcp set ";
    const std::string line = "update tavix_pcp.linha_producao set ";
    const std::vector<EntryCase> cases = {
        {"more than one tick",
         {},
         true,
         fw::Icon::Error,
         "Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!"},
        {"not ended",
         {order + "data_encerramento = null, situacao = 'A' where id_tabela_pcp = " + kOrderId},
         false,
         fw::Icon::Error,
         "Atenção! A Ordem de Produção >> 990101 << ainda não foi Encerrada!"},
        {"closed",
         {order + "data_fechamento = localtimestamp where id_tabela_pcp = " + kOrderId},
         false,
         fw::Icon::Information,
         "Operação não permitida! A Ordem de Produção >> 990101 << está fechada."},
        {"line that ends in parts without an ending",
         {line + "permite_fechar_op_elaboracao = 1 where id_linha_producao = " + kLineId},
         false,
         fw::Icon::Information,
         "Atenção! A Ordem de Produção >> 990101 << ainda nao foi encerrada."},
        {"line that does not control inputs",
         {line + "controlar_insumo = 0 where id_linha_producao = " + kLineId},
         false,
         fw::Icon::Warning,
         "Atenção! A Ordem de Produção >> 990101 << não consta do Consumo de Insumos: a Linha de Produção não "
         "controla insumos."},
        {"line not linked to the user",
         {"delete from tavix_pcp.usuario_linha_producao where id_linha_producao = " + kLineId},
         false,
         fw::Icon::Warning,
         "Atenção! A Ordem de Produção >> 990101 << não consta do Consumo de Insumos: a Linha de Produção não está "
         "liberada para o usuário."},
    };
    for (const EntryCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        for (const std::string& s : c.arrange) exec(s);
        if (c.twoTicks) {
            screen->marcaSelecao(kOrder, true);
            screen->marcaSelecao(990102, true);
        }
        messages->shown.clear();
        screen->B_Insumos->click();
        ASSERT_EQ(messages->shown.size(), 1u);
        EXPECT_EQ(messages->shown[0].text.toStdString(), c.text);
        EXPECT_EQ(messages->shown[0].icon, c.icon);
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(stamp(), "-");
    }
}

TEST_F(ConsumptionScreen, ControllerTypesFinalisesAndReopensTheOrderHandedOver) {
    // A traced row: its consumption is the sum of its entries and cannot be typed.
    consumptiontest::ConsumptionTest::input(990205, "insumo_rastreado = 1, consumo_real = 1, codigo_material = 20011");
    exec(
        "insert into tavix_pcp.entrada_insumos_rastreados (id_item_tabela_pcp_insumos, quantidade, lote) values "
        "(990205, 2.5, 'L1'), (990205, 1.25, 'L2')");
    // One ticked order beside the current one does not stop the current one.
    screen->marcaSelecao(990102, true);
    bool opened = false;
    whenDetail([&](TF_ConsumoInsumosOrdemProducaoDetalhe* d) {
        opened = true;
        EXPECT_EQ(d->lblOrdemProducao->text(), QStringLiteral("990101"));
        EXPECT_EQ(d->b_finalizar->text(), QStringLiteral("&Fechar"));
        QAbstractItemModel* m = d->grdInsumos->model();
        EXPECT_DOUBLE_EQ(db::toNumber(m->data(cell(*d, 990205, "CONSUMO_REAL"), Qt::EditRole)), 3.75);
        EXPECT_FALSE(m->flags(cell(*d, 990205, "CONSUMO_REAL")) & Qt::ItemIsEditable);
        EXPECT_TRUE(m->flags(cell(*d, 990205, "CODIGO_ALMOXARIFADO")) & Qt::ItemIsEditable);
        EXPECT_DOUBLE_EQ(d->totalReal(), 9 + 3.75);

        // A storeroom of another company is refused; a storeroom of the line's is stored
        // at once and kept as the controller's own choice.
        messages->shown.clear();
        EXPECT_FALSE(m->setData(cell(*d, kInput, "CODIGO_ALMOXARIFADO"), QStringLiteral("201")));
        EXPECT_EQ(texts(*messages).value(0),
                  "Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.");
        EXPECT_EQ(stored("codigo_almoxarifado"), "101");
        EXPECT_TRUE(m->setData(cell(*d, kInput, "CODIGO_ALMOXARIFADO"), QStringLiteral("105")));
        EXPECT_TRUE(m->setData(cell(*d, kInput, "CONSUMO_REAL"), QStringLiteral("12.5")));
        EXPECT_EQ(
            stored("codigo_almoxarifado") + "|" + stored("codigo_almoxarifado_anterior") + "|" + stored("consumo_real"),
            "105|105|12.5");
        EXPECT_DOUBLE_EQ(d->totalReal(), 12.5 + 3.75);
        // A cost object that does not exist is refused and cleared.
        messages->shown.clear();
        m->setData(cell(*d, kInput, "CODIGO_OBJETO_CUSTO"), QStringLiteral("987654"));
        EXPECT_EQ(texts(*messages).value(0), "Objeto de Custo não encontrado!!");
        EXPECT_EQ(stored("codigo_objeto_custo"), "-");
        EXPECT_TRUE(m->setData(cell(*d, kInput, "CODIGO_OBJETO_CUSTO"), QStringLiteral("102")));

        d->b_finalizar->click();
        EXPECT_EQ(d->b_finalizar->text(), QStringLiteral("&Reabrir"));
        EXPECT_EQ(stamp(), "PLANEJADOR");
        EXPECT_FALSE(m->flags(cell(*d, kInput, "CODIGO_ALMOXARIFADO")) & Qt::ItemIsEditable);
        d->b_finalizar->click();
        EXPECT_EQ(d->b_finalizar->text(), QStringLiteral("&Fechar"));
        EXPECT_EQ(stamp(), "-");
        d->b_finalizar->click();
        d->close();
    });
    screen->B_Insumos->click();
    EXPECT_TRUE(opened) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
    // The list shows the stamp the detail left.
    EXPECT_FALSE(db::isNullValue(screen->MainTable.fieldByName(QStringLiteral("DATA_FINALIZACAO_CONSUMO")).value()));
}

TEST_F(ConsumptionScreen, EditorOpensTheConsumptionOfTheOrderBeingEdited) {
    exec("update tavix_pcp.tabela_pcp set data_fechamento = localtimestamp where id_tabela_pcp = " + kOrderId);
    bool refused = false;
    QString opened;
    whenModal([&](QWidget* w) {
        auto* button = w->findChild<QToolButton*>(QStringLiteral("SpeedButton2"));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QStringLiteral("Consumo Insumos"));
        messages->shown.clear();
        button->click();
        refused = texts(*messages).value(0) == "Operação não permitida! A Ordem de Produção >> 990101 << está fechada.";
        // Open again, the same button opens the detail on the order being edited.
        exec("update tavix_pcp.tabela_pcp set data_fechamento = null where id_tabela_pcp = " + kOrderId);
        whenDetail([&](TF_ConsumoInsumosOrdemProducaoDetalhe* d) {
            opened = d->lblOrdemProducao->text();
            d->close();
        });
        button->click();
        messages->answers = {fw::Answer::No};
        w->close();
    });
    screen->B_Altera->click();
    EXPECT_TRUE(refused) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
    EXPECT_EQ(opened, QStringLiteral("990101"));
}

// What a controller types into the grid's cells reaches the row only when the column can
// hold it; anything else is refused with a message in the window and the row keeps its value.
// An emptied consumption is no consumption; an emptied cost object clears it; an emptied
// storeroom is refused (the Part asks for one).
TEST_F(ConsumptionScreen, TypedValuesTheColumnsCannotHoldAreRefusedInTheWindow) {
    struct Typed {
        const char* field;
        const char* text;
        const char* stored;  // "" refused: the stored value stays
    };
    const Typed cases[] = {
        {"CONSUMO_REAL", "-5", ""},
        {"CONSUMO_REAL", "1e12", ""},
        {"CONSUMO_REAL", "abc", ""},
        {"CONSUMO_REAL", "123456789", ""},
        {"CONSUMO_REAL", "1,123456", ""},
        {"CONSUMO_REAL", "12,5", "12.5"},
        {"CONSUMO_REAL", "1.234,25", "1234.25"},
        {"CONSUMO_REAL", "7.25", "7.25"},
        {"CONSUMO_REAL", "12345678,5", "12345678.5"},
        {"CONSUMO_REAL", "", "0"},
        {"CODIGO_OBJETO_CUSTO", "102", "102"},
        {"CODIGO_OBJETO_CUSTO", "", "-"},
        {"CODIGO_ALMOXARIFADO", "", ""},
        {"CODIGO_ALMOXARIFADO", "abc", ""},
    };
    const QString invalid = QStringLiteral(
        "Atenção! Consumo Real inválido: informe um número maior ou igual a zero, com até 8 dígitos inteiros e 5 "
        "decimais.");
    bool opened = false;
    whenDetail([&](TF_ConsumoInsumosOrdemProducaoDetalhe* d) {
        opened = true;
        QAbstractItemModel* m = d->grdInsumos->model();
        for (const Typed& c : cases) {
            SCOPED_TRACE(std::string(c.field) + " <- '" + c.text + "'");
            const QModelIndex index = cell(*d, kInput, c.field);
            // Typed as the grid's editor hands it over.
            QAbstractItemDelegate* delegate = d->grdInsumos->itemDelegateForIndex(index);
            std::unique_ptr<QWidget> editor(delegate->createEditor(d->grdInsumos->viewport(), {}, index));
            auto* line = qobject_cast<QLineEdit*>(editor.get());
            ASSERT_NE(line, nullptr) << "the cell is typed as text";
            delegate->setEditorData(line, index);
            const std::string column = QString::fromLatin1(c.field).toLower().toStdString();
            const std::string before = stored(column);
            line->setText(QString::fromLatin1(c.text));
            messages->shown.clear();
            delegate->setModelData(line, m, index);
            if (*c.stored) {
                EXPECT_TRUE(messages->shown.empty()) << texts(*messages).join(" | ").toStdString();
                EXPECT_EQ(stored(column), c.stored);
            } else {
                ASSERT_EQ(messages->shown.size(), 1u);
                if (std::string(c.field) == "CONSUMO_REAL") {
                    EXPECT_EQ(messages->shown[0].text, invalid);
                }
                EXPECT_EQ(stored(column), before);
            }
        }
        d->close();
    });
    screen->B_Insumos->click();
    EXPECT_TRUE(opened) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
}

// The detail's own button shows its whole caption, asks before it finalises and says when it
// is done; a No changes nothing.
TEST_F(ConsumptionScreen, TheFinaliseButtonShowsItsCaptionAsksFirstAndTellsWhenDone) {
    bool opened = false;
    whenDetail([&](TF_ConsumoInsumosOrdemProducaoDetalhe* d) {
        opened = true;
        QToolButton* b = d->b_finalizar;
        EXPECT_GE(b->width(), b->sizeHint().width());
        EXPECT_GE(b->height(), b->sizeHint().height()) << "the caption under the icon is cut";
        messages->shown.clear();
        messages->answers = {fw::Answer::No};
        b->click();
        EXPECT_EQ(texts(*messages), QStringList{"Deseja finalizar o Consumo de Insumos da Ordem de Produção 990101?"});
        EXPECT_EQ(stamp(), "-");
        EXPECT_EQ(b->text(), QStringLiteral("&Fechar"));
        messages->shown.clear();
        b->click();
        EXPECT_EQ(stamp(), "PLANEJADOR");
        EXPECT_EQ(texts(*messages).value(1), "Consumo de Insumos da Ordem de Produção 990101 finalizado.");
        EXPECT_EQ(messages->shown.back().icon, fw::Icon::Information);
        messages->shown.clear();
        b->click();
        EXPECT_EQ(stamp(), "-");
        EXPECT_EQ(texts(*messages), QStringList{"Consumo de Insumos da Ordem de Produção 990101 reaberto."});
        d->close();
    });
    screen->B_Insumos->click();
    EXPECT_TRUE(opened) << texts(*messages).join(QStringLiteral(" | ")).toStdString();
}

}  // namespace
