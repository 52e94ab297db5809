#pragma once
// "Programação de Produção": the scheduling screen the planners open every morning.
// One order list (MainTable) per selected production line, shown as a grid of generic
// orders, as a calendar of programmed orders, or as the grid of industrialised orders.
// The order editor is created with the screen and edits the current row of MainTable;
// every check of an order row lives in MainTableBeforePost, whoever posts it.

#include <QDate>
#include <QList>
#include <QPointer>
#include <QStringList>

#include "editor/OrderEditorHost.h"
#include "framework/forms/TF_EntryGrid5.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QTabWidget;
class QAbstractItemView;
class QTableView;
class QToolButton;
class QTreeView;
class TF_ProgramacaoOrdemProducaoDetalhe;
class TF_ProgramacaoOrdemProducaoDetalheMae;
namespace lifecycle {
struct BatchSummary;
}
namespace fw {
class DataSetModel;
class DataSource;
class GroupingProxy;
}  // namespace fw
namespace planner {
class TPlanner;
}
namespace scheduling {
class ShiftGridModel;
}

class TF_ProgramacaoOrdemProducao : public TF_EntryGrid5, public OrderEditorHost {
    Q_OBJECT
public:
    // On the module's shared connection.
    explicit TF_ProgramacaoOrdemProducao(QWidget* parent = nullptr);
    TF_ProgramacaoOrdemProducao(db::Connection* connection, QWidget* parent);
    ~TF_ProgramacaoOrdemProducao() override;

    // Handlers of the browse base.
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_LocalizaClick() override;
    void B_PrintClick() override;
    void MainTableAfterOpen() override;
    void MainTableAfterPost() override;

    // Order-row events (installed on MainTable).
    void MainTableAfterInsert();
    void MainTableBeforePost();
    void MainTableAfterScroll();
    void DS_MainTableStateChange();

    void SpeedButton1Click();
    void DBLookupComboBox1CloseUp();
    // Moves a programmed order (not a mother row) to another day and stores it.
    void DBPlanner2ItemMove(int row, const QDateTime& target);
    void ReposicionarCalendario();
    // Caption of b_fechar from the current order's stored closing state.
    void AtualizaCaptionFechar();
    // Ends, closes or reopens the ticked orders, one transaction each.
    void B_EncerrarClick();
    void b_fecharClick();
    // Opens the consumption of inputs of the current order (one ticked order at most).
    void B_InsumosClick();
    // The selection list of the shift grid.
    void EsvaziaSelecao();
    // Ticks (or unticks) an order of the list: screen state only, never posted. The release
    // button shows the caption the first ticked order implies.
    void marcaSelecao(int idTabelaPcp, bool marcada);
    // The ticks of the shift grid, by record (mother rows are never ticked): all, none, inverted.
    void SelecionarOP(int valor);
    void InverterSelecaoOP();
    // Whether the order of a row of MainTable is ticked; the ticked orders in the list's order.
    bool marcada(int row) const;
    QList<double> ordensMarcadas() const;
    // A shift box clicked on a row: the ticked orders that have not ended take the shift.
    void TurnoEditValueChanged(int turno, int row, bool valor);
    // "Ent" and "Saí" clicked on a row: the ticked orders' input / output switched.
    void cxGrid2DBBandedTableView1Column6PropertiesEditValueChanged(int row, bool valor);
    void cxGrid2DBBandedTableView1Column7PropertiesEditValueChanged(int row, bool valor);
    // Re-reads the list after a write, keeping the ticks and the current order.
    void recarregaLista();
    // Releases, or takes back to typing, the ticked orders; releases the ticked customer
    // orders for shipping.
    void btnLiberarOPClick();
    void btnLiberarExpedicaoClick();
    // Copies the planner's selected order, the current order or the ticked orders.
    void b_copiarClick();
    // A new mother order (changing and deleting one start from its row).
    void btnOPMaeClick();
    // Attaches the ticked items to a production order of their family the planner chooses.
    void btnProgramarEncomendaClick();
    // The production behind one customer order, in its own modal window.
    void DetalheEncomenda(double sequencialPedido);
    void PageControl2Change();
    void reabreEncomenda(db::DataSet& ds);

    // The selected line (current row of Q_Empresa): id, or 0 when the user has none.
    double selectedLine() const;
    QVariant selectedLineValue(const QString& field) const override;

    // What the order editor reads of its screen.
    db::DataSet& orderList() override { return MainTable; }
    const db::DataSet& linesOfScreen() const override { return Q_Empresa; }
    bool onlineStock() const override { return v_estoque_on_line; }
    bool isMotherRow() const;

    db::DataSet Q_Empresa;
    db::DataSet Q_Parametros;
    db::DataSet Q_Funcionario;
    // Production to order: items still to plan and customer orders in production, ticked
    // through SELECIONADO in the cache only.
    db::DataSet Q_PEAProgramar;
    db::DataSet Q_PEEmProducao;
    db::DataSet Q_PELiberarExpedicao;

