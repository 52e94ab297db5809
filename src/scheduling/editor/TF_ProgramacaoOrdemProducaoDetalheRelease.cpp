// The editor's release command: asks, gets the authoriser, then hands the order to the
// release core, which does the whole step in one transaction. Nothing is written before the
// question is answered Yes and the authoriser proved, and no window is open while the
// order row is locked.
#include <QLineEdit>
#include <QToolButton>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Refusal.h"
#include "lifecycle/Release.h"

namespace {

// Shows a refusal the way the release shows each of its messages; the abort follows unless
// the refusal concerns nothing but this order's state (an undo of an ended order just ends).
void showRefusal(const lifecycle::Refusal& r, QWidget* parent) {
    if (r.kind() == lifecycle::Refusal::Kind::Error)
        fw::Messages::error(r.text(), {}, parent);
    else
        fw::Messages::warning(r.text(), {}, parent);
}

template <typename F>
auto refusing(QWidget* parent, F&& f) {
    try {
        return f();
    } catch (const lifecycle::Refusal& r) {
        showRefusal(r, parent);
        throw db::Abort();
    }
}

}  // namespace

void TF_ProgramacaoOrdemProducaoDetalhe::setUpRelease() {
    B_LiberarProgramacao->setEnabled(true);
    connect(B_LiberarProgramacao, &QToolButton::clicked, this,
            fw::guardedSlot([this] { B_LiberarProgramacaoClick(); }));
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_LiberarProgramacaoClick() {
    if (!MainTable || !MainTable->isActive() || MainTable->recNo() < 0) return;
    db::Connection& conn = *MainTable->connection();
    const bool releasing = B_LiberarProgramacao->text() == tr("&Liberar OP");
    const lifecycle::ReleaseRight right = releasing ? lifecycle::ReleaseRight::Release : lifecycle::ReleaseRight::Undo;
    const double stored = value(QStringLiteral("ID_TABELA_PCP")).toDouble();

    if (releasing) {
        if (!fw::Messages::yesNo(tr("Confirma a liberação da Programação dessa Ordem Produção para iniciar os "
                                    "processos de produção?"),
                                 {}, this))
            return;
        if (MainTable->state() != db::DataSetState::Insert)
            refusing(this, [&] { lifecycle::checkBeforeRelease(conn, stored); });
    } else {
        // An ended or closed order: its warning ends the command, there is nothing to undo.
        try {
            lifecycle::checkBeforeUndo(conn, stored);
        } catch (const lifecycle::Refusal& r) {
            showRefusal(r, this);
            if (r.stopsBatch()) throw db::Abort();
            return;
        }
        if (!fw::Messages::yesNo(tr("Confirma Desabilitar Programação dessa Ordem Produção?"), {}, this)) return;
    }

    // The authoriser: a login proved by the dialog and holding the right.
    QString authoriser;
    {
        TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao permission(this);
        permission.exec();
        if (!permission.Conectou) {
            fw::Messages::warning(tr("ATENÇÃO! Informe usuário e senha corretamente!"), {}, this);
            throw db::Abort();
        }
        authoriser = permission.Edit1->text().trimmed();
    }
    if (!lifecycle::hasReleaseRight(conn, authoriser, right)) {
        fw::Messages::warning(lifecycle::missingRightText(right), {}, this);
        throw db::Abort();
    }

    const bool wasEditing = MainTable->isEditing();
    if (releasing) {
        // The slaughter date is asked for before a pending change of the order is saved.
        if (MainTable->state() != db::DataSetState::Insert)
            refusing(this, [&] { lifecycle::checkSlaughterDate(conn, stored); });
    }
    if (wasEditing) Grava();

    lifecycle::ReleaseRequest request;
    request.orderId = value(QStringLiteral("ID_TABELA_PCP")).toDouble();
    request.authoriser = authoriser;
    request.workstation = host::GetClientMachineName();
    request.form = objectName();
    try {
        refusing(this,
                 [&] { return releasing ? lifecycle::release(conn, request) : lifecycle::undoRelease(conn, request); });
    } catch (...) {
        if (wasEditing && !MainTable->isEditing()) fw::guarded([this] { MainTable->edit(); });
        throw;
    }

    // The row shows the stored flags, and carries the order's new row version for the next save.
    MainTable->refresh();
    MainTable->locate(QStringLiteral("ID_TABELA_PCP"), request.orderId);
    if (wasEditing) MainTable->edit();
    CaptionsBotoes();
    HabilitaCampos();
}
