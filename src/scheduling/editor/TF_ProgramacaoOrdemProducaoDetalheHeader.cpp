// The header's fields: their lookups (F3 and the buttons), the checks when a field is left,
// the operation's rules, the weights and the shift boxes.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QToolButton>

#include "ModuleObjects.h"
#include "OrderEditorQueries.h"
#include "TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "U_TAVIX.h"
#include "db/Connection.h"
#include "framework/core/Messages.h"
#include "framework/data/DataSource.h"
#include "lookup/TF_PesquisaGlobal5.h"

namespace {

// Callers use the result without a null test, so a lookup opened before F_PesquisaGlobal5 exists
// ends in an exception here instead of a null dereference. The static_cast does not check the
// type: that global must hold a TF_PesquisaGlobal5 or null.
TF_PesquisaGlobal5* pesquisa() {
    auto* p = static_cast<TF_PesquisaGlobal5*>(F_PesquisaGlobal5);
    if (!p) throw std::runtime_error("Pesquisa indisponível");
    return p;
}

// Process kinds D and M narrow the family search to their own kind. For another value, an empty
// one included, DBEdit1Exit passes a null TIPO_PROCESSO to the query instead.
bool kindRestricted(const QString& tipo) { return tipo == QLatin1String("D") || tipo == QLatin1String("M"); }

}  // namespace

// --- line -----------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit6Exit() {
    if (!editing()) return;
    const QVariant linha = value(QStringLiteral("ID_LINHA_PRODUCAO"));
    // The line the order had before anyone changed it.
    if (vid_linha_producao == 0) vid_linha_producao = linha.toDouble();

    const db::Result r =
        MainTable->connection()->query(editor::sql::linhaDoUsuario(), {{QStringLiteral("ID_LINHA_PRODUCAO"), linha}});
    // Both columns are cleared before refuse() so that no description stays beside a rejected
    // line. The statements after the two checks read row 0 without testing again, so they depend
    // on refuse() not returning to this handler.
    auto reject = [this](const QString& message) {
        fw::Messages::warning(message, tr("Atenção"), this);
        setValue(QStringLiteral("ID_LINHA_PRODUCAO"), QVariant());
        setValue(QStringLiteral("DESCRICAO_LINHA"), QVariant());
        refuse(DBEdit6);
    };
    if (r.rowCount() == 0) reject(tr("Linha não Cadastrada no  Sistema!"));
    if (r.value(0, QStringLiteral("ativa")).toInt() != 1) reject(tr("Linha desativada!"));

    const QString tipo = r.value(0, QStringLiteral("tipo_processo")).toString();
    setValue(QStringLiteral("DESCRICAO_LINHA"), r.value(0, QStringLiteral("descricao")));
    setValue(QStringLiteral("TIPO_PROCESSO"), tipo);
    setValue(QStringLiteral("CODIGO_EMPRESA_LINHA"), r.value(0, QStringLiteral("codigo_empresa")));
    for (const char* column : {"pesagem", "codigo_almoxarifado_insumo", "codigo_objeto_custo", "forma_entrada_padrao",
                               "data_producao_igual_program", "valida_data_encerramento_op", "producao_conjunta",
                               "obriga_ordem_recebimento_op"})
        setValue(QLatin1String(column), r.value(0, QLatin1String(column)));
    // Kind D is stored as origin P, while other kinds are stored unchanged: D gives P, M gives M.
    setValue(QStringLiteral("ORIGEM"), tipo == QLatin1String("D") ? QStringLiteral("P") : tipo);
    // Runs once the new line's values are in the row, so that whatever it reads from the order
    // already belongs to that line.
    applyTabs(false);

    // A new line puts the order at the end of that line's queue.
    if (linha.toDouble() != vid_linha_producao) {
        setValue(QStringLiteral("PRIORIDADE"),
                 MainTable->connection()->scalar(editor::sql::proximaPrioridade(),
                                                 {{QStringLiteral("ID_LINHA_PRODUCAO"), linha}}));
        vid_linha_producao = linha.toDouble();
    }
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_linhaClick() {
    if (!b_linha->isEnabled()) return;
    const QVariant id = pesquisa()->Open(editor::sql::lookupLinha(), 1, 2, 3, pgWordSearch, QString());
    if (!id.isValid() || !DS_MainTable->ensureEditing()) return;
    MainTable->fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).setValue(id);
    // Giving the field focus does not run its exit check, which would wait until the user moves
    // on. The direct call fills the description and the line's settings at once.
    DBEdit6->setFocus(Qt::OtherFocusReason);
    DBEdit6Exit();
}

