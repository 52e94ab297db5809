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
    TF_ProgramacaoOrdemProducaoDetalheItem& dlg_;
};

}  // namespace itemdialog
