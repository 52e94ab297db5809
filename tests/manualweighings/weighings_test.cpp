// Manual weighings: Enter stores only a weighing with lot, product and a weight above 0; a
// typed lot must be an active lot open to the user by name (not by pattern); the piece
// number is taken when the weighing is stored, after the terminals' weighings.
#include <gtest/gtest.h>

#include <QString>
#include <memory>
#include <stdexcept>
#include <string>

#include "ErpSession.h"
#include "QtTestApp.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/Error.h"
#include "db/Values.h"
#include "editor/rawmaterials/manual/ManualWeighings.h"

namespace {

using namespace rawmaterials::manual;

// The static is filled on the first call and then shared by the tests, so the superuser connects
// once. It is a separate connection from the session under test, so it sees that session's rows
// only after they are committed.
testsupport::PgConnPtr& admin() {
    static testsupport::PgConnPtr c = testsupport::TestDatabase::instance().connectSuper();
    return c;
}
void exec(const std::string& s) { testsupport::exec(admin().get(), s); }
std::string sql(const std::string& s) { return testsupport::scalar(admin().get(), s); }

TEST(ManualWeighingEnter, StoresOnlyAWeightAboveZero) {
    struct Case {
        const char *lot, *product, *weight;
        bool stores;
    } cases[] = {
        {"1", "10721", "0", false},  {"1", "10721", "", false},   {"1", "10721", "abc", false},
        {"1", "10721", "2,5", true}, {"1", "10721", "2.5", true}, {"1", "10721", "-3", false},
        {"", "10721", "2,5", false}, {"1", "", "2,5", false},     {"1", "10721", "1.234,5", true},
    };
    // Both decimal marks count: "2,5" and "2.5" store alike, and so does "1.234,5", which has a
    // point and a comma. An empty text, letters, 0 and a negative number do not store, nor does a
    // good weight that lacks its lot or its product.
    for (const Case& c : cases)
        EXPECT_EQ(
            enterStoresWeighing(QString::fromUtf8(c.lot), QString::fromUtf8(c.product), QString::fromUtf8(c.weight)),
            c.stores)
            << c.lot << "|" << c.product << "|" << c.weight;
}

// Each test gets one order with one raw material (product 134) and five lots that differ in a
// single condition each. The lot ids fall in the range that the window tests also clear and fill,
// so the two fixtures must not run at the same time on one database.
class ManualWeighingDb : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::qtApp();
        // Rows left by an interrupted run would collide with the fixed ids below, so they go
        // first, the weighings ahead of the raw material they name.
        exec("delete from tavix_pec.pesagem_desossa where id_ordem_producao = 88050101");
        exec("delete from tavix_pcp.ordem_producao where id_tabela_pcp = 880501");
        exec("delete from tavix_pcp.tabela_pcp where id_tabela_pcp = 880501");
        exec("delete from tavix_pcp.familia_lote where id_parametro_lote between 88050201 and 88050299");
        exec("delete from tavix_pcp.parametro_lote where id_parametro_lote between 88050201 and 88050299");
        exec(
            "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, situacao, origem, operacao, descricao, "
            "data_programacao, id_linha_producao, id_familia) values (880501, 1, 'A', 'P', 'P', 'pesagens', "
            "date_trunc('day', localtimestamp), 1, 1)");
        exec(
            "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, codigo_empresa, "
            "sequencial_produto, id_procedencia, quantidade, situacao, sobra) values "
            "(88050101, 880501, 1, 134, 5, 50, 'P', 0)");
        // Lots 880591..880595: open to the planner; open to another user only; inactive; of
        // another family; open to the planner and of family 1.
        exec(
            "insert into tavix_pcp.parametro_lote (id_parametro_lote, numero_lote, descricao, codigo_empresa, "
            "operacao, ativo) values (88050201, 880591, 'do planejador', 1, 'PR', 1), "
            "(88050202, 880592, 'de outro', 1, 'PR', 1), (88050203, 880593, 'inativo', 1, 'PR', 0), "
            "(88050204, 880594, 'outra familia', 1, 'PR', 1), (88050205, 880595, 'da familia', 1, 'PR', 1)");
        // The two user names are chosen against pattern matching. PLANEJADORES begins with
        // PLANEJADOR, so "PLANEJADOR%" would match it as a pattern, and "PLANEJ_DOR" would match
        // PLANEJADOR itself.
        exec(
            "insert into tavix_pcp.parametro_lote_usuario (id_parametro_lote, usuario) values "
            "(88050201, 'PLANEJADOR'), (88050202, 'PLANEJADORES'), (88050203, 'PLANEJADOR'), "
            "(88050204, 'PLANEJADOR'), (88050205, 'PLANEJADOR')");
        // Only 880595 is linked to family 1, the order's family. The first three lots have no
        // family at all, so they can pass only while the family is not asked for.
        exec("insert into tavix_pcp.familia_lote (id_familia, id_parametro_lote) values (2, 88050204), (1, 88050205)");
        conn = testsupport::erpSession();
    }
    void TearDown() override {
        // The session closes before the deletes, so that no lock it might still hold makes the
        // admin connection wait.
        conn.reset();
        exec("delete from tavix_pec.pesagem_desossa where id_ordem_producao = 88050101");
        exec("delete from tavix_pcp.familia_lote where id_parametro_lote between 88050201 and 88050299");
        exec("delete from tavix_pcp.parametro_lote where id_parametro_lote between 88050201 and 88050299");
    }
    std::unique_ptr<db::Connection> conn;
};

