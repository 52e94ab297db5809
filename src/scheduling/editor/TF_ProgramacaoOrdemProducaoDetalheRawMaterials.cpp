// The raw-material, leftover and slaughter-scale pages inside the order editor: the order's
// raw materials, read when a page is shown and let go when the window closes.
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Values.h"
#include "editor/items/OrderItems.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/RawMaterialsTab.h"
#include "editor/rawmaterials/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "framework/core/Guard.h"

void TF_ProgramacaoOrdemProducaoDetalhe::setUpRawMaterialTabs() {
    QWidget* rawPage = pages_.value(editor::Tab::MateriaPrima);
    QWidget* leftoverPage = pages_.value(editor::Tab::Sobra);
    QWidget* scalePage = pages_.value(editor::Tab::EscalaAbate);
    if (!rawPage || !leftoverPage || !scalePage || !mainScreen_) return;
    // The pages' placeholder grids give way to the real ones.
    for (QWidget* page : {rawPage, leftoverPage, scalePage})
        for (QTableView* placeholder : page->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) delete placeholder;
    raw_ = std::make_unique<rawmaterials::OrderRawMaterials>(mainScreen_->orderList().connection(),
                                                             mainScreen_->orderList());
    raw_->reopenItems = [this] {
        if (items_) items_->open();
    };
    rawTab_ = std::make_unique<rawmaterials::RawMaterialsTab>(*raw_, false, rawPage);
    leftoverTab_ = std::make_unique<rawmaterials::RawMaterialsTab>(*raw_, true, leftoverPage);
    scaleTab_ = std::make_unique<rawmaterials::SlaughterScaleTab>(*raw_, scalePage);
    rawPage->layout()->addWidget(rawTab_.get());
    leftoverPage->layout()->addWidget(leftoverTab_.get());
    scalePage->layout()->addWidget(scaleTab_.get());

    // One raw-material dialog serves every raw material of every order the editor shows.
    rawDialog_ = std::make_unique<TF_ProgramacaoOrdemProducaoDetalheMateria>(*raw_, this);
    // The dialog saves only what the order's state lets the editor change.
    rawDialog_->permitted = [this](bool leftovers, bool adding) {
        const editor::OrderPermissions& p = permissions_;
        if (!editing()) return false;
        return leftovers ? (adding ? p.leftoverAdd : p.leftoverChange) : (adding ? p.rawAdd : p.rawChange);
    };
    for (rawmaterials::RawMaterialsTab* tab : {rawTab_.get(), leftoverTab_.get()}) {
        const bool leftovers = tab == leftoverTab_.get();
        connect(tab, &rawmaterials::RawMaterialsTab::deleteRequested, this,
                [this, leftovers] { fw::guarded([this, leftovers] { b_excluiMateriaClick(leftovers); }); });
        connect(tab->b_add, &QToolButton::clicked, this,
                [this, leftovers] { fw::guarded([this, leftovers] { b_addMateriaClick(leftovers); }); });
        connect(tab->b_change, &QToolButton::clicked, this,
                [this, leftovers] { fw::guarded([this, leftovers] { b_modificaMateriaClick(leftovers); }); });
        connect(tab, &rawmaterials::RawMaterialsTab::changeRequested, this,
                [this, leftovers] { fw::guarded([this, leftovers] { b_modificaMateriaClick(leftovers); }); });
    }
    connect(rawTab_.get(), &rawmaterials::RawMaterialsTab::updateFromSheetsRequested, this,
            [this] { fw::guarded([this] { B_AtualizaMateriaPrimaClick(); }); });
    // While the editor lays its pages out for the order, the order is not shown yet.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (!applyingLayout_ && index >= 0) fw::guarded([this, index] { refreshRawMaterialPage(index); });
    });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this,
            [this] { fw::guarded([this] { refreshRawMaterialPage(PageControl1->currentIndex()); }); });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this, [this] {
        fw::guarded([this] {
            raw_->close();
            scaleTab_->close();
        });
    });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::shiftsChanged, this,
            [this] { fw::guarded([this] { refreshRawMaterialPage(PageControl1->currentIndex()); }); });
}

// One dataset serves both the raw-material and the leftover page: showing either reads it
// for that page. The slaughter scale is read when its page shows.
void TF_ProgramacaoOrdemProducaoDetalhe::refreshRawMaterialPage(int index) {
    if (!raw_) return;
    QWidget* page = PageControl1->widget(index);
    if (page == TabSobra)
        leftoverTab_->refresh();
    else if (page == TabEscalaAbate)
        scaleTab_->refresh();
    else
        rawTab_->refresh();
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyRawMaterialEditability(bool changing) {
    if (!raw_) return;
    const editor::OrderPermissions& p = permissions_;
    rawTab_->b_add->setEnabled(changing && p.rawAdd);
    // The dialog itself decides what may be saved: a raw material the order no longer lets
    // change is still shown.
    rawTab_->b_change->setEnabled(true);
    rawTab_->b_delete->setEnabled(changing && p.rawDelete);
    rawTab_->B_AtualizaMateriaPrima->setEnabled(changing && p.updateRawMaterials);
    leftoverTab_->b_add->setEnabled(changing && p.leftoverAdd);
    leftoverTab_->b_change->setEnabled(true);
    leftoverTab_->b_delete->setEnabled(changing && p.leftoverDelete);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_excluiMateriaClick(bool leftovers) {
    rawmaterials::RawMaterialsTab* tab = leftovers ? leftoverTab_.get() : rawTab_.get();
    if (!tab->b_delete->isEnabled()) return;
    if (raw_->sobra != (leftovers ? 1 : 0)) tab->refresh();
    raw_->deleteCurrent();
}

// The raw materials belong to a stored order: one being typed is saved first.
void TF_ProgramacaoOrdemProducaoDetalhe::b_addMateriaClick(bool leftovers) {
    rawmaterials::RawMaterialsTab* tab = leftovers ? leftoverTab_.get() : rawTab_.get();
    if (!tab->b_add->isEnabled()) return;
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    if (raw_->sobra != (leftovers ? 1 : 0)) tab->refresh();
    rawDialog_->incluiMateria(leftovers);
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaMateriaClick(bool leftovers) {
    rawmaterials::RawMaterialsTab* tab = leftovers ? leftoverTab_.get() : rawTab_.get();
    if (!tab->b_change->isEnabled()) return;
    if (raw_->sobra != (leftovers ? 1 : 0)) tab->refresh();
    if (raw_->Q_MateriaPrima.isEmpty()) return;
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    rawDialog_->alteraMateria(leftovers);
}

void TF_ProgramacaoOrdemProducaoDetalhe::openRawMaterial(const QVariant& id) {
    if (!raw_) return;
    if (raw_->sobra != 0 || !raw_->Q_MateriaPrima.isActive()) rawTab_->refresh();
    if (!raw_->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), id)) return;
    b_modificaMateriaClick(false);
}

void TF_ProgramacaoOrdemProducaoDetalhe::B_AtualizaMateriaPrimaClick() {
    if (!rawTab_->B_AtualizaMateriaPrima->isVisible() || !rawTab_->B_AtualizaMateriaPrima->isEnabled()) return;
    // The raw materials belong to a stored order.
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    if (raw_->sobra != 0) rawTab_->refresh();
    if (!raw_->updateFromSheets()) return;
    if (editing() && raw_->Q_MateriaPrima.recordCount() > 0)
        setValue(QStringLiteral("QUANTIDADE"), raw_->Q_MateriaPrima.fieldByName(QStringLiteral("QTDE_TOTAL")).value());
}
