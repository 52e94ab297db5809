/*
 * Lets the user enter manual weighings one after another: lot, product, weight, then Enter to
 * store and go on. The fields are bound to the base form's MainTable, and leaving the lot or
 * product field runs a check that fills in the description and remembers the accepted value. When
 * a new row is appended, the weighings object calls back and the remembered lot and product are
 * put in and checked again. inExit_ is shared by both checks so that moving the focus in one does
 * not start the other. The lookup buttons write the chosen value and run the same checks.
 */
#include "TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QToolButton>
#include <QVBoxLayout>
#include <stdexcept>

#include "ManualWeighings.h"
#include "ModuleObjects.h"
#include "OrderManualWeighings.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/FieldBinders.h"
#include "framework/forms/LookupKey.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {
using db::isNullValue;
using db::toNumber;

// The cast is unchecked, so the global must point to a form of this type. A null pointer becomes
// an exception here instead of a crash in the lookup handlers.
TF_PesquisaGlobal5* pesquisa() {
    auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!p) throw std::runtime_error("Pesquisa indisponível");
    return p;
}

// Key_Return is the main key and Key_Enter the one on the keypad. The type is tested first because
// the cast is valid for key events only.
bool isEnter(QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}
}  // namespace

// Enter in the weight field is the window's before the base's Enter-moves-on sees it: both
// watch the whole application, and the filter installed last runs first.
class TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::EnterKey : public QObject {
public:
    // Being a child of the window, the filter is deleted with it, and Qt drops a destroyed object
    // from the application's filters.
    explicit EnterKey(TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* window) : QObject(window), w_(window) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        // An application filter sees the events of every object in the GUI thread, so whatever is
        // not Enter on edtPeso is let through at once. Returning true consumes the key; false,
        // also when FormKeyPress declines, lets it travel on to the other filters and the field.
        if (watched != w_->edtPeso || !isEnter(event)) return false;
        return w_->FormKeyPress();
    }

private:
    TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual* w_;
};

TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual(
    rawmaterials::manual::OrderManualWeighings& weighings, QWidget* parent)
    : TF_DetailGrid5(parent), weighings_(weighings) {
    using namespace editor::ui;
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual"));
    auto* grid = new QGridLayout;
    lblLote_ = caption(ClientArea, "lblLote");
    edtLote = edit(ClientArea, "edtLote", 90);
    btnLote = lookupButton(ClientArea, "btnLote");
    txtLote = dbText(ClientArea, "txtLote", 280);
    lblProduto_ = caption(ClientArea, "lblProduto");
    edtProduto = edit(ClientArea, "edtProduto", 90);
    btnProduto = lookupButton(ClientArea, "btnProduto");
    txtProduto = dbText(ClientArea, "txtProduto", 280);
    lblNumero_ = caption(ClientArea, "lblNumero");
    edtNumero = edit(ClientArea, "edtNumero", 90);
    // The number is computed, not typed. Without a focus policy, neither Tab nor a mouse click
    // stops in the field.
    edtNumero->setReadOnly(true);
    edtNumero->setFocusPolicy(Qt::NoFocus);
    lblPeso_ = caption(ClientArea, "lblPeso");
    edtPeso = edit(ClientArea, "edtPeso", 90);
    lblOrdemProducao_ = caption(ClientArea, "lblOrdemProducao");
    txtOrdemProducao = dbText(ClientArea, "txtOrdemProducao", 90);
    grid->addWidget(lblLote_, 0, 0);
    grid->addLayout(codeRow(edtLote, btnLote, txtLote), 0, 1);
    grid->addWidget(lblProduto_, 1, 0);
    grid->addLayout(codeRow(edtProduto, btnProduto, txtProduto), 1, 1);
    grid->addWidget(lblNumero_, 2, 0);
    grid->addWidget(edtNumero, 2, 1, Qt::AlignLeft);
    grid->addWidget(lblPeso_, 3, 0);
    grid->addWidget(edtPeso, 3, 1, Qt::AlignLeft);
    grid->addWidget(lblOrdemProducao_, 4, 0);
    grid->addWidget(txtOrdemProducao, 4, 1, Qt::AlignLeft);
    auto* layout = new QVBoxLayout(ClientArea);
    layout->addLayout(grid);
    layout->addStretch();
    // Tab follows the order of entry: lot, product, weight.
    setTabOrder(edtLote, edtProduto);
    setTabOrder(edtProduto, edtPeso);
    fw::lookupOnF3(edtLote, btnLote);
    fw::lookupOnF3(edtProduto, btnProduto);

    auto* lote = new fw::LineEditBinder(edtLote, DS_MainTable, QStringLiteral("NUMERO_LOTE"));
    // edtLoteExit reads NUMERO_LOTE from the table, not the text of the edit, so it depends on the
    // binder having stored the typed value before this hook runs. The product hook below works the
    // same way.
    lote->setOnExit([this](QWidget*) { edtLoteExit(); });
    new fw::LabelBinder(txtLote, DS_MainTable, QStringLiteral("DESCRICAO_LOTE"));
    auto* produto =
        new fw::LineEditBinder(edtProduto, DS_MainTable, QStringLiteral("CODIGO_PRODUTO"), {.upperCase = true});
    produto->setOnExit([this](QWidget*) { edtProdutoExit(); });
    new fw::LabelBinder(txtProduto, DS_MainTable, QStringLiteral("DESCRICAO_PRODUTO"));
    new fw::LineEditBinder(edtNumero, DS_MainTable, QStringLiteral("NUMERO"));
    new fw::NumericEditBinder(edtPeso, DS_MainTable, QStringLiteral("PESO"), QStringLiteral(",0.000"));
    new fw::LabelBinder(txtOrdemProducao, DS_MainTable, QStringLiteral("ID_TABELA_PCP"));
    connect(btnLote, &QToolButton::clicked, this, fw::guardedSlot([this] { btnLoteClick(); }));
    connect(btnProduto, &QToolButton::clicked, this, fw::guardedSlot([this] { btnProdutoClick(); }));
    new EnterKey(this);

    // What a new weighing carries over from the last one.
    weighings_.afterInsert = [this] {
        // Without a table there is no row to fill, and setField would use a null pointer.
        if (MainTable) carryOver();
    };
    // Called here because a virtual call made from the base constructor would not reach this
    // class's version, and the labels did not exist then.
    retranslateUi();
}

// The weighings object outlives the window and its handler captured this; left in place, the next
// append would call into a destroyed window.
TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::~TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual() {
    weighings_.afterInsert = nullptr;
}

void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::retranslateUi() {
    TF_DetailGrid5::retranslateUi();
    setWindowTitle(tr("Matéria-Prima"));
    lblLote_->setText(tr("Lote"));
    lblProduto_->setText(tr("Produto"));
    lblNumero_->setText(tr("Número(Sequencia)"));
    lblPeso_->setText(tr("Peso"));
    lblOrdemProducao_->setText(tr("OP"));
}

// Neither this nor setField tests MainTable, so it must be set before either is called.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::field(const char* name) const {
    return MainTable->fieldByName(QLatin1String(name)).value();
}

// A row that is only being browsed is put into edit mode first. Writing a lot or product this way
// does not run its check here; the callers run edtLoteExit or edtProdutoExit afterwards.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::setField(const char* name, const QVariant& v) {
    if (!MainTable->isEditing()) MainTable->edit();
    MainTable->fieldByName(QLatin1String(name)).setValue(v);
}

// False for a missing table as well, so the fields are then treated as those of a stored weighing.
bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::inserting() const {
    return MainTable && MainTable->state() == db::DataSetState::Insert;
}

// The remembered values last as long as the window unless this is called; afterwards the next new
// weighing starts with lot and product empty.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::ForgetCarryOver() {
    vLoteAnterior = QVariant();
    vProdutoAnterior = QVariant();
}

