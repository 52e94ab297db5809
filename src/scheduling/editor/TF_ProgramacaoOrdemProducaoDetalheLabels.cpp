// Identification labels of the items' products, from the items tab's button and the grid's
// context menu.
#include <QAction>
#include <QToolButton>
#include <QTreeView>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Values.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"
#include "editor/labels/LabelPrintJob.h"
#include "framework/core/Guard.h"
#include "host/U_TAVIX.h"

// Depends on setUpItemsTab having built the tab; without it no label action is connected.
void TF_ProgramacaoOrdemProducaoDetalhe::setUpLabels() {
    if (!itemsTab_) return;
    connect(itemsTab_->b_imprime_etiqueta, &QToolButton::clicked, this,
            [this] { fw::guarded([this] { b_imprime_etiquetaClick(); }); });
    QTreeView* grid = itemsTab_->cxGrid1DBBandedTableView1;
    auto* print = new QAction(tr("Imprimir"), grid);
    print->setObjectName(QStringLiteral("Imprimir1"));
    // The menu entry clicks the button, so it obeys the same enabled state and runs through the
    // same guarded handler.
    connect(print, &QAction::triggered, this, [this] {
        if (itemsTab_->b_imprime_etiqueta->isEnabled()) itemsTab_->b_imprime_etiqueta->click();
    });
    grid->addAction(print);
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_imprime_etiquetaClick() {
    if (itemsTab_) printLabels(itemsTab_->selectedRows());
}

void TF_ProgramacaoOrdemProducaoDetalhe::printLabels(const QList<int>& itemRows) {
    // While labelJob_ is set a further request is dropped, so this method does not start a second
    // job beside it.
    if (!items_ || labelJob_) return;
    const db::DataSet& q = items_->Q_ItemTabelaPCP;
    const int code = q.isActive() ? q.fieldIndex(QStringLiteral("CODIGO_PRODUTO")) : -1;
    if (code < 0) return;
    QStringList products;
    // Rows out of range are skipped and repeats are kept: with 3 records, rows 0, 2 and 5 give two
    // product codes, and two items of one product give its code twice.
    for (int row : itemRows)
        if (row >= 0 && row < q.recordCount()) products << q.valueAt(row, code).toString();
    if (products.isEmpty()) return;
    QVariant company = value(QStringLiteral("CODIGO_EMPRESA"));
    if (db::isNullValue(company)) company = host::GetCurrentCompany();
    auto* job = new labels::LabelPrintJob(*MainTable->connection(), company, products, labels::makeLabelSink(),
                                          labels::labelPauseMs(), this);
    // Set before start(), so that a request arriving while start() runs already finds a job in
    // place.
    labelJob_ = job;
    job->start();
}
