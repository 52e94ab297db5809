#pragma once
// The statements of the order editor's header. Every value is a bound parameter; the user,
// the current company and the configuration row are read on the server.

#include <QString>

namespace editor::sql {

// Settings of the order's line (:ID_LINHA_PRODUCAO).
QString linha();
// The planning parameters of a company (:CODIGO_EMPRESA).
QString parametros();
// utiliza_normativa_brc of the materials parameters (:CODIGO_EMPRESA), 0 when null.
QString parametroMateriais();
// habilitado_ue of the livestock parameters (:CODIGO_EMPRESA).
QString habilitadoUe();
// The order's ending and closing (:ID_TABELA_PCP).
QString status();
// The production shifts, "(1) - Manhã".
QString turnoProducao();

// Lines the user may choose: active, not 'T', of a permitted company, assigned to the user,
// of the current company unless planning is centralised.
QString lookupLinha();
// The line typed in the header (:ID_LINHA_PRODUCAO) under the same restrictions, active or not.
QString linhaDoUsuario();
// Priority of a new order of the line (:ID_LINHA_PRODUCAO): highest + 1.
QString proximaPrioridade();

// Active families; on 'D' and 'M' lines only those of the line's kind.
QString lookupFamilia(const QString& tipoProcesso);
// The family typed (:CODIGO_FAMILIA), of the kind :TIPO_PROCESSO when that is not null.
QString familia();
// Whether the order (:ID_TABELA_PCP) has items.
QString possuiItens();

// Active entities that are customers or suppliers.
QString lookupEntidadeTerceira();
// Name of the customer or supplier entity typed (:CODIGO_ENTIDADE).
QString entidadeTerceira();

// Receptions of a company (:CODIGO_EMPRESA), newest first.
QString lookupRecepcao();
// Supplier of a reception (:ID_RECEPCAO_PRODUTO) of a company (:CODIGO_EMPRESA).
QString recepcao();

// Whether the order (:ID_TABELA_PCP) has produced boxes or weighed lots.
QString possuiLoteEntrada();

// Sets one shift column (TURNO1 ... TURNO4; anything else gives an empty text) to :VALOR on
// every item and raw material of the order :ID_TABELA_PCP, in one statement.
QString atualizaTurnoItens(const QString& column);

// Products of the order's items that have no technical sheet, neither on their sales
// order item nor of their own (:ID).
QString productsWithoutSheet();

}  // namespace editor::sql
