/*
 * Owns the datasets behind the closing tab, loads them for one order and guards what is typed into
 * the manual list. open() stores the order and runs the queries in a fixed order, since the manual
 * list needs the output weight as a parameter. A typed row passes through shiftChanged() for its
 * shift id and beforePost() for its checks, and a refusal cancels the edit and throws db::Abort.
 * The stored order supplies the id, the lock and the shift rule to these steps, so it must match
 * the rows that are loaded.
 */
#include "OrderClosingLists.h"

#include "ClosingSql.h"
#include "db/Abort.h"
#include "db/Connection.h"
#include "db/Values.h"
#include "framework/core/Messages.h"

namespace closing {

namespace {
QString name(const char* n) { return QLatin1String(n); }
}  // namespace

// Only sets up statements and handlers; the queries run in open(). Several handlers capture this
// object's address, so it must not be moved while they are in use.
OrderClosingLists::OrderClosingLists(db::Connection* connection)
    : Q_FechamentoManual(connection, QStringLiteral("Q_FechamentoManual")),
      Q_FechamentoAutomatico(connection, QStringLiteral("Q_FechamentoAutomatico")),
      Q_MPConsumida(connection, QStringLiteral("Q_MPConsumida")),
      Q_PesadaSaidaDesossa(connection, QStringLiteral("Q_PesadaSaidaDesossa")),
      Q_TurnoProducao(connection, QStringLiteral("Q_TurnoProducao")),
      Q_Encerramento(connection, QStringLiteral("Q_Encerramento")),
      Q_UltimoHistorico(connection, QStringLiteral("Q_UltimoHistorico")),
      conn_(connection) {
    Q_FechamentoManual.sql() = sql::manual();
    // Each typed row is written at once, on its own.
    Q_FechamentoManual.setCachedUpdates(false);
    // Only the update statement is set here, as the rows come from a union the database could not
    // update directly.
    Q_FechamentoManual.updateSql().modify = sql::modifyManual();
    Q_FechamentoManual.beforePost = [this](db::DataSet&) { beforePost(); };
    // Only a change of the shift name matters; the other typed fields are checked together in
    // beforePost().
    Q_FechamentoManual.onFieldChange = [this](db::Field& f) {
        if (f.name().compare(name("TURNO"), Qt::CaseInsensitive) == 0) shiftChanged();
    };
    // Formats belong to the fields, so they are set after opening, and a field that is not found
    // is passed over.
    Q_FechamentoManual.afterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.findField(name("QUANTIDADE_PRODUZIDA"))) f->displayFormat = QStringLiteral(",0.000");
        if (db::Field* f = d.findField(name("PECAS_PRODUZIDAS"))) f->displayFormat = QStringLiteral(",0");
    };
    Q_FechamentoAutomatico.sql() = sql::automatic();
    Q_FechamentoAutomatico.afterOpen = [](db::DataSet& d) {
        for (const char* n : {"PROGRAMADO", "PRODUZIDO", "A_PRODUZIR"})
            if (db::Field* f = d.findField(name(n))) f->displayFormat = QStringLiteral(",0.000");
        if (db::Field* f = d.findField(name("DATA_PRODUCAO"))) f->displayFormat = QStringLiteral("dd/mm/yyyy");
    };
    Q_MPConsumida.sql() = sql::consumed();
    Q_MPConsumida.afterOpen = [](db::DataSet& d) {
        if (db::Field* f = d.findField(name("CONSUMIDO"))) f->displayFormat = QStringLiteral(",0.000");
    };
    Q_PesadaSaidaDesossa.sql() = sql::outputWeight();
    Q_TurnoProducao.sql() = sql::shifts();
    Q_Encerramento.sql() = sql::endings();
    Q_UltimoHistorico.sql() = sql::history();
}

// Takes the id from order_, so that must be set first. It touches only the endings and the hours
// history, leaving the other lists and an edit in progress alone.
void OrderClosingLists::openEndings() {
    for (db::DataSet* d : {&Q_Encerramento, &Q_UltimoHistorico}) {
        d->close();
        d->params().set(QStringLiteral("ID_TABELA_PCP"), order_.id);
        d->open();
    }
}

void OrderClosingLists::open(const Order& order) {
    // An unfinished row still belongs to the previous order, and beforePost() checks it against
    // order_, so it is posted before order_ changes. If it is refused, the exception leaves this
    // method with the previous order still loaded.
    postPending();
    order_ = order;
    for (db::DataSet* d : {&Q_FechamentoAutomatico, &Q_MPConsumida, &Q_PesadaSaidaDesossa}) {
        d->close();
        d->params().set(QStringLiteral("ID_TABELA_PCP"), order.id);
        d->open();
    }
    Q_FechamentoManual.close();
    Q_FechamentoManual.params().set(QStringLiteral("ID_TABELA_PCP"), order.id);
    // Reads the output weight query opened in the loop above; moved ahead of it, the yields would
    // be computed from the previous order's weight or from 0.
    Q_FechamentoManual.params().set(QStringLiteral("PESO_SAIDA"), outputWeight());
    Q_FechamentoManual.open();
    openEndings();
    // The shifts do not depend on the order, so they are loaded once and kept until close().
    if (!Q_TurnoProducao.isActive()) {
        Q_TurnoProducao.open();
        shiftIds_.clear();
        for (int r = 0; r < Q_TurnoProducao.recordCount(); ++r)
            shiftIds_.insert(Q_TurnoProducao.valueAt(r, 1).toString(), Q_TurnoProducao.valueAt(r, 0));
    }
}