// --- family ---------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::DBEdit1Exit() {
    // A family the user cannot change is not checked again (an old order may keep a family
    // that has since been switched off).
    if (!editing() || DBEdit1->isReadOnly()) return;
    const QString codigo = text(QStringLiteral("CODIGO_FAMILIA")).trimmed();
    auto clearFamily = [this] {
        for (const char* f : {"DESCRICAO_FAMILIA", "PESO_MEDIO", "RENDIMENTO_TOTAL", "ID_FAMILIA"})
            setValue(QLatin1String(f), QVariant());
    };
    if (codigo.isEmpty()) {
        // Nothing to look up; saving asks for the family.
        clearFamily();
        // With PESO_MEDIO and RENDIMENTO_TOTAL now null, this brings both weights down to 0
        // instead of leaving those of the former family.
        CalculaPesos();
        return;
    }
    const QString tipo = text(QStringLiteral("TIPO_PROCESSO"));
    const db::Result r = MainTable->connection()->query(
        editor::sql::familia(),
        {{QStringLiteral("CODIGO_FAMILIA"), codigo},
         {QStringLiteral("TIPO_PROCESSO"), kindRestricted(tipo) ? QVariant(tipo) : QVariant()}});
    if (r.rowCount() == 0) {
        fw::Messages::warning(tr("Atenção! Família de rendimento não cadastrada no Sistema, ou não pertence ao tipo de "
                                 "processo da linha de produção!"),
                              {}, this);
        setValue(QStringLiteral("CODIGO_FAMILIA"), QVariant());
        clearFamily();
        CalculaPesos();
        refuse(DBEdit1);
    }
    if (r.value(0, QStringLiteral("ativo")).toInt() != 1) {
        fw::Messages::warning(tr("Atenção! Família Rendimento Inativa no sistema!"), {}, this);
        setValue(QStringLiteral("CODIGO_FAMILIA"), QVariant());
        setValue(QStringLiteral("DESCRICAO_FAMILIA"), QVariant());
        refuse(DBEdit1);
    }
    setValue(QStringLiteral("DESCRICAO_FAMILIA"), r.value(0, QStringLiteral("descricao")));
    setValue(QStringLiteral("PESO_MEDIO"), r.value(0, QStringLiteral("peso_medio")));
    setValue(QStringLiteral("RENDIMENTO_TOTAL"), r.value(0, QStringLiteral("rendimento_total")));
    setValue(QStringLiteral("ID_FAMILIA"), r.value(0, QStringLiteral("id_familia")));
    // Must follow the assignments above: CalculaPesos reads PESO_MEDIO and RENDIMENTO_TOTAL back
    // from the row, not from this result.
    CalculaPesos();
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_familiaClick() {
    if (!b_familia->isEnabled() || !MainTable) return;
    // The items are counted just when a family is already set; an order without one may search
    // even if it has items. A single stored item is enough to stop the search, and the Abort
    // leaves before the lookup opens.
    if (!text(QStringLiteral("CODIGO_FAMILIA")).isEmpty()) {
        const QVariant itens = MainTable->connection()->scalar(
            editor::sql::possuiItens(), {{QStringLiteral("ID_TABELA_PCP"), value(QStringLiteral("ID_TABELA_PCP"))}});
        if (itens.toInt() > 0) {
            fw::Messages::warning(
                tr("Operação não valida ! Exclua os dados dos Itens a produzir para localizar uma Famíla"),
                tr(".:: Advertência ::."), this);
            throw db::Abort();
        }
    }
    // The search is built for the order's TIPO_PROCESSO, yet the pick still goes through
    // DBEdit1Exit, which looks the code up again, tests that it is active and fills the weights.
    const QVariant codigo = pesquisa()->Open(editor::sql::lookupFamilia(text(QStringLiteral("TIPO_PROCESSO"))), 1, 2, 3,
                                             pgWordSearch, QString());
    if (!codigo.isValid() || !DS_MainTable->ensureEditing()) return;
    MainTable->fieldByName(QStringLiteral("CODIGO_FAMILIA")).setValue(codigo);
    DBEdit1->setFocus(Qt::OtherFocusReason);
    DBEdit1Exit();
}

