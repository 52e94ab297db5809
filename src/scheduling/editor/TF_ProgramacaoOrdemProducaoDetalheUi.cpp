// The editor's controls: the header panel, the panels beside it, the tabs and the toolbar.
#include <QCheckBox>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "FormWidgets.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"
#include "framework/data/GridFit.h"
#include "framework/forms/LookupKey.h"

using namespace editor::ui;

// Creates the controls without most of their texts, which retranslateUi supplies. The header keeps
// its natural height and the tabs, added with stretch 1, take the rest. Both must be built before
// bindHeader and the set-up methods of the pages, which use these widgets and the entries in
// pages_.
void TF_ProgramacaoOrdemProducaoDetalhe::buildUi() {
    auto* root = new QVBoxLayout(ClientArea);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);
    buildHeader(ClientArea);
    root->addWidget(Panel1);
    buildTabs(ClientArea);
    root->addWidget(PageControl1, 1);

    // Toolbar: the base's three buttons, then ending, closing and release.
    auto* bar = qobject_cast<QHBoxLayout*>(ToolBar1->layout());
    B_Fechar = new QToolButton(ToolBar1);
    B_Fechar->setObjectName(QStringLiteral("B_Fechar"));
    b_encerrarOpTendal = new QToolButton(ToolBar1);
    b_encerrarOpTendal->setObjectName(QStringLiteral("b_encerrarOpTendal"));
    B_LiberarProgramacao = new QToolButton(ToolBar1);
    B_LiberarProgramacao->setObjectName(QStringLiteral("B_LiberarProgramacao"));
    // Matched to the buttons by position in the loop below, so both lists must keep the same
    // order.
    const QStyle::StandardPixmap icons[] = {QStyle::SP_DialogApplyButton, QStyle::SP_MediaStop, QStyle::SP_ArrowRight};
    int i = 0;
    for (QToolButton* b : {B_Fechar, b_encerrarOpTendal, B_LiberarProgramacao}) {
        b->setAutoRaise(true);
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setIcon(style()->standardIcon(icons[i++]));
        b->setMinimumSize(70, 26);
        // A click leaves the keyboard focus in the field being edited.
        b->setFocusPolicy(Qt::NoFocus);
        // Their commands belong to the ending, closing and release of the order.
        b->setEnabled(false);
    }
    // Before the stretch, after "Sair".
    const int at = bar ? bar->count() - 1 : 0;
    // If the toolbar's layout is not a QHBoxLayout, bar is null and the buttons stay children of
    // ToolBar1 without a place in its layout.
    if (bar) {
        // Inserting at the same index pushes earlier insertions to the right, hence the reverse
        // order. With four entries in the bar, at is 3, and the result is B_Fechar at 3,
        // b_encerrarOpTendal at 4, B_LiberarProgramacao at 5 and the stretch at 6.
        bar->insertWidget(at, B_LiberarProgramacao);
        bar->insertWidget(at, b_encerrarOpTendal);
        bar->insertWidget(at, B_Fechar);
    }
    // Numbers the buttons from left to right: B_Novo gets 0, B_Grava 1, B_Sair 2, B_Fechar 3,
    // b_encerrarOpTendal 4 and B_LiberarProgramacao 5. Moving an entry in the list changes the Tag
    // of those after it.
    int tag = 0;
    for (QWidget* b : {static_cast<QWidget*>(B_Novo), static_cast<QWidget*>(B_Grava), static_cast<QWidget*>(B_Sair),
                       static_cast<QWidget*>(B_Fechar), static_cast<QWidget*>(b_encerrarOpTendal),
                       static_cast<QWidget*>(B_LiberarProgramacao)})
        b->setProperty("Tag", tag++);
}