void OrderClosingLists::close() {
    // Unlike open(), closing discards an unfinished row instead of posting it.
    if (Q_FechamentoManual.isEditing()) Q_FechamentoManual.cancel();
    for (db::DataSet* d : {&Q_FechamentoManual, &Q_FechamentoAutomatico, &Q_MPConsumida, &Q_PesadaSaidaDesossa,
                           &Q_TurnoProducao, &Q_Encerramento, &Q_UltimoHistorico})
        d->close();
    order_ = {};
}

// Only rows of type 'M' in an unlocked order qualify. The range is checked before TIPO is read, so
// any row number may be passed in.
bool OrderClosingLists::manualRowEditable(int row) const {
    if (order_.locked || !Q_FechamentoManual.isActive() || row < 0 || row >= Q_FechamentoManual.recordCount())
        return false;
    return Q_FechamentoManual.valueAt(row, Q_FechamentoManual.fieldIndex(name("TIPO"))).toString() ==
           QLatin1String("M");
}

// Posting runs beforePost(), so a refused row throws db::Abort out of this call.
void OrderClosingLists::postPending() {
    if (Q_FechamentoManual.isEditing()) Q_FechamentoManual.post();
}

// Gives 0 when the query is closed or has no row, and open() then passes that 0 on to the yields.
double OrderClosingLists::outputWeight() const {
    if (!Q_PesadaSaidaDesossa.isActive() || Q_PesadaSaidaDesossa.isEmpty()) return 0;
    return db::toNumber(Q_PesadaSaidaDesossa.valueAt(0, Q_PesadaSaidaDesossa.fieldIndex(name("PESO_SAIDA"))));
}

// Picks the yield rows out of the manual list, skipping typed items and types other than 'R' and
// 'D'. The weight comes from QUANTIDADE_PRODUZIDA, where sql::manual() puts it. The values are
// given by position as product, pieces, weight: product 501 with 12.5 becomes {501, 0, 12.5}.
QList<lifecycle::Yield> OrderClosingLists::yields() const {
    QList<lifecycle::Yield> out;
    const db::DataSet& d = Q_FechamentoManual;
    if (!d.isActive()) return out;
    const int tipo = d.fieldIndex(name("TIPO")), produto = d.fieldIndex(name("SEQUENCIAL_PRODUTO")),
              peso = d.fieldIndex(name("QUANTIDADE_PRODUZIDA")), pecas = d.fieldIndex(name("PECAS_PRODUZIDAS"));
    for (int r = 0; r < d.recordCount(); ++r) {
        const QString t = d.valueAt(r, tipo).toString();
        if (t != QLatin1String("R") && t != QLatin1String("D")) continue;
        out << lifecycle::Yield{db::toNumber(d.valueAt(r, produto)), db::toNumber(d.valueAt(r, pecas)),
                                db::toNumber(d.valueAt(r, peso))};
    }
    return out;
}

QStringList OrderClosingLists::shiftNames() const { return shiftIds_.keys(); }

// Keeps the stored id in step with the chosen name, since the update statement writes only the id.
// The flag makes a change raised while the id is being set return at once.
void OrderClosingLists::shiftChanged() {
    if (settingShift_) return;
    settingShift_ = true;
    const QString chosen = Q_FechamentoManual.fieldByName(name("TURNO")).asString();
    Q_FechamentoManual.fieldByName(name("ID_TURNO_PRODUCAO")).setValue(shiftIds_.value(chosen));
    settingShift_ = false;
}

// Never returns normally: it throws after the warning, the cancel and the focus change, so the
// checks in beforePost() need no return of their own. The typed values are lost by the cancel.
void OrderClosingLists::refuse(const QString& text) {
    fw::Messages::warning(text);
    Q_FechamentoManual.cancel();
    if (focusGrid) focusGrid();
    throw db::Abort();
}

// The checks run from the order to the row, and the first failure ends the post. The lock is the
// one known when the order was opened; sql::modifyManual() tests the database again when writing.
void OrderClosingLists::beforePost() {
    db::DataSet& d = Q_FechamentoManual;
    if (order_.locked) refuse(tr("Operação não permitida! A Ordem de Produção está encerrada ou fechada."));
    // The order already weighed this very product: its production is not typed by hand.
    const db::Result weighed =
        conn_->query(sql::productWeighed(),
                     {{QStringLiteral("ID_TABELA_PCP"), order_.id},
                      {QStringLiteral("SEQUENCIAL_PRODUTO"), d.fieldByName(name("SEQUENCIAL_PRODUTO")).value()}});
    if (weighed.rowCount() > 0)
        refuse(tr("\"Operação não permitida! Já existe pesagem registrada para este produto nesta Ordem de Produção!"));
    const double quantidade = d.fieldByName(name("QUANTIDADE_PRODUZIDA")).asFloat();
    const double pecas = d.fieldByName(name("PECAS_PRODUZIDAS")).asFloat();
    // Pieces need a quantity: 5 pieces with quantity 0 are refused, while 0 and 0, or a quantity
    // without pieces, pass.
    if (pecas != 0 && quantidade == 0)
        refuse(
            tr("Operação não permitida! Antes de informar as Peças Produzidas deve ser informado a Quantidade "
               "Produzida!"));
    // The id is tested rather than the name, so a name shiftChanged() could not match to an id is
    // refused too.
    if (order_.usesShifts && d.fieldByName(name("ID_TURNO_PRODUCAO")).isNull())
        refuse(tr("É obrigatório informar o Turno de Produção!"));
}

}  // namespace closing
