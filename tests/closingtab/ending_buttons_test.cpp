// The closing tab's buttons on the real database: ending with the ending-date dialog (the
// yields shown on the tab recorded with it), reactivating, closing and reopening through
// B_Fechar, the partial endings of a line that ends in parts, and the reclassification
// balance that refuses an ending before anything is written.
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "ClosingTabFixture.h"
#include "editor/closing/ClosingTab.h"
#include "editor/closing/OrderClosingLists.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"

using namespace closingtabtest;
using editortest::texts;
using editortest::whenModal;

namespace {

// Expectations inside the inEditor callbacks read the database while the editor is still open, and
// inEditor leaves without saving, so what they see was written by the buttons themselves.
class EndingButtons : public ClosingTabTest {
protected:
    // The same button ends and reactivates: its caption follows the order's state, which is why
    // the tests read the text before and after a click.
    QPushButton* endButton() const { return editor->closingTab()->b_EncerrarFechamento; }
    // Confirms the ending-date dialog with its proposed date.
    static void confirmDate(QDate* seen = nullptr) {
        // Has to be armed before the click that opens the dialog, because that click does not
        // return while the modal window is up.
        whenModal([seen](QWidget* w) {
            // The cast gives null for a window of another class; the ASSERT then leaves this
            // lambda, not the test, which goes on to its own expectations.
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
            ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
            // Read before the click below dismisses the dialog. The pointer is kept by the
            // callback, so the caller's QDate must still exist when the dialog appears.
            if (seen) *seen = d->edtDataEncerramento->date();
            // B_Sair is what accepts the date in this dialog; the order ends after it.
            d->B_Sair->click();
        });
    }
};

// One order goes A, CE, CEF, CE and back to A. The letters come from state(): the stored
// situation, then E when it has an ending date and F when it has a closing date.
TEST_F(EndingButtons, EndRecordsTheYieldsReactivateDeletesThemCloseAndReopenThroughBFechar) {
    makeOrder(2);
    group(99101, "R", kYieldR, 20);
    group(99102, "D", kYieldD, 0);
    // Four weighings of 250 kg make 1000 kg of input. The R group takes 20% of it, 200 kg; the 500
    // kg of kOutput, a product without group, are taken off as output weight, and the D group gets
    // the remaining 300 kg.
    weigh(kRaw, 250, 4);
    produce(99110, kOutput, 500);
    QStringList captions;
    QDate proposed;
    inEditor(2, [&] {
        captions << endButton()->text();
        editor->PageControl1->setCurrentWidget(editor->tbFechamento);
        EXPECT_EQ(editor->closingLists()->yields().size(), 2);
        confirmDate(&proposed);
        endButton()->click();
        captions << endButton()->text() << editor->b_encerrarOpTendal->text() << editor->B_Fechar->text();
        EXPECT_EQ(state(), "CE");
        EXPECT_EQ(yields(), "99102:200.000 99104:300.000") << texts(*messages).join(" | ").toStdString();

        editor->B_Fechar->click();
        EXPECT_EQ(state(), "CEF") << texts(*messages).join(" | ").toStdString();
        captions << editor->B_Fechar->text();
        // A closed order is not reactivated: the core refuses, nothing changes.
        endButton()->click();
        EXPECT_EQ(state(), "CEF");
        // The second click on B_Fechar reopens: the closing date goes but the ending date stays,
        // so the order has to pass through CE before it can be reactivated.
        editor->B_Fechar->click();
        EXPECT_EQ(state(), "CE");
        endButton()->click();
        EXPECT_EQ(state(), "A");
        EXPECT_EQ(yields(), "") << "the reactivation deletes the recorded yields";
        captions << endButton()->text();
    });
    EXPECT_EQ(proposed, QDate::currentDate()) << "the last production day is proposed";
    // In order of capture: the end button before ending; the end button, its twin
    // b_encerrarOpTendal and B_Fechar once ended; B_Fechar once closed; the end button after the
    // reactivation.
    EXPECT_EQ(captions, (QStringList{"&Encerrar Produção", "&Reativar Produção", "&Reativar Produção", "&Fechar",
                                     "&Reabrir", "&Encerrar Produção"}));
    const QStringList shown = texts(*messages);
    EXPECT_TRUE(shown.contains("Deseja Encerrar a Ordem de Produção? ")) << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("Operação não permitida! A Ordem de Produção >> 991001 << está fechada."))
        << shown.join(" | ").toStdString();
}

