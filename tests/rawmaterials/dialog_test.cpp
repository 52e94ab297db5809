// The raw-material dialog on the fixture order, driven as a planner does: opened by the add
// or change command, fields typed and left, "Grava". The lookups answer from the test.
#include <QDate>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <optional>

#include "RawMaterialsFixture.h"
#include "WhenModal.h"
#include "db/Values.h"
#include "editor/rawmaterials/TF_ProgramacaoOrdemProducaoDetalheMateria.h"
#include "framework/core/Guard.h"

namespace rawtest {
namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalheMateria;
// Id of the raw material the tests store by SQL before opening the dialog with the change command.
constexpr int kStored = 88020111;

// Runs the real dialog without a user. The dialog works on the fixture's `raw`, messages are
// recorded and answered by `script`, and the lookups are replaced by functions of the test. Tests
// therefore set fields through raw->Q_MateriaPrima and check the effect on the widgets, or the
// other way round.
class RawMaterialDialog : public RawMaterialsTest {
protected:
    // The order matters: a QApplication has to exist before any widget, the base SetUp has to run
    // before `raw` is used, and the script is in place before the dialog can show a message.
    void SetUp() override {
        testsupport::qtApp();
        RawMaterialsTest::SetUp();
        // Starts each test with the planner allowed to add and change, whatever an earlier one
        // left. DialogButtons takes these rights away.
        exec("update tavix.direito_usuario set no_insert = 0, no_update = 0 where usuario = 'PLANEJADOR'");
        exec("update tavix_pcp.parametros set controla_producao_terminal = 1 where codigo_empresa = 1");
        script.emplace();
        dlg = std::make_unique<Dialog>(*raw, nullptr);
        // Answers as if nothing had been picked, so a field gets a value only when the test types
        // it.
        dlg->lookup = [](const QString&, const db::Params&, int, int) { return QVariant(); };
        // Captures `this` and reads `chosen` at the moment of the call, so a test can change the
        // answer while the dialog is open. Until it is set, the answer is an empty optional.
        dlg->multipleLookup = [this](const QString&, const db::Params&) { return chosen; };
    }
    // The reverse of SetUp: the dialog goes while the script and `raw` it uses still exist. The
    // rights are restored before the base class cleans up.
    void TearDown() override {
        dlg.reset();
        script.reset();
        exec("update tavix.direito_usuario set no_insert = 0, no_update = 0 where usuario = 'PLANEJADOR'");
        RawMaterialsTest::TearDown();
    }

    // Opens the dialog by the add command (`id` 0) or the change command on raw material
    // `id`, runs `act` inside it and leaves with "Sair" (not saving) when it is still open.
    void inDialog(int id, const std::function<void(Dialog&)>& act) {
        // `act` runs inside the callback. If the dialog never opens, none of its checks run and
        // the test would pass without testing anything; this flag turns that into a failure.
        bool opened = false;
        // Registered before the command is given, because the command does not return until the
        // dialog has closed.
        testsupport::whenModal([&](QWidget* w) {
            opened = true;
            // Inside a lambda, ASSERT leaves only the lambda, not the whole test.
            ASSERT_EQ(w, dlg.get());
            act(*dlg);
            // A successful "Grava" has already closed the dialog, so there is nothing left to
            // leave.
            if (dlg->isVisible()) {
                // Leaving may ask a question, which is answered with No. The messages it adds are
                // cut off again: if `act` left 2 and leaving adds 1, the list goes back to 2 and
                // holds only what `act` caused.
                const size_t shown = (*script)->shown.size();
                (*script)->answers = {fw::Answer::No};
                dlg->B_Sair->click();
                (*script)->answers.clear();
                (*script)->shown.resize(shown);
            }
        });
        if (id == 0) {
            dlg->incluiMateria(false);
        } else {
            // The change command works on the current row, so the row has to be found first. A row
            // that is missing from the list stops the test here instead of opening another one.
            ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), id)) << id << " not listed";
            dlg->alteraMateria(false);
        }
        ASSERT_TRUE(opened) << "the dialog did not open";
    }

    // Types into a field and leaves it, as the planner does.
    static void type(Dialog& d, QLineEdit* e, const QString& text) {
        // The exit handling is called directly instead of relying on a focus change, so its checks
        // have run when this function returns.
        e->setFocus(Qt::OtherFocusReason);
        e->selectAll();
        // Delete is pressed separately because typing an empty text sends no keys; this way an
        // empty `text` still clears the field.
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, text);
        fw::guarded([&] { d.runExit(e); });
    }

    // The messages recorded since the list was last cleared. Comparing the whole vector also
    // catches an unexpected extra message and prints it on failure.
    std::vector<QString> texts() {
        std::vector<QString> out;
        for (const fw::Message& m : (*script)->shown) out.push_back(m.text);
        return out;
    }

    // Optional so that its life can be started in SetUp and ended in TearDown, around that of the
    // dialog.
    std::optional<fw::ScopedScriptedMessages> script;
    std::unique_ptr<Dialog> dlg;
    // Ids the multiple lookup returns, as text.
    std::optional<QStringList> chosen;
};

