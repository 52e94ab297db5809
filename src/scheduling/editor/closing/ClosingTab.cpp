/*
 * Builds the closing tab's widgets, binds three grids to datasets owned by OrderClosingLists, and
 * adapts the layout to the rows they hold. The tab keeps only a reference to the lists, so they
 * must outlive it. An edit in the manual grid passes from the delegate or cell editor through
 * ManualModel into the dataset, whose handlers in OrderClosingLists derive the shift id and check
 * the row. Call refresh() after the lists are opened for an order, since it reads their rows and
 * the order's shift setting.
 */
#include "ClosingTab.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

#include "OrderClosingLists.h"
#include "db/DataSet.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"

namespace closing {

namespace {

// The position in this list is also the grid's column number: the shift delegate and the column
// hiding look up TURNO and PROCESSO here. Reordering is therefore fine, but removing either name
// would make those lookups return -1.
const QStringList kManual = {QStringLiteral("CODIGO_PRODUTO"),
                             QStringLiteral("DESCRICAO"),
                             QStringLiteral("UND"),
                             QStringLiteral("QUANTIDADE_PRODUZIDA"),
                             QStringLiteral("PECAS_PRODUZIDAS"),
                             QStringLiteral("PROCESSO"),
                             QStringLiteral("TURNO")};
const QStringList kAutomatic = {
    QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"),  QStringLiteral("UND"),
    QStringLiteral("DATA_PRODUCAO"),  QStringLiteral("PROGRAMADO"), QStringLiteral("PRODUZIDO"),
    QStringLiteral("A_PRODUZIR"),     QStringLiteral("PROCESSO")};
const QStringList kConsumed = {QStringLiteral("CODIGO_PRODUTO"), QStringLiteral("DESCRICAO"), QStringLiteral("UND"),
                               QStringLiteral("CONSUMIDO"), QStringLiteral("PROCESSO")};
// Field names that may be edited in a typed row; ManualModel::flags() compares them without regard
// to case.
const QStringList kTyped = {QStringLiteral("QUANTIDADE_PRODUZIDA"), QStringLiteral("PECAS_PRODUZIDAS"),
                            QStringLiteral("TURNO")};

// Typed rows ('M') are drawn in blue, yield rows in green; only the quantity, the pieces and
// the shift of a typed row of an order still open may change.
class ManualModel : public fw::DataSetModel {
public:
    ManualModel(OrderClosingLists& lists, fw::DataSource* source, QObject* parent)
        : fw::DataSetModel(source, parent), lists_(lists) {}
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the text colour is decided here, and only with a dataset present; other roles go to
        // the base model.
        if (role == Qt::ForegroundRole && dataSet()) {
            const db::DataSet& d = *dataSet();
            // TIPO is read from the dataset itself, as it is not among the grid's columns.
            const bool typed =
                d.valueAt(index.row(), d.fieldIndex(QStringLiteral("TIPO"))).toString() == QLatin1String("M");
            return typed ? QColor(Qt::blue) : QColor(0, 128, 0);
        }
        return fw::DataSetModel::data(index, role);
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // The editable flag is taken away first and given back only to cells that pass the tests
        // below, so whatever the base model allows cannot open a yield row.
        Qt::ItemFlags fl = fw::DataSetModel::flags(index) & ~Qt::ItemIsEditable;
        const int f = fieldOfColumn(index.column());
        // The order of the tests matters: a column without a field gives a negative index, and
        // manualRowEditable() rejects a closed list or a row out of range before the field is
        // read.
        if (f >= 0 && lists_.manualRowEditable(index.row()) &&
            kTyped.contains(dataSet()->field(f).name(), Qt::CaseInsensitive))
            fl |= Qt::ItemIsEditable;
        return fl;
    }

private:
    OrderClosingLists& lists_;
};

// Edits the shift as a name picked from a list. Only the text goes into the model; the matching
// ID_TURNO_PRODUCAO is set by OrderClosingLists::shiftChanged(), reached through the dataset's
// field change handler.
class ShiftDelegate : public QStyledItemDelegate {
public:
    ShiftDelegate(OrderClosingLists& lists, QObject* parent) : QStyledItemDelegate(parent), lists_(lists) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const override {
        auto* c = new QComboBox(parent);
        // These names are the keys shiftChanged() later looks up, so they must go into the box
        // unaltered.
        c->addItems(lists_.shiftNames());
        return c;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* c = static_cast<QComboBox*>(editor);
        // findText() gives -1 for a name not in the list, such as a shift not yet chosen; the max
        // turns that into 0, so the editor opens on the first shift.
        c->setCurrentIndex(std::max(0, c->findText(index.data(Qt::DisplayRole).toString())));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
    }

private:
    OrderClosingLists& lists_;
};

// Common setup of the three grids, with whole-row, single selection. Editing is left on here, so
// the read-only grids switch it off themselves.
QTableView* grid(QWidget* parent, const char* name) {
    auto* g = new QTableView(parent);
    g->setObjectName(QLatin1String(name));
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    return g;
}

}  // namespace

