#pragma once
// The statements of the raw-material dialog: its lookups, the field checks that read one
// row by key, and the child rows of a raw material (permitted origins, slaughter lots,
// terminals). Every value is a bound parameter.
#include <QString>

namespace rawmaterials::dialogsql {

// Products a raw material may name: every product with a material on hanging-carcass lines
// ('T'); otherwise the family's raw materials and the production products. `byCode` adds
// the code condition and the unit.
QString products(bool hangingLine, bool yields, bool byCode);
QString productionLots(bool leftover);
QString productionLotByNumber();
QString origins();
QString originDescription();
QString valuationText();
QString slaughterLotsOfDay();
QString slaughterLotDescription();
QString slaughterLines();
QString slaughterLineDescription();
QString processesOfLine();
QString processDescription();

QString receptions();
QString reception();
QString tracedItems();
QString tracedItem();

QString producedBoxes();
QString deboningWeighing();

QString permittedOrigins();
QString linkOrigin();
QString unlinkOrigin();

QString linkedSlaughterLots();
QString slaughterLotsToLink();
QString linkSlaughterLot();
QString unlinkSlaughterLot();
QString lotUsedForBoxes();

QString linkedTerminals();
QString terminalsToLink();
QString linkTerminal();
QString unlinkTerminal();

}  // namespace rawmaterials::dialogsql
