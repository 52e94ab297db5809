#pragma once
// The page "Itens a Produzir" of the order editor: the grid of the order's items,
// grouped by process on lines with process stages, several rows selectable at once,
// and the commands on the selected items (delete, box tare). Adding and changing an
// item open the item dialog, which the editor supplies.
#include <QList>
#include <QWidget>

class QAbstractProxyModel;
class QTreeView;
class QToolButton;
namespace fw {
class DataSource;
class DataSetModel;
class GroupingProxy;
}  // namespace fw
namespace items {
class OrderItems;
}

namespace items {

class ItemsTab : public QWidget {
    Q_OBJECT
public:
    // The tab works on `items`, which outlives it (the editor owns both).
    explicit ItemsTab(OrderItems& items, QWidget* parent = nullptr);

    // Reads the items again and lays the grid out for the order's line (grouping, shift
    // columns). The editor calls it at every show and after anything changes the items.
    void refresh();

    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void b_excluiItemClick();
    void btnAlterarTaraClick();

    // The dataset rows of the selected items, ascending.
    QList<int> selectedRows() const;
    // Selects the item of a dataset row (adds to the selection).
    void selectRow(int row);
    // The grid column of a field (-1 when not shown).
    int columnOf(const QString& field) const;
    bool isColumnShown(const QString& field) const;

    QTreeView* cxGrid1DBBandedTableView1 = nullptr;
    QToolButton* b_addItem = nullptr;
    QToolButton* b_modificaItem = nullptr;
    QToolButton* b_excluiItem = nullptr;
    QToolButton* btnAlterarTara = nullptr;
    QToolButton* b_imprime_etiqueta = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;

    fw::GroupingProxy* proxy() const { return proxy_; }

private:
    void applyLayout();
    void setTitles();
    QList<QModelIndex> recordIndexes() const;

    OrderItems& items_;
    fw::DataSource* source_ = nullptr;
    fw::DataSetModel* model_ = nullptr;
    fw::GroupingProxy* proxy_ = nullptr;
    QAbstractProxyModel* cells_ = nullptr;
};

}  // namespace items
