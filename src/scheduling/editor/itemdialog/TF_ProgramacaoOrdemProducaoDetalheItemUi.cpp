// The item dialog's controls: the panels above the tabs, the general fields of "Detalhes"
// and "Parâmetros Adicionais", and where the label and storage parts put theirs.
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "ItemLabels.h"
#include "ItemStorage.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/FormWidgets.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"

using namespace editor::ui;

namespace {

// A group of radio buttons the binders and the editable rules treat as one control.
QGroupBox* radioGroup(QWidget* parent, const char* name, int count) {
    // The group gets an object name but no title. A caller that wants text on the frame sets it in
    // retranslateUi().
    auto* g = named<QGroupBox>(parent, name);
    g->setProperty("radioGroup", true);
    auto* l = new QHBoxLayout(g);
    l->setContentsMargins(6, 2, 6, 2);
    // The buttons have neither name nor text, so their creation order is their identity.
    // buttonsOf() hands them back in that order, and bind() and retranslateUi() match them by
    // index to stored codes and captions.
    for (int i = 0; i < count; ++i) l->addWidget(new QRadioButton(g));
    l->addStretch(1);
    return g;
}

// Lists the buttons in the order of the group's child list, which is the order radioGroup()
// created them in. Qt changes that list when a child widget is raised or lowered, so doing that to
// a button would shift its code and caption to another one.
QList<QAbstractButton*> buttonsOf(QGroupBox* g) {
    QList<QAbstractButton*> out;
    // Direct children are enough because radioGroup() parents the buttons to the group itself;
    // radio buttons nested deeper would belong to another choice.
    for (QRadioButton* b : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) out << b;
    return out;
}

// A panel of one row: its caption, then the row.
void captionedRow(QFrame* panel, const char* captionName, QLayout* row) {
    // Constructing the layout on the panel installs it as the panel's layout, so the panel must
    // not have one yet. The row passed in must have no parent, as this layout adopts it below.
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(6, 4, 6, 4);
    h->addWidget(caption(panel, captionName));
    h->addLayout(row, 1);
}

// Adds right alignment to what edit() returns and nothing else. The number format comes from the
// NumericEditBinder that bind() attaches to the field.
QLineEdit* numberEdit(QWidget* parent, const char* name, int width = 90) {
    QLineEdit* e = edit(parent, name, width);
    e->setAlignment(Qt::AlignRight);
    return e;
}

}  // namespace

