// The scheduling screen's "Insumos": the consumption of inputs of the current order. The
// ticks only refuse working on several orders at once; the order's stored state decides
// whether it may be opened (ended, or with an ending on a line that ends in parts, and not
// closed). The consumption screens are the module's; afterwards the list is read again so
// that the row shows the stamp they left.
#include <QToolButton>

#include "TF_ProgramacaoOrdemProducao.h"
#include "core/ConsumptionEntry.h"
#include "core/Finalisation.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Refusal.h"

void TF_ProgramacaoOrdemProducao::setUpConsumption() {
    connect(B_Insumos, &QToolButton::clicked, this, fw::guardedSlot([this] { B_InsumosClick(); }));
}

void TF_ProgramacaoOrdemProducao::B_InsumosClick() {
    if (!B_Insumos->isEnabled()) return;
    if (selecaoIds.size() > 1) {
        fw::Messages::error(consumption::EntryTexts::oneAtATime(), {}, this);
        return;
    }
    if (!MainTable.isActive() || MainTable.isEmpty() || MainTable.recNo() < 0 || isMotherRow()) return;
    if (MainTable.isEditing()) MainTable.post();
    db::Connection& conn = *MainTable.connection();
    const double id = MainTable.fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat();
    consumption::ConsumptionCall call;
    try {
        call = consumption::consumptionEntry(conn, id);
    } catch (const consumption::FinalisationRefusal& r) {
        fw::Messages::information(r.text(), {}, this);
        return;
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::error(r.text(), {}, this);
        return;
    }
    consumption::openConsumptionScreens(this, call);
    if (!MainTable.updatesPending()) {
        MainTable.refresh();
        MainTable.locate(QStringLiteral("ID_TABELA_PCP"), id);
        MainTableAfterScroll();
    }
}
