// "Produção por encomenda" of the scheduling screen: customer order items made to order still
// to plan ("a Programar", attached to a production order of their family), customer orders in
// production per product ("Em Produção") and per order ("Liberar Expedição", released for
// shipping by the shipping core). Ticks live in the pages' caches and are never stored.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <tuple>

#include "EncomendaSql.h"
#include "ModuleObjects.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "TF_ProgramacaoOrdemProducaoDetalheEncomenda.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/CellButtonDelegate.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/GridFit.h"
#include "framework/data/GridFooter.h"
#include "framework/data/GroupedTree.h"
#include "framework/data/GroupingProxy.h"
#include "lifecycle/CustomerOrders.h"
#include "lifecycle/Refusal.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {

// Shared by the first fit in setUpEncomenda and the later one in reabreEncomenda, so that both
// keep a column within the same widths.
constexpr fw::ColumnLimits kColumnLimits{.minWidth = 60, .maxWidth = 320};

// Makes a button without a caption; applyEncomendaTitles sets the text.
QToolButton* pageButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

}  // namespace

// Builds the three pages without reading any rows; those come through reabreEncomenda once a tab
// is shown. Where a page has a button bar, it is added before the grid, since the page's vertical
// layout stacks things in the order they arrive. The tab signals are connected last, so that
// adding the pages does not start a read.
void TF_ProgramacaoOrdemProducao::setUpEncomenda() {
    if (auto* old = findChild<QLabel*>(QStringLiteral("LB_Encomenda"))) old->hide();
    // TabProducaoEncomenda must already have a vertical box layout when this runs.
    auto* layout = qobject_cast<QVBoxLayout*>(TabProducaoEncomenda->layout());
    PageControl2 = new QTabWidget(TabProducaoEncomenda);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    layout->addWidget(PageControl2, 1);

    // Every page's grid is bound to its dataset through its groups, with its totals in a
    // footer; only the ticks are editable, and group rows carry none.
    using Summary = fw::GroupingProxy::Summary;
    // One total of a grid. The field that supplies the value and the column it is shown under may
    // differ, so a field that has no column can still be totalled.
    struct Total {
        const char* field;
        Summary kind;
        const char* column;  // shown under this column; null: the field's own
    };
    // Chains dataset, source, model, grouping proxy, tree and footer, each built on the ones
    // before it. With ticks, SELECIONADO becomes the check column; without, the whole model is
    // read-only. The page needs its layout beforehand, because the grid and then the footer are
    // added to it.
    auto grid = [this](QWidget* page, const char* name, db::DataSet& ds, const QStringList& columns,
                       const QStringList& groups, std::initializer_list<Total> totals, bool ticks) {
        auto* source = new fw::DataSource(&ds, this);
        auto* model = new fw::DataSetModel(source, this);
        model->setColumns(columns);
        if (ticks) {
            model->setCheckColumn(QStringLiteral("SELECIONADO"));
            model->setImmediatePost(true);
        } else {
            model->setReadOnly(true);
        }
        auto* proxy = new fw::GroupingProxy(this);
        proxy->setDataSetModel(model);
        proxy->setGroupFields(groups);
        for (const Total& t : totals)
            proxy->addSummary(QLatin1String(t.field), t.kind, QStringLiteral(",0.00"),
                              t.column ? QLatin1String(t.column) : QString());
        QTreeView* g = fw::gridTree(page, QLatin1String(name));
        fw::showGrouped(g, proxy);
        // No cell opens an editor. Ticks still work, because Qt toggles a checkable cell through
        // its delegate's event handling and not through the edit triggers.
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // With no groups there is nothing to expand, so the space for the expander is dropped.
        if (groups.isEmpty()) g->setRootIsDecorated(false);
        page->layout()->addWidget(g);
        page->layout()->addWidget(new fw::GridFooter(g, proxy, page));
        fw::fitColumnsWhenShown(g, kColumnLimits);
        return g;
    };
    // Tabs are added without text, and the order of these calls matters: applyEncomendaTitles
    // names them by the indexes 0, 1 and 2.
    auto page = [this](const char* name) {
        auto* w = new QWidget(PageControl2);
        w->setObjectName(QLatin1String(name));
        new QVBoxLayout(w);
        PageControl2->addTab(w, QString());
        return w;
    };

    TabPEAProgramar = page("TabPEAProgramar");
    Q_PEAProgramar.sql() = scheduling::sql::customerItemsToPlan();
    // Posted ticks stay pending in this cache until reabreEncomenda cancels them.
    Q_PEAProgramar.setCachedUpdates(true);
    btnProgramarEncomenda = pageButton(TabPEAProgramar, "btnProgramarEncomenda");
    auto* aProgramarBar = new QHBoxLayout;
    aProgramarBar->addWidget(btnProgramarEncomenda);
    aProgramarBar->addStretch();
    qobject_cast<QVBoxLayout*>(TabPEAProgramar->layout())->addLayout(aProgramarBar);
    // Family and product are the groups, not columns.
    const QStringList familyThenProduct = {QStringLiteral("DESCRICAO_FAMILIA"), QStringLiteral("DESCRICAO_PRODUTO")};
    cxGridPEAProgramar =
        grid(TabPEAProgramar, "cxGridPEAProgramar", Q_PEAProgramar,
             {QStringLiteral("SELECIONADO"), QStringLiteral("DATA_ENTREGA"), QStringLiteral("SEQUENCIAL_PEDIDO"),
              QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QStringLiteral("QUANTIDADE"),
              QStringLiteral("UNIDADE_MEDIDA")},
             familyThenProduct, {{"QUANTIDADE", Summary::Sum, nullptr}}, true);
    connect(btnProgramarEncomenda, &QToolButton::clicked, this,
            fw::guardedSlot([this] { btnProgramarEncomendaClick(); }));

    TabPEEmProducao = page("TabPEEmProducao");
    Q_PEEmProducao.sql() = scheduling::sql::customerOrdersInProduction();
    // "OP" carries the button that opens the production behind the customer order.
    const QStringList progress = {QStringLiteral("DATA_ENTREGA"),         QStringLiteral("SEQUENCIAL_PEDIDO"),
                                  QStringLiteral("CODIGO_CLIENTE"),       QStringLiteral("RAZAO_SOCIAL_CLIENTE"),
                                  QStringLiteral("ID_TABELA_PCP"),        QStringLiteral("DATA_PROGRAMACAO"),
                                  QStringLiteral("UNIDADE_MEDIDA"),       QStringLiteral("QUANTIDADE_PRODUZIR"),
                                  QStringLiteral("QUANTIDADE_PRODUZIDA"), QStringLiteral("PERCENTUAL_PRODUZIDO")};
    // Quantities are summed, but a percentage cannot be: two rows that both carry 40 would give
    // 80, where the maximum gives 40. PERCENTUAL_PRODUZIDO_PRODUTO has no column of its own, so
    // its total stands under PERCENTUAL_PRODUZIDO.
    cxGridPEEmProducao = grid(TabPEEmProducao, "cxGridPEEmProducao", Q_PEEmProducao, progress, familyThenProduct,
                              {{"QUANTIDADE_PRODUZIR", Summary::Sum, nullptr},
                               {"QUANTIDADE_PRODUZIDA", Summary::Sum, nullptr},
                               {"PERCENTUAL_PRODUZIDO_PRODUTO", Summary::Max, "PERCENTUAL_PRODUZIDO"}},
                              false);

    TabPELiberarExpedicao = page("TabPELiberarExpedicao");
    Q_PELiberarExpedicao.setCachedUpdates(true);
    auto* shipBar = new QHBoxLayout;
    btnPELiberarExpedicaoMarcarTodos = pageButton(TabPELiberarExpedicao, "btnPELiberarExpedicaoMarcarTodos");
    btnPELiberarExpedicaoDesmarcarTodos = pageButton(TabPELiberarExpedicao, "btnPELiberarExpedicaoDesmarcarTodos");
    btnPELiberarExpedicaoInverterMarcacao = pageButton(TabPELiberarExpedicao, "btnPELiberarExpedicaoInverterMarcacao");
    // This button already exists and is only moved to this page; the other three are created here.
    btnLiberarExpedicao->setParent(TabPELiberarExpedicao);
    for (QToolButton* b : {btnLiberarExpedicao, btnPELiberarExpedicaoMarcarTodos, btnPELiberarExpedicaoDesmarcarTodos,
                           btnPELiberarExpedicaoInverterMarcacao})
        shipBar->addWidget(b);
    shipBar->addStretch();
    qobject_cast<QVBoxLayout*>(TabPELiberarExpedicao->layout())->addLayout(shipBar);
    // The tick column goes in front of the shared progress list, which moves the other columns one
    // place to the right. There are no groups here, and the percentage total comes from
    // PERCENTUAL_PRODUZIDO_GERAL instead of the per-product field.
    cxGridPELiberarExpedicao = grid(TabPELiberarExpedicao, "cxGridPELiberarExpedicao", Q_PELiberarExpedicao,
                                    QStringList{QStringLiteral("SELECIONADO")} + progress, {},
                                    {{"QUANTIDADE_PRODUZIR", Summary::Sum, nullptr},
                                     {"QUANTIDADE_PRODUZIDA", Summary::Sum, nullptr},
                                     {"PERCENTUAL_PRODUZIDO_GERAL", Summary::Max, "PERCENTUAL_PRODUZIDO"}},
                                    true);
    // Sets the tick on the page's rows: 0 clears, 1 ticks and 2 inverts. An edit in progress is
    // posted before the cursor starts to move, and the cursor goes back at the end to the row
    // where it began.
    auto markAll = [this](int how) {
        db::DataSet& ds = Q_PELiberarExpedicao;
        if (!ds.isActive()) return;
        if (ds.isEditing()) ds.post();
        const int tick = ds.fieldIndex(QStringLiteral("SELECIONADO"));
        const int at = ds.recNo();
        ds.disableControls();
        // The destructor runs on every way out, so an exception from edit or post cannot leave the
        // controls disabled. On the normal path it runs after the cursor is back in place.
        struct Enable {
            db::DataSet& ds;
            ~Enable() { ds.enableControls(); }
        } enable{ds};
        for (int row = 0; row < ds.recordCount(); ++row) {
            const int was = ds.valueAt(row, tick).toInt();
            // With how at 2, a row at 1 becomes 0 and a row at 0 becomes 1. With how at 1, a row
            // already at 1 is unchanged and the next line skips it, so no needless update is
            // posted.
            const int now = how == 2 ? (was == 1 ? 0 : 1) : how;
            if (was == now) continue;
            ds.moveTo(row);
            ds.edit();
            ds.field(tick).setValue(now);
            ds.post();
        }
        // The test covers a list that had no current row to go back to.
        if (at >= 0 && at < ds.recordCount()) ds.moveTo(at);
    };
    connect(btnPELiberarExpedicaoMarcarTodos, &QToolButton::clicked, this, fw::guardedSlot([markAll] { markAll(1); }));
    connect(btnPELiberarExpedicaoDesmarcarTodos, &QToolButton::clicked, this,
            fw::guardedSlot([markAll] { markAll(0); }));
    connect(btnPELiberarExpedicaoInverterMarcacao, &QToolButton::clicked, this,
            fw::guardedSlot([markAll] { markAll(2); }));

    // The button of the order column opens the production behind the customer order; so does
    // a double click on that column.
    const int orderColumn = static_cast<int>(progress.indexOf(QStringLiteral("ID_TABELA_PCP")));
    // ID_TABELA_PCP has index 4 in progress, so the button sits in column 4 of the first grid and
    // in column 5 of the second, behind its tick column. A column inserted before it in progress
    // is followed by itself, but another one put in front of the tick page's list would need a
    // change here.
    for (auto [g, ds, column] : {std::tuple{cxGridPEEmProducao, &Q_PEEmProducao, orderColumn},
                                 std::tuple{cxGridPELiberarExpedicao, &Q_PELiberarExpedicao, orderColumn + 1}}) {
        // Expects a row number of the dataset, not of the tree, and ignores one outside the
        // present rows. The dataset pointer is captured by copy, because the loop's variables end
        // with each pass while the connections live on.
        auto open = [this, ds](int record) {
            fw::guarded([&] {
                if (record < 0 || record >= ds->recordCount()) return;
                DetalheEncomenda(ds->valueAt(record, ds->fieldIndex(QStringLiteral("SEQUENCIAL_PEDIDO"))).toDouble());
            });
        };
        auto* button = new fw::CellButtonDelegate(g, column);
        connect(button, &fw::CellButtonDelegate::clicked, this, open);
        // The tree's rows include group rows, so an index is mapped through the proxy before its
        // row can serve as a record number. A group row stands for no single record and is left
        // out.
        connect(g, &QTreeView::doubleClicked, this, [g, column, open](const QModelIndex& index) {
            auto* proxy = qobject_cast<fw::GroupingProxy*>(g->model());
            if (proxy && index.column() == column && !proxy->isGroupRow(index)) open(proxy->mapToSource(index).row());
        });
    }
    // Entering the tab starts at its first page with fresh rows. The explicit read is needed
    // because setCurrentWidget emits no signal when that page is already the current one.
    connect(PageControl1, &QTabWidget::currentChanged, this, fw::guardedSlot([this] {
                if (PageControl1->currentWidget() != TabProducaoEncomenda) return;
                PageControl2->setCurrentWidget(TabPEAProgramar);
                reabreEncomenda(Q_PEAProgramar);
            }));
    connect(PageControl2, &QTabWidget::currentChanged, this, fw::guardedSlot([this] { PageControl2Change(); }));
}

