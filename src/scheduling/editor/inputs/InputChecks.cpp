// The checks before an input row is stored, in the order the planners know them: the
// first failure shows its message and aborts the post; from the account on, a refusal
// also drops what was typed into the row.
#include "OrderInputs.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "framework/core/Messages.h"

namespace inputs {

namespace {
using db::isNullValue;
using db::toNumber;
}  // namespace

// Each check either returns or throws, so a later one runs only on a row that passed those before
// it. The checks also complete the row: the first sets SEQUENCIAL_PRODUTO and the second
// CODIGO_CONTA_CONTABIL, so they are not free of side effects.
void OrderInputs::beforePost() {
    checkProductAndMaterial();
    checkAccount();
    checkWeighings();
    // A cost object not chosen is stored as none.
    if (toNumber(value(QStringLiteral("CODIGO_OBJETO_CUSTO"))) == 0)
        setValue(QStringLiteral("CODIGO_OBJETO_CUSTO"), {});
    checkWarehouse();
}

// The query yields the constant 1 for a match, so a null result means the code is not among the
// order's items. The code is trimmed before it is compared. With showMessage false the answer is
// given silently.
bool OrderInputs::productIsOrderItem(const QString& productCode, bool showMessage) {
    const bool found = !isNullValue(
        conn_->scalar(QStringLiteral("select 1 from tavix_pcp.item_tabela_pcp i\n"
                                     "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                                     " where i.id_tabela_pcp = :ID and p.codigo_produto = :CODIGO limit 1"),
                      {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))},
                       {QStringLiteral("CODIGO"), productCode.trimmed()}}));
    if (!found && showMessage)
        fw::Messages::information(
            tr("ATENÇÃO! Este produto não está relacionado na lista de \"Produtos a Produzir\"."));
    return found;
}

// Looks for the pair of material and product among all stored inputs of the order, with no filter
// on discarded rows or rows of endings. The product is compared with "is not distinct from"
// because joint production stores it as null: a null product then matches another null, where a
// plain "=" would never match.
bool OrderInputs::materialAlreadyInput(const QVariant& material, const QVariant& product, bool showMessage) {
    const db::Result r =
        conn_->query(QStringLiteral("select p.codigo_produto, p.descricao\n"
                                    "  from tavix_pcp.item_tabela_pcp_insumo x\n"
                                    "  left join tavix_ven.produto p on p.sequencial_produto = x.sequencial_produto\n"
                                    " where x.id_tabela_pcp = :ID and x.codigo_material = cast(:MATERIAL as numeric)\n"
                                    "   and x.sequencial_produto is not distinct from cast(:PRODUTO as numeric)\n"
                                    " limit 1"),
                     {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))},
                      {QStringLiteral("MATERIAL"), material},
                      {QStringLiteral("PRODUTO"), product}});
    if (r.rowCount() == 0) return false;
    if (showMessage)
        fw::Messages::information(tr("ATENÇÃO! Material já relacionado como insumo para o produto ") +
                                  r.value(0, 0).toString() + QLatin1Char('-') + r.value(0, 1).toString());
    return true;
}

// Checks 1 to 4.
void OrderInputs::checkProductAndMaterial() {
    // Joint production lifts only the need for a product; the material is required in both cases.
    const bool joint = jointProduction();
    const QString code = value(QStringLiteral("CODIGO_PRODUTO")).toString().trimmed();
    if (code.isEmpty() && !joint) refuse(tr("ATENÇÃO! É necessário informar um produto."));
    if (toNumber(value(QStringLiteral("CODIGO_MATERIAL"))) <= 0)
        refuse(tr("ATENÇÃO! É necessário informar um material."));
    if (joint) {
        // Joint production names no product.
        setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), {});
    } else {
        // productIsOrderItem has already shown its message, so this aborts directly; refuse()
        // would show a second one.
        if (!productIsOrderItem(code, true)) throw db::Abort();
        // The row is stored under the product's sequence number, not the typed code. It must be
        // set before the duplicate check below, which reads it.
        setValue(QStringLiteral("SEQUENCIAL_PRODUTO"),
                 conn_->scalar(QStringLiteral("select sequencial_produto from tavix_ven.produto\n"
                                              " where codigo_produto = :CODIGO order by sequencial_produto limit 1"),
                               {{QStringLiteral("CODIGO"), code}}));
    }
    // Only for new rows: a stored row being edited would find itself in the table and be refused.
    if (inserting() && materialAlreadyInput(value(QStringLiteral("CODIGO_MATERIAL")),
                                            value(QStringLiteral("SEQUENCIAL_PRODUTO")), true))
        throw db::Abort();
}

