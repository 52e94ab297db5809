<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>TF_ProgramacaoOrdemProducao</name>
    <message>
        <source>Un.</source>
        <translation>Un.</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>Uma OP Mãe não pode ser reprogramada arrastando o cartão.</source>
        <translation>Una OP Madre no puede ser reprogramada arrastrando la tarjeta.</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Data Base</source>
        <translation>Fecha Base</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>Produção por encomenda</source>
        <translation>Producción por pedido</translation>
    </message>
    <message>
        <source>C&amp;opiar</source>
        <translation>C&amp;opiar</translation>
    </message>
    <message>
        <source>Copiar uma O.P.</source>
        <translation>Copiar una O.P.</translation>
    </message>
    <message>
        <source>N&amp;ova OP Mãe</source>
        <translation>N&amp;ueva OP Madre</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Encerrar</source>
        <translation>Terminar</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Terminar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Finalizar o Consumo de Insumos</source>
        <translation>Finalizar el Consumo de Insumos</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Gerar Consumo</source>
        <translation>&amp;Generar Consumo</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>Genéricas</source>
        <translation>Genéricas</translation>
    </message>
    <message>
        <source>Programadas</source>
        <translation>Programadas</translation>
    </message>
    <message>
        <source>Industrializados</source>
        <translation>Industrializados</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles de la Programación de Producción</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>O.P.</source>
        <translation>O.P.</translation>
    </message>
    <message>
        <source>Data Abertura</source>
        <translation>Fecha Apertura</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Ent</source>
        <translation>Ent</translation>
    </message>
    <message>
        <source>Saí</source>
        <translation>Sal</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Deseja gerar o Consumo Teórico?</source>
        <translation>¿Desea generar el Consumo Teórico?</translation>
    </message>
    <message>
        <source>Consumo Teórico gerado com sucesso!</source>
        <translation>¡Consumo Teórico generado con éxito!</translation>
    </message>
    <message>
        <source>Liberar Expedição</source>
        <translation>Liberar Expedición</translation>
    </message>
    <message>
        <source>Liberar Pedidos para Expedição</source>
        <translation>Liberar Pedidos para Expedición</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação de todas as Ordens de Produção selecionadas para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de todas las Órdenes de Producción seleccionadas para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação de todas as Ordens de Produção selecionadas?</source>
        <translation>¿Confirma Deshabilitar la Programación de todas las Órdenes de Producción seleccionadas?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>Liberando Ordens de Produção...</source>
        <translation>Liberando Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Desfazendo a liberação das Ordens de Produção...</source>
        <translation>Deshaciendo la liberación de las Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Atenção! Pedido </source>
        <translation>¡Atención! Pedido </translation>
    </message>
    <message>
        <source> está com produção incompleta. Confirma a Liberação para Expedição ?</source>
        <translation> tiene producción incompleta. ¿Confirma la Liberación para Expedición?</translation>
    </message>
    <message>
        <source>Pedido(s) </source>
        <translation>Pedido(s) </translation>
    </message>
    <message>
        <source> liberado(s) para expedição com sucesso!</source>
        <translation> liberado(s) para expedición con éxito!</translation>
    </message>
    <message>
        <source>Atenção! A(s) Ordem(ns) de Produção </source>
        <translation>¡Atención! La(s) Orden(es) de Producción </translation>
    </message>
    <message>
        <source> já esta(ão) fechada(s). Por favor, verifique!</source>
        <translation> ya está(n) cerrada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> já esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> ya está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Encerrar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Finalizar!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a(s) Ordem(ns) de Produção? </source>
        <translation>¿Desea Finalizar la(s) Orden(es) de Producción? </translation>
    </message>
    <message>
        <source>Encerrando Ordens de Produção...</source>
        <translation>Finalizando Órdenes de Producción...</translation>
    </message>
    <message>
        <source> não esta(ão) encerrada(s). Por favor, verifique!</source>
        <translation> no está(n) finalizada(s). ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> selecionadas já estão fechadas. Por favor, verifique!</source>
        <translation> seleccionadas ya están cerradas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source> selecionadas já estão abertas. Por favor, verifique!</source>
        <translation> seleccionadas ya están abiertas. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para Fechar!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para Cerrar!</translation>
    </message>
    <message>
        <source>Deseja Fechar a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Cerrar la(s) Orden(es) de Producción seleccionada(s)?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a(s) Ordem(ns) de Produção selecionada(s) ?</source>
        <translation>¿Desea Reabrir la(s) Orden(es) de Producción seleccionada(s)?</translation>
    </message>
    <message>
        <source>Fechando Ordens de Produção...</source>
        <translation>Cerrando Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Reabrindo Ordens de Produção...</source>
        <translation>Reabriendo Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Atenção! </source>
        <translation>¡Atención! </translation>
    </message>
    <message>
        <source>Selecione uma OP Válida...</source>
        <translation>Seleccione una OP válida...</translation>
    </message>
    <message>
        <source>Uma OP Mãe não pode ser copiada: selecione uma Ordem de Produção.</source>
        <translation>Una OP Madre no puede copiarse: seleccione una Orden de Producción.</translation>
    </message>
    <message>
        <source>a Programar</source>
        <translation>a Programar</translation>
    </message>
    <message>
        <source>Em Produção</source>
        <translation>En Producción</translation>
    </message>
    <message>
        <source>Programar na OP</source>
        <translation>Programar en la OP</translation>
    </message>
    <message>
        <source>Programar encomenda na OP</source>
        <translation>Programar pedido en la OP</translation>
    </message>
    <message>
        <source>Entrega</source>
        <translation>Entrega</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>Ativação</source>
        <translation>Activación</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Controle Produção</source>
        <translation>Control Producción</translation>
    </message>
</context>
<context>
    <name>host</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del ordenador local.</translation>
    </message>
    <message>
        <source>Tipo de dado inválido!</source>
        <translation>¡Tipo de dato inválido!</translation>
    </message>
</context>
<context>
    <name>db::DataSet</name>
    <message>
        <source>Registro alterado por outro usuário. Atualize a tela e tente novamente.</source>
        <translation>Registro modificado por otro usuario. Actualice la pantalla e intente nuevamente.</translation>
    </message>
</context>
<context>
    <name>fw::Guard</name>
    <message>
        <source>Erro desconhecido.</source>
        <translation>Error desconocido.</translation>
    </message>
</context>
<context>
    <name>TF_EntryGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Edita</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>En&amp;contra</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Listagem </source>
        <translation>Listado</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Edita el registro actual</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Borra el registro actual</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>Bús&amp;queda</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime el informe de conferencia</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
</context>
<context>
    <name>TF_DetailGrid5</name>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Desea borrar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Desea gravar el registro?</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Añade</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Borra</translation>
    </message>
</context>
<context>
    <name>GridExport</name>
    <message>
        <source>Exportar dados do grid</source>
        <translation>Exportar datos de la tabla</translation>
    </message>
    <message>
        <source>Arquivo já existe. Deseja substituí-lo?</source>
        <translation>El archivo ya existe. ¿Desea reemplazarlo?</translation>
    </message>
    <message>
        <source>Extensão de arquivo não suportada!</source>
        <translation>¡Extensión de archivo no soportada!</translation>
    </message>
    <message>
        <source>Exportação do grid concluída.</source>
        <translation>Exportación de la tabla concluida.</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>&amp;E/OU</source>
        <translation>&amp;Y/O</translation>
    </message>
    <message>
        <source>C&amp;ampo</source>
        <translation>C&amp;ampo</translation>
    </message>
    <message>
        <source>O&amp;perador</source>
        <translation>O&amp;perador</translation>
    </message>
    <message>
        <source>&amp;Valor</source>
        <translation>&amp;Valor</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Inserir critério (Insert)</source>
        <translation>Insertar criterio (Insert)</translation>
    </message>
    <message>
        <source>Excluir critério (Ctrl+Delete)</source>
        <translation>Borrar criterio (Ctrl+Delete)</translation>
    </message>
    <message>
        <source>Inserir critério</source>
        <translation>Insertar criterio</translation>
    </message>
    <message>
        <source>Excluir critério</source>
        <translation>Borrar criterio</translation>
    </message>
    <message>
        <source>E/OU</source>
        <translation>Y/O</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Até</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>Data Inválida!</source>
        <translation>¡Fecha Inválida!</translation>
    </message>
    <message>
        <source>Formato válido : DD/MM/AAAA</source>
        <translation>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>TF_Listagem5</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Tavix ERP - Programação de Produção</source>
        <translation>Tavix ERP - Programación de Producción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>C&amp;ampo</source>
        <translation>C&amp;ampo</translation>
    </message>
    <message>
        <source>O&amp;perador</source>
        <translation>O&amp;perador</translation>
    </message>
    <message>
        <source>T&amp;exto a localizar</source>
        <translation>T&amp;exto a buscar</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Encuentra un registro</translation>
    </message>
    <message>
        <source>&amp;Tabela</source>
        <translation>&amp;Tabla</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Localizar</source>
        <translation>Localizar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaMultiplaSelecao5</name>
    <message>
        <source>Selecionar &amp;Tudo</source>
        <translation>Seleccionar &amp;Todo</translation>
    </message>
</context>
<context>
    <name>TF_Preview</name>
    <message>
        <source>Visualização</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Paginação</source>
        <translation>Paginación</translation>
    </message>
    <message>
        <source>Primeira página</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>Página anterior</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>Ir para a página ...</source>
        <translation>Ir a la página ...</translation>
    </message>
    <message>
        <source>Próxima página</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>Última página</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Largura da Página</source>
        <translation>Ancho de Página</translation>
    </message>
    <message>
        <source>Página Inteira</source>
        <translation>Página Entera</translation>
    </message>
    <message>
        <source>Tamanho Normal</source>
        <translation>Tamaño Normal</translation>
    </message>
    <message>
        <source>Imprime</source>
        <translation>Imprime</translation>
    </message>
    <message>
        <source>Ir para página ...</source>
        <translation>Ir a página ...</translation>
    </message>
    <message>
        <source>Sair</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Tavix ERP - Programação de Produção</source>
        <translation>Tavix ERP - Programación de Producción</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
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
        <translation>&amp;Cancelar</translation>
    </message>
</context>
<context>
    <name>OrderSheet</name>
    <message>
        <source>Linha: </source>
        <translation>Línea: </translation>
    </message>
    <message>
        <source>TAVIX - Planejamento e Controle da Produção</source>
        <translation>TAVIX - Planificación y Control de la Producción</translation>
    </message>
    <message>
        <source>Programação Produção</source>
        <translation>Programación Producción</translation>
    </message>
    <message>
        <source>Linha Produção:</source>
        <translation>Línea Producción:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Ordem Produção:</source>
        <translation>Orden Producción:</translation>
    </message>
    <message>
        <source>Data Programação:</source>
        <translation>Fecha Programación:</translation>
    </message>
    <message>
        <source>Emissão: </source>
        <translation>Emisión: </translation>
    </message>
    <message>
        <source>Pag.: </source>
        <translation>Pág.: </translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Data
Abate</source>
        <translation>Fecha
Faena</translation>
    </message>
    <message>
        <source>Lote
Abate</source>
        <translation>Lote
Faena</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Certificado</source>
        <translation>Certificado</translation>
    </message>
    <message>
        <source>Recepção</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Linha
Abate</source>
        <translation>Línea
Faena</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobra</translation>
    </message>
    <message>
        <source>Ignorar
Pesagem</source>
        <translation>Ignorar
Pesaje</translation>
    </message>
    <message>
        <source>Ignorar
Leitura</source>
        <translation>Ignorar