// Reads one page's query again for the company of the selected line. Pending ticks are cancelled
// before the close, so no tick outlives a reading. Formats and titles come after the open, as they
// are set on the fields of the opened query.
void TF_ProgramacaoOrdemProducao::reabreEncomenda(db::DataSet& ds) {
    if (ds.cachedUpdates() && ds.updatesPending()) ds.cancelUpdates();
    ds.close();
    ds.params().set(QStringLiteral("CODIGO_EMPRESA"), selectedLineValue(QStringLiteral("codigo_empresa")));
    ds.open();
    for (int f = 0; f < ds.fieldCount(); ++f) {
        db::Field& field = ds.field(f);
        // Matching by prefix covers fields that are not listed anywhere, such as
        // PERCENTUAL_PRODUZIDO_GERAL beside QUANTIDADE. Upper case makes the match independent of
        // how the query spells its names.
        const QString name = field.name().toUpper();
        if (name.startsWith(QLatin1String("QUANTIDADE")) || name.startsWith(QLatin1String("PERCENTUAL")))
            field.displayFormat = QStringLiteral(",0.00");
        else if (name.startsWith(QLatin1String("DATA_")))
            field.displayFormat = QStringLiteral("dd/mm/yyyy");
    }
    applyEncomendaTitles();
    // The grid on screen was fitted when the rows came, before their formats and titles.
    for (QTreeView* g : {cxGridPEAProgramar, cxGridPEEmProducao, cxGridPELiberarExpedicao}) {
        // Only the grid bound to the dataset just read is refitted, and only if it is visible; the
        // others keep their widths.
        auto* groups = qobject_cast<fw::GroupingProxy*>(g->model());
        if (g->isVisible() && groups && groups->dataSetModel()->dataSet() == &ds) fw::fitColumns(g, kColumnLimits);
    }
}

