// The label controls of the item dialog: where they sit, what they show and which handler
// each one runs.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "ItemLabels.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "framework/core/Guard.h"
#include "framework/data/CustomBinder.h"
#include "framework/data/DataSource.h"
#include "framework/data/FieldBinders.h"

using namespace editor::ui;

namespace itemdialog {

namespace {

// These masks are data, not display text, so they stay untranslated and retranslateUi leaves the
// combo box alone. Their capital D and Y are not Qt's notation (dd/MM/yyyy), so a mask can't be
// handed to QDate::toString or setDisplayFormat as it stands.
const QStringList kFormatos{QStringLiteral("DD/MM/YYYY"), QStringLiteral("DD/MM/YY"), QStringLiteral("MM/DD/YYYY"),
                            QStringLiteral("MM/YYYY"),    QStringLiteral("YYYY/MM"),  QStringLiteral("YYYY/MM/DD")};

// Both date fields show day, month and year in this fixed form, whatever label format is picked in
// DBComboBox1, which has no effect on the editors.
QDateEdit* dateEdit(QWidget* parent, const char* name) {
    auto* d = named<QDateEdit>(parent, name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

// The order of the result matters. Direct children come back in the order they were created,
// bind() pairs them by position with 'C' and 'K', and retranslateUi() addresses them as 0 and 1.
// Buttons nested in a further container would not be found.
QList<QAbstractButton*> radioButtons(QGroupBox* g) {
    QList<QAbstractButton*> out;
    for (QRadioButton* b : g->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly)) out << b;
    return out;
}

// Reaches captions that have no member of their own, at any depth below root. An unknown name is
// passed over silently, so a name changed in a build* call must be changed in retranslateUi() too,
// or the caption gets no text. Names must be unique within the dialog, since the first match wins.
void setText(QWidget* root, const char* name, const QString& text) {
    if (auto* l = root->findChild<QLabel*>(QLatin1String(name))) l->setText(text);
}

}  // namespace

// Returns the container for the caller to place. It must run before bind() and retranslateUi(),
// which use the pointers set here without a null check. No texts are set here; they come from
// retranslateUi().
QWidget* ItemLabels::buildDateControls(QWidget* parent) {
    auto* box = named<QWidget>(parent, "pnlDatasEtiqueta");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(4);

    auto* row = new QHBoxLayout;
    row->setSpacing(4);
    AdrockDBDateTimeEdit3 = dateEdit(box, "AdrockDBDateTimeEdit3");
    DBComboBox1 = named<QComboBox>(box, "DBComboBox1");
    DBComboBox1->addItems(kFormatos);
    DBCheckBox1 = named<QCheckBox>(box, "DBCheckBox1");
    row->addWidget(caption(box, "lblDataEtiqueta"));
    row->addWidget(AdrockDBDateTimeEdit3);
    row->addSpacing(8);
    row->addWidget(caption(box, "lblFormato"));
    row->addWidget(DBComboBox1);
    row->addSpacing(8);
    row->addWidget(DBCheckBox1);
    // The closing stretch takes the spare width, so the controls keep together at the left when
    // the dialog grows.
    row->addStretch(1);
    v->addLayout(row);

    auto* validade = new QHBoxLayout;
    validade->setSpacing(4);
    lblDiasValidade = caption(box, "lblDiasValidade");
    spnDiasValidade = named<QSpinBox>(box, "spnDiasValidade");
    // A QSpinBox stops at 99 by default, so without this range a shelf life of 365 days would be
    // cut to 99. Negative days can't be entered.
    spnDiasValidade->setRange(0, 99999);
    lbNomeDataValidade = caption(box, "lbNomeDataValidade");
    // bind() attaches no field to this label, so its text has to be set by code whenever the date
    // it shows changes.
    lbDataValidade = named<QLabel>(box, "lbDataValidade");
    // Room for a whole date even when the text arrives while the row is hidden.
    lbDataValidade->setMinimumWidth(lbDataValidade->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")));
    validade->addWidget(lblDiasValidade);
    validade->addWidget(spnDiasValidade);
    validade->addSpacing(8);
    validade->addWidget(lbNomeDataValidade);
    validade->addWidget(lbDataValidade);
    validade->addStretch(1);
    v->addLayout(validade);

    // The check box gets a frame of its own so that the whole row can be shown or hidden in one
    // call. Zero margins keep it in line with the rows above.
    PnlImprimeDataAbate = named<QFrame>(box, "PnlImprimeDataAbate");
    auto* p = new QHBoxLayout(PnlImprimeDataAbate);
    p->setContentsMargins(0, 0, 0, 0);
    DBCheckDataAbateProducao = named<QCheckBox>(PnlImprimeDataAbate, "DBCheckDataAbateProducao");
    p->addWidget(DBCheckDataAbateProducao);
    p->addStretch(1);
    v->addWidget(PnlImprimeDataAbate);

    // The slaughter date and the traceability code share one frame, so hiding or disabling the
    // frame affects both fields together.
    pnlDataAbate = named<QFrame>(box, "pnlDataAbate");
    auto* a = new QHBoxLayout(pnlDataAbate);
    a->setContentsMargins(0, 0, 0, 0);
    a->setSpacing(4);
    AdrockDBDateTimeEdit4 = dateEdit(pnlDataAbate, "AdrockDBDateTimeEdit4");
    DBEdit18 = edit(pnlDataAbate, "DBEdit18", 160);
    a->addWidget(caption(pnlDataAbate, "lblDataAbate"));
    a->addWidget(AdrockDBDateTimeEdit4);
    a->addSpacing(8);
    a->addWidget(caption(pnlDataAbate, "lblRastreabilidade"));
    a->addWidget(DBEdit18);
    a->addStretch(1);
    v->addWidget(pnlDataAbate);
    return box;
}

// Here the check box itself is returned, without a container, because it sits in another panel
// than the date controls. bind() still needs it, so this call can't be left out.
QWidget* ItemLabels::buildTraceabilityPrint(QWidget* parent) {
    cbIMPRIME_RASTREABILIDADE = named<QCheckBox>(parent, "cbIMPRIME_RASTREABILIDADE");
    return cbIMPRIME_RASTREABILIDADE;
}

// Installs its layout directly on the tab, which must not have one yet: Qt refuses a second layout
// on the same widget.
void ItemLabels::buildLayoutTab(QWidget* tab) {
    auto* v = new QVBoxLayout(tab);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(4);

    // Captions go to column 0, and the code, its button and the description share column 1 as one
    // nested layout. The column settings made on each grid rely on this split.
    auto row = [](QGridLayout* g, int r, QLabel* label, QLineEdit* code, QToolButton* button, QLabel* text) {
        g->addWidget(label, r, 0);
        g->addLayout(codeRow(code, button, text), r, 1);
    };

    // The language and the four box layouts share this panel, while reprocessing and pallet get
    // panels of their own below and can be shown or hidden without disturbing these rows.
    Panel6 = panel(tab, "Panel6");
    auto* g = new QGridLayout(Panel6);
    g->setContentsMargins(6, 4, 6, 4);
    // Spare width goes to the column with the code and description, so the caption column doesn't
    // widen with the tab.
    g->setColumnStretch(1, 1);
    // The language has a code, a button and a description like the layouts, but is not one of the
    // Layout values, so bind() connects it separately from the loop over them.
    DBEdit2 = edit(Panel6, "DBEdit2", 80);
    b_idioma = lookupButton(Panel6, "b_idioma");
    DBText2 = dbText(Panel6, "DBText2", 300);
    row(g, 0, caption(Panel6, "lblIdioma"), DBEdit2, b_idioma, DBText2);
    lbLayoutProducao = caption(Panel6, "lbLayoutProducao");
    DBEdit3 = edit(Panel6, "DBEdit3", 80);
    b_layoutP = lookupButton(Panel6, "b_layoutP");
    DBText3 = dbText(Panel6, "DBText3", 300);
    row(g, 1, lbLayoutProducao, DBEdit3, b_layoutP, DBText3);
    lbLayoutEtiquetaSecundaria = caption(Panel6, "lbLayoutEtiquetaSecundaria");
    edtLayoutEtiquetaSecundaria = edit(Panel6, "edtLayoutEtiquetaSecundaria", 80);
    btnLayoutEtiquetaSecundaria = lookupButton(Panel6, "btnLayoutEtiquetaSecundaria");
    DBText8 = dbText(Panel6, "DBText8", 300);
    row(g, 2, lbLayoutEtiquetaSecundaria, edtLayoutEtiquetaSecundaria, btnLayoutEtiquetaSecundaria, DBText8);
    edtLayoutEtiquetaInterna = edit(Panel6, "edtLayoutEtiquetaInterna", 80);
    btnLayoutEtiquetaInterna = lookupButton(Panel6, "btnLayoutEtiquetaInterna");
    DBText7 = dbText(Panel6, "DBText7", 300);
    row(g, 3, caption(Panel6, "lblLayoutEtiquetaInterna"), edtLayoutEtiquetaInterna, btnLayoutEtiquetaInterna, DBText7);
    EdtLayoutEtiquetaInternaSecundaria = edit(Panel6, "EdtLayoutEtiquetaInternaSecundaria", 80);
    BtnEtiquetaInternaSecundaria = lookupButton(Panel6, "BtnEtiquetaInternaSecundaria");
    TxtEtiquetaInternaSecundaria = dbText(Panel6, "TxtEtiquetaInternaSecundaria", 300);
    row(g, 4, caption(Panel6, "lblLayoutEtiquetaInternaSecundaria"), EdtLayoutEtiquetaInternaSecundaria,
        BtnEtiquetaInternaSecundaria, TxtEtiquetaInternaSecundaria);
    v->addWidget(Panel6);

    pnlEtiquetaReprocesso = panel(tab, "pnlEtiquetaReprocesso");
    auto* gr = new QGridLayout(pnlEtiquetaReprocesso);
    gr->setContentsMargins(6, 4, 6, 4);
    gr->setColumnStretch(1, 1);
    DBEdit19 = edit(pnlEtiquetaReprocesso, "DBEdit19", 80);
    b_layout_reprocesso = lookupButton(pnlEtiquetaReprocesso, "b_layout_reprocesso");
    DBText5 = dbText(pnlEtiquetaReprocesso, "DBText5", 300);
    row(gr, 0, caption(pnlEtiquetaReprocesso, "lblLayoutReprocesso"), DBEdit19, b_layout_reprocesso, DBText5);
    v->addWidget(pnlEtiquetaReprocesso);

    pnlLayoutPallet = panel(tab, "pnlLayoutPallet");
    auto* gp = new QGridLayout(pnlLayoutPallet);
    gp->setContentsMargins(6, 4, 6, 4);
    gp->setColumnStretch(1, 1);
    edtLayoutEtiquetaPallet = edit(pnlLayoutPallet, "edtLayoutEtiquetaPallet", 80);
    btnLayoutEtiquetaPallet = lookupButton(pnlLayoutPallet, "btnLayoutEtiquetaPallet");
    txtLayoutEtiquetaPallet = dbText(pnlLayoutPallet, "txtLayoutEtiquetaPallet", 300);
    row(gp, 0, caption(pnlLayoutPallet, "lblLayoutEtiquetaPallet"), edtLayoutEtiquetaPallet, btnLayoutEtiquetaPallet,
        txtLayoutEtiquetaPallet);
    v->addWidget(pnlLayoutPallet);
    // Keeps the panels packed at the top, also when one of them is hidden.
    v->addStretch(1);

    // The captions line up across the three panels.
    for (QGridLayout* l : {g, gr, gp}) l->setColumnMinimumWidth(0, 170);
}

// The check box is placed beside the group, not inside it. Qt disables the children of a disabled
// widget, so a check box inside the group could no longer be used to switch the group back on.
QWidget* ItemLabels::buildPalletControls(QWidget* parent) {
    auto* box = named<QWidget>(parent, "pnlEtiquetaPallet");
    auto* v = new QVBoxLayout(box);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(2);
    DBchkEtiquetaPallet = named<QCheckBox>(box, "DBchkEtiquetaPallet");
    v->addWidget(DBchkEtiquetaPallet);

    grpbxPallet = named<QGroupBox>(box, "grpbxPallet");
    auto* g = new QGridLayout(grpbxPallet);
    g->setContentsMargins(6, 4, 6, 4);
    DBEdt_QtdeProduzidaPallet = edit(grpbxPallet, "DBEdt_QtdeProduzidaPallet", 90);
    DBEdt_QtdeProduzidaPallet->setAlignment(Qt::AlignRight);
    cxDBRdUnidadePallet = named<QGroupBox>(grpbxPallet, "cxDBRdUnidadePallet");
    cxDBRdUnidadePallet->setProperty("radioGroup", true);
    auto* units = new QHBoxLayout(cxDBRdUnidadePallet);
    units->setContentsMargins(6, 2, 6, 2);
    // The order here fixes the meaning: the first button stands for 'C' and the second for 'K' in
    // bind(). The shared parent also makes Qt keep the two exclusive. A further unit needs a code
    // in bind() and a text in retranslateUi() at the same position.
    for (const char* name : {"rbCaixasProduzidas", "rbQuilosProduzidos"})
        units->addWidget(named<QRadioButton>(cxDBRdUnidadePallet, name));
    units->addStretch(1);
    chkPalletDistinto = named<QCheckBox>(grpbxPallet, "chkPalletDistinto");
    g->addWidget(caption(grpbxPallet, "lblACada"), 0, 0);
    g->addWidget(DBEdt_QtdeProduzidaPallet, 0, 1);
    g->addWidget(cxDBRdUnidadePallet, 0, 2);
    g->addWidget(chkPalletDistinto, 1, 0, 1, 3);
    g->setColumnStretch(2, 1);
    v->addWidget(grpbxPallet);
    return box;
}

// Needs all four build* calls to have run, since it uses the controls without checking them. It
// must run once only: a second call would add another set of binders and connections, and one
// click would then run its handler twice.
void ItemLabels::bind() {
    fw::DataSource* ds = dlg_.DS_MainTable;
    new fw::DateEditBinder(AdrockDBDateTimeEdit3, ds, QStringLiteral("DATA_ETIQUETA"));
    new fw::ComboBinder(DBComboBox1, ds, QStringLiteral("FORMATO_DATA_ETIQUETA"));
    new fw::CheckBoxBinder(DBCheckBox1, ds, QStringLiteral("IMPRIME_VALIDADE"));
    // The two functions below capture this local pointer instead of the ItemLabels object, so they
    // depend on the spin box alone.
    QSpinBox* spin = spnDiasValidade;
    // The first function takes the field to the spin box, the second takes it back. A missing or
    // null field shows as 0, so on screen no shelf life and a shelf life of zero look the same; 30
    // shows as 30, and a stored 100000 would show as 99999, the upper end of the range.
    auto* days = new fw::CustomBinder(
        spin, ds, QStringLiteral("DIAS_VALIDADE"),
        [spin](const db::Field* f) { spin->setValue(f && !f->isNull() ? f->value().toInt() : 0); },
        [spin](db::Field& f) { f.setValue(spin->value()); });
    // With Qt's default keyboard tracking, typing 30 reports 3 and then 30. The binder hears of
    // both, while spnDiasValidadeExit runs on leaving the field, when the number is complete.
    connect(spin, &QSpinBox::valueChanged, days, &fw::CustomBinder::userEdited);
    new fw::CheckBoxBinder(DBCheckDataAbateProducao, ds, QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO"));
    new fw::DateEditBinder(AdrockDBDateTimeEdit4, ds, QStringLiteral("DATA_ABATE"));
    new fw::LineEditBinder(DBEdit18, ds, QStringLiteral("RASTREABILIDADE"));
    new fw::CheckBoxBinder(cbIMPRIME_RASTREABILIDADE, ds, QStringLiteral("IMPRIME_RASTREABILIDADE"));

    new fw::LineEditBinder(DBEdit2, ds, QStringLiteral("ID_IDIOMA"));
    new fw::LabelBinder(DBText2, ds, QStringLiteral("DESCRICAO_IDIOMA"));
    // The six layouts differ only in their controls and columns, which layoutField() supplies. A
    // new layout needs an enum value, an entry in layoutField() and a place in this list; left out
    // of the list, its field would be neither bound nor connected.
    for (Layout which : {Layout::BoxEnd, Layout::BoxEndSecondary, Layout::Internal, Layout::InternalSecondary,
                         Layout::Reprocessing, Layout::Pallet}) {
        // The returned struct copies the control pointers as they are now, so buildLayoutTab()
        // must already have filled them.
        const LayoutField f = layoutField(which);
        new fw::LineEditBinder(f.edit, ds, QLatin1String(f.idColumn));
        new fw::LabelBinder(f.description, ds, QLatin1String(f.descriptionColumn));
        // A code can be typed or looked up, so the exit and the click each have a handler. The
        // lambdas capture the enum by value because the loop variable is gone by the time they
        // run.
        dlg_.onExit(f.edit, [this, which] { layoutExit(which); });
        dlg_.f3(f.edit, f.button);
        connect(f.button, &QToolButton::clicked, this, fw::guardedSlot([this, which] { layoutClick(which); }));
    }

    new fw::CheckBoxBinder(DBchkEtiquetaPallet, ds, QStringLiteral("IMPRIME_ETIQUETA_PALLET"));
    // The number has no meaning without the unit chosen next to it: 12 stands for every 12 boxes
    // with 'C' and every 12 kilos with 'K'.
    new fw::NumericEditBinder(DBEdt_QtdeProduzidaPallet, ds, QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET"),
                              QStringLiteral(",0.###"));
    // Buttons and codes are matched by position, so this list must keep the order in which
    // buildPalletControls() creates the buttons.
    new fw::RadioGroupBinder(radioButtons(cxDBRdUnidadePallet), {QStringLiteral("C"), QStringLiteral("K")}, ds,
                             QStringLiteral("UNIDADE_PRODUZIDA_PALLET"));
    new fw::CheckBoxBinder(chkPalletDistinto, ds, QStringLiteral("PALLET_DISTINTO"));

    dlg_.onExit(DBEdit2, [this] { DBEdit2Exit(); });
    dlg_.f3(DBEdit2, b_idioma);
    dlg_.onExit(AdrockDBDateTimeEdit3, [this] { labelDateExit(); });
    // The dialog's product check runs this same handler directly, so it can't assume that the user
    // has just left the field.
    dlg_.onExit(AdrockDBDateTimeEdit4, [this] { slaughterDateExit(); });
    dlg_.onExit(spnDiasValidade, [this] { spnDiasValidadeExit(); });

    // Clicks are connected after the binders, so the handlers find the choice in the item.
    connect(b_idioma, &QToolButton::clicked, this, fw::guardedSlot([this] { b_idiomaClick(); }));
    // The clicked signal is used here and below instead of toggled because setting a check box
    // from code doesn't emit it. Showing another item therefore doesn't set off the handlers.
    connect(cbIMPRIME_RASTREABILIDADE, &QCheckBox::clicked, this,
            fw::guardedSlot([this] { cbIMPRIME_RASTREABILIDADEClick(); }));
    connect(DBCheckDataAbateProducao, &QCheckBox::clicked, this,
            fw::guardedSlot([this] { DBCheckDataAbateProducaoClick(); }));
    connect(DBchkEtiquetaPallet, &QCheckBox::clicked, this, fw::guardedSlot([this] { DBchkEtiquetaPalletClick(); }));
    // Both buttons run the same handler, which isn't told which one was clicked. Qt also emits
    // clicked for a button that is already chosen, so the handler can run without a change of
    // unit.
    for (QAbstractButton* b : radioButtons(cxDBRdUnidadePallet))
        connect(b, &QAbstractButton::clicked, this, fw::guardedSlot([this] { cxDBRdUnidadePalletClick(); }));
}

// Only replaces texts, so it can be run again after a change of language. It needs the controls to
// be built, but not bound.
void ItemLabels::retranslateUi() {
    // The search starts at the dialog because the captions are spread over containers on several
    // tabs.
    QWidget* root = &dlg_;
    setText(root, "lblDataEtiqueta", tr("Data  Etiqueta"));
    setText(root, "lblFormato", tr("Formato"));
    DBCheckBox1->setText(tr("Imprime Validade"));
    lblDiasValidade->setText(tr("Dias Validade"));
    lbNomeDataValidade->setText(tr("Data de Validade"));
    DBCheckDataAbateProducao->setText(tr("Imprime data abate na saída da produção para ordens de reprocesso"));
    setText(root, "lblDataAbate", tr("Data de Abate"));
    setText(root, "lblRastreabilidade", tr("Rastreabilidade"));
    cbIMPRIME_RASTREABILIDADE->setText(tr("Imprime Rastreabilidade"));

    setText(root, "lblIdioma", tr("Idioma"));
    lbLayoutProducao->setText(tr("Layout Testeira Padrão"));
    lbLayoutEtiquetaSecundaria->setText(tr("Layout Testeira Secundário"));
    setText(root, "lblLayoutEtiquetaInterna", tr("Layout Etiqueta Interna"));
    setText(root, "lblLayoutEtiquetaInternaSecundaria", tr("Layout Etiq. Interna Secundária"));
    setText(root, "lblLayoutReprocesso", tr("Layout Reprocesso"));
    setText(root, "lblLayoutEtiquetaPallet", tr("Layout Etiqueta Pallet"));

    DBchkEtiquetaPallet->setText(tr("Gerar etiqueta Pallet"));
    setText(root, "lblACada", tr("A cada"));
    // Indexing without a size check relies on buildPalletControls() having created both buttons,
    // boxes first.
    const QList<QAbstractButton*> units = radioButtons(cxDBRdUnidadePallet);
    units[0]->setText(tr("Caixas Produzidas"));
    units[1]->setText(tr("Quilos Produzidos"));
    chkPalletDistinto->setText(tr("Gerar Pallet distinto nos casos de produção simultânea"));
}

}  // namespace itemdialog
