/*
 * Builds the PostgreSQL statements behind the list of production orders and the small lookups
 * around it. The list joins three branches, ordinary orders, industrialised orders and mother
 * orders, with `union all`; shared fragments supply their common columns, and the branches must
 * agree column by column. The process-wide state is nil: each function returns text and the caller
 * binds the values. The row version ties reading to writing: the list, the insert and the update
 * hand out `xmin`, and the update and the delete accept a row only while that version still holds.
 */
#include "OrderListSql.h"

namespace scheduling::sql {

namespace {

// The line's process kind in words, for the planner card and the editor.
QString processKind(const char* alias) {
    // The expression carries no column name, so it can stand inside the card's `concat` as well as
    // be a column of its own. An unlisted kind gives null, which `concat` leaves out.
    return QStringLiteral(
               "case %1.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal' "
               "when 'E' then 'Embutidos' when 'I' then 'Industrializado' end")
        .arg(QLatin1String(alias));
}

// The line condition of the mother branch: one line, or every line for 0; a Null line (a
// user without lines) matches nothing.
QString lineCondition(const char* alias) {
    // The coalesce gives mothers without a line the number 0, so they appear only when 0 is
    // chosen. With a null value both comparisons are null and no row passes.
    return QStringLiteral(
               "(coalesce(%1.id_linha_producao, 0) = cast(:ID_LINHA_PRODUCAO as numeric) "
               "or cast(:ID_LINHA_PRODUCAO as numeric) = 0)")
        .arg(QLatin1String(alias));
}

// Both ends are included: a base of 15 March reaches from 15 February to 15 April.
const char* const monthWindow =
    "between tavix.add_months(cast(:DATA_BASE as timestamp), -1) and tavix.add_months(cast(:DATA_BASE as timestamp), "
    "1)";
// Meant for a value already cut to its day. Without the cut, an order at 14:30 on the final day
// would lie after that day's midnight and fall out.
const char* const periodWindow = "between cast(:DATA_INICIO as date) and cast(:DATA_FINAL as date)";
// The period's days whole, written on the column itself so that its index serves it.
const char* const periodWindowOnColumn =
    ">= cast(:DATA_INICIO as date) and o.data_programacao < cast(:DATA_FINAL as date) + 1";

// The orders of an order branch, t: generic ('G': the state's orders without a date) or
// programmed ('P': the orders dated inside `window`), of one line or of every line (0; a Null
// line matches nothing). One part per mode and line choice, each led by a condition on the
// values alone: the server plans the statement once for every value (it is prepared) and
// each part keeps the index that fits it; at run time only the part the values choose runs.
// The row version (xmin) goes along, for statements that check it.
QString drivingOrders(const char* origin, const char* window) {
    const QString one = QStringLiteral("coalesce(o.id_linha_producao, 0) = cast(:ID_LINHA_PRODUCAO as numeric)");
    const QString every = QStringLiteral("cast(:ID_LINHA_PRODUCAO as numeric) = 0");
    const QString notEvery = QStringLiteral("cast(:ID_LINHA_PRODUCAO as numeric) <> 0");
    // The state is tested only for generic orders; programmed ones are picked by their date alone.
    const QString generic = QStringLiteral("o.situacao = cast(:SITUACAO as varchar) and o.data_programacao is null");
    const QString programmed = QStringLiteral("o.data_programacao ") + QLatin1String(window);
    auto part = [&](const char* mode, const QString& line, const QString& rows) {
        // `o.*` does not include system columns, so `xmin` has to be named for the outer select to
        // read `t.xmin`.
        return QStringLiteral(
                   "select o.*, o.xmin from tavix_pcp.tabela_pcp o\n"
                   "         where cast(:TIPO as varchar) = '%1' and %2\n"
                   "           and o.origem %3 and %4")
            .arg(QLatin1String(mode), line, QLatin1String(origin), rows);
    };
    const QString next = QStringLiteral("\n        union all\n        ");
    // The test against 0 keeps the parts apart. Without it, choosing 0 would match orders without
    // a line here and again in the part for every line, and `union all` would list them twice.
    const QString oneLine = notEvery + QStringLiteral(" and ") + one;
    return QStringLiteral("(") + part("P", oneLine, programmed) + next + part("P", every, programmed) + next +
           part("G", oneLine, generic) + next + part("G", every, generic) + QStringLiteral(") t");
}

// Columns every order branch takes straight from the order.
const char* const orderColumns = R"(t.operacao, t.justificativa_reprocesso, t.situacao, t.prioridade, t.origem,
       t.descricao, t.finaliza_ordem_automatico, t.data_programacao, t.id_familia, t.quantidade,
       t.id_linha_producao, t.codigo_empresa, t.id_ordem_venda, t.liberado, t.data_liberado,
       t.usuario_liberado, t.id_recepcao_produto, t.id_tabela_pcp_mae, t.producao_conjunta,
       t.data_fechamento, t.usuario_fechamento, t.data_finalizacao_consumo, t.id_tabela_pcp,
       case t.situacao when 'A' then 'Ativa' when 'C' then 'Concluída' when 'P' then 'Pausa'
                       when 'W' then 'Ag.Aprovação' when 'X' then 'Cancelada' end as descricao_situacao,
       to_char(t.data_abertura, 'DD/MM/YYYY HH24:MI:SS') as data_abertura,
       to_char(t.data_encerramento, 'DD/MM/YYYY HH24:MI:SS') as data_encerramento,
       t.data_encerramento as dt_enc_exibicao,
       case t.origem when 'P' then 'Produção' when 'M' then 'Miúdos' when 'T' then 'Tendal'
                     when 'E' then 'Embutidos' end as descricao_origem,
       t.xmin::text::bigint as row_version,)";

// Columns of the order's family and line (every branch; the mother branch names its tables alike).
QString familyAndLineColumns(bool mother) {
    // The placeholder takes the three weight columns chosen below, so both variants give the same
    // number of columns in the same order.
    QString s = QStringLiteral(R"(
       f.codigo_familia, f.descricao as descricao_familia, f.peso_medio, f.rendimento_total,
       %1,
       l.descricao as descricao_linha, l.tipo_processo, l.codigo_empresa as codigo_empresa_linha, l.pesagem,
       l.gera_requisicao_automatica, l.codigo_almoxarifado_insumo, l.codigo_objeto_custo, l.forma_entrada_padrao,
       l.data_producao_igual_program, l.valida_data_encerramento_op, l.dias_limite_data_abate,
       l.obriga_ordem_recebimento_op, )");
    // For 100 pieces of 12 on average and a yield of 80, the total is 1200 and the net weight 960.
    // A missing family leaves both null. `processado` turns 1 as soon as one gross requirement of
    // one of the order's items has been processed. Mothers have no such figures and carry zeros.
    const QString weights = mother
                                ? QStringLiteral("0 as peso_total, 0 as peso_liquido, 0 as processado")
                                : QStringLiteral(
                                      "t.quantidade * f.peso_medio as peso_total,\n"
                                      "       t.quantidade * f.peso_medio * f.rendimento_total / 100 as peso_liquido,\n"
                                      "       case when exists (select 1 from tavix_pcp.item_tabela_pcp i\n"
                                      "                           join tavix_pcp.necessidade_bruta nb\n"
                                      "                             on nb.id_item_tabela_pcp = i.id_item_tabela_pcp\n"
                                      "                          where i.id_tabela_pcp = t.id_tabela_pcp\n"
                                      "                            and nb.processado = 1)\n"
                                      "            then 1::numeric else 0::numeric end as processado");
    // The text ends in a comma, so a caller must go on with at least one more column.
    return s.arg(weights) + processKind("l") + QStringLiteral(" as desc_tipo_processo,");
}

QString cardText(const char* prefix, const char* number) {
    // The table alias is cut from the number's own name: "t.id_tabela_pcp" gives "t", so the
    // description comes from the same row. The prefix is read as UTF-8 because one caller passes
    // an accented one. The card then shows the number, the process on the next line, an empty line
    // and up to 60 characters of description.
    return QStringLiteral("concat('%1', %2, E'\\r\\n', 'Processo: ', %3, E'\\r\\n\\r\\n', substr(%4.descricao, 1, 60))")
        .arg(QString::fromUtf8(prefix), QLatin1String(number), processKind("l"),
             QString::fromLatin1(number).section(QLatin1Char('.'), 0, 0));
}

// The process of the order's first item that belongs to the order's line.
const char* const firstItemProcess = R"((select concat(lpp.sequencia, ' - ', p.descricao)
          from tavix_pcp.item_tabela_pcp i
          join tavix_pcp.linha_producao_processo lpp
            on lpp.id_linha_producao = %1.id_linha_producao and lpp.id_processo = i.id_processo
          join tavix_pcp.processo p on p.id_processo = i.id_processo
         where i.id_tabela_pcp = %2
         order by i.id_item_tabela_pcp
         limit 1))";