// Lays out the order's fields on the left and its status and optional settings on the right. The
// object names given here matter: retranslateUi finds most captions by them, so a renamed label
// would stay without its text.
void TF_ProgramacaoOrdemProducaoDetalhe::buildHeader(QWidget* parent) {
    Panel1 = panel(parent, "Panel1");
    auto* h = new QHBoxLayout(Panel1);
    h->setContentsMargins(6, 6, 6, 6);
    h->setSpacing(10);

    // Left: the order's own fields.
    auto* g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    // Stretch 3 here against 2 for the right column: of 500 pixels about 300 go to the fields and
    // 200 to the status side, as far as the minimum sizes allow.
    h->addLayout(g, 3);

    DBText4 = dbText(Panel1, "DBText4", 90);
    DBText6 = dbText(Panel1, "DBText6", 140);
    // Serves as a coloured background, with the text in the inner label DBText7. It needs
    // autoFillBackground for its palette colour to be painted, and the minimum size keeps the
    // patch visible while the text is empty.
    lblCor = named<QLabel>(Panel1, "lblCor");
    lblCor->setFrameShape(QFrame::StyledPanel);
    lblCor->setAutoFillBackground(true);
    lblCor->setMinimumSize(160, 24);
    auto* corLayout = new QHBoxLayout(lblCor);
    corLayout->setContentsMargins(6, 0, 6, 0);
    DBText7 = named<QLabel>(lblCor, "DBText7");
    DBText7->setAlignment(Qt::AlignCenter);
    QFont bold = DBText7->font();
    bold.setBold(true);
    DBText7->setFont(bold);
    corLayout->addWidget(DBText7);

    // A row with several controls is a nested layout spanning grid columns 1 to 3, so its parts
    // need not line up with those of other rows.
    auto* row0 = new QHBoxLayout;
    row0->addWidget(DBText4);
    row0->addSpacing(12);
    row0->addWidget(caption(Panel1, "lbDataAbertura"));
    row0->addWidget(DBText6);
    row0->addSpacing(12);
    row0->addWidget(lblCor);
    row0->addStretch();
    g->addWidget(caption(Panel1, "lbOrdemProducao"), 0, 0);
    g->addLayout(row0, 0, 1, 1, 3);

    // Starts as an empty box with a layout ready to receive radio buttons; neither this method nor
    // bindHeader gives it a value.
    cxDBRadioGroup1 = named<QGroupBox>(Panel1, "cxDBRadioGroup1");
    cxDBRadioGroup1->setProperty("radioGroup", true);
    cxDBRadioGroup1->setLayout(new QHBoxLayout);
    cxDBRadioGroup1->layout()->setContentsMargins(8, 2, 8, 2);
    AdrockDBDateTimeEdit1 = named<QDateEdit>(Panel1, "AdrockDBDateTimeEdit1");
    AdrockDBDateTimeEdit1->setCalendarPopup(true);
    AdrockDBDateTimeEdit1->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    AdrockDBDateTimeEdit1->setFixedWidth(120);
    auto* row1 = new QHBoxLayout;
    row1->addWidget(cxDBRadioGroup1);
    row1->addSpacing(12);
    row1->addWidget(caption(Panel1, "lbProgramacao"));
    row1->addWidget(AdrockDBDateTimeEdit1);
    row1->addStretch();
    g->addWidget(caption(Panel1, "lbOperacao"), 1, 0);
    g->addLayout(row1, 1, 1, 1, 3);

    DBEdit6 = edit(Panel1, "DBEdit6", 70);
    b_linha = lookupButton(Panel1, "b_linha");
    DBText8 = dbText(Panel1, "DBText8", 260);
    g->addWidget(caption(Panel1, "lbLinha"), 2, 0);
    g->addLayout(codeRow(DBEdit6, b_linha, DBText8), 2, 1, 1, 3);

    DBEdit1 = edit(Panel1, "DBEdit1", 70);
    b_familia = lookupButton(Panel1, "b_familia");
    DBText1 = dbText(Panel1, "DBText1", 220);
    // Kept as a member, like Label13, so retranslateUi sets its text directly instead of searching
    // by name.
    Label8 = caption(Panel1, "Label8");
    DBEdit5 = edit(Panel1, "DBEdit5", 60);
    auto* row3 = codeRow(DBEdit1, b_familia, DBText1);
    row3->addSpacing(12);
    row3->addWidget(Label8);
    row3->addSpacing(4);
    row3->addWidget(DBEdit5);
    g->addWidget(caption(Panel1, "lbFamilia"), 3, 0);
    g->addLayout(row3, 3, 1, 1, 3);

    DBEdit4 = named<QLineEdit>(Panel1, "DBEdit4");
    // The edit refuses characters past the 200th, and a longer pasted text is cut there.
    DBEdit4->setMaxLength(200);
    g->addWidget(caption(Panel1, "lbDescricao"), 4, 0);
    g->addWidget(DBEdit4, 4, 1, 1, 3);

    Label13 = caption(Panel1, "Label13");
    Label13->setAlignment(Qt::AlignRight | Qt::AlignTop);
    DBMemo1 = named<QPlainTextEdit>(Panel1, "DBMemo1");
    DBMemo1->setFixedHeight(44);
    // Tab leaves the memo instead of typing a tab character, so the keyboard can move on from the
    // last field of the chain set below.
    DBMemo1->setTabChangesFocus(true);
    g->addWidget(Label13, 5, 0);
    g->addWidget(DBMemo1, 5, 1, 1, 3);
    // Spare width goes to column 3. Row 6 holds nothing and takes the spare height, which keeps
    // rows 0 to 5 together at the top.
    g->setColumnStretch(3, 1);
    g->setRowStretch(6, 1);

    // Right: status of the order and the line's optional settings.
    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    h->addLayout(right, 2);

    // Only a local pointer: retranslateUi finds the box again as "gbStatus" to set its title.
    auto* status = named<QGroupBox>(Panel1, "gbStatus");
    auto* sg = new QGridLayout(status);
    sg->setContentsMargins(6, 2, 6, 4);
    sg->setVerticalSpacing(2);
    dbtEncerramento = dbText(status, "dbtEncerramento", 140);
    dbtFechamento = dbText(status, "dbtFechamento", 140);
    dbtUserFechamento = dbText(status, "dbtUserFechamento", 140);
    sg->addWidget(caption(status, "lbEncerramento"), 0, 0);
    sg->addWidget(dbtEncerramento, 0, 1);
    sg->addWidget(caption(status, "lbFechamento"), 1, 0);
    sg->addWidget(dbtFechamento, 1, 1);
    sg->addWidget(caption(status, "lbUserFechamento"), 2, 0);
    sg->addWidget(dbtUserFechamento, 2, 1);
    sg->setColumnStretch(1, 1);
    right->addWidget(status);

    // Each optional setting has a panel of its own, so hiding the panel takes the caption, field
    // and button away together and the layout closes the gap.
    pnlLoteAbateEtiqueta = panel(Panel1, "pnlLoteAbateEtiqueta");
    auto* la = new QHBoxLayout(pnlLoteAbateEtiqueta);
    la->setContentsMargins(6, 2, 6, 2);
    DBCheckBoxObrigatorioLoteAbate = named<QCheckBox>(pnlLoteAbateEtiqueta, "DBCheckBoxObrigatorioLoteAbate");
    la->addWidget(DBCheckBoxObrigatorioLoteAbate);
    right->addWidget(pnlLoteAbateEtiqueta);

    pnlTurnoProducao = panel(Panel1, "pnlTurnoProducao");
    auto* tl = new QHBoxLayout(pnlTurnoProducao);
    tl->setContentsMargins(6, 2, 6, 2);
    // Created through named rather than caption, but its text still comes from retranslateUi by
    // object name, as do those of lbRecepcao and lbEntidadeTerceira.
    tl->addWidget(named<QLabel>(pnlTurnoProducao, "lbTurno"));
    chkTurno1 = named<QCheckBox>(pnlTurnoProducao, "chkTurno1");
    chkTurno2 = named<QCheckBox>(pnlTurnoProducao, "chkTurno2");
    chkTurno3 = named<QCheckBox>(pnlTurnoProducao, "chkTurno3");
    chkTurno4 = named<QCheckBox>(pnlTurnoProducao, "chkTurno4");
    for (QCheckBox* c : {chkTurno1, chkTurno2, chkTurno3, chkTurno4}) tl->addWidget(c);
    tl->addStretch();
    right->addWidget(pnlTurnoProducao);

    pnlRecepcaoProdutos = panel(Panel1, "pnlRecepcaoProdutos");
    auto* rl = new QHBoxLayout(pnlRecepcaoProdutos);
    rl->setContentsMargins(6, 2, 6, 2);
    rl->setSpacing(2);
    rl->addWidget(named<QLabel>(pnlRecepcaoProdutos, "lbRecepcao"));
    DBEditRecepcaoProdiuto = edit(pnlRecepcaoProdutos, "DBEditRecepcaoProdiuto", 70);
    b_pesquisarecepcao = lookupButton(pnlRecepcaoProdutos, "b_pesquisarecepcao");
    DBTextRecepcaoProdutos = dbText(pnlRecepcaoProdutos, "DBTextRecepcaoProdutos", 120);
    rl->addLayout(codeRow(DBEditRecepcaoProdiuto, b_pesquisarecepcao, DBTextRecepcaoProdutos), 1);
    right->addWidget(pnlRecepcaoProdutos);

    pnlEntidadeTerceira = panel(Panel1, "pnlEntidadeTerceira");
    auto* el = new QHBoxLayout(pnlEntidadeTerceira);
    el->setContentsMargins(6, 2, 6, 2);
    el->setSpacing(2);
    el->addWidget(named<QLabel>(pnlEntidadeTerceira, "lbEntidadeTerceira"));
    // applyProcessorLock makes this field read-only and disables its button while the open
    // outside-processing links include a remittance.
    edtEntidadeTerceira = edit(pnlEntidadeTerceira, "edtEntidadeTerceira", 70);
    b_entidadeTerceira = lookupButton(pnlEntidadeTerceira, "b_entidadeTerceira");
    DBTextEntidadeTerceira = dbText(pnlEntidadeTerceira, "DBTextEntidadeTerceira", 120);
    el->addLayout(codeRow(edtEntidadeTerceira, b_entidadeTerceira, DBTextEntidadeTerceira), 1);
    right->addWidget(pnlEntidadeTerceira);
    // Keeps the panels at the top when the column is taller than they need.
    right->addStretch();

    // Each code field is paired with the button that stands beside it in its codeRow; the pairs
    // must stay matched, or a field would open the lookup of another.
    fw::lookupOnF3(DBEdit6, b_linha);
    fw::lookupOnF3(DBEdit1, b_familia);
    fw::lookupOnF3(DBEditRecepcaoProdiuto, b_pesquisarecepcao);
    fw::lookupOnF3(edtEntidadeTerceira, b_entidadeTerceira);
    // Each call places the second widget right after the first, so the calls must follow the chain
    // in sequence: date, line, family, priority, description, justification.
    setTabOrder(AdrockDBDateTimeEdit1, DBEdit6);
    setTabOrder(DBEdit6, DBEdit1);
    setTabOrder(DBEdit1, DBEdit5);
    setTabOrder(DBEdit5, DBEdit4);
    setTabOrder(DBEdit4, DBMemo1);
}

