// The item dialog: how the editor opens it, what it reads of the order, the rules applied
// each time it is shown, and saving.
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

#include "ItemDialogHost.h"
#include "ItemDialogSql.h"
#include "ItemLabels.h"
#include "ItemStorage.h"
#include "ModuleObjects.h"
#include "U_TAVIX.h"
#include "UiHelpers.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinder.h"
#include "framework/forms/LookupKey.h"
#include "lookup/TF_PesquisaGlobal5.h"

using editor::ui::FieldColour;
using editor::ui::paint;

namespace {

using db::toNumber;

// The colour is given apart from the state because they do not always go together: FormShow()
// keeps DBEdit17 enabled while painting it in the Menu colour. A null widget is ignored.
void enable(QWidget* w, bool on, FieldColour colour) {
    if (!w) return;
    w->setEnabled(on);
    paint(w, colour);
}

}  // namespace

// The editor must already have its OrderItems when the dialog is created, because the body uses
// orderItems() at once for the connection and for the item dataset. The queries receive their
// connection and text here and are opened later with the values of the item shown.
TF_ProgramacaoOrdemProducaoDetalheItem::TF_ProgramacaoOrdemProducaoDetalheItem(ItemDialogHost* editor, QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_Produto(nullptr, QStringLiteral("Q_Produto")),
      Q_Parametros(nullptr, QStringLiteral("Q_Parametros")),
      Q_Linha(nullptr, QStringLiteral("Q_Linha")),
      Q_Valida_Produto(nullptr, QStringLiteral("Q_Valida_Produto")),
      Q_Lote(nullptr, QStringLiteral("Q_Lote")),
      editor_(editor) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheItem"));
    db::Connection* conn = orderItems().connection();
    for (db::DataSet* d : {&Q_Produto, &Q_Parametros, &Q_Linha, &Q_Valida_Produto, &Q_Lote}) d->setConnection(conn);
    Q_Produto.sql() = itemdialog::sql::produto();
    Q_Parametros.sql() = itemdialog::sql::parametros();
    Q_Linha.sql() = itemdialog::sql::linha();
    Q_Valida_Produto.sql() = itemdialog::sql::validaProduto();
    Q_Lote.sql() = itemdialog::sql::lote();

    // The controls edit the editor's item from the start; the entries only re-point them.
    MainTable = &item();
    // The bound controls reach the record through DS_MainTable, so the dataset is in place before
    // bind() and storage->bind() create their binders.
    DS_MainTable->setDataSet(MainTable);

    // The two parts are created first, then the controls, then the bindings and last the texts.
    // storage->bind() uses the control pointers as they stand, so moving it ahead of buildUi()
    // would bind nothing usable.
    labels = std::make_unique<itemdialog::ItemLabels>(*this);
    storage = std::make_unique<itemdialog::ItemStorage>(*this);
    buildUi();
    bind();
    labels->bind();
    storage->bind();
    FirstTabField = DBEdit4;
    retranslateUi();
    resize(sizeHint().expandedTo(QSize(900, 720)));
}

// Defaulted here, where ItemLabels and ItemStorage are complete types, which a unique_ptr needs to
// delete what it holds.
TF_ProgramacaoOrdemProducaoDetalheItem::~TF_ProgramacaoOrdemProducaoDetalheItem() = default;

// --- what the parts read --------------------------------------------------------------------

items::OrderItems& TF_ProgramacaoOrdemProducaoDetalheItem::orderItems() const { return *editor_->itemsOfOrder(); }

// Returns the order's own dataset, not a copy. What the rules read is the current record,
// including unsaved edits, and setItem() changes that same record.
db::DataSet& TF_ProgramacaoOrdemProducaoDetalheItem::item() const { return orderItems().Q_ItemTabelaPCP; }

