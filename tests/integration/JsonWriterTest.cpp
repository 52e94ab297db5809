#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "JsonWriter.h"

using integration::JsonWriter;

TEST(JsonWriter, WritesCompactNestedDocumentsInOrder) {
    JsonWriter w;
    w.beginObject();
    w.key("documento");
    w.string("OP");
    w.key("id_integracao");
    w.integer(12);
    w.key("dados");
    w.beginObject();
    w.key("lista");
    w.beginArray();
    w.number(1.5);
    w.number(2.0);
    w.null();
    w.boolean(true);
    w.beginObject();
    w.endObject();
    w.endArray();
    w.key("z");
    w.rawNumber("-0.25");
    w.endObject();
    w.endObject();
    EXPECT_EQ(w.text(), R"({"documento":"OP","id_integracao":12,"dados":{"lista":[1.5,2,null,true,{}],"z":-0.25}})");
}

TEST(JsonWriter, EscapesControlCharactersAndKeepsUtf8) {
    JsonWriter w;
    w.string("a\"b\\c\n\t\x01 Conclusão ç");
    EXPECT_EQ(w.text(), "\"a\\\"b\\\\c\\n\\t\\u0001 Conclusão ç\"");
    EXPECT_EQ(nlohmann::json::parse(w.text()).get<std::string>(), "a\"b\\c\n\t\x01 Conclusão ç");
}

TEST(JsonWriter, RollbackDropsAKeyWhoseValueTurnedOutEmpty) {
    JsonWriter w;
    w.beginObject();
    w.key("a");
    w.integer(1);
    auto m = w.mark();
    w.key("vazio");
    w.beginArray();
    w.rollback(m);
    w.key("b");
    w.integer(2);
    w.endObject();
    EXPECT_EQ(w.text(), R"({"a":1,"b":2})");

    JsonWriter first;
    first.beginObject();
    auto m0 = first.mark();
    first.key("x");
    first.beginArray();
    first.rollback(m0);
    first.key("y");
    first.null();
    first.endObject();
    EXPECT_EQ(first.text(), R"({"y":null})");
}

TEST(JsonWriter, NumbersRoundTripAndNonFiniteBecomeNull) {
    JsonWriter w;
    w.beginArray();
    w.number(0.1);
    w.number(-1234567.125);
    w.number(1e300);
    w.number(std::numeric_limits<double>::quiet_NaN());
    w.integer(-9007199254740993LL);
    w.endArray();
    auto j = nlohmann::json::parse(w.text());
    EXPECT_DOUBLE_EQ(j[0].get<double>(), 0.1);
    EXPECT_DOUBLE_EQ(j[1].get<double>(), -1234567.125);
    EXPECT_DOUBLE_EQ(j[2].get<double>(), 1e300);
    EXPECT_TRUE(j[3].is_null());
    EXPECT_EQ(j[4].get<long long>(), -9007199254740993LL);
}
