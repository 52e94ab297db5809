#pragma once
// The statements of the item dialog's own fields (product, sales order, lot, process,
// customer order, counter-mark). Every value is a bound parameter.
#include <QString>

namespace itemdialog::sql {

QString produto();         // :CODIGO_PRODUTO, :CODIGO_EMPRESA
QString parametros();      // :CODIGO_EMPRESA
QString linha();           // :ID_LINHA_PRODUCAO
QString validaProduto();   // :CODIGO_PRODUTO
QString lote();            // :NUMERO_LOTE, :CODIGO_EMPRESA, :OPERACAO, :SOBRA
QString origemLinha();     // :SEQUENCIAL_LINHA
QString origemInvalida();  // :CODIGO_PRODUTO
// The products offered: restricted to the order's sales order (:ID_ORDEM_VENDA) and, with
// yields in use, to the family (:CODIGO_FAMILIA, when given); `oneProduct` adds
// :CODIGO_PRODUTO.
QString lookupProduto(bool salesOrder, bool yields, bool family, bool oneProduct);
QString lookupOrdemVenda();     // :EMPRESA (0 = any), :SEQUENCIAL_PRODUTO
QString ordemVendaUnica();      // :SEQUENCIAL_PRODUTO, :EMPRESA
QString ordemVendaDoItem();     // :ID_ORDEM_VENDA, :SEQUENCIAL_PRODUTO, :EMPRESA
QString lookupLote();           // :CODIGO_EMPRESA, :OPERACAO
QString lookupProcesso();       // :ID_LINHA_PRODUCAO
QString lookupPedido();         // :SEQUENCIAL_PRODUTO, :ID_ITEM_TABELA_PCP
QString pedidoDoItem();         // :SEQUENCIAL_PEDIDO, :SEQUENCIAL_PRODUTO
QString quantidadeEncomenda();  // :SEQUENCIAL_PEDIDO, :ID_ITEM_TABELA_PCP, :SEQUENCIAL_PRODUTO
QString lookupContraMarca();    // :ID_ORDEM_VENDA, :CODIGO_PRODUTO
QString itensDaOrdem();         // :ID_TABELA_PCP

}  // namespace itemdialog::sql
