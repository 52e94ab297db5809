/*
 * Reads one ended order for the consumption screens and supplies the SQL for the lists around it:
 * lines, orders, inputs and the update of an input. The keyed read and the order list share one
 * column fragment, so a row shows the same values in both. The keyed read brings its conditions
 * back as columns instead of filtering on them, which lets the reader name the exact reason when
 * it refuses an order. The ending id runs through all of this, and 0 stands for the order as a
 * whole.
 */
#include "ConsumptionOrder.h"

#include "db/Connection.h"
#include "db/Values.h"
#include "lifecycle/Refusal.h"

namespace consumption {

namespace {

// The columns of a list row; the keyed read below repeats them for one order. UTF-8 text
// (the kinds of process and of ending are named in Portuguese).
const char* const kRowColumns =
    "t.id_tabela_pcp, t.descricao, t.data_programacao, t.codigo_empresa,\n"
    "       coalesce(t.producao_conjunta, 0) as producao_conjunta,\n"
    "       case l.tipo_processo when 'D' then 'Desossa' when 'M' then 'Miúdos' when 'T' then 'Tendal'\n"
    "                            when 'E' then 'Embutidos' when 'I' then 'Industrializado' end as processo,\n"
    "       l.descricao as linha_producao,\n"
    // An order finalised as a whole shows its own stamp; a pending one its ending's.
    "       case when t.data_finalizacao_consumo is not null then t.data_finalizacao_consumo\n"
    "            else e.data_finalizacao_consumo end as data_finalizacao_consumo,\n"
    "       t.usuario_finalizacao_consumo,\n"
    "       l.tipo_movimentacao_requisicao as codigo_tipo_movimentacao,\n"
    "       coalesce(e.data_encerramento, t.data_encerramento) as data_encerramento,\n"
    "       case when coalesce(l.permite_fechar_op_elaboracao, 0) = 1 then\n"
    "            case e.tipo_encerramento when 'E' then 'Produção em Elaboração' when 'F' then 'Produçao Finalizada'\n"
    "            end end as descricao_elaboracao,\n"
    "       e.id_tabela_pcp_encerramento, e.tipo_encerramento, t.id_linha_producao,\n"
    "       e.usuario_finalizacao_consumo as usuario_finalizacao_encerramento";

// The left joins keep the order's row even when its line, parameters or ending are absent, so that
// no row at all means the order itself is gone. An order without a line gets da_linha_usuario
// false, since the exists finds nothing. The embedded fragment relies on the aliases t, l and e,
// which must keep their names here and in orders().
const QString kOrder = QStringLiteral(
                           "select /*PRG# 9091*/ %1,\n"
                           "       exists (select 1 from tavix_pcp.usuario_linha_producao u\n"
                           "                where u.id_linha_producao = l.id_linha_producao\n"
                           "                  and u.usuario = trim(session_user))\n"
                           "         and coalesce(l.ativa, 0) = 1\n"
                           "         and l.codigo_empresa in (select codigo_empresa from tavix.empresas_permitidas)\n"
                           "         as da_linha_usuario,\n"
                           "       coalesce(l.controlar_insumo, 0) as controlar_insumo,\n"
                           "       p.codigo_empresa is not null as tem_parametros\n"
                           "  from tavix_pcp.tabela_pcp t\n"
                           "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
                           "  left join tavix_pcp.parametros p on p.codigo_empresa = t.codigo_empresa\n"
                           "  left join tavix_pcp.tabela_pcp_encerramento e\n"
                           "         on e.id_tabela_pcp = t.id_tabela_pcp\n"
                           "        and e.id_tabela_pcp_encerramento = cast(:ENCERRAMENTO as numeric)\n"
                           " where t.id_tabela_pcp = :ID")
                           .arg(QString::fromUtf8(kRowColumns));

// Writes the id without exponent or decimals: 10000000 stays as it is instead of becoming 1e+07.
QString number(double id) { return QString::number(id, 'f', 0); }

}  // namespace

// The first failing test decides the reason given, so their order matters: the row must be known
// to exist before any column of row 0 is read. The order is built only after every test has
// passed.
ConsumptionOrder readConsumptionOrder(db::Connection& conn, double orderId, double endingId) {
    using Why = ConsumptionTexts::NotListed;
    const db::Result r =
        conn.query(kOrder, {{QStringLiteral("ID"), orderId}, {QStringLiteral("ENCERRAMENTO"), endingId}});
    // Always throws, so nothing after a call to it runs.
    auto refuse = [&](Why why) { throw lifecycle::Refusal(ConsumptionTexts::notListed(orderId, why)); };
    if (r.rowCount() == 0) refuse(Why::Gone);
    auto at = [&](const char* name) { return r.value(0, r.columnIndex(QLatin1String(name))); };
    if (!at("da_linha_usuario").toBool()) refuse(Why::LineNotOfUser);
    if (db::toNumber(at("controlar_insumo")) != 1) refuse(Why::InputsNotControlled);
    if (!at("tem_parametros").toBool()) refuse(Why::NoParameters);
    // An ending of another order does not join and leaves the e columns null. The ending date
    // would then fall back to the order's own, and the next test could pass, so the mismatch has
    // to be caught here. With ending 0 a null is expected and the test is skipped.
    if (endingId != 0 && db::isNullValue(at("id_tabela_pcp_encerramento"))) refuse(Why::EndingNotOfOrder);
    // This is the joined ending's date, or the order's own when there is none.
    if (db::isNullValue(at("data_encerramento"))) refuse(Why::NotEnded);

    ConsumptionOrder o;
    o.orderId = orderId;
    o.endingId = endingId;
    o.endingKind = at("tipo_encerramento").toString();
    o.company = db::toNumber(at("codigo_empresa"));
    o.line = db::toNumber(at("id_linha_producao"));
    o.lineName = at("linha_producao").toString();
    o.description = at("descricao").toString();
    o.process = at("processo").toString();
    o.programming = at("data_programacao").toDateTime();
    o.ended = at("data_encerramento").toDateTime();
    o.elaboration = at("descricao_elaboracao").toString();
    o.movementType = at("codigo_tipo_movimentacao");
    o.jointProduction = db::toNumber(at("producao_conjunta")) == 1;
    o.finalised = at("data_finalizacao_consumo").toDateTime();
    // The order's own user comes first, as its stamp does in the column fragment. The ending's
    // user is taken only when an ending was asked for and the order has no user: with ending 7 and
    // a null order user, the name comes from ending 7.
    o.finalisedBy =
        at(endingId != 0 && db::isNullValue(at("usuario_finalizacao_consumo")) ? "usuario_finalizacao_encerramento"
                                                                               : "usuario_finalizacao_consumo")
            .toString();
    return o;
}

namespace sql {

QString order() { return kOrder; }

// The line tests match those behind the refusals in readConsumptionOrder: active, controlling
// inputs, of a permitted company and granted to the user. Sorting by campo_ordem puts the current
// company's lines first, other companies' next and the "all" entry last, each group by name. That
// entry's id 0 is the value that switches off the line filter in orders().
QString lines() {
    return QStringLiteral(
        "select /*PRG# 9091*/ l.id_linha_producao, l.codigo_empresa, l.descricao,\n"
        "       case when l.codigo_empresa = pkg_tavix.get_empresa() then 1 else 2 end as campo_ordem\n"
        "  from tavix_pcp.linha_producao l\n"
        " where coalesce(l.ativa, 0) = 1\n"
        "   and coalesce(l.controlar_insumo, 0) = 1\n"
        "   and l.codigo_empresa in (select codigo_empresa from tavix.empresas_permitidas)\n"
        "   and exists (select 1 from tavix_pcp.usuario_linha_producao u\n"
        "                where u.id_linha_producao = l.id_linha_producao and u.usuario = trim(session_user))\n"
        "union all\n"
        "select 0, 0, '< Todas > ', 3\n"
        " order by 4, 3");
}

// Gives one row per ending, or a single row for an order without endings. The period accepts an
// order by its own date or by any of its endings, and then lists all its endings: with endings on
// 10 and 20 March, a period of 1 to 15 March shows both. The final day counts in full, because the
// bound is the start of the next day: 31 March at 23:59 is still before 1 April. A situation other
// than P, F or T lists nothing.
QString orders() {
    // One statement for both states: the pending and the finalised rows differ only in
    // the order's own stamp, which the situation chooses.
    return QStringLiteral(
               "select /*PRG# 9091*/ %1\n"
               "  from tavix_pcp.tabela_pcp t\n"
               "  left join tavix_pcp.linha_producao l on l.id_linha_producao = t.id_linha_producao\n"
               "  join tavix_pcp.parametros p on p.codigo_empresa = t.codigo_empresa\n"
               "  left join tavix_pcp.tabela_pcp_encerramento e on e.id_tabela_pcp = t.id_tabela_pcp\n"
               " where l.controlar_insumo = 1\n"
               "   and (cast(:LINHA_PRODUCAO as numeric) = 0 or t.id_linha_producao = cast(:LINHA_PRODUCAO as "
               "numeric))\n"
               "   and (t.data_encerramento >= cast(:DATA_INICIAL as timestamp)\n"
               "        and t.data_encerramento < cast(:DATA_FINAL as timestamp) + interval '1 day'\n"
               "        or exists (select 1 from tavix_pcp.tabela_pcp_encerramento e2\n"
               "                    where e2.id_tabela_pcp = t.id_tabela_pcp\n"
               "                      and e2.data_encerramento >= cast(:DATA_INICIAL as timestamp)\n"
               "                      and e2.data_encerramento < cast(:DATA_FINAL as timestamp) + interval '1 day'))\n"
               "   and (t.data_finalizacao_consumo is null and cast(:SITUACAO as text) in ('P', 'T')\n"
               "        or t.data_finalizacao_consumo is not null and cast(:SITUACAO as text) in ('F', 'T'))\n"
               " order by t.data_programacao, t.id_tabela_pcp, e.id_tabela_pcp_encerramento")
        .arg(QString::fromUtf8(kRowColumns));
}

// The real consumption is chosen in order: a discarded row shows 0 even if it is traced, a traced
// row shows the sum of its entries (0 without entries), and other rows show the stored value.
// Entries of 10 and 5 thus give 15, whatever consumo_real holds. Ending 0 takes rows of every
// ending but applies the product tests; another ending takes only its own rows and waives them. A
// row without a product fails both "in" tests, so with ending 0 it appears only under joint
// production, and it sorts first.
QString inputs() {
    // A row is listed when the order produced its product (any product under joint
    // production), when that product is one whose production is moved by hand, or always
    // when the rows of one ending are asked for.
    return QStringLiteral(
        "select /*PRG# 9091*/ x.id_tabela_pcp, x.id_item_tabela_pcp_insumo, x.codigo_material,\n"
        "       m.nome as descricao_material, x.codigo_unidade_medida, x.consumo_teorico,\n"
        "       case when coalesce(x.descartar, 0) = 1 then 0\n"
        "            when coalesce(x.insumo_rastreado, 0) = 1 then\n"
        "                 coalesce((select sum(r.quantidade) from tavix_pcp.entrada_insumos_rastreados r\n"
        "                            where r.id_item_tabela_pcp_insumos = x.id_item_tabela_pcp_insumo), 0)\n"
        "            else x.consumo_real end as consumo_real,\n"
        "       x.codigo_almoxarifado, x.codigo_conta_contabil, x.codigo_objeto_custo, x.origem, c.conta,\n"
        "       coalesce(c.possui_centro_custo, 0) as possui_centro_custo,\n"
        "       p.codigo_produto || ' - ' || p.descricao as descricao_produto,\n"
        "       x.codigo_almoxarifado_anterior, x.codigo_objeto_custo_anterior,\n"
        "       coalesce(x.descartar, 0) as descartar, coalesce(x.insumo_rastreado, 0) as insumo_rastreado\n"
        "  from tavix_pcp.item_tabela_pcp_insumo x\n"
        "  join tavix_mat.material m on m.codigo_material = x.codigo_material\n"
        "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = x.id_tabela_pcp\n"
        "  left join tavix_fis.conta_contabil c on c.codigo_conta_contabil = x.codigo_conta_contabil\n"
        "  left join tavix_ven.produto p on p.sequencial_produto = x.sequencial_produto\n"
        " where x.id_tabela_pcp = :ID_TABELA_PCP\n"
        "   and coalesce(x.requisicao, 0) = 1\n"
        "   and (coalesce(x.id_tabela_pcp_encerramento, 0) = cast(:ID_TABELA_PCP_ENCERRAMENTO as numeric)\n"
        "        or cast(:ID_TABELA_PCP_ENCERRAMENTO as numeric) = 0)\n"
        "   and (cast(:ID_TABELA_PCP_ENCERRAMENTO as numeric) <> 0\n"
        // Uncorrelated sets of the order's products, so that the server hashes them once.
        "        or x.sequencial_produto in (select le.sequencial_produto from tavix_pcp.lote_entrada le\n"
        "                                     where le.id_tabela_pcp = :ID_TABELA_PCP\n"
        "                                       and coalesce(le.producao, 0) = 1)\n"
        "        or x.sequencial_produto in (select i.sequencial_produto from tavix_pcp.item_tabela_pcp i\n"
        "                                      join tavix_ven.produto pm on pm.sequencial_produto = "
        "i.sequencial_produto\n"
        "                                     where i.id_tabela_pcp = :ID_TABELA_PCP and pm.movimentacao_producao = "
        "'M')\n"
        "        or coalesce(t.producao_conjunta, 0) = 1\n"
        "           and (exists (select 1 from tavix_pcp.lote_entrada le\n"
        "                         where le.id_tabela_pcp = :ID_TABELA_PCP and coalesce(le.producao, 0) = 1)\n"
        "                or exists (select 1 from tavix_pcp.item_tabela_pcp i\n"
        "                             join tavix_ven.produto pm on pm.sequencial_produto = i.sequencial_produto\n"
        "                            where i.id_tabela_pcp = :ID_TABELA_PCP and pm.movimentacao_producao = 'M')))\n"
        " order by descricao_produto nulls first, x.id_item_tabela_pcp_insumo");
}

// Sets all six columns on each call, so unchanged values must be bound too or they would be lost.
// The row is found by its key alone, and the bound values replace whatever it holds at that
// moment.
QString updateInput() {
    return QStringLiteral(
        "update tavix_pcp.item_tabela_pcp_insumo\n"
        "   set consumo_real = :CONSUMO_REAL, codigo_almoxarifado = :CODIGO_ALMOXARIFADO,\n"
        "       codigo_conta_contabil = :CODIGO_CONTA_CONTABIL, codigo_objeto_custo = :CODIGO_OBJETO_CUSTO,\n"
        "       codigo_almoxarifado_anterior = :CODIGO_ALMOXARIFADO_ANTERIOR,\n"
        "       codigo_objeto_custo_anterior = :CODIGO_OBJETO_CUSTO_ANTERIOR\n"
        " where id_item_tabela_pcp_insumo = :OLD_ID_ITEM_TABELA_PCP_INSUMO");
}

}  // namespace sql

// Builds the text from a common opening that names the order, followed by the reason. The opening
// ends in a colon, so each reason continues the sentence in lower case.
QString ConsumptionTexts::notListed(double orderId, NotListed why) {
    const QString head =
        tr("Atenção! A Ordem de Produção >> %1 << não consta do Consumo de Insumos: ").arg(number(orderId));
    switch (why) {
        // A deleted order gets a complete sentence of its own, without the common opening.
        case NotListed::Gone:
            return tr("A Ordem de Produção %1 não existe mais (excluída por outro usuário). Atualize a tela.")
                .arg(number(orderId));
        case NotListed::LineNotOfUser:
            return head + tr("a Linha de Produção não está liberada para o usuário.");
        case NotListed::InputsNotControlled:
            return head + tr("a Linha de Produção não controla insumos.");
        case NotListed::NoParameters:
            return head + tr("a empresa da Ordem de Produção não possui parâmetros do PCP.");
        case NotListed::EndingNotOfOrder:
            return head + tr("o encerramento informado não pertence a ela.");
        case NotListed::NotEnded:
            return head + tr("a produção ainda não foi encerrada.");
        case NotListed::OutsideFilters:
            return head + tr("ela não está entre as ordens da linha e do período de encerramento.");
    }
    // Reached only by a value outside the cases above; the text then names the order without a
    // reason.
    return head;
}

}  // namespace consumption
