#pragma once
// The collecting queries of the reclassification document, for the four kinds
// of reclassification ("OP", "NF", "FAT", "EP"). Parameters: :id_reclassificacao
// (number), :documento (the same id as text, for the stock entries that name it)
// and :tipo.

namespace integration::sql {

extern const char* const kReclassificacao;
extern const char* const kItemReclassificacao;

}  // namespace integration::sql
