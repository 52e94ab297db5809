// The industrialised orders' grid of the scheduling screen: ticks by record, shifts carried to
// the ticked orders, input and output switched from the grid with the stop reason.
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>

#include "BandedHeader.h"
#include "EditorSession.h"
#include "IndustrialisedOrders.h"
#include "TF_ControleProducaoMotivo.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/GroupingProxy.h"

using namespace editortest;

namespace {

// kF .. kF + 3: orders of line 9 programmed today, released; kF + 1 ended. A mother order of
// the line carries kF + 3, the number of an order nobody ticks.
constexpr int kF = 990701;
constexpr int kLine = 9;

std::string n(int id) { return std::to_string(id); }

// The reason dialog lets pending events run while it is made (before it is modal), so the
// act waits for it to be the modal window.
void whenReasonDialog(std::function<void(TF_ControleProducaoMotivo*)> act, int tries = 200) {
    // Looks for the dialog every 10 ms and sets a new timer after a miss, so the event loop keeps
    // running between looks. With 200 retries it gives up after roughly two seconds and reports a
    // failure. Call it before the click that opens the dialog, since that click blocks; `act` is
    // moved from timer to timer, which is why the lambda is mutable.
    QTimer::singleShot(10, [act = std::move(act), tries]() mutable {
        auto* d = qobject_cast<TF_ControleProducaoMotivo*>(QApplication::activeModalWidget());
        if (!d) {
            if (tries > 0)
                whenReasonDialog(std::move(act), tries - 1);
            else
                ADD_FAILURE() << "no reason dialog";
            return;
        }
        act(d);
        // If the act left the dialog open it is closed here, or the click that opened it would not
        // return. The qualified call runs QDialog's own done(), passing by an override in the
        // dialog class.
        if (d->isVisible()) d->QDialog::done(QDialog::Rejected);
    });
}

// Drives the grid through its model, as a click on a tick box does, and checks the result in the
// database and in the list. Rows are addressed by record number in MainTable and then mapped to
// their place in the grouped grid, so the tests do not depend on how the rows are grouped.
class ShiftGrid : public IndustrialisedOrdersTest {
protected:
    void SetUp() override {
        IndustrialisedOrdersTest::SetUp();
        // A mother order left by an earlier run goes first, because the same number is inserted
        // again further down.
        dropMother();
        for (int i = 0; i < 4; ++i) {
            const std::string id = n(kF + i);
            freshIndustrialisedOrder(kF + i, kLine, "turno " + id, 90 + i);
            // The item takes the number of its order as its own id, so 990701 is both an order and
            // its item. shift2() needs the item to report both levels.
            exec(
                "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto, "
                "quantidade_produzir) values (" +
                id + ", " + id + ", 4, 10)");
        }
        // Order 990702 is ended before the list is read. It can still be ticked, but shifts must
        // not reach it.
        exec(
            "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = localtimestamp(0) "
            "where id_tabela_pcp = " +
            n(kF + 1));
        exec(
            "insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, descricao, data_programacao, "
            "id_linha_producao) values (" +
            n(kF + 3) + ", 2, 'mãe', date_trunc('day', localtimestamp), " + std::to_string(kLine) + ")");
        selectLine(kLine);
        ASSERT_EQ(screen->PageControl1->currentWidget(), screen->TabIndustrializados);
    }
    void TearDown() override {
        EditorTest::TearDown();
        dropMother();
    }