// --- "Gravar" and "Novo": the rule, the user's rights and the editor's permission ----------

struct ButtonCase {
    // One combination of command, rights, editor permission and order kind, with the expected
    // state of both buttons.
    const char* name;
    bool insert;
    // These are prohibitions: 1 takes the right away, 0 grants it.
    int noInsert, noUpdate;
    // What the dialog's `permitted` callback answers for adding and for changing.
    bool editorAdds, editorChanges;
    bool workflowReprocess;
    bool grava, novo;
};

// Named in failure messages by its name alone.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class DialogButtons : public RawMaterialDialog, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DialogButtons, EnabledOnlyWhenRuleRightAndPermissionAllow) {
    const ButtonCase& c = GetParam();
    // Stored for the insert cases too, so the final count is 1 in every row of the table.
    storedRawMaterial(kStored, kProduct);
    if (c.workflowReprocess) exec("update tavix_pcp.tabela_pcp set operacao = 'R' where id_tabela_pcp = 880201");
    // Switched on in all cases, so the setting alone cannot explain a disabled "Novo": it takes an
    // order with operation 'R' as well.
    exec("update tavix.config_tavix set utiliza_wf_producao = 1");
    exec("update tavix.direito_usuario set no_insert = " + std::to_string(c.noInsert) +
         ", no_update = " + std::to_string(c.noUpdate) + " where usuario = 'PLANEJADOR'");
    reopen();
    // Stands in for the editor's permission. The dialog has to ask about an ordinary raw material,
    // not a leftover one, and say whether it is adding or changing.
    dlg->permitted = [&c](bool leftover, bool adding) {
        EXPECT_FALSE(leftover);
        return adding ? c.editorAdds : c.editorChanges;
    };
    inDialog(c.insert ? 0 : kStored, [&](Dialog& d) {
        EXPECT_EQ(d.B_Grava->isEnabled(), c.grava);
        EXPECT_EQ(d.B_Novo->isEnabled(), c.novo);
        // A shortcut of a disabled button saves nothing either.
        if (!c.grava) {
            // Clicking a disabled Qt button does nothing, so the handler is called directly. It
            // has to refuse by itself, and the dialog stays open.
            d.B_GravaClick();
            EXPECT_TRUE(d.isVisible());
        }
    });
    // The count takes an SQL condition, and "true" counts every raw material of the order. Only
    // the row stored at the start may be there.
    EXPECT_EQ(count("true"), 1);
}

// "Gravar" follows the right and permission for the command in use, while "Novo" needs those for
// adding. Changing without the insert right therefore gives true and false, and an editor that
// forbids changes gives false and true. A reprocessing order run by the workflow loses only
// "Novo".
const ButtonCase kButtonCases[] = {
    {"insert_everything_allowed", true, 0, 0, true, true, false, true, true},
    {"change_everything_allowed", false, 0, 0, true, true, false, true, true},
    {"change_editor_forbids_changes", false, 0, 0, true, false, false, false, true},
    {"insert_editor_forbids_adding", true, 0, 0, false, true, false, false, false},
    {"change_editor_forbids_adding", false, 0, 0, false, true, false, true, false},
    {"change_without_insert_right", false, 1, 0, true, true, false, true, false},
    // Without the right to change, the window opens locked: only "Sair" is left.
    {"change_without_update_right", false, 0, 1, true, true, false, false, false},
    {"change_reprocess_run_by_workflow", false, 0, 0, true, true, true, true, false},
    {"insert_reprocess_run_by_workflow", true, 0, 0, true, true, true, true, false},
};

