// The demo plant keeps its own rules: every item of every order a planner can list opens in
// the item dialog without a refusal, in the unit it was planned in. A demo that breaks its own checks hides real faults
// behind expected ones and shows a new user an error on the first double click.
#include <QDate>
#include <QDateEdit>
#include <QPointer>
#include <QSet>
#include <QToolButton>
#include <algorithm>
#include <map>
#include <utility>

#include "EditorSession.h"
#include "editor/itemdialog/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Screenshots.h"

namespace {

using editortest::EditorTest;

class DemoPlantWalk : public EditorTest {
protected:
    // The orders the current page lists, mother rows left out.
    QList<int> listedOrders() {
        QList<int> ids;
        auto& list = screen->MainTable;
        if (!list.isActive() || list.isEmpty()) return ids;
        for (list.first(); !list.eof(); list.next()) {
            if (!screen->isMotherRow()) ids << list.fieldByName(QStringLiteral("ID_TABELA_PCP")).asInteger();
            if (list.recNo() == list.recordCount() - 1) break;
        }
        return ids;
    }

    // Opens the order in the editor and every item of it in the item dialog, each left again
    // with "Sair" as soon as it is on top; what each show said goes into `said` (item id →
    // messages). An item whose dialog never opened says so.
    void walkOrder(int order, std::map<long long, QStringList>& said, int& shown) {
        ASSERT_TRUE(screen->MainTable.locate(QStringLiteral("ID_TABELA_PCP"), order));
        bool editorOpened = false;
        QPointer<QObject> editorWait = fw::whenOnTop(editor, [&] {
            editorOpened = true;
            items::OrderItems* items = editor->itemsOfOrder();
            auto* dialog = editor->F_ProgramacaoOrdemProducaoDetalheItem;
            auto& list = items->Q_ItemTabelaPCP;
            QList<long long> ids;
            if (list.isActive() && !list.isEmpty())
                for (int r = 0; r < list.recordCount(); ++r)
                    ids << static_cast<long long>(
                        list.valueAt(r, list.fieldIndex(QStringLiteral("ID_ITEM_TABELA_PCP"))).toDouble());
            for (long long id : ids) {
                if (!list.locate(QStringLiteral("ID_ITEM_TABELA_PCP"), static_cast<double>(id))) continue;
                messages->shown.clear();
                size_t atShow = 0;
                bool opened = false;
                QPointer<QObject> wait = fw::whenOnTop(dialog, [&] {
                    opened = true;
                    atShow = messages->shown.size();
                    // The show takes the unit of the item's sales order: the demo sells in the
                    // unit it plans, so an untouched item keeps its own.
                    const db::Field* unit = dialog->MainTable->findField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));
                    if (unit && unit->asString() != unit->oldValue().toString())
                        said[id] << QStringLiteral("the show changed its unit from %1 to %2")
                                        .arg(unit->oldValue().toString(), unit->asString());
                    messages->answers = {fw::Answer::No};
                    dialog->B_Sair->click();
                    messages->answers.clear();
                });
                dialog->alteraItem();
                if (!opened) {
                    // The dialog never came up: the show refused it.
                    delete wait.data();
                    atShow = messages->shown.size();
                    said[id] << QStringLiteral("(the dialog did not open)");
                }
                ++shown;
                // The closing question is the walk's, not the item's.
                messages->shown.resize(std::min(messages->shown.size(), atShow));
                for (const auto& m : messages->shown) said[id] << m.text;
            }
            messages->answers = {fw::Answer::No};
            editor->B_Sair->click();
            messages->answers.clear();
        });
        messages->shown.clear();
        screen->B_Altera->click();
        if (!editorOpened) delete editorWait.data();
        EXPECT_TRUE(editorOpened) << "order " << order << " did not open in the editor";
    }
};

TEST_F(DemoPlantWalk, EveryItemOfEveryListedOrderOpensWithoutARefusal) {
    std::map<long long, QStringList> said;
    int shown = 0;
    QSet<int> walked;
    const QDate today = screen->cxDatePeriodo->date();
    for (int line = 0; line < screen->Q_Empresa.recordCount(); ++line) {
        screen->DBLookupComboBox1->setCurrentIndex(line);
        screen->DBLookupComboBox1CloseUp();
        // The demo's orders lie within a month either side of its day.
        screen->cxDatePeriodo->setDate(today);
        screen->edtDataInicio->setDate(today.addMonths(-2));
        screen->edtDataFinal->setDate(today.addMonths(2));
        for (QWidget* page : {screen->TabGenerica, screen->TabProgramada, screen->TabIndustrializados}) {
            const int index = screen->PageControl1->indexOf(page);
            if (!screen->PageControl1->isTabVisible(index)) continue;
            screen->PageControl1->setCurrentWidget(page);
            screen->B_LocalizaClick();
            for (int order : listedOrders()) {
                if (walked.contains(order)) continue;
                walked.insert(order);
                walkOrder(order, said, shown);
                if (HasFatalFailure()) return;
            }
        }
    }
    // The whole plant was walked, not one line of it.
    EXPECT_GT(walked.size(), 300);
    EXPECT_GT(shown, 1000);
    // No demo item is built to be refused when it is opened.
    QStringList unexpected;
    for (const auto& [id, texts] : said)
        unexpected << QStringLiteral("item %1: %2").arg(id).arg(texts.join(QStringLiteral(" | ")));
    EXPECT_TRUE(unexpected.isEmpty()) << unexpected.size() << " items:\n"
                                      << unexpected.join(QLatin1Char('\n')).toStdString();
}

}  // namespace
