#pragma once
// "Detalhes Matéria-Prima": one raw material (or leftover) of the order open in the order
// editor, typed field by field, with where it comes from: origin and cost valuation,
// reception and its sanitary data, traced reception item and its balance, slaughter lots,
// permitted origins and weighing terminals.
//
// The editor creates one dialog and reuses it. The dialog edits the editor's raw-material
// dataset (OrderRawMaterials::Q_MateriaPrima), whose checks decide whether the raw
// material is stored when the dialog saves. The child rows (origins, lots, terminals) are
// written as soon as they are chosen, after the raw material itself has been stored.

#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

#include "db/DataSet.h"
#include "db/Params.h"
#include "framework/forms/TF_DetailGrid5.h"

class QCheckBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableView;
class QToolButton;
namespace fw {
class DataSource;
class DataSetModel;
}  // namespace fw

namespace rawmaterials {
class OrderRawMaterials;
}

class TF_ProgramacaoOrdemProducaoDetalheMateria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // `raw` (the editor's raw materials) outlives the dialog.
    TF_ProgramacaoOrdemProducaoDetalheMateria(rawmaterials::OrderRawMaterials& raw, QWidget* parent);
    ~TF_ProgramacaoOrdemProducaoDetalheMateria() override;

    // --- entries of the editor's commands ("Inclui Matéria-Prima", "Altera Matéria-Prima") ---
    // `leftover`: opened from the leftover page.
    void incluiMateria(bool leftover);
    void alteraMateria(bool leftover);

    // What the editor allows on the order right now: adding (`adding`) or changing raw
    // materials (or leftovers). Unset: everything.
    std::function<bool(bool leftover, bool adding)> permitted;

    // The lookups; the module's dialogs by default (tests answer in their place).
    // One row: the first column of the chosen row, or an invalid QVariant when cancelled.
    std::function<QVariant(const QString& sql, const db::Params& params, int defaultField, int defaultOperator)> lookup;
    // Several rows: the first column of every marked row, nothing when cancelled.
    std::function<std::optional<QStringList>(const QString& sql, const db::Params& params)> multipleLookup;

    // --- handlers of the record-editor base ---------------------------------------------------
    void FormShow() override;
    void B_NovoClick() override;
    void B_GravaClick() override;

    // --- fields (exits and lookups) -----------------------------------------------------------
    void edtProdutoExit();
    void DBEdit1Exit();  // quantity
    void edtLoteExit();
    void DBEdit2Exit();  // origin
    void DBEditLoteAbateExit();
    void DBEditLinhaProducaoAbateExit();
    void edtProcessoExit();
    void cbxSobraClick();
    void btnProdutoClick();
    void b_loteClick();
    void b_procedenciaClick();
    void b_loteAbateClick();
    void b_linhaProducaoAbateClick();
    void btnProcessoClick();

    // --- sources ------------------------------------------------------------------------------
    void DBEdit6Exit();  // reception
    void b_pesquisarecepcaoClick();
    void edtRastreamentoExit();
    void btnRastreamentoClick();
    // Permitted origins: one row's tick, and the three bulk commands.
    void toggleOrigin(int row);
    void B_SelecionarTodosClick();
    void B_DesmarcarTodosClick();
    void B_InverterClick();
    // Slaughter lots and terminals.
    void edtLinhaAbateExit();
    void btnLinhaAbateClick();
    void btnAdicionarLoteAbateClick();
    void btnExcluiLoteAbateClick();
    void btnAdicionarTerminalClick();
    void btnExcluirTerminalClick();

    // Runs the exit check of a bound field (as leaving it would).
    void runExit(QWidget* field);
    static void focus(QWidget* w);

    // --- state --------------------------------------------------------------------------------
    bool vSobra = false;
    bool vProssuiProducao = false;

    // --- queries ------------------------------------------------------------------------------
    db::DataSet Q_Procedencias;
    db::DataSet Q_LoteAbate;
    db::DataSet Q_Terminal;

    // --- controls -----------------------------------------------------------------------------
    QFrame* pnlContainer = nullptr;
    QFrame* Panel8 = nullptr;
    QLabel* Label9 = nullptr;  // "Produto"
    QLineEdit* edtProduto = nullptr;
    QToolButton* btnProduto = nullptr;
    QLabel* txtProduto = nullptr;
    QLineEdit* DBEdit1 = nullptr;  // quantity
    QLabel* txtUnidadeMedida = nullptr;
    QLineEdit* edtLote = nullptr;
    QToolButton* b_lote = nullptr;
    QLabel* txtLote = nullptr;
    QLineEdit* DBEdit2 = nullptr;  // origin
    QToolButton* b_procedencia = nullptr;
    QLabel* DBText1 = nullptr;
    QLabel* txt_DescritivoValorizacaoCusto = nullptr;
    QDateEdit* AdrockDBDateTimeEdit4 = nullptr;  // slaughter date
    QFrame* pnlLoteAbate = nullptr;
    QLineEdit* DBEditLoteAbate = nullptr;
    QToolButton* b_loteAbate = nullptr;
    QLabel* DBTextLoteAbate = nullptr;
    QLineEdit* DBEditLinhaProducaoAbate = nullptr;
    QToolButton* b_linhaProducaoAbate = nullptr;
    QLabel* DBTextLinhaProducaoAbate = nullptr;
    QFrame* pnlProcesso = nullptr;
    QLineEdit* edtProcesso = nullptr;
    QToolButton* btnProcesso = nullptr;
    QLabel* txtProcesso = nullptr;
    QFrame* pnlRecepcaoProduto = nullptr;
    QLineEdit* DBEdit6 = nullptr;  // reception
    QToolButton* b_pesquisarecepcao = nullptr;
    QLabel* DBText2 = nullptr;  // supplier
    QLabel* DBTextPecuarista = nullptr;
    QFrame* Panel2 = nullptr;
    QLineEdit* DBEdit3 = nullptr;  // plate
    QPlainTextEdit* DBMemo1 = nullptr;
    QLabel* lblSif = nullptr;
    QLineEdit* edtSif = nullptr;
    QLabel* lblTipoCertificado = nullptr;
    QLineEdit* edtNumeroCertificado = nullptr;
    QLineEdit* edtRastreamento = nullptr;
    QToolButton* btnRastreamento = nullptr;
    QGroupBox* grbProdutoRastreado = nullptr;
    QLabel* DBText7 = nullptr;  // traced lot
    QLabel* DBText5 = nullptr;  // traced production date
    QLabel* DBText6 = nullptr;  // traced expiry date
    QLabel* lblRastreadoRecepcionado = nullptr;
    QLabel* lblRastreadoProgramado = nullptr;
    QLabel* lblRastreadoSaldo = nullptr;

    QTabWidget* PGC_Procedencias = nullptr;
    QWidget* TBS_Excecoes = nullptr;
    QGroupBox* gpbExcecao = nullptr;
    QCheckBox* cbxSobra = nullptr;
    QCheckBox* cbxIgnorar = nullptr;
    QCheckBox* chkLeituraEtiqueta = nullptr;
    QWidget* TBS_Procedencias = nullptr;
    QTableView* CXG_Procedencias = nullptr;
    QToolButton* B_SelecionarTodos = nullptr;
    QToolButton* B_DesmarcarTodos = nullptr;
    QToolButton* B_Inverter = nullptr;

    QTabWidget* pgLoteAbate = nullptr;
    QWidget* TabLoteAbate = nullptr;
    QLineEdit* edtLinhaAbate = nullptr;
    QToolButton* btnLinhaAbate = nullptr;
    QLabel* txtLinhaAbate = nullptr;
    QToolButton* btnAdicionarLoteAbate = nullptr;
    QToolButton* btnExcluiLoteAbate = nullptr;
    QTableView* grdLoteAbate = nullptr;
    QWidget* TabTerminal = nullptr;
    QToolButton* btnAdicionarTerminal = nullptr;
    QToolButton* btnExcluirTerminal = nullptr;
    QTableView* grdTerminal = nullptr;

