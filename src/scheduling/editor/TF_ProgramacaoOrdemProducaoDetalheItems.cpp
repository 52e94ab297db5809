// The items tab inside the order editor: the items of the order being edited, read when
// the order is shown and let go when the window closes.
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducao.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Guard.h"

void TF_ProgramacaoOrdemProducaoDetalhe::setUpItemsTab() {
    QWidget* page = pages_.value(editor::Tab::ItensProduzir);
    if (!page || !mainScreen_) return;
    // The tab's placeholder grid gives way to the real one.
    for (QTableView* placeholder : page->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) delete placeholder;
    items_ = std::make_unique<items::OrderItems>(mainScreen_->MainTable.connection(), mainScreen_->MainTable);
    // Adding an item first writes the order it belongs to, in the editor's own save.
    items_->saveOrder = [this] { Grava(); };
    itemsTab_ = std::make_unique<items::ItemsTab>(*items_, page);
    page->layout()->addWidget(itemsTab_.get());
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this, [this] {
        fw::guarded([this] {
            items_->estoqueOnLine = mainScreen_->v_estoque_on_line;
            itemsTab_->refresh();
        });
    });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this,
            [this] { fw::guarded([this] { items_->close(); }); });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::shiftsChanged, this,
            [this] { fw::guarded([this] { itemsTab_->refresh(); }); });
}

// The order's state decides what may change in its items, as for the rest of the order
// (a released, ended or cancelled order keeps its items as they are).
void TF_ProgramacaoOrdemProducaoDetalhe::applyItemsEditability(bool changing) {
    if (!itemsTab_) return;
    const editor::OrderPermissions& p = permissions_;
    itemsTab_->b_excluiItem->setEnabled(changing && p.itemDelete);
    itemsTab_->btnAlterarTara->setEnabled(changing && p.changeTare);
    itemsTab_->cxGrid1DBBandedTableView1->setEditTriggers(
        changing && p.gridEditing
            ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
            : QAbstractItemView::NoEditTriggers);
}
