// The order's stored state decides whether its consumption may be opened; afterwards the
// row is read again so that it carries the finalisation stamp the consumption screens left
// (and its new row version).
#include "TF_ProgramacaoOrdemProducaoDetalheConsumption.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QStyle>
#include <QToolButton>

#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "core/ConsumptionEntry.h"
#include "core/Finalisation.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "lifecycle/Refusal.h"

namespace editor {

namespace {

// Keeps the button's caption in the language the dispatcher switches to.
class Captions : public QObject {
public:
    explicit Captions(QToolButton* button) : QObject(button), button_(button) {
        button->installEventFilter(this);
        retranslate();
    }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange) retranslate();
        return false;
    }

private:
    void retranslate() {
        button_->setText(TF_ProgramacaoOrdemProducaoDetalhe::tr("Consumo Insumos"));
        button_->setToolTip(TF_ProgramacaoOrdemProducaoDetalhe::tr("Fechar/Reabri Consumo de Insumos"));
    }
    QToolButton* button_;
};

}  // namespace

void setUpConsumption(TF_ProgramacaoOrdemProducaoDetalhe& e) {
    auto* button = new QToolButton(e.ToolBar1);
    button->setObjectName(QStringLiteral("SpeedButton2"));
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setIcon(e.style()->standardIcon(QStyle::SP_FileDialogInfoView));
    button->setMinimumSize(70, 26);
    button->setFocusPolicy(Qt::NoFocus);
    new Captions(button);
    if (auto* bar = qobject_cast<QHBoxLayout*>(e.ToolBar1->layout())) bar->insertWidget(bar->count() - 1, button);
    QObject::connect(button, &QToolButton::clicked, &e, fw::guardedSlot([&e] { SpeedButton2Click(e); }));
}

void SpeedButton2Click(TF_ProgramacaoOrdemProducaoDetalhe& e) {
    if (!e.MainTable || !e.MainTable->isActive() || e.MainTable->recNo() < 0) return;
    if (e.MainTable->state() == db::DataSetState::Insert) return;
    const double id = e.MainTable->fieldByName(QStringLiteral("ID_TABELA_PCP")).asFloat();
    consumption::ConsumptionCall call;
    try {
        call = consumption::consumptionEntry(*e.MainTable->connection(), id);
    } catch (const consumption::FinalisationRefusal& r) {
        fw::Messages::information(r.text(), {}, &e);
        return;
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::error(r.text(), {}, &e);
        return;
    }
    consumption::openConsumptionScreens(&e, call);
    // The screens wrote only the finalisation stamp. A row without changes of the user's is
    // read again to show it; one with changes keeps them (it shows the stamp once saved).
    const bool wasEditing = e.MainTable->isEditing();
    if (wasEditing && e.MainTable->recordHasChanges()) return;
    if (wasEditing) e.MainTable->cancel();
    e.MainTable->refresh();
    e.MainTable->locate(QStringLiteral("ID_TABELA_PCP"), id);
    if (wasEditing) e.MainTable->edit();
    e.HabilitaCampos();
}

}  // namespace editor
