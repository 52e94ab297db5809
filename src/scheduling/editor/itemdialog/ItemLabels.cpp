// The label settings of the item: language and layouts with their checks, the defaults a
// product or a sales order brings, shelf life, the slaughter date and the traceability
// code, and the pallet label. The controls are built in ItemLabelsUi.cpp.
#include "ItemLabels.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "ItemDialogHost.h"
#include "ItemLabelsSql.h"
#include "ItemStorage.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "U_TAVIX.h"
#include "UiHelpers.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "framework/core/Messages.h"
#include "framework/data/FieldBinder.h"

using editor::ui::FieldColour;
using editor::ui::paint;

namespace itemdialog {

namespace {

// Only exactly 1 counts as on; another non-zero number, such as 2, does not.
bool isOne(const QVariant& v) { return db::toNumber(v) == 1; }

// An id as the messages print it ("12").
QString idText(const QVariant& v) {
    if (db::isNullValue(v)) return {};
    bool ok = false;
    const double d = v.toDouble(&ok);
    // Text that does not parse as a number is shown trimmed, so the message still names what the
    // field holds.
    return ok ? db::formatNumber(d, QString()) : v.toString().trimmed();
}

// Null gives an invalid QDate, which callers must test with isValid before calculating with it.
QDate dateOf(const QVariant& v) {
    if (db::isNullValue(v)) return {};
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return v.toDateTime().date();
}

// In Qt a widget on a hidden page is not visible even if it was never hidden itself, so this is
// false for fields on a tab that is not showing.
bool canFocus(const QWidget* w) { return w && w->isVisible() && w->isEnabled(); }

// Accepts null. Only line edits and date edits are repainted; other widgets just change their
// enabled state.
void enable(QWidget* w, bool on, FieldColour locked = FieldColour::BtnFace) {
    if (!w) return;
    w->setEnabled(on);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w)) paint(w, on ? FieldColour::Window : locked);
}

// The prefix must end with an open parenthesis, which the text here closes: "O Layout (" with id
// 12 gives "O Layout (12) encontra-se inativo!". A free function has no tr(), hence the explicit
// translation context.
QString inactiveLayout(const QString& prefix, const QVariant& id) {
    return prefix + idText(id) +
           QCoreApplication::translate("itemdialog::ItemLabels", ") encontra-se inativo! Por favor, verifique! ");
}

}  // namespace

// The queries get only their SQL here; openQuery gives them a connection and parameters at each
// opening. The dialog is kept by reference and must outlive this object.
ItemLabels::ItemLabels(TF_ProgramacaoOrdemProducaoDetalheItem& dialog)
    : Q_Idioma(nullptr, QStringLiteral("Q_Idioma")),
      Q_Layout_Exp_OV(nullptr, QStringLiteral("Q_Layout_Exp_OV")),
      Q_DataAbateLote(nullptr, QStringLiteral("Q_DataAbateLote")),
      Q_Rastreabilidade(nullptr, QStringLiteral("Q_Rastreabilidade")),
      dlg_(dialog) {
    Q_Idioma.sql() = labelsql::idiomas();
    Q_Layout_Exp_OV.sql() = labelsql::layoutOrdemVenda();
    Q_DataAbateLote.sql() = labelsql::datasAbate();
    Q_Rastreabilidade.sql() = labelsql::rastreabilidade();
}

ItemLabels::~ItemLabels() = default;

// --- what the handlers share ------------------------------------------------------------------

db::Connection* ItemLabels::connection() const {
    // The item's own connection comes first, so the label queries run where the item is edited.
    // The application's database serves when the item has none.
    db::Connection* c = dlg_.item().connection();
    return c ? c : &host::dataBase();
}

QVariant ItemLabels::item(const char* name) const { return dlg_.itemValue(QLatin1String(name)); }

// Trimming makes a field of nothing but spaces count as empty in the checks below.
QString ItemLabels::itemText(const char* name) const { return dlg_.itemText(QLatin1String(name)).trimmed(); }

void ItemLabels::set(const char* name, const QVariant& value) { dlg_.setItem(QLatin1String(name), value); }

// Only a browsing dataset is switched to editing; one that is already inserting or editing is left
// as it is.
void ItemLabels::editItem() {
    db::DataSet& d = dlg_.item();
    if (d.state() == db::DataSetState::Browse) d.edit();
}

// Closing first drops the rows of the previous item or product. The connection is set at every
// opening because the item's may have changed since the last one.
void ItemLabels::openQuery(db::DataSet& query, const db::Params& params) {
    query.close();
    query.setConnection(connection());
    query.params() = params;
    query.open();
}