// The prefix equals the fixture's name, so the filter RawMaterialDialog* runs the plain and the
// parameterised tests together.
INSTANTIATE_TEST_SUITE_P(RawMaterialDialog, DialogButtons, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- origin kinds × insert/edit × a line that requires a reception ----------------------------

struct OriginCase {
    const char* name;
    int origin;  // 1 AB, 3 NF, 4 CMP, 5 MAN
    bool receptionRequired;
    bool insert;
    // False only for origins 1 and 5 on a line that does not require a reception; a line that
    // requires one keeps the field open for them too.
    bool receptionOpen;   // the reception field after the origin is typed
    const char* message;  // the save's refusal; nullptr: stored
};

// Named in failure messages by its name alone.
void PrintTo(const OriginCase& c, std::ostream* os) { *os << c.name; }

class OriginKinds : public RawMaterialDialog, public ::testing::WithParamInterface<OriginCase> {};

// Types an origin, checks whether the reception field is open, then saves and compares the message
// and the stored rows.
TEST_P(OriginKinds, ReceptionFieldAndSave) {
    const OriginCase& c = GetParam();
    if (c.receptionRequired)
        exec("update tavix_pcp.linha_producao set obriga_ordem_recebimento_op = 1 where id_linha_producao = 1");
    if (!c.insert) storedRawMaterial(kStored, kProduct);
    reopen();
    // 0 for the insert cases and 1 for the edit cases, which store their row first.
    const int before = count("true");
    inDialog(c.insert ? 0 : kStored, [&](Dialog& d) {
        // Company 1 relates receptions to orders and prints their certificate: the field
        // starts open.
        EXPECT_TRUE(d.DBEdit6->isEnabled());
        // The valid values go in first and the origin is typed over them, so the origin is what
        // decides. An edit keeps the values of its stored row.
        if (c.insert) validRawMaterial(raw->Q_MateriaPrima);
        type(d, d.DBEdit2, QString::number(c.origin));
        EXPECT_EQ(d.DBEdit6->isEnabled(), c.receptionOpen);
        EXPECT_FALSE(d.DBText1->text().isEmpty());
        (*script)->shown.clear();
        // A real click, so the button has to be enabled as well for the save to happen.
        d.B_Grava->click();
        if (c.message) {
            ASSERT_FALSE((*script)->shown.empty());
            EXPECT_EQ((*script)->shown.front().text, QString::fromUtf8(c.message));
            EXPECT_TRUE(d.isVisible());
        } else {
            EXPECT_EQ(texts(), std::vector<QString>{});
            EXPECT_FALSE(d.isVisible());
        }
    });
    // Only an accepted insert adds a row: "manual_insert" goes from 0 to 1, while "manual_edit"
    // stays at 1.
    EXPECT_EQ(count("true"), before + (c.insert && !c.message ? 1 : 0));
    // After a refusal no row may carry the typed origin, which shows that an edited row kept its
    // old one. This relies on the stored row having an origin other than the refused ones.
    EXPECT_EQ(count("id_procedencia = " + std::to_string(c.origin)), c.message ? 0 : 1);
}

const char* const kNoReception = "Operação não realizada! Ordem de Recebimento deve ser informada.";
const char* const kNoSlaughterDate = "Operação não realizada! Data do Abate deve ser informada.";
const char* const kReceptionRequired = "Necessário informar o campo Ordem Recebimento!";

// Shows the order of the checks too. In "slaughter_edit_required" both the date and the reception
// are missing, and the message is about the date: the origin's own rule comes before the line's.
// Origin 4 passes its own rule and is refused only where the line requires a reception.
const OriginCase kOriginCases[] = {
    {"invoice_insert", 3, false, true, true, kNoReception},
    {"invoice_edit", 3, false, false, true, kNoReception},
    {"invoice_insert_required", 3, true, true, true, kNoReception},
    {"average_cost_insert", 4, false, true, true, nullptr},
    {"average_cost_edit_required", 4, true, false, true, kReceptionRequired},
    {"slaughter_insert", 1, false, true, false, kNoSlaughterDate},
    {"slaughter_edit_required", 1, true, false, true, kNoSlaughterDate},
    {"manual_insert", 5, false, true, false, nullptr},
    {"manual_edit", 5, false, false, false, nullptr},
    {"manual_insert_required", 5, true, true, true, kReceptionRequired},
};

INSTANTIATE_TEST_SUITE_P(RawMaterialDialog, OriginKinds, ::testing::ValuesIn(kOriginCases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- reception and traced item --------------------------------------------------------------

TEST_F(RawMaterialDialog, UnknownReceptionAndForeignTracedItemAreRefusedAndEmptied) {
    inDialog(0, [&](Dialog& d) {
        // Gives the row its product and quantity, which the traced item is checked against and the
        // balance is computed from.
        validRawMaterial(raw->Q_MateriaPrima);
        type(d, d.DBEdit6, QStringLiteral("999999"));
        EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral(
                               "Recepção não cadastrada ou não pertence a Empresa da Ordem de Produção!")});
        // The field of the data set and the text on screen are checked separately, since emptying
        // one does not prove that the other followed.
        EXPECT_TRUE(db::isNullValue(raw->Q_MateriaPrima.fieldByName(QStringLiteral("ID_RECEPCAO_PRODUTO")).value()));
        EXPECT_TRUE(d.DBEdit6->text().isEmpty());

        // Reception 101 is traced per piece: SIF and certificate follow the traced item.
        (*script)->shown.clear();
        type(d, d.DBEdit6, QStringLiteral("101"));
        EXPECT_EQ(texts(), std::vector<QString>{});
        // isHidden looks at the widget's own state, while isVisible would also depend on its
        // parents being shown.
        EXPECT_FALSE(d.grbProdutoRastreado->isHidden());
        EXPECT_FALSE(d.edtSif->isEnabled());
        EXPECT_TRUE(d.edtRastreamento->isEnabled());
        type(d, d.edtRastreamento, QStringLiteral("101001"));
        EXPECT_EQ(texts(), std::vector<QString>{});
        // The expected value is read from the traced item's row, so the test holds whatever SIF
        // the fixture data gives it.
        EXPECT_EQ(db::toNumber(raw->Q_MateriaPrima.fieldByName(QStringLiteral("SIF")).value()),
                  std::stod(sql("select sif from tavix_pcp.recepcao_item_rastreado "
                                "where id_recepcao_item_rastreado = 101001")));
        // Received 1000, programmed 10 here: the balance shows what is left.
        EXPECT_EQ(d.lblRastreadoSaldo->text(), QStringLiteral("990,000"));

        // Another product's item of the same reception.
        raw->Q_MateriaPrima.fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("10731"));
        type(d, d.edtRastreamento, QStringLiteral("101001"));
        EXPECT_EQ(texts(), std::vector<QString>{QStringLiteral(
                               "ID Rastreamento não encontrado no Sistema para essa Recepção e Produto informado! "
                               "Verifique.")});
        EXPECT_TRUE(
            db::isNullValue(raw->Q_MateriaPrima.fieldByName(QStringLiteral("ID_RECEPCAO_ITEM_RASTREADO")).value()));
        EXPECT_TRUE(d.edtRastreamento->text().isEmpty());
    });
    // The dialog was left with "Sair" and the answer No, so the row being added must not reach the
    // database.
    EXPECT_EQ(count("true"), 0);
}