// Works from the row's current values: QUANTIDADE 100, PESO_MEDIO 12.5 and RENDIMENTO_TOTAL 80
// give PESO_TOTAL 1250 and PESO_LIQUIDO 80 / 100 * 1250 = 1000. The yield is a percentage. A null
// reads as 0: without PESO_MEDIO both results are 0, without a yield just the net weight is.
void TF_ProgramacaoOrdemProducaoDetalhe::CalculaPesos() {
    if (!editing()) return;
    const double quantidade = value(QStringLiteral("QUANTIDADE")).toDouble();
    const double pesoMedio = value(QStringLiteral("PESO_MEDIO")).toDouble();
    const double rendimento = value(QStringLiteral("RENDIMENTO_TOTAL")).toDouble();
    const double pesoTotal = quantidade * pesoMedio;
    setValue(QStringLiteral("PESO_TOTAL"), pesoTotal);
    setValue(QStringLiteral("PESO_LIQUIDO"), rendimento / 100.0 * pesoTotal);
}

// --- programming date and operation ------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::AdrockDBDateTimeEdit1Exit() {
    if (!editing()) return;
    // The slaughter scale (and with stock version 1 the raw materials) follow the date.
    applyTabs(false);
}

// Unlike the other exit handlers, this one goes on when the order is merely shown. SITUACAO is
// recomputed just during an edit, while the three calls at the end run in both cases.
void TF_ProgramacaoOrdemProducaoDetalhe::cxDBRadioGroup1Exit() {
    if (!MainTable || !MainTable->isActive()) return;
    if (editing()) {
        editor::OperationInputs in;
        in.operacao = text(QStringLiteral("OPERACAO"));
        in.situacao = text(QStringLiteral("SITUACAO"));
        // An end date needs both a valid value and non-empty text, so an empty string in the
        // column does not count as ended. DATA_FECHAMENTO is tested for validity alone.
        in.ended = value(QStringLiteral("DATA_ENCERRAMENTO")).isValid() &&
                   !text(QStringLiteral("DATA_ENCERRAMENTO")).isEmpty();
        in.closed = value(QStringLiteral("DATA_FECHAMENTO")).isValid();
        in.workflow = host::GetConfigValue("UTILIZA_WF_PRODUCAO").toString() == QLatin1String("1");
        in.inserting = MainTable->state() == db::DataSetState::Insert;
        setValue(QStringLiteral("SITUACAO"), editor::situacaoAfterOperation(in));
    }
    // The justification and what the workflow locks follow the operation; then the tabs.
    HabilitaCampos();
    RegraLoteAbateEtiqueta();
    AplicaLayoutAbas();
}

// --- outside processor and reception --------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::edtEntidadeTerceiraExit() {
    if (!editing() || edtEntidadeTerceira->isReadOnly()) return;
    const QVariant codigo = value(QStringLiteral("CODIGO_ENTIDADE_TERC"));
    // Null, text that is not a number, zero and negative codes all convert to 0 or less and mean
    // that no outside entity is set. The name is cleared so that it does not outlive its code.
    if (codigo.toDouble() <= 0) {
        setValue(QStringLiteral("NOME_FANTASIA"), QVariant());
        return;
    }
    const db::Result r =
        MainTable->connection()->query(editor::sql::entidadeTerceira(), {{QStringLiteral("CODIGO_ENTIDADE"), codigo}});
    if (r.rowCount() == 0) {
        fw::Messages::warning(tr("Entidade não cadastrada como Fornecedor ou Cliente!"), {}, this);
        refuse(edtEntidadeTerceira);
    }
    // The name is taken by position, so it must stay the first column of entidadeTerceira().
    setValue(QStringLiteral("NOME_FANTASIA"), r.value(0, 0));
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_entidadeTerceiraClick() {
    if (!b_entidadeTerceira->isEnabled()) return;
    const QVariant codigo = pesquisa()->Open(editor::sql::lookupEntidadeTerceira(), 1, 2, 3, pgWordSearch, QString());
    if (!codigo.isValid() || !DS_MainTable->ensureEditing()) return;
    MainTable->fieldByName(QStringLiteral("CODIGO_ENTIDADE_TERC")).setValue(codigo);
    edtEntidadeTerceira->setFocus(Qt::OtherFocusReason);
    edtEntidadeTerceiraExit();
}

