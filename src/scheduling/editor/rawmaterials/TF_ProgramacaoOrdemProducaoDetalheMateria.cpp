// The raw-material dialog: how the editor opens it, the rules applied each time it is
// shown, the raw material's own fields, and saving.
#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "ModuleObjects.h"
#include "OrderRawMaterials.h"
#include "RawMaterialDialogSql.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinder.h"
#include "framework/forms/LookupKey.h"
#include "lookup/TF_PesquisaGlobal5.h"
#include "lookup/TF_PesquisaMultiplaSelecao5.h"

using editor::ui::FieldColour;
using editor::ui::paint;
namespace sql = rawmaterials::dialogsql;

namespace {
using db::isNullValue;
using db::toNumber;

// State and colour are set together so that a locked field also looks locked. The colour is not
// derived from the state: the caller must pass the one that fits.
void enable(QWidget* w, bool on, FieldColour colour) {
    w->setEnabled(on);
    paint(w, colour);
}

// Wider than the null test, as text of nothing but spaces also counts as blank. A 0 does not, so a
// rule that takes 0 for "none" has to test it separately, as edtLoteExit() does.
bool blank(const QVariant& v) { return isNullValue(v) || v.toString().trimmed().isEmpty(); }
}  // namespace

// MainTable points at the dataset inside raw_, so the dialog edits the very record the grid shows.
// The three datasets of its own get only their connection and statement here. The widgets must
// exist before ruledElsewhere_ is filled, because the list stores their pointers and would
// otherwise hold nulls.
TF_ProgramacaoOrdemProducaoDetalheMateria::TF_ProgramacaoOrdemProducaoDetalheMateria(
    rawmaterials::OrderRawMaterials& raw, QWidget* parent)
    : TF_DetailGrid5(parent),
      Q_Procedencias(raw.connection(), QStringLiteral("Q_Procedencias")),
      Q_LoteAbate(raw.connection(), QStringLiteral("Q_LoteAbate")),
      Q_Terminal(raw.connection(), QStringLiteral("Q_Terminal")),
      raw_(raw) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoDetalheMateria"));
    Q_Procedencias.sql() = sql::permittedOrigins();
    Q_LoteAbate.sql() = sql::linkedSlaughterLots();
    Q_Terminal.sql() = sql::linkedTerminals();
    MainTable = &raw_.Q_MateriaPrima;
    DS_MainTable->setDataSet(MainTable);
    buildUi();
    bind();
    // Controls whose state other rules own: the deboning lock leaves them as it found them.
    ruledElsewhere_ = {AdrockDBDateTimeEdit4, DBEdit6,         b_pesquisarecepcao, edtSif,
                       edtNumeroCertificado,  edtRastreamento, btnRastreamento,    DBEdit1};
    FirstTabField = edtProduto;
    retranslateUi();
    resize(sizeHint().expandedTo(QSize(820, 699)));

    // raw_ can run its checks while the dialog is closed. The showing_ test keeps such a call from
    // touching controls nobody sees; the same holds for focusControl below.
    raw_.showTracedBalance = [this](double received, double programmed, double balance) {
        if (showing_) showTracedBalance(received, programmed, balance);
    };
    raw_.focusControl = [this](const QString& name) {
        if (showing_) focus(findChild<QWidget*>(name));
    };
    // The lookups are replaceable functions, so the click handlers do not depend on a particular
    // search window. Without a global search form the result is an invalid QVariant, which the
    // handlers treat like a cancelled search.
    lookup = [](const QString& statement, const db::Params& params, int defaultField, int defaultOperator) {
        auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
        if (!p) return QVariant();
        return p->Open(statement, params, 1, defaultField, defaultOperator, pgWordSearch, QString());
    };
    multipleLookup = [this](const QString& statement, const db::Params& params) {
        db::Connection* conn = raw_.connection();
        TF_PesquisaMultiplaSelecao5 dlg([conn] { return conn; });
        return dlg.Open(statement, params, 1, 2, 3, pgWordSearchMultiplaSelecao, QString());
    };
}

// Both callbacks capture this dialog and raw_ is only referenced, so they are cleared here; a
// later check in raw_ would otherwise call into a destroyed object.
TF_ProgramacaoOrdemProducaoDetalheMateria::~TF_ProgramacaoOrdemProducaoDetalheMateria() {
    raw_.showTracedBalance = nullptr;
    raw_.focusControl = nullptr;
    // The grids' sources are children, destroyed after the datasets they watch.
    for (fw::DataSource* s : {DS_Procedencias_, DS_LoteAbate_, DS_Terminal_}) s->setDataSet(nullptr);
}

