-- What each constraint of the ERP schemas means, in Portuguese, as COMMENT ON CONSTRAINT.
-- tavix.pkg_erro.mensagem_erro shows these comments as the whole text the user reads, so a
-- foreign key's text must make sense for both ways of breaking it (a missing parent on insert,
-- dependent rows on delete). The code sets and the foreign keys planners meet most are described
-- by hand; every other constraint gets a text built from its kind, its table's description and
-- its columns.

comment on constraint ck_tabela_pcp_situacao on tavix_pcp.tabela_pcp is
    'Situação da Ordem de Produção inválida (A - Ativa, C - Concluída, P - Pausa, W - Ag.Aprovação, X - Cancelada)';
comment on constraint ck_tabela_pcp_origem on tavix_pcp.tabela_pcp is
    'Origem da Ordem de Produção inválida (P - Produção, M - Miúdos, T - Tendal, E - Embutidos, I - Industrializado, B - Beneficiamento)';
comment on constraint ck_tabela_pcp_operacao on tavix_pcp.tabela_pcp is
    'Operação da Ordem de Produção inválida (P - Produção, R - Reprocesso, C - Reclassificação)';
comment on constraint ck_tabela_pcp_fechamento_encerrada on tavix_pcp.tabela_pcp is
    'A Ordem de Produção só pode ser fechada depois de encerrada';
comment on constraint ck_item_tabela_pcp_situacao on tavix_pcp.item_tabela_pcp is
    'Situação do item a produzir inválida (A - Ativa, C - Concluída, P - Pausa)';
comment on constraint ck_item_tabela_pcp_tipo_unidade_medida on tavix_pcp.item_tabela_pcp is
    'Unidade do item a produzir inválida (U - Unidade/Caixas, P - Quilos)';
comment on constraint ck_item_tabela_pcp_formato_data_etiqueta on tavix_pcp.item_tabela_pcp is
    'Formato da data da etiqueta inválido (DD/MM/YYYY, DD/MM/YY, MM/DD/YYYY, MM/YYYY, YYYY/MM ou YYYY/MM/DD)';
comment on constraint ck_item_tabela_pcp_sexo on tavix_pcp.item_tabela_pcp is
    'Sexo inválido (M - Macho, F - Fêmea)';
comment on constraint ck_item_tabela_pcp_unidade_produzida_pallet on tavix_pcp.item_tabela_pcp is
    'Unidade do pallet inválida (C - Caixas Produzidas, K - Quilos Produzidos)';
comment on constraint ck_item_tabela_pcp_insumo_origem on tavix_pcp.item_tabela_pcp_insumo is
    'Origem do insumo inválida (A - Ficha Técnica, M - Manual)';
comment on constraint ck_tabela_pcp_encerramento_tipo on tavix_pcp.tabela_pcp_encerramento is
    'Tipo de encerramento inválido (F - Finalizado, E - Em Elaboração)';
comment on constraint ck_tabela_pcp_ret_beneficiamento_tipo_retorno on tavix_pcp.tabela_pcp_ret_beneficiamento is
    'Tipo de retorno inválido (A - Aplicado, I - Não Aplicado)';
comment on constraint ck_historico_horas_tabela_pcp_situacao on tavix_pcp.historico_horas_tabela_pcp is
    'Situação do histórico da O.P. inválida (A - Ativa, E - Entrada, S - Saída, P - Pausa)';
comment on constraint ck_linha_producao_tipo_processo on tavix_pcp.linha_producao is
    'Tipo de processo da linha inválido (D - Desossa, M - Miúdos, T - Tendal, E - Embutidos, I - Industrializado, B - Beneficiamento)';
comment on constraint ck_linha_producao_valida_data_encerramento_op on tavix_pcp.linha_producao is
    'Validação da data de encerramento inválida (M - Maior ou igual, I - Igual)';
comment on constraint ck_parametro_usuario_liberacao_tipo_permissao on tavix_pcp.parametro_usuario_liberacao is
    'Tipo de permissão inválido (L - Liberar, D - Desfazer liberação, A - Ambos)';
comment on constraint ck_parametro_lote_operacao on tavix_pcp.parametro_lote is
    'Operação do lote inválida (PR - Produção, RP - Reprocesso, RC - Reclassificação)';
