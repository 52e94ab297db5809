// The item dialog's own fields: product, sales order, lot, process, customer order and
// counter-mark; their lookups (F3 and the buttons) and the checks when they are left.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include "ItemDialogSql.h"
#include "ItemLabels.h"
#include "ItemStorage.h"
#include "TF_ProgramacaoOrdemProducaoDetalheItem.h"
#include "U_TAVIX.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "editor/items/OrderItems.h"
#include "framework/core/Messages.h"

using editor::ui::FieldColour;
using editor::ui::paint;

namespace {

using db::toNumber;

}  // namespace

// --- product ----------------------------------------------------------------------------------

// Orders that take their raw material from the plant's own deboning ('P') only produce the
// products of the lines the module plans and of the order's yield family.
void TF_ProgramacaoOrdemProducaoDetalheItem::origemProduto() {
    // Orders of another origin skip both checks below and keep the product as typed. For the rest
    // the method only checks: on success it writes nothing to the item, on refusal it ends in
    // db::Abort, which also stops DBEdit4Exit.
    if (orderValue(QStringLiteral("ORIGEM")).toString() != QLatin1String("P")) return;
    const QString codigo = itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed();
    // Called only from the catch block below, so every way of failing, a database error included,
    // leaves the item without code and name.
    auto clearProduct = [this] {
        setItem(QStringLiteral("CODIGO_PRODUTO"), QVariant());
        setItem(QStringLiteral("NOME_PRODUTO"), QVariant());
    };
    try {
        db::Connection* conn = orderItems().connection();
        // This query finds the forbidden case, so a returned row is the refusal. The second query
        // works the other way round: there, no row is the refusal.
        if (conn->query(itemdialog::sql::origemInvalida(), {{QStringLiteral("CODIGO_PRODUTO"), codigo}}).rowCount() >
            0) {
            fw::Messages::error(tr("Operação não permitida! \rA linha informada no cadastro do produto não é de origem "
                                   "Miúdos, Tendal, Embutidos e Industrializados."),
                                tr("Programação de Produção"), this);
            // Caught by the catch block of this same method, which clears the product and passes
            // the abort on. The message has already been closed by then, so the planner still sees
            // the code while reading it.
            throw db::Abort();
        }
        const QVariant ordemVenda = orderValue(QStringLiteral("ID_ORDEM_VENDA"));
        const bool yields = configOn("UTILIZA_RENDIMENTO");
        const QString familia = orderValue(QStringLiteral("CODIGO_FAMILIA")).toString().trimmed();
        db::Params params{{QStringLiteral("CODIGO_PRODUTO"), codigo}};
        // A parameter is bound only when the matching flag to lookupProduto asks for its
        // condition. Keep the two tests here in step with the flags passed below: the sales order
        // when it is not Null, the family when yields are on and the family is not blank.
        if (!db::isNullValue(ordemVenda)) params.set(QStringLiteral("ID_ORDEM_VENDA"), ordemVenda);
        if (yields && !familia.isEmpty()) params.set(QStringLiteral("CODIGO_FAMILIA"), familia);
        // The last flag is true here and false in b_produtoClick, and only here is CODIGO_PRODUTO
        // bound: this call tests one typed code, the other lists the codes to choose from.
        const QString sql =
            itemdialog::sql::lookupProduto(!db::isNullValue(ordemVenda), yields, yields && !familia.isEmpty(), true);
        if (conn->query(sql, params).rowCount() == 0) {
            fw::Messages::error(
                tr("Produto não cadastrado para a familia de rendimento! Verifique o cadastro de produto ou linha."),
                {}, this);
            throw db::Abort();
        }
    } catch (...) {
        // Clearing before the rethrow keeps a refused code from staying in the item after the
        // abort has ended the exit check.
        clearProduct();
        throw;
    }
}