// --- what the rules read ----------------------------------------------------------------------

db::DataSet& TF_ProgramacaoOrdemProducaoDetalheMateria::rm() const { return raw_.Q_MateriaPrima; }

// Gives an invalid value when there is no record to read. A record being edited or inserted is
// read even if recNo() is negative. An unknown field name gives the same answer as a null, so a
// misspelt name shows up only as an empty value.
QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::value(const QString& name) const {
    const db::DataSet& d = rm();
    if (!d.isActive() || (d.recNo() < 0 && !d.isEditing())) return {};
    const db::Field* f = d.findField(name);
    return f ? f->value() : QVariant();
}

QString TF_ProgramacaoOrdemProducaoDetalheMateria::text(const QString& name) const {
    const QVariant v = value(name);
    return isNullValue(v) ? QString() : v.toString().trimmed();
}

// Writes only a real change. Without the comparison, rules that run merely because the dialog is
// shown would put the record into edit state and mark it as changed. Values are compared as text,
// so a stored 5 and a new "5" are equal and nothing happens. A real change does open an edit by
// itself, which is why many callers first test inserting() or changing().
void TF_ProgramacaoOrdemProducaoDetalheMateria::setValue(const QString& name, const QVariant& v) {
    db::DataSet& d = rm();
    db::Field* f = d.isActive() ? d.findField(name) : nullptr;
    if (!f) return;
    const QVariant old = f->value();
    if (isNullValue(old) && isNullValue(v)) return;
    if (!isNullValue(old) && !isNullValue(v) && old.toString() == v.toString()) return;
    if (!d.isEditing()) d.edit();
    f->setValue(isNullValue(v) ? QVariant() : v);
}

// In any state other than insert or edit both tests are false, and rules that ask for either of
// them then leave the record alone.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::inserting() const { return rm().state() == db::DataSetState::Insert; }
bool TF_ProgramacaoOrdemProducaoDetalheMateria::changing() const { return rm().state() == db::DataSetState::Edit; }

QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::orderValue(const QString& name) const {
    return raw_.orderValue(name);
}
QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::lineValue(const QString& name) const {
    return raw_.lineValue(name);
}

bool TF_ProgramacaoOrdemProducaoDetalheMateria::parameterOn(const char* name) const {
    return toNumber(raw_.companyParameter(QLatin1String(name))) == 1;
}

// A column name cannot be bound as a parameter, so it is spliced into the statement; pass only
// literals from the code. Each call queries the database, so it belongs last in a condition.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::configOn(const char* column) const {
    return toNumber(
               scalar(QStringLiteral("select %1 from tavix.config_tavix limit 1").arg(QLatin1String(column)), {})) == 1;
}

QVariant TF_ProgramacaoOrdemProducaoDetalheMateria::scalar(const QString& statement, const db::Params& params) const {
    return raw_.connection()->scalar(statement, params);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::runExit(QWidget* field) {
    if (fw::FieldBinder* b = fw::FieldBinder::binderOf(field)) b->completeEdit();
}

// The handler hangs on the field's binder, not on the widget. A widget without a binder gets none,
// and nothing reports it. runExit() passes over such a widget in the same way.
void TF_ProgramacaoOrdemProducaoDetalheMateria::onExit(QWidget* field, std::function<void()> handler) {
    if (fw::FieldBinder* b = fw::FieldBinder::binderOf(field))
        b->setOnExit([h = std::move(handler)](QWidget*) { h(); });
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::f3(QWidget* field, QToolButton* button) {
    fw::lookupOnF3(field, button);
}

// Null, hidden and disabled widgets are passed over. Callers can thus hand in an unchecked
// findChild() result, or a control that a rule may just have locked.
void TF_ProgramacaoOrdemProducaoDetalheMateria::focus(QWidget* w) {
    if (w && w->isVisible() && w->isEnabled()) w->setFocus(Qt::OtherFocusReason);
}

// Does not return: the Abort ends the handler and whatever called it. Fields that must be cleared
// have to be cleared before this call, and code after it runs only for accepted input.
void TF_ProgramacaoOrdemProducaoDetalheMateria::refuse(QWidget* w) {
    focus(w);
    throw db::Abort();
}

// The exit rule of edtLinhaAbate starts from its focus event. It runs guarded because an exception
// must not travel through Qt's event dispatch. The event still goes on to the base class, so the
// field loses focus as usual.
bool TF_ProgramacaoOrdemProducaoDetalheMateria::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut && watched == edtLinhaAbate) fw::guarded([this] { edtLinhaAbateExit(); });
    return TF_DetailGrid5::eventFilter(watched, event);
}

