// The mix-of-cuts dialog on an order of a mix-of-cuts line: the grid decides which mixes the
// order keeps (unused at 0 ignored, used at 0 removed, above 0 stored with the header's lot
// and origin), the order's items and raw materials follow the mixes, and a failure on any
// row writes nothing at all.
#include <gtest/gtest.h>

#include <QDateEdit>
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
#include "editor/rawmaterials/mix/OrderMixes.h"
#include "editor/rawmaterials/mix/TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte.h"
#include "framework/core/ScriptedMessages.h"
#include "framework/data/FieldBinder.h"

namespace {

using Dialog = TF_ProgramacaoOrdemProducaoDetalheIncluirMixCorte;

testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
void exec(const std::string& s) { testsupport::exec(admin().get(), s); }
std::string sql(const std::string& s) { return testsupport::scalar(admin().get(), s); }

// What the order stores: its mixes, items and raw materials.
std::string mixes() {
    // One group per mix, holding mix, quantity, lot, origin and day-month, as in
    // "4/500/88052101/1/11-03". concat_ws leaves nulls out, so the seeded mix 3, which has no lot,
    // reads "3/1000/2/10-03". The date is replaced by "-" when null, so a missing date stays
    // visible.
    return sql(
        "select coalesce(string_agg(concat_ws('/', id_mix_corte, quantidade_programada::float8, id_parametro_lote, "
        "id_procedencia, coalesce(to_char(data_abate, 'DD-MM'), '-')), ' ' order by id_mix_corte), '') "
        "from tavix_pcp.item_tabela_pcp_mix where id_tabela_pcp = 880521");
}
std::string items() {
    // Product names come from the product table and fix the sort order, so the text does not
    // depend on the order in which the items were written.
    return sql(
        "select coalesce(string_agg(p.descricao || '=' || i.quantidade_produzir::float8, '; ' order by p.descricao), "
        "'') from tavix_pcp.item_tabela_pcp i join tavix_ven.produto p using (sequencial_produto) "
        "where i.id_tabela_pcp = 880521");
}
std::string rawMaterials() {
    // Each raw material reads name/quantity/origin/lot. A null lot or origin drops out of the text
    // instead of leaving a gap.
    return sql(
        "select coalesce(string_agg(concat_ws('/', p.descricao, o.quantidade::float8, o.id_procedencia, "
        "o.id_parametro_lote), '; ' order by p.descricao), '') from tavix_pcp.ordem_producao o "
        "join tavix_ven.produto p using (sequencial_produto) where o.id_tabela_pcp = 880521");
}

// Every test starts from an order whose mixes are stored while its items and raw materials are
// still empty. What appears in those two tables was therefore written by the dialog's
// confirmation.
class MixDialog : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        clear();
        // An order of line 1 (mixes of cuts) using mixes 3 and 4 and nothing generated yet;
        // lot 880621 is a production lot, 880622 only a leftover lot.
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, id_familia) values (880521, 1, 'A', 'P', 'P', 'mix', "
            "date_trunc('day', localtimestamp), 1, 1)");
        // The two lots differ in sobra_producao: 0 for the production lot 880621, 1 for the
        // leftover lot 880622. Both are active and of the same operation, so that flag alone
        // decides between them.
        exec(
            "insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, "
            "operacao, ativo, sobra_producao) values (88052101, 880621, 'lote do mix', 1, 'PR', 1, 0), "
            "(88052102, 880622, 'sobra', 1, 'PR', 1, 1)");
        // The stored mixes have different dates and no lot. This lets a test tell which mix the
        // header was filled from, and whether a stored date survived the confirmation.
        exec(
            "insert into tavix_pcp.item_tabela_pcp_mix (id_item_tabela_pcp_mix, id_tabela_pcp, id_mix_corte, "
            "id_procedencia, id_parametro_lote, data_abate, quantidade_programada) values "
            "(88052201, 880521, 3, 2, null, timestamp '2026-03-10', 1000), "
            "(88052202, 880521, 4, 2, null, timestamp '2026-03-11', 700)");
        conn = testsupport::erpSession();
        order = std::make_unique<db::DataSet>(conn.get(), QStringLiteral("MainTable"));
        order->sql() = QStringLiteral("select * from tavix_pcp.tabela_pcp where id_tabela_pcp = 880521");
        order->open();
        raw = std::make_unique<rawmaterials::OrderRawMaterials>(conn.get(), *order);
        // Built and opened last: it works on the order's raw materials, and its list reads the
        // mixes stored above.
        orderMixes = std::make_unique<rawmaterials::mix::OrderMixes>(*raw);
        orderMixes->open();
    }
    void TearDown() override {
        orderMixes.reset();
        raw.reset();
        order.reset();
        // The session must be gone before the trigger is dropped. Dropping it needs an exclusive
        // lock on the mix table, and a transaction still open on that table would keep it waiting.
        conn.reset();
        // The trigger goes before its function, which cannot be dropped while a trigger uses it.
        // Just one test creates them, hence "if exists" for the others.
        exec("drop trigger if exists falha_mix on tavix_pcp.item_tabela_pcp_mix");
        exec("drop function if exists tavix_pcp.falha_mix_teste()");
        clear();
    }
    // Mixes, items and raw materials name the order and go before it. The lots go last, when no
    // mix or raw material of the order names them any more.
    static void clear() {
        exec("delete from tavix_pcp.item_tabela_pcp_mix where id_tabela_pcp = 880521");
        exec("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = 880521");
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880521");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880521");
        exec("delete from tavix_pcp.parametro_lote where id_parametro_lote between 88052101 and 88052199");
    }
    static void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        // Completes the field at once, so the typed value has reached the header before the next
        // step reads it or moves on.
        fw::FieldBinder::completeFocusedEdit(edit->window());
    }
    // Sets the programmed quantity of a mix in the grid, as a cell edit does.
    static void program(Dialog& d, int mix, double quantity) {
        // A failed assert leaves this helper only, and the calling test runs on. The streamed mix
        // number then tells which row was missing from the grid.
        ASSERT_TRUE(d.Q_MixCorteItens.locate(QStringLiteral("ID_MIX_CORTE"), mix)) << mix;
        d.Q_MixCorteItens.edit();
        d.Q_MixCorteItens.fieldByName(QStringLiteral("QUANTIDADE_PROGRAMADA")).setValue(quantity);
        d.Q_MixCorteItens.post();
    }
    // Mix 1 left at 0 (unused), mix 2 programmed (new), mix 3 set to 0 (used), mix 4 changed.
    static void fillGrid(Dialog& d) {
        // Lot and origin are typed once in the header and apply to every mix kept. The stored
        // mixes have origin 2, so the 1 typed here shows up in each row that was rewritten.
        type(d.edtLote, QStringLiteral("880621"));
        type(d.DBEdit2, QStringLiteral("1"));
        program(d, 1, 0);
        program(d, 2, 2000);
        program(d, 3, 0);
        program(d, 4, 500);
    }

    std::unique_ptr<db::Connection> conn;
    std::unique_ptr<db::DataSet> order;
    std::unique_ptr<rawmaterials::OrderRawMaterials> raw;
    std::unique_ptr<rawmaterials::mix::OrderMixes> orderMixes;
};

