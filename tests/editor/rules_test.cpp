// The editor's decisions as tables: operations per line, what an order's state allows,
// the state that follows the operation, and the tabs per kind of line and setting.
#include <gtest/gtest.h>

#include <QStringList>

#include "editor/OrderEditorRules.h"

using editor::Tab;

namespace {

// Joins the tab names with commas and no spaces, so one comparison checks which tabs there are and
// in what order. An empty list gives an empty string.
QString names(const QList<Tab>& tabs) {
    QStringList out;
    for (Tab t : tabs) out << editor::tabName(t);
    return out.join(QLatin1Char(','));
}

}  // namespace

// The three switches stand for production, reprocessing and reclassification. A switch that is off
// drops its choice and the others keep their order, so reprocessing and reclassification alone
// give R, C; with all three off the list is empty.
TEST(OperationChoices, FollowTheLineSwitchesInTheirOrder) {
    struct Case {
        bool p, r, c;
        QStringList values;
    } cases[] = {
        {true, true, true, {"P", "R", "C"}}, {true, false, false, {"P"}},
        {false, true, false, {"R"}},  // reprocessing only: 'R' becomes the first, default choice
        {false, true, true, {"R", "C"}},     {true, false, true, {"P", "C"}},
        {false, false, false, {}},
    };
    for (const auto& k : cases) {
        QStringList values, captions;
        for (const auto& c : editor::operationChoices(k.p, k.r, k.c)) {
            values << c.value;
            captions << c.caption;
        }
        EXPECT_EQ(values, k.values) << k.p << k.r << k.c;
        // Only the case with all three switches on holds the three captions, so they are checked
        // once, there.
        if (k.p && k.r && k.c) {
            EXPECT_EQ(captions, (QStringList{"Produção", "Reprocesso", "Reclassificação"}));
        }
    }
}

// The state and the release decide three separate things. A released active order (A, 1) cannot be
// edited but still allows manual closing, pausing and ending; an ended one (C) keeps only the
// last; X keeps none.
TEST(SituationRules, StateAndReleaseDecideWhatIsEditable) {
    struct Case {
        const char* situacao;
        int liberado;
        bool editable, manualClosing, pauseAndEnd;
    } cases[] = {
        {"A", 0, true, true, true},   {"P", 0, true, true, true},    {"W", 0, true, true, true},
        {"A", 1, false, true, true},                                 // released: read-only until the release is undone
        {"P", 1, false, true, true},  {"C", 0, false, false, true},  // ended: reactivation stays possible
        {"C", 1, false, false, true}, {"X", 0, false, false, false}, {"X", 1, false, false, false},
    };
    for (const auto& k : cases) {
        editor::OrderState s;
        s.situacao = QString::fromLatin1(k.situacao);
        s.liberado = k.liberado;
        // With ordinary production the justification stays hidden, as checked at the end of the
        // loop.
        s.operacao = QStringLiteral("P");
        const auto p = editor::orderPermissions(s);
        const std::string label = std::string(k.situacao) + "/" + std::to_string(k.liberado);
        EXPECT_EQ(p.editable, k.editable) << label;
        // These permissions rise and fall together with editable. The list is written by hand, so
        // a permission added to the struct is checked only if it is added here too.
        for (bool b : {p.header,         p.novo,
                       p.grava,          p.itemAdd,
                       p.itemChange,     p.itemDelete,
                       p.changeTare,     p.labelPrint,
                       p.rawAdd,         p.rawChange,
                       p.rawDelete,      p.leftoverAdd,
                       p.leftoverChange, p.leftoverDelete,
                       p.manualRaw,      p.inputAdd,
                       p.inputChange,    p.inputDelete,
                       p.remittance,     p.returns,
                       p.updateInputs,   p.updateRawMaterials,
                       p.gridEditing,    p.shifts,
                       p.mixTab})
            EXPECT_EQ(b, k.editable) << label;
        // These two stay out of the list above because they can outlast editing: for (P, 1)
        // editable is false and both of these are true.
        EXPECT_EQ(p.manualClosingGrid, k.manualClosing) << label;
        EXPECT_EQ(p.pauseAndEnd, k.pauseAndEnd) << label;
        EXPECT_FALSE(p.justificationVisible) << label;
    }
}