// Each change of page reads the page being entered, so ticks are gone when the user leaves a page
// and comes back.
void TF_ProgramacaoOrdemProducao::PageControl2Change() {
    QWidget* page = PageControl2->currentWidget();
    if (page == TabPEAProgramar)
        reabreEncomenda(Q_PEAProgramar);
    else if (page == TabPEEmProducao)
        reabreEncomenda(Q_PEEmProducao);
    else if (page == TabPELiberarExpedicao)
        reabreEncomenda(Q_PELiberarExpedicao);
}

// Sets the captions of tabs and buttons and the titles of the fields. It returns while
// PageControl2 is still null, so a call before setUpEncomenda does nothing. reabreEncomenda calls
// it after every open.
void TF_ProgramacaoOrdemProducao::applyEncomendaTitles() {
    if (!PageControl2) return;
    PageControl2->setTabText(0, tr("a Programar"));
    PageControl2->setTabText(1, tr("Em Produção"));
    PageControl2->setTabText(2, tr("Liberar Expedição"));
    btnProgramarEncomenda->setText(tr("Programar na OP"));
    btnProgramarEncomenda->setToolTip(tr("Programar encomenda na OP"));
    btnPELiberarExpedicaoMarcarTodos->setText(tr("Selecionar Todos"));
    btnPELiberarExpedicaoDesmarcarTodos->setText(tr("Desmarcar Todos"));
    btnPELiberarExpedicaoInverterMarcacao->setText(tr("Inverter Seleção"));
    const QList<QPair<const char*, QString>> titles = {
        {"DATA_ENTREGA", tr("Entrega")},
        {"SEQUENCIAL_PEDIDO", tr("Pedido")},
        {"CODIGO_CLIENTE", tr("Cliente")},
        {"RAZAO_SOCIAL_CLIENTE", tr("Razão Social")},
        {"QUANTIDADE", tr("Quantidade")},
        {"UNIDADE_MEDIDA", tr("Unidade")},
        {"DESCRICAO_FAMILIA", tr("Família")},
        {"DESCRICAO_PRODUTO", tr("Produto")},
        {"ID_TABELA_PCP", tr("OP")},
        {"DATA_PROGRAMACAO", tr("Data Programação")},
        {"QUANTIDADE_PRODUZIR", tr("Programado")},
        {"QUANTIDADE_PRODUZIDA", tr("Produzido")},
        {"PERCENTUAL_PRODUZIDO", tr("%")},
        {"SELECIONADO", QStringLiteral(" ")},  // the tick column has no title
    };
    // One list of titles serves the three queries. A closed query is skipped and gets its titles
    // when reabreEncomenda opens it; a field that a query lacks is passed over.
    for (db::DataSet* ds : {&Q_PEAProgramar, &Q_PEEmProducao, &Q_PELiberarExpedicao}) {
        if (!ds->isActive()) continue;
        for (const auto& [field, title] : titles)
            if (db::Field* f = ds->findField(QLatin1String(field))) f->displayLabel = title;
        // The progress pages have more columns: the unit's title is short there.
        if (ds != &Q_PEAProgramar)
            if (db::Field* f = ds->findField(QStringLiteral("UNIDADE_MEDIDA"))) f->displayLabel = tr("Un.");
    }
}

