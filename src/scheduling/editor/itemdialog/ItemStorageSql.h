#pragma once
// Statements of the item dialog's storage, destination and technical-sheet groups. Every
// value comes in as a bound parameter.
#include <QString>

namespace itemdialog::sql {

// Rooms with active addresses in :CODIGO_ALMOXARIFADO, for the lookup.
QString lookupCamara();
// A room by :CODIGO_CAMARA among the rooms with active addresses of the allowed companies
// (any warehouse): id_camara, descricao.
QString camara();
// Active addresses of the room :CODIGO_CAMARA in :CODIGO_ALMOXARIFADO, for the lookup.
QString lookupEndereco();
// The address :BUSCA of the room :CODIGO_CAMARA in :CODIGO_ALMOXARIFADO, when active.
QString endereco();

// Active lines of the allowed companies the database user may use, except
// :ID_LINHA_PRODUCAO; those of the current company first.
QString linhaProducaoDestino();
// Stages of the line :ID_LINHA_PRODUCAO in their order.
QString processoDestino();

// The sheet :ID_FICHA_TECNICA with its kind and colour.
QString fichaTecnica();
// The rows of the sheet :ID_FICHA_TECNICA with their level in the items' hierarchy.
// The component form returns the level as "LEVEL#2", shifted by :PARAMETRO_LEVEL.
QString itensFicha();
QString itensComponente();
QString processosFicha();
QString unidadesFicha();

}  // namespace itemdialog::sql