// The widgets come first, then the models, then the column fitting and the texts, because each
// step uses what the one before created.
ClosingTab::ClosingTab(OrderClosingLists& lists, QWidget* parent) : QWidget(parent), lists_(lists) {
    setObjectName(QStringLiteral("ClosingTab"));
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    buttons = new QHBoxLayout;
    b_EncerrarFechamento = new QPushButton(this);
    b_EncerrarFechamento->setObjectName(QStringLiteral("b_EncerrarFechamento"));
    // In a dialog, an auto-default button could be pressed by Enter; this keeps Enter in the tab
    // from triggering the ending of production.
    b_EncerrarFechamento->setAutoDefault(false);
    buttons->addWidget(b_EncerrarFechamento);
    buttons->addStretch();
    root->addLayout(buttons);

    pgcFechamento = new QTabWidget(this);
    pgcFechamento->setObjectName(QStringLiteral("pgcFechamento"));
    root->addWidget(pgcFechamento, 1);

    tsItensProduzidos = new QWidget(pgcFechamento);
    tsItensProduzidos->setObjectName(QStringLiteral("tsItensProduzidos"));
    auto* items = new QVBoxLayout(tsItensProduzidos);
    items->setContentsMargins(2, 2, 2, 2);
    Splitter1 = new QSplitter(Qt::Vertical, tsItensProduzidos);
    Splitter1->setObjectName(QStringLiteral("Splitter1"));
    items->addWidget(Splitter1);
    gbManual = new QGroupBox(Splitter1);
    gbManual->setObjectName(QStringLiteral("gbManual"));
    cxTableViewFechamentoManual = grid(gbManual, "cxTableViewFechamentoManual");
    (new QVBoxLayout(gbManual))->addWidget(cxTableViewFechamentoManual);
    gbAutomatico = new QGroupBox(Splitter1);
    gbAutomatico->setObjectName(QStringLiteral("gbAutomatico"));
    cxGridFechamentoAutomatico = grid(gbAutomatico, "cxGridFechamentoAutomatico");
    cxGridFechamentoAutomatico->setEditTriggers(QAbstractItemView::NoEditTriggers);
    (new QVBoxLayout(gbAutomatico))->addWidget(cxGridFechamentoAutomatico);
    // The manual box goes in first and so lies on top; the sizes given in refresh() follow this
    // same order.
    Splitter1->addWidget(gbManual);
    Splitter1->addWidget(gbAutomatico);
    // The tab starts without a title; retranslateUi() fills it in by page number, so the order of
    // the addTab() calls must match the numbers there.
    pgcFechamento->addTab(tsItensProduzidos, QString());

    tsMPConsumida = new QWidget(pgcFechamento);
    tsMPConsumida->setObjectName(QStringLiteral("tsMPConsumida"));
    cxGridMPConsumida = grid(tsMPConsumida, "cxGridMPConsumida");
    cxGridMPConsumida->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* mp = new QVBoxLayout(tsMPConsumida);
    mp->setContentsMargins(2, 2, 2, 2);
    mp->addWidget(cxGridMPConsumida);
    pgcFechamento->addTab(tsMPConsumida, QString());

    auto* manualSource = new fw::DataSource(&lists.Q_FechamentoManual, this);
    manual_ = new ManualModel(lists, manualSource, this);
    manual_->setColumns(kManual);
    manual_->setImmediatePost(true);
    cxTableViewFechamentoManual->setModel(manual_);
    // The view does not take ownership of a delegate, so the tab is its parent and frees it.
    cxTableViewFechamentoManual->setItemDelegateForColumn(static_cast<int>(kManual.indexOf(QStringLiteral("TURNO"))),
                                                          new ShiftDelegate(lists, this));
    automatic_ = new fw::DataSetModel(new fw::DataSource(&lists.Q_FechamentoAutomatico, this), this);
    automatic_->setColumns(kAutomatic);
    automatic_->setReadOnly(true);
    cxGridFechamentoAutomatico->setModel(automatic_);
    consumed_ = new fw::DataSetModel(new fw::DataSource(&lists.Q_MPConsumida, this), this);
    consumed_->setColumns(kConsumed);
    consumed_->setReadOnly(true);
    cxGridMPConsumida->setModel(consumed_);
    // The fitting follows the model a grid has when it is set up: only now are they theirs.
    for (QTableView* g : {cxTableViewFechamentoManual, cxGridFechamentoAutomatico, cxGridMPConsumida})
        fw::fitColumnsWhenShown(g);
    // Lets the lists return the focus to the manual grid after refusing a row, without knowing any
    // widget. The callback holds this tab's pointer, so it may only be called while the tab
    // exists.
    lists.focusGrid = [this] { cxTableViewFechamentoManual->setFocus(Qt::OtherFocusReason); };
    retranslateUi();
}