// Gives an id only when the query finds exactly one sales order for the item's product. With none,
// or with two or more, the result is Null and the choice stays with the planner.
// SEQUENCIAL_PRODUTO must already hold the new product.
QVariant TF_ProgramacaoOrdemProducaoDetalheItem::ordemVendaUnica() {
    const db::Result r = orderItems().connection()->query(
        itemdialog::sql::ordemVendaUnica(),
        {{QStringLiteral("SEQUENCIAL_PRODUTO"), itemValue(QStringLiteral("SEQUENCIAL_PRODUTO"))},
         {QStringLiteral("EMPRESA"), filtroEmpresaOrdemVenda()}});
    return r.rowCount() == 1 ? r.value(0, QStringLiteral("id_ordem_venda")) : QVariant();
}

// Sales orders of the item's company only, when the company filters them by line.
double TF_ProgramacaoOrdemProducaoDetalheItem::filtroEmpresaOrdemVenda() const {
    // The result is bound as EMPRESA in the sales order queries and lookup, so the automatic
    // choice, the check and the list apply the same company rule. With the filter off it is 0, not
    // Null.
    return toNumber(parametro(QStringLiteral("filtrar_ordem_venda_linha"))) == 1
               ? itemNumber(QStringLiteral("CODIGO_EMPRESA"))
               : 0.0;
}

