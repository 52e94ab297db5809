<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Un.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother PO</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Uma OP Mãe não pode ser reprogramada arrastando o cartão.</source>
        <translation>A mother PO cannot be rescheduled by dragging its card.</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Base Date</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Production to order</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opy</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copy a P.O.</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>New &amp;Mother PO</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO to production</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finish the Input Consumption</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generate Consumption</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Generic</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrialised</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Scheduling Details</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>In</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Out</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>Do you want to generate the theoretical consumption?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>Theoretical consumption generated successfully!</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Release for Shipping</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Release Customer Orders for Shipping</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>Confirm releasing the schedule of all selected Production Orders to start production?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>Confirm disabling the schedule of all selected Production Orders?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>WARNING! Enter user name and password correctly!</translation>
    </message>
    <message>
        <source>Liberando Ordens de Produção...</source>
        <translation>Releasing Production Orders...</translation>
    </message>
    <message>
        <source>Desfazendo a liberação das Ordens de Produção...</source>
        <translation>Undoing the release of the Production Orders...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>Warning! Customer order </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> has incomplete production. Confirm releasing it for shipping?</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Customer order(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> released for shipping successfully!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>Attention! Production Order(s) </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> already closed. Please check!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> already ended. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>Attention! Select at least one P.O. to end!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>End the Production Order(s)? </translation>
    </message>
    <message>
        <source>Encerrando Ordens de Produção...</source>
        <translation>Ending Production Orders...</translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> not ended. Please check!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> selected are already closed. Please check!</translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> selected are already open. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>Attention! Select at least one P.O. to close!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Close the selected Production Order(s)?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>Reopen the selected Production Order(s)?</translation>
    </message>
    <message>
        <source>Fechando Ordens de Produção...</source>
        <translation>Closing Production Orders...</translation>
    </message>
    <message>
        <source>Reabrindo Ordens de Produção...</source>
        <translation>Reopening Production Orders...</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>Attention! </translation>
    </message>
    <message>
        <source>Selecione uma OP Válida...</source>
        <translation>Select a valid production order...</translation>
    </message>
    <message>
        <source>Uma OP Mãe não pode ser copiada: selecione uma Ordem de Produção.</source>
        <translation>A mother order cannot be copied: select a production order.</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>To Plan</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>In Production</translation>
    </message>
    <message>
        <source>Programar na OP</source>
        <translation>Plan into PO</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Plan customer order into PO</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Delivery</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Order</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Programming Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activation</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Production Control</translation>
    </message>
</context>
<context>
    <name>host</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server's date/time is very different from the local computer's.</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>Invalid data type!</translation>
    </message>
</context>
<context>
    <name>db::DataSet</name>
    <message>
        <source>Registro alterado por outro usuário. Atualize a tela e tente novamente.</source>
        <translation>Record changed by another user. Refresh the screen and try again.</translation>
    </message>
</context>
<context>
    <name>fw::Guard</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edits the current record</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints the checking report</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you delete record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Do you save record?</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Export grid data</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>File already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>File extension not supported!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Grid export finished.</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criteria</translation>
    </message>
    <message>
        <source>&amp;E/OU</source>
        <translation>&amp;And/Or</translation>
    </message>
    <message>
        <source>C&amp;ampo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>O&amp;perador</source>
        <translation>O&amp;perator</translation>
    </message>
    <message>
        <source>&amp;Valor</source>
        <translation>&amp;Value</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Inserir critério (Insert)</source>
        <translation>Insert criterion (Insert)</translation>
    </message>
    <message>
        <source>Excluir critério (Ctrl+Delete)</source>
        <translation>Delete criterion (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insert criterion</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Delete criterion</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>And/Or</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>Invalid Date!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Error in the Selection Criteria!</translation>
    </message>
</context>
<context>
    <name>TF_Listagem5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Tavix ERP - Programação de Produção</source>
        <translation>Tavix ERP - Production Scheduling</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>C&amp;ampo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>O&amp;perador</source>
        <translation>O&amp;perator</translation>
    </message>
    <message>
        <source>T&amp;exto a localizar</source>
        <translation>T&amp;ext to locate</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Lo&amp;wer case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Identical</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Locate</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMultiplaSelecao5</name>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Select &amp;All</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>First page</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Next page</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Last page</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Page Width</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Whole Page</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Normal Size</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Go to page ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Tavix ERP - Programação de Produção</source>
        <translation>Tavix ERP - Production Scheduling</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>OrderSheet</name>
    <message>
        <source>Linha: </source>
        <translation>Line: </translation>
    </message>
    <message>
        <source>TAVIX - Planejamento e Controle da Produção</source>
        <translation>TAVIX - Production Planning and Control</translation>
    </message>
    <message>
        <source>Programação Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Production Line:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Production Order:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Scheduling Date:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Issued: </translation>
    </message>
    <message>
        <source>Pag.: </source>
        <translation>Page: </translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Data
Abate</source>
        <translation>Slaughter
Date</translation>
    </message>
    <message>
        <source>Lote
Abate</source>
        <translation>Slaughter
Lot</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificate</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Reception</translation>
    </message>
    <message>
        <source>Linha
Abate</source>
        <translation>Slaughter
Line</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar
Pesagem</source>
        <translation>Ignore
Weighing</translation>
    </message>
    <message>
        <source>Ignorar
Leitura</source>
        <translation>Ignore
Reading</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Products to Produce</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Est. Boxes</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Shelf Life</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Label</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Close Production Order</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Undo Release</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Return the PO to Data Entry</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Release PO</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Release the PO to production</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>Line not registered in the system!</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>Line deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>Attention! Yield family not registered in the system, or not of the production line's process type!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>Attention! Yield family inactive in the system!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>Invalid operation! Delete the items to produce to look up a family</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>Entity not registered as supplier or customer!</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Receiving order not registered or not of the production order's company!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignore Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignore Reading</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Lot Description</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Reception Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Farmer</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Production Scheduling Details</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Opening Date</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closed by</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Product Reception</translation>
    </message>
    <message>
        <source>Entidade Terceiro</source>
        <translation>Third-party Entity</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Slaughter lot required on the labels produced</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>End Production</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reprocessing</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclassification</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Cut Mix </translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Raw Material</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>I&amp;tems to Produce</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Sl&amp;aughter Schedule</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Other Inputs</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Other Inputs (Joint Prod.)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>&amp;Closing</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>Outside Processing</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>ATTENTION!  The counter mark is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>ATTENTION!  The production priority is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto </source>
        <translation>ATTENTION! There is already a product </translation>
    </message>
    <message>
        <source> com a prioridade </source>
        <translation> with priority </translation>
    </message>
    <message>
        <source> cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation> in this production order. Please check.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Minimum number of pieces not given on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>Attention! Maximum number of pieces not given on the Additional Parameters tab</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Minimum weight limit not given on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>Attention! Maximum weight limit not given on the Additional Parameters tab.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid label date! The date must be on or after the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid production date! The date must be on or after the slaughter date.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>Attention! Pallet labels cannot be printed on a production line with slaughter lot control active!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>Attention! Pallet labels were requested but no production quantity was given!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>Attention! Automatic addressing was requested but no address was given!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>Attention! An address was given but automatic addressing was not requested!</translation>
    </message>
    <message>
        <source>Atenção! Informe valor maior que zero no campo "Quantidade a Produzir"!</source>
        <translation>Attention! Enter a value greater than zero in "Quantity to Produce"!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: </source>
        <translation>ATTENTION!  The address cannot be used because it is blocked for the reason: </translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( </source>
        <translation>The label date cannot be more than ( </translation>
    </message>
    <message>
        <source>) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>) days after the production date, as set on the production line. Please check! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba "Layout Etiquetas"</source>
        <translation>Attention! Give the language on the "Label Layouts" tab</translation>
    </message>
    <message>
        <source> Operação não permitida!</source>
        <translation> Operation not allowed!</translation>
    </message>
    <message>
        <source>É necessário cadastrar o idioma </source>
        <translation>The language </translation>
    </message>
    <message>
        <source> no cadastro de produtos.</source>
        <translation> must be registered in the product master data.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (</source>
        <translation>There is no production distribution registered for company (</translation>
    </message>
    <message>
        <source>Acesse os cadastros de "Ordem de Venda" e "Distribuição de Produção de Venda" para poder continuar.</source>
        <translation>Open "Sales Order" and "Sales Production Distribution" to continue.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (</source>
        <translation>The quantity distributed in sales order (</translation>
    </message>
    <message>
        <source>) é menor do que a quantidade a produzir informada(</source>
        <translation>) is less than the quantity to produce given(</translation>
    </message>
    <message>
        <source>Ordem Venda (</source>
        <translation>Sales order (</translation>
    </message>
    <message>
        <source>) está utilizando o Pré-Pagamento como "Produção" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>) uses prepayment as "Production" and has no advance payment order linked to it!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como "Produção" e o valor referente ao Adiantamento pago não corresponde aos </source>
        <translation>The destination sales order uses prepayment as "Production" and the advance paid does not match the </translation>
    </message>
    <message>
        <source>% conforme condição de pagamento! Valor Adiantamento Calculado R$</source>
        <translation>% of the payment terms! Calculated advance R$</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$</source>
        <translation> Advance paid R$</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir </source>
        <translation>Attention! The sum of the items to produce </translation>
    </message>
    <message>
        <source>, não pode ser maior que </source>
        <translation>, cannot be greater than </translation>
    </message>
    <message>
        <source> Informado na contra marca! </source>
        <translation> given on the counter mark! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's product differs from the counter mark's product! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>Attention! The item's sales order differs from the counter mark's! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!</source>
        <translation>The quantity to produce exceeds the quantity scheduled for this sales order!</translation>
    </message>
    <message>
        <source>Programado: </source>
        <translation>Scheduled: </translation>
    </message>
    <message>
        <source> A Programar: </source>
        <translation> To schedule: </translation>
    </message>
    <message>
        <source>Não é possível alterar a "Ordem de Venda", pois já existem itens Produzidos !!!</source>
        <translation>The "Sales Order" cannot be changed: items have already been produced!!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Product not registered. Give a product to add to the production order.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: </source>
        <translation>Operation not allowed. This product is blocked: </translation>
    </message>
    <message>
        <source>Verifique o cadastro de produtos.</source>
        <translation>Check the product master data.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Attention: quantity to produce is less than the quantity produced! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Ordem de Venda Expedida.</source>
        <translation>Sales order already shipped.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Reprocesso".</source>
        <translation>Lot not allowed! Use lots of type "Reprocessing".</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Reclassificação".</source>
        <translation>Lot not allowed! Use lots of type "Reclassification".</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Produção".</source>
        <translation>Lot not allowed! Use lots of type "Production".</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>The logistics code can only take the values 0 to 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro "Imprime data abate na saída da produção para ordens de reprocesso" , pois existem  </source>
        <translation>The setting "Print the slaughter date at production output for reprocessing orders" cannot be changed: there are  </translation>
    </message>
    <message>
        <source> peças produzidas.</source>
        <translation> pieces produced.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Give a production date on or after </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (the scheduling date minus </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> days)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>Attention! Standard box-end label layout not given! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>The layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>The pallet label layout (</translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação "Agrupada por Lote". Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>Attention! This product is set to move stock "Grouped by Lot". Pallet labels must be requested in the additional parameters. Please check!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The secondary box-end layout cannot be given without the standard one! Please check! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>The secondary box-end layout cannot be the same as the standard one! Please check! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>Operation not allowed! The process is required. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>ATTENTION! Process not found or not set up on the production line. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo </source>
        <translation>OPERATION NOT ALLOWED! Items to produce were already added for process group </translation>
    </message>
    <message>
        <source>, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>; only processes of this group can be added. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo </source>
        <translation>OPERATION NOT ALLOWED! Raw materials were already added for process group </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto </source>
        <translation>OPERATION NOT ALLOWED! Product </translation>
    </message>
    <message>
        <source> não possui nenhum item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> has no item set up as "Raw Material" in its technical sheet. Please check.</translation>
    </message>
    <message>
        <source> possui mais de um item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> has more than one item set up as "Raw Material" in its technical sheet. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The destination production line is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>Operation not allowed! The destination process is required. Please check.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>Operation not allowed! The destination process is not set up for automatic entry. Please check.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>Operation not allowed! This P.O. is active in production control.</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line: the sales order is required for production!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (</source>
        <translation>ATTENTION! The quantity to produce cannot exceed the quantity ordered (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Please check.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>Attention! Only the shifts given on the production order can be changed.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>Select the item(s) to delete!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Do you want to delete the selected record(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> Deletion not allowed: item already produced!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> Deletion not allowed: internal labels were printed!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> Some items were not deleted because they have already been produced!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Updating the tare of the selected items failed. Error: </translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>Box tare change finished!</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba "Matéria Prima"</source>
        <translation>Attention! This PO requires the slaughter lot on the "Raw Material" tab</translation>
    </message>
    <message>
        <source>Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>Do you want to give the slaughter lot of raw material </translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>On this production line the raw material must be entered first</translation>
    </message>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>Attention! Product reclassification allows only one source product per Production Order!</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>The Items must be deleted</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>Delete!</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>The Slaughter Lots linked to the Raw Material must be deleted</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>The Terminals linked to the Raw Material must be deleted</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>Do you want to update the Raw Materials?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) </source>
        <translation>The Raw Materials could not be generated because the Product(s) </translation>
    </message>
    <message>
        <source> não possuem Ficha Técnica.</source>
        <translation> have no Technical Sheet.</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>Attention! The Raw Material cannot be deleted, it has Deboning weighings!</translation>
    </message>
    <message>
        <source>Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da Desossa!</source>
        <translation>Attention! The Slaughter Date of the Raw Material cannot be changed, it has Deboning weighings!</translation>
    </message>
    <message>
        <source>Não é permitido alterar a Data de Abate, existem lotes de abate informados!</source>
        <translation>The Slaughter Date cannot be changed, slaughter lots are linked!</translation>
    </message>
    <message>
        <source>Existem itens à produzir com &quot;data de abate&quot; diferentes.</source>
        <translation>There are items to produce with different &quot;slaughter dates&quot;.</translation>
    </message>
    <message>
        <source>Acerte os itens para deixar com uma data de abate única!</source>
        <translation>Correct the items so that they have a single slaughter date!</translation>
    </message>
    <message>
        <source>A &quot;data de abate&quot; informada é diferente da cadastrada nos itens à serem produzidos.</source>
        <translation>The &quot;slaughter date&quot; given differs from the one of the items to produce.</translation>
    </message>
    <message>
        <source>Todos os itens possuem data de abate &quot;</source>
        <translation>All items have slaughter date &quot;</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada. Por favor Verifique!</source>
        <translation>Operation not performed! The Slaughter Date was not given. Please check!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>Operation not performed! The Origin was not given.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>Operation not performed! The Receiving Order must be given.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>Operation not performed! The Slaughter Date must be given.</translation>
    </message>
    <message>
        <source>Linha de Produção Abate não cadastrada!</source>
        <translation>Slaughter Production Line not registered!</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Reception not registered or not of the Production Order&apos;s Company!</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>Tracking ID not found in the System for this Reception and Product! Check.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>Attention, give the Slaughter date!</translation>
    </message>
    <message>
        <source>Lote Abate não encontrado para a Data de Abate e a Linha de Produção Abate informadas!</source>
        <translation>Slaughter Lot not found for the Slaughter Date and Slaughter Production Line given!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The Product must be given!</translation>
    </message>
    <message>
        <source>Produto não cadastrado!</source>
        <translation>Product not registered!</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>The Product given is already registered for this P.O.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>This Lot does not belong to the Family </translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>The Lot must be given!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar somente um dos campos &quot;Ignorar Pesagem Conferência&quot; ou &quot;Ignorar Leitura Etiqueta&quot;!</source>
        <translation>Operation not allowed! Only one of the fields &quot;Ignore Check Weighing&quot; or &quot;Ignore Label Reading&quot; may be set!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;</source>
        <translation>OPERATION NOT ALLOWED! Item(s) to produce were already added for the Process Group &quot;</translation>
    </message>
    <message>
        <source>&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>&quot;, only processes of this group may be added. Please check.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;</source>
        <translation>OPERATION NOT ALLOWED! Raw material(s) were already added for the Process Group &quot;</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>OPERATION NOT ALLOWED! The Slaughter Date must be on or after </translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>The Receiving Order field must be given!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( </source>
        <translation>Operation not allowed! This P.O already has a Raw Material with the Receiving Order ( </translation>
    </message>
    <message>
        <source> ), divergente da que esta inserindo!</source>
        <translation> ), different from the one being added!</translation>
    </message>
    <message>
        <source>Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade Produto Acabado! Verifique.</source>
        <translation>Attention, the Tracking ID is required for Receiving Orders with Finished Product Traceability! Check.</translation>
    </message>
    <message>
        <source>Atenção! Informe uma quantidade maior que zero para a Matéria-Prima com ID Rastreamento.</source>
        <translation>Attention! Give a quantity greater than zero for a Raw Material with a Tracking ID.</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>Attention! The Tracking ID has no balance left to produce</translation>
    </message>
    <message>
        <source>ID Rastreamento não pode ser diferente do Inserido Inicialmente ( </source>
        <translation>The Tracking ID cannot differ from the one first given ( </translation>
    </message>
    <message>
        <source> ) ! Verifique.</source>
        <translation> ) ! Check.</translation>
    </message>
    <message>
        <source>Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique.</source>
        <translation>The Tracking product differs from the Raw Material&apos;s product! Check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>ATTENTION! This product is not on the list of &quot;Products to Produce&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>ATTENTION! Material already listed as an input for the product </translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>ATTENTION! A product must be given.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>ATTENTION! A material must be given.</translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>Accounting account not registered! Check the production line's settings.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;Operation not allowed! A weighing is already recorded for this product in this Production Order!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: </source>
        <translation>Inputs warehouse not set on the production line: </translation>
    </message>
    <message>
        <source>. Por favor Verifique!</source>
        <translation>. Please check!</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Production Finished</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Production in Progress</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>Update the inputs?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) </source>
        <translation>The inputs could not be generated because the product(s) </translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o Encerramento!</source>
        <translation>Operation not allowed! Give the ending!</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>Operation not allowed! Its technical sheet does not allow this item to be changed in production.</translation>
    </message>
    <message>
        <source>Não é Permitido alterar um Material inserido pela Ficha Técnica.</source>
        <translation>A material inserted from the technical sheet may not be changed.</translation>
    </message>
    <message>
        <source>Código Inválido</source>
        <translation>Invalid Code</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>Select the input(s) to delete!</translation>
    </message>
    <message>
        <source>Não é permitido excluir os insumos de um encerramento: eles são listados somados.</source>
        <translation>The inputs of an ending may not be deleted: they are listed summed.</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!</source>
        <translation>An input inserted from the technical sheet may not be deleted!</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Não é possível excluir a última Nota de Remessa: existem Notas de Retorno lançadas para esta O.P. Exclua primeiro os retornos.</source>
        <translation>The last Remittance Invoice cannot be deleted: Return Invoices are recorded for this P.O. Delete the returns first.</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>The third-party entity must be given!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>The Outgoing Invoice must be given.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>Attention! This invoice is already recorded for this P.O!</translation>
    </message>
    <message>
        <source>A Nota de Saída informada não é uma remessa autorizada para o beneficiador desta O.P.</source>
        <translation>The Outgoing Invoice given is not an authorised remittance to this P.O.'s processor.</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>The Remittance Invoices must be given!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>The Incoming Invoice must be given.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>The Return Type must be given</translation>
    </message>
    <message>
        <source>A Nota de Entrada informada não é um retorno do beneficiador das remessas desta O.P.</source>
        <translation>The Incoming Invoice given is not a return from the processor of this P.O.'s remittances.</translation>
    </message>
    <message>
        <source>Atenção! Esta Nota de Entrada já está lançada em outra O.P!</source>
        <translation>Attention! This Incoming Invoice is already recorded on another P.O!</translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>Attention! There are outside-processing return items without a Consumption Type. Please check!</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>Confirm releasing the schedule of this Production Order to start production?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>Confirm disabling the schedule of this Production Order?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>WARNING! Enter user name and password correctly!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>End the Production Order? </translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>Close Production Order %1?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>Reopen Production Order %1?</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor verifique.</source>
        <translation>Operation not allowed! The production of this Production Order has already been ended. Please check.</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>This product is not registered as a raw material of this Production Order! Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima </source>
        <translation>ATTENTION!  The total number of pieces has already been entered for the raw material </translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Input Consumption</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Finalise/Reopen Input Consumption</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção está encerrada ou fechada.</source>
        <translation>Operation not allowed! The Production Order is ended or closed.</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>Operation not allowed! The Produced Quantity must be entered before the Produced Pieces!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>The Production Shift is required!</translation>
    </message>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>Do you want to end the Production Order?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>Do you want to Delete the Ending?</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Production Scheduling Details - Tare</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirm the tare change</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancel the tare change</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Box Tare</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>Attention! This changes the box tare of every selected record! Do you want to continue?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
</context>
<context>
    <name>items::ItemsTab</name>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Edit Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Change Box Tare</translation>
    </message>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Unselect All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>To Schedule</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1st</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2nd</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3rd</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4th</translation>
    </message>
    <message>
        <source>% Desossa</source>
        <translation>% Deboning</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Print Identification Label</translation>
    </message>
</context>
<context>
    <name>itemdialog::ItemLabels</name>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Label  Date</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Print Expiry</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Shelf-Life Days</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Print slaughter date at production output for reprocessing orders</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Traceability</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Print Traceability</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Standard Box-End Layout</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Secondary Box-End Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Secondary Internal Label Layout</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Reprocessing Layout</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Pallet Label Layout</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generate pallet label</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Every</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Boxes Produced</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Produced</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generate a separate pallet for simultaneous production</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>The product must be entered!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>Language not registered for this product! Check the product registry.</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>Layout (</translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>Pallet label layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>Invalid label layout!</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>Update the Traceability field?</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Programação de Produção</source>
        <translation>Production Scheduling</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>Product </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> belongs to an export line: the sales order is required for production!</translation>
    </message>
    <message>
        <source>Operação não permitida! &#xd;A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>Operation not allowed! &#xd;The line given in the product master data is not of origin Offal, Tendal, Sausages or Processed.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>Product not registered for the yield family! Check the product or line master data.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No line origin is registered for line: </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>Product not in this sales order!</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;
Ordem de Venda Expedida.</source>
        <translation>Operation not allowed!&#xd;
Sales order already shipped.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>The sales order must be entered! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>The product must be entered! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>Attention! The Product field is required!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Customer order not found. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>ATTENTION! The customer order has no quantity left to produce of this product. Please check.</translation>
    </message>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Production Order Items</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Sales Order</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Production Priority</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Quantity to Produce</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Customer Order</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Additional Parameters</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>&amp;Label Layouts</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Technical Sheet</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Counter Mark</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Add a Counter Mark</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Print Production Date</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Logistics Code</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Label Registration</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerance</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Freezing Days</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Deboning Traceability Factor</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Limits</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Minimum Weight</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Maximum Weight</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Min. Pieces</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Max. Pieces</translation>
    </message>
</context>
<context>
    <name>itemdialog::ItemStorage</name>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>Attention! Cold room not found or not of the connected company. Please check!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>Cold room code not registered in the system!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>Attention! Enter a cold room!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>Attention! The cold room is required!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: </source>
        <translation>Address not registered in the system, or not in the production warehouse: </translation>
    </message>
    <message>
        <source> configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation> set on the production line, or inactive! Please check!</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cold Room</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Address Automatically</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Standard Tare</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primary</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secondary</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Tertiary</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Change Tare</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generate automatic consumption in another production order</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Destination Production Line</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Destination Process</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Technical Sheet</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Processes</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Unit Conversion</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Actual Consumption</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Colour</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Type the user&apos;s name and password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>User name and password do not match!</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>User Permission</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Production Order Ending Date</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Date of this order&apos;s last production movement</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>An ending date must be given for the production order!</translation>
    </message>
</context>
<context>
    <name>rawmaterials::RawMaterialsTab</name>
    <message>
        <source>Inclui Sobra</source>
        <translation>Add Leftover</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Change Leftover</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Delete Leftover</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Add Raw Material</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Change Raw Material</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Delete Raw Material</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Update Raw Material</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Product Description</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignore Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignore Reading</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Lot Description</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Reception Code</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Owner</translation>
    </message>
</context>
<context>
    <name>rawmaterials::SlaughterScaleTab</name>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Pen</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>P.O.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Owner</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Species</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Expected Start</translation>
    </message>
</context>
<context>
    <name>inputs::InputsTab</name>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Ending</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Inserted by Hand</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Allows Changes</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Discarded</translation>
    </message>
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Update Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisition</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Traced</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Planned Consumption</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Real Consumption</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Production Order Schedule Detail Inputs</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerrar</name>
    <message>
        <source>Programação Ordem Produção - Encerramento</source>
        <translation>Production Order Schedule - Ending</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Production</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>In Progress</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;End</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Endings</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Closing Date</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Closing User</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Inputs Without Stock</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Export Data to Excel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UNIT</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requested</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Today)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Difference</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual</name>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Lote inativo!</source>
        <translation>Inactive lot!</translation>
    </message>
    <message>
        <source>Este Lote não está liberado para o usuário %1!</source>
        <translation>This lot is not open to the user %1!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família da Ordem de Produção!</source>
        <translation>This lot does not belong to the production order's family!</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Número(Sequencia)</source>
        <translation>Number(Sequence)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>This Product is not registered as a raw material of this Production Order! Please check!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>This Lot does not belong to the Family </translation>
    </message>
</context>
<context>
    <name>labels::LabelPrintJob</name>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Print Label</translation>
    </message>
    <message>
        <source>Enviando etiquetas para %1…</source>
        <translation>Sending labels to %1…</translation>
    </message>
</context>
<context>
    <name>LabelLayout</name>
    <message>
        <source>O Layout (</source>
        <translation>The Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) is inactive! Please check! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>The given Layout lacks the parameters this process needs. Please check.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa: a consulta do Layout não retornou dados para o produto </source>
        <translation>No label printed: the Layout query returned no data for product </translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>Error formatting a file field! Check Export Layout : </translation>
    </message>
    <message>
        <source>A consulta do Layout de etiqueta excedeu o tempo limite de %1 segundos. Nada foi impresso.</source>
        <translation>The label Layout query exceeded the time limit of %1 seconds. Nothing was printed.</translation>
    </message>
</context>
<context>
    <name>FileLabelSink</name>
    <message>
        <source>Não foi possível abrir o arquivo de etiquetas %1: %2</source>
        <translation>Could not open the label file %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar no arquivo de etiquetas %1: %2</source>
        <translation>Could not write to the label file %1: %2</translation>
    </message>
    <message>
        <source>arquivo %1</source>
        <translation>file %1</translation>
    </message>
</context>
<context>
    <name>CupsLabelSink</name>
    <message>
        <source>Não foi possível preparar a etiqueta para a impressora: %1</source>
        <translation>Could not prepare the label for the printer: %1</translation>
    </message>
    <message>
        <source>Não foi possível enviar a etiqueta para a impressora (%1): %2</source>
        <translation>Could not send the label to the printer (%1): %2</translation>
    </message>
    <message>
        <source>A impressora não respondeu em %1 segundos; a etiqueta pode não ter sido impressa.</source>
        <translation>The printer did not answer within %1 seconds; the label may not have been printed.</translation>
    </message>
    <message>
        <source>A impressora recusou a etiqueta (%1, código %2): %3</source>
        <translation>The printer refused the label (%1, code %2): %3</translation>
    </message>
    <message>
        <source>impressora padrão</source>
        <translation>default printer</translation>
    </message>
    <message>
        <source>impressora %1</source>
        <translation>printer %1</translation>
    </message>
</context>
<context>
    <name>outside::OutsideProcessingTab</name>
    <message>
        <source>Remessa</source>
        <translation>Remittance</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Delete Item</translation>
    </message>
    <message>
        <source>Documento...</source>
        <translation>Document...</translation>
    </message>
    <message>
        <source>Escolhe a Nota de Saída</source>
        <translation>Choose the Outgoing Invoice</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Return</translation>
    </message>
    <message>
        <source>Escolhe a Nota de Entrada</source>
        <translation>Choose the Incoming Invoice</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Applied</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>Not Applied</translation>
    </message>
    <message>
        <source>Tipo de Retorno</source>
        <translation>Return Type</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Packaging</translation>
    </message>
    <message>
        <source>Tipo Custo do item</source>
        <translation>Item Cost Type</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Series</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Recipient</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Sender</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issue Date</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entry</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Cost Type</translation>
    </message>
    <message>
        <source>Deseja excluir a Nota de Remessa %1 desta O.P.?</source>
        <translation>Delete Remittance Invoice %1 from this P.O.?</translation>
    </message>
    <message>
        <source>O material retornado foi aplicado na produção desta O.P.?
Sim: Aplicado. Não: Não Aplicado.</source>
        <translation>Was the returned material applied in this P.O.'s production?
Yes: Applied. No: Not Applied.</translation>
    </message>
    <message>
        <source>Deseja excluir a Nota de Retorno %1 desta O.P.?</source>
        <translation>Delete Return Invoice %1 from this P.O.?</translation>
    </message>
</context>
<context>
    <name>lifecycle::BatchTexts</name>
    <message>
        <source>%1 de %2 Ordem(ns) de Produção processada(s).</source>
        <translation>%1 of %2 Production Order(s) processed.</translation>
    </message>
    <message>
        <source>O.P. %1 não processada: %2</source>
        <translation>P.O. %1 not processed: %2</translation>
    </message>
    <message>
        <source>Interrompido na O.P. %1: %2</source>
        <translation>Stopped at P.O. %1: %2</translation>
    </message>
    <message>
        <source>Interrompido pelo usuário.</source>
        <translation>Cancelled by the user.</translation>
    </message>
</context>
<context>
    <name>lifecycle::OrderTexts</name>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>Warning! Operation not allowed, the Production Order is </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.</source>
        <translation>Production Order %1 no longer exists (deleted by another user). Refresh the screen.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo alterada por outro usuário neste momento. Tente novamente.</source>
        <translation>Production Order %1 is being changed by another user right now. Try again.</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelled</translation>
    </message>
</context>
<context>
    <name>lifecycle::ReleaseTexts</name>
    <message>
        <source>O.P. %1 liberada com autorização de %2</source>
        <translation>P.O. %1 released as authorised by %2</translation>
    </message>
    <message>
        <source>Liberação da O.P. %1 desfeita com autorização de %2</source>
        <translation>Release of P.O. %1 undone as authorised by %2</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>User not allowed to release the schedule!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>User not allowed to disable the schedule!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>For this sales order destination the quantity to produce must be given in KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>Warning! The quantity to produce cannot exceed the quantity of the sales order destination!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>Operation not allowed! The reception order must be given for the raw material!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>Operation not carried out! The slaughter date was not given on the raw material. Please check!</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>Product %1 belongs to an export line: a sales order is required for production!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 já está liberada (liberada por outra estação ou usuário). Atualize a tela.</source>
        <translation>Production Order %1 is already released (by another workstation or user). Refresh the screen.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não está mais liberada (alterada por outra estação ou usuário). Atualize a tela.</source>
        <translation>Production Order %1 is no longer released (changed by another workstation or user). Refresh the screen.</translation>
    </message>
</context>
<context>
    <name>lifecycle::ShippingTexts</name>
    <message>
        <source>O Pedido %1 não está mais em produção (liberado ou alterado por outro usuário). Atualize a tela.</source>
        <translation>Customer order %1 is no longer in production (released or changed by another user). Refresh the screen.</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMateria</name>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Número Certificado</source>
        <translation>Certificate Number</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>Reception not registered or not of the Production Order's company!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>Attention! Enter the product!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>Attention! Enter the product.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>Tracking ID not found in the system for this Reception and Product! Please check.</translation>
    </message>
    <message>
        <source>Linha de Produção Abate não cadastrada!</source>
        <translation>Slaughter production line not registered!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>The slaughter line must be entered to select the lots</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>The slaughter date must be entered to select the lots</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>Delete the selected record(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>Operation not allowed! Labels were produced with this slaughter lot in this Production Order!</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>Invalid or unregistered product! Please check.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>Product not registered for the yield family! Check the yield parameters (raw material).</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>Attention, enter the slaughter date!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>Attention, enter the slaughter production line!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>ATTENTION! Process not found. Please check.</translation>
    </message>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Raw Material Details</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Cost Valuation</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Slaughter Lot</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Slaughter Production Line</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Receiving Order</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>Tracking ID</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Expiry Date</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Received</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Scheduled</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Traced Product</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Exception</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Leftover</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignore Check Weighing</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignore Label Reading</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Permitted Origins</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Terminal Machine</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Add Raw Material</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Delete Raw Material</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Linha de Produção Abate</source>
        <translation>Slaughter Production Line</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Sequence</translation>
    </message>
    <message>
        <source>Pecuárista</source>
        <translation>Cattle Owner</translation>
    </message>
    <message>
        <source>Terminal</source>
        <translation>Terminal</translation>
    </message>
</context>
<context>
    <name>lifecycle::ClosingTexts</name>
    <message>
        <source>&amp;Fechar Parcial</source>
        <translation>&amp;Close Partially</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>&amp;Reopen Partially</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is already closed. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is not closed.</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>The Production Order must be ended first!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>Some consumed inputs have no stock available! Please check!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be reactivated: only productions ended less than %1 days ago may be! Check the Production Line record!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The Production Order cannot be closed: the cost of %1 has been closed. Contact the costing department!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>The Production Order cannot be reopened: the cost of %1 has been closed. Contact the costing department!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error communicating with the WebHooks </translation>
    </message>
</context>
<context>
    <name>lifecycle::EndingOpTexts</name>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>Attention! The ending date cannot precede the last partial ending!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>Operation not allowed! The previous ending is not closed.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>Attention! A work-in-progress ending takes the last day of a month only!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>Attention! An ending was already given for that month!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>Attention! This P.O. already has production!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>Attention! This P.O. has production entries dated after the ending date!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>Attention! There is a later ending!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>Attention! This P.O. already has a partial closing!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>Attention! The input consumption has already been finalised!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>Attention! The cost of this period has already been closed!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>Attention! The input consumption has already been closed!</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>This Production Order cannot be ended/reactivated! The employee has no permission; check the Employee record.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>This Production Order cannot be ended/reactivated!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>P.O %1 awaiting approval!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>The consumption typing must be reopened!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is already ended. Please check!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 is not released.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está encerrada.</source>
        <translation>Operation not allowed! Production Order &gt;&gt; %1 &lt;&lt; is not ended.</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>Production cannot be reactivated: only productions ended less than %1 days ago may be! Check the Production Line record!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>ATTENTION! Operation not allowed! Samples still to be collected; check the Separation Lots record</translation>
    </message>
</context>
<context>
    <name>lifecycle::EndingTexts</name>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The ending date cannot precede the last production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>The ending date must be the day of the last production of this Production Order --&gt; </translation>
    </message>
    <message>
        <source>Atenção! O Destino %1 coleta amostras aleatórias sem primeira nem última caixa e com uma só caixa por lote: não há intervalo de peso entre as amostras. Verifique o cadastro do Destino.</source>
        <translation>Attention! Destination %1 samples random boxes without first or last box and with a single box per lot: there is no weight interval between samples. Check the Destination record.</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Atenção! A Data de Encerramento é posterior à data de hoje (%1): Ordem(ns) de Produção %2. Deseja encerrar assim mesmo?</source>
        <translation>Attention! The ending date is later than today (%1): Production Order(s) %2. End anyway?</translation>
    </message>
</context>
<context>
    <name>lifecycle::ShortfallTexts</name>
    <message>
        <source>O.P. %1: %2 - %3 (%4 de %5 %6)</source>
        <translation>PO %1: %2 - %3 (%4 of %5 %6)</translation>
    </message>
    <message>
        <source>Atenção! O fechamento vai baixar menos da metade do consumo teórico destes materiais:</source>
        <translation>Attention! The closing will post less than half of the theoretical consumption of these materials:</translation>
    </message>
    <message>
        <source>Deseja fechar assim mesmo?</source>
        <translation>Close anyway?</translation>
    </message>
</context>
<context>
    <name>planner::CalendarTexts</name>
    <message>
        <source>Segunda</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Sunday</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Production Order Items - Mix of Cuts</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Origin</translation>
    </message>
    <message>
        <source>Data  Abate</source>
        <translation>Slaughter  Date</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Mix of Cuts</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>Lot not registered!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>Attention! Please fill in the Lot field!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>Attention! Please fill in the Origin field!</translation>
    </message>
</context>
<context>
    <name>rawmaterials::manual::ManualWeighingsGroup</name>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>rawmaterials::mix::MixesTab</name>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Add Mix of Cuts</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Delete Mix of Cuts</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copy Production Order...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Source Production Order</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Production Date</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Label Date</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Slaughter Date</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copy Raw Material</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>More than one Copy</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Production Line does not  exist  or is  inactive</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>No Production Order was selected to be copied! Please check!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>Do you want to copy the production order(s) </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>Attention! Invalid Production Date! The Date must be equal to or later than the Slaughter Date.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>Operation not allowed!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Enter a production date on or after </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (scheduling date minus </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> days)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>OPERATION NOT ALLOWED! The Slaughter Date must be on or after </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>Invalid production order!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATTENTION: The scheduling date is required!</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>The products are listed below: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied because they have more than one item.</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>Do you want to continue?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!</source>
        <translation>ATTENTION: This Production Order cannot be copied, the yield family registration has problems!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!</source>
        <translation>ATTENTION: This production order has product(s) that will not be copied! Product(s) not registered for the yield family!</translation>
    </message>
    <message>
        <source>Copiando Ordens de Produção...</source>
        <translation>Copying Production Orders...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção criada(s): </source>
        <translation>Production Order(s) created: </translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Mother Production Order</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>Mother Order</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Scheduling</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Creation Date</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>Related Orders</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Slaughter Schedule</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Leftovers</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Items to Produce</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Other Inputs</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Add Item</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Remove Item</translation>
    </message>
    <message>
        <source>Selecione uma Linha de Produção para criar a OP Mãe.</source>
        <translation>Select a Production Line to create the mother order.</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>The scheduling date is required!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>The Family is required!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>Do you want to delete the selected record?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>Attention! Yield family not registered in the System!</translation>
    </message>
</context>
<context>
    <name>copy::CopyTexts</name>
    <message>
        <source>Cópia cancelada: nenhuma ordem foi copiada.</source>
        <translation>Copy cancelled: no order was copied.</translation>
    </message>
</context>
<context>
    <name>mother::MotherTexts</name>
    <message>
        <source>A Ordem de Produção %1 já pertence a uma OP Mãe.</source>
        <translation>Production Order %1 already belongs to a mother order.</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Input Consumption of the Production Order</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Run</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Run [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalised</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Ending Period</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>The ending period must be filled in correctly!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>The end date must be later than the start date!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>A status must be chosen!</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>Cost object not found!!</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Details of the Input Consumption of the Production Order</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Finalise</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finalise Consumption</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Production Line</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Production Order</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Scheduling Date</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Ending Date</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Entered by Hand</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Generated from the Technical Sheet</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Theoretical Consumption</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Real Consumption</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Storeroom</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Accounting Account</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reopen</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>Attention! The storeroom must be filled in.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>Attention! Storeroom not registered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>Attention! The storeroom does not belong to the company of the production line.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>Cost object is not active!!</translation>
    </message>
    <message>
        <source>Atenção! Consumo Real inválido: informe um número maior ou igual a zero, com até 8 dígitos inteiros e 5 decimais.</source>
        <translation>Attention! Invalid real consumption: type a number of zero or more, with up to 8 whole digits and 5 decimals.</translation>
    </message>
    <message>
        <source>Deseja finalizar o Consumo de Insumos da Ordem de Produção %1?</source>
        <translation>Finalise the input consumption of Production Order %1?</translation>
    </message>
    <message>
        <source>Consumo de Insumos da Ordem de Produção %1 finalizado.</source>
        <translation>Input consumption of Production Order %1 finalised.</translation>
    </message>
    <message>
        <source>Consumo de Insumos da Ordem de Produção %1 reaberto.</source>
        <translation>Input consumption of Production Order %1 reopened.</translation>
    </message>
</context>
<context>
    <name>consumption::ConsumptionTexts</name>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não consta do Consumo de Insumos: </source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; is not in the input consumption: </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.</source>
        <translation>Production order %1 no longer exists (deleted by another user). Refresh the screen.</translation>
    </message>
    <message>
        <source>a Linha de Produção não está liberada para o usuário.</source>
        <translation>the production line is not assigned to the user.</translation>
    </message>
    <message>
        <source>a Linha de Produção não controla insumos.</source>
        <translation>the production line does not control inputs.</translation>
    </message>
    <message>
        <source>a empresa da Ordem de Produção não possui parâmetros do PCP.</source>
        <translation>the production order&apos;s company has no planning parameters.</translation>
    </message>
    <message>
        <source>o encerramento informado não pertence a ela.</source>
        <translation>the ending given does not belong to it.</translation>
    </message>
    <message>
        <source>a produção ainda não foi encerrada.</source>
        <translation>its production has not been ended yet.</translation>
    </message>
    <message>
        <source>ela não está entre as ordens da linha e do período de encerramento.</source>
        <translation>it is not among the orders of the line and the ending period.</translation>
    </message>
</context>
<context>
    <name>consumption::EntryTexts</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>Attention! The input consumption can only be finalised for one P.O. at a time!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not been ended yet!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>Attention! Production order &gt;&gt; %1 &lt;&lt; has not been ended yet.</translation>
    </message>
</context>
<context>
    <name>consumption::FinalisationTexts</name>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>Operation not allowed! The production order is not ended.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>Operation not allowed! Production order &gt;&gt; %1 &lt;&lt; is closed.</translation>
    </message>
    <message>
        <source>O Consumo de Insumos da Ordem de Produção &gt;&gt; %1 &lt;&lt; já foi finalizado por outro usuário. Atualize a tela.</source>
        <translation>The input consumption of production order &gt;&gt; %1 &lt;&lt; has already been finalised by another user. Refresh the screen.</translation>
    </message>
    <message>
        <source>O Consumo de Insumos da Ordem de Produção &gt;&gt; %1 &lt;&lt; não está finalizado (reaberto por outro usuário). Atualize a tela.</source>
        <translation>The input consumption of production order &gt;&gt; %1 &lt;&lt; is not finalised (reopened by another user). Refresh the screen.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Attention: movement type not set on the production line - tab &quot;Raw Material / Inputs&quot; - group &quot;Inputs&quot;. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>ATTENTION: the real consumption of material %1 must be greater than zero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATTENTION: the storeroom of material %1 must be filled in</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>Attention! Storeroom not registered.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>Attention! The storeroom does not belong to the company of the production line.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATTENTION: the movement type requires an accounting account for material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATTENTION: the accounting account requires a cost object for material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATTENTION: accounting account not registered for the production line. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATTENTION: the production line&apos;s accounting account is not visible in the finance module. Please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATTENTION: the production line&apos;s accounting account is not of the last level. Please check!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU </source>
        <translation>Cost object not allowed for the user OR cost object not allowed for the account OR </translation>
    </message>
    <message>
        <source>objeto custo não está ativo, por favor, verifique !</source>
        <translation>cost object is not active, please check!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATTENTION: the finalisation of the consumption cannot be undone, because the production order has already been closed.</translation>
    </message>
</context>
<context>
    <name>lifecycle::ActivationTexts</name>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>Attention! Could not activate: this Production Order has not been released yet!</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, a Ordem de Produção %1 ainda não foi liberada!</source>
        <translation>Attention! Could not activate: Production Order %1 has not been released yet!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>Attention! This PO is not selected. Please check!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>Attention! Select at least one P.O. to proceed!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production input can only be activated on POs that are Programmed or Deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production input can only be deactivated on POs that are Active!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>Attention! Production output can only be activated on POs that are Programmed or Deactivated!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>Attention! Production output can only be deactivated on POs that are Active!</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>The PO cannot be activated because there are unfinished POs: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>ATTENTION! Cannot Activate/Deactivate Production Order </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> because it has already been ended. Please check.</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Production Finished</translation>
    </message>
    <message>
        <source>Parada para Intervalo (Almoço)</source>
        <translation>Stop for Break (Lunch)</translation>
    </message>
    <message>
        <source>Parada para Manutenção</source>
        <translation>Stop for Maintenance</translation>
    </message>
    <message>
        <source>Parada de Controle</source>
        <translation>Control Stop</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>Operation not Allowed! There is more than one Active PO for the Raw Material </translation>
    </message>
    <message>
        <source>O.P: %1 - %2, Matéria-Prima: %3</source>
        <translation>P.O: %1 - %2, Raw Material: %3</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de Programação maior ou igual: %2!</source>
        <translation>Attention! There is no P.O with production input active in the process: %1 with a Scheduling date on or after: %2!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma O.P ativa (%3)!</source>
        <translation>Attention! The Production of %1 generates automatic consumption in the process %2, and more than one active P.O was found (%3)!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>Attention! The Production of %1 generates automatic consumption in the process %2, this product was not found registered as a Raw Material!</translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>Attention! There must be a PO with Input switched on for the Production Line: %1 and Process: %2 on the Scheduling Date: %3!</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>Attention! There is more than one PO with Input switched on for the Production Line: %1 and Process: %2 on the Scheduling Date: %3!</translation>
    </message>
    <message>
        <source>Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4</source>
        <translation>Attention! PO %1 of Production Line %2 and Process %3 does not have its Scheduling Date equal to %4</translation>
    </message>
    <message>
        <source>Atenção! O Produto %1 não está cadastrado como Matéria-Prima na OP %2 da Linha de Produção %3 e Processo %4</source>
        <translation>Attention! Product %1 is not registered as a Raw Material in PO %2 of Production Line %3 and Process %4</translation>
    </message>
</context>
<context>
    <name>TF_ControleProducaoMotivo</name>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Production Control Reason</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>The Reason must be given!</translation>
    </message>
</context>
<context>
    <name>lifecycle::CustomerOrderTexts</name>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>Attention! Products of different Yield Families cannot be selected</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Select at least one item to plan into the PO.</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Customer Order Production Details</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>PO</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Programming Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Planned</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
</context>
<context>
    <name>closing::ClosingTab</name>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>End/Reactivate Production</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;End Production</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Produced Items</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Consumed Raw Material</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Process</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Produced Quantity</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Produced Pieces</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Production Shift</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Label / Production Date</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programmed</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Produced</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>To Produce</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumed</translation>
    </message>
</context>
<context>
    <name>lifecycle::ReclassificationTexts</name>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>Attention! Items still to be classified! %1 of the source product was consumed and %2 Kg of the destination products were made! Check</translation>
    </message>
</context>
</TS>
