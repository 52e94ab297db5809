// The inputs pages inside the order editor ("Outros Insumos", and its twin on lines of
// joint production): the order's inputs, read when a page is shown and let go when the
// window closes, and the items' hook that recomputes them after an item changed.
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Values.h"
#include "editor/dialogs/TF_ProgramacaoOrdemProducaoDetalheInsumos.h"
#include "editor/inputs/InputsTab.h"
#include "editor/inputs/OrderInputs.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Guard.h"

// Has to run after setUpItemsTab, because the recompute hook is installed just when items_ exists.
// If a page or the main screen is missing, it returns with inputs_ still null, which
// applyInputsEditability takes as having no inputs pages to update.
void TF_ProgramacaoOrdemProducaoDetalhe::setUpInputTabs() {
    QWidget* page = pages_.value(editor::Tab::Insumos);
    QWidget* jointPage = pages_.value(editor::Tab::InsumosConjunto);
    if (!page || !jointPage || !mainScreen_) return;
    // The pages' placeholder grids give way to the real ones.
    for (QWidget* p : {page, jointPage})
        for (QTableView* placeholder : p->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) delete placeholder;
    inputs_ = std::make_unique<inputs::OrderInputs>(mainScreen_->orderList().connection(), mainScreen_->orderList());
    inputs_->screenLineValue = [this](const QString& field) { return mainScreen_->selectedLineValue(field); };
    inputsTab_ = std::make_unique<inputs::InputsTab>(*inputs_, false, page);
    jointInputsTab_ = std::make_unique<inputs::InputsTab>(*inputs_, true, jointPage);
    page->layout()->addWidget(inputsTab_.get());
    jointPage->layout()->addWidget(jointInputsTab_.get());
    // joint is captured by value, because the loop variable is gone by the time a signal arrives.
    // It tells the handler which of the two pages asked.
    for (const bool joint : {false, true}) {
        inputs::InputsTab* tab = inputsPage(joint);
        connect(tab, &inputs::InputsTab::updateRequested, this,
                [this, joint] { fw::guarded([this, joint] { b_AtualizaInsumosClick(joint); }); });
        connect(tab, &inputs::InputsTab::addRequested, this,
                [this, joint] { fw::guarded([this, joint] { b_adicionarInsumoClick(joint); }); });
        connect(tab, &inputs::InputsTab::deleteRequested, this,
                [this, joint] { fw::guarded([this, joint] { b_excluirInsumoClick(joint); }); });
    }
    // A stored or deleted item changes what the sheets ask; lines that do not control their
    // inputs keep none.
    if (items_)
        items_->recomputeInputs = [this] {
            // The inputs are recomputed even when neither inputs page is showing; the screen is
            // refreshed just when one is. The comparison picks the joint tab if its page is
            // current and the plain one otherwise.
            if (db::toNumber(inputs_->lineValue(QStringLiteral("controlar_insumo"))) == 1) {
                inputs_->atualizaInsumos(0);
                if (inputsTabShown()) inputsPage(PageControl1->currentWidget() == tbOutrosInsumosConjunto)->refresh();
            }
        };
    auto refreshShown = [this] {
        QWidget* current = PageControl1->currentWidget();
        if (current == tbInsumos) inputsTab_->refresh();
        if (current == tbOutrosInsumosConjunto) jointInputsTab_->refresh();
    };
    // Tab changes caused while the layout is being applied are skipped, and index is -1 when no
    // tab is left.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this, refreshShown](int index) {
        if (!applyingLayout_ && index >= 0) fw::guarded(refreshShown);
    });
    // A page that is already in front raises no currentChanged when another order is shown, so it
    // needs this refresh of its own.
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this, [refreshShown] { fw::guarded(refreshShown); });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this, [this] {
        fw::guarded([this] {
            // Clears what would carry over into the next order shown: the rows, encerramento, and
            // a list of missing sheets still standing in place of the grid.
            inputs_->close();
            inputs_->encerramento = 0;
            inputsTab_->showGrid();
            jointInputsTab_->showGrid();
        });
    });
}

// isVisible() is false for a page behind another tab and for one in a hidden window, so this
// answers whether the user can see one of the pages, not whether it exists.
bool TF_ProgramacaoOrdemProducaoDetalhe::inputsTabShown() const {
    return (tbInsumos && tbInsumos->isVisible()) || (tbOutrosInsumosConjunto && tbOutrosInsumosConjunto->isVisible());
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyInputsEditability(bool changing) {
    if (!inputs_) return;
    const editor::OrderPermissions& p = permissions_;
    for (inputs::InputsTab* tab : {inputsTab_.get(), jointInputsTab_.get()}) {
        tab->b_atualiza->setEnabled(changing && p.updateInputs);
        tab->b_adiciona->setEnabled(changing && p.inputAdd);
        tab->b_exclui->setEnabled(changing && p.inputDelete);
        // Typing in the grid needs changing, gridEditing and inputChange together. With
        // gridEditing true and inputChange false the grid stays read-only, even though the add
        // button may be enabled.
        tab->grid->setEditTriggers(changing && p.gridEditing && p.inputChange
                                       ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                             QAbstractItemView::AnyKeyPressed
                                       : QAbstractItemView::NoEditTriggers);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_AtualizaInsumosClick(bool joint) {
    inputs::InputsTab* tab = inputsPage(joint);
    if (!tab || !tab->b_atualiza->isEnabled()) return;
    // A line changed but not yet left is applied first.
    if (DBEdit6->hasFocus()) DBEdit4->setFocus();
    // Leaving the line field can change the line and with it the tabs, so visibility is tested
    // after the focus move and not before.
    if (!inputsTabShown()) return;
    QString missing;
    // There are three outcomes: success returns to the grid and reads it again, failure with names
    // in missing shows those sheets, and failure with missing empty leaves the page as it was.
    if (inputs_->updateFromSheets(&missing)) {
        tab->showGrid();
        tab->refresh();
    } else if (!missing.isEmpty()) {
        tab->showMissingSheets(missing);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_adicionarInsumoClick(bool joint) {
    inputs::InputsTab* tab = inputsPage(joint);
    if (!tab || !tab->b_adiciona->isEnabled()) return;
    if (DBEdit6->hasFocus()) DBEdit4->setFocus();
    if (!inputsTabShown()) return;
    // The inputs belong to a stored order.
    if (editing()) {
        // Grava() comes first so that the new input has a stored order to belong to; edit() then
        // puts the row back into the editing state the user was in.
        Grava();
        MainTable->edit();
    }
    const db::DataSet& rows = inputs_->Q_Insumos;
    TF_ProgramacaoOrdemProducaoDetalheInsumos dialog(*inputs_, this);
    if (rows.isActive() && !rows.isEmpty())
        dialog.codigo_produto = rows.fieldByName(QStringLiteral("CODIGO_PRODUTO")).value().toString();
    inputs_->add([&] { dialog.NovoRegistro(&inputs_->Q_Insumos); });
    tab->refresh();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluirInsumoClick(bool joint) {
    inputs::InputsTab* tab = inputsPage(joint);
    if (!tab || !tab->b_exclui->isEnabled()) return;
    if (inputs_->deleteRows(tab->selectedRows())) tab->refresh();
}
