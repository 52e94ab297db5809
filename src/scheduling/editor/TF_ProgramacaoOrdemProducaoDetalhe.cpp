// The editor's life: creation, the show steps, the rules it applies to its controls, and
// closing (which forgets the order it showed).
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

#include "OrderEditorQueries.h"
#include "TF_ProgramacaoOrdemProducaoDetalheClosing.h"
#include "TF_ProgramacaoOrdemProducaoDetalheConsumption.h"
#include "U_TAVIX.h"
#include "UiHelpers.h"
#include "db/Connection.h"
#include "editor/FormWidgets.h"
#include "editor/closing/ClosingTab.h"
#include "editor/closing/OrderClosingLists.h"
#include "editor/inputs/InputsTab.h"
#include "editor/inputs/OrderInputs.h"
#include "editor/itemdialog/TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "editor/items/ItemsTab.h"
#include "editor/items/OrderItems.h"
#include "editor/outside/OrderOutsideProcessing.h"
#include "editor/outside/OutsideProcessingTab.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/RawMaterialsTab.h"
#include "editor/rawmaterials/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "editor/rawmaterials/manual/ManualWeighingsGroup.h"
#include "editor/rawmaterials/manual/OrderManualWeighings.h"
#include "editor/rawmaterials/manual/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "editor/rawmaterials/mix/MixesTab.h"
#include "editor/rawmaterials/mix/OrderMixes.h"
#include "framework/core/Guard.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinder.h"
#include "framework/data/FieldBinders.h"

namespace {

// Reads a database or configuration flag: a missing value, a zero or text that is not a number
// counts as off, while the text "1" counts as on.
bool isOne(const QVariant& v) { return v.isValid() && v.toInt() == 1; }

// Returns an invalid value for a closed or empty data set and for an unknown field. Combined with
// isOne, a line setting that could not be read acts as switched off instead of failing.
QVariant valueOf(const db::DataSet& ds, const char* name) {
    if (!ds.isActive() || ds.isEmpty()) return {};
    const db::Field* f = ds.findField(QLatin1String(name));
    return f ? f->value() : QVariant();
}

}  // namespace

