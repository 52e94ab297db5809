// The editor's ending and closing commands. Questions and the ending date come first; then
// the lifecycle core does the whole step in one transaction; a refusal is shown and leaves
// the order as stored. A pending change of the order is saved before, and the row is read
// again after, so that it carries the stored state and its new row version.
#include "TF_ProgramacaoOrdemProducaoDetalheClosing.h"

#include <QDateEdit>
#include <QToolButton>

#include "ScreenClosingOutside.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Connection.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Closing.h"
#include "lifecycle/Ending.h"
#include "lifecycle/Refusal.h"

namespace editor {

namespace {

using Editor = TF_ProgramacaoOrdemProducaoDetalhe;

double orderOf(const Editor& e) { return e.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat(); }

void show(const lifecycle::Refusal& r, QWidget* parent) {
    if (r.kind() == lifecycle::Refusal::Kind::Error)
        fw::Messages::error(r.text(), {}, parent);
    else
        fw::Messages::warning(r.text(), {}, parent);
}

// Runs `step` on the stored order; the row shows what is stored afterwards, whatever happened.
template <typename F>
void onStoredOrder(Editor& e, F&& step) {
    const bool wasEditing = e.MainTable->isEditing();
    if (wasEditing) e.Grava();
    const double id = orderOf(e);
    try {
        step(id);
    } catch (const lifecycle::Refusal& r) {
        show(r, &e);
    }
    e.MainTable->refresh();
    e.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id);
    if (wasEditing) e.MainTable->edit();
    e.HabilitaCampos();
    captionClosing(e);
}

void endOrReactivate(Editor& e) {
    if (!e.MainTable || !e.MainTable->isActive() || e.MainTable->recNo() < 0) return;
    if (e.MainTable->state() == db::DataSetState::Insert) return;
    if (!e.outsideReturnsClassified()) return;
    db::Connection& conn = *e.MainTable->connection();
    const double id = orderOf(e);
    const bool ending = e.MainTable->fieldByName(QStringLiteral("SITUACAO")).asString() != QLatin1String("C");
    if (!ending) {
        onStoredOrder(e, [&](double order) {
            lifecycle::ReactivationRequest r;
            r.orderId = order;
            r.form = e.objectName();
            lifecycle::reactivateOrder(conn, r);
        });
        return;
    }
    try {
        lifecycle::checkBeforeEnding(conn, id);
    } catch (const lifecycle::Refusal& r) {
        show(r, &e);
        return;
    }
    if (!fw::Messages::yesNo(TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Encerrar a Ordem de Produção? "), {}, &e))
        return;
    const lifecycle::EndingInfo info = lifecycle::readEndingInfo(conn, id);
    // Without production the editor proposes the programming date.
    QDate proposed = info.proposedDate(QDate());
    if (!proposed.isValid()) proposed = info.programming;
    if (!proposed.isValid()) proposed = conn.scalar(QStringLiteral("select current_date")).toDate();
    QDate date;
    {
        TF_ProgramacaoOrdemProducaoDetalheEncerramento dialog(&e);
        dialog.edtDataEncerramento->setDate(proposed);
        dialog.edtDataEncerramento->setEnabled(lifecycle::endingDateEditable(info.line));
        dialog.exec();
        if (!dialog.vConfirma) return;
        date = dialog.edtDataEncerramento->date();
    }
    onStoredOrder(e, [&](double order) {
        lifecycle::EndingRequest r;
        r.orderId = order;
        r.date = date;
        r.form = e.objectName();
        // A line that ends in parts ends with its final ending record.
        r.finalRecord = info.endsInParts;
        lifecycle::settleSamples(conn, order);
        lifecycle::endOrder(conn, r);
    });
}

void closeOrReopen(Editor& e) {
    if (!e.MainTable || !e.MainTable->isActive() || e.MainTable->recNo() < 0) return;
    if (e.MainTable->state() == db::DataSetState::Insert) return;
    const bool closing = e.B_Fechar->text().startsWith(lifecycle::ClosingTexts::tr("&Fechar"));
    const QString number = QString::number(orderOf(e), 'f', 0);
    if (!fw::Messages::yesNo(
            closing ? TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Fechar a Ordem de Produção %1 ?").arg(number)
                    : TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Reabrir a Ordem de Produção %1 ?").arg(number),
            {}, &e))
        return;
    db::Connection& conn = *e.MainTable->connection();
    scheduling::ScreenClosingOutside outside;
    onStoredOrder(e, [&](double order) {
        lifecycle::ClosingRequest r;
        r.orderId = order;
        r.close = closing;
        r.form = e.objectName();
        try {
            lifecycle::withErp(conn, r, outside);
        } catch (const lifecycle::MissingStock& missing) {
            fw::Messages::error(missing.text(), {}, &e);
            scheduling::showMissingStock(&e, missing.rows());
        }
    });
}

}  // namespace

void setUpClosing(Editor& e) {
    for (QToolButton* b : {e.B_Fechar, e.b_encerrarOpTendal}) b->setEnabled(true);
    QObject::connect(e.b_encerrarOpTendal, &QToolButton::clicked, &e, fw::guardedSlot([&e] { endOrReactivate(e); }));
    QObject::connect(e.B_Fechar, &QToolButton::clicked, &e, fw::guardedSlot([&e] { closeOrReopen(e); }));
}

void captionClosing(Editor& e) {
    if (!e.MainTable || !e.MainTable->isActive() || e.MainTable->recNo() < 0 ||
        e.MainTable->state() == db::DataSetState::Insert)
        return;
    try {
        e.B_Fechar->setText(
            lifecycle::closingCaption(lifecycle::readClosingState(*e.MainTable->connection(), orderOf(e))));
    } catch (const lifecycle::Refusal&) {
        // A new order not stored yet keeps the plain caption.
    }
}

}  // namespace editor