// Creates the controls from top to bottom and leaves their texts to retranslateUi(). Both `labels`
// and `storage` must exist beforehand, since they are called here without a null test. bind() and
// retranslateUi() use the members assigned here, so they can run only afterwards.
void TF_ProgramacaoOrdemProducaoDetalheItem::buildUi() {
    auto* root = new QVBoxLayout(ClientArea);
    root->setContentsMargins(4, 4, 4, 4);
    root->setSpacing(4);

    // Product and sales order.
    Panel4 = panel(ClientArea, "Panel4");
    auto* g4 = new QGridLayout(Panel4);
    g4->setContentsMargins(6, 4, 6, 4);
    DBEdit4 = edit(Panel4, "DBEdit4", 110);
    b_produto = lookupButton(Panel4, "b_produto");
    DBText4 = dbText(Panel4, "DBText4", 300);
    g4->addWidget(caption(Panel4, "lblProduto"), 0, 0);
    // A code row is the field, its lookup button and the text that describes the code. bind() ties
    // the field and the text to two separate columns of the data source.
    g4->addLayout(codeRow(DBEdit4, b_produto, DBText4), 0, 1);
    Label5 = caption(Panel4, "Label5");
    DBEdit17 = edit(Panel4, "DBEdit17", 110);
    b_contrato = lookupButton(Panel4, "b_contrato");
    DBText6 = dbText(Panel4, "DBText6", 300);
    g4->addWidget(Label5, 1, 0);
    g4->addLayout(codeRow(DBEdit17, b_contrato, DBText6), 1, 1);
    // The spare width goes to the code rows. The caption column is as wide as its longer caption,
    // which keeps the product and sales order fields aligned.
    g4->setColumnStretch(1, 1);
    root->addWidget(Panel4);

    // Lot and state.
    Panel5 = panel(ClientArea, "Panel5");
    auto* h5 = new QHBoxLayout(Panel5);
    h5->setContentsMargins(6, 4, 6, 4);
    DBEdit1 = edit(Panel5, "DBEdit1", 70);
    b_lote = lookupButton(Panel5, "b_lote");
    DBText1 = dbText(Panel5, "DBText1", 200);
    h5->addWidget(caption(Panel5, "lblLote"));
    h5->addLayout(codeRow(DBEdit1, b_lote, DBText1), 1);
    // The count of 3 has to agree with the three codes in bind() and the three captions in
    // retranslateUi(); a new state means changing all three places.
    DBRadioSituacao = radioGroup(Panel5, "DBRadioSituacao", 3);
    h5->addWidget(DBRadioSituacao);
    root->addWidget(Panel5);

    // Process stage.
    pnlProcesso = panel(ClientArea, "pnlProcesso");
    edtProcesso = edit(pnlProcesso, "edtProcesso", 70);
    btnProcesso = lookupButton(pnlProcesso, "btnProcesso");
    txtProcesso = dbText(pnlProcesso, "txtProcesso", 200);
    captionedRow(pnlProcesso, "lblProcesso", codeRow(edtProcesso, btnProcesso, txtProcesso));
    root->addWidget(pnlProcesso);

    // Priority, unit and quantity.
    Panel7 = panel(ClientArea, "Panel7");
    auto* h7 = new QHBoxLayout(Panel7);
    h7->setContentsMargins(6, 4, 6, 4);
    lblPrioridadeProducao = caption(Panel7, "lblPrioridadeProducao");
    edtPrioridadeProducao = numberEdit(Panel7, "edtPrioridadeProducao", 60);
    h7->addWidget(lblPrioridadeProducao);
    h7->addWidget(edtPrioridadeProducao);
    AdrockDBRadioGroup2 = radioGroup(Panel7, "AdrockDBRadioGroup2", 2);
    h7->addWidget(AdrockDBRadioGroup2);
    DBEdit12 = numberEdit(Panel7, "DBEdit12", 120);
    h7->addWidget(caption(Panel7, "lblQuantidade"));
    h7->addWidget(DBEdit12);
    h7->addStretch(1);
    root->addWidget(Panel7);

    // Customer order (production to order).
    pnlPedido = panel(ClientArea, "pnlPedido");
    edtPedido = edit(pnlPedido, "edtPedido", 90);
    btnPedido = lookupButton(pnlPedido, "btnPedido");
    txtPedido = dbText(pnlPedido, "txtPedido", 200);
    captionedRow(pnlPedido, "lblPedido", codeRow(edtPedido, btnPedido, txtPedido));
    root->addWidget(pnlPedido);

    PgControlDetalhes = named<QTabWidget>(ClientArea, "PgControlDetalhes");
    // The tabs are the one entry in this column with a stretch factor, so extra height goes to
    // them rather than to the panels above.
    root->addWidget(PgControlDetalhes, 1);
    tabGeral = named<QWidget>(PgControlDetalhes, "tabGeral");
    tabParametrosAdicionais = named<QWidget>(PgControlDetalhes, "tabParametrosAdicionais");
    tabEtiquetas = named<QWidget>(PgControlDetalhes, "tabEtiquetas");
    tabFichaTecnica = named<QWidget>(PgControlDetalhes, "tabFichaTecnica");
    // The pages are added without text, and retranslateUi() titles them by position, 0 to 3.
    // Inserting or moving a page here means renumbering the setTabText() calls there.
    PgControlDetalhes->addTab(tabGeral, QString());
    PgControlDetalhes->addTab(tabParametrosAdicionais, QString());
    PgControlDetalhes->addTab(tabEtiquetas, QString());
    PgControlDetalhes->addTab(tabFichaTecnica, QString());

    // "Detalhes": counter-mark and dates, then the label's fixed texts.
    auto* geral = new QVBoxLayout(tabGeral);
    geral->setContentsMargins(4, 4, 4, 4);
    Panel3 = panel(tabGeral, "Panel3");
    auto* g3 = new QGridLayout(Panel3);
    g3->setContentsMargins(6, 4, 6, 4);
    edtContraMarca = edit(Panel3, "edtContraMarca", 200);
    btnContraMarca = lookupButton(Panel3, "btnContraMarca");
    g3->addWidget(caption(Panel3, "lblContraMarca"), 0, 0);
    auto* cm = new QHBoxLayout;
    cm->setSpacing(2);
    cm->addWidget(edtContraMarca);
    cm->addWidget(btnContraMarca);
    // Takes up the rest of the row so that the button stays right beside the field.
    cm->addStretch(1);
    g3->addLayout(cm, 0, 1);
    AdrockDBDateTimeEdit1 = named<QDateEdit>(Panel3, "AdrockDBDateTimeEdit1");
    AdrockDBDateTimeEdit1->setCalendarPopup(true);
    DBCheckBox2 = named<QCheckBox>(Panel3, "DBCheckBox2");
    g3->addWidget(caption(Panel3, "lblDataProducao"), 1, 0);
    auto* dp = new QHBoxLayout;
    dp->addWidget(AdrockDBDateTimeEdit1);
    dp->addWidget(DBCheckBox2);
    dp->addStretch(1);
    g3->addLayout(dp, 1, 1);
    // The label part creates these controls as children of Panel3 and returns their container,
    // which is placed here across both columns of the third row.
    g3->addWidget(labels->buildDateControls(Panel3), 2, 0, 1, 2);
    g3->setColumnStretch(1, 1);
    geral->addWidget(Panel3);

    Panel1 = panel(tabGeral, "Panel1");
    auto* g1 = new QGridLayout(Panel1);
    g1->setContentsMargins(6, 4, 6, 4);
    DBEdit20 = edit(Panel1, "DBEdit20", 90);
    DBEdit22 = edit(Panel1, "DBEdit22", 120);
    DBEdit21 = edit(Panel1, "DBEdit21", 200);
    // The user can't type here, but the field is still bound to REGISTRO_ROTULO and shows what the
    // data source holds.
    DBEdit21->setReadOnly(true);
    g1->addWidget(caption(Panel1, "lblSif"), 0, 0);
    g1->addWidget(DBEdit20, 0, 1);
    g1->addWidget(caption(Panel1, "lblCodigoLogistica"), 0, 2);
    g1->addWidget(DBEdit22, 0, 3);
    g1->addWidget(caption(Panel1, "lblRegistroRotulo"), 0, 4);
    g1->addWidget(DBEdit21, 0, 5);
    Label24 = caption(Panel1, "Label24");
    DBEdit5 = numberEdit(Panel1, "DBEdit5");
    g1->addWidget(Label24, 1, 0);
    g1->addWidget(DBEdit5, 1, 1);
    // Row 1 uses columns 0 and 1 for the tolerance, so this container spans the remaining four,
    // columns 2 to 5. A new column in the panel means adjusting this span and the memo's span of
    // five below.
    g1->addWidget(labels->buildTraceabilityPrint(Panel1), 1, 2, 1, 4);
    DBMemo1 = named<QPlainTextEdit>(Panel1, "DBMemo1");
    // A text editor takes whatever height it can get; the cap leaves the spare height to the
    // stretch at the end of the tab.
    DBMemo1->setMaximumHeight(70);
    g1->addWidget(caption(Panel1, "lblObservacao"), 2, 0, Qt::AlignTop);
    g1->addWidget(DBMemo1, 2, 1, 1, 5);
    g1->setColumnStretch(5, 1);
    geral->addWidget(Panel1);
    geral->addStretch(1);

    // "Parâmetros Adicionais": the item's own settings on the left, storage, tares and
    // destination on the right.
    auto* adicionais = new QHBoxLayout(tabParametrosAdicionais);
    adicionais->setContentsMargins(4, 4, 4, 4);
    // This layout has no parent until `adicionais` adopts it further down. The widgets placed in
    // it are created as children of the tab page or of a group on it, so they have an owner in the
    // meantime.
    auto* left = new QVBoxLayout;
    auto* own = new QGridLayout;
    DBEdit7 = numberEdit(tabParametrosAdicionais, "DBEdit7", 60);
    AdrockDBRadioGroup3 = radioGroup(tabParametrosAdicionais, "AdrockDBRadioGroup3", 2);
    spnFatorRstDs = numberEdit(tabParametrosAdicionais, "spnFatorRstDs", 60);
    own->addWidget(caption(tabParametrosAdicionais, "lblDiasCongelamento"), 0, 0);
    own->addWidget(DBEdit7, 0, 1);
    own->addWidget(caption(tabParametrosAdicionais, "lblSexo"), 1, 0);
    own->addWidget(AdrockDBRadioGroup3, 1, 1);
    own->addWidget(caption(tabParametrosAdicionais, "lblFatorRastreabilidade"), 2, 0);
    own->addWidget(spnFatorRstDs, 2, 1);
    left->addLayout(own);
    GroupBox1 = named<QGroupBox>(tabParametrosAdicionais, "GroupBox1");
    auto* limits = new QGridLayout(GroupBox1);
    DBEdit9 = numberEdit(GroupBox1, "DBEdit9");
    DBEdit10 = numberEdit(GroupBox1, "DBEdit10");
    DBEdit14 = numberEdit(GroupBox1, "DBEdit14");
    DBEdit15 = numberEdit(GroupBox1, "DBEdit15");
    limits->addWidget(caption(GroupBox1, "lblPesoMinimo"), 0, 0);
    limits->addWidget(DBEdit9, 0, 1);
    limits->addWidget(caption(GroupBox1, "lblPesoMaximo"), 0, 2);
    limits->addWidget(DBEdit10, 0, 3);
    limits->addWidget(caption(GroupBox1, "lblQtdMinimaPecas"), 1, 0);
    limits->addWidget(DBEdit14, 1, 1);
    limits->addWidget(caption(GroupBox1, "lblQtdMaximaPecas"), 1, 2);
    limits->addWidget(DBEdit15, 1, 3);
    left->addWidget(GroupBox1);
    left->addWidget(labels->buildPalletControls(tabParametrosAdicionais));
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    // The storage part builds its three groups on the same page and returns each one; their order
    // from top to bottom is decided here.
    right->addWidget(storage->buildStorageGroup(tabParametrosAdicionais));
    right->addWidget(storage->buildTareGroups(tabParametrosAdicionais));
    right->addWidget(storage->buildDestinationGroup(tabParametrosAdicionais));
    right->addStretch(1);
    // Equal stretch factors share the spare width evenly between the two columns.
    adicionais->addLayout(left, 1);
    adicionais->addLayout(right, 1);

    // These two calls differ from the build calls above: each receives a whole tab page to fill,
    // and no returned widget is placed here.
    labels->buildLayoutTab(tabEtiquetas);
    storage->buildTechnicalSheetTab(tabFichaTecnica);

    // Enter moves on through the fields in this order.
    setTabOrder(DBEdit4, DBEdit17);
    // Each call moves its second widget to just after its first, so the pairs must run as a chain
    // from first to last. If this pair ran before the one above, DBEdit17 would then be moved
    // behind DBEdit4 and DBEdit1 would no longer follow it.
    setTabOrder(DBEdit17, DBEdit1);
    setTabOrder(DBEdit1, edtProcesso);
    setTabOrder(edtProcesso, edtPrioridadeProducao);
    setTabOrder(edtPrioridadeProducao, DBEdit12);
    setTabOrder(DBEdit12, edtPedido);
}

