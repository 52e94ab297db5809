-- What each constraint of the ERP schemas means, in Portuguese, as COMMENT ON CONSTRAINT.
-- tavix.pkg_erro.mensagem_erro reads these comments to turn a violation into a text the user
-- understands. The code sets are described by hand; every other constraint gets a text built
-- from its kind, its table's description and its column.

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
           when 'f' then format('%s: %s não cadastrado(a) ou com registros vinculados (%s)',
                                tabela, referencia, colunas)
           when 'c' then case when definicao like '%IN (''0''::numeric, ''1''::numeric)%'
                                   or definicao like '%ANY (ARRAY[(0)::numeric, (1)::numeric])%'
                              then format('%s: o campo %s aceita apenas 0 ou 1', tabela, colunas)
                              else format('%s: valor inválido para %s', tabela, colunas) end
           else format('%s: restrição %s violada', tabela, conname)
       end)
  from c
 order by nspname, relname, conname
\gexec
