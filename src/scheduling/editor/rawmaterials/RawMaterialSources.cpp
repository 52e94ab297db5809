// Where a raw material comes from, in the raw-material dialog: the reception of goods and
// its sanitary data, the traced reception item and its balance, the permitted origins,
// several slaughter lots and the weighing terminals.
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

#include "OrderRawMaterials.h"
#include "RawMaterialDialogSql.h"
#include "TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "editor/FormWidgets.h"
#include "framework/core/Messages.h"

using editor::ui::FieldColour;
using editor::ui::paint;
namespace sql = rawmaterials::dialogsql;

namespace {
using db::isNullValue;
using db::toNumber;

// State and background change together, so a closed field also looks closed. Calling setEnabled
// alone on an edit would leave the old colour behind; the buttons in this dialog do use it
// directly.
void enable(QWidget* w, bool on) {
    w->setEnabled(on);
    paint(w, on ? FieldColour::Window : FieldColour::BtnFace);
}

// Text made only of spaces counts as blank, but 0 does not. Where 0 also means "nothing", as for
// the traced item id, the caller has to test for it.
bool blank(const QVariant& v) { return isNullValue(v) || v.toString().trimmed().isEmpty(); }

// The columns cleared together when there is no valid traced item. The item's id is not among them
// and has to be emptied separately, and neither is SIF. NUMERO_CERTIFICADO is included, so
// clearing the traced item also empties the certificate number.
const char* const tracedColumns[] = {
    "CODIGO_PRODUTO_RASTREADO", "DESCRICAO_PRODUTO_RASTREADO", "SIF_RASTREADO", "NUMERO_CERTIFICADO",
    "DATA_PRODUCAO_RASTREADO",  "DATA_VALIDADE_RASTREADO",     "LOTE_RASTREADO"};
}  // namespace

