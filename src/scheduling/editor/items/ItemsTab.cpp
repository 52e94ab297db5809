/*
 * Shows an order's items in a tree grid and passes the user's edits, deletions and tare changes on
 * to OrderItems. Data runs from the dataset through DataSetModel, GroupingProxy and GridCells to
 * the view, so a view index has to be mapped back through two proxies before its row number means
 * a dataset record. Typed values take that way back in GridCells, which makes the record current
 * and then calls the rule for the field. After a refresh, a deletion or the tare dialog,
 * applyLayout sets titles, grouping and shift columns again, because they depend on the order's
 * production line.
 */
#include "ItemsTab.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QPointer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

#include "OrderItems.h"
#include "SalesOrderCell.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalheTara.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/data/GroupingProxy.h"

namespace items {

namespace {
// The process is never a column of its own: on lines with stages it heads the groups.
const QStringList kColumns = {QStringLiteral("CODIGO_PRODUTO"),
                              QStringLiteral("DESCRICAO_PRODUTO"),
                              QStringLiteral("UNIDADE_MEDIDA"),
                              QStringLiteral("ID_ORDEM_VENDA"),
                              QStringLiteral("TOTAL_ALOCADO"),
                              QStringLiteral("SALDO_CONTRATO"),
                              QStringLiteral("QUANTIDADE_PRODUZIR"),
                              QStringLiteral("SIF"),
                              QStringLiteral("TURNO1"),
                              QStringLiteral("TURNO2"),
                              QStringLiteral("TURNO3"),
                              QStringLiteral("TURNO4"),
                              QStringLiteral("PERCENTUAL_DESOSSA")};

// The grid's cells: only the shift columns, the sales order and the deboning percentage
// are typed in the grid, each through its own rule on the current item.
class GridCells : public QIdentityProxyModel {
public:
    GridCells(OrderItems& items, fw::DataSetModel* model, fw::GroupingProxy* proxy, QObject* parent)
        : QIdentityProxyModel(parent), items_(items), model_(model), proxy_(proxy) {
        setSourceModel(proxy);
    }
    // The view's column number goes to the dataset model unmapped, so this holds only as long as
    // both proxies leave the columns in place. The upper case lets callers compare names whatever
    // case the dataset uses; a column without a field gives an empty name, which is not editable.
    QString fieldName(const QModelIndex& index) const {
        const int f = model_->fieldOfColumn(index.column());
        return f < 0 ? QString() : items_.Q_ItemTabelaPCP.field(f).name().toUpper();
    }
    // The length check admits TURNO plus exactly one character: TURNO1 passes, TURNO and TURNO12
    // do not.
    static bool editable(const QString& name) {
        return name == QLatin1String("ID_ORDEM_VENDA") || name == QLatin1String("PERCENTUAL_DESOSSA") ||
               (name.startsWith(QLatin1String("TURNO")) && name.size() == 6);
    }
    // Editing is first taken away from every cell and then given back to the listed fields on
    // record rows. Group rows have to be asked of the grouping proxy with its own index, hence the
    // mapping.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags fl = QIdentityProxyModel::flags(index) & ~Qt::ItemIsEditable;
        const QModelIndex p = mapToSource(index);
        if (index.isValid() && !proxy_->isGroupRow(p) && editable(fieldName(index))) fl |= Qt::ItemIsEditable;
        return fl;
    }
    // The rules in OrderItems work on the dataset's current record, so the edited row is made
    // current before one is called. An exception leaves the cell unchanged and returns false:
    // Abort ends silently, others show their text.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable)) return false;
        const QString name = fieldName(index);
        auto& ds = items_.Q_ItemTabelaPCP;
        const int row = proxy_->mapToSource(mapToSource(index)).row();
        try {
            // A pending edit on another record is posted before the move. If that post fails, the
            // move does not happen and the handlers below cancel the edit of the record that was
            // left open.
            if (ds.recNo() != row) {
                if (ds.isEditing()) ds.post();
                ds.moveTo(row);
            }
            // An emptied sales order becomes a null value instead of going through the number
            // parser. For shifts the last character of the name is the shift number and a non-zero
            // number means on: "1" or "3" typed in TURNO3 calls the rule with 3 and 1, while blank
            // or non-numeric text gives 0.
            const QString text = value.toString().trimmed();
            if (name == QLatin1String("ID_ORDEM_VENDA"))
                items_.gridSalesOrderEdit(
                    text.isEmpty() ? QVariant() : QVariant(db::parseUserText(db::FieldType::Float, text, name)));
            else if (name == QLatin1String("PERCENTUAL_DESOSSA"))
                items_.gridDeboningEdit(db::parseUserText(db::FieldType::Float, text, name).toDouble());
            else
                items_.gridShiftEdit(name.right(1).toInt(), text.toDouble() != 0 ? 1 : 0);
        } catch (const db::Abort&) {
            if (ds.isEditing()) ds.cancel();
            return false;
        } catch (const std::exception& e) {
            // Cancel drops everything unsaved on the current record, not just the cell typed last.
            if (ds.isEditing()) ds.cancel();
            fw::Messages::error(QString::fromUtf8(e.what()));
            return false;
        }
        return true;
    }

private:
    OrderItems& items_;
    fw::DataSetModel* model_;
    fw::GroupingProxy* proxy_;
};

QToolButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(text);
    b->setAutoRaise(true);
    return b;
}
}  // namespace

ItemsTab::ItemsTab(OrderItems& items, QWidget* parent) : QWidget(parent), items_(items) {
    setObjectName(QStringLiteral("ItemsTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    b_addItem = button(this, "b_addItem", tr("Inclui Item"));
    b_modificaItem = button(this, "b_modificaItem", tr("Altera Item"));
    b_excluiItem = button(this, "b_excluiItem", tr("Exclui Item"));
    btnAlterarTara = button(this, "btnAlterarTara", tr("Alterar Tara da Caixa"));
    b_imprime_etiqueta = button(this, "b_imprime_etiqueta", tr("Imprime Etiqueta"));
    b_SelecionarTodos = button(this, "b_SelecionarTodos", tr("Selecionar Todos"));
    b_DesmarcarTodos = button(this, "b_DesmarcarTodos", tr("Desmarcar Todos"));
    b_InverterSelecao = button(this, "b_InverterSelecao", tr("Inverter Seleção"));
    b_imprime_etiqueta->setToolTip(tr("Imprime Etiqueta de Identificação"));
    for (QToolButton* b : {b_addItem, b_modificaItem, b_excluiItem, btnAlterarTara, b_imprime_etiqueta,
                           b_SelecionarTodos, b_DesmarcarTodos, b_InverterSelecao})
        bar->addWidget(b);
    bar->addStretch();
    layout->addLayout(bar);

    source_ = new fw::DataSource(&items_.Q_ItemTabelaPCP, this);
    model_ = new fw::DataSetModel(source_, this);
    model_->setColumns(kColumns);
    // The order of the tests sets the priority. A paused item ('P') is red throughout; in other
    // rows the balance column is red whatever the state, and the remaining cells are blue for 'A'
    // and black otherwise. An active item thus shows a red balance among blue cells.
    model_->setRoleProvider([](const db::DataSet& ds, int row, const db::Field& field, int role) -> QVariant {
        if (role != Qt::ForegroundRole) return {};
        const QString state = ds.valueAt(row, ds.fieldIndex(QStringLiteral("SITUACAO"))).toString();
        if (state == QLatin1String("P")) return QColor(Qt::red);
        if (field.name().compare(QLatin1String("SALDO_CONTRATO"), Qt::CaseInsensitive) == 0) return QColor(Qt::red);
        if (state == QLatin1String("A")) return QColor(Qt::blue);
        return QColor(Qt::black);
    });
    proxy_ = new fw::GroupingProxy(this);
    proxy_->setDataSetModel(model_);

    cxGrid1DBBandedTableView1 = new QTreeView(this);
    cxGrid1DBBandedTableView1->setObjectName(QStringLiteral("cxGrid1DBBandedTableView1"));
    cells_ = new GridCells(items_, model_, proxy_, this);
    cxGrid1DBBandedTableView1->setModel(cells_);
    // The delegate is bound to a column number, taken from the position in kColumns, so the model
    // must keep showing exactly that list in that order. The view does not own delegates; the tab
    // does, as parent.
    cxGrid1DBBandedTableView1->setItemDelegateForColumn(
        static_cast<int>(kColumns.indexOf(QStringLiteral("ID_ORDEM_VENDA"))), new SalesOrderCell(items_, this));
    cxGrid1DBBandedTableView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    cxGrid1DBBandedTableView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    cxGrid1DBBandedTableView1->setRootIsDecorated(true);
    cxGrid1DBBandedTableView1->setUniformRowHeights(true);
    QPalette pal = cxGrid1DBBandedTableView1->palette();
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    cxGrid1DBBandedTableView1->setPalette(pal);
    layout->addWidget(cxGrid1DBBandedTableView1, 1);
    // A model reset makes QTreeView forget which nodes were open, so groups would show collapsed.
    // Connecting after setModel matters: slots run in connection order, and the view's own reset
    // must come first.
    connect(cells_, &QAbstractItemModel::modelReset, cxGrid1DBBandedTableView1, &QTreeView::expandAll);
    fw::fitColumnsWhenShown(cxGrid1DBBandedTableView1);

    connect(b_SelecionarTodos, &QToolButton::clicked, this, [this] { b_SelecionarTodosClick(); });
    connect(b_DesmarcarTodos, &QToolButton::clicked, this, [this] { b_DesmarcarTodosClick(); });
    connect(b_InverterSelecao, &QToolButton::clicked, this, [this] { b_InverterSelecaoClick(); });
    connect(b_excluiItem, &QToolButton::clicked, this, [this] { b_excluiItemClick(); });
    connect(btnAlterarTara, &QToolButton::clicked, this, [this] { btnAlterarTaraClick(); });
}

// The items are opened first because the layout puts its titles on the dataset's fields.
void ItemsTab::refresh() {
    items_.open();
    applyLayout();
}

// Titles are set on the dataset fields, not on the view, and a field the dataset lacks is skipped.
// DESCRICAO_PROCESSO is included although it is no grid column, since it is the field the rows are
// grouped by.
void ItemsTab::setTitles() {
    const QList<std::pair<const char*, QString>> titles = {{"DESCRICAO_PROCESSO", tr("Processo")},
                                                           {"CODIGO_PRODUTO", tr("Produto")},
                                                           {"DESCRICAO_PRODUTO", tr("Descrição")},
                                                           {"UNIDADE_MEDIDA", tr("Und")},
                                                           {"ID_ORDEM_VENDA", tr("Ordem Venda")},
                                                           {"TOTAL_ALOCADO", tr("Programado")},
                                                           {"SALDO_CONTRATO", tr("A Programar")},
                                                           {"QUANTIDADE_PRODUZIR", tr("Quantidade")},
                                                           {"SIF", QStringLiteral("SIF")},
                                                           {"TURNO1", tr("1o.")},
                                                           {"TURNO2", tr("2o.")},
                                                           {"TURNO3", tr("3o.")},
                                                           {"TURNO4", tr("4o.")},
                                                           {"PERCENTUAL_DESOSSA", tr("% Desossa")}};
    for (const auto& [name, title] : titles)
        if (db::Field* f = items_.Q_ItemTabelaPCP.findField(QLatin1String(name))) f->displayLabel = title;
}

// Each flag of the line counts as set only when it equals 1; a null reads as 0, which gives a flat
// list without shift columns.
void ItemsTab::applyLayout() {
    setTitles();
    model_->setColumns(kColumns);
    const bool stages = items_.lineValue(QStringLiteral("possui_etapas_producao")).toDouble() == 1;
    proxy_->setGroupField(stages ? QStringLiteral("DESCRICAO_PROCESSO") : QString());
    // The shift columns: only on lines working in shifts, one per shift the plant has.
    QList<int> shifts;
    if (items_.lineValue(QStringLiteral("utiliza_turno_producao")).toDouble() == 1) {
        const db::Result r = items_.connection()->query(
            QStringLiteral("select id_turno_producao from tavix_pcp.turno_producao order by id_turno_producao"));
        for (int i = 0; i < r.rowCount(); ++i) shifts << r.value(i, 0).toInt();
    }
    // With shifts 1, 2 and 3 in the table, TURNO4 is hidden. On a line without shifts the list
    // stays empty and all four columns disappear.
    for (int t = 1; t <= 4; ++t)
        cxGrid1DBBandedTableView1->setColumnHidden(columnOf(QStringLiteral("TURNO%1").arg(t)), !shifts.contains(t));
    cxGrid1DBBandedTableView1->expandAll();
}

int ItemsTab::columnOf(const QString& field) const { return model_->columnOfField(field); }

bool ItemsTab::isColumnShown(const QString& field) const {
    const int c = columnOf(field);
    return c >= 0 && !cxGrid1DBBandedTableView1->isColumnHidden(c);
}

// Collects the first-column index of each record, going down into group rows but leaving them out.
// The results belong to the view's model and follow the display order, so groups of 2 and 3
// records give 5 indexes.
QList<QModelIndex> ItemsTab::recordIndexes() const {
    QList<QModelIndex> out;
    std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
        for (int r = 0; r < proxy_->rowCount(parent); ++r) {
            const QModelIndex i = proxy_->index(r, 0, parent);
            if (proxy_->isGroupRow(i))
                walk(i);
            else
                out << cells_->mapFromSource(i);
        }
    };
    walk({});
    return out;
}

// Returns dataset row numbers, not view positions. Grouping can show records in another order than
// the dataset holds them, so rows met as 4, 0, 2 are sorted to 0, 2, 4.
QList<int> ItemsTab::selectedRows() const {
    QList<int> rows;
    const QItemSelectionModel* sel = cxGrid1DBBandedTableView1->selectionModel();
    for (const QModelIndex& i : recordIndexes())
        if (sel->isRowSelected(i.row(), i.parent())) rows << proxy_->mapToSource(cells_->mapToSource(i)).row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Adds the dataset row to the selection without clearing what is already selected, and does not
// move the dataset's current record.
void ItemsTab::selectRow(int row) {
    const QModelIndex i = cells_->mapFromSource(proxy_->mapFromSource(model_->index(row, 0)));
    cxGrid1DBBandedTableView1->selectionModel()->select(i, QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// One cell per record is enough because the Rows flag widens it to the full row. ClearAndSelect
// also drops any group row selected before.
void ItemsTab::b_SelecionarTodosClick() {
    QItemSelection all;
    for (const QModelIndex& i : recordIndexes()) all.select(i, i);
    cxGrid1DBBandedTableView1->selectionModel()->select(
        all, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void ItemsTab::b_DesmarcarTodosClick() { cxGrid1DBBandedTableView1->selectionModel()->clearSelection(); }

// Toggle flips just the record rows handed over: with 2 of 5 selected, the other 3 end up
// selected.
void ItemsTab::b_InverterSelecaoClick() {
    QItemSelection all;
    for (const QModelIndex& i : recordIndexes()) all.select(i, i);
    cxGrid1DBBandedTableView1->selectionModel()->select(all, QItemSelectionModel::Toggle | QItemSelectionModel::Rows);
}

void ItemsTab::b_excluiItemClick() {
    // Rows are positions in the dataset, so they are gathered before anything is deleted. The list
    // is empty when only group headings are selected; that selection is then cleared, and
    // deleteItems still gets called with the empty list.
    const QList<int> rows = selectedRows();
    if (rows.isEmpty()) b_DesmarcarTodosClick();
    items_.deleteItems(rows);
    applyLayout();
}

void ItemsTab::btnAlterarTaraClick() {
    if (!btnAlterarTara->isEnabled()) return;
    // The selection is read before the dialog opens, so the tare goes to the items chosen at the
    // click.
    const QList<int> rows = selectedRows();
    // exec runs its own event loop, during which the dialog may be destroyed; QPointer then turns
    // null and the tare stays an empty optional. Delete on close is switched off because the tare
    // is read after the dialog has closed.
    QPointer<TF_ProgramacaoOrdemProducaoDetalheTara> dialog = new TF_ProgramacaoOrdemProducaoDetalheTara(this);
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    const bool ok = dialog->exec() == QDialog::Accepted;
    const auto tare = dialog ? dialog->tare() : std::optional<double>();
    delete dialog.data();
    // Accepting applies the tare to the chosen rows; any other way out reopens the items instead.
    // The layout is applied again in both cases.
    if (ok)
        items_.changeTare(rows, tare);
    else
        items_.open();
    applyLayout();
}

}  // namespace items