// Makes a page with a vertical layout, registers it in pages_ and adds it to the tab control.
// Set-up methods such as setUpOutsideTab fetch the page from pages_ and add their real contents to
// this layout. With a null gridName the columns are ignored and the page starts empty.
QWidget* TF_ProgramacaoOrdemProducaoDetalhe::addTab(editor::Tab tab, const QStringList& columns, const char* gridName) {
    auto* page = new QWidget(PageControl1);
    page->setObjectName(editor::tabName(tab));
    auto* l = new QVBoxLayout(page);
    l->setContentsMargins(4, 4, 4, 4);
    if (gridName) {
        auto* grid = named<QTableView>(page, gridName);
        // No rows, only headings. The grid is the model's parent, so deleting a placeholder grid,
        // as setUpManualAndMixes does, frees its model too.
        auto* model = new QStandardItemModel(0, static_cast<int>(columns.size()), grid);
        model->setHorizontalHeaderLabels(columns);
        grid->setModel(model);
        // The contents of this tab are not filled here: nothing to edit yet.
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->verticalHeader()->setVisible(false);
        grid->horizontalHeader()->setStretchLastSection(true);
        grid->setAlternatingRowColors(true);
        fw::fitColumnsWhenShown(grid);
        l->addWidget(grid);
    }
    // The key is needed later as well: retranslateUi derives the tab's caption from it.
    pages_.insert(tab, page);
    PageControl1->addTab(page, editor::tabCaption(tab));
    return page;
}