// The order's activity state from the package's set-returning form, which the server
// inlines into the statement (one index probe per order instead of calls per row).
const char* const activityState = R"(
 cross join lateral (
       select substr(s.situacao_tabela_pcp, 1, 30) as d_situacao_tabela_pcp,
              substr(s.situacao_historico, 1, 1) as situacao_historico
         from pkg_historico_horas_tabela_pcp.situacao_ordem(t.id_tabela_pcp, t.situacao, t.data_encerramento,
                                                            t.data_fechamento) s) h)";

// In every branch "Ent" and "Saí" show the order's stored activity (its newest period), which
// is what the switches write; the order's own flags are only what it was created with.
QString branchOrders() {
    // This branch comes first in the union, so its names are the ones the whole list gets; the
    // other two match it by position only. A column added, moved or removed here needs the same
    // change in both of them. State 'A' sets both activity columns, 'E' only the entry and 'S'
    // only the exit. An order reported as 'Iniciada' without 'A' or 'E' reads as 'Programada'.
    return QStringLiteral("select cast(:TIPO as varchar) as tipo, ") + QString::fromUtf8(orderColumns) +
           QStringLiteral("\n       ") + cardText("OP: ", "t.id_tabela_pcp") +
           QStringLiteral(
               " as numero_descricao_op,\n"
               "       case when cast(:TIPO as "
               "varchar) = 'P' then "
               "t.data_programacao end as "
               "campo_order1, t.prioridade as "
               "campo_order2,") +
           familyAndLineColumns(false) + QStringLiteral(R"(
       coalesce(t.lote_abate_etiqueta, 0) as lote_abate_etiqueta,
       h.d_situacao_tabela_pcp, h.situacao_historico,
       case when h.d_situacao_tabela_pcp = 'Iniciada' and coalesce(h.situacao_historico, ' ') not in ('A', 'E')
            then 'Programada' else h.d_situacao_tabela_pcp end as situacao_tabela_pcp,
       ' ' as processo, ' ' as desc_possui_insumos, 0 as selecionado,
       t.turno1, t.turno2, t.turno3, t.turno4,
       cast(case when h.situacao_historico in ('A', 'E') then 1 else 0 end as numeric) as ativa_entrada,
       cast(case when h.situacao_historico in ('A', 'S') then 1 else 0 end as numeric) as ativa_saida,
       0 as situacao_encerrado, 0 as situacao_fechamento, 0 as situacao_insumos, 0 as possui_inusmos,
       e.codigo_entidade as codigo_entidade_terc, e.nome_fantasia, t.id_entidade_terceira,
       ef.nome as nome_fornecedor, r.certificado_sanitario, 0 as tabela_mae
  from )") +
           drivingOrders("<> 'I'", monthWindow) + QStringLiteral(R"(
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join tavix_ven.entidade e on e.id_entidade = t.id_entidade_terceira
  left join tavix_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto
  left join tavix_ven.entidade ef on ef.id_entidade = r.id_entidade)") +
           QLatin1String(activityState);
}

