// The checks made before an item is stored, in the order the planners know their
// messages: the first failure shows its message and aborts the post, nothing is written.
#include <QCoreApplication>
#include <QDate>
#include <cmath>

#include "OrderItems.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/itemdialog/ItemLabelsSql.h"
#include "framework/core/Messages.h"

namespace items {

namespace {
using db::toNumber;
// Formats with a fixed number of decimals and a decimal comma: 1234.5 with two decimals gives
// "1234,50". QString::number ignores the locale and adds no thousands separator, so the one dot it
// can produce is the decimal point and the replace cannot touch anything else.
QString fixed(double v, int decimals) {
    return QString::number(v, 'f', decimals).replace(QLatin1Char('.'), QLatin1Char(','));
}
// Puts double quotes around a value inside a message. It does not escape quotes the value may
// contain, which is enough for text that is shown and not parsed.
QString q(const QString& s) { return QStringLiteral("\"") + s + QStringLiteral("\""); }
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
}  // namespace

// The order is part of the behaviour, since the first failure decides which message the planner
// sees. determineSalesOrder comes ahead of the checks that read vIdOrdemVenda. Some steps also
// write to the item: applyDeboningAndTraceability may replace the quantity to produce, which
// checkCustomerOrder then compares, and checkProcesses and checkDestination clear fields that do
// not apply.
void OrderItems::beforePost() {
    determineSalesOrder();
    checkSalesOrderRules();
    checkPiecesWeightsAndDates();
    checkLabels();
    checkProductAndSalesOrder();
    applyDeboningAndTraceability();
    checkProcesses();
    checkDestination();
    checkActivity();
    checkCustomerOrder();
}

// Checks 1 to 3 and the pieces, weights, pallet, address, quantity and date checks (4 to 16).
void OrderItems::checkSalesOrderRules() {
    // Without a sales order there is no slaughter destination to ask, so the counter-mark is not
    // demanded here.
    if (!db::isNullValue(vIdOrdemVenda)) {
        // The demand for a counter-mark is a setting of the slaughter destination, reached through
        // the sales order. The inner join means that an order without a destination returns no row
        // and therefore demands nothing.
        const QVariant demands =
            conn_->scalar(QStringLiteral("select d.exige_controle_contra_marca from tavix_ven.ordem_venda o\n"
                                         "  join tavix_pec.destino_abate d on d.id_destino_abate = o.id_destino_abate\n"
                                         " where o.id_ordem_venda = :OV"),
                          {{QStringLiteral("OV"), vIdOrdemVenda}});
        // An id of zero or less counts as no counter-mark. Whether the chosen counter-mark fits
        // the product, the sales order and the quantity is tested later, in checkLabels.
        if (toNumber(demands) == 1 && itemNumber(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM")) <= 0)
            refuse(tr("ATENÇÃO!  É necessário informar a Contra Marca. Por favor verifique."));
    }
    // The priority is mandatory only while the item dialog shows. A post made without the dialog
    // may leave it at zero, and then the search for duplicates below is skipped too.
    const double priority = itemNumber(QStringLiteral("PRIORIDADE_PRODUCAO"));
    if (dialogShowing && priority <= 0)
        refuse(tr("ATENÇÃO!  É necessário informar a prioridade de produção. Por favor verifique."));
    if (priority > 0) {
        // Looks for another item of the same production order with the same product and the same
        // priority. The item being stored is excluded by its id, as otherwise saving it again
        // unchanged would collide with its own row. One match is enough, hence the limit of 1.
        const db::Result other =
            conn_->query(QStringLiteral("select p.codigo_produto from tavix_pcp.item_tabela_pcp i\n"
                                        "  join tavix_ven.produto p on p.sequencial_produto = i.sequencial_produto\n"
                                        " where i.id_tabela_pcp = :ID and i.sequencial_produto = :PRODUTO\n"
                                        "   and i.prioridade_producao = :PRIORIDADE and i.id_item_tabela_pcp <> :ITEM\n"
                                        " limit 1"),
                         {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))},
                          {QStringLiteral("PRODUTO"), item(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                          {QStringLiteral("PRIORIDADE"), priority},
                          {QStringLiteral("ITEM"), item(QStringLiteral("ID_ITEM_TABELA_PCP"))}});
        // The product code of the match goes into the message, so the planner can find the item
        // that already holds this priority.
        if (other.rowCount() > 0)
            refuse(tr("ATENÇÃO! Já existe um produto ") + q(other.value(0, 0).toString()) + tr(" com a prioridade ") +
                   q(numberText(priority)) + tr(" cadastrado para está ordem de produção. Por favor verifique."));
    }
}

// Mostly compares the item with itself and with the settings of its production line; the database
// is asked only about a blocked address. The two piece limits and the two weight limits are tested
// one by one, so the message names the first one missing.
void OrderItems::checkPiecesWeightsAndDates() {
    if (itemNumber(QStringLiteral("QTD_MINIMA_PECAS")) <= 0)
        refuse(tr("Atenção! Quantidade mínima peças não informada na Aba Parâmetros Adicionais"));
    if (itemNumber(QStringLiteral("QTD_MAXIMA_PECAS")) <= 0)
        refuse(tr("Atenção! Quantidade máxima peças não informada na Aba Parâmetros Adicionais"));
    if (itemNumber(QStringLiteral("LIMITE_MINIMO_PESO")) <= 0)
        refuse(tr("Atenção! Limite Peso Mínimo não informado na Aba Parâmetros Adicionais."));
    if (itemNumber(QStringLiteral("LIMITE_MAXIMO_PESO")) <= 0)
        refuse(tr("Atenção! Limite Peso Máximo não informado na Aba Parâmetros Adicionais."));

    // An empty date converts to an invalid QDateTime. The comparisons below run only when both of
    // their dates are valid, so a missing date is never reported as being out of order.
    const QDateTime slaughter = item(QStringLiteral("DATA_ABATE")).toDateTime();
    const QDateTime label = item(QStringLiteral("DATA_ETIQUETA")).toDateTime();
    const QDateTime production = item(QStringLiteral("DATA_PRODUCAO")).toDateTime();
    // Equal values pass: a label may carry the slaughter date itself, and the same holds for the
    // production date below.
    if (slaughter.isValid() && label.isValid() && slaughter > label)
        refuse(tr("Atenção! Data Etiqueta inválida! A Data deve ser igual ou maior que a Data de Abate."));
    if (slaughter.isValid() && production.isValid() && slaughter > production)
        refuse(tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de Abate."));

    // Read once because two rules depend on it: pallet labels are refused on a line that has
    // lote_abate_etiqueta set, and they need a pallet quantity.
    const bool pallet = itemNumber(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) == 1;
    if (pallet && toNumber(lineValue(QStringLiteral("lote_abate_etiqueta"))) == 1)
        refuse(
            tr("Atenção! Não é possível utilizar impressão de etiqueta Pallet em uma Linha de Produção com o "
               "Controle de Lote Abate ativo!"));
    if (pallet && itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA_PALLET")) == 0)
        refuse(tr("Atenção! Foi marcado para gerar Etiqueta Pallet porém não foi informado a quantidade de produção!"));

    // The address and the automatic addressing flag must be given together or left out together.
    // The two tests below cover the two mixed cases, each with its own message.
    const QVariant address = item(QStringLiteral("ID_ENDERECO_ALMOXARIFADO"));
    const bool automatic = itemNumber(QStringLiteral("ENDERECAR_AUTOMATICAMENTE")) == 1;
    if (automatic && db::isNullValue(address))
        refuse(tr("Atenção! Foi marcado para Endereçar Automaticamente porém não foi informado o Endereço!"));
    if (!automatic && !db::isNullValue(address))
        refuse(tr("Atenção! Foi informado o Endereço porém não foi marcado para Endereçar Automaticamente!"));
    // Tests the quantity as it stands on the item at this point. applyDeboningAndTraceability runs
    // later and may replace it with a computed one.
    if (itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR")) <= 0)
        refuse(tr("Atenção! Informe valor maior que zero no campo \"Quantidade a Produzir\"!"));
    if (!db::isNullValue(address)) {
        // The address counts as blocked when it has situacao 'B' now and also a history row of
        // tipo 'B'. An old block in the history does not matter once the address has another
        // situacao. The newest row supplies the reason, with the id deciding between rows of the
        // same date, and the left join keeps a block that was recorded without a reason.
        const db::Result block = conn_->query(
            QStringLiteral("select h.tipo, m.descricao from tavix_mat.historico_bloqueio_endereco h\n"
                           "  join tavix_mat.endereco_almoxarifado e on e.id_endereco_almoxarifado = "
                           "h.id_endereco_almoxarifado\n"
                           "  left join tavix_mat.motivo_bloqueio_endereco m\n"
                           "         on m.id_motivo_bloqueio_endereco = h.id_motivo_bloqueio_endereco\n"
                           " where h.id_endereco_almoxarifado = :ENDERECO and h.tipo = 'B' and e.situacao = 'B'\n"
                           " order by h.data desc, h.id_historico_bloqueio_endereco desc\n"
                           " limit 1"),
            {{QStringLiteral("ENDERECO"), address}});
        if (block.rowCount() > 0 && block.value(0, 0).toString() == QLatin1String("B"))
            refuse(tr("ATENÇÃO!  Endereço não pode ser utilizado porque ele está bloqueado pelo Motivo: ") +
                   q(block.value(0, 1).toString()));
    }
    // Limits how far the label date may lie ahead, using a number of days set on the production
    // line.
    if (label.isValid()) {
        const double days = toNumber(lineValue(QStringLiteral("dias_futuro_data_etiqueta")));
        // The production date is the starting point when there is one, otherwise the scheduling
        // date of the order. With neither, base is invalid and the limit is not applied.
        const QDate base = production.isValid() ? production.date()
                                                : orderValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date();
        // Compares calendar days without the time. With a production date of 10 March and 5 days
        // allowed, a label of 15 March passes and one of 16 March is refused. The cast drops any
        // fraction of a day, so 5.9 works as 5.
        if (base.isValid() && label.date() > base.addDays(static_cast<qint64>(days)))
            refuse(tr("Data Etiqueta não pode ser maior que ( ") + numberText(days) +
                   tr(") dias da Data Produção, conforme parametrizado na Linha de Produção. Verifique! "));
    }
}

// Checks 17 to 26: language, distribution, pre-payment, counter-mark and allocation.
void OrderItems::checkLabels() {
    const QVariant language = item(QStringLiteral("ID_IDIOMA"));
    // This failure shows its own message box with its own title, so the throw has to follow it
    // explicitly. Without db::Abort the message would appear and the post would still go on.
    if (db::isNullValue(language)) {
        fw::Messages::warning(tr("Atenção! Informe o Idioma na aba \"Layout Etiquetas\""), QStringLiteral("Atenção"));
        throw db::Abort();
    }
    const QVariant product = item(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The language is accepted if it is the product's own label language or one of those listed
    // for it in produto_pcp. The query selects the constant 1, so a null result can only mean that
    // no row matched.
    const QVariant known = conn_->scalar(
        QStringLiteral("select 1 from tavix_ven.produto p\n"
                       " where p.sequencial_produto = :PRODUTO\n"
                       "   and (p.id_idioma_etiqueta = :IDIOMA or exists (select 1 from tavix_ven.produto_pcp c\n"
                       "        where c.sequencial_produto = p.sequencial_produto and c.id_idioma = :IDIOMA))"),
        {{QStringLiteral("PRODUTO"), product}, {QStringLiteral("IDIOMA"), language}});
    if (db::isNullValue(known)) {
        // The name is read only on failure, to tell the planner which language has to be added to
        // the product.
        const QVariant name =
            conn_->scalar(QStringLiteral("select descricao from tavix_pcp.idioma where id_idioma = :I"),
                          {{QStringLiteral("I"), language}});
        fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, kAdvertencia,
                            tr(" Operação não permitida!") + QLatin1Char('\n') +
                                tr("É necessário cadastrar o idioma ") + name.toString() +
                                tr(" no cadastro de produtos.")});
        throw db::Abort();
    }
    // What follows is measured against the sales order. Without one the method ends here, and
    // AtualizaValoresItem further down is not called either.
    if (db::isNullValue(vIdOrdemVenda)) return;

    // Kept for the whole method: the distribution, the advance, the counter-mark and the balance
    // are all compared with this same quantity.
    const double quantity = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR"));
    // The distribution is looked up for the company of the production line, not for the
    // CODIGO_EMPRESA of the order that checkProductAndSalesOrder uses.
    const QVariant lineCompany = lineValue(QStringLiteral("codigo_empresa"));
    if (distribuiProducaoOrdemVenda == 1) {
        const db::Result d = conn_->query(
            QStringLiteral(
                "select quantidade from tavix_ven.item_distribuicao_producao\n"
                " where id_ordem_venda = :OV and codigo_empresa = :EMPRESA and sequencial_produto = :PRODUTO"),
            {{QStringLiteral("OV"), vIdOrdemVenda},
             {QStringLiteral("EMPRESA"), lineCompany},
             {QStringLiteral("PRODUTO"), product}});
        // No distribution at all is kept apart from one that is too small. The planner has to
        // create a record here, whereas a short distribution can be solved by lowering the
        // quantity.
        if (d.rowCount() == 0) {
            fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, kAdvertencia,
                                tr("Não existe Distribuição de Produção cadastrada para a empresa (") +
                                    numberText(toNumber(lineCompany)) + QStringLiteral(")") + QLatin1Char('\n') +
                                    tr("Acesse os cadastros de \"Ordem de Venda\" e \"Distribuição de Produção de "
                                       "Venda\" para poder continuar.")});
            throw db::Abort();
        }
        const double distributed = toNumber(d.value(0, 0));
        // Producing exactly the distributed quantity is allowed: with 500 distributed, 500 passes
        // and 501 is refused.
        if (quantity > distributed)
            refuse(tr("A quantidade distribuida na Ordem de Venda (") + numberText(distributed) +
                   tr(") é menor do que a quantidade a produzir informada(") + numberText(quantity) +
                   QStringLiteral(")"));
    }
    // Pre-payment "Produção": an advance must be bound to the sales order, and cover the item.
    const QVariant bound = conn_->scalar(QStringLiteral("select pkg_item_tabela_pcp.adiantamento_vinculado(:OV)"),
                                         {{QStringLiteral("OV"), vIdOrdemVenda}});
    // The rule itself lives in the database function; a result of 0 stops the item. This comes
    // before the amounts are compared, so a missing advance is reported as missing and not as too
    // low.
    if (toNumber(bound) == 0)
        refuse(tr("Ordem Venda (") + numberText(toNumber(vIdOrdemVenda)) +
               tr(") está utilizando o Pré-Pagamento como \"Produção\" e a mesma não possui uma ordem de pagamento de "
                  "adiantamento vinculada!"));
    // The database function works out the amounts for this product and quantity, so a larger
    // quantity is tested with its own amount and not with a stored one. When it returns no row,
    // there is nothing to compare and the item goes on.
    const db::Result advance =
        conn_->query(QStringLiteral("select percentual, calculado, pago\n"
                                    "  from pkg_item_tabela_pcp.adiantamento_item(:OV, :PRODUTO, :QUANTIDADE)"),
                     {{QStringLiteral("OV"), vIdOrdemVenda},
                      {QStringLiteral("PRODUTO"), product},
                      {QStringLiteral("QUANTIDADE"), quantity}});
    if (advance.rowCount() > 0) {
        const double computed = toNumber(advance.value(0, 1));
        const double paid = toNumber(advance.value(0, 2));
        // Refused only when the computed advance is higher than the paid one; equal amounts pass.
        // The percentage in column 0 serves the message alone.
        if (computed > paid)
            refuse(
                tr("Ordem Venda de Destino, esta utilizando o Pré-Pagamento como \"Produção\" e o valor referente ao "
                   "Adiantamento pago não corresponde aos ") +
                numberText(toNumber(advance.value(0, 0))) +
                tr("% conforme condição de pagamento! Valor Adiantamento Calculado R$") + numberText(computed) +
                tr(" Valor Adiantamento Pago R$") + numberText(paid));
    }
    const QVariant counterMark = item(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"));
    if (toNumber(counterMark) > 0) {
        // Fetches the quantity of the counter-mark, the product and sales order it was made for,
        // and the sum already planned by other items under it. The current item is left out of
        // that sum because its new quantity is added below; counting its stored row as well would
        // charge it twice.
        const db::Result cm = conn_->query(
            QStringLiteral("select c.quantidade, v.sequencial_produto, v.id_ordem_venda,\n"
                           "       (select coalesce(sum(i.quantidade_produzir), 0) from tavix_pcp.item_tabela_pcp i\n"
                           "         where i.id_ov_contra_marca_item = c.id_ov_contra_marca_item\n"
                           "           and i.id_item_tabela_pcp <> :ITEM) as outros\n"
                           "  from tavix_ven.ordem_venda_contra_marca_item c\n"
                           "  join tavix_ven.ordem_venda_item v on v.id_ordem_venda_item = c.id_ordem_venda_item\n"
                           " where c.id_ov_contra_marca_item = :CM"),
            {{QStringLiteral("CM"), counterMark},
             {QStringLiteral("ITEM"), item(QStringLiteral("ID_ITEM_TABELA_PCP"))}});
        if (cm.rowCount() > 0) {
            // The unit only affects the wording of the message: 'P' prints Kg and any other value
            // prints Caixas. The comparison uses the bare numbers.
            const QString unit = item(QStringLiteral("TIPO_UNIDADE_MEDIDA")).toString() == QLatin1String("P")
                                     ? QStringLiteral("Kg")
                                     : QStringLiteral("Caixas");
            // With a counter-mark of 100 and 60 planned by other items, a quantity of 40 gives 100
            // and passes, while 50 gives 110 and is refused.
            const double sum = toNumber(cm.value(0, 3)) + quantity;
            const double limit = toNumber(cm.value(0, 0));
            if (sum > limit)
                refuse(tr("Atenção! A Soma dos Itens a Produzir ") + fixed(sum, 2) + QLatin1Char(' ') + unit +
                       tr(", não pode ser maior que ") + fixed(limit, 2) + QLatin1Char(' ') + unit +
                       tr(" Informado na contra marca! "));
            // Refused only if the products differ both as database values and as numbers. Either
            // kind of equality is enough, so the same id held in two different types does not
            // cause a refusal.
            if (!db::sameValue(cm.value(0, 1), product) && toNumber(cm.value(0, 1)) != toNumber(product))
                refuse(tr("Atenção! Produto informado no item é diferente do produto da contra marca! "));
            // Compares with vIdOrdemVenda, the order the whole method works with, and not with the
            // ID_ORDEM_VENDA field of the item.
            if (toNumber(cm.value(0, 2)) != toNumber(vIdOrdemVenda))
                refuse(tr("Atenção! Ordem de Venda informada no item é diferente do produto da contra marca! "));
        }
    }
    // Has to stay above the next test, which reads SALDO_CONTRATO and TOTAL_ALOCADO from the item,
    // and is reached only once the checks above have passed.
    AtualizaValoresItem();
    // A negative balance means the item goes beyond what the order still allows. Adding it to the
    // quantity gives the part that would still fit: a quantity of 120 with a balance of -20 is
    // shown as 100 left to schedule.
    if (distribuiProducaoOrdemVenda == 1 && itemNumber(QStringLiteral("SALDO_CONTRATO")) < 0) {
        fw::Messages::information(tr("A quantidade a produzir ultrapassou a quantidade programada para esta Ordem de "
                                     "Venda!") +
                                      QLatin1Char('\n') + tr("Programado: ") +
                                      numberText(itemNumber(QStringLiteral("TOTAL_ALOCADO"))) + tr(" A Programar: ") +
                                      numberText(quantity + itemNumber(QStringLiteral("SALDO_CONTRATO"))),
                                  QStringLiteral("Atenção"));
        // The box above is only informative in style; this throw is what prevents the item from
        // being stored.
        throw db::Abort();
    }
}

// Checks 27 to 32: the product, the sales order and what was produced.
void OrderItems::checkProductAndSalesOrder() {
    const double produced = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA"));
    // Once something has been produced, the sales order of a stored item is fixed. Other edits are
    // not stopped by this test, and a new item has no earlier order to change.
    if (editingItem() && itemChanged(QStringLiteral("ID_ORDEM_VENDA")) && produced > 0) {
        fw::Messages::error(tr("Não é possível alterar a \"Ordem de Venda\", pois já existem itens Produzidos !!!"),
                            QStringLiteral("Atenção"));
        throw db::Abort();
    }
    const QVariant product = item(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // The product must belong to the company of the production order, so a sequence number that
    // exists only under another company is reported as not registered. The material code is
    // fetched for the block test that follows.
    const db::Result p =
        conn_->query(QStringLiteral("select p.codigo_material from tavix_ven.produto p\n"
                                    " where p.sequencial_produto = :PRODUTO and p.codigo_empresa = :EMPRESA"),
                     {{QStringLiteral("PRODUTO"), product},
                      {QStringLiteral("EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}});
    // Must come before row 0 is read below. The second argument of refuse names the dialog control
    // that the failure belongs to.
    if (p.rowCount() == 0)
        refuse(tr("Produto não cadastrado. Informe um produto para inclusão da ordem de produção."),
               QStringLiteral("DBEdit4"));
    // The latest entry of the history decides, with the id breaking ties on the same date. A 'B'
    // followed by a later entry of another tipo no longer blocks, and a material without history
    // gives an empty string and passes.
    const QVariant lastBlock = conn_->scalar(
        QStringLiteral("select tipo from tavix_mat.historico_bloqueio_material where codigo_material = :M\n"
                       " order by data desc, id_historico_bloqueio_material desc limit 1"),
        {{QStringLiteral("M"), p.value(0, 0)}});
    if (lastBlock.toString() == QLatin1String("B"))
        refuse(tr("Operação não permitida. Este produto esta bloqueado: ") + QLatin1Char('\n') +
               tr("Verifique o cadastro de produtos."));
    const double quantity = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR"));
    // Both quantities are rounded to thousandths before they are compared, so noise in the
    // floating-point values cannot cause a refusal. Produced 10.0004 against 10 compares 10000
    // with 10000 and passes; 10.001 compares 10001 with 10000 and is refused.
    if (editingItem() && std::round(produced * 1000) > std::round(quantity * 1000))
        refuse(tr(" Atenção: Quantidade à produzir menor que Quantidade produzida! "), QStringLiteral("DBEdit12"));
    // The item's own sales order (the list shows the order's when the item has none).
    const QVariant itemSales = item(QStringLiteral("ID_ORDEM_VENDA"));
    // An item without a sales order of its own skips these checks, even when vIdOrdemVenda holds
    // one.
    if (!db::isNullValue(itemSales)) {
        const QVariant inOrder = conn_->scalar(
            QStringLiteral(
                "select 1 from tavix_ven.ordem_venda_item where id_ordem_venda = :OV and sequencial_produto = "
                ":PRODUTO limit 1"),
            {{QStringLiteral("OV"), itemSales}, {QStringLiteral("PRODUTO"), product}});
        if (db::isNullValue(inOrder)) refuse(tr("Produto inexistente nesta ordem de venda !"));
        const QVariant shipped = conn_->scalar(
            QStringLiteral("select situacao_conclusao_expedicao from tavix_ven.ordem_venda where id_ordem_venda = :OV"),
            {{QStringLiteral("OV"), itemSales}});
        // The shipped state matters only when an edit moves the item to another order, and it is
        // read from the order just chosen. An item that stays on its order can still be edited
        // after shipping.
        if (toNumber(shipped) == 1 && editingItem() && itemChanged(QStringLiteral("ID_ORDEM_VENDA")))
            refuse(tr("Operação não Permitida!") + QLatin1Char('\n') + tr("Ordem de Venda Expedida."));
    }
}

// Does two jobs. First it fills in the computed quantity and the traceability code, whether or not
// the dialog is open; then, only while the dialog shows, it makes the checks on lot, dates and
// layouts. New rules that must also hold without the dialog belong above the early return.
void OrderItems::applyDeboningAndTraceability() {
    const double deboning = itemNumber(QStringLiteral("PERCENTUAL_DESOSSA"));
    const double yield = itemNumber(QStringLiteral("RENDIMENTO_PRODUTO"));
    // Applies only when both percentages are set; otherwise the entered quantity stays. A total
    // weight of 1000 with a yield of 80 and a deboning of 50 gives 1000 * 0.8 * 0.5 = 400, and
    // that replaces whatever was typed.
    if (deboning != 0 && yield != 0)
        Q_ItemTabelaPCP.findField(QStringLiteral("QUANTIDADE_PRODUZIR"))
            ->setValue(toNumber(orderValue(QStringLiteral("PESO_TOTAL"))) * yield / 100 * deboning / 100);
    // The traceability code depends on the slaughter date, so it is removed together with the
    // date. With a date present, a code already filled in is kept and only a blank one is
    // generated.
    if (db::isNullValue(item(QStringLiteral("DATA_ABATE"))))
        Q_ItemTabelaPCP.findField(QStringLiteral("RASTREABILIDADE"))->clear();
    else if (item(QStringLiteral("RASTREABILIDADE")).toString().trimmed().isEmpty())
        // A slaughter date always travels with its code on the labels.
        Q_ItemTabelaPCP.findField(QStringLiteral("RASTREABILIDADE"))
            ->setValue(itemdialog::labelsql::codigoRastreabilidade(
                *conn_, item(QStringLiteral("CODIGO_EMPRESA")), item(QStringLiteral("SIF")),
                item(QStringLiteral("DATA_ABATE")), item(QStringLiteral("ID_TABELA_PCP"))));

    if (!dialogShowing) return;
    // Checks made while the item dialog shows (33 to 39).
    const QString operation = orderValue(QStringLiteral("OPERACAO")).toString();
    const QVariant lot = item(QStringLiteral("ID_PARAMETRO_LOTE"));
    if (!db::isNullValue(lot)) {
        // Translates the operation of the order into the one its lot must have: R needs RP, C
        // needs RC, and any other operation needs PR.
        const QString wanted = operation == QLatin1String("R")   ? QStringLiteral("RP")
                               : operation == QLatin1String("C") ? QStringLiteral("RC")
                                                                 : QStringLiteral("PR");
        const QVariant lotOperation =
            conn_->scalar(QStringLiteral("select operacao from tavix_pcp.parametro_lote where id_parametro_lote = :L"),
                          {{QStringLiteral("L"), lot}});
        // A lot that has no operation recorded is accepted for every kind of order. The message
        // follows the operation wanted, not the one the lot has.
        if (!db::isNullValue(lotOperation) && lotOperation.toString() != wanted)
            refuse(wanted == QLatin1String("RP")
                       ? tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".")
                   : wanted == QLatin1String("RC")
                       ? tr("Lote não permitido! Utilize lotes que sejam do tipo "
                            "\"Reclassificação\".")
                       : tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."),
                   QStringLiteral("DBEdit1"));
    }
    const QVariant logistics = item(QStringLiteral("CODIGO_LOGISTICA"));
    // An empty code is allowed; a given one must lie between 0 and 9, both included, so 10 and -1
    // are refused.
    if (!db::isNullValue(logistics) && (logistics.toDouble() < 0 || logistics.toDouble() > 9))
        refuse(tr("O valor do Campo Código Logística só pode assumir os valores de 0 à 9! "));
    const double produced = itemNumber(QStringLiteral("QUANTIDADE_PRODUZIDA"));
    // The setting is frozen as soon as pieces have been produced. Before that it can be changed
    // freely.
    if (produced > 0 && itemChanged(QStringLiteral("IMPRIMIR_DATA_ABATE_REPROCESSO")))
        refuse(tr("Não é permitido alterar o parâmetro \"Imprime data abate na saída da produção para ordens de "
                  "reprocesso\" , pois existem  ") +
               numberText(produced) + tr(" peças produzidas."));
    // Limits how far back a production date may lie, counted from the scheduling date of the order
    // and not from today. Scheduled for 20 March with 3 days allowed, the limit is 17 March: that
    // day passes and 16 March is refused.
    if (estoqueOnLine) {
        const double days = toNumber(conn_->scalar(
            QStringLiteral("select dias_limite_prod_retroativa from tavix_pcp.parametros where codigo_empresa = :E"),
            {{QStringLiteral("E"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}}));
        const QDate limit =
            orderValue(QStringLiteral("DATA_PROGRAMACAO")).toDateTime().date().addDays(-static_cast<qint64>(days));
        const QDateTime production = item(QStringLiteral("DATA_PRODUCAO")).toDateTime();
        // The limit holds for items in situacao 'A' and for edits that change the production date.
        // Other items can be saved with an old date as long as the date itself is left alone.
        const bool applies = item(QStringLiteral("SITUACAO")).toString() == QLatin1String("A") ||
                             (editingItem() && itemChanged(QStringLiteral("DATA_PRODUCAO")));
        if (limit.isValid() && production.isValid() && production.date() < limit && applies)
            refuse(tr("Operação não permitida!") + QLatin1Char('\n') +
                   tr("Informe uma data de produção maior ou igual a ") + limit.toString(QStringLiteral("dd/MM/yyyy")) +
                   tr(" (data de programação menos ") + numberText(days) + tr(" dias)"));
    }
    // Only this combination of the two movement settings makes the default layout mandatory; in
    // the other cases it may stay empty.
    if (item(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("C") &&
        item(QStringLiteral("MOVIMENTACAO_PRODUCAO")).toString() == QLatin1String("A") &&
        db::isNullValue(item(QStringLiteral("ID_LAYOUT_EXP"))))
        refuse(tr("Atenção! Layout Etiqueta Testeita Padrão não informado! "), QStringLiteral("DBEdit3"));
    // A layout that is not given is not treated as inactive, so optional layouts can stay empty.
    // Captures this because the query needs the connection of the object.
    auto inactive = [this](const QVariant& layout) {
        if (db::isNullValue(layout)) return false;
        const QVariant active =
            conn_->scalar(QStringLiteral("select ativo from tavix_ven.layout_exp where id_layout_exp = :L"),
                          {{QStringLiteral("L"), layout}});
        return toNumber(active) == 0;
    };
    // Pairs each layout field with the control that refuse is given, so both layouts share one
    // test and one message. A further layout with the same message can be added as another pair.
    for (const auto& [field, control] :
         {std::pair{"ID_LAYOUT_EXP", "DBEdit3"}, {"ID_LAYOUT_EXP_REPROCESSO", "DBEdit19"}})
        if (inactive(item(QLatin1String(field))))
            refuse(tr("O Layout (") + numberText(itemNumber(QLatin1String(field))) +
                       tr(") encontra-se inativo! Por favor, verifique! "),
                   QLatin1String(control));
    if (inactive(item(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"))))
        refuse(tr("O Layout Etiqueta Pallet (") + numberText(itemNumber(QStringLiteral("ID_LAYOUT_ETIQUETA_PALLET"))) +
                   tr(") encontra-se inativo! Por favor, verifique! "),
               QStringLiteral("edtLayoutEtiquetaPallet"));
    // The mirror of the pallet rules in checkPiecesWeightsAndDates: there the pallet label is
    // restricted, here movement 'L' makes it mandatory.
    if (item(QStringLiteral("FORMA_MOVIMENTACAO")).toString() == QLatin1String("L") &&
        itemNumber(QStringLiteral("IMPRIME_ETIQUETA_PALLET")) <= 0)
        refuse(
            tr("Atenção! Este produto está configurado para gerar movimentação \"Agrupada por Lote\". Obrigatório "
               "marcar para gerar etiqueta pallet nos parametros adicionais. Verifique!"));
}

// Checks 40 to 48: secondary layout, process and its group, technical sheet.
void OrderItems::checkProcesses() {
    const QVariant secondary = item(QStringLiteral("ID_LAYOUT_EXP_SECUNDARIO"));
    // The secondary layout is optional. When given it must be active, must accompany a default
    // layout and must differ from it, tested in that order. The missing default is caught first,
    // so the comparison at the end always has two layouts to compare.
    if (!db::isNullValue(secondary)) {
        const QVariant active =
            conn_->scalar(QStringLiteral("select ativo from tavix_ven.layout_exp where id_layout_exp = :L"),
                          {{QStringLiteral("L"), secondary}});
        if (toNumber(active) == 0)
            refuse(tr("O Layout (") + numberText(toNumber(secondary)) +
                       tr(") encontra-se inativo! Por favor, verifique! "),
                   QStringLiteral("edtLayoutEtiquetaSecundaria"));
        if (db::isNullValue(item(QStringLiteral("ID_LAYOUT_EXP"))))
            refuse(
                tr("Não é permitido informar o Layout Testeira Secundário sem informar o Layout Testeira Padrão! Por "
                   "favor, verifique! "),
                QStringLiteral("edtLayoutEtiquetaSecundaria"));
        if (toNumber(secondary) == itemNumber(QStringLiteral("ID_LAYOUT_EXP")))
            refuse(
                tr("Não é permitido informar o Layout Testeira Secundário igual ao Layout Testeira Padrão! Por favor, "
                   "verifique! "),
                QStringLiteral("edtLayoutEtiquetaSecundaria"));
    }
    const bool stages = toNumber(lineValue(QStringLiteral("possui_etapas_producao"))) == 1;
    // Whether the lot is marked as leftover production, which exempts the item from having a
    // process even on a line with stages.
    const bool leftover =
        toNumber(conn_->scalar(
            QStringLiteral("select sobra_producao from tavix_pcp.parametro_lote where id_parametro_lote = :L"),
            {{QStringLiteral("L"), item(QStringLiteral("ID_PARAMETRO_LOTE"))}})) == 1;
    db::Field* process = Q_ItemTabelaPCP.findField(QStringLiteral("ID_PROCESSO"));
    // A process makes sense only on a line with stages and for a lot that is not leftover.
    // Otherwise any process still on the item is cleared, so that a value from an earlier choice
    // is not stored, and the remaining checks of the method are skipped.
    if (!stages || leftover) {
        process->clear();
        return;
    }
    if (process->isNull())
        refuse(tr("Operação não permitida! É obrigatório informar o Processo. Por favor verifique."));
    const QVariant orderId = orderValue(QStringLiteral("ID_TABELA_PCP"));
    const QVariant line = orderValue(QStringLiteral("ID_LINHA_PRODUCAO"));
    // The process must be set up as a stage of this very line. The row also gives its group and
    // its position, which the checks below depend on.
    const db::Result stage =
        conn_->query(QStringLiteral("select agrupar, sequencia from tavix_pcp.linha_producao_processo\n"
                                    " where id_linha_producao = :LINHA and id_processo = :PROCESSO"),
                     {{QStringLiteral("LINHA"), line}, {QStringLiteral("PROCESSO"), process->value()}});
    if (stage.rowCount() == 0)
        refuse(tr("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique."));
    // Processes of one order must belong to one group. The two queries below look for a row of
    // another group, first among the other items and then among the raw materials, and the group
    // found is named in the message: if this process is in group 2 and an item uses group 1, the
    // post is refused naming "1".
    const QVariant group = stage.value(0, 0);
    // One set of parameters serves both queries, so a change to a name here must be made in both
    // texts.
    const db::Params groupParams{{QStringLiteral("ID"), orderId},
                                 {QStringLiteral("LINHA"), line},
                                 {QStringLiteral("GRUPO"), group},
                                 {QStringLiteral("ITEM"), item(QStringLiteral("ID_ITEM_TABELA_PCP"))}};
    // A process may have no group. With "is distinct from", an empty group here still clashes with
    // an item in group 1, where a plain <> would yield null and find nothing. The cast gives the
    // parameter a definite type for the comparison.
    const QVariant itemsGroup =
        conn_->scalar(QStringLiteral("select s.agrupar from tavix_pcp.item_tabela_pcp i\n"
                                     "  join tavix_pcp.linha_producao_processo s\n"
                                     "    on s.id_linha_producao = :LINHA and s.id_processo = i.id_processo\n"
                                     " where i.id_tabela_pcp = :ID and i.id_item_tabela_pcp <> :ITEM\n"
                                     "   and s.agrupar is distinct from cast(:GRUPO as numeric)\n"
                                     " limit 1"),
                      groupParams);
    if (!db::isNullValue(itemsGroup))
        refuse(tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo ") +
               q(numberText(toNumber(itemsGroup))) +
               tr(", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique."));
    // The same rule for the raw materials of the order, whose processes are kept in
    // ordem_producao. Items and raw materials have separate messages so the planner knows which
    // list to look at.
    const QVariant rawGroup =
        conn_->scalar(QStringLiteral("select s.agrupar from tavix_pcp.ordem_producao o\n"
                                     "  join tavix_pcp.linha_producao_processo s\n"
                                     "    on s.id_linha_producao = :LINHA and s.id_processo = o.id_processo\n"
                                     " where o.id_tabela_pcp = :ID and cast(:ITEM as numeric) is not null\n"
                                     "   and s.agrupar is distinct from cast(:GRUPO as numeric)\n"
                                     " limit 1"),
                      groupParams);
    if (!db::isNullValue(rawGroup))
        refuse(tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo ") +
               q(numberText(toNumber(rawGroup))) +
               tr(", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique."));
    // Gathers in one row whether an earlier stage of the same line and group has pesagem_saida
    // 'A', how many lines of especie 'M' the product's technical sheet has, and the product's code
    // and name for the messages. "Earlier" means a lower sequencia than that of the item's
    // process.
    const db::Result sheet = conn_->query(
        QStringLiteral("select exists (select 1 from tavix_pcp.linha_producao_processo s\n"
                       "                where s.id_linha_producao = :LINHA and s.agrupar = cast(:GRUPO as numeric)\n"
                       "                  and s.sequencia < :SEQUENCIA and s.pesagem_saida = 'A') as automatica,\n"
                       "       (select count(*) from tavix_pcp.ficha_tecnica_item f\n"
                       "          join tavix_ven.produto p on p.id_ficha_tecnica = f.id_ficha_tecnica\n"
                       "         where p.sequencial_produto = :PRODUTO and f.especie = 'M') as materias,\n"
                       "       p.codigo_produto, p.descricao\n"
                       "  from tavix_ven.produto p where p.sequencial_produto = :PRODUTO"),
        {{QStringLiteral("LINHA"), line},
         {QStringLiteral("GRUPO"), group},
         {QStringLiteral("SEQUENCIA"), stage.value(0, 1)},
         {QStringLiteral("PRODUTO"), item(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    // The technical sheet matters only when such an earlier stage exists. Then exactly one raw
    // material is required: none and two or more are refused with separate messages, because the
    // planner corrects them in opposite ways.
    if (sheet.rowCount() > 0 && sheet.value(0, 0).toBool()) {
        const double count = toNumber(sheet.value(0, 1));
        const QString name = sheet.value(0, 2).toString() + QStringLiteral(" - ") + sheet.value(0, 3).toString();
        if (count == 0)
            refuse(tr("OPERAÇÃO NÃO PERMITIDA! O Produto ") + name +
                   tr(" não possui nenhum item configurado como \"Matéria-Prima\" dentro da Ficha Técnica. Por favor "
                      "verifique."));
        if (count > 1)
            refuse(tr("OPERAÇÃO NÃO PERMITIDA! O Produto ") + name +
                   tr(" possui mais de um item configurado como \"Matéria-Prima\" dentro da Ficha Técnica. Por favor "
                      "verifique."));
    }
}

// Checks 49 to 51: the destination of automatic consumption.
void OrderItems::checkDestination() {
    db::Field* line = Q_ItemTabelaPCP.findField(QStringLiteral("ID_LINHA_PRODUCAO_DESTINO"));
    db::Field* process = Q_ItemTabelaPCP.findField(QStringLiteral("ID_PROCESSO_DESTINO"));
    // Without automatic consumption in a destination order, the destination has no use. Both
    // fields are cleared so that no leftover line or process is stored with the item.
    if (itemNumber(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) != 1) {
        line->clear();
        process->clear();
        return;
    }
    if (line->isNull())
        refuse(tr("Operação não permitida! É obrigatório informar a Linha Produção Destino. Por favor verifique."));
    if (process->isNull())
        refuse(tr("Operação não permitida! É obrigatório informar o Processo Destino. Por favor verifique."));
    // Reads how the destination process takes its entry on the destination line. Both fields are
    // known to be filled by now, thanks to the two tests above.
    const QVariant entry =
        conn_->scalar(QStringLiteral("select pesagem_entrada from tavix_pcp.linha_producao_processo\n"
                                     " where id_linha_producao = :LINHA and id_processo = :PROCESSO"),
                      {{QStringLiteral("LINHA"), line->value()}, {QStringLiteral("PROCESSO"), process->value()}});
    // A pair that is not set up on the line returns no row and gives an empty string, so it is
    // refused with this same message.
    if (entry.toString() != QLatin1String("A"))
        refuse(
            tr("Operação não permitida! O Processo Destino informado não está configurado como Entrada Automática. "
               "Por favor verifique."));
}

// Checks 52 and 53.
void OrderItems::checkActivity() {
    // The query runs only for an edit that changes the product, the automatic consumption or the
    // process. Other changes, such as the quantity, remain possible while the order is running.
    if (editingItem() &&
        (itemChanged(QStringLiteral("SEQUENCIAL_PRODUTO")) ||
         itemChanged(QStringLiteral("GERA_CONSUMO_AUTO_OP_DESTINO")) || itemChanged(QStringLiteral("ID_PROCESSO")))) {
        // An order is running when it has a period in situacao 'A' that has started and not yet
        // ended. The period belongs to the whole order, so it holds back changes to any of its
        // items.
        const QVariant active = conn_->scalar(
            QStringLiteral(
                "select 1 from tavix_pcp.historico_horas_tabela_pcp\n"
                " where id_tabela_pcp = :ID and situacao = 'A' and data_inicio is not null and data_fim is null\n"
                " limit 1"),
            {{QStringLiteral("ID"), orderValue(QStringLiteral("ID_TABELA_PCP"))}});
        if (!db::isNullValue(active))
            refuse(tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
    }
    // Looks at the item's own sales order, not at vIdOrdemVenda, and only while the dialog shows;
    // a post from elsewhere is not held to this rule.
    if (dialogShowing && itemNumber(QStringLiteral("PRODUTO_EXPORTACAO")) == 1 &&
        db::isNullValue(item(QStringLiteral("ID_ORDEM_VENDA"))))
        refuse(
            tr("O Produto ") + item(QStringLiteral("CODIGO_PRODUTO")).toString() +
                tr(" pertence a uma linha de exportação, sendo obrigatório informar a Ordem de Venda para produção!"),
            QStringLiteral("DBEdit17"));
}

// Checks 55 and 56: the customer order the item is made for.
void OrderItems::checkCustomerOrder() {
    const double customerOrder = itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO"));
    // The customer order is optional, and an item without one has nothing to be measured against.
    if (customerOrder <= 0) return;
    const QVariant product = item(QStringLiteral("SEQUENCIAL_PRODUTO"));
    // Computes what is left to produce: the quantity ordered for this product less what other
    // items already plan for the same customer order. With 100 ordered and 30 planned elsewhere,
    // 70 remain. The having clause is essential: a sum without group by always returns a row, so
    // without it an unknown order would look like one with nothing remaining instead of giving no
    // row.
    const db::Result r = conn_->query(
        QStringLiteral("select coalesce(sum(ip.quantidade), 0) -\n"
                       "       coalesce((select sum(i.quantidade_produzir) from tavix_pcp.item_tabela_pcp i\n"
                       "                  where i.sequencial_pedido = :PEDIDO and i.sequencial_produto = :PRODUTO\n"
                       "                    and i.id_item_tabela_pcp <> :ITEM), 0) as restante\n"
                       "  from tavix_ven.pedido p\n"
                       "  join tavix_ven.item_pedido ip on ip.sequencial_pedido = p.sequencial_pedido\n"
                       " where p.sequencial_pedido = :PEDIDO and p.situacao = 'A'\n"
                       "   and ip.sequencial_produto = :PRODUTO and ip.produto_encomenda = 1\n"
                       "having count(*) > 0"),
        {{QStringLiteral("PEDIDO"), customerOrder},
         {QStringLiteral("PRODUTO"), product},
         {QStringLiteral("ITEM"), item(QStringLiteral("ID_ITEM_TABELA_PCP"))}});
    if (r.rowCount() == 0) {
        // The customer name is cleared before the refusal, because refuse ends the method.
        // Otherwise the item would go on showing the customer of an order that was not found.
        Q_ItemTabelaPCP.findField(QStringLiteral("RAZAO_SOCIAL_CLIENTE"))->clear();
        refuse(tr("ATENÇÃO! Pedido não localizado. Por favor verifique."));
    }
    const double remaining = toNumber(r.value(0, 0));
    // The full remainder may be used: with 70 left, 70 passes and 71 is refused. If other items
    // already use up the order, the remainder is zero or negative and any positive quantity is
    // refused.
    if (itemNumber(QStringLiteral("QUANTIDADE_PRODUZIR")) > remaining)
        refuse(tr("ATENÇÃO! A quantidade a produzir não pode ser maior que a quantidade encomenda do pedido (") +
               fixed(remaining, 3) + tr("). Por favor verifique."));
}

}  // namespace items