// Carries a product into the item: reopens Q_Produto, checks origin and line, copies the product's
// columns, then lets the label and storage parts set defaults that build on them. The order
// matters because the later steps read the item, not Q_Produto alone. An abort in the origin or
// line check comes before the first column is copied.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit4Exit() {
    const bool typed = !DBEdit4->text().trimmed().isEmpty();
    // Taken once, before the item is rewritten, so that all later steps work from the same answer.
    const bool changed = productChanged();
    // 1-2.
    openProduto();
    // An emptied field has nothing to check and falls through to the branch that clears the
    // product's columns.
    if (typed) origemProduto();
    const bool found = Q_Produto.isActive() && !Q_Produto.isEmpty();
    if (!found) {
        // 3. The posting check tells the planner the product is missing.
        for (const char* f : {"nome_produto", "sequencial_produto", "sequencial_pedido", "RAZAO_SOCIAL_CLIENTE"})
            setItem(QLatin1String(f), QVariant());
    } else {
        // 4.
        const db::Result origem = orderItems().connection()->query(
            itemdialog::sql::origemLinha(),
            {{QStringLiteral("sequencial_linha"), produto(QStringLiteral("sequencial_linha"))}});
        // A missing row and a row with a Null origin count the same. The abort comes before the
        // copying below, so the item does not take the description or id of a product whose line
        // is incomplete.
        if (origem.rowCount() == 0 || db::isNullValue(origem.value(0, QStringLiteral("origem")))) {
            fw::Messages::error(tr("Não existe origem linha cadastrado para linha: ") +
                                    produto(QStringLiteral("codigo_linha")).toString(),
                                {}, this);
            throw db::Abort();
        }
        // 5.
        setItem(QStringLiteral("nome_produto"), produto(QStringLiteral("descricao")));
        // Has to be written before step 7 and the priority: ordemVendaUnica, DBEdit17Exit and
        // geraPrioridadeProducao all receive the product id from the item.
        setItem(QStringLiteral("sequencial_produto"), produto(QStringLiteral("sequencial_produto")));
        setItem(QStringLiteral("rendimento_produto"), produto(QStringLiteral("rendimento_padrao")));
        setItem(QStringLiteral("calcula_validade_sobre"), produto(QStringLiteral("calcula_validade_sobre")));
        // DBEdit17Exit reads this flag from the item to decide whether a customer order fixes the
        // unit, so it must be the new product's before step 7.
        setItem(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA"), produto(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")));
        // What the list shows and the posting checks read of the product follows the new one.
        for (const char* column : {"FORMA_MOVIMENTACAO", "MOVIMENTACAO_PRODUCAO", "PRODUTO_EXPORTACAO"})
            setItem(QLatin1String(column), produto(QLatin1String(column)));
        setItem(QStringLiteral("DESCRICAO_PRODUTO"), produto(QStringLiteral("descricao")));
        storage->productStorageDefaults();
        // While inserting, a registration already in the item is kept and only an empty one is
        // filled. While changing, the product's registration replaces it each time the field is
        // left.
        if (itemText(QStringLiteral("registro_rotulo")).isEmpty() || changing())
            setItem(QStringLiteral("registro_rotulo"), produto(QStringLiteral("registro_rotulo")));
        labels->reopenLanguages(produto(QStringLiteral("sequencial_produto")));
        // 6.
        if (inserting()) {
            // The weight limits fall back to the gross weight plus or minus this percentage. With
            // a gross weight of 20 and 5 percent, the minimum is 20 - 20 * 5 / 100 = 19 and the
            // maximum 21. Each limit falls back on its own: a product with only a minimum
            // registered keeps it and gets a calculated maximum. A registered 0 is not Null and is
            // used as it is.
            const double p = toNumber(parametro(QStringLiteral("percentual_variacao_peso")));
            const double bruto = toNumber(produto(QStringLiteral("PESO_BRUTO")));
            setItem(QStringLiteral("percentual_variacao_embalagem"),
                    parametro(QStringLiteral("percentual_variacao_peso")));
            const QVariant minimo = produto(QStringLiteral("limite_peso_minimo"));
            const QVariant maximo = produto(QStringLiteral("limite_peso_maximo"));
            setItem(QStringLiteral("limite_minimo_peso"),
                    db::isNullValue(minimo) ? QVariant(bruto - bruto * p / 100) : minimo);
            setItem(QStringLiteral("limite_maximo_peso"),
                    db::isNullValue(maximo) ? QVariant(bruto + bruto * p / 100) : maximo);
            // Only lines that ask for the number of pieces take the product's range.
            if (toNumber(linha(QStringLiteral("informar_qtde_pecas"))) != 0) {
                setItem(QStringLiteral("QTD_MINIMA_PECAS"), produto(QStringLiteral("QUANTIDADE_MINIMA_PECAS")));
                setItem(QStringLiteral("QTD_MAXIMA_PECAS"), produto(QStringLiteral("QUANTIDADE_MAXIMA_PECAS")));
            } else {
                // On the other lines the range is fixed at one piece, whatever the product's own
                // quantities say.
                setItem(QStringLiteral("QTD_MINIMA_PECAS"), 1);
                setItem(QStringLiteral("QTD_MAXIMA_PECAS"), 1);
            }
            setItem(QStringLiteral("fator_rastreabilidade_desossa"),
                    produto(QStringLiteral("fator_rastreabilidade_desossa")));
            labels->insertDefaults();
        }
        // 7. A product sold on a single open sales order is produced for it.
        if (insertingOrChanging() && changed) {
            // With none or several open orders, the sales order already in the item is left as it
            // is.
            const QVariant ordemVenda = ordemVendaUnica();
            if (!db::isNullValue(ordemVenda)) {
                setItem(QStringLiteral("ID_ORDEM_VENDA"), ordemVenda);
                DBEdit17Exit();
            }
            // The customer order was chosen for the previous product, so its number and customer
            // name go, whether or not a sales order was found above.
            setItem(QStringLiteral("SEQUENCIAL_PEDIDO"), QVariant());
            setItem(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        }
        // 8.
        if (insertingOrChanging()) {
            // Runs on each exit while the item is being edited and is told whether the product
            // changed. The label defaults and tares below run only on a change, so passing through
            // the field again does not apply them a second time.
            labels->boxEndDefault(changed);
            if (changed) {
                labels->productLabelDefaults();
                storage->productTares();
            }
        }
        // 9.
        if (itemText(QStringLiteral("calcula_validade_sobre")) == QLatin1String("A")) labels->slaughterDateExit();
        storage->loadTechnicalSheet();
    }
    // 10.
    if (typed) {
        // The priority that follows is generated when the item has none or the product changed. An
        // item with priority 3 whose product is unchanged keeps 3; with another product it gets a
        // new one. Without a product id nothing is generated.
        labels->applyRegistryLocks();
        if (itemNumber(QStringLiteral("SEQUENCIAL_PRODUTO")) != 0 &&
            !(itemNumber(QStringLiteral("PRIORIDADE_PRODUCAO")) != 0 && !changed))
            setItem(QStringLiteral("PRIORIDADE_PRODUCAO"),
                    orderItems().geraPrioridadeProducao(itemValue(QStringLiteral("ID_TABELA_PCP")),
                                                        itemValue(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                                        itemValue(QStringLiteral("SEQUENCIAL_PRODUTO"))));
    }
    // 11.
    regraPedido();
    // Closed and opened again so that it runs with the code now in the item. This also happens for
    // an empty or unknown code, so no row of the previous product stays behind.
    Q_Valida_Produto.close();
    Q_Valida_Produto.params().set(QStringLiteral("CODIGO_PRODUTO"), itemText(QStringLiteral("codigo_produto")));
    Q_Valida_Produto.open();
}

