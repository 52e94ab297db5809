// The manual weighing window on a real order: the piece number follows the terminals'
// weighings and is taken again when stored; Enter in the weight field stores only a weight
// above 0 and starts the next weighing with the lot and product carried over; a stored
// weighing lets only its weight change; typed lots and products are checked when left.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <string>

#include "ErpSession.h"
#include "QtTestApp.h"
#include "TestDatabase.h"
#include "WhenModal.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Values.h"
#include "editor/rawmaterials/OrderRawMaterials.h"
#include "editor/rawmaterials/manual/OrderManualWeighings.h"
#include "editor/rawmaterials/manual/TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/FieldBinder.h"

namespace {

using Window = TF_ProgramacaoOrdemProducaoDetalheMateriaPrimaManual;

testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
void exec(const std::string& s) { testsupport::exec(admin().get(), s); }
std::string sql(const std::string& s) { return testsupport::scalar(admin().get(), s); }

// Gives the order's weighings as one line to compare, such as "5A:100,6M:2.5": number, entry form,
// weight. The cast to float8 drops trailing zeros, a null weight leaves out the colon part, and an
// order without weighings gives an empty text. Sorting by entry form as well keeps the line stable
// if two pieces ever share a number.
std::string weighings() {
    return sql(
        "select coalesce(string_agg(numero::text || forma_entrada || coalesce(':' || peso::float8::text, ''), ',' "
        "order by numero, forma_entrada), '') from tavix_pec.pesagem_desossa where id_ordem_producao = 88051101");
}

// The window is tested on the real chain it works with: a session, the order's data set, its raw
// materials, its manual weighings, then the window. Each object is built on the one before it, and
// the database is checked through the separate admin connection.
class ManualWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        // Clearing comes first as well as last, since an interrupted run skips TearDown and its
        // rows would collide with the fixed ids.
        clear();
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, id_familia) values (880511, 1, 'A', 'P', 'P', 'pesagens manuais', "
            "date_trunc('day', localtimestamp), 1, 1)");
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, situacao, sobra, data) values "
            "(88051101, 880511, 1, 134, 5, 50, 'P', 0, date_trunc('day', localtimestamp))");
        // Lot 880595: open to the planner and of the order's family; 880592: another user's.
        exec(
            "insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, "
            "operacao, ativo) values (88050205, 880595, 'da familia', 1, 'PR', 1), "
            "(88050202, 880592, 'de outro', 1, 'PR', 1)");
        exec(
            "insert into tavix_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values "
            "(88050205, 'PLANEJADOR'), (88050202, 'PLANEJADORES')");
        // Both lots belong to family 1, the order's family, so the refusal of 880592 can come only
        // from the user check.
        exec("insert into tavix_pcp.familia_lote (id_familia, id_parametro_lote) values (1, 88050205), (1, 88050202)");
        // The floor terminals already weighed pieces 1 to 5.
        exec(
            "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, numero, peso, "
            "forma_entrada) select 88051101, 134, n, 100, 'A' from generate_series(1, 5) n");
        conn = testsupport::erpSession();
        // The order of these steps matters: the rows above must be stored before the data sets
        // open, because a data set shows what it read when it was opened. A test that adds a
        // manual weighing later has to open the list again.
        order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
        order->sql() = QStringLiteral("select * from tavix_pcp.tabela_pcp where id_tabela_pcp = 880511");
        order->open();
        raw = std::make_unique<rawmaterials::OrderRawMaterials>(conn.get(), *order);
        manual = std::make_unique<rawmaterials::manual::OrderManualWeighings>(*raw);
        manual->open();
        window = std::make_unique<Window>(*manual);
    }
    void TearDown() override {
        // Taken down in the reverse order of building, because each object works on the one before
        // it. The session closes before the rows are deleted, so it can hold no lock against the
        // deletes.
        window.reset();
        manual.reset();
        raw.reset();
        order.reset();
        conn.reset();
        clear();
    }
    static void clear() {
        exec("delete from tavix_pec.pesagem_desossa where id_ordem_producao = 88051101");
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880511");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880511");
        exec("delete from tavix_pcp.familia_lote where id_parametro_lote between 88050201 and 88050299");
        exec("delete from tavix_pcp.parametro_lote where id_parametro_lote between 88050201 and 88050299");
    }
    // Types into a field as the user does and leaves it through its exit check.
    void type(QLineEdit* edit, const QString& text) {
        // Taking the focus here also takes it from the field typed into before, and that is when
        // the earlier field's exit check runs. The last field typed into needs Enter or
        // completeFocusedEdit to be checked.
        edit->setFocus();
        edit->selectAll();
        // Backspace removes the selected text, so an empty argument really leaves the field empty.
        // Without it, the old content would stay, as no key would follow.
        QTest::keyClick(edit, Qt::Key_Backspace);
        if (!text.isEmpty()) QTest::keyClicks(edit, text);
    }
    QString value(const char* name) const {
        return manual->Q_MateriaPrimaManual.fieldByName(QLatin1String(name)).value().toString();
    }

    // Declared in the order they are built. Members are destroyed in reverse, so the window would
    // still go first and the session last even without the explicit resets.
    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<rawmaterials::OrderRawMaterials> raw;
    std::unique_ptr<rawmaterials::manual::OrderManualWeighings> manual;
    std::unique_ptr<Window> window;
};

