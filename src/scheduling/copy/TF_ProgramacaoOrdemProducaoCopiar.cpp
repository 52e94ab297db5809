/*
 * Asks for the target line, dates and quantity of a copy, checks them and has copy::copyOrders
 * make the new orders. The context given at construction decides between one source order, which
 * can be changed here, and the ticked orders, whose source id is sent as 0. The checks on leaving
 * a field and those on confirming share state: validatedLine_ holds the line text last checked,
 * and vDataProducaoIgualDataProgram ties the production date to the programming date. A failed
 * check shows its message and throws db::Abort, so the code after it does not run.
 */
#include "TF_ProgramacaoOrdemProducaoCopiar.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QToolButton>

#include "BatchProgressWindow.h"
#include "CopySql.h"
#include "OrderCopy.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/forms/LookupKey.h"
#include "host/ModuleObjects.h"
#include "lifecycle/BatchRunner.h"
#include "lifecycle/Refusal.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {

const QString kCr = QStringLiteral("\r");

QString shortDate(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// QDateEdit cannot hold "no date", so dateOf and setDate translate between an invalid QDate and
// the minimum date. Read and write these fields through them, or an empty field becomes
// 01/01/1900.
QDateEdit* dateField(QWidget* parent, const char* name) {
    auto* e = new QDateEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    // The first day the field can hold stands for "empty".
    e->setMinimumDate(QDate(1900, 1, 1));
    // A blank and not an empty text, because an empty one turns Qt's special value display off.
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(e->minimumDate());
    return e;
}

QToolButton* searchButton(QWidget* parent, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setText(QStringLiteral("..."));
    // Without focus on the button, a click leaves the cursor in the edit. Its editingFinished
    // therefore does not fire, and a half-typed code is not refused before the search opens.
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace

QPointer<TF_ProgramacaoOrdemProducaoCopiar> F_ProgramacaoOrdemProducaoCopiar;

// The widgets must be built before they get their texts, and both must be done before the context
// is applied to them.
TF_ProgramacaoOrdemProducaoCopiar::TF_ProgramacaoOrdemProducaoCopiar(copy::CopyContext context, QWidget* parent)
    : TFilter5(parent), ctx_(std::move(context)) {
    setObjectName(QStringLiteral("F_ProgramacaoOrdemProducaoCopiar"));
    buildUi();
    retranslateUi();
    // The single-source fields are hidden when the ticked orders are copied.
    for (QWidget* w : std::initializer_list<QWidget*>{lblOrdemOrigem, EdOrdemOrigem, b_ordem, lbDescricaoOrdem})
        w->setVisible(!ctx_.multiSource);
    // setText does not fire editingFinished, so no query runs here; the description comes from the
    // context.
    if (!ctx_.multiSource) EdOrdemOrigem->setText(QString::number(ctx_.sourceId, 'f', 0));
    lbDescricaoOrdem->setText(ctx_.description.isEmpty() ? QStringLiteral("-") : ctx_.description);
    SpeedButton2->setEnabled(ctx_.canInsert);
}

void TF_ProgramacaoOrdemProducaoCopiar::buildUi() {
    auto* grid = new QGridLayout(ClientArea);
    // The index ties each label to its caption in retranslateUi, so the two must change together.
    auto label = [this](int i, const char* name) {
        labels_[i] = new QLabel(ClientArea);
        labels_[i]->setObjectName(QLatin1String(name));
        return labels_[i];
    };
    lblOrdemOrigem = label(0, "lblOrdemOrigem");
    EdOrdemOrigem = new QLineEdit(ClientArea);
    EdOrdemOrigem->setObjectName(QStringLiteral("EdOrdemOrigem"));
    b_ordem = searchButton(ClientArea, "b_ordem");
    lbDescricaoOrdem = new QLabel(ClientArea);
    lbDescricaoOrdem->setObjectName(QStringLiteral("lbDescricaoOrdem"));
    lbDescricaoOrdem->setWordWrap(true);
    grid->addWidget(lblOrdemOrigem, 0, 0);
    grid->addWidget(EdOrdemOrigem, 0, 1);
    grid->addWidget(b_ordem, 0, 2);
    grid->addWidget(lbDescricaoOrdem, 0, 3);

    EdLinhaProducao = new QLineEdit(ClientArea);
    EdLinhaProducao->setObjectName(QStringLiteral("EdLinhaProducao"));
    b_linha = searchButton(ClientArea, "b_linha");
    lbDescricaoLinha = new QLabel(ClientArea);
    lbDescricaoLinha->setObjectName(QStringLiteral("lbDescricaoLinha"));
    grid->addWidget(label(1, "lblLinha"), 1, 0);
    grid->addWidget(EdLinhaProducao, 1, 1);
    grid->addWidget(b_linha, 1, 2);
    grid->addWidget(lbDescricaoLinha, 1, 3);

    // The numbers in these names do not follow the screen: 3 is programming, 1 production and 2
    // slaughter. They are created from top to bottom, which also sets the tab order.
    AdrockDateTimeEdit3 = dateField(ClientArea, "AdrockDateTimeEdit3");
    AdrockDateTimeEdit1 = dateField(ClientArea, "AdrockDateTimeEdit1");
    dedtDataEtiqueta = dateField(ClientArea, "dedtDataEtiqueta");
    AdrockDateTimeEdit2 = dateField(ClientArea, "AdrockDateTimeEdit2");
    grid->addWidget(label(2, "lblProgramacao"), 2, 0);
    grid->addWidget(AdrockDateTimeEdit3, 2, 1);
    grid->addWidget(label(3, "lblDataProducao"), 3, 0);
    grid->addWidget(AdrockDateTimeEdit1, 3, 1);
    grid->addWidget(label(4, "lblDataEtiqueta"), 4, 0);
    grid->addWidget(dedtDataEtiqueta, 4, 1);
    grid->addWidget(label(5, "lblDataAbate"), 5, 0);
    grid->addWidget(AdrockDateTimeEdit2, 5, 1);

    cbxCopiarMateriaPrima = new QCheckBox(ClientArea);
    cbxCopiarMateriaPrima->setObjectName(QStringLiteral("cbxCopiarMateriaPrima"));
    chkCopiarMaisDeUmaOP = new QCheckBox(ClientArea);
    chkCopiarMaisDeUmaOP->setObjectName(QStringLiteral("chkCopiarMaisDeUmaOP"));
    grid->addWidget(cbxCopiarMateriaPrima, 6, 1, 1, 3);
    grid->addWidget(chkCopiarMaisDeUmaOP, 7, 1, 1, 3);
    lblQuantidade = label(6, "lblQuantidade");
    edtQuantidade = new QSpinBox(ClientArea);
    edtQuantidade->setObjectName(QStringLiteral("edtQuantidade"));
    // At least one copy, so the program never gets a quantity of zero from this field.
    edtQuantidade->setRange(1, 999);
    edtQuantidade->setValue(1);
    grid->addWidget(lblQuantidade, 8, 0);
    grid->addWidget(edtQuantidade, 8, 1);
    grid->setColumnStretch(3, 1);
    resize(520, 300);

    fw::lookupOnF3(EdOrdemOrigem, b_ordem);
    fw::lookupOnF3(EdLinhaProducao, b_linha);
    connect(EdOrdemOrigem, &QLineEdit::editingFinished, this, fw::guardedSlot([this] { EdOrdemOrigemExit(); }));
    // editingFinished also fires on leaving an unchanged field, for instance when a message box
    // takes the focus. Comparing with the text last checked avoids a second query and a second
    // error for the same line.
    connect(EdLinhaProducao, &QLineEdit::editingFinished, this, fw::guardedSlot([this] {
                if (EdLinhaProducao->text() != validatedLine_) EdLinhaProducaoExit();
            }));
    connect(AdrockDateTimeEdit3, &QDateEdit::editingFinished, this,
            fw::guardedSlot([this] { AdrockDateTimeEdit3Exit(); }));
    connect(b_ordem, &QToolButton::clicked, this, fw::guardedSlot([this] { b_ordemClick(); }));
    connect(b_linha, &QToolButton::clicked, this, fw::guardedSlot([this] { b_linhaClick(); }));
    connect(chkCopiarMaisDeUmaOP, &QCheckBox::clicked, this, fw::guardedSlot([this] { chkCopiarMaisDeUmaOPClick(); }));
}

void TF_ProgramacaoOrdemProducaoCopiar::retranslateUi() {
    TFilter5::retranslateUi();
    // The captions below go through widget pointers without a test, so nothing is done until
    // buildUi has run.
    if (!EdOrdemOrigem) return;
    setWindowTitle(tr("Copiar Ordem Produção..."));
    labels_[0]->setText(tr("Ordem Produção Origem"));
    labels_[1]->setText(tr("Linha"));
    labels_[2]->setText(tr("Programação"));
    labels_[3]->setText(tr("Data Produção"));
    labels_[4]->setText(tr("Data Etiqueta"));
    labels_[5]->setText(tr("Data Abate"));
    labels_[6]->setText(tr("Quantidade"));
    cbxCopiarMateriaPrima->setText(tr("Copiar Matéria-Prima"));
    chkCopiarMaisDeUmaOP->setText(tr("Mais de uma Cópia"));
}

void TF_ProgramacaoOrdemProducaoCopiar::showEvent(QShowEvent* event) {
    TFilter5::showEvent(event);
    // A window can be shown more than once, for instance after being hidden; the start values are
    // set only the first time, so what the user typed is kept.
    if (shown_) return;
    shown_ = true;
    // FormShow can throw db::Abort through the line check, and an exception must not leave a Qt
    // event handler.
    fw::guarded([this] { FormShow(); });
}

QDate TF_ProgramacaoOrdemProducaoCopiar::dateOf(const QDateEdit* edit) {
    return edit->date() == edit->minimumDate() ? QDate() : edit->date();
}

void TF_ProgramacaoOrdemProducaoCopiar::setDate(QDateEdit* edit, const QDate& date) {
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

// Sets the start values after the window is up, because the line check may set the focus or show a
// message. The context's flag is applied after that check, so it wins over the line's own flag
// until a line is checked again.
void TF_ProgramacaoOrdemProducaoCopiar::FormShow() {
    cbxCopiarMateriaPrima->setChecked(true);
    EdLinhaProducao->setText(ctx_.line.isValid() ? QString::number(ctx_.line.toDouble(), 'f', 0) : QString());
    EdLinhaProducaoExit();
    AdrockDateTimeEdit1->setEnabled(!ctx_.productionIsProgramming);
    vDataProducaoIgualDataProgram = ctx_.productionIsProgramming;
    chkCopiarMaisDeUmaOPClick();
}

void TF_ProgramacaoOrdemProducaoCopiar::chkCopiarMaisDeUmaOPClick() {
    lblQuantidade->setVisible(chkCopiarMaisDeUmaOP->isChecked());
    edtQuantidade->setVisible(chkCopiarMaisDeUmaOP->isChecked());
}

// Text that is not a number becomes 0. An id without an order leaves the description empty, which
// SpeedButton2Click takes as "nothing selected".
void TF_ProgramacaoOrdemProducaoCopiar::EdOrdemOrigemExit() {
    const db::Result r = ctx_.connection->query(copy::sql::sourceDescription(),
                                                {{QStringLiteral("ID_TABELA_PCP"), EdOrdemOrigem->text().toDouble()}});
    lbDescricaoOrdem->setText(r.rowCount() ? r.value(0, 0).toString() : QString());
}

void TF_ProgramacaoOrdemProducaoCopiar::EdLinhaProducaoExit() {
    // Noted before the query and the message, so that the loss of focus to the message does not
    // start the same check again.
    validatedLine_ = EdLinhaProducao->text();
    const db::Result r = ctx_.connection->query(
        copy::sql::lineOfUser(), {{QStringLiteral("ID_LINHA_PRODUCAO"), EdLinhaProducao->text().toDouble()}});
    lbDescricaoLinha->setText(r.rowCount() ? r.value(0, QStringLiteral("descricao")).toString() : QString());
    // The description doubles as the result of the check: no row from lineOfUser leaves it empty.
    if (lbDescricaoLinha->text().isEmpty()) {
        EdLinhaProducao->clear();
        // Kept equal to the emptied field, so leaving it blank does not bring the error back.
        validatedLine_.clear();
        EdLinhaProducao->setFocus();
        fw::Messages::error(tr("Linha de Produção não  existe  ou está  desativada"), {}, this);
        // Stops the caller too: when SpeedButton2Click runs this check, nothing is copied.
        throw db::Abort();
    }
    // A line without this setting leaves the present rule as it is. With 1 the production date
    // takes the programming date and is locked; with another value it is opened for typing.
    const QVariant same = r.value(0, QStringLiteral("data_producao_igual_program"));
    if (same.isValid() && !same.isNull()) {
        vDataProducaoIgualDataProgram = same.toInt() == 1;
        if (vDataProducaoIgualDataProgram) setDate(AdrockDateTimeEdit1, dateOf(AdrockDateTimeEdit3));
        AdrockDateTimeEdit1->setEnabled(!vDataProducaoIgualDataProgram);
    }
}

// Keeps the locked production date in step when the programming date changes.
void TF_ProgramacaoOrdemProducaoCopiar::AdrockDateTimeEdit3Exit() {
    if (vDataProducaoIgualDataProgram) setDate(AdrockDateTimeEdit1, dateOf(AdrockDateTimeEdit3));
}

void TF_ProgramacaoOrdemProducaoCopiar::b_ordemClick() {
    auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!lookup) return;
    const QVariant id = lookup->Open(
        QStringLiteral("select /*PRG #7182*/ id_tabela_pcp \"Código\", descricao \"Descrição\", "
                       "data_abertura \"Data Abertura\", id_ordem_venda \"Ordem Venda\" from tavix_pcp.tabela_pcp"),
        1, 2, 3, pgWordSearch, QString());
    // Nothing was chosen, so the order typed before stays.
    if (!id.isValid()) return;
    EdOrdemOrigem->setText(QString::number(id.toDouble(), 'f', 0));
    // Setting the text from code does not fire editingFinished, so the description is fetched by
    // hand.
    EdOrdemOrigemExit();
}

void TF_ProgramacaoOrdemProducaoCopiar::b_linhaClick() {
    auto* lookup = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!lookup) return;
    const QVariant id = lookup->Open(copy::sql::linesLookup(), {{QStringLiteral("CODIGO_EMPRESA"), ctx_.company}}, 1, 2,
                                     3, pgWordSearch, QString());
    if (!id.isValid()) return;
    EdLinhaProducao->setText(QString::number(id.toDouble(), 'f', 0));
    // The chosen line goes through the same check as a typed one, which also applies its date
    // rule.
    EdLinhaProducaoExit();
}

// Never returns: it shows the message and throws, so callers need no return after it. Leaving out
// the last argument gives an error, false a warning.
void TF_ProgramacaoOrdemProducaoCopiar::refuse(const QString& text, QWidget* focus, bool error) {
    // The source field is hidden for a ticked selection, so the focus moves only to a field that
    // can be seen.
    if (focus && focus->isVisible()) focus->setFocus();
    if (error)
        fw::Messages::error(text, {}, this);
    else
        fw::Messages::warning(text, {}, this);
    throw db::Abort();
}

// Runs a product statement for the current source and gives one "code - description" line per
// product. No product gives an empty text, which callers test; count is for the caller that
// compares it with the order's items.
QString TF_ProgramacaoOrdemProducaoCopiar::productLines(const QString& statement, int* count) {
    const double source = ctx_.multiSource ? 0 : EdOrdemOrigem->text().toDouble();
    const db::Result r = ctx_.connection->query(statement, {{QStringLiteral("ID_TABELA_PCP"), source}});
    QStringList lines;
    for (int i = 0; i < r.rowCount(); ++i)
        lines << QStringLiteral("   ") + r.value(i, 0).toString() + QStringLiteral(" - ") + r.value(i, 1).toString();
    if (count) *count = static_cast<int>(lines.size());
    return lines.join(kCr);
}

void TF_ProgramacaoOrdemProducaoCopiar::SpeedButton2Click() {
    // Copying creates orders: a shortcut must not get past the right that disabled the button.
    if (!ctx_.canInsert) return;
    db::Connection& conn = *ctx_.connection;
    // For a selection the numbers shown come from the stored rows, not from ctx_.ticked, so those
    // rows must be in place before the button is used. For a single order the description is read
    // again, in case the number was typed and not yet left.
    if (ctx_.multiSource) {
        const db::Result r = conn.query(copy::sql::tickedNumbers());
        QStringList numbers;
        for (int i = 0; i < r.rowCount(); ++i) numbers << QString::number(r.value(i, 0).toDouble(), 'f', 0);
        lbDescricaoOrdem->setText(numbers.join(QLatin1Char(',')));
    } else {
        EdOrdemOrigemExit();
    }
    if (lbDescricaoOrdem->text().isEmpty())
        refuse(tr("Não foi selecionada nenhuma Ordem de Produção para ser copiada! Por favor, verifique!"), nullptr,
               false);
    if (!fw::Messages::yesNo(
            tr("Deseja copiar a(s) ordem(ns) de produção ") + lbDescricaoOrdem->text() + QStringLiteral(" ?"), {},
            this))
        return;
    // A line typed and not yet left is checked now, as leaving it would.
    if (EdLinhaProducao->text() != validatedLine_) EdLinhaProducaoExit();
    // The programming date may have been changed without leaving its field, so the tied date is
    // taken again before both are read.
    if (vDataProducaoIgualDataProgram) setDate(AdrockDateTimeEdit1, dateOf(AdrockDateTimeEdit3));
    // Moving the focus makes a date field still being edited finish its entry before the dates are
    // read.
    cbxCopiarMateriaPrima->setFocus();

    const QDate programming = dateOf(AdrockDateTimeEdit3);
    const QDate production = dateOf(AdrockDateTimeEdit1);
    const QDate slaughter = dateOf(AdrockDateTimeEdit2);
    // Slaughter and production on the same day pass; if either is empty there is nothing to
    // compare.
    if (slaughter.isValid() && production.isValid() && slaughter > production) {
        fw::Messages::show({fw::Icon::Warning, fw::Buttons::Ok, tr("Atenção"),
                            tr("Atenção! Data de Produção inválida! A Data deve ser igual ou maior que a Data de "
                               "Abate.")},
                           this);
        throw db::Abort();
    }
    // With online stock, production may lie only so many days before programming. For programming
    // 10/03/2024 and 2 days the limit is 08/03/2024: the 8th passes, the 7th is refused. An empty
    // date skips the rule.
    if (ctx_.onlineStock && production.isValid() && programming.isValid()) {
        const QDate limit = programming.addDays(-ctx_.retroactiveDays);
        if (production < limit)
            refuse(tr("Operação não permitida!") + QLatin1Char('\n') +
                       tr("Informe uma data de produção maior ou igual a ") + shortDate(limit) +
                       tr(" (data de programação menos ") + QString::number(ctx_.retroactiveDays) + tr(" dias)"),
                   AdrockDateTimeEdit1, false);
    }
    if (slaughter.isValid()) {
        const db::Result line = conn.query(copy::sql::lineOfUser(),
                                           {{QStringLiteral("ID_LINHA_PRODUCAO"), EdLinhaProducao->text().toDouble()}});
        // The day comes from the database server, so a wrong clock on the workstation does not
        // move the limit.
        const db::Result today = conn.query(QStringLiteral("select /*PRG #7182*/ localtimestamp::date"));
        if (line.rowCount() && line.value(0, QStringLiteral("tipo_processo")).toString() == QLatin1String("T")) {
            // On the 20th with a limit of 5 days, slaughter on the 15th passes and on the 14th is
            // refused. A null limit reads as 0, so slaughter may then not lie before today.
            const QDate limit =
                today.value(0, 0).toDate().addDays(-line.value(0, QStringLiteral("dias_limite_data_abate")).toInt());
            if (slaughter < limit)
                refuse(tr("OPERAÇÃO NÃO PERMITIDA! A Data do Abate tem que ser maior ou igual a ") + shortDate(limit),
                       AdrockDateTimeEdit2);
        }
    }
    const double source = ctx_.multiSource ? 0 : EdOrdemOrigem->text().toDouble();
    if (conn.query(copy::sql::sourcesExist(), {{QStringLiteral("ID_TABELA_PCP"), source}}).rowCount() == 0)
        refuse(tr("Ordem produção inválida !"), EdOrdemOrigem);
    // Only generic orders may be copied without a programming date.
    if (!ctx_.genericOrders && !programming.isValid())
        refuse(tr("ATENÇÃO: É necessário informar a data de programação !"), AdrockDateTimeEdit3);

    const QString listLead = tr("Abaixo segue relação dos produtos: ");
    // These products will be left out of the copy, so the user decides. A no returns without a
    // message and keeps the dialog open with its values.
    const QString duplicates = productLines(copy::sql::duplicateProducts());
    if (!duplicates.isEmpty() &&
        !fw::Messages::yesNo(tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não sera(ão) copiado(s) "
                                "devido a existência de mais de um item do mesmo.") +
                                 kCr + listLead + kCr + duplicates + kCr + tr("Deseja Continuar ?"),
                             {}, this)) {
        if (EdOrdemOrigem->isVisible()) EdOrdemOrigem->setFocus();
        return;
    }
    // The family check works on one order only, so a ticked selection goes past it.
    if (!ctx_.multiSource) {
        const db::Result order = conn.query(copy::sql::sourceOrder(), {{QStringLiteral("ID_TABELA_PCP"), source}});
        if (order.rowCount() && order.value(0, QStringLiteral("origem")).toString() == QLatin1String("P")) {
            int count = 0;
            const QString outside = productLines(copy::sql::productsOutsideFamily(), &count);
            // When every item is outside the family there is nothing left to copy, so it is
            // refused outright. For an order of 8 items, 8 outside refuses, 3 asks and 0 goes on.
            // The test for more than zero keeps an order without items, 0 of 0, from being refused
            // here.
            if (count > 0 && count == order.value(0, QStringLiteral("total")).toInt())
                refuse(tr("ATENÇÃO: Esta Ordem de Produção não pode ser copiada, problemas com o cadastro da familia "
                          "de rendimento!") +
                           kCr + listLead + kCr + outside + kCr,
                       EdOrdemOrigem);
            if (count > 0 &&
                !fw::Messages::yesNo(tr("ATENÇÃO: Nesta ordem de produção, existe(m) produto(s) que não será(ão) "
                                        "copiado(s)! Produto(s) não cadastrado(s) para a familia de rendimento!") +
                                         kCr + listLead + kCr + outside + kCr + tr("Deseja Continuar ?"),
                                     {}, this)) {
                EdOrdemOrigem->setFocus();
                return;
            }
        }
    }

    // The request is filled only after every question is answered, because the transaction opened
    // by copyOrders should not wait for the user. Dates left empty go in as invalid and reach the
    // program as null.
    copy::CopyRequest request;
    request.sourceId = source;
    request.ticked = ctx_.ticked;
    request.production = production;
    request.slaughter = slaughter;
    request.programming = programming;
    request.label = dateOf(dedtDataEtiqueta);
    request.line = EdLinhaProducao->text().toDouble();
    request.rawMaterial = cbxCopiarMateriaPrima->isChecked();
    // The quantity counts only while "Mais de uma Cópia" shows it.
    request.quantity = chkCopiarMaisDeUmaOP->isChecked() ? edtQuantidade->value() : 1;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The destructor gives the cursor back on success and on an exception alike. Unwinding
        // comes before the catch block, so the refusal message already has the normal cursor.
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        // Up to 50 orders go in one call, where a cancel could not be answered, so no window is
        // shown; 51 make two shares.
        if (ctx_.multiSource && ctx_.ticked.size() > copy::kShare) {
            // Cancel is answered between shares of the selection.
            scheduling::BatchProgressWindow progress(this, tr("Copiando Ordens de Produção..."), tr("Cancelar"),
                                                     QStringLiteral("ProgressoCopia"));
            novasOrdens = copy::copyOrders(conn, request, &progress);
        } else {
            novasOrdens = copy::copyOrders(conn, request, nullptr);
        }
    } catch (const lifecycle::Refusal& r) {
        fw::Messages::warning(r.text(), {}, this);
        return;
    }
    fw::Messages::information(tr("Ordem(ns) de Produção criada(s): ") + copy::numberRanges(novasOrdens), {}, this);
    // The base class's handling of the button comes last and only after a successful copy; every
    // earlier return or throw skips it.
    TFilter5::SpeedButton2Click();
}
