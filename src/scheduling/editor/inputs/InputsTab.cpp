/*
 * Presents an order's inputs in an editable grid with a choice of ending, command buttons and a
 * colour legend. The rows stay in the Q_Insumos dataset of OrderInputs; a data source and
 * InputsModel put them on screen, and edits go back through the model. The tab and OrderInputs
 * share the chosen ending: the combo writes it and open() then reloads the rows. refresh() does
 * the full cycle of endings, rows, titles and column visibility, while a choice by the user only
 * reloads the rows. The buttons do no work here but emit signals for the owner to handle.
 */
#include "InputsTab.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "OrderInputs.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"

namespace inputs {

namespace {
// The order here is the order of the grid's columns, and the species delegate is placed by the
// position in this list.
const QStringList kColumns = {QStringLiteral("DESCRICAO_MATERIAL"),
                              QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                              QStringLiteral("ESPECIE"),
                              QStringLiteral("DESCARTAR"),
                              QStringLiteral("REQUISICAO"),
                              QStringLiteral("INSUMO_RASTREADO"),
                              QStringLiteral("CONSUMO_PREVISTO"),
                              QStringLiteral("CONSUMO_TEORICO"),
                              QStringLiteral("CONSUMO_REAL"),
                              QStringLiteral("PERMITE_ALTERACAO"),
                              QStringLiteral("ORIGEM"),
                              QStringLiteral("DESCRICAO_PRODUTO"),
                              QStringLiteral("PROCESSO")};
// These columns stay in the model and are hidden only in the view, so they can still be looked up
// by name.
const QStringList kHidden = {QStringLiteral("PERMITE_ALTERACAO"), QStringLiteral("ORIGEM"),
                             QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("PROCESSO")};
// The unit follows the material; the consumptions belong to the package and the
// consumption screen.
const QStringList kReadOnly = {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("CONSUMO_PREVISTO"),
                               QStringLiteral("CONSUMO_TEORICO"),       QStringLiteral("CONSUMO_REAL"),
                               QStringLiteral("PERMITE_ALTERACAO"),     QStringLiteral("ORIGEM"),
                               QStringLiteral("DESCRICAO_PRODUTO"),     QStringLiteral("PROCESSO")};
// Numeric 0/1 fields that the model turns into check boxes.
const QStringList kFlags = {QStringLiteral("DESCARTAR"), QStringLiteral("REQUISICAO"),
                            QStringLiteral("INSUMO_RASTREADO")};

// The colour of a row: discarded grey, typed blue, generated black when the sheet lets
// production change it and green when it does not.
QColor rowColour(const db::DataSet& ds, int row) {
    auto at = [&](const char* name) { return ds.valueAt(row, ds.fieldIndex(QLatin1String(name))); };
    // The order of the tests decides: a row that is both typed and discarded comes out grey, not
    // blue.
    if (db::toNumber(at("DESCARTAR")) == 1) return QColor(Qt::gray);
    if (at("ORIGEM").toString() == QLatin1String("M")) return QColor(Qt::blue);
    return db::toNumber(at("PERMITE_ALTERACAO")) == 1 ? QColor(Qt::black) : QColor(0, 128, 0);
}

// The object name is the only thing that tells the buttons apart here; their texts are set at the
// end of the tab's constructor.
QToolButton* button(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setAutoRaise(true);
    return b;
}

// The species column edits through the fixed list of kinds.
class SpeciesDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The translated name is what the user sees; the letter kept as item data is what gets stored.
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* c = new QComboBox(parent);
        c->addItem(InputsTab::tr("Embalagem"), QStringLiteral("E"));
        c->addItem(InputsTab::tr("Insumo"), QStringLiteral("I"));
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* c = static_cast<QComboBox*>(editor);
        // findData gives -1 for a value outside the list, and max() turns that into entry 0. A row
        // with an empty species therefore opens on "Embalagem".
        c->setCurrentIndex(std::max(0, c->findData(index.data(Qt::EditRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        auto* c = static_cast<QComboBox*>(editor);
        // Writes only when the choice differs from the stored letter, so opening and leaving the
        // editor on an unchanged species does not touch the row.
        if (c->currentData().toString() != index.data(Qt::EditRole).toString())
            model->setData(index, c->currentData(), Qt::EditRole);
    }
};
}  // namespace

// The grid's cells: flags shown as check boxes, the species by name, and what may not be
// edited — rows summed from endings, the requisition of packaging.
class InputsModel : public fw::DataSetModel {
public:
    InputsModel(OrderInputs& inputs, fw::DataSource* source, QObject* parent)
        : fw::DataSetModel(source, parent), inputs_(inputs) {}

    // Upper case makes the result comparable with the name lists above. An empty string stands for
    // no field or no dataset, and it matches none of the special cases in the methods below.
    QString fieldName(const QModelIndex& index) const {
        const int f = fieldOfColumn(index.column());
        return f >= 0 && dataSet() ? dataSet()->field(f).name().toUpper() : QString();
    }
    QVariant data(const QModelIndex& index, int role) const override {
        const QString name = fieldName(index);
        if (kFlags.contains(name)) {
            // Exactly 1 is checked; any other value, an empty one included, shows as unchecked.
            if (role == Qt::CheckStateRole)
                return db::toNumber(fw::DataSetModel::data(index, Qt::EditRole)) == 1 ? Qt::Checked : Qt::Unchecked;
            // The display text is blanked so that the cell shows the box alone and not a 0 or 1
            // beside it.
            if (role == Qt::DisplayRole) return {};
        }
        if (name == QLatin1String("ESPECIE") && role == Qt::DisplayRole) {
            const QString kind = fw::DataSetModel::data(index, Qt::EditRole).toString();
            if (kind == QLatin1String("E")) return InputsTab::tr("Embalagem");
            if (kind == QLatin1String("I")) return InputsTab::tr("Insumo");
        }
        // The cell displays the description but is edited as a code: the editor opens with
        // CODIGO_MATERIAL, and setData passes what was typed to typeMaterial.
        if (name == QLatin1String("DESCRICAO_MATERIAL") && role == Qt::EditRole)
            return dataSet()->valueAt(index.row(), dataSet()->fieldIndex(QStringLiteral("CODIGO_MATERIAL")));
        return fw::DataSetModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        Qt::ItemFlags fl = fw::DataSetModel::flags(index);
        const QString name = fieldName(index);
        // The base model's answer is remembered, then both edit flags are removed. From here each
        // early return means not editable, and only the last line gives one flag back.
        const bool editable = fl & Qt::ItemIsEditable;
        fl &= ~(Qt::ItemIsEditable | Qt::ItemIsUserCheckable);
        if (!editable || kReadOnly.contains(name) || inputs_.isSummedRow(index.row())) return fl;
        // Packaging (species E) cannot have its requisition flag changed, while the same cell on
        // an input (species I) can.
        if (name == QLatin1String("REQUISICAO") &&
            dataSet()->valueAt(index.row(), dataSet()->fieldIndex(QStringLiteral("ESPECIE"))).toString() ==
                QLatin1String("E"))
            return fl;
        // Flag columns become checkable but not editable, so they react to a click on the box and
        // open no text editor.
        return fl | (kFlags.contains(name) ? Qt::ItemIsUserCheckable : Qt::ItemIsEditable);
    }
    bool setData(const QModelIndex& index, const QVariant& value, int role) override {
        const QString name = fieldName(index);
        // The view sends a Qt check state, in which Checked is 2, so it is translated to the
        // stored 1 or 0 before the base model gets it.
        if (kFlags.contains(name) && role == Qt::CheckStateRole)
            return fw::DataSetModel::setData(index, value.toInt() == Qt::Checked ? 1 : 0, Qt::EditRole);
        if (name == QLatin1String("DESCRICAO_MATERIAL") && role == Qt::EditRole) {
            fw::guarded([&] {
                // typeMaterial receives only the value and no row, so the dataset has to stand on
                // the edited row first.
                dataSet()->moveTo(index.row());
                inputs_.typeMaterial(value);
            });
            return true;
        }
        return fw::DataSetModel::setData(index, value, role);
    }

private:
    OrderInputs& inputs_;
};

// The joint flag changes only the object names built here; layout, columns and behaviour are the
// same for both kinds of tab. The dataset is reached through the inputs reference, so that object
// must outlive the tab.
InputsTab::InputsTab(OrderInputs& inputs, bool joint, QWidget* parent)
    : QWidget(parent), inputs_(inputs), joint_(joint) {
    setObjectName(joint ? QStringLiteral("JointInputsTab") : QStringLiteral("InputsTab"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    pnlEncerramento = new QFrame(this);
    pnlEncerramento->setObjectName(joint ? QStringLiteral("pnlEncerramentoInsumosConjunta")
                                         : QStringLiteral("pnlEncerramentoInsumos"));
    auto* endingRow = new QHBoxLayout(pnlEncerramento);
    endingRow->setContentsMargins(0, 0, 0, 0);
    auto* endingLabel = new QLabel(tr("Encerramento"), pnlEncerramento);
    cmbEncerramento = new QComboBox(pnlEncerramento);
    cmbEncerramento->setObjectName(joint ? QStringLiteral("cmbEncerramentoProdConjunta")
                                         : QStringLiteral("cmbSituacaoParcial"));
    endingLabel->setBuddy(cmbEncerramento);
    endingRow->addWidget(endingLabel);
    endingRow->addWidget(cmbEncerramento, 1);
    endingRow->addStretch();
    layout->addWidget(pnlEncerramento);

    auto* bar = new QHBoxLayout;
    b_atualiza = button(this, joint ? "btnAtualizarInsumosProdConjunta" : "b_AtualizaInsumos");
    pnlComandos = new QFrame(this);
    pnlComandos->setObjectName(joint ? QStringLiteral("pnlComandosInsumosConjunta")
                                     : QStringLiteral("pnlComandosInsumos"));
    auto* commands = new QHBoxLayout(pnlComandos);
    commands->setContentsMargins(0, 0, 0, 0);
    b_adiciona = button(pnlComandos, joint ? "btnAddInsumosProdConjunta" : "b_adicionarInsumo");
    b_exclui = button(pnlComandos, joint ? "btnExcluirInsumosProdConjunta" : "b_excluirInsumo");
    commands->addWidget(b_adiciona);
    commands->addWidget(b_exclui);
    bar->addWidget(b_atualiza);
    bar->addWidget(pnlComandos);
    bar->addStretch();
    layout->addLayout(bar);

    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(joint ? QStringLiteral("lblMensagemInsumosConjunta")
                                     : QStringLiteral("lblMensagemInsumos"));
    lblMensagem->setWordWrap(true);
    lblMensagem->setVisible(false);
    layout->addWidget(lblMensagem);

    source_ = new fw::DataSource(&inputs_.Q_Insumos, this);
    model_ = new InputsModel(inputs_, source_, this);
    model_->setColumns(kColumns);
    model_->setImmediatePost(true);
    // Only the text colour is supplied. The empty QVariant for other roles says that this provider
    // has nothing to add.
    model_->setRoleProvider([](const db::DataSet& ds, int row, const db::Field&, int role) -> QVariant {
        if (role != Qt::ForegroundRole) return {};
        return rowColour(ds, row);
    });
    grid = new QTableView(this);
    grid->setObjectName(joint ? QStringLiteral("cxGridOutrosInsumosConjunto") : QStringLiteral("cxGridOutrosInsumos"));
    grid->setModel(model_);
    grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A single click is left out, so it only selects the row; editing starts with a double click,
    // the edit key or by typing.
    grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                          QAbstractItemView::AnyKeyPressed);
    grid->verticalHeader()->setVisible(false);
    grid->horizontalHeader()->setStretchLastSection(true);
    // The delegate belongs to a column number, not to a field. It stays right because the model is
    // given this same kColumns list each time.
    grid->setItemDelegateForColumn(static_cast<int>(kColumns.indexOf(QStringLiteral("ESPECIE"))),
                                   new SpeciesDelegate(grid));
    QPalette pal = grid->palette();
    pal.setColor(QPalette::Highlight, QColor(0, 0, 128));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    grid->setPalette(pal);
    layout->addWidget(grid, 1);
    fw::fitColumnsWhenShown(grid);

    auto* legend = new QGroupBox(tr("Legenda"), this);
    legend->setObjectName(joint ? QStringLiteral("gbLegendaConjunta") : QStringLiteral("gbLegenda"));
    auto* legendRow = new QHBoxLayout(legend);
    const QList<std::pair<QString, QColor>> keys = {{tr("Inseridos Manualmente"), QColor(Qt::blue)},
                                                    {tr("Permite Alteração"), QColor(Qt::black)},
                                                    {tr("Descartado"), QColor(Qt::gray)}};
    // Each label is painted in the colour it explains. The colours are repeated from rowColour, so
    // a change there has to be made here too.
    for (const auto& [text, colour] : keys) {
        auto* l = new QLabel(text, legend);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colour);
        l->setPalette(p);
        legendRow->addWidget(l);
    }
    legendRow->addStretch();
    layout->addWidget(legend);

    b_atualiza->setText(tr("&Atualizar Insumos"));
    b_adiciona->setText(tr("Inclui Item"));
    b_exclui->setText(tr("Exclui Item"));
    connect(b_atualiza, &QToolButton::clicked, this, &InputsTab::updateRequested);
    connect(b_adiciona, &QToolButton::clicked, this, &InputsTab::addRequested);
    connect(b_exclui, &QToolButton::clicked, this, &InputsTab::deleteRequested);
    // activated fires only when the user picks an entry. refresh() refills the combo from code,
    // and with currentIndexChanged that would reload the rows while the list is still being built.
    connect(cmbEncerramento, &QComboBox::activated, this, [this] { fw::guarded([this] { endingChosen(); }); });
    // Keeps the dataset's cursor on the grid's current row, so that commands acting on the current
    // record hit the one the user sees. It holds back while a row is being edited, so a change of
    // row in the grid does not move the cursor off that edit.
    connect(grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& i) {
        if (i.isValid() && inputs_.Q_Insumos.isActive() && !inputs_.Q_Insumos.isEditing())
            fw::guarded([&] { inputs_.Q_Insumos.moveTo(i.row()); });
    });
}

// Titles are stored on the dataset's fields, so this has an effect only for fields that exist; a
// missing one is skipped. refresh() calls it after opening the dataset and before setting the
// columns.
void InputsTab::setTitles() {
    const QList<std::pair<const char*, QString>> titles = {{"DESCRICAO_MATERIAL", tr("Descrição")},
                                                           {"CODIGO_UNIDADE_MEDIDA", tr("Und")},
                                                           {"ESPECIE", tr("Descrição")},
                                                           {"DESCARTAR", tr("Descartar")},
                                                           {"REQUISICAO", tr("Requisição")},
                                                           {"INSUMO_RASTREADO", tr("Rastreado")},
                                                           {"CONSUMO_PREVISTO", tr("Consumo Previsto")},
                                                           {"CONSUMO_TEORICO", tr("Consumo Teórico")},
                                                           {"CONSUMO_REAL", tr("Consumo Real")},
                                                           {"PERMITE_ALTERACAO", tr("Permite Alteração")},
                                                           {"ORIGEM", tr("Origem")},
                                                           {"DESCRICAO_PRODUTO", tr("Produto")},
                                                           {"PROCESSO", tr("Processo")}};
    for (const auto& [name, title] : titles)
        if (db::Field* f = inputs_.Q_Insumos.findField(QLatin1String(name))) f->displayLabel = title;
}

void InputsTab::refresh() {
    // screenLineValue is a callback that may be unset, so it is tested before the call; without it
    // the ending panel stays hidden.
    const bool parts = inputs_.screenLineValue &&
                       db::toNumber(inputs_.screenLineValue(QStringLiteral("permite_fechar_op_elaboracao"))) == 1;
    pnlEncerramento->setVisible(parts);
    // The choice is saved before the combo is cleared, so that the same ending can be found again
    // in the new list.
    const double chosen = inputs_.encerramento;
    cmbEncerramento->clear();
    int current = 0;
    for (const EndingChoice& e : inputs_.endings()) {
        // count() is read before the item is added, so it is the index the item is about to get.
        // If the saved ending is no longer in the list, current stays 0 and the first entry is
        // chosen.
        if (e.id == chosen) current = cmbEncerramento->count();
        cmbEncerramento->addItem(e.text, e.id);
    }
    cmbEncerramento->setCurrentIndex(current);
    // Written back because the selection may have fallen to the first entry. With an empty combo
    // the data is invalid and becomes 0, which the list statement takes as every ending. It has to
    // be set before open() for the rows to match the combo.
    inputs_.encerramento = cmbEncerramento->currentData().toDouble();
    inputs_.open();
    setTitles();
    model_->setColumns(kColumns);
    // Columns are hidden by index, so this comes after setColumns has fixed which field sits
    // where.
    for (const QString& name : kHidden) grid->setColumnHidden(columnOf(name), true);
    // Traced inputs matter where the plant follows the BRC standard.
    const QVariant brc = inputs_.connection()
                             ? inputs_.connection()->scalar(
                                   QStringLiteral("select utiliza_normativa_brc from tavix_mat.parametro_materiais\n"
                                                  " where codigo_empresa = cast(:E as numeric)"),
                                   {{QStringLiteral("E"), inputs_.lineValue(QStringLiteral("codigo_empresa"))}})
                             : QVariant();
    // Only a parameter of exactly 1 shows the column. Without a connection, or without a parameter
    // row for the company, it stays hidden.
    grid->setColumnHidden(columnOf(QStringLiteral("INSUMO_RASTREADO")), db::toNumber(brc) != 1);
}

// The combo's entries are left alone, and so are titles and column visibility, which do not depend
// on the ending.
void InputsTab::endingChosen() {
    inputs_.encerramento = cmbEncerramento->currentData().toDouble();
    inputs_.open();
}

// The selection model gives no promise about order, so the rows are sorted and callers get them
// from top to bottom.
QList<int> InputsTab::selectedRows() const {
    QList<int> rows;
    for (const QModelIndex& i : grid->selectionModel()->selectedRows()) rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Replaces the selection instead of adding to it. The Rows flag widens the index in column 0 to
// the whole row; without it selectedRows() would not report the row. The current row is not moved.
void InputsTab::selectRows(const QList<int>& rows) {
    grid->selectionModel()->clearSelection();
    for (int r : rows)
        grid->selectionModel()->select(model_->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// The update button sits outside pnlComandos and so stays in reach while the grid and the add and
// delete buttons are hidden. showGrid() undoes all of this.
void InputsTab::showMissingSheets(const QString& text) {
    grid->setVisible(false);
    pnlComandos->setVisible(false);
    lblMensagem->setText(text);
    lblMensagem->setVisible(true);
}

// The counterpart of showMissingSheets; it restores the same three widgets and can be called when
// the grid is already showing.
void InputsTab::showGrid() {
    grid->setVisible(true);
    pnlComandos->setVisible(true);
    lblMensagem->clear();
    lblMensagem->setVisible(false);
}

int InputsTab::columnOf(const QString& field) const { return model_->columnOfField(field); }

// A field the model does not have counts as not shown. The index is tested first so that a
// negative column is never put to the grid.
bool InputsTab::isColumnShown(const QString& field) const {
    const int c = columnOf(field);
    return c >= 0 && !grid->isColumnHidden(c);
}

}  // namespace inputs