// Offers the products under the same sales order and family conditions that origemProduto applies.
// A pick then goes through the full exit check, where the origin of its line can still refuse it.
void TF_ProgramacaoOrdemProducaoDetalheItem::b_produtoClick() {
    if (!b_produto->isEnabled()) return;
    const QVariant ordemVenda = orderValue(QStringLiteral("ID_ORDEM_VENDA"));
    const bool yields = configOn("UTILIZA_RENDIMENTO");
    const QString familia = orderValue(QStringLiteral("CODIGO_FAMILIA")).toString().trimmed();
    db::Params params;
    if (!db::isNullValue(ordemVenda)) params.set(QStringLiteral("ID_ORDEM_VENDA"), ordemVenda);
    if (yields && !familia.isEmpty()) params.set(QStringLiteral("CODIGO_FAMILIA"), familia);
    const QVariant codigo = lookup(
        itemdialog::sql::lookupProduto(!db::isNullValue(ordemVenda), yields, yields && !familia.isEmpty(), false),
        params);
    // Cancelled: the item and its product stay untouched.
    if (!codigo.isValid()) return;
    DBEdit4->setFocus(Qt::OtherFocusReason);
    setItem(QStringLiteral("CODIGO_PRODUTO"), codigo);
    // A pick is always a change of product: the defaults of the product are applied again.
    vOldProduto = 0;
    DBEdit4Exit();
}