protected:
    void retranslateUi() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildUi();
    QWidget* buildSources(QWidget* parent);
    QWidget* buildLinks(QWidget* parent);
    void bind();
    void showModal(void (TF_DetailGrid5::*entry)(db::DataSet*), bool leftover);
    void applyButtons();
    void applyDeboningLock();
    void applyExceptions();
    void applyLeftoverMode();
    void receptionFieldRule(bool certificateFromReception);
    void showTracedBalance(double received, double programmed, double balance);
    // The raw material stored and back in edit, so its children can point at it.
    void storeForLinks();
    void linkOrigin(const QVariant& destination);
    void unlinkOrigin(const QVariant& link);
    void setAllOrigins(int target);
    void openLinks();
    void onExit(QWidget* field, std::function<void()> handler);
    void f3(QWidget* field, QToolButton* button);
    [[noreturn]] static void refuse(QWidget* w);

    // The raw material's values.
    db::DataSet& rm() const;
    QVariant value(const QString& name) const;
    QString text(const QString& name) const;
    void setValue(const QString& name, const QVariant& v);
    bool inserting() const;
    bool changing() const;
    QVariant orderValue(const QString& name) const;
    QVariant lineValue(const QString& name) const;
    bool parameterOn(const char* name) const;
    bool configOn(const char* column) const;
    QVariant scalar(const QString& sql, const db::Params& params) const;

    rawmaterials::OrderRawMaterials& raw_;
    fw::DataSource* DS_Procedencias_ = nullptr;
    fw::DataSource* DS_LoteAbate_ = nullptr;
    fw::DataSource* DS_Terminal_ = nullptr;
    fw::DataSetModel* originsModel_ = nullptr;
    QList<QWidget*> ruledElsewhere_;  // left alone when the deboning lock lifts
    bool terminalTabRemoved_ = false;
    bool showing_ = false;
};
