#pragma once
// "Detalhes Programação de Produção": the modal editor of one production order. Its
// header edits the current row of the scheduling screen's order list; the checks of
// that row run in the screen's MainTableBeforePost.
//
// The editor is created once by its screen and shown for each new or changed order. What
// it reads for one order (the line's settings, parameters, status, shifts) is opened at
// show and closed when the window closes, so nothing of one order reaches the next.

#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "OrderEditorHost.h"
#include "OrderEditorRules.h"
#include "db/DataSet.h"
#include "framework/forms/TF_DetailGrid5.h"
#include "itemdialog/ItemDialogHost.h"

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TF_ProgramacaoOrdemProducaoDetalheItem;
class TF_ProgramacaoOrdemProducaoDetalheMateria;
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;
namespace items {
class OrderItems;
class ItemsTab;
}  // namespace items
namespace inputs {
class OrderInputs;
class InputsTab;
}  // namespace inputs
namespace rawmaterials {
class OrderRawMaterials;
class RawMaterialsTab;
class SlaughterScaleTab;
}  // namespace rawmaterials
namespace rawmaterials::manual {
class OrderManualWeighings;
class ManualWeighingsGroup;
}  // namespace rawmaterials::manual
namespace rawmaterials::mix {
class OrderMixes;
class MixesTab;
}  // namespace rawmaterials::mix
namespace outside {
class OrderOutsideProcessing;
class OutsideProcessingTab;
}  // namespace outside
namespace closing {
class OrderClosingLists;
class ClosingTab;
}  // namespace closing
namespace fw {
class DataSource;
class RadioGroupBinder;
}  // namespace fw

