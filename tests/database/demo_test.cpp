// The demo plant that every suite's database starts from: it honours every
// foreign key and check of the ERP schemas, shows every line kind and order
// state the screens distinguish, and gives its users the companies and rights
// the screens ask for.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "SqlSession.h"

using dbtest::SqlSession;

namespace {

// Collects the first column of the result. Being a set, it drops duplicates and row order, so
// comparing it with a literal set fails on a missing value as well as on an unexpected one.
std::set<std::string> column(SqlSession& s, const std::string& sql) {
    std::set<std::string> out;
    for (const auto& row : s.rows(sql)) out.insert(row.at(0));
    return out;
}

// A piece of a WHERE clause, so a query using it must call pg_namespace n. The pattern takes in
// tavix itself and the schemas whose names begin with it; demo and bench stay out.
const char* const kErpSchemas = "n.nspname LIKE 'tavix%'";

// Every foreign key is checked again by looking for child rows whose key is
// complete and has no parent (MATCH SIMPLE, as the constraints declare).
TEST(DemoPlant, EveryForeignKeyFindsItsParent) {
    auto s = SqlSession::asSuper();
    auto fks = s.rows(
        std::string("SELECT c.conname, format('%I.%I', n.nspname, t.relname), format('%I.%I', pn.nspname, p.relname), "
                    "  (SELECT string_agg(format('c.%I', a.attname), ',' ORDER BY k.i) "
                    "     FROM unnest(c.conkey) WITH ORDINALITY k(att, i) "
                    "     JOIN pg_attribute a ON a.attrelid = c.conrelid AND a.attnum = k.att), "
                    "  (SELECT string_agg(format('p.%I', a.attname), ',' ORDER BY k.i) "
                    "     FROM unnest(c.confkey) WITH ORDINALITY k(att, i) "
                    "     JOIN pg_attribute a ON a.attrelid = c.confrelid AND a.attnum = k.att) "
                    "FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                    "JOIN pg_namespace n ON n.oid = t.relnamespace "
                    "JOIN pg_class p ON p.oid = c.confrelid JOIN pg_namespace pn ON pn.oid = p.relnamespace "
                    "WHERE c.contype = 'f' AND ") +
        kErpSchemas + " ORDER BY 1");
    // A query that found no constraints would let the loop below pass without checking anything.
    // The same guard stands before the check constraints.
    ASSERT_GT(fks.size(), 100u);
    std::vector<std::string> broken;
    for (const auto& fk : fks) {
        const std::string& child = fk[3];
        std::string complete;
        // Turns "c.a,c.b" into "c.a IS NOT NULL AND c.b IS NOT NULL". The first round ends at the
        // comma, the second finds none, takes the rest of the text and sets pos to npos, which
        // ends the loop. Commas are taken as separators, so a column name containing one would be
        // cut in two.
        for (size_t pos = 0, next; pos != std::string::npos; pos = next == std::string::npos ? next : next + 1) {
            next = child.find(',', pos);
            complete += (complete.empty() ? "" : " AND ") + child.substr(pos, next - pos) + " IS NOT NULL";
        }
        // The two column lists are compared as rows, (p.a,p.b) = (c.a,c.b), which works for a key
        // of one column too.
        const std::string orphans =
            s.value("SELECT count(*) FROM " + fk[1] + " c WHERE " + complete + " AND NOT EXISTS (SELECT 1 FROM " +
                    fk[2] + " p WHERE (" + fk[4] + ") = (" + child + "))");
        // Failures are gathered rather than asserted one by one, so a single run names every
        // broken constraint with its number of orphans.
        if (orphans != "0") broken.push_back(fk[0] + ": " + orphans + " orphan rows");
    }
    EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

// Every check constraint is evaluated again on every row (a null result
// passes, as it does for the constraint itself).
TEST(DemoPlant, EveryCheckConstraintHolds) {
    auto s = SqlSession::asSuper();
    // pg_get_expr turns the stored constraint back into SQL with plain column names, so it can be
    // used directly as a condition on its own table. The join on conrelid leaves out checks that
    // belong to domains, and relkind 'r' restricts the list to ordinary tables.
    auto checks = s.rows(std::string("SELECT c.conname, format('%I.%I', n.nspname, t.relname), "
                                     "       pg_get_expr(c.conbin, c.conrelid) "
                                     "FROM pg_constraint c JOIN pg_class t ON t.oid = c.conrelid "
                                     "JOIN pg_namespace n ON n.oid = t.relnamespace "
                                     "WHERE c.contype = 'c' AND t.relkind = 'r' AND ") +
                         kErpSchemas + " ORDER BY 1");
    ASSERT_GT(checks.size(), 100u);
    std::vector<std::string> broken;
    for (const auto& ck : checks) {
        const std::string bad = s.value("SELECT count(*) FROM " + ck[1] + " WHERE NOT (" + ck[2] + ")");
        if (bad != "0") broken.push_back(ck[0] + ": " + bad + " rows");
    }
    EXPECT_TRUE(broken.empty()) << ::testing::PrintToString(broken);
}

TEST(DemoPlant, HasActiveLinesOfEveryProcessKindAndParametersPerCompany) {
    auto s = SqlSession::asSuper();
    // Both sides are sets, so an active line of a new kind fails the test just as a missing kind
    // does; a change to the demo's kinds has to be made here too.
    EXPECT_EQ(column(s, "SELECT DISTINCT tipo_processo FROM tavix_pcp.linha_producao WHERE ativa = 1"),
              (std::set<std::string>{"B", "D", "E", "I", "M", "T"}));
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_fis.empresa"), "2");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_fis.empresa e WHERE NOT EXISTS "
                      "(SELECT 1 FROM tavix_pcp.parametros p WHERE p.codigo_empresa = e.codigo_empresa)"),
              "0");
    // the stages of a line are numbered without gaps from 1
    EXPECT_EQ(s.value("SELECT count(*) FROM (SELECT id_linha_producao FROM tavix_pcp.linha_producao_processo "
                      "GROUP BY 1 HAVING max(sequencia) <> count(*) OR min(sequencia) <> 1) x"),
              "0");
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_pcp.linha_producao WHERE ativa = 0"), "1");
}