// A reception with produced boxes on the order keeps the SIF printed on them, traced or not.
TEST_F(RawMaterialDialog, UntracedReceptionKeepsTheSifLockOfAProducedOrder) {
    // An item and a produced, uncancelled box for it: together they make the order count as one
    // with production.
    exec(
        "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, codigo_empresa, "
        "sequencial_produto, id_processo, situacao, quantidade_produzir, tipo_unidade_medida) values "
        "(88020191, 880201, 1, 1, 101, 'A', 10, 'P')");
    exec(
        "insert into tavix_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, id_item_tabela_pcp, "
        "sequencial_produto, peso, quantidade, producao, cancelado) values (88020191, 1, 880201, 88020191, 1, 20, 1, "
        "1, "
        "0)");
    // An untraced reception of the order's company, without sanitary body.
    exec(
        "insert into tavix_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao) values "
        "(88020199, 1, current_date) on conflict do nothing");
    storedRawMaterial(kStored, kProduct);
    reopen();
    inDialog(kStored, [&](Dialog& d) {
        // The box is noticed as the dialog opens, so the SIF is locked before any reception is
        // typed.
        EXPECT_TRUE(d.vProssuiProducao);
        EXPECT_FALSE(d.edtSif->isEnabled());
        type(d, d.DBEdit6, QStringLiteral("88020199"));
        EXPECT_EQ(texts(), std::vector<QString>{});
        // The reception is accepted without a message and still does not open the SIF. The
        // certificate below is open, so the lock of a produced order concerns the SIF alone.
        EXPECT_FALSE(d.edtSif->isEnabled());
        EXPECT_TRUE(d.edtNumeroCertificado->isEnabled());
    });
}