class TF_ProgramacaoOrdemProducaoDetalhe : public TF_DetailGrid5, public ItemDialogHost {
    Q_OBJECT
public:
    // The editor talks to the screen that created it, never to whichever screen
    // was opened last.
    explicit TF_ProgramacaoOrdemProducaoDetalhe(OrderEditorHost* mainScreen, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalhe() override;

    // What the item dialog reads of its editor.
    const db::DataSet& productionLine() const override { return Q_Linha; }
    const db::DataSet& linesOfScreen() const override;
    bool labelsForEuropeanUnion() const override { return habilitadoUE; }

    // --- handlers of the record-editor base ---------------------------------------------
    void FormShow() override;
    void B_NovoClick() override;
    void ExecutaOnExit() override;
    void done(int result) override;

    // --- rules other parts of the editor run ----------------------------------------------
    // The situation rules (what the order's state lets the user change) followed by the
    // reprocessing rules; run again after anything changes the order's state or release.
    void HabilitaCampos();
    // Tab visibility, order, captions and the active tab.
    void AplicaLayoutAbas();
    // Sets a shift column (TURNO1 ... TURNO4) on every item and raw material of an order.
    void AtualizaTurnoItens(const QString& turno, int valor, double idTabelaPcp);
    // What the current order allows (read by the tabs' commands).
    const editor::OrderPermissions& permissions() const { return permissions_; }
    // The tabs in the order they are shown.
    QList<editor::Tab> visibleTabs() const;
    QWidget* tabPage(editor::Tab tab) const { return pages_.value(tab); }
    // The items of the order being edited (the items tab's dataset and rules).
    items::OrderItems* itemsOfOrder() const override { return items_.get(); }
    rawmaterials::OrderRawMaterials* rawMaterialsOfOrder() const { return raw_.get(); }
    // The order's inputs and their two pages (joint production or not).
    inputs::OrderInputs* inputsOfOrder() const { return inputs_.get(); }
    inputs::InputsTab* inputsPage(bool joint) const { return joint ? jointInputsTab_.get() : inputsTab_.get(); }
    TF_ProgramacaoOrdemProducaoDetalheMateria* rawMaterialDialog() const { return rawDialog_.get(); }

    // --- header exits and lookups (run by focus changes, F3 and the buttons) ------------------
    void DBEdit6Exit();                 // line
    void DBEdit1Exit();                 // family
    void AdrockDBDateTimeEdit1Exit();   // programming date
    void cxDBRadioGroup1Exit();         // operation
    void edtEntidadeTerceiraExit();     // outside processor
    void DBEditRecepcaoProdiutoExit();  // reception
    void b_linhaClick();
    void b_familiaClick();
    void b_entidadeTerceiraClick();
    void b_pesquisarecepcaoClick();
    void chkTurnoClick(int turno);
    void CalculaPesos();
    // Items tab: "Inclui Item" and "Altera Item".
    void b_addItemClick();
    void b_modificaItemClick();
    // Inputs tabs: "Atualizar Insumos", "Inclui Item", "Exclui Item" (`joint`: the joint-production page).
    void b_AtualizaInsumosClick(bool joint);
    void b_adicionarInsumoClick(bool joint);
    void b_excluirInsumoClick(bool joint);
    // "&Liberar OP" / "&Desfazer Liberação": releases the order or takes it back to typing.
    void B_LiberarProgramacaoClick();
    // Raw-material page, group "Matéria-Prima": add and delete a manual weighing.
    void btnAdicionaMateriaPrimaManualClick();
    void btnExcluiMateriaPrimaManualClick();
    // Mix page: "Inclui Mix Corte" (the mix dialog) and "Exclui Mix Corte".
    void SpeedButton4Click();
    void SpeedButton6Click();
    // The order's manual weighings and mixes of cuts.
    rawmaterials::manual::OrderManualWeighings* manualWeighingsOfOrder() const { return manual_.get(); }
    rawmaterials::mix::OrderMixes* mixesOfOrder() const { return mixes_.get(); }

    // The order's state when it was last posted (the screen copies it in).
    QString situacao_atual;

    // Editor state kept between events.
    int v_versao_controle_estoque = 0;
    QVariant vFormaEntradaPadrao;
    bool habilitadoUE = false;
    QString situacao_anterior;
    double vid_linha_producao = 0;
    bool alterou_Item = false;

    // Datasets of the order being edited (open only while the window is).
    db::DataSet Q_Linha;
    db::DataSet Q_Parametros;
    db::DataSet Q_ParametroMateriais;
    db::DataSet Q_Status;
    db::DataSet Q_TurnoProducao;

    // The item dialog (a child window of the editor, owned by itemDialog_).
    TF_ProgramacaoOrdemProducaoDetalheItem* F_ProgramacaoOrdemProducaoDetalheItem = nullptr;
    // The manual weighing window (a child window of the editor, owned by manualWindow_).
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual = nullptr;

    // Toolbar additions; their commands come with the ending, closing and release tabs.
    QToolButton* B_Fechar = nullptr;
    QToolButton* b_encerrarOpTendal = nullptr;
    QToolButton* B_LiberarProgramacao = nullptr;

    // Header.
    QFrame* Panel1 = nullptr;
    QLabel* DBText4 = nullptr;             // order number
    QLabel* DBText6 = nullptr;             // opening date
    QLabel* lblCor = nullptr;              // state colour
    QLabel* DBText7 = nullptr;             // activity state
    QGroupBox* cxDBRadioGroup1 = nullptr;  // operation: "Produção", "Reprocesso", "Reclassificação"
    QList<QRadioButton*> operacaoButtons;
    QDateEdit* AdrockDBDateTimeEdit1 = nullptr;  // programming date
    QLineEdit* DBEdit6 = nullptr;                // production line
    QToolButton* b_linha = nullptr;              // line lookup
    QLabel* DBText8 = nullptr;                   // line description
    QLineEdit* DBEdit1 = nullptr;                // family code
    QToolButton* b_familia = nullptr;
    QLabel* DBText1 = nullptr;     // family description
    QLineEdit* DBEdit4 = nullptr;  // description
    QLabel* Label8 = nullptr;
    QLineEdit* DBEdit5 = nullptr;  // priority
    QLabel* Label13 = nullptr;
    QPlainTextEdit* DBMemo1 = nullptr;  // reprocessing justification
    QLabel* dbtEncerramento = nullptr;
    QLabel* dbtFechamento = nullptr;
    QLabel* dbtUserFechamento = nullptr;
    QFrame* pnlLoteAbateEtiqueta = nullptr;
    QCheckBox* DBCheckBoxObrigatorioLoteAbate = nullptr;
    QFrame* pnlTurnoProducao = nullptr;
    QCheckBox* chkTurno1 = nullptr;
    QCheckBox* chkTurno2 = nullptr;
    QCheckBox* chkTurno3 = nullptr;
    QCheckBox* chkTurno4 = nullptr;
    QFrame* pnlRecepcaoProdutos = nullptr;
    QLineEdit* DBEditRecepcaoProdiuto = nullptr;
    QToolButton* b_pesquisarecepcao = nullptr;
    QLabel* DBTextRecepcaoProdutos = nullptr;
    QFrame* pnlEntidadeTerceira = nullptr;
    QLineEdit* edtEntidadeTerceira = nullptr;
    QToolButton* b_entidadeTerceira = nullptr;
    QLabel* DBTextEntidadeTerceira = nullptr;

    // Tabs of the order's children.
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabMixCorte = nullptr;
    QWidget* TabMateriaPrima = nullptr;
    QWidget* TabSobra = nullptr;
    QWidget* TabItensProduzir = nullptr;
    QWidget* TabEscalaAbate = nullptr;
    QWidget* tbInsumos = nullptr;
    QWidget* tbOutrosInsumosConjunto = nullptr;
    QWidget* tbFechamento = nullptr;
    QWidget* tb_BeneficiamentoEx = nullptr;

signals:
    // The tabs' own datasets follow the order through these: opened when the order is
    // shown (after the header's rules ran), closed when the window closes.
    void orderShown();
    void orderClosed();
    // A shift box changed the shift of every item and raw material: their lists are stale.
    void shiftsChanged(int turno, int valor);

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void buildHeader(QWidget* parent);
    void buildTabs(QWidget* parent);
    QWidget* addTab(editor::Tab tab, const QStringList& columns, const char* gridName);
    void bindHeader();
    void setUpItemsTab();
    void applyItemsEditability(bool changing);
    void checkSlaughterLots();
    void setUpRawMaterialTabs();
    void setUpManualAndMixes();
    void applyManualAndMixEditability(bool changing);
    bool manualWeighingsOpen();
    void setUpRelease();
    void applyRawMaterialEditability(bool changing);
    void refreshRawMaterialPage(int index);
    void b_excluiMateriaClick(bool leftovers);
    void b_addMateriaClick(bool leftovers);
    void b_modificaMateriaClick(bool leftovers);
    // "Altera Matéria-Prima" on raw material `id` (not a leftover).
    void openRawMaterial(const QVariant& id);
    void B_AtualizaMateriaPrimaClick();
    void setUpInputTabs();
    void applyInputsEditability(bool changing);
    bool inputsTabShown() const;
    void setUpLabels();
    void setUpOutsideTab();
    void applyOutsideEditability(bool changing);
    void applyProcessorLock();

public:
    // Prints the identification label of each selected item's product.
    void b_imprime_etiquetaClick();
    // Prints the labels of the products of these item rows, in this order.
    void printLabels(const QList<int>& itemRows);
    // The check before ending an order of outside processing: every returned item has its
    // cost type (shows the message and answers false otherwise).
    bool outsideReturnsClassified() const;
    outside::OutsideProcessingTab* outsideTab() const { return outsideTab_.get(); }
    // The closing tab: its lists (and the order's endings) and its page.
    closing::OrderClosingLists* closingLists() const { return closingLists_.get(); }
    closing::ClosingTab* closingTab() const { return closingTab_.get(); }
    void setUpClosingTab();

private:
    // Show steps.
    void openOrderDataSets();
    void closeOrderDataSets();
    void CarregaOperacoes();
    void AjustaCabecalho();
    void AjustaTurnos();
    void RegraLoteAbateEtiqueta();
    void CorSituacao();
    void CaptionsBotoes();
    // Recomputes the tabs from the order and the line; `activate` also picks the active tab.
    void applyTabs(bool activate);
    void applyEditability();

    // Order-row helpers (the row may not carry every column on every screen).
    db::Field* field(const QString& name) const;
    QVariant value(const QString& name) const;
    QString text(const QString& name) const;
    bool editing() const;
    void setValue(const QString& name, const QVariant& v);
    QVariant lineSwitch(const QString& name) const;
    // Focus back to `w` and the silent abort of a refused exit.
    [[noreturn]] void refuse(QWidget* w);

    OrderEditorHost* mainScreen_;
    fw::DataSource* DS_Status_ = nullptr;
    QPointer<fw::RadioGroupBinder> operacaoBinder_;
    QPointer<QObject> labelJob_;  // labels still printing: one job at a time
    QMap<editor::Tab, QWidget*> pages_;
    // The tab works on the items, so it goes first (members are destroyed in reverse).
    std::unique_ptr<items::OrderItems> items_;
    std::unique_ptr<items::ItemsTab> itemsTab_;
    // Edits the items, so it goes before them.
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheItem> itemDialog_;
    // The raw materials and the pages that show them (pages go first).
    std::unique_ptr<rawmaterials::OrderRawMaterials> raw_;
    std::unique_ptr<rawmaterials::RawMaterialsTab> rawTab_;
    std::unique_ptr<rawmaterials::RawMaterialsTab> leftoverTab_;
    std::unique_ptr<rawmaterials::SlaughterScaleTab> scaleTab_;
    // Manual weighings and mixes of cuts (they read the order through the raw materials).
    std::unique_ptr<rawmaterials::manual::OrderManualWeighings> manual_;
    std::unique_ptr<rawmaterials::manual::ManualWeighingsGroup> manualGroup_;
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual> manualWindow_;
    std::unique_ptr<rawmaterials::mix::OrderMixes> mixes_;
    std::unique_ptr<rawmaterials::mix::MixesTab> mixesTab_;
    // The inputs and the pages that show them (pages go first).
    std::unique_ptr<inputs::OrderInputs> inputs_;
    std::unique_ptr<inputs::InputsTab> inputsTab_;
    std::unique_ptr<inputs::InputsTab> jointInputsTab_;
    std::unique_ptr<outside::OrderOutsideProcessing> outside_;
    std::unique_ptr<outside::OutsideProcessingTab> outsideTab_;
    // Edits the raw materials, so it goes before them.
    std::unique_ptr<TF_ProgramacaoOrdemProducaoDetalheMateria> rawDialog_;
    std::unique_ptr<closing::OrderClosingLists> closingLists_;
    std::unique_ptr<closing::ClosingTab> closingTab_;
    editor::OrderPermissions permissions_;
    editor::TabLayout layout_;
    bool applyingLayout_ = false;
};