// --- sales order --------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit17Exit() {
    // An item that is only being browsed is left alone, columns and controls alike. Otherwise an
    // empty sales order gives the unit and layouts back to the planner, and a filled one is
    // checked and then dictates them.
    if (!insertingOrChanging()) return;
    // Governs only the layout and box end controls. The columns and the unit group follow the
    // sales order without this test.
    const bool editable = !readOnlyMode() && !productRegistryMode();
    // Both the line and the product must allow production to order. One flag alone does not let a
    // customer order hold the unit.
    const bool encomenda = toNumber(lineRowValue(QStringLiteral("UTILIZA_PRODUCAO_ENCOMENDA"))) == 1 &&
                           itemNumber(QStringLiteral("PERMITE_PRODUCAO_ENCOMENDA")) == 1;
    const bool pedido = itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO")) > 0;
    if (db::isNullValue(itemValue(QStringLiteral("id_ordem_venda")))) {
        // 1.
        setItem(QStringLiteral("id_ov_contra_marca_item"), QVariant());
        setItem(QStringLiteral("exige_controle_contra_marca"), QVariant());
        setItem(QStringLiteral("descricao_ordem_venda"), QVariant());
        const bool concluded = itemText(QStringLiteral("SITUACAO")) == QLatin1String("C");
        // The unit is opened here unless the item is concluded or a customer order fixes it. With
        // customer order 120 and both flags at 1, this line leaves the group as it was.
        if (!concluded && (!pedido || !encomenda)) AdrockDBRadioGroup2->setEnabled(true);
        if (editable && !labels->edtLayoutEtiquetaInterna->text().isEmpty()) {
            setItem(QStringLiteral("descricao_ordem_venda"), QVariant());
            labels->edtLayoutEtiquetaInterna->setEnabled(true);
            paint(labels->edtLayoutEtiquetaInterna, FieldColour::Window);
            labels->btnLayoutEtiquetaInterna->setEnabled(true);
            if (db::isNullValue(orderValue(QStringLiteral("ID_ORDEM_VENDA"))) && !concluded) {
                labels->enableBoxEndControls(true);
                // Unlike the line above, this one also disables: the group ends up closed when a
                // customer order fixes the unit.
                AdrockDBRadioGroup2->setEnabled(!(pedido && encomenda));
            }
        }
        regraContraMarca();
        return;
    }
    // 2.
    AdrockDBRadioGroup2->setEnabled(false);
    // The order is looked up together with the product, so an order that exists but does not
    // contain this product gives no row.
    const db::Result r = orderItems().connection()->query(
        itemdialog::sql::ordemVendaDoItem(),
        {{QStringLiteral("ID_ORDEM_VENDA"), itemValue(QStringLiteral("id_ordem_venda"))},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), itemValue(QStringLiteral("sequencial_produto"))},
         {QStringLiteral("EMPRESA"), filtroEmpresaOrdemVenda()}});
    // 3.
    if (r.rowCount() == 0) {
        fw::Messages::error(tr("Produto inexistente nesta ordem de venda !"), {}, this);
        // Does not return, so from here on the result has a row 0 to read.
        refuse(DBEdit17);
    }
    // 4.
    setItem(QStringLiteral("TIPO_UNIDADE_MEDIDA"), r.value(0, QStringLiteral("tipo_unidade")));
    setItem(QStringLiteral("exige_controle_contra_marca"), r.value(0, QStringLiteral("exige_controle_contra_marca")));
    // 5. An item that already had this sales order keeps it once it is shipped.
    if (toNumber(r.value(0, QStringLiteral("situacao_conclusao_expedicao"))) == 1) {
        // The value is compared with the one the item had before this edit. An item stored with
        // order 500 may stay on 500 after shipping, but moving it to a shipped order 501 is
        // refused. An item being inserted has no earlier order to keep, so a shipped one is
        // refused there too.
        const db::Field* f = item().findField(QStringLiteral("ID_ORDEM_VENDA"));
        const bool kept = changing() && f && db::sameValue(f->value(), f->oldValue());
        if (!kept) {
            fw::Messages::warning(tr("Operação não Permitida!\r\nOrdem de Venda Expedida."), {}, this);
            refuse(DBEdit17);
        }
    }
    // 6.
    setItem(QStringLiteral("descricao_ordem_venda"), r.value(0, QStringLiteral("descricao")));
    // 7.
    if (editable)
        labels->salesOrderLayouts(r.value(0, QStringLiteral("layout_testeira")),
                                  r.value(0, QStringLiteral("layout_interna")));
    // 8.
    regraContraMarca();
}

// The list is bound to the item's product and to the same company filter that DBEdit17Exit checks
// with. The pick is written to the item and then checked like a typed number.
void TF_ProgramacaoOrdemProducaoDetalheItem::b_contratoClick() {
    if (!b_contrato->isEnabled()) return;
    const QVariant id =
        lookup(itemdialog::sql::lookupOrdemVenda(),
               {{QStringLiteral("EMPRESA"), filtroEmpresaOrdemVenda()},
                {QStringLiteral("SEQUENCIAL_PRODUTO"), itemValue(QStringLiteral("sequencial_produto"))}});
    if (!id.isValid()) return;
    DBEdit17->setFocus(Qt::OtherFocusReason);
    setItem(QStringLiteral("ID_ORDEM_VENDA"), id);
    DBEdit17Exit();
}

// A counter-mark belongs to a product within a sales order. Both are therefore required before the
// list opens, since both are bound to its query.
void TF_ProgramacaoOrdemProducaoDetalheItem::btnContraMarcaClick() {
    if (itemNumber(QStringLiteral("ID_ORDEM_VENDA")) == 0) {
        fw::Messages::error(tr("É Necessário informar a ordem de venda! "), {}, this);
        throw db::Abort();
    }
    if (itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed().isEmpty()) {
        fw::Messages::error(tr("É Necessário informar o produto! "), {}, this);
        throw db::Abort();
    }
    const QVariant id =
        lookup(itemdialog::sql::lookupContraMarca(),
               {{QStringLiteral("ID_ORDEM_VENDA"), itemValue(QStringLiteral("ID_ORDEM_VENDA"))},
                {QStringLiteral("CODIGO_PRODUTO"), itemText(QStringLiteral("CODIGO_PRODUTO")).trimmed()}});
    if (!id.isValid()) return;
    // The lookup hands back only the first column, the id of the counter-mark item, so the mark
    // itself is read in a second query. If that finds no row, the text becomes Null.
    const auto row =
        host::LookupRow("TAVIX_VEN.ORDEM_VENDA_CONTRA_MARCA CM, TAVIX_VEN.ORDEM_VENDA_CONTRA_MARCA_ITEM CMI",
                        "CM.CONTRA_MARCA", "CMI.ID_OV_CONTRA_MARCA_ITEM",
                        host::SqlCondition("CMI.ID_ORDEM_VENDA_CONTRA_MARCA = CM.ID_ORDEM_VENDA_CONTRA_MARCA "), id);
    setItem(QStringLiteral("CONTRA_MARCA"),
            row ? QVariant(host::paramValue(*row, QStringLiteral("CONTRA_MARCA"))) : QVariant());
    setItem(QStringLiteral("ID_OV_CONTRA_MARCA_ITEM"), id);
}

