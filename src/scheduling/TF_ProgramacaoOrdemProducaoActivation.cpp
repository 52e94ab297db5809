// "Ent" and "Saí" of the industrialised orders' grid: the click on one row switches the input
// or the output of every ticked order. The activation core checks everything first; the stop
// reason is asked before the transaction opens (never while orders are locked); then every
// order is switched in one transaction. The grid always shows the stored history afterwards,
// whatever happened.
#include <QTableView>

#include "ShiftGridModel.h"
#include "TF_ControleProducaoMotivo.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Activation.h"

namespace {

// Each check words how grave its refusal is: a raw material already worked elsewhere is a
// warning, the rest are errors.
void showRefusal(const lifecycle::Refusal& r, QWidget* parent) {
    if (r.kind() == lifecycle::Refusal::Kind::Warning)
        fw::Messages::warning(r.text(), {}, parent);
    else
        fw::Messages::error(r.text(), {}, parent);
}

}  // namespace

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int row, bool valor) {
    AtivaDesativa(true, row, valor);
}

void TF_ProgramacaoOrdemProducao::cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int row, bool valor) {
    AtivaDesativa(false, row, valor);
}

void TF_ProgramacaoOrdemProducao::AtivaDesativa(bool entrada, int row, bool valor) {
    if (NO_Update || !MainTable.isActive() || row < 0 || row >= MainTable.recordCount() || shiftGrid_->motherRow(row))
        return;
    struct Reload {
        TF_ProgramacaoOrdemProducao* screen;
        ~Reload() {
            fw::guarded([this] { screen->recarregaLista(); });
        }
    } reload{this};
    db::Connection& conn = *MainTable.connection();
    lifecycle::ActivationRequest request;
    request.half = entrada ? lifecycle::Half::Input : lifecycle::Half::Output;
    request.on = valor;
    request.clickedOrder = MainTable.valueAt(row, MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"))).toDouble();
    request.ticked = ordensMarcadas();
    request.line = selectedLine();
    AceitaMotivo = false;
    lifecycle::ActivationPlan plan;
    try {
        plan = lifecycle::checkActivation(conn, request);
    } catch (const lifecycle::Refusal& r) {
        showRefusal(r, this);
        return;
    }
    QString motivo;
    if (plan.needsReason) {
        TF_ControleProducaoMotivo dialog(this);
        dialog.exec();
        AceitaMotivo = dialog.Confirma;
        if (!AceitaMotivo) return;
        motivo = dialog.motivo();
    } else {
        AceitaMotivo = true;
    }
    try {
        lifecycle::activate(conn, request, motivo);
    } catch (const lifecycle::Refusal& r) {
        showRefusal(r, this);
    }
}