TEST_F(ManualWindow, EnterStoresAWeightAboveZeroAndCarriesLotAndProductOver) {
    // Messages are recorded instead of shown, and questions take their reply from the answers
    // queue. A reply must therefore be queued before the click that raises the question.
    fw::ScopedScriptedMessages messages;
    Window& w = *window;
    QString firstNumber, afterBadWeights;
    // Holds what the window shows right after a weighing is stored. It has to be copied at that
    // moment, because the following steps overwrite the fields.
    struct Next {
        QString lot, product, number;
        bool weightFocused;
    } next{};
    QString numberAfterTerminal;
    // Only registers the steps; they run once NovoRegistro below has opened the window. That call
    // returns when the window closes, so the steps must end by closing it and the checks come
    // after it.
    testsupport::whenModal([&](QWidget*) {
        type(w.edtLote, QStringLiteral("880595"));
        type(w.edtProduto, QStringLiteral("10721"));
        // Product is the last field typed into and still has the focus. Completing it runs its
        // check, and the piece number can be read afterwards.
        fw::FieldBinder::completeFocusedEdit(&w);
        firstNumber = w.edtNumero->text();
        // Weights that do not store: Enter moves on.
        for (const QString& weight : {QStringLiteral("0"), QString(), QStringLiteral("abc")}) {
            // The field is focused and emptied again on every round, since Enter has moved the
            // focus on even though nothing was stored.
            type(w.edtPeso, weight);
            QTest::keyClick(w.edtPeso, Qt::Key_Return);
        }
        // Read from the database while the window is still open, so that a weighing stored by
        // mistake could not be hidden by the later ones.
        afterBadWeights = QString::fromStdString(weighings());
        type(w.edtPeso, QStringLiteral("2,5"));
        QTest::keyClick(w.edtPeso, Qt::Key_Return);
        // Taken after the first weighing is stored, so it describes the next one: lot and product
        // carried over, number 0007 and the cursor in the weight field.
        next = {w.edtLote->text(), w.edtProduto->text(), w.edtNumero->text(), w.edtPeso->hasFocus()};
        // A terminal weighs piece 7 while the window shows it: the weighing stored next
        // takes 8.
        exec(
            "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, numero, peso, "
            "forma_entrada) values (88051101, 134, 7, 100, 'A')");
        // The window still shows 0007, which the terminal has just used. Storing takes the number
        // anew, so this weight becomes piece 8 and the weighing after it shows 0009.
        type(w.edtPeso, QStringLiteral("3"));
        QTest::keyClick(w.edtPeso, Qt::Key_Return);
        numberAfterTerminal = w.edtNumero->text();
        messages->answers.push_back(fw::Answer::No);  // the next, untouched weighing is not kept
        w.B_Sair->click();
    });
    w.NovoRegistro(&manual->Q_MateriaPrimaManual);

    // Five terminal pieces are stored, so the next number is 6, shown with four digits.
    EXPECT_EQ(firstNumber, QStringLiteral("0006"));
    EXPECT_EQ(afterBadWeights, QStringLiteral("1A:100,2A:100,3A:100,4A:100,5A:100"));
    EXPECT_EQ(next.lot, QStringLiteral("880595"));
    EXPECT_EQ(next.product, QStringLiteral("10721"));
    EXPECT_EQ(next.number, QStringLiteral("0007"));
    EXPECT_TRUE(next.weightFocused);
    EXPECT_EQ(numberAfterTerminal, QStringLiteral("0009"));
    // The comma typed in "2,5" arrives as 2.5. The terminal's piece 7 stands between the two
    // manual ones, and no number occurs twice.
    EXPECT_EQ(weighings(), "1A:100,2A:100,3A:100,4A:100,5A:100,6M:2.5,7A:100,8M:3");
    // With distinct, the two manual weighings collapse into one text only if both carry the same
    // lot and user. This shows that the carried-over lot was stored and not merely displayed.
    EXPECT_EQ(sql("select string_agg(distinct id_parametro_lote::text || usuario, ',') "
                  "from tavix_pec.pesagem_desossa where id_ordem_producao = 88051101 and forma_entrada = 'M'"),
              "88050205PLANEJADOR");
    // The count also shows that the three weights that did not store raised no message.
    ASSERT_EQ(messages->shown.size(), 1u);  // the closing question only
    EXPECT_EQ(messages->shown[0].buttons, fw::Buttons::YesNoCancel);

    // Forgotten for the next order: a new weighing starts empty.
    window->ForgetCarryOver();
    QString lot, product;
    // Registered again, because the second NovoRegistro opens the window anew and needs its own
    // steps and its own answer to the closing question.
    testsupport::whenModal([&](QWidget*) {
        lot = w.edtLote->text();
        product = w.edtProduto->text();
        messages->answers.push_back(fw::Answer::No);
        w.B_Sair->click();
    });
    w.NovoRegistro(&manual->Q_MateriaPrimaManual);
    EXPECT_TRUE(lot.isEmpty());
    EXPECT_TRUE(product.isEmpty());
}

