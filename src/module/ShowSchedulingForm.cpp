#include "ShowSchedulingForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QSet>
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

// The scheduling screen's other pages as well, each refreshed the way a planner who
// clicks its tab and then "Localiza" sees it. A page the first line does not show (the
// industrialised orders, production to order) is pictured on the first line that shows
// it, chosen in the line box as the planner would; the first line is chosen again after.
void savePages(TF_ProgramacaoOrdemProducao* screen) {
    QTabWidget* pages = screen->PageControl1;
    QSet<QWidget*> pictured{pages->currentWidget()};
    auto picture = [&](QWidget* page) {
        fw::guarded([&] {
            pages->setCurrentWidget(page);
            screen->B_LocalizaClick();
            // A refresh shows the page its line's kind asks for; the pages every line has
            // (production to order) are clicked again, as the planner would.
            if (pages->currentWidget() != page && pages->isTabVisible(pages->indexOf(page)))
                pages->setCurrentWidget(page);
            const QString name = screen->objectName() + QLatin1Char('-') + page->objectName();
            fw::saveScreenshot(screen, name);
            // A page with pages of its own: one picture of each.
            if (auto* inner = page->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
                for (int j = 1; j < inner->count(); ++j) {
                    inner->setCurrentIndex(j);
                    QCoreApplication::processEvents();
                    fw::saveScreenshot(screen, name + QLatin1Char('-') + inner->widget(j)->objectName());
                }
                inner->setCurrentIndex(0);
            }
        });
    };
    QComboBox* lines = screen->DBLookupComboBox1;
    const int firstLine = lines->currentIndex();
    for (int line = firstLine; line < lines->count(); ++line) {
        if (line != firstLine)
            fw::guarded([&] {
                lines->setCurrentIndex(line);
                screen->DBLookupComboBox1CloseUp();
            });
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* page = pages->widget(i);
            if (!pages->isTabVisible(i) || pictured.contains(page)) continue;
            pictured.insert(page);
            picture(page);
        }
        if (pictured.size() == pages->count()) break;
    }
    if (lines->currentIndex() != firstLine)
        fw::guarded([&] {
            lines->setCurrentIndex(firstLine);
            screen->DBLookupComboBox1CloseUp();
        });
}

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