// The single place that ties a layout to its edit, button, description text and two item columns;
// the click, exit and lock methods all go through it. The widget pointers are borrowed.
ItemLabels::LayoutField ItemLabels::layoutField(Layout which) const {
    switch (which) {
        case Layout::BoxEnd:
            return {DBEdit3, b_layoutP, DBText3, "ID_LAYOUT_EXP", "DESCRICAO_LAYOUT"};
        case Layout::BoxEndSecondary:
            return {edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria, DBText8, "ID_LAYOUT_EXP_SECUNDARIO",
                    "DESCRICAO_LAYOUT_SECUNDARIO"};
        case Layout::Internal:
            return {edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, DBText7, "ID_LAYOUT_ETQ_INTERNA",
                    "DESCRICAO_LAYOUT_INTERNA"};
        case Layout::InternalSecondary:
            return {EdtLayoutEtiquetaInternaSecundaria, BtnEtiquetaInternaSecundaria, TxtEtiquetaInternaSecundaria,
                    "ID_LAYOUT_ETQ_INTERNA_SEC", "DESC_LAYOUT_ETQ_INTERNA_SEC"};
        case Layout::Reprocessing:
            return {DBEdit19, b_layout_reprocesso, DBText5, "ID_LAYOUT_EXP_REPROCESSO", "DESCRICAO_LAYOUT_REPROCESSO"};
        case Layout::Pallet:
            return {edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet, txtLayoutEtiquetaPallet,
                    "ID_LAYOUT_ETIQUETA_PALLET", "DESC_LAYOUT_ETQ_PALLET"};
    }
    // Reached only by a value without a case above. Callers use f.button without testing it, so a
    // new Layout needs its own case.
    return {};
}

void ItemLabels::setLayoutEditable(Layout which, bool editable) {
    const LayoutField f = layoutField(which);
    enable(f.edit, editable);
    f.button->setEnabled(editable);
}

// Both box-end layouts lock and unlock together, captions included. setLayoutEditable changes a
// single layout and leaves its caption alone.
void ItemLabels::enableBoxEndControls(bool enabled) {
    enable(DBEdit3, enabled);
    b_layoutP->setEnabled(enabled);
    lbLayoutProducao->setEnabled(enabled);
    enable(edtLayoutEtiquetaSecundaria, enabled);
    btnLayoutEtiquetaSecundaria->setEnabled(enabled);
    lbLayoutEtiquetaSecundaria->setEnabled(enabled);
}

// --- language -----------------------------------------------------------------------------------

void ItemLabels::reopenLanguages(const QVariant& sequencialProduto) {
    openQuery(Q_Idioma, {{QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}});
}