    // Form state.
    bool vAbrindoQuery = false;
    bool alterou_tabela = false;
    bool v_estoque_on_line = false;
    bool AceitaMotivo = false;
    // Ticked orders of the shift grid and the release caption each implies.
    QList<int> selecaoIds;
    QStringList selecaoCaptions;

    TF_ProgramacaoOrdemProducaoDetalhe* F_ProgramacaoOrdemProducaoDetalhe = nullptr;
    TF_ProgramacaoOrdemProducaoDetalheMae* F_ProgramacaoOrdemProducaoDetalheMae = nullptr;

    QComboBox* DBLookupComboBox1 = nullptr;
    QToolButton* b_copiar = nullptr;
    QToolButton* btnOPMae = nullptr;
    QToolButton* B_Encerrar = nullptr;
    QToolButton* B_Insumos = nullptr;
    QToolButton* b_fechar = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* btnLiberarOP = nullptr;
    QToolButton* btnLiberarExpedicao = nullptr;
    QAction* Localiza1 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* TabGenerica = nullptr;
    QWidget* TabProgramada = nullptr;
    QWidget* TabIndustrializados = nullptr;
    QWidget* TabProducaoEncomenda = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QTableView* cxGrid1 = nullptr;
    QDateEdit* cxDatePeriodo = nullptr;
    planner::TPlanner* DBPlanner2 = nullptr;
    QDateEdit* edtDataInicio = nullptr;
    QDateEdit* edtDataFinal = nullptr;
    QTreeView* cxGrid2 = nullptr;
    QToolButton* b_SelecionarTodos = nullptr;
    QToolButton* b_DesmarcarTodos = nullptr;
    QToolButton* b_InverterSelecao = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QWidget* TabPEAProgramar = nullptr;
    QWidget* TabPEEmProducao = nullptr;
    QWidget* TabPELiberarExpedicao = nullptr;
    QTreeView* cxGridPEAProgramar = nullptr;
    QTreeView* cxGridPEEmProducao = nullptr;
    QTreeView* cxGridPELiberarExpedicao = nullptr;
    QToolButton* btnProgramarEncomenda = nullptr;
    QToolButton* btnPELiberarExpedicaoMarcarTodos = nullptr;
    QToolButton* btnPELiberarExpedicaoDesmarcarTodos = nullptr;
    QToolButton* btnPELiberarExpedicaoInverterMarcacao = nullptr;

    // The order list's statement and its update statements (tests read them).
    static QString mainTableSql();

protected:
    void retranslateUi() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildUi();
    void installEvents();
    void setPageVisible(QWidget* page, bool visible);
    bool pageVisible(QWidget* page) const;
    void reloadParametros(const QVariant& company);
    void applyTabRules();
    void storeMainTable();
    void sizeVisibleGrids();
    void applyColumnTitles();
    // Disables the commands that write what the user has no right to write.
    void applyWriteRights();
    // "G" for the page of generic orders, "P" for the programmed and industrialised pages,
    // "" for a page that does not show the order list.
    QString listKindOf(const QWidget* page) const;
    void PageControl1Change();
    void setUpRelease();
    void setUpClosing();
    void setUpCopy();
    void setUpMother();
    // Opens the mother editor on the current mother row: to change it, or to delete it.
    void alterMother();
    void deleteMother();
    void setUpConsumption();
    void setUpShifts();
    void setUpEncomenda();
    void applyShiftBands();
    void applyEncomendaTitles();
    void AtivaDesativa(bool entrada, int row, bool valor);
    // After a batch: ticks cleared, the list re-read, the summary shown.
    void finishBatch(const lifecycle::BatchSummary& summary);

    // Page changes made while the list is about to be loaded anyway reload nothing.
    struct PageSwitch {
        explicit PageSwitch(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~PageSwitch() { flag_ = was_; }
        PageSwitch(const PageSwitch&) = delete;
        PageSwitch& operator=(const PageSwitch&) = delete;

    private:
        bool& flag_;
        bool was_;
    };
    bool pageSwitching_ = false;
    QString loadedListKind_;

    fw::DataSource* DS_Empresa_ = nullptr;
    fw::DataSetModel* genericModel_ = nullptr;
    fw::DataSetModel* industrialModel_ = nullptr;
    scheduling::ShiftGridModel* shiftGrid_ = nullptr;
    // The shift grid's groups: mother order, then process.
    fw::GroupingProxy* shiftGroups_ = nullptr;
    QVariant parametrosCompany_;
    QList<int> shiftsOfPlant_;
    QList<QAbstractItemView*> gridsToSize_;
};

// The most recently opened scheduling screen (an older modeless one keeps its own pointer).
extern QPointer<TF_ProgramacaoOrdemProducao> F_ProgramacaoOrdemProducao;
