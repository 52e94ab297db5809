#pragma once
// The statements of the scheduling screen: the lines the user may plan, the planning
// parameters of a company, and the order list with its update statements.

#include <QString>

namespace scheduling::sql {

QString lines();       // Q_Empresa
QString parameters();  // Q_Parametros, :CODIGO_EMPRESA
QString employee();    // Q_Funcionario
// MainTable: :TIPO ('G'/'P'), :SITUACAO, :ID_LINHA_PRODUCAO (0 = every line, Null = none),
// :DATA_BASE, :DATA_INICIO, :DATA_FINAL.
QString orderList();
QString orderInsert();
QString orderUpdate();
QString orderDelete();
QString nextPriority();  // :ID_LINHA_PRODUCAO
// Orders programmed for the same date; :DATA_PROGRAMACAO, :ID_TABELA_PCP (excluded, may be Null).
QString sameDateCount();
QString line();  // :id_linha_producao
QString slaughterLotsOfOrder();
QString orderActivityState();  // :ID_TABELA_PCP
QString receptionSupplier();   // :codigo_empresa, :id_recepcao_produto
QString calendarBase();        // :data
QString theoreticalConsumption();
QString plantShifts();  // the shifts the plant works (1 to 4)

}  // namespace scheduling::sql