// Ties the controls from buildUi() to columns of DS_MainTable, then attaches the exit, lookup and
// click handlers. The controls must already exist, and the radio buttons too, because buttonsOf()
// reads them at the time of the call.
void TF_ProgramacaoOrdemProducaoDetalheItem::bind() {
    fw::DataSource* ds = DS_MainTable;
    new fw::LineEditBinder(DBEdit4, ds, QStringLiteral("CODIGO_PRODUTO"));
    // The name is a column of its own in the same source; nothing in this method derives it from
    // the product code.
    new fw::LabelBinder(DBText4, ds, QStringLiteral("NOME_PRODUTO"));
    new fw::LineEditBinder(DBEdit17, ds, QStringLiteral("ID_ORDEM_VENDA"));
    new fw::LabelBinder(DBText6, ds, QStringLiteral("DESCRICAO_ORDEM_VENDA"));
    new fw::LineEditBinder(DBEdit1, ds, QStringLiteral("NUMERO_LOTE"));
    new fw::LabelBinder(DBText1, ds, QStringLiteral("DESCRICAO_LOTE"));
    // Codes go with buttons by index: A is button 0 (Ativa), C is button 1 (Concluída) and P is
    // button 2 (Pausa). Reordering the codes without the captions would store a state other than
    // the one the user reads.
    new fw::RadioGroupBinder(buttonsOf(DBRadioSituacao),
                             {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("P")}, ds,
                             QStringLiteral("SITUACAO"));
    new fw::LineEditBinder(edtProcesso, ds, QStringLiteral("ID_PROCESSO"));
    new fw::LabelBinder(txtProcesso, ds, QStringLiteral("DESCRICAO_PROCESSO"));
    new fw::NumericEditBinder(edtPrioridadeProducao, ds, QStringLiteral("PRIORIDADE_PRODUCAO"), QStringLiteral("0"));
    // U belongs to the button captioned Unidade and P to the one captioned Quilos. This P has
    // nothing to do with the P of SITUACAO, which is captioned Pausa.
    new fw::RadioGroupBinder(buttonsOf(AdrockDBRadioGroup2), {QStringLiteral("U"), QStringLiteral("P")}, ds,
                             QStringLiteral("TIPO_UNIDADE_MEDIDA"));
    new fw::NumericEditBinder(DBEdit12, ds, QStringLiteral("QUANTIDADE_PRODUZIR"), QStringLiteral(",0.###"));
    new fw::LineEditBinder(edtPedido, ds, QStringLiteral("SEQUENCIAL_PEDIDO"));
    // The text beside the order number is the customer's name column, whereas the sales order, lot
    // and process rows show a description of the code itself.
    new fw::LabelBinder(txtPedido, ds, QStringLiteral("RAZAO_SOCIAL_CLIENTE"));
    // The one field here bound with the upperCase option; the other line edits keep the binder's
    // defaults.
    new fw::LineEditBinder(edtContraMarca, ds, QStringLiteral("CONTRA_MARCA"), {.upperCase = true});
    new fw::DateEditBinder(AdrockDBDateTimeEdit1, ds, QStringLiteral("DATA_PRODUCAO"));
    new fw::CheckBoxBinder(DBCheckBox2, ds, QStringLiteral("IMPRIME_DATA_PRODUCAO"));
    new fw::LineEditBinder(DBEdit20, ds, QStringLiteral("SIF"));
    new fw::LineEditBinder(DBEdit22, ds, QStringLiteral("CODIGO_LOGISTICA"));
    new fw::LineEditBinder(DBEdit21, ds, QStringLiteral("REGISTRO_ROTULO"));
    new fw::NumericEditBinder(DBEdit5, ds, QStringLiteral("TOLERANCIA"), QStringLiteral(",0.00"));
    new fw::MemoBinder(DBMemo1, ds, QStringLiteral("OBSERVACAO"));
    new fw::NumericEditBinder(DBEdit7, ds, QStringLiteral("DIAS_CONGELAMENTO"), QStringLiteral("0"));
    // M goes with the first button, Macho, and F with the second, Fêmea, in the order
    // retranslateUi() captions them.
    new fw::RadioGroupBinder(buttonsOf(AdrockDBRadioGroup3), {QStringLiteral("M"), QStringLiteral("F")}, ds,
                             QStringLiteral("SEXO"));
    new fw::NumericEditBinder(spnFatorRstDs, ds, QStringLiteral("FATOR_RASTREABILIDADE_DESOSSA"), QStringLiteral("0"));
    new fw::NumericEditBinder(DBEdit9, ds, QStringLiteral("LIMITE_MINIMO_PESO"), QStringLiteral(",0.000"));
    new fw::NumericEditBinder(DBEdit10, ds, QStringLiteral("LIMITE_MAXIMO_PESO"), QStringLiteral(",0.000"));
    new fw::NumericEditBinder(DBEdit14, ds, QStringLiteral("QTD_MINIMA_PECAS"), QStringLiteral("0"));
    new fw::NumericEditBinder(DBEdit15, ds, QStringLiteral("QTD_MAXIMA_PECAS"), QStringLiteral("0"));

    // Five code fields get an exit handler and are paired with their lookup button through f3().
    // edtContraMarca gets neither, just the click handler of its button.
    onExit(DBEdit4, [this] { DBEdit4Exit(); });
    onExit(DBEdit17, [this] { DBEdit17Exit(); });
    onExit(DBEdit1, [this] { DBEdit1Exit(); });
    onExit(edtProcesso, [this] { edtProcessoExit(); });
    onExit(edtPedido, [this] { edtPedidoExit(); });
    f3(DBEdit4, b_produto);
    f3(DBEdit17, b_contrato);
    f3(DBEdit1, b_lote);
    f3(edtProcesso, btnProcesso);
    f3(edtPedido, btnPedido);
    // Qt calls the filter installed last first, so for these two fields the dialog's eventFilter()
    // sees an event before filters put on them earlier. Moving these lines up could change which
    // one handles a key first.
    DBEdit4->installEventFilter(this);
    edtPedido->installEventFilter(this);

    // Connects a button to a member function and runs that function inside fw::guarded. The inner
    // lambdas copy `this` and the handler, so the connections remain valid after this local helper
    // is gone, and passing `this` as context ends them with the dialog.
    auto click = [this](QAbstractButton* b, void (TF_ProgramacaoOrdemProducaoDetalheItem::*handler)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { fw::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(b_produto, &TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick);
    click(b_contrato, &TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick);
    click(b_lote, &TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick);
    click(btnProcesso, &TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick);
    click(btnPedido, &TF_ProgramacaoOrdemProducaoDetalheItem::btnPedidoClick);
    click(btnContraMarca, &TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick);
    // After the binder's own handler, so the field already holds the choice.
    for (QAbstractButton* b : buttonsOf(AdrockDBRadioGroup2))
        click(b, &TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click);
}

// Sets the texts of the controls, which buildUi() leaves blank. Controls with a member are reached
// through it and must exist; captions without one are found by object name.
void TF_ProgramacaoOrdemProducaoDetalheItem::retranslateUi() {
    // Runs first so that the window title set next replaces one the base class may have set.
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Itens Ordem de Produção"));
    // Searches the whole dialog, at any depth, and changes the first label with that name, so
    // caption names must be unique across the tabs too. A name that matches nothing is skipped
    // silently: after a rename in buildUi() the caption would just stay without its text.
    auto text = [this](const char* name, const QString& t) {
        if (auto* l = findChild<QLabel*>(QLatin1String(name))) l->setText(t);
    };
    text("lblProduto", tr("Produto"));
    Label5->setText(tr("Ordem Venda"));
    text("lblLote", tr("Lote"));
    DBRadioSituacao->setTitle(tr("Situação"));
    // Same order as the codes A, C, P in bind().
    const QStringList situacoes{tr("Ativa"), tr("Concluída"), tr("Pausa")};
    const QList<QAbstractButton*> sb = buttonsOf(DBRadioSituacao);
    // value() yields an empty string past the end of the list, so a fourth button would appear
    // without a caption instead of reading out of range.
    for (int i = 0; i < sb.size(); ++i) sb[i]->setText(situacoes.value(i));
    text("lblProcesso", tr("Processo"));
    lblPrioridadeProducao->setText(tr("Prioridade Produção"));
    const QList<QAbstractButton*> ub = buttonsOf(AdrockDBRadioGroup2);
    // Indexed directly, so the group must have at least the two buttons buildUi() gives it.
    ub[0]->setText(tr("Unidade"));
    ub[1]->setText(tr("Quilos"));
    text("lblQuantidade", tr("Quantidade a Produzir"));
    text("lblPedido", tr("Pedido"));
    // The index is the order of the addTab() calls in buildUi(). The ampersand makes the next
    // letter the tab's shortcut, here D, P, L and F, which have to stay distinct from one another.
    PgControlDetalhes->setTabText(0, tr("&Detalhes"));
    PgControlDetalhes->setTabText(1, tr("&Parâmetros Adicionais"));
    PgControlDetalhes->setTabText(2, tr("&Layout Etiquetas"));
    PgControlDetalhes->setTabText(3, tr("&Ficha Técnica"));
    text("lblContraMarca", tr("Contra Marca"));
    btnContraMarca->setToolTip(tr("Adicionar Contra Marca"));
    text("lblDataProducao", tr("Data de Produção"));
    DBCheckBox2->setText(tr("Imprime Data de Produção"));
    text("lblSif", tr("SIF"));
    text("lblCodigoLogistica", tr("Código Logística"));
    text("lblRegistroRotulo", tr("Registro Rótulo"));
    Label24->setText(tr("Tolerância"));
    text("lblObservacao", tr("Observação"));
    text("lblDiasCongelamento", tr("Dias de Congelamento"));
    // The frame stays untitled because lblSexo stands to its left. DBRadioSituacao has no such
    // label, so its caption goes on the frame.
    AdrockDBRadioGroup3->setTitle(QString());
    text("lblSexo", tr("Sexo"));
    const QList<QAbstractButton*> xb = buttonsOf(AdrockDBRadioGroup3);
    xb[0]->setText(tr("Macho"));
    xb[1]->setText(tr("Fêmea"));
    text("lblFatorRastreabilidade", tr("Fator Rastreabilidade Desossa"));
    GroupBox1->setTitle(tr("Limites"));
    text("lblPesoMinimo", tr("Peso Mínimo"));
    text("lblPesoMaximo", tr("Peso Máximo"));
    text("lblQtdMinimaPecas", tr("Qtde. Mínima Peças"));
    text("lblQtdMaximaPecas", tr("Qtde Máxima Peças"));
    // The two parts translate the controls they built themselves, which is why none of those texts
    // appear above.
    if (labels) labels->retranslateUi();
    if (storage) storage->retranslateUi();
}