TEST_F(MixDialog, TheGridDecidesTheMixesAndTheOrderFollowsThem) {
    fw::ScopedScriptedMessages messages;
    int regenerations = 0;
    // Counts how often the dialog reports that the order was generated anew. One confirmation must
    // report once, however many mixes changed.
    orderMixes->regenerated = [&] { ++regenerations; };
    Dialog d(*orderMixes);
    QString headerLot;
    QDate headerDate;
    // The steps wait until d.exec() opens the dialog. The header is read before fillGrid changes
    // it, to catch the values it started with.
    testsupport::whenModal([&](QWidget*) {
        headerLot = d.edtLote->text();  // the stored mixes name no lot yet
        headerDate = d.Q_MixCorte.fieldByName(QStringLiteral("DATA_ABATE")).value().toDate();
        fillGrid(d);
        d.Q_MixCorte.edit();
        // An invalid QVariant stands for null, so the dialog is confirmed with no slaughter date
        // in the header.
        d.Q_MixCorte.fieldByName(QStringLiteral("DATA_ABATE")).setValue(QVariant());
        d.SpeedButton2->click();
    });
    // Blocks until the steps above close the dialog. The checks that follow see the finished
    // state.
    EXPECT_EQ(d.exec(), QDialog::Accepted);
    EXPECT_TRUE(headerLot.isEmpty());
    EXPECT_EQ(headerDate, QDate(2026, 3, 10));  // the header starts from the first stored mix
    EXPECT_TRUE(messages->shown.empty()) << messages->shown.front().text.toStdString();
    EXPECT_EQ(regenerations, 1);
    // No slaughter date given: the stored mix keeps its date, the new one has none.
    EXPECT_EQ(mixes(), "2/2000/88052101/1/- 4/500/88052101/1/11-03");
    // The four cuts add up to 2500, which is the 2000 of mix 2 plus the 500 of mix 4. The removed
    // mix 3 adds nothing to them.
    EXPECT_EQ(items(),
              "Alcatra (Miolo) Bovina Congelada - Exportação=1100; Contra-Filé Bovino Congelado - Exportação=800; "
              "Patinho Bovino Congelado - Exportação=500; Picanha Bovina Congelada - Exportação=100");
    // One raw material serves both mixes, so there is a single row with 2000 + 500 = 2500,
    // carrying the header's origin 1 and lot.
    EXPECT_EQ(rawMaterials(), "Quarto Traseiro Resfriado/2500/1/88052101");
    // The editor's list reads the stored mixes again.
    EXPECT_EQ(orderMixes->Q_MixCorte.recordCount(), 2);
}