// Differs from the ordinary branch in its window, the chosen period instead of a month each way,
// and in its state text. Ending and closing dates are tested before the activity, so an order with
// an ending date reads 'Encerrada' or 'Fechada' whatever its activity says. The inputs are looked
// up once in the lateral `inp`, which feeds both the text 'Possui' and the number.
QString branchIndustrialised() {
    return QStringLiteral("select cast(:TIPO as varchar), ") + QString::fromUtf8(orderColumns) +
           QStringLiteral("\n       ") + cardText("OP: ", "t.id_tabela_pcp") +
           QStringLiteral(", case when cast(:TIPO as varchar) = 'P' then t.data_programacao end, t.prioridade,") +
           familyAndLineColumns(false) + QStringLiteral(R"(
       coalesce(t.lote_abate_etiqueta, 0), h.d_situacao_tabela_pcp, h.situacao_historico,
       case when t.data_encerramento is not null and t.data_fechamento is null then 'Encerrada'
            when t.data_encerramento is not null and t.data_fechamento is not null then 'Fechada'
            when h.d_situacao_tabela_pcp = 'Iniciada' and h.situacao_historico in ('A', 'E', 'S') then 'Ativa'
            when h.d_situacao_tabela_pcp = 'Finalizada' and h.situacao_historico = 'P' then 'Desativada'
            else h.d_situacao_tabela_pcp end,
       )") +
           QString::fromLatin1(firstItemProcess).arg(QStringLiteral("t"), QStringLiteral("t.id_tabela_pcp")) +
           QStringLiteral(R"(,
       case when inp.possui = 1 then 'Possui' else '-' end, 0,
       t.turno1, t.turno2, t.turno3, t.turno4,
       cast(case when h.situacao_historico in ('A', 'E') then 1 else 0 end as numeric),
       cast(case when h.situacao_historico in ('A', 'S') then 1 else 0 end as numeric),
       case when t.data_encerramento is not null then 1 else 0 end,
       case when t.data_fechamento is not null and t.usuario_fechamento is not null then 1 else 0 end,
       case when t.data_finalizacao_consumo is not null and t.usuario_finalizacao_consumo is not null
            then 1 else 0 end,
       inp.possui, null, null, t.id_entidade_terceira, ef.nome, r.certificado_sanitario, 0
  from )") +
           drivingOrders("= 'I'", periodWindowOnColumn) + QStringLiteral(R"(
  left join tavix_pcp.familia f on f.id_familia = t.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao
  left join tavix_ven.recepcao_produto r on r.id_recepcao_produto = t.id_recepcao_produto
  left join tavix_ven.entidade ef on ef.id_entidade = r.id_entidade
 cross join lateral (
       select case when exists (select 1 from tavix_pcp.item_tabela_pcp_insumo x
                                 where x.id_tabela_pcp = t.id_tabela_pcp) then 1 else 0 end as possui) inp)") +
           QLatin1String(activityState);
}