// --- entries ----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::incluiMateria(bool leftover) {
    // The dialog is shown from within raw_.add(), which receives the showing as a callback and so
    // wraps its own steps around it. alteraMateria() works the same way with raw_.change().
    raw_.add([this, leftover] { showModal(&TF_DetailGrid5::NovoRegistro, leftover); });
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::alteraMateria(bool leftover) {
    // A change needs a current record. With the list closed, empty or not positioned, the command
    // does nothing.
    if (!rm().isActive() || rm().isEmpty() || rm().recNo() < 0) return;
    raw_.change([this, leftover] { showModal(&TF_DetailGrid5::AlteraRegistro, leftover); });
}

// The entry is a pointer to a base class method, so adding and changing share this code. vSobra is
// set before the call because the rules that run on showing read it. The local guard resets
// showing_ even when the entry leaves by an exception; otherwise raw_ would go on addressing a
// closed dialog.
void TF_ProgramacaoOrdemProducaoDetalheMateria::showModal(void (TF_DetailGrid5::*entry)(db::DataSet*), bool leftover) {
    vSobra = leftover;
    struct Shown {
        TF_ProgramacaoOrdemProducaoDetalheMateria* d;
        ~Shown() { d->showing_ = false; }
    } shown{this};
    showing_ = true;
    (this->*entry)(&rm());
}

// --- showing ----------------------------------------------------------------------------------

// "Gravar" and "Novo" follow the workflow rule, the user's rights and what the editor
// allows on the order, all three at once.
void TF_ProgramacaoOrdemProducaoDetalheMateria::applyButtons() {
    // The workflow holds back only "Novo": an order with OPERACAO R and SITUACAO A can still save
    // the open record while further ones are barred. The configuration is queried last, and only
    // when both order values fit.
    const QString situacao = orderValue(QStringLiteral("SITUACAO")).toString();
    const bool workflow =
        orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("R") &&
        (situacao == QLatin1String("A") || situacao == QLatin1String("C") || situacao == QLatin1String("P")) &&
        configOn("utiliza_wf_producao");
    // Without a permitted function only the NO_ flags decide. Its second argument is true for
    // adding and false for changing, and the first lets leftovers have rules of their own.
    const bool mayAdd = !NO_Insert && (!permitted || permitted(vSobra, true));
    const bool mayChange = !NO_Update && (!permitted || permitted(vSobra, false));
    // The save right follows the state of the record: a new one needs the right to add, an
    // existing one the right to change.
    const bool grava = inserting() ? mayAdd : mayChange;
    const bool novo = !workflow && mayAdd;
    B_Grava->setEnabled(grava);
    Grava1->setEnabled(grava);
    B_Novo->setEnabled(novo);
    Novo1->setEnabled(novo);
}