// Every refused case fails on one point alone. The inactive lot 880593, for example, is open to
// PLANEJADOR, so its refusal cannot come from the user check.
TEST_F(ManualWeighingDb, ATypedLotMustBeActiveAndOpenToTheUserByName) {
    struct Case {
        int lot;
        const char* user;
        bool byFamily;
        const char* refusal;  // empty: accepted
    } cases[] = {
        {880591, "PLANEJADOR", false, ""},
        {880591, "PLANEJ_DOR", false, "Este Lote não está liberado para o usuário PLANEJ_DOR!"},
        {880592, "PLANEJADOR%", false, "Este Lote não está liberado para o usuário PLANEJADOR%!"},
        {880599, "PLANEJADOR", false, "Lote não Cadastrado!"},
        {880593, "PLANEJADOR", false, "Lote inativo!"},
        {880594, "PLANEJADOR", true, "Este Lote não pertence à Família da Ordem de Produção!"},
        {880595, "PLANEJADOR", true, ""},
    };
    for (const Case& c : cases) {
        QString why;
        // The first 1 is the company and the last 1 the order's family, which counts only when
        // byFamily is set. Lot 880594 is linked to family 2 and is therefore refused for family 1.
        const QVariant id = LotCheck::accept(*conn, 1, c.lot, QString::fromUtf8(c.user), c.byFamily, 1, &why);
        EXPECT_EQ(why, QString::fromUtf8(c.refusal)) << c.lot << " " << c.user;
        // The result and the message must agree: an accepted lot gives a valid id and leaves the
        // text empty, a refused one gives an invalid id and a reason.
        EXPECT_EQ(id.isValid(), why.isEmpty()) << c.lot;
    }
    // The lookup lists the same lots.
    const db::Result r =
        conn->query(lotLookupSql(false) + QStringLiteral(" and l.numero_lote between 880591 and 880599 order by 1"),
                    {{QStringLiteral("CODIGO_EMPRESA"), 1}, {QStringLiteral("USUARIO"), QStringLiteral("PLANEJ_DOR")}});
    EXPECT_EQ(r.rowCount(), 0) << "a name is no pattern";
    const db::Result mine =
        conn->query(lotLookupSql(true) + QStringLiteral(" and l.numero_lote between 880591 and 880599 order by 1"),
                    {{QStringLiteral("CODIGO_EMPRESA"), 1},
                     {QStringLiteral("USUARIO"), QStringLiteral("PLANEJADOR")},
                     {QStringLiteral("ID_FAMILIA"), 1}});
    // Of the five lots only 880595 passes with the family asked for: 880591 has no family, 880592
    // is another user's, 880593 is inactive and 880594 is of family 2. The assert stops the test
    // before a missing row is read.
    ASSERT_EQ(mine.rowCount(), 1);
    EXPECT_EQ(db::toNumber(mine.value(0, 0)), 880595);
}

TEST_F(ManualWeighingDb, PieceNumbersFollowTheTerminalsAndAreTakenWhenStored) {
    // Pieces 1 to 5 carry entry form 'A', as the terminals store them. Manual pieces carry 'M' but
    // continue the same count.
    exec(
        "insert into tavix_pec.pesagem_desossa (id_ordem_producao, sequencial_produto, numero, peso, forma_entrada) "
        "select 88050101, 134, n, 100, 'A' from generate_series(1, 5) n");
    const Weighing w{88050101, 134, 88050201, 101.5, QStringLiteral("PLANEJADOR")};
    // The return value is the number taken: the highest stored is 5, so this piece becomes 6.
    EXPECT_EQ(storeWeighing(*conn, w), 6);

    // A weighing being stored on another session holds the raw material: this one waits for
    // it and then takes the number after it, never the same.
    auto other = testsupport::erpSession();
    other->startTransaction();
    // Getting 7 shows that piece 6 was already committed, as another session can see it. The
    // transaction stays open, so piece 7 is not yet visible to others and its lock is still held.
    EXPECT_EQ(storeWeighing(*other, w), 7);
    // Both sessions run in this one thread. Without the timeout the next call would wait for a
    // commit that can come only after it returns, and the test would hang.
    conn->exec(QStringLiteral("set lock_timeout = '300ms'"));
    EXPECT_THROW(storeWeighing(*conn, w), db::Error);
    // The commit frees the lock and makes piece 7 visible, so the repeated call counts on from 7
    // and takes 8. The call that timed out used up no number.
    other->commit();
    EXPECT_EQ(storeWeighing(*conn, w), 8);
    EXPECT_EQ(sql("select string_agg(numero::text || forma_entrada, ',' order by numero) "
                  "from tavix_pec.pesagem_desossa where id_ordem_producao = 88050101"),
              "1A,2A,3A,4A,5A,6M,7M,8M");
}

}  // namespace