// Mothers come from their own table, so what they lack is filled with null or 0 to keep the
// positions of the first branch. Their own number stands in the order's key column, the row
// version is null and the closing 1 marks the row as a mother. Their process is that of the first
// item of their lowest-numbered order.
QString branchMothers() {
    // The fragment is filled with the alias `o`, which no table here has, and the replacement then
    // points its line test at `m`. It looks for the exact text of that join condition, so
    // rewording the condition in the fragment would leave a reference to an unknown table. In the
    // filter, lines of kind 'I' use the chosen period on whole days, and other mothers, also those
    // without a line, use the month window.
    return QStringLiteral(R"(select cast(:TIPO as varchar), null, null, null, null, null,
       m.descricao, null, m.data_programacao, m.id_familia, 0,
       m.id_linha_producao, m.codigo_empresa, null, 0, null,
       null, null, m.id_tabela_pcp_mae, 0,
       null, null, null, m.id_tabela_pcp_mae,
       null, null, null, null, null, null,
       )") +
           cardText("OP Mãe: ", "m.id_tabela_pcp_mae") +
           QStringLiteral(", case when cast(:TIPO as varchar) = 'P' then m.data_programacao end, 0,") +
           familyAndLineColumns(true) + QStringLiteral(R"(
       null, null, null, null,
       )") +
           QString::fromLatin1(firstItemProcess)
               .arg(QStringLiteral("o"),
                    QStringLiteral("(select o2.id_tabela_pcp from tavix_pcp.tabela_pcp o2 where "
                                   "o2.id_tabela_pcp_mae = m.id_tabela_pcp_mae order by o2.id_tabela_pcp "
                                   "limit 1)"))
               .replace(QStringLiteral("on lpp.id_linha_producao = o.id_linha_producao"),
                        QStringLiteral("on lpp.id_linha_producao = m.id_linha_producao")) +
           QStringLiteral(R"(,
       ' ', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, null, null, null, null, null, 1
  from tavix_pcp.tabela_pcp_mae m
  left join tavix_pcp.familia f on f.id_familia = m.id_familia
  left join tavix_pcp.linha_producao l on l.id_linha_producao = m.id_linha_producao
 where )") +
           lineCondition("m") +
           QStringLiteral("\n   and case when l.tipo_processo = 'I' then date_trunc('day', m.data_programacao) ") +
           QLatin1String(periodWindow) + QStringLiteral("\n            else m.data_programacao ") +
           QLatin1String(monthWindow) + QStringLiteral(" end");
}

}  // namespace