// --- reception ------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::receptionFieldRule(bool certificateFromReception) {
    // The reception field opens when both parameters are on, or when the production line alone
    // demands a reception. The certificate number is stricter: both parameters must be on and the
    // reception must not have supplied the certificate. With only relaciona_recepcao_com_op on and
    // a line value of 1, the reception is open and the certificate closed.
    const bool relates = parameterOn("relaciona_recepcao_com_op");
    const bool certificate = parameterOn("certificado_recepcao_etiqueta");
    const bool reception =
        (relates && certificate) || toNumber(lineValue(QStringLiteral("obriga_ordem_recebimento_op"))) == 1;
    enable(DBEdit6, reception);
    b_pesquisarecepcao->setEnabled(reception);
    enable(edtNumeroCertificado, !certificateFromReception && relates && certificate);
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::b_pesquisarecepcaoClick() {
    // receptionFieldRule expresses whether a reception may be chosen through the state of this
    // field, so the search obeys the same rule.
    if (!DBEdit6->isEnabled()) return;
    const QVariant v = lookup(sql::receptions(),
                              {{QStringLiteral("CODIGO_EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}}, 3, 3);
    // Focus returns to the field before the result is looked at, so the user lands there even
    // after cancelling the lookup.
    focus(DBEdit6);
    if (!v.isValid()) return;
    // The chosen id goes through the same exit check as a typed one, which fills the dependent
    // fields and sets the widget states.
    setValue(QStringLiteral("ID_RECEPCAO_PRODUTO"), toNumber(v));
    DBEdit6Exit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::DBEdit6Exit() {
    // Fields of the record are written only while it is being inserted or changed; labels and
    // enabled states are updated in every case, so the method also serves to display a record that
    // is merely viewed.
    const bool open = inserting() || changing();
    // The order matters: while the record is open the item id is emptied first, so
    // edtRastreamentoExit takes its blank branch and clears the copied columns instead of querying
    // the old item.
    auto untraced = [this, open] {
        enable(edtRastreamento, false);
        btnRastreamento->setEnabled(false);
        if (open) setValue(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), QVariant());
        edtRastreamentoExit();
    };
    const QVariant id = value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    // Without a reception the dialog returns to neutral captions and hides the pecuarista and
    // tracing parts. receptionFieldRule gets false because no reception can supply a certificate.
    if (blank(id)) {
        if (open)
            for (const char* name : {"NOME_FORNECEDOR", "PECUARISTA_GRID", "NUMERO_CERTIFICADO"})
                setValue(QLatin1String(name), QVariant());
        DBTextPecuarista->hide();
        if (!vProssuiProducao) enable(edtSif, true);
        lblSif->setText(tr("SIF"));
        lblTipoCertificado->setText(tr("Número Certificado"));
        receptionFieldRule(false);
        enable(edtRastreamento, false);
        btnRastreamento->setEnabled(false);
        grbProdutoRastreado->hide();
        return;
    }
    const db::Result r = raw_.connection()->query(
        sql::reception(),
        {{QStringLiteral("CODIGO_EMPRESA"), orderValue(QStringLiteral("CODIGO_EMPRESA"))}, {QStringLiteral("ID"), id}});
    if (r.rowCount() == 0) {
        // An id of no reception of the order's company is not kept to be saved.
        fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, tr("Atenção"),
                            tr("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!")},
                           this);
        // The clearing has to come before refuse, since the code below reads row 0 of the result
        // and therefore relies on refuse not returning.
        if (open)
            for (const char* name : {"ID_RECEPCAO_PRODUTO", "NOME_FORNECEDOR", "PECUARISTA", "PECUARISTA_GRID"})
                setValue(QLatin1String(name), QVariant());
        DBTextPecuarista->hide();
        grbProdutoRastreado->hide();
        refuse(DBEdit6);
    }
    auto col = [&r](const char* name) { return r.value(0, QLatin1String(name)); };
    if (open) {
        setValue(QStringLiteral("NOME_FORNECEDOR"), col("nome_fornecedor"));
        setValue(QStringLiteral("PECUARISTA"), col("pecuarista"));
        setValue(QStringLiteral("PECUARISTA_GRID"), col("pecuarista_grid"));
        // The reception only proposes a SIF: a value already in the record stays. A traced item,
        // by contrast, overwrites it in edtRastreamentoExit.
        if (blank(value(QStringLiteral("SIF")))) setValue(QStringLiteral("SIF"), col("sif"));
    }
    // Both conditions are needed: a reception marked 'P' that has no traced items gives
    // possui_rastreabilidade 0 and is handled as untraced.
    const bool traced =
        col("tipo_rastreabilidade").toString() == QLatin1String("P") && toNumber(col("possui_rastreabilidade")) == 1;
    const QString body = col("orgao_sanitario").toString();
    // The caption takes the name of the sanitary body when there is one. The branch on traced at
    // the end of the method runs later and has the last word on the tracing field and its button.
    if (body.isEmpty() && !traced) {
        lblSif->setText(tr("SIF"));
        if (!vProssuiProducao) enable(edtSif, true);
        untraced();
    } else {
        lblSif->setText(body.isEmpty() ? tr("SIF") : body);
        enable(edtSif, false);
        enable(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
    }
    // A reception of traceability 'P' does not lend its certificate type to the caption, even when
    // it has one; the neutral caption is used, as it is when the type is empty.
    const QString certificateType = col("tipo_certificado").toString();
    if (!certificateType.isEmpty() && col("tipo_rastreabilidade").toString() != QLatin1String("P")) {
        lblTipoCertificado->setText(certificateType);
        if (open) setValue(QStringLiteral("NUMERO_CERTIFICADO"), col("certificado_sanitario"));
        receptionFieldRule(true);
    } else {
        lblTipoCertificado->setText(tr("Número Certificado"));
        receptionFieldRule(false);
    }
    // The column teste holds the pecuarista's entity code, which is null when the reception has no
    // pecuarista.
    DBTextPecuarista->setVisible(!isNullValue(col("teste")));
    grbProdutoRastreado->setVisible(traced);
    raw_.ValidarSaldoRastreado();
    // For a traced reception SIF and certificate number come from the chosen item, so both are
    // closed to typing. edtRastreamentoExit then loads the item already stored, or clears its
    // columns if none is chosen yet.
    if (traced) {
        enable(edtSif, false);
        enable(edtNumeroCertificado, false);
        enable(edtRastreamento, true);
        btnRastreamento->setEnabled(true);
        edtRastreamentoExit();
    } else {
        // An order that already produced boxes keeps the SIF printed on them.
        if (!vProssuiProducao) enable(edtSif, true);
        enable(edtNumeroCertificado, true);
        untraced();
    }
}

// --- traced reception item ----------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnRastreamentoClick() {
    // The list is restricted to the product's code, so without a product there would be nothing to
    // offer.
    if (blank(value(QStringLiteral("CODIGO_PRODUTO")))) {
        fw::Messages::warning(tr("Atenção! Informe o produto!"), {}, this);
        refuse(edtProduto);
    }
    // The product code is passed as text because the statement compares it without a cast, unlike
    // the ids. The list holds only items that still have a balance.
    const QVariant v = lookup(sql::tracedItems(),
                              {{QStringLiteral("ID_RECEPCAO_PRODUTO"), value(QStringLiteral("ID_RECEPCAO_PRODUTO"))},
                               {QStringLiteral("CODIGO_PRODUTO"), text(QStringLiteral("CODIGO_PRODUTO"))}},
                              2, 3);
    if (!v.isValid()) return;
    focus(edtRastreamento);
    // As with the reception, setting the id is followed by the exit check, which copies the item's
    // data into the record.
    setValue(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), toNumber(v));
    edtRastreamentoExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtRastreamentoExit() {
    const bool open = inserting() || changing();
    const QVariant id = value(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"));
    // An id of 0 is treated as no item. The copied columns are emptied so that no data of an
    // earlier item is saved with the record; SIF keeps its value.
    if (blank(id) || toNumber(id) == 0) {
        if (open)
            for (const char* name : tracedColumns) setValue(QLatin1String(name), QVariant());
        return;
    }
    if (blank(value(QStringLiteral("CODIGO_PRODUTO")))) {
        fw::Messages::warning(tr("Atenção! Informe o produto."), {}, this);
        refuse(edtProduto);
    }
    // The item must belong to this reception and this product. After either has been changed, a
    // previously valid id therefore fails here.
    const db::Result t = raw_.connection()->query(
        sql::tracedItem(), {{QStringLiteral("ID"), id},
                            {QStringLiteral("CODIGO_PRODUTO"), text(QStringLiteral("CODIGO_PRODUTO"))},
                            {QStringLiteral("ID_RECEPCAO_PRODUTO"), value(QStringLiteral("ID_RECEPCAO_PRODUTO"))}});
    if (t.rowCount() == 0) {
        // The id of another reception's or product's item is not kept to be saved.
        if (open) {
            // Columns and id are cleared before the message and before refuse, which the code
            // below needs not to return, as it reads row 0.
            for (const char* name : tracedColumns) setValue(QLatin1String(name), QVariant());
            setValue(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO"), QVariant());
        }
        fw::Messages::error(
            tr("ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! Verifique."), {},
            this);
        refuse(edtRastreamento);
    }
    auto col = [&t](const char* name) { return t.value(0, QLatin1String(name)); };
    if (open) {
        // SIF and certificate are replaced even if filled, because the traced item outranks what
        // the reception proposed. The document falls back to the reception's certificate inside
        // the statement when the item has none.
        setValue(QStringLiteral("SIF"), col("sif"));
        setValue(QStringLiteral("NUMERO_CERTIFICADO"), col("documento"));
        setValue(QStringLiteral("CODIGO_PRODUTO_RASTREADO"), col("codigo_produto"));
        setValue(QStringLiteral("DESCRICAO_PRODUTO_RASTREADO"), col("descricao"));
        setValue(QStringLiteral("LOTE_RASTREADO"), col("lote"));
        setValue(QStringLiteral("DATA_PRODUCAO_RASTREADO"), col("data_producao"));
        setValue(QStringLiteral("DATA_VALIDADE_RASTREADO"), col("data_validade"));
    }
    // It stands outside the test on open, so the balance is also brought up to date for a record
    // that is only viewed, and after the new item's values have been set.
    raw_.ValidarSaldoRastreado();
}

// Shows figures computed by the caller; the balance is not derived here from the other two. Three
// decimals follow the default locale, so 1234.5 reads 1.234,500 in Brazilian format.
void TF_ProgramacaoOrdemProducaoDetalheMateria::showTracedBalance(double received, double programmed, double balance) {
    const QLocale locale;
    auto format = [&locale](double v) { return locale.toString(v, 'f', 3); };
    lblRastreadoRecepcionado->setText(format(received));
    lblRastreadoProgramado->setText(format(programmed));
    lblRastreadoSaldo->setText(format(balance));
    QPalette pal = lblRastreadoSaldo->palette();
    // Only a balance below zero turns red; exactly zero keeps the dark blue, meaning that
    // everything was used but nothing exceeded.
    pal.setColor(QPalette::WindowText, balance < 0 ? QColor(Qt::red) : QColor(0, 0, 128));
    lblRastreadoSaldo->setPalette(pal);
}

// --- children of the raw material -----------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::openLinks() {
    // Each list is closed before its parameter changes, so that opening it reads the rows of the
    // current raw material. A record without an id yet binds 0 instead of null.
    const QVariant id = value(QStringLiteral("ID_ORDEM_PRODUCAO"));
    for (db::DataSet* d : {&Q_Procedencias, &Q_LoteAbate, &Q_Terminal}) {
        d->close();
        d->params().set(QStringLiteral("ID_ORDEM_PRODUCAO"), isNullValue(id) ? QVariant(0) : id);
        d->open();
    }
    retranslateUi();
}

// The children point at a stored raw material: it is saved (its checks run) and put back
// into edit first. A refused raw material links nothing.
void TF_ProgramacaoOrdemProducaoDetalheMateria::storeForLinks() {
    // Outside insert and edit there is nothing pending and the call does nothing. Callers must run
    // it before they write any link, and they read ID_ORDEM_PRODUCAO for the link only afterwards.
    if (inserting() || changing()) {
        // The exception leaves the calling handler as well, so no link statement runs for a record
        // that may not be saved.
        if (!B_Grava->isEnabled()) throw db::Abort();
        ExecutaOnExit();
        Grava();
        Altera();
    }
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::linkOrigin(const QVariant& destination) {
    raw_.connection()->exec(sql::linkOrigin(),
                            {{QStringLiteral("ID_ORDEM_PRODUCAO"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                             {QStringLiteral("ID_DESTINO_ABATE"), destination}});
}

// Takes the id of the link row, whereas linkOrigin takes the destination.
void TF_ProgramacaoOrdemProducaoDetalheMateria::unlinkOrigin(const QVariant& link) {
    raw_.connection()->exec(sql::unlinkOrigin(), {{QStringLiteral("ID"), link}});
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::toggleOrigin(int row) {
    if (!Q_Procedencias.isActive() || row < 0 || row >= Q_Procedencias.recordCount()) return;
    // Destination and state are read before storeForLinks, since saving may refresh the list and
    // the row number could then point to another destination. The variable linked keeps what the
    // user saw when clicking.
    const QVariant destination =
        Q_Procedencias.valueAt(row, Q_Procedencias.fieldIndex(QStringLiteral("ID_DESTINO_ABATE")));
    const bool linked =
        toNumber(Q_Procedencias.valueAt(row, Q_Procedencias.fieldIndex(QStringLiteral("SELECIONADO")))) == 1;
    storeForLinks();
    // The row's own link, read again: the list may be older than the raw material's save.
    const QVariant link = scalar(
        QStringLiteral("select id_ordem_producao_procedencia from "
                       "tavix_pcp.ordem_producao_procedencia\n"
                       " where id_ordem_producao = cast(:ID as numeric)\n"
                       "   and id_destino_abate = cast(:DESTINO as numeric)"),
        {{QStringLiteral("ID"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))}, {QStringLiteral("DESTINO"), destination}});
    // Three outcomes: a linked row whose link is still stored is deleted, an unlinked one is
    // inserted, and a row shown as linked whose link has meanwhile gone is left alone. A plain
    // else would create that last link again, although the user wanted it removed.
    if (linked && !isNullValue(link))
        unlinkOrigin(link);
    else if (!linked)
        linkOrigin(destination);
    openLinks();
}

// Rows are told apart by their destination: two destinations may share an acronym, or have none.
void TF_ProgramacaoOrdemProducaoDetalheMateria::setAllOrigins(int target) {
    // A target of 1 links all, 0 unlinks all and a negative one inverts. The list is reopened
    // after the save, so the loop works with the stored link ids.
    storeForLinks();
    openLinks();
    const int destinationField = Q_Procedencias.fieldIndex(QStringLiteral("ID_DESTINO_ABATE"));
    const int selectedField = Q_Procedencias.fieldIndex(QStringLiteral("SELECIONADO"));
    const int linkField = Q_Procedencias.fieldIndex(QStringLiteral("ID_ORDEM_PRODUCAO_PROCEDENCIA"));
    // The loop changes only the database; the dataset is reopened after it, so row numbers and
    // states stay stable while it runs.
    for (int row = 0; row < Q_Procedencias.recordCount(); ++row) {
        const bool linked = toNumber(Q_Procedencias.valueAt(row, selectedField)) == 1;
        // When inverting, wanted is always the opposite of linked, so no row is skipped. With
        // target 1, a linked row has wanted equal to linked and is passed over; only the others
        // are inserted. The link id 0 of unlinked rows thus never reaches unlinkOrigin.
        const bool wanted = target < 0 ? !linked : target == 1;
        if (linked == wanted) continue;
        if (wanted)
            linkOrigin(Q_Procedencias.valueAt(row, destinationField));
        else
            unlinkOrigin(Q_Procedencias.valueAt(row, linkField));
    }
    openLinks();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::B_SelecionarTodosClick() { setAllOrigins(1); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_DesmarcarTodosClick() { setAllOrigins(0); }
void TF_ProgramacaoOrdemProducaoDetalheMateria::B_InverterClick() { setAllOrigins(-1); }

// --- slaughter lots ---------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnLinhaAbateClick() {
    const QVariant v = lookup(sql::slaughterLines(), {}, 2, 3);
    if (!v.isValid()) return;
    // Fixed notation without decimals keeps the id readable for the exit check; the default format
    // would turn 1234567 into 1.23457e+06.
    edtLinhaAbate->setText(QString::number(toNumber(v), 'f', 0));
    edtLinhaAbateExit();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::edtLinhaAbateExit() {
    // Empty or non-numeric text converts to 0, so it is handled like a field without a line and
    // needs no separate check.
    const double line = edtLinhaAbate->text().trimmed().toDouble();
    if (line == 0) {
        txtLinhaAbate->clear();
        return;
    }
    const QVariant description = scalar(sql::slaughterLineDescription(), {{QStringLiteral("ID"), line}});
    if (isNullValue(description)) {
        // Lots are chosen from a slaughter line that exists.
        fw::Messages::warning(tr("Linha de Produção Abate não cadastrada!"), {}, this);
        // The 0 makes a following attempt to add lots fail its check, so an unknown line cannot be
        // used. The user is warned but not held in the field.
        edtLinhaAbate->setText(QStringLiteral("0"));
        txtLinhaAbate->clear();
        return;
    }
    txtLinhaAbate->setText(description.toString());
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarLoteAbateClick() {
    const double line = edtLinhaAbate->text().trimmed().toDouble();
    // The description is tested as well because it is filled only after edtLinhaAbateExit has
    // found the line; a number alone does not prove that the line exists.
    if (line == 0 || txtLinhaAbate->text().isEmpty()) {
        fw::Messages::warning(tr("É Necessário Informar a Linha de Abate para Selecionar os Lotes"), {}, this);
        refuse(edtLinhaAbate);
    }
    if (isNullValue(value(QStringLiteral("DATA_ABATE")))) {
        fw::Messages::warning(tr("É Necessário Informar a Data de Abate para Selecionar os Lotes"), {}, this);
        refuse(AdrockDBDateTimeEdit4);
    }
    // Saving comes after the checks, so a missing line or date does not store the record, and
    // before the lookup, so the links have a stored raw material to point at.
    storeForLinks();
    const std::optional<QStringList> chosen = multipleLookup(
        sql::slaughterLotsToLink(),
        {{QStringLiteral("LINHA"), line}, {QStringLiteral("DATA"), value(QStringLiteral("DATA_ABATE"))}});
    // Each chosen lot becomes a link row of its own, all with the same line. The lists are
    // reopened even if nothing was chosen, because the record may have been saved above.
    if (chosen)
        for (const QString& lot : *chosen)
            raw_.connection()->exec(sql::linkSlaughterLot(),
                                    {{QStringLiteral("ID_ORDEM_PRODUCAO"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                                     {QStringLiteral("LINHA"), line},
                                     {QStringLiteral("LOTE"), lot}});
    openLinks();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluiLoteAbateClick() {
    // Links change with the raw material: only where it may be saved.
    if (!B_Grava->isEnabled()) return;
    if (!Q_LoteAbate.isActive() || Q_LoteAbate.isEmpty() || Q_LoteAbate.recNo() < 0) return;
    if (!fw::Messages::yesNo(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), {}, this)) return;
    const QVariant lot = Q_LoteAbate.fieldByName(QStringLiteral("ID_LOTE_ABATE")).value();
    // The statement returns a constant 1 or no row, so a non-null scalar means that entries of
    // this order already use the lot, and its link is kept.
    if (!isNullValue(scalar(sql::lotUsedForBoxes(),
                            {{QStringLiteral("LOTE"), lot},
                             {QStringLiteral("ID_TABELA_PCP"), orderValue(QStringLiteral("ID_TABELA_PCP"))}}))) {
        fw::Messages::warning(
            tr("Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta Ordem de Produção!"), {},
            this);
        return;
    }
    // The link is removed by its own id; the slaughter lot itself remains.
    raw_.connection()->exec(
        sql::unlinkSlaughterLot(),
        {{QStringLiteral("ID"), Q_LoteAbate.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO_LOTE")).value()}});
    openLinks();
}

// --- terminals ----------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnAdicionarTerminalClick() {
    // Terminals depend on neither line nor date, so the record is stored at once and the list
    // needs no parameters.
    storeForLinks();
    const std::optional<QStringList> chosen = multipleLookup(sql::terminalsToLink(), {});
    if (chosen)
        for (const QString& terminal : *chosen)
            raw_.connection()->exec(sql::linkTerminal(),
                                    {{QStringLiteral("ID_ORDEM_PRODUCAO"), value(QStringLiteral("ID_ORDEM_PRODUCAO"))},
                                     {QStringLiteral("TERMINAL"), terminal}});
    openLinks();
}

void TF_ProgramacaoOrdemProducaoDetalheMateria::btnExcluirTerminalClick() {
    // Links change with the raw material: only where it may be saved.
    if (!B_Grava->isEnabled()) return;
    // Without an open list and a current row there is no link id to delete. Unlike slaughter lots,
    // terminals are not checked for earlier use; the confirmation is the only step before the
    // delete.
    if (!Q_Terminal.isActive() || Q_Terminal.isEmpty() || Q_Terminal.recNo() < 0) return;
    if (!fw::Messages::yesNo(tr("Deseja excluir o(s) registro(s) selecionado(s)?"), {}, this)) return;
    raw_.connection()->exec(
        sql::unlinkTerminal(),
        {{QStringLiteral("ID"), Q_Terminal.fieldByName(QStringLiteral("ID_ORDEM_PRODUCAO_TERMINAL")).value()}});
    openLinks();
}
