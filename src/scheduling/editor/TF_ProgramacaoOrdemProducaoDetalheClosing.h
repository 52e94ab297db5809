#pragma once
// The editor's ending and closing commands: the toolbar's "Encerrar/Reativar Produção"
// (b_encerrarOpTendal) and "Fechar/Reabrir" (B_Fechar) on the order being edited, through
// the same lifecycle cores as the scheduling screen's batches.

class TF_ProgramacaoOrdemProducaoDetalhe;

namespace editor {

void setUpClosing(TF_ProgramacaoOrdemProducaoDetalhe& editor);
// B_Fechar's caption from the order's stored closing state.
void captionClosing(TF_ProgramacaoOrdemProducaoDetalhe& editor);

}  // namespace editor
