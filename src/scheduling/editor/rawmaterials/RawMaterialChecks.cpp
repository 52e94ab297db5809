// The checks before a raw material is stored, in the order the planners know them: the
// first failure shows its message and aborts the post, and nothing is written — the
// order's items only take the raw material's slaughter data inside the save itself.
#include <QDate>
#include <cmath>

#include "OrderRawMaterials.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "framework/core/Messages.h"

namespace rawmaterials {

namespace {
using db::isNullValue;
using db::toNumber;

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// The time of day is dropped, so the text matches the day comparisons made by the checks. A null
// value ends up as an empty text.
QString dayText(const QVariant& v) { return v.toDateTime().date().toString(QStringLiteral("dd/MM/yyyy")); }
// Ids come out of the database as numbers. Fixed notation without decimals keeps every digit:
// 1234567 prints as "1234567", where the default format of QString::number would print
// "1.23457e+06" in the message.
QString idText(const QVariant& v) { return QString::number(toNumber(v), 'f', 0); }
// Wider than isNullValue: a field the user cleared or filled with spaces counts as not informed
// too. It is used on what is typed, such as lot numbers and the product code.
bool blank(const QVariant& v) { return isNullValue(v) || v.toString().trimmed().isEmpty(); }
}  // namespace

// Each check either returns or leaves by an exception, so a later check may rely on what the
// earlier ones accepted or wrote. Some checks also fill derived columns (ids, unit, descriptions)
// in the current record, and moving one changes what the following ones read.
void OrderRawMaterials::beforePost() {
    // The flag has to be down before the first check. A refusal skips the assignment at the end,
    // and a true left by the previous save would otherwise still stand.
    rewriteItems_ = false;
    checkSlaughterDate();
    checkOriginAndValuation();
    // Runs before the lot is resolved because the slaughter line is one of the keys of the lot
    // search. A line that does not exist is reported as such here and not as a lot that was not
    // found.
    checkSources();
    // Must come before checkProduct, whose duplicate search compares ID_LOTE_ABATE when the
    // company prints per slaughter lot. With the order swapped it would compare the lot of the
    // former number.
    resolveSlaughterLot();
    // Writes SEQUENCIAL_PRODUTO from the typed code. checkFlagsAndActivity and checkReception test
    // whether that column changed or compare it, so both have to run after this.
    checkProduct();
    checkProductionLot();
    checkFlagsAndActivity();
    checkProcess();
    checkSlaughterDateLimit();
    checkReception();
    // Every check passed: the save carries the slaughter data to the items.
    rewriteItems_ = !isNullValue(value(QStringLiteral("DATA_ABATE"))) && !leftover();
}

// Checks 1 to 5.
void OrderRawMaterials::checkSlaughterDate() {
    const QVariant date = value(QStringLiteral("DATA_ABATE"));
    // Two ids are in play: ID_ORDEM_PRODUCAO identifies this raw material, and ID_TABELA_PCP, used
    // further down, identifies the order that owns it and its items. Swapping them would test the
    // wrong rows without any error.
    const db::Params self{{QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))}};
    // Deboning weighings and slaughter lots already hang on the stored date, so it is frozen once
    // either exists. The test stands outside the null test below, so emptying the date is held
    // back in the same way as replacing it.
    if (editing() && changed(QStringLiteral("DATA_ABATE"))) {
        if (!isNullValue(conn_->scalar(
                QStringLiteral("select 1 from tavix_pec.pesagem_desossa where id_ordem_producao = :ID limit 1"), self)))
            refuse(
                tr("Atenção! A Data de Abate da Pesagem Matéria-Prima não pode ser alterada, existe pesagem da "
                   "Desossa!"));
        if (!isNullValue(conn_->scalar(
                QStringLiteral("select 1 from tavix_pcp.ordem_producao_lote where id_ordem_producao = :ID limit 1"),
                self)))
            refuse(tr("Não é permitido alterar a Data de Abate, existem lotes de abate informados!"));
    }
    const db::Params order{{QStringLiteral("ID"), value(QStringLiteral("ID_TABELA_PCP"))}};
    if (!isNullValue(date)) {
        // Every item of the order counts, not the one under the items tab's cursor.
        const db::Result r = conn_->query(
            QStringLiteral("select count(distinct date_trunc('day', i.data_abate)) as datas,\n"
                           "       min(date_trunc('day', i.data_abate)) as data,\n"
                           "       coalesce(bool_or(coalesce(i.quantidade_produzida, 0) > 0), false) as produzido\n"
                           "  from tavix_pcp.item_tabela_pcp i\n"
                           " where i.id_tabela_pcp = :ID"),
            order);
        // An aggregate without group by returns one row even for an order without items, so row 0
        // can be read unconditionally. The coalesce then makes "produzido" false, and an order
        // with nothing produced yet accepts a new date.
        if (r.value(0, QStringLiteral("produzido")).toBool()) {
            // The count works on whole days and leaves out items without a date. Items at 06:00
            // and 14:00 of the same day give 1, two different days give 2, and only undated items
            // give 0, which passes both tests below.
            const int dates = static_cast<int>(toNumber(r.value(0, QStringLiteral("datas"))));
            if (dates > 1)
                refuse(tr("Existem itens à produzir com \"data de abate\" diferentes.") + QLatin1Char('\n') +
                           tr("Acerte os itens para deixar com uma data de abate única!"),
                       {}, kAdvertencia);
            const QVariant itemsDate = r.value(0, QStringLiteral("data"));
            if (dates == 1 && itemsDate.toDateTime().date() != date.toDateTime().date())
                refuseError(tr("A \"data de abate\" informada é diferente da cadastrada nos itens à serem "
                               "produzidos.") +
                            QLatin1Char('\n') + tr("Todos os itens possuem data de abate \"") + dayText(itemsDate) +
                            QStringLiteral("\"!"));
        }
    }
    // The short note is derived at each post, so it cannot drift from the full one. A note of 300
    // characters keeps its first 250, and a null note gives an empty text.
    setValue(QStringLiteral("OBSERVACAO_REDUZIDA"), value(QStringLiteral("OBSERVACAO")).toString().left(250));
    if (isNullValue(date) || leftover()) {
        // One item is enough to demand the date: the item's own sales order decides, and the
        // order's sales order steps in only when the item names none. The destination of that
        // sales order must have data_abate set to 1; a null there counts as 0.
        const QVariant dated = conn_->scalar(
            QStringLiteral("select 1\n"
                           "  from tavix_pcp.item_tabela_pcp i\n"
                           "  join tavix_pcp.tabela_pcp t on t.id_tabela_pcp = i.id_tabela_pcp\n"
                           "  join tavix_ven.ordem_venda v on v.id_ordem_venda = coalesce(i.id_ordem_venda, "
                           "t.id_ordem_venda)\n"
                           "  join tavix_pec.destino_abate d on d.id_destino_abate = v.id_destino_abate\n"
                           " where i.id_tabela_pcp = :ID and coalesce(d.data_abate, 0) = 1\n"
                           " limit 1"),
            order);
        if (!isNullValue(dated)) {
            fw::Messages::show({fw::Icon::Information, fw::Buttons::Ok, QStringLiteral(".:: Advertência  ::."),
                                tr("Operação não realizada! Data Abate não foi informada. Por favor Verifique!")});
            // Showing the message does not stop the post by itself. The exception does, before any
            // later check runs.
            throw db::Abort();
        }
    }
}