comment on constraint ck_procedencia_metodo_custo_mp on tavix_pcp.procedencia is
    'Método de custo da matéria-prima inválido (NF, AB, ANT, MAN ou CMP)';
comment on constraint ck_grupo_apuracao_rendimento on tavix_pcp.grupo is
    'Apuração de rendimento inválida (R - Padrão, D - Complementar, P - Produção)';
comment on constraint ck_lote_separacao_situacao on tavix_pcp.lote_separacao is
    'Situação do lote de separação inválida (I - Coleta de amostra pendente, A - Aberto, F - Finalizado)';
comment on constraint ck_ficha_tecnica_tipo on tavix_pcp.ficha_tecnica is
    'Tipo da ficha técnica inválido (P - Produto Acabado, C - Componente)';
comment on constraint ck_pedido_situacao_producao on tavix_ven.pedido is
    'Situação de produção do pedido inválida (PL - Planejado, PR - Em Produção, FI - Finalizado)';
comment on constraint ck_produto_calcula_validade_sobre on tavix_ven.produto is
    'Cálculo da validade inválido (E - Data de produção/etiqueta, A - Data de abate)';
comment on constraint ck_produto_movimentacao_producao on tavix_ven.produto is
    'Movimentação da produção inválida (A - Automática, M - Manual)';
comment on constraint uk_tabela_pcp_ret_beneficiamento on tavix_pcp.tabela_pcp_ret_beneficiamento is
    'Esta Nota de Entrada já está lançada como retorno de beneficiamento de uma O.P.';
comment on constraint uk_tabela_pcp_rem_beneficiamento on tavix_pcp.tabela_pcp_rem_beneficiamento is
    'Esta nota já esta lançada para esta O.P.';
comment on constraint ck_item_nota_tipo_retorno_producao_externa on tavix_nfe.item_nota is
    'Tipo de custo do retorno inválido (MP - Matéria-Prima, SV - Serviço, IS - Insumos, EB - Embalagem)';

-- Foreign keys the planners meet most: removing an order or a raw material that still has
-- dependent rows, or naming a line, family, product or origin that does not exist.
comment on constraint fk_item_tabela_pcp_tabela_pcp on tavix_pcp.item_tabela_pcp is
    'A Ordem de Produção possui Itens a Produzir: exclua os itens antes de excluir a O.P. (ou a O.P. informada não existe)';
comment on constraint fk_ordem_producao_tabela_pcp on tavix_pcp.ordem_producao is
    'A Ordem de Produção possui Matéria-Prima: exclua a matéria-prima antes de excluir a O.P. (ou a O.P. informada não existe)';
comment on constraint fk_item_tabela_pcp_insumo_tabela_pcp on tavix_pcp.item_tabela_pcp_insumo is
    'A Ordem de Produção possui Insumos: exclua os insumos antes de excluir a O.P. (ou a O.P. informada não existe)';
comment on constraint fk_item_tabela_pcp_mix_tabela_pcp on tavix_pcp.item_tabela_pcp_mix is
    'A Ordem de Produção possui Mix de Corte: exclua o mix antes de excluir a O.P. (ou a O.P. informada não existe)';
comment on constraint fk_tabela_pcp_encerramento_tabela_pcp on tavix_pcp.tabela_pcp_encerramento is
    'A Ordem de Produção possui Encerramentos de produção e não pode ser excluída (ou a O.P. informada não existe)';
comment on constraint fk_historico_horas_tabela_pcp_tabela_pcp on tavix_pcp.historico_horas_tabela_pcp is
    'A Ordem de Produção já foi ativada no Controle de Produção e não pode ser excluída (ou a O.P. informada não existe)';
comment on constraint fk_tabela_pcp_liberacao_tabela_pcp on tavix_pcp.tabela_pcp_liberacao is
    'A Ordem de Produção já foi liberada para a produção e não pode ser excluída (ou a O.P. informada não existe)';
comment on constraint fk_tabela_pcp_rendimento_tabela_pcp on tavix_pcp.tabela_pcp_rendimento is
    'A Ordem de Produção possui rendimentos apurados e não pode ser excluída (ou a O.P. informada não existe)';
comment on constraint fk_lote_entrada_tabela_pcp on tavix_pcp.lote_entrada is
    'A Ordem de Produção já possui produção e não pode ser excluída (ou a O.P. informada não existe)';