// One row per kind of order the screens tell apart, each of which must exist.
TEST(DemoPlant, HasOrdersInEveryStateTheScreensShow) {
    auto s = SqlSession::asSuper();
    // where is appended to a query on tavix_pcp.tabela_pcp t, so its subqueries can refer to the
    // order as t; what names the case when it fails.
    struct Case {
        const char* what;
        const char* where;
    };
    // The cases are not exclusive: one order may satisfy several, and it is enough that each finds
    // at least one. They describe what must exist, not a division of the orders into groups.
    const std::vector<Case> cases = {
        {"typed (not released)", "liberado = 0 AND situacao = 'A' AND data_programacao IS NOT NULL"},
        {"released, not started",
         "liberado = 1 AND data_encerramento IS NULL AND NOT EXISTS (SELECT 1 FROM "
         "tavix_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = t.id_tabela_pcp)"},
        {"running now",
         "EXISTS (SELECT 1 FROM tavix_pcp.historico_horas_tabela_pcp h WHERE h.id_tabela_pcp = "
         "t.id_tabela_pcp AND h.data_fim IS NULL AND h.situacao = 'A')"},
        {"input only", "pkg_historico_horas_tabela_pcp.situacao_historico(id_tabela_pcp) = 'E'"},
        {"output only", "pkg_historico_horas_tabela_pcp.situacao_historico(id_tabela_pcp) = 'S'"},
        {"paused", "situacao = 'P'"},
        {"waiting for approval", "situacao = 'W'"},
        {"cancelled", "situacao = 'X'"},
        {"ended, not closed", "data_encerramento IS NOT NULL AND data_fechamento IS NULL"},
        {"closed", "data_fechamento IS NOT NULL AND data_finalizacao_consumo IS NOT NULL"},
        {"generic", "data_programacao IS NULL"},
        {"in a mother order", "id_tabela_pcp_mae IS NOT NULL"},
        {"industrialised with shifts", "origem = 'I' AND turno1 + turno2 + turno3 > 0"},
        {"reprocessing", "operacao = 'R'"},
        {"reclassification", "operacao = 'C'"},
        {"outside processing",
         "origem = 'B' AND EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp_rem_beneficiamento r "
         "WHERE r.id_tabela_pcp = t.id_tabela_pcp)"},
        {"partly ended",
         "EXISTS (SELECT 1 FROM tavix_pcp.tabela_pcp_encerramento e WHERE e.id_tabela_pcp = "
         "t.id_tabela_pcp AND e.tipo_encerramento = 'E')"},
        {"for a sales order", "id_ordem_venda IS NOT NULL"},
        {"on a reception", "id_recepcao_produto IS NOT NULL"},
        {"with an unlimited item",
         "EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp = "
         "t.id_tabela_pcp AND i.quantidade_produzir >= 999999999)"},
        {"producing to a customer order",
         "EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp i WHERE i.id_tabela_pcp "
         "= t.id_tabela_pcp AND i.sequencial_pedido > 0)"},
        {"with deboning weighings",
         "EXISTS (SELECT 1 FROM tavix_pcp.ordem_producao o JOIN tavix_pec.pesagem_desossa "
         "p USING (id_ordem_producao) WHERE o.id_tabela_pcp = t.id_tabela_pcp)"},
        {"with produced boxes",
         "EXISTS (SELECT 1 FROM tavix_pcp.lote_entrada l WHERE l.id_tabela_pcp = "
         "t.id_tabela_pcp AND l.producao = 1)"},
        {"with quarters reclassified into half carcasses",
         "EXISTS (SELECT 1 FROM tavix_ven.conta_corrente_produto c WHERE c.documento = t.id_tabela_pcp::text)"},
        {"running, with inputs of an ending in part",
         "situacao = 'A' AND EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp_insumo i JOIN "
         "tavix_pcp.tabela_pcp_encerramento e USING (id_tabela_pcp_encerramento) WHERE i.id_tabela_pcp = "
         "t.id_tabela_pcp AND e.tipo_encerramento = 'E' AND i.origem = 'M')"},
        {"with inputs consumed",
         "EXISTS (SELECT 1 FROM tavix_pcp.item_tabela_pcp_insumo i WHERE i.id_tabela_pcp = "
         "t.id_tabela_pcp AND i.consumo_real > 0)"},
    };
    // EXPECT rather than ASSERT, so that a demo change which loses several states reports them
    // together.
    for (const auto& c : cases)
        EXPECT_NE(s.value(std::string("SELECT count(*) FROM tavix_pcp.tabela_pcp t WHERE ") + c.where), "0") << c.what;
    // These two compare the full set of codes. A state or origin that the demo starts using has to
    // be added here, even if the cases above still pass.
    EXPECT_EQ(column(s, "SELECT DISTINCT situacao FROM tavix_pcp.tabela_pcp"),
              (std::set<std::string>{"A", "C", "P", "W", "X"}));
    EXPECT_EQ(column(s, "SELECT DISTINCT origem FROM tavix_pcp.tabela_pcp"),
              (std::set<std::string>{"B", "E", "I", "M", "P", "T"}));
    EXPECT_NE(s.value("SELECT count(*) FROM tavix_pcp.tabela_pcp_mae m WHERE NOT EXISTS "
                      "(SELECT 1 FROM tavix_pcp.tabela_pcp t WHERE t.id_tabela_pcp_mae = m.id_tabela_pcp_mae)"),
              "0")
        << "an empty mother order";
}

