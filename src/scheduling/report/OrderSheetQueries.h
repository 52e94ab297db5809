#pragma once
// The statements behind the printed production order: the order's header, its raw
// material and its items with the texts the sheet prints. Each takes the order as the
// bound parameter :ID_TABELA_PCP and carries the main screen's program tag.

#include <QString>

namespace scheduling::ordersheet {

inline constexpr const char* kOrderParam = "ID_TABELA_PCP";

// One row: the order, its company, origin, line, family and programming date.
QString relatorioSql();
// The order's raw material, summed per origin, plate, lot, reception, flags ...
QString desossaSql();
// The order's items with the printed texts (quantity, unit, destination, estimate ...).
QString itemProducaoSql();

}  // namespace scheduling::ordersheet