comment on constraint fk_lote_entrada_item_tabela_pcp on tavix_pcp.lote_entrada is
    'Exclusão não permitida, item já produzido! (ou o item informado não existe)';
comment on constraint fk_impressao_etiqueta_interna_item on tavix_pcp.impressao_etiqueta_interna is
    'Exclusão não permitida, existem etiquetas internas impressas! (ou o item informado não existe)';
comment on constraint fk_pesagem_desossa_ordem_producao on tavix_pec.pesagem_desossa is
    'Pesagem Matéria-Prima não pode ser excluída, existe pesagem da Desossa! (ou a matéria-prima informada não existe)';
comment on constraint fk_pesagem_desossa_encerramento on tavix_pec.pesagem_desossa is
    'O encerramento consumiu pesagens da Desossa e não pode ser excluído (ou o encerramento informado não existe)';
comment on constraint fk_item_tabela_pcp_insumo_encerramento on tavix_pcp.item_tabela_pcp_insumo is
    'O encerramento consumiu insumos e não pode ser excluído (ou o encerramento informado não existe)';
comment on constraint fk_tabela_pcp_linha on tavix_pcp.tabela_pcp is
    'Linha de produção não cadastrada no sistema (ou a linha possui Ordens de Produção e não pode ser excluída)';
comment on constraint fk_tabela_pcp_familia on tavix_pcp.tabela_pcp is
    'Família de rendimento não cadastrada no sistema (ou a família possui Ordens de Produção e não pode ser excluída)';
comment on constraint fk_item_tabela_pcp_produto on tavix_pcp.item_tabela_pcp is
    'Produto não cadastrado no sistema (ou o produto possui Itens a Produzir e não pode ser excluído)';
comment on constraint fk_ordem_producao_produto on tavix_pcp.ordem_producao is
    'Produto da matéria-prima não cadastrado no sistema (ou o produto possui matérias-primas e não pode ser excluído)';
comment on constraint fk_ordem_producao_procedencia on tavix_pcp.ordem_producao is
    'Procedência não cadastrada no sistema (ou a procedência possui matérias-primas e não pode ser excluída)';
comment on constraint fk_item_tabela_pcp_insumo_material on tavix_pcp.item_tabela_pcp_insumo is
    'Material do insumo não cadastrado no sistema (ou o material possui insumos e não pode ser excluído)';

-- Everything not described above: a text from the constraint's kind, its table and its column.
with c as (
    select con.oid, con.conname, con.contype, n.nspname, t.relname,
           coalesce(split_part(obj_description(t.oid, 'pg_class'), ' / ', 1), t.relname) as tabela,
           coalesce(split_part(obj_description(con.confrelid, 'pg_class'), ' / ', 1),
                    con.confrelid::regclass::text) as referencia,
           (select string_agg(a.attname, ', ' order by a.attnum)
              from pg_attribute a
             where a.attrelid = con.conrelid and a.attnum = any (con.conkey)) as colunas,
           pg_get_constraintdef(con.oid) as definicao
      from pg_constraint con
      join pg_class t on t.oid = con.conrelid
      join pg_namespace n on n.oid = t.relnamespace
     where n.nspname in ('tavix_pcp', 'tavix_ven', 'tavix_mat', 'tavix_pec', 'tavix_fis',
                         'tavix_fin', 'tavix_nfe', 'tavix_rh', 'tavix_cst', 'tavix_ger')
       and obj_description(con.oid, 'pg_constraint') is null
)
select format('comment on constraint %I on %I.%I is %L', conname, nspname, relname,
       case contype
           when 'p' then format('Registro já cadastrado (%s)', tabela)
           when 'u' then format('Registro duplicado em %s (%s)', tabela, colunas)
           when 'f' then format('Vínculo entre %s e %s (%s): o registro de %s informado não existe, '
                                'ou ainda existem registros de %s ligados a ele',
                                tabela, referencia, colunas, referencia, tabela)
           when 'c' then case when definicao like '%IN (''0''::numeric, ''1''::numeric)%'
                                   or definicao like '%ANY (ARRAY[(0)::numeric, (1)::numeric])%'
                              then format('%s: o campo %s aceita apenas 0 ou 1', tabela, colunas)
                              else format('%s: valor inválido para %s', tabela, colunas) end
           else format('%s: restrição %s violada', tabela, conname)
       end)
  from c
 order by nspname, relname, conname
\gexec
