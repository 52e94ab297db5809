#include "ActivationChecks.h"

#include <QDate>
#include <QStringList>

#include "Activation.h"
#include "db/Connection.h"

namespace lifecycle::activationchecks {

namespace {

QString idList(const QList<double>& ids) {
    QStringList s;
    for (double id : ids) s << QString::number(id, 'f', 0);
    return s.join(QLatin1Char(','));
}

QString day(const QVariant& v) { return v.toDate().toString(QStringLiteral("dd/MM/yyyy")); }

// The orders as given, numbered in their order: every statement below starts from it.
const QString kTicked = QStringLiteral(
    "with k as (select u.id, u.ord\n"
    "             from unnest(string_to_array(cast(:IDS as text), ',')::numeric[])\n"
    "                  with ordinality as u(id, ord))");

// The activity of another order x: its input runs when s_x.situacao_historico is 'A' or 'E'
// (the newest period is open in one of those states).
const QString kActivityOfX = QStringLiteral(
    "            cross join lateral pkg_historico_horas_tabela_pcp.situacao_ordem(x.id_tabela_pcp, x.situacao,\n"
    "                                   x.data_encerramento, x.data_fechamento) s_x\n");

// The running orders of each order's line that share a raw material of the order's day with
// it, for the first order that has any. An order switched on before it in the same click
// counts: two orders switched on together would otherwise both end up on one raw material.
const QString kSharedRawMaterial =
    kTicked +
    QStringLiteral(
        ",\n"
        "     o as (select k.id, k.ord, t.id_linha_producao, date_trunc('day', t.data_programacao) as dia\n"
        "             from k\n"
        "             join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = k.id\n"
        "             join tavix_pcp.parametros p on p.codigo_empresa = t.codigo_empresa\n"
        "            where p.localiza_materia_prima_desossa = 1 and t.data_programacao is not null),\n"
        "     c as (select distinct o.ord, x.id_tabela_pcp, x.descricao, pr.descricao as produto\n"
        "             from o\n"
        "             join tavix_pcp.ordem_producao mo on mo.id_tabela_pcp = o.id\n"
        "             join tavix_pcp.ordem_producao mx on mx.sequencial_produto = mo.sequencial_produto\n"
        "                                             and mx.id_tabela_pcp <> o.id\n"
        "                                             and mx.data >= o.dia and mx.data < o.dia + interval '1 day'\n"
        "             join tavix_pcp.tabela_pcp x on x.id_tabela_pcp = mx.id_tabela_pcp and x.origem = 'P'\n"
        "                                        and x.id_linha_producao = o.id_linha_producao\n"
        "             join tavix_ven.produto pr on pr.sequencial_produto = mo.sequencial_produto\n") +
    kActivityOfX +
    QStringLiteral(
        "            where s_x.situacao_historico in ('A', 'E')\n"
        "               or exists (select 1 from o antes where antes.id = x.id_tabela_pcp and antes.ord < o.ord))\n"
        "select c.id_tabela_pcp, c.descricao, c.produto\n"
        "  from c\n"
        " where c.ord = (select min(ord) from c)\n"
        " order by c.id_tabela_pcp, c.produto");

// For each order, its process on the line (the greatest among its items' processes that the
// line has) and the process that follows it; when that one weighs its input automatically,
// the raw materials of the orders running there from the order's day on (any day for an
// order without one). The first order that fails: no such raw material at all, or an item of
// the order in its process whose product is found there other than exactly once.
const QString kNextProcess =
    kTicked +
    QStringLiteral(
        ",\n"
        "     o as (select k.id, k.ord, t.id_linha_producao as linha, date_trunc('day', t.data_programacao) as dia,\n"
        "                  pr.processo\n"
        "             from k\n"
        "             join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = k.id\n"
        "            cross join lateral (\n"
        "                  select max(i.id_processo) as processo\n"
        "                    from tavix_pcp.item_tabela_pcp i\n"
        "                    join tavix_pcp.linha_producao_processo lp on lp.id_linha_producao = t.id_linha_producao\n"
        "                                                              and lp.id_processo = i.id_processo\n"
        "                   where i.id_tabela_pcp = t.id_tabela_pcp) pr\n"
        "            where pr.processo is not null),\n"
        "     n as (select o.*, q.proximo\n"
        "             from o\n"
        "            cross join lateral (\n"
        "                  select s.proximo\n"
        "                    from (select lp.id_processo, lead(lp.id_processo) over w as proximo,\n"
        "                                 lead(lp.pesagem_entrada) over w as pesagem\n"
        "                            from tavix_pcp.linha_producao_processo lp\n"
        "                           where lp.id_linha_producao = o.linha\n"
        "                          window w as (order by lp.sequencia, lp.id_linha_producao_processo)) s\n"
        "                   where s.id_processo = o.processo and s.pesagem = 'A') q),\n"
        "     m as (select n.id, mp.sequencial_produto, mp.id_tabela_pcp, mp.id_ordem_producao\n"
        "             from n\n"
        "             join tavix_pcp.ordem_producao mp on mp.id_processo = n.proximo\n"
        "             join tavix_pcp.tabela_pcp x on x.id_tabela_pcp = mp.id_tabela_pcp and x.id_linha_producao = "
        "n.linha\n"
        "                                        and (n.dia is null or x.data_programacao >= n.dia)\n") +
    kActivityOfX +
    QStringLiteral(
        "            where s_x.situacao_historico in ('A', 'E'))\n"
        "select pp.descricao, cast(n.dia as date), exists (select 1 from m where m.id = n.id) as alguma,\n"
        "       f.produto, f.qtde, f.ops\n"
        "  from n\n"
        "  join tavix_pcp.processo pp on pp.id_processo = n.proximo\n"
        "  left join lateral (\n"
        "       select pr.codigo_produto || ' - ' || pr.descricao as produto, c.qtde, c.ops\n"
        "         from tavix_pcp.item_tabela_pcp i\n"
        "         join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        "        cross join lateral (\n"
        "              select count(*) as qtde,\n"
        "                     left(string_agg('OP ' || m.id_tabela_pcp::text, ', '\n"
        "                                     order by m.id_tabela_pcp, m.id_ordem_producao), 100) as ops\n"
        "                from m where m.id = n.id and m.sequencial_produto = i.sequencial_produto) c\n"
        "        where i.id_tabela_pcp = n.id and i.id_processo = n.processo and c.qtde <> 1\n"
        "        order by i.id_item_tabela_pcp\n"
        "        limit 1) f on true\n"
        " where not exists (select 1 from m where m.id = n.id) or f.produto is not null\n"
        " order by n.ord\n"
        " limit 1");

// op_abertas answers from the line and the order's programming day only (the orders it names
// are programmed before that day, so never the order itself): it is asked once per day, for
// the first order of that day, and the answer serves every order of the day. A click over
// many orders would otherwise scan the line's open orders once per order.
const QString kOpenOrders =
    kTicked + QStringLiteral(
                  ",\n"
                  "     d as (select k.id, k.ord, date_trunc('day', t.data_programacao) as dia\n"
                  "             from k left join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = k.id),\n"
                  "     a as materialized (\n"
                  "          select r.dia, pkg_tabela_pcp.op_abertas(r.id, cast(:LINHA as numeric)) as texto\n"
                  "            from (select distinct on (d.dia) d.dia, d.id from d order by d.dia, d.ord) r)\n"
                  "select coalesce(a.texto, '')\n"
                  "  from d left join a on a.dia is not distinct from d.dia\n"
                  " order by d.ord");

// The destination is the greatest line and the greatest process among the order's items
// that name both. The candidates there are the company's orders awaiting approval, open or
// paused that have items in that process; their input is 'A' (awaiting), 'I' (running) or
// 'F'. The one looked at is the first on the order's day (running first), or, when none is
// on that day, the first of all by day; with it the first product of the order's consuming
// items that is not among its raw materials.
const QString kDestinations =
    kTicked +
    QStringLiteral(
        ",\n"
        "     o as (select k.id, k.ord, t.codigo_empresa, cast(date_trunc('day', t.data_programacao) as date) as dia,\n"
        "                  d.linha, d.processo\n"
        "             from k\n"
        "             join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = k.id\n"
        "            cross join lateral (\n"
        "                  select max(i.id_linha_producao_destino) as linha, max(i.id_processo_destino) as processo,\n"
        "                         max(i.gera_consumo_auto_op_destino) as gera\n"
        "                    from tavix_pcp.item_tabela_pcp i\n"
        "                   where i.id_tabela_pcp = t.id_tabela_pcp\n"
        "                     and i.id_linha_producao_destino is not null and i.id_processo_destino is not null) d\n"
        "            where d.gera = 1),\n"
        "     c as (select o.id, x.id_tabela_pcp as destino, cast(date_trunc('day', x.data_programacao) as date) as "
        "dia,\n"
        "                  case when x.situacao = 'W' then 'A'\n"
        "                       when s_x.situacao_historico in ('A', 'E') then 'I' else 'F' end as entrada\n"
        "             from o\n"
        "             join tavix_pcp.tabela_pcp x on x.codigo_empresa = o.codigo_empresa\n"
        "                                        and x.id_linha_producao = o.linha and x.situacao in ('W', 'A', "
        "'P')\n") +
    kActivityOfX +
    QStringLiteral(
        "            where exists (select 1 from tavix_pcp.item_tabela_pcp xi\n"
        "                           where xi.id_tabela_pcp = x.id_tabela_pcp and xi.id_processo = o.processo))\n"
        "select o.id, o.dia, l.descricao, p.descricao,\n"
        "       (select count(*) from c where c.id = o.id and c.dia = o.dia) as no_dia,\n"
        "       (select count(*) from c where c.id = o.id and c.dia = o.dia and c.entrada = 'I') as ativas,\n"
        "       a.destino, a.entrada, a.dia, f.produto\n"
        "  from o\n"
        "  left join tavix_pcp.linha_producao l on l.id_linha_producao = o.linha\n"
        "  left join tavix_pcp.processo p on p.id_processo = o.processo\n"
        "  left join lateral (\n"
        "       select c.destino, c.entrada, c.dia from c where c.id = o.id\n"
        "        order by coalesce(c.dia = o.dia, false) desc, c.dia, c.entrada desc, c.destino\n"
        "        limit 1) a on true\n"
        "  left join lateral (\n"
        "       select pr.codigo_produto || ' - ' || pr.descricao as produto\n"
        "         from tavix_pcp.item_tabela_pcp i\n"
        "         join tavix_ven.produto pr on pr.sequencial_produto = i.sequencial_produto\n"
        "        where i.id_tabela_pcp = o.id and i.gera_consumo_auto_op_destino = 1\n"
        "          and i.id_linha_producao_destino is not null and i.id_processo_destino is not null\n"
        "          and not exists (select 1 from tavix_pcp.ordem_producao mp\n"
        "                           where mp.id_tabela_pcp = a.destino\n"
        "                             and mp.sequencial_produto = i.sequencial_produto)\n"
        "        order by i.id_item_tabela_pcp\n"
        "        limit 1) f on true\n"
        " order by o.ord");

// A destination with two raw materials of one product gives the items the newest of them.
const QString kLink = QStringLiteral(
    "update tavix_pcp.item_tabela_pcp i\n"
    "   set id_ordem_producao_processo = m.id_ordem_producao\n"
    "  from (select distinct on (mp.sequencial_produto) mp.sequencial_produto, mp.id_ordem_producao\n"
    "          from tavix_pcp.ordem_producao mp\n"
    "         where mp.id_tabela_pcp = cast(:DESTINO as numeric)\n"
    "         order by mp.sequencial_produto, mp.id_ordem_producao desc) m\n"
    " where i.id_tabela_pcp = cast(:ORIGEM as numeric) and i.sequencial_produto = m.sequencial_produto");

}  // namespace

QString sharedRawMaterial(db::Connection& conn, const QList<double>& orders) {
    if (orders.isEmpty()) return {};
    const db::Result r = conn.query(kSharedRawMaterial, {{QStringLiteral("IDS"), idList(orders)}});
    if (r.rowCount() == 0) return {};
    QStringList running;
    for (int row = 0; row < r.rowCount(); ++row)
        running << ActivationTexts::runningOrder(r.value(row, 0).toDouble(), r.value(row, 1).toString(),
                                                 r.value(row, 2).toString());
    return ActivationTexts::sharedRawMaterial(running.join(QLatin1Char(',')));
}

QString nextProcess(db::Connection& conn, const QList<double>& orders) {
    if (orders.isEmpty()) return {};
    const db::Result r = conn.query(kNextProcess, {{QStringLiteral("IDS"), idList(orders)}});
    if (r.rowCount() == 0) return {};
    const QString process = r.value(0, 0).toString();
    if (!r.value(0, 2).toBool()) return ActivationTexts::nothingRunningNext(process, day(r.value(0, 1)));
    const QString product = r.value(0, 3).toString();
    if (r.value(0, 4).toInt() > 1) return ActivationTexts::manyRunningNext(product, process, r.value(0, 5).toString());
    return ActivationTexts::notARawMaterialNext(product, process);
}

QList<QString> openOrders(db::Connection& conn, const QList<double>& orders, double line) {
    QList<QString> out;
    if (orders.isEmpty()) return out;
    const db::Result r =
        conn.query(kOpenOrders, {{QStringLiteral("IDS"), idList(orders)}, {QStringLiteral("LINHA"), line}});
    for (int row = 0; row < r.rowCount(); ++row) out << r.value(row, 0).toString();
    return out;
}

QList<Destination> destinations(db::Connection& conn, const QList<double>& orders) {
    QList<Destination> out;
    if (orders.isEmpty()) return out;
    const db::Result r = conn.query(kDestinations, {{QStringLiteral("IDS"), idList(orders)}});
    for (int row = 0; row < r.rowCount(); ++row) {
        Destination d;
        d.order = r.value(row, 0).toDouble();
        const QDate orderDay = r.value(row, 1).toDate();
        const QString line = r.value(row, 2).toString();
        const QString process = r.value(row, 3).toString();
        const qint64 onTheDay = r.value(row, 4).toLongLong();
        const qint64 running = r.value(row, 5).toLongLong();
        const bool found = !r.isNull(row, 6);
        const double destination = r.value(row, 6).toDouble();
        const QDate destinationDay = r.value(row, 8).toDate();
        const QString shown = orderDay.toString(QStringLiteral("dd/MM/yyyy"));
        if (onTheDay > 0 && running < 1)
            d.refusal = ActivationTexts::noRunningDestination(line, process, shown);
        else if (onTheDay > 0 && running > 1)
            d.refusal = ActivationTexts::manyRunningDestinations(line, process, shown);
        else if (!found || r.value(row, 7).toString() == QLatin1String("F"))
            d.refusal = ActivationTexts::noRunningDestination(line, process, shown);
        else if (!orderDay.isValid() || destinationDay != orderDay)
            d.refusal = ActivationTexts::destinationOnAnotherDay(destination, line, process, shown);
        else if (!r.isNull(row, 9))
            d.refusal =
                ActivationTexts::notARawMaterialOfDestination(r.value(row, 9).toString(), destination, line, process);
        else
            d.destination = destination;
        out << d;
    }
    return out;
}

qint64 linkToDestination(db::Connection& conn, double order, double destination) {
    return conn.exec(kLink, {{QStringLiteral("ORIGEM"), order}, {QStringLiteral("DESTINO"), destination}});
}

QString sharedRawMaterialSql() { return kSharedRawMaterial; }
QString nextProcessSql() { return kNextProcess; }
QString openOrdersSql() { return kOpenOrders; }
QString destinationsSql() { return kDestinations; }
QString linkSql() { return kLink; }

}  // namespace lifecycle::activationchecks