// Lists only active lines of permitted companies that are assigned to the database user of the
// session. Lines of the current company get 1 in `campo_ordem` and so come first. The parameters
// are joined loosely: a company without them keeps its lines, with production to order read as 0.
QString lines() {
    return QStringLiteral(R"(select /*PRG# 7173*/ l.id_linha_producao, l.codigo_empresa, l.descricao,
       l.codigo_almoxarifado_producao,
       case when l.codigo_empresa = pkg_tavix.get_empresa() then 1 else 2 end as campo_ordem,
       e.uf, e.sif, l.utiliza_turno_producao, l.tipo_processo, l.operacao_producao, l.operacao_reprocesso,
       l.operacao_reclassificacao, l.possui_etapas_producao, l.dias_limite_data_abate,
       l.dias_futuro_data_etiqueta, l.permite_fechar_op_elaboracao,
       coalesce(p.utiliza_producao_encomenda, 0) as utiliza_producao_encomenda,
       coalesce(l.pre_etiqueta_id_tabela_pcp, 0) as pre_etiqueta_id_tabela_pcp
  from tavix_pcp.linha_producao l
  join tavix_fis.empresa e on e.codigo_empresa = l.codigo_empresa
  join tavix_pcp.usuario_linha_producao u on u.id_linha_producao = l.id_linha_producao
  left join tavix_pcp.parametros p on p.codigo_empresa = l.codigo_empresa
 where l.ativa = 1
   and l.codigo_empresa in (select ep.codigo_empresa from tavix.empresas_permitidas ep)
   and u.usuario = trim(session_user)
 order by campo_ordem, l.descricao)");
}

// A company without a parameter row gives an empty result, not defaults.
QString parameters() {
    return QStringLiteral(R"(select /*PRG# 7173*/ finaliza_ordem_automatico, usa_ordem_producao_generica,
       filtrar_ordem_venda_linha, localiza_materia_prima_desossa, dias_limite_prod_retroativa
  from tavix_pcp.parametros
 where codigo_empresa = cast(:CODIGO_EMPRESA as numeric))");
}

// Takes no value: the employee is found by the session's database user, so the answer depends on
// who is connected.
QString employee() {
    return QStringLiteral(
        "select /*PRG# 7173*/ encerrar_ordem_producao from tavix_rh.funcionario where username = session_user");
}

// Numbers the rows of each scheduling date from 0, mothers first, then by priority and order
// number: a mother and two orders on one date get 0, 1 and 2. The date is compared with its time
// of day, and rows without a date form one group. In the final sort the date counts only for type
// 'P'; otherwise the rows follow mother, priority and number.
QString orderList() {
    return QStringLiteral(
               "select /*PRG# 7173*/ x.*,\n"
               "       row_number() over (partition by x.data_programacao\n"
               "                          order by x.data_programacao, x.tabela_mae desc, x.prioridade, "
               "x.id_tabela_pcp) - 1 as campo_resource\n"
               "  from (\n") +
           branchOrders() + QStringLiteral("\n union all\n") + branchIndustrialised() +
           QStringLiteral("\n union all\n") + branchMothers() + QStringLiteral("\n       ) x\n") +
           QStringLiteral(
               "/* Clausula WHERE */\n"
               "/* Clausula ORDER BY */\n"
               " order by case when cast(:TIPO as varchar) = 'P' then "
               "x.data_programacao end, x.tabela_mae desc, x.prioridade, "
               "x.id_tabela_pcp");
}

