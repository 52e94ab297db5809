/*
 * Turns plain values of an order and its production line into answers the form can apply:
 * operations offered, state after choosing one, permissions, tab layout and colours. The functions
 * keep no state and touch neither controls nor the database, so they can be called in any order
 * and repeated. They share one-letter codes compared as exact, case-sensitive text, and the same
 * letter can mean different things in different fields. An unknown code raises no error; it falls
 * through to a default answer.
 */
#include "OrderEditorRules.h"

#include <QCoreApplication>

namespace editor {
namespace {

// The texts of the editor's rules, read in the editor and translated under its name.
struct EditorTexts {
    // The macro gives this plain struct a static tr() whose context is the name in brackets. With
    // another name the lookups would miss the existing translations and show the source texts.
    Q_DECLARE_TR_FUNCTIONS(TF_ProgramacaoOrdemProducaoDetalhe)
};

}  // namespace

// The order of the appends matters: the form takes the first entry as the operation of a new
// order. With only reprocesso and reclassificacao set the list is R, C and a new order starts as
// R. With no flag set the list is empty and the caller has to cope with that.
QList<OperationChoice> operationChoices(bool producao, bool reprocesso, bool reclassificacao) {
    QList<OperationChoice> out;
    if (producao) out.append({EditorTexts::tr("Produção"), QStringLiteral("P")});
    if (reprocesso) out.append({EditorTexts::tr("Reprocesso"), QStringLiteral("R")});
    if (reclassificacao) out.append({EditorTexts::tr("Reclassificação"), QStringLiteral("C")});
    return out;
}

QString situacaoAfterOperation(const OperationInputs& in) {
    // Only the pair active/awaiting approval follows the operation: a paused, ended or
    // cancelled order keeps its state when someone merely opens it.
    if (in.situacao != QLatin1String("A") && in.situacao != QLatin1String("W")) return in.situacao;
    // Either date is enough to stop reactivation: an order in 'W' that is closed but not ended
    // stays in 'W'.
    const bool open = !in.ended && !in.closed;
    if (in.operacao == QLatin1String("R")) {
        // Under the approval workflow a new reprocessing order starts as 'W'. A saved one keeps
        // its state, so passing through the radio neither approves a 'W' nor sends an approved 'A'
        // back.
        if (in.workflow) return in.inserting ? QStringLiteral("W") : in.situacao;
        return open ? QStringLiteral("A") : in.situacao;
    }
    // Reclassification ignores the workflow flag: an open order in 'W' becomes 'A' even with the
    // workflow on.
    if (in.operacao == QLatin1String("C")) return open ? QStringLiteral("A") : in.situacao;
    // Production: 'A' unless the order awaits approval.
    return in.situacao;
}

// Works by subtraction: one flag derived from the state fills nearly everything, then the mix,
// workflow and ended rules switch single permissions off. A later step never grants what an
// earlier one refused, so new rules belong after the base assignments.
OrderPermissions orderPermissions(const OrderState& s) {
    OrderPermissions p;
    const bool cancelled = s.situacao == QLatin1String("X");
    // In situacao 'C' means ended; in operacao the same letter means reclassification.
    const bool ended = s.situacao == QLatin1String("C");
    p.editable = !ended && !cancelled && s.liberado != 1;
    const bool e = p.editable;
    p.header = p.novo = p.grava = e;
    p.itemAdd = p.itemChange = p.itemDelete = p.changeTare = p.labelPrint = e;
    p.rawAdd = p.rawChange = p.rawDelete = e;
    p.leftoverAdd = p.leftoverChange = p.leftoverDelete = p.manualRaw = e;
    p.inputAdd = p.inputChange = p.inputDelete = e;
    p.remittance = p.returns = e;
    p.updateInputs = p.updateRawMaterials = e;
    p.gridEditing = p.shifts = p.mixTab = e;
    // Ignores liberado on purpose of the rule: a released order in 'A' has editable false but
    // still accepts manual closing entries.
    p.manualClosingGrid = !ended && !cancelled;
    // An ended order keeps this permission because the same command then offers to reactivate
    // production.
    p.pauseAndEnd = !cancelled;

    // Items and raw materials of a mix-of-cuts line come from the mix.
    if (s.mixCorte) p.itemAdd = p.itemDelete = p.rawAdd = p.rawDelete = false;

    p.justificationVisible = s.operacao == QLatin1String("R");
    if (p.justificationVisible) {
        const bool underWorkflow =
            s.workflow && (s.situacao == QLatin1String("A") || ended || s.situacao == QLatin1String("P"));
        // Example: operation 'R', workflow on, state 'A', liberado 0. The order is editable, yet
        // the justification is locked, and items can be changed but not added or deleted. In state
        // 'W' the justification stays open.
        p.justificationLocked = underWorkflow || !e;
        if (underWorkflow) p.itemAdd = p.changeTare = p.itemDelete = p.rawAdd = p.rawDelete = false;
    }
    if (ended) p.rawAdd = p.rawChange = p.rawDelete = false;
    return p;
}

QString tabCaption(Tab tab) {
    switch (tab) {
        case Tab::MixCorte:
            return EditorTexts::tr("Mix Corte ");
        case Tab::MateriaPrima:
            return EditorTexts::tr("&Matéria-Prima");
        case Tab::Sobra:
            return EditorTexts::tr("Sobras");
        case Tab::ItensProduzir:
            return EditorTexts::tr("I&tens a Produzir");
        case Tab::EscalaAbate:
            return EditorTexts::tr("Esc&ala Abate");
        case Tab::Insumos:
            return EditorTexts::tr("&Outros Insumos");
        case Tab::InsumosConjunto:
            return EditorTexts::tr("Outros Insumos (Prod. Conjunta)");
        case Tab::Fechamento:
            return EditorTexts::tr("Fe&chamento");
        case Tab::BeneficiamentoEx:
            return EditorTexts::tr("Beneficiamento Externo");
    }
    // Reached only by a value outside the enumeration. Without a default label, compilers that
    // check enum switches can warn about a new tab left out.
    return {};
}

// These names are identifiers and stay untranslated, unlike the captions.
QString tabName(Tab tab) {
    switch (tab) {
        case Tab::MixCorte:
            return QStringLiteral("TabMixCorte");
        case Tab::MateriaPrima:
            return QStringLiteral("TabMateriaPrima");
        case Tab::Sobra:
            return QStringLiteral("TabSobra");
        case Tab::ItensProduzir:
            return QStringLiteral("TabItensProduzir");
        case Tab::EscalaAbate:
            return QStringLiteral("TabEscalaAbate");
        case Tab::Insumos:
            return QStringLiteral("tbInsumos");
        case Tab::InsumosConjunto:
            return QStringLiteral("tbOutrosInsumosConjunto");
        case Tab::Fechamento:
            return QStringLiteral("tbFechamento");
        case Tab::BeneficiamentoEx:
            return QStringLiteral("tb_BeneficiamentoEx");
    }
    return {};
}

// First decides which tabs exist, then picks an order and an intended active tab, and finally
// filters that order by existence. A new tab needs a case in visible() and a place in the
// catch-all list, or it will not appear.
TabLayout tabLayout(const TabInputs& in) {
    const bool lineT = in.tipoProcesso == QLatin1String("T");
    const bool lineB = in.tipoProcesso == QLatin1String("B");
    const bool opP = in.operacao == QLatin1String("P");
    const bool scale = in.tipoProcesso == QLatin1String("M") && opP;

    // Which tabs exist for this order.
    auto visible = [&](Tab t) {
        switch (t) {
            case Tab::MixCorte:
                return in.mixCorte;
            case Tab::MateriaPrima:
                if (scale || lineB) return false;  // the scale, or outside processing, takes its place
                // With stock control version 2 a 'T' line shows raw materials even without
                // weighing; otherwise the weighing flag decides.
                return (in.versaoControleEstoque == 2 && lineT) ? true : in.pesagem;
            case Tab::Sobra:
                return in.origem != QLatin1String("T") && !in.mixCorte;
            case Tab::ItensProduzir:
            case Tab::Fechamento:
                return true;
            case Tab::EscalaAbate:
                return scale;
            case Tab::Insumos:
                // This condition and the next exclude each other through producaoConjunta, so at
                // most one inputs tab exists.
                return in.controlarInsumo && !in.producaoConjunta;
            case Tab::InsumosConjunto:
                return in.controlarInsumo && in.producaoConjunta;
            case Tab::BeneficiamentoEx:
                return lineB;
        }
        return false;
    };

    // The order of the tabs by origin; the inputs position holds whichever inputs tab exists.
    const Tab inputs = visible(Tab::InsumosConjunto) && !visible(Tab::Insumos) ? Tab::InsumosConjunto : Tab::Insumos;
    QList<Tab> order;
    Tab active;
    const QString& o = in.origem;
    // Tested first, so a mix order ignores its origin.
    if (in.mixCorte) {
        order = {Tab::MixCorte, Tab::MateriaPrima, Tab::ItensProduzir, inputs, Tab::Fechamento};
        active = Tab::MixCorte;
    } else if (o == QLatin1String("M") && opP) {
        // The branch looks at the origin, while the scale tab depends on the line's kind. With
        // origin 'M', operation 'P' and another kind, the scale is filtered out, the leftovers tab
        // comes first and becomes active, and a weighed raw-material tab is appended at the end.
        order = {Tab::EscalaAbate, Tab::Sobra, Tab::ItensProduzir, inputs, Tab::Fechamento};
        active = Tab::EscalaAbate;
    } else if (o == QLatin1String("T")) {
        order = {Tab::MateriaPrima, Tab::ItensProduzir, inputs, Tab::Fechamento};
        active = Tab::MateriaPrima;
    } else if (o == QLatin1String("I")) {
        order = {Tab::ItensProduzir, Tab::Sobra, Tab::MateriaPrima, inputs, Tab::Fechamento};
        active = Tab::ItensProduzir;
    } else if (o == QLatin1String("B")) {
        order = {Tab::ItensProduzir, Tab::Sobra, Tab::BeneficiamentoEx, inputs, Tab::Fechamento};
        active = Tab::ItensProduzir;
    } else {  // 'P', 'M' with another operation, and the other kinds of line
        order = {Tab::MateriaPrima, Tab::Sobra, Tab::ItensProduzir, inputs, Tab::Fechamento};
        active = Tab::MateriaPrima;
    }

    TabLayout out;
    // Hides the whole tab control; the list below is still filled.
    out.pageControlVisible = !(lineT && in.versaoControleEstoque == 1);
    for (Tab t : order)
        if (visible(t) && !out.tabs.contains(t)) out.tabs.append(t);
    // A tab the table does not place (a scale or outside-processing tab beside a mix) follows.
    for (Tab t : {Tab::MixCorte, Tab::MateriaPrima, Tab::Sobra, Tab::ItensProduzir, Tab::EscalaAbate, Tab::Insumos,
                  Tab::InsumosConjunto, Tab::Fechamento, Tab::BeneficiamentoEx})
        if (visible(t) && !out.tabs.contains(t)) out.tabs.append(t);
    // The intended tab may not exist for this order (no weighing): the first one that does.
    out.active = out.tabs.contains(active) ? active : out.tabs.value(0, Tab::ItensProduzir);

    const bool reclass = in.operacao == QLatin1String("C");
    out.materiaPrimaCaption = reclass ? EditorTexts::tr("Origem") : tabCaption(Tab::MateriaPrima);
    out.itensCaption = reclass ? EditorTexts::tr("Destino") : tabCaption(Tab::ItensProduzir);
    return out;
}

// The match is on the exact stored text, so a translated or differently cased state gets no
// colours.
StateColours stateColours(const QString& s) {
    if (s == QLatin1String("Programada") || s == QLatin1String("Desativada")) return {QColor(128, 128, 128), Qt::white};
    if (s == QLatin1String("Ativa")) return {QColor(255, 255, 0), Qt::black};
    if (s == QLatin1String("Encerrada") || s == QLatin1String("Fechada")) return {QColor(0, 128, 0), Qt::white};
    return {};
}

}  // namespace editor