// The order of the steps carries the rules, since a later step overrides an earlier one. The
// origin rule can open the reception field, so it runs before the deboning lock, which must be
// able to close it again. The leftover mode comes after the exceptions and the panels because it
// hides panels and fixes values they have just set. Move a step only after checking which controls
// it shares with those behind it.
void TF_ProgramacaoOrdemProducaoDetalheMateria::FormShow() {
    // 1.
    TF_DetailGrid5::FormShow();
    // Guarded, so that a failure in this one rule does not stop the remaining steps of the
    // showing.
    fw::guarded([this] { DBEdit2Exit(); });
    // 2. The reception panel.
    const bool receptions = parameterOn("relaciona_recepcao_com_op") ||
                            toNumber(lineValue(QStringLiteral("obriga_ordem_recebimento_op"))) == 1;
    pnlRecepcaoProduto->setVisible(receptions);
    pnlRecepcaoProduto->setEnabled(receptions);
    // 3. A vehicle plate: three letters, a hyphen, a digit, a letter or digit, two digits.
    // Typed with its hyphen, which is stored; an empty plate stays empty.
    if (!DBEdit3->validator())
        DBEdit3->setValidator(new QRegularExpressionValidator(
            QRegularExpression(
                QStringLiteral("([A-Za-z]{0,3}|[A-Za-z]{3}-[0-9]?|[A-Za-z]{3}-[0-9][A-Za-z0-9][0-9]{0,2})")),
            DBEdit3));
    // 4.
    applyButtons();
    // 6. An order with produced boxes keeps the SIF printed on them.
    vProssuiProducao = !isNullValue(
        scalar(sql::producedBoxes(), {{QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP"))}}));
    // edtSif is listed in ruledElsewhere_, so the deboning step that follows does not reopen it
    // when the raw material is not weighed.
    enable(edtSif, !vProssuiProducao, vProssuiProducao ? FieldColour::BtnFace : FieldColour::White);
    // 7.
    fw::guarded([this] { DBEdit2Exit(); });
    // 8.
    applyDeboningLock();
    // 9.
    btnAdicionarLoteAbate->setEnabled(true);
    // Comes after the deboning lock, which disables the line edits and tool buttons inside its
    // container; set earlier, these could be closed again.
    edtLinhaAbate->setEnabled(true);
    btnLinhaAbate->setEnabled(true);
    // 10. The product field.
    const int stockVersion = static_cast<int>(
        toNumber(scalar(QStringLiteral("select versao_controle_estoque from tavix.config_tavix limit 1"), {})));
    // The product is hidden in one case only: stock version 1 with the parameter off. Version 2
    // shows it whatever the parameter says, and version 1 with the parameter on shows it too.
    const bool product = stockVersion != 1 || parameterOn("exige_produto_materia_prima_op");
    for (QWidget* w : {static_cast<QWidget*>(Label9), static_cast<QWidget*>(edtProduto),
                       static_cast<QWidget*>(btnProduto), static_cast<QWidget*>(txtProduto)})
        w->setVisible(product);
    // With the product hidden, the cursor starts in the quantity. On a line with stages this is
    // only provisional, as the process field takes the focus further down.
    focus(product ? static_cast<QWidget*>(edtProduto) : DBEdit1);
    // 11.
    applyExceptions();
    // 12.
    DBTextPecuarista->setVisible(changing() && !text(QStringLiteral("PECUARISTA")).isEmpty());
    // 13. Slaughter lots and terminals.
    const bool manyLots = toNumber(orderValue(QStringLiteral("LOTE_ABATE_ETIQUETA"))) != 0;
    // The page of many lots and the panel for the single lot exclude each other, so an order
    // offers just one way to name its slaughter lots.
    pgLoteAbate->setTabVisible(pgLoteAbate->indexOf(TabLoteAbate), manyLots);
    pnlLoteAbate->setVisible(!manyLots);
    if (manyLots) {
        edtLinhaAbate->setText(QStringLiteral("0"));
        txtLinhaAbate->clear();
    }
    // The flag is needed because a second removal would look up a page that is no longer there.
    // Removing a tab does not delete its widget, hence the separate hide().
    if (!terminalTabRemoved_ && !parameterOn("controla_producao_terminal")) {
        // Once removed, the page stays away for the rest of the dialog's life.
        pgLoteAbate->removeTab(pgLoteAbate->indexOf(TabTerminal));
        TabTerminal->hide();
        terminalTabRemoved_ = true;
    }
    openLinks();
    // The lots page comes first when both pages exist. With neither, the tab widget disappears and
    // the dialog shrinks from 830 to 699 in height.
    const bool terminals = !terminalTabRemoved_;
    if (manyLots)
        pgLoteAbate->setCurrentWidget(TabLoteAbate);
    else if (terminals)
        pgLoteAbate->setCurrentWidget(TabTerminal);
    pgLoteAbate->setVisible(manyLots || terminals);
    resize(width(), manyLots || terminals ? 830 : 699);
    // 14.
    const bool stages = toNumber(lineValue(QStringLiteral("possui_etapas_producao"))) == 1;
    pnlProcesso->setVisible(stages);
    txtUnidadeMedida->setVisible(toNumber(lineValue(QStringLiteral("utiliza_un_medida_insumo_cons"))) == 1);
    // Runs after the product step so that the process wins the focus on lines with stages.
    if (stages) focus(edtProcesso);
    // 15.
    applyLeftoverMode();
    // 16.
    PGC_Procedencias->setCurrentIndex(0);
    PGC_Procedencias->setTabVisible(PGC_Procedencias->indexOf(TBS_Procedencias),
                                    toNumber(lineValue(QStringLiteral("ativar_validacao_procedencia"))) == 1);
    fw::guarded([this] { DBEdit6Exit(); });
}

// A raw material without a key has not been stored, so no weighing is looked up for it. When
// weighed, the line edits, date edits, text boxes, buttons and check boxes in the container are
// all locked, those in ruledElsewhere_ included. Otherwise they are opened again, because the same
// dialog may have shown a locked record before; the controls in ruledElsewhere_ are then left out,
// so that the lock does not undo what their own rules decided. Tool buttons change state but keep
// their colour.
void TF_ProgramacaoOrdemProducaoDetalheMateria::applyDeboningLock() {
    const bool weighed = !isNullValue(value(QStringLiteral("ID_ORDEM_PRODUCAO"))) &&
                         !isNullValue(scalar(sql::deboningWeighing(),
                                             {{QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))}}));
    const QList<QWidget*> controls = pnlContainer->findChildren<QWidget*>();
    for (QWidget* w : controls) {
        const bool editor = qobject_cast<QLineEdit*>(w) || qobject_cast<QDateEdit*>(w) ||
                            qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QToolButton*>(w) ||
                            qobject_cast<QCheckBox*>(w);
        if (!editor) continue;
        if (weighed) {
            w->setEnabled(false);
            if (!qobject_cast<QToolButton*>(w)) paint(w, FieldColour::Menu);
        } else if (!ruledElsewhere_.contains(w)) {
            w->setEnabled(true);
            if (!qobject_cast<QToolButton*>(w)) paint(w, FieldColour::White);
        }
    }
    // Only the quantity may still change.
    enable(DBEdit1, true, FieldColour::White);
}

// An order with ORIGEM T may have neither exception, so both are stored as 0 and their boxes
// locked. For other orders the boxes open, and cbxSobraClick() then locks the weighing box again
// if the leftover box is ticked. Values are written only while the record is in insert or edit,
// since setValue() would otherwise open an edit.
void TF_ProgramacaoOrdemProducaoDetalheMateria::applyExceptions() {
    if (orderValue(QStringLiteral("ORIGEM")).toString() != QLatin1String("T")) {
        cbxSobra->setEnabled(true);
        cbxIgnorar->setEnabled(true);
        cbxSobraClick();
    } else {
        if (inserting() || changing()) {
            setValue(QStringLiteral("SOBRA"), 0);
            setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 0);
        }
        cbxSobra->setEnabled(false);
        cbxIgnorar->setEnabled(false);
    }
    // With OPERACAO P the label reading cannot be skipped: the value is set to 0 and the box
    // locked, whatever the ORIGEM.
    const bool production = orderValue(QStringLiteral("OPERACAO")).toString() == QLatin1String("P");
    if (production && (inserting() || changing())) setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 0);
    chkLeituraEtiqueta->setEnabled(!production);
}