// The order of the set-up calls matters: the widgets are built first, then bound, and handlers are
// attached last. The data sets get names and SQL here but no connection; that comes from MainTable
// at each show.
TF_ProgramacaoOrdemProducaoDetalhe::TF_ProgramacaoOrdemProducaoDetalhe(OrderEditorHost* mainScreen, QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_Linha(nullptr, QStringLiteral("Q_Linha")),
      Q_Parametros(nullptr, QStringLiteral("Q_Parametros")),
      Q_ParametroMateriais(nullptr, QStringLiteral("Q_ParametroMateriais")),
      Q_Status(nullptr, QStringLiteral("Q_Status")),
      Q_TurnoProducao(nullptr, QStringLiteral("Q_TurnoProducao")),
      mainScreen_(mainScreen) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalhe"));
    // The SQL texts are set once for the form's life. Closing an order clears parameters, not SQL,
    // so the next show only has to supply values and open.
    Q_Linha.sql() = editor::sql::linha();
    Q_Parametros.sql() = editor::sql::parametros();
    Q_ParametroMateriais.sql() = editor::sql::parametroMateriais();
    Q_Status.sql() = editor::sql::status();
    Q_TurnoProducao.sql() = editor::sql::turnoProducao();

    buildUi();
    bindHeader();
    setUpItemsTab();
    setUpRawMaterialTabs();
    setUpManualAndMixes();
    setUpInputTabs();
    setUpLabels();
    setUpOutsideTab();
    setUpRelease();
    editor::setUpClosing(*this);
    editor::setUpConsumption(*this);
    FirstTabField = DBEdit4;

    // Attaches an exit handler to the widget's binder and skips a widget that has none. It must
    // therefore run after the binders exist, or the check would silently be missing.
    auto exitOf = [this](QWidget* w, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        if (fw::FieldBinder* b = fw::FieldBinder::binderOf(w))
            b->setOnExit([this, handler](QWidget*) { (this->*handler)(); });
    };
    exitOf(DBEdit6, &TF_ProgramacaoOrdemProducaoDetalhe::DBEdit6Exit);
    exitOf(DBEdit1, &TF_ProgramacaoOrdemProducaoDetalhe::DBEdit1Exit);
    exitOf(AdrockDBDateTimeEdit1, &TF_ProgramacaoOrdemProducaoDetalhe::AdrockDBDateTimeEdit1Exit);
    exitOf(edtEntidadeTerceira, &TF_ProgramacaoOrdemProducaoDetalhe::edtEntidadeTerceiraExit);
    exitOf(DBEditRecepcaoProdiuto, &TF_ProgramacaoOrdemProducaoDetalhe::DBEditRecepcaoProdiutoExit);

    // Handlers can throw, as refuse does with db::Abort, and Qt does not support exceptions
    // crossing its signal delivery; each call is therefore wrapped in fw::guarded.
    auto click = [this](QToolButton* b, void (TF_ProgramacaoOrdemProducaoDetalhe::*handler)()) {
        connect(b, &QToolButton::clicked, this,
                [this, handler] { fw::guarded([this, handler] { (this->*handler)(); }); });
    };
    click(b_linha, &TF_ProgramacaoOrdemProducaoDetalhe::b_linhaClick);
    click(b_familia, &TF_ProgramacaoOrdemProducaoDetalhe::b_familiaClick);
    click(b_entidadeTerceira, &TF_ProgramacaoOrdemProducaoDetalhe::b_entidadeTerceiraClick);
    click(b_pesquisarecepcao, &TF_ProgramacaoOrdemProducaoDetalhe::b_pesquisarecepcaoClick);
    // Captured by value, so the four boxes keep 1, 2, 3 and 4. A capture by reference would point
    // to a local that is gone when the user clicks.
    int turno = 1;
    for (QCheckBox* c : {chkTurno1, chkTurno2, chkTurno3, chkTurno4}) {
        // Connected after the binder's own handler, so the field already holds the new state.
        connect(c, &QCheckBox::clicked, this, [this, turno] { fw::guarded([this, turno] { chkTurnoClick(turno); }); });
        ++turno;
    }
    retranslateUi();
    // The height 681 is the one AjustaCabecalho restores for an order with tabs; change both
    // together.
    resize(1000, 681);
}

TF_ProgramacaoOrdemProducaoDetalhe::~TF_ProgramacaoOrdemProducaoDetalhe() = default;

// --- order-row helpers -------------------------------------------------------------------

db::Field* TF_ProgramacaoOrdemProducaoDetalhe::field(const QString& name) const {
    // Null means no table, a closed table or an unknown field, so callers test the pointer before
    // use.
    return MainTable && MainTable->isActive() ? MainTable->findField(name) : nullptr;
}

QVariant TF_ProgramacaoOrdemProducaoDetalhe::value(const QString& name) const {
    const db::Field* f = field(name);
    // Outside editing, a negative record number means there is no current row to read. A non-null
    // field already proves MainTable is set, which is why the field is tested first.
    if (!f || (MainTable->recNo() < 0 && !MainTable->isEditing())) return {};
    return f->value();
}

// A missing field, a missing row and an empty text all come back as an empty string; use value()
// where the difference matters.
QString TF_ProgramacaoOrdemProducaoDetalhe::text(const QString& name) const { return value(name).toString(); }

bool TF_ProgramacaoOrdemProducaoDetalhe::editing() const { return MainTable && MainTable->isEditing(); }

// Does nothing for an unknown field or a record not in edit or insert state. The show steps rely
// on this: they run the same rules on a merely viewed order without changing it.
void TF_ProgramacaoOrdemProducaoDetalhe::setValue(const QString& name, const QVariant& v) {
    db::Field* f = field(name);
    if (!f || !editing()) return;
    // Writing the same value again would only mark the record as changed.
    const QVariant old = f->value();
    // Compares as text, so the number 1 and the text "1" count as equal and nothing is written.
    // Two invalid values are equal too; an invalid and a valid one always differ.
    if (old.isValid() == v.isValid() && (!v.isValid() || old.toString() == v.toString())) return;
    f->setValue(v);
}