// Runs for each appended row. The fields are unlocked first, then the lot goes before the product,
// because an accepted product moves the focus on to the weight, the one value left to type. A
// refused lot throws, so the product is not carried over either; a refused product just returns.
// The product check also computes the number to show.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::carryOver() {
    desabilitaEdicao();
    // A carried value that is refused now (the lot closed meanwhile) leaves its field for
    // the user; the new weighing stays.
    try {
        if (!isNullValue(vLoteAnterior)) {
            setField("NUMERO_LOTE", vLoteAnterior);
            edtLoteExit();
        }
        if (!isNullValue(vProdutoAnterior)) {
            setField("CODIGO_PRODUTO", vProdutoAnterior);
            edtProdutoExit();
        }
    } catch (const db::Abort&) {
    }
}

// The starting field is chosen before the base FormShow runs, so that it is in place by then: the
// weight if the row already has a product, otherwise the lot.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormShow() {
    const QVariant product = MainTable ? field("CODIGO_PRODUTO") : QVariant();
    FirstTabField = !isNullValue(product) && !product.toString().trimmed().isEmpty() ? edtPeso : edtLote;
    TF_DetailGrid5::FormShow();
    // Read once per showing and kept for edtLoteExit and btnLoteClick. A changed setting reaches
    // them when the window is shown again, while the check before the post reads it afresh.
    utiliza_rendimento = weighings_.lotsByFamily() ? 1 : 0;
    desabilitaEdicao();
}

// Lot and product can be changed only while a row is being inserted, matching the update
// statement, which writes the weight alone. It has to run again whenever the table moves between a
// new and a stored row; carryOver and FormShow do so.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::desabilitaEdicao() {
    using editor::ui::FieldColour;
    const bool newOne = inserting();
    for (QLineEdit* e : {edtLote, edtProduto}) {
        e->setReadOnly(!newOne);
        editor::ui::paint(e, newOne ? FieldColour::Window : FieldColour::BtnFace);
    }
    // Read-only in both states; just the colour follows the other fields.
    edtNumero->setReadOnly(true);
    editor::ui::paint(edtNumero, newOne ? FieldColour::Window : FieldColour::BtnFace);
    btnLote->setEnabled(newOne);
    btnProduto->setEnabled(newOne);
}

// The surrounding query must name the product table p and bind ID_TABELA_PCP and
// ID_LINHA_PRODUCAO, as edtProdutoExit and btnProdutoClick do. The match is by codigo_material, so
// it is wider than rawMaterialOf, which wants the exact product in the order; that stricter test
// decides when the weighing is stored.
QString TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::productFilter() const {
    // Products of the material of one of the order's raw materials on its line.
    return QStringLiteral(
        "exists (select 1 from tavix_pcp.tabela_pcp t\n"
        "          join tavix_pcp.ordem_producao op on op.id_tabela_pcp = t.id_tabela_pcp\n"
        "          join tavix_pcp.linha_producao lp on lp.id_linha_producao = t.id_linha_producao\n"
        "          join tavix_ven.produto pr on pr.sequencial_produto = op.sequencial_produto\n"
        "         where t.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)\n"
        "           and t.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)\n"
        "           and coalesce(op.sobra, 0) = 0\n"
        "           and pr.codigo_material = p.codigo_material)");
}