void ClosingTab::changeEvent(QEvent* event) {
    // Qt sends this event when a translator is installed or removed, so the texts change while the
    // tab is open.
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

void ClosingTab::retranslateUi() {
    b_EncerrarFechamento->setToolTip(tr("Encerrar/Reativar Produção"));
    // The caption is filled in only while empty, so a text set on the public button from outside
    // stays in place.
    if (b_EncerrarFechamento->text().isEmpty()) b_EncerrarFechamento->setText(tr("&Encerrar Produção"));
    pgcFechamento->setTabText(0, tr("Itens Produzidos"));
    pgcFechamento->setTabText(1, tr("Matéria-Prima Consumida"));
    gbManual->setTitle(tr("Manual"));
    gbAutomatico->setTitle(tr("Automático"));
    setTitles();
}

// Column titles live in the datasets' fields, not in the grids. Fields that are not found are
// skipped, and refresh() calls this again for the lists as they are then.
void ClosingTab::setTitles() {
    auto title = [](db::DataSet& d, const char* field, const QString& text) {
        if (db::Field* f = d.findField(QLatin1String(field))) f->displayLabel = text;
    };
    for (db::DataSet* d : {&lists_.Q_FechamentoManual, &lists_.Q_FechamentoAutomatico, &lists_.Q_MPConsumida}) {
        title(*d, "CODIGO_PRODUTO", d == &lists_.Q_FechamentoManual ? tr("Código") : tr("Produto"));
        title(*d, "DESCRICAO", tr("Descrição"));
        title(*d, "UND", tr("Und"));
        title(*d, "PROCESSO", tr("Processo"));
    }
    title(lists_.Q_FechamentoManual, "QUANTIDADE_PRODUZIDA", tr("Quantidade Produzida"));
    title(lists_.Q_FechamentoManual, "PECAS_PRODUZIDAS", tr("Peças Produzidas"));
    title(lists_.Q_FechamentoManual, "TURNO", tr("Turno Produção"));
    title(lists_.Q_FechamentoAutomatico, "DATA_PRODUCAO", tr("Data Etiqueta / Produção"));
    title(lists_.Q_FechamentoAutomatico, "PROGRAMADO", tr("Programado"));
    title(lists_.Q_FechamentoAutomatico, "PRODUZIDO", tr("Produzido"));
    title(lists_.Q_FechamentoAutomatico, "A_PRODUZIR", tr("A Produzir"));
    title(lists_.Q_MPConsumida, "CONSUMIDO", tr("Consumido"));
    // Changing a label does not notify the view, so the models announce it for all their columns.
    // The max keeps the last section at 0 when a model has no columns.
    for (auto* m : {manual_, automatic_, consumed_})
        if (m) emit m->headerDataChanged(Qt::Horizontal, 0, std::max(0, m->columnCount() - 1));
}

void ClosingTab::refresh() {
    setTitles();
    // A list counts as having rows only when it is open, so a closed one is treated as empty.
    const bool manualRows = lists_.Q_FechamentoManual.isActive() && !lists_.Q_FechamentoManual.isEmpty();
    const bool automaticRows = lists_.Q_FechamentoAutomatico.isActive() && !lists_.Q_FechamentoAutomatico.isEmpty();
    // Both boxes by default, the manual one on top; an empty list gives its place away.
    gbManual->setVisible(!(automaticRows && !manualRows));
    // The automatic box needs rows to be shown, while the manual box disappears only if the
    // automatic one alone has rows. With both lists empty, the manual box is therefore the one
    // that remains.
    gbAutomatico->setVisible(automaticRows);
    // With a single box visible there is nothing to drag, so the handle gets no width.
    Splitter1->setHandleWidth(automaticRows && manualRows ? 4 : 0);
    // The manual box gets 150 pixels and the automatic one the rest, at least 150: a height of 600
    // gives 150 and 450. For a height of 200 the request is 150 and 150, which the splitter scales
    // down to fit.
    if (automaticRows && manualRows) Splitter1->setSizes({150, std::max(150, Splitter1->height() - 150)});
    // Each refresh returns to the produced items, even if the raw material page was open.
    pgcFechamento->setCurrentWidget(tsItensProduzidos);
    const int process = static_cast<int>(kManual.indexOf(QStringLiteral("PROCESSO")));
    // The process is part of the model but never shown in the manual grid.
    cxTableViewFechamentoManual->setColumnHidden(process, true);
    // The shift column appears only for orders that use shifts, the same setting that makes
    // beforePost() demand one.
    cxTableViewFechamentoManual->setColumnHidden(static_cast<int>(kManual.indexOf(QStringLiteral("TURNO"))),
                                                 !lists_.order().usesShifts);
}

}  // namespace closing