// Reads the line selected on the main screen, not Q_Linha, so it works before that query is open.
// Without a main screen the value is invalid and isOne takes the switch as off.
QVariant TF_ProgramacaoOrdemProducaoDetalhe::lineSwitch(const QString& name) const {
    return mainScreen_ ? mainScreen_->selectedLineValue(name) : QVariant();
}

// Does not return: after moving the focus it throws db::Abort, so the statements after the call in
// a check are skipped. Callers have to run where that exception is handled. A null widget is
// accepted and only throws.
void TF_ProgramacaoOrdemProducaoDetalhe::refuse(QWidget* w) {
    // A field the user cannot change does not get the focus back: closing the window would
    // run its check again and again.
    const auto* edit = qobject_cast<QLineEdit*>(w);
    if (w && w->isVisible() && w->isEnabled() && !(edit && edit->isReadOnly())) w->setFocus(Qt::OtherFocusReason);
    throw db::Abort();
}

// --- show -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::openOrderDataSets() {
    // Opens nothing itself: it closes the five sets and gives them the order table's connection.
    // FormShow opens each one once its parameters are set.
    db::Connection* c = MainTable ? MainTable->connection() : nullptr;
    for (db::DataSet* ds : {&Q_Linha, &Q_Parametros, &Q_ParametroMateriais, &Q_Status, &Q_TurnoProducao}) {
        ds->close();
        ds->setConnection(c);
    }
}

// Forgets what belongs to the order just shown, so the next one cannot inherit its parameters,
// flags or layout. New per-order state needs its reset here.
void TF_ProgramacaoOrdemProducaoDetalhe::closeOrderDataSets() {
    for (db::DataSet* ds : {&Q_Linha, &Q_Parametros, &Q_ParametroMateriais, &Q_Status, &Q_TurnoProducao}) {
        ds->close();
        ds->params().clear();
    }
    vFormaEntradaPadrao = QVariant();
    habilitadoUE = false;
    situacao_anterior.clear();
    vid_linha_producao = 0;
    alterou_Item = false;
    // The default permissions allow nearly everything. They hold until HabilitaCampos computes the
    // real ones, and the first applyTabs of a show already reads mixTab from them.
    permissions_ = {};
    layout_ = {};
}

