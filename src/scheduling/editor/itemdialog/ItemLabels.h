#pragma once
// The label settings of an item to produce in the item dialog: the labels' language, the
// six label layouts (box-end standard and secondary, internal and its secondary,
// reprocessing, pallet), how they follow the product registry or the sales order, the label
// date and its format, shelf life and the validity date, the slaughter date taken from the
// order's raw materials, the traceability code and the pallet label.
//
// The dialog builds the controls through the build* calls and runs the steps below from its
// own show and product checks; the controls' own exits, lookups and clicks are connected
// here.
#include <QObject>
#include <QVariant>

#include "db/DataSet.h"
#include "db/Params.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QToolButton;
class QWidget;
class TF_ProgramacaoOrdemProducaoDetalheItem;
namespace db {
class Connection;
}

namespace itemdialog {

class ItemLabels : public QObject {
    Q_OBJECT
public:
    explicit ItemLabels(TF_ProgramacaoOrdemProducaoDetalheItem& dialog);
    ~ItemLabels() override;

    // --- controls, built into the dialog's containers -------------------------------------------
    // Label date, format, validity, slaughter date and traceability ("&Detalhes", Panel3).
    QWidget* buildDateControls(QWidget* parent);
    // cbIMPRIME_RASTREABILIDADE ("&Detalhes", Panel1).
    QWidget* buildTraceabilityPrint(QWidget* parent);
    // The whole "&Layout Etiquetas" tab.
    void buildLayoutTab(QWidget* tab);
    // DBchkEtiquetaPallet and grpbxPallet ("&Parâmetros Adicionais").
    QWidget* buildPalletControls(QWidget* parent);
    // Binds the controls to the dialog's item and connects exits, lookups, F3 and clicks.
    void bind();
    void retranslateUi();

    // --- steps the dialog runs ---------------------------------------------------------------------
    // Show: days field and validity label (show step 4).
    void showShelfLife();
    // Show: reprocessing-layout panel (step 10).
    void showReprocessingLayout();
    // Show: box-end controls by sales order, slaughter date of the order, traceability
    // controls (step 12, in this order).
    void showBoxEndControls();
    void showSlaughterDate();
    // Show: traceability-printing lock and slaughter-date print panel (step 14).
    void showTraceabilityLock();
    void showSlaughterPrintPanel();
    // Show: languages of the item's product (step 20).
    void reopenLanguages(const QVariant& sequencialProduto);
    // Read-only mode (step 21): the layout tab becomes non-editable.
    void lockForReadOnly();
    // Product registry locks (step 21 outside read-only mode; product check step 10).
    void applyRegistryLocks();
    // Pallet group with the item's IMPRIME_ETIQUETA_PALLET (step 26).
    void showPalletGroup();
    // Product check step 6.5: language, date format and shelf-life days of a new item.
    void insertDefaults();
    // Product check step 8: box-end layout default, then (product changed) the product's
    // label defaults. May abort (inactive layout).
    void boxEndDefault(bool productChanged);
    void productLabelDefaults();
    // Product check step 9 (CALCULA_VALIDADE_SOBRE = 'A'): the slaughter-date exit.
    void slaughterDateExit();
    // Sales-order check step 7 and its empty-order branch: the layouts follow the row read
    // there (columns layout_testeira, layout_interna, ativo).
    void salesOrderLayouts(const QVariant& layoutTesteira, const QVariant& layoutInterna);
    void enableBoxEndControls(bool enabled);

    // --- controls ------------------------------------------------------------------------------------
    QDateEdit* AdrockDBDateTimeEdit3 = nullptr;  // label date
    QComboBox* DBComboBox1 = nullptr;            // date format
    QCheckBox* DBCheckBox1 = nullptr;            // prints validity
    QLabel* lblDiasValidade = nullptr;
    QSpinBox* spnDiasValidade = nullptr;
    QLabel* lbNomeDataValidade = nullptr;
    QLabel* lbDataValidade = nullptr;
    QFrame* PnlImprimeDataAbate = nullptr;
    QCheckBox* DBCheckDataAbateProducao = nullptr;
    QFrame* pnlDataAbate = nullptr;
    QDateEdit* AdrockDBDateTimeEdit4 = nullptr;  // slaughter date
    QLineEdit* DBEdit18 = nullptr;               // traceability
    QCheckBox* cbIMPRIME_RASTREABILIDADE = nullptr;

