#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "IntegrationRules.h"

using namespace integration;

TEST(IntegrationRules, OperationLettersChooseMethodLogNameAndJsonText) {
    struct Case {
        const char* op;
        const char* method;
        const char* log;
        const char* json;
    };
    const Case cases[] = {
        {"I", "POST", "INCLUSÃO", "insert"},   {"Inclusao", "POST", "INCLUSÃO", "insert"},
        {"U", "PUT", "ALTERAÇÃO", "update"},   {"G", "", "CONSULTA", "update"},
        {"D", "DELETE", "EXCLUSÃO", "delete"}, {"X", "", "PATCH", "update"},
        {"", "", "PATCH", "update"},           {"i", "", "PATCH", "update"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.op);
        auto info = operationFor(c.op);
        EXPECT_EQ(info.method, c.method);
        EXPECT_EQ(info.logName, c.log);
        EXPECT_EQ(info.jsonText, c.json);
        EXPECT_EQ(RetornaOperacao(c.op), c.json);
    }
}

TEST(IntegrationRules, StatusToSituacaoTable) {
    struct Case {
        long status;
        const char* situacao;
        const char* ultima;
        bool failed;
    };
    const Case cases[] = {
        {200, "Integração Concluida", "Integração OK", false},
        {201, "Integração Concluida", "Integração OK", false},
        {299, "Integração Concluida", "Integração OK", false},
        {300, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {403, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {404, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {414, "Integração Pendente (Cliente)", "Integração com pendências", true},
        {415, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {499, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {500, "Integração Pendente (Servidor)", "Integração com pendências", true},
        {511, "Integração Pendente (Servidor)", "Integração com pendências", true},
        {512, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {10061, "Conexão Recusada (Servidor não está online)", "Não Houve Integração", true},
        {0, "ERRO DESCONHECIDO", "Integração com pendências", true},
        {199, "ERRO DESCONHECIDO", "Integração com pendências", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto o = outcomeForStatus(c.status);
        EXPECT_EQ(o.situacao, c.situacao);
        EXPECT_EQ(o.ultimaMensagem, c.ultima);
        EXPECT_EQ(o.failed, c.failed);
    }
}

TEST(IntegrationRules, ErrorDocumentCarriesTheMessage) {
    auto doc = errorDocument("URL API não informado.");
    EXPECT_EQ(doc, R"({"errorCode":"404","status":"Erro","message":"URL API não informado."})");
    EXPECT_EQ(nlohmann::json::parse(errorDocument("a \"b\""))["message"], "a \"b\"");
}