// The order of the addTab calls is the order in which the tabs appear. The page pointers kept here
// are compared with the current page in refreshRawMaterialPage, which treats whatever is neither
// TabSobra nor TabEscalaAbate as the raw-material page.
void TF_ProgramacaoOrdemProducaoDetalhe::buildTabs(QWidget* parent) {
    using editor::Tab;
    PageControl1 = named<QTabWidget>(parent, "PageControl1");
    PageControl1->setMinimumHeight(360);
    // Shared by the raw-material and leftover pages, which show the same kind of row; a change
    // here alters both placeholders.
    const QStringList rawColumns{
        tr("Código"),          tr("Descrição Produto"), tr("Quantidade"),  tr("Und."),       tr("Ignorar Pesagem"),
        tr("Ignorar Leitura"), tr("Descrição Lote"),    tr("Procedência"), tr("Data Abate"), tr("Placa"),
        tr("Observação"),      tr("Código Recepção"),   tr("Fornecedor"),  tr("Pecuarista")};
    const QStringList inputColumns{tr("Descrição"),   tr("Und"),       tr("Descrição"),        tr("Descartar"),
                                   tr("Requisição"),  tr("Rastreado"), tr("Consumo Previsto"), tr("Consumo Teórico"),
                                   tr("Consumo Real")};
    TabMixCorte = addTab(Tab::MixCorte, {tr("Código"), tr("Descrição"), tr("Programado")}, "cxGridMixCorte");
    TabMateriaPrima = addTab(Tab::MateriaPrima, rawColumns, "cxGridMateriaPrima");
    TabSobra = addTab(Tab::Sobra, rawColumns, "cxGridSobra");
    TabItensProduzir = addTab(Tab::ItensProduzir,
                              {tr("Produto"), tr("Descrição"), tr("Und"), tr("Ordem Venda"), tr("Programado"),
                               tr("A Programar"), tr("Quantidade"), tr("SIF")},
                              "cxGrid1DBBandedTableView1");
    TabEscalaAbate = addTab(Tab::EscalaAbate,
                            {tr("Sequência"), tr("Lote"), tr("Curral"), tr("O.C."), tr("Pecuarista"), tr("Observação"),
                             tr("Espécie"), tr("Quantidade"), tr("Rastreado"), tr("Destino"), tr("Previsão Início")},
                            "cxGridEscalaAbate");
    tbInsumos = addTab(Tab::Insumos, inputColumns, "cxGridOutrosInsumos");
    tbOutrosInsumosConjunto = addTab(Tab::InsumosConjunto, inputColumns, "cxGridOutrosInsumosConjunto");
    // The closing tab's lists and buttons are set up with the ending.
    tbFechamento = addTab(Tab::Fechamento, {}, nullptr);
    // Starts with an empty layout, to which setUpOutsideTab adds its widget.
    tb_BeneficiamentoEx = addTab(Tab::BeneficiamentoEx, {}, nullptr);
    // The remittances and returns are set up with the page's own rules.
}

