#pragma once
// The statements of the copy dialog: the source order and its warnings, the target line,
// the ticked orders under key 11 of the session's IN clause, and the copy itself.

#include <QString>

namespace copy::sql {

// Key of the IN clause that carries the ticked orders to the copying program.
inline constexpr int kTickedKey = 11;

QString sourceOrder();            // :ID_TABELA_PCP; the order, its family code and its number of items
QString sourceDescription();      // :ID_TABELA_PCP
QString sourcesExist();           // :ID_TABELA_PCP (0: the orders under key 11)
QString tickedNumbers();          // the numbers under key 11, in order
QString duplicateProducts();      // :ID_TABELA_PCP (0: the orders under key 11); code, description
QString productsOutsideFamily();  // :ID_TABELA_PCP; code, description
QString linesLookup();            // :CODIGO_EMPRESA; "Código", "Descrição"
QString lineOfUser();             // :ID_LINHA_PRODUCAO; the line when active, permitted and the user's
QString clearTicked();
QString addTicked();   // :IDS, a numeric array in text form
QString copyOrders();  // the program's parameters; one row per new order

}  // namespace copy::sql
