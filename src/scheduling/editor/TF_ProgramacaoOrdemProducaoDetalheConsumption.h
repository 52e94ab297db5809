#pragma once
// The editor's "Consumo Insumos" (SpeedButton2): the consumption of inputs of the order
// being edited, through the same entry checks and screens as the scheduling screen's
// "Insumos".

class TF_ProgramacaoOrdemProducaoDetalhe;

namespace editor {

// Puts SpeedButton2 on the editor's toolbar and connects it.
void setUpConsumption(TF_ProgramacaoOrdemProducaoDetalhe& editor);
void SpeedButton2Click(TF_ProgramacaoOrdemProducaoDetalhe& editor);

}  // namespace editor