    QFrame* Panel6 = nullptr;
    QLineEdit* DBEdit2 = nullptr;  // language
    QToolButton* b_idioma = nullptr;
    QLabel* DBText2 = nullptr;
    QLabel* lbLayoutProducao = nullptr;
    QLineEdit* DBEdit3 = nullptr;
    QToolButton* b_layoutP = nullptr;
    QLabel* DBText3 = nullptr;
    QLabel* lbLayoutEtiquetaSecundaria = nullptr;
    QLineEdit* edtLayoutEtiquetaSecundaria = nullptr;
    QToolButton* btnLayoutEtiquetaSecundaria = nullptr;
    QLabel* DBText8 = nullptr;
    QLineEdit* edtLayoutEtiquetaInterna = nullptr;
    QToolButton* btnLayoutEtiquetaInterna = nullptr;
    QLabel* DBText7 = nullptr;
    QLineEdit* EdtLayoutEtiquetaInternaSecundaria = nullptr;
    QToolButton* BtnEtiquetaInternaSecundaria = nullptr;
    QLabel* TxtEtiquetaInternaSecundaria = nullptr;
    QFrame* pnlEtiquetaReprocesso = nullptr;
    QLineEdit* DBEdit19 = nullptr;
    QToolButton* b_layout_reprocesso = nullptr;
    QLabel* DBText5 = nullptr;
    QFrame* pnlLayoutPallet = nullptr;
    QLineEdit* edtLayoutEtiquetaPallet = nullptr;
    QToolButton* btnLayoutEtiquetaPallet = nullptr;
    QLabel* txtLayoutEtiquetaPallet = nullptr;

    QCheckBox* DBchkEtiquetaPallet = nullptr;
    QGroupBox* grpbxPallet = nullptr;
    QLineEdit* DBEdt_QtdeProduzidaPallet = nullptr;
    QGroupBox* cxDBRdUnidadePallet = nullptr;  // 'C' "Caixas Produzidas", 'K' "Quilos Produzidos"
    QCheckBox* chkPalletDistinto = nullptr;

    db::DataSet Q_Idioma;
    db::DataSet Q_Layout_Exp_OV;
    db::DataSet Q_DataAbateLote;
    db::DataSet Q_Rastreabilidade;

    // The six layout fields, in the order of the tab.
    enum class Layout { BoxEnd, BoxEndSecondary, Internal, InternalSecondary, Reprocessing, Pallet };

private:
    struct LayoutField {
        QLineEdit* edit;
        QToolButton* button;
        QLabel* description;
        const char* idColumn;
        const char* descriptionColumn;
    };
    LayoutField layoutField(Layout which) const;

    db::Connection* connection() const;
    QVariant item(const char* name) const;
    QString itemText(const char* name) const;
    void set(const char* name, const QVariant& value);
    // Puts the editor's item into edit when it is only browsing.
    void editItem();
    void openQuery(db::DataSet& query, const db::Params& params);

    // Handlers of the controls.
    void b_idiomaClick();
    void DBEdit2Exit();
    void layoutClick(Layout which);
    void layoutExit(Layout which);
    void labelDateExit();
    void spnDiasValidadeExit();
    void cbIMPRIME_RASTREABILIDADEClick();
    void DBCheckDataAbateProducaoClick();
    void DBchkEtiquetaPalletClick();
    void cxDBRdUnidadePalletClick();

    // Rules they share.
    QVariant baseDate() const;
    // Shows or hides the days and the validity date by the base date and the days.
    void showValidity();
    void showValidityDate();
    void showDays();
    // Slaughter date of the order's raw materials: re-reads them and, with traceability
    // printed, takes their first date (steps 1 and 3).
    void takeSlaughterDate();
    void traceabilityCode();
    void setLayoutEditable(Layout which, bool editable);
    void palletGroupEditable(bool editable);
    void palletSize(bool force);

    TF_ProgramacaoOrdemProducaoDetalheItem& dlg_;
};

}  // namespace itemdialog