TEST_F(ManualWindow, TypedLotsAndProductsAreCheckedWhenLeft) {
    fw::ScopedScriptedMessages messages;
    Window& w = *window;
    QString numberAfterUnknown, descriptionAfterZero;
    bool lotRefused = false;
    testsupport::whenModal([&](QWidget*) {
        // Another user's lot is refused by name; the lot is not carried over.
        w.MainTable->fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(880592);
        // The exit check is called directly so that its db::Abort can be caught here. Raised from
        // a focus change it would have to pass through Qt's event handling, which does not support
        // exceptions.
        try {
            w.edtLoteExit();
        } catch (const db::Abort&) {
            lotRefused = true;
        }
        w.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("10721"));
        // A product that is a raw material of the order is accepted and remembered for the next
        // weighing. It stays the remembered one through the two codes tried after it, as the check
        // on vProdutoAnterior shows.
        w.edtProdutoExit();
        w.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("10011"));
        w.edtProdutoExit();  // not a raw material of this order: shown, not aborted
        // The accepted product came before this one, so an empty number here shows that the
        // unknown product did not keep the number of the one before.
        numberAfterUnknown = w.edtNumero->text();
        w.MainTable->fieldByName(QStringLiteral("CODIGO_PRODUTO")).setValue(QStringLiteral("0"));
        w.edtProdutoExit();  // "0" is neither looked up nor refused
        descriptionAfterZero = w.txtProduto->text();
        messages->answers.push_back(fw::Answer::No);
        w.B_Sair->click();
    });
    w.NovoRegistro(&manual->Q_MateriaPrimaManual);
    EXPECT_TRUE(lotRefused);
    EXPECT_TRUE(w.vLoteAnterior.isNull());
    EXPECT_EQ(w.vProdutoAnterior.toString(), QStringLiteral("10721"));
    EXPECT_TRUE(numberAfterUnknown.isEmpty());
    EXPECT_TRUE(descriptionAfterZero.isEmpty());
    // Only two messages are required at this point, enough to read the two texts below. The exact
    // count comes last, so a surplus message does not keep the texts from being compared.
    ASSERT_GE(messages->shown.size(), 2u);
    EXPECT_EQ(messages->shown[0].text, QStringLiteral("Este Lote não está liberado para o usuário PLANEJADOR!"));
    EXPECT_EQ(
        messages->shown[1].text,
        QStringLiteral("Este Produto não está cadastrado como Matéria-Prima para esta Ordem de Produção! Verifique!"));
    EXPECT_EQ(messages->shown.size(), 3u);  // and the closing question
}

TEST_F(ManualWindow, AStoredWeighingLetsOnlyItsWeightChange) {
    // Piece 6 is stored as a manual weighing ('M') with weight 10, as if it had been typed
    // earlier.
    exec(
        "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, id_parametro_lote, numero, "
        "peso, forma_entrada, usuario) values (88051101, 134, 88050205, 6, 10, 'M', 'PLANEJADOR')");
    // SetUp opened the list before this row existed, so it must be read again.
    manual->open();
    // Six weighings are stored for the order but one is listed: the five of the terminals are not
    // offered for change here.
    ASSERT_EQ(manual->Q_MateriaPrimaManual.recordCount(), 1);
    fw::ScopedScriptedMessages messages;
    Window& w = *window;
    bool locked = false;
    testsupport::whenModal([&](QWidget*) {
        // The parts are joined into one flag: lot, product and number are read-only, both lookup
        // buttons are off, and the weight alone stays open.
        locked = w.edtLote->isReadOnly() && w.edtProduto->isReadOnly() && w.edtNumero->isReadOnly() &&
                 !w.btnLote->isEnabled() && !w.btnProduto->isEnabled() && !w.edtPeso->isReadOnly();
        type(w.edtPeso, QStringLiteral("12,75"));
        // Saving also ends the window. No exit click or answer follows, and AlteraRegistro still
        // returns.
        w.B_Grava->click();
    });
    w.AlteraRegistro(&manual->Q_MateriaPrimaManual);
    EXPECT_TRUE(locked);
    // The streamed text is evaluated only when the check fails. The list then has an element, so
    // front() is never called on an empty one.
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text.toStdString();
    EXPECT_EQ(weighings(), "1A:100,2A:100,3A:100,4A:100,5A:100,6M:12.75");
}

}  // namespace
