#pragma once
// The rows the items block prints: the order's items in the query's order, each group of
// company, destination and sales line opened by a caption row ("Linha: <sales line>").
// Values are kept as the texts the sheet shows.

namespace db {
class DataSet;
}

namespace scheduling::ordersheet {

// Rebuilds `rows` (a memory-only dataset) from the open `items`.
void fillItemRows(const db::DataSet& items, db::DataSet& rows);

}  // namespace scheduling::ordersheet
