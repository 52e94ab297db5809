// The closing tab inside the order editor: its lists read when the order is shown, when the
// tab becomes the active page and after an ending or a reactivation; closed with the window.
#include <QLayout>
#include <QTabWidget>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "TF_ProgramacaoOrdemProducaoDetalheClosing.h"
#include "db/Values.h"
#include "editor/closing/ClosingTab.h"
#include "editor/closing/OrderClosingLists.h"
#include "framework/core/Guard.h"
#include "lifecycle/LockedOrder.h"
#include "lifecycle/Refusal.h"

// Builds the tab's lists on the connection of the screen's order list, then the page widget that
// works on them, and lets the editor's signals drive every later read. refreshClosingLists takes
// the current order row and decides whether the lists open, open locked or close. Without a page
// or a host screen nothing is created, closingLists() stays null and a refresh returns at once.
void TF_ProgramacaoOrdemProducaoDetalhe::setUpClosingTab() {
    QWidget* page = pages_.value(editor::Tab::Fechamento);
    if (!page || !mainScreen_) return;
    closingLists_ = std::make_unique<closing::OrderClosingLists>(mainScreen_->orderList().connection());
    closingTab_ = std::make_unique<closing::ClosingTab>(*closingLists_, page);
    page->layout()->addWidget(closingTab_.get());
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this,
            [this] { fw::guarded([this] { editor::refreshClosingLists(*this); }); });
    // The lists need no null check here, because this connection is made only after they exist.
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this,
            [this] { fw::guarded([this] { closingLists_->close(); }); });
    // Page changes while the window is hidden read nothing; orderShown does that read.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (PageControl1->widget(index) == tbFechamento && isVisible())
            fw::guarded([this] { editor::refreshClosingLists(*this); });
    });
}

namespace editor {

namespace {
using Editor = TF_ProgramacaoOrdemProducaoDetalhe;
}  // namespace

void setUpClosingTab(Editor& e) { e.setUpClosingTab(); }

void refreshClosingLists(Editor& e) {
    closing::OrderClosingLists* lists = e.closingLists();
    if (!lists) return;
    // A row still being inserted has no stored order to read, so the lists are closed and the page
    // redrawn without them.
    if (!e.MainTable || !e.MainTable->isActive() || e.MainTable->recNo() < 0 ||
        e.MainTable->state() == db::DataSetState::Insert) {
        lists->close();
        e.closingTab()->refresh();
        return;
    }
    const QVariant id = e.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).value();
    closing::OrderClosingLists::Order order;
    order.id = id;
    order.usesShifts =
        db::toNumber(e.Q_Linha.isActive() && e.Q_Linha.findField(QStringLiteral("UTILIZA_TURNO_PRODUCAO"))
                         ? e.Q_Linha.fieldByName(QStringLiteral("UTILIZA_TURNO_PRODUCAO")).value()
                         : QVariant()) == 1;
    try {
        const lifecycle::OrderState s = lifecycle::readOrder(*e.MainTable->connection(), db::toNumber(id));
        // One sign is enough: an order with a closing date is locked even if its state does not
        // read as ended.
        order.locked = s.endedState() || !s.ended.isNull() || !s.closed.isNull();
    } catch (const lifecycle::Refusal&) {
        // If the stored order can't be read, the lists still open, but locked.
        order.locked = true;
    }
    lists->open(order);
    e.closingTab()->refresh();
}

}  // namespace editor
