// The technical-sheet tab of the item dialog: the product's sheet, its rows as a tree with
// the components' rows under them, its processes and its unit conversions.
#include <QApplication>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>

#include "ItemStorage.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "db/Values.h"

namespace itemdialog {

namespace {

// A column the dataset lacks and a null value both give an empty string, so callers need not tell
// them apart.
QString textOf(const db::DataSet& ds, int row, const char* column) {
    const int f = ds.fieldIndex(QLatin1String(column));
    return f < 0 || ds.isNullAt(row, f) ? QString() : ds.valueAt(row, f).toString();
}

// A missing column gives an invalid QVariant, while a column that exists returns its value as
// read, nulls included.
QVariant valueOf(const db::DataSet& ds, int row, const char* column) {
    const int f = ds.fieldIndex(QLatin1String(column));
    return f < 0 ? QVariant() : ds.valueAt(row, f);
}

// The rows of an open Q_Item / Q_ItemComponente, the level read from `levelColumn`.
std::vector<SheetItemRow> rowsOf(const db::DataSet& ds, const char* levelColumn) {
    // The rows are copied out in full, so the result stays valid after the dataset is closed or
    // reopened. GeraSubComponentes() depends on this, as it reuses one dataset for every
    // component.
    std::vector<SheetItemRow> out;
    out.reserve(static_cast<size_t>(ds.recordCount()));
    for (int r = 0; r < ds.recordCount(); ++r) {
        SheetItemRow row;
        row.id = db::toNumber(valueOf(ds, r, "id_ficha_tecnica_item"));
        row.parentId = db::toNumber(valueOf(ds, r, "id_ficha_tecnica_item_pai"));
        // The level column is a parameter because the two queries name it differently: "level" in
        // Q_Item and "LEVEL#2" in Q_ItemComponente.
        row.level = static_cast<int>(db::toNumber(valueOf(ds, r, levelColumn)));
        row.description = textOf(ds, r, "descricao_item");
        row.componentSheet = db::toNumber(valueOf(ds, r, "id_ficha_tecnica_componente"));
        row.tipo = textOf(ds, r, "tipo");
        row.sheet = db::toNumber(valueOf(ds, r, "id_ficha_tecnica"));
        // Both consumptions stay variants instead of numbers, so a null is still distinguishable
        // from a zero.
        row.planned = valueOf(ds, r, "consumo_previsto");
        row.real = valueOf(ds, r, "consumo_real");
        row.colour = textOf(ds, r, "descricao_cor");
        row.unit = textOf(ds, r, "codigo_unidade_medida");
        out.push_back(std::move(row));
    }
    return out;
}

void setFormat(db::DataSet& ds, const char* column, const char* format) {
    if (db::Field* f = ds.findField(QLatin1String(column))) f->displayFormat = QLatin1String(format);
}

// Keeps the controls of a dataset still until its display settings are in place.
class ControlsPaused {
public:
    // The destructor turns the controls back on along every way out of the scope. Copying is
    // deleted because a second object would enable them once more than they were disabled.
    explicit ControlsPaused(db::DataSet& ds) : ds_(ds) { ds_.disableControls(); }
    ~ControlsPaused() { ds_.enableControls(); }
    ControlsPaused(const ControlsPaused&) = delete;
    ControlsPaused& operator=(const ControlsPaused&) = delete;

private:
    db::DataSet& ds_;
};

void setTitle(db::DataSet& ds, const char* column, const QString& title) {
    if (db::Field* f = ds.findField(QLatin1String(column))) f->displayLabel = title;
}

}  // namespace

// Returns the tab to its empty state. CurrentNode is reset along with the tree because clear()
// deletes the nodes and would leave it pointing at a deleted one.
void ItemStorage::closeTechnicalSheet() {
    for (db::DataSet* ds : {&qryFichaTecnica, &Q_Item, &Q_ItemComponente, &Q_Processo, &Q_Unidade}) ds->close();
    tree_.clear();
    CurrentNode = nullptr;
    if (TreeList1) TreeList1->clear();
}

void ItemStorage::loadTechnicalSheet() {
    const QVariant sheet = dlg_.produto(QStringLiteral("ID_FICHA_TECNICA"));
    // The tab needs both the exibir_fator_ficha parameter at 1 and a product with a sheet; a sheet
    // id of 0 counts as none.
    const bool shown =
        db::toNumber(dlg_.parametro(QStringLiteral("exibir_fator_ficha"))) == 1 && db::toNumber(sheet) != 0;
    QTabWidget* tabs = dlg_.PgControlDetalhes;
    const int index = tabs && dlg_.tabFichaTecnica ? tabs->indexOf(dlg_.tabFichaTecnica) : -1;
    // The old sheet is closed before the early return below, so a hidden tab holds no rows of the
    // product shown earlier.
    closeTechnicalSheet();
    if (index >= 0) tabs->setTabVisible(index, shown);
    if (!shown) return;
    if (PageControl2) PageControl2->setCurrentIndex(0);

    db::Connection* c = connection();
    // The three pauses last until the method returns, so the controls come back only after
    // formats, titles and tree are in place.
    ControlsPaused p1(qryFichaTecnica), p2(Q_Processo), p3(Q_Unidade);
    // Q_ItemComponente is left out because it takes a component's sheet, not the product's, and is
    // opened by GeraSubComponentes() as needed.
    for (db::DataSet* ds : {&qryFichaTecnica, &Q_Item, &Q_Processo, &Q_Unidade}) {
        ds->setConnection(c);
        ds->params().set(QStringLiteral("ID_FICHA_TECNICA"), sheet);
        ds->open();
    }
    setFormat(qryFichaTecnica, "FATOR", ",0.0000");
    setFormat(Q_Item, "FATOR", ",0.0000");
    setFormat(Q_Unidade, "FATOR", ",0.0000");
    setTitle(Q_Processo, "ID_PROCESSO", tr("Processo"));
    setTitle(Q_Processo, "DESCRICAO_PROCESSO", tr("Descrição"));
    setTitle(Q_Processo, "ORDEM", tr("Ordem"));
    setTitle(Q_Unidade, "CODIGO_UNIDADE_MEDIDA", tr("Unidade"));
    setTitle(Q_Unidade, "DESCRICAO_UNIDADE", tr("Descrição"));
    setTitle(Q_Unidade, "FATOR", tr("Fator"));
    create_menu();
}

void ItemStorage::create_menu() {
    const double sheet = db::toNumber(dlg_.produto(QStringLiteral("ID_FICHA_TECNICA")));
    // The tree is first built as plain data, with the callback supplying the rows of a component's
    // own sheet. It is kept in tree_ even when there is no widget to show it.
    tree_ = buildSheetTree(
        rowsOf(Q_Item, "level"), [this](double component, int level) { return GeraSubComponentes(component, level); },
        sheet);
    if (!TreeList1) return;
    // Repainting is held back while the nodes are added, so the widget is not redrawn for each of
    // them.
    TreeList1->setUpdatesEnabled(false);
    addNodes(nullptr, tree_);
    TreeList1->setUpdatesEnabled(true);
}

// Each call replaces the rows of the previous one in the shared dataset. The level is handed to
// the query as a parameter, and the rows' levels are read back from its result.
std::vector<SheetItemRow> ItemStorage::GeraSubComponentes(double sheet, int level) {
    Q_ItemComponente.close();
    Q_ItemComponente.setConnection(connection());
    Q_ItemComponente.params().set(QStringLiteral("ID_FICHA_TECNICA"), sheet);
    Q_ItemComponente.params().set(QStringLiteral("PARAMETRO_LEVEL"), level);
    Q_ItemComponente.open();
    return rowsOf(Q_ItemComponente, "LEVEL#2");
}

// Goes depth first, each node being created before its children because they need it as parent.
// For A with child A1 followed by B with child B1, the order is A, A1, B, B1, and CurrentNode ends
// on B1.
void ItemStorage::addNodes(QTreeWidgetItem* parent, const std::vector<SheetNode>& nodes) {
    for (const SheetNode& n : nodes) {
        QTreeWidgetItem* node = create_node(parent, n.row);
        addNodes(node, n.children);
    }
}

// A null parent makes a top-level node. Either constructor attaches the node to the tree, which
// then owns it. TreeList1 must exist, which create_menu() checks before any node is made.
QTreeWidgetItem* ItemStorage::create_node(QTreeWidgetItem* parent, const SheetItemRow& row) {
    auto* node = parent ? new QTreeWidgetItem(parent, sheetNodeColumns(row))
                        : new QTreeWidgetItem(TreeList1, sheetNodeColumns(row));
    node->setData(0, NodeItemId, row.id);
    node->setData(0, NodeLevel, row.level);
    node->setData(0, NodeComponentSheet, row.componentSheet);
    node->setData(0, NodeType, row.tipo);
    node->setData(0, NodeSheet, row.sheet);
    const int image = sheetNodeImage(row);
    node->setData(0, NodeImage, image);
    static const QStyle::StandardPixmap icons[] = {QStyle::SP_DirIcon, QStyle::SP_FileDialogListView,
                                                   QStyle::SP_FileIcon};
    // The image number is used directly as an index into the three icons, so it must stay within 0
    // to 2; a new image kind needs an entry in the array too.
    node->setIcon(0, TreeList1->style()->standardIcon(icons[image]));
    for (int column : {1, 2}) node->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    CurrentNode = node;
    return node;
}

}  // namespace itemdialog