TEST_F(EndingButtons, PartialEndingsOfALineThatEndsInParts) {
    makeOrder(1);
    // First day of the database's current month, plus a month, less a day: in February 2024 that
    // is 2024-03-01 less a day, 2024-02-29.
    const QDate monthEnd = QDate::fromString(
        QString::fromStdString(sql("select to_char(date_trunc('month', localtimestamp) + interval '1 month' - "
                                   "interval '1 day', 'YYYY-MM-DD')")),
        Qt::ISODate);
    QStringList listed;
    std::string afterRefused, afterE, afterDelete, afterF;
    inEditor(1, [&] {
        whenModal([&](QWidget* w) {
            auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerrar*>(w);
            ASSERT_NE(d, nullptr) << "the partial-ending dialog is not the modal window";
            d->rbElaboracao->setChecked(true);
            // One day short of the month's end, so the ending "em Elaboração" is refused and the
            // count read below stays 0.
            d->edtDataEncerramento->setDate(monthEnd.addDays(-1));
            d->btnEncerrar->click();
            afterRefused = sql("select count(*) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id());
            // The refusal leaves the dialog open, so the same window takes the corrected date.
            d->edtDataEncerramento->setDate(monthEnd);
            d->btnEncerrar->click();
            afterE =
                sql("select string_agg(tipo_encerramento || to_char(data_encerramento, 'YYYY-MM-DD'), ',') "
                    "from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " +
                    id());
            // The grid is counted beside the SQL so that both the list on screen and the table are
            // checked: 1 after the ending, 0 after the deletion.
            listed << QString::number(d->grdEncerramento->model()->rowCount());
            d->grdEncerramento->selectRow(0);
            d->btnExcluir->click();
            afterDelete = sql("select count(*) from tavix_pcp.tabela_pcp_encerramento where id_tabela_pcp = " + id());
            listed << QString::number(d->grdEncerramento->model()->rowCount());
            // The final kind takes today's date, with no need for a month's end, and it also ends
            // the order itself: "F/CE" is the lone F record followed by the order's state.
            d->rbFinalizado->setChecked(true);
            d->edtDataEncerramento->setDate(QDate::currentDate());
            d->btnEncerrar->click();
            afterF = sql("select string_agg(tipo_encerramento, ',') from tavix_pcp.tabela_pcp_encerramento "
                         "where id_tabela_pcp = " +
                         id()) +
                     "/" + state();
            d->B_Sair->click();
        });
        endButton()->click();
    });
    const QStringList shown = texts(*messages);
    EXPECT_EQ(afterRefused, "0");
    EXPECT_TRUE(
        shown.contains("Atenção! Somente é permitido informar o último dia do mês, para encerramento em "
                       "Elaboração!"))
        << shown.join(" | ").toStdString();
    EXPECT_EQ(afterE, "E" + monthEnd.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(afterDelete, "0");
    EXPECT_EQ(listed, (QStringList{"1", "0"}));
    EXPECT_EQ(afterF, "F/CE") << shown.join(" | ").toStdString();
    EXPECT_TRUE(shown.contains("Deseja Excluir o Encerramento?"));
}

TEST_F(EndingButtons, AReclassificationOrderEndsOnlyWhenAllItConsumedWasClassified) {
    struct Case {
        double produced;
        bool ends;
    };
    // 80 kg classified out of 100 consumed is refused; 100 out of 100 ends.
    for (const Case c : {Case{80, false}, Case{100, true}}) {
        SCOPED_TRACE(c.produced);
        // SetUp runs once per test, not per case, and both cases use the same entry numbers, so
        // the data is made afresh here.
        resetData();
        // Operation "C" makes this a reclassification order; makeOrder's default is "P".
        makeOrder(2, "C");
        // 100 kg of the source product consumed (its weighing took a production entry of a 'KG' product).
        produce(99113, kRaw, 100, 0, 0);
        // The weighing points at entry 99113, which was made under order 0 and so counts as what
        // this order consumed, not as something it produced.
        weigh(kRaw, 100, 1, "99113");
        produce(99110, kOutput, c.produced);
        // Drops the previous case's messages, which would otherwise satisfy the contains() checks
        // below.
        messages->shown.clear();
        inEditor(2, [&] {
            // The date dialog is expected just in the case that ends; the refusal comes before it
            // would open.
            if (c.ends) confirmDate();
            endButton()->click();
        });
        const QStringList shown = texts(*messages);
        const QString refusal = QStringLiteral(
            "Atenção! Faltam itens a serem classificados! Foi consumido 100 do produto origem e gerado 80 Kg dos "
            "produtos destino! Verifique");
        EXPECT_EQ(shown.contains(refusal), !c.ends) << shown.join(" | ").toStdString();
        EXPECT_EQ(shown.contains("Deseja Encerrar a Ordem de Produção? "), c.ends) << "refused before the question";
        EXPECT_EQ(state(), c.ends ? "CE" : "A");
    }
}

// The line's rule bounds the ending day from below only: a day still to come is asked first,
// in the editor and in the scheduling screen's batch, and a No ends nothing.
TEST_F(EndingButtons, AnEndingDayStillToComeIsAskedFirst) {
    const QDate today = QDate::fromString(QString::fromStdString(sql("select current_date::text")), Qt::ISODate);
    const QDate week = today.addDays(7);
    const QString question =
        QStringLiteral(
            "Atenção! A Data de Encerramento é posterior à data de hoje (%1): Ordem(ns) de Produção 991001 "
            "em %2. Deseja encerrar assim mesmo?")
            .arg(today.toString(QStringLiteral("dd/MM/yyyy")), week.toString(QStringLiteral("dd/MM/yyyy")));
    // The order is made once for both rounds. That works because No comes first and leaves it
    // open; after a Yes it would already be ended.
    makeOrder(2);
    for (const fw::Answer answer : {fw::Answer::No, fw::Answer::Yes}) {
        messages->shown.clear();
        inEditor(2, [&] {
            // Answers are used in the order the questions come: the first confirms the ending, the
            // second replies to the warning about the date. The warning is therefore message 1
            // below, counting from 0.
            messages->answers = {fw::Answer::Yes, answer};
            whenModal([&](QWidget* w) {
                auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
                ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
                d->edtDataEncerramento->setDate(week);
                d->B_Sair->click();
            });
            endButton()->click();
        });
        EXPECT_EQ(texts(*messages).value(1), question);
        EXPECT_EQ(state(), answer == fw::Answer::Yes ? "CE" : "A");
    }
    // The day picked in the dialog is the one stored, not the day of the click.
    EXPECT_EQ(sql("select data_encerramento::date::text from tavix_pcp.tabela_pcp where id_tabela_pcp = " + id()),
              week.toString(Qt::ISODate).toStdString());

    // Line 1 ends each order on its own programming date: next week's order is asked for.
    resetData();
    makeOrder(1);
    exec("update tavix_pcp.tabela_pcp set data_programacao = current_date + 7 where id_tabela_pcp = " + id());
    selectLine(1);
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    // Empties the selection first so that the batch holds this order alone.
    screen->EsvaziaSelecao();
    screen->marcaSelecao(kOrder, true);
    messages->shown.clear();
    messages->answers = {fw::Answer::Yes, fw::Answer::No};
    whenModal([](QWidget* w) {
        auto* d = qobject_cast<TF_ProgramacaoOrdemProducaoDetalheEncerramento*>(w);
        ASSERT_NE(d, nullptr) << "the ending-date dialog is not the modal window";
        // The date in the dialog is left alone, yet the question names next week, because the day
        // comes from the order's data_programacao.
        d->B_Sair->click();
    });
    screen->B_Encerrar->click();
    EXPECT_EQ(texts(*messages).value(1), question);
    EXPECT_EQ(state(), "A");
}

// The editor's close names an input it would post short of half its theoretical consumption
// and closes nothing on a No.
TEST_F(EndingButtons, TheEditorAsksBeforeAClosePostingLessThanHalfTheTheoreticalConsumption) {
    makeOrder(2);
    // Ended straight in the table, so the test starts from CE without going through the ending
    // dialog and its messages.
    exec(
        "update tavix_pcp.tabela_pcp set situacao = 'C', data_encerramento = date_trunc('day', localtimestamp) "
        "where id_tabela_pcp = " +
        id());
    // 10 kg real against 100 kg theoretical is 10%, under the half (50 kg) that sets off the
    // question.
    exec(
        "insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp, codigo_material, "
        "codigo_unidade_medida, origem, consumo_teorico, consumo_real) values (991101, " +
        id() + ", 20005, 'KG', 'M', 100, 10)");
    // No comes first and leaves the order at CE, so the Yes round can close the same order.
    for (const fw::Answer answer : {fw::Answer::No, fw::Answer::Yes}) {
        messages->shown.clear();
        inEditor(2, [&] {
            messages->answers = {fw::Answer::Yes, answer};
            editor->B_Fechar->click();
        });
        // Quantities are written with a decimal comma and three places: "10,000" is ten kilos, not
        // ten thousand.
        EXPECT_EQ(texts(*messages).value(1),
                  "Atenção! O fechamento vai baixar menos da metade do consumo teórico destes materiais:\n"
                  "O.P. 991001: 20005 - FILME STRETCH 500 MM (10,000 de 100,000 KG)\nDeseja fechar assim mesmo?");
        EXPECT_EQ(state(), answer == fw::Answer::Yes ? "CEF" : "CE") << texts(*messages).join(" | ").toStdString();
    }
}

}  // namespace