// The form can be a local variable because exec returns only once it is closed. Both progress
// pages come through here and share the connection of Q_PEEmProducao.
void TF_ProgramacaoOrdemProducao::DetalheEncomenda(double sequencialPedido) {
    TF_ProgramacaoOrdemProducaoDetalheEncomenda detail(this, Q_PEEmProducao.connection(), sequencialPedido);
    detail.exec();
}

// Collects the ticked items, has chooseCustomerItems accept or refuse them, lets the user pick a
// production order for the selected line and the choice's family, and attaches the items to it. A
// refusal or a lookup without a pick returns before the reload is set up, so the ticks stay for
// another try.
void TF_ProgramacaoOrdemProducao::btnProgramarEncomendaClick() {
    if (!btnProgramarEncomenda->isEnabled() || NO_Insert || !Q_PEAProgramar.isActive()) return;
    db::DataSet& ds = Q_PEAProgramar;
    // Posts a tick still being edited, so that the scan below works on posted rows.
    if (ds.isEditing()) ds.post();
    const int tick = ds.fieldIndex(QStringLiteral("SELECIONADO"));
    const int item = ds.fieldIndex(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO"));
    const int family = ds.fieldIndex(QStringLiteral("ID_FAMILIA"));
    QList<lifecycle::TickedCustomerItem> ticked;
    for (int row = 0; row < ds.recordCount(); ++row)
        if (ds.valueAt(row, tick).toInt() == 1)
            ticked << lifecycle::TickedCustomerItem{ds.valueAt(row, item).toDouble(), ds.valueAt(row, family)};
    lifecycle::CustomerItemChoice choice;
    try {
        choice = lifecycle::chooseCustomerItems(ticked);
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::error(r.text(), {}, this);
        return;
    }
    if (cxGridPEAProgramar->isVisible()) cxGridPEAProgramar->setFocus();
    auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    // The cast keeps a null pointer null, so this catches a lookup form that does not exist. The
    // exception goes up to the guarded slot that setUpEncomenda connected to the button.
    if (!lookup) throw std::runtime_error("Pesquisa indisponível");
    const QVariant order = lookup->Open(
        lifecycle::targetOrdersSql(),
        {{QStringLiteral("ID_LINHA_PRODUCAO"), selectedLine()}, {QStringLiteral("ID_FAMILIA"), choice.family}}, 1, 3, 3,
        pgWordSearch, QString());
    if (!order.isValid() || order.isNull()) return;
    // All of them or none; the page is read again either way, so no tick is left to repeat.
    struct Reload {
        TF_ProgramacaoOrdemProducao* screen;
        // Runs after attachCustomerItems whether it returns or throws. The read is guarded because
        // an exception that leaves a destructor ends the program.
        ~Reload() {
            fw::guarded([this] { screen->reabreEncomenda(screen->Q_PEAProgramar); });
        }
    } reload{this};
    lifecycle::attachCustomerItems(*ds.connection(), order.toDouble(), choice.items);
}