// Checks 6 to 8: the origin and what its cost valuation asks for.
void OrderRawMaterials::checkOriginAndValuation() {
    const QVariant origin = value(QStringLiteral("ID_PROCEDENCIA"));
    if (isNullValue(origin)) {
        fw::Messages::show({fw::Icon::Information, fw::Buttons::Ok, QStringLiteral(".:: Informação ::."),
                            tr("Operação não realizada! Procedência não foi informada.")});
        // The callback is optional, and calling an empty std::function would throw
        // bad_function_call in place of the intended Abort.
        if (focusControl) focusControl(QStringLiteral("DBEdit2"));
        throw db::Abort();
    }
    // An origin without a cost method, or one that is not found, gives an empty text here. That
    // matches neither code below, so nothing more is asked of it.
    const QString method =
        conn_
            ->scalar(QStringLiteral("select metodo_custo_mp from tavix_pcp.procedencia where id_procedencia = :ID"),
                     {{QStringLiteral("ID"), origin}})
            .toString();
    // The valuation method decides which source is mandatory: "NF" needs the reception and "AB"
    // needs the slaughter date. Any other method needs neither.
    if (method == QLatin1String("NF") && isNullValue(value(QStringLiteral("ID_RECEPCAO_PRODUTO"))))
        refuse(tr("Operação não realizada! Ordem de Recebimento deve ser informada."), QStringLiteral("DBEdit6"));
    if (method == QLatin1String("AB") && isNullValue(value(QStringLiteral("DATA_ABATE"))))
        refuse(tr("Operação não realizada! Data do Abate deve ser informada."),
               QStringLiteral("AdrockDBDateTimeEdit4"));
}