// Checks the product against the order, then fills in its description and, for a new row, the
// number to show. An accepted product is remembered and sends the focus to the weight.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtProdutoExit() {
    if (!MainTable || !MainTable->isEditing() || inExit_) return;
    // Sending the focus back to a refused field leaves the other one: its check waits for
    // the user instead of answering this one.
    const QScopedValueRollback<bool> exiting(inExit_, true);
    const QString code = field("CODIGO_PRODUTO").toString().trimmed();
    // An empty code or "0" counts as nothing entered and leaves the other fields as they are.
    if (code.isEmpty() || code == QLatin1String("0")) return;
    const db::Result r = weighings_.rawMaterials().connection()->query(
        QStringLiteral("select /*PRG #0000*/ p.sequencial_produto, p.descricao, p.codigo_produto, p.tara_carretilha,\n"
                       "       p.tara_gancheira, p.apuracao_quantidade_expedida\n"
                       "  from tavix_ven.produto p\n"
                       " where p.codigo_produto = :CODIGO and ") +
            productFilter(),
        {{QStringLiteral("CODIGO"), code},
         {QStringLiteral("ID_TABELA_PCP"), weighings_.orderValue(QStringLiteral("ID_TABELA_PCP"))},
         {QStringLiteral("ID_LINHA_PRODUCAO"), weighings_.orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}});
    // Description and number are cleared so that they do not stay beside a code they do not belong
    // to. Unlike the lot check, this one returns without throwing, so the caller carries on.
    if (r.rowCount() == 0) {
        setField("DESCRICAO_PRODUTO", {});
        setField("NUMERO", {});
        fw::Messages::error(
            tr("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"), {},
            this);
        if (isVisible() && edtProduto->isEnabled()) edtProduto->setFocus();
        return;
    }
    setField("DESCRICAO_PRODUTO", r.value(0, 1));
    if (inserting()) {
        // What the window shows; the number is taken again when the weighing is stored.
        const rawmaterials::manual::RawMaterialOfProduct m = weighings_.rawMaterialOf(code);
        // With a highest stored number of 7 the window shows 8. A raw material without weighings,
        // or a product that rawMaterialOf does not find, shows 1.
        numero_carcaca = (m.found ? weighings_.highestPieceNumber(m.idOrdemProducao) : 0) + 1;
        setField("NUMERO", numero_carcaca);
    }
    // Reached only after the code was accepted, so a refused one does not replace the last good
    // product.
    vProdutoAnterior = code;
    if (isVisible() && edtPeso->isEnabled()) edtPeso->setFocus();
}

// Checks the lot in up to two steps, family and then the lookup's rules, and fills in its
// description. A refusal leaves by db::Abort, so callers stop too unless they catch it, as
// carryOver does.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::edtLoteExit() {
    if (!MainTable || !MainTable->isEditing() || inExit_) return;
    const QScopedValueRollback<bool> exiting(inExit_, true);
    const QVariant lot = field("NUMERO_LOTE");
    // The lot is optional: an empty one clears the description and is not an error.
    if (isNullValue(lot) || lot.toString().trimmed().isEmpty()) {
        setField("DESCRICAO_LOTE", {});
        return;
    }
    db::Connection& c = *weighings_.rawMaterials().connection();
    const QVariant company = weighings_.orderValue(QStringLiteral("CODIGO_EMPRESA"));
    const QVariant family = weighings_.orderValue(QStringLiteral("ID_FAMILIA"));
    // The focus goes back before the throw, while inExit_ is still true, so the exit of the field
    // being left does not start a second check. The throw also keeps a refused lot out of
    // vLoteAnterior.
    auto refuse = [this](const QString& text) {
        fw::Messages::error(text, {}, this);
        if (isVisible() && edtLote->isEnabled()) edtLote->setFocus();
        throw db::Abort();
    };
    // A null scalar means no row links this lot number of the company to the order's family. This
    // step also covers stored rows being edited, whereas the one below is for new rows.
    if (utiliza_rendimento == 1) {
        const bool ofFamily = !isNullValue(
            c.scalar(QStringLiteral(
                         "select 1 from tavix_pcp.parametro_lote l\n"
                         "  join tavix_pcp.familia_lote f on f.id_parametro_lote = l.id_parametro_lote\n"
                         " where l.codigo_empresa = cast(:EMPRESA as numeric)\n"
                         "   and l.numero_lote = cast(:LOTE as numeric) and f.id_familia = cast(:FAMILIA as numeric)\n"
                         " limit 1"),
                     {{QStringLiteral("EMPRESA"), company},
                      {QStringLiteral("LOTE"), toNumber(lot)},
                      {QStringLiteral("FAMILIA"), family}}));
        if (!ofFamily)
            refuse(tr("Este Lote não pertence à Família ") +
                   c.scalar(QStringLiteral("select descricao from tavix_pcp.familia\n"
                                           " where id_familia = cast(:FAMILIA as numeric)"),
                            {{QStringLiteral("FAMILIA"), family}})
                       .toString() +
                   QStringLiteral("!"));
    }
    // A typed lot answers to the lookup's rules: an active lot of the company that is open
    // to the user by name.
    if (inserting()) {
        QString why;
        // The family argument is false because membership was tested above, with a message of its
        // own. The returned id is dropped; beforePost asks again and stores the id it gets then.
        rawmaterials::manual::LotCheck::accept(c, company, lot, weighings_.currentUser(), false, family, &why);
        if (!why.isEmpty()) refuse(why);
    }
    vLoteAnterior = lot;
    // One number may match several lots of the company. Descending order on ativo puts an active
    // one first, and a null counts as active: of rows with 0 and null, the description of the null
    // one is shown.
    setField("DESCRICAO_LOTE",
             c.scalar(QStringLiteral("select descricao from tavix_pcp.parametro_lote\n"
                                     " where codigo_empresa = cast(:EMPRESA as numeric)\n"
                                     "   and numero_lote = cast(:LOTE as numeric)\n"
                                     " order by coalesce(ativo, 1) desc limit 1"),
                      {{QStringLiteral("EMPRESA"), company}, {QStringLiteral("LOTE"), toNumber(lot)}}));
}

