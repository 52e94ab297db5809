#pragma once
// The statements of the outside-processing page: the order's remittances and returns with
// their invoices, the invoices' items, and the invoices a planner may still link.
#include <QString>

namespace outside::sql {

QString remessa();       // :ID_TABELA_PCP, :CODIGO_EMPRESA
QString remessaItens();  // :ID_TABELA_PCP, :CODIGO_EMPRESA
QString retorno();       // :ID_TABELA_PCP, :CODIGO_EMPRESA
QString retornoItens();  // :ID_TABELA_PCP, :CODIGO_EMPRESA
QString notasSaida();    // lookup, :ID_ENTIDADE, :CODIGO_EMPRESA
QString notasEntrada();  // lookup, :ID_ENTIDADE, :CODIGO_EMPRESA

}  // namespace outside::sql