// Check 5: the account the input is consumed under.
void OrderInputs::checkAccount() {
    // The account set on the production line wins; the package function is asked only when that
    // one is empty or zero.
    QVariant account = lineValue(QStringLiteral("codigo_conta_contabil_consumo"));
    if (toNumber(account) == 0)
        account =
            conn_->scalar(QStringLiteral("select pkg_tabela_pcp.conta_contabil_insumo(cast(:MATERIAL as numeric), "
                                         "cast(:OBJETO as numeric), cast(:EMPRESA as numeric))"),
                          {{QStringLiteral("MATERIAL"), value(QStringLiteral("CODIGO_MATERIAL"))},
                           {QStringLiteral("OBJETO"), lineValue(QStringLiteral("codigo_objeto_custo"))},
                           {QStringLiteral("EMPRESA"), lineValue(QStringLiteral("codigo_empresa"))}});
    // refuseAndCancel throws, so the assignment below is reached only with a nonzero account.
    if (toNumber(account) == 0)
        refuseAndCancel(tr("Conta Contábil não Cadastrada! Verifique o Cadastro de Linha de Produção."));
    setValue(QStringLiteral("CODIGO_CONTA_CONTABIL"), account);
}

// Check 6: a typed input may not stand for a product already weighed in the order.
void OrderInputs::checkWeighings() {
    // Generated rows (any ORIGEM but M) and discarded rows skip the check. So a typed material
    // that has been weighed can still be stored when it is marked as discarded.
    if (value(QStringLiteral("ORIGEM")).toString() != QLatin1String("M") ||
        toNumber(value(QStringLiteral("DESCARTAR"))) == 1)
        return;
    // A weighing counts when it is flagged as production and not cancelled, a null cancelado being
    // taken as not cancelled. It is matched through the product's material code, since the input
    // row names a material and the weighing names a product.
    const bool weighed = !isNullValue(conn_->scalar(
        QStringLiteral("select 1 from tavix_pcp.lote_entrada le\n"
                       "  join tavix_ven.produto p on p.sequencial_produto = le.sequencial_produto\n"
                       " where le.id_tabela_pcp = :ID and le.producao = 1 and coalesce(le.cancelado, 0) = 0\n"
                       "   and p.codigo_material = cast(:MATERIAL as numeric)\n"
                       " limit 1"),
        {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))},
         {QStringLiteral("MATERIAL"), value(QStringLiteral("CODIGO_MATERIAL"))}}));
    if (weighed)
        refuseAndCancel(
            tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"));
}

// Check 7.
void OrderInputs::checkWarehouse() {
    // Any nonzero warehouse passes; whether it exists is not looked up here.
    if (toNumber(value(QStringLiteral("CODIGO_ALMOXARIFADO"))) != 0) return;
    const QVariant line = orderValue(QStringLiteral("ID_LINHA_PRODUCAO"));
    refuseAndCancel(tr("Almoxarifado de Insumos não preenchido na Linha Produção: ") +
                    QString::number(toNumber(line), 'f', 0) + QStringLiteral(" - ") +
                    lineValue(QStringLiteral("descricao")).toString() + tr(". Por favor Verifique!"));
}

// Never returns normally. The callers rely on that and carry on without a return of their own. The
// row keeps what was typed, so the user can correct it.
void OrderInputs::refuse(const QString& text) const {
    fw::Messages::information(text);
    throw db::Abort();
}

// The edit is cancelled before the throw, since nothing after the throw would run. As with
// refuse(), control does not come back to the caller.
void OrderInputs::refuseAndCancel(const QString& text) {
    fw::Messages::warning(text);
    Q_Insumos.cancel();
    throw db::Abort();
}

}  // namespace inputs