// When the search returns nothing, a code already in the field is still checked, so closing the
// lookup has the same effect as leaving the field.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnProdutoClick() {
    if (!btnProduto->isEnabled()) return;
    const QVariant code = pesquisa()->Open(
        QStringLiteral("select p.codigo_produto \"Código\", p.descricao \"Descrição\"\n"
                       "  from tavix_ven.produto p\n"
                       " where ") +
            productFilter(),
        {{QStringLiteral("ID_TABELA_PCP"), weighings_.orderValue(QStringLiteral("ID_TABELA_PCP"))},
         {QStringLiteral("ID_LINHA_PRODUCAO"), weighings_.orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}},
        1, 2, 3, pgWordSearch, QString());
    if (code.isValid()) setField("CODIGO_PRODUTO", code.toString());
    const QString typed = field("CODIGO_PRODUTO").toString().trimmed();
    if (!typed.isEmpty() && typed != QLatin1String("0")) edtProdutoExit();
}

// The focus is put in the lot field before the search opens, so the user is back there afterwards.
// Unlike the product lookup, an invalid result ends here without checking the typed lot.
void TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::btnLoteClick() {
    if (!btnLote->isEnabled()) return;
    if (isVisible() && edtLote->isEnabled()) edtLote->setFocus();
    const bool byFamily = utiliza_rendimento == 1;
    // The search lists lots for the login and the company, and by family under the same switch
    // that edtLoteExit uses, so both follow one setting. ID_FAMILIA is passed in either case.
    const QVariant lot =
        pesquisa()->Open(rawmaterials::manual::lotLookupSql(byFamily),
                         {{QStringLiteral("CODIGO_EMPRESA"), weighings_.orderValue(QStringLiteral("CODIGO_EMPRESA"))},
                          {QStringLiteral("USUARIO"), weighings_.currentUser()},
                          {QStringLiteral("ID_FAMILIA"), weighings_.orderValue(QStringLiteral("ID_FAMILIA"))}},
                         1, 2, 1, pgWordSearch, QString());
    if (!lot.isValid()) return;
    setField("NUMERO_LOTE", lot);
    edtLoteExit();
}

// Tells EnterKey whether the key was used up. False, when no row is being edited or the three
// texts do not call for storing, leaves Enter to the base form. Once storing was tried the answer
// is true even if the save was refused, so the same key press does not also move the focus on.
bool TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual::FormKeyPress() {
    if (!MainTable || !MainTable->isEditing()) return false;
    if (!rawmaterials::manual::enterStoresWeighing(edtLote->text(), edtProduto->text(), edtPeso->text())) return false;
    // A refused save keeps the weighing and the focus where they are.
    fw::guarded([this] { B_NovoClick(); });
    return true;
}
