#pragma once
// The editor's ending and closing commands: "Encerrar/Reativar Produção" (the closing tab's
// b_EncerrarFechamento and its toolbar twin b_encerrarOpTendal, one handler) and
// "Fechar/Reabrir" (B_Fechar) on the order being edited, through the same lifecycle cores as
// the scheduling screen's batches, and the closing tab's lists that follow them.

#include <QDate>
#include <optional>

class TF_ProgramacaoOrdemProducaoDetalhe;

namespace editor {

void setUpClosing(TF_ProgramacaoOrdemProducaoDetalhe& editor);
// The ending buttons' and B_Fechar's captions from the order's stored state.
void captionClosing(TF_ProgramacaoOrdemProducaoDetalhe& editor);

// "Encerrar/Reativar Produção": on lines that end in parts it opens the partial-ending dialog,
// otherwise it ends or reactivates the order.
void b_EncerrarFechamentoClick(TF_ProgramacaoOrdemProducaoDetalhe& editor);
// Ends (with the ending-date dialog, or on `partsDate` with a final ending record on lines that
// end in parts) or reactivates the order, as the button reads. False when nothing was done.
bool encerrarReabrirOP(TF_ProgramacaoOrdemProducaoDetalhe& editor, std::optional<QDate> partsDate = {});

// The closing tab: its lists read again for the order shown.
void setUpClosingTab(TF_ProgramacaoOrdemProducaoDetalhe& editor);
void refreshClosingLists(TF_ProgramacaoOrdemProducaoDetalhe& editor);

}  // namespace editor