// Has the last word on the three exception values. For a leftover in an order with ORIGEM T,
// applyExceptions() has just written SOBRA 0 and weighing 0; here they become 1 and 1, with label
// reading at 0. The leftover box stays visible but locked, because the page the dialog was opened
// from decides the kind.
void TF_ProgramacaoOrdemProducaoDetalheMateria::applyLeftoverMode() {
    if (vSobra) {
        pnlProcesso->hide();
        pnlRecepcaoProduto->hide();
        pnlLoteAbate->hide();
        cbxSobra->show();
        cbxSobra->setEnabled(false);
        if (inserting() || changing()) {
            setValue(QStringLiteral("SOBRA"), 1);
            setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 1);
            setValue(QStringLiteral("IGNORA_LEITURA_ETIQUETA"), 0);
        }
        gpbExcecao->setEnabled(false);
        cbxIgnorar->setEnabled(false);
        chkLeituraEtiqueta->setEnabled(false);
    } else {
        // An ordinary raw material gets an explicit 0, which is the value the raw-material list
        // asks for.
        if (inserting() || changing()) setValue(QStringLiteral("SOBRA"), 0);
        cbxSobra->hide();
        gpbExcecao->setEnabled(true);
    }
}

// Ticking the leftover box also skips the weighing and locks that choice. Unticking only unlocks
// it: the stored 1 stays until the user changes it.
void TF_ProgramacaoOrdemProducaoDetalheMateria::cbxSobraClick() {
    if (!(inserting() || changing()) || orderValue(QStringLiteral("ORIGEM")).toString() == QLatin1String("T")) return;
    if (cbxSobra->isChecked()) {
        setValue(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"), 1);
        cbxIgnorar->setEnabled(false);
    } else {
        cbxIgnorar->setEnabled(true);
    }
}

// --- product, quantity, lot -------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProdutoClick() {
    // A cancelled search leaves the record untouched. A chosen code is written and then sent
    // through edtProdutoExit(), so picked and typed codes pass the same checks. The other search
    // buttons follow this pattern. The search and the exit both use sql::products() with the same
    // process type, so what the search offers the exit can find.
    const bool hanging = lineValue(QStringLiteral("tipo_processo")).toString() == QLatin1String("T");
    const QVariant v = lookup(sql::products(hanging, configOn("utiliza_rendimento"), false),
                              {{QStringLiteral("ID_FAMILIA"), orderValue(QStringLiteral("ID_FAMILIA"))}}, 2, 3);
    if (!v.isValid()) return;
    focus(edtProduto);
    setValue(QStringLiteral("CODIGO_PRODUTO"), v.toString());
    edtProdutoExit();
}

