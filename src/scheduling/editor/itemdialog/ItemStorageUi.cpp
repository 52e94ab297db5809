// The storage, tare, destination and technical-sheet controls of the item dialog, their
// bindings and their connections.
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ItemStorage.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/FormWidgets.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"

using namespace editor::ui;

namespace itemdialog {

namespace {

// Builds on the shared edit() helper and differs from it in the alignment, which lines numbers up
// by their last digit.
QLineEdit* numberEdit(QWidget* parent, const char* name, int width = 90) {
    QLineEdit* e = edit(parent, name, width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

// setAlignment() replaces both directions at once, so the vertical centring has to be given again
// next to the right alignment.
QLabel* display(QWidget* parent, const char* name, int width = 90) {
    QLabel* l = dbText(parent, name, width);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// Turning off the edit triggers stops editing from the view's side. The models set in bind() are
// made read-only too, so the two grids that use this are closed on both sides.
QTableView* readOnlyGrid(QWidget* parent, const char* name) {
    auto* g = named<QTableView>(parent, name);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

// Creates the controls and leaves them unbound and without text. bind() later uses the pointers
// stored here, so the group must be built before it runs. The captions are not stored:
// retranslateUi() finds them by the names given here, and the strings must match in both places.
QWidget* ItemStorage::buildStorageGroup(QWidget* parent) {
    GroupBox2 = named<QGroupBox>(parent, "GroupBox2");
    auto* g = new QGridLayout(GroupBox2);
    g->setContentsMargins(6, 4, 6, 4);
    DBEdit_Camara = edit(GroupBox2, "DBEdit_Camara", 90);
    B_Camara = lookupButton(GroupBox2, "B_Camara");
    DBText_Camara = dbText(GroupBox2, "DBText_Camara", 200);
    DBEdit_Endereco = edit(GroupBox2, "DBEdit_Endereco", 90);
    B_Endereco = lookupButton(GroupBox2, "B_Endereco");
    DBText_Endereco = dbText(GroupBox2, "DBText_Endereco", 200);
    DBCheckEnderecar = named<QCheckBox>(GroupBox2, "DBCheckEnderecar");
    g->addWidget(caption(GroupBox2, "lblCamara"), 0, 0);
    g->addLayout(codeRow(DBEdit_Camara, B_Camara, DBText_Camara), 0, 1);
    g->addWidget(caption(GroupBox2, "lblEndereco"), 1, 0);
    g->addLayout(codeRow(DBEdit_Endereco, B_Endereco, DBText_Endereco), 1, 1);
    g->addWidget(DBCheckEnderecar, 2, 1);
    g->setColumnStretch(1, 1);
    return GroupBox2;
}

// Two boxes side by side: the first shows three tares in labels, the second holds the check box
// and the two tares that can be typed. The outer widget has no margins, so the boxes line up with
// the groups around them.
QWidget* ItemStorage::buildTareGroups(QWidget* parent) {
    auto* box = named<QWidget>(parent, "pnlTaras");
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);

    GroupBox4 = named<QGroupBox>(box, "GroupBox4");
    auto* g4 = new QGridLayout(GroupBox4);
    g4->setContentsMargins(6, 4, 6, 4);
    txtPrimaria = display(GroupBox4, "txtPrimaria");
    txtSecundaria = display(GroupBox4, "txtSecundaria");
    txtTerciaria = display(GroupBox4, "txtTerciaria");
    g4->addWidget(caption(GroupBox4, "lblTaraPrimaria"), 0, 0);
    g4->addWidget(txtPrimaria, 0, 1);
    g4->addWidget(caption(GroupBox4, "lblTaraSecundaria"), 1, 0);
    g4->addWidget(txtSecundaria, 1, 1);
    g4->addWidget(caption(GroupBox4, "lblTaraTerciaria"), 2, 0);
    g4->addWidget(txtTerciaria, 2, 1);
    row->addWidget(GroupBox4);

    GroupBoxModificarTara = named<QGroupBox>(box, "GroupBoxModificarTara");
    auto* gm = new QGridLayout(GroupBoxModificarTara);
    gm->setContentsMargins(6, 4, 6, 4);
    chkModificarTara = named<QCheckBox>(GroupBoxModificarTara, "chkModificarTara");
    DBEdit11 = numberEdit(GroupBoxModificarTara, "DBEdit11");
    DBEdit13 = numberEdit(GroupBoxModificarTara, "DBEdit13");
    // Spans both columns, so its long text does not widen the caption column of the two rows
    // below.
    gm->addWidget(chkModificarTara, 0, 0, 1, 2);
    gm->addWidget(caption(GroupBoxModificarTara, "lblModificarTaraPrimaria"), 1, 0);
    gm->addWidget(DBEdit11, 1, 1);
    gm->addWidget(caption(GroupBoxModificarTara, "lblModificarTaraSecundaria"), 2, 0);
    gm->addWidget(DBEdit13, 2, 1);
    row->addWidget(GroupBoxModificarTara);
    return box;
}

// The line and process combos stay empty until bind() connects them to their list queries. As in
// the other groups, the captions are reached again by name.
QWidget* ItemStorage::buildDestinationGroup(QWidget* parent) {
    GroupBox3 = named<QGroupBox>(parent, "GroupBox3");
    auto* g = new QGridLayout(GroupBox3);
    g->setContentsMargins(6, 4, 6, 4);
    ckbGeraConsumoAutomaticoOutraOP = named<QCheckBox>(GroupBox3, "ckbGeraConsumoAutomaticoOutraOP");
    cmbLinhaProducaoDestino = named<QComboBox>(GroupBox3, "cmbLinhaProducaoDestino");
    cmbProcessoDestino = named<QComboBox>(GroupBox3, "cmbProcessoDestino");
    g->addWidget(ckbGeraConsumoAutomaticoOutraOP, 0, 0, 1, 2);
    g->addWidget(caption(GroupBox3, "lblLinhaProducaoDestino"), 1, 0);
    g->addWidget(cmbLinhaProducaoDestino, 1, 1);
    g->addWidget(caption(GroupBox3, "lblProcessoDestino"), 2, 0);
    g->addWidget(cmbProcessoDestino, 2, 1);
    g->setColumnStretch(1, 1);
    return GroupBox3;
}

// Puts a header panel with the sheet's data above three inner pages: items, processes and unit
// conversions. The header's fields are labels and the tree and grids refuse editing, so the tab is
// purely for display.
void ItemStorage::buildTechnicalSheetTab(QWidget* tab) {
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(4, 4, 4, 4);
    auto* Panel2 = panel(tab, "Panel2");
    auto* g = new QGridLayout(Panel2);
    g->setContentsMargins(6, 4, 6, 4);
    txtFichaTecnica = display(Panel2, "txtFichaTecnica", 80);
    txtTipoFicha = dbText(Panel2, "txtTipoFicha", 140);
    txtDescricaoFicha = dbText(Panel2, "txtDescricaoFicha", 300);
    txtUnidadeMedida = dbText(Panel2, "txtUnidadeMedida", 60);
    txtFatorFicha = display(Panel2, "txtFatorFicha", 90);
    g->addWidget(caption(Panel2, "lblFichaTecnica"), 0, 0);
    g->addWidget(txtFichaTecnica, 0, 1);
    g->addWidget(caption(Panel2, "lblTipoFicha"), 0, 2);
    g->addWidget(txtTipoFicha, 0, 3);
    g->addWidget(caption(Panel2, "lblDescricaoFicha"), 1, 0);
    g->addWidget(txtDescricaoFicha, 1, 1, 1, 3);
    g->addWidget(caption(Panel2, "lblUnidadeMedida"), 2, 0);
    g->addWidget(txtUnidadeMedida, 2, 1);
    g->addWidget(caption(Panel2, "lblFatorFicha"), 2, 2);
    g->addWidget(txtFatorFicha, 2, 3);
    g->setColumnStretch(3, 1);
    v->addWidget(Panel2);

    // Its parent must remain the tab itself: retranslateUi() takes PageControl2->parentWidget() as
    // the starting point for finding the header's captions, since Panel2 is not stored.
    PageControl2 = named<QTabWidget>(tab, "PageControl2");
    auto* tabItens = named<QWidget>(PageControl2, "tabItens");
    auto* tabProcessos = named<QWidget>(PageControl2, "tabProcessos");
    auto* tabUnidades = named<QWidget>(PageControl2, "tabConversaoUnidades");
    // The titles are left empty and are set by index in retranslateUi(), so the order of these
    // three calls decides which text each page gets: 0 items, 1 processes, 2 unit conversions.
    PageControl2->addTab(tabItens, QString());
    PageControl2->addTab(tabProcessos, QString());
    PageControl2->addTab(tabUnidades, QString());

    TreeList1 = named<QTreeWidget>(tabItens, "TreeList1");
    // The count goes together with the loop over columns 1 to 4 below and with the five header
    // labels in retranslateUi(); a new column needs a change in all three.
    TreeList1->setColumnCount(5);
    TreeList1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Lets the view measure one row and use that height for the others, which keeps a long tree
    // quick to lay out. It requires that rows really have the same height.
    TreeList1->setUniformRowHeights(true);
    // The description takes the room the numbers, unit and colour leave.
    TreeList1->header()->setStretchLastSection(false);
    TreeList1->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int c = 1; c < 5; ++c) TreeList1->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    (new QVBoxLayout(tabItens))->addWidget(TreeList1);

    DBGrid3 = readOnlyGrid(tabProcessos, "DBGrid3");
    (new QVBoxLayout(tabProcessos))->addWidget(DBGrid3);
    DBGrid2 = readOnlyGrid(tabUnidades, "DBGrid2");
    (new QVBoxLayout(tabUnidades))->addWidget(DBGrid2);
    // The stretch of 1 gives the spare height to the pages, while the header panel keeps its
    // natural size.
    v->addWidget(PageControl2, 1);
}

// Connects the built controls to the item and to the sheet's own queries, then attaches the
// handlers. The order counts: dlg_.onExit() hangs its handler on the field's binder and does
// nothing when there is none, so the binders are created first. The same order lets the binders'
// signal handlers run ahead of the ones connected at the end.
void ItemStorage::bind() {
    fw::DataSource* ds = dlg_.DS_MainTable;
    new fw::LineEditBinder(DBEdit_Camara, ds, QStringLiteral("CODIGO_CAMARA"));
    new fw::LabelBinder(DBText_Camara, ds, QStringLiteral("DESCRICAO_CAMARA"));
    new fw::LineEditBinder(DBEdit_Endereco, ds, QStringLiteral("CODIGO_ENDERECO"));
    new fw::LabelBinder(DBText_Endereco, ds, QStringLiteral("DESCRICAO_ENDERECO"));
    new fw::CheckBoxBinder(DBCheckEnderecar, ds, QStringLiteral("ENDERECAR_AUTOMATICAMENTE"));
    new fw::LabelBinder(txtPrimaria, ds, QStringLiteral("TARA_PRIMARIA"));
    new fw::LabelBinder(txtSecundaria, ds, QStringLiteral("TARA_SECUNDARIA"));
    new fw::LabelBinder(txtTerciaria, ds, QStringLiteral("TARA_TERCIARIA"));
    // These two write TARA_EMBALAGEM and TARA_ORDEM_PRODUCAO, not the TARA_PRIMARIA and
    // TARA_SECUNDARIA shown by the labels above. chkModificarTara gets no binder here; its click
    // goes to a handler instead.
    new fw::NumericEditBinder(DBEdit11, ds, QStringLiteral("TARA_EMBALAGEM"), QStringLiteral(",0.000"));
    new fw::NumericEditBinder(DBEdit13, ds, QStringLiteral("TARA_ORDEM_PRODUCAO"), QStringLiteral(",0.000"));
    new fw::CheckBoxBinder(ckbGeraConsumoAutomaticoOutraOP, ds, QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO"));
    // The item's ID_LINHA_PRODUCAO_DESTINO is paired with ID_LINHA_PRODUCAO of the list, and
    // DESCRICAO is the text shown. The list query has to deliver both columns, as
    // sql::linhaProducaoDestino() does.
    new fw::LookupComboBinder(cmbLinhaProducaoDestino, ds, QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"),
                              &Q_LinhaProducaoDestino, QStringLiteral("ID_LINHA_PRODUCAO"),
                              QStringLiteral("DESCRICAO"));
    // The key is the process itself, ID_PROCESSO, and not the row of the line's stage, which
    // sql::processoDestino() returns as id_linha_producao_processo.
    new fw::LookupComboBinder(cmbProcessoDestino, ds, QStringLiteral("ID_PROCESSO_DESTINO"), &Q_ProcessoDestino,
                              QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"));

    // The header labels read a data source of their own, because the sheet is a separate query and
    // not part of the item's record. Auto-edit is switched off on it, as on the two sources below.
    dsFichaTecnica = new fw::DataSource(&qryFichaTecnica, this);
    dsFichaTecnica->setAutoEdit(false);
    new fw::LabelBinder(txtFichaTecnica, dsFichaTecnica, QStringLiteral("ID_FICHA_TECNICA"));
    new fw::LabelBinder(txtTipoFicha, dsFichaTecnica, QStringLiteral("DESCRICAO_TIPO"));
    new fw::LabelBinder(txtDescricaoFicha, dsFichaTecnica, QStringLiteral("DESCRICAO"));
    new fw::LabelBinder(txtUnidadeMedida, dsFichaTecnica, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    new fw::LabelBinder(txtFatorFicha, dsFichaTecnica, QStringLiteral("FATOR"));

    // The sheet is only shown here: neither grid writes anything.
    dsProcesso = new fw::DataSource(&Q_Processo, this);
    dsProcesso->setAutoEdit(false);
    auto* processos = new fw::DataSetModel(dsProcesso, DBGrid3);
    // Names the columns to show and their order. The row's own id and the sheet's id, which
    // sql::processosFicha() also returns, stay out of the grid.
    processos->setColumns(
        {QStringLiteral("ID_PROCESSO"), QStringLiteral("DESCRICAO_PROCESSO"), QStringLiteral("ORDEM")});
    processos->setReadOnly(true);
    DBGrid3->setModel(processos);
    dsUnidade = new fw::DataSource(&Q_Unidade, this);
    dsUnidade->setAutoEdit(false);
    auto* unidades = new fw::DataSetModel(dsUnidade, DBGrid2);
    // As for the processes, the ids are left out; FATOR is the unit's conversion factor on this
    // sheet, not the sheet's own FATOR shown in the header.
    unidades->setColumns(
        {QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO_UNIDADE"), QStringLiteral("FATOR")});
    unidades->setReadOnly(true);
    DBGrid2->setModel(unidades);

    // Leaving either field runs the matching handler through its binder, so both lines depend on
    // the LineEditBinder objects created above.
    dlg_.onExit(DBEdit_Camara, [this] { DBEdit_CamaraExit(); });
    dlg_.onExit(DBEdit_Endereco, [this] { DBEdit_EnderecoExit(); });
    dlg_.f3(DBEdit_Camara, B_Camara);
    dlg_.f3(DBEdit_Endereco, B_Endereco);

    // Turns a member function into a slot that runs inside fw::guarded. Handlers may end by
    // throwing, as refuse() does with db::Abort, and Qt does not support exceptions leaving a
    // slot. The inner lambda copies the handler pointer, since it outlives this function. It takes
    // no arguments, so the values carried by clicked and activated are dropped.
    auto guarded = [this](void (ItemStorage::*handler)()) {
        return [this, handler] { fw::guarded([this, handler] { (this->*handler)(); }); };
    };
    // Passing this as the context object ends the connection when the ItemStorage is destroyed, so
    // the captured pointer is not used afterwards.
    connect(B_Camara, &QToolButton::clicked, this, guarded(&ItemStorage::B_CamaraClick));
    connect(B_Endereco, &QToolButton::clicked, this, guarded(&ItemStorage::B_EnderecoClick));
    // After the binders' own handlers (connected first), so the item already holds the choice.
    connect(chkModificarTara, &QCheckBox::clicked, this, guarded(&ItemStorage::chkModificarTaraClick));
    // clicked comes from the user's action and not from setChecked(), so showing another record in
    // the check box does not run the handler.
    connect(ckbGeraConsumoAutomaticoOutraOP, &QCheckBox::clicked, this,
            guarded(&ItemStorage::ckbGeraConsumoAutomaticoOutraOPClick));
    // activated is sent when the user picks an entry, even the one already selected, and not when
    // code changes the current index. The handler must therefore cope with an unchanged choice.
    connect(cmbLinhaProducaoDestino, &QComboBox::activated, this,
            guarded(&ItemStorage::cmbLinhaProducaoDestinoCloseUp));
}

// Sets every text in one place, so it can run again after a change of language. A group that was
// not built is skipped, and a caption whose name is not found is passed over silently, so a
// misspelt name shows up as an empty label and not as an error.
void ItemStorage::retranslateUi() {
    auto text = [this](QWidget* parent, const char* name, const QString& t) {
        if (!parent) return;
        if (auto* l = parent->findChild<QLabel*>(QLatin1String(name))) l->setText(t);
    };
    // Testing the group is enough for DBCheckEnderecar as well, since buildStorageGroup() creates
    // them together. The blocks below rely on the same pairing.
    if (GroupBox2) {
        text(GroupBox2, "lblCamara", tr("Câmara"));
        text(GroupBox2, "lblEndereco", tr("Endereço"));
        DBCheckEnderecar->setText(tr("Endereçar Automaticamente"));
    }
    if (GroupBox4) {
        GroupBox4->setTitle(tr("Tara Padrão"));
        text(GroupBox4, "lblTaraPrimaria", tr("Primária"));
        text(GroupBox4, "lblTaraSecundaria", tr("Secundária"));
        text(GroupBox4, "lblTaraTerciaria", tr("Terciária"));
    }
    if (GroupBoxModificarTara) {
        chkModificarTara->setText(tr("Modificar Tara"));
        // The words repeat those of the standard tares, but the labels have their own names and
        // are looked up inside this group.
        text(GroupBoxModificarTara, "lblModificarTaraPrimaria", tr("Primária"));
        text(GroupBoxModificarTara, "lblModificarTaraSecundaria", tr("Secundária"));
    }
    if (GroupBox3) {
        ckbGeraConsumoAutomaticoOutraOP->setText(tr("Gerar consumo automático em outra Ordem Produção"));
        text(GroupBox3, "lblLinhaProducaoDestino", tr("Linha Produção Destino"));
        text(GroupBox3, "lblProcessoDestino", tr("Processo Destino"));
    }
    // Stands for the whole technical-sheet tab: when the page control exists, the header panel and
    // the tree were built in the same call.
    if (PageControl2) {
        QWidget* tab = PageControl2->parentWidget();
        text(tab, "lblFichaTecnica", tr("Ficha Técnica"));
        text(tab, "lblTipoFicha", tr("Tipo"));
        text(tab, "lblDescricaoFicha", tr("Descrição"));
        text(tab, "lblUnidadeMedida", tr("Unidade Medida"));
        text(tab, "lblFatorFicha", tr("Fator"));
        PageControl2->setTabText(0, tr("Itens"));
        PageControl2->setTabText(1, tr("Processos"));
        PageControl2->setTabText(2, tr("Conversão de Unidades"));
        // Follows the column order set up in buildTechnicalSheetTab(): the stretching description
        // first, then the four columns sized to their contents.
        TreeList1->setHeaderLabels({tr("Item"), tr("Consumo Previsto"), tr("Consumo Real"), tr("Und"), tr("Cor")});
    }
}

}  // namespace itemdialog
