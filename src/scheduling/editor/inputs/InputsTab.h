#pragma once
// The pages "Outros Insumos" and "Outros Insumos (Prod. Conjunta)" of the order editor:
// the ending chooser, the commands and the grid of the order's inputs with its colour
// legend. Both pages show the one inputs dataset; the page of joint production names its
// controls apart so that each is found by its own name.
#include <QList>
#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QTableView;
class QToolButton;
namespace fw {
class DataSource;
}

namespace inputs {

class OrderInputs;
class InputsModel;

class InputsTab : public QWidget {
    Q_OBJECT
public:
    // `joint` false: the page "Outros Insumos"; true: the joint-production page. `inputs`
    // outlives the tab (the editor owns both).
    InputsTab(OrderInputs& inputs, bool joint, QWidget* parent = nullptr);

    // Fills the ending chooser (shown on lines that end orders in parts), reads the inputs
    // for the chosen ending and lays the grid out.
    void refresh();
    // Reads the inputs for the ending chosen in the combo.
    void endingChosen();
    // Dataset rows of the rows selected in the grid, in grid order.
    QList<int> selectedRows() const;
    // Selects the grid rows of these dataset rows (and nothing else).
    void selectRows(const QList<int>& rows);
    // Instead of the grid and its commands, the products that lack a technical sheet.
    void showMissingSheets(const QString& text);
    void showGrid();
    int columnOf(const QString& field) const;
    bool isColumnShown(const QString& field) const;

    QFrame* pnlEncerramento = nullptr;     // pnlEncerramentoInsumos / pnlEncerramentoInsumosConjunta
    QComboBox* cmbEncerramento = nullptr;  // cmbSituacaoParcial / cmbEncerramentoProdConjunta
    QToolButton* b_atualiza = nullptr;     // b_AtualizaInsumos / btnAtualizarInsumosProdConjunta
    QFrame* pnlComandos = nullptr;         // the add and delete commands
    QToolButton* b_adiciona = nullptr;     // b_adicionarInsumo / btnAddInsumosProdConjunta
    QToolButton* b_exclui = nullptr;       // b_excluirInsumo / btnExcluirInsumosProdConjunta
    QLabel* lblMensagem = nullptr;         // products without technical sheet
    QTableView* grid = nullptr;            // cxGridOutrosInsumos / cxGridOutrosInsumosConjunto

signals:
    void addRequested();
    void deleteRequested();
    void updateRequested();

private:
    void setTitles();

    OrderInputs& inputs_;
    bool joint_;
    fw::DataSource* source_ = nullptr;
    InputsModel* model_ = nullptr;
};

}  // namespace inputs