// The steps depend on each other: the line query, the operation and the stock version must be
// known before the tabs are laid out, and layout and permissions before the header, lot and shift
// rules. Without an active MainTable it stops after the base step and orderShown is not emitted.
void TF_ProgramacaoOrdemProducaoDetalhe::FormShow() {
    TF_DetailGrid5::FormShow();
    if (!MainTable || !MainTable->isActive()) return;
    openOrderDataSets();

    // 2. The line's settings, the operations it offers, the order's starting state.
    Q_Linha.params().set(QStringLiteral("ID_LINHA_PRODUCAO"), value(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_Linha.open();
    // For a new order this also writes the default operation, which the tab layout and the
    // permissions read further down.
    CarregaOperacoes();
    // Read at each show and before applyTabs, because the version decides whether a 'T' line has
    // tabs at all.
    v_versao_controle_estoque = host::GetConfigValue("VERSAO_CONTROLE_ESTOQUE").toInt();
    alterou_Item = false;
    vFormaEntradaPadrao = value(QStringLiteral("FORMA_ENTRADA_PADRAO"));
    {
        // This company comes from the selected line; the parameter queries below use the current
        // company instead.
        const QVariant company = lineSwitch(QStringLiteral("CODIGO_EMPRESA"));
        // Stays false without a connection, without a result, or for a result other than 1.
        habilitadoUE =
            MainTable->connection() && isOne(MainTable->connection()->scalar(
                                           editor::sql::habilitadoUe(), {{QStringLiteral("CODIGO_EMPRESA"), company}}));
    }
    vid_linha_producao = 0;
    // Only a new order records its starting state here.
    if (MainTable->state() == db::DataSetState::Insert) situacao_anterior = text(QStringLiteral("SITUACAO"));

    // 3. The line's data into the order.
    fw::guarded([this] { DBEdit6Exit(); });

    // 4, 5. Parameters of the current company and the shifts.
    const QVariant company = host::GetCurrentCompany();
    // Both parameter sets take the same company and must be open before anything reads them; a
    // closed set would read as all switches off.
    Q_Parametros.params().set(QStringLiteral("CODIGO_EMPRESA"), company);
    Q_Parametros.open();
    Q_ParametroMateriais.params().set(QStringLiteral("CODIGO_EMPRESA"), company);
    Q_ParametroMateriais.open();
    Q_TurnoProducao.open();

    // 6 to 9. Tabs of the line, captions, what the order's state allows.
    applyTabs(false);
    CaptionsBotoes();
    // Computes the permissions after the first layout, and for an editable order lays the tabs out
    // again with the intended one in front.
    HabilitaCampos();

    // 10, 11. The line's kind decides the header and the size of the window.
    AjustaCabecalho();

    // 12. Slaughter lot on labels.
    RegraLoteAbateEtiqueta();

    // 15. Tab layout and shifts.
    AplicaLayoutAbas();
    AjustaTurnos();

    // 16, 17. State colours and the operation's rules.
    CorSituacao();
    // Runs the rule for leaving the operation radio once, as if the user had just left it. By now
    // the layout and permissions are in place.
    fw::guarded([this] { cxDBRadioGroup1Exit(); });

    // 19. Toolbar and optional panels.
    host::ArrangeToolbarButtons(ToolBar1);
    // Needs Q_Parametros open; with no parameter row the panel is hidden.
    pnlRecepcaoProdutos->setVisible(isOne(valueOf(Q_Parametros, "certificado_recepcao_etiqueta")));

    // 20. The order's status.
    Q_Status.params().set(QStringLiteral("ID_TABELA_PCP"), value(QStringLiteral("ID_TABELA_PCP")));
    Q_Status.open();
    // Emitted last, so listeners find the queries open and the controls already adjusted.
    emit orderShown();
}

// Rebuilds the operation radio for the line on each show, since another line may offer other
// operations. Buttons and stored values are kept in two parallel lists, where position i of one
// belongs to position i of the other.
void TF_ProgramacaoOrdemProducaoDetalhe::CarregaOperacoes() {
    // The first button owns the binder: deleting the buttons removes it too.
    qDeleteAll(operacaoButtons);
    // The deleted pointers must leave the list at once, because eventFilter searches it to
    // recognise the buttons.
    operacaoButtons.clear();
    const auto choices = editor::operationChoices(isOne(lineSwitch(QStringLiteral("OPERACAO_PRODUCAO"))),
                                                  isOne(lineSwitch(QStringLiteral("OPERACAO_REPROCESSO"))),
                                                  isOne(lineSwitch(QStringLiteral("OPERACAO_RECLASSIFICACAO"))));
    QList<QAbstractButton*> buttons;
    QStringList values;
    // One name per possible choice: operationChoices returns at most three, and a fourth would
    // index past this array.
    const char* names[] = {"rbOperacao1", "rbOperacao2", "rbOperacao3"};
    int i = 0;
    for (const auto& c : choices) {
        auto* rb = new QRadioButton(c.caption, cxDBRadioGroup1);
        rb->setObjectName(QLatin1String(names[i++]));
        // The group itself gets no focus event when a button loses it, so each button is watched
        // and eventFilter decides whether the user left the group.
        rb->installEventFilter(this);
        cxDBRadioGroup1->layout()->addWidget(rb);
        operacaoButtons << rb;
        buttons << rb;
        values << c.value;
    }
    if (buttons.isEmpty()) return;
    // The default goes into the field before the binder is created, so the binder starts from an
    // order that has an operation.
    if (MainTable->state() == db::DataSetState::Insert) setValue(QStringLiteral("OPERACAO"), values.first());
    operacaoBinder_ = new fw::RadioGroupBinder(buttons, values, DS_MainTable, QStringLiteral("OPERACAO"));
    // An order whose stored operation the line no longer offers still shows a checked button: a
    // stored 'C' with only P and R offered checks P.
    if (!values.contains(text(QStringLiteral("OPERACAO")))) operacaoButtons.first()->setChecked(true);
}

// The captions mirror SITUACAO and LIBERADO as they are now, so this has to run again whenever
// either changes.
void TF_ProgramacaoOrdemProducaoDetalhe::CaptionsBotoes() {
    // The ending command lives on the closing tab; without tabs the toolbar carries it.
    b_encerrarOpTendal->setText(text(QStringLiteral("SITUACAO")) == QLatin1String("C") ? tr("&Reativar Produção")
                                                                                       : tr("&Encerrar Produção"));
    B_Fechar->setText(tr("&Fechar"));
    B_Fechar->setToolTip(tr("Fechar Ordem de Produção"));
    editor::captionClosing(*this);
    // A missing or empty LIBERADO converts to 0 and so offers the release; any other number offers
    // to undo it.
    if (value(QStringLiteral("LIBERADO")).toInt() != 0) {
        B_LiberarProgramacao->setText(tr("&Desfazer Liberação"));
        B_LiberarProgramacao->setToolTip(tr("Voltar OP para Digitação"));
    } else {
        B_LiberarProgramacao->setText(tr("&Liberar OP"));
        B_LiberarProgramacao->setToolTip(tr("Liberar a OP para a Produção"));
    }
}

// Reads layout_, so it must run after applyTabs. In the show sequence it also follows
// HabilitaCampos, whose editability step could otherwise enable the operation group again.
void TF_ProgramacaoOrdemProducaoDetalhe::AjustaCabecalho() {
    const QString tipo = text(QStringLiteral("TIPO_PROCESSO"));
    const bool tendal = tipo == QLatin1String("T");
    Label8->setVisible(!tendal);
    DBEdit5->setVisible(!tendal);
    pnlEntidadeTerceira->setVisible(tipo == QLatin1String("B"));
    if (tipo == QLatin1String("B")) cxDBRadioGroup1->setEnabled(false);
    b_encerrarOpTendal->setVisible(!layout_.pageControlVisible);
    // Without tabs the window is its header (once the hidden tabs have left the layout).
    if (layout_.pageControlVisible) {
        resize(width(), 681);
    } else {
        // The resize waits for the next turn of the event loop, when the size hint no longer
        // counts the hidden tabs. Visibility is tested again because the layout may have changed
        // meanwhile, and using this as context drops the call if the form is destroyed.
        QTimer::singleShot(0, this, [this] {
            if (!PageControl1->isVisible()) resize(width(), sizeHint().height());
        });
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::AjustaTurnos() {
    pnlTurnoProducao->setVisible(isOne(lineSwitch(QStringLiteral("UTILIZA_TURNO_PRODUCAO"))));
    QCheckBox* boxes[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    // All boxes are hidden first, so a shift shown for an earlier order does not linger.
    for (QCheckBox* b : boxes) b->setVisible(false);
    if (!Q_TurnoProducao.isActive()) return;
    for (int r = 0; r < Q_TurnoProducao.recordCount(); ++r) {
        const int id = Q_TurnoProducao.valueAt(r, 0).toInt();
        // The id is the box number, not the row: rows with ids 1 and 3 show the first and third
        // boxes. The range test protects the array index, and a null id converts to 0 and is
        // skipped.
        if (id >= 1 && id <= 4) boxes[id - 1]->setVisible(true);
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::CorSituacao() {
    const editor::StateColours c = editor::stateColours(text(QStringLiteral("SITUACAO_TABELA_PCP")));
    QPalette pal = lblCor->palette();
    // The fallback colours come from the form, not from the label, which may still carry the
    // colours of the order shown before. Without this a state with no colours of its own would
    // keep the old ones.
    const QPalette base = palette();
    pal.setColor(QPalette::Window, c.background.isValid() ? c.background : base.color(QPalette::Window));
    pal.setColor(QPalette::WindowText, c.text.isValid() ? c.text : base.color(QPalette::WindowText));
    lblCor->setPalette(pal);
    DBText7->setPalette(pal);
}

// --- rules ---------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::applyTabs(bool activate) {
    // Clearing and refilling the tab control changes its current page, and a handler of that
    // change could call back into here. The flag stops such a nested run; it is lowered only at
    // the end, so an early return added in between must lower it too.
    if (!MainTable || applyingLayout_) return;
    applyingLayout_ = true;
    editor::TabInputs in;
    in.origem = text(QStringLiteral("ORIGEM"));
    in.operacao = text(QStringLiteral("OPERACAO"));
    in.tipoProcesso = text(QStringLiteral("TIPO_PROCESSO"));
    in.versaoControleEstoque = v_versao_controle_estoque;
    in.pesagem = isOne(value(QStringLiteral("PESAGEM")));
    // The next three switches come from the line query; while it is closed they read as off, which
    // leaves out the inputs and mix tabs.
    in.controlarInsumo = isOne(valueOf(Q_Linha, "controlar_insumo"));
    in.producaoConjunta = isOne(valueOf(Q_Linha, "producao_conjunta"));
    in.mixCorte = isOne(valueOf(Q_Linha, "utiliza_mix_corte"));
    layout_ = editor::tabLayout(in);

    // Remembered before clear(), after which the control has no current page.
    QWidget* current = PageControl1->currentWidget();
    // QTabWidget removes the pages without deleting them, so the pointers in pages_ stay valid and
    // the same pages are added again below.
    PageControl1->clear();
    for (editor::Tab t : layout_.tabs) {
        QString caption = editor::tabCaption(t);
        if (t == editor::Tab::MateriaPrima) caption = layout_.materiaPrimaCaption;
        if (t == editor::Tab::ItensProduzir) caption = layout_.itensCaption;
        PageControl1->addTab(pages_.value(t), caption);
    }
    QWidget* active = pages_.value(layout_.active);
    // Without activate the user's page stays in front if it survived the new layout; if it was
    // dropped, the layout's own choice is used.
    if (!activate && current && PageControl1->indexOf(current) >= 0) active = current;
    if (active) PageControl1->setCurrentWidget(active);
    PageControl1->setVisible(layout_.pageControlVisible);
    b_encerrarOpTendal->setVisible(!layout_.pageControlVisible);
    TabMixCorte->setEnabled(permissions_.mixTab);
    applyingLayout_ = false;
}

// Brings the layout's intended tab to the front, even if the user was on another one.
void TF_ProgramacaoOrdemProducaoDetalhe::AplicaLayoutAbas() { applyTabs(true); }

// Reads the tab control itself, not layout_, so it tells what is really there. A page that pages_
// does not know would come back as the first enumerator, MixCorte.
QList<editor::Tab> TF_ProgramacaoOrdemProducaoDetalhe::visibleTabs() const {
    QList<editor::Tab> out;
    for (int i = 0; i < PageControl1->count(); ++i) out << pages_.key(PageControl1->widget(i));
    return out;
}

// Recomputes the permissions from the current field values, so it must be called again after a
// change of state, release or operation. Q_Linha has to be open for the mix rule to apply.
void TF_ProgramacaoOrdemProducaoDetalhe::HabilitaCampos() {
    if (!MainTable) return;
    editor::OrderState s;
    s.situacao = text(QStringLiteral("SITUACAO"));
    s.liberado = value(QStringLiteral("LIBERADO")).toInt();
    s.operacao = text(QStringLiteral("OPERACAO"));
    s.workflow = host::GetConfigValue("UTILIZA_WF_PRODUCAO").toString() == QLatin1String("1");
    s.mixCorte = isOne(valueOf(Q_Linha, "utiliza_mix_corte"));
    permissions_ = editor::orderPermissions(s);
    // Must follow the assignment above, since it reads permissions_ rather than taking them as an
    // argument.
    applyEditability();
    // An order that cannot be edited keeps the page it was showing; only an editable one is moved
    // to its intended tab.
    if (permissions_.editable) applyTabs(true);
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyEditability() {
    const editor::OrderPermissions& p = permissions_;
    // A record only viewed (not in edit or insert state) is never editable, and its window
    // keeps the save and new commands its caller disabled.
    const bool viewing = !editing();
    // Sets the whole header at once, so it has to come first: the lines below narrow single
    // fields, and running it later would undo them.
    host::SetControlsEditable(Panel1, p.header && !viewing);
    // While the form is locked or the order only viewed, the new and save commands are left
    // exactly as they are.
    if (!isLocked() && !viewing) {
        B_Novo->setEnabled(p.novo && !NO_Insert);
        Novo1->setEnabled(p.novo && !NO_Insert);
        B_Grava->setEnabled(p.grava);
        Grava1->setEnabled(p.grava);
    }
    // Follows the permission alone, so the mix page stays enabled while viewing an order whose
    // state allows it.
    TabMixCorte->setEnabled(p.mixTab);
    for (QCheckBox* c : {chkTurno1, chkTurno2, chkTurno3, chkTurno4}) c->setEnabled(p.shifts && !viewing);

    // What the order's state allows is the most any field gets: an existing order keeps its
    // operation and date, its family once it has one, and every order keeps its line.
    if (MainTable && MainTable->state() == db::DataSetState::Edit) {
        // The family can be filled in once: with CODIGO_FAMILIA empty the field and its search
        // button are open, and as soon as it has a value both close.
        const bool semFamilia = text(QStringLiteral("CODIGO_FAMILIA")).isEmpty();
        DBEdit1->setReadOnly(!(p.header && semFamilia));
        b_familia->setEnabled(p.header && semFamilia);
        cxDBRadioGroup1->setEnabled(false);
        AdrockDBDateTimeEdit1->setEnabled(false);
    } else {
        // Reached for a new order and for a viewed one; viewing disables both controls.
        cxDBRadioGroup1->setEnabled(p.header && !viewing);
        AdrockDBDateTimeEdit1->setEnabled(p.header && !viewing);
    }
    // Has to follow both branches, because the one above may just have enabled the group.
    if (text(QStringLiteral("TIPO_PROCESSO")) == QLatin1String("B")) cxDBRadioGroup1->setEnabled(false);
    DBEdit6->setReadOnly(true);
    b_linha->setEnabled(false);

    // Reprocessing: the justification, locked while the approval workflow owns the order.
    Label13->setVisible(p.justificationVisible);
    DBMemo1->setVisible(p.justificationVisible);
    // Kept enabled and made read-only instead, so a long justification can still be scrolled and
    // copied.
    DBMemo1->setEnabled(true);
    DBMemo1->setReadOnly(p.justificationLocked || viewing);
    // Only the lock turns the memo grey; merely viewing makes it read-only with its normal colour.
    editor::ui::paint(DBMemo1,
                      p.justificationLocked ? editor::ui::FieldColour::BtnFace : editor::ui::FieldColour::Window);
    applyItemsEditability(!viewing);
    applyRawMaterialEditability(!viewing);
    applyManualAndMixEditability(!viewing);
    applyInputsEditability(!viewing);
    applyOutsideEditability(!viewing);
}

// Decides whether labels must carry the slaughter lot: the line can leave it out, impose it, or
// let each order choose. Q_Linha, layout_ and permissions_ must be up to date before the call.
void TF_ProgramacaoOrdemProducaoDetalhe::RegraLoteAbateEtiqueta() {
    const bool porLinha = isOne(valueOf(Q_Linha, "lote_abate_etiqueta"));
    const bool porOrdem = isOne(valueOf(Q_Linha, "lote_abate_etiqueta_op"));
    const bool inserting = MainTable && MainTable->state() == db::DataSetState::Insert;
    const bool rawTab = layout_.tabs.contains(editor::Tab::MateriaPrima);
    if (!porLinha || !rawTab) {
        // An existing order keeps what it was saved with; a new one starts without the demand.
        if (inserting) setValue(QStringLiteral("LOTE_ABATE_ETIQUETA"), 0);
        pnlLoteAbateEtiqueta->setVisible(false);
        return;
    }
    pnlLoteAbateEtiqueta->setVisible(true);
    bool enabled = permissions_.header && editing();
    if (porOrdem) {
        // The line's default is applied only while a new order has no description yet. Once one is
        // typed, running the rule again leaves the user's choice alone.
        if (inserting && text(QStringLiteral("DESCRICAO")).isEmpty())
            setValue(QStringLiteral("LOTE_ABATE_ETIQUETA"),
                     isOne(valueOf(Q_Linha, "lote_abate_etiqueta_op_default")) ? 1 : 0);
    } else {
        // The line imposes the demand, so the box is ticked and locked. For a viewed order
        // setValue writes nothing.
        setValue(QStringLiteral("LOTE_ABATE_ETIQUETA"), 1);
        enabled = false;
    }
    // Boxes already produced under one rule keep it.
    if (enabled && MainTable && MainTable->connection()) {
        // Asked only when the box would otherwise be open, which saves a query. Any count above 0
        // locks it; no result converts to 0 and leaves it open.
        const QVariant n = MainTable->connection()->scalar(
            editor::sql::possuiLoteEntrada(),
            {{QStringLiteral("ID_TABELA_PCP"), value(QStringLiteral("ID_TABELA_PCP"))}});
        if (n.toInt() > 0) enabled = false;
    }
    DBCheckBoxObrigatorioLoteAbate->setEnabled(enabled);
}

// --- closing and the toolbar ------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::B_NovoClick() {
    // The base goes first, so the state and SITUACAO read below belong to the new record and not
    // to the order shown before.
    TF_DetailGrid5::B_NovoClick();
    // The new order starts typing: nothing to pause or end yet.
    const QString s = text(QStringLiteral("SITUACAO"));
    const bool edit = MainTable && MainTable->state() == db::DataSetState::Edit;
    // In insert state edit is false, so the permission is off whatever SITUACAO holds. Only the
    // flag changes here, and the next HabilitaCampos computes it afresh.
    permissions_.pauseAndEnd = edit && (s == QLatin1String("A") || s == QLatin1String("C"));
}

void TF_ProgramacaoOrdemProducaoDetalhe::ExecutaOnExit() {
    QWidget* focused = focusWidget();
    // The radio buttons run their rule through the group, not through the exit of a single field,
    // so a focus inside the group is completed here and the base is bypassed.
    if (focused && cxDBRadioGroup1->isAncestorOf(focused)) {
        cxDBRadioGroup1Exit();
        return;
    }
    TF_DetailGrid5::ExecutaOnExit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::done(int result) {
    // The base asks about pending changes (after completing the focused field) and may
    // keep the window open.
    TF_DetailGrid5::done(result);
    // Still visible means the base kept the window open; clearing the order now would leave the
    // user with an editor without its data.
    if (isVisible()) return;
    // The same form can be shown again, so the header panel is handed back enabled for the next
    // order.
    Panel1->setEnabled(true);
    closeOrderDataSets();
    // Comes after the clean-up, so listeners must not expect the order's permissions or layout to
    // be there still.
    emit orderClosed();
}

bool TF_ProgramacaoOrdemProducaoDetalhe::eventFilter(QObject* watched, QEvent* event) {
    // For a watched object that is not a radio button the cast gives null, which is not in the
    // list.
    if (event->type() == QEvent::FocusOut && operacaoButtons.contains(qobject_cast<QRadioButton*>(watched))) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Qt has already moved the focus when this event arrives, so this is the widget that
        // receives it, or null if none does.
        QWidget* next = QApplication::focusWidget();
        // Opening a popup or switching windows is not leaving the group, and neither is moving
        // from one of its buttons to another. Moving to any other widget, or to none, runs the
        // exit rule.
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
            !(next && cxDBRadioGroup1->isAncestorOf(next)))
            fw::guarded([this] { cxDBRadioGroup1Exit(); });
    }
    // The event is passed on in every case, so the button still handles its own loss of focus.
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Requires a form created with a main screen, and hands on the screen's own reference without
// copying the lines.
const db::DataSet& TF_ProgramacaoOrdemProducaoDetalhe::linesOfScreen() const { return mainScreen_->linesOfScreen(); }