// The plan spans the month before and the month after the day the demo was loaded.
TEST(DemoPlant, OrdersSurroundTheReferenceDay) {
    auto s = SqlSession::asSuper();
    // Subtracting dates gives whole days, negative for the past. Grouping by the reference day
    // yields one row per distinct day, so the size check below also demands that the load recorded
    // a single one. Generic orders have no programming date: min and max pass over them and the
    // filter does not count them.
    auto r = s.rows(
        "SELECT min(data_programacao)::date - c.data_referencia, max(data_programacao)::date - c.data_referencia, "
        "       count(*) FILTER (WHERE data_programacao::date = c.data_referencia) > 0 "
        "FROM tavix_pcp.tabela_pcp, demo.carga c GROUP BY c.data_referencia");
    ASSERT_EQ(r.size(), 1u);
    // 28 days is the length of the shortest month, so the limits hold whichever month the demo was
    // loaded in.
    EXPECT_LE(std::stoi(r[0][0]), -28);
    EXPECT_GE(std::stoi(r[0][1]), 28);
    EXPECT_EQ(r[0][2], "t");
    // ended orders lie in the past, typed ones mostly ahead
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_pcp.tabela_pcp, demo.carga c "
                      "WHERE data_encerramento::date > c.data_referencia"),
              "0");
}

// The demo's random stream is plain integer hashing: the same numbers on
// every server, so two loads of one day give the same plant.
TEST(DemoPlant, RandomStreamIsFixed) {
    auto s = SqlSession::asSuper();
    EXPECT_EQ(
        s.value("SELECT demo.rnd(2026, 1, 0) = demo.rnd(2026, 1, 0) AND demo.rnd(2026, 1, 0) <> demo.rnd(2026, 2, 0)"),
        "t");
    // Recomputes one value by hand. The arguments 7 and 3 make the key 7 * 1000003 + 3 = 7000024,
    // hashed with seed 42; the mask keeps the low 32 bits, and dividing by 2 to the 32nd gives a
    // number from 0 up to, but not including, 1. Both sides are rounded alike so that the last
    // digits of a float cannot decide the comparison.
    EXPECT_EQ(
        s.value("SELECT round(demo.rnd(42, 7, 3)::numeric, 12)"),
        s.value("SELECT round(((hashint8extended(7 * 1000003 + 3, 42) & 4294967295) / 4294967296.0)::numeric, 12)"));
    // Both limits are allowed results, since BETWEEN includes 3 and 5. A thousand draws would
    // reveal a range that runs over at either end.
    EXPECT_EQ(
        s.value(
            "SELECT count(*) FROM generate_series(1, 1000) g WHERE demo.rnd_int(1, g, 0, 3, 5) NOT BETWEEN 3 AND 5"),
        "0");
}

