// The closing tab's grids open fitted like every other grid: each column as wide as its title
// or its widest cell in view.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTabWidget>
#include <QTableView>

#include "ClosingTabFixture.h"
#include "editor/closing/ClosingTab.h"

using namespace closingtabtest;

namespace {

class ClosingGrids : public ClosingTabTest {};

TEST_F(ClosingGrids, EveryColumnIsAsWideAsItsTitleWhenTheTabOpens) {
    makeOrder(2);
    group(99101, "R", kYieldR, 20);
    group(99102, "D", kYieldD, 0);
    weigh(kRaw, 250, 4);
    produce(99110, kOutput, 500);
    QStringList narrow;
    int rows = 0;
    inEditor(2, [&] {
        editor->PageControl1->setCurrentWidget(editor->tbFechamento);
        QApplication::processEvents();
        auto* tab = editor->closingTab();
        for (QTableView* g : {tab->cxTableViewFechamentoManual, tab->cxGridFechamentoAutomatico}) {
            rows += g->model()->rowCount();
            const QHeaderView* h = g->horizontalHeader();
            const QFontMetrics fm(h->font());
            // The last column stretches over what is left.
            for (int c = 0; c + 1 < g->model()->columnCount(); ++c) {
                if (h->isSectionHidden(c)) continue;
                const QString title = g->model()->headerData(c, Qt::Horizontal).toString();
                if (h->sectionSize(c) < fm.horizontalAdvance(title))
                    narrow << g->objectName() + QLatin1Char('.') + title + QLatin1Char('=') +
                                  QString::number(h->sectionSize(c));
            }
        }
    });
    EXPECT_GT(rows, 0) << "the tab lists the order's produced items";
    EXPECT_TRUE(narrow.isEmpty()) << narrow.join(QStringLiteral(", ")).toStdString();
}

}  // namespace