// The workflow locks a reprocessing order in states A, P and C but not in W. The lock takes away
// adding, deleting and changing the tare, and leaves changing alone.
TEST(SituationRules, ReprocessingUnderTheWorkflowLocksTheJustificationAndTheItemCommands) {
    struct Case {
        const char* situacao;
        bool workflow;
        bool locked;
    } cases[] = {
        {"A", true, true},  {"P", true, true},   {"C", true, true},
        {"W", true, false}, {"A", false, false}, {"P", false, false},
    };
    for (const auto& k : cases) {
        // The fields are filled by position: state, release, operation, workflow and mix of cuts.
        // A new field in the middle would shift these values.
        editor::OrderState s{QString::fromLatin1(k.situacao), 0, QStringLiteral("R"), k.workflow, false};
        const auto p = editor::orderPermissions(s);
        const std::string label = std::string(k.situacao) + (k.workflow ? "/wf" : "");
        EXPECT_TRUE(p.justificationVisible) << label;
        // Being ended locks too, and more widely than the workflow. For A with the workflow,
        // itemAdd is false and itemChange true; for C both are false.
        const bool ended = s.situacao == QLatin1String("C");
        EXPECT_EQ(p.justificationLocked, k.locked || ended) << label;
        EXPECT_EQ(p.itemAdd, !k.locked && !ended) << label;
        EXPECT_EQ(p.itemDelete, !k.locked && !ended) << label;
        EXPECT_EQ(p.changeTare, !k.locked && !ended) << label;
        EXPECT_EQ(p.rawAdd, !k.locked && !ended) << label;
        EXPECT_EQ(p.rawDelete, !k.locked && !ended) << label;
        EXPECT_EQ(p.itemChange, !ended) << label << " (changing an item is not the workflow's)";
        EXPECT_EQ(p.rawChange, !ended) << label;
    }
}

// The last value switches the mix of cuts on. Adding and deleting are then refused although the
// order is editable, while changing an existing item is still allowed.
TEST(SituationRules, AMixOfCutsLineTakesItemsAndRawMaterialsFromTheMix) {
    editor::OrderState s{QStringLiteral("A"), 0, QStringLiteral("P"), false, true};
    const auto p = editor::orderPermissions(s);
    EXPECT_TRUE(p.editable);
    EXPECT_FALSE(p.itemAdd);
    EXPECT_FALSE(p.itemDelete);
    EXPECT_FALSE(p.rawAdd);
    EXPECT_FALSE(p.rawDelete);
    EXPECT_TRUE(p.itemChange);
    EXPECT_TRUE(p.mixTab);
}

// Reprocessing moves A to W when the order is new and under the workflow, and W back to A when
// there is no workflow. Reclassification takes W to A unless the order has ended. States other
// than A and W come back unchanged, whatever the operation.
TEST(OperationRules, TheStateFollowsTheOperationOnlyBetweenActiveAndAwaitingApproval) {
    struct Case {
        const char* operacao;
        const char* situacao;
        bool ended, workflow, inserting;
        const char* expected;
    } cases[] = {
        {"P", "A", false, false, false, "A"}, {"P", "W", false, true, true, "W"},
        {"R", "A", false, true, true, "W"},   // a new reprocessing order waits for approval
        {"R", "A", false, true, false, "A"},  // an existing one keeps its state
        {"R", "W", false, false, false, "A"}, {"R", "A", true, false, false, "A"},
        {"C", "W", false, true, true, "A"},   {"C", "W", true, true, false, "W"},
        {"P", "X", false, false, false, "X"},  // opening a cancelled order never revives it
        {"R", "P", false, false, false, "P"}, {"C", "C", true, false, false, "C"},
    };
    for (const auto& k : cases) {
        editor::OperationInputs in;
        in.operacao = QString::fromLatin1(k.operacao);
        in.situacao = QString::fromLatin1(k.situacao);
        in.ended = k.ended;
        in.workflow = k.workflow;
        in.inserting = k.inserting;
        // The label spells out the inputs, for example "R A wf new", because several rows differ
        // only in their flags.
        EXPECT_EQ(editor::situacaoAfterOperation(in), QString::fromLatin1(k.expected))
            << k.operacao << " " << k.situacao << (k.ended ? " ended" : "") << (k.workflow ? " wf" : "")
            << (k.inserting ? " new" : "");
    }
}