TEST(DemoPlant, UsersSeeTheirCompaniesAndRights) {
    struct Case {
        const char* user;
        const char* empresas;
        const char* noInsert;
        const char* liberacao;
    };
    for (const Case& c : {Case{"PLANEJADOR", "1,2", "0", "A"}, Case{"SUPERVISOR", "1,2", "0", "D"},
                          Case{"CONSULTA", "1", "1", "<none>"}}) {
        // A new session for each user, because the rows below are chosen by who is logged in.
        auto s = SqlSession::asErpUser(c.user);
        // The query names no user: tavix.empresas_permitidas narrows the companies to the session
        // by itself, which is what this checks.
        EXPECT_EQ(s.value("SELECT string_agg(codigo_empresa::text, ',' ORDER BY codigo_empresa) "
                          "FROM tavix.empresas_permitidas"),
                  c.empresas)
            << c.user;
        EXPECT_EQ(s.value("SELECT pkg_tavix.get_no_insert()"), c.noInsert) << c.user;
        EXPECT_EQ(
            s.value("SELECT tipo_permissao FROM tavix_pcp.parametro_usuario_liberacao WHERE usuario = session_user"),
            c.liberacao)
            << c.user;
        EXPECT_NE(s.value("SELECT count(*) FROM tavix_pcp.usuario_linha_producao WHERE usuario = session_user"), "0")
            << c.user;
    }
}

// The large-plant generator is not part of the demo: a suite loads it from
// the source tree. One seed always gives the same plant, and every row it
// writes finds its parents.
TEST(LargePlantGenerator, SameSeedGivesTheSamePlant) {
    auto s = SqlSession::asSuper();
    // PLANNING_SOURCE_DIR has to come from the build. If the file cannot be opened the text stays
    // empty, and the assertion below stops the test before an empty script is run.
    std::ifstream file(std::string(PLANNING_SOURCE_DIR) + "/database/bench/generate.sql");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_FALSE(text.str().empty());
    // Loaded before the transactions that plant() opens; inside one of them, its rollback would
    // take the generator away again before the next call.
    testsupport::exec(s.get(), text.str());

    // Turns whole rows into text, sorts them and hashes the result, so the order in which rows
    // were stored does not matter but each column does, ids included. A rollback does not rewind a
    // sequence, so ids drawn from one would give the second run another digest. The demo's own
    // rows are in the digest too, the same in each run.
    const std::string digest =
        "SELECT md5(string_agg(x, ',' ORDER BY x)) FROM ("
        "  SELECT t::text x FROM tavix_pcp.tabela_pcp t UNION ALL SELECT i::text FROM tavix_pcp.item_tabela_pcp i"
        "  UNION ALL SELECT p::text FROM tavix_pec.pesagem_desossa p UNION ALL SELECT l::text FROM "
        "tavix_pcp.lote_entrada l"
        "  UNION ALL SELECT n::text FROM tavix_pcp.item_tabela_pcp_insumo n) d";
    // Generates a plant, measures it and rolls it back, so each call starts from the same demo
    // plant. Measuring has to come before the ROLLBACK. The procedure is called inside an open
    // transaction, where PostgreSQL does not let it commit, so it must not try to.
    auto plant = [&](const std::string& seed) {
        s.run("BEGIN");
        s.run("CALL bench.gerar_planta(60, 900, " + seed + ")");
        std::vector<std::string> out = {s.value("SELECT count(*) FROM tavix_pcp.tabela_pcp"), s.value(digest)};
        s.run("ROLLBACK");
        return out;
    };
    const auto before = s.value("SELECT count(*) FROM tavix_pcp.tabela_pcp");
    const auto first = plant("7");
    // The first argument of the generator is the number of orders it adds to those already there.
    EXPECT_EQ(std::stoi(first[0]) - std::stoi(before), 60);
    EXPECT_EQ(plant("7"), first);
    // Only the digest is compared: another seed changes the contents, while the number of orders
    // is set by the call.
    EXPECT_NE(plant("8")[1], first[1]);
    // The rollbacks must have removed all the generated orders, since other tests read the same
    // database.
    EXPECT_EQ(s.value("SELECT count(*) FROM tavix_pcp.tabela_pcp"), before);
}

}  // namespace
