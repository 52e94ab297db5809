// Every way a planner ends an order, on a line that ends at once and on one that ends in
// parts, leaves it in a state the next steps take: "Insumos" opens its consumption, the
// consumption is finalised there, and the order (or its final ending) is closed.
#include <QAbstractButton>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include "ClosingTabFixture.h"
#include "editor/closing/ClosingTab.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

using namespace closingtabtest;
using editortest::texts;
using editortest::whenModal;

namespace {

// Editor and PartialDialog click the same button; which dialog answers depends on the line, so the
// path has to agree with the line in EndingPath.
enum class Path { Batch, Editor, PartialDialog };

struct EndingPath {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    int line;  // 1 ends in parts, 2 ends at once
    Path path;
};

// Acts in the consumption detail once it is the active modal window (the list reads the
// database before it opens it).
void whenConsumptionDetail(std::function<void(QWidget*)> act) {
    // The timer keeps firing inside the modal dialog's own event loop, which is how it can act
    // while the click that opened the dialog has not returned.
    auto* poll = new QTimer(qApp);
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        QWidget* w = QApplication::activeModalWidget();
        // The class is compared by name, as its header is not included here. Another modal window
        // is passed over and the polling goes on.
        if (!w || qstrcmp(w->metaObject()->className(), "TF_ConsumoInsumosOrdemProducaoDetalhe") != 0) return;
        // Stopped before act runs: a click in there may spin the event loop, and another tick
        // would call act a second time.
        poll->stop();
        poll->deleteLater();
        act(w);
    });
    poll->start();
}

// Takes WithParamInterface rather than TestWithParam, because ClosingTabTest already brings in
// ::testing::Test and a second copy of that base would clash.
class EndingPaths : public ClosingTabTest, public ::testing::WithParamInterface<EndingPath> {
protected:
    void SetUp() override {
        // The base goes first, since it makes the family and products anew; the order and its
        // entry are added on top.
        ClosingTabTest::SetUp();
        makeOrder(GetParam().line);
        produce(99110, kOutput, 500);
    }
    // Kind, 'open' or 'closed', and 'finalised' of each ending record, oldest first.
    static std::string endings() {
        return sql(
            "select coalesce(string_agg(tipo_encerramento || case when data_fechamento is null then ' open' else "
            "' closed' end || case when data_finalizacao_consumo is null then '' else ' finalised' end, ',' "
            "order by id_tabela_pcp_encerramento), '') from tavix_pcp.tabela_pcp_encerramento "
            "where id_tabela_pcp = " +
            id());
    }
    static std::string orderFinalised() {
        return sql(
            "select (data_finalizacao_consumo is not null)::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " +
            id());
    }
    // Leaves the order selected but nothing marked. The batch buttons work on marked orders, so
    // their callers mark it afterwards; "Insumos" is clicked with the selection alone.
    void listOrder() {
        selectLine(GetParam().line);
        listProgrammed();
        selectOrder(kOrder);
        screen->EsvaziaSelecao();
    }
    void endAsThePathDoes() {
        switch (GetParam().path) {
            case Path::Batch:
                listOrder();
                // Has to follow listOrder, which empties the marks.
                screen->marcaSelecao(kOrder, true);
                whenModal([](QWidget* w) {
                    auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
                    ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
                    d->B_Sair->click();
                });
                screen->B_Encerrar->click();
                break;
            case Path::Editor:
                inEditor(GetParam().line, [&] {
                    whenModal([](QWidget* w) {
                        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
                        ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
                        d->B_Sair->click();
                    });
                    editor->closingTab()->b_EncerrarFechamento->click();
                });
                break;
            case Path::PartialDialog:
                inEditor(GetParam().line, [&] {
                    whenModal([](QWidget* w) {
                        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(w);
                        ASSERT_NE(d, nullptr) << "the partial-ending dialog is not the modal window";
                        // Chooses the final ending, the kind that also ends the order.
                        d->rbFinalizado->setChecked(true);
                        d->edtDataEncerramento->setDate(QDate::currentDate());
                        d->btnEncerrar->click();
                        // Here B_Sair just leaves, since btnEncerrar has already recorded the
                        // ending; in the ending-date dialog it is B_Sair that confirms.
                        d->B_Sair->click();
                    });
                    editor->closingTab()->b_EncerrarFechamento->click();
                });
                break;
        }
    }
};

TEST_P(EndingPaths, TheEndedOrderIsConsumedAndClosed) {
    const bool inParts = GetParam().line == 1;
    endAsThePathDoes();
    // Stops the test here if the ending failed, as the consumption and the closing below need an
    // ended order.
    ASSERT_EQ(state(), "CE") << texts(*messages).join(" | ").toStdString();
    // In parts, the batch leaves the same "F" record as the dialog does; a line that ends at once
    // keeps the ending on the order alone.
    EXPECT_EQ(endings(), inParts ? "F open" : "");

    // "Insumos" opens the consumption of the order; its own button finalises it.
    listOrder();
    messages->shown.clear();
    // Set by the callback, so a dialog that never opened fails the test instead of skipping its
    // checks unnoticed.
    bool opened = false;
    whenConsumptionDetail([&](QWidget* d) {
        opened = true;
        auto* finalise = d->findChild<QAbstractButton*>(QStringLiteral("b_finalizar"));
        ASSERT_NE(finalise, nullptr);
        finalise->click();
        // Closing the detail lets the B_Insumos click below return.
        d->close();
    });
    screen->B_Insumos->click();
    ASSERT_TRUE(opened) << texts(*messages).join(" | ").toStdString();
    EXPECT_EQ(orderFinalised(), "true") << texts(*messages).join(" | ").toStdString();
    // Finalising stamps the order and, on a line that ends in parts, its final ending too; both
    // are checked.
    EXPECT_EQ(endings(), inParts ? "F open finalised" : "");

    // Closed where the path ended it: the scheduling screen's batch or the editor's button.
    messages->shown.clear();
    QString caption;
    if (GetParam().path == Path::Batch) {
        listOrder();
        // The caption is refreshed and read while nothing is marked yet, so it speaks for the
        // selected order.
        screen->AtualizaCaptionFechar();
        caption = screen->b_fechar->text();
        screen->marcaSelecao(kOrder, true);
        screen->b_fechar->click();
    } else {
        inEditor(GetParam().line, [&] {
            caption = editor->B_Fechar->text();
            editor->B_Fechar->click();
        });
    }
    EXPECT_EQ(caption, QStringLiteral("&Fechar"));
    EXPECT_EQ(state(), "CEF") << texts(*messages).join(" | ").toStdString();
    // The close reaches the ending record as well as the order, and keeps its finalised mark.
    EXPECT_EQ(endings(), inParts ? "F closed finalised" : "");
}

INSTANTIATE_TEST_SUITE_P(Paths, EndingPaths,
                         ::testing::Values(EndingPath{"BatchOnALineThatEndsAtOnce", 2, Path::Batch},
                                           EndingPath{"BatchOnALineThatEndsInParts", 1, Path::Batch},
                                           EndingPath{"EditorOnALineThatEndsAtOnce", 2, Path::Editor},
                                           EndingPath{"PartialEndingDialog", 1, Path::PartialDialog}),
                         [](const ::testing::TestParamInfo<EndingPath>& i) { return std::string(i.param.name); });

}  // namespace
