#pragma once
// Where the produced boxes of an item are put away (cold room, stock address, automatic
// addressing), the item's tares, the automatic consumption of the item by an order of
// another line, and the read-only view of the product's technical sheet, in the item dialog.
//
// The dialog builds the controls through the build* calls and runs the steps below from its
// own show and product checks; the controls' own exits, lookups and clicks are connected
// here.
#include <QObject>
#include <QVariant>
#include <vector>

#include "TechnicalSheetTree.h"
#include "db/DataSet.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QToolButton;
class QTreeWidget;
class QWidget;
class TF_ProgramacaoOrdemProducaoDetalheItem;
class QTreeWidgetItem;
namespace fw {
class DataSource;
}

namespace itemdialog {

class ItemStorage : public QObject {
    Q_OBJECT
public:
    explicit ItemStorage(TF_ProgramacaoOrdemProducaoDetalheItem& dialog);
    ~ItemStorage() override;

    // --- controls, built into the dialog's containers -------------------------------------------
    // GroupBox2 (storage), GroupBox4 and GroupBoxModificarTara (tares), GroupBox3
    // (destination), all for "&Parâmetros Adicionais".
    QWidget* buildStorageGroup(QWidget* parent);
    QWidget* buildTareGroups(QWidget* parent);
    QWidget* buildDestinationGroup(QWidget* parent);
    // The whole "&Ficha Técnica" tab.
    void buildTechnicalSheetTab(QWidget* tab);
    // Binds the controls to the dialog's item and connects exits, lookups, F3 and clicks.
    void bind();
    void retranslateUi();

    // --- steps the dialog runs ---------------------------------------------------------------------
    // Product check step 5: storage defaults of the product.
    void productStorageDefaults();
    // Product check step 8 (product changed): the product's standard tares.
    void productTares();
    // Show step 19: destination (enabled with GERA_CONSUMO_AUTO_OP_DESTINO = 1) and the
    // automatic-addressing lock.
    void showDestination();
    void showAutoAddressLock();
    // habilitaGeraConsumoAutomaticoOutraOP.
    void habilitaGeraConsumoAutomaticoOutraOP(bool status);
    // Show step 23: the modified-tare box and its click rule.
    void showTare();
    // Show step 26: enabling of the modified-tare box.
    void enableTareCheck();
    // Show step 16 and after each product check: the technical-sheet tab and tree.
    void loadTechnicalSheet();

    // --- the controls' own handlers ------------------------------------------------------------
    void B_CamaraClick();
    void B_EnderecoClick();
    void DBEdit_CamaraExit();
    void DBEdit_EnderecoExit();
    void chkModificarTaraClick();
    void ckbGeraConsumoAutomaticoOutraOPClick();
    void cmbLinhaProducaoDestinoCloseUp();

    // What each node of TreeList1 carries besides its five columns (column 0's data).
    enum NodeRole {
        NodeItemId = Qt::UserRole,  // id_ficha_tecnica_item
        NodeLevel,
        NodeComponentSheet,  // id_ficha_tecnica_componente
        NodeType,            // tipo
        NodeSheet,           // the sheet the row belongs to
        NodeImage,           // 0 component, 1 group, 2 raw material
    };
    // The tree TreeList1 shows (empty while the tab is hidden).
    const std::vector<SheetNode>& technicalSheetTree() const { return tree_; }
    // The node added last.
    QTreeWidgetItem* CurrentNode = nullptr;

    // --- controls ------------------------------------------------------------------------------------
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* DBEdit_Camara = nullptr;
    QToolButton* B_Camara = nullptr;
    QLabel* DBText_Camara = nullptr;
    QLineEdit* DBEdit_Endereco = nullptr;
    QToolButton* B_Endereco = nullptr;
    QLabel* DBText_Endereco = nullptr;
    QCheckBox* DBCheckEnderecar = nullptr;
    QGroupBox* GroupBox4 = nullptr;  // "Tara Padrão"
    QLabel* txtPrimaria = nullptr;
    QLabel* txtSecundaria = nullptr;
    QLabel* txtTerciaria = nullptr;
    QGroupBox* GroupBoxModificarTara = nullptr;
    QCheckBox* chkModificarTara = nullptr;
    QLineEdit* DBEdit11 = nullptr;  // TARA_EMBALAGEM
    QLineEdit* DBEdit13 = nullptr;  // TARA_ORDEM_PRODUCAO
    QGroupBox* GroupBox3 = nullptr;
    QCheckBox* ckbGeraConsumoAutomaticoOutraOP = nullptr;
    QComboBox* cmbLinhaProducaoDestino = nullptr;
    QComboBox* cmbProcessoDestino = nullptr;
    // "&Ficha Técnica"
    QLabel* txtFichaTecnica = nullptr;
    QLabel* txtTipoFicha = nullptr;
    QLabel* txtDescricaoFicha = nullptr;
    QLabel* txtUnidadeMedida = nullptr;
    QLabel* txtFatorFicha = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QTreeWidget* TreeList1 = nullptr;
    QTableView* DBGrid3 = nullptr;
    QTableView* DBGrid2 = nullptr;

    db::DataSet Q_LinhaProducaoDestino;
    db::DataSet Q_ProcessoDestino;
    db::DataSet qryFichaTecnica;
    db::DataSet Q_Item;
    db::DataSet Q_ItemComponente;
    db::DataSet Q_Processo;
    db::DataSet Q_Unidade;

private:
    // The technical-sheet tree: the sheet's rows (create_menu) with the components'
    // rows under them (GeraSubComponentes), one node per row (create_node).
    void create_menu();
    std::vector<SheetItemRow> GeraSubComponentes(double sheet, int level);
    QTreeWidgetItem* create_node(QTreeWidgetItem* parent, const SheetItemRow& row);
    void addNodes(QTreeWidgetItem* parent, const std::vector<SheetNode>& nodes);
    void closeTechnicalSheet();
    void tareClickRule();
    void openProcessoDestino(const QVariant& line);
    db::Connection* connection() const;
    QVariant item(const char* name) const;
    void set(const char* name, const QVariant& value);

    TF_ProgramacaoOrdemProducaoDetalheItem& dlg_;
    fw::DataSource* dsFichaTecnica = nullptr;
    fw::DataSource* dsProcesso = nullptr;
    fw::DataSource* dsUnidade = nullptr;
    std::vector<SheetNode> tree_;
};

}  // namespace itemdialog