// An inactive dataset, no current row or an unknown field name all give an invalid QVariant, so
// rules can ask without testing first. A negative record number still passes while the dataset is
// editing, so that a record under edit can be read.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::itemValue(const QString& name) const {
    const db::DataSet& d = item();
    if (!d.isActive() || (d.recNo() < 0 && !d.isEditing())) return {};
    const db::Field* f = d.findField(name);
    return f ? f->value() : QVariant();
}

QString TF_ProgramacaoOrdemProducaoDetalheItem::itemText(const QString& name) const {
    const QVariant v = itemValue(name);
    return db::isNullValue(v) ? QString() : v.toString();
}

double TF_ProgramacaoOrdemProducaoDetalheItem::itemNumber(const QString& name) const {
    return toNumber(itemValue(name));
}

// Writes only on a real change, so that applying the rules does not by itself put an untouched
// record into editing. Null to null is skipped, and other values are compared as text: a stored 5
// and a new "5" are equal, while "10.50" and the number 10.5 differ and cause a write. An unknown
// field is ignored.
void TF_ProgramacaoOrdemProducaoDetalheItem::setItem(const QString& name, const QVariant& value) {
    db::DataSet& d = item();
    db::Field* f = d.isActive() ? d.findField(name) : nullptr;
    if (!f) return;
    const QVariant old = d.isEditing() || d.recNo() >= 0 ? f->value() : QVariant();
    const bool oldNull = db::isNullValue(old), newNull = db::isNullValue(value);
    if (oldNull && newNull) return;
    if (!oldNull && !newNull && old.toString() == value.toString()) return;
    // edit() is called just when no edit is under way, so a state that inserting() and changing()
    // rely on is not changed halfway.
    if (!d.isEditing()) d.edit();
    f->setValue(newNull ? QVariant() : value);
}

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::orderValue(const QString& name) const {
    return orderItems().orderValue(name);
}

// Finds the order's line among the lines the editor shows and reads the value by row and column
// index, without moving to that row. A line missing from the list or an unknown column gives an
// invalid value.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::lineRowValue(const QString& name) const {
    const db::DataSet& lines = editor_->linesOfScreen();
    if (!lines.isActive()) return {};
    const int row = lines.find(QStringLiteral("id_linha_producao"), {orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))});
    const int field = lines.fieldIndex(name);
    if (row < 0 || field < 0) return {};
    return lines.valueAt(row, field);
}

namespace {
// Reads the current row when there is one and row 0 otherwise, so a query that was just opened
// gives its first record. An empty or closed query gives an invalid value, which spares the
// callers a test.
QVariant firstRow(const db::DataSet& d, const QString& name) {
    if (!d.isActive() || d.isEmpty()) return {};
    const int field = d.fieldIndex(name);
    return field < 0 ? QVariant() : d.valueAt(d.recNo() >= 0 ? d.recNo() : 0, field);
}
}  // namespace

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::produto(const QString& name) const {
    return firstRow(Q_Produto, name);
}
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::parametro(const QString& name) const {
    return firstRow(Q_Parametros, name);
}
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::linha(const QString& name) const { return firstRow(Q_Linha, name); }

// The setting counts as on for the value 1 alone; any other number is off.
bool TF_ProgramacaoOrdemProducaoDetalheItem::configOn(host::SqlLiteral column) {
    return toNumber(host::GetConfigValue(column)) == 1;
}

// Both are false while the record is merely being browsed, so "not inserting" must not be read as
// "changing".
bool TF_ProgramacaoOrdemProducaoDetalheItem::inserting() const { return item().state() == db::DataSetState::Insert; }
bool TF_ProgramacaoOrdemProducaoDetalheItem::changing() const { return item().state() == db::DataSetState::Edit; }

// Compares with the code noted when the focus entered DBEdit4. The comparison is numeric, so "007"
// and 7 are the same product, and an empty or non-numeric code counts as 0.
bool TF_ProgramacaoOrdemProducaoDetalheItem::productChanged() const {
    return itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed().toDouble() != vOldProduto;
}

