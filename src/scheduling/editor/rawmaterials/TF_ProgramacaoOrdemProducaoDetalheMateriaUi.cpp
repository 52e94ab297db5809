// The raw-material dialog's controls: the raw material's own fields, its sources, the
// exceptions and permitted origins, and the slaughter-lot and terminal pages.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "db/DataSet.h"
#include "editor/FormWidgets.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSetModel.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"

using namespace editor::ui;

namespace {

// Sets up the dialog's three tables alike: whole rows, one at a time, with no cell editor opened
// by click or key. The view does not take ownership of the model, so callers create it with the
// dialog as parent.
QTableView* grid(QWidget* parent, const char* name, fw::DataSetModel* model) {
    auto* g = named<QTableView>(parent, name);
    g->setModel(model);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

// Made without text; retranslateUi() supplies it, so a new button needs a line there or it shows
// blank.
QToolButton* textButton(QWidget* parent, const char* name) {
    auto* b = named<QToolButton>(parent, name);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return b;
}

// Only the alignment differs from edit(): nothing here restricts what can be typed. DBEdit1 gets
// its number handling from the NumericEditBinder in bind().
QLineEdit* numberEdit(QWidget* parent, const char* name, int width) {
    QLineEdit* e = edit(parent, name, width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// Builds the whole widget tree, top to bottom, and must run before bind() and retranslateUi(),
// which use the members set here without checking them. Captions and tabs are created without
// text. The object name given to each caption is the key by which retranslateUi() finds it later,
// so renaming one means changing both places.
void TF_ProgramacaoOrdemProducaoDetalheMateria::buildUi() {
    auto* root = new QVBoxLayout(ClientArea);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    // The field panels sit in one container that is added without stretch, while the two tab
    // widgets below it get stretch 1 each. Spare height therefore goes to the tables and not to
    // the fields.
    pnlContainer = named<QFrame>(ClientArea, "pnlContainer");
    auto* container = new QVBoxLayout(pnlContainer);
    container->setContentsMargins(0, 0, 0, 0);
    container->setSpacing(4);
    root->addWidget(pnlContainer);

    // Product, quantity, lot, origin and slaughter date.
    Panel8 = panel(pnlContainer, "Panel8");
    auto* g8 = new QGridLayout(Panel8);
    g8->setContentsMargins(6, 4, 6, 4);
    // Kept in a member and set directly by retranslateUi(); the other captions of this panel are
    // reached only by object name.
    Label9 = caption(Panel8, "Label9");
    edtProduto = edit(Panel8, "edtProduto", 110);
    btnProduto = lookupButton(Panel8, "btnProduto");
    txtProduto = dbText(Panel8, "txtProduto", 300);
    g8->addWidget(Label9, 0, 0);
    // The pattern for coded fields: caption in column 0, then edit, lookup button and description
    // together in column 1.
    g8->addLayout(codeRow(edtProduto, btnProduto, txtProduto), 0, 1);
    DBEdit1 = numberEdit(Panel8, "DBEdit1", 110);
    txtUnidadeMedida = dbText(Panel8, "txtUnidadeMedida", 60);
    g8->addWidget(caption(Panel8, "lblQuantidade"), 1, 0);
    // The trailing stretch keeps the quantity and its unit together at the left. Without it they
    // would spread over column 1, which takes all the spare width of the grid.
    auto* qty = new QHBoxLayout;
    qty->addWidget(DBEdit1);
    qty->addWidget(txtUnidadeMedida);
    qty->addStretch(1);
    g8->addLayout(qty, 1, 1);
    edtLote = edit(Panel8, "edtLote", 70);
    b_lote = lookupButton(Panel8, "b_lote");
    txtLote = dbText(Panel8, "txtLote", 250);
    g8->addWidget(caption(Panel8, "lblLote"), 2, 0);
    g8->addLayout(codeRow(edtLote, b_lote, txtLote), 2, 1);
    DBEdit2 = edit(Panel8, "DBEdit2", 70);
    b_procedencia = lookupButton(Panel8, "b_procedencia");
    DBText1 = dbText(Panel8, "DBText1", 250);
    g8->addWidget(caption(Panel8, "lblProcedencia"), 3, 0);
    g8->addLayout(codeRow(DBEdit2, b_procedencia, DBText1), 3, 1);
    txt_DescritivoValorizacaoCusto = dbText(Panel8, "txt_DescritivoValorizacaoCusto", 250);
    g8->addWidget(caption(Panel8, "lblValorizacaoCusto"), 4, 0);
    g8->addWidget(txt_DescritivoValorizacaoCusto, 4, 1);
    AdrockDBDateTimeEdit4 = named<QDateEdit>(Panel8, "AdrockDBDateTimeEdit4");
    AdrockDBDateTimeEdit4->setCalendarPopup(true);
    // Starts disabled, so the date bound to it is shown but can neither be typed nor picked from
    // the calendar while it stays so.
    AdrockDBDateTimeEdit4->setEnabled(false);
    g8->addWidget(caption(Panel8, "lblDataAbate"), 5, 0);
    auto* day = new QHBoxLayout;
    day->addWidget(AdrockDBDateTimeEdit4);
    day->addStretch(1);
    g8->addLayout(day, 5, 1);
    g8->setColumnStretch(1, 1);
    container->addWidget(Panel8);

    // The one slaughter lot, by number, day and slaughter line.
    pnlLoteAbate = panel(pnlContainer, "pnlLoteAbate");
    auto* gl = new QGridLayout(pnlLoteAbate);
    gl->setContentsMargins(6, 4, 6, 4);
    DBEditLoteAbate = edit(pnlLoteAbate, "DBEditLoteAbate", 70);
    b_loteAbate = lookupButton(pnlLoteAbate, "b_loteAbate");
    DBTextLoteAbate = dbText(pnlLoteAbate, "DBTextLoteAbate", 250);
    gl->addWidget(caption(pnlLoteAbate, "lblLoteAbate"), 0, 0);
    gl->addLayout(codeRow(DBEditLoteAbate, b_loteAbate, DBTextLoteAbate), 0, 1);
    DBEditLinhaProducaoAbate = edit(pnlLoteAbate, "DBEditLinhaProducaoAbate", 70);
    b_linhaProducaoAbate = lookupButton(pnlLoteAbate, "b_linhaProducaoAbate");
    DBTextLinhaProducaoAbate = dbText(pnlLoteAbate, "DBTextLinhaProducaoAbate", 250);
    gl->addWidget(caption(pnlLoteAbate, "lblLinhaProducaoAbate"), 1, 0);
    gl->addLayout(codeRow(DBEditLinhaProducaoAbate, b_linhaProducaoAbate, DBTextLinhaProducaoAbate), 1, 1);
    gl->setColumnStretch(1, 1);
    container->addWidget(pnlLoteAbate);

    pnlProcesso = panel(pnlContainer, "pnlProcesso");
    auto* hp = new QHBoxLayout(pnlProcesso);
    hp->setContentsMargins(6, 4, 6, 4);
    edtProcesso = edit(pnlProcesso, "edtProcesso", 70);
    btnProcesso = lookupButton(pnlProcesso, "btnProcesso");
    txtProcesso = dbText(pnlProcesso, "txtProcesso", 250);
    hp->addWidget(caption(pnlProcesso, "lblProcesso"));
    hp->addLayout(codeRow(edtProcesso, btnProcesso, txtProcesso), 1);
    container->addWidget(pnlProcesso);

    // Has to be built before the tab order below, which runs through DBEdit6, DBEdit3, edtSif,
    // edtNumeroCertificado, edtRastreamento and DBMemo1, all created in there.
    container->addWidget(buildSources(pnlContainer));

    // Exceptions and permitted origins.
    PGC_Procedencias = named<QTabWidget>(ClientArea, "PGC_Procedencias");
    TBS_Excecoes = named<QWidget>(PGC_Procedencias, "TBS_Excecoes");
    auto* ex = new QVBoxLayout(TBS_Excecoes);
    gpbExcecao = named<QGroupBox>(TBS_Excecoes, "gpbExcecao");
    auto* exv = new QVBoxLayout(gpbExcecao);  // a hidden box leaves no gap
    cbxSobra = named<QCheckBox>(gpbExcecao, "cbxSobra");
    cbxIgnorar = named<QCheckBox>(gpbExcecao, "cbxIgnorar");
    chkLeituraEtiqueta = named<QCheckBox>(gpbExcecao, "chkLeituraEtiqueta");
    exv->addWidget(cbxSobra);
    exv->addWidget(cbxIgnorar);
    exv->addWidget(chkLeituraEtiqueta);
    ex->addWidget(gpbExcecao);
    // Keeps the group box at the top of the page instead of letting it grow to the page's height.
    ex->addStretch(1);
    // Added with an empty title; retranslateUi() finds the page through indexOf() and names it.
    PGC_Procedencias->addTab(TBS_Excecoes, QString());
    TBS_Procedencias = named<QWidget>(PGC_Procedencias, "TBS_Procedencias");
    auto* po = new QVBoxLayout(TBS_Procedencias);
    auto* poButtons = new QHBoxLayout;
    B_SelecionarTodos = textButton(TBS_Procedencias, "B_SelecionarTodos");
    B_DesmarcarTodos = textButton(TBS_Procedencias, "B_DesmarcarTodos");
    B_Inverter = textButton(TBS_Procedencias, "B_Inverter");
    poButtons->addWidget(B_SelecionarTodos);
    poButtons->addWidget(B_DesmarcarTodos);
    poButtons->addWidget(B_Inverter);
    poButtons->addStretch(1);
    po->addLayout(poButtons);
    // The data path of the table: query, data source, model, view. Source and model are children
    // of the dialog and go with it.
    DS_Procedencias_ = new fw::DataSource(&Q_Procedencias, this);
    originsModel_ = new fw::DataSetModel(DS_Procedencias_, this);
    // SELECIONADO has to stay first: the click handler in bind() takes column 0 to be the tick and
    // calls toggleOrigin() only for it.
    originsModel_->setColumns({QStringLiteral("SELECIONADO"), QStringLiteral("SIGLA"), QStringLiteral("DESCRICAO")});
    originsModel_->setCheckColumn(QStringLiteral("SELECIONADO"));
    originsModel_->setReadOnly(true);
    CXG_Procedencias = grid(TBS_Procedencias, "CXG_Procedencias", originsModel_);
    po->addWidget(CXG_Procedencias, 1);
    PGC_Procedencias->addTab(TBS_Procedencias, QString());
    root->addWidget(PGC_Procedencias, 1);

    // Same stretch as PGC_Procedencias, so the two tab widgets share the spare height evenly while
    // both are visible.
    root->addWidget(buildLinks(ClientArea), 1);

    // Each call starts from the widget the previous call ended with, which keeps the chain
    // unbroken. A new field needs two calls: one from its predecessor to it and one from it to its
    // successor. Qt passes over disabled widgets when tabbing, so AdrockDBDateTimeEdit4 and
    // DBEdit6 are skipped as long as they are disabled.
    setTabOrder(edtProduto, DBEdit1);
    setTabOrder(DBEdit1, edtLote);
    setTabOrder(edtLote, DBEdit2);
    setTabOrder(DBEdit2, AdrockDBDateTimeEdit4);
    setTabOrder(AdrockDBDateTimeEdit4, DBEditLoteAbate);
    setTabOrder(DBEditLoteAbate, DBEditLinhaProducaoAbate);
    setTabOrder(DBEditLinhaProducaoAbate, edtProcesso);
    setTabOrder(edtProcesso, DBEdit6);
    setTabOrder(DBEdit6, DBEdit3);
    setTabOrder(DBEdit3, edtSif);
    setTabOrder(edtSif, edtNumeroCertificado);
    setTabOrder(edtNumeroCertificado, edtRastreamento);
    setTabOrder(edtRastreamento, DBMemo1);
}

// Builds the reception panel and the panel with plate, certificate, tracing and notes, and returns
// them in one plain widget that buildUi() places under the process panel. The box has no margins
// of its own, so its panels line up with the others in the container.
QWidget* TF_ProgramacaoOrdemProducaoDetalheMateria::buildSources(QWidget* parent) {
    auto* box = new QWidget(parent);
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    pnlRecepcaoProduto = panel(box, "pnlRecepcaoProduto");
    auto* gr = new QGridLayout(pnlRecepcaoProduto);
    gr->setContentsMargins(6, 4, 6, 4);
    DBEdit6 = edit(pnlRecepcaoProduto, "DBEdit6", 90);
    // While disabled it cannot be typed in; its lookup button is a separate widget and stays
    // enabled.
    DBEdit6->setEnabled(false);
    b_pesquisarecepcao = lookupButton(pnlRecepcaoProduto, "b_pesquisarecepcao");
    DBText2 = dbText(pnlRecepcaoProduto, "DBText2", 250);
    gr->addWidget(caption(pnlRecepcaoProduto, "lblRecepcao"), 0, 0);
    gr->addLayout(codeRow(DBEdit6, b_pesquisarecepcao, DBText2), 0, 1);
    DBTextPecuarista = dbText(pnlRecepcaoProduto, "DBTextPecuarista", 250);
    // Starts hidden although bind() ties it to PECUARISTA. A hidden widget takes no room, so row 1
    // of the grid collapses until it is shown.
    DBTextPecuarista->hide();
    gr->addWidget(DBTextPecuarista, 1, 1);
    gr->setColumnStretch(1, 1);
    v->addWidget(pnlRecepcaoProduto);

    Panel2 = panel(box, "Panel2");
    // Six columns, used in row 0 as three pairs of caption and field: 0 and 1, 2 and 3, 4 and 5.
    // The rows below span several of them.
    auto* g2 = new QGridLayout(Panel2);
    g2->setContentsMargins(6, 4, 6, 4);
    DBEdit3 = edit(Panel2, "DBEdit3", 90);
    g2->addWidget(caption(Panel2, "lblPlaca"), 0, 0);
    g2->addWidget(DBEdit3, 0, 1);
    // This caption and lblTipoCertificado are members because their text may differ from the
    // default; retranslateUi() fills them only when they are empty.
    lblSif = caption(Panel2, "lblSif");
    edtSif = numberEdit(Panel2, "edtSif", 80);
    g2->addWidget(lblSif, 0, 2);
    g2->addWidget(edtSif, 0, 3);
    lblTipoCertificado = caption(Panel2, "lblTipoCertificado");
    edtNumeroCertificado = edit(Panel2, "edtNumeroCertificado", 160);
    g2->addWidget(lblTipoCertificado, 0, 4);
    g2->addWidget(edtNumeroCertificado, 0, 5);
    edtRastreamento = edit(Panel2, "edtRastreamento", 90);
    btnRastreamento = lookupButton(Panel2, "btnRastreamento");
    g2->addWidget(caption(Panel2, "lblRastreamento"), 1, 0);
    // Laid out by hand and not with codeRow(), because this code has no description label beside
    // it; the details of the traced item appear in the group box below.
    auto* tr = new QHBoxLayout;
    tr->setSpacing(2);
    tr->addWidget(edtRastreamento);
    tr->addWidget(btnRastreamento);
    tr->addStretch(1);
    g2->addLayout(tr, 1, 1, 1, 2);
    grbProdutoRastreado = named<QGroupBox>(Panel2, "grbProdutoRastreado");
    auto* gt = new QGridLayout(grbProdutoRastreado);
    DBText7 = dbText(grbProdutoRastreado, "DBText7", 90);
    DBText5 = dbText(grbProdutoRastreado, "DBText5", 90);
    DBText6 = dbText(grbProdutoRastreado, "DBText6", 90);
    // This label and the next two get no binder in bind(), unlike DBText5, DBText6 and DBText7, so
    // binding the record does not fill them.
    lblRastreadoRecepcionado = dbText(grbProdutoRastreado, "lblRastreadoRecepcionado", 90);
    lblRastreadoProgramado = dbText(grbProdutoRastreado, "lblRastreadoProgramado", 90);
    lblRastreadoSaldo = dbText(grbProdutoRastreado, "lblRastreadoSaldo", 90);
    // The order of the list is the order on screen, row by row; the first name of each pair is the
    // caption's key in retranslateUi().
    const QList<QPair<const char*, QLabel*>> traced = {{"lblLoteRastreado", DBText7},
                                                       {"lblDataProducaoRastreado", DBText5},
                                                       {"lblDataValidadeRastreado", DBText6},
                                                       {"lblRecepcionado", lblRastreadoRecepcionado},
                                                       {"lblProgramado", lblRastreadoProgramado},
                                                       {"lblSaldo", lblRastreadoSaldo}};
    // Three pairs fit in a row, each taking two columns. For i = 4, lblProgramado goes to row 1,
    // column 2, and its value to row 1, column 3.
    for (int i = 0; i < traced.size(); ++i) {
        gt->addWidget(caption(grbProdutoRastreado, traced[i].first), i / 3, (i % 3) * 2);
        gt->addWidget(traced[i].second, i / 3, (i % 3) * 2 + 1);
    }
    // Hidden from the start, which also hides the labels inside it whatever their own state.
    grbProdutoRastreado->hide();
    g2->addWidget(grbProdutoRastreado, 2, 0, 1, 6);
    DBMemo1 = named<QPlainTextEdit>(Panel2, "DBMemo1");
    // Limits the notes to a few lines, so that they do not take the height meant for the tables.
    DBMemo1->setMaximumHeight(60);
    // Aligned to the top so that the caption stands beside the first line of the notes and not at
    // their middle.
    g2->addWidget(caption(Panel2, "lblObservacao"), 3, 0, Qt::AlignTop);
    g2->addWidget(DBMemo1, 3, 1, 1, 5);
    // The certificate number's column absorbs the spare width, and the notes, which span columns 1
    // to 5, widen with it.
    g2->setColumnStretch(5, 1);
    v->addWidget(Panel2);
    return box;
}

// Builds two pages of the same form, a row of buttons above a read-only table, and returns the tab
// widget itself. The linked slaughter lots come from Q_LoteAbate and the terminals from
// Q_Terminal, each through its own data source and model.
QWidget* TF_ProgramacaoOrdemProducaoDetalheMateria::buildLinks(QWidget* parent) {
    pgLoteAbate = named<QTabWidget>(parent, "pgLoteAbate");
    TabLoteAbate = named<QWidget>(pgLoteAbate, "TabLoteAbate");
    auto* lv = new QVBoxLayout(TabLoteAbate);
    auto* lh = new QHBoxLayout;
    // Has no binder in bind(), so what is typed here does not go to a field of the main record
    // through one.
    edtLinhaAbate = numberEdit(TabLoteAbate, "edtLinhaAbate", 60);
    btnLinhaAbate = lookupButton(TabLoteAbate, "btnLinhaAbate");
    txtLinhaAbate = dbText(TabLoteAbate, "txtLinhaAbate", 200);
    lh->addWidget(caption(TabLoteAbate, "lblLinhaAbate"));
    lh->addLayout(codeRow(edtLinhaAbate, btnLinhaAbate, txtLinhaAbate), 1);
    btnAdicionarLoteAbate = textButton(TabLoteAbate, "btnAdicionarLoteAbate");
    btnExcluiLoteAbate = textButton(TabLoteAbate, "btnExcluiLoteAbate");
    lh->addWidget(btnAdicionarLoteAbate);
    lh->addWidget(btnExcluiLoteAbate);
    lv->addLayout(lh);
    // The source is a member because bind() needs it again to move the data set to a clicked row.
    // The model is needed only here and can stay local, with the dialog as its parent.
    DS_LoteAbate_ = new fw::DataSource(&Q_LoteAbate, this);
    auto* lotsModel = new fw::DataSetModel(DS_LoteAbate_, this);
    // These names are repeated in the titles list of retranslateUi(); a column added here needs
    // its title there.
    lotsModel->setColumns({QStringLiteral("DESCRICAO_LINHA"), QStringLiteral("NUMERO_LOTE"),
                           QStringLiteral("SEQUENCIA"), QStringLiteral("NOME_FANTASIA")});
    lotsModel->setReadOnly(true);
    grdLoteAbate = grid(TabLoteAbate, "grdLoteAbate", lotsModel);
    lv->addWidget(grdLoteAbate, 1);
    pgLoteAbate->addTab(TabLoteAbate, QString());

    TabTerminal = named<QWidget>(pgLoteAbate, "TabTerminal");
    auto* tv = new QVBoxLayout(TabTerminal);
    auto* th = new QHBoxLayout;
    btnAdicionarTerminal = textButton(TabTerminal, "btnAdicionarTerminal");
    btnExcluirTerminal = textButton(TabTerminal, "btnExcluirTerminal");
    th->addWidget(btnAdicionarTerminal);
    th->addWidget(btnExcluirTerminal);
    th->addStretch(1);
    tv->addLayout(th);
    DS_Terminal_ = new fw::DataSource(&Q_Terminal, this);
    auto* terminalsModel = new fw::DataSetModel(DS_Terminal_, this);
    // With a single column, the stretched last section set in grid() makes it fill the whole
    // table.
    terminalsModel->setColumns({QStringLiteral("NOME_TERMINAL")});
    terminalsModel->setReadOnly(true);
    grdTerminal = grid(TabTerminal, "grdTerminal", terminalsModel);
    tv->addWidget(grdTerminal, 1);
    pgLoteAbate->addTab(TabTerminal, QString());
    return pgLoteAbate;
}

// Ties the controls to the fields of the main record and then connects the events. Call it once,
// after buildUi(): a second call would connect every button again, and each click would run its
// handler twice.
void TF_ProgramacaoOrdemProducaoDetalheMateria::bind() {
    fw::DataSource* ds = DS_MainTable;
    // Coded values come in pairs: the edit is bound to the code and the label to a separate
    // description field. The label shows what that field holds, not what is being typed, so a new
    // code needs its description brought up to date as well.
    new fw::LineEditBinder(edtProduto, ds, QStringLiteral("CODIGO_PRODUTO"));
    new fw::LabelBinder(txtProduto, ds, QStringLiteral("DESCRICAO_PRODUTO"));
    // The only edit bound as a number, with a pattern of up to three optional decimals.
    new fw::NumericEditBinder(DBEdit1, ds, QStringLiteral("QUANTIDADE"), QStringLiteral(",0.###"));
    new fw::LabelBinder(txtUnidadeMedida, ds, QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    // The production lot. The slaughter lot in DBEditLoteAbate is a different field, NUMERO_LOTE,
    // so the two must not be swapped.
    new fw::LineEditBinder(edtLote, ds, QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    new fw::LabelBinder(txtLote, ds, QStringLiteral("DESCRICAO_LOTE"));
    new fw::LineEditBinder(DBEdit2, ds, QStringLiteral("ID_PROCEDENCIA"));
    new fw::LabelBinder(DBText1, ds, QStringLiteral("DESCRICAO_PROCEDENCIA"));
    new fw::DateEditBinder(AdrockDBDateTimeEdit4, ds, QStringLiteral("DATA_ABATE"));
    new fw::LineEditBinder(DBEditLoteAbate, ds, QStringLiteral("NUMERO_LOTE"));
    new fw::LabelBinder(DBTextLoteAbate, ds, QStringLiteral("DESCRICAO_LOTE_ABATE"));
    new fw::LineEditBinder(DBEditLinhaProducaoAbate, ds, QStringLiteral("ID_LINHA_PRODUCAO_ABATE"));
    new fw::LabelBinder(DBTextLinhaProducaoAbate, ds, QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"));
    new fw::LineEditBinder(edtProcesso, ds, QStringLiteral("ID_PROCESSO"));
    new fw::LabelBinder(txtProcesso, ds, QStringLiteral("DESCRICAO_PROCESSO"));
    new fw::LineEditBinder(DBEdit6, ds, QStringLiteral("ID_RECEPCAO_PRODUTO"));
    new fw::LabelBinder(DBText2, ds, QStringLiteral("NOME_FORNECEDOR"));
    new fw::LabelBinder(DBTextPecuarista, ds, QStringLiteral("PECUARISTA"));
    // The plate is the only field for which upper case is requested.
    new fw::LineEditBinder(DBEdit3, ds, QStringLiteral("PLACA"), {.upperCase = true});
    new fw::MemoBinder(DBMemo1, ds, QStringLiteral("OBSERVACAO"));
    // Bound as plain text; the right alignment from numberEdit() is only its look.
    new fw::LineEditBinder(edtSif, ds, QStringLiteral("SIF"));
    new fw::LineEditBinder(edtNumeroCertificado, ds, QStringLiteral("NUMERO_CERTIFICADO"));
    new fw::LineEditBinder(edtRastreamento, ds, QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // The next three labels show the lot and the dates that belong to the item whose id is in
    // edtRastreamento.
    new fw::LabelBinder(DBText7, ds, QStringLiteral("LOTE_RASTREADO"));
    new fw::LabelBinder(DBText5, ds, QStringLiteral("DATA_PRODUCAO_RASTREADO"));
    new fw::LabelBinder(DBText6, ds, QStringLiteral("DATA_VALIDADE_RASTREADO"));
    new fw::CheckBoxBinder(cbxSobra, ds, QStringLiteral("SOBRA"));
    new fw::CheckBoxBinder(cbxIgnorar, ds, QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"));
    new fw::CheckBoxBinder(chkLeituraEtiqueta, ds, QStringLiteral("IGNORA_LEITURA_ETIQUETA"));

    // Handlers for leaving a field. The edits without a line here, such as the plate and the
    // certificate number, are served by their binders alone.
    onExit(edtProduto, [this] { edtProdutoExit(); });
    onExit(DBEdit1, [this] { DBEdit1Exit(); });
    onExit(edtLote, [this] { edtLoteExit(); });
    onExit(DBEdit2, [this] { DBEdit2Exit(); });
    onExit(DBEditLoteAbate, [this] { DBEditLoteAbateExit(); });
    onExit(DBEditLinhaProducaoAbate, [this] { DBEditLinhaProducaoAbateExit(); });
    onExit(edtProcesso, [this] { edtProcessoExit(); });
    onExit(DBEdit6, [this] { DBEdit6Exit(); });
    onExit(edtRastreamento, [this] { edtRastreamentoExit(); });
    // Pairs each code field with its lookup button. A new lookup needs a line here as well as a
    // click() line below.
    f3(edtProduto, btnProduto);
    f3(DBEdit2, b_procedencia);
    f3(edtLote, b_lote);
    f3(DBEditLoteAbate, b_loteAbate);
    f3(DBEditLinhaProducaoAbate, b_linhaProducaoAbate);
    f3(edtProcesso, btnProcesso);
    f3(DBEdit6, b_pesquisarecepcao);
    f3(edtRastreamento, btnRastreamento);
    f3(edtLinhaAbate, btnLinhaAbate);
    // This field has no onExit() line. The dialog's eventFilter() receives its events instead,
    // before the field itself handles them.
    edtLinhaAbate->installEventFilter(this);

    // Connects a button to a handler without parameters, dropping the checked flag of the signal.
    // Qt does not support exceptions that escape from a slot, so each handler runs inside
    // fw::guarded. The lambda keeps the handler by value because it outlives this method.
    auto click = [this](QAbstractButton* b, void (TF_ProgramacaoOrdemProducaoDetalheMateria::*handler)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { fw::guarded([this, handler] { (this->*handler)(); }); });
    };
    using D = TF_ProgramacaoOrdemProducaoDetalheMateria;
    click(btnProduto, &D::btnProdutoClick);
    click(b_lote, &D::b_loteClick);
    click(b_procedencia, &D::b_procedenciaClick);
    click(b_loteAbate, &D::b_loteAbateClick);
    click(b_linhaProducaoAbate, &D::b_linhaProducaoAbateClick);
    click(btnProcesso, &D::btnProcessoClick);
    click(b_pesquisarecepcao, &D::b_pesquisarecepcaoClick);
    click(btnRastreamento, &D::btnRastreamentoClick);
    // QAbstractButton emits clicked for a user's click but not for setChecked(), so a tick set by
    // code does not run this handler.
    click(cbxSobra, &D::cbxSobraClick);
    click(B_SelecionarTodos, &D::B_SelecionarTodosClick);
    click(B_DesmarcarTodos, &D::B_DesmarcarTodosClick);
    click(B_Inverter, &D::B_InverterClick);
    click(btnLinhaAbate, &D::btnLinhaAbateClick);
    click(btnAdicionarLoteAbate, &D::btnAdicionarLoteAbateClick);
    click(btnExcluiLoteAbate, &D::btnExcluiLoteAbateClick);
    click(btnAdicionarTerminal, &D::btnAdicionarTerminalClick);
    click(btnExcluirTerminal, &D::btnExcluirTerminalClick);
    // A click on a row's tick links or unlinks that destination.
    connect(CXG_Procedencias, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        // Clicks on the other columns only select the row. The row number is copied out because a
        // QModelIndex is not meant to be kept.
        if (index.column() == 0) fw::guarded([this, row = index.row()] { toggleOrigin(row); });
    });
    // Selecting a row in the view does not by itself move the data set, so the click does it, and
    // the current record becomes the row the user sees selected.
    for (QTableView* g : {grdLoteAbate, grdTerminal}) {
        auto* source = g == grdLoteAbate ? DS_LoteAbate_ : DS_Terminal_;
        connect(g, &QAbstractItemView::clicked, this, [source](const QModelIndex& index) {
            // Does nothing while the query is closed. The view's row serves directly as the
            // record's position, which holds because the view sits on the data set model without a
            // sorting or filtering model between; adding one would require mapping the index
            // first.
            if (source->dataSet() && source->dataSet()->isActive()) source->dataSet()->moveTo(index.row());
        });
    }
}

// Sets all texts and can run again when the language changes. The base class goes first, so that
// the title set here is the one that remains.
void TF_ProgramacaoOrdemProducaoDetalheMateria::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Matéria-Prima"));
    // Searches all descendants by object name and ignores a name it does not find, so a misspelt
    // one gives no error, just a label without text.
    auto text = [this](const char* name, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(t);
    };
    Label9->setText(tr("Produto"));
    text("lblQuantidade", tr("Quantidade"));
    text("lblLote", tr("Lote"));
    text("lblProcedencia", tr("Procedência"));
    text("lblValorizacaoCusto", tr("Valorização do Custo"));
    text("lblDataAbate", tr("Data de Abate"));
    text("lblLoteAbate", tr("Lote Abate"));
    text("lblLinhaProducaoAbate", tr("Linha Produção Abate"));
    text("lblProcesso", tr("Processo"));
    text("lblRecepcao", tr("Ordem Recebimento"));
    text("lblPlaca", tr("Placa"));
    text("lblObservacao", tr("Observação"));
    text("lblRastreamento", tr("ID Rastreamento"));
    text("lblLoteRastreado", tr("Lote"));
    text("lblDataProducaoRastreado", tr("Data Produção"));
    text("lblDataValidadeRastreado", tr("Data Validade"));
    text("lblRecepcionado", tr("Recepcionado"));
    text("lblProgramado", tr("Programado"));
    text("lblSaldo", tr("Saldo"));
    text("lblLinhaAbate", tr("Linha Produção Abate"));
    // Set only while empty, so a caption chosen elsewhere survives this call. The same goes for
    // the certificate caption below.
    if (lblSif->text().isEmpty()) lblSif->setText(tr("SIF"));
    if (lblTipoCertificado->text().isEmpty()) lblTipoCertificado->setText(tr("Número Certificado"));
    grbProdutoRastreado->setTitle(tr("Produto Rastreado"));
    gpbExcecao->setTitle(tr("Exceção"));
    cbxSobra->setText(tr("Sobra"));
    cbxIgnorar->setText(tr("Ignorar Pesagem de Conferência"));
    chkLeituraEtiqueta->setText(tr("Ignorar Leitura Etiqueta"));
    PGC_Procedencias->setTabText(PGC_Procedencias->indexOf(TBS_Excecoes), tr("Exceção"));
    PGC_Procedencias->setTabText(PGC_Procedencias->indexOf(TBS_Procedencias), tr("Procedências Permitidas"));
    B_SelecionarTodos->setText(tr("Selecionar Todos"));
    B_DesmarcarTodos->setText(tr("Desmarcar Todos"));
    B_Inverter->setText(tr("Inverter Seleção"));
    // indexOf() gives -1 for a page that has been taken out of the tab widget; the check skips the
    // title in that case. The page is looked up each time because its index shifts when the other
    // one is removed.
    if (pgLoteAbate->indexOf(TabLoteAbate) >= 0)
        pgLoteAbate->setTabText(pgLoteAbate->indexOf(TabLoteAbate), tr("Lote Abate"));
    if (pgLoteAbate->indexOf(TabTerminal) >= 0)
        pgLoteAbate->setTabText(pgLoteAbate->indexOf(TabTerminal), tr("Maquina Terminal"));
    btnAdicionarLoteAbate->setText(tr("Inclui Matéria-Prima"));
    btnExcluiLoteAbate->setText(tr("Exclui Matéria-Prima"));
    btnAdicionarTerminal->setText(tr("Inclui Matéria-Prima"));
    btnExcluirTerminal->setText(tr("Exclui Matéria-Prima"));
    // Column titles belong to the fields of the data sets, not to the views. The tick column is
    // given an empty title on purpose, to replace its field name.
    const QList<QPair<db::DataSet*, QList<QPair<const char*, QString>>>> titles = {
        {&Q_Procedencias, {{"SELECIONADO", QString()}, {"SIGLA", tr("Sigla")}, {"DESCRICAO", tr("Descricao")}}},
        {&Q_LoteAbate,
         {{"DESCRICAO_LINHA", tr("Linha de Produção Abate")},
          {"NUMERO_LOTE", tr("Lote")},
          {"SEQUENCIA", tr("Sequência")},
          {"NOME_FANTASIA", tr("Pecuárista")}}},
        {&Q_Terminal, {{"NOME_TERMINAL", tr("Terminal")}}}};
    // Closed data sets are passed over, so one opened later gets these titles only if this method
    // runs again. A field absent from the result is skipped as well.
    for (const auto& [d, names] : titles)
        if (d->isActive())
            for (const auto& [name, title] : names)
                if (db::Field* f = d->findField(QLatin1String(name))) f->displayLabel = title;
}