// Can be called repeatedly, and also before the controls exist: Panel1 is null until buildHeader
// has run, so an early call sets only the base's texts and the window title.
void TF_ProgramacaoOrdemProducaoDetalhe::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Detalhes Programação de Produção"));
    if (!Panel1) return;
    // Looks the label up by object name and skips it silently if none is found, so the names below
    // must match those used in buildHeader letter for letter.
    auto setText = [this](const char* name, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(t);
    };
    setText("lbOrdemProducao", tr("Ordem de Produção"));
    setText("lbDataAbertura", tr("Data de Abertura"));
    setText("lbOperacao", tr("Operação"));
    setText("lbProgramacao", tr("Programação"));
    setText("lbLinha", tr("Linha"));
    setText("lbFamilia", tr("Família"));
    setText("lbDescricao", tr("Descrição"));
    setText("lbEncerramento", tr("Data Encerramento"));
    setText("lbFechamento", tr("Data Fechamento"));
    setText("lbUserFechamento", tr("Usuário Fechamento"));
    setText("lbTurno", tr("Turno"));
    setText("lbRecepcao", tr("Recepção Produto"));
    setText("lbEntidadeTerceira", tr("Entidade Terceiro"));
    Label8->setText(tr("Prioridade"));
    Label13->setText(tr("Justificativa"));
    DBCheckBoxObrigatorioLoteAbate->setText(tr("Obrigatório Lote Abate nas Etiquetas produzidas"));
    chkTurno1->setText(tr("1o."));
    chkTurno2->setText(tr("2o."));
    chkTurno3->setText(tr("3o."));
    chkTurno4->setText(tr("4o."));
    B_Fechar->setText(tr("&Fechar"));
    B_Fechar->setToolTip(tr("Fechar Ordem de Produção"));
    b_encerrarOpTendal->setToolTip(tr("Encerrar/Reativar Produção"));
    // Filled only while empty, so a caption set meanwhile for the order on show is kept.
    if (b_encerrarOpTendal->text().isEmpty()) b_encerrarOpTendal->setText(tr("Encerrar Produção"));
    // The caption also carries state: B_LiberarProgramacaoClick releases when the text equals
    // "&Liberar OP" and undoes the release otherwise. Setting it again on every call would turn a
    // pending undo into a release.
    if (B_LiberarProgramacao->text().isEmpty()) {
        B_LiberarProgramacao->setText(tr("&Liberar OP"));
        B_LiberarProgramacao->setToolTip(tr("Liberar a OP para a Produção"));
    }
    // A page can be in pages_ without being in the tab control at the moment; indexOf then gives
    // -1 and the page is passed over.
    for (auto it = pages_.cbegin(); it != pages_.cend(); ++it) {
        const int i = PageControl1->indexOf(it.value());
        if (i >= 0) PageControl1->setTabText(i, editor::tabCaption(it.key()));
    }
    if (auto* status = findChild<QGroupBox*>(QStringLiteral("gbStatus"))) status->setTitle(tr("Situação"));
}

