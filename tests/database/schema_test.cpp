/*
 * Checks a loaded PostgreSQL database against what the application's SQL and messages rely on:
 * names, column kinds, key defaults, sequences, descriptions and constraints. The first tests only
 * read the system catalogs over a superuser connection opened for each test, mostly by looking up
 * one expected object or by collecting offenders and expecting none. The derived fixture adds
 * writes: it opens a transaction, inserts a small chain of rows, and lets each statement succeed
 * or fail under a savepoint before the whole transaction is rolled back. Its tests depend on that
 * order of begin, fixture rows, cases and rollback.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestDatabase.h"

using namespace testsupport;

namespace {

// Names are in lower case because Postgres folds unquoted identifiers and the catalog comparisons
// below are exact. A schema added here also falls under the checks on dates, table descriptions
// and constraint meanings, which all take their scope from schemaList().
const std::vector<std::string> kErpSchemas = {"tavix_pcp", "tavix_ven", "tavix_mat", "tavix_pec", "tavix_fis",
                                              "tavix_fin", "tavix_nfe", "tavix_rh",  "tavix_cst", "tavix_ger"};

// Builds the inside of an SQL IN list, quotes included: 'tavix_pcp', 'tavix_ven', and so on. Names
// are pasted in without escaping, so they must stay plain identifiers, and an empty list would
// give "in ()", which Postgres rejects as a syntax error.
std::string schemaList() {
    std::string list;
    for (const auto& s : kErpSchemas) list += (list.empty() ? "'" : ", '") + s + "'";
    return list;
}

// How the data layer sees a column: 'N' number, 'S' text, 'D' date and time, 'B' bytes.
struct ColumnCase {
    const char* schema;
    const char* table;
    const char* column;
    // N, S and D are the letters pg_type itself uses in typcategory, so they compare directly. B
    // is local to this table: in pg_type it means boolean, and the test turns it into U before
    // comparing, so a boolean column cannot be described with it.
    char category;
};

// Columns the screens select, filter and write, across the schemas (a sample of every kind:
// keys, flags, codes, dates, texts, and the ones the webhook documents read).
const ColumnCase kColumns[] = {
    {"tavix_pcp", "tabela_pcp", "id_tabela_pcp", 'N'},
    {"tavix_pcp", "tabela_pcp", "situacao", 'S'},
    {"tavix_pcp", "tabela_pcp", "data_programacao", 'D'},
    {"tavix_pcp", "tabela_pcp", "data_encerramento", 'D'},
    {"tavix_pcp", "tabela_pcp", "liberado", 'N'},
    {"tavix_pcp", "tabela_pcp", "id_tabela_pcp_mae", 'N'},
    {"tavix_pcp", "tabela_pcp", "usuario_finalizacao_consumo", 'S'},
    {"tavix_pcp", "item_tabela_pcp", "quantidade_produzir", 'N'},
    {"tavix_pcp", "item_tabela_pcp", "tipo_unidade_medida", 'S'},
    {"tavix_pcp", "item_tabela_pcp", "formato_data_etiqueta", 'S'},
    {"tavix_pcp", "item_tabela_pcp", "id_ordem_producao_processo", 'N'},
    {"tavix_pcp", "ordem_producao", "id_recepcao_item_rastreado", 'N'},
    {"tavix_pcp", "ordem_producao", "data_abate", 'D'},
    {"tavix_pcp", "ordem_producao_lote", "id_lote_abate", 'N'},
    {"tavix_pcp", "item_tabela_pcp_insumo", "consumo_real", 'N'},
    {"tavix_pcp", "item_tabela_pcp_insumo", "id_tabela_pcp_encerramento", 'N'},
    {"tavix_pcp", "entrada_insumos_rastreados", "id_item_tabela_pcp_insumos", 'N'},
    {"tavix_pcp", "tabela_pcp_encerramento", "tipo_encerramento", 'S'},
    {"tavix_pcp", "tabela_pcp_liberacao", "estacao_trabalho", 'S'},
    {"tavix_pcp", "historico_horas_tabela_pcp", "data_fim", 'D'},
    {"tavix_pcp", "tabela_pcp_ret_beneficiamento", "id_tabela_pcp_ret_benefi", 'N'},
    {"tavix_pcp", "linha_producao", "valida_data_encerramento_op", 'S'},
    {"tavix_pcp", "linha_producao", "reabertura_producao", 'N'},
    {"tavix_pcp", "parametros", "dias_limite_prod_retroativa", 'N'},
    {"tavix_pcp", "linha_producao_processo", "sequencia", 'N'},
    {"tavix_pcp", "lote_entrada", "id_rastreio_origem", 'N'},
    {"tavix_pcp", "pre_etiqueta", "amostra", 'S'},
    {"tavix_pcp", "ficha_tecnica_item", "id_ficha_tecnica_item_pai", 'N'},
    {"tavix_ven", "produto", "codigo_produto", 'S'},
    {"tavix_ven", "produto", "calcula_validade_sobre", 'S'},
    {"tavix_ven", "layout_exp", "sql", 'S'},
    {"tavix_ven", "pedido", "situacao_producao", 'S'},
    {"tavix_ven", "item_pedido", "seq_conta_corrente_entrada", 'N'},
    {"tavix_ven", "conta_corrente_produto", "quantidade2", 'N'},
    {"tavix_mat", "integracao_log", "json_envio", 'S'},
    {"tavix_mat", "integracao_recurso", "stored_procedure", 'S'},
    {"tavix_mat", "unidade_medida", "codigo_unidade_medida", 'S'},
    {"tavix_mat", "tipo_movimentacao", "contabilizar", 'N'},
    {"tavix_pec", "pesagem_desossa", "id_tabela_pcp_encerramento", 'N'},
    {"tavix_pec", "carcaca_pesagem", "peso2", 'N'},
    {"tavix_pec", "lote_abate", "data", 'D'},
    {"tavix_fis", "empresa", "logotipo", 'B'},
    {"tavix_fis", "tipo_item_efd", "id_tipo_item_efd", 'N'},
    {"tavix_fin", "ordem_pagamento_item", "valor_vinculado", 'N'},
    {"tavix_nfe", "item_nota", "tipo_retorno_producao_externa", 'S'},
    {"tavix_rh", "funcionario", "encerrar_ordem_producao", 'N'},
    {"tavix_cst", "industrial", "data_fechamento", 'D'},
    {"tavix_ger", "empenho", "codigo_empenho", 'N'},
};

class SchemaTest : public ::testing::Test {
protected:
    void SetUp() override { conn_ = TestDatabase::instance().connectSuper(); }
    // Lends the raw handle that libpq calls need; conn_ keeps it, so it is usable only after SetUp
    // has run and while the fixture lives.
    PGconn* c() { return conn_.get(); }
    PgConnPtr conn_;
};

TEST_F(SchemaTest, EveryErpSchemaIsLoaded) {
    for (const auto& s : kErpSchemas) {
        // Schema names are unique, so the count is 1 or 0. EXPECT rather than ASSERT lets one run
        // report every schema that is absent.
        EXPECT_EQ(scalar(c(), "select count(*) from pg_namespace where nspname = '" + s + "'"), "1") << s;
    }
}

TEST_F(SchemaTest, ColumnsTheScreensUseExistWithTheirKind) {
    // Schema, table and column name together identify at most one live column, so the result has
    // one row or none. Postgres keeps the pg_attribute entry of a dropped column, hence the
    // attisdropped condition.
    const std::string sql =
        "select t.typcategory from pg_attribute a join pg_class r on r.oid = a.attrelid"
        " join pg_namespace n on n.oid = r.relnamespace join pg_type t on t.oid = a.atttypid"
        " where n.nspname = $1 and r.relname = $2 and a.attname = $3 and not a.attisdropped";
    for (const auto& col : kColumns) {
        auto r = execParams(c(), sql, {col.schema, col.table, col.column});
        // A failed query stops the test here with the server's message, instead of showing up
        // below as a column that is missing.
        ASSERT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(r.get());
        // Must be an ASSERT: with no row PQgetvalue returns a null pointer, and the next line
        // indexes it. The price is that the test ends at the first missing column, while a wrong
        // kind is only noted and the loop goes on.
        ASSERT_EQ(PQntuples(r.get()), 1) << col.schema << '.' << col.table << '.' << col.column << " is missing";
        // typcategory is a single-byte type, so the first character is the whole value. It is a
        // coarse check: an integer and a numeric both give N, and a date and a timestamp both give
        // D. The test on whole seconds below narrows this down.
        const char got = PQgetvalue(r.get(), 0, 0)[0];
        // pg_type spells the byte category 'U' (user-defined) for bytea.
        const char expected = col.category == 'B' ? 'U' : col.category;
        EXPECT_EQ(got, expected) << col.schema << '.' << col.table << '.' << col.column;
    }
}

// Oracle DATE keeps whole seconds and Oracle has no blank-padded text the module expects.
TEST_F(SchemaTest, DatesKeepWholeSecondsAndNoTextIsBlankPadded) {
    // Already holds the "where", so each query below can only append further conditions with
    // "and".
    const std::string where = " where table_schema in (" + schemaList() + ")";
    // Counts the offenders. The pattern takes timestamps with and without time zone; a column
    // declared as plain timestamp reports precision 6 and is counted, while timestamp(0) reports 0
    // and is not.
    EXPECT_EQ(scalar(c(), "select count(*) from information_schema.columns" + where +
                              " and data_type like 'timestamp%' and datetime_precision <> 0"),
              "0");
    // The match is exact, so 'character' catches char(n) but not varchar, which is listed as
    // 'character varying'. A plain date would lose the time of day that an Oracle DATE carries,
    // and the two floating types cannot hold most decimal fractions exactly.
    EXPECT_EQ(scalar(c(), "select count(*) from information_schema.columns" + where +
                              " and data_type in ('character', 'date', 'real', 'double precision')"),
              "0");
}

// Keys taken inside the INSERT statements come from their sequence by default, and every sequence
// belongs to the key it feeds.
TEST_F(SchemaTest, KeysTakenInsideTheInsertDefaultToTheirSequence) {
    struct KeyCase {
        const char* table;
        const char* column;
        const char* sequence;
    };
    const KeyCase keys[] = {
        {"tavix_pcp.ordem_producao_procedencia", "id_ordem_producao_procedencia",
         "tavix_pcp.sq_ordem_producao_procedencia"},
        {"tavix_pcp.ordem_producao_lote", "id_ordem_producao_lote", "tavix_pcp.sq_ordem_producao_lote"},
        {"tavix_pcp.ordem_producao_terminal", "id_ordem_producao_terminal", "tavix_pcp.sq_ordem_producao_terminal"},
        {"tavix_pcp.tabela_pcp_rendimento", "id_tabela_pcp_rendimento", "tavix_pcp.sq_tabela_pcp_rendimento"},
        {"tavix_pcp.historico_horas_tabela_pcp", "id_historico_horas_tabela_pcp",
         "tavix_pcp.sq_historico_horas_tabela_pcp"},
    };
    for (const auto& k : keys) {
        // Reads the default back as SQL text. The table name is schema-qualified because the
        // regclass cast resolves it; an unknown table makes the cast fail, which the status check
        // reports.
        auto r = execParams(c(),
                            "select pg_get_expr(d.adbin, d.adrelid) from pg_attrdef d join pg_attribute a"
                            " on a.attrelid = d.adrelid and a.attnum = d.adnum"
                            " where d.adrelid = $1::regclass and a.attname = $2",
                            {k.table, k.column});
        ASSERT_EQ(PQresultStatus(r.get()), PGRES_TUPLES_OK) << PQresultErrorMessage(r.get());
        // Only columns with a default have a row in pg_attrdef, so zero rows means the INSERT
        // would get no key from a sequence.
        ASSERT_EQ(PQntuples(r.get()), 1) << k.table << '.' << k.column << " has no default";
        // The comparison is textual. Postgres writes the schema in front of a regclass name only
        // when the sequence is not visible through search_path, so this expects tavix_pcp to be
        // off the connection's path.
        EXPECT_EQ(std::string(PQgetvalue(r.get(), 0, 0)), std::string("nextval('") + k.sequence + "'::regclass)");
    }
    // Ownership is a separate link from the default: this function follows the sequence's OWNED BY
    // column, and returns the name with its schema.
    EXPECT_EQ(scalar(c(), "select pg_get_serial_sequence('tavix_pcp.tabela_pcp', 'id_tabela_pcp')"),
              "tavix_pcp.sq_tabela_pcp");
}

TEST_F(SchemaTest, SequencesTheScreensTakeKeysFromExist) {
    const char* sequences[] = {
        "tavix_pcp.sq_tabela_pcp",
        "tavix_pcp.sq_item_tabela_pcp",
        "tavix_pcp.sq_ordem_producao",
        "tavix_pcp.sq_ordem_producao_procedencia",
        "tavix_pcp.sq_ordem_producao_lote",
        "tavix_pcp.sq_ordem_producao_terminal",
        "tavix_pcp.sq_item_tabela_pcp_insumo",
        "tavix_pcp.sq_item_tabela_pcp_mix",
        "tavix_pcp.sq_tabela_pcp_encerramento",
        "tavix_pcp.sq_tabela_pcp_liberacao",
        "tavix_pcp.sq_tabela_pcp_rendimento",
        "tavix_pcp.sq_tabela_pcp_rem_benef",
        "tavix_pcp.sq_tabela_pcp_ret_benef",
        "tavix_pcp.sq_tabela_pcp_mae",
        "tavix_pcp.sq_historico_horas_tabela_pcp",
        "tavix_pec.sq_pesagem_desossa",
        "tavix_mat.sq_integracao_log",
    };
    for (const char* s : sequences) {
        // to_regclass gives null for an unknown name instead of raising an error, so a missing
        // sequence counts as 0 and the loop continues. The relkind condition keeps a table or view
        // of that name from passing as a sequence.
        EXPECT_EQ(scalar(c(), std::string("select count(*) from pg_class where relkind = 'S' and oid = to_regclass('") +
                                  s + "')"),
                  "1")
            << s;
    }
}

// Tables say what they hold; the generated constraint meanings quote these descriptions.
TEST_F(SchemaTest, EveryTableIsDescribed) {
    // Collects the names of undescribed tables, so a failure prints exactly which ones to fix.
    // With none left string_agg yields null, and the check counts on scalar handing that back as
    // empty text. Only ordinary tables (relkind 'r') are looked at, not views.
    EXPECT_EQ(scalar(c(),
                     "select string_agg(n.nspname || '.' || r.relname, ', ') from pg_class r"
                     " join pg_namespace n on n.oid = r.relnamespace"
                     " where r.relkind = 'r' and n.nspname in (" +
                         schemaList() + ") and obj_description(r.oid, 'pg_class') is null"),
              "");
}

// The error dialog turns a violated constraint into the constraint's meaning.
TEST_F(SchemaTest, EveryConstraintCarriesItsMeaning) {
    // There is no filter on the constraint type, so primary, unique, foreign key and check
    // constraints all need a description.
    EXPECT_EQ(scalar(c(),
                     "select string_agg(con.conname, ', ') from pg_constraint con"
                     " join pg_namespace n on n.oid = con.connamespace"
                     " where n.nspname in (" +
                         schemaList() + ") and obj_description(con.oid, 'pg_constraint') is null"),
              "");
    // Pins one description word for word, accents included, so rewording it in the schema or
    // adding a status letter means changing this text too.
    EXPECT_EQ(scalar(c(),
                     "select obj_description(oid, 'pg_constraint') from pg_constraint"
                     " where conname = 'ck_tabela_pcp_situacao'"),
              "Situação da Ordem de Produção inválida (A - Ativa, C - Concluída, P - Pausa, W - Ag.Aprovação, "
              "X - Cancelada)");
}

// Each case runs inside one rolled-back transaction on a tiny fixture with negative keys, so it
// never meets the demo plant's rows and leaves nothing behind.
class SchemaConstraintTest : public SchemaTest {
protected:
    void SetUp() override {
        // The base call comes first because c() has no connection before it.
        SchemaTest::SetUp();
        exec(c(), "begin");
        // Rows go in parent before child, since the foreign keys are checked as each statement
        // ends: the order, for instance, needs its line and its mother order to exist already. The
        // cases below refer to these rows by the key -1.
        exec(c(),
             "insert into tavix_fis.empresa (codigo_empresa, razao_social) values (-1, 'Frigorífico Teste');"
             "insert into tavix_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)"
             "  values (-1, -1, 'Desossa Teste', 'D');"
             "insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao)"
             "  values (-1, '-1', 'Picanha Teste');"
             "insert into tavix_pcp.procedencia (id_procedencia, descricao) values (-1, 'Abate próprio');"
             "insert into tavix_pec.lote_abate (id_lote_abate, numero_lote, data) values (-1, 1, date '2026-12-01');"
             "insert into tavix_pcp.tabela_pcp_mae (id_tabela_pcp_mae, codigo_empresa, id_linha_producao)"
             "  values (-1, -1, -1);"
             "insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, id_linha_producao, id_tabela_pcp_mae)"
             "  values (-1, -1, -1, -1);"
             "insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto)"
             "  values (-1, -1, -1);"
             "insert into tavix_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, id_procedencia)"
             "  values (-1, -1, -1);"
             "insert into tavix_pcp.ordem_producao_lote (id_ordem_producao_lote, id_ordem_producao, id_lote_abate)"
             "  values (-1, -1, -1);");
    }
    void TearDown() override { exec(c(), "rollback"); }

    // Runs the statements under a savepoint; returns the violated constraint's name ("" when it succeeded).
    std::string violated(const std::string& sql) {
        // An error puts the whole Postgres transaction into an aborted state in which later
        // statements are refused. The savepoint limits that to one case and keeps the fixture rows
        // usable for the next.
        exec(c(), "savepoint one_case");
        // The text may hold several statements; PQexec stops at the first that fails and returns
        // that result, so a setup insert can precede the statement under test.
        PgResultPtr r(PQexec(c(), sql.c_str()));
        std::string name;
        if (PQresultStatus(r.get()) == PGRES_FATAL_ERROR) {
            const char* constraint = PQresultErrorField(r.get(), PG_DIAG_CONSTRAINT_NAME);
            // Errors such as a misspelled column carry no constraint name. The prefix and message
            // keep them from being taken for success, which is the empty string, or for a real
            // constraint.
            name = constraint ? constraint : std::string("(no constraint) ") + PQresultErrorMessage(r.get());
            // Rolling back to a savepoint undoes the work after it but leaves the savepoint itself
            // in place, so the release below is right on both paths. After a success there is no
            // undo: the changes stay visible to later calls in the same test.
            exec(c(), "rollback to savepoint one_case");
        }
        exec(c(), "release savepoint one_case");
        return name;
    }
};

TEST_F(SchemaConstraintTest, BadRowsAreRefusedByTheNamedConstraint) {
    struct Case {
        const char* sql;
        const char* constraint;
    };
    // Each statement should break just the constraint it names, because Postgres reports only the
    // first violation it meets. That is why the other values are valid, with -1 pointing to
    // fixture rows, -2 for a new row and -999 for a parent that does not exist.
    const Case cases[] = {
        {"update tavix_pcp.tabela_pcp set situacao = 'Z' where id_tabela_pcp = -1", "ck_tabela_pcp_situacao"},
        {"update tavix_pcp.tabela_pcp set origem = 'D' where id_tabela_pcp = -1", "ck_tabela_pcp_origem"},
        {"update tavix_pcp.tabela_pcp set operacao = 'X' where id_tabela_pcp = -1", "ck_tabela_pcp_operacao"},
        {"update tavix_pcp.tabela_pcp set liberado = 2 where id_tabela_pcp = -1", "ck_tabela_pcp_liberado"},
        {"update tavix_pcp.tabela_pcp set turno3 = -1 where id_tabela_pcp = -1", "ck_tabela_pcp_turno3"},
        {"update tavix_pcp.tabela_pcp set data_fechamento = localtimestamp(0) where id_tabela_pcp = -1",
         "ck_tabela_pcp_fechamento_encerrada"},
        {"update tavix_pcp.tabela_pcp set id_linha_producao = -999 where id_tabela_pcp = -1", "fk_tabela_pcp_linha"},
        {"insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa) values (-1, -1)", "pk_tabela_pcp"},
        {"update tavix_pcp.item_tabela_pcp set tipo_unidade_medida = 'K' where id_item_tabela_pcp = -1",
         "ck_item_tabela_pcp_tipo_unidade_medida"},
        {"update tavix_pcp.item_tabela_pcp set formato_data_etiqueta = 'YYYY' where id_item_tabela_pcp = -1",
         "ck_item_tabela_pcp_formato_data_etiqueta"},
        {"update tavix_pcp.item_tabela_pcp set unidade_produzida_pallet = 'P' where id_item_tabela_pcp = -1",
         "ck_item_tabela_pcp_unidade_produzida_pallet"},
        {"insert into tavix_pcp.item_tabela_pcp (id_item_tabela_pcp, id_tabela_pcp, sequencial_produto)"
         " values (-2, -999, -1)",
         "fk_item_tabela_pcp_tabela_pcp"},
        // An order with items is not removed behind the user's back.
        {"delete from tavix_pcp.tabela_pcp where id_tabela_pcp = -1", "fk_item_tabela_pcp_tabela_pcp"},
        {"insert into tavix_pcp.tabela_pcp_encerramento (id_tabela_pcp_encerramento, id_tabela_pcp,"
         " tipo_encerramento, data_encerramento) values (-1, -1, 'X', localtimestamp(0))",
         "ck_tabela_pcp_encerramento_tipo"},
        {"insert into tavix_pcp.item_tabela_pcp_insumo (id_item_tabela_pcp_insumo, id_tabela_pcp,"
         " codigo_material, origem) values (-1, -1, -999, 'M')",
         "fk_item_tabela_pcp_insumo_material"},
        {"insert into tavix_pcp.historico_horas_tabela_pcp (id_tabela_pcp, situacao) values (-1, 'Z')",
         "ck_historico_horas_tabela_pcp_situacao"},
        {"update tavix_pcp.linha_producao set tipo_processo = 'X' where id_linha_producao = -1",
         "ck_linha_producao_tipo_processo"},
        {"insert into tavix_pcp.parametro_usuario_liberacao (usuario, tipo_permissao) values ('X', 'Z')",
         "ck_parametro_usuario_liberacao_tipo_permissao"},
        {"insert into tavix_ven.produto (sequencial_produto, codigo_produto, descricao) values (-2, '-1', 'x')",
         "uk_produto_codigo"},
        // A raw material with deboning weighings stays.
        {"insert into tavix_pec.pesagem_desossa (id_ordem_producao, numero, peso) values (-1, 1, 30.5);"
         "delete from tavix_pcp.ordem_producao where id_ordem_producao = -1",
         "fk_pesagem_desossa_ordem_producao"},
    };
    for (const auto& tc : cases) {
        // A refused case is undone, so the next starts from the fixture again. A statement that is
        // wrongly accepted returns "" and fails here, but its change remains for the cases after
        // it.
        EXPECT_EQ(violated(tc.sql), tc.constraint) << tc.sql;
    }
}

// The steps build on each other, since an accepted statement is kept until TearDown. Their order
// therefore matters: the last removal works on an order whose raw material, mother order and items
// were taken away by the steps before it.
TEST_F(SchemaConstraintTest, GoodRowsAndTheDocumentedCascadesPass) {
    // Null flags are allowed (read as 0); generic orders have no programming date.
    EXPECT_EQ(violated("insert into tavix_pcp.tabela_pcp (id_tabela_pcp, codigo_empresa, turno1, liberado)"
                       " values (-2, -1, null, null)"),
              "");
    // Children of a raw material go with it.
    EXPECT_EQ(scalar(c(), "select count(*) from tavix_pcp.ordem_producao_lote where id_ordem_producao = -1"), "1");
    // The count of 1 just before shows the child row was there, so the 0 after this delete proves
    // the cascade and not an empty fixture.
    EXPECT_EQ(violated("delete from tavix_pcp.ordem_producao where id_ordem_producao = -1"), "");
    EXPECT_EQ(scalar(c(), "select count(*) from tavix_pcp.ordem_producao_lote where id_ordem_producao = -1"), "0");
    // Deleting a mother order releases its orders.
    EXPECT_EQ(violated("delete from tavix_pcp.tabela_pcp_mae where id_tabela_pcp_mae = -1"), "");
    // The order must survive with its link cleared. Turning null into the word 'null' tells that
    // apart from a deleted order, for which the query would return no row.
    EXPECT_EQ(scalar(c(),
                     "select coalesce(id_tabela_pcp_mae::text, 'null') from tavix_pcp.tabela_pcp"
                     " where id_tabela_pcp = -1"),
              "null");
    // An order whose items are gone may be removed.
    EXPECT_EQ(violated("delete from tavix_pcp.item_tabela_pcp where id_tabela_pcp = -1;"
                       "delete from tavix_pcp.tabela_pcp where id_tabela_pcp = -1"),
              "");
}

}  // namespace