// The ending date travels as text because the list hands it out with `to_char`; both must use the
// same pattern. The returned version lets the new row be updated or deleted without reading the
// list again.
QString orderInsert() {
    return QStringLiteral(R"(insert /*PRG# 7173*/ into tavix_pcp.tabela_pcp
       (id_tabela_pcp, codigo_empresa, situacao, prioridade, origem, descricao, data_encerramento,
        finaliza_ordem_automatico, data_programacao, id_familia, quantidade, id_linha_producao, operacao,
        justificativa_reprocesso, lote_abate_etiqueta, turno1, turno2, turno3, turno4, ativa_entrada,
        ativa_saida, id_entidade_terceira, liberado, id_recepcao_produto, producao_conjunta)
values (:ID_TABELA_PCP, :CODIGO_EMPRESA, :SITUACAO, :PRIORIDADE, :ORIGEM, :DESCRICAO,
        to_timestamp(cast(:DATA_ENCERRAMENTO as text), 'DD/MM/YYYY HH24:MI:SS'),
        :FINALIZA_ORDEM_AUTOMATICO, :DATA_PROGRAMACAO, :ID_FAMILIA, :QUANTIDADE, :ID_LINHA_PRODUCAO, :OPERACAO,
        :JUSTIFICATIVA_REPROCESSO, :LOTE_ABATE_ETIQUETA, :TURNO1, :TURNO2, :TURNO3, :TURNO4, :ATIVA_ENTRADA,
        :ATIVA_SAIDA, :ID_ENTIDADE_TERCEIRA, :LIBERADO, :ID_RECEPCAO_PRODUTO, :PRODUCAO_CONJUNTA)
returning xmin::text::bigint as row_version)");
}

// A mother row carries the mother's number as its key: it must never reach tabela_pcp. The
// row version refuses to overwrite what another planner saved since the list was read.
QString orderUpdate() {
    // A failed check raises no error: the statement changes nothing and returns no row, which is
    // how a conflict shows. If the list read version 500 and another save made it 512, an update
    // carrying 500 finds nothing. A successful one returns the new version, which the next save
    // needs. The entry and exit flags and the release are written by the insert but left out here,
    // since the list computes its activity columns from the history and saving them back would
    // replace the stored flags.
    return QStringLiteral(R"(update /*PRG# 7173*/ tavix_pcp.tabela_pcp
   set codigo_empresa = :CODIGO_EMPRESA, situacao = :SITUACAO, prioridade = :PRIORIDADE, origem = :ORIGEM,
       descricao = :DESCRICAO,
       data_encerramento = to_timestamp(cast(:DATA_ENCERRAMENTO as text), 'DD/MM/YYYY HH24:MI:SS'),
       finaliza_ordem_automatico = :FINALIZA_ORDEM_AUTOMATICO, data_programacao = :DATA_PROGRAMACAO,
       id_familia = :ID_FAMILIA, quantidade = :QUANTIDADE, id_linha_producao = :ID_LINHA_PRODUCAO,
       operacao = :OPERACAO, justificativa_reprocesso = :JUSTIFICATIVA_REPROCESSO,
       lote_abate_etiqueta = :LOTE_ABATE_ETIQUETA, turno1 = :TURNO1, turno2 = :TURNO2, turno3 = :TURNO3,
       turno4 = :TURNO4, id_entidade_terceira = :ID_ENTIDADE_TERCEIRA,
       id_recepcao_produto = :ID_RECEPCAO_PRODUTO, producao_conjunta = :PRODUCAO_CONJUNTA
 where id_tabela_pcp = :OLD_ID_TABELA_PCP
   and cast(:OLD_TABELA_MAE as numeric) = 0
   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint)
returning xmin::text::bigint as row_version)");
}

// Same checks as the update. Nothing is returned, so only the number of affected rows tells a
// deletion from a refusal.
QString orderDelete() {
    return QStringLiteral(R"(delete /*PRG# 7173*/ from tavix_pcp.tabela_pcp
 where id_tabela_pcp = :OLD_ID_TABELA_PCP
   and cast(:OLD_TABELA_MAE as numeric) = 0
   and xmin::text::bigint = cast(:OLD_ROW_VERSION as bigint))");
}

// Gives the highest priority in use on the line, or 0 when it has no orders; the statement itself
// adds nothing to it.
QString nextPriority() {
    return QStringLiteral(
        " select /*PRG# 7173*/ coalesce(max(prioridade),0)  prioridade from tavix_pcp.tabela_pcp i \n"
        " where i.id_linha_producao = cast(:ID_LINHA_PRODUCAO as numeric)");
}