// Ties the header's controls to columns of the order by name, so it must run after buildHeader. A
// code and the description beside it are separate columns: DBEdit6 edits ID_LINHA_PRODUCAO, while
// DBText8 only displays DESCRICAO_LINHA.
void TF_ProgramacaoOrdemProducaoDetalhe::bindHeader() {
    fw::DataSource* ds = DS_MainTable;
    new fw::LabelBinder(DBText4, ds, QStringLiteral("ID_TABELA_PCP"));
    new fw::LabelBinder(DBText6, ds, QStringLiteral("DATA_ABERTURA"));
    new fw::LabelBinder(DBText7, ds, QStringLiteral("SITUACAO_TABELA_PCP"));
    new fw::DateEditBinder(AdrockDBDateTimeEdit1, ds, QStringLiteral("DATA_PROGRAMACAO"));
    new fw::LineEditBinder(DBEdit6, ds, QStringLiteral("ID_LINHA_PRODUCAO"));
    new fw::LabelBinder(DBText8, ds, QStringLiteral("DESCRICAO_LINHA"));
    new fw::LineEditBinder(DBEdit1, ds, QStringLiteral("CODIGO_FAMILIA"), {.upperCase = true});
    new fw::LabelBinder(DBText1, ds, QStringLiteral("DESCRICAO_FAMILIA"));
    new fw::LineEditBinder(DBEdit4, ds, QStringLiteral("DESCRICAO"));
    new fw::NumericEditBinder(DBEdit5, ds, QStringLiteral("PRIORIDADE"), QStringLiteral("0"));
    new fw::MemoBinder(DBMemo1, ds, QStringLiteral("JUSTIFICATIVA_REPROCESSO"));
    new fw::CheckBoxBinder(DBCheckBoxObrigatorioLoteAbate, ds, QStringLiteral("LOTE_ABATE_ETIQUETA"));
    // Each shift has its own column, so the four boxes are independent and several can be ticked
    // on one order.
    new fw::CheckBoxBinder(chkTurno1, ds, QStringLiteral("TURNO1"));
    new fw::CheckBoxBinder(chkTurno2, ds, QStringLiteral("TURNO2"));
    new fw::CheckBoxBinder(chkTurno3, ds, QStringLiteral("TURNO3"));
    new fw::CheckBoxBinder(chkTurno4, ds, QStringLiteral("TURNO4"));
    new fw::LineEditBinder(DBEditRecepcaoProdiuto, ds, QStringLiteral("ID_RECEPCAO_PRODUTO"));
    new fw::LabelBinder(DBTextRecepcaoProdutos, ds, QStringLiteral("NOME_FORNECEDOR"));
    new fw::LineEditBinder(edtEntidadeTerceira, ds, QStringLiteral("CODIGO_ENTIDADE_TERC"));
    new fw::LabelBinder(DBTextEntidadeTerceira, ds, QStringLiteral("NOME_FANTASIA"));

    // The status labels read from Q_Status, not from the main table, so they show the current row
    // of that dataset. The editor is the parent of the data source and deletes it.
    DS_Status_ = new fw::DataSource(&Q_Status, this);
    new fw::LabelBinder(dbtEncerramento, DS_Status_, QStringLiteral("DATA_ENCERRAMENTO"));
    new fw::LabelBinder(dbtFechamento, DS_Status_, QStringLiteral("DATA_FECHAMENTO"));
    new fw::LabelBinder(dbtUserFechamento, DS_Status_, QStringLiteral("USUARIO_FECHAMENTO"));
}