// --- permitted origins: told apart by destination, not by acronym -----------------------------

TEST_F(RawMaterialDialog, InvertingTwiceRestoresTheLinksEvenWithSharedAcronyms) {
    // Two destinations share the acronym DUP and the third has none. Telling them apart by acronym
    // would treat 880291 and 880292 as one and could lose 880293.
    exec(
        "insert into tavix_pec.destino_abate (id_destino_abate, descricao, sigla, tipo_destino, ativo, prioridade) "
        "values (880291, 'Destino A', 'DUP', 'P', 1, 20), (880292, 'Destino B', 'DUP', 'P', 1, 21), "
        "(880293, 'Destino C', null, 'P', 1, 22) on conflict do nothing");
    // The tab of permitted origins is expected to show with this validation active on the line.
    exec("update tavix_pcp.linha_producao set ativar_validacao_procedencia = 1 where id_linha_producao = 1");
    storedRawMaterial(kStored, kProduct);
    // Only destination A is linked at the start, so after inverting, B and C must be linked and A
    // not.
    exec("insert into tavix_pcp.ordem_producao_procedencia (id_ordem_producao, id_destino_abate) values (" +
         std::to_string(kStored) + ", 880291)");
    reopen();
    // Kept as text because it runs again after each step. Sorting by id makes the result
    // comparable, and no links give an empty string.
    const std::string links =
        "select coalesce(string_agg(id_destino_abate::text, ',' order by id_destino_abate), '') "
        "from tavix_pcp.ordem_producao_procedencia where id_ordem_producao = " +
        std::to_string(kStored);
    // Counted after the three inserts, so it includes them along with the destinations the
    // database already had.
    const int destinations =
        std::stoi(sql("select count(*) from tavix_pec.destino_abate where tipo_destino = 'P' "
                      "and ativo = 1"));
    inDialog(kStored, [&](Dialog& d) {
        EXPECT_TRUE(d.PGC_Procedencias->isTabVisible(d.PGC_Procedencias->indexOf(d.TBS_Procedencias)));
        // The grid lists every active destination of type P, linked or not, because inverting and
        // selecting work on the whole list.
        EXPECT_EQ(d.Q_Procedencias.recordCount(), destinations);
        // With one link among, say, 8 destinations, inverting leaves 7: all but 880291. Both the
        // three test destinations and the total are checked.
        d.B_Inverter->click();
        EXPECT_EQ(sql("select count(*) from tavix_pcp.ordem_producao_procedencia where id_ordem_producao = " +
                      std::to_string(kStored) + " and id_destino_abate in (880291, 880292, 880293)"),
                  "2");
        EXPECT_EQ(std::stoi(sql("select count(*) from tavix_pcp.ordem_producao_procedencia where "
                                "id_ordem_producao = " +
                                std::to_string(kStored))),
                  destinations - 1);
        d.B_Inverter->click();
        // The second inversion must give back exactly the first link, not merely the same number
        // of links.
        EXPECT_EQ(sql(links), "880291");
        d.B_SelecionarTodos->click();
        EXPECT_EQ(std::stoi(sql("select count(*) from tavix_pcp.ordem_producao_procedencia where "
                                "id_ordem_producao = " +
                                std::to_string(kStored))),
                  destinations);
        d.B_DesmarcarTodos->click();
        EXPECT_EQ(sql(links), "");
    });
    // The links were removed by the last click in the dialog, so none of this order still points
    // to these destinations.
    exec("delete from tavix_pec.destino_abate where id_destino_abate in (880291, 880292, 880293)");
}

