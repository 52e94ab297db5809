/*
 * Edits a sales order number inside a grid cell, either as typed text or as a pick from a search
 * window. createEditor builds a box with a line edit and a button; the overrides that load and
 * store the value reach the line edit through editOf, since the view hands them only the box. Both
 * ways of entering a value end in setModelData: a pick puts its id in the line edit, then asks the
 * view to commit and close. The delegate keeps a reference to the OrderItems, which must outlive
 * it.
 */
#include "SalesOrderCell.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

#include "ModuleObjects.h"
#include "OrderItems.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace items {

namespace {
QLineEdit* editOf(QWidget* editor) { return editor->findChild<QLineEdit*>(); }
}  // namespace

SalesOrderCell::SalesOrderCell(OrderItems& items, QObject* parent) : QStyledItemDelegate(parent), items_(items) {}

QString SalesOrderCell::lookupSql() {
    return QStringLiteral(
        "select /*PRG# 7173*/ ov.id_ordem_venda \"Código\", ov.descricao \"Descrição\"\n"
        "  from tavix_ven.ordem_venda ov\n"
        " where exists (select 1 from tavix_ven.ordem_venda_item i\n"
        "                where i.id_ordem_venda = ov.id_ordem_venda\n"
        "                  and i.sequencial_produto = :SEQUENCIAL_PRODUTO)");
}

QWidget* SalesOrderCell::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("edtOrdemVendaGrid"));
    box->setAutoFillBackground(true);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* edit = new QLineEdit(box);
    auto* button = new QToolButton(box);
    button->setObjectName(QStringLiteral("btnOrdemVendaGrid"));
    button->setText(QStringLiteral("..."));
    // The line edit keeps the keyboard focus while the button is clicked; the box passes its own
    // focus there too.
    button->setFocusPolicy(Qt::NoFocus);
    row->addWidget(edit, 1);
    row->addWidget(button);
    box->setFocusProxy(edit);
    // Decided once, when the editor is created: a later change of the order's value does not reach
    // an open editor.
    button->setEnabled(db::isNullValue(items_.orderValue(QStringLiteral("ID_ORDEM_VENDA"))));
    connect(button, &QToolButton::clicked, box, [this, box, edit] {
        fw::guarded([&] {
            auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
            if (!lookup) return;
            const QVariant product = items_.Q_ItemTabelaPCP.findField(QStringLiteral("SEQUENCIAL_PRODUTO"))->value();
            const QVariant id = lookup->Open(lookupSql(), {{QStringLiteral("SEQUENCIAL_PRODUTO"), product}}, 1, 2, 3,
                                             pgWordSearch, QString());
            if (!id.isValid()) return;
            edit->setText(id.toString());
            // The pick is a choice made: it is written as if typed and confirmed.
            auto* self = const_cast<SalesOrderCell*>(this);
            // The text must be set before this, because the view answers commitData by calling
            // setModelData, which reads the line edit. The cast is needed because createEditor is
            // const and the signals are not.
            emit self->commitData(box);
            emit self->closeEditor(box);
        });
    });
    return box;
}

void SalesOrderCell::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (QLineEdit* edit = editOf(editor)) edit->setText(index.data(Qt::EditRole).toString());
}

void SalesOrderCell::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    if (QLineEdit* edit = editOf(editor)) model->setData(index, edit->text(), Qt::EditRole);
}

void SalesOrderCell::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                          const QModelIndex&) const {
    editor->setGeometry(option.rect);
}

}  // namespace items
