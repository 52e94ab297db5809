#pragma once
// "Itens Ordem de Produção": one item to produce of the order open in the order editor,
// typed and checked field by field. The editor creates one dialog and reuses it for every
// item; the dialog edits the editor's own item dataset (items::OrderItems), whose checks
// decide whether the item is stored when the dialog saves.
//
// The label settings (languages, layouts, dates, traceability, pallet) live in
// itemdialog::ItemLabels and the storage, tares, destination and technical sheet in
// itemdialog::ItemStorage; both work on this dialog's controls and item through the
// accessors below. The steps that show the dialog and check the product call into them.

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "SqlLiteral.h"
#include "db/DataSet.h"
#include "db/Params.h"
#include "framework/forms/TF_DetailGrid5.h"

class QCheckBox;
class QFrame;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class ItemDialogHost;
namespace items {
class OrderItems;
}
namespace itemdialog {
class ItemLabels;
class ItemStorage;
}  // namespace itemdialog

class TF_ProgramacaoOrdemProducaoDetalheItem : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `editor` owns the dialog and its item dataset.
    // `parent` is the editor window that opens the dialog.
    TF_ProgramacaoOrdemProducaoDetalheItem(ItemDialogHost* editor, QWidget* parent);
    ~TF_ProgramacaoOrdemProducaoDetalheItem() override;

    // --- entries of the editor's buttons ("Inclui Item", "Altera Item") -------------------------
    void incluiItem();
    void alteraItem();

    // --- handlers of the record-editor base ---------------------------------------------------
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    // --- field exits and lookups ---------------------------------------------------------------
    void DBEdit4Exit();   // product
    void DBEdit17Exit();  // sales order
    void DBEdit1Exit();   // lot
    void edtProcessoExit();
    void edtPedidoEnter();
    void edtPedidoExit();
    void b_produtoClick();
    void b_contratoClick();
    void b_loteClick();
    void btnProcessoClick();
    void btnPedidoClick();
    void btnContraMarcaClick();
    void AdrockDBRadioGroup2Click();
    // Quantity of a product already programmed for a customer order by items other than
    // `idItemTabelaPcp` (items of any order).
    double QuantidadeProduzirEncomenda(const QVariant& sequencialPedido, const QVariant& idItemTabelaPcp,
                                       const QVariant& sequencialProduto);

    // --- what the label and storage parts use ---------------------------------------------------
    ItemDialogHost* editor() const { return editor_; }
    items::OrderItems& orderItems() const;
    // The item being edited (the editor's item dataset).
    db::DataSet& item() const;
    QVariant itemValue(const QString& name) const;
    QString itemText(const QString& name) const;
    double itemNumber(const QString& name) const;
    // Writes a column of the item, putting the dataset into edit first when it is only
    // browsing; the same value again changes nothing.
    void setItem(const QString& name, const QVariant& value);
    // The order row (the scheduling screen's current order) and its line (the screen's
    // Q_Empresa row of the order's line).
    QVariant orderValue(const QString& name) const;
    QVariant lineRowValue(const QString& name) const;
    // A column of the open Q_Produto / Q_Parametros / Q_Linha rows (Null without a row).
    QVariant produto(const QString& name) const;
    QVariant parametro(const QString& name) const;
    QVariant linha(const QString& name) const;
    // The configuration value is 1.
    static bool configOn(host::SqlLiteral column);

    bool inserting() const;  // the item is being inserted
    bool changing() const;   // the item is being changed (edit, not insert)
    bool insertingOrChanging() const { return inserting() || changing(); }
    bool showing() const { return showing_; }
    bool readOnlyMode() const { return vDesabilitaTodosCamposParaEdicao; }
    bool productRegistryMode() const { return vAtivaCadProdutoSuprimento; }
    // The product changed in the exit running now (a pick in the lookup always counts).
    bool productChanged() const;

    // The module's lookup dialog in word search: the first column of the chosen row, or an
    // invalid QVariant when cancelled. `defaultOperator` 3 is "Contendo", 1 "Iniciado".
    QVariant lookup(const QString& sql, const db::Params& params = {}, int defaultField = 2,
                    int defaultOperator = 3) const;
    // Runs the exit check of a bound field (as leaving it would).
    void runExit(QWidget* field);
    // Sets an exit check on a bound field.
    void onExit(QWidget* field, std::function<void()> handler);
    // F3 in `field` clicks `button`; with `onlyWhenEnabled` only while the button is enabled.
    void f3(QWidget* field, QToolButton* button);
    // Focus to `w` when it can take it.
    static void focus(QWidget* w);
    // Focus back to `w` (when it can take it) and the silent abort.
    [[noreturn]] static void refuse(QWidget* w);

    // --- state -----------------------------------------------------------------------------------
    double vOldProduto = 0;
    double vOldSequencialPedido = 0;
    bool vDesabilitaTodosCamposParaEdicao = false;
    bool vAtivaCadProdutoSuprimento = false;

    // --- queries ---------------------------------------------------------------------------------
    db::DataSet Q_Produto;
    db::DataSet Q_Parametros;
    db::DataSet Q_Linha;
    db::DataSet Q_Valida_Produto;
    db::DataSet Q_Lote;
    // Opens Q_Produto for the item's product and company.
    void openProduto();

    // --- controls --------------------------------------------------------------------------------
    QFrame* Panel4 = nullptr;
    QLineEdit* DBEdit4 = nullptr;  // product code
    QToolButton* b_produto = nullptr;
    QLabel* DBText4 = nullptr;
    QLabel* Label5 = nullptr;       // "Ordem Venda"
    QLineEdit* DBEdit17 = nullptr;  // sales order
    QToolButton* b_contrato = nullptr;
    QLabel* DBText6 = nullptr;
    QFrame* Panel5 = nullptr;
    QLineEdit* DBEdit1 = nullptr;  // lot
    QToolButton* b_lote = nullptr;
    QLabel* DBText1 = nullptr;
    QGroupBox* DBRadioSituacao = nullptr;
    QFrame* pnlProcesso = nullptr;
    QLineEdit* edtProcesso = nullptr;
    QToolButton* btnProcesso = nullptr;
    QLabel* txtProcesso = nullptr;
    QFrame* Panel7 = nullptr;
    QLabel* lblPrioridadeProducao = nullptr;
    QLineEdit* edtPrioridadeProducao = nullptr;
    QGroupBox* AdrockDBRadioGroup2 = nullptr;  // unit: 'U' "Unidade", 'P' "Quilos"
    QLineEdit* DBEdit12 = nullptr;             // quantity to produce
    QFrame* pnlPedido = nullptr;
    QLineEdit* edtPedido = nullptr;
    QToolButton* btnPedido = nullptr;
    QLabel* txtPedido = nullptr;

    QTabWidget* PgControlDetalhes = nullptr;
    QWidget* tabGeral = nullptr;
    QWidget* tabParametrosAdicionais = nullptr;
    QWidget* tabEtiquetas = nullptr;
    QWidget* tabFichaTecnica = nullptr;

    // "&Detalhes"
    QFrame* Panel3 = nullptr;
    QLineEdit* edtContraMarca = nullptr;
    QToolButton* btnContraMarca = nullptr;
    QDateEdit* AdrockDBDateTimeEdit1 = nullptr;  // production date
    QCheckBox* DBCheckBox2 = nullptr;            // prints the production date
    QFrame* Panel1 = nullptr;
    QLineEdit* DBEdit20 = nullptr;  // SIF
    QLineEdit* DBEdit22 = nullptr;  // logistics code
    QLineEdit* DBEdit21 = nullptr;  // label registration (read-only)
    QLabel* Label24 = nullptr;
    QLineEdit* DBEdit5 = nullptr;  // tolerance
    QPlainTextEdit* DBMemo1 = nullptr;

    // "&Parâmetros Adicionais"
    QLineEdit* DBEdit7 = nullptr;              // freezing days
    QGroupBox* AdrockDBRadioGroup3 = nullptr;  // sex
    QLineEdit* spnFatorRstDs = nullptr;        // deboning traceability factor
    QGroupBox* GroupBox1 = nullptr;            // limits
    QLineEdit* DBEdit9 = nullptr;
    QLineEdit* DBEdit10 = nullptr;
    QLineEdit* DBEdit14 = nullptr;
    QLineEdit* DBEdit15 = nullptr;

    std::unique_ptr<itemdialog::ItemLabels> labels;
    std::unique_ptr<itemdialog::ItemStorage> storage;

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    void bind();
    // Show steps and the rules they share.
    void regraUnidade();      // rule U
    void regraPedido();       // rule P
    void regraContraMarca();  // rule C
    bool decideReadOnly() const;
    void origemProduto();
    QVariant ordemVendaUnica();
    double filtroEmpresaOrdemVenda() const;
    void openLinha();
    void exigeOrdemVendaExportacao();
    // Enables what both entries enable and runs the base entry modally.
    void showModal(void (TF_DetailGrid5::*entry)(db::DataSet*));

    ItemDialogHost* editor_;
    bool showing_ = false;
    // Set while a product picked in the lookup is being checked.
    bool productPicked_ = false;
    // The item's product when the running product exit started.
    double exitOldProduct_ = 0;
    double exitNewProduct_ = 0;
};