QVariant TF_ProgramacaoOrdemProducaoDetalheItem::lookup(const QString& sql, const db::Params& params, int defaultField,
                                                        int defaultOperator) const {
    auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    // The search form is a shared global that may be absent. The exception has to be caught by the
    // caller, for instance through fw::guarded.
    if (!p) throw std::runtime_error("Pesquisa indisponível");
    return p->Open(sql, params, 1, defaultField, defaultOperator, pgWordSearch, QString());
}

// Applies what leaving the field would apply, for code that cannot wait for the focus to move. A
// field without a binder is left alone.
void TF_ProgramacaoOrdemProducaoDetalheItem::runExit(QWidget* field) {
    if (fw::FieldBinder* b = fw::FieldBinder::binderOf(field)) b->completeEdit();
}

// The handler is kept by the field's binder. If the field has no binder yet, the handler is
// dropped without a message, so call this after binding.
void TF_ProgramacaoOrdemProducaoDetalheItem::onExit(QWidget* field, std::function<void()> handler) {
    if (fw::FieldBinder* b = fw::FieldBinder::binderOf(field))
        b->setOnExit([h = std::move(handler)](QWidget*) { h(); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::f3(QWidget* field, QToolButton* button) { fw::lookupOnF3(field, button); }

// A hidden or disabled control is skipped, and the focus stays where it was.
void TF_ProgramacaoOrdemProducaoDetalheItem::focus(QWidget* w) {
    if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// Does not return: it ends the running operation by throwing db::Abort, so code after a call to it
// is not reached. The message to the user has to be shown before the call.
void TF_ProgramacaoOrdemProducaoDetalheItem::refuse(QWidget* w) {
    focus(w);
    throw db::Abort();
}

// Notes the product code at the moment the focus enters DBEdit4; this is the old value
// productChanged() compares with. The event is then handed on to the base class, so the fields
// behave as usual.
bool TF_ProgramacaoOrdemProducaoDetalheItem::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && watched == DBEdit4)
        vOldProduto = itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed().toDouble();
    if (event->type() == QEvent::FocusIn && watched == edtPedido) edtPedidoEnter();
    return TF_DetailGrid5::eventFilter(watched, event);
}

// Closing and reopening makes the query run again with the item's present code and company;
// changing the parameters alone would leave the old row in place.
void TF_ProgramacaoOrdemProducaoDetalheItem::openProduto() {
    Q_Produto.close();
    Q_Produto.params().set(QStringLiteral("CODIGO_PRODUTO"), itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed());
    Q_Produto.params().set(QStringLiteral("CODIGO_EMPRESA"), itemValue(QStringLiteral("CODIGO_EMPRESA")));
    Q_Produto.open();
}

// The line is taken from the order and not from the item, and is read again at each showing
// because the dialog object serves more than one order item.
void TF_ProgramacaoOrdemProducaoDetalheItem::openLinha() {
    Q_Linha.close();
    Q_Linha.params().set(QStringLiteral("ID_LINHA_PRODUCAO"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO")));
    Q_Linha.open();
}

// --- entries ----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheItem::incluiItem() {
    // The dialog opens from the callback given to add(), so the order's own code controls when the
    // new record is started. alteraItem() has no such step and goes straight to showModal().
    orderItems().add([this] { showModal(&TF_DetailGrid5::NovoRegistro); });
}

void TF_ProgramacaoOrdemProducaoDetalheItem::alteraItem() { showModal(&TF_DetailGrid5::AlteraRegistro); }

// --- rules ------------------------------------------------------------------------------------

bool TF_ProgramacaoOrdemProducaoDetalheItem::decideReadOnly() const {
    // An order in state C or a released one locks any item. Otherwise the item decides, and only
    // when it is an existing record under change: 3 units produced lock it, as does one internal
    // label, while a new item stays open whatever those fields hold.
    if (orderValue(QStringLiteral("SITUACAO")).toString() == QLatin1String("C")) return true;
    if (toNumber(orderValue(QStringLiteral("liberado"))) == 1) return true;
    return changing() && (itemNumber(QStringLiteral("quantidade_produzida")) > 0 ||
                          itemNumber(QStringLiteral("qtde_etiqueta_interna")) > 0);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::regraUnidade() {
    // Made-to-order production needs both switches at 1, the one of the production line and the
    // one on the item. The unit choice is then closed by a sales order, or by a customer order in
    // this mode: with ID_ORDEM_VENDA 0 and SEQUENCIAL_PEDIDO 12 it is disabled, but with the
    // line's switch off the same item leaves it enabled.
    const bool encomenda = toNumber(lineRowValue(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))) == 1 &&
                           itemNumber(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")) == 1;
    AdrockDBRadioGroup2->setEnabled(itemNumber(QStringLiteral("ID_ORDEM_VENDA")) <= 0 &&
                                    !(itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO")) > 0 && encomenda));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::regraPedido() {
    // Uses the same pair of switches as regraUnidade(), so the order panel appears exactly where
    // that rule speaks of made-to-order production.
    pnlPedido->setVisible(toNumber(lineRowValue(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))) == 1 &&
                          itemNumber(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")) == 1);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::regraContraMarca() {
    if (itemNumber(QStringLiteral("exige_controle_contra_marca")) != 1) {
        edtContraMarca->setReadOnly(false);
        paint(edtContraMarca, FieldColour::Window);
        btnContraMarca->setEnabled(false);
    } else {
        edtContraMarca->setReadOnly(true);
        paint(edtContraMarca, FieldColour::BtnFace);
        // The button follows b_contrato, so this rule has to run after step 11 of FormShow() and
        // after the read-only lock have settled that button. The field stays read-only in this
        // case, and the value comes through the button.
        btnContraMarca->setEnabled(b_contrato->isEnabled());
    }
}

// --- showing ----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheItem::FormShow() {
    // Both flags stay set until showModal() clears them. The steps below are ordered on purpose:
    // controls are opened first and locked later, and a later step overrides an earlier one on the
    // same control.
    showing_ = true;
    orderItems().dialogShowing = true;
    // 1.
    TF_DetailGrid5::FormShow();
    vAtivaCadProdutoSuprimento = configOn("ativa_cad_produto_suprimento");
    storage->DBCheckEnderecar->setEnabled(true);
    // 2.
    openLinha();
    const QString situacaoOrdem = orderValue(QStringLiteral("SITUACAO")).toString();
    // 3.
    if (situacaoOrdem != QLatin1String("C")) {
        // The dialog object is reused, so locks left by the previous item must be lifted before
        // new ones are decided. DBEdit21 is put back to read-only because this call opens it along
        // with the rest. An order in state C skips the block, as decideReadOnly() locks it anyway.
        host::SetControlsEditable(this, true);
        DBEdit21->setReadOnly(true);
        DBCheckBox2->setEnabled(true);
        labels->DBCheckBox1->setEnabled(true);
        regraUnidade();
        labels->DBComboBox1->setEnabled(true);
    }
    // 4.
    labels->showShelfLife();
    // 5.
    Q_Parametros.close();
    // The parameters depend on the item's company, so they are read again for each item shown. The
    // product is looked up only when the item has a code, which a new item may still lack.
    Q_Parametros.params().set(QStringLiteral("codigo_empresa"), itemValue(QStringLiteral("CODIGO_EMPRESA")));
    Q_Parametros.open();
    if (!itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed().isEmpty()) openProduto();
    // 6. A new item of an order that has items starts at the product (the lot repeats).
    if (inserting()) {
        const double items = toNumber(orderItems().connection()->scalar(
            itemdialog::sql::itensDaOrdem(),
            {{QStringLiteral("ID_TABELA_PCP"), itemValue(QStringLiteral("ID_TABELA_PCP"))}}));
        // focus() ignores a control that is hidden or disabled, so this is a preference and the
        // later steps may still lock the field.
        focus(items > 0 ? DBEdit4 : DBEdit1);
    }
    // 7.
    PgControlDetalhes->setCurrentIndex(0);
    const bool quilos = itemText(QStringLiteral("tipo_unidade_medida")) == QLatin1String("P");
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
    // 8.
    const bool produced = changing() && itemNumber(QStringLiteral("quantidade_produzida")) > 0;
    // Once something was produced, the date, lot, product and the "new" button are closed. The
    // test includes changing(), so a record being inserted takes the other branch even if the
    // quantity field holds a value.
    if (produced) {
        // The casts are needed because a braced list in a range-for must have a single element
        // type, and these are pointers to different widget classes.
        for (QWidget* w :
             {static_cast<QWidget*>(labels->AdrockDBDateTimeEdit3), static_cast<QWidget*>(labels->DBComboBox1),
              static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit4)})
            enable(w, false, FieldColour::Menu);
        AdrockDBRadioGroup2->setEnabled(false);
        b_lote->setEnabled(false);
        b_produto->setEnabled(false);
        B_Novo->setEnabled(false);
    } else {
        // The opposite settings are written out in full because an item shown earlier may have
        // left these controls disabled.
        for (QWidget* w :
             {static_cast<QWidget*>(labels->AdrockDBDateTimeEdit3), static_cast<QWidget*>(labels->DBComboBox1),
              static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit4)})
            enable(w, true, FieldColour::Window);
        // The unit choice is not simply enabled: it has a rule of its own, applied again here.
        regraUnidade();
        b_lote->setEnabled(true);
        b_produto->setEnabled(true);
        B_Novo->setEnabled(true);
    }
    // 9. A reprocessing order run by the workflow keeps its product and lot.
    const bool workflow = orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("R") &&
                          (situacaoOrdem == QLatin1String("A") || situacaoOrdem == QLatin1String("P")) &&
                          configOn("UTILIZA_WF_PRODUCAO");
    // Overrides step 8 for the lot and product. Without the workflow, a quantity of 0 opens them
    // again; with 5 units produced neither branch runs, and the locks of step 8 stay as they are.
    if (workflow) {
        B_Novo->setEnabled(false);
        enable(DBEdit1, false, FieldColour::Menu);
        b_lote->setEnabled(false);
        b_produto->setEnabled(false);
        enable(DBEdit4, false, FieldColour::Menu);
    } else if (itemNumber(QStringLiteral("quantidade_produzida")) == 0) {
        B_Novo->setEnabled(true);
        enable(DBEdit1, true, FieldColour::Window);
        b_lote->setEnabled(true);
        b_produto->setEnabled(true);
        enable(DBEdit4, true, FieldColour::Window);
    }
    // 10.
    labels->showReprocessingLayout();
    // 11.
    if (db::isNullValue(orderValue(QStringLiteral("ID_ORDEM_VENDA")))) {
        enable(DBEdit17, true, FieldColour::Window);
        b_contrato->setEnabled(true);
        Label5->setEnabled(true);
        // setItem() does nothing when the description is already null, so this does not start an
        // edit on an item that has none.
        setItem(QStringLiteral("descricao_ordem_venda"), QVariant());
        if (!productRegistryMode()) {
            enable(labels->edtLayoutEtiquetaInterna, true, FieldColour::Window);
            labels->btnLayoutEtiquetaInterna->setEnabled(true);
        }
    } else {
        // The field stays enabled and is merely painted in the Menu colour. Step 15 tests
        // isEnabled(), so this branch does not by itself keep DBEdit17Exit() from running for an
        // order that has a sales order.
        enable(DBEdit17, true, FieldColour::Menu);
        b_contrato->setEnabled(false);
        Label5->setEnabled(false);
        if (!productRegistryMode()) {
            enable(labels->edtLayoutEtiquetaInterna, false, FieldColour::BtnFace);
            labels->btnLayoutEtiquetaInterna->setEnabled(false);
            // The order's sales order rules out a layout chosen on the item, so the id and its
            // description are cleared together; clearing one alone would leave the two
            // disagreeing.
            setItem(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"), QVariant());
            setItem(QStringLiteral("DESCRICAO_LAYOUT_INTERNA"), QVariant());
        }
    }
    // 12.
    labels->showBoxEndControls();
    labels->showSlaughterDate();
    // 13.
    orderItems().quantidade_anterior = itemNumber(QStringLiteral("quantidade_produzir"));
    orderItems().Registro_Rotulo_Anterior = itemText(QStringLiteral("registro_rotulo"));
    // 14.
    labels->showTraceabilityLock();
    labels->showSlaughterPrintPanel();
    // 15. The settings that follow the sales order are read again.
    // A refusal there (its message shown) must not leave the rest of the rules unapplied:
    // the read-only rule among them.
    if (DBEdit17->isEnabled()) fw::guarded([this] { DBEdit17Exit(); });
    // 16.
    storage->loadTechnicalSheet();
    lblPrioridadeProducao->setVisible(true);
    edtPrioridadeProducao->setVisible(true);
    edtPrioridadeProducao->setFocusPolicy(Qt::StrongFocus);
    // Step 7 already chose the first page; it is chosen again so that the dialog opens there
    // whatever the steps in between have done.
    PgControlDetalhes->setCurrentIndex(0);
    // 17.
    AdrockDBDateTimeEdit1->setEnabled(toNumber(orderValue(QStringLiteral("DATA_PRODUCAO_IGUAL_PROGRAM"))) == 0);
    // 18.
    pnlProcesso->setVisible(
        editor_->productionLine().isActive() && !editor_->productionLine().isEmpty() &&
        toNumber(editor_->productionLine().fieldByName(QStringLiteral("POSSUI_ETAPAS_PRODUCAO")).value()) == 1);
    // 19.
    storage->showDestination();
    storage->showAutoAddressLock();
    // 20.
    labels->reopenLanguages(itemValue(QStringLiteral("sequencial_produto")));
    // 21.
    vDesabilitaTodosCamposParaEdicao = decideReadOnly();
    // Runs after the enabling steps above, which would otherwise undo the lock.
    if (vDesabilitaTodosCamposParaEdicao) {
        // The call below covers the whole dialog, the buttons included. The save button gets back
        // the state it had, and the exit button is enabled so that the user can leave a locked
        // dialog.
        const bool grava = B_Grava->isEnabled();
        host::SetControlsEditable(this, false);
        B_Sair->setEnabled(true);
        B_Grava->setEnabled(grava);
        // These are disabled outright on top of the general lock.
        for (QWidget* w : {static_cast<QWidget*>(DBCheckBox2), static_cast<QWidget*>(labels->DBCheckBox1),
                           static_cast<QWidget*>(AdrockDBRadioGroup2), static_cast<QWidget*>(AdrockDBRadioGroup3),
                           static_cast<QWidget*>(AdrockDBDateTimeEdit1), static_cast<QWidget*>(spnFatorRstDs),
                           static_cast<QWidget*>(storage->chkModificarTara)})
            w->setEnabled(false);
        labels->lockForReadOnly();
    } else {
        labels->applyRegistryLocks();
    }
    // 22.
    const bool notConcluded = itemText(QStringLiteral("SITUACAO")) != QLatin1String("C");
    // This looks at the item's own SITUACAO, whereas step 3 and decideReadOnly() look at the
    // order's; the two can differ.
    host::SetControlsEditable(GroupBox1, notConcluded);
    spnFatorRstDs->setEnabled(notConcluded);
    enable(labels->DBComboBox1, notConcluded, notConcluded ? FieldColour::Window : FieldColour::Menu);
    // 23.
    storage->showTare();
    // 24. A released order keeps its quantities and state.
    const bool released = toNumber(orderValue(QStringLiteral("liberado"))) != 0;
    // Any nonzero value of "liberado" counts as released here. Read-only is set on DBEdit12 but
    // not cleared at this point; lifting it is left to step 3 of a later showing.
    DBRadioSituacao->setEnabled(!released);
    DBEdit12->setEnabled(!released);
    if (released) DBEdit12->setReadOnly(true);
    labels->DBchkEtiquetaPallet->setEnabled(!released);
    // 25.
    if (!itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed().isEmpty()) {
        // Loads the validation row for the product as shown. exigeOrdemVendaExportacao() opens the
        // query again when saving, as the product may have been changed by then.
        Q_Valida_Produto.close();
        Q_Valida_Produto.params().set(QStringLiteral("CODIGO_PRODUTO"), itemText(QStringLiteral("codigo_produto")));
        Q_Valida_Produto.open();
    }
    // 26.
    labels->showPalletGroup();
    regraContraMarca();
    storage->enableTareCheck();
    regraPedido();
}

// --- saving ------------------------------------------------------------------------------------

// An export-line product is produced for a sales order.
void TF_ProgramacaoOrdemProducaoDetalheItem::exigeOrdemVendaExportacao() {
    Q_Valida_Produto.close();
    Q_Valida_Produto.params().set(QStringLiteral("CODIGO_PRODUTO"), itemText(QStringLiteral("codigo_produto")));
    Q_Valida_Produto.open();
    // The sales order is judged by the text in DBEdit17, so spaces alone count as missing. A
    // product not flagged with 1 passes without further checks.
    if (toNumber(firstRow(Q_Valida_Produto, QStringLiteral("PRODUTO_EXPORTACAO"))) != 1 ||
        !DBEdit17->text().trimmed().isEmpty())
        return;
    fw::Messages::warning(tr("O Produto ") + itemText(QStringLiteral("codigo_produto")) +
                              tr(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda "
                                 "para produção!"),
                          {}, this);
    // Throws db::Abort after moving the focus, which stops both callers before they store
    // anything.
    refuse(DBEdit17);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_GravaClick() {
    // Must come before the base class call, which does the saving.
    exigeOrdemVendaExportacao();
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheItem::B_NovoClick() {
    // The marker is set before the exit rules and the insert run, so it is already in place for
    // any code that reads it during them.
    orderItems().sender_insert = QStringLiteral("b_addItem");
    ExecutaOnExit();
    // "Novo" stores the item as "Grava" does, so it asks the same of an export-line product
    // (without the check it stored items that "Grava" refuses).
    exigeOrdemVendaExportacao();
    Grava();
    Novo();
    // The dialog stays open on the new record, so the whole set of rules is applied again;
    // otherwise the locks and baselines of the item just stored would remain.
    FormShow();
}

// Common way in for both entries: entry is the base class method to run, NovoRegistro or
// AlteraRegistro, and it receives the order's item dataset.
void TF_ProgramacaoOrdemProducaoDetalheItem::showModal(void (TF_DetailGrid5::*entry)(db::DataSet*)) {
    // Clears the lot and product locks a previous item may have left, before the entry runs.
    // FormShow() then decides them for the item at hand.
    B_Novo->setEnabled(true);
    enable(DBEdit1, true, FieldColour::Window);
    enable(DBEdit4, true, FieldColour::Window);
    b_lote->setEnabled(true);
    b_produto->setEnabled(true);
    // Clears the two flags in a destructor, so they are reset when the entry returns and also when
    // it throws, for example db::Abort. Plain assignments after the call would be skipped by an
    // exception, and the order's items would go on seeing the dialog as showing.
    struct Shown {
        TF_ProgramacaoOrdemProducaoDetalheItem* d;
        ~Shown() {
            d->showing_ = false;
            d->orderItems().dialogShowing = false;
        }
    } shown{this};
    (this->*entry)(&item());
}
