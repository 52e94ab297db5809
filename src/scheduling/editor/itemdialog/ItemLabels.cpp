// The label settings of the item dialog: controls, their checks and the steps the dialog runs.
#include "ItemLabels.h"

#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

namespace itemdialog {

ItemLabels::ItemLabels(TF_ProgramacaoOrdemProducaoDetalheItem& dialog)
    : Q_Idioma(nullptr, QStringLiteral("Q_Idioma")),
      Q_Layout_Exp_OV(nullptr, QStringLiteral("Q_Layout_Exp_OV")),
      Q_DataAbateLote(nullptr, QStringLiteral("Q_DataAbateLote")),
      Q_Rastreabilidade(nullptr, QStringLiteral("Q_Rastreabilidade")),
      dlg_(dialog) {}

ItemLabels::~ItemLabels() = default;

QWidget* ItemLabels::buildDateControls(QWidget* parent) { return new QWidget(parent); }
QWidget* ItemLabels::buildTraceabilityPrint(QWidget* parent) { return new QWidget(parent); }
void ItemLabels::buildLayoutTab(QWidget*) {}
QWidget* ItemLabels::buildPalletControls(QWidget* parent) { return new QWidget(parent); }
void ItemLabels::bind() {}
void ItemLabels::retranslateUi() {}

void ItemLabels::showShelfLife() {}
void ItemLabels::showReprocessingLayout() {}
void ItemLabels::showBoxEndControls() {}
void ItemLabels::showSlaughterDate() {}
void ItemLabels::showTraceabilityLock() {}
void ItemLabels::showSlaughterPrintPanel() {}
void ItemLabels::reopenLanguages(const QVariant&) {}
void ItemLabels::lockForReadOnly() {}
void ItemLabels::applyRegistryLocks() {}
void ItemLabels::showPalletGroup() {}
void ItemLabels::insertDefaults() {}
void ItemLabels::boxEndDefault(bool) {}
void ItemLabels::productLabelDefaults() {}
void ItemLabels::slaughterDateExit() {}
void ItemLabels::salesOrderLayouts(const QVariant&, const QVariant&) {}
void ItemLabels::enableBoxEndControls(bool) {}

}  // namespace itemdialog
