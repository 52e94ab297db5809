#pragma once
// The pages "Matéria-Prima" and "Sobras" of the order editor: the grid of the order's
// raw materials (or leftovers), grouped by stage on lines with stages, and the commands on
// them. Both pages show the one raw-material dataset; showing a page reads it for that
// page's kind. Adding and changing open the raw-material dialog, which the editor supplies.
#include <QWidget>
#include <memory>

class QTreeView;
class QToolButton;
namespace fw {
class DataSource;
class DataSetModel;
class GroupingProxy;
}  // namespace fw

namespace rawmaterials {

class OrderRawMaterials;

class RawMaterialsTab : public QWidget {
    Q_OBJECT
public:
    // `leftovers` false: the raw-material page; true: the leftovers page. `raw` outlives
    // the tab (the editor owns both).
    RawMaterialsTab(OrderRawMaterials& raw, bool leftovers, QWidget* parent = nullptr);

    // Reads the page's raw materials and lays the grid out for the order's line.
    void refresh();
    // The grid column of a field (-1 when not shown).
    int columnOf(const QString& field) const;
    bool isColumnShown(const QString& field) const;

    QTreeView* grid = nullptr;        // cxGridMateriaPrima / cxGridSobra
    QToolButton* b_add = nullptr;     // b_addMateria / btnAdicionaSobra
    QToolButton* b_change = nullptr;  // b_modificaMateria / btnAlteraSobra
    QToolButton* b_delete = nullptr;  // b_excluiMateria / btnExcluiSobra
    // Only on the raw-material page, and only on lines that take their raw materials from
    // the technical sheets.
    QToolButton* B_AtualizaMateriaPrima = nullptr;

signals:
    void addRequested();
    void changeRequested();
    void deleteRequested();
    void updateFromSheetsRequested();

private:
    void setTitles();

    OrderRawMaterials& raw_;
    bool leftovers_;
    fw::DataSource* source_ = nullptr;
    fw::DataSetModel* model_ = nullptr;
    fw::GroupingProxy* proxy_ = nullptr;
};

// The page "Escala Abate": the slaughter lots of the order's programming day that the
// order's family can use, with their forecast start. Read only.
class SlaughterScaleTab : public QWidget {
    Q_OBJECT
public:
    SlaughterScaleTab(OrderRawMaterials& raw, QWidget* parent = nullptr);
    ~SlaughterScaleTab() override;
    void refresh();
    void close();
    int rowCount() const;

    QTreeView* cxGridEscalaAbate = nullptr;

private:
    OrderRawMaterials& raw_;
    struct Data;
    std::unique_ptr<Data> d_;
};

}  // namespace rawmaterials