TEST_F(MixDialog, AFailureOnTheSecondRowWritesNothing) {
    // The store refuses mix 4, written after mix 2.
    exec(
        "create function tavix_pcp.falha_mix_teste() returns trigger language plpgsql as $$ begin "
        "if new.id_mix_corte = 4 then raise exception 'mix 4 recusado'; end if; return new; end $$");
    // Covers inserts and updates because the dialog does both: mix 2 is new to the order, while
    // mix 4 is already stored. The trigger fires before each row, so mix 2 passes and the error
    // comes with mix 4.
    exec(
        "create trigger falha_mix before insert or update on tavix_pcp.item_tabela_pcp_mix "
        "for each row execute function tavix_pcp.falha_mix_teste()");
    // Taken before the dialog opens, to compare the whole stored state with it after the failure.
    const std::string before = mixes();
    fw::ScopedScriptedMessages messages;
    Dialog d(*orderMixes);
    std::string error;
    testsupport::whenModal([&](QWidget*) {
        fillGrid(d);
        try {
            // Called directly rather than by a click, so the database error can be caught here
            // instead of leaving through Qt's event handling.
            d.SpeedButton2Click();
        } catch (const std::exception& e) {
            error = e.what();
        }
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    EXPECT_NE(error.find("mix 4 recusado"), std::string::npos) << error;
    // Mix 2 had already been written when mix 4 failed, and mix 3 was marked for removal. Equality
    // with the earlier text shows that both changes were undone together.
    EXPECT_EQ(mixes(), before);
    EXPECT_EQ(items(), "");
    EXPECT_EQ(rawMaterials(), "");
    // An open transaction would keep its locks and pull the next attempt into the failed one, so
    // the session must be back outside it.
    EXPECT_FALSE(conn->inTransaction());
    // The editor's mixes are as they were read, ready for another try.
    EXPECT_FALSE(orderMixes->Q_MixCorte.updatesPending());
    // The list holds mixes 3 and 4 as stored. The new mix 2 has not remained in it.
    EXPECT_EQ(orderMixes->Q_MixCorte.recordCount(), 2);
}

TEST_F(MixDialog, ConfirmingNeedsALotOfProductionAndAnOrigin) {
    fw::ScopedScriptedMessages messages;
    Dialog d(*orderMixes);
    const std::string before = mixes();
    testsupport::whenModal([&](QWidget*) {
        // A quantity is programmed first, so the first refusal concerns the missing lot and not an
        // unchanged grid.
        program(d, 2, 2000);
        try {
            d.SpeedButton2Click();  // no lot
        } catch (const db::Abort&) {
        }
        d.Q_MixCorte.edit();
        d.Q_MixCorte.fieldByName(QStringLiteral("NUMERO_LOTE")).setValue(880622);
        try {
            // A leftover lot gets the same answer as a number that does not exist, although 880622
            // is stored and active.
            d.edtLoteExit();  // a leftover lot
        } catch (const db::Abort&) {
        }
        // A valid lot replaces the refused one, so the origin cleared next is the only thing still
        // missing at the second confirmation.
        type(d.edtLote, QStringLiteral("880621"));
        d.Q_MixCorte.edit();
        d.Q_MixCorte.fieldByName(QStringLiteral("ID_PROCEDENCIA")).setValue(QVariant());
        try {
            d.SpeedButton2Click();  // no origin
        } catch (const db::Abort&) {
        }
        // Leaves without confirming. The dialog is still open here, as no refusal closed it.
        d.SpeedButton1->click();
    });
    EXPECT_EQ(d.exec(), QDialog::Rejected);
    QStringList shown;
    for (const auto& m : messages->shown) shown << m.text;
    // Comparing the whole list checks the order of the messages, and also that each attempt raised
    // exactly one.
    EXPECT_EQ(shown,
              QStringList({QStringLiteral("Atenção! Informe o campo Lote!"), QStringLiteral("Lote não Cadastrado!"),
                           QStringLiteral("Atenção! Informe o campo Procedência!")}));
    EXPECT_EQ(mixes(), before);
}

}  // namespace
