// The order row's own rules: the defaults of a new order, the checks and completions
// before it is written, the write itself, and the toolbar's new/alter/delete.
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "OrderListSql.h"
#include "TF_ProgramacaoOrdemProducao.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "editor/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "framework/core/Guard.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSource.h"
#include "planner/TPlanner.h"

namespace {

// Shared by the three family checks in MainTableBeforePost, so they all show the same text.
const QString kFamilyRequired = QStringLiteral("ATENÇÃO: É necessário informar a família !");

// A code outside the five listed, or a blank one, gives an empty string instead of an error, so
// DESC_TIPO_PROCESSO then ends up blank.
QString processKindText(const QString& kind) {
    if (kind == QLatin1String("D")) return QStringLiteral("Desossa");
    if (kind == QLatin1String("M")) return QStringLiteral("Miúdos");
    if (kind == QLatin1String("T")) return QStringLiteral("Tendal");
    if (kind == QLatin1String("E")) return QStringLiteral("Embutidos");
    if (kind == QLatin1String("I")) return QStringLiteral("Industrializado");
    return {};
}

// Maps the SITUACAO code to the text kept in DESCRICAO_SITUACAO. An unknown code gives an empty
// string.
QString stateText(const QString& s) {
    if (s == QLatin1String("A")) return QStringLiteral("Ativa");
    if (s == QLatin1String("C")) return QStringLiteral("Concluida");
    if (s == QLatin1String("P")) return QStringLiteral("Pausa");
    if (s == QLatin1String("W")) return QStringLiteral("Ag.Aprovação");
    if (s == QLatin1String("X")) return QStringLiteral("Cancelado");
    return {};
}

// Shows the message first and then throws db::Abort, so nothing after the call runs. Callers rely
// on this and need no return of their own.
[[noreturn]] void refuse(const QString& message, QWidget* parent) {
    fw::Messages::error(message, {}, parent);
    throw db::Abort();
}

}  // namespace