// The code is looked up within what the order's family may use, not among all products. An empty
// code is allowed: it clears the description and ends the rule without a balance check.
void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProdutoExit() {
    const QString code = text(QStringLiteral("CODIGO_PRODUTO"));
    if (code.isEmpty()) {
        setValue(QStringLiteral("DESCRICAO_PRODUTO"), QVariant());
        return;
    }
    const bool hanging = lineValue(QStringLiteral("tipo_processo")).toString() == QLatin1String("T");
    const db::Result p =
        raw_.connection()->query(sql::products(hanging, configOn("utiliza_rendimento"), true),
                                 {{QStringLiteral("ID_FAMILIA"), orderValue(QStringLiteral("ID_FAMILIA"))},
                                  {QStringLiteral("CODIGO_PRODUTO"), code}});
    // The unit is cleared along with the product, since it was taken from it. All this happens
    // before refuse(), which throws.
    if (p.rowCount() == 0) {
        fw::Messages::error(hanging ? tr("Produto inválido ou não cadastrado! Verifique.")
                                    : tr("Produto não cadastrado para a familia de rendimento! Verifique os "
                                         "Parâmetros do Rendimento(Matéria-Prima)."),
                            {}, this);
        for (const char* name :
             {"CODIGO_PRODUTO", "DESCRICAO_PRODUTO", "CODIGO_UNIDADE_MEDIDA", "DESCRICAO_UNIDADE_MEDIDA"})
            setValue(QLatin1String(name), QVariant());
        refuse(edtProduto);
    }
    setValue(QStringLiteral("DESCRICAO_PRODUTO"), p.value(0, 1));
    const db::Field& code0 = rm().fieldByName(QStringLiteral("CODIGO_PRODUTO"));
    // The product's unit is proposed only for a new record or a changed code. Leaving the field on
    // an existing record with the same code keeps the unit stored there, even if it differs from
    // the product's own.
    if (inserting() || !db::sameValue(code0.value(), code0.oldValue())) {
        setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), p.value(0, QStringLiteral("codigo_unidade_medida")));
        setValue(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"), p.value(0, QStringLiteral("descricao_unidade_medida")));
    }
    // Weights in KG show three decimals and other units whole numbers. Only the display changes
    // here; the stored quantity is not rounded.
    if (db::Field* q = rm().findField(QStringLiteral("QUANTIDADE")))
        q->displayFormat = text(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).toUpper() == QLatin1String("KG")
                               ? QStringLiteral(",0.000")
                               : QStringLiteral(",0");
    // Checked last, when product and unit are settled. DBEdit1Exit() makes the same check, because
    // the quantity affects the balance as well.
    raw_.ValidarSaldoRastreado();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit1Exit() { raw_.ValidarSaldoRastreado(); }