void ItemLabels::b_idiomaClick() {
    // Code can call this handler directly, so the button's lock is checked here as well.
    if (!b_idioma->isEnabled()) return;
    TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit2);
    // The missing product is refused only when its field can take the focus. Otherwise, as on a
    // hidden tab, the lookup goes ahead.
    if (db::toNumber(item("SEQUENCIAL_PRODUTO")) == 0 && canFocus(dlg_.DBEdit4)) {
        fw::Messages::warning(tr("É Necessário Informar o Produto!"), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::refuse(dlg_.DBEdit4);
    }
    const QVariant id =
        dlg_.lookup(labelsql::lookupIdioma(), {{QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    // An invalid value means nothing was chosen, and the item keeps its language.
    if (!id.isValid()) return;
    set("ID_IDIOMA", id);
    // Running the field's exit puts the chosen id through the same check as a typed one and fills
    // in the description.
    dlg_.runExit(DBEdit2);
}

// Checks the language against those of the product and fills in its description; an empty or 0 id
// only clears the description. productLabelDefaults, insertDefaults and applyRegistryLocks call it
// too, and the abort it may throw ends their remaining steps.
void ItemLabels::DBEdit2Exit() {
    const QVariant id = item("ID_IDIOMA");
    if (db::toNumber(id) == 0) {
        set("DESCRICAO_IDIOMA", QVariant());
        return;
    }
    if (db::toNumber(item("SEQUENCIAL_PRODUTO")) == 0 && canFocus(dlg_.DBEdit4)) {
        fw::Messages::warning(tr("É Necessário Informar o Produto!"), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::refuse(dlg_.DBEdit4);
    }
    // The product the dialog has read; before any, the item's own.
    QVariant produto = dlg_.produto(QStringLiteral("sequencial_produto"));
    if (db::isNullValue(produto)) produto = item("SEQUENCIAL_PRODUTO");
    reopenLanguages(produto);
    // Ids are compared as numbers, so the stored type does not matter, and the search stops at the
    // first match.
    int found = -1;
    const int column = Q_Idioma.fieldIndex(QStringLiteral("ID_IDIOMA"));
    for (int row = 0; row < Q_Idioma.recordCount() && found < 0; ++row)
        if (db::toNumber(Q_Idioma.valueAt(row, column)) == db::toNumber(id)) found = row;
    // Both columns are emptied before the abort, so that the refused id does not stay in the item.
    if (found < 0) {
        fw::Messages::warning(tr("Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos."), {},
                              &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(DBEdit2);
        set("ID_IDIOMA", QVariant());
        set("DESCRICAO_IDIOMA", QVariant());
        throw db::Abort();
    }
    set("DESCRICAO_IDIOMA", Q_Idioma.valueAt(found, Q_Idioma.fieldIndex(QStringLiteral("DESCRICAO"))));
}

// --- layouts ------------------------------------------------------------------------------------

void ItemLabels::layoutClick(Layout which) {
    const LayoutField f = layoutField(which);
    if (!f.button->isEnabled()) return;
    TF_ProgramacaoOrdemProducaoDetalheItem::focus(f.edit);
    // The internal labels may use any layout; the others only active ones.
    const bool activeOnly = which != Layout::Internal && which != Layout::InternalSecondary;
    const QVariant id = dlg_.lookup(labelsql::lookupLayout(activeOnly));
    if (!id.isValid()) return;
    set(f.idColumn, id);
    // The exit reads the id just stored, so the column must be set before this call.
    dlg_.runExit(f.edit);
}

// The layouts follow two rules. An internal id that is not found is refused and cleared. For the
// others the id stays and only a message appears: a box-end layout 12 that is inactive leaves 12
// in the field with an empty description, since that description is looked up among active layouts
// only.
void ItemLabels::layoutExit(Layout which) {
    const LayoutField f = layoutField(which);
    const QVariant id = item(f.idColumn);
    if (which == Layout::Internal || which == Layout::InternalSecondary) {
        // An internal label needs a layout that exists.
        if (db::toNumber(id) == 0) {
            set(f.descriptionColumn, QVariant());
            return;
        }
        const QVariant descricao = host::LookupValue("TAVIX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", {}, id);
        if (db::isNullValue(descricao)) {
            fw::Messages::warning(tr("Layout de etiqueta Inválido!"), {}, &dlg_);
            set(f.idColumn, QVariant());
            set(f.descriptionColumn, QVariant());
            TF_ProgramacaoOrdemProducaoDetalheItem::refuse(f.edit);
        }
        set(f.descriptionColumn, descricao);
        return;
    }
    // The other layouts keep what was typed; the item's own check refuses an inactive one
    // when it is saved.
    if (db::isNullValue(id) || itemText(f.idColumn).isEmpty()) {
        set(f.descriptionColumn, QVariant());
        return;
    }
    // Pallet and reprocessing layouts show their description even when inactive; the message below
    // still appears for them.
    const bool boxEnd = which == Layout::BoxEnd || which == Layout::BoxEndSecondary;
    set(f.descriptionColumn, boxEnd ? host::LookupValue("TAVIX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP",
                                                        host::SqlCondition("ativo = 1"), id)
                                    : host::LookupValue("TAVIX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", {}, id));
    if (host::GetExportLayoutActive(db::toNumber(id)) == 0) {
        fw::Messages::error(
            inactiveLayout(which == Layout::Pallet ? tr("O Layout Etiqueta Pallet (") : tr("O Layout ("), id), {},
            &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::focus(f.edit);
    }
}

// With the option off, the columns are cleared as well as hidden, so a layout the user cannot see
// is not kept in the item.
void ItemLabels::showReprocessingLayout() {
    const bool informed = db::toNumber(dlg_.parametro(QStringLiteral("informar_layout_reprocesso"))) != 0;
    pnlEtiquetaReprocesso->setVisible(informed);
    if (!informed) {
        set("ID_LAYOUT_EXP_REPROCESSO", QVariant());
        set("DESCRICAO_LAYOUT_REPROCESSO", QVariant());
    }
}

// Sets only the locks, not the layout values. The order's sales order takes precedence over the
// item's own. Registry mode is skipped because applyRegistryLocks decides there.
void ItemLabels::showBoxEndControls() {
    if (dlg_.productRegistryMode()) return;
    QVariant ordemVenda = dlg_.orderValue(QStringLiteral("ID_ORDEM_VENDA"));
    if (db::isNullValue(ordemVenda)) ordemVenda = item("ID_ORDEM_VENDA");
    openQuery(Q_Layout_Exp_OV, {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda},
                                {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
    // The fields are locked only when the sales order names a box-end layout for this product; no
    // row or a null leaves them free.
    const bool fromSalesOrder =
        !Q_Layout_Exp_OV.isEmpty() &&
        !db::isNullValue(Q_Layout_Exp_OV.valueAt(0, Q_Layout_Exp_OV.fieldIndex(QStringLiteral("layout_testeira"))));
    enableBoxEndControls(!fromSalesOrder);
}

// Fills in the box-end layout from the order's sales order or, when there is none, from the
// product's material. A layout already in the item is replaced only when the product changed.
void ItemLabels::boxEndDefault(bool productChanged) {
    if (!itemText("ID_LAYOUT_EXP").isEmpty() && !productChanged) return;
    const QVariant ordemVenda = dlg_.orderValue(QStringLiteral("ID_ORDEM_VENDA"));
    if (!db::isNullValue(ordemVenda)) {
        openQuery(Q_Layout_Exp_OV, {{QStringLiteral("ID_ORDEM_VENDA"), ordemVenda},
                                    {QStringLiteral("SEQUENCIAL_PRODUTO"), item("SEQUENCIAL_PRODUTO")}});
        // A sales order without this product leaves both the layout and the locks as they are.
        if (Q_Layout_Exp_OV.isEmpty()) return;
        auto column = [this](const char* name) {
            return Q_Layout_Exp_OV.valueAt(0, Q_Layout_Exp_OV.fieldIndex(QLatin1String(name)));
        };
        const QVariant testeira = column("layout_testeira");
        if (db::isNullValue(testeira)) {
            enableBoxEndControls(true);
        } else if (db::toNumber(column("ativo")) == 0) {
            fw::Messages::error(inactiveLayout(tr("O Layout ("), testeira), {}, &dlg_);
            TF_ProgramacaoOrdemProducaoDetalheItem::refuse(DBEdit3);
        } else {
            set("ID_LAYOUT_EXP", testeira);
            set("DESCRICAO_LAYOUT", column("descricao_layout"));
            enableBoxEndControls(false);
        }
        // An order tied to a sales order ends here in every case, so the material's layout does
        // not stand in for one the sales order leaves out.
        return;
    }
    if (dlg_.productRegistryMode()) return;
    // The layout of the product's material.
    const QVariant layout = dlg_.produto(QStringLiteral("id_layout_exp"));
    // A layout id of 0 has nothing to check. Otherwise the ativo read together with the product
    // decides, without a further query.
    if (db::toNumber(layout) != 0 && db::toNumber(dlg_.produto(QStringLiteral("ativo"))) == 0) {
        fw::Messages::error(inactiveLayout(tr("O Layout ("), layout), {}, &dlg_);
        TF_ProgramacaoOrdemProducaoDetalheItem::refuse(DBEdit3);
    }
    set("ID_LAYOUT_EXP", layout);
    set("DESCRICAO_LAYOUT", dlg_.produto(QStringLiteral("desc_layout")));
    // A layout taken from the material locks the field; without one the user may type it. The
    // secondary box-end layout is not touched.
    const bool empty = itemText("ID_LAYOUT_EXP").isEmpty();
    enable(DBEdit3, empty);
    b_layoutP->setEnabled(empty);
}

// Copies the registry's language and five layouts into the item. The language goes first, and if
// its check aborts, no layout is copied. The reprocessing layout has no registry column here and
// stays as it was.
void ItemLabels::productLabelDefaults() {
    set("ID_IDIOMA", dlg_.produto(QStringLiteral("ID_IDIOMA_ETIQUETA")));
    DBEdit2Exit();
    // The product and the item name these columns differently: ID_LAYOUT_TEST_PADRAO, for example,
    // is stored in the item's ID_LAYOUT_EXP, which layoutField supplies.
    const std::pair<Layout, const char*> defaults[] = {
        {Layout::BoxEnd, "ID_LAYOUT_TEST_PADRAO"},   {Layout::BoxEndSecondary, "ID_LAYOUT_TEST_SECUNDARIO"},
        {Layout::Internal, "ID_LAYOUT_ETQ_INTERNA"}, {Layout::InternalSecondary, "ID_LAYOUT_ETQ_INTERNA_SEC"},
        {Layout::Pallet, "ID_LAYOUT_ETQ_PALLET"},
    };
    for (const auto& [which, column] : defaults) {
        // A null is copied too, so a layout left by the previous product is cleared and its field
        // becomes free.
        const QVariant value = dlg_.produto(QLatin1String(column));
        set(layoutField(which).idColumn, value);
        // The exit works on the id just stored: it fills in the description, and for an internal
        // layout it clears an id that does not exist.
        layoutExit(which);
        // A layout the product registry sets is not typed over.
        setLayoutEditable(which, db::isNullValue(value));
    }
}

// Applies the layouts of a sales order, where null means that it asks for none. The two differ: a
// box-end layout is written only into an empty field, whereas the internal one replaces whatever
// the item holds.
void ItemLabels::salesOrderLayouts(const QVariant& layoutTesteira, const QVariant& layoutInterna) {
    // 1-2. The box-end layout the sales order asks for.
    if (db::isNullValue(layoutTesteira)) {
        // An item whose SITUACAO is "C" does not have its box-end fields freed.
        if (itemText("SITUACAO") != QLatin1String("C")) enableBoxEndControls(true);
    } else {
        // The check comes before any change, so an inactive layout aborts with the item untouched.
        if (host::GetExportLayoutActive(db::toNumber(layoutTesteira)) == 0) {
            fw::Messages::error(inactiveLayout(tr("O Layout ("), layoutTesteira), {}, &dlg_);
            throw db::Abort();
        }
        // If the item already has layout 5 and the sales order asks for 7, then 5 stays, and the
        // fields are locked all the same.
        if (itemText("ID_LAYOUT_EXP").isEmpty()) {
            set("ID_LAYOUT_EXP", layoutTesteira);
            set("DESCRICAO_LAYOUT",
                host::LookupValue("TAVIX_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", {}, layoutTesteira));
        }
        enableBoxEndControls(false);
    }
    // 3-4. The internal layout: the sales order's, else the product's, else typed.
    if (db::isNullValue(layoutInterna)) {
        // The exit runs after the column is set, because it reads the id from the item to find the
        // description.
        const QVariant produto = dlg_.produto(QStringLiteral("ID_LAYOUT_ETQ_INTERNA"));
        if (db::isNullValue(produto)) {
            setLayoutEditable(Layout::Internal, true);
            set("ID_LAYOUT_ETQ_INTERNA", QVariant());
            set("DESCRICAO_LAYOUT_INTERNA", QVariant());
        } else {
            set("ID_LAYOUT_ETQ_INTERNA", produto);
            layoutExit(Layout::Internal);
            setLayoutEditable(Layout::Internal, false);
        }
    } else {
        set("ID_LAYOUT_ETQ_INTERNA", layoutInterna);
        layoutExit(Layout::Internal);
        setLayoutEditable(Layout::Internal, false);
    }
}

// Works in registry mode only. The first step locks filled fields whatever the dialog is doing;
// the second compares the item with the product and runs only while inserting or changing.
void ItemLabels::applyRegistryLocks() {
    if (!dlg_.productRegistryMode()) return;
    // 1. What the registry filled in is not changed here.
    if (!DBComboBox1->currentText().isEmpty()) DBComboBox1->setEnabled(false);
    if (!dlg_.DBEdit21->text().isEmpty()) dlg_.DBEdit21->setEnabled(false);
    // The storage part and its controls may be absent, so each pointer is tested. chkModificarTara
    // is the exception that is enabled, not locked.
    if (ItemStorage* s = dlg_.storage.get()) {
        if (s->DBCheckEnderecar && !db::isNullValue(item("ENDERECAR_AUTOMATICAMENTE")))
            s->DBCheckEnderecar->setEnabled(false);
        if (s->DBEdit_Camara && !s->DBEdit_Camara->text().isEmpty()) s->DBEdit_Camara->setEnabled(false);
        if (s->DBEdit_Endereco && !s->DBEdit_Endereco->text().isEmpty()) s->DBEdit_Endereco->setEnabled(false);
        if (s->chkModificarTara) s->chkModificarTara->setEnabled(true);
    }
    if (!dlg_.insertingOrChanging()) return;
    // 2. A language or layout equal to the product's registry value is locked.
    dlg_.openProduto();
    // Carrying the exit as a function lets the language and the layouts share one loop. The table
    // lives only for this call, so capturing this is sufficient.
    struct Pair {
        QLineEdit* edit;
        QToolButton* button;
        const char* itemColumn;
        const char* productColumn;
        std::function<void()> exit;
    };
    const Pair pairs[] = {
        {DBEdit2, b_idioma, "ID_IDIOMA", "ID_IDIOMA_ETIQUETA", [this] { DBEdit2Exit(); }},
        {DBEdit3, b_layoutP, "ID_LAYOUT_EXP", "ID_LAYOUT_TEST_PADRAO", [this] { layoutExit(Layout::BoxEnd); }},
        {edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria, "ID_LAYOUT_EXP_SECUNDARIO",
         "ID_LAYOUT_TEST_SECUNDARIO", [this] { layoutExit(Layout::BoxEndSecondary); }},
        {edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, "ID_LAYOUT_ETQ_INTERNA", "ID_LAYOUT_ETQ_INTERNA",
         [this] { layoutExit(Layout::Internal); }},
        {EdtLayoutEtiquetaInternaSecundaria, BtnEtiquetaInternaSecundaria, "ID_LAYOUT_ETQ_INTERNA_SEC",
         "ID_LAYOUT_ETQ_INTERNA_SEC", [this] { layoutExit(Layout::InternalSecondary); }},
        {edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet, "ID_LAYOUT_ETIQUETA_PALLET", "ID_LAYOUT_ETQ_PALLET",
         [this] { layoutExit(Layout::Pallet); }},
    };
    for (const Pair& p : pairs) {
        const double value = db::toNumber(item(p.itemColumn));
        // The test for more than 0 keeps an empty field free when the product has no value either,
        // as 0 would equal 0. An item with 12 is locked if the product also has 12 and stays free
        // if the product has 15.
        const bool locked = value > 0 && value == db::toNumber(dlg_.produto(QLatin1String(p.productColumn)));
        // In read-only mode this may add a lock but does not lift one.
        if (locked || !dlg_.readOnlyMode()) {
            enable(p.edit, !locked);
            p.button->setEnabled(!locked);
        }
        // The exit runs for locked fields too, so that the description matches the id. It may show
        // a message, clear an internal layout or abort on a language.
        p.exit();
    }
}

// Steps such as showShelfLife enable fields one by one, so this lock has to come after them.
void ItemLabels::lockForReadOnly() { host::SetControlsEditable(dlg_.tabEtiquetas, false); }

// --- defaults of a new item -----------------------------------------------------------------------

void ItemLabels::insertDefaults() {
    // Without a language in the registry, the first row of Q_Idioma is taken, provided that query
    // is already open; reopenLanguages opens it for a product.
    QVariant idioma = dlg_.produto(QStringLiteral("ID_IDIOMA_ETIQUETA"));
    if (db::isNullValue(idioma) && Q_Idioma.isActive() && !Q_Idioma.isEmpty())
        idioma = Q_Idioma.valueAt(0, Q_Idioma.fieldIndex(QStringLiteral("ID_IDIOMA")));
    set("ID_IDIOMA", idioma);
    DBEdit2Exit();
    const QVariant formato = dlg_.produto(QStringLiteral("FORMATO_PADRAO_DATA"));
    // A missing date format leaves the item's own in place, whereas the shelf-life days are
    // written even when null.
    if (!db::isNullValue(formato)) set("FORMATO_DATA_ETIQUETA", formato);
    set("DIAS_VALIDADE", dlg_.produto(QStringLiteral("DIAS_VALIDADE")));
    showValidityDate();
}

// --- shelf life -----------------------------------------------------------------------------------

// The validity counts from the slaughter date or from the label date, as the product says.
QVariant ItemLabels::baseDate() const {
    // Any value but "A", an empty one included, counts from the label date.
    return itemText("CALCULA_VALIDADE_SOBRE") == QLatin1String("A") ? item("DATA_ABATE") : item("DATA_ETIQUETA");
}

// Adds the days to the base date: 20 March with 30 days shows 19 April. A fraction of a day is cut
// off, and a missing date or day count empties the text.
void ItemLabels::showValidityDate() {
    const QDate base = dateOf(baseDate());
    const QVariant days = item("DIAS_VALIDADE");
    lbDataValidade->setText(base.isValid() && !db::isNullValue(days)
                                ? db::formatDateTime(base.addDays(static_cast<qint64>(db::toNumber(days))), QTime(),
                                                     QStringLiteral("dd/mm/yyyy"))
                                : QString());
}

void ItemLabels::showValidity() {
    const bool visible = !db::isNullValue(baseDate()) && !db::isNullValue(item("DIAS_VALIDADE"));
    // The casts give the list a single element type, which pointers to different widget classes
    // would not.
    for (QWidget* w : {static_cast<QWidget*>(lbNomeDataValidade), static_cast<QWidget*>(lbDataValidade),
                       static_cast<QWidget*>(lblDiasValidade), static_cast<QWidget*>(spnDiasValidade)})
        w->setVisible(visible);
    showValidityDate();
}

void ItemLabels::showShelfLife() {
    // The first label step of every showing. The dialog is reused from item to item: the
    // language and layout fields start free, and the rules of this showing lock what they must
    // (a layout locked by the previous item's product stayed locked for the next item).
    enable(DBEdit2, true);
    b_idioma->setEnabled(true);
    for (Layout which : {Layout::BoxEnd, Layout::BoxEndSecondary, Layout::Internal, Layout::InternalSecondary,
                         Layout::Reprocessing, Layout::Pallet})
        setLayoutEditable(which, true);
    // The loop above leaves the captions alone; this call also frees those of the box-end layouts.
    enableBoxEndControls(true);

    const bool typed = isOne(dlg_.linha(QStringLiteral("PERMITE_INFORMAR_DIAS_VALIDADE")));
    // The item is put into edit state before the spin box bound to it is freed for typing.
    if (typed) editItem();
    spnDiasValidade->setEnabled(typed);
    showValidity();
}

// labelDateExit and slaughterDateExit split the work: each refreshes the validity only when its
// own date is the base, so changing the other date leaves it alone.
void ItemLabels::labelDateExit() {
    // Only when the validity counts from the label date (the product's default).
    if (itemText("CALCULA_VALIDADE_SOBRE") == QLatin1String("A")) return;
    showDays();
    showValidity();
}

void ItemLabels::slaughterDateExit() {
    // The traceability code depends on the slaughter date whatever the validity counts from, so it
    // is worked out before the return below.
    traceabilityCode();
    if (itemText("CALCULA_VALIDADE_SOBRE") != QLatin1String("A")) return;
    showDays();
    showValidity();
}

void ItemLabels::spnDiasValidadeExit() { showValidityDate(); }

// The spin box shows the item's days again through its binder, so that showing them writes
// nothing (a null would become 0).
void ItemLabels::showDays() {
    // A spin box without a binder is left as it is.
    if (fw::FieldBinder* b = fw::FieldBinder::binderOf(spnDiasValidade)) b->refresh();
}

// --- slaughter date and traceability ---------------------------------------------------------------

void ItemLabels::takeSlaughterDate() {
    // Takes the raw materials' slaughter date into the item when there is at least one, printing
    // the traceability is ticked and SITUACAO is not "C". Otherwise the date in the item stays.
    openQuery(Q_DataAbateLote, {{QStringLiteral("ID_TABELA_PCP"), item("ID_TABELA_PCP")}});
    if (Q_DataAbateLote.isEmpty()) return;
    const int count = Q_DataAbateLote.fieldIndex(QStringLiteral("quantidade_datas_diferentes"));
    if (db::toNumber(Q_DataAbateLote.valueAt(0, count)) < 1 || !cbIMPRIME_RASTREABILIDADE->isChecked()) return;
    editItem();
    if (itemText("SITUACAO") == QLatin1String("C")) return;
    set("DATA_ABATE", Q_DataAbateLote.valueAt(0, Q_DataAbateLote.fieldIndex(QStringLiteral("data_abate"))));
    // The date must be stored first, because the code is worked out from the item's DATA_ABATE.
    traceabilityCode();
}

void ItemLabels::showSlaughterDate() {
    openQuery(Q_DataAbateLote, {{QStringLiteral("ID_TABELA_PCP"), item("ID_TABELA_PCP")}});
    const double dates = Q_DataAbateLote.isEmpty()
                             ? 0
                             : db::toNumber(Q_DataAbateLote.valueAt(
                                   0, Q_DataAbateLote.fieldIndex(QStringLiteral("quantidade_datas_diferentes"))));
    // The raw materials' own date is not typed over.
    enable(AdrockDBDateTimeEdit4, dates < 1);
    // This lock must be set before takeSlaughterDate: traceabilityCode replaces the code without
    // asking when DBEdit18 is locked, and asks the user when it is free.
    enable(DBEdit18, dates < 1);
    takeSlaughterDate();
}

// Works out the code from the company, SIF, slaughter date and order. Without a date there is no
// code, so the column is cleared.
void ItemLabels::traceabilityCode() {
    if (db::isNullValue(item("DATA_ABATE"))) {
        set("RASTREABILIDADE", QVariant());
        return;
    }
    openQuery(Q_Rastreabilidade, labelsql::rastreabilidadeParams(*connection(), item("CODIGO_EMPRESA"), item("SIF"),
                                                                 item("DATA_ABATE"), item("ID_TABELA_PCP")));
    const QVariant code = Q_Rastreabilidade.valueAt(0, 0);
    const QString current = itemText("RASTREABILIDADE");
    // An empty or locked field takes the new code at once. With "0451" in a free field and "0452"
    // worked out, the user is asked, and a no keeps "0451".
    if (current.isEmpty() || !DBEdit18->isEnabled()) {
        set("RASTREABILIDADE", code);
        return;
    }
    // Nothing to ask when the code would stay as it is.
    if (current == code.toString().trimmed()) return;
    if (fw::Messages::yesNo(tr("Deseja atualizar o campo Rastreabilidade?"), {}, &dlg_)) set("RASTREABILIDADE", code);
}

void ItemLabels::cbIMPRIME_RASTREABILIDADEClick() {
    // A change of the box outside a showing must not write to the item or clear its date and code.
    if (!dlg_.showing()) return;
    editItem();
    set("IMPRIME_RASTREABILIDADE", cbIMPRIME_RASTREABILIDADE->isChecked() ? 1 : 0);
    // Ticking fetches the raw materials' date and code again; unticking discards both, including
    // what was typed.
    if (cbIMPRIME_RASTREABILIDADE->isChecked()) {
        takeSlaughterDate();
    } else {
        set("DATA_ABATE", QVariant());
        set("RASTREABILIDADE", QVariant());
    }
}

void ItemLabels::showTraceabilityLock() {
    bool rawMaterialSif = false;
    const QString tipo = dlg_.orderValue(QStringLiteral("tipo_processo")).toString();
    // The query for the raw material's number runs only when the labels follow the European rules
    // and the process type is "T" or "D". A null result leaves the fields free.
    if (dlg_.editor()->labelsForEuropeanUnion() && (tipo == QLatin1String("T") || tipo == QLatin1String("D")))
        rawMaterialSif = !db::isNullValue(connection()->scalar(
            labelsql::sifMateriaPrima(), {{QStringLiteral("ID_TABELA_PCP"), item("ID_TABELA_PCP")}}));
    // The raw material's inspection number is printed as it is.
    cbIMPRIME_RASTREABILIDADE->setEnabled(!rawMaterialSif);
    dlg_.DBEdit20->setEnabled(!rawMaterialSif);
    paint(dlg_.DBEdit20, rawMaterialSif ? FieldColour::BtnFace : FieldColour::White);
}

void ItemLabels::showSlaughterPrintPanel() {
    const bool visible = TF_ProgramacaoOrdemProducaoDetalheItem::configOn("PERMITE_DATA_ABATE_IMPRES_ETQ") &&
                         dlg_.orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("R");
    PnlImprimeDataAbate->setVisible(visible);
    if (visible) {
        // Showing the panel does not click the box, so the lock for its present state is applied
        // here.
        DBCheckDataAbateProducaoClick();
    } else {
        // The dialog is reused: a lock left by an earlier item of a reprocessing order goes
        // with the option that set it.
        pnlDataAbate->setEnabled(true);
        paint(AdrockDBDateTimeEdit4, FieldColour::Window);
        paint(DBEdit18, FieldColour::Window);
    }
}

void ItemLabels::DBCheckDataAbateProducaoClick() {
    // A reprocessing order printing the slaughter date at the output takes it from the
    // reprocessed boxes, not from here.
    const bool locked = DBCheckDataAbateProducao->isChecked() &&
                        dlg_.orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("R");
    // In Qt a child of a disabled panel counts as disabled whatever its own setting. The panel's
    // lock therefore adds to those showSlaughterDate puts on single fields and does not replace
    // them.
    pnlDataAbate->setEnabled(!locked);
    paint(AdrockDBDateTimeEdit4, locked ? FieldColour::BtnFace : FieldColour::Window);
    paint(DBEdit18, locked ? FieldColour::BtnFace : FieldColour::Window);
}

// --- pallet label ------------------------------------------------------------------------------------

void ItemLabels::palletGroupEditable(bool editable) { host::SetControlsEditable(grpbxPallet, editable); }

// While showing, the item's column decides; DBchkEtiquetaPalletClick goes by the check box
// instead. In both cases a disabled check box keeps the group locked.
void ItemLabels::showPalletGroup() {
    palletGroupEditable(isOne(item("IMPRIME_ETIQUETA_PALLET")) && DBchkEtiquetaPallet->isEnabled());
}

void ItemLabels::DBchkEtiquetaPalletClick() {
    palletGroupEditable(DBchkEtiquetaPallet->isChecked() && DBchkEtiquetaPallet->isEnabled());
    // Ticking only proposes an amount where there is none; one already entered is kept.
    palletSize(false);
}

// The old amount is in the old unit, so a change of unit recalculates it even if it was typed.
void ItemLabels::cxDBRdUnidadePalletClick() { palletSize(dlg_.insertingOrChanging()); }

// Proposes the pallet's amount from the product's boxes per pallet. With 40 boxes of gross weight
// 20.5, unit "K" gives 40 * 20.5 = 820 and unit "C" gives 40; another unit leaves the amount
// alone. Nothing is written outside inserting or changing, or with the pallet label unticked.
void ItemLabels::palletSize(bool force) {
    if (!dlg_.insertingOrChanging() || !DBchkEtiquetaPallet->isChecked()) return;
    if (db::toNumber(item("QUANTIDADE_PRODUZIDA_PALLET")) != 0 && !force) return;
    const QString unidade = itemText("UNIDADE_PRODUZIDA_PALLET");
    const QVariant caixas = dlg_.produto(QStringLiteral("QUANTIDADE_CAIXA_PALLET"));
    if (unidade == QLatin1String("K"))
        set("QUANTIDADE_PRODUZIDA_PALLET",
            db::toNumber(caixas) * db::toNumber(dlg_.produto(QStringLiteral("PESO_BRUTO"))));
    else if (unidade == QLatin1String("C"))
        set("QUANTIDADE_PRODUZIDA_PALLET", caixas);
}

}  // namespace itemdialog
