// The scheduling screen's release commands: the batch release (or undo) of the ticked
// orders and the release of customer orders for shipping. The question and the
// authoriser's login come first, once for the batch; then every order is released by the
// release core in a transaction of its own, with a progress window that can be cancelled
// between orders, and a summary at the end.
#include <QApplication>
#include <QLineEdit>
#include <QProgressDialog>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "BatchProgressWindow.h"
#include "EncomendaSql.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/forms/ToolButtons.h"
#include "lifecycle/BatchRunner.h"
#include "lifecycle/Refusal.h"
#include "lifecycle/Release.h"
#include "lifecycle/Shipping.h"

// Wires the release button, builds the shipping button in code and prepares the shipping query.
// Slots go through fw::guardedSlot because an exception must not travel through Qt's signal
// delivery.
void TF_ProgramacaoOrdemProducao::setUpRelease() {
    connect(btnLiberarOP, &QToolButton::clicked, this, fw::guardedSlot([this] { btnLiberarOPClick(); }));
    btnLiberarExpedicao = new QToolButton(TabProducaoEncomenda);
    btnLiberarExpedicao->setObjectName(QStringLiteral("btnLiberarExpedicao"));
    btnLiberarExpedicao->setText(tr("Liberar Expedição"));
    btnLiberarExpedicao->setToolTip(tr("Liberar Pedidos para Expedição"));
    // The tab is already the button's parent and owns it; without a vertical box layout the button
    // exists but is not placed.
    if (auto* l = qobject_cast<QVBoxLayout*>(TabProducaoEncomenda->layout())) l->addWidget(btnLiberarExpedicao);
    connect(btnLiberarExpedicao, &QToolButton::clicked, this, fw::guardedSlot([this] { btnLiberarExpedicaoClick(); }));
    // The statement is set once here; the company is filled in each time the tab is entered, so
    // nothing is opened yet.
    Q_PELiberarExpedicao.sql() = scheduling::sql::customerOrdersToShip();
    // Ticks live in the cache only: the dataset has no update statements.
    Q_PELiberarExpedicao.setCachedUpdates(true);
    // currentChanged fires for each tab, so the others leave at once. Entering the shipping tab
    // closes the query before the company parameter is set, so that open() runs it again for the
    // line selected now.
    connect(PageControl1, &QTabWidget::currentChanged, this, fw::guardedSlot([this] {
                if (PageControl1->currentWidget() != TabProducaoEncomenda) return;
                Q_PELiberarExpedicao.close();
                Q_PELiberarExpedicao.params().set(QStringLiteral("CODIGO_EMPRESA"),
                                                  selectedLineValue(QStringLiteral("codigo_empresa")));
                Q_PELiberarExpedicao.open();
            }));
}

// Keeps selecaoIds and selecaoCaptions in step: entry n of one belongs to entry n of the other, so
// both change together. An order already ticked is removed and added again at the end, which
// refreshes its caption. With 5 and 9 ticked, ticking 5 again gives 9, 5 and the button takes its
// caption from 9.
void TF_ProgramacaoOrdemProducao::marcaSelecao(int idTabelaPcp, bool marcada) {
    // The order's own row: a mother row may carry the same number.
    const int row = MainTable.find(QStringLiteral("ID_TABELA_PCP;TABELA_MAE"), {idTabelaPcp, 0});
    const int at = static_cast<int>(selecaoIds.indexOf(idTabelaPcp));
    if (at >= 0) {
        selecaoIds.removeAt(at);
        selecaoCaptions.removeAt(at);
    }
    // An order no longer in the list cannot be ticked, but the removal above still worked for it.
    if (marcada && row >= 0) {
        const bool released = MainTable.valueAt(row, MainTable.fieldIndex(QStringLiteral("LIBERADO"))).toInt() == 1;
        selecaoIds << idTabelaPcp;
        selecaoCaptions << (released ? tr("&Desfazer Liberação") : tr("&Liberar OP"));
    }
    // The first tick decides the caption for the whole batch; btnLiberarOPClick reads its
    // direction back from that text.
    if (!selecaoCaptions.isEmpty()) btnLiberarOP->setText(selecaoCaptions.first());
}