Lectura</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Produtos a Produzir</source>
        <translation>Productos a Producir</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Estimat. Cx</source>
        <translation>Estimac. Cj</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Observações</source>
        <translation>Observaciones</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Validade</source>
        <translation>Validez</translation>
    </message>
    <message>
        <source>Rotulo</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Etiqueta</source>
        <translation>Etiqueta</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhe</name>
    <message>
        <source>&amp;Reativar Produção</source>
        <translation>&amp;Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Terminar Producción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fechar Ordem de Produção</source>
        <translation>Cerrar Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Desfazer Liberação</source>
        <translation>&amp;Deshacer Liberación</translation>
    </message>
    <message>
        <source>Voltar OP para Digitação</source>
        <translation>Volver la OP a Digitación</translation>
    </message>
    <message>
        <source>&amp;Liberar OP</source>
        <translation>&amp;Liberar OP</translation>
    </message>
    <message>
        <source>Liberar a OP para a Produção</source>
        <translation>Liberar la OP para la Producción</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Linha não Cadastrada no  Sistema!</source>
        <translation>¡Línea no Registrada en el Sistema!</translation>
    </message>
    <message>
        <source>Linha desativada!</source>
        <translation>¡Línea desactivada!</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de processo da linha de produção!</source>
        <translation>¡Atención! Familia de rendimiento no registrada en el Sistema, o no pertenece al tipo de proceso de la línea de producción!</translation>
    </message>
    <message>
        <source>Atenção! Família Rendimento Inativa no sistema!</source>
        <translation>¡Atención! ¡Familia Rendimiento Inactiva en el sistema!</translation>
    </message>
    <message>
        <source>Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla</source>
        <translation>¡Operación no válida! Borre los datos de los Ítems a producir para buscar una Familia</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>Entidade não cadastrada como Fornecedor ou Cliente!</source>
        <translation>¡Entidad no registrada como Proveedor o Cliente!</translation>
    </message>
    <message>
        <source>Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Orden de Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Descripción Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Previsión Inicio</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Detalhes Programação de Produção</source>
        <translation>Detalles de la Programación de Producción</translation>
    </message>
    <message>
        <source>Ordem de Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data de Abertura</source>
        <translation>Fecha de Apertura</translation>
    </message>
    <message>
        <source>Operação</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha Terminación</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha Cierre</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario Cierre</translation>
    </message>
    <message>
        <source>Turno</source>
        <translation>Turno</translation>
    </message>
    <message>
        <source>Recepção Produto</source>
        <translation>Recepción Producto</translation>
    </message>
    <message>
        <source>Entidade Terceiro</source>
        <translation>Entidad Tercero</translation>
    </message>
    <message>
        <source>Prioridade</source>
        <translation>Prioridad</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Obrigatório Lote Abate nas Etiquetas produzidas</source>
        <translation>Obligatorio Lote Faena en las Etiquetas producidas</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>Encerrar/Reativar Produção</source>
        <translation>Terminar/Reactivar Producción</translation>
    </message>
    <message>
        <source>Encerrar Produção</source>
        <translation>Terminar Producción</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Reprocesso</source>
        <translation>Reproceso</translation>
    </message>
    <message>
        <source>Reclassificação</source>
        <translation>Reclasificación</translation>
    </message>
    <message>
        <source>Mix Corte </source>
        <translation>Mix Corte </translation>
    </message>
    <message>
        <source>&amp;Matéria-Prima</source>
        <translation>&amp;Materia Prima</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>I&amp;tens a Produzir</source>
        <translation>Í&amp;tems a Producir</translation>
    </message>
    <message>
        <source>Esc&amp;ala Abate</source>
        <translation>Esc&amp;ala Faena</translation>
    </message>
    <message>
        <source>&amp;Outros Insumos</source>
        <translation>&amp;Otros Insumos</translation>
    </message>
    <message>
        <source>Outros Insumos (Prod. Conjunta)</source>
        <translation>Otros Insumos (Prod. Conjunta)</translation>
    </message>
    <message>
        <source>Fe&amp;chamento</source>
        <translation>Cie&amp;rre</translation>
    </message>
    <message>
        <source>Beneficiamento Externo</source>
        <translation>Procesamiento Externo</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la Contramarca. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN!  Es necesario informar la prioridad de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Já existe um produto </source>
        <translation>¡ATENCIÓN! Ya existe un producto </translation>
    </message>
    <message>
        <source> com a prioridade </source>
        <translation> con la prioridad </translation>
    </message>
    <message>
        <source> cadastrado para está ordem de produção. Por favor verifique.</source>
        <translation> registrado para esta orden de producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad mínima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais</source>
        <translation>¡Atención! Cantidad máxima de piezas no informada en la pestaña Parámetros Adicionales</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de Peso Mínimo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais.</source>
        <translation>¡Atención! Límite de Peso Máximo no informado en la pestaña Parámetros Adicionales.</translation>
    </message>
    <message>
        <source>Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Etiqueta inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o Controle de Lote Abate ativo!</source>
        <translation>¡Atención! ¡No es posible imprimir etiqueta de Pallet en una Línea de Producción con el Control de Lote de Faena activo!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!</source>
        <translation>¡Atención! ¡Se marcó generar Etiqueta de Pallet pero no se informó la cantidad de producción!</translation>
    </message>
    <message>
        <source>Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!</source>
        <translation>¡Atención! ¡Se marcó Ubicar Automáticamente pero no se informó la Ubicación!</translation>
    </message>
    <message>
        <source>Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!</source>
        <translation>¡Atención! ¡Se informó la Ubicación pero no se marcó Ubicar Automáticamente!</translation>
    </message>
    <message>
        <source>Atenção! Informe valor maior que zero no campo "Quantidade a Produzir"!</source>
        <translation>¡Atención! ¡Informe un valor mayor que cero en el campo "Cantidad a Producir"!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: </source>
        <translation>¡ATENCIÓN!  La ubicación no puede utilizarse porque está bloqueada por el Motivo: </translation>
    </message>
    <message>
        <source>Data Etiqueta não pode ser maior que ( </source>
        <translation>La Fecha de Etiqueta no puede ser mayor que ( </translation>
    </message>
    <message>
        <source>) dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! </source>
        <translation>) días de la Fecha de Producción, según lo parametrizado en la Línea de Producción. ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Informe o Idioma na aba "Layout Etiquetas"</source>
        <translation>¡Atención! Informe el Idioma en la pestaña "Diseño Etiquetas"</translation>
    </message>
    <message>
        <source> Operação não permitida!</source>
        <translation> ¡Operación no permitida!</translation>
    </message>
    <message>
        <source>É necessário cadastrar o idioma </source>
        <translation>Es necesario registrar el idioma </translation>
    </message>
    <message>
        <source> no cadastro de produtos.</source>
        <translation> en el registro de productos.</translation>
    </message>
    <message>
        <source>Não existe Distribuição de Produção cadastrada para a empresa (</source>
        <translation>No existe Distribución de Producción registrada para la empresa (</translation>
    </message>
    <message>
        <source>Acesse os cadastros de "Ordem de Venda" e "Distribuição de Produção de Venda" para poder continuar.</source>
        <translation>Acceda a los registros de "Orden de Venta" y "Distribución de Producción de Venta" para poder continuar.</translation>
    </message>
    <message>
        <source>A quantidade distribuida na Ordem de Venda (</source>
        <translation>La cantidad distribuida en la Orden de Venta (</translation>
    </message>
    <message>
        <source>) é menor do que a quantidade a produzir informada(</source>
        <translation>) es menor que la cantidad a producir informada(</translation>
    </message>
    <message>
        <source>Ordem Venda (</source>
        <translation>Orden Venta (</translation>
    </message>
    <message>
        <source>) está utilizando o Pré-Pagamento como "Produção" e a mesma não possui uma ordem de pagamento de adiantamento vinculada!</source>
        <translation>) está utilizando el Prepago como "Producción" y no tiene una orden de pago de anticipo vinculada!</translation>
    </message>
    <message>
        <source>Ordem Venda de Destino, esta utilizando o Pré-Pagamento como "Produção" e o valor referente ao Adiantamento pago não corresponde aos </source>
        <translation>La Orden de Venta de Destino utiliza el Prepago como "Producción" y el valor del Anticipo pagado no corresponde al </translation>
    </message>
    <message>
        <source>% conforme condição de pagamento! Valor Adiantamento Calculado R$</source>
        <translation>% según la condición de pago! Valor Anticipo Calculado R$</translation>
    </message>
    <message>
        <source> Valor Adiantamento Pago R$</source>
        <translation> Valor Anticipo Pagado R$</translation>
    </message>
    <message>
        <source>Atenção! A Soma dos Itens a Produzir </source>
        <translation>¡Atención! La Suma de los Ítems a Producir </translation>
    </message>
    <message>
        <source>, não pode ser maior que </source>
        <translation>, no puede ser mayor que </translation>
    </message>
    <message>
        <source> Informado na contra marca! </source>
        <translation> informado en la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Produto informado no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡El producto del ítem es diferente del producto de la contramarca! </translation>
    </message>
    <message>
        <source>Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! </source>
        <translation>¡Atención! ¡La Orden de Venta del ítem es diferente de la de la contramarca! </translation>
    </message>
    <message>
        <source>A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de Venda!</source>
        <translation>¡La cantidad a producir superó la cantidad programada para esta Orden de Venta!</translation>
    </message>
    <message>
        <source>Programado: </source>
        <translation>Programado: </translation>
    </message>
    <message>
        <source> A Programar: </source>
        <translation> A Programar: </translation>
    </message>
    <message>
        <source>Não é possível alterar a "Ordem de Venda", pois já existem itens Produzidos !!!</source>
        <translation>No es posible cambiar la "Orden de Venta", pues ya existen ítems Producidos !!!</translation>
    </message>
    <message>
        <source>Produto não cadastrado. Informe um produto para inclusão da ordem de produção.</source>
        <translation>Producto no registrado. Informe un producto para incluir en la orden de producción.</translation>
    </message>
    <message>
        <source>Operação não permitida. Este produto esta bloqueado: </source>
        <translation>Operación no permitida. Este producto está bloqueado: </translation>
    </message>
    <message>
        <source>Verifique o cadastro de produtos.</source>
        <translation>Verifique el registro de productos.</translation>
    </message>
    <message>
        <source> Atenção: Quantidade à produzir menor que Quantidade produzida! </source>
        <translation> Atención: ¡Cantidad a producir menor que la Cantidad producida! </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!</source>
        <translation>¡Operación no Permitida!</translation>
    </message>
    <message>
        <source>Ordem de Venda Expedida.</source>
        <translation>Orden de Venta Despachada.</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Reprocesso".</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo "Reproceso".</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Reclassificação".</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo "Reclasificación".</translation>
    </message>
    <message>
        <source>Lote não permitido! Utilize lotes que sejam do tipo "Produção".</source>
        <translation>¡Lote no permitido! Utilice lotes del tipo "Producción".</translation>
    </message>
    <message>
        <source>O valor do Campo Código Logística só pode assumir os valores de 0 à 9! </source>
        <translation>¡El valor del Campo Código Logística solo puede tomar los valores de 0 a 9! </translation>
    </message>
    <message>
        <source>Não é permitido alterar o parâmetro "Imprime data abate na saída da produção para ordens de reprocesso" , pois existem  </source>
        <translation>No está permitido cambiar el parámetro "Imprime fecha de faena en la salida de la producción para órdenes de reproceso", pues existen  </translation>
    </message>
    <message>
        <source> peças produzidas.</source>
        <translation> piezas producidas.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Informe una fecha de producción mayor o igual a </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (fecha de programación menos </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> días)</translation>
    </message>
    <message>
        <source>Atenção! Layout Etiqueta Testeita Padrão não informado! </source>
        <translation>¡Atención! ¡Diseño de Etiqueta de Testera Estándar no informado! </translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>El Diseño (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! Por favor, ¡verifique! </translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>El Diseño de Etiqueta de Pallet (</translation>
    </message>
    <message>
        <source>Atenção! Este produto está configurado para gerar movimentação "Agrupada por Lote". Obrigatório marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!</source>
        <translation>¡Atención! Este producto está configurado para generar movimientos "Agrupados por Lote". Es obligatorio marcar generar etiqueta de pallet en los parámetros adicionales. ¡Verifique!</translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No está permitido informar el Diseño de Testera Secundario sin informar el Diseño de Testera Estándar! Por favor, ¡verifique! </translation>
    </message>
    <message>
        <source>Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, verifique! </source>
        <translation>¡No está permitido informar el Diseño de Testera Secundario igual al Diseño de Testera Estándar! Por favor, ¡verifique! </translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado o no parametrizado en la Línea de Producción. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo </source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron ítems a producir para el Grupo de Proceso </translation>
    </message>
    <message>
        <source>, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>, solo se permite incluir procesos que pertenezcan a este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo </source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron materias primas para el Grupo de Proceso </translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! O Produto </source>
        <translation>¡OPERACIÓN NO PERMITIDA! El Producto </translation>
    </message>
    <message>
        <source> não possui nenhum item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> no tiene ningún ítem configurado como "Materia Prima" en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source> possui mais de um item configurado como "Matéria-Prima" dentro da Ficha Técnica. Por favor verifique.</source>
        <translation> tiene más de un ítem configurado como "Materia Prima" en la Ficha Técnica. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar la Línea de Producción Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique.</source>
        <translation>¡Operación no permitida! Es obligatorio informar el Proceso Destino. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. Por favor verifique.</source>
        <translation>¡Operación no permitida! El Proceso Destino informado no está configurado como Entrada Automática. Por favor verifique.</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção.</source>
        <translation>¡Operación no Permitida! Esta O.P. está Activa en el Control de Producción.</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación, ¡es obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (</source>
        <translation>¡ATENCIÓN! La cantidad a producir no puede ser mayor que la cantidad encargada del pedido (</translation>
    </message>
    <message>
        <source>). Por favor verifique.</source>
        <translation>). Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel alterar os Turnos informados na Ordem Produção.</source>
        <translation>¡Atención! Solo es posible cambiar los Turnos informados en la Orden de Producción.</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) item(s) a ser(em) excluídos!</source>
        <translation>¡Es necesario seleccionar el/los ítem(s) a borrar!</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea borrar el/los registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source> Exclusão não permitida, item já produzido!</source>
        <translation> ¡Borrado no permitido, ítem ya producido!</translation>
    </message>
    <message>
        <source> Exclusão não permitida, existem etiquetas internas impressas!</source>
        <translation> ¡Borrado no permitido, existen etiquetas internas impresas!</translation>
    </message>
    <message>
        <source> Algum(ns) item(ns) não foram excluído(s), pois já estão produzidos.!</source>
        <translation> ¡Algún(os) ítem(s) no fue(ron) borrado(s), pues ya están producidos!</translation>
    </message>
    <message>
        <source>Falha ao atualizar a tara dos itens selecionados. Erro: </source>
        <translation>Fallo al actualizar la tara de los ítems seleccionados. Error: </translation>
    </message>
    <message>
        <source>Processo de alteração da Tara Caixa Concluído!</source>
        <translation>¡Proceso de cambio de la Tara de Caja Concluido!</translation>
    </message>
    <message>
        <source>Atenção! Para esta OP é obrigatório informar Lote Abate na Aba "Matéria Prima"</source>
        <translation>¡Atención! Para esta OP es obligatorio informar el Lote de Faena en la pestaña "Materia Prima"</translation>
    </message>
    <message>
        <source>Deseja informar Lote Abate para a Matéria-Prima </source>
        <translation>¿Desea informar el Lote de Faena de la Materia Prima </translation>
    </message>
    <message>
        <source>Para esta linha  de Produção é Necessário Primeiro informar a Matéria-Prima</source>
        <translation>En esta línea de Producción es Necesario informar primero la Materia Prima</translation>
    </message>
    <message>
        <source>Atenção! Para reclassificação de Produtos só é permitido um produto de origem para cada Ordem de Produção!</source>
        <translation>¡Atención! Para reclasificación de Productos solo se permite un producto de origen por cada Orden de Producción!</translation>
    </message>
    <message>
        <source>Necessário excluir os Itens</source>
        <translation>Es necesario eliminar los Ítems</translation>
    </message>
    <message>
        <source>Excluir!</source>
        <translation>¡Eliminar!</translation>
    </message>
    <message>
        <source>É Necessário excluir os Lotes Vinculados a Matéria-Prima</source>
        <translation>Es necesario eliminar los Lotes vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>É Necessário excluir os Terminais Vinculados a Matéria-Prima</source>
        <translation>Es necesario eliminar los Terminales vinculados a la Materia Prima</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Deseja Atualizar as Matérias-Primas?</source>
        <translation>¿Desea actualizar las Materias Primas?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar as Matérias-Primas pois o(s) Produto(s) </source>
        <translation>No fue posible generar las Materias Primas porque el(los) Producto(s) </translation>
    </message>
    <message>
        <source> não possuem Ficha Técnica.</source>
        <translation> no tienen Ficha Técnica.</translation>
    </message>
    <message>
        <source>Atenção! Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa!</source>
        <translation>¡Atención! La Materia Prima no puede eliminarse, ¡existe pesaje del Deshuese!</translation>
    </message>
    <message>
        <source>Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da Desossa!</source>
        <translation>¡Atención! La Fecha de Faena de la Materia Prima no puede modificarse, ¡existe pesaje del Deshuese!</translation>
    </message>
    <message>
        <source>Não é permitido alterar a Data de Abate, existem lotes de abate informados!</source>
        <translation>No se permite modificar la Fecha de Faena, ¡existen lotes de faena informados!</translation>
    </message>
    <message>
        <source>Existem itens à produzir com &quot;data de abate&quot; diferentes.</source>
        <translation>Existen ítems a producir con &quot;fecha de faena&quot; diferentes.</translation>
    </message>
    <message>
        <source>Acerte os itens para deixar com uma data de abate única!</source>
        <translation>¡Corrija los ítems para que tengan una única fecha de faena!</translation>
    </message>
    <message>
        <source>A &quot;data de abate&quot; informada é diferente da cadastrada nos itens à serem produzidos.</source>
        <translation>La &quot;fecha de faena&quot; informada es diferente de la registrada en los ítems a producir.</translation>
    </message>
    <message>
        <source>Todos os itens possuem data de abate &quot;</source>
        <translation>Todos los ítems tienen fecha de faena &quot;</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada. Por favor Verifique!</source>
        <translation>¡Operación no realizada! No se informó la Fecha de Faena. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Operação não realizada! Procedência não foi informada.</source>
        <translation>¡Operación no realizada! No se informó la Procedencia.</translation>
    </message>
    <message>
        <source>Operação não realizada! Ordem de Recebimento deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la Orden de Recepción.</translation>
    </message>
    <message>
        <source>Operação não realizada! Data do Abate deve ser informada.</source>
        <translation>¡Operación no realizada! Debe informarse la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Linha de Produção Abate não cadastrada!</source>
        <translation>¡Línea de Producción de Faena no registrada!</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>¡ID de Rastreo no encontrado en el Sistema para esta Recepción y Producto! Verifique.</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>¡Atención, informe la fecha de Faena!</translation>
    </message>
    <message>
        <source>Lote Abate não encontrado para a Data de Abate e a Linha de Produção Abate informadas!</source>
        <translation>¡Lote de Faena no encontrado para la Fecha de Faena y la Línea de Producción de Faena informadas!</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es necesario informar el Producto!</translation>
    </message>
    <message>
        <source>Produto não cadastrado!</source>
        <translation>¡Producto no registrado!</translation>
    </message>
    <message>
        <source>Produto Informado já Cadastrado para Esta O.P.</source>
        <translation>Producto informado ya registrado para esta O.P.</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>Este Lote no pertenece a la Familia </translation>
    </message>
    <message>
        <source>É Necessário Informar o Lote!</source>
        <translation>¡Es necesario informar el Lote!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar somente um dos campos &quot;Ignorar Pesagem Conferência&quot; ou &quot;Ignorar Leitura Etiqueta&quot;!</source>
        <translation>¡Operación no permitida! ¡Solo debe informarse uno de los campos &quot;Ignorar Pesaje Conferencia&quot; o &quot;Ignorar Lectura Etiqueta&quot;!</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo &quot;</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron ítem(s) a producir para el Grupo de Proceso &quot;</translation>
    </message>
    <message>
        <source>&quot;, somente é permitido incluír processos pertencentes a este grupo. Por favor verifique.</source>
        <translation>&quot;, solo se permite incluir procesos de este grupo. Por favor verifique.</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo &quot;</source>
        <translation>¡OPERACIÓN NO PERMITIDA! Ya se incluyeron materia(s) prima(s) para el Grupo de Proceso &quot;</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>¡OPERACIÓN NO PERMITIDA! La Fecha de Faena debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>Necessário informar o campo Ordem Recebimento!</source>
        <translation>¡Es necesario informar el campo Orden de Recepción!</translation>
    </message>
    <message>
        <source>Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( </source>
        <translation>¡Operación no permitida! Esta O.P ya tiene una Materia Prima con la Orden de Recepción ( </translation>
    </message>
    <message>
        <source> ), divergente da que esta inserindo!</source>
        <translation> ), ¡distinta de la que está insertando!</translation>
    </message>
    <message>
        <source>Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com Rastreabilidade Produto Acabado! Verifique.</source>
        <translation>¡Atención, es obligatorio informar el ID de Rastreo para Órdenes de Recepción con Trazabilidad de Producto Terminado! Verifique.</translation>
    </message>
    <message>
        <source>Atenção! Informe uma quantidade maior que zero para a Matéria-Prima com ID Rastreamento.</source>
        <translation>¡Atención! Informe una cantidad mayor que cero para la Materia Prima con ID de Rastreo.</translation>
    </message>
    <message>
        <source>Atenção! O ID Rastreamento não possui saldo a produzir</source>
        <translation>¡Atención! El ID de Rastreo no tiene saldo a producir</translation>
    </message>
    <message>
        <source>ID Rastreamento não pode ser diferente do Inserido Inicialmente ( </source>
        <translation>¡El ID de Rastreo no puede ser distinto del informado inicialmente ( </translation>
    </message>
    <message>
        <source> ) ! Verifique.</source>
        <translation> ) ! Verifique.</translation>
    </message>
    <message>
        <source>Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique.</source>
        <translation>¡El producto del Rastreo es distinto del producto de la Materia Prima! Verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Este produto não está relacionado na lista de &quot;Produtos a Produzir&quot;.</source>
        <translation>¡ATENCIÓN! Este producto no está en la lista de &quot;Productos a Producir&quot;.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Material já relacionado como insumo para o produto </source>
        <translation>¡ATENCIÓN! Material ya relacionado como insumo para el producto </translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um produto.</source>
        <translation>¡ATENCIÓN! Es necesario informar un producto.</translation>
    </message>
    <message>
        <source>ATENÇÃO! É necessário informar um material.</source>
        <translation>¡ATENCIÓN! Es necesario informar un material.</translation>
    </message>
    <message>
        <source>Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção.</source>
        <translation>¡Cuenta Contable no Registrada! Verifique el Registro de la Línea de Producción.</translation>
    </message>
    <message>
        <source>&quot;Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!</source>
        <translation>&quot;¡Operación no permitida! Ya existe un pesaje registrado para este producto en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Almoxarifado de Insumos não preenchido na Linha Produção: </source>
        <translation>Almacén de Insumos no informado en la Línea de Producción: </translation>
    </message>
    <message>
        <source>. Por favor Verifique!</source>
        <translation>. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Producción Finalizada</translation>
    </message>
    <message>
        <source>Produção em Elaboração</source>
        <translation>Producción en Elaboración</translation>
    </message>
    <message>
        <source>Deseja Atualizar os Insumos?</source>
        <translation>¿Desea Actualizar los Insumos?</translation>
    </message>
    <message>
        <source>Não foi Possível gerar os Insumos pois o(s) Produto(s) </source>
        <translation>No fue Posible generar los Insumos porque el(los) Producto(s) </translation>
    </message>
    <message>
        <source>Operação não permitida! Informe o Encerramento!</source>
        <translation>¡Operación no permitida! ¡Informe el Cierre!</translation>
    </message>
    <message>
        <source>Operação não permitida! Este item não possui permissão para sofrer alteração na produção no seu cadastro da ficha técnica.</source>
        <translation>¡Operación no permitida! Este ítem no tiene permiso para ser modificado en la producción en su registro de la ficha técnica.</translation>
    </message>
    <message>
        <source>Não é Permitido alterar um Material inserido pela Ficha Técnica.</source>
        <translation>No está Permitido modificar un Material insertado por la Ficha Técnica.</translation>
    </message>
    <message>
        <source>Código Inválido</source>
        <translation>Código Inválido</translation>
    </message>
    <message>
        <source>É necessário selecionar o(s) insumo(s) a ser(em) excluído(s)!</source>
        <translation>¡Es necesario seleccionar el(los) insumo(s) a eliminar!</translation>
    </message>
    <message>
        <source>Não é permitido excluir os insumos de um encerramento: eles são listados somados.</source>
        <translation>No está permitido eliminar los insumos de un cierre: se listan sumados.</translation>
    </message>
    <message>
        <source>Não é permitido excluir um insumo inserido pela Ficha Técnica!</source>
        <translation>¡No está permitido eliminar un insumo insertado por la Ficha Técnica!</translation>
    </message>
    <message>
        <source>Imprimir</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Não é possível excluir a última Nota de Remessa: existem Notas de Retorno lançadas para esta O.P. Exclua primeiro os retornos.</source>
        <translation>No es posible excluir la última Nota de Remesa: existen Notas de Retorno registradas para esta O.P. Excluya primero los retornos.</translation>
    </message>
    <message>
        <source>Programação da Produção</source>
        <translation>Programación de la Producción</translation>
    </message>
    <message>
        <source>É Necessário informar a entidade de terceiro!</source>
        <translation>¡Es necesario informar la entidad tercera!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Saída.</source>
        <translation>Es necesario informar la Nota de Salida.</translation>
    </message>
    <message>
        <source>Atenção! Esta nota já esta lançada para esta O.P!</source>
        <translation>¡Atención! ¡Esta nota ya está registrada para esta O.P!</translation>
    </message>
    <message>
        <source>A Nota de Saída informada não é uma remessa autorizada para o beneficiador desta O.P.</source>
        <translation>La Nota de Salida informada no es una remesa autorizada para el procesador de esta O.P.</translation>
    </message>
    <message>
        <source>É Necessário Informar as Notas de Remessa!</source>
        <translation>¡Es necesario informar las Notas de Remesa!</translation>
    </message>
    <message>
        <source>É necessario informar a Nota de Entrada.</source>
        <translation>Es necesario informar la Nota de Entrada.</translation>
    </message>
    <message>
        <source>É necessario informar o Tipo de Retorno</source>
        <translation>Es necesario informar el Tipo de Retorno</translation>
    </message>
    <message>
        <source>A Nota de Entrada informada não é um retorno do beneficiador das remessas desta O.P.</source>
        <translation>La Nota de Entrada informada no es un retorno del procesador de las remesas de esta O.P.</translation>
    </message>
    <message>
        <source>Atenção! Esta Nota de Entrada já está lançada em outra O.P!</source>
        <translation>¡Atención! ¡Esta Nota de Entrada ya está registrada en otra O.P!</translation>
    </message>
    <message>
        <source>Atenção! Exite(m) item(s) de retorno beneficiamento externo que não foi(ram) preenchido(s) o Tipo Consumo. Por favor verifique!</source>
        <translation>¡Atención! Existe(n) ítem(s) de retorno de procesamiento externo sin el Tipo Consumo informado. ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>Confirma a liberação da Programação dessa Ordem Produção para iniciar os processos de produção?</source>
        <translation>¿Confirma la liberación de la Programación de esta Orden de Producción para iniciar los procesos de producción?</translation>
    </message>
    <message>
        <source>Confirma Desabilitar Programação dessa Ordem Produção?</source>
        <translation>¿Confirma Deshabilitar la Programación de esta Orden de Producción?</translation>
    </message>
    <message>
        <source>ATENÇÃO! Informe usuário e senha corretamente!</source>
        <translation>¡ATENCIÓN! ¡Informe usuario y contraseña correctamente!</translation>
    </message>
    <message>
        <source>Deseja Encerrar a Ordem de Produção? </source>
        <translation>¿Desea Finalizar la Orden de Producción? </translation>
    </message>
    <message>
        <source>Deseja Fechar a Ordem de Produção %1 ?</source>
        <translation>¿Desea Cerrar la Orden de Producción %1?</translation>
    </message>
    <message>
        <source>Deseja Reabrir a Ordem de Produção %1 ?</source>
        <translation>¿Desea Reabrir la Orden de Producción %1?</translation>
    </message>
    <message>
        <source>Operação não permitida! Esta Ordem de Produção já está com a Produção Encerrada. Por favor verifique.</source>
        <translation>¡Operación no permitida! Esta Orden de Producción ya tiene la Producción Finalizada. Por favor verifique.</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Este produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>¡Este producto no está registrado como Materia Prima para esta Orden de Producción! ¡Verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO!  Já foi informado a quantidade total de peças para a Matéria-Prima </source>
        <translation>¡ATENCIÓN!  Ya se informó la cantidad total de piezas para la Materia Prima </translation>
    </message>
    <message>
        <source>Consumo Insumos</source>
        <translation>Consumo Insumos</translation>
    </message>
    <message>
        <source>Fechar/Reabri Consumo de Insumos</source>
        <translation>Finalizar/Reabrir Consumo de Insumos</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção está encerrada ou fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción está finalizada o cerrada.</translation>
    </message>
    <message>
        <source>Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade Produzida!</source>
        <translation>¡Operación no permitida! ¡Antes de informar las Piezas Producidas debe informarse la Cantidad Producida!</translation>
    </message>
    <message>
        <source>É obrigatório informar o Turno de Produção!</source>
        <translation>¡Es obligatorio informar el Turno de Producción!</translation>
    </message>
    <message>
        <source>Deseja encerrar a Ordem de Produção?</source>
        <translation>¿Desea finalizar la Orden de Producción?</translation>
    </message>
    <message>
        <source>Deseja Excluir o Encerramento?</source>
        <translation>¿Desea Eliminar la Finalización?</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheTara</name>
    <message>
        <source>Detalhes Programação de Produção - Tara</source>
        <translation>Detalles de la Programación de Producción - Tara</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Confirmar Alteração Tara</source>
        <translation>Confirmar Cambio de Tara</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Alteração Tara</source>
        <translation>Cancelar Cambio de Tara</translation>
    </message>
    <message>
        <source>Tara da Caixa</source>
        <translation>Tara de la Caja</translation>
    </message>
    <message>
        <source>Limpar Conteúdo</source>
        <translation>Limpiar Contenido</translation>
    </message>
    <message>
        <source>Atenção! Esta operação irá alterar a tara da caixa de todos os registros selecionados! Deseja continuar?</source>
        <translation>¡Atención! Esta operación cambiará la tara de la caja de todos los registros seleccionados. ¿Desea continuar?</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
</context>
<context>
    <name>items::ItemsTab</name>
    <message>
        <source>Inclui Item</source>
        <translation>Añade Ítem</translation>
    </message>
    <message>
        <source>Altera Item</source>
        <translation>Edita Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Borra Ítem</translation>
    </message>
    <message>
        <source>Alterar Tara da Caixa</source>
        <translation>Cambiar Tara de la Caja</translation>
    </message>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Imprime Etiqueta</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden Venta</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>A Programar</source>
        <translation>A Programar</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>1o.</source>
        <translation>1o.</translation>
    </message>
    <message>
        <source>2o.</source>
        <translation>2o.</translation>
    </message>
    <message>
        <source>3o.</source>
        <translation>3o.</translation>
    </message>
    <message>
        <source>4o.</source>
        <translation>4o.</translation>
    </message>
    <message>
        <source>% Desossa</source>
        <translation>% Deshuese</translation>
    </message>
    <message>
        <source>Imprime Etiqueta de Identificação</source>
        <translation>Imprime Etiqueta de Identificación</translation>
    </message>
</context>
<context>
    <name>itemdialog::ItemLabels</name>
    <message>
        <source>Data  Etiqueta</source>
        <translation>Fecha  Etiqueta</translation>
    </message>
    <message>
        <source>Formato</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Imprime Validade</source>
        <translation>Imprime Validez</translation>
    </message>
    <message>
        <source>Dias Validade</source>
        <translation>Días Validez</translation>
    </message>
    <message>
        <source>Data de Validade</source>
        <translation>Fecha de Vencimiento</translation>
    </message>
    <message>
        <source>Imprime data abate na saída da produção para ordens de reprocesso</source>
        <translation>Imprime fecha de faena en la salida de producción para órdenes de reproceso</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Rastreabilidade</source>
        <translation>Trazabilidad</translation>
    </message>
    <message>
        <source>Imprime Rastreabilidade</source>
        <translation>Imprime Trazabilidad</translation>
    </message>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Layout Testeira Padrão</source>
        <translation>Diseño Etiqueta Frontal Estándar</translation>
    </message>
    <message>
        <source>Layout Testeira Secundário</source>
        <translation>Diseño Etiqueta Frontal Secundario</translation>
    </message>
    <message>
        <source>Layout Etiqueta Interna</source>
        <translation>Diseño Etiqueta Interna</translation>
    </message>
    <message>
        <source>Layout Etiq. Interna Secundária</source>
        <translation>Diseño Etiq. Interna Secundaria</translation>
    </message>
    <message>
        <source>Layout Reprocesso</source>
        <translation>Diseño Reproceso</translation>
    </message>
    <message>
        <source>Layout Etiqueta Pallet</source>
        <translation>Diseño Etiqueta Pallet</translation>
    </message>
    <message>
        <source>Gerar etiqueta Pallet</source>
        <translation>Generar etiqueta Pallet</translation>
    </message>
    <message>
        <source>A cada</source>
        <translation>Cada</translation>
    </message>
    <message>
        <source>Caixas Produzidas</source>
        <translation>Cajas Producidas</translation>
    </message>
    <message>
        <source>Quilos Produzidos</source>
        <translation>Kilos Producidos</translation>
    </message>
    <message>
        <source>Gerar Pallet distinto nos casos de produção simultânea</source>
        <translation>Generar Pallet distinto en casos de producción simultánea</translation>
    </message>
    <message>
        <source>É Necessário Informar o Produto!</source>
        <translation>¡Es Necesario Informar el Producto!</translation>
    </message>
    <message>
        <source>Idioma não cadastrado para este Produto! Verifique o Cadastro de Produtos.</source>
        <translation>¡Idioma no registrado para este Producto! Verifique el Registro de Productos.</translation>
    </message>
    <message>
        <source>O Layout (</source>
        <translation>¡El Diseño (</translation>
    </message>
    <message>
        <source>O Layout Etiqueta Pallet (</source>
        <translation>¡El Diseño Etiqueta Pallet (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! Por favor, verifique! </translation>
    </message>
    <message>
        <source>Layout de etiqueta Inválido!</source>
        <translation>¡Diseño de etiqueta Inválido!</translation>
    </message>
    <message>
        <source>Deseja atualizar o campo Rastreabilidade?</source>
        <translation>¿Desea actualizar el campo Trazabilidad?</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheItem</name>
    <message>
        <source>Programação de Produção</source>
        <translation>Programación de Producción</translation>
    </message>
    <message>
        <source>O Produto </source>
        <translation>El Producto </translation>
    </message>
    <message>
        <source> pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation> pertenece a una línea de exportación: ¡es obligatorio informar la Orden de Venta para la producción!</translation>
    </message>
    <message>
        <source>Operação não permitida! &#xd;A linha informada no cadastro do produto não é de origem Miúdos, Tendal, Embutidos e Industrializados.</source>
        <translation>¡Operación no permitida! &#xd;La línea informada en el registro del producto no es de origen Menudencias, Tendal, Embutidos o Industrializados.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha.</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique el registro del producto o de la línea.</translation>
    </message>
    <message>
        <source>Não existe origem linha cadastrado para linha: </source>
        <translation>No existe origen de línea registrado para la línea: </translation>
    </message>
    <message>
        <source>Produto inexistente nesta ordem de venda !</source>
        <translation>¡Producto inexistente en esta orden de venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida!&#xd;
Ordem de Venda Expedida.</source>
        <translation>¡Operación no Permitida!&#xd;
Orden de Venta Despachada.</translation>
    </message>
    <message>
        <source>É Necessário informar a ordem de venda! </source>
        <translation>¡Es Necesario informar la orden de venta! </translation>
    </message>
    <message>
        <source>É Necessário informar o produto! </source>
        <translation>¡Es Necesario informar el producto! </translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o campo Produto!</source>
        <translation>¡Atención! ¡Es necesario informar el campo Producto!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Pedido no encontrado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El pedido ya no tiene cantidad por producir de este producto. Por favor verifique.</translation>
    </message>
    <message>
        <source>Itens Ordem de Produção</source>
        <translation>Ítems de la Orden de Producción</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Ordem Venda</source>
        <translation>Orden de Venta</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Concluída</source>
        <translation>Concluida</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Prioridade Produção</source>
        <translation>Prioridad de Producción</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Quilos</source>
        <translation>Kilos</translation>
    </message>
    <message>
        <source>Quantidade a Produzir</source>
        <translation>Cantidad a Producir</translation>
    </message>
    <message>
        <source>Pedido</source>
        <translation>Pedido</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Parâmetros Adicionais</source>
        <translation>&amp;Parámetros Adicionales</translation>
    </message>
    <message>
        <source>&amp;Layout Etiquetas</source>
        <translation>Diseño &amp;Etiquetas</translation>
    </message>
    <message>
        <source>&amp;Ficha Técnica</source>
        <translation>&amp;Ficha Técnica</translation>
    </message>
    <message>
        <source>Contra Marca</source>
        <translation>Contramarca</translation>
    </message>
    <message>
        <source>Adicionar Contra Marca</source>
        <translation>Añadir Contramarca</translation>
    </message>
    <message>
        <source>Data de Produção</source>
        <translation>Fecha de Producción</translation>
    </message>
    <message>
        <source>Imprime Data de Produção</source>
        <translation>Imprime Fecha de Producción</translation>
    </message>
    <message>
        <source>SIF</source>
        <translation>SIF</translation>
    </message>
    <message>
        <source>Código Logística</source>
        <translation>Código Logística</translation>
    </message>
    <message>
        <source>Registro Rótulo</source>
        <translation>Registro de Rótulo</translation>
    </message>
    <message>
        <source>Tolerância</source>
        <translation>Tolerancia</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Dias de Congelamento</source>
        <translation>Días de Congelación</translation>
    </message>
    <message>
        <source>Sexo</source>
        <translation>Sexo</translation>
    </message>
    <message>
        <source>Macho</source>
        <translation>Macho</translation>
    </message>
    <message>
        <source>Fêmea</source>
        <translation>Hembra</translation>
    </message>
    <message>
        <source>Fator Rastreabilidade Desossa</source>
        <translation>Factor de Trazabilidad Deshuese</translation>
    </message>
    <message>
        <source>Limites</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Peso Mínimo</source>
        <translation>Peso Mínimo</translation>
    </message>
    <message>
        <source>Peso Máximo</source>
        <translation>Peso Máximo</translation>
    </message>
    <message>
        <source>Qtde. Mínima Peças</source>
        <translation>Cant. Mínima Piezas</translation>
    </message>
    <message>
        <source>Qtde Máxima Peças</source>
        <translation>Cant. Máxima Piezas</translation>
    </message>
</context>
<context>
    <name>itemdialog::ItemStorage</name>
    <message>
        <source>Atenção! Câmara não encontrada ou não pertence a Empresa conectada. Por favor, verifique!</source>
        <translation>¡Atención! Cámara no encontrada o no pertenece a la Empresa conectada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Código de Câmara não cadastrado no sistema!</source>
        <translation>¡Código de Cámara no registrado en el sistema!</translation>
    </message>
    <message>
        <source>Atenção! Informe uma Câmara!</source>
        <translation>¡Atención! ¡Informe una Cámara!</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar a Câmara!</source>
        <translation>¡Atención! ¡Es necesario informar la Cámara!</translation>
    </message>
    <message>
        <source>Endereço não cadastrado no sistema ou não pertence ao almoxarifado de produção: </source>
        <translation>Ubicación no registrada en el sistema, o no pertenece al almacén de producción: </translation>
    </message>
    <message>
        <source> configurado na linha de produção ou não está ativo! Verifique!</source>
        <translation> configurado en la línea de producción, o está inactiva. ¡Verifique!</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Ordem</source>
        <translation>Orden</translation>
    </message>
    <message>
        <source>Unidade</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Câmara</source>
        <translation>Cámara</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Ubicación</translation>
    </message>
    <message>
        <source>Endereçar Automaticamente</source>
        <translation>Ubicar Automáticamente</translation>
    </message>
    <message>
        <source>Tara Padrão</source>
        <translation>Tara Estándar</translation>
    </message>
    <message>
        <source>Primária</source>
        <translation>Primaria</translation>
    </message>
    <message>
        <source>Secundária</source>
        <translation>Secundaria</translation>
    </message>
    <message>
        <source>Terciária</source>
        <translation>Terciaria</translation>
    </message>
    <message>
        <source>Modificar Tara</source>
        <translation>Modificar Tara</translation>
    </message>
    <message>
        <source>Gerar consumo automático em outra Ordem Produção</source>
        <translation>Generar consumo automático en otra Orden de Producción</translation>
    </message>
    <message>
        <source>Linha Produção Destino</source>
        <translation>Línea de Producción Destino</translation>
    </message>
    <message>
        <source>Processo Destino</source>
        <translation>Proceso Destino</translation>
    </message>
    <message>
        <source>Ficha Técnica</source>
        <translation>Ficha Técnica</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Processos</source>
        <translation>Procesos</translation>
    </message>
    <message>
        <source>Conversão de Unidades</source>
        <translation>Conversión de Unidades</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Ítem</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Cor</source>
        <translation>Color</translation>
    </message>
</context>
<context>
    <name>TCF_Login</name>
    <message>
        <source>Login</source>
        <translation>Inicio de sesión</translation>
    </message>
    <message>
        <source>Digite o nome e a Senha do Usuário</source>
        <translation>Escriba el nombre y la contraseña del usuario</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalhePermissaoLiberacao</name>
    <message>
        <source>Permissão Usuário</source>
        <translation>Permiso de usuario</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncerramento</name>
    <message>
        <source>Ordem Produção Data Encerramento</source>
        <translation>Fecha de Cierre de la Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre</translation>
    </message>
    <message>
        <source>* Data última movimentação de produção desta O.P.</source>
        <translation>* Fecha del último movimiento de producción de esta O.P.</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Data de Encerramento para a Ordem de Produção!</source>
        <translation>¡Es necesario informar una fecha de cierre para la orden de producción!</translation>
    </message>
</context>
<context>
    <name>rawmaterials::RawMaterialsTab</name>
    <message>
        <source>Inclui Sobra</source>
        <translation>Incluir Sobra</translation>
    </message>
    <message>
        <source>Altera Sobra</source>
        <translation>Modificar Sobra</translation>
    </message>
    <message>
        <source>Exclui Sobra</source>
        <translation>Eliminar Sobra</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Incluir Materia Prima</translation>
    </message>
    <message>
        <source>Altera Matéria-Prima</source>
        <translation>Modificar Materia Prima</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Eliminar Materia Prima</translation>
    </message>
    <message>
        <source>&amp;Atualizar Matéria-Prima</source>
        <translation>&amp;Actualizar Materia Prima</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição Produto</source>
        <translation>Descripción Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Ignorar Pesagem</source>
        <translation>Ignorar Pesaje</translation>
    </message>
    <message>
        <source>Ignorar Leitura</source>
        <translation>Ignorar Lectura</translation>
    </message>
    <message>
        <source>Descrição Lote</source>
        <translation>Descripción Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Código Recepção</source>
        <translation>Código Recepción</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
</context>
<context>
    <name>rawmaterials::SlaughterScaleTab</name>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Curral</source>
        <translation>Corral</translation>
    </message>
    <message>
        <source>O.C.</source>
        <translation>O.C.</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Destino</source>
        <translation>Destino</translation>
    </message>
    <message>
        <source>Previsão Início</source>
        <translation>Inicio Previsto</translation>
    </message>
</context>
<context>
    <name>inputs::InputsTab</name>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Insumo</source>
        <translation>Insumo</translation>
    </message>
    <message>
        <source>Encerramento</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Permite Alteração</source>
        <translation>Permite Modificación</translation>
    </message>
    <message>
        <source>Descartado</source>
        <translation>Descartado</translation>
    </message>
    <message>
        <source>&amp;Atualizar Insumos</source>
        <translation>&amp;Actualizar Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Descartar</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Requisição</source>
        <translation>Requisición</translation>
    </message>
    <message>
        <source>Rastreado</source>
        <translation>Rastreado</translation>
    </message>
    <message>
        <source>Consumo Previsto</source>
        <translation>Consumo Previsto</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Origem</source>
        <translation>Origen</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheInsumos</name>
    <message>
        <source>Programação Ordem Produção Detalhe Insumos</source>
        <translation>Programación Orden Producción Detalle Insumos</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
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
        <translation>Programación Orden Producción - Cierre</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre</translation>
    </message>
    <message>
        <source>Produção</source>
        <translation>Producción</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Em Elaboração</source>
        <translation>En Elaboración</translation>
    </message>
    <message>
        <source>&amp;Encerrar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Encerramentos</source>
        <translation>Cierres</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Data Fechamento</source>
        <translation>Fecha de Cierre Contable</translation>
    </message>
    <message>
        <source>Usuário Fechamento</source>
        <translation>Usuario de Cierre Contable</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoInsumosSemEstoque</name>
    <message>
        <source>Insumos Sem Estoque</source>
        <translation>Insumos Sin Stock</translation>
    </message>
    <message>
        <source>Exportar Dados para o Excel</source>
        <translation>Exportar Datos a Excel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>UND</source>
        <translation>UND</translation>
    </message>
    <message>
        <source>Requisitado</source>
        <translation>Requerido</translation>
    </message>
    <message>
        <source>Estoque (Hoje)</source>
        <translation>Stock (Hoy)</translation>
    </message>
    <message>
        <source>Diferença</source>
        <translation>Diferencia</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual</name>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Lote inativo!</source>
        <translation>¡Lote inactivo!</translation>
    </message>
    <message>
        <source>Este Lote não está liberado para o usuário %1!</source>
        <translation>¡Este Lote no está liberado para el usuario %1!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família da Ordem de Produção!</source>
        <translation>¡Este Lote no pertenece a la Familia de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Número(Sequencia)</source>
        <translation>Número(Secuencia)</translation>
    </message>
    <message>
        <source>Peso</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!</source>
        <translation>¡Este Producto no está registrado como Materia Prima para esta Orden de Producción! ¡Verifique!</translation>
    </message>
    <message>
        <source>Este Lote não pertence à Família </source>
        <translation>Este Lote no pertenece a la Familia </translation>
    </message>
</context>
<context>
    <name>labels::LabelPrintJob</name>
    <message>
        <source>Imprime Etiqueta</source>
        <translation>Imprime Etiqueta</translation>
    </message>
    <message>
        <source>Enviando etiquetas para %1…</source>
        <translation>Enviando etiquetas a %1…</translation>
    </message>
</context>
<context>
    <name>LabelLayout</name>
    <message>
        <source>O Layout (</source>
        <translation>¡El Layout (</translation>
    </message>
    <message>
        <source>) encontra-se inativo! Por favor, verifique! </source>
        <translation>) está inactivo! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>O Layout informado não possui os parametros necessários para este processo. Por favor verifique.</source>
        <translation>El Layout informado no tiene los parámetros necesarios para este proceso. Por favor verifique.</translation>
    </message>
    <message>
        <source>Nenhuma etiqueta impressa: a consulta do Layout não retornou dados para o produto </source>
        <translation>Ninguna etiqueta impresa: la consulta del Layout no devolvió datos para el producto </translation>
    </message>
    <message>
        <source>Erro ao formatar campo do arquivo! Verifique Lay-Out de Exportação : </source>
        <translation>¡Error al formatear campo del archivo! Verifique Layout de Exportación : </translation>
    </message>
    <message>
        <source>A consulta do Layout de etiqueta excedeu o tempo limite de %1 segundos. Nada foi impresso.</source>
        <translation>La consulta del Layout de etiqueta superó el tiempo límite de %1 segundos. No se imprimió nada.</translation>
    </message>
</context>
<context>
    <name>FileLabelSink</name>
    <message>
        <source>Não foi possível abrir o arquivo de etiquetas %1: %2</source>
        <translation>No fue posible abrir el archivo de etiquetas %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível gravar no arquivo de etiquetas %1: %2</source>
        <translation>No fue posible grabar en el archivo de etiquetas %1: %2</translation>
    </message>
    <message>
        <source>arquivo %1</source>
        <translation>archivo %1</translation>
    </message>
</context>
<context>
    <name>CupsLabelSink</name>
    <message>
        <source>Não foi possível preparar a etiqueta para a impressora: %1</source>
        <translation>No fue posible preparar la etiqueta para la impresora: %1</translation>
    </message>
    <message>
        <source>Não foi possível enviar a etiqueta para a impressora (%1): %2</source>
        <translation>No fue posible enviar la etiqueta a la impresora (%1): %2</translation>
    </message>
    <message>
        <source>A impressora não respondeu em %1 segundos; a etiqueta pode não ter sido impressa.</source>
        <translation>La impresora no respondió en %1 segundos; la etiqueta puede no haberse impreso.</translation>
    </message>
    <message>
        <source>A impressora recusou a etiqueta (%1, código %2): %3</source>
        <translation>La impresora rechazó la etiqueta (%1, código %2): %3</translation>
    </message>
    <message>
        <source>impressora padrão</source>
        <translation>impresora predeterminada</translation>
    </message>
    <message>
        <source>impressora %1</source>
        <translation>impresora %1</translation>
    </message>
</context>
<context>
    <name>outside::OutsideProcessingTab</name>
    <message>
        <source>Remessa</source>
        <translation>Remesa</translation>
    </message>
    <message>
        <source>Inclui</source>
        <translation>Incluye</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Incluye Ítem</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Excluye</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Excluye Ítem</translation>
    </message>
    <message>
        <source>Documento...</source>
        <translation>Documento...</translation>
    </message>
    <message>
        <source>Escolhe a Nota de Saída</source>
        <translation>Elige la Nota de Salida</translation>
    </message>
    <message>
        <source>Retorno</source>
        <translation>Retorno</translation>
    </message>
    <message>
        <source>Escolhe a Nota de Entrada</source>
        <translation>Elige la Nota de Entrada</translation>
    </message>
    <message>
        <source>Aplicado</source>
        <translation>Aplicado</translation>
    </message>
    <message>
        <source>Não Aplicado</source>
        <translation>No Aplicado</translation>
    </message>
    <message>
        <source>Tipo de Retorno</source>
        <translation>Tipo de Retorno</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Serviço</source>
        <translation>Servicio</translation>
    </message>
    <message>
        <source>Insumos</source>
        <translation>Insumos</translation>
    </message>
    <message>
        <source>Embalagem</source>
        <translation>Embalaje</translation>
    </message>
    <message>
        <source>Tipo Custo do item</source>
        <translation>Tipo Costo del ítem</translation>
    </message>
    <message>
        <source>Mod.</source>
        <translation>Mod.</translation>
    </message>
    <message>
        <source>Esp.</source>
        <translation>Esp.</translation>
    </message>
    <message>
        <source>Série</source>
        <translation>Serie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Modo</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Destinatário</source>
        <translation>Destinatario</translation>
    </message>
    <message>
        <source>Remetente</source>
        <translation>Remitente</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Entrada</source>
        <translation>Entrada</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Cód. Material</source>
        <translation>Cód. Material</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Tipo Custo</source>
        <translation>Tipo Costo</translation>
    </message>
    <message>
        <source>Deseja excluir a Nota de Remessa %1 desta O.P.?</source>
        <translation>¿Desea excluir la Nota de Remesa %1 de esta O.P.?</translation>
    </message>
    <message>
        <source>O material retornado foi aplicado na produção desta O.P.?
Sim: Aplicado. Não: Não Aplicado.</source>
        <translation>¿El material retornado fue aplicado en la producción de esta O.P.?
Sí: Aplicado. No: No Aplicado.</translation>
    </message>
    <message>
        <source>Deseja excluir a Nota de Retorno %1 desta O.P.?</source>
        <translation>¿Desea excluir la Nota de Retorno %1 de esta O.P.?</translation>
    </message>
</context>
<context>
    <name>lifecycle::BatchTexts</name>
    <message>
        <source>%1 de %2 Ordem(ns) de Produção processada(s).</source>
        <translation>%1 de %2 Orden(es) de Producción procesada(s).</translation>
    </message>
    <message>
        <source>O.P. %1 não processada: %2</source>
        <translation>O.P. %1 no procesada: %2</translation>
    </message>
    <message>
        <source>Interrompido na O.P. %1: %2</source>
        <translation>Interrumpido en la O.P. %1: %2</translation>
    </message>
    <message>
        <source>Interrompido pelo usuário.</source>
        <translation>Interrumpido por el usuario.</translation>
    </message>
</context>
<context>
    <name>lifecycle::OrderTexts</name>
    <message>
        <source>Atenção! Operação não permitida a Ordem de Produção está </source>
        <translation>¡Atención! Operación no permitida, la Orden de Producción está </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.</source>
        <translation>La Orden de Producción %1 ya no existe (eliminada por otro usuario). Actualice la pantalla.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 está sendo alterada por outro usuário neste momento. Tente novamente.</source>
        <translation>La Orden de Producción %1 está siendo modificada por otro usuario en este momento. Inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Fechada</source>
        <translation>Cerrada</translation>
    </message>
    <message>
        <source>Encerrada</source>
        <translation>Finalizada</translation>
    </message>
    <message>
        <source>Cancelada</source>
        <translation>Cancelada</translation>
    </message>
</context>
<context>
    <name>lifecycle::ReleaseTexts</name>
    <message>
        <source>O.P. %1 liberada com autorização de %2</source>
        <translation>O.P. %1 liberada con autorización de %2</translation>
    </message>
    <message>
        <source>Liberação da O.P. %1 desfeita com autorização de %2</source>
        <translation>Liberación de la O.P. %1 deshecha con autorización de %2</translation>
    </message>
    <message>
        <source>Usuário sem permissão para realizar a Liberação da Programação!</source>
        <translation>¡Usuario sin permiso para realizar la Liberación de la Programación!</translation>
    </message>
    <message>
        <source>Usuário sem permissão para Desabilitar a Programação!</source>
        <translation>¡Usuario sin permiso para Deshabilitar la Programación!</translation>
    </message>
    <message>
        <source>Para esse Destino da Ordem de Venda, é necessário informar a quantidade a produzir por KG</source>
        <translation>Para este Destino de la Orden de Venta, es necesario informar la cantidad a producir en KG</translation>
    </message>
    <message>
        <source>Atenção! A Quantidade a Produzir não pode ser maior que a quantidade do Destino da Ordem de Venda!</source>
        <translation>¡Atención! ¡La Cantidad a Producir no puede ser mayor que la cantidad del Destino de la Orden de Venta!</translation>
    </message>
    <message>
        <source>Operação não Permitida! É Necessário informar o campo Ordem de Recebimento para a Matéria-Prima!</source>
        <translation>¡Operación no Permitida! ¡Es Necesario informar el campo Orden de Recepción para la Materia Prima!</translation>
    </message>
    <message>
        <source>Operação não realizada! Data Abate não foi informada na Matéria Prima. Por favor Verifique!</source>
        <translation>¡Operación no realizada! La Fecha de Faena no fue informada en la Materia Prima. ¡Por favor Verifique!</translation>
    </message>
    <message>
        <source>O Produto %1 pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!</source>
        <translation>¡El Producto %1 pertenece a una línea de exportación, siendo obligatorio informar la Orden de Venta para producción!</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 já está liberada (liberada por outra estação ou usuário). Atualize a tela.</source>
        <translation>La Orden de Producción %1 ya está liberada (liberada por otra estación o usuario). Actualice la pantalla.</translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não está mais liberada (alterada por outra estação ou usuário). Atualize a tela.</source>
        <translation>La Orden de Producción %1 ya no está liberada (modificada por otra estación o usuario). Actualice la pantalla.</translation>
    </message>
</context>
<context>
    <name>lifecycle::ShippingTexts</name>
    <message>
        <source>O Pedido %1 não está mais em produção (liberado ou alterado por outro usuário). Atualize a tela.</source>
        <translation>El Pedido %1 ya no está en producción (liberado o modificado por otro usuario). Actualice la pantalla.</translation>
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
        <translation>Número de Certificado</translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!</source>
        <translation>¡Recepción no registrada o no pertenece a la Empresa de la Orden de Producción!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto!</source>
        <translation>¡Atención! ¡Informe el producto!</translation>
    </message>
    <message>
        <source>Atenção! Informe o produto.</source>
        <translation>¡Atención! Informe el producto.</translation>
    </message>
    <message>
        <source>ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique.</source>
        <translation>¡ID de Rastreo no encontrado en el Sistema para esa Recepción y Producto informados! Verifique.</translation>
    </message>
    <message>
        <source>Linha de Produção Abate não cadastrada!</source>
        <translation>¡Línea de Producción de Faena no registrada!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Linha de Abate para Selecionar os Lotes</source>
        <translation>Es Necesario Informar la Línea de Faena para Seleccionar los Lotes</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Abate para Selecionar os Lotes</source>
        <translation>Es Necesario Informar la Fecha de Faena para Seleccionar los Lotes</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s) selecionado(s)?</source>
        <translation>¿Desea eliminar el(los) registro(s) seleccionado(s)?</translation>
    </message>
    <message>
        <source>Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!</source>
        <translation>¡Operación no permitida! ¡Existen etiquetas producidas con este Lote de Faena en esta Orden de Producción!</translation>
    </message>
    <message>
        <source>Produto inválido ou não cadastrado! Verifique.</source>
        <translation>¡Producto inválido o no registrado! Verifique.</translation>
    </message>
    <message>
        <source>Produto não cadastrado para a familia de rendimento! Verifique os Parâmetros do Rendimento(Matéria-Prima).</source>
        <translation>¡Producto no registrado para la familia de rendimiento! Verifique los Parámetros del Rendimiento (Materia Prima).</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Atenção, informe a data do Abate!</source>
        <translation>¡Atención, informe la fecha de Faena!</translation>
    </message>
    <message>
        <source>Atenção, informe a Linha Produção Abate!</source>
        <translation>¡Atención, informe la Línea de Producción de Faena!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Processo não localizado. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Proceso no localizado. Por favor verifique.</translation>
    </message>
    <message>
        <source>Detalhes Matéria-Prima</source>
        <translation>Detalles Materia Prima</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Valorização do Custo</source>
        <translation>Valorización del Costo</translation>
    </message>
    <message>
        <source>Data de Abate</source>
        <translation>Fecha de Faena</translation>
    </message>
    <message>
        <source>Lote Abate</source>
        <translation>Lote Faena</translation>
    </message>
    <message>
        <source>Linha Produção Abate</source>
        <translation>Línea Producción Faena</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Ordem Recebimento</source>
        <translation>Orden de Recepción</translation>
    </message>
    <message>
        <source>Placa</source>
        <translation>Placa</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>ID Rastreamento</source>
        <translation>ID Rastreo</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Validade</source>
        <translation>Fecha Vencimiento</translation>
    </message>
    <message>
        <source>Recepcionado</source>
        <translation>Recibido</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Saldo</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Produto Rastreado</source>
        <translation>Producto Rastreado</translation>
    </message>
    <message>
        <source>Exceção</source>
        <translation>Excepción</translation>
    </message>
    <message>
        <source>Sobra</source>
        <translation>Sobrante</translation>
    </message>
    <message>
        <source>Ignorar Pesagem de Conferência</source>
        <translation>Ignorar Pesaje de Conferencia</translation>
    </message>
    <message>
        <source>Ignorar Leitura Etiqueta</source>
        <translation>Ignorar Lectura de Etiqueta</translation>
    </message>
    <message>
        <source>Procedências Permitidas</source>
        <translation>Procedencias Permitidas</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
    <message>
        <source>Maquina Terminal</source>
        <translation>Máquina Terminal</translation>
    </message>
    <message>
        <source>Inclui Matéria-Prima</source>
        <translation>Incluye Materia Prima</translation>
    </message>
    <message>
        <source>Exclui Matéria-Prima</source>
        <translation>Elimina Materia Prima</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descricao</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Linha de Produção Abate</source>
        <translation>Línea de Producción de Faena</translation>
    </message>
    <message>
        <source>Sequência</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Pecuárista</source>
        <translation>Ganadero</translation>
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
        <translation>&amp;Cerrar Parcial</translation>
    </message>
    <message>
        <source>&amp;Reabrir Parcial</source>
        <translation>&amp;Reabrir Parcial</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está fechada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; ya está cerrada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; no está cerrada.</translation>
    </message>
    <message>
        <source>É Necessário Encerrar a Ordem de Produção!</source>
        <translation>¡Es Necesario Finalizar la Orden de Producción!</translation>
    </message>
    <message>
        <source>Não possui estoque disponível para alguns insumos consumidos! Por favor, verifique!</source>
        <translation>¡No hay stock disponible para algunos insumos consumidos! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>¡No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de %1 días! ¡Verifique el registro de la Línea de Producción!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser finalizada pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>La Orden de Producción no puede cerrarse pues el costo del día %1 fue cerrado. ¡Contacte el área de costos!</translation>
    </message>
    <message>
        <source>A Ordem de Produção não pode ser reaberta pois o custo do dia %1 foi fechado. Entre em contato com a área de custos!</source>
        <translation>La Orden de Producción no puede reabrirse pues el costo del día %1 fue cerrado. ¡Contacte el área de costos!</translation>
    </message>
    <message>
        <source>Erro ao comunicar com o WebHooks </source>
        <translation>Error al comunicar con los WebHooks </translation>
    </message>
</context>
<context>
    <name>lifecycle::EndingOpTexts</name>
    <message>
        <source>Atenção! A Data do encerramento não pode ser menor que a último encerramento parcial!</source>
        <translation>¡Atención! ¡La Fecha de finalización no puede ser menor que la última finalización parcial!</translation>
    </message>
    <message>
        <source>Operação não permitida! O encerramento anterior não esta fechado.</source>
        <translation>¡Operación no permitida! La finalización anterior no está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! Somente é permitido informar o último dia do mês, para encerramento em Elaboração!</source>
        <translation>¡Atención! ¡Solo se permite informar el último día del mes para finalización en Elaboración!</translation>
    </message>
    <message>
        <source>Atenção! Encerramento já informado para esse mês!</source>
        <translation>¡Atención! ¡Finalización ya informada para ese mes!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui produção!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene producción!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. possui Entrada da Produção com Data de Movimentação superior à Data de Encerramento!</source>
        <translation>¡Atención! ¡Esta O.P. tiene Entrada de Producción con Fecha de Movimiento posterior a la Fecha de Finalización!</translation>
    </message>
    <message>
        <source>Atenção! Já possui um encerramento posterior!</source>
        <translation>¡Atención! ¡Ya tiene una finalización posterior!</translation>
    </message>
    <message>
        <source>Atenção! Esta O.P. já possui um fechamento parcial!</source>
        <translation>¡Atención! ¡Esta O.P. ya tiene un cierre parcial!</translation>
    </message>
    <message>
        <source>Atenção! Já foi finalizado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Los Consumos de Insumos ya fueron finalizados!</translation>
    </message>
    <message>
        <source>Atenção! O custo já foi fechado para este período!</source>
        <translation>¡Atención! ¡El costo ya fue cerrado para este período!</translation>
    </message>
    <message>
        <source>Atenção! Já foi fechado os Consumos de Insumos!</source>
        <translation>¡Atención! ¡Los Consumos de Insumos ya fueron cerrados!</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção! Funcionário sem permissão, verifique o Cadastro do Funcionário.</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción! Empleado sin permiso, verifique el Registro del Empleado.</translation>
    </message>
    <message>
        <source>Não é possivel Encerrar/Reativar esta Ordem de Produção!</source>
        <translation>¡No es posible Finalizar/Reactivar esta Orden de Producción!</translation>
    </message>
    <message>
        <source>O.P %1 aguardando aprovação!</source>
        <translation>¡O.P %1 esperando aprobación!</translation>
    </message>
    <message>
        <source>É Necessário Reabrir a Digitação dos Consumos!</source>
        <translation>¡Es Necesario Reabrir la Digitación de los Consumos!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ja está encerrada. Por favor, verifique!</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; ya está finalizada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 não está Liberada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 no está Liberada.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não está encerrada.</source>
        <translation>¡Operación no permitida! La Orden de Producción &gt;&gt; %1 &lt;&lt; no está finalizada.</translation>
    </message>
    <message>
        <source>Não é possível Reativar a Produção, pois só é permitido reativar produções encerradas a menos de %1 dias! Verifique no cadastro de Linha de Produção!</source>
        <translation>¡No es posible Reactivar la Producción, pues solo se permite reactivar producciones finalizadas hace menos de %1 días! ¡Verifique el registro de la Línea de Producción!</translation>
    </message>
    <message>
        <source>ATENÇÃO! Operação não permitida! Coleta de Amostras pendentes, verifique o cadastro de Lotes de Separação</source>
        <translation>¡ATENCIÓN! ¡Operación no permitida! Recolección de Muestras pendiente, verifique el registro de Lotes de Separación</translation>
    </message>
</context>
<context>
    <name>lifecycle::EndingTexts</name>
    <message>
        <source>A Data de Encerramento não pode ser Menor que a Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Menor que la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>A Data de Encerramento não pode ser Diferente da Última Produção desta Ordem de Produção --&gt; </source>
        <translation>La Fecha de Finalización no puede ser Diferente de la Última Producción de esta Orden de Producción --&gt; </translation>
    </message>
    <message>
        <source>Atenção! O Destino %1 coleta amostras aleatórias sem primeira nem última caixa e com uma só caixa por lote: não há intervalo de peso entre as amostras. Verifique o cadastro do Destino.</source>
        <translation>¡Atención! El Destino %1 recolecta muestras aleatorias sin primera ni última caja y con una sola caja por lote: no hay intervalo de peso entre las muestras. Verifique el registro del Destino.</translation>
    </message>
    <message>
        <source>%1 em %2</source>
        <translation>%1 el %2</translation>
    </message>
    <message>
        <source>Atenção! A Data de Encerramento é posterior à data de hoje (%1): Ordem(ns) de Produção %2. Deseja encerrar assim mesmo?</source>
        <translation>¡Atención! La Fecha de Cierre es posterior a la fecha de hoy (%1): Orden(es) de Producción %2. ¿Desea cerrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>lifecycle::ShortfallTexts</name>
    <message>
        <source>O.P. %1: %2 - %3 (%4 de %5 %6)</source>
        <translation>O.P. %1: %2 - %3 (%4 de %5 %6)</translation>
    </message>
    <message>
        <source>Atenção! O fechamento vai baixar menos da metade do consumo teórico destes materiais:</source>
        <translation>¡Atención! El cierre dará de baja menos de la mitad del consumo teórico de estos materiales:</translation>
    </message>
    <message>
        <source>Deseja fechar assim mesmo?</source>
        <translation>¿Desea cerrar de todos modos?</translation>
    </message>
</context>
<context>
    <name>planner::CalendarTexts</name>
    <message>
        <source>Segunda</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Terça</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Quarta</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Quinta</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Sexta</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Sábado</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Domingo</source>
        <translation>Domingo</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Itens da Ordem de Produção - Mix Corte</source>
        <translation>Ítems de la Orden de Producción - Mix de Cortes</translation>
    </message>
    <message>
        <source>Lote</source>
        <translation>Lote</translation>
    </message>
    <message>
        <source>Procedência</source>
        <translation>Procedencia</translation>
    </message>
    <message>
        <source>Data  Abate</source>
        <translation>Fecha  Faena</translation>
    </message>
    <message>
        <source>Mix Corte</source>
        <translation>Mix de Cortes</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Lote não Cadastrado!</source>
        <translation>¡Lote no Registrado!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Lote!</source>
        <translation>¡Atención! ¡Informe el campo Lote!</translation>
    </message>
    <message>
        <source>Atenção! Informe o campo Procedência!</source>
        <translation>¡Atención! ¡Informe el campo Procedencia!</translation>
    </message>
</context>
<context>
    <name>rawmaterials::manual::ManualWeighingsGroup</name>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>rawmaterials::mix::MixesTab</name>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Inclui Mix Corte</source>
        <translation>Agrega Mix de Cortes</translation>
    </message>
    <message>
        <source>Exclui Mix Corte</source>
        <translation>Elimina Mix de Cortes</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoCopiar</name>
    <message>
        <source>Copiar Ordem Produção...</source>
        <translation>Copiar Orden de Producción...</translation>
    </message>
    <message>
        <source>Ordem Produção Origem</source>
        <translation>Orden de Producción Origen</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Data Produção</source>
        <translation>Fecha Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta</source>
        <translation>Fecha Etiqueta</translation>
    </message>
    <message>
        <source>Data Abate</source>
        <translation>Fecha Faena</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Copiar Matéria-Prima</source>
        <translation>Copiar Materia Prima</translation>
    </message>
    <message>
        <source>Mais de uma Cópia</source>
        <translation>Más de una Copia</translation>
    </message>
    <message>
        <source>Linha de Produção não  existe  ou está  desativada</source>
        <translation>Línea de Producción no  existe  o está  desactivada</translation>
    </message>
    <message>
        <source>Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!</source>
        <translation>¡No se seleccionó ninguna Orden de Producción para copiar! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Deseja copiar a(s) ordem(ns) de produção </source>
        <translation>¿Desea copiar la(s) orden(es) de producción </translation>
    </message>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate.</source>
        <translation>¡Atención! ¡Fecha de Producción inválida! La Fecha debe ser igual o mayor que la Fecha de Faena.</translation>
    </message>
    <message>
        <source>Operação não permitida!</source>
        <translation>¡Operación no permitida!</translation>
    </message>
    <message>
        <source>Informe uma data de produção maior ou igual a </source>
        <translation>Informe una fecha de producción mayor o igual a </translation>
    </message>
    <message>
        <source> (data de programação menos </source>
        <translation> (fecha de programación menos </translation>
    </message>
    <message>
        <source> dias)</source>
        <translation> días)</translation>
    </message>
    <message>
        <source>OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a </source>
        <translation>¡OPERACIÓN NO PERMITIDA! La Fecha de Faena debe ser mayor o igual a </translation>
    </message>
    <message>
        <source>Ordem produção inválida !</source>
        <translation>¡Orden de producción inválida!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar a data de programação !</source>
        <translation>ATENCIÓN: ¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>Abaixo segue relação dos produtos: </source>
        <translation>A continuación, la relación de productos: </translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) devido a existência de mais de um item do mesmo.</source>
        <translation>ATENCIÓN: En esta orden de producción hay producto(s) que no será(n) copiado(s) porque tienen más de un ítem.</translation>
    </message>
    <message>
        <source>Deseja Continuar ?</source>
        <translation>¿Desea Continuar?</translation>
    </message>
    <message>
        <source>ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia de rendimento!</source>
        <translation>ATENCIÓN: ¡Esta Orden de Producción no puede copiarse, hay problemas con el registro de la familia de rendimiento!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!</source>
        <translation>ATENCIÓN: ¡En esta orden de producción hay producto(s) que no será(n) copiado(s)! ¡Producto(s) no registrado(s) para la familia de rendimiento!</translation>
    </message>
    <message>
        <source>Copiando Ordens de Produção...</source>
        <translation>Copiando Órdenes de Producción...</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Ordem(ns) de Produção criada(s): </source>
        <translation>Orden(es) de Producción creada(s): </translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheMae</name>
    <message>
        <source>Ordem de Produção Mãe</source>
        <translation>Orden de Producción Madre</translation>
    </message>
    <message>
        <source>OP Mãe</source>
        <translation>OP Madre</translation>
    </message>
    <message>
        <source>Linha</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Programação</source>
        <translation>Programación</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Data Criação</source>
        <translation>Fecha Creación</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>OPs Relacionadas</source>
        <translation>OPs Relacionadas</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>Escala de Abate</source>
        <translation>Escala de Faena</translation>
    </message>
    <message>
        <source>Sobras</source>
        <translation>Sobras</translation>
    </message>
    <message>
        <source>Itens a Produzir</source>
        <translation>Ítems a Producir</translation>
    </message>
    <message>
        <source>Outros Insumos</source>
        <translation>Otros Insumos</translation>
    </message>
    <message>
        <source>Inclui Item</source>
        <translation>Agrega Ítem</translation>
    </message>
    <message>
        <source>Exclui Item</source>
        <translation>Elimina Ítem</translation>
    </message>
    <message>
        <source>Selecione uma Linha de Produção para criar a OP Mãe.</source>
        <translation>Seleccione una Línea de Producción para crear la OP Madre.</translation>
    </message>
    <message>
        <source>É necessário informar a data de programação!</source>
        <translation>¡Es necesario informar la fecha de programación!</translation>
    </message>
    <message>
        <source>É necessário informar a Família!</source>
        <translation>¡Es necesario informar la Familia!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro selecionado?</source>
        <translation>¿Desea eliminar el registro seleccionado?</translation>
    </message>
    <message>
        <source>Atenção! Família de rendimento não cadastrada no Sistema!</source>
        <translation>¡Atención! ¡Familia de rendimiento no registrada en el Sistema!</translation>
    </message>
</context>
<context>
    <name>copy::CopyTexts</name>
    <message>
        <source>Cópia cancelada: nenhuma ordem foi copiada.</source>
        <translation>Copia cancelada: no se copió ninguna orden.</translation>
    </message>
</context>
<context>
    <name>mother::MotherTexts</name>
    <message>
        <source>A Ordem de Produção %1 já pertence a uma OP Mãe.</source>
        <translation>La Orden de Producción %1 ya pertenece a una OP Madre.</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducao</name>
    <message>
        <source>Consumo Insumos da Ordem de Produção</source>
        <translation>Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>Executar</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Executar [F9]</source>
        <translation>Ejecutar [F9]</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>Pendente</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Finalizado</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Período Encerramento</source>
        <translation>Período de Cierre de Producción</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>O período de encerramento deve ser informado corretamente!</source>
        <translation>¡El período de cierre debe informarse correctamente!</translation>
    </message>
    <message>
        <source>A data final deve ser maior que a data inicial!</source>
        <translation>¡La fecha final debe ser mayor que la fecha inicial!</translation>
    </message>
    <message>
        <source>É Necessário Informar uma Situação!</source>
        <translation>¡Es necesario informar una situación!</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha de Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre de Producción</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_ConsumoInsumosOrdemProducaoDetalhe</name>
    <message>
        <source>Objeto de Custo não encontrado!!</source>
        <translation>¡¡Objeto de costo no encontrado!!</translation>
    </message>
    <message>
        <source>Detalhes do Consumo dos Insumos da Ordem de Produção</source>
        <translation>Detalles del Consumo de Insumos de la Orden de Producción</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Finalizar</translation>
    </message>
    <message>
        <source>Finalizar Consumos</source>
        <translation>Finalizar Consumos</translation>
    </message>
    <message>
        <source>Linha Produção</source>
        <translation>Línea de Producción</translation>
    </message>
    <message>
        <source>Ordem Produção</source>
        <translation>Orden de Producción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha de Programación</translation>
    </message>
    <message>
        <source>Data Encerramento</source>
        <translation>Fecha de Cierre de Producción</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Inseridos Manualmente</source>
        <translation>Insertados Manualmente</translation>
    </message>
    <message>
        <source>Inserido Através de Ficha Técnica</source>
        <translation>Insertado a partir de la Ficha Técnica</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Consumo Teórico</source>
        <translation>Consumo Teórico</translation>
    </message>
    <message>
        <source>Consumo Real</source>
        <translation>Consumo Real</translation>
    </message>
    <message>
        <source>Almoxarifado</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Objeto Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>&amp;Reabrir</source>
        <translation>&amp;Reabrir</translation>
    </message>
    <message>
        <source>Atenção! É necessário informar o almoxarifado.</source>
        <translation>¡Atención! Es necesario informar el almacén.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>¡Atención! Almacén no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>¡Atención! El almacén no pertenece a la misma empresa de la línea de producción.</translation>
    </message>
    <message>
        <source>Objeto de Custo não esta Ativo!!</source>
        <translation>¡¡El objeto de costo no está activo!!</translation>
    </message>
    <message>
        <source>Atenção! Consumo Real inválido: informe um número maior ou igual a zero, com até 8 dígitos inteiros e 5 decimais.</source>
        <translation>¡Atención! Consumo Real inválido: informe un número mayor o igual a cero, con hasta 8 dígitos enteros y 5 decimales.</translation>
    </message>
    <message>
        <source>Deseja finalizar o Consumo de Insumos da Ordem de Produção %1?</source>
        <translation>¿Desea finalizar el Consumo de Insumos de la Orden de Producción %1?</translation>
    </message>
    <message>
        <source>Consumo de Insumos da Ordem de Produção %1 finalizado.</source>
        <translation>Consumo de Insumos de la Orden de Producción %1 finalizado.</translation>
    </message>
    <message>
        <source>Consumo de Insumos da Ordem de Produção %1 reaberto.</source>
        <translation>Consumo de Insumos de la Orden de Producción %1 reabierto.</translation>
    </message>
</context>
<context>
    <name>consumption::ConsumptionTexts</name>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; não consta do Consumo de Insumos: </source>
        <translation>¡Atención! La orden de producción &gt;&gt; %1 &lt;&lt; no consta en el consumo de insumos: </translation>
    </message>
    <message>
        <source>A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.</source>
        <translation>La orden de producción %1 ya no existe (eliminada por otro usuario). Actualice la pantalla.</translation>
    </message>
    <message>
        <source>a Linha de Produção não está liberada para o usuário.</source>
        <translation>la línea de producción no está liberada para el usuario.</translation>
    </message>
    <message>
        <source>a Linha de Produção não controla insumos.</source>
        <translation>la línea de producción no controla insumos.</translation>
    </message>
    <message>
        <source>a empresa da Ordem de Produção não possui parâmetros do PCP.</source>
        <translation>la empresa de la orden de producción no tiene parámetros del PCP.</translation>
    </message>
    <message>
        <source>o encerramento informado não pertence a ela.</source>
        <translation>el cierre informado no le pertenece.</translation>
    </message>
    <message>
        <source>a produção ainda não foi encerrada.</source>
        <translation>la producción todavía no fue cerrada.</translation>
    </message>
    <message>
        <source>ela não está entre as ordens da linha e do período de encerramento.</source>
        <translation>no está entre las órdenes de la línea y del período de cierre.</translation>
    </message>
</context>
<context>
    <name>consumption::EntryTexts</name>
    <message>
        <source>Atenção! Somente é possível finalizar o Consumo de Insumos de uma O.P. por vez!</source>
        <translation>¡Atención! ¡Solo es posible finalizar el consumo de insumos de una O.P. por vez!</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda não foi Encerrada!</source>
        <translation>¡Atención! ¡La orden de producción &gt;&gt; %1 &lt;&lt; todavía no fue cerrada!</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La orden de producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>Atenção! A Ordem de Produção &gt;&gt; %1 &lt;&lt; ainda nao foi encerrada.</source>
        <translation>¡Atención! La orden de producción &gt;&gt; %1 &lt;&lt; todavía no fue cerrada.</translation>
    </message>
</context>
<context>
    <name>consumption::FinalisationTexts</name>
    <message>
        <source>Operação não permitida! Ordem de Produção não esta Encerrada.</source>
        <translation>¡Operación no permitida! La orden de producción no está cerrada.</translation>
    </message>
    <message>
        <source>Operação não permitida! A Ordem de Produção &gt;&gt; %1 &lt;&lt; está fechada.</source>
        <translation>¡Operación no permitida! La orden de producción &gt;&gt; %1 &lt;&lt; está cerrada.</translation>
    </message>
    <message>
        <source>O Consumo de Insumos da Ordem de Produção &gt;&gt; %1 &lt;&lt; já foi finalizado por outro usuário. Atualize a tela.</source>
        <translation>El consumo de insumos de la orden de producción &gt;&gt; %1 &lt;&lt; ya fue finalizado por otro usuario. Actualice la pantalla.</translation>
    </message>
    <message>
        <source>O Consumo de Insumos da Ordem de Produção &gt;&gt; %1 &lt;&lt; não está finalizado (reaberto por outro usuário). Atualize a tela.</source>
        <translation>El consumo de insumos de la orden de producción &gt;&gt; %1 &lt;&lt; no está finalizado (reabierto por otro usuario). Actualice la pantalla.</translation>
    </message>
    <message>
        <source>Atenção Tipo de Movimentação não informado na Linha de Produção - Aba &quot;Matéria-Prima / Insumos&quot; - Grupo &quot;Insumos&quot;. Por Favor, verifique!</source>
        <translation>Atención: tipo de movimiento no informado en la línea de producción - pestaña &quot;Materia Prima / Insumos&quot; - grupo &quot;Insumos&quot;. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!</source>
        <translation>¡ATENCIÓN: el consumo real del material %1 debe ser mayor que cero!</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário informar o Almoxarifado do Material %1</source>
        <translation>ATENCIÓN: es necesario informar el almacén del material %1</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não cadastrado.</source>
        <translation>¡Atención! Almacén no registrado.</translation>
    </message>
    <message>
        <source>Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.</source>
        <translation>¡Atención! El almacén no pertenece a la misma empresa de la línea de producción.</translation>
    </message>
    <message>
        <source>ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o Material %1.</source>
        <translation>ATENCIÓN: el tipo de movimiento informado exige que se informe la cuenta contable para el material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.</source>
        <translation>ATENCIÓN: la cuenta contable informada necesita objeto de costo para el material %1.</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !</source>
        <translation>ATENCIÓN: cuenta contable no registrada en la línea de producción. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, verifique !</source>
        <translation>ATENCIÓN: la cuenta contable registrada en la línea de producción no es visible en el módulo financiero. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !</source>
        <translation>ATENCIÓN: la cuenta contable registrada en la línea de producción no es del último nivel. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU </source>
        <translation>Objeto de costo no permitido para el usuario O objeto de costo no permitido para la cuenta informada O </translation>
    </message>
    <message>
        <source>objeto custo não está ativo, por favor, verifique !</source>
        <translation>el objeto de costo no está activo, ¡por favor, verifique!</translation>
    </message>
    <message>
        <source>ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já foi fechada.</source>
        <translation>ATENCIÓN: la finalización de la digitación de los consumos no podrá deshacerse, pues la orden de producción ya fue cerrada.</translation>
    </message>
</context>
<context>
    <name>lifecycle::ActivationTexts</name>
    <message>
        <source>Atenção! Não foi possível ativar, essa Ordem de Produção ainda não foi liberada!</source>
        <translation>¡Atención! No fue posible activar, esa Orden de Producción aún no fue liberada!</translation>
    </message>
    <message>
        <source>Atenção! Não foi possível ativar, a Ordem de Produção %1 ainda não foi liberada!</source>
        <translation>¡Atención! No fue posible activar, la Orden de Producción %1 aún no fue liberada!</translation>
    </message>
    <message>
        <source>Atenção! Está OP não esta selecionada. Por favor, verifique!</source>
        <translation>¡Atención! Esta OP no está seleccionada. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Atenção! É necessário selecionar ao menos uma O.P. para prosseguir!</source>
        <translation>¡Atención! ¡Es necesario seleccionar al menos una O.P. para continuar!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Entrada da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Entrada de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Entrada da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Entrada de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel ativar a Saída da Produção das OPs que estejam Programadas ou Desativadas!</source>
        <translation>¡Atención! ¡Solo es posible activar la Salida de la Producción de las OPs que estén Programadas o Desactivadas!</translation>
    </message>
    <message>
        <source>Atenção! Somente é possivel desativar a Saída da Produção das OPs que estejam Ativas!</source>
        <translation>¡Atención! ¡Solo es posible desactivar la Salida de la Producción de las OPs que estén Activas!</translation>
    </message>
    <message>
        <source>Não é possível ativar a OP pois existem OPs não finalizadas: </source>
        <translation>No es posible activar la OP pues existen OPs no finalizadas: </translation>
    </message>
    <message>
        <source>ATENÇÃO! Não é possível Ativar/Desativar a Ordem de Produção </source>
        <translation>¡ATENCIÓN! No es posible Activar/Desactivar la Orden de Producción </translation>
    </message>
    <message>
        <source> pois ela já foi encerrada. Por favor verifique.</source>
        <translation> pues ya fue cerrada. Por favor verifique.</translation>
    </message>
    <message>
        <source>Produção Finalizada</source>
        <translation>Producción Finalizada</translation>
    </message>
    <message>
        <source>Parada para Intervalo (Almoço)</source>
        <translation>Parada para Intervalo (Almuerzo)</translation>
    </message>
    <message>
        <source>Parada para Manutenção</source>
        <translation>Parada para Mantenimiento</translation>
    </message>
    <message>
        <source>Parada de Controle</source>
        <translation>Parada de Control</translation>
    </message>
    <message>
        <source>Operação não Permitida! Existem mais de uma OP Ativa para a Matéria-Prima </source>
        <translation>¡Operación no Permitida! Existe más de una OP Activa para la Materia Prima </translation>
    </message>
    <message>
        <source>O.P: %1 - %2, Matéria-Prima: %3</source>
        <translation>O.P: %1 - %2, Materia Prima: %3</translation>
    </message>
    <message>
        <source>Atenção!  Não possui uma O.P ativa de entrada da produção com o processo: %1 com a data de Programação maior ou igual: %2!</source>
        <translation>¡Atención! No hay una O.P con entrada de producción activa en el proceso: %1 con fecha de Programación mayor o igual a: %2!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, e foram localizados mais de uma O.P ativa (%3)!</source>
        <translation>¡Atención! La Producción de %1 genera consumo automático en el proceso de %2, y se encontró más de una O.P activa (%3)!</translation>
    </message>
    <message>
        <source>Atenção! A Produção de %1 gera consumo automático no processo de %2, não foi localizado este produto cadastrado como Matéria-Prima!</source>
        <translation>¡Atención! La Producción de %1 genera consumo automático en el proceso de %2, ¡no se encontró este producto registrado como Materia Prima!</translation>
    </message>
    <message>
        <source>Atenção! É preciso existir OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>¡Atención! ¡Debe existir una OP con Entrada activada para la Línea de Producción: %1 y Proceso: %2 en la Fecha de Programación: %3!</translation>
    </message>
    <message>
        <source>Atenção! Existe mais de uma OP com Entrada ativada para a Linha de Produção: %1 e Processo: %2 na Data de Programação: %3!</source>
        <translation>¡Atención! ¡Existe más de una OP con Entrada activada para la Línea de Producción: %1 y Proceso: %2 en la Fecha de Programación: %3!</translation>
    </message>
    <message>
        <source>Atenção! A OP %1 da Linha de Produção %2 e Processo %3 não está com Data Programação igual a %4</source>
        <translation>¡Atención! La OP %1 de la Línea de Producción %2 y Proceso %3 no tiene la Fecha de Programación igual a %4</translation>
    </message>
    <message>
        <source>Atenção! O Produto %1 não está cadastrado como Matéria-Prima na OP %2 da Linha de Produção %3 e Processo %4</source>
        <translation>¡Atención! El Producto %1 no está registrado como Materia Prima en la OP %2 de la Línea de Producción %3 y Proceso %4</translation>
    </message>
</context>
<context>
    <name>TF_ControleProducaoMotivo</name>
    <message>
        <source>Controle Produção Motivo</source>
        <translation>Control Producción Motivo</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>O Motivo precisa ser informado!</source>
        <translation>¡El Motivo debe ser informado!</translation>
    </message>
</context>
<context>
    <name>lifecycle::CustomerOrderTexts</name>
    <message>
        <source>Atenção! Não é permitido selecionar produtos de Famílias de Rendimento diferentes</source>
        <translation>¡Atención! No está permitido seleccionar productos de Familias de Rendimiento diferentes</translation>
    </message>
    <message>
        <source>Selecione pelo menos um item para programar na OP.</source>
        <translation>Seleccione al menos un ítem para programar en la OP.</translation>
    </message>
</context>
<context>
    <name>TF_ProgramacaoOrdemProducaoDetalheEncomenda</name>
    <message>
        <source>Detalhes Produção Encomenda</source>
        <translation>Detalles Producción Pedido</translation>
    </message>
    <message>
        <source>OP</source>
        <translation>OP</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data Programação</source>
        <translation>Fecha Programación</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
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
        <translation>Finalizar/Reactivar Producción</translation>
    </message>
    <message>
        <source>&amp;Encerrar Produção</source>
        <translation>&amp;Finalizar Producción</translation>
    </message>
    <message>
        <source>Itens Produzidos</source>
        <translation>Ítems Producidos</translation>
    </message>
    <message>
        <source>Matéria-Prima Consumida</source>
        <translation>Materia Prima Consumida</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Automático</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Produto</source>
        <translation>Producto</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Processo</source>
        <translation>Proceso</translation>
    </message>
    <message>
        <source>Quantidade Produzida</source>
        <translation>Cantidad Producida</translation>
    </message>
    <message>
        <source>Peças Produzidas</source>
        <translation>Piezas Producidas</translation>
    </message>
    <message>
        <source>Turno Produção</source>
        <translation>Turno Producción</translation>
    </message>
    <message>
        <source>Data Etiqueta / Produção</source>
        <translation>Fecha Etiqueta / Producción</translation>
    </message>
    <message>
        <source>Programado</source>
        <translation>Programado</translation>
    </message>
    <message>
        <source>Produzido</source>
        <translation>Producido</translation>
    </message>
    <message>
        <source>A Produzir</source>
        <translation>A Producir</translation>
    </message>
    <message>
        <source>Consumido</source>
        <translation>Consumido</translation>
    </message>
</context>
<context>
    <name>lifecycle::ReclassificationTexts</name>
    <message>
        <source>Atenção! Faltam itens a serem classificados! Foi consumido %1 do produto origem e gerado %2 Kg dos produtos destino! Verifique</source>
        <translation>¡Atención! ¡Faltan ítems por clasificar! Se consumió %1 del producto origen y se generó %2 Kg de los productos destino! Verifique</translation>
    </message>
</context>
</TS>
