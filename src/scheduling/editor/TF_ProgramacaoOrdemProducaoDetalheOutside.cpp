// The outside-processing page inside the order editor: the links of the order being
// edited, read when the order is shown on a line of outside processing, and the
// processor lock that follows its remittances.
#include <QLineEdit>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "FormWidgets.h"
#include "ModuleObjects.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/outside/OrderOutsideProcessing.h"
#include "editor/outside/OutsideProcessingTab.h"
#include "framework/core/Guard.h"
#include "lookup/TF_PesquisaGlobal5.h"

void TF_ProgramacaoOrdemProducaoDetalhe::setUpOutsideTab() {
    QWidget* page = pages_.value(editor::Tab::BeneficiamentoEx);
    if (!page || !mainScreen_) return;
    outside_ = std::make_unique<outside::OrderOutsideProcessing>(mainScreen_->orderList().connection());
    outsideTab_ = std::make_unique<outside::OutsideProcessingTab>(*outside_, page);
    page->layout()->addWidget(outsideTab_.get());
    outsideTab_->chooseInvoice = [](const QString& sql, const db::Params& params) -> QVariant {
        auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
        return lookup ? lookup->Open(sql, params, 4, 1, 3, pgWordSearch, QString()) : QVariant();
    };
    // A new link belongs to a stored order.
    outsideTab_->saveOrder = [this] {
        if (!editing()) return;
        Grava();
        MainTable->edit();
    };
    outsideTab_->processorCode = [this] { return value(QStringLiteral("CODIGO_ENTIDADE_TERC")); };
    outsideTab_->processorEntity = [this] { return value(QStringLiteral("ID_ENTIDADE_TERCEIRA")); };
    outsideTab_->company = [this] { return value(QStringLiteral("CODIGO_EMPRESA")); };
    // The situation rules run again: the processor unlocks with the last remittance gone.
    connect(outsideTab_.get(), &outside::OutsideProcessingTab::remittancesChanged, this,
            [this] { fw::guarded([this] { applyEditability(); }); });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderShown, this, [this] {
        fw::guarded([this] {
            if (text(QStringLiteral("TIPO_PROCESSO")) != QLatin1String("B")) {
                outside_->close();
                return;
            }
            outside_->open(value(QStringLiteral("ID_TABELA_PCP")), value(QStringLiteral("CODIGO_EMPRESA")));
            outsideTab_->refresh();
            applyProcessorLock();
        });
    });
    connect(this, &TF_ProgramacaoOrdemProducaoDetalhe::orderClosed, this,
            [this] { fw::guarded([this] { outside_->close(); }); });
}

void TF_ProgramacaoOrdemProducaoDetalhe::applyOutsideEditability(bool changing) {
    if (!outsideTab_) return;
    const editor::OrderPermissions& p = permissions_;
    const QString situacao = text(QStringLiteral("SITUACAO"));
    const bool closed = !db::isNullValue(value(QStringLiteral("DATA_FECHAMENTO")));
    outsideTab_->setEditable(changing && p.remittance && p.returns,
                             changing && !closed && situacao != QLatin1String("X"));
    applyProcessorLock();
}

// While the order has a remittance its processor stays the one the invoices name.
void TF_ProgramacaoOrdemProducaoDetalhe::applyProcessorLock() {
    if (!outside_ || !outside_->isOpen() || !outside_->hasRemittances()) return;
    edtEntidadeTerceira->setReadOnly(true);
    editor::ui::paint(edtEntidadeTerceira, editor::ui::FieldColour::BtnFace);
    b_entidadeTerceira->setEnabled(false);
}

bool TF_ProgramacaoOrdemProducaoDetalhe::outsideReturnsClassified() const {
    if (!outside_ || !outside_->isOpen() || !tb_BeneficiamentoEx || PageControl1->indexOf(tb_BeneficiamentoEx) < 0)
        return true;
    return outside_->returnsClassified();
}