// Counts the orders at exactly the same date and time. A given order number leaves that order out,
// so with three on the date, itself included, the result is 2; a null number, as for an order not
// yet stored, counts them all.
QString sameDateCount() {
    return QStringLiteral(R"(select /*PRG# 7184*/ count(*) as campo_resource
  from tavix_pcp.tabela_pcp
 where data_programacao = cast(:DATA_PROGRAMACAO as timestamp)
   and (cast(:ID_TABELA_PCP as numeric) is null or id_tabela_pcp <> cast(:ID_TABELA_PCP as numeric)))");
}

// Inactive lines are found too; `ativa` is returned for the caller to judge.
QString line() {
    return QStringLiteral(
        "SELECT /*PRG# 7173*/ descricao, tipo_processo, codigo_empresa, ativa FROM tavix_pcp.linha_producao \n"
        " WHERE id_linha_producao = cast(:id_linha_producao as numeric) ");
}

// A plain existence test: one row when the order has at least one lot, none otherwise.
QString slaughterLotsOfOrder() {
    return QStringLiteral(R"( select 1 
  from tavix_pcp.ordem_producao op
  join tavix_pcp.ordem_producao_lote opl on opl.id_ordem_producao = op.id_ordem_producao
 where op.id_tabela_pcp = cast(:id_tabela_pcp as numeric)
 limit 1)");
}

// An order not written yet has not run: it reads as programmed.
QString orderActivityState() {
    // The outer coalesce turns a missing row into 'Programada', because a scalar subquery without
    // rows gives null. The inner case repeats the rule of the ordinary branch and has to change
    // along with it, or this state and the list's would differ for the same order.
    return QStringLiteral(R"(select /*PRG# 7173*/ coalesce(
       (select case when h.d = 'Iniciada' and coalesce(h.s, ' ') not in ('A', 'E') then 'Programada' else h.d end
          from tavix_pcp.tabela_pcp t
         cross join lateral (
               select substr(pkg_historico_horas_tabela_pcp.situacao_tabela_pcp(t.id_tabela_pcp), 1, 30) as d,
                      substr(pkg_historico_horas_tabela_pcp.situacao_historico(t.id_tabela_pcp), 1, 1) as s) h
         where t.id_tabela_pcp = cast(:ID_TABELA_PCP as numeric)),
       'Programada') as situacao_tabela_pcp)");
}

// The reception must belong to the given company, and one without a matching entity gives no row.
QString receptionSupplier() {
    return QStringLiteral(R"( SELECT /*PRG #7179*/ e.nome nome_fornecedor, r.certificado_sanitario
   FROM tavix_ven.recepcao_produto r
   JOIN tavix_ven.entidade e ON e.id_entidade = r.id_entidade
  WHERE r.codigo_empresa = cast(:codigo_empresa as numeric)
    AND r.id_recepcao_produto = cast(:id_recepcao_produto as numeric))");
}

// The month before the base date: its number, year, weekday of its first day (1 = Sunday)
// and last day, and the base date's day of month.
QString calendarBase() {
    // For 15 March 2024 the inner select gives 1 February 2024, a Thursday: month 2, year 2024,
    // weekday 4 + 1 = 5, last day 29 and current day 15. Adding a month and taking off a day finds
    // the last day in leap years as well.
    return QStringLiteral(R"(select /*PRG# 7173*/
       extract(month from b.m)::int as mes_inicial,
       extract(year from b.m)::int as ano_inicial,
       extract(dow from b.m)::int + 1 as dia_semana_mes_inicial,
       extract(day from b.m + interval '1 month' - interval '1 day')::int as ultimo_dia_mes_inicial,
       extract(day from cast(:data as date))::int as dia_atual
  from (select date_trunc('month', tavix.add_months(cast(:data as timestamp), -1)) as m) b)");
}

// This is a procedure call, not a query, so there are no rows to read. The casts fix the argument
// types by which the server finds the procedure.
QString theoreticalConsumption() {
    return QStringLiteral(
        "CALL pkg_ficha_tecnica.consumo_teorico(cast(:P_CODIGO_EMPRESA as numeric), cast(:P_DATA_BASE as timestamp))");
}

// Limited to 1 to 4 because an order has just the four columns turno1 to turno4. The rows come in
// no fixed order.
QString plantShifts() {
    return QStringLiteral(
        "select /*PRG# 7173*/ id_turno_producao from tavix_pcp.turno_producao where id_turno_producao between 1 and 4");
}

}  // namespace scheduling::sql
