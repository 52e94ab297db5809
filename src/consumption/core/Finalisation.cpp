/*
 * Stamps or clears the day and user that mark an order's consumption, or one ending's, as
 * finalised. Both operations open a transaction, lock and re-read the target, test its flags,
 * write the audit row, stamp and commit last, so a refusal thrown on the way leaves before the
 * commit. Finalising also passes every stored input row through the storeroom, account and cost
 * object checks, which reopening leaves out. The SQL constants return columns by position, so a
 * select list and the code reading it have to change together. The message functions at the end
 * supply the refusal texts.
 */
#include "Finalisation.h"

#include "ConsumptionOrder.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "lifecycle/Audit.h"
#include "lifecycle/LockedOrder.h"
#include "lifecycle/OrderTransaction.h"

namespace consumption {

namespace {

// Ids travel as doubles, and Qt's default format keeps six significant digits: 1234567 would
// appear as 1.23457e+06. Fixed notation with no decimals prints 1234567.
QString number(double id) { return QString::number(id, 'f', 0); }

// Where the target stands as stored: closed and finalised, of the ending or of the order.
const QString kAlvo = QStringLiteral(
    "select case when cast(:ENCERRAMENTO as numeric) <> 0 then e.data_fechamento else t.data_fechamento end,\n"
    "       case when cast(:ENCERRAMENTO as numeric) <> 0 then e.data_finalizacao_consumo\n"
    "            else t.data_finalizacao_consumo end,\n"
    "       (select min(d) from (select t.data_encerramento as d\n"
    "                            union all\n"
    "                            select x.data_encerramento from tavix_pcp.tabela_pcp_encerramento x\n"
    "                             where x.id_tabela_pcp = t.id_tabela_pcp) s)\n"
    "  from tavix_pcp.tabela_pcp t\n"
    "  left join tavix_pcp.tabela_pcp_encerramento e\n"
    "         on e.id_tabela_pcp = t.id_tabela_pcp and e.id_tabela_pcp_encerramento = cast(:ENCERRAMENTO as numeric)\n"
    " where t.id_tabela_pcp = :ID");

// A null flag counts as 0, which leaves the account and cost object optional on the input rows.
const QString kContabilizar = QStringLiteral(
    "select coalesce(contabilizar, 0) from tavix_mat.tipo_movimentacao where codigo_tipo_movimentacao = :TIPO");

// The input rows as the detail lists them, with what the checks need beside each.
const QString kLinhas = QStringLiteral(
    "select i.codigo_material, coalesce(i.consumo_teorico, 0), coalesce(i.consumo_real, 0), i.descartar,\n"
    "       coalesce(i.codigo_almoxarifado, 0), a.codigo_empresa, a.codigo_almoxarifado is not null,\n"
    "       coalesce(i.codigo_conta_contabil, 0), i.possui_centro_custo, coalesce(i.codigo_objeto_custo, 0),\n"
    "       (select coalesce(sum(s.consumo_real), 0) from tavix_pcp.item_tabela_pcp_insumo s\n"
    "         where s.id_tabela_pcp = i.id_tabela_pcp\n"
    "           and s.codigo_material in (select sub.codigo_material from tavix_pcp.ficha_tecnica_item_sub sub\n"
    "                                       join tavix_pcp.ficha_tecnica_item fi\n"
    "                                         on fi.id_ficha_tecnica_item = sub.id_ficha_tecnica_item\n"
    "                                      where fi.codigo_material = i.codigo_material))\n"
    "  from (%1) i\n"
    "  left join tavix_mat.v_almoxarifado a on a.codigo_almoxarifado = i.codigo_almoxarifado\n"
    " order by i.descricao_produto nulls first, i.id_item_tabela_pcp_insumo");

// Q_BuscaContaGrupo: the active account of the company or of the company it is a branch of.
const QString kContaGrupo = QStringLiteral(
    "select c.conta, pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) as ultimo_nivel,\n"
    "       coalesce(c.visivel_financeiro, 0), c.ativa\n"
    "  from tavix_fis.conta_contabil c\n"
    " where c.codigo_conta_contabil = :CONTA\n"
    "   and coalesce(c.ativa, 0) = 1\n"
    "   and (c.codigo_empresa = :EMPRESA\n"
    "        or exists (select 1 from tavix_fis.filial f\n"
    "                    where f.codigo_empresa = c.codigo_empresa and f.codigo_empresa_filial = :EMPRESA))");

// Q_ContaContabil's count of linked objects, and whether the object is one the user may
// use (active, linked to the user as an active employee) and, when the account has more
// than one, linked to the account.
const QString kObjetoPermitido = QStringLiteral(
    "select exists (select 1 from tavix_ger.objeto_custo o\n"
    "                 join tavix_ger.objeto_custo_funcionario ofu on ofu.codigo_objeto_custo = o.codigo_objeto_custo\n"
    "                 join tavix_rh.funcionario f on f.codigo_funcionario = ofu.codigo_funcionario\n"
    "                where o.codigo_objeto_custo = :OBJETO and coalesce(o.ativo, 0) = 1\n"
    "                  and f.username = session_user and coalesce(f.ativo, 0) = 1\n"
    "                  and ((select count(*) from tavix_fis.conta_contabil_objeto_custo k\n"
    "                         where k.codigo_conta_contabil = :CONTA) <= 1\n"
    "                       or exists (select 1 from tavix_fis.conta_contabil_objeto_custo k\n"
    "                                   where k.codigo_conta_contabil = :CONTA\n"
    "                                     and k.codigo_objeto_custo = o.codigo_objeto_custo)))");

// %1 and %2 take SQL fragments, not values: stamp() fills them with fixed expressions or with
// null. Text from outside belongs in a bound parameter instead.
const QString kCarimbaOrdem = QStringLiteral(
    "update tavix_pcp.tabela_pcp set data_finalizacao_consumo = %1, usuario_finalizacao_consumo = %2\n"
    " where id_tabela_pcp = :ID");
// The key is the ending's id alone. That the ending belongs to the locked order rests on
// readConsumptionOrder having refused any other pairing beforehand.
const QString kCarimbaEncerramento = QStringLiteral(
    "update tavix_pcp.tabela_pcp_encerramento set data_finalizacao_consumo = %1, usuario_finalizacao_consumo = %2\n"
    " where id_tabela_pcp_encerramento = :ENCERRAMENTO");

// The stored dates reduced to whether each is set. With an ending named, closed and finalised
// speak of that ending, otherwise of the order. The ended flag is wider: it is true once the order
// or any one of its endings has an end date.
struct Target {
    bool closed = false;
    bool finalised = false;
    bool ended = false;
};

// Binds an ending id of 0 for the whole order, which makes the query's case expressions pick the
// order's own dates. An ending that is not of this order joins to nothing, so its dates read as
// null.
Target readTarget(db::Connection& conn, const FinalisationRequest& request) {
    const db::Result r = conn.query(
        kAlvo, {{QStringLiteral("ID"), request.orderId}, {QStringLiteral("ENCERRAMENTO"), request.endingId}});
    Target t;
    // With no such order the flags stay false, and both callers then refuse: finalising as not
    // ended, reopening as not finalised.
    if (r.rowCount() == 0) return t;
    t.closed = !db::isNullValue(r.value(0, 0));
    t.finalised = !db::isNullValue(r.value(0, 1));
    t.ended = !db::isNullValue(r.value(0, 2));
    return t;
}

// Locks the order, reads it again from the ids and what the operation depends on.
std::pair<ConsumptionOrder, Target> lockAndRead(db::Connection& conn, const FinalisationRequest& request) {
    // The lock has to come before both reads. Read first, and another session could finalise or
    // close the order in between, leaving the checks to judge an outdated state.
    lifecycle::lockOrder(conn, request.orderId);
    ConsumptionOrder order = readConsumptionOrder(conn, request.orderId, request.endingId);
    // readTarget works from the request, so moving the order out first takes nothing it needs.
    return {std::move(order), readTarget(conn, request)};
}

// Throws at the first failed rule and writes nothing, so it has to run before audit() and stamp().
// An order without input rows passes once its line has a movement type.
void checkRows(db::Connection& conn, const ConsumptionOrder& order) {
    if (db::isNullValue(order.movementType)) throw FinalisationRefusal(FinalisationTexts::noMovementType());
    const bool posted = db::toNumber(conn.scalar(kContabilizar, {{QStringLiteral("TIPO"), order.movementType}})) == 1;
    const db::Result rows =
        conn.query(kLinhas.arg(sql::inputs()), {{QStringLiteral("ID_TABELA_PCP"), order.orderId},
                                                {QStringLiteral("ID_TABELA_PCP_ENCERRAMENTO"), order.endingId}});
    for (int i = 0; i < rows.rowCount(); ++i) {
        // Reads a column of the current row by its place in kLinhas: 1 and 2 are theoretical and
        // real consumption, 4 to 6 the storeroom, 7 to 9 the account and cost object, 10 the
        // substitutes' total.
        auto num = [&](int c) { return db::toNumber(rows.value(i, c)); };
        const QString material = rows.value(i, 0).toString();
        const bool discarded = num(3) == 1;
        // A material expected but not consumed is accepted if it was discarded or a substitute was
        // used. With theoretical 10 and real 0, a substitutes' total of 0 refuses the row, while a
        // total of 4 lets it pass. That total covers the whole order, even when one ending is
        // being finalised.
        if (num(1) > 0 && num(2) <= 0 && !discarded && num(10) <= 0)
            throw FinalisationRefusal(FinalisationTexts::zeroConsumption(material));
        const double storeroom = num(4);
        // Null was read as 0, so this catches a storeroom left blank. It comes before the lookup
        // test, which would also fail for a blank but gives a text that does not name the
        // material.
        if (storeroom == 0) throw FinalisationRefusal(FinalisationTexts::noStoreroom(material));
        if (!rows.value(i, 6).toBool()) throw FinalisationRefusal(FinalisationTexts::storeroomUnknown());
        // The storeroom's company is null when the lookup found nothing, so this comparison relies
        // on the test before it.
        if (num(5) != order.company) throw FinalisationRefusal(FinalisationTexts::storeroomOfOtherCompany());
        const double account = num(7);
        const double costObject = num(9);
        if (posted) {
            // The second argument marks the refusal as information rather than a warning. The cost
            // object is demanded only after the account is known to be present.
            if (account == 0) throw FinalisationRefusal(FinalisationTexts::accountRequired(material), true);
            if (num(8) == 1 && costObject == 0)
                throw FinalisationRefusal(FinalisationTexts::costObjectRequired(material), true);
        }
        // Reached with no account only when the movement type does not require one; the row then
        // skips the account and cost object lookups.
        if (account == 0) continue;
        const db::Result group =
            conn.query(kContaGrupo, {{QStringLiteral("CONTA"), account}, {QStringLiteral("EMPRESA"), order.company}});
        // No row can mean that the account does not exist, is inactive, or belongs to a company
        // that is neither the order's nor one it is a branch of. All of these give the same text.
        if (group.rowCount() == 0) throw FinalisationRefusal(FinalisationTexts::accountNotOnLine());
        if (db::toNumber(group.value(0, 2)) == 0) throw FinalisationRefusal(FinalisationTexts::accountNotVisible());
        // Non-zero refuses the account: the column holds the result of possui_filhos, not a
        // last-level flag as its alias ultimo_nivel suggests.
        if (db::toNumber(group.value(0, 1)) != 0) throw FinalisationRefusal(FinalisationTexts::accountNotLastLevel());
        // A blank cost object is not looked up. For an account linked to one object or none, the
        // link is not tested; with three linked, the object must be one of them. In both cases it
        // must be active and tied to the session's user as an active employee.
        if (costObject != 0 &&
            !conn.scalar(kObjetoPermitido, {{QStringLiteral("OBJETO"), costObject}, {QStringLiteral("CONTA"), account}})
                 .toBool())
            throw FinalisationRefusal(FinalisationTexts::costObjectNotAllowed());
    }
}

// Without an ending the order alone is stamped, with an 'F' ending both rows, and with any other
// kind the ending alone. Clearing follows the same choice, so reopening an 'F' ending also clears
// the order's stamp.
void stamp(db::Connection& conn, const ConsumptionOrder& order, bool set) {
    // The server supplies both values: its current day with the time cut to midnight, and the
    // login of the database session.
    const QString day = set ? QStringLiteral("date_trunc('day', localtimestamp)") : QStringLiteral("null");
    const QString user = set ? QStringLiteral("session_user") : QStringLiteral("null");
    // One set serves both updates, because binding looks up the names found in the SQL and ignores
    // the rest.
    const db::Params ids{{QStringLiteral("ID"), order.orderId}, {QStringLiteral("ENCERRAMENTO"), order.endingId}};
    // An ending of type 'F' ends the order: its finalisation is the order's too.
    if (!order.hasEnding() || order.endingKind == QLatin1String("F")) conn.exec(kCarimbaOrdem.arg(day, user), ids);
    // A separate test rather than an else, since an 'F' ending needs both updates.
    if (order.hasEnding()) conn.exec(kCarimbaEncerramento.arg(day, user), ids);
}

// Both operations are recorded as UPDATE, so the text is what tells them apart. It carries the
// order's id, also when an ending was the target.
void audit(db::Connection& conn, const FinalisationRequest& request, bool finalise) {
    lifecycle::writeAudit(conn, {request.form,
                                 QStringLiteral("UPDATE"),
                                 QStringLiteral("(%1) - Ordem de Produção: %2")
                                     .arg(finalise ? QStringLiteral("Finalização Consumo Insumos")
                                                   : QStringLiteral("Reabertura Consumo Insumos"),
                                          number(request.orderId)),
                                 {}});
}

}  // namespace

// The order of the tests decides which text the user sees: a target both closed and finalised is
// reported as closed. The row checks come last because they run further queries for each row.
void finaliseConsumption(db::Connection& conn, const FinalisationRequest& request) {
    lifecycle::OrderTransaction tx(conn);
    const auto [order, target] = lockAndRead(conn, request);
    if (!target.ended) throw FinalisationRefusal(FinalisationTexts::notEnded());
    if (target.closed) throw FinalisationRefusal(FinalisationTexts::closed(request.orderId));
    if (target.finalised) throw FinalisationRefusal(FinalisationTexts::alreadyFinalised(request.orderId));
    checkRows(conn, order);
    audit(conn, request, true);
    stamp(conn, order, true);
    tx.commit();
}

// Closed is tested before finalised, so a closed target gets the text saying the finalisation
// can't be undone, whether or not it carries a stamp.
void reopenConsumption(db::Connection& conn, const FinalisationRequest& request) {
    lifecycle::OrderTransaction tx(conn);
    const auto [order, target] = lockAndRead(conn, request);
    if (target.closed) throw FinalisationRefusal(FinalisationTexts::cannotReopen());
    if (!target.finalised) throw FinalisationRefusal(FinalisationTexts::notFinalised(request.orderId));
    audit(conn, request, false);
    stamp(conn, order, false);
    tx.commit();
}

QString FinalisationTexts::notEnded() { return tr("Operação não permitida! Ordem de Produção não esta Encerrada."); }

// The id shown is the order's, even when the closing date found was that of an ending.
QString FinalisationTexts::closed(double orderId) {
    return tr("Operação não permitida! A Ordem de Produção >> %1 << está fechada.").arg(number(orderId));
}

// Raised whenever the stamp is already there after locking, whoever set it.
QString FinalisationTexts::alreadyFinalised(double orderId) {
    return tr("O Consumo de Insumos da Ordem de Produção >> %1 << já foi finalizado por outro usuário. Atualize a "
              "tela.")
        .arg(number(orderId));
}

QString FinalisationTexts::notFinalised(double orderId) {
    return tr("O Consumo de Insumos da Ordem de Produção >> %1 << não está finalizado (reaberto por outro usuário). "
              "Atualize a tela.")
        .arg(number(orderId));
}

QString FinalisationTexts::noMovementType() {
    return tr(
        "Atenção Tipo de Movimentação não informado na Linha de Produção - Aba \"Matéria-Prima / Insumos\" - "
        "Grupo \"Insumos\". Por Favor, verifique!");
}

QString FinalisationTexts::zeroConsumption(const QString& material) {
    return tr("ATENÇÃO: O Consumo Real do Material %1 deve ser maior que zero!").arg(material);
}

QString FinalisationTexts::noStoreroom(const QString& material) {
    return tr("ATENÇÃO: É necessário informar o Almoxarifado do Material %1").arg(material);
}

QString FinalisationTexts::storeroomUnknown() { return tr("Atenção! Almoxarifado não cadastrado."); }

QString FinalisationTexts::storeroomOfOtherCompany() {
    return tr("Atenção! Almoxarifado não pertence a mesma Empresa da Linha de Produção.");
}

QString FinalisationTexts::accountRequired(const QString& material) {
    return tr("ATENÇÃO: O Tipo de Movimentação informado exige que o campo Conta Contábil seja informado para o "
              "Material %1.")
        .arg(material);
}

QString FinalisationTexts::costObjectRequired(const QString& material) {
    return tr("ATENÇÃO: A Conta Contábil informada necessita de Objeto de Custo para o Material %1.").arg(material);
}

QString FinalisationTexts::accountNotOnLine() {
    return tr("ATENÇÃO: Conta contábil não cadastrada na Linha de Produção. Por favor, verifique !");
}

QString FinalisationTexts::accountNotVisible() {
    return tr(
        "ATENÇÃO: Conta contábil cadastrada na Linha de Produção não visível no módulo financeiro. Por favor, "
        "verifique "
        "!");
}

QString FinalisationTexts::accountNotLastLevel() {
    return tr("ATENÇÃO: Conta contábil cadastrada na Linha de Produção não é do último nível. Por favor, verifique !");
}

// The query answers with a single yes or no, so the text has to list all the possible causes. The
// carriage return stays outside the translated strings.
QString FinalisationTexts::costObjectNotAllowed() {
    return tr("Objeto custo não permitido para usuário OU objeto custo não permitido pra conta informada OU ") +
           QLatin1Char('\r') + tr("objeto custo não está ativo, por favor, verifique !");
}

QString FinalisationTexts::cannotReopen() {
    return tr(
        "ATENÇÃO: a finalização da digitação dos consumos não poderá ser desfeita, pois a ordem de produção já "
        "foi fechada.");
}

}  // namespace consumption