// --- lot ------------------------------------------------------------------------------------------

namespace {
// Translates the order's operation into the code the lot queries expect: P gives PR, R gives RP,
// and anything else, an empty value included, gives RC. The exit check and the lookup share it, so
// both search lots of the same operation.
QString operacaoLote(const QString& operacao) {
    if (operacao == QLatin1String("P")) return QStringLiteral("PR");
    if (operacao == QLatin1String("R")) return QStringLiteral("RP");
    return QStringLiteral("RC");
}
}  // namespace

// Reopens Q_Lote for the number in the item and copies the description and parameter id from it.
void TF_ProgramacaoOrdemProducaoDetalheItem::DBEdit1Exit() {
    Q_Lote.close();
    Q_Lote.params().set(QStringLiteral("NUMERO_LOTE"), itemValue(QStringLiteral("numero_lote")));
    // The company comes from the production line's row, as in b_loteClick, not from the item's own
    // company column.
    Q_Lote.params().set(QStringLiteral("CODIGO_EMPRESA"), linha(QStringLiteral("codigo_empresa")));
    Q_Lote.params().set(QStringLiteral("OPERACAO"), operacaoLote(orderValue(QStringLiteral("OPERACAO")).toString()));
    Q_Lote.params().set(QStringLiteral("SOBRA"), 0);
    Q_Lote.open();
    // An unknown lot is left for the posting check, which points at the field.
    const bool found = !Q_Lote.isEmpty();
    setItem(QStringLiteral("descricao_lote"),
            found ? Q_Lote.fieldByName(QStringLiteral("descricao")).value() : QVariant());
    // An unknown lot gets 0 here but Null as its description, so code that tests for a missing
    // parameter id has to look for 0.
    setItem(QStringLiteral("id_parametro_lote"),
            found ? Q_Lote.fieldByName(QStringLiteral("id_parametro_lote")).value() : QVariant(0));
}

// The focus is moved before the list opens, so it is already on the next field whether the planner
// picks or cancels. The lot check is therefore called directly after a pick.
void TF_ProgramacaoOrdemProducaoDetalheItem::b_loteClick() {
    if (!b_lote->isEnabled()) return;
    // The lookup returns to the next field to fill.
    if (!DBEdit1->isEnabled())
        focus(DBEdit12);
    else if (pnlProcesso->isVisible() && edtProcesso->isEnabled())
        focus(edtProcesso);
    else
        focus(DBEdit4);
    const QVariant lote =
        lookup(itemdialog::sql::lookupLote(),
               {{QStringLiteral("CODIGO_EMPRESA"), linha(QStringLiteral("codigo_empresa"))},
                {QStringLiteral("OPERACAO"), operacaoLote(orderValue(QStringLiteral("OPERACAO")).toString())}});
    if (!lote.isValid()) return;
    setItem(QStringLiteral("NUMERO_LOTE"), lote);
    DBEdit1Exit();
}

