#pragma once
// Statements of an order's inputs: the list with its descriptive columns, the update
// statements of the cached inputs dataset, and what the tab's commands read.
#include <QString>

namespace inputs::sql {

// The inputs of one order (:ID_TABELA_PCP). :ID_TABELA_PCP_ENCERRAMENTO 0 lists the open
// rows with the rows of every ending; an ending's id lists the open rows with that ending's.
// Open rows keep their id; rows of endings are summed per kind of input and shown with id 0.
QString list();
QString insert();
QString modify();

// The order's endings (:ID), oldest first.
QString endings();
// The latest ending of the order (:ID), if any.
QString latestEnding();
// The codes of the order's (:ID) item products that lack a technical sheet.

}  // namespace inputs::sql