// --- several slaughter lots and terminals -----------------------------------------------------

TEST_F(RawMaterialDialog, SlaughterLotsAreLinkedAndOneUsedForBoxesStays) {
    exec(
        "insert into tavix_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate, "
        "id_linha_producao) values (880299, 1, current_date, 3) on conflict do nothing");
    exec(
        "insert into tavix_pec.lote_abate (id_lote_abate, numero_lote, data, sequencia, id_ordem_compra_gado) values "
        "(8802991, 97101, current_date + time '05:00', 1, 880299), (8802992, 97102, current_date + time '06:00', 2, "
        "880299) "
        "on conflict do nothing");
    // With this flag the order takes several lots: the panel for a single lot is hidden and the
    // tab with the list is shown instead, as checked below.
    exec("update tavix_pcp.tabela_pcp set lote_abate_etiqueta = 1 where id_tabela_pcp = 880201");
    // Dated today, the same day as the two lots.
    storedRawMaterial(kStored, kProduct, ", data_abate", ", current_date");
    reopen();
    inDialog(kStored, [&](Dialog& d) {
        EXPECT_TRUE(d.pnlLoteAbate->isHidden());
        EXPECT_TRUE(d.pgLoteAbate->isTabVisible(d.pgLoteAbate->indexOf(d.TabLoteAbate)));
        // Without a slaughter line the lots are not offered.
        (*script)->shown.clear();
        fw::guarded([&] { d.btnAdicionarLoteAbateClick(); });
        EXPECT_EQ(texts(), std::vector<QString>{
                               QStringLiteral("É Necessário Informar a Linha de Abate para Selecionar os Lotes")});
        // Sets the text and calls the exit by hand, so the line is known before lots are asked
        // for.
        d.edtLinhaAbate->setText(QStringLiteral("3"));
        d.edtLinhaAbateExit();
        EXPECT_FALSE(d.txtLinhaAbate->text().isEmpty());
        // These are lot ids, not lot numbers: 8802991 is the lot numbered 97101.
        chosen = QStringList{QStringLiteral("8802991"), QStringLiteral("8802992")};
        (*script)->shown.clear();
        d.btnAdicionarLoteAbate->click();
        EXPECT_EQ(texts(), std::vector<QString>{});
        EXPECT_EQ(d.Q_LoteAbate.recordCount(), 2);

        // Boxes of this order were produced with lot 97101: it stays.
        exec(
            "insert into tavix_pcp.lote_entrada (id_lote_entrada, codigo_empresa, id_tabela_pcp, sequencial_produto, "
            "peso, quantidade, producao, cancelado) values (88020192, 1, 880201, 1, 20, 1, 1, 0)");
        // Ties the produced box to lot 8802991; this link is what must block its removal.
        exec(
            "insert into tavix_pcp.lote_entrada_lote_abate (id_lote_entrada, id_lote_abate) values (88020192, "
            "8802991)");
        // The button removes the current row, so the row is located before each click.
        ASSERT_TRUE(d.Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), 8802991));
        d.btnExcluiLoteAbate->click();
        // The last message is the one to compare; what matters is that the click on the used lot
        // was answered with this refusal.
        EXPECT_EQ(texts().back(),
                  QStringLiteral("Operação não permitida! Exitem etiquetas produzidas com este Lote Abate nesta "
                                 "Ordem de Produção!"));
        ASSERT_TRUE(d.Q_LoteAbate.locate(QStringLiteral("ID_LOTE_ABATE"), 8802992));
        d.btnExcluiLoteAbate->click();
        // From two lots to one: the unused lot goes and the one with a box stays.
        EXPECT_EQ(d.Q_LoteAbate.recordCount(), 1);

        // Picks whichever boning terminal has the lowest id, so the test does not depend on a
        // fixed one. The same lookup that answered with lots now answers with a terminal.
        chosen = QStringList{QString::fromStdString(sql(
            "select min(id_parametro_balanca) from tavix_pcp.parametro_balanca where utiliza_terminal_desossa = 1"))};
        d.btnAdicionarTerminal->click();
        EXPECT_EQ(d.Q_Terminal.recordCount(), 1);
    });
    // The raw material still has its links: it cannot be deleted.
    fw::ScopedScriptedMessages deleting;
    // Runs after the dialog has closed. The links survive being left with "Sair", so deleting the
    // located raw material has to be refused.
    ASSERT_TRUE(raw->Q_MateriaPrima.locate(QStringLiteral("ID_ORDEM_PRODUCAO"), kStored));
    EXPECT_FALSE(raw->deleteCurrent());
    EXPECT_EQ(deleting->shown.front().text, QStringLiteral("É Necessário excluir os Lotes Vinculados a Matéria-Prima"));
    // The link between box and lot goes before the box it refers to.
    exec("delete from tavix_pcp.lote_entrada_lote_abate where id_lote_entrada = 88020192");
    exec("delete from tavix_pcp.lote_entrada where id_lote_entrada = 88020192");
}