// --- process --------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheItem::edtProcessoExit() {
    // Either an empty field or a Null column counts as no process. Only the description is
    // cleared.
    if (edtProcesso->text().trimmed().isEmpty() || db::isNullValue(itemValue(QStringLiteral("ID_PROCESSO")))) {
        setItem(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        return;
    }
    // The process must be tied to the production line of the order. One that exists but belongs
    // only to other lines is reported as not found.
    const QVariant descricao = host::LookupValue(
        "TAVIX_PCP.PROCESSO P, TAVIX_PCP.LINHA_PRODUCAO_PROCESSO LP", "P.DESCRICAO", "P.ID_PROCESSO",
        host::SqlCondition(" P.ID_PROCESSO = LP.ID_PROCESSO AND LP.ID_LINHA_PRODUCAO = :LINHA",
                           {{QStringLiteral("LINHA"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}}),
        itemValue(QStringLiteral("ID_PROCESSO")));
    // A warning without an abort: the planner can go on, and the number stays in the item with no
    // description beside it.
    if (db::isNullValue(descricao)) {
        fw::Messages::warning(tr("ATENÇÃO! Processo não localizado. Por favor verifique."), {}, this);
        setItem(QStringLiteral("DESCRICAO_PROCESSO"), QVariant());
        return;
    }
    setItem(QStringLiteral("DESCRICAO_PROCESSO"), descricao);
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnProcessoClick() {
    if (!btnProcesso->isEnabled()) return;
    // The last two arguments open the search on field 1 with the operator "Iniciado" instead of
    // the defaults, field 2 and "Contendo".
    const QVariant id =
        lookup(itemdialog::sql::lookupProcesso(),
               {{QStringLiteral("ID_LINHA_PRODUCAO"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))}}, 1, 1);
    if (!id.isValid()) return;
    edtProcesso->setFocus(Qt::OtherFocusReason);
    setItem(QStringLiteral("ID_PROCESSO"), id.toDouble());
    edtProcessoExit();
}

// --- customer order --------------------------------------------------------------------------------

double TF_ProgramacaoOrdemProducaoDetalheItem::QuantidadeProduzirEncomenda(const QVariant& sequencialPedido,
                                                                           const QVariant& idItemTabelaPcp,
                                                                           const QVariant& sequencialProduto) {
    // The item being edited is passed so that its own quantity does not count against it.
    // edtPedidoExit subtracts the result from the quantity ordered.
    return toNumber(orderItems().connection()->scalar(itemdialog::sql::quantidadeEncomenda(),
                                                      {{QStringLiteral("SEQUENCIAL_PEDIDO"), sequencialPedido},
                                                       {QStringLiteral("ID_ITEM_TABELA_PCP"), idItemTabelaPcp},
                                                       {QStringLiteral("SEQUENCIAL_PRODUTO"), sequencialProduto}}));
}

void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoEnter() {
    // edtPedidoExit compares against this number to tell a new customer order from one that was
    // already there.
    vOldSequencialPedido = itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO"));
}

// Checks the customer order against the item's product and, for a newly entered order, proposes
// the quantity still open. An order that is unknown or used up only brings a warning, while a
// missing product aborts.
void TF_ProgramacaoOrdemProducaoDetalheItem::edtPedidoExit() {
    // 1.
    if (db::isNullValue(itemValue(QStringLiteral("SEQUENCIAL_PEDIDO")))) {
        // Only the customer name goes; quantity and unit stay as they are.
        setItem(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        return;
    }
    // 2.
    if (db::isNullValue(itemValue(QStringLiteral("SEQUENCIAL_PRODUTO")))) {
        fw::Messages::error(tr("Atenção! É necessário informar o campo Produto!"), {}, this);
        // The focus goes to the product, not back to the order number, because the product is what
        // has to be filled in first.
        refuse(DBEdit4);
    }
    // 3-4.
    const double already = QuantidadeProduzirEncomenda(itemValue(QStringLiteral("SEQUENCIAL_PEDIDO")),
                                                       itemValue(QStringLiteral("ID_ITEM_TABELA_PCP")),
                                                       itemValue(QStringLiteral("SEQUENCIAL_PRODUTO")));
    const db::Result r = orderItems().connection()->query(
        itemdialog::sql::pedidoDoItem(),
        {{QStringLiteral("SEQUENCIAL_PEDIDO"), itemValue(QStringLiteral("SEQUENCIAL_PEDIDO"))},
         {QStringLiteral("SEQUENCIAL_PRODUTO"), itemValue(QStringLiteral("SEQUENCIAL_PRODUTO"))}});
    // 5-6. The number stays for the planner to correct.
    if (r.rowCount() == 0 || toNumber(r.value(0, QStringLiteral("quantidade"))) <= already) {
        // Reached when nothing is left as well as when the order is not found. With 100 ordered
        // and 100 programmed by other items, 100 <= 100 ends here; with 60 programmed, the check
        // goes on with 40 open.
        fw::Messages::warning(r.rowCount() == 0
                                  ? tr("ATENÇÃO! Pedido não localizado. Por favor verifique.")
                                  : tr("ATENÇÃO! Pedido não possue mais quantidade a ser produzida para este produto. "
                                       "Por favor verifique."),
                              {}, this);
        setItem(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), QVariant());
        // With no valid customer order to dictate the unit, the planner may choose it again.
        AdrockDBRadioGroup2->setEnabled(true);
        return;
    }
    // 7. The open quantity is copied once per customer order, so a quantity the planner
    // changed afterwards stays.
    AdrockDBRadioGroup2->setEnabled(false);
    if (insertingOrChanging()) {
        setItem(QStringLiteral("RAZAO_SOCIAL_CLIENTE"), r.value(0, QStringLiteral("razao_social_cliente")));
        // With 100 ordered and 60 programmed elsewhere, a new order number proposes 40. If the
        // planner lowers that to 30 and leaves the field again, the number equals the remembered
        // one and 30 stays.
        if (itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO")) != vOldSequencialPedido) {
            setItem(QStringLiteral("QUANTIDADE_PRODUZIR"),
                    toNumber(r.value(0, QStringLiteral("quantidade"))) - already);
            setItem(QStringLiteral("TIPO_UNIDADE_MEDIDA"), r.value(0, QStringLiteral("tipo_unidade_medida")));
            // Remembering the order here is what makes the copy happen once. Without it, a second
            // exit with no edtPedidoEnter in between would overwrite the planner's quantity.
            vOldSequencialPedido = itemNumber(QStringLiteral("SEQUENCIAL_PEDIDO"));
        }
    }
}

void TF_ProgramacaoOrdemProducaoDetalheItem::btnPedidoClick() {
    if (!btnPedido->isEnabled()) return;
    // The list is bound to the product, so it cannot be opened for an item without one.
    if (db::isNullValue(itemValue(QStringLiteral("SEQUENCIAL_PRODUTO")))) {
        fw::Messages::error(tr("Atenção! É necessário informar o campo Produto!"), {}, this);
        refuse(DBEdit4);
    }
    const QVariant pedido =
        lookup(itemdialog::sql::lookupPedido(),
               {{QStringLiteral("SEQUENCIAL_PRODUTO"), itemValue(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                {QStringLiteral("ID_ITEM_TABELA_PCP"), itemValue(QStringLiteral("ID_ITEM_TABELA_PCP"))}},
               1, 1);
    if (!pedido.isValid()) return;
    // The focus moves before the number is written. If edtPedidoEnter runs on this move, it
    // remembers the previous order; after the write it would remember the picked one, and
    // edtPedidoExit would see no change and copy no quantity.
    edtPedido->setFocus(Qt::OtherFocusReason);
    setItem(QStringLiteral("SEQUENCIAL_PEDIDO"), pedido.toDouble());
    edtPedidoExit();
}

// --- unit -------------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheItem::AdrockDBRadioGroup2Click() {
    // Reads the unit from the item, not from the buttons, so the column must already hold the new
    // choice when this runs.
    const bool quilos = itemText(QStringLiteral("TIPO_UNIDADE_MEDIDA")) == QLatin1String("P");
    Label24->setVisible(quilos);
    DBEdit5->setVisible(quilos);
    // The tolerance applies to kilos only, so it is zeroed when its field disappears; otherwise a
    // hidden value would be stored with the item. Testing for a value other than 0 first avoids
    // putting an item that is only being browsed into edit.
    if (!quilos && itemNumber(QStringLiteral("TOLERANCIA")) != 0) setItem(QStringLiteral("TOLERANCIA"), 0);
}