    static void dropMother() {
        // The orders are detached before the mother is deleted, so that none is left pointing at a
        // number that no longer exists.
        exec("update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = null where id_tabela_pcp_mae = " + n(kF + 3));
        exec("delete from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = " + n(kF + 3));
    }
    // The number alone is ambiguous: 990704 is both an order and the mother order. TABELA_MAE
    // tells the two rows apart. The result is a row of the list, not a position in the grid, and
    // is -1 when there is no such row.
    int rowOf(int id, bool mother = false) const {
        return screen->MainTable.find(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {id, mother ? 1 : 0});
    }
    fw::GroupingProxy* groups() const { return qobject_cast<fw::GroupingProxy*>(screen->cxGrid2->model()); }
    fw::DataSetModel* model() const { return groups()->dataSetModel(); }
    // The grid's cell of a row of the list.
    QModelIndex cell(int row, const char* field) const {
        const int column = model()->columnOfField(QLatin1String(field));
        EXPECT_GE(column, 0) << "no column " << field;
        // The list is flat while the grid nests rows under their groups, so the index has to go
        // through the proxy. An index made from the list's row number alone would not fit the
        // view's model.
        return groups()->mapFromSource(model()->index(row, column));
    }
    // Clicks a tick box of the grid as the planner does.
    bool click(int row, const char* field, bool on) {
        // Returns what setData() returns, so false means that the grid refused the click. Tests
        // that expect a refusal check this value.
        return screen->cxGrid2->model()->setData(cell(row, field), on ? Qt::Checked : Qt::Unchecked,
                                                 Qt::CheckStateRole);
    }
    // The ticked orders of this test (the demo plant has orders of its own on the line).
    QList<double> ticked() const {
        QList<double> out;
        for (double id : screen->ordensMarcadas())
            if (id >= kF && id <= kF + 3) out << id;
        return out;
    }
    // Two digits per order, the order's own flag and then its item's, in number order.
    // "11,00,00,00" means that 990701 has the shift at both levels and the other three at neither.
    static std::string shift2() {
        return sql(
            "select string_agg(t.turno2 || '' || i.turno2, ',' order by t.id_tabela_pcp) from "
            "tavix_pcp.tabela_pcp t join tavix_pcp.item_tabela_pcp i on i.id_tabela_pcp = t.id_tabela_pcp "
            "where t.id_tabela_pcp between " +
            n(kF) + " and " + n(kF + 3));
    }
    static std::string history(int id) {
        return sql("select coalesce(pkg_historico_horas_tabela_pcp.situacao_historico(" + n(id) + "), '-')");
    }
};

TEST_F(ShiftGrid, TheBandsSpanTheirColumns) {
    auto* header = qobject_cast<scheduling::BandedHeader*>(screen->cxGrid2->header());
    ASSERT_NE(header, nullptr);
    // The column numbers of the list's model are used directly as header sections, so the proxy
    // must leave the columns in their places.
    fw::DataSetModel* model = this->model();
    EXPECT_EQ(header->bandOf(model->columnOfField(QStringLiteral("TURNO2"))), "Turno");
    EXPECT_EQ(header->bandOf(model->columnOfField(QStringLiteral("ATIVA_SAIDA"))), "Ativação");
    EXPECT_EQ(header->bandOf(model->columnOfField(QStringLiteral("SITUACAO_FECHAMENTO"))), "Controle Produção");
    EXPECT_EQ(header->bandOf(model->columnOfField(QStringLiteral("DESCRICAO"))), "");
    EXPECT_TRUE(screen->cxGrid2->isColumnHidden(model->columnOfField(QStringLiteral("TURNO4"))))
        << "the plant has no fourth shift";
}

TEST_F(ShiftGrid, MotherRowsAreNeverTickedAndSelectAllGoesByRecord) {
    ASSERT_GE(rowOf(kF + 3, true), 0) << "the mother row is listed";
    EXPECT_FALSE(click(rowOf(kF + 3, true), "SELECIONADO", true));
    EXPECT_TRUE(screen->selecaoIds.isEmpty());

    screen->b_SelecionarTodos->click();
    EXPECT_EQ(ticked(), (QList<double>{kF, kF + 1, kF + 2, kF + 3}));
    EXPECT_EQ(screen->selecaoIds.count(kF + 3), 1) << "the order, once; never its mother's twin";
    EXPECT_FALSE(screen->marcada(rowOf(kF + 3, true)));
    EXPECT_TRUE(screen->marcada(rowOf(kF + 3)));

    screen->b_DesmarcarTodos->click();
    EXPECT_TRUE(screen->selecaoIds.isEmpty());
    click(rowOf(kF), "SELECIONADO", true);
    // Inverting works on the orders only: 990701 loses its tick, the other three gain one, the
    // ended 990702 included, and the mother row adds no second 990704.
    screen->InverterSelecaoOP();
    EXPECT_EQ(ticked(), (QList<double>{kF + 1, kF + 2, kF + 3}));
    // Tick, untick, tick: one entry.
    for (bool on : {true, false, true}) click(rowOf(kF), "SELECIONADO", on);
    EXPECT_EQ(screen->selecaoIds.count(kF), 1);
}

TEST_F(ShiftGrid, AShiftGoesToTheTickedOpenOrdersWhateverRowCarriesTheClick) {
    struct Case {
        const char* name;
        int clicked;  // the row the planner clicks
    };
    for (const Case& c : {Case{"clicked row ticked", kF}, Case{"clicked row not ticked", kF + 2}}) {
        // Both tables are reset and the list is read again, or the second case would find the
        // shift already set by the first.
        exec("update tavix_pcp.tabela_pcp set turno2 = 0 where id_tabela_pcp between " + n(kF) + " and " + n(kF + 3));
        exec("update tavix_pcp.item_tabela_pcp set turno2 = 0 where id_tabela_pcp between " + n(kF) + " and " +
             n(kF + 3));
        screen->B_LocalizaClick();
        click(rowOf(kF), "SELECIONADO", true);
        click(rowOf(kF + 1), "SELECIONADO", true);
        click(rowOf(kF + 3, true), "SELECIONADO", true);  // refused: a mother row
        // In the second case the clicked order, 990703, is not ticked. The click still changes
        // 990701, and 990703 itself stays at 00; 990702 is ticked but ended and is passed over.
        ASSERT_TRUE(click(rowOf(c.clicked), "TURNO2", true)) << c.name;
        EXPECT_EQ(shift2(), "11,00,00,00") << c.name << ": the open ticked order and its items only";
        EXPECT_EQ(screen->ordensMarcadas(), (QList<double>{kF, kF + 1})) << c.name << ": ticks survive the reload";
        EXPECT_EQ(screen->MainTable.valueAt(rowOf(kF), screen->MainTable.fieldIndex(QStringLiteral("TURNO2"))).toInt(),
                  1)
            << c.name << ": the grid shows what is stored";
    }
    EXPECT_FALSE(screen->cxGrid2->model()->flags(cell(rowOf(kF + 1), "TURNO2")) & Qt::ItemIsUserCheckable)
        << "an ended order's shift boxes are frozen";
}

TEST_F(ShiftGrid, InputSwitchedOnAndOffWithTheStopReason) {
    click(rowOf(kF), "SELECIONADO", true);
    click(rowOf(kF + 2), "SELECIONADO", true);
    // The click lands on 990703, yet both ticked orders must start, as the history of each shows.
    click(rowOf(kF + 2), "ATIVA_ENTRADA", true);
    EXPECT_EQ(history(kF), "E");
    EXPECT_EQ(history(kF + 2), "E");
    EXPECT_EQ(
        screen->MainTable.valueAt(rowOf(kF), screen->MainTable.fieldIndex(QStringLiteral("ATIVA_ENTRADA"))).toInt(), 1);

    // Off: nothing else runs, so the reason is asked once for both orders.
    int dialogs = 0;
    // Set up before the click that switches input off, because the dialog is modal inside that
    // click. The first confirm has no reason and must leave the dialog open; the second has entry
    // 2, whose text is later read from observacao.
    whenReasonDialog([&](TF_ControleProducaoMotivo* d) {
        ++dialogs;
        d->B_Confirmar2->click();  // no reason chosen: told, the dialog stays
        EXPECT_TRUE(d->isVisible());
        d->ComboBox1->setCurrentIndex(2);
        d->B_Confirmar2->click();
    });
    click(rowOf(kF), "ATIVA_ENTRADA", false);
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(texts(*messages).value(0), "O Motivo precisa ser informado!");
    EXPECT_EQ(history(kF), "P");
    EXPECT_EQ(history(kF + 2), "P");
    // The history grows with each switch, so the newest row is the one that holds the reason of
    // this stop.
    EXPECT_EQ(sql("select observacao from tavix_pcp.historico_horas_tabela_pcp where id_tabela_pcp = " + n(kF) +
                  " order by id_historico_horas_tabela_pcp desc limit 1"),
              "Parada para Manutenção");

    // Cancelled: nothing switched.
    click(rowOf(kF), "ATIVA_ENTRADA", true);
    ASSERT_EQ(history(kF), "E");
    // Leaving the dialog without a reason must keep the order running and leave AceitaMotivo
    // false, so that a cancelled stop does not count as accepted.
    whenReasonDialog([](TF_ControleProducaoMotivo* d) { d->B_Sair->click(); });
    click(rowOf(kF), "ATIVA_ENTRADA", false);
    EXPECT_EQ(history(kF), "E");
    EXPECT_FALSE(screen->AceitaMotivo);
}

TEST_F(ShiftGrid, ARefusedCheckShowsTheStoredStateAgain) {
    // 990703 loses its release in the table, behind the screen's back, so the list is read again
    // before the ticks. One unreleased order among the ticked ones is enough to refuse the switch
    // for both.
    exec("update tavix_pcp.tabela_pcp set liberado = 0 where id_tabela_pcp = " + n(kF + 2));
    screen->B_LocalizaClick();
    click(rowOf(kF), "SELECIONADO", true);
    click(rowOf(kF + 2), "SELECIONADO", true);
    click(rowOf(kF), "ATIVA_ENTRADA", true);
    EXPECT_EQ(texts(*messages).value(0), "Atenção! Não foi possível ativar, a Ordem de Produção " +
                                             QString::number(kF + 2) + " ainda não foi liberada!");
    EXPECT_EQ(history(kF), "-") << "the clicked order is not switched alone";
    // The box must fall back to 0 after the refusal, or the grid would show an input that is not
    // stored.
    EXPECT_EQ(
        screen->MainTable.valueAt(rowOf(kF), screen->MainTable.fieldIndex(QStringLiteral("ATIVA_ENTRADA"))).toInt(), 0);
}

TEST_F(ShiftGrid, OrdersAreGroupedByMotherThenProcessAndSelectAllOpensEveryGroup) {
    // Industrialised orders (their process is their first item's); kF + 2 belongs to the mother
    // kF + 3 and its item to the line's second stage.
    exec("update tavix_pcp.tabela_pcp set origem = 'I' where id_tabela_pcp between " + n(kF) + " and " + n(kF + 3));
    // The same fragment serves the update and the expected caption, so both speak of the stage
    // with sequence 2 whatever process the line has there.
    const std::string stage =
        "from tavix_pcp.linha_producao_processo lpp join tavix_pcp.processo p on p.id_processo = lpp.id_processo "
        "where lpp.id_linha_producao = " +
        std::to_string(kLine) + " and lpp.sequencia = 2";
    exec("update tavix_pcp.tabela_pcp set id_tabela_pcp_mae = " + n(kF + 3) + " where id_tabela_pcp = " + n(kF + 2));
    exec("update tavix_pcp.item_tabela_pcp set id_processo = (select lpp.id_processo " + stage +
         ") where id_tabela_pcp = " + n(kF + 2));
    const QString process = QString::fromStdString(sql("select concat(lpp.sequencia, ' - ', p.descricao) " + stage));
    screen->B_LocalizaClick();

    EXPECT_EQ(groups()->groupFields(), (QStringList{"ID_TABELA_PCP_MAE", "PROCESSO"}));
    // The captions of the groups above a row of the list, outermost first.
    auto path = [&](int row) {
        // Climbs from the cell to the top; the parent of an outermost group is invalid and ends
        // the loop. Prepending turns the inner-to-outer walk into outermost first.
        QStringList out;
        for (QModelIndex g = cell(row, "ID_TABELA_PCP").parent(); g.isValid(); g = g.parent())
            out.prepend(g.data().toString());
        return out;
    };
    const QStringList mother{"OP Mãe: " + QString::number(kF + 3), "Processo: " + process};
    EXPECT_EQ(path(rowOf(kF)), (QStringList{"OP Mãe: ", "Processo: "})) << "no mother, no process: first";
    EXPECT_EQ(path(rowOf(kF + 2)), mother);
    EXPECT_EQ(path(rowOf(kF + 3, true)), mother) << "a mother row sits with its orders";
    EXPECT_EQ(path(rowOf(kF + 3)), (QStringList{"OP Mãe: ", "Processo: "})) << "its twin order does not";

    // Group rows are open after the load, carry no tick box and move no record.
    const QModelIndex process2 = cell(rowOf(kF + 2), "SELECIONADO").parent();
    EXPECT_TRUE(screen->cxGrid2->isExpanded(process2) && screen->cxGrid2->isExpanded(process2.parent()));
    // A group row has a cell in the tick column as well, so both the flag and a direct setData()
    // are tried on it.
    const QModelIndex tickOfGroup = process2.siblingAtColumn(cell(0, "SELECIONADO").column());
    EXPECT_FALSE(groups()->flags(tickOfGroup) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(groups()->setData(tickOfGroup, Qt::Checked, Qt::CheckStateRole));
    // The record is first put on a known row. Making a group row current must then leave it there,
    // since a group stands for no record.
    screen->MainTable.moveTo(rowOf(kF));
    screen->cxGrid2->setCurrentIndex(process2);
    EXPECT_EQ(screen->MainTable.recNo(), rowOf(kF));

    // Select all with every group collapsed: every order ticked, the groups open again.
    screen->cxGrid2->collapseAll();
    screen->b_SelecionarTodos->click();
    EXPECT_EQ(ticked(), (QList<double>{kF, kF + 1, kF + 2, kF + 3}));
    EXPECT_TRUE(screen->cxGrid2->isExpanded(process2));
    EXPECT_EQ(cell(rowOf(kF + 2), "SELECIONADO").data(Qt::CheckStateRole).toInt(), Qt::Checked);
    // An invalid value means that no box is drawn, which differs from an unticked one.
    EXPECT_FALSE(cell(rowOf(kF + 3, true), "SELECIONADO").data(Qt::CheckStateRole).isValid());
}

}  // namespace
