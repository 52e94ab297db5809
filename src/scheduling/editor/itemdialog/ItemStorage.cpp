#include "ItemStorage.h"

#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"

namespace itemdialog {

ItemStorage::ItemStorage(TF_ProgramacaoOrdemProducaoDetalheItem& dialog)
    : QObject(nullptr),
      Q_LinhaProducaoDestino(nullptr, QStringLiteral("Q_LinhaProducaoDestino")),
      Q_ProcessoDestino(nullptr, QStringLiteral("Q_ProcessoDestino")),
      qryFichaTecnica(nullptr, QStringLiteral("qryFichaTecnica")),
      Q_Item(nullptr, QStringLiteral("Q_Item")),
      Q_ItemComponente(nullptr, QStringLiteral("Q_ItemComponente")),
      Q_Processo(nullptr, QStringLiteral("Q_Processo")),
      Q_Unidade(nullptr, QStringLiteral("Q_Unidade")),
      dlg_(dialog) {}

ItemStorage::~ItemStorage() = default;

QWidget* ItemStorage::buildStorageGroup(QWidget*) { return nullptr; }
QWidget* ItemStorage::buildTareGroups(QWidget*) { return nullptr; }
QWidget* ItemStorage::buildDestinationGroup(QWidget*) { return nullptr; }
void ItemStorage::buildTechnicalSheetTab(QWidget*) {}
void ItemStorage::bind() {}
void ItemStorage::retranslateUi() {}
void ItemStorage::productStorageDefaults() {}
void ItemStorage::productTares() {}
void ItemStorage::showDestination() {}
void ItemStorage::showAutoAddressLock() {}
void ItemStorage::habilitaGeraConsumoAutomaticoOutraOP(bool) {}
void ItemStorage::showTare() {}
void ItemStorage::enableTareCheck() {}
void ItemStorage::loadTechnicalSheet() {}

}  // namespace itemdialog
