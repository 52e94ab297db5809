#pragma once
// The decisions of the order editor that depend only on values: which operations a line
// offers, what an order's state lets the user change, which tabs show in which order, and
// the colours of the activity state. The form applies them to its controls; the tabs built
// later read the same answers, so one rule never has two versions.

#include <QColor>
#include <QList>
#include <QString>

namespace editor {

// --- operation ---------------------------------------------------------------------------

struct OperationChoice {
    QString caption;  // "Produção", "Reprocesso", "Reclassificação" (translated)
    QString value;    // 'P', 'R', 'C'
};

// The operations a line offers, in the order the radio lists them.
QList<OperationChoice> operationChoices(bool producao, bool reprocesso, bool reclassificacao);

// What leaving the operation radio does to the order's state. `situacao` is the current
// state; the answer is the state the order should have (the same when nothing changes).
struct OperationInputs {
    QString operacao;
    QString situacao;
    bool ended = false;     // DATA_ENCERRAMENTO set
    bool closed = false;    // DATA_FECHAMENTO set
    bool workflow = false;  // UTILIZA_WF_PRODUCAO = 1
    bool inserting = false;
};
QString situacaoAfterOperation(const OperationInputs& in);

// --- what the order's state allows --------------------------------------------------------

struct OrderState {
    QString situacao;
    int liberado = 0;
    QString operacao;
    bool workflow = false;  // UTILIZA_WF_PRODUCAO = 1
    bool mixCorte = false;  // the line's utiliza_mix_corte = 1
};

struct OrderPermissions {
    // Situation rules: header panel, B_Novo, B_Grava, the add/change/delete commands of the
    // tabs, the update commands, label printing, in-place editing of the item, automatic
    // closing and inputs grids, the shift boxes and columns, the mix-of-cuts tab.
    bool editable = true;
    bool header = true;
    bool novo = true;
    bool grava = true;
    bool itemAdd = true, itemChange = true, itemDelete = true, changeTare = true, labelPrint = true;
    bool rawAdd = true, rawChange = true, rawDelete = true;
    bool leftoverAdd = true, leftoverChange = true, leftoverDelete = true, manualRaw = true;
    bool inputAdd = true, inputChange = true, inputDelete = true;
    bool remittance = true, returns = true;
    bool updateInputs = true, updateRawMaterials = true;
    bool gridEditing = true;
    bool shifts = true;
    bool mixTab = true;
    // Independent of the rest: editable unless the order is ended or cancelled.
    bool manualClosingGrid = true;
    // The pause and "Encerrar Produção" commands; only a cancelled order takes them away.
    bool pauseAndEnd = true;
    // Reprocessing: the justification is shown for 'R' only, and locked while an approval
    // workflow owns the order.
    bool justificationVisible = false;
    bool justificationLocked = false;
};

OrderPermissions orderPermissions(const OrderState& s);

// --- tabs -----------------------------------------------------------------------------

enum class Tab {
    MixCorte,
    MateriaPrima,
    Sobra,
    ItensProduzir,
    EscalaAbate,
    Insumos,
    InsumosConjunto,
    Fechamento,
    BeneficiamentoEx,
};

struct TabInputs {
    QString origem;        // the order's ORIGEM
    QString operacao;      // 'P', 'R', 'C'
    QString tipoProcesso;  // the line's kind
    int versaoControleEstoque = 0;
    bool pesagem = false;          // the order's PESAGEM (the line's weighing flag)
    bool controlarInsumo = false;  // the line's controlar_insumo
    bool producaoConjunta = false;
    bool mixCorte = false;  // the line's utiliza_mix_corte
};

struct TabLayout {
    bool pageControlVisible = true;
    QList<Tab> tabs;  // the visible tabs, in order
    Tab active = Tab::ItensProduzir;
    QString materiaPrimaCaption;  // "&Matéria-Prima", or "Origem" for reclassification
    QString itensCaption;         // "I&tens a Produzir", or "Destino"
};

TabLayout tabLayout(const TabInputs& in);

// The design-time caption of a tab (the raw-material and item tabs change with the operation).
QString tabCaption(Tab tab);
// The objectName of a tab page.
QString tabName(Tab tab);

// --- activity state ----------------------------------------------------------------------

struct StateColours {
    QColor background;
    QColor text;
};
// Grey for "Programada" and "Desativada", yellow with black text for "Ativa", green for
// "Encerrada" and "Fechada"; anything else keeps the window's colours (invalid colours).
StateColours stateColours(const QString& situacaoTabelaPcp);

}  // namespace editor