// The sources a raw material names must exist where it says: a bad id is refused and
// emptied rather than stored.
void OrderRawMaterials::checkSources() {
    // Zero counts as "no line", like null, and is not looked up. Any other id must be a production
    // line whose tipo_processo is 'M'; an existing line of another type is refused too.
    const QVariant line = value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"));
    if (!isNullValue(line) && toNumber(line) != 0 &&
        isNullValue(conn_->scalar(QStringLiteral("select 1 from tavix_pcp.linha_producao\n"
                                                 " where id_linha_producao = :ID and tipo_processo = 'M'"),
                                  {{QStringLiteral("ID"), line}}))) {
        // The columns are emptied first because refuse() does not return. The description goes
        // together with the id, or the record would keep naming a line it no longer has.
        setValue(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"), QVariant());
        setValue(QStringLiteral("DESCRICAO_LINHA_PRODUCAO_ABATE"), QVariant());
        refuse(tr("Linha de Produção Abate não cadastrada!"));
    }
    // Existence alone is not enough: the reception must belong to the company of the order. The
    // supplier and rancher columns are cleared with the id because they describe the refused
    // reception.
    const QVariant reception = value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (!isNullValue(reception) &&
        isNullValue(conn_->scalar(QStringLiteral("select 1 from tavix_ven.recepcao_produto\n"
                                                 " where id_recepcao_produto = :ID and codigo_empresa = :EMPRESA"),
                                  {{QStringLiteral("ID"), reception},
                                   {QStringLiteral("EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}}))) {
        for (const char* name : {"ID_RECEPCAO_PRODUTO", "NOME_FORNECEDOR", "PECUARISTA", "PECUARISTA_GRID"})
            setValue(QLatin1String(name), QVariant());
        refuse(tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!"), QStringLiteral("DBEdit6"),
               tr("Atenção"));
    }
    // With the reception switch on, check 26 refuses a traced item of another reception or
    // product in its own place.
    const QVariant traced = value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // The product is compared by its code through the join, since SEQUENCIAL_PRODUTO is only
    // brought up to date later, in checkProduct. When the raw material has no reception, the
    // comparison with null matches no row, so a traced item without a reception is refused here as
    // well.
    if (!isNullValue(traced) && toNumber(lineValue(QStringLiteral("obriga_ordem_recebimento_op"))) != 1 &&
        isNullValue(conn_->scalar(QStringLiteral("select 1 from tavix_pcp.recepcao_item_rastreado i\n"
                                                 "  join tavix_ven.produto p on p.sequencial_produto = "
                                                 "i.sequencial_produto\n"
                                                 " where i.id_recepcao_item_rastreado = :ID\n"
                                                 "   and i.id_recepcao_produto = :RECEPCAO\n"
                                                 "   and p.codigo_produto = :PRODUTO"),
                                  {{QStringLiteral("ID"), traced},
                                   {QStringLiteral("RECEPCAO"), reception},
                                   {QStringLiteral("PRODUTO"), value(QStringLiteral("CODIGO_PRODUTO"))}}))) {
        for (const char* name :
             {"ID_RECEPCAO_ITEM_RASTREADO", "CODIGO_PRODUTO_RASTREADO", "DESCRICAO_PRODUTO_RASTREADO", "SIF_RASTREADO",
              "DOCUMENTO_RASTREADO", "DATA_PRODUCAO_RASTREADO", "DATA_VALIDADE_RASTREADO", "LOTE_RASTREADO"})
            setValue(QLatin1String(name), QVariant());
        refuseError(tr("ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique."));
    }
}

// The slaughter lot typed by number: the newest lot of that number, day and slaughter line.
void OrderRawMaterials::resolveSlaughterLot() {
    const QVariant number = value(QStringLiteral("NUMERO_LOTE"));
    if (blank(number)) {
        // Without a number there is no lot. Emptying the id keeps a lot resolved by an earlier
        // post from staying linked after the number was deleted.
        setValue(QStringLiteral("ID_LOTE_ABATE"), QVariant());
        return;
    }
    const QVariant date = value(QStringLiteral("DATA_ABATE"));
    if (isNullValue(date)) refuse(tr("Atenção, informe a data do Abate!"), QStringLiteral("AdrockDBDateTimeEdit4"));
    // The day is a half-open range, so the time part of either side does not matter. With a date
    // of 14:30 on the 10th, lots from 00:00 on the 10th up to, but not including, 00:00 on the
    // 11th match. The number is compared as a numeric, so "007" finds lot 7. A null slaughter line
    // matches nothing and ends in the refusal below.
    const QVariant lot = conn_->scalar(
        QStringLiteral("select la.id_lote_abate\n"
                       "  from tavix_pec.lote_abate la\n"
                       "  join tavix_pec.ordem_compra_gado oc on oc.id_ordem_compra_gado = la.id_ordem_compra_gado\n"
                       " where oc.id_linha_producao = :LINHA\n"
                       "   and la.data >= date_trunc('day', cast(:DATA as timestamp))\n"
                       "   and la.data < date_trunc('day', cast(:DATA as timestamp)) + interval '1 day'\n"
                       "   and la.numero_lote = cast(:NUMERO as numeric)\n"
                       " order by la.data desc, la.id_lote_abate desc\n"
                       " limit 1"),
        {{QStringLiteral("LINHA"), value(QStringLiteral("ID_LINHA_PRODUCAO_ABATE"))},
         {QStringLiteral("DATA"), date},
         {QStringLiteral("NUMERO"), number}});
    if (isNullValue(lot)) {
        // Stored as "no lot" it would print boxes without the lot the planner meant.
        setValue(QStringLiteral("NUMERO_LOTE"), QVariant());
        setValue(QStringLiteral("ID_LOTE_ABATE"), QVariant());
        refuse(tr("Lote Abate não encontrado para a Data de Abate e a Linha de Produção Abate informadas!"));
    }
    setValue(QStringLiteral("ID_LOTE_ABATE"), lot);
}

// Check 9, the product's sequence and unit, and check 10.
void OrderRawMaterials::checkProduct() {
    const QVariant code = value(QStringLiteral("CODIGO_PRODUTO"));
    if (blank(code)) {
        // A raw material may go without a product unless the company parameter demands one or
        // stock control is at version 2. When it may, the sequence is emptied so that the former
        // product does not remain behind the blank code.
        if (toNumber(companyParameter(QStringLiteral("exige_produto_materia_prima_op"))) == 1 ||
            stockControlVersion() == 2)
            refuse(tr("É Necessário Informar o Produto!"));
        setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), QVariant());
    } else {
        // The same code may exist in more than one company; the order's own company wins, then the
        // lowest sequence. With sequence 12 in another company and 40 in this one, 40 is taken.
        // "is not distinct from" yields false for a product without company, where "=" would yield
        // null, and PostgreSQL puts nulls first in a descending order.
        const db::Result p = conn_->query(
            QStringLiteral("select sequencial_produto, codigo_unidade_medida from tavix_ven.produto\n"
                           " where codigo_produto = :CODIGO\n"
                           " order by (codigo_empresa is not distinct from :EMPRESA) desc, sequencial_produto\n"
                           " limit 1"),
            {{QStringLiteral("CODIGO"), code.toString().trimmed()},
             {QStringLiteral("EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}});
        if (p.rowCount() == 0) refuse(tr("Produto não cadastrado!"));
        setValue(QStringLiteral("SEQUENCIAL_PRODUTO"), p.value(0, QStringLiteral("sequencial_produto")));
        // The unit follows the product only on a new raw material or when the product really
        // changed, so saving another field does not overwrite the stored unit. The test needs the
        // sequence written just above.
        if (inserting() || changed(QStringLiteral("SEQUENCIAL_PRODUTO")))
            setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), p.value(0, QStringLiteral("codigo_unidade_medida")));
    }
    // Runs after the unit was filled in and overrides it: a line whose setting is 0 stores raw
    // materials without a unit, whatever the product says.
    if (toNumber(lineValue(QStringLiteral("utiliza_un_medida_insumo_cons"))) == 0)
        setValue(QStringLiteral("CODIGO_UNIDADE_MEDIDA"), QVariant());

    const bool perLot = toNumber(companyParameter(QStringLiteral("imprime_lote_abate_testeira"))) == 1;
    // The duplicate search runs only when something that makes a raw material unique has changed.
    // Otherwise a record stored earlier could not be saved again for an unrelated correction. The
    // lot counts only while perLot is on.
    if (inserting() || changed(QStringLiteral("SEQUENCIAL_PRODUTO")) ||
        (editing() && changed(QStringLiteral("ID_LOTE_ABATE")) && perLot)) {
        // With perLot off, product 55 may appear once in the order; with it on, 55 with lot 1 and
        // 55 with lot 2 can stand together. Leftovers and raw materials proper are compared among
        // themselves only. "is not distinct from" treats two nulls as equal, so a second raw
        // material without product is a duplicate too.
        const QVariant twin =
            conn_->scalar(QStringLiteral("select 1 from tavix_pcp.ordem_producao\n"
                                         " where id_tabela_pcp = :ORDEM and id_ordem_producao <> :ID\n"
                                         "   and coalesce(sobra, 0) = :SOBRA\n"
                                         "   and sequencial_produto is not distinct from cast(:PRODUTO as numeric)\n"
                                         "   and (cast(:POR_LOTE as integer) = 0\n"
                                         "        or id_lote_abate is not distinct from cast(:LOTE as numeric))\n"
                                         " limit 1"),
                          {{QStringLiteral("ORDEM"), value(QStringLiteral("ID_TABELA_PCP"))},
                           {QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                           {QStringLiteral("SOBRA"), leftover() ? 1 : 0},
                           {QStringLiteral("PRODUTO"), value(QStringLiteral("SEQUENCIAL_PRODUTO"))},
                           {QStringLiteral("POR_LOTE"), perLot ? 1 : 0},
                           {QStringLiteral("LOTE"), value(QStringLiteral("ID_LOTE_ABATE"))}});
        if (!isNullValue(twin)) refuse(tr("Produto Informado já Cadastrado para Esta O.P."));
    }
}

// Checks 11 to 13: the production lot, of the order's company, operation and family.
void OrderRawMaterials::checkProductionLot() {
    const QString operation = orderValue(QStringLiteral("OPERACAO")).toString();
    // The order's operation is translated to the lot's code: R gives RP, C gives RC, and anything
    // else, a null included, gives PR.
    const QString expected = operation == QLatin1String("R")   ? QStringLiteral("RP")
                             : operation == QLatin1String("C") ? QStringLiteral("RC")
                                                               : QStringLiteral("PR");
    const QVariant number = value(QStringLiteral("NUMERO_LOTE_PRODUCAO"));
    // Stays without rows when the number is blank, so a blank number and a number that finds no
    // lot take the same path after the block below.
    db::Result lot;
    if (!blank(number))
        lot = conn_->query(
            QStringLiteral("select l.id_parametro_lote, l.operacao, l.descricao,\n"
                           "       exists (select 1 from tavix_pcp.familia_lote f\n"
                           "                where f.id_parametro_lote = l.id_parametro_lote\n"
                           "                  and f.id_familia = :FAMILIA) as da_familia,\n"
                           "       (select descricao from tavix_pcp.familia where id_familia = :FAMILIA) as familia\n"
                           "  from tavix_pcp.parametro_lote l\n"
                           " where l.codigo_empresa = :EMPRESA and l.numero_lote = cast(:NUMERO as numeric)\n"
                           "   and coalesce(l.sobra_producao, 0) = :SOBRA\n"
                           " order by (l.operacao = :OPERACAO) desc, l.id_parametro_lote\n"
                           " limit 1"),
            {{QStringLiteral("FAMILIA"), orderValue(QStringLiteral("ID_FAMILIA"))},
             {QStringLiteral("EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))},
             {QStringLiteral("NUMERO"), number},
             {QStringLiteral("SOBRA"), leftover() ? 1 : 0},
             {QStringLiteral("OPERACAO"), expected}});
    // The query puts a lot of the expected operation first but does not filter by it. If number 10
    // exists as PR and RP, a reprocessing order gets the RP one; if only PR exists, that row comes
    // back and the user learns that the type is wrong instead of the lot being taken as unknown.
    if (lot.rowCount() > 0) {
        const bool yields =
            toNumber(conn_->scalar(QStringLiteral("select utiliza_rendimento from tavix.config_tavix limit 1"))) == 1;
        // The family matters only while the yield setting is on, and orders of origin "T" are
        // exempt. This test comes before the operation test, so a lot failing both is reported for
        // its family.
        if (yields && orderValue(QStringLiteral("ORIGEM")).toString() != QLatin1String("T") &&
            !lot.value(0, QStringLiteral("da_familia")).toBool())
            refuseError(tr("Este Lote não pertence à Família ") + lot.value(0, QStringLiteral("familia")).toString() +
                        QStringLiteral("!"));
        if (lot.value(0, QStringLiteral("operacao")).toString() != expected)
            refuse(expected == QLatin1String("RP")
                       ? tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reprocesso\".")
                   : expected == QLatin1String("RC")
                       ? tr("Lote não permitido! Utilize lotes que sejam do tipo \"Reclassificação\".")
                       : tr("Lote não permitido! Utilize lotes que sejam do tipo \"Produção\"."));
        setValue(QStringLiteral("ID_PARAMETRO_LOTE"), lot.value(0, QStringLiteral("id_parametro_lote")));
        setValue(QStringLiteral("DESCRICAO_LOTE"), lot.value(0, QStringLiteral("descricao")));
        return;
    }
    // Reached with a blank number or one that found no lot. Stock control version 2 cannot go on
    // without a lot; otherwise the id is emptied so that the previously linked lot does not
    // survive.
    if (stockControlVersion() == 2) refuse(tr("É Necessário Informar o Lote!"));
    setValue(QStringLiteral("ID_PARAMETRO_LOTE"), QVariant());
}

// Checks 14 and 15.
void OrderRawMaterials::checkFlagsAndActivity() {
    // The two flags exclude each other. One alone or neither is accepted.
    if (toNumber(value(QStringLiteral("IGNORA_PESAGEM_CONFERENCIA"))) == 1 &&
        toNumber(value(QStringLiteral("IGNORA_LEITURA_ETIQUETA"))) == 1)
        refuse(
            tr("Operação não Permitida! É Necessário informar somente um dos campos \"Ignorar Pesagem "
               "Conferência\" ou \"Ignorar Leitura Etiqueta\"!"));
    // The lock concerns only orders of origin "P", and only a new raw material or a changed
    // product. Other corrections to a raw material still pass while the order is active. The
    // activity test stands last, so it runs only when the conditions before it hold.
    if (toNumber(companyParameter(QStringLiteral("localiza_materia_prima_desossa"))) == 1 &&
        orderValue(QStringLiteral("ORIGEM")).toString() == QLatin1String("P") &&
        (inserting() || changed(QStringLiteral("SEQUENCIAL_PRODUTO"))) && activeInProduction())
        refuseError(tr("Operação não Permitida! Esta O.P. esta Ativa no Controle de Produção."));
}

// Checks 16 to 19: the stage, on the line and in the group the order already uses.
void OrderRawMaterials::checkProcess() {
    const bool stages = toNumber(lineValue(QStringLiteral("possui_etapas_producao"))) == 1;
    // Stages apply neither to leftovers nor to lines without them. The process is emptied rather
    // than refused, so a value left from before is not stored.
    if (!stages || leftover()) {
        setValue(QStringLiteral("ID_PROCESSO"), QVariant());
        return;
    }
    const QVariant process = value(QStringLiteral("ID_PROCESSO"));
    if (isNullValue(process))
        refuse(tr("Operação não permitida! É obrigatório informar o Processo. Por favor verifique."));
    const db::Params stage{{QStringLiteral("LINHA"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))},
                           {QStringLiteral("PROCESSO"), process}};
    const db::Result own =
        conn_->query(QStringLiteral("select coalesce(agrupar, 0) as agrupar from tavix_pcp.linha_producao_processo\n"
                                    " where id_linha_producao = :LINHA and id_processo = :PROCESSO"),
                     stage);
    if (own.rowCount() == 0)
        refuse(tr("ATENÇÃO! Processo não localizado ou não parametrizado na Linha de Produção. Por favor verifique."));
    // A stage without a group counts as group 0, and 0 is a group like the others: a stage of
    // group 0 is refused when an item already uses group 2. The query alias is coalesced, so the
    // comparisons below do not meet a null.
    const QVariant group = own.value(0, QStringLiteral("agrupar"));
    const db::Params others{{QStringLiteral("LINHA"), orderValue(QStringLiteral("ID_LINHA_PRODUCAO"))},
                            {QStringLiteral("ORDEM"), value(QStringLiteral("ID_TABELA_PCP"))},
                            {QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                            {QStringLiteral("GRUPO"), group}};
    // Groups are read from the settings of this order's line. Items without a process, or with one
    // that is not set up on the line, drop out of the join and do not block anything.
    const QVariant itemsGroup =
        conn_->scalar(QStringLiteral("select coalesce(lpp.agrupar, 0)\n"
                                     "  from tavix_pcp.item_tabela_pcp i\n"
                                     "  join tavix_pcp.linha_producao_processo lpp\n"
                                     "    on lpp.id_linha_producao = :LINHA and lpp.id_processo = i.id_processo\n"
                                     " where i.id_tabela_pcp = :ORDEM and coalesce(lpp.agrupar, 0) <> :GRUPO\n"
                                     " limit 1"),
                      others);
    if (!isNullValue(itemsGroup))
        refuse(tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) iten(s) a produzir para o Grupo de Processo \"") +
               idText(itemsGroup) +
               tr("\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique."));
    // The raw material being stored is left out, so a stored one can still move to another group
    // as long as no other raw material or item of the order holds the old group.
    const QVariant rawGroup =
        conn_->scalar(QStringLiteral("select coalesce(lpp.agrupar, 0)\n"
                                     "  from tavix_pcp.ordem_producao o\n"
                                     "  join tavix_pcp.linha_producao_processo lpp\n"
                                     "    on lpp.id_linha_producao = :LINHA and lpp.id_processo = o.id_processo\n"
                                     " where o.id_tabela_pcp = :ORDEM and o.id_ordem_producao <> :ID\n"
                                     "   and coalesce(lpp.agrupar, 0) <> :GRUPO\n"
                                     " limit 1"),
                      others);
    if (!isNullValue(rawGroup))
        refuse(tr("OPERAÇÃO NÃO PERMITIDA! Já foi(ram) incluído(s) matéria(s)-prima(s) para o Grupo de Processo \"") +
               idText(rawGroup) +
               tr("\", somente é permitido incluír processos pertencentes a este grupo. Por favor verifique."));
}

// Check 20: hanging orders take no slaughter date older than the line allows.
void OrderRawMaterials::checkSlaughterDateLimit() {
    if (orderValue(QStringLiteral("ORIGEM")).toString() != QLatin1String("T")) return;
    const QVariant date = value(QStringLiteral("DATA_ABATE"));
    if (isNullValue(date)) return;
    // A raw material stored with a date that was valid then must stay editable as the days pass,
    // so an unchanged date is not measured again.
    if (!inserting() && !isNullValue(Q_MateriaPrima.fieldByName(QStringLiteral("DATA_ABATE")).oldValue()) &&
        !changed(QStringLiteral("DATA_ABATE")))
        return;
    const QVariant days = lineValue(QStringLiteral("dias_limite_data_abate"));
    if (isNullValue(days)) return;
    // The limit is counted from the database's current date, not from the clock of the
    // workstation. With 10 days and today the 25th, the limit is the 15th: the 15th passes and the
    // 14th is refused. A line without the setting has no limit, which is why null returned
    // earlier.
    const QVariant limit =
        conn_->scalar(QStringLiteral("select cast(current_date - cast(:DIAS as integer) as timestamp)"),
                      {{QStringLiteral("DIAS"), static_cast<int>(toNumber(days))}});
    if (date.toDateTime().date() < limit.toDateTime().date())
        refuseError(tr("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") + dayText(limit));
}

// Checks 21 to 26: the reception the line requires and its traced item.
void OrderRawMaterials::checkReception() {
    const bool required = toNumber(lineValue(QStringLiteral("obriga_ordem_recebimento_op"))) == 1;
    const QVariant reception = value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    const QVariant traced = value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    const db::Params others{{QStringLiteral("ORDEM"), value(QStringLiteral("ID_TABELA_PCP"))},
                            {QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                            {QStringLiteral("RECEPCAO"), reception},
                            {QStringLiteral("RASTREADO"), traced}};
    if (required) {
        if (isNullValue(reception)) refuseError(tr("Necessário informar o campo Ordem Recebimento!"));
        // An order on such a line draws from a single reception. The first raw material that names
        // one fixes it for the rest; raw materials without a reception are ignored.
        const QVariant otherReception =
            conn_->scalar(QStringLiteral("select id_recepcao_produto from tavix_pcp.ordem_producao\n"
                                         " where id_tabela_pcp = :ORDEM and id_ordem_producao <> :ID\n"
                                         "   and id_recepcao_produto is not null and id_recepcao_produto <> :RECEPCAO\n"
                                         " order by id_ordem_producao limit 1"),
                          others);
        if (!isNullValue(otherReception))
            refuse(tr("Operação não Permitida! Esta O.P já possui uma Matéria-Prima com a Ordem de Recebimento ( ") +
                   idText(otherReception) + tr(" ), divergente da que esta inserindo!"));
        const db::Result r = conn_->query(
            QStringLiteral("select coalesce(utiliza_rastreabilidade_abate, 0) as rastreada, tipo_rastreabilidade\n"
                           "  from tavix_ven.recepcao_produto where id_recepcao_produto = :RECEPCAO"),
            others);
        // Only a reception marked as traced and of type "P" demands the traced item. Other
        // receptions may be used without one, and the method then ends at the next test.
        if (r.rowCount() > 0 && toNumber(r.value(0, QStringLiteral("rastreada"))) == 1 &&
            r.value(0, QStringLiteral("tipo_rastreabilidade")).toString() == QLatin1String("P") && isNullValue(traced))
            refuseError(
                tr("Atenção é Obrigatório informar o ID Rastreamento para Ordens de Recebimento com "
                   "Rastreabilidade Produto Acabado! Verifique."));
    }
    if (isNullValue(traced)) return;
    // A quantity of zero or less would give the traced item's balance back.
    if (toNumber(value(QStringLiteral("QUANTIDADE"))) <= 0)
        refuseError(tr("Atenção! Informe uma quantidade maior que zero para a Matéria-Prima com ID Rastreamento."));
    // The remaining checks belong to lines that require the reception. For other lines,
    // checkSources has already matched the traced item with reception and product.
    if (!required) return;
    // Rounding to three decimals removes floating-point residue: 0.3 received, 0.1 programmed and
    // 0.2 here leave about -0.00000000000000003, which must count as zero. A balance of exactly
    // zero passes, while -0.001 is refused. The balance is judged only when item, quantity or
    // product changed, so other edits are not held up by it.
    if ((inserting() || changed(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")) ||
         changed(QStringLiteral("QUANTIDADE")) || changed(QStringLiteral("SEQUENCIAL_PRODUTO"))) &&
        std::round(ValidarSaldoRastreado() * 1000) / 1000 < 0)
        refuseError(tr("Atenção! O ID Rastreamento não possui saldo a produzir"));
    // As with the reception, the traced item named by another raw material of the order binds this
    // one. The earliest id is picked so that the message names the same item each time.
    const QVariant otherTraced = conn_->scalar(
        QStringLiteral("select id_recepcao_item_rastreado from tavix_pcp.ordem_producao\n"
                       " where id_tabela_pcp = :ORDEM and id_ordem_producao <> :ID\n"
                       "   and id_recepcao_item_rastreado is not null and id_recepcao_item_rastreado <> :RASTREADO\n"
                       " order by id_ordem_producao limit 1"),
        others);
    if (!isNullValue(otherTraced))
        refuseError(tr("ID Rastreamento não pode ser diferente do Inserido Inicialmente ( ") + idText(otherTraced) +
                    tr(" ) ! Verifique."));
    // Here the product can be compared by sequence because checkProduct has refreshed it. A raw
    // material without product has a null sequence, which matches no row, so it is refused
    // together with a wrong product or a traced item of another reception.
    if (isNullValue(conn_->scalar(QStringLiteral("select 1 from tavix_pcp.recepcao_item_rastreado\n"
                                                 " where id_recepcao_item_rastreado = :RASTREADO\n"
                                                 "   and id_recepcao_produto = :RECEPCAO\n"
                                                 "   and sequencial_produto = :PRODUTO"),
                                  {{QStringLiteral("RASTREADO"), traced},
                                   {QStringLiteral("RECEPCAO"), reception},
                                   {QStringLiteral("PRODUTO"), value(QStringLiteral("SEQUENCIAL_PRODUTO"))}})))
        refuseError(tr("Produto informado no Rastreamento divergênte do produto da Matéria-Prima! Verifique."));
}

}  // namespace rawmaterials