// --- the slaughter lot typed by number ----------------------------------------------------------

struct LotCase {
    // One typed lot number and what the save should store for it.
    const char* name;
    // A QVariant so that an empty field can be expressed as well as a number.
    QVariant number;
    bool stored;
    // SQL text pasted into the condition, so an empty lot is the word "null". The refused case has
    // nullptr, which is not read.
    const char* lot;  // the stored id_lote_abate
};

// Named in failure messages by its name alone.
void PrintTo(const LotCase& c, std::ostream* os) { *os << c.name; }

// Built on the plain fixture: the lot is resolved when the raw material is saved, so no dialog is
// needed.
class SlaughterLotByNumber : public RawMaterialsTest, public ::testing::WithParamInterface<LotCase> {};

TEST_P(SlaughterLotByNumber, TheNewestLotOfThatNumberDayAndLine) {
    const LotCase& c = GetParam();
    exec(
        "insert into tavix_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, data_abate, "
        "id_linha_producao) values (880299, 1, current_date, 3), (880298, 1, current_date, 3) on conflict do nothing");
    // Lot 97102 was slaughtered twice that day (two purchase orders): the later one counts.
    exec(
        "insert into tavix_pec.lote_abate (id_lote_abate, numero_lote, data, sequencia, id_ordem_compra_gado) values "
        "(8802991, 97101, current_date + time '05:00', 1, 880299), (8802992, 97102, current_date + time '06:00', 2, "
        "880299), "
        "(8802993, 97102, current_date + time '09:00', 3, 880298) on conflict do nothing");
    const std::vector<fw::Message> shown = addRawMaterial(
        [&](db::DataSet& d) {
            validRawMaterial(d);
            // Midnight, while the lots are stored at 05:00, 06:00 and 09:00: they are found by
            // day, not by exact time.
            setf(d, "DATA_ABATE", db::wallClock(QDate::currentDate(), QTime(0, 0)));
            setf(d, "ID_LINHA_PRODUCAO_ABATE", 3);
            setf(d, "NUMERO_LOTE", c.number);
        },
        c.stored);
    if (c.stored) {
        EXPECT_TRUE(shown.empty());
        // With "= null" no row would ever match. "is not distinct from" treats null as a value, so
        // one condition serves both the empty lot and the numbered ones.
        EXPECT_EQ(count(std::string("id_lote_abate is not distinct from ") + c.lot), 1);
    } else {
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(
            shown[0].text,
            QStringLiteral("Lote Abate não encontrado para a Data de Abate e a Linha de Produção Abate informadas!"));
        EXPECT_EQ(count("true"), 0);
    }
}

// Number 97102 matches 8802992 at 06:00 and 8802993 at 09:00, and the later one must be stored.
// Number 97103 matches none and is refused, while an empty number is stored with no lot although
// date and line are filled.
const LotCase kLotCases[] = {
    {"empty", QVariant(), true, "null"},
    {"unique", 97101, true, "8802991"},
    {"repeated_number", 97102, true, "8802993"},
    {"none", 97103, false, nullptr},
};

INSTANTIATE_TEST_SUITE_P(RawMaterialDialog, SlaughterLotByNumber, ::testing::ValuesIn(kLotCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rawtest