// The tabs and their order follow from the line's kind, the operation and the settings. The same
// offal line shows the slaughter scale for production and the raw materials for reprocessing.
TEST(TabLayout, PerKindOfLineAndSetting) {
    struct Case {
        const char* what;
        // Filled by position. The second value is the operation and the fourth the stock version;
        // the flags after it are weighing, inputs, joint production and mix of cuts.
        editor::TabInputs in;
        // Compared as text with the result of names(), so the order counts and a space after a
        // comma would make the case fail.
        const char* tabs;
        Tab active;
        // Kept apart from the tab list: hanging carcasses with stock version 1 still get three
        // tabs and an active one, but the control that holds them is hidden.
        bool pageControl;
    } cases[] = {
        {"deboning, weighing, inputs",
         {"P", "P", "D", 2, true, true, false, false},
         "TabMateriaPrima,TabSobra,TabItensProduzir,tbInsumos,tbFechamento",
         Tab::MateriaPrima,
         true},
        {"deboning without weighing: raw materials hidden, the first tab active",
         {"P", "P", "D", 2, false, false, false, false},
         "TabSobra,TabItensProduzir,tbFechamento",
         Tab::Sobra,
         true},
        {"offal production: the slaughter scale replaces the raw materials",
         {"M", "P", "M", 2, true, true, false, false},
         "TabEscalaAbate,TabSobra,TabItensProduzir,tbInsumos,tbFechamento",
         Tab::EscalaAbate,
         true},
        {"offal reprocessing",
         {"M", "R", "M", 2, true, true, false, false},
         "TabMateriaPrima,TabSobra,TabItensProduzir,tbInsumos,tbFechamento",
         Tab::MateriaPrima,
         true},
        {"hanging carcasses, stock version 2: raw materials always, no leftovers",
         {"T", "P", "T", 2, false, false, false, false},
         "TabMateriaPrima,TabItensProduzir,tbFechamento",
         Tab::MateriaPrima,
         true},
        {"hanging carcasses, stock version 1: no tabs at all",
         {"T", "P", "T", 1, true, false, false, false},
         "TabMateriaPrima,TabItensProduzir,tbFechamento",
         Tab::MateriaPrima,
         false},
        {"industrialised, joint production takes the inputs position",
         {"I", "P", "I", 2, true, true, true, false},
         "TabItensProduzir,TabSobra,TabMateriaPrima,tbOutrosInsumosConjunto,tbFechamento",
         Tab::ItensProduzir,
         true},
        {"outside processing",
         {"B", "P", "B", 2, true, true, false, false},
         "TabItensProduzir,TabSobra,tb_BeneficiamentoEx,tbInsumos,tbFechamento",
         Tab::ItensProduzir,
         true},
        {"sausages as production",
         {"E", "P", "E", 2, true, true, true, false},
         "TabMateriaPrima,TabSobra,TabItensProduzir,tbOutrosInsumosConjunto,tbFechamento",
         Tab::MateriaPrima,
         true},
        {"mix of cuts: first and active, no leftovers",
         {"P", "P", "D", 2, true, true, false, true},
         "TabMixCorte,TabMateriaPrima,TabItensProduzir,tbInsumos,tbFechamento",
         Tab::MixCorte,
         true},
        {"mix of cuts on an offal line keeps the scale after the rest",
         {"M", "P", "M", 2, true, false, false, true},
         "TabMixCorte,TabItensProduzir,tbFechamento,TabEscalaAbate",
         Tab::MixCorte,
         true},
    };
    // The rows show which setting wins. With joint production on, its tab replaces tbInsumos even
    // though the inputs flag is set, and a mix of cuts removes the leftovers tab and becomes the
    // active one.
    for (const auto& k : cases) {
        const auto l = editor::tabLayout(k.in);
        EXPECT_EQ(names(l.tabs), QString::fromLatin1(k.tabs)) << k.what;
        EXPECT_EQ(editor::tabName(l.active), editor::tabName(k.active)) << k.what;
        EXPECT_EQ(l.pageControlVisible, k.pageControl) << k.what;
    }
}

// Only the operation changes between the two calls, so the captions must come from it and not from
// the kind of line.
TEST(TabLayout, ReclassificationRenamesTheRawMaterialAndItemTabs) {
    editor::TabInputs in{"P", "C", "D", 2, true, false, false, false};
    auto l = editor::tabLayout(in);
    EXPECT_EQ(l.materiaPrimaCaption, "Origem");
    EXPECT_EQ(l.itensCaption, "Destino");
    in.operacao = QStringLiteral("P");
    l = editor::tabLayout(in);
    // The ampersand marks the letter Qt uses as the keyboard shortcut, so it belongs to the
    // caption.
    EXPECT_EQ(l.materiaPrimaCaption, "&Matéria-Prima");
    EXPECT_EQ(l.itensCaption, "I&tens a Produzir");
    // The trailing space is part of the caption and is compared as well.
    EXPECT_EQ(editor::tabCaption(Tab::MixCorte), "Mix Corte ");
    EXPECT_EQ(editor::tabCaption(Tab::InsumosConjunto), "Outros Insumos (Prod. Conjunta)");
    EXPECT_EQ(editor::tabCaption(Tab::Fechamento), "Fe&chamento");
}

// Two state names share the grey and two share the green. A state without a colour of its own,
// such as "Iniciada", gives an invalid QColor, which a caller can tell apart with isValid().
TEST(StateColours, GreyYellowGreen) {
    EXPECT_EQ(editor::stateColours("Programada").background, QColor(128, 128, 128));
    EXPECT_EQ(editor::stateColours("Desativada").background, QColor(128, 128, 128));
    EXPECT_EQ(editor::stateColours("Ativa").background, QColor(Qt::yellow));
    EXPECT_EQ(editor::stateColours("Ativa").text, QColor(Qt::black));
    EXPECT_EQ(editor::stateColours("Encerrada").background, QColor(0, 128, 0));
    EXPECT_EQ(editor::stateColours("Fechada").background, QColor(0, 128, 0));
    EXPECT_FALSE(editor::stateColours("Iniciada").background.isValid());
}
