#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DataSetJson.h"
#include "TestDatabase.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Field.h"

using namespace integration;

namespace {

std::unique_ptr<db::Connection> openSuper() {
    std::vector<std::pair<std::string, std::string>> kw;
    for (auto& [k, v] : testsupport::TestDatabase::instance().params("postgres")) kw.emplace_back(k, v);
    auto c = db::Connection::open(kw);
    c->exec("set datestyle = 'ISO, DMY'");
    return c;
}

}  // namespace

class DataSetJsonTest : public ::testing::Test {
protected:
    void SetUp() override { conn = openSuper(); }
    std::unique_ptr<db::Connection> conn;
};

// Value and null forms per field category, in column order.
TEST_F(DataSetJsonTest, ValueAndNullFormsPerType) {
    auto r = conn->query(
        "select 'Conclusão \"x\"'::varchar(20) as texto, null::text as texto_nulo, 'longo'::text as memo,"
        " 7::int2 as pequeno, null::int4 as inteiro_nulo, 9007199254740993::int8 as grande,"
        " 1.5::float8 as flutuante, null::float8 as flutuante_nulo,"
        " 2.25::numeric(10,2) as decimal, null::numeric(12,3) as decimal_nulo, 12::numeric(10,0) as codigo,"
        " 1234.5::numeric as numero, null::numeric as numero_nulo,"
        " 1234.5::money as moeda, null::money as moeda_nula,"
        " date '2024-05-31' as dia, null::date as dia_nulo,"
        " timestamp '2024-05-31 14:05:09' as momento, null::timestamp(0) as momento_nulo,"
        " time '14:05:09' as hora, null::time as hora_nula,"
        " true as sim, null::bool as booleano_nulo,"
        " '\\x00ff10'::bytea as blob, null::bytea as blob_nulo,"
        " 5 as \"SEQUENCIAL_PRODUTO\", 6 as SEQUENCIAL_ITEM");
    ResultJson conv(r);
    auto text = conv.objectText(0);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text,
              R"({"texto":"Conclusão \"x\"","texto_nulo":"","memo":"longo","pequeno":7,"inteiro_nulo":0,)"
              R"("grande":9007199254740993,"flutuante":1.5,"flutuante_nulo":0,"decimal":2.25,"decimal_nulo":null,)"
              R"("codigo":12,"numero":1234.5,"numero_nulo":0,"moeda":"1234,50","moeda_nula":null,)"
              R"("dia":"2024-05-31","dia_nulo":null,"momento":"2024-05-31 14:05:09","momento_nulo":null,)"
              R"("hora":"14:05:09","hora_nula":null,"sim":true,"booleano_nulo":false,"blob":[0,255,16],)"
              R"("blob_nulo":[],"sequencial_produto":5,"sequencial_item":6})");
    EXPECT_TRUE(nlohmann::json::accept(*text));
}

TEST_F(DataSetJsonTest, CurrencyKeepsTwoToFourDecimals) {
    auto r = conn->query("select 3::money as a, 3.1::money as b, 3.14::money as c");
    EXPECT_EQ(*ResultJson(r).objectText(0), R"({"a":"3,00","b":"3,10","c":"3,14"})");
}

TEST_F(DataSetJsonTest, EmptyResultsYieldNothingAndOmittedColumnsAreLeftOut) {
    auto empty = conn->query("select 1 as a where false");
    ResultJson e(empty);
    EXPECT_FALSE(e.arrayText());
    EXPECT_FALSE(e.objectText(0));
    JsonWriter w;
    w.beginObject();
    w.key("x");
    w.integer(1);
    EXPECT_FALSE(e.writeArrayMember(w, "materia_prima"));
    w.endObject();
    EXPECT_EQ(w.text(), R"({"x":1})");

    auto rows = conn->query("select g as codigo, 'M' as tipo, 'D' as tipo_processo from generate_series(1,3) g");
    EXPECT_EQ(*ResultJson(rows, {"TIPO_PROCESSO"}).arrayText(),
              R"([{"codigo":1,"tipo":"M"},{"codigo":2,"tipo":"M"},{"codigo":3,"tipo":"M"}])");
}

TEST_F(DataSetJsonTest, ATypeWithoutJsonFormFailsNamingTheField) {
    auto r = conn->query("select 1 as a, gen_random_uuid() as \"Chave_Guid\"");
    try {
        (void)ResultJson(r).objectText(0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot find type for field \"chave_guid\"");
    }
    // Still nothing (and no failure) for an empty result of such a column.
    auto none = conn->query("select gen_random_uuid() as g where false");
    EXPECT_FALSE(ResultJson(none).arrayText());
}

TEST_F(DataSetJsonTest, DataSetArrayPutsTheCursorBack) {
    db::DataSet ds(conn.get());
    ds.setSql(
        "select g as id, (g * 1.5)::numeric(6,2) as peso, g % 2 = 0 as par from generate_series(1,4) g "
        "order by g");
    ds.open();
    ds.moveTo(2);
    ds.fieldByName("PAR").origin = QStringLiteral("integer");
    auto arr = rowsToArray(&ds);
    ASSERT_TRUE(arr);
    EXPECT_EQ(*arr, R"([{"id":1,"peso":1.5,"par":0},{"id":2,"peso":3,"par":1},{"id":3,"peso":4.5,"par":0},)"
                    R"({"id":4,"peso":6,"par":1}])");
    EXPECT_EQ(ds.recNo(), 2);
    EXPECT_EQ(*rowToObject(&ds), R"({"id":3,"peso":4.5,"par":0})");

    EXPECT_FALSE(rowsToArray(nullptr));
    EXPECT_FALSE(rowToObject(nullptr));
    db::DataSet empty(conn.get());
    empty.setSql("select 1 as a where false");
    empty.open();
    EXPECT_FALSE(rowsToArray(&empty));
    EXPECT_FALSE(rowToObject(&empty));
}

TEST_F(DataSetJsonTest, TheCursorComesBackAlsoWhenAValueHasNoForm) {
    db::DataSet ds(conn.get());
    ds.setSql("select g as id, case when g = 3 then gen_random_uuid() end as g from generate_series(1,4) g");
    ds.open();
    ds.moveTo(1);
    EXPECT_THROW(rowsToArray(&ds), std::runtime_error);
    EXPECT_EQ(ds.recNo(), 1);
}

TEST(JsonKey, LowerCasesByUnicodeRules) {
    EXPECT_EQ(jsonKeyOf("SEQUENCIAL_PRODUTO"), "sequencial_produto");
    EXPECT_EQ(jsonKeyOf("SITUAÇÃO"), "situação");
    EXPECT_EQ(jsonKeyOf("numero_op"), "numero_op");
}
