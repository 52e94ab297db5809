/*
 * Fixed lookups from operation letter and status code to the texts used in requests and logs, plus
 * a stand-alone error answer built with JsonWriter.
 */
#include "IntegrationRules.h"

#include "JsonWriter.h"

namespace integration {

// Case matters: "i" lands in the default branch, as does empty text. The views point at string
// literals, so they stay valid after the return.
OperationInfo operationFor(std::string_view operacao) {
    const char letter = operacao.empty() ? '\0' : operacao.front();
    switch (letter) {
        case 'I':
            return {"POST", "INCLUSÃO", "insert"};
        case 'U':
            return {"PUT", "ALTERAÇÃO", "update"};
        case 'G':
            return {"", "CONSULTA", "update"};
        case 'D':
            return {"DELETE", "EXCLUSÃO", "delete"};
        default:
            return {"", "PATCH", "update"};
    }
}

std::string RetornaOperacao(std::string_view operacao) { return std::string(operationFor(operacao).jsonText); }

// The ranges are tested in order, so kStatusOtherFailure (404) falls within 300 to 414 and is
// logged as pending on the client side.
LogOutcome outcomeForStatus(long status) {
    if (status >= 200 && status <= 299) return {"Integração Concluida", "Integração OK", false};
    if (status >= 300 && status <= 414) return {"Integração Pendente (Cliente)", "Integração com pendências", true};
    if (status >= 500 && status <= 511) return {"Integração Pendente (Servidor)", "Integração com pendências", true};
    if (status == kStatusRefused) return {"Conexão Recusada (Servidor não está online)", "Não Houve Integração", true};
    return {"ERRO DESCONHECIDO", "Integração com pendências", true};
}

// Going through the writer escapes quotes and line breaks in the message, so the result stays
// valid JSON.
std::string errorDocument(std::string_view message) {
    JsonWriter w;
    w.beginObject();
    w.key("errorCode");
    w.string("404");
    w.key("status");
    w.string("Erro");
    w.key("message");
    w.string(message);
    w.endObject();
    return w.take();
}

}  // namespace integration