namespace {
// Translates the order's operation into the code the lot statements expect: P gives PR, R gives
// RP, and anything else, an empty value included, gives RC.
QString lotOperation(const QString& operacao) {
    return operacao == QLatin1String("P")   ? QStringLiteral("PR")
           : operacao == QLatin1String("R") ? QStringLiteral("RP")
                                            : QStringLiteral("RC");
}
}  // namespace

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteClick() {
    // Search and exit both restrict the lots by company, operation and leftover kind, so a lot of
    // the other kind is neither offered nor accepted when typed.
    const QVariant v =
        lookup(sql::productionLots(vSobra),
               {{QStringLiteral("CODIGO_EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))},
                {QStringLiteral("OPERACAO"), lotOperation(orderValue(QStringLiteral("OPERACAO")).toString())}},
               2, 3);
    if (!v.isValid()) return;
    focus(edtLote);
    setValue(QStringLiteral("NUMERO_LOTE_PRODUCAO"), v);
    edtLoteExit();
}

// Of the three lot fields only ID_PARAMETRO_LOTE is a stored column; number and description are
// joined in for display. The number therefore has to be turned into the ID here, or the record
// would keep its former lot. A number of 0 means no lot, just like an empty one.
void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLoteExit() {
    const QVariant number = value(QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    if (blank(number) || toNumber(number) == 0) {
        setValue(QStringLiteral("DESCRICAO_LOTE"), QVariant());
        setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
        return;
    }
    const db::Result lot = raw_.connection()->query(
        sql::productionLotByNumber(),
        {{QStringLiteral("CODIGO_EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))},
         {QStringLiteral("NUMERO_LOTE"), number},
         {QStringLiteral("OPERACAO"), lotOperation(orderValue(QStringLiteral("OPERACAO")).toString())},
         {QStringLiteral("SOBRA"), vSobra ? 1 : 0}});
    if (lot.rowCount() == 0) {
        fw::Messages::warning(tr("Lote não Cadastrado!"), {}, this);
        // The ID goes too, so that the previous lot does not stay behind a number that was turned
        // down.
        for (const char* name : {"DESCRICAO_LOTE", "ID_PARAMETRO_LOTE", "NUMERO_LOTE_PRODUCAO"})
            setValue(QLatin1String(name), QVariant());
        refuse(edtLote);
    }
    setValue(QStringLiteral("DESCRICAO_LOTE"), lot.value(0, QStringLiteral("descricao")));
    setValue(QStringLiteral("ID_PARAMETRO_LOTE"), lot.value(0, QStringLiteral("id_parametro_lote")));
}

// --- origin and cost valuation ----------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_procedenciaClick() {
    const QVariant v = lookup(sql::origins(), {}, 1, 1);
    if (!v.isValid()) return;
    focus(DBEdit2);
    setValue(QStringLiteral("ID_PROCEDENCIA"), toNumber(v));
    DBEdit2Exit();
}

// Also runs on every showing, when the record may be in neither insert nor edit; "open" then keeps
// it from writing while text and controls are still brought up to date. The origin's method
// decides which fields may be filled in.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit2Exit() {
    const QVariant origin = value(QStringLiteral("ID_PROCEDENCIA"));
    const bool open = inserting() || changing();
    if (blank(origin)) {
        if (open) {
            setValue(QStringLiteral("DESCRICAO_PROCEDENCIA"), QVariant());
            // Looks redundant but is not: blank() also accepts spaces, which are replaced by a
            // real null here.
            setValue(QStringLiteral("ID_PROCEDENCIA"), QVariant());
            // The slaughter date is cleared only on a new record without a slaughter lot; with a
            // lot, the date belongs to it and stays.
            if (inserting() && isNullValue(value(QStringLiteral("ID_LOTE_ABATE"))))
                setValue(QStringLiteral("DATA_ABATE"), QVariant());
        }
        txt_DescritivoValorizacaoCusto->clear();
        return;
    }
    // Column 0 holds the description and column 1 the method. An unknown origin gives an empty
    // description and an empty method, so neither branch below applies and the controls stay as
    // they are.
    const db::Result o = raw_.connection()->query(sql::originDescription(), {{QStringLiteral("ID"), origin}});
    if (open) setValue(QStringLiteral("DESCRICAO_PROCEDENCIA"), o.rowCount() ? o.value(0, 0) : QVariant());
    txt_DescritivoValorizacaoCusto->setText(
        scalar(sql::valuationText(), {{QStringLiteral("ID_PROCEDENCIA"), origin}}).toString());
    const QString method = o.rowCount() ? o.value(0, 1).toString() : QString();
    // These methods open the reception number and its search button, along with the date.
    if (method == QLatin1String("NF") || method == QLatin1String("CMP")) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        focus(AdrockDBDateTimeEdit4);
        enable(DBEdit6, true, FieldColour::White);
        b_pesquisarecepcao->setEnabled(true);
    } else if (method == QLatin1String("AB") || method == QLatin1String("ANT") || method == QLatin1String("MAN")) {
        AdrockDBDateTimeEdit4->setEnabled(true);
        focus(AdrockDBDateTimeEdit4);
        // The other methods close the reception field, except on a line that demands a receiving
        // order: with obriga_ordem_recebimento_op at 1 the field stays open even for the method
        // AB.
        if (DBEdit6->isEnabled() && toNumber(lineValue(QStringLiteral("obriga_ordem_recebimento_op"))) == 0) {
            enable(DBEdit6, false, FieldColour::BtnFace);
            b_pesquisarecepcao->setEnabled(false);
        }
        // The supplier's name comes from the reception, so it is cleared only when no reception is
        // linked.
        if (open && isNullValue(value(QStringLiteral("ID_RECEPCAO_PRODUTO"))))
            setValue(QStringLiteral("NOME_FORNECEDOR"), QVariant());
        if (inserting() && isNullValue(value(QStringLiteral("ID_LOTE_ABATE"))))
            setValue(QStringLiteral("DATA_ABATE"), QVariant());
    }
}

// --- the single slaughter lot -----------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_loteAbateClick() {
    // The search lists the lots of one day on one slaughter line, so both values must be present
    // before it can start. They are tested one by one to tell the user which is missing.
    if (isNullValue(value(QStringLiteral("DATA_ABATE")))) {
        fw::Messages::warning(tr("Atenção, informe a data do Abate!"), {}, this);
        return;
    }
    if (blank(value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))) {
        fw::Messages::warning(tr("Atenção, informe a Linha Produção Abate!"), {}, this);
        return;
    }
    const QVariant v = lookup(sql::slaughterLotsOfDay(),
                              {{QStringLiteral("LINHA"), value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"))},
                               {QStringLiteral("DATA"), value(QStringLiteral("DATA_ABATE"))}},
                              1, 1);
    // Stands before the cancel test, so the cursor returns to the lot field even when nothing was
    // chosen.
    focus(DBEditLoteAbate);
    if (!v.isValid()) return;
    setValue(QStringLiteral("NUMERO_LOTE"), toNumber(v));
    DBEditLoteAbateExit();
}

// A lot is found by line, date and number together. If the date or the line is missing, the user
// is told and the former description stays. A number that matches no lot is not refused here; it
// only leaves the description empty.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLoteAbateExit() {
    if (blank(value(QStringLiteral("NUMERO_LOTE")))) {
        setValue(QStringLiteral("DESCRICAO_LOTE_ABATE"), QVariant());
        return;
    }
    if (isNullValue(value(QStringLiteral("DATA_ABATE")))) {
        fw::Messages::warning(tr("Atenção, informe a data do Abate!"), {}, this);
        return;
    }
    if (blank(value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE")))) {
        fw::Messages::warning(tr("Atenção, informe a Linha Produção Abate!"), {}, this);
        return;
    }
    setValue(QStringLiteral("DESCRICAO_LOTE_ABATE"),
             scalar(sql::slaughterLotDescription(),
                    {{QStringLiteral("LINHA"), value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"))},
                     {QStringLiteral("DATA"), value(QStringLiteral("DATA_ABATE"))},
                     {QStringLiteral("NUMERO"), value(QStringLiteral("NUMERO_LOTE"))}}));
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_linhaProducaoAbateClick() {
    const QVariant v = lookup(sql::slaughterLines(), {}, 2, 3);
    if (!v.isValid()) return;
    focus(DBEditLinhaProducaoAbate);
    setValue(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), toNumber(v));
    DBEditLinhaProducaoAbateExit();
}

// The description doubles as the test for existence: a null one means the line is unknown. Both
// fields are then cleared before refuse() throws, since ID_LINHA_PRODUCAO_ABATE is a stored column
// and would be saved with the record.
void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEditLinhaProducaoAbateExit() {
    const QVariant line = value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"));
    if (blank(line)) {
        setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), QVariant());
        return;
    }
    const QVariant description = scalar(sql::slaughterLineDescription(), {{QStringLiteral("ID"), line}});
    if (isNullValue(description)) {
        // A line that is not a slaughter line is refused where it is typed, not stored.
        fw::Messages::warning(tr("Linha de Produção Abate não cadastrada!"), {}, this);
        setValue(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), QVariant());
        setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), QVariant());
        refuse(DBEditLinhaProducaoAbate);
    }
    setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), description);
}