void TF_ProgramacaoOrdemProducao::btnLiberarOPClick() {
    if (!btnLiberarOP->isEnabled()) return;
    // The caption carries the state, so this text must stay the same as the one marcaSelecao
    // writes, translation included. Any other caption means undo.
    const bool releasing = btnLiberarOP->text() == tr("&Liberar OP");
    const lifecycle::ReleaseRight right = releasing ? lifecycle::ReleaseRight::Release : lifecycle::ReleaseRight::Undo;
    const QString question = releasing ? tr("Confirma a liberação da Programação de todas as Ordens de Produção "
                                            "selecionadas para iniciar os processos de produção?")
                                       : tr("Confirma Desabilitar Programação de todas as Ordens de Produção "
                                            "selecionadas?");
    if (!fw::Messages::yesNo(question, {}, this)) return;
    QString authoriser;
    {
        // The login dialog lives only in this block; the name is copied out before it is
        // destroyed.
        TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao permission(this);
        permission.exec();
        if (!permission.Conectou) {
            fw::Messages::warning(tr("ATENÇÃO! Informe usuário e senha corretamente!"), {}, this);
            return;
        }
        authoriser = permission.Edit1->text().trimmed();
    }
    db::Connection& conn = *MainTable.connection();
    // The right is that of the person who logged in just now, and it differs between releasing and
    // undoing. It is checked once, before any order is touched.
    if (!lifecycle::hasReleaseRight(conn, authoriser, right)) {
        fw::Messages::warning(lifecycle::missingRightText(right), {}, this);
        return;
    }

    // The ticked orders in the list's order whose row is in the batch's state; the stored
    // state decides again for each of them. Mother rows never reach an order.
    QList<double> orders;
    const int idField = MainTable.fieldIndex(QStringLiteral("ID_TABELA_PCP"));
    const int releasedField = MainTable.fieldIndex(QStringLiteral("LIBERADO"));
    const int motherField = MainTable.fieldIndex(QStringLiteral("TABELA_MAE"));
    // The list is walked by record instead of by tick, so the batch follows the list's order and
    // not the order of ticking. A ticked order that is no longer listed drops out here.
    for (int row = 0; MainTable.isActive() && row < MainTable.recordCount(); ++row) {
        const int id = MainTable.valueAt(row, idField).toInt();
        if (!selecaoIds.contains(id)) continue;
        if (motherField >= 0 && MainTable.valueAt(row, motherField).toInt() != 0) continue;
        // Skips rows already in the state asked for. When releasing, LIBERADO 1 gives true == true
        // and is skipped; when undoing, LIBERADO 0 gives false == false and is skipped. A mixed
        // selection thus handles only the orders the caption fits.
        if ((MainTable.valueAt(row, releasedField).toInt() == 1) == releasing) continue;
        orders << id;
    }

    // One request serves the whole batch: these fields stay the same and the callback below
    // changes only orderId.
    lifecycle::ReleaseRequest request;
    request.authoriser = authoriser;
    request.workstation = host::GetClientMachineName();
    request.form = objectName();
    lifecycle::BatchSummary summary;
    {
        // The block ends the window's life before the summary message is shown.
        scheduling::BatchProgressWindow progress(
            this,
            releasing ? tr("Liberando Ordens de Produção...") : tr("Desfazendo a liberação das Ordens de Produção..."),
            tr("Cancelar"));
        summary = lifecycle::runBatch(
            orders,
            [&](double id) {
                request.orderId = id;
                if (releasing)
                    lifecycle::release(conn, request);
                else
                    lifecycle::undoRelease(conn, request);
            },
            &progress);
    }
    // Every tick goes, whatever happened; the list shows what is stored now.
    EsvaziaSelecao();
    // A refresh would collide with an open edit or cached changes, so the list is then left as it
    // is. Otherwise the current order's number is taken before the refresh, since the record
    // position may mean another order afterwards.
    if (MainTable.isActive() && !MainTable.isEditing() && !MainTable.updatesPending()) {
        const QVariant current = MainTable.recNo() >= 0 ? MainTable.valueAt(MainTable.recNo(), idField) : QVariant();
        MainTable.refresh();
        if (current.isValid()) MainTable.locate(QStringLiteral("ID_TABELA_PCP"), current);
        MainTableAfterScroll();
    }
    // No ticked row was in the batch's state, so there is nothing to announce.
    if (summary.total == 0) return;
    // A cancelled batch, or one with orders passed over, is shown as a warning even if other
    // orders went through.
    if (summary.stopped || !summary.passedOver.isEmpty())
        fw::Messages::warning(summary.text(), {}, this);
    else
        fw::Messages::information(summary.text(), {}, this);
}

void TF_ProgramacaoOrdemProducao::btnLiberarExpedicaoClick() {
    if (!btnLiberarExpedicao->isEnabled() || !Q_PELiberarExpedicao.isActive()) return;
    db::Connection& conn = *Q_PELiberarExpedicao.connection();
    const int tick = Q_PELiberarExpedicao.fieldIndex(QStringLiteral("SELECIONADO"));
    const int number = Q_PELiberarExpedicao.fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"));
    const int planned = Q_PELiberarExpedicao.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIR"));
    const int produced = Q_PELiberarExpedicao.fieldIndex(QStringLiteral("QUANTIDADE_PRODUZIDA"));
    // A tick still being edited is posted first, so that the loop below sees it.
    if (Q_PELiberarExpedicao.isEditing()) Q_PELiberarExpedicao.post();
    QStringList released;
    for (int row = 0; row < Q_PELiberarExpedicao.recordCount(); ++row) {
        if (Q_PELiberarExpedicao.valueAt(row, tick).toInt() != 1) continue;
        const QString customerOrder = Q_PELiberarExpedicao.displayTextAt(row, number);
        // Only a shortfall asks: 100 planned and 80 produced does, 100 and 100 does not. Answering
        // no skips this customer order and goes on with the next.
        if (Q_PELiberarExpedicao.valueAt(row, planned).toDouble() >
                Q_PELiberarExpedicao.valueAt(row, produced).toDouble() &&
            !fw::Messages::yesNo(tr("Atenção! Pedido ") + customerOrder +
                                     tr(" está com produção incompleta. Confirma a Liberação para Expedição ?"),
                                 {}, this, fw::Icon::Warning))
            continue;
        try {
            lifecycle::releaseForShipping(conn, Q_PELiberarExpedicao.valueAt(row, number).toDouble());
        } catch (const lifecycle::Refusal& r) {
            // What was released before stays released and is announced.
            fw::Messages::warning(r.text(), {}, this);
            // The first refusal ends the loop, so the ticked customer orders after it are not
            // tried.
            break;
        }
        released << customerOrder;
    }
    // With nothing released the grid is not read again, so the user's ticks stay.
    if (released.isEmpty()) return;
    fw::Messages::information(
        tr("Pedido(s) ") + released.join(QStringLiteral(", ")) + tr(" liberado(s) para expedição com sucesso!"), {},
        this);
    // The cached ticks are dropped before closing, as there is no statement that could store them;
    // reopening then shows the list as it is after the release.
    Q_PELiberarExpedicao.cancelUpdates();
    Q_PELiberarExpedicao.close();
    Q_PELiberarExpedicao.open();
}
