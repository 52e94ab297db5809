// The manual weighings group of the raw-material page and the mix-of-cuts page inside the
// order editor: their rows follow the order being edited; adding opens the manual weighing
// window or the mix dialog, and a change of the mixes brings the order's raw materials and
// items up to date.
#include <QLayout>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Values.h"
#include "editor/items/OrderItems.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/RawMaterialsTab.h"
#include "editor/rawmaterials/manual/ManualWeighingsGroup.h"
#include "editor/rawmaterials/manual/OrderManualWeighings.h"
#include "editor/rawmaterials/manual/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "editor/rawmaterials/mix/MixesTab.h"
#include "editor/rawmaterials/mix/OrderMixes.h"
#include "editor/rawmaterials/mix/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

// Must run after raw_ exists, because both the manual weighings and the mixes are built on that
// raw-material object. With no raw_ or no page it returns with manualGroup_ still null, which
// applyManualAndMixEditability tests before touching the buttons.
void TF_ProgramacaoOrdemProducaoDetalhe::setUpManualAndMixes() {
    if (!raw_ || !TabMateriaPrima || !TabMixCorte) return;
    manual_ = std::make_unique<rawmaterials::manual::OrderManualWeighings>(*raw_);
    manualGroup_ = std::make_unique<rawmaterials::manual::ManualWeighingsGroup>(*manual_, TabMateriaPrima);
    TabMateriaPrima->layout()->addWidget(manualGroup_.get());
    // Hidden until orderShown has checked the stock-control version and the entry form.
    manualGroup_->setVisible(false);
    manualWindow_ = std::make_unique<TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual>(*manual_, this);
    // A plain pointer to the same window; manualWindow_ stays the owner.
    F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual = manualWindow_.get();

    mixes_ = std::make_unique<rawmaterials::mix::OrderMixes>(*raw_);
    // The sweep comes before MixesTab is created, so it removes only the placeholder grid from
    // addTab. findChildren returns its own list, so deleting a widget does not disturb the loop.
    for (QTableView* placeholder : TabMixCorte->findChildren<QTableView*>(Qt::FindDirectChildrenOnly))
        delete placeholder;
    mixesTab_ = std::make_unique<rawmaterials::mix::MixesTab>(*mixes_, TabMixCorte);
    TabMixCorte->layout()->addWidget(mixesTab_.get());
    // Reloads whichever raw-material page is current, then the items if they are set up.
    mixes_->regenerated = [this] {
        refreshRawMaterialPage(PageControl1->currentIndex());
        if (items_) items_->open();
    };

    connect(manualGroup_.get(), &rawmaterials::manual::ManualWeighingsGroup::addRequested, this,
            fw::guardedSlot([this] { btnAdicionaMateriaPrimaManualClick(); }));
    connect(manualGroup_.get(), &rawmaterials::manual::ManualWeighingsGroup::deleteRequested, this,
            fw::guardedSlot([this] { btnExcluiMateriaPrimaManualClick(); }));
    connect(mixesTab_.get(), &rawmaterials::mix::MixesTab::addRequested, this,
            fw::guardedSlot([this] { SpeedButton4Click(); }));
    connect(mixesTab_.get(), &rawmaterials::mix::MixesTab::deleteRequested, this,
            fw::guardedSlot([this] { SpeedButton6Click(); }));
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this, [this] {
        fw::guarded([this] {
            // What the manual window carries over belongs to the order it was used on.
            manualWindow_->ForgetCarryOver();
            // Both conditions must hold: version 2 with entry form "P", for instance, keeps the
            // group hidden and its rows unread.
            const bool manualShown =
                v_versao_controle_estoque == 2 && vFormaEntradaPadrao.toString() == QLatin1String("M");
            manualGroup_->setVisible(manualShown);
            if (manualShown) manual_->open();
            if (permissions_.mixTab || TabMixCorte->isEnabled()) mixes_->open();
        });
    });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this, [this] {
        fw::guarded([this] {
            manual_->close();
            mixes_->close();
        });
    });
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyManualAndMixEditability(bool changing) {
    // One test covers both halves, since setUpManualAndMixes creates the group and the mixes tab
    // in the same pass.
    if (!manualGroup_) return;
    const editor::OrderPermissions& p = permissions_;
    manualGroup_->btnAdicionaMateriaPrimaManual->setEnabled(changing && p.manualRaw);
    manualGroup_->btnExcluiMateriaPrimaManual->setEnabled(changing && p.manualRaw);
    mixesTab_->SpeedButton4->setEnabled(changing && p.mixTab);
    mixesTab_->SpeedButton6->setEnabled(changing && p.mixTab);
}

// Manual weighings belong to a stored order that is not ended.
bool TF_ProgramacaoOrdemProducaoDetalhe::manualWeighingsOpen() {
    // A pending change is saved so that the weighing refers to a stored row, then edit mode is
    // restored for the user. If Grava throws, neither the date check nor the caller's command is
    // reached.
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    if (!db::isNullValue(value(QStringLiteral("DATA_ENCERRAMENTO")))) {
        fw::Messages::warning(tr("Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. "
                                 "Por favor verifique."),
                              {}, this);
        return false;
    }
    return true;
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnAdicionaMateriaPrimaManualClick() {
    // The button is tested first, so a disabled command does not save the order.
    if (!manualGroup_->btnAdicionaMateriaPrimaManual->isEnabled() || !manualWeighingsOpen()) return;
    // The destructor reloads the weighings and the current page on every way out of NovoRegistro,
    // exceptions included. It is declared after the checks, so a refused command reloads nothing.
    // The work goes through fw::guarded because an exception leaving a destructor would end the
    // program.
    struct Reopen {
        TF_ProgramacaoOrdemProducaoDetalhe* e;
        ~Reopen() {
            fw::guarded([this] {
                e->manual_->open();
                e->refreshRawMaterialPage(e->PageControl1->currentIndex());
            });
        }
    } reopen{this};
    manualWindow_->NovoRegistro(&manual_->Q_MateriaPrimaManual);
}

void TF_ProgramacaoOrdemProducaoDetalhe::btnExcluiMateriaPrimaManualClick() {
    // The tests run from left to right: with no weighings listed, the order is neither saved nor
    // checked for its ending date.
    if (!manualGroup_->btnExcluiMateriaPrimaManual->isEnabled() || manual_->Q_MateriaPrimaManual.recordCount() == 0 ||
        !manualWeighingsOpen())
        return;
    // The list is read again only when ExcluiRegistro reports true.
    if (manualWindow_->ExcluiRegistro(&manual_->Q_MateriaPrimaManual, true, 0)) manual_->open();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton4Click() {
    if (!mixesTab_->SpeedButton4->isEnabled()) return;
    // The mixes belong to a stored order.
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    // Declared before the dialog and so destroyed after it: the mixes are read again once the
    // dialog is gone, whether it was accepted, cancelled or left by an exception.
    struct Reopen {
        rawmaterials::mix::OrderMixes* m;
        ~Reopen() {
            fw::guarded([this] { m->open(); });
        }
    } reopen{mixes_.get()};
    TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte dialog(*mixes_, this);
    dialog.exec();
}

void TF_ProgramacaoOrdemProducaoDetalhe::SpeedButton6Click() {
    if (!mixesTab_->SpeedButton6->isEnabled()) return;
    // Unlike adding, deleting does not save a pending change of the order first.
    mixes_->deleteCurrent();
}