// --- process ------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnProcessoClick() {
    // Only processes of the order's own line are offered, and edtProcessoExit() looks the chosen
    // one up on that same line.
    const QVariant v = lookup(sql::processesOfLine(),
                              {{QStringLiteral("LINHA"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}}, 1, 1);
    if (!v.isValid()) return;
    focus(edtProcesso);
    setValue(QStringLiteral("ID_PROCESSO"), toNumber(v));
    edtProcessoExit();
}

// An unknown process brings a warning but no refusal: the typed ID stays in the record, the
// description becomes empty, and the user can move on.
void TF_ProgramacaoOrdemProducaoDetalheMateria::edtProcessoExit() {
    const QVariant process = value(QStringLiteral("ID_PROCESSO"));
    if (blank(process)) {
        setValue(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        return;
    }
    const QVariant description = scalar(
        sql::processDescription(),
        {{QStringLiteral("LINHA"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}, {QStringLiteral("ID"), process}});
    if (isNullValue(description))
        fw::Messages::warning(tr("ATENÇÃO! Processo não localizado. Por favor verifique."), {}, this);
    setValue(QStringLiteral("DESCRICAO_PROCESSO"), description);
}

// --- saving -------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_GravaClick() {
    // The slot can be reached without pressing the button, so the right that applyButtons()
    // expressed through the button's state is tested again before anything is saved.
    if (!B_Grava->isEnabled()) return;
    TF_DetailGrid5::B_GravaClick();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_NovoClick() {
    // Tested for the same reason as in B_GravaClick(). The quantity gets the focus only after the
    // base class has done its part, so its own handling does not move the cursor away again.
    if (!B_Novo->isEnabled()) return;
    TF_DetailGrid5::B_NovoClick();
    focus(DBEdit1);
}
