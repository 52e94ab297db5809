#include "ShowSchedulingForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTabWidget>
#include <QToolButton>

#include "Module.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "U_TAVIX.h"
#include "WorkstationClock.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "editor/itemdialog/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/core/Screenshots.h"

namespace host {
namespace {

// Ends a modal loop once its window has been closed (hidden, not minimised).
class CloseWatcher : public QObject {
public:
    CloseWatcher(QWidget* window, QEventLoop* loop) : window_(window), loop_(loop) { window->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Hide && !window_->isMinimized()) loop_->quit();
        return false;
    }

private:
    QWidget* window_;
    QEventLoop* loop_;
};

// Every tab of a window, one picture each (<objectName>-<tab page>.png).
void saveTabs(QWidget* window, QTabWidget* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        if (!tabs->isTabVisible(i)) continue;
        tabs->setCurrentIndex(i);
        // The rules of the show hid and showed panels; the layout follows before the picture.
        QCoreApplication::processEvents();
        fw::saveScreenshot(window, window->objectName() + QLatin1Char('-') + tabs->widget(i)->objectName());
    }
}

// The scheduling screen's other pages as well, each refreshed the way a planner who
// clicks its tab and then "Localiza" sees it.
void savePages(TF_ProgramacaoOrdemProducao* screen) {
    QTabWidget* pages = screen->PageControl1;
    QWidget* first = pages->currentWidget();
    for (int i = 0; i < pages->count(); ++i) {
        QWidget* page = pages->widget(i);
        if (page == first || !pages->isTabVisible(i)) continue;
        fw::guarded([&] {
            pages->setCurrentWidget(page);
            // Production to order reads its own lists when its page is shown; "Localiza" would
            // go back to a page of the order list.
            if (page != screen->TabProducaoEncomenda) screen->B_LocalizaClick();
            QCoreApplication::processEvents();
            fw::saveScreenshot(screen, screen->objectName() + QLatin1Char('-') + page->objectName());
            if (page == screen->TabProducaoEncomenda && screen->PageControl2) saveTabs(screen, screen->PageControl2);
        });
    }
}

// The industrialised orders' page shows only for an industrialised line: when the screen
// opened on another kind, it is drawn on the planner's first industrialised line, and the
// screen goes back to its line afterwards.
void saveIndustrialisedPage(TF_ProgramacaoOrdemProducao* screen) {
    QTabWidget* pages = screen->PageControl1;
    db::DataSet& lines = screen->Q_Empresa;
    const int kind = lines.fieldIndex(QStringLiteral("tipo_processo"));
    if (pages->isTabVisible(pages->indexOf(screen->TabIndustrializados)) || kind < 0) return;
    const int back = screen->DBLookupComboBox1->currentIndex();
    for (int row = 0; row < lines.recordCount(); ++row) {
        if (lines.valueAt(row, kind).toString() != QLatin1String("I")) continue;
        fw::guarded([&] {
            screen->DBLookupComboBox1->setCurrentIndex(row);
            screen->DBLookupComboBox1CloseUp();
            QCoreApplication::processEvents();
            fw::saveScreenshot(screen, screen->objectName() + QStringLiteral("-TabIndustrializados"));
        });
        fw::guarded([&] {
            screen->DBLookupComboBox1->setCurrentIndex(back);
            screen->DBLookupComboBox1CloseUp();
        });
        return;
    }
}

// The first programmed order in its editor and its first item in the item dialog, as a
// planner who double-clicks them sees them; each window is left again with "Sair" once it
// is on top (a message its show raised has been answered by then).
void saveOrderEditor(TF_ProgramacaoOrdemProducao* screen) {
    TF_ProgramacaoOrdemProducaoDetalhe* editor = screen->F_ProgramacaoOrdemProducaoDetalhe;
    if (!editor || !screen->TabProgramada) return;
    screen->PageControl1->setCurrentWidget(screen->TabProgramada);
    screen->B_LocalizaClick();
    if (!screen->MainTable.isActive() || screen->MainTable.isEmpty()) return;
    screen->MainTable.first();
    // Mother orders open no editor of their own.
    while (screen->isMotherRow() && !screen->MainTable.eof()) screen->MainTable.next();
    if (screen->isMotherRow()) return;
    fw::whenOnTop(editor, [editor] {
        fw::guarded([editor] {
            fw::saveScreenshot(editor);
            // With a label file set, the first item's label goes there, as the print button would send it.
            if (!qEnvironmentVariableIsEmpty("PLANNING_LABEL_FILE")) editor->printLabels({0});
            items::OrderItems* items = editor->itemsOfOrder();
            TF_ProgramacaoOrdemProducaoDetalheItem* dialog = editor->F_ProgramacaoOrdemProducaoDetalheItem;
            if (items && dialog && items->Q_ItemTabelaPCP.isActive() && !items->Q_ItemTabelaPCP.isEmpty()) {
                items->Q_ItemTabelaPCP.first();
                fw::whenOnTop(dialog, [dialog] {
                    fw::guarded([dialog] { saveTabs(dialog, dialog->PgControlDetalhes); });
                    dialog->B_Sair->click();
                });
                dialog->alteraItem();
            }
        });
        editor->B_Sair->click();
    });
    screen->B_AlteraClick();
}

void closeAfterScreenshot(QWidget* window) {
    if (fw::screenshotDir().isEmpty()) return;
    fw::whenOnTop(window, [w = QPointer<QWidget>(window)] {
        if (!w) return;
        fw::saveScreenshot(w);
        if (auto* screen = qobject_cast<TF_ProgramacaoOrdemProducao*>(w.data())) {
            savePages(screen);
            saveIndustrialisedPage(screen);
            fw::guarded([screen] { saveOrderEditor(screen); });
        }
        w->close();
    });
}

}  // namespace

bool clocksAgree(const QDateTime& server, const QDateTime& local) {
    // 0.125 day is three hours; exactly that much is still accepted.
    constexpr qint64 limitMs = 3LL * 60 * 60 * 1000;
    // Both clocks are read as wall-clock values (date and time of day), the way
    // the server hands out SYSDATE; time zones play no part.
    auto wall = [](const QDateTime& t) { return QDateTime(t.date(), t.time(), Qt::UTC).toMSecsSinceEpoch(); };
    const qint64 diff = wall(server) - wall(local);
    return diff <= limitMs && diff >= -limitMs;
}

void ShowSchedulingForm(std::unique_ptr<TF_ProgramacaoOrdemProducao> form, bool modal) {
    const QDateTime server = GetServerDateTime();
    const QDateTime local = WorkstationClock::now();
    if (!modal) {
        // The module does not free a modeless screen; it goes when it is closed
        // or, at the latest, when the module exits.
        form->setAttribute(Qt::WA_DeleteOnClose);
        form->show();
        closeAfterScreenshot(form.get());
        Module::trackModeless(form.release());
        return;
    }
    if (!clocksAgree(server, local)) {
        fw::Messages::warning(
            QCoreApplication::translate("host", "Data/hora do servidor é muito diferente do computador local."));
        return;  // the form goes with `form`
    }
    QEventLoop loop;
    CloseWatcher watcher(form.get(), &loop);
    form->setWindowModality(Qt::ApplicationModal);
    form->show();
    closeAfterScreenshot(form.get());
    if (form->isVisible()) loop.exec();
}

}  // namespace host
