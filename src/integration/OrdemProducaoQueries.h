#pragma once
// The collecting queries of the production-order document. Each returns its
// columns already in the document's form: codes as bigint (integers), amounts and
// process positions as numeric with a scale (exact decimals, which stay null in
// the document when there is no value).
//
// Parameters: :id_tabela_pcp (the order), :tipo_processo (its line's type).
// kItemProdutoInsumo returns the inputs of every product, sorted by
// sequencial_produto (a column that is not part of the document).

#include <string>

namespace integration::sql {

extern const char* const kDadosOrdemProducao;
extern const std::string kMateriaPrima;
extern const char* const kInsumosGerais;
extern const char* const kProdutos;
extern const char* const kItemProdutoInsumo;
extern const std::string kConsumoConsolidado;

}  // namespace integration::sql