void TF_ProgramacaoOrdemProducaoDetalhe::DBEditRecepcaoProdiutoExit() {
    if (!editing() || DBEditRecepcaoProdiuto->isReadOnly()) return;
    const QVariant recepcao = value(QStringLiteral("ID_RECEPCAO_PRODUTO"));
    if (!recepcao.isValid()) return;
    // The company is part of the search, so a reception of another company comes back as no row,
    // just like an unknown number. That is why one message covers both cases.
    const db::Result r = MainTable->connection()->query(
        editor::sql::recepcao(), {{QStringLiteral("CODIGO_EMPRESA"), value(QStringLiteral("CODIGO_EMPRESA"))},
                                  {QStringLiteral("ID_RECEPCAO_PRODUTO"), recepcao}});
    if (r.rowCount() == 0) {
        // Told, not refused: saving the order checks the reception again.
        fw::Messages::warning(tr("Ordem de Recebimento não cadastrada ou não pertence a Empresa da Ordem de Produção!"),
                              tr("Atenção"), this);
        setValue(QStringLiteral("NOME_FORNECEDOR"), QVariant());
        return;
    }
    setValue(QStringLiteral("NOME_FORNECEDOR"), r.value(0, QStringLiteral("nome_fornecedor")));
    setValue(QStringLiteral("CERTIFICADO_SANITARIO"), r.value(0, QStringLiteral("certificado_sanitario")));
}

void TF_ProgramacaoOrdemProducaoDetalhe::b_pesquisarecepcaoClick() {
    if (!DBEditRecepcaoProdiuto->isEnabled() || DBEditRecepcaoProdiuto->isReadOnly()) throw db::Abort();
    // Receptions of the order's company only.
    const QVariant id = pesquisa()->Open(editor::sql::lookupRecepcao(),
                                         {{QStringLiteral("CODIGO_EMPRESA"), value(QStringLiteral("CODIGO_EMPRESA"))}},
                                         1, 3, 3, pgWordSearch, QString());
    if (!id.isValid() || !DS_MainTable->ensureEditing()) return;
    MainTable->fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).setValue(id);
    DBEditRecepcaoProdiuto->setFocus(Qt::OtherFocusReason);
    DBEditRecepcaoProdiutoExit();
}

// --- shifts --------------------------------------------------------------------------------------

void TF_ProgramacaoOrdemProducaoDetalhe::chkTurnoClick(int turno) {
    if (!editing()) return;
    // turno counts from 1 and indexes this array as turno - 1, so callers must pass 1 to 4: 3
    // picks chkTurno3 and becomes TURNO3.
    const QCheckBox* boxes[] = {chkTurno1, chkTurno2, chkTurno3, chkTurno4};
    const int valor = boxes[turno - 1]->isChecked() ? 1 : 0;
    // Writes the items' rows by a statement of its own, apart from the order's save. The signal
    // comes afterwards because the items tab refreshes on shiftsChanged and must find the new
    // value.
    AtualizaTurnoItens(QStringLiteral("TURNO%1").arg(turno), valor, value(QStringLiteral("ID_TABELA_PCP")).toDouble());
    emit shiftsChanged(turno, valor);
}

void TF_ProgramacaoOrdemProducaoDetalhe::AtualizaTurnoItens(const QString& turno, int valor, double idTabelaPcp) {
    // The column name becomes part of the SQL text, since a column cannot be bound as a parameter.
    // An empty statement is taken as an invalid shift and stops the update.
    const QString statement = editor::sql::atualizaTurnoItens(turno);
    if (statement.isEmpty()) throw std::invalid_argument("Turno inválido");
    db::Connection* c = MainTable && MainTable->connection() ? MainTable->connection() : &host::dataBase();
    c->exec(statement, {{QStringLiteral("VALOR"), valor ? 1 : 0}, {QStringLiteral("ID_TABELA_PCP"), idTabelaPcp}});
}
