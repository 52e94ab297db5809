// The editor's ending and closing commands. Questions, the ending date and the partial-ending
// dialog come first; then the lifecycle core does the whole step in one transaction; a refusal
// is shown once it has rolled back and leaves the order as stored. A pending change of the
// order is saved before, and the row is read again after, so that it carries the stored state
// and its new row version.
#include "TF_ProgramacaoOrdemProducaoDetalheClosing.h"

#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>
#include <optional>

#include "ScreenClosingOutside.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/closing/ClosingTab.h"
#include "editor/closing/OrderClosingLists.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerramento.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheEncerrar.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Closing.h"
#include "lifecycle/ClosingShortfall.h"
#include "lifecycle/Ending.h"
#include "lifecycle/ReclassificationBalance.h"
#include "lifecycle/Refusal.h"

namespace editor {

namespace {

using Editor = TF_ProgramacaoOrdemProducaoDetalhe;

double orderOf(const Editor& e) { return e.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat(); }

bool storedOrderShown(const Editor& e) {
    return e.MainTable && e.MainTable->isActive() && e.MainTable->recNo() >= 0 &&
           e.MainTable->state() != db::DataSetState::Insert;
}

void show(const lifecycle::Refusal& r, QWidget* parent) {
    if (r.kind() == lifecycle::Refusal::Kind::Error)
        fw::Messages::error(r.text(), {}, parent);
    else
        fw::Messages::warning(r.text(), {}, parent);
}

// Runs `step` on the stored order; the row shows what is stored afterwards, whatever happened.
// A refusal is told only then: its message box lets the screens behind it paint, and they
// must show the stored order with the editor as the planner left it, not the saved row half
// way (the planner's card elsewhere, the header's controls unlocked). False when the core
// refused.
template <typename F>
bool onStoredOrder(Editor& e, F&& step) {
    const bool wasEditing = e.MainTable->isEditing();
    if (wasEditing) e.Grava();
    const double id = orderOf(e);
    std::optional<lifecycle::Refusal> refused;
    try {
        step(id);
    } catch (const lifecycle::Refusal& r) {
        refused = r;
    }
    e.MainTable->refresh();
    e.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id);
    if (wasEditing) e.MainTable->edit();
    e.HabilitaCampos();
    captionClosing(e);
    refreshClosingLists(e);
    if (e.Q_Status.isActive()) e.Q_Status.refresh();
    if (refused) show(*refused, &e);
    return !refused;
}

bool endingCaption(const Editor& e) {
    return e.closingTab()->b_EncerrarFechamento->text() == TF_ProgramacaoOrdemProducaoDetalhe::tr("&Encerrar Produção");
}

bool reactivate(Editor& e) {
    db::Connection& conn = *e.MainTable->connection();
    return onStoredOrder(e, [&](double order) {
        lifecycle::ReactivationRequest r;
        r.orderId = order;
        r.form = e.objectName();
        lifecycle::reactivateOrder(conn, r);
    });
}

// The date of a whole ending: the ending-date dialog, proposing the programming date on lines
// that produce on it, else the last production day, else the programming date, else today.
std::optional<QDate> askEndingDate(Editor& e, const lifecycle::EndingInfo& info, db::Connection& conn) {
    QDate proposed = info.proposedDate(QDate());
    if (!proposed.isValid()) proposed = info.programming;
    if (!proposed.isValid()) proposed = lifecycle::serverToday(conn);
    TF_ProgramacaoOrdemProducaoDetalheEncerramento dialog(&e);
    dialog.edtDataEncerramento->setDate(proposed);
    dialog.edtDataEncerramento->setEnabled(lifecycle::endingDateEditable(info.line));
    dialog.exec();
    if (!dialog.vConfirma) return std::nullopt;
    return dialog.edtDataEncerramento->date();
}

bool end(Editor& e, std::optional<QDate> partsDate) {
    db::Connection& conn = *e.MainTable->connection();
    const double id = orderOf(e);
    const lifecycle::EndingInfo info = lifecycle::readEndingInfo(conn, id);
    try {
        lifecycle::checkBeforeEnding(conn, id);
        if (info.operacao == QLatin1String("C")) lifecycle::checkReclassificationBalance(conn, id);
    } catch (const lifecycle::Refusal& r) {
        show(r, &e);
        return false;
    }
    if (!fw::Messages::yesNo(TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Encerrar a Ordem de Produção? "), {}, &e))
        return false;
    const std::optional<QDate> date = partsDate ? partsDate : askEndingDate(e, info, conn);
    if (!date) return false;
    const QString future = lifecycle::futureEndingQuestion({{QString::number(id, 'f', 0), *date}},
                                                           lifecycle::serverToday(conn));
    if (!future.isEmpty() && !fw::Messages::yesNo(future, {}, &e)) return false;
    // The yields the tab shows now, with what was typed in it.
    closing::OrderClosingLists* lists = e.closingLists();
    lists->postPending();
    refreshClosingLists(e);
    const QList<lifecycle::Yield> yields = lists->yields();
    return onStoredOrder(e, [&](double order) {
        lifecycle::EndingRequest r;
        r.orderId = order;
        r.date = *date;
        r.form = e.objectName();
        r.yields = yields;
        r.reclassificationBalance = true;
        lifecycle::settleSamples(conn, order);
        lifecycle::endOrder(conn, r);
    });
}

QList<OrderEnding> endingsOf(const closing::OrderClosingLists& lists) {
    // The dialog lists them oldest first; the dataset holds them newest first.
    QList<OrderEnding> out;
    const db::DataSet& d = lists.Q_Encerramento;
    if (!d.isActive()) return out;
    auto at = [&](int row, const char* name) { return d.valueAt(row, d.fieldIndex(QLatin1String(name))); };
    for (int r = d.recordCount() - 1; r >= 0; --r)
        out << OrderEnding{db::toNumber(at(r, "ID_TABELA_PCP_ENCERRAMENTO")),
                           at(r, "DATA_ENCERRAMENTO").toDateTime(),
                           at(r, "USUARIO_ENCERRAMENTO").toString(),
                           at(r, "TIPO_ENCERRAMENTO").toString(),
                           at(r, "DATA_FECHAMENTO").toDateTime(),
                           at(r, "USUARIO_FECHAMENTO").toString()};
    return out;
}

void partialEndings(Editor& e) {
    db::Connection& conn = *e.MainTable->connection();
    closing::OrderClosingLists* lists = e.closingLists();
    TF_ProgramacaoOrdemProducaoDetalheEncerrar dialog(&e);
    dialog.serverDate = lifecycle::serverToday(conn);
    auto relist = [&] {
        lists->openEndings();
        dialog.setEndings(endingsOf(*lists));
    };
    dialog.onEncerrar = [&](const QDate& date, const QString& tipo) {
        if (tipo == QLatin1String("E")) {
            if (!fw::Messages::yesNo(TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja encerrar a Ordem de Produção?"), {},
                                     &dialog))
                return;
            onStoredOrder(e, [&](double order) { lifecycle::appendPartialEnding(conn, order, date); });
        } else {
            encerrarReabrirOP(e, date);
        }
        relist();
    };
    dialog.onExcluir = [&](const OrderEnding& ending) {
        if (!fw::Messages::yesNo(TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Excluir o Encerramento?"), {}, &dialog))
            return;
        onStoredOrder(e, [&](double order) { lifecycle::deleteEnding(conn, order, ending.id, e.objectName()); });
        relist();
    };
    relist();
    dialog.exec();
}

void closeOrReopen(Editor& e) {
    if (!storedOrderShown(e)) return;
    const bool closing = e.B_Fechar->text().startsWith(lifecycle::ClosingTexts::tr("&Fechar"));
    const QString number = QString::number(orderOf(e), 'f', 0);
    if (!fw::Messages::yesNo(
            closing ? TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Fechar a Ordem de Produção %1 ?").arg(number)
                    : TF_ProgramacaoOrdemProducaoDetalhe::tr("Deseja Reabrir a Ordem de Produção %1 ?").arg(number),
            {}, &e))
        return;
    db::Connection& conn = *e.MainTable->connection();
    if (closing) {
        const QString question =
            lifecycle::shortfallQuestion({{number, lifecycle::closingShortfall(conn, orderOf(e))}});
        if (!question.isEmpty() && !fw::Messages::yesNo(question, {}, &e)) return;
    }
    scheduling::ScreenClosingOutside outside;
    std::optional<lifecycle::MissingStock> missing;
    onStoredOrder(e, [&](double order) {
        lifecycle::ClosingRequest r;
        r.orderId = order;
        r.close = closing;
        r.form = e.objectName();
        try {
            lifecycle::withErp(conn, r, outside);
        } catch (const lifecycle::MissingStock& m) {
            missing = m;
        }
    });
    if (missing) {
        fw::Messages::error(missing->text(), {}, &e);
        scheduling::showMissingStock(&e, missing->rows());
    }
}

}  // namespace

bool encerrarReabrirOP(Editor& e, std::optional<QDate> partsDate) {
    if (!storedOrderShown(e)) return false;
    return endingCaption(e) ? end(e, partsDate) : reactivate(e);
}

void b_EncerrarFechamentoClick(Editor& e) {
    if (!storedOrderShown(e)) return;
    if (!e.outsideReturnsClassified()) return;
    const lifecycle::EndingInfo info = lifecycle::readEndingInfo(*e.MainTable->connection(), orderOf(e));
    if (info.endsInParts)
        partialEndings(e);
    else
        encerrarReabrirOP(e);
    captionClosing(e);
}

void setUpClosing(Editor& e) {
    setUpClosingTab(e);
    for (QToolButton* b : {e.B_Fechar, e.b_encerrarOpTendal}) b->setEnabled(true);
    auto ending = fw::guardedSlot([&e] { b_EncerrarFechamentoClick(e); });
    QObject::connect(e.closingTab()->b_EncerrarFechamento, &QPushButton::clicked, &e, ending);
    QObject::connect(e.b_encerrarOpTendal, &QToolButton::clicked, &e, ending);
    QObject::connect(e.B_Fechar, &QToolButton::clicked, &e, fw::guardedSlot([&e] { closeOrReopen(e); }));
}

void captionClosing(Editor& e) {
    if (!storedOrderShown(e)) {
        e.closingTab()->b_EncerrarFechamento->setText(TF_ProgramacaoOrdemProducaoDetalhe::tr("&Encerrar Produção"));
        return;
    }
    try {
        const lifecycle::ClosingState state = lifecycle::readClosingState(*e.MainTable->connection(), orderOf(e));
        e.B_Fechar->setText(lifecycle::closingCaption(state));
        const bool ended = state.order.endedState() || !state.order.closed.isNull();
        const QString caption = ended ? TF_ProgramacaoOrdemProducaoDetalhe::tr("&Reativar Produção")
                                      : TF_ProgramacaoOrdemProducaoDetalhe::tr("&Encerrar Produção");
        e.closingTab()->b_EncerrarFechamento->setText(caption);
        e.b_encerrarOpTendal->setText(caption);
    } catch (const lifecycle::Refusal&) {
        // A new order not stored yet keeps the plain caption.
    }
}

}  // namespace editor
