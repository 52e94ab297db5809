// The items tab inside the order editor: the items of the order being edited, read when
// the order is shown and let go when the window closes.
#include <QTableView>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "editor/itemdialog/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"

void TF_ProgramacaoOrdemProducaoDetalhe::setUpItemsTab() {
    QWidget* page = pages_.value(editor::Tab::ItensProduzir);
    if (!page || !mainScreen_) return;
    // The tab's placeholder grid gives way to the real one.
    for (QTableView* placeholder : page->findChildren<QTableView*>(Qt::FindDirectChildrenOnly)) delete placeholder;
    items_ = std::make_unique<items::OrderItems>(mainScreen_->orderList().connection(), mainScreen_->orderList());
    // Adding an item first writes the order it belongs to, in the editor's own save.
    items_->saveOrder = [this] { Grava(); };
    // Items made for the European Union carry the SIF of the raw material under the
    // raw-material page's cursor.
    items_->rawMaterialSif = [this]() -> QVariant {
        if (!habilitadoUE || !raw_ || !raw_->Q_MateriaPrima.isActive() || raw_->Q_MateriaPrima.isEmpty()) return {};
        const db::Field* sif = raw_->Q_MateriaPrima.findField(QStringLiteral("SIF"));
        return sif ? sif->value() : QVariant();
    };
    itemsTab_ = std::make_unique<items::ItemsTab>(*items_, page);
    page->layout()->addWidget(itemsTab_.get());
    // One item dialog serves every item of every order the editor shows.
    itemDialog_ = std::make_unique<TF_ProgramacaoOrdemProducaoDetalheItem>(this, this);
    F_ProgramacaoOrdemProducaoDetalheItem = itemDialog_.get();
    items_->focusControl = [this](const QString& name) {
        if (auto* w = F_ProgramacaoOrdemProducaoDetalheItem->findChild<QWidget*>(name))
            TF_ProgramacaoOrdemProducaoDetalheItem::focus(w);
    };
    connect(itemsTab_->b_addItem, &QToolButton::clicked, this, [this] { fw::guarded([this] { b_addItemClick(); }); });
    connect(itemsTab_->b_modificaItem, &QToolButton::clicked, this,
            [this] { fw::guarded([this] { b_modificaItemClick(); }); });
    connect(itemsTab_->cxGrid1DBBandedTableView1, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& index) {
                // A double click on a cell typed in place edits that cell instead.
                if (index.flags() & Qt::ItemIsEditable &&
                    itemsTab_->cxGrid1DBBandedTableView1->editTriggers() != QAbstractItemView::NoEditTriggers)
                    return;
                if (itemsTab_->b_modificaItem->isEnabled()) fw::guarded([this] { b_modificaItemClick(); });
            });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this, [this] {
        fw::guarded([this] {
            items_->estoqueOnLine = mainScreen_->onlineStock();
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
    itemsTab_->b_addItem->setEnabled(changing && p.itemAdd);
    // The dialog itself decides what of the item may change (an ended or released order's
    // items are shown read-only).
    itemsTab_->b_modificaItem->setEnabled(true);
    itemsTab_->b_excluiItem->setEnabled(changing && p.itemDelete);
    itemsTab_->btnAlterarTara->setEnabled(changing && p.changeTare);
    itemsTab_->b_imprime_etiqueta->setEnabled(p.labelPrint);
    itemsTab_->cxGrid1DBBandedTableView1->setEditTriggers(
        changing && p.gridEditing
            ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed
            : QAbstractItemView::NoEditTriggers);
}

// An order of a line whose labels carry the slaughter lot needs the lot of every raw material
// before its items are typed.
void TF_ProgramacaoOrdemProducaoDetalhe::checkSlaughterLots() {
    if (value(QStringLiteral("LOTE_ABATE_ETIQUETA")).toInt() != 1) return;
    db::Connection* conn = MainTable->connection();
    const QVariant order = value(QStringLiteral("ID_TABELA_PCP"));
    const QString needed = tr("Atenção! Para esta OP é obrigatório informar Lote Abate na Aba \"Matéria Prima\"");
    const double lots =
        conn->scalar(QStringLiteral("select count(*) from tavix_pcp.ordem_producao_lote l\n"
                                    "  join tavix_pcp.ordem_producao o on o.id_ordem_producao = l.id_ordem_producao\n"
                                    " where o.id_tabela_pcp = :ID"),
                     {{QStringLiteral("ID"), order}})
            .toDouble();
    if (lots == 0) {
        fw::Messages::warning(needed, {}, this);
        throw db::Abort();
    }
    const db::Result without =
        conn->query(QStringLiteral("select o.id_ordem_producao, p.codigo_produto, p.descricao\n"
                                   "  from tavix_pcp.ordem_producao o\n"
                                   "  join tavix_ven.produto p on p.sequencial_produto = o.sequencial_produto\n"
                                   " where o.id_tabela_pcp = :ID\n"
                                   "   and not exists (select 1 from tavix_pcp.ordem_producao_lote l\n"
                                   "                    where l.id_ordem_producao = o.id_ordem_producao)\n"
                                   " order by o.id_ordem_producao\n"
                                   " limit 1"),
                    {{QStringLiteral("ID"), order}});
    if (without.rowCount() == 0) return;
    // "Sim" opens that raw material, where its lots are chosen.
    if (fw::Messages::yesNo(needed + QStringLiteral("\n") + tr("Deseja informar Lote Abate para a Matéria-Prima ") +
                                without.value(0, QStringLiteral("codigo_produto")).toString() + QStringLiteral("-") +
                                without.value(0, QStringLiteral("descricao")).toString() + QStringLiteral(" ?"),
                            {}, this))
        openRawMaterial(without.value(0, QStringLiteral("id_ordem_producao")));
    throw db::Abort();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_addItemClick() {
    // 1. Deboning and slaughter lines start from the raw material.
    const QString tipo = text(QStringLiteral("TIPO_PROCESSO"));
    const bool stages = Q_Linha.isActive() && !Q_Linha.isEmpty() &&
                        Q_Linha.fieldByName(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).asInteger() == 1;
    if (habilitadoUE && !stages && text(QStringLiteral("OPERACAO")) == QLatin1String("P") &&
        (tipo == QLatin1String("T") || tipo == QLatin1String("D"))) {
        const double raw =
            MainTable->connection()
                ->scalar(QStringLiteral("select count(*) from tavix_pcp.ordem_producao where id_tabela_pcp = :ID"),
                         {{QStringLiteral("ID"), value(QStringLiteral("ID_TABELA_PCP"))}})
                .toDouble();
        if (raw == 0) {
            fw::Messages::warning(tr("Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima"), {},
                                  this);
            throw db::Abort();
        }
    }
    // 2.
    checkSlaughterLots();
    // 3. The items belong to a stored order.
    if (editing()) {
        Grava();
        MainTable->edit();
    }
    // 4.
    F_ProgramacaoOrdemProducaoDetalheItem->incluiItem();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_modificaItemClick() {
    if (!items_ || items_->Q_ItemTabelaPCP.isEmpty() || items_->Q_ItemTabelaPCP.recNo() < 0) return;
    if (permissions_.editable) checkSlaughterLots();
    F_ProgramacaoOrdemProducaoDetalheItem->alteraItem();
    items_->open();
}