// Fills a new row with values that let it be posted as it stands. Company and production line come
// from the line selected on the screen, and TIPO from the parameter the list was opened with.
// MainTableBeforePost later overwrites the company with the one stored on the line.
void TF_ProgramacaoOrdemProducao::MainTableAfterInsert() {
    db::DataSet& t = MainTable;
    db::Connection& c = *t.connection();
    auto set = [&t](const char* field, const QVariant& v) { t.fieldByName(QLatin1String(field)).setValue(v); };
    set("ID_TABELA_PCP", host::NextSequenceValue(host::SqlLiteral("tavix_pcp.sq_tabela_pcp")));
    set("CODIGO_EMPRESA", selectedLineValue(QStringLiteral("codigo_empresa")));
    set("ID_LINHA_PRODUCAO", selectedLineValue(QStringLiteral("id_linha_producao")));
    set("SITUACAO", QStringLiteral("A"));
    set("OPERACAO", QStringLiteral("P"));
    set("ORIGEM", QStringLiteral("P"));
    set("LIBERADO", 0);
    set("QUANTIDADE", 0);
    for (const char* shift : {"TURNO1", "TURNO2", "TURNO3", "TURNO4"}) set(shift, 0);
    set("TABELA_MAE", 0);
    set("TIPO", t.params().value(QStringLiteral("TIPO")));
    // The server clock is read once, so the programmed date, the opening time and the same-date
    // count below agree even around midnight. At 14:20:05, DATA_PROGRAMACAO gets that day at 00:00
    // and DATA_ABERTURA the full time as text.
    const QDateTime now = host::GetServerDateTime();
    set("DATA_PROGRAMACAO", QDateTime(now.date(), QTime(0, 0), Qt::UTC));
    set("DATA_ABERTURA", now.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    // The new order goes one step after the number the query returns for this line: 7 gives
    // priority 8, and a null value counts as 0 and gives 1.
    const db::Result priority =
        c.query(scheduling::sql::nextPriority(),
                {{QStringLiteral("ID_LINHA_PRODUCAO"), selectedLineValue(QStringLiteral("id_linha_producao"))}});
    set("PRIORIDADE", priority.value(0, 0).toDouble() + 1);
    set("FINALIZA_ORDEM_AUTOMATICO", Q_Parametros.isActive() && !Q_Parametros.isEmpty()
                                         ? Q_Parametros.fieldByName(QStringLiteral("finaliza_ordem_automatico")).value()
                                         : QVariant());
    // The new row is not stored yet, so there is no order to exclude and the id is passed as Null.
    // With three orders already on today's date, CAMPO_RESOURCE becomes 3. MainTableBeforePost
    // counts again, since the user may change the date.
    const db::Result lanes =
        c.query(scheduling::sql::sameDateCount(),
                {{QStringLiteral("DATA_PROGRAMACAO"), now.date()}, {QStringLiteral("ID_TABELA_PCP"), QVariant()}});
    set("CAMPO_RESOURCE", lanes.rowCount() ? lanes.value(0, 0).toInt() : 0);
    // The group is open only while the order is new; MainTableAfterPost disables it again.
    if (F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible())
        F_ProgramacaoOrdemProducaoDetalhe->cxDBRadioGroup1->setEnabled(true);
}

// Checks and completes the row just before it is posted. A refusal throws db::Abort and stops the
// post, but fields already set by earlier steps keep their new values in the row being edited. The
// steps build on each other: the line supplies the process kind and company that later steps read.
void TF_ProgramacaoOrdemProducao::MainTableBeforePost() {
    db::DataSet& t = MainTable;
    db::Connection& c = *t.connection();
    auto f = [&t](const char* name) -> db::Field& { return t.fieldByName(QLatin1String(name)); };
    // A mother row only carries the mother's number: it is never written as an order.
    if (f("TABELA_MAE").asInteger() != 0) throw db::Abort();
    // The editor object may exist while hidden, so visibility is tested too. A post from the
    // planner with the editor closed therefore skips the two family checks that depend on it.
    const bool editorShowing = F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible();
    const bool inserting = t.state() == db::DataSetState::Insert;
    const bool editing = t.state() == db::DataSetState::Edit;
    const QString family = f("CODIGO_FAMILIA").asString().trimmed();

    if (family.isEmpty() && inserting && editorShowing) refuse(kFamilyRequired, this);
    // An edit is refused only when the family was changed to blank. An older order that never had
    // a family can still be altered.
    if (family.isEmpty() && editing && editorShowing &&
        f("CODIGO_FAMILIA").value().toString() != f("CODIGO_FAMILIA").oldValue().toString())
        refuse(kFamilyRequired, this);
    f("ID_FAMILIA")
        .setValue(host::LookupValue(host::SqlLiteral("tavix_pcp.familia"), host::SqlLiteral("id_familia"),
                                    host::SqlLiteral("codigo_familia"), {}, family));
    if (F_ProgramacaoOrdemProducaoDetalhe) F_ProgramacaoOrdemProducaoDetalhe->situacao_atual = f("SITUACAO").asString();
    // Process kind T needs a family whatever the row state, and also when the editor is not
    // showing.
    if (f("TIPO_PROCESSO").asString() == QLatin1String("T") && family.isEmpty()) refuse(kFamilyRequired, this);

    const db::Result line =
        c.query(scheduling::sql::line(), {{QStringLiteral("id_linha_producao"), f("ID_LINHA_PRODUCAO").value()}});
    // The row count is tested first because the value is read from row 0. A missing line and an
    // inactive one are refused with the same message.
    if (line.rowCount() == 0 || line.value(0, QStringLiteral("ativa")).toInt() == 0)
        refuse(QStringLiteral("ATENÇÃO: A linha de produção informada está desativada !"), this);
    // The line decides process kind and company, so whatever the row held for them is replaced at
    // each post.
    f("TIPO_PROCESSO").setValue(line.value(0, QStringLiteral("tipo_processo")));
    f("CODIGO_EMPRESA").setValue(line.value(0, QStringLiteral("codigo_empresa")));
    f("CODIGO_EMPRESA_LINHA").setValue(line.value(0, QStringLiteral("codigo_empresa")));

    const QString kind = f("TIPO_PROCESSO").asString();
    if (!kind.isEmpty()) {
        // Kind D is stored with origin P, the same origin a new row starts with; the other kinds
        // are their own origin, so M gives M.
        f("ORIGEM").setValue(kind == QLatin1String("D") ? QStringLiteral("P") : kind);
        f("DESC_TIPO_PROCESSO").setValue(processKindText(kind));
        f("DESCRICAO_SITUACAO").setValue(stateText(f("SITUACAO").asString()));
    }
    // If the parameters are not loaded or have no row, generic orders count as not allowed and the
    // programmed date is required.
    const bool genericAllowed =
        Q_Parametros.isActive() && !Q_Parametros.isEmpty() &&
        Q_Parametros.fieldByName(QStringLiteral("usa_ordem_producao_generica")).asInteger() != 0;
    if (!genericAllowed && f("DATA_PROGRAMACAO").isNull())
        refuse(QStringLiteral("ATENÇÃO: É necessário informar a data de programação !"), this);

    // Counted again because the date may have changed. The order's own id is excluded so that it
    // does not count itself: with three orders on the date, this one included, the result is 2.
    const db::Result lanes =
        c.query(scheduling::sql::sameDateCount(), {{QStringLiteral("DATA_PROGRAMACAO"), f("DATA_PROGRAMACAO").value()},
                                                   {QStringLiteral("ID_TABELA_PCP"), f("ID_TABELA_PCP").value()}});
    f("CAMPO_RESOURCE").setValue(lanes.rowCount() ? lanes.value(0, 0).toInt() : 0);
    // Has to follow the step that sets DESC_TIPO_PROCESSO. Order 120 of kind D gives "OP: 120",
    // then "Processo: Desossa", a blank line and the description.
    f("NUMERO_DESCRICAO_OP")
        .setValue(QStringLiteral("OP: ") + f("ID_TABELA_PCP").asString() + QStringLiteral("\r\nProcesso: ") +
                  f("DESC_TIPO_PROCESSO").asString() + QStringLiteral("\r\n\r\n") + f("DESCRICAO").asString());

    // Only switching the flag from 1 to 0 on an existing order is checked, and it passes if the
    // order has no slaughter lots.
    if (editing && f("LOTE_ABATE_ETIQUETA").asInteger() == 0 && f("LOTE_ABATE_ETIQUETA").oldValue().toInt() == 1) {
        const db::Result lots = c.query(scheduling::sql::slaughterLotsOfOrder(),
                                        {{QStringLiteral("id_tabela_pcp"), f("ID_TABELA_PCP").value()}});
        if (lots.rowCount() > 0) {
            fw::Messages::warning(QStringLiteral("Não é permitido alterar o parâmetro \"Obrigatório Lote Abate nas "
                                                 "Etiquetas produzidas\", existem Lotes de Abate informados na aba "
                                                 "\"Pesagem Matéria-Prima\""),
                                  {}, this);
            // The flag is put back before the abort, so the row still being edited holds 1 again.
            f("LOTE_ABATE_ETIQUETA").setValue(1);
            throw db::Abort();
        }
    }
    if (f("CODIGO_ENTIDADE_TERC").asInteger() != 0)
        f("ID_ENTIDADE_TERCEIRA")
            .setValue(host::LookupValue(host::SqlLiteral("TAVIX_VEN.ENTIDADE"), host::SqlLiteral("ID_ENTIDADE"),
                                        host::SqlLiteral("CODIGO_ENTIDADE"), {}, f("CODIGO_ENTIDADE_TERC").value()));
    if (f("SITUACAO_TABELA_PCP").asString().isEmpty()) {
        const db::Result s = c.query(scheduling::sql::orderActivityState(),
                                     {{QStringLiteral("ID_TABELA_PCP"), f("ID_TABELA_PCP").value()}});
        f("SITUACAO_TABELA_PCP").setValue(s.value(0, 0));
    }
    // Without a reception, supplier name and certificate are cleared so that none remain from an
    // earlier one. Otherwise the reception is looked up under the company taken from the line
    // above, so this must stay after that step.
    if (f("ID_RECEPCAO_PRODUTO").isNull()) {
        f("NOME_FORNECEDOR").clear();
        f("CERTIFICADO_SANITARIO").clear();
    } else {
        const db::Result r = c.query(scheduling::sql::receptionSupplier(),
                                     {{QStringLiteral("codigo_empresa"), f("CODIGO_EMPRESA").value()},
                                      {QStringLiteral("id_recepcao_produto"), f("ID_RECEPCAO_PRODUTO").value()}});
        if (r.rowCount() == 0) {
            fw::Messages::show(
                {fw::Icon::Warning, fw::Buttons::Ok, QStringLiteral("Atenção"),
                 QStringLiteral("Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!")},
                this);
            throw db::Abort();
        }
        f("NOME_FORNECEDOR").setValue(r.value(0, QStringLiteral("nome_fornecedor")));
        f("CERTIFICADO_SANITARIO").setValue(r.value(0, QStringLiteral("certificado_sanitario")));
    }
}

void TF_ProgramacaoOrdemProducao::MainTableAfterPost() {
    TF_EntryGrid5::MainTableAfterPost();
    if (F_ProgramacaoOrdemProducaoDetalhe && F_ProgramacaoOrdemProducaoDetalhe->isVisible())
        F_ProgramacaoOrdemProducaoDetalhe->cxDBRadioGroup1->setEnabled(false);
    storeMainTable();
}

void TF_ProgramacaoOrdemProducao::storeMainTable() {
    // Inside a save that owns a transaction (the editor's Grava posts, applies and commits
    // in one) the owner writes the row: applying it here too would write it twice, and
    // clearing the cache here would lose it if the owner rolls back. On its own, the row
    // is written and committed at once.
    db::Connection& c = *MainTable.connection();
    // With nothing pending, no transaction is opened.
    if (c.inTransaction() || !MainTable.updatesPending()) return;
    c.startTransaction();
    try {
        MainTable.applyUpdates();
        c.commit();
    } catch (...) {
        // The rollback runs only if the transaction is still open, and the error is passed on. The
        // cached change is kept, which lets DBPlanner2ItemMove find it and cancel it.
        if (c.inTransaction()) c.rollback();
        throw;
    }
    // Reached only after a successful commit, so the cache is never cleared for a row that was not
    // written.
    MainTable.commitUpdates();
}

// Both controls are locked only while an existing order is being edited; in the insert state they
// stay open. The editor may not have been created yet, hence the first test.
void TF_ProgramacaoOrdemProducao::DS_MainTableStateChange() {
    if (!F_ProgramacaoOrdemProducaoDetalhe) return;
    const bool editing = MainTable.state() == db::DataSetState::Edit;
    F_ProgramacaoOrdemProducaoDetalhe->DBEdit6->setReadOnly(editing);
    F_ProgramacaoOrdemProducaoDetalhe->b_linha->setEnabled(!editing);
}

// Posts the new date through the same checks and write as an edit in the window. An index outside
// the loaded rows is ignored.
void TF_ProgramacaoOrdemProducao::DBPlanner2ItemMove(int row, const QDateTime& target) {
    if (row < 0 || row >= MainTable.recordCount()) return;
    MainTable.moveTo(row);
    if (isMotherRow()) {
        // The card carries the mother's number; the orders of a mother move with it only
        // through the mother's own window.
        fw::Messages::warning(tr("Uma OP Mãe não pode ser reprogramada arrastando o cartão."), {}, this);
        DBPlanner2->refresh();
        return;
    }
    MainTable.edit();
    try {
        MainTable.fieldByName(QStringLiteral("data_programacao")).setValue(target);
        MainTable.post();
    } catch (...) {
        // A failure can come at two stages. If the post was refused, the row is still in edit and
        // is cancelled; if the write failed after the post, the change sits in the cache and is
        // dropped. The planner is then redrawn from the restored table.
        if (MainTable.state() != db::DataSetState::Browse) MainTable.cancel();
        if (MainTable.updatesPending()) MainTable.cancelUpdates();
        DBPlanner2->refresh();
        throw;
    }
}

void TF_ProgramacaoOrdemProducao::B_NovoClick() {
    TF_EntryGrid5::B_NovoClick();
    F_ProgramacaoOrdemProducaoDetalhe->NovoRegistro(&MainTable);
    B_LocalizaClick();
    DBPlanner2->refresh();
}

void TF_ProgramacaoOrdemProducao::B_AlteraClick() {
    TF_EntryGrid5::B_AlteraClick();
    if (isMotherRow()) {
        alterMother();
        return;
    }
    // The destructor reloads the list whether AlteraRegistro returns or throws. A mother row has
    // returned earlier, so this reload does not run for it.
    struct Reopen {
        TF_ProgramacaoOrdemProducao* s;
        ~Reopen() {
            // Guarded because an exception leaving a destructor would end the program.
            fw::guarded([this] { s->B_LocalizaClick(); });
        }
    } reopen{this};
    F_ProgramacaoOrdemProducaoDetalhe->AlteraRegistro(&MainTable);
}

void TF_ProgramacaoOrdemProducao::B_ExcluiClick() {
    TF_EntryGrid5::B_ExcluiClick();
    // Must come before isMotherRow and the delete, which both need a current row.
    if (!MainTable.isActive() || MainTable.isEmpty()) return;
    if (isMotherRow()) {
        deleteMother();
        return;
    }
    F_ProgramacaoOrdemProducaoDetalhe->ExcluiRegistro(&MainTable, true, 0);
    DBPlanner2->refresh();
}
